<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Varnello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnello icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A poker tournament clock and blind structure editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddEntryPanel</name>
    <message>
        <source>Add Entry</source>
        <translation type="unfinished">Añadir entrada</translation>
    </message>
    <message>
        <source>A &amp;new entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the new entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &amp;re-entry: a player knocked out buys back in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player re-entering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 · out in place %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody is knocked out yet, so nobody can re-enter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChipsGroup</name>
    <message>
        <source>Chips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chips of the case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each chip: its value, its colour (#2e7d32 or a colour&apos;s name), the name the room hears, how many the case holds, how many a starting stack holds, and the level after which it is coloured up (empty: as proposed; 0: never)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour up after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a chip worth more than the largest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes the selected chip; without chips the levels are not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A whole structure from the players, the stack, these chips and the time the room has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the chips say</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proposed: after level %1. Type a level to move it, 0 for never.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stays to the end. Type a level to colour it up after it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChipsSetup</name>
    <message>
        <source>No chips: the levels are not checked and no colour-up is proposed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chips in play cannot pay level %1 (marked in the table).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 after level %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No colour-up: every chip is needed to the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour-ups: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected length for %1 players: about %2:%3 (point here to see how it is estimated).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockBoard</name>
    <message>
        <source>Clock state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0/0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT BLINDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next blinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table moves</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockCommands</name>
    <message>
        <source>Begin the tournament, or end the one that is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back one level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the current level or break now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One minute less on the current level or break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1 Min</source>
        <translation type="unfinished">+1 min</translation>
    </message>
    <message>
        <source>One minute more on the current level or break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the main screen with the clock (Esc leaves)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knock Out</source>
        <translation type="unfinished">Eliminar</translation>
    </message>
    <message>
        <source>One player fewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring back the player knocked out last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A late registration or a re-entry: one more player in the tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open another window that shows this clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin Tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin a new tournament (asks first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the clock (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume the clock (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a rebuy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rebuy period ended after level %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an add-on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The add-on is offered at the break after level %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The add-on was offered at the break after level %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>℡ Min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockPage</name>
    <message>
        <source>Pause / Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take off a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation type="unfinished">Añadir recompra</translation>
    </message>
    <message>
        <source>Rebuy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count one rebuy into the prize pool and the chips in play; the arrow offers Undo Rebuy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation type="unfinished">Añadir add-on</translation>
    </message>
    <message>
        <source>Add-On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count one add-on into the prize pool and the chips in play; the arrow offers Undo Add-On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The arrow offers the undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
#controlBar { background-color: #141a22; border-top: 1px solid #262f3b; }
QPushButton, QToolButton { color: #e6ebf1; background-color: #232c38; border: 1px solid #364252; border-radius: 6px;
              padding: 6px 10px; font-size: 10pt; min-height: 24px; }
QPushButton:hover, QToolButton:hover { background-color: #2c3746; }
QPushButton:pressed, QToolButton:pressed { background-color: #1a212b; }
QPushButton:focus, QToolButton:focus { border-color: #5aa9e6; }
QPushButton:disabled, QToolButton:disabled { color: #58626e; background-color: #171d25; border-color: #232b35; }
#beginTournamentButton { background-color: #1f5f3a; border-color: #2f8a55; }
#beginTournamentButton:hover { background-color: #26714a; }
#rebuyButton, #addOnButton { padding-right: 22px; }
QToolButton::menu-button { border-left: 1px solid #364252; width: 18px; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: #e6ebf1; font-size: 11pt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated from the players left, the chips in play and the levels to come</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayWindow</name>
    <message>
        <source>Varnello Display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryImport</name>
    <message>
        <source>“%1” is not a file that can be read as a list of names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is far too large for a list of names (%2 MB at most).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a list of names: it is not plain text. Import a text file with one name per line, or a CSV file with a “Name” column, saved as UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” has no column headed “Name”: add a header row with a Name column, or save the names one per line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a list of names: name %2 is longer than %3 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” holds more than %2 names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” holds no names.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinishingListDialog</name>
    <message>
        <source>Finishing List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Finishing List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Finishing List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FullScreenWindow</name>
    <message>
        <source>%1, full screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KnockoutPanel</name>
    <message>
        <source>Knock Out</source>
        <translation type="unfinished">Eliminar</translation>
    </message>
    <message>
        <source>Who is out? Type a name, an entry number or a table and seat (12-3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name, entry or table-seat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players still in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Knock Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation type="unfinished">mesa %1, asiento %2</translation>
    </message>
    <message>
        <source>no seat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelAssistant</name>
    <message>
        <source>Type the smallest chip value as a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the length of a level in whole minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the length of the tournament in whole hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the initial stack as a whole number of chips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the number of players as a whole number from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your initial stack is too small.  Please set it to at least 50 times the smallest chip value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No level fits: a level of 0 minutes has no length. Type the length of a level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No level fits: a tournament of 0 hours has no time for a level. Type its length in hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No level fits: a level of %1 minutes is longer than the tournament of %2 hours. Shorten the levels or lengthen the tournament.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blinds double at a pace set by the initial stack, which must be at least 50 times the smallest chip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The blinds follow a fixed schedule over the tournament length, and the initial stack is suggested.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggestion Not Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A marked field of the assistant does not hold a whole number, so the levels were left as they are.  Correct the marked field, then use the suggestion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assistant has no levels to suggest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The levels were left as they are.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelTableModel</name>
    <message>
        <source>Level %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of 0 or more, so the cell keeps %3. Type digits only, such as 1500.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You typed %1; the largest number a cell holds is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is more than a cell can hold, so it holds %3, the largest number it takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big Blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets file held %1 here. A level holds whole numbers of 32 bits, so this is %2; the file holds %2 once presets are saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One value of this preset in the presets file was not a whole number a level can hold: the marked cell holds what Varnello uses; point at it to see what the file held.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 values of this preset in the presets file were not whole numbers a level can hold: the marked cells hold what Varnello uses; point at one to see what the file held.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: change the level, or the chips&apos; colour-ups in Chips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 are coloured up at the break after this level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 are coloured up as the next level begins (no break follows this one).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveServer</name>
    <message>
        <source>port %1 is already in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this account may not use port %1 (ports below 1024 need administrator rights)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1 could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveViewController</name>
    <message>
        <source>Room view not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock cannot be shown on other devices: %1. The clock itself runs on as usual. Choose another port under File &gt; Preferences… and close the preferences to try again, or close the program that uses the port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room view not running: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n viewer(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Room view on port %1, no network address yet · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room view: %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Varnello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup and clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin Tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at Level…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Time Left…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause / Resume	Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation type="unfinished">Nivel siguiente</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Level</source>
        <translation type="unfinished">Nivel anterior</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knock Out a Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Knock Out</source>
        <translation type="unfinished">Deshacer eliminación</translation>
    </message>
    <message>
        <source>Ctrl+Shift+K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation type="unfinished">Añadir entrada</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Off a Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Display Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room View…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the address and QR code that open this clock on phones and TVs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Varnello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest Levels…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation type="unfinished">Añadir recompra</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Rebuy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation type="unfinished">Añadir add-on</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Add-On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair a Remote…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let a phone control this clock: scan the code, and the phone&apos;s commands show here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoneyPanel</name>
    <message>
        <source>PRIZE POOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chips in play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REBUYS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD-ONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>payouts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoneySetup</name>
    <message>
        <source>The standard payouts pay about a tenth of the entries, at most %1 places; Payouts… sets the shares by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played for no money: the clock shows no prize pool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played for no money. Enter a buy-in to see the pool and payouts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>payouts set by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard payouts, at most %1 places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard payouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rebuy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rebuys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add-on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add-ons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: prize pool %2, %3 %4 paid (%5): %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tournament being played: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PayoutStructure</name>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PayoutsPanel</name>
    <message>
        <source>Payouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Standard payouts for the number of entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One place up to 6 entries, two up to 10, three up to 30, then a tenth of the field, at most 1,000 places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payouts by place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay one more place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Last Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay one place fewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For %1 %2 the prize pool is %3. Every place but the first is paid in multiples of %4; first place gets what is left over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most %1 places are paid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type each share as a number from 0 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give every place a share above 0, or remove the places that are paid nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shares add up to %1 %; make them add up to 100 % to use them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 place paid; the shares add up to 100 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 places paid; the shares add up to 100 %.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanChart</name>
    <message>
        <source>Big blind in starting stacks against time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>big blind in starting stacks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanPanel</name>
    <message>
        <source>Plan a Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting &amp;stack:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length in hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the first level begins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le&amp;vel length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level length in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Break after every:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break after every so many levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Antes from level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antes from level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no antes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big-blind ante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The big blind pays one ante for the table, as large as the big blind, instead of every player a small one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the plan comes to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The planned levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use This Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour up the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (big blind)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected length about %1 (asked: %2), %3 levels; each level&apos;s big blind about %4× the last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No chips in the structure: blinds are rounded to easy numbers only. Add the case&apos;s chips on the setup tab to have them rounded to what the chips pay, with colour-ups.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayersPage</name>
    <message>
        <source>Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the new entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries without names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room&apos;s table numbers, the seats at each table, and the seats nobody may take (for example 3, 7).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed seats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Ta&amp;ble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fewest Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As many tables of 10 seats as the entries need.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balancing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables may differ by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> tables remain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A player moves from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the longest table, lowest number first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the longest table, highest number first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break a table when the others hold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every seat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> players each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaking order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>highest number first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table numbers in the order they break, for example 15, 12; the others break highest-numbered first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seating Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seating chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table and seat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No seats drawn yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draw Seats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;e-Enter…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player chosen was knocked out and buys back in: a new entry, seated at one of the shortest tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries, %1 in</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>re-entered as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out, place %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>re-entry of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n player(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seats drawn (draw %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> To do: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaking Order Not Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a list of table numbers. Type the tables in the order they break, for example 15, 12.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewer Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This removes the last %n entries, with their names and seats.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Import Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists of names (*.txt *.csv *.tsv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names Not Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the entries chosen have a seat. Removing them frees their seats; moves that even the tables are proposed for you to confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Not Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An entry&apos;s name cannot be empty. Type a name for entry %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the tables takes back the seat draw: everybody will need a seat again. Draw the seats again afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables Not Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” are not seats of table %2: type seat numbers from 1 to %3, for example 3, 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A table&apos;s number and its seats are whole numbers, for example table 12 with 10 seats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close a Taken Seat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat %1 at table %2 is taken by %3. Close it and give %3 another seat?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Seat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Not Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Not Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1 has players or has broken. A table breaks when the others can take its players: confirm the break on the clock page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Seats Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seats are drawn already. A new draw gives everybody a new seat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seats Not Drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Seating Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Seating Chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesController</name>
    <message>
        <source>Type the length of a break in whole minutes, 1 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System (%1)</source>
        <extracomment>The language choice that follows the system&apos;s; %1 is the language that gives, in its own name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s (none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s (%1 — %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. %2  Varnello uses the default settings and leaves the file as it is until it next saves its settings; it then keeps a copy of the file beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break length not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The break length &quot;%1&quot; is not a whole number of minutes, so breaks stay %2 minutes long. Type a whole number such as 10 in the preferences to change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.  The new settings apply until Varnello quits; the file keeps its previous contents. Check that you may write to its folder, then open and close the preferences again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist; %1 is used instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The settings file keeps these values until you close the preferences, which saves the settings shown here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Sound for a New Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Sound for a Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot play the sound %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Choose another sound above, or put the file back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds cannot be played on this computer: %1. Start the sound server or connect a sound device, then start Varnello again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings that could not be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the windows, the room view and the spoken announcements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnello uses the new language from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break length in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of every break, in whole minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a sound when a level or a break begins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New level sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the new level sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview the new level sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New level volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the break sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview the break sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds that cannot be played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak announcements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak each new level, break and warning aloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak a sample announcement with this voice, speed and volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaking speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower to the left, faster to the right; the middle is the voice&apos;s own pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaking volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning before the end of a level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute before the end of a level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 minutes before the end of a level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minutes before the end of a level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech engine and voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room view</source>
        <translation type="unfinished">Vista de sala</translation>
    </message>
    <message>
        <source>Show the clock on other devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phones, tablets and TVs on the same network open the clock in a browser; they can only watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room view port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address to open is under Tournament &gt; Room View…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The currency of buy-ins, the prize pool and the payouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round &amp;payouts to multiples of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round payouts to multiples of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every place but the first is paid in multiples of this; first place gets what is left over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show player names in the room view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off: the room view&apos;s seats and Find my seat know the players by their entry numbers only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let paired phones control the clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let paired phones control the clock (Tournament &gt; Pair a Remote…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A phone paired by its code can pause, knock out, add time and change levels; every other device only watches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the expected end on the room&apos;s displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off: only the clock page shows when the tournament is expected to end</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetNamePanel</name>
    <message>
        <source>Preset Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the new preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current levels as a new preset named:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name for the selected preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>Invalid filename or access error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets data file %1 was invalid or there was a file access error.  Overwrite file with default settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets data file %1 does not contain a valid set of presets.  Overwrite file with default settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid presets file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No presets in the presets file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets data file %1 holds no presets.  Overwrite file with default settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read, or it is not a property list with a dictionary of presets at its top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no presets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset: %1
Problem: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be read, and no copy of it could be kept as %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets file changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets file %1 was changed by another program after Varnello read it.  Reload it to use the presets it holds now (your unsaved changes stay in the level table), or keep yours: Varnello then saves your presets and keeps the other file as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the other program&apos;s version could not be kept as %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets file %1 could not be written: %2.  Your presets are still here and the file keeps its previous contents. Check that you may write to its folder, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreadable presets kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets file %1 could not be read, so Varnello kept it as %2 before replacing it.  To get those presets back, repair that copy (Show Details names the problem) and import it with Import Preset in the Presets menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Levels to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset not exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the file that holds all your presets.  No file was changed. Export to a file of another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset could not be written to %1: %2.  No file was changed. Choose a folder you may write to and export again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Levels from File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a property list, but it holds no presets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a property list, but its entry &quot;%1&quot; is not a blind structure of five arrays of numbers (Show Details says what is wrong with it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets not imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a presets file that Varnello can import.  %2  Nothing was imported and no file was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;, level %2, %3: %4 is read as %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was read, but not every value in it as it stands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
... and %1 more (Show Details lists them all).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  A level holds whole numbers of 32 bits, so fractions are cut and numbers beyond that range held at its end:

%1

The level table marks these cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The file holds the values as Varnello reads them once presets are next saved; keep a copy of it first if you need the values as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

That file is left as it is; your presets file holds these presets as Varnello reads them once presets are next saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets read with changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported presets renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the imported presets had the name of a preset already in the list, so they were renamed:

%2

The presets you had keep their names and levels.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteCommands</name>
    <message>
        <source>No tournament is running. Begin it on the clock&apos;s computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the last level: moving on ends the tournament. End it on the clock&apos;s computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock is paused: resume it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one player is left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No player has been knocked out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This clock does not know that command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knocked out a player (%1 left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brought back a player (%1 left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added an entry (%1 players)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Took a minute off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved on to the next level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Went back a level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added a rebuy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added an add-on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the player to knock out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knocked out %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brought back %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every open seat is taken. Add a table or open a closed seat on the Players tab of the clock&apos;s computer, then add the entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added entry %1 at table %2, seat %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added entry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not possible now.</source>
        <translation>%1 no es posible ahora.</translation>
    </message>
    <message>
        <source>%1 is not in the tournament any more, or is the last player left.</source>
        <translation>%1 ya no está en el torneo, o es el último jugador que queda.</translation>
    </message>
</context>
<context>
    <name>RemoteController</name>
    <message>
        <source>Phone %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote is off. Turn it on below to run this clock from a phone: pause, knock out, add time or move between levels while you walk the room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room view is not running, so no phone can reach the clock. Turn the room view on (Tournament &gt; Room View…).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer has no network address a phone can reach. Connect it to the room&apos;s network, then press New Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the code with the phone&apos;s camera, on the same network as this computer. The phone stays paired until you unpair it; its commands show on the clock page. The network is plain HTTP: use a private network and unpair the phones after the event.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code pairs one phone, within %1:%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code has expired. Press New Code for another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is paired. Press New Code to pair another phone.</source>
        <translation>%1 está vinculado. Pulse Nuevo código para vincular otro móvil.</translation>
    </message>
</context>
<context>
    <name>RemoteDevices</name>
    <message>
        <source>Too many pairing attempts: wait a minute, then scan a new code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This pairing code is not valid: it was used already, it is older than two minutes, or it was mistyped. Show a new code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteHub</name>
    <message>
        <source>The clock was closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote was turned off on the clock&apos;s computer. This phone can still watch the clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A command is at most %1 bytes: this one was refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the remote&apos;s own page may send commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote is turned off. Turn it on in the preferences of the clock&apos;s computer. This phone can still watch the clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many remotes are connected. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A command must be a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This phone is not paired with the clock, or it was unpaired. It can still watch the clock. To control it, show a pairing code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many commands at once (at most %1 a second): this one was not applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message names no command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock takes no commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This phone was unpaired on the clock&apos;s computer. It can still watch the clock.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemotePairingWindow</name>
    <message>
        <source>Pair a Remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote is off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Let paired phones control this clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same switch as in File &gt; Preferences: kept for the next start. Turning it on also turns on the room view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code that pairs a phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address the phone opens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address of this computer on the network the phone is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a new pairing code, good once for two minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paired phones (double-click a name to rename it):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paired phones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unpair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen phone can no longer give commands, from now on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpair &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No phone can give commands any more, from now on: do this after the event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No phone is paired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>todavía no</translation>
    </message>
</context>
<context>
    <name>ResumeOffer</name>
    <message>
        <source>Saved Tournament Unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tournament saved in “%1” cannot be resumed: %2. The file could not be moved aside and stays as it is; Varnello starts without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tournament saved in “%1” cannot be resumed: %2. The file was kept as “%3”; Varnello starts without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the break after round %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with %2 left, %3 of %4 players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tournament was running when Varnello stopped. It was last saved at %1, %2 ago: %3. Resume it where it is now (the clock ran on meanwhile), resume it paused where it stood when saved, or discard it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished">Reanudar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A paused tournament was open when Varnello stopped: %1. Resume it, paused as it was, or discard it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tournament Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While Varnello was stopped, the clock of the saved tournament ran past its last level, so the tournament is over. Its last figures stay on the clock page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomNotice</name>
    <message>
        <source>Colour-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected end</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomPage</name>
    <message>
        <source>Varnello Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tournament Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break Time Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round %1 Time Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinds and ante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize pool and payouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT BLINDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRIZE POOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REBUYS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD-ONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAYOUTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BREAK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find my seat</source>
        <translation>Buscar mi asiento</translation>
    </message>
    <message>
        <source>Connecting to the clock…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock refused the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying again in 30 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to the clock lost. Reconnecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word from the clock: connection lost. Reconnecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnello Remote</source>
        <translation>Mando Varnello</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Mando a distancia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Knock Out</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Undo Knock Out</source>
        <translation>Deshacer eliminación</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation>Añadir recompra</translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation>Añadir add-on</translation>
    </message>
    <message>
        <source>−1 Min</source>
        <translation>−1 min</translation>
    </message>
    <message>
        <source>+1 Min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>Previous Level</source>
        <translation>Nivel anterior</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Nivel siguiente</translation>
    </message>
    <message>
        <source>Tap again: %1</source>
        <translation>Toque otra vez: %1</translation>
    </message>
    <message>
        <source>Knock out: seat (table-seat), entry number or name</source>
        <translation>Eliminar: asiento (mesa-asiento), número de entrada o nombre</translation>
    </message>
    <message>
        <source>3-5, #12 or a name</source>
        <translation>3-5, #12 o un nombre</translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation>mesa %1, asiento %2</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>sin asiento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Room view</source>
        <translation>Vista de sala</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Paired as %1. Every command here is shown on the clock&apos;s computer.</source>
        <translation>Vinculado como %1. Cada orden dada desde aquí se muestra en el ordenador del reloj.</translation>
    </message>
    <message>
        <source>Connected as %1.</source>
        <translation>Conectado como %1.</translation>
    </message>
    <message>
        <source>This phone is not paired: it can only watch the clock. To control it, show a pairing code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation>Este móvil no está vinculado: solo puede ver el reloj. Para controlarlo, muestre un código de vinculación con Torneo &gt; Vincular un mando… en el ordenador del reloj y escanéelo.</translation>
    </message>
    <message>
        <source>Find My Seat</source>
        <translation>Buscar mi asiento</translation>
    </message>
    <message>
        <source>Your entry number</source>
        <translation>Su número de entrada</translation>
    </message>
    <message>
        <source>Your name or entry number</source>
        <translation>Su nombre o número de entrada</translation>
    </message>
    <message>
        <source>Back to the clock</source>
        <translation>Volver al reloj</translation>
    </message>
    <message>
        <source>The seats are not drawn yet.</source>
        <translation>Los asientos aún no se han sorteado.</translation>
    </message>
    <message>
        <source>No seat found.</source>
        <translation>No se ha encontrado ningún asiento.</translation>
    </message>
    <message>
        <source>Check how your name is spelt or the number on your entry card, or ask the director.</source>
        <translation>Compruebe cómo está escrito su nombre o el número de su tarjeta de entrada, o pregunte al director del torneo.</translation>
    </message>
    <message>
        <source>Type the number on your entry card, or ask the director.</source>
        <translation>Escriba el número de su tarjeta de entrada, o pregunte al director del torneo.</translation>
    </message>
    <message>
        <source>Table %1, seat %2</source>
        <translation>Mesa %1, asiento %2</translation>
    </message>
    <message>
        <source>%1 (entry %2): table %3, seat %4</source>
        <translation>%1 (entrada %2): mesa %3, asiento %4</translation>
    </message>
    <message>
        <source>Entry %1: table %2, seat %3</source>
        <translation>Entrada %1: mesa %2, asiento %3</translation>
    </message>
    <message>
        <source>Your table is breaking: the director will give you a new seat.</source>
        <translation>Su mesa se rompe: el director del torneo le dará un asiento nuevo.</translation>
    </message>
    <message>
        <source>A player of your table moves: %1.</source>
        <translation>Un jugador de su mesa cambia de sitio: %1.</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <source>Tournament Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break Time Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round %1 Time Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT BLINDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRIZE POOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLACES PAID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REBUYS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD-ONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 paid</source>
        <extracomment>After the first places of the payouts: how many places are paid in all.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLOUR UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHIP RACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1</source>
        <extracomment>One chip of a colour-up: its value and, in brackets, its colour&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour up %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 make a %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a table&apos;s leftovers worth %1 or more make one more %2, no player gets two, nobody is raced out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected end about %1, after the last level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected end about %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomViewWindow</name>
    <message>
        <source>Room View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this address in a browser on any phone, tablet or TV on the same network, or scan the code with a phone&apos;s camera. The page only shows the clock; nobody can change anything from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code of the room view&apos;s address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses of the room view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an address to show its QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room view is off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show the clock on other devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same switch as in File &gt; Preferences: kept for the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room view could not start: %1. Choose another port in the preferences (File &gt; Preferences…) and close them to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room view is off. Turn it on below to show the clock in a browser on any phone, tablet or TV on this network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer has no network address that other devices can reach. Connect it to the room&apos;s network; the addresses appear here when this window is opened again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) watching now.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScreenSaverGuard</name>
    <message>
        <source>A tournament clock is running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeatMovesPanel</name>
    <message>
        <source>Table Moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tables are even.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: the final table forms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Confirm Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Confirm Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The final table plays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (then %1 more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Not Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Not Undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-size: 12pt; font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player moving (due in the big blind next):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-size: 13pt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat %1 · %2 → Table %3, seat %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Seating</name>
    <message>
        <source>Entry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table number %1 is not a number from 1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1 has %2 seats; a table has from 1 to %3 seats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1 is listed twice: give each table a number of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There must be at least one table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There can be at most %1 tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no table %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1 has players or has broken: only a table nobody sits at can change while the seats are drawn. Add a table instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1 has players or has broken: only a table nobody sits at can go while the seats are drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no table to seat the players at: set up the tables first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nobody to seat: add the entries first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries but only %2 open seats: %3 more seats are needed. Nobody was seated; add a table or open seats, then draw again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries seated at %2 tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody has been knocked out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has re-entered as entry %2: remove that entry first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1 is no longer in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no free seat for %1: undo the last table move or open a seat first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That move is no longer needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not sit at table %2: choose a player of that table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No table is breaking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No move has been made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no longer where the move put him, or his old seat is taken: move the players by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1 → Table %2, seat %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1 is breaking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its entries or tables are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has more entries or tables than a tournament can have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an entry is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its entry numbers are not in order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a table is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table %1 seats an entry that cannot sit there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a knock-out names an entry that is not out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeatingCommands</name>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Seats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Table Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Table Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing List…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Knocked Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not in the tournament any more, or is the last player left.</source>
        <translation type="unfinished">%1 ya no está en el torneo, o es el último jugador que queda.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knock-Out Not Undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Free Seat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1 Seated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every open seat is taken or held for a table move. Add a table or open a closed seat on the Players tab, then add the entry again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation type="unfinished">mesa %1, asiento %2</translation>
    </message>
    <message>
        <source>%1 re-enters as entry %2 and sits at %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1 sits at %2. Type a name for it on the Players tab if you have one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (entry %2) sits at %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeatingDocuments</name>
    <message>
        <source>Save As:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 could not be saved to “%2”: %3. Choose another place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(closed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 players at %2 tables · draw %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupController</name>
    <message>
        <source>Type the number of players as a whole number from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the chips each player starts with as a whole number, 1 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of players &quot;%1&quot; is not a whole number from 1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The starting stack &quot;%1&quot; is not a whole number of chips, 1 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Begin Tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  Correct the marked field in the editor, then begin again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Altered Levels?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have altered the current level.  Save before changing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets file %1 could not be written at the last save, so it lacks your latest presets.  Stay to mend the problem and save again, or quit and lose them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes before quitting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The levels in the table are not saved in any preset.  Save them as a new preset before Varnello quits?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The levels of %1 have changes that are not saved.  Save them before Varnello quits?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Levels Not Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running tournament needs at least one level. Keep one level, or end the tournament first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Multiple Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete multiple levels?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No New Levels During a Tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New would empty the levels of the running tournament. End the tournament first, or use Save As to keep these levels under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected preset?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name %1 already exists, please provide a unique identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Blind Structure Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;reset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the blind structure to edit and to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new, empty preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the levels into the selected preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the levels as a new preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the selected preset another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players at the start of the tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting &amp;stack:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chips each player starts with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a level after the last one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a value changes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue blinds below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A changed small blind continues its step through the later levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same ante below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A changed ante is given to every later level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same minutes for all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A changed duration is given to every level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest Levels…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the assistant suggest a whole blind structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy-in and Prizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;uy-in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What each entry pays into the prize pool, in whole units of the currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ &amp;fee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What each entry pays the house on top of the buy-in; not part of the prize pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guaranteed pool:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guaranteed prize pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prize pool is at least this much, however few enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow rebuys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rebuys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players may buy chips again, up to and including the chosen level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuy price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What a rebuy costs; all of it goes into the prize pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuy chips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chips a rebuy gives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chips, up to &amp;level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last rebuy level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuys are taken through this level and the break after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer an add-on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add-on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every player may buy extra chips once, at the chosen break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add-on price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the add-on costs; all of it goes into the prize pool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add-on chips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chips the add-on gives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chips, at the break a&amp;fter level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add-on break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The add-on is taken at the break after this level and during the level that follows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize pool and payouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;youts…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the share of the prize pool each place gets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Sounds (*.wav *.aif *.aiff *.aifc *.flac *.ogg *.oga *.mp3 *.m4a *.caf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeechPreferences</name>
    <message>
        <source>The speech engine %1 cannot start: %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech engine %1 broke off at first, then said it in full. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech engine %1 broke off (%2) and did not say “%3”, even when tried again. Sounds are not affected. %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No speech engine is installed, so announcements cannot be spoken. Install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng (or qt6-speech-flite-plugin), then start Varnello again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech engine %1 offers no voice it can speak with, so announcements cannot be spoken. Reinstall the engine (for flite, the package qt6-speech-flite-plugin), then start Varnello again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a voice of speech-dispatcher above, then press Test Voice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speech-dispatcher engine speaks more steadily: install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another voice above, then press Test Voice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The voice %1 is not installed on this computer; the default voice speaks instead. Choose another voice to replace it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Announcements are spoken by %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Announcements are spoken by %1 with the voice %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Announcements are spoken by %1 with its default voice, %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartAtLevelPanel</name>
    <message>
        <source>Start at Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin at this level, with this time left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level to start at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the running tournament to this level, with this time left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin the tournament at this level, with this time left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round %1: %2/%3, ante %4 (%5 min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Time Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left in %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuggestPanel</name>
    <message>
        <source>Blind Level Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the initial stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest the stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest chip:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest chip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level length (minutes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level length in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tournament length (hours):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tournament length in hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial stack:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use These Levels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuggestTableModel</name>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big Blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TournamentState</name>
    <message>
        <source>“%1” is missing or not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was written in format %1, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time it was saved is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time it was saved is of the type %1 where a text such as 2026-03-14T18:00:00.000Z was expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time it was saved, &quot;%1&quot;, is not a date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its blind structure is missing or damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its blind structure has no level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level %1 is not in its blind structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its time left is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 players are more than the %2 a tournament can have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its players or starting stack are out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a property list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TourneyController</name>
    <message>
        <source>the break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Enough Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have at least one level to begin the tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The final figures of the tournament that ended give way, on the clock and on every display window, to the first level of a new tournament.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock begins the first level for the players and the stack on the Setup tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin a New Tournament?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>End Tournament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to end the current tournament?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the levels of the running tournament?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock goes on at the same level and time, with the blinds of the new levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Tournament Is Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitting now stops the clock. The tournament is kept, and Varnello offers to resume it at the next start. Quit anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Urgency</name>
    <message>
        <source>BREAK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Varnello</name>
    <message>
        <source>Tournament Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running tournament could not be saved to “%1”: %2. The clock keeps running, but if Varnello stops now the tournament cannot be resumed. Free some disk space or check the folder&apos;s permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The final table forms at table %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room view</source>
        <translation type="unfinished">Vista de sala</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds cannot be played: %1. Start the sound server or connect a sound device, then start Varnello again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WholeNumberDelegate</name>
    <message>
        <source>Type a whole number, 0 or more, such as 1500.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of 0 or more: type digits only, such as 1500. Escape keeps the cell as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnello is already running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Varnello holds %1 but does not answer.  It may be hung: end it (or wait until it responds), then start Varnello again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
