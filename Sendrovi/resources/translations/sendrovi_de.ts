<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Sendrovi</name>
    <message numerus="yes">
        <source>%@ · %n Partien</source>
        <translation>
            <numerusform>%@ · %n Partie</numerusform>
            <numerusform>%@ · %n Partien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Halbzüge</source>
        <translation>
            <numerusform>%n Halbzug</numerusform>
            <numerusform>%n Halbzüge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Plies</source>
        <translation>
            <numerusform>%n Ply</numerusform>
            <numerusform>%n Plies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Versuche · %@%@</source>
        <translation>
            <numerusform>%n Versuch · %@%@</numerusform>
            <numerusform>%n Versuche · %@%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unlesbare Einträge in „%@“ wurden übersprungen.</source>
        <translation>
            <numerusform>%n unlesbarer Eintrag in „%@“ wurde übersprungen.</numerusform>
            <numerusform>%n unlesbare Einträge in „%@“ wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gleiche Grenzen wie oben (%@, %n Linien).</source>
        <translation>
            <numerusform>Gleiche Grenzen wie oben (%@, %n Linie).</numerusform>
            <numerusform>Gleiche Grenzen wie oben (%@, %n Linien).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suchtiefe: %n Halbzüge</source>
        <translation>
            <numerusform>Suchtiefe: %n Halbzug</numerusform>
            <numerusform>Suchtiefe: %n Halbzüge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suchtiefe: %n Halbzüge (Plies)</source>
        <translation>
            <numerusform>Suchtiefe: %n Halbzug (Ply)</numerusform>
            <numerusform>Suchtiefe: %n Halbzüge (Plies)</numerusform>
        </translation>
    </message>
</context>
</TS>
