<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Varnello</source>
        <translation>Acerca de Varnello</translation>
    </message>
    <message>
        <source>Varnello icon</source>
        <translation>Icono de Varnello</translation>
    </message>
    <message>
        <source>Varnello</source>
        <translation>Varnello</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>A poker tournament clock and blind structure editor.</source>
        <translation>Un reloj para torneos de póquer y un editor de estructuras de ciegas.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>AddEntryPanel</name>
    <message>
        <source>Add Entry</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>A &amp;new entry</source>
        <translation>Una entrada &amp;nueva</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nombre (opcional)</translation>
    </message>
    <message>
        <source>Name of the new entry</source>
        <translation>Nombre de la nueva entrada</translation>
    </message>
    <message>
        <source>A &amp;re-entry: a player knocked out buys back in</source>
        <translation>Una &amp;reentrada: un jugador eliminado vuelve a entrar</translation>
    </message>
    <message>
        <source>Player re-entering</source>
        <translation>Jugador que reentra</translation>
    </message>
    <message>
        <source>&amp;Add Entry</source>
        <translation>&amp;Añadir entrada</translation>
    </message>
    <message>
        <source>%1 · %2 · out in place %3</source>
        <translation>%1 · %2 · eliminado en el puesto %3</translation>
    </message>
    <message>
        <source>Nobody is knocked out yet, so nobody can re-enter.</source>
        <translation>Aún no hay nadie eliminado, así que nadie puede reentrar.</translation>
    </message>
</context>
<context>
    <name>ChipAmounts</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>ChipSchedule</name>
    <message>
        <source>small blind %1</source>
        <translation>ciega pequeña %1</translation>
    </message>
    <message>
        <source>big blind %1</source>
        <translation>ciega grande %1</translation>
    </message>
    <message>
        <source>ante %1</source>
        <translation>ante %1</translation>
    </message>
    <message>
        <source>%1 needs %2, raced off after level %3</source>
        <translation>%1 necesita %2, retiradas tras el nivel %3</translation>
    </message>
    <message>
        <source>%1 cannot be made from %2</source>
        <translation>%1 no se puede formar con %2</translation>
    </message>
</context>
<context>
    <name>ChipSetCheck</name>
    <message>
        <source>The chip in row %1 has no value: give it one above 0, or remove it.</source>
        <translation>La ficha de la fila %1 no tiene valor: dele uno mayor que 0 o elimínela.</translation>
    </message>
    <message>
        <source>The %1 and the %2 have the same colour (%3): give each chip a colour of its own, so the room can tell them apart.</source>
        <translation>Las %1 y las %2 tienen el mismo color (%3): dé a cada ficha un color propio para que la sala pueda distinguirlas.</translation>
    </message>
    <message>
        <source>The chips of a starting stack add up to %1, not %2: change how many of each a player gets, or the starting stack.</source>
        <translation>Las fichas de un stack inicial suman %1, no %2: cambie cuántas de cada una recibe un jugador, o el stack inicial.</translation>
    </message>
    <message>
        <source> (each with a rebuy and the add-on)</source>
        <translation> (cada uno con una recompra y el add-on)</translation>
    </message>
    <message>
        <source> (each with a rebuy)</source>
        <translation> (cada uno con una recompra)</translation>
    </message>
    <message>
        <source> (each with the add-on)</source>
        <translation> (cada uno con el add-on)</translation>
    </message>
    <message>
        <source>The case holds enough chips for %1 players%2.</source>
        <translation>El maletín tiene fichas suficientes para %1 jugadores%2.</translation>
    </message>
    <message>
        <source>%1 more %2</source>
        <translation>%1 %2 más</translation>
    </message>
    <message>
        <source>Enough chips for %1 players%2; %3 players need %4.</source>
        <translation>Fichas suficientes para %1 jugadores%2; %3 jugadores necesitan %4.</translation>
    </message>
</context>
<context>
    <name>ChipsGroup</name>
    <message>
        <source>Chips</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Chips of the case</source>
        <translation>Fichas del maletín</translation>
    </message>
    <message>
        <source>Each chip: its value, its colour (#2e7d32 or a colour&apos;s name), the name the room hears, how many the case holds, how many a starting stack holds, and the level after which it is coloured up (empty: as proposed; 0: never)</source>
        <translation>Cada ficha: su valor, su color (#2e7d32 o el nombre de un color), el nombre que oye la sala, cuántas hay en el maletín, cuántas lleva un stack inicial y el nivel tras el que se retira (vacío: como se propone; 0: nunca)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>In case</source>
        <translation>En maletín</translation>
    </message>
    <message>
        <source>Per player</source>
        <translation>Por jugador</translation>
    </message>
    <message>
        <source>Colour up after</source>
        <translation>Retirar tras</translation>
    </message>
    <message>
        <source>Add Chip</source>
        <translation>Añadir ficha</translation>
    </message>
    <message>
        <source>Adds a chip worth more than the largest</source>
        <translation>Añade una ficha de más valor que la mayor</translation>
    </message>
    <message>
        <source>Remove Chip</source>
        <translation>Quitar ficha</translation>
    </message>
    <message>
        <source>Removes the selected chip; without chips the levels are not checked</source>
        <translation>Quita la ficha seleccionada; sin fichas no se comprueban los niveles</translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation>Planificar…</translation>
    </message>
    <message>
        <source>A whole structure from the players, the stack, these chips and the time the room has</source>
        <translation>Una estructura completa a partir de los jugadores, el stack, estas fichas y el tiempo del que dispone la sala</translation>
    </message>
    <message>
        <source>What the chips say</source>
        <translation>Lo que dicen las fichas</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Proposed: after level %1. Type a level to move it, 0 for never.</source>
        <translation>Propuesto: tras el nivel %1. Escriba un nivel para cambiarlo, 0 para nunca.</translation>
    </message>
    <message>
        <source>Stays to the end. Type a level to colour it up after it.</source>
        <translation>Se queda hasta el final. Escriba un nivel para retirarla tras él.</translation>
    </message>
</context>
<context>
    <name>ChipsSetup</name>
    <message>
        <source>No chips: the levels are not checked and no colour-up is proposed.</source>
        <translation>Sin fichas: no se comprueban los niveles ni se propone ningún cambio de fichas.</translation>
    </message>
    <message>
        <source>The chips in play cannot pay level %1 (marked in the table).</source>
        <translation>Las fichas en juego no pueden pagar el nivel %1 (marcado en la tabla).</translation>
    </message>
    <message>
        <source>%1 after level %2</source>
        <translation>las %1 tras el nivel %2</translation>
    </message>
    <message>
        <source>No colour-up: every chip is needed to the end.</source>
        <translation>Sin cambio de fichas: todas las fichas hacen falta hasta el final.</translation>
    </message>
    <message>
        <source>Colour-ups: %1.</source>
        <translation>Cambios de fichas: %1.</translation>
    </message>
    <message>
        <source>Expected length for %1 players: about %2:%3 (point here to see how it is estimated).</source>
        <translation>Duración prevista para %1 jugadores: unas %2:%3 (señale aquí para ver cómo se calcula).</translation>
    </message>
</context>
<context>
    <name>ClockBoard</name>
    <message>
        <source>Clock state</source>
        <translation>Estado del reloj</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation>Ningún torneo en curso</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>0:00</source>
        <translation>0:00</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation>CIEGAS</translation>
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
        <translation>Ciegas</translation>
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
        <translation>PRÓXIMAS CIEGAS</translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation>PRÓXIMO DESCANSO</translation>
    </message>
    <message>
        <source>Next blinds</source>
        <translation>Próximas ciegas</translation>
    </message>
    <message>
        <source>Next break</source>
        <translation>Próximo descanso</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>JUGADORES</translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation>STACK MEDIO</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Average stack</source>
        <translation>Stack medio</translation>
    </message>
    <message>
        <source>Table moves</source>
        <translation>Cambios de mesa</translation>
    </message>
</context>
<context>
    <name>ClockCommands</name>
    <message>
        <source>Begin the tournament, or end the one that is running</source>
        <translation>Empezar el torneo o terminar el que está en curso</translation>
    </message>
    <message>
        <source>Go back one level</source>
        <translation>Volver un nivel atrás</translation>
    </message>
    <message>
        <source>End the current level or break now</source>
        <translation>Terminar ya el nivel o descanso actual</translation>
    </message>
    <message>
        <source>One minute less on the current level or break</source>
        <translation>Un minuto menos en el nivel o descanso actual</translation>
    </message>
    <message>
        <source>+1 Min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>One minute more on the current level or break</source>
        <translation>Un minuto más en el nivel o descanso actual</translation>
    </message>
    <message>
        <source>Fill the main screen with the clock (Esc leaves)</source>
        <translation>Mostrar el reloj en toda la pantalla principal (Esc para salir)</translation>
    </message>
    <message>
        <source>Knock Out</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>One player fewer</source>
        <translation>Un jugador menos</translation>
    </message>
    <message>
        <source>Bring back the player knocked out last</source>
        <translation>Recuperar al último jugador eliminado</translation>
    </message>
    <message>
        <source>A late registration or a re-entry: one more player in the tournament</source>
        <translation>Un registro tardío o una reentrada: un jugador más en el torneo</translation>
    </message>
    <message>
        <source>Open another window that shows this clock</source>
        <translation>Abrir otra ventana que muestre este reloj</translation>
    </message>
    <message>
        <source>End Tournament</source>
        <translation>Terminar torneo</translation>
    </message>
    <message>
        <source>Begin Tournament</source>
        <translation>Empezar torneo</translation>
    </message>
    <message>
        <source>Begin a new tournament (asks first)</source>
        <translation>Empezar un torneo nuevo (pregunta antes)</translation>
    </message>
    <message>
        <source>Pause the clock (Space)</source>
        <translation>Pausar el reloj (Space)</translation>
    </message>
    <message>
        <source>Resume the clock (Space)</source>
        <translation>Reanudar el reloj (Space)</translation>
    </message>
    <message>
        <source>Add a rebuy</source>
        <translation>Añadir una recompra</translation>
    </message>
    <message>
        <source>The rebuy period ended after level %1.</source>
        <translation>El periodo de recompras terminó tras el nivel %1.</translation>
    </message>
    <message>
        <source>Add an add-on</source>
        <translation>Añadir un add-on</translation>
    </message>
    <message>
        <source>The add-on is offered at the break after level %1.</source>
        <translation>El add-on se ofrece en el descanso tras el nivel %1.</translation>
    </message>
    <message>
        <source>The add-on was offered at the break after level %1.</source>
        <translation>El add-on se ofreció en el descanso tras el nivel %1.</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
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
        <translation>Pausar / Reanudar</translation>
    </message>
    <message>
        <source>Take off a minute</source>
        <translation>Quitar un minuto</translation>
    </message>
    <message>
        <source>Add a minute</source>
        <translation>Añadir un minuto</translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation>Añadir recompra</translation>
    </message>
    <message>
        <source>Rebuy</source>
        <translation>Recompra</translation>
    </message>
    <message>
        <source>Count one rebuy into the prize pool and the chips in play; the arrow offers Undo Rebuy</source>
        <translation>Sumar una recompra al bote de premios y a las fichas en juego; la flecha ofrece Deshacer recompra</translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation>Añadir add-on</translation>
    </message>
    <message>
        <source>Add-On</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>Count one add-on into the prize pool and the chips in play; the arrow offers Undo Add-On</source>
        <translation>Sumar un add-on al bote de premios y a las fichas en juego; la flecha ofrece Deshacer add-on</translation>
    </message>
    <message>
        <source>%1 The arrow offers the undo.</source>
        <translation>%1 La flecha ofrece deshacerlo.</translation>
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
        <translation>Final previsto</translation>
    </message>
    <message>
        <source>Estimated from the players left, the chips in play and the levels to come</source>
        <translation>Calculado a partir de los jugadores que quedan, las fichas en juego y los niveles que faltan</translation>
    </message>
</context>
<context>
    <name>DisplayController</name>
    <message>
        <source>Full screen:
Ctrl+F or right-click</source>
        <translation>Pantalla completa:
Ctrl+F o clic derecho</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Leave full screen:
Esc or Ctrl+F</source>
        <translation>Salir de pantalla completa:
Esc o Ctrl+F</translation>
    </message>
</context>
<context>
    <name>DisplayWindow</name>
    <message>
        <source>Varnello Display</source>
        <translation>Pantalla de Varnello</translation>
    </message>
</context>
<context>
    <name>EntryImport</name>
    <message>
        <source>“%1” is not a file that can be read as a list of names.</source>
        <translation>«%1» no es un archivo que pueda leerse como lista de nombres.</translation>
    </message>
    <message>
        <source>“%1” is far too large for a list of names (%2 MB at most).</source>
        <translation>«%1» es demasiado grande para una lista de nombres (%2 MB como máximo).</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>No se pudo leer «%1»: %2</translation>
    </message>
    <message>
        <source>“%1” is not a list of names: it is not plain text. Import a text file with one name per line, or a CSV file with a “Name” column, saved as UTF-8.</source>
        <translation>«%1» no es una lista de nombres: no es texto sin formato. Importe un archivo de texto con un nombre por línea, o un archivo CSV con una columna «Name», guardado en UTF-8.</translation>
    </message>
    <message>
        <source>“%1” has no column headed “Name”: add a header row with a Name column, or save the names one per line.</source>
        <translation>«%1» no tiene ninguna columna titulada «Name»: añada una fila de encabezado con una columna Name, o guarde los nombres uno por línea.</translation>
    </message>
    <message>
        <source>“%1” is not a list of names: name %2 is longer than %3 characters.</source>
        <translation>«%1» no es una lista de nombres: el nombre %2 tiene más de %3 caracteres.</translation>
    </message>
    <message>
        <source>“%1” holds more than %2 names.</source>
        <translation>«%1» contiene más de %2 nombres.</translation>
    </message>
    <message>
        <source>“%1” holds no names.</source>
        <translation>«%1» no contiene ningún nombre.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a folder, a device or a named pipe, not a regular file</source>
        <translation>es una carpeta, un dispositivo o una tubería con nombre, no un archivo normal</translation>
    </message>
</context>
<context>
    <name>FinishingListDialog</name>
    <message>
        <source>Finishing List</source>
        <translation>Clasificación final</translation>
    </message>
    <message>
        <source>Finishing places</source>
        <translation>Puestos finales</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Guardar como P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save Finishing List</source>
        <translation>Guardar clasificación final</translation>
    </message>
    <message>
        <source>Export Finishing List</source>
        <translation>Exportar clasificación final</translation>
    </message>
</context>
<context>
    <name>FullScreenWindow</name>
    <message>
        <source>%1, full screen</source>
        <translation>%1, pantalla completa</translation>
    </message>
</context>
<context>
    <name>KnockoutPanel</name>
    <message>
        <source>Knock Out</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Who is out? Type a name, an entry number or a table and seat (12-3).</source>
        <translation>¿Quién queda eliminado? Escriba un nombre, un número de entrada o una mesa y un asiento (12-3).</translation>
    </message>
    <message>
        <source>Name, entry or table-seat</source>
        <translation>Nombre, entrada o mesa-asiento</translation>
    </message>
    <message>
        <source>Players still in</source>
        <translation>Jugadores que siguen en juego</translation>
    </message>
    <message>
        <source>&amp;Knock Out</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation>mesa %1, asiento %2</translation>
    </message>
    <message>
        <source>no seat</source>
        <translation>sin asiento</translation>
    </message>
</context>
<context>
    <name>LevelAssistant</name>
    <message>
        <source>Type the smallest chip value as a whole number.</source>
        <translation>Escriba el valor de la ficha más pequeña como número entero.</translation>
    </message>
    <message>
        <source>Type the length of a level in whole minutes.</source>
        <translation>Escriba la duración de un nivel en minutos enteros.</translation>
    </message>
    <message>
        <source>Type the length of the tournament in whole hours.</source>
        <translation>Escriba la duración del torneo en horas enteras.</translation>
    </message>
    <message>
        <source>Type the initial stack as a whole number of chips.</source>
        <translation>Escriba el stack inicial como número entero de fichas.</translation>
    </message>
    <message>
        <source>Type the number of players as a whole number from 1 to %1.</source>
        <translation>Escriba el número de jugadores como número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>Initial Stack</source>
        <translation>Stack inicial</translation>
    </message>
    <message>
        <source>Your initial stack is too small.  Please set it to at least 50 times the smallest chip value</source>
        <translation>Su stack inicial es demasiado pequeño.  Póngalo en al menos 50 veces el valor de la ficha más pequeña</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No level fits: a level of 0 minutes has no length. Type the length of a level.</source>
        <translation>No cabe ningún nivel: un nivel de 0 minutos no dura nada. Escriba la duración de un nivel.</translation>
    </message>
    <message>
        <source>No level fits: a tournament of 0 hours has no time for a level. Type its length in hours.</source>
        <translation>No cabe ningún nivel: un torneo de 0 horas no tiene tiempo para ningún nivel. Escriba su duración en horas.</translation>
    </message>
    <message>
        <source>No level fits: a level of %1 minutes is longer than the tournament of %2 hours. Shorten the levels or lengthen the tournament.</source>
        <translation>No cabe ningún nivel: un nivel de %1 minutos dura más que el torneo de %2 horas. Acorte los niveles o alargue el torneo.</translation>
    </message>
    <message>
        <source>The blinds double at a pace set by the initial stack, which must be at least 50 times the smallest chip.</source>
        <translation>Las ciegas se doblan a un ritmo que marca el stack inicial, que debe ser al menos 50 veces la ficha más pequeña.</translation>
    </message>
    <message>
        <source>The blinds follow a fixed schedule over the tournament length, and the initial stack is suggested.</source>
        <translation>Las ciegas siguen un calendario fijo a lo largo del torneo, y se sugiere el stack inicial.</translation>
    </message>
    <message>
        <source>Suggestion Not Used</source>
        <translation>Sugerencia no aplicada</translation>
    </message>
    <message>
        <source>A marked field of the assistant does not hold a whole number, so the levels were left as they are.  Correct the marked field, then use the suggestion.</source>
        <translation>Un campo marcado del asistente no contiene un número entero, así que los niveles se han quedado como estaban.  Corrija el campo marcado y después aplique la sugerencia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The assistant has no levels to suggest.</source>
        <translation>El asistente no tiene niveles que sugerir.</translation>
    </message>
    <message>
        <source>%1 The levels were left as they are.</source>
        <translation>%1 Los niveles se han quedado como estaban.</translation>
    </message>
</context>
<context>
    <name>LevelTableModel</name>
    <message>
        <source>Level %1, %2</source>
        <translation>Nivel %1, %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of 0 or more, so the cell keeps %3. Type digits only, such as 1500.</source>
        <translation>%1: «%2» no es un número entero de 0 o más, así que la celda conserva %3. Escriba solo cifras, como 1500.</translation>
    </message>
    <message>
        <source>You typed %1; the largest number a cell holds is %2.</source>
        <translation>Ha escrito %1; el número más grande que admite una celda es %2.</translation>
    </message>
    <message>
        <source>%1: %2 is more than a cell can hold, so it holds %3, the largest number it takes.</source>
        <translation>%1: %2 es más de lo que admite una celda, así que contiene %3, el número más grande que acepta.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Small Blind</source>
        <translation>Ciega pequeña</translation>
    </message>
    <message>
        <source>Big Blind</source>
        <translation>Ciega grande</translation>
    </message>
    <message>
        <source>Ante</source>
        <translation>Ante</translation>
    </message>
    <message>
        <source>Break After</source>
        <translation>Descanso después</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>The presets file held %1 here. A level holds whole numbers of 32 bits, so this is %2; the file holds %2 once presets are saved.</source>
        <translation>El archivo de plantillas tenía aquí %1. Un nivel admite números enteros de 32 bits, así que esto es %2; el archivo tendrá %2 en cuanto se guarden las plantillas.</translation>
    </message>
    <message>
        <source>One value of this preset in the presets file was not a whole number a level can hold: the marked cell holds what Varnello uses; point at it to see what the file held.</source>
        <translation>Un valor de esta plantilla en el archivo de plantillas no era un número entero que un nivel pueda admitir: la celda marcada contiene lo que usa Varnello; señálela para ver lo que tenía el archivo.</translation>
    </message>
    <message>
        <source>%1 values of this preset in the presets file were not whole numbers a level can hold: the marked cells hold what Varnello uses; point at one to see what the file held.</source>
        <translation>%1 valores de esta plantilla en el archivo de plantillas no eran números enteros que un nivel pueda admitir: las celdas marcadas contienen lo que usa Varnello; señale una para ver lo que tenía el archivo.</translation>
    </message>
    <message>
        <source>%1: change the level, or the chips&apos; colour-ups in Chips.</source>
        <translation>%1: cambie el nivel, o los cambios de fichas en Fichas.</translation>
    </message>
    <message>
        <source>The %1 are coloured up at the break after this level.</source>
        <translation>Las %1 se retiran en el descanso tras este nivel.</translation>
    </message>
    <message>
        <source>The %1 are coloured up as the next level begins (no break follows this one).</source>
        <translation>Las %1 se retiran al empezar el nivel siguiente (tras este no hay descanso).</translation>
    </message>
</context>
<context>
    <name>LiveServer</name>
    <message>
        <source>port %1 is already in use by another program</source>
        <translation>otro programa ya está usando el puerto %1</translation>
    </message>
    <message>
        <source>this account may not use port %1 (ports below 1024 need administrator rights)</source>
        <translation>esta cuenta no puede usar el puerto %1 (los puertos por debajo de 1024 requieren permisos de administrador)</translation>
    </message>
    <message>
        <source>port %1 could not be opened: %2</source>
        <translation>no se pudo abrir el puerto %1: %2</translation>
    </message>
</context>
<context>
    <name>LiveViewController</name>
    <message>
        <source>Room view not started</source>
        <translation>Vista de sala no iniciada</translation>
    </message>
    <message>
        <source>The clock cannot be shown on other devices: %1. The clock itself runs on as usual. Choose another port under File &gt; Preferences… and close the preferences to try again, or close the program that uses the port.</source>
        <translation>El reloj no se puede mostrar en otros dispositivos: %1. El reloj sigue funcionando como siempre. Elija otro puerto en Archivo &gt; Preferencias… y cierre las preferencias para volver a intentarlo, o cierre el programa que usa el puerto.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Room view not running: %1</source>
        <translation>Vista de sala sin funcionar: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n viewer(s)</source>
        <translation>
            <numerusform>%n espectador</numerusform>
            <numerusform>%n espectadores</numerusform>
        </translation>
    </message>
    <message>
        <source>Room view on port %1, no network address yet · %2</source>
        <translation>Vista de sala en el puerto %1, aún sin dirección de red · %2</translation>
    </message>
    <message>
        <source>Room view: %1 · %2</source>
        <translation>Vista de sala: %1 · %2</translation>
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
        <translation>Preparación y reloj</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Plantillas</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveles</translation>
    </message>
    <message>
        <source>&amp;Tournament</source>
        <translation>&amp;Torneo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nueva plantilla</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Guardar plantilla como</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renombrar plantilla</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Borrar plantilla</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Importar plantilla</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Exportar plantilla</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Begin Tournament</source>
        <translation>Empezar torneo</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Start at Level…</source>
        <translation>Empezar en el nivel…</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Set Time Left…</source>
        <translation>Fijar tiempo restante…</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Pause / Resume	Space</source>
        <translation>Pausar / Reanudar	Space</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Nivel siguiente</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>Previous Level</source>
        <translation>Nivel anterior</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>Knock Out a Player</source>
        <translation>Eliminar a un jugador</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Undo Knock Out</source>
        <translation>Deshacer eliminación</translation>
    </message>
    <message>
        <source>Ctrl+Shift+K</source>
        <translation>Ctrl+Shift+K</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Añadir un minuto</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Take Off a Minute</source>
        <translation>Quitar un minuto</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>New Display Window</source>
        <translation>Nueva ventana de pantalla</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Room View…</source>
        <translation>Vista de sala…</translation>
    </message>
    <message>
        <source>Show the address and QR code that open this clock on phones and TVs</source>
        <translation>Mostrar la dirección y el código QR que abren este reloj en móviles y televisores</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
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
        <translation>Acerca de Varnello</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Añadir nivel</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Delete Selected Levels</source>
        <translation>Borrar niveles seleccionados</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Suggest Levels…</source>
        <translation>Sugerir niveles…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation>Añadir recompra</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Undo Rebuy</source>
        <translation>Deshacer recompra</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation>Añadir add-on</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Undo Add-On</source>
        <translation>Deshacer add-on</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Pair a Remote…</source>
        <translation>Vincular un mando…</translation>
    </message>
    <message>
        <source>Let a phone control this clock: scan the code, and the phone&apos;s commands show here</source>
        <translation>Dejar que un móvil controle este reloj: escanee el código, y las órdenes del móvil aparecen aquí</translation>
    </message>
</context>
<context>
    <name>MoneyPanel</name>
    <message>
        <source>PRIZE POOL</source>
        <translation>BOTE DE PREMIOS</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>caption</translation>
    </message>
    <message>
        <source>Prize pool</source>
        <translation>Bote de premios</translation>
    </message>
    <message>
        <source>money</source>
        <translation>money</translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation>FICHAS EN JUEGO</translation>
    </message>
    <message>
        <source>Chips in play</source>
        <translation>Fichas en juego</translation>
    </message>
    <message>
        <source>REBUYS</source>
        <translation>RECOMPRAS</translation>
    </message>
    <message>
        <source>Rebuys</source>
        <translation>Recompras</translation>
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
        <translation>Premios</translation>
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
        <translation>El reparto estándar paga a una décima parte de las entradas, %1 puestos como máximo; Premios… fija los porcentajes a mano.</translation>
    </message>
    <message>
        <source>Played for no money: the clock shows no prize pool.</source>
        <translation>Se juega sin dinero: el reloj no muestra bote de premios.</translation>
    </message>
    <message>
        <source>Played for no money. Enter a buy-in to see the pool and payouts.</source>
        <translation>Se juega sin dinero. Introduzca un buy-in para ver el bote y los premios.</translation>
    </message>
    <message>
        <source>payouts set by hand</source>
        <translation>premios fijados a mano</translation>
    </message>
    <message>
        <source>standard payouts, at most %1 places</source>
        <translation>reparto estándar, %1 puestos como máximo</translation>
    </message>
    <message>
        <source>standard payouts</source>
        <translation>reparto estándar</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>entrada</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>entradas</translation>
    </message>
    <message>
        <source>rebuy</source>
        <translation>recompra</translation>
    </message>
    <message>
        <source>rebuys</source>
        <translation>recompras</translation>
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
        <translation>%1: bote de premios %2, %3 %4 con premio (%5): %6</translation>
    </message>
    <message>
        <source>place</source>
        <translation>puesto</translation>
    </message>
    <message>
        <source>places</source>
        <translation>puestos</translation>
    </message>
    <message>
        <source>The tournament being played: %1</source>
        <translation>El torneo en juego: %1</translation>
    </message>
</context>
<context>
    <name>MyWindow</name>
    <message>
        <source>Space pauses and resumes a running clock; it does not begin a tournament. To begin one, press Return or click %1.</source>
        <translation>La barra espaciadora pausa y reanuda un reloj en marcha; no comienza un torneo. Para comenzar uno, pulse Intro o haga clic en %1.</translation>
    </message>
</context>
<context>
    <name>PayoutStructure</name>
    <message>
        <source>1st</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.º</translation>
    </message>
</context>
<context>
    <name>PayoutsPanel</name>
    <message>
        <source>Payouts</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>&amp;Standard payouts for the number of entries</source>
        <translation>Reparto e&amp;stándar según el número de entradas</translation>
    </message>
    <message>
        <source>One place up to 6 entries, two up to 10, three up to 30, then a tenth of the field, at most 1,000 places</source>
        <translation>Un puesto hasta 6 entradas, dos hasta 10, tres hasta 30, después una décima parte del campo, 1.000 puestos como máximo</translation>
    </message>
    <message>
        <source>Payouts by place</source>
        <translation>Premios por puesto</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Porcentaje (%)</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Add Place</source>
        <translation>Añadir puesto</translation>
    </message>
    <message>
        <source>Pay one more place</source>
        <translation>Pagar un puesto más</translation>
    </message>
    <message>
        <source>Remove Last Place</source>
        <translation>Quitar el último puesto</translation>
    </message>
    <message>
        <source>Pay one place fewer</source>
        <translation>Pagar un puesto menos</translation>
    </message>
    <message>
        <source>For %1 %2 the prize pool is %3. Every place but the first is paid in multiples of %4; first place gets what is left over.</source>
        <translation>Con %1 %2 el bote de premios es %3. Todos los puestos salvo el primero se pagan en múltiplos de %4; el primer puesto se lleva lo que sobra.</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>entrada</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>entradas</translation>
    </message>
    <message>
        <source>At most %1 places are paid.</source>
        <translation>Se pagan %1 puestos como máximo.</translation>
    </message>
    <message>
        <source>Type each share as a number from 0 to 100.</source>
        <translation>Escriba cada porcentaje como número de 0 a 100.</translation>
    </message>
    <message>
        <source>Give every place a share above 0, or remove the places that are paid nothing.</source>
        <translation>Dé a cada puesto un porcentaje mayor que 0, o quite los puestos que no cobran nada.</translation>
    </message>
    <message>
        <source>The shares add up to %1 %; make them add up to 100 % to use them.</source>
        <translation>Los porcentajes suman %1 %; para usarlos deben sumar 100 %.</translation>
    </message>
    <message>
        <source>1 place paid; the shares add up to 100 %.</source>
        <translation>1 puesto con premio; los porcentajes suman 100 %.</translation>
    </message>
    <message>
        <source>%1 places paid; the shares add up to 100 %.</source>
        <translation>%1 puestos con premio; los porcentajes suman 100 %.</translation>
    </message>
</context>
<context>
    <name>PlanChart</name>
    <message>
        <source>Big blind in starting stacks against time</source>
        <translation>Ciega grande en stacks iniciales frente al tiempo</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>expected end</source>
        <translation>final previsto</translation>
    </message>
    <message>
        <source>big blind in starting stacks</source>
        <translation>ciega grande en stacks iniciales</translation>
    </message>
</context>
<context>
    <name>PlanPanel</name>
    <message>
        <source>Plan a Structure</source>
        <translation>Planificar una estructura</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Jugadores:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Starting &amp;stack:</source>
        <translation>&amp;Stack inicial:</translation>
    </message>
    <message>
        <source>Starting stack</source>
        <translation>Stack inicial</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Duración:</translation>
    </message>
    <message>
        <source>Length in hours</source>
        <translation>Duración en horas</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> horas</translation>
    </message>
    <message>
        <source>&amp;Finish by:</source>
        <translation>&amp;Horario:</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>When the first level begins</source>
        <translation>Cuando empieza el primer nivel</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Finishing time</source>
        <translation>Hora de final</translation>
    </message>
    <message>
        <source>Le&amp;vel length:</source>
        <translation>Duración del &amp;nivel:</translation>
    </message>
    <message>
        <source>Level length in minutes</source>
        <translation>Duración del nivel en minutos</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Break after every:</source>
        <translation>D&amp;escanso cada:</translation>
    </message>
    <message>
        <source>Break after every so many levels</source>
        <translation>Descanso cada tantos niveles</translation>
    </message>
    <message>
        <source>no breaks</source>
        <translation>sin descansos</translation>
    </message>
    <message>
        <source> levels</source>
        <translation> niveles</translation>
    </message>
    <message>
        <source>&amp;Antes from level:</source>
        <translation>&amp;Antes desde el nivel:</translation>
    </message>
    <message>
        <source>Antes from level</source>
        <translation>Antes desde el nivel</translation>
    </message>
    <message>
        <source>no antes</source>
        <translation>sin antes</translation>
    </message>
    <message>
        <source>Big-blind ante</source>
        <translation>Ante de ciega grande</translation>
    </message>
    <message>
        <source>The big blind pays one ante for the table, as large as the big blind, instead of every player a small one</source>
        <translation>La ciega grande paga un ante por toda la mesa, igual a la ciega grande, en vez de un ante pequeño cada jugador</translation>
    </message>
    <message>
        <source>What the plan comes to</source>
        <translation>Resultado del plan</translation>
    </message>
    <message>
        <source>The planned levels</source>
        <translation>Los niveles planificados</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Ciegas</translation>
    </message>
    <message>
        <source>Ante</source>
        <translation>Ante</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>After it</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Use This Structure</source>
        <translation>Usar esta estructura</translation>
    </message>
    <message>
        <source>break</source>
        <translation>descanso</translation>
    </message>
    <message>
        <source>colour up the %1</source>
        <translation>retirar las %1</translation>
    </message>
    <message>
        <source>%1 (big blind)</source>
        <translation>%1 (ciega grande)</translation>
    </message>
    <message>
        <source>Expected length about %1 (asked: %2), %3 levels; each level&apos;s big blind about %4× the last.</source>
        <translation>Duración prevista de unas %1 (pedida: %2), %3 niveles; la ciega grande de cada nivel es unas %4× la anterior.</translation>
    </message>
    <message>
        <source>No chips in the structure: blinds are rounded to easy numbers only. Add the case&apos;s chips on the setup tab to have them rounded to what the chips pay, with colour-ups.</source>
        <translation>No hay fichas en la estructura: las ciegas solo se redondean a números sencillos. Añada las fichas del maletín en la pestaña Preparación para redondearlas a lo que pagan las fichas, con cambios de fichas.</translation>
    </message>
</context>
<context>
    <name>PlayersPage</name>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nombre (opcional)</translation>
    </message>
    <message>
        <source>Name of the new entry</source>
        <translation>Nombre de la nueva entrada</translation>
    </message>
    <message>
        <source>&amp;Add Entry</source>
        <translation>&amp;Añadir entrada</translation>
    </message>
    <message>
        <source>Entries without names:</source>
        <translation>Entradas sin nombre:</translation>
    </message>
    <message>
        <source>Set &amp;Count</source>
        <translation>Fijar &amp;cantidad</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>&amp;Importar nombres…</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Asiento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&amp;Remove Entry</source>
        <translation>&amp;Quitar entrada</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Mesas</translation>
    </message>
    <message>
        <source>The room&apos;s table numbers, the seats at each table, and the seats nobody may take (for example 3, 7).</source>
        <translation>Los números de mesa de la sala, los asientos de cada mesa y los asientos que nadie puede ocupar (por ejemplo 3, 7).</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Asientos</translation>
    </message>
    <message>
        <source>Closed seats</source>
        <translation>Asientos cerrados</translation>
    </message>
    <message>
        <source>Add &amp;Table</source>
        <translation>Añadir &amp;mesa</translation>
    </message>
    <message>
        <source>Remove Ta&amp;ble</source>
        <translation>Quitar m&amp;esa</translation>
    </message>
    <message>
        <source>&amp;Fewest Tables</source>
        <translation>Mí&amp;nimo de mesas</translation>
    </message>
    <message>
        <source>As many tables of 10 seats as the entries need.</source>
        <translation>Tantas mesas de 10 asientos como necesiten las entradas.</translation>
    </message>
    <message>
        <source>Balancing</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Tables may differ by:</source>
        <translation>Las mesas pueden diferir en:</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 jugador</translation>
    </message>
    <message>
        <source>2 players</source>
        <translation>2 jugadores</translation>
    </message>
    <message>
        <source>until</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>el final</translation>
    </message>
    <message>
        <source> tables remain</source>
        <translation> mesas restantes</translation>
    </message>
    <message>
        <source>A player moves from:</source>
        <translation>Se cambia un jugador de:</translation>
    </message>
    <message>
        <source>the longest table, lowest number first</source>
        <translation>la mesa más llena, primero el número más bajo</translation>
    </message>
    <message>
        <source>the longest table, highest number first</source>
        <translation>la mesa más llena, primero el número más alto</translation>
    </message>
    <message>
        <source>Break a table when the others hold:</source>
        <translation>Romper una mesa cuando en las demás quepan:</translation>
    </message>
    <message>
        <source>every seat</source>
        <translation>todos los asientos</translation>
    </message>
    <message>
        <source> players each</source>
        <translation> jugadores cada una</translation>
    </message>
    <message>
        <source>Breaking order:</source>
        <translation>Orden de rotura:</translation>
    </message>
    <message>
        <source>highest number first</source>
        <translation>primero el número más alto</translation>
    </message>
    <message>
        <source>Table numbers in the order they break, for example 15, 12; the others break highest-numbered first.</source>
        <translation>Números de mesa en el orden en que se rompen, por ejemplo 15, 12; las demás se rompen empezando por el número más alto.</translation>
    </message>
    <message>
        <source>Seating Chart</source>
        <translation>Plano de asientos</translation>
    </message>
    <message>
        <source>Seating chart</source>
        <translation>Plano de asientos</translation>
    </message>
    <message>
        <source>Table and seat</source>
        <translation>Mesa y asiento</translation>
    </message>
    <message>
        <source>No seats drawn yet.</source>
        <translation>Aún no se han sorteado los asientos.</translation>
    </message>
    <message>
        <source>&amp;Draw Seats</source>
        <translation>&amp;Sortear asientos</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>Imprimir &amp;plano…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Guardar como P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <source>R&amp;e-Enter…</source>
        <translation>&amp;Reentrada…</translation>
    </message>
    <message>
        <source>The player chosen was knocked out and buys back in: a new entry, seated at one of the shortest tables.</source>
        <translation>El jugador elegido fue eliminado y vuelve a entrar: una entrada nueva, sentada en una de las mesas con menos jugadores.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries, %1 in</source>
        <translation>
            <numerusform>%n entrada, %1 en juego</numerusform>
            <numerusform>%n entradas, %1 en juego</numerusform>
        </translation>
    </message>
    <message>
        <source>re-entered as %1</source>
        <translation>reentró como %1</translation>
    </message>
    <message>
        <source>out, place %1</source>
        <translation>eliminado, puesto %1</translation>
    </message>
    <message>
        <source>re-entry of %1</source>
        <translation>reentrada de %1</translation>
    </message>
    <message>
        <source>broken</source>
        <translation>rota</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Mesa %1</translation>
    </message>
    <message numerus="yes">
        <source>%n player(s)</source>
        <translation>
            <numerusform>%n jugador</numerusform>
            <numerusform>%n jugadores</numerusform>
        </translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Asiento %1</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>cerrado</translation>
    </message>
    <message>
        <source>Seats drawn (draw %1).</source>
        <translation>Asientos sorteados (sorteo %1).</translation>
    </message>
    <message>
        <source> To do: </source>
        <translation> Pendiente: </translation>
    </message>
    <message>
        <source>Breaking Order Not Changed</source>
        <translation>Orden de rotura sin cambiar</translation>
    </message>
    <message>
        <source>“%1” is not a list of table numbers. Type the tables in the order they break, for example 15, 12.</source>
        <translation>«%1» no es una lista de números de mesa. Escriba las mesas en el orden en que se rompen, por ejemplo 15, 12.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Fewer Entries</source>
        <translation>Menos entradas</translation>
    </message>
    <message numerus="yes">
        <source>This removes the last %n entries, with their names and seats.</source>
        <translation>
            <numerusform>Esto quita la última entrada, con su nombre y su asiento.</numerusform>
            <numerusform>Esto quita las últimas %n entradas, con sus nombres y asientos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import Names</source>
        <translation>Importar nombres</translation>
    </message>
    <message>
        <source>Lists of names (*.txt *.csv *.tsv)</source>
        <translation>Listas de nombres (*.txt *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Names Not Imported</source>
        <translation>Nombres no importados</translation>
    </message>
    <message>
        <source>Remove Entries</source>
        <translation>Quitar entradas</translation>
    </message>
    <message>
        <source>%1 of the entries chosen have a seat. Removing them frees their seats; moves that even the tables are proposed for you to confirm.</source>
        <translation>%1 de las entradas elegidas tienen asiento. Al quitarlas se liberan sus asientos; se le proponen los cambios que equilibran las mesas para que los confirme.</translation>
    </message>
    <message>
        <source>Name Not Changed</source>
        <translation>Nombre sin cambiar</translation>
    </message>
    <message>
        <source>An entry&apos;s name cannot be empty. Type a name for entry %1.</source>
        <translation>El nombre de una entrada no puede quedar vacío. Escriba un nombre para la entrada %1.</translation>
    </message>
    <message>
        <source>Change Tables</source>
        <translation>Cambiar mesas</translation>
    </message>
    <message>
        <source>Changing the tables takes back the seat draw: everybody will need a seat again. Draw the seats again afterwards.</source>
        <translation>Cambiar las mesas anula el sorteo de asientos: todos necesitarán asiento de nuevo. Después vuelva a sortear los asientos.</translation>
    </message>
    <message>
        <source>Tables Not Changed</source>
        <translation>Mesas sin cambiar</translation>
    </message>
    <message>
        <source>“%1” are not seats of table %2: type seat numbers from 1 to %3, for example 3, 7.</source>
        <translation>«%1» no son asientos de la mesa %2: escriba números de asiento de 1 a %3, por ejemplo 3, 7.</translation>
    </message>
    <message>
        <source>A table&apos;s number and its seats are whole numbers, for example table 12 with 10 seats.</source>
        <translation>El número de una mesa y sus asientos son números enteros, por ejemplo la mesa 12 con 10 asientos.</translation>
    </message>
    <message>
        <source>Close a Taken Seat</source>
        <translation>Cerrar un asiento ocupado</translation>
    </message>
    <message>
        <source>Seat %1 at table %2 is taken by %3. Close it and give %3 another seat?</source>
        <translation>El asiento %1 de la mesa %2 lo ocupa %3. ¿Cerrarlo y dar otro asiento a %3?</translation>
    </message>
    <message>
        <source>Close Seat</source>
        <translation>Cerrar asiento</translation>
    </message>
    <message>
        <source>Table Not Added</source>
        <translation>Mesa no añadida</translation>
    </message>
    <message>
        <source>Table Not Removed</source>
        <translation>Mesa no quitada</translation>
    </message>
    <message>
        <source>Table %1 has players or has broken. A table breaks when the others can take its players: confirm the break on the clock page.</source>
        <translation>La mesa %1 tiene jugadores o ya se ha roto. Una mesa se rompe cuando las demás pueden acoger a sus jugadores: confirme la rotura en la página del reloj.</translation>
    </message>
    <message>
        <source>Draw Seats Again</source>
        <translation>Volver a sortear asientos</translation>
    </message>
    <message>
        <source>The seats are drawn already. A new draw gives everybody a new seat.</source>
        <translation>Los asientos ya están sorteados. Un sorteo nuevo da a todos un asiento nuevo.</translation>
    </message>
    <message>
        <source>Draw Again</source>
        <translation>Sortear de nuevo</translation>
    </message>
    <message>
        <source>Seats Not Drawn</source>
        <translation>Asientos no sorteados</translation>
    </message>
    <message>
        <source>Save Seating Chart</source>
        <translation>Guardar plano de asientos</translation>
    </message>
    <message>
        <source>Export Seating Chart</source>
        <translation>Exportar plano de asientos</translation>
    </message>
    <message>
        <source>Entries without names</source>
        <translation>Entradas sin nombre</translation>
    </message>
    <message>
        <source>Break a table when the others hold</source>
        <translation>Romper una mesa cuando en las demás quepan</translation>
    </message>
    <message>
        <source>Breaking order</source>
        <translation>Orden de rotura</translation>
    </message>
</context>
<context>
    <name>PreferencesController</name>
    <message>
        <source>Type the length of a break in whole minutes, 1 or more.</source>
        <translation>Escriba la duración de un descanso en minutos enteros, 1 o más.</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <extracomment>The language choice that follows the system&apos;s; %1 is the language that gives, in its own name.</extracomment>
        <translation>Sistema (%1)</translation>
    </message>
    <message>
        <source>The system&apos;s (none)</source>
        <translation>La del sistema (ninguna)</translation>
    </message>
    <message>
        <source>The system&apos;s (%1 — %2)</source>
        <translation>La del sistema (%1 — %2)</translation>
    </message>
    <message>
        <source>Settings not read</source>
        <translation>Ajustes no leídos</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. %2  Varnello uses the default settings and leaves the file as it is until it next saves its settings; it then keeps a copy of the file beside it.</source>
        <translation>No se pudo leer el archivo de ajustes %1. %2  Varnello usa los ajustes predeterminados y deja el archivo como está hasta que vuelva a guardar sus ajustes; entonces guarda una copia del archivo a su lado.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Break length not changed</source>
        <translation>Duración del descanso sin cambiar</translation>
    </message>
    <message>
        <source>The break length &quot;%1&quot; is not a whole number of minutes, so breaks stay %2 minutes long. Type a whole number such as 10 in the preferences to change it.</source>
        <translation>La duración del descanso «%1» no es un número entero de minutos, así que los descansos siguen durando %2 minutos. Escriba un número entero, como 10, en las preferencias para cambiarla.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Ajustes no guardados</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.  The new settings apply until Varnello quits; the file keeps its previous contents. Check that you may write to its folder, then open and close the preferences again.</source>
        <translation>No se pudo escribir el archivo de ajustes %1: %2.  Los ajustes nuevos valen hasta que se cierre Varnello; el archivo conserva su contenido anterior. Compruebe que puede escribir en su carpeta y después vuelva a abrir y cerrar las preferencias.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the file does not exist; %1 is used instead</source>
        <translation>el archivo no existe; se usa %1 en su lugar</translation>
    </message>
    <message>
        <source>
The settings file keeps these values until you close the preferences, which saves the settings shown here.</source>
        <translation>
El archivo de ajustes conserva estos valores hasta que cierre las preferencias, lo que guarda los ajustes que se muestran aquí.</translation>
    </message>
    <message>
        <source>Choose the Sound for a New Level</source>
        <translation>Elegir el sonido de nivel nuevo</translation>
    </message>
    <message>
        <source>Choose the Sound for a Break</source>
        <translation>Elegir el sonido de descanso</translation>
    </message>
    <message>
        <source>Cannot play the sound %1: %2</source>
        <translation>No se puede reproducir el sonido %1: %2</translation>
    </message>
    <message>
        <source>
Choose another sound above, or put the file back.</source>
        <translation>
Elija otro sonido arriba, o vuelva a poner el archivo en su sitio.</translation>
    </message>
    <message>
        <source>Sounds cannot be played on this computer: %1. Start the sound server or connect a sound device, then start Varnello again.</source>
        <translation>En este ordenador no se pueden reproducir sonidos: %1. Inicie el servidor de sonido o conecte un dispositivo de audio y después vuelva a abrir Varnello.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Settings that could not be used</source>
        <translation>Ajustes que no se han podido usar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The language of the windows, the room view and the spoken announcements</source>
        <translation>El idioma de las ventanas, de la vista de sala y de los avisos hablados</translation>
    </message>
    <message>
        <source>Varnello uses the new language from its next start.</source>
        <translation>Varnello usará el nuevo idioma la próxima vez que se abra.</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Break length:</source>
        <translation>Duración del descanso:</translation>
    </message>
    <message>
        <source>Break length in minutes</source>
        <translation>Duración del descanso en minutos</translation>
    </message>
    <message>
        <source>Length of every break, in whole minutes</source>
        <translation>Duración de cada descanso, en minutos enteros</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Reproducir sonidos</translation>
    </message>
    <message>
        <source>Play a sound when a level or a break begins</source>
        <translation>Reproducir un sonido cuando empieza un nivel o un descanso</translation>
    </message>
    <message>
        <source>New level:</source>
        <translation>Nivel nuevo:</translation>
    </message>
    <message>
        <source>New level sound</source>
        <translation>Sonido de nivel nuevo</translation>
    </message>
    <message>
        <source>Choose the new level sound</source>
        <translation>Elegir el sonido de nivel nuevo</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Preview the new level sound</source>
        <translation>Escuchar el sonido de nivel nuevo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>New level volume</source>
        <translation>Volumen de nivel nuevo</translation>
    </message>
    <message>
        <source>Break:</source>
        <translation>Descanso:</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Sonido de descanso</translation>
    </message>
    <message>
        <source>Choose the break sound</source>
        <translation>Elegir el sonido de descanso</translation>
    </message>
    <message>
        <source>Preview the break sound</source>
        <translation>Escuchar el sonido de descanso</translation>
    </message>
    <message>
        <source>Break volume</source>
        <translation>Volumen de descanso</translation>
    </message>
    <message>
        <source>Sounds that cannot be played</source>
        <translation>Sonidos que no se pueden reproducir</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Speak announcements</source>
        <translation>Decir los avisos en voz alta</translation>
    </message>
    <message>
        <source>Speak each new level, break and warning aloud</source>
        <translation>Anunciar en voz alta cada nivel nuevo, descanso y advertencia</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Voz:</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Test Voice</source>
        <translation>Probar voz</translation>
    </message>
    <message>
        <source>Speak a sample announcement with this voice, speed and volume</source>
        <translation>Decir un aviso de prueba con esta voz, velocidad y volumen</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Speaking speed</source>
        <translation>Velocidad de habla</translation>
    </message>
    <message>
        <source>Slower to the left, faster to the right; the middle is the voice&apos;s own pace</source>
        <translation>Más lento a la izquierda, más rápido a la derecha; en el centro, el ritmo propio de la voz</translation>
    </message>
    <message>
        <source>Speaking volume</source>
        <translation>Volumen de habla</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Advertencia:</translation>
    </message>
    <message>
        <source>Warning before the end of a level</source>
        <translation>Advertencia antes del final de un nivel</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>1 minute before the end of a level</source>
        <translation>1 minuto antes del final de un nivel</translation>
    </message>
    <message>
        <source>2 minutes before the end of a level</source>
        <translation>2 minutos antes del final de un nivel</translation>
    </message>
    <message>
        <source>5 minutes before the end of a level</source>
        <translation>5 minutos antes del final de un nivel</translation>
    </message>
    <message>
        <source>Speech status</source>
        <translation>Estado de la voz</translation>
    </message>
    <message>
        <source>Speech engine and voice</source>
        <translation>Motor de voz y voz</translation>
    </message>
    <message>
        <source>Room view</source>
        <translation>Vista de sala</translation>
    </message>
    <message>
        <source>Show the clock on other devices</source>
        <translation>Mostrar el reloj en otros dispositivos</translation>
    </message>
    <message>
        <source>Phones, tablets and TVs on the same network open the clock in a browser; they can only watch</source>
        <translation>Móviles, tabletas y televisores de la misma red abren el reloj en un navegador; solo pueden mirarlo</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Room view port</source>
        <translation>Puerto de la vista de sala</translation>
    </message>
    <message>
        <source>The address to open is under Tournament &gt; Room View…</source>
        <translation>La dirección que hay que abrir está en Torneo &gt; Vista de sala…</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Moneda:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>The currency of buy-ins, the prize pool and the payouts</source>
        <translation>La moneda de los buy-ins, del bote de premios y de los premios</translation>
    </message>
    <message>
        <source>Round &amp;payouts to multiples of:</source>
        <translation>Redondear los &amp;premios a múltiplos de:</translation>
    </message>
    <message>
        <source>Round payouts to multiples of</source>
        <translation>Redondear los premios a múltiplos de</translation>
    </message>
    <message>
        <source>Every place but the first is paid in multiples of this; first place gets what is left over</source>
        <translation>Todos los puestos salvo el primero se pagan en múltiplos de esto; el primer puesto se lleva lo que sobra</translation>
    </message>
    <message>
        <source>Show player names in the room view</source>
        <translation>Mostrar los nombres de los jugadores en la vista de sala</translation>
    </message>
    <message>
        <source>Off: the room view&apos;s seats and Find my seat know the players by their entry numbers only</source>
        <translation>Desactivado: los asientos de la vista de sala y Buscar mi asiento solo conocen a los jugadores por su número de entrada</translation>
    </message>
    <message>
        <source>Let paired phones control the clock</source>
        <translation>Dejar que los móviles vinculados controlen el reloj</translation>
    </message>
    <message>
        <source>Let paired phones control the clock (Tournament &gt; Pair a Remote…)</source>
        <translation>Dejar que los móviles vinculados controlen el reloj (Torneo &gt; Vincular un mando…)</translation>
    </message>
    <message>
        <source>A phone paired by its code can pause, knock out, add time and change levels; every other device only watches</source>
        <translation>Un móvil vinculado con su código puede pausar, eliminar, añadir tiempo y cambiar de nivel; cualquier otro dispositivo solo mira</translation>
    </message>
    <message>
        <source>Show the expected end on the room&apos;s displays</source>
        <translation>Mostrar el final previsto en las pantallas de la sala</translation>
    </message>
    <message>
        <source>Off: only the clock page shows when the tournament is expected to end</source>
        <translation>Desactivado: solo la página del reloj muestra cuándo se prevé que termine el torneo</translation>
    </message>
</context>
<context>
    <name>PresetNamePanel</name>
    <message>
        <source>Preset Name</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <source>Name of the new preset:</source>
        <translation>Nombre de la nueva plantilla:</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Guardar plantilla como</translation>
    </message>
    <message>
        <source>Save the current levels as a new preset named:</source>
        <translation>Guardar los niveles actuales como una nueva plantilla llamada:</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renombrar plantilla</translation>
    </message>
    <message>
        <source>New name for the selected preset:</source>
        <translation>Nuevo nombre de la plantilla seleccionada:</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nueva plantilla</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>Invalid filename or access error</source>
        <translation>Nombre de archivo no válido o error de acceso</translation>
    </message>
    <message>
        <source>The presets data file %1 was invalid or there was a file access error.  Overwrite file with default settings?</source>
        <translation>El archivo de plantillas %1 no era válido o hubo un error al acceder a él.  ¿Sobrescribir el archivo con los ajustes predeterminados?</translation>
    </message>
    <message>
        <source>The presets data file %1 does not contain a valid set of presets.  Overwrite file with default settings?</source>
        <translation>El archivo de plantillas %1 no contiene un conjunto de plantillas válido.  ¿Sobrescribir el archivo con los ajustes predeterminados?</translation>
    </message>
    <message>
        <source>Invalid presets file</source>
        <translation>Archivo de plantillas no válido</translation>
    </message>
    <message>
        <source>No presets in the presets file</source>
        <translation>No hay plantillas en el archivo de plantillas</translation>
    </message>
    <message>
        <source>The presets data file %1 holds no presets.  Overwrite file with default settings?</source>
        <translation>El archivo de plantillas %1 no contiene ninguna plantilla.  ¿Sobrescribir el archivo con los ajustes predeterminados?</translation>
    </message>
    <message>
        <source>The file could not be read, or it is not a property list with a dictionary of presets at its top.</source>
        <translation>No se pudo leer el archivo, o no es una lista de propiedades con un diccionario de plantillas en su nivel superior.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The file holds no presets.</source>
        <translation>El archivo no contiene ninguna plantilla.</translation>
    </message>
    <message>
        <source>Preset: %1
Problem: %2</source>
        <translation>Plantilla: %1
Problema: %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>it could not be read, and no copy of it could be kept as %1 (%2)</source>
        <translation>no se pudo leer, y no se pudo guardar una copia como %1 (%2)</translation>
    </message>
    <message>
        <source>Presets file changed</source>
        <translation>Archivo de plantillas modificado</translation>
    </message>
    <message>
        <source>The presets file %1 was changed by another program after Varnello read it.  Reload it to use the presets it holds now (your unsaved changes stay in the level table), or keep yours: Varnello then saves your presets and keeps the other file as %2.</source>
        <translation>Otro programa modificó el archivo de plantillas %1 después de que Varnello lo leyera.  Vuelva a cargarlo para usar las plantillas que contiene ahora (sus cambios sin guardar se quedan en la tabla de niveles), o conserve las suyas: Varnello guarda entonces sus plantillas y conserva el otro archivo como %2.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Volver a cargar</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Conservar las mías</translation>
    </message>
    <message>
        <source>the other program&apos;s version could not be kept as %1 (%2)</source>
        <translation>no se pudo conservar la versión del otro programa como %1 (%2)</translation>
    </message>
    <message>
        <source>Presets not saved</source>
        <translation>Plantillas no guardadas</translation>
    </message>
    <message>
        <source>The presets file %1 could not be written: %2.  Your presets are still here and the file keeps its previous contents. Check that you may write to its folder, then save again.</source>
        <translation>No se pudo escribir el archivo de plantillas %1: %2.  Sus plantillas siguen aquí y el archivo conserva su contenido anterior. Compruebe que puede escribir en su carpeta y vuelva a guardar.</translation>
    </message>
    <message>
        <source>Unreadable presets kept</source>
        <translation>Plantillas ilegibles conservadas</translation>
    </message>
    <message>
        <source>The presets file %1 could not be read, so Varnello kept it as %2 before replacing it.  To get those presets back, repair that copy (Show Details names the problem) and import it with Import Preset in the Presets menu.</source>
        <translation>No se pudo leer el archivo de plantillas %1, así que Varnello lo conservó como %2 antes de sustituirlo.  Para recuperar esas plantillas, repare esa copia (Mostrar detalles indica el problema) e impórtela con Importar plantilla en el menú Plantillas.</translation>
    </message>
    <message>
        <source>Export Levels to File</source>
        <translation>Exportar niveles a un archivo</translation>
    </message>
    <message>
        <source>Export:</source>
        <translation>Exportar:</translation>
    </message>
    <message>
        <source>Preset not exported</source>
        <translation>Plantilla no exportada</translation>
    </message>
    <message>
        <source>%1 is the file that holds all your presets.  No file was changed. Export to a file of another name.</source>
        <translation>%1 es el archivo que contiene todas sus plantillas.  No se ha modificado ningún archivo. Exporte a un archivo con otro nombre.</translation>
    </message>
    <message>
        <source>The preset could not be written to %1: %2.  No file was changed. Choose a folder you may write to and export again.</source>
        <translation>No se pudo escribir la plantilla en %1: %2.  No se ha modificado ningún archivo. Elija una carpeta en la que pueda escribir y vuelva a exportar.</translation>
    </message>
    <message>
        <source>Import Levels from File</source>
        <translation>Importar niveles de un archivo</translation>
    </message>
    <message>
        <source>It is a property list, but it holds no presets.</source>
        <translation>Es una lista de propiedades, pero no contiene ninguna plantilla.</translation>
    </message>
    <message>
        <source>It is a property list, but its entry &quot;%1&quot; is not a blind structure of five arrays of numbers (Show Details says what is wrong with it).</source>
        <translation>Es una lista de propiedades, pero su elemento «%1» no es una estructura de ciegas de cinco listas de números (Mostrar detalles dice qué le pasa).</translation>
    </message>
    <message>
        <source>Presets not imported</source>
        <translation>Plantillas no importadas</translation>
    </message>
    <message>
        <source>%1 is not a presets file that Varnello can import.  %2  Nothing was imported and no file was changed.</source>
        <translation>%1 no es un archivo de plantillas que Varnello pueda importar.  %2  No se ha importado nada ni se ha modificado ningún archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;</source>
        <translation>«%1» ahora es «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, level %2, %3: %4 is read as %5</source>
        <translation>«%1», nivel %2, %3: %4 se lee como %5</translation>
    </message>
    <message>
        <source>%1 was read, but not every value in it as it stands.</source>
        <translation>Se ha leído %1, pero no todos sus valores tal como están.</translation>
    </message>
    <message>
        <source>
... and %1 more (Show Details lists them all).</source>
        <translation>
… y %1 más (Mostrar detalles los enumera todos).</translation>
    </message>
    <message>
        <source>  A level holds whole numbers of 32 bits, so fractions are cut and numbers beyond that range held at its end:

%1

The level table marks these cells.</source>
        <translation>  Un nivel admite números enteros de 32 bits, así que se cortan los decimales y los números fuera de ese rango se quedan en su límite:

%1

La tabla de niveles marca estas celdas.</translation>
    </message>
    <message>
        <source>

The file holds the values as Varnello reads them once presets are next saved; keep a copy of it first if you need the values as they were.</source>
        <translation>

El archivo tendrá los valores tal como los lee Varnello en cuanto se vuelvan a guardar las plantillas; guarde antes una copia si necesita los valores como estaban.</translation>
    </message>
    <message>
        <source>

That file is left as it is; your presets file holds these presets as Varnello reads them once presets are next saved.</source>
        <translation>

Ese archivo se queda como está; su archivo de plantillas tendrá estas plantillas tal como las lee Varnello en cuanto se vuelvan a guardar las plantillas.</translation>
    </message>
    <message>
        <source>Presets read with changes</source>
        <translation>Plantillas leídas con cambios</translation>
    </message>
    <message>
        <source>Imported presets renamed</source>
        <translation>Plantillas importadas renombradas</translation>
    </message>
    <message>
        <source>%1 of the imported presets had the name of a preset already in the list, so they were renamed:

%2

The presets you had keep their names and levels.</source>
        <translation>%1 de las plantillas importadas tenían el nombre de una plantilla que ya estaba en la lista, así que se han renombrado:

%2

Las plantillas que ya tenía conservan sus nombres y niveles.</translation>
    </message>
</context>
<context>
    <name>PresetsFile</name>
    <message>
        <source>Invalid presets file, the object in %1 was not a valid dictionary</source>
        <translation>Archivo de plantillas no válido: el objeto de %1 no era un diccionario válido</translation>
    </message>
    <message>
        <source>Invalid presets file, insufficient information for %1</source>
        <translation>Archivo de plantillas no válido: información insuficiente para %1</translation>
    </message>
    <message>
        <source>Invalid presets file, the object in %1 was not a valid array</source>
        <translation>Archivo de plantillas no válido: el objeto de %1 no era una lista válida</translation>
    </message>
    <message>
        <source>Invalid presets file, length of level data in %1 does not match</source>
        <translation>Archivo de plantillas no válido: la longitud de los datos de niveles de %1 no coincide</translation>
    </message>
    <message>
        <source>Blind presets &quot;%1&quot; is at least one data array</source>
        <translation>A la plantilla «%1» le falta al menos una lista de datos</translation>
    </message>
    <message>
        <source>Element %1 in the %2 array &quot;%3&quot; is of type %4 rather than NSNumber</source>
        <translation>El elemento %1 de la lista «%3» de %2 es de tipo %4 en lugar de NSNumber</translation>
    </message>
</context>
<context>
    <name>PropertyList</name>
    <message>
        <source>it is cut off</source>
        <translation>está cortado</translation>
    </message>
    <message>
        <source>an object reaches beyond its part of the file</source>
        <translation>un objeto va más allá de su parte del archivo</translation>
    </message>
    <message>
        <source>a reference points to no object</source>
        <translation>una referencia no apunta a ningún objeto</translation>
    </message>
    <message>
        <source>an object&apos;s offset lies outside the file</source>
        <translation>la posición de un objeto está fuera del archivo</translation>
    </message>
    <message>
        <source>an object has a damaged length</source>
        <translation>un objeto tiene una longitud dañada</translation>
    </message>
    <message>
        <source>a string is longer than the file</source>
        <translation>una cadena es más larga que el archivo</translation>
    </message>
    <message>
        <source>a dictionary key is not a string</source>
        <translation>una clave de diccionario no es una cadena</translation>
    </message>
    <message>
        <source>it holds an object of an unknown kind</source>
        <translation>contiene un objeto de un tipo desconocido</translation>
    </message>
    <message>
        <source>its objects refer to each other far more often than a real file does</source>
        <translation>sus objetos se refieren unos a otros mucho más a menudo que en un archivo real</translation>
    </message>
    <message>
        <source>it is cut off or damaged</source>
        <translation>está cortado o dañado</translation>
    </message>
    <message>
        <source>a container is longer than the file</source>
        <translation>un contenedor es más largo que el archivo</translation>
    </message>
    <message>
        <source>The file is a damaged binary property list: %1.</source>
        <translation>El archivo es una lista de propiedades binaria dañada: %1.</translation>
    </message>
    <message>
        <source>its encoding &quot;%1&quot; is not one this program reads</source>
        <translation>su codificación «%1» no es una que este programa lea</translation>
    </message>
    <message>
        <source>a tag has no name</source>
        <translation>una etiqueta no tiene nombre</translation>
    </message>
    <message>
        <source>its document type declares entities</source>
        <translation>su tipo de documento declara entidades</translation>
    </message>
    <message>
        <source>the file ends inside its document type</source>
        <translation>el archivo termina dentro de su tipo de documento</translation>
    </message>
    <message>
        <source>an &amp; does not start an entity</source>
        <translation>un &amp; no inicia una entidad</translation>
    </message>
    <message>
        <source>&amp;%1; is no character</source>
        <translation>&amp;%1; no es un carácter</translation>
    </message>
    <message>
        <source>it refers to an unknown entity &amp;%1;</source>
        <translation>hace referencia a una entidad desconocida &amp;%1;</translation>
    </message>
    <message>
        <source>text stands outside of any value</source>
        <translation>hay texto fuera de cualquier valor</translation>
    </message>
    <message>
        <source>the file ends inside a tag</source>
        <translation>el archivo termina dentro de una etiqueta</translation>
    </message>
    <message>
        <source>an attribute has no value</source>
        <translation>un atributo no tiene valor</translation>
    </message>
    <message>
        <source>an attribute value is not quoted</source>
        <translation>un valor de atributo no está entre comillas</translation>
    </message>
    <message>
        <source>&lt;%1&gt; stands inside &lt;%2&gt;</source>
        <translation>&lt;%1&gt; está dentro de &lt;%2&gt;</translation>
    </message>
    <message>
        <source>a &lt;plist&gt; element stands inside another value</source>
        <translation>un elemento &lt;plist&gt; está dentro de otro valor</translation>
    </message>
    <message>
        <source>there is more than one value at the top</source>
        <translation>hay más de un valor en el nivel superior</translation>
    </message>
    <message>
        <source>a &lt;key&gt; stands outside a dictionary</source>
        <translation>una &lt;key&gt; está fuera de un diccionario</translation>
    </message>
    <message>
        <source>a value in a dictionary has no &lt;key&gt;</source>
        <translation>un valor de un diccionario no tiene &lt;key&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is no property-list element</source>
        <translation>&lt;%1&gt; no es un elemento de lista de propiedades</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>«%1» no es un número entero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>&lt;%1/&gt; holds text</source>
        <translation>&lt;%1/&gt; contiene texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>«%1» no es una fecha</translation>
    </message>
    <message>
        <source>a closing tag is not closed</source>
        <translation>una etiqueta de cierre no está cerrada</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes nothing</source>
        <translation>&lt;/%1&gt; no cierra nada</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt;</source>
        <translation>&lt;/%1&gt; cierra &lt;%2&gt;</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; has no value</source>
        <translation>la clave «%1» no tiene valor</translation>
    </message>
    <message>
        <source>the file ends inside a processing instruction</source>
        <translation>el archivo termina dentro de una instrucción de procesamiento</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>el archivo termina dentro de un comentario</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>el archivo termina dentro de una sección CDATA</translation>
    </message>
    <message>
        <source>the document type stands after the first element</source>
        <translation>el tipo de documento está después del primer elemento</translation>
    </message>
    <message>
        <source>the piece does not end between two entries</source>
        <translation>el fragmento no termina entre dos entradas</translation>
    </message>
    <message>
        <source>the file ends inside a value</source>
        <translation>el archivo termina dentro de un valor</translation>
    </message>
    <message>
        <source>it holds no value</source>
        <translation>no contiene ningún valor</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>línea %1, columna %2</translation>
    </message>
    <message>
        <source>The file is not a valid property list: %1.</source>
        <translation>El archivo no es una lista de propiedades válida: %1.</translation>
    </message>
    <message>
        <source>The file is not a valid property list: %1 (%2).</source>
        <translation>El archivo no es una lista de propiedades válida: %1 (%2).</translation>
    </message>
    <message>
        <source>One text held control characters or other characters that a property list cannot keep (the first: &quot;%1&quot;); each of them is read as the replacement character �.</source>
        <translation>Un texto contenía caracteres de control u otros caracteres que una lista de propiedades no puede guardar (el primero: «%1»); cada uno se lee como el carácter de sustitución �.</translation>
    </message>
    <message>
        <source>%1 texts held control characters or other characters that a property list cannot keep (the first: &quot;%2&quot;); each of them is read as the replacement character �.</source>
        <translation>%1 textos contenían caracteres de control u otros caracteres que una lista de propiedades no puede guardar (el primero: «%2»); cada uno se lee como el carácter de sustitución �.</translation>
    </message>
    <message>
        <source>One whole number lies beyond the range of 64 bits (the first: %1); each is read as the nearest end of that range, 9223372036854775807 or -9223372036854775808.</source>
        <translation>Un número entero queda fuera del rango de 64 bits (el primero: %1); cada uno se lee como el extremo más cercano de ese rango, 9223372036854775807 o -9223372036854775808.</translation>
    </message>
    <message>
        <source>%1 whole numbers lie beyond the range of 64 bits (the first: %2); each is read as the nearest end of that range, 9223372036854775807 or -9223372036854775808.</source>
        <translation>%1 números enteros quedan fuera del rango de 64 bits (el primero: %2); cada uno se lee como el extremo más cercano de ese rango, 9223372036854775807 o -9223372036854775808.</translation>
    </message>
    <message>
        <source>The file nests its values more than %1 levels deep, far more than any settings or presets file does.</source>
        <translation>El archivo anida sus valores a más de %1 niveles de profundidad, mucho más que cualquier archivo de ajustes o de plantillas.</translation>
    </message>
    <message>
        <source>The file is %1 MiB, more than the %2 MiB a settings or presets file may have.</source>
        <translation>El archivo ocupa %1 MiB, más de los %2 MiB que puede tener un archivo de ajustes o de plantillas.</translation>
    </message>
    <message>
        <source>The file is a folder, a device or a named pipe, not a regular file, so it was not read.</source>
        <translation>El archivo es una carpeta, un dispositivo o una tubería con nombre, no un archivo normal, así que no se ha leído.</translation>
    </message>
    <message>
        <source>There is no file at this path.</source>
        <translation>No hay ningún archivo en esta ruta.</translation>
    </message>
    <message>
        <source>The file could not be examined: %1.</source>
        <translation>No se pudo examinar el archivo: %1.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1.</source>
        <translation>No se pudo abrir el archivo: %1.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>No se pudo leer el archivo: %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file holds a property list of the type %1 where a dictionary was expected.</source>
        <translation>El archivo contiene una lista de propiedades de tipo %1 donde se esperaba un diccionario.</translation>
    </message>
</context>
<context>
    <name>RemoteCommands</name>
    <message>
        <source>No tournament is running. Begin it on the clock&apos;s computer.</source>
        <translation>No hay ningún torneo en curso. Empiécelo en el ordenador del reloj.</translation>
    </message>
    <message>
        <source>This is the last level: moving on ends the tournament. End it on the clock&apos;s computer.</source>
        <translation>Este es el último nivel: avanzar termina el torneo. Termínelo en el ordenador del reloj.</translation>
    </message>
    <message>
        <source>The clock is paused: resume it first.</source>
        <translation>El reloj está en pausa: reanúdelo primero.</translation>
    </message>
    <message>
        <source>Only one player is left.</source>
        <translation>Solo queda un jugador.</translation>
    </message>
    <message>
        <source>No player has been knocked out.</source>
        <translation>No se ha eliminado a ningún jugador.</translation>
    </message>
    <message>
        <source>This clock does not know that command.</source>
        <translation>Este reloj no conoce esa orden.</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Reanudado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Knocked out a player (%1 left)</source>
        <translation>Jugador eliminado (quedan %1)</translation>
    </message>
    <message>
        <source>Brought back a player (%1 left)</source>
        <translation>Jugador recuperado (quedan %1)</translation>
    </message>
    <message>
        <source>Added an entry (%1 players)</source>
        <translation>Entrada añadida (%1 jugadores)</translation>
    </message>
    <message>
        <source>Added a minute</source>
        <translation>Minuto añadido</translation>
    </message>
    <message>
        <source>Took a minute off</source>
        <translation>Minuto quitado</translation>
    </message>
    <message>
        <source>Moved on to the next level</source>
        <translation>Paso al nivel siguiente</translation>
    </message>
    <message>
        <source>Went back a level</source>
        <translation>Vuelta al nivel anterior</translation>
    </message>
    <message>
        <source>Added a rebuy</source>
        <translation>Recompra añadida</translation>
    </message>
    <message>
        <source>Added an add-on</source>
        <translation>Add-on añadido</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 desde %2</translation>
    </message>
    <message>
        <source>Choose the player to knock out.</source>
        <translation>Elija al jugador que se elimina.</translation>
    </message>
    <message>
        <source>Knocked out %1</source>
        <translation>%1 eliminado</translation>
    </message>
    <message>
        <source>Brought back %1</source>
        <translation>%1 recuperado</translation>
    </message>
    <message>
        <source>Every open seat is taken. Add a table or open a closed seat on the Players tab of the clock&apos;s computer, then add the entry.</source>
        <translation>Todos los asientos abiertos están ocupados. Añada una mesa o abra un asiento cerrado en la pestaña Jugadores del ordenador del reloj, y después añada la entrada.</translation>
    </message>
    <message>
        <source>Added entry %1 at table %2, seat %3</source>
        <translation>Entrada %1 añadida en la mesa %2, asiento %3</translation>
    </message>
    <message>
        <source>Added entry %1</source>
        <translation>Entrada %1 añadida</translation>
    </message>
    <message>
        <source>%1 is not possible now.</source>
        <translation>«%1» no es posible ahora.</translation>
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
        <translation>Móvil %1</translation>
    </message>
    <message>
        <source>The remote is off. Turn it on below to run this clock from a phone: pause, knock out, add time or move between levels while you walk the room.</source>
        <translation>El mando está desactivado. Actívelo abajo para llevar este reloj desde un móvil: pausar, eliminar, añadir tiempo o cambiar de nivel mientras recorre la sala.</translation>
    </message>
    <message>
        <source>The room view is not running, so no phone can reach the clock. Turn the room view on (Tournament &gt; Room View…).</source>
        <translation>La vista de sala no está funcionando, así que ningún móvil puede llegar al reloj. Active la vista de sala (Torneo &gt; Vista de sala…).</translation>
    </message>
    <message>
        <source>This computer has no network address a phone can reach. Connect it to the room&apos;s network, then press New Code.</source>
        <translation>Este ordenador no tiene ninguna dirección de red a la que pueda llegar un móvil. Conéctelo a la red de la sala y pulse Nuevo código.</translation>
    </message>
    <message>
        <source>Scan the code with the phone&apos;s camera, on the same network as this computer. The phone stays paired until you unpair it; its commands show on the clock page. The network is plain HTTP: use a private network and unpair the phones after the event.</source>
        <translation>Escanee el código con la cámara del móvil, en la misma red que este ordenador. El móvil queda vinculado hasta que lo desvincule; sus órdenes aparecen en la página del reloj. La red usa HTTP sin cifrar: use una red privada y desvincule los móviles después del evento.</translation>
    </message>
    <message>
        <source>The code pairs one phone, within %1:%2.</source>
        <translation>El código vincula un móvil, en los próximos %1:%2.</translation>
    </message>
    <message>
        <source>The code has expired. Press New Code for another.</source>
        <translation>El código ha caducado. Pulse Nuevo código para obtener otro.</translation>
    </message>
    <message>
        <source>%1 is paired. Press New Code to pair another phone.</source>
        <translation>%1 está vinculado. Pulse Nuevo código para vincular otro teléfono.</translation>
    </message>
</context>
<context>
    <name>RemoteDevices</name>
    <message>
        <source>Too many pairing attempts: wait a minute, then scan a new code.</source>
        <translation>Demasiados intentos de vinculación: espere un minuto y escanee un código nuevo.</translation>
    </message>
    <message>
        <source>This pairing code is not valid: it was used already, it is older than two minutes, or it was mistyped. Show a new code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation>Este código de vinculación no es válido: ya se usó, tiene más de dos minutos o se escribió mal. Muestre un código nuevo con Torneo &gt; Vincular un mando… en el ordenador del reloj y escanéelo.</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Móvil %1</translation>
    </message>
</context>
<context>
    <name>RemoteHub</name>
    <message>
        <source>The clock was closed.</source>
        <translation>Se ha cerrado el reloj.</translation>
    </message>
    <message>
        <source>The remote was turned off on the clock&apos;s computer. This phone can still watch the clock.</source>
        <translation>Se ha desactivado el mando en el ordenador del reloj. Este móvil puede seguir mirando el reloj.</translation>
    </message>
    <message>
        <source>A command is at most %1 bytes: this one was refused.</source>
        <translation>Una orden tiene %1 bytes como máximo: esta se ha rechazado.</translation>
    </message>
    <message>
        <source>Only the remote&apos;s own page may send commands.</source>
        <translation>Solo la página propia del mando puede enviar órdenes.</translation>
    </message>
    <message>
        <source>The remote is turned off. Turn it on in the preferences of the clock&apos;s computer. This phone can still watch the clock.</source>
        <translation>El mando está desactivado. Actívelo en las preferencias del ordenador del reloj. Este móvil puede seguir mirando el reloj.</translation>
    </message>
    <message>
        <source>Too many remotes are connected. Try again later.</source>
        <translation>Hay demasiados mandos conectados. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>A command must be a JSON object.</source>
        <translation>Una orden debe ser un objeto JSON.</translation>
    </message>
    <message>
        <source>This phone is not paired with the clock, or it was unpaired. It can still watch the clock. To control it, show a pairing code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation>Este móvil no está vinculado al reloj, o se ha desvinculado. Puede seguir mirando el reloj. Para controlarlo, muestre un código de vinculación con Torneo &gt; Vincular un mando… en el ordenador del reloj y escanéelo.</translation>
    </message>
    <message>
        <source>Too many commands at once (at most %1 a second): this one was not applied.</source>
        <translation>Demasiadas órdenes a la vez (%1 por segundo como máximo): esta no se ha aplicado.</translation>
    </message>
    <message>
        <source>The message names no command.</source>
        <translation>El mensaje no indica ninguna orden.</translation>
    </message>
    <message>
        <source>The clock takes no commands.</source>
        <translation>El reloj no acepta órdenes.</translation>
    </message>
    <message>
        <source>This phone was unpaired on the clock&apos;s computer. It can still watch the clock.</source>
        <translation>Este móvil se ha desvinculado en el ordenador del reloj. Puede seguir mirando el reloj.</translation>
    </message>
</context>
<context>
    <name>RemotePairingWindow</name>
    <message>
        <source>Pair a Remote</source>
        <translation>Vincular un mando</translation>
    </message>
    <message>
        <source>The remote is off.</source>
        <translation>El mando está desactivado.</translation>
    </message>
    <message>
        <source>&amp;Let paired phones control this clock</source>
        <translation>&amp;Dejar que los móviles vinculados controlen este reloj</translation>
    </message>
    <message>
        <source>The same switch as in File &gt; Preferences: kept for the next start. Turning it on also turns on the room view.</source>
        <translation>El mismo interruptor que en Archivo &gt; Preferencias: se conserva para la próxima vez. Al activarlo también se activa la vista de sala.</translation>
    </message>
    <message>
        <source>QR code that pairs a phone</source>
        <translation>Código QR que vincula un móvil</translation>
    </message>
    <message>
        <source>Address the phone opens</source>
        <translation>Dirección que abre el móvil</translation>
    </message>
    <message>
        <source>The address of this computer on the network the phone is on</source>
        <translation>La dirección de este ordenador en la red en la que está el móvil</translation>
    </message>
    <message>
        <source>&amp;New Code</source>
        <translation>&amp;Nuevo código</translation>
    </message>
    <message>
        <source>Show a new pairing code, good once for two minutes</source>
        <translation>Mostrar un código de vinculación nuevo, válido una vez durante dos minutos</translation>
    </message>
    <message>
        <source>Paired phones (double-click a name to rename it):</source>
        <translation>Móviles vinculados (doble clic en un nombre para cambiarlo):</translation>
    </message>
    <message>
        <source>Paired phones</source>
        <translation>Móviles vinculados</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>&amp;Unpair</source>
        <translation>Des&amp;vincular</translation>
    </message>
    <message>
        <source>The chosen phone can no longer give commands, from now on</source>
        <translation>El móvil elegido ya no puede dar órdenes a partir de ahora</translation>
    </message>
    <message>
        <source>Unpair &amp;All</source>
        <translation>Desvincular &amp;todos</translation>
    </message>
    <message>
        <source>No phone can give commands any more, from now on: do this after the event</source>
        <translation>A partir de ahora ningún móvil puede dar órdenes: hágalo después del evento</translation>
    </message>
    <message>
        <source>No phone is paired.</source>
        <translation>No hay ningún móvil vinculado.</translation>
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
        <translation>Torneo guardado ilegible</translation>
    </message>
    <message>
        <source>The tournament saved in “%1” cannot be resumed: %2. The file could not be moved aside and stays as it is; Varnello starts without it.</source>
        <translation>El torneo guardado en «%1» no se puede reanudar: %2. No se pudo apartar el archivo y se queda como está; Varnello se abre sin él.</translation>
    </message>
    <message>
        <source>The tournament saved in “%1” cannot be resumed: %2. The file was kept as “%3”; Varnello starts without it.</source>
        <translation>El torneo guardado en «%1» no se puede reanudar: %2. El archivo se ha conservado como «%3»; Varnello se abre sin él.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>the break after round %1</source>
        <translation>el descanso tras la ronda %1</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>ronda %1</translation>
    </message>
    <message>
        <source>%1 with %2 left, %3 of %4 players</source>
        <translation>%1 con %2 restantes, %3 de %4 jugadores</translation>
    </message>
    <message>
        <source>Resume Tournament</source>
        <translation>Reanudar torneo</translation>
    </message>
    <message>
        <source>A tournament was running when Varnello stopped. It was last saved at %1, %2 ago: %3. Resume it where it is now (the clock ran on meanwhile), resume it paused where it stood when saved, or discard it?</source>
        <translation>Había un torneo en curso cuando Varnello se detuvo. Se guardó por última vez a las %1, hace %2: %3. ¿Reanudarlo donde está ahora (el reloj ha seguido corriendo mientras tanto), reanudarlo en pausa donde estaba al guardarse, o descartarlo?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Resume Paused</source>
        <translation>Reanudar en pausa</translation>
    </message>
    <message>
        <source>A paused tournament was open when Varnello stopped: %1. Resume it, paused as it was, or discard it?</source>
        <translation>Había un torneo en pausa abierto cuando Varnello se detuvo: %1. ¿Reanudarlo, en pausa como estaba, o descartarlo?</translation>
    </message>
    <message>
        <source>Tournament Over</source>
        <translation>Torneo terminado</translation>
    </message>
    <message>
        <source>While Varnello was stopped, the clock of the saved tournament ran past its last level, so the tournament is over. Its last figures stay on the clock page.</source>
        <translation>Mientras Varnello estaba detenido, el reloj del torneo guardado pasó de su último nivel, así que el torneo ha terminado. Sus últimas cifras se quedan en la página del reloj.</translation>
    </message>
</context>
<context>
    <name>RoomNotice</name>
    <message>
        <source>Colour-up</source>
        <translation>Cambio de fichas</translation>
    </message>
    <message>
        <source>Chip race</source>
        <translation>Chip race</translation>
    </message>
    <message>
        <source>Expected end</source>
        <translation>Final previsto</translation>
    </message>
</context>
<context>
    <name>RoomPage</name>
    <message>
        <source>Varnello Clock</source>
        <translation>Reloj Varnello</translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation>Ningún torneo en curso</translation>
    </message>
    <message>
        <source>Tournament Over</source>
        <translation>Torneo terminado</translation>
    </message>
    <message>
        <source>Break Time Remaining</source>
        <translation>Tiempo restante del descanso</translation>
    </message>
    <message>
        <source>Round %1 Time Remaining</source>
        <translation>Tiempo restante de la ronda %1</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Blinds and ante</source>
        <translation>Ciegas y ante</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Prize pool and payouts</source>
        <translation>Bote de premios y premios</translation>
    </message>
    <message>
        <source>Table moves</source>
        <translation>Cambios de mesa</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation>CIEGAS</translation>
    </message>
    <message>
        <source>ANTE</source>
        <translation>ANTE</translation>
    </message>
    <message>
        <source>NEXT BLINDS</source>
        <translation>PRÓXIMAS CIEGAS</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>JUGADORES</translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation>STACK MEDIO</translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation>PRÓXIMO DESCANSO</translation>
    </message>
    <message>
        <source>PRIZE POOL</source>
        <translation>BOTE DE PREMIOS</translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation>FICHAS EN JUEGO</translation>
    </message>
    <message>
        <source>REBUYS</source>
        <translation>RECOMPRAS</translation>
    </message>
    <message>
        <source>ADD-ONS</source>
        <translation>ADD-ONS</translation>
    </message>
    <message>
        <source>PAYOUTS</source>
        <translation>PREMIOS</translation>
    </message>
    <message>
        <source>BREAK</source>
        <translation>DESCANSO</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>EN PAUSA</translation>
    </message>
    <message>
        <source>Find my seat</source>
        <translation>Buscar mi asiento</translation>
    </message>
    <message>
        <source>Connecting to the clock…</source>
        <translation>Conectando con el reloj…</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>The clock refused the connection.</source>
        <translation>El reloj ha rechazado la conexión.</translation>
    </message>
    <message>
        <source>Trying again in 30 seconds.</source>
        <translation>Se volverá a intentar dentro de 30 segundos.</translation>
    </message>
    <message>
        <source>Connection to the clock lost. Reconnecting…</source>
        <translation>Se ha perdido la conexión con el reloj. Reconectando…</translation>
    </message>
    <message>
        <source>No word from the clock: connection lost. Reconnecting…</source>
        <translation>El reloj no responde: se ha perdido la conexión. Reconectando…</translation>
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
    <message>
        <source>Your table is breaking: your new seat is table %1, seat %2.</source>
        <translation>Su mesa se rompe: su nuevo asiento es mesa %1, asiento %2.</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <source>Tournament Over</source>
        <translation>Torneo terminado</translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation>Ningún torneo en curso</translation>
    </message>
    <message>
        <source>Break Time Remaining</source>
        <translation>Tiempo restante del descanso</translation>
    </message>
    <message>
        <source>Round %1 Time Remaining</source>
        <translation>Tiempo restante de la ronda %1</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>JUGADORES</translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation>PRÓXIMO DESCANSO</translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation>STACK MEDIO</translation>
    </message>
    <message>
        <source>ANTE</source>
        <translation>ANTE</translation>
    </message>
    <message>
        <source>BLINDS</source>
        <translation>CIEGAS</translation>
    </message>
    <message>
        <source>NEXT BLINDS</source>
        <translation>PRÓXIMAS CIEGAS</translation>
    </message>
    <message>
        <source>PRIZE POOL</source>
        <translation>BOTE DE PREMIOS</translation>
    </message>
    <message>
        <source>PLACES PAID</source>
        <translation>PUESTOS PAGADOS</translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation>FICHAS EN JUEGO</translation>
    </message>
    <message>
        <source>REBUYS</source>
        <translation>RECOMPRAS</translation>
    </message>
    <message>
        <source>ADD-ONS</source>
        <translation>ADD-ONS</translation>
    </message>
    <message>
        <source>%1 paid</source>
        <extracomment>After the first places of the payouts: how many places are paid in all.</extracomment>
        <translation>%1 pagados</translation>
    </message>
    <message>
        <source>Last level</source>
        <translation>Último nivel</translation>
    </message>
    <message>
        <source>COLOUR UP</source>
        <translation>CAMBIO DE FICHAS</translation>
    </message>
    <message>
        <source>CHIP RACE</source>
        <translation>CHIP RACE</translation>
    </message>
    <message>
        <source>the %1</source>
        <extracomment>One chip of a colour-up: its value and, in brackets, its colour&apos;s name.</extracomment>
        <translation>las %1</translation>
    </message>
    <message>
        <source>the %1 (%2)</source>
        <translation>las %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Colour up %1</source>
        <translation>Se retiran %1</translation>
    </message>
    <message>
        <source>%1 × %2 make a %3</source>
        <translation>%1 × %2 hacen una de %3</translation>
    </message>
    <message>
        <source>a table&apos;s leftovers worth %1 or more make one more %2, no player gets two, nobody is raced out</source>
        <translation>los restos de una mesa que valgan %1 o más dan una de %2 más, ningún jugador recibe dos, nadie queda eliminado por la chip race</translation>
    </message>
    <message>
        <source>Expected end about %1, after the last level</source>
        <translation>Final previsto hacia las %1, tras el último nivel</translation>
    </message>
    <message>
        <source>Expected end about %1</source>
        <translation>Final previsto hacia las %1</translation>
    </message>
    <message>
        <source>Ended %1</source>
        <extracomment>In place of the time left once the tournament is over: the time of day it ended.</extracomment>
        <translation>Terminó a las %1</translation>
    </message>
    <message>
        <source>Seat %1 → Table %2, seat %3</source>
        <extracomment>A player of the table that breaks: his seat there, and the table and seat he goes to.</extracomment>
        <translation>Asiento %1 → Mesa %2, asiento %3</translation>
    </message>
</context>
<context>
    <name>RoomViewWindow</name>
    <message>
        <source>Room View</source>
        <translation>Vista de sala</translation>
    </message>
    <message>
        <source>Open this address in a browser on any phone, tablet or TV on the same network, or scan the code with a phone&apos;s camera. The page only shows the clock; nobody can change anything from it.</source>
        <translation>Abra esta dirección en un navegador de cualquier móvil, tableta o televisor de la misma red, o escanee el código con la cámara de un móvil. La página solo muestra el reloj; desde ella nadie puede cambiar nada.</translation>
    </message>
    <message>
        <source>QR code of the room view&apos;s address</source>
        <translation>Código QR de la dirección de la vista de sala</translation>
    </message>
    <message>
        <source>Addresses of the room view</source>
        <translation>Direcciones de la vista de sala</translation>
    </message>
    <message>
        <source>Choose an address to show its QR code</source>
        <translation>Elija una dirección para ver su código QR</translation>
    </message>
    <message>
        <source>The room view is off.</source>
        <translation>La vista de sala está desactivada.</translation>
    </message>
    <message>
        <source>&amp;Show the clock on other devices</source>
        <translation>&amp;Mostrar el reloj en otros dispositivos</translation>
    </message>
    <message>
        <source>The same switch as in File &gt; Preferences: kept for the next start</source>
        <translation>El mismo interruptor que en Archivo &gt; Preferencias: se conserva para la próxima vez</translation>
    </message>
    <message>
        <source>The room view could not start: %1. Choose another port in the preferences (File &gt; Preferences…) and close them to try again.</source>
        <translation>La vista de sala no se pudo iniciar: %1. Elija otro puerto en las preferencias (Archivo &gt; Preferencias…) y ciérrelas para volver a intentarlo.</translation>
    </message>
    <message>
        <source>The room view is off. Turn it on below to show the clock in a browser on any phone, tablet or TV on this network.</source>
        <translation>La vista de sala está desactivada. Actívela abajo para mostrar el reloj en un navegador de cualquier móvil, tableta o televisor de esta red.</translation>
    </message>
    <message>
        <source>This computer has no network address that other devices can reach. Connect it to the room&apos;s network; the addresses appear here when this window is opened again.</source>
        <translation>Este ordenador no tiene ninguna dirección de red a la que puedan llegar otros dispositivos. Conéctelo a la red de la sala; las direcciones aparecerán aquí cuando vuelva a abrir esta ventana.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) watching now.</source>
        <translation>
            <numerusform>%n dispositivo mirando ahora.</numerusform>
            <numerusform>%n dispositivos mirando ahora.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScreenSaverGuard</name>
    <message>
        <source>A tournament clock is running</source>
        <translation>Hay un reloj de torneo en marcha</translation>
    </message>
</context>
<context>
    <name>SeatMovesPanel</name>
    <message>
        <source>Table Moves</source>
        <translation>Cambios de mesa</translation>
    </message>
    <message>
        <source>The tables are even.</source>
        <translation>Las mesas están equilibradas.</translation>
    </message>
    <message>
        <source>Player moving</source>
        <translation>Jugador que se cambia</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Deshacer cambio</translation>
    </message>
    <message>
        <source>&amp;Confirm</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>: the final table forms.</source>
        <translation>: se forma la mesa final.</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>&amp;Confirm Break</source>
        <translation>&amp;Confirmar rotura</translation>
    </message>
    <message>
        <source>&amp;Confirm Move</source>
        <translation>&amp;Confirmar cambio</translation>
    </message>
    <message>
        <source>The final table plays.</source>
        <translation>Se juega la mesa final.</translation>
    </message>
    <message>
        <source> (then %1 more)</source>
        <translation> (después %1 más)</translation>
    </message>
    <message>
        <source>Seat %1 · %2</source>
        <translation>Asiento %1 · %2</translation>
    </message>
    <message>
        <source>Move Not Made</source>
        <translation>Cambio no realizado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Move Not Undone</source>
        <translation>Cambio no deshecho</translation>
    </message>
    <message>
        <source>font-size: 12pt; font-weight: bold;</source>
        <translation>font-size: 12pt; font-weight: bold;</translation>
    </message>
    <message>
        <source>Player moving (due in the big blind next):</source>
        <translation>Jugador que se cambia (le toca la ciega grande):</translation>
    </message>
    <message>
        <source>font-size: 13pt;</source>
        <translation>font-size: 13pt;</translation>
    </message>
    <message>
        <source>Seat %1 · %2 → Table %3, seat %4</source>
        <translation>Asiento %1 · %2 → Mesa %3, asiento %4</translation>
    </message>
</context>
<context>
    <name>Seating</name>
    <message>
        <source>Entry %1</source>
        <translation>Entrada %1</translation>
    </message>
    <message>
        <source>Table number %1 is not a number from 1 to %2.</source>
        <translation>El número de mesa %1 no es un número de 1 a %2.</translation>
    </message>
    <message>
        <source>Table %1 has %2 seats; a table has from 1 to %3 seats.</source>
        <translation>La mesa %1 tiene %2 asientos; una mesa tiene de 1 a %3 asientos.</translation>
    </message>
    <message>
        <source>Table %1 is listed twice: give each table a number of its own.</source>
        <translation>La mesa %1 aparece dos veces: dé a cada mesa su propio número.</translation>
    </message>
    <message>
        <source>There must be at least one table.</source>
        <translation>Tiene que haber al menos una mesa.</translation>
    </message>
    <message>
        <source>There can be at most %1 tables.</source>
        <translation>Puede haber %1 mesas como máximo.</translation>
    </message>
    <message>
        <source>There is no table %1.</source>
        <translation>No hay ninguna mesa %1.</translation>
    </message>
    <message>
        <source>Table %1 has players or has broken: only a table nobody sits at can change while the seats are drawn. Add a table instead.</source>
        <translation>La mesa %1 tiene jugadores o ya se ha roto: con los asientos sorteados solo puede cambiar una mesa en la que no se sienta nadie. Añada una mesa en su lugar.</translation>
    </message>
    <message>
        <source>Table %1 has players or has broken: only a table nobody sits at can go while the seats are drawn.</source>
        <translation>La mesa %1 tiene jugadores o ya se ha roto: con los asientos sorteados solo se puede quitar una mesa en la que no se sienta nadie.</translation>
    </message>
    <message>
        <source>There is no table to seat the players at: set up the tables first.</source>
        <translation>No hay ninguna mesa en la que sentar a los jugadores: prepare primero las mesas.</translation>
    </message>
    <message>
        <source>There is nobody to seat: add the entries first.</source>
        <translation>No hay nadie a quien sentar: añada primero las entradas.</translation>
    </message>
    <message>
        <source>%1 entries but only %2 open seats: %3 more seats are needed. Nobody was seated; add a table or open seats, then draw again.</source>
        <translation>%1 entradas pero solo %2 asientos abiertos: hacen falta %3 asientos más. No se ha sentado a nadie; añada una mesa o abra asientos y vuelva a sortear.</translation>
    </message>
    <message>
        <source>%1 entries seated at %2 tables.</source>
        <translation>%1 entradas sentadas en %2 mesas.</translation>
    </message>
    <message>
        <source>Nobody has been knocked out.</source>
        <translation>No se ha eliminado a nadie.</translation>
    </message>
    <message>
        <source>%1 has re-entered as entry %2: remove that entry first.</source>
        <translation>%1 ha reentrado como entrada %2: quite primero esa entrada.</translation>
    </message>
    <message>
        <source>Entry %1 is no longer in the list.</source>
        <translation>La entrada %1 ya no está en la lista.</translation>
    </message>
    <message>
        <source>There is no free seat for %1: undo the last table move or open a seat first.</source>
        <translation>No hay ningún asiento libre para %1: deshaga el último cambio de mesa o abra primero un asiento.</translation>
    </message>
    <message>
        <source>That move is no longer needed.</source>
        <translation>Ese cambio ya no hace falta.</translation>
    </message>
    <message>
        <source>%1 does not sit at table %2: choose a player of that table.</source>
        <translation>%1 no se sienta en la mesa %2: elija un jugador de esa mesa.</translation>
    </message>
    <message>
        <source>No table is breaking.</source>
        <translation>No se está rompiendo ninguna mesa.</translation>
    </message>
    <message>
        <source>No move has been made.</source>
        <translation>No se ha hecho ningún cambio.</translation>
    </message>
    <message>
        <source>%1 is no longer where the move put him, or his old seat is taken: move the players by hand.</source>
        <translation>%1 ya no está donde lo puso el cambio, o su antiguo asiento está ocupado: cambie a los jugadores a mano.</translation>
    </message>
    <message>
        <source>Table %1 → Table %2, seat %3</source>
        <translation>Mesa %1 → Mesa %2, asiento %3</translation>
    </message>
    <message>
        <source>Table %1 is breaking</source>
        <translation>Se rompe la mesa %1</translation>
    </message>
    <message>
        <source>its entries or tables are missing</source>
        <translation>faltan sus entradas o mesas</translation>
    </message>
    <message>
        <source>it has more entries or tables than a tournament can have</source>
        <translation>tiene más entradas o mesas de las que puede tener un torneo</translation>
    </message>
    <message>
        <source>an entry is damaged</source>
        <translation>una entrada está dañada</translation>
    </message>
    <message>
        <source>its entry numbers are not in order</source>
        <translation>sus números de entrada no están en orden</translation>
    </message>
    <message>
        <source>a table is damaged</source>
        <translation>una mesa está dañada</translation>
    </message>
    <message>
        <source>table %1 seats an entry that cannot sit there</source>
        <translation>la mesa %1 sienta a una entrada que no puede sentarse allí</translation>
    </message>
    <message>
        <source>a knock-out names an entry that is not out</source>
        <translation>una eliminación nombra una entrada que no está eliminada</translation>
    </message>
</context>
<context>
    <name>SeatingCommands</name>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Draw Seats</source>
        <translation>Sortear asientos</translation>
    </message>
    <message>
        <source>Confirm Table Move</source>
        <translation>Confirmar cambio de mesa</translation>
    </message>
    <message>
        <source>Undo Table Move</source>
        <translation>Deshacer cambio de mesa</translation>
    </message>
    <message>
        <source>Finishing List…</source>
        <translation>Clasificación final…</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Jugadores</translation>
    </message>
    <message>
        <source>Not Knocked Out</source>
        <translation>No eliminado</translation>
    </message>
    <message>
        <source>%1 is not in the tournament any more, or is the last player left.</source>
        <translation>%1 ya no está en el torneo, o es el último jugador que queda.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Knock-Out Not Undone</source>
        <translation>Eliminación no deshecha</translation>
    </message>
    <message>
        <source>No Free Seat</source>
        <translation>Ningún asiento libre</translation>
    </message>
    <message>
        <source>Entry %1 Seated</source>
        <translation>Entrada %1 sentada</translation>
    </message>
    <message>
        <source>Every open seat is taken or held for a table move. Add a table or open a closed seat on the Players tab, then add the entry again.</source>
        <translation>Todos los asientos abiertos están ocupados o reservados para un cambio de mesa. Añada una mesa o abra un asiento cerrado en la pestaña Jugadores, y después vuelva a añadir la entrada.</translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation>mesa %1, asiento %2</translation>
    </message>
    <message>
        <source>%1 re-enters as entry %2 and sits at %3.</source>
        <translation>%1 reentra como entrada %2 y se sienta en %3.</translation>
    </message>
    <message>
        <source>Entry %1 sits at %2. Type a name for it on the Players tab if you have one.</source>
        <translation>La entrada %1 se sienta en %2. Escriba un nombre para ella en la pestaña Jugadores si lo tiene.</translation>
    </message>
    <message>
        <source>%1 (entry %2) sits at %3.</source>
        <translation>%1 (entrada %2) se sienta en %3.</translation>
    </message>
</context>
<context>
    <name>SeatingDocuments</name>
    <message>
        <source>Save As:</source>
        <translation>Guardar como:</translation>
    </message>
    <message>
        <source>%1 Not Saved</source>
        <translation>%1 no guardado</translation>
    </message>
    <message>
        <source>The %1 could not be saved to “%2”: %3. Choose another place.</source>
        <translation>No se pudo guardar %1 en «%2»: %3. Elija otro lugar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Mesa %1</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Asiento</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>(closed)</source>
        <translation>(cerrado)</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>CSV File</source>
        <translation>Archivo CSV</translation>
    </message>
    <message>
        <source>%1 players at %2 tables · draw %3</source>
        <translation>%1 jugadores en %2 mesas · sorteo %3</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>is neither 1 (on) nor 0 (off)</source>
        <translation>no es ni 1 (activado) ni 0 (desactivado)</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>no es un texto</translation>
    </message>
    <message>
        <source>is not the path of a sound file</source>
        <translation>no es la ruta de un archivo de sonido</translation>
    </message>
    <message>
        <source>is a file that does not exist</source>
        <translation>es un archivo que no existe</translation>
    </message>
    <message>
        <source>is not a whole number of minutes, 1 or more</source>
        <translation>no es un número entero de minutos, 1 o más</translation>
    </message>
    <message>
        <source>is not a volume from 0 to 100</source>
        <translation>no es un volumen de 0 a 100</translation>
    </message>
    <message>
        <source>is not a port from 1 to 65535</source>
        <translation>no es un puerto de 1 a 65535</translation>
    </message>
    <message>
        <source>is not a speaking rate from -10 to 10</source>
        <translation>no es una velocidad de habla de -10 a 10</translation>
    </message>
    <message>
        <source>is not one of 0 (off), 1, 2 or 5 minutes</source>
        <translation>no es ninguno de 0 (desactivado), 1, 2 o 5 minutos</translation>
    </message>
    <message>
        <source>is not a whole unit from 1 to 1000000</source>
        <translation>no es una unidad entera de 1 a 1000000</translation>
    </message>
    <message>
        <source>is not a dictionary of money settings</source>
        <translation>no es un diccionario de ajustes de dinero</translation>
    </message>
    <message>
        <source>is not a language Varnello is translated into</source>
        <translation>no es un idioma al que esté traducido Varnello</translation>
    </message>
    <message>
        <source>is not a list of paired phones</source>
        <translation>no es una lista de móviles vinculados</translation>
    </message>
    <message>
        <source>holds phones that cannot be used (they are left out and must be paired again)</source>
        <translation>contiene móviles que no se pueden usar (se descartan y hay que volver a vincularlos)</translation>
    </message>
    <message>
        <source>break length</source>
        <translation>duración del descanso</translation>
    </message>
    <message>
        <source>play sounds</source>
        <translation>reproducir sonidos</translation>
    </message>
    <message>
        <source>volume of the new-level sound</source>
        <translation>volumen del sonido de nivel nuevo</translation>
    </message>
    <message>
        <source>volume of the break sound</source>
        <translation>volumen del sonido de descanso</translation>
    </message>
    <message>
        <source>sound for a new level</source>
        <translation>sonido de nivel nuevo</translation>
    </message>
    <message>
        <source>sound for a break</source>
        <translation>sonido de descanso</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versión</translation>
    </message>
    <message>
        <source>room view</source>
        <translation>vista de sala</translation>
    </message>
    <message>
        <source>room view port</source>
        <translation>puerto de la vista de sala</translation>
    </message>
    <message>
        <source>show player names in the room view</source>
        <translation>mostrar los nombres de los jugadores en la vista de sala</translation>
    </message>
    <message>
        <source>show the expected end on the room&apos;s displays</source>
        <translation>mostrar el final previsto en las pantallas de la sala</translation>
    </message>
    <message>
        <source>speak announcements</source>
        <translation>decir los avisos en voz alta</translation>
    </message>
    <message>
        <source>speech engine</source>
        <translation>motor de voz</translation>
    </message>
    <message>
        <source>voice</source>
        <translation>voz</translation>
    </message>
    <message>
        <source>speaking rate</source>
        <translation>velocidad de habla</translation>
    </message>
    <message>
        <source>speech volume</source>
        <translation>volumen de la voz</translation>
    </message>
    <message>
        <source>warning before the end of a level</source>
        <translation>advertencia antes del final de un nivel</translation>
    </message>
    <message>
        <source>currency</source>
        <translation>moneda</translation>
    </message>
    <message>
        <source>payout rounding</source>
        <translation>redondeo de los premios</translation>
    </message>
    <message>
        <source>buy-in and prizes of the last tournament</source>
        <translation>buy-in y premios del último torneo</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>remote control from paired phones</source>
        <translation>control desde los móviles vinculados</translation>
    </message>
    <message>
        <source>paired phones</source>
        <translation>móviles vinculados</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>no paired phones</source>
        <translation>ningún móvil vinculado</translation>
    </message>
    <message>
        <source>the one phone that can be used</source>
        <translation>el único móvil que se puede usar</translation>
    </message>
    <message>
        <source>the %1 phones that can be used</source>
        <translation>los %1 móviles que se pueden usar</translation>
    </message>
    <message>
        <source>the system&apos;s currency</source>
        <translation>la moneda del sistema</translation>
    </message>
    <message>
        <source>no buy-in</source>
        <translation>ningún buy-in</translation>
    </message>
    <message>
        <source>the system&apos;s language</source>
        <translation>el idioma del sistema</translation>
    </message>
    <message>
        <source>the default voice</source>
        <translation>la voz predeterminada</translation>
    </message>
    <message>
        <source>the first engine installed</source>
        <translation>el primer motor instalado</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>a dictionary</source>
        <translation>un diccionario</translation>
    </message>
    <message>
        <source>a value of the type %1</source>
        <translation>un valor de tipo %1</translation>
    </message>
    <message>
        <source>The %1 setting (%2) in the settings file is %3, which %4; %5 is used instead.</source>
        <translation>El ajuste «%1» (%2) del archivo de ajustes es %3, que %4; se usa %5 en su lugar.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the unreadable file could not be kept beside it first: %1</source>
        <translation>no se pudo guardar antes el archivo ilegible a su lado: %1</translation>
    </message>
</context>
<context>
    <name>SetupController</name>
    <message>
        <source>Type the number of players as a whole number from 1 to %1.</source>
        <translation>Escriba el número de jugadores como número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>Type the chips each player starts with as a whole number, 1 or more.</source>
        <translation>Escriba las fichas con las que empieza cada jugador como número entero, 1 o más.</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nueva plantilla</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Guardar plantilla como</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renombrar plantilla</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Borrar plantilla</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Importar plantilla</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Exportar plantilla</translation>
    </message>
    <message>
        <source>The number of players &quot;%1&quot; is not a whole number from 1 to %2.</source>
        <translation>El número de jugadores «%1» no es un número entero de 1 a %2.</translation>
    </message>
    <message>
        <source>The starting stack &quot;%1&quot; is not a whole number of chips, 1 or more.</source>
        <translation>El stack inicial «%1» no es un número entero de fichas, 1 o más.</translation>
    </message>
    <message>
        <source>Cannot Begin Tournament</source>
        <translation>No se puede empezar el torneo</translation>
    </message>
    <message>
        <source>%1  Correct the marked field in the editor, then begin again.</source>
        <translation>%1  Corrija el campo marcado en el editor y vuelva a empezar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save Altered Levels?</source>
        <translation>¿Guardar los niveles modificados?</translation>
    </message>
    <message>
        <source>You have altered the current level.  Save before changing?</source>
        <translation>Ha modificado los niveles actuales.  ¿Guardar antes de cambiar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Presets not saved</source>
        <translation>Plantillas no guardadas</translation>
    </message>
    <message>
        <source>The presets file %1 could not be written at the last save, so it lacks your latest presets.  Stay to mend the problem and save again, or quit and lose them.</source>
        <translation>El archivo de plantillas %1 no se pudo escribir la última vez que se guardó, así que le faltan sus últimas plantillas.  Quédese para resolver el problema y guardar de nuevo, o salga y piérdalas.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Quedarse</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>Save changes before quitting?</source>
        <translation>¿Guardar los cambios antes de salir?</translation>
    </message>
    <message>
        <source>The levels in the table are not saved in any preset.  Save them as a new preset before Varnello quits?</source>
        <translation>Los niveles de la tabla no están guardados en ninguna plantilla.  ¿Guardarlos como plantilla nueva antes de cerrar Varnello?</translation>
    </message>
    <message>
        <source>The levels of %1 have changes that are not saved.  Save them before Varnello quits?</source>
        <translation>Los niveles de %1 tienen cambios sin guardar.  ¿Guardarlos antes de cerrar Varnello?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Levels Not Deleted</source>
        <translation>Niveles no borrados</translation>
    </message>
    <message>
        <source>The running tournament needs at least one level. Keep one level, or end the tournament first.</source>
        <translation>El torneo en curso necesita al menos un nivel. Conserve un nivel, o termine primero el torneo.</translation>
    </message>
    <message>
        <source>Delete Multiple Levels</source>
        <translation>Borrar varios niveles</translation>
    </message>
    <message>
        <source>Are you sure you want to delete multiple levels?</source>
        <translation>¿Seguro que quiere borrar varios niveles?</translation>
    </message>
    <message>
        <source>No New Levels During a Tournament</source>
        <translation>No hay niveles nuevos durante un torneo</translation>
    </message>
    <message>
        <source>New would empty the levels of the running tournament. End the tournament first, or use Save As to keep these levels under a new name.</source>
        <translation>Nueva vaciaría los niveles del torneo en curso. Termine primero el torneo, o use Guardar como para conservar estos niveles con un nombre nuevo.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected preset?</source>
        <translation>¿Seguro que quiere borrar la plantilla seleccionada?</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>El nombre ya existe</translation>
    </message>
    <message>
        <source>The name %1 already exists, please provide a unique identifier</source>
        <translation>El nombre %1 ya existe; indique un nombre distinto</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Blind Structure Preset</source>
        <translation>Plantilla de estructura de ciegas</translation>
    </message>
    <message>
        <source>P&amp;reset:</source>
        <translation>&amp;Plantilla:</translation>
    </message>
    <message>
        <source>Choose the blind structure to edit and to play</source>
        <translation>Elegir la estructura de ciegas que se edita y se juega</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Preset commands</source>
        <translation>Órdenes de plantilla</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renombrar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Start a new, empty preset</source>
        <translation>Empezar una plantilla nueva y vacía</translation>
    </message>
    <message>
        <source>Store the levels into the selected preset</source>
        <translation>Guardar los niveles en la plantilla seleccionada</translation>
    </message>
    <message>
        <source>Store the levels as a new preset</source>
        <translation>Guardar los niveles como plantilla nueva</translation>
    </message>
    <message>
        <source>Give the selected preset another name</source>
        <translation>Dar otro nombre a la plantilla seleccionada</translation>
    </message>
    <message>
        <source>Delete the selected preset</source>
        <translation>Borrar la plantilla seleccionada</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nueva plantilla</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Guardar plantilla como</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renombrar plantilla</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Borrar plantilla</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Torneo</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Jugadores:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Players at the start of the tournament</source>
        <translation>Jugadores al empezar el torneo</translation>
    </message>
    <message>
        <source>Starting &amp;stack:</source>
        <translation>&amp;Stack inicial:</translation>
    </message>
    <message>
        <source>Starting stack</source>
        <translation>Stack inicial</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>Chips each player starts with</source>
        <translation>Fichas con las que empieza cada jugador</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Level commands</source>
        <translation>Órdenes de nivel</translation>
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
        <translation>Añadir un nivel tras el último</translation>
    </message>
    <message>
        <source>Delete the selected levels</source>
        <translation>Borrar los niveles seleccionados</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Añadir nivel</translation>
    </message>
    <message>
        <source>Delete Selected Levels</source>
        <translation>Borrar niveles seleccionados</translation>
    </message>
    <message>
        <source>When a value changes:</source>
        <translation>Cuando cambia un valor:</translation>
    </message>
    <message>
        <source>Continue blinds below</source>
        <translation>Continuar las ciegas hacia abajo</translation>
    </message>
    <message>
        <source>A changed small blind continues its step through the later levels</source>
        <translation>Una ciega pequeña cambiada continúa su progresión en los niveles siguientes</translation>
    </message>
    <message>
        <source>Same ante below</source>
        <translation>Mismo ante hacia abajo</translation>
    </message>
    <message>
        <source>A changed ante is given to every later level</source>
        <translation>Un ante cambiado se aplica a todos los niveles siguientes</translation>
    </message>
    <message>
        <source>Same minutes for all</source>
        <translation>Mismos minutos para todos</translation>
    </message>
    <message>
        <source>A changed duration is given to every level</source>
        <translation>Una duración cambiada se aplica a todos los niveles</translation>
    </message>
    <message>
        <source>Suggest Levels</source>
        <translation>Sugerir niveles</translation>
    </message>
    <message>
        <source>Suggest Levels…</source>
        <translation>Sugerir niveles…</translation>
    </message>
    <message>
        <source>Let the assistant suggest a whole blind structure</source>
        <translation>Dejar que el asistente sugiera una estructura de ciegas completa</translation>
    </message>
    <message>
        <source>Buy-in and Prizes</source>
        <translation>Buy-in y premios</translation>
    </message>
    <message>
        <source>B&amp;uy-in:</source>
        <translation>&amp;Buy-in:</translation>
    </message>
    <message>
        <source>Buy-in</source>
        <translation>Buy-in</translation>
    </message>
    <message>
        <source>What each entry pays into the prize pool, in whole units of the currency</source>
        <translation>Lo que cada entrada aporta al bote de premios, en unidades enteras de la moneda</translation>
    </message>
    <message>
        <source>+ &amp;fee:</source>
        <translation>+ &amp;comisión:</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>What each entry pays the house on top of the buy-in; not part of the prize pool</source>
        <translation>Lo que cada entrada paga a la casa además del buy-in; no forma parte del bote de premios</translation>
    </message>
    <message>
        <source>&amp;Guaranteed pool:</source>
        <translation>Bote &amp;garantizado:</translation>
    </message>
    <message>
        <source>Guaranteed prize pool</source>
        <translation>Bote de premios garantizado</translation>
    </message>
    <message>
        <source>The prize pool is at least this much, however few enter</source>
        <translation>El bote de premios es como mínimo esta cantidad, entren los que entren</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Allow rebuys</source>
        <translation>Permitir recompras</translation>
    </message>
    <message>
        <source>&amp;Rebuys</source>
        <translation>&amp;Recompras</translation>
    </message>
    <message>
        <source>Players may buy chips again, up to and including the chosen level</source>
        <translation>Los jugadores pueden volver a comprar fichas hasta el nivel elegido, incluido</translation>
    </message>
    <message>
        <source>Rebuy price</source>
        <translation>Precio de la recompra</translation>
    </message>
    <message>
        <source>What a rebuy costs; all of it goes into the prize pool</source>
        <translation>Lo que cuesta una recompra; todo va al bote de premios</translation>
    </message>
    <message>
        <source>for</source>
        <translation>por</translation>
    </message>
    <message>
        <source>Rebuy chips</source>
        <translation>Fichas de la recompra</translation>
    </message>
    <message>
        <source>Chips a rebuy gives</source>
        <translation>Fichas que da una recompra</translation>
    </message>
    <message>
        <source>chips, up to &amp;level:</source>
        <translation>fichas, hasta el &amp;nivel:</translation>
    </message>
    <message>
        <source>Last rebuy level</source>
        <translation>Último nivel de recompra</translation>
    </message>
    <message>
        <source>Rebuys are taken through this level and the break after it</source>
        <translation>Se aceptan recompras hasta este nivel y el descanso que le sigue</translation>
    </message>
    <message>
        <source>Offer an add-on</source>
        <translation>Ofrecer un add-on</translation>
    </message>
    <message>
        <source>&amp;Add-on</source>
        <translation>&amp;Add-on</translation>
    </message>
    <message>
        <source>Every player may buy extra chips once, at the chosen break</source>
        <translation>Cada jugador puede comprar fichas extra una vez, en el descanso elegido</translation>
    </message>
    <message>
        <source>Add-on price</source>
        <translation>Precio del add-on</translation>
    </message>
    <message>
        <source>What the add-on costs; all of it goes into the prize pool</source>
        <translation>Lo que cuesta el add-on; todo va al bote de premios</translation>
    </message>
    <message>
        <source>Add-on chips</source>
        <translation>Fichas del add-on</translation>
    </message>
    <message>
        <source>Chips the add-on gives</source>
        <translation>Fichas que da el add-on</translation>
    </message>
    <message>
        <source>chips, at the break a&amp;fter level:</source>
        <translation>fichas, en el descanso &amp;tras el nivel:</translation>
    </message>
    <message>
        <source>Add-on break</source>
        <translation>Descanso del add-on</translation>
    </message>
    <message>
        <source>The add-on is taken at the break after this level and during the level that follows it</source>
        <translation>El add-on se acepta en el descanso tras este nivel y durante el nivel siguiente</translation>
    </message>
    <message>
        <source>Prize pool and payouts</source>
        <translation>Bote de premios y premios</translation>
    </message>
    <message>
        <source>Pa&amp;youts…</source>
        <translation>Pre&amp;mios…</translation>
    </message>
    <message>
        <source>Choose the share of the prize pool each place gets</source>
        <translation>Elegir el porcentaje del bote de premios que recibe cada puesto</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Sounds (*.wav *.aif *.aiff *.aifc *.flac *.ogg *.oga *.mp3 *.m4a *.caf)</source>
        <translation>Sonidos (*.wav *.aif *.aiff *.aifc *.flac *.ogg *.oga *.mp3 *.m4a *.caf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>no audio output was found: no sound server (PulseAudio or PipeWire) answers and no sound card is there</source>
        <translation>no se ha encontrado ninguna salida de audio: no responde ningún servidor de sonido (PulseAudio o PipeWire) y no hay tarjeta de sonido</translation>
    </message>
    <message>
        <source>it is not a sound the player can read</source>
        <translation>no es un sonido que el reproductor pueda leer</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Audio streaming error.</source>
        <translation>Error en la transmisión de audio.</translation>
    </message>
    <message>
        <source>the engine is not installed</source>
        <translation>el motor no está instalado</translation>
    </message>
    <message>
        <source>the engine did not answer</source>
        <translation>el motor no respondió</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <translation>no respondió en %1 segundos</translation>
    </message>
    <message>
        <source>no speech engine is installed</source>
        <translation>no hay ningún motor de voz instalado</translation>
    </message>
</context>
<context>
    <name>SpeechPreferences</name>
    <message>
        <source>The speech engine %1 cannot start: %2. %3</source>
        <translation>El motor de voz %1 no puede iniciarse: %2. %3</translation>
    </message>
    <message>
        <source>The speech engine %1 broke off at first, then said it in full. %2</source>
        <translation>El motor de voz %1 se cortó al principio y después lo dijo entero. %2</translation>
    </message>
    <message>
        <source>The speech engine %1 broke off (%2) and did not say “%3”, even when tried again. Sounds are not affected. %4</source>
        <translation>El motor de voz %1 se cortó (%2) y no dijo «%3», ni siquiera al volver a intentarlo. Los sonidos no se ven afectados. %4</translation>
    </message>
    <message>
        <source>Default voice</source>
        <translation>Voz predeterminada</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (no instalada)</translation>
    </message>
    <message>
        <source>No speech engine is installed, so announcements cannot be spoken. Install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng (or qt6-speech-flite-plugin), then start Varnello again.</source>
        <translation>No hay ningún motor de voz instalado, así que los avisos no se pueden decir en voz alta. Instale los paquetes qt6-speech-speechd-plugin y speech-dispatcher-espeak-ng (o qt6-speech-flite-plugin) y vuelva a abrir Varnello.</translation>
    </message>
    <message>
        <source>The speech engine %1 offers no voice it can speak with, so announcements cannot be spoken. Reinstall the engine (for flite, the package qt6-speech-flite-plugin), then start Varnello again.</source>
        <translation>El motor de voz %1 no ofrece ninguna voz con la que hablar, así que los avisos no se pueden decir en voz alta. Reinstale el motor (para flite, el paquete qt6-speech-flite-plugin) y vuelva a abrir Varnello.</translation>
    </message>
    <message>
        <source>Choose a voice of speech-dispatcher above, then press Test Voice.</source>
        <translation>Elija arriba una voz de speech-dispatcher y pulse Probar voz.</translation>
    </message>
    <message>
        <source>The speech-dispatcher engine speaks more steadily: install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation>El motor speech-dispatcher habla de forma más estable: instale los paquetes qt6-speech-speechd-plugin y speech-dispatcher-espeak-ng y vuelva a abrir Varnello.</translation>
    </message>
    <message>
        <source>Choose another voice above, then press Test Voice.</source>
        <translation>Elija arriba otra voz y pulse Probar voz.</translation>
    </message>
    <message>
        <source>The voice %1 is not installed on this computer; the default voice speaks instead. Choose another voice to replace it.</source>
        <translation>La voz %1 no está instalada en este ordenador; en su lugar habla la voz predeterminada. Elija otra voz para sustituirla.</translation>
    </message>
    <message>
        <source>Announcements are spoken by %1.</source>
        <translation>Los avisos los dice %1.</translation>
    </message>
    <message>
        <source>Announcements are spoken by %1 with the voice %2.</source>
        <translation>Los avisos los dice %1 con la voz %2.</translation>
    </message>
    <message>
        <source>Announcements are spoken by %1 with its default voice, %2.</source>
        <translation>Los avisos los dice %1 con su voz predeterminada, %2.</translation>
    </message>
    <message>
        <source>The speech engine %1 has no voice for the language of the windows, so the announcements are spoken in English.</source>
        <translation>El motor de voz %1 no tiene voz en español, así que los anuncios se dicen en inglés.</translation>
    </message>
    <message>
        <source>To hear them in the language of the windows, install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation>Para oírlos en español, instale los paquetes qt6-speech-speechd-plugin y speech-dispatcher-espeak-ng y vuelva a iniciar Varnello.</translation>
    </message>
    <message>
        <source>To hear them in the language of the windows, install the package speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation>Para oírlos en español, instale el paquete speech-dispatcher-espeak-ng y vuelva a iniciar Varnello.</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <translation>
            <numerusform>%1 minuto</numerusform>
            <numerusform>%1 minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 second(s)</source>
        <translation>
            <numerusform>%1 segundo</numerusform>
            <numerusform>%1 segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time of minutes and seconds: &quot;one minute thirty seconds&quot;</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Level %1. Small blind %2, big blind %3.</source>
        <translation>Nivel %1. Ciega pequeña %2, ciega grande %3.</translation>
    </message>
    <message>
        <source>Ante %1.</source>
        <translation>Ante %1.</translation>
    </message>
    <message>
        <source>Break.</source>
        <translation>Descanso.</translation>
    </message>
    <message>
        <source>Break, %1.</source>
        <translation>Descanso de %1.</translation>
    </message>
    <message>
        <source>The break is over.</source>
        <translation>El descanso ha terminado.</translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this level.</source>
        <translation>
            <numerusform>Queda %1 en este nivel.</numerusform>
            <numerusform>Quedan %1 en este nivel.</numerusform>
        </translation>
    </message>
    <message>
        <source>The tournament is over.</source>
        <translation>El torneo ha terminado.</translation>
    </message>
    <message>
        <source>The final table forms at table %1.</source>
        <translation>La mesa final se forma en la mesa %1.</translation>
    </message>
    <message>
        <source>the %1 chips</source>
        <translation>las fichas de %1</translation>
    </message>
    <message>
        <source>the %1 chips, %2</source>
        <translation>las fichas de %1, %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>The last two of a list: &quot;the 5 chips, and the 25 chips&quot;</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Colour up %1.</source>
        <translation>Cambio de fichas: %1.</translation>
    </message>
    <message>
        <source>Table %1 is breaking.</source>
        <translation>Se rompe la mesa %1.</translation>
    </message>
    <message>
        <source>A player from table %1 moves to table %2, seat %3.</source>
        <translation>Un jugador de la mesa %1 pasa a la mesa %2, asiento %3.</translation>
    </message>
</context>
<context>
    <name>StartAtLevelPanel</name>
    <message>
        <source>Start at Level</source>
        <translation>Empezar en el nivel</translation>
    </message>
    <message>
        <source>Begin at this level, with this time left:</source>
        <translation>Empezar en este nivel, con este tiempo restante:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <source>Level to start at</source>
        <translation>Nivel en el que empezar</translation>
    </message>
    <message>
        <source>&amp;Time left:</source>
        <translation>&amp;Tiempo restante:</translation>
    </message>
    <message>
        <source>Minutes left</source>
        <translation>Minutos restantes</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Segundos restantes</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Move the running tournament to this level, with this time left:</source>
        <translation>Llevar el torneo en curso a este nivel, con este tiempo restante:</translation>
    </message>
    <message>
        <source>Begin the tournament at this level, with this time left:</source>
        <translation>Empezar el torneo en este nivel, con este tiempo restante:</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Llevar</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Round %1: %2/%3, ante %4 (%5 min)</source>
        <translation>Ronda %1: %2/%3, ante %4 (%5 min)</translation>
    </message>
    <message>
        <source>Set Time Left</source>
        <translation>Fijar tiempo restante</translation>
    </message>
    <message>
        <source>Time left in %1:</source>
        <translation>Tiempo restante en %1:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
</context>
<context>
    <name>StructurePlan</name>
    <message>
        <source>Give the players (2 or more), the starting stack, the length the room has and the level length, each above 0.</source>
        <translation>Indique los jugadores (2 o más), el stack inicial, la duración de la que dispone la sala y la duración del nivel, cada uno mayor que 0.</translation>
    </message>
    <message>
        <source>%1 is too short for %2 players with %3 chips each and %4-minute levels: the quickest smooth structure (the big blind growing at most %5× a level) lasts about %6. It is shown below.</source>
        <translation>%1 es demasiado poco para %2 jugadores con %3 fichas cada uno y niveles de %4 minutos: la estructura regular más rápida (la ciega grande crece como mucho %5× por nivel) dura unas %6. Se muestra abajo.</translation>
    </message>
    <message>
        <source>%1 is more than %2 players with %3 chips each need with %4-minute levels: the slowest smooth structure (the big blind growing at least %5× a level) lasts about %6. It is shown below.</source>
        <translation>%1 es más de lo que necesitan %2 jugadores con %3 fichas cada uno y niveles de %4 minutos: la estructura regular más lenta (la ciega grande crece al menos %5× por nivel) dura unas %6. Se muestra abajo.</translation>
    </message>
    <message>
        <source> For about %1, use %2-minute levels.</source>
        <translation> Para unas %1, use niveles de %2 minutos.</translation>
    </message>
    <message>
        <source> For a shorter tournament, plan fewer players or shorter levels.</source>
        <translation> Para un torneo más corto, prevea menos jugadores o niveles más cortos.</translation>
    </message>
    <message>
        <source> For a longer tournament, plan longer levels or more players.</source>
        <translation> Para un torneo más largo, prevea niveles más largos o más jugadores.</translation>
    </message>
</context>
<context>
    <name>SuggestPanel</name>
    <message>
        <source>Blind Level Assistant</source>
        <translation>Asistente de niveles de ciegas</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Ciegas</translation>
    </message>
    <message>
        <source>From the initial stack</source>
        <translation>A partir del stack inicial</translation>
    </message>
    <message>
        <source>Suggest the stack</source>
        <translation>Sugerir el stack</translation>
    </message>
    <message>
        <source>Smallest chip:</source>
        <translation>Ficha más pequeña:</translation>
    </message>
    <message>
        <source>Smallest chip</source>
        <translation>Ficha más pequeña</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>Level length (minutes):</source>
        <translation>Duración del nivel (minutos):</translation>
    </message>
    <message>
        <source>Level length in minutes</source>
        <translation>Duración del nivel en minutos</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Tournament length (hours):</source>
        <translation>Duración del torneo (horas):</translation>
    </message>
    <message>
        <source>Tournament length in hours</source>
        <translation>Duración del torneo en horas</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Initial stack:</source>
        <translation>Stack inicial:</translation>
    </message>
    <message>
        <source>Initial stack</source>
        <translation>Stack inicial</translation>
    </message>
    <message>
        <source>10000</source>
        <translation>10000</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Jugadores:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Suggested levels</source>
        <translation>Niveles sugeridos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Use These Levels</source>
        <translation>Usar estos niveles</translation>
    </message>
</context>
<context>
    <name>SuggestTableModel</name>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Small Blind</source>
        <translation>Ciega pequeña</translation>
    </message>
    <message>
        <source>Big Blind</source>
        <translation>Ciega grande</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>TableMovesPanel</name>
    <message>
        <source>Table breaking</source>
        <translation>Mesa que se rompe</translation>
    </message>
    <message>
        <source>Table move</source>
        <translation>Cambio de mesa</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>The last place of the table moves on the board, when more wait than it has room for.</extracomment>
        <translation>
            <numerusform>%n más</numerusform>
            <numerusform>%n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TournamentState</name>
    <message>
        <source>“%1” is missing or not a number</source>
        <translation>falta «%1» o no es un número</translation>
    </message>
    <message>
        <source>it was written in format %1, not %2</source>
        <translation>se escribió en el formato %1, no en el %2</translation>
    </message>
    <message>
        <source>the time it was saved is missing</source>
        <translation>falta la hora en que se guardó</translation>
    </message>
    <message>
        <source>the time it was saved is of the type %1 where a text such as 2026-03-14T18:00:00.000Z was expected</source>
        <translation>la hora en que se guardó es del tipo %1 donde se esperaba un texto como 2026-03-14T18:00:00.000Z</translation>
    </message>
    <message>
        <source>the time it was saved, &quot;%1&quot;, is not a date and time</source>
        <translation>la hora en que se guardó, «%1», no es una fecha y hora</translation>
    </message>
    <message>
        <source>its blind structure is missing or damaged</source>
        <translation>su estructura de ciegas falta o está dañada</translation>
    </message>
    <message>
        <source>its blind structure has no level</source>
        <translation>su estructura de ciegas no tiene ningún nivel</translation>
    </message>
    <message>
        <source>level %1 is not in its blind structure</source>
        <translation>el nivel %1 no está en su estructura de ciegas</translation>
    </message>
    <message>
        <source>its time left is out of range</source>
        <translation>su tiempo restante está fuera de rango</translation>
    </message>
    <message>
        <source>its %1 players are more than the %2 a tournament can have</source>
        <translation>sus %1 jugadores son más de los %2 que puede tener un torneo</translation>
    </message>
    <message>
        <source>its players or starting stack are out of range</source>
        <translation>sus jugadores o su stack inicial están fuera de rango</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>it is not a property list</source>
        <translation>no es una lista de propiedades</translation>
    </message>
</context>
<context>
    <name>TourneyController</name>
    <message>
        <source>the break</source>
        <translation>el descanso</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>ronda %1</translation>
    </message>
    <message>
        <source>Not Enough Levels</source>
        <translation>No hay suficientes niveles</translation>
    </message>
    <message>
        <source>You must have at least one level to begin the tournament</source>
        <translation>Necesita al menos un nivel para empezar el torneo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The final figures of the tournament that ended give way, on the clock and on every display window, to the first level of a new tournament.</source>
        <translation>Las cifras finales del torneo terminado dejan paso, en el reloj y en cada ventana de pantalla, al primer nivel de un torneo nuevo.</translation>
    </message>
    <message>
        <source>The clock begins the first level for the players and the stack on the Setup tab.</source>
        <translation>El reloj empieza el primer nivel con los jugadores y el stack de la pestaña Preparación.</translation>
    </message>
    <message>
        <source>Begin a New Tournament?</source>
        <translation>¿Empezar un torneo nuevo?</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>End Tournament</source>
        <translation>Terminar torneo</translation>
    </message>
    <message>
        <source>Are you sure you want to end the current tournament?</source>
        <translation>¿Seguro que quiere terminar el torneo actual?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Replace the levels of the running tournament?</source>
        <translation>¿Sustituir los niveles del torneo en curso?</translation>
    </message>
    <message>
        <source>The clock goes on at the same level and time, with the blinds of the new levels.</source>
        <translation>El reloj sigue en el mismo nivel y tiempo, con las ciegas de los niveles nuevos.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>A Tournament Is Running</source>
        <translation>Hay un torneo en curso</translation>
    </message>
    <message>
        <source>Quitting now stops the clock. The tournament is kept, and Varnello offers to resume it at the next start. Quit anyway?</source>
        <translation>Salir ahora detiene el reloj. El torneo se conserva, y Varnello ofrecerá reanudarlo la próxima vez que se abra. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Urgency</name>
    <message>
        <source>BREAK</source>
        <translation>DESCANSO</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>EN PAUSA</translation>
    </message>
</context>
<context>
    <name>Varnello</name>
    <message>
        <source>Tournament Not Saved</source>
        <translation>Torneo no guardado</translation>
    </message>
    <message>
        <source>The running tournament could not be saved to “%1”: %2. The clock keeps running, but if Varnello stops now the tournament cannot be resumed. Free some disk space or check the folder&apos;s permissions.</source>
        <translation>No se pudo guardar el torneo en curso en «%1»: %2. El reloj sigue en marcha, pero si Varnello se detiene ahora no se podrá reanudar el torneo. Libere espacio en el disco o compruebe los permisos de la carpeta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Room view</source>
        <translation>Vista de sala</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Sounds cannot be played: %1. Start the sound server or connect a sound device, then start Varnello again.</source>
        <translation>No se pueden reproducir sonidos: %1. Inicie el servidor de sonido o conecte un dispositivo de audio y vuelva a abrir Varnello.</translation>
    </message>
</context>
<context>
    <name>WholeNumberDelegate</name>
    <message>
        <source>Type a whole number, 0 or more, such as 1500.</source>
        <translation>Escriba un número entero, 0 o más, como 1500.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of 0 or more: type digits only, such as 1500. Escape keeps the cell as it was.</source>
        <translation>«%1» no es un número entero de 0 o más: escriba solo cifras, como 1500. Escape deja la celda como estaba.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnello is already running</source>
        <translation>Varnello ya está abierto</translation>
    </message>
    <message>
        <source>Another Varnello holds %1 but does not answer.  It may be hung: end it (or wait until it responds), then start Varnello again.</source>
        <translation>Otro Varnello tiene %1 pero no responde.  Puede que esté colgado: ciérrelo (o espere a que responda) y vuelva a abrir Varnello.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
