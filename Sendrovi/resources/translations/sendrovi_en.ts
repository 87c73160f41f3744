<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Sendrovi</name>
    <message>
        <source>Lösen</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Taktik-Trainer</source>
        <translation>Tactics Trainer</translation>
    </message>
    <message>
        <source>Gegen Engine</source>
        <translation>Against Engine</translation>
    </message>
    <message>
        <source>Brett-Editor</source>
        <translation>Board Editor</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>PGN-Datei öffnen …</source>
        <translation>Open PGN File …</translation>
    </message>
    <message>
        <source>PGN / FEN exportieren …</source>
        <translation>Export PGN / FEN …</translation>
    </message>
    <message>
        <source>Partie analysieren …</source>
        <translation>Analyse Game …</translation>
    </message>
    <message>
        <source>Diagramm als Bild sichern …</source>
        <translation>Save Diagram as Image …</translation>
    </message>
    <message>
        <source>Diagramm kopieren</source>
        <translation>Copy Diagram</translation>
    </message>
    <message>
        <source>Aufgabenblatt als PDF sichern …</source>
        <translation>Save Puzzle Sheet as PDF …</translation>
    </message>
    <message>
        <source>Aufgabenblatt drucken …</source>
        <translation>Print Puzzle Sheet …</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Widerrufen</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Einstellungen …</source>
        <translation>Settings …</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Halvmark-Hilfe</source>
        <translation>Halvmark Help</translation>
    </message>
    <message>
        <source>Nach Updates suchen …</source>
        <translation>Check for Updates …</translation>
    </message>
    <message>
        <source>UCI-Engine in ~/bin installieren …</source>
        <translation>Install UCI Engine in ~/bin …</translation>
    </message>
    <message>
        <source>Über Halvmark</source>
        <translation>About Halvmark</translation>
    </message>
    <message>
        <source>UCI-Engine installiert</source>
        <translation>UCI engine installed</translation>
    </message>
    <message>
        <source>Installation fehlgeschlagen</source>
        <translation>Installation failed</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Brett drehen (Schwarz / Weiß Ansicht)</source>
        <translation>Flip board (Black / White view)</translation>
    </message>
    <message>
        <source>Zug-Pfeil ein-/ausblenden</source>
        <translation>Show/hide move arrow</translation>
    </message>
    <message>
        <source>Zum Anfang springen</source>
        <translation>Go to start</translation>
    </message>
    <message>
        <source>Ein Zug zurück</source>
        <translation>One move back</translation>
    </message>
    <message>
        <source>Autoplay anhalten</source>
        <translation>Stop autoplay</translation>
    </message>
    <message>
        <source>Lösung automatisch abspielen</source>
        <translation>Play solution automatically</translation>
    </message>
    <message>
        <source>Ein Zug vorwärts</source>
        <translation>One move forward</translation>
    </message>
    <message>
        <source>Zum Ende springen</source>
        <translation>Go to end</translation>
    </message>
    <message>
        <source>Bauernumwandlung</source>
        <translation>Pawn Promotion</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dame</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>Turm</source>
        <translation>Rook</translation>
    </message>
    <message>
        <source>Läufer</source>
        <translation>Bishop</translation>
    </message>
    <message>
        <source>Springer</source>
        <translation>Knight</translation>
    </message>
    <message>
        <source>Schachbrett</source>
        <translation>Chessboard</translation>
    </message>
    <message>
        <source>Mögliches Zielfeld</source>
        <translation>Possible target square</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Sprache: %@</source>
        <translation>Language: %@</translation>
    </message>
    <message>
        <source>Wie das System</source>
        <translation>Same as system</translation>
    </message>
    <message>
        <source>Halvmark neu starten?</source>
        <translation>Restart Halvmark?</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart von Halvmark.</source>
        <translation>The new language applies after Halvmark restarts.</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>Später</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Einstellungen (Strg+,)</source>
        <translation>Settings (Ctrl+,)</translation>
    </message>
    <message>
        <source>Partien oder FEN exportieren / importieren</source>
        <translation>Export / import games or FEN</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>Halvmark – Kurzhilfe</source>
        <translation>Halvmark – Quick Help</translation>
    </message>
    <message>
        <source>PGN-Import</source>
        <translation>PGN Import</translation>
    </message>
    <message>
        <source>PGN-Dateien (*.pgn)</source>
        <translation>PGN files (*.pgn)</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Aufgabe des Tages</source>
        <translation>Puzzle of the Day</translation>
    </message>
    <message>
        <source>Neue Online-Aufgabe</source>
        <translation>New Online Puzzle</translation>
    </message>
    <message>
        <source>Aufgabenbibliothek …</source>
        <translation>Puzzle Library …</translation>
    </message>
    <message>
        <source>Trainingsfortschritt …</source>
        <translation>Training Progress …</translation>
    </message>
    <message>
        <source>Lokale Sammlungen</source>
        <translation>Local Collections</translation>
    </message>
    <message>
        <source>Eigene Aufgaben und Training</source>
        <translation>Own Puzzles and Training</translation>
    </message>
    <message>
        <source>Lichess Online-Aufgaben</source>
        <translation>Lichess Online Puzzles</translation>
    </message>
    <message>
        <source>Aufgabe über ID laden…</source>
        <translation>Load Puzzle by ID…</translation>
    </message>
    <message>
        <source>Gespeicherte Aufgaben…</source>
        <translation>Saved Puzzles…</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Matt in %lld</source>
        <translation>Mate in %lld</translation>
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
        <translation>Search Limits</translation>
    </message>
    <message>
        <source>Aufgabenziele</source>
        <translation>Problem Goals</translation>
    </message>
    <message>
        <source>Gegen die Engine</source>
        <translation>Against the Engine</translation>
    </message>
    <message>
        <source>Endspieldatenbanken</source>
        <translation>Endgame Tables</translation>
    </message>
    <message>
        <source>Externe Engine</source>
        <translation>External Engine</translation>
    </message>
    <message>
        <source>Partieanalyse</source>
        <translation>Game Analysis</translation>
    </message>
    <message>
        <source>Eröffnungsbuch</source>
        <translation>Opening Book</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Keyboard</translation>
    </message>
</context>
</TS>
