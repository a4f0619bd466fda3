<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Varnello</source>
        <translation>Sobre o Varnello</translation>
    </message>
    <message>
        <source>Varnello icon</source>
        <translation>Ícone do Varnello</translation>
    </message>
    <message>
        <source>Varnello</source>
        <translation>Varnello</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>A poker tournament clock and blind structure editor.</source>
        <translation>Um relógio para torneios de pôquer e editor de estruturas de blinds.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>AddEntryPanel</name>
    <message>
        <source>Add Entry</source>
        <translation>Adicionar entrada</translation>
    </message>
    <message>
        <source>A &amp;new entry</source>
        <translation>Uma &amp;nova entrada</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nome (opcional)</translation>
    </message>
    <message>
        <source>Name of the new entry</source>
        <translation>Nome da nova entrada</translation>
    </message>
    <message>
        <source>A &amp;re-entry: a player knocked out buys back in</source>
        <translation>Uma &amp;reentrada: um jogador eliminado compra de novo</translation>
    </message>
    <message>
        <source>Player re-entering</source>
        <translation>Jogador que reentra</translation>
    </message>
    <message>
        <source>&amp;Add Entry</source>
        <translation>&amp;Adicionar entrada</translation>
    </message>
    <message>
        <source>%1 · %2 · out in place %3</source>
        <translation>%1 · %2 · eliminado na posição %3</translation>
    </message>
    <message>
        <source>Nobody is knocked out yet, so nobody can re-enter.</source>
        <translation>Ninguém foi eliminado ainda, então ninguém pode reentrar.</translation>
    </message>
</context>
<context>
    <name>ChipAmounts</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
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
        <translation>%1 precisa de %2, trocadas após o nível %3</translation>
    </message>
    <message>
        <source>%1 cannot be made from %2</source>
        <translation>%1 não pode ser formado com %2</translation>
    </message>
</context>
<context>
    <name>ChipSetCheck</name>
    <message>
        <source>The chip in row %1 has no value: give it one above 0, or remove it.</source>
        <translation>A ficha da linha %1 não tem valor: dê a ela um valor acima de 0 ou remova-a.</translation>
    </message>
    <message>
        <source>The %1 and the %2 have the same colour (%3): give each chip a colour of its own, so the room can tell them apart.</source>
        <translation>As %1 e as %2 têm a mesma cor (%3): dê a cada ficha uma cor própria, para que a sala possa distingui-las.</translation>
    </message>
    <message>
        <source>The chips of a starting stack add up to %1, not %2: change how many of each a player gets, or the starting stack.</source>
        <translation>As fichas de um stack inicial somam %1, não %2: mude quantas de cada um jogador recebe, ou o stack inicial.</translation>
    </message>
    <message>
        <source> (each with a rebuy and the add-on)</source>
        <translation> (cada um com um rebuy e o add-on)</translation>
    </message>
    <message>
        <source> (each with a rebuy)</source>
        <translation> (cada um com um rebuy)</translation>
    </message>
    <message>
        <source> (each with the add-on)</source>
        <translation> (cada um com o add-on)</translation>
    </message>
    <message>
        <source>The case holds enough chips for %1 players%2.</source>
        <translation>A maleta tem fichas suficientes para %1 jogadores%2.</translation>
    </message>
    <message>
        <source>%1 more %2</source>
        <translation>mais %1 %2</translation>
    </message>
    <message>
        <source>Enough chips for %1 players%2; %3 players need %4.</source>
        <translation>Fichas suficientes para %1 jogadores%2; %3 jogadores precisam de %4.</translation>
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
        <translation>Fichas da maleta</translation>
    </message>
    <message>
        <source>Each chip: its value, its colour (#2e7d32 or a colour&apos;s name), the name the room hears, how many the case holds, how many a starting stack holds, and the level after which it is coloured up (empty: as proposed; 0: never)</source>
        <translation>Cada ficha: seu valor, sua cor (#2e7d32 ou o nome de uma cor), o nome que a sala ouve, quantas a maleta tem, quantas há num stack inicial e o nível após o qual ela é trocada (vazio: como proposto; 0: nunca)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>In case</source>
        <translation>Na maleta</translation>
    </message>
    <message>
        <source>Per player</source>
        <translation>Por jogador</translation>
    </message>
    <message>
        <source>Colour up after</source>
        <translation>Trocar após</translation>
    </message>
    <message>
        <source>Add Chip</source>
        <translation>Adicionar ficha</translation>
    </message>
    <message>
        <source>Adds a chip worth more than the largest</source>
        <translation>Adiciona uma ficha de valor maior que a maior</translation>
    </message>
    <message>
        <source>Remove Chip</source>
        <translation>Remover ficha</translation>
    </message>
    <message>
        <source>Removes the selected chip; without chips the levels are not checked</source>
        <translation>Remove a ficha selecionada; sem fichas, os níveis não são verificados</translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation>Planejar…</translation>
    </message>
    <message>
        <source>A whole structure from the players, the stack, these chips and the time the room has</source>
        <translation>Uma estrutura inteira a partir dos jogadores, do stack, destas fichas e do tempo que a sala tem</translation>
    </message>
    <message>
        <source>What the chips say</source>
        <translation>O que as fichas dizem</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Proposed: after level %1. Type a level to move it, 0 for never.</source>
        <translation>Proposto: após o nível %1. Digite um nível para mudar, 0 para nunca.</translation>
    </message>
    <message>
        <source>Stays to the end. Type a level to colour it up after it.</source>
        <translation>Fica até o fim. Digite um nível para trocá-la após ele.</translation>
    </message>
</context>
<context>
    <name>ChipsSetup</name>
    <message>
        <source>No chips: the levels are not checked and no colour-up is proposed.</source>
        <translation>Sem fichas: os níveis não são verificados e nenhuma troca de fichas é proposta.</translation>
    </message>
    <message>
        <source>The chips in play cannot pay level %1 (marked in the table).</source>
        <translation>As fichas em jogo não conseguem pagar o nível %1 (marcado na tabela).</translation>
    </message>
    <message>
        <source>%1 after level %2</source>
        <translation>%1 após o nível %2</translation>
    </message>
    <message>
        <source>No colour-up: every chip is needed to the end.</source>
        <translation>Sem troca de fichas: todas as fichas são necessárias até o fim.</translation>
    </message>
    <message>
        <source>Colour-ups: %1.</source>
        <translation>Trocas de fichas: %1.</translation>
    </message>
    <message>
        <source>Expected length for %1 players: about %2:%3 (point here to see how it is estimated).</source>
        <translation>Duração prevista para %1 jogadores: cerca de %2:%3 (aponte aqui para ver como é estimada).</translation>
    </message>
</context>
<context>
    <name>ClockBoard</name>
    <message>
        <source>Clock state</source>
        <translation>Estado do relógio</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation>Nenhum torneio em andamento</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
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
        <translation>PRÓXIMOS BLINDS</translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation>PRÓXIMO INTERVALO</translation>
    </message>
    <message>
        <source>Next blinds</source>
        <translation>Próximos blinds</translation>
    </message>
    <message>
        <source>Next break</source>
        <translation>Próximo intervalo</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>JOGADORES</translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation>STACK MÉDIO</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Average stack</source>
        <translation>Stack médio</translation>
    </message>
    <message>
        <source>Table moves</source>
        <translation>Trocas de mesa</translation>
    </message>
</context>
<context>
    <name>ClockCommands</name>
    <message>
        <source>Begin the tournament, or end the one that is running</source>
        <translation>Iniciar o torneio ou encerrar o que está em andamento</translation>
    </message>
    <message>
        <source>Go back one level</source>
        <translation>Voltar um nível</translation>
    </message>
    <message>
        <source>End the current level or break now</source>
        <translation>Encerrar agora o nível ou intervalo atual</translation>
    </message>
    <message>
        <source>One minute less on the current level or break</source>
        <translation>Um minuto a menos no nível ou intervalo atual</translation>
    </message>
    <message>
        <source>+1 Min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>One minute more on the current level or break</source>
        <translation>Um minuto a mais no nível ou intervalo atual</translation>
    </message>
    <message>
        <source>Fill the main screen with the clock (Esc leaves)</source>
        <translation>Mostrar o relógio na tela principal inteira (Esc sai)</translation>
    </message>
    <message>
        <source>Knock Out</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>One player fewer</source>
        <translation>Um jogador a menos</translation>
    </message>
    <message>
        <source>Bring back the player knocked out last</source>
        <translation>Trazer de volta o último jogador eliminado</translation>
    </message>
    <message>
        <source>A late registration or a re-entry: one more player in the tournament</source>
        <translation>Uma inscrição tardia ou uma reentrada: um jogador a mais no torneio</translation>
    </message>
    <message>
        <source>Open another window that shows this clock</source>
        <translation>Abrir outra janela que mostra este relógio</translation>
    </message>
    <message>
        <source>End Tournament</source>
        <translation>Encerrar torneio</translation>
    </message>
    <message>
        <source>Begin Tournament</source>
        <translation>Iniciar torneio</translation>
    </message>
    <message>
        <source>Begin a new tournament (asks first)</source>
        <translation>Iniciar um novo torneio (pergunta antes)</translation>
    </message>
    <message>
        <source>Pause the clock (Space)</source>
        <translation>Pausar o relógio (Espaço)</translation>
    </message>
    <message>
        <source>Resume the clock (Space)</source>
        <translation>Retomar o relógio (Espaço)</translation>
    </message>
    <message>
        <source>Add a rebuy</source>
        <translation>Adicionar um rebuy</translation>
    </message>
    <message>
        <source>The rebuy period ended after level %1.</source>
        <translation>O período de rebuy terminou após o nível %1.</translation>
    </message>
    <message>
        <source>Add an add-on</source>
        <translation>Adicionar um add-on</translation>
    </message>
    <message>
        <source>The add-on is offered at the break after level %1.</source>
        <translation>O add-on é oferecido no intervalo após o nível %1.</translation>
    </message>
    <message>
        <source>The add-on was offered at the break after level %1.</source>
        <translation>O add-on foi oferecido no intervalo após o nível %1.</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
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
        <translation>Pausar / Retomar</translation>
    </message>
    <message>
        <source>Take off a minute</source>
        <translation>Tirar um minuto</translation>
    </message>
    <message>
        <source>Add a minute</source>
        <translation>Adicionar um minuto</translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation>Adicionar rebuy</translation>
    </message>
    <message>
        <source>Rebuy</source>
        <translation>Rebuy</translation>
    </message>
    <message>
        <source>Count one rebuy into the prize pool and the chips in play; the arrow offers Undo Rebuy</source>
        <translation>Contar um rebuy na premiação e nas fichas em jogo; a seta oferece Desfazer rebuy</translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation>Adicionar add-on</translation>
    </message>
    <message>
        <source>Add-On</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>Count one add-on into the prize pool and the chips in play; the arrow offers Undo Add-On</source>
        <translation>Contar um add-on na premiação e nas fichas em jogo; a seta oferece Desfazer add-on</translation>
    </message>
    <message>
        <source>%1 The arrow offers the undo.</source>
        <translation>%1 A seta oferece desfazer.</translation>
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
        <translation>Término previsto</translation>
    </message>
    <message>
        <source>Estimated from the players left, the chips in play and the levels to come</source>
        <translation>Estimado a partir dos jogadores restantes, das fichas em jogo e dos níveis por vir</translation>
    </message>
</context>
<context>
    <name>DisplayController</name>
    <message>
        <source>Full screen:
Ctrl+F or right-click</source>
        <translation>Tela cheia:
Ctrl+F ou clique direito</translation>
    </message>
    <message>
        <source>Leave Full Screen</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Leave full screen:
Esc or Ctrl+F</source>
        <translation>Sair da tela cheia:
Esc ou Ctrl+F</translation>
    </message>
</context>
<context>
    <name>DisplayWindow</name>
    <message>
        <source>Varnello Display</source>
        <translation>Exibição do Varnello</translation>
    </message>
</context>
<context>
    <name>EntryImport</name>
    <message>
        <source>“%1” is not a file that can be read as a list of names.</source>
        <translation>“%1” não é um arquivo que possa ser lido como uma lista de nomes.</translation>
    </message>
    <message>
        <source>“%1” is far too large for a list of names (%2 MB at most).</source>
        <translation>“%1” é grande demais para uma lista de nomes (no máximo %2 MB).</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation>Não foi possível ler “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” is not a list of names: it is not plain text. Import a text file with one name per line, or a CSV file with a “Name” column, saved as UTF-8.</source>
        <translation>“%1” não é uma lista de nomes: não é texto simples. Importe um arquivo de texto com um nome por linha, ou um arquivo CSV com uma coluna “Name”, salvo em UTF-8.</translation>
    </message>
    <message>
        <source>“%1” has no column headed “Name”: add a header row with a Name column, or save the names one per line.</source>
        <translation>“%1” não tem uma coluna com o título “Name”: adicione uma linha de cabeçalho com uma coluna Name, ou salve os nomes um por linha.</translation>
    </message>
    <message>
        <source>“%1” is not a list of names: name %2 is longer than %3 characters.</source>
        <translation>“%1” não é uma lista de nomes: o nome %2 tem mais de %3 caracteres.</translation>
    </message>
    <message>
        <source>“%1” holds more than %2 names.</source>
        <translation>“%1” contém mais de %2 nomes.</translation>
    </message>
    <message>
        <source>“%1” holds no names.</source>
        <translation>“%1” não contém nomes.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a folder, a device or a named pipe, not a regular file</source>
        <translation>é uma pasta, um dispositivo ou um pipe nomeado, não um arquivo comum</translation>
    </message>
</context>
<context>
    <name>FinishingListDialog</name>
    <message>
        <source>Finishing List</source>
        <translation>Classificação final</translation>
    </message>
    <message>
        <source>Finishing places</source>
        <translation>Posições finais</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Prêmio</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Salvar como P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save Finishing List</source>
        <translation>Salvar classificação final</translation>
    </message>
    <message>
        <source>Export Finishing List</source>
        <translation>Exportar classificação final</translation>
    </message>
</context>
<context>
    <name>FullScreenWindow</name>
    <message>
        <source>%1, full screen</source>
        <translation>%1, tela cheia</translation>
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
        <translation>Quem saiu? Digite um nome, um número de entrada ou mesa e assento (12-3).</translation>
    </message>
    <message>
        <source>Name, entry or table-seat</source>
        <translation>Nome, entrada ou mesa-assento</translation>
    </message>
    <message>
        <source>Players still in</source>
        <translation>Jogadores ainda no torneio</translation>
    </message>
    <message>
        <source>&amp;Knock Out</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation>mesa %1, assento %2</translation>
    </message>
    <message>
        <source>no seat</source>
        <translation>sem assento</translation>
    </message>
</context>
<context>
    <name>LevelAssistant</name>
    <message>
        <source>Type the smallest chip value as a whole number.</source>
        <translation>Digite o menor valor de ficha como um número inteiro.</translation>
    </message>
    <message>
        <source>Type the length of a level in whole minutes.</source>
        <translation>Digite a duração de um nível em minutos inteiros.</translation>
    </message>
    <message>
        <source>Type the length of the tournament in whole hours.</source>
        <translation>Digite a duração do torneio em horas inteiras.</translation>
    </message>
    <message>
        <source>Type the initial stack as a whole number of chips.</source>
        <translation>Digite o stack inicial como um número inteiro de fichas.</translation>
    </message>
    <message>
        <source>Type the number of players as a whole number from 1 to %1.</source>
        <translation>Digite o número de jogadores como um número inteiro de 1 a %1.</translation>
    </message>
    <message>
        <source>Initial Stack</source>
        <translation>Stack inicial</translation>
    </message>
    <message>
        <source>Your initial stack is too small.  Please set it to at least 50 times the smallest chip value</source>
        <translation>Seu stack inicial é pequeno demais.  Defina-o com pelo menos 50 vezes o menor valor de ficha</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No level fits: a level of 0 minutes has no length. Type the length of a level.</source>
        <translation>Nenhum nível cabe: um nível de 0 minutos não tem duração. Digite a duração de um nível.</translation>
    </message>
    <message>
        <source>No level fits: a tournament of 0 hours has no time for a level. Type its length in hours.</source>
        <translation>Nenhum nível cabe: um torneio de 0 horas não tem tempo para um nível. Digite a duração dele em horas.</translation>
    </message>
    <message>
        <source>No level fits: a level of %1 minutes is longer than the tournament of %2 hours. Shorten the levels or lengthen the tournament.</source>
        <translation>Nenhum nível cabe: um nível de %1 minutos é mais longo que o torneio de %2 horas. Encurte os níveis ou alongue o torneio.</translation>
    </message>
    <message>
        <source>The blinds double at a pace set by the initial stack, which must be at least 50 times the smallest chip.</source>
        <translation>Os blinds dobram num ritmo definido pelo stack inicial, que deve ter pelo menos 50 vezes a menor ficha.</translation>
    </message>
    <message>
        <source>The blinds follow a fixed schedule over the tournament length, and the initial stack is suggested.</source>
        <translation>Os blinds seguem um cronograma fixo ao longo da duração do torneio, e o stack inicial é sugerido.</translation>
    </message>
    <message>
        <source>Suggestion Not Used</source>
        <translation>Sugestão não usada</translation>
    </message>
    <message>
        <source>A marked field of the assistant does not hold a whole number, so the levels were left as they are.  Correct the marked field, then use the suggestion.</source>
        <translation>Um campo marcado do assistente não contém um número inteiro, então os níveis ficaram como estavam.  Corrija o campo marcado e depois use a sugestão.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The assistant has no levels to suggest.</source>
        <translation>O assistente não tem níveis para sugerir.</translation>
    </message>
    <message>
        <source>%1 The levels were left as they are.</source>
        <translation>%1 Os níveis ficaram como estavam.</translation>
    </message>
</context>
<context>
    <name>LevelTableModel</name>
    <message>
        <source>Level %1, %2</source>
        <translation>Nível %1, %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of 0 or more, so the cell keeps %3. Type digits only, such as 1500.</source>
        <translation>%1: &quot;%2&quot; não é um número inteiro de 0 ou mais, então a célula mantém %3. Digite apenas algarismos, como 1500.</translation>
    </message>
    <message>
        <source>You typed %1; the largest number a cell holds is %2.</source>
        <translation>Você digitou %1; o maior número que uma célula comporta é %2.</translation>
    </message>
    <message>
        <source>%1: %2 is more than a cell can hold, so it holds %3, the largest number it takes.</source>
        <translation>%1: %2 é mais do que uma célula comporta, então ela fica com %3, o maior número que aceita.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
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
        <translation>Intervalo após</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Decorrido</translation>
    </message>
    <message>
        <source>The presets file held %1 here. A level holds whole numbers of 32 bits, so this is %2; the file holds %2 once presets are saved.</source>
        <translation>O arquivo de predefinições tinha %1 aqui. Um nível guarda números inteiros de 32 bits, então isto é %2; o arquivo terá %2 quando as predefinições forem salvas.</translation>
    </message>
    <message>
        <source>One value of this preset in the presets file was not a whole number a level can hold: the marked cell holds what Varnello uses; point at it to see what the file held.</source>
        <translation>Um valor desta predefinição no arquivo de predefinições não era um número inteiro que um nível comporta: a célula marcada contém o que o Varnello usa; aponte para ela para ver o que o arquivo tinha.</translation>
    </message>
    <message>
        <source>%1 values of this preset in the presets file were not whole numbers a level can hold: the marked cells hold what Varnello uses; point at one to see what the file held.</source>
        <translation>%1 valores desta predefinição no arquivo de predefinições não eram números inteiros que um nível comporta: as células marcadas contêm o que o Varnello usa; aponte para uma delas para ver o que o arquivo tinha.</translation>
    </message>
    <message>
        <source>%1: change the level, or the chips&apos; colour-ups in Chips.</source>
        <translation>%1: mude o nível, ou as trocas de fichas em Fichas.</translation>
    </message>
    <message>
        <source>The %1 are coloured up at the break after this level.</source>
        <translation>As %1 são trocadas no intervalo após este nível.</translation>
    </message>
    <message>
        <source>The %1 are coloured up as the next level begins (no break follows this one).</source>
        <translation>As %1 são trocadas quando o próximo nível começa (nenhum intervalo segue este).</translation>
    </message>
</context>
<context>
    <name>LiveServer</name>
    <message>
        <source>port %1 is already in use by another program</source>
        <translation>a porta %1 já está em uso por outro programa</translation>
    </message>
    <message>
        <source>this account may not use port %1 (ports below 1024 need administrator rights)</source>
        <translation>esta conta não pode usar a porta %1 (portas abaixo de 1024 exigem direitos de administrador)</translation>
    </message>
    <message>
        <source>port %1 could not be opened: %2</source>
        <translation>não foi possível abrir a porta %1: %2</translation>
    </message>
</context>
<context>
    <name>LiveViewController</name>
    <message>
        <source>Room view not started</source>
        <translation>Visão da sala não iniciada</translation>
    </message>
    <message>
        <source>The clock cannot be shown on other devices: %1. The clock itself runs on as usual. Choose another port under File &gt; Preferences… and close the preferences to try again, or close the program that uses the port.</source>
        <translation>O relógio não pode ser mostrado em outros dispositivos: %1. O relógio em si continua normalmente. Escolha outra porta em Arquivo &gt; Preferências… e feche as preferências para tentar de novo, ou feche o programa que usa a porta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Room view not running: %1</source>
        <translation>Visão da sala fora do ar: %1</translation>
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
        <translation>Visão da sala na porta %1, ainda sem endereço de rede · %2</translation>
    </message>
    <message>
        <source>Room view: %1 · %2</source>
        <translation>Visão da sala: %1 · %2</translation>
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
        <translation>Configuração e relógio</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Predefinições</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Níveis</translation>
    </message>
    <message>
        <source>&amp;Tournament</source>
        <translation>&amp;Torneio</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nova predefinição</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salvar predefinição</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Salvar predefinição como</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renomear predefinição</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Excluir predefinição</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Importar predefinição</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Exportar predefinição</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Begin Tournament</source>
        <translation>Iniciar torneio</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Start at Level…</source>
        <translation>Iniciar no nível…</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Set Time Left…</source>
        <translation>Definir tempo restante…</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Pause / Resume	Space</source>
        <translation>Pausar / Retomar	Space</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Próximo nível</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>Previous Level</source>
        <translation>Nível anterior</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>Knock Out a Player</source>
        <translation>Eliminar um jogador</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Undo Knock Out</source>
        <translation>Desfazer eliminação</translation>
    </message>
    <message>
        <source>Ctrl+Shift+K</source>
        <translation>Ctrl+Shift+K</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Adicionar entrada</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Add a Minute</source>
        <translation>Adicionar um minuto</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Take Off a Minute</source>
        <translation>Tirar um minuto</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>New Display Window</source>
        <translation>Nova janela de exibição</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Room View…</source>
        <translation>Visão da sala…</translation>
    </message>
    <message>
        <source>Show the address and QR code that open this clock on phones and TVs</source>
        <translation>Mostrar o endereço e o código QR que abrem este relógio em celulares e TVs</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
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
        <translation>Sobre o Varnello</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Adicionar nível</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Delete Selected Levels</source>
        <translation>Excluir níveis selecionados</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Suggest Levels…</source>
        <translation>Sugerir níveis…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation>Adicionar rebuy</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Undo Rebuy</source>
        <translation>Desfazer rebuy</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation>Adicionar add-on</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Undo Add-On</source>
        <translation>Desfazer add-on</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Pair a Remote…</source>
        <translation>Parear controle remoto…</translation>
    </message>
    <message>
        <source>Let a phone control this clock: scan the code, and the phone&apos;s commands show here</source>
        <translation>Deixar um celular controlar este relógio: escaneie o código, e os comandos do celular aparecem aqui</translation>
    </message>
</context>
<context>
    <name>MoneyPanel</name>
    <message>
        <source>PRIZE POOL</source>
        <translation>PREMIAÇÃO</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>caption</translation>
    </message>
    <message>
        <source>Prize pool</source>
        <translation>Premiação</translation>
    </message>
    <message>
        <source>money</source>
        <translation>money</translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation>FICHAS EM JOGO</translation>
    </message>
    <message>
        <source>Chips in play</source>
        <translation>Fichas em jogo</translation>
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
        <translation>Prêmios</translation>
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
        <translation>Os prêmios padrão pagam cerca de um décimo das entradas, no máximo %1 posições; Prêmios… define as porcentagens à mão.</translation>
    </message>
    <message>
        <source>Played for no money: the clock shows no prize pool.</source>
        <translation>Jogado sem dinheiro: o relógio não mostra premiação.</translation>
    </message>
    <message>
        <source>Played for no money. Enter a buy-in to see the pool and payouts.</source>
        <translation>Jogado sem dinheiro. Informe um buy-in para ver a premiação e os prêmios.</translation>
    </message>
    <message>
        <source>payouts set by hand</source>
        <translation>prêmios definidos à mão</translation>
    </message>
    <message>
        <source>standard payouts, at most %1 places</source>
        <translation>prêmios padrão, no máximo %1 posições</translation>
    </message>
    <message>
        <source>standard payouts</source>
        <translation>prêmios padrão</translation>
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
        <translation>%1: premiação %2, pagando %3 %4 (%5): %6</translation>
    </message>
    <message>
        <source>place</source>
        <translation>posição</translation>
    </message>
    <message>
        <source>places</source>
        <translation>posições</translation>
    </message>
    <message>
        <source>The tournament being played: %1</source>
        <translation>O torneio em andamento: %1</translation>
    </message>
</context>
<context>
    <name>MyWindow</name>
    <message>
        <source>Space pauses and resumes a running clock; it does not begin a tournament. To begin one, press Return or click %1.</source>
        <translation>A barra de espaço pausa e retoma um relógio em andamento; ela não começa um torneio. Para começar um, pressione Enter ou clique em %1.</translation>
    </message>
</context>
<context>
    <name>PayoutStructure</name>
    <message>
        <source>1st</source>
        <translation>1º</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1º</translation>
    </message>
</context>
<context>
    <name>PayoutsPanel</name>
    <message>
        <source>Payouts</source>
        <translation>Prêmios</translation>
    </message>
    <message>
        <source>&amp;Standard payouts for the number of entries</source>
        <translation>&amp;Prêmios padrão pelo número de entradas</translation>
    </message>
    <message>
        <source>One place up to 6 entries, two up to 10, three up to 30, then a tenth of the field, at most 1,000 places</source>
        <translation>Uma posição até 6 entradas, duas até 10, três até 30, depois um décimo das entradas, no máximo 1.000 posições</translation>
    </message>
    <message>
        <source>Payouts by place</source>
        <translation>Prêmios por posição</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Porcentagem (%)</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Add Place</source>
        <translation>Adicionar posição</translation>
    </message>
    <message>
        <source>Pay one more place</source>
        <translation>Pagar uma posição a mais</translation>
    </message>
    <message>
        <source>Remove Last Place</source>
        <translation>Remover última posição</translation>
    </message>
    <message>
        <source>Pay one place fewer</source>
        <translation>Pagar uma posição a menos</translation>
    </message>
    <message>
        <source>For %1 %2 the prize pool is %3. Every place but the first is paid in multiples of %4; first place gets what is left over.</source>
        <translation>Para %1 %2, a premiação é %3. Toda posição, exceto a primeira, é paga em múltiplos de %4; a primeira posição fica com o que sobra.</translation>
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
        <translation>No máximo %1 posições são pagas.</translation>
    </message>
    <message>
        <source>Type each share as a number from 0 to 100.</source>
        <translation>Digite cada porcentagem como um número de 0 a 100.</translation>
    </message>
    <message>
        <source>Give every place a share above 0, or remove the places that are paid nothing.</source>
        <translation>Dê a cada posição uma porcentagem acima de 0, ou remova as posições que não recebem nada.</translation>
    </message>
    <message>
        <source>The shares add up to %1 %; make them add up to 100 % to use them.</source>
        <translation>As porcentagens somam %1 %; faça-as somar 100 % para usá-las.</translation>
    </message>
    <message>
        <source>1 place paid; the shares add up to 100 %.</source>
        <translation>1 posição paga; as porcentagens somam 100 %.</translation>
    </message>
    <message>
        <source>%1 places paid; the shares add up to 100 %.</source>
        <translation>%1 posições pagas; as porcentagens somam 100 %.</translation>
    </message>
</context>
<context>
    <name>PlanChart</name>
    <message>
        <source>Big blind in starting stacks against time</source>
        <translation>Big blind em stacks iniciais ao longo do tempo</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>expected end</source>
        <translation>término previsto</translation>
    </message>
    <message>
        <source>big blind in starting stacks</source>
        <translation>big blind em stacks iniciais</translation>
    </message>
</context>
<context>
    <name>PlanPanel</name>
    <message>
        <source>Plan a Structure</source>
        <translation>Planejar uma estrutura</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Jogadores:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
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
        <translation>&amp;Duração:</translation>
    </message>
    <message>
        <source>Length in hours</source>
        <translation>Duração em horas</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> horas</translation>
    </message>
    <message>
        <source>&amp;Finish by:</source>
        <translation>&amp;Término até:</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>When the first level begins</source>
        <translation>Quando o primeiro nível começa</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Finishing time</source>
        <translation>Hora de término</translation>
    </message>
    <message>
        <source>Le&amp;vel length:</source>
        <translation>Duração do &amp;nível:</translation>
    </message>
    <message>
        <source>Level length in minutes</source>
        <translation>Duração do nível em minutos</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Break after every:</source>
        <translation>&amp;Intervalo a cada:</translation>
    </message>
    <message>
        <source>Break after every so many levels</source>
        <translation>Intervalo a cada tantos níveis</translation>
    </message>
    <message>
        <source>no breaks</source>
        <translation>sem intervalos</translation>
    </message>
    <message>
        <source> levels</source>
        <translation> níveis</translation>
    </message>
    <message>
        <source>&amp;Antes from level:</source>
        <translation>&amp;Antes a partir do nível:</translation>
    </message>
    <message>
        <source>Antes from level</source>
        <translation>Antes a partir do nível</translation>
    </message>
    <message>
        <source>no antes</source>
        <translation>sem antes</translation>
    </message>
    <message>
        <source>Big-blind ante</source>
        <translation>Ante do big blind</translation>
    </message>
    <message>
        <source>The big blind pays one ante for the table, as large as the big blind, instead of every player a small one</source>
        <translation>O big blind paga uma ante pela mesa, do tamanho do big blind, em vez de cada jogador pagar uma pequena</translation>
    </message>
    <message>
        <source>What the plan comes to</source>
        <translation>Resultado do plano</translation>
    </message>
    <message>
        <source>The planned levels</source>
        <translation>Os níveis planejados</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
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
        <translation>Termina</translation>
    </message>
    <message>
        <source>After it</source>
        <translation>Depois dele</translation>
    </message>
    <message>
        <source>Use This Structure</source>
        <translation>Usar esta estrutura</translation>
    </message>
    <message>
        <source>break</source>
        <translation>intervalo</translation>
    </message>
    <message>
        <source>colour up the %1</source>
        <translation>trocar as %1</translation>
    </message>
    <message>
        <source>%1 (big blind)</source>
        <translation>%1 (big blind)</translation>
    </message>
    <message>
        <source>Expected length about %1 (asked: %2), %3 levels; each level&apos;s big blind about %4× the last.</source>
        <translation>Duração prevista de cerca de %1 (pedida: %2), %3 níveis; o big blind de cada nível é cerca de %4× o anterior.</translation>
    </message>
    <message>
        <source>No chips in the structure: blinds are rounded to easy numbers only. Add the case&apos;s chips on the setup tab to have them rounded to what the chips pay, with colour-ups.</source>
        <translation>Nenhuma ficha na estrutura: os blinds são arredondados apenas para números fáceis. Adicione as fichas da maleta na aba Configuração para arredondá-los ao que as fichas pagam, com trocas de fichas.</translation>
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
        <translation>Nome (opcional)</translation>
    </message>
    <message>
        <source>Name of the new entry</source>
        <translation>Nome da nova entrada</translation>
    </message>
    <message>
        <source>&amp;Add Entry</source>
        <translation>&amp;Adicionar entrada</translation>
    </message>
    <message>
        <source>Entries without names:</source>
        <translation>Entradas sem nome:</translation>
    </message>
    <message>
        <source>Set &amp;Count</source>
        <translation>Definir &amp;quantidade</translation>
    </message>
    <message>
        <source>&amp;Import Names…</source>
        <translation>&amp;Importar nomes…</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Assento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>&amp;Remove Entry</source>
        <translation>&amp;Remover entrada</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Mesas</translation>
    </message>
    <message>
        <source>The room&apos;s table numbers, the seats at each table, and the seats nobody may take (for example 3, 7).</source>
        <translation>Os números das mesas da sala, os assentos de cada mesa e os assentos que ninguém pode ocupar (por exemplo 3, 7).</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Assentos</translation>
    </message>
    <message>
        <source>Closed seats</source>
        <translation>Assentos bloqueados</translation>
    </message>
    <message>
        <source>Add &amp;Table</source>
        <translation>Adicionar &amp;mesa</translation>
    </message>
    <message>
        <source>Remove Ta&amp;ble</source>
        <translation>Remo&amp;ver mesa</translation>
    </message>
    <message>
        <source>&amp;Fewest Tables</source>
        <translation>Mínim&amp;o de mesas</translation>
    </message>
    <message>
        <source>As many tables of 10 seats as the entries need.</source>
        <translation>Tantas mesas de 10 assentos quantas as entradas precisarem.</translation>
    </message>
    <message>
        <source>Balancing</source>
        <translation>Balanceamento</translation>
    </message>
    <message>
        <source>Tables may differ by:</source>
        <translation>As mesas podem diferir em:</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 jogador</translation>
    </message>
    <message>
        <source>2 players</source>
        <translation>2 jogadores</translation>
    </message>
    <message>
        <source>until</source>
        <translation>até</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>o fim</translation>
    </message>
    <message>
        <source> tables remain</source>
        <translation> mesas restarem</translation>
    </message>
    <message>
        <source>A player moves from:</source>
        <translation>Um jogador sai da:</translation>
    </message>
    <message>
        <source>the longest table, lowest number first</source>
        <translation>mesa mais cheia, menor número primeiro</translation>
    </message>
    <message>
        <source>the longest table, highest number first</source>
        <translation>mesa mais cheia, maior número primeiro</translation>
    </message>
    <message>
        <source>Break a table when the others hold:</source>
        <translation>Fechar uma mesa quando as outras tiverem:</translation>
    </message>
    <message>
        <source>every seat</source>
        <translation>todos os assentos</translation>
    </message>
    <message>
        <source> players each</source>
        <translation> jogadores cada</translation>
    </message>
    <message>
        <source>Breaking order:</source>
        <translation>Ordem de fechamento:</translation>
    </message>
    <message>
        <source>highest number first</source>
        <translation>maior número primeiro</translation>
    </message>
    <message>
        <source>Table numbers in the order they break, for example 15, 12; the others break highest-numbered first.</source>
        <translation>Números das mesas na ordem em que fecham, por exemplo 15, 12; as outras fecham a partir do maior número.</translation>
    </message>
    <message>
        <source>Seating Chart</source>
        <translation>Mapa de assentos</translation>
    </message>
    <message>
        <source>Seating chart</source>
        <translation>Mapa de assentos</translation>
    </message>
    <message>
        <source>Table and seat</source>
        <translation>Mesa e assento</translation>
    </message>
    <message>
        <source>No seats drawn yet.</source>
        <translation>Nenhum assento sorteado ainda.</translation>
    </message>
    <message>
        <source>&amp;Draw Seats</source>
        <translation>&amp;Sortear assentos</translation>
    </message>
    <message>
        <source>&amp;Print Chart…</source>
        <translation>Imprimir ma&amp;pa…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Salvar como P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <source>R&amp;e-Enter…</source>
        <translation>Ree&amp;ntrar…</translation>
    </message>
    <message>
        <source>The player chosen was knocked out and buys back in: a new entry, seated at one of the shortest tables.</source>
        <translation>O jogador escolhido foi eliminado e compra de novo: uma nova entrada, sentada numa das mesas mais vazias.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries, %1 in</source>
        <translation>
            <numerusform>%n entrada, %1 em jogo</numerusform>
            <numerusform>%n entradas, %1 em jogo</numerusform>
        </translation>
    </message>
    <message>
        <source>re-entered as %1</source>
        <translation>reentrou como %1</translation>
    </message>
    <message>
        <source>out, place %1</source>
        <translation>eliminado, posição %1</translation>
    </message>
    <message>
        <source>re-entry of %1</source>
        <translation>reentrada de %1</translation>
    </message>
    <message>
        <source>broken</source>
        <translation>fechada</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Mesa %1</translation>
    </message>
    <message numerus="yes">
        <source>%n player(s)</source>
        <translation>
            <numerusform>%n jogador</numerusform>
            <numerusform>%n jogadores</numerusform>
        </translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Assento %1</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>bloqueado</translation>
    </message>
    <message>
        <source>Seats drawn (draw %1).</source>
        <translation>Assentos sorteados (sorteio %1).</translation>
    </message>
    <message>
        <source> To do: </source>
        <translation> A fazer: </translation>
    </message>
    <message>
        <source>Breaking Order Not Changed</source>
        <translation>Ordem de fechamento não alterada</translation>
    </message>
    <message>
        <source>“%1” is not a list of table numbers. Type the tables in the order they break, for example 15, 12.</source>
        <translation>“%1” não é uma lista de números de mesa. Digite as mesas na ordem em que fecham, por exemplo 15, 12.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fewer Entries</source>
        <translation>Menos entradas</translation>
    </message>
    <message numerus="yes">
        <source>This removes the last %n entries, with their names and seats.</source>
        <translation>
            <numerusform>Isto remove a última entrada, com seu nome e assento.</numerusform>
            <numerusform>Isto remove as últimas %n entradas, com seus nomes e assentos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import Names</source>
        <translation>Importar nomes</translation>
    </message>
    <message>
        <source>Lists of names (*.txt *.csv *.tsv)</source>
        <translation>Listas de nomes (*.txt *.csv *.tsv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Names Not Imported</source>
        <translation>Nomes não importados</translation>
    </message>
    <message>
        <source>Remove Entries</source>
        <translation>Remover entradas</translation>
    </message>
    <message>
        <source>%1 of the entries chosen have a seat. Removing them frees their seats; moves that even the tables are proposed for you to confirm.</source>
        <translation>%1 das entradas escolhidas têm assento. Removê-las libera seus assentos; trocas que equilibram as mesas serão propostas para você confirmar.</translation>
    </message>
    <message>
        <source>Name Not Changed</source>
        <translation>Nome não alterado</translation>
    </message>
    <message>
        <source>An entry&apos;s name cannot be empty. Type a name for entry %1.</source>
        <translation>O nome de uma entrada não pode ficar vazio. Digite um nome para a entrada %1.</translation>
    </message>
    <message>
        <source>Change Tables</source>
        <translation>Alterar mesas</translation>
    </message>
    <message>
        <source>Changing the tables takes back the seat draw: everybody will need a seat again. Draw the seats again afterwards.</source>
        <translation>Alterar as mesas desfaz o sorteio de assentos: todos vão precisar de um assento de novo. Sorteie os assentos de novo depois.</translation>
    </message>
    <message>
        <source>Tables Not Changed</source>
        <translation>Mesas não alteradas</translation>
    </message>
    <message>
        <source>“%1” are not seats of table %2: type seat numbers from 1 to %3, for example 3, 7.</source>
        <translation>“%1” não são assentos da mesa %2: digite números de assento de 1 a %3, por exemplo 3, 7.</translation>
    </message>
    <message>
        <source>A table&apos;s number and its seats are whole numbers, for example table 12 with 10 seats.</source>
        <translation>O número de uma mesa e seus assentos são números inteiros, por exemplo mesa 12 com 10 assentos.</translation>
    </message>
    <message>
        <source>Close a Taken Seat</source>
        <translation>Bloquear um assento ocupado</translation>
    </message>
    <message>
        <source>Seat %1 at table %2 is taken by %3. Close it and give %3 another seat?</source>
        <translation>O assento %1 da mesa %2 está ocupado por %3. Bloqueá-lo e dar outro assento a %3?</translation>
    </message>
    <message>
        <source>Close Seat</source>
        <translation>Bloquear assento</translation>
    </message>
    <message>
        <source>Table Not Added</source>
        <translation>Mesa não adicionada</translation>
    </message>
    <message>
        <source>Table Not Removed</source>
        <translation>Mesa não removida</translation>
    </message>
    <message>
        <source>Table %1 has players or has broken. A table breaks when the others can take its players: confirm the break on the clock page.</source>
        <translation>A mesa %1 tem jogadores ou já foi fechada. Uma mesa fecha quando as outras podem receber seus jogadores: confirme o fechamento na página do relógio.</translation>
    </message>
    <message>
        <source>Draw Seats Again</source>
        <translation>Sortear assentos de novo</translation>
    </message>
    <message>
        <source>The seats are drawn already. A new draw gives everybody a new seat.</source>
        <translation>Os assentos já foram sorteados. Um novo sorteio dá um novo assento a todos.</translation>
    </message>
    <message>
        <source>Draw Again</source>
        <translation>Sortear de novo</translation>
    </message>
    <message>
        <source>Seats Not Drawn</source>
        <translation>Assentos não sorteados</translation>
    </message>
    <message>
        <source>Save Seating Chart</source>
        <translation>Salvar mapa de assentos</translation>
    </message>
    <message>
        <source>Export Seating Chart</source>
        <translation>Exportar mapa de assentos</translation>
    </message>
    <message>
        <source>Entries without names</source>
        <translation>Entradas sem nome</translation>
    </message>
    <message>
        <source>Break a table when the others hold</source>
        <translation>Fechar uma mesa quando as outras tiverem</translation>
    </message>
    <message>
        <source>Breaking order</source>
        <translation>Ordem de fechamento</translation>
    </message>
</context>
<context>
    <name>PreferencesController</name>
    <message>
        <source>Type the length of a break in whole minutes, 1 or more.</source>
        <translation>Digite a duração de um intervalo em minutos inteiros, 1 ou mais.</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <extracomment>The language choice that follows the system&apos;s; %1 is the language that gives, in its own name.</extracomment>
        <translation>Sistema (%1)</translation>
    </message>
    <message>
        <source>The system&apos;s (none)</source>
        <translation>A do sistema (nenhuma)</translation>
    </message>
    <message>
        <source>The system&apos;s (%1 — %2)</source>
        <translation>A do sistema (%1 — %2)</translation>
    </message>
    <message>
        <source>Settings not read</source>
        <translation>Configurações não lidas</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read. %2  Varnello uses the default settings and leaves the file as it is until it next saves its settings; it then keeps a copy of the file beside it.</source>
        <translation>Não foi possível ler o arquivo de configurações %1. %2  O Varnello usa as configurações padrão e deixa o arquivo como está até a próxima vez que salvar suas configurações; então guarda uma cópia do arquivo ao lado dele.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Break length not changed</source>
        <translation>Duração do intervalo não alterada</translation>
    </message>
    <message>
        <source>The break length &quot;%1&quot; is not a whole number of minutes, so breaks stay %2 minutes long. Type a whole number such as 10 in the preferences to change it.</source>
        <translation>A duração do intervalo &quot;%1&quot; não é um número inteiro de minutos, então os intervalos continuam com %2 minutos. Digite um número inteiro como 10 nas preferências para alterá-la.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Configurações não salvas</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2.  The new settings apply until Varnello quits; the file keeps its previous contents. Check that you may write to its folder, then open and close the preferences again.</source>
        <translation>Não foi possível gravar o arquivo de configurações %1: %2.  As novas configurações valem até o Varnello ser fechado; o arquivo mantém o conteúdo anterior. Verifique se você pode gravar na pasta dele e depois abra e feche as preferências de novo.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>the file does not exist; %1 is used instead</source>
        <translation>o arquivo não existe; %1 é usado no lugar</translation>
    </message>
    <message>
        <source>
The settings file keeps these values until you close the preferences, which saves the settings shown here.</source>
        <translation>
O arquivo de configurações mantém estes valores até você fechar as preferências, o que salva as configurações mostradas aqui.</translation>
    </message>
    <message>
        <source>Choose the Sound for a New Level</source>
        <translation>Escolha o som de um novo nível</translation>
    </message>
    <message>
        <source>Choose the Sound for a Break</source>
        <translation>Escolha o som de um intervalo</translation>
    </message>
    <message>
        <source>Cannot play the sound %1: %2</source>
        <translation>Não é possível tocar o som %1: %2</translation>
    </message>
    <message>
        <source>
Choose another sound above, or put the file back.</source>
        <translation>
Escolha outro som acima, ou coloque o arquivo de volta.</translation>
    </message>
    <message>
        <source>Sounds cannot be played on this computer: %1. Start the sound server or connect a sound device, then start Varnello again.</source>
        <translation>Não é possível tocar sons neste computador: %1. Inicie o servidor de som ou conecte um dispositivo de som e depois inicie o Varnello de novo.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Settings that could not be used</source>
        <translation>Configurações que não puderam ser usadas</translation>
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
        <translation>O idioma das janelas, da visão da sala e dos anúncios falados</translation>
    </message>
    <message>
        <source>Varnello uses the new language from its next start.</source>
        <translation>O Varnello usa o novo idioma a partir da próxima inicialização.</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Break length:</source>
        <translation>Duração do intervalo:</translation>
    </message>
    <message>
        <source>Break length in minutes</source>
        <translation>Duração do intervalo em minutos</translation>
    </message>
    <message>
        <source>Length of every break, in whole minutes</source>
        <translation>Duração de cada intervalo, em minutos inteiros</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Tocar sons</translation>
    </message>
    <message>
        <source>Play a sound when a level or a break begins</source>
        <translation>Tocar um som quando um nível ou intervalo começa</translation>
    </message>
    <message>
        <source>New level:</source>
        <translation>Novo nível:</translation>
    </message>
    <message>
        <source>New level sound</source>
        <translation>Som de novo nível</translation>
    </message>
    <message>
        <source>Choose the new level sound</source>
        <translation>Escolher o som de novo nível</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Preview the new level sound</source>
        <translation>Ouvir o som de novo nível</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>New level volume</source>
        <translation>Volume de novo nível</translation>
    </message>
    <message>
        <source>Break:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Som de intervalo</translation>
    </message>
    <message>
        <source>Choose the break sound</source>
        <translation>Escolher o som de intervalo</translation>
    </message>
    <message>
        <source>Preview the break sound</source>
        <translation>Ouvir o som de intervalo</translation>
    </message>
    <message>
        <source>Break volume</source>
        <translation>Volume de intervalo</translation>
    </message>
    <message>
        <source>Sounds that cannot be played</source>
        <translation>Sons que não podem ser tocados</translation>
    </message>
    <message>
        <source>Announcements</source>
        <translation>Anúncios</translation>
    </message>
    <message>
        <source>Speak announcements</source>
        <translation>Falar os anúncios</translation>
    </message>
    <message>
        <source>Speak each new level, break and warning aloud</source>
        <translation>Anunciar em voz alta cada novo nível, intervalo e aviso</translation>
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
        <translation>Testar voz</translation>
    </message>
    <message>
        <source>Speak a sample announcement with this voice, speed and volume</source>
        <translation>Falar um anúncio de exemplo com esta voz, velocidade e volume</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Speaking speed</source>
        <translation>Velocidade da fala</translation>
    </message>
    <message>
        <source>Slower to the left, faster to the right; the middle is the voice&apos;s own pace</source>
        <translation>Mais devagar à esquerda, mais rápido à direita; o meio é o ritmo próprio da voz</translation>
    </message>
    <message>
        <source>Speaking volume</source>
        <translation>Volume da fala</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Aviso:</translation>
    </message>
    <message>
        <source>Warning before the end of a level</source>
        <translation>Aviso antes do fim de um nível</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>1 minute before the end of a level</source>
        <translation>1 minuto antes do fim de um nível</translation>
    </message>
    <message>
        <source>2 minutes before the end of a level</source>
        <translation>2 minutos antes do fim de um nível</translation>
    </message>
    <message>
        <source>5 minutes before the end of a level</source>
        <translation>5 minutos antes do fim de um nível</translation>
    </message>
    <message>
        <source>Speech status</source>
        <translation>Estado da fala</translation>
    </message>
    <message>
        <source>Speech engine and voice</source>
        <translation>Sintetizador e voz</translation>
    </message>
    <message>
        <source>Room view</source>
        <translation>Visão da sala</translation>
    </message>
    <message>
        <source>Show the clock on other devices</source>
        <translation>Mostrar o relógio em outros dispositivos</translation>
    </message>
    <message>
        <source>Phones, tablets and TVs on the same network open the clock in a browser; they can only watch</source>
        <translation>Celulares, tablets e TVs na mesma rede abrem o relógio num navegador; eles só podem assistir</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Room view port</source>
        <translation>Porta da visão da sala</translation>
    </message>
    <message>
        <source>The address to open is under Tournament &gt; Room View…</source>
        <translation>O endereço a abrir está em Torneio &gt; Visão da sala…</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Moeda:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>The currency of buy-ins, the prize pool and the payouts</source>
        <translation>A moeda dos buy-ins, da premiação e dos prêmios</translation>
    </message>
    <message>
        <source>Round &amp;payouts to multiples of:</source>
        <translation>Arredondar &amp;prêmios para múltiplos de:</translation>
    </message>
    <message>
        <source>Round payouts to multiples of</source>
        <translation>Arredondar prêmios para múltiplos de</translation>
    </message>
    <message>
        <source>Every place but the first is paid in multiples of this; first place gets what is left over</source>
        <translation>Toda posição, exceto a primeira, é paga em múltiplos deste valor; a primeira posição fica com o que sobra</translation>
    </message>
    <message>
        <source>Show player names in the room view</source>
        <translation>Mostrar os nomes dos jogadores na visão da sala</translation>
    </message>
    <message>
        <source>Off: the room view&apos;s seats and Find my seat know the players by their entry numbers only</source>
        <translation>Desligado: os assentos da visão da sala e Encontrar meu assento conhecem os jogadores só pelo número da entrada</translation>
    </message>
    <message>
        <source>Let paired phones control the clock</source>
        <translation>Deixar celulares pareados controlarem o relógio</translation>
    </message>
    <message>
        <source>Let paired phones control the clock (Tournament &gt; Pair a Remote…)</source>
        <translation>Deixar celulares pareados controlarem o relógio (Torneio &gt; Parear controle remoto…)</translation>
    </message>
    <message>
        <source>A phone paired by its code can pause, knock out, add time and change levels; every other device only watches</source>
        <translation>Um celular pareado pelo código pode pausar, eliminar, adicionar tempo e mudar de nível; qualquer outro dispositivo só assiste</translation>
    </message>
    <message>
        <source>Show the expected end on the room&apos;s displays</source>
        <translation>Mostrar o término previsto nas telas da sala</translation>
    </message>
    <message>
        <source>Off: only the clock page shows when the tournament is expected to end</source>
        <translation>Desligado: só a página do relógio mostra quando o torneio deve terminar</translation>
    </message>
</context>
<context>
    <name>PresetNamePanel</name>
    <message>
        <source>Preset Name</source>
        <translation>Nome da predefinição</translation>
    </message>
    <message>
        <source>Name of the new preset:</source>
        <translation>Nome da nova predefinição:</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nome da predefinição</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Salvar predefinição como</translation>
    </message>
    <message>
        <source>Save the current levels as a new preset named:</source>
        <translation>Salvar os níveis atuais como uma nova predefinição chamada:</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renomear predefinição</translation>
    </message>
    <message>
        <source>New name for the selected preset:</source>
        <translation>Novo nome para a predefinição selecionada:</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nova predefinição</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>Invalid filename or access error</source>
        <translation>Nome de arquivo inválido ou erro de acesso</translation>
    </message>
    <message>
        <source>The presets data file %1 was invalid or there was a file access error.  Overwrite file with default settings?</source>
        <translation>O arquivo de predefinições %1 era inválido ou houve um erro de acesso ao arquivo.  Sobrescrever o arquivo com as configurações padrão?</translation>
    </message>
    <message>
        <source>The presets data file %1 does not contain a valid set of presets.  Overwrite file with default settings?</source>
        <translation>O arquivo de predefinições %1 não contém um conjunto válido de predefinições.  Sobrescrever o arquivo com as configurações padrão?</translation>
    </message>
    <message>
        <source>Invalid presets file</source>
        <translation>Arquivo de predefinições inválido</translation>
    </message>
    <message>
        <source>No presets in the presets file</source>
        <translation>Nenhuma predefinição no arquivo de predefinições</translation>
    </message>
    <message>
        <source>The presets data file %1 holds no presets.  Overwrite file with default settings?</source>
        <translation>O arquivo de predefinições %1 não contém predefinições.  Sobrescrever o arquivo com as configurações padrão?</translation>
    </message>
    <message>
        <source>The file could not be read, or it is not a property list with a dictionary of presets at its top.</source>
        <translation>Não foi possível ler o arquivo, ou ele não é uma lista de propriedades com um dicionário de predefinições no topo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The file holds no presets.</source>
        <translation>O arquivo não contém predefinições.</translation>
    </message>
    <message>
        <source>Preset: %1
Problem: %2</source>
        <translation>Predefinição: %1
Problema: %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>it could not be read, and no copy of it could be kept as %1 (%2)</source>
        <translation>não foi possível lê-lo, e nenhuma cópia dele pôde ser guardada como %1 (%2)</translation>
    </message>
    <message>
        <source>Presets file changed</source>
        <translation>Arquivo de predefinições alterado</translation>
    </message>
    <message>
        <source>The presets file %1 was changed by another program after Varnello read it.  Reload it to use the presets it holds now (your unsaved changes stay in the level table), or keep yours: Varnello then saves your presets and keeps the other file as %2.</source>
        <translation>O arquivo de predefinições %1 foi alterado por outro programa depois que o Varnello o leu.  Recarregue-o para usar as predefinições que ele contém agora (suas alterações não salvas ficam na tabela de níveis), ou mantenha as suas: o Varnello então salva suas predefinições e guarda o outro arquivo como %2.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Manter as minhas</translation>
    </message>
    <message>
        <source>the other program&apos;s version could not be kept as %1 (%2)</source>
        <translation>não foi possível guardar a versão do outro programa como %1 (%2)</translation>
    </message>
    <message>
        <source>Presets not saved</source>
        <translation>Predefinições não salvas</translation>
    </message>
    <message>
        <source>The presets file %1 could not be written: %2.  Your presets are still here and the file keeps its previous contents. Check that you may write to its folder, then save again.</source>
        <translation>Não foi possível gravar o arquivo de predefinições %1: %2.  Suas predefinições continuam aqui e o arquivo mantém o conteúdo anterior. Verifique se você pode gravar na pasta dele e depois salve de novo.</translation>
    </message>
    <message>
        <source>Unreadable presets kept</source>
        <translation>Predefinições ilegíveis guardadas</translation>
    </message>
    <message>
        <source>The presets file %1 could not be read, so Varnello kept it as %2 before replacing it.  To get those presets back, repair that copy (Show Details names the problem) and import it with Import Preset in the Presets menu.</source>
        <translation>Não foi possível ler o arquivo de predefinições %1, então o Varnello o guardou como %2 antes de substituí-lo.  Para recuperar essas predefinições, conserte essa cópia (Mostrar detalhes indica o problema) e importe-a com Importar predefinição no menu Predefinições.</translation>
    </message>
    <message>
        <source>Export Levels to File</source>
        <translation>Exportar níveis para arquivo</translation>
    </message>
    <message>
        <source>Export:</source>
        <translation>Exportar:</translation>
    </message>
    <message>
        <source>Preset not exported</source>
        <translation>Predefinição não exportada</translation>
    </message>
    <message>
        <source>%1 is the file that holds all your presets.  No file was changed. Export to a file of another name.</source>
        <translation>%1 é o arquivo que contém todas as suas predefinições.  Nenhum arquivo foi alterado. Exporte para um arquivo com outro nome.</translation>
    </message>
    <message>
        <source>The preset could not be written to %1: %2.  No file was changed. Choose a folder you may write to and export again.</source>
        <translation>Não foi possível gravar a predefinição em %1: %2.  Nenhum arquivo foi alterado. Escolha uma pasta em que você possa gravar e exporte de novo.</translation>
    </message>
    <message>
        <source>Import Levels from File</source>
        <translation>Importar níveis de arquivo</translation>
    </message>
    <message>
        <source>It is a property list, but it holds no presets.</source>
        <translation>É uma lista de propriedades, mas não contém predefinições.</translation>
    </message>
    <message>
        <source>It is a property list, but its entry &quot;%1&quot; is not a blind structure of five arrays of numbers (Show Details says what is wrong with it).</source>
        <translation>É uma lista de propriedades, mas sua entrada &quot;%1&quot; não é uma estrutura de blinds de cinco listas de números (Mostrar detalhes diz o que está errado).</translation>
    </message>
    <message>
        <source>Presets not imported</source>
        <translation>Predefinições não importadas</translation>
    </message>
    <message>
        <source>%1 is not a presets file that Varnello can import.  %2  Nothing was imported and no file was changed.</source>
        <translation>%1 não é um arquivo de predefinições que o Varnello possa importar.  %2  Nada foi importado e nenhum arquivo foi alterado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now &quot;%2&quot;</source>
        <translation>&quot;%1&quot; agora é &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, level %2, %3: %4 is read as %5</source>
        <translation>&quot;%1&quot;, nível %2, %3: %4 é lido como %5</translation>
    </message>
    <message>
        <source>%1 was read, but not every value in it as it stands.</source>
        <translation>%1 foi lido, mas nem todos os valores dele como estão.</translation>
    </message>
    <message>
        <source>
... and %1 more (Show Details lists them all).</source>
        <translation>
… e mais %1 (Mostrar detalhes lista todos).</translation>
    </message>
    <message>
        <source>  A level holds whole numbers of 32 bits, so fractions are cut and numbers beyond that range held at its end:

%1

The level table marks these cells.</source>
        <translation>  Um nível guarda números inteiros de 32 bits, então frações são cortadas e números fora dessa faixa ficam no limite dela:

%1

A tabela de níveis marca essas células.</translation>
    </message>
    <message>
        <source>

The file holds the values as Varnello reads them once presets are next saved; keep a copy of it first if you need the values as they were.</source>
        <translation>

O arquivo guarda os valores como o Varnello os lê quando as predefinições forem salvas da próxima vez; guarde antes uma cópia dele se precisar dos valores como eram.</translation>
    </message>
    <message>
        <source>

That file is left as it is; your presets file holds these presets as Varnello reads them once presets are next saved.</source>
        <translation>

Esse arquivo fica como está; seu arquivo de predefinições guarda estas predefinições como o Varnello as lê quando as predefinições forem salvas da próxima vez.</translation>
    </message>
    <message>
        <source>Presets read with changes</source>
        <translation>Predefinições lidas com alterações</translation>
    </message>
    <message>
        <source>Imported presets renamed</source>
        <translation>Predefinições importadas renomeadas</translation>
    </message>
    <message>
        <source>%1 of the imported presets had the name of a preset already in the list, so they were renamed:

%2

The presets you had keep their names and levels.</source>
        <translation>%1 das predefinições importadas tinham o nome de uma predefinição que já está na lista, então foram renomeadas:

%2

As predefinições que você tinha mantêm seus nomes e níveis.</translation>
    </message>
</context>
<context>
    <name>PresetsFile</name>
    <message>
        <source>Invalid presets file, the object in %1 was not a valid dictionary</source>
        <translation>Arquivo de predefinições inválido: o objeto em %1 não era um dicionário válido</translation>
    </message>
    <message>
        <source>Invalid presets file, insufficient information for %1</source>
        <translation>Arquivo de predefinições inválido: informações insuficientes para %1</translation>
    </message>
    <message>
        <source>Invalid presets file, the object in %1 was not a valid array</source>
        <translation>Arquivo de predefinições inválido: o objeto em %1 não era uma lista válida</translation>
    </message>
    <message>
        <source>Invalid presets file, length of level data in %1 does not match</source>
        <translation>Arquivo de predefinições inválido: o comprimento dos dados de níveis em %1 não confere</translation>
    </message>
    <message>
        <source>Blind presets &quot;%1&quot; is at least one data array</source>
        <translation>Falta pelo menos uma lista de dados na predefinição &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Element %1 in the %2 array &quot;%3&quot; is of type %4 rather than NSNumber</source>
        <translation>O elemento %1 da lista &quot;%3&quot; de %2 é do tipo %4 em vez de NSNumber</translation>
    </message>
</context>
<context>
    <name>PropertyList</name>
    <message>
        <source>it is cut off</source>
        <translation>ele está cortado</translation>
    </message>
    <message>
        <source>an object reaches beyond its part of the file</source>
        <translation>um objeto vai além da sua parte do arquivo</translation>
    </message>
    <message>
        <source>a reference points to no object</source>
        <translation>uma referência não aponta para nenhum objeto</translation>
    </message>
    <message>
        <source>an object&apos;s offset lies outside the file</source>
        <translation>a posição de um objeto fica fora do arquivo</translation>
    </message>
    <message>
        <source>an object has a damaged length</source>
        <translation>um objeto tem um comprimento danificado</translation>
    </message>
    <message>
        <source>a string is longer than the file</source>
        <translation>uma cadeia de texto é mais longa que o arquivo</translation>
    </message>
    <message>
        <source>a dictionary key is not a string</source>
        <translation>uma chave de dicionário não é uma cadeia de texto</translation>
    </message>
    <message>
        <source>it holds an object of an unknown kind</source>
        <translation>ele contém um objeto de um tipo desconhecido</translation>
    </message>
    <message>
        <source>its objects refer to each other far more often than a real file does</source>
        <translation>seus objetos se referem uns aos outros com muito mais frequência do que num arquivo real</translation>
    </message>
    <message>
        <source>it is cut off or damaged</source>
        <translation>ele está cortado ou danificado</translation>
    </message>
    <message>
        <source>a container is longer than the file</source>
        <translation>um contêiner é mais longo que o arquivo</translation>
    </message>
    <message>
        <source>The file is a damaged binary property list: %1.</source>
        <translation>O arquivo é uma lista de propriedades binária danificada: %1.</translation>
    </message>
    <message>
        <source>its encoding &quot;%1&quot; is not one this program reads</source>
        <translation>a codificação &quot;%1&quot; dele não é uma que este programa lê</translation>
    </message>
    <message>
        <source>a tag has no name</source>
        <translation>uma tag não tem nome</translation>
    </message>
    <message>
        <source>its document type declares entities</source>
        <translation>o tipo de documento dele declara entidades</translation>
    </message>
    <message>
        <source>the file ends inside its document type</source>
        <translation>o arquivo termina dentro do tipo de documento</translation>
    </message>
    <message>
        <source>an &amp; does not start an entity</source>
        <translation>um &amp; não inicia uma entidade</translation>
    </message>
    <message>
        <source>&amp;%1; is no character</source>
        <translation>&amp;%1; não é um caractere</translation>
    </message>
    <message>
        <source>it refers to an unknown entity &amp;%1;</source>
        <translation>ele se refere a uma entidade desconhecida &amp;%1;</translation>
    </message>
    <message>
        <source>text stands outside of any value</source>
        <translation>há texto fora de qualquer valor</translation>
    </message>
    <message>
        <source>the file ends inside a tag</source>
        <translation>o arquivo termina dentro de uma tag</translation>
    </message>
    <message>
        <source>an attribute has no value</source>
        <translation>um atributo não tem valor</translation>
    </message>
    <message>
        <source>an attribute value is not quoted</source>
        <translation>um valor de atributo não está entre aspas</translation>
    </message>
    <message>
        <source>&lt;%1&gt; stands inside &lt;%2&gt;</source>
        <translation>&lt;%1&gt; está dentro de &lt;%2&gt;</translation>
    </message>
    <message>
        <source>a &lt;plist&gt; element stands inside another value</source>
        <translation>um elemento &lt;plist&gt; está dentro de outro valor</translation>
    </message>
    <message>
        <source>there is more than one value at the top</source>
        <translation>há mais de um valor no topo</translation>
    </message>
    <message>
        <source>a &lt;key&gt; stands outside a dictionary</source>
        <translation>uma &lt;key&gt; está fora de um dicionário</translation>
    </message>
    <message>
        <source>a value in a dictionary has no &lt;key&gt;</source>
        <translation>um valor de um dicionário não tem &lt;key&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is no property-list element</source>
        <translation>&lt;%1&gt; não é um elemento de lista de propriedades</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; não é um número inteiro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>&lt;%1/&gt; holds text</source>
        <translation>&lt;%1/&gt; contém texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>&quot;%1&quot; não é uma data</translation>
    </message>
    <message>
        <source>a closing tag is not closed</source>
        <translation>uma tag de fechamento não está fechada</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes nothing</source>
        <translation>&lt;/%1&gt; não fecha nada</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt;</source>
        <translation>&lt;/%1&gt; fecha &lt;%2&gt;</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; has no value</source>
        <translation>a chave &quot;%1&quot; não tem valor</translation>
    </message>
    <message>
        <source>the file ends inside a processing instruction</source>
        <translation>o arquivo termina dentro de uma instrução de processamento</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>o arquivo termina dentro de um comentário</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>o arquivo termina dentro de uma seção CDATA</translation>
    </message>
    <message>
        <source>the document type stands after the first element</source>
        <translation>o tipo de documento está depois do primeiro elemento</translation>
    </message>
    <message>
        <source>the piece does not end between two entries</source>
        <translation>o trecho não termina entre duas entradas</translation>
    </message>
    <message>
        <source>the file ends inside a value</source>
        <translation>o arquivo termina dentro de um valor</translation>
    </message>
    <message>
        <source>it holds no value</source>
        <translation>ele não contém nenhum valor</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>The file is not a valid property list: %1.</source>
        <translation>O arquivo não é uma lista de propriedades válida: %1.</translation>
    </message>
    <message>
        <source>The file is not a valid property list: %1 (%2).</source>
        <translation>O arquivo não é uma lista de propriedades válida: %1 (%2).</translation>
    </message>
    <message>
        <source>One text held control characters or other characters that a property list cannot keep (the first: &quot;%1&quot;); each of them is read as the replacement character �.</source>
        <translation>Um texto continha caracteres de controle ou outros caracteres que uma lista de propriedades não consegue guardar (o primeiro: &quot;%1&quot;); cada um deles é lido como o caractere de substituição �.</translation>
    </message>
    <message>
        <source>%1 texts held control characters or other characters that a property list cannot keep (the first: &quot;%2&quot;); each of them is read as the replacement character �.</source>
        <translation>%1 textos continham caracteres de controle ou outros caracteres que uma lista de propriedades não consegue guardar (o primeiro: &quot;%2&quot;); cada um deles é lido como o caractere de substituição �.</translation>
    </message>
    <message>
        <source>One whole number lies beyond the range of 64 bits (the first: %1); each is read as the nearest end of that range, 9223372036854775807 or -9223372036854775808.</source>
        <translation>Um número inteiro fica fora do intervalo de 64 bits (o primeiro: %1); cada um é lido como a ponta mais próxima desse intervalo, 9223372036854775807 ou -9223372036854775808.</translation>
    </message>
    <message>
        <source>%1 whole numbers lie beyond the range of 64 bits (the first: %2); each is read as the nearest end of that range, 9223372036854775807 or -9223372036854775808.</source>
        <translation>%1 números inteiros ficam fora do intervalo de 64 bits (o primeiro: %2); cada um é lido como a ponta mais próxima desse intervalo, 9223372036854775807 ou -9223372036854775808.</translation>
    </message>
    <message>
        <source>The file nests its values more than %1 levels deep, far more than any settings or presets file does.</source>
        <translation>O arquivo aninha seus valores em mais de %1 níveis de profundidade, muito mais que qualquer arquivo de configurações ou de predefinições.</translation>
    </message>
    <message>
        <source>The file is %1 MiB, more than the %2 MiB a settings or presets file may have.</source>
        <translation>O arquivo tem %1 MiB, mais que os %2 MiB que um arquivo de configurações ou de predefinições pode ter.</translation>
    </message>
    <message>
        <source>The file is a folder, a device or a named pipe, not a regular file, so it was not read.</source>
        <translation>O arquivo é uma pasta, um dispositivo ou um pipe nomeado, não um arquivo comum, então não foi lido.</translation>
    </message>
    <message>
        <source>There is no file at this path.</source>
        <translation>Não há nenhum arquivo neste caminho.</translation>
    </message>
    <message>
        <source>The file could not be examined: %1.</source>
        <translation>Não foi possível examinar o arquivo: %1.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1.</source>
        <translation>Não foi possível abrir o arquivo: %1.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>Não foi possível ler o arquivo: %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>The file holds a property list of the type %1 where a dictionary was expected.</source>
        <translation>O arquivo contém uma lista de propriedades do tipo %1 onde se esperava um dicionário.</translation>
    </message>
</context>
<context>
    <name>RemoteCommands</name>
    <message>
        <source>No tournament is running. Begin it on the clock&apos;s computer.</source>
        <translation>Nenhum torneio em andamento. Inicie-o no computador do relógio.</translation>
    </message>
    <message>
        <source>This is the last level: moving on ends the tournament. End it on the clock&apos;s computer.</source>
        <translation>Este é o último nível: avançar encerra o torneio. Encerre-o no computador do relógio.</translation>
    </message>
    <message>
        <source>The clock is paused: resume it first.</source>
        <translation>O relógio está pausado: retome-o primeiro.</translation>
    </message>
    <message>
        <source>Only one player is left.</source>
        <translation>Só resta um jogador.</translation>
    </message>
    <message>
        <source>No player has been knocked out.</source>
        <translation>Nenhum jogador foi eliminado.</translation>
    </message>
    <message>
        <source>This clock does not know that command.</source>
        <translation>Este relógio não conhece esse comando.</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Retomado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Knocked out a player (%1 left)</source>
        <translation>Jogador eliminado (restam %1)</translation>
    </message>
    <message>
        <source>Brought back a player (%1 left)</source>
        <translation>Jogador trazido de volta (restam %1)</translation>
    </message>
    <message>
        <source>Added an entry (%1 players)</source>
        <translation>Entrada adicionada (%1 jogadores)</translation>
    </message>
    <message>
        <source>Added a minute</source>
        <translation>Minuto adicionado</translation>
    </message>
    <message>
        <source>Took a minute off</source>
        <translation>Minuto tirado</translation>
    </message>
    <message>
        <source>Moved on to the next level</source>
        <translation>Avançou para o próximo nível</translation>
    </message>
    <message>
        <source>Went back a level</source>
        <translation>Voltou um nível</translation>
    </message>
    <message>
        <source>Added a rebuy</source>
        <translation>Rebuy adicionado</translation>
    </message>
    <message>
        <source>Added an add-on</source>
        <translation>Add-on adicionado</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Choose the player to knock out.</source>
        <translation>Escolha o jogador a eliminar.</translation>
    </message>
    <message>
        <source>Knocked out %1</source>
        <translation>%1 eliminado</translation>
    </message>
    <message>
        <source>Brought back %1</source>
        <translation>%1 trazido de volta</translation>
    </message>
    <message>
        <source>Every open seat is taken. Add a table or open a closed seat on the Players tab of the clock&apos;s computer, then add the entry.</source>
        <translation>Todos os assentos livres estão ocupados. Adicione uma mesa ou libere um assento bloqueado na aba Jogadores do computador do relógio e depois adicione a entrada.</translation>
    </message>
    <message>
        <source>Added entry %1 at table %2, seat %3</source>
        <translation>Entrada %1 adicionada na mesa %2, assento %3</translation>
    </message>
    <message>
        <source>Added entry %1</source>
        <translation>Entrada %1 adicionada</translation>
    </message>
    <message>
        <source>%1 is not possible now.</source>
        <translation>“%1” não é possível agora.</translation>
    </message>
    <message>
        <source>%1 is not in the tournament any more, or is the last player left.</source>
        <translation>%1 não está mais no torneio, ou é o último jogador restante.</translation>
    </message>
</context>
<context>
    <name>RemoteController</name>
    <message>
        <source>Phone %1</source>
        <translation>Celular %1</translation>
    </message>
    <message>
        <source>The remote is off. Turn it on below to run this clock from a phone: pause, knock out, add time or move between levels while you walk the room.</source>
        <translation>O controle remoto está desligado. Ligue-o abaixo para comandar este relógio por um celular: pausar, eliminar, adicionar tempo ou mudar de nível enquanto você circula pela sala.</translation>
    </message>
    <message>
        <source>The room view is not running, so no phone can reach the clock. Turn the room view on (Tournament &gt; Room View…).</source>
        <translation>A visão da sala não está ligada, então nenhum celular alcança o relógio. Ligue a visão da sala (Torneio &gt; Visão da sala…).</translation>
    </message>
    <message>
        <source>This computer has no network address a phone can reach. Connect it to the room&apos;s network, then press New Code.</source>
        <translation>Este computador não tem um endereço de rede que um celular alcance. Conecte-o à rede da sala e depois pressione Novo código.</translation>
    </message>
    <message>
        <source>Scan the code with the phone&apos;s camera, on the same network as this computer. The phone stays paired until you unpair it; its commands show on the clock page. The network is plain HTTP: use a private network and unpair the phones after the event.</source>
        <translation>Escaneie o código com a câmera do celular, na mesma rede deste computador. O celular fica pareado até você desparear; os comandos dele aparecem na página do relógio. A rede usa HTTP simples: use uma rede privada e despareie os celulares depois do evento.</translation>
    </message>
    <message>
        <source>The code pairs one phone, within %1:%2.</source>
        <translation>O código pareia um celular, em até %1:%2.</translation>
    </message>
    <message>
        <source>The code has expired. Press New Code for another.</source>
        <translation>O código expirou. Pressione Novo código para gerar outro.</translation>
    </message>
    <message>
        <source>%1 is paired. Press New Code to pair another phone.</source>
        <translation>%1 está pareado. Pressione Novo código para parear outro telefone.</translation>
    </message>
</context>
<context>
    <name>RemoteDevices</name>
    <message>
        <source>Too many pairing attempts: wait a minute, then scan a new code.</source>
        <translation>Tentativas de pareamento demais: espere um minuto e depois escaneie um novo código.</translation>
    </message>
    <message>
        <source>This pairing code is not valid: it was used already, it is older than two minutes, or it was mistyped. Show a new code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation>Este código de pareamento não é válido: já foi usado, tem mais de dois minutos ou foi digitado errado. Mostre um novo código com Torneio &gt; Parear controle remoto… no computador do relógio e escaneie-o.</translation>
    </message>
    <message>
        <source>Phone %1</source>
        <translation>Celular %1</translation>
    </message>
</context>
<context>
    <name>RemoteHub</name>
    <message>
        <source>The clock was closed.</source>
        <translation>O relógio foi fechado.</translation>
    </message>
    <message>
        <source>The remote was turned off on the clock&apos;s computer. This phone can still watch the clock.</source>
        <translation>O controle remoto foi desligado no computador do relógio. Este celular ainda pode acompanhar o relógio.</translation>
    </message>
    <message>
        <source>A command is at most %1 bytes: this one was refused.</source>
        <translation>Um comando tem no máximo %1 bytes: este foi recusado.</translation>
    </message>
    <message>
        <source>Only the remote&apos;s own page may send commands.</source>
        <translation>Só a própria página do controle remoto pode enviar comandos.</translation>
    </message>
    <message>
        <source>The remote is turned off. Turn it on in the preferences of the clock&apos;s computer. This phone can still watch the clock.</source>
        <translation>O controle remoto está desligado. Ligue-o nas preferências do computador do relógio. Este celular ainda pode acompanhar o relógio.</translation>
    </message>
    <message>
        <source>Too many remotes are connected. Try again later.</source>
        <translation>Controles remotos conectados demais. Tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>A command must be a JSON object.</source>
        <translation>Um comando deve ser um objeto JSON.</translation>
    </message>
    <message>
        <source>This phone is not paired with the clock, or it was unpaired. It can still watch the clock. To control it, show a pairing code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation>Este celular não está pareado com o relógio, ou foi despareado. Ele ainda pode acompanhar o relógio. Para controlá-lo, mostre um código de pareamento com Torneio &gt; Parear controle remoto… no computador do relógio e escaneie-o.</translation>
    </message>
    <message>
        <source>Too many commands at once (at most %1 a second): this one was not applied.</source>
        <translation>Comandos demais de uma vez (no máximo %1 por segundo): este não foi aplicado.</translation>
    </message>
    <message>
        <source>The message names no command.</source>
        <translation>A mensagem não indica nenhum comando.</translation>
    </message>
    <message>
        <source>The clock takes no commands.</source>
        <translation>O relógio não aceita comandos.</translation>
    </message>
    <message>
        <source>This phone was unpaired on the clock&apos;s computer. It can still watch the clock.</source>
        <translation>Este celular foi despareado no computador do relógio. Ele ainda pode acompanhar o relógio.</translation>
    </message>
</context>
<context>
    <name>RemotePairingWindow</name>
    <message>
        <source>Pair a Remote</source>
        <translation>Parear controle remoto</translation>
    </message>
    <message>
        <source>The remote is off.</source>
        <translation>O controle remoto está desligado.</translation>
    </message>
    <message>
        <source>&amp;Let paired phones control this clock</source>
        <translation>&amp;Deixar celulares pareados controlarem este relógio</translation>
    </message>
    <message>
        <source>The same switch as in File &gt; Preferences: kept for the next start. Turning it on also turns on the room view.</source>
        <translation>O mesmo interruptor de Arquivo &gt; Preferências: vale também na próxima inicialização. Ligá-lo também liga a visão da sala.</translation>
    </message>
    <message>
        <source>QR code that pairs a phone</source>
        <translation>Código QR que pareia um celular</translation>
    </message>
    <message>
        <source>Address the phone opens</source>
        <translation>Endereço que o celular abre</translation>
    </message>
    <message>
        <source>The address of this computer on the network the phone is on</source>
        <translation>O endereço deste computador na rede em que o celular está</translation>
    </message>
    <message>
        <source>&amp;New Code</source>
        <translation>&amp;Novo código</translation>
    </message>
    <message>
        <source>Show a new pairing code, good once for two minutes</source>
        <translation>Mostrar um novo código de pareamento, válido uma vez por dois minutos</translation>
    </message>
    <message>
        <source>Paired phones (double-click a name to rename it):</source>
        <translation>Celulares pareados (clique duas vezes num nome para renomeá-lo):</translation>
    </message>
    <message>
        <source>Paired phones</source>
        <translation>Celulares pareados</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>&amp;Unpair</source>
        <translation>Des&amp;parear</translation>
    </message>
    <message>
        <source>The chosen phone can no longer give commands, from now on</source>
        <translation>O celular escolhido não pode mais dar comandos, a partir de agora</translation>
    </message>
    <message>
        <source>Unpair &amp;All</source>
        <translation>Desparear &amp;todos</translation>
    </message>
    <message>
        <source>No phone can give commands any more, from now on: do this after the event</source>
        <translation>Nenhum celular pode mais dar comandos, a partir de agora: faça isto depois do evento</translation>
    </message>
    <message>
        <source>No phone is paired.</source>
        <translation>Nenhum celular pareado.</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>ainda não</translation>
    </message>
</context>
<context>
    <name>ResumeOffer</name>
    <message>
        <source>Saved Tournament Unreadable</source>
        <translation>Torneio salvo ilegível</translation>
    </message>
    <message>
        <source>The tournament saved in “%1” cannot be resumed: %2. The file could not be moved aside and stays as it is; Varnello starts without it.</source>
        <translation>O torneio salvo em “%1” não pode ser retomado: %2. O arquivo não pôde ser posto de lado e fica como está; o Varnello inicia sem ele.</translation>
    </message>
    <message>
        <source>The tournament saved in “%1” cannot be resumed: %2. The file was kept as “%3”; Varnello starts without it.</source>
        <translation>O torneio salvo em “%1” não pode ser retomado: %2. O arquivo foi guardado como “%3”; o Varnello inicia sem ele.</translation>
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
        <translation>o intervalo após o nível %1</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>nível %1</translation>
    </message>
    <message>
        <source>%1 with %2 left, %3 of %4 players</source>
        <translation>%1 com %2 restantes, %3 de %4 jogadores</translation>
    </message>
    <message>
        <source>Resume Tournament</source>
        <translation>Retomar torneio</translation>
    </message>
    <message>
        <source>A tournament was running when Varnello stopped. It was last saved at %1, %2 ago: %3. Resume it where it is now (the clock ran on meanwhile), resume it paused where it stood when saved, or discard it?</source>
        <translation>Um torneio estava em andamento quando o Varnello parou. Foi salvo pela última vez às %1, há %2: %3. Retomá-lo onde está agora (o relógio continuou correndo nesse meio-tempo), retomá-lo pausado onde estava quando foi salvo, ou descartá-lo?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Resume Paused</source>
        <translation>Retomar pausado</translation>
    </message>
    <message>
        <source>A paused tournament was open when Varnello stopped: %1. Resume it, paused as it was, or discard it?</source>
        <translation>Um torneio pausado estava aberto quando o Varnello parou: %1. Retomá-lo, pausado como estava, ou descartá-lo?</translation>
    </message>
    <message>
        <source>Tournament Over</source>
        <translation>Torneio encerrado</translation>
    </message>
    <message>
        <source>While Varnello was stopped, the clock of the saved tournament ran past its last level, so the tournament is over. Its last figures stay on the clock page.</source>
        <translation>Enquanto o Varnello estava parado, o relógio do torneio salvo passou do último nível, então o torneio terminou. Os últimos números dele ficam na página do relógio.</translation>
    </message>
</context>
<context>
    <name>RoomNotice</name>
    <message>
        <source>Colour-up</source>
        <translation>Troca de fichas</translation>
    </message>
    <message>
        <source>Chip race</source>
        <translation>Chip race</translation>
    </message>
    <message>
        <source>Expected end</source>
        <translation>Término previsto</translation>
    </message>
</context>
<context>
    <name>RoomPage</name>
    <message>
        <source>Varnello Clock</source>
        <translation>Relógio Varnello</translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation>Nenhum torneio em andamento</translation>
    </message>
    <message>
        <source>Tournament Over</source>
        <translation>Torneio encerrado</translation>
    </message>
    <message>
        <source>Break Time Remaining</source>
        <translation>Tempo restante do intervalo</translation>
    </message>
    <message>
        <source>Round %1 Time Remaining</source>
        <translation>Tempo restante do nível %1</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Blinds and ante</source>
        <translation>Blinds e ante</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>Prize pool and payouts</source>
        <translation>Premiação e prêmios</translation>
    </message>
    <message>
        <source>Table moves</source>
        <translation>Trocas de mesa</translation>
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
        <translation>PRÓXIMOS BLINDS</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>JOGADORES</translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation>STACK MÉDIO</translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation>PRÓXIMO INTERVALO</translation>
    </message>
    <message>
        <source>PRIZE POOL</source>
        <translation>PREMIAÇÃO</translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation>FICHAS EM JOGO</translation>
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
        <translation>PRÊMIOS</translation>
    </message>
    <message>
        <source>BREAK</source>
        <translation>INTERVALO</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>PAUSADO</translation>
    </message>
    <message>
        <source>Find my seat</source>
        <translation>Encontrar meu assento</translation>
    </message>
    <message>
        <source>Connecting to the clock…</source>
        <translation>Conectando ao relógio…</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>The clock refused the connection.</source>
        <translation>O relógio recusou a conexão.</translation>
    </message>
    <message>
        <source>Trying again in 30 seconds.</source>
        <translation>Tentando de novo em 30 segundos.</translation>
    </message>
    <message>
        <source>Connection to the clock lost. Reconnecting…</source>
        <translation>Conexão com o relógio perdida. Reconectando…</translation>
    </message>
    <message>
        <source>No word from the clock: connection lost. Reconnecting…</source>
        <translation>Sem notícias do relógio: conexão perdida. Reconectando…</translation>
    </message>
    <message>
        <source>Varnello Remote</source>
        <translation>Controle remoto Varnello</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Controle remoto</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Knock Out</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Undo Knock Out</source>
        <translation>Desfazer eliminação</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Adicionar entrada</translation>
    </message>
    <message>
        <source>Add Rebuy</source>
        <translation>Adicionar rebuy</translation>
    </message>
    <message>
        <source>Add Add-On</source>
        <translation>Adicionar add-on</translation>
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
        <translation>Nível anterior</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Próximo nível</translation>
    </message>
    <message>
        <source>Tap again: %1</source>
        <translation>Toque de novo: %1</translation>
    </message>
    <message>
        <source>Knock out: seat (table-seat), entry number or name</source>
        <translation>Eliminar: assento (mesa-assento), número de entrada ou nome</translation>
    </message>
    <message>
        <source>3-5, #12 or a name</source>
        <translation>3-5, #12 ou um nome</translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation>mesa %1, assento %2</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>sem assento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Room view</source>
        <translation>Visão da sala</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Paired as %1. Every command here is shown on the clock&apos;s computer.</source>
        <translation>Pareado como %1. Cada comando dado daqui aparece no computador do relógio.</translation>
    </message>
    <message>
        <source>Connected as %1.</source>
        <translation>Conectado como %1.</translation>
    </message>
    <message>
        <source>This phone is not paired: it can only watch the clock. To control it, show a pairing code with Tournament &gt; Pair a Remote… on the clock&apos;s computer and scan it.</source>
        <translation>Este celular não está pareado: ele só pode acompanhar o relógio. Para controlá-lo, mostre um código de pareamento com Torneio &gt; Parear controle remoto… no computador do relógio e escaneie-o.</translation>
    </message>
    <message>
        <source>Find My Seat</source>
        <translation>Encontrar meu assento</translation>
    </message>
    <message>
        <source>Your entry number</source>
        <translation>Seu número de entrada</translation>
    </message>
    <message>
        <source>Your name or entry number</source>
        <translation>Seu nome ou número de entrada</translation>
    </message>
    <message>
        <source>Back to the clock</source>
        <translation>Voltar ao relógio</translation>
    </message>
    <message>
        <source>The seats are not drawn yet.</source>
        <translation>Os assentos ainda não foram sorteados.</translation>
    </message>
    <message>
        <source>No seat found.</source>
        <translation>Nenhum assento encontrado.</translation>
    </message>
    <message>
        <source>Check how your name is spelt or the number on your entry card, or ask the director.</source>
        <translation>Confira como seu nome está escrito ou o número no seu cartão de entrada, ou pergunte ao diretor do torneio.</translation>
    </message>
    <message>
        <source>Type the number on your entry card, or ask the director.</source>
        <translation>Digite o número do seu cartão de entrada, ou pergunte ao diretor do torneio.</translation>
    </message>
    <message>
        <source>Table %1, seat %2</source>
        <translation>Mesa %1, assento %2</translation>
    </message>
    <message>
        <source>%1 (entry %2): table %3, seat %4</source>
        <translation>%1 (entrada %2): mesa %3, assento %4</translation>
    </message>
    <message>
        <source>Entry %1: table %2, seat %3</source>
        <translation>Entrada %1: mesa %2, assento %3</translation>
    </message>
    <message>
        <source>Your table is breaking: the director will give you a new seat.</source>
        <translation>Sua mesa está fechando: o diretor do torneio vai lhe dar um novo assento.</translation>
    </message>
    <message>
        <source>A player of your table moves: %1.</source>
        <translation>Um jogador da sua mesa muda de lugar: %1.</translation>
    </message>
    <message>
        <source>Your table is breaking: your new seat is table %1, seat %2.</source>
        <translation>Sua mesa está fechando: seu novo lugar é mesa %1, assento %2.</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <source>Tournament Over</source>
        <translation>Torneio encerrado</translation>
    </message>
    <message>
        <source>No Tournament Running</source>
        <translation>Nenhum torneio em andamento</translation>
    </message>
    <message>
        <source>Break Time Remaining</source>
        <translation>Tempo restante do intervalo</translation>
    </message>
    <message>
        <source>Round %1 Time Remaining</source>
        <translation>Tempo restante do nível %1</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>JOGADORES</translation>
    </message>
    <message>
        <source>NEXT BREAK</source>
        <translation>PRÓXIMO INTERVALO</translation>
    </message>
    <message>
        <source>AVERAGE STACK</source>
        <translation>STACK MÉDIO</translation>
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
        <translation>PRÓXIMOS BLINDS</translation>
    </message>
    <message>
        <source>PRIZE POOL</source>
        <translation>PREMIAÇÃO</translation>
    </message>
    <message>
        <source>PLACES PAID</source>
        <translation>POSIÇÕES PAGAS</translation>
    </message>
    <message>
        <source>CHIPS IN PLAY</source>
        <translation>FICHAS EM JOGO</translation>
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
        <translation>%1 pagas</translation>
    </message>
    <message>
        <source>Last level</source>
        <translation>Último nível</translation>
    </message>
    <message>
        <source>COLOUR UP</source>
        <translation>TROCA DE FICHAS</translation>
    </message>
    <message>
        <source>CHIP RACE</source>
        <translation>CHIP RACE</translation>
    </message>
    <message>
        <source>the %1</source>
        <extracomment>One chip of a colour-up: its value and, in brackets, its colour&apos;s name.</extracomment>
        <translation>as %1</translation>
    </message>
    <message>
        <source>the %1 (%2)</source>
        <translation>as %1 (%2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Colour up %1</source>
        <translation>Trocar %1</translation>
    </message>
    <message>
        <source>%1 × %2 make a %3</source>
        <translation>%1 × %2 formam uma de %3</translation>
    </message>
    <message>
        <source>a table&apos;s leftovers worth %1 or more make one more %2, no player gets two, nobody is raced out</source>
        <translation>as sobras de uma mesa que valem %1 ou mais formam mais uma de %2, nenhum jogador ganha duas, ninguém sai no chip race</translation>
    </message>
    <message>
        <source>Expected end about %1, after the last level</source>
        <translation>Término previsto por volta de %1, após o último nível</translation>
    </message>
    <message>
        <source>Expected end about %1</source>
        <translation>Término previsto por volta de %1</translation>
    </message>
    <message>
        <source>Ended %1</source>
        <extracomment>In place of the time left once the tournament is over: the time of day it ended.</extracomment>
        <translation>Terminou às %1</translation>
    </message>
    <message>
        <source>Seat %1 → Table %2, seat %3</source>
        <extracomment>A player of the table that breaks: his seat there, and the table and seat he goes to.</extracomment>
        <translation>Assento %1 → Mesa %2, assento %3</translation>
    </message>
</context>
<context>
    <name>RoomViewWindow</name>
    <message>
        <source>Room View</source>
        <translation>Visão da sala</translation>
    </message>
    <message>
        <source>Open this address in a browser on any phone, tablet or TV on the same network, or scan the code with a phone&apos;s camera. The page only shows the clock; nobody can change anything from it.</source>
        <translation>Abra este endereço num navegador em qualquer celular, tablet ou TV na mesma rede, ou escaneie o código com a câmera de um celular. A página só mostra o relógio; ninguém pode mudar nada por ela.</translation>
    </message>
    <message>
        <source>QR code of the room view&apos;s address</source>
        <translation>Código QR do endereço da visão da sala</translation>
    </message>
    <message>
        <source>Addresses of the room view</source>
        <translation>Endereços da visão da sala</translation>
    </message>
    <message>
        <source>Choose an address to show its QR code</source>
        <translation>Escolha um endereço para mostrar seu código QR</translation>
    </message>
    <message>
        <source>The room view is off.</source>
        <translation>A visão da sala está desligada.</translation>
    </message>
    <message>
        <source>&amp;Show the clock on other devices</source>
        <translation>&amp;Mostrar o relógio em outros dispositivos</translation>
    </message>
    <message>
        <source>The same switch as in File &gt; Preferences: kept for the next start</source>
        <translation>O mesmo interruptor de Arquivo &gt; Preferências: vale também na próxima inicialização</translation>
    </message>
    <message>
        <source>The room view could not start: %1. Choose another port in the preferences (File &gt; Preferences…) and close them to try again.</source>
        <translation>A visão da sala não pôde iniciar: %1. Escolha outra porta nas preferências (Arquivo &gt; Preferências…) e feche-as para tentar de novo.</translation>
    </message>
    <message>
        <source>The room view is off. Turn it on below to show the clock in a browser on any phone, tablet or TV on this network.</source>
        <translation>A visão da sala está desligada. Ligue-a abaixo para mostrar o relógio num navegador em qualquer celular, tablet ou TV nesta rede.</translation>
    </message>
    <message>
        <source>This computer has no network address that other devices can reach. Connect it to the room&apos;s network; the addresses appear here when this window is opened again.</source>
        <translation>Este computador não tem um endereço de rede que outros dispositivos alcancem. Conecte-o à rede da sala; os endereços aparecem aqui quando esta janela for aberta de novo.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) watching now.</source>
        <translation>
            <numerusform>%n dispositivo assistindo agora.</numerusform>
            <numerusform>%n dispositivos assistindo agora.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScreenSaverGuard</name>
    <message>
        <source>A tournament clock is running</source>
        <translation>Um relógio de torneio está em andamento</translation>
    </message>
</context>
<context>
    <name>SeatMovesPanel</name>
    <message>
        <source>Table Moves</source>
        <translation>Trocas de mesa</translation>
    </message>
    <message>
        <source>The tables are even.</source>
        <translation>As mesas estão equilibradas.</translation>
    </message>
    <message>
        <source>Player moving</source>
        <translation>Jogador que troca de mesa</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Desfazer troca</translation>
    </message>
    <message>
        <source>&amp;Confirm</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>: the final table forms.</source>
        <translation>: a mesa final se forma.</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>&amp;Confirm Break</source>
        <translation>&amp;Confirmar fechamento</translation>
    </message>
    <message>
        <source>&amp;Confirm Move</source>
        <translation>&amp;Confirmar troca</translation>
    </message>
    <message>
        <source>The final table plays.</source>
        <translation>A mesa final está em jogo.</translation>
    </message>
    <message>
        <source> (then %1 more)</source>
        <translation> (depois mais %1)</translation>
    </message>
    <message>
        <source>Seat %1 · %2</source>
        <translation>Assento %1 · %2</translation>
    </message>
    <message>
        <source>Move Not Made</source>
        <translation>Troca não feita</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Move Not Undone</source>
        <translation>Troca não desfeita</translation>
    </message>
    <message>
        <source>font-size: 12pt; font-weight: bold;</source>
        <translation>font-size: 12pt; font-weight: bold;</translation>
    </message>
    <message>
        <source>Player moving (due in the big blind next):</source>
        <translation>Jogador que troca (será o próximo big blind):</translation>
    </message>
    <message>
        <source>font-size: 13pt;</source>
        <translation>font-size: 13pt;</translation>
    </message>
    <message>
        <source>Seat %1 · %2 → Table %3, seat %4</source>
        <translation>Assento %1 · %2 → Mesa %3, assento %4</translation>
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
        <translation>O número de mesa %1 não é um número de 1 a %2.</translation>
    </message>
    <message>
        <source>Table %1 has %2 seats; a table has from 1 to %3 seats.</source>
        <translation>A mesa %1 tem %2 assentos; uma mesa tem de 1 a %3 assentos.</translation>
    </message>
    <message>
        <source>Table %1 is listed twice: give each table a number of its own.</source>
        <translation>A mesa %1 aparece duas vezes: dê a cada mesa um número próprio.</translation>
    </message>
    <message>
        <source>There must be at least one table.</source>
        <translation>Deve haver pelo menos uma mesa.</translation>
    </message>
    <message>
        <source>There can be at most %1 tables.</source>
        <translation>Pode haver no máximo %1 mesas.</translation>
    </message>
    <message>
        <source>There is no table %1.</source>
        <translation>Não existe a mesa %1.</translation>
    </message>
    <message>
        <source>Table %1 has players or has broken: only a table nobody sits at can change while the seats are drawn. Add a table instead.</source>
        <translation>A mesa %1 tem jogadores ou já foi fechada: só uma mesa em que ninguém está sentado pode mudar enquanto os assentos estão sorteados. Adicione uma mesa em vez disso.</translation>
    </message>
    <message>
        <source>Table %1 has players or has broken: only a table nobody sits at can go while the seats are drawn.</source>
        <translation>A mesa %1 tem jogadores ou já foi fechada: só uma mesa em que ninguém está sentado pode ser removida enquanto os assentos estão sorteados.</translation>
    </message>
    <message>
        <source>There is no table to seat the players at: set up the tables first.</source>
        <translation>Não há mesa para sentar os jogadores: monte as mesas primeiro.</translation>
    </message>
    <message>
        <source>There is nobody to seat: add the entries first.</source>
        <translation>Não há ninguém para sentar: adicione as entradas primeiro.</translation>
    </message>
    <message>
        <source>%1 entries but only %2 open seats: %3 more seats are needed. Nobody was seated; add a table or open seats, then draw again.</source>
        <translation>%1 entradas, mas só %2 assentos livres: faltam %3 assentos. Ninguém foi sentado; adicione uma mesa ou libere assentos e depois sorteie de novo.</translation>
    </message>
    <message>
        <source>%1 entries seated at %2 tables.</source>
        <translation>%1 entradas sentadas em %2 mesas.</translation>
    </message>
    <message>
        <source>Nobody has been knocked out.</source>
        <translation>Ninguém foi eliminado.</translation>
    </message>
    <message>
        <source>%1 has re-entered as entry %2: remove that entry first.</source>
        <translation>%1 reentrou como entrada %2: remova essa entrada primeiro.</translation>
    </message>
    <message>
        <source>Entry %1 is no longer in the list.</source>
        <translation>A entrada %1 não está mais na lista.</translation>
    </message>
    <message>
        <source>There is no free seat for %1: undo the last table move or open a seat first.</source>
        <translation>Não há assento livre para %1: desfaça a última troca de mesa ou libere um assento primeiro.</translation>
    </message>
    <message>
        <source>That move is no longer needed.</source>
        <translation>Essa troca não é mais necessária.</translation>
    </message>
    <message>
        <source>%1 does not sit at table %2: choose a player of that table.</source>
        <translation>%1 não está sentado na mesa %2: escolha um jogador dessa mesa.</translation>
    </message>
    <message>
        <source>No table is breaking.</source>
        <translation>Nenhuma mesa está sendo fechada.</translation>
    </message>
    <message>
        <source>No move has been made.</source>
        <translation>Nenhuma troca foi feita.</translation>
    </message>
    <message>
        <source>%1 is no longer where the move put him, or his old seat is taken: move the players by hand.</source>
        <translation>%1 não está mais onde a troca o colocou, ou o assento antigo dele está ocupado: troque os jogadores de lugar à mão.</translation>
    </message>
    <message>
        <source>Table %1 → Table %2, seat %3</source>
        <translation>Mesa %1 → Mesa %2, assento %3</translation>
    </message>
    <message>
        <source>Table %1 is breaking</source>
        <translation>A mesa %1 está fechando</translation>
    </message>
    <message>
        <source>its entries or tables are missing</source>
        <translation>faltam suas entradas ou mesas</translation>
    </message>
    <message>
        <source>it has more entries or tables than a tournament can have</source>
        <translation>tem mais entradas ou mesas do que um torneio pode ter</translation>
    </message>
    <message>
        <source>an entry is damaged</source>
        <translation>uma entrada está danificada</translation>
    </message>
    <message>
        <source>its entry numbers are not in order</source>
        <translation>seus números de entrada estão fora de ordem</translation>
    </message>
    <message>
        <source>a table is damaged</source>
        <translation>uma mesa está danificada</translation>
    </message>
    <message>
        <source>table %1 seats an entry that cannot sit there</source>
        <translation>a mesa %1 tem sentada uma entrada que não pode estar ali</translation>
    </message>
    <message>
        <source>a knock-out names an entry that is not out</source>
        <translation>uma eliminação indica uma entrada que não foi eliminada</translation>
    </message>
</context>
<context>
    <name>SeatingCommands</name>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Draw Seats</source>
        <translation>Sortear assentos</translation>
    </message>
    <message>
        <source>Confirm Table Move</source>
        <translation>Confirmar troca de mesa</translation>
    </message>
    <message>
        <source>Undo Table Move</source>
        <translation>Desfazer troca de mesa</translation>
    </message>
    <message>
        <source>Finishing List…</source>
        <translation>Classificação final…</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Jogadores</translation>
    </message>
    <message>
        <source>Not Knocked Out</source>
        <translation>Não eliminado</translation>
    </message>
    <message>
        <source>%1 is not in the tournament any more, or is the last player left.</source>
        <translation>%1 não está mais no torneio, ou é o último jogador restante.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Knock-Out Not Undone</source>
        <translation>Eliminação não desfeita</translation>
    </message>
    <message>
        <source>No Free Seat</source>
        <translation>Nenhum assento livre</translation>
    </message>
    <message>
        <source>Entry %1 Seated</source>
        <translation>Entrada %1 sentada</translation>
    </message>
    <message>
        <source>Every open seat is taken or held for a table move. Add a table or open a closed seat on the Players tab, then add the entry again.</source>
        <translation>Todos os assentos livres estão ocupados ou reservados para uma troca de mesa. Adicione uma mesa ou libere um assento bloqueado na aba Jogadores e depois adicione a entrada de novo.</translation>
    </message>
    <message>
        <source>table %1, seat %2</source>
        <translation>mesa %1, assento %2</translation>
    </message>
    <message>
        <source>%1 re-enters as entry %2 and sits at %3.</source>
        <translation>%1 reentra como entrada %2 e fica na %3.</translation>
    </message>
    <message>
        <source>Entry %1 sits at %2. Type a name for it on the Players tab if you have one.</source>
        <translation>A entrada %1 fica na %2. Digite um nome para ela na aba Jogadores, se tiver um.</translation>
    </message>
    <message>
        <source>%1 (entry %2) sits at %3.</source>
        <translation>%1 (entrada %2) fica na %3.</translation>
    </message>
</context>
<context>
    <name>SeatingDocuments</name>
    <message>
        <source>Save As:</source>
        <translation>Salvar como:</translation>
    </message>
    <message>
        <source>%1 Not Saved</source>
        <translation>Não salvo: %1</translation>
    </message>
    <message>
        <source>The %1 could not be saved to “%2”: %3. Choose another place.</source>
        <translation>Não foi possível salvar o arquivo “%2” (%1): %3. Escolha outro local.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Mesa %1</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Assento</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>(closed)</source>
        <translation>(bloqueado)</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Prêmio</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>CSV File</source>
        <translation>Arquivo CSV</translation>
    </message>
    <message>
        <source>%1 players at %2 tables · draw %3</source>
        <translation>%1 jogadores em %2 mesas · sorteio %3</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>is neither 1 (on) nor 0 (off)</source>
        <translation>não é nem 1 (ligado) nem 0 (desligado)</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>não é um texto</translation>
    </message>
    <message>
        <source>is not the path of a sound file</source>
        <translation>não é o caminho de um arquivo de som</translation>
    </message>
    <message>
        <source>is a file that does not exist</source>
        <translation>é um arquivo que não existe</translation>
    </message>
    <message>
        <source>is not a whole number of minutes, 1 or more</source>
        <translation>não é um número inteiro de minutos, 1 ou mais</translation>
    </message>
    <message>
        <source>is not a volume from 0 to 100</source>
        <translation>não é um volume de 0 a 100</translation>
    </message>
    <message>
        <source>is not a port from 1 to 65535</source>
        <translation>não é uma porta de 1 a 65535</translation>
    </message>
    <message>
        <source>is not a speaking rate from -10 to 10</source>
        <translation>não é uma velocidade de fala de -10 a 10</translation>
    </message>
    <message>
        <source>is not one of 0 (off), 1, 2 or 5 minutes</source>
        <translation>não é nenhum de 0 (desligado), 1, 2 ou 5 minutos</translation>
    </message>
    <message>
        <source>is not a whole unit from 1 to 1000000</source>
        <translation>não é uma unidade inteira de 1 a 1000000</translation>
    </message>
    <message>
        <source>is not a dictionary of money settings</source>
        <translation>não é um dicionário de configurações de dinheiro</translation>
    </message>
    <message>
        <source>is not a language Varnello is translated into</source>
        <translation>não é um idioma para o qual o Varnello está traduzido</translation>
    </message>
    <message>
        <source>is not a list of paired phones</source>
        <translation>não é uma lista de celulares pareados</translation>
    </message>
    <message>
        <source>holds phones that cannot be used (they are left out and must be paired again)</source>
        <translation>contém celulares que não podem ser usados (eles são deixados de fora e precisam ser pareados de novo)</translation>
    </message>
    <message>
        <source>break length</source>
        <translation>duração do intervalo</translation>
    </message>
    <message>
        <source>play sounds</source>
        <translation>tocar sons</translation>
    </message>
    <message>
        <source>volume of the new-level sound</source>
        <translation>volume do som de novo nível</translation>
    </message>
    <message>
        <source>volume of the break sound</source>
        <translation>volume do som de intervalo</translation>
    </message>
    <message>
        <source>sound for a new level</source>
        <translation>som de um novo nível</translation>
    </message>
    <message>
        <source>sound for a break</source>
        <translation>som de um intervalo</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versão</translation>
    </message>
    <message>
        <source>room view</source>
        <translation>visão da sala</translation>
    </message>
    <message>
        <source>room view port</source>
        <translation>porta da visão da sala</translation>
    </message>
    <message>
        <source>show player names in the room view</source>
        <translation>mostrar os nomes dos jogadores na visão da sala</translation>
    </message>
    <message>
        <source>show the expected end on the room&apos;s displays</source>
        <translation>mostrar o término previsto nas telas da sala</translation>
    </message>
    <message>
        <source>speak announcements</source>
        <translation>falar os anúncios</translation>
    </message>
    <message>
        <source>speech engine</source>
        <translation>sintetizador de voz</translation>
    </message>
    <message>
        <source>voice</source>
        <translation>voz</translation>
    </message>
    <message>
        <source>speaking rate</source>
        <translation>velocidade de fala</translation>
    </message>
    <message>
        <source>speech volume</source>
        <translation>volume da voz</translation>
    </message>
    <message>
        <source>warning before the end of a level</source>
        <translation>aviso antes do fim de um nível</translation>
    </message>
    <message>
        <source>currency</source>
        <translation>moeda</translation>
    </message>
    <message>
        <source>payout rounding</source>
        <translation>arredondamento dos prêmios</translation>
    </message>
    <message>
        <source>buy-in and prizes of the last tournament</source>
        <translation>buy-in e prêmios do último torneio</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>remote control from paired phones</source>
        <translation>controle pelos celulares pareados</translation>
    </message>
    <message>
        <source>paired phones</source>
        <translation>celulares pareados</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ligado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desligado</translation>
    </message>
    <message>
        <source>no paired phones</source>
        <translation>nenhum celular pareado</translation>
    </message>
    <message>
        <source>the one phone that can be used</source>
        <translation>o único celular que pode ser usado</translation>
    </message>
    <message>
        <source>the %1 phones that can be used</source>
        <translation>os %1 celulares que podem ser usados</translation>
    </message>
    <message>
        <source>the system&apos;s currency</source>
        <translation>a moeda do sistema</translation>
    </message>
    <message>
        <source>no buy-in</source>
        <translation>nenhum buy-in</translation>
    </message>
    <message>
        <source>the system&apos;s language</source>
        <translation>o idioma do sistema</translation>
    </message>
    <message>
        <source>the default voice</source>
        <translation>a voz padrão</translation>
    </message>
    <message>
        <source>the first engine installed</source>
        <translation>o primeiro sintetizador instalado</translation>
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
        <translation>nenhum</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>uma lista</translation>
    </message>
    <message>
        <source>a dictionary</source>
        <translation>um dicionário</translation>
    </message>
    <message>
        <source>a value of the type %1</source>
        <translation>um valor do tipo %1</translation>
    </message>
    <message>
        <source>The %1 setting (%2) in the settings file is %3, which %4; %5 is used instead.</source>
        <translation>A configuração &quot;%1&quot; (%2) no arquivo de configurações é %3, que %4; %5 é usado no lugar.</translation>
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
        <translation>não foi possível guardar antes o arquivo ilegível ao lado dele: %1</translation>
    </message>
</context>
<context>
    <name>SetupController</name>
    <message>
        <source>Type the number of players as a whole number from 1 to %1.</source>
        <translation>Digite o número de jogadores como um número inteiro de 1 a %1.</translation>
    </message>
    <message>
        <source>Type the chips each player starts with as a whole number, 1 or more.</source>
        <translation>Digite as fichas com que cada jogador começa como um número inteiro, 1 ou mais.</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nova predefinição</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salvar predefinição</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Salvar predefinição como</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renomear predefinição</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Excluir predefinição</translation>
    </message>
    <message>
        <source>Import Preset</source>
        <translation>Importar predefinição</translation>
    </message>
    <message>
        <source>Export Preset</source>
        <translation>Exportar predefinição</translation>
    </message>
    <message>
        <source>The number of players &quot;%1&quot; is not a whole number from 1 to %2.</source>
        <translation>O número de jogadores &quot;%1&quot; não é um número inteiro de 1 a %2.</translation>
    </message>
    <message>
        <source>The starting stack &quot;%1&quot; is not a whole number of chips, 1 or more.</source>
        <translation>O stack inicial &quot;%1&quot; não é um número inteiro de fichas, 1 ou mais.</translation>
    </message>
    <message>
        <source>Cannot Begin Tournament</source>
        <translation>Não é possível iniciar o torneio</translation>
    </message>
    <message>
        <source>%1  Correct the marked field in the editor, then begin again.</source>
        <translation>%1  Corrija o campo marcado no editor e depois inicie de novo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Altered Levels?</source>
        <translation>Salvar níveis alterados?</translation>
    </message>
    <message>
        <source>You have altered the current level.  Save before changing?</source>
        <translation>Você alterou os níveis atuais.  Salvar antes de mudar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Presets not saved</source>
        <translation>Predefinições não salvas</translation>
    </message>
    <message>
        <source>The presets file %1 could not be written at the last save, so it lacks your latest presets.  Stay to mend the problem and save again, or quit and lose them.</source>
        <translation>Não foi possível gravar o arquivo de predefinições %1 no último salvamento, então faltam nele suas predefinições mais recentes.  Fique para resolver o problema e salvar de novo, ou saia e perca-as.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Ficar</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Sair mesmo assim</translation>
    </message>
    <message>
        <source>Save changes before quitting?</source>
        <translation>Salvar as alterações antes de sair?</translation>
    </message>
    <message>
        <source>The levels in the table are not saved in any preset.  Save them as a new preset before Varnello quits?</source>
        <translation>Os níveis da tabela não estão salvos em nenhuma predefinição.  Salvá-los como uma nova predefinição antes de o Varnello fechar?</translation>
    </message>
    <message>
        <source>The levels of %1 have changes that are not saved.  Save them before Varnello quits?</source>
        <translation>Os níveis de %1 têm alterações não salvas.  Salvá-los antes de o Varnello fechar?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Níveis não excluídos</translation>
    </message>
    <message>
        <source>The running tournament needs at least one level. Keep one level, or end the tournament first.</source>
        <translation>O torneio em andamento precisa de pelo menos um nível. Mantenha um nível, ou encerre o torneio primeiro.</translation>
    </message>
    <message>
        <source>Delete Multiple Levels</source>
        <translation>Excluir vários níveis</translation>
    </message>
    <message>
        <source>Are you sure you want to delete multiple levels?</source>
        <translation>Tem certeza de que deseja excluir vários níveis?</translation>
    </message>
    <message>
        <source>No New Levels During a Tournament</source>
        <translation>Nenhum nível novo durante um torneio</translation>
    </message>
    <message>
        <source>New would empty the levels of the running tournament. End the tournament first, or use Save As to keep these levels under a new name.</source>
        <translation>Nova esvaziaria os níveis do torneio em andamento. Encerre o torneio primeiro, ou use Salvar como para guardar estes níveis com um novo nome.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected preset?</source>
        <translation>Tem certeza de que deseja excluir a predefinição selecionada?</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>O nome já existe</translation>
    </message>
    <message>
        <source>The name %1 already exists, please provide a unique identifier</source>
        <translation>O nome %1 já existe, informe um nome diferente</translation>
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
        <translation>Predefinição da estrutura de blinds</translation>
    </message>
    <message>
        <source>P&amp;reset:</source>
        <translation>Pr&amp;edefinição:</translation>
    </message>
    <message>
        <source>Choose the blind structure to edit and to play</source>
        <translation>Escolher a estrutura de blinds a editar e a jogar</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Preset commands</source>
        <translation>Comandos da predefinição</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Start a new, empty preset</source>
        <translation>Começar uma nova predefinição vazia</translation>
    </message>
    <message>
        <source>Store the levels into the selected preset</source>
        <translation>Guardar os níveis na predefinição selecionada</translation>
    </message>
    <message>
        <source>Store the levels as a new preset</source>
        <translation>Guardar os níveis como uma nova predefinição</translation>
    </message>
    <message>
        <source>Give the selected preset another name</source>
        <translation>Dar outro nome à predefinição selecionada</translation>
    </message>
    <message>
        <source>Delete the selected preset</source>
        <translation>Excluir a predefinição selecionada</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>Nova predefinição</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salvar predefinição</translation>
    </message>
    <message>
        <source>Save Preset As</source>
        <translation>Salvar predefinição como</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Renomear predefinição</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Excluir predefinição</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Torneio</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Jogadores:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Players at the start of the tournament</source>
        <translation>Jogadores no início do torneio</translation>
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
        <translation>Fichas com que cada jogador começa</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Níveis</translation>
    </message>
    <message>
        <source>Level commands</source>
        <translation>Comandos de níveis</translation>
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
        <translation>Adicionar um nível após o último</translation>
    </message>
    <message>
        <source>Delete the selected levels</source>
        <translation>Excluir os níveis selecionados</translation>
    </message>
    <message>
        <source>Add Level</source>
        <translation>Adicionar nível</translation>
    </message>
    <message>
        <source>Delete Selected Levels</source>
        <translation>Excluir níveis selecionados</translation>
    </message>
    <message>
        <source>When a value changes:</source>
        <translation>Quando um valor muda:</translation>
    </message>
    <message>
        <source>Continue blinds below</source>
        <translation>Continuar blinds abaixo</translation>
    </message>
    <message>
        <source>A changed small blind continues its step through the later levels</source>
        <translation>Um small blind alterado continua seu passo nos níveis seguintes</translation>
    </message>
    <message>
        <source>Same ante below</source>
        <translation>Mesma ante abaixo</translation>
    </message>
    <message>
        <source>A changed ante is given to every later level</source>
        <translation>Uma ante alterada vale para todos os níveis seguintes</translation>
    </message>
    <message>
        <source>Same minutes for all</source>
        <translation>Mesmos minutos para todos</translation>
    </message>
    <message>
        <source>A changed duration is given to every level</source>
        <translation>Uma duração alterada vale para todos os níveis</translation>
    </message>
    <message>
        <source>Suggest Levels</source>
        <translation>Sugerir níveis</translation>
    </message>
    <message>
        <source>Suggest Levels…</source>
        <translation>Sugerir níveis…</translation>
    </message>
    <message>
        <source>Let the assistant suggest a whole blind structure</source>
        <translation>Deixar o assistente sugerir uma estrutura de blinds inteira</translation>
    </message>
    <message>
        <source>Buy-in and Prizes</source>
        <translation>Buy-in e prêmios</translation>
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
        <translation>O que cada entrada paga para a premiação, em unidades inteiras da moeda</translation>
    </message>
    <message>
        <source>+ &amp;fee:</source>
        <translation>+ &amp;taxa:</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>What each entry pays the house on top of the buy-in; not part of the prize pool</source>
        <translation>O que cada entrada paga à casa além do buy-in; não faz parte da premiação</translation>
    </message>
    <message>
        <source>&amp;Guaranteed pool:</source>
        <translation>Premiação &amp;garantida:</translation>
    </message>
    <message>
        <source>Guaranteed prize pool</source>
        <translation>Premiação garantida</translation>
    </message>
    <message>
        <source>The prize pool is at least this much, however few enter</source>
        <translation>A premiação é de pelo menos este valor, por menos inscritos que haja</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Allow rebuys</source>
        <translation>Permitir rebuys</translation>
    </message>
    <message>
        <source>&amp;Rebuys</source>
        <translation>&amp;Rebuys</translation>
    </message>
    <message>
        <source>Players may buy chips again, up to and including the chosen level</source>
        <translation>Os jogadores podem comprar fichas de novo, até o nível escolhido, inclusive</translation>
    </message>
    <message>
        <source>Rebuy price</source>
        <translation>Preço do rebuy</translation>
    </message>
    <message>
        <source>What a rebuy costs; all of it goes into the prize pool</source>
        <translation>Quanto custa um rebuy; tudo vai para a premiação</translation>
    </message>
    <message>
        <source>for</source>
        <translation>por</translation>
    </message>
    <message>
        <source>Rebuy chips</source>
        <translation>Fichas do rebuy</translation>
    </message>
    <message>
        <source>Chips a rebuy gives</source>
        <translation>Fichas que um rebuy dá</translation>
    </message>
    <message>
        <source>chips, up to &amp;level:</source>
        <translation>fichas, até o &amp;nível:</translation>
    </message>
    <message>
        <source>Last rebuy level</source>
        <translation>Último nível de rebuy</translation>
    </message>
    <message>
        <source>Rebuys are taken through this level and the break after it</source>
        <translation>Rebuys são aceitos até este nível e no intervalo depois dele</translation>
    </message>
    <message>
        <source>Offer an add-on</source>
        <translation>Oferecer um add-on</translation>
    </message>
    <message>
        <source>&amp;Add-on</source>
        <translation>&amp;Add-on</translation>
    </message>
    <message>
        <source>Every player may buy extra chips once, at the chosen break</source>
        <translation>Cada jogador pode comprar fichas extras uma vez, no intervalo escolhido</translation>
    </message>
    <message>
        <source>Add-on price</source>
        <translation>Preço do add-on</translation>
    </message>
    <message>
        <source>What the add-on costs; all of it goes into the prize pool</source>
        <translation>Quanto custa o add-on; tudo vai para a premiação</translation>
    </message>
    <message>
        <source>Add-on chips</source>
        <translation>Fichas do add-on</translation>
    </message>
    <message>
        <source>Chips the add-on gives</source>
        <translation>Fichas que o add-on dá</translation>
    </message>
    <message>
        <source>chips, at the break a&amp;fter level:</source>
        <translation>fichas, no intervalo &amp;depois do nível:</translation>
    </message>
    <message>
        <source>Add-on break</source>
        <translation>Intervalo do add-on</translation>
    </message>
    <message>
        <source>The add-on is taken at the break after this level and during the level that follows it</source>
        <translation>O add-on é aceito no intervalo após este nível e durante o nível seguinte</translation>
    </message>
    <message>
        <source>Prize pool and payouts</source>
        <translation>Premiação e prêmios</translation>
    </message>
    <message>
        <source>Pa&amp;youts…</source>
        <translation>Prê&amp;mios…</translation>
    </message>
    <message>
        <source>Choose the share of the prize pool each place gets</source>
        <translation>Escolher a parte da premiação que cada posição recebe</translation>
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
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>no audio output was found: no sound server (PulseAudio or PipeWire) answers and no sound card is there</source>
        <translation>nenhuma saída de áudio foi encontrada: nenhum servidor de som (PulseAudio ou PipeWire) responde e não há placa de som</translation>
    </message>
    <message>
        <source>it is not a sound the player can read</source>
        <translation>não é um som que o reprodutor consiga ler</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Audio streaming error.</source>
        <translation>Erro no fluxo de áudio.</translation>
    </message>
    <message>
        <source>the engine is not installed</source>
        <translation>o sintetizador não está instalado</translation>
    </message>
    <message>
        <source>the engine did not answer</source>
        <translation>o sintetizador não respondeu</translation>
    </message>
    <message>
        <source>it did not answer within %1 seconds</source>
        <translation>ele não respondeu em %1 segundos</translation>
    </message>
    <message>
        <source>no speech engine is installed</source>
        <translation>nenhum sintetizador de voz está instalado</translation>
    </message>
</context>
<context>
    <name>SpeechPreferences</name>
    <message>
        <source>The speech engine %1 cannot start: %2. %3</source>
        <translation>O sintetizador de voz %1 não consegue iniciar: %2. %3</translation>
    </message>
    <message>
        <source>The speech engine %1 broke off at first, then said it in full. %2</source>
        <translation>O sintetizador de voz %1 parou no início e depois falou tudo. %2</translation>
    </message>
    <message>
        <source>The speech engine %1 broke off (%2) and did not say “%3”, even when tried again. Sounds are not affected. %4</source>
        <translation>O sintetizador de voz %1 parou (%2) e não falou “%3”, nem ao tentar de novo. Os sons não são afetados. %4</translation>
    </message>
    <message>
        <source>Default voice</source>
        <translation>Voz padrão</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (não instalada)</translation>
    </message>
    <message>
        <source>No speech engine is installed, so announcements cannot be spoken. Install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng (or qt6-speech-flite-plugin), then start Varnello again.</source>
        <translation>Nenhum sintetizador de voz está instalado, então os anúncios não podem ser falados. Instale os pacotes qt6-speech-speechd-plugin e speech-dispatcher-espeak-ng (ou qt6-speech-flite-plugin) e depois inicie o Varnello de novo.</translation>
    </message>
    <message>
        <source>The speech engine %1 offers no voice it can speak with, so announcements cannot be spoken. Reinstall the engine (for flite, the package qt6-speech-flite-plugin), then start Varnello again.</source>
        <translation>O sintetizador de voz %1 não oferece nenhuma voz com que possa falar, então os anúncios não podem ser falados. Reinstale o sintetizador (para o flite, o pacote qt6-speech-flite-plugin) e depois inicie o Varnello de novo.</translation>
    </message>
    <message>
        <source>Choose a voice of speech-dispatcher above, then press Test Voice.</source>
        <translation>Escolha uma voz do speech-dispatcher acima e depois pressione Testar voz.</translation>
    </message>
    <message>
        <source>The speech-dispatcher engine speaks more steadily: install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation>O sintetizador speech-dispatcher fala de forma mais estável: instale os pacotes qt6-speech-speechd-plugin e speech-dispatcher-espeak-ng e depois inicie o Varnello de novo.</translation>
    </message>
    <message>
        <source>Choose another voice above, then press Test Voice.</source>
        <translation>Escolha outra voz acima e depois pressione Testar voz.</translation>
    </message>
    <message>
        <source>The voice %1 is not installed on this computer; the default voice speaks instead. Choose another voice to replace it.</source>
        <translation>A voz %1 não está instalada neste computador; a voz padrão fala no lugar dela. Escolha outra voz para substituí-la.</translation>
    </message>
    <message>
        <source>Announcements are spoken by %1.</source>
        <translation>Os anúncios são falados por %1.</translation>
    </message>
    <message>
        <source>Announcements are spoken by %1 with the voice %2.</source>
        <translation>Os anúncios são falados por %1 com a voz %2.</translation>
    </message>
    <message>
        <source>Announcements are spoken by %1 with its default voice, %2.</source>
        <translation>Os anúncios são falados por %1 com a voz padrão dele, %2.</translation>
    </message>
    <message>
        <source>The speech engine %1 has no voice for the language of the windows, so the announcements are spoken in English.</source>
        <translation>O mecanismo de voz %1 não tem voz em português, então os anúncios são falados em inglês.</translation>
    </message>
    <message>
        <source>To hear them in the language of the windows, install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation>Para ouvi-los em português, instale os pacotes qt6-speech-speechd-plugin e speech-dispatcher-espeak-ng e inicie o Varnello novamente.</translation>
    </message>
    <message>
        <source>To hear them in the language of the windows, install the package speech-dispatcher-espeak-ng, then start Varnello again.</source>
        <translation>Para ouvi-los em português, instale o pacote speech-dispatcher-espeak-ng e inicie o Varnello novamente.</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Level %1. Small blind %2, big blind %3.</source>
        <translation>Nível %1. Small blind %2, big blind %3.</translation>
    </message>
    <message>
        <source>Ante %1.</source>
        <translation>Ante %1.</translation>
    </message>
    <message>
        <source>Break.</source>
        <translation>Intervalo.</translation>
    </message>
    <message>
        <source>Break, %1.</source>
        <translation>Intervalo de %1.</translation>
    </message>
    <message>
        <source>The break is over.</source>
        <translation>O intervalo acabou.</translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this level.</source>
        <translation>
            <numerusform>Falta %1 neste nível.</numerusform>
            <numerusform>Faltam %1 neste nível.</numerusform>
        </translation>
    </message>
    <message>
        <source>The tournament is over.</source>
        <translation>O torneio acabou.</translation>
    </message>
    <message>
        <source>The final table forms at table %1.</source>
        <translation>A mesa final se forma na mesa %1.</translation>
    </message>
    <message>
        <source>the %1 chips</source>
        <translation>as fichas de %1</translation>
    </message>
    <message>
        <source>the %1 chips, %2</source>
        <translation>as fichas de %1, %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>The last two of a list: &quot;the 5 chips, and the 25 chips&quot;</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Colour up %1.</source>
        <translation>Troca de fichas: %1.</translation>
    </message>
    <message>
        <source>Table %1 is breaking.</source>
        <translation>A mesa %1 está fechando.</translation>
    </message>
    <message>
        <source>A player from table %1 moves to table %2, seat %3.</source>
        <translation>Um jogador da mesa %1 vai para a mesa %2, assento %3.</translation>
    </message>
</context>
<context>
    <name>StartAtLevelPanel</name>
    <message>
        <source>Start at Level</source>
        <translation>Iniciar no nível</translation>
    </message>
    <message>
        <source>Begin at this level, with this time left:</source>
        <translation>Começar neste nível, com este tempo restante:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nível:</translation>
    </message>
    <message>
        <source>Level to start at</source>
        <translation>Nível para começar</translation>
    </message>
    <message>
        <source>&amp;Time left:</source>
        <translation>&amp;Tempo restante:</translation>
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
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Move the running tournament to this level, with this time left:</source>
        <translation>Levar o torneio em andamento para este nível, com este tempo restante:</translation>
    </message>
    <message>
        <source>Begin the tournament at this level, with this time left:</source>
        <translation>Iniciar o torneio neste nível, com este tempo restante:</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mudar</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Round %1: %2/%3, ante %4 (%5 min)</source>
        <translation>Nível %1: %2/%3, ante %4 (%5 min)</translation>
    </message>
    <message>
        <source>Set Time Left</source>
        <translation>Definir tempo restante</translation>
    </message>
    <message>
        <source>Time left in %1:</source>
        <translation>Tempo restante (%1):</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
</context>
<context>
    <name>StructurePlan</name>
    <message>
        <source>Give the players (2 or more), the starting stack, the length the room has and the level length, each above 0.</source>
        <translation>Informe os jogadores (2 ou mais), o stack inicial, a duração que a sala tem e a duração do nível, cada um acima de 0.</translation>
    </message>
    <message>
        <source>%1 is too short for %2 players with %3 chips each and %4-minute levels: the quickest smooth structure (the big blind growing at most %5× a level) lasts about %6. It is shown below.</source>
        <translation>%1 é pouco para %2 jogadores com %3 fichas cada um e níveis de %4 minutos: a estrutura regular mais rápida (o big blind crescendo no máximo %5× por nível) dura cerca de %6. Ela aparece abaixo.</translation>
    </message>
    <message>
        <source>%1 is more than %2 players with %3 chips each need with %4-minute levels: the slowest smooth structure (the big blind growing at least %5× a level) lasts about %6. It is shown below.</source>
        <translation>%1 é mais do que %2 jogadores com %3 fichas cada um precisam com níveis de %4 minutos: a estrutura regular mais lenta (o big blind crescendo pelo menos %5× por nível) dura cerca de %6. Ela aparece abaixo.</translation>
    </message>
    <message>
        <source> For about %1, use %2-minute levels.</source>
        <translation> Para cerca de %1, use níveis de %2 minutos.</translation>
    </message>
    <message>
        <source> For a shorter tournament, plan fewer players or shorter levels.</source>
        <translation> Para um torneio mais curto, planeje menos jogadores ou níveis mais curtos.</translation>
    </message>
    <message>
        <source> For a longer tournament, plan longer levels or more players.</source>
        <translation> Para um torneio mais longo, planeje níveis mais longos ou mais jogadores.</translation>
    </message>
</context>
<context>
    <name>SuggestPanel</name>
    <message>
        <source>Blind Level Assistant</source>
        <translation>Assistente de níveis de blinds</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Blinds</translation>
    </message>
    <message>
        <source>From the initial stack</source>
        <translation>A partir do stack inicial</translation>
    </message>
    <message>
        <source>Suggest the stack</source>
        <translation>Sugerir o stack</translation>
    </message>
    <message>
        <source>Smallest chip:</source>
        <translation>Menor ficha:</translation>
    </message>
    <message>
        <source>Smallest chip</source>
        <translation>Menor ficha</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>Level length (minutes):</source>
        <translation>Duração do nível (minutos):</translation>
    </message>
    <message>
        <source>Level length in minutes</source>
        <translation>Duração do nível em minutos</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Tournament length (hours):</source>
        <translation>Duração do torneio (horas):</translation>
    </message>
    <message>
        <source>Tournament length in hours</source>
        <translation>Duração do torneio em horas</translation>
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
        <translation>Jogadores:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Suggested levels</source>
        <translation>Níveis sugeridos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Use These Levels</source>
        <translation>Usar estes níveis</translation>
    </message>
</context>
<context>
    <name>SuggestTableModel</name>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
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
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>TableMovesPanel</name>
    <message>
        <source>Table breaking</source>
        <translation>Mesa fechando</translation>
    </message>
    <message>
        <source>Table move</source>
        <translation>Troca de mesa</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>The last place of the table moves on the board, when more wait than it has room for.</extracomment>
        <translation>
            <numerusform>mais %n</numerusform>
            <numerusform>mais %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TournamentState</name>
    <message>
        <source>“%1” is missing or not a number</source>
        <translation>“%1” está faltando ou não é um número</translation>
    </message>
    <message>
        <source>it was written in format %1, not %2</source>
        <translation>foi gravado no formato %1, não %2</translation>
    </message>
    <message>
        <source>the time it was saved is missing</source>
        <translation>falta a hora em que foi salvo</translation>
    </message>
    <message>
        <source>the time it was saved is of the type %1 where a text such as 2026-03-14T18:00:00.000Z was expected</source>
        <translation>a hora em que foi salvo é do tipo %1, onde se esperava um texto como 2026-03-14T18:00:00.000Z</translation>
    </message>
    <message>
        <source>the time it was saved, &quot;%1&quot;, is not a date and time</source>
        <translation>a hora em que foi salvo, &quot;%1&quot;, não é uma data e hora</translation>
    </message>
    <message>
        <source>its blind structure is missing or damaged</source>
        <translation>sua estrutura de blinds está faltando ou danificada</translation>
    </message>
    <message>
        <source>its blind structure has no level</source>
        <translation>sua estrutura de blinds não tem nenhum nível</translation>
    </message>
    <message>
        <source>level %1 is not in its blind structure</source>
        <translation>o nível %1 não está em sua estrutura de blinds</translation>
    </message>
    <message>
        <source>its time left is out of range</source>
        <translation>seu tempo restante está fora da faixa</translation>
    </message>
    <message>
        <source>its %1 players are more than the %2 a tournament can have</source>
        <translation>seus %1 jogadores são mais do que os %2 que um torneio pode ter</translation>
    </message>
    <message>
        <source>its players or starting stack are out of range</source>
        <translation>seus jogadores ou seu stack inicial estão fora da faixa</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>é grande demais</translation>
    </message>
    <message>
        <source>it is not a property list</source>
        <translation>não é uma lista de propriedades</translation>
    </message>
</context>
<context>
    <name>TourneyController</name>
    <message>
        <source>the break</source>
        <translation>intervalo</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>nível %1</translation>
    </message>
    <message>
        <source>Not Enough Levels</source>
        <translation>Níveis insuficientes</translation>
    </message>
    <message>
        <source>You must have at least one level to begin the tournament</source>
        <translation>É preciso ter pelo menos um nível para iniciar o torneio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The final figures of the tournament that ended give way, on the clock and on every display window, to the first level of a new tournament.</source>
        <translation>Os números finais do torneio que terminou dão lugar, no relógio e em todas as janelas de exibição, ao primeiro nível de um novo torneio.</translation>
    </message>
    <message>
        <source>The clock begins the first level for the players and the stack on the Setup tab.</source>
        <translation>O relógio inicia o primeiro nível com os jogadores e o stack da aba Configuração.</translation>
    </message>
    <message>
        <source>Begin a New Tournament?</source>
        <translation>Iniciar um novo torneio?</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>End Tournament</source>
        <translation>Encerrar torneio</translation>
    </message>
    <message>
        <source>Are you sure you want to end the current tournament?</source>
        <translation>Tem certeza de que deseja encerrar o torneio atual?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Replace the levels of the running tournament?</source>
        <translation>Substituir os níveis do torneio em andamento?</translation>
    </message>
    <message>
        <source>The clock goes on at the same level and time, with the blinds of the new levels.</source>
        <translation>O relógio continua no mesmo nível e tempo, com os blinds dos novos níveis.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>A Tournament Is Running</source>
        <translation>Há um torneio em andamento</translation>
    </message>
    <message>
        <source>Quitting now stops the clock. The tournament is kept, and Varnello offers to resume it at the next start. Quit anyway?</source>
        <translation>Sair agora interrompe o relógio. O torneio é guardado, e o Varnello oferece retomá-lo na próxima inicialização. Sair mesmo assim?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>Urgency</name>
    <message>
        <source>BREAK</source>
        <translation>INTERVALO</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>PAUSADO</translation>
    </message>
</context>
<context>
    <name>Varnello</name>
    <message>
        <source>Tournament Not Saved</source>
        <translation>Torneio não salvo</translation>
    </message>
    <message>
        <source>The running tournament could not be saved to “%1”: %2. The clock keeps running, but if Varnello stops now the tournament cannot be resumed. Free some disk space or check the folder&apos;s permissions.</source>
        <translation>Não foi possível salvar o torneio em andamento em “%1”: %2. O relógio continua correndo, mas se o Varnello parar agora o torneio não poderá ser retomado. Libere espaço em disco ou verifique as permissões da pasta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Room view</source>
        <translation>Visão da sala</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Sounds cannot be played: %1. Start the sound server or connect a sound device, then start Varnello again.</source>
        <translation>Não é possível tocar sons: %1. Inicie o servidor de som ou conecte um dispositivo de som e depois inicie o Varnello de novo.</translation>
    </message>
</context>
<context>
    <name>WholeNumberDelegate</name>
    <message>
        <source>Type a whole number, 0 or more, such as 1500.</source>
        <translation>Digite um número inteiro, 0 ou mais, como 1500.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number of 0 or more: type digits only, such as 1500. Escape keeps the cell as it was.</source>
        <translation>&quot;%1&quot; não é um número inteiro de 0 ou mais: digite apenas algarismos, como 1500. Esc mantém a célula como estava.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Varnello is already running</source>
        <translation>O Varnello já está em execução</translation>
    </message>
    <message>
        <source>Another Varnello holds %1 but does not answer.  It may be hung: end it (or wait until it responds), then start Varnello again.</source>
        <translation>Outro Varnello está usando %1, mas não responde.  Ele pode estar travado: encerre-o (ou espere até que responda) e depois inicie o Varnello de novo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
