<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Varnello</source>
        <translation>À propos de Varnello</translation>
    </message>
    <message>
        <source>Varnello icon</source>
        <translation>Icône de Varnello</translation>
    </message>
    <message>
        <source>Varnello</source>
        <translation>Varnello</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>A poker tournament clock and blind structure editor.</source>
        <translation>Une horloge de tournoi de poker et un éditeur de structures de blindes.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Ajouter une entrée</translation>
    </message>
    <message>
        <source>A &amp;new entry</source>
        <translation>Une &amp;nouvelle entrée</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nom (facultatif)</translation>
    </message>
    <message>
        <source>Name of the new entry</source>
        <translation>Nom de la nouvelle entrée</translation>
    </message>
    <message>
        <source>A &amp;re-entry: a player knocked out buys back in</source>
        <translation>Une &amp;réentrée&#xa0;: un joueur éliminé rachète une entrée</translation>
    </message>
    <message>
        <source>Player re-entering</source>
        <translation>Joueur qui revient</translation>
    </message>
    <message>
        <source>&amp;Add Entry</source>
        <translation>&amp;Ajouter l’entrée</translation>
    </message>
    <message>
        <source>%1 · %2 · out in place %3</source>
        <translation>%1 · %2 · éliminé à la place %3</translation>
    </message>
    <message>
        <source>Nobody is knocked out yet, so nobody can re-enter.</source>
        <translation>Personne n’est encore éliminé&#xa0;: personne ne peut donc revenir.</translation>
    </message>
</context>
<context>
    <name>ChipAmounts</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
</context>
<context>
    <name>ChipSchedule</name>
    <message>
        <source>small blind %1</source>
        <translation>petite blinde %1</translation>
    </message>
    <message>
        <source>big blind %1</source>
        <translation>grosse blinde %1</translation>
    </message>
    <message>
        <source>ante %1</source>
        <translation>ante %1</translation>
    </message>
    <message>
        <source>%1 needs %2, raced off after level %3</source>
        <translation>%1 demande des %2, retirés après le niveau %3</translation>
    </message>
    <message>
        <source>%1 cannot be made from %2</source>
        <translation>%1 ne peut pas être payée avec des %2</translation>
    </message>
</context>
<context>
    <name>ChipSetCheck</name>
    <message>
        <source>The chip in row %1 has no value: give it one above 0, or remove it.</source>
        <translation>Le jeton de la ligne %1 n’a pas de valeur&#xa0;: donnez-lui une valeur supérieure à 0, ou supprimez-le.</translation>
    </message>
    <message>
        <source>The %1 and the %2 have the same colour (%3): give each chip a colour of its own, so the room can tell them apart.</source>
        <translation>Les %1 et les %2 ont la même couleur (%3)&#xa0;: donnez à chaque jeton sa propre couleur, pour que la salle puisse les distinguer.</translation>
    </message>
    <message>
        <source>The chips of a starting stack add up to %1, not %2: change how many of each a player gets, or the starting stack.</source>
        <translation>Les jetons d’un tapis de départ font %1, pas %2&#xa0;: changez le nombre de chaque jeton que reçoit un joueur, ou le tapis de départ.</translation>
    </message>
    <message>
        <source> (each with a rebuy and the add-on)</source>
        <translation> (chacun avec une recave et l’add-on)</translation>
    </message>
    <message>
        <source> (each with a rebuy)</source>
        <translation> (chacun avec une recave)</translation>
    </message>
    <message>
        <source> (each with the add-on)</source>
        <translation> (chacun avec l’add-on)</translation>
    </message>
    <message>
        <source>The case holds enough chips for %1 players%2.</source>
        <translation>La mallette contient assez de jetons pour %1 joueurs%2.</translation>
    </message>
    <message>
        <source>%1 more %2</source>
        <translation>%1 %2 de plus</translation>
    </message>
    <message>
        <source>Enough chips for %1 players%2; %3 players need %4.</source>
        <translation>Assez de jetons pour %1 joueurs%2&#xa0;; %3 joueurs demandent %4.</translation>
    </message>
</context>
<context>
    <name>ChipsGroup</name>
    <message>
        <source>Chips</source>
        <translation>Jetons</translation>
    </message>
    <message>
        <source>Chips of the case</source>
        <translation>Jetons de la mallette</translation>
    </message>
    <message>
        <source>Each chip: its value, its colour (#2e7d32 or a colour&apos;s name), the name the room hears, how many the case holds, how many a starting stack holds, and the level after which it is coloured up (empty: as proposed; 0: never)</source>
        <translation>Pour chaque jeton&#xa0;: sa valeur, sa couleur (#2e7d32 ou un nom de couleur), le nom annoncé en salle, combien la mallette en contient, combien un tapis de départ en compte, et le niveau après lequel il est retiré (vide&#xa0;: comme proposé&#xa0;; 0&#xa0;: jamais)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>In case</source>
        <translation>En mallette</translation>
    </message>
    <message>
        <source>Per player</source>
        <translation>Par joueur</translation>
    </message>
    <message>
        <source>Colour up after</source>
        <translation>Retrait après</translation>
    </message>
    <message>
        <source>Add Chip</source>
        <translation>Ajouter un jeton</translation>
    </message>
    <message>
        <source>Adds a chip worth more than the largest</source>
        <translation>Ajoute un jeton de valeur supérieure au plus grand</translation>
    </message>
    <message>
        <source>Remove Chip</source>
        <translation>Retirer le jeton</translation>
    </message>
    <message>
        <source>Removes the selected chip; without chips the levels are not checked</source>
        <translation>Retire le jeton choisi&#xa0;; sans jetons, les niveaux ne sont pas vérifiés</translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation>Planifier…</translation>
    </message>
    <message>
        <source>A whole structure from the players, the stack, these chips and the time the room has</source>
        <translation>Une structure complète à partir des joueurs, du tapis, de ces jetons et du temps dont dispose la salle</translation>
    </message>
    <message>
        <source>What the chips say</source>
        <translation>Ce que disent les jetons</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Proposed: after level %1. Type a level to move it, 0 for never.</source>
        <translation>Proposé&#xa0;: après le niveau %1. Saisissez un niveau pour le changer, 0 pour jamais.</translation>
    </message>
    <message>
        <source>Stays to the end. Type a level to colour it up after it.</source>
        <translation>Reste jusqu’à la fin. Saisissez un niveau pour le retirer après celui-ci.</translation>
    </message>
</context>
<context>
    <name>ChipsSetup</name>
    <message>
        <source>No chips: the levels are not checked and no colour-up is proposed.</source>
        <translation>Aucun jeton&#xa0;: les niveaux ne sont pas vérifiés et aucun retrait de jetons n’est proposé.</translation>
    </message>
    <message>
        <source>The chips in play cannot pay level %1 (marked in the table).</source>
        <translation>Les jetons en jeu ne permettent pas de payer le niveau %1 (marqué dans le tableau).</translation>
    </message>
    <message>
        <source>%1 after level %2</source>
        <translation>%1 après le niveau %2</translation>
    </message>
    <message>
        <source>No colour-up: every chip is needed to the end.</source>
        <translation>Aucun retrait de jetons&#xa0;: chaque jeton sert jusqu’à la fin.</translation>
    </message>
    <message>
        <source>Colour-ups: %1.</source>
        <translation>Retraits de jetons&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Expected length for %1 players: about %2:%3 (point here to see how it is estimated).</source>
        <translation>Durée prévue pour %1 joueurs&#xa0;: environ %2:%3 (pointez ici pour voir comment elle est estimée).</translation>
    </message>
</context>
<context>
    <name>ClockBoard</name>
    <message>
        <source>Clock state</source>
        <translation>État de l’horloge</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation>Aucun tournoi en cours</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>0:00</source>
        <translation>0:00</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation>BLINDES</translation>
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
        <translation>Blindes</translation>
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
        <translation>BLINDES SUIVANTES</translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation>PROCHAINE PAUSE</translation>
    </message>
    <message>
        <source>Next blinds</source>
        <translation>Blindes suivantes</translation>
    </message>
    <message>
        <source>Next break</source>
        <translation>Prochaine pause</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>JOUEURS</translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation>TAPIS MOYEN</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Average stack</source>
        <translation>Tapis moyen</translation>
    </message>
    <message>
        <source>Table moves</source>
        <translation>Changements de table</translation>
    </message>
</context>
<context>
    <name>ClockCommands</name>
    <message>
        <source>Begin the tournament, or end the one that is running</source>
        <translation>Commencer le tournoi, ou terminer celui en cours</translation>
    </message>
    <message>
        <source>Go back one level</source>
        <translation>Revenir d’un niveau</translation>
    </message>
    <message>
        <source>End the current level or break now</source>
        <translation>Terminer maintenant le niveau ou la pause en cours</translation>
    </message>
    <message>
        <source>One minute less on the current level or break</source>
        <translation>Une minute de moins sur le niveau ou la pause en cours</translation>
    </message>
    <message>
        <source>+1 Min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>One minute more on the current level or break</source>
        <translation>Une minute de plus sur le niveau ou la pause en cours</translation>
    </message>
    <message>
        <source>Fill the main screen with the clock (Esc leaves)</source>
        <translation>Afficher l’horloge sur tout l’écran principal (Échap pour sortir)</translation>
    </message>
    <message>
        <source>Knock Out</source>
        <translation>Éliminer</translation>
    </message>
    <message>
        <source>One player fewer</source>
        <translation>Un joueur de moins</translation>
    </message>
    <message>
        <source>Bring back the player knocked out last</source>
        <translation>Faire revenir le dernier joueur éliminé</translation>
    </message>
    <message>
        <source>A late registration or a re-entry: one more player in the tournament</source>
        <translation>Une inscription tardive ou une réentrée&#xa0;: un joueur de plus dans le tournoi</translation>
    </message>
    <message>
        <source>Open another window that shows this clock</source>
        <translation>Ouvrir une autre fenêtre qui affiche cette horloge</translation>
    </message>
    <message>
        <source>End Tournament</source>
        <translation>Terminer le tournoi</translation>
    </message>
    <message>
        <source>Begin Tournament</source>
        <translation>Commencer le tournoi</translation>
    </message>
    <message>
        <source>Begin a new tournament (asks first)</source>
        <translation>Commencer un nouveau tournoi (demande d’abord)</translation>
    </message>
    <message>
        <source>Pause the clock (Space)</source>
        <translation>Suspendre l’horloge (Space)</translation>
    </message>
    <message>
        <source>Resume the clock (Space)</source>
        <translation>Reprendre l’horloge (Space)</translation>
    </message>
    <message>
        <source>Add a rebuy</source>
        <translation>Ajouter une recave</translation>
    </message>
    <message>
        <source>The rebuy period ended after level %1.</source>
        <translation>La période de recave s’est terminée après le niveau %1.</translation>
    </message>
    <message>
        <source>Add an add-on</source>
        <translation>Ajouter un add-on</translation>
    </message>
    <message>
        <source>The add-on is offered at the break after level %1.</source>
        <translation>L’add-on est proposé à la pause après le niveau %1.</translation>
    </message>
    <message>
        <source>The add-on was offered at the break after level %1.</source>
        <translation>L’add-on a été proposé à la pause après le niveau %1.</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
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
        <translation>Suspendre / Reprendre</translation>
    </message>
    <message>
        <source>Take off a minute</source>
        <translation>Retirer une minute</translation>
    </message>
    <message>
        <source>Add a minute</source>
        <translation>Ajouter une minute</translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation>Ajouter une recave</translation>
    </message>
    <message>
        <source>Rebuy</source>
        <translation>Recave</translation>
    </message>
    <message>
        <source>Count one rebuy into the prize pool and the chips in play; the arrow offers Undo Rebuy</source>
        <translation>Compter une recave dans le prize pool et les jetons en jeu&#xa0;; la flèche propose Annuler la recave</translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation>Ajouter un add-on</translation>
    </message>
    <message>
        <source>Add-On</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>Count one add-on into the prize pool and the chips in play; the arrow offers Undo Add-On</source>
        <translation>Compter un add-on dans le prize pool et les jetons en jeu&#xa0;; la flèche propose Annuler l’add-on</translation>
    </message>
    <message>
        <source>%1 The arrow offers the undo.</source>
        <translation>%1 La flèche propose l’annulation.</translation>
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
        <translation>Fin prévue</translation>
    </message>
    <message>
        <source>Estimated from the players left, the chips in play and the levels to come</source>
        <translation>Estimée d’après les joueurs restants, les jetons en jeu et les niveaux à venir</translation>
    </message>
</context>
<context>
    <name>DisplayController</name>
    <message>
        <source>Full screen:
Ctrl+F or right-click</source>
        <translation>Plein écran&#xa0;:
Ctrl+F ou clic droit</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Leave full screen:
Esc or Ctrl+F</source>
        <translation>Quitter le plein écran&#xa0;:
Échap ou Ctrl+F</translation>
    </message>
</context>
<context>
    <name>DisplayWindow</name>
    <message>
        <source>Varnello Display</source>
        <translation>Affichage Varnello</translation>
    </message>
</context>
<context>
    <name>EntryImport</name>
    <message>
        <source>“%1” is not a file that can be read as a list of names.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier lisible comme une liste de noms.</translation>
    </message>
    <message>
        <source>“%1” is far too large for a list of names (%2 MB at most).</source>
        <translation>«&#xa0;%1&#xa0;» est bien trop volumineux pour une liste de noms (%2 Mo au plus).</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>“%1” is not a list of names: it is not plain text. Import a text file with one name per line, or a CSV file with a “Name” column, saved as UTF-8.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une liste de noms&#xa0;: ce n’est pas du texte brut. Importez un fichier texte avec un nom par ligne, ou un fichier CSV avec une colonne «&#xa0;Name&#xa0;», enregistré en UTF-8.</translation>
    </message>
    <message>
        <source>“%1” has no column headed “Name”: add a header row with a Name column, or save the names one per line.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas de colonne intitulée «&#xa0;Name&#xa0;»&#xa0;: ajoutez une ligne d’en-tête avec une colonne Name, ou enregistrez les noms un par ligne.</translation>
    </message>
    <message>
        <source>“%1” is not a list of names: name %2 is longer than %3 characters.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une liste de noms&#xa0;: le nom %2 dépasse %3 caractères.</translation>
    </message>
    <message>
        <source>“%1” holds more than %2 names.</source>
        <translation>«&#xa0;%1&#xa0;» contient plus de %2 noms.</translation>
    </message>
    <message>
        <source>“%1” holds no names.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucun nom.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a folder, a device or a named pipe, not a regular file</source>
        <translation>c’est un dossier, un périphérique ou un tube nommé, pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>FinishingListDialog</name>
    <message>
        <source>Finishing List</source>
        <translation>Classement final</translation>
    </message>
    <message>
        <source>Finishing places</source>
        <translation>Places finales</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save Finishing List</source>
        <translation>Enregistrer le classement final</translation>
    </message>
    <message>
        <source>Export Finishing List</source>
        <translation>Exporter le classement final</translation>
    </message>
</context>
<context>
    <name>FullScreenWindow</name>
    <message>
        <source>%1, full screen</source>
        <translation>%1, plein écran</translation>
    </message>
</context>
<context>
    <name>KnockoutPanel</name>
    <message>
        <source>Knock Out</source>
        <translation>Éliminer</translation>
    </message>
    <message>
        <source>Who is out? Type a name, an entry number or a table and seat (12-3).</source>
        <translation>Qui est éliminé&#xa0;? Saisissez un nom, un numéro d’entrée ou une table et un siège (12-3).</translation>
    </message>
    <message>
        <source>Name, entry or table-seat</source>
        <translation>Nom, entrée ou table-siège</translation>
    </message>
    <message>
        <source>Players still in</source>
        <translation>Joueurs encore en jeu</translation>
    </message>
    <message>
        <source>&amp;Knock Out</source>
        <translation>É&amp;liminer</translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation>table %1, siège %2</translation>
    </message>
    <message>
        <source>no seat</source>
        <translation>sans siège</translation>
    </message>
</context>
<context>
    <name>LevelAssistant</name>
    <message>
        <source>Type the smallest chip value as a whole number.</source>
        <translation>Saisissez la valeur du plus petit jeton en nombre entier.</translation>
    </message>
    <message>
        <source>Type the length of a level in whole minutes.</source>
        <translation>Saisissez la durée d’un niveau en minutes entières.</translation>
    </message>
    <message>
        <source>Type the length of the tournament in whole hours.</source>
        <translation>Saisissez la durée du tournoi en heures entières.</translation>
    </message>
    <message>
        <source>Type the initial stack as a whole number of chips.</source>
        <translation>Saisissez le tapis de départ en nombre entier de jetons.</translation>
    </message>
    <message>
        <source>Type the number of players as a whole number from 1 to %1.</source>
        <translation>Saisissez le nombre de joueurs, un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>Initial Stack</source>
        <translation>Tapis de départ</translation>
    </message>
    <message>
        <source>Your initial stack is too small.  Please set it to at least 50 times the smallest chip value</source>
        <translation>Votre tapis de départ est trop petit.  Donnez-lui au moins 50 fois la valeur du plus petit jeton</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No level fits: a level of 0 minutes has no length. Type the length of a level.</source>
        <translation>Aucun niveau ne convient&#xa0;: un niveau de 0 minute n’a pas de durée. Saisissez la durée d’un niveau.</translation>
    </message>
    <message>
        <source>No level fits: a tournament of 0 hours has no time for a level. Type its length in hours.</source>
        <translation>Aucun niveau ne convient&#xa0;: un tournoi de 0 heure n’a pas le temps pour un niveau. Saisissez sa durée en heures.</translation>
    </message>
    <message>
        <source>No level fits: a level of %1 minutes is longer than the tournament of %2 hours. Shorten the levels or lengthen the tournament.</source>
        <translation>Aucun niveau ne convient&#xa0;: un niveau de %1 minutes dure plus que le tournoi de %2 heures. Raccourcissez les niveaux ou allongez le tournoi.</translation>
    </message>
    <message>
        <source>The blinds double at a pace set by the initial stack, which must be at least 50 times the smallest chip.</source>
        <translation>Les blindes doublent à un rythme fixé par le tapis de départ, qui doit valoir au moins 50 fois le plus petit jeton.</translation>
    </message>
    <message>
        <source>The blinds follow a fixed schedule over the tournament length, and the initial stack is suggested.</source>
        <translation>Les blindes suivent un calendrier fixe sur la durée du tournoi, et le tapis de départ est suggéré.</translation>
    </message>
    <message>
        <source>Suggestion Not Used</source>
        <translation>Suggestion non utilisée</translation>
    </message>
    <message>
        <source>A marked field of the assistant does not hold a whole number, so the levels were left as they are.  Correct the marked field, then use the suggestion.</source>
        <translation>Un champ marqué de l’assistant ne contient pas un nombre entier&#xa0;: les niveaux sont donc restés tels quels.  Corrigez le champ marqué, puis utilisez la suggestion.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The assistant has no levels to suggest.</source>
        <translation>L’assistant n’a aucun niveau à suggérer.</translation>
    </message>
    <message>
        <source>%1 The levels were left as they are.</source>
        <translation>%1 Les niveaux sont restés tels quels.</translation>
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
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n’est pas un nombre entier positif ou nul&#xa0;: la cellule garde donc %3. Saisissez uniquement des chiffres, par exemple 1500.</translation>
    </message>
    <message>
        <source>You typed %1; the largest number a cell holds is %2.</source>
        <translation>Vous avez saisi %1&#xa0;; le plus grand nombre qu’une cellule accepte est %2.</translation>
    </message>
    <message>
        <source>%1: %2 is more than a cell can hold, so it holds %3, the largest number it takes.</source>
        <translation>%1&#xa0;: %2 dépasse ce qu’une cellule peut contenir&#xa0;: elle contient donc %3, le plus grand nombre accepté.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Small Blind</source>
        <translation>Petite blinde</translation>
    </message>
    <message>
        <source>Big Blind</source>
        <translation>Grosse blinde</translation>
    </message>
    <message>
        <source>Ante</source>
        <translation>Ante</translation>
    </message>
    <message>
        <source>Break After</source>
        <translation>Pause après</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Écoulé</translation>
    </message>
    <message>
        <source>The presets file held %1 here. A level holds whole numbers of 32 bits, so this is %2; the file holds %2 once presets are saved.</source>
        <translation>Le fichier des modèles contenait ici %1. Un niveau contient des nombres entiers de 32 bits&#xa0;: c’est donc %2&#xa0;; le fichier contiendra %2 une fois les modèles enregistrés.</translation>
    </message>
    <message>
        <source>One value of this preset in the presets file was not a whole number a level can hold: the marked cell holds what Varnello uses; point at it to see what the file held.</source>
        <translation>Une valeur de ce modèle dans le fichier des modèles n’était pas un nombre entier qu’un niveau peut contenir&#xa0;: la cellule marquée contient ce qu’utilise Varnello&#xa0;; pointez-la pour voir ce que contenait le fichier.</translation>
    </message>
    <message>
        <source>%1 values of this preset in the presets file were not whole numbers a level can hold: the marked cells hold what Varnello uses; point at one to see what the file held.</source>
        <translation>%1 valeurs de ce modèle dans le fichier des modèles n’étaient pas des nombres entiers qu’un niveau peut contenir&#xa0;: les cellules marquées contiennent ce qu’utilise Varnello&#xa0;; pointez-en une pour voir ce que contenait le fichier.</translation>
    </message>
    <message>
        <source>%1: change the level, or the chips&apos; colour-ups in Chips.</source>
        <translation>%1&#xa0;: modifiez le niveau, ou les retraits de jetons dans Jetons.</translation>
    </message>
    <message>
        <source>The %1 are coloured up at the break after this level.</source>
        <translation>Les %1 sont retirés à la pause après ce niveau.</translation>
    </message>
    <message>
        <source>The %1 are coloured up as the next level begins (no break follows this one).</source>
        <translation>Les %1 sont retirés au début du niveau suivant (aucune pause ne suit celui-ci).</translation>
    </message>
</context>
<context>
    <name>LiveServer</name>
    <message>
        <source>port %1 is already in use by another program</source>
        <translation>le port %1 est déjà utilisé par un autre programme</translation>
    </message>
    <message>
        <source>this account may not use port %1 (ports below 1024 need administrator rights)</source>
        <translation>ce compte n’a pas le droit d’utiliser le port %1 (les ports inférieurs à 1024 demandent des droits d’administrateur)</translation>
    </message>
    <message>
        <source>port %1 could not be opened: %2</source>
        <translation>impossible d’ouvrir le port %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LiveViewController</name>
    <message>
        <source>Room view not started</source>
        <translation>Affichage salle non démarré</translation>
    </message>
    <message>
        <source>The clock cannot be shown on other devices: %1. The clock itself runs on as usual. Choose another port under File &gt; Preferences… and close the preferences to try again, or close the program that uses the port.</source>
        <translation>L’horloge ne peut pas s’afficher sur d’autres appareils&#xa0;: %1. L’horloge elle-même continue normalement. Choisissez un autre port dans Fichier &gt; Préférences… et fermez les préférences pour réessayer, ou fermez le programme qui utilise ce port.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Room view not running: %1</source>
        <translation>Affichage salle arrêté&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n viewer(s)</source>
        <translation>
            <numerusform>%n spectateur</numerusform>
            <numerusform>%n spectateurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Room view on port %1, no network address yet · %2</source>
        <translation>Affichage salle sur le port %1, pas encore d’adresse réseau · %2</translation>
    </message>
    <message>
        <source>Room view: %1 · %2</source>
        <translation>Affichage salle&#xa0;: %1 · %2</translation>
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
        <translation>Préparation et horloge</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Modèles</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveaux</translation>
    </message>
    <message>
        <source>&amp;Tournament</source>
        <translation>&amp;Tournoi</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Enregistrer le modèle sous</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renommer le modèle</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Importer un modèle</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Exporter le modèle</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Begin Tournament</source>
        <translation>Commencer le tournoi</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Start at Level…</source>
        <translation>Commencer au niveau…</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Set Time Left…</source>
        <translation>Régler le temps restant…</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Pause / Resume	Space</source>
        <translation>Suspendre / Reprendre	Space</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Niveau suivant</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>Previous Level</source>
        <translation>Niveau précédent</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>Knock Out a Player</source>
        <translation>Éliminer un joueur</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Undo Knock Out</source>
        <translation>Annuler l’élimination</translation>
    </message>
    <message>
        <source>Ctrl+Shift+K</source>
        <translation>Ctrl+Shift+K</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Ajouter une minute</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Take Off a Minute</source>
        <translation>Retirer une minute</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>New Display Window</source>
        <translation>Nouvelle fenêtre d’affichage</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Room View…</source>
        <translation>Affichage salle…</translation>
    </message>
    <message>
        <source>Show the address and QR code that open this clock on phones and TVs</source>
        <translation>Afficher l’adresse et le code QR qui ouvrent cette horloge sur les téléphones et les téléviseurs</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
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
        <translation>À propos de Varnello</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Ajouter un niveau</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Delete Selected Levels</source>
        <translation>Supprimer les niveaux choisis</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Suggest Levels…</source>
        <translation>Suggérer des niveaux…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation>Ajouter une recave</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Undo Rebuy</source>
        <translation>Annuler la recave</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation>Ajouter un add-on</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Undo Add-On</source>
        <translation>Annuler l’add-on</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Pair a Remote…</source>
        <translation>Associer une télécommande…</translation>
    </message>
    <message>
        <source>Let a phone control this clock: scan the code, and the phone&apos;s commands show here</source>
        <translation>Laisser un téléphone piloter cette horloge&#xa0;: scannez le code, et les commandes du téléphone s’affichent ici</translation>
    </message>
</context>
<context>
    <name>MoneyPanel</name>
    <message>
        <source>PRIZE POOL</source>
        <translation>PRIZE POOL</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>caption</translation>
    </message>
    <message>
        <source>Prize pool</source>
        <translation>Prize pool</translation>
    </message>
    <message>
        <source>money</source>
        <translation>money</translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation>JETONS EN JEU</translation>
    </message>
    <message>
        <source>Chips in play</source>
        <translation>Jetons en jeu</translation>
    </message>
    <message>
        <source>REBUYS</source>
        <translation>RECAVES</translation>
    </message>
    <message>
        <source>Rebuys</source>
        <translation>Recaves</translation>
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
        <translation>Gains</translation>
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
        <translation>La répartition standard paie environ un dixième des entrées, %1 places au plus&#xa0;; Répartition… fixe les parts à la main.</translation>
    </message>
    <message>
        <source>Played for no money: the clock shows no prize pool.</source>
        <translation>Joué sans argent&#xa0;: l’horloge n’affiche aucun prize pool.</translation>
    </message>
    <message>
        <source>Played for no money. Enter a buy-in to see the pool and payouts.</source>
        <translation>Joué sans argent. Saisissez un buy-in pour voir le prize pool et les gains.</translation>
    </message>
    <message>
        <source>payouts set by hand</source>
        <translation>répartition fixée à la main</translation>
    </message>
    <message>
        <source>standard payouts, at most %1 places</source>
        <translation>répartition standard, %1 places au plus</translation>
    </message>
    <message>
        <source>standard payouts</source>
        <translation>répartition standard</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>entrées</translation>
    </message>
    <message>
        <source>rebuy</source>
        <translation>recave</translation>
    </message>
    <message>
        <source>rebuys</source>
        <translation>recaves</translation>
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
        <translation>%1&#xa0;: prize pool %2, %3 %4 dans l’argent (%5)&#xa0;: %6</translation>
    </message>
    <message>
        <source>place</source>
        <translation>place</translation>
    </message>
    <message>
        <source>places</source>
        <translation>places</translation>
    </message>
    <message>
        <source>The tournament being played: %1</source>
        <translation>Le tournoi en cours&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MyWindow</name>
    <message>
        <source>Space pauses and resumes a running clock; it does not begin a tournament. To begin one, press Return or click %1.</source>
        <translation>La barre d’espace met en pause et relance une horloge en marche ; elle ne commence pas de tournoi. Pour en commencer un, appuyez sur Entrée ou cliquez sur %1.</translation>
    </message>
</context>
<context>
    <name>PayoutStructure</name>
    <message>
        <source>1st</source>
        <translation>1er</translation>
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
        <translation>Répartition des gains</translation>
    </message>
    <message>
        <source>&amp;Standard payouts for the number of entries</source>
        <translation>Répartition &amp;standard selon le nombre d’entrées</translation>
    </message>
    <message>
        <source>One place up to 6 entries, two up to 10, three up to 30, then a tenth of the field, at most 1,000 places</source>
        <translation>Une place jusqu’à 6 entrées, deux jusqu’à 10, trois jusqu’à 30, puis un dixième du champ, 1 000 places au plus</translation>
    </message>
    <message>
        <source>Payouts by place</source>
        <translation>Gains par place</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Part (%)</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Add Place</source>
        <translation>Ajouter une place</translation>
    </message>
    <message>
        <source>Pay one more place</source>
        <translation>Payer une place de plus</translation>
    </message>
    <message>
        <source>Remove Last Place</source>
        <translation>Retirer la dernière place</translation>
    </message>
    <message>
        <source>Pay one place fewer</source>
        <translation>Payer une place de moins</translation>
    </message>
    <message>
        <source>For %1 %2 the prize pool is %3. Every place but the first is paid in multiples of %4; first place gets what is left over.</source>
        <translation>Pour %1 %2, le prize pool est de %3. Chaque place sauf la première est payée en multiples de %4&#xa0;; la première place reçoit le reste.</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>entrées</translation>
    </message>
    <message>
        <source>At most %1 places are paid.</source>
        <translation>%1 places au plus sont payées.</translation>
    </message>
    <message>
        <source>Type each share as a number from 0 to 100.</source>
        <translation>Saisissez chaque part comme un nombre de 0 à 100.</translation>
    </message>
    <message>
        <source>Give every place a share above 0, or remove the places that are paid nothing.</source>
        <translation>Donnez à chaque place une part supérieure à 0, ou retirez les places qui ne reçoivent rien.</translation>
    </message>
    <message>
        <source>The shares add up to %1 %; make them add up to 100 % to use them.</source>
        <translation>Les parts totalisent %1 %&#xa0;; faites-les totaliser 100 % pour les utiliser.</translation>
    </message>
    <message>
        <source>1 place paid; the shares add up to 100 %.</source>
        <translation>1 place payée&#xa0;; les parts totalisent 100 %.</translation>
    </message>
    <message>
        <source>%1 places paid; the shares add up to 100 %.</source>
        <translation>%1 places payées&#xa0;; les parts totalisent 100 %.</translation>
    </message>
</context>
<context>
    <name>PlanChart</name>
    <message>
        <source>Big blind in starting stacks against time</source>
        <translation>Grosse blinde en tapis de départ au fil du temps</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>expected end</source>
        <translation>fin prévue</translation>
    </message>
    <message>
        <source>big blind in starting stacks</source>
        <translation>grosse blinde en tapis de départ</translation>
    </message>
</context>
<context>
    <name>PlanPanel</name>
    <message>
        <source>Plan a Structure</source>
        <translation>Planifier une structure</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Starting &amp;stack:</source>
        <translation>&amp;Tapis de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Starting stack</source>
        <translation>Tapis de départ</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Length in hours</source>
        <translation>Durée en heures</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> heures</translation>
    </message>
    <message>
        <source>&amp;Finish by:</source>
        <translation>&amp;Fin vers&#xa0;:</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>When the first level begins</source>
        <translation>Quand le premier niveau commence</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Finishing time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Le&amp;vel length:</source>
        <translation>Durée des &amp;niveaux&#xa0;:</translation>
    </message>
    <message>
        <source>Level length in minutes</source>
        <translation>Durée des niveaux en minutes</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Break after every:</source>
        <translation>&amp;Pause tous les&#xa0;:</translation>
    </message>
    <message>
        <source>Break after every so many levels</source>
        <translation>Pause tous les tant de niveaux</translation>
    </message>
    <message>
        <source>no breaks</source>
        <translation>pas de pause</translation>
    </message>
    <message>
        <source> levels</source>
        <translation> niveaux</translation>
    </message>
    <message>
        <source>&amp;Antes from level:</source>
        <translation>&amp;Antes dès le niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Antes from level</source>
        <translation>Antes dès le niveau</translation>
    </message>
    <message>
        <source>no antes</source>
        <translation>pas d’ante</translation>
    </message>
    <message>
        <source>Big-blind ante</source>
        <translation>Ante grosse blinde</translation>
    </message>
    <message>
        <source>The big blind pays one ante for the table, as large as the big blind, instead of every player a small one</source>
        <translation>La grosse blinde paie un seul ante pour la table, égal à la grosse blinde, au lieu d’un petit ante par joueur</translation>
    </message>
    <message>
        <source>What the plan comes to</source>
        <translation>Ce que donne le plan</translation>
    </message>
    <message>
        <source>The planned levels</source>
        <translation>Les niveaux prévus</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Blindes</translation>
    </message>
    <message>
        <source>Ante</source>
        <translation>Ante</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>After it</source>
        <translation>Ensuite</translation>
    </message>
    <message>
        <source>Use This Structure</source>
        <translation>Utiliser cette structure</translation>
    </message>
    <message>
        <source>break</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>colour up the %1</source>
        <translation>retrait des %1</translation>
    </message>
    <message>
        <source>%1 (big blind)</source>
        <translation>%1 (grosse blinde)</translation>
    </message>
    <message>
        <source>Expected length about %1 (asked: %2), %3 levels; each level&apos;s big blind about %4× the last.</source>
        <translation>Durée prévue environ %1 (demandée&#xa0;: %2), %3 niveaux&#xa0;; la grosse blinde de chaque niveau vaut environ %4× la précédente.</translation>
    </message>
    <message>
        <source>No chips in the structure: blinds are rounded to easy numbers only. Add the case&apos;s chips on the setup tab to have them rounded to what the chips pay, with colour-ups.</source>
        <translation>Aucun jeton dans la structure&#xa0;: les blindes sont seulement arrondies à des nombres simples. Ajoutez les jetons de la mallette dans l’onglet Préparation pour les arrondir à ce que paient les jetons, avec les retraits de jetons.</translation>
    </message>
</context>
<context>
    <name>PlayersPage</name>
    <message>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nom (facultatif)</translation>
    </message>
    <message>
        <source>Name of the new entry</source>
        <translation>Nom de la nouvelle entrée</translation>
    </message>
    <message>
        <source>&amp;Add Entry</source>
        <translation>&amp;Ajouter l’entrée</translation>
    </message>
    <message>
        <source>Entries without names:</source>
        <translation>Entrées sans nom&#xa0;:</translation>
    </message>
    <message>
        <source>Set &amp;Count</source>
        <translation>Fi&amp;xer le nombre</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>&amp;Importer des noms…</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Siège</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>&amp;Remove Entry</source>
        <translation>&amp;Retirer l’entrée</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>The room&apos;s table numbers, the seats at each table, and the seats nobody may take (for example 3, 7).</source>
        <translation>Les numéros de table de la salle, les sièges de chaque table, et les sièges que personne ne peut prendre (par exemple 3, 7).</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Sièges</translation>
    </message>
    <message>
        <source>Closed seats</source>
        <translation>Sièges fermés</translation>
    </message>
    <message>
        <source>Add &amp;Table</source>
        <translation>Ajouter une &amp;table</translation>
    </message>
    <message>
        <source>Remove Ta&amp;ble</source>
        <translation>Retirer une ta&amp;ble</translation>
    </message>
    <message>
        <source>&amp;Fewest Tables</source>
        <translation>&amp;Minimum de tables</translation>
    </message>
    <message>
        <source>As many tables of 10 seats as the entries need.</source>
        <translation>Autant de tables de 10 sièges qu’il en faut pour les entrées.</translation>
    </message>
    <message>
        <source>Balancing</source>
        <translation>Équilibrage</translation>
    </message>
    <message>
        <source>Tables may differ by:</source>
        <translation>Écart permis entre tables&#xa0;:</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 joueur</translation>
    </message>
    <message>
        <source>2 players</source>
        <translation>2 joueurs</translation>
    </message>
    <message>
        <source>until</source>
        <translation>jusqu’à</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>la fin</translation>
    </message>
    <message>
        <source> tables remain</source>
        <translation> tables restantes</translation>
    </message>
    <message>
        <source>A player moves from:</source>
        <translation>Un joueur part de&#xa0;:</translation>
    </message>
    <message>
        <source>the longest table, lowest number first</source>
        <translation>la table la plus pleine, plus petit numéro d’abord</translation>
    </message>
    <message>
        <source>the longest table, highest number first</source>
        <translation>la table la plus pleine, plus grand numéro d’abord</translation>
    </message>
    <message>
        <source>Break a table when the others hold:</source>
        <translation>Casser une table quand les autres ont&#xa0;:</translation>
    </message>
    <message>
        <source>every seat</source>
        <translation>tous les sièges</translation>
    </message>
    <message>
        <source> players each</source>
        <translation> joueurs chacune</translation>
    </message>
    <message>
        <source>Breaking order:</source>
        <translation>Ordre de casse&#xa0;:</translation>
    </message>
    <message>
        <source>highest number first</source>
        <translation>plus grand numéro d’abord</translation>
    </message>
    <message>
        <source>Table numbers in the order they break, for example 15, 12; the others break highest-numbered first.</source>
        <translation>Les numéros des tables dans l’ordre où elles cassent, par exemple 15, 12&#xa0;; les autres cassent par numéro décroissant.</translation>
    </message>
    <message>
        <source>Seating Chart</source>
        <translation>Plan des tables</translation>
    </message>
    <message>
        <source>Seating chart</source>
        <translation>Plan des tables</translation>
    </message>
    <message>
        <source>Table and seat</source>
        <translation>Table et siège</translation>
    </message>
    <message>
        <source>No seats drawn yet.</source>
        <translation>Aucun siège tiré pour l’instant.</translation>
    </message>
    <message>
        <source>&amp;Draw Seats</source>
        <translation>Tirer les &amp;sièges</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>Im&amp;primer le plan…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>R&amp;e-Enter…</source>
        <translation>Rée&amp;ntrée…</translation>
    </message>
    <message>
        <source>The player chosen was knocked out and buys back in: a new entry, seated at one of the shortest tables.</source>
        <translation>Le joueur choisi a été éliminé et rachète une entrée&#xa0;: une nouvelle entrée, placée à l’une des tables les moins pleines.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries, %1 in</source>
        <translation>
            <numerusform>%n entrée, %1 en jeu</numerusform>
            <numerusform>%n entrées, %1 en jeu</numerusform>
        </translation>
    </message>
    <message>
        <source>re-entered as %1</source>
        <translation>revenu en tant que %1</translation>
    </message>
    <message>
        <source>out, place %1</source>
        <translation>éliminé, place %1</translation>
    </message>
    <message>
        <source>re-entry of %1</source>
        <translation>réentrée de %1</translation>
    </message>
    <message>
        <source>broken</source>
        <translation>cassée</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Table %1</translation>
    </message>
    <message numerus="yes">
        <source>%n player(s)</source>
        <translation>
            <numerusform>%n joueur</numerusform>
            <numerusform>%n joueurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Siège %1</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>fermé</translation>
    </message>
    <message>
        <source>Seats drawn (draw %1).</source>
        <translation>Sièges tirés (tirage %1).</translation>
    </message>
    <message>
        <source> To do: </source>
        <translation> À faire&#xa0;: </translation>
    </message>
    <message>
        <source>Breaking Order Not Changed</source>
        <translation>Ordre de casse inchangé</translation>
    </message>
    <message>
        <source>“%1” is not a list of table numbers. Type the tables in the order they break, for example 15, 12.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une liste de numéros de table. Saisissez les tables dans l’ordre où elles cassent, par exemple 15, 12.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer Entries</source>
        <translation>Moins d’entrées</translation>
    </message>
    <message numerus="yes">
        <source>This removes the last %n entries, with their names and seats.</source>
        <translation>
            <numerusform>Ceci retire la dernière entrée, avec son nom et son siège.</numerusform>
            <numerusform>Ceci retire les %n dernières entrées, avec leurs noms et leurs sièges.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import Names</source>
        <translation>Importer des noms</translation>
    </message>
    <message>
        <source>Lists of names (*.txt *.csv *.tsv)</source>
        <translation>Listes de noms (*.txt *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Names Not Imported</source>
        <translation>Noms non importés</translation>
    </message>
    <message>
        <source>Remove Entries</source>
        <translation>Retirer des entrées</translation>
    </message>
    <message>
        <source>%1 of the entries chosen have a seat. Removing them frees their seats; moves that even the tables are proposed for you to confirm.</source>
        <translation>%1 des entrées choisies ont un siège. Les retirer libère leurs sièges&#xa0;; les changements qui équilibrent les tables vous sont proposés pour confirmation.</translation>
    </message>
    <message>
        <source>Name Not Changed</source>
        <translation>Nom inchangé</translation>
    </message>
    <message>
        <source>An entry&apos;s name cannot be empty. Type a name for entry %1.</source>
        <translation>Le nom d’une entrée ne peut pas être vide. Saisissez un nom pour l’entrée %1.</translation>
    </message>
    <message>
        <source>Change Tables</source>
        <translation>Modifier les tables</translation>
    </message>
    <message>
        <source>Changing the tables takes back the seat draw: everybody will need a seat again. Draw the seats again afterwards.</source>
        <translation>Modifier les tables annule le tirage des sièges&#xa0;: chacun aura de nouveau besoin d’un siège. Tirez ensuite les sièges à nouveau.</translation>
    </message>
    <message>
        <source>Tables Not Changed</source>
        <translation>Tables inchangées</translation>
    </message>
    <message>
        <source>“%1” are not seats of table %2: type seat numbers from 1 to %3, for example 3, 7.</source>
        <translation>«&#xa0;%1&#xa0;» ne sont pas des sièges de la table %2&#xa0;: saisissez des numéros de siège de 1 à %3, par exemple 3, 7.</translation>
    </message>
    <message>
        <source>A table&apos;s number and its seats are whole numbers, for example table 12 with 10 seats.</source>
        <translation>Le numéro d’une table et ses sièges sont des nombres entiers, par exemple table 12 avec 10 sièges.</translation>
    </message>
    <message>
        <source>Close a Taken Seat</source>
        <translation>Fermer un siège occupé</translation>
    </message>
    <message>
        <source>Seat %1 at table %2 is taken by %3. Close it and give %3 another seat?</source>
        <translation>Le siège %1 de la table %2 est occupé par %3. Le fermer et donner un autre siège à %3&#xa0;?</translation>
    </message>
    <message>
        <source>Close Seat</source>
        <translation>Fermer le siège</translation>
    </message>
    <message>
        <source>Table Not Added</source>
        <translation>Table non ajoutée</translation>
    </message>
    <message>
        <source>Table Not Removed</source>
        <translation>Table non retirée</translation>
    </message>
    <message>
        <source>Table %1 has players or has broken. A table breaks when the others can take its players: confirm the break on the clock page.</source>
        <translation>La table %1 a des joueurs ou est cassée. Une table casse quand les autres peuvent accueillir ses joueurs&#xa0;: confirmez la casse sur la page de l’horloge.</translation>
    </message>
    <message>
        <source>Draw Seats Again</source>
        <translation>Tirer à nouveau les sièges</translation>
    </message>
    <message>
        <source>The seats are drawn already. A new draw gives everybody a new seat.</source>
        <translation>Les sièges sont déjà tirés. Un nouveau tirage donne à chacun un nouveau siège.</translation>
    </message>
    <message>
        <source>Draw Again</source>
        <translation>Nouveau tirage</translation>
    </message>
    <message>
        <source>Seats Not Drawn</source>
        <translation>Sièges non tirés</translation>
    </message>
    <message>
        <source>Save Seating Chart</source>
        <translation>Enregistrer le plan des tables</translation>
    </message>
    <message>
        <source>Export Seating Chart</source>
        <translation>Exporter le plan des tables</translation>
    </message>
    <message>
        <source>Entries without names</source>
        <translation>Entrées sans nom</translation>
    </message>
    <message>
        <source>Break a table when the others hold</source>
        <translation>Casser une table quand les autres ont</translation>
    </message>
    <message>
        <source>Breaking order</source>
        <translation>Ordre de casse</translation>
    </message>
</context>
<context>
    <name>PreferencesController</name>
    <message>
        <source>Type the length of a break in whole minutes, 1 or more.</source>
        <translation>Saisissez la durée d’une pause en minutes entières, 1 ou plus.</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <extracomment>The language choice that follows the system&apos;s; %1 is the language that gives, in its own name.</extracomment>
        <translation>Système (%1)</translation>
    </message>
    <message>
        <source>The system&apos;s (none)</source>
        <translation>Celle du système (aucune)</translation>
    </message>
    <message>
        <source>The system&apos;s (%1 — %2)</source>
        <translation>Celle du système (%1 — %2)</translation>
    </message>
    <message>
        <source>Settings not read</source>
        <translation>Réglages non lus</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. %2  Varnello uses the default settings and leaves the file as it is until it next saves its settings; it then keeps a copy of the file beside it.</source>
        <translation>Impossible de lire le fichier de réglages %1. %2  Varnello utilise les réglages par défaut et laisse le fichier tel quel jusqu’au prochain enregistrement de ses réglages&#xa0;; il en garde alors une copie à côté.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Break length not changed</source>
        <translation>Durée de pause inchangée</translation>
    </message>
    <message>
        <source>The break length &quot;%1&quot; is not a whole number of minutes, so breaks stay %2 minutes long. Type a whole number such as 10 in the preferences to change it.</source>
        <translation>La durée de pause «&#xa0;%1&#xa0;» n’est pas un nombre entier de minutes&#xa0;: les pauses durent donc toujours %2 minutes. Saisissez un nombre entier comme 10 dans les préférences pour la modifier.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Réglages non enregistrés</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.  The new settings apply until Varnello quits; the file keeps its previous contents. Check that you may write to its folder, then open and close the preferences again.</source>
        <translation>Impossible d’écrire le fichier de réglages %1&#xa0;: %2.  Les nouveaux réglages s’appliquent jusqu’à ce que Varnello quitte&#xa0;; le fichier garde son contenu précédent. Vérifiez que vous pouvez écrire dans son dossier, puis ouvrez et fermez de nouveau les préférences.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>the file does not exist; %1 is used instead</source>
        <translation>le fichier n’existe pas&#xa0;; %1 est utilisé à la place</translation>
    </message>
    <message>
        <source>
The settings file keeps these values until you close the preferences, which saves the settings shown here.</source>
        <translation>
Le fichier de réglages garde ces valeurs jusqu’à ce que vous fermiez les préférences, ce qui enregistre les réglages affichés ici.</translation>
    </message>
    <message>
        <source>Choose the Sound for a New Level</source>
        <translation>Choisir le son d’un nouveau niveau</translation>
    </message>
    <message>
        <source>Choose the Sound for a Break</source>
        <translation>Choisir le son d’une pause</translation>
    </message>
    <message>
        <source>Cannot play the sound %1: %2</source>
        <translation>Impossible de jouer le son %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>
Choose another sound above, or put the file back.</source>
        <translation>
Choisissez un autre son ci-dessus, ou remettez le fichier en place.</translation>
    </message>
    <message>
        <source>Sounds cannot be played on this computer: %1. Start the sound server or connect a sound device, then start Varnello again.</source>
        <translation>Les sons ne peuvent pas être joués sur cet ordinateur&#xa0;: %1. Démarrez le serveur de son ou branchez un périphérique audio, puis redémarrez Varnello.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Settings that could not be used</source>
        <translation>Réglages inutilisables</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>The language of the windows, the room view and the spoken announcements</source>
        <translation>La langue des fenêtres, de l’affichage salle et des annonces parlées</translation>
    </message>
    <message>
        <source>Varnello uses the new language from its next start.</source>
        <translation>Varnello utilise la nouvelle langue dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Break length:</source>
        <translation>Durée des pauses&#xa0;:</translation>
    </message>
    <message>
        <source>Break length in minutes</source>
        <translation>Durée des pauses en minutes</translation>
    </message>
    <message>
        <source>Length of every break, in whole minutes</source>
        <translation>Durée de chaque pause, en minutes entières</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Jouer des sons</translation>
    </message>
    <message>
        <source>Play a sound when a level or a break begins</source>
        <translation>Jouer un son quand un niveau ou une pause commence</translation>
    </message>
    <message>
        <source>New level:</source>
        <translation>Nouveau niveau&#xa0;:</translation>
    </message>
    <message>
        <source>New level sound</source>
        <translation>Son de nouveau niveau</translation>
    </message>
    <message>
        <source>Choose the new level sound</source>
        <translation>Choisir le son de nouveau niveau</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Preview the new level sound</source>
        <translation>Écouter le son de nouveau niveau</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume&#xa0;:</translation>
    </message>
    <message>
        <source>New level volume</source>
        <translation>Volume du nouveau niveau</translation>
    </message>
    <message>
        <source>Break:</source>
        <translation>Pause&#xa0;:</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Son de pause</translation>
    </message>
    <message>
        <source>Choose the break sound</source>
        <translation>Choisir le son de pause</translation>
    </message>
    <message>
        <source>Preview the break sound</source>
        <translation>Écouter le son de pause</translation>
    </message>
    <message>
        <source>Break volume</source>
        <translation>Volume de la pause</translation>
    </message>
    <message>
        <source>Sounds that cannot be played</source>
        <translation>Sons impossibles à jouer</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Annonces</translation>
    </message>
    <message>
        <source>Speak announcements</source>
        <translation>Annoncer à voix haute</translation>
    </message>
    <message>
        <source>Speak each new level, break and warning aloud</source>
        <translation>Annoncer à voix haute chaque nouveau niveau, chaque pause et chaque avertissement</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Voix&#xa0;:</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Test Voice</source>
        <translation>Tester la voix</translation>
    </message>
    <message>
        <source>Speak a sample announcement with this voice, speed and volume</source>
        <translation>Dire une annonce d’essai avec cette voix, ce débit et ce volume</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Débit&#xa0;:</translation>
    </message>
    <message>
        <source>Speaking speed</source>
        <translation>Débit de parole</translation>
    </message>
    <message>
        <source>Slower to the left, faster to the right; the middle is the voice&apos;s own pace</source>
        <translation>Plus lent à gauche, plus rapide à droite&#xa0;; le milieu est le rythme propre de la voix</translation>
    </message>
    <message>
        <source>Speaking volume</source>
        <translation>Volume de la voix</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Avertissement&#xa0;:</translation>
    </message>
    <message>
        <source>Warning before the end of a level</source>
        <translation>Avertissement avant la fin d’un niveau</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>1 minute before the end of a level</source>
        <translation>1 minute avant la fin d’un niveau</translation>
    </message>
    <message>
        <source>2 minutes before the end of a level</source>
        <translation>2 minutes avant la fin d’un niveau</translation>
    </message>
    <message>
        <source>5 minutes before the end of a level</source>
        <translation>5 minutes avant la fin d’un niveau</translation>
    </message>
    <message>
        <source>Speech status</source>
        <translation>État de la synthèse vocale</translation>
    </message>
    <message>
        <source>Speech engine and voice</source>
        <translation>Moteur vocal et voix</translation>
    </message>
    <message>
        <source>Room view</source>
        <translation>Affichage salle</translation>
    </message>
    <message>
        <source>Show the clock on other devices</source>
        <translation>Afficher l’horloge sur d’autres appareils</translation>
    </message>
    <message>
        <source>Phones, tablets and TVs on the same network open the clock in a browser; they can only watch</source>
        <translation>Les téléphones, tablettes et téléviseurs du même réseau ouvrent l’horloge dans un navigateur&#xa0;; ils peuvent seulement regarder</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Room view port</source>
        <translation>Port de l’affichage salle</translation>
    </message>
    <message>
        <source>The address to open is under Tournament &gt; Room View…</source>
        <translation>L’adresse à ouvrir se trouve dans Tournoi &gt; Affichage salle…</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Monnaie&#xa0;:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Monnaie</translation>
    </message>
    <message>
        <source>The currency of buy-ins, the prize pool and the payouts</source>
        <translation>La monnaie des buy-ins, du prize pool et des gains</translation>
    </message>
    <message>
        <source>Round &amp;payouts to multiples of:</source>
        <translation>Arrondir les &amp;gains aux multiples de&#xa0;:</translation>
    </message>
    <message>
        <source>Round payouts to multiples of</source>
        <translation>Arrondir les gains aux multiples de</translation>
    </message>
    <message>
        <source>Every place but the first is paid in multiples of this; first place gets what is left over</source>
        <translation>Chaque place sauf la première est payée en multiples de ce montant&#xa0;; la première place reçoit le reste</translation>
    </message>
    <message>
        <source>Show player names in the room view</source>
        <translation>Afficher le nom des joueurs dans l’affichage salle</translation>
    </message>
    <message>
        <source>Off: the room view&apos;s seats and Find my seat know the players by their entry numbers only</source>
        <translation>Désactivé&#xa0;: les sièges de l’affichage salle et Trouver mon siège ne connaissent les joueurs que par leur numéro d’entrée</translation>
    </message>
    <message>
        <source>Let paired phones control the clock</source>
        <translation>Laisser les téléphones associés piloter l’horloge</translation>
    </message>
    <message>
        <source>Let paired phones control the clock (Tournament &gt; Pair a Remote…)</source>
        <translation>Laisser les téléphones associés piloter l’horloge (Tournoi &gt; Associer une télécommande…)</translation>
    </message>
    <message>
        <source>A phone paired by its code can pause, knock out, add time and change levels; every other device only watches</source>
        <translation>Un téléphone associé par son code peut suspendre, éliminer, ajouter du temps et changer de niveau&#xa0;; tout autre appareil regarde seulement</translation>
    </message>
    <message>
        <source>Show the expected end on the room&apos;s displays</source>
        <translation>Afficher la fin prévue sur les écrans de la salle</translation>
    </message>
    <message>
        <source>Off: only the clock page shows when the tournament is expected to end</source>
        <translation>Désactivé&#xa0;: seule la page de l’horloge indique quand le tournoi devrait finir</translation>
    </message>
</context>
<context>
    <name>PresetNamePanel</name>
    <message>
        <source>Preset Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Name of the new preset:</source>
        <translation>Nom du nouveau modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Enregistrer le modèle sous</translation>
    </message>
    <message>
        <source>Save the current levels as a new preset named:</source>
        <translation>Enregistrer les niveaux actuels comme nouveau modèle nommé&#xa0;:</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renommer le modèle</translation>
    </message>
    <message>
        <source>New name for the selected preset:</source>
        <translation>Nouveau nom du modèle choisi&#xa0;:</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nouveau modèle</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>Invalid filename or access error</source>
        <translation>Nom de fichier non valide ou erreur d’accès</translation>
    </message>
    <message>
        <source>The presets data file %1 was invalid or there was a file access error.  Overwrite file with default settings?</source>
        <translation>Le fichier des modèles %1 n’était pas valide ou une erreur d’accès au fichier s’est produite.  Remplacer le fichier par les réglages par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>The presets data file %1 does not contain a valid set of presets.  Overwrite file with default settings?</source>
        <translation>Le fichier des modèles %1 ne contient pas un ensemble de modèles valide.  Remplacer le fichier par les réglages par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>Invalid presets file</source>
        <translation>Fichier des modèles non valide</translation>
    </message>
    <message>
        <source>No presets in the presets file</source>
        <translation>Aucun modèle dans le fichier des modèles</translation>
    </message>
    <message>
        <source>The presets data file %1 holds no presets.  Overwrite file with default settings?</source>
        <translation>Le fichier des modèles %1 ne contient aucun modèle.  Remplacer le fichier par les réglages par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>The file could not be read, or it is not a property list with a dictionary of presets at its top.</source>
        <translation>Le fichier n’a pas pu être lu, ou ce n’est pas une liste de propriétés avec un dictionnaire de modèles à son sommet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The file holds no presets.</source>
        <translation>Le fichier ne contient aucun modèle.</translation>
    </message>
    <message>
        <source>Preset: %1
Problem: %2</source>
        <translation>Modèle&#xa0;: %1
Problème&#xa0;: %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>it could not be read, and no copy of it could be kept as %1 (%2)</source>
        <translation>il n’a pas pu être lu, et aucune copie n’a pu en être gardée sous %1 (%2)</translation>
    </message>
    <message>
        <source>Presets file changed</source>
        <translation>Fichier des modèles modifié</translation>
    </message>
    <message>
        <source>The presets file %1 was changed by another program after Varnello read it.  Reload it to use the presets it holds now (your unsaved changes stay in the level table), or keep yours: Varnello then saves your presets and keeps the other file as %2.</source>
        <translation>Le fichier des modèles %1 a été modifié par un autre programme après sa lecture par Varnello.  Rechargez-le pour utiliser les modèles qu’il contient maintenant (vos modifications non enregistrées restent dans le tableau des niveaux), ou gardez les vôtres&#xa0;: Varnello enregistre alors vos modèles et garde l’autre fichier sous %2.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Garder les miens</translation>
    </message>
    <message>
        <source>the other program&apos;s version could not be kept as %1 (%2)</source>
        <translation>la version de l’autre programme n’a pas pu être gardée sous %1 (%2)</translation>
    </message>
    <message>
        <source>Presets not saved</source>
        <translation>Modèles non enregistrés</translation>
    </message>
    <message>
        <source>The presets file %1 could not be written: %2.  Your presets are still here and the file keeps its previous contents. Check that you may write to its folder, then save again.</source>
        <translation>Impossible d’écrire le fichier des modèles %1&#xa0;: %2.  Vos modèles sont toujours là et le fichier garde son contenu précédent. Vérifiez que vous pouvez écrire dans son dossier, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>Unreadable presets kept</source>
        <translation>Modèles illisibles conservés</translation>
    </message>
    <message>
        <source>The presets file %1 could not be read, so Varnello kept it as %2 before replacing it.  To get those presets back, repair that copy (Show Details names the problem) and import it with Import Preset in the Presets menu.</source>
        <translation>Le fichier des modèles %1 n’a pas pu être lu&#xa0;: Varnello l’a donc gardé sous %2 avant de le remplacer.  Pour récupérer ces modèles, réparez cette copie (les détails nomment le problème) et importez-la avec Importer un modèle dans le menu Modèles.</translation>
    </message>
    <message>
        <source>Export Levels to File</source>
        <translation>Exporter les niveaux dans un fichier</translation>
    </message>
    <message>
        <source>Export:</source>
        <translation>Exporter&#xa0;:</translation>
    </message>
    <message>
        <source>Preset not exported</source>
        <translation>Modèle non exporté</translation>
    </message>
    <message>
        <source>%1 is the file that holds all your presets.  No file was changed. Export to a file of another name.</source>
        <translation>%1 est le fichier qui contient tous vos modèles.  Aucun fichier n’a été modifié. Exportez vers un fichier d’un autre nom.</translation>
    </message>
    <message>
        <source>The preset could not be written to %1: %2.  No file was changed. Choose a folder you may write to and export again.</source>
        <translation>Impossible d’écrire le modèle dans %1&#xa0;: %2.  Aucun fichier n’a été modifié. Choisissez un dossier où vous pouvez écrire et exportez de nouveau.</translation>
    </message>
    <message>
        <source>Import Levels from File</source>
        <translation>Importer des niveaux depuis un fichier</translation>
    </message>
    <message>
        <source>It is a property list, but it holds no presets.</source>
        <translation>C’est une liste de propriétés, mais elle ne contient aucun modèle.</translation>
    </message>
    <message>
        <source>It is a property list, but its entry &quot;%1&quot; is not a blind structure of five arrays of numbers (Show Details says what is wrong with it).</source>
        <translation>C’est une liste de propriétés, mais son entrée «&#xa0;%1&#xa0;» n’est pas une structure de blindes de cinq tableaux de nombres (les détails disent ce qui ne va pas).</translation>
    </message>
    <message>
        <source>Presets not imported</source>
        <translation>Modèles non importés</translation>
    </message>
    <message>
        <source>%1 is not a presets file that Varnello can import.  %2  Nothing was imported and no file was changed.</source>
        <translation>%1 n’est pas un fichier de modèles que Varnello peut importer.  %2  Rien n’a été importé et aucun fichier n’a été modifié.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;</source>
        <translation>«&#xa0;%1&#xa0;» est maintenant «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, level %2, %3: %4 is read as %5</source>
        <translation>«&#xa0;%1&#xa0;», niveau %2, %3&#xa0;: %4 est lu comme %5</translation>
    </message>
    <message>
        <source>%1 was read, but not every value in it as it stands.</source>
        <translation>%1 a été lu, mais pas toutes ses valeurs telles quelles.</translation>
    </message>
    <message>
        <source>
... and %1 more (Show Details lists them all).</source>
        <translation>
... et %1 de plus (les détails les listent toutes).</translation>
    </message>
    <message>
        <source>  A level holds whole numbers of 32 bits, so fractions are cut and numbers beyond that range held at its end:

%1

The level table marks these cells.</source>
        <translation>  Un niveau contient des nombres entiers de 32 bits&#xa0;: les décimales sont donc coupées et les nombres hors de cette plage ramenés à sa limite&#xa0;:

%1

Le tableau des niveaux marque ces cellules.</translation>
    </message>
    <message>
        <source>

The file holds the values as Varnello reads them once presets are next saved; keep a copy of it first if you need the values as they were.</source>
        <translation>

Le fichier contiendra les valeurs telles que Varnello les lit au prochain enregistrement des modèles&#xa0;; gardez-en d’abord une copie si vous avez besoin des valeurs d’origine.</translation>
    </message>
    <message>
        <source>

That file is left as it is; your presets file holds these presets as Varnello reads them once presets are next saved.</source>
        <translation>

Ce fichier reste tel quel&#xa0;; votre fichier des modèles contiendra ces modèles tels que Varnello les lit au prochain enregistrement des modèles.</translation>
    </message>
    <message>
        <source>Presets read with changes</source>
        <translation>Modèles lus avec des modifications</translation>
    </message>
    <message>
        <source>Imported presets renamed</source>
        <translation>Modèles importés renommés</translation>
    </message>
    <message>
        <source>%1 of the imported presets had the name of a preset already in the list, so they were renamed:

%2

The presets you had keep their names and levels.</source>
        <translation>%1 des modèles importés portaient le nom d’un modèle déjà présent dans la liste&#xa0;: ils ont donc été renommés&#xa0;:

%2

Vos modèles existants gardent leurs noms et leurs niveaux.</translation>
    </message>
</context>
<context>
    <name>PresetsFile</name>
    <message>
        <source>Invalid presets file, the object in %1 was not a valid dictionary</source>
        <translation>Fichier des modèles non valide&#xa0;: l’objet dans %1 n’était pas un dictionnaire valide</translation>
    </message>
    <message>
        <source>Invalid presets file, insufficient information for %1</source>
        <translation>Fichier des modèles non valide&#xa0;: informations insuffisantes pour %1</translation>
    </message>
    <message>
        <source>Invalid presets file, the object in %1 was not a valid array</source>
        <translation>Fichier des modèles non valide&#xa0;: l’objet dans %1 n’était pas un tableau valide</translation>
    </message>
    <message>
        <source>Invalid presets file, length of level data in %1 does not match</source>
        <translation>Fichier des modèles non valide&#xa0;: la longueur des données de niveaux dans %1 ne concorde pas</translation>
    </message>
    <message>
        <source>Blind presets &quot;%1&quot; is at least one data array</source>
        <translation>Il manque au moins un tableau de données au modèle «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Element %1 in the %2 array &quot;%3&quot; is of type %4 rather than NSNumber</source>
        <translation>L’élément %1 du tableau «&#xa0;%3&#xa0;» de %2 est de type %4 au lieu de NSNumber</translation>
    </message>
</context>
<context>
    <name>PropertyList</name>
    <message>
        <source>it is cut off</source>
        <translation>il est tronqué</translation>
    </message>
    <message>
        <source>an object reaches beyond its part of the file</source>
        <translation>un objet dépasse sa partie du fichier</translation>
    </message>
    <message>
        <source>a reference points to no object</source>
        <translation>une référence ne désigne aucun objet</translation>
    </message>
    <message>
        <source>an object&apos;s offset lies outside the file</source>
        <translation>la position d’un objet se trouve hors du fichier</translation>
    </message>
    <message>
        <source>an object has a damaged length</source>
        <translation>un objet a une longueur endommagée</translation>
    </message>
    <message>
        <source>a string is longer than the file</source>
        <translation>une chaîne est plus longue que le fichier</translation>
    </message>
    <message>
        <source>a dictionary key is not a string</source>
        <translation>une clé de dictionnaire n’est pas une chaîne</translation>
    </message>
    <message>
        <source>it holds an object of an unknown kind</source>
        <translation>il contient un objet d’un type inconnu</translation>
    </message>
    <message>
        <source>its objects refer to each other far more often than a real file does</source>
        <translation>ses objets se désignent les uns les autres bien plus souvent que dans un vrai fichier</translation>
    </message>
    <message>
        <source>it is cut off or damaged</source>
        <translation>il est tronqué ou endommagé</translation>
    </message>
    <message>
        <source>a container is longer than the file</source>
        <translation>un conteneur est plus long que le fichier</translation>
    </message>
    <message>
        <source>The file is a damaged binary property list: %1.</source>
        <translation>Le fichier est une liste de propriétés binaire endommagée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>its encoding &quot;%1&quot; is not one this program reads</source>
        <translation>son encodage «&#xa0;%1&#xa0;» n’est pas un de ceux que ce programme lit</translation>
    </message>
    <message>
        <source>a tag has no name</source>
        <translation>une balise n’a pas de nom</translation>
    </message>
    <message>
        <source>its document type declares entities</source>
        <translation>sa déclaration de type de document déclare des entités</translation>
    </message>
    <message>
        <source>the file ends inside its document type</source>
        <translation>le fichier se termine à l’intérieur de son type de document</translation>
    </message>
    <message>
        <source>an &amp; does not start an entity</source>
        <translation>un &amp; ne commence pas une entité</translation>
    </message>
    <message>
        <source>&amp;%1; is no character</source>
        <translation>&amp;%1; n’est pas un caractère</translation>
    </message>
    <message>
        <source>it refers to an unknown entity &amp;%1;</source>
        <translation>il fait référence à une entité inconnue &amp;%1;</translation>
    </message>
    <message>
        <source>text stands outside of any value</source>
        <translation>du texte se trouve hors de toute valeur</translation>
    </message>
    <message>
        <source>the file ends inside a tag</source>
        <translation>le fichier se termine à l’intérieur d’une balise</translation>
    </message>
    <message>
        <source>an attribute has no value</source>
        <translation>un attribut n’a pas de valeur</translation>
    </message>
    <message>
        <source>an attribute value is not quoted</source>
        <translation>une valeur d’attribut n’est pas entre guillemets</translation>
    </message>
    <message>
        <source>&lt;%1&gt; stands inside &lt;%2&gt;</source>
        <translation>&lt;%1&gt; se trouve à l’intérieur de &lt;%2&gt;</translation>
    </message>
    <message>
        <source>a &lt;plist&gt; element stands inside another value</source>
        <translation>un élément &lt;plist&gt; se trouve à l’intérieur d’une autre valeur</translation>
    </message>
    <message>
        <source>there is more than one value at the top</source>
        <translation>il y a plus d’une valeur au sommet</translation>
    </message>
    <message>
        <source>a &lt;key&gt; stands outside a dictionary</source>
        <translation>une &lt;key&gt; se trouve hors d’un dictionnaire</translation>
    </message>
    <message>
        <source>a value in a dictionary has no &lt;key&gt;</source>
        <translation>une valeur d’un dictionnaire n’a pas de &lt;key&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is no property-list element</source>
        <translation>&lt;%1&gt; n’est pas un élément de liste de propriétés</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>&lt;%1/&gt; holds text</source>
        <translation>&lt;%1/&gt; contient du texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date</translation>
    </message>
    <message>
        <source>a closing tag is not closed</source>
        <translation>une balise fermante n’est pas fermée</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes nothing</source>
        <translation>&lt;/%1&gt; ne ferme rien</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt;</source>
        <translation>&lt;/%1&gt; ferme &lt;%2&gt;</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; has no value</source>
        <translation>la clé «&#xa0;%1&#xa0;» n’a pas de valeur</translation>
    </message>
    <message>
        <source>the file ends inside a processing instruction</source>
        <translation>le fichier se termine à l’intérieur d’une instruction de traitement</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>le fichier se termine à l’intérieur d’un commentaire</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>le fichier se termine à l’intérieur d’une section CDATA</translation>
    </message>
    <message>
        <source>the document type stands after the first element</source>
        <translation>le type de document se trouve après le premier élément</translation>
    </message>
    <message>
        <source>the piece does not end between two entries</source>
        <translation>le morceau ne se termine pas entre deux entrées</translation>
    </message>
    <message>
        <source>the file ends inside a value</source>
        <translation>le fichier se termine à l’intérieur d’une valeur</translation>
    </message>
    <message>
        <source>it holds no value</source>
        <translation>il ne contient aucune valeur</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>The file is not a valid property list: %1.</source>
        <translation>Le fichier n’est pas une liste de propriétés valide&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file is not a valid property list: %1 (%2).</source>
        <translation>Le fichier n’est pas une liste de propriétés valide&#xa0;: %1 (%2).</translation>
    </message>
    <message>
        <source>One text held control characters or other characters that a property list cannot keep (the first: &quot;%1&quot;); each of them is read as the replacement character �.</source>
        <translation>Un texte contenait des caractères de contrôle ou d’autres caractères qu’une liste de propriétés ne peut pas garder (le premier&#xa0;: «&#xa0;%1&#xa0;»)&#xa0;; chacun est lu comme le caractère de remplacement �.</translation>
    </message>
    <message>
        <source>%1 texts held control characters or other characters that a property list cannot keep (the first: &quot;%2&quot;); each of them is read as the replacement character �.</source>
        <translation>%1 textes contenaient des caractères de contrôle ou d’autres caractères qu’une liste de propriétés ne peut pas garder (le premier&#xa0;: «&#xa0;%2&#xa0;»)&#xa0;; chacun est lu comme le caractère de remplacement �.</translation>
    </message>
    <message>
        <source>One whole number lies beyond the range of 64 bits (the first: %1); each is read as the nearest end of that range, 9223372036854775807 or -9223372036854775808.</source>
        <translation>Un nombre entier dépasse la plage de 64 bits (le premier&#xa0;: %1)&#xa0;; chacun est lu comme l’extrémité la plus proche de cette plage, 9223372036854775807 ou -9223372036854775808.</translation>
    </message>
    <message>
        <source>%1 whole numbers lie beyond the range of 64 bits (the first: %2); each is read as the nearest end of that range, 9223372036854775807 or -9223372036854775808.</source>
        <translation>%1 nombres entiers dépassent la plage de 64 bits (le premier&#xa0;: %2)&#xa0;; chacun est lu comme l’extrémité la plus proche de cette plage, 9223372036854775807 ou -9223372036854775808.</translation>
    </message>
    <message>
        <source>The file nests its values more than %1 levels deep, far more than any settings or presets file does.</source>
        <translation>Le fichier imbrique ses valeurs sur plus de %1 niveaux, bien plus que n’importe quel fichier de réglages ou de modèles.</translation>
    </message>
    <message>
        <source>The file is %1 MiB, more than the %2 MiB a settings or presets file may have.</source>
        <translation>Le fichier fait %1 Mio, plus que les %2 Mio permis à un fichier de réglages ou de modèles.</translation>
    </message>
    <message>
        <source>The file is a folder, a device or a named pipe, not a regular file, so it was not read.</source>
        <translation>Le fichier est un dossier, un périphérique ou un tube nommé, pas un fichier ordinaire&#xa0;: il n’a donc pas été lu.</translation>
    </message>
    <message>
        <source>There is no file at this path.</source>
        <translation>Il n’y a aucun fichier à cet emplacement.</translation>
    </message>
    <message>
        <source>The file could not be examined: %1.</source>
        <translation>Impossible d’examiner le fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1.</source>
        <translation>Impossible d’ouvrir le fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>Impossible de lire le fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file holds a property list of the type %1 where a dictionary was expected.</source>
        <translation>Le fichier contient une liste de propriétés de type %1 là où un dictionnaire était attendu.</translation>
    </message>
</context>
<context>
    <name>RemoteCommands</name>
    <message>
        <source>No tournament is running. Begin it on the clock&apos;s computer.</source>
        <translation>Aucun tournoi en cours. Commencez-le sur l’ordinateur de l’horloge.</translation>
    </message>
    <message>
        <source>This is the last level: moving on ends the tournament. End it on the clock&apos;s computer.</source>
        <translation>C’est le dernier niveau&#xa0;: passer au suivant termine le tournoi. Terminez-le sur l’ordinateur de l’horloge.</translation>
    </message>
    <message>
        <source>The clock is paused: resume it first.</source>
        <translation>L’horloge est suspendue&#xa0;: reprenez-la d’abord.</translation>
    </message>
    <message>
        <source>Only one player is left.</source>
        <translation>Il ne reste qu’un joueur.</translation>
    </message>
    <message>
        <source>No player has been knocked out.</source>
        <translation>Aucun joueur n’a été éliminé.</translation>
    </message>
    <message>
        <source>This clock does not know that command.</source>
        <translation>Cette horloge ne connaît pas cette commande.</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Horloge reprise</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Horloge suspendue</translation>
    </message>
    <message>
        <source>Knocked out a player (%1 left)</source>
        <translation>Un joueur éliminé (%1 restants)</translation>
    </message>
    <message>
        <source>Brought back a player (%1 left)</source>
        <translation>Un joueur revenu (%1 restants)</translation>
    </message>
    <message>
        <source>Added an entry (%1 players)</source>
        <translation>Une entrée ajoutée (%1 joueurs)</translation>
    </message>
    <message>
        <source>Added a minute</source>
        <translation>Une minute ajoutée</translation>
    </message>
    <message>
        <source>Took a minute off</source>
        <translation>Une minute retirée</translation>
    </message>
    <message>
        <source>Moved on to the next level</source>
        <translation>Passage au niveau suivant</translation>
    </message>
    <message>
        <source>Went back a level</source>
        <translation>Retour d’un niveau</translation>
    </message>
    <message>
        <source>Added a rebuy</source>
        <translation>Une recave ajoutée</translation>
    </message>
    <message>
        <source>Added an add-on</source>
        <translation>Un add-on ajouté</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 (par %2)</translation>
    </message>
    <message>
        <source>Choose the player to knock out.</source>
        <translation>Choisissez le joueur à éliminer.</translation>
    </message>
    <message>
        <source>Knocked out %1</source>
        <translation>%1 éliminé</translation>
    </message>
    <message>
        <source>Brought back %1</source>
        <translation>%1 revenu</translation>
    </message>
    <message>
        <source>Every open seat is taken. Add a table or open a closed seat on the Players tab of the clock&apos;s computer, then add the entry.</source>
        <translation>Tous les sièges ouverts sont pris. Ajoutez une table ou ouvrez un siège fermé dans l’onglet Joueurs de l’ordinateur de l’horloge, puis ajoutez l’entrée.</translation>
    </message>
    <message>
        <source>Added entry %1 at table %2, seat %3</source>
        <translation>Entrée %1 ajoutée à la table %2, siège %3</translation>
    </message>
    <message>
        <source>Added entry %1</source>
        <translation>Entrée %1 ajoutée</translation>
    </message>
    <message>
        <source>%1 is not possible now.</source>
        <translation>« %1 » n’est pas possible maintenant.</translation>
    </message>
    <message>
        <source>%1 is not in the tournament any more, or is the last player left.</source>
        <translation>%1 n’est plus dans le tournoi, ou est le dernier joueur restant.</translation>
    </message>
</context>
<context>
    <name>RemoteController</name>
    <message>
        <source>Phone %1</source>
        <translation>Téléphone %1</translation>
    </message>
    <message>
        <source>The remote is off. Turn it on below to run this clock from a phone: pause, knock out, add time or move between levels while you walk the room.</source>
        <translation>La télécommande est désactivée. Activez-la ci-dessous pour piloter cette horloge depuis un téléphone&#xa0;: suspendre, éliminer, ajouter du temps ou changer de niveau en circulant dans la salle.</translation>
    </message>
    <message>
        <source>The room view is not running, so no phone can reach the clock. Turn the room view on (Tournament &gt; Room View…).</source>
        <translation>L’affichage salle ne fonctionne pas&#xa0;: aucun téléphone ne peut donc joindre l’horloge. Activez l’affichage salle (Tournoi &gt; Affichage salle…).</translation>
    </message>
    <message>
        <source>This computer has no network address a phone can reach. Connect it to the room&apos;s network, then press New Code.</source>
        <translation>Cet ordinateur n’a aucune adresse réseau qu’un téléphone puisse joindre. Connectez-le au réseau de la salle, puis appuyez sur Nouveau code.</translation>
    </message>
    <message>
        <source>Scan the code with the phone&apos;s camera, on the same network as this computer. The phone stays paired until you unpair it; its commands show on the clock page. The network is plain HTTP: use a private network and unpair the phones after the event.</source>
        <translation>Scannez le code avec l’appareil photo du téléphone, sur le même réseau que cet ordinateur. Le téléphone reste associé jusqu’à ce que vous le dissociiez&#xa0;; ses commandes s’affichent sur la page de l’horloge. Le réseau est en HTTP simple&#xa0;: utilisez un réseau privé et dissociez les téléphones après l’événement.</translation>
    </message>
    <message>
        <source>The code pairs one phone, within %1:%2.</source>
        <translation>Le code associe un seul téléphone, dans les %1:%2.</translation>
    </message>
    <message>
        <source>The code has expired. Press New Code for another.</source>
        <translation>Le code a expiré. Appuyez sur Nouveau code pour en avoir un autre.</translation>
    </message>
    <message>
        <source>%1 is paired. Press New Code to pair another phone.</source>
        <translation>%1 est associé. Appuyez sur Nouveau code pour associer un autre téléphone.</translation>
    </message>
</context>
<context>
    <name>RemoteDevices</name>
    <message>
        <source>Too many pairing attempts: wait a minute, then scan a new code.</source>
        <translation>Trop de tentatives d’association&#xa0;: attendez une minute, puis scannez un nouveau code.</translation>
    </message>
    <message>
        <source>This pairing code is not valid: it was used already, it is older than two minutes, or it was mistyped. Show a new code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation>Ce code d’association n’est pas valide&#xa0;: il a déjà servi, il a plus de deux minutes, ou il a été mal saisi. Affichez un nouveau code avec Tournoi &gt; Associer une télécommande… sur l’ordinateur de l’horloge et scannez-le.</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Téléphone %1</translation>
    </message>
</context>
<context>
    <name>RemoteHub</name>
    <message>
        <source>The clock was closed.</source>
        <translation>L’horloge a été fermée.</translation>
    </message>
    <message>
        <source>The remote was turned off on the clock&apos;s computer. This phone can still watch the clock.</source>
        <translation>La télécommande a été désactivée sur l’ordinateur de l’horloge. Ce téléphone peut toujours regarder l’horloge.</translation>
    </message>
    <message>
        <source>A command is at most %1 bytes: this one was refused.</source>
        <translation>Une commande fait au plus %1 octets&#xa0;: celle-ci a été refusée.</translation>
    </message>
    <message>
        <source>Only the remote&apos;s own page may send commands.</source>
        <translation>Seule la page de la télécommande peut envoyer des commandes.</translation>
    </message>
    <message>
        <source>The remote is turned off. Turn it on in the preferences of the clock&apos;s computer. This phone can still watch the clock.</source>
        <translation>La télécommande est désactivée. Activez-la dans les préférences de l’ordinateur de l’horloge. Ce téléphone peut toujours regarder l’horloge.</translation>
    </message>
    <message>
        <source>Too many remotes are connected. Try again later.</source>
        <translation>Trop de télécommandes sont connectées. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>A command must be a JSON object.</source>
        <translation>Une commande doit être un objet JSON.</translation>
    </message>
    <message>
        <source>This phone is not paired with the clock, or it was unpaired. It can still watch the clock. To control it, show a pairing code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation>Ce téléphone n’est pas associé à l’horloge, ou il a été dissocié. Il peut toujours regarder l’horloge. Pour la piloter, affichez un code d’association avec Tournoi &gt; Associer une télécommande… sur l’ordinateur de l’horloge et scannez-le.</translation>
    </message>
    <message>
        <source>Too many commands at once (at most %1 a second): this one was not applied.</source>
        <translation>Trop de commandes à la fois (%1 par seconde au plus)&#xa0;: celle-ci n’a pas été appliquée.</translation>
    </message>
    <message>
        <source>The message names no command.</source>
        <translation>Le message ne nomme aucune commande.</translation>
    </message>
    <message>
        <source>The clock takes no commands.</source>
        <translation>L’horloge n’accepte aucune commande.</translation>
    </message>
    <message>
        <source>This phone was unpaired on the clock&apos;s computer. It can still watch the clock.</source>
        <translation>Ce téléphone a été dissocié sur l’ordinateur de l’horloge. Il peut toujours regarder l’horloge.</translation>
    </message>
</context>
<context>
    <name>RemotePairingWindow</name>
    <message>
        <source>Pair a Remote</source>
        <translation>Associer une télécommande</translation>
    </message>
    <message>
        <source>The remote is off.</source>
        <translation>La télécommande est désactivée.</translation>
    </message>
    <message>
        <source>&amp;Let paired phones control this clock</source>
        <translation>&amp;Laisser les téléphones associés piloter cette horloge</translation>
    </message>
    <message>
        <source>The same switch as in File &gt; Preferences: kept for the next start. Turning it on also turns on the room view.</source>
        <translation>Le même interrupteur que dans Fichier &gt; Préférences&#xa0;: conservé pour le prochain démarrage. L’activer active aussi l’affichage salle.</translation>
    </message>
    <message>
        <source>QR code that pairs a phone</source>
        <translation>Code QR qui associe un téléphone</translation>
    </message>
    <message>
        <source>Address the phone opens</source>
        <translation>Adresse qu’ouvre le téléphone</translation>
    </message>
    <message>
        <source>The address of this computer on the network the phone is on</source>
        <translation>L’adresse de cet ordinateur sur le réseau du téléphone</translation>
    </message>
    <message>
        <source>&amp;New Code</source>
        <translation>&amp;Nouveau code</translation>
    </message>
    <message>
        <source>Show a new pairing code, good once for two minutes</source>
        <translation>Afficher un nouveau code d’association, valable une fois pendant deux minutes</translation>
    </message>
    <message>
        <source>Paired phones (double-click a name to rename it):</source>
        <translation>Téléphones associés (double-cliquez un nom pour le renommer)&#xa0;:</translation>
    </message>
    <message>
        <source>Paired phones</source>
        <translation>Téléphones associés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Dernière utilisation</translation>
    </message>
    <message>
        <source>&amp;Unpair</source>
        <translation>&amp;Dissocier</translation>
    </message>
    <message>
        <source>The chosen phone can no longer give commands, from now on</source>
        <translation>Le téléphone choisi ne peut plus donner de commandes, dès maintenant</translation>
    </message>
    <message>
        <source>Unpair &amp;All</source>
        <translation>Dissocier &amp;tout</translation>
    </message>
    <message>
        <source>No phone can give commands any more, from now on: do this after the event</source>
        <translation>Plus aucun téléphone ne peut donner de commandes, dès maintenant&#xa0;: à faire après l’événement</translation>
    </message>
    <message>
        <source>No phone is paired.</source>
        <translation>Aucun téléphone n’est associé.</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>pas encore</translation>
    </message>
</context>
<context>
    <name>ResumeOffer</name>
    <message>
        <source>Saved Tournament Unreadable</source>
        <translation>Tournoi enregistré illisible</translation>
    </message>
    <message>
        <source>The tournament saved in “%1” cannot be resumed: %2. The file could not be moved aside and stays as it is; Varnello starts without it.</source>
        <translation>Le tournoi enregistré dans «&#xa0;%1&#xa0;» ne peut pas être repris&#xa0;: %2. Le fichier n’a pas pu être mis de côté et reste tel quel&#xa0;; Varnello démarre sans lui.</translation>
    </message>
    <message>
        <source>The tournament saved in “%1” cannot be resumed: %2. The file was kept as “%3”; Varnello starts without it.</source>
        <translation>Le tournoi enregistré dans «&#xa0;%1&#xa0;» ne peut pas être repris&#xa0;: %2. Le fichier a été gardé sous «&#xa0;%3&#xa0;»&#xa0;; Varnello démarre sans lui.</translation>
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
        <translation>la pause après le niveau %1</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <source>%1 with %2 left, %3 of %4 players</source>
        <translation>%1, reste %2, %3 joueurs sur %4</translation>
    </message>
    <message>
        <source>Resume Tournament</source>
        <translation>Reprendre le tournoi</translation>
    </message>
    <message>
        <source>A tournament was running when Varnello stopped. It was last saved at %1, %2 ago: %3. Resume it where it is now (the clock ran on meanwhile), resume it paused where it stood when saved, or discard it?</source>
        <translation>Un tournoi était en cours quand Varnello s’est arrêté. Il a été enregistré pour la dernière fois à %1, il y a %2&#xa0;: %3. Le reprendre où il en est maintenant (l’horloge a continué entre-temps), le reprendre suspendu là où il était à l’enregistrement, ou l’abandonner&#xa0;?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Resume Paused</source>
        <translation>Reprendre suspendu</translation>
    </message>
    <message>
        <source>A paused tournament was open when Varnello stopped: %1. Resume it, paused as it was, or discard it?</source>
        <translation>Un tournoi suspendu était ouvert quand Varnello s’est arrêté&#xa0;: %1. Le reprendre, suspendu comme il était, ou l’abandonner&#xa0;?</translation>
    </message>
    <message>
        <source>Tournament Over</source>
        <translation>Tournoi terminé</translation>
    </message>
    <message>
        <source>While Varnello was stopped, the clock of the saved tournament ran past its last level, so the tournament is over. Its last figures stay on the clock page.</source>
        <translation>Pendant l’arrêt de Varnello, l’horloge du tournoi enregistré a dépassé son dernier niveau&#xa0;: le tournoi est donc terminé. Ses derniers chiffres restent sur la page de l’horloge.</translation>
    </message>
</context>
<context>
    <name>RoomNotice</name>
    <message>
        <source>Colour-up</source>
        <translation>Retrait de jetons</translation>
    </message>
    <message>
        <source>Chip race</source>
        <translation>Chip race</translation>
    </message>
    <message>
        <source>Expected end</source>
        <translation>Fin prévue</translation>
    </message>
</context>
<context>
    <name>RoomPage</name>
    <message>
        <source>Varnello Clock</source>
        <translation>Horloge Varnello</translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation>Aucun tournoi en cours</translation>
    </message>
    <message>
        <source>Tournament Over</source>
        <translation>Tournoi terminé</translation>
    </message>
    <message>
        <source>Break Time Remaining</source>
        <translation>Temps restant de la pause</translation>
    </message>
    <message>
        <source>Round %1 Time Remaining</source>
        <translation>Temps restant du niveau %1</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Blinds and ante</source>
        <translation>Blindes et ante</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Prize pool and payouts</source>
        <translation>Prize pool et gains</translation>
    </message>
    <message>
        <source>Table moves</source>
        <translation>Changements de table</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation>BLINDES</translation>
    </message>
    <message>
        <source>ANTE</source>
        <translation>ANTE</translation>
    </message>
    <message>
        <source>NEXT BLINDS</source>
        <translation>BLINDES SUIVANTES</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>JOUEURS</translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation>TAPIS MOYEN</translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation>PROCHAINE PAUSE</translation>
    </message>
    <message>
        <source>PRIZE POOL</source>
        <translation>PRIZE POOL</translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation>JETONS EN JEU</translation>
    </message>
    <message>
        <source>REBUYS</source>
        <translation>RECAVES</translation>
    </message>
    <message>
        <source>ADD-ONS</source>
        <translation>ADD-ONS</translation>
    </message>
    <message>
        <source>PAYOUTS</source>
        <translation>GAINS</translation>
    </message>
    <message>
        <source>BREAK</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>SUSPENDU</translation>
    </message>
    <message>
        <source>Find my seat</source>
        <translation>Trouver mon siège</translation>
    </message>
    <message>
        <source>Connecting to the clock…</source>
        <translation>Connexion à l’horloge…</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>The clock refused the connection.</source>
        <translation>L’horloge a refusé la connexion.</translation>
    </message>
    <message>
        <source>Trying again in 30 seconds.</source>
        <translation>Nouvel essai dans 30 secondes.</translation>
    </message>
    <message>
        <source>Connection to the clock lost. Reconnecting…</source>
        <translation>Connexion à l’horloge perdue. Reconnexion…</translation>
    </message>
    <message>
        <source>No word from the clock: connection lost. Reconnecting…</source>
        <translation>Aucune nouvelle de l’horloge&#xa0;: connexion perdue. Reconnexion…</translation>
    </message>
    <message>
        <source>Varnello Remote</source>
        <translation>Télécommande Varnello</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Télécommande</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Knock Out</source>
        <translation>Éliminer</translation>
    </message>
    <message>
        <source>Undo Knock Out</source>
        <translation>Annuler l’élimination</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation>Ajouter une recave</translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation>Ajouter un add-on</translation>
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
        <translation>Niveau précédent</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Niveau suivant</translation>
    </message>
    <message>
        <source>Tap again: %1</source>
        <translation>Touchez encore&#xa0;: %1</translation>
    </message>
    <message>
        <source>Knock out: seat (table-seat), entry number or name</source>
        <translation>Éliminer&#xa0;: siège (table-siège), numéro d’entrée ou nom</translation>
    </message>
    <message>
        <source>3-5, #12 or a name</source>
        <translation>3-5, #12 ou un nom</translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation>table %1, siège %2</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>sans siège</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Room view</source>
        <translation>Affichage salle</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Paired as %1. Every command here is shown on the clock&apos;s computer.</source>
        <translation>Associé en tant que %1. Chaque commande donnée ici s’affiche sur l’ordinateur de l’horloge.</translation>
    </message>
    <message>
        <source>Connected as %1.</source>
        <translation>Connecté en tant que %1.</translation>
    </message>
    <message>
        <source>This phone is not paired: it can only watch the clock. To control it, show a pairing code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation>Ce téléphone n’est pas associé&#xa0;: il peut seulement regarder l’horloge. Pour la piloter, affichez un code d’association avec Tournoi &gt; Associer une télécommande… sur l’ordinateur de l’horloge et scannez-le.</translation>
    </message>
    <message>
        <source>Find My Seat</source>
        <translation>Trouver mon siège</translation>
    </message>
    <message>
        <source>Your entry number</source>
        <translation>Votre numéro d’entrée</translation>
    </message>
    <message>
        <source>Your name or entry number</source>
        <translation>Votre nom ou numéro d’entrée</translation>
    </message>
    <message>
        <source>Back to the clock</source>
        <translation>Retour à l’horloge</translation>
    </message>
    <message>
        <source>The seats are not drawn yet.</source>
        <translation>Les sièges ne sont pas encore tirés au sort.</translation>
    </message>
    <message>
        <source>No seat found.</source>
        <translation>Aucun siège trouvé.</translation>
    </message>
    <message>
        <source>Check how your name is spelt or the number on your entry card, or ask the director.</source>
        <translation>Vérifiez l’orthographe de votre nom ou le numéro de votre carte d’entrée, ou demandez au directeur du tournoi.</translation>
    </message>
    <message>
        <source>Type the number on your entry card, or ask the director.</source>
        <translation>Tapez le numéro de votre carte d’entrée, ou demandez au directeur du tournoi.</translation>
    </message>
    <message>
        <source>Table %1, seat %2</source>
        <translation>Table %1, siège %2</translation>
    </message>
    <message>
        <source>%1 (entry %2): table %3, seat %4</source>
        <translation>%1 (entrée %2)&#xa0;: table %3, siège %4</translation>
    </message>
    <message>
        <source>Entry %1: table %2, seat %3</source>
        <translation>Entrée %1&#xa0;: table %2, siège %3</translation>
    </message>
    <message>
        <source>Your table is breaking: the director will give you a new seat.</source>
        <translation>Votre table casse&#xa0;: le directeur du tournoi vous donnera un nouveau siège.</translation>
    </message>
    <message>
        <source>A player of your table moves: %1.</source>
        <translation>Un joueur de votre table change de place&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Your table is breaking: your new seat is table %1, seat %2.</source>
        <translation>Votre table casse&#xa0;: votre nouvelle place est table %1, siège %2.</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <source>Tournament Over</source>
        <translation>Tournoi terminé</translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation>Aucun tournoi en cours</translation>
    </message>
    <message>
        <source>Break Time Remaining</source>
        <translation>Temps restant de la pause</translation>
    </message>
    <message>
        <source>Round %1 Time Remaining</source>
        <translation>Temps restant du niveau %1</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>JOUEURS</translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation>PROCHAINE PAUSE</translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation>TAPIS MOYEN</translation>
    </message>
    <message>
        <source>ANTE</source>
        <translation>ANTE</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation>BLINDES</translation>
    </message>
    <message>
        <source>NEXT BLINDS</source>
        <translation>BLINDES SUIVANTES</translation>
    </message>
    <message>
        <source>PRIZE POOL</source>
        <translation>PRIZE POOL</translation>
    </message>
    <message>
        <source>PLACES PAID</source>
        <translation>PLACES PAYÉES</translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation>JETONS EN JEU</translation>
    </message>
    <message>
        <source>REBUYS</source>
        <translation>RECAVES</translation>
    </message>
    <message>
        <source>ADD-ONS</source>
        <translation>ADD-ONS</translation>
    </message>
    <message>
        <source>%1 paid</source>
        <extracomment>After the first places of the payouts: how many places are paid in all.</extracomment>
        <translation>%1 payées</translation>
    </message>
    <message>
        <source>Last level</source>
        <translation>Dernier niveau</translation>
    </message>
    <message>
        <source>COLOUR UP</source>
        <translation>RETRAIT DE JETONS</translation>
    </message>
    <message>
        <source>CHIP RACE</source>
        <translation>CHIP RACE</translation>
    </message>
    <message>
        <source>the %1</source>
        <extracomment>One chip of a colour-up: its value and, in brackets, its colour&apos;s name.</extracomment>
        <translation>les %1</translation>
    </message>
    <message>
        <source>the %1 (%2)</source>
        <translation>les %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Colour up %1</source>
        <translation>Retrait des jetons&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 × %2 make a %3</source>
        <translation>%1 × %2 font un %3</translation>
    </message>
    <message>
        <source>a table&apos;s leftovers worth %1 or more make one more %2, no player gets two, nobody is raced out</source>
        <translation>les restes d’une table valant %1 ou plus font un %2 de plus, aucun joueur n’en reçoit deux, personne n’est éliminé par la chip race</translation>
    </message>
    <message>
        <source>Expected end about %1, after the last level</source>
        <translation>Fin prévue vers %1, après le dernier niveau</translation>
    </message>
    <message>
        <source>Expected end about %1</source>
        <translation>Fin prévue vers %1</translation>
    </message>
    <message>
        <source>Ended %1</source>
        <extracomment>In place of the time left once the tournament is over: the time of day it ended.</extracomment>
        <translation>Terminé à %1</translation>
    </message>
    <message>
        <source>Seat %1 → Table %2, seat %3</source>
        <extracomment>A player of the table that breaks: his seat there, and the table and seat he goes to.</extracomment>
        <translation>Siège %1 → table %2, siège %3</translation>
    </message>
</context>
<context>
    <name>RoomViewWindow</name>
    <message>
        <source>Room View</source>
        <translation>Affichage salle</translation>
    </message>
    <message>
        <source>Open this address in a browser on any phone, tablet or TV on the same network, or scan the code with a phone&apos;s camera. The page only shows the clock; nobody can change anything from it.</source>
        <translation>Ouvrez cette adresse dans un navigateur sur tout téléphone, tablette ou téléviseur du même réseau, ou scannez le code avec l’appareil photo d’un téléphone. La page affiche seulement l’horloge&#xa0;; personne ne peut rien y modifier.</translation>
    </message>
    <message>
        <source>QR code of the room view&apos;s address</source>
        <translation>Code QR de l’adresse de l’affichage salle</translation>
    </message>
    <message>
        <source>Addresses of the room view</source>
        <translation>Adresses de l’affichage salle</translation>
    </message>
    <message>
        <source>Choose an address to show its QR code</source>
        <translation>Choisissez une adresse pour afficher son code QR</translation>
    </message>
    <message>
        <source>The room view is off.</source>
        <translation>L’affichage salle est désactivé.</translation>
    </message>
    <message>
        <source>&amp;Show the clock on other devices</source>
        <translation>&amp;Afficher l’horloge sur d’autres appareils</translation>
    </message>
    <message>
        <source>The same switch as in File &gt; Preferences: kept for the next start</source>
        <translation>Le même interrupteur que dans Fichier &gt; Préférences&#xa0;: conservé pour le prochain démarrage</translation>
    </message>
    <message>
        <source>The room view could not start: %1. Choose another port in the preferences (File &gt; Preferences…) and close them to try again.</source>
        <translation>L’affichage salle n’a pas pu démarrer&#xa0;: %1. Choisissez un autre port dans les préférences (Fichier &gt; Préférences…) et fermez-les pour réessayer.</translation>
    </message>
    <message>
        <source>The room view is off. Turn it on below to show the clock in a browser on any phone, tablet or TV on this network.</source>
        <translation>L’affichage salle est désactivé. Activez-le ci-dessous pour afficher l’horloge dans un navigateur sur tout téléphone, tablette ou téléviseur de ce réseau.</translation>
    </message>
    <message>
        <source>This computer has no network address that other devices can reach. Connect it to the room&apos;s network; the addresses appear here when this window is opened again.</source>
        <translation>Cet ordinateur n’a aucune adresse réseau que d’autres appareils puissent joindre. Connectez-le au réseau de la salle&#xa0;; les adresses apparaissent ici quand cette fenêtre est rouverte.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) watching now.</source>
        <translation>
            <numerusform>%n appareil regarde en ce moment.</numerusform>
            <numerusform>%n appareils regardent en ce moment.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScreenSaverGuard</name>
    <message>
        <source>A tournament clock is running</source>
        <translation>Une horloge de tournoi est en marche</translation>
    </message>
</context>
<context>
    <name>SeatMovesPanel</name>
    <message>
        <source>Table Moves</source>
        <translation>Changements de table</translation>
    </message>
    <message>
        <source>The tables are even.</source>
        <translation>Les tables sont équilibrées.</translation>
    </message>
    <message>
        <source>Player moving</source>
        <translation>Joueur déplacé</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Annuler le changement</translation>
    </message>
    <message>
        <source>&amp;Confirm</source>
        <translation>&amp;Confirmer</translation>
    </message>
    <message>
        <source>: the final table forms.</source>
        <translation>&#xa0;: la table finale se forme.</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>&amp;Confirm Break</source>
        <translation>&amp;Confirmer la casse</translation>
    </message>
    <message>
        <source>&amp;Confirm Move</source>
        <translation>&amp;Confirmer le changement</translation>
    </message>
    <message>
        <source>The final table plays.</source>
        <translation>La table finale joue.</translation>
    </message>
    <message>
        <source> (then %1 more)</source>
        <translation> (puis %1 de plus)</translation>
    </message>
    <message>
        <source>Seat %1 · %2</source>
        <translation>Siège %1 · %2</translation>
    </message>
    <message>
        <source>Move Not Made</source>
        <translation>Changement non effectué</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Move Not Undone</source>
        <translation>Changement non annulé</translation>
    </message>
    <message>
        <source>font-size: 12pt; font-weight: bold;</source>
        <translation>font-size: 12pt; font-weight: bold;</translation>
    </message>
    <message>
        <source>Player moving (due in the big blind next):</source>
        <translation>Joueur déplacé (prochain à la grosse blinde)&#xa0;:</translation>
    </message>
    <message>
        <source>font-size: 13pt;</source>
        <translation>font-size: 13pt;</translation>
    </message>
    <message>
        <source>Seat %1 · %2 → Table %3, seat %4</source>
        <translation>Siège %1 · %2 → table %3, siège %4</translation>
    </message>
</context>
<context>
    <name>Seating</name>
    <message>
        <source>Entry %1</source>
        <translation>Entrée %1</translation>
    </message>
    <message>
        <source>Table number %1 is not a number from 1 to %2.</source>
        <translation>Le numéro de table %1 n’est pas un nombre de 1 à %2.</translation>
    </message>
    <message>
        <source>Table %1 has %2 seats; a table has from 1 to %3 seats.</source>
        <translation>La table %1 a %2 sièges&#xa0;; une table a de 1 à %3 sièges.</translation>
    </message>
    <message>
        <source>Table %1 is listed twice: give each table a number of its own.</source>
        <translation>La table %1 figure deux fois&#xa0;: donnez à chaque table son propre numéro.</translation>
    </message>
    <message>
        <source>There must be at least one table.</source>
        <translation>Il faut au moins une table.</translation>
    </message>
    <message>
        <source>There can be at most %1 tables.</source>
        <translation>Il peut y avoir %1 tables au plus.</translation>
    </message>
    <message>
        <source>There is no table %1.</source>
        <translation>Il n’y a pas de table %1.</translation>
    </message>
    <message>
        <source>Table %1 has players or has broken: only a table nobody sits at can change while the seats are drawn. Add a table instead.</source>
        <translation>La table %1 a des joueurs ou est cassée&#xa0;: seule une table où personne n’est assis peut changer tant que les sièges sont tirés. Ajoutez plutôt une table.</translation>
    </message>
    <message>
        <source>Table %1 has players or has broken: only a table nobody sits at can go while the seats are drawn.</source>
        <translation>La table %1 a des joueurs ou est cassée&#xa0;: seule une table où personne n’est assis peut être retirée tant que les sièges sont tirés.</translation>
    </message>
    <message>
        <source>There is no table to seat the players at: set up the tables first.</source>
        <translation>Il n’y a aucune table où placer les joueurs&#xa0;: préparez d’abord les tables.</translation>
    </message>
    <message>
        <source>There is nobody to seat: add the entries first.</source>
        <translation>Il n’y a personne à placer&#xa0;: ajoutez d’abord les entrées.</translation>
    </message>
    <message>
        <source>%1 entries but only %2 open seats: %3 more seats are needed. Nobody was seated; add a table or open seats, then draw again.</source>
        <translation>%1 entrées mais seulement %2 sièges ouverts&#xa0;: il manque %3 sièges. Personne n’a été placé&#xa0;; ajoutez une table ou ouvrez des sièges, puis refaites le tirage.</translation>
    </message>
    <message>
        <source>%1 entries seated at %2 tables.</source>
        <translation>%1 entrées placées à %2 tables.</translation>
    </message>
    <message>
        <source>Nobody has been knocked out.</source>
        <translation>Personne n’a été éliminé.</translation>
    </message>
    <message>
        <source>%1 has re-entered as entry %2: remove that entry first.</source>
        <translation>%1 est revenu en tant qu’entrée %2&#xa0;: retirez d’abord cette entrée.</translation>
    </message>
    <message>
        <source>Entry %1 is no longer in the list.</source>
        <translation>L’entrée %1 n’est plus dans la liste.</translation>
    </message>
    <message>
        <source>There is no free seat for %1: undo the last table move or open a seat first.</source>
        <translation>Il n’y a aucun siège libre pour %1&#xa0;: annulez d’abord le dernier changement de table ou ouvrez un siège.</translation>
    </message>
    <message>
        <source>That move is no longer needed.</source>
        <translation>Ce changement n’est plus nécessaire.</translation>
    </message>
    <message>
        <source>%1 does not sit at table %2: choose a player of that table.</source>
        <translation>%1 n’est pas assis à la table %2&#xa0;: choisissez un joueur de cette table.</translation>
    </message>
    <message>
        <source>No table is breaking.</source>
        <translation>Aucune table ne casse.</translation>
    </message>
    <message>
        <source>No move has been made.</source>
        <translation>Aucun changement n’a été fait.</translation>
    </message>
    <message>
        <source>%1 is no longer where the move put him, or his old seat is taken: move the players by hand.</source>
        <translation>%1 n’est plus là où le changement l’a placé, ou son ancien siège est pris&#xa0;: déplacez les joueurs à la main.</translation>
    </message>
    <message>
        <source>Table %1 → Table %2, seat %3</source>
        <translation>Table %1 → table %2, siège %3</translation>
    </message>
    <message>
        <source>Table %1 is breaking</source>
        <translation>La table %1 casse</translation>
    </message>
    <message>
        <source>its entries or tables are missing</source>
        <translation>ses entrées ou ses tables manquent</translation>
    </message>
    <message>
        <source>it has more entries or tables than a tournament can have</source>
        <translation>il a plus d’entrées ou de tables qu’un tournoi ne peut en avoir</translation>
    </message>
    <message>
        <source>an entry is damaged</source>
        <translation>une entrée est endommagée</translation>
    </message>
    <message>
        <source>its entry numbers are not in order</source>
        <translation>ses numéros d’entrée ne sont pas dans l’ordre</translation>
    </message>
    <message>
        <source>a table is damaged</source>
        <translation>une table est endommagée</translation>
    </message>
    <message>
        <source>table %1 seats an entry that cannot sit there</source>
        <translation>la table %1 place une entrée qui ne peut pas s’y asseoir</translation>
    </message>
    <message>
        <source>a knock-out names an entry that is not out</source>
        <translation>une élimination nomme une entrée qui n’est pas éliminée</translation>
    </message>
</context>
<context>
    <name>SeatingCommands</name>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Draw Seats</source>
        <translation>Tirer les sièges</translation>
    </message>
    <message>
        <source>Confirm Table Move</source>
        <translation>Confirmer le changement de table</translation>
    </message>
    <message>
        <source>Undo Table Move</source>
        <translation>Annuler le changement de table</translation>
    </message>
    <message>
        <source>Finishing List…</source>
        <translation>Classement final…</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <source>Not Knocked Out</source>
        <translation>Non éliminé</translation>
    </message>
    <message>
        <source>%1 is not in the tournament any more, or is the last player left.</source>
        <translation>%1 n’est plus dans le tournoi, ou c’est le dernier joueur restant.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Knock-Out Not Undone</source>
        <translation>Élimination non annulée</translation>
    </message>
    <message>
        <source>No Free Seat</source>
        <translation>Aucun siège libre</translation>
    </message>
    <message>
        <source>Entry %1 Seated</source>
        <translation>Entrée %1 placée</translation>
    </message>
    <message>
        <source>Every open seat is taken or held for a table move. Add a table or open a closed seat on the Players tab, then add the entry again.</source>
        <translation>Tous les sièges ouverts sont pris ou réservés pour un changement de table. Ajoutez une table ou ouvrez un siège fermé dans l’onglet Joueurs, puis ajoutez de nouveau l’entrée.</translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation>table %1, siège %2</translation>
    </message>
    <message>
        <source>%1 re-enters as entry %2 and sits at %3.</source>
        <translation>%1 revient en tant qu’entrée %2 et s’assoit à la %3.</translation>
    </message>
    <message>
        <source>Entry %1 sits at %2. Type a name for it on the Players tab if you have one.</source>
        <translation>L’entrée %1 s’assoit à la %2. Saisissez son nom dans l’onglet Joueurs si vous le connaissez.</translation>
    </message>
    <message>
        <source>%1 (entry %2) sits at %3.</source>
        <translation>%1 (entrée %2) s’assoit à la %3.</translation>
    </message>
</context>
<context>
    <name>SeatingDocuments</name>
    <message>
        <source>Save As:</source>
        <translation>Enregistrer sous&#xa0;:</translation>
    </message>
    <message>
        <source>%1 Not Saved</source>
        <translation>%1 non enregistré</translation>
    </message>
    <message>
        <source>The %1 could not be saved to “%2”: %3. Choose another place.</source>
        <translation>Impossible d’enregistrer le %1 dans «&#xa0;%2&#xa0;»&#xa0;: %3. Choisissez un autre emplacement.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Table %1</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Siège</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>(closed)</source>
        <translation>(fermé)</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>CSV File</source>
        <translation>Fichier CSV</translation>
    </message>
    <message>
        <source>%1 players at %2 tables · draw %3</source>
        <translation>%1 joueurs à %2 tables · tirage %3</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>is neither 1 (on) nor 0 (off)</source>
        <translation>n’est ni 1 (activé) ni 0 (désactivé)</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>n’est pas un texte</translation>
    </message>
    <message>
        <source>is not the path of a sound file</source>
        <translation>n’est pas le chemin d’un fichier son</translation>
    </message>
    <message>
        <source>is a file that does not exist</source>
        <translation>est un fichier qui n’existe pas</translation>
    </message>
    <message>
        <source>is not a whole number of minutes, 1 or more</source>
        <translation>n’est pas un nombre entier de minutes, 1 ou plus</translation>
    </message>
    <message>
        <source>is not a volume from 0 to 100</source>
        <translation>n’est pas un volume de 0 à 100</translation>
    </message>
    <message>
        <source>is not a port from 1 to 65535</source>
        <translation>n’est pas un port de 1 à 65535</translation>
    </message>
    <message>
        <source>is not a speaking rate from -10 to 10</source>
        <translation>n’est pas un débit de parole de -10 à 10</translation>
    </message>
    <message>
        <source>is not one of 0 (off), 1, 2 or 5 minutes</source>
        <translation>n’est pas l’une des valeurs 0 (désactivé), 1, 2 ou 5 minutes</translation>
    </message>
    <message>
        <source>is not a whole unit from 1 to 1000000</source>
        <translation>n’est pas une unité entière de 1 à 1000000</translation>
    </message>
    <message>
        <source>is not a dictionary of money settings</source>
        <translation>n’est pas un dictionnaire de réglages d’argent</translation>
    </message>
    <message>
        <source>is not a language Varnello is translated into</source>
        <translation>n’est pas une langue dans laquelle Varnello est traduit</translation>
    </message>
    <message>
        <source>is not a list of paired phones</source>
        <translation>n’est pas une liste de téléphones associés</translation>
    </message>
    <message>
        <source>holds phones that cannot be used (they are left out and must be paired again)</source>
        <translation>contient des téléphones inutilisables (ils sont écartés et doivent être associés de nouveau)</translation>
    </message>
    <message>
        <source>break length</source>
        <translation>durée des pauses</translation>
    </message>
    <message>
        <source>play sounds</source>
        <translation>jouer des sons</translation>
    </message>
    <message>
        <source>volume of the new-level sound</source>
        <translation>volume du son de nouveau niveau</translation>
    </message>
    <message>
        <source>volume of the break sound</source>
        <translation>volume du son de pause</translation>
    </message>
    <message>
        <source>sound for a new level</source>
        <translation>son d’un nouveau niveau</translation>
    </message>
    <message>
        <source>sound for a break</source>
        <translation>son d’une pause</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>room view</source>
        <translation>affichage salle</translation>
    </message>
    <message>
        <source>room view port</source>
        <translation>port de l’affichage salle</translation>
    </message>
    <message>
        <source>show player names in the room view</source>
        <translation>afficher le nom des joueurs dans l’affichage salle</translation>
    </message>
    <message>
        <source>show the expected end on the room&apos;s displays</source>
        <translation>afficher la fin prévue sur les écrans de la salle</translation>
    </message>
    <message>
        <source>speak announcements</source>
        <translation>annoncer à voix haute</translation>
    </message>
    <message>
        <source>speech engine</source>
        <translation>moteur vocal</translation>
    </message>
    <message>
        <source>voice</source>
        <translation>voix</translation>
    </message>
    <message>
        <source>speaking rate</source>
        <translation>débit de parole</translation>
    </message>
    <message>
        <source>speech volume</source>
        <translation>volume de la voix</translation>
    </message>
    <message>
        <source>warning before the end of a level</source>
        <translation>avertissement avant la fin d’un niveau</translation>
    </message>
    <message>
        <source>currency</source>
        <translation>monnaie</translation>
    </message>
    <message>
        <source>payout rounding</source>
        <translation>arrondi des gains</translation>
    </message>
    <message>
        <source>buy-in and prizes of the last tournament</source>
        <translation>buy-in et gains du dernier tournoi</translation>
    </message>
    <message>
        <source>language</source>
        <translation>langue</translation>
    </message>
    <message>
        <source>remote control from paired phones</source>
        <translation>pilotage par les téléphones associés</translation>
    </message>
    <message>
        <source>paired phones</source>
        <translation>téléphones associés</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>no paired phones</source>
        <translation>aucun téléphone associé</translation>
    </message>
    <message>
        <source>the one phone that can be used</source>
        <translation>le seul téléphone utilisable</translation>
    </message>
    <message>
        <source>the %1 phones that can be used</source>
        <translation>les %1 téléphones utilisables</translation>
    </message>
    <message>
        <source>the system&apos;s currency</source>
        <translation>la monnaie du système</translation>
    </message>
    <message>
        <source>no buy-in</source>
        <translation>aucun buy-in</translation>
    </message>
    <message>
        <source>the system&apos;s language</source>
        <translation>la langue du système</translation>
    </message>
    <message>
        <source>the default voice</source>
        <translation>la voix par défaut</translation>
    </message>
    <message>
        <source>the first engine installed</source>
        <translation>le premier moteur installé</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>a dictionary</source>
        <translation>un dictionnaire</translation>
    </message>
    <message>
        <source>a value of the type %1</source>
        <translation>une valeur de type %1</translation>
    </message>
    <message>
        <source>The %1 setting (%2) in the settings file is %3, which %4; %5 is used instead.</source>
        <translation>Le réglage «&#xa0;%1&#xa0;» (%2) du fichier de réglages vaut %3, qui %4&#xa0;; %5 est utilisé à la place.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the unreadable file could not be kept beside it first: %1</source>
        <translation>le fichier illisible n’a pas pu être gardé à côté au préalable&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SetupController</name>
    <message>
        <source>Type the number of players as a whole number from 1 to %1.</source>
        <translation>Saisissez le nombre de joueurs, un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>Type the chips each player starts with as a whole number, 1 or more.</source>
        <translation>Saisissez les jetons de départ de chaque joueur en nombre entier, 1 ou plus.</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Enregistrer le modèle sous</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renommer le modèle</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Importer un modèle</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Exporter le modèle</translation>
    </message>
    <message>
        <source>The number of players &quot;%1&quot; is not a whole number from 1 to %2.</source>
        <translation>Le nombre de joueurs «&#xa0;%1&#xa0;» n’est pas un nombre entier de 1 à %2.</translation>
    </message>
    <message>
        <source>The starting stack &quot;%1&quot; is not a whole number of chips, 1 or more.</source>
        <translation>Le tapis de départ «&#xa0;%1&#xa0;» n’est pas un nombre entier de jetons, 1 ou plus.</translation>
    </message>
    <message>
        <source>Cannot Begin Tournament</source>
        <translation>Impossible de commencer le tournoi</translation>
    </message>
    <message>
        <source>%1  Correct the marked field in the editor, then begin again.</source>
        <translation>%1  Corrigez le champ marqué dans l’éditeur, puis recommencez.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Altered Levels?</source>
        <translation>Enregistrer les niveaux modifiés&#xa0;?</translation>
    </message>
    <message>
        <source>You have altered the current level.  Save before changing?</source>
        <translation>Vous avez modifié le niveau actuel.  Enregistrer avant de changer&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Presets not saved</source>
        <translation>Modèles non enregistrés</translation>
    </message>
    <message>
        <source>The presets file %1 could not be written at the last save, so it lacks your latest presets.  Stay to mend the problem and save again, or quit and lose them.</source>
        <translation>Le fichier des modèles %1 n’a pas pu être écrit au dernier enregistrement&#xa0;: il lui manque donc vos derniers modèles.  Restez pour régler le problème et enregistrer de nouveau, ou quittez et perdez-les.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>Save changes before quitting?</source>
        <translation>Enregistrer les modifications avant de quitter&#xa0;?</translation>
    </message>
    <message>
        <source>The levels in the table are not saved in any preset.  Save them as a new preset before Varnello quits?</source>
        <translation>Les niveaux du tableau ne sont enregistrés dans aucun modèle.  Les enregistrer comme nouveau modèle avant que Varnello quitte&#xa0;?</translation>
    </message>
    <message>
        <source>The levels of %1 have changes that are not saved.  Save them before Varnello quits?</source>
        <translation>Les niveaux de %1 ont des modifications non enregistrées.  Les enregistrer avant que Varnello quitte&#xa0;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Levels Not Deleted</source>
        <translation>Niveaux non supprimés</translation>
    </message>
    <message>
        <source>The running tournament needs at least one level. Keep one level, or end the tournament first.</source>
        <translation>Le tournoi en cours a besoin d’au moins un niveau. Gardez un niveau, ou terminez d’abord le tournoi.</translation>
    </message>
    <message>
        <source>Delete Multiple Levels</source>
        <translation>Supprimer plusieurs niveaux</translation>
    </message>
    <message>
        <source>Are you sure you want to delete multiple levels?</source>
        <translation>Voulez-vous vraiment supprimer plusieurs niveaux&#xa0;?</translation>
    </message>
    <message>
        <source>No New Levels During a Tournament</source>
        <translation>Pas de nouveaux niveaux pendant un tournoi</translation>
    </message>
    <message>
        <source>New would empty the levels of the running tournament. End the tournament first, or use Save As to keep these levels under a new name.</source>
        <translation>Nouveau viderait les niveaux du tournoi en cours. Terminez d’abord le tournoi, ou utilisez Enregistrer sous pour garder ces niveaux sous un nouveau nom.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected preset?</source>
        <translation>Voulez-vous vraiment supprimer le modèle choisi&#xa0;?</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Ce nom existe déjà</translation>
    </message>
    <message>
        <source>The name %1 already exists, please provide a unique identifier</source>
        <translation>Le nom %1 existe déjà, veuillez donner un nom unique</translation>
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
        <translation>Modèle de structure de blindes</translation>
    </message>
    <message>
        <source>P&amp;reset:</source>
        <translation>&amp;Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Choose the blind structure to edit and to play</source>
        <translation>Choisir la structure de blindes à modifier et à jouer</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Preset commands</source>
        <translation>Commandes des modèles</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Start a new, empty preset</source>
        <translation>Commencer un nouveau modèle vide</translation>
    </message>
    <message>
        <source>Store the levels into the selected preset</source>
        <translation>Enregistrer les niveaux dans le modèle choisi</translation>
    </message>
    <message>
        <source>Store the levels as a new preset</source>
        <translation>Enregistrer les niveaux comme nouveau modèle</translation>
    </message>
    <message>
        <source>Give the selected preset another name</source>
        <translation>Donner un autre nom au modèle choisi</translation>
    </message>
    <message>
        <source>Delete the selected preset</source>
        <translation>Supprimer le modèle choisi</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Enregistrer le modèle sous</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renommer le modèle</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Tournoi</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Players at the start of the tournament</source>
        <translation>Joueurs au début du tournoi</translation>
    </message>
    <message>
        <source>Starting &amp;stack:</source>
        <translation>&amp;Tapis de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Starting stack</source>
        <translation>Tapis de départ</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>Chips each player starts with</source>
        <translation>Jetons de départ de chaque joueur</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Level commands</source>
        <translation>Commandes des niveaux</translation>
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
        <translation>Ajouter un niveau après le dernier</translation>
    </message>
    <message>
        <source>Delete the selected levels</source>
        <translation>Supprimer les niveaux choisis</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Ajouter un niveau</translation>
    </message>
    <message>
        <source>Delete Selected Levels</source>
        <translation>Supprimer les niveaux choisis</translation>
    </message>
    <message>
        <source>When a value changes:</source>
        <translation>Quand une valeur change&#xa0;:</translation>
    </message>
    <message>
        <source>Continue blinds below</source>
        <translation>Prolonger les blindes</translation>
    </message>
    <message>
        <source>A changed small blind continues its step through the later levels</source>
        <translation>Une petite blinde modifiée prolonge sa progression sur les niveaux suivants</translation>
    </message>
    <message>
        <source>Same ante below</source>
        <translation>Même ante ensuite</translation>
    </message>
    <message>
        <source>A changed ante is given to every later level</source>
        <translation>Un ante modifié est donné à chaque niveau suivant</translation>
    </message>
    <message>
        <source>Same minutes for all</source>
        <translation>Mêmes minutes pour tous</translation>
    </message>
    <message>
        <source>A changed duration is given to every level</source>
        <translation>Une durée modifiée est donnée à chaque niveau</translation>
    </message>
    <message>
        <source>Suggest Levels</source>
        <translation>Suggérer des niveaux</translation>
    </message>
    <message>
        <source>Suggest Levels…</source>
        <translation>Suggérer des niveaux…</translation>
    </message>
    <message>
        <source>Let the assistant suggest a whole blind structure</source>
        <translation>Laisser l’assistant suggérer une structure de blindes complète</translation>
    </message>
    <message>
        <source>Buy-in and Prizes</source>
        <translation>Buy-in et gains</translation>
    </message>
    <message>
        <source>B&amp;uy-in:</source>
        <translation>&amp;Buy-in&#xa0;:</translation>
    </message>
    <message>
        <source>Buy-in</source>
        <translation>Buy-in</translation>
    </message>
    <message>
        <source>What each entry pays into the prize pool, in whole units of the currency</source>
        <translation>Ce que chaque entrée verse au prize pool, en unités entières de la monnaie</translation>
    </message>
    <message>
        <source>+ &amp;fee:</source>
        <translation>+ &amp;frais&#xa0;:</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>What each entry pays the house on top of the buy-in; not part of the prize pool</source>
        <translation>Ce que chaque entrée paie à la maison en plus du buy-in&#xa0;; hors prize pool</translation>
    </message>
    <message>
        <source>&amp;Guaranteed pool:</source>
        <translation>Prize pool &amp;garanti&#xa0;:</translation>
    </message>
    <message>
        <source>Guaranteed prize pool</source>
        <translation>Prize pool garanti</translation>
    </message>
    <message>
        <source>The prize pool is at least this much, however few enter</source>
        <translation>Le prize pool vaut au moins ce montant, quel que soit le nombre d’entrées</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Allow rebuys</source>
        <translation>Autoriser les recaves</translation>
    </message>
    <message>
        <source>&amp;Rebuys</source>
        <translation>&amp;Recaves</translation>
    </message>
    <message>
        <source>Players may buy chips again, up to and including the chosen level</source>
        <translation>Les joueurs peuvent racheter des jetons, jusqu’au niveau choisi inclus</translation>
    </message>
    <message>
        <source>Rebuy price</source>
        <translation>Prix de la recave</translation>
    </message>
    <message>
        <source>What a rebuy costs; all of it goes into the prize pool</source>
        <translation>Ce que coûte une recave&#xa0;; tout va au prize pool</translation>
    </message>
    <message>
        <source>for</source>
        <translation>pour</translation>
    </message>
    <message>
        <source>Rebuy chips</source>
        <translation>Jetons de la recave</translation>
    </message>
    <message>
        <source>Chips a rebuy gives</source>
        <translation>Jetons que donne une recave</translation>
    </message>
    <message>
        <source>chips, up to &amp;level:</source>
        <translation>jetons, jusqu’au &amp;niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Last rebuy level</source>
        <translation>Dernier niveau de recave</translation>
    </message>
    <message>
        <source>Rebuys are taken through this level and the break after it</source>
        <translation>Les recaves sont prises jusqu’à ce niveau et la pause qui le suit</translation>
    </message>
    <message>
        <source>Offer an add-on</source>
        <translation>Proposer un add-on</translation>
    </message>
    <message>
        <source>&amp;Add-on</source>
        <translation>&amp;Add-on</translation>
    </message>
    <message>
        <source>Every player may buy extra chips once, at the chosen break</source>
        <translation>Chaque joueur peut acheter des jetons supplémentaires une fois, à la pause choisie</translation>
    </message>
    <message>
        <source>Add-on price</source>
        <translation>Prix de l’add-on</translation>
    </message>
    <message>
        <source>What the add-on costs; all of it goes into the prize pool</source>
        <translation>Ce que coûte l’add-on&#xa0;; tout va au prize pool</translation>
    </message>
    <message>
        <source>Add-on chips</source>
        <translation>Jetons de l’add-on</translation>
    </message>
    <message>
        <source>Chips the add-on gives</source>
        <translation>Jetons que donne l’add-on</translation>
    </message>
    <message>
        <source>chips, at the break a&amp;fter level:</source>
        <translation>jetons, à la pa&amp;use après le niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Add-on break</source>
        <translation>Pause de l’add-on</translation>
    </message>
    <message>
        <source>The add-on is taken at the break after this level and during the level that follows it</source>
        <translation>L’add-on est pris à la pause après ce niveau et pendant le niveau qui la suit</translation>
    </message>
    <message>
        <source>Prize pool and payouts</source>
        <translation>Prize pool et gains</translation>
    </message>
    <message>
        <source>Pa&amp;youts…</source>
        <translation>Ré&amp;partition…</translation>
    </message>
    <message>
        <source>Choose the share of the prize pool each place gets</source>
        <translation>Choisir la part du prize pool que reçoit chaque place</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Sounds (*.wav *.aif *.aiff *.aifc *.flac *.ogg *.oga *.mp3 *.m4a *.caf)</source>
        <translation>Sons (*.wav *.aif *.aiff *.aifc *.flac *.ogg *.oga *.mp3 *.m4a *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>no audio output was found: no sound server (PulseAudio or PipeWire) answers and no sound card is there</source>
        <translation>aucune sortie audio n’a été trouvée&#xa0;: aucun serveur de son (PulseAudio ou PipeWire) ne répond et il n’y a pas de carte son</translation>
    </message>
    <message>
        <source>it is not a sound the player can read</source>
        <translation>ce n’est pas un son que le lecteur peut lire</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Audio streaming error.</source>
        <translation>Erreur de flux audio.</translation>
    </message>
    <message>
        <source>the engine is not installed</source>
        <translation>le moteur n’est pas installé</translation>
    </message>
    <message>
        <source>the engine did not answer</source>
        <translation>le moteur n’a pas répondu</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <translation>il n’a pas répondu dans les %1 secondes</translation>
    </message>
    <message>
        <source>no speech engine is installed</source>
        <translation>aucun moteur vocal n’est installé</translation>
    </message>
</context>
<context>
    <name>SpeechPreferences</name>
    <message>
        <source>The speech engine %1 cannot start: %2. %3</source>
        <translation>Le moteur vocal %1 ne peut pas démarrer&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>The speech engine %1 broke off at first, then said it in full. %2</source>
        <translation>Le moteur vocal %1 s’est d’abord interrompu, puis a tout dit. %2</translation>
    </message>
    <message>
        <source>The speech engine %1 broke off (%2) and did not say “%3”, even when tried again. Sounds are not affected. %4</source>
        <translation>Le moteur vocal %1 s’est interrompu (%2) et n’a pas dit «&#xa0;%3&#xa0;», même au nouvel essai. Les sons ne sont pas touchés. %4</translation>
    </message>
    <message>
        <source>Default voice</source>
        <translation>Voix par défaut</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (non installée)</translation>
    </message>
    <message>
        <source>No speech engine is installed, so announcements cannot be spoken. Install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng (or qt6-speech-flite-plugin), then start Varnello again.</source>
        <translation>Aucun moteur vocal n’est installé&#xa0;: les annonces ne peuvent donc pas être dites. Installez les paquets qt6-speech-speechd-plugin et speech-dispatcher-espeak-ng (ou qt6-speech-flite-plugin), puis redémarrez Varnello.</translation>
    </message>
    <message>
        <source>The speech engine %1 offers no voice it can speak with, so announcements cannot be spoken. Reinstall the engine (for flite, the package qt6-speech-flite-plugin), then start Varnello again.</source>
        <translation>Le moteur vocal %1 n’offre aucune voix utilisable&#xa0;: les annonces ne peuvent donc pas être dites. Réinstallez le moteur (pour flite, le paquet qt6-speech-flite-plugin), puis redémarrez Varnello.</translation>
    </message>
    <message>
        <source>Choose a voice of speech-dispatcher above, then press Test Voice.</source>
        <translation>Choisissez une voix de speech-dispatcher ci-dessus, puis appuyez sur Tester la voix.</translation>
    </message>
    <message>
        <source>The speech-dispatcher engine speaks more steadily: install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation>Le moteur speech-dispatcher parle de façon plus régulière&#xa0;: installez les paquets qt6-speech-speechd-plugin et speech-dispatcher-espeak-ng, puis redémarrez Varnello.</translation>
    </message>
    <message>
        <source>Choose another voice above, then press Test Voice.</source>
        <translation>Choisissez une autre voix ci-dessus, puis appuyez sur Tester la voix.</translation>
    </message>
    <message>
        <source>The voice %1 is not installed on this computer; the default voice speaks instead. Choose another voice to replace it.</source>
        <translation>La voix %1 n’est pas installée sur cet ordinateur&#xa0;; la voix par défaut parle à sa place. Choisissez une autre voix pour la remplacer.</translation>
    </message>
    <message>
        <source>Announcements are spoken by %1.</source>
        <translation>Les annonces sont dites par %1.</translation>
    </message>
    <message>
        <source>Announcements are spoken by %1 with the voice %2.</source>
        <translation>Les annonces sont dites par %1 avec la voix %2.</translation>
    </message>
    <message>
        <source>Announcements are spoken by %1 with its default voice, %2.</source>
        <translation>Les annonces sont dites par %1 avec sa voix par défaut, %2.</translation>
    </message>
    <message>
        <source>The speech engine %1 has no voice for the language of the windows, so the announcements are spoken in English.</source>
        <translation>Le moteur vocal %1 n’a pas de voix française, les annonces sont donc dites en anglais.</translation>
    </message>
    <message>
        <source>To hear them in the language of the windows, install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation>Pour les entendre en français, installez les paquets qt6-speech-speechd-plugin et speech-dispatcher-espeak-ng, puis redémarrez Varnello.</translation>
    </message>
    <message>
        <source>To hear them in the language of the windows, install the package speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation>Pour les entendre en français, installez le paquet speech-dispatcher-espeak-ng, puis redémarrez Varnello.</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <translation>
            <numerusform>%1 minute</numerusform>
            <numerusform>%1 minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 second(s)</source>
        <translation>
            <numerusform>%1 seconde</numerusform>
            <numerusform>%1 secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time of minutes and seconds: &quot;one minute thirty seconds&quot;</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Level %1. Small blind %2, big blind %3.</source>
        <translation>Niveau %1. Petite blinde %2, grosse blinde %3.</translation>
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
        <translation>Pause de %1.</translation>
    </message>
    <message>
        <source>The break is over.</source>
        <translation>La pause est terminée.</translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this level.</source>
        <translation>
            <numerusform>Il reste %1 dans ce niveau.</numerusform>
            <numerusform>Il reste %1 dans ce niveau.</numerusform>
        </translation>
    </message>
    <message>
        <source>The tournament is over.</source>
        <translation>Le tournoi est terminé.</translation>
    </message>
    <message>
        <source>The final table forms at table %1.</source>
        <translation>La table finale se forme à la table %1.</translation>
    </message>
    <message>
        <source>the %1 chips</source>
        <translation>les jetons de %1</translation>
    </message>
    <message>
        <source>the %1 chips, %2</source>
        <translation>les jetons de %1, %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>The last two of a list: &quot;the 5 chips, and the 25 chips&quot;</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Colour up %1.</source>
        <translation>Retrait des jetons&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Table %1 is breaking.</source>
        <translation>La table %1 casse.</translation>
    </message>
    <message>
        <source>A player from table %1 moves to table %2, seat %3.</source>
        <translation>Un joueur de la table %1 passe à la table %2, siège %3.</translation>
    </message>
</context>
<context>
    <name>StartAtLevelPanel</name>
    <message>
        <source>Start at Level</source>
        <translation>Commencer au niveau</translation>
    </message>
    <message>
        <source>Begin at this level, with this time left:</source>
        <translation>Commencer à ce niveau, avec ce temps restant&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Level to start at</source>
        <translation>Niveau de départ</translation>
    </message>
    <message>
        <source>&amp;Time left:</source>
        <translation>&amp;Temps restant&#xa0;:</translation>
    </message>
    <message>
        <source>Minutes left</source>
        <translation>Minutes restantes</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Secondes restantes</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Move the running tournament to this level, with this time left:</source>
        <translation>Amener le tournoi en cours à ce niveau, avec ce temps restant&#xa0;:</translation>
    </message>
    <message>
        <source>Begin the tournament at this level, with this time left:</source>
        <translation>Commencer le tournoi à ce niveau, avec ce temps restant&#xa0;:</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Round %1: %2/%3, ante %4 (%5 min)</source>
        <translation>Niveau %1&#xa0;: %2/%3, ante %4 (%5 min)</translation>
    </message>
    <message>
        <source>Set Time Left</source>
        <translation>Régler le temps restant</translation>
    </message>
    <message>
        <source>Time left in %1:</source>
        <translation>Temps restant dans %1&#xa0;:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
</context>
<context>
    <name>StructurePlan</name>
    <message>
        <source>Give the players (2 or more), the starting stack, the length the room has and the level length, each above 0.</source>
        <translation>Indiquez les joueurs (2 ou plus), le tapis de départ, la durée dont dispose la salle et la durée des niveaux, chacun supérieur à 0.</translation>
    </message>
    <message>
        <source>%1 is too short for %2 players with %3 chips each and %4-minute levels: the quickest smooth structure (the big blind growing at most %5× a level) lasts about %6. It is shown below.</source>
        <translation>%1, c’est trop court pour %2 joueurs avec %3 jetons chacun et des niveaux de %4 minutes&#xa0;: la structure régulière la plus rapide (la grosse blinde croissant d’au plus %5× par niveau) dure environ %6. Elle est affichée ci-dessous.</translation>
    </message>
    <message>
        <source>%1 is more than %2 players with %3 chips each need with %4-minute levels: the slowest smooth structure (the big blind growing at least %5× a level) lasts about %6. It is shown below.</source>
        <translation>%1, c’est plus qu’il n’en faut à %2 joueurs avec %3 jetons chacun et des niveaux de %4 minutes&#xa0;: la structure régulière la plus lente (la grosse blinde croissant d’au moins %5× par niveau) dure environ %6. Elle est affichée ci-dessous.</translation>
    </message>
    <message>
        <source> For about %1, use %2-minute levels.</source>
        <translation> Pour environ %1, prenez des niveaux de %2 minutes.</translation>
    </message>
    <message>
        <source> For a shorter tournament, plan fewer players or shorter levels.</source>
        <translation> Pour un tournoi plus court, prévoyez moins de joueurs ou des niveaux plus courts.</translation>
    </message>
    <message>
        <source> For a longer tournament, plan longer levels or more players.</source>
        <translation> Pour un tournoi plus long, prévoyez des niveaux plus longs ou plus de joueurs.</translation>
    </message>
</context>
<context>
    <name>SuggestPanel</name>
    <message>
        <source>Blind Level Assistant</source>
        <translation>Assistant de niveaux de blindes</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Blindes</translation>
    </message>
    <message>
        <source>From the initial stack</source>
        <translation>À partir du tapis de départ</translation>
    </message>
    <message>
        <source>Suggest the stack</source>
        <translation>Suggérer le tapis</translation>
    </message>
    <message>
        <source>Smallest chip:</source>
        <translation>Plus petit jeton&#xa0;:</translation>
    </message>
    <message>
        <source>Smallest chip</source>
        <translation>Plus petit jeton</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>Level length (minutes):</source>
        <translation>Durée des niveaux (minutes)&#xa0;:</translation>
    </message>
    <message>
        <source>Level length in minutes</source>
        <translation>Durée des niveaux en minutes</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Tournament length (hours):</source>
        <translation>Durée du tournoi (heures)&#xa0;:</translation>
    </message>
    <message>
        <source>Tournament length in hours</source>
        <translation>Durée du tournoi en heures</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Initial stack:</source>
        <translation>Tapis de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Initial stack</source>
        <translation>Tapis de départ</translation>
    </message>
    <message>
        <source>10000</source>
        <translation>10000</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Suggested levels</source>
        <translation>Niveaux suggérés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Use These Levels</source>
        <translation>Utiliser ces niveaux</translation>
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
        <translation>Petite blinde</translation>
    </message>
    <message>
        <source>Big Blind</source>
        <translation>Grosse blinde</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>TableMovesPanel</name>
    <message>
        <source>Table breaking</source>
        <translation>Table qui casse</translation>
    </message>
    <message>
        <source>Table move</source>
        <translation>Changement de table</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>The last place of the table moves on the board, when more wait than it has room for.</extracomment>
        <translation>
            <numerusform>%n de plus</numerusform>
            <numerusform>%n de plus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TournamentState</name>
    <message>
        <source>“%1” is missing or not a number</source>
        <translation>«&#xa0;%1&#xa0;» manque ou n’est pas un nombre</translation>
    </message>
    <message>
        <source>it was written in format %1, not %2</source>
        <translation>il a été écrit au format %1, pas %2</translation>
    </message>
    <message>
        <source>the time it was saved is missing</source>
        <translation>l’heure de son enregistrement manque</translation>
    </message>
    <message>
        <source>the time it was saved is of the type %1 where a text such as 2026-03-14T18:00:00.000Z was expected</source>
        <translation>l’heure de son enregistrement est de type %1 là où un texte comme 2026-03-14T18:00:00.000Z était attendu</translation>
    </message>
    <message>
        <source>the time it was saved, &quot;%1&quot;, is not a date and time</source>
        <translation>l’heure de son enregistrement, «&#xa0;%1&#xa0;», n’est pas une date et une heure</translation>
    </message>
    <message>
        <source>its blind structure is missing or damaged</source>
        <translation>sa structure de blindes manque ou est endommagée</translation>
    </message>
    <message>
        <source>its blind structure has no level</source>
        <translation>sa structure de blindes n’a aucun niveau</translation>
    </message>
    <message>
        <source>level %1 is not in its blind structure</source>
        <translation>le niveau %1 n’est pas dans sa structure de blindes</translation>
    </message>
    <message>
        <source>its time left is out of range</source>
        <translation>son temps restant est hors limites</translation>
    </message>
    <message>
        <source>its %1 players are more than the %2 a tournament can have</source>
        <translation>ses %1 joueurs dépassent les %2 qu’un tournoi peut avoir</translation>
    </message>
    <message>
        <source>its players or starting stack are out of range</source>
        <translation>ses joueurs ou son tapis de départ sont hors limites</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>il est bien trop volumineux</translation>
    </message>
    <message>
        <source>it is not a property list</source>
        <translation>ce n’est pas une liste de propriétés</translation>
    </message>
</context>
<context>
    <name>TourneyController</name>
    <message>
        <source>the break</source>
        <translation>la pause</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>le niveau %1</translation>
    </message>
    <message>
        <source>Not Enough Levels</source>
        <translation>Pas assez de niveaux</translation>
    </message>
    <message>
        <source>You must have at least one level to begin the tournament</source>
        <translation>Il faut au moins un niveau pour commencer le tournoi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The final figures of the tournament that ended give way, on the clock and on every display window, to the first level of a new tournament.</source>
        <translation>Les derniers chiffres du tournoi terminé cèdent la place, sur l’horloge et sur chaque fenêtre d’affichage, au premier niveau d’un nouveau tournoi.</translation>
    </message>
    <message>
        <source>The clock begins the first level for the players and the stack on the Setup tab.</source>
        <translation>L’horloge commence le premier niveau pour les joueurs et le tapis de l’onglet Préparation.</translation>
    </message>
    <message>
        <source>Begin a New Tournament?</source>
        <translation>Commencer un nouveau tournoi&#xa0;?</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>End Tournament</source>
        <translation>Terminer le tournoi</translation>
    </message>
    <message>
        <source>Are you sure you want to end the current tournament?</source>
        <translation>Voulez-vous vraiment terminer le tournoi en cours&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Replace the levels of the running tournament?</source>
        <translation>Remplacer les niveaux du tournoi en cours&#xa0;?</translation>
    </message>
    <message>
        <source>The clock goes on at the same level and time, with the blinds of the new levels.</source>
        <translation>L’horloge continue au même niveau et au même temps, avec les blindes des nouveaux niveaux.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>A Tournament Is Running</source>
        <translation>Un tournoi est en cours</translation>
    </message>
    <message>
        <source>Quitting now stops the clock. The tournament is kept, and Varnello offers to resume it at the next start. Quit anyway?</source>
        <translation>Quitter maintenant arrête l’horloge. Le tournoi est conservé, et Varnello propose de le reprendre au prochain démarrage. Quitter quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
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
        <translation>SUSPENDU</translation>
    </message>
</context>
<context>
    <name>Varnello</name>
    <message>
        <source>Tournament Not Saved</source>
        <translation>Tournoi non enregistré</translation>
    </message>
    <message>
        <source>The running tournament could not be saved to “%1”: %2. The clock keeps running, but if Varnello stops now the tournament cannot be resumed. Free some disk space or check the folder&apos;s permissions.</source>
        <translation>Impossible d’enregistrer le tournoi en cours dans «&#xa0;%1&#xa0;»&#xa0;: %2. L’horloge continue, mais si Varnello s’arrête maintenant, le tournoi ne pourra pas être repris. Libérez de l’espace disque ou vérifiez les droits du dossier.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Room view</source>
        <translation>Affichage salle</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Sounds cannot be played: %1. Start the sound server or connect a sound device, then start Varnello again.</source>
        <translation>Les sons ne peuvent pas être joués&#xa0;: %1. Démarrez le serveur de son ou branchez un périphérique audio, puis redémarrez Varnello.</translation>
    </message>
</context>
<context>
    <name>WholeNumberDelegate</name>
    <message>
        <source>Type a whole number, 0 or more, such as 1500.</source>
        <translation>Saisissez un nombre entier, 0 ou plus, par exemple 1500.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of 0 or more: type digits only, such as 1500. Escape keeps the cell as it was.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier positif ou nul&#xa0;: saisissez uniquement des chiffres, par exemple 1500. Échap garde la cellule telle qu’elle était.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnello is already running</source>
        <translation>Varnello est déjà en cours d’exécution</translation>
    </message>
    <message>
        <source>Another Varnello holds %1 but does not answer.  It may be hung: end it (or wait until it responds), then start Varnello again.</source>
        <translation>Un autre Varnello détient %1 mais ne répond pas.  Il est peut-être bloqué&#xa0;: arrêtez-le (ou attendez qu’il réponde), puis redémarrez Varnello.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
