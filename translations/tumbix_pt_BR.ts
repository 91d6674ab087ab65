<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Background</name>
    <message>
        <source>slide the tiles  •  guide the Thing</source>
        <translation>deslize as peças  •  guie a Coisa</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>up</source>
        <translation>para cima</translation>
    </message>
    <message>
        <source>left</source>
        <translation>para a esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>para a direita</translation>
    </message>
    <message>
        <source>down</source>
        <translation>para baixo</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>cruzamento</translation>
    </message>
    <message>
        <source>T-junction</source>
        <translation>junção em T</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>reta</translation>
    </message>
    <message>
        <source>corner</source>
        <translation>curva</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Coluna %1, linha %2</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>buraco</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>blocker</source>
        <translation>bloqueio</translation>
    </message>
    <message>
        <source>bonus %1</source>
        <translation>bônus %1</translation>
    </message>
    <message>
        <source>%1, %2, visited</source>
        <translation>%1, %2, casa visitada</translation>
    </message>
    <message>
        <source>%1, %2, not visited</source>
        <translation>%1, %2, casa não visitada</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, the Thing is here</source>
        <translation>%1, a Coisa está aqui</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Fase %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Pontuação %1</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Título %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>8 columns by 6 rows. The arrow keys move the cursor, Home goes to the Thing and End to the goal; Space slides tiles as a left click does, Return sends the Thing there as a right click does.</source>
        <translation>8 colunas por 6 linhas. As setas movem o cursor, Home vai até a Coisa e End até a chegada; Espaço desliza peças como um clique esquerdo, Enter manda a Coisa para lá como um clique direito.</translation>
    </message>
    <message>
        <source>The Thing</source>
        <translation>A Coisa</translation>
    </message>
</context>
<context>
    <name>BoardCode</name>
    <message>
        <source>a character</source>
        <translation>um caractere</translation>
    </message>
    <message>
        <source>The board code does not check out: a character is mistyped, or two are swapped.</source>
        <translation>O código de tabuleiro não confere: um caractere foi digitado errado, ou dois foram trocados.</translation>
    </message>
    <message>
        <source>The board code is for level %1; the levels are 1 to 25.</source>
        <translation>O código de tabuleiro é da fase %1; as fases vão de 1 a 25.</translation>
    </message>
    <message>
        <source>Cell %1 holds %2, a tile that never lies on a board.</source>
        <translation>A casa %1 tem %2, uma peça que nunca fica num tabuleiro.</translation>
    </message>
    <message>
        <source>The board has no gap; a board has exactly one.</source>
        <translation>O tabuleiro não tem buraco; um tabuleiro tem exatamente um.</translation>
    </message>
    <message>
        <source>The board has %1 gaps; a board has exactly one.</source>
        <translation>O tabuleiro tem %1 buracos; um tabuleiro tem exatamente um.</translation>
    </message>
    <message>
        <source>The start cell (1,1) holds %1, which is not a visited tile.</source>
        <translation>A casa de partida (1,1) tem %1, que não é uma peça visitada.</translation>
    </message>
    <message>
        <source>The start cell (1,1) holds %1, which no level %2 board starts on.</source>
        <translation>A casa de partida (1,1) tem %1, com que nenhum tabuleiro da fase %2 começa.</translation>
    </message>
    <message>
        <source>Cell %1 holds %2, a visited tile; at the start of a level only cell (1,1) is.</source>
        <translation>A casa %1 tem %2, uma peça visitada; no começo de uma fase só a casa (1,1) está.</translation>
    </message>
    <message>
        <source>Crosses (&quot;A&quot;) on a level %1 board: %2; on this one: %3.</source>
        <translation>Cruzamentos («A») num tabuleiro da fase %1: %2; neste: %3.</translation>
    </message>
    <message>
        <source>Junctions (&quot;B&quot;) on a level %1 board: %2; on this one: %3.</source>
        <translation>Junções em T («B») num tabuleiro da fase %1: %2; neste: %3.</translation>
    </message>
    <message>
        <source>A board has one bonus tile %1; this one has %2.</source>
        <translation>Um tabuleiro tem uma peça de bônus %1; este tem %2.</translation>
    </message>
    <message>
        <source>A board code starts with its level, 1 to 25, and a dash.</source>
        <translation>Um código de tabuleiro começa com sua fase, de 1 a 25, e um hífen.</translation>
    </message>
    <message>
        <source>A board code has 40 letters and digits after the dash; this one has %1.</source>
        <translation>Um código de tabuleiro tem 40 letras e algarismos depois do hífen; este tem %1.</translation>
    </message>
    <message>
        <source>The board code holds %1, which no board code uses.</source>
        <translation>O código de tabuleiro tem %1, que nenhum código de tabuleiro usa.</translation>
    </message>
    <message>
        <source>Blockers (&quot;H&quot;) on a level %1 board: %2, or one fewer when it starts on &quot;[&quot;; on this one: %3.</source>
        <translation>Bloqueios («H») num tabuleiro da fase %1: %2, ou um a menos se ele começa com «[»; neste: %3.</translation>
    </message>
    <message>
        <source>Blockers (&quot;H&quot;) on a level %1 board: %2; on this one: %3.</source>
        <translation>Bloqueios («H») num tabuleiro da fase %1: %2; neste: %3.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tumbix: cannot write standard output
</source>
        <translation>tumbix: não é possível escrever na saída padrão
</translation>
    </message>
    <message>
        <source>Usage: tumbix [OPTION]...
A sliding-tile puzzle: slide the tiles and walk the Thing from the top-left cell to the
bottom-right cell, over 25 levels.

      --board CODE  start on the board a board code stands for
      --today       start on today&apos;s board, the same for every player on a date
  -h, --help        show this help and exit
      --version     show the version and exit

The Qt toolkit&apos;s own options, such as -platform NAME, are passed on to it.
The settings file is tumbix.ini beside the program when the game runs from its build
or a portable folder, else $XDG_CONFIG_HOME/tumbix/tumbix.ini (~/.config by default).
</source>
        <translation>Uso: tumbix [OPÇÃO]...
Um quebra-cabeça de peças deslizantes: deslize as peças e leve a Coisa da casa do canto
superior esquerdo até a casa do canto inferior direito, ao longo de 25 fases.

      --board CODE  começar no tabuleiro indicado por um código de tabuleiro
      --today       começar no tabuleiro do dia, o mesmo para todos numa data
  -h, --help        mostra esta ajuda e sai
      --version     mostra a versão e sai

As opções do próprio toolkit Qt, como -platform NOME, são repassadas a ele.
O arquivo de configurações é tumbix.ini ao lado do programa quando o jogo roda da sua
pasta de compilação ou de uma pasta portátil; senão, $XDG_CONFIG_HOME/tumbix/tumbix.ini
(~/.config por padrão).
</translation>
    </message>
    <message>
        <source>tumbix: unknown option &quot;%1&quot;
</source>
        <translation>tumbix: opção desconhecida &quot;%1&quot;
</translation>
    </message>
    <message>
        <source>tumbix: unexpected argument &quot;%1&quot;
</source>
        <translation>tumbix: argumento inesperado &quot;%1&quot;
</translation>
    </message>
    <message>
        <source>tumbix: cannot open the game&apos;s window: no display could be reached (is DISPLAY or WAYLAND_DISPLAY set to one that runs?)
</source>
        <translation>tumbix: não é possível abrir a janela do jogo: nenhuma tela está acessível (DISPLAY ou WAYLAND_DISPLAY aponta para uma que esteja rodando?)
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Level</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>End of Level %1</source>
        <translation>Fim da fase %1</translation>
    </message>
    <message>
        <source>You beat your previous score for this level (%1)!</source>
        <translation>Novo recorde nesta fase! Antes: %1</translation>
    </message>
    <message>
        <source>You did not beat your previous score for this level (%1)</source>
        <translation>Você não superou seu recorde nesta fase (%1)</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all of the<byte value="xd"/>scores, for all 25 levels, back to zero?</source>
        <translation>Tem certeza de que quer zerar<byte value="xd"/>as pontuações das 25 fases?</translation>
    </message>
    <message>
        <source>You are currently on level %1</source>
        <translation>Você está na fase %1</translation>
    </message>
    <message>
        <source>Left click column %1, row %2</source>
        <translation>Clique esquerdo na coluna %1, linha %2</translation>
    </message>
    <message>
        <source>Right click column %1, row %2</source>
        <translation>Clique direito na coluna %1, linha %2</translation>
    </message>
    <message>
        <source>No hint for this board</source>
        <translation>Sem dica para este tabuleiro</translation>
    </message>
    <message>
        <source>Par for this board: not worked out in time</source>
        <translation>Par deste tabuleiro: não calculado a tempo</translation>
    </message>
    <message>
        <source>Par for this board: no line to the goal found</source>
        <translation>Par deste tabuleiro: nenhum caminho até a chegada encontrado</translation>
    </message>
    <message>
        <source>Par for this board: %1</source>
        <translation>Par deste tabuleiro: %1</translation>
    </message>
    <message>
        <source>End of Level %1, Today&apos;s Board %2</source>
        <translation>Fim da fase %1, tabuleiro do dia %2</translation>
    </message>
    <message>
        <source>You beat your previous score for today&apos;s board (%1)!</source>
        <translation>Novo recorde no tabuleiro do dia! Antes: %1</translation>
    </message>
    <message>
        <source>You did not beat your previous score for today&apos;s board (%1)</source>
        <translation>Você não superou seu recorde no tabuleiro do dia (%1)</translation>
    </message>
</context>
<context>
    <name>Loading</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>sem conexão</translation>
    </message>
    <message>
        <source>the connection broke off</source>
        <translation>a conexão caiu</translation>
    </message>
    <message>
        <source>the game stopped as it started</source>
        <translation>o jogo parou ao iniciar</translation>
    </message>
    <message>
        <source>Loading Tumbix…</source>
        <translation>Carregando o Tumbix…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Tumbix could not be loaded: %1.</source>
        <translation>Não foi possível carregar o Tumbix: %1.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>There are no settings to download yet.</source>
        <translation>Ainda não há configurações para baixar.</translation>
    </message>
    <message>
        <source>This file is too large to be a Tumbix settings file.</source>
        <translation>Este arquivo é grande demais para ser um arquivo de configurações do Tumbix.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Tumbix has ended. Reload the page to play again.</source>
        <translation>O Tumbix terminou. Recarregue a página para jogar de novo.</translation>
    </message>
    <message>
        <source>A Tumbix board: %1</source>
        <translation>Um tabuleiro do Tumbix: %1</translation>
    </message>
    <message>
        <source>The link to this board is on the clipboard:<byte value="xd"/>%1</source>
        <translation>O link para este tabuleiro está na área de transferência:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>Rating</name>
    <message>
        <source>Beginner Level 1</source>
        <translation>Iniciante nível 1</translation>
    </message>
    <message>
        <source>Beginner Level 2</source>
        <translation>Iniciante nível 2</translation>
    </message>
    <message>
        <source>Beginner Level 3</source>
        <translation>Iniciante nível 3</translation>
    </message>
    <message>
        <source>Beginner Level 4</source>
        <translation>Iniciante nível 4</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Na média</translation>
    </message>
    <message>
        <source>Above Average</source>
        <translation>Acima da média</translation>
    </message>
    <message>
        <source>Well Above Average</source>
        <translation>Bem acima da média</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Muito bom</translation>
    </message>
    <message>
        <source>Marvelous</source>
        <translation>Maravilhoso</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Most Excellent</source>
        <translation>Excelentíssimo</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profissional</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Craque</translation>
    </message>
    <message>
        <source>Seasoned Expert</source>
        <translation>Craque experiente</translation>
    </message>
    <message>
        <source>Accomplished Expert</source>
        <translation>Craque consumado</translation>
    </message>
    <message>
        <source>Masterful Expert</source>
        <translation>Craque magistral</translation>
    </message>
    <message>
        <source>Near Genius</source>
        <translation>Quase um gênio</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Gênio</translation>
    </message>
    <message>
        <source>National Treasure</source>
        <translation>Tesouro nacional</translation>
    </message>
    <message>
        <source>World Champion</source>
        <translation>Campeão mundial</translation>
    </message>
    <message>
        <source>Stellar Master</source>
        <translation>Mestre estelar</translation>
    </message>
    <message>
        <source>Stellar Grandmaster</source>
        <translation>Grão-mestre estelar</translation>
    </message>
    <message>
        <source>Galactic Master</source>
        <translation>Mestre galáctico</translation>
    </message>
    <message>
        <source>Galactic Overlord</source>
        <translation>Senhor galáctico</translation>
    </message>
    <message>
        <source>Universal Overlord!</source>
        <translation>Senhor do universo!</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>An unexpected program error has been trapped.</source>
        <translation>Um erro inesperado do programa foi capturado.</translation>
    </message>
    <message>
        <source>The program must be terminated.</source>
        <translation>O programa precisa ser encerrado.</translation>
    </message>
    <message>
        <source>Error updating file %1</source>
        <translation>Erro ao atualizar o arquivo %1</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 64 MB.</source>
        <translation>O arquivo de configurações %1 tem mais de 64 MB.</translation>
    </message>
    <message>
        <source>The game leaves it as it is and plays with its default settings.</source>
        <translation>O jogo o deixa como está e joga com as configurações padrão.</translation>
    </message>
    <message>
        <source>The settings file %1 is a link that is not yours, or leads to a file that is not yours.</source>
        <translation>O arquivo de configurações %1 é um link que não é seu, ou que leva a um arquivo que não é seu.</translation>
    </message>
    <message>
        <source>The game will not write there; this run&apos;s changes are not kept.</source>
        <translation>O jogo não vai gravar lá; as mudanças desta partida não são guardadas.</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The Goal</source>
        <translation>O objetivo</translation>
    </message>
    <message>
        <source>Every level is a fresh board of 8 × 6 tiles. Bring the Thing from the top-left cell to the bottom-right cell.</source>
        <translation>Cada fase é um tabuleiro novo de 8 × 6 peças. Leve a Coisa da casa do canto superior esquerdo até a do canto inferior direito.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>The Thing begins on the top-left cell (1,1).</source>
        <translation>A Coisa começa na casa do canto superior esquerdo (1,1).</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Chegada</translation>
    </message>
    <message>
        <source>Reach the bottom-right cell (8,6) to finish the level.</source>
        <translation>Chegue à casa do canto inferior direito (8,6) para terminar a fase.</translation>
    </message>
    <message>
        <source>Left click slides tiles; right click sends the Thing.</source>
        <translation>O clique esquerdo desliza peças; o clique direito manda a Coisa.</translation>
    </message>
    <message>
        <source>Finish with as many points as you can: each level has its own best score.</source>
        <translation>Termine com o máximo de pontos que puder: cada fase tem seu próprio recorde.</translation>
    </message>
    <message>
        <source>Sliding Tiles</source>
        <translation>Deslizar peças</translation>
    </message>
    <message>
        <source>Left click a tile in the same row or column as the gap. The run of tiles between it and the gap moves one cell toward the gap.</source>
        <translation>Clique com o botão esquerdo numa peça da mesma linha ou coluna do buraco. As peças entre ela e o buraco andam uma casa em direção ao buraco.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message numerus="yes">
        <source>Each slide costs %n point.</source>
        <translation>
            <numerusform>Cada deslizamento custa %n ponto.</numerusform>
            <numerusform>Cada deslizamento custa %n pontos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Thing rides along on its tile.</source>
        <translation>A Coisa vai junto com a sua peça.</translation>
    </message>
    <message>
        <source>A click on the gap, or on a tile with no gap in its row or column, is refused with a sound.</source>
        <translation>Um clique no buraco, ou numa peça sem buraco na sua linha ou coluna, é recusado com um som.</translation>
    </message>
    <message>
        <source>Sending the Thing</source>
        <translation>Mandar a Coisa</translation>
    </message>
    <message>
        <source>Right click a cell to send the Thing there. It walks one cell at a time, along connected track only.</source>
        <translation>Clique com o botão direito numa casa para mandar a Coisa até lá. Ela anda uma casa por vez, só por trilhos ligados.</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>The Thing finds its own way: round the corner and on to the clicked cell.</source>
        <translation>A Coisa acha o caminho sozinha: vira a curva e segue até a casa clicada.</translation>
    </message>
    <message>
        <source>Refused: the upright tile has no track on the Thing&apos;s side, and the gap has none at all.</source>
        <translation>Recusado: a peça vertical não tem trilho do lado da Coisa, e o buraco não tem nenhum.</translation>
    </message>
    <message>
        <source>Track must join on both sides of every step.</source>
        <translation>Os trilhos precisam se unir dos dois lados em cada passo.</translation>
    </message>
    <message>
        <source>A cell the Thing cannot reach, or the gap, is refused with a sound.</source>
        <translation>Uma casa que a Coisa não alcança, ou o buraco, é recusada com um som.</translation>
    </message>
    <message>
        <source>While the Thing walks, clicks on the board are ignored.</source>
        <translation>Enquanto a Coisa anda, os cliques no tabuleiro são ignorados.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>A pontuação</translation>
    </message>
    <message numerus="yes">
        <source>Every level starts with %n points.</source>
        <translation>
            <numerusform>Cada fase começa com %n ponto.</numerusform>
            <numerusform>Cada fase começa com %n pontos.</numerusform>
        </translation>
    </message>
    <message>
        <source>for every slide of tiles</source>
        <translation>por cada deslizamento de peças</translation>
    </message>
    <message>
        <source>for each new tile the Thing enters; it turns red</source>
        <translation>por cada peça nova em que a Coisa entra; ela fica vermelha</translation>
    </message>
    <message>
        <source>for a bonus tile: the number it shows</source>
        <translation>por uma peça de bônus: o número que ela mostra</translation>
    </message>
    <message>
        <source>for a visited tile: red tiles score nothing more</source>
        <translation>por uma peça visitada: peças vermelhas não valem mais nada</translation>
    </message>
    <message>
        <source>The score never drops below 0. A short route with few slides scores best.</source>
        <translation>A pontuação nunca fica abaixo de 0. Um percurso curto com poucos deslizamentos vale mais.</translation>
    </message>
    <message>
        <source>The Tiles</source>
        <translation>As peças</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruzamento</translation>
    </message>
    <message>
        <source>T-junctions</source>
        <translation>Junções em T</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Bloqueio</translation>
    </message>
    <message>
        <source>Straights</source>
        <translation>Retas</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Buraco</translation>
    </message>
    <message>
        <source>Bonus straights</source>
        <translation>Retas de bônus</translation>
    </message>
    <message>
        <source>Visited</source>
        <translation>Visitadas</translation>
    </message>
    <message>
        <source>Each arm of grey track links a tile to its neighbour on that side; two tiles join only where both have an arm. A blocker has no track, and the gap is the one empty cell that tiles slide into. High levels deal more blockers and fewer crosses.</source>
        <translation>Cada braço de trilho cinza liga uma peça à vizinha daquele lado; duas peças só se unem onde as duas têm um braço. Um bloqueio não tem trilho, e o buraco é a única casa vazia para onde as peças deslizam. Fases altas trazem mais bloqueios e menos cruzamentos.</translation>
    </message>
    <message>
        <source>Levels and Menus</source>
        <translation>Fases e menus</translation>
    </message>
    <message>
        <source>25 Levels</source>
        <translation>25 fases</translation>
    </message>
    <message>
        <source>Each level deals a new random board. Higher levels bring more blockers and fewer crosses, so the track is harder to build.</source>
        <translation>Cada fase traz um tabuleiro novo ao acaso. Fases mais altas têm mais bloqueios e menos cruzamentos, então é mais difícil montar o trilho.</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Your best score on each level is kept from game to game and listed in the main window. Double-click a line to play that level.</source>
        <translation>Seu recorde em cada fase fica guardado de uma partida para outra e aparece na janela principal. Clique duas vezes numa linha para jogar essa fase.</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>The average of your 25 best scores earns a title, from “%1” all the way up to “%2”</source>
        <translation>A média dos seus 25 recordes rende um título, de “%1” até “%2”</translation>
    </message>
    <message>
        <source>Menus and Shortcuts</source>
        <translation>Menus e atalhos</translation>
    </message>
    <message>
        <source>Sound Effects on or off</source>
        <translation>Efeitos sonoros liga/desliga</translation>
    </message>
    <message>
        <source>%1 (%2 menu)</source>
        <translation>%1 (menu %2)</translation>
    </message>
    <message>
        <source>A tap slides tiles; a long press sends the Thing.</source>
        <translation>Um toque desliza peças; um toque longo manda a Coisa.</translation>
    </message>
    <message>
        <source>Tap a tile in the same row or column as the gap. The run of tiles between it and the gap moves one cell toward the gap.</source>
        <translation>Toque numa peça da mesma linha ou coluna do buraco. As peças entre ela e o buraco andam uma casa em direção ao buraco.</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>A tap on the gap, or on a tile with no gap in its row or column, is refused with a sound.</source>
        <translation>Um toque no buraco, ou numa peça sem buraco na sua linha ou coluna, é recusado com um som.</translation>
    </message>
    <message>
        <source>Long press a cell to send the Thing there. It walks one cell at a time, along connected track only.</source>
        <translation>Toque e segure numa casa para mandar a Coisa até lá. Ela anda uma casa por vez, só por trilhos ligados.</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Toque longo</translation>
    </message>
    <message>
        <source>The Thing finds its own way: round the corner and on to the pressed cell.</source>
        <translation>A Coisa acha o caminho sozinha: vira a curva e segue até a casa tocada.</translation>
    </message>
    <message>
        <source>While the Thing walks, taps on the board are ignored.</source>
        <translation>Enquanto a Coisa anda, os toques no tabuleiro são ignorados.</translation>
    </message>
    <message>
        <source>Your best score on each level is kept from game to game and listed in the main window. Double-tap a line to play that level.</source>
        <translation>Seu recorde em cada fase fica guardado de uma partida para outra e aparece na janela principal. Toque duas vezes numa linha para jogar essa fase.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tumbix!</source>
        <translation>Sobre o Tumbix!</translation>
    </message>
    <message>
        <source>Version 1.01A</source>
        <translation>Versão 1.01A</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmBoardCode</name>
    <message>
        <source>Play Board Code</source>
        <translation>Jogar código de tabuleiro</translation>
    </message>
    <message>
        <source>Type or paste the code of a board:</source>
        <translation>Digite ou cole o código de um tabuleiro:</translation>
    </message>
    <message>
        <source>Board code</source>
        <translation>Código do tabuleiro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmEOGame</name>
    <message>
        <source>End of Game</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>This level</source>
        <translation>Esta fase</translation>
    </message>
    <message>
        <source>Score for This Level:</source>
        <translation>Pontuação da fase:</translation>
    </message>
    <message>
        <source>Rating for This Level:</source>
        <translation>Título da fase:</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Todas as fases</translation>
    </message>
    <message>
        <source>Overall Rating for All 25 Levels</source>
        <translation>Título geral das 25 fases</translation>
    </message>
    <message>
        <source>Try &amp;Again</source>
        <translation>&amp;Tentar de novo</translation>
    </message>
    <message>
        <source>&amp;Next Level</source>
        <translation>&amp;Próxima fase</translation>
    </message>
    <message>
        <source>&amp;Jump to Level</source>
        <translation>Pular para &amp;fase</translation>
    </message>
    <message>
        <source>&amp;Quit Game</source>
        <translation>Sair do &amp;jogo</translation>
    </message>
</context>
<context>
    <name>frmJump</name>
    <message>
        <source>Jump to New Level</source>
        <translation>Pular para outra fase</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pick a Level</source>
        <translation>Escolha uma fase</translation>
    </message>
    <message>
        <source>Level #</source>
        <translation>Fase #</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Best scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>One line for each level; Return or a double-click plays the highlighted level.</source>
        <translation>Uma linha por fase; Enter ou um clique duplo joga a fase destacada.</translation>
    </message>
</context>
<context>
    <name>frmTutorial</name>
    <message>
        <source>Tumbix Tutorial</source>
        <translation>Tutorial do Tumbix</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Próxima</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Tutorial page %1 of 6</source>
        <translation>Tutorial, página %1 de 6</translation>
    </message>
    <message>
        <source>Tutorial page %1</source>
        <translation>Tutorial, página %1</translation>
    </message>
    <message>
        <source>Page #</source>
        <translation>Página #</translation>
    </message>
</context>
<context>
    <name>mnuFile</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Download Settings File</source>
        <translation>&amp;Baixar arquivo de configurações</translation>
    </message>
    <message>
        <source>&amp;Load Settings File...</source>
        <translation>&amp;Carregar arquivo de configurações...</translation>
    </message>
</context>
<context>
    <name>mnuGame</name>
    <message>
        <source>&amp;Restart This Level</source>
        <translation>&amp;Reiniciar esta fase</translation>
    </message>
    <message>
        <source>&amp;Jump to Level</source>
        <translation>&amp;Pular para fase</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Efeitos sonoros</translation>
    </message>
    <message>
        <source>&amp;Colour-Safe Tiles</source>
        <translation>Peças para &amp;daltônicos</translation>
    </message>
    <message>
        <source>Reset All Scores</source>
        <translation>Zerar todas as pontuações</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Di&amp;ca</translation>
    </message>
    <message>
        <source>&amp;Play Board Code...</source>
        <translation>&amp;Jogar código de tabuleiro...</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>&amp;Tabuleiro do dia</translation>
    </message>
    <message>
        <source>Copy &amp;Board Code</source>
        <translation>C&amp;opiar código do tabuleiro</translation>
    </message>
    <message>
        <source>Sh&amp;are</source>
        <translation>Co&amp;mpartilhar</translation>
    </message>
</context>
<context>
    <name>mnuHelp</name>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutorial</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
</context>
</TS>
