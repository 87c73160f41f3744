<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Sendrovi</name>
    <message>
        <source>Lösen</source>
        <translation>Oplossen</translation>
    </message>
    <message>
        <source>Taktik-Trainer</source>
        <translation>Tactiektrainer</translation>
    </message>
    <message>
        <source>Gegen Engine</source>
        <translation>Tegen engine</translation>
    </message>
    <message>
        <source>Brett-Editor</source>
        <translation>Bordeditor</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>PGN-Datei öffnen …</source>
        <translation>PGN-bestand openen …</translation>
    </message>
    <message>
        <source>PGN / FEN exportieren …</source>
        <translation>PGN / FEN exporteren …</translation>
    </message>
    <message>
        <source>Partie analysieren …</source>
        <translation>Partij analyseren …</translation>
    </message>
    <message>
        <source>Diagramm als Bild sichern …</source>
        <translation>Diagram als afbeelding bewaren …</translation>
    </message>
    <message>
        <source>Diagramm kopieren</source>
        <translation>Diagram kopiëren</translation>
    </message>
    <message>
        <source>Aufgabenblatt als PDF sichern …</source>
        <translation>Opgavenblad als PDF bewaren …</translation>
    </message>
    <message>
        <source>Aufgabenblatt drucken …</source>
        <translation>Opgavenblad afdrukken …</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Widerrufen</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Einstellungen …</source>
        <translation>Instellingen …</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Halvmark-Hilfe</source>
        <translation>Halvmark-help</translation>
    </message>
    <message>
        <source>Nach Updates suchen …</source>
        <translation>Zoeken naar updates …</translation>
    </message>
    <message>
        <source>UCI-Engine in ~/bin installieren …</source>
        <translation>UCI-engine in ~/bin installeren …</translation>
    </message>
    <message>
        <source>Über Halvmark</source>
        <translation>Over Halvmark</translation>
    </message>
    <message>
        <source>UCI-Engine installiert</source>
        <translation>UCI-engine geïnstalleerd</translation>
    </message>
    <message>
        <source>Installation fehlgeschlagen</source>
        <translation>Installatie mislukt</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Brett drehen (Schwarz / Weiß Ansicht)</source>
        <translation>Bord draaien (zwart / wit)</translation>
    </message>
    <message>
        <source>Zug-Pfeil ein-/ausblenden</source>
        <translation>Zetpijl tonen/verbergen</translation>
    </message>
    <message>
        <source>Zum Anfang springen</source>
        <translation>Naar het begin</translation>
    </message>
    <message>
        <source>Ein Zug zurück</source>
        <translation>Eén zet terug</translation>
    </message>
    <message>
        <source>Autoplay anhalten</source>
        <translation>Automatisch afspelen stoppen</translation>
    </message>
    <message>
        <source>Lösung automatisch abspielen</source>
        <translation>Oplossing automatisch afspelen</translation>
    </message>
    <message>
        <source>Ein Zug vorwärts</source>
        <translation>Eén zet vooruit</translation>
    </message>
    <message>
        <source>Zum Ende springen</source>
        <translation>Naar het einde</translation>
    </message>
    <message>
        <source>Bauernumwandlung</source>
        <translation>Promotie</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Dame</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Turm</source>
        <translation>Toren</translation>
    </message>
    <message>
        <source>Läufer</source>
        <translation>Loper</translation>
    </message>
    <message>
        <source>Springer</source>
        <translation>Paard</translation>
    </message>
    <message>
        <source>Schachbrett</source>
        <translation>Schaakbord</translation>
    </message>
    <message>
        <source>Mögliches Zielfeld</source>
        <translation>Mogelijk doelveld</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Sprache: %@</source>
        <translation>Taal: %@</translation>
    </message>
    <message>
        <source>Wie das System</source>
        <translation>Zoals het systeem</translation>
    </message>
    <message>
        <source>Halvmark neu starten?</source>
        <translation>Halvmark opnieuw starten?</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart von Halvmark.</source>
        <translation>De nieuwe taal geldt na een herstart van Halvmark.</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Nu opnieuw starten</translation>
    </message>
    <message>
        <source>Später</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Einstellungen (Strg+,)</source>
        <translation>Instellingen (Ctrl+,)</translation>
    </message>
    <message>
        <source>Partien oder FEN exportieren / importieren</source>
        <translation>Partijen of FEN exporteren / importeren</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versie %@</translation>
    </message>
    <message>
        <source>Halvmark – Kurzhilfe</source>
        <translation>Halvmark – Korte hulp</translation>
    </message>
    <message>
        <source>PGN-Import</source>
        <translation>PGN-import</translation>
    </message>
    <message>
        <source>PGN-Dateien (*.pgn)</source>
        <translation>PGN-bestanden (*.pgn)</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Aufgabe des Tages</source>
        <translation>Puzzel van de dag</translation>
    </message>
    <message>
        <source>Neue Online-Aufgabe</source>
        <translation>Nieuwe online puzzel</translation>
    </message>
    <message>
        <source>Aufgabenbibliothek …</source>
        <translation>Puzzelbibliotheek …</translation>
    </message>
    <message>
        <source>Trainingsfortschritt …</source>
        <translation>Trainingsvoortgang …</translation>
    </message>
    <message>
        <source>Lokale Sammlungen</source>
        <translation>Lokale verzamelingen</translation>
    </message>
    <message>
        <source>Eigene Aufgaben und Training</source>
        <translation>Eigen puzzels en training</translation>
    </message>
    <message>
        <source>Lichess Online-Aufgaben</source>
        <translation>Lichess online puzzels</translation>
    </message>
    <message>
        <source>Aufgabe über ID laden…</source>
        <translation>Puzzel laden via ID…</translation>
    </message>
    <message>
        <source>Gespeicherte Aufgaben…</source>
        <translation>Opgeslagen puzzels…</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Matt in %lld</source>
        <translation>Mat in %lld</translation>
    </message>
    <message>
        <source>FEN</source>
        <translation>FEN</translation>
    </message>
    <message>
        <source>PGN</source>
        <translation>PGN</translation>
    </message>
    <message>
        <source>Suchgrenzen</source>
        <translation>Zoekgrenzen</translation>
    </message>
    <message>
        <source>Aufgabenziele</source>
        <translation>Opgavedoelen</translation>
    </message>
    <message>
        <source>Gegen die Engine</source>
        <translation>Tegen de engine</translation>
    </message>
    <message>
        <source>Endspieldatenbanken</source>
        <translation>Eindspeltabellen</translation>
    </message>
    <message>
        <source>Externe Engine</source>
        <translation>Externe engine</translation>
    </message>
    <message>
        <source>Partieanalyse</source>
        <translation>Partijanalyse</translation>
    </message>
    <message>
        <source>Eröffnungsbuch</source>
        <translation>Openingsboek</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Toetsenbord</translation>
    </message>
</context>
</TS>
