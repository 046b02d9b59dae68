<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>PageWarning</name>
    <message>
        <source>%1: try the presets under Options after loading the picture again.</source>
        <translation>%1: vuelva a cargar la imagen y pruebe los ajustes predefinidos de Opciones.</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
</context>
<context>
    <name>TOutForm</name>
    <message>
        <source>Pictures (*.bmp *.png *.jpg *.jpeg *.gif *.webp *.tif *.tiff)</source>
        <translation>Imágenes (*.bmp *.png *.jpg *.jpeg *.gif *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cut keeps %1 % of this %2 × %3 picture; Fit or Fill under Options keep all of it</source>
        <translation>Recortar conserva el %1 % de esta imagen de %2 × %3; Ajustar o Llenar en Opciones la conservan entera</translation>
    </message>
    <message>
        <source>under 1</source>
        <translation>menos de 1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Llenar</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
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
        <translation>uso: edgewise-play CARPETA_DEL_JUEGO
Escribe CARPETA_DEL_JUEGO/play.html, la página para colorear que lleva copias de
cada par de imágenes completo (images/l_imgNNN.gif y s_imgNNN.gif, desde 000
hasta el primer par incompleto). No cambia nada más en la carpeta.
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
        <translation>uso: edgewise-set CARPETA_DEL_JUEGO list
     edgewise-set CARPETA_DEL_JUEGO remove N
     edgewise-set CARPETA_DEL_JUEGO move N M
     edgewise-set CARPETA_DEL_JUEGO replace [OPCIÓN VALOR]... N IMAGEN
     edgewise-set CARPETA_DEL_JUEGO undo
list muestra el número y los archivos de cada par, y luego el cambio que undo desharía;
remove saca el par N de la colección, move lo pone en el puesto M, replace pone en su lugar
el par hecho con IMAGEN (como lo hace edgewise-pair), y undo deshace el último cambio.
Los pares que siguen a uno cambiado se renumeran, para que la colección siga sin huecos;
las imágenes propias del juego, de la 000 a la 002, nunca se cambian. Opciones de replace:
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
        <translation>uso: edgewise-settings [--save]
Lee los ajustes del usuario exactamente como Edgewise al iniciarse (una primera ejecución escribe
los valores integrados) e imprime una línea Sección/Clave=valor por ajuste. El mensaje que
Edgewise mostraría va a stderr, y el estado de salida es entonces 1. --save guarda después los
valores como «Aceptar» del diálogo de opciones (estado 1 con el mensaje si falla).
</translation>
    </message>
</context>
<context>
    <name>edgewise::BatchQueue</name>
    <message>
        <source>Add Pictures to Dabbly!</source>
        <translation>Añadir imágenes a Dabbly!</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s): each page as it will be added. Choose a preset or a way of loading for a picture, or leave it out.</source>
        <translation>
            <numerusform>%n imagen: cada página tal como se añadirá. Elija para una imagen un ajuste o una forma de carga, o déjela fuera.</numerusform>
            <numerusform>%n imágenes: cada página tal como se añadirá. Elija para una imagen un ajuste o una forma de carga, o déjela fuera.</numerusform>
        </translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>&amp;Add all</source>
        <translation>&amp;Añadir todas</translation>
    </message>
    <message>
        <source>making the page...</source>
        <translation>creando la página...</translation>
    </message>
    <message>
        <source>As in Options</source>
        <translation>Como en Opciones</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Llenar</translation>
    </message>
    <message>
        <source>add</source>
        <translation>añadir</translation>
    </message>
    <message>
        <source>No picture to add.</source>
        <translation>No hay ninguna imagen que añadir.</translation>
    </message>
    <message>
        <source>Pictures to add</source>
        <translation>Imágenes que añadir</translation>
    </message>
    <message>
        <source>Preset for %1</source>
        <translation>Ajuste para %1</translation>
    </message>
    <message>
        <source>Loading for %1</source>
        <translation>Carga para %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>%1: little to colour. Try another preset or way of loading.</source>
        <translation>%1: poco que colorear. Pruebe otro ajuste predefinido u otra forma de cargar.</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Añadir todas</translation>
    </message>
    <message numerus="yes">
        <source>%n of the pages have little to colour. Add them anyway?</source>
        <translation>
            <numerusform>%n de las páginas tiene poco que colorear. ¿Añadirla de todos modos?</numerusform>
            <numerusform>%n de las páginas tienen poco que colorear. ¿Añadirlas de todos modos?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>edgewise::BrowserStart</name>
    <message>
        <source>the desktop has no program to open it with</source>
        <translation>el escritorio no tiene ningún programa para abrirla</translation>
    </message>
    <message>
        <source>%1 could not be started</source>
        <translation>no se pudo iniciar %1</translation>
    </message>
    <message>
        <source>%1 ended unexpectedly</source>
        <translation>%1 terminó de forma inesperada</translation>
    </message>
    <message>
        <source>the file could not be found</source>
        <translation>no se encontró el archivo</translation>
    </message>
    <message>
        <source>no browser or other program to open it was found</source>
        <translation>no se encontró ningún navegador ni otro programa para abrirla</translation>
    </message>
    <message>
        <source>the browser could not open it</source>
        <translation>el navegador no pudo abrirla</translation>
    </message>
    <message>
        <source>the opening program ended with status %1</source>
        <translation>el programa que la abría terminó con el estado %1</translation>
    </message>
</context>
<context>
    <name>edgewise::ErrorGuard</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>edgewise::MessageDetails</name>
    <message>
        <source>The system says: %1.</source>
        <translation>El sistema indica: %1.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Check that you may read the file, then load it again.</source>
        <translation>Compruebe que tiene permiso para leer el archivo y vuelva a cargarlo.</translation>
    </message>
    <message>
        <source>Check where the picture is now, then load it again.</source>
        <translation>Compruebe dónde está ahora la imagen y vuelva a cargarla.</translation>
    </message>
    <message>
        <source>Edgewise reads pictures of up to 67 million pixels (for example 8192 x 8192). Make this one smaller in a paint program or photo viewer (its page is only 355 x 265 pixels, so 2000 pixels across is plenty) and load that file.</source>
        <translation>Edgewise lee imágenes de hasta 67 millones de píxeles (por ejemplo, 8192 x 8192). Reduzca esta en un programa de dibujo o un visor de fotos (su página mide solo 355 x 265 píxeles, así que 2000 píxeles de ancho son de sobra) y cargue ese archivo.</translation>
    </message>
    <message>
        <source> A large JPEG may also load with Fit or Fill under Options, which read it reduced.</source>
        <translation> Un JPEG grande también puede cargarse con Ajustar o Llenar en Opciones, que lo leen reducido.</translation>
    </message>
    <message>
        <source>The file ends before its picture does: it was probably cut short while it was copied or downloaded. Copy it again from where it came from and load the new copy.</source>
        <translation>El archivo termina antes que su imagen: probablemente se cortó al copiarlo o descargarlo. Cópielo de nuevo desde su origen y cargue la copia nueva.</translation>
    </message>
    <message>
        <source>Load the picture again with File &gt; Load.</source>
        <translation>Vuelva a cargar la imagen con Archivo &gt; Cargar.</translation>
    </message>
    <message>
        <source>Choose a picture in one of the formats the Load dialog lists; if this one is damaged, save it again in a paint program and load that file.</source>
        <translation>Elija una imagen en uno de los formatos que ofrece el diálogo Cargar; si esta está dañada, guárdela de nuevo en un programa de dibujo y cargue ese archivo.</translation>
    </message>
    <message>
        <source>Files: %1 and %2</source>
        <translation>Archivos: %1 y %2</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>The system says: a folder of that name is in the way.</source>
        <translation>El sistema indica: una carpeta con ese nombre lo impide.</translation>
    </message>
    <message>
        <source>The system says: the folder does not exist.</source>
        <translation>El sistema indica: la carpeta no existe.</translation>
    </message>
    <message>
        <source>The system says: the folder may not be written to.</source>
        <translation>El sistema indica: no se permite escribir en la carpeta.</translation>
    </message>
    <message>
        <source>The disk may be full.</source>
        <translation>Puede que el disco esté lleno.</translation>
    </message>
    <message>
        <source>Put that right, then choose Add to Dabbly! again: the outline stays ready and is added under the same number.</source>
        <translation>Corríjalo y vuelva a elegir Añadir a Dabbly!: el contorno sigue listo y se añade con el mismo número.</translation>
    </message>
    <message>
        <source>The system says: the file is read-only.</source>
        <translation>El sistema indica: el archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>The file that was there is kept as it was.</source>
        <translation>El archivo que había allí se conserva tal como estaba.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>No se guardó nada.</translation>
    </message>
    <message>
        <source>Change Scale under Options: it must not be 0.</source>
        <translation>Cambie el Divisor en Opciones: no puede ser 0.</translation>
    </message>
    <message>
        <source>The filter weights, Scale or Offset make the sums too large: make them smaller under Options, or press Set Default there.</source>
        <translation>Los pesos del filtro, el Divisor o el Desplazamiento hacen las sumas demasiado grandes: redúzcalos en Opciones o pulse allí Valores por defecto.</translation>
    </message>
    <message>
        <source>Folder searched: %1</source>
        <translation>Carpeta buscada: %1</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Falta: %1</translation>
    </message>
    <message>
        <source>Install Edgewise into the Dabbly! game&apos;s folder, beside dabbly!.html, and start it from there.</source>
        <translation>Instale Edgewise en la carpeta del juego Dabbly!, junto a dabbly!.html, e inícielo desde allí.</translation>
    </message>
    <message>
        <source>Install the program&apos;s texts (agree.txt, mainhelp.txt, opthelp.txt) beside the program again.</source>
        <translation>Vuelva a instalar los textos del programa (agree.txt, mainhelp.txt, opthelp.txt) junto al programa.</translation>
    </message>
    <message>
        <source>It is taken off the list of recent pictures; use Load to find it where it is now.</source>
        <translation>Se quita de la lista de imágenes recientes; use Cargar para buscarla donde esté ahora.</translation>
    </message>
    <message>
        <source>Put that right, or choose another place, then choose %1 again.</source>
        <translation>Corríjalo o elija otro lugar y vuelva a elegir %1.</translation>
    </message>
</context>
<context>
    <name>edgewise::MessageTexts</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>No se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <source>the file ends before the picture does</source>
        <translation>el archivo termina antes que la imagen</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>el archivo no se puede abrir</translation>
    </message>
    <message>
        <source>the picture is too large (%1 × %2 pixels; at most %3 pixels are read)</source>
        <translation>la imagen es demasiado grande (%1 × %2 píxeles; se leen como máximo %3 píxeles)</translation>
    </message>
    <message>
        <source>the decoded picture is %1 × %2 pixels, not the %3 × %4 its header gives</source>
        <translation>la imagen decodificada mide %1 × %2 píxeles, no los %3 × %4 que indica su cabecera</translation>
    </message>
    <message>
        <source>The picture %1 is no longer there, so it cannot be placed in another way; load it again from where it is now</source>
        <translation>La imagen %1 ya no está, así que no se puede colocar de otra manera; vuelva a cargarla desde donde está ahora</translation>
    </message>
    <message>
        <source>The picture %1 has changed since it was loaded; load it again to place it in another way</source>
        <translation>La imagen %1 ha cambiado desde que se cargó; vuelva a cargarla para colocarla de otra manera</translation>
    </message>
    <message>
        <source>Picture too large to scale</source>
        <translation>Imagen demasiado grande para escalarla</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Desbordamiento de entero</translation>
    </message>
    <message>
        <source>Нет данных для записи в формате GIF</source>
        <translation>No hay datos que escribir en formato GIF</translation>
    </message>
    <message>
        <source>Неверное число цветов; должно быть степенью числа 2</source>
        <translation>Número de colores incorrecto; debe ser una potencia de 2</translation>
    </message>
    <message>
        <source>Cannot find all Dabbly! files.<byte value="xd"/>Quorvel Edgewise will be aborted</source>
        <translation>No se encuentran todos los archivos de Dabbly!.<byte value="xd"/>Quorvel Edgewise se cerrará</translation>
    </message>
    <message>
        <source>another program added pictures; this one is number %1</source>
        <translation>otro programa añadió imágenes; esta es la número %1</translation>
    </message>
    <message>
        <source>There is no picture %1 in the game</source>
        <translation>No hay ninguna imagen %1 en el juego</translation>
    </message>
    <message>
        <source>Picture %1 came with the game; it is never removed, moved or replaced</source>
        <translation>La imagen %1 viene con el juego; nunca se quita, se mueve ni se reemplaza</translation>
    </message>
    <message>
        <source>Picture %1 is at that place already</source>
        <translation>La imagen %1 ya está en ese puesto</translation>
    </message>
    <message>
        <source>There is no change to undo</source>
        <translation>No hay ningún cambio que deshacer</translation>
    </message>
    <message>
        <source>The change cannot be undone: the pictures kept for it are missing</source>
        <translation>El cambio no se puede deshacer: faltan las imágenes guardadas para ello</translation>
    </message>
    <message>
        <source>The record of a change of the pictures cannot be read</source>
        <translation>No se puede leer el registro de un cambio de las imágenes</translation>
    </message>
    <message>
        <source>The record of a change of the pictures cannot be read: %1</source>
        <translation>No se puede leer el registro de un cambio de las imágenes: %1</translation>
    </message>
    <message>
        <source>The record of an unfinished change of the pictures cannot be read</source>
        <translation>No se puede leer el registro de un cambio inacabado de las imágenes</translation>
    </message>
    <message>
        <source>Took back picture %1</source>
        <translation>Imagen %1 quitada</translation>
    </message>
    <message>
        <source>Moved picture %1 to %2</source>
        <translation>Imagen %1 movida al puesto %2</translation>
    </message>
    <message>
        <source>Replaced picture %1</source>
        <translation>Imagen %1 reemplazada</translation>
    </message>
    <message>
        <source>Undid %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>taking back picture %1</source>
        <translation>la retirada de la imagen %1</translation>
    </message>
    <message>
        <source>moving picture %1 to %2</source>
        <translation>el traslado de la imagen %1 al puesto %2</translation>
    </message>
    <message>
        <source>replacing picture %1</source>
        <translation>el reemplazo de la imagen %1</translation>
    </message>
    <message>
        <source>Printing failed: the printer could not be started</source>
        <translation>Error al imprimir: no se pudo iniciar la impresora</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Error al imprimir</translation>
    </message>
    <message>
        <source>There are no pictures for the book</source>
        <translation>No hay imágenes para el libro</translation>
    </message>
    <message>
        <source>The book&apos;s next page could not be started</source>
        <translation>No se pudo empezar la página siguiente del libro</translation>
    </message>
    <message>
        <source>The book&apos;s PDF could not be started</source>
        <translation>No se pudo empezar el PDF del libro</translation>
    </message>
    <message>
        <source>The settings file &apos;%1&apos; is not in a valid format</source>
        <translation>El archivo de ajustes «%1» no tiene un formato válido</translation>
    </message>
    <message>
        <source>Cannot read the settings from &apos;%1&apos;</source>
        <translation>No se pueden leer los ajustes de «%1»</translation>
    </message>
    <message>
        <source>Cannot write the settings to &apos;%1&apos;</source>
        <translation>No se pueden escribir los ajustes en «%1»</translation>
    </message>
    <message>
        <source>The settings file &apos;%1&apos; is not a plain file (it is a link, a pipe or a device) and is left alone</source>
        <translation>El archivo de ajustes «%1» no es un archivo normal (es un enlace, una tubería o un dispositivo) y no se toca</translation>
    </message>
    <message>
        <source>The settings file &apos;%1&apos; is larger than %2 MB and is left alone</source>
        <translation>El archivo de ajustes «%1» ocupa más de %2 MB y no se toca</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid value for &apos;%2&apos; (%3)</source>
        <translation>«%1» no es un valor válido para «%2» (%3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>edgewise::OutlineChoice</name>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Few big areas</source>
        <translation>Pocas zonas grandes</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Many</source>
        <translation>Muchas</translation>
    </message>
    <message>
        <source>Clean lines: the longest gap, in pixels, that a line end is bridged across to the next line ahead of it</source>
        <translation>Líneas limpias: el hueco más largo, en píxeles, que se salva desde el final de una línea hasta la siguiente línea delante</translation>
    </message>
    <message>
        <source>Shapes: how many areas the page is cut into, few big ones or many small ones</source>
        <translation>Formas: en cuántas zonas se divide la página, pocas grandes o muchas pequeñas</translation>
    </message>
    <message>
        <source>O&amp;utline :</source>
        <translation>&amp;Contorno :</translation>
    </message>
    <message>
        <source>Close &amp;gaps up to :</source>
        <translation>Cerrar &amp;huecos hasta :</translation>
    </message>
    <message>
        <source>Det&amp;ail :</source>
        <translation>De&amp;talle :</translation>
    </message>
    <message>
        <source>Filter pipeline</source>
        <translation>Cadena de filtros</translation>
    </message>
    <message>
        <source>lines where the posterised colours meet</source>
        <translation>líneas donde se encuentran los colores reducidos</translation>
    </message>
    <message>
        <source>Clean lines</source>
        <translation>Líneas limpias</translation>
    </message>
    <message>
        <source>lines along the picture&apos;s shapes, for photos, with every area big enough to colour</source>
        <translation>líneas a lo largo de las formas de la imagen, para fotos, con cada zona lo bastante grande para colorear</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>lines around the picture&apos;s shapes, each closing an area, with the eyes, windows and petals a person would draw</source>
        <translation>líneas alrededor de las formas de la imagen, cada una cierra una zona, con los ojos, ventanas y pétalos que dibujaría una persona</translation>
    </message>
    <message>
        <source>Lines and shapes</source>
        <translation>Líneas y formas</translation>
    </message>
    <message>
        <source>the filter pipeline&apos;s lines with the borders of the picture&apos;s shapes inside them, for drawings</source>
        <translation>las líneas de la cadena de filtros con los bordes de las formas de la imagen dentro, para dibujos</translation>
    </message>
</context>
<context>
    <name>edgewise::PageOptions</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Built-in (cartoons)</source>
        <translation>Integrado (dibujos animados)</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>S&amp;eal corners (no fill leaks diagonally)</source>
        <translation>Sellar es&amp;quinas (el relleno no se escapa en diagonal)</translation>
    </message>
    <message>
        <source>Smooth lines</source>
        <translation>Líneas suaves</translation>
    </message>
    <message>
        <source>Pixels as in the game</source>
        <translation>Píxeles como en el juego</translation>
    </message>
    <message>
        <source>Fills in the settings that suit a drawing or a photo, and names the one in effect; &quot;Custom&quot; once a value differs from every preset</source>
        <translation>Rellena los ajustes adecuados para un dibujo o una foto y nombra el que está en vigor; «Personalizado» en cuanto un valor difiere de todos los ajustes</translation>
    </message>
    <message>
        <source>Areas of fewer pixels than this are merged into their neighbours, so the page has no specks too small to colour; off keeps every area</source>
        <translation>Las zonas de menos píxeles se funden con sus vecinas, para que la página no tenga motas demasiado pequeñas para colorear; «no» conserva todas las zonas</translation>
    </message>
    <message>
        <source>How many pixels wide the outline&apos;s lines are drawn</source>
        <translation>Cuántos píxeles de ancho tienen las líneas del contorno</translation>
    </message>
    <message>
        <source>Closes lines that touch only at a corner, so that a fill cannot leak through diagonally</source>
        <translation>Cierra las líneas que solo se tocan en una esquina, para que el relleno no se escape en diagonal</translation>
    </message>
    <message>
        <source>How Print, Export PDF and Export SVG draw the lines: traced into smooth curves, or every pixel a square as in the game; the page itself stays as it is</source>
        <translation>Cómo dibujan las líneas Imprimir, Exportar PDF y Exportar SVG: trazadas en curvas suaves, o cada píxel un cuadrado como en el juego; la página en sí no cambia</translation>
    </message>
    <message>
        <source>&amp;Preset :</source>
        <translation>A&amp;juste :</translation>
    </message>
    <message>
        <source>Tid&amp;y areas under :</source>
        <translation>L&amp;impiar zonas menores de :</translation>
    </message>
    <message>
        <source>Line &amp;width :</source>
        <translation>&amp;Grosor de línea :</translation>
    </message>
    <message>
        <source>Printed lines (PDF, S&amp;VG) :</source>
        <translation>Líneas impresas (PDF, S&amp;VG) :</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Clean photo</source>
        <translation>Foto limpia</translation>
    </message>
</context>
<context>
    <name>edgewise::PagePreview</name>
    <message>
        <source>&amp;Tint the areas (too small ones red)</source>
        <translation>Colorear &amp;las zonas (las pequeñas en rojo)</translation>
    </message>
    <message>
        <source>Colours each area of the preview, and the ones too small to colour red</source>
        <translation>Colorea cada zona de la vista previa, y de rojo las demasiado pequeñas para colorear</translation>
    </message>
    <message>
        <source>No page: %1</source>
        <translation>Sin página: %1</translation>
    </message>
    <message>
        <source>%1 areas to colour, %2 too small</source>
        <translation>%1 zonas para colorear, %2 demasiado pequeñas</translation>
    </message>
</context>
<context>
    <name>edgewise::PairUsage</name>
    <message>
        <source>fills every setting first, wherever it stands; the other options then change one each</source>
        <translation>rellena primero todos los ajustes, esté donde esté; las demás opciones cambian luego uno cada una</translation>
    </message>
    <message>
        <source>also writes the loaded picture, as a 24-bit bitmap</source>
        <translation>escribe también la imagen cargada, como mapa de bits de 24 bits</translation>
    </message>
    <message>
        <source>also writes the outline&apos;s page as &quot;Export PDF...&quot; does, before the pair</source>
        <translation>escribe también la página del contorno como «Exportar PDF...», antes del par</translation>
    </message>
    <message>
        <source>also writes the outline as &quot;Export SVG...&quot; does, before the pair</source>
        <translation>escribe también el contorno como «Exportar SVG...», antes del par</translation>
    </message>
    <message>
        <source>0 cut (built in), 1 stretch, 2 fit, 3 fill</source>
        <translation>0 recortar (integrado), 1 estirar, 2 ajustar, 3 llenar</translation>
    </message>
    <message>
        <source>smooth the picture 3 x 3 before the levels and the filter</source>
        <translation>suavizar la imagen 3 x 3 antes de los niveles y el filtro</translation>
    </message>
    <message>
        <source>colour levels per channel (Strong 2, Middle 3, Light 4)</source>
        <translation>niveles de color por canal (Fuerte 2, Medio 3, Suave 4)</translation>
    </message>
    <message>
        <source>patches of one level under N pixels merge away (tidy areas); 0 off</source>
        <translation>las manchas de un nivel de menos de N píxeles se funden (limpiar zonas); 0 no</translation>
    </message>
    <message>
        <source>pixels of black across each line</source>
        <translation>píxeles de negro a lo ancho de cada línea</translation>
    </message>
    <message>
        <source>close lines that touch only at a corner, so no fill leaks diagonally</source>
        <translation>cerrar las líneas que solo se tocan en una esquina, para que ningún relleno se escape en diagonal</translation>
    </message>
    <message>
        <source>how the lines are drawn (the options dialog&apos;s Outline)</source>
        <translation>cómo se dibujan las líneas (Contorno en el diálogo de opciones)</translation>
    </message>
    <message>
        <source>the longest gap clean lines bridge, in pixels; 0 off</source>
        <translation>el hueco más largo que salvan las líneas limpias, en píxeles; 0 no</translation>
    </message>
    <message>
        <source>detail of the shapes page: 1 few big areas, 2 medium, 3 many</source>
        <translation>detalle de la página de formas: 1 pocas zonas grandes, 2 medio, 3 muchas</translation>
    </message>
    <message>
        <source>the weighted sum is divided by N; not 0</source>
        <translation>la suma ponderada se divide por N; no 0</translation>
    </message>
    <message>
        <source>added after the division: larger values give fewer black pixels</source>
        <translation>se suma tras la división: valores mayores dan menos píxeles negros</translation>
    </message>
    <message>
        <source>all 25 weights, separated by commas: 11,12,...,15,21,...,55</source>
        <translation>los 25 pesos, separados por comas: 11,12,...,15,21,...,55</translation>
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
        <translation>uso: edgewise-pair [OPCIÓN VALOR]... IMAGEN CARPETA_SALIDA NÚMERO
     edgewise-pair [OPCIÓN VALOR]... --add CARPETA_DEL_JUEGO IMAGEN...
                     añade los pares al juego en el orden dado, cada uno como «Añadir a Dabbly!»,
                     con números consecutivos, e imprime cada número; las páginas se hacen en todos
                     los núcleos
     edgewise-pair [OPCIÓN VALOR]... --book ARCHIVO.pdf CARPETA_DEL_JUEGO [NÚMERO]...
                     escribe el libro de los pares del juego como «Exportar libro en PDF...»: los
                     pares indicados, en ese orden, o todos; las páginas se trazan en todos los
                     núcleos
IMAGEN: .bmp, .png, .jpg, .gif, .webp, .tif o cualquier otro formato que lean los lectores de imágenes de Qt.
Cada opción fija, para esta ejecución, el ajuste guardado que nombra:
</translation>
    </message>
    <message>
        <source>writes the book of GAME_FOLDER&apos;s pairs instead of making a pair; --print-lines chooses its lines</source>
        <translation>escribe el libro de los pares de CARPETA_DEL_JUEGO en lugar de hacer un par; --print-lines elige sus líneas</translation>
    </message>
    <message>
        <source>lines of --pdf, --svg and --book: traced smooth (built in) or pixels as in the game</source>
        <translation>líneas de --pdf, --svg y --book: trazadas suaves (integrado) o píxeles como en el juego</translation>
    </message>
</context>
<context>
    <name>edgewise::PairsModel</name>
    <message>
        <source>%1 · the game&apos;s own</source>
        <translation>%1 · del propio juego</translation>
    </message>
    <message>
        <source>Picture %1 came with the game; it is never removed or replaced.</source>
        <translation>La imagen %1 viene con el juego; nunca se quita ni se sustituye.</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Imagen %1</translation>
    </message>
</context>
<context>
    <name>edgewise::PicturesWindow</name>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) in the game</source>
        <translation>
            <numerusform>%n imagen en el juego</numerusform>
            <numerusform>%n imágenes en el juego</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n of them its own (marked)</source>
        <translation>
            <numerusform>, %n de ellas del propio juego (marcada)</numerusform>
            <numerusform>, %n de ellas del propio juego (marcadas)</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>game&apos;s own</source>
        <translation>del juego</translation>
    </message>
    <message>
        <source>Pictures in the game</source>
        <translation>Imágenes del juego</translation>
    </message>
</context>
<context>
    <name>edgewise::PlayerPage</name>
    <message>
        <source>en</source>
        <translation>es</translation>
    </message>
    <message>
        <source>Dabbly! colouring</source>
        <translation>Dabbly! colorear</translation>
    </message>
    <message>
        <source>Pick a picture to colour</source>
        <translation>Elige un dibujo para colorear</translation>
    </message>
    <message>
        <source>There are no pictures yet.</source>
        <translation>Todavía no hay dibujos.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Dibujos</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar dibujo</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Dibujo entero</translation>
    </message>
    <message>
        <source>Turn on JavaScript to colour the pictures.</source>
        <translation>Activa JavaScript para colorear los dibujos.</translation>
    </message>
    <message>
        <source>No. </source>
        <translation>N.º </translation>
    </message>
    <message>
        <source>Picture </source>
        <translation>Dibujo </translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>amber</source>
        <translation>ámbar</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>lima</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>azul cielo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa claro</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>melocotón</translation>
    </message>
    <message>
        <source>light brown</source>
        <translation>marrón claro</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
</context>
<context>
    <name>edgewise::QtInteraction</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>edgewise::SetEditBar</name>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Re&amp;place...</source>
        <translation>&amp;Reemplazar...</translation>
    </message>
    <message>
        <source>&amp;Move to...</source>
        <translation>&amp;Mover a...</translation>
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
        <translation>Crear imágenes de contorno para el juego de pintar Dabbly!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Software libre con licencia MIT</translation>
    </message>
    <message>
        <source>Sources and documentation: the Edgewise project&apos;s folder, README.md</source>
        <translation>Código fuente y documentación: la carpeta del proyecto Edgewise, README.md</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>edgewise::TAgreeForm</name>
    <message>
        <source>Welcome !</source>
        <translation>¡Bienvenido!</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Acepto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error open AGREE.TXT</source>
        <translation>Error al abrir AGREE.TXT</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Condiciones de uso</translation>
    </message>
</context>
<context>
    <name>edgewise::THelpForm</name>
    <message>
        <source> Quorvel Edgewise Help</source>
        <translation> Ayuda de Quorvel Edgewise</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Error open help file</source>
        <translation>Error al abrir el archivo de ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>edgewise::TOptionsForm</name>
    <message>
        <source>Quorvel Edgewise Options</source>
        <translation>Opciones de Quorvel Edgewise</translation>
    </message>
    <message>
        <source> Loading Image </source>
        <translation> Carga de la imagen </translation>
    </message>
    <message>
        <source>&amp;Cut necessary size</source>
        <translation>&amp;Recortar al tamaño</translation>
    </message>
    <message>
        <source>&amp;Stretch to necessary size</source>
        <translation>&amp;Estirar al tamaño</translation>
    </message>
    <message>
        <source>&amp;Fit to necessary size</source>
        <translation>Aj&amp;ustar al tamaño</translation>
    </message>
    <message>
        <source>Fill necessary si&amp;ze</source>
        <translation>Lle&amp;nar el tamaño</translation>
    </message>
    <message>
        <source> Converting to low-colored palette </source>
        <translation> Reducción de colores </translation>
    </message>
    <message>
        <source>Stro&amp;ng</source>
        <translation>&amp;Fuerte</translation>
    </message>
    <message>
        <source>&amp;Middle</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>L&amp;ight</source>
        <translation>Su&amp;ave</translation>
    </message>
    <message>
        <source> Filte&amp;r parameters </source>
        <translation> Parámetr&amp;os del filtro </translation>
    </message>
    <message>
        <source>Sca&amp;le :</source>
        <translation>&amp;Divisor :</translation>
    </message>
    <message>
        <source>&amp;Offset :</source>
        <translation>De&amp;splazamiento :</translation>
    </message>
    <message>
        <source>Ma&amp;ke smoothing (recommended to photos only)</source>
        <translation>Suavi&amp;zar (recomendado solo para fotos)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Set &amp;Default</source>
        <translation>&amp;Por defecto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>How a picture of another size is made 355 x 265: cut off at the right and bottom, stretched, fitted whole on white, or filling the page with its middle</source>
        <translation>Cómo una imagen de otro tamaño pasa a 355 x 265: recortada a la derecha y abajo, estirada, ajustada entera sobre blanco, o llenando la página con su centro</translation>
    </message>
    <message>
        <source>Colour levels per channel before the filter: Strong 2, Middle 3, Light 4; fewer levels give fewer, bolder lines</source>
        <translation>Niveles de color por canal antes del filtro: Fuerte 2, Medio 3, Suave 4; menos niveles dan menos líneas y más marcadas</translation>
    </message>
    <message>
        <source>The 5 x 5 weights laid over each pixel and its neighbours; the centre is the pixel itself</source>
        <translation>Los 5 x 5 pesos aplicados a cada píxel y sus vecinos; el centro es el propio píxel</translation>
    </message>
    <message>
        <source>Weight of column %1, row %2 of the filter</source>
        <translation>Peso de la columna %1, fila %2 del filtro</translation>
    </message>
    <message>
        <source>The weighted sum is divided by Scale; it must not be 0</source>
        <translation>La suma ponderada se divide por el Divisor; no puede ser 0</translation>
    </message>
    <message>
        <source>Added after the division: larger values give a lighter outline with fewer black pixels</source>
        <translation>Se suma tras la división: valores mayores dan un contorno más claro con menos píxeles negros</translation>
    </message>
    <message>
        <source>Smooths the picture 3 x 3 first, which takes the grain out of photos</source>
        <translation>Suaviza primero la imagen 3 x 3, lo que quita el grano de las fotos</translation>
    </message>
    <message>
        <source>Keep these settings and store them for the next start</source>
        <translation>Conservar estos ajustes y guardarlos para el próximo inicio</translation>
    </message>
    <message>
        <source>Close without changing the settings</source>
        <translation>Cerrar sin cambiar los ajustes</translation>
    </message>
    <message>
        <source>Show the built-in values; nothing is stored until Ok</source>
        <translation>Mostrar los valores integrados; no se guarda nada hasta Aceptar</translation>
    </message>
    <message>
        <source>What each setting does</source>
        <translation>Qué hace cada ajuste</translation>
    </message>
    <message>
        <source>Filter row %1, column %2</source>
        <translation>Filtro, fila %1, columna %2</translation>
    </message>
</context>
<context>
    <name>edgewise::TOutForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Add to Dabbly!</source>
        <translation>&amp;Añadir a Dabbly!</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Recent Pictures</source>
        <translation>Imágenes &amp;recientes</translation>
    </message>
    <message>
        <source>Pla&amp;y in Browser</source>
        <translation>&amp;Jugar en el navegador</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>Exportar &amp;PDF...</translation>
    </message>
    <message>
        <source>Export S&amp;VG...</source>
        <translation>Exportar S&amp;VG...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Loaded %1: %2 x %3 pixels, %4 bytes</source>
        <translation>%1 cargado: %2 x %3 píxeles, %4 bytes</translation>
    </message>
    <message>
        <source>. The outline shown is from the earlier picture %1.</source>
        <translation>. El contorno mostrado es de la imagen anterior %1.</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>The picture %1 is no longer there.</source>
        <translation>La imagen %1 ya no está.</translation>
    </message>
    <message>
        <source>Not added: the outline stays ready.</source>
        <translation>No se añadió: el contorno sigue listo.</translation>
    </message>
    <message>
        <source>Added picture %1 as %2 and %3</source>
        <translation>Imagen %1 añadida como %2 y %3</translation>
    </message>
    <message>
        <source>Add to Dabbly!</source>
        <translation>Añadir a Dabbly!</translation>
    </message>
    <message>
        <source>%1: a child would find little to colour on it. Add it to Dabbly! anyway?</source>
        <translation>%1: un niño encontraría poco que colorear. ¿Añadirla a Dabbly! de todos modos?</translation>
    </message>
    <message>
        <source>&amp;Add anyway</source>
        <translation>&amp;Añadir de todos modos</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t add</source>
        <translation>&amp;No añadir</translation>
    </message>
    <message>
        <source>Wrote %1; the browser is starting</source>
        <translation>%1 escrito; el navegador se está iniciando</translation>
    </message>
    <message>
        <source>Wrote %1, but no browser showed it: %2</source>
        <translation>%1 escrito, pero ningún navegador lo mostró: %2</translation>
    </message>
    <message>
        <source>Play in Browser</source>
        <translation>Jugar en el navegador</translation>
    </message>
    <message>
        <source>The colouring page was written, but no browser could be started to show it (%1).<byte value="xd"/>Open it from your browser&apos;s File menu: %2</source>
        <translation>La página para colorear se escribió, pero no se pudo iniciar ningún navegador para mostrarla (%1).<byte value="xd"/>Ábrala desde el menú Archivo de su navegador: %2</translation>
    </message>
    <message>
        <source>&amp;Show the file</source>
        <translation>&amp;Mostrar el archivo</translation>
    </message>
    <message>
        <source>No file manager could be started either. The page is %1</source>
        <translation>Tampoco se pudo iniciar ningún gestor de archivos. La página es %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>Printed the outline of %1 %2</source>
        <translation>Contorno de %1 impreso %2</translation>
    </message>
    <message>
        <source>outline</source>
        <translation>contorno</translation>
    </message>
    <message>
        <source>Saved the outline of %1 as %2</source>
        <translation>Contorno de %1 guardado como %2</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export SVG</source>
        <translation>Exportar SVG</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dibujos SVG (*.svg)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>%1 is now placed by %2, as Options say</source>
        <translation>%1 se coloca ahora con %2, como indican las Opciones</translation>
    </message>
    <message>
        <source>Quorvel Edgewise</source>
        <translation>Quorvel Edgewise</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Procesar...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>File ▸ Load a photo or drawing, then Processing...

(or drop a picture file here)</source>
        <translation>Archivo ▸ Cargue una foto o un dibujo y luego Procesar...

(o suelte aquí un archivo de imagen)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Outline ready for %1: Add to Dabbly! puts it into the game.</source>
        <translation>Contorno listo para %1: Añadir a Dabbly! lo pone en el juego.</translation>
    </message>
    <message>
        <source>Stopped: no new outline.</source>
        <translation>Detenido: no hay contorno nuevo.</translation>
    </message>
    <message>
        <source>No pictures to add there.</source>
        <translation>No hay imágenes que añadir ahí.</translation>
    </message>
    <message>
        <source>Cancelled: no picture was added.</source>
        <translation>Cancelado: no se añadió ninguna imagen.</translation>
    </message>
    <message>
        <source>Added picture %1</source>
        <translation>Imagen %1 añadida</translation>
    </message>
    <message>
        <source>Added %1 pictures as %2 to %3</source>
        <translation>%1 imágenes añadidas de %2 a %3</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Re&amp;ducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Imágenes</translation>
    </message>
    <message>
        <source>Print P&amp;ictures...</source>
        <translation>Imprimir i&amp;mágenes...</translation>
    </message>
    <message>
        <source>Export &amp;Book PDF...</source>
        <translation>Exportar &amp;libro en PDF...</translation>
    </message>
    <message numerus="yes">
        <source>Printed %n picture(s) %1</source>
        <translation>
            <numerusform>%n imagen impresa %1</numerusform>
            <numerusform>%n imágenes impresas %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Book PDF</source>
        <translation>Exportar libro en PDF</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>imágenes</translation>
    </message>
    <message numerus="yes">
        <source>Saved the book of %n picture(s) as %1</source>
        <translation>
            <numerusform>Libro de %n imagen guardado como %1</numerusform>
            <numerusform>Libro de %n imágenes guardado como %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>Replace Picture %1</source>
        <translation>Reemplazar la imagen %1</translation>
    </message>
    <message>
        <source>Move Picture %1</source>
        <translation>Mover la imagen %1</translation>
    </message>
    <message>
        <source>&amp;New number:</source>
        <translation>&amp;Nuevo número:</translation>
    </message>
</context>
<context>
    <name>edgewise::TResForm</name>
    <message>
        <source>Processed Image</source>
        <translation>Imagen procesada</translation>
    </message>
    <message>
        <source>&amp;Add to Dabbly!</source>
        <translation>&amp;Añadir a Dabbly!</translation>
    </message>
    <message>
        <source>Processed outline</source>
        <translation>Contorno calculado</translation>
    </message>
</context>
<context>
    <name>edgewise::TSrcForm</name>
    <message>
        <source>Source Image</source>
        <translation>Imagen original</translation>
    </message>
    <message>
        <source> &amp;Load </source>
        <translation> &amp;Cargar </translation>
    </message>
    <message>
        <source>Loaded picture</source>
        <translation>Imagen cargada</translation>
    </message>
</context>
<context>
    <name>edgewise::UserLanguage</name>
    <message>
        <source>en</source>
        <comment>the language of the program&apos;s texts, as their files name it: agree_LANG.txt</comment>
        <translation>es</translation>
    </message>
</context>
</TS>
