<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Varnello</source>
        <translation>Over Varnello</translation>
    </message>
    <message>
        <source>Varnello icon</source>
        <translation>Varnello-pictogram</translation>
    </message>
    <message>
        <source>Varnello</source>
        <translation>Varnello</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>A poker tournament clock and blind structure editor.</source>
        <translation>Een pokertoernooiklok en editor voor blindstructuren.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
</context>
<context>
    <name>AddEntryPanel</name>
    <message>
        <source>Add Entry</source>
        <translation>Inschrijving toevoegen</translation>
    </message>
    <message>
        <source>A &amp;new entry</source>
        <translation>Een &amp;nieuwe inschrijving</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Naam (optioneel)</translation>
    </message>
    <message>
        <source>Name of the new entry</source>
        <translation>Naam van de nieuwe inschrijving</translation>
    </message>
    <message>
        <source>A &amp;re-entry: a player knocked out buys back in</source>
        <translation>Een &amp;re-entry: een uitgeschakelde speler koopt opnieuw in</translation>
    </message>
    <message>
        <source>Player re-entering</source>
        <translation>Speler die opnieuw instapt</translation>
    </message>
    <message>
        <source>&amp;Add Entry</source>
        <translation>Inschrijving &amp;toevoegen</translation>
    </message>
    <message>
        <source>%1 · %2 · out in place %3</source>
        <translation>%1 · %2 · uit op plaats %3</translation>
    </message>
    <message>
        <source>Nobody is knocked out yet, so nobody can re-enter.</source>
        <translation>Er is nog niemand uitgeschakeld, dus niemand kan opnieuw instappen.</translation>
    </message>
</context>
<context>
    <name>ChipAmounts</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
</context>
<context>
    <name>ChipSchedule</name>
    <message>
        <source>small blind %1</source>
        <translation>small blind %1</translation>
    </message>
    <message>
        <source>big blind %1</source>
        <translation>big blind %1</translation>
    </message>
    <message>
        <source>ante %1</source>
        <translation>ante %1</translation>
    </message>
    <message>
        <source>%1 needs %2, raced off after level %3</source>
        <translation>%1 heeft %2 nodig, ingewisseld na niveau %3</translation>
    </message>
    <message>
        <source>%1 cannot be made from %2</source>
        <translation>%1 kan niet worden gemaakt uit %2</translation>
    </message>
</context>
<context>
    <name>ChipSetCheck</name>
    <message>
        <source>The chip in row %1 has no value: give it one above 0, or remove it.</source>
        <translation>De fiche in rij %1 heeft geen waarde: geef haar een waarde boven 0, of verwijder haar.</translation>
    </message>
    <message>
        <source>The %1 and the %2 have the same colour (%3): give each chip a colour of its own, so the room can tell them apart.</source>
        <translation>De %1 en de %2 hebben dezelfde kleur (%3): geef elke fiche een eigen kleur, zodat de zaal ze uit elkaar kan houden.</translation>
    </message>
    <message>
        <source>The chips of a starting stack add up to %1, not %2: change how many of each a player gets, or the starting stack.</source>
        <translation>De fiches van een startstack tellen op tot %1, niet %2: wijzig hoeveel een speler van elke fiche krijgt, of de startstack.</translation>
    </message>
    <message>
        <source> (each with a rebuy and the add-on)</source>
        <translation> (elk met een rebuy en de add-on)</translation>
    </message>
    <message>
        <source> (each with a rebuy)</source>
        <translation> (elk met een rebuy)</translation>
    </message>
    <message>
        <source> (each with the add-on)</source>
        <translation> (elk met de add-on)</translation>
    </message>
    <message>
        <source>The case holds enough chips for %1 players%2.</source>
        <translation>De koffer bevat genoeg fiches voor %1 spelers%2.</translation>
    </message>
    <message>
        <source>%1 more %2</source>
        <translation>nog %1 %2</translation>
    </message>
    <message>
        <source>Enough chips for %1 players%2; %3 players need %4.</source>
        <translation>Genoeg fiches voor %1 spelers%2; %3 spelers hebben %4 nodig.</translation>
    </message>
</context>
<context>
    <name>ChipsGroup</name>
    <message>
        <source>Chips</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>Chips of the case</source>
        <translation>Fiches in de koffer</translation>
    </message>
    <message>
        <source>Each chip: its value, its colour (#2e7d32 or a colour&apos;s name), the name the room hears, how many the case holds, how many a starting stack holds, and the level after which it is coloured up (empty: as proposed; 0: never)</source>
        <translation>Per fiche: de waarde, de kleur (#2e7d32 of de naam van een kleur), de naam die de zaal hoort, hoeveel de koffer er bevat, hoeveel een startstack er bevat en het niveau waarna de fiche wordt ingewisseld (leeg: zoals voorgesteld; 0: nooit)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>In case</source>
        <translation>In koffer</translation>
    </message>
    <message>
        <source>Per player</source>
        <translation>Per speler</translation>
    </message>
    <message>
        <source>Colour up after</source>
        <translation>Inwisselen na</translation>
    </message>
    <message>
        <source>Add Chip</source>
        <translation>Fiche toevoegen</translation>
    </message>
    <message>
        <source>Adds a chip worth more than the largest</source>
        <translation>Voegt een fiche toe die meer waard is dan de grootste</translation>
    </message>
    <message>
        <source>Remove Chip</source>
        <translation>Fiche verwijderen</translation>
    </message>
    <message>
        <source>Removes the selected chip; without chips the levels are not checked</source>
        <translation>Verwijdert de gekozen fiche; zonder fiches worden de niveaus niet gecontroleerd</translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation>Plannen…</translation>
    </message>
    <message>
        <source>A whole structure from the players, the stack, these chips and the time the room has</source>
        <translation>Een hele structuur uit de spelers, de stack, deze fiches en de tijd die de zaal heeft</translation>
    </message>
    <message>
        <source>What the chips say</source>
        <translation>Wat de fiches zeggen</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Proposed: after level %1. Type a level to move it, 0 for never.</source>
        <translation>Voorgesteld: na niveau %1. Typ een niveau om het te verplaatsen, 0 voor nooit.</translation>
    </message>
    <message>
        <source>Stays to the end. Type a level to colour it up after it.</source>
        <translation>Blijft tot het einde. Typ een niveau om de fiche daarna in te wisselen.</translation>
    </message>
</context>
<context>
    <name>ChipsSetup</name>
    <message>
        <source>No chips: the levels are not checked and no colour-up is proposed.</source>
        <translation>Geen fiches: de niveaus worden niet gecontroleerd en er wordt geen inwisseling voorgesteld.</translation>
    </message>
    <message>
        <source>The chips in play cannot pay level %1 (marked in the table).</source>
        <translation>De fiches in het spel kunnen niveau %1 niet betalen (gemarkeerd in de tabel).</translation>
    </message>
    <message>
        <source>%1 after level %2</source>
        <translation>%1 na niveau %2</translation>
    </message>
    <message>
        <source>No colour-up: every chip is needed to the end.</source>
        <translation>Geen inwisseling: elke fiche is tot het einde nodig.</translation>
    </message>
    <message>
        <source>Colour-ups: %1.</source>
        <translation>Inwisselingen: %1.</translation>
    </message>
    <message>
        <source>Expected length for %1 players: about %2:%3 (point here to see how it is estimated).</source>
        <translation>Verwachte duur voor %1 spelers: ongeveer %2:%3 (wijs hier om te zien hoe dat wordt geschat).</translation>
    </message>
</context>
<context>
    <name>ClockBoard</name>
    <message>
        <source>Clock state</source>
        <translation>Status van de klok</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation>Geen toernooi bezig</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tijd</translation>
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
        <translation>VOLGENDE BLINDS</translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation>VOLGENDE PAUZE</translation>
    </message>
    <message>
        <source>Next blinds</source>
        <translation>Volgende blinds</translation>
    </message>
    <message>
        <source>Next break</source>
        <translation>Volgende pauze</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>SPELERS</translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation>GEMIDDELDE STACK</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Average stack</source>
        <translation>Gemiddelde stack</translation>
    </message>
    <message>
        <source>Table moves</source>
        <translation>Tafelwissels</translation>
    </message>
</context>
<context>
    <name>ClockCommands</name>
    <message>
        <source>Begin the tournament, or end the one that is running</source>
        <translation>Het toernooi beginnen, of het lopende beëindigen</translation>
    </message>
    <message>
        <source>Go back one level</source>
        <translation>Eén niveau terug</translation>
    </message>
    <message>
        <source>End the current level or break now</source>
        <translation>Het huidige niveau of de pauze nu beëindigen</translation>
    </message>
    <message>
        <source>One minute less on the current level or break</source>
        <translation>Eén minuut minder voor het huidige niveau of de pauze</translation>
    </message>
    <message>
        <source>+1 Min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>One minute more on the current level or break</source>
        <translation>Eén minuut meer voor het huidige niveau of de pauze</translation>
    </message>
    <message>
        <source>Fill the main screen with the clock (Esc leaves)</source>
        <translation>Het hoofdscherm vullen met de klok (Esc verlaat)</translation>
    </message>
    <message>
        <source>Knock Out</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>One player fewer</source>
        <translation>Eén speler minder</translation>
    </message>
    <message>
        <source>Bring back the player knocked out last</source>
        <translation>De laatst uitgeschakelde speler terughalen</translation>
    </message>
    <message>
        <source>A late registration or a re-entry: one more player in the tournament</source>
        <translation>Een late inschrijving of een re-entry: één speler meer in het toernooi</translation>
    </message>
    <message>
        <source>Open another window that shows this clock</source>
        <translation>Nog een venster openen dat deze klok toont</translation>
    </message>
    <message>
        <source>End Tournament</source>
        <translation>Toernooi beëindigen</translation>
    </message>
    <message>
        <source>Begin Tournament</source>
        <translation>Toernooi beginnen</translation>
    </message>
    <message>
        <source>Begin a new tournament (asks first)</source>
        <translation>Een nieuw toernooi beginnen (vraagt eerst)</translation>
    </message>
    <message>
        <source>Pause the clock (Space)</source>
        <translation>De klok pauzeren (Spatie)</translation>
    </message>
    <message>
        <source>Resume the clock (Space)</source>
        <translation>De klok hervatten (Spatie)</translation>
    </message>
    <message>
        <source>Add a rebuy</source>
        <translation>Een rebuy toevoegen</translation>
    </message>
    <message>
        <source>The rebuy period ended after level %1.</source>
        <translation>De rebuyperiode eindigde na niveau %1.</translation>
    </message>
    <message>
        <source>Add an add-on</source>
        <translation>Een add-on toevoegen</translation>
    </message>
    <message>
        <source>The add-on is offered at the break after level %1.</source>
        <translation>De add-on wordt aangeboden in de pauze na niveau %1.</translation>
    </message>
    <message>
        <source>The add-on was offered at the break after level %1.</source>
        <translation>De add-on werd aangeboden in de pauze na niveau %1.</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Volledig scherm verlaten</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>℡ Min</source>
        <translation>−1 min</translation>
    </message>
</context>
<context>
    <name>ClockPage</name>
    <message>
        <source>Pause / Resume</source>
        <translation>Pauzeren / hervatten</translation>
    </message>
    <message>
        <source>Take off a minute</source>
        <translation>Een minuut eraf</translation>
    </message>
    <message>
        <source>Add a minute</source>
        <translation>Een minuut erbij</translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation>Rebuy toevoegen</translation>
    </message>
    <message>
        <source>Rebuy</source>
        <translation>Rebuy</translation>
    </message>
    <message>
        <source>Count one rebuy into the prize pool and the chips in play; the arrow offers Undo Rebuy</source>
        <translation>Eén rebuy meetellen in de prijzenpot en de fiches in het spel; de pijl biedt Rebuy ongedaan maken</translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation>Add-on toevoegen</translation>
    </message>
    <message>
        <source>Add-On</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>Count one add-on into the prize pool and the chips in play; the arrow offers Undo Add-On</source>
        <translation>Eén add-on meetellen in de prijzenpot en de fiches in het spel; de pijl biedt Add-on ongedaan maken</translation>
    </message>
    <message>
        <source>%1 The arrow offers the undo.</source>
        <translation>%1 De pijl biedt het ongedaan maken.</translation>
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
        <translation>Verwacht einde</translation>
    </message>
    <message>
        <source>Estimated from the players left, the chips in play and the levels to come</source>
        <translation>Geschat uit de resterende spelers, de fiches in het spel en de komende niveaus</translation>
    </message>
</context>
<context>
    <name>DisplayController</name>
    <message>
        <source>Full screen:
Ctrl+F or right-click</source>
        <translation>Volledig scherm:
Ctrl+F of rechtsklik</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Volledig scherm verlaten</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Leave full screen:
Esc or Ctrl+F</source>
        <translation>Volledig scherm verlaten:
Esc of Ctrl+F</translation>
    </message>
</context>
<context>
    <name>DisplayWindow</name>
    <message>
        <source>Varnello Display</source>
        <translation>Varnello-scherm</translation>
    </message>
</context>
<context>
    <name>EntryImport</name>
    <message>
        <source>“%1” is not a file that can be read as a list of names.</source>
        <translation>“%1” is geen bestand dat als namenlijst kan worden gelezen.</translation>
    </message>
    <message>
        <source>“%1” is far too large for a list of names (%2 MB at most).</source>
        <translation>“%1” is veel te groot voor een namenlijst (hoogstens %2 MB).</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>“%1” kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>“%1” is not a list of names: it is not plain text. Import a text file with one name per line, or a CSV file with a “Name” column, saved as UTF-8.</source>
        <translation>“%1” is geen namenlijst: het is geen platte tekst. Importeer een tekstbestand met één naam per regel, of een CSV-bestand met een kolom “Name”, opgeslagen als UTF-8.</translation>
    </message>
    <message>
        <source>“%1” has no column headed “Name”: add a header row with a Name column, or save the names one per line.</source>
        <translation>“%1” heeft geen kolom met de kop “Name”: voeg een kopregel met een kolom Name toe, of sla de namen op met één per regel.</translation>
    </message>
    <message>
        <source>“%1” is not a list of names: name %2 is longer than %3 characters.</source>
        <translation>“%1” is geen namenlijst: naam %2 is langer dan %3 tekens.</translation>
    </message>
    <message>
        <source>“%1” holds more than %2 names.</source>
        <translation>“%1” bevat meer dan %2 namen.</translation>
    </message>
    <message>
        <source>“%1” holds no names.</source>
        <translation>“%1” bevat geen namen.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a folder, a device or a named pipe, not a regular file</source>
        <translation>het is een map, een apparaat of een named pipe, geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>FinishingListDialog</name>
    <message>
        <source>Finishing List</source>
        <translation>Einduitslag</translation>
    </message>
    <message>
        <source>Finishing places</source>
        <translation>Eindklassering</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Inschrijving</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Opslaan als PD&amp;F…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV &amp;exporteren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save Finishing List</source>
        <translation>Einduitslag opslaan</translation>
    </message>
    <message>
        <source>Export Finishing List</source>
        <translation>Einduitslag exporteren</translation>
    </message>
</context>
<context>
    <name>FullScreenWindow</name>
    <message>
        <source>%1, full screen</source>
        <translation>%1, volledig scherm</translation>
    </message>
</context>
<context>
    <name>KnockoutPanel</name>
    <message>
        <source>Knock Out</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Who is out? Type a name, an entry number or a table and seat (12-3).</source>
        <translation>Wie is eruit? Typ een naam, een inschrijvingsnummer of een tafel en stoel (12-3).</translation>
    </message>
    <message>
        <source>Name, entry or table-seat</source>
        <translation>Naam, inschrijving of tafel-stoel</translation>
    </message>
    <message>
        <source>Players still in</source>
        <translation>Spelers nog in het spel</translation>
    </message>
    <message>
        <source>&amp;Knock Out</source>
        <translation>&amp;Uitschakelen</translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation>tafel %1, stoel %2</translation>
    </message>
    <message>
        <source>no seat</source>
        <translation>geen stoel</translation>
    </message>
</context>
<context>
    <name>LevelAssistant</name>
    <message>
        <source>Type the smallest chip value as a whole number.</source>
        <translation>Typ de kleinste fichewaarde als heel getal.</translation>
    </message>
    <message>
        <source>Type the length of a level in whole minutes.</source>
        <translation>Typ de duur van een niveau in hele minuten.</translation>
    </message>
    <message>
        <source>Type the length of the tournament in whole hours.</source>
        <translation>Typ de duur van het toernooi in hele uren.</translation>
    </message>
    <message>
        <source>Type the initial stack as a whole number of chips.</source>
        <translation>Typ de startstack als heel aantal fiches.</translation>
    </message>
    <message>
        <source>Type the number of players as a whole number from 1 to %1.</source>
        <translation>Typ het aantal spelers als heel getal van 1 tot %1.</translation>
    </message>
    <message>
        <source>Initial Stack</source>
        <translation>Startstack</translation>
    </message>
    <message>
        <source>Your initial stack is too small.  Please set it to at least 50 times the smallest chip value</source>
        <translation>Uw startstack is te klein.  Stel hem in op minstens 50 keer de kleinste fichewaarde</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No level fits: a level of 0 minutes has no length. Type the length of a level.</source>
        <translation>Geen niveau past: een niveau van 0 minuten heeft geen duur. Typ de duur van een niveau.</translation>
    </message>
    <message>
        <source>No level fits: a tournament of 0 hours has no time for a level. Type its length in hours.</source>
        <translation>Geen niveau past: een toernooi van 0 uur heeft geen tijd voor een niveau. Typ de duur in uren.</translation>
    </message>
    <message>
        <source>No level fits: a level of %1 minutes is longer than the tournament of %2 hours. Shorten the levels or lengthen the tournament.</source>
        <translation>Geen niveau past: een niveau van %1 minuten is langer dan het toernooi van %2 uur. Maak de niveaus korter of het toernooi langer.</translation>
    </message>
    <message>
        <source>The blinds double at a pace set by the initial stack, which must be at least 50 times the smallest chip.</source>
        <translation>De blinds verdubbelen in een tempo dat de startstack bepaalt; die moet minstens 50 keer de kleinste fiche zijn.</translation>
    </message>
    <message>
        <source>The blinds follow a fixed schedule over the tournament length, and the initial stack is suggested.</source>
        <translation>De blinds volgen een vast schema over de duur van het toernooi, en de startstack wordt voorgesteld.</translation>
    </message>
    <message>
        <source>Suggestion Not Used</source>
        <translation>Voorstel niet gebruikt</translation>
    </message>
    <message>
        <source>A marked field of the assistant does not hold a whole number, so the levels were left as they are.  Correct the marked field, then use the suggestion.</source>
        <translation>Een gemarkeerd veld van de assistent bevat geen heel getal, dus de niveaus zijn gebleven zoals ze waren.  Verbeter het gemarkeerde veld en gebruik dan het voorstel.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The assistant has no levels to suggest.</source>
        <translation>De assistent heeft geen niveaus om voor te stellen.</translation>
    </message>
    <message>
        <source>%1 The levels were left as they are.</source>
        <translation>%1 De niveaus zijn gebleven zoals ze waren.</translation>
    </message>
</context>
<context>
    <name>LevelTableModel</name>
    <message>
        <source>Level %1, %2</source>
        <translation>Niveau %1, %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of 0 or more, so the cell keeps %3. Type digits only, such as 1500.</source>
        <translation>%1: &quot;%2&quot; is geen heel getal van 0 of meer, dus de cel houdt %3. Typ alleen cijfers, zoals 1500.</translation>
    </message>
    <message>
        <source>You typed %1; the largest number a cell holds is %2.</source>
        <translation>U typte %1; het grootste getal dat een cel bevat is %2.</translation>
    </message>
    <message>
        <source>%1: %2 is more than a cell can hold, so it holds %3, the largest number it takes.</source>
        <translation>%1: %2 is meer dan een cel kan bevatten, dus hij bevat %3, het grootste getal dat hij aanneemt.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Small Blind</source>
        <translation>Small blind</translation>
    </message>
    <message>
        <source>Big Blind</source>
        <translation>Big blind</translation>
    </message>
    <message>
        <source>Ante</source>
        <translation>Ante</translation>
    </message>
    <message>
        <source>Break After</source>
        <translation>Pauze na</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Verstreken</translation>
    </message>
    <message>
        <source>The presets file held %1 here. A level holds whole numbers of 32 bits, so this is %2; the file holds %2 once presets are saved.</source>
        <translation>Het sjablonenbestand bevatte hier %1. Een niveau bevat hele getallen van 32 bits, dus dit is %2; het bestand bevat %2 zodra de sjablonen worden opgeslagen.</translation>
    </message>
    <message>
        <source>One value of this preset in the presets file was not a whole number a level can hold: the marked cell holds what Varnello uses; point at it to see what the file held.</source>
        <translation>Eén waarde van dit sjabloon in het sjablonenbestand was geen heel getal dat een niveau kan bevatten: de gemarkeerde cel bevat wat Varnello gebruikt; wijs ernaar om te zien wat het bestand bevatte.</translation>
    </message>
    <message>
        <source>%1 values of this preset in the presets file were not whole numbers a level can hold: the marked cells hold what Varnello uses; point at one to see what the file held.</source>
        <translation>%1 waarden van dit sjabloon in het sjablonenbestand waren geen hele getallen die een niveau kan bevatten: de gemarkeerde cellen bevatten wat Varnello gebruikt; wijs er een aan om te zien wat het bestand bevatte.</translation>
    </message>
    <message>
        <source>%1: change the level, or the chips&apos; colour-ups in Chips.</source>
        <translation>%1: wijzig het niveau, of het inwisselen van de fiches onder Fiches.</translation>
    </message>
    <message>
        <source>The %1 are coloured up at the break after this level.</source>
        <translation>De %1 worden ingewisseld in de pauze na dit niveau.</translation>
    </message>
    <message>
        <source>The %1 are coloured up as the next level begins (no break follows this one).</source>
        <translation>De %1 worden ingewisseld zodra het volgende niveau begint (na dit niveau volgt geen pauze).</translation>
    </message>
</context>
<context>
    <name>LiveServer</name>
    <message>
        <source>port %1 is already in use by another program</source>
        <translation>poort %1 wordt al gebruikt door een ander programma</translation>
    </message>
    <message>
        <source>this account may not use port %1 (ports below 1024 need administrator rights)</source>
        <translation>dit account mag poort %1 niet gebruiken (poorten onder 1024 vereisen beheerdersrechten)</translation>
    </message>
    <message>
        <source>port %1 could not be opened: %2</source>
        <translation>poort %1 kon niet worden geopend: %2</translation>
    </message>
</context>
<context>
    <name>LiveViewController</name>
    <message>
        <source>Room view not started</source>
        <translation>Zaalweergave niet gestart</translation>
    </message>
    <message>
        <source>The clock cannot be shown on other devices: %1. The clock itself runs on as usual. Choose another port under File &gt; Preferences… and close the preferences to try again, or close the program that uses the port.</source>
        <translation>De klok kan niet op andere apparaten worden getoond: %1. De klok zelf loopt gewoon door. Kies een andere poort onder Bestand &gt; Voorkeuren… en sluit de voorkeuren om het opnieuw te proberen, of sluit het programma dat de poort gebruikt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Room view not running: %1</source>
        <translation>Zaalweergave loopt niet: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n viewer(s)</source>
        <translation>
            <numerusform>%n kijker</numerusform>
            <numerusform>%n kijkers</numerusform>
        </translation>
    </message>
    <message>
        <source>Room view on port %1, no network address yet · %2</source>
        <translation>Zaalweergave op poort %1, nog geen netwerkadres · %2</translation>
    </message>
    <message>
        <source>Room view: %1 · %2</source>
        <translation>Zaalweergave: %1 · %2</translation>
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
        <translation>Opzet en klok</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Opzet</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Sjablonen</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveaus</translation>
    </message>
    <message>
        <source>&amp;Tournament</source>
        <translation>&amp;Toernooi</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Weergave</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Voorkeuren…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nieuw sjabloon</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Sjabloon opslaan</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Sjabloon opslaan als</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Sjabloon hernoemen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Sjabloon verwijderen</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Sjabloon importeren</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Sjabloon exporteren</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Begin Tournament</source>
        <translation>Toernooi beginnen</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Start at Level…</source>
        <translation>Beginnen bij niveau…</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Set Time Left…</source>
        <translation>Resterende tijd instellen…</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Pause / Resume	Space</source>
        <translation>Pauzeren / hervatten	Space</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Volgend niveau</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>Previous Level</source>
        <translation>Vorig niveau</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>Knock Out a Player</source>
        <translation>Een speler uitschakelen</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Undo Knock Out</source>
        <translation>Uitschakelen ongedaan maken</translation>
    </message>
    <message>
        <source>Ctrl+Shift+K</source>
        <translation>Ctrl+Shift+K</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Inschrijving toevoegen</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Een minuut erbij</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Take Off a Minute</source>
        <translation>Een minuut eraf</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>New Display Window</source>
        <translation>Nieuw schermvenster</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Room View…</source>
        <translation>Zaalweergave…</translation>
    </message>
    <message>
        <source>Show the address and QR code that open this clock on phones and TVs</source>
        <translation>Het adres en de QR-code tonen die deze klok op telefoons en tv&apos;s openen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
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
        <translation>Over Varnello</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Niveau toevoegen</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Delete Selected Levels</source>
        <translation>Gekozen niveaus verwijderen</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Suggest Levels…</source>
        <translation>Niveaus voorstellen…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation>Rebuy toevoegen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Undo Rebuy</source>
        <translation>Rebuy ongedaan maken</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation>Add-on toevoegen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Undo Add-On</source>
        <translation>Add-on ongedaan maken</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Pair a Remote…</source>
        <translation>Afstandsbediening koppelen…</translation>
    </message>
    <message>
        <source>Let a phone control this clock: scan the code, and the phone&apos;s commands show here</source>
        <translation>Laat een telefoon deze klok bedienen: scan de code, en de opdrachten van de telefoon verschijnen hier</translation>
    </message>
</context>
<context>
    <name>MoneyPanel</name>
    <message>
        <source>PRIZE POOL</source>
        <translation>PRIJZENPOT</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>caption</translation>
    </message>
    <message>
        <source>Prize pool</source>
        <translation>Prijzenpot</translation>
    </message>
    <message>
        <source>money</source>
        <translation>money</translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation>FICHES IN HET SPEL</translation>
    </message>
    <message>
        <source>Chips in play</source>
        <translation>Fiches in het spel</translation>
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
        <translation>Uitbetalingen</translation>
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
        <translation>De standaarduitbetalingen betalen ongeveer een tiende van de inschrijvingen, hoogstens %1 plaatsen; Uitbetalingen… stelt de delen met de hand in.</translation>
    </message>
    <message>
        <source>Played for no money: the clock shows no prize pool.</source>
        <translation>Gespeeld zonder geld: de klok toont geen prijzenpot.</translation>
    </message>
    <message>
        <source>Played for no money. Enter a buy-in to see the pool and payouts.</source>
        <translation>Gespeeld zonder geld. Vul een buy-in in om de pot en de uitbetalingen te zien.</translation>
    </message>
    <message>
        <source>payouts set by hand</source>
        <translation>uitbetalingen met de hand ingesteld</translation>
    </message>
    <message>
        <source>standard payouts, at most %1 places</source>
        <translation>standaarduitbetalingen, hoogstens %1 plaatsen</translation>
    </message>
    <message>
        <source>standard payouts</source>
        <translation>standaarduitbetalingen</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>inschrijving</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>inschrijvingen</translation>
    </message>
    <message>
        <source>rebuy</source>
        <translation>rebuy</translation>
    </message>
    <message>
        <source>rebuys</source>
        <translation>rebuys</translation>
    </message>
    <message>
        <source>add-on</source>
        <translation>add-on</translation>
    </message>
    <message>
        <source>add-ons</source>
        <translation>add-ons</translation>
    </message>
    <message>
        <source>%1: prize pool %2, %3 %4 paid (%5): %6</source>
        <translation>%1: prijzenpot %2, %3 %4 betaald (%5): %6</translation>
    </message>
    <message>
        <source>place</source>
        <translation>plaats</translation>
    </message>
    <message>
        <source>places</source>
        <translation>plaatsen</translation>
    </message>
    <message>
        <source>The tournament being played: %1</source>
        <translation>Het toernooi dat wordt gespeeld: %1</translation>
    </message>
</context>
<context>
    <name>MyWindow</name>
    <message>
        <source>Space pauses and resumes a running clock; it does not begin a tournament. To begin one, press Return or click %1.</source>
        <translation>De spatiebalk pauzeert en hervat een lopende klok; een toernooi begint hij niet. Om er een te beginnen, drukt u op Enter of klikt u op %1.</translation>
    </message>
</context>
<context>
    <name>PayoutStructure</name>
    <message>
        <source>1st</source>
        <translation>1e</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
</context>
<context>
    <name>PayoutsPanel</name>
    <message>
        <source>Payouts</source>
        <translation>Uitbetalingen</translation>
    </message>
    <message>
        <source>&amp;Standard payouts for the number of entries</source>
        <translation>&amp;Standaarduitbetalingen voor het aantal inschrijvingen</translation>
    </message>
    <message>
        <source>One place up to 6 entries, two up to 10, three up to 30, then a tenth of the field, at most 1,000 places</source>
        <translation>Eén plaats tot 6 inschrijvingen, twee tot 10, drie tot 30, daarna een tiende van het veld, hoogstens 1.000 plaatsen</translation>
    </message>
    <message>
        <source>Payouts by place</source>
        <translation>Uitbetalingen per plaats</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Deel (%)</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Add Place</source>
        <translation>Plaats toevoegen</translation>
    </message>
    <message>
        <source>Pay one more place</source>
        <translation>Eén plaats meer uitbetalen</translation>
    </message>
    <message>
        <source>Remove Last Place</source>
        <translation>Laatste plaats verwijderen</translation>
    </message>
    <message>
        <source>Pay one place fewer</source>
        <translation>Eén plaats minder uitbetalen</translation>
    </message>
    <message>
        <source>For %1 %2 the prize pool is %3. Every place but the first is paid in multiples of %4; first place gets what is left over.</source>
        <translation>Voor %1 %2 is de prijzenpot %3. Elke plaats behalve de eerste wordt betaald in veelvouden van %4; de eerste plaats krijgt wat overblijft.</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>inschrijving</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>inschrijvingen</translation>
    </message>
    <message>
        <source>At most %1 places are paid.</source>
        <translation>Er worden hoogstens %1 plaatsen betaald.</translation>
    </message>
    <message>
        <source>Type each share as a number from 0 to 100.</source>
        <translation>Typ elk deel als getal van 0 tot 100.</translation>
    </message>
    <message>
        <source>Give every place a share above 0, or remove the places that are paid nothing.</source>
        <translation>Geef elke plaats een deel boven 0, of verwijder de plaatsen die niets krijgen.</translation>
    </message>
    <message>
        <source>The shares add up to %1 %; make them add up to 100 % to use them.</source>
        <translation>De delen tellen op tot %1 %; laat ze optellen tot 100 % om ze te gebruiken.</translation>
    </message>
    <message>
        <source>1 place paid; the shares add up to 100 %.</source>
        <translation>1 plaats betaald; de delen tellen op tot 100 %.</translation>
    </message>
    <message>
        <source>%1 places paid; the shares add up to 100 %.</source>
        <translation>%1 plaatsen betaald; de delen tellen op tot 100 %.</translation>
    </message>
</context>
<context>
    <name>PlanChart</name>
    <message>
        <source>Big blind in starting stacks against time</source>
        <translation>Big blind in startstacks tegen de tijd</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>expected end</source>
        <translation>verwacht einde</translation>
    </message>
    <message>
        <source>big blind in starting stacks</source>
        <translation>big blind in startstacks</translation>
    </message>
</context>
<context>
    <name>PlanPanel</name>
    <message>
        <source>Plan a Structure</source>
        <translation>Een structuur plannen</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Spelers:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Starting &amp;stack:</source>
        <translation>Startsta&amp;ck:</translation>
    </message>
    <message>
        <source>Starting stack</source>
        <translation>Startstack</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Duur:</translation>
    </message>
    <message>
        <source>Length in hours</source>
        <translation>Duur in uren</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> uur</translation>
    </message>
    <message>
        <source>&amp;Finish by:</source>
        <translation>&amp;Klaar om:</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>When the first level begins</source>
        <translation>Wanneer het eerste niveau begint</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Finishing time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Le&amp;vel length:</source>
        <translation>Ni&amp;veauduur:</translation>
    </message>
    <message>
        <source>Level length in minutes</source>
        <translation>Niveauduur in minuten</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Break after every:</source>
        <translation>&amp;Pauze na elke:</translation>
    </message>
    <message>
        <source>Break after every so many levels</source>
        <translation>Pauze na elk zoveelste niveau</translation>
    </message>
    <message>
        <source>no breaks</source>
        <translation>geen pauzes</translation>
    </message>
    <message>
        <source> levels</source>
        <translation> niveaus</translation>
    </message>
    <message>
        <source>&amp;Antes from level:</source>
        <translation>&amp;Antes vanaf niveau:</translation>
    </message>
    <message>
        <source>Antes from level</source>
        <translation>Antes vanaf niveau</translation>
    </message>
    <message>
        <source>no antes</source>
        <translation>geen antes</translation>
    </message>
    <message>
        <source>Big-blind ante</source>
        <translation>Big-blind-ante</translation>
    </message>
    <message>
        <source>The big blind pays one ante for the table, as large as the big blind, instead of every player a small one</source>
        <translation>De big blind betaalt één ante voor de tafel, zo groot als de big blind, in plaats van dat elke speler een kleine betaalt</translation>
    </message>
    <message>
        <source>What the plan comes to</source>
        <translation>Waar het plan op uitkomt</translation>
    </message>
    <message>
        <source>The planned levels</source>
        <translation>De geplande niveaus</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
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
        <translation>Eindigt</translation>
    </message>
    <message>
        <source>After it</source>
        <translation>Daarna</translation>
    </message>
    <message>
        <source>Use This Structure</source>
        <translation>Deze structuur gebruiken</translation>
    </message>
    <message>
        <source>break</source>
        <translation>pauze</translation>
    </message>
    <message>
        <source>colour up the %1</source>
        <translation>de %1 inwisselen</translation>
    </message>
    <message>
        <source>%1 (big blind)</source>
        <translation>%1 (big blind)</translation>
    </message>
    <message>
        <source>Expected length about %1 (asked: %2), %3 levels; each level&apos;s big blind about %4× the last.</source>
        <translation>Verwachte duur ongeveer %1 (gevraagd: %2), %3 niveaus; de big blind van elk niveau ongeveer %4× de vorige.</translation>
    </message>
    <message>
        <source>No chips in the structure: blinds are rounded to easy numbers only. Add the case&apos;s chips on the setup tab to have them rounded to what the chips pay, with colour-ups.</source>
        <translation>Geen fiches in de structuur: blinds worden alleen op makkelijke getallen afgerond. Voeg de fiches van de koffer toe op het tabblad Opzet om ze af te ronden op wat de fiches kunnen betalen, met inwisselingen.</translation>
    </message>
</context>
<context>
    <name>PlayersPage</name>
    <message>
        <source>Entries</source>
        <translation>Inschrijvingen</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Naam (optioneel)</translation>
    </message>
    <message>
        <source>Name of the new entry</source>
        <translation>Naam van de nieuwe inschrijving</translation>
    </message>
    <message>
        <source>&amp;Add Entry</source>
        <translation>Inschrijving &amp;toevoegen</translation>
    </message>
    <message>
        <source>Entries without names:</source>
        <translation>Inschrijvingen zonder naam:</translation>
    </message>
    <message>
        <source>Set &amp;Count</source>
        <translation>Aantal &amp;instellen</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>Namen im&amp;porteren…</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Inschrijving</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Stoel</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Remove Entry</source>
        <translation>Inschrijving &amp;verwijderen</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tafels</translation>
    </message>
    <message>
        <source>The room&apos;s table numbers, the seats at each table, and the seats nobody may take (for example 3, 7).</source>
        <translation>De tafelnummers van de zaal, de stoelen aan elke tafel en de stoelen die niemand mag innemen (bijvoorbeeld 3, 7).</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Stoelen</translation>
    </message>
    <message>
        <source>Closed seats</source>
        <translation>Gesloten stoelen</translation>
    </message>
    <message>
        <source>Add &amp;Table</source>
        <translation>T&amp;afel toevoegen</translation>
    </message>
    <message>
        <source>Remove Ta&amp;ble</source>
        <translation>Tafel ver&amp;wijderen</translation>
    </message>
    <message>
        <source>&amp;Fewest Tables</source>
        <translation>&amp;Minste tafels</translation>
    </message>
    <message>
        <source>As many tables of 10 seats as the entries need.</source>
        <translation>Zoveel tafels van 10 stoelen als de inschrijvingen nodig hebben.</translation>
    </message>
    <message>
        <source>Balancing</source>
        <translation>Balanceren</translation>
    </message>
    <message>
        <source>Tables may differ by:</source>
        <translation>Tafels mogen verschillen met:</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 speler</translation>
    </message>
    <message>
        <source>2 players</source>
        <translation>2 spelers</translation>
    </message>
    <message>
        <source>until</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>het einde</translation>
    </message>
    <message>
        <source> tables remain</source>
        <translation> tafels over zijn</translation>
    </message>
    <message>
        <source>A player moves from:</source>
        <translation>Een speler verhuist van:</translation>
    </message>
    <message>
        <source>the longest table, lowest number first</source>
        <translation>de langste tafel, laagste nummer eerst</translation>
    </message>
    <message>
        <source>the longest table, highest number first</source>
        <translation>de langste tafel, hoogste nummer eerst</translation>
    </message>
    <message>
        <source>Break a table when the others hold:</source>
        <translation>Een tafel opheffen als de andere bevatten:</translation>
    </message>
    <message>
        <source>every seat</source>
        <translation>elke stoel</translation>
    </message>
    <message>
        <source> players each</source>
        <translation> spelers per tafel</translation>
    </message>
    <message>
        <source>Breaking order:</source>
        <translation>Volgorde van opheffen:</translation>
    </message>
    <message>
        <source>highest number first</source>
        <translation>hoogste nummer eerst</translation>
    </message>
    <message>
        <source>Table numbers in the order they break, for example 15, 12; the others break highest-numbered first.</source>
        <translation>Tafelnummers in de volgorde waarin ze worden opgeheven, bijvoorbeeld 15, 12; de andere worden met het hoogste nummer eerst opgeheven.</translation>
    </message>
    <message>
        <source>Seating Chart</source>
        <translation>Tafelindeling</translation>
    </message>
    <message>
        <source>Seating chart</source>
        <translation>Tafelindeling</translation>
    </message>
    <message>
        <source>Table and seat</source>
        <translation>Tafel en stoel</translation>
    </message>
    <message>
        <source>No seats drawn yet.</source>
        <translation>Nog geen stoelen geloot.</translation>
    </message>
    <message>
        <source>&amp;Draw Seats</source>
        <translation>Stoelen &amp;loten</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>Indeling af&amp;drukken…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Opslaan als PD&amp;F…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV &amp;exporteren…</translation>
    </message>
    <message>
        <source>R&amp;e-Enter…</source>
        <translation>Opnieuw in&amp;stappen…</translation>
    </message>
    <message>
        <source>The player chosen was knocked out and buys back in: a new entry, seated at one of the shortest tables.</source>
        <translation>De gekozen speler werd uitgeschakeld en koopt opnieuw in: een nieuwe inschrijving, geplaatst aan een van de kortste tafels.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries, %1 in</source>
        <translation>
            <numerusform>%n inschrijving, %1 in het spel</numerusform>
            <numerusform>%n inschrijvingen, %1 in het spel</numerusform>
        </translation>
    </message>
    <message>
        <source>re-entered as %1</source>
        <translation>opnieuw ingestapt als %1</translation>
    </message>
    <message>
        <source>out, place %1</source>
        <translation>uit, plaats %1</translation>
    </message>
    <message>
        <source>re-entry of %1</source>
        <translation>re-entry van %1</translation>
    </message>
    <message>
        <source>broken</source>
        <translation>opgeheven</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Tafel %1</translation>
    </message>
    <message numerus="yes">
        <source>%n player(s)</source>
        <translation>
            <numerusform>%n speler</numerusform>
            <numerusform>%n spelers</numerusform>
        </translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Stoel %1</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>gesloten</translation>
    </message>
    <message>
        <source>Seats drawn (draw %1).</source>
        <translation>Stoelen geloot (loting %1).</translation>
    </message>
    <message>
        <source> To do: </source>
        <translation> Te doen: </translation>
    </message>
    <message>
        <source>Breaking Order Not Changed</source>
        <translation>Volgorde van opheffen niet gewijzigd</translation>
    </message>
    <message>
        <source>“%1” is not a list of table numbers. Type the tables in the order they break, for example 15, 12.</source>
        <translation>“%1” is geen lijst van tafelnummers. Typ de tafels in de volgorde waarin ze worden opgeheven, bijvoorbeeld 15, 12.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer Entries</source>
        <translation>Minder inschrijvingen</translation>
    </message>
    <message numerus="yes">
        <source>This removes the last %n entries, with their names and seats.</source>
        <translation>
            <numerusform>Dit verwijdert de laatste inschrijving, met naam en stoel.</numerusform>
            <numerusform>Dit verwijdert de laatste %n inschrijvingen, met hun namen en stoelen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Import Names</source>
        <translation>Namen importeren</translation>
    </message>
    <message>
        <source>Lists of names (*.txt *.csv *.tsv)</source>
        <translation>Namenlijsten (*.txt *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Names Not Imported</source>
        <translation>Namen niet geïmporteerd</translation>
    </message>
    <message>
        <source>Remove Entries</source>
        <translation>Inschrijvingen verwijderen</translation>
    </message>
    <message>
        <source>%1 of the entries chosen have a seat. Removing them frees their seats; moves that even the tables are proposed for you to confirm.</source>
        <translation>%1 van de gekozen inschrijvingen hebben een stoel. Ze verwijderen maakt hun stoelen vrij; verplaatsingen die de tafels gelijk maken worden u ter bevestiging voorgesteld.</translation>
    </message>
    <message>
        <source>Name Not Changed</source>
        <translation>Naam niet gewijzigd</translation>
    </message>
    <message>
        <source>An entry&apos;s name cannot be empty. Type a name for entry %1.</source>
        <translation>De naam van een inschrijving kan niet leeg zijn. Typ een naam voor inschrijving %1.</translation>
    </message>
    <message>
        <source>Change Tables</source>
        <translation>Tafels wijzigen</translation>
    </message>
    <message>
        <source>Changing the tables takes back the seat draw: everybody will need a seat again. Draw the seats again afterwards.</source>
        <translation>Het wijzigen van de tafels draait de loting terug: iedereen heeft weer een stoel nodig. Loot daarna de stoelen opnieuw.</translation>
    </message>
    <message>
        <source>Tables Not Changed</source>
        <translation>Tafels niet gewijzigd</translation>
    </message>
    <message>
        <source>“%1” are not seats of table %2: type seat numbers from 1 to %3, for example 3, 7.</source>
        <translation>“%1” zijn geen stoelen van tafel %2: typ stoelnummers van 1 tot %3, bijvoorbeeld 3, 7.</translation>
    </message>
    <message>
        <source>A table&apos;s number and its seats are whole numbers, for example table 12 with 10 seats.</source>
        <translation>Het nummer van een tafel en haar stoelen zijn hele getallen, bijvoorbeeld tafel 12 met 10 stoelen.</translation>
    </message>
    <message>
        <source>Close a Taken Seat</source>
        <translation>Een bezette stoel sluiten</translation>
    </message>
    <message>
        <source>Seat %1 at table %2 is taken by %3. Close it and give %3 another seat?</source>
        <translation>Stoel %1 aan tafel %2 is bezet door %3. Stoel sluiten en %3 een andere stoel geven?</translation>
    </message>
    <message>
        <source>Close Seat</source>
        <translation>Stoel sluiten</translation>
    </message>
    <message>
        <source>Table Not Added</source>
        <translation>Tafel niet toegevoegd</translation>
    </message>
    <message>
        <source>Table Not Removed</source>
        <translation>Tafel niet verwijderd</translation>
    </message>
    <message>
        <source>Table %1 has players or has broken. A table breaks when the others can take its players: confirm the break on the clock page.</source>
        <translation>Tafel %1 heeft spelers of is opgeheven. Een tafel wordt opgeheven als de andere haar spelers kunnen opnemen: bevestig het opheffen op de klokpagina.</translation>
    </message>
    <message>
        <source>Draw Seats Again</source>
        <translation>Stoelen opnieuw loten</translation>
    </message>
    <message>
        <source>The seats are drawn already. A new draw gives everybody a new seat.</source>
        <translation>De stoelen zijn al geloot. Een nieuwe loting geeft iedereen een nieuwe stoel.</translation>
    </message>
    <message>
        <source>Draw Again</source>
        <translation>Opnieuw loten</translation>
    </message>
    <message>
        <source>Seats Not Drawn</source>
        <translation>Stoelen niet geloot</translation>
    </message>
    <message>
        <source>Save Seating Chart</source>
        <translation>Tafelindeling opslaan</translation>
    </message>
    <message>
        <source>Export Seating Chart</source>
        <translation>Tafelindeling exporteren</translation>
    </message>
    <message>
        <source>Entries without names</source>
        <translation>Inschrijvingen zonder naam</translation>
    </message>
    <message>
        <source>Break a table when the others hold</source>
        <translation>Een tafel opheffen als de andere bevatten</translation>
    </message>
    <message>
        <source>Breaking order</source>
        <translation>Volgorde van opheffen</translation>
    </message>
</context>
<context>
    <name>PreferencesController</name>
    <message>
        <source>Type the length of a break in whole minutes, 1 or more.</source>
        <translation>Typ de duur van een pauze in hele minuten, 1 of meer.</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <extracomment>The language choice that follows the system&apos;s; %1 is the language that gives, in its own name.</extracomment>
        <translation>Systeem (%1)</translation>
    </message>
    <message>
        <source>The system&apos;s (none)</source>
        <translation>Van het systeem (geen)</translation>
    </message>
    <message>
        <source>The system&apos;s (%1 — %2)</source>
        <translation>Van het systeem (%1 — %2)</translation>
    </message>
    <message>
        <source>Settings not read</source>
        <translation>Instellingen niet gelezen</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. %2  Varnello uses the default settings and leaves the file as it is until it next saves its settings; it then keeps a copy of the file beside it.</source>
        <translation>Het instellingenbestand %1 kon niet worden gelezen. %2  Varnello gebruikt de standaardinstellingen en laat het bestand zoals het is tot het de instellingen weer opslaat; dan bewaart het een kopie van het bestand ernaast.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Break length not changed</source>
        <translation>Pauzeduur niet gewijzigd</translation>
    </message>
    <message>
        <source>The break length &quot;%1&quot; is not a whole number of minutes, so breaks stay %2 minutes long. Type a whole number such as 10 in the preferences to change it.</source>
        <translation>De pauzeduur &quot;%1&quot; is geen heel aantal minuten, dus pauzes blijven %2 minuten lang. Typ een heel getal zoals 10 in de voorkeuren om dit te wijzigen.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Instellingen niet opgeslagen</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.  The new settings apply until Varnello quits; the file keeps its previous contents. Check that you may write to its folder, then open and close the preferences again.</source>
        <translation>Het instellingenbestand %1 kon niet worden geschreven: %2.  De nieuwe instellingen gelden tot Varnello afsluit; het bestand houdt zijn vorige inhoud. Controleer of u in de map mag schrijven, open en sluit dan de voorkeuren opnieuw.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>the file does not exist; %1 is used instead</source>
        <translation>het bestand bestaat niet; in plaats daarvan wordt %1 gebruikt</translation>
    </message>
    <message>
        <source>
The settings file keeps these values until you close the preferences, which saves the settings shown here.</source>
        <translation>
Het instellingenbestand houdt deze waarden tot u de voorkeuren sluit; dat slaat de hier getoonde instellingen op.</translation>
    </message>
    <message>
        <source>Choose the Sound for a New Level</source>
        <translation>Kies het geluid voor een nieuw niveau</translation>
    </message>
    <message>
        <source>Choose the Sound for a Break</source>
        <translation>Kies het geluid voor een pauze</translation>
    </message>
    <message>
        <source>Cannot play the sound %1: %2</source>
        <translation>Kan het geluid %1 niet afspelen: %2</translation>
    </message>
    <message>
        <source>
Choose another sound above, or put the file back.</source>
        <translation>
Kies hierboven een ander geluid, of zet het bestand terug.</translation>
    </message>
    <message>
        <source>Sounds cannot be played on this computer: %1. Start the sound server or connect a sound device, then start Varnello again.</source>
        <translation>Op deze computer kunnen geen geluiden worden afgespeeld: %1. Start de geluidsserver of sluit een geluidsapparaat aan en start Varnello dan opnieuw.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Settings that could not be used</source>
        <translation>Instellingen die niet gebruikt konden worden</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Taal:</translation>
    </message>
    <message>
        <source>The language of the windows, the room view and the spoken announcements</source>
        <translation>De taal van de vensters, de zaalweergave en de gesproken aankondigingen</translation>
    </message>
    <message>
        <source>Varnello uses the new language from its next start.</source>
        <translation>Varnello gebruikt de nieuwe taal vanaf de volgende start.</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Break length:</source>
        <translation>Pauzeduur:</translation>
    </message>
    <message>
        <source>Break length in minutes</source>
        <translation>Pauzeduur in minuten</translation>
    </message>
    <message>
        <source>Length of every break, in whole minutes</source>
        <translation>Duur van elke pauze, in hele minuten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Geluiden</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Geluiden afspelen</translation>
    </message>
    <message>
        <source>Play a sound when a level or a break begins</source>
        <translation>Een geluid afspelen als een niveau of een pauze begint</translation>
    </message>
    <message>
        <source>New level:</source>
        <translation>Nieuw niveau:</translation>
    </message>
    <message>
        <source>New level sound</source>
        <translation>Geluid nieuw niveau</translation>
    </message>
    <message>
        <source>Choose the new level sound</source>
        <translation>Het geluid voor een nieuw niveau kiezen</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>Preview the new level sound</source>
        <translation>Het geluid voor een nieuw niveau beluisteren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Beluisteren</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>New level volume</source>
        <translation>Volume nieuw niveau</translation>
    </message>
    <message>
        <source>Break:</source>
        <translation>Pauze:</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Pauzegeluid</translation>
    </message>
    <message>
        <source>Choose the break sound</source>
        <translation>Het pauzegeluid kiezen</translation>
    </message>
    <message>
        <source>Preview the break sound</source>
        <translation>Het pauzegeluid beluisteren</translation>
    </message>
    <message>
        <source>Break volume</source>
        <translation>Pauzevolume</translation>
    </message>
    <message>
        <source>Sounds that cannot be played</source>
        <translation>Geluiden die niet afgespeeld kunnen worden</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Aankondigingen</translation>
    </message>
    <message>
        <source>Speak announcements</source>
        <translation>Aankondigingen uitspreken</translation>
    </message>
    <message>
        <source>Speak each new level, break and warning aloud</source>
        <translation>Elk nieuw niveau, elke pauze en elke waarschuwing hardop uitspreken</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Stem:</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stem</translation>
    </message>
    <message>
        <source>Test Voice</source>
        <translation>Stem testen</translation>
    </message>
    <message>
        <source>Speak a sample announcement with this voice, speed and volume</source>
        <translation>Een voorbeeldaankondiging uitspreken met deze stem, snelheid en dit volume</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>Speaking speed</source>
        <translation>Spreeksnelheid</translation>
    </message>
    <message>
        <source>Slower to the left, faster to the right; the middle is the voice&apos;s own pace</source>
        <translation>Links langzamer, rechts sneller; het midden is het eigen tempo van de stem</translation>
    </message>
    <message>
        <source>Speaking volume</source>
        <translation>Spreekvolume</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Waarschuwing:</translation>
    </message>
    <message>
        <source>Warning before the end of a level</source>
        <translation>Waarschuwing voor het einde van een niveau</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>1 minute before the end of a level</source>
        <translation>1 minuut voor het einde van een niveau</translation>
    </message>
    <message>
        <source>2 minutes before the end of a level</source>
        <translation>2 minuten voor het einde van een niveau</translation>
    </message>
    <message>
        <source>5 minutes before the end of a level</source>
        <translation>5 minuten voor het einde van een niveau</translation>
    </message>
    <message>
        <source>Speech status</source>
        <translation>Spraakstatus</translation>
    </message>
    <message>
        <source>Speech engine and voice</source>
        <translation>Spraakengine en stem</translation>
    </message>
    <message>
        <source>Room view</source>
        <translation>Zaalweergave</translation>
    </message>
    <message>
        <source>Show the clock on other devices</source>
        <translation>De klok op andere apparaten tonen</translation>
    </message>
    <message>
        <source>Phones, tablets and TVs on the same network open the clock in a browser; they can only watch</source>
        <translation>Telefoons, tablets en tv&apos;s in hetzelfde netwerk openen de klok in een browser; ze kunnen alleen kijken</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Room view port</source>
        <translation>Poort van de zaalweergave</translation>
    </message>
    <message>
        <source>The address to open is under Tournament &gt; Room View…</source>
        <translation>Het te openen adres staat onder Toernooi &gt; Zaalweergave…</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Valuta:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>The currency of buy-ins, the prize pool and the payouts</source>
        <translation>De valuta van buy-ins, de prijzenpot en de uitbetalingen</translation>
    </message>
    <message>
        <source>Round &amp;payouts to multiples of:</source>
        <translation>Uitbetalingen af&amp;ronden op veelvouden van:</translation>
    </message>
    <message>
        <source>Round payouts to multiples of</source>
        <translation>Uitbetalingen afronden op veelvouden van</translation>
    </message>
    <message>
        <source>Every place but the first is paid in multiples of this; first place gets what is left over</source>
        <translation>Elke plaats behalve de eerste wordt betaald in veelvouden hiervan; de eerste plaats krijgt wat overblijft</translation>
    </message>
    <message>
        <source>Show player names in the room view</source>
        <translation>Spelersnamen tonen in de zaalweergave</translation>
    </message>
    <message>
        <source>Off: the room view&apos;s seats and Find my seat know the players by their entry numbers only</source>
        <translation>Uit: de stoelen van de zaalweergave en Mijn stoel vinden kennen de spelers alleen aan hun inschrijvingsnummer</translation>
    </message>
    <message>
        <source>Let paired phones control the clock</source>
        <translation>Gekoppelde telefoons de klok laten bedienen</translation>
    </message>
    <message>
        <source>Let paired phones control the clock (Tournament &gt; Pair a Remote…)</source>
        <translation>Gekoppelde telefoons de klok laten bedienen (Toernooi &gt; Afstandsbediening koppelen…)</translation>
    </message>
    <message>
        <source>A phone paired by its code can pause, knock out, add time and change levels; every other device only watches</source>
        <translation>Een telefoon die met zijn code is gekoppeld kan pauzeren, uitschakelen, tijd toevoegen en niveaus wisselen; elk ander apparaat kijkt alleen</translation>
    </message>
    <message>
        <source>Show the expected end on the room&apos;s displays</source>
        <translation>Het verwachte einde tonen op de schermen van de zaal</translation>
    </message>
    <message>
        <source>Off: only the clock page shows when the tournament is expected to end</source>
        <translation>Uit: alleen de klokpagina toont wanneer het toernooi naar verwachting eindigt</translation>
    </message>
</context>
<context>
    <name>PresetNamePanel</name>
    <message>
        <source>Preset Name</source>
        <translation>Naam van het sjabloon</translation>
    </message>
    <message>
        <source>Name of the new preset:</source>
        <translation>Naam van het nieuwe sjabloon:</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Naam van het sjabloon</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Sjabloon opslaan als</translation>
    </message>
    <message>
        <source>Save the current levels as a new preset named:</source>
        <translation>De huidige niveaus opslaan als een nieuw sjabloon met de naam:</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Sjabloon hernoemen</translation>
    </message>
    <message>
        <source>New name for the selected preset:</source>
        <translation>Nieuwe naam voor het gekozen sjabloon:</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nieuw sjabloon</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>Invalid filename or access error</source>
        <translation>Ongeldige bestandsnaam of toegangsfout</translation>
    </message>
    <message>
        <source>The presets data file %1 was invalid or there was a file access error.  Overwrite file with default settings?</source>
        <translation>Het sjablonenbestand %1 was ongeldig of er was een fout bij de toegang tot het bestand.  Het bestand overschrijven met de standaardinstellingen?</translation>
    </message>
    <message>
        <source>The presets data file %1 does not contain a valid set of presets.  Overwrite file with default settings?</source>
        <translation>Het sjablonenbestand %1 bevat geen geldige set sjablonen.  Het bestand overschrijven met de standaardinstellingen?</translation>
    </message>
    <message>
        <source>Invalid presets file</source>
        <translation>Ongeldig sjablonenbestand</translation>
    </message>
    <message>
        <source>No presets in the presets file</source>
        <translation>Geen sjablonen in het sjablonenbestand</translation>
    </message>
    <message>
        <source>The presets data file %1 holds no presets.  Overwrite file with default settings?</source>
        <translation>Het sjablonenbestand %1 bevat geen sjablonen.  Het bestand overschrijven met de standaardinstellingen?</translation>
    </message>
    <message>
        <source>The file could not be read, or it is not a property list with a dictionary of presets at its top.</source>
        <translation>Het bestand kon niet worden gelezen, of het is geen property list met een dictionary van sjablonen bovenaan.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The file holds no presets.</source>
        <translation>Het bestand bevat geen sjablonen.</translation>
    </message>
    <message>
        <source>Preset: %1
Problem: %2</source>
        <translation>Sjabloon: %1
Probleem: %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>it could not be read, and no copy of it could be kept as %1 (%2)</source>
        <translation>het kon niet worden gelezen, en er kon geen kopie van worden bewaard als %1 (%2)</translation>
    </message>
    <message>
        <source>Presets file changed</source>
        <translation>Sjablonenbestand gewijzigd</translation>
    </message>
    <message>
        <source>The presets file %1 was changed by another program after Varnello read it.  Reload it to use the presets it holds now (your unsaved changes stay in the level table), or keep yours: Varnello then saves your presets and keeps the other file as %2.</source>
        <translation>Het sjablonenbestand %1 is door een ander programma gewijzigd nadat Varnello het las.  Laad het opnieuw om de sjablonen te gebruiken die het nu bevat (uw niet-opgeslagen wijzigingen blijven in de niveautabel), of houd de uwe: Varnello slaat dan uw sjablonen op en bewaart het andere bestand als %2.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Mijne houden</translation>
    </message>
    <message>
        <source>the other program&apos;s version could not be kept as %1 (%2)</source>
        <translation>de versie van het andere programma kon niet worden bewaard als %1 (%2)</translation>
    </message>
    <message>
        <source>Presets not saved</source>
        <translation>Sjablonen niet opgeslagen</translation>
    </message>
    <message>
        <source>The presets file %1 could not be written: %2.  Your presets are still here and the file keeps its previous contents. Check that you may write to its folder, then save again.</source>
        <translation>Het sjablonenbestand %1 kon niet worden geschreven: %2.  Uw sjablonen zijn er nog en het bestand houdt zijn vorige inhoud. Controleer of u in de map mag schrijven en sla dan opnieuw op.</translation>
    </message>
    <message>
        <source>Unreadable presets kept</source>
        <translation>Onleesbare sjablonen bewaard</translation>
    </message>
    <message>
        <source>The presets file %1 could not be read, so Varnello kept it as %2 before replacing it.  To get those presets back, repair that copy (Show Details names the problem) and import it with Import Preset in the Presets menu.</source>
        <translation>Het sjablonenbestand %1 kon niet worden gelezen, dus Varnello heeft het bewaard als %2 voordat het werd vervangen.  Om die sjablonen terug te krijgen, herstel die kopie (Details tonen noemt het probleem) en importeer haar met Sjabloon importeren in het menu Sjablonen.</translation>
    </message>
    <message>
        <source>Export Levels to File</source>
        <translation>Niveaus naar bestand exporteren</translation>
    </message>
    <message>
        <source>Export:</source>
        <translation>Exporteren:</translation>
    </message>
    <message>
        <source>Preset not exported</source>
        <translation>Sjabloon niet geëxporteerd</translation>
    </message>
    <message>
        <source>%1 is the file that holds all your presets.  No file was changed. Export to a file of another name.</source>
        <translation>%1 is het bestand dat al uw sjablonen bevat.  Er is geen bestand gewijzigd. Exporteer naar een bestand met een andere naam.</translation>
    </message>
    <message>
        <source>The preset could not be written to %1: %2.  No file was changed. Choose a folder you may write to and export again.</source>
        <translation>Het sjabloon kon niet naar %1 worden geschreven: %2.  Er is geen bestand gewijzigd. Kies een map waarin u mag schrijven en exporteer opnieuw.</translation>
    </message>
    <message>
        <source>Import Levels from File</source>
        <translation>Niveaus uit bestand importeren</translation>
    </message>
    <message>
        <source>It is a property list, but it holds no presets.</source>
        <translation>Het is een property list, maar er staan geen sjablonen in.</translation>
    </message>
    <message>
        <source>It is a property list, but its entry &quot;%1&quot; is not a blind structure of five arrays of numbers (Show Details says what is wrong with it).</source>
        <translation>Het is een property list, maar de vermelding &quot;%1&quot; is geen blindstructuur van vijf rijen getallen (Details tonen zegt wat er mis mee is).</translation>
    </message>
    <message>
        <source>Presets not imported</source>
        <translation>Sjablonen niet geïmporteerd</translation>
    </message>
    <message>
        <source>%1 is not a presets file that Varnello can import.  %2  Nothing was imported and no file was changed.</source>
        <translation>%1 is geen sjablonenbestand dat Varnello kan importeren.  %2  Er is niets geïmporteerd en geen bestand gewijzigd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;</source>
        <translation>&quot;%1&quot; heet nu &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, level %2, %3: %4 is read as %5</source>
        <translation>&quot;%1&quot;, niveau %2, %3: %4 wordt gelezen als %5</translation>
    </message>
    <message>
        <source>%1 was read, but not every value in it as it stands.</source>
        <translation>%1 is gelezen, maar niet elke waarde erin zoals ze er staat.</translation>
    </message>
    <message>
        <source>
... and %1 more (Show Details lists them all).</source>
        <translation>
... en nog %1 (Details tonen somt ze allemaal op).</translation>
    </message>
    <message>
        <source>  A level holds whole numbers of 32 bits, so fractions are cut and numbers beyond that range held at its end:

%1

The level table marks these cells.</source>
        <translation>  Een niveau bevat hele getallen van 32 bits, dus breuken worden afgekapt en getallen buiten dat bereik op de grens ervan gehouden:

%1

De niveautabel markeert deze cellen.</translation>
    </message>
    <message>
        <source>

The file holds the values as Varnello reads them once presets are next saved; keep a copy of it first if you need the values as they were.</source>
        <translation>

Het bestand bevat de waarden zoals Varnello ze leest zodra de sjablonen weer worden opgeslagen; bewaar er eerst een kopie van als u de waarden nodig hebt zoals ze waren.</translation>
    </message>
    <message>
        <source>

That file is left as it is; your presets file holds these presets as Varnello reads them once presets are next saved.</source>
        <translation>

Dat bestand blijft zoals het is; uw sjablonenbestand bevat deze sjablonen zoals Varnello ze leest zodra de sjablonen weer worden opgeslagen.</translation>
    </message>
    <message>
        <source>Presets read with changes</source>
        <translation>Sjablonen met wijzigingen gelezen</translation>
    </message>
    <message>
        <source>Imported presets renamed</source>
        <translation>Geïmporteerde sjablonen hernoemd</translation>
    </message>
    <message>
        <source>%1 of the imported presets had the name of a preset already in the list, so they were renamed:

%2

The presets you had keep their names and levels.</source>
        <translation>%1 van de geïmporteerde sjablonen hadden de naam van een sjabloon dat al in de lijst stond, dus ze zijn hernoemd:

%2

De sjablonen die u had houden hun namen en niveaus.</translation>
    </message>
</context>
<context>
    <name>PresetsFile</name>
    <message>
        <source>Invalid presets file, the object in %1 was not a valid dictionary</source>
        <translation>Ongeldig sjablonenbestand: het object in %1 was geen geldige dictionary</translation>
    </message>
    <message>
        <source>Invalid presets file, insufficient information for %1</source>
        <translation>Ongeldig sjablonenbestand: onvoldoende gegevens voor %1</translation>
    </message>
    <message>
        <source>Invalid presets file, the object in %1 was not a valid array</source>
        <translation>Ongeldig sjablonenbestand: het object in %1 was geen geldige rij</translation>
    </message>
    <message>
        <source>Invalid presets file, length of level data in %1 does not match</source>
        <translation>Ongeldig sjablonenbestand: de lengte van de niveaugegevens in %1 klopt niet</translation>
    </message>
    <message>
        <source>Blind presets &quot;%1&quot; is at least one data array</source>
        <translation>Het sjabloon &quot;%1&quot; mist minstens één gegevensrij</translation>
    </message>
    <message>
        <source>Element %1 in the %2 array &quot;%3&quot; is of type %4 rather than NSNumber</source>
        <translation>Element %1 in de rij &quot;%3&quot; van %2 is van het type %4 in plaats van NSNumber</translation>
    </message>
</context>
<context>
    <name>PropertyList</name>
    <message>
        <source>it is cut off</source>
        <translation>het is afgekapt</translation>
    </message>
    <message>
        <source>an object reaches beyond its part of the file</source>
        <translation>een object reikt verder dan zijn deel van het bestand</translation>
    </message>
    <message>
        <source>a reference points to no object</source>
        <translation>een verwijzing wijst naar geen enkel object</translation>
    </message>
    <message>
        <source>an object&apos;s offset lies outside the file</source>
        <translation>de positie van een object ligt buiten het bestand</translation>
    </message>
    <message>
        <source>an object has a damaged length</source>
        <translation>een object heeft een beschadigde lengte</translation>
    </message>
    <message>
        <source>a string is longer than the file</source>
        <translation>een tekenreeks is langer dan het bestand</translation>
    </message>
    <message>
        <source>a dictionary key is not a string</source>
        <translation>een sleutel van een dictionary is geen tekenreeks</translation>
    </message>
    <message>
        <source>it holds an object of an unknown kind</source>
        <translation>het bevat een object van een onbekende soort</translation>
    </message>
    <message>
        <source>its objects refer to each other far more often than a real file does</source>
        <translation>de objecten verwijzen veel vaker naar elkaar dan in een echt bestand</translation>
    </message>
    <message>
        <source>it is cut off or damaged</source>
        <translation>het is afgekapt of beschadigd</translation>
    </message>
    <message>
        <source>a container is longer than the file</source>
        <translation>een container is langer dan het bestand</translation>
    </message>
    <message>
        <source>The file is a damaged binary property list: %1.</source>
        <translation>Het bestand is een beschadigde binaire property list: %1.</translation>
    </message>
    <message>
        <source>its encoding &quot;%1&quot; is not one this program reads</source>
        <translation>de codering &quot;%1&quot; kan dit programma niet lezen</translation>
    </message>
    <message>
        <source>a tag has no name</source>
        <translation>een tag heeft geen naam</translation>
    </message>
    <message>
        <source>its document type declares entities</source>
        <translation>het documenttype declareert entiteiten</translation>
    </message>
    <message>
        <source>the file ends inside its document type</source>
        <translation>het bestand eindigt binnen zijn documenttype</translation>
    </message>
    <message>
        <source>an &amp; does not start an entity</source>
        <translation>een &amp; begint geen entiteit</translation>
    </message>
    <message>
        <source>&amp;%1; is no character</source>
        <translation>&amp;%1; is geen teken</translation>
    </message>
    <message>
        <source>it refers to an unknown entity &amp;%1;</source>
        <translation>het verwijst naar een onbekende entiteit &amp;%1;</translation>
    </message>
    <message>
        <source>text stands outside of any value</source>
        <translation>er staat tekst buiten elke waarde</translation>
    </message>
    <message>
        <source>the file ends inside a tag</source>
        <translation>het bestand eindigt binnen een tag</translation>
    </message>
    <message>
        <source>an attribute has no value</source>
        <translation>een attribuut heeft geen waarde</translation>
    </message>
    <message>
        <source>an attribute value is not quoted</source>
        <translation>een attribuutwaarde staat niet tussen aanhalingstekens</translation>
    </message>
    <message>
        <source>&lt;%1&gt; stands inside &lt;%2&gt;</source>
        <translation>&lt;%1&gt; staat binnen &lt;%2&gt;</translation>
    </message>
    <message>
        <source>a &lt;plist&gt; element stands inside another value</source>
        <translation>een &lt;plist&gt;-element staat binnen een andere waarde</translation>
    </message>
    <message>
        <source>there is more than one value at the top</source>
        <translation>er staat meer dan één waarde bovenaan</translation>
    </message>
    <message>
        <source>a &lt;key&gt; stands outside a dictionary</source>
        <translation>een &lt;key&gt; staat buiten een dictionary</translation>
    </message>
    <message>
        <source>a value in a dictionary has no &lt;key&gt;</source>
        <translation>een waarde in een dictionary heeft geen &lt;key&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is no property-list element</source>
        <translation>&lt;%1&gt; is geen element van een property list</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; is geen heel getal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; is geen getal</translation>
    </message>
    <message>
        <source>&lt;%1/&gt; holds text</source>
        <translation>&lt;%1/&gt; bevat tekst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>&quot;%1&quot; is geen datum</translation>
    </message>
    <message>
        <source>a closing tag is not closed</source>
        <translation>een sluittag is niet afgesloten</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes nothing</source>
        <translation>&lt;/%1&gt; sluit niets af</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt;</source>
        <translation>&lt;/%1&gt; sluit &lt;%2&gt; af</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; has no value</source>
        <translation>de sleutel &quot;%1&quot; heeft geen waarde</translation>
    </message>
    <message>
        <source>the file ends inside a processing instruction</source>
        <translation>het bestand eindigt binnen een verwerkingsinstructie</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>het bestand eindigt binnen een commentaar</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>het bestand eindigt binnen een CDATA-sectie</translation>
    </message>
    <message>
        <source>the document type stands after the first element</source>
        <translation>het documenttype staat na het eerste element</translation>
    </message>
    <message>
        <source>the piece does not end between two entries</source>
        <translation>het stuk eindigt niet tussen twee vermeldingen</translation>
    </message>
    <message>
        <source>the file ends inside a value</source>
        <translation>het bestand eindigt binnen een waarde</translation>
    </message>
    <message>
        <source>it holds no value</source>
        <translation>het bevat geen waarde</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>regel %1, kolom %2</translation>
    </message>
    <message>
        <source>The file is not a valid property list: %1.</source>
        <translation>Het bestand is geen geldige property list: %1.</translation>
    </message>
    <message>
        <source>The file is not a valid property list: %1 (%2).</source>
        <translation>Het bestand is geen geldige property list: %1 (%2).</translation>
    </message>
    <message>
        <source>One text held control characters or other characters that a property list cannot keep (the first: &quot;%1&quot;); each of them is read as the replacement character �.</source>
        <translation>Eén tekst bevatte stuurtekens of andere tekens die een property list niet kan bewaren (de eerste: &quot;%1&quot;); elk ervan wordt gelezen als het vervangingsteken �.</translation>
    </message>
    <message>
        <source>%1 texts held control characters or other characters that a property list cannot keep (the first: &quot;%2&quot;); each of them is read as the replacement character �.</source>
        <translation>%1 teksten bevatten stuurtekens of andere tekens die een property list niet kan bewaren (de eerste: &quot;%2&quot;); elk ervan wordt gelezen als het vervangingsteken �.</translation>
    </message>
    <message>
        <source>One whole number lies beyond the range of 64 bits (the first: %1); each is read as the nearest end of that range, 9223372036854775807 or -9223372036854775808.</source>
        <translation>Eén heel getal ligt buiten het bereik van 64 bits (het eerste: %1); elk wordt gelezen als het dichtstbijzijnde uiteinde van dat bereik, 9223372036854775807 of -9223372036854775808.</translation>
    </message>
    <message>
        <source>%1 whole numbers lie beyond the range of 64 bits (the first: %2); each is read as the nearest end of that range, 9223372036854775807 or -9223372036854775808.</source>
        <translation>%1 hele getallen liggen buiten het bereik van 64 bits (het eerste: %2); elk wordt gelezen als het dichtstbijzijnde uiteinde van dat bereik, 9223372036854775807 of -9223372036854775808.</translation>
    </message>
    <message>
        <source>The file nests its values more than %1 levels deep, far more than any settings or presets file does.</source>
        <translation>Het bestand nest zijn waarden meer dan %1 niveaus diep, veel dieper dan een instellingen- of sjablonenbestand ooit doet.</translation>
    </message>
    <message>
        <source>The file is %1 MiB, more than the %2 MiB a settings or presets file may have.</source>
        <translation>Het bestand is %1 MiB, meer dan de %2 MiB die een instellingen- of sjablonenbestand mag hebben.</translation>
    </message>
    <message>
        <source>The file is a folder, a device or a named pipe, not a regular file, so it was not read.</source>
        <translation>Het bestand is een map, een apparaat of een named pipe, geen gewoon bestand, dus het is niet gelezen.</translation>
    </message>
    <message>
        <source>There is no file at this path.</source>
        <translation>Op dit pad staat geen bestand.</translation>
    </message>
    <message>
        <source>The file could not be examined: %1.</source>
        <translation>Het bestand kon niet worden onderzocht: %1.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1.</source>
        <translation>Het bestand kon niet worden geopend: %1.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>Het bestand kon niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <source>The file holds a property list of the type %1 where a dictionary was expected.</source>
        <translation>Het bestand bevat een property list van het type %1 waar een dictionary werd verwacht.</translation>
    </message>
</context>
<context>
    <name>RemoteCommands</name>
    <message>
        <source>No tournament is running. Begin it on the clock&apos;s computer.</source>
        <translation>Er loopt geen toernooi. Begin het op de computer van de klok.</translation>
    </message>
    <message>
        <source>This is the last level: moving on ends the tournament. End it on the clock&apos;s computer.</source>
        <translation>Dit is het laatste niveau: doorgaan beëindigt het toernooi. Beëindig het op de computer van de klok.</translation>
    </message>
    <message>
        <source>The clock is paused: resume it first.</source>
        <translation>De klok is gepauzeerd: hervat haar eerst.</translation>
    </message>
    <message>
        <source>Only one player is left.</source>
        <translation>Er is nog maar één speler over.</translation>
    </message>
    <message>
        <source>No player has been knocked out.</source>
        <translation>Er is geen speler uitgeschakeld.</translation>
    </message>
    <message>
        <source>This clock does not know that command.</source>
        <translation>Deze klok kent die opdracht niet.</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Hervat</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Knocked out a player (%1 left)</source>
        <translation>Een speler uitgeschakeld (%1 over)</translation>
    </message>
    <message>
        <source>Brought back a player (%1 left)</source>
        <translation>Een speler teruggehaald (%1 over)</translation>
    </message>
    <message>
        <source>Added an entry (%1 players)</source>
        <translation>Een inschrijving toegevoegd (%1 spelers)</translation>
    </message>
    <message>
        <source>Added a minute</source>
        <translation>Een minuut toegevoegd</translation>
    </message>
    <message>
        <source>Took a minute off</source>
        <translation>Een minuut eraf gehaald</translation>
    </message>
    <message>
        <source>Moved on to the next level</source>
        <translation>Naar het volgende niveau gegaan</translation>
    </message>
    <message>
        <source>Went back a level</source>
        <translation>Een niveau teruggegaan</translation>
    </message>
    <message>
        <source>Added a rebuy</source>
        <translation>Een rebuy toegevoegd</translation>
    </message>
    <message>
        <source>Added an add-on</source>
        <translation>Een add-on toegevoegd</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Choose the player to knock out.</source>
        <translation>Kies de speler die wordt uitgeschakeld.</translation>
    </message>
    <message>
        <source>Knocked out %1</source>
        <translation>%1 uitgeschakeld</translation>
    </message>
    <message>
        <source>Brought back %1</source>
        <translation>%1 teruggehaald</translation>
    </message>
    <message>
        <source>Every open seat is taken. Add a table or open a closed seat on the Players tab of the clock&apos;s computer, then add the entry.</source>
        <translation>Elke open stoel is bezet. Voeg een tafel toe of open een gesloten stoel op het tabblad Spelers van de computer van de klok, en voeg dan de inschrijving toe.</translation>
    </message>
    <message>
        <source>Added entry %1 at table %2, seat %3</source>
        <translation>Inschrijving %1 toegevoegd aan tafel %2, stoel %3</translation>
    </message>
    <message>
        <source>Added entry %1</source>
        <translation>Inschrijving %1 toegevoegd</translation>
    </message>
    <message>
        <source>%1 is not possible now.</source>
        <translation>‘%1’ is nu niet mogelijk.</translation>
    </message>
    <message>
        <source>%1 is not in the tournament any more, or is the last player left.</source>
        <translation>%1 doet niet meer mee aan het toernooi, of is de laatste speler die over is.</translation>
    </message>
</context>
<context>
    <name>RemoteController</name>
    <message>
        <source>Phone %1</source>
        <translation>Telefoon %1</translation>
    </message>
    <message>
        <source>The remote is off. Turn it on below to run this clock from a phone: pause, knock out, add time or move between levels while you walk the room.</source>
        <translation>De afstandsbediening staat uit. Zet haar hieronder aan om deze klok vanaf een telefoon te bedienen: pauzeren, uitschakelen, tijd toevoegen of van niveau wisselen terwijl u door de zaal loopt.</translation>
    </message>
    <message>
        <source>The room view is not running, so no phone can reach the clock. Turn the room view on (Tournament &gt; Room View…).</source>
        <translation>De zaalweergave loopt niet, dus geen telefoon kan de klok bereiken. Zet de zaalweergave aan (Toernooi &gt; Zaalweergave…).</translation>
    </message>
    <message>
        <source>This computer has no network address a phone can reach. Connect it to the room&apos;s network, then press New Code.</source>
        <translation>Deze computer heeft geen netwerkadres dat een telefoon kan bereiken. Verbind hem met het netwerk van de zaal en druk dan op Nieuwe code.</translation>
    </message>
    <message>
        <source>Scan the code with the phone&apos;s camera, on the same network as this computer. The phone stays paired until you unpair it; its commands show on the clock page. The network is plain HTTP: use a private network and unpair the phones after the event.</source>
        <translation>Scan de code met de camera van de telefoon, in hetzelfde netwerk als deze computer. De telefoon blijft gekoppeld tot u hem ontkoppelt; zijn opdrachten verschijnen op de klokpagina. Het netwerk is gewoon HTTP: gebruik een privénetwerk en ontkoppel de telefoons na het evenement.</translation>
    </message>
    <message>
        <source>The code pairs one phone, within %1:%2.</source>
        <translation>De code koppelt één telefoon, binnen %1:%2.</translation>
    </message>
    <message>
        <source>The code has expired. Press New Code for another.</source>
        <translation>De code is verlopen. Druk op Nieuwe code voor een andere.</translation>
    </message>
    <message>
        <source>%1 is paired. Press New Code to pair another phone.</source>
        <translation>%1 is gekoppeld. Druk op Nieuwe code om nog een telefoon te koppelen.</translation>
    </message>
</context>
<context>
    <name>RemoteDevices</name>
    <message>
        <source>Too many pairing attempts: wait a minute, then scan a new code.</source>
        <translation>Te veel koppelpogingen: wacht een minuut en scan dan een nieuwe code.</translation>
    </message>
    <message>
        <source>This pairing code is not valid: it was used already, it is older than two minutes, or it was mistyped. Show a new code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation>Deze koppelcode is niet geldig: hij is al gebruikt, is ouder dan twee minuten of is verkeerd getypt. Toon een nieuwe code met Toernooi &gt; Afstandsbediening koppelen… op de computer van de klok en scan hem.</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Telefoon %1</translation>
    </message>
</context>
<context>
    <name>RemoteHub</name>
    <message>
        <source>The clock was closed.</source>
        <translation>De klok is gesloten.</translation>
    </message>
    <message>
        <source>The remote was turned off on the clock&apos;s computer. This phone can still watch the clock.</source>
        <translation>De afstandsbediening is uitgezet op de computer van de klok. Deze telefoon kan de klok nog wel bekijken.</translation>
    </message>
    <message>
        <source>A command is at most %1 bytes: this one was refused.</source>
        <translation>Een opdracht is hoogstens %1 bytes: deze is geweigerd.</translation>
    </message>
    <message>
        <source>Only the remote&apos;s own page may send commands.</source>
        <translation>Alleen de eigen pagina van de afstandsbediening mag opdrachten sturen.</translation>
    </message>
    <message>
        <source>The remote is turned off. Turn it on in the preferences of the clock&apos;s computer. This phone can still watch the clock.</source>
        <translation>De afstandsbediening staat uit. Zet haar aan in de voorkeuren van de computer van de klok. Deze telefoon kan de klok nog wel bekijken.</translation>
    </message>
    <message>
        <source>Too many remotes are connected. Try again later.</source>
        <translation>Er zijn te veel afstandsbedieningen verbonden. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>A command must be a JSON object.</source>
        <translation>Een opdracht moet een JSON-object zijn.</translation>
    </message>
    <message>
        <source>This phone is not paired with the clock, or it was unpaired. It can still watch the clock. To control it, show a pairing code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation>Deze telefoon is niet gekoppeld met de klok, of hij is ontkoppeld. Hij kan de klok nog wel bekijken. Om haar te bedienen: toon een koppelcode met Toernooi &gt; Afstandsbediening koppelen… op de computer van de klok en scan hem.</translation>
    </message>
    <message>
        <source>Too many commands at once (at most %1 a second): this one was not applied.</source>
        <translation>Te veel opdrachten tegelijk (hoogstens %1 per seconde): deze is niet uitgevoerd.</translation>
    </message>
    <message>
        <source>The message names no command.</source>
        <translation>Het bericht noemt geen opdracht.</translation>
    </message>
    <message>
        <source>The clock takes no commands.</source>
        <translation>De klok neemt geen opdrachten aan.</translation>
    </message>
    <message>
        <source>This phone was unpaired on the clock&apos;s computer. It can still watch the clock.</source>
        <translation>Deze telefoon is ontkoppeld op de computer van de klok. Hij kan de klok nog wel bekijken.</translation>
    </message>
</context>
<context>
    <name>RemotePairingWindow</name>
    <message>
        <source>Pair a Remote</source>
        <translation>Afstandsbediening koppelen</translation>
    </message>
    <message>
        <source>The remote is off.</source>
        <translation>De afstandsbediening staat uit.</translation>
    </message>
    <message>
        <source>&amp;Let paired phones control this clock</source>
        <translation>Gekoppelde telefoons deze klok laten &amp;bedienen</translation>
    </message>
    <message>
        <source>The same switch as in File &gt; Preferences: kept for the next start. Turning it on also turns on the room view.</source>
        <translation>Dezelfde schakelaar als in Bestand &gt; Voorkeuren: geldt ook bij de volgende start. Aanzetten zet ook de zaalweergave aan.</translation>
    </message>
    <message>
        <source>QR code that pairs a phone</source>
        <translation>QR-code die een telefoon koppelt</translation>
    </message>
    <message>
        <source>Address the phone opens</source>
        <translation>Adres dat de telefoon opent</translation>
    </message>
    <message>
        <source>The address of this computer on the network the phone is on</source>
        <translation>Het adres van deze computer in het netwerk waarin de telefoon zit</translation>
    </message>
    <message>
        <source>&amp;New Code</source>
        <translation>&amp;Nieuwe code</translation>
    </message>
    <message>
        <source>Show a new pairing code, good once for two minutes</source>
        <translation>Een nieuwe koppelcode tonen, één keer geldig gedurende twee minuten</translation>
    </message>
    <message>
        <source>Paired phones (double-click a name to rename it):</source>
        <translation>Gekoppelde telefoons (dubbelklik op een naam om hem te hernoemen):</translation>
    </message>
    <message>
        <source>Paired phones</source>
        <translation>Gekoppelde telefoons</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Laatst gebruikt</translation>
    </message>
    <message>
        <source>&amp;Unpair</source>
        <translation>&amp;Ontkoppelen</translation>
    </message>
    <message>
        <source>The chosen phone can no longer give commands, from now on</source>
        <translation>De gekozen telefoon kan vanaf nu geen opdrachten meer geven</translation>
    </message>
    <message>
        <source>Unpair &amp;All</source>
        <translation>&amp;Alle ontkoppelen</translation>
    </message>
    <message>
        <source>No phone can give commands any more, from now on: do this after the event</source>
        <translation>Vanaf nu kan geen enkele telefoon nog opdrachten geven: doe dit na het evenement</translation>
    </message>
    <message>
        <source>No phone is paired.</source>
        <translation>Er is geen telefoon gekoppeld.</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>nog niet</translation>
    </message>
</context>
<context>
    <name>ResumeOffer</name>
    <message>
        <source>Saved Tournament Unreadable</source>
        <translation>Opgeslagen toernooi onleesbaar</translation>
    </message>
    <message>
        <source>The tournament saved in “%1” cannot be resumed: %2. The file could not be moved aside and stays as it is; Varnello starts without it.</source>
        <translation>Het in “%1” opgeslagen toernooi kan niet worden hervat: %2. Het bestand kon niet opzij worden gezet en blijft zoals het is; Varnello start zonder.</translation>
    </message>
    <message>
        <source>The tournament saved in “%1” cannot be resumed: %2. The file was kept as “%3”; Varnello starts without it.</source>
        <translation>Het in “%1” opgeslagen toernooi kan niet worden hervat: %2. Het bestand is bewaard als “%3”; Varnello start zonder.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>the break after round %1</source>
        <translation>de pauze na ronde %1</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>ronde %1</translation>
    </message>
    <message>
        <source>%1 with %2 left, %3 of %4 players</source>
        <translation>%1 met %2 over, %3 van %4 spelers</translation>
    </message>
    <message>
        <source>Resume Tournament</source>
        <translation>Toernooi hervatten</translation>
    </message>
    <message>
        <source>A tournament was running when Varnello stopped. It was last saved at %1, %2 ago: %3. Resume it where it is now (the clock ran on meanwhile), resume it paused where it stood when saved, or discard it?</source>
        <translation>Er liep een toernooi toen Varnello stopte. Het is het laatst opgeslagen om %1, %2 geleden: %3. Hervatten waar het nu is (de klok liep intussen door), gepauzeerd hervatten waar het stond bij het opslaan, of weggooien?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Weggooien</translation>
    </message>
    <message>
        <source>Resume Paused</source>
        <translation>Gepauzeerd hervatten</translation>
    </message>
    <message>
        <source>A paused tournament was open when Varnello stopped: %1. Resume it, paused as it was, or discard it?</source>
        <translation>Er was een gepauzeerd toernooi open toen Varnello stopte: %1. Hervatten, gepauzeerd zoals het was, of weggooien?</translation>
    </message>
    <message>
        <source>Tournament Over</source>
        <translation>Toernooi afgelopen</translation>
    </message>
    <message>
        <source>While Varnello was stopped, the clock of the saved tournament ran past its last level, so the tournament is over. Its last figures stay on the clock page.</source>
        <translation>Terwijl Varnello gestopt was, liep de klok van het opgeslagen toernooi voorbij het laatste niveau, dus het toernooi is afgelopen. De laatste cijfers blijven op de klokpagina staan.</translation>
    </message>
</context>
<context>
    <name>RoomNotice</name>
    <message>
        <source>Colour-up</source>
        <translation>Inwisselen</translation>
    </message>
    <message>
        <source>Chip race</source>
        <translation>Chip race</translation>
    </message>
    <message>
        <source>Expected end</source>
        <translation>Verwacht einde</translation>
    </message>
</context>
<context>
    <name>RoomPage</name>
    <message>
        <source>Varnello Clock</source>
        <translation>Varnello-klok</translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation>Geen toernooi bezig</translation>
    </message>
    <message>
        <source>Tournament Over</source>
        <translation>Toernooi afgelopen</translation>
    </message>
    <message>
        <source>Break Time Remaining</source>
        <translation>Resterende pauzetijd</translation>
    </message>
    <message>
        <source>Round %1 Time Remaining</source>
        <translation>Resterende tijd ronde %1</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Blinds and ante</source>
        <translation>Blinds en ante</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Prize pool and payouts</source>
        <translation>Prijzenpot en uitbetalingen</translation>
    </message>
    <message>
        <source>Table moves</source>
        <translation>Tafelwissels</translation>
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
        <translation>VOLGENDE BLINDS</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>SPELERS</translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation>GEMIDDELDE STACK</translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation>VOLGENDE PAUZE</translation>
    </message>
    <message>
        <source>PRIZE POOL</source>
        <translation>PRIJZENPOT</translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation>FICHES IN HET SPEL</translation>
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
        <translation>UITBETALINGEN</translation>
    </message>
    <message>
        <source>BREAK</source>
        <translation>PAUZE</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>GEPAUZEERD</translation>
    </message>
    <message>
        <source>Find my seat</source>
        <translation>Mijn stoel vinden</translation>
    </message>
    <message>
        <source>Connecting to the clock…</source>
        <translation>Verbinden met de klok…</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>The clock refused the connection.</source>
        <translation>De klok heeft de verbinding geweigerd.</translation>
    </message>
    <message>
        <source>Trying again in 30 seconds.</source>
        <translation>Over 30 seconden opnieuw proberen.</translation>
    </message>
    <message>
        <source>Connection to the clock lost. Reconnecting…</source>
        <translation>Verbinding met de klok verbroken. Opnieuw verbinden…</translation>
    </message>
    <message>
        <source>No word from the clock: connection lost. Reconnecting…</source>
        <translation>Geen bericht van de klok: verbinding verbroken. Opnieuw verbinden…</translation>
    </message>
    <message>
        <source>Varnello Remote</source>
        <translation>Varnello-afstandsbediening</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Afstandsbediening</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Knock Out</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Undo Knock Out</source>
        <translation>Uitschakelen ongedaan maken</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Inschrijving toevoegen</translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation>Rebuy toevoegen</translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation>Add-on toevoegen</translation>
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
        <translation>Vorig niveau</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Volgend niveau</translation>
    </message>
    <message>
        <source>Tap again: %1</source>
        <translation>Tik nogmaals: %1</translation>
    </message>
    <message>
        <source>Knock out: seat (table-seat), entry number or name</source>
        <translation>Uitschakelen: stoel (tafel-stoel), inschrijvingsnummer of naam</translation>
    </message>
    <message>
        <source>3-5, #12 or a name</source>
        <translation>3-5, #12 of een naam</translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation>tafel %1, stoel %2</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>zonder stoel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Room view</source>
        <translation>Zaalweergave</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Verzenden…</translation>
    </message>
    <message>
        <source>Paired as %1. Every command here is shown on the clock&apos;s computer.</source>
        <translation>Gekoppeld als %1. Elke opdracht van hier wordt op de computer van de klok getoond.</translation>
    </message>
    <message>
        <source>Connected as %1.</source>
        <translation>Verbonden als %1.</translation>
    </message>
    <message>
        <source>This phone is not paired: it can only watch the clock. To control it, show a pairing code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation>Deze telefoon is niet gekoppeld: hij kan de klok alleen bekijken. Om haar te bedienen: toon een koppelcode met Toernooi &gt; Afstandsbediening koppelen… op de computer van de klok en scan hem.</translation>
    </message>
    <message>
        <source>Find My Seat</source>
        <translation>Mijn stoel vinden</translation>
    </message>
    <message>
        <source>Your entry number</source>
        <translation>Uw inschrijvingsnummer</translation>
    </message>
    <message>
        <source>Your name or entry number</source>
        <translation>Uw naam of inschrijvingsnummer</translation>
    </message>
    <message>
        <source>Back to the clock</source>
        <translation>Terug naar de klok</translation>
    </message>
    <message>
        <source>The seats are not drawn yet.</source>
        <translation>De stoelen zijn nog niet geloot.</translation>
    </message>
    <message>
        <source>No seat found.</source>
        <translation>Geen stoel gevonden.</translation>
    </message>
    <message>
        <source>Check how your name is spelt or the number on your entry card, or ask the director.</source>
        <translation>Controleer hoe uw naam gespeld is of het nummer op uw inschrijvingskaart, of vraag het de toernooileider.</translation>
    </message>
    <message>
        <source>Type the number on your entry card, or ask the director.</source>
        <translation>Typ het nummer op uw inschrijvingskaart, of vraag het de toernooileider.</translation>
    </message>
    <message>
        <source>Table %1, seat %2</source>
        <translation>Tafel %1, stoel %2</translation>
    </message>
    <message>
        <source>%1 (entry %2): table %3, seat %4</source>
        <translation>%1 (inschrijving %2): tafel %3, stoel %4</translation>
    </message>
    <message>
        <source>Entry %1: table %2, seat %3</source>
        <translation>Inschrijving %1: tafel %2, stoel %3</translation>
    </message>
    <message>
        <source>Your table is breaking: the director will give you a new seat.</source>
        <translation>Uw tafel wordt opgeheven: de toernooileider geeft u een nieuwe stoel.</translation>
    </message>
    <message>
        <source>A player of your table moves: %1.</source>
        <translation>Een speler van uw tafel verhuist: %1.</translation>
    </message>
    <message>
        <source>Your table is breaking: your new seat is table %1, seat %2.</source>
        <translation>Uw tafel wordt opgeheven: uw nieuwe plaats is tafel %1, stoel %2.</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <source>Tournament Over</source>
        <translation>Toernooi afgelopen</translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation>Geen toernooi bezig</translation>
    </message>
    <message>
        <source>Break Time Remaining</source>
        <translation>Resterende pauzetijd</translation>
    </message>
    <message>
        <source>Round %1 Time Remaining</source>
        <translation>Resterende tijd ronde %1</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>SPELERS</translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation>VOLGENDE PAUZE</translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation>GEMIDDELDE STACK</translation>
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
        <translation>VOLGENDE BLINDS</translation>
    </message>
    <message>
        <source>PRIZE POOL</source>
        <translation>PRIJZENPOT</translation>
    </message>
    <message>
        <source>PLACES PAID</source>
        <translation>BETAALDE PLAATSEN</translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation>FICHES IN HET SPEL</translation>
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
        <translation>%1 betaald</translation>
    </message>
    <message>
        <source>Last level</source>
        <translation>Laatste niveau</translation>
    </message>
    <message>
        <source>COLOUR UP</source>
        <translation>INWISSELEN</translation>
    </message>
    <message>
        <source>CHIP RACE</source>
        <translation>CHIP RACE</translation>
    </message>
    <message>
        <source>the %1</source>
        <extracomment>One chip of a colour-up: its value and, in brackets, its colour&apos;s name.</extracomment>
        <translation>de %1</translation>
    </message>
    <message>
        <source>the %1 (%2)</source>
        <translation>de %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Colour up %1</source>
        <translation>%1 inwisselen</translation>
    </message>
    <message>
        <source>%1 × %2 make a %3</source>
        <translation>%1 × %2 maken een %3</translation>
    </message>
    <message>
        <source>a table&apos;s leftovers worth %1 or more make one more %2, no player gets two, nobody is raced out</source>
        <translation>de restfiches van een tafel ter waarde van %1 of meer worden nog één %2, geen speler krijgt er twee, niemand wordt eruit geracet</translation>
    </message>
    <message>
        <source>Expected end about %1, after the last level</source>
        <translation>Verwacht einde rond %1, na het laatste niveau</translation>
    </message>
    <message>
        <source>Expected end about %1</source>
        <translation>Verwacht einde rond %1</translation>
    </message>
    <message>
        <source>Ended %1</source>
        <extracomment>In place of the time left once the tournament is over: the time of day it ended.</extracomment>
        <translation>Afgelopen om %1</translation>
    </message>
    <message>
        <source>Seat %1 → Table %2, seat %3</source>
        <extracomment>A player of the table that breaks: his seat there, and the table and seat he goes to.</extracomment>
        <translation>Stoel %1 → Tafel %2, stoel %3</translation>
    </message>
</context>
<context>
    <name>RoomViewWindow</name>
    <message>
        <source>Room View</source>
        <translation>Zaalweergave</translation>
    </message>
    <message>
        <source>Open this address in a browser on any phone, tablet or TV on the same network, or scan the code with a phone&apos;s camera. The page only shows the clock; nobody can change anything from it.</source>
        <translation>Open dit adres in een browser op een telefoon, tablet of tv in hetzelfde netwerk, of scan de code met de camera van een telefoon. De pagina toont alleen de klok; niemand kan er iets mee wijzigen.</translation>
    </message>
    <message>
        <source>QR code of the room view&apos;s address</source>
        <translation>QR-code van het adres van de zaalweergave</translation>
    </message>
    <message>
        <source>Addresses of the room view</source>
        <translation>Adressen van de zaalweergave</translation>
    </message>
    <message>
        <source>Choose an address to show its QR code</source>
        <translation>Kies een adres om de QR-code ervan te tonen</translation>
    </message>
    <message>
        <source>The room view is off.</source>
        <translation>De zaalweergave staat uit.</translation>
    </message>
    <message>
        <source>&amp;Show the clock on other devices</source>
        <translation>De klok op andere apparaten &amp;tonen</translation>
    </message>
    <message>
        <source>The same switch as in File &gt; Preferences: kept for the next start</source>
        <translation>Dezelfde schakelaar als in Bestand &gt; Voorkeuren: geldt ook bij de volgende start</translation>
    </message>
    <message>
        <source>The room view could not start: %1. Choose another port in the preferences (File &gt; Preferences…) and close them to try again.</source>
        <translation>De zaalweergave kon niet starten: %1. Kies een andere poort in de voorkeuren (Bestand &gt; Voorkeuren…) en sluit ze om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>The room view is off. Turn it on below to show the clock in a browser on any phone, tablet or TV on this network.</source>
        <translation>De zaalweergave staat uit. Zet haar hieronder aan om de klok in een browser te tonen op een telefoon, tablet of tv in dit netwerk.</translation>
    </message>
    <message>
        <source>This computer has no network address that other devices can reach. Connect it to the room&apos;s network; the addresses appear here when this window is opened again.</source>
        <translation>Deze computer heeft geen netwerkadres dat andere apparaten kunnen bereiken. Verbind hem met het netwerk van de zaal; de adressen verschijnen hier als dit venster opnieuw wordt geopend.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) watching now.</source>
        <translation>
            <numerusform>%n apparaat kijkt nu mee.</numerusform>
            <numerusform>%n apparaten kijken nu mee.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScreenSaverGuard</name>
    <message>
        <source>A tournament clock is running</source>
        <translation>Er loopt een toernooiklok</translation>
    </message>
</context>
<context>
    <name>SeatMovesPanel</name>
    <message>
        <source>Table Moves</source>
        <translation>Tafelwissels</translation>
    </message>
    <message>
        <source>The tables are even.</source>
        <translation>De tafels zijn gelijk.</translation>
    </message>
    <message>
        <source>Player moving</source>
        <translation>Speler die verhuist</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>Verplaatsing &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Confirm</source>
        <translation>&amp;Bevestigen</translation>
    </message>
    <message>
        <source>: the final table forms.</source>
        <translation>: de finaletafel wordt gevormd.</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>&amp;Confirm Break</source>
        <translation>Opheffen &amp;bevestigen</translation>
    </message>
    <message>
        <source>&amp;Confirm Move</source>
        <translation>Verplaatsing &amp;bevestigen</translation>
    </message>
    <message>
        <source>The final table plays.</source>
        <translation>De finaletafel speelt.</translation>
    </message>
    <message>
        <source> (then %1 more)</source>
        <translation> (daarna nog %1)</translation>
    </message>
    <message>
        <source>Seat %1 · %2</source>
        <translation>Stoel %1 · %2</translation>
    </message>
    <message>
        <source>Move Not Made</source>
        <translation>Verplaatsing niet uitgevoerd</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Move Not Undone</source>
        <translation>Verplaatsing niet ongedaan gemaakt</translation>
    </message>
    <message>
        <source>font-size: 12pt; font-weight: bold;</source>
        <translation>font-size: 12pt; font-weight: bold;</translation>
    </message>
    <message>
        <source>Player moving (due in the big blind next):</source>
        <translation>Speler die verhuist (volgende hand in de big blind):</translation>
    </message>
    <message>
        <source>font-size: 13pt;</source>
        <translation>font-size: 13pt;</translation>
    </message>
    <message>
        <source>Seat %1 · %2 → Table %3, seat %4</source>
        <translation>Stoel %1 · %2 → Tafel %3, stoel %4</translation>
    </message>
</context>
<context>
    <name>Seating</name>
    <message>
        <source>Entry %1</source>
        <translation>Inschrijving %1</translation>
    </message>
    <message>
        <source>Table number %1 is not a number from 1 to %2.</source>
        <translation>Tafelnummer %1 is geen getal van 1 tot %2.</translation>
    </message>
    <message>
        <source>Table %1 has %2 seats; a table has from 1 to %3 seats.</source>
        <translation>Tafel %1 heeft %2 stoelen; een tafel heeft van 1 tot %3 stoelen.</translation>
    </message>
    <message>
        <source>Table %1 is listed twice: give each table a number of its own.</source>
        <translation>Tafel %1 staat er twee keer in: geef elke tafel een eigen nummer.</translation>
    </message>
    <message>
        <source>There must be at least one table.</source>
        <translation>Er moet minstens één tafel zijn.</translation>
    </message>
    <message>
        <source>There can be at most %1 tables.</source>
        <translation>Er kunnen hoogstens %1 tafels zijn.</translation>
    </message>
    <message>
        <source>There is no table %1.</source>
        <translation>Er is geen tafel %1.</translation>
    </message>
    <message>
        <source>Table %1 has players or has broken: only a table nobody sits at can change while the seats are drawn. Add a table instead.</source>
        <translation>Tafel %1 heeft spelers of is opgeheven: alleen een tafel waar niemand aan zit kan veranderen terwijl de stoelen geloot zijn. Voeg in plaats daarvan een tafel toe.</translation>
    </message>
    <message>
        <source>Table %1 has players or has broken: only a table nobody sits at can go while the seats are drawn.</source>
        <translation>Tafel %1 heeft spelers of is opgeheven: alleen een tafel waar niemand aan zit kan weg terwijl de stoelen geloot zijn.</translation>
    </message>
    <message>
        <source>There is no table to seat the players at: set up the tables first.</source>
        <translation>Er is geen tafel om de spelers aan te plaatsen: stel eerst de tafels in.</translation>
    </message>
    <message>
        <source>There is nobody to seat: add the entries first.</source>
        <translation>Er is niemand om te plaatsen: voeg eerst de inschrijvingen toe.</translation>
    </message>
    <message>
        <source>%1 entries but only %2 open seats: %3 more seats are needed. Nobody was seated; add a table or open seats, then draw again.</source>
        <translation>%1 inschrijvingen, maar slechts %2 open stoelen: er zijn nog %3 stoelen nodig. Er is niemand geplaatst; voeg een tafel toe of open stoelen en loot dan opnieuw.</translation>
    </message>
    <message>
        <source>%1 entries seated at %2 tables.</source>
        <translation>%1 inschrijvingen geplaatst aan %2 tafels.</translation>
    </message>
    <message>
        <source>Nobody has been knocked out.</source>
        <translation>Er is niemand uitgeschakeld.</translation>
    </message>
    <message>
        <source>%1 has re-entered as entry %2: remove that entry first.</source>
        <translation>%1 is opnieuw ingestapt als inschrijving %2: verwijder eerst die inschrijving.</translation>
    </message>
    <message>
        <source>Entry %1 is no longer in the list.</source>
        <translation>Inschrijving %1 staat niet meer in de lijst.</translation>
    </message>
    <message>
        <source>There is no free seat for %1: undo the last table move or open a seat first.</source>
        <translation>Er is geen vrije stoel voor %1: maak eerst de laatste tafelwissel ongedaan of open een stoel.</translation>
    </message>
    <message>
        <source>That move is no longer needed.</source>
        <translation>Die verplaatsing is niet meer nodig.</translation>
    </message>
    <message>
        <source>%1 does not sit at table %2: choose a player of that table.</source>
        <translation>%1 zit niet aan tafel %2: kies een speler van die tafel.</translation>
    </message>
    <message>
        <source>No table is breaking.</source>
        <translation>Er wordt geen tafel opgeheven.</translation>
    </message>
    <message>
        <source>No move has been made.</source>
        <translation>Er is geen verplaatsing gedaan.</translation>
    </message>
    <message>
        <source>%1 is no longer where the move put him, or his old seat is taken: move the players by hand.</source>
        <translation>%1 zit niet meer waar de verplaatsing hem neerzette, of zijn oude stoel is bezet: verplaats de spelers met de hand.</translation>
    </message>
    <message>
        <source>Table %1 → Table %2, seat %3</source>
        <translation>Tafel %1 → Tafel %2, stoel %3</translation>
    </message>
    <message>
        <source>Table %1 is breaking</source>
        <translation>Tafel %1 wordt opgeheven</translation>
    </message>
    <message>
        <source>its entries or tables are missing</source>
        <translation>de inschrijvingen of tafels ontbreken</translation>
    </message>
    <message>
        <source>it has more entries or tables than a tournament can have</source>
        <translation>het heeft meer inschrijvingen of tafels dan een toernooi kan hebben</translation>
    </message>
    <message>
        <source>an entry is damaged</source>
        <translation>een inschrijving is beschadigd</translation>
    </message>
    <message>
        <source>its entry numbers are not in order</source>
        <translation>de inschrijvingsnummers staan niet op volgorde</translation>
    </message>
    <message>
        <source>a table is damaged</source>
        <translation>een tafel is beschadigd</translation>
    </message>
    <message>
        <source>table %1 seats an entry that cannot sit there</source>
        <translation>tafel %1 plaatst een inschrijving die daar niet kan zitten</translation>
    </message>
    <message>
        <source>a knock-out names an entry that is not out</source>
        <translation>een uitschakeling noemt een inschrijving die niet uit is</translation>
    </message>
</context>
<context>
    <name>SeatingCommands</name>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Draw Seats</source>
        <translation>Stoelen loten</translation>
    </message>
    <message>
        <source>Confirm Table Move</source>
        <translation>Tafelwissel bevestigen</translation>
    </message>
    <message>
        <source>Undo Table Move</source>
        <translation>Tafelwissel ongedaan maken</translation>
    </message>
    <message>
        <source>Finishing List…</source>
        <translation>Einduitslag…</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>S&amp;pelers</translation>
    </message>
    <message>
        <source>Not Knocked Out</source>
        <translation>Niet uitgeschakeld</translation>
    </message>
    <message>
        <source>%1 is not in the tournament any more, or is the last player left.</source>
        <translation>%1 zit niet meer in het toernooi, of is de laatste speler die over is.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Knock-Out Not Undone</source>
        <translation>Uitschakeling niet ongedaan gemaakt</translation>
    </message>
    <message>
        <source>No Free Seat</source>
        <translation>Geen vrije stoel</translation>
    </message>
    <message>
        <source>Entry %1 Seated</source>
        <translation>Inschrijving %1 geplaatst</translation>
    </message>
    <message>
        <source>Every open seat is taken or held for a table move. Add a table or open a closed seat on the Players tab, then add the entry again.</source>
        <translation>Elke open stoel is bezet of vrijgehouden voor een tafelwissel. Voeg een tafel toe of open een gesloten stoel op het tabblad Spelers en voeg de inschrijving dan opnieuw toe.</translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation>tafel %1, stoel %2</translation>
    </message>
    <message>
        <source>%1 re-enters as entry %2 and sits at %3.</source>
        <translation>%1 stapt opnieuw in als inschrijving %2 en zit aan %3.</translation>
    </message>
    <message>
        <source>Entry %1 sits at %2. Type a name for it on the Players tab if you have one.</source>
        <translation>Inschrijving %1 zit aan %2. Typ op het tabblad Spelers een naam ervoor als u die hebt.</translation>
    </message>
    <message>
        <source>%1 (entry %2) sits at %3.</source>
        <translation>%1 (inschrijving %2) zit aan %3.</translation>
    </message>
</context>
<context>
    <name>SeatingDocuments</name>
    <message>
        <source>Save As:</source>
        <translation>Opslaan als:</translation>
    </message>
    <message>
        <source>%1 Not Saved</source>
        <translation>%1 niet opgeslagen</translation>
    </message>
    <message>
        <source>The %1 could not be saved to “%2”: %3. Choose another place.</source>
        <translation>De %1 kon niet worden opgeslagen in “%2”: %3. Kies een andere plek.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Tafel %1</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Stoel</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Inschrijving</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>(closed)</source>
        <translation>(gesloten)</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>CSV File</source>
        <translation>CSV-bestand</translation>
    </message>
    <message>
        <source>%1 players at %2 tables · draw %3</source>
        <translation>%1 spelers aan %2 tafels · loting %3</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>is neither 1 (on) nor 0 (off)</source>
        <translation>is 1 (aan) noch 0 (uit)</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>is geen tekst</translation>
    </message>
    <message>
        <source>is not the path of a sound file</source>
        <translation>is niet het pad van een geluidsbestand</translation>
    </message>
    <message>
        <source>is a file that does not exist</source>
        <translation>is een bestand dat niet bestaat</translation>
    </message>
    <message>
        <source>is not a whole number of minutes, 1 or more</source>
        <translation>is geen heel aantal minuten, 1 of meer</translation>
    </message>
    <message>
        <source>is not a volume from 0 to 100</source>
        <translation>is geen volume van 0 tot 100</translation>
    </message>
    <message>
        <source>is not a port from 1 to 65535</source>
        <translation>is geen poort van 1 tot 65535</translation>
    </message>
    <message>
        <source>is not a speaking rate from -10 to 10</source>
        <translation>is geen spreeksnelheid van -10 tot 10</translation>
    </message>
    <message>
        <source>is not one of 0 (off), 1, 2 or 5 minutes</source>
        <translation>is niet een van 0 (uit), 1, 2 of 5 minuten</translation>
    </message>
    <message>
        <source>is not a whole unit from 1 to 1000000</source>
        <translation>is geen hele eenheid van 1 tot 1000000</translation>
    </message>
    <message>
        <source>is not a dictionary of money settings</source>
        <translation>is geen dictionary van geldinstellingen</translation>
    </message>
    <message>
        <source>is not a language Varnello is translated into</source>
        <translation>is geen taal waarin Varnello is vertaald</translation>
    </message>
    <message>
        <source>is not a list of paired phones</source>
        <translation>is geen lijst van gekoppelde telefoons</translation>
    </message>
    <message>
        <source>holds phones that cannot be used (they are left out and must be paired again)</source>
        <translation>bevat telefoons die niet kunnen worden gebruikt (ze worden weggelaten en moeten opnieuw worden gekoppeld)</translation>
    </message>
    <message>
        <source>break length</source>
        <translation>pauzeduur</translation>
    </message>
    <message>
        <source>play sounds</source>
        <translation>geluiden afspelen</translation>
    </message>
    <message>
        <source>volume of the new-level sound</source>
        <translation>volume van het geluid voor een nieuw niveau</translation>
    </message>
    <message>
        <source>volume of the break sound</source>
        <translation>volume van het pauzegeluid</translation>
    </message>
    <message>
        <source>sound for a new level</source>
        <translation>geluid voor een nieuw niveau</translation>
    </message>
    <message>
        <source>sound for a break</source>
        <translation>geluid voor een pauze</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versie</translation>
    </message>
    <message>
        <source>room view</source>
        <translation>zaalweergave</translation>
    </message>
    <message>
        <source>room view port</source>
        <translation>poort van de zaalweergave</translation>
    </message>
    <message>
        <source>show player names in the room view</source>
        <translation>spelersnamen tonen in de zaalweergave</translation>
    </message>
    <message>
        <source>show the expected end on the room&apos;s displays</source>
        <translation>het verwachte einde tonen op de schermen van de zaal</translation>
    </message>
    <message>
        <source>speak announcements</source>
        <translation>aankondigingen uitspreken</translation>
    </message>
    <message>
        <source>speech engine</source>
        <translation>spraakengine</translation>
    </message>
    <message>
        <source>voice</source>
        <translation>stem</translation>
    </message>
    <message>
        <source>speaking rate</source>
        <translation>spreeksnelheid</translation>
    </message>
    <message>
        <source>speech volume</source>
        <translation>volume van de spraak</translation>
    </message>
    <message>
        <source>warning before the end of a level</source>
        <translation>waarschuwing voor het einde van een niveau</translation>
    </message>
    <message>
        <source>currency</source>
        <translation>valuta</translation>
    </message>
    <message>
        <source>payout rounding</source>
        <translation>afronding van de uitbetalingen</translation>
    </message>
    <message>
        <source>buy-in and prizes of the last tournament</source>
        <translation>buy-in en prijzen van het laatste toernooi</translation>
    </message>
    <message>
        <source>language</source>
        <translation>taal</translation>
    </message>
    <message>
        <source>remote control from paired phones</source>
        <translation>bediening vanaf gekoppelde telefoons</translation>
    </message>
    <message>
        <source>paired phones</source>
        <translation>gekoppelde telefoons</translation>
    </message>
    <message>
        <source>on</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>no paired phones</source>
        <translation>geen gekoppelde telefoons</translation>
    </message>
    <message>
        <source>the one phone that can be used</source>
        <translation>de ene telefoon die kan worden gebruikt</translation>
    </message>
    <message>
        <source>the %1 phones that can be used</source>
        <translation>de %1 telefoons die kunnen worden gebruikt</translation>
    </message>
    <message>
        <source>the system&apos;s currency</source>
        <translation>de valuta van het systeem</translation>
    </message>
    <message>
        <source>no buy-in</source>
        <translation>geen buy-in</translation>
    </message>
    <message>
        <source>the system&apos;s language</source>
        <translation>de taal van het systeem</translation>
    </message>
    <message>
        <source>the default voice</source>
        <translation>de standaardstem</translation>
    </message>
    <message>
        <source>the first engine installed</source>
        <translation>de eerste geïnstalleerde engine</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuten</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>een lijst</translation>
    </message>
    <message>
        <source>a dictionary</source>
        <translation>een dictionary</translation>
    </message>
    <message>
        <source>a value of the type %1</source>
        <translation>een waarde van het type %1</translation>
    </message>
    <message>
        <source>The %1 setting (%2) in the settings file is %3, which %4; %5 is used instead.</source>
        <translation>De instelling &quot;%1&quot; (%2) in het instellingenbestand is %3; deze waarde %4. In plaats daarvan wordt %5 gebruikt.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the unreadable file could not be kept beside it first: %1</source>
        <translation>het onleesbare bestand kon niet eerst ernaast worden bewaard: %1</translation>
    </message>
</context>
<context>
    <name>SetupController</name>
    <message>
        <source>Type the number of players as a whole number from 1 to %1.</source>
        <translation>Typ het aantal spelers als heel getal van 1 tot %1.</translation>
    </message>
    <message>
        <source>Type the chips each player starts with as a whole number, 1 or more.</source>
        <translation>Typ de fiches waarmee elke speler begint als heel getal, 1 of meer.</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nieuw sjabloon</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Sjabloon opslaan</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Sjabloon opslaan als</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Sjabloon hernoemen</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Sjabloon verwijderen</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Sjabloon importeren</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Sjabloon exporteren</translation>
    </message>
    <message>
        <source>The number of players &quot;%1&quot; is not a whole number from 1 to %2.</source>
        <translation>Het aantal spelers &quot;%1&quot; is geen heel getal van 1 tot %2.</translation>
    </message>
    <message>
        <source>The starting stack &quot;%1&quot; is not a whole number of chips, 1 or more.</source>
        <translation>De startstack &quot;%1&quot; is geen heel aantal fiches, 1 of meer.</translation>
    </message>
    <message>
        <source>Cannot Begin Tournament</source>
        <translation>Kan het toernooi niet beginnen</translation>
    </message>
    <message>
        <source>%1  Correct the marked field in the editor, then begin again.</source>
        <translation>%1  Verbeter het gemarkeerde veld in de editor en begin dan opnieuw.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Altered Levels?</source>
        <translation>Gewijzigde niveaus opslaan?</translation>
    </message>
    <message>
        <source>You have altered the current level.  Save before changing?</source>
        <translation>U hebt het huidige niveau gewijzigd.  Opslaan voor het wisselen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Presets not saved</source>
        <translation>Sjablonen niet opgeslagen</translation>
    </message>
    <message>
        <source>The presets file %1 could not be written at the last save, so it lacks your latest presets.  Stay to mend the problem and save again, or quit and lose them.</source>
        <translation>Het sjablonenbestand %1 kon bij het laatste opslaan niet worden geschreven, dus uw laatste sjablonen ontbreken erin.  Blijf om het probleem op te lossen en sla opnieuw op, of sluit af en verlies ze.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Blijven</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Toch afsluiten</translation>
    </message>
    <message>
        <source>Save changes before quitting?</source>
        <translation>Wijzigingen opslaan voor het afsluiten?</translation>
    </message>
    <message>
        <source>The levels in the table are not saved in any preset.  Save them as a new preset before Varnello quits?</source>
        <translation>De niveaus in de tabel zijn in geen enkel sjabloon opgeslagen.  Ze opslaan als nieuw sjabloon voordat Varnello afsluit?</translation>
    </message>
    <message>
        <source>The levels of %1 have changes that are not saved.  Save them before Varnello quits?</source>
        <translation>De niveaus van %1 hebben wijzigingen die niet zijn opgeslagen.  Ze opslaan voordat Varnello afsluit?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Weggooien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Levels Not Deleted</source>
        <translation>Niveaus niet verwijderd</translation>
    </message>
    <message>
        <source>The running tournament needs at least one level. Keep one level, or end the tournament first.</source>
        <translation>Het lopende toernooi heeft minstens één niveau nodig. Houd één niveau, of beëindig eerst het toernooi.</translation>
    </message>
    <message>
        <source>Delete Multiple Levels</source>
        <translation>Meerdere niveaus verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete multiple levels?</source>
        <translation>Weet u zeker dat u meerdere niveaus wilt verwijderen?</translation>
    </message>
    <message>
        <source>No New Levels During a Tournament</source>
        <translation>Geen nieuwe niveaus tijdens een toernooi</translation>
    </message>
    <message>
        <source>New would empty the levels of the running tournament. End the tournament first, or use Save As to keep these levels under a new name.</source>
        <translation>Nieuw zou de niveaus van het lopende toernooi leegmaken. Beëindig eerst het toernooi, of gebruik Opslaan als om deze niveaus onder een nieuwe naam te bewaren.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected preset?</source>
        <translation>Weet u zeker dat u het gekozen sjabloon wilt verwijderen?</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Naam bestaat al</translation>
    </message>
    <message>
        <source>The name %1 already exists, please provide a unique identifier</source>
        <translation>De naam %1 bestaat al; geef een unieke naam op</translation>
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
        <translation>Sjabloon voor blindstructuur</translation>
    </message>
    <message>
        <source>P&amp;reset:</source>
        <translation>S&amp;jabloon:</translation>
    </message>
    <message>
        <source>Choose the blind structure to edit and to play</source>
        <translation>Kies de blindstructuur om te bewerken en te spelen</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Sjabloon</translation>
    </message>
    <message>
        <source>Preset commands</source>
        <translation>Opdrachten voor sjablonen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Opslaan als…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Hernoemen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Start a new, empty preset</source>
        <translation>Een nieuw, leeg sjabloon beginnen</translation>
    </message>
    <message>
        <source>Store the levels into the selected preset</source>
        <translation>De niveaus in het gekozen sjabloon opslaan</translation>
    </message>
    <message>
        <source>Store the levels as a new preset</source>
        <translation>De niveaus als nieuw sjabloon opslaan</translation>
    </message>
    <message>
        <source>Give the selected preset another name</source>
        <translation>Het gekozen sjabloon een andere naam geven</translation>
    </message>
    <message>
        <source>Delete the selected preset</source>
        <translation>Het gekozen sjabloon verwijderen</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nieuw sjabloon</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Sjabloon opslaan</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Sjabloon opslaan als</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Sjabloon hernoemen</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Sjabloon verwijderen</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Toernooi</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Spelers:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Players at the start of the tournament</source>
        <translation>Spelers bij het begin van het toernooi</translation>
    </message>
    <message>
        <source>Starting &amp;stack:</source>
        <translation>Startsta&amp;ck:</translation>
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
        <translation>Fiches waarmee elke speler begint</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaus</translation>
    </message>
    <message>
        <source>Level commands</source>
        <translation>Opdrachten voor niveaus</translation>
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
        <translation>Een niveau toevoegen na het laatste</translation>
    </message>
    <message>
        <source>Delete the selected levels</source>
        <translation>De gekozen niveaus verwijderen</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Niveau toevoegen</translation>
    </message>
    <message>
        <source>Delete Selected Levels</source>
        <translation>Gekozen niveaus verwijderen</translation>
    </message>
    <message>
        <source>When a value changes:</source>
        <translation>Als een waarde verandert:</translation>
    </message>
    <message>
        <source>Continue blinds below</source>
        <translation>Blinds hieronder doortrekken</translation>
    </message>
    <message>
        <source>A changed small blind continues its step through the later levels</source>
        <translation>Een gewijzigde small blind zet zijn stap voort in de latere niveaus</translation>
    </message>
    <message>
        <source>Same ante below</source>
        <translation>Zelfde ante hieronder</translation>
    </message>
    <message>
        <source>A changed ante is given to every later level</source>
        <translation>Een gewijzigde ante gaat naar elk later niveau</translation>
    </message>
    <message>
        <source>Same minutes for all</source>
        <translation>Zelfde minuten voor alle</translation>
    </message>
    <message>
        <source>A changed duration is given to every level</source>
        <translation>Een gewijzigde duur gaat naar elk niveau</translation>
    </message>
    <message>
        <source>Suggest Levels</source>
        <translation>Niveaus voorstellen</translation>
    </message>
    <message>
        <source>Suggest Levels…</source>
        <translation>Niveaus voorstellen…</translation>
    </message>
    <message>
        <source>Let the assistant suggest a whole blind structure</source>
        <translation>De assistent een hele blindstructuur laten voorstellen</translation>
    </message>
    <message>
        <source>Buy-in and Prizes</source>
        <translation>Buy-in en prijzen</translation>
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
        <translation>Wat elke inschrijving in de prijzenpot betaalt, in hele eenheden van de valuta</translation>
    </message>
    <message>
        <source>+ &amp;fee:</source>
        <translation>+ &amp;fee:</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Fee</translation>
    </message>
    <message>
        <source>What each entry pays the house on top of the buy-in; not part of the prize pool</source>
        <translation>Wat elke inschrijving bovenop de buy-in aan het huis betaalt; geen deel van de prijzenpot</translation>
    </message>
    <message>
        <source>&amp;Guaranteed pool:</source>
        <translation>&amp;Gegarandeerde pot:</translation>
    </message>
    <message>
        <source>Guaranteed prize pool</source>
        <translation>Gegarandeerde prijzenpot</translation>
    </message>
    <message>
        <source>The prize pool is at least this much, however few enter</source>
        <translation>De prijzenpot is minstens zoveel, hoe weinig er ook meedoen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Allow rebuys</source>
        <translation>Rebuys toestaan</translation>
    </message>
    <message>
        <source>&amp;Rebuys</source>
        <translation>&amp;Rebuys</translation>
    </message>
    <message>
        <source>Players may buy chips again, up to and including the chosen level</source>
        <translation>Spelers mogen opnieuw fiches kopen, tot en met het gekozen niveau</translation>
    </message>
    <message>
        <source>Rebuy price</source>
        <translation>Prijs van een rebuy</translation>
    </message>
    <message>
        <source>What a rebuy costs; all of it goes into the prize pool</source>
        <translation>Wat een rebuy kost; alles gaat in de prijzenpot</translation>
    </message>
    <message>
        <source>for</source>
        <translation>voor</translation>
    </message>
    <message>
        <source>Rebuy chips</source>
        <translation>Rebuyfiches</translation>
    </message>
    <message>
        <source>Chips a rebuy gives</source>
        <translation>Fiches die een rebuy geeft</translation>
    </message>
    <message>
        <source>chips, up to &amp;level:</source>
        <translation>fiches, tot en met &amp;niveau:</translation>
    </message>
    <message>
        <source>Last rebuy level</source>
        <translation>Laatste rebuyniveau</translation>
    </message>
    <message>
        <source>Rebuys are taken through this level and the break after it</source>
        <translation>Rebuys worden aangenomen tot en met dit niveau en de pauze erna</translation>
    </message>
    <message>
        <source>Offer an add-on</source>
        <translation>Een add-on aanbieden</translation>
    </message>
    <message>
        <source>&amp;Add-on</source>
        <translation>&amp;Add-on</translation>
    </message>
    <message>
        <source>Every player may buy extra chips once, at the chosen break</source>
        <translation>Elke speler mag één keer extra fiches kopen, in de gekozen pauze</translation>
    </message>
    <message>
        <source>Add-on price</source>
        <translation>Prijs van de add-on</translation>
    </message>
    <message>
        <source>What the add-on costs; all of it goes into the prize pool</source>
        <translation>Wat de add-on kost; alles gaat in de prijzenpot</translation>
    </message>
    <message>
        <source>Add-on chips</source>
        <translation>Add-onfiches</translation>
    </message>
    <message>
        <source>Chips the add-on gives</source>
        <translation>Fiches die de add-on geeft</translation>
    </message>
    <message>
        <source>chips, at the break a&amp;fter level:</source>
        <translation>fiches, in de &amp;pauze na niveau:</translation>
    </message>
    <message>
        <source>Add-on break</source>
        <translation>Add-onpauze</translation>
    </message>
    <message>
        <source>The add-on is taken at the break after this level and during the level that follows it</source>
        <translation>De add-on wordt aangenomen in de pauze na dit niveau en tijdens het niveau dat erop volgt</translation>
    </message>
    <message>
        <source>Prize pool and payouts</source>
        <translation>Prijzenpot en uitbetalingen</translation>
    </message>
    <message>
        <source>Pa&amp;youts…</source>
        <translation>Uit&amp;betalingen…</translation>
    </message>
    <message>
        <source>Choose the share of the prize pool each place gets</source>
        <translation>Kies het deel van de prijzenpot dat elke plaats krijgt</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Sounds (*.wav *.aif *.aiff *.aifc *.flac *.ogg *.oga *.mp3 *.m4a *.caf)</source>
        <translation>Geluiden (*.wav *.aif *.aiff *.aifc *.flac *.ogg *.oga *.mp3 *.m4a *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>no audio output was found: no sound server (PulseAudio or PipeWire) answers and no sound card is there</source>
        <translation>er is geen audio-uitvoer gevonden: geen geluidsserver (PulseAudio of PipeWire) antwoordt en er is geen geluidskaart</translation>
    </message>
    <message>
        <source>it is not a sound the player can read</source>
        <translation>het is geen geluid dat de speler kan lezen</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Audio streaming error.</source>
        <translation>Fout bij het streamen van audio.</translation>
    </message>
    <message>
        <source>the engine is not installed</source>
        <translation>de engine is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>the engine did not answer</source>
        <translation>de engine gaf geen antwoord</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <translation>hij gaf binnen %1 seconden geen antwoord</translation>
    </message>
    <message>
        <source>no speech engine is installed</source>
        <translation>er is geen spraakengine geïnstalleerd</translation>
    </message>
</context>
<context>
    <name>SpeechPreferences</name>
    <message>
        <source>The speech engine %1 cannot start: %2. %3</source>
        <translation>De spraakengine %1 kan niet starten: %2. %3</translation>
    </message>
    <message>
        <source>The speech engine %1 broke off at first, then said it in full. %2</source>
        <translation>De spraakengine %1 brak eerst af en sprak het daarna volledig uit. %2</translation>
    </message>
    <message>
        <source>The speech engine %1 broke off (%2) and did not say “%3”, even when tried again. Sounds are not affected. %4</source>
        <translation>De spraakengine %1 brak af (%2) en sprak “%3” niet uit, ook niet bij een nieuwe poging. Geluiden zijn niet getroffen. %4</translation>
    </message>
    <message>
        <source>Default voice</source>
        <translation>Standaardstem</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (niet geïnstalleerd)</translation>
    </message>
    <message>
        <source>No speech engine is installed, so announcements cannot be spoken. Install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng (or qt6-speech-flite-plugin), then start Varnello again.</source>
        <translation>Er is geen spraakengine geïnstalleerd, dus aankondigingen kunnen niet worden uitgesproken. Installeer de pakketten qt6-speech-speechd-plugin en speech-dispatcher-espeak-ng (of qt6-speech-flite-plugin) en start Varnello dan opnieuw.</translation>
    </message>
    <message>
        <source>The speech engine %1 offers no voice it can speak with, so announcements cannot be spoken. Reinstall the engine (for flite, the package qt6-speech-flite-plugin), then start Varnello again.</source>
        <translation>De spraakengine %1 biedt geen stem waarmee hij kan spreken, dus aankondigingen kunnen niet worden uitgesproken. Installeer de engine opnieuw (voor flite het pakket qt6-speech-flite-plugin) en start Varnello dan opnieuw.</translation>
    </message>
    <message>
        <source>Choose a voice of speech-dispatcher above, then press Test Voice.</source>
        <translation>Kies hierboven een stem van speech-dispatcher en druk dan op Stem testen.</translation>
    </message>
    <message>
        <source>The speech-dispatcher engine speaks more steadily: install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation>De engine speech-dispatcher spreekt gelijkmatiger: installeer de pakketten qt6-speech-speechd-plugin en speech-dispatcher-espeak-ng en start Varnello dan opnieuw.</translation>
    </message>
    <message>
        <source>Choose another voice above, then press Test Voice.</source>
        <translation>Kies hierboven een andere stem en druk dan op Stem testen.</translation>
    </message>
    <message>
        <source>The voice %1 is not installed on this computer; the default voice speaks instead. Choose another voice to replace it.</source>
        <translation>De stem %1 is niet geïnstalleerd op deze computer; de standaardstem spreekt in plaats daarvan. Kies een andere stem om haar te vervangen.</translation>
    </message>
    <message>
        <source>Announcements are spoken by %1.</source>
        <translation>Aankondigingen worden uitgesproken door %1.</translation>
    </message>
    <message>
        <source>Announcements are spoken by %1 with the voice %2.</source>
        <translation>Aankondigingen worden uitgesproken door %1 met de stem %2.</translation>
    </message>
    <message>
        <source>Announcements are spoken by %1 with its default voice, %2.</source>
        <translation>Aankondigingen worden uitgesproken door %1 met zijn standaardstem, %2.</translation>
    </message>
    <message>
        <source>The speech engine %1 has no voice for the language of the windows, so the announcements are spoken in English.</source>
        <translation>De spraakengine %1 heeft geen Nederlandse stem, dus de aankondigingen worden in het Engels uitgesproken.</translation>
    </message>
    <message>
        <source>To hear them in the language of the windows, install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation>Installeer de pakketten qt6-speech-speechd-plugin en speech-dispatcher-espeak-ng om ze in het Nederlands te horen en start Varnello daarna opnieuw.</translation>
    </message>
    <message>
        <source>To hear them in the language of the windows, install the package speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation>Installeer het pakket speech-dispatcher-espeak-ng om ze in het Nederlands te horen en start Varnello daarna opnieuw.</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <translation>
            <numerusform>%1 minuut</numerusform>
            <numerusform>%1 minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 second(s)</source>
        <translation>
            <numerusform>%1 seconde</numerusform>
            <numerusform>%1 seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time of minutes and seconds: &quot;one minute thirty seconds&quot;</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Level %1. Small blind %2, big blind %3.</source>
        <translation>Niveau %1. Small blind %2, big blind %3.</translation>
    </message>
    <message>
        <source>Ante %1.</source>
        <translation>Ante %1.</translation>
    </message>
    <message>
        <source>Break.</source>
        <translation>Pauze.</translation>
    </message>
    <message>
        <source>Break, %1.</source>
        <translation>Pauze van %1.</translation>
    </message>
    <message>
        <source>The break is over.</source>
        <translation>De pauze is voorbij.</translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this level.</source>
        <translation>
            <numerusform>Nog %1 in dit niveau.</numerusform>
            <numerusform>Nog %1 in dit niveau.</numerusform>
        </translation>
    </message>
    <message>
        <source>The tournament is over.</source>
        <translation>Het toernooi is afgelopen.</translation>
    </message>
    <message>
        <source>The final table forms at table %1.</source>
        <translation>De finaletafel wordt gevormd aan tafel %1.</translation>
    </message>
    <message>
        <source>the %1 chips</source>
        <translation>de fiches van %1</translation>
    </message>
    <message>
        <source>the %1 chips, %2</source>
        <translation>de fiches van %1, %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>The last two of a list: &quot;the 5 chips, and the 25 chips&quot;</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Colour up %1.</source>
        <translation>Inwisseling: %1.</translation>
    </message>
    <message>
        <source>Table %1 is breaking.</source>
        <translation>Tafel %1 wordt opgeheven.</translation>
    </message>
    <message>
        <source>A player from table %1 moves to table %2, seat %3.</source>
        <translation>Een speler van tafel %1 gaat naar tafel %2, stoel %3.</translation>
    </message>
</context>
<context>
    <name>StartAtLevelPanel</name>
    <message>
        <source>Start at Level</source>
        <translation>Beginnen bij niveau</translation>
    </message>
    <message>
        <source>Begin at this level, with this time left:</source>
        <translation>Beginnen bij dit niveau, met deze resterende tijd:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau:</translation>
    </message>
    <message>
        <source>Level to start at</source>
        <translation>Niveau om bij te beginnen</translation>
    </message>
    <message>
        <source>&amp;Time left:</source>
        <translation>&amp;Resterende tijd:</translation>
    </message>
    <message>
        <source>Minutes left</source>
        <translation>Resterende minuten</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Resterende seconden</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Move the running tournament to this level, with this time left:</source>
        <translation>Het lopende toernooi naar dit niveau verplaatsen, met deze resterende tijd:</translation>
    </message>
    <message>
        <source>Begin the tournament at this level, with this time left:</source>
        <translation>Het toernooi bij dit niveau beginnen, met deze resterende tijd:</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <source>Round %1: %2/%3, ante %4 (%5 min)</source>
        <translation>Ronde %1: %2/%3, ante %4 (%5 min)</translation>
    </message>
    <message>
        <source>Set Time Left</source>
        <translation>Resterende tijd instellen</translation>
    </message>
    <message>
        <source>Time left in %1:</source>
        <translation>Resterende tijd in %1:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
</context>
<context>
    <name>StructurePlan</name>
    <message>
        <source>Give the players (2 or more), the starting stack, the length the room has and the level length, each above 0.</source>
        <translation>Geef de spelers (2 of meer), de startstack, de duur die de zaal heeft en de niveauduur op, elk boven 0.</translation>
    </message>
    <message>
        <source>%1 is too short for %2 players with %3 chips each and %4-minute levels: the quickest smooth structure (the big blind growing at most %5× a level) lasts about %6. It is shown below.</source>
        <translation>%1 is te kort voor %2 spelers met elk %3 fiches en niveaus van %4 minuten: de snelste gelijkmatige structuur (de big blind groeit hoogstens %5× per niveau) duurt ongeveer %6. Die staat hieronder.</translation>
    </message>
    <message>
        <source>%1 is more than %2 players with %3 chips each need with %4-minute levels: the slowest smooth structure (the big blind growing at least %5× a level) lasts about %6. It is shown below.</source>
        <translation>%1 is meer dan %2 spelers met elk %3 fiches nodig hebben bij niveaus van %4 minuten: de traagste gelijkmatige structuur (de big blind groeit minstens %5× per niveau) duurt ongeveer %6. Die staat hieronder.</translation>
    </message>
    <message>
        <source> For about %1, use %2-minute levels.</source>
        <translation> Neem voor ongeveer %1 niveaus van %2 minuten.</translation>
    </message>
    <message>
        <source> For a shorter tournament, plan fewer players or shorter levels.</source>
        <translation> Plan voor een korter toernooi minder spelers of kortere niveaus.</translation>
    </message>
    <message>
        <source> For a longer tournament, plan longer levels or more players.</source>
        <translation> Plan voor een langer toernooi langere niveaus of meer spelers.</translation>
    </message>
</context>
<context>
    <name>SuggestPanel</name>
    <message>
        <source>Blind Level Assistant</source>
        <translation>Assistent voor blindniveaus</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Blinds</translation>
    </message>
    <message>
        <source>From the initial stack</source>
        <translation>Vanuit de startstack</translation>
    </message>
    <message>
        <source>Suggest the stack</source>
        <translation>De stack voorstellen</translation>
    </message>
    <message>
        <source>Smallest chip:</source>
        <translation>Kleinste fiche:</translation>
    </message>
    <message>
        <source>Smallest chip</source>
        <translation>Kleinste fiche</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>Level length (minutes):</source>
        <translation>Niveauduur (minuten):</translation>
    </message>
    <message>
        <source>Level length in minutes</source>
        <translation>Niveauduur in minuten</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Tournament length (hours):</source>
        <translation>Toernooiduur (uren):</translation>
    </message>
    <message>
        <source>Tournament length in hours</source>
        <translation>Toernooiduur in uren</translation>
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
        <translation>Spelers:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Suggested levels</source>
        <translation>Voorgestelde niveaus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Use These Levels</source>
        <translation>Deze niveaus gebruiken</translation>
    </message>
</context>
<context>
    <name>SuggestTableModel</name>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Small Blind</source>
        <translation>Small blind</translation>
    </message>
    <message>
        <source>Big Blind</source>
        <translation>Big blind</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
</context>
<context>
    <name>TableMovesPanel</name>
    <message>
        <source>Table breaking</source>
        <translation>Tafel wordt opgeheven</translation>
    </message>
    <message>
        <source>Table move</source>
        <translation>Tafelwissel</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>The last place of the table moves on the board, when more wait than it has room for.</extracomment>
        <translation>
            <numerusform>nog %n</numerusform>
            <numerusform>nog %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TournamentState</name>
    <message>
        <source>“%1” is missing or not a number</source>
        <translation>“%1” ontbreekt of is geen getal</translation>
    </message>
    <message>
        <source>it was written in format %1, not %2</source>
        <translation>het is geschreven in formaat %1, niet %2</translation>
    </message>
    <message>
        <source>the time it was saved is missing</source>
        <translation>het tijdstip van opslaan ontbreekt</translation>
    </message>
    <message>
        <source>the time it was saved is of the type %1 where a text such as 2026-03-14T18:00:00.000Z was expected</source>
        <translation>het tijdstip van opslaan is van het type %1 waar een tekst zoals 2026-03-14T18:00:00.000Z werd verwacht</translation>
    </message>
    <message>
        <source>the time it was saved, &quot;%1&quot;, is not a date and time</source>
        <translation>het tijdstip van opslaan, &quot;%1&quot;, is geen datum en tijd</translation>
    </message>
    <message>
        <source>its blind structure is missing or damaged</source>
        <translation>de blindstructuur ontbreekt of is beschadigd</translation>
    </message>
    <message>
        <source>its blind structure has no level</source>
        <translation>de blindstructuur heeft geen niveau</translation>
    </message>
    <message>
        <source>level %1 is not in its blind structure</source>
        <translation>niveau %1 staat niet in de blindstructuur</translation>
    </message>
    <message>
        <source>its time left is out of range</source>
        <translation>de resterende tijd valt buiten het bereik</translation>
    </message>
    <message>
        <source>its %1 players are more than the %2 a tournament can have</source>
        <translation>de %1 spelers zijn meer dan de %2 die een toernooi kan hebben</translation>
    </message>
    <message>
        <source>its players or starting stack are out of range</source>
        <translation>de spelers of de startstack vallen buiten het bereik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>het is veel te groot</translation>
    </message>
    <message>
        <source>it is not a property list</source>
        <translation>het is geen property list</translation>
    </message>
</context>
<context>
    <name>TourneyController</name>
    <message>
        <source>the break</source>
        <translation>de pauze</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>ronde %1</translation>
    </message>
    <message>
        <source>Not Enough Levels</source>
        <translation>Niet genoeg niveaus</translation>
    </message>
    <message>
        <source>You must have at least one level to begin the tournament</source>
        <translation>U moet minstens één niveau hebben om het toernooi te beginnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The final figures of the tournament that ended give way, on the clock and on every display window, to the first level of a new tournament.</source>
        <translation>De eindcijfers van het afgelopen toernooi maken, op de klok en op elk schermvenster, plaats voor het eerste niveau van een nieuw toernooi.</translation>
    </message>
    <message>
        <source>The clock begins the first level for the players and the stack on the Setup tab.</source>
        <translation>De klok begint het eerste niveau voor de spelers en de stack op het tabblad Opzet.</translation>
    </message>
    <message>
        <source>Begin a New Tournament?</source>
        <translation>Een nieuw toernooi beginnen?</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>End Tournament</source>
        <translation>Toernooi beëindigen</translation>
    </message>
    <message>
        <source>Are you sure you want to end the current tournament?</source>
        <translation>Weet u zeker dat u het huidige toernooi wilt beëindigen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Replace the levels of the running tournament?</source>
        <translation>De niveaus van het lopende toernooi vervangen?</translation>
    </message>
    <message>
        <source>The clock goes on at the same level and time, with the blinds of the new levels.</source>
        <translation>De klok gaat door op hetzelfde niveau en dezelfde tijd, met de blinds van de nieuwe niveaus.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>A Tournament Is Running</source>
        <translation>Er loopt een toernooi</translation>
    </message>
    <message>
        <source>Quitting now stops the clock. The tournament is kept, and Varnello offers to resume it at the next start. Quit anyway?</source>
        <translation>Nu afsluiten zet de klok stil. Het toernooi wordt bewaard en Varnello biedt bij de volgende start aan het te hervatten. Toch afsluiten?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>Urgency</name>
    <message>
        <source>BREAK</source>
        <translation>PAUZE</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>GEPAUZEERD</translation>
    </message>
</context>
<context>
    <name>Varnello</name>
    <message>
        <source>Tournament Not Saved</source>
        <translation>Toernooi niet opgeslagen</translation>
    </message>
    <message>
        <source>The running tournament could not be saved to “%1”: %2. The clock keeps running, but if Varnello stops now the tournament cannot be resumed. Free some disk space or check the folder&apos;s permissions.</source>
        <translation>Het lopende toernooi kon niet worden opgeslagen in “%1”: %2. De klok loopt door, maar als Varnello nu stopt kan het toernooi niet worden hervat. Maak schijfruimte vrij of controleer de rechten van de map.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Room view</source>
        <translation>Zaalweergave</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Geluiden</translation>
    </message>
    <message>
        <source>Sounds cannot be played: %1. Start the sound server or connect a sound device, then start Varnello again.</source>
        <translation>Geluiden kunnen niet worden afgespeeld: %1. Start de geluidsserver of sluit een geluidsapparaat aan en start Varnello dan opnieuw.</translation>
    </message>
</context>
<context>
    <name>WholeNumberDelegate</name>
    <message>
        <source>Type a whole number, 0 or more, such as 1500.</source>
        <translation>Typ een heel getal, 0 of meer, zoals 1500.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of 0 or more: type digits only, such as 1500. Escape keeps the cell as it was.</source>
        <translation>&quot;%1&quot; is geen heel getal van 0 of meer: typ alleen cijfers, zoals 1500. Escape houdt de cel zoals ze was.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnello is already running</source>
        <translation>Varnello draait al</translation>
    </message>
    <message>
        <source>Another Varnello holds %1 but does not answer.  It may be hung: end it (or wait until it responds), then start Varnello again.</source>
        <translation>Een andere Varnello houdt %1 vast maar antwoordt niet.  Misschien hangt hij: beëindig hem (of wacht tot hij reageert) en start Varnello dan opnieuw.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
