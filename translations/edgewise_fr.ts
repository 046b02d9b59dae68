<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>PageWarning</name>
    <message>
        <source>%1: try the presets under Options after loading the picture again.</source>
        <translation>%1 : rechargez l’image et essayez les préréglages sous Options.</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
</context>
<context>
    <name>TOutForm</name>
    <message>
        <source>Pictures (*.bmp *.png *.jpg *.jpeg *.gif *.webp *.tif *.tiff)</source>
        <translation>Images (*.bmp *.png *.jpg *.jpeg *.gif *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cut keeps %1 % of this %2 × %3 picture; Fit or Fill under Options keep all of it</source>
        <translation>Rogner garde %1 % de cette image de %2 × %3 ; Ajuster ou Remplir sous Options la gardent entière</translation>
    </message>
    <message>
        <source>under 1</source>
        <translation>moins de 1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
</context>
<context>
    <name>edgewise-play</name>
    <message>
        <source>usage: edgewise-play GAME_FOLDER
Writes GAME_FOLDER/play.html, the colouring page that carries copies of
every complete picture pair (images/l_imgNNN.gif and s_imgNNN.gif, from 000
up to the first incomplete pair). Nothing else in the folder changes.
</source>
        <translation>usage : edgewise-play DOSSIER_DU_JEU
Écrit DOSSIER_DU_JEU/play.html, la page de coloriage qui porte une copie de
chaque paire d’images complète (images/l_imgNNN.gif et s_imgNNN.gif, de 000
jusqu’à la première paire incomplète). Rien d’autre ne change dans le dossier.
</translation>
    </message>
</context>
<context>
    <name>edgewise-set</name>
    <message>
        <source>usage: edgewise-set GAME_FOLDER list
       edgewise-set GAME_FOLDER remove N
       edgewise-set GAME_FOLDER move N M
       edgewise-set GAME_FOLDER replace [OPTION VALUE]... N PICTURE
       edgewise-set GAME_FOLDER undo
list prints each pair&apos;s number and files, then the change undo would take back;
remove takes pair N out of the set, move puts it at place M, replace puts PICTURE&apos;s pair
in its place (made as edgewise-pair makes it), and undo takes the last change back.
The pairs after a changed one are renumbered, so the set stays consecutive; the game&apos;s
own pictures 000 to 002 are never changed. Options of replace:
</source>
        <translation>usage : edgewise-set DOSSIER_DU_JEU list
        edgewise-set DOSSIER_DU_JEU remove N
        edgewise-set DOSSIER_DU_JEU move N M
        edgewise-set DOSSIER_DU_JEU replace [OPTION VALEUR]... N IMAGE
        edgewise-set DOSSIER_DU_JEU undo
list affiche le numéro et les fichiers de chaque paire, puis la modification que undo annulerait ;
remove retire la paire N de la série, move la met à la place M, replace met à sa place la paire
faite d’IMAGE (comme edgewise-pair la fait), et undo annule la dernière modification.
Les paires qui suivent une paire modifiée sont renumérotées, pour que la série reste continue ;
les images du jeu lui-même, 000 à 002, ne sont jamais modifiées. Options de replace :
</translation>
    </message>
</context>
<context>
    <name>edgewise-settings</name>
    <message>
        <source>usage: edgewise-settings [--save]
Reads the per-user settings exactly as Edgewise does at start-up (a first run writes the built-in
values) and prints one Section/Key=value line per setting. The message Edgewise would show goes
to stderr, and the exit status is then 1. --save then stores the values as the options dialog&apos;s
&quot;Ok&quot; does (exit status 1 with the message when that fails).
</source>
        <translation>usage : edgewise-settings [--save]
Lit les réglages de l’utilisateur exactement comme Edgewise au démarrage (une première exécution
écrit les valeurs intégrées) et affiche une ligne Section/Clé=valeur par réglage. Le message
qu’Edgewise afficherait va sur stderr, et le code de sortie vaut alors 1. --save enregistre ensuite
les valeurs comme « OK » de la fenêtre des options (code 1 avec le message en cas d’échec).
</translation>
    </message>
</context>
<context>
    <name>edgewise::BatchQueue</name>
    <message>
        <source>Add Pictures to Dabbly!</source>
        <translation>Ajouter des images à Dabbly!</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s): each page as it will be added. Choose a preset or a way of loading for a picture, or leave it out.</source>
        <translation>
            <numerusform>%n image : chaque page telle qu’elle sera ajoutée. Choisissez pour une image un préréglage ou un chargement, ou laissez-la de côté.</numerusform>
            <numerusform>%n images : chaque page telle qu’elle sera ajoutée. Choisissez pour une image un préréglage ou un chargement, ou laissez-la de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>&amp;Add all</source>
        <translation>Tout &amp;ajouter</translation>
    </message>
    <message>
        <source>making the page...</source>
        <translation>page en cours...</translation>
    </message>
    <message>
        <source>As in Options</source>
        <translation>Comme dans Options</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>add</source>
        <translation>ajouter</translation>
    </message>
    <message>
        <source>No picture to add.</source>
        <translation>Aucune image à ajouter.</translation>
    </message>
    <message>
        <source>Pictures to add</source>
        <translation>Images à ajouter</translation>
    </message>
    <message>
        <source>Preset for %1</source>
        <translation>Préréglage pour %1</translation>
    </message>
    <message>
        <source>Loading for %1</source>
        <translation>Chargement pour %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>%1: little to colour. Try another preset or way of loading.</source>
        <translation>%1 : peu à colorier. Essayez un autre préréglage ou une autre façon de charger.</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Tout ajouter</translation>
    </message>
    <message numerus="yes">
        <source>%n of the pages have little to colour. Add them anyway?</source>
        <translation>
            <numerusform>%n des pages a peu à colorier. L’ajouter quand même ?</numerusform>
            <numerusform>%n des pages ont peu à colorier. Les ajouter quand même ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>edgewise::BrowserStart</name>
    <message>
        <source>the desktop has no program to open it with</source>
        <translation>le bureau n’a aucun programme pour l’ouvrir</translation>
    </message>
    <message>
        <source>%1 could not be started</source>
        <translation>%1 n’a pas pu être lancé</translation>
    </message>
    <message>
        <source>%1 ended unexpectedly</source>
        <translation>%1 s’est arrêté de façon inattendue</translation>
    </message>
    <message>
        <source>the file could not be found</source>
        <translation>le fichier est introuvable</translation>
    </message>
    <message>
        <source>no browser or other program to open it was found</source>
        <translation>aucun navigateur ni autre programme pour l’ouvrir n’a été trouvé</translation>
    </message>
    <message>
        <source>the browser could not open it</source>
        <translation>le navigateur n’a pas pu l’ouvrir</translation>
    </message>
    <message>
        <source>the opening program ended with status %1</source>
        <translation>le programme d’ouverture s’est terminé avec le code %1</translation>
    </message>
</context>
<context>
    <name>edgewise::ErrorGuard</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>edgewise::MessageDetails</name>
    <message>
        <source>The system says: %1.</source>
        <translation>Le système indique : %1.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>Check that you may read the file, then load it again.</source>
        <translation>Vérifiez que vous avez le droit de lire le fichier, puis chargez-le à nouveau.</translation>
    </message>
    <message>
        <source>Check where the picture is now, then load it again.</source>
        <translation>Vérifiez où se trouve l’image maintenant, puis chargez-la à nouveau.</translation>
    </message>
    <message>
        <source>Edgewise reads pictures of up to 67 million pixels (for example 8192 x 8192). Make this one smaller in a paint program or photo viewer (its page is only 355 x 265 pixels, so 2000 pixels across is plenty) and load that file.</source>
        <translation>Edgewise lit les images jusqu’à 67 millions de pixels (par exemple 8192 x 8192). Réduisez celle-ci dans un logiciel de dessin ou une visionneuse de photos (sa page ne fait que 355 x 265 pixels, 2000 pixels de large suffisent donc largement) et chargez ce fichier.</translation>
    </message>
    <message>
        <source> A large JPEG may also load with Fit or Fill under Options, which read it reduced.</source>
        <translation> Un grand JPEG peut aussi se charger avec Ajuster ou Remplir sous Options, qui le lisent réduit.</translation>
    </message>
    <message>
        <source>The file ends before its picture does: it was probably cut short while it was copied or downloaded. Copy it again from where it came from and load the new copy.</source>
        <translation>Le fichier s’arrête avant la fin de son image : il a sans doute été tronqué lors d’une copie ou d’un téléchargement. Copiez-le à nouveau depuis sa source et chargez la nouvelle copie.</translation>
    </message>
    <message>
        <source>Load the picture again with File &gt; Load.</source>
        <translation>Chargez à nouveau l’image avec Fichier &gt; Charger.</translation>
    </message>
    <message>
        <source>Choose a picture in one of the formats the Load dialog lists; if this one is damaged, save it again in a paint program and load that file.</source>
        <translation>Choisissez une image dans l’un des formats proposés par la fenêtre Charger ; si celle-ci est abîmée, enregistrez-la à nouveau dans un logiciel de dessin et chargez ce fichier.</translation>
    </message>
    <message>
        <source>Files: %1 and %2</source>
        <translation>Fichiers : %1 et %2</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Dossier : %1</translation>
    </message>
    <message>
        <source>The system says: a folder of that name is in the way.</source>
        <translation>Le système indique : un dossier de ce nom gêne.</translation>
    </message>
    <message>
        <source>The system says: the folder does not exist.</source>
        <translation>Le système indique : le dossier n’existe pas.</translation>
    </message>
    <message>
        <source>The system says: the folder may not be written to.</source>
        <translation>Le système indique : le dossier est protégé en écriture.</translation>
    </message>
    <message>
        <source>The disk may be full.</source>
        <translation>Le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>Put that right, then choose Add to Dabbly! again: the outline stays ready and is added under the same number.</source>
        <translation>Corrigez cela, puis choisissez à nouveau Ajouter à Dabbly! : le contour reste prêt et sera ajouté sous le même numéro.</translation>
    </message>
    <message>
        <source>The system says: the file is read-only.</source>
        <translation>Le système indique : le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>The file that was there is kept as it was.</source>
        <translation>Le fichier qui s’y trouvait reste tel quel.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Change Scale under Options: it must not be 0.</source>
        <translation>Modifiez le Diviseur sous Options : il ne doit pas valoir 0.</translation>
    </message>
    <message>
        <source>The filter weights, Scale or Offset make the sums too large: make them smaller under Options, or press Set Default there.</source>
        <translation>Les poids du filtre, le Diviseur ou le Décalage rendent les sommes trop grandes : réduisez-les sous Options ou appuyez sur Valeurs par défaut.</translation>
    </message>
    <message>
        <source>Folder searched: %1</source>
        <translation>Dossier examiné : %1</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Manquant : %1</translation>
    </message>
    <message>
        <source>Install Edgewise into the Dabbly! game&apos;s folder, beside dabbly!.html, and start it from there.</source>
        <translation>Installez Edgewise dans le dossier du jeu Dabbly!, à côté de dabbly!.html, et lancez-le depuis cet endroit.</translation>
    </message>
    <message>
        <source>Install the program&apos;s texts (agree.txt, mainhelp.txt, opthelp.txt) beside the program again.</source>
        <translation>Réinstallez les textes du programme (agree.txt, mainhelp.txt, opthelp.txt) à côté du programme.</translation>
    </message>
    <message>
        <source>It is taken off the list of recent pictures; use Load to find it where it is now.</source>
        <translation>Elle est retirée de la liste des images récentes ; utilisez Charger pour la retrouver là où elle se trouve.</translation>
    </message>
    <message>
        <source>Put that right, or choose another place, then choose %1 again.</source>
        <translation>Corrigez cela ou choisissez un autre emplacement, puis choisissez à nouveau %1.</translation>
    </message>
</context>
<context>
    <name>edgewise::MessageTexts</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d’écriture</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L’image bitmap n’est pas valide</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>Impossible de lire l’image %1 : %2</translation>
    </message>
    <message>
        <source>the file ends before the picture does</source>
        <translation>le fichier se termine avant l’image</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>le fichier ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the picture is too large (%1 × %2 pixels; at most %3 pixels are read)</source>
        <translation>l’image est trop grande (%1 × %2 pixels ; %3 pixels au plus sont lus)</translation>
    </message>
    <message>
        <source>the decoded picture is %1 × %2 pixels, not the %3 × %4 its header gives</source>
        <translation>l’image décodée fait %1 × %2 pixels, et non les %3 × %4 qu’indique son en-tête</translation>
    </message>
    <message>
        <source>The picture %1 is no longer there, so it cannot be placed in another way; load it again from where it is now</source>
        <translation>L’image %1 n’est plus là et ne peut donc pas être placée autrement ; chargez-la à nouveau depuis son emplacement actuel</translation>
    </message>
    <message>
        <source>The picture %1 has changed since it was loaded; load it again to place it in another way</source>
        <translation>L’image %1 a changé depuis son chargement ; chargez-la à nouveau pour la placer autrement</translation>
    </message>
    <message>
        <source>Picture too large to scale</source>
        <translation>Image trop grande pour être mise à l’échelle</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Dépassement de capacité d’un entier</translation>
    </message>
    <message>
        <source>Нет данных для записи в формате GIF</source>
        <translation>Aucune donnée à écrire au format GIF</translation>
    </message>
    <message>
        <source>Неверное число цветов; должно быть степенью числа 2</source>
        <translation>Nombre de couleurs incorrect ; il doit être une puissance de 2</translation>
    </message>
    <message>
        <source>Cannot find all Dabbly! files.<byte value="xd"/>Quorvel Edgewise will be aborted</source>
        <translation>Impossible de trouver tous les fichiers de Dabbly!.<byte value="xd"/>Quorvel Edgewise va s’arrêter</translation>
    </message>
    <message>
        <source>another program added pictures; this one is number %1</source>
        <translation>un autre programme a ajouté des images ; celle-ci porte le numéro %1</translation>
    </message>
    <message>
        <source>There is no picture %1 in the game</source>
        <translation>Il n’y a pas d’image %1 dans le jeu</translation>
    </message>
    <message>
        <source>Picture %1 came with the game; it is never removed, moved or replaced</source>
        <translation>L’image %1 est fournie avec le jeu ; elle n’est jamais retirée, déplacée ni remplacée</translation>
    </message>
    <message>
        <source>Picture %1 is at that place already</source>
        <translation>L’image %1 est déjà à cette place</translation>
    </message>
    <message>
        <source>There is no change to undo</source>
        <translation>Il n’y a aucune modification à annuler</translation>
    </message>
    <message>
        <source>The change cannot be undone: the pictures kept for it are missing</source>
        <translation>La modification ne peut pas être annulée : les images conservées pour elle manquent</translation>
    </message>
    <message>
        <source>The record of a change of the pictures cannot be read</source>
        <translation>L’enregistrement d’une modification des images est illisible</translation>
    </message>
    <message>
        <source>The record of a change of the pictures cannot be read: %1</source>
        <translation>L’enregistrement d’une modification des images est illisible : %1</translation>
    </message>
    <message>
        <source>The record of an unfinished change of the pictures cannot be read</source>
        <translation>L’enregistrement d’une modification inachevée des images est illisible</translation>
    </message>
    <message>
        <source>Took back picture %1</source>
        <translation>Image %1 retirée</translation>
    </message>
    <message>
        <source>Moved picture %1 to %2</source>
        <translation>Image %1 déplacée vers %2</translation>
    </message>
    <message>
        <source>Replaced picture %1</source>
        <translation>Image %1 remplacée</translation>
    </message>
    <message>
        <source>Undid %1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>taking back picture %1</source>
        <translation>le retrait de l’image %1</translation>
    </message>
    <message>
        <source>moving picture %1 to %2</source>
        <translation>le déplacement de l’image %1 vers %2</translation>
    </message>
    <message>
        <source>replacing picture %1</source>
        <translation>le remplacement de l’image %1</translation>
    </message>
    <message>
        <source>Printing failed: the printer could not be started</source>
        <translation>Échec de l’impression : l’imprimante n’a pas pu être lancée</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Échec de l’impression</translation>
    </message>
    <message>
        <source>There are no pictures for the book</source>
        <translation>Il n’y a aucune image pour le livre</translation>
    </message>
    <message>
        <source>The book&apos;s next page could not be started</source>
        <translation>La page suivante du livre n’a pas pu être commencée</translation>
    </message>
    <message>
        <source>The book&apos;s PDF could not be started</source>
        <translation>Le PDF du livre n’a pas pu être commencé</translation>
    </message>
    <message>
        <source>The settings file &apos;%1&apos; is not in a valid format</source>
        <translation>Le fichier de réglages « %1 » n’a pas un format valide</translation>
    </message>
    <message>
        <source>Cannot read the settings from &apos;%1&apos;</source>
        <translation>Impossible de lire les réglages depuis « %1 »</translation>
    </message>
    <message>
        <source>Cannot write the settings to &apos;%1&apos;</source>
        <translation>Impossible d’écrire les réglages dans « %1 »</translation>
    </message>
    <message>
        <source>The settings file &apos;%1&apos; is not a plain file (it is a link, a pipe or a device) and is left alone</source>
        <translation>Le fichier de réglages « %1 » n’est pas un fichier ordinaire (c’est un lien, un tube ou un périphérique) et reste tel quel</translation>
    </message>
    <message>
        <source>The settings file &apos;%1&apos; is larger than %2 MB and is left alone</source>
        <translation>Le fichier de réglages « %1 » dépasse %2 Mo et reste tel quel</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour « %1 »</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid value for &apos;%2&apos; (%3)</source>
        <translation>« %1 » n’est pas une valeur valide pour « %2 » (%3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>edgewise::OutlineChoice</name>
    <message>
        <source>off</source>
        <translation>non</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Few big areas</source>
        <translation>Peu de grandes zones</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Many</source>
        <translation>Beaucoup</translation>
    </message>
    <message>
        <source>Clean lines: the longest gap, in pixels, that a line end is bridged across to the next line ahead of it</source>
        <translation>Lignes nettes : le plus grand écart, en pixels, qu’une fin de ligne franchit pour rejoindre la ligne suivante devant elle</translation>
    </message>
    <message>
        <source>Shapes: how many areas the page is cut into, few big ones or many small ones</source>
        <translation>Formes : en combien de zones la page est découpée, peu de grandes ou beaucoup de petites</translation>
    </message>
    <message>
        <source>O&amp;utline :</source>
        <translation>Conto&amp;ur :</translation>
    </message>
    <message>
        <source>Close &amp;gaps up to :</source>
        <translation>Com&amp;bler les écarts jusqu’à :</translation>
    </message>
    <message>
        <source>Det&amp;ail :</source>
        <translation>Dé&amp;tail :</translation>
    </message>
    <message>
        <source>Filter pipeline</source>
        <translation>Chaîne de filtres</translation>
    </message>
    <message>
        <source>lines where the posterised colours meet</source>
        <translation>des lignes là où se touchent les couleurs réduites</translation>
    </message>
    <message>
        <source>Clean lines</source>
        <translation>Lignes nettes</translation>
    </message>
    <message>
        <source>lines along the picture&apos;s shapes, for photos, with every area big enough to colour</source>
        <translation>des lignes le long des formes de l’image, pour les photos, chaque zone assez grande pour être coloriée</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>lines around the picture&apos;s shapes, each closing an area, with the eyes, windows and petals a person would draw</source>
        <translation>des lignes autour des formes de l’image, chacune fermant une zone, avec les yeux, fenêtres et pétales qu’une personne dessinerait</translation>
    </message>
    <message>
        <source>Lines and shapes</source>
        <translation>Lignes et formes</translation>
    </message>
    <message>
        <source>the filter pipeline&apos;s lines with the borders of the picture&apos;s shapes inside them, for drawings</source>
        <translation>les lignes de la chaîne de filtres avec les bords des formes de l’image à l’intérieur, pour les dessins</translation>
    </message>
</context>
<context>
    <name>edgewise::PageOptions</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Built-in (cartoons)</source>
        <translation>Intégré (dessins animés)</translation>
    </message>
    <message>
        <source>off</source>
        <translation>non</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>S&amp;eal corners (no fill leaks diagonally)</source>
        <translation>&amp;Fermer les coins (aucun remplissage ne fuit en diagonale)</translation>
    </message>
    <message>
        <source>Smooth lines</source>
        <translation>Lignes lisses</translation>
    </message>
    <message>
        <source>Pixels as in the game</source>
        <translation>Pixels comme dans le jeu</translation>
    </message>
    <message>
        <source>Fills in the settings that suit a drawing or a photo, and names the one in effect; &quot;Custom&quot; once a value differs from every preset</source>
        <translation>Remplit les réglages adaptés à un dessin ou à une photo et nomme celui en vigueur ; « Personnalisé » dès qu’une valeur diffère de tous les préréglages</translation>
    </message>
    <message>
        <source>Areas of fewer pixels than this are merged into their neighbours, so the page has no specks too small to colour; off keeps every area</source>
        <translation>Les zones de moins de pixels sont fusionnées avec leurs voisines, pour que la page n’ait pas de points trop petits à colorier ; « non » garde toutes les zones</translation>
    </message>
    <message>
        <source>How many pixels wide the outline&apos;s lines are drawn</source>
        <translation>La largeur en pixels des lignes du contour</translation>
    </message>
    <message>
        <source>Closes lines that touch only at a corner, so that a fill cannot leak through diagonally</source>
        <translation>Ferme les lignes qui ne se touchent que par un coin, pour qu’un remplissage ne fuie pas en diagonale</translation>
    </message>
    <message>
        <source>How Print, Export PDF and Export SVG draw the lines: traced into smooth curves, or every pixel a square as in the game; the page itself stays as it is</source>
        <translation>Comment Imprimer, Exporter en PDF et Exporter en SVG tracent les lignes : en courbes lisses, ou chaque pixel un carré comme dans le jeu ; la page elle-même ne change pas</translation>
    </message>
    <message>
        <source>&amp;Preset :</source>
        <translation>P&amp;réréglage :</translation>
    </message>
    <message>
        <source>Tid&amp;y areas under :</source>
        <translation>Regrouper &amp;les zones sous :</translation>
    </message>
    <message>
        <source>Line &amp;width :</source>
        <translation>Épaisseur &amp;des lignes :</translation>
    </message>
    <message>
        <source>Printed lines (PDF, S&amp;VG) :</source>
        <translation>Lignes imprimées (PDF, S&amp;VG) :</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Clean photo</source>
        <translation>Photo nette</translation>
    </message>
</context>
<context>
    <name>edgewise::PagePreview</name>
    <message>
        <source>&amp;Tint the areas (too small ones red)</source>
        <translation>Colorer les &amp;zones (trop petites en rouge)</translation>
    </message>
    <message>
        <source>Colours each area of the preview, and the ones too small to colour red</source>
        <translation>Colore chaque zone de l’aperçu, et en rouge celles trop petites pour être coloriées</translation>
    </message>
    <message>
        <source>No page: %1</source>
        <translation>Pas de page : %1</translation>
    </message>
    <message>
        <source>%1 areas to colour, %2 too small</source>
        <translation>%1 zones à colorier, %2 trop petites</translation>
    </message>
</context>
<context>
    <name>edgewise::PairUsage</name>
    <message>
        <source>fills every setting first, wherever it stands; the other options then change one each</source>
        <translation>remplit d’abord tous les réglages, où qu’elle soit ; les autres options en changent ensuite un chacune</translation>
    </message>
    <message>
        <source>also writes the loaded picture, as a 24-bit bitmap</source>
        <translation>écrit aussi l’image chargée, en bitmap 24 bits</translation>
    </message>
    <message>
        <source>also writes the outline&apos;s page as &quot;Export PDF...&quot; does, before the pair</source>
        <translation>écrit aussi la page du contour comme « Exporter en PDF... », avant la paire</translation>
    </message>
    <message>
        <source>also writes the outline as &quot;Export SVG...&quot; does, before the pair</source>
        <translation>écrit aussi le contour comme « Exporter en SVG... », avant la paire</translation>
    </message>
    <message>
        <source>0 cut (built in), 1 stretch, 2 fit, 3 fill</source>
        <translation>0 rogner (intégré), 1 étirer, 2 ajuster, 3 remplir</translation>
    </message>
    <message>
        <source>smooth the picture 3 x 3 before the levels and the filter</source>
        <translation>lisser l’image en 3 x 3 avant les niveaux et le filtre</translation>
    </message>
    <message>
        <source>colour levels per channel (Strong 2, Middle 3, Light 4)</source>
        <translation>niveaux de couleur par canal (Fort 2, Moyen 3, Léger 4)</translation>
    </message>
    <message>
        <source>patches of one level under N pixels merge away (tidy areas); 0 off</source>
        <translation>les taches d’un niveau de moins de N pixels fusionnent (regrouper les zones) ; 0 non</translation>
    </message>
    <message>
        <source>pixels of black across each line</source>
        <translation>pixels de noir en travers de chaque ligne</translation>
    </message>
    <message>
        <source>close lines that touch only at a corner, so no fill leaks diagonally</source>
        <translation>fermer les lignes qui ne se touchent que par un coin, pour qu’aucun remplissage ne fuie en diagonale</translation>
    </message>
    <message>
        <source>how the lines are drawn (the options dialog&apos;s Outline)</source>
        <translation>comment les lignes sont tracées (Contour dans la fenêtre des options)</translation>
    </message>
    <message>
        <source>the longest gap clean lines bridge, in pixels; 0 off</source>
        <translation>le plus grand écart que comblent les lignes nettes, en pixels ; 0 non</translation>
    </message>
    <message>
        <source>detail of the shapes page: 1 few big areas, 2 medium, 3 many</source>
        <translation>détail de la page des formes : 1 peu de grandes zones, 2 moyen, 3 beaucoup</translation>
    </message>
    <message>
        <source>the weighted sum is divided by N; not 0</source>
        <translation>la somme pondérée est divisée par N ; pas 0</translation>
    </message>
    <message>
        <source>added after the division: larger values give fewer black pixels</source>
        <translation>ajouté après la division : des valeurs plus grandes donnent moins de pixels noirs</translation>
    </message>
    <message>
        <source>all 25 weights, separated by commas: 11,12,...,15,21,...,55</source>
        <translation>les 25 poids, séparés par des virgules : 11,12,...,15,21,...,55</translation>
    </message>
    <message>
        <source>usage: edgewise-pair [OPTION VALUE]... PICTURE OUTDIR NUMBER
       edgewise-pair [OPTION VALUE]... --add GAME_FOLDER PICTURE...
                     adds the pairs to the game in the order given, each as &quot;Add to Dabbly!&quot; does,
                     with consecutive numbers, and prints each number; the pages are made on all cores
       edgewise-pair [OPTION VALUE]... --book FILE.pdf GAME_FOLDER [NUMBER]...
                     writes the book of the game&apos;s pairs as &quot;Export Book PDF...&quot; does: the pairs
                     numbered, in that order, or all of them; the pages are traced on all cores
PICTURE: .bmp, .png, .jpg, .gif, .webp, .tif or any other format Qt&apos;s image readers know.
Each option sets the stored setting it names, for this run:
</source>
        <translation>usage : edgewise-pair [OPTION VALEUR]... IMAGE DOSSIER_SORTIE NUMÉRO
        edgewise-pair [OPTION VALEUR]... --add DOSSIER_DU_JEU IMAGE...
                     ajoute les paires au jeu dans l’ordre donné, chacune comme « Ajouter à Dabbly! »,
                     avec des numéros consécutifs, et affiche chaque numéro ; les pages sont faites
                     sur tous les cœurs
        edgewise-pair [OPTION VALEUR]... --book FICHIER.pdf DOSSIER_DU_JEU [NUMÉRO]...
                     écrit le livre des paires du jeu comme « Exporter le livre en PDF... » : les
                     paires numérotées, dans cet ordre, ou toutes ; les pages sont tracées sur tous
                     les cœurs
IMAGE : .bmp, .png, .jpg, .gif, .webp, .tif ou tout autre format que lisent les lecteurs d’images de Qt.
Chaque option règle, pour cette exécution, le réglage enregistré qu’elle nomme :
</translation>
    </message>
    <message>
        <source>writes the book of GAME_FOLDER&apos;s pairs instead of making a pair; --print-lines chooses its lines</source>
        <translation>écrit le livre des paires de DOSSIER_DU_JEU au lieu de faire une paire ; --print-lines choisit ses lignes</translation>
    </message>
    <message>
        <source>lines of --pdf, --svg and --book: traced smooth (built in) or pixels as in the game</source>
        <translation>lignes de --pdf, --svg et --book : tracées lisses (intégré) ou pixels comme dans le jeu</translation>
    </message>
</context>
<context>
    <name>edgewise::PairsModel</name>
    <message>
        <source>%1 · the game&apos;s own</source>
        <translation>%1 · fournie avec le jeu</translation>
    </message>
    <message>
        <source>Picture %1 came with the game; it is never removed or replaced.</source>
        <translation>L’image %1 est fournie avec le jeu ; elle n’est jamais retirée ni remplacée.</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Image %1</translation>
    </message>
</context>
<context>
    <name>edgewise::PicturesWindow</name>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) in the game</source>
        <translation>
            <numerusform>%n image dans le jeu</numerusform>
            <numerusform>%n images dans le jeu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n of them its own (marked)</source>
        <translation>
            <numerusform>, dont %n fournie avec le jeu (marquée)</numerusform>
            <numerusform>, dont %n fournies avec le jeu (marquées)</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>game&apos;s own</source>
        <translation>du jeu</translation>
    </message>
    <message>
        <source>Pictures in the game</source>
        <translation>Images du jeu</translation>
    </message>
</context>
<context>
    <name>edgewise::PlayerPage</name>
    <message>
        <source>en</source>
        <translation>fr</translation>
    </message>
    <message>
        <source>Dabbly! colouring</source>
        <translation>Dabbly! coloriage</translation>
    </message>
    <message>
        <source>Pick a picture to colour</source>
        <translation>Choisis une image à colorier</translation>
    </message>
    <message>
        <source>There are no pictures yet.</source>
        <translation>Il n’y a pas encore d’images.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Turn on JavaScript to colour the pictures.</source>
        <translation>Active JavaScript pour colorier les images.</translation>
    </message>
    <message>
        <source>No. </source>
        <translation>N° </translation>
    </message>
    <message>
        <source>Picture </source>
        <translation>Image </translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>amber</source>
        <translation>ambre</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>vert citron</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>pourpre</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rose clair</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>pêche</translation>
    </message>
    <message>
        <source>light brown</source>
        <translation>brun clair</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
</context>
<context>
    <name>edgewise::QtInteraction</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>edgewise::SetEditBar</name>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Re&amp;place...</source>
        <translation>Rem&amp;placer...</translation>
    </message>
    <message>
        <source>&amp;Move to...</source>
        <translation>&amp;Déplacer vers...</translation>
    </message>
</context>
<context>
    <name>edgewise::TAboutForm</name>
    <message>
        <source>Quorvel Edgewise</source>
        <translation>Quorvel Edgewise</translation>
    </message>
    <message>
        <source>Making outline images for Dabbly! paint game</source>
        <translation>Créer des images à contours pour le jeu de coloriage Dabbly!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Logiciel libre sous licence MIT</translation>
    </message>
    <message>
        <source>Sources and documentation: the Edgewise project&apos;s folder, README.md</source>
        <translation>Sources et documentation : le dossier du projet Edgewise, README.md</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>edgewise::TAgreeForm</name>
    <message>
        <source>Welcome !</source>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>J’accepte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error open AGREE.TXT</source>
        <translation>Erreur à l’ouverture de AGREE.TXT</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Conditions d’utilisation</translation>
    </message>
</context>
<context>
    <name>edgewise::THelpForm</name>
    <message>
        <source> Quorvel Edgewise Help</source>
        <translation> Aide de Quorvel Edgewise</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Error open help file</source>
        <translation>Erreur à l’ouverture du fichier d’aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
</context>
<context>
    <name>edgewise::TOptionsForm</name>
    <message>
        <source>Quorvel Edgewise Options</source>
        <translation>Options de Quorvel Edgewise</translation>
    </message>
    <message>
        <source> Loading Image </source>
        <translation> Chargement de l’image </translation>
    </message>
    <message>
        <source>&amp;Cut necessary size</source>
        <translation>Rog&amp;ner à la taille</translation>
    </message>
    <message>
        <source>&amp;Stretch to necessary size</source>
        <translation>Étir&amp;er à la taille</translation>
    </message>
    <message>
        <source>&amp;Fit to necessary size</source>
        <translation>A&amp;juster à la taille</translation>
    </message>
    <message>
        <source>Fill necessary si&amp;ze</source>
        <translation>Re&amp;mplir la taille</translation>
    </message>
    <message>
        <source> Converting to low-colored palette </source>
        <translation> Réduction des couleurs </translation>
    </message>
    <message>
        <source>Stro&amp;ng</source>
        <translation>F&amp;ort</translation>
    </message>
    <message>
        <source>&amp;Middle</source>
        <translation>Mo&amp;yen</translation>
    </message>
    <message>
        <source>L&amp;ight</source>
        <translation>Lé&amp;ger</translation>
    </message>
    <message>
        <source> Filte&amp;r parameters </source>
        <translation> Paramètre&amp;s du filtre </translation>
    </message>
    <message>
        <source>Sca&amp;le :</source>
        <translation>D&amp;iviseur :</translation>
    </message>
    <message>
        <source>&amp;Offset :</source>
        <translation>Dé&amp;calage :</translation>
    </message>
    <message>
        <source>Ma&amp;ke smoothing (recommended to photos only)</source>
        <translation>Lisser (conseillé pour les p&amp;hotos seulement)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Set &amp;Default</source>
        <translation>&amp;Par défaut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>How a picture of another size is made 355 x 265: cut off at the right and bottom, stretched, fitted whole on white, or filling the page with its middle</source>
        <translation>Comment une image d’une autre taille devient 355 x 265 : rognée à droite et en bas, étirée, ajustée entière sur du blanc, ou remplissant la page avec son centre</translation>
    </message>
    <message>
        <source>Colour levels per channel before the filter: Strong 2, Middle 3, Light 4; fewer levels give fewer, bolder lines</source>
        <translation>Niveaux de couleur par canal avant le filtre : Fort 2, Moyen 3, Léger 4 ; moins de niveaux donnent des lignes moins nombreuses et plus marquées</translation>
    </message>
    <message>
        <source>The 5 x 5 weights laid over each pixel and its neighbours; the centre is the pixel itself</source>
        <translation>Les 5 x 5 poids posés sur chaque pixel et ses voisins ; le centre est le pixel lui-même</translation>
    </message>
    <message>
        <source>Weight of column %1, row %2 of the filter</source>
        <translation>Poids de la colonne %1, ligne %2 du filtre</translation>
    </message>
    <message>
        <source>The weighted sum is divided by Scale; it must not be 0</source>
        <translation>La somme pondérée est divisée par le Diviseur ; il ne doit pas valoir 0</translation>
    </message>
    <message>
        <source>Added after the division: larger values give a lighter outline with fewer black pixels</source>
        <translation>Ajouté après la division : des valeurs plus grandes donnent un contour plus clair avec moins de pixels noirs</translation>
    </message>
    <message>
        <source>Smooths the picture 3 x 3 first, which takes the grain out of photos</source>
        <translation>Lisse d’abord l’image en 3 x 3, ce qui retire le grain des photos</translation>
    </message>
    <message>
        <source>Keep these settings and store them for the next start</source>
        <translation>Garder ces réglages et les enregistrer pour le prochain démarrage</translation>
    </message>
    <message>
        <source>Close without changing the settings</source>
        <translation>Fermer sans modifier les réglages</translation>
    </message>
    <message>
        <source>Show the built-in values; nothing is stored until Ok</source>
        <translation>Afficher les valeurs intégrées ; rien n’est enregistré avant OK</translation>
    </message>
    <message>
        <source>What each setting does</source>
        <translation>Ce que fait chaque réglage</translation>
    </message>
    <message>
        <source>Filter row %1, column %2</source>
        <translation>Filtre, ligne %1, colonne %2</translation>
    </message>
</context>
<context>
    <name>edgewise::TOutForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Add to Dabbly!</source>
        <translation>&amp;Ajouter à Dabbly!</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Recent Pictures</source>
        <translation>Images &amp;récentes</translation>
    </message>
    <message>
        <source>Pla&amp;y in Browser</source>
        <translation>&amp;Jouer dans le navigateur</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>Exporter en &amp;PDF...</translation>
    </message>
    <message>
        <source>Export S&amp;VG...</source>
        <translation>Exporter en S&amp;VG...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Loaded %1: %2 x %3 pixels, %4 bytes</source>
        <translation>%1 chargé : %2 x %3 pixels, %4 octets</translation>
    </message>
    <message>
        <source>. The outline shown is from the earlier picture %1.</source>
        <translation>. Le contour affiché vient de l’image précédente %1.</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>The picture %1 is no longer there.</source>
        <translation>L’image %1 n’est plus là.</translation>
    </message>
    <message>
        <source>Not added: the outline stays ready.</source>
        <translation>Pas ajoutée : le contour reste prêt.</translation>
    </message>
    <message>
        <source>Added picture %1 as %2 and %3</source>
        <translation>Image %1 ajoutée sous %2 et %3</translation>
    </message>
    <message>
        <source>Add to Dabbly!</source>
        <translation>Ajouter à Dabbly!</translation>
    </message>
    <message>
        <source>%1: a child would find little to colour on it. Add it to Dabbly! anyway?</source>
        <translation>%1 : un enfant y trouverait peu de choses à colorier. L’ajouter quand même à Dabbly! ?</translation>
    </message>
    <message>
        <source>&amp;Add anyway</source>
        <translation>&amp;Ajouter quand même</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t add</source>
        <translation>&amp;Ne pas ajouter</translation>
    </message>
    <message>
        <source>Wrote %1; the browser is starting</source>
        <translation>%1 écrit ; le navigateur démarre</translation>
    </message>
    <message>
        <source>Wrote %1, but no browser showed it: %2</source>
        <translation>%1 écrit, mais aucun navigateur ne l’a affiché : %2</translation>
    </message>
    <message>
        <source>Play in Browser</source>
        <translation>Jouer dans le navigateur</translation>
    </message>
    <message>
        <source>The colouring page was written, but no browser could be started to show it (%1).<byte value="xd"/>Open it from your browser&apos;s File menu: %2</source>
        <translation>La page de coloriage a été écrite, mais aucun navigateur n’a pu être lancé pour l’afficher (%1).<byte value="xd"/>Ouvrez-la depuis le menu Fichier de votre navigateur : %2</translation>
    </message>
    <message>
        <source>&amp;Show the file</source>
        <translation>&amp;Montrer le fichier</translation>
    </message>
    <message>
        <source>No file manager could be started either. The page is %1</source>
        <translation>Aucun gestionnaire de fichiers n’a pu être lancé non plus. La page est %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>Printed the outline of %1 %2</source>
        <translation>Contour de %1 imprimé %2</translation>
    </message>
    <message>
        <source>outline</source>
        <translation>contour</translation>
    </message>
    <message>
        <source>Saved the outline of %1 as %2</source>
        <translation>Contour de %1 enregistré sous %2</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export SVG</source>
        <translation>Exporter en SVG</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dessins SVG (*.svg)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>%1 is now placed by %2, as Options say</source>
        <translation>%1 est maintenant placée par %2, comme le disent les Options</translation>
    </message>
    <message>
        <source>Quorvel Edgewise</source>
        <translation>Quorvel Edgewise</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>File ▸ Load a photo or drawing, then Processing...

(or drop a picture file here)</source>
        <translation>Fichier ▸ Chargez une photo ou un dessin, puis Traitement...

(ou déposez un fichier image ici)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Outline ready for %1: Add to Dabbly! puts it into the game.</source>
        <translation>Contour prêt pour %1 : Ajouter à Dabbly! le met dans le jeu.</translation>
    </message>
    <message>
        <source>Stopped: no new outline.</source>
        <translation>Arrêté : pas de nouveau contour.</translation>
    </message>
    <message>
        <source>No pictures to add there.</source>
        <translation>Aucune image à ajouter ici.</translation>
    </message>
    <message>
        <source>Cancelled: no picture was added.</source>
        <translation>Annulé : aucune image n’a été ajoutée.</translation>
    </message>
    <message>
        <source>Added picture %1</source>
        <translation>Image %1 ajoutée</translation>
    </message>
    <message>
        <source>Added %1 pictures as %2 to %3</source>
        <translation>%1 images ajoutées de %2 à %3</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Images</translation>
    </message>
    <message>
        <source>Print P&amp;ictures...</source>
        <translation>Imprimer les ima&amp;ges...</translation>
    </message>
    <message>
        <source>Export &amp;Book PDF...</source>
        <translation>Exporter le &amp;livre en PDF...</translation>
    </message>
    <message numerus="yes">
        <source>Printed %n picture(s) %1</source>
        <translation>
            <numerusform>%n image imprimée %1</numerusform>
            <numerusform>%n images imprimées %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Book PDF</source>
        <translation>Exporter le livre en PDF</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>images</translation>
    </message>
    <message numerus="yes">
        <source>Saved the book of %n picture(s) as %1</source>
        <translation>
            <numerusform>Livre de %n image enregistré sous %1</numerusform>
            <numerusform>Livre de %n images enregistré sous %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>Replace Picture %1</source>
        <translation>Remplacer l’image %1</translation>
    </message>
    <message>
        <source>Move Picture %1</source>
        <translation>Déplacer l’image %1</translation>
    </message>
    <message>
        <source>&amp;New number:</source>
        <translation>&amp;Nouveau numéro :</translation>
    </message>
</context>
<context>
    <name>edgewise::TResForm</name>
    <message>
        <source>Processed Image</source>
        <translation>Image traitée</translation>
    </message>
    <message>
        <source>&amp;Add to Dabbly!</source>
        <translation>&amp;Ajouter à Dabbly!</translation>
    </message>
    <message>
        <source>Processed outline</source>
        <translation>Contour calculé</translation>
    </message>
</context>
<context>
    <name>edgewise::TSrcForm</name>
    <message>
        <source>Source Image</source>
        <translation>Image source</translation>
    </message>
    <message>
        <source> &amp;Load </source>
        <translation> &amp;Charger </translation>
    </message>
    <message>
        <source>Loaded picture</source>
        <translation>Image chargée</translation>
    </message>
</context>
<context>
    <name>edgewise::UserLanguage</name>
    <message>
        <source>en</source>
        <comment>the language of the program&apos;s texts, as their files name it: agree_LANG.txt</comment>
        <translation>fr</translation>
    </message>
</context>
</TS>
