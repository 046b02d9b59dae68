<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>edgewise::BatchQueue</name>
    <message numerus="yes">
        <source>%n picture(s): each page as it will be added. Choose a preset or a way of loading for a picture, or leave it out.</source>
        <translation>
            <numerusform>%n picture: its page as it will be added. Choose a preset or a way of loading for it, or leave it out.</numerusform>
            <numerusform>%n pictures: each page as it will be added. Choose a preset or a way of loading for a picture, or leave it out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the pages have little to colour. Add them anyway?</source>
        <translation>
            <numerusform>%n of the pages has little to colour. Add it anyway?</numerusform>
            <numerusform>%n of the pages have little to colour. Add them anyway?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>edgewise::PicturesWindow</name>
    <message numerus="yes">
        <source>%n picture(s) in the game</source>
        <translation>
            <numerusform>%n picture in the game</numerusform>
            <numerusform>%n pictures in the game</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n of them its own (marked)</source>
        <translation>
            <numerusform>, %n of them its own (marked)</numerusform>
            <numerusform>, %n of them its own (marked)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>edgewise::TOutForm</name>
    <message numerus="yes">
        <source>Printed %n picture(s) %1</source>
        <translation>
            <numerusform>Printed %n picture %1</numerusform>
            <numerusform>Printed %n pictures %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved the book of %n picture(s) as %1</source>
        <translation>
            <numerusform>Saved the book of %n picture as %1</numerusform>
            <numerusform>Saved the book of %n pictures as %1</numerusform>
        </translation>
    </message>
</context>
</TS>
