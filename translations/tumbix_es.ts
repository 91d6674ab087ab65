<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Background</name>
    <message>
        <source>slide the tiles  •  guide the Thing</source>
        <translation>desliza las fichas  •  guía a la Cosa</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rango</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>cruce</translation>
    </message>
    <message>
        <source>T-junction</source>
        <translation>cruce en T</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>recta</translation>
    </message>
    <message>
        <source>corner</source>
        <translation>curva</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Columna %1, fila %2</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>hueco</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>blocker</source>
        <translation>bloqueo</translation>
    </message>
    <message>
        <source>bonus %1</source>
        <translation>bonificación %1</translation>
    </message>
    <message>
        <source>%1, %2, visited</source>
        <translation>%1, %2, casilla visitada</translation>
    </message>
    <message>
        <source>%1, %2, not visited</source>
        <translation>%1, %2, casilla sin visitar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, the Thing is here</source>
        <translation>%1, aquí está la Cosa</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntuación %1</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Rango %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>8 columns by 6 rows. The arrow keys move the cursor, Home goes to the Thing and End to the goal; Space slides tiles as a left click does, Return sends the Thing there as a right click does.</source>
        <translation>8 columnas por 6 filas. Las flechas mueven el cursor, Inicio va a la Cosa y Fin a la meta; Espacio desliza fichas como un clic izquierdo, Intro envía allí la Cosa como un clic derecho.</translation>
    </message>
    <message>
        <source>The Thing</source>
        <translation>La Cosa</translation>
    </message>
</context>
<context>
    <name>BoardCode</name>
    <message>
        <source>a character</source>
        <translation>un carácter</translation>
    </message>
    <message>
        <source>The board code does not check out: a character is mistyped, or two are swapped.</source>
        <translation>El código de tablero no cuadra: hay un carácter mal escrito o dos intercambiados.</translation>
    </message>
    <message>
        <source>The board code is for level %1; the levels are 1 to 25.</source>
        <translation>El código de tablero es del nivel %1; los niveles van del 1 al 25.</translation>
    </message>
    <message>
        <source>Cell %1 holds %2, a tile that never lies on a board.</source>
        <translation>La casilla %1 tiene %2, una ficha que nunca está en un tablero.</translation>
    </message>
    <message>
        <source>The board has no gap; a board has exactly one.</source>
        <translation>El tablero no tiene hueco; un tablero tiene exactamente uno.</translation>
    </message>
    <message>
        <source>The board has %1 gaps; a board has exactly one.</source>
        <translation>El tablero tiene %1 huecos; un tablero tiene exactamente uno.</translation>
    </message>
    <message>
        <source>The start cell (1,1) holds %1, which is not a visited tile.</source>
        <translation>La casilla de salida (1,1) tiene %1, que no es una ficha visitada.</translation>
    </message>
    <message>
        <source>The start cell (1,1) holds %1, which no level %2 board starts on.</source>
        <translation>La casilla de salida (1,1) tiene %1, con la que no empieza ningún tablero del nivel %2.</translation>
    </message>
    <message>
        <source>Cell %1 holds %2, a visited tile; at the start of a level only cell (1,1) is.</source>
        <translation>La casilla %1 tiene %2, una ficha visitada; al empezar un nivel solo lo está la casilla (1,1).</translation>
    </message>
    <message>
        <source>Crosses (&quot;A&quot;) on a level %1 board: %2; on this one: %3.</source>
        <translation>Cruces («A») en un tablero del nivel %1: %2; en este: %3.</translation>
    </message>
    <message>
        <source>Junctions (&quot;B&quot;) on a level %1 board: %2; on this one: %3.</source>
        <translation>Cruces en T («B») en un tablero del nivel %1: %2; en este: %3.</translation>
    </message>
    <message>
        <source>A board has one bonus tile %1; this one has %2.</source>
        <translation>Un tablero tiene una ficha de bonificación %1; este tiene %2.</translation>
    </message>
    <message>
        <source>A board code starts with its level, 1 to 25, and a dash.</source>
        <translation>Un código de tablero empieza por su nivel, del 1 al 25, y un guion.</translation>
    </message>
    <message>
        <source>A board code has 40 letters and digits after the dash; this one has %1.</source>
        <translation>Un código de tablero tiene 40 letras y cifras tras el guion; este tiene %1.</translation>
    </message>
    <message>
        <source>The board code holds %1, which no board code uses.</source>
        <translation>El código de tablero tiene %1, que ningún código de tablero usa.</translation>
    </message>
    <message>
        <source>Blockers (&quot;H&quot;) on a level %1 board: %2, or one fewer when it starts on &quot;[&quot;; on this one: %3.</source>
        <translation>Bloqueos («H») en un tablero del nivel %1: %2, o uno menos si empieza con «[»; en este: %3.</translation>
    </message>
    <message>
        <source>Blockers (&quot;H&quot;) on a level %1 board: %2; on this one: %3.</source>
        <translation>Bloqueos («H») en un tablero del nivel %1: %2; en este: %3.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tumbix: cannot write standard output
</source>
        <translation>tumbix: no se puede escribir en la salida estándar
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
        <translation>Uso: tumbix [OPCIÓN]...
Un rompecabezas de fichas deslizantes: desliza las fichas y lleva la Cosa de la casilla
de arriba a la izquierda a la de abajo a la derecha, a lo largo de 25 niveles.

      --board CODE  empezar en el tablero que indica un código de tablero
      --today       empezar en el tablero del día, el mismo para todos en una fecha
  -h, --help        muestra esta ayuda y sale
      --version     muestra la versión y sale

Las opciones propias del toolkit Qt, como -platform NOMBRE, se le pasan a Qt.
El archivo de ajustes es tumbix.ini junto al programa cuando el juego se ejecuta desde su
carpeta de compilación o una carpeta portátil; si no, $XDG_CONFIG_HOME/tumbix/tumbix.ini
(~/.config por omisión).
</translation>
    </message>
    <message>
        <source>tumbix: unknown option &quot;%1&quot;
</source>
        <translation>tumbix: opción desconocida «%1»
</translation>
    </message>
    <message>
        <source>tumbix: unexpected argument &quot;%1&quot;
</source>
        <translation>tumbix: argumento inesperado «%1»
</translation>
    </message>
    <message>
        <source>tumbix: cannot open the game&apos;s window: no display could be reached (is DISPLAY or WAYLAND_DISPLAY set to one that runs?)
</source>
        <translation>tumbix: no se puede abrir la ventana del juego: no se alcanza ninguna pantalla (¿DISPLAY o WAYLAND_DISPLAY apuntan a una que funcione?)
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Ctrl</source>
        <translation>Control</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>End of Level %1</source>
        <translation>Fin del nivel %1</translation>
    </message>
    <message>
        <source>You beat your previous score for this level (%1)!</source>
        <translation>¡Nuevo récord en este nivel! Antes: %1</translation>
    </message>
    <message>
        <source>You did not beat your previous score for this level (%1)</source>
        <translation>No has superado tu récord en este nivel (%1)</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all of the<byte value="xd"/>scores, for all 25 levels, back to zero?</source>
        <translation>¿Seguro que quieres poner a cero<byte value="xd"/>las puntuaciones de los 25 niveles?</translation>
    </message>
    <message>
        <source>You are currently on level %1</source>
        <translation>Estás en el nivel %1</translation>
    </message>
    <message>
        <source>Left click column %1, row %2</source>
        <translation>Clic izquierdo en la columna %1, fila %2</translation>
    </message>
    <message>
        <source>Right click column %1, row %2</source>
        <translation>Clic derecho en la columna %1, fila %2</translation>
    </message>
    <message>
        <source>No hint for this board</source>
        <translation>No hay pista para este tablero</translation>
    </message>
    <message>
        <source>Par for this board: not worked out in time</source>
        <translation>Par de este tablero: no se calculó a tiempo</translation>
    </message>
    <message>
        <source>Par for this board: no line to the goal found</source>
        <translation>Par de este tablero: no se encontró camino a la meta</translation>
    </message>
    <message>
        <source>Par for this board: %1</source>
        <translation>Par de este tablero: %1</translation>
    </message>
    <message>
        <source>End of Level %1, Today&apos;s Board %2</source>
        <translation>Fin del nivel %1, tablero del día %2</translation>
    </message>
    <message>
        <source>You beat your previous score for today&apos;s board (%1)!</source>
        <translation>¡Nuevo récord en el tablero del día! Antes: %1</translation>
    </message>
    <message>
        <source>You did not beat your previous score for today&apos;s board (%1)</source>
        <translation>No has superado tu récord en el tablero del día (%1)</translation>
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
        <translation>sin conexión</translation>
    </message>
    <message>
        <source>the connection broke off</source>
        <translation>la conexión se cortó</translation>
    </message>
    <message>
        <source>the game stopped as it started</source>
        <translation>el juego se detuvo al arrancar</translation>
    </message>
    <message>
        <source>Loading Tumbix…</source>
        <translation>Cargando Tumbix…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Tumbix could not be loaded: %1.</source>
        <translation>No se pudo cargar Tumbix: %1.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>There are no settings to download yet.</source>
        <translation>Todavía no hay ajustes que descargar.</translation>
    </message>
    <message>
        <source>This file is too large to be a Tumbix settings file.</source>
        <translation>Este archivo es demasiado grande para ser un archivo de ajustes de Tumbix.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Tumbix has ended. Reload the page to play again.</source>
        <translation>Tumbix ha terminado. Recarga la página para volver a jugar.</translation>
    </message>
    <message>
        <source>A Tumbix board: %1</source>
        <translation>Un tablero de Tumbix: %1</translation>
    </message>
    <message>
        <source>The link to this board is on the clipboard:<byte value="xd"/>%1</source>
        <translation>El enlace a este tablero está en el portapapeles:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>Rating</name>
    <message>
        <source>Beginner Level 1</source>
        <translation>Novato nivel 1</translation>
    </message>
    <message>
        <source>Beginner Level 2</source>
        <translation>Novato nivel 2</translation>
    </message>
    <message>
        <source>Beginner Level 3</source>
        <translation>Novato nivel 3</translation>
    </message>
    <message>
        <source>Beginner Level 4</source>
        <translation>Novato nivel 4</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>En la media</translation>
    </message>
    <message>
        <source>Above Average</source>
        <translation>Sobre la media</translation>
    </message>
    <message>
        <source>Well Above Average</source>
        <translation>Muy sobre la media</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Muy bueno</translation>
    </message>
    <message>
        <source>Marvelous</source>
        <translation>Maravilloso</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Most Excellent</source>
        <translation>Excelentísimo</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesional</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Seasoned Expert</source>
        <translation>Experto curtido</translation>
    </message>
    <message>
        <source>Accomplished Expert</source>
        <translation>Experto consumado</translation>
    </message>
    <message>
        <source>Masterful Expert</source>
        <translation>Experto magistral</translation>
    </message>
    <message>
        <source>Near Genius</source>
        <translation>Casi un genio</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Genio</translation>
    </message>
    <message>
        <source>National Treasure</source>
        <translation>Tesoro nacional</translation>
    </message>
    <message>
        <source>World Champion</source>
        <translation>Campeón mundial</translation>
    </message>
    <message>
        <source>Stellar Master</source>
        <translation>Maestro estelar</translation>
    </message>
    <message>
        <source>Stellar Grandmaster</source>
        <translation>Gran maestro estelar</translation>
    </message>
    <message>
        <source>Galactic Master</source>
        <translation>Maestro galáctico</translation>
    </message>
    <message>
        <source>Galactic Overlord</source>
        <translation>Señor galáctico</translation>
    </message>
    <message>
        <source>Universal Overlord!</source>
        <translation>¡Señor del universo!</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>An unexpected program error has been trapped.</source>
        <translation>Se ha capturado un error inesperado del programa.</translation>
    </message>
    <message>
        <source>The program must be terminated.</source>
        <translation>El programa debe cerrarse.</translation>
    </message>
    <message>
        <source>Error updating file %1</source>
        <translation>Error al actualizar el archivo %1</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 64 MB.</source>
        <translation>El archivo de ajustes %1 ocupa más de 64 MB.</translation>
    </message>
    <message>
        <source>The game leaves it as it is and plays with its default settings.</source>
        <translation>El juego lo deja como está y juega con sus ajustes predeterminados.</translation>
    </message>
    <message>
        <source>The settings file %1 is a link that is not yours, or leads to a file that is not yours.</source>
        <translation>El archivo de ajustes %1 es un enlace que no es tuyo, o que lleva a un archivo que no es tuyo.</translation>
    </message>
    <message>
        <source>The game will not write there; this run&apos;s changes are not kept.</source>
        <translation>El juego no escribirá allí; los cambios de esta partida no se guardan.</translation>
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
        <translation>La meta</translation>
    </message>
    <message>
        <source>Every level is a fresh board of 8 × 6 tiles. Bring the Thing from the top-left cell to the bottom-right cell.</source>
        <translation>Cada nivel es un tablero nuevo de 8 × 6 fichas. Lleva la Cosa de la casilla de arriba a la izquierda a la de abajo a la derecha.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>The Thing begins on the top-left cell (1,1).</source>
        <translation>La Cosa empieza en la casilla de arriba a la izquierda (1,1).</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Reach the bottom-right cell (8,6) to finish the level.</source>
        <translation>Llega a la casilla de abajo a la derecha (8,6) para terminar el nivel.</translation>
    </message>
    <message>
        <source>Left click slides tiles; right click sends the Thing.</source>
        <translation>El clic izquierdo desliza fichas; el clic derecho envía la Cosa.</translation>
    </message>
    <message>
        <source>Finish with as many points as you can: each level has its own best score.</source>
        <translation>Termina con todos los puntos que puedas: cada nivel tiene su propio récord.</translation>
    </message>
    <message>
        <source>Sliding Tiles</source>
        <translation>Deslizar fichas</translation>
    </message>
    <message>
        <source>Left click a tile in the same row or column as the gap. The run of tiles between it and the gap moves one cell toward the gap.</source>
        <translation>Haz clic izquierdo en una ficha de la misma fila o columna que el hueco. Las fichas entre ella y el hueco avanzan una casilla hacia el hueco.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message numerus="yes">
        <source>Each slide costs %n point.</source>
        <translation>
            <numerusform>Cada deslizamiento cuesta %n punto.</numerusform>
            <numerusform>Cada deslizamiento cuesta %n puntos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Thing rides along on its tile.</source>
        <translation>La Cosa viaja sobre su ficha.</translation>
    </message>
    <message>
        <source>A click on the gap, or on a tile with no gap in its row or column, is refused with a sound.</source>
        <translation>Un clic en el hueco, o en una ficha sin hueco en su fila o columna, se rechaza con un sonido.</translation>
    </message>
    <message>
        <source>Sending the Thing</source>
        <translation>Enviar la Cosa</translation>
    </message>
    <message>
        <source>Right click a cell to send the Thing there. It walks one cell at a time, along connected track only.</source>
        <translation>Haz clic derecho en una casilla para enviar allí la Cosa. Camina casilla a casilla, solo por vías conectadas.</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>The Thing finds its own way: round the corner and on to the clicked cell.</source>
        <translation>La Cosa encuentra su camino sola: dobla la curva y sigue hasta la casilla pulsada.</translation>
    </message>
    <message>
        <source>Refused: the upright tile has no track on the Thing&apos;s side, and the gap has none at all.</source>
        <translation>Rechazado: la ficha vertical no tiene vía del lado de la Cosa, y el hueco no tiene ninguna.</translation>
    </message>
    <message>
        <source>Track must join on both sides of every step.</source>
        <translation>Las vías deben unirse a ambos lados en cada paso.</translation>
    </message>
    <message>
        <source>A cell the Thing cannot reach, or the gap, is refused with a sound.</source>
        <translation>Una casilla a la que la Cosa no puede llegar, o el hueco, se rechaza con un sonido.</translation>
    </message>
    <message>
        <source>While the Thing walks, clicks on the board are ignored.</source>
        <translation>Mientras la Cosa camina, se ignoran los clics en el tablero.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>La puntuación</translation>
    </message>
    <message numerus="yes">
        <source>Every level starts with %n points.</source>
        <translation>
            <numerusform>Cada nivel empieza con %n punto.</numerusform>
            <numerusform>Cada nivel empieza con %n puntos.</numerusform>
        </translation>
    </message>
    <message>
        <source>for every slide of tiles</source>
        <translation>por cada deslizamiento de fichas</translation>
    </message>
    <message>
        <source>for each new tile the Thing enters; it turns red</source>
        <translation>por cada ficha nueva que pisa la Cosa; se vuelve roja</translation>
    </message>
    <message>
        <source>for a bonus tile: the number it shows</source>
        <translation>por una ficha de bonificación: el número que muestra</translation>
    </message>
    <message>
        <source>for a visited tile: red tiles score nothing more</source>
        <translation>por una ficha visitada: las rojas ya no puntúan</translation>
    </message>
    <message>
        <source>The score never drops below 0. A short route with few slides scores best.</source>
        <translation>La puntuación nunca baja de 0. Un recorrido corto con pocos deslizamientos puntúa más.</translation>
    </message>
    <message>
        <source>The Tiles</source>
        <translation>Las fichas</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruce</translation>
    </message>
    <message>
        <source>T-junctions</source>
        <translation>Cruces en T</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Straights</source>
        <translation>Rectas</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Hueco</translation>
    </message>
    <message>
        <source>Bonus straights</source>
        <translation>Rectas de bonificación</translation>
    </message>
    <message>
        <source>Visited</source>
        <translation>Visitadas</translation>
    </message>
    <message>
        <source>Each arm of grey track links a tile to its neighbour on that side; two tiles join only where both have an arm. A blocker has no track, and the gap is the one empty cell that tiles slide into. High levels deal more blockers and fewer crosses.</source>
        <translation>Cada brazo de vía gris une una ficha con su vecina de ese lado; dos fichas solo se unen donde ambas tienen un brazo. Un bloqueo no tiene vía, y el hueco es la única casilla vacía a la que se deslizan las fichas. Los niveles altos traen más bloqueos y menos cruces.</translation>
    </message>
    <message>
        <source>Levels and Menus</source>
        <translation>Niveles y menús</translation>
    </message>
    <message>
        <source>25 Levels</source>
        <translation>25 niveles</translation>
    </message>
    <message>
        <source>Each level deals a new random board. Higher levels bring more blockers and fewer crosses, so the track is harder to build.</source>
        <translation>Cada nivel reparte un tablero nuevo al azar. Los niveles altos traen más bloqueos y menos cruces, así que cuesta más construir la vía.</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Your best score on each level is kept from game to game and listed in the main window. Double-click a line to play that level.</source>
        <translation>Tu récord en cada nivel se guarda de una partida a otra y aparece en la ventana principal. Haz doble clic en una línea para jugar ese nivel.</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Rangos</translation>
    </message>
    <message>
        <source>The average of your 25 best scores earns a title, from “%1” all the way up to “%2”</source>
        <translation>La media de tus 25 récords te da un rango, desde «%1» hasta «%2»</translation>
    </message>
    <message>
        <source>Menus and Shortcuts</source>
        <translation>Menús y atajos</translation>
    </message>
    <message>
        <source>Sound Effects on or off</source>
        <translation>Efectos de sonido sí o no</translation>
    </message>
    <message>
        <source>%1 (%2 menu)</source>
        <translation>%1 (menú %2)</translation>
    </message>
    <message>
        <source>A tap slides tiles; a long press sends the Thing.</source>
        <translation>Un toque desliza fichas; una pulsación larga envía la Cosa.</translation>
    </message>
    <message>
        <source>Tap a tile in the same row or column as the gap. The run of tiles between it and the gap moves one cell toward the gap.</source>
        <translation>Toca una ficha de la misma fila o columna que el hueco. Las fichas entre ella y el hueco avanzan una casilla hacia el hueco.</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>A tap on the gap, or on a tile with no gap in its row or column, is refused with a sound.</source>
        <translation>Un toque en el hueco, o en una ficha sin hueco en su fila o columna, se rechaza con un sonido.</translation>
    </message>
    <message>
        <source>Long press a cell to send the Thing there. It walks one cell at a time, along connected track only.</source>
        <translation>Mantén pulsada una casilla para enviar allí la Cosa. Camina casilla a casilla, solo por vías conectadas.</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Pulsación larga</translation>
    </message>
    <message>
        <source>The Thing finds its own way: round the corner and on to the pressed cell.</source>
        <translation>La Cosa encuentra su camino sola: dobla la curva y sigue hasta la casilla pulsada.</translation>
    </message>
    <message>
        <source>While the Thing walks, taps on the board are ignored.</source>
        <translation>Mientras la Cosa camina, se ignoran los toques en el tablero.</translation>
    </message>
    <message>
        <source>Your best score on each level is kept from game to game and listed in the main window. Double-tap a line to play that level.</source>
        <translation>Tu récord en cada nivel se guarda de una partida a otra y aparece en la ventana principal. Toca dos veces una línea para jugar ese nivel.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tumbix!</source>
        <translation>Acerca de Tumbix!</translation>
    </message>
    <message>
        <source>Version 1.01A</source>
        <translation>Versión 1.01A</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmBoardCode</name>
    <message>
        <source>Play Board Code</source>
        <translation>Jugar código de tablero</translation>
    </message>
    <message>
        <source>Type or paste the code of a board:</source>
        <translation>Escribe o pega el código de un tablero:</translation>
    </message>
    <message>
        <source>Board code</source>
        <translation>Código del tablero</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>This level</source>
        <translation>Este nivel</translation>
    </message>
    <message>
        <source>Score for This Level:</source>
        <translation>Puntuación:</translation>
    </message>
    <message>
        <source>Rating for This Level:</source>
        <translation>Rango:</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Todos los niveles</translation>
    </message>
    <message>
        <source>Overall Rating for All 25 Levels</source>
        <translation>Rango global de los 25 niveles</translation>
    </message>
    <message>
        <source>Try &amp;Again</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Next Level</source>
        <translation>&amp;Siguiente nivel</translation>
    </message>
    <message>
        <source>&amp;Jump to Level</source>
        <translation>Saltar a &amp;nivel</translation>
    </message>
    <message>
        <source>&amp;Quit Game</source>
        <translation>Salir del &amp;juego</translation>
    </message>
</context>
<context>
    <name>frmJump</name>
    <message>
        <source>Jump to New Level</source>
        <translation>Saltar a otro nivel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pick a Level</source>
        <translation>Elige un nivel</translation>
    </message>
    <message>
        <source>Level #</source>
        <translation>Nivel #</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Best scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>One line for each level; Return or a double-click plays the highlighted level.</source>
        <translation>Una línea por nivel; Intro o un doble clic juega el nivel resaltado.</translation>
    </message>
</context>
<context>
    <name>frmTutorial</name>
    <message>
        <source>Tumbix Tutorial</source>
        <translation>Tutorial de Tumbix</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Download Settings File</source>
        <translation>&amp;Descargar archivo de ajustes</translation>
    </message>
    <message>
        <source>&amp;Load Settings File...</source>
        <translation>&amp;Cargar archivo de ajustes...</translation>
    </message>
</context>
<context>
    <name>mnuGame</name>
    <message>
        <source>&amp;Restart This Level</source>
        <translation>&amp;Reiniciar este nivel</translation>
    </message>
    <message>
        <source>&amp;Jump to Level</source>
        <translation>&amp;Saltar a nivel</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Efectos de sonido</translation>
    </message>
    <message>
        <source>&amp;Colour-Safe Tiles</source>
        <translation>Fichas para &amp;daltónicos</translation>
    </message>
    <message>
        <source>Reset All Scores</source>
        <translation>Borrar todas las puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Play Board Code...</source>
        <translation>&amp;Jugar código de tablero...</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>&amp;Tablero de hoy</translation>
    </message>
    <message>
        <source>Copy &amp;Board Code</source>
        <translation>C&amp;opiar código del tablero</translation>
    </message>
    <message>
        <source>Sh&amp;are</source>
        <translation>Co&amp;mpartir</translation>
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
        <translation>&amp;Acerca de</translation>
    </message>
</context>
</TS>
