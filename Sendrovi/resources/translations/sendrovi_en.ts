<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Sendrovi</name>
    <message>
        <source>  … und %lld weitere</source>
        <translation>  … and %lld more</translation>
    </message>
    <message>
        <source> (bester Zug %@)</source>
        <translation> (best move %@)</translation>
    </message>
    <message>
        <source> Mit „Halvmark“ als Analyse-Engine geht es ohne sie.</source>
        <translation> With “Halvmark” as the analysis engine it works without it.</translation>
    </message>
    <message>
        <source> und wird %@</source>
        <translation> and promotes to %@</translation>
    </message>
    <message>
        <source> · Bestzeit %.0f s</source>
        <translation> · best time %.0f s</translation>
    </message>
    <message>
        <source> · Lösungen oben als Linien wählbar</source>
        <translation> · solutions selectable above as lines</translation>
    </message>
    <message>
        <source>%@ %@, Bewertung %@</source>
        <translation>%@ %@, evaluation %@</translation>
    </message>
    <message>
        <source>%@ (%@)</source>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <source>%@ (%@, %@)</source>
        <translation>%@ (%@, %@)</translation>
    </message>
    <message>
        <source>%@ (%@, %@, Standard %@)</source>
        <translation>%@ (%@, %@, default %@)</translation>
    </message>
    <message>
        <source>%@ (%@, Standard %@)</source>
        <translation>%@ (%@, default %@)</translation>
    </message>
    <message>
        <source>%@ Die bisherige Version konnte nicht zurückgebracht werden: %@</source>
        <translation>%@ The previous version could not be brought back: %@</translation>
    </message>
    <message>
        <source>%@ Halvmark übernimmt diesen Zug.</source>
        <translation>%@ Halvmark plays this move instead.</translation>
    </message>
    <message>
        <source>%@ Min.</source>
        <translation>%@ min</translation>
    </message>
    <message>
        <source>%@ am Zug</source>
        <translation>%@ to move</translation>
    </message>
    <message>
        <source>%@ am Zug · %@</source>
        <translation>%@ to move · %@</translation>
    </message>
    <message>
        <source>%@ bereit</source>
        <translation>%@ ready</translation>
    </message>
    <message>
        <source>%@ gewinnt forciert</source>
        <translation>%@ wins by force</translation>
    </message>
    <message>
        <source>%@ gewinnt – Matt in %lld Zügen</source>
        <translation>%@ wins – mate in %lld moves</translation>
    </message>
    <message>
        <source>%@ gewinnt – Matt in 1 Zug</source>
        <translation>%@ wins – mate in 1 move</translation>
    </message>
    <message>
        <source>%@ hat aufgegeben. %@ gewinnt.</source>
        <translation>%@ resigned. %@ wins.</translation>
    </message>
    <message>
        <source>%@ hat dein Remisangebot angenommen.</source>
        <translation>%@ accepted your draw offer.</translation>
    </message>
    <message>
        <source>%@ hat die Partie gewonnen.</source>
        <translation>%@ has won the game.</translation>
    </message>
    <message>
        <source>%@ hat die Zeit überschritten. %@ gewinnt.</source>
        <translation>%@ ran out of time. %@ wins.</translation>
    </message>
    <message>
        <source>%@ hat die Zeit überschritten. Du gewinnst! 🎉</source>
        <translation>%@ ran out of time. You win! 🎉</translation>
    </message>
    <message>
        <source>%@ in %lld</source>
        <translation>%@ in %lld</translation>
    </message>
    <message>
        <source>%@ in %lld bewiesen (Nebenlösung: %lld weitere Schlüsselzüge)</source>
        <translation>%@ in %lld proven (cook: %lld more key moves)</translation>
    </message>
    <message>
        <source>%@ in %lld bewiesen (Nebenlösung: 1 weiterer Schlüsselzug)</source>
        <translation>%@ in %lld proven (cook: 1 more key move)</translation>
    </message>
    <message>
        <source>%@ in %lld bewiesen (eindeutiger Schlüsselzug)</source>
        <translation>%@ in %lld proven (unique key move)</translation>
    </message>
    <message>
        <source>%@ in %lld: %@</source>
        <translation>%@ in %lld: %@</translation>
    </message>
    <message>
        <source>%@ in %lld: %lld Lösungen</source>
        <translation>%@ in %lld: %lld solutions</translation>
    </message>
    <message>
        <source>%@ in %lld: 1 Lösung</source>
        <translation>%@ in %lld: 1 solution</translation>
    </message>
    <message>
        <source>%@ in %lld: Zeitlimit erreicht</source>
        <translation>%@ in %lld: time limit reached</translation>
    </message>
    <message>
        <source>%@ in %lld: Zeitlimit erreicht, bisher %lld gefunden</source>
        <translation>%@ in %lld: time limit reached, %lld found so far</translation>
    </message>
    <message>
        <source>%@ in %lld: keine Lösung</source>
        <translation>%@ in %lld: no solution</translation>
    </message>
    <message>
        <source>%@ ist am Zug</source>
        <translation>%@ is to move</translation>
    </message>
    <message>
        <source>%@ ist schachmatt</source>
        <translation>%@ is checkmated</translation>
    </message>
    <message>
        <source>%@ kann seine Spielstärke nicht begrenzen und spielt mit voller Stärke.</source>
        <translation>%@ cannot limit its playing strength and plays at full strength.</translation>
    </message>
    <message>
        <source>%@ lehnt das Remis ab.</source>
        <translation>%@ declines the draw.</translation>
    </message>
    <message>
        <source>%@ nach %@</source>
        <translation>%@ to %@</translation>
    </message>
    <message>
        <source>%@ nimmt das Remis an.</source>
        <translation>%@ accepts the draw.</translation>
    </message>
    <message>
        <source>%@ rechnet …</source>
        <translation>%@ is thinking …</translation>
    </message>
    <message>
        <source>%@ schlägt %@</source>
        <translation>%@ takes %@</translation>
    </message>
    <message>
        <source>%@ von %@ nach %@</source>
        <translation>%@ from %@ to %@</translation>
    </message>
    <message>
        <source>%@ von %@ schlägt %@</source>
        <translation>%@ from %@ takes %@</translation>
    </message>
    <message>
        <source>%@ zieht (am Zug)</source>
        <translation>%@ moves (to move)</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message numerus="yes">
        <source>%@ · %n Partien</source>
        <translation>
            <numerusform>%@ · %n game</numerusform>
            <numerusform>%@ · %n games</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ – %@</source>
        <translation>%@ – %@</translation>
    </message>
    <message>
        <source>%@ – besser %@</source>
        <translation>%@ – better %@</translation>
    </message>
    <message>
        <source>%@ • Wertung: %lld</source>
        <translation>%@ • Rating: %lld</translation>
    </message>
    <message>
        <source>%@, %@</source>
        <translation>%@, %@</translation>
    </message>
    <message>
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message>
        <source>%lld %</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>%lld/%lld gelöst</source>
        <translation>%lld/%lld solved</translation>
    </message>
    <message>
        <source>%llu Knoten in %.2f s</source>
        <translation>%llu nodes in %.2f s</translation>
    </message>
    <message numerus="yes">
        <source>%n Halbzüge</source>
        <translation>
            <numerusform>%n ply</numerusform>
            <numerusform>%n plies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Plies</source>
        <translation>
            <numerusform>%n ply</numerusform>
            <numerusform>%n plies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Versuche · %@%@</source>
        <translation>
            <numerusform>%n attempt · %@%@</numerusform>
            <numerusform>%n attempts · %@%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unlesbare Einträge in „%@“ wurden übersprungen.</source>
        <translation>
            <numerusform>%n unreadable entry in “%@” was skipped.</numerusform>
            <numerusform>%n unreadable entries in “%@” were skipped.</numerusform>
        </translation>
    </message>
    <message>
        <source>, Schach</source>
        <translation>, check</translation>
    </message>
    <message>
        <source>, Schachmatt</source>
        <translation>, checkmate</translation>
    </message>
    <message>
        <source>, Tiefe </source>
        <translation>, depth </translation>
    </message>
    <message>
        <source>, besser %@</source>
        <translation>, better %@</translation>
    </message>
    <message>
        <source>1 Linie</source>
        <translation>1 line</translation>
    </message>
    <message>
        <source>100 Halbzüge ohne Bauernzug oder Schlagfall erreicht.</source>
        <translation>100 plies without a pawn move or capture reached.</translation>
    </message>
    <message>
        <source>2 Linien</source>
        <translation>2 lines</translation>
    </message>
    <message>
        <source>3 Linien</source>
        <translation>3 lines</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ablenkung</source>
        <translation>Deflection</translation>
    </message>
    <message>
        <source>Abzugsangriff</source>
        <translation>Discovered attack</translation>
    </message>
    <message>
        <source>Abzugsschach Matt</source>
        <translation>Discovered checkmate</translation>
    </message>
    <message>
        <source>Achtung: Nebenlösung vorhanden! Zusätzliche Schlüsselzüge: </source>
        <translation>Attention: the problem is cooked! Additional key moves: </translation>
    </message>
    <message>
        <source>Aktuelle FEN kopieren</source>
        <translation>Copy current FEN</translation>
    </message>
    <message>
        <source>Aktuelle Stellung speichern …</source>
        <translation>Save current position …</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen …</source>
        <translation>Reset all settings …</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen?</source>
        <translation>Reset all settings?</translation>
    </message>
    <message>
        <source>Alle Motive</source>
        <translation>All themes</translation>
    </message>
    <message>
        <source>Alle Motive (Zufall)</source>
        <translation>All themes (random)</translation>
    </message>
    <message>
        <source>Alle Verteidigungen nach %@:</source>
        <translation>All defences after %@:</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Als .pgn speichern …</source>
        <translation>Save as .pgn …</translation>
    </message>
    <message>
        <source>Als Favorit markieren</source>
        <translation>Mark as favourite</translation>
    </message>
    <message>
        <source>Als PGN sichern …</source>
        <translation>Save as PGN …</translation>
    </message>
    <message>
        <source>Alternative richtige Lösung! 🎯</source>
        <translation>Another correct solution! 🎯</translation>
    </message>
    <message>
        <source>Alternative richtige Mattführung! Starker Zug!</source>
        <translation>Another correct way to mate! Strong move!</translation>
    </message>
    <message>
        <source>Am Zug:</source>
        <translation>To move:</translation>
    </message>
    <message>
        <source>An der Stelle der Einstellungsdatei „%@“ stand keine reguläre Datei. Sie wurde als „%@“ beiseitegelegt; die Einstellungen beginnen mit ihren Standardwerten.</source>
        <translation>Something other than a regular file stood where the settings file “%@” belongs. It was moved aside as “%@”; the settings start from their defaults.</translation>
    </message>
    <message>
        <source>An der Stelle der Einstellungsdatei „%@“ steht keine reguläre Datei, und sie ließ sich nicht beiseitelegen. Die Einstellungen beginnen mit ihren Standardwerten und werden nicht gespeichert.</source>
        <translation>Something other than a regular file stands where the settings file “%@” belongs, and it could not be moved aside. The settings start from their defaults and are not saved.</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Analyse mit</source>
        <translation>Analyse with</translation>
    </message>
    <message>
        <source>Analysieren</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Anastasia-Matt</source>
        <translation>Anastasia’s mate</translation>
    </message>
    <message>
        <source>Anastasias Matt</source>
        <translation>Anastasia’s mate</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Anfänger</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Arabisches Matt</source>
        <translation>Arabian mate</translation>
    </message>
    <message>
        <source>Auch gut! Laut Engine ist dieser Zug fast so stark wie der Zug der Lösungsreferenz.</source>
        <translation>Good too! According to the engine this move is almost as strong as the move of the reference solution.</translation>
    </message>
    <message>
        <source>Aufgabe aus dem Mittelspiel</source>
        <translation>Puzzle from the middlegame</translation>
    </message>
    <message>
        <source>Aufgabe aus der Endspielphase</source>
        <translation>Puzzle from the endgame</translation>
    </message>
    <message>
        <source>Aufgabe aus der Eröffnungsphase</source>
        <translation>Puzzle from the opening</translation>
    </message>
    <message>
        <source>Aufgabe aus einer Partie eines Titelträgers</source>
        <translation>Puzzle from a game by a titled player</translation>
    </message>
    <message>
        <source>Aufgabe dauerhaft für Offline-Nutzung speichern</source>
        <translation>Bookmark the puzzle to keep it for offline use</translation>
    </message>
    <message>
        <source>Aufgabe des Tages</source>
        <translation>Puzzle of the Day</translation>
    </message>
    <message>
        <source>Aufgabe gelöst! 🏆</source>
        <translation>Puzzle solved! 🏆</translation>
    </message>
    <message>
        <source>Aufgabe löschen</source>
        <translation>Delete puzzle</translation>
    </message>
    <message>
        <source>Aufgabe mit der ID &apos;%@&apos; wurde auf Lichess nicht gefunden.</source>
        <translation>No puzzle with the ID &apos;%@&apos; was found on Lichess.</translation>
    </message>
    <message>
        <source>Aufgabe widerlegt</source>
        <translation>Puzzle refuted</translation>
    </message>
    <message>
        <source>Aufgabe über ID laden</source>
        <translation>Load puzzle by ID</translation>
    </message>
    <message>
        <source>Aufgabe über ID laden…</source>
        <translation>Load Puzzle by ID…</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>Aufgaben-ID (z. B. 0TUB0 oder eabgq)</source>
        <translation>Puzzle ID (e.g. 0TUB0 or eabgq)</translation>
    </message>
    <message>
        <source>Aufgabenbibliothek</source>
        <translation>Puzzle library</translation>
    </message>
    <message>
        <source>Aufgabenbibliothek …</source>
        <translation>Puzzle Library …</translation>
    </message>
    <message>
        <source>Aufgabenblatt als PDF sichern …</source>
        <translation>Save Puzzle Sheet as PDF …</translation>
    </message>
    <message>
        <source>Aufgabenblatt als PDF …</source>
        <translation>Puzzle sheet as PDF …</translation>
    </message>
    <message>
        <source>Aufgabenblatt drucken …</source>
        <translation>Print Puzzle Sheet …</translation>
    </message>
    <message>
        <source>Aufgabenmotiv / Thema</source>
        <translation>Puzzle motif / theme</translation>
    </message>
    <message>
        <source>Aufgabenziel:</source>
        <translation>Goal:</translation>
    </message>
    <message>
        <source>Aufgabenziele</source>
        <translation>Problem Goals</translation>
    </message>
    <message>
        <source>Aufgeben</source>
        <translation>Resign</translation>
    </message>
    <message>
        <source>Aufs Brett</source>
        <translation>To the board</translation>
    </message>
    <message>
        <source>Aus Zwischenablage einfügen</source>
        <translation>Paste from clipboard</translation>
    </message>
    <message>
        <source>Aus dieser Stellung gegen Halvmark spielen</source>
        <translation>Play against Halvmark from this position</translation>
    </message>
    <message>
        <source>Aus gespeicherten Aufgaben entfernen</source>
        <translation>Remove from bookmarked puzzles</translation>
    </message>
    <message>
        <source>Ausgangsstellung</source>
        <translation>Starting position</translation>
    </message>
    <message>
        <source>Ausgleich</source>
        <translation>Equality</translation>
    </message>
    <message>
        <source>Auswählen …</source>
        <translation>Choose …</translation>
    </message>
    <message>
        <source>Automatische Updates setzen voraus, dass Halvmark und das Update mit einem Signaturschlüssel des Halvmark-Projekts signiert sind; diese Halvmark-Version ist es nicht.</source>
        <translation>Automatic updates require Halvmark and the update to be signed with a signing key of the Halvmark project; this version of Halvmark is not.</translation>
    </message>
    <message>
        <source>Autoplay anhalten</source>
        <translation>Stop Autoplay</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Bauer</source>
        <translation>Pawn</translation>
    </message>
    <message>
        <source>Bauerneinheiten (Weiß)</source>
        <translation>Pawn units (White)</translation>
    </message>
    <message>
        <source>Bauernendspiel</source>
        <translation>Pawn endgame</translation>
    </message>
    <message>
        <source>Bauernumwandlung</source>
        <translation>Pawn Promotion</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Bearbeiten &gt; Widerrufen (Strg+Z)</source>
        <translation>Edit &gt; Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Bearbeiten &gt; Wiederholen (Strg+Umschalt+Z)</source>
        <translation>Edit &gt; Redo (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Bedenkzeit (Stufe Ruvo)</source>
        <translation>Thinking time (Ruvo level)</translation>
    </message>
    <message>
        <source>Bedenkzeit Engine:</source>
        <translation>Engine thinking time:</translation>
    </message>
    <message>
        <source>Bedenkzeit: %.1f Sekunden</source>
        <translation>Thinking time: %.1f seconds</translation>
    </message>
    <message>
        <source>Bedenkzeit: %.1f s</source>
        <translation>Thinking time: %.1f s</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Beide Seiten ziehen selbst; du schaust zu.</source>
        <translation>Both sides move on their own; you watch.</translation>
    </message>
    <message>
        <source>Beim Start nach Updates suchen</source>
        <translation>Check for updates at launch</translation>
    </message>
    <message>
        <source>Beliebig</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>Beliebig (Zufall)</source>
        <translation>Any (random)</translation>
    </message>
    <message>
        <source>Berechne Tiefe %lld • %lld Knoten analysiert...</source>
        <translation>Calculating depth %lld • %lld nodes analysed...</translation>
    </message>
    <message>
        <source>Berechne stärksten Gegenzug...</source>
        <translation>Calculating the strongest reply...</translation>
    </message>
    <message>
        <source>Bewerte Stellung %@ von %@ …</source>
        <translation>Evaluating position %@ of %@ …</translation>
    </message>
    <message>
        <source>Bewertet von %@</source>
        <translation>Evaluated by %@</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Bewertung %+.2f</source>
        <translation>Evaluation %+.2f</translation>
    </message>
    <message>
        <source>Bewertung: %+.2f</source>
        <translation>Evaluation: %+.2f</translation>
    </message>
    <message>
        <source>Bewertungsverlauf der Partie aus Sicht von Weiß</source>
        <translation>Evaluation of the game from White’s point of view</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Bild sichern …</source>
        <translation>Save image …</translation>
    </message>
    <message>
        <source>Bitte gib eine gültige Lichess-Aufgaben-ID ein.</source>
        <translation>Please enter a valid Lichess puzzle ID.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Bodens Matt</source>
        <translation>Boden’s mate</translation>
    </message>
    <message>
        <source>Brett</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Brett drehen (Schwarz / Weiß Ansicht)</source>
        <translation>Flip board (Black / White view)</translation>
    </message>
    <message>
        <source>Brett leeren</source>
        <translation>Clear board</translation>
    </message>
    <message>
        <source>Brett, Löser und Spiel erhalten wieder ihre Standardwerte. Bibliothek, Trainingsverlauf und die laufende Partie bleiben erhalten.</source>
        <translation>Board, solver and play settings return to their defaults. Library, training history and the current game are kept.</translation>
    </message>
    <message>
        <source>Brett-Editor</source>
        <translation>Board Editor</translation>
    </message>
    <message>
        <source>Brett: Pfeiltasten bewegen die Feldmarkierung, Leertaste oder Eingabe wählt eine Figur bzw. zieht. Im Löser blättern ←/→ durch die Lösung, ↑/↓ springen an Anfang und Ende, die Leertaste startet oder stoppt die Suche, wenn das Brett nicht ausgewählt ist.</source>
        <translation>Board: the arrow keys move the square marker, Space or Return selects a piece or makes the move. In the solver, ←/→ step through the solution, ↑/↓ jump to the start and end, and Space starts or stops the search when the board is not selected.</translation>
    </message>
    <message>
        <source>Dame</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>Damenendspiel</source>
        <translation>Queen endgame</translation>
    </message>
    <message>
        <source>Damenmatt, bei dem die eigenen Figuren den Fluchtweg sperren</source>
        <translation>Queen mate in which the king’s own pieces block its escape</translation>
    </message>
    <message>
        <source>Das Archiv ist zu groß.</source>
        <translation>The archive is too large.</translation>
    </message>
    <message>
        <source>Das Ausgangsfeld %@ des Doppelschritts ist besetzt</source>
        <translation>The origin square %@ of the double step is occupied</translation>
    </message>
    <message>
        <source>Das Installationsprogramm konnte nicht gestartet werden: %@</source>
        <translation>The installer could not be started: %@</translation>
    </message>
    <message>
        <source>Das Programm antwortet nicht als UCI-Engine (kein „uciok“).</source>
        <translation>The program does not answer as a UCI engine (no “uciok”).</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht ersetzt werden: %@</source>
        <translation>The application could not be replaced: %@</translation>
    </message>
    <message>
        <source>Das Startfeld des stärksten Zuges ist orange hervorgehoben!</source>
        <translation>The starting square of the strongest move is highlighted in orange!</translation>
    </message>
    <message>
        <source>Das Update ist fehlgeschlagen: %@</source>
        <translation>The update failed: %@</translation>
    </message>
    <message>
        <source>Das Update ist nicht für die installierte Halvmark-App oder nicht vom selben Team signiert.</source>
        <translation>The update is not signed for the installed Halvmark app or not by the same team.</translation>
    </message>
    <message>
        <source>Das Update ist nicht neuer als die installierte Version (installiert %@ (Build %@), Update %@ (Build %@)).</source>
        <translation>The update is not newer than the installed version (installed %@ (build %@), update %@ (build %@)).</translation>
    </message>
    <message>
        <source>Das Update-Archiv ist ungültig: %@</source>
        <translation>The update archive is invalid: %@</translation>
    </message>
    <message>
        <source>Das Update-Programm ist ungültig: %@</source>
        <translation>The update’s application is invalid: %@</translation>
    </message>
    <message>
        <source>Das Ziel ist kein Halvmark-Programmpaket: %@</source>
        <translation>The target is not a Halvmark application bundle: %@</translation>
    </message>
    <message>
        <source>Das heruntergeladene Programm ist ungültig: %@</source>
        <translation>The downloaded application is invalid: %@</translation>
    </message>
    <message>
        <source>Das heruntergeladene Update hat die falsche Größe (erwartet %lld, erhalten %lld Bytes)%@.</source>
        <translation>The downloaded update has the wrong size (expected %lld, received %lld bytes)%@.</translation>
    </message>
    <message>
        <source>Das heruntergeladene Update-Archiv entspricht nicht mehr seiner geprüften SHA-256-Prüfsumme.</source>
        <translation>The downloaded update archive no longer matches its verified SHA-256 checksum.</translation>
    </message>
    <message>
        <source>Das heruntergeladene Update-Archiv ist ungültig: %@</source>
        <translation>The downloaded update archive is invalid: %@</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Dateikopf beschädigt</source>
        <translation>damaged header</translation>
    </message>
    <message>
        <source>Deine Farbe:</source>
        <translation>Your colour:</translation>
    </message>
    <message>
        <source>Deine Zeit ist abgelaufen. %@ gewinnt.</source>
        <translation>Your time is up. %@ wins.</translation>
    </message>
    <message>
        <source>Der Computer antwortet...</source>
        <translation>The computer is replying...</translation>
    </message>
    <message>
        <source>Der Doppelschritt kann das Schach nicht gegeben haben</source>
        <translation>The double step cannot have given the check</translation>
    </message>
    <message>
        <source>Der Download hat zu lange gedauert und wurde abgebrochen.</source>
        <translation>The download took too long and was stopped.</translation>
    </message>
    <message>
        <source>Der Download ist ins Stocken geraten und wurde abgebrochen.</source>
        <translation>The download stalled and was stopped.</translation>
    </message>
    <message>
        <source>Der Download ist kein Update-Archiv: Der Server lieferte %lld statt %lld Bytes%@. Bitte prüfen, ob das Archiv wirklich neben appcast.json liegt.</source>
        <translation>The download is not an update archive: the server sent %lld instead of %lld bytes%@. Please check that the archive really sits next to appcast.json.</translation>
    </message>
    <message>
        <source>Der Halvmark-Updatefeed ist noch nicht veröffentlicht: </source>
        <translation>The Halvmark update feed has not been published yet: </translation>
    </message>
    <message>
        <source>Der Installationsplan nennt eine Statusdatei außerhalb des Update-Ordners: %@</source>
        <translation>The installation plan names a status file outside the update folder: %@</translation>
    </message>
    <message>
        <source>Der Ordner „%@“ konnte nicht angelegt werden.</source>
        <translation>The folder “%@” could not be created.</translation>
    </message>
    <message>
        <source>Der Pfad des Archivs ist nicht absolut: %@</source>
        <translation>The archive’s path is not absolute: %@</translation>
    </message>
    <message>
        <source>Der Proxy-Server ist nicht erreichbar.</source>
        <translation>The proxy server cannot be reached.</translation>
    </message>
    <message>
        <source>Der Server %@ hat die Verbindung abgelehnt.</source>
        <translation>The server %@ refused the connection.</translation>
    </message>
    <message>
        <source>Der Server %@ hat die Verbindung unerwartet geschlossen.</source>
        <translation>The server %@ closed the connection unexpectedly.</translation>
    </message>
    <message>
        <source>Der Server %@ hat nicht rechtzeitig geantwortet.</source>
        <translation>The server %@ did not answer in time.</translation>
    </message>
    <message>
        <source>Der Server %@ leitet zu oft weiter.</source>
        <translation>The server %@ redirects too often.</translation>
    </message>
    <message>
        <source>Der Server %@ wurde nicht gefunden. Besteht eine Internetverbindung?</source>
        <translation>The server %@ was not found. Are you connected to the internet?</translation>
    </message>
    <message>
        <source>Der Update-Feed enthält keine gültige Größe und SHA-256-Prüfsumme.</source>
        <translation>The update feed contains no valid size and SHA-256 checksum.</translation>
    </message>
    <message>
        <source>Der Update-Helfer fehlt im Programmpaket von Halvmark.</source>
        <translation>The update helper is missing from the Halvmark application bundle.</translation>
    </message>
    <message>
        <source>Der Update-Server antwortet mit HTTP %lld. Bitte später erneut versuchen.</source>
        <translation>The update server answers with HTTP %lld. Please try again later.</translation>
    </message>
    <message>
        <source>Der Update-Server hat unerwartet geantwortet.</source>
        <translation>The update server gave an unexpected answer.</translation>
    </message>
    <message>
        <source>Der Update-Server liefert eine Webseite statt des Halvmark-Updatefeeds. appcast.json und das zugehörige Update-Archiv müssen unter %@ veröffentlicht werden.</source>
        <translation>The update server delivers a web page instead of the Halvmark update feed. appcast.json and its update archive must be published at %@.</translation>
    </message>
    <message>
        <source>Der Updatefeed enthält kein gültiges Halvmark-JSON: </source>
        <translation>The update feed contains no valid Halvmark JSON: </translation>
    </message>
    <message>
        <source>Der Zug führt zum Patt, verlangt ist jedoch Schachmatt.</source>
        <translation>The move leads to stalemate, but checkmate is required.</translation>
    </message>
    <message>
        <source>Der am Zug befindliche Spieler hat keine legalen Züge und steht nicht im Schach.</source>
        <translation>The player to move has no legal moves and is not in check.</translation>
    </message>
    <message>
        <source>Der einzige Zug, der Material oder die Partie rettet</source>
        <translation>The only move that saves material or the game</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Diagramm &amp; Aufgabenblatt:</source>
        <translation>Diagram &amp; puzzle sheet:</translation>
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
        <source>Die Adresse wurde auf dem Server %@ nicht gefunden.</source>
        <translation>The address was not found on the server %@.</translation>
    </message>
    <message>
        <source>Die Analyse wurde abgebrochen.</source>
        <translation>The analysis was cancelled.</translation>
    </message>
    <message>
        <source>Die Anfrage an die Engine wurde abgebrochen.</source>
        <translation>The request to the engine was cancelled.</translation>
    </message>
    <message>
        <source>Die Anfrage hat zu lange gedauert.</source>
        <translation>The request took too long.</translation>
    </message>
    <message>
        <source>Die Antwort ist kein JSON-Objekt.</source>
        <translation>The answer is not a JSON object.</translation>
    </message>
    <message>
        <source>Die Antwort ist kein gültiges JSON.</source>
        <translation>The answer is not valid JSON.</translation>
    </message>
    <message>
        <source>Die Aufgabe wird aus der Bibliothek entfernt. Der Trainingsverlauf bleibt erhalten.</source>
        <translation>The puzzle will be removed from the library. The training history is kept.</translation>
    </message>
    <message>
        <source>Die Aufgaben-ID findest du am Ende jedes Lichess-Trainingslinks, z. B. </source>
        <translation>You will find the puzzle ID at the end of every Lichess training link, e.g. </translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gesichert werden: %@</source>
        <translation>The file could not be saved: %@</translation>
    </message>
    <message>
        <source>Die Datei wurde unverändert als „%@“ aufbewahrt.</source>
        <translation>The file was kept unchanged as “%@”.</translation>
    </message>
    <message>
        <source>Die Datei „%@“ konnte nicht gelesen werden.</source>
        <translation>The file “%@” could not be read.</translation>
    </message>
    <message>
        <source>Die Datei „%@“ konnte nicht gespeichert werden.</source>
        <translation>The file “%@” could not be saved.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gelesen werden.</source>
        <translation>The settings could not be read.</translation>
    </message>
    <message>
        <source>Die Einstellungen und gespeicherte Daten konnten nicht vollständig gelesen werden.</source>
        <translation>The settings and saved data could not be read completely.</translation>
    </message>
    <message>
        <source>Die Engine brauchte zu lange; die Aufgabe hat noch keine Lösungsreferenz.</source>
        <translation>The engine took too long; the puzzle has no reference solution yet.</translation>
    </message>
    <message>
        <source>Die Engine brauchte zu lange; dieser Zug bleibt unbewertet. Bitte noch einmal versuchen.</source>
        <translation>The engine took too long; this move remains unjudged. Please try again.</translation>
    </message>
    <message>
        <source>Die Engine hat einen ungültigen Zug gesendet („%@“).</source>
        <translation>The engine sent an invalid move (“%@”).</translation>
    </message>
    <message>
        <source>Die Engine hat keine Bewertung geliefert.</source>
        <translation>The engine returned no evaluation.</translation>
    </message>
    <message>
        <source>Die Engine hat nicht rechtzeitig geantwortet.</source>
        <translation>The engine did not answer in time.</translation>
    </message>
    <message>
        <source>Die Engine kennt diese Optionen nicht: %@</source>
        <translation>The engine does not know these options: %@</translation>
    </message>
    <message>
        <source>Die Engine konnte nicht gestartet werden: %@</source>
        <translation>The engine could not be started: %@</translation>
    </message>
    <message>
        <source>Die Installation des Updates konnte nicht vorbereitet werden: %@</source>
        <translation>The installation of the update could not be prepared: %@</translation>
    </message>
    <message>
        <source>Die Installation wurde unterbrochen und rückgängig gemacht.</source>
        <translation>The installation was interrupted and undone.</translation>
    </message>
    <message>
        <source>Die Installation wurde unterbrochen.</source>
        <translation>The installation was interrupted.</translation>
    </message>
    <message>
        <source>Die Könige stehen direkt nebeneinander.</source>
        <translation>The kings stand next to each other.</translation>
    </message>
    <message>
        <source>Die Lichess-Aufgabe enthält keine Lösungszüge.</source>
        <translation>The Lichess puzzle contains no solution moves.</translation>
    </message>
    <message>
        <source>Die PGN-Eingabe ist leer.</source>
        <translation>The PGN input is empty.</translation>
    </message>
    <message>
        <source>Die Partei am Zug steht bereits im Schachmatt.</source>
        <translation>The side to move is already checkmated.</translation>
    </message>
    <message>
        <source>Die Programmkennung stimmt nicht überein.</source>
        <translation>The application identifier does not match.</translation>
    </message>
    <message>
        <source>Die SHA-256-Prüfung des heruntergeladenen Updates ist fehlgeschlagen.</source>
        <translation>The SHA-256 check of the downloaded update failed.</translation>
    </message>
    <message>
        <source>Die Signatur passt nicht zu Halvmark oder stammt von einem anderen Team.</source>
        <translation>The signature does not belong to Halvmark or comes from another team.</translation>
    </message>
    <message>
        <source>Die Sperrdatei für „%@“ konnte nicht angelegt werden.</source>
        <translation>The lock file for “%@” could not be created.</translation>
    </message>
    <message>
        <source>Die UCI-Engine konnte nicht installiert werden: %@</source>
        <translation>The UCI engine could not be installed: %@</translation>
    </message>
    <message>
        <source>Die UCI-Engine liegt jetzt unter %@. Wähle diese Datei in deinem Schachprogramm als UCI-Engine aus.</source>
        <translation>The UCI engine is now at %@. Choose this file as the UCI engine in your chess program.</translation>
    </message>
    <message>
        <source>Die Uhr steht. Mit „Fortsetzen“ geht es weiter.</source>
        <translation>The clock is stopped. “Resume” carries on.</translation>
    </message>
    <message>
        <source>Die Update-Adresse muss HTTPS verwenden und auf demselben Server liegen wie der Update-Feed.</source>
        <translation>The update address must use HTTPS and be on the same server as the update feed.</translation>
    </message>
    <message>
        <source>Die Update-Suche ist fehlgeschlagen: %@</source>
        <translation>The update check failed: %@</translation>
    </message>
    <message>
        <source>Die Versionsnummer oder der Build im Updatefeed ist länger als 40 Zeichen.</source>
        <translation>The version number or the build in the update feed is longer than 40 characters.</translation>
    </message>
    <message>
        <source>Die aktuelle Partie ist noch im Gange. Möchtest du sie wirklich verwerfen und eine neue Partie beginnen?</source>
        <translation>The current game is still in progress. Do you really want to discard it and start a new game?</translation>
    </message>
    <message>
        <source>Die aktuelle Stellung ist ungültig und kann nicht gespeichert werden.</source>
        <translation>The current position is invalid and cannot be saved.</translation>
    </message>
    <message>
        <source>Die externe Engine zieht mit der Bedenkzeit der Stufe Ruvo oder nach der Schachuhr. Die Begrenzung nutzt die UCI-Optionen UCI_LimitStrength und UCI_Elo (Stockfish: 1320–3190).</source>
        <translation>The external engine moves with the thinking time of the Ruvo level or by the chess clock. The limit uses the UCI options UCI_LimitStrength and UCI_Elo (Stockfish: 1320–3190).</translation>
    </message>
    <message>
        <source>Die freie Suche rechnet eine feste Zahl Halbzüge voraus oder so weit, wie die Bedenkzeit reicht. Ein angezeigtes Matt ist sicher; ein „Nicht gefunden“ bedeutet nur, dass innerhalb der Grenze keines gefunden wurde. Für Aufgaben „Matt in n“ gibt es den exakten Beweis mit Lösungsbaum und Prüfung auf Nebenlösungen – er ist langsamer, aber vollständig.</source>
        <translation>The free search calculates a fixed number of plies ahead, or as far as the thinking time allows. A mate it shows is certain; “not found” only means that none was found within the limit. For “mate in n” problems there is the exact proof with a solution tree and a check for cooks – it is slower, but complete.</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart von Halvmark.</source>
        <translation>The new language applies after Halvmark restarts.</translation>
    </message>
    <message>
        <source>Diese Fassung von Halvmark enthält keine UCI-Engine.</source>
        <translation>This version of Halvmark contains no UCI engine.</translation>
    </message>
    <message>
        <source>Dieselbe Stellung ist zum dritten Mal entstanden.</source>
        <translation>The same position has occurred for the third time.</translation>
    </message>
    <message>
        <source>Dieser Build enthält keinen Release-Schlüssel und kann daher keine Updates installieren; er sucht nicht nach Updates.</source>
        <translation>This build holds no release key and so cannot install updates; it does not check for updates.</translation>
    </message>
    <message>
        <source>Dieser Zug führt nicht zur geforderten Mattführung.</source>
        <translation>This move does not lead to the required mate.</translation>
    </message>
    <message>
        <source>Dieser Zug weicht von der Referenzlösung ab.</source>
        <translation>This move differs from the reference solution.</translation>
    </message>
    <message>
        <source>Doppelläufermatt</source>
        <translation>Double bishop mate</translation>
    </message>
    <message>
        <source>Doppelschach</source>
        <translation>Double check</translation>
    </message>
    <message>
        <source>Doppelschach Matt</source>
        <translation>Double checkmate</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Du bist am Zug (%@)</source>
        <translation>Your move (%@)</translation>
    </message>
    <message>
        <source>Du kannst jede geladene Lichess-Aufgabe mit dem Lesezeichen-Symbol dauerhaft speichern. Gespeicherte Aufgaben sind auch offline vollständig spielbar.</source>
        <translation>You can bookmark any loaded Lichess puzzle with the bookmark icon to keep it. Bookmarked puzzles are fully playable offline too.</translation>
    </message>
    <message>
        <source>Du spielst die unter „Deine Farbe“ (Gegen Engine) gewählte Seite; wer am Zug ist, beginnt.</source>
        <translation>You play the side chosen under “Your colour” (Against Engine); the side to move begins.</translation>
    </message>
    <message>
        <source>Eigene Aufgaben und Training</source>
        <translation>Own Puzzles and Training</translation>
    </message>
    <message>
        <source>Ein Bauer wird umgewandelt oder droht es</source>
        <translation>A pawn promotes or threatens to</translation>
    </message>
    <message>
        <source>Ein Feld oder eine Linie wird für eine andere Figur frei gemacht</source>
        <translation>A square or line is cleared for another piece</translation>
    </message>
    <message>
        <source>Ein Zug greift zwei Figuren gleichzeitig an</source>
        <translation>One move attacks two pieces at once</translation>
    </message>
    <message>
        <source>Ein Zug ohne Schach und Schlagen, der die Drohung vorbereitet</source>
        <translation>A move without check or capture that prepares the threat</translation>
    </message>
    <message>
        <source>Ein Zug vorwärts</source>
        <translation>One move forward</translation>
    </message>
    <message>
        <source>Ein Zug zurück</source>
        <translation>One move back</translation>
    </message>
    <message>
        <source>Ein unerwarteter Zug vor dem erwarteten Rückschlag</source>
        <translation>An unexpected move before the expected recapture</translation>
    </message>
    <message>
        <source>Ein weit vorgerückter Bauer entscheidet die Aufgabe</source>
        <translation>A far-advanced pawn decides the puzzle</translation>
    </message>
    <message>
        <source>Eindeutige Lösung (keine Nebenlösungen)</source>
        <translation>Unique solution (no cooks)</translation>
    </message>
    <message>
        <source>Eine FEN beschreibt eine Stellung in einer Zeile: Figuren von Reihe 8 bis 1 (Großbuchstaben Weiß, Kleinbuchstaben Schwarz, Ziffern für leere Felder), dann wer am Zug ist (w/b), Rochaderechte (KQkq), das En-passant-Feld, der Halbzugzähler für die 50-Züge-Regel und die Zugnummer. Einfügen im Löser oder über „PGN / FEN“; Halvmark prüft die Stellung auf Regelverstöße.</source>
        <translation>A FEN describes a position in one line: the pieces from rank 8 to 1 (capitals for White, lower case for Black, digits for empty squares), then the side to move (w/b), castling rights (KQkq), the en passant square, the halfmove clock for the fifty-move rule and the move number. Paste it in the solver or via “PGN / FEN”; Halvmark checks the position for rule violations.</translation>
    </message>
    <message>
        <source>Eine Figur hat kein sicheres Feld mehr und geht verloren</source>
        <translation>A piece has no safe square left and is lost</translation>
    </message>
    <message>
        <source>Eine Figur kann nicht ziehen, ohne eine wertvollere preiszugeben</source>
        <translation>A piece cannot move without exposing a more valuable one</translation>
    </message>
    <message>
        <source>Eine Figur steht ungedeckt und kann geschlagen werden</source>
        <translation>A piece is undefended and can be captured</translation>
    </message>
    <message>
        <source>Eine Figur unterbricht die Verbindung gegnerischer Figuren</source>
        <translation>A piece cuts the connection between enemy pieces</translation>
    </message>
    <message>
        <source>Eine Figur wirkt durch eine andere hindurch</source>
        <translation>A piece acts through another one</translation>
    </message>
    <message>
        <source>Eine UCI-Engine wie Stockfish dient im Löser als unabhängiger Vergleich. Halvmark lädt keine Engine herunter; installiere sie selbst (z. B. mit „apt install stockfish“) und wähle die Programmdatei aus.</source>
        <translation>A UCI engine such as Stockfish serves as an independent comparison in the solver. Halvmark downloads no engine; install it yourself (e.g. with “apt install stockfish”) and choose its program file.</translation>
    </message>
    <message>
        <source>Eine entscheidende Gewinnstellung erreichen</source>
        <translation>Reach a decisive winning position</translation>
    </message>
    <message>
        <source>Eine gegnerische Figur wird auf ein ungünstiges Feld gelockt</source>
        <translation>An enemy piece is lured onto a bad square</translation>
    </message>
    <message>
        <source>Eine verteidigende Figur wird von ihrer Aufgabe abgelenkt</source>
        <translation>A defending piece is deflected from its duty</translation>
    </message>
    <message>
        <source>Eine wertvolle Figur wird angegriffen und gibt die dahinter frei</source>
        <translation>A valuable piece is attacked and exposes the one behind it</translation>
    </message>
    <message>
        <source>Eine ziehende Figur gibt den Angriff einer anderen frei</source>
        <translation>A moving piece unmasks another piece’s attack</translation>
    </message>
    <message>
        <source>Einen deutlichen Vorteil erspielen</source>
        <translation>Gain a clear advantage</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Eingefügter Text</source>
        <translation>Pasted text</translation>
    </message>
    <message>
        <source>Eingesperrte Figur</source>
        <translation>Trapped piece</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Einstellungen (Strg+,)</source>
        <translation>Settings (Ctrl+,)</translation>
    </message>
    <message>
        <source>Einstellungen …</source>
        <translation>Settings …</translation>
    </message>
    <message>
        <source>Elo </source>
        <translation>Elo </translation>
    </message>
    <message>
        <source>Elo: %lld</source>
        <translation>Elo: %lld</translation>
    </message>
    <message>
        <source>En passant:</source>
        <translation>En passant:</translation>
    </message>
    <message>
        <source>En-passant-Feld &apos;%@&apos; ungültig: %@.</source>
        <translation>En passant square &apos;%@&apos; invalid: %@.</translation>
    </message>
    <message>
        <source>Endspiel</source>
        <translation>Endgame</translation>
    </message>
    <message>
        <source>Endspiel mit Damen und Bauern</source>
        <translation>Endgame with queens and pawns</translation>
    </message>
    <message>
        <source>Endspiel mit Läufern und Bauern</source>
        <translation>Endgame with bishops and pawns</translation>
    </message>
    <message>
        <source>Endspiel mit Springern und Bauern</source>
        <translation>Endgame with knights and pawns</translation>
    </message>
    <message>
        <source>Endspiel mit Türmen und Bauern</source>
        <translation>Endgame with rooks and pawns</translation>
    </message>
    <message>
        <source>Endspiel nur mit Königen und Bauern</source>
        <translation>Endgame with only kings and pawns</translation>
    </message>
    <message>
        <source>Endspieldatenbank: %@</source>
        <translation>Endgame table: %@</translation>
    </message>
    <message>
        <source>Endspieldatenbanken</source>
        <translation>Endgame Tables</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Erneut suchen</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>Erneut versuchen</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Ersticktes Matt</source>
        <translation>Smothered mate</translation>
    </message>
    <message>
        <source>Erwiderung: </source>
        <translation>Reply: </translation>
    </message>
    <message>
        <source>Eröffnung</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Eröffnungsbuch</source>
        <translation>Opening Book</translation>
    </message>
    <message>
        <source>Eröffnungsbuch verwenden</source>
        <translation>Use opening book</translation>
    </message>
    <message>
        <source>Exportieren (PGN / FEN)</source>
        <translation>Export (PGN / FEN)</translation>
    </message>
    <message>
        <source>Externe Engine</source>
        <translation>External Engine</translation>
    </message>
    <message>
        <source>Externe UCI-Engine mit Elo %lld.</source>
        <translation>External UCI engine at Elo %lld.</translation>
    </message>
    <message>
        <source>Externe UCI-Engine mit voller Stärke.</source>
        <translation>External UCI engine at full strength.</translation>
    </message>
    <message>
        <source>FEN</source>
        <translation>FEN</translation>
    </message>
    <message>
        <source>FEN kopieren</source>
        <translation>Copy FEN</translation>
    </message>
    <message>
        <source>FEN-Zeichenkette der aktuellen Stellung:</source>
        <translation>FEN string of the current position:</translation>
    </message>
    <message>
        <source>FEN-Zeichenkette eingeben oder einfügen...</source>
        <translation>Enter or paste a FEN string...</translation>
    </message>
    <message>
        <source>FEN: %@</source>
        <translation>FEN: %@</translation>
    </message>
    <message>
        <source>Falsche Programmkennung (erwartet %@, gefunden %@).</source>
        <translation>Wrong application identifier (expected %@, found %@).</translation>
    </message>
    <message>
        <source>Falsche Version (erwartet %@, gefunden %@).</source>
        <translation>Wrong version (expected %@, found %@).</translation>
    </message>
    <message>
        <source>Falscher Build (erwartet %@, gefunden %@).</source>
        <translation>Wrong build (expected %@, found %@).</translation>
    </message>
    <message>
        <source>Farbe von Halvmark:</source>
        <translation>Halvmark’s colour:</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Colour scheme</translation>
    </message>
    <message>
        <source>Favorit entfernen</source>
        <translation>Remove favourite</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Mistake</translation>
    </message>
    <message>
        <source>Fehler (?): %lld</source>
        <translation>Mistakes (?): %lld</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Partie zur Aufgabenstellung: %@</source>
        <translation>Error reading the game behind the puzzle: %@</translation>
    </message>
    <message>
        <source>Fehlerfrei</source>
        <translation>Flawless</translation>
    </message>
    <message>
        <source>Fehlerhaftes Tag-Format in Zeile %lld: &apos;%@&apos;</source>
        <translation>Malformed tag in line %lld: &apos;%@&apos;</translation>
    </message>
    <message>
        <source>Feld leeren / Löschen</source>
        <translation>Clear square / delete</translation>
    </message>
    <message>
        <source>Feld, auf dem en passant geschlagen werden darf</source>
        <translation>Square on which an en passant capture is allowed</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Fesselung</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Feste Tiefe</source>
        <translation>Fixed depth</translation>
    </message>
    <message>
        <source>Figuren-Palette</source>
        <translation>Piece palette</translation>
    </message>
    <message>
        <source>Filter: %@</source>
        <translation>Filter: %@</translation>
    </message>
    <message>
        <source>Finde den besten Zug</source>
        <translation>Find the best move</translation>
    </message>
    <message>
        <source>Finde den richtigen Zug; der Gegner antwortet automatisch. Fehlversuche, Tipps und die Lösungszeit werden gespeichert. Unter „Fortschritt“ siehst du deine schwächsten Motive und kannst schwierige Aufgaben gezielt wiederholen.</source>
        <translation>Find the right move; the opponent answers automatically. Failed attempts, hints and solving time are saved. Under “Progress” you see your weakest themes and can repeat difficult puzzles on purpose.</translation>
    </message>
    <message>
        <source>Forcierte Zugfolge (Klicke auf einen Zug zum Springen):</source>
        <translation>Forced line (click a move to jump to it):</translation>
    </message>
    <message>
        <source>Forciertes Schachmatt in %lld Zügen!</source>
        <translation>Forced checkmate in %lld moves!</translation>
    </message>
    <message>
        <source>Forciertes Schachmatt in 1 Zug!</source>
        <translation>Forced checkmate in 1 move!</translation>
    </message>
    <message>
        <source>Forciertes Schachmatt in drei Zügen</source>
        <translation>Forced checkmate in three moves</translation>
    </message>
    <message>
        <source>Forciertes Schachmatt in vier Zügen</source>
        <translation>Forced checkmate in four moves</translation>
    </message>
    <message>
        <source>Forciertes Schachmatt in zwei Zügen</source>
        <translation>Forced checkmate in two moves</translation>
    </message>
    <message>
        <source>Formular schließen</source>
        <translation>Close form</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Freie Suche</source>
        <translation>Free search</translation>
    </message>
    <message>
        <source>Füge hier eine PGN-Notation oder ein Schachspiel ein:</source>
        <translation>Paste a PGN notation or a chess game here:</translation>
    </message>
    <message>
        <source>Gabel</source>
        <translation>Fork</translation>
    </message>
    <message>
        <source>Gefunden: %@ verwenden</source>
        <translation>Found: use %@</translation>
    </message>
    <message>
        <source>Gegen Engine</source>
        <translation>Against Engine</translation>
    </message>
    <message>
        <source>Gegen die Engine</source>
        <translation>Against the Engine</translation>
    </message>
    <message>
        <source>Gegner</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Gegner:</source>
        <translation>Opponent:</translation>
    </message>
    <message>
        <source>Gelöst</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>Gemerkt</source>
        <translation>Bookmarked</translation>
    </message>
    <message>
        <source>Gemerkte (%lld)</source>
        <translation>Bookmarks (%lld)</translation>
    </message>
    <message>
        <source>Gespeichert wird die Stellung aus dem Löser bzw. Brett-Editor.</source>
        <translation>The position from the solver or board editor is saved.</translation>
    </message>
    <message>
        <source>Gespeicherte Aufgaben (%lld)</source>
        <translation>Bookmarked puzzles (%lld)</translation>
    </message>
    <message>
        <source>Gespeicherte Aufgaben…</source>
        <translation>Bookmarked Puzzles…</translation>
    </message>
    <message>
        <source>Gespeicherte Daten</source>
        <translation>Saved data</translation>
    </message>
    <message>
        <source>Gespeicherte Daten konnten nicht vollständig gelesen werden.</source>
        <translation>Saved data could not be read completely.</translation>
    </message>
    <message>
        <source>Gespeicherte Offline-Aufgaben verwalten</source>
        <translation>Manage bookmarked puzzles for offline use</translation>
    </message>
    <message>
        <source>Gespielte Züge (%lld):</source>
        <translation>Moves played (%lld):</translation>
    </message>
    <message>
        <source>Gewinnstellung</source>
        <translation>Crushing</translation>
    </message>
    <message>
        <source>Gib die Kennung einer Lichess-Aufgabe ein, um sie direkt zu laden und im Trainer zu lösen:</source>
        <translation>Enter the ID of a Lichess puzzle to load it directly and solve it in the trainer:</translation>
    </message>
    <message>
        <source>Gilt ab der nächsten Partie: Minuten pro Spieler + Sekunden Zeitgutschrift pro Zug</source>
        <translation>Applies from the next game: minutes per player + seconds added per move</translation>
    </message>
    <message>
        <source>Gilt für Löser, Partieanalyse und die Stufe Ruvo. Mehr Kerne rechnen tiefer, der Rechner wird dabei lauter und wärmer.</source>
        <translation>Applies to the solver, game analysis and the Ruvo level. More cores calculate deeper; the computer gets louder and warmer.</translation>
    </message>
    <message numerus="yes">
        <source>Gleiche Grenzen wie oben (%@, %n Linien).</source>
        <translation>
            <numerusform>Same limits as above (%@, %n line).</numerusform>
            <numerusform>Same limits as above (%@, %n lines).</numerusform>
        </translation>
    </message>
    <message>
        <source>Glückwunsch zum Sieg! 🎉</source>
        <translation>Congratulations on your win! 🎉</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Grundreihenmatt</source>
        <translation>Back-rank mate</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Gründlich (1,5 s pro Stellung)</source>
        <translation>Thorough (1.5 s per position)</translation>
    </message>
    <message>
        <source>Gültige Stellung</source>
        <translation>Valid position</translation>
    </message>
    <message>
        <source>Hakenmatt</source>
        <translation>Hook mate</translation>
    </message>
    <message>
        <source>Halbzugzähler &apos;%@&apos; ist keine gültige nicht-negative Zahl.</source>
        <translation>Halfmove clock &apos;%@&apos; is not a valid non-negative number.</translation>
    </message>
    <message>
        <source>Halbzugzähler &apos;%@&apos; ist zu groß (höchstens %lld).</source>
        <translation>Halfmove clock &apos;%@&apos; is too large (at most %lld).</translation>
    </message>
    <message>
        <source>Halbzüge (50-Züge-Regel): </source>
        <translation>Halfmoves (fifty-move rule): </translation>
    </message>
    <message>
        <source>Halvmark</source>
        <translation>Halvmark</translation>
    </message>
    <message>
        <source>Halvmark %@ kann installiert werden.</source>
        <translation>Halvmark %@ can be installed.</translation>
    </message>
    <message>
        <source>Halvmark Problemanalyse</source>
        <translation>Halvmark problem analysis</translation>
    </message>
    <message>
        <source>Halvmark Stellung</source>
        <translation>Halvmark position</translation>
    </message>
    <message>
        <source>Halvmark gegen %@</source>
        <translation>Halvmark vs %@</translation>
    </message>
    <message>
        <source>Halvmark gegen Engine</source>
        <translation>Halvmark vs Engine</translation>
    </message>
    <message>
        <source>Halvmark ist aktuell (Version %@).</source>
        <translation>Halvmark is up to date (version %@).</translation>
    </message>
    <message>
        <source>Halvmark ist aktuell.</source>
        <translation>Halvmark is up to date.</translation>
    </message>
    <message>
        <source>Halvmark kennt die Hauptvarianten der gängigen Eröffnungen und spielt daraus, gewichtet nach Häufigkeit, damit nicht jede Partie gleich beginnt. Abschalten unter Einstellungen &gt; Spiel.</source>
        <translation>Halvmark knows the main lines of the common openings and plays from them, weighted by frequency, so that not every game starts the same way. Turn it off under Settings &gt; Play.</translation>
    </message>
    <message>
        <source>Halvmark liegt an einem schreibgeschützten Ort. Bitte zuerst in einen beschreibbaren Ordner verschieben, dann funktionieren automatische Updates.</source>
        <translation>Halvmark is in a read-only location. Move it to a writable folder first; then automatic updates work.</translation>
    </message>
    <message>
        <source>Halvmark läuft bereits, antwortet aber nicht. Beenden Sie das laufende Halvmark und starten Sie es dann neu.</source>
        <translation>Halvmark is already running but does not answer. Quit the running Halvmark, then start it again.</translation>
    </message>
    <message>
        <source>Halvmark neu starten?</source>
        <translation>Restart Halvmark?</translation>
    </message>
    <message>
        <source>Halvmark spielt die ersten Züge aus einem Buch mit gängigen Eröffnungen, damit die Partien abwechslungsreicher werden. Anfänger verlässt das Buch früh.</source>
        <translation>Halvmark plays its first moves from a book of common openings, so that games are more varied. Beginner leaves the book early.</translation>
    </message>
    <message>
        <source>Halvmark wurde erfolgreich auf Version %@ aktualisiert.</source>
        <translation>Halvmark was updated to version %@.</translation>
    </message>
    <message>
        <source>Halvmark wurde nicht rechtzeitig beendet.</source>
        <translation>Halvmark did not quit in time.</translation>
    </message>
    <message>
        <source>Halvmark · Aufgabenblatt</source>
        <translation>Halvmark · Puzzle sheet</translation>
    </message>
    <message>
        <source>Halvmark · Aufgabenblatt · Lösung auf der nächsten Seite</source>
        <translation>Halvmark · Puzzle sheet · Solution on the next page</translation>
    </message>
    <message>
        <source>Halvmark – Kurzhilfe</source>
        <translation>Halvmark – Quick Help</translation>
    </message>
    <message>
        <source>Halvmark-Hilfe</source>
        <translation>Halvmark Help</translation>
    </message>
    <message>
        <source>Halvmark-Update</source>
        <translation>Halvmark Update</translation>
    </message>
    <message>
        <source>Halvmark: Keine Sprachausgabe gefunden, Züge werden nicht vorgelesen. Abhilfe: %@</source>
        <translation>Halvmark: no speech output found, moves are not read aloud. To fix it: %@</translation>
    </message>
    <message>
        <source>Halvmark: Ruvo mit Krone und Schachspringer</source>
        <translation>Halvmark: Ruvo with a crown and a knight</translation>
    </message>
    <message>
        <source>Hauptvariante: </source>
        <translation>Main line: </translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hilfsmatt</source>
        <translation>Helpmate</translation>
    </message>
    <message>
        <source>Hilfsmatt: Die Partei am Zug beginnt, beide Seiten helfen, der Gegner setzt matt. Selbstmatt: Die Partei am Zug zwingt den Gegner, sie mattzusetzen. Patt: Die Partei am Zug erzwingt ein Patt.</source>
        <translation>Helpmate: the side to move begins, both sides cooperate, and the opponent gives mate. Selfmate: the side to move forces the opponent to mate it. Stalemate: the side to move forces a stalemate.</translation>
    </message>
    <message>
        <source>Hineinziehungsopfer</source>
        <translation>Attraction</translation>
    </message>
    <message>
        <source>Hinweis:</source>
        <translation>Hint:</translation>
    </message>
    <message>
        <source>Holz</source>
        <translation>Wood</translation>
    </message>
    <message>
        <source>ID…</source>
        <translation>ID…</translation>
    </message>
    <message>
        <source>Im Update-Archiv wurde kein Programm mit der Kennung %@ gefunden.</source>
        <translation>No application with the identifier %@ was found in the update archive.</translation>
    </message>
    <message>
        <source>Im Updatefeed fehlt die Versionsnummer.</source>
        <translation>The update feed lacks the version number.</translation>
    </message>
    <message>
        <source>Importieren (PGN)</source>
        <translation>Import (PGN)</translation>
    </message>
    <message>
        <source>In Bibliothek speichern …</source>
        <translation>Save to library …</translation>
    </message>
    <message>
        <source>Installation fehlgeschlagen</source>
        <translation>Installation failed</translation>
    </message>
    <message>
        <source>Installierte Version</source>
        <translation>Installed version</translation>
    </message>
    <message>
        <source>Installierte Version: %@</source>
        <translation>Installed version: %@</translation>
    </message>
    <message>
        <source>Jeder gegnerische Zug verschlechtert die Stellung</source>
        <translation>Every move of the opponent worsens the position</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>Kein Bauer des Gegners kann gerade einen Doppelschritt gemacht haben</source>
        <translation>No enemy pawn can just have made a double step</translation>
    </message>
    <message>
        <source>Kein forciertes Matt in %lld Zügen gefunden</source>
        <translation>No forced mate in %lld moves found</translation>
    </message>
    <message>
        <source>Kein forciertes Matt in %lld Zügen mit diesem Zug</source>
        <translation>No forced mate in %lld moves with this move</translation>
    </message>
    <message>
        <source>Kein legaler Zug in dieser Stellung.</source>
        <translation>Not a legal move in this position.</translation>
    </message>
    <message>
        <source>Kein passender Bauer hat gerade einen Doppelschritt gemacht</source>
        <translation>No matching pawn has just made a double step</translation>
    </message>
    <message>
        <source>Kein schwarzer Bauer auf Feld %@</source>
        <translation>No black pawn on %@</translation>
    </message>
    <message>
        <source>Kein weißer Bauer auf Feld %@</source>
        <translation>No white pawn on %@</translation>
    </message>
    <message>
        <source>Keine Aufgabe passt zur Suche.</source>
        <translation>No puzzle matches the search.</translation>
    </message>
    <message>
        <source>Keine Einschränkung auf ein bestimmtes Motiv</source>
        <translation>No restriction to a particular theme</translation>
    </message>
    <message>
        <source>Keine Netzwerkverbindung.</source>
        <translation>No network connection.</translation>
    </message>
    <message>
        <source>Keine Verteidigung möglich: Sofortiges Matt nach </source>
        <translation>No defence possible: immediate mate after </translation>
    </message>
    <message>
        <source>Keine Züge oder Partie bereits beendet.</source>
        <translation>No moves, or the game is already over.</translation>
    </message>
    <message>
        <source>Keine der beiden Seiten kann mehr ein Matt erzwingen.</source>
        <translation>Neither side can force mate any more.</translation>
    </message>
    <message>
        <source>Keine externe Engine gewählt (Einstellungen &gt; Engine) – Halvmark spielt.</source>
        <translation>No external engine chosen (Settings &gt; Engine) – Halvmark plays.</translation>
    </message>
    <message>
        <source>Keine externe Engine gewählt – Halvmark analysiert.</source>
        <translation>No external engine chosen – Halvmark analyses.</translation>
    </message>
    <message>
        <source>Keine gespeicherten Aufgaben</source>
        <translation>No bookmarked puzzles</translation>
    </message>
    <message>
        <source>Keine gültige HTTP-Antwort erhalten.</source>
        <translation>No valid HTTP answer received.</translation>
    </message>
    <message>
        <source>Klicke auf Felder, um Figuren zu entfernen. Ein Klick mit derselben Figur entfernt sie ebenfalls.</source>
        <translation>Click squares to remove pieces. Clicking with the same piece removes it too.</translation>
    </message>
    <message>
        <source>Klicke eine Figur an und führe deinen Zug auf dem Brett aus.</source>
        <translation>Click a piece and make your move on the board.</translation>
    </message>
    <message>
        <source>Knoten</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>Kommentar &apos;{&apos; wurde nicht mit &apos;}&apos; geschlossen.</source>
        <translation>Comment &apos;{&apos; was not closed with &apos;}&apos;.</translation>
    </message>
    <message>
        <source>Kommentierte PGN kopieren</source>
        <translation>Copy annotated PGN</translation>
    </message>
    <message>
        <source>Koordinaten am Brettrand</source>
        <translation>Coordinates at the board edge</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopiert!</source>
        <translation>Copied!</translation>
    </message>
    <message>
        <source>Kurze Aufgabe</source>
        <translation>Short puzzle</translation>
    </message>
    <message>
        <source>König</source>
        <translation>King</translation>
    </message>
    <message>
        <source>König oder Turm steht nicht mehr auf dem Ausgangsfeld</source>
        <translation>King or rook is no longer on its starting square</translation>
    </message>
    <message>
        <source>König und Bauer gegen König</source>
        <translation>King and pawn against king</translation>
    </message>
    <message>
        <source>König und Dame gegen König</source>
        <translation>King and queen against king</translation>
    </message>
    <message>
        <source>König und Dame, König und Turm sowie König und Bauer gegen den blanken König kennt Halvmark exakt, ebenso König, Läufer und Springer gegen König und König und Turm gegen König und Läufer. Mit Syzygy-Tabellen (Einstellungen &gt; Engine) kennt Halvmark zusätzlich alle Endspiele mit bis zu fünf Steinen. Die Tabellen werden beim Start im Hintergrund berechnet (wenige Sekunden). Der Löser zeigt dann Ergebnis, Zügezahl bis zum Matt und den besten Zug; die Engine spielt diese Endspiele fehlerfrei.</source>
        <translation>Halvmark knows king and queen, king and rook, and king and pawn against the bare king exactly, as well as king, bishop and knight against king, and king and rook against king and bishop. With Syzygy tables (Settings &gt; Engine), Halvmark also knows every endgame with up to five pieces. The tables are computed in the background at launch (a few seconds). The solver then shows the result, the number of moves to mate and the best move; the engine plays these endgames flawlessly.</translation>
    </message>
    <message>
        <source>König und Turm gegen König</source>
        <translation>King and rook against king</translation>
    </message>
    <message>
        <source>König und Turm gegen König und Läufer</source>
        <translation>King and rook against king and bishop</translation>
    </message>
    <message>
        <source>König, Läufer und Springer gegen König</source>
        <translation>King, bishop and knight against king</translation>
    </message>
    <message>
        <source>Lade Aufgabe &apos;%@&apos; von Lichess...</source>
        <translation>Loading puzzle &apos;%@&apos; from Lichess...</translation>
    </message>
    <message>
        <source>Lade Lichess-Aufgabe...</source>
        <translation>Loading Lichess puzzle...</translation>
    </message>
    <message>
        <source>Lade und prüfe Halvmark %@ …</source>
        <translation>Downloading and verifying Halvmark %@ …</translation>
    </message>
    <message>
        <source>Lade und prüfe das Update …</source>
        <translation>Downloading and verifying the update …</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Laden, installieren und neu starten</source>
        <translation>Download, install and restart</translation>
    </message>
    <message>
        <source>Lange Aufgabe</source>
        <translation>Long puzzle</translation>
    </message>
    <message>
        <source>Lange Mattführung mit 5 oder mehr Zügen</source>
        <translation>Long mating line of 5 or more moves</translation>
    </message>
    <message>
        <source>Laufende Partie neu starten?</source>
        <translation>Restart the current game?</translation>
    </message>
    <message>
        <source>Leicht (-300)</source>
        <translation>Easy (−300)</translation>
    </message>
    <message>
        <source>Lichess #%@</source>
        <translation>Lichess #%@</translation>
    </message>
    <message>
        <source>Lichess Online-Aufgaben</source>
        <translation>Lichess Online Puzzles</translation>
    </message>
    <message>
        <source>Lichess-Anfragelimit erreicht (HTTP 429). Bitte warte noch %lld Sekunden.</source>
        <translation>Lichess request limit reached (HTTP 429). Please wait %lld more seconds.</translation>
    </message>
    <message>
        <source>Lichess-Aufgabe #%@</source>
        <translation>Lichess puzzle #%@</translation>
    </message>
    <message>
        <source>Lichess-Aufgabe über Kennung laden</source>
        <translation>Load Lichess puzzle by ID</translation>
    </message>
    <message>
        <source>Lichess-Server antwortete mit Fehlercode %lld.</source>
        <translation>The Lichess server answered with error code %lld.</translation>
    </message>
    <message>
        <source>Linie %lld:</source>
        <translation>Line %lld:</translation>
    </message>
    <message>
        <source>Lokale Aufgabe</source>
        <translation>Local puzzle</translation>
    </message>
    <message>
        <source>Lokale Aufgaben</source>
        <translation>Local puzzles</translation>
    </message>
    <message>
        <source>Lokale Sammlungen</source>
        <translation>Local Collections</translation>
    </message>
    <message>
        <source>Lädt die Aufgabe, die zuletzt nicht fehlerfrei gelöst wurde und am längsten zurückliegt</source>
        <translation>Loads the puzzle that was last solved with errors and lies furthest back</translation>
    </message>
    <message>
        <source>Läufer</source>
        <translation>Bishop</translation>
    </message>
    <message>
        <source>Läuferendspiel</source>
        <translation>Bishop endgame</translation>
    </message>
    <message>
        <source>Légal-Matt</source>
        <translation>Légal’s mate</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Lösen</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Löser</source>
        <translation>Solver</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Lösung &amp; Hauptvariante (PV)</source>
        <translation>Solution &amp; main line (PV)</translation>
    </message>
    <message>
        <source>Lösung automatisch abspielen</source>
        <translation>Play solution automatically</translation>
    </message>
    <message>
        <source>Lösung in 1 bis 2 Zügen</source>
        <translation>Solution in 1 to 2 moves</translation>
    </message>
    <message>
        <source>Lösung in 3 Zügen</source>
        <translation>Solution in 3 moves</translation>
    </message>
    <message>
        <source>Lösung in 4 oder mehr Zügen</source>
        <translation>Solution in 4 or more moves</translation>
    </message>
    <message>
        <source>Lösung – %@</source>
        <translation>Solution – %@</translation>
    </message>
    <message>
        <source>Manuell herunterladen</source>
        <translation>Download manually</translation>
    </message>
    <message>
        <source>Material wird für einen größeren Vorteil hergegeben</source>
        <translation>Material is given up for a bigger advantage</translation>
    </message>
    <message>
        <source>Material- &amp; Positionsvorteil</source>
        <translation>Material &amp; positional advantage</translation>
    </message>
    <message>
        <source>Matt</source>
        <translation>Mate</translation>
    </message>
    <message>
        <source>Matt auf der Grundreihe, wenn der König eingesperrt ist</source>
        <translation>Mate on the back rank when the king is shut in</translation>
    </message>
    <message>
        <source>Matt durch Springer und Turm/Dame am Rand</source>
        <translation>Mate by knight and rook/queen on the edge</translation>
    </message>
    <message>
        <source>Matt durch zwei kreuzende Läufer</source>
        <translation>Mate by two criss-crossing bishops</translation>
    </message>
    <message>
        <source>Matt in %@</source>
        <translation>Mate in %@</translation>
    </message>
    <message>
        <source>Matt in %lld</source>
        <translation>Mate in %lld</translation>
    </message>
    <message>
        <source>Matt in %lld Zügen bewiesen!</source>
        <translation>Mate in %lld moves proven!</translation>
    </message>
    <message>
        <source>Matt in %lld bewiesen (Nebenlösung: %lld weitere Schlüsselzüge)</source>
        <translation>Mate in %lld proven (cook: %lld more key moves)</translation>
    </message>
    <message>
        <source>Matt in %lld bewiesen (Nebenlösung: 1 weiterer Schlüsselzug)</source>
        <translation>Mate in %lld proven (cook: 1 more key move)</translation>
    </message>
    <message>
        <source>Matt in %lld bewiesen (eindeutiger Schlüsselzug)</source>
        <translation>Mate in %lld proven (unique key move)</translation>
    </message>
    <message>
        <source>Matt in %lld mit %@ gefunden; Zeitlimit erreicht, bevor alle ersten Züge auf Nebenlösungen geprüft waren</source>
        <translation>Mate in %lld found with %@; time limit reached before all first moves were checked for cooks</translation>
    </message>
    <message>
        <source>Matt in 1</source>
        <translation>Mate in 1</translation>
    </message>
    <message>
        <source>Matt in 1 Zug bewiesen!</source>
        <translation>Mate in 1 move proven!</translation>
    </message>
    <message>
        <source>Matt in 1 • Damenangriff auf f7</source>
        <translation>Mate in 1 • Queen attack on f7</translation>
    </message>
    <message>
        <source>Matt in 1 • Turm auf die offene Grundreihe</source>
        <translation>Mate in 1 • Rook to the open back rank</translation>
    </message>
    <message>
        <source>Matt in 2</source>
        <translation>Mate in 2</translation>
    </message>
    <message>
        <source>Matt in 2 • Damenopfer und Grundreihenmatt (Paris 1858)</source>
        <translation>Mate in 2 • Queen sacrifice and back-rank mate (Paris 1858)</translation>
    </message>
    <message>
        <source>Matt in 2 • Schönes Damenopfer</source>
        <translation>Mate in 2 • Beautiful queen sacrifice</translation>
    </message>
    <message>
        <source>Matt in 3</source>
        <translation>Mate in 3</translation>
    </message>
    <message>
        <source>Matt in 3 • Réti gegen Tartakower, Wien 1910</source>
        <translation>Mate in 3 • Réti vs Tartakower, Vienna 1910</translation>
    </message>
    <message>
        <source>Matt in 3 • Springerschach, Damenopfer, Turm auf der h-Linie</source>
        <translation>Mate in 3 • Knight check, queen sacrifice, rook on the h-file</translation>
    </message>
    <message>
        <source>Matt in 3 • Turm zieht ab, Läufer gibt Schach</source>
        <translation>Mate in 3 • Rook moves away, bishop gives check</translation>
    </message>
    <message>
        <source>Matt in 4</source>
        <translation>Mate in 4</translation>
    </message>
    <message>
        <source>Matt in 4 • Philidors Vermächtnis</source>
        <translation>Mate in 4 • Philidor’s legacy</translation>
    </message>
    <message>
        <source>Matt in 5+</source>
        <translation>Mate in 5+</translation>
    </message>
    <message>
        <source>Matt in n: Die Partei am Zug setzt spätestens im n-ten Zug matt, gegen jede Verteidigung. Hilfsmatt in n: Die Partei am Zug beginnt (meist Schwarz), beide Seiten arbeiten zusammen, und der Gegner setzt mit seinem n-ten Zug matt; angezeigt werden alle Lösungen. Selbstmatt in n: Die Partei am Zug zwingt den Gegner, der sich wehrt, sie spätestens mit seinem n-ten Zug mattzusetzen. Patt in n: wie Matt in n, aber das Ziel ist ein Patt. Märchenschach wird nicht unterstützt.</source>
        <translation>Mate in n: the side to move mates by its n-th move at the latest, against any defence. Helpmate in n: the side to move begins (usually Black), both sides cooperate, and the opponent mates with its n-th move; all solutions are shown. Selfmate in n: the side to move forces the resisting opponent to mate it by the opponent’s n-th move at the latest. Stalemate in n: like mate in n, but the goal is stalemate. Fairy chess is not supported.</translation>
    </message>
    <message>
        <source>Matt ist noch möglich, aber nicht innerhalb der geforderten Zügezahl.</source>
        <translation>Mate is still possible, but not within the required number of moves.</translation>
    </message>
    <message>
        <source>Meisterduell</source>
        <translation>Master vs master</translation>
    </message>
    <message>
        <source>Meisterpartie</source>
        <translation>Master game</translation>
    </message>
    <message>
        <source>Merken</source>
        <translation>Bookmark</translation>
    </message>
    <message>
        <source>Mit</source>
        <translation>With</translation>
    </message>
    <message>
        <source>Mit %@ konnte keine sichere Verbindung (TLS) aufgebaut werden.</source>
        <translation>No secure connection (TLS) could be established with %@.</translation>
    </message>
    <message>
        <source>Mit Fehlern oder Hilfe gelöst. Bereit für die nächste Aufgabe?</source>
        <translation>Solved with mistakes or help. Ready for the next puzzle?</translation>
    </message>
    <message>
        <source>Mittelspiel</source>
        <translation>Middlegame</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Morphys Opernpartie</source>
        <translation>Morphy’s Opera Game</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Motiv üben</source>
        <translation>Practise theme</translation>
    </message>
    <message>
        <source>Motive, durch Komma getrennt (z. B. Gabel, Fesselung)</source>
        <translation>Themes, separated by commas (e.g. fork, pin)</translation>
    </message>
    <message>
        <source>Multi-PV:</source>
        <translation>Multi-PV:</translation>
    </message>
    <message>
        <source>Mögliche Zielfelder markieren</source>
        <translation>Highlight possible target squares</translation>
    </message>
    <message>
        <source>Mögliches Zielfeld</source>
        <translation>Possible target square</translation>
    </message>
    <message>
        <source>Nach Motiv (schwächste zuerst)</source>
        <translation>By theme (weakest first)</translation>
    </message>
    <message>
        <source>Nach Updates suchen</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Nach Updates suchen …</source>
        <translation>Check for Updates …</translation>
    </message>
    <message>
        <source>Nach einer Partie oder für eine geladene PGN-Partie: „Partie analysieren“ (Strg+Umschalt+A) bewertet jede Stellung – mit der externen Engine, wenn eine gewählt ist (genauer), sonst mit Halvmark – und markiert Ungenauigkeiten (?!), Fehler (?) und Patzer (??) danach, wie stark die Gewinnchancen gesunken sind. Die Kurve zeigt den Verlauf aus Sicht von Weiß; ein Klick auf einen Zug zeigt die Stellung mit dem besseren Zug als Pfeil. Die kommentierte Partie lässt sich als PGN kopieren oder sichern.</source>
        <translation>After a game, or for a loaded PGN game: “Analyse Game” (Ctrl+Shift+A) evaluates every position – with the external engine if one is chosen (more precise), otherwise with Halvmark – and marks inaccuracies (?!), mistakes (?) and blunders (??) by how much the winning chances dropped. The graph shows the course from White’s point of view; clicking a move shows the position with the better move as an arrow. The annotated game can be copied or saved as PGN.</translation>
    </message>
    <message>
        <source>Netzwerkfehler %lld.</source>
        <translation>Network error %lld.</translation>
    </message>
    <message>
        <source>Netzwerkfehler beim Abruf der Aufgabe: %@</source>
        <translation>Network error while fetching the puzzle: %@</translation>
    </message>
    <message>
        <source>Neu analysieren</source>
        <translation>Analyse again</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Neue Aufgabe</source>
        <translation>New puzzle</translation>
    </message>
    <message>
        <source>Neue Online-Aufgabe</source>
        <translation>New Online Puzzle</translation>
    </message>
    <message>
        <source>Neue Partie beginnen</source>
        <translation>Start new game</translation>
    </message>
    <message>
        <source>Neuerungen:</source>
        <translation>What’s new:</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Nicht der beste Zug</source>
        <translation>Not the best move</translation>
    </message>
    <message>
        <source>Nicht entschieden</source>
        <translation>Undecided</translation>
    </message>
    <message>
        <source>Nicht entschieden: %@</source>
        <translation>Undecided: %@</translation>
    </message>
    <message>
        <source>Nicht geschlossenes Tag &apos;[&apos; in Zeile %lld.</source>
        <translation>Unclosed tag &apos;[&apos; in line %lld.</translation>
    </message>
    <message>
        <source>Noch keine Aufgaben trainiert. Löse Aufgaben im Taktik-Trainer, dann erscheint hier dein Fortschritt.</source>
        <translation>No puzzles trained yet. Solve puzzles in the Tactics Trainer and your progress will appear here.</translation>
    </message>
    <message>
        <source>Noch keine Züge gespielt. Klicke auf deine Figur, um zu ziehen!</source>
        <translation>No moves played yet. Click one of your pieces to move!</translation>
    </message>
    <message>
        <source>Noch keine eigenen Aufgaben. Baue eine Stellung im Löser oder Brett-Editor auf und speichere sie hier.</source>
        <translation>No puzzles of your own yet. Set up a position in the solver or board editor and save it here.</translation>
    </message>
    <message>
        <source>Normal (0,5 s pro Stellung)</source>
        <translation>Normal (0.5 s per position)</translation>
    </message>
    <message>
        <source>Normal (±0)</source>
        <translation>Normal (±0)</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Nur Favoriten</source>
        <translation>Favourites only</translation>
    </message>
    <message>
        <source>Nur Ungenauigkeiten, Fehler und Patzer</source>
        <translation>Only inaccuracies, mistakes and blunders</translation>
    </message>
    <message>
        <source>Nur möglich, wenn König und Turm auf ihren Ausgangsfeldern stehen</source>
        <translation>Only possible when king and rook are on their starting squares</translation>
    </message>
    <message>
        <source>Nächste Online-Aufgabe</source>
        <translation>Next online puzzle</translation>
    </message>
    <message>
        <source>Nächste wiederholen</source>
        <translation>Repeat next</translation>
    </message>
    <message>
        <source>Nächstes Rätsel</source>
        <translation>Next puzzle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ohne Uhr</source>
        <translation>No clock</translation>
    </message>
    <message>
        <source>Online-Aufgaben (Lichess)</source>
        <translation>Online puzzles (Lichess)</translation>
    </message>
    <message>
        <source>Opfer</source>
        <translation>Sacrifice</translation>
    </message>
    <message>
        <source>Optionen (eine pro Zeile, „Name = Wert“)</source>
        <translation>Options (one per line, “Name = Value”)</translation>
    </message>
    <message>
        <source>Optionen der externen Engine</source>
        <translation>Options of the external engine</translation>
    </message>
    <message>
        <source>Optionen dieser Engine (%lld)</source>
        <translation>Options of this engine (%lld)</translation>
    </message>
    <message>
        <source>Ordner mit Syzygy-Tabellen (.rtbw/.rtbz) auswählen</source>
        <translation>Choose a folder with Syzygy tables (.rtbw/.rtbz)</translation>
    </message>
    <message>
        <source>Ordner ohne Tabellen</source>
        <translation>Folder without tables</translation>
    </message>
    <message>
        <source>Ordner wählen …</source>
        <translation>Choose folder …</translation>
    </message>
    <message>
        <source>Originalaufgabe auf Lichess im Browser öffnen</source>
        <translation>Open the original puzzle on Lichess in the browser</translation>
    </message>
    <message>
        <source>PGN</source>
        <translation>PGN</translation>
    </message>
    <message>
        <source>PGN &amp; FEN Austausch</source>
        <translation>PGN &amp; FEN exchange</translation>
    </message>
    <message>
        <source>PGN / FEN</source>
        <translation>PGN / FEN</translation>
    </message>
    <message>
        <source>PGN / FEN exportieren …</source>
        <translation>Export PGN / FEN …</translation>
    </message>
    <message>
        <source>PGN Laden</source>
        <translation>Load PGN</translation>
    </message>
    <message>
        <source>PGN in Zwischenablage kopieren</source>
        <translation>Copy PGN to clipboard</translation>
    </message>
    <message>
        <source>PGN ist das Standardformat für Partien: Kopfzeilen in eckigen Klammern, danach die Züge in algebraischer Notation. Kommentare {…} und ; bis Zeilenende, Bewertungszeichen und Varianten (…) bleiben erhalten und werden beim Speichern zurückgeschrieben. Datei &gt; PGN-Datei öffnen (Strg+O); aus einer Datei mit mehreren Partien wählst du eine aus.</source>
        <translation>PGN is the standard format for games: header lines in square brackets, then the moves in algebraic notation. Comments {…} and ; to the end of the line, annotation symbols and variations (…) are kept and written back when saving. File &gt; Open PGN File (Ctrl+O); from a file with several games you pick one.</translation>
    </message>
    <message>
        <source>PGN konnte nicht gelesen werden. Bitte überprüfe das Format.</source>
        <translation>The PGN could not be read. Please check the format.</translation>
    </message>
    <message>
        <source>PGN kopiert!</source>
        <translation>PGN copied!</translation>
    </message>
    <message>
        <source>PGN-Datei</source>
        <translation>PGN file</translation>
    </message>
    <message>
        <source>PGN-Datei öffnen …</source>
        <translation>Open PGN File …</translation>
    </message>
    <message>
        <source>PGN-Dateien (*.pgn)</source>
        <translation>PGN files (*.pgn)</translation>
    </message>
    <message>
        <source>PGN-Import</source>
        <translation>PGN import</translation>
    </message>
    <message>
        <source>PGN-Syntaxfehler: %@</source>
        <translation>PGN syntax error: %@</translation>
    </message>
    <message>
        <source>Partie Zug für Zug bewerten: Ungenauigkeiten, Fehler und Patzer (Strg+Umschalt+A)</source>
        <translation>Evaluate the game move by move: inaccuracies, mistakes and blunders (Ctrl+Shift+A)</translation>
    </message>
    <message>
        <source>Partie analysieren</source>
        <translation>Analyse game</translation>
    </message>
    <message>
        <source>Partie analysieren …</source>
        <translation>Analyse Game …</translation>
    </message>
    <message>
        <source>Partie auswählen</source>
        <translation>Choose game</translation>
    </message>
    <message>
        <source>Partie durch Aufgabe beendet</source>
        <translation>Game ended by resignation</translation>
    </message>
    <message>
        <source>Partie gegen %@</source>
        <translation>Game against %@</translation>
    </message>
    <message>
        <source>Partie pausiert</source>
        <translation>Game paused</translation>
    </message>
    <message>
        <source>Partie zweier Großmeister oder Titelträger</source>
        <translation>Game between two grandmasters or titled players</translation>
    </message>
    <message>
        <source>Partieanalyse</source>
        <translation>Game Analysis</translation>
    </message>
    <message>
        <source>Partien oder FEN exportieren / importieren</source>
        <translation>Export / import games or FEN</translation>
    </message>
    <message>
        <source>Patt</source>
        <translation>Stalemate</translation>
    </message>
    <message>
        <source>Patt!</source>
        <translation>Stalemate!</translation>
    </message>
    <message>
        <source>Patt! Aufgabe nicht gelöst</source>
        <translation>Stalemate! Puzzle not solved</translation>
    </message>
    <message>
        <source>Patt! Die Aufgabe verlangt Schachmatt.</source>
        <translation>Stalemate! The puzzle asks for checkmate.</translation>
    </message>
    <message>
        <source>Pattstellung: keine legalen Züge.</source>
        <translation>Stalemate: no legal moves.</translation>
    </message>
    <message>
        <source>Patzer</source>
        <translation>Blunder</translation>
    </message>
    <message>
        <source>Patzer (??): %lld</source>
        <translation>Blunders (??): %lld</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Perfekt analysiert. Bereit für die nächste Aufgabe?</source>
        <translation>Perfectly analysed. Ready for the next puzzle?</translation>
    </message>
    <message>
        <source>Programmdatei einer UCI-Engine auswählen</source>
        <translation>Choose the program file of a UCI engine</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>Quelle (Buch, Partie, Website …)</source>
        <translation>Source (book, game, website …)</translation>
    </message>
    <message>
        <source>Rechenkerne: %lld von %lld</source>
        <translation>Cores: %lld of %lld</translation>
    </message>
    <message>
        <source>Rechnet kaum voraus und übersieht gern etwas.</source>
        <translation>Hardly calculates ahead and often overlooks things.</translation>
    </message>
    <message>
        <source>Reguläre Startposition</source>
        <translation>Regular starting position</translation>
    </message>
    <message>
        <source>Reihe %lld enthält %lld Felder statt der erforderlichen 8.</source>
        <translation>Rank %lld has %lld squares instead of the required 8.</translation>
    </message>
    <message>
        <source>Remis</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Remis anbieten</source>
        <translation>Offer draw</translation>
    </message>
    <message>
        <source>Remis durch 3-fache Wiederholung</source>
        <translation>Draw by threefold repetition</translation>
    </message>
    <message>
        <source>Remis durch 50-Züge-Regel</source>
        <translation>Draw by the fifty-move rule</translation>
    </message>
    <message>
        <source>Remis durch Patt</source>
        <translation>Draw by stalemate</translation>
    </message>
    <message>
        <source>Remis vereinbart</source>
        <translation>Draw agreed</translation>
    </message>
    <message>
        <source>Remis: Unzureichendes Material</source>
        <translation>Draw: insufficient material</translation>
    </message>
    <message>
        <source>Richtig! Starker Zug!</source>
        <translation>Correct! Strong move!</translation>
    </message>
    <message>
        <source>Rochaderecht &apos;%@&apos; unmöglich: %@.</source>
        <translation>Castling right &apos;%@&apos; impossible: %@.</translation>
    </message>
    <message>
        <source>Rochaderecht setzen oder entfernen</source>
        <translation>Set or remove castling right</translation>
    </message>
    <message>
        <source>Rochaderechte:</source>
        <translation>Castling rights:</translation>
    </message>
    <message>
        <source>Ruvo</source>
        <translation>Ruvo</translation>
    </message>
    <message>
        <source>Räumung</source>
        <translation>Clearance</translation>
    </message>
    <message>
        <source>Röntgenangriff</source>
        <translation>X-ray attack</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>S 0-0</source>
        <translation>B 0-0</translation>
    </message>
    <message>
        <source>S 0-0-0</source>
        <translation>B 0-0-0</translation>
    </message>
    <message>
        <source>SCHACH</source>
        <translation>CHECK</translation>
    </message>
    <message>
        <source>Schach! Du bist am Zug</source>
        <translation>Check! Your move</translation>
    </message>
    <message>
        <source>Schachbrett</source>
        <translation>Chessboard</translation>
    </message>
    <message>
        <source>Schachmatt #</source>
        <translation>Checkmate #</translation>
    </message>
    <message>
        <source>Schachmatt! %@ gewinnt!</source>
        <translation>Checkmate! %@ wins!</translation>
    </message>
    <message>
        <source>Schachmatt! Rätsel gelöst! 🏆</source>
        <translation>Checkmate! Puzzle solved! 🏆</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Schlüsselzug: </source>
        <translation>Key move: </translation>
    </message>
    <message>
        <source>Schnell (0,2 s pro Stellung)</source>
        <translation>Quick (0.2 s per position)</translation>
    </message>
    <message>
        <source>Schnell (0,5 s)</source>
        <translation>Quick (0.5 s)</translation>
    </message>
    <message>
        <source>Schwalbenschwanzmatt</source>
        <translation>Dovetail mate</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Schwarz am Zug</source>
        <translation>Black to move</translation>
    </message>
    <message>
        <source>Schwarz hat mehr umgewandelte Figuren (%lld) als fehlende Bauern (%lld).</source>
        <translation>Black has more promoted pieces (%lld) than missing pawns (%lld).</translation>
    </message>
    <message>
        <source>Schwarz: %@</source>
        <translation>Black: %@</translation>
    </message>
    <message>
        <source>Schwarzer Bauer darf nicht auf Reihe %lld stehen.</source>
        <translation>A black pawn may not stand on rank %lld.</translation>
    </message>
    <message>
        <source>Schwarzer König fehlt.</source>
        <translation>The black king is missing.</translation>
    </message>
    <message>
        <source>Schwarzer König nicht auf e8 oder Turm nicht auf a8</source>
        <translation>Black king not on e8 or rook not on a8</translation>
    </message>
    <message>
        <source>Schwarzer König nicht auf e8 oder Turm nicht auf h8</source>
        <translation>Black king not on e8 or rook not on h8</translation>
    </message>
    <message>
        <source>Schwarzer König steht %lld-fach im Schach; mehr als ein Doppelschach kann kein Zug geben.</source>
        <translation>The black king is checked by %lld pieces at once; no move gives more than a double check.</translation>
    </message>
    <message>
        <source>Schwarzer König steht im Schach, ist aber nicht am Zug.</source>
        <translation>The black king is in check but it is not Black’s move.</translation>
    </message>
    <message>
        <source>Schwarzer König steht in einem Schach, das kein letzter Zug geben konnte.</source>
        <translation>The black king is in a check that no last move can have given.</translation>
    </message>
    <message>
        <source>Schwer (+300)</source>
        <translation>Hard (+300)</translation>
    </message>
    <message>
        <source>Schwierige wiederholen</source>
        <translation>Repeat difficult ones</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Schäfermatt</source>
        <translation>Scholar’s mate</translation>
    </message>
    <message>
        <source>Sehr lange Aufgabe</source>
        <translation>Very long puzzle</translation>
    </message>
    <message>
        <source>Sehr leicht (-600)</source>
        <translation>Very easy (−600)</translation>
    </message>
    <message>
        <source>Sehr schwer (+600)</source>
        <translation>Very hard (+600)</translation>
    </message>
    <message>
        <source>Selbstmatt</source>
        <translation>Selfmate</translation>
    </message>
    <message>
        <source>Setze den gegnerischen König in einem Zug schachmatt</source>
        <translation>Checkmate the opposing king in one move</translation>
    </message>
    <message>
        <source>Solider Vereinsspieler, spielt nicht immer den besten Zug.</source>
        <translation>Solid club player, does not always play the best move.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Spiele am Brett gegen Halvmark: klicke eine Figur an und dann ihr Zielfeld.</source>
        <translation>Play against Halvmark on the board: click a piece, then its target square.</translation>
    </message>
    <message>
        <source>Spielerfarbe</source>
        <translation>Player colour</translation>
    </message>
    <message>
        <source>Spielstärke</source>
        <translation>Playing strength</translation>
    </message>
    <message>
        <source>Spielstärke begrenzen</source>
        <translation>Limit playing strength</translation>
    </message>
    <message>
        <source>Spielstärke:</source>
        <translation>Playing strength:</translation>
    </message>
    <message>
        <source>Spielstärken: Anfänger rechnet kaum voraus und übersieht gern etwas, Verein spielt solide, Ruvo mit voller Stärke. Mit Zeitkontrolle läuft eine Schachuhr; wer die Zeit überschreitet, verliert. Pause hält die Uhr an. Die Engine nimmt ein Remis an, wenn sie schlechter steht.</source>
        <translation>Playing strengths: Beginner hardly calculates ahead and often overlooks things, Club plays solidly, Ruvo at full strength. With a time control a chess clock runs; whoever oversteps the time loses. Pause stops the clock. The engine accepts a draw when it stands worse.</translation>
    </message>
    <message>
        <source>Spieß</source>
        <translation>Skewer</translation>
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
        <source>Springer</source>
        <translation>Knight</translation>
    </message>
    <message>
        <source>Springerendspiel</source>
        <translation>Knight endgame</translation>
    </message>
    <message>
        <source>Springermatt gegen einen von eigenen Figuren umstellten König</source>
        <translation>Knight mate against a king hemmed in by its own pieces</translation>
    </message>
    <message>
        <source>Später</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Standard (1,5 s)</source>
        <translation>Standard (1.5 s)</translation>
    </message>
    <message>
        <source>Starker Zug! Der Computer antwortet...</source>
        <translation>Strong move! The computer is replying...</translation>
    </message>
    <message>
        <source>Starker Zug! Laut Engine bleibt das Matt erzwungen (Einschätzung der Engine, nicht bewiesen).</source>
        <translation>Strong move! According to the engine the mate is still forced (the engine’s assessment, not proven).</translation>
    </message>
    <message>
        <source>Starker Zug! Laut Engine bleibt der Gewinn entscheidend (Einschätzung der Engine, nicht bewiesen).</source>
        <translation>Strong move! According to the engine the win is still decisive (the engine’s assessment, not proven).</translation>
    </message>
    <message>
        <source>Startaufstellung</source>
        <translation>Starting setup</translation>
    </message>
    <message>
        <source>Stellung</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Stellung (FEN)</source>
        <translation>Position (FEN)</translation>
    </message>
    <message>
        <source>Stellung vom %@</source>
        <translation>Position of %@</translation>
    </message>
    <message>
        <source>Stellung übernehmen &amp; lösen</source>
        <translation>Use position &amp; solve</translation>
    </message>
    <message>
        <source>Stellungseigenschaften</source>
        <translation>Position properties</translation>
    </message>
    <message>
        <source>Stiller Zug</source>
        <translation>Quiet move</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stärke begrenzen</source>
        <translation>Limit strength</translation>
    </message>
    <message>
        <source>Suchart</source>
        <translation>Search type</translation>
    </message>
    <message>
        <source>Suche nach Updates …</source>
        <translation>Checking for updates …</translation>
    </message>
    <message>
        <source>Suchen (Spieler, Turnier, Datum)</source>
        <translation>Search (player, event, date)</translation>
    </message>
    <message>
        <source>Suchen (Titel, Autor, Quelle, Motiv, Notiz)</source>
        <translation>Search (title, author, source, theme, note)</translation>
    </message>
    <message>
        <source>Suchgrenzen</source>
        <translation>Search Limits</translation>
    </message>
    <message>
        <source>Suchparameter</source>
        <translation>Search parameters</translation>
    </message>
    <message numerus="yes">
        <source>Suchtiefe: %n Halbzüge</source>
        <translation>
            <numerusform>Search depth: %n ply</numerusform>
            <numerusform>Search depth: %n plies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suchtiefe: %n Halbzüge (Plies)</source>
        <translation>
            <numerusform>Search depth: %n ply</numerusform>
            <numerusform>Search depth: %n plies</numerusform>
        </translation>
    </message>
    <message>
        <source>Syzygy-Datei %@ nicht verwendet: %@</source>
        <translation>Syzygy file %@ not used: %@</translation>
    </message>
    <message>
        <source>Syzygy-Tabellen</source>
        <translation>Syzygy tables</translation>
    </message>
    <message>
        <source>Syzygy: für %@ %@ (bester Zug %@)</source>
        <translation>Syzygy: %2$@ for %1$@ (best move %3$@)</translation>
    </message>
    <message>
        <source>Taktik</source>
        <translation>Tactics</translation>
    </message>
    <message>
        <source>Taktik (ohne Mattziel)</source>
        <translation>Tactics (no mate goal)</translation>
    </message>
    <message>
        <source>Taktik-Trainer</source>
        <translation>Tactics Trainer</translation>
    </message>
    <message>
        <source>Taktikaufgabe</source>
        <translation>Tactics puzzle</translation>
    </message>
    <message>
        <source>Taktische Lösung erfolgreich abgeschlossen! 🏆</source>
        <translation>Tactical solution completed! 🏆</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Tief (3 s)</source>
        <translation>Deep (3 s)</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Tiefe %lld</source>
        <translation>Depth %lld</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Tipp aktiv</source>
        <translation>Hint shown</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Trainieren</source>
        <translation>Train</translation>
    </message>
    <message>
        <source>Trainiert: %lld× · gelöst %lld×</source>
        <translation>Trained: %lld× · solved %lld×</translation>
    </message>
    <message>
        <source>Trainingsfortschritt</source>
        <translation>Training progress</translation>
    </message>
    <message>
        <source>Trainingsfortschritt …</source>
        <translation>Training Progress …</translation>
    </message>
    <message>
        <source>Turm</source>
        <translation>Rook</translation>
    </message>
    <message>
        <source>Turm und Springer mattsetzen den König in der Ecke</source>
        <translation>Rook and knight mate the king in the corner</translation>
    </message>
    <message>
        <source>Turm, Springer und Bauer bilden gemeinsam das Mattnetz</source>
        <translation>Rook, knight and pawn weave the mating net together</translation>
    </message>
    <message>
        <source>Turmendspiel</source>
        <translation>Rook endgame</translation>
    </message>
    <message>
        <source>UCI-Engine in ~/bin installieren …</source>
        <translation>Install UCI Engine in ~/bin …</translation>
    </message>
    <message>
        <source>UCI-Engine installiert</source>
        <translation>UCI engine installed</translation>
    </message>
    <message>
        <source>Umwandlung in Springer, Läufer oder Turm statt Dame</source>
        <translation>Promotion to knight, bishop or rook instead of queen</translation>
    </message>
    <message>
        <source>Unerwartete schließende Klammer &apos;)&apos; ohne Öffnung.</source>
        <translation>Unexpected closing parenthesis &apos;)&apos; without an opening one.</translation>
    </message>
    <message>
        <source>Unerwartete schließende geschweifte Klammer &apos;}&apos; ohne Öffnung.</source>
        <translation>Unexpected closing brace &apos;}&apos; without an opening one.</translation>
    </message>
    <message>
        <source>Ungedeckte Figur</source>
        <translation>Hanging piece</translation>
    </message>
    <message>
        <source>Ungenauigkeit</source>
        <translation>Inaccuracy</translation>
    </message>
    <message>
        <source>Ungenauigkeiten (?!): %lld</source>
        <translation>Inaccuracies (?!): %lld</translation>
    </message>
    <message>
        <source>Ungültige Angabe für Rochaderechte &apos;%@&apos;.</source>
        <translation>Invalid castling rights &apos;%@&apos;.</translation>
    </message>
    <message>
        <source>Ungültige Datenstruktur von Lichess: %@</source>
        <translation>Invalid data structure from Lichess: %@</translation>
    </message>
    <message>
        <source>Ungültige FEN</source>
        <translation>Invalid FEN</translation>
    </message>
    <message>
        <source>Ungültige FEN im SetUp-Tag: %@</source>
        <translation>Invalid FEN in the SetUp tag: %@</translation>
    </message>
    <message>
        <source>Ungültige FEN in der Lichess-Aufgabe: %@</source>
        <translation>Invalid FEN in the Lichess puzzle: %@</translation>
    </message>
    <message>
        <source>Ungültige URL für Aufgaben-ID &apos;%@&apos;</source>
        <translation>Invalid URL for puzzle ID &apos;%@&apos;</translation>
    </message>
    <message>
        <source>Ungültige URL für Tagesaufgabe</source>
        <translation>Invalid URL for the daily puzzle</translation>
    </message>
    <message>
        <source>Ungültige URL-Parameter für nächste Aufgabe</source>
        <translation>Invalid URL parameters for the next puzzle</translation>
    </message>
    <message>
        <source>Ungültige Update-Adresse: </source>
        <translation>Invalid update address: </translation>
    </message>
    <message>
        <source>Ungültige Zugfarbe &apos;%@&apos; (erwartet: &apos;w&apos; oder &apos;b&apos;).</source>
        <translation>Invalid side to move &apos;%@&apos; (expected: &apos;w&apos; or &apos;b&apos;).</translation>
    </message>
    <message>
        <source>Ungültiger Halbzug-Index %lld (Partie enthält nur %lld Züge).</source>
        <translation>Invalid ply index %lld (the game has only %lld moves).</translation>
    </message>
    <message>
        <source>Ungültiger Lösungszug &apos;%@&apos; in Schritt %lld.</source>
        <translation>Invalid solution move &apos;%@&apos; in step %lld.</translation>
    </message>
    <message>
        <source>Ungültiger oder illegaler Zug &apos;%@&apos; in Zug %lld (%@).</source>
        <translation>Invalid or illegal move &apos;%@&apos; at move %lld (%@).</translation>
    </message>
    <message>
        <source>Ungültiges En-passant-Zielfeld &apos;%@&apos;.</source>
        <translation>Invalid en passant target square &apos;%@&apos;.</translation>
    </message>
    <message>
        <source>Ungültiges FEN-Format: 6 Felder erwartet (mind. 4), aber %lld gefunden.</source>
        <translation>Invalid FEN format: 6 fields expected (at least 4), but %lld found.</translation>
    </message>
    <message>
        <source>Ungültiges FEN-Format: 8 Reihen erwartet, aber %lld gefunden.</source>
        <translation>Invalid FEN format: 8 ranks expected, but %lld found.</translation>
    </message>
    <message>
        <source>Ungültiges Zeichen &apos;%@&apos; in Reihe %lld.</source>
        <translation>Invalid character &apos;%@&apos; in rank %lld.</translation>
    </message>
    <message>
        <source>Unter Einstellungen &gt; Engine lässt sich eine lokal installierte UCI-Engine wie Stockfish auswählen. Im Löser analysiert sie dieselbe Stellung zum Vergleich; ihre Varianten lassen sich aufs Brett übernehmen. Eigene Optionen („Threads = 4“, bei lc0/Maia die Netzdatei) stehen eine pro Zeile im Feld darunter. Unter Einstellungen &gt; Spiel lässt sich die externe Engine auch als Gegner wählen, auf Wunsch mit begrenzter Elo-Zahl. Mit „Halvmark gegen Engine“ spielen beide Engines gegeneinander; Halvmark hat die gewählte Farbe und die eingestellte Spielstärke, du schaust zu und kannst jederzeit pausieren.</source>
        <translation>Under Settings &gt; Engine you can choose a locally installed UCI engine such as Stockfish. In the solver it analyses the same position for comparison; its lines can be taken over onto the board. Options of your own (“Threads = 4”, the network file for lc0/Maia) go one per line in the field below. Under Settings &gt; Play the external engine can also be chosen as the opponent, with a limited Elo if you like. With “Halvmark vs Engine” both engines play each other; Halvmark has the chosen colour and the set playing strength, and you watch and can pause at any time.</translation>
    </message>
    <message>
        <source>Unterverwandlung</source>
        <translation>Underpromotion</translation>
    </message>
    <message>
        <source>Update geprüft. Halvmark wird beendet und installiert.</source>
        <translation>Update verified. Halvmark will quit and install it.</translation>
    </message>
    <message>
        <source>Update verfügbar</source>
        <translation>Update available</translation>
    </message>
    <message>
        <source>Update-Adresse</source>
        <translation>Update address</translation>
    </message>
    <message>
        <source>Update-Adresse: %@</source>
        <translation>Update address: %@</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Variante &apos;(&apos; wurde nicht mit &apos;)&apos; geschlossen.</source>
        <translation>Variation &apos;(&apos; was not closed with &apos;)&apos;.</translation>
    </message>
    <message>
        <source>Varianten (Multi-PV)</source>
        <translation>Lines (multi-PV)</translation>
    </message>
    <message>
        <source>Verbindung testen</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <source>Verbunden: %@</source>
        <translation>Connected: %@</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Vergleich: %@</source>
        <translation>Comparison: %@</translation>
    </message>
    <message>
        <source>Verluststellung abwenden und Remis sichern</source>
        <translation>Avert a lost position and secure a draw</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>Version oder Build stimmen nicht mit dem Update-Feed überein.</source>
        <translation>Version or build do not match the update feed.</translation>
    </message>
    <message>
        <source>Verstellung</source>
        <translation>Interference</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Attempts</translation>
    </message>
    <message>
        <source>Verteidigung: </source>
        <translation>Defence: </translation>
    </message>
    <message>
        <source>Verteidigungszug</source>
        <translation>Defensive move</translation>
    </message>
    <message>
        <source>Volle Stärke mit der eingestellten Bedenkzeit.</source>
        <translation>Full strength with the set thinking time.</translation>
    </message>
    <message>
        <source>Vollständige PGN (inkl. Analyse / Lösung):</source>
        <translation>Full PGN (incl. analysis / solution):</translation>
    </message>
    <message>
        <source>Vollständiger Lösungsbaum mit allen Verteidigungen</source>
        <translation>Complete solution tree with every defence</translation>
    </message>
    <message>
        <source>Vollzugnummer &apos;%@&apos; ist keine gültige Zahl &gt;= 1.</source>
        <translation>Move number &apos;%@&apos; is not a valid number &gt;= 1.</translation>
    </message>
    <message>
        <source>Vollzugnummer &apos;%@&apos; ist zu groß (höchstens %lld).</source>
        <translation>Move number &apos;%@&apos; is too large (at most %lld).</translation>
    </message>
    <message>
        <source>Von der beschädigten Datei „%@“ konnte keine Sicherung angelegt werden; sie wurde nicht überschrieben.</source>
        <translation>No backup of the damaged file “%@” could be made; it was not overwritten.</translation>
    </message>
    <message>
        <source>Vorgerückter Bauer</source>
        <translation>Advanced pawn</translation>
    </message>
    <message>
        <source>Vorsicht: Dieser Zug erlaubt dem Gegner ein Matt in %lld.</source>
        <translation>Careful: this move allows the opponent a mate in %lld.</translation>
    </message>
    <message>
        <source>Vorteil</source>
        <translation>Advantage</translation>
    </message>
    <message>
        <source>W 0-0</source>
        <translation>W 0-0</translation>
    </message>
    <message>
        <source>W 0-0-0</source>
        <translation>W 0-0-0</translation>
    </message>
    <message>
        <source>Weder FEN noch Partie-PGN zur Stellungsrekonstruktion vorhanden.</source>
        <translation>Neither a FEN nor a game PGN is available to rebuild the position.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Weiß am Zug</source>
        <translation>White to move</translation>
    </message>
    <message>
        <source>Weiß hat mehr umgewandelte Figuren (%lld) als fehlende Bauern (%lld).</source>
        <translation>White has more promoted pieces (%lld) than missing pawns (%lld).</translation>
    </message>
    <message>
        <source>Weiß: %@</source>
        <translation>White: %@</translation>
    </message>
    <message>
        <source>Weißer Bauer darf nicht auf Reihe %lld stehen.</source>
        <translation>A white pawn may not stand on rank %lld.</translation>
    </message>
    <message>
        <source>Weißer König fehlt.</source>
        <translation>The white king is missing.</translation>
    </message>
    <message>
        <source>Weißer König nicht auf e1 oder Turm nicht auf a1</source>
        <translation>White king not on e1 or rook not on a1</translation>
    </message>
    <message>
        <source>Weißer König nicht auf e1 oder Turm nicht auf h1</source>
        <translation>White king not on e1 or rook not on h1</translation>
    </message>
    <message>
        <source>Weißer König steht %lld-fach im Schach; mehr als ein Doppelschach kann kein Zug geben.</source>
        <translation>The white king is checked by %lld pieces at once; no move gives more than a double check.</translation>
    </message>
    <message>
        <source>Weißer König steht im Schach, ist aber nicht am Zug.</source>
        <translation>The white king is in check but it is not White’s move.</translation>
    </message>
    <message>
        <source>Weißer König steht in einem Schach, das kein letzter Zug geben konnte.</source>
        <translation>The white king is in a check that no last move can have given.</translation>
    </message>
    <message>
        <source>Wenn Schwarz am Zug ist, muss En passant auf Reihe 3 liegen</source>
        <translation>With Black to move, the en passant square must be on rank 3</translation>
    </message>
    <message>
        <source>Wenn Weiß am Zug ist, muss En passant auf Reihe 6 liegen</source>
        <translation>With White to move, the en passant square must be on rank 6</translation>
    </message>
    <message>
        <source>Wertung: %lld</source>
        <translation>Rating: %lld</translation>
    </message>
    <message>
        <source>Widerlegt: %@</source>
        <translation>Refuted: %@</translation>
    </message>
    <message>
        <source>Widerrufen</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wie das System</source>
        <translation>Same as system</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Wähle deine Figur aus.</source>
        <translation>Choose your piece.</translation>
    </message>
    <message>
        <source>Wähle eine Aufgabe oder gib eine FEN ein, dann klicke auf Lösen.</source>
        <translation>Choose a puzzle or enter a FEN, then click Solve.</translation>
    </message>
    <message>
        <source>Wähle unter „Engine“ zuerst eine externe Engine aus; bis dahin spielt Halvmark.</source>
        <translation>First choose an external engine under “Engine”; until then Halvmark plays.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zeit abgelaufen</source>
        <translation>Time is up</translation>
    </message>
    <message>
        <source>Zeitkontrolle</source>
        <translation>Time control</translation>
    </message>
    <message>
        <source>Zeitkontrolle:</source>
        <translation>Time control:</translation>
    </message>
    <message>
        <source>Zeitlimit</source>
        <translation>Time limit</translation>
    </message>
    <message>
        <source>Zeitlimit oder Abbruch vor vollständiger Prüfung erreicht</source>
        <translation>Time limit or cancellation reached before the check was complete</translation>
    </message>
    <message>
        <source>Zieht in Kürze...</source>
        <translation>Moving shortly...</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Zielfeld ist besetzt</source>
        <translation>Target square is occupied</translation>
    </message>
    <message>
        <source>Zu viele schwarze Bauern (%lld, höchstens 8).</source>
        <translation>Too many black pawns (%lld, at most 8).</translation>
    </message>
    <message>
        <source>Zu viele schwarze Figuren und Bauern (%lld, höchstens 16).</source>
        <translation>Too many black pieces and pawns (%lld, at most 16).</translation>
    </message>
    <message>
        <source>Zu viele schwarze Könige vorhanden (%lld, maximal 1 erlaubt).</source>
        <translation>Too many black kings (%lld, at most 1 allowed).</translation>
    </message>
    <message>
        <source>Zu viele weiße Bauern (%lld, höchstens 8).</source>
        <translation>Too many white pawns (%lld, at most 8).</translation>
    </message>
    <message>
        <source>Zu viele weiße Figuren und Bauern (%lld, höchstens 16).</source>
        <translation>Too many white pieces and pawns (%lld, at most 16).</translation>
    </message>
    <message>
        <source>Zu viele weiße Könige vorhanden (%lld, maximal 1 erlaubt).</source>
        <translation>Too many white kings (%lld, at most 1 allowed).</translation>
    </message>
    <message>
        <source>Zug zurück</source>
        <translation>Take back</translation>
    </message>
    <message>
        <source>Zug zurücknehmen und erneut versuchen</source>
        <translation>Take back the move and try again</translation>
    </message>
    <message>
        <source>Zug-Pfeil ein-/ausblenden</source>
        <translation>Show/hide move arrow</translation>
    </message>
    <message>
        <source>Zugfolge kopieren</source>
        <translation>Copy moves</translation>
    </message>
    <message>
        <source>Zugnummer: </source>
        <translation>Move number: </translation>
    </message>
    <message>
        <source>Zugpfeil für die Lösung anzeigen</source>
        <translation>Show the move arrow for the solution</translation>
    </message>
    <message>
        <source>Zugzwang</source>
        <translation>Zugzwang</translation>
    </message>
    <message>
        <source>Zum Anfang springen</source>
        <translation>Go to start</translation>
    </message>
    <message>
        <source>Zum Beispiel „Threads = 4“, „Hash = 256“, für lc0 oder Maia „WeightsFile = /Pfad/maia-1500.pb.gz“, für Fairy-Stockfish „UCI_Variant = crazyhouse“. Zeilen mit # werden übersprungen.</source>
        <translation>For example “Threads = 4”, “Hash = 256”, for lc0 or Maia “WeightsFile = /path/maia-1500.pb.gz”, for Fairy-Stockfish “UCI_Variant = crazyhouse”. Lines starting with # are skipped.</translation>
    </message>
    <message>
        <source>Zum Ende springen</source>
        <translation>Go to end</translation>
    </message>
    <message>
        <source>Zum Wiederholen</source>
        <translation>To repeat</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Zwei Figuren bieten gleichzeitig Schach</source>
        <translation>Two pieces give check at once</translation>
    </message>
    <message>
        <source>Zwei Läufer auf benachbarten Diagonalen setzen matt</source>
        <translation>Two bishops on adjacent diagonals give mate</translation>
    </message>
    <message>
        <source>Zwischenzug</source>
        <translation>Intermezzo</translation>
    </message>
    <message>
        <source>Züge der Partie (Klicke auf einen Zug zum Springen):</source>
        <translation>Moves of the game (click a move to jump to it):</translation>
    </message>
    <message>
        <source>bis %lld Steine</source>
        <translation>up to %lld pieces</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <source>externe Engine</source>
        <translation>external engine</translation>
    </message>
    <message>
        <source>gewonnen</source>
        <translation>won</translation>
    </message>
    <message>
        <source>gewonnen, aber Remis durch die 50-Züge-Regel</source>
        <translation>won, but drawn by the fifty-move rule</translation>
    </message>
    <message>
        <source>in %lld Zügen</source>
        <translation>in %lld moves</translation>
    </message>
    <message>
        <source>in 1 Zug</source>
        <translation>in 1 move</translation>
    </message>
    <message>
        <source>keine gewählt</source>
        <translation>none chosen</translation>
    </message>
    <message>
        <source>keine gültige Syzygy-Tabelle (falsche Kennung)</source>
        <translation>not a valid Syzygy table (wrong magic number)</translation>
    </message>
    <message>
        <source>keins</source>
        <translation>none</translation>
    </message>
    <message>
        <source>kurze Rochade</source>
        <translation>kingside castling</translation>
    </message>
    <message>
        <source>lange Rochade</source>
        <translation>queenside castling</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>nicht lesbar</source>
        <translation>not readable</translation>
    </message>
    <message>
        <source>schwarze Dame</source>
        <translation>black queen</translation>
    </message>
    <message>
        <source>schwarzer Bauer</source>
        <translation>black pawn</translation>
    </message>
    <message>
        <source>schwarzer König</source>
        <translation>black king</translation>
    </message>
    <message>
        <source>schwarzer Läufer</source>
        <translation>black bishop</translation>
    </message>
    <message>
        <source>schwarzer Springer</source>
        <translation>black knight</translation>
    </message>
    <message>
        <source>schwarzer Turm</source>
        <translation>black rook</translation>
    </message>
    <message>
        <source>unvollständig (kürzer als ihr Dateikopf angibt)</source>
        <translation>incomplete (shorter than its header says)</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>verloren, aber Remis durch die 50-Züge-Regel</source>
        <translation>lost, but drawn by the fifty-move rule</translation>
    </message>
    <message>
        <source>weiße Dame</source>
        <translation>white queen</translation>
    </message>
    <message>
        <source>weißer Bauer</source>
        <translation>white pawn</translation>
    </message>
    <message>
        <source>weißer König</source>
        <translation>white king</translation>
    </message>
    <message>
        <source>weißer Läufer</source>
        <translation>white bishop</translation>
    </message>
    <message>
        <source>weißer Springer</source>
        <translation>white knight</translation>
    </message>
    <message>
        <source>weißer Turm</source>
        <translation>white rook</translation>
    </message>
    <message>
        <source>werden berechnet …</source>
        <translation>being computed …</translation>
    </message>
    <message>
        <source>zu groß</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>zu lang, gelöst werden höchstens %lld Züge</source>
        <translation>too long, at most %lld moves are solved</translation>
    </message>
    <message>
        <source>zuletzt fehlerfrei</source>
        <translation>last time flawless</translation>
    </message>
    <message>
        <source>zuletzt mit Fehlern oder Hilfe gelöst</source>
        <translation>last solved with errors or help</translation>
    </message>
    <message>
        <source>zuletzt nicht gelöst</source>
        <translation>last time not solved</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ø Verlust: %lld Hundertstel</source>
        <translation>Average loss: %lld centipawns</translation>
    </message>
    <message>
        <source>Üben</source>
        <translation>Practise</translation>
    </message>
    <message>
        <source>Über Halvmark</source>
        <translation>About Halvmark</translation>
    </message>
    <message>
        <source>„%@“ enthält keine Partie.</source>
        <translation>“%@” contains no game.</translation>
    </message>
    <message>
        <source>„%@“ ist beschädigt und wurde nicht geladen.</source>
        <translation>“%@” is damaged and was not loaded.</translation>
    </message>
    <message>
        <source>„%@“ ist keine ausführbare Datei.</source>
        <translation>“%@” is not an executable file.</translation>
    </message>
    <message>
        <source>„%@“ ist tiefer als %lld Ebenen verschachtelt und wurde nicht geladen.</source>
        <translation>“%@” is nested deeper than %lld levels and was not loaded.</translation>
    </message>
    <message>
        <source>„%@“ ist von einem anderen Programm gesperrt.</source>
        <translation>“%@” is locked by another program.</translation>
    </message>
    <message>
        <source>„%@“ konnte nicht gelesen werden: %@</source>
        <translation>“%@” could not be read: %@</translation>
    </message>
    <message>
        <source>„%@“ konnte nicht gespeichert werden: %@</source>
        <translation>“%@” could not be saved: %@</translation>
    </message>
    <message>
        <source>„%@“ löschen?</source>
        <translation>Delete “%@”?</translation>
    </message>
    <message>
        <source>„game.id“ fehlt oder ist kein Text.</source>
        <translation>“game.id” is missing or not text.</translation>
    </message>
    <message>
        <source>„game.perf“ enthält einen Wert der falschen Art.</source>
        <translation>“game.perf” holds a value of the wrong kind.</translation>
    </message>
    <message>
        <source>„game.perf“ ist kein Objekt.</source>
        <translation>“game.perf” is not an object.</translation>
    </message>
    <message>
        <source>„game.pgn“ fehlt oder ist kein Text.</source>
        <translation>“game.pgn” is missing or not text.</translation>
    </message>
    <message>
        <source>„game.players“ enthält einen ungültigen Eintrag.</source>
        <translation>“game.players” holds an invalid entry.</translation>
    </message>
    <message>
        <source>„game.players“ ist keine Liste.</source>
        <translation>“game.players” is not a list.</translation>
    </message>
    <message>
        <source>„game“ enthält einen Wert der falschen Art.</source>
        <translation>“game” holds a value of the wrong kind.</translation>
    </message>
    <message>
        <source>„game“ fehlt.</source>
        <translation>“game” is missing.</translation>
    </message>
    <message>
        <source>„game“ ist kein Objekt.</source>
        <translation>“game” is not an object.</translation>
    </message>
    <message>
        <source>„puzzle.id“ fehlt oder ist kein Text.</source>
        <translation>“puzzle.id” is missing or not text.</translation>
    </message>
    <message>
        <source>„puzzle.rating“ fehlt oder ist keine Zahl.</source>
        <translation>“puzzle.rating” is missing or not a number.</translation>
    </message>
    <message>
        <source>„puzzle.solution“ fehlt oder ist keine Textliste.</source>
        <translation>“puzzle.solution” is missing or not a list of texts.</translation>
    </message>
    <message>
        <source>„puzzle.themes“ fehlt oder ist keine Textliste.</source>
        <translation>“puzzle.themes” is missing or not a list of texts.</translation>
    </message>
    <message>
        <source>„puzzle“ enthält einen Wert der falschen Art.</source>
        <translation>“puzzle” holds a value of the wrong kind.</translation>
    </message>
    <message>
        <source>„puzzle“ fehlt.</source>
        <translation>“puzzle” is missing.</translation>
    </message>
    <message>
        <source>„puzzle“ ist kein Objekt.</source>
        <translation>“puzzle” is not an object.</translation>
    </message>
</context>
</TS>
