<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Background</name>
    <message>
        <source>slide the tiles  •  guide the Thing</source>
        <translation>Kacheln schieben  •  das Ding lenken</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rang</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>up</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>Kreuzung</translation>
    </message>
    <message>
        <source>T-junction</source>
        <translation>T-Kreuzung</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>corner</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>blocker</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>%1, %2, visited</source>
        <translation>%1, %2, besucht</translation>
    </message>
    <message>
        <source>%1, %2, not visited</source>
        <translation>%1, %2, nicht besucht</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, the Thing is here</source>
        <translation>%1, hier steht das Ding</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Rang %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>8 columns by 6 rows. The arrow keys move the cursor, Home goes to the Thing and End to the goal; Space slides tiles as a left click does, Return sends the Thing there as a right click does.</source>
        <translation>8 Spalten mal 6 Zeilen. Die Pfeiltasten bewegen den Cursor, Pos1 springt zum Ding und Ende zum Ziel; die Leertaste schiebt Kacheln wie ein Linksklick, die Eingabetaste schickt das Ding dorthin wie ein Rechtsklick.</translation>
    </message>
    <message>
        <source>The Thing</source>
        <translation>Das Ding</translation>
    </message>
</context>
<context>
    <name>BoardCode</name>
    <message>
        <source>a character</source>
        <translation>ein Zeichen</translation>
    </message>
    <message>
        <source>The board code does not check out: a character is mistyped, or two are swapped.</source>
        <translation>Der Spielfeld-Code stimmt nicht: Ein Zeichen ist vertippt, oder zwei sind vertauscht.</translation>
    </message>
    <message>
        <source>The board code is for level %1; the levels are 1 to 25.</source>
        <translation>Der Spielfeld-Code ist für Level %1; die Level gehen von 1 bis 25.</translation>
    </message>
    <message>
        <source>Cell %1 holds %2, a tile that never lies on a board.</source>
        <translation>Feld %1 enthält %2, eine Kachel, die nie auf einem Spielfeld liegt.</translation>
    </message>
    <message>
        <source>The board has no gap; a board has exactly one.</source>
        <translation>Das Spielfeld hat keine Lücke; ein Spielfeld hat genau eine.</translation>
    </message>
    <message>
        <source>The board has %1 gaps; a board has exactly one.</source>
        <translation>Das Spielfeld hat %1 Lücken; ein Spielfeld hat genau eine.</translation>
    </message>
    <message>
        <source>The start cell (1,1) holds %1, which is not a visited tile.</source>
        <translation>Das Startfeld (1,1) enthält %1, keine besuchte Kachel.</translation>
    </message>
    <message>
        <source>The start cell (1,1) holds %1, which no level %2 board starts on.</source>
        <translation>Das Startfeld (1,1) enthält %1; damit beginnt kein Spielfeld von Level %2.</translation>
    </message>
    <message>
        <source>Cell %1 holds %2, a visited tile; at the start of a level only cell (1,1) is.</source>
        <translation>Feld %1 enthält %2, eine besuchte Kachel; zu Beginn eines Levels ist nur Feld (1,1) besucht.</translation>
    </message>
    <message>
        <source>Crosses (&quot;A&quot;) on a level %1 board: %2; on this one: %3.</source>
        <translation>Kreuzungen (&quot;A&quot;) auf einem Spielfeld von Level %1: %2; auf diesem: %3.</translation>
    </message>
    <message>
        <source>Junctions (&quot;B&quot;) on a level %1 board: %2; on this one: %3.</source>
        <translation>T-Kreuzungen (&quot;B&quot;) auf einem Spielfeld von Level %1: %2; auf diesem: %3.</translation>
    </message>
    <message>
        <source>A board has one bonus tile %1; this one has %2.</source>
        <translation>Ein Spielfeld hat eine Bonuskachel %1; dieses hat %2.</translation>
    </message>
    <message>
        <source>A board code starts with its level, 1 to 25, and a dash.</source>
        <translation>Ein Spielfeld-Code beginnt mit seinem Level, 1 bis 25, und einem Bindestrich.</translation>
    </message>
    <message>
        <source>A board code has 40 letters and digits after the dash; this one has %1.</source>
        <translation>Ein Spielfeld-Code hat nach dem Bindestrich 40 Buchstaben und Ziffern; dieser hat %1.</translation>
    </message>
    <message>
        <source>The board code holds %1, which no board code uses.</source>
        <translation>Der Spielfeld-Code enthält %1, das kein Spielfeld-Code verwendet.</translation>
    </message>
    <message>
        <source>Blockers (&quot;H&quot;) on a level %1 board: %2, or one fewer when it starts on &quot;[&quot;; on this one: %3.</source>
        <translation>Sperren (&quot;H&quot;) auf einem Spielfeld von Level %1: %2, oder eine weniger, wenn es mit &quot;[&quot; beginnt; auf diesem: %3.</translation>
    </message>
    <message>
        <source>Blockers (&quot;H&quot;) on a level %1 board: %2; on this one: %3.</source>
        <translation>Sperren (&quot;H&quot;) auf einem Spielfeld von Level %1: %2; auf diesem: %3.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tumbix: cannot write standard output
</source>
        <translation>tumbix: die Standardausgabe kann nicht geschrieben werden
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
        <translation>Aufruf: tumbix [OPTION]...
Ein Schiebepuzzle: Schiebe die Kacheln und bring das Ding vom Feld oben links zum Feld
unten rechts, in 25 Leveln.

      --board CODE  mit dem Spielfeld beginnen, für das ein Spielfeld-Code steht
      --today       mit dem Spielfeld des Tages beginnen, an einem Tag für alle gleich
  -h, --help        diese Hilfe zeigen und beenden
      --version     die Version zeigen und beenden

Die eigenen Optionen des Qt-Toolkits, etwa -platform NAME, werden an Qt weitergereicht.
Die Einstellungsdatei ist tumbix.ini neben dem Programm, wenn das Spiel aus seinem
Build- oder einem portablen Ordner läuft, sonst $XDG_CONFIG_HOME/tumbix/tumbix.ini
(standardmäßig unter ~/.config).
</translation>
    </message>
    <message>
        <source>tumbix: unknown option &quot;%1&quot;
</source>
        <translation>tumbix: unbekannte Option „%1“
</translation>
    </message>
    <message>
        <source>tumbix: unexpected argument &quot;%1&quot;
</source>
        <translation>tumbix: unerwartetes Argument „%1“
</translation>
    </message>
    <message>
        <source>tumbix: cannot open the game&apos;s window: no display could be reached (is DISPLAY or WAYLAND_DISPLAY set to one that runs?)
</source>
        <translation>tumbix: Das Spielfenster kann nicht geöffnet werden: Keine Anzeige ist erreichbar (zeigt DISPLAY oder WAYLAND_DISPLAY auf eine laufende?)
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>End of Level %1</source>
        <translation>Ende von Level %1</translation>
    </message>
    <message>
        <source>You beat your previous score for this level (%1)!</source>
        <translation>Neuer Rekord für dieses Level! Bisher: %1</translation>
    </message>
    <message>
        <source>You did not beat your previous score for this level (%1)</source>
        <translation>Rekord für dieses Level nicht geschlagen (%1)</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all of the<byte value="xd"/>scores, for all 25 levels, back to zero?</source>
        <translation>Willst du wirklich die Punktzahlen<byte value="xd"/>aller 25 Level auf null zurücksetzen?</translation>
    </message>
    <message>
        <source>You are currently on level %1</source>
        <translation>Du bist gerade in Level %1</translation>
    </message>
    <message>
        <source>Left click column %1, row %2</source>
        <translation>Linksklick auf Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>Right click column %1, row %2</source>
        <translation>Rechtsklick auf Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>No hint for this board</source>
        <translation>Kein Tipp für dieses Spielfeld</translation>
    </message>
    <message>
        <source>Par for this board: not worked out in time</source>
        <translation>Par für dieses Spielfeld: nicht rechtzeitig ermittelt</translation>
    </message>
    <message>
        <source>Par for this board: no line to the goal found</source>
        <translation>Par für dieses Spielfeld: kein Weg zum Ziel gefunden</translation>
    </message>
    <message>
        <source>Par for this board: %1</source>
        <translation>Par für dieses Spielfeld: %1</translation>
    </message>
    <message>
        <source>End of Level %1, Today&apos;s Board %2</source>
        <translation>Ende von Level %1, Spielfeld des Tages %2</translation>
    </message>
    <message>
        <source>You beat your previous score for today&apos;s board (%1)!</source>
        <translation>Neuer Rekord für das Spielfeld des Tages! Bisher: %1</translation>
    </message>
    <message>
        <source>You did not beat your previous score for today&apos;s board (%1)</source>
        <translation>Rekord für das Spielfeld des Tages nicht geschlagen (%1)</translation>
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
        <translation>keine Verbindung</translation>
    </message>
    <message>
        <source>the connection broke off</source>
        <translation>die Verbindung ist abgebrochen</translation>
    </message>
    <message>
        <source>the game stopped as it started</source>
        <translation>das Spiel brach beim Start ab</translation>
    </message>
    <message>
        <source>Loading Tumbix…</source>
        <translation>Tumbix wird geladen…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Tumbix could not be loaded: %1.</source>
        <translation>Tumbix konnte nicht geladen werden: %1.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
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
        <translation>Es gibt noch keine Einstellungen zum Herunterladen.</translation>
    </message>
    <message>
        <source>This file is too large to be a Tumbix settings file.</source>
        <translation>Diese Datei ist zu groß für eine Tumbix-Einstellungsdatei.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Tumbix has ended. Reload the page to play again.</source>
        <translation>Tumbix ist beendet. Lade die Seite neu, um wieder zu spielen.</translation>
    </message>
    <message>
        <source>A Tumbix board: %1</source>
        <translation>Ein Tumbix-Spielfeld: %1</translation>
    </message>
    <message>
        <source>The link to this board is on the clipboard:<byte value="xd"/>%1</source>
        <translation>Der Link zu diesem Spielfeld ist in der Zwischenablage:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>Rating</name>
    <message>
        <source>Beginner Level 1</source>
        <translation>Anfänger Stufe 1</translation>
    </message>
    <message>
        <source>Beginner Level 2</source>
        <translation>Anfänger Stufe 2</translation>
    </message>
    <message>
        <source>Beginner Level 3</source>
        <translation>Anfänger Stufe 3</translation>
    </message>
    <message>
        <source>Beginner Level 4</source>
        <translation>Anfänger Stufe 4</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Above Average</source>
        <translation>Über dem Schnitt</translation>
    </message>
    <message>
        <source>Well Above Average</source>
        <translation>Weit überm Schnitt</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Marvelous</source>
        <translation>Großartig</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Exzellent</translation>
    </message>
    <message>
        <source>Most Excellent</source>
        <translation>Überragend</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Seasoned Expert</source>
        <translation>Erfahrener Experte</translation>
    </message>
    <message>
        <source>Accomplished Expert</source>
        <translation>Vollendeter Experte</translation>
    </message>
    <message>
        <source>Masterful Expert</source>
        <translation>Meister-Experte</translation>
    </message>
    <message>
        <source>Near Genius</source>
        <translation>Fast ein Genie</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Genie</translation>
    </message>
    <message>
        <source>National Treasure</source>
        <translation>Nationalschatz</translation>
    </message>
    <message>
        <source>World Champion</source>
        <translation>Weltmeister</translation>
    </message>
    <message>
        <source>Stellar Master</source>
        <translation>Sternenmeister</translation>
    </message>
    <message>
        <source>Stellar Grandmaster</source>
        <translation>Sternengroßmeister</translation>
    </message>
    <message>
        <source>Galactic Master</source>
        <translation>Galaxismeister</translation>
    </message>
    <message>
        <source>Galactic Overlord</source>
        <translation>Galaxisherrscher</translation>
    </message>
    <message>
        <source>Universal Overlord!</source>
        <translation>Herrscher des Alls!</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>An unexpected program error has been trapped.</source>
        <translation>Ein unerwarteter Programmfehler wurde abgefangen.</translation>
    </message>
    <message>
        <source>The program must be terminated.</source>
        <translation>Das Programm muss beendet werden.</translation>
    </message>
    <message>
        <source>Error updating file %1</source>
        <translation>Fehler beim Schreiben der Datei %1</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 64 MB.</source>
        <translation>Die Einstellungsdatei %1 ist größer als 64 MB.</translation>
    </message>
    <message>
        <source>The game leaves it as it is and plays with its default settings.</source>
        <translation>Das Spiel lässt sie, wie sie ist, und spielt mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 is a link that is not yours, or leads to a file that is not yours.</source>
        <translation>Die Einstellungsdatei %1 ist eine Verknüpfung, die nicht dir gehört oder zu einer Datei führt, die nicht dir gehört.</translation>
    </message>
    <message>
        <source>The game will not write there; this run&apos;s changes are not kept.</source>
        <translation>Das Spiel schreibt nicht dorthin; was sich in diesem Lauf ändert, wird nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The Goal</source>
        <translation>Das Ziel</translation>
    </message>
    <message>
        <source>Every level is a fresh board of 8 × 6 tiles. Bring the Thing from the top-left cell to the bottom-right cell.</source>
        <translation>Jedes Level ist ein neues Spielfeld aus 8 × 6 Kacheln. Bring das Ding vom Feld oben links zum Feld unten rechts.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>The Thing begins on the top-left cell (1,1).</source>
        <translation>Das Ding beginnt auf dem Feld oben links (1,1).</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Reach the bottom-right cell (8,6) to finish the level.</source>
        <translation>Erreiche das Feld unten rechts (8,6), um das Level zu schaffen.</translation>
    </message>
    <message>
        <source>Left click slides tiles; right click sends the Thing.</source>
        <translation>Linksklick schiebt Kacheln, Rechtsklick schickt das Ding los.</translation>
    </message>
    <message>
        <source>Finish with as many points as you can: each level has its own best score.</source>
        <translation>Schaffe es mit möglichst vielen Punkten: Jedes Level hat seinen eigenen Rekord.</translation>
    </message>
    <message>
        <source>Sliding Tiles</source>
        <translation>Kacheln schieben</translation>
    </message>
    <message>
        <source>Left click a tile in the same row or column as the gap. The run of tiles between it and the gap moves one cell toward the gap.</source>
        <translation>Klicke links auf eine Kachel in derselben Zeile oder Spalte wie die Lücke. Die Kacheln dazwischen rücken ein Feld zur Lücke hin.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Linksklick</translation>
    </message>
    <message numerus="yes">
        <source>Each slide costs %n point.</source>
        <translation>
            <numerusform>Jedes Schieben kostet %n Punkt.</numerusform>
            <numerusform>Jedes Schieben kostet %n Punkte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Thing rides along on its tile.</source>
        <translation>Das Ding fährt auf seiner Kachel mit.</translation>
    </message>
    <message>
        <source>A click on the gap, or on a tile with no gap in its row or column, is refused with a sound.</source>
        <translation>Ein Klick auf die Lücke oder auf eine Kachel ohne Lücke in ihrer Zeile oder Spalte wird mit einem Ton abgelehnt.</translation>
    </message>
    <message>
        <source>Sending the Thing</source>
        <translation>Das Ding losschicken</translation>
    </message>
    <message>
        <source>Right click a cell to send the Thing there. It walks one cell at a time, along connected track only.</source>
        <translation>Klicke rechts auf ein Feld, um das Ding dorthin zu schicken. Es läuft Feld für Feld, nur über verbundene Schienen.</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>The Thing finds its own way: round the corner and on to the clicked cell.</source>
        <translation>Das Ding findet seinen Weg selbst: um die Kurve und weiter bis zum angeklickten Feld.</translation>
    </message>
    <message>
        <source>Refused: the upright tile has no track on the Thing&apos;s side, and the gap has none at all.</source>
        <translation>Abgelehnt: Die senkrechte Kachel hat keine Schiene zur Seite des Dings, und die Lücke hat gar keine.</translation>
    </message>
    <message>
        <source>Track must join on both sides of every step.</source>
        <translation>Die Schienen müssen bei jedem Schritt auf beiden Seiten passen.</translation>
    </message>
    <message>
        <source>A cell the Thing cannot reach, or the gap, is refused with a sound.</source>
        <translation>Ein Feld, das das Ding nicht erreichen kann, oder die Lücke wird mit einem Ton abgelehnt.</translation>
    </message>
    <message>
        <source>While the Thing walks, clicks on the board are ignored.</source>
        <translation>Solange das Ding läuft, werden Klicks aufs Spielfeld ignoriert.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punkte</translation>
    </message>
    <message numerus="yes">
        <source>Every level starts with %n points.</source>
        <translation>
            <numerusform>Jedes Level beginnt mit %n Punkt.</numerusform>
            <numerusform>Jedes Level beginnt mit %n Punkten.</numerusform>
        </translation>
    </message>
    <message>
        <source>for every slide of tiles</source>
        <translation>für jedes Schieben von Kacheln</translation>
    </message>
    <message>
        <source>for each new tile the Thing enters; it turns red</source>
        <translation>für jede neue Kachel, die das Ding betritt; sie wird rot</translation>
    </message>
    <message>
        <source>for a bonus tile: the number it shows</source>
        <translation>für eine Bonuskachel: die Zahl darauf</translation>
    </message>
    <message>
        <source>for a visited tile: red tiles score nothing more</source>
        <translation>für eine besuchte Kachel: rote Kacheln bringen nichts mehr</translation>
    </message>
    <message>
        <source>The score never drops below 0. A short route with few slides scores best.</source>
        <translation>Die Punktzahl fällt nie unter 0. Ein kurzer Weg mit wenig Schieben bringt am meisten.</translation>
    </message>
    <message>
        <source>The Tiles</source>
        <translation>Die Kacheln</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuzung</translation>
    </message>
    <message>
        <source>T-junctions</source>
        <translation>T-Kreuzungen</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Straights</source>
        <translation>Geraden</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>Bonus straights</source>
        <translation>Bonus-Geraden</translation>
    </message>
    <message>
        <source>Visited</source>
        <translation>Besucht</translation>
    </message>
    <message>
        <source>Each arm of grey track links a tile to its neighbour on that side; two tiles join only where both have an arm. A blocker has no track, and the gap is the one empty cell that tiles slide into. High levels deal more blockers and fewer crosses.</source>
        <translation>Jeder Arm der grauen Schiene verbindet eine Kachel mit ihrer Nachbarin auf dieser Seite; zwei Kacheln sind nur verbunden, wo beide einen Arm haben. Eine Sperre hat keine Schiene, und die Lücke ist das eine leere Feld, in das Kacheln rutschen. Hohe Level bringen mehr Sperren und weniger Kreuzungen.</translation>
    </message>
    <message>
        <source>Levels and Menus</source>
        <translation>Level und Menüs</translation>
    </message>
    <message>
        <source>25 Levels</source>
        <translation>25 Level</translation>
    </message>
    <message>
        <source>Each level deals a new random board. Higher levels bring more blockers and fewer crosses, so the track is harder to build.</source>
        <translation>Jedes Level bringt ein neues zufälliges Spielfeld. Höhere Level haben mehr Sperren und weniger Kreuzungen, so ist die Strecke schwerer zu bauen.</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Your best score on each level is kept from game to game and listed in the main window. Double-click a line to play that level.</source>
        <translation>Dein Rekord in jedem Level bleibt von Spiel zu Spiel erhalten und steht im Hauptfenster. Ein Doppelklick auf eine Zeile spielt dieses Level.</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Ränge</translation>
    </message>
    <message>
        <source>The average of your 25 best scores earns a title, from “%1” all the way up to “%2”</source>
        <translation>Der Schnitt deiner 25 Rekorde bringt dir einen Rang, von „%1“ bis hinauf zu „%2“</translation>
    </message>
    <message>
        <source>Menus and Shortcuts</source>
        <translation>Menüs und Tastenkürzel</translation>
    </message>
    <message>
        <source>Sound Effects on or off</source>
        <translation>Klangeffekte ein oder aus</translation>
    </message>
    <message>
        <source>%1 (%2 menu)</source>
        <translation>%1 (Menü %2)</translation>
    </message>
    <message>
        <source>A tap slides tiles; a long press sends the Thing.</source>
        <translation>Tippen schiebt Kacheln, langes Drücken schickt das Ding los.</translation>
    </message>
    <message>
        <source>Tap a tile in the same row or column as the gap. The run of tiles between it and the gap moves one cell toward the gap.</source>
        <translation>Tippe auf eine Kachel in derselben Zeile oder Spalte wie die Lücke. Die Kacheln dazwischen rücken ein Feld zur Lücke hin.</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Tippen</translation>
    </message>
    <message>
        <source>A tap on the gap, or on a tile with no gap in its row or column, is refused with a sound.</source>
        <translation>Ein Tippen auf die Lücke oder auf eine Kachel ohne Lücke in ihrer Zeile oder Spalte wird mit einem Ton abgelehnt.</translation>
    </message>
    <message>
        <source>Long press a cell to send the Thing there. It walks one cell at a time, along connected track only.</source>
        <translation>Drücke lange auf ein Feld, um das Ding dorthin zu schicken. Es läuft Feld für Feld, nur über verbundene Schienen.</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Lange drücken</translation>
    </message>
    <message>
        <source>The Thing finds its own way: round the corner and on to the pressed cell.</source>
        <translation>Das Ding findet seinen Weg selbst: um die Kurve und weiter bis zum gedrückten Feld.</translation>
    </message>
    <message>
        <source>While the Thing walks, taps on the board are ignored.</source>
        <translation>Solange das Ding läuft, wird Tippen aufs Spielfeld ignoriert.</translation>
    </message>
    <message>
        <source>Your best score on each level is kept from game to game and listed in the main window. Double-tap a line to play that level.</source>
        <translation>Dein Rekord in jedem Level bleibt von Spiel zu Spiel erhalten und steht im Hauptfenster. Doppeltippen auf eine Zeile spielt dieses Level.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tumbix!</source>
        <translation>Über Tumbix!</translation>
    </message>
    <message>
        <source>Version 1.01A</source>
        <translation>Version 1.01A</translation>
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
        <translation>Spielfeld-Code spielen</translation>
    </message>
    <message>
        <source>Type or paste the code of a board:</source>
        <translation>Tippe oder füge den Code eines Spielfelds ein:</translation>
    </message>
    <message>
        <source>Board code</source>
        <translation>Spielfeld-Code</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>frmEOGame</name>
    <message>
        <source>End of Game</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>This level</source>
        <translation>Dieses Level</translation>
    </message>
    <message>
        <source>Score for This Level:</source>
        <translation>Punkte im Level:</translation>
    </message>
    <message>
        <source>Rating for This Level:</source>
        <translation>Rang im Level:</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Alle Level</translation>
    </message>
    <message>
        <source>Overall Rating for All 25 Levels</source>
        <translation>Gesamtrang über alle 25 Level</translation>
    </message>
    <message>
        <source>Try &amp;Again</source>
        <translation>Noch&amp;mal</translation>
    </message>
    <message>
        <source>&amp;Next Level</source>
        <translation>&amp;Nächstes Level</translation>
    </message>
    <message>
        <source>&amp;Jump to Level</source>
        <translation>Level &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Quit Game</source>
        <translation>Spiel &amp;beenden</translation>
    </message>
</context>
<context>
    <name>frmJump</name>
    <message>
        <source>Jump to New Level</source>
        <translation>Neues Level wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Pick a Level</source>
        <translation>Wähle ein Level</translation>
    </message>
    <message>
        <source>Level #</source>
        <translation>Level #</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Best scores</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>One line for each level; Return or a double-click plays the highlighted level.</source>
        <translation>Eine Zeile je Level; die Eingabetaste oder ein Doppelklick spielt das markierte Level.</translation>
    </message>
</context>
<context>
    <name>frmTutorial</name>
    <message>
        <source>Tumbix Tutorial</source>
        <translation>Tumbix-Anleitung</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Tutorial page %1 of 6</source>
        <translation>Anleitung, Seite %1 von 6</translation>
    </message>
    <message>
        <source>Tutorial page %1</source>
        <translation>Anleitung, Seite %1</translation>
    </message>
    <message>
        <source>Page #</source>
        <translation>Seite #</translation>
    </message>
</context>
<context>
    <name>mnuFile</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Download Settings File</source>
        <translation>Einstellungsdatei &amp;herunterladen</translation>
    </message>
    <message>
        <source>&amp;Load Settings File...</source>
        <translation>Einstellungsdatei &amp;laden...</translation>
    </message>
</context>
<context>
    <name>mnuGame</name>
    <message>
        <source>&amp;Restart This Level</source>
        <translation>Level &amp;neu starten</translation>
    </message>
    <message>
        <source>&amp;Jump to Level</source>
        <translation>Level &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Klangeffekte</translation>
    </message>
    <message>
        <source>&amp;Colour-Safe Tiles</source>
        <translation>&amp;Farbsichere Kacheln</translation>
    </message>
    <message>
        <source>Reset All Scores</source>
        <translation>Alle Punktzahlen zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Play Board Code...</source>
        <translation>Spielfeld-Code s&amp;pielen...</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>&amp;Heutiges Spielfeld</translation>
    </message>
    <message>
        <source>Copy &amp;Board Code</source>
        <translation>Spielfeld-Code k&amp;opieren</translation>
    </message>
    <message>
        <source>Sh&amp;are</source>
        <translation>Tei&amp;len</translation>
    </message>
</context>
<context>
    <name>mnuHelp</name>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Tumbix</translation>
    </message>
</context>
</TS>
