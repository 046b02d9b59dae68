<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PageWarning</name>
    <message>
        <source>%1: try the presets under Options after loading the picture again.</source>
        <translation>%1: Laden Sie das Bild noch einmal und probieren Sie die Vorgaben unter Optionen.</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>TOutForm</name>
    <message>
        <source>Pictures (*.bmp *.png *.jpg *.jpeg *.gif *.webp *.tif *.tiff)</source>
        <translation>Bilder (*.bmp *.png *.jpg *.jpeg *.gif *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cut keeps %1 % of this %2 × %3 picture; Fit or Fill under Options keep all of it</source>
        <translation>Zuschneiden behält %1 % dieses Bildes von %2 × %3; Einpassen oder Ausfüllen unter Optionen behalten alles</translation>
    </message>
    <message>
        <source>under 1</source>
        <translation>unter 1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Ausfüllen</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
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
        <translation>Aufruf: edgewise-play SPIELORDNER
Schreibt SPIELORDNER/play.html, die Ausmalseite mit Kopien jedes vollständigen
Bildpaars (images/l_imgNNN.gif und s_imgNNN.gif, von 000 bis zum ersten
unvollständigen Paar). Sonst ändert sich nichts im Ordner.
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
        <translation>Aufruf: edgewise-set SPIELORDNER list
        edgewise-set SPIELORDNER remove N
        edgewise-set SPIELORDNER move N M
        edgewise-set SPIELORDNER replace [OPTION WERT]... N BILD
        edgewise-set SPIELORDNER undo
list gibt die Nummer und die Dateien jedes Paars aus, dann die Änderung, die undo zurücknähme;
remove nimmt Paar N aus der Sammlung, move setzt es an Platz M, replace setzt das Paar aus BILD
an seine Stelle (so gemacht, wie edgewise-pair es macht), und undo nimmt die letzte Änderung
zurück. Die Paare nach einem geänderten werden neu nummeriert, damit die Sammlung lückenlos
bleibt; die Bilder des Spiels selbst, 000 bis 002, werden nie geändert. Optionen von replace:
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
        <translation>Aufruf: edgewise-settings [--save]
Liest die Einstellungen des Benutzers genau wie Edgewise beim Start (ein erster Lauf schreibt die
eingebauten Werte) und gibt je Einstellung eine Zeile Abschnitt/Schlüssel=Wert aus. Die Meldung,
die Edgewise zeigen würde, geht nach stderr, und der Rückgabewert ist dann 1. --save speichert die
Werte danach wie „OK“ im Optionsdialog (Rückgabewert 1 mit der Meldung, wenn das misslingt).
</translation>
    </message>
</context>
<context>
    <name>edgewise::BatchQueue</name>
    <message>
        <source>Add Pictures to Dabbly!</source>
        <translation>Bilder zu Dabbly! hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s): each page as it will be added. Choose a preset or a way of loading for a picture, or leave it out.</source>
        <translation>
            <numerusform>%n Bild: jede Seite, wie sie hinzugefügt wird. Wählen Sie für ein Bild eine Vorgabe oder eine Art zu laden, oder lassen Sie es weg.</numerusform>
            <numerusform>%n Bilder: jede Seite, wie sie hinzugefügt wird. Wählen Sie für ein Bild eine Vorgabe oder eine Art zu laden, oder lassen Sie es weg.</numerusform>
        </translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add all</source>
        <translation>Alle &amp;hinzufügen</translation>
    </message>
    <message>
        <source>making the page...</source>
        <translation>Seite wird erstellt...</translation>
    </message>
    <message>
        <source>As in Options</source>
        <translation>Wie in Optionen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Ausfüllen</translation>
    </message>
    <message>
        <source>add</source>
        <translation>hinzufügen</translation>
    </message>
    <message>
        <source>No picture to add.</source>
        <translation>Kein Bild zum Hinzufügen.</translation>
    </message>
    <message>
        <source>Pictures to add</source>
        <translation>Hinzuzufügende Bilder</translation>
    </message>
    <message>
        <source>Preset for %1</source>
        <translation>Vorgabe für %1</translation>
    </message>
    <message>
        <source>Loading for %1</source>
        <translation>Laden für %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>%1: little to colour. Try another preset or way of loading.</source>
        <translation>%1: wenig zum Ausmalen. Versuchen Sie eine andere Vorgabe oder Ladeart.</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Alle hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%n of the pages have little to colour. Add them anyway?</source>
        <translation>
            <numerusform>%n der Seiten hat wenig zum Ausmalen. Trotzdem hinzufügen?</numerusform>
            <numerusform>%n der Seiten haben wenig zum Ausmalen. Trotzdem hinzufügen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>edgewise::BrowserStart</name>
    <message>
        <source>the desktop has no program to open it with</source>
        <translation>der Desktop hat kein Programm, um sie zu öffnen</translation>
    </message>
    <message>
        <source>%1 could not be started</source>
        <translation>%1 konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>%1 ended unexpectedly</source>
        <translation>%1 wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>the file could not be found</source>
        <translation>die Datei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>no browser or other program to open it was found</source>
        <translation>es wurde kein Browser und kein anderes Programm gefunden, um sie zu öffnen</translation>
    </message>
    <message>
        <source>the browser could not open it</source>
        <translation>der Browser konnte sie nicht öffnen</translation>
    </message>
    <message>
        <source>the opening program ended with status %1</source>
        <translation>das öffnende Programm endete mit Status %1</translation>
    </message>
</context>
<context>
    <name>edgewise::ErrorGuard</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>edgewise::MessageDetails</name>
    <message>
        <source>The system says: %1.</source>
        <translation>Das System meldet: %1.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Check that you may read the file, then load it again.</source>
        <translation>Prüfen Sie, ob Sie die Datei lesen dürfen, und laden Sie sie dann noch einmal.</translation>
    </message>
    <message>
        <source>Check where the picture is now, then load it again.</source>
        <translation>Prüfen Sie, wo das Bild jetzt liegt, und laden Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>Edgewise reads pictures of up to 67 million pixels (for example 8192 x 8192). Make this one smaller in a paint program or photo viewer (its page is only 355 x 265 pixels, so 2000 pixels across is plenty) and load that file.</source>
        <translation>Edgewise liest Bilder mit bis zu 67 Millionen Pixeln (zum Beispiel 8192 x 8192). Verkleinern Sie dieses Bild in einem Malprogramm oder Fotobetrachter (seine Seite hat nur 355 x 265 Pixel, 2000 Pixel Breite reichen also völlig) und laden Sie diese Datei.</translation>
    </message>
    <message>
        <source> A large JPEG may also load with Fit or Fill under Options, which read it reduced.</source>
        <translation> Ein großes JPEG lässt sich auch mit Einpassen oder Ausfüllen unter Optionen laden, die es verkleinert lesen.</translation>
    </message>
    <message>
        <source>The file ends before its picture does: it was probably cut short while it was copied or downloaded. Copy it again from where it came from and load the new copy.</source>
        <translation>Die Datei endet vor ihrem Bild: Sie wurde wohl beim Kopieren oder Herunterladen abgeschnitten. Kopieren Sie sie noch einmal von dort, woher sie kam, und laden Sie die neue Kopie.</translation>
    </message>
    <message>
        <source>Load the picture again with File &gt; Load.</source>
        <translation>Laden Sie das Bild noch einmal mit Datei &gt; Laden.</translation>
    </message>
    <message>
        <source>Choose a picture in one of the formats the Load dialog lists; if this one is damaged, save it again in a paint program and load that file.</source>
        <translation>Wählen Sie ein Bild in einem der Formate, die der Laden-Dialog anbietet; ist dieses beschädigt, speichern Sie es in einem Malprogramm neu und laden Sie diese Datei.</translation>
    </message>
    <message>
        <source>Files: %1 and %2</source>
        <translation>Dateien: %1 und %2</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>The system says: a folder of that name is in the way.</source>
        <translation>Das System meldet: Ein Ordner dieses Namens steht im Weg.</translation>
    </message>
    <message>
        <source>The system says: the folder does not exist.</source>
        <translation>Das System meldet: Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>The system says: the folder may not be written to.</source>
        <translation>Das System meldet: In den Ordner darf nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The disk may be full.</source>
        <translation>Vielleicht ist der Datenträger voll.</translation>
    </message>
    <message>
        <source>Put that right, then choose Add to Dabbly! again: the outline stays ready and is added under the same number.</source>
        <translation>Beheben Sie das und wählen Sie dann noch einmal Zu Dabbly! hinzufügen: Der Umriss bleibt bereit und wird unter derselben Nummer hinzugefügt.</translation>
    </message>
    <message>
        <source>The system says: the file is read-only.</source>
        <translation>Das System meldet: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The file that was there is kept as it was.</source>
        <translation>Die Datei, die dort lag, bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Change Scale under Options: it must not be 0.</source>
        <translation>Ändern Sie den Teiler unter Optionen: Er darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>The filter weights, Scale or Offset make the sums too large: make them smaller under Options, or press Set Default there.</source>
        <translation>Die Filtergewichte, der Teiler oder der Versatz machen die Summen zu groß: Verkleinern Sie sie unter Optionen oder drücken Sie dort Standardwerte.</translation>
    </message>
    <message>
        <source>Folder searched: %1</source>
        <translation>Durchsuchter Ordner: %1</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Es fehlt: %1</translation>
    </message>
    <message>
        <source>Install Edgewise into the Dabbly! game&apos;s folder, beside dabbly!.html, and start it from there.</source>
        <translation>Installieren Sie Edgewise in den Ordner des Spiels Dabbly!, neben dabbly!.html, und starten Sie es von dort.</translation>
    </message>
    <message>
        <source>Install the program&apos;s texts (agree.txt, mainhelp.txt, opthelp.txt) beside the program again.</source>
        <translation>Installieren Sie die Texte des Programms (agree.txt, mainhelp.txt, opthelp.txt) wieder neben dem Programm.</translation>
    </message>
    <message>
        <source>It is taken off the list of recent pictures; use Load to find it where it is now.</source>
        <translation>Es wird aus der Liste der zuletzt geöffneten Bilder entfernt; suchen Sie es mit Laden dort, wo es jetzt liegt.</translation>
    </message>
    <message>
        <source>Put that right, or choose another place, then choose %1 again.</source>
        <translation>Beheben Sie das oder wählen Sie einen anderen Ort, und wählen Sie dann noch einmal %1.</translation>
    </message>
</context>
<context>
    <name>edgewise::MessageTexts</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Die Bitmap ist ungültig</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file ends before the picture does</source>
        <translation>die Datei endet vor dem Bild</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>die Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the picture is too large (%1 × %2 pixels; at most %3 pixels are read)</source>
        <translation>das Bild ist zu groß (%1 × %2 Pixel; gelesen werden höchstens %3 Pixel)</translation>
    </message>
    <message>
        <source>the decoded picture is %1 × %2 pixels, not the %3 × %4 its header gives</source>
        <translation>das dekodierte Bild hat %1 × %2 Pixel statt der %3 × %4, die sein Dateikopf angibt</translation>
    </message>
    <message>
        <source>The picture %1 is no longer there, so it cannot be placed in another way; load it again from where it is now</source>
        <translation>Das Bild %1 ist nicht mehr da und kann daher nicht anders platziert werden; laden Sie es von dort, wo es jetzt liegt, noch einmal</translation>
    </message>
    <message>
        <source>The picture %1 has changed since it was loaded; load it again to place it in another way</source>
        <translation>Das Bild %1 hat sich seit dem Laden geändert; laden Sie es noch einmal, um es anders zu platzieren</translation>
    </message>
    <message>
        <source>Picture too large to scale</source>
        <translation>Das Bild ist zu groß zum Skalieren</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Ganzzahlüberlauf</translation>
    </message>
    <message>
        <source>Нет данных для записи в формате GIF</source>
        <translation>Keine Daten zum Schreiben im GIF-Format</translation>
    </message>
    <message>
        <source>Неверное число цветов; должно быть степенью числа 2</source>
        <translation>Ungültige Anzahl Farben; sie muss eine Zweierpotenz sein</translation>
    </message>
    <message>
        <source>Cannot find all Dabbly! files.<byte value="xd"/>Quorvel Edgewise will be aborted</source>
        <translation>Nicht alle Dateien von Dabbly! gefunden.<byte value="xd"/>Quorvel Edgewise wird beendet</translation>
    </message>
    <message>
        <source>another program added pictures; this one is number %1</source>
        <translation>ein anderes Programm hat Bilder hinzugefügt; dieses hat die Nummer %1</translation>
    </message>
    <message>
        <source>There is no picture %1 in the game</source>
        <translation>Im Spiel gibt es kein Bild %1</translation>
    </message>
    <message>
        <source>Picture %1 came with the game; it is never removed, moved or replaced</source>
        <translation>Bild %1 gehört zum Spiel; es wird nie herausgenommen, verschoben oder ersetzt</translation>
    </message>
    <message>
        <source>Picture %1 is at that place already</source>
        <translation>Bild %1 ist schon an diesem Platz</translation>
    </message>
    <message>
        <source>There is no change to undo</source>
        <translation>Es gibt keine Änderung, die rückgängig zu machen wäre</translation>
    </message>
    <message>
        <source>The change cannot be undone: the pictures kept for it are missing</source>
        <translation>Die Änderung kann nicht rückgängig gemacht werden: Die dafür aufbewahrten Bilder fehlen</translation>
    </message>
    <message>
        <source>The record of a change of the pictures cannot be read</source>
        <translation>Die Aufzeichnung einer Änderung der Bilder kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The record of a change of the pictures cannot be read: %1</source>
        <translation>Die Aufzeichnung einer Änderung der Bilder kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The record of an unfinished change of the pictures cannot be read</source>
        <translation>Die Aufzeichnung einer unvollendeten Änderung der Bilder kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Took back picture %1</source>
        <translation>Bild %1 herausgenommen</translation>
    </message>
    <message>
        <source>Moved picture %1 to %2</source>
        <translation>Bild %1 nach %2 verschoben</translation>
    </message>
    <message>
        <source>Replaced picture %1</source>
        <translation>Bild %1 ersetzt</translation>
    </message>
    <message>
        <source>Undid %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>taking back picture %1</source>
        <translation>Herausnehmen von Bild %1</translation>
    </message>
    <message>
        <source>moving picture %1 to %2</source>
        <translation>Verschieben von Bild %1 nach %2</translation>
    </message>
    <message>
        <source>replacing picture %1</source>
        <translation>Ersetzen von Bild %1</translation>
    </message>
    <message>
        <source>Printing failed: the printer could not be started</source>
        <translation>Drucken fehlgeschlagen: Der Drucker ließ sich nicht starten</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>There are no pictures for the book</source>
        <translation>Es gibt keine Bilder für das Buch</translation>
    </message>
    <message>
        <source>The book&apos;s next page could not be started</source>
        <translation>Die nächste Seite des Buchs ließ sich nicht beginnen</translation>
    </message>
    <message>
        <source>The book&apos;s PDF could not be started</source>
        <translation>Das PDF des Buchs ließ sich nicht beginnen</translation>
    </message>
    <message>
        <source>The settings file &apos;%1&apos; is not in a valid format</source>
        <translation>Die Einstellungsdatei „%1“ hat kein gültiges Format</translation>
    </message>
    <message>
        <source>Cannot read the settings from &apos;%1&apos;</source>
        <translation>Die Einstellungen können nicht aus „%1“ gelesen werden</translation>
    </message>
    <message>
        <source>Cannot write the settings to &apos;%1&apos;</source>
        <translation>Die Einstellungen können nicht in „%1“ geschrieben werden</translation>
    </message>
    <message>
        <source>The settings file &apos;%1&apos; is not a plain file (it is a link, a pipe or a device) and is left alone</source>
        <translation>Die Einstellungsdatei „%1“ ist keine gewöhnliche Datei (sondern eine Verknüpfung, eine Pipe oder ein Gerät) und bleibt unberührt</translation>
    </message>
    <message>
        <source>The settings file &apos;%1&apos; is larger than %2 MB and is left alone</source>
        <translation>Die Einstellungsdatei „%1“ ist größer als %2 MB und bleibt unberührt</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid value for &apos;%2&apos; (%3)</source>
        <translation>„%1“ ist kein gültiger Wert für „%2“ (%3)</translation>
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
        <translation>aus</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Few big areas</source>
        <translation>Wenige große Flächen</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Many</source>
        <translation>Viele</translation>
    </message>
    <message>
        <source>Clean lines: the longest gap, in pixels, that a line end is bridged across to the next line ahead of it</source>
        <translation>Saubere Linien: die längste Lücke in Pixeln, über die ein Linienende bis zur nächsten Linie davor verlängert wird</translation>
    </message>
    <message>
        <source>Shapes: how many areas the page is cut into, few big ones or many small ones</source>
        <translation>Formen: in wie viele Flächen die Seite geteilt wird, wenige große oder viele kleine</translation>
    </message>
    <message>
        <source>O&amp;utline :</source>
        <translation>&amp;Umriss :</translation>
    </message>
    <message>
        <source>Close &amp;gaps up to :</source>
        <translation>Lücke&amp;n schließen bis :</translation>
    </message>
    <message>
        <source>Det&amp;ail :</source>
        <translation>&amp;Detail :</translation>
    </message>
    <message>
        <source>Filter pipeline</source>
        <translation>Filterkette</translation>
    </message>
    <message>
        <source>lines where the posterised colours meet</source>
        <translation>Linien, wo die vergröberten Farben aneinanderstoßen</translation>
    </message>
    <message>
        <source>Clean lines</source>
        <translation>Saubere Linien</translation>
    </message>
    <message>
        <source>lines along the picture&apos;s shapes, for photos, with every area big enough to colour</source>
        <translation>Linien entlang der Formen des Bildes, für Fotos, jede Fläche groß genug zum Ausmalen</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>lines around the picture&apos;s shapes, each closing an area, with the eyes, windows and petals a person would draw</source>
        <translation>Linien um die Formen des Bildes, jede schließt eine Fläche, mit den Augen, Fenstern und Blütenblättern, die ein Mensch zeichnen würde</translation>
    </message>
    <message>
        <source>Lines and shapes</source>
        <translation>Linien und Formen</translation>
    </message>
    <message>
        <source>the filter pipeline&apos;s lines with the borders of the picture&apos;s shapes inside them, for drawings</source>
        <translation>die Linien der Filterkette mit den Rändern der Formen des Bildes darin, für Zeichnungen</translation>
    </message>
</context>
<context>
    <name>edgewise::PageOptions</name>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Built-in (cartoons)</source>
        <translation>Eingebaut (Comics)</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>S&amp;eal corners (no fill leaks diagonally)</source>
        <translation>Ecken &amp;schließen (keine Füllung läuft schräg aus)</translation>
    </message>
    <message>
        <source>Smooth lines</source>
        <translation>Glatte Linien</translation>
    </message>
    <message>
        <source>Pixels as in the game</source>
        <translation>Pixel wie im Spiel</translation>
    </message>
    <message>
        <source>Fills in the settings that suit a drawing or a photo, and names the one in effect; &quot;Custom&quot; once a value differs from every preset</source>
        <translation>Setzt die Einstellungen, die zu einer Zeichnung oder einem Foto passen, und nennt die gültige; „Eigene“, sobald ein Wert von jeder Vorgabe abweicht</translation>
    </message>
    <message>
        <source>Areas of fewer pixels than this are merged into their neighbours, so the page has no specks too small to colour; off keeps every area</source>
        <translation>Flächen mit weniger Pixeln werden mit ihren Nachbarn verschmolzen, damit die Seite keine zum Ausmalen zu kleinen Flecken hat; „aus“ behält jede Fläche</translation>
    </message>
    <message>
        <source>How many pixels wide the outline&apos;s lines are drawn</source>
        <translation>Wie viele Pixel breit die Linien des Umrisses gezeichnet werden</translation>
    </message>
    <message>
        <source>Closes lines that touch only at a corner, so that a fill cannot leak through diagonally</source>
        <translation>Schließt Linien, die sich nur an einer Ecke berühren, damit eine Füllung nicht schräg durchläuft</translation>
    </message>
    <message>
        <source>How Print, Export PDF and Export SVG draw the lines: traced into smooth curves, or every pixel a square as in the game; the page itself stays as it is</source>
        <translation>Wie Drucken, PDF- und SVG-Export die Linien zeichnen: zu glatten Kurven nachgezogen oder jedes Pixel ein Quadrat wie im Spiel; die Seite selbst bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>&amp;Preset :</source>
        <translation>&amp;Vorgabe :</translation>
    </message>
    <message>
        <source>Tid&amp;y areas under :</source>
        <translation>Flä&amp;chen aufräumen unter :</translation>
    </message>
    <message>
        <source>Line &amp;width :</source>
        <translation>Linien&amp;breite :</translation>
    </message>
    <message>
        <source>Printed lines (PDF, S&amp;VG) :</source>
        <translation>Gedruckte Linien (&amp;PDF, SVG) :</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Clean photo</source>
        <translation>Sauberes Foto</translation>
    </message>
</context>
<context>
    <name>edgewise::PagePreview</name>
    <message>
        <source>&amp;Tint the areas (too small ones red)</source>
        <translation>Flächen einfärben (zu kleine r&amp;ot)</translation>
    </message>
    <message>
        <source>Colours each area of the preview, and the ones too small to colour red</source>
        <translation>Färbt jede Fläche der Vorschau ein, die zum Ausmalen zu kleinen rot</translation>
    </message>
    <message>
        <source>No page: %1</source>
        <translation>Keine Seite: %1</translation>
    </message>
    <message>
        <source>%1 areas to colour, %2 too small</source>
        <translation>%1 Flächen zum Ausmalen, %2 zu klein</translation>
    </message>
</context>
<context>
    <name>edgewise::PairUsage</name>
    <message>
        <source>fills every setting first, wherever it stands; the other options then change one each</source>
        <translation>setzt zuerst alle Einstellungen, wo sie auch steht; die anderen Optionen ändern dann je eine</translation>
    </message>
    <message>
        <source>also writes the loaded picture, as a 24-bit bitmap</source>
        <translation>schreibt auch das geladene Bild, als 24-Bit-Bitmap</translation>
    </message>
    <message>
        <source>also writes the outline&apos;s page as &quot;Export PDF...&quot; does, before the pair</source>
        <translation>schreibt auch die Seite des Umrisses wie „Als PDF exportieren...“, vor dem Paar</translation>
    </message>
    <message>
        <source>also writes the outline as &quot;Export SVG...&quot; does, before the pair</source>
        <translation>schreibt auch den Umriss wie „Als SVG exportieren...“, vor dem Paar</translation>
    </message>
    <message>
        <source>0 cut (built in), 1 stretch, 2 fit, 3 fill</source>
        <translation>0 zuschneiden (eingebaut), 1 strecken, 2 einpassen, 3 ausfüllen</translation>
    </message>
    <message>
        <source>smooth the picture 3 x 3 before the levels and the filter</source>
        <translation>das Bild vor den Stufen und dem Filter 3 x 3 glätten</translation>
    </message>
    <message>
        <source>colour levels per channel (Strong 2, Middle 3, Light 4)</source>
        <translation>Farbstufen je Kanal (Stark 2, Mittel 3, Leicht 4)</translation>
    </message>
    <message>
        <source>patches of one level under N pixels merge away (tidy areas); 0 off</source>
        <translation>Flecken einer Stufe unter N Pixeln verschmelzen (Flächen aufräumen); 0 aus</translation>
    </message>
    <message>
        <source>pixels of black across each line</source>
        <translation>Pixel Schwarz quer über jede Linie</translation>
    </message>
    <message>
        <source>close lines that touch only at a corner, so no fill leaks diagonally</source>
        <translation>Linien schließen, die sich nur an einer Ecke berühren, damit keine Füllung schräg ausläuft</translation>
    </message>
    <message>
        <source>how the lines are drawn (the options dialog&apos;s Outline)</source>
        <translation>wie die Linien gezeichnet werden (Umriss im Optionsdialog)</translation>
    </message>
    <message>
        <source>the longest gap clean lines bridge, in pixels; 0 off</source>
        <translation>die längste Lücke, die saubere Linien überbrücken, in Pixeln; 0 aus</translation>
    </message>
    <message>
        <source>detail of the shapes page: 1 few big areas, 2 medium, 3 many</source>
        <translation>Detail der Formenseite: 1 wenige große Flächen, 2 mittel, 3 viele</translation>
    </message>
    <message>
        <source>the weighted sum is divided by N; not 0</source>
        <translation>die gewichtete Summe wird durch N geteilt; nicht 0</translation>
    </message>
    <message>
        <source>added after the division: larger values give fewer black pixels</source>
        <translation>nach der Division addiert: größere Werte ergeben weniger schwarze Pixel</translation>
    </message>
    <message>
        <source>all 25 weights, separated by commas: 11,12,...,15,21,...,55</source>
        <translation>alle 25 Gewichte, durch Kommas getrennt: 11,12,...,15,21,...,55</translation>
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
        <translation>Aufruf: edgewise-pair [OPTION WERT]... BILD ZIELORDNER NUMMER
        edgewise-pair [OPTION WERT]... --add SPIELORDNER BILD...
                     fügt die Paare in der angegebenen Reihenfolge dem Spiel hinzu, jedes wie
                     „Zu Dabbly! hinzufügen“, mit fortlaufenden Nummern, und gibt jede Nummer aus;
                     die Seiten entstehen auf allen Prozessorkernen
        edgewise-pair [OPTION WERT]... --book DATEI.pdf SPIELORDNER [NUMMER]...
                     schreibt das Buch der Paare des Spiels wie „Buch als PDF exportieren...“:
                     die genannten Paare in dieser Reihenfolge oder alle; die Seiten werden auf
                     allen Prozessorkernen nachgezogen
BILD: .bmp, .png, .jpg, .gif, .webp, .tif oder jedes andere Format, das Qts Bildleser kennen.
Jede Option setzt die gespeicherte Einstellung, die sie nennt, für diesen Lauf:
</translation>
    </message>
    <message>
        <source>writes the book of GAME_FOLDER&apos;s pairs instead of making a pair; --print-lines chooses its lines</source>
        <translation>schreibt statt eines Paars das Buch der Paare von SPIELORDNER; --print-lines wählt seine Linien</translation>
    </message>
    <message>
        <source>lines of --pdf, --svg and --book: traced smooth (built in) or pixels as in the game</source>
        <translation>Linien von --pdf, --svg und --book: glatt nachgezogen (eingebaut) oder Pixel wie im Spiel</translation>
    </message>
</context>
<context>
    <name>edgewise::PairsModel</name>
    <message>
        <source>%1 · the game&apos;s own</source>
        <translation>%1 · vom Spiel</translation>
    </message>
    <message>
        <source>Picture %1 came with the game; it is never removed or replaced.</source>
        <translation>Bild %1 gehört zum Spiel; es wird nie entfernt oder ersetzt.</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Bild %1</translation>
    </message>
</context>
<context>
    <name>edgewise::PicturesWindow</name>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) in the game</source>
        <translation>
            <numerusform>%n Bild im Spiel</numerusform>
            <numerusform>%n Bilder im Spiel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n of them its own (marked)</source>
        <translation>
            <numerusform>, davon %n vom Spiel selbst (markiert)</numerusform>
            <numerusform>, davon %n vom Spiel selbst (markiert)</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>game&apos;s own</source>
        <translation>vom Spiel</translation>
    </message>
    <message>
        <source>Pictures in the game</source>
        <translation>Bilder im Spiel</translation>
    </message>
</context>
<context>
    <name>edgewise::PlayerPage</name>
    <message>
        <source>en</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Dabbly! colouring</source>
        <translation>Dabbly! ausmalen</translation>
    </message>
    <message>
        <source>Pick a picture to colour</source>
        <translation>Such dir ein Bild zum Ausmalen aus</translation>
    </message>
    <message>
        <source>There are no pictures yet.</source>
        <translation>Es gibt noch keine Bilder.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Neu anfangen</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>Turn on JavaScript to colour the pictures.</source>
        <translation>Schalte JavaScript ein, um die Bilder auszumalen.</translation>
    </message>
    <message>
        <source>No. </source>
        <translation>Nr. </translation>
    </message>
    <message>
        <source>Picture </source>
        <translation>Bild </translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>amber</source>
        <translation>bernsteingelb</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blaugrün</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>himmelblau</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>hellrosa</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>pfirsich</translation>
    </message>
    <message>
        <source>light brown</source>
        <translation>hellbraun</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>zartgrün</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
</context>
<context>
    <name>edgewise::QtInteraction</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>edgewise::SetEditBar</name>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Herausnehmen</translation>
    </message>
    <message>
        <source>Re&amp;place...</source>
        <translation>&amp;Ersetzen...</translation>
    </message>
    <message>
        <source>&amp;Move to...</source>
        <translation>&amp;Verschieben nach...</translation>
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
        <translation>Umrissbilder für das Malspiel Dabbly! erstellen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Freie Software unter der MIT-Lizenz</translation>
    </message>
    <message>
        <source>Sources and documentation: the Edgewise project&apos;s folder, README.md</source>
        <translation>Quellen und Dokumentation: der Ordner des Edgewise-Projekts, README.md</translation>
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
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Zustimmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error open AGREE.TXT</source>
        <translation>Fehler beim Öffnen von AGREE.TXT</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
</context>
<context>
    <name>edgewise::THelpForm</name>
    <message>
        <source> Quorvel Edgewise Help</source>
        <translation> Quorvel Edgewise Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Error open help file</source>
        <translation>Fehler beim Öffnen der Hilfedatei</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>edgewise::TOptionsForm</name>
    <message>
        <source>Quorvel Edgewise Options</source>
        <translation>Quorvel Edgewise Optionen</translation>
    </message>
    <message>
        <source> Loading Image </source>
        <translation> Bild laden </translation>
    </message>
    <message>
        <source>&amp;Cut necessary size</source>
        <translation>Auf Größe &amp;zuschneiden</translation>
    </message>
    <message>
        <source>&amp;Stretch to necessary size</source>
        <translation>&amp;Auf Größe strecken</translation>
    </message>
    <message>
        <source>&amp;Fit to necessary size</source>
        <translation>&amp;In Größe einpassen</translation>
    </message>
    <message>
        <source>Fill necessary si&amp;ze</source>
        <translation>Größe aus&amp;füllen</translation>
    </message>
    <message>
        <source> Converting to low-colored palette </source>
        <translation> Umwandlung in wenige Farben </translation>
    </message>
    <message>
        <source>Stro&amp;ng</source>
        <translation>Star&amp;k</translation>
    </message>
    <message>
        <source>&amp;Middle</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>L&amp;ight</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source> Filte&amp;r parameters </source>
        <translation> Filte&amp;rwerte </translation>
    </message>
    <message>
        <source>Sca&amp;le :</source>
        <translation>&amp;Teiler :</translation>
    </message>
    <message>
        <source>&amp;Offset :</source>
        <translation>V&amp;ersatz :</translation>
    </message>
    <message>
        <source>Ma&amp;ke smoothing (recommended to photos only)</source>
        <translation>&amp;Glätten (nur für Fotos empfohlen)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Set &amp;Default</source>
        <translation>Grund&amp;werte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>How a picture of another size is made 355 x 265: cut off at the right and bottom, stretched, fitted whole on white, or filling the page with its middle</source>
        <translation>Wie ein Bild anderer Größe zu 355 x 265 wird: rechts und unten abgeschnitten, gestreckt, ganz auf Weiß eingepasst oder mit seiner Mitte seitenfüllend</translation>
    </message>
    <message>
        <source>Colour levels per channel before the filter: Strong 2, Middle 3, Light 4; fewer levels give fewer, bolder lines</source>
        <translation>Farbstufen je Kanal vor dem Filter: Stark 2, Mittel 3, Leicht 4; weniger Stufen ergeben weniger, kräftigere Linien</translation>
    </message>
    <message>
        <source>The 5 x 5 weights laid over each pixel and its neighbours; the centre is the pixel itself</source>
        <translation>Die 5 x 5 Gewichte über jedem Pixel und seinen Nachbarn; die Mitte ist das Pixel selbst</translation>
    </message>
    <message>
        <source>Weight of column %1, row %2 of the filter</source>
        <translation>Gewicht in Spalte %1, Zeile %2 des Filters</translation>
    </message>
    <message>
        <source>The weighted sum is divided by Scale; it must not be 0</source>
        <translation>Die gewichtete Summe wird durch den Teiler geteilt; er darf nicht 0 sein</translation>
    </message>
    <message>
        <source>Added after the division: larger values give a lighter outline with fewer black pixels</source>
        <translation>Wird nach der Division addiert: größere Werte ergeben einen helleren Umriss mit weniger schwarzen Pixeln</translation>
    </message>
    <message>
        <source>Smooths the picture 3 x 3 first, which takes the grain out of photos</source>
        <translation>Glättet das Bild zuerst 3 x 3, das nimmt Fotos das Korn</translation>
    </message>
    <message>
        <source>Keep these settings and store them for the next start</source>
        <translation>Diese Einstellungen übernehmen und für den nächsten Start speichern</translation>
    </message>
    <message>
        <source>Close without changing the settings</source>
        <translation>Schließen, ohne die Einstellungen zu ändern</translation>
    </message>
    <message>
        <source>Show the built-in values; nothing is stored until Ok</source>
        <translation>Die eingebauten Werte zeigen; gespeichert wird erst mit OK</translation>
    </message>
    <message>
        <source>What each setting does</source>
        <translation>Was jede Einstellung bewirkt</translation>
    </message>
    <message>
        <source>Filter row %1, column %2</source>
        <translation>Filter, Zeile %1, Spalte %2</translation>
    </message>
</context>
<context>
    <name>edgewise::TOutForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Add to Dabbly!</source>
        <translation>Zu Dabbly! &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Recent Pictures</source>
        <translation>&amp;Zuletzt geöffnete Bilder</translation>
    </message>
    <message>
        <source>Pla&amp;y in Browser</source>
        <translation>Im &amp;Browser spielen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Export S&amp;VG...</source>
        <translation>Als S&amp;VG exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Loaded %1: %2 x %3 pixels, %4 bytes</source>
        <translation>%1 geladen: %2 x %3 Pixel, %4 Byte</translation>
    </message>
    <message>
        <source>. The outline shown is from the earlier picture %1.</source>
        <translation>. Der gezeigte Umriss stammt vom vorigen Bild %1.</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>The picture %1 is no longer there.</source>
        <translation>Das Bild %1 ist nicht mehr da.</translation>
    </message>
    <message>
        <source>Not added: the outline stays ready.</source>
        <translation>Nicht hinzugefügt: Der Umriss bleibt bereit.</translation>
    </message>
    <message>
        <source>Added picture %1 as %2 and %3</source>
        <translation>Bild %1 als %2 und %3 hinzugefügt</translation>
    </message>
    <message>
        <source>Add to Dabbly!</source>
        <translation>Zu Dabbly! hinzufügen</translation>
    </message>
    <message>
        <source>%1: a child would find little to colour on it. Add it to Dabbly! anyway?</source>
        <translation>%1: Ein Kind fände darauf wenig zum Ausmalen. Trotzdem zu Dabbly! hinzufügen?</translation>
    </message>
    <message>
        <source>&amp;Add anyway</source>
        <translation>Trotzdem &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t add</source>
        <translation>&amp;Nicht hinzufügen</translation>
    </message>
    <message>
        <source>Wrote %1; the browser is starting</source>
        <translation>%1 geschrieben; der Browser startet</translation>
    </message>
    <message>
        <source>Wrote %1, but no browser showed it: %2</source>
        <translation>%1 geschrieben, aber kein Browser hat es gezeigt: %2</translation>
    </message>
    <message>
        <source>Play in Browser</source>
        <translation>Im Browser spielen</translation>
    </message>
    <message>
        <source>The colouring page was written, but no browser could be started to show it (%1).<byte value="xd"/>Open it from your browser&apos;s File menu: %2</source>
        <translation>Die Ausmalseite wurde geschrieben, aber kein Browser konnte gestartet werden, um sie zu zeigen (%1).<byte value="xd"/>Öffnen Sie sie über das Menü Datei Ihres Browsers: %2</translation>
    </message>
    <message>
        <source>&amp;Show the file</source>
        <translation>Datei &amp;zeigen</translation>
    </message>
    <message>
        <source>No file manager could be started either. The page is %1</source>
        <translation>Auch kein Dateimanager ließ sich starten. Die Seite ist %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>an %1</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>Printed the outline of %1 %2</source>
        <translation>Umriss von %1 gedruckt %2</translation>
    </message>
    <message>
        <source>outline</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>Saved the outline of %1 as %2</source>
        <translation>Umriss von %1 als %2 gespeichert</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export SVG</source>
        <translation>Als SVG exportieren</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>%1 is now placed by %2, as Options say</source>
        <translation>%1 wird jetzt nach %2 platziert, wie die Optionen sagen</translation>
    </message>
    <message>
        <source>Quorvel Edgewise</source>
        <translation>Quorvel Edgewise</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Verarbeiten...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>File ▸ Load a photo or drawing, then Processing...

(or drop a picture file here)</source>
        <translation>Datei ▸ Laden Sie ein Foto oder eine Zeichnung, dann Verarbeiten...

(oder ziehen Sie eine Bilddatei hierher)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Outline ready for %1: Add to Dabbly! puts it into the game.</source>
        <translation>Umriss für %1 bereit: Zu Dabbly! hinzufügen bringt ihn ins Spiel.</translation>
    </message>
    <message>
        <source>Stopped: no new outline.</source>
        <translation>Angehalten: kein neuer Umriss.</translation>
    </message>
    <message>
        <source>No pictures to add there.</source>
        <translation>Dort gibt es keine Bilder zum Hinzufügen.</translation>
    </message>
    <message>
        <source>Cancelled: no picture was added.</source>
        <translation>Abgebrochen: Es wurde kein Bild hinzugefügt.</translation>
    </message>
    <message>
        <source>Added picture %1</source>
        <translation>Bild %1 hinzugefügt</translation>
    </message>
    <message>
        <source>Added %1 pictures as %2 to %3</source>
        <translation>%1 Bilder als %2 bis %3 hinzugefügt</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Bilder</translation>
    </message>
    <message>
        <source>Print P&amp;ictures...</source>
        <translation>Bilder dr&amp;ucken...</translation>
    </message>
    <message>
        <source>Export &amp;Book PDF...</source>
        <translation>Bu&amp;ch als PDF exportieren...</translation>
    </message>
    <message numerus="yes">
        <source>Printed %n picture(s) %1</source>
        <translation>
            <numerusform>%n Bild gedruckt %1</numerusform>
            <numerusform>%n Bilder gedruckt %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Book PDF</source>
        <translation>Buch als PDF exportieren</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>Bilder</translation>
    </message>
    <message numerus="yes">
        <source>Saved the book of %n picture(s) as %1</source>
        <translation>
            <numerusform>Buch mit %n Bild als %1 gespeichert</numerusform>
            <numerusform>Buch mit %n Bildern als %1 gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>Replace Picture %1</source>
        <translation>Bild %1 ersetzen</translation>
    </message>
    <message>
        <source>Move Picture %1</source>
        <translation>Bild %1 verschieben</translation>
    </message>
    <message>
        <source>&amp;New number:</source>
        <translation>&amp;Neue Nummer:</translation>
    </message>
</context>
<context>
    <name>edgewise::TResForm</name>
    <message>
        <source>Processed Image</source>
        <translation>Verarbeitetes Bild</translation>
    </message>
    <message>
        <source>&amp;Add to Dabbly!</source>
        <translation>Zu Dabbly! &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Processed outline</source>
        <translation>Berechneter Umriss</translation>
    </message>
</context>
<context>
    <name>edgewise::TSrcForm</name>
    <message>
        <source>Source Image</source>
        <translation>Ausgangsbild</translation>
    </message>
    <message>
        <source> &amp;Load </source>
        <translation> &amp;Laden </translation>
    </message>
    <message>
        <source>Loaded picture</source>
        <translation>Geladenes Bild</translation>
    </message>
</context>
<context>
    <name>edgewise::UserLanguage</name>
    <message>
        <source>en</source>
        <comment>the language of the program&apos;s texts, as their files name it: agree_LANG.txt</comment>
        <translation>de</translation>
    </message>
</context>
</TS>
