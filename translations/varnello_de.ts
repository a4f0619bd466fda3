<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Varnello</source>
        <translation>Über Varnello</translation>
    </message>
    <message>
        <source>Varnello icon</source>
        <translation>Varnello-Symbol</translation>
    </message>
    <message>
        <source>Varnello</source>
        <translation>Varnello</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>A poker tournament clock and blind structure editor.</source>
        <translation>Eine Uhr für Pokerturniere und ein Editor für Blindstrukturen.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>AddEntryPanel</name>
    <message>
        <source>Add Entry</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>A &amp;new entry</source>
        <translation>Ein &amp;neuer Eintrag</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Name (freiwillig)</translation>
    </message>
    <message>
        <source>Name of the new entry</source>
        <translation>Name des neuen Eintrags</translation>
    </message>
    <message>
        <source>A &amp;re-entry: a player knocked out buys back in</source>
        <translation>Ein &amp;Re-Entry: ein ausgeschiedener Spieler kauft sich wieder ein</translation>
    </message>
    <message>
        <source>Player re-entering</source>
        <translation>Spieler mit Re-Entry</translation>
    </message>
    <message>
        <source>&amp;Add Entry</source>
        <translation>Eintrag &amp;hinzufügen</translation>
    </message>
    <message>
        <source>%1 · %2 · out in place %3</source>
        <translation>%1 · %2 · ausgeschieden auf Platz %3</translation>
    </message>
    <message>
        <source>Nobody is knocked out yet, so nobody can re-enter.</source>
        <translation>Noch niemand ist ausgeschieden, also kann niemand wieder einsteigen.</translation>
    </message>
</context>
<context>
    <name>ChipAmounts</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>ChipSchedule</name>
    <message>
        <source>small blind %1</source>
        <translation>Small Blind %1</translation>
    </message>
    <message>
        <source>big blind %1</source>
        <translation>Big Blind %1</translation>
    </message>
    <message>
        <source>ante %1</source>
        <translation>Ante %1</translation>
    </message>
    <message>
        <source>%1 needs %2, raced off after level %3</source>
        <translation>%1 braucht %2, die nach Stufe %3 abgelöst wurden</translation>
    </message>
    <message>
        <source>%1 cannot be made from %2</source>
        <translation>%1 lässt sich nicht aus %2 bilden</translation>
    </message>
</context>
<context>
    <name>ChipSetCheck</name>
    <message>
        <source>The chip in row %1 has no value: give it one above 0, or remove it.</source>
        <translation>Der Chip in Zeile %1 hat keinen Wert: Geben Sie ihm einen über 0 oder entfernen Sie ihn.</translation>
    </message>
    <message>
        <source>The %1 and the %2 have the same colour (%3): give each chip a colour of its own, so the room can tell them apart.</source>
        <translation>Die %1 und die %2 haben dieselbe Farbe (%3): Geben Sie jedem Chip eine eigene Farbe, damit der Saal sie unterscheiden kann.</translation>
    </message>
    <message>
        <source>The chips of a starting stack add up to %1, not %2: change how many of each a player gets, or the starting stack.</source>
        <translation>Die Chips eines Startstacks ergeben zusammen %1, nicht %2: Ändern Sie, wie viele von jedem ein Spieler bekommt, oder den Startstack.</translation>
    </message>
    <message>
        <source> (each with a rebuy and the add-on)</source>
        <translation> (jeder mit einem Rebuy und dem Add-on)</translation>
    </message>
    <message>
        <source> (each with a rebuy)</source>
        <translation> (jeder mit einem Rebuy)</translation>
    </message>
    <message>
        <source> (each with the add-on)</source>
        <translation> (jeder mit dem Add-on)</translation>
    </message>
    <message>
        <source>The case holds enough chips for %1 players%2.</source>
        <translation>Der Koffer hat genug Chips für %1 Spieler%2.</translation>
    </message>
    <message>
        <source>%1 more %2</source>
        <translation>%1 weitere %2</translation>
    </message>
    <message>
        <source>Enough chips for %1 players%2; %3 players need %4.</source>
        <translation>Genug Chips für %1 Spieler%2; %3 Spieler brauchen %4.</translation>
    </message>
</context>
<context>
    <name>ChipsGroup</name>
    <message>
        <source>Chips</source>
        <translation>Chips</translation>
    </message>
    <message>
        <source>Chips of the case</source>
        <translation>Chips im Koffer</translation>
    </message>
    <message>
        <source>Each chip: its value, its colour (#2e7d32 or a colour&apos;s name), the name the room hears, how many the case holds, how many a starting stack holds, and the level after which it is coloured up (empty: as proposed; 0: never)</source>
        <translation>Jeder Chip: sein Wert, seine Farbe (#2e7d32 oder ein Farbname), der Name, den der Saal hört, wie viele der Koffer hat, wie viele ein Startstack hat, und die Stufe, nach der er abgelöst wird (leer: wie vorgeschlagen; 0: nie)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>In case</source>
        <translation>Im Koffer</translation>
    </message>
    <message>
        <source>Per player</source>
        <translation>Pro Spieler</translation>
    </message>
    <message>
        <source>Colour up after</source>
        <translation>Color-up nach</translation>
    </message>
    <message>
        <source>Add Chip</source>
        <translation>Chip hinzufügen</translation>
    </message>
    <message>
        <source>Adds a chip worth more than the largest</source>
        <translation>Fügt einen Chip hinzu, der mehr wert ist als der größte</translation>
    </message>
    <message>
        <source>Remove Chip</source>
        <translation>Chip entfernen</translation>
    </message>
    <message>
        <source>Removes the selected chip; without chips the levels are not checked</source>
        <translation>Entfernt den gewählten Chip; ohne Chips werden die Stufen nicht geprüft</translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation>Planen…</translation>
    </message>
    <message>
        <source>A whole structure from the players, the stack, these chips and the time the room has</source>
        <translation>Eine ganze Struktur aus Spielern, Stack, diesen Chips und der Zeit, die der Saal hat</translation>
    </message>
    <message>
        <source>What the chips say</source>
        <translation>Was die Chips sagen</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Proposed: after level %1. Type a level to move it, 0 for never.</source>
        <translation>Vorschlag: nach Stufe %1. Eine Stufe eingeben, um es zu verschieben, 0 für nie.</translation>
    </message>
    <message>
        <source>Stays to the end. Type a level to colour it up after it.</source>
        <translation>Bleibt bis zum Ende. Eine Stufe eingeben, um ihn danach abzulösen.</translation>
    </message>
</context>
<context>
    <name>ChipsSetup</name>
    <message>
        <source>No chips: the levels are not checked and no colour-up is proposed.</source>
        <translation>Keine Chips: Die Stufen werden nicht geprüft und kein Color-up wird vorgeschlagen.</translation>
    </message>
    <message>
        <source>The chips in play cannot pay level %1 (marked in the table).</source>
        <translation>Die Chips im Spiel können Stufe %1 nicht bezahlen (in der Tabelle markiert).</translation>
    </message>
    <message>
        <source>%1 after level %2</source>
        <translation>%1 nach Stufe %2</translation>
    </message>
    <message>
        <source>No colour-up: every chip is needed to the end.</source>
        <translation>Kein Color-up: Jeder Chip wird bis zum Ende gebraucht.</translation>
    </message>
    <message>
        <source>Colour-ups: %1.</source>
        <translation>Color-ups: %1.</translation>
    </message>
    <message>
        <source>Expected length for %1 players: about %2:%3 (point here to see how it is estimated).</source>
        <translation>Erwartete Dauer für %1 Spieler: etwa %2:%3 (hierauf zeigen, um zu sehen, wie sie geschätzt wird).</translation>
    </message>
</context>
<context>
    <name>ClockBoard</name>
    <message>
        <source>Clock state</source>
        <translation>Zustand der Uhr</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation>Kein Turnier läuft</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>0:00</source>
        <translation>0:00</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation>BLINDS</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>caption</translation>
    </message>
    <message>
        <source>ANTE</source>
        <translation>ANTE</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Blinds</translation>
    </message>
    <message>
        <source>0/0</source>
        <translation>0/0</translation>
    </message>
    <message>
        <source>Ante</source>
        <translation>Ante</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>NEXT BLINDS</source>
        <translation>NÄCHSTE BLINDS</translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation>NÄCHSTE PAUSE</translation>
    </message>
    <message>
        <source>Next blinds</source>
        <translation>Nächste Blinds</translation>
    </message>
    <message>
        <source>Next break</source>
        <translation>Nächste Pause</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation>DURCHSCHNITTSSTACK</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Average stack</source>
        <translation>Durchschnittsstack</translation>
    </message>
    <message>
        <source>Table moves</source>
        <translation>Tischwechsel</translation>
    </message>
</context>
<context>
    <name>ClockCommands</name>
    <message>
        <source>Begin the tournament, or end the one that is running</source>
        <translation>Das Turnier beginnen oder das laufende beenden</translation>
    </message>
    <message>
        <source>Go back one level</source>
        <translation>Eine Stufe zurück</translation>
    </message>
    <message>
        <source>End the current level or break now</source>
        <translation>Die aktuelle Stufe oder Pause jetzt beenden</translation>
    </message>
    <message>
        <source>One minute less on the current level or break</source>
        <translation>Eine Minute weniger für die aktuelle Stufe oder Pause</translation>
    </message>
    <message>
        <source>+1 Min</source>
        <translation>+1 Min</translation>
    </message>
    <message>
        <source>One minute more on the current level or break</source>
        <translation>Eine Minute mehr für die aktuelle Stufe oder Pause</translation>
    </message>
    <message>
        <source>Fill the main screen with the clock (Esc leaves)</source>
        <translation>Die Uhr auf dem ganzen Hauptbildschirm zeigen (Esc beendet)</translation>
    </message>
    <message>
        <source>Knock Out</source>
        <translation>Ausscheiden</translation>
    </message>
    <message>
        <source>One player fewer</source>
        <translation>Ein Spieler weniger</translation>
    </message>
    <message>
        <source>Bring back the player knocked out last</source>
        <translation>Den zuletzt ausgeschiedenen Spieler zurückholen</translation>
    </message>
    <message>
        <source>A late registration or a re-entry: one more player in the tournament</source>
        <translation>Eine späte Anmeldung oder ein Re-Entry: ein Spieler mehr im Turnier</translation>
    </message>
    <message>
        <source>Open another window that shows this clock</source>
        <translation>Ein weiteres Fenster mit dieser Uhr öffnen</translation>
    </message>
    <message>
        <source>End Tournament</source>
        <translation>Turnier beenden</translation>
    </message>
    <message>
        <source>Begin Tournament</source>
        <translation>Turnier beginnen</translation>
    </message>
    <message>
        <source>Begin a new tournament (asks first)</source>
        <translation>Ein neues Turnier beginnen (fragt vorher)</translation>
    </message>
    <message>
        <source>Pause the clock (Space)</source>
        <translation>Die Uhr anhalten (Leertaste)</translation>
    </message>
    <message>
        <source>Resume the clock (Space)</source>
        <translation>Die Uhr weiterlaufen lassen (Leertaste)</translation>
    </message>
    <message>
        <source>Add a rebuy</source>
        <translation>Einen Rebuy hinzufügen</translation>
    </message>
    <message>
        <source>The rebuy period ended after level %1.</source>
        <translation>Die Rebuy-Phase endete nach Stufe %1.</translation>
    </message>
    <message>
        <source>Add an add-on</source>
        <translation>Ein Add-on hinzufügen</translation>
    </message>
    <message>
        <source>The add-on is offered at the break after level %1.</source>
        <translation>Das Add-on gibt es in der Pause nach Stufe %1.</translation>
    </message>
    <message>
        <source>The add-on was offered at the break after level %1.</source>
        <translation>Das Add-on gab es in der Pause nach Stufe %1.</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>℡ Min</source>
        <translation>−1 Min</translation>
    </message>
</context>
<context>
    <name>ClockPage</name>
    <message>
        <source>Pause / Resume</source>
        <translation>Anhalten / Weiter</translation>
    </message>
    <message>
        <source>Take off a minute</source>
        <translation>Eine Minute abziehen</translation>
    </message>
    <message>
        <source>Add a minute</source>
        <translation>Eine Minute hinzufügen</translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation>Rebuy hinzufügen</translation>
    </message>
    <message>
        <source>Rebuy</source>
        <translation>Rebuy</translation>
    </message>
    <message>
        <source>Count one rebuy into the prize pool and the chips in play; the arrow offers Undo Rebuy</source>
        <translation>Einen Rebuy in den Preispool und die Chips im Spiel zählen; der Pfeil bietet „Rebuy zurücknehmen“ an</translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation>Add-on hinzufügen</translation>
    </message>
    <message>
        <source>Add-On</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>Count one add-on into the prize pool and the chips in play; the arrow offers Undo Add-On</source>
        <translation>Ein Add-on in den Preispool und die Chips im Spiel zählen; der Pfeil bietet „Add-on zurücknehmen“ an</translation>
    </message>
    <message>
        <source>%1 The arrow offers the undo.</source>
        <translation>%1 Der Pfeil bietet das Zurücknehmen an.</translation>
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
        <translation>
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
QToolButton::menu-button { border-left: 1px solid #364252; width: 18px; }</translation>
    </message>
    <message>
        <source>color: #e6ebf1; font-size: 11pt;</source>
        <translation>color: #e6ebf1; font-size: 11pt;</translation>
    </message>
    <message>
        <source>Expected end</source>
        <translation>Erwartetes Ende</translation>
    </message>
    <message>
        <source>Estimated from the players left, the chips in play and the levels to come</source>
        <translation>Geschätzt aus den verbliebenen Spielern, den Chips im Spiel und den kommenden Stufen</translation>
    </message>
</context>
<context>
    <name>DisplayController</name>
    <message>
        <source>Full screen:
Ctrl+F or right-click</source>
        <translation>Vollbild:
Strg+F oder Rechtsklick</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Leave full screen:
Esc or Ctrl+F</source>
        <translation>Vollbild verlassen:
Esc oder Strg+F</translation>
    </message>
</context>
<context>
    <name>DisplayWindow</name>
    <message>
        <source>Varnello Display</source>
        <translation>Varnello-Anzeige</translation>
    </message>
</context>
<context>
    <name>EntryImport</name>
    <message>
        <source>“%1” is not a file that can be read as a list of names.</source>
        <translation>„%1“ ist keine Datei, die sich als Namensliste lesen lässt.</translation>
    </message>
    <message>
        <source>“%1” is far too large for a list of names (%2 MB at most).</source>
        <translation>„%1“ ist viel zu groß für eine Namensliste (höchstens %2 MB).</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>“%1” is not a list of names: it is not plain text. Import a text file with one name per line, or a CSV file with a “Name” column, saved as UTF-8.</source>
        <translation>„%1“ ist keine Namensliste: Die Datei ist kein reiner Text. Importieren Sie eine Textdatei mit einem Namen pro Zeile oder eine CSV-Datei mit einer Spalte „Name“, gespeichert als UTF-8.</translation>
    </message>
    <message>
        <source>“%1” has no column headed “Name”: add a header row with a Name column, or save the names one per line.</source>
        <translation>„%1“ hat keine Spalte mit der Überschrift „Name“: Fügen Sie eine Kopfzeile mit einer Spalte Name hinzu oder speichern Sie die Namen einen pro Zeile.</translation>
    </message>
    <message>
        <source>“%1” is not a list of names: name %2 is longer than %3 characters.</source>
        <translation>„%1“ ist keine Namensliste: Name %2 ist länger als %3 Zeichen.</translation>
    </message>
    <message>
        <source>“%1” holds more than %2 names.</source>
        <translation>„%1“ enthält mehr als %2 Namen.</translation>
    </message>
    <message>
        <source>“%1” holds no names.</source>
        <translation>„%1“ enthält keine Namen.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a folder, a device or a named pipe, not a regular file</source>
        <translation>es ist ein Ordner, ein Gerät oder eine benannte Pipe, keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>FinishingListDialog</name>
    <message>
        <source>Finishing List</source>
        <translation>Platzierungsliste</translation>
    </message>
    <message>
        <source>Finishing places</source>
        <translation>Endplatzierungen</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Als P&amp;DF speichern…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV &amp;exportieren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save Finishing List</source>
        <translation>Platzierungsliste speichern</translation>
    </message>
    <message>
        <source>Export Finishing List</source>
        <translation>Platzierungsliste exportieren</translation>
    </message>
</context>
<context>
    <name>FullScreenWindow</name>
    <message>
        <source>%1, full screen</source>
        <translation>%1, Vollbild</translation>
    </message>
</context>
<context>
    <name>KnockoutPanel</name>
    <message>
        <source>Knock Out</source>
        <translation>Ausscheiden</translation>
    </message>
    <message>
        <source>Who is out? Type a name, an entry number or a table and seat (12-3).</source>
        <translation>Wer ist ausgeschieden? Geben Sie einen Namen, eine Eintragsnummer oder Tisch und Platz ein (12-3).</translation>
    </message>
    <message>
        <source>Name, entry or table-seat</source>
        <translation>Name, Eintrag oder Tisch-Platz</translation>
    </message>
    <message>
        <source>Players still in</source>
        <translation>Spieler noch im Turnier</translation>
    </message>
    <message>
        <source>&amp;Knock Out</source>
        <translation>&amp;Ausscheiden</translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation>Tisch %1, Platz %2</translation>
    </message>
    <message>
        <source>no seat</source>
        <translation>kein Platz</translation>
    </message>
</context>
<context>
    <name>LevelAssistant</name>
    <message>
        <source>Type the smallest chip value as a whole number.</source>
        <translation>Geben Sie den kleinsten Chipwert als ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Type the length of a level in whole minutes.</source>
        <translation>Geben Sie die Länge einer Stufe in ganzen Minuten ein.</translation>
    </message>
    <message>
        <source>Type the length of the tournament in whole hours.</source>
        <translation>Geben Sie die Länge des Turniers in ganzen Stunden ein.</translation>
    </message>
    <message>
        <source>Type the initial stack as a whole number of chips.</source>
        <translation>Geben Sie den Startstack als ganze Zahl von Chips ein.</translation>
    </message>
    <message>
        <source>Type the number of players as a whole number from 1 to %1.</source>
        <translation>Geben Sie die Zahl der Spieler als ganze Zahl von 1 bis %1 ein.</translation>
    </message>
    <message>
        <source>Initial Stack</source>
        <translation>Startstack</translation>
    </message>
    <message>
        <source>Your initial stack is too small.  Please set it to at least 50 times the smallest chip value</source>
        <translation>Ihr Startstack ist zu klein. Bitte setzen Sie ihn auf mindestens das 50-Fache des kleinsten Chipwerts.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No level fits: a level of 0 minutes has no length. Type the length of a level.</source>
        <translation>Keine Stufe passt: Eine Stufe von 0 Minuten hat keine Länge. Geben Sie die Länge einer Stufe ein.</translation>
    </message>
    <message>
        <source>No level fits: a tournament of 0 hours has no time for a level. Type its length in hours.</source>
        <translation>Keine Stufe passt: Ein Turnier von 0 Stunden hat keine Zeit für eine Stufe. Geben Sie seine Länge in Stunden ein.</translation>
    </message>
    <message>
        <source>No level fits: a level of %1 minutes is longer than the tournament of %2 hours. Shorten the levels or lengthen the tournament.</source>
        <translation>Keine Stufe passt: Eine Stufe von %1 Minuten ist länger als das Turnier von %2 Stunden. Kürzen Sie die Stufen oder verlängern Sie das Turnier.</translation>
    </message>
    <message>
        <source>The blinds double at a pace set by the initial stack, which must be at least 50 times the smallest chip.</source>
        <translation>Die Blinds verdoppeln sich in einem Tempo, das der Startstack vorgibt; er muss mindestens das 50-Fache des kleinsten Chips sein.</translation>
    </message>
    <message>
        <source>The blinds follow a fixed schedule over the tournament length, and the initial stack is suggested.</source>
        <translation>Die Blinds folgen einem festen Plan über die Turnierlänge, und der Startstack wird vorgeschlagen.</translation>
    </message>
    <message>
        <source>Suggestion Not Used</source>
        <translation>Vorschlag nicht übernommen</translation>
    </message>
    <message>
        <source>A marked field of the assistant does not hold a whole number, so the levels were left as they are.  Correct the marked field, then use the suggestion.</source>
        <translation>Ein markiertes Feld des Assistenten enthält keine ganze Zahl, daher blieben die Stufen, wie sie sind. Korrigieren Sie das markierte Feld und übernehmen Sie dann den Vorschlag.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The assistant has no levels to suggest.</source>
        <translation>Der Assistent hat keine Stufen vorzuschlagen.</translation>
    </message>
    <message>
        <source>%1 The levels were left as they are.</source>
        <translation>%1 Die Stufen blieben, wie sie sind.</translation>
    </message>
</context>
<context>
    <name>LevelTableModel</name>
    <message>
        <source>Level %1, %2</source>
        <translation>Stufe %1, %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of 0 or more, so the cell keeps %3. Type digits only, such as 1500.</source>
        <translation>%1: „%2“ ist keine ganze Zahl von 0 oder mehr, daher behält die Zelle %3. Geben Sie nur Ziffern ein, etwa 1500.</translation>
    </message>
    <message>
        <source>You typed %1; the largest number a cell holds is %2.</source>
        <translation>Sie haben %1 eingegeben; die größte Zahl, die eine Zelle fasst, ist %2.</translation>
    </message>
    <message>
        <source>%1: %2 is more than a cell can hold, so it holds %3, the largest number it takes.</source>
        <translation>%1: %2 ist mehr, als eine Zelle fassen kann, daher enthält sie %3, die größte Zahl, die sie annimmt.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Small Blind</source>
        <translation>Small Blind</translation>
    </message>
    <message>
        <source>Big Blind</source>
        <translation>Big Blind</translation>
    </message>
    <message>
        <source>Ante</source>
        <translation>Ante</translation>
    </message>
    <message>
        <source>Break After</source>
        <translation>Pause danach</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Verstrichen</translation>
    </message>
    <message>
        <source>The presets file held %1 here. A level holds whole numbers of 32 bits, so this is %2; the file holds %2 once presets are saved.</source>
        <translation>Die Presets-Datei enthielt hier %1. Eine Stufe fasst ganze Zahlen mit 32 Bit, daher ist dies %2; die Datei enthält %2, sobald die Presets gespeichert werden.</translation>
    </message>
    <message>
        <source>One value of this preset in the presets file was not a whole number a level can hold: the marked cell holds what Varnello uses; point at it to see what the file held.</source>
        <translation>Ein Wert dieses Presets in der Presets-Datei war keine ganze Zahl, die eine Stufe fassen kann: Die markierte Zelle enthält, was Varnello verwendet; zeigen Sie darauf, um zu sehen, was die Datei enthielt.</translation>
    </message>
    <message>
        <source>%1 values of this preset in the presets file were not whole numbers a level can hold: the marked cells hold what Varnello uses; point at one to see what the file held.</source>
        <translation>%1 Werte dieses Presets in der Presets-Datei waren keine ganzen Zahlen, die eine Stufe fassen kann: Die markierten Zellen enthalten, was Varnello verwendet; zeigen Sie auf eine, um zu sehen, was die Datei enthielt.</translation>
    </message>
    <message>
        <source>%1: change the level, or the chips&apos; colour-ups in Chips.</source>
        <translation>%1: Die Stufe ändern oder die Color-ups der Chips unter Chips.</translation>
    </message>
    <message>
        <source>The %1 are coloured up at the break after this level.</source>
        <translation>Die %1 werden in der Pause nach dieser Stufe abgelöst.</translation>
    </message>
    <message>
        <source>The %1 are coloured up as the next level begins (no break follows this one).</source>
        <translation>Die %1 werden zu Beginn der nächsten Stufe abgelöst (nach dieser folgt keine Pause).</translation>
    </message>
</context>
<context>
    <name>LiveServer</name>
    <message>
        <source>port %1 is already in use by another program</source>
        <translation>Port %1 wird schon von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>this account may not use port %1 (ports below 1024 need administrator rights)</source>
        <translation>dieses Konto darf Port %1 nicht verwenden (Ports unter 1024 brauchen Administratorrechte)</translation>
    </message>
    <message>
        <source>port %1 could not be opened: %2</source>
        <translation>Port %1 konnte nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>LiveViewController</name>
    <message>
        <source>Room view not started</source>
        <translation>Raumansicht nicht gestartet</translation>
    </message>
    <message>
        <source>The clock cannot be shown on other devices: %1. The clock itself runs on as usual. Choose another port under File &gt; Preferences… and close the preferences to try again, or close the program that uses the port.</source>
        <translation>Die Uhr kann nicht auf anderen Geräten gezeigt werden: %1. Die Uhr selbst läuft wie gewohnt weiter. Wählen Sie unter Datei &gt; Einstellungen… einen anderen Port und schließen Sie die Einstellungen, um es erneut zu versuchen, oder beenden Sie das Programm, das den Port verwendet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Room view not running: %1</source>
        <translation>Raumansicht läuft nicht: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n viewer(s)</source>
        <translation>
            <numerusform>%n Zuschauer</numerusform>
            <numerusform>%n Zuschauer</numerusform>
        </translation>
    </message>
    <message>
        <source>Room view on port %1, no network address yet · %2</source>
        <translation>Raumansicht auf Port %1, noch keine Netzwerkadresse · %2</translation>
    </message>
    <message>
        <source>Room view: %1 · %2</source>
        <translation>Raumansicht: %1 · %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Varnello</source>
        <translation>Varnello</translation>
    </message>
    <message>
        <source>Setup and clock</source>
        <translation>Vorbereitung und Uhr</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Presets</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Stufen</translation>
    </message>
    <message>
        <source>&amp;Tournament</source>
        <translation>&amp;Turnier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Neues Preset</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Preset speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Preset speichern unter</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Preset umbenennen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Preset löschen</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Preset importieren</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Preset exportieren</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Begin Tournament</source>
        <translation>Turnier beginnen</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Start at Level…</source>
        <translation>Bei Stufe beginnen…</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Set Time Left…</source>
        <translation>Restzeit setzen…</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Pause / Resume	Space</source>
        <translation>Anhalten / Weiter	Leertaste</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Nächste Stufe</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>Previous Level</source>
        <translation>Vorherige Stufe</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>Knock Out a Player</source>
        <translation>Einen Spieler ausscheiden lassen</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Undo Knock Out</source>
        <translation>Ausscheiden zurücknehmen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+K</source>
        <translation>Ctrl+Shift+K</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Eine Minute hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Take Off a Minute</source>
        <translation>Eine Minute abziehen</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>New Display Window</source>
        <translation>Neues Anzeigefenster</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Room View…</source>
        <translation>Raumansicht…</translation>
    </message>
    <message>
        <source>Show the address and QR code that open this clock on phones and TVs</source>
        <translation>Die Adresse und den QR-Code zeigen, die diese Uhr auf Handys und Fernsehern öffnen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>About Varnello</source>
        <translation>Über Varnello</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Stufe hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Delete Selected Levels</source>
        <translation>Gewählte Stufen löschen</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Suggest Levels…</source>
        <translation>Stufen vorschlagen…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation>Rebuy hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Undo Rebuy</source>
        <translation>Rebuy zurücknehmen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation>Add-on hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Undo Add-On</source>
        <translation>Add-on zurücknehmen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Pair a Remote…</source>
        <translation>Fernbedienung koppeln…</translation>
    </message>
    <message>
        <source>Let a phone control this clock: scan the code, and the phone&apos;s commands show here</source>
        <translation>Ein Handy diese Uhr steuern lassen: Code scannen, und die Befehle des Handys erscheinen hier</translation>
    </message>
</context>
<context>
    <name>MoneyPanel</name>
    <message>
        <source>PRIZE POOL</source>
        <translation>PREISPOOL</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>caption</translation>
    </message>
    <message>
        <source>Prize pool</source>
        <translation>Preispool</translation>
    </message>
    <message>
        <source>money</source>
        <translation>money</translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation>CHIPS IM SPIEL</translation>
    </message>
    <message>
        <source>Chips in play</source>
        <translation>Chips im Spiel</translation>
    </message>
    <message>
        <source>REBUYS</source>
        <translation>REBUYS</translation>
    </message>
    <message>
        <source>Rebuys</source>
        <translation>Rebuys</translation>
    </message>
    <message>
        <source>ADD-ONS</source>
        <translation>ADD-ONS</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Payouts</source>
        <translation>Auszahlungen</translation>
    </message>
    <message>
        <source>payouts</source>
        <translation>payouts</translation>
    </message>
</context>
<context>
    <name>MoneySetup</name>
    <message>
        <source>The standard payouts pay about a tenth of the entries, at most %1 places; Payouts… sets the shares by hand.</source>
        <translation>Die Standardauszahlungen bezahlen etwa ein Zehntel der Einträge, höchstens %1 Plätze; Auszahlungen… legt die Anteile von Hand fest.</translation>
    </message>
    <message>
        <source>Played for no money: the clock shows no prize pool.</source>
        <translation>Ohne Geld gespielt: Die Uhr zeigt keinen Preispool.</translation>
    </message>
    <message>
        <source>Played for no money. Enter a buy-in to see the pool and payouts.</source>
        <translation>Ohne Geld gespielt. Geben Sie ein Buy-in ein, um Pool und Auszahlungen zu sehen.</translation>
    </message>
    <message>
        <source>payouts set by hand</source>
        <translation>Auszahlungen von Hand</translation>
    </message>
    <message>
        <source>standard payouts, at most %1 places</source>
        <translation>Standardauszahlungen, höchstens %1 Plätze</translation>
    </message>
    <message>
        <source>standard payouts</source>
        <translation>Standardauszahlungen</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>rebuy</source>
        <translation>Rebuy</translation>
    </message>
    <message>
        <source>rebuys</source>
        <translation>Rebuys</translation>
    </message>
    <message>
        <source>add-on</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>add-ons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>%1: prize pool %2, %3 %4 paid (%5): %6</source>
        <translation>%1: Preispool %2, %3 %4 bezahlt (%5): %6</translation>
    </message>
    <message>
        <source>place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>places</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>The tournament being played: %1</source>
        <translation>Das laufende Turnier: %1</translation>
    </message>
</context>
<context>
    <name>MyWindow</name>
    <message>
        <source>Space pauses and resumes a running clock; it does not begin a tournament. To begin one, press Return or click %1.</source>
        <translation>Die Leertaste hält eine laufende Uhr an und lässt sie weiterlaufen; ein Turnier beginnt sie nicht. Um eines zu beginnen, drücken Sie die Eingabetaste oder klicken Sie auf %1.</translation>
    </message>
</context>
<context>
    <name>PayoutStructure</name>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>PayoutsPanel</name>
    <message>
        <source>Payouts</source>
        <translation>Auszahlungen</translation>
    </message>
    <message>
        <source>&amp;Standard payouts for the number of entries</source>
        <translation>&amp;Standardauszahlungen nach Zahl der Einträge</translation>
    </message>
    <message>
        <source>One place up to 6 entries, two up to 10, three up to 30, then a tenth of the field, at most 1,000 places</source>
        <translation>Ein Platz bis 6 Einträge, zwei bis 10, drei bis 30, dann ein Zehntel des Feldes, höchstens 1.000 Plätze</translation>
    </message>
    <message>
        <source>Payouts by place</source>
        <translation>Auszahlungen nach Platz</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Anteil (%)</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Add Place</source>
        <translation>Platz hinzufügen</translation>
    </message>
    <message>
        <source>Pay one more place</source>
        <translation>Einen Platz mehr bezahlen</translation>
    </message>
    <message>
        <source>Remove Last Place</source>
        <translation>Letzten Platz entfernen</translation>
    </message>
    <message>
        <source>Pay one place fewer</source>
        <translation>Einen Platz weniger bezahlen</translation>
    </message>
    <message>
        <source>For %1 %2 the prize pool is %3. Every place but the first is paid in multiples of %4; first place gets what is left over.</source>
        <translation>Bei %1 %2 beträgt der Preispool %3. Jeder Platz außer dem ersten wird in Vielfachen von %4 bezahlt; der erste Platz bekommt den Rest.</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>At most %1 places are paid.</source>
        <translation>Höchstens %1 Plätze werden bezahlt.</translation>
    </message>
    <message>
        <source>Type each share as a number from 0 to 100.</source>
        <translation>Geben Sie jeden Anteil als Zahl von 0 bis 100 ein.</translation>
    </message>
    <message>
        <source>Give every place a share above 0, or remove the places that are paid nothing.</source>
        <translation>Geben Sie jedem Platz einen Anteil über 0 oder entfernen Sie die Plätze, die nichts bekommen.</translation>
    </message>
    <message>
        <source>The shares add up to %1 %; make them add up to 100 % to use them.</source>
        <translation>Die Anteile ergeben zusammen %1 %; sie müssen 100 % ergeben, um verwendet zu werden.</translation>
    </message>
    <message>
        <source>1 place paid; the shares add up to 100 %.</source>
        <translation>1 Platz bezahlt; die Anteile ergeben zusammen 100 %.</translation>
    </message>
    <message>
        <source>%1 places paid; the shares add up to 100 %.</source>
        <translation>%1 Plätze bezahlt; die Anteile ergeben zusammen 100 %.</translation>
    </message>
</context>
<context>
    <name>PlanChart</name>
    <message>
        <source>Big blind in starting stacks against time</source>
        <translation>Big Blind in Startstacks über der Zeit</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>expected end</source>
        <translation>erwartetes Ende</translation>
    </message>
    <message>
        <source>big blind in starting stacks</source>
        <translation>Big Blind in Startstacks</translation>
    </message>
</context>
<context>
    <name>PlanPanel</name>
    <message>
        <source>Plan a Structure</source>
        <translation>Eine Struktur planen</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Spieler:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Starting &amp;stack:</source>
        <translation>Start&amp;stack:</translation>
    </message>
    <message>
        <source>Starting stack</source>
        <translation>Startstack</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Dauer:</translation>
    </message>
    <message>
        <source>Length in hours</source>
        <translation>Dauer in Stunden</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source>&amp;Finish by:</source>
        <translation>&amp;Ende bis:</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>When the first level begins</source>
        <translation>Wann die erste Stufe beginnt</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Finishing time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Le&amp;vel length:</source>
        <translation>Stu&amp;fendauer:</translation>
    </message>
    <message>
        <source>Level length in minutes</source>
        <translation>Stufendauer in Minuten</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>&amp;Break after every:</source>
        <translation>&amp;Pause nach je:</translation>
    </message>
    <message>
        <source>Break after every so many levels</source>
        <translation>Pause nach je so vielen Stufen</translation>
    </message>
    <message>
        <source>no breaks</source>
        <translation>keine Pausen</translation>
    </message>
    <message>
        <source> levels</source>
        <translation> Stufen</translation>
    </message>
    <message>
        <source>&amp;Antes from level:</source>
        <translation>&amp;Antes ab Stufe:</translation>
    </message>
    <message>
        <source>Antes from level</source>
        <translation>Antes ab Stufe</translation>
    </message>
    <message>
        <source>no antes</source>
        <translation>keine Antes</translation>
    </message>
    <message>
        <source>Big-blind ante</source>
        <translation>Big-Blind-Ante</translation>
    </message>
    <message>
        <source>The big blind pays one ante for the table, as large as the big blind, instead of every player a small one</source>
        <translation>Der Big Blind zahlt ein Ante für den ganzen Tisch, so groß wie der Big Blind, statt dass jeder Spieler ein kleines zahlt</translation>
    </message>
    <message>
        <source>What the plan comes to</source>
        <translation>Was der Plan ergibt</translation>
    </message>
    <message>
        <source>The planned levels</source>
        <translation>Die geplanten Stufen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Blinds</translation>
    </message>
    <message>
        <source>Ante</source>
        <translation>Ante</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Endet</translation>
    </message>
    <message>
        <source>After it</source>
        <translation>Danach</translation>
    </message>
    <message>
        <source>Use This Structure</source>
        <translation>Diese Struktur verwenden</translation>
    </message>
    <message>
        <source>break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>colour up the %1</source>
        <translation>Color-up der %1</translation>
    </message>
    <message>
        <source>%1 (big blind)</source>
        <translation>%1 (Big Blind)</translation>
    </message>
    <message>
        <source>Expected length about %1 (asked: %2), %3 levels; each level&apos;s big blind about %4× the last.</source>
        <translation>Erwartete Dauer etwa %1 (gewünscht: %2), %3 Stufen; der Big Blind jeder Stufe etwa %4× der vorige.</translation>
    </message>
    <message>
        <source>No chips in the structure: blinds are rounded to easy numbers only. Add the case&apos;s chips on the setup tab to have them rounded to what the chips pay, with colour-ups.</source>
        <translation>Keine Chips in der Struktur: Die Blinds werden nur auf einfache Zahlen gerundet. Die Chips des Koffers auf der Einrichtungsseite eintragen, damit sie auf das gerundet werden, was die Chips bezahlen, mit Color-ups.</translation>
    </message>
</context>
<context>
    <name>PlayersPage</name>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Name (freiwillig)</translation>
    </message>
    <message>
        <source>Name of the new entry</source>
        <translation>Name des neuen Eintrags</translation>
    </message>
    <message>
        <source>&amp;Add Entry</source>
        <translation>Eintrag &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Entries without names:</source>
        <translation>Einträge ohne Namen:</translation>
    </message>
    <message>
        <source>Set &amp;Count</source>
        <translation>&amp;Anzahl setzen</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>Namen &amp;importieren…</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Remove Entry</source>
        <translation>Eintrag &amp;entfernen</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tische</translation>
    </message>
    <message>
        <source>The room&apos;s table numbers, the seats at each table, and the seats nobody may take (for example 3, 7).</source>
        <translation>Die Tischnummern des Raums, die Plätze an jedem Tisch und die Plätze, die niemand einnehmen darf (zum Beispiel 3, 7).</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>Closed seats</source>
        <translation>Gesperrte Plätze</translation>
    </message>
    <message>
        <source>Add &amp;Table</source>
        <translation>&amp;Tisch hinzufügen</translation>
    </message>
    <message>
        <source>Remove Ta&amp;ble</source>
        <translation>Ti&amp;sch entfernen</translation>
    </message>
    <message>
        <source>&amp;Fewest Tables</source>
        <translation>&amp;Wenigste Tische</translation>
    </message>
    <message>
        <source>As many tables of 10 seats as the entries need.</source>
        <translation>So viele Tische mit 10 Plätzen, wie die Einträge brauchen.</translation>
    </message>
    <message>
        <source>Balancing</source>
        <translation>Ausgleich</translation>
    </message>
    <message>
        <source>Tables may differ by:</source>
        <translation>Tische dürfen sich unterscheiden um:</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 Spieler</translation>
    </message>
    <message>
        <source>2 players</source>
        <translation>2 Spieler</translation>
    </message>
    <message>
        <source>until</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>zum Ende</translation>
    </message>
    <message>
        <source> tables remain</source>
        <translation> Tische übrig sind</translation>
    </message>
    <message>
        <source>A player moves from:</source>
        <translation>Ein Spieler wechselt vom:</translation>
    </message>
    <message>
        <source>the longest table, lowest number first</source>
        <translation>vollsten Tisch, niedrigste Nummer zuerst</translation>
    </message>
    <message>
        <source>the longest table, highest number first</source>
        <translation>vollsten Tisch, höchste Nummer zuerst</translation>
    </message>
    <message>
        <source>Break a table when the others hold:</source>
        <translation>Einen Tisch auflösen, wenn die anderen halten:</translation>
    </message>
    <message>
        <source>every seat</source>
        <translation>jeden Platz</translation>
    </message>
    <message>
        <source> players each</source>
        <translation> Spieler je Tisch</translation>
    </message>
    <message>
        <source>Breaking order:</source>
        <translation>Reihenfolge der Auflösung:</translation>
    </message>
    <message>
        <source>highest number first</source>
        <translation>höchste Nummer zuerst</translation>
    </message>
    <message>
        <source>Table numbers in the order they break, for example 15, 12; the others break highest-numbered first.</source>
        <translation>Tischnummern in der Reihenfolge ihrer Auflösung, zum Beispiel 15, 12; die anderen werden mit der höchsten Nummer zuerst aufgelöst.</translation>
    </message>
    <message>
        <source>Seating Chart</source>
        <translation>Sitzplan</translation>
    </message>
    <message>
        <source>Seating chart</source>
        <translation>Sitzplan</translation>
    </message>
    <message>
        <source>Table and seat</source>
        <translation>Tisch und Platz</translation>
    </message>
    <message>
        <source>No seats drawn yet.</source>
        <translation>Noch keine Plätze ausgelost.</translation>
    </message>
    <message>
        <source>&amp;Draw Seats</source>
        <translation>Plätze &amp;auslosen</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>Plan &amp;drucken…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Als P&amp;DF speichern…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV &amp;exportieren…</translation>
    </message>
    <message>
        <source>R&amp;e-Enter…</source>
        <translation>R&amp;e-Entry…</translation>
    </message>
    <message>
        <source>The player chosen was knocked out and buys back in: a new entry, seated at one of the shortest tables.</source>
        <translation>Der gewählte Spieler war ausgeschieden und kauft sich wieder ein: ein neuer Eintrag, gesetzt an einen der kürzesten Tische.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries, %1 in</source>
        <translation>
            <numerusform>%n Eintrag, %1 dabei</numerusform>
            <numerusform>%n Einträge, %1 dabei</numerusform>
        </translation>
    </message>
    <message>
        <source>re-entered as %1</source>
        <translation>wieder eingestiegen als %1</translation>
    </message>
    <message>
        <source>out, place %1</source>
        <translation>ausgeschieden, Platz %1</translation>
    </message>
    <message>
        <source>re-entry of %1</source>
        <translation>Re-Entry von %1</translation>
    </message>
    <message>
        <source>broken</source>
        <translation>aufgelöst</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Tisch %1</translation>
    </message>
    <message numerus="yes">
        <source>%n player(s)</source>
        <translation>
            <numerusform>%n Spieler</numerusform>
            <numerusform>%n Spieler</numerusform>
        </translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>Seats drawn (draw %1).</source>
        <translation>Plätze ausgelost (Auslosung %1).</translation>
    </message>
    <message>
        <source> To do: </source>
        <translation> Zu tun: </translation>
    </message>
    <message>
        <source>Breaking Order Not Changed</source>
        <translation>Auflösungsreihenfolge nicht geändert</translation>
    </message>
    <message>
        <source>“%1” is not a list of table numbers. Type the tables in the order they break, for example 15, 12.</source>
        <translation>„%1“ ist keine Liste von Tischnummern. Geben Sie die Tische in der Reihenfolge ein, in der sie aufgelöst werden, zum Beispiel 15, 12.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer Entries</source>
        <translation>Weniger Einträge</translation>
    </message>
    <message numerus="yes">
        <source>This removes the last %n entries, with their names and seats.</source>
        <translation>
            <numerusform>Dies entfernt den letzten Eintrag mit seinem Namen und Platz.</numerusform>
            <numerusform>Dies entfernt die letzten %n Einträge mit ihren Namen und Plätzen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import Names</source>
        <translation>Namen importieren</translation>
    </message>
    <message>
        <source>Lists of names (*.txt *.csv *.tsv)</source>
        <translation>Namenslisten (*.txt *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Names Not Imported</source>
        <translation>Namen nicht importiert</translation>
    </message>
    <message>
        <source>Remove Entries</source>
        <translation>Einträge entfernen</translation>
    </message>
    <message>
        <source>%1 of the entries chosen have a seat. Removing them frees their seats; moves that even the tables are proposed for you to confirm.</source>
        <translation>%1 der gewählten Einträge haben einen Platz. Das Entfernen gibt ihre Plätze frei; Wechsel, die die Tische ausgleichen, werden Ihnen zur Bestätigung vorgeschlagen.</translation>
    </message>
    <message>
        <source>Name Not Changed</source>
        <translation>Name nicht geändert</translation>
    </message>
    <message>
        <source>An entry&apos;s name cannot be empty. Type a name for entry %1.</source>
        <translation>Der Name eines Eintrags darf nicht leer sein. Geben Sie einen Namen für Eintrag %1 ein.</translation>
    </message>
    <message>
        <source>Change Tables</source>
        <translation>Tische ändern</translation>
    </message>
    <message>
        <source>Changing the tables takes back the seat draw: everybody will need a seat again. Draw the seats again afterwards.</source>
        <translation>Das Ändern der Tische nimmt die Platzauslosung zurück: Alle brauchen wieder einen Platz. Losen Sie die Plätze danach neu aus.</translation>
    </message>
    <message>
        <source>Tables Not Changed</source>
        <translation>Tische nicht geändert</translation>
    </message>
    <message>
        <source>“%1” are not seats of table %2: type seat numbers from 1 to %3, for example 3, 7.</source>
        <translation>„%1“ sind keine Plätze von Tisch %2: Geben Sie Platznummern von 1 bis %3 ein, zum Beispiel 3, 7.</translation>
    </message>
    <message>
        <source>A table&apos;s number and its seats are whole numbers, for example table 12 with 10 seats.</source>
        <translation>Die Nummer eines Tisches und seine Plätze sind ganze Zahlen, zum Beispiel Tisch 12 mit 10 Plätzen.</translation>
    </message>
    <message>
        <source>Close a Taken Seat</source>
        <translation>Besetzten Platz sperren</translation>
    </message>
    <message>
        <source>Seat %1 at table %2 is taken by %3. Close it and give %3 another seat?</source>
        <translation>Platz %1 an Tisch %2 ist von %3 besetzt. Den Platz sperren und %3 einen anderen Platz geben?</translation>
    </message>
    <message>
        <source>Close Seat</source>
        <translation>Platz sperren</translation>
    </message>
    <message>
        <source>Table Not Added</source>
        <translation>Tisch nicht hinzugefügt</translation>
    </message>
    <message>
        <source>Table Not Removed</source>
        <translation>Tisch nicht entfernt</translation>
    </message>
    <message>
        <source>Table %1 has players or has broken. A table breaks when the others can take its players: confirm the break on the clock page.</source>
        <translation>Tisch %1 hat Spieler oder ist aufgelöst. Ein Tisch wird aufgelöst, wenn die anderen seine Spieler aufnehmen können: Bestätigen Sie die Auflösung auf der Uhrseite.</translation>
    </message>
    <message>
        <source>Draw Seats Again</source>
        <translation>Plätze neu auslosen</translation>
    </message>
    <message>
        <source>The seats are drawn already. A new draw gives everybody a new seat.</source>
        <translation>Die Plätze sind schon ausgelost. Eine neue Auslosung gibt allen einen neuen Platz.</translation>
    </message>
    <message>
        <source>Draw Again</source>
        <translation>Neu auslosen</translation>
    </message>
    <message>
        <source>Seats Not Drawn</source>
        <translation>Plätze nicht ausgelost</translation>
    </message>
    <message>
        <source>Save Seating Chart</source>
        <translation>Sitzplan speichern</translation>
    </message>
    <message>
        <source>Export Seating Chart</source>
        <translation>Sitzplan exportieren</translation>
    </message>
    <message>
        <source>Entries without names</source>
        <translation>Einträge ohne Namen</translation>
    </message>
    <message>
        <source>Break a table when the others hold</source>
        <translation>Einen Tisch auflösen, wenn die anderen halten</translation>
    </message>
    <message>
        <source>Breaking order</source>
        <translation>Reihenfolge der Auflösung</translation>
    </message>
</context>
<context>
    <name>PreferencesController</name>
    <message>
        <source>Type the length of a break in whole minutes, 1 or more.</source>
        <translation>Geben Sie die Länge einer Pause in ganzen Minuten ein, 1 oder mehr.</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <extracomment>The language choice that follows the system&apos;s; %1 is the language that gives, in its own name.</extracomment>
        <translation>System (%1)</translation>
    </message>
    <message>
        <source>The system&apos;s (none)</source>
        <translation>Die des Systems (keine)</translation>
    </message>
    <message>
        <source>The system&apos;s (%1 — %2)</source>
        <translation>Die des Systems (%1 — %2)</translation>
    </message>
    <message>
        <source>Settings not read</source>
        <translation>Einstellungen nicht gelesen</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. %2  Varnello uses the default settings and leaves the file as it is until it next saves its settings; it then keeps a copy of the file beside it.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden. %2  Varnello verwendet die Standardeinstellungen und lässt die Datei unverändert, bis es seine Einstellungen das nächste Mal speichert; dann legt es eine Kopie der Datei daneben.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Break length not changed</source>
        <translation>Pausenlänge nicht geändert</translation>
    </message>
    <message>
        <source>The break length &quot;%1&quot; is not a whole number of minutes, so breaks stay %2 minutes long. Type a whole number such as 10 in the preferences to change it.</source>
        <translation>Die Pausenlänge „%1“ ist keine ganze Zahl von Minuten, daher dauern Pausen weiter %2 Minuten. Geben Sie in den Einstellungen eine ganze Zahl wie 10 ein, um sie zu ändern.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.  The new settings apply until Varnello quits; the file keeps its previous contents. Check that you may write to its folder, then open and close the preferences again.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geschrieben werden: %2.  Die neuen Einstellungen gelten, bis Varnello beendet wird; die Datei behält ihren bisherigen Inhalt. Prüfen Sie, ob Sie in ihren Ordner schreiben dürfen, und öffnen und schließen Sie dann die Einstellungen erneut.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the file does not exist; %1 is used instead</source>
        <translation>die Datei existiert nicht; stattdessen wird %1 verwendet</translation>
    </message>
    <message>
        <source>
The settings file keeps these values until you close the preferences, which saves the settings shown here.</source>
        <translation>
Die Einstellungsdatei behält diese Werte, bis Sie die Einstellungen schließen; dabei werden die hier gezeigten Einstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Choose the Sound for a New Level</source>
        <translation>Klang für eine neue Stufe wählen</translation>
    </message>
    <message>
        <source>Choose the Sound for a Break</source>
        <translation>Klang für eine Pause wählen</translation>
    </message>
    <message>
        <source>Cannot play the sound %1: %2</source>
        <translation>Der Klang %1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>
Choose another sound above, or put the file back.</source>
        <translation>
Wählen Sie oben einen anderen Klang oder legen Sie die Datei zurück.</translation>
    </message>
    <message>
        <source>Sounds cannot be played on this computer: %1. Start the sound server or connect a sound device, then start Varnello again.</source>
        <translation>Auf diesem Computer können keine Klänge abgespielt werden: %1. Starten Sie den Soundserver oder schließen Sie ein Audiogerät an und starten Sie Varnello dann neu.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings that could not be used</source>
        <translation>Einstellungen, die nicht verwendet werden konnten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>The language of the windows, the room view and the spoken announcements</source>
        <translation>Die Sprache der Fenster, der Raumansicht und der gesprochenen Ansagen</translation>
    </message>
    <message>
        <source>Varnello uses the new language from its next start.</source>
        <translation>Varnello verwendet die neue Sprache ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Break length:</source>
        <translation>Pausenlänge:</translation>
    </message>
    <message>
        <source>Break length in minutes</source>
        <translation>Pausenlänge in Minuten</translation>
    </message>
    <message>
        <source>Length of every break, in whole minutes</source>
        <translation>Länge jeder Pause in ganzen Minuten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Klänge abspielen</translation>
    </message>
    <message>
        <source>Play a sound when a level or a break begins</source>
        <translation>Einen Klang abspielen, wenn eine Stufe oder Pause beginnt</translation>
    </message>
    <message>
        <source>New level:</source>
        <translation>Neue Stufe:</translation>
    </message>
    <message>
        <source>New level sound</source>
        <translation>Klang für eine neue Stufe</translation>
    </message>
    <message>
        <source>Choose the new level sound</source>
        <translation>Den Klang für eine neue Stufe wählen</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Preview the new level sound</source>
        <translation>Den Klang für eine neue Stufe anhören</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>New level volume</source>
        <translation>Lautstärke für eine neue Stufe</translation>
    </message>
    <message>
        <source>Break:</source>
        <translation>Pause:</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Klang für eine Pause</translation>
    </message>
    <message>
        <source>Choose the break sound</source>
        <translation>Den Klang für eine Pause wählen</translation>
    </message>
    <message>
        <source>Preview the break sound</source>
        <translation>Den Klang für eine Pause anhören</translation>
    </message>
    <message>
        <source>Break volume</source>
        <translation>Lautstärke für eine Pause</translation>
    </message>
    <message>
        <source>Sounds that cannot be played</source>
        <translation>Klänge, die nicht abgespielt werden können</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Ansagen</translation>
    </message>
    <message>
        <source>Speak announcements</source>
        <translation>Ansagen sprechen</translation>
    </message>
    <message>
        <source>Speak each new level, break and warning aloud</source>
        <translation>Jede neue Stufe, Pause und Warnung laut ansagen</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Stimme:</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Test Voice</source>
        <translation>Stimme testen</translation>
    </message>
    <message>
        <source>Speak a sample announcement with this voice, speed and volume</source>
        <translation>Eine Beispielansage mit dieser Stimme, diesem Tempo und dieser Lautstärke sprechen</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Speaking speed</source>
        <translation>Sprechtempo</translation>
    </message>
    <message>
        <source>Slower to the left, faster to the right; the middle is the voice&apos;s own pace</source>
        <translation>Links langsamer, rechts schneller; die Mitte ist das eigene Tempo der Stimme</translation>
    </message>
    <message>
        <source>Speaking volume</source>
        <translation>Sprechlautstärke</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Warnung:</translation>
    </message>
    <message>
        <source>Warning before the end of a level</source>
        <translation>Warnung vor dem Ende einer Stufe</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>1 minute before the end of a level</source>
        <translation>1 Minute vor dem Ende einer Stufe</translation>
    </message>
    <message>
        <source>2 minutes before the end of a level</source>
        <translation>2 Minuten vor dem Ende einer Stufe</translation>
    </message>
    <message>
        <source>5 minutes before the end of a level</source>
        <translation>5 Minuten vor dem Ende einer Stufe</translation>
    </message>
    <message>
        <source>Speech status</source>
        <translation>Sprachausgabe-Status</translation>
    </message>
    <message>
        <source>Speech engine and voice</source>
        <translation>Sprachausgabe und Stimme</translation>
    </message>
    <message>
        <source>Room view</source>
        <translation>Raumansicht</translation>
    </message>
    <message>
        <source>Show the clock on other devices</source>
        <translation>Die Uhr auf anderen Geräten zeigen</translation>
    </message>
    <message>
        <source>Phones, tablets and TVs on the same network open the clock in a browser; they can only watch</source>
        <translation>Handys, Tablets und Fernseher im selben Netzwerk öffnen die Uhr im Browser; sie können nur zusehen</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Room view port</source>
        <translation>Port der Raumansicht</translation>
    </message>
    <message>
        <source>The address to open is under Tournament &gt; Room View…</source>
        <translation>Die Adresse zum Öffnen steht unter Turnier &gt; Raumansicht…</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Währung:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>The currency of buy-ins, the prize pool and the payouts</source>
        <translation>Die Währung von Buy-ins, Preispool und Auszahlungen</translation>
    </message>
    <message>
        <source>Round &amp;payouts to multiples of:</source>
        <translation>Aus&amp;zahlungen runden auf Vielfache von:</translation>
    </message>
    <message>
        <source>Round payouts to multiples of</source>
        <translation>Auszahlungen runden auf Vielfache von</translation>
    </message>
    <message>
        <source>Every place but the first is paid in multiples of this; first place gets what is left over</source>
        <translation>Jeder Platz außer dem ersten wird in Vielfachen davon bezahlt; der erste Platz bekommt den Rest</translation>
    </message>
    <message>
        <source>Show player names in the room view</source>
        <translation>Spielernamen in der Raumansicht zeigen</translation>
    </message>
    <message>
        <source>Off: the room view&apos;s seats and Find my seat know the players by their entry numbers only</source>
        <translation>Aus: Die Plätze der Raumansicht und „Meinen Platz finden“ kennen die Spieler nur an ihren Eintragsnummern</translation>
    </message>
    <message>
        <source>Let paired phones control the clock</source>
        <translation>Gekoppelte Handys die Uhr steuern lassen</translation>
    </message>
    <message>
        <source>Let paired phones control the clock (Tournament &gt; Pair a Remote…)</source>
        <translation>Gekoppelte Handys die Uhr steuern lassen (Turnier &gt; Fernbedienung koppeln…)</translation>
    </message>
    <message>
        <source>A phone paired by its code can pause, knock out, add time and change levels; every other device only watches</source>
        <translation>Ein über seinen Code gekoppeltes Handy kann anhalten, ausscheiden lassen, Zeit hinzufügen und Stufen wechseln; jedes andere Gerät sieht nur zu</translation>
    </message>
    <message>
        <source>Show the expected end on the room&apos;s displays</source>
        <translation>Das erwartete Ende auf den Anzeigen im Saal zeigen</translation>
    </message>
    <message>
        <source>Off: only the clock page shows when the tournament is expected to end</source>
        <translation>Aus: Nur die Uhrseite zeigt, wann das Turnier voraussichtlich endet</translation>
    </message>
</context>
<context>
    <name>PresetNamePanel</name>
    <message>
        <source>Preset Name</source>
        <translation>Preset-Name</translation>
    </message>
    <message>
        <source>Name of the new preset:</source>
        <translation>Name des neuen Presets:</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Preset-Name</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Preset speichern unter</translation>
    </message>
    <message>
        <source>Save the current levels as a new preset named:</source>
        <translation>Die aktuellen Stufen als neues Preset speichern unter dem Namen:</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Preset umbenennen</translation>
    </message>
    <message>
        <source>New name for the selected preset:</source>
        <translation>Neuer Name für das gewählte Preset:</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Neues Preset</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>Invalid filename or access error</source>
        <translation>Ungültiger Dateiname oder Zugriffsfehler</translation>
    </message>
    <message>
        <source>The presets data file %1 was invalid or there was a file access error.  Overwrite file with default settings?</source>
        <translation>Die Presets-Datei %1 war ungültig, oder beim Zugriff trat ein Fehler auf.  Datei mit den Standardeinstellungen überschreiben?</translation>
    </message>
    <message>
        <source>The presets data file %1 does not contain a valid set of presets.  Overwrite file with default settings?</source>
        <translation>Die Presets-Datei %1 enthält keine gültigen Presets.  Datei mit den Standardeinstellungen überschreiben?</translation>
    </message>
    <message>
        <source>Invalid presets file</source>
        <translation>Ungültige Presets-Datei</translation>
    </message>
    <message>
        <source>No presets in the presets file</source>
        <translation>Keine Presets in der Presets-Datei</translation>
    </message>
    <message>
        <source>The presets data file %1 holds no presets.  Overwrite file with default settings?</source>
        <translation>Die Presets-Datei %1 enthält keine Presets.  Datei mit den Standardeinstellungen überschreiben?</translation>
    </message>
    <message>
        <source>The file could not be read, or it is not a property list with a dictionary of presets at its top.</source>
        <translation>Die Datei konnte nicht gelesen werden, oder sie ist keine Property-Liste mit einem Verzeichnis von Presets auf oberster Ebene.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The file holds no presets.</source>
        <translation>Die Datei enthält keine Presets.</translation>
    </message>
    <message>
        <source>Preset: %1
Problem: %2</source>
        <translation>Preset: %1
Problem: %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>it could not be read, and no copy of it could be kept as %1 (%2)</source>
        <translation>sie konnte nicht gelesen werden, und es konnte keine Kopie als %1 angelegt werden (%2)</translation>
    </message>
    <message>
        <source>Presets file changed</source>
        <translation>Presets-Datei geändert</translation>
    </message>
    <message>
        <source>The presets file %1 was changed by another program after Varnello read it.  Reload it to use the presets it holds now (your unsaved changes stay in the level table), or keep yours: Varnello then saves your presets and keeps the other file as %2.</source>
        <translation>Die Presets-Datei %1 wurde von einem anderen Programm geändert, nachdem Varnello sie gelesen hatte.  Laden Sie sie neu, um die Presets zu verwenden, die sie jetzt enthält (Ihre ungespeicherten Änderungen bleiben in der Stufentabelle), oder behalten Sie Ihre: Varnello speichert dann Ihre Presets und behält die andere Datei als %2.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>the other program&apos;s version could not be kept as %1 (%2)</source>
        <translation>die Fassung des anderen Programms konnte nicht als %1 behalten werden (%2)</translation>
    </message>
    <message>
        <source>Presets not saved</source>
        <translation>Presets nicht gespeichert</translation>
    </message>
    <message>
        <source>The presets file %1 could not be written: %2.  Your presets are still here and the file keeps its previous contents. Check that you may write to its folder, then save again.</source>
        <translation>Die Presets-Datei %1 konnte nicht geschrieben werden: %2.  Ihre Presets sind noch da, und die Datei behält ihren bisherigen Inhalt. Prüfen Sie, ob Sie in ihren Ordner schreiben dürfen, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Unreadable presets kept</source>
        <translation>Unlesbare Presets aufbewahrt</translation>
    </message>
    <message>
        <source>The presets file %1 could not be read, so Varnello kept it as %2 before replacing it.  To get those presets back, repair that copy (Show Details names the problem) and import it with Import Preset in the Presets menu.</source>
        <translation>Die Presets-Datei %1 konnte nicht gelesen werden, daher hat Varnello sie als %2 aufbewahrt, bevor es sie ersetzte.  Um diese Presets zurückzubekommen, reparieren Sie die Kopie („Details anzeigen“ nennt das Problem) und importieren Sie sie mit „Preset importieren“ im Menü Presets.</translation>
    </message>
    <message>
        <source>Export Levels to File</source>
        <translation>Stufen in Datei exportieren</translation>
    </message>
    <message>
        <source>Export:</source>
        <translation>Exportieren:</translation>
    </message>
    <message>
        <source>Preset not exported</source>
        <translation>Preset nicht exportiert</translation>
    </message>
    <message>
        <source>%1 is the file that holds all your presets.  No file was changed. Export to a file of another name.</source>
        <translation>%1 ist die Datei, die alle Ihre Presets enthält.  Keine Datei wurde geändert. Exportieren Sie in eine Datei mit anderem Namen.</translation>
    </message>
    <message>
        <source>The preset could not be written to %1: %2.  No file was changed. Choose a folder you may write to and export again.</source>
        <translation>Das Preset konnte nicht nach %1 geschrieben werden: %2.  Keine Datei wurde geändert. Wählen Sie einen Ordner, in den Sie schreiben dürfen, und exportieren Sie erneut.</translation>
    </message>
    <message>
        <source>Import Levels from File</source>
        <translation>Stufen aus Datei importieren</translation>
    </message>
    <message>
        <source>It is a property list, but it holds no presets.</source>
        <translation>Sie ist eine Property-Liste, enthält aber keine Presets.</translation>
    </message>
    <message>
        <source>It is a property list, but its entry &quot;%1&quot; is not a blind structure of five arrays of numbers (Show Details says what is wrong with it).</source>
        <translation>Sie ist eine Property-Liste, aber ihr Eintrag „%1“ ist keine Blindstruktur aus fünf Zahlenlisten („Details anzeigen“ sagt, was daran falsch ist).</translation>
    </message>
    <message>
        <source>Presets not imported</source>
        <translation>Presets nicht importiert</translation>
    </message>
    <message>
        <source>%1 is not a presets file that Varnello can import.  %2  Nothing was imported and no file was changed.</source>
        <translation>%1 ist keine Presets-Datei, die Varnello importieren kann.  %2  Nichts wurde importiert und keine Datei geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;</source>
        <translation>„%1“ heißt jetzt „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, level %2, %3: %4 is read as %5</source>
        <translation>„%1“, Stufe %2, %3: %4 wird als %5 gelesen</translation>
    </message>
    <message>
        <source>%1 was read, but not every value in it as it stands.</source>
        <translation>%1 wurde gelesen, aber nicht jeder Wert darin so, wie er dasteht.</translation>
    </message>
    <message>
        <source>
... and %1 more (Show Details lists them all).</source>
        <translation>
… und %1 weitere („Details anzeigen“ listet alle auf).</translation>
    </message>
    <message>
        <source>  A level holds whole numbers of 32 bits, so fractions are cut and numbers beyond that range held at its end:

%1

The level table marks these cells.</source>
        <translation>  Eine Stufe fasst ganze Zahlen mit 32 Bit, daher werden Nachkommastellen abgeschnitten und Zahlen außerhalb dieses Bereichs an seinem Ende gehalten:

%1

Die Stufentabelle markiert diese Zellen.</translation>
    </message>
    <message>
        <source>

The file holds the values as Varnello reads them once presets are next saved; keep a copy of it first if you need the values as they were.</source>
        <translation>

Die Datei enthält die Werte so, wie Varnello sie liest, sobald die Presets das nächste Mal gespeichert werden; bewahren Sie vorher eine Kopie auf, wenn Sie die Werte brauchen, wie sie waren.</translation>
    </message>
    <message>
        <source>

That file is left as it is; your presets file holds these presets as Varnello reads them once presets are next saved.</source>
        <translation>

Diese Datei bleibt, wie sie ist; Ihre Presets-Datei enthält diese Presets so, wie Varnello sie liest, sobald die Presets das nächste Mal gespeichert werden.</translation>
    </message>
    <message>
        <source>Presets read with changes</source>
        <translation>Presets mit Änderungen gelesen</translation>
    </message>
    <message>
        <source>Imported presets renamed</source>
        <translation>Importierte Presets umbenannt</translation>
    </message>
    <message>
        <source>%1 of the imported presets had the name of a preset already in the list, so they were renamed:

%2

The presets you had keep their names and levels.</source>
        <translation>%1 der importierten Presets hatten den Namen eines Presets, das schon in der Liste ist, daher wurden sie umbenannt:

%2

Ihre bisherigen Presets behalten ihre Namen und Stufen.</translation>
    </message>
</context>
<context>
    <name>PresetsFile</name>
    <message>
        <source>Invalid presets file, the object in %1 was not a valid dictionary</source>
        <translation>Ungültige Presets-Datei: Das Objekt in %1 war kein gültiges Verzeichnis</translation>
    </message>
    <message>
        <source>Invalid presets file, insufficient information for %1</source>
        <translation>Ungültige Presets-Datei: zu wenige Angaben für %1</translation>
    </message>
    <message>
        <source>Invalid presets file, the object in %1 was not a valid array</source>
        <translation>Ungültige Presets-Datei: Das Objekt in %1 war keine gültige Liste</translation>
    </message>
    <message>
        <source>Invalid presets file, length of level data in %1 does not match</source>
        <translation>Ungültige Presets-Datei: Die Länge der Stufendaten in %1 passt nicht zusammen</translation>
    </message>
    <message>
        <source>Blind presets &quot;%1&quot; is at least one data array</source>
        <translation>Dem Preset „%1“ fehlt mindestens eine Datenliste</translation>
    </message>
    <message>
        <source>Element %1 in the %2 array &quot;%3&quot; is of type %4 rather than NSNumber</source>
        <translation>Element %1 in der Liste „%3“ von %2 ist vom Typ %4 statt NSNumber</translation>
    </message>
</context>
<context>
    <name>PropertyList</name>
    <message>
        <source>it is cut off</source>
        <translation>sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>an object reaches beyond its part of the file</source>
        <translation>ein Objekt reicht über seinen Teil der Datei hinaus</translation>
    </message>
    <message>
        <source>a reference points to no object</source>
        <translation>ein Verweis zeigt auf kein Objekt</translation>
    </message>
    <message>
        <source>an object&apos;s offset lies outside the file</source>
        <translation>der Versatz eines Objekts liegt außerhalb der Datei</translation>
    </message>
    <message>
        <source>an object has a damaged length</source>
        <translation>ein Objekt hat eine beschädigte Länge</translation>
    </message>
    <message>
        <source>a string is longer than the file</source>
        <translation>eine Zeichenkette ist länger als die Datei</translation>
    </message>
    <message>
        <source>a dictionary key is not a string</source>
        <translation>ein Schlüssel eines Verzeichnisses ist keine Zeichenkette</translation>
    </message>
    <message>
        <source>it holds an object of an unknown kind</source>
        <translation>sie enthält ein Objekt unbekannter Art</translation>
    </message>
    <message>
        <source>its objects refer to each other far more often than a real file does</source>
        <translation>ihre Objekte verweisen weit öfter aufeinander als in einer echten Datei</translation>
    </message>
    <message>
        <source>it is cut off or damaged</source>
        <translation>sie ist abgeschnitten oder beschädigt</translation>
    </message>
    <message>
        <source>a container is longer than the file</source>
        <translation>ein Behälter ist länger als die Datei</translation>
    </message>
    <message>
        <source>The file is a damaged binary property list: %1.</source>
        <translation>Die Datei ist eine beschädigte binäre Property-Liste: %1.</translation>
    </message>
    <message>
        <source>its encoding &quot;%1&quot; is not one this program reads</source>
        <translation>ihre Kodierung „%1“ kann dieses Programm nicht lesen</translation>
    </message>
    <message>
        <source>a tag has no name</source>
        <translation>ein Tag hat keinen Namen</translation>
    </message>
    <message>
        <source>its document type declares entities</source>
        <translation>ihr Dokumenttyp deklariert Entitäten</translation>
    </message>
    <message>
        <source>the file ends inside its document type</source>
        <translation>die Datei endet innerhalb ihres Dokumenttyps</translation>
    </message>
    <message>
        <source>an &amp; does not start an entity</source>
        <translation>ein &amp; leitet keine Entität ein</translation>
    </message>
    <message>
        <source>&amp;%1; is no character</source>
        <translation>&amp;%1; ist kein Zeichen</translation>
    </message>
    <message>
        <source>it refers to an unknown entity &amp;%1;</source>
        <translation>sie verweist auf eine unbekannte Entität &amp;%1;</translation>
    </message>
    <message>
        <source>text stands outside of any value</source>
        <translation>Text steht außerhalb jedes Werts</translation>
    </message>
    <message>
        <source>the file ends inside a tag</source>
        <translation>die Datei endet innerhalb eines Tags</translation>
    </message>
    <message>
        <source>an attribute has no value</source>
        <translation>ein Attribut hat keinen Wert</translation>
    </message>
    <message>
        <source>an attribute value is not quoted</source>
        <translation>ein Attributwert steht nicht in Anführungszeichen</translation>
    </message>
    <message>
        <source>&lt;%1&gt; stands inside &lt;%2&gt;</source>
        <translation>&lt;%1&gt; steht innerhalb von &lt;%2&gt;</translation>
    </message>
    <message>
        <source>a &lt;plist&gt; element stands inside another value</source>
        <translation>ein &lt;plist&gt;-Element steht innerhalb eines anderen Werts</translation>
    </message>
    <message>
        <source>there is more than one value at the top</source>
        <translation>auf oberster Ebene steht mehr als ein Wert</translation>
    </message>
    <message>
        <source>a &lt;key&gt; stands outside a dictionary</source>
        <translation>ein &lt;key&gt; steht außerhalb eines Verzeichnisses</translation>
    </message>
    <message>
        <source>a value in a dictionary has no &lt;key&gt;</source>
        <translation>ein Wert in einem Verzeichnis hat keinen &lt;key&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is no property-list element</source>
        <translation>&lt;%1&gt; ist kein Element einer Property-Liste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>„%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&lt;%1/&gt; holds text</source>
        <translation>&lt;%1/&gt; enthält Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>„%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>a closing tag is not closed</source>
        <translation>ein schließendes Tag ist nicht geschlossen</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes nothing</source>
        <translation>&lt;/%1&gt; schließt nichts</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt;</source>
        <translation>&lt;/%1&gt; schließt &lt;%2&gt;</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; has no value</source>
        <translation>der Schlüssel „%1“ hat keinen Wert</translation>
    </message>
    <message>
        <source>the file ends inside a processing instruction</source>
        <translation>die Datei endet innerhalb einer Verarbeitungsanweisung</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>die Datei endet innerhalb eines Kommentars</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>die Datei endet innerhalb eines CDATA-Abschnitts</translation>
    </message>
    <message>
        <source>the document type stands after the first element</source>
        <translation>der Dokumenttyp steht nach dem ersten Element</translation>
    </message>
    <message>
        <source>the piece does not end between two entries</source>
        <translation>das Stück endet nicht zwischen zwei Einträgen</translation>
    </message>
    <message>
        <source>the file ends inside a value</source>
        <translation>die Datei endet innerhalb eines Werts</translation>
    </message>
    <message>
        <source>it holds no value</source>
        <translation>sie enthält keinen Wert</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>The file is not a valid property list: %1.</source>
        <translation>Die Datei ist keine gültige Property-Liste: %1.</translation>
    </message>
    <message>
        <source>The file is not a valid property list: %1 (%2).</source>
        <translation>Die Datei ist keine gültige Property-Liste: %1 (%2).</translation>
    </message>
    <message>
        <source>One text held control characters or other characters that a property list cannot keep (the first: &quot;%1&quot;); each of them is read as the replacement character �.</source>
        <translation>Ein Text enthielt Steuerzeichen oder andere Zeichen, die eine Property-Liste nicht halten kann (der erste: „%1“); jedes davon wird als Ersatzzeichen � gelesen.</translation>
    </message>
    <message>
        <source>%1 texts held control characters or other characters that a property list cannot keep (the first: &quot;%2&quot;); each of them is read as the replacement character �.</source>
        <translation>%1 Texte enthielten Steuerzeichen oder andere Zeichen, die eine Property-Liste nicht halten kann (der erste: „%2“); jedes davon wird als Ersatzzeichen � gelesen.</translation>
    </message>
    <message>
        <source>One whole number lies beyond the range of 64 bits (the first: %1); each is read as the nearest end of that range, 9223372036854775807 or -9223372036854775808.</source>
        <translation>Eine ganze Zahl liegt außerhalb des Bereichs von 64 Bit (die erste: %1); jede wird als das nächste Ende dieses Bereichs gelesen, 9223372036854775807 oder -9223372036854775808.</translation>
    </message>
    <message>
        <source>%1 whole numbers lie beyond the range of 64 bits (the first: %2); each is read as the nearest end of that range, 9223372036854775807 or -9223372036854775808.</source>
        <translation>%1 ganze Zahlen liegen außerhalb des Bereichs von 64 Bit (die erste: %2); jede wird als das nächste Ende dieses Bereichs gelesen, 9223372036854775807 oder -9223372036854775808.</translation>
    </message>
    <message>
        <source>The file nests its values more than %1 levels deep, far more than any settings or presets file does.</source>
        <translation>Die Datei verschachtelt ihre Werte mehr als %1 Ebenen tief, weit mehr als jede Einstellungs- oder Presets-Datei.</translation>
    </message>
    <message>
        <source>The file is %1 MiB, more than the %2 MiB a settings or presets file may have.</source>
        <translation>Die Datei ist %1 MiB groß, mehr als die %2 MiB, die eine Einstellungs- oder Presets-Datei haben darf.</translation>
    </message>
    <message>
        <source>The file is a folder, a device or a named pipe, not a regular file, so it was not read.</source>
        <translation>Die Datei ist ein Ordner, ein Gerät oder eine benannte Pipe, keine gewöhnliche Datei, und wurde daher nicht gelesen.</translation>
    </message>
    <message>
        <source>There is no file at this path.</source>
        <translation>Unter diesem Pfad gibt es keine Datei.</translation>
    </message>
    <message>
        <source>The file could not be examined: %1.</source>
        <translation>Die Datei konnte nicht untersucht werden: %1.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1.</source>
        <translation>Die Datei konnte nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>Die Datei konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file holds a property list of the type %1 where a dictionary was expected.</source>
        <translation>Die Datei enthält eine Property-Liste vom Typ %1, wo ein Verzeichnis erwartet wurde.</translation>
    </message>
</context>
<context>
    <name>RemoteCommands</name>
    <message>
        <source>No tournament is running. Begin it on the clock&apos;s computer.</source>
        <translation>Kein Turnier läuft. Am Computer der Uhr beginnen.</translation>
    </message>
    <message>
        <source>This is the last level: moving on ends the tournament. End it on the clock&apos;s computer.</source>
        <translation>Dies ist die letzte Stufe: Weitergehen beendet das Turnier. Am Computer der Uhr beenden.</translation>
    </message>
    <message>
        <source>The clock is paused: resume it first.</source>
        <translation>Die Uhr ist angehalten: Zuerst fortsetzen.</translation>
    </message>
    <message>
        <source>Only one player is left.</source>
        <translation>Es ist nur noch ein Spieler übrig.</translation>
    </message>
    <message>
        <source>No player has been knocked out.</source>
        <translation>Noch kein Spieler ist ausgeschieden.</translation>
    </message>
    <message>
        <source>This clock does not know that command.</source>
        <translation>Diese Uhr kennt diesen Befehl nicht.</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Fortgesetzt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Knocked out a player (%1 left)</source>
        <translation>Ein Spieler ausgeschieden (%1 übrig)</translation>
    </message>
    <message>
        <source>Brought back a player (%1 left)</source>
        <translation>Einen Spieler zurückgeholt (%1 übrig)</translation>
    </message>
    <message>
        <source>Added an entry (%1 players)</source>
        <translation>Einen Eintrag hinzugefügt (%1 Spieler)</translation>
    </message>
    <message>
        <source>Added a minute</source>
        <translation>Eine Minute hinzugefügt</translation>
    </message>
    <message>
        <source>Took a minute off</source>
        <translation>Eine Minute abgezogen</translation>
    </message>
    <message>
        <source>Moved on to the next level</source>
        <translation>Zur nächsten Stufe gewechselt</translation>
    </message>
    <message>
        <source>Went back a level</source>
        <translation>Eine Stufe zurückgegangen</translation>
    </message>
    <message>
        <source>Added a rebuy</source>
        <translation>Ein Rebuy hinzugefügt</translation>
    </message>
    <message>
        <source>Added an add-on</source>
        <translation>Ein Add-on hinzugefügt</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Choose the player to knock out.</source>
        <translation>Den Spieler wählen, der ausscheidet.</translation>
    </message>
    <message>
        <source>Knocked out %1</source>
        <translation>%1 ausgeschieden</translation>
    </message>
    <message>
        <source>Brought back %1</source>
        <translation>%1 zurückgeholt</translation>
    </message>
    <message>
        <source>Every open seat is taken. Add a table or open a closed seat on the Players tab of the clock&apos;s computer, then add the entry.</source>
        <translation>Jeder offene Platz ist besetzt. Auf der Seite „Spieler“ am Computer der Uhr einen Tisch hinzufügen oder einen geschlossenen Platz öffnen, dann den Eintrag hinzufügen.</translation>
    </message>
    <message>
        <source>Added entry %1 at table %2, seat %3</source>
        <translation>Eintrag %1 an Tisch %2, Platz %3 hinzugefügt</translation>
    </message>
    <message>
        <source>Added entry %1</source>
        <translation>Eintrag %1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 is not possible now.</source>
        <translation>„%1“ ist jetzt nicht möglich.</translation>
    </message>
    <message>
        <source>%1 is not in the tournament any more, or is the last player left.</source>
        <translation>%1 ist nicht mehr im Turnier oder ist der letzte verbliebene Spieler.</translation>
    </message>
</context>
<context>
    <name>RemoteController</name>
    <message>
        <source>Phone %1</source>
        <translation>Telefon %1</translation>
    </message>
    <message>
        <source>The remote is off. Turn it on below to run this clock from a phone: pause, knock out, add time or move between levels while you walk the room.</source>
        <translation>Die Fernbedienung ist aus. Unten einschalten, um diese Uhr vom Telefon aus zu bedienen: anhalten, Spieler ausscheiden lassen, Zeit hinzufügen oder die Stufe wechseln, während Sie durch den Saal gehen.</translation>
    </message>
    <message>
        <source>The room view is not running, so no phone can reach the clock. Turn the room view on (Tournament &gt; Room View…).</source>
        <translation>Die Raumansicht läuft nicht, daher kann kein Telefon die Uhr erreichen. Die Raumansicht einschalten (Turnier &gt; Raumansicht…).</translation>
    </message>
    <message>
        <source>This computer has no network address a phone can reach. Connect it to the room&apos;s network, then press New Code.</source>
        <translation>Dieser Computer hat keine Netzwerkadresse, die ein Telefon erreichen kann. Ihn mit dem Netzwerk des Saals verbinden, dann „Neuer Code“ drücken.</translation>
    </message>
    <message>
        <source>Scan the code with the phone&apos;s camera, on the same network as this computer. The phone stays paired until you unpair it; its commands show on the clock page. The network is plain HTTP: use a private network and unpair the phones after the event.</source>
        <translation>Den Code mit der Kamera des Telefons scannen, im selben Netzwerk wie dieser Computer. Das Telefon bleibt gekoppelt, bis Sie es entkoppeln; seine Befehle erscheinen auf der Uhrseite. Das Netzwerk ist einfaches HTTP: Ein privates Netzwerk verwenden und die Telefone nach der Veranstaltung entkoppeln.</translation>
    </message>
    <message>
        <source>The code pairs one phone, within %1:%2.</source>
        <translation>Der Code koppelt ein Telefon, innerhalb von %1:%2.</translation>
    </message>
    <message>
        <source>The code has expired. Press New Code for another.</source>
        <translation>Der Code ist abgelaufen. Für einen neuen „Neuer Code“ drücken.</translation>
    </message>
    <message>
        <source>%1 is paired. Press New Code to pair another phone.</source>
        <translation>%1 ist gekoppelt. Drücken Sie „Neuer Code“, um ein weiteres Telefon zu koppeln.</translation>
    </message>
</context>
<context>
    <name>RemoteDevices</name>
    <message>
        <source>Too many pairing attempts: wait a minute, then scan a new code.</source>
        <translation>Zu viele Kopplungsversuche: Eine Minute warten, dann einen neuen Code scannen.</translation>
    </message>
    <message>
        <source>This pairing code is not valid: it was used already, it is older than two minutes, or it was mistyped. Show a new code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation>Dieser Kopplungscode ist nicht gültig: Er wurde schon verwendet, ist älter als zwei Minuten oder wurde falsch eingegeben. Am Computer der Uhr mit Turnier &gt; Fernbedienung koppeln… einen neuen Code zeigen und ihn scannen.</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Telefon %1</translation>
    </message>
</context>
<context>
    <name>RemoteHub</name>
    <message>
        <source>The clock was closed.</source>
        <translation>Die Uhr wurde geschlossen.</translation>
    </message>
    <message>
        <source>The remote was turned off on the clock&apos;s computer. This phone can still watch the clock.</source>
        <translation>Die Fernbedienung wurde am Computer der Uhr ausgeschaltet. Dieses Telefon kann die Uhr weiter ansehen.</translation>
    </message>
    <message>
        <source>A command is at most %1 bytes: this one was refused.</source>
        <translation>Ein Befehl hat höchstens %1 Bytes: Dieser wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Only the remote&apos;s own page may send commands.</source>
        <translation>Nur die eigene Seite der Fernbedienung darf Befehle senden.</translation>
    </message>
    <message>
        <source>The remote is turned off. Turn it on in the preferences of the clock&apos;s computer. This phone can still watch the clock.</source>
        <translation>Die Fernbedienung ist ausgeschaltet. In den Einstellungen am Computer der Uhr einschalten. Dieses Telefon kann die Uhr weiter ansehen.</translation>
    </message>
    <message>
        <source>Too many remotes are connected. Try again later.</source>
        <translation>Zu viele Fernbedienungen sind verbunden. Später noch einmal versuchen.</translation>
    </message>
    <message>
        <source>A command must be a JSON object.</source>
        <translation>Ein Befehl muss ein JSON-Objekt sein.</translation>
    </message>
    <message>
        <source>This phone is not paired with the clock, or it was unpaired. It can still watch the clock. To control it, show a pairing code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation>Dieses Telefon ist nicht mit der Uhr gekoppelt oder wurde entkoppelt. Es kann die Uhr weiter ansehen. Um sie zu bedienen, am Computer der Uhr mit Turnier &gt; Fernbedienung koppeln… einen Kopplungscode zeigen und ihn scannen.</translation>
    </message>
    <message>
        <source>Too many commands at once (at most %1 a second): this one was not applied.</source>
        <translation>Zu viele Befehle auf einmal (höchstens %1 pro Sekunde): Dieser wurde nicht ausgeführt.</translation>
    </message>
    <message>
        <source>The message names no command.</source>
        <translation>Die Nachricht nennt keinen Befehl.</translation>
    </message>
    <message>
        <source>The clock takes no commands.</source>
        <translation>Die Uhr nimmt keine Befehle an.</translation>
    </message>
    <message>
        <source>This phone was unpaired on the clock&apos;s computer. It can still watch the clock.</source>
        <translation>Dieses Telefon wurde am Computer der Uhr entkoppelt. Es kann die Uhr weiter ansehen.</translation>
    </message>
</context>
<context>
    <name>RemotePairingWindow</name>
    <message>
        <source>Pair a Remote</source>
        <translation>Fernbedienung koppeln</translation>
    </message>
    <message>
        <source>The remote is off.</source>
        <translation>Die Fernbedienung ist aus.</translation>
    </message>
    <message>
        <source>&amp;Let paired phones control this clock</source>
        <translation>Gekoppelte Handys diese Uhr &amp;steuern lassen</translation>
    </message>
    <message>
        <source>The same switch as in File &gt; Preferences: kept for the next start. Turning it on also turns on the room view.</source>
        <translation>Derselbe Schalter wie unter Datei &gt; Einstellungen: gilt auch beim nächsten Start. Einschalten schaltet auch die Raumansicht ein.</translation>
    </message>
    <message>
        <source>QR code that pairs a phone</source>
        <translation>QR-Code, der ein Handy koppelt</translation>
    </message>
    <message>
        <source>Address the phone opens</source>
        <translation>Adresse, die das Handy öffnet</translation>
    </message>
    <message>
        <source>The address of this computer on the network the phone is on</source>
        <translation>Die Adresse dieses Computers in dem Netzwerk, in dem das Handy ist</translation>
    </message>
    <message>
        <source>&amp;New Code</source>
        <translation>&amp;Neuer Code</translation>
    </message>
    <message>
        <source>Show a new pairing code, good once for two minutes</source>
        <translation>Einen neuen Kopplungscode zeigen, einmal gültig für zwei Minuten</translation>
    </message>
    <message>
        <source>Paired phones (double-click a name to rename it):</source>
        <translation>Gekoppelte Handys (Doppelklick auf einen Namen benennt ihn um):</translation>
    </message>
    <message>
        <source>Paired phones</source>
        <translation>Gekoppelte Handys</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Zuletzt benutzt</translation>
    </message>
    <message>
        <source>&amp;Unpair</source>
        <translation>&amp;Entkoppeln</translation>
    </message>
    <message>
        <source>The chosen phone can no longer give commands, from now on</source>
        <translation>Das gewählte Handy kann ab sofort keine Befehle mehr geben</translation>
    </message>
    <message>
        <source>Unpair &amp;All</source>
        <translation>&amp;Alle entkoppeln</translation>
    </message>
    <message>
        <source>No phone can give commands any more, from now on: do this after the event</source>
        <translation>Ab sofort kann kein Handy mehr Befehle geben: Tun Sie das nach der Veranstaltung</translation>
    </message>
    <message>
        <source>No phone is paired.</source>
        <translation>Kein Telefon ist gekoppelt.</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>noch nicht</translation>
    </message>
</context>
<context>
    <name>ResumeOffer</name>
    <message>
        <source>Saved Tournament Unreadable</source>
        <translation>Gespeichertes Turnier unlesbar</translation>
    </message>
    <message>
        <source>The tournament saved in “%1” cannot be resumed: %2. The file could not be moved aside and stays as it is; Varnello starts without it.</source>
        <translation>Das in „%1“ gespeicherte Turnier kann nicht fortgesetzt werden: %2. Die Datei konnte nicht beiseitegelegt werden und bleibt, wie sie ist; Varnello startet ohne sie.</translation>
    </message>
    <message>
        <source>The tournament saved in “%1” cannot be resumed: %2. The file was kept as “%3”; Varnello starts without it.</source>
        <translation>Das in „%1“ gespeicherte Turnier kann nicht fortgesetzt werden: %2. Die Datei wurde als „%3“ aufbewahrt; Varnello startet ohne sie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>the break after round %1</source>
        <translation>die Pause nach Runde %1</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>%1 with %2 left, %3 of %4 players</source>
        <translation>%1 mit %2 Restzeit, %3 von %4 Spielern</translation>
    </message>
    <message>
        <source>Resume Tournament</source>
        <translation>Turnier fortsetzen</translation>
    </message>
    <message>
        <source>A tournament was running when Varnello stopped. It was last saved at %1, %2 ago: %3. Resume it where it is now (the clock ran on meanwhile), resume it paused where it stood when saved, or discard it?</source>
        <translation>Ein Turnier lief, als Varnello beendet wurde. Es wurde zuletzt um %1 gespeichert, vor %2: %3. Es dort fortsetzen, wo es jetzt steht (die Uhr lief inzwischen weiter), angehalten dort fortsetzen, wo es beim Speichern stand, oder verwerfen?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Resume Paused</source>
        <translation>Angehalten fortsetzen</translation>
    </message>
    <message>
        <source>A paused tournament was open when Varnello stopped: %1. Resume it, paused as it was, or discard it?</source>
        <translation>Ein angehaltenes Turnier war offen, als Varnello beendet wurde: %1. Es angehalten fortsetzen, wie es war, oder verwerfen?</translation>
    </message>
    <message>
        <source>Tournament Over</source>
        <translation>Turnier beendet</translation>
    </message>
    <message>
        <source>While Varnello was stopped, the clock of the saved tournament ran past its last level, so the tournament is over. Its last figures stay on the clock page.</source>
        <translation>Während Varnello beendet war, lief die Uhr des gespeicherten Turniers über seine letzte Stufe hinaus, daher ist das Turnier vorbei. Seine letzten Werte bleiben auf der Uhrseite.</translation>
    </message>
</context>
<context>
    <name>RoomNotice</name>
    <message>
        <source>Colour-up</source>
        <translation>Color-up</translation>
    </message>
    <message>
        <source>Chip race</source>
        <translation>Chip-Race</translation>
    </message>
    <message>
        <source>Expected end</source>
        <translation>Erwartetes Ende</translation>
    </message>
</context>
<context>
    <name>RoomPage</name>
    <message>
        <source>Varnello Clock</source>
        <translation>Varnello-Uhr</translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation>Kein Turnier läuft</translation>
    </message>
    <message>
        <source>Tournament Over</source>
        <translation>Turnier beendet</translation>
    </message>
    <message>
        <source>Break Time Remaining</source>
        <translation>Restzeit der Pause</translation>
    </message>
    <message>
        <source>Round %1 Time Remaining</source>
        <translation>Restzeit Runde %1</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Blinds and ante</source>
        <translation>Blinds und Ante</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Prize pool and payouts</source>
        <translation>Preispool und Auszahlungen</translation>
    </message>
    <message>
        <source>Table moves</source>
        <translation>Tischwechsel</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation>BLINDS</translation>
    </message>
    <message>
        <source>ANTE</source>
        <translation>ANTE</translation>
    </message>
    <message>
        <source>NEXT BLINDS</source>
        <translation>NÄCHSTE BLINDS</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation>DURCHSCHNITTSSTACK</translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation>NÄCHSTE PAUSE</translation>
    </message>
    <message>
        <source>PRIZE POOL</source>
        <translation>PREISPOOL</translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation>CHIPS IM SPIEL</translation>
    </message>
    <message>
        <source>REBUYS</source>
        <translation>REBUYS</translation>
    </message>
    <message>
        <source>ADD-ONS</source>
        <translation>ADD-ONS</translation>
    </message>
    <message>
        <source>PAYOUTS</source>
        <translation>AUSZAHLUNGEN</translation>
    </message>
    <message>
        <source>BREAK</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>ANGEHALTEN</translation>
    </message>
    <message>
        <source>Find my seat</source>
        <translation>Meinen Platz finden</translation>
    </message>
    <message>
        <source>Connecting to the clock…</source>
        <translation>Verbindung zur Uhr wird hergestellt…</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>The clock refused the connection.</source>
        <translation>Die Uhr hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>Trying again in 30 seconds.</source>
        <translation>Neuer Versuch in 30 Sekunden.</translation>
    </message>
    <message>
        <source>Connection to the clock lost. Reconnecting…</source>
        <translation>Verbindung zur Uhr verloren. Neue Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>No word from the clock: connection lost. Reconnecting…</source>
        <translation>Keine Nachricht von der Uhr: Verbindung verloren. Neue Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Varnello Remote</source>
        <translation>Varnello-Fernbedienung</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Fernbedienung</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Knock Out</source>
        <translation>Ausscheiden</translation>
    </message>
    <message>
        <source>Undo Knock Out</source>
        <translation>Ausscheiden zurücknehmen</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation>Rebuy hinzufügen</translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation>Add-on hinzufügen</translation>
    </message>
    <message>
        <source>−1 Min</source>
        <translation>−1 Min</translation>
    </message>
    <message>
        <source>+1 Min</source>
        <translation>+1 Min</translation>
    </message>
    <message>
        <source>Previous Level</source>
        <translation>Vorherige Stufe</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Nächste Stufe</translation>
    </message>
    <message>
        <source>Tap again: %1</source>
        <translation>Noch einmal tippen: %1</translation>
    </message>
    <message>
        <source>Knock out: seat (table-seat), entry number or name</source>
        <translation>Ausscheiden: Platz (Tisch-Platz), Eintragsnummer oder Name</translation>
    </message>
    <message>
        <source>3-5, #12 or a name</source>
        <translation>3-5, #12 oder ein Name</translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation>Tisch %1, Platz %2</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>ohne Platz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Room view</source>
        <translation>Raumansicht</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>Paired as %1. Every command here is shown on the clock&apos;s computer.</source>
        <translation>Gekoppelt als %1. Jeder Befehl von hier wird am Computer der Uhr angezeigt.</translation>
    </message>
    <message>
        <source>Connected as %1.</source>
        <translation>Verbunden als %1.</translation>
    </message>
    <message>
        <source>This phone is not paired: it can only watch the clock. To control it, show a pairing code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation>Dieses Telefon ist nicht gekoppelt: Es kann die Uhr nur ansehen. Um sie zu bedienen, am Computer der Uhr mit Turnier &gt; Fernbedienung koppeln… einen Kopplungscode zeigen und ihn scannen.</translation>
    </message>
    <message>
        <source>Find My Seat</source>
        <translation>Meinen Platz finden</translation>
    </message>
    <message>
        <source>Your entry number</source>
        <translation>Ihre Eintragsnummer</translation>
    </message>
    <message>
        <source>Your name or entry number</source>
        <translation>Ihr Name oder Ihre Eintragsnummer</translation>
    </message>
    <message>
        <source>Back to the clock</source>
        <translation>Zurück zur Uhr</translation>
    </message>
    <message>
        <source>The seats are not drawn yet.</source>
        <translation>Die Plätze sind noch nicht ausgelost.</translation>
    </message>
    <message>
        <source>No seat found.</source>
        <translation>Kein Platz gefunden.</translation>
    </message>
    <message>
        <source>Check how your name is spelt or the number on your entry card, or ask the director.</source>
        <translation>Prüfen Sie, wie Ihr Name geschrieben ist oder welche Nummer auf Ihrer Eintragskarte steht, oder fragen Sie die Turnierleitung.</translation>
    </message>
    <message>
        <source>Type the number on your entry card, or ask the director.</source>
        <translation>Geben Sie die Nummer auf Ihrer Eintragskarte ein oder fragen Sie die Turnierleitung.</translation>
    </message>
    <message>
        <source>Table %1, seat %2</source>
        <translation>Tisch %1, Platz %2</translation>
    </message>
    <message>
        <source>%1 (entry %2): table %3, seat %4</source>
        <translation>%1 (Eintrag %2): Tisch %3, Platz %4</translation>
    </message>
    <message>
        <source>Entry %1: table %2, seat %3</source>
        <translation>Eintrag %1: Tisch %2, Platz %3</translation>
    </message>
    <message>
        <source>Your table is breaking: the director will give you a new seat.</source>
        <translation>Ihr Tisch wird aufgelöst: Die Turnierleitung gibt Ihnen einen neuen Platz.</translation>
    </message>
    <message>
        <source>A player of your table moves: %1.</source>
        <translation>Ein Spieler Ihres Tisches wechselt: %1.</translation>
    </message>
    <message>
        <source>Your table is breaking: your new seat is table %1, seat %2.</source>
        <translation>Ihr Tisch wird aufgelöst: Ihr neuer Platz ist Tisch %1, Platz %2.</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <source>Tournament Over</source>
        <translation>Turnier beendet</translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation>Kein Turnier läuft</translation>
    </message>
    <message>
        <source>Break Time Remaining</source>
        <translation>Restzeit der Pause</translation>
    </message>
    <message>
        <source>Round %1 Time Remaining</source>
        <translation>Restzeit Runde %1</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation>NÄCHSTE PAUSE</translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation>DURCHSCHNITTSSTACK</translation>
    </message>
    <message>
        <source>ANTE</source>
        <translation>ANTE</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation>BLINDS</translation>
    </message>
    <message>
        <source>NEXT BLINDS</source>
        <translation>NÄCHSTE BLINDS</translation>
    </message>
    <message>
        <source>PRIZE POOL</source>
        <translation>PREISPOOL</translation>
    </message>
    <message>
        <source>PLACES PAID</source>
        <translation>BEZAHLTE PLÄTZE</translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation>CHIPS IM SPIEL</translation>
    </message>
    <message>
        <source>REBUYS</source>
        <translation>REBUYS</translation>
    </message>
    <message>
        <source>ADD-ONS</source>
        <translation>ADD-ONS</translation>
    </message>
    <message>
        <source>%1 paid</source>
        <extracomment>After the first places of the payouts: how many places are paid in all.</extracomment>
        <translation>%1 bezahlt</translation>
    </message>
    <message>
        <source>Last level</source>
        <translation>Letzte Stufe</translation>
    </message>
    <message>
        <source>COLOUR UP</source>
        <translation>COLOR-UP</translation>
    </message>
    <message>
        <source>CHIP RACE</source>
        <translation>CHIP-RACE</translation>
    </message>
    <message>
        <source>the %1</source>
        <extracomment>One chip of a colour-up: its value and, in brackets, its colour&apos;s name.</extracomment>
        <translation>die %1</translation>
    </message>
    <message>
        <source>the %1 (%2)</source>
        <translation>die %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Colour up %1</source>
        <translation>Color-up: %1</translation>
    </message>
    <message>
        <source>%1 × %2 make a %3</source>
        <translation>%1 × %2 ergeben einen %3</translation>
    </message>
    <message>
        <source>a table&apos;s leftovers worth %1 or more make one more %2, no player gets two, nobody is raced out</source>
        <translation>Reste eines Tisches im Wert von %1 oder mehr ergeben einen weiteren %2, kein Spieler bekommt zwei, niemand scheidet durch das Race aus</translation>
    </message>
    <message>
        <source>Expected end about %1, after the last level</source>
        <translation>Erwartetes Ende etwa %1, nach der letzten Stufe</translation>
    </message>
    <message>
        <source>Expected end about %1</source>
        <translation>Erwartetes Ende etwa %1</translation>
    </message>
    <message>
        <source>Ended %1</source>
        <extracomment>In place of the time left once the tournament is over: the time of day it ended.</extracomment>
        <translation>Beendet %1</translation>
    </message>
    <message>
        <source>Seat %1 → Table %2, seat %3</source>
        <extracomment>A player of the table that breaks: his seat there, and the table and seat he goes to.</extracomment>
        <translation>Platz %1 → Tisch %2, Platz %3</translation>
    </message>
</context>
<context>
    <name>RoomViewWindow</name>
    <message>
        <source>Room View</source>
        <translation>Raumansicht</translation>
    </message>
    <message>
        <source>Open this address in a browser on any phone, tablet or TV on the same network, or scan the code with a phone&apos;s camera. The page only shows the clock; nobody can change anything from it.</source>
        <translation>Öffnen Sie diese Adresse in einem Browser auf einem Handy, Tablet oder Fernseher im selben Netzwerk, oder scannen Sie den Code mit der Kamera eines Handys. Die Seite zeigt nur die Uhr; niemand kann darüber etwas ändern.</translation>
    </message>
    <message>
        <source>QR code of the room view&apos;s address</source>
        <translation>QR-Code der Adresse der Raumansicht</translation>
    </message>
    <message>
        <source>Addresses of the room view</source>
        <translation>Adressen der Raumansicht</translation>
    </message>
    <message>
        <source>Choose an address to show its QR code</source>
        <translation>Wählen Sie eine Adresse, um ihren QR-Code zu zeigen</translation>
    </message>
    <message>
        <source>The room view is off.</source>
        <translation>Die Raumansicht ist aus.</translation>
    </message>
    <message>
        <source>&amp;Show the clock on other devices</source>
        <translation>Die Uhr auf anderen Geräten &amp;zeigen</translation>
    </message>
    <message>
        <source>The same switch as in File &gt; Preferences: kept for the next start</source>
        <translation>Derselbe Schalter wie unter Datei &gt; Einstellungen: gilt auch beim nächsten Start</translation>
    </message>
    <message>
        <source>The room view could not start: %1. Choose another port in the preferences (File &gt; Preferences…) and close them to try again.</source>
        <translation>Die Raumansicht konnte nicht starten: %1. Wählen Sie in den Einstellungen (Datei &gt; Einstellungen…) einen anderen Port und schließen Sie sie, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>The room view is off. Turn it on below to show the clock in a browser on any phone, tablet or TV on this network.</source>
        <translation>Die Raumansicht ist aus. Schalten Sie sie unten ein, um die Uhr im Browser auf jedem Handy, Tablet oder Fernseher in diesem Netzwerk zu zeigen.</translation>
    </message>
    <message>
        <source>This computer has no network address that other devices can reach. Connect it to the room&apos;s network; the addresses appear here when this window is opened again.</source>
        <translation>Dieser Computer hat keine Netzwerkadresse, die andere Geräte erreichen können. Verbinden Sie ihn mit dem Netzwerk des Raums; die Adressen erscheinen hier, wenn dieses Fenster erneut geöffnet wird.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) watching now.</source>
        <translation>
            <numerusform>%n Gerät sieht gerade zu.</numerusform>
            <numerusform>%n Geräte sehen gerade zu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScreenSaverGuard</name>
    <message>
        <source>A tournament clock is running</source>
        <translation>Eine Turnieruhr läuft</translation>
    </message>
</context>
<context>
    <name>SeatMovesPanel</name>
    <message>
        <source>Table Moves</source>
        <translation>Tischwechsel</translation>
    </message>
    <message>
        <source>The tables are even.</source>
        <translation>Die Tische sind ausgeglichen.</translation>
    </message>
    <message>
        <source>Player moving</source>
        <translation>Wechselnder Spieler</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>Wechsel &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Confirm</source>
        <translation>&amp;Bestätigen</translation>
    </message>
    <message>
        <source>: the final table forms.</source>
        <translation>: Der Finaltisch bildet sich.</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>&amp;Confirm Break</source>
        <translation>Auflösung &amp;bestätigen</translation>
    </message>
    <message>
        <source>&amp;Confirm Move</source>
        <translation>Wechsel &amp;bestätigen</translation>
    </message>
    <message>
        <source>The final table plays.</source>
        <translation>Der Finaltisch spielt.</translation>
    </message>
    <message>
        <source> (then %1 more)</source>
        <translation> (danach %1 weitere)</translation>
    </message>
    <message>
        <source>Seat %1 · %2</source>
        <translation>Platz %1 · %2</translation>
    </message>
    <message>
        <source>Move Not Made</source>
        <translation>Wechsel nicht ausgeführt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Move Not Undone</source>
        <translation>Wechsel nicht zurückgenommen</translation>
    </message>
    <message>
        <source>font-size: 12pt; font-weight: bold;</source>
        <translation>font-size: 12pt; font-weight: bold;</translation>
    </message>
    <message>
        <source>Player moving (due in the big blind next):</source>
        <translation>Spieler wechselt (als Nächstes im Big Blind):</translation>
    </message>
    <message>
        <source>font-size: 13pt;</source>
        <translation>font-size: 13pt;</translation>
    </message>
    <message>
        <source>Seat %1 · %2 → Table %3, seat %4</source>
        <translation>Platz %1 · %2 → Tisch %3, Platz %4</translation>
    </message>
</context>
<context>
    <name>Seating</name>
    <message>
        <source>Entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>Table number %1 is not a number from 1 to %2.</source>
        <translation>Tischnummer %1 ist keine Zahl von 1 bis %2.</translation>
    </message>
    <message>
        <source>Table %1 has %2 seats; a table has from 1 to %3 seats.</source>
        <translation>Tisch %1 hat %2 Plätze; ein Tisch hat 1 bis %3 Plätze.</translation>
    </message>
    <message>
        <source>Table %1 is listed twice: give each table a number of its own.</source>
        <translation>Tisch %1 steht zweimal in der Liste: Geben Sie jedem Tisch eine eigene Nummer.</translation>
    </message>
    <message>
        <source>There must be at least one table.</source>
        <translation>Es muss mindestens einen Tisch geben.</translation>
    </message>
    <message>
        <source>There can be at most %1 tables.</source>
        <translation>Es kann höchstens %1 Tische geben.</translation>
    </message>
    <message>
        <source>There is no table %1.</source>
        <translation>Es gibt keinen Tisch %1.</translation>
    </message>
    <message>
        <source>Table %1 has players or has broken: only a table nobody sits at can change while the seats are drawn. Add a table instead.</source>
        <translation>Tisch %1 hat Spieler oder ist aufgelöst: Nur ein Tisch, an dem niemand sitzt, kann sich ändern, solange die Plätze ausgelost sind. Fügen Sie stattdessen einen Tisch hinzu.</translation>
    </message>
    <message>
        <source>Table %1 has players or has broken: only a table nobody sits at can go while the seats are drawn.</source>
        <translation>Tisch %1 hat Spieler oder ist aufgelöst: Nur ein Tisch, an dem niemand sitzt, kann entfernt werden, solange die Plätze ausgelost sind.</translation>
    </message>
    <message>
        <source>There is no table to seat the players at: set up the tables first.</source>
        <translation>Es gibt keinen Tisch, an den die Spieler gesetzt werden können: Richten Sie zuerst die Tische ein.</translation>
    </message>
    <message>
        <source>There is nobody to seat: add the entries first.</source>
        <translation>Es gibt niemanden zu setzen: Fügen Sie zuerst die Einträge hinzu.</translation>
    </message>
    <message>
        <source>%1 entries but only %2 open seats: %3 more seats are needed. Nobody was seated; add a table or open seats, then draw again.</source>
        <translation>%1 Einträge, aber nur %2 freie Plätze: Es werden %3 Plätze mehr gebraucht. Niemand wurde gesetzt; fügen Sie einen Tisch hinzu oder geben Sie Plätze frei und losen Sie dann erneut aus.</translation>
    </message>
    <message>
        <source>%1 entries seated at %2 tables.</source>
        <translation>%1 Einträge an %2 Tische gesetzt.</translation>
    </message>
    <message>
        <source>Nobody has been knocked out.</source>
        <translation>Niemand ist ausgeschieden.</translation>
    </message>
    <message>
        <source>%1 has re-entered as entry %2: remove that entry first.</source>
        <translation>%1 ist als Eintrag %2 wieder eingestiegen: Entfernen Sie zuerst diesen Eintrag.</translation>
    </message>
    <message>
        <source>Entry %1 is no longer in the list.</source>
        <translation>Eintrag %1 ist nicht mehr in der Liste.</translation>
    </message>
    <message>
        <source>There is no free seat for %1: undo the last table move or open a seat first.</source>
        <translation>Es gibt keinen freien Platz für %1: Nehmen Sie den letzten Tischwechsel zurück oder geben Sie zuerst einen Platz frei.</translation>
    </message>
    <message>
        <source>That move is no longer needed.</source>
        <translation>Dieser Wechsel wird nicht mehr gebraucht.</translation>
    </message>
    <message>
        <source>%1 does not sit at table %2: choose a player of that table.</source>
        <translation>%1 sitzt nicht an Tisch %2: Wählen Sie einen Spieler dieses Tisches.</translation>
    </message>
    <message>
        <source>No table is breaking.</source>
        <translation>Kein Tisch wird aufgelöst.</translation>
    </message>
    <message>
        <source>No move has been made.</source>
        <translation>Es wurde kein Wechsel ausgeführt.</translation>
    </message>
    <message>
        <source>%1 is no longer where the move put him, or his old seat is taken: move the players by hand.</source>
        <translation>%1 ist nicht mehr dort, wohin der Wechsel ihn gesetzt hat, oder sein alter Platz ist besetzt: Setzen Sie die Spieler von Hand um.</translation>
    </message>
    <message>
        <source>Table %1 → Table %2, seat %3</source>
        <translation>Tisch %1 → Tisch %2, Platz %3</translation>
    </message>
    <message>
        <source>Table %1 is breaking</source>
        <translation>Tisch %1 wird aufgelöst</translation>
    </message>
    <message>
        <source>its entries or tables are missing</source>
        <translation>seine Einträge oder Tische fehlen</translation>
    </message>
    <message>
        <source>it has more entries or tables than a tournament can have</source>
        <translation>es hat mehr Einträge oder Tische, als ein Turnier haben kann</translation>
    </message>
    <message>
        <source>an entry is damaged</source>
        <translation>ein Eintrag ist beschädigt</translation>
    </message>
    <message>
        <source>its entry numbers are not in order</source>
        <translation>seine Eintragsnummern sind nicht in Reihenfolge</translation>
    </message>
    <message>
        <source>a table is damaged</source>
        <translation>ein Tisch ist beschädigt</translation>
    </message>
    <message>
        <source>table %1 seats an entry that cannot sit there</source>
        <translation>Tisch %1 setzt einen Eintrag, der dort nicht sitzen kann</translation>
    </message>
    <message>
        <source>a knock-out names an entry that is not out</source>
        <translation>ein Ausscheiden nennt einen Eintrag, der nicht ausgeschieden ist</translation>
    </message>
</context>
<context>
    <name>SeatingCommands</name>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Draw Seats</source>
        <translation>Plätze auslosen</translation>
    </message>
    <message>
        <source>Confirm Table Move</source>
        <translation>Tischwechsel bestätigen</translation>
    </message>
    <message>
        <source>Undo Table Move</source>
        <translation>Tischwechsel zurücknehmen</translation>
    </message>
    <message>
        <source>Finishing List…</source>
        <translation>Platzierungsliste…</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Spieler</translation>
    </message>
    <message>
        <source>Not Knocked Out</source>
        <translation>Nicht ausgeschieden</translation>
    </message>
    <message>
        <source>%1 is not in the tournament any more, or is the last player left.</source>
        <translation>%1 ist nicht mehr im Turnier oder ist der letzte verbliebene Spieler.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Knock-Out Not Undone</source>
        <translation>Ausscheiden nicht zurückgenommen</translation>
    </message>
    <message>
        <source>No Free Seat</source>
        <translation>Kein freier Platz</translation>
    </message>
    <message>
        <source>Entry %1 Seated</source>
        <translation>Eintrag %1 gesetzt</translation>
    </message>
    <message>
        <source>Every open seat is taken or held for a table move. Add a table or open a closed seat on the Players tab, then add the entry again.</source>
        <translation>Jeder freie Platz ist besetzt oder für einen Tischwechsel reserviert. Fügen Sie auf dem Reiter Spieler einen Tisch hinzu oder geben Sie einen gesperrten Platz frei und fügen Sie den Eintrag dann erneut hinzu.</translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation>Tisch %1, Platz %2</translation>
    </message>
    <message>
        <source>%1 re-enters as entry %2 and sits at %3.</source>
        <translation>%1 steigt als Eintrag %2 wieder ein und sitzt an %3.</translation>
    </message>
    <message>
        <source>Entry %1 sits at %2. Type a name for it on the Players tab if you have one.</source>
        <translation>Eintrag %1 sitzt an %2. Geben Sie auf dem Reiter Spieler einen Namen dafür ein, wenn Sie einen haben.</translation>
    </message>
    <message>
        <source>%1 (entry %2) sits at %3.</source>
        <translation>%1 (Eintrag %2) sitzt an %3.</translation>
    </message>
</context>
<context>
    <name>SeatingDocuments</name>
    <message>
        <source>Save As:</source>
        <translation>Speichern unter:</translation>
    </message>
    <message>
        <source>%1 Not Saved</source>
        <translation>%1 nicht gespeichert</translation>
    </message>
    <message>
        <source>The %1 could not be saved to “%2”: %3. Choose another place.</source>
        <translation>%1 konnte nicht unter „%2“ gespeichert werden: %3. Wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Tisch %1</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>(closed)</source>
        <translation>(gesperrt)</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>CSV File</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>%1 players at %2 tables · draw %3</source>
        <translation>%1 Spieler an %2 Tischen · Auslosung %3</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>is neither 1 (on) nor 0 (off)</source>
        <translation>ist weder 1 (an) noch 0 (aus)</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>ist kein Text</translation>
    </message>
    <message>
        <source>is not the path of a sound file</source>
        <translation>ist nicht der Pfad einer Klangdatei</translation>
    </message>
    <message>
        <source>is a file that does not exist</source>
        <translation>ist eine Datei, die nicht existiert</translation>
    </message>
    <message>
        <source>is not a whole number of minutes, 1 or more</source>
        <translation>ist keine ganze Zahl von Minuten ab 1</translation>
    </message>
    <message>
        <source>is not a volume from 0 to 100</source>
        <translation>ist keine Lautstärke von 0 bis 100</translation>
    </message>
    <message>
        <source>is not a port from 1 to 65535</source>
        <translation>ist kein Port von 1 bis 65535</translation>
    </message>
    <message>
        <source>is not a speaking rate from -10 to 10</source>
        <translation>ist keine Sprechgeschwindigkeit von -10 bis 10</translation>
    </message>
    <message>
        <source>is not one of 0 (off), 1, 2 or 5 minutes</source>
        <translation>ist keiner der Werte 0 (aus), 1, 2 oder 5 Minuten</translation>
    </message>
    <message>
        <source>is not a whole unit from 1 to 1000000</source>
        <translation>ist keine ganze Einheit von 1 bis 1000000</translation>
    </message>
    <message>
        <source>is not a dictionary of money settings</source>
        <translation>ist kein Verzeichnis von Geldeinstellungen</translation>
    </message>
    <message>
        <source>is not a language Varnello is translated into</source>
        <translation>ist keine Sprache, in die Varnello übersetzt ist</translation>
    </message>
    <message>
        <source>is not a list of paired phones</source>
        <translation>ist keine Liste gekoppelter Handys</translation>
    </message>
    <message>
        <source>holds phones that cannot be used (they are left out and must be paired again)</source>
        <translation>enthält Handys, die nicht verwendet werden können (sie werden ausgelassen und müssen neu gekoppelt werden)</translation>
    </message>
    <message>
        <source>break length</source>
        <translation>Pausenlänge</translation>
    </message>
    <message>
        <source>play sounds</source>
        <translation>Klänge abspielen</translation>
    </message>
    <message>
        <source>volume of the new-level sound</source>
        <translation>Lautstärke des Klangs für eine neue Stufe</translation>
    </message>
    <message>
        <source>volume of the break sound</source>
        <translation>Lautstärke des Klangs für eine Pause</translation>
    </message>
    <message>
        <source>sound for a new level</source>
        <translation>Klang für eine neue Stufe</translation>
    </message>
    <message>
        <source>sound for a break</source>
        <translation>Klang für eine Pause</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>room view</source>
        <translation>Raumansicht</translation>
    </message>
    <message>
        <source>room view port</source>
        <translation>Port der Raumansicht</translation>
    </message>
    <message>
        <source>show player names in the room view</source>
        <translation>Spielernamen in der Raumansicht zeigen</translation>
    </message>
    <message>
        <source>show the expected end on the room&apos;s displays</source>
        <translation>das erwartete Ende auf den Anzeigen im Saal zeigen</translation>
    </message>
    <message>
        <source>speak announcements</source>
        <translation>Ansagen sprechen</translation>
    </message>
    <message>
        <source>speech engine</source>
        <translation>Sprachausgabe</translation>
    </message>
    <message>
        <source>voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>speaking rate</source>
        <translation>Sprechgeschwindigkeit</translation>
    </message>
    <message>
        <source>speech volume</source>
        <translation>Lautstärke der Sprachausgabe</translation>
    </message>
    <message>
        <source>warning before the end of a level</source>
        <translation>Warnung vor dem Ende einer Stufe</translation>
    </message>
    <message>
        <source>currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>payout rounding</source>
        <translation>Rundung der Auszahlungen</translation>
    </message>
    <message>
        <source>buy-in and prizes of the last tournament</source>
        <translation>Buy-in und Preise des letzten Turniers</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>remote control from paired phones</source>
        <translation>Fernbedienung durch gekoppelte Handys</translation>
    </message>
    <message>
        <source>paired phones</source>
        <translation>gekoppelte Handys</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>no paired phones</source>
        <translation>keine gekoppelten Handys</translation>
    </message>
    <message>
        <source>the one phone that can be used</source>
        <translation>das eine Handy, das verwendet werden kann</translation>
    </message>
    <message>
        <source>the %1 phones that can be used</source>
        <translation>die %1 Handys, die verwendet werden können</translation>
    </message>
    <message>
        <source>the system&apos;s currency</source>
        <translation>die Währung des Systems</translation>
    </message>
    <message>
        <source>no buy-in</source>
        <translation>kein Buy-in</translation>
    </message>
    <message>
        <source>the system&apos;s language</source>
        <translation>die Sprache des Systems</translation>
    </message>
    <message>
        <source>the default voice</source>
        <translation>die Standardstimme</translation>
    </message>
    <message>
        <source>the first engine installed</source>
        <translation>die erste installierte Sprachausgabe</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>a dictionary</source>
        <translation>ein Verzeichnis</translation>
    </message>
    <message>
        <source>a value of the type %1</source>
        <translation>ein Wert vom Typ %1</translation>
    </message>
    <message>
        <source>The %1 setting (%2) in the settings file is %3, which %4; %5 is used instead.</source>
        <translation>Die Einstellung „%1“ (%2) in der Einstellungsdatei ist %3; dieser Wert %4. Stattdessen wird %5 verwendet.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the unreadable file could not be kept beside it first: %1</source>
        <translation>die unlesbare Datei konnte nicht zuerst daneben aufbewahrt werden: %1</translation>
    </message>
</context>
<context>
    <name>SetupController</name>
    <message>
        <source>Type the number of players as a whole number from 1 to %1.</source>
        <translation>Geben Sie die Zahl der Spieler als ganze Zahl von 1 bis %1 ein.</translation>
    </message>
    <message>
        <source>Type the chips each player starts with as a whole number, 1 or more.</source>
        <translation>Geben Sie die Chips, mit denen jeder Spieler beginnt, als ganze Zahl ein, 1 oder mehr.</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Neues Preset</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Preset speichern</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Preset speichern unter</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Preset umbenennen</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Preset löschen</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Preset importieren</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Preset exportieren</translation>
    </message>
    <message>
        <source>The number of players &quot;%1&quot; is not a whole number from 1 to %2.</source>
        <translation>Die Spielerzahl „%1“ ist keine ganze Zahl von 1 bis %2.</translation>
    </message>
    <message>
        <source>The starting stack &quot;%1&quot; is not a whole number of chips, 1 or more.</source>
        <translation>Der Startstack „%1“ ist keine ganze Zahl von Chips, 1 oder mehr.</translation>
    </message>
    <message>
        <source>Cannot Begin Tournament</source>
        <translation>Turnier kann nicht beginnen</translation>
    </message>
    <message>
        <source>%1  Correct the marked field in the editor, then begin again.</source>
        <translation>%1  Korrigieren Sie das markierte Feld im Editor und beginnen Sie dann erneut.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Altered Levels?</source>
        <translation>Geänderte Stufen speichern?</translation>
    </message>
    <message>
        <source>You have altered the current level.  Save before changing?</source>
        <translation>Sie haben die aktuellen Stufen geändert.  Vor dem Wechsel speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Presets not saved</source>
        <translation>Presets nicht gespeichert</translation>
    </message>
    <message>
        <source>The presets file %1 could not be written at the last save, so it lacks your latest presets.  Stay to mend the problem and save again, or quit and lose them.</source>
        <translation>Die Presets-Datei %1 konnte beim letzten Speichern nicht geschrieben werden, daher fehlen ihr Ihre neuesten Presets.  Bleiben Sie, um das Problem zu beheben und erneut zu speichern, oder beenden Sie und verlieren Sie sie.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Save changes before quitting?</source>
        <translation>Änderungen vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>The levels in the table are not saved in any preset.  Save them as a new preset before Varnello quits?</source>
        <translation>Die Stufen in der Tabelle sind in keinem Preset gespeichert.  Als neues Preset speichern, bevor Varnello beendet wird?</translation>
    </message>
    <message>
        <source>The levels of %1 have changes that are not saved.  Save them before Varnello quits?</source>
        <translation>Die Stufen von %1 haben ungespeicherte Änderungen.  Speichern, bevor Varnello beendet wird?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Levels Not Deleted</source>
        <translation>Stufen nicht gelöscht</translation>
    </message>
    <message>
        <source>The running tournament needs at least one level. Keep one level, or end the tournament first.</source>
        <translation>Das laufende Turnier braucht mindestens eine Stufe. Behalten Sie eine Stufe oder beenden Sie zuerst das Turnier.</translation>
    </message>
    <message>
        <source>Delete Multiple Levels</source>
        <translation>Mehrere Stufen löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete multiple levels?</source>
        <translation>Möchten Sie wirklich mehrere Stufen löschen?</translation>
    </message>
    <message>
        <source>No New Levels During a Tournament</source>
        <translation>Keine neuen Stufen während eines Turniers</translation>
    </message>
    <message>
        <source>New would empty the levels of the running tournament. End the tournament first, or use Save As to keep these levels under a new name.</source>
        <translation>„Neu“ würde die Stufen des laufenden Turniers leeren. Beenden Sie zuerst das Turnier oder verwenden Sie „Speichern unter“, um diese Stufen unter einem neuen Namen zu behalten.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected preset?</source>
        <translation>Möchten Sie das gewählte Preset wirklich löschen?</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Name existiert schon</translation>
    </message>
    <message>
        <source>The name %1 already exists, please provide a unique identifier</source>
        <translation>Der Name %1 existiert schon, bitte geben Sie einen eindeutigen Namen an</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Blind Structure Preset</source>
        <translation>Preset der Blindstruktur</translation>
    </message>
    <message>
        <source>P&amp;reset:</source>
        <translation>P&amp;reset:</translation>
    </message>
    <message>
        <source>Choose the blind structure to edit and to play</source>
        <translation>Die Blindstruktur wählen, die bearbeitet und gespielt wird</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Preset commands</source>
        <translation>Preset-Befehle</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Start a new, empty preset</source>
        <translation>Ein neues, leeres Preset beginnen</translation>
    </message>
    <message>
        <source>Store the levels into the selected preset</source>
        <translation>Die Stufen im gewählten Preset speichern</translation>
    </message>
    <message>
        <source>Store the levels as a new preset</source>
        <translation>Die Stufen als neues Preset speichern</translation>
    </message>
    <message>
        <source>Give the selected preset another name</source>
        <translation>Dem gewählten Preset einen anderen Namen geben</translation>
    </message>
    <message>
        <source>Delete the selected preset</source>
        <translation>Das gewählte Preset löschen</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Neues Preset</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Preset speichern</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Preset speichern unter</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Preset umbenennen</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Preset löschen</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Spieler:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Players at the start of the tournament</source>
        <translation>Spieler zu Beginn des Turniers</translation>
    </message>
    <message>
        <source>Starting &amp;stack:</source>
        <translation>Start&amp;stack:</translation>
    </message>
    <message>
        <source>Starting stack</source>
        <translation>Startstack</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>Chips each player starts with</source>
        <translation>Chips, mit denen jeder Spieler beginnt</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Level commands</source>
        <translation>Stufenbefehle</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Add a level after the last one</source>
        <translation>Eine Stufe nach der letzten hinzufügen</translation>
    </message>
    <message>
        <source>Delete the selected levels</source>
        <translation>Die gewählten Stufen löschen</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Stufe hinzufügen</translation>
    </message>
    <message>
        <source>Delete Selected Levels</source>
        <translation>Gewählte Stufen löschen</translation>
    </message>
    <message>
        <source>When a value changes:</source>
        <translation>Wenn sich ein Wert ändert:</translation>
    </message>
    <message>
        <source>Continue blinds below</source>
        <translation>Blinds unten fortsetzen</translation>
    </message>
    <message>
        <source>A changed small blind continues its step through the later levels</source>
        <translation>Ein geänderter Small Blind setzt seine Schrittweite in den späteren Stufen fort</translation>
    </message>
    <message>
        <source>Same ante below</source>
        <translation>Gleiche Ante unten</translation>
    </message>
    <message>
        <source>A changed ante is given to every later level</source>
        <translation>Eine geänderte Ante gilt für jede spätere Stufe</translation>
    </message>
    <message>
        <source>Same minutes for all</source>
        <translation>Gleiche Minuten für alle</translation>
    </message>
    <message>
        <source>A changed duration is given to every level</source>
        <translation>Eine geänderte Dauer gilt für jede Stufe</translation>
    </message>
    <message>
        <source>Suggest Levels</source>
        <translation>Stufen vorschlagen</translation>
    </message>
    <message>
        <source>Suggest Levels…</source>
        <translation>Stufen vorschlagen…</translation>
    </message>
    <message>
        <source>Let the assistant suggest a whole blind structure</source>
        <translation>Den Assistenten eine ganze Blindstruktur vorschlagen lassen</translation>
    </message>
    <message>
        <source>Buy-in and Prizes</source>
        <translation>Buy-in und Preise</translation>
    </message>
    <message>
        <source>B&amp;uy-in:</source>
        <translation>B&amp;uy-in:</translation>
    </message>
    <message>
        <source>Buy-in</source>
        <translation>Buy-in</translation>
    </message>
    <message>
        <source>What each entry pays into the prize pool, in whole units of the currency</source>
        <translation>Was jeder Eintrag in den Preispool zahlt, in ganzen Einheiten der Währung</translation>
    </message>
    <message>
        <source>+ &amp;fee:</source>
        <translation>+ &amp;Gebühr:</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>What each entry pays the house on top of the buy-in; not part of the prize pool</source>
        <translation>Was jeder Eintrag zusätzlich zum Buy-in an das Haus zahlt; nicht Teil des Preispools</translation>
    </message>
    <message>
        <source>&amp;Guaranteed pool:</source>
        <translation>&amp;Garantierter Pool:</translation>
    </message>
    <message>
        <source>Guaranteed prize pool</source>
        <translation>Garantierter Preispool</translation>
    </message>
    <message>
        <source>The prize pool is at least this much, however few enter</source>
        <translation>Der Preispool beträgt mindestens so viel, wie wenige auch teilnehmen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Allow rebuys</source>
        <translation>Rebuys erlauben</translation>
    </message>
    <message>
        <source>&amp;Rebuys</source>
        <translation>&amp;Rebuys</translation>
    </message>
    <message>
        <source>Players may buy chips again, up to and including the chosen level</source>
        <translation>Spieler dürfen bis einschließlich der gewählten Stufe erneut Chips kaufen</translation>
    </message>
    <message>
        <source>Rebuy price</source>
        <translation>Rebuy-Preis</translation>
    </message>
    <message>
        <source>What a rebuy costs; all of it goes into the prize pool</source>
        <translation>Was ein Rebuy kostet; alles geht in den Preispool</translation>
    </message>
    <message>
        <source>for</source>
        <translation>für</translation>
    </message>
    <message>
        <source>Rebuy chips</source>
        <translation>Rebuy-Chips</translation>
    </message>
    <message>
        <source>Chips a rebuy gives</source>
        <translation>Chips, die ein Rebuy gibt</translation>
    </message>
    <message>
        <source>chips, up to &amp;level:</source>
        <translation>Chips, bis &amp;Stufe:</translation>
    </message>
    <message>
        <source>Last rebuy level</source>
        <translation>Letzte Rebuy-Stufe</translation>
    </message>
    <message>
        <source>Rebuys are taken through this level and the break after it</source>
        <translation>Rebuys werden bis zu dieser Stufe und der Pause danach angenommen</translation>
    </message>
    <message>
        <source>Offer an add-on</source>
        <translation>Ein Add-on anbieten</translation>
    </message>
    <message>
        <source>&amp;Add-on</source>
        <translation>&amp;Add-on</translation>
    </message>
    <message>
        <source>Every player may buy extra chips once, at the chosen break</source>
        <translation>Jeder Spieler darf einmal zusätzliche Chips kaufen, in der gewählten Pause</translation>
    </message>
    <message>
        <source>Add-on price</source>
        <translation>Add-on-Preis</translation>
    </message>
    <message>
        <source>What the add-on costs; all of it goes into the prize pool</source>
        <translation>Was das Add-on kostet; alles geht in den Preispool</translation>
    </message>
    <message>
        <source>Add-on chips</source>
        <translation>Add-on-Chips</translation>
    </message>
    <message>
        <source>Chips the add-on gives</source>
        <translation>Chips, die das Add-on gibt</translation>
    </message>
    <message>
        <source>chips, at the break a&amp;fter level:</source>
        <translation>Chips, in der Pause &amp;nach Stufe:</translation>
    </message>
    <message>
        <source>Add-on break</source>
        <translation>Add-on-Pause</translation>
    </message>
    <message>
        <source>The add-on is taken at the break after this level and during the level that follows it</source>
        <translation>Das Add-on wird in der Pause nach dieser Stufe und während der folgenden Stufe angenommen</translation>
    </message>
    <message>
        <source>Prize pool and payouts</source>
        <translation>Preispool und Auszahlungen</translation>
    </message>
    <message>
        <source>Pa&amp;youts…</source>
        <translation>Aus&amp;zahlungen…</translation>
    </message>
    <message>
        <source>Choose the share of the prize pool each place gets</source>
        <translation>Den Anteil am Preispool wählen, den jeder Platz bekommt</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Sounds (*.wav *.aif *.aiff *.aifc *.flac *.ogg *.oga *.mp3 *.m4a *.caf)</source>
        <translation>Klänge (*.wav *.aif *.aiff *.aifc *.flac *.ogg *.oga *.mp3 *.m4a *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>no audio output was found: no sound server (PulseAudio or PipeWire) answers and no sound card is there</source>
        <translation>es wurde keine Audioausgabe gefunden: kein Soundserver (PulseAudio oder PipeWire) antwortet und keine Soundkarte ist vorhanden</translation>
    </message>
    <message>
        <source>it is not a sound the player can read</source>
        <translation>es ist kein Klang, den der Player lesen kann</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Audio streaming error.</source>
        <translation>Fehler beim Audio-Streaming.</translation>
    </message>
    <message>
        <source>the engine is not installed</source>
        <translation>die Sprachausgabe ist nicht installiert</translation>
    </message>
    <message>
        <source>the engine did not answer</source>
        <translation>die Sprachausgabe hat nicht geantwortet</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <translation>sie hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>no speech engine is installed</source>
        <translation>keine Sprachausgabe ist installiert</translation>
    </message>
</context>
<context>
    <name>SpeechPreferences</name>
    <message>
        <source>The speech engine %1 cannot start: %2. %3</source>
        <translation>Die Sprachausgabe %1 kann nicht starten: %2. %3</translation>
    </message>
    <message>
        <source>The speech engine %1 broke off at first, then said it in full. %2</source>
        <translation>Die Sprachausgabe %1 brach zuerst ab und sprach es dann vollständig. %2</translation>
    </message>
    <message>
        <source>The speech engine %1 broke off (%2) and did not say “%3”, even when tried again. Sounds are not affected. %4</source>
        <translation>Die Sprachausgabe %1 brach ab (%2) und sprach „%3“ nicht, auch nicht beim erneuten Versuch. Klänge sind davon nicht betroffen. %4</translation>
    </message>
    <message>
        <source>Default voice</source>
        <translation>Standardstimme</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (nicht installiert)</translation>
    </message>
    <message>
        <source>No speech engine is installed, so announcements cannot be spoken. Install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng (or qt6-speech-flite-plugin), then start Varnello again.</source>
        <translation>Es ist keine Sprachausgabe installiert, daher können Ansagen nicht gesprochen werden. Installieren Sie die Pakete qt6-speech-speechd-plugin und speech-dispatcher-espeak-ng (oder qt6-speech-flite-plugin) und starten Sie Varnello dann neu.</translation>
    </message>
    <message>
        <source>The speech engine %1 offers no voice it can speak with, so announcements cannot be spoken. Reinstall the engine (for flite, the package qt6-speech-flite-plugin), then start Varnello again.</source>
        <translation>Die Sprachausgabe %1 bietet keine Stimme, mit der sie sprechen kann, daher können Ansagen nicht gesprochen werden. Installieren Sie sie neu (für flite das Paket qt6-speech-flite-plugin) und starten Sie Varnello dann neu.</translation>
    </message>
    <message>
        <source>Choose a voice of speech-dispatcher above, then press Test Voice.</source>
        <translation>Wählen Sie oben eine Stimme von speech-dispatcher und drücken Sie dann „Stimme testen“.</translation>
    </message>
    <message>
        <source>The speech-dispatcher engine speaks more steadily: install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation>Die Sprachausgabe speech-dispatcher spricht zuverlässiger: Installieren Sie die Pakete qt6-speech-speechd-plugin und speech-dispatcher-espeak-ng und starten Sie Varnello dann neu.</translation>
    </message>
    <message>
        <source>Choose another voice above, then press Test Voice.</source>
        <translation>Wählen Sie oben eine andere Stimme und drücken Sie dann „Stimme testen“.</translation>
    </message>
    <message>
        <source>The voice %1 is not installed on this computer; the default voice speaks instead. Choose another voice to replace it.</source>
        <translation>Die Stimme %1 ist auf diesem Computer nicht installiert; stattdessen spricht die Standardstimme. Wählen Sie eine andere Stimme als Ersatz.</translation>
    </message>
    <message>
        <source>Announcements are spoken by %1.</source>
        <translation>Ansagen spricht %1.</translation>
    </message>
    <message>
        <source>Announcements are spoken by %1 with the voice %2.</source>
        <translation>Ansagen spricht %1 mit der Stimme %2.</translation>
    </message>
    <message>
        <source>Announcements are spoken by %1 with its default voice, %2.</source>
        <translation>Ansagen spricht %1 mit seiner Standardstimme, %2.</translation>
    </message>
    <message>
        <source>The speech engine %1 has no voice for the language of the windows, so the announcements are spoken in English.</source>
        <translation>Die Sprachausgabe %1 hat keine deutsche Stimme, daher werden die Ansagen auf Englisch gesprochen.</translation>
    </message>
    <message>
        <source>To hear them in the language of the windows, install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation>Um sie auf Deutsch zu hören, installieren Sie die Pakete qt6-speech-speechd-plugin und speech-dispatcher-espeak-ng und starten Sie Varnello dann neu.</translation>
    </message>
    <message>
        <source>To hear them in the language of the windows, install the package speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation>Um sie auf Deutsch zu hören, installieren Sie das Paket speech-dispatcher-espeak-ng und starten Sie Varnello dann neu.</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <translation>
            <numerusform>%1 Minute</numerusform>
            <numerusform>%1 Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 second(s)</source>
        <translation>
            <numerusform>%1 Sekunde</numerusform>
            <numerusform>%1 Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time of minutes and seconds: &quot;one minute thirty seconds&quot;</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Level %1. Small blind %2, big blind %3.</source>
        <translation>Stufe %1. Small Blind %2, Big Blind %3.</translation>
    </message>
    <message>
        <source>Ante %1.</source>
        <translation>Ante %1.</translation>
    </message>
    <message>
        <source>Break.</source>
        <translation>Pause.</translation>
    </message>
    <message>
        <source>Break, %1.</source>
        <translation>Pause, %1.</translation>
    </message>
    <message>
        <source>The break is over.</source>
        <translation>Die Pause ist vorbei.</translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this level.</source>
        <translation>
            <numerusform>Noch %1 in dieser Stufe.</numerusform>
            <numerusform>Noch %1 in dieser Stufe.</numerusform>
        </translation>
    </message>
    <message>
        <source>The tournament is over.</source>
        <translation>Das Turnier ist beendet.</translation>
    </message>
    <message>
        <source>The final table forms at table %1.</source>
        <translation>Der Finaltisch bildet sich an Tisch %1.</translation>
    </message>
    <message>
        <source>the %1 chips</source>
        <translation>die Chips zu %1</translation>
    </message>
    <message>
        <source>the %1 chips, %2</source>
        <translation>die Chips zu %1, %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>The last two of a list: &quot;the 5 chips, and the 25 chips&quot;</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Colour up %1.</source>
        <translation>Color-up: %1.</translation>
    </message>
    <message>
        <source>Table %1 is breaking.</source>
        <translation>Tisch %1 wird aufgelöst.</translation>
    </message>
    <message>
        <source>A player from table %1 moves to table %2, seat %3.</source>
        <translation>Ein Spieler von Tisch %1 wechselt an Tisch %2, Platz %3.</translation>
    </message>
</context>
<context>
    <name>StartAtLevelPanel</name>
    <message>
        <source>Start at Level</source>
        <translation>Bei Stufe beginnen</translation>
    </message>
    <message>
        <source>Begin at this level, with this time left:</source>
        <translation>Bei dieser Stufe beginnen, mit dieser Restzeit:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Stufe:</translation>
    </message>
    <message>
        <source>Level to start at</source>
        <translation>Stufe, bei der begonnen wird</translation>
    </message>
    <message>
        <source>&amp;Time left:</source>
        <translation>&amp;Restzeit:</translation>
    </message>
    <message>
        <source>Minutes left</source>
        <translation>Restliche Minuten</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Restliche Sekunden</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <source>Move the running tournament to this level, with this time left:</source>
        <translation>Das laufende Turnier auf diese Stufe setzen, mit dieser Restzeit:</translation>
    </message>
    <message>
        <source>Begin the tournament at this level, with this time left:</source>
        <translation>Das Turnier bei dieser Stufe beginnen, mit dieser Restzeit:</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <source>Round %1: %2/%3, ante %4 (%5 min)</source>
        <translation>Runde %1: %2/%3, Ante %4 (%5 Min.)</translation>
    </message>
    <message>
        <source>Set Time Left</source>
        <translation>Restzeit setzen</translation>
    </message>
    <message>
        <source>Time left in %1:</source>
        <translation>Restzeit in %1:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
</context>
<context>
    <name>StructurePlan</name>
    <message>
        <source>Give the players (2 or more), the starting stack, the length the room has and the level length, each above 0.</source>
        <translation>Geben Sie die Spieler (2 oder mehr), den Startstack, die Dauer, die der Saal hat, und die Stufendauer an, jeweils über 0.</translation>
    </message>
    <message>
        <source>%1 is too short for %2 players with %3 chips each and %4-minute levels: the quickest smooth structure (the big blind growing at most %5× a level) lasts about %6. It is shown below.</source>
        <translation>%1 ist zu kurz für %2 Spieler mit je %3 Chips und Stufen von %4 Minuten: Die schnellste gleichmäßige Struktur (der Big Blind wächst höchstens %5× je Stufe) dauert etwa %6. Sie steht unten.</translation>
    </message>
    <message>
        <source>%1 is more than %2 players with %3 chips each need with %4-minute levels: the slowest smooth structure (the big blind growing at least %5× a level) lasts about %6. It is shown below.</source>
        <translation>%1 ist mehr, als %2 Spieler mit je %3 Chips bei Stufen von %4 Minuten brauchen: Die langsamste gleichmäßige Struktur (der Big Blind wächst mindestens %5× je Stufe) dauert etwa %6. Sie steht unten.</translation>
    </message>
    <message>
        <source> For about %1, use %2-minute levels.</source>
        <translation> Für etwa %1 nehmen Sie Stufen von %2 Minuten.</translation>
    </message>
    <message>
        <source> For a shorter tournament, plan fewer players or shorter levels.</source>
        <translation> Für ein kürzeres Turnier planen Sie weniger Spieler oder kürzere Stufen.</translation>
    </message>
    <message>
        <source> For a longer tournament, plan longer levels or more players.</source>
        <translation> Für ein längeres Turnier planen Sie längere Stufen oder mehr Spieler.</translation>
    </message>
</context>
<context>
    <name>SuggestPanel</name>
    <message>
        <source>Blind Level Assistant</source>
        <translation>Blindstufen-Assistent</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Blinds</translation>
    </message>
    <message>
        <source>From the initial stack</source>
        <translation>Aus dem Startstack</translation>
    </message>
    <message>
        <source>Suggest the stack</source>
        <translation>Den Stack vorschlagen</translation>
    </message>
    <message>
        <source>Smallest chip:</source>
        <translation>Kleinster Chip:</translation>
    </message>
    <message>
        <source>Smallest chip</source>
        <translation>Kleinster Chip</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>Level length (minutes):</source>
        <translation>Stufenlänge (Minuten):</translation>
    </message>
    <message>
        <source>Level length in minutes</source>
        <translation>Stufenlänge in Minuten</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Tournament length (hours):</source>
        <translation>Turnierlänge (Stunden):</translation>
    </message>
    <message>
        <source>Tournament length in hours</source>
        <translation>Turnierlänge in Stunden</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Initial stack:</source>
        <translation>Startstack:</translation>
    </message>
    <message>
        <source>Initial stack</source>
        <translation>Startstack</translation>
    </message>
    <message>
        <source>10000</source>
        <translation>10000</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Suggested levels</source>
        <translation>Vorgeschlagene Stufen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Use These Levels</source>
        <translation>Diese Stufen verwenden</translation>
    </message>
</context>
<context>
    <name>SuggestTableModel</name>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Small Blind</source>
        <translation>Small Blind</translation>
    </message>
    <message>
        <source>Big Blind</source>
        <translation>Big Blind</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>TableMovesPanel</name>
    <message>
        <source>Table breaking</source>
        <translation>Tisch wird aufgelöst</translation>
    </message>
    <message>
        <source>Table move</source>
        <translation>Tischwechsel</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>The last place of the table moves on the board, when more wait than it has room for.</extracomment>
        <translation>
            <numerusform>%n weiterer</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TournamentState</name>
    <message>
        <source>“%1” is missing or not a number</source>
        <translation>„%1“ fehlt oder ist keine Zahl</translation>
    </message>
    <message>
        <source>it was written in format %1, not %2</source>
        <translation>es wurde im Format %1 geschrieben, nicht %2</translation>
    </message>
    <message>
        <source>the time it was saved is missing</source>
        <translation>die Zeit der Speicherung fehlt</translation>
    </message>
    <message>
        <source>the time it was saved is of the type %1 where a text such as 2026-03-14T18:00:00.000Z was expected</source>
        <translation>die Zeit der Speicherung hat den Typ %1, wo ein Text wie 2026-03-14T18:00:00.000Z erwartet wurde</translation>
    </message>
    <message>
        <source>the time it was saved, &quot;%1&quot;, is not a date and time</source>
        <translation>die Zeit der Speicherung, „%1“, ist kein Datum mit Uhrzeit</translation>
    </message>
    <message>
        <source>its blind structure is missing or damaged</source>
        <translation>seine Blindstruktur fehlt oder ist beschädigt</translation>
    </message>
    <message>
        <source>its blind structure has no level</source>
        <translation>seine Blindstruktur hat keine Stufe</translation>
    </message>
    <message>
        <source>level %1 is not in its blind structure</source>
        <translation>Stufe %1 ist nicht in seiner Blindstruktur</translation>
    </message>
    <message>
        <source>its time left is out of range</source>
        <translation>seine Restzeit liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>its %1 players are more than the %2 a tournament can have</source>
        <translation>seine %1 Spieler sind mehr als die %2, die ein Turnier haben kann</translation>
    </message>
    <message>
        <source>its players or starting stack are out of range</source>
        <translation>seine Spieler oder sein Startstack liegen außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>sie ist viel zu groß</translation>
    </message>
    <message>
        <source>it is not a property list</source>
        <translation>sie ist keine Property-Liste</translation>
    </message>
</context>
<context>
    <name>TourneyController</name>
    <message>
        <source>the break</source>
        <translation>die Pause</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Not Enough Levels</source>
        <translation>Nicht genug Stufen</translation>
    </message>
    <message>
        <source>You must have at least one level to begin the tournament</source>
        <translation>Sie brauchen mindestens eine Stufe, um das Turnier zu beginnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The final figures of the tournament that ended give way, on the clock and on every display window, to the first level of a new tournament.</source>
        <translation>Die letzten Werte des beendeten Turniers weichen auf der Uhr und in jedem Anzeigefenster der ersten Stufe eines neuen Turniers.</translation>
    </message>
    <message>
        <source>The clock begins the first level for the players and the stack on the Setup tab.</source>
        <translation>Die Uhr beginnt die erste Stufe mit den Spielern und dem Stack vom Reiter Vorbereitung.</translation>
    </message>
    <message>
        <source>Begin a New Tournament?</source>
        <translation>Ein neues Turnier beginnen?</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>End Tournament</source>
        <translation>Turnier beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to end the current tournament?</source>
        <translation>Möchten Sie das laufende Turnier wirklich beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Replace the levels of the running tournament?</source>
        <translation>Die Stufen des laufenden Turniers ersetzen?</translation>
    </message>
    <message>
        <source>The clock goes on at the same level and time, with the blinds of the new levels.</source>
        <translation>Die Uhr läuft mit derselben Stufe und Zeit weiter, mit den Blinds der neuen Stufen.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>A Tournament Is Running</source>
        <translation>Ein Turnier läuft</translation>
    </message>
    <message>
        <source>Quitting now stops the clock. The tournament is kept, and Varnello offers to resume it at the next start. Quit anyway?</source>
        <translation>Beenden hält jetzt die Uhr an. Das Turnier wird aufbewahrt, und Varnello bietet beim nächsten Start an, es fortzusetzen. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Urgency</name>
    <message>
        <source>BREAK</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>ANGEHALTEN</translation>
    </message>
</context>
<context>
    <name>Varnello</name>
    <message>
        <source>Tournament Not Saved</source>
        <translation>Turnier nicht gespeichert</translation>
    </message>
    <message>
        <source>The running tournament could not be saved to “%1”: %2. The clock keeps running, but if Varnello stops now the tournament cannot be resumed. Free some disk space or check the folder&apos;s permissions.</source>
        <translation>Das laufende Turnier konnte nicht unter „%1“ gespeichert werden: %2. Die Uhr läuft weiter, aber wenn Varnello jetzt beendet wird, kann das Turnier nicht fortgesetzt werden. Geben Sie Speicherplatz frei oder prüfen Sie die Rechte des Ordners.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Room view</source>
        <translation>Raumansicht</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Sounds cannot be played: %1. Start the sound server or connect a sound device, then start Varnello again.</source>
        <translation>Klänge können nicht abgespielt werden: %1. Starten Sie den Soundserver oder schließen Sie ein Audiogerät an und starten Sie Varnello dann neu.</translation>
    </message>
</context>
<context>
    <name>WholeNumberDelegate</name>
    <message>
        <source>Type a whole number, 0 or more, such as 1500.</source>
        <translation>Geben Sie eine ganze Zahl ein, 0 oder mehr, etwa 1500.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of 0 or more: type digits only, such as 1500. Escape keeps the cell as it was.</source>
        <translation>„%1“ ist keine ganze Zahl von 0 oder mehr: Geben Sie nur Ziffern ein, etwa 1500. Escape lässt die Zelle, wie sie war.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnello is already running</source>
        <translation>Varnello läuft schon</translation>
    </message>
    <message>
        <source>Another Varnello holds %1 but does not answer.  It may be hung: end it (or wait until it responds), then start Varnello again.</source>
        <translation>Ein anderes Varnello hält %1, antwortet aber nicht.  Es hängt vielleicht: Beenden Sie es (oder warten Sie, bis es antwortet) und starten Sie Varnello dann neu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
