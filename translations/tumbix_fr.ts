<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Background</name>
    <message>
        <source>slide the tiles  •  guide the Thing</source>
        <translation>faites glisser  •  guidez la Chose</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Records</translation>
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
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>up</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>croisement</translation>
    </message>
    <message>
        <source>T-junction</source>
        <translation>jonction en T</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>ligne droite</translation>
    </message>
    <message>
        <source>corner</source>
        <translation>virage</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <translation>Colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>trou</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>blocker</source>
        <translation>bloc</translation>
    </message>
    <message>
        <source>bonus %1</source>
        <translation>bonus %1</translation>
    </message>
    <message>
        <source>%1, %2, visited</source>
        <translation>%1, %2, case visitée</translation>
    </message>
    <message>
        <source>%1, %2, not visited</source>
        <translation>%1, %2, case non visitée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, the Thing is here</source>
        <translation>%1, la Chose est ici</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Rang %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>8 columns by 6 rows. The arrow keys move the cursor, Home goes to the Thing and End to the goal; Space slides tiles as a left click does, Return sends the Thing there as a right click does.</source>
        <translation>8 colonnes sur 6 lignes. Les flèches déplacent le curseur, Début va à la Chose et Fin au but&#xa0;; Espace fait glisser les tuiles comme un clic gauche, Entrée y envoie la Chose comme un clic droit.</translation>
    </message>
    <message>
        <source>The Thing</source>
        <translation>La Chose</translation>
    </message>
</context>
<context>
    <name>BoardCode</name>
    <message>
        <source>a character</source>
        <translation>un caractère</translation>
    </message>
    <message>
        <source>The board code does not check out: a character is mistyped, or two are swapped.</source>
        <translation>Le code de plateau ne se vérifie pas&#xa0;: un caractère est mal tapé, ou deux sont inversés.</translation>
    </message>
    <message>
        <source>The board code is for level %1; the levels are 1 to 25.</source>
        <translation>Le code de plateau est pour le niveau %1&#xa0;; les niveaux vont de 1 à 25.</translation>
    </message>
    <message>
        <source>Cell %1 holds %2, a tile that never lies on a board.</source>
        <translation>La case %1 contient %2, une tuile qui n&apos;est jamais sur un plateau.</translation>
    </message>
    <message>
        <source>The board has no gap; a board has exactly one.</source>
        <translation>Le plateau n&apos;a pas de trou&#xa0;; un plateau en a exactement un.</translation>
    </message>
    <message>
        <source>The board has %1 gaps; a board has exactly one.</source>
        <translation>Le plateau a %1 trous&#xa0;; un plateau en a exactement un.</translation>
    </message>
    <message>
        <source>The start cell (1,1) holds %1, which is not a visited tile.</source>
        <translation>La case de départ (1,1) contient %1, qui n&apos;est pas une tuile visitée.</translation>
    </message>
    <message>
        <source>The start cell (1,1) holds %1, which no level %2 board starts on.</source>
        <translation>La case de départ (1,1) contient %1, par quoi aucun plateau du niveau %2 ne commence.</translation>
    </message>
    <message>
        <source>Cell %1 holds %2, a visited tile; at the start of a level only cell (1,1) is.</source>
        <translation>La case %1 contient %2, une tuile visitée&#xa0;; au début d&apos;un niveau, seule la case (1,1) l&apos;est.</translation>
    </message>
    <message>
        <source>Crosses (&quot;A&quot;) on a level %1 board: %2; on this one: %3.</source>
        <translation>Croisements («&#xa0;A&#xa0;») sur un plateau du niveau %1&#xa0;: %2&#xa0;; sur celui-ci&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Junctions (&quot;B&quot;) on a level %1 board: %2; on this one: %3.</source>
        <translation>Jonctions en T («&#xa0;B&#xa0;») sur un plateau du niveau %1&#xa0;: %2&#xa0;; sur celui-ci&#xa0;: %3.</translation>
    </message>
    <message>
        <source>A board has one bonus tile %1; this one has %2.</source>
        <translation>Un plateau a une tuile bonus %1&#xa0;; celui-ci en a %2.</translation>
    </message>
    <message>
        <source>A board code starts with its level, 1 to 25, and a dash.</source>
        <translation>Un code de plateau commence par son niveau, de 1 à 25, et un tiret.</translation>
    </message>
    <message>
        <source>A board code has 40 letters and digits after the dash; this one has %1.</source>
        <translation>Un code de plateau a 40 lettres et chiffres après le tiret&#xa0;; celui-ci en a %1.</translation>
    </message>
    <message>
        <source>The board code holds %1, which no board code uses.</source>
        <translation>Le code de plateau contient %1, qu&apos;aucun code de plateau n&apos;utilise.</translation>
    </message>
    <message>
        <source>Blockers (&quot;H&quot;) on a level %1 board: %2, or one fewer when it starts on &quot;[&quot;; on this one: %3.</source>
        <translation>Blocs («&#xa0;H&#xa0;») sur un plateau du niveau %1&#xa0;: %2, ou un de moins s&apos;il commence par «&#xa0;[&#xa0;»&#xa0;; sur celui-ci&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Blockers (&quot;H&quot;) on a level %1 board: %2; on this one: %3.</source>
        <translation>Blocs («&#xa0;H&#xa0;») sur un plateau du niveau %1&#xa0;: %2&#xa0;; sur celui-ci&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tumbix: cannot write standard output
</source>
        <translation>tumbix&#xa0;: impossible d&apos;écrire sur la sortie standard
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
        <translation>Utilisation&#xa0;: tumbix [OPTION]...
Un jeu de taquin&#xa0;: faites glisser les tuiles et menez la Chose de la case en haut à
gauche à la case en bas à droite, sur 25 niveaux.

      --board CODE  commencer sur le plateau que désigne un code de plateau
      --today       commencer sur le plateau du jour, le même pour tous à une date donnée
  -h, --help        afficher cette aide et quitter
      --version     afficher la version et quitter

Les options propres à la boîte à outils Qt, comme -platform NOM, lui sont transmises.
Le fichier de réglages est tumbix.ini à côté du programme quand le jeu tourne depuis son
dossier de compilation ou un dossier portable, sinon $XDG_CONFIG_HOME/tumbix/tumbix.ini
(~/.config par défaut).
</translation>
    </message>
    <message>
        <source>tumbix: unknown option &quot;%1&quot;
</source>
        <translation>tumbix&#xa0;: option inconnue «&#xa0;%1&#xa0;»
</translation>
    </message>
    <message>
        <source>tumbix: unexpected argument &quot;%1&quot;
</source>
        <translation>tumbix&#xa0;: argument inattendu «&#xa0;%1&#xa0;»
</translation>
    </message>
    <message>
        <source>tumbix: cannot open the game&apos;s window: no display could be reached (is DISPLAY or WAYLAND_DISPLAY set to one that runs?)
</source>
        <translation>tumbix&#xa0;: impossible d&apos;ouvrir la fenêtre du jeu&#xa0;: aucun affichage n&apos;est joignable (DISPLAY ou WAYLAND_DISPLAY désigne-t-il un affichage actif&#xa0;?)
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Niveau</translation>
    </message>
    <message>
        <source>End of Level %1</source>
        <translation>Fin du niveau %1</translation>
    </message>
    <message>
        <source>You beat your previous score for this level (%1)!</source>
        <translation>Nouveau record pour ce niveau&#xa0;! Ancien&#xa0;: %1</translation>
    </message>
    <message>
        <source>You did not beat your previous score for this level (%1)</source>
        <translation>Record de ce niveau non battu (%1)</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all of the<byte value="xd"/>scores, for all 25 levels, back to zero?</source>
        <translation>Voulez-vous vraiment remettre à zéro<byte value="xd"/>les scores des 25 niveaux&#xa0;?</translation>
    </message>
    <message>
        <source>You are currently on level %1</source>
        <translation>Vous êtes au niveau %1</translation>
    </message>
    <message>
        <source>Left click column %1, row %2</source>
        <translation>Clic gauche colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>Right click column %1, row %2</source>
        <translation>Clic droit colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>No hint for this board</source>
        <translation>Pas d’indice pour ce plateau</translation>
    </message>
    <message>
        <source>Par for this board: not worked out in time</source>
        <translation>Par pour ce plateau&#xa0;: pas calculé à temps</translation>
    </message>
    <message>
        <source>Par for this board: no line to the goal found</source>
        <translation>Par pour ce plateau&#xa0;: aucun chemin vers l’arrivée trouvé</translation>
    </message>
    <message>
        <source>Par for this board: %1</source>
        <translation>Par pour ce plateau&#xa0;: %1</translation>
    </message>
    <message>
        <source>End of Level %1, Today&apos;s Board %2</source>
        <translation>Fin du niveau %1, plateau du jour %2</translation>
    </message>
    <message>
        <source>You beat your previous score for today&apos;s board (%1)!</source>
        <translation>Nouveau record pour le plateau du jour&#xa0;! Ancien&#xa0;: %1</translation>
    </message>
    <message>
        <source>You did not beat your previous score for today&apos;s board (%1)</source>
        <translation>Record du plateau du jour non battu (%1)</translation>
    </message>
</context>
<context>
    <name>Loading</name>
    <message>
        <source>%1 KB</source>
        <translation>%1&#xa0;Ko</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>pas de connexion</translation>
    </message>
    <message>
        <source>the connection broke off</source>
        <translation>la connexion a été coupée</translation>
    </message>
    <message>
        <source>the game stopped as it started</source>
        <translation>le jeu s’est arrêté au démarrage</translation>
    </message>
    <message>
        <source>Loading Tumbix…</source>
        <translation>Chargement de Tumbix…</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Tumbix could not be loaded: %1.</source>
        <translation>Impossible de charger Tumbix&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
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
        <translation>Il n&apos;y a pas encore de réglages à télécharger.</translation>
    </message>
    <message>
        <source>This file is too large to be a Tumbix settings file.</source>
        <translation>Ce fichier est trop gros pour être un fichier de réglages de Tumbix.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Tumbix has ended. Reload the page to play again.</source>
        <translation>Tumbix est terminé. Rechargez la page pour rejouer.</translation>
    </message>
    <message>
        <source>A Tumbix board: %1</source>
        <translation>Un plateau de Tumbix&#xa0;: %1</translation>
    </message>
    <message>
        <source>The link to this board is on the clipboard:<byte value="xd"/>%1</source>
        <translation>Le lien vers ce plateau est dans le presse-papiers&#xa0;:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>Rating</name>
    <message>
        <source>Beginner Level 1</source>
        <translation>Débutant niveau 1</translation>
    </message>
    <message>
        <source>Beginner Level 2</source>
        <translation>Débutant niveau 2</translation>
    </message>
    <message>
        <source>Beginner Level 3</source>
        <translation>Débutant niveau 3</translation>
    </message>
    <message>
        <source>Beginner Level 4</source>
        <translation>Débutant niveau 4</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Dans la moyenne</translation>
    </message>
    <message>
        <source>Above Average</source>
        <translation>Honorable</translation>
    </message>
    <message>
        <source>Well Above Average</source>
        <translation>Très honorable</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Très bon</translation>
    </message>
    <message>
        <source>Marvelous</source>
        <translation>Merveilleux</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Most Excellent</source>
        <translation>Extraordinaire</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Seasoned Expert</source>
        <translation>Expert chevronné</translation>
    </message>
    <message>
        <source>Accomplished Expert</source>
        <translation>Expert accompli</translation>
    </message>
    <message>
        <source>Masterful Expert</source>
        <translation>Expert magistral</translation>
    </message>
    <message>
        <source>Near Genius</source>
        <translation>Presque un génie</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Génie</translation>
    </message>
    <message>
        <source>National Treasure</source>
        <translation>Trésor national</translation>
    </message>
    <message>
        <source>World Champion</source>
        <translation>Champion du monde</translation>
    </message>
    <message>
        <source>Stellar Master</source>
        <translation>Maître astral</translation>
    </message>
    <message>
        <source>Stellar Grandmaster</source>
        <translation>Grand maître astral</translation>
    </message>
    <message>
        <source>Galactic Master</source>
        <translation>Maître galactique</translation>
    </message>
    <message>
        <source>Galactic Overlord</source>
        <translation>Seigneur galactique</translation>
    </message>
    <message>
        <source>Universal Overlord!</source>
        <translation>Seigneur du cosmos&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>An unexpected program error has been trapped.</source>
        <translation>Une erreur inattendue du programme a été interceptée.</translation>
    </message>
    <message>
        <source>The program must be terminated.</source>
        <translation>Le programme doit être arrêté.</translation>
    </message>
    <message>
        <source>Error updating file %1</source>
        <translation>Erreur lors de la mise à jour du fichier %1</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 64 MB.</source>
        <translation>Le fichier de réglages %1 dépasse 64&#xa0;Mo.</translation>
    </message>
    <message>
        <source>The game leaves it as it is and plays with its default settings.</source>
        <translation>Le jeu le laisse tel quel et joue avec ses réglages par défaut.</translation>
    </message>
    <message>
        <source>The settings file %1 is a link that is not yours, or leads to a file that is not yours.</source>
        <translation>Le fichier de réglages %1 est un lien qui ne vous appartient pas, ou qui mène à un fichier qui ne vous appartient pas.</translation>
    </message>
    <message>
        <source>The game will not write there; this run&apos;s changes are not kept.</source>
        <translation>Le jeu n&apos;y écrira pas&#xa0;; les changements de cette partie ne sont pas gardés.</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The Goal</source>
        <translation>Le but</translation>
    </message>
    <message>
        <source>Every level is a fresh board of 8 × 6 tiles. Bring the Thing from the top-left cell to the bottom-right cell.</source>
        <translation>Chaque niveau est un nouveau plateau de 8 × 6 tuiles. Menez la Chose de la case en haut à gauche à la case en bas à droite.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>The Thing begins on the top-left cell (1,1).</source>
        <translation>La Chose part de la case en haut à gauche (1,1).</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Reach the bottom-right cell (8,6) to finish the level.</source>
        <translation>Atteignez la case en bas à droite (8,6) pour finir le niveau.</translation>
    </message>
    <message>
        <source>Left click slides tiles; right click sends the Thing.</source>
        <translation>Le clic gauche fait glisser les tuiles&#xa0;; le clic droit envoie la Chose.</translation>
    </message>
    <message>
        <source>Finish with as many points as you can: each level has its own best score.</source>
        <translation>Finissez avec le plus de points possible&#xa0;: chaque niveau a son propre record.</translation>
    </message>
    <message>
        <source>Sliding Tiles</source>
        <translation>Faire glisser les tuiles</translation>
    </message>
    <message>
        <source>Left click a tile in the same row or column as the gap. The run of tiles between it and the gap moves one cell toward the gap.</source>
        <translation>Cliquez à gauche sur une tuile de la même ligne ou colonne que le trou. Les tuiles entre elle et le trou avancent d&apos;une case vers le trou.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic gauche</translation>
    </message>
    <message numerus="yes">
        <source>Each slide costs %n point.</source>
        <translation>
            <numerusform>Chaque glissement coûte %n point.</numerusform>
            <numerusform>Chaque glissement coûte %n points.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Thing rides along on its tile.</source>
        <translation>La Chose se déplace avec sa tuile.</translation>
    </message>
    <message>
        <source>A click on the gap, or on a tile with no gap in its row or column, is refused with a sound.</source>
        <translation>Un clic sur le trou, ou sur une tuile sans trou dans sa ligne ou sa colonne, est refusé avec un son.</translation>
    </message>
    <message>
        <source>Sending the Thing</source>
        <translation>Envoyer la Chose</translation>
    </message>
    <message>
        <source>Right click a cell to send the Thing there. It walks one cell at a time, along connected track only.</source>
        <translation>Cliquez à droite sur une case pour y envoyer la Chose. Elle avance case par case, uniquement sur des rails reliés.</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>The Thing finds its own way: round the corner and on to the clicked cell.</source>
        <translation>La Chose trouve son chemin seule&#xa0;: elle passe le virage et va jusqu&apos;à la case cliquée.</translation>
    </message>
    <message>
        <source>Refused: the upright tile has no track on the Thing&apos;s side, and the gap has none at all.</source>
        <translation>Refusé&#xa0;: la tuile verticale n&apos;a pas de rail du côté de la Chose, et le trou n&apos;en a aucun.</translation>
    </message>
    <message>
        <source>Track must join on both sides of every step.</source>
        <translation>Les rails doivent se rejoindre des deux côtés à chaque pas.</translation>
    </message>
    <message>
        <source>A cell the Thing cannot reach, or the gap, is refused with a sound.</source>
        <translation>Une case que la Chose ne peut atteindre, ou le trou, est refusée avec un son.</translation>
    </message>
    <message>
        <source>While the Thing walks, clicks on the board are ignored.</source>
        <translation>Pendant que la Chose avance, les clics sur le plateau sont ignorés.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Le score</translation>
    </message>
    <message numerus="yes">
        <source>Every level starts with %n points.</source>
        <translation>
            <numerusform>Chaque niveau commence avec %n point.</numerusform>
            <numerusform>Chaque niveau commence avec %n points.</numerusform>
        </translation>
    </message>
    <message>
        <source>for every slide of tiles</source>
        <translation>pour chaque glissement de tuiles</translation>
    </message>
    <message>
        <source>for each new tile the Thing enters; it turns red</source>
        <translation>pour chaque nouvelle tuile où entre la Chose&#xa0;; elle devient rouge</translation>
    </message>
    <message>
        <source>for a bonus tile: the number it shows</source>
        <translation>pour une tuile bonus&#xa0;: le nombre affiché</translation>
    </message>
    <message>
        <source>for a visited tile: red tiles score nothing more</source>
        <translation>pour une tuile visitée&#xa0;: les tuiles rouges ne rapportent plus rien</translation>
    </message>
    <message>
        <source>The score never drops below 0. A short route with few slides scores best.</source>
        <translation>Le score ne descend jamais sous 0. Un trajet court avec peu de glissements rapporte le plus.</translation>
    </message>
    <message>
        <source>The Tiles</source>
        <translation>Les tuiles</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croisement</translation>
    </message>
    <message>
        <source>T-junctions</source>
        <translation>Jonctions en T</translation>
    </message>
    <message>
        <source>Blocker</source>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>Straights</source>
        <translation>Lignes droites</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Virages</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Trou</translation>
    </message>
    <message>
        <source>Bonus straights</source>
        <translation>Droites bonus</translation>
    </message>
    <message>
        <source>Visited</source>
        <translation>Visitées</translation>
    </message>
    <message>
        <source>Each arm of grey track links a tile to its neighbour on that side; two tiles join only where both have an arm. A blocker has no track, and the gap is the one empty cell that tiles slide into. High levels deal more blockers and fewer crosses.</source>
        <translation>Chaque bras de rail gris relie une tuile à sa voisine de ce côté&#xa0;; deux tuiles ne se rejoignent que si chacune a un bras. Un bloc n&apos;a pas de rail, et le trou est la seule case vide où glissent les tuiles. Les niveaux élevés donnent plus de blocs et moins de croisements.</translation>
    </message>
    <message>
        <source>Levels and Menus</source>
        <translation>Niveaux et menus</translation>
    </message>
    <message>
        <source>25 Levels</source>
        <translation>25 niveaux</translation>
    </message>
    <message>
        <source>Each level deals a new random board. Higher levels bring more blockers and fewer crosses, so the track is harder to build.</source>
        <translation>Chaque niveau donne un nouveau plateau au hasard. Plus le niveau est haut, plus il y a de blocs et moins de croisements&#xa0;: la voie est plus dure à construire.</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Your best score on each level is kept from game to game and listed in the main window. Double-click a line to play that level.</source>
        <translation>Votre record de chaque niveau est gardé d&apos;une partie à l&apos;autre et listé dans la fenêtre principale. Double-cliquez sur une ligne pour jouer ce niveau.</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Rangs</translation>
    </message>
    <message>
        <source>The average of your 25 best scores earns a title, from “%1” all the way up to “%2”</source>
        <translation>La moyenne de vos 25 records vous vaut un rang, de «&#xa0;%1&#xa0;» jusqu&apos;à «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Menus and Shortcuts</source>
        <translation>Menus et raccourcis</translation>
    </message>
    <message>
        <source>Sound Effects on or off</source>
        <translation>Effets sonores oui ou non</translation>
    </message>
    <message>
        <source>%1 (%2 menu)</source>
        <translation>%1 (menu %2)</translation>
    </message>
    <message>
        <source>A tap slides tiles; a long press sends the Thing.</source>
        <translation>Un appui fait glisser les tuiles&#xa0;; un appui long envoie la Chose.</translation>
    </message>
    <message>
        <source>Tap a tile in the same row or column as the gap. The run of tiles between it and the gap moves one cell toward the gap.</source>
        <translation>Touchez une tuile de la même ligne ou colonne que le trou. Les tuiles entre elle et le trou avancent d&apos;une case vers le trou.</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Appui</translation>
    </message>
    <message>
        <source>A tap on the gap, or on a tile with no gap in its row or column, is refused with a sound.</source>
        <translation>Un appui sur le trou, ou sur une tuile sans trou dans sa ligne ou sa colonne, est refusé avec un son.</translation>
    </message>
    <message>
        <source>Long press a cell to send the Thing there. It walks one cell at a time, along connected track only.</source>
        <translation>Appuyez longuement sur une case pour y envoyer la Chose. Elle avance case par case, uniquement sur des rails reliés.</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Appui long</translation>
    </message>
    <message>
        <source>The Thing finds its own way: round the corner and on to the pressed cell.</source>
        <translation>La Chose trouve son chemin seule&#xa0;: elle passe le virage et va jusqu&apos;à la case touchée.</translation>
    </message>
    <message>
        <source>While the Thing walks, taps on the board are ignored.</source>
        <translation>Pendant que la Chose avance, les appuis sur le plateau sont ignorés.</translation>
    </message>
    <message>
        <source>Your best score on each level is kept from game to game and listed in the main window. Double-tap a line to play that level.</source>
        <translation>Votre record de chaque niveau est gardé d&apos;une partie à l&apos;autre et listé dans la fenêtre principale. Touchez deux fois une ligne pour jouer ce niveau.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tumbix!</source>
        <translation>À propos de Tumbix!</translation>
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
        <translation>Jouer un code de plateau</translation>
    </message>
    <message>
        <source>Type or paste the code of a board:</source>
        <translation>Tapez ou collez le code d&apos;un plateau&#xa0;:</translation>
    </message>
    <message>
        <source>Board code</source>
        <translation>Code du plateau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmEOGame</name>
    <message>
        <source>End of Game</source>
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>This level</source>
        <translation>Ce niveau</translation>
    </message>
    <message>
        <source>Score for This Level:</source>
        <translation>Score du niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Rating for This Level:</source>
        <translation>Rang du niveau&#xa0;:</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Tous les niveaux</translation>
    </message>
    <message>
        <source>Overall Rating for All 25 Levels</source>
        <translation>Rang général sur les 25 niveaux</translation>
    </message>
    <message>
        <source>Try &amp;Again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Next Level</source>
        <translation>Niveau &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Jump to Level</source>
        <translation>&amp;Aller au niveau</translation>
    </message>
    <message>
        <source>&amp;Quit Game</source>
        <translation>&amp;Quitter le jeu</translation>
    </message>
</context>
<context>
    <name>frmJump</name>
    <message>
        <source>Jump to New Level</source>
        <translation>Aller à un autre niveau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pick a Level</source>
        <translation>Choisissez un niveau</translation>
    </message>
    <message>
        <source>Level #</source>
        <translation>Niveau #</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Best scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>One line for each level; Return or a double-click plays the highlighted level.</source>
        <translation>Une ligne par niveau&#xa0;; Entrée ou un double-clic joue le niveau en surbrillance.</translation>
    </message>
</context>
<context>
    <name>frmTutorial</name>
    <message>
        <source>Tumbix Tutorial</source>
        <translation>Tutoriel de Tumbix</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Tutorial page %1 of 6</source>
        <translation>Tutoriel, page %1 sur 6</translation>
    </message>
    <message>
        <source>Tutorial page %1</source>
        <translation>Tutoriel, page %1</translation>
    </message>
    <message>
        <source>Page #</source>
        <translation>Page #</translation>
    </message>
</context>
<context>
    <name>mnuFile</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Download Settings File</source>
        <translation>&amp;Télécharger le fichier de réglages</translation>
    </message>
    <message>
        <source>&amp;Load Settings File...</source>
        <translation>&amp;Charger un fichier de réglages...</translation>
    </message>
</context>
<context>
    <name>mnuGame</name>
    <message>
        <source>&amp;Restart This Level</source>
        <translation>&amp;Recommencer ce niveau</translation>
    </message>
    <message>
        <source>&amp;Jump to Level</source>
        <translation>&amp;Aller au niveau</translation>
    </message>
    <message>
        <source>&amp;Sound Effects</source>
        <translation>&amp;Effets sonores</translation>
    </message>
    <message>
        <source>&amp;Colour-Safe Tiles</source>
        <translation>Tuiles &amp;contrastées</translation>
    </message>
    <message>
        <source>Reset All Scores</source>
        <translation>Remettre tous les scores à zéro</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Play Board Code...</source>
        <translation>&amp;Jouer un code de plateau...</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Board</source>
        <translation>&amp;Plateau du jour</translation>
    </message>
    <message>
        <source>Copy &amp;Board Code</source>
        <translation>C&amp;opier le code du plateau</translation>
    </message>
    <message>
        <source>Sh&amp;are</source>
        <translation>Par&amp;tager</translation>
    </message>
</context>
<context>
    <name>mnuHelp</name>
    <message>
        <source>&amp;Tutorial</source>
        <translation>&amp;Tutoriel</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
</TS>
