<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Sendrovi</name>
    <message>
        <source>  … und %lld weitere</source>
        <translation>  … en nog %lld</translation>
    </message>
    <message>
        <source> (bester Zug %@)</source>
        <translation> (beste zet %@)</translation>
    </message>
    <message>
        <source> Mit „Halvmark“ als Analyse-Engine geht es ohne sie.</source>
        <translation> Met ‘Halvmark’ als analyse-engine lukt het zonder.</translation>
    </message>
    <message>
        <source> und wird %@</source>
        <translation> en promoveert tot %@</translation>
    </message>
    <message>
        <source> · Bestzeit %.0f s</source>
        <translation> · beste tijd %.0f s</translation>
    </message>
    <message>
        <source> · Lösungen oben als Linien wählbar</source>
        <translation> · oplossingen hierboven als varianten te kiezen</translation>
    </message>
    <message>
        <source>%@ %@, Bewertung %@</source>
        <translation>%@ %@, evaluatie %@</translation>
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
        <translation>%@ (%@, %@, standaard %@)</translation>
    </message>
    <message>
        <source>%@ (%@, Standard %@)</source>
        <translation>%@ (%@, standaard %@)</translation>
    </message>
    <message>
        <source>%@ Die bisherige Version konnte nicht zurückgebracht werden: %@</source>
        <translation>%@ De vorige versie kon niet worden teruggezet: %@</translation>
    </message>
    <message>
        <source>%@ Halvmark übernimmt diesen Zug.</source>
        <translation>%@ Halvmark neemt deze zet over.</translation>
    </message>
    <message>
        <source>%@ Min.</source>
        <translation>%@ min</translation>
    </message>
    <message>
        <source>%@ am Zug</source>
        <translation>%@ aan zet</translation>
    </message>
    <message>
        <source>%@ am Zug · %@</source>
        <translation>%@ aan zet · %@</translation>
    </message>
    <message>
        <source>%@ bereit</source>
        <translation>%@ gereed</translation>
    </message>
    <message>
        <source>%@ gewinnt forciert</source>
        <translation>%@ wint geforceerd</translation>
    </message>
    <message>
        <source>%@ gewinnt – Matt in %lld Zügen</source>
        <translation>%@ wint – mat in %lld zetten</translation>
    </message>
    <message>
        <source>%@ gewinnt – Matt in 1 Zug</source>
        <translation>%@ wint – mat in 1 zet</translation>
    </message>
    <message>
        <source>%@ hat aufgegeben. %@ gewinnt.</source>
        <translation>%@ heeft opgegeven. %@ wint.</translation>
    </message>
    <message>
        <source>%@ hat dein Remisangebot angenommen.</source>
        <translation>%@ heeft je remiseaanbod aangenomen.</translation>
    </message>
    <message>
        <source>%@ hat die Partie gewonnen.</source>
        <translation>%@ heeft de partij gewonnen.</translation>
    </message>
    <message>
        <source>%@ hat die Zeit überschritten. %@ gewinnt.</source>
        <translation>%@ heeft de tijd overschreden. %@ wint.</translation>
    </message>
    <message>
        <source>%@ hat die Zeit überschritten. Du gewinnst! 🎉</source>
        <translation>%@ heeft de tijd overschreden. Je wint! 🎉</translation>
    </message>
    <message>
        <source>%@ in %lld</source>
        <translation>%@ in %lld</translation>
    </message>
    <message>
        <source>%@ in %lld bewiesen (Nebenlösung: %lld weitere Schlüsselzüge)</source>
        <translation>%@ in %lld bewezen (nevenoplossing: %lld andere sleutelzetten)</translation>
    </message>
    <message>
        <source>%@ in %lld bewiesen (Nebenlösung: 1 weiterer Schlüsselzug)</source>
        <translation>%@ in %lld bewezen (nevenoplossing: 1 andere sleutelzet)</translation>
    </message>
    <message>
        <source>%@ in %lld bewiesen (eindeutiger Schlüsselzug)</source>
        <translation>%@ in %lld bewezen (unieke sleutelzet)</translation>
    </message>
    <message>
        <source>%@ in %lld: %@</source>
        <translation>%@ in %lld: %@</translation>
    </message>
    <message>
        <source>%@ in %lld: %lld Lösungen</source>
        <translation>%@ in %lld: %lld oplossingen</translation>
    </message>
    <message>
        <source>%@ in %lld: 1 Lösung</source>
        <translation>%@ in %lld: 1 oplossing</translation>
    </message>
    <message>
        <source>%@ in %lld: Zeitlimit erreicht</source>
        <translation>%@ in %lld: tijdslimiet bereikt</translation>
    </message>
    <message>
        <source>%@ in %lld: Zeitlimit erreicht, bisher %lld gefunden</source>
        <translation>%@ in %lld: tijdslimiet bereikt, tot nu toe %lld gevonden</translation>
    </message>
    <message>
        <source>%@ in %lld: keine Lösung</source>
        <translation>%@ in %lld: geen oplossing</translation>
    </message>
    <message>
        <source>%@ ist am Zug</source>
        <translation>%@ is aan zet</translation>
    </message>
    <message>
        <source>%@ ist schachmatt</source>
        <translation>%@ staat schaakmat</translation>
    </message>
    <message>
        <source>%@ kann seine Spielstärke nicht begrenzen und spielt mit voller Stärke.</source>
        <translation>%@ kan zijn speelsterkte niet beperken en speelt op volle sterkte.</translation>
    </message>
    <message>
        <source>%@ lehnt das Remis ab.</source>
        <translation>%@ weigert de remise.</translation>
    </message>
    <message>
        <source>%@ nach %@</source>
        <translation>%@ naar %@</translation>
    </message>
    <message>
        <source>%@ nimmt das Remis an.</source>
        <translation>%@ neemt de remise aan.</translation>
    </message>
    <message>
        <source>%@ rechnet …</source>
        <translation>%@ rekent …</translation>
    </message>
    <message>
        <source>%@ schlägt %@</source>
        <translation>%@ slaat op %@</translation>
    </message>
    <message>
        <source>%@ von %@ nach %@</source>
        <translation>%@ van %@ naar %@</translation>
    </message>
    <message>
        <source>%@ von %@ schlägt %@</source>
        <translation>%@ van %@ slaat op %@</translation>
    </message>
    <message>
        <source>%@ zieht (am Zug)</source>
        <translation>%@ zet (aan zet)</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message numerus="yes">
        <source>%@ · %n Partien</source>
        <translation>
            <numerusform>%@ · %n partij</numerusform>
            <numerusform>%@ · %n partijen</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ – %@</source>
        <translation>%@ – %@</translation>
    </message>
    <message>
        <source>%@ – besser %@</source>
        <translation>%@ – beter %@</translation>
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
        <translation>%lld%</translation>
    </message>
    <message>
        <source>%lld/%lld gelöst</source>
        <translation>%lld/%lld opgelost</translation>
    </message>
    <message>
        <source>%llu Knoten in %.2f s</source>
        <translation>%llu knopen in %.2f s</translation>
    </message>
    <message numerus="yes">
        <source>%n Halbzüge</source>
        <translation>
            <numerusform>%n halve zet</numerusform>
            <numerusform>%n halve zetten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Plies</source>
        <translation>
            <numerusform>%n halve zet</numerusform>
            <numerusform>%n halve zetten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Versuche · %@%@</source>
        <translation>
            <numerusform>%n poging · %@%@</numerusform>
            <numerusform>%n pogingen · %@%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unlesbare Einträge in „%@“ wurden übersprungen.</source>
        <translation>
            <numerusform>%n onleesbaar item in ‘%@’ is overgeslagen.</numerusform>
            <numerusform>%n onleesbare items in ‘%@’ zijn overgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>, Schach</source>
        <translation>, schaak</translation>
    </message>
    <message>
        <source>, Schachmatt</source>
        <translation>, schaakmat</translation>
    </message>
    <message>
        <source>, Tiefe </source>
        <translation>, diepte </translation>
    </message>
    <message>
        <source>, besser %@</source>
        <translation>, beter %@</translation>
    </message>
    <message>
        <source>1 Linie</source>
        <translation>1 variant</translation>
    </message>
    <message>
        <source>100 Halbzüge ohne Bauernzug oder Schlagfall erreicht.</source>
        <translation>100 halve zetten zonder pionzet of slagzet bereikt.</translation>
    </message>
    <message>
        <source>2 Linien</source>
        <translation>2 varianten</translation>
    </message>
    <message>
        <source>3 Linien</source>
        <translation>3 varianten</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ablenkung</source>
        <translation>Afleiding</translation>
    </message>
    <message>
        <source>Abzugsangriff</source>
        <translation>Aftrekaanval</translation>
    </message>
    <message>
        <source>Abzugsschach Matt</source>
        <translation>Mat met aftrekschaak</translation>
    </message>
    <message>
        <source>Achtung: Nebenlösung vorhanden! Zusätzliche Schlüsselzüge: </source>
        <translation>Let op: nevenoplossing aanwezig! Extra sleutelzetten: </translation>
    </message>
    <message>
        <source>Aktuelle FEN kopieren</source>
        <translation>Huidige FEN kopiëren</translation>
    </message>
    <message>
        <source>Aktuelle Stellung speichern …</source>
        <translation>Huidige stelling opslaan …</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen …</source>
        <translation>Alle instellingen opnieuw instellen …</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen?</source>
        <translation>Alle instellingen opnieuw instellen?</translation>
    </message>
    <message>
        <source>Alle Motive</source>
        <translation>Alle thema’s</translation>
    </message>
    <message>
        <source>Alle Motive (Zufall)</source>
        <translation>Alle thema’s (willekeurig)</translation>
    </message>
    <message>
        <source>Alle Verteidigungen nach %@:</source>
        <translation>Alle verdedigingen na %@:</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Als .pgn speichern …</source>
        <translation>Opslaan als .pgn …</translation>
    </message>
    <message>
        <source>Als Favorit markieren</source>
        <translation>Als favoriet markeren</translation>
    </message>
    <message>
        <source>Als PGN sichern …</source>
        <translation>Opslaan als PGN …</translation>
    </message>
    <message>
        <source>Alternative richtige Lösung! 🎯</source>
        <translation>Andere juiste oplossing! 🎯</translation>
    </message>
    <message>
        <source>Alternative richtige Mattführung! Starker Zug!</source>
        <translation>Andere juiste matvoering! Sterke zet!</translation>
    </message>
    <message>
        <source>Am Zug:</source>
        <translation>Aan zet:</translation>
    </message>
    <message>
        <source>An der Stelle der Einstellungsdatei „%@“ stand keine reguläre Datei. Sie wurde als „%@“ beiseitegelegt; die Einstellungen beginnen mit ihren Standardwerten.</source>
        <translation>Op de plaats van het instellingenbestand ‘%@’ stond geen gewoon bestand. Het is opzijgezet als ‘%@’; de instellingen beginnen met hun standaardwaarden.</translation>
    </message>
    <message>
        <source>An der Stelle der Einstellungsdatei „%@“ steht keine reguläre Datei, und sie ließ sich nicht beiseitelegen. Die Einstellungen beginnen mit ihren Standardwerten und werden nicht gespeichert.</source>
        <translation>Op de plaats van het instellingenbestand ‘%@’ staat geen gewoon bestand, en het kon niet opzij worden gezet. De instellingen beginnen met hun standaardwaarden en worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Analyse mit</source>
        <translation>Analyseren met</translation>
    </message>
    <message>
        <source>Analysieren</source>
        <translation>Analyseren</translation>
    </message>
    <message>
        <source>Anastasia-Matt</source>
        <translation>Anastasia-mat</translation>
    </message>
    <message>
        <source>Anastasias Matt</source>
        <translation>Anastasia-mat</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Anfänger</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Arabisches Matt</source>
        <translation>Arabisch mat</translation>
    </message>
    <message>
        <source>Auch gut! Laut Engine ist dieser Zug fast so stark wie der Zug der Lösungsreferenz.</source>
        <translation>Ook goed! Volgens de engine is deze zet bijna even sterk als de zet van de referentieoplossing.</translation>
    </message>
    <message>
        <source>Aufgabe aus dem Mittelspiel</source>
        <translation>Opgave uit het middenspel</translation>
    </message>
    <message>
        <source>Aufgabe aus der Endspielphase</source>
        <translation>Opgave uit het eindspel</translation>
    </message>
    <message>
        <source>Aufgabe aus der Eröffnungsphase</source>
        <translation>Opgave uit de opening</translation>
    </message>
    <message>
        <source>Aufgabe aus einer Partie eines Titelträgers</source>
        <translation>Opgave uit een partij van een titelhouder</translation>
    </message>
    <message>
        <source>Aufgabe dauerhaft für Offline-Nutzung speichern</source>
        <translation>Opgave bewaren voor offline gebruik</translation>
    </message>
    <message>
        <source>Aufgabe des Tages</source>
        <translation>Opgave van de dag</translation>
    </message>
    <message>
        <source>Aufgabe gelöst! 🏆</source>
        <translation>Opgave opgelost! 🏆</translation>
    </message>
    <message>
        <source>Aufgabe löschen</source>
        <translation>Opgave verwijderen</translation>
    </message>
    <message>
        <source>Aufgabe mit der ID &apos;%@&apos; wurde auf Lichess nicht gefunden.</source>
        <translation>Opgave met ID &apos;%@&apos; is op Lichess niet gevonden.</translation>
    </message>
    <message>
        <source>Aufgabe widerlegt</source>
        <translation>Opgave weerlegd</translation>
    </message>
    <message>
        <source>Aufgabe über ID laden</source>
        <translation>Opgave laden via ID</translation>
    </message>
    <message>
        <source>Aufgabe über ID laden…</source>
        <translation>Opgave laden via ID…</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Opgaven</translation>
    </message>
    <message>
        <source>Aufgaben-ID (z. B. 0TUB0 oder eabgq)</source>
        <translation>Opgave-ID (bijv. 0TUB0 of eabgq)</translation>
    </message>
    <message>
        <source>Aufgabenbibliothek</source>
        <translation>Opgavenbibliotheek</translation>
    </message>
    <message>
        <source>Aufgabenbibliothek …</source>
        <translation>Opgavenbibliotheek …</translation>
    </message>
    <message>
        <source>Aufgabenblatt als PDF sichern …</source>
        <translation>Opgavenblad als pdf opslaan …</translation>
    </message>
    <message>
        <source>Aufgabenblatt als PDF …</source>
        <translation>Opgavenblad als pdf …</translation>
    </message>
    <message>
        <source>Aufgabenblatt drucken …</source>
        <translation>Opgavenblad afdrukken …</translation>
    </message>
    <message>
        <source>Aufgabenmotiv / Thema</source>
        <translation>Opgavemotief / thema</translation>
    </message>
    <message>
        <source>Aufgabenziel:</source>
        <translation>Doel:</translation>
    </message>
    <message>
        <source>Aufgabenziele</source>
        <translation>Opgavedoelen</translation>
    </message>
    <message>
        <source>Aufgeben</source>
        <translation>Opgeven</translation>
    </message>
    <message>
        <source>Aufs Brett</source>
        <translation>Naar het bord</translation>
    </message>
    <message>
        <source>Aus Zwischenablage einfügen</source>
        <translation>Plakken van klembord</translation>
    </message>
    <message>
        <source>Aus dieser Stellung gegen Halvmark spielen</source>
        <translation>Vanuit deze stelling tegen Halvmark spelen</translation>
    </message>
    <message>
        <source>Aus gespeicherten Aufgaben entfernen</source>
        <translation>Verwijderen uit bewaarde opgaven</translation>
    </message>
    <message>
        <source>Ausgangsstellung</source>
        <translation>Beginstelling</translation>
    </message>
    <message>
        <source>Ausgleich</source>
        <translation>Gelijkmaken</translation>
    </message>
    <message>
        <source>Auswählen …</source>
        <translation>Kiezen …</translation>
    </message>
    <message>
        <source>Automatische Updates setzen voraus, dass Halvmark und das Update mit einem Signaturschlüssel des Halvmark-Projekts signiert sind; diese Halvmark-Version ist es nicht.</source>
        <translation>Automatische updates vereisen dat Halvmark en de update zijn ondertekend met een ondertekeningssleutel van het Halvmark-project; deze versie van Halvmark is dat niet.</translation>
    </message>
    <message>
        <source>Autoplay anhalten</source>
        <translation>Automatisch afspelen stoppen</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Bauer</source>
        <translation>Pion</translation>
    </message>
    <message>
        <source>Bauerneinheiten (Weiß)</source>
        <translation>Pioneenheden (wit)</translation>
    </message>
    <message>
        <source>Bauernendspiel</source>
        <translation>Pionneneindspel</translation>
    </message>
    <message>
        <source>Bauernumwandlung</source>
        <translation>Promotie</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Bearbeiten &gt; Widerrufen (Strg+Z)</source>
        <translation>Bewerken &gt; Ongedaan maken (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Bearbeiten &gt; Wiederholen (Strg+Umschalt+Z)</source>
        <translation>Bewerken &gt; Opnieuw (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Bedenkzeit (Stufe Ruvo)</source>
        <translation>Bedenktijd (niveau Ruvo)</translation>
    </message>
    <message>
        <source>Bedenkzeit Engine:</source>
        <translation>Bedenktijd engine:</translation>
    </message>
    <message>
        <source>Bedenkzeit: %.1f Sekunden</source>
        <translation>Bedenktijd: %.1f seconden</translation>
    </message>
    <message>
        <source>Bedenkzeit: %.1f s</source>
        <translation>Bedenktijd: %.1f s</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Beide Seiten ziehen selbst; du schaust zu.</source>
        <translation>Beide kanten spelen zelf; jij kijkt toe.</translation>
    </message>
    <message>
        <source>Beim Start nach Updates suchen</source>
        <translation>Bij het starten naar updates zoeken</translation>
    </message>
    <message>
        <source>Beliebig</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Beliebig (Zufall)</source>
        <translation>Maakt niet uit (willekeurig)</translation>
    </message>
    <message>
        <source>Berechne Tiefe %lld • %lld Knoten analysiert...</source>
        <translation>Bereken diepte %lld • %lld knopen geanalyseerd...</translation>
    </message>
    <message>
        <source>Berechne stärksten Gegenzug...</source>
        <translation>Sterkste tegenzet berekenen...</translation>
    </message>
    <message>
        <source>Bewerte Stellung %@ von %@ …</source>
        <translation>Stelling %@ van %@ evalueren …</translation>
    </message>
    <message>
        <source>Bewertet von %@</source>
        <translation>Geëvalueerd door %@</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Evaluatie</translation>
    </message>
    <message>
        <source>Bewertung %+.2f</source>
        <translation>Evaluatie %+.2f</translation>
    </message>
    <message>
        <source>Bewertung: %+.2f</source>
        <translation>Evaluatie: %+.2f</translation>
    </message>
    <message>
        <source>Bewertungsverlauf der Partie aus Sicht von Weiß</source>
        <translation>Evaluatieverloop van de partij vanuit wit gezien</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Bild sichern …</source>
        <translation>Afbeelding opslaan …</translation>
    </message>
    <message>
        <source>Bitte gib eine gültige Lichess-Aufgaben-ID ein.</source>
        <translation>Voer een geldige Lichess-opgave-ID in.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Bodens Matt</source>
        <translation>Bodens mat</translation>
    </message>
    <message>
        <source>Brett</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Brett drehen (Schwarz / Weiß Ansicht)</source>
        <translation>Bord draaien (zwart / wit)</translation>
    </message>
    <message>
        <source>Brett leeren</source>
        <translation>Bord leegmaken</translation>
    </message>
    <message>
        <source>Brett, Löser und Spiel erhalten wieder ihre Standardwerte. Bibliothek, Trainingsverlauf und die laufende Partie bleiben erhalten.</source>
        <translation>Bord, oplosser en spel krijgen weer hun standaardwaarden. Bibliotheek, trainingsgeschiedenis en de lopende partij blijven behouden.</translation>
    </message>
    <message>
        <source>Brett-Editor</source>
        <translation>Bordeditor</translation>
    </message>
    <message>
        <source>Brett: Pfeiltasten bewegen die Feldmarkierung, Leertaste oder Eingabe wählt eine Figur bzw. zieht. Im Löser blättern ←/→ durch die Lösung, ↑/↓ springen an Anfang und Ende, die Leertaste startet oder stoppt die Suche, wenn das Brett nicht ausgewählt ist.</source>
        <translation>Bord: de pijltoetsen verplaatsen de veldmarkering, spatie of Enter kiest een stuk of doet de zet. In de oplosser bladeren ←/→ door de oplossing, ↑/↓ springen naar begin en einde, en de spatiebalk start of stopt het zoeken als het bord niet geselecteerd is.</translation>
    </message>
    <message>
        <source>Dame</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Damenendspiel</source>
        <translation>Dame-eindspel</translation>
    </message>
    <message>
        <source>Damenmatt, bei dem die eigenen Figuren den Fluchtweg sperren</source>
        <translation>Damemat waarbij de eigen stukken de vluchtweg versperren</translation>
    </message>
    <message>
        <source>Das Archiv ist zu groß.</source>
        <translation>Het archief is te groot.</translation>
    </message>
    <message>
        <source>Das Ausgangsfeld %@ des Doppelschritts ist besetzt</source>
        <translation>Het beginveld %@ van de dubbele pionzet is bezet</translation>
    </message>
    <message>
        <source>Das Installationsprogramm konnte nicht gestartet werden: %@</source>
        <translation>Het installatieprogramma kon niet worden gestart: %@</translation>
    </message>
    <message>
        <source>Das Programm antwortet nicht als UCI-Engine (kein „uciok“).</source>
        <translation>Het programma antwoordt niet als UCI-engine (geen ‘uciok’).</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht ersetzt werden: %@</source>
        <translation>Het programma kon niet worden vervangen: %@</translation>
    </message>
    <message>
        <source>Das Startfeld des stärksten Zuges ist orange hervorgehoben!</source>
        <translation>Het beginveld van de sterkste zet is oranje gemarkeerd!</translation>
    </message>
    <message>
        <source>Das Update ist fehlgeschlagen: %@</source>
        <translation>De update is mislukt: %@</translation>
    </message>
    <message>
        <source>Das Update ist nicht für die installierte Halvmark-App oder nicht vom selben Team signiert.</source>
        <translation>De update is niet ondertekend voor de geïnstalleerde Halvmark-app of niet door hetzelfde team.</translation>
    </message>
    <message>
        <source>Das Update ist nicht neuer als die installierte Version (installiert %@ (Build %@), Update %@ (Build %@)).</source>
        <translation>De update is niet nieuwer dan de geïnstalleerde versie (geïnstalleerd %@ (build %@), update %@ (build %@)).</translation>
    </message>
    <message>
        <source>Das Update-Archiv ist ungültig: %@</source>
        <translation>Het updatearchief is ongeldig: %@</translation>
    </message>
    <message>
        <source>Das Update-Programm ist ungültig: %@</source>
        <translation>Het programma in de update is ongeldig: %@</translation>
    </message>
    <message>
        <source>Das Ziel ist kein Halvmark-Programmpaket: %@</source>
        <translation>Het doel is geen Halvmark-programmapakket: %@</translation>
    </message>
    <message>
        <source>Das heruntergeladene Programm ist ungültig: %@</source>
        <translation>Het gedownloade programma is ongeldig: %@</translation>
    </message>
    <message>
        <source>Das heruntergeladene Update hat die falsche Größe (erwartet %lld, erhalten %lld Bytes)%@.</source>
        <translation>De gedownloade update heeft de verkeerde grootte (verwacht %lld, ontvangen %lld bytes)%@.</translation>
    </message>
    <message>
        <source>Das heruntergeladene Update-Archiv entspricht nicht mehr seiner geprüften SHA-256-Prüfsumme.</source>
        <translation>Het gedownloade updatearchief komt niet meer overeen met zijn gecontroleerde SHA-256-controlesom.</translation>
    </message>
    <message>
        <source>Das heruntergeladene Update-Archiv ist ungültig: %@</source>
        <translation>Het gedownloade updatearchief is ongeldig: %@</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Dateikopf beschädigt</source>
        <translation>bestandskop beschadigd</translation>
    </message>
    <message>
        <source>Deine Farbe:</source>
        <translation>Jouw kleur:</translation>
    </message>
    <message>
        <source>Deine Zeit ist abgelaufen. %@ gewinnt.</source>
        <translation>Je tijd is om. %@ wint.</translation>
    </message>
    <message>
        <source>Der Computer antwortet...</source>
        <translation>De computer antwoordt...</translation>
    </message>
    <message>
        <source>Der Doppelschritt kann das Schach nicht gegeben haben</source>
        <translation>De dubbele stap kan het schaak niet hebben gegeven</translation>
    </message>
    <message>
        <source>Der Download hat zu lange gedauert und wurde abgebrochen.</source>
        <translation>De download duurde te lang en is afgebroken.</translation>
    </message>
    <message>
        <source>Der Download ist ins Stocken geraten und wurde abgebrochen.</source>
        <translation>De download liep vast en is afgebroken.</translation>
    </message>
    <message>
        <source>Der Download ist kein Update-Archiv: Der Server lieferte %lld statt %lld Bytes%@. Bitte prüfen, ob das Archiv wirklich neben appcast.json liegt.</source>
        <translation>De download is geen updatearchief: de server leverde %lld in plaats van %lld bytes%@. Controleer of het archief echt naast appcast.json staat.</translation>
    </message>
    <message>
        <source>Der Halvmark-Updatefeed ist noch nicht veröffentlicht: </source>
        <translation>De Halvmark-updatefeed is nog niet gepubliceerd: </translation>
    </message>
    <message>
        <source>Der Installationsplan nennt eine Statusdatei außerhalb des Update-Ordners: %@</source>
        <translation>Het installatieplan noemt een statusbestand buiten de updatemap: %@</translation>
    </message>
    <message>
        <source>Der Ordner „%@“ konnte nicht angelegt werden.</source>
        <translation>De map ‘%@’ kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Der Pfad des Archivs ist nicht absolut: %@</source>
        <translation>Het pad van het archief is niet absoluut: %@</translation>
    </message>
    <message>
        <source>Der Proxy-Server ist nicht erreichbar.</source>
        <translation>De proxyserver is niet bereikbaar.</translation>
    </message>
    <message>
        <source>Der Server %@ hat die Verbindung abgelehnt.</source>
        <translation>De server %@ heeft de verbinding geweigerd.</translation>
    </message>
    <message>
        <source>Der Server %@ hat die Verbindung unerwartet geschlossen.</source>
        <translation>De server %@ heeft de verbinding onverwacht gesloten.</translation>
    </message>
    <message>
        <source>Der Server %@ hat nicht rechtzeitig geantwortet.</source>
        <translation>De server %@ heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>Der Server %@ leitet zu oft weiter.</source>
        <translation>De server %@ stuurt te vaak door.</translation>
    </message>
    <message>
        <source>Der Server %@ wurde nicht gefunden. Besteht eine Internetverbindung?</source>
        <translation>De server %@ is niet gevonden. Is er een internetverbinding?</translation>
    </message>
    <message>
        <source>Der Update-Feed enthält keine gültige Größe und SHA-256-Prüfsumme.</source>
        <translation>De updatefeed bevat geen geldige grootte en SHA-256-controlesom.</translation>
    </message>
    <message>
        <source>Der Update-Helfer fehlt im Programmpaket von Halvmark.</source>
        <translation>De updatehelper ontbreekt in het programmapakket van Halvmark.</translation>
    </message>
    <message>
        <source>Der Update-Server antwortet mit HTTP %lld. Bitte später erneut versuchen.</source>
        <translation>De updateserver antwoordt met HTTP %lld. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Der Update-Server hat unerwartet geantwortet.</source>
        <translation>De updateserver gaf een onverwacht antwoord.</translation>
    </message>
    <message>
        <source>Der Update-Server liefert eine Webseite statt des Halvmark-Updatefeeds. appcast.json und das zugehörige Update-Archiv müssen unter %@ veröffentlicht werden.</source>
        <translation>De updateserver levert een webpagina in plaats van de Halvmark-updatefeed. appcast.json en het bijbehorende updatearchief moeten op %@ worden gepubliceerd.</translation>
    </message>
    <message>
        <source>Der Updatefeed enthält kein gültiges Halvmark-JSON: </source>
        <translation>De updatefeed bevat geen geldige Halvmark-JSON: </translation>
    </message>
    <message>
        <source>Der Zug führt zum Patt, verlangt ist jedoch Schachmatt.</source>
        <translation>De zet leidt tot pat, maar schaakmat is gevraagd.</translation>
    </message>
    <message>
        <source>Der am Zug befindliche Spieler hat keine legalen Züge und steht nicht im Schach.</source>
        <translation>De speler aan zet heeft geen legale zetten en staat niet schaak.</translation>
    </message>
    <message>
        <source>Der einzige Zug, der Material oder die Partie rettet</source>
        <translation>De enige zet die materiaal of de partij redt</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Diagramm &amp; Aufgabenblatt:</source>
        <translation>Diagram &amp; opgavenblad:</translation>
    </message>
    <message>
        <source>Diagramm als Bild sichern …</source>
        <translation>Diagram als afbeelding opslaan …</translation>
    </message>
    <message>
        <source>Diagramm kopieren</source>
        <translation>Diagram kopiëren</translation>
    </message>
    <message>
        <source>Die Adresse wurde auf dem Server %@ nicht gefunden.</source>
        <translation>Het adres is niet gevonden op de server %@.</translation>
    </message>
    <message>
        <source>Die Analyse wurde abgebrochen.</source>
        <translation>De analyse is afgebroken.</translation>
    </message>
    <message>
        <source>Die Anfrage an die Engine wurde abgebrochen.</source>
        <translation>Het verzoek aan de engine is afgebroken.</translation>
    </message>
    <message>
        <source>Die Anfrage hat zu lange gedauert.</source>
        <translation>Het verzoek duurde te lang.</translation>
    </message>
    <message>
        <source>Die Antwort ist kein JSON-Objekt.</source>
        <translation>Het antwoord is geen JSON-object.</translation>
    </message>
    <message>
        <source>Die Antwort ist kein gültiges JSON.</source>
        <translation>Het antwoord is geen geldige JSON.</translation>
    </message>
    <message>
        <source>Die Aufgabe wird aus der Bibliothek entfernt. Der Trainingsverlauf bleibt erhalten.</source>
        <translation>De opgave wordt uit de bibliotheek verwijderd. De trainingsgeschiedenis blijft behouden.</translation>
    </message>
    <message>
        <source>Die Aufgaben-ID findest du am Ende jedes Lichess-Trainingslinks, z. B. </source>
        <translation>De opgave-ID staat aan het eind van elke Lichess-trainingslink, bijv. </translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gesichert werden: %@</source>
        <translation>Het bestand kon niet worden opgeslagen: %@</translation>
    </message>
    <message>
        <source>Die Datei wurde unverändert als „%@“ aufbewahrt.</source>
        <translation>Het bestand is ongewijzigd bewaard als ‘%@’.</translation>
    </message>
    <message>
        <source>Die Datei „%@“ konnte nicht gelesen werden.</source>
        <translation>Het bestand ‘%@’ kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Die Datei „%@“ konnte nicht gespeichert werden.</source>
        <translation>Het bestand ‘%@’ kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gelesen werden.</source>
        <translation>De instellingen konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>Die Einstellungen und gespeicherte Daten konnten nicht vollständig gelesen werden.</source>
        <translation>De instellingen en opgeslagen gegevens konden niet volledig worden gelezen.</translation>
    </message>
    <message>
        <source>Die Engine brauchte zu lange; die Aufgabe hat noch keine Lösungsreferenz.</source>
        <translation>De engine had te veel tijd nodig; de opgave heeft nog geen referentieoplossing.</translation>
    </message>
    <message>
        <source>Die Engine brauchte zu lange; dieser Zug bleibt unbewertet. Bitte noch einmal versuchen.</source>
        <translation>De engine had te veel tijd nodig; deze zet blijft onbeoordeeld. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Die Engine hat einen ungültigen Zug gesendet („%@“).</source>
        <translation>De engine stuurde een ongeldige zet (‘%@’).</translation>
    </message>
    <message>
        <source>Die Engine hat keine Bewertung geliefert.</source>
        <translation>De engine gaf geen evaluatie.</translation>
    </message>
    <message>
        <source>Die Engine hat nicht rechtzeitig geantwortet.</source>
        <translation>De engine heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>Die Engine kennt diese Optionen nicht: %@</source>
        <translation>De engine kent deze opties niet: %@</translation>
    </message>
    <message>
        <source>Die Engine konnte nicht gestartet werden: %@</source>
        <translation>De engine kon niet worden gestart: %@</translation>
    </message>
    <message>
        <source>Die Installation des Updates konnte nicht vorbereitet werden: %@</source>
        <translation>De installatie van de update kon niet worden voorbereid: %@</translation>
    </message>
    <message>
        <source>Die Installation wurde unterbrochen und rückgängig gemacht.</source>
        <translation>De installatie is onderbroken en teruggedraaid.</translation>
    </message>
    <message>
        <source>Die Installation wurde unterbrochen.</source>
        <translation>De installatie is onderbroken.</translation>
    </message>
    <message>
        <source>Die Könige stehen direkt nebeneinander.</source>
        <translation>De koningen staan direct naast elkaar.</translation>
    </message>
    <message>
        <source>Die Lichess-Aufgabe enthält keine Lösungszüge.</source>
        <translation>De Lichess-opgave bevat geen oplossingszetten.</translation>
    </message>
    <message>
        <source>Die PGN-Eingabe ist leer.</source>
        <translation>De PGN-invoer is leeg.</translation>
    </message>
    <message>
        <source>Die Partei am Zug steht bereits im Schachmatt.</source>
        <translation>De partij aan zet staat al schaakmat.</translation>
    </message>
    <message>
        <source>Die Programmkennung stimmt nicht überein.</source>
        <translation>De programma-ID komt niet overeen.</translation>
    </message>
    <message>
        <source>Die SHA-256-Prüfung des heruntergeladenen Updates ist fehlgeschlagen.</source>
        <translation>De SHA-256-controle van de gedownloade update is mislukt.</translation>
    </message>
    <message>
        <source>Die Signatur passt nicht zu Halvmark oder stammt von einem anderen Team.</source>
        <translation>De handtekening hoort niet bij Halvmark of komt van een ander team.</translation>
    </message>
    <message>
        <source>Die Sperrdatei für „%@“ konnte nicht angelegt werden.</source>
        <translation>Het vergrendelingsbestand voor ‘%@’ kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Die UCI-Engine konnte nicht installiert werden: %@</source>
        <translation>De UCI-engine kon niet worden geïnstalleerd: %@</translation>
    </message>
    <message>
        <source>Die UCI-Engine liegt jetzt unter %@. Wähle diese Datei in deinem Schachprogramm als UCI-Engine aus.</source>
        <translation>De UCI-engine staat nu in %@. Kies dit bestand als UCI-engine in je schaakprogramma.</translation>
    </message>
    <message>
        <source>Die Uhr steht. Mit „Fortsetzen“ geht es weiter.</source>
        <translation>De klok staat stil. Met ‘Hervatten’ gaat het verder.</translation>
    </message>
    <message>
        <source>Die Update-Adresse muss HTTPS verwenden und auf demselben Server liegen wie der Update-Feed.</source>
        <translation>Het updateadres moet HTTPS gebruiken en op dezelfde server staan als de updatefeed.</translation>
    </message>
    <message>
        <source>Die Update-Suche ist fehlgeschlagen: %@</source>
        <translation>Zoeken naar updates is mislukt: %@</translation>
    </message>
    <message>
        <source>Die Versionsnummer oder der Build im Updatefeed ist länger als 40 Zeichen.</source>
        <translation>Het versienummer of de build in de updatefeed is langer dan 40 tekens.</translation>
    </message>
    <message>
        <source>Die aktuelle Partie ist noch im Gange. Möchtest du sie wirklich verwerfen und eine neue Partie beginnen?</source>
        <translation>De huidige partij is nog bezig. Wil je die echt weggooien en een nieuwe partij beginnen?</translation>
    </message>
    <message>
        <source>Die aktuelle Stellung ist ungültig und kann nicht gespeichert werden.</source>
        <translation>De huidige stelling is ongeldig en kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Die externe Engine zieht mit der Bedenkzeit der Stufe Ruvo oder nach der Schachuhr. Die Begrenzung nutzt die UCI-Optionen UCI_LimitStrength und UCI_Elo (Stockfish: 1320–3190).</source>
        <translation>De externe engine speelt met de bedenktijd van niveau Ruvo of volgens de schaakklok. De beperking gebruikt de UCI-opties UCI_LimitStrength en UCI_Elo (Stockfish: 1320–3190).</translation>
    </message>
    <message>
        <source>Die freie Suche rechnet eine feste Zahl Halbzüge voraus oder so weit, wie die Bedenkzeit reicht. Ein angezeigtes Matt ist sicher; ein „Nicht gefunden“ bedeutet nur, dass innerhalb der Grenze keines gefunden wurde. Für Aufgaben „Matt in n“ gibt es den exakten Beweis mit Lösungsbaum und Prüfung auf Nebenlösungen – er ist langsamer, aber vollständig.</source>
        <translation>Het vrije zoeken rekent een vast aantal halve zetten vooruit, of zo ver als de bedenktijd reikt. Een getoond mat is zeker; ‘niet gevonden’ betekent alleen dat er binnen de grens geen is gevonden. Voor opgaven ‘mat in n’ is er het exacte bewijs met oplossingsboom en controle op nevenoplossingen – langzamer, maar volledig.</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart von Halvmark.</source>
        <translation>De nieuwe taal geldt na een herstart van Halvmark.</translation>
    </message>
    <message>
        <source>Diese Fassung von Halvmark enthält keine UCI-Engine.</source>
        <translation>Deze versie van Halvmark bevat geen UCI-engine.</translation>
    </message>
    <message>
        <source>Dieselbe Stellung ist zum dritten Mal entstanden.</source>
        <translation>Dezelfde stelling is voor de derde keer ontstaan.</translation>
    </message>
    <message>
        <source>Dieser Build enthält keinen Release-Schlüssel und kann daher keine Updates installieren; er sucht nicht nach Updates.</source>
        <translation>Deze build bevat geen releasesleutel en kan daarom geen updates installeren; hij zoekt niet naar updates.</translation>
    </message>
    <message>
        <source>Dieser Zug führt nicht zur geforderten Mattführung.</source>
        <translation>Deze zet leidt niet tot het gevraagde mat.</translation>
    </message>
    <message>
        <source>Dieser Zug weicht von der Referenzlösung ab.</source>
        <translation>Deze zet wijkt af van de referentieoplossing.</translation>
    </message>
    <message>
        <source>Doppelläufermatt</source>
        <translation>Mat met twee lopers</translation>
    </message>
    <message>
        <source>Doppelschach</source>
        <translation>Dubbelschaak</translation>
    </message>
    <message>
        <source>Doppelschach Matt</source>
        <translation>Mat met dubbelschaak</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Afdrukken …</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>Jij</translation>
    </message>
    <message>
        <source>Du bist am Zug (%@)</source>
        <translation>Jij bent aan zet (%@)</translation>
    </message>
    <message>
        <source>Du kannst jede geladene Lichess-Aufgabe mit dem Lesezeichen-Symbol dauerhaft speichern. Gespeicherte Aufgaben sind auch offline vollständig spielbar.</source>
        <translation>Met het bladwijzersymbool kun je elke geladen Lichess-opgave blijvend bewaren. Bewaarde opgaven zijn ook offline volledig speelbaar.</translation>
    </message>
    <message>
        <source>Du spielst die unter „Deine Farbe“ (Gegen Engine) gewählte Seite; wer am Zug ist, beginnt.</source>
        <translation>Je speelt de kant die bij ‘Jouw kleur’ (Tegen engine) is gekozen; wie aan zet is, begint.</translation>
    </message>
    <message>
        <source>Eigene Aufgaben und Training</source>
        <translation>Eigen opgaven en training</translation>
    </message>
    <message>
        <source>Ein Bauer wird umgewandelt oder droht es</source>
        <translation>Een pion promoveert of dreigt te promoveren</translation>
    </message>
    <message>
        <source>Ein Feld oder eine Linie wird für eine andere Figur frei gemacht</source>
        <translation>Een veld of lijn wordt vrijgemaakt voor een ander stuk</translation>
    </message>
    <message>
        <source>Ein Zug greift zwei Figuren gleichzeitig an</source>
        <translation>Eén zet valt twee stukken tegelijk aan</translation>
    </message>
    <message>
        <source>Ein Zug ohne Schach und Schlagen, der die Drohung vorbereitet</source>
        <translation>Een zet zonder schaak of slaan die de dreiging voorbereidt</translation>
    </message>
    <message>
        <source>Ein Zug vorwärts</source>
        <translation>Eén zet vooruit</translation>
    </message>
    <message>
        <source>Ein Zug zurück</source>
        <translation>Eén zet terug</translation>
    </message>
    <message>
        <source>Ein unerwarteter Zug vor dem erwarteten Rückschlag</source>
        <translation>Een onverwachte zet vóór het verwachte terugslaan</translation>
    </message>
    <message>
        <source>Ein weit vorgerückter Bauer entscheidet die Aufgabe</source>
        <translation>Een ver opgerukte pion beslist de opgave</translation>
    </message>
    <message>
        <source>Eindeutige Lösung (keine Nebenlösungen)</source>
        <translation>Unieke oplossing (geen nevenoplossingen)</translation>
    </message>
    <message>
        <source>Eine FEN beschreibt eine Stellung in einer Zeile: Figuren von Reihe 8 bis 1 (Großbuchstaben Weiß, Kleinbuchstaben Schwarz, Ziffern für leere Felder), dann wer am Zug ist (w/b), Rochaderechte (KQkq), das En-passant-Feld, der Halbzugzähler für die 50-Züge-Regel und die Zugnummer. Einfügen im Löser oder über „PGN / FEN“; Halvmark prüft die Stellung auf Regelverstöße.</source>
        <translation>Een FEN beschrijft een stelling in één regel: de stukken van rij 8 tot 1 (hoofdletters voor wit, kleine letters voor zwart, cijfers voor lege velden), dan wie aan zet is (w/b), de rokaderechten (KQkq), het en-passantveld, de halvezettenteller voor de 50-zettenregel en het zetnummer. Plak haar in de oplosser of via ‘PGN / FEN’; Halvmark controleert de stelling op regelovertredingen.</translation>
    </message>
    <message>
        <source>Eine Figur hat kein sicheres Feld mehr und geht verloren</source>
        <translation>Een stuk heeft geen veilig veld meer en gaat verloren</translation>
    </message>
    <message>
        <source>Eine Figur kann nicht ziehen, ohne eine wertvollere preiszugeben</source>
        <translation>Een stuk kan niet zetten zonder een waardevoller stuk prijs te geven</translation>
    </message>
    <message>
        <source>Eine Figur steht ungedeckt und kann geschlagen werden</source>
        <translation>Een stuk staat ongedekt en kan worden geslagen</translation>
    </message>
    <message>
        <source>Eine Figur unterbricht die Verbindung gegnerischer Figuren</source>
        <translation>Een stuk verbreekt de verbinding tussen vijandelijke stukken</translation>
    </message>
    <message>
        <source>Eine Figur wirkt durch eine andere hindurch</source>
        <translation>Een stuk werkt door een ander stuk heen</translation>
    </message>
    <message>
        <source>Eine UCI-Engine wie Stockfish dient im Löser als unabhängiger Vergleich. Halvmark lädt keine Engine herunter; installiere sie selbst (z. B. mit „apt install stockfish“) und wähle die Programmdatei aus.</source>
        <translation>Een UCI-engine zoals Stockfish dient in de oplosser als onafhankelijke vergelijking. Halvmark downloadt geen engine; installeer die zelf (bijv. met ‘apt install stockfish’) en kies het programmabestand.</translation>
    </message>
    <message>
        <source>Eine entscheidende Gewinnstellung erreichen</source>
        <translation>Een beslissende winststelling bereiken</translation>
    </message>
    <message>
        <source>Eine gegnerische Figur wird auf ein ungünstiges Feld gelockt</source>
        <translation>Een vijandelijk stuk wordt naar een ongunstig veld gelokt</translation>
    </message>
    <message>
        <source>Eine verteidigende Figur wird von ihrer Aufgabe abgelenkt</source>
        <translation>Een verdedigend stuk wordt van zijn taak afgeleid</translation>
    </message>
    <message>
        <source>Eine wertvolle Figur wird angegriffen und gibt die dahinter frei</source>
        <translation>Een waardevol stuk wordt aangevallen en geeft het stuk erachter prijs</translation>
    </message>
    <message>
        <source>Eine ziehende Figur gibt den Angriff einer anderen frei</source>
        <translation>Een stuk dat wegzet, opent de aanval van een ander stuk</translation>
    </message>
    <message>
        <source>Einen deutlichen Vorteil erspielen</source>
        <translation>Een duidelijk voordeel behalen</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Eingefügter Text</source>
        <translation>Geplakte tekst</translation>
    </message>
    <message>
        <source>Eingesperrte Figur</source>
        <translation>Ingesloten stuk</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Einstellungen (Strg+,)</source>
        <translation>Instellingen (Ctrl+,)</translation>
    </message>
    <message>
        <source>Einstellungen …</source>
        <translation>Instellingen …</translation>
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
        <translation>En-passantveld &apos;%@&apos; ongeldig: %@.</translation>
    </message>
    <message>
        <source>Endspiel</source>
        <translation>Eindspel</translation>
    </message>
    <message>
        <source>Endspiel mit Damen und Bauern</source>
        <translation>Eindspel met dames en pionnen</translation>
    </message>
    <message>
        <source>Endspiel mit Läufern und Bauern</source>
        <translation>Eindspel met lopers en pionnen</translation>
    </message>
    <message>
        <source>Endspiel mit Springern und Bauern</source>
        <translation>Eindspel met paarden en pionnen</translation>
    </message>
    <message>
        <source>Endspiel mit Türmen und Bauern</source>
        <translation>Eindspel met torens en pionnen</translation>
    </message>
    <message>
        <source>Endspiel nur mit Königen und Bauern</source>
        <translation>Eindspel met alleen koningen en pionnen</translation>
    </message>
    <message>
        <source>Endspieldatenbank: %@</source>
        <translation>Eindspeltabel: %@</translation>
    </message>
    <message>
        <source>Endspieldatenbanken</source>
        <translation>Eindspeltabellen</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Erneut suchen</source>
        <translation>Opnieuw zoeken</translation>
    </message>
    <message>
        <source>Erneut versuchen</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ersticktes Matt</source>
        <translation>Stikmat</translation>
    </message>
    <message>
        <source>Erwiderung: </source>
        <translation>Antwoord: </translation>
    </message>
    <message>
        <source>Eröffnung</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Eröffnungsbuch</source>
        <translation>Openingsboek</translation>
    </message>
    <message>
        <source>Eröffnungsbuch verwenden</source>
        <translation>Openingsboek gebruiken</translation>
    </message>
    <message>
        <source>Exportieren (PGN / FEN)</source>
        <translation>Exporteren (PGN / FEN)</translation>
    </message>
    <message>
        <source>Externe Engine</source>
        <translation>Externe engine</translation>
    </message>
    <message>
        <source>Externe UCI-Engine mit Elo %lld.</source>
        <translation>Externe UCI-engine met Elo %lld.</translation>
    </message>
    <message>
        <source>Externe UCI-Engine mit voller Stärke.</source>
        <translation>Externe UCI-engine op volle sterkte.</translation>
    </message>
    <message>
        <source>FEN</source>
        <translation>FEN</translation>
    </message>
    <message>
        <source>FEN kopieren</source>
        <translation>FEN kopiëren</translation>
    </message>
    <message>
        <source>FEN-Zeichenkette der aktuellen Stellung:</source>
        <translation>FEN-tekenreeks van de huidige stelling:</translation>
    </message>
    <message>
        <source>FEN-Zeichenkette eingeben oder einfügen...</source>
        <translation>Voer een FEN-tekenreeks in of plak die...</translation>
    </message>
    <message>
        <source>FEN: %@</source>
        <translation>FEN: %@</translation>
    </message>
    <message>
        <source>Falsche Programmkennung (erwartet %@, gefunden %@).</source>
        <translation>Verkeerde programma-ID (verwacht %@, gevonden %@).</translation>
    </message>
    <message>
        <source>Falsche Version (erwartet %@, gefunden %@).</source>
        <translation>Verkeerde versie (verwacht %@, gevonden %@).</translation>
    </message>
    <message>
        <source>Falscher Build (erwartet %@, gefunden %@).</source>
        <translation>Verkeerde build (verwacht %@, gevonden %@).</translation>
    </message>
    <message>
        <source>Farbe von Halvmark:</source>
        <translation>Kleur van Halvmark:</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Kleurenschema</translation>
    </message>
    <message>
        <source>Favorit entfernen</source>
        <translation>Favoriet verwijderen</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Fehler (?): %lld</source>
        <translation>Fouten (?): %lld</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Partie zur Aufgabenstellung: %@</source>
        <translation>Fout bij het lezen van de partij bij de opgave: %@</translation>
    </message>
    <message>
        <source>Fehlerfrei</source>
        <translation>Foutloos</translation>
    </message>
    <message>
        <source>Fehlerhaftes Tag-Format in Zeile %lld: &apos;%@&apos;</source>
        <translation>Ongeldige tagopmaak in regel %lld: &apos;%@&apos;</translation>
    </message>
    <message>
        <source>Feld leeren / Löschen</source>
        <translation>Veld leegmaken / wissen</translation>
    </message>
    <message>
        <source>Feld, auf dem en passant geschlagen werden darf</source>
        <translation>Veld waarop en passant geslagen mag worden</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Fesselung</source>
        <translation>Penning</translation>
    </message>
    <message>
        <source>Feste Tiefe</source>
        <translation>Vaste diepte</translation>
    </message>
    <message>
        <source>Figuren-Palette</source>
        <translation>Stukkenpalet</translation>
    </message>
    <message>
        <source>Filter: %@</source>
        <translation>Filter: %@</translation>
    </message>
    <message>
        <source>Finde den besten Zug</source>
        <translation>Vind de beste zet</translation>
    </message>
    <message>
        <source>Finde den richtigen Zug; der Gegner antwortet automatisch. Fehlversuche, Tipps und die Lösungszeit werden gespeichert. Unter „Fortschritt“ siehst du deine schwächsten Motive und kannst schwierige Aufgaben gezielt wiederholen.</source>
        <translation>Vind de juiste zet; de tegenstander antwoordt automatisch. Mislukte pogingen, tips en de oplostijd worden opgeslagen. Onder ‘Voortgang’ zie je je zwakste thema’s en kun je moeilijke opgaven gericht herhalen.</translation>
    </message>
    <message>
        <source>Forcierte Zugfolge (Klicke auf einen Zug zum Springen):</source>
        <translation>Geforceerde zettenreeks (klik op een zet om erheen te springen):</translation>
    </message>
    <message>
        <source>Forciertes Schachmatt in %lld Zügen!</source>
        <translation>Geforceerd schaakmat in %lld zetten!</translation>
    </message>
    <message>
        <source>Forciertes Schachmatt in 1 Zug!</source>
        <translation>Geforceerd schaakmat in 1 zet!</translation>
    </message>
    <message>
        <source>Forciertes Schachmatt in drei Zügen</source>
        <translation>Geforceerd schaakmat in drie zetten</translation>
    </message>
    <message>
        <source>Forciertes Schachmatt in vier Zügen</source>
        <translation>Geforceerd schaakmat in vier zetten</translation>
    </message>
    <message>
        <source>Forciertes Schachmatt in zwei Zügen</source>
        <translation>Geforceerd schaakmat in twee zetten</translation>
    </message>
    <message>
        <source>Formular schließen</source>
        <translation>Formulier sluiten</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Freie Suche</source>
        <translation>Vrij zoeken</translation>
    </message>
    <message>
        <source>Füge hier eine PGN-Notation oder ein Schachspiel ein:</source>
        <translation>Plak hier een PGN-notatie of een schaakpartij:</translation>
    </message>
    <message>
        <source>Gabel</source>
        <translation>Vork</translation>
    </message>
    <message>
        <source>Gefunden: %@ verwenden</source>
        <translation>Gevonden: %@ gebruiken</translation>
    </message>
    <message>
        <source>Gegen Engine</source>
        <translation>Tegen engine</translation>
    </message>
    <message>
        <source>Gegen die Engine</source>
        <translation>Tegen de engine</translation>
    </message>
    <message>
        <source>Gegner</source>
        <translation>Tegenstander</translation>
    </message>
    <message>
        <source>Gegner:</source>
        <translation>Tegenstander:</translation>
    </message>
    <message>
        <source>Gelöst</source>
        <translation>Opgelost</translation>
    </message>
    <message>
        <source>Gemerkt</source>
        <translation>Bewaard</translation>
    </message>
    <message>
        <source>Gemerkte (%lld)</source>
        <translation>Bewaard (%lld)</translation>
    </message>
    <message>
        <source>Gespeichert wird die Stellung aus dem Löser bzw. Brett-Editor.</source>
        <translation>De stelling uit de oplosser of de bordeditor wordt opgeslagen.</translation>
    </message>
    <message>
        <source>Gespeicherte Aufgaben (%lld)</source>
        <translation>Bewaarde opgaven (%lld)</translation>
    </message>
    <message>
        <source>Gespeicherte Aufgaben…</source>
        <translation>Bewaarde opgaven…</translation>
    </message>
    <message>
        <source>Gespeicherte Daten</source>
        <translation>Opgeslagen gegevens</translation>
    </message>
    <message>
        <source>Gespeicherte Daten konnten nicht vollständig gelesen werden.</source>
        <translation>Opgeslagen gegevens konden niet volledig worden gelezen.</translation>
    </message>
    <message>
        <source>Gespeicherte Offline-Aufgaben verwalten</source>
        <translation>Bewaarde opgaven voor offline gebruik beheren</translation>
    </message>
    <message>
        <source>Gespielte Züge (%lld):</source>
        <translation>Gespeelde zetten (%lld):</translation>
    </message>
    <message>
        <source>Gewinnstellung</source>
        <translation>Verpletterend</translation>
    </message>
    <message>
        <source>Gib die Kennung einer Lichess-Aufgabe ein, um sie direkt zu laden und im Trainer zu lösen:</source>
        <translation>Voer de ID van een Lichess-opgave in om die direct te laden en in de trainer op te lossen:</translation>
    </message>
    <message>
        <source>Gilt ab der nächsten Partie: Minuten pro Spieler + Sekunden Zeitgutschrift pro Zug</source>
        <translation>Geldt vanaf de volgende partij: minuten per speler + seconden extra per zet</translation>
    </message>
    <message>
        <source>Gilt für Löser, Partieanalyse und die Stufe Ruvo. Mehr Kerne rechnen tiefer, der Rechner wird dabei lauter und wärmer.</source>
        <translation>Geldt voor de oplosser, de partijanalyse en niveau Ruvo. Meer kernen rekenen dieper; de computer wordt daarbij luider en warmer.</translation>
    </message>
    <message numerus="yes">
        <source>Gleiche Grenzen wie oben (%@, %n Linien).</source>
        <translation>
            <numerusform>Dezelfde grenzen als hierboven (%@, %n variant).</numerusform>
            <numerusform>Dezelfde grenzen als hierboven (%@, %n varianten).</numerusform>
        </translation>
    </message>
    <message>
        <source>Glückwunsch zum Sieg! 🎉</source>
        <translation>Gefeliciteerd met de overwinning! 🎉</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Grundreihenmatt</source>
        <translation>Mat achter de paaltjes</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Gründlich (1,5 s pro Stellung)</source>
        <translation>Grondig (1,5 s per stelling)</translation>
    </message>
    <message>
        <source>Gültige Stellung</source>
        <translation>Geldige stelling</translation>
    </message>
    <message>
        <source>Hakenmatt</source>
        <translation>Haakmat</translation>
    </message>
    <message>
        <source>Halbzugzähler &apos;%@&apos; ist keine gültige nicht-negative Zahl.</source>
        <translation>Halvezettenteller &apos;%@&apos; is geen geldig niet-negatief getal.</translation>
    </message>
    <message>
        <source>Halbzugzähler &apos;%@&apos; ist zu groß (höchstens %lld).</source>
        <translation>Halvezettenteller &apos;%@&apos; is te groot (hoogstens %lld).</translation>
    </message>
    <message>
        <source>Halbzüge (50-Züge-Regel): </source>
        <translation>Halve zetten (50-zettenregel): </translation>
    </message>
    <message>
        <source>Halvmark</source>
        <translation>Halvmark</translation>
    </message>
    <message>
        <source>Halvmark %@ kann installiert werden.</source>
        <translation>Halvmark %@ kan worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>Halvmark Problemanalyse</source>
        <translation>Halvmark-probleemanalyse</translation>
    </message>
    <message>
        <source>Halvmark Stellung</source>
        <translation>Halvmark-stelling</translation>
    </message>
    <message>
        <source>Halvmark gegen %@</source>
        <translation>Halvmark tegen %@</translation>
    </message>
    <message>
        <source>Halvmark gegen Engine</source>
        <translation>Halvmark tegen engine</translation>
    </message>
    <message>
        <source>Halvmark ist aktuell (Version %@).</source>
        <translation>Halvmark is up-to-date (versie %@).</translation>
    </message>
    <message>
        <source>Halvmark ist aktuell.</source>
        <translation>Halvmark is up-to-date.</translation>
    </message>
    <message>
        <source>Halvmark kennt die Hauptvarianten der gängigen Eröffnungen und spielt daraus, gewichtet nach Häufigkeit, damit nicht jede Partie gleich beginnt. Abschalten unter Einstellungen &gt; Spiel.</source>
        <translation>Halvmark kent de hoofdvarianten van de gangbare openingen en speelt daaruit, gewogen naar hoe vaak ze voorkomen, zodat niet elke partij hetzelfde begint. Uitschakelen onder Instellingen &gt; Spel.</translation>
    </message>
    <message>
        <source>Halvmark liegt an einem schreibgeschützten Ort. Bitte zuerst in einen beschreibbaren Ordner verschieben, dann funktionieren automatische Updates.</source>
        <translation>Halvmark staat op een alleen-lezen locatie. Verplaats het eerst naar een beschrijfbare map; dan werken automatische updates.</translation>
    </message>
    <message>
        <source>Halvmark läuft bereits, antwortet aber nicht. Beenden Sie das laufende Halvmark und starten Sie es dann neu.</source>
        <translation>Halvmark draait al, maar reageert niet. Sluit de draaiende Halvmark af en start hem daarna opnieuw.</translation>
    </message>
    <message>
        <source>Halvmark neu starten?</source>
        <translation>Halvmark opnieuw starten?</translation>
    </message>
    <message>
        <source>Halvmark spielt die ersten Züge aus einem Buch mit gängigen Eröffnungen, damit die Partien abwechslungsreicher werden. Anfänger verlässt das Buch früh.</source>
        <translation>Halvmark speelt de eerste zetten uit een boek met gangbare openingen, zodat de partijen afwisselender worden. Beginner verlaat het boek vroeg.</translation>
    </message>
    <message>
        <source>Halvmark wurde erfolgreich auf Version %@ aktualisiert.</source>
        <translation>Halvmark is bijgewerkt naar versie %@.</translation>
    </message>
    <message>
        <source>Halvmark wurde nicht rechtzeitig beendet.</source>
        <translation>Halvmark is niet op tijd afgesloten.</translation>
    </message>
    <message>
        <source>Halvmark · Aufgabenblatt</source>
        <translation>Halvmark · Opgavenblad</translation>
    </message>
    <message>
        <source>Halvmark · Aufgabenblatt · Lösung auf der nächsten Seite</source>
        <translation>Halvmark · Opgavenblad · Oplossing op de volgende pagina</translation>
    </message>
    <message>
        <source>Halvmark – Kurzhilfe</source>
        <translation>Halvmark – Korte hulp</translation>
    </message>
    <message>
        <source>Halvmark-Hilfe</source>
        <translation>Halvmark-help</translation>
    </message>
    <message>
        <source>Halvmark-Update</source>
        <translation>Halvmark-update</translation>
    </message>
    <message>
        <source>Halvmark: Keine Sprachausgabe gefunden, Züge werden nicht vorgelesen. Abhilfe: %@</source>
        <translation>Halvmark: geen spraakuitvoer gevonden, zetten worden niet voorgelezen. Oplossing: %@</translation>
    </message>
    <message>
        <source>Halvmark: Ruvo mit Krone und Schachspringer</source>
        <translation>Halvmark: Ruvo met kroon en paard</translation>
    </message>
    <message>
        <source>Hauptvariante: </source>
        <translation>Hoofdvariant: </translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hilfsmatt</source>
        <translation>Hulpmat</translation>
    </message>
    <message>
        <source>Hilfsmatt: Die Partei am Zug beginnt, beide Seiten helfen, der Gegner setzt matt. Selbstmatt: Die Partei am Zug zwingt den Gegner, sie mattzusetzen. Patt: Die Partei am Zug erzwingt ein Patt.</source>
        <translation>Hulpmat: de partij aan zet begint, beide kanten werken samen en de tegenstander geeft mat. Zelfmat: de partij aan zet dwingt de tegenstander haar mat te zetten. Pat: de partij aan zet forceert een pat.</translation>
    </message>
    <message>
        <source>Hineinziehungsopfer</source>
        <translation>Lokken</translation>
    </message>
    <message>
        <source>Hinweis:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Holz</source>
        <translation>Hout</translation>
    </message>
    <message>
        <source>ID…</source>
        <translation>ID…</translation>
    </message>
    <message>
        <source>Im Update-Archiv wurde kein Programm mit der Kennung %@ gefunden.</source>
        <translation>In het updatearchief is geen programma met de ID %@ gevonden.</translation>
    </message>
    <message>
        <source>Im Updatefeed fehlt die Versionsnummer.</source>
        <translation>In de updatefeed ontbreekt het versienummer.</translation>
    </message>
    <message>
        <source>Importieren (PGN)</source>
        <translation>Importeren (PGN)</translation>
    </message>
    <message>
        <source>In Bibliothek speichern …</source>
        <translation>Opslaan in bibliotheek …</translation>
    </message>
    <message>
        <source>Installation fehlgeschlagen</source>
        <translation>Installatie mislukt</translation>
    </message>
    <message>
        <source>Installierte Version</source>
        <translation>Geïnstalleerde versie</translation>
    </message>
    <message>
        <source>Installierte Version: %@</source>
        <translation>Geïnstalleerde versie: %@</translation>
    </message>
    <message>
        <source>Jeder gegnerische Zug verschlechtert die Stellung</source>
        <translation>Elke zet van de tegenstander verslechtert de stelling</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Nu opnieuw starten</translation>
    </message>
    <message>
        <source>Kein Bauer des Gegners kann gerade einen Doppelschritt gemacht haben</source>
        <translation>Geen pion van de tegenstander kan net een dubbele stap hebben gedaan</translation>
    </message>
    <message>
        <source>Kein forciertes Matt in %lld Zügen gefunden</source>
        <translation>Geen geforceerd mat in %lld zetten gevonden</translation>
    </message>
    <message>
        <source>Kein forciertes Matt in %lld Zügen mit diesem Zug</source>
        <translation>Geen geforceerd mat in %lld zetten met deze zet</translation>
    </message>
    <message>
        <source>Kein legaler Zug in dieser Stellung.</source>
        <translation>Geen legale zet in deze stelling.</translation>
    </message>
    <message>
        <source>Kein passender Bauer hat gerade einen Doppelschritt gemacht</source>
        <translation>Geen passende pion heeft net een dubbele stap gedaan</translation>
    </message>
    <message>
        <source>Kein schwarzer Bauer auf Feld %@</source>
        <translation>Geen zwarte pion op %@</translation>
    </message>
    <message>
        <source>Kein weißer Bauer auf Feld %@</source>
        <translation>Geen witte pion op %@</translation>
    </message>
    <message>
        <source>Keine Aufgabe passt zur Suche.</source>
        <translation>Geen opgave past bij de zoekopdracht.</translation>
    </message>
    <message>
        <source>Keine Einschränkung auf ein bestimmtes Motiv</source>
        <translation>Geen beperking tot een bepaald thema</translation>
    </message>
    <message>
        <source>Keine Netzwerkverbindung.</source>
        <translation>Geen netwerkverbinding.</translation>
    </message>
    <message>
        <source>Keine Verteidigung möglich: Sofortiges Matt nach </source>
        <translation>Geen verdediging mogelijk: direct mat na </translation>
    </message>
    <message>
        <source>Keine Züge oder Partie bereits beendet.</source>
        <translation>Geen zetten, of de partij is al afgelopen.</translation>
    </message>
    <message>
        <source>Keine der beiden Seiten kann mehr ein Matt erzwingen.</source>
        <translation>Geen van beide kanten kan nog mat forceren.</translation>
    </message>
    <message>
        <source>Keine externe Engine gewählt (Einstellungen &gt; Engine) – Halvmark spielt.</source>
        <translation>Geen externe engine gekozen (Instellingen &gt; Engine) – Halvmark speelt.</translation>
    </message>
    <message>
        <source>Keine externe Engine gewählt – Halvmark analysiert.</source>
        <translation>Geen externe engine gekozen – Halvmark analyseert.</translation>
    </message>
    <message>
        <source>Keine gespeicherten Aufgaben</source>
        <translation>Geen bewaarde opgaven</translation>
    </message>
    <message>
        <source>Keine gültige HTTP-Antwort erhalten.</source>
        <translation>Geen geldig HTTP-antwoord ontvangen.</translation>
    </message>
    <message>
        <source>Klicke auf Felder, um Figuren zu entfernen. Ein Klick mit derselben Figur entfernt sie ebenfalls.</source>
        <translation>Klik op velden om stukken te verwijderen. Klikken met hetzelfde stuk verwijdert het ook.</translation>
    </message>
    <message>
        <source>Klicke eine Figur an und führe deinen Zug auf dem Brett aus.</source>
        <translation>Klik op een stuk en doe je zet op het bord.</translation>
    </message>
    <message>
        <source>Knoten</source>
        <translation>Knopen</translation>
    </message>
    <message>
        <source>Kommentar &apos;{&apos; wurde nicht mit &apos;}&apos; geschlossen.</source>
        <translation>Commentaar &apos;{&apos; is niet met &apos;}&apos; afgesloten.</translation>
    </message>
    <message>
        <source>Kommentierte PGN kopieren</source>
        <translation>Becommentarieerde PGN kopiëren</translation>
    </message>
    <message>
        <source>Koordinaten am Brettrand</source>
        <translation>Coördinaten aan de bordrand</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Kopiert!</source>
        <translation>Gekopieerd!</translation>
    </message>
    <message>
        <source>Kurze Aufgabe</source>
        <translation>Korte opgave</translation>
    </message>
    <message>
        <source>König</source>
        <translation>Koning</translation>
    </message>
    <message>
        <source>König oder Turm steht nicht mehr auf dem Ausgangsfeld</source>
        <translation>Koning of toren staat niet meer op het beginveld</translation>
    </message>
    <message>
        <source>König und Bauer gegen König</source>
        <translation>Koning en pion tegen koning</translation>
    </message>
    <message>
        <source>König und Dame gegen König</source>
        <translation>Koning en dame tegen koning</translation>
    </message>
    <message>
        <source>König und Dame, König und Turm sowie König und Bauer gegen den blanken König kennt Halvmark exakt, ebenso König, Läufer und Springer gegen König und König und Turm gegen König und Läufer. Mit Syzygy-Tabellen (Einstellungen &gt; Engine) kennt Halvmark zusätzlich alle Endspiele mit bis zu fünf Steinen. Die Tabellen werden beim Start im Hintergrund berechnet (wenige Sekunden). Der Löser zeigt dann Ergebnis, Zügezahl bis zum Matt und den besten Zug; die Engine spielt diese Endspiele fehlerfrei.</source>
        <translation>Koning en dame, koning en toren en koning en pion tegen de kale koning kent Halvmark exact, net als koning, loper en paard tegen koning en koning en toren tegen koning en loper. Met Syzygy-tabellen (Instellingen &gt; Engine) kent Halvmark bovendien alle eindspelen met maximaal vijf stukken. De tabellen worden bij het starten op de achtergrond berekend (enkele seconden). De oplosser toont dan het resultaat, het aantal zetten tot mat en de beste zet; de engine speelt deze eindspelen foutloos.</translation>
    </message>
    <message>
        <source>König und Turm gegen König</source>
        <translation>Koning en toren tegen koning</translation>
    </message>
    <message>
        <source>König und Turm gegen König und Läufer</source>
        <translation>Koning en toren tegen koning en loper</translation>
    </message>
    <message>
        <source>König, Läufer und Springer gegen König</source>
        <translation>Koning, loper en paard tegen koning</translation>
    </message>
    <message>
        <source>Lade Aufgabe &apos;%@&apos; von Lichess...</source>
        <translation>Opgave &apos;%@&apos; laden van Lichess...</translation>
    </message>
    <message>
        <source>Lade Lichess-Aufgabe...</source>
        <translation>Lichess-opgave laden...</translation>
    </message>
    <message>
        <source>Lade und prüfe Halvmark %@ …</source>
        <translation>Halvmark %@ downloaden en controleren …</translation>
    </message>
    <message>
        <source>Lade und prüfe das Update …</source>
        <translation>Update downloaden en controleren …</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Laden, installieren und neu starten</source>
        <translation>Downloaden, installeren en opnieuw starten</translation>
    </message>
    <message>
        <source>Lange Aufgabe</source>
        <translation>Lange opgave</translation>
    </message>
    <message>
        <source>Lange Mattführung mit 5 oder mehr Zügen</source>
        <translation>Lange matvoering van 5 of meer zetten</translation>
    </message>
    <message>
        <source>Laufende Partie neu starten?</source>
        <translation>Lopende partij opnieuw starten?</translation>
    </message>
    <message>
        <source>Leicht (-300)</source>
        <translation>Makkelijk (−300)</translation>
    </message>
    <message>
        <source>Lichess #%@</source>
        <translation>Lichess #%@</translation>
    </message>
    <message>
        <source>Lichess Online-Aufgaben</source>
        <translation>Lichess online opgaven</translation>
    </message>
    <message>
        <source>Lichess-Anfragelimit erreicht (HTTP 429). Bitte warte noch %lld Sekunden.</source>
        <translation>Lichess-verzoeklimiet bereikt (HTTP 429). Wacht nog %lld seconden.</translation>
    </message>
    <message>
        <source>Lichess-Aufgabe #%@</source>
        <translation>Lichess-opgave #%@</translation>
    </message>
    <message>
        <source>Lichess-Aufgabe über Kennung laden</source>
        <translation>Lichess-opgave laden via ID</translation>
    </message>
    <message>
        <source>Lichess-Server antwortete mit Fehlercode %lld.</source>
        <translation>De Lichess-server antwoordde met foutcode %lld.</translation>
    </message>
    <message>
        <source>Linie %lld:</source>
        <translation>Variant %lld:</translation>
    </message>
    <message>
        <source>Lokale Aufgabe</source>
        <translation>Lokale opgave</translation>
    </message>
    <message>
        <source>Lokale Aufgaben</source>
        <translation>Lokale opgaven</translation>
    </message>
    <message>
        <source>Lokale Sammlungen</source>
        <translation>Lokale verzamelingen</translation>
    </message>
    <message>
        <source>Lädt die Aufgabe, die zuletzt nicht fehlerfrei gelöst wurde und am längsten zurückliegt</source>
        <translation>Laadt de opgave die de laatste keer niet foutloos is opgelost en het langst geleden is</translation>
    </message>
    <message>
        <source>Läufer</source>
        <translation>Loper</translation>
    </message>
    <message>
        <source>Läuferendspiel</source>
        <translation>Lopereindspel</translation>
    </message>
    <message>
        <source>Légal-Matt</source>
        <translation>Mat van Légal</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Lösen</source>
        <translation>Oplossen</translation>
    </message>
    <message>
        <source>Löser</source>
        <translation>Oplosser</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Oplossing</translation>
    </message>
    <message>
        <source>Lösung &amp; Hauptvariante (PV)</source>
        <translation>Oplossing &amp; hoofdvariant (PV)</translation>
    </message>
    <message>
        <source>Lösung automatisch abspielen</source>
        <translation>Oplossing automatisch afspelen</translation>
    </message>
    <message>
        <source>Lösung in 1 bis 2 Zügen</source>
        <translation>Oplossing in 1 tot 2 zetten</translation>
    </message>
    <message>
        <source>Lösung in 3 Zügen</source>
        <translation>Oplossing in 3 zetten</translation>
    </message>
    <message>
        <source>Lösung in 4 oder mehr Zügen</source>
        <translation>Oplossing in 4 of meer zetten</translation>
    </message>
    <message>
        <source>Lösung – %@</source>
        <translation>Oplossing – %@</translation>
    </message>
    <message>
        <source>Manuell herunterladen</source>
        <translation>Handmatig downloaden</translation>
    </message>
    <message>
        <source>Material wird für einen größeren Vorteil hergegeben</source>
        <translation>Materiaal wordt opgegeven voor een groter voordeel</translation>
    </message>
    <message>
        <source>Material- &amp; Positionsvorteil</source>
        <translation>Materieel &amp; positioneel voordeel</translation>
    </message>
    <message>
        <source>Matt</source>
        <translation>Mat</translation>
    </message>
    <message>
        <source>Matt auf der Grundreihe, wenn der König eingesperrt ist</source>
        <translation>Mat op de onderste rij als de koning is ingesloten</translation>
    </message>
    <message>
        <source>Matt durch Springer und Turm/Dame am Rand</source>
        <translation>Mat met paard en toren/dame aan de rand</translation>
    </message>
    <message>
        <source>Matt durch zwei kreuzende Läufer</source>
        <translation>Mat met twee kruisende lopers</translation>
    </message>
    <message>
        <source>Matt in %@</source>
        <translation>Mat in %@</translation>
    </message>
    <message>
        <source>Matt in %lld</source>
        <translation>Mat in %lld</translation>
    </message>
    <message>
        <source>Matt in %lld Zügen bewiesen!</source>
        <translation>Mat in %lld zetten bewezen!</translation>
    </message>
    <message>
        <source>Matt in %lld bewiesen (Nebenlösung: %lld weitere Schlüsselzüge)</source>
        <translation>Mat in %lld bewezen (nevenoplossing: %lld andere sleutelzetten)</translation>
    </message>
    <message>
        <source>Matt in %lld bewiesen (Nebenlösung: 1 weiterer Schlüsselzug)</source>
        <translation>Mat in %lld bewezen (nevenoplossing: 1 andere sleutelzet)</translation>
    </message>
    <message>
        <source>Matt in %lld bewiesen (eindeutiger Schlüsselzug)</source>
        <translation>Mat in %lld bewezen (unieke sleutelzet)</translation>
    </message>
    <message>
        <source>Matt in %lld mit %@ gefunden; Zeitlimit erreicht, bevor alle ersten Züge auf Nebenlösungen geprüft waren</source>
        <translation>Mat in %lld gevonden met %@; tijdslimiet bereikt voordat alle eerste zetten op nevenoplossingen waren gecontroleerd</translation>
    </message>
    <message>
        <source>Matt in 1</source>
        <translation>Mat in 1</translation>
    </message>
    <message>
        <source>Matt in 1 Zug bewiesen!</source>
        <translation>Mat in 1 zet bewezen!</translation>
    </message>
    <message>
        <source>Matt in 1 • Damenangriff auf f7</source>
        <translation>Mat in 1 • Dame-aanval op f7</translation>
    </message>
    <message>
        <source>Matt in 1 • Turm auf die offene Grundreihe</source>
        <translation>Mat in 1 • Toren naar de open onderste rij</translation>
    </message>
    <message>
        <source>Matt in 2</source>
        <translation>Mat in 2</translation>
    </message>
    <message>
        <source>Matt in 2 • Damenopfer und Grundreihenmatt (Paris 1858)</source>
        <translation>Mat in 2 • Dameoffer en mat achter de paaltjes (Parijs 1858)</translation>
    </message>
    <message>
        <source>Matt in 2 • Schönes Damenopfer</source>
        <translation>Mat in 2 • Mooi dameoffer</translation>
    </message>
    <message>
        <source>Matt in 3</source>
        <translation>Mat in 3</translation>
    </message>
    <message>
        <source>Matt in 3 • Réti gegen Tartakower, Wien 1910</source>
        <translation>Mat in 3 • Réti tegen Tartakower, Wenen 1910</translation>
    </message>
    <message>
        <source>Matt in 3 • Springerschach, Damenopfer, Turm auf der h-Linie</source>
        <translation>Mat in 3 • Paardschaak, dameoffer, toren op de h-lijn</translation>
    </message>
    <message>
        <source>Matt in 3 • Turm zieht ab, Läufer gibt Schach</source>
        <translation>Mat in 3 • Toren trekt weg, loper geeft schaak</translation>
    </message>
    <message>
        <source>Matt in 4</source>
        <translation>Mat in 4</translation>
    </message>
    <message>
        <source>Matt in 4 • Philidors Vermächtnis</source>
        <translation>Mat in 4 • Philidors nalatenschap</translation>
    </message>
    <message>
        <source>Matt in 5+</source>
        <translation>Mat in 5+</translation>
    </message>
    <message>
        <source>Matt in n: Die Partei am Zug setzt spätestens im n-ten Zug matt, gegen jede Verteidigung. Hilfsmatt in n: Die Partei am Zug beginnt (meist Schwarz), beide Seiten arbeiten zusammen, und der Gegner setzt mit seinem n-ten Zug matt; angezeigt werden alle Lösungen. Selbstmatt in n: Die Partei am Zug zwingt den Gegner, der sich wehrt, sie spätestens mit seinem n-ten Zug mattzusetzen. Patt in n: wie Matt in n, aber das Ziel ist ein Patt. Märchenschach wird nicht unterstützt.</source>
        <translation>Mat in n: de partij aan zet geeft uiterlijk met de n-de zet mat, tegen elke verdediging. Hulpmat in n: de partij aan zet begint (meestal zwart), beide kanten werken samen en de tegenstander geeft met zijn n-de zet mat; alle oplossingen worden getoond. Zelfmat in n: de partij aan zet dwingt de tegenstander, die zich verweert, haar uiterlijk met zijn n-de zet mat te zetten. Pat in n: zoals mat in n, maar het doel is pat. Sprookjesschaak wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Matt ist noch möglich, aber nicht innerhalb der geforderten Zügezahl.</source>
        <translation>Mat is nog mogelijk, maar niet binnen het gevraagde aantal zetten.</translation>
    </message>
    <message>
        <source>Meisterduell</source>
        <translation>Meester tegen meester</translation>
    </message>
    <message>
        <source>Meisterpartie</source>
        <translation>Meesterpartij</translation>
    </message>
    <message>
        <source>Merken</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>Mit</source>
        <translation>Met</translation>
    </message>
    <message>
        <source>Mit %@ konnte keine sichere Verbindung (TLS) aufgebaut werden.</source>
        <translation>Er kon geen beveiligde verbinding (TLS) met %@ worden opgezet.</translation>
    </message>
    <message>
        <source>Mit Fehlern oder Hilfe gelöst. Bereit für die nächste Aufgabe?</source>
        <translation>Opgelost met fouten of hulp. Klaar voor de volgende opgave?</translation>
    </message>
    <message>
        <source>Mittelspiel</source>
        <translation>Middenspel</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Morphys Opernpartie</source>
        <translation>Morphy’s operapartij</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Motiv üben</source>
        <translation>Thema oefenen</translation>
    </message>
    <message>
        <source>Motive, durch Komma getrennt (z. B. Gabel, Fesselung)</source>
        <translation>Thema’s, gescheiden door komma’s (bijv. vork, penning)</translation>
    </message>
    <message>
        <source>Multi-PV:</source>
        <translation>Multi-PV:</translation>
    </message>
    <message>
        <source>Mögliche Zielfelder markieren</source>
        <translation>Mogelijke doelvelden markeren</translation>
    </message>
    <message>
        <source>Mögliches Zielfeld</source>
        <translation>Mogelijk doelveld</translation>
    </message>
    <message>
        <source>Nach Motiv (schwächste zuerst)</source>
        <translation>Per thema (zwakste eerst)</translation>
    </message>
    <message>
        <source>Nach Updates suchen</source>
        <translation>Naar updates zoeken</translation>
    </message>
    <message>
        <source>Nach Updates suchen …</source>
        <translation>Zoeken naar updates …</translation>
    </message>
    <message>
        <source>Nach einer Partie oder für eine geladene PGN-Partie: „Partie analysieren“ (Strg+Umschalt+A) bewertet jede Stellung – mit der externen Engine, wenn eine gewählt ist (genauer), sonst mit Halvmark – und markiert Ungenauigkeiten (?!), Fehler (?) und Patzer (??) danach, wie stark die Gewinnchancen gesunken sind. Die Kurve zeigt den Verlauf aus Sicht von Weiß; ein Klick auf einen Zug zeigt die Stellung mit dem besseren Zug als Pfeil. Die kommentierte Partie lässt sich als PGN kopieren oder sichern.</source>
        <translation>Na een partij of voor een geladen PGN-partij: ‘Partij analyseren’ (Ctrl+Shift+A) evalueert elke stelling – met de externe engine als die gekozen is (nauwkeuriger), anders met Halvmark – en markeert onnauwkeurigheden (?!), fouten (?) en blunders (??) naar hoeveel de winstkansen zijn gedaald. De grafiek toont het verloop vanuit wit gezien; een klik op een zet toont de stelling met de betere zet als pijl. De becommentarieerde partij kan als PGN worden gekopieerd of opgeslagen.</translation>
    </message>
    <message>
        <source>Netzwerkfehler %lld.</source>
        <translation>Netwerkfout %lld.</translation>
    </message>
    <message>
        <source>Netzwerkfehler beim Abruf der Aufgabe: %@</source>
        <translation>Netwerkfout bij het ophalen van de opgave: %@</translation>
    </message>
    <message>
        <source>Neu analysieren</source>
        <translation>Opnieuw analyseren</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>Neue Aufgabe</source>
        <translation>Nieuwe opgave</translation>
    </message>
    <message>
        <source>Neue Online-Aufgabe</source>
        <translation>Nieuwe online opgave</translation>
    </message>
    <message>
        <source>Neue Partie beginnen</source>
        <translation>Nieuwe partij beginnen</translation>
    </message>
    <message>
        <source>Neuerungen:</source>
        <translation>Wat is er nieuw:</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>Nieuwe partij</translation>
    </message>
    <message>
        <source>Nicht der beste Zug</source>
        <translation>Niet de beste zet</translation>
    </message>
    <message>
        <source>Nicht entschieden</source>
        <translation>Onbeslist</translation>
    </message>
    <message>
        <source>Nicht entschieden: %@</source>
        <translation>Onbeslist: %@</translation>
    </message>
    <message>
        <source>Nicht geschlossenes Tag &apos;[&apos; in Zeile %lld.</source>
        <translation>Niet afgesloten tag &apos;[&apos; in regel %lld.</translation>
    </message>
    <message>
        <source>Noch keine Aufgaben trainiert. Löse Aufgaben im Taktik-Trainer, dann erscheint hier dein Fortschritt.</source>
        <translation>Nog geen opgaven getraind. Los opgaven op in de tactiektrainer, dan verschijnt hier je voortgang.</translation>
    </message>
    <message>
        <source>Noch keine Züge gespielt. Klicke auf deine Figur, um zu ziehen!</source>
        <translation>Nog geen zetten gespeeld. Klik op een van je stukken om te zetten!</translation>
    </message>
    <message>
        <source>Noch keine eigenen Aufgaben. Baue eine Stellung im Löser oder Brett-Editor auf und speichere sie hier.</source>
        <translation>Nog geen eigen opgaven. Zet een stelling op in de oplosser of de bordeditor en sla die hier op.</translation>
    </message>
    <message>
        <source>Normal (0,5 s pro Stellung)</source>
        <translation>Normaal (0,5 s per stelling)</translation>
    </message>
    <message>
        <source>Normal (±0)</source>
        <translation>Normaal (±0)</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Nur Favoriten</source>
        <translation>Alleen favorieten</translation>
    </message>
    <message>
        <source>Nur Ungenauigkeiten, Fehler und Patzer</source>
        <translation>Alleen onnauwkeurigheden, fouten en blunders</translation>
    </message>
    <message>
        <source>Nur möglich, wenn König und Turm auf ihren Ausgangsfeldern stehen</source>
        <translation>Alleen mogelijk als koning en toren op hun beginvelden staan</translation>
    </message>
    <message>
        <source>Nächste Online-Aufgabe</source>
        <translation>Volgende online opgave</translation>
    </message>
    <message>
        <source>Nächste wiederholen</source>
        <translation>Volgende herhalen</translation>
    </message>
    <message>
        <source>Nächstes Rätsel</source>
        <translation>Volgende opgave</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ohne Uhr</source>
        <translation>Zonder klok</translation>
    </message>
    <message>
        <source>Online-Aufgaben (Lichess)</source>
        <translation>Online opgaven (Lichess)</translation>
    </message>
    <message>
        <source>Opfer</source>
        <translation>Offer</translation>
    </message>
    <message>
        <source>Optionen (eine pro Zeile, „Name = Wert“)</source>
        <translation>Opties (één per regel, ‘Naam = Waarde’)</translation>
    </message>
    <message>
        <source>Optionen der externen Engine</source>
        <translation>Opties van de externe engine</translation>
    </message>
    <message>
        <source>Optionen dieser Engine (%lld)</source>
        <translation>Opties van deze engine (%lld)</translation>
    </message>
    <message>
        <source>Ordner mit Syzygy-Tabellen (.rtbw/.rtbz) auswählen</source>
        <translation>Map met Syzygy-tabellen (.rtbw/.rtbz) kiezen</translation>
    </message>
    <message>
        <source>Ordner ohne Tabellen</source>
        <translation>Map zonder tabellen</translation>
    </message>
    <message>
        <source>Ordner wählen …</source>
        <translation>Map kiezen …</translation>
    </message>
    <message>
        <source>Originalaufgabe auf Lichess im Browser öffnen</source>
        <translation>Originele opgave op Lichess in de browser openen</translation>
    </message>
    <message>
        <source>PGN</source>
        <translation>PGN</translation>
    </message>
    <message>
        <source>PGN &amp; FEN Austausch</source>
        <translation>PGN- &amp; FEN-uitwisseling</translation>
    </message>
    <message>
        <source>PGN / FEN</source>
        <translation>PGN / FEN</translation>
    </message>
    <message>
        <source>PGN / FEN exportieren …</source>
        <translation>PGN / FEN exporteren …</translation>
    </message>
    <message>
        <source>PGN Laden</source>
        <translation>PGN laden</translation>
    </message>
    <message>
        <source>PGN in Zwischenablage kopieren</source>
        <translation>PGN naar klembord kopiëren</translation>
    </message>
    <message>
        <source>PGN ist das Standardformat für Partien: Kopfzeilen in eckigen Klammern, danach die Züge in algebraischer Notation. Kommentare {…} und ; bis Zeilenende, Bewertungszeichen und Varianten (…) bleiben erhalten und werden beim Speichern zurückgeschrieben. Datei &gt; PGN-Datei öffnen (Strg+O); aus einer Datei mit mehreren Partien wählst du eine aus.</source>
        <translation>PGN is het standaardformaat voor partijen: kopregels tussen vierkante haken, daarna de zetten in algebraïsche notatie. Commentaar {…} en ; tot het regeleinde, evaluatietekens en varianten (…) blijven behouden en worden bij het opslaan teruggeschreven. Bestand &gt; PGN-bestand openen (Ctrl+O); uit een bestand met meerdere partijen kies je er een.</translation>
    </message>
    <message>
        <source>PGN konnte nicht gelesen werden. Bitte überprüfe das Format.</source>
        <translation>De PGN kon niet worden gelezen. Controleer de opmaak.</translation>
    </message>
    <message>
        <source>PGN kopiert!</source>
        <translation>PGN gekopieerd!</translation>
    </message>
    <message>
        <source>PGN-Datei</source>
        <translation>PGN-bestand</translation>
    </message>
    <message>
        <source>PGN-Datei öffnen …</source>
        <translation>PGN-bestand openen …</translation>
    </message>
    <message>
        <source>PGN-Dateien (*.pgn)</source>
        <translation>PGN-bestanden (*.pgn)</translation>
    </message>
    <message>
        <source>PGN-Import</source>
        <translation>PGN-import</translation>
    </message>
    <message>
        <source>PGN-Syntaxfehler: %@</source>
        <translation>PGN-syntaxfout: %@</translation>
    </message>
    <message>
        <source>Partie Zug für Zug bewerten: Ungenauigkeiten, Fehler und Patzer (Strg+Umschalt+A)</source>
        <translation>Partij zet voor zet evalueren: onnauwkeurigheden, fouten en blunders (Ctrl+Shift+A)</translation>
    </message>
    <message>
        <source>Partie analysieren</source>
        <translation>Partij analyseren</translation>
    </message>
    <message>
        <source>Partie analysieren …</source>
        <translation>Partij analyseren …</translation>
    </message>
    <message>
        <source>Partie auswählen</source>
        <translation>Partij kiezen</translation>
    </message>
    <message>
        <source>Partie durch Aufgabe beendet</source>
        <translation>Partij beëindigd: opgegeven</translation>
    </message>
    <message>
        <source>Partie gegen %@</source>
        <translation>Partij tegen %@</translation>
    </message>
    <message>
        <source>Partie pausiert</source>
        <translation>Partij gepauzeerd</translation>
    </message>
    <message>
        <source>Partie zweier Großmeister oder Titelträger</source>
        <translation>Partij tussen twee grootmeesters of titelhouders</translation>
    </message>
    <message>
        <source>Partieanalyse</source>
        <translation>Partijanalyse</translation>
    </message>
    <message>
        <source>Partien oder FEN exportieren / importieren</source>
        <translation>Partijen of FEN exporteren / importeren</translation>
    </message>
    <message>
        <source>Patt</source>
        <translation>Pat</translation>
    </message>
    <message>
        <source>Patt!</source>
        <translation>Pat!</translation>
    </message>
    <message>
        <source>Patt! Aufgabe nicht gelöst</source>
        <translation>Pat! Opgave niet opgelost</translation>
    </message>
    <message>
        <source>Patt! Die Aufgabe verlangt Schachmatt.</source>
        <translation>Pat! De opgave vraagt om schaakmat.</translation>
    </message>
    <message>
        <source>Pattstellung: keine legalen Züge.</source>
        <translation>Patstelling: geen legale zetten.</translation>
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
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Perfekt analysiert. Bereit für die nächste Aufgabe?</source>
        <translation>Perfect geanalyseerd. Klaar voor de volgende opgave?</translation>
    </message>
    <message>
        <source>Programmdatei einer UCI-Engine auswählen</source>
        <translation>Programmabestand van een UCI-engine kiezen</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Opgaven</translation>
    </message>
    <message>
        <source>Quelle (Buch, Partie, Website …)</source>
        <translation>Bron (boek, partij, website …)</translation>
    </message>
    <message>
        <source>Rechenkerne: %lld von %lld</source>
        <translation>Rekenkernen: %lld van %lld</translation>
    </message>
    <message>
        <source>Rechnet kaum voraus und übersieht gern etwas.</source>
        <translation>Rekent nauwelijks vooruit en ziet vaak iets over het hoofd.</translation>
    </message>
    <message>
        <source>Reguläre Startposition</source>
        <translation>Normale beginstelling</translation>
    </message>
    <message>
        <source>Reihe %lld enthält %lld Felder statt der erforderlichen 8.</source>
        <translation>Rij %lld bevat %lld velden in plaats van de vereiste 8.</translation>
    </message>
    <message>
        <source>Remis</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>Remis anbieten</source>
        <translation>Remise aanbieden</translation>
    </message>
    <message>
        <source>Remis durch 3-fache Wiederholung</source>
        <translation>Remise door drievoudige herhaling</translation>
    </message>
    <message>
        <source>Remis durch 50-Züge-Regel</source>
        <translation>Remise door de 50-zettenregel</translation>
    </message>
    <message>
        <source>Remis durch Patt</source>
        <translation>Remise door pat</translation>
    </message>
    <message>
        <source>Remis vereinbart</source>
        <translation>Remise overeengekomen</translation>
    </message>
    <message>
        <source>Remis: Unzureichendes Material</source>
        <translation>Remise: onvoldoende materiaal</translation>
    </message>
    <message>
        <source>Richtig! Starker Zug!</source>
        <translation>Juist! Sterke zet!</translation>
    </message>
    <message>
        <source>Rochaderecht &apos;%@&apos; unmöglich: %@.</source>
        <translation>Rokaderecht &apos;%@&apos; onmogelijk: %@.</translation>
    </message>
    <message>
        <source>Rochaderecht setzen oder entfernen</source>
        <translation>Rokaderecht instellen of verwijderen</translation>
    </message>
    <message>
        <source>Rochaderechte:</source>
        <translation>Rokaderechten:</translation>
    </message>
    <message>
        <source>Ruvo</source>
        <translation>Ruvo</translation>
    </message>
    <message>
        <source>Räumung</source>
        <translation>Ruiming</translation>
    </message>
    <message>
        <source>Röntgenangriff</source>
        <translation>Röntgenaanval</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>S 0-0</source>
        <translation>Z 0-0</translation>
    </message>
    <message>
        <source>S 0-0-0</source>
        <translation>Z 0-0-0</translation>
    </message>
    <message>
        <source>SCHACH</source>
        <translation>SCHAAK</translation>
    </message>
    <message>
        <source>Schach! Du bist am Zug</source>
        <translation>Schaak! Jij bent aan zet</translation>
    </message>
    <message>
        <source>Schachbrett</source>
        <translation>Schaakbord</translation>
    </message>
    <message>
        <source>Schachmatt #</source>
        <translation>Schaakmat #</translation>
    </message>
    <message>
        <source>Schachmatt! %@ gewinnt!</source>
        <translation>Schaakmat! %@ wint!</translation>
    </message>
    <message>
        <source>Schachmatt! Rätsel gelöst! 🏆</source>
        <translation>Schaakmat! Opgave opgelost! 🏆</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Schlüsselzug: </source>
        <translation>Sleutelzet: </translation>
    </message>
    <message>
        <source>Schnell (0,2 s pro Stellung)</source>
        <translation>Snel (0,2 s per stelling)</translation>
    </message>
    <message>
        <source>Schnell (0,5 s)</source>
        <translation>Snel (0,5 s)</translation>
    </message>
    <message>
        <source>Schwalbenschwanzmatt</source>
        <translation>Zwaluwstaartmat</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Schwarz am Zug</source>
        <translation>Zwart aan zet</translation>
    </message>
    <message>
        <source>Schwarz hat mehr umgewandelte Figuren (%lld) als fehlende Bauern (%lld).</source>
        <translation>Zwart heeft meer gepromoveerde stukken (%lld) dan ontbrekende pionnen (%lld).</translation>
    </message>
    <message>
        <source>Schwarz: %@</source>
        <translation>Zwart: %@</translation>
    </message>
    <message>
        <source>Schwarzer Bauer darf nicht auf Reihe %lld stehen.</source>
        <translation>Een zwarte pion mag niet op rij %lld staan.</translation>
    </message>
    <message>
        <source>Schwarzer König fehlt.</source>
        <translation>De zwarte koning ontbreekt.</translation>
    </message>
    <message>
        <source>Schwarzer König nicht auf e8 oder Turm nicht auf a8</source>
        <translation>Zwarte koning niet op e8 of toren niet op a8</translation>
    </message>
    <message>
        <source>Schwarzer König nicht auf e8 oder Turm nicht auf h8</source>
        <translation>Zwarte koning niet op e8 of toren niet op h8</translation>
    </message>
    <message>
        <source>Schwarzer König steht %lld-fach im Schach; mehr als ein Doppelschach kann kein Zug geben.</source>
        <translation>De zwarte koning staat door %lld stukken tegelijk schaak; geen zet geeft meer dan een dubbelschaak.</translation>
    </message>
    <message>
        <source>Schwarzer König steht im Schach, ist aber nicht am Zug.</source>
        <translation>De zwarte koning staat schaak, maar zwart is niet aan zet.</translation>
    </message>
    <message>
        <source>Schwarzer König steht in einem Schach, das kein letzter Zug geben konnte.</source>
        <translation>De zwarte koning staat in een schaak dat geen laatste zet kan hebben gegeven.</translation>
    </message>
    <message>
        <source>Schwer (+300)</source>
        <translation>Moeilijk (+300)</translation>
    </message>
    <message>
        <source>Schwierige wiederholen</source>
        <translation>Moeilijke herhalen</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Schäfermatt</source>
        <translation>Herdersmat</translation>
    </message>
    <message>
        <source>Sehr lange Aufgabe</source>
        <translation>Zeer lange opgave</translation>
    </message>
    <message>
        <source>Sehr leicht (-600)</source>
        <translation>Zeer makkelijk (−600)</translation>
    </message>
    <message>
        <source>Sehr schwer (+600)</source>
        <translation>Zeer moeilijk (+600)</translation>
    </message>
    <message>
        <source>Selbstmatt</source>
        <translation>Zelfmat</translation>
    </message>
    <message>
        <source>Setze den gegnerischen König in einem Zug schachmatt</source>
        <translation>Zet de vijandelijke koning in één zet schaakmat</translation>
    </message>
    <message>
        <source>Solider Vereinsspieler, spielt nicht immer den besten Zug.</source>
        <translation>Solide clubspeler, speelt niet altijd de beste zet.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Spiele am Brett gegen Halvmark: klicke eine Figur an und dann ihr Zielfeld.</source>
        <translation>Speel op het bord tegen Halvmark: klik op een stuk en dan op het doelveld.</translation>
    </message>
    <message>
        <source>Spielerfarbe</source>
        <translation>Spelerskleur</translation>
    </message>
    <message>
        <source>Spielstärke</source>
        <translation>Speelsterkte</translation>
    </message>
    <message>
        <source>Spielstärke begrenzen</source>
        <translation>Speelsterkte beperken</translation>
    </message>
    <message>
        <source>Spielstärke:</source>
        <translation>Speelsterkte:</translation>
    </message>
    <message>
        <source>Spielstärken: Anfänger rechnet kaum voraus und übersieht gern etwas, Verein spielt solide, Ruvo mit voller Stärke. Mit Zeitkontrolle läuft eine Schachuhr; wer die Zeit überschreitet, verliert. Pause hält die Uhr an. Die Engine nimmt ein Remis an, wenn sie schlechter steht.</source>
        <translation>Speelsterktes: Beginner rekent nauwelijks vooruit en ziet vaak iets over het hoofd, Club speelt solide, Ruvo op volle sterkte. Met tijdcontrole loopt een schaakklok; wie de tijd overschrijdt, verliest. Pauze zet de klok stil. De engine neemt remise aan als hij slechter staat.</translation>
    </message>
    <message>
        <source>Spieß</source>
        <translation>Spies</translation>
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
        <source>Springer</source>
        <translation>Paard</translation>
    </message>
    <message>
        <source>Springerendspiel</source>
        <translation>Paardeneindspel</translation>
    </message>
    <message>
        <source>Springermatt gegen einen von eigenen Figuren umstellten König</source>
        <translation>Paardmat tegen een koning die door eigen stukken is ingesloten</translation>
    </message>
    <message>
        <source>Später</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Standard (1,5 s)</source>
        <translation>Standaard (1,5 s)</translation>
    </message>
    <message>
        <source>Starker Zug! Der Computer antwortet...</source>
        <translation>Sterke zet! De computer antwoordt...</translation>
    </message>
    <message>
        <source>Starker Zug! Laut Engine bleibt das Matt erzwungen (Einschätzung der Engine, nicht bewiesen).</source>
        <translation>Sterke zet! Volgens de engine blijft het mat afgedwongen (inschatting van de engine, niet bewezen).</translation>
    </message>
    <message>
        <source>Starker Zug! Laut Engine bleibt der Gewinn entscheidend (Einschätzung der Engine, nicht bewiesen).</source>
        <translation>Sterke zet! Volgens de engine blijft de winst beslissend (inschatting van de engine, niet bewezen).</translation>
    </message>
    <message>
        <source>Startaufstellung</source>
        <translation>Beginopstelling</translation>
    </message>
    <message>
        <source>Stellung</source>
        <translation>Stelling</translation>
    </message>
    <message>
        <source>Stellung (FEN)</source>
        <translation>Stelling (FEN)</translation>
    </message>
    <message>
        <source>Stellung vom %@</source>
        <translation>Stelling van %@</translation>
    </message>
    <message>
        <source>Stellung übernehmen &amp; lösen</source>
        <translation>Stelling overnemen &amp; oplossen</translation>
    </message>
    <message>
        <source>Stellungseigenschaften</source>
        <translation>Stellingseigenschappen</translation>
    </message>
    <message>
        <source>Stiller Zug</source>
        <translation>Stille zet</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stärke begrenzen</source>
        <translation>Sterkte beperken</translation>
    </message>
    <message>
        <source>Suchart</source>
        <translation>Zoekmethode</translation>
    </message>
    <message>
        <source>Suche nach Updates …</source>
        <translation>Zoeken naar updates …</translation>
    </message>
    <message>
        <source>Suchen (Spieler, Turnier, Datum)</source>
        <translation>Zoeken (speler, toernooi, datum)</translation>
    </message>
    <message>
        <source>Suchen (Titel, Autor, Quelle, Motiv, Notiz)</source>
        <translation>Zoeken (titel, auteur, bron, thema, notitie)</translation>
    </message>
    <message>
        <source>Suchgrenzen</source>
        <translation>Zoekgrenzen</translation>
    </message>
    <message>
        <source>Suchparameter</source>
        <translation>Zoekparameters</translation>
    </message>
    <message numerus="yes">
        <source>Suchtiefe: %n Halbzüge</source>
        <translation>
            <numerusform>Zoekdiepte: %n halve zet</numerusform>
            <numerusform>Zoekdiepte: %n halve zetten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suchtiefe: %n Halbzüge (Plies)</source>
        <translation>
            <numerusform>Zoekdiepte: %n halve zet</numerusform>
            <numerusform>Zoekdiepte: %n halve zetten</numerusform>
        </translation>
    </message>
    <message>
        <source>Syzygy-Datei %@ nicht verwendet: %@</source>
        <translation>Syzygy-bestand %@ niet gebruikt: %@</translation>
    </message>
    <message>
        <source>Syzygy-Tabellen</source>
        <translation>Syzygy-tabellen</translation>
    </message>
    <message>
        <source>Syzygy: für %@ %@ (bester Zug %@)</source>
        <translation>Syzygy: voor %@ %@ (beste zet %@)</translation>
    </message>
    <message>
        <source>Taktik</source>
        <translation>Tactiek</translation>
    </message>
    <message>
        <source>Taktik (ohne Mattziel)</source>
        <translation>Tactiek (zonder matdoel)</translation>
    </message>
    <message>
        <source>Taktik-Trainer</source>
        <translation>Tactiektrainer</translation>
    </message>
    <message>
        <source>Taktikaufgabe</source>
        <translation>Tactiekopgave</translation>
    </message>
    <message>
        <source>Taktische Lösung erfolgreich abgeschlossen! 🏆</source>
        <translation>Tactische oplossing voltooid! 🏆</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Tief (3 s)</source>
        <translation>Diep (3 s)</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Diepte</translation>
    </message>
    <message>
        <source>Tiefe %lld</source>
        <translation>Diepte %lld</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Tipp aktiv</source>
        <translation>Tip actief</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Trainieren</source>
        <translation>Trainen</translation>
    </message>
    <message>
        <source>Trainiert: %lld× · gelöst %lld×</source>
        <translation>Getraind: %lld× · opgelost %lld×</translation>
    </message>
    <message>
        <source>Trainingsfortschritt</source>
        <translation>Trainingsvoortgang</translation>
    </message>
    <message>
        <source>Trainingsfortschritt …</source>
        <translation>Trainingsvoortgang …</translation>
    </message>
    <message>
        <source>Turm</source>
        <translation>Toren</translation>
    </message>
    <message>
        <source>Turm und Springer mattsetzen den König in der Ecke</source>
        <translation>Toren en paard zetten de koning in de hoek mat</translation>
    </message>
    <message>
        <source>Turm, Springer und Bauer bilden gemeinsam das Mattnetz</source>
        <translation>Toren, paard en pion vormen samen het matnet</translation>
    </message>
    <message>
        <source>Turmendspiel</source>
        <translation>Toreneindspel</translation>
    </message>
    <message>
        <source>UCI-Engine in ~/bin installieren …</source>
        <translation>UCI-engine in ~/bin installeren …</translation>
    </message>
    <message>
        <source>UCI-Engine installiert</source>
        <translation>UCI-engine geïnstalleerd</translation>
    </message>
    <message>
        <source>Umwandlung in Springer, Läufer oder Turm statt Dame</source>
        <translation>Promotie tot paard, loper of toren in plaats van dame</translation>
    </message>
    <message>
        <source>Unerwartete schließende Klammer &apos;)&apos; ohne Öffnung.</source>
        <translation>Onverwacht sluithaakje &apos;)&apos; zonder openingshaakje.</translation>
    </message>
    <message>
        <source>Unerwartete schließende geschweifte Klammer &apos;}&apos; ohne Öffnung.</source>
        <translation>Onverwachte sluitaccolade &apos;}&apos; zonder openingsaccolade.</translation>
    </message>
    <message>
        <source>Ungedeckte Figur</source>
        <translation>Ongedekt stuk</translation>
    </message>
    <message>
        <source>Ungenauigkeit</source>
        <translation>Onnauwkeurigheid</translation>
    </message>
    <message>
        <source>Ungenauigkeiten (?!): %lld</source>
        <translation>Onnauwkeurigheden (?!): %lld</translation>
    </message>
    <message>
        <source>Ungültige Angabe für Rochaderechte &apos;%@&apos;.</source>
        <translation>Ongeldige rokaderechten &apos;%@&apos;.</translation>
    </message>
    <message>
        <source>Ungültige Datenstruktur von Lichess: %@</source>
        <translation>Ongeldige gegevensstructuur van Lichess: %@</translation>
    </message>
    <message>
        <source>Ungültige FEN</source>
        <translation>Ongeldige FEN</translation>
    </message>
    <message>
        <source>Ungültige FEN im SetUp-Tag: %@</source>
        <translation>Ongeldige FEN in de SetUp-tag: %@</translation>
    </message>
    <message>
        <source>Ungültige FEN in der Lichess-Aufgabe: %@</source>
        <translation>Ongeldige FEN in de Lichess-opgave: %@</translation>
    </message>
    <message>
        <source>Ungültige URL für Aufgaben-ID &apos;%@&apos;</source>
        <translation>Ongeldige URL voor opgave-ID &apos;%@&apos;</translation>
    </message>
    <message>
        <source>Ungültige URL für Tagesaufgabe</source>
        <translation>Ongeldige URL voor de dagelijkse opgave</translation>
    </message>
    <message>
        <source>Ungültige URL-Parameter für nächste Aufgabe</source>
        <translation>Ongeldige URL-parameters voor de volgende opgave</translation>
    </message>
    <message>
        <source>Ungültige Update-Adresse: </source>
        <translation>Ongeldig updateadres: </translation>
    </message>
    <message>
        <source>Ungültige Zugfarbe &apos;%@&apos; (erwartet: &apos;w&apos; oder &apos;b&apos;).</source>
        <translation>Ongeldige kleur aan zet &apos;%@&apos; (verwacht: &apos;w&apos; of &apos;b&apos;).</translation>
    </message>
    <message>
        <source>Ungültiger Halbzug-Index %lld (Partie enthält nur %lld Züge).</source>
        <translation>Ongeldige halvezetindex %lld (partij bevat maar %lld zetten).</translation>
    </message>
    <message>
        <source>Ungültiger Lösungszug &apos;%@&apos; in Schritt %lld.</source>
        <translation>Ongeldige oplossingszet &apos;%@&apos; in stap %lld.</translation>
    </message>
    <message>
        <source>Ungültiger oder illegaler Zug &apos;%@&apos; in Zug %lld (%@).</source>
        <translation>Ongeldige of illegale zet &apos;%@&apos; bij zet %lld (%@).</translation>
    </message>
    <message>
        <source>Ungültiges En-passant-Zielfeld &apos;%@&apos;.</source>
        <translation>Ongeldig en-passantdoelveld &apos;%@&apos;.</translation>
    </message>
    <message>
        <source>Ungültiges FEN-Format: 6 Felder erwartet (mind. 4), aber %lld gefunden.</source>
        <translation>Ongeldige FEN-opmaak: 6 velden verwacht (minstens 4), maar %lld gevonden.</translation>
    </message>
    <message>
        <source>Ungültiges FEN-Format: 8 Reihen erwartet, aber %lld gefunden.</source>
        <translation>Ongeldige FEN-opmaak: 8 rijen verwacht, maar %lld gevonden.</translation>
    </message>
    <message>
        <source>Ungültiges Zeichen &apos;%@&apos; in Reihe %lld.</source>
        <translation>Ongeldig teken &apos;%@&apos; in rij %lld.</translation>
    </message>
    <message>
        <source>Unter Einstellungen &gt; Engine lässt sich eine lokal installierte UCI-Engine wie Stockfish auswählen. Im Löser analysiert sie dieselbe Stellung zum Vergleich; ihre Varianten lassen sich aufs Brett übernehmen. Eigene Optionen („Threads = 4“, bei lc0/Maia die Netzdatei) stehen eine pro Zeile im Feld darunter. Unter Einstellungen &gt; Spiel lässt sich die externe Engine auch als Gegner wählen, auf Wunsch mit begrenzter Elo-Zahl. Mit „Halvmark gegen Engine“ spielen beide Engines gegeneinander; Halvmark hat die gewählte Farbe und die eingestellte Spielstärke, du schaust zu und kannst jederzeit pausieren.</source>
        <translation>Onder Instellingen &gt; Engine kun je een lokaal geïnstalleerde UCI-engine zoals Stockfish kiezen. In de oplosser analyseert die dezelfde stelling ter vergelijking; de varianten kun je op het bord overnemen. Eigen opties (‘Threads = 4’, bij lc0/Maia het netwerkbestand) staan één per regel in het veld eronder. Onder Instellingen &gt; Spel kun je de externe engine ook als tegenstander kiezen, desgewenst met beperkte Elo. Met ‘Halvmark tegen engine’ spelen beide engines tegen elkaar; Halvmark heeft de gekozen kleur en de ingestelde speelsterkte, jij kijkt toe en kunt altijd pauzeren.</translation>
    </message>
    <message>
        <source>Unterverwandlung</source>
        <translation>Minorpromotie</translation>
    </message>
    <message>
        <source>Update geprüft. Halvmark wird beendet und installiert.</source>
        <translation>Update gecontroleerd. Halvmark wordt afgesloten en geïnstalleerd.</translation>
    </message>
    <message>
        <source>Update verfügbar</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Update-Adresse</source>
        <translation>Updateadres</translation>
    </message>
    <message>
        <source>Update-Adresse: %@</source>
        <translation>Updateadres: %@</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Variante &apos;(&apos; wurde nicht mit &apos;)&apos; geschlossen.</source>
        <translation>Variant &apos;(&apos; is niet met &apos;)&apos; afgesloten.</translation>
    </message>
    <message>
        <source>Varianten (Multi-PV)</source>
        <translation>Varianten (multi-PV)</translation>
    </message>
    <message>
        <source>Verbindung testen</source>
        <translation>Verbinding testen</translation>
    </message>
    <message>
        <source>Verbunden: %@</source>
        <translation>Verbonden: %@</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Vergleich: %@</source>
        <translation>Vergelijking: %@</translation>
    </message>
    <message>
        <source>Verluststellung abwenden und Remis sichern</source>
        <translation>Verloren stelling afwenden en remise veiligstellen</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versie %@</translation>
    </message>
    <message>
        <source>Version oder Build stimmen nicht mit dem Update-Feed überein.</source>
        <translation>Versie of build komen niet overeen met de updatefeed.</translation>
    </message>
    <message>
        <source>Verstellung</source>
        <translation>Onderschepping</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Pogingen</translation>
    </message>
    <message>
        <source>Verteidigung: </source>
        <translation>Verdediging: </translation>
    </message>
    <message>
        <source>Verteidigungszug</source>
        <translation>Verdedigende zet</translation>
    </message>
    <message>
        <source>Volle Stärke mit der eingestellten Bedenkzeit.</source>
        <translation>Volle sterkte met de ingestelde bedenktijd.</translation>
    </message>
    <message>
        <source>Vollständige PGN (inkl. Analyse / Lösung):</source>
        <translation>Volledige PGN (incl. analyse / oplossing):</translation>
    </message>
    <message>
        <source>Vollständiger Lösungsbaum mit allen Verteidigungen</source>
        <translation>Volledige oplossingsboom met alle verdedigingen</translation>
    </message>
    <message>
        <source>Vollzugnummer &apos;%@&apos; ist keine gültige Zahl &gt;= 1.</source>
        <translation>Zetnummer &apos;%@&apos; is geen geldig getal &gt;= 1.</translation>
    </message>
    <message>
        <source>Vollzugnummer &apos;%@&apos; ist zu groß (höchstens %lld).</source>
        <translation>Zetnummer &apos;%@&apos; is te groot (hoogstens %lld).</translation>
    </message>
    <message>
        <source>Von der beschädigten Datei „%@“ konnte keine Sicherung angelegt werden; sie wurde nicht überschrieben.</source>
        <translation>Van het beschadigde bestand ‘%@’ kon geen reservekopie worden gemaakt; het is niet overschreven.</translation>
    </message>
    <message>
        <source>Vorgerückter Bauer</source>
        <translation>Vergevorderde pion</translation>
    </message>
    <message>
        <source>Vorsicht: Dieser Zug erlaubt dem Gegner ein Matt in %lld.</source>
        <translation>Pas op: deze zet geeft de tegenstander een mat in %lld.</translation>
    </message>
    <message>
        <source>Vorteil</source>
        <translation>Voordeel</translation>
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
        <translation>Geen FEN of partij-PGN aanwezig om de stelling te reconstrueren.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Weiß am Zug</source>
        <translation>Wit aan zet</translation>
    </message>
    <message>
        <source>Weiß hat mehr umgewandelte Figuren (%lld) als fehlende Bauern (%lld).</source>
        <translation>Wit heeft meer gepromoveerde stukken (%lld) dan ontbrekende pionnen (%lld).</translation>
    </message>
    <message>
        <source>Weiß: %@</source>
        <translation>Wit: %@</translation>
    </message>
    <message>
        <source>Weißer Bauer darf nicht auf Reihe %lld stehen.</source>
        <translation>Een witte pion mag niet op rij %lld staan.</translation>
    </message>
    <message>
        <source>Weißer König fehlt.</source>
        <translation>De witte koning ontbreekt.</translation>
    </message>
    <message>
        <source>Weißer König nicht auf e1 oder Turm nicht auf a1</source>
        <translation>Witte koning niet op e1 of toren niet op a1</translation>
    </message>
    <message>
        <source>Weißer König nicht auf e1 oder Turm nicht auf h1</source>
        <translation>Witte koning niet op e1 of toren niet op h1</translation>
    </message>
    <message>
        <source>Weißer König steht %lld-fach im Schach; mehr als ein Doppelschach kann kein Zug geben.</source>
        <translation>De witte koning staat door %lld stukken tegelijk schaak; geen zet geeft meer dan een dubbelschaak.</translation>
    </message>
    <message>
        <source>Weißer König steht im Schach, ist aber nicht am Zug.</source>
        <translation>De witte koning staat schaak, maar wit is niet aan zet.</translation>
    </message>
    <message>
        <source>Weißer König steht in einem Schach, das kein letzter Zug geben konnte.</source>
        <translation>De witte koning staat in een schaak dat geen laatste zet kan hebben gegeven.</translation>
    </message>
    <message>
        <source>Wenn Schwarz am Zug ist, muss En passant auf Reihe 3 liegen</source>
        <translation>Als zwart aan zet is, moet het en-passantveld op rij 3 liggen</translation>
    </message>
    <message>
        <source>Wenn Weiß am Zug ist, muss En passant auf Reihe 6 liegen</source>
        <translation>Als wit aan zet is, moet het en-passantveld op rij 6 liggen</translation>
    </message>
    <message>
        <source>Wertung: %lld</source>
        <translation>Rating: %lld</translation>
    </message>
    <message>
        <source>Widerlegt: %@</source>
        <translation>Weerlegd: %@</translation>
    </message>
    <message>
        <source>Widerrufen</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Wie das System</source>
        <translation>Zoals het systeem</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Wähle deine Figur aus.</source>
        <translation>Kies je stuk.</translation>
    </message>
    <message>
        <source>Wähle eine Aufgabe oder gib eine FEN ein, dann klicke auf Lösen.</source>
        <translation>Kies een opgave of voer een FEN in en klik dan op Oplossen.</translation>
    </message>
    <message>
        <source>Wähle unter „Engine“ zuerst eine externe Engine aus; bis dahin spielt Halvmark.</source>
        <translation>Kies eerst onder ‘Engine’ een externe engine; tot dan speelt Halvmark.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Zeit abgelaufen</source>
        <translation>Tijd verstreken</translation>
    </message>
    <message>
        <source>Zeitkontrolle</source>
        <translation>Tijdcontrole</translation>
    </message>
    <message>
        <source>Zeitkontrolle:</source>
        <translation>Tijdcontrole:</translation>
    </message>
    <message>
        <source>Zeitlimit</source>
        <translation>Tijdslimiet</translation>
    </message>
    <message>
        <source>Zeitlimit oder Abbruch vor vollständiger Prüfung erreicht</source>
        <translation>Tijdslimiet of afbreken bereikt vóór de volledige controle</translation>
    </message>
    <message>
        <source>Zieht in Kürze...</source>
        <translation>Zet zo...</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Zielfeld ist besetzt</source>
        <translation>Doelveld is bezet</translation>
    </message>
    <message>
        <source>Zu viele schwarze Bauern (%lld, höchstens 8).</source>
        <translation>Te veel zwarte pionnen (%lld, maximaal 8).</translation>
    </message>
    <message>
        <source>Zu viele schwarze Figuren und Bauern (%lld, höchstens 16).</source>
        <translation>Te veel zwarte stukken en pionnen (%lld, maximaal 16).</translation>
    </message>
    <message>
        <source>Zu viele schwarze Könige vorhanden (%lld, maximal 1 erlaubt).</source>
        <translation>Te veel zwarte koningen (%lld, maximaal 1 toegestaan).</translation>
    </message>
    <message>
        <source>Zu viele weiße Bauern (%lld, höchstens 8).</source>
        <translation>Te veel witte pionnen (%lld, maximaal 8).</translation>
    </message>
    <message>
        <source>Zu viele weiße Figuren und Bauern (%lld, höchstens 16).</source>
        <translation>Te veel witte stukken en pionnen (%lld, maximaal 16).</translation>
    </message>
    <message>
        <source>Zu viele weiße Könige vorhanden (%lld, maximal 1 erlaubt).</source>
        <translation>Te veel witte koningen (%lld, maximaal 1 toegestaan).</translation>
    </message>
    <message>
        <source>Zug zurück</source>
        <translation>Zet terug</translation>
    </message>
    <message>
        <source>Zug zurücknehmen und erneut versuchen</source>
        <translation>Zet terugnemen en opnieuw proberen</translation>
    </message>
    <message>
        <source>Zug-Pfeil ein-/ausblenden</source>
        <translation>Zetpijl tonen/verbergen</translation>
    </message>
    <message>
        <source>Zugfolge kopieren</source>
        <translation>Zettenreeks kopiëren</translation>
    </message>
    <message>
        <source>Zugnummer: </source>
        <translation>Zetnummer: </translation>
    </message>
    <message>
        <source>Zugpfeil für die Lösung anzeigen</source>
        <translation>Zetpijl voor de oplossing tonen</translation>
    </message>
    <message>
        <source>Zugzwang</source>
        <translation>Zetdwang</translation>
    </message>
    <message>
        <source>Zum Anfang springen</source>
        <translation>Naar het begin</translation>
    </message>
    <message>
        <source>Zum Beispiel „Threads = 4“, „Hash = 256“, für lc0 oder Maia „WeightsFile = /Pfad/maia-1500.pb.gz“, für Fairy-Stockfish „UCI_Variant = crazyhouse“. Zeilen mit # werden übersprungen.</source>
        <translation>Bijvoorbeeld ‘Threads = 4’, ‘Hash = 256’, voor lc0 of Maia ‘WeightsFile = /pad/maia-1500.pb.gz’, voor Fairy-Stockfish ‘UCI_Variant = crazyhouse’. Regels met # worden overgeslagen.</translation>
    </message>
    <message>
        <source>Zum Ende springen</source>
        <translation>Naar het einde</translation>
    </message>
    <message>
        <source>Zum Wiederholen</source>
        <translation>Te herhalen</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Zwei Figuren bieten gleichzeitig Schach</source>
        <translation>Twee stukken geven tegelijk schaak</translation>
    </message>
    <message>
        <source>Zwei Läufer auf benachbarten Diagonalen setzen matt</source>
        <translation>Twee lopers op aangrenzende diagonalen geven mat</translation>
    </message>
    <message>
        <source>Zwischenzug</source>
        <translation>Tussenzet</translation>
    </message>
    <message>
        <source>Züge der Partie (Klicke auf einen Zug zum Springen):</source>
        <translation>Zetten van de partij (klik op een zet om erheen te springen):</translation>
    </message>
    <message>
        <source>bis %lld Steine</source>
        <translation>tot %lld stukken</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>dd-MM-yyyy HH:mm</translation>
    </message>
    <message>
        <source>externe Engine</source>
        <translation>externe engine</translation>
    </message>
    <message>
        <source>gewonnen</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>gewonnen, aber Remis durch die 50-Züge-Regel</source>
        <translation>gewonnen, maar remise door de 50-zettenregel</translation>
    </message>
    <message>
        <source>in %lld Zügen</source>
        <translation>in %lld zetten</translation>
    </message>
    <message>
        <source>in 1 Zug</source>
        <translation>in 1 zet</translation>
    </message>
    <message>
        <source>keine gewählt</source>
        <translation>geen gekozen</translation>
    </message>
    <message>
        <source>keine gültige Syzygy-Tabelle (falsche Kennung)</source>
        <translation>geen geldige Syzygy-tabel (verkeerd magisch getal)</translation>
    </message>
    <message>
        <source>keins</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>kurze Rochade</source>
        <translation>korte rokade</translation>
    </message>
    <message>
        <source>lange Rochade</source>
        <translation>lange rokade</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>nicht lesbar</source>
        <translation>niet leesbaar</translation>
    </message>
    <message>
        <source>schwarze Dame</source>
        <translation>zwarte dame</translation>
    </message>
    <message>
        <source>schwarzer Bauer</source>
        <translation>zwarte pion</translation>
    </message>
    <message>
        <source>schwarzer König</source>
        <translation>zwarte koning</translation>
    </message>
    <message>
        <source>schwarzer Läufer</source>
        <translation>zwarte loper</translation>
    </message>
    <message>
        <source>schwarzer Springer</source>
        <translation>zwart paard</translation>
    </message>
    <message>
        <source>schwarzer Turm</source>
        <translation>zwarte toren</translation>
    </message>
    <message>
        <source>unvollständig (kürzer als ihr Dateikopf angibt)</source>
        <translation>onvolledig (korter dan de bestandskop aangeeft)</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>verloren, aber Remis durch die 50-Züge-Regel</source>
        <translation>verloren, maar remise door de 50-zettenregel</translation>
    </message>
    <message>
        <source>weiße Dame</source>
        <translation>witte dame</translation>
    </message>
    <message>
        <source>weißer Bauer</source>
        <translation>witte pion</translation>
    </message>
    <message>
        <source>weißer König</source>
        <translation>witte koning</translation>
    </message>
    <message>
        <source>weißer Läufer</source>
        <translation>witte loper</translation>
    </message>
    <message>
        <source>weißer Springer</source>
        <translation>wit paard</translation>
    </message>
    <message>
        <source>weißer Turm</source>
        <translation>witte toren</translation>
    </message>
    <message>
        <source>werden berechnet …</source>
        <translation>worden berekend …</translation>
    </message>
    <message>
        <source>zu groß</source>
        <translation>te groot</translation>
    </message>
    <message>
        <source>zu lang, gelöst werden höchstens %lld Züge</source>
        <translation>te lang, hoogstens %lld zetten worden opgelost</translation>
    </message>
    <message>
        <source>zuletzt fehlerfrei</source>
        <translation>laatst foutloos</translation>
    </message>
    <message>
        <source>zuletzt mit Fehlern oder Hilfe gelöst</source>
        <translation>laatst opgelost met fouten of hulp</translation>
    </message>
    <message>
        <source>zuletzt nicht gelöst</source>
        <translation>laatst niet opgelost</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Ø Verlust: %lld Hundertstel</source>
        <translation>Gemiddeld verlies: %lld centipion</translation>
    </message>
    <message>
        <source>Üben</source>
        <translation>Oefenen</translation>
    </message>
    <message>
        <source>Über Halvmark</source>
        <translation>Over Halvmark</translation>
    </message>
    <message>
        <source>„%@“ enthält keine Partie.</source>
        <translation>‘%@’ bevat geen partij.</translation>
    </message>
    <message>
        <source>„%@“ ist beschädigt und wurde nicht geladen.</source>
        <translation>‘%@’ is beschadigd en is niet geladen.</translation>
    </message>
    <message>
        <source>„%@“ ist keine ausführbare Datei.</source>
        <translation>‘%@’ is geen uitvoerbaar bestand.</translation>
    </message>
    <message>
        <source>„%@“ ist tiefer als %lld Ebenen verschachtelt und wurde nicht geladen.</source>
        <translation>‘%@’ is dieper dan %lld niveaus genest en is niet geladen.</translation>
    </message>
    <message>
        <source>„%@“ ist von einem anderen Programm gesperrt.</source>
        <translation>‘%@’ is vergrendeld door een ander programma.</translation>
    </message>
    <message>
        <source>„%@“ konnte nicht gelesen werden: %@</source>
        <translation>‘%@’ kon niet worden gelezen: %@</translation>
    </message>
    <message>
        <source>„%@“ konnte nicht gespeichert werden: %@</source>
        <translation>‘%@’ kon niet worden opgeslagen: %@</translation>
    </message>
    <message>
        <source>„%@“ löschen?</source>
        <translation>‘%@’ verwijderen?</translation>
    </message>
    <message>
        <source>„game.id“ fehlt oder ist kein Text.</source>
        <translation>‘game.id’ ontbreekt of is geen tekst.</translation>
    </message>
    <message>
        <source>„game.perf“ enthält einen Wert der falschen Art.</source>
        <translation>‘game.perf’ bevat een waarde van de verkeerde soort.</translation>
    </message>
    <message>
        <source>„game.perf“ ist kein Objekt.</source>
        <translation>‘game.perf’ is geen object.</translation>
    </message>
    <message>
        <source>„game.pgn“ fehlt oder ist kein Text.</source>
        <translation>‘game.pgn’ ontbreekt of is geen tekst.</translation>
    </message>
    <message>
        <source>„game.players“ enthält einen ungültigen Eintrag.</source>
        <translation>‘game.players’ bevat een ongeldig item.</translation>
    </message>
    <message>
        <source>„game.players“ ist keine Liste.</source>
        <translation>‘game.players’ is geen lijst.</translation>
    </message>
    <message>
        <source>„game“ enthält einen Wert der falschen Art.</source>
        <translation>‘game’ bevat een waarde van de verkeerde soort.</translation>
    </message>
    <message>
        <source>„game“ fehlt.</source>
        <translation>‘game’ ontbreekt.</translation>
    </message>
    <message>
        <source>„game“ ist kein Objekt.</source>
        <translation>‘game’ is geen object.</translation>
    </message>
    <message>
        <source>„puzzle.id“ fehlt oder ist kein Text.</source>
        <translation>‘puzzle.id’ ontbreekt of is geen tekst.</translation>
    </message>
    <message>
        <source>„puzzle.rating“ fehlt oder ist keine Zahl.</source>
        <translation>‘puzzle.rating’ ontbreekt of is geen getal.</translation>
    </message>
    <message>
        <source>„puzzle.solution“ fehlt oder ist keine Textliste.</source>
        <translation>‘puzzle.solution’ ontbreekt of is geen lijst met teksten.</translation>
    </message>
    <message>
        <source>„puzzle.themes“ fehlt oder ist keine Textliste.</source>
        <translation>‘puzzle.themes’ ontbreekt of is geen lijst met teksten.</translation>
    </message>
    <message>
        <source>„puzzle“ enthält einen Wert der falschen Art.</source>
        <translation>‘puzzle’ bevat een waarde van de verkeerde soort.</translation>
    </message>
    <message>
        <source>„puzzle“ fehlt.</source>
        <translation>‘puzzle’ ontbreekt.</translation>
    </message>
    <message>
        <source>„puzzle“ ist kein Objekt.</source>
        <translation>‘puzzle’ is geen object.</translation>
    </message>
</context>
</TS>
