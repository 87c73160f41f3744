<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Sendrovi</name>
    <message>
        <source>  … und %lld weitere</source>
        <translation>  … et %lld de plus</translation>
    </message>
    <message>
        <source> (bester Zug %@)</source>
        <translation> (meilleur coup %@)</translation>
    </message>
    <message>
        <source> Mit „Halvmark“ als Analyse-Engine geht es ohne sie.</source>
        <translation> Avec « Halvmark » comme moteur d’analyse, cela fonctionne sans lui.</translation>
    </message>
    <message>
        <source> und wird %@</source>
        <translation> et devient %@</translation>
    </message>
    <message>
        <source> · Bestzeit %.0f s</source>
        <translation> · meilleur temps %.0f s</translation>
    </message>
    <message>
        <source> · Lösungen oben als Linien wählbar</source>
        <translation> · solutions sélectionnables ci-dessus comme variantes</translation>
    </message>
    <message>
        <source>%@ %@, Bewertung %@</source>
        <translation>%@ %@, évaluation %@</translation>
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
        <translation>%@ (%@, %@, par défaut %@)</translation>
    </message>
    <message>
        <source>%@ (%@, Standard %@)</source>
        <translation>%@ (%@, par défaut %@)</translation>
    </message>
    <message>
        <source>%@ Die bisherige Version konnte nicht zurückgebracht werden: %@</source>
        <translation>%@ La version précédente n’a pas pu être rétablie : %@</translation>
    </message>
    <message>
        <source>%@ Halvmark übernimmt diesen Zug.</source>
        <translation>%@ Halvmark joue ce coup à sa place.</translation>
    </message>
    <message>
        <source>%@ Min.</source>
        <translation>%@ min</translation>
    </message>
    <message>
        <source>%@ am Zug</source>
        <translation>Trait aux %@</translation>
    </message>
    <message>
        <source>%@ am Zug · %@</source>
        <translation>Trait aux %@ · %@</translation>
    </message>
    <message>
        <source>%@ bereit</source>
        <translation>Prêtes : %@</translation>
    </message>
    <message>
        <source>%@ gewinnt forciert</source>
        <translation>Gain forcé pour les %@</translation>
    </message>
    <message>
        <source>%@ gewinnt – Matt in %lld Zügen</source>
        <translation>Les %@ gagnent – mat en %lld coups</translation>
    </message>
    <message>
        <source>%@ gewinnt – Matt in 1 Zug</source>
        <translation>Les %@ gagnent – mat en 1 coup</translation>
    </message>
    <message>
        <source>%@ hat aufgegeben. %@ gewinnt.</source>
        <translation>Les %@ abandonnent. Victoire des %@.</translation>
    </message>
    <message>
        <source>%@ hat dein Remisangebot angenommen.</source>
        <translation>%@ a accepté votre proposition de nulle.</translation>
    </message>
    <message>
        <source>%@ hat die Partie gewonnen.</source>
        <translation>%@ a gagné la partie.</translation>
    </message>
    <message>
        <source>%@ hat die Zeit überschritten. %@ gewinnt.</source>
        <translation>%@ a dépassé le temps. %@ gagne.</translation>
    </message>
    <message>
        <source>%@ hat die Zeit überschritten. Du gewinnst! 🎉</source>
        <translation>%@ a dépassé le temps. Vous gagnez ! 🎉</translation>
    </message>
    <message>
        <source>%@ in %lld</source>
        <translation>%@ en %lld</translation>
    </message>
    <message>
        <source>%@ in %lld bewiesen (Nebenlösung: %lld weitere Schlüsselzüge)</source>
        <translation>%@ en %lld prouvé (démolition : %lld autres clés)</translation>
    </message>
    <message>
        <source>%@ in %lld bewiesen (Nebenlösung: 1 weiterer Schlüsselzug)</source>
        <translation>%@ en %lld prouvé (démolition : 1 autre clé)</translation>
    </message>
    <message>
        <source>%@ in %lld bewiesen (eindeutiger Schlüsselzug)</source>
        <translation>%@ en %lld prouvé (clé unique)</translation>
    </message>
    <message>
        <source>%@ in %lld: %@</source>
        <translation>%@ en %lld : %@</translation>
    </message>
    <message>
        <source>%@ in %lld: %lld Lösungen</source>
        <translation>%@ en %lld : %lld solutions</translation>
    </message>
    <message>
        <source>%@ in %lld: 1 Lösung</source>
        <translation>%@ en %lld : 1 solution</translation>
    </message>
    <message>
        <source>%@ in %lld: Zeitlimit erreicht</source>
        <translation>%@ en %lld : limite de temps atteinte</translation>
    </message>
    <message>
        <source>%@ in %lld: Zeitlimit erreicht, bisher %lld gefunden</source>
        <translation>%@ en %lld : limite de temps atteinte, %lld trouvée(s) jusqu’ici</translation>
    </message>
    <message>
        <source>%@ in %lld: keine Lösung</source>
        <translation>%@ en %lld : aucune solution</translation>
    </message>
    <message>
        <source>%@ ist am Zug</source>
        <translation>C’est à %@ de jouer</translation>
    </message>
    <message>
        <source>%@ ist schachmatt</source>
        <translation>Les %@ sont mats</translation>
    </message>
    <message>
        <source>%@ kann seine Spielstärke nicht begrenzen und spielt mit voller Stärke.</source>
        <translation>%@ ne peut pas limiter sa force de jeu et joue à pleine puissance.</translation>
    </message>
    <message>
        <source>%@ lehnt das Remis ab.</source>
        <translation>%@ refuse la nulle.</translation>
    </message>
    <message>
        <source>%@ nach %@</source>
        <translation>%@ en %@</translation>
    </message>
    <message>
        <source>%@ nimmt das Remis an.</source>
        <translation>%@ accepte la nulle.</translation>
    </message>
    <message>
        <source>%@ rechnet …</source>
        <translation>%@ réfléchit …</translation>
    </message>
    <message>
        <source>%@ schlägt %@</source>
        <translation>%@ prend en %@</translation>
    </message>
    <message>
        <source>%@ von %@ nach %@</source>
        <translation>%@ de %@ en %@</translation>
    </message>
    <message>
        <source>%@ von %@ schlägt %@</source>
        <translation>%@ de %@ prend en %@</translation>
    </message>
    <message>
        <source>%@ zieht (am Zug)</source>
        <translation>Les %@ jouent (au trait)</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message numerus="yes">
        <source>%@ · %n Partien</source>
        <translation>
            <numerusform>%@ · %n partie</numerusform>
            <numerusform>%@ · %n parties</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ – %@</source>
        <translation>%@ – %@</translation>
    </message>
    <message>
        <source>%@ – besser %@</source>
        <translation>%@ – meilleur : %@</translation>
    </message>
    <message>
        <source>%@ • Wertung: %lld</source>
        <translation>%@ • Classement : %lld</translation>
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
        <translation>%lld/%lld résolus</translation>
    </message>
    <message>
        <source>%llu Knoten in %.2f s</source>
        <translation>%llu nœuds en %.2f s</translation>
    </message>
    <message numerus="yes">
        <source>%n Halbzüge</source>
        <translation>
            <numerusform>%n demi-coup</numerusform>
            <numerusform>%n demi-coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Plies</source>
        <translation>
            <numerusform>%n demi-coup</numerusform>
            <numerusform>%n demi-coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Versuche · %@%@</source>
        <translation>
            <numerusform>%n essai · %@%@</numerusform>
            <numerusform>%n essais · %@%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unlesbare Einträge in „%@“ wurden übersprungen.</source>
        <translation>
            <numerusform>%n entrée illisible dans « %@ » a été ignorée.</numerusform>
            <numerusform>%n entrées illisibles dans « %@ » ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>, Schach</source>
        <translation>, échec</translation>
    </message>
    <message>
        <source>, Schachmatt</source>
        <translation>, échec et mat</translation>
    </message>
    <message>
        <source>, Tiefe </source>
        <translation>, profondeur </translation>
    </message>
    <message>
        <source>, besser %@</source>
        <translation>, meilleur : %@</translation>
    </message>
    <message>
        <source>1 Linie</source>
        <translation>1 variante</translation>
    </message>
    <message>
        <source>100 Halbzüge ohne Bauernzug oder Schlagfall erreicht.</source>
        <translation>100 demi-coups sans coup de pion ni prise atteints.</translation>
    </message>
    <message>
        <source>2 Linien</source>
        <translation>2 variantes</translation>
    </message>
    <message>
        <source>3 Linien</source>
        <translation>3 variantes</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ablenkung</source>
        <translation>Déviation</translation>
    </message>
    <message>
        <source>Abzugsangriff</source>
        <translation>Attaque à la découverte</translation>
    </message>
    <message>
        <source>Abzugsschach Matt</source>
        <translation>Mat par échec à la découverte</translation>
    </message>
    <message>
        <source>Achtung: Nebenlösung vorhanden! Zusätzliche Schlüsselzüge: </source>
        <translation>Attention : démolition ! Clés supplémentaires : </translation>
    </message>
    <message>
        <source>Aktuelle FEN kopieren</source>
        <translation>Copier la FEN actuelle</translation>
    </message>
    <message>
        <source>Aktuelle Stellung speichern …</source>
        <translation>Enregistrer la position actuelle …</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen …</source>
        <translation>Réinitialiser tous les réglages …</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen?</source>
        <translation>Réinitialiser tous les réglages ?</translation>
    </message>
    <message>
        <source>Alle Motive</source>
        <translation>Tous les thèmes</translation>
    </message>
    <message>
        <source>Alle Motive (Zufall)</source>
        <translation>Tous les thèmes (au hasard)</translation>
    </message>
    <message>
        <source>Alle Verteidigungen nach %@:</source>
        <translation>Toutes les défenses après %@ :</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Als .pgn speichern …</source>
        <translation>Enregistrer en .pgn …</translation>
    </message>
    <message>
        <source>Als Favorit markieren</source>
        <translation>Marquer comme favori</translation>
    </message>
    <message>
        <source>Als PGN sichern …</source>
        <translation>Enregistrer en PGN …</translation>
    </message>
    <message>
        <source>Alternative richtige Lösung! 🎯</source>
        <translation>Autre solution correcte ! 🎯</translation>
    </message>
    <message>
        <source>Alternative richtige Mattführung! Starker Zug!</source>
        <translation>Autre façon correcte de mater ! Beau coup !</translation>
    </message>
    <message>
        <source>Am Zug:</source>
        <translation>Trait :</translation>
    </message>
    <message>
        <source>An der Stelle der Einstellungsdatei „%@“ stand keine reguläre Datei. Sie wurde als „%@“ beiseitegelegt; die Einstellungen beginnen mit ihren Standardwerten.</source>
        <translation>À l’emplacement du fichier de réglages « %@ » se trouvait autre chose qu’un fichier ordinaire. Il a été mis de côté sous « %@ » ; les réglages repartent de leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>An der Stelle der Einstellungsdatei „%@“ steht keine reguläre Datei, und sie ließ sich nicht beiseitelegen. Die Einstellungen beginnen mit ihren Standardwerten und werden nicht gespeichert.</source>
        <translation>À l’emplacement du fichier de réglages « %@ » se trouve autre chose qu’un fichier ordinaire, qui n’a pas pu être mis de côté. Les réglages repartent de leurs valeurs par défaut et ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Analyse mit</source>
        <translation>Analyser avec</translation>
    </message>
    <message>
        <source>Analysieren</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Anastasia-Matt</source>
        <translation>Mat d’Anastasia</translation>
    </message>
    <message>
        <source>Anastasias Matt</source>
        <translation>Mat d’Anastasia</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Anfänger</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Arabisches Matt</source>
        <translation>Mat arabe</translation>
    </message>
    <message>
        <source>Auch gut! Laut Engine ist dieser Zug fast so stark wie der Zug der Lösungsreferenz.</source>
        <translation>Bien joué aussi ! Selon le moteur, ce coup est presque aussi fort que celui de la solution de référence.</translation>
    </message>
    <message>
        <source>Aufgabe aus dem Mittelspiel</source>
        <translation>Problème tiré du milieu de partie</translation>
    </message>
    <message>
        <source>Aufgabe aus der Endspielphase</source>
        <translation>Problème tiré de la finale</translation>
    </message>
    <message>
        <source>Aufgabe aus der Eröffnungsphase</source>
        <translation>Problème tiré de l’ouverture</translation>
    </message>
    <message>
        <source>Aufgabe aus einer Partie eines Titelträgers</source>
        <translation>Problème tiré d’une partie d’un joueur titré</translation>
    </message>
    <message>
        <source>Aufgabe dauerhaft für Offline-Nutzung speichern</source>
        <translation>Marquer le problème pour le conserver hors ligne</translation>
    </message>
    <message>
        <source>Aufgabe des Tages</source>
        <translation>Problème du jour</translation>
    </message>
    <message>
        <source>Aufgabe gelöst! 🏆</source>
        <translation>Problème résolu ! 🏆</translation>
    </message>
    <message>
        <source>Aufgabe löschen</source>
        <translation>Supprimer le problème</translation>
    </message>
    <message>
        <source>Aufgabe mit der ID &apos;%@&apos; wurde auf Lichess nicht gefunden.</source>
        <translation>Aucun problème avec l’ID &apos;%@&apos; n’a été trouvé sur Lichess.</translation>
    </message>
    <message>
        <source>Aufgabe widerlegt</source>
        <translation>Problème réfuté</translation>
    </message>
    <message>
        <source>Aufgabe über ID laden</source>
        <translation>Charger un problème par ID</translation>
    </message>
    <message>
        <source>Aufgabe über ID laden…</source>
        <translation>Charger un problème par ID…</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Aufgaben-ID (z. B. 0TUB0 oder eabgq)</source>
        <translation>ID du problème (p. ex. 0TUB0 ou eabgq)</translation>
    </message>
    <message>
        <source>Aufgabenbibliothek</source>
        <translation>Bibliothèque de problèmes</translation>
    </message>
    <message>
        <source>Aufgabenbibliothek …</source>
        <translation>Bibliothèque de problèmes …</translation>
    </message>
    <message>
        <source>Aufgabenblatt als PDF sichern …</source>
        <translation>Enregistrer la fiche d’exercices en PDF …</translation>
    </message>
    <message>
        <source>Aufgabenblatt als PDF …</source>
        <translation>Fiche d’exercices en PDF …</translation>
    </message>
    <message>
        <source>Aufgabenblatt drucken …</source>
        <translation>Imprimer la fiche d’exercices …</translation>
    </message>
    <message>
        <source>Aufgabenmotiv / Thema</source>
        <translation>Motif / thème du problème</translation>
    </message>
    <message>
        <source>Aufgabenziel:</source>
        <translation>Objectif :</translation>
    </message>
    <message>
        <source>Aufgabenziele</source>
        <translation>Objectifs des problèmes</translation>
    </message>
    <message>
        <source>Aufgeben</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Aufs Brett</source>
        <translation>Sur l’échiquier</translation>
    </message>
    <message>
        <source>Aus Zwischenablage einfügen</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Aus dieser Stellung gegen Halvmark spielen</source>
        <translation>Jouer contre Halvmark depuis cette position</translation>
    </message>
    <message>
        <source>Aus gespeicherten Aufgaben entfernen</source>
        <translation>Retirer des problèmes marqués</translation>
    </message>
    <message>
        <source>Ausgangsstellung</source>
        <translation>Position initiale</translation>
    </message>
    <message>
        <source>Ausgleich</source>
        <translation>Égalisation</translation>
    </message>
    <message>
        <source>Auswählen …</source>
        <translation>Choisir …</translation>
    </message>
    <message>
        <source>Automatische Updates setzen voraus, dass Halvmark und das Update mit einem Signaturschlüssel des Halvmark-Projekts signiert sind; diese Halvmark-Version ist es nicht.</source>
        <translation>Les mises à jour automatiques exigent que Halvmark et la mise à jour soient signés avec une clé de signature du projet Halvmark ; cette version de Halvmark ne l’est pas.</translation>
    </message>
    <message>
        <source>Autoplay anhalten</source>
        <translation>Arrêter la lecture automatique</translation>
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
        <translation>Unités de pion (Blancs)</translation>
    </message>
    <message>
        <source>Bauernendspiel</source>
        <translation>Finale de pions</translation>
    </message>
    <message>
        <source>Bauernumwandlung</source>
        <translation>Promotion du pion</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Bearbeiten &gt; Widerrufen (Strg+Z)</source>
        <translation>Édition &gt; Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Bearbeiten &gt; Wiederholen (Strg+Umschalt+Z)</source>
        <translation>Édition &gt; Rétablir (Ctrl+Maj+Z)</translation>
    </message>
    <message>
        <source>Bedenkzeit (Stufe Ruvo)</source>
        <translation>Temps de réflexion (niveau Ruvo)</translation>
    </message>
    <message>
        <source>Bedenkzeit Engine:</source>
        <translation>Réflexion du moteur :</translation>
    </message>
    <message>
        <source>Bedenkzeit: %.1f Sekunden</source>
        <translation>Temps de réflexion : %.1f secondes</translation>
    </message>
    <message>
        <source>Bedenkzeit: %.1f s</source>
        <translation>Temps de réflexion : %.1f s</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Beide Seiten ziehen selbst; du schaust zu.</source>
        <translation>Les deux camps jouent seuls ; vous regardez.</translation>
    </message>
    <message>
        <source>Beim Start nach Updates suchen</source>
        <translation>Rechercher les mises à jour au démarrage</translation>
    </message>
    <message>
        <source>Beliebig</source>
        <translation>Indifférent</translation>
    </message>
    <message>
        <source>Beliebig (Zufall)</source>
        <translation>Indifférent (au hasard)</translation>
    </message>
    <message>
        <source>Berechne Tiefe %lld • %lld Knoten analysiert...</source>
        <translation>Calcul à la profondeur %lld • %lld nœuds analysés...</translation>
    </message>
    <message>
        <source>Berechne stärksten Gegenzug...</source>
        <translation>Calcul de la meilleure riposte...</translation>
    </message>
    <message>
        <source>Bewerte Stellung %@ von %@ …</source>
        <translation>Évaluation de la position %@ sur %@ …</translation>
    </message>
    <message>
        <source>Bewertet von %@</source>
        <translation>Évalué par %@</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>Bewertung %+.2f</source>
        <translation>Évaluation %+.2f</translation>
    </message>
    <message>
        <source>Bewertung: %+.2f</source>
        <translation>Évaluation : %+.2f</translation>
    </message>
    <message>
        <source>Bewertungsverlauf der Partie aus Sicht von Weiß</source>
        <translation>Évolution de l’évaluation du point de vue des Blancs</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Bild sichern …</source>
        <translation>Enregistrer l’image …</translation>
    </message>
    <message>
        <source>Bitte gib eine gültige Lichess-Aufgaben-ID ein.</source>
        <translation>Veuillez saisir un ID de problème Lichess valide.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Bodens Matt</source>
        <translation>Mat de Boden</translation>
    </message>
    <message>
        <source>Brett</source>
        <translation>Échiquier</translation>
    </message>
    <message>
        <source>Brett drehen (Schwarz / Weiß Ansicht)</source>
        <translation>Tourner l’échiquier (vue Noirs / Blancs)</translation>
    </message>
    <message>
        <source>Brett leeren</source>
        <translation>Vider l’échiquier</translation>
    </message>
    <message>
        <source>Brett, Löser und Spiel erhalten wieder ihre Standardwerte. Bibliothek, Trainingsverlauf und die laufende Partie bleiben erhalten.</source>
        <translation>L’échiquier, le solveur et le jeu retrouvent leurs valeurs par défaut. La bibliothèque, l’historique d’entraînement et la partie en cours sont conservés.</translation>
    </message>
    <message>
        <source>Brett-Editor</source>
        <translation>Éditeur d’échiquier</translation>
    </message>
    <message>
        <source>Brett: Pfeiltasten bewegen die Feldmarkierung, Leertaste oder Eingabe wählt eine Figur bzw. zieht. Im Löser blättern ←/→ durch die Lösung, ↑/↓ springen an Anfang und Ende, die Leertaste startet oder stoppt die Suche, wenn das Brett nicht ausgewählt ist.</source>
        <translation>Échiquier : les flèches déplacent le repère de case, Espace ou Entrée sélectionne une pièce ou joue le coup. Dans le solveur, ←/→ parcourent la solution, ↑/↓ sautent au début et à la fin, et Espace lance ou arrête la recherche quand l’échiquier n’est pas sélectionné.</translation>
    </message>
    <message>
        <source>Dame</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Damenendspiel</source>
        <translation>Finale de dames</translation>
    </message>
    <message>
        <source>Damenmatt, bei dem die eigenen Figuren den Fluchtweg sperren</source>
        <translation>Mat à la dame où les propres pièces du roi bloquent sa fuite</translation>
    </message>
    <message>
        <source>Das Archiv ist zu groß.</source>
        <translation>L’archive est trop volumineuse.</translation>
    </message>
    <message>
        <source>Das Ausgangsfeld %@ des Doppelschritts ist besetzt</source>
        <translation>La case de départ %@ du double pas est occupée</translation>
    </message>
    <message>
        <source>Das Installationsprogramm konnte nicht gestartet werden: %@</source>
        <translation>Le programme d’installation n’a pas pu être lancé : %@</translation>
    </message>
    <message>
        <source>Das Programm antwortet nicht als UCI-Engine (kein „uciok“).</source>
        <translation>Le programme ne répond pas comme un moteur UCI (pas de « uciok »).</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht ersetzt werden: %@</source>
        <translation>L’application n’a pas pu être remplacée : %@</translation>
    </message>
    <message>
        <source>Das Startfeld des stärksten Zuges ist orange hervorgehoben!</source>
        <translation>La case de départ du meilleur coup est surlignée en orange !</translation>
    </message>
    <message>
        <source>Das Update ist fehlgeschlagen: %@</source>
        <translation>La mise à jour a échoué : %@</translation>
    </message>
    <message>
        <source>Das Update ist nicht für die installierte Halvmark-App oder nicht vom selben Team signiert.</source>
        <translation>La mise à jour n’est pas signée pour l’application Halvmark installée ou pas par la même équipe.</translation>
    </message>
    <message>
        <source>Das Update ist nicht neuer als die installierte Version (installiert %@ (Build %@), Update %@ (Build %@)).</source>
        <translation>La mise à jour n’est pas plus récente que la version installée (installée %@ (build %@), mise à jour %@ (build %@)).</translation>
    </message>
    <message>
        <source>Das Update-Archiv ist ungültig: %@</source>
        <translation>L’archive de mise à jour n’est pas valide : %@</translation>
    </message>
    <message>
        <source>Das Update-Programm ist ungültig: %@</source>
        <translation>L’application de la mise à jour n’est pas valide : %@</translation>
    </message>
    <message>
        <source>Das Ziel ist kein Halvmark-Programmpaket: %@</source>
        <translation>La cible n’est pas un paquet d’application Halvmark : %@</translation>
    </message>
    <message>
        <source>Das heruntergeladene Programm ist ungültig: %@</source>
        <translation>L’application téléchargée n’est pas valide : %@</translation>
    </message>
    <message>
        <source>Das heruntergeladene Update hat die falsche Größe (erwartet %lld, erhalten %lld Bytes)%@.</source>
        <translation>La mise à jour téléchargée n’a pas la bonne taille (attendu %lld, reçu %lld octets)%@.</translation>
    </message>
    <message>
        <source>Das heruntergeladene Update-Archiv entspricht nicht mehr seiner geprüften SHA-256-Prüfsumme.</source>
        <translation>L’archive de mise à jour téléchargée ne correspond plus à sa somme de contrôle SHA-256 vérifiée.</translation>
    </message>
    <message>
        <source>Das heruntergeladene Update-Archiv ist ungültig: %@</source>
        <translation>L’archive de mise à jour téléchargée n’est pas valide : %@</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Dateikopf beschädigt</source>
        <translation>en-tête endommagé</translation>
    </message>
    <message>
        <source>Deine Farbe:</source>
        <translation>Votre couleur :</translation>
    </message>
    <message>
        <source>Deine Zeit ist abgelaufen. %@ gewinnt.</source>
        <translation>Votre temps est écoulé. %@ gagne.</translation>
    </message>
    <message>
        <source>Der Computer antwortet...</source>
        <translation>L’ordinateur répond...</translation>
    </message>
    <message>
        <source>Der Doppelschritt kann das Schach nicht gegeben haben</source>
        <translation>L’avance de deux cases ne peut pas avoir donné l’échec</translation>
    </message>
    <message>
        <source>Der Download hat zu lange gedauert und wurde abgebrochen.</source>
        <translation>Le téléchargement a pris trop de temps et a été interrompu.</translation>
    </message>
    <message>
        <source>Der Download ist ins Stocken geraten und wurde abgebrochen.</source>
        <translation>Le téléchargement s’est bloqué et a été interrompu.</translation>
    </message>
    <message>
        <source>Der Download ist kein Update-Archiv: Der Server lieferte %lld statt %lld Bytes%@. Bitte prüfen, ob das Archiv wirklich neben appcast.json liegt.</source>
        <translation>Le téléchargement n’est pas une archive de mise à jour : le serveur a envoyé %lld octets au lieu de %lld%@. Vérifiez que l’archive se trouve bien à côté de appcast.json.</translation>
    </message>
    <message>
        <source>Der Halvmark-Updatefeed ist noch nicht veröffentlicht: </source>
        <translation>Le flux de mises à jour de Halvmark n’est pas encore publié : </translation>
    </message>
    <message>
        <source>Der Installationsplan nennt eine Statusdatei außerhalb des Update-Ordners: %@</source>
        <translation>Le plan d’installation désigne un fichier d’état hors du dossier de mise à jour : %@</translation>
    </message>
    <message>
        <source>Der Ordner „%@“ konnte nicht angelegt werden.</source>
        <translation>Le dossier « %@ » n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>Der Pfad des Archivs ist nicht absolut: %@</source>
        <translation>Le chemin de l’archive n’est pas absolu : %@</translation>
    </message>
    <message>
        <source>Der Proxy-Server ist nicht erreichbar.</source>
        <translation>Le serveur proxy est injoignable.</translation>
    </message>
    <message>
        <source>Der Server %@ hat die Verbindung abgelehnt.</source>
        <translation>Le serveur %@ a refusé la connexion.</translation>
    </message>
    <message>
        <source>Der Server %@ hat die Verbindung unerwartet geschlossen.</source>
        <translation>Le serveur %@ a fermé la connexion de manière inattendue.</translation>
    </message>
    <message>
        <source>Der Server %@ hat nicht rechtzeitig geantwortet.</source>
        <translation>Le serveur %@ n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>Der Server %@ leitet zu oft weiter.</source>
        <translation>Le serveur %@ redirige trop souvent.</translation>
    </message>
    <message>
        <source>Der Server %@ wurde nicht gefunden. Besteht eine Internetverbindung?</source>
        <translation>Le serveur %@ est introuvable. Êtes-vous connecté à Internet ?</translation>
    </message>
    <message>
        <source>Der Update-Feed enthält keine gültige Größe und SHA-256-Prüfsumme.</source>
        <translation>Le flux de mises à jour ne contient ni taille ni somme de contrôle SHA-256 valides.</translation>
    </message>
    <message>
        <source>Der Update-Helfer fehlt im Programmpaket von Halvmark.</source>
        <translation>L’assistant de mise à jour manque dans le paquet de l’application Halvmark.</translation>
    </message>
    <message>
        <source>Der Update-Server antwortet mit HTTP %lld. Bitte später erneut versuchen.</source>
        <translation>Le serveur de mises à jour répond avec HTTP %lld. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Der Update-Server hat unerwartet geantwortet.</source>
        <translation>Le serveur de mises à jour a répondu de manière inattendue.</translation>
    </message>
    <message>
        <source>Der Update-Server liefert eine Webseite statt des Halvmark-Updatefeeds. appcast.json und das zugehörige Update-Archiv müssen unter %@ veröffentlicht werden.</source>
        <translation>Le serveur de mises à jour fournit une page web au lieu du flux de mises à jour de Halvmark. appcast.json et son archive de mise à jour doivent être publiés à l’adresse %@.</translation>
    </message>
    <message>
        <source>Der Updatefeed enthält kein gültiges Halvmark-JSON: </source>
        <translation>Le flux de mises à jour ne contient pas de JSON Halvmark valide : </translation>
    </message>
    <message>
        <source>Der Zug führt zum Patt, verlangt ist jedoch Schachmatt.</source>
        <translation>Le coup mène au pat, alors que le mat est demandé.</translation>
    </message>
    <message>
        <source>Der am Zug befindliche Spieler hat keine legalen Züge und steht nicht im Schach.</source>
        <translation>Le joueur au trait n’a aucun coup légal et n’est pas en échec.</translation>
    </message>
    <message>
        <source>Der einzige Zug, der Material oder die Partie rettet</source>
        <translation>Le seul coup qui sauve du matériel ou la partie</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Diagramm &amp; Aufgabenblatt:</source>
        <translation>Diagramme et fiche d’exercices :</translation>
    </message>
    <message>
        <source>Diagramm als Bild sichern …</source>
        <translation>Enregistrer le diagramme en image …</translation>
    </message>
    <message>
        <source>Diagramm kopieren</source>
        <translation>Copier le diagramme</translation>
    </message>
    <message>
        <source>Die Adresse wurde auf dem Server %@ nicht gefunden.</source>
        <translation>L’adresse est introuvable sur le serveur %@.</translation>
    </message>
    <message>
        <source>Die Analyse wurde abgebrochen.</source>
        <translation>L’analyse a été interrompue.</translation>
    </message>
    <message>
        <source>Die Anfrage an die Engine wurde abgebrochen.</source>
        <translation>La requête au moteur a été interrompue.</translation>
    </message>
    <message>
        <source>Die Anfrage hat zu lange gedauert.</source>
        <translation>La requête a pris trop de temps.</translation>
    </message>
    <message>
        <source>Die Antwort ist kein JSON-Objekt.</source>
        <translation>La réponse n’est pas un objet JSON.</translation>
    </message>
    <message>
        <source>Die Antwort ist kein gültiges JSON.</source>
        <translation>La réponse n’est pas un JSON valide.</translation>
    </message>
    <message>
        <source>Die Aufgabe wird aus der Bibliothek entfernt. Der Trainingsverlauf bleibt erhalten.</source>
        <translation>Le problème sera retiré de la bibliothèque. L’historique d’entraînement est conservé.</translation>
    </message>
    <message>
        <source>Die Aufgaben-ID findest du am Ende jedes Lichess-Trainingslinks, z. B. </source>
        <translation>L’ID du problème se trouve à la fin de chaque lien d’entraînement Lichess, p. ex. </translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gesichert werden: %@</source>
        <translation>Le fichier n’a pas pu être enregistré : %@</translation>
    </message>
    <message>
        <source>Die Datei wurde unverändert als „%@“ aufbewahrt.</source>
        <translation>Le fichier a été conservé tel quel sous « %@ ».</translation>
    </message>
    <message>
        <source>Die Datei „%@“ konnte nicht gelesen werden.</source>
        <translation>Le fichier « %@ » n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Die Datei „%@“ konnte nicht gespeichert werden.</source>
        <translation>Le fichier « %@ » n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gelesen werden.</source>
        <translation>Les réglages n’ont pas pu être lus.</translation>
    </message>
    <message>
        <source>Die Einstellungen und gespeicherte Daten konnten nicht vollständig gelesen werden.</source>
        <translation>Les réglages et les données enregistrées n’ont pas pu être lus entièrement.</translation>
    </message>
    <message>
        <source>Die Engine brauchte zu lange; die Aufgabe hat noch keine Lösungsreferenz.</source>
        <translation>Le moteur a mis trop de temps ; le problème n’a pas encore de solution de référence.</translation>
    </message>
    <message>
        <source>Die Engine brauchte zu lange; dieser Zug bleibt unbewertet. Bitte noch einmal versuchen.</source>
        <translation>Le moteur a mis trop de temps ; ce coup reste non évalué. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Die Engine hat einen ungültigen Zug gesendet („%@“).</source>
        <translation>Le moteur a envoyé un coup invalide (« %@ »).</translation>
    </message>
    <message>
        <source>Die Engine hat keine Bewertung geliefert.</source>
        <translation>Le moteur n’a fourni aucune évaluation.</translation>
    </message>
    <message>
        <source>Die Engine hat nicht rechtzeitig geantwortet.</source>
        <translation>Le moteur n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>Die Engine kennt diese Optionen nicht: %@</source>
        <translation>Le moteur ne connaît pas ces options : %@</translation>
    </message>
    <message>
        <source>Die Engine konnte nicht gestartet werden: %@</source>
        <translation>Le moteur n’a pas pu être lancé : %@</translation>
    </message>
    <message>
        <source>Die Installation des Updates konnte nicht vorbereitet werden: %@</source>
        <translation>L’installation de la mise à jour n’a pas pu être préparée : %@</translation>
    </message>
    <message>
        <source>Die Installation wurde unterbrochen und rückgängig gemacht.</source>
        <translation>L’installation a été interrompue et annulée.</translation>
    </message>
    <message>
        <source>Die Installation wurde unterbrochen.</source>
        <translation>L’installation a été interrompue.</translation>
    </message>
    <message>
        <source>Die Könige stehen direkt nebeneinander.</source>
        <translation>Les rois sont côte à côte.</translation>
    </message>
    <message>
        <source>Die Lichess-Aufgabe enthält keine Lösungszüge.</source>
        <translation>Le problème Lichess ne contient aucun coup de solution.</translation>
    </message>
    <message>
        <source>Die PGN-Eingabe ist leer.</source>
        <translation>La saisie PGN est vide.</translation>
    </message>
    <message>
        <source>Die Partei am Zug steht bereits im Schachmatt.</source>
        <translation>Le camp au trait est déjà mat.</translation>
    </message>
    <message>
        <source>Die Programmkennung stimmt nicht überein.</source>
        <translation>L’identifiant de l’application ne correspond pas.</translation>
    </message>
    <message>
        <source>Die SHA-256-Prüfung des heruntergeladenen Updates ist fehlgeschlagen.</source>
        <translation>La vérification SHA-256 de la mise à jour téléchargée a échoué.</translation>
    </message>
    <message>
        <source>Die Signatur passt nicht zu Halvmark oder stammt von einem anderen Team.</source>
        <translation>La signature ne correspond pas à Halvmark ou provient d’une autre équipe.</translation>
    </message>
    <message>
        <source>Die Sperrdatei für „%@“ konnte nicht angelegt werden.</source>
        <translation>Le fichier de verrou de « %@ » n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>Die UCI-Engine konnte nicht installiert werden: %@</source>
        <translation>Le moteur UCI n’a pas pu être installé : %@</translation>
    </message>
    <message>
        <source>Die UCI-Engine liegt jetzt unter %@. Wähle diese Datei in deinem Schachprogramm als UCI-Engine aus.</source>
        <translation>Le moteur UCI se trouve maintenant sous %@. Choisissez ce fichier comme moteur UCI dans votre logiciel d’échecs.</translation>
    </message>
    <message>
        <source>Die Uhr steht. Mit „Fortsetzen“ geht es weiter.</source>
        <translation>La pendule est arrêtée. « Continuer » relance la partie.</translation>
    </message>
    <message>
        <source>Die Update-Adresse muss HTTPS verwenden und auf demselben Server liegen wie der Update-Feed.</source>
        <translation>L’adresse de mise à jour doit utiliser HTTPS et se trouver sur le même serveur que le flux.</translation>
    </message>
    <message>
        <source>Die Update-Suche ist fehlgeschlagen: %@</source>
        <translation>La recherche de mises à jour a échoué : %@</translation>
    </message>
    <message>
        <source>Die Versionsnummer oder der Build im Updatefeed ist länger als 40 Zeichen.</source>
        <translation>Le numéro de version ou le build du flux de mises à jour dépasse 40 caractères.</translation>
    </message>
    <message>
        <source>Die aktuelle Partie ist noch im Gange. Möchtest du sie wirklich verwerfen und eine neue Partie beginnen?</source>
        <translation>La partie en cours n’est pas terminée. Voulez-vous vraiment l’abandonner et en commencer une nouvelle ?</translation>
    </message>
    <message>
        <source>Die aktuelle Stellung ist ungültig und kann nicht gespeichert werden.</source>
        <translation>La position actuelle n’est pas valide et ne peut pas être enregistrée.</translation>
    </message>
    <message>
        <source>Die externe Engine zieht mit der Bedenkzeit der Stufe Ruvo oder nach der Schachuhr. Die Begrenzung nutzt die UCI-Optionen UCI_LimitStrength und UCI_Elo (Stockfish: 1320–3190).</source>
        <translation>Le moteur externe joue avec le temps de réflexion du niveau Ruvo ou selon la pendule. La limitation utilise les options UCI UCI_LimitStrength et UCI_Elo (Stockfish : 1320–3190).</translation>
    </message>
    <message>
        <source>Die freie Suche rechnet eine feste Zahl Halbzüge voraus oder so weit, wie die Bedenkzeit reicht. Ein angezeigtes Matt ist sicher; ein „Nicht gefunden“ bedeutet nur, dass innerhalb der Grenze keines gefunden wurde. Für Aufgaben „Matt in n“ gibt es den exakten Beweis mit Lösungsbaum und Prüfung auf Nebenlösungen – er ist langsamer, aber vollständig.</source>
        <translation>La recherche libre calcule un nombre fixe de demi-coups ou aussi loin que le temps de réflexion le permet. Un mat affiché est sûr ; « introuvable » signifie seulement qu’aucun n’a été trouvé dans la limite. Pour les problèmes « mat en n », la preuve exacte avec arbre de solution et contrôle des démolitions est disponible – plus lente, mais complète.</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart von Halvmark.</source>
        <translation>La nouvelle langue s’applique après le redémarrage de Halvmark.</translation>
    </message>
    <message>
        <source>Diese Fassung von Halvmark enthält keine UCI-Engine.</source>
        <translation>Cette version de Halvmark ne contient pas de moteur UCI.</translation>
    </message>
    <message>
        <source>Dieselbe Stellung ist zum dritten Mal entstanden.</source>
        <translation>La même position est apparue pour la troisième fois.</translation>
    </message>
    <message>
        <source>Dieser Build enthält keinen Release-Schlüssel und kann daher keine Updates installieren; er sucht nicht nach Updates.</source>
        <translation>Cette version ne contient aucune clé de publication et ne peut donc installer aucune mise à jour ; elle ne recherche pas de mises à jour.</translation>
    </message>
    <message>
        <source>Dieser Zug führt nicht zur geforderten Mattführung.</source>
        <translation>Ce coup ne mène pas au mat demandé.</translation>
    </message>
    <message>
        <source>Dieser Zug weicht von der Referenzlösung ab.</source>
        <translation>Ce coup s’écarte de la solution de référence.</translation>
    </message>
    <message>
        <source>Doppelläufermatt</source>
        <translation>Mat des deux fous</translation>
    </message>
    <message>
        <source>Doppelschach</source>
        <translation>Échec double</translation>
    </message>
    <message>
        <source>Doppelschach Matt</source>
        <translation>Mat par échec double</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Imprimer …</translation>
    </message>
    <message>
        <source>Du</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Du bist am Zug (%@)</source>
        <translation>À vous de jouer (%@)</translation>
    </message>
    <message>
        <source>Du kannst jede geladene Lichess-Aufgabe mit dem Lesezeichen-Symbol dauerhaft speichern. Gespeicherte Aufgaben sind auch offline vollständig spielbar.</source>
        <translation>Vous pouvez marquer durablement tout problème Lichess chargé avec l’icône de signet. Les problèmes marqués restent entièrement jouables hors ligne.</translation>
    </message>
    <message>
        <source>Du spielst die unter „Deine Farbe“ (Gegen Engine) gewählte Seite; wer am Zug ist, beginnt.</source>
        <translation>Vous jouez le camp choisi sous « Votre couleur » (Contre le moteur) ; le camp au trait commence.</translation>
    </message>
    <message>
        <source>Eigene Aufgaben und Training</source>
        <translation>Problèmes personnels et entraînement</translation>
    </message>
    <message>
        <source>Ein Bauer wird umgewandelt oder droht es</source>
        <translation>Un pion est promu ou menace de l’être</translation>
    </message>
    <message>
        <source>Ein Feld oder eine Linie wird für eine andere Figur frei gemacht</source>
        <translation>Une case ou une ligne est libérée pour une autre pièce</translation>
    </message>
    <message>
        <source>Ein Zug greift zwei Figuren gleichzeitig an</source>
        <translation>Un coup attaque deux pièces à la fois</translation>
    </message>
    <message>
        <source>Ein Zug ohne Schach und Schlagen, der die Drohung vorbereitet</source>
        <translation>Un coup sans échec ni prise qui prépare la menace</translation>
    </message>
    <message>
        <source>Ein Zug vorwärts</source>
        <translation>Un coup en avant</translation>
    </message>
    <message>
        <source>Ein Zug zurück</source>
        <translation>Un coup en arrière</translation>
    </message>
    <message>
        <source>Ein unerwarteter Zug vor dem erwarteten Rückschlag</source>
        <translation>Un coup inattendu avant la reprise attendue</translation>
    </message>
    <message>
        <source>Ein weit vorgerückter Bauer entscheidet die Aufgabe</source>
        <translation>Un pion très avancé décide du problème</translation>
    </message>
    <message>
        <source>Eindeutige Lösung (keine Nebenlösungen)</source>
        <translation>Solution unique (sans démolition)</translation>
    </message>
    <message>
        <source>Eine FEN beschreibt eine Stellung in einer Zeile: Figuren von Reihe 8 bis 1 (Großbuchstaben Weiß, Kleinbuchstaben Schwarz, Ziffern für leere Felder), dann wer am Zug ist (w/b), Rochaderechte (KQkq), das En-passant-Feld, der Halbzugzähler für die 50-Züge-Regel und die Zugnummer. Einfügen im Löser oder über „PGN / FEN“; Halvmark prüft die Stellung auf Regelverstöße.</source>
        <translation>Une FEN décrit une position en une ligne : les pièces de la rangée 8 à 1 (majuscules pour les Blancs, minuscules pour les Noirs, chiffres pour les cases vides), puis le trait (w/b), les droits de roque (KQkq), la case de prise en passant, le compteur de demi-coups pour la règle des 50 coups et le numéro du coup. Collez-la dans le solveur ou via « PGN / FEN » ; Halvmark vérifie que la position respecte les règles.</translation>
    </message>
    <message>
        <source>Eine Figur hat kein sicheres Feld mehr und geht verloren</source>
        <translation>Une pièce n’a plus de case sûre et est perdue</translation>
    </message>
    <message>
        <source>Eine Figur kann nicht ziehen, ohne eine wertvollere preiszugeben</source>
        <translation>Une pièce ne peut bouger sans exposer une pièce plus précieuse</translation>
    </message>
    <message>
        <source>Eine Figur steht ungedeckt und kann geschlagen werden</source>
        <translation>Une pièce n’est pas protégée et peut être prise</translation>
    </message>
    <message>
        <source>Eine Figur unterbricht die Verbindung gegnerischer Figuren</source>
        <translation>Une pièce coupe la liaison entre des pièces adverses</translation>
    </message>
    <message>
        <source>Eine Figur wirkt durch eine andere hindurch</source>
        <translation>Une pièce agit à travers une autre</translation>
    </message>
    <message>
        <source>Eine UCI-Engine wie Stockfish dient im Löser als unabhängiger Vergleich. Halvmark lädt keine Engine herunter; installiere sie selbst (z. B. mit „apt install stockfish“) und wähle die Programmdatei aus.</source>
        <translation>Un moteur UCI comme Stockfish sert de comparaison indépendante dans le solveur. Halvmark ne télécharge aucun moteur ; installez-le vous-même (p. ex. avec « apt install stockfish ») et choisissez son fichier exécutable.</translation>
    </message>
    <message>
        <source>Eine entscheidende Gewinnstellung erreichen</source>
        <translation>Atteindre une position gagnante décisive</translation>
    </message>
    <message>
        <source>Eine gegnerische Figur wird auf ein ungünstiges Feld gelockt</source>
        <translation>Une pièce adverse est attirée sur une mauvaise case</translation>
    </message>
    <message>
        <source>Eine verteidigende Figur wird von ihrer Aufgabe abgelenkt</source>
        <translation>Une pièce défensive est détournée de sa tâche</translation>
    </message>
    <message>
        <source>Eine wertvolle Figur wird angegriffen und gibt die dahinter frei</source>
        <translation>Une pièce précieuse est attaquée et découvre celle qui est derrière</translation>
    </message>
    <message>
        <source>Eine ziehende Figur gibt den Angriff einer anderen frei</source>
        <translation>Une pièce qui bouge démasque l’attaque d’une autre</translation>
    </message>
    <message>
        <source>Einen deutlichen Vorteil erspielen</source>
        <translation>Obtenir un net avantage</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Eingefügter Text</source>
        <translation>Texte collé</translation>
    </message>
    <message>
        <source>Eingesperrte Figur</source>
        <translation>Pièce piégée</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Einstellungen (Strg+,)</source>
        <translation>Réglages (Ctrl+,)</translation>
    </message>
    <message>
        <source>Einstellungen …</source>
        <translation>Réglages …</translation>
    </message>
    <message>
        <source>Elo </source>
        <translation>Elo </translation>
    </message>
    <message>
        <source>Elo: %lld</source>
        <translation>Elo : %lld</translation>
    </message>
    <message>
        <source>En passant:</source>
        <translation>En passant :</translation>
    </message>
    <message>
        <source>En-passant-Feld &apos;%@&apos; ungültig: %@.</source>
        <translation>Case de prise en passant &apos;%@&apos; invalide : %@.</translation>
    </message>
    <message>
        <source>Endspiel</source>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Endspiel mit Damen und Bauern</source>
        <translation>Finale avec dames et pions</translation>
    </message>
    <message>
        <source>Endspiel mit Läufern und Bauern</source>
        <translation>Finale avec fous et pions</translation>
    </message>
    <message>
        <source>Endspiel mit Springern und Bauern</source>
        <translation>Finale avec cavaliers et pions</translation>
    </message>
    <message>
        <source>Endspiel mit Türmen und Bauern</source>
        <translation>Finale avec tours et pions</translation>
    </message>
    <message>
        <source>Endspiel nur mit Königen und Bauern</source>
        <translation>Finale avec uniquement rois et pions</translation>
    </message>
    <message>
        <source>Endspieldatenbank: %@</source>
        <translation>Table de finales : %@</translation>
    </message>
    <message>
        <source>Endspieldatenbanken</source>
        <translation>Tables de finales</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Erneut suchen</source>
        <translation>Rechercher à nouveau</translation>
    </message>
    <message>
        <source>Erneut versuchen</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ersticktes Matt</source>
        <translation>Mat à l’étouffée</translation>
    </message>
    <message>
        <source>Erwiderung: </source>
        <translation>Réponse : </translation>
    </message>
    <message>
        <source>Eröffnung</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Eröffnungsbuch</source>
        <translation>Livre d’ouvertures</translation>
    </message>
    <message>
        <source>Eröffnungsbuch verwenden</source>
        <translation>Utiliser le livre d’ouvertures</translation>
    </message>
    <message>
        <source>Exportieren (PGN / FEN)</source>
        <translation>Exporter (PGN / FEN)</translation>
    </message>
    <message>
        <source>Externe Engine</source>
        <translation>Moteur externe</translation>
    </message>
    <message>
        <source>Externe UCI-Engine mit Elo %lld.</source>
        <translation>Moteur UCI externe à %lld Elo.</translation>
    </message>
    <message>
        <source>Externe UCI-Engine mit voller Stärke.</source>
        <translation>Moteur UCI externe à pleine puissance.</translation>
    </message>
    <message>
        <source>FEN</source>
        <translation>FEN</translation>
    </message>
    <message>
        <source>FEN kopieren</source>
        <translation>Copier la FEN</translation>
    </message>
    <message>
        <source>FEN-Zeichenkette der aktuellen Stellung:</source>
        <translation>Chaîne FEN de la position actuelle :</translation>
    </message>
    <message>
        <source>FEN-Zeichenkette eingeben oder einfügen...</source>
        <translation>Saisissez ou collez une chaîne FEN...</translation>
    </message>
    <message>
        <source>FEN: %@</source>
        <translation>FEN : %@</translation>
    </message>
    <message>
        <source>Falsche Programmkennung (erwartet %@, gefunden %@).</source>
        <translation>Identifiant d’application incorrect (attendu %@, trouvé %@).</translation>
    </message>
    <message>
        <source>Falsche Version (erwartet %@, gefunden %@).</source>
        <translation>Version incorrecte (attendue %@, trouvée %@).</translation>
    </message>
    <message>
        <source>Falscher Build (erwartet %@, gefunden %@).</source>
        <translation>Build incorrect (attendu %@, trouvé %@).</translation>
    </message>
    <message>
        <source>Farbe von Halvmark:</source>
        <translation>Couleur de Halvmark :</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>Favorit entfernen</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Fehler (?): %lld</source>
        <translation>Erreurs (?) : %lld</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Partie zur Aufgabenstellung: %@</source>
        <translation>Erreur de lecture de la partie du problème : %@</translation>
    </message>
    <message>
        <source>Fehlerfrei</source>
        <translation>Sans faute</translation>
    </message>
    <message>
        <source>Fehlerhaftes Tag-Format in Zeile %lld: &apos;%@&apos;</source>
        <translation>Format de balise incorrect à la ligne %lld : &apos;%@&apos;</translation>
    </message>
    <message>
        <source>Feld leeren / Löschen</source>
        <translation>Vider la case / effacer</translation>
    </message>
    <message>
        <source>Feld, auf dem en passant geschlagen werden darf</source>
        <translation>Case sur laquelle la prise en passant est permise</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Fesselung</source>
        <translation>Clouage</translation>
    </message>
    <message>
        <source>Feste Tiefe</source>
        <translation>Profondeur fixe</translation>
    </message>
    <message>
        <source>Figuren-Palette</source>
        <translation>Palette de pièces</translation>
    </message>
    <message>
        <source>Filter: %@</source>
        <translation>Filtre : %@</translation>
    </message>
    <message>
        <source>Finde den besten Zug</source>
        <translation>Trouvez le meilleur coup</translation>
    </message>
    <message>
        <source>Finde den richtigen Zug; der Gegner antwortet automatisch. Fehlversuche, Tipps und die Lösungszeit werden gespeichert. Unter „Fortschritt“ siehst du deine schwächsten Motive und kannst schwierige Aufgaben gezielt wiederholen.</source>
        <translation>Trouvez le bon coup ; l’adversaire répond automatiquement. Les tentatives manquées, les indices et le temps de résolution sont enregistrés. Sous « Progression », vous voyez vos thèmes les plus faibles et pouvez refaire les problèmes difficiles de manière ciblée.</translation>
    </message>
    <message>
        <source>Forcierte Zugfolge (Klicke auf einen Zug zum Springen):</source>
        <translation>Suite forcée (cliquez sur un coup pour y aller) :</translation>
    </message>
    <message>
        <source>Forciertes Schachmatt in %lld Zügen!</source>
        <translation>Mat forcé en %lld coups !</translation>
    </message>
    <message>
        <source>Forciertes Schachmatt in 1 Zug!</source>
        <translation>Mat forcé en 1 coup !</translation>
    </message>
    <message>
        <source>Forciertes Schachmatt in drei Zügen</source>
        <translation>Mat forcé en trois coups</translation>
    </message>
    <message>
        <source>Forciertes Schachmatt in vier Zügen</source>
        <translation>Mat forcé en quatre coups</translation>
    </message>
    <message>
        <source>Forciertes Schachmatt in zwei Zügen</source>
        <translation>Mat forcé en deux coups</translation>
    </message>
    <message>
        <source>Formular schließen</source>
        <translation>Fermer le formulaire</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Fortsetzen</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Freie Suche</source>
        <translation>Recherche libre</translation>
    </message>
    <message>
        <source>Füge hier eine PGN-Notation oder ein Schachspiel ein:</source>
        <translation>Collez ici une notation PGN ou une partie d’échecs :</translation>
    </message>
    <message>
        <source>Gabel</source>
        <translation>Fourchette</translation>
    </message>
    <message>
        <source>Gefunden: %@ verwenden</source>
        <translation>Trouvé : utiliser %@</translation>
    </message>
    <message>
        <source>Gegen Engine</source>
        <translation>Contre le moteur</translation>
    </message>
    <message>
        <source>Gegen die Engine</source>
        <translation>Contre le moteur</translation>
    </message>
    <message>
        <source>Gegner</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>Gegner:</source>
        <translation>Adversaire :</translation>
    </message>
    <message>
        <source>Gelöst</source>
        <translation>Résolus</translation>
    </message>
    <message>
        <source>Gemerkt</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Gemerkte (%lld)</source>
        <translation>Marqués (%lld)</translation>
    </message>
    <message>
        <source>Gespeichert wird die Stellung aus dem Löser bzw. Brett-Editor.</source>
        <translation>La position du solveur ou de l’éditeur d’échiquier est enregistrée.</translation>
    </message>
    <message>
        <source>Gespeicherte Aufgaben (%lld)</source>
        <translation>Problèmes marqués (%lld)</translation>
    </message>
    <message>
        <source>Gespeicherte Aufgaben…</source>
        <translation>Problèmes marqués…</translation>
    </message>
    <message>
        <source>Gespeicherte Daten</source>
        <translation>Données enregistrées</translation>
    </message>
    <message>
        <source>Gespeicherte Daten konnten nicht vollständig gelesen werden.</source>
        <translation>Les données enregistrées n’ont pas pu être lues entièrement.</translation>
    </message>
    <message>
        <source>Gespeicherte Offline-Aufgaben verwalten</source>
        <translation>Gérer les problèmes marqués pour un usage hors ligne</translation>
    </message>
    <message>
        <source>Gespielte Züge (%lld):</source>
        <translation>Coups joués (%lld) :</translation>
    </message>
    <message>
        <source>Gewinnstellung</source>
        <translation>Position écrasante</translation>
    </message>
    <message>
        <source>Gib die Kennung einer Lichess-Aufgabe ein, um sie direkt zu laden und im Trainer zu lösen:</source>
        <translation>Saisissez l’identifiant d’un problème Lichess pour le charger directement et le résoudre dans l’entraîneur :</translation>
    </message>
    <message>
        <source>Gilt ab der nächsten Partie: Minuten pro Spieler + Sekunden Zeitgutschrift pro Zug</source>
        <translation>S’applique dès la prochaine partie : minutes par joueur + secondes ajoutées par coup</translation>
    </message>
    <message>
        <source>Gilt für Löser, Partieanalyse und die Stufe Ruvo. Mehr Kerne rechnen tiefer, der Rechner wird dabei lauter und wärmer.</source>
        <translation>S’applique au solveur, à l’analyse de partie et au niveau Ruvo. Plus de cœurs calculent plus profond ; l’ordinateur devient plus bruyant et plus chaud.</translation>
    </message>
    <message numerus="yes">
        <source>Gleiche Grenzen wie oben (%@, %n Linien).</source>
        <translation>
            <numerusform>Mêmes limites que ci-dessus (%@, %n variante).</numerusform>
            <numerusform>Mêmes limites que ci-dessus (%@, %n variantes).</numerusform>
        </translation>
    </message>
    <message>
        <source>Glückwunsch zum Sieg! 🎉</source>
        <translation>Bravo pour la victoire ! 🎉</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Grundreihenmatt</source>
        <translation>Mat du couloir</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Gründlich (1,5 s pro Stellung)</source>
        <translation>Approfondie (1,5 s par position)</translation>
    </message>
    <message>
        <source>Gültige Stellung</source>
        <translation>Position valide</translation>
    </message>
    <message>
        <source>Hakenmatt</source>
        <translation>Mat du crochet</translation>
    </message>
    <message>
        <source>Halbzugzähler &apos;%@&apos; ist keine gültige nicht-negative Zahl.</source>
        <translation>Le compteur de demi-coups &apos;%@&apos; n’est pas un nombre positif ou nul valide.</translation>
    </message>
    <message>
        <source>Halbzugzähler &apos;%@&apos; ist zu groß (höchstens %lld).</source>
        <translation>Le compteur de demi-coups &apos;%@&apos; est trop grand (au plus %lld).</translation>
    </message>
    <message>
        <source>Halbzüge (50-Züge-Regel): </source>
        <translation>Demi-coups (règle des 50 coups) : </translation>
    </message>
    <message>
        <source>Halvmark</source>
        <translation>Halvmark</translation>
    </message>
    <message>
        <source>Halvmark %@ kann installiert werden.</source>
        <translation>Halvmark %@ peut être installé.</translation>
    </message>
    <message>
        <source>Halvmark Problemanalyse</source>
        <translation>Analyse de problème Halvmark</translation>
    </message>
    <message>
        <source>Halvmark Stellung</source>
        <translation>Position Halvmark</translation>
    </message>
    <message>
        <source>Halvmark gegen %@</source>
        <translation>Halvmark contre %@</translation>
    </message>
    <message>
        <source>Halvmark gegen Engine</source>
        <translation>Halvmark vs moteur</translation>
    </message>
    <message>
        <source>Halvmark ist aktuell (Version %@).</source>
        <translation>Halvmark est à jour (version %@).</translation>
    </message>
    <message>
        <source>Halvmark ist aktuell.</source>
        <translation>Halvmark est à jour.</translation>
    </message>
    <message>
        <source>Halvmark kennt die Hauptvarianten der gängigen Eröffnungen und spielt daraus, gewichtet nach Häufigkeit, damit nicht jede Partie gleich beginnt. Abschalten unter Einstellungen &gt; Spiel.</source>
        <translation>Halvmark connaît les variantes principales des ouvertures courantes et y puise, pondérées par leur fréquence, pour que chaque partie ne commence pas de la même façon. Désactivation sous Réglages &gt; Jeu.</translation>
    </message>
    <message>
        <source>Halvmark liegt an einem schreibgeschützten Ort. Bitte zuerst in einen beschreibbaren Ordner verschieben, dann funktionieren automatische Updates.</source>
        <translation>Halvmark se trouve dans un emplacement en lecture seule. Déplacez-le d’abord dans un dossier accessible en écriture ; les mises à jour automatiques fonctionneront alors.</translation>
    </message>
    <message>
        <source>Halvmark läuft bereits, antwortet aber nicht. Beenden Sie das laufende Halvmark und starten Sie es dann neu.</source>
        <translation>Halvmark est déjà lancé mais ne répond pas. Quittez le Halvmark en cours, puis relancez-le.</translation>
    </message>
    <message>
        <source>Halvmark neu starten?</source>
        <translation>Redémarrer Halvmark ?</translation>
    </message>
    <message>
        <source>Halvmark spielt die ersten Züge aus einem Buch mit gängigen Eröffnungen, damit die Partien abwechslungsreicher werden. Anfänger verlässt das Buch früh.</source>
        <translation>Halvmark joue ses premiers coups à partir d’un livre d’ouvertures courantes, pour varier les parties. Le niveau Débutant quitte le livre tôt.</translation>
    </message>
    <message>
        <source>Halvmark wurde erfolgreich auf Version %@ aktualisiert.</source>
        <translation>Halvmark a été mis à jour vers la version %@.</translation>
    </message>
    <message>
        <source>Halvmark wurde nicht rechtzeitig beendet.</source>
        <translation>Halvmark ne s’est pas fermé à temps.</translation>
    </message>
    <message>
        <source>Halvmark · Aufgabenblatt</source>
        <translation>Halvmark · Fiche d’exercices</translation>
    </message>
    <message>
        <source>Halvmark · Aufgabenblatt · Lösung auf der nächsten Seite</source>
        <translation>Halvmark · Fiche d’exercices · Solution à la page suivante</translation>
    </message>
    <message>
        <source>Halvmark – Kurzhilfe</source>
        <translation>Halvmark – Aide rapide</translation>
    </message>
    <message>
        <source>Halvmark-Hilfe</source>
        <translation>Aide de Halvmark</translation>
    </message>
    <message>
        <source>Halvmark-Update</source>
        <translation>Mise à jour de Halvmark</translation>
    </message>
    <message>
        <source>Halvmark: Keine Sprachausgabe gefunden, Züge werden nicht vorgelesen. Abhilfe: %@</source>
        <translation>Halvmark : aucune synthèse vocale trouvée, les coups ne sont pas lus à voix haute. Pour y remédier : %@</translation>
    </message>
    <message>
        <source>Halvmark: Ruvo mit Krone und Schachspringer</source>
        <translation>Halvmark : Ruvo avec une couronne et un cavalier</translation>
    </message>
    <message>
        <source>Hauptvariante: </source>
        <translation>Variante principale : </translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Hilfsmatt</source>
        <translation>Mat aidé</translation>
    </message>
    <message>
        <source>Hilfsmatt: Die Partei am Zug beginnt, beide Seiten helfen, der Gegner setzt matt. Selbstmatt: Die Partei am Zug zwingt den Gegner, sie mattzusetzen. Patt: Die Partei am Zug erzwingt ein Patt.</source>
        <translation>Mat aidé : le camp au trait commence, les deux camps coopèrent et l’adversaire fait mat. Mat inverse : le camp au trait force l’adversaire à le mater. Pat : le camp au trait force un pat.</translation>
    </message>
    <message>
        <source>Hineinziehungsopfer</source>
        <translation>Attraction</translation>
    </message>
    <message>
        <source>Hinweis:</source>
        <translation>Indice :</translation>
    </message>
    <message>
        <source>Holz</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>ID…</source>
        <translation>ID…</translation>
    </message>
    <message>
        <source>Im Update-Archiv wurde kein Programm mit der Kennung %@ gefunden.</source>
        <translation>Aucune application portant l’identifiant %@ n’a été trouvée dans l’archive de mise à jour.</translation>
    </message>
    <message>
        <source>Im Updatefeed fehlt die Versionsnummer.</source>
        <translation>Le numéro de version manque dans le flux de mises à jour.</translation>
    </message>
    <message>
        <source>Importieren (PGN)</source>
        <translation>Importer (PGN)</translation>
    </message>
    <message>
        <source>In Bibliothek speichern …</source>
        <translation>Enregistrer dans la bibliothèque …</translation>
    </message>
    <message>
        <source>Installation fehlgeschlagen</source>
        <translation>Échec de l’installation</translation>
    </message>
    <message>
        <source>Installierte Version</source>
        <translation>Version installée</translation>
    </message>
    <message>
        <source>Installierte Version: %@</source>
        <translation>Version installée : %@</translation>
    </message>
    <message>
        <source>Jeder gegnerische Zug verschlechtert die Stellung</source>
        <translation>Chaque coup adverse détériore la position</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Kein Bauer des Gegners kann gerade einen Doppelschritt gemacht haben</source>
        <translation>Aucun pion adverse ne peut venir d’avancer de deux cases</translation>
    </message>
    <message>
        <source>Kein forciertes Matt in %lld Zügen gefunden</source>
        <translation>Aucun mat forcé en %lld coups trouvé</translation>
    </message>
    <message>
        <source>Kein forciertes Matt in %lld Zügen mit diesem Zug</source>
        <translation>Aucun mat forcé en %lld coups avec ce coup</translation>
    </message>
    <message>
        <source>Kein legaler Zug in dieser Stellung.</source>
        <translation>Coup illégal dans cette position.</translation>
    </message>
    <message>
        <source>Kein passender Bauer hat gerade einen Doppelschritt gemacht</source>
        <translation>Aucun pion correspondant ne vient d’avancer de deux cases</translation>
    </message>
    <message>
        <source>Kein schwarzer Bauer auf Feld %@</source>
        <translation>Pas de pion noir en %@</translation>
    </message>
    <message>
        <source>Kein weißer Bauer auf Feld %@</source>
        <translation>Pas de pion blanc en %@</translation>
    </message>
    <message>
        <source>Keine Aufgabe passt zur Suche.</source>
        <translation>Aucun problème ne correspond à la recherche.</translation>
    </message>
    <message>
        <source>Keine Einschränkung auf ein bestimmtes Motiv</source>
        <translation>Aucune restriction à un thème particulier</translation>
    </message>
    <message>
        <source>Keine Netzwerkverbindung.</source>
        <translation>Pas de connexion réseau.</translation>
    </message>
    <message>
        <source>Keine Verteidigung möglich: Sofortiges Matt nach </source>
        <translation>Aucune défense possible : mat immédiat après </translation>
    </message>
    <message>
        <source>Keine Züge oder Partie bereits beendet.</source>
        <translation>Aucun coup, ou la partie est déjà terminée.</translation>
    </message>
    <message>
        <source>Keine der beiden Seiten kann mehr ein Matt erzwingen.</source>
        <translation>Aucun des deux camps ne peut plus forcer le mat.</translation>
    </message>
    <message>
        <source>Keine externe Engine gewählt (Einstellungen &gt; Engine) – Halvmark spielt.</source>
        <translation>Aucun moteur externe choisi (Réglages &gt; Moteur) – Halvmark joue.</translation>
    </message>
    <message>
        <source>Keine externe Engine gewählt – Halvmark analysiert.</source>
        <translation>Aucun moteur externe choisi – Halvmark analyse.</translation>
    </message>
    <message>
        <source>Keine gespeicherten Aufgaben</source>
        <translation>Aucun problème marqué</translation>
    </message>
    <message>
        <source>Keine gültige HTTP-Antwort erhalten.</source>
        <translation>Aucune réponse HTTP valide reçue.</translation>
    </message>
    <message>
        <source>Klicke auf Felder, um Figuren zu entfernen. Ein Klick mit derselben Figur entfernt sie ebenfalls.</source>
        <translation>Cliquez sur des cases pour retirer des pièces. Un clic avec la même pièce la retire aussi.</translation>
    </message>
    <message>
        <source>Klicke eine Figur an und führe deinen Zug auf dem Brett aus.</source>
        <translation>Cliquez sur une pièce et jouez votre coup sur l’échiquier.</translation>
    </message>
    <message>
        <source>Knoten</source>
        <translation>Nœuds</translation>
    </message>
    <message>
        <source>Kommentar &apos;{&apos; wurde nicht mit &apos;}&apos; geschlossen.</source>
        <translation>Le commentaire &apos;{&apos; n’a pas été fermé par &apos;}&apos;.</translation>
    </message>
    <message>
        <source>Kommentierte PGN kopieren</source>
        <translation>Copier le PGN commenté</translation>
    </message>
    <message>
        <source>Koordinaten am Brettrand</source>
        <translation>Coordonnées au bord de l’échiquier</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Kopiert!</source>
        <translation>Copié !</translation>
    </message>
    <message>
        <source>Kurze Aufgabe</source>
        <translation>Problème court</translation>
    </message>
    <message>
        <source>König</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>König oder Turm steht nicht mehr auf dem Ausgangsfeld</source>
        <translation>Le roi ou la tour n’est plus sur sa case de départ</translation>
    </message>
    <message>
        <source>König und Bauer gegen König</source>
        <translation>Roi et pion contre roi</translation>
    </message>
    <message>
        <source>König und Dame gegen König</source>
        <translation>Roi et dame contre roi</translation>
    </message>
    <message>
        <source>König und Dame, König und Turm sowie König und Bauer gegen den blanken König kennt Halvmark exakt, ebenso König, Läufer und Springer gegen König und König und Turm gegen König und Läufer. Mit Syzygy-Tabellen (Einstellungen &gt; Engine) kennt Halvmark zusätzlich alle Endspiele mit bis zu fünf Steinen. Die Tabellen werden beim Start im Hintergrund berechnet (wenige Sekunden). Der Löser zeigt dann Ergebnis, Zügezahl bis zum Matt und den besten Zug; die Engine spielt diese Endspiele fehlerfrei.</source>
        <translation>Halvmark connaît exactement roi et dame, roi et tour, et roi et pion contre roi seul, ainsi que roi, fou et cavalier contre roi, et roi et tour contre roi et fou. Avec les tables Syzygy (Réglages &gt; Moteur), Halvmark connaît en plus toutes les finales jusqu’à cinq pièces. Les tables sont calculées en arrière-plan au démarrage (quelques secondes). Le solveur affiche alors le résultat, le nombre de coups jusqu’au mat et le meilleur coup ; le moteur joue ces finales sans faute.</translation>
    </message>
    <message>
        <source>König und Turm gegen König</source>
        <translation>Roi et tour contre roi</translation>
    </message>
    <message>
        <source>König und Turm gegen König und Läufer</source>
        <translation>Roi et tour contre roi et fou</translation>
    </message>
    <message>
        <source>König, Läufer und Springer gegen König</source>
        <translation>Roi, fou et cavalier contre roi</translation>
    </message>
    <message>
        <source>Lade Aufgabe &apos;%@&apos; von Lichess...</source>
        <translation>Chargement du problème &apos;%@&apos; depuis Lichess...</translation>
    </message>
    <message>
        <source>Lade Lichess-Aufgabe...</source>
        <translation>Chargement du problème Lichess...</translation>
    </message>
    <message>
        <source>Lade und prüfe Halvmark %@ …</source>
        <translation>Téléchargement et vérification de Halvmark %@ …</translation>
    </message>
    <message>
        <source>Lade und prüfe das Update …</source>
        <translation>Téléchargement et vérification de la mise à jour …</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Laden, installieren und neu starten</source>
        <translation>Télécharger, installer et redémarrer</translation>
    </message>
    <message>
        <source>Lange Aufgabe</source>
        <translation>Problème long</translation>
    </message>
    <message>
        <source>Lange Mattführung mit 5 oder mehr Zügen</source>
        <translation>Long mat en 5 coups ou plus</translation>
    </message>
    <message>
        <source>Laufende Partie neu starten?</source>
        <translation>Recommencer la partie en cours ?</translation>
    </message>
    <message>
        <source>Leicht (-300)</source>
        <translation>Facile (−300)</translation>
    </message>
    <message>
        <source>Lichess #%@</source>
        <translation>Lichess n° %@</translation>
    </message>
    <message>
        <source>Lichess Online-Aufgaben</source>
        <translation>Problèmes Lichess en ligne</translation>
    </message>
    <message>
        <source>Lichess-Anfragelimit erreicht (HTTP 429). Bitte warte noch %lld Sekunden.</source>
        <translation>Limite de requêtes Lichess atteinte (HTTP 429). Veuillez patienter encore %lld secondes.</translation>
    </message>
    <message>
        <source>Lichess-Aufgabe #%@</source>
        <translation>Problème Lichess n° %@</translation>
    </message>
    <message>
        <source>Lichess-Aufgabe über Kennung laden</source>
        <translation>Charger un problème Lichess par identifiant</translation>
    </message>
    <message>
        <source>Lichess-Server antwortete mit Fehlercode %lld.</source>
        <translation>Le serveur Lichess a répondu avec le code d’erreur %lld.</translation>
    </message>
    <message>
        <source>Linie %lld:</source>
        <translation>Variante %lld :</translation>
    </message>
    <message>
        <source>Lokale Aufgabe</source>
        <translation>Problème local</translation>
    </message>
    <message>
        <source>Lokale Aufgaben</source>
        <translation>Problèmes locaux</translation>
    </message>
    <message>
        <source>Lokale Sammlungen</source>
        <translation>Collections locales</translation>
    </message>
    <message>
        <source>Lädt die Aufgabe, die zuletzt nicht fehlerfrei gelöst wurde und am längsten zurückliegt</source>
        <translation>Charge le problème dont la dernière résolution comportait des erreurs et qui date le plus</translation>
    </message>
    <message>
        <source>Läufer</source>
        <translation>Fou</translation>
    </message>
    <message>
        <source>Läuferendspiel</source>
        <translation>Finale de fous</translation>
    </message>
    <message>
        <source>Légal-Matt</source>
        <translation>Mat de Légal</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Lösen</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Löser</source>
        <translation>Solveur</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Lösung &amp; Hauptvariante (PV)</source>
        <translation>Solution et variante principale (PV)</translation>
    </message>
    <message>
        <source>Lösung automatisch abspielen</source>
        <translation>Jouer la solution automatiquement</translation>
    </message>
    <message>
        <source>Lösung in 1 bis 2 Zügen</source>
        <translation>Solution en 1 à 2 coups</translation>
    </message>
    <message>
        <source>Lösung in 3 Zügen</source>
        <translation>Solution en 3 coups</translation>
    </message>
    <message>
        <source>Lösung in 4 oder mehr Zügen</source>
        <translation>Solution en 4 coups ou plus</translation>
    </message>
    <message>
        <source>Lösung – %@</source>
        <translation>Solution – %@</translation>
    </message>
    <message>
        <source>Manuell herunterladen</source>
        <translation>Télécharger manuellement</translation>
    </message>
    <message>
        <source>Material wird für einen größeren Vorteil hergegeben</source>
        <translation>Du matériel est cédé pour un plus grand avantage</translation>
    </message>
    <message>
        <source>Material- &amp; Positionsvorteil</source>
        <translation>Avantage matériel et positionnel</translation>
    </message>
    <message>
        <source>Matt</source>
        <translation>Mat</translation>
    </message>
    <message>
        <source>Matt auf der Grundreihe, wenn der König eingesperrt ist</source>
        <translation>Mat sur la dernière rangée quand le roi est enfermé</translation>
    </message>
    <message>
        <source>Matt durch Springer und Turm/Dame am Rand</source>
        <translation>Mat par cavalier et tour/dame au bord</translation>
    </message>
    <message>
        <source>Matt durch zwei kreuzende Läufer</source>
        <translation>Mat par deux fous croisés</translation>
    </message>
    <message>
        <source>Matt in %@</source>
        <translation>Mat en %@</translation>
    </message>
    <message>
        <source>Matt in %lld</source>
        <translation>Mat en %lld</translation>
    </message>
    <message>
        <source>Matt in %lld Zügen bewiesen!</source>
        <translation>Mat en %lld coups prouvé !</translation>
    </message>
    <message>
        <source>Matt in %lld bewiesen (Nebenlösung: %lld weitere Schlüsselzüge)</source>
        <translation>Mat en %lld prouvé (démolition : %lld autres clés)</translation>
    </message>
    <message>
        <source>Matt in %lld bewiesen (Nebenlösung: 1 weiterer Schlüsselzug)</source>
        <translation>Mat en %lld prouvé (démolition : 1 autre clé)</translation>
    </message>
    <message>
        <source>Matt in %lld bewiesen (eindeutiger Schlüsselzug)</source>
        <translation>Mat en %lld prouvé (clé unique)</translation>
    </message>
    <message>
        <source>Matt in %lld mit %@ gefunden; Zeitlimit erreicht, bevor alle ersten Züge auf Nebenlösungen geprüft waren</source>
        <translation>Mat en %lld trouvé avec %@ ; limite de temps atteinte avant la vérification de tous les premiers coups pour les démolitions</translation>
    </message>
    <message>
        <source>Matt in 1</source>
        <translation>Mat en 1</translation>
    </message>
    <message>
        <source>Matt in 1 Zug bewiesen!</source>
        <translation>Mat en 1 coup prouvé !</translation>
    </message>
    <message>
        <source>Matt in 1 • Damenangriff auf f7</source>
        <translation>Mat en 1 • Attaque de la dame sur f7</translation>
    </message>
    <message>
        <source>Matt in 1 • Turm auf die offene Grundreihe</source>
        <translation>Mat en 1 • Tour sur la dernière rangée ouverte</translation>
    </message>
    <message>
        <source>Matt in 2</source>
        <translation>Mat en 2</translation>
    </message>
    <message>
        <source>Matt in 2 • Damenopfer und Grundreihenmatt (Paris 1858)</source>
        <translation>Mat en 2 • Sacrifice de dame et mat du couloir (Paris 1858)</translation>
    </message>
    <message>
        <source>Matt in 2 • Schönes Damenopfer</source>
        <translation>Mat en 2 • Joli sacrifice de dame</translation>
    </message>
    <message>
        <source>Matt in 3</source>
        <translation>Mat en 3</translation>
    </message>
    <message>
        <source>Matt in 3 • Réti gegen Tartakower, Wien 1910</source>
        <translation>Mat en 3 • Réti contre Tartakower, Vienne 1910</translation>
    </message>
    <message>
        <source>Matt in 3 • Springerschach, Damenopfer, Turm auf der h-Linie</source>
        <translation>Mat en 3 • Échec du cavalier, sacrifice de dame, tour sur la colonne h</translation>
    </message>
    <message>
        <source>Matt in 3 • Turm zieht ab, Läufer gibt Schach</source>
        <translation>Mat en 3 • La tour se retire, le fou donne échec</translation>
    </message>
    <message>
        <source>Matt in 4</source>
        <translation>Mat en 4</translation>
    </message>
    <message>
        <source>Matt in 4 • Philidors Vermächtnis</source>
        <translation>Mat en 4 • Le legs de Philidor</translation>
    </message>
    <message>
        <source>Matt in 5+</source>
        <translation>Mat en 5+</translation>
    </message>
    <message>
        <source>Matt in n: Die Partei am Zug setzt spätestens im n-ten Zug matt, gegen jede Verteidigung. Hilfsmatt in n: Die Partei am Zug beginnt (meist Schwarz), beide Seiten arbeiten zusammen, und der Gegner setzt mit seinem n-ten Zug matt; angezeigt werden alle Lösungen. Selbstmatt in n: Die Partei am Zug zwingt den Gegner, der sich wehrt, sie spätestens mit seinem n-ten Zug mattzusetzen. Patt in n: wie Matt in n, aber das Ziel ist ein Patt. Märchenschach wird nicht unterstützt.</source>
        <translation>Mat en n : le camp au trait mate au plus tard à son n-ième coup, contre toute défense. Mat aidé en n : le camp au trait commence (le plus souvent les Noirs), les deux camps coopèrent et l’adversaire mate à son n-ième coup ; toutes les solutions sont affichées. Mat inverse en n : le camp au trait force l’adversaire, qui se défend, à le mater au plus tard à son n-ième coup. Pat en n : comme mat en n, mais le but est le pat. Les échecs féeriques ne sont pas pris en charge.</translation>
    </message>
    <message>
        <source>Matt ist noch möglich, aber nicht innerhalb der geforderten Zügezahl.</source>
        <translation>Le mat est encore possible, mais pas dans le nombre de coups demandé.</translation>
    </message>
    <message>
        <source>Meisterduell</source>
        <translation>Duel de maîtres</translation>
    </message>
    <message>
        <source>Meisterpartie</source>
        <translation>Partie de maître</translation>
    </message>
    <message>
        <source>Merken</source>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>Mit</source>
        <translation>Avec</translation>
    </message>
    <message>
        <source>Mit %@ konnte keine sichere Verbindung (TLS) aufgebaut werden.</source>
        <translation>Impossible d’établir une connexion sécurisée (TLS) avec %@.</translation>
    </message>
    <message>
        <source>Mit Fehlern oder Hilfe gelöst. Bereit für die nächste Aufgabe?</source>
        <translation>Résolu avec des erreurs ou de l’aide. Prêt pour le problème suivant ?</translation>
    </message>
    <message>
        <source>Mittelspiel</source>
        <translation>Milieu de partie</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Morphys Opernpartie</source>
        <translation>La partie de l’Opéra de Morphy</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Motiv üben</source>
        <translation>Travailler un thème</translation>
    </message>
    <message>
        <source>Motive, durch Komma getrennt (z. B. Gabel, Fesselung)</source>
        <translation>Thèmes, séparés par des virgules (p. ex. fourchette, clouage)</translation>
    </message>
    <message>
        <source>Multi-PV:</source>
        <translation>Multi-PV :</translation>
    </message>
    <message>
        <source>Mögliche Zielfelder markieren</source>
        <translation>Marquer les cases d’arrivée possibles</translation>
    </message>
    <message>
        <source>Mögliches Zielfeld</source>
        <translation>Case cible possible</translation>
    </message>
    <message>
        <source>Nach Motiv (schwächste zuerst)</source>
        <translation>Par thème (les plus faibles d’abord)</translation>
    </message>
    <message>
        <source>Nach Updates suchen</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Nach Updates suchen …</source>
        <translation>Rechercher des mises à jour …</translation>
    </message>
    <message>
        <source>Nach einer Partie oder für eine geladene PGN-Partie: „Partie analysieren“ (Strg+Umschalt+A) bewertet jede Stellung – mit der externen Engine, wenn eine gewählt ist (genauer), sonst mit Halvmark – und markiert Ungenauigkeiten (?!), Fehler (?) und Patzer (??) danach, wie stark die Gewinnchancen gesunken sind. Die Kurve zeigt den Verlauf aus Sicht von Weiß; ein Klick auf einen Zug zeigt die Stellung mit dem besseren Zug als Pfeil. Die kommentierte Partie lässt sich als PGN kopieren oder sichern.</source>
        <translation>Après une partie, ou pour une partie PGN chargée : « Analyser la partie » (Ctrl+Maj+A) évalue chaque position – avec le moteur externe s’il est choisi (plus précis), sinon avec Halvmark – et marque imprécisions (?!), erreurs (?) et gaffes (??) selon la baisse des chances de gain. La courbe montre l’évolution du point de vue des Blancs ; un clic sur un coup montre la position avec le meilleur coup sous forme de flèche. La partie commentée peut être copiée ou enregistrée en PGN.</translation>
    </message>
    <message>
        <source>Netzwerkfehler %lld.</source>
        <translation>Erreur réseau %lld.</translation>
    </message>
    <message>
        <source>Netzwerkfehler beim Abruf der Aufgabe: %@</source>
        <translation>Erreur réseau lors de la récupération du problème : %@</translation>
    </message>
    <message>
        <source>Neu analysieren</source>
        <translation>Analyser à nouveau</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Neue Aufgabe</source>
        <translation>Nouveau problème</translation>
    </message>
    <message>
        <source>Neue Online-Aufgabe</source>
        <translation>Nouveau problème en ligne</translation>
    </message>
    <message>
        <source>Neue Partie beginnen</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>Neuerungen:</source>
        <translation>Nouveautés :</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Nicht der beste Zug</source>
        <translation>Pas le meilleur coup</translation>
    </message>
    <message>
        <source>Nicht entschieden</source>
        <translation>Non décidé</translation>
    </message>
    <message>
        <source>Nicht entschieden: %@</source>
        <translation>Non décidé : %@</translation>
    </message>
    <message>
        <source>Nicht geschlossenes Tag &apos;[&apos; in Zeile %lld.</source>
        <translation>Balise &apos;[&apos; non fermée à la ligne %lld.</translation>
    </message>
    <message>
        <source>Noch keine Aufgaben trainiert. Löse Aufgaben im Taktik-Trainer, dann erscheint hier dein Fortschritt.</source>
        <translation>Aucun problème travaillé pour l’instant. Résolvez des problèmes dans l’entraîneur tactique et votre progression apparaîtra ici.</translation>
    </message>
    <message>
        <source>Noch keine Züge gespielt. Klicke auf deine Figur, um zu ziehen!</source>
        <translation>Aucun coup joué pour l’instant. Cliquez sur une de vos pièces pour jouer !</translation>
    </message>
    <message>
        <source>Noch keine eigenen Aufgaben. Baue eine Stellung im Löser oder Brett-Editor auf und speichere sie hier.</source>
        <translation>Pas encore de problèmes personnels. Construisez une position dans le solveur ou l’éditeur d’échiquier et enregistrez-la ici.</translation>
    </message>
    <message>
        <source>Normal (0,5 s pro Stellung)</source>
        <translation>Normale (0,5 s par position)</translation>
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
        <translation>Favoris uniquement</translation>
    </message>
    <message>
        <source>Nur Ungenauigkeiten, Fehler und Patzer</source>
        <translation>Seulement imprécisions, erreurs et gaffes</translation>
    </message>
    <message>
        <source>Nur möglich, wenn König und Turm auf ihren Ausgangsfeldern stehen</source>
        <translation>Possible seulement si le roi et la tour sont sur leurs cases de départ</translation>
    </message>
    <message>
        <source>Nächste Online-Aufgabe</source>
        <translation>Problème en ligne suivant</translation>
    </message>
    <message>
        <source>Nächste wiederholen</source>
        <translation>Refaire le suivant</translation>
    </message>
    <message>
        <source>Nächstes Rätsel</source>
        <translation>Problème suivant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ohne Uhr</source>
        <translation>Sans pendule</translation>
    </message>
    <message>
        <source>Online-Aufgaben (Lichess)</source>
        <translation>Problèmes en ligne (Lichess)</translation>
    </message>
    <message>
        <source>Opfer</source>
        <translation>Sacrifice</translation>
    </message>
    <message>
        <source>Optionen (eine pro Zeile, „Name = Wert“)</source>
        <translation>Options (une par ligne, « Nom = Valeur »)</translation>
    </message>
    <message>
        <source>Optionen der externen Engine</source>
        <translation>Options du moteur externe</translation>
    </message>
    <message>
        <source>Optionen dieser Engine (%lld)</source>
        <translation>Options de ce moteur (%lld)</translation>
    </message>
    <message>
        <source>Ordner mit Syzygy-Tabellen (.rtbw/.rtbz) auswählen</source>
        <translation>Choisir un dossier de tables Syzygy (.rtbw/.rtbz)</translation>
    </message>
    <message>
        <source>Ordner ohne Tabellen</source>
        <translation>Dossier sans tables</translation>
    </message>
    <message>
        <source>Ordner wählen …</source>
        <translation>Choisir un dossier …</translation>
    </message>
    <message>
        <source>Originalaufgabe auf Lichess im Browser öffnen</source>
        <translation>Ouvrir le problème d’origine sur Lichess dans le navigateur</translation>
    </message>
    <message>
        <source>PGN</source>
        <translation>PGN</translation>
    </message>
    <message>
        <source>PGN &amp; FEN Austausch</source>
        <translation>Échange PGN et FEN</translation>
    </message>
    <message>
        <source>PGN / FEN</source>
        <translation>PGN / FEN</translation>
    </message>
    <message>
        <source>PGN / FEN exportieren …</source>
        <translation>Exporter PGN / FEN …</translation>
    </message>
    <message>
        <source>PGN Laden</source>
        <translation>Charger le PGN</translation>
    </message>
    <message>
        <source>PGN in Zwischenablage kopieren</source>
        <translation>Copier le PGN dans le presse-papiers</translation>
    </message>
    <message>
        <source>PGN ist das Standardformat für Partien: Kopfzeilen in eckigen Klammern, danach die Züge in algebraischer Notation. Kommentare {…} und ; bis Zeilenende, Bewertungszeichen und Varianten (…) bleiben erhalten und werden beim Speichern zurückgeschrieben. Datei &gt; PGN-Datei öffnen (Strg+O); aus einer Datei mit mehreren Partien wählst du eine aus.</source>
        <translation>Le PGN est le format standard des parties : en-têtes entre crochets, puis les coups en notation algébrique. Les commentaires {…} et ; jusqu’à la fin de ligne, les symboles d’évaluation et les variantes (…) sont conservés et réécrits à l’enregistrement. Fichier &gt; Ouvrir un fichier PGN (Ctrl+O) ; dans un fichier de plusieurs parties, vous en choisissez une.</translation>
    </message>
    <message>
        <source>PGN konnte nicht gelesen werden. Bitte überprüfe das Format.</source>
        <translation>Le PGN n’a pas pu être lu. Veuillez vérifier le format.</translation>
    </message>
    <message>
        <source>PGN kopiert!</source>
        <translation>PGN copié !</translation>
    </message>
    <message>
        <source>PGN-Datei</source>
        <translation>Fichier PGN</translation>
    </message>
    <message>
        <source>PGN-Datei öffnen …</source>
        <translation>Ouvrir un fichier PGN …</translation>
    </message>
    <message>
        <source>PGN-Dateien (*.pgn)</source>
        <translation>Fichiers PGN (*.pgn)</translation>
    </message>
    <message>
        <source>PGN-Import</source>
        <translation>Import PGN</translation>
    </message>
    <message>
        <source>PGN-Syntaxfehler: %@</source>
        <translation>Erreur de syntaxe PGN : %@</translation>
    </message>
    <message>
        <source>Partie Zug für Zug bewerten: Ungenauigkeiten, Fehler und Patzer (Strg+Umschalt+A)</source>
        <translation>Évaluer la partie coup par coup : imprécisions, erreurs et gaffes (Ctrl+Maj+A)</translation>
    </message>
    <message>
        <source>Partie analysieren</source>
        <translation>Analyser la partie</translation>
    </message>
    <message>
        <source>Partie analysieren …</source>
        <translation>Analyser la partie …</translation>
    </message>
    <message>
        <source>Partie auswählen</source>
        <translation>Choisir une partie</translation>
    </message>
    <message>
        <source>Partie durch Aufgabe beendet</source>
        <translation>Partie terminée par abandon</translation>
    </message>
    <message>
        <source>Partie gegen %@</source>
        <translation>Partie contre %@</translation>
    </message>
    <message>
        <source>Partie pausiert</source>
        <translation>Partie en pause</translation>
    </message>
    <message>
        <source>Partie zweier Großmeister oder Titelträger</source>
        <translation>Partie entre deux grands maîtres ou joueurs titrés</translation>
    </message>
    <message>
        <source>Partieanalyse</source>
        <translation>Analyse de partie</translation>
    </message>
    <message>
        <source>Partien oder FEN exportieren / importieren</source>
        <translation>Exporter / importer parties ou FEN</translation>
    </message>
    <message>
        <source>Patt</source>
        <translation>Pat</translation>
    </message>
    <message>
        <source>Patt!</source>
        <translation>Pat !</translation>
    </message>
    <message>
        <source>Patt! Aufgabe nicht gelöst</source>
        <translation>Pat ! Problème non résolu</translation>
    </message>
    <message>
        <source>Patt! Die Aufgabe verlangt Schachmatt.</source>
        <translation>Pat ! Le problème demande un mat.</translation>
    </message>
    <message>
        <source>Pattstellung: keine legalen Züge.</source>
        <translation>Pat : aucun coup légal.</translation>
    </message>
    <message>
        <source>Patzer</source>
        <translation>Gaffe</translation>
    </message>
    <message>
        <source>Patzer (??): %lld</source>
        <translation>Gaffes (??) : %lld</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Perfekt analysiert. Bereit für die nächste Aufgabe?</source>
        <translation>Parfaitement analysé. Prêt pour le problème suivant ?</translation>
    </message>
    <message>
        <source>Programmdatei einer UCI-Engine auswählen</source>
        <translation>Choisir le fichier exécutable d’un moteur UCI</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Quelle (Buch, Partie, Website …)</source>
        <translation>Source (livre, partie, site web …)</translation>
    </message>
    <message>
        <source>Rechenkerne: %lld von %lld</source>
        <translation>Cœurs de calcul : %lld sur %lld</translation>
    </message>
    <message>
        <source>Rechnet kaum voraus und übersieht gern etwas.</source>
        <translation>Calcule à peine et laisse souvent passer quelque chose.</translation>
    </message>
    <message>
        <source>Reguläre Startposition</source>
        <translation>Position de départ normale</translation>
    </message>
    <message>
        <source>Reihe %lld enthält %lld Felder statt der erforderlichen 8.</source>
        <translation>La rangée %lld contient %lld cases au lieu des 8 requises.</translation>
    </message>
    <message>
        <source>Remis</source>
        <translation>Nulle</translation>
    </message>
    <message>
        <source>Remis anbieten</source>
        <translation>Proposer la nulle</translation>
    </message>
    <message>
        <source>Remis durch 3-fache Wiederholung</source>
        <translation>Nulle par triple répétition</translation>
    </message>
    <message>
        <source>Remis durch 50-Züge-Regel</source>
        <translation>Nulle par la règle des 50 coups</translation>
    </message>
    <message>
        <source>Remis durch Patt</source>
        <translation>Nulle par pat</translation>
    </message>
    <message>
        <source>Remis vereinbart</source>
        <translation>Nulle par accord mutuel</translation>
    </message>
    <message>
        <source>Remis: Unzureichendes Material</source>
        <translation>Nulle : matériel insuffisant</translation>
    </message>
    <message>
        <source>Richtig! Starker Zug!</source>
        <translation>Exact ! Beau coup !</translation>
    </message>
    <message>
        <source>Rochaderecht &apos;%@&apos; unmöglich: %@.</source>
        <translation>Droit de roque &apos;%@&apos; impossible : %@.</translation>
    </message>
    <message>
        <source>Rochaderecht setzen oder entfernen</source>
        <translation>Ajouter ou retirer le droit de roque</translation>
    </message>
    <message>
        <source>Rochaderechte:</source>
        <translation>Droits de roque :</translation>
    </message>
    <message>
        <source>Ruvo</source>
        <translation>Ruvo</translation>
    </message>
    <message>
        <source>Räumung</source>
        <translation>Dégagement</translation>
    </message>
    <message>
        <source>Röntgenangriff</source>
        <translation>Attaque aux rayons X</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>S 0-0</source>
        <translation>N 0-0</translation>
    </message>
    <message>
        <source>S 0-0-0</source>
        <translation>N 0-0-0</translation>
    </message>
    <message>
        <source>SCHACH</source>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>Schach! Du bist am Zug</source>
        <translation>Échec ! À vous de jouer</translation>
    </message>
    <message>
        <source>Schachbrett</source>
        <translation>Échiquier</translation>
    </message>
    <message>
        <source>Schachmatt #</source>
        <translation>Échec et mat #</translation>
    </message>
    <message>
        <source>Schachmatt! %@ gewinnt!</source>
        <translation>Échec et mat ! Victoire des %@ !</translation>
    </message>
    <message>
        <source>Schachmatt! Rätsel gelöst! 🏆</source>
        <translation>Échec et mat ! Problème résolu ! 🏆</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Schlüsselzug: </source>
        <translation>Clé : </translation>
    </message>
    <message>
        <source>Schnell (0,2 s pro Stellung)</source>
        <translation>Rapide (0,2 s par position)</translation>
    </message>
    <message>
        <source>Schnell (0,5 s)</source>
        <translation>Rapide (0,5 s)</translation>
    </message>
    <message>
        <source>Schwalbenschwanzmatt</source>
        <translation>Mat en queue d’aronde</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>Schwarz am Zug</source>
        <translation>Trait aux Noirs</translation>
    </message>
    <message>
        <source>Schwarz hat mehr umgewandelte Figuren (%lld) als fehlende Bauern (%lld).</source>
        <translation>Les Noirs ont plus de pièces promues (%lld) que de pions manquants (%lld).</translation>
    </message>
    <message>
        <source>Schwarz: %@</source>
        <translation>Noirs : %@</translation>
    </message>
    <message>
        <source>Schwarzer Bauer darf nicht auf Reihe %lld stehen.</source>
        <translation>Un pion noir ne peut pas se trouver sur la rangée %lld.</translation>
    </message>
    <message>
        <source>Schwarzer König fehlt.</source>
        <translation>Le roi noir manque.</translation>
    </message>
    <message>
        <source>Schwarzer König nicht auf e8 oder Turm nicht auf a8</source>
        <translation>Roi noir pas en e8 ou tour pas en a8</translation>
    </message>
    <message>
        <source>Schwarzer König nicht auf e8 oder Turm nicht auf h8</source>
        <translation>Roi noir pas en e8 ou tour pas en h8</translation>
    </message>
    <message>
        <source>Schwarzer König steht %lld-fach im Schach; mehr als ein Doppelschach kann kein Zug geben.</source>
        <translation>Le roi noir est mis en échec par %lld pièces à la fois ; aucun coup ne donne plus qu’un échec double.</translation>
    </message>
    <message>
        <source>Schwarzer König steht im Schach, ist aber nicht am Zug.</source>
        <translation>Le roi noir est en échec alors que ce n’est pas aux Noirs de jouer.</translation>
    </message>
    <message>
        <source>Schwarzer König steht in einem Schach, das kein letzter Zug geben konnte.</source>
        <translation>Le roi noir est dans un échec qu’aucun dernier coup n’a pu donner.</translation>
    </message>
    <message>
        <source>Schwer (+300)</source>
        <translation>Difficile (+300)</translation>
    </message>
    <message>
        <source>Schwierige wiederholen</source>
        <translation>Revoir les difficiles</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Schäfermatt</source>
        <translation>Coup du berger</translation>
    </message>
    <message>
        <source>Sehr lange Aufgabe</source>
        <translation>Problème très long</translation>
    </message>
    <message>
        <source>Sehr leicht (-600)</source>
        <translation>Très facile (−600)</translation>
    </message>
    <message>
        <source>Sehr schwer (+600)</source>
        <translation>Très difficile (+600)</translation>
    </message>
    <message>
        <source>Selbstmatt</source>
        <translation>Mat inverse</translation>
    </message>
    <message>
        <source>Setze den gegnerischen König in einem Zug schachmatt</source>
        <translation>Matez le roi adverse en un coup</translation>
    </message>
    <message>
        <source>Solider Vereinsspieler, spielt nicht immer den besten Zug.</source>
        <translation>Joueur de club solide, ne joue pas toujours le meilleur coup.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Spiele am Brett gegen Halvmark: klicke eine Figur an und dann ihr Zielfeld.</source>
        <translation>Jouez contre Halvmark sur l’échiquier : cliquez sur une pièce puis sur sa case d’arrivée.</translation>
    </message>
    <message>
        <source>Spielerfarbe</source>
        <translation>Couleur du joueur</translation>
    </message>
    <message>
        <source>Spielstärke</source>
        <translation>Force de jeu</translation>
    </message>
    <message>
        <source>Spielstärke begrenzen</source>
        <translation>Limiter la force de jeu</translation>
    </message>
    <message>
        <source>Spielstärke:</source>
        <translation>Force de jeu :</translation>
    </message>
    <message>
        <source>Spielstärken: Anfänger rechnet kaum voraus und übersieht gern etwas, Verein spielt solide, Ruvo mit voller Stärke. Mit Zeitkontrolle läuft eine Schachuhr; wer die Zeit überschreitet, verliert. Pause hält die Uhr an. Die Engine nimmt ein Remis an, wenn sie schlechter steht.</source>
        <translation>Forces de jeu : Débutant calcule à peine et laisse souvent passer quelque chose, Club joue solidement, Ruvo à pleine puissance. Avec une cadence, une pendule tourne ; qui dépasse le temps perd. Pause arrête la pendule. Le moteur accepte la nulle quand il est moins bien.</translation>
    </message>
    <message>
        <source>Spieß</source>
        <translation>Enfilade</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Sprache: %@</source>
        <translation>Langue : %@</translation>
    </message>
    <message>
        <source>Springer</source>
        <translation>Cavalier</translation>
    </message>
    <message>
        <source>Springerendspiel</source>
        <translation>Finale de cavaliers</translation>
    </message>
    <message>
        <source>Springermatt gegen einen von eigenen Figuren umstellten König</source>
        <translation>Mat du cavalier contre un roi entouré de ses propres pièces</translation>
    </message>
    <message>
        <source>Später</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Standard (1,5 s)</source>
        <translation>Standard (1,5 s)</translation>
    </message>
    <message>
        <source>Starker Zug! Der Computer antwortet...</source>
        <translation>Beau coup ! L’ordinateur répond...</translation>
    </message>
    <message>
        <source>Starker Zug! Laut Engine bleibt das Matt erzwungen (Einschätzung der Engine, nicht bewiesen).</source>
        <translation>Beau coup ! Selon le moteur, le mat reste forcé (estimation du moteur, non démontrée).</translation>
    </message>
    <message>
        <source>Starker Zug! Laut Engine bleibt der Gewinn entscheidend (Einschätzung der Engine, nicht bewiesen).</source>
        <translation>Beau coup ! Selon le moteur, le gain reste décisif (estimation du moteur, non démontrée).</translation>
    </message>
    <message>
        <source>Startaufstellung</source>
        <translation>Position de départ</translation>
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
        <translation>Position du %@</translation>
    </message>
    <message>
        <source>Stellung übernehmen &amp; lösen</source>
        <translation>Utiliser la position et résoudre</translation>
    </message>
    <message>
        <source>Stellungseigenschaften</source>
        <translation>Propriétés de la position</translation>
    </message>
    <message>
        <source>Stiller Zug</source>
        <translation>Coup tranquille</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stärke begrenzen</source>
        <translation>Limiter la force</translation>
    </message>
    <message>
        <source>Suchart</source>
        <translation>Type de recherche</translation>
    </message>
    <message>
        <source>Suche nach Updates …</source>
        <translation>Recherche de mises à jour …</translation>
    </message>
    <message>
        <source>Suchen (Spieler, Turnier, Datum)</source>
        <translation>Rechercher (joueur, tournoi, date)</translation>
    </message>
    <message>
        <source>Suchen (Titel, Autor, Quelle, Motiv, Notiz)</source>
        <translation>Rechercher (titre, auteur, source, thème, note)</translation>
    </message>
    <message>
        <source>Suchgrenzen</source>
        <translation>Limites de recherche</translation>
    </message>
    <message>
        <source>Suchparameter</source>
        <translation>Paramètres de recherche</translation>
    </message>
    <message numerus="yes">
        <source>Suchtiefe: %n Halbzüge</source>
        <translation>
            <numerusform>Profondeur : %n demi-coup</numerusform>
            <numerusform>Profondeur : %n demi-coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Suchtiefe: %n Halbzüge (Plies)</source>
        <translation>
            <numerusform>Profondeur : %n demi-coup</numerusform>
            <numerusform>Profondeur : %n demi-coups</numerusform>
        </translation>
    </message>
    <message>
        <source>Syzygy-Datei %@ nicht verwendet: %@</source>
        <translation>Fichier Syzygy %@ non utilisé : %@</translation>
    </message>
    <message>
        <source>Syzygy-Tabellen</source>
        <translation>Tables Syzygy</translation>
    </message>
    <message>
        <source>Syzygy: für %@ %@ (bester Zug %@)</source>
        <translation>Syzygy : %2$@ pour les %1$@ (meilleur coup %3$@)</translation>
    </message>
    <message>
        <source>Taktik</source>
        <translation>Tactique</translation>
    </message>
    <message>
        <source>Taktik (ohne Mattziel)</source>
        <translation>Tactique (sans objectif de mat)</translation>
    </message>
    <message>
        <source>Taktik-Trainer</source>
        <translation>Entraîneur tactique</translation>
    </message>
    <message>
        <source>Taktikaufgabe</source>
        <translation>Problème tactique</translation>
    </message>
    <message>
        <source>Taktische Lösung erfolgreich abgeschlossen! 🏆</source>
        <translation>Solution tactique réussie ! 🏆</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Tief (3 s)</source>
        <translation>Approfondi (3 s)</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Tiefe %lld</source>
        <translation>Profondeur %lld</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Tipp aktiv</source>
        <translation>Indice affiché</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Trainieren</source>
        <translation>S’entraîner</translation>
    </message>
    <message>
        <source>Trainiert: %lld× · gelöst %lld×</source>
        <translation>Travaillé : %lld× · résolu %lld×</translation>
    </message>
    <message>
        <source>Trainingsfortschritt</source>
        <translation>Progression de l’entraînement</translation>
    </message>
    <message>
        <source>Trainingsfortschritt …</source>
        <translation>Progression de l’entraînement …</translation>
    </message>
    <message>
        <source>Turm</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Turm und Springer mattsetzen den König in der Ecke</source>
        <translation>La tour et le cavalier matent le roi dans le coin</translation>
    </message>
    <message>
        <source>Turm, Springer und Bauer bilden gemeinsam das Mattnetz</source>
        <translation>Tour, cavalier et pion tissent ensemble le filet de mat</translation>
    </message>
    <message>
        <source>Turmendspiel</source>
        <translation>Finale de tours</translation>
    </message>
    <message>
        <source>UCI-Engine in ~/bin installieren …</source>
        <translation>Installer le moteur UCI dans ~/bin …</translation>
    </message>
    <message>
        <source>UCI-Engine installiert</source>
        <translation>Moteur UCI installé</translation>
    </message>
    <message>
        <source>Umwandlung in Springer, Läufer oder Turm statt Dame</source>
        <translation>Promotion en cavalier, fou ou tour au lieu de dame</translation>
    </message>
    <message>
        <source>Unerwartete schließende Klammer &apos;)&apos; ohne Öffnung.</source>
        <translation>Parenthèse fermante &apos;)&apos; inattendue sans ouverture.</translation>
    </message>
    <message>
        <source>Unerwartete schließende geschweifte Klammer &apos;}&apos; ohne Öffnung.</source>
        <translation>Accolade fermante &apos;}&apos; inattendue sans ouverture.</translation>
    </message>
    <message>
        <source>Ungedeckte Figur</source>
        <translation>Pièce en prise</translation>
    </message>
    <message>
        <source>Ungenauigkeit</source>
        <translation>Imprécision</translation>
    </message>
    <message>
        <source>Ungenauigkeiten (?!): %lld</source>
        <translation>Imprécisions (?!) : %lld</translation>
    </message>
    <message>
        <source>Ungültige Angabe für Rochaderechte &apos;%@&apos;.</source>
        <translation>Droits de roque invalides &apos;%@&apos;.</translation>
    </message>
    <message>
        <source>Ungültige Datenstruktur von Lichess: %@</source>
        <translation>Structure de données Lichess invalide : %@</translation>
    </message>
    <message>
        <source>Ungültige FEN</source>
        <translation>FEN invalide</translation>
    </message>
    <message>
        <source>Ungültige FEN im SetUp-Tag: %@</source>
        <translation>FEN invalide dans la balise SetUp : %@</translation>
    </message>
    <message>
        <source>Ungültige FEN in der Lichess-Aufgabe: %@</source>
        <translation>FEN invalide dans le problème Lichess : %@</translation>
    </message>
    <message>
        <source>Ungültige URL für Aufgaben-ID &apos;%@&apos;</source>
        <translation>URL invalide pour l’ID de problème &apos;%@&apos;</translation>
    </message>
    <message>
        <source>Ungültige URL für Tagesaufgabe</source>
        <translation>URL invalide pour le problème du jour</translation>
    </message>
    <message>
        <source>Ungültige URL-Parameter für nächste Aufgabe</source>
        <translation>Paramètres d’URL invalides pour le problème suivant</translation>
    </message>
    <message>
        <source>Ungültige Update-Adresse: </source>
        <translation>Adresse de mise à jour invalide : </translation>
    </message>
    <message>
        <source>Ungültige Zugfarbe &apos;%@&apos; (erwartet: &apos;w&apos; oder &apos;b&apos;).</source>
        <translation>Trait invalide &apos;%@&apos; (attendu : &apos;w&apos; ou &apos;b&apos;).</translation>
    </message>
    <message>
        <source>Ungültiger Halbzug-Index %lld (Partie enthält nur %lld Züge).</source>
        <translation>Indice de demi-coup invalide %lld (la partie ne compte que %lld coups).</translation>
    </message>
    <message>
        <source>Ungültiger Lösungszug &apos;%@&apos; in Schritt %lld.</source>
        <translation>Coup de solution invalide &apos;%@&apos; à l’étape %lld.</translation>
    </message>
    <message>
        <source>Ungültiger oder illegaler Zug &apos;%@&apos; in Zug %lld (%@).</source>
        <translation>Coup invalide ou illégal &apos;%@&apos; au coup %lld (%@).</translation>
    </message>
    <message>
        <source>Ungültiges En-passant-Zielfeld &apos;%@&apos;.</source>
        <translation>Case de prise en passant invalide &apos;%@&apos;.</translation>
    </message>
    <message>
        <source>Ungültiges FEN-Format: 6 Felder erwartet (mind. 4), aber %lld gefunden.</source>
        <translation>Format FEN invalide : 6 champs attendus (au moins 4), mais %lld trouvés.</translation>
    </message>
    <message>
        <source>Ungültiges FEN-Format: 8 Reihen erwartet, aber %lld gefunden.</source>
        <translation>Format FEN invalide : 8 rangées attendues, mais %lld trouvées.</translation>
    </message>
    <message>
        <source>Ungültiges Zeichen &apos;%@&apos; in Reihe %lld.</source>
        <translation>Caractère invalide &apos;%@&apos; dans la rangée %lld.</translation>
    </message>
    <message>
        <source>Unter Einstellungen &gt; Engine lässt sich eine lokal installierte UCI-Engine wie Stockfish auswählen. Im Löser analysiert sie dieselbe Stellung zum Vergleich; ihre Varianten lassen sich aufs Brett übernehmen. Eigene Optionen („Threads = 4“, bei lc0/Maia die Netzdatei) stehen eine pro Zeile im Feld darunter. Unter Einstellungen &gt; Spiel lässt sich die externe Engine auch als Gegner wählen, auf Wunsch mit begrenzter Elo-Zahl. Mit „Halvmark gegen Engine“ spielen beide Engines gegeneinander; Halvmark hat die gewählte Farbe und die eingestellte Spielstärke, du schaust zu und kannst jederzeit pausieren.</source>
        <translation>Sous Réglages &gt; Moteur, vous pouvez choisir un moteur UCI installé localement, comme Stockfish. Dans le solveur, il analyse la même position pour comparaison ; ses variantes peuvent être reportées sur l’échiquier. Vos propres options (« Threads = 4 », le fichier de réseau pour lc0/Maia) se saisissent une par ligne dans le champ en dessous. Sous Réglages &gt; Jeu, le moteur externe peut aussi être choisi comme adversaire, avec un Elo limité si vous le souhaitez. Avec « Halvmark contre moteur », les deux moteurs s’affrontent ; Halvmark a la couleur choisie et la force de jeu réglée, vous regardez et pouvez mettre en pause à tout moment.</translation>
    </message>
    <message>
        <source>Unterverwandlung</source>
        <translation>Sous-promotion</translation>
    </message>
    <message>
        <source>Update geprüft. Halvmark wird beendet und installiert.</source>
        <translation>Mise à jour vérifiée. Halvmark va quitter et l’installer.</translation>
    </message>
    <message>
        <source>Update verfügbar</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Update-Adresse</source>
        <translation>Adresse de mise à jour</translation>
    </message>
    <message>
        <source>Update-Adresse: %@</source>
        <translation>Adresse de mise à jour : %@</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Variante &apos;(&apos; wurde nicht mit &apos;)&apos; geschlossen.</source>
        <translation>La variante &apos;(&apos; n’a pas été fermée par &apos;)&apos;.</translation>
    </message>
    <message>
        <source>Varianten (Multi-PV)</source>
        <translation>Variantes (multi-PV)</translation>
    </message>
    <message>
        <source>Verbindung testen</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Verbunden: %@</source>
        <translation>Connecté : %@</translation>
    </message>
    <message>
        <source>Verein</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Vergleich: %@</source>
        <translation>Comparaison : %@</translation>
    </message>
    <message>
        <source>Verluststellung abwenden und Remis sichern</source>
        <translation>Éviter la défaite et assurer la nulle</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>Version oder Build stimmen nicht mit dem Update-Feed überein.</source>
        <translation>La version ou le build ne correspondent pas au flux de mises à jour.</translation>
    </message>
    <message>
        <source>Verstellung</source>
        <translation>Interception</translation>
    </message>
    <message>
        <source>Versuche</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Verteidigung: </source>
        <translation>Défense : </translation>
    </message>
    <message>
        <source>Verteidigungszug</source>
        <translation>Coup défensif</translation>
    </message>
    <message>
        <source>Volle Stärke mit der eingestellten Bedenkzeit.</source>
        <translation>Pleine puissance avec le temps de réflexion réglé.</translation>
    </message>
    <message>
        <source>Vollständige PGN (inkl. Analyse / Lösung):</source>
        <translation>PGN complet (avec analyse / solution) :</translation>
    </message>
    <message>
        <source>Vollständiger Lösungsbaum mit allen Verteidigungen</source>
        <translation>Arbre de solution complet avec toutes les défenses</translation>
    </message>
    <message>
        <source>Vollzugnummer &apos;%@&apos; ist keine gültige Zahl &gt;= 1.</source>
        <translation>Le numéro de coup &apos;%@&apos; n’est pas un nombre valide &gt;= 1.</translation>
    </message>
    <message>
        <source>Vollzugnummer &apos;%@&apos; ist zu groß (höchstens %lld).</source>
        <translation>Le numéro de coup &apos;%@&apos; est trop grand (au plus %lld).</translation>
    </message>
    <message>
        <source>Von der beschädigten Datei „%@“ konnte keine Sicherung angelegt werden; sie wurde nicht überschrieben.</source>
        <translation>Impossible de sauvegarder le fichier endommagé « %@ » ; il n’a pas été écrasé.</translation>
    </message>
    <message>
        <source>Vorgerückter Bauer</source>
        <translation>Pion avancé</translation>
    </message>
    <message>
        <source>Vorsicht: Dieser Zug erlaubt dem Gegner ein Matt in %lld.</source>
        <translation>Attention : ce coup permet à l’adversaire un mat en %lld.</translation>
    </message>
    <message>
        <source>Vorteil</source>
        <translation>Avantage</translation>
    </message>
    <message>
        <source>W 0-0</source>
        <translation>B 0-0</translation>
    </message>
    <message>
        <source>W 0-0-0</source>
        <translation>B 0-0-0</translation>
    </message>
    <message>
        <source>Weder FEN noch Partie-PGN zur Stellungsrekonstruktion vorhanden.</source>
        <translation>Ni FEN ni PGN de partie disponible pour reconstituer la position.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Weiß am Zug</source>
        <translation>Trait aux Blancs</translation>
    </message>
    <message>
        <source>Weiß hat mehr umgewandelte Figuren (%lld) als fehlende Bauern (%lld).</source>
        <translation>Les Blancs ont plus de pièces promues (%lld) que de pions manquants (%lld).</translation>
    </message>
    <message>
        <source>Weiß: %@</source>
        <translation>Blancs : %@</translation>
    </message>
    <message>
        <source>Weißer Bauer darf nicht auf Reihe %lld stehen.</source>
        <translation>Un pion blanc ne peut pas se trouver sur la rangée %lld.</translation>
    </message>
    <message>
        <source>Weißer König fehlt.</source>
        <translation>Le roi blanc manque.</translation>
    </message>
    <message>
        <source>Weißer König nicht auf e1 oder Turm nicht auf a1</source>
        <translation>Roi blanc pas en e1 ou tour pas en a1</translation>
    </message>
    <message>
        <source>Weißer König nicht auf e1 oder Turm nicht auf h1</source>
        <translation>Roi blanc pas en e1 ou tour pas en h1</translation>
    </message>
    <message>
        <source>Weißer König steht %lld-fach im Schach; mehr als ein Doppelschach kann kein Zug geben.</source>
        <translation>Le roi blanc est mis en échec par %lld pièces à la fois ; aucun coup ne donne plus qu’un échec double.</translation>
    </message>
    <message>
        <source>Weißer König steht im Schach, ist aber nicht am Zug.</source>
        <translation>Le roi blanc est en échec alors que ce n’est pas aux Blancs de jouer.</translation>
    </message>
    <message>
        <source>Weißer König steht in einem Schach, das kein letzter Zug geben konnte.</source>
        <translation>Le roi blanc est dans un échec qu’aucun dernier coup n’a pu donner.</translation>
    </message>
    <message>
        <source>Wenn Schwarz am Zug ist, muss En passant auf Reihe 3 liegen</source>
        <translation>Quand les Noirs ont le trait, la case en passant doit être sur la rangée 3</translation>
    </message>
    <message>
        <source>Wenn Weiß am Zug ist, muss En passant auf Reihe 6 liegen</source>
        <translation>Quand les Blancs ont le trait, la case en passant doit être sur la rangée 6</translation>
    </message>
    <message>
        <source>Wertung: %lld</source>
        <translation>Classement : %lld</translation>
    </message>
    <message>
        <source>Widerlegt: %@</source>
        <translation>Réfuté : %@</translation>
    </message>
    <message>
        <source>Widerrufen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Wie das System</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Wähle deine Figur aus.</source>
        <translation>Choisissez votre pièce.</translation>
    </message>
    <message>
        <source>Wähle eine Aufgabe oder gib eine FEN ein, dann klicke auf Lösen.</source>
        <translation>Choisissez un problème ou saisissez une FEN, puis cliquez sur Résoudre.</translation>
    </message>
    <message>
        <source>Wähle unter „Engine“ zuerst eine externe Engine aus; bis dahin spielt Halvmark.</source>
        <translation>Choisissez d’abord un moteur externe sous « Moteur » ; d’ici là, Halvmark joue.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Zeit abgelaufen</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Zeitkontrolle</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Zeitkontrolle:</source>
        <translation>Cadence :</translation>
    </message>
    <message>
        <source>Zeitlimit</source>
        <translation>Limite de temps</translation>
    </message>
    <message>
        <source>Zeitlimit oder Abbruch vor vollständiger Prüfung erreicht</source>
        <translation>Limite de temps ou interruption avant la fin de la vérification</translation>
    </message>
    <message>
        <source>Zieht in Kürze...</source>
        <translation>Joue bientôt...</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Zielfeld ist besetzt</source>
        <translation>La case d’arrivée est occupée</translation>
    </message>
    <message>
        <source>Zu viele schwarze Bauern (%lld, höchstens 8).</source>
        <translation>Trop de pions noirs (%lld, 8 au maximum).</translation>
    </message>
    <message>
        <source>Zu viele schwarze Figuren und Bauern (%lld, höchstens 16).</source>
        <translation>Trop de pièces et pions noirs (%lld, 16 au maximum).</translation>
    </message>
    <message>
        <source>Zu viele schwarze Könige vorhanden (%lld, maximal 1 erlaubt).</source>
        <translation>Trop de rois noirs (%lld, 1 au maximum).</translation>
    </message>
    <message>
        <source>Zu viele weiße Bauern (%lld, höchstens 8).</source>
        <translation>Trop de pions blancs (%lld, 8 au maximum).</translation>
    </message>
    <message>
        <source>Zu viele weiße Figuren und Bauern (%lld, höchstens 16).</source>
        <translation>Trop de pièces et pions blancs (%lld, 16 au maximum).</translation>
    </message>
    <message>
        <source>Zu viele weiße Könige vorhanden (%lld, maximal 1 erlaubt).</source>
        <translation>Trop de rois blancs (%lld, 1 au maximum).</translation>
    </message>
    <message>
        <source>Zug zurück</source>
        <translation>Reprendre le coup</translation>
    </message>
    <message>
        <source>Zug zurücknehmen und erneut versuchen</source>
        <translation>Reprendre le coup et réessayer</translation>
    </message>
    <message>
        <source>Zug-Pfeil ein-/ausblenden</source>
        <translation>Afficher/masquer la flèche</translation>
    </message>
    <message>
        <source>Zugfolge kopieren</source>
        <translation>Copier la suite de coups</translation>
    </message>
    <message>
        <source>Zugnummer: </source>
        <translation>Numéro du coup : </translation>
    </message>
    <message>
        <source>Zugpfeil für die Lösung anzeigen</source>
        <translation>Afficher la flèche de coup pour la solution</translation>
    </message>
    <message>
        <source>Zugzwang</source>
        <translation>Zugzwang</translation>
    </message>
    <message>
        <source>Zum Anfang springen</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>Zum Beispiel „Threads = 4“, „Hash = 256“, für lc0 oder Maia „WeightsFile = /Pfad/maia-1500.pb.gz“, für Fairy-Stockfish „UCI_Variant = crazyhouse“. Zeilen mit # werden übersprungen.</source>
        <translation>Par exemple « Threads = 4 », « Hash = 256 », pour lc0 ou Maia « WeightsFile = /chemin/maia-1500.pb.gz », pour Fairy-Stockfish « UCI_Variant = crazyhouse ». Les lignes avec # sont ignorées.</translation>
    </message>
    <message>
        <source>Zum Ende springen</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>Zum Wiederholen</source>
        <translation>À refaire</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Zwei Figuren bieten gleichzeitig Schach</source>
        <translation>Deux pièces donnent échec en même temps</translation>
    </message>
    <message>
        <source>Zwei Läufer auf benachbarten Diagonalen setzen matt</source>
        <translation>Deux fous sur des diagonales voisines font mat</translation>
    </message>
    <message>
        <source>Zwischenzug</source>
        <translation>Coup intermédiaire</translation>
    </message>
    <message>
        <source>Züge der Partie (Klicke auf einen Zug zum Springen):</source>
        <translation>Coups de la partie (cliquez sur un coup pour y aller) :</translation>
    </message>
    <message>
        <source>bis %lld Steine</source>
        <translation>jusqu’à %lld pièces</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <source>externe Engine</source>
        <translation>moteur externe</translation>
    </message>
    <message>
        <source>gewonnen</source>
        <translation>gagné</translation>
    </message>
    <message>
        <source>gewonnen, aber Remis durch die 50-Züge-Regel</source>
        <translation>gagné, mais nulle par la règle des 50 coups</translation>
    </message>
    <message>
        <source>in %lld Zügen</source>
        <translation>en %lld coups</translation>
    </message>
    <message>
        <source>in 1 Zug</source>
        <translation>en 1 coup</translation>
    </message>
    <message>
        <source>keine gewählt</source>
        <translation>aucun choisi</translation>
    </message>
    <message>
        <source>keine gültige Syzygy-Tabelle (falsche Kennung)</source>
        <translation>pas une table Syzygy valide (mauvais nombre magique)</translation>
    </message>
    <message>
        <source>keins</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>kurze Rochade</source>
        <translation>petit roque</translation>
    </message>
    <message>
        <source>lange Rochade</source>
        <translation>grand roque</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>nicht lesbar</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>schwarze Dame</source>
        <translation>dame noire</translation>
    </message>
    <message>
        <source>schwarzer Bauer</source>
        <translation>pion noir</translation>
    </message>
    <message>
        <source>schwarzer König</source>
        <translation>roi noir</translation>
    </message>
    <message>
        <source>schwarzer Läufer</source>
        <translation>fou noir</translation>
    </message>
    <message>
        <source>schwarzer Springer</source>
        <translation>cavalier noir</translation>
    </message>
    <message>
        <source>schwarzer Turm</source>
        <translation>tour noire</translation>
    </message>
    <message>
        <source>unvollständig (kürzer als ihr Dateikopf angibt)</source>
        <translation>incomplet (plus court que ne l’indique son en-tête)</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>perdu</translation>
    </message>
    <message>
        <source>verloren, aber Remis durch die 50-Züge-Regel</source>
        <translation>perdu, mais nulle par la règle des 50 coups</translation>
    </message>
    <message>
        <source>weiße Dame</source>
        <translation>dame blanche</translation>
    </message>
    <message>
        <source>weißer Bauer</source>
        <translation>pion blanc</translation>
    </message>
    <message>
        <source>weißer König</source>
        <translation>roi blanc</translation>
    </message>
    <message>
        <source>weißer Läufer</source>
        <translation>fou blanc</translation>
    </message>
    <message>
        <source>weißer Springer</source>
        <translation>cavalier blanc</translation>
    </message>
    <message>
        <source>weißer Turm</source>
        <translation>tour blanche</translation>
    </message>
    <message>
        <source>werden berechnet …</source>
        <translation>en cours de calcul …</translation>
    </message>
    <message>
        <source>zu groß</source>
        <translation>trop grand</translation>
    </message>
    <message>
        <source>zu lang, gelöst werden höchstens %lld Züge</source>
        <translation>trop long, au plus %lld coups sont résolus</translation>
    </message>
    <message>
        <source>zuletzt fehlerfrei</source>
        <translation>dernière fois sans faute</translation>
    </message>
    <message>
        <source>zuletzt mit Fehlern oder Hilfe gelöst</source>
        <translation>dernière résolution avec erreurs ou aide</translation>
    </message>
    <message>
        <source>zuletzt nicht gelöst</source>
        <translation>dernière fois non résolu</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Ø Verlust: %lld Hundertstel</source>
        <translation>Perte moy. : %lld centipions</translation>
    </message>
    <message>
        <source>Üben</source>
        <translation>S’exercer</translation>
    </message>
    <message>
        <source>Über Halvmark</source>
        <translation>À propos de Halvmark</translation>
    </message>
    <message>
        <source>„%@“ enthält keine Partie.</source>
        <translation>« %@ » ne contient aucune partie.</translation>
    </message>
    <message>
        <source>„%@“ ist beschädigt und wurde nicht geladen.</source>
        <translation>« %@ » est endommagé et n’a pas été chargé.</translation>
    </message>
    <message>
        <source>„%@“ ist keine ausführbare Datei.</source>
        <translation>« %@ » n’est pas un fichier exécutable.</translation>
    </message>
    <message>
        <source>„%@“ ist tiefer als %lld Ebenen verschachtelt und wurde nicht geladen.</source>
        <translation>« %@ » est imbriqué sur plus de %lld niveaux et n’a pas été chargé.</translation>
    </message>
    <message>
        <source>„%@“ ist von einem anderen Programm gesperrt.</source>
        <translation>« %@ » est verrouillé par un autre programme.</translation>
    </message>
    <message>
        <source>„%@“ konnte nicht gelesen werden: %@</source>
        <translation>« %@ » n’a pas pu être lu : %@</translation>
    </message>
    <message>
        <source>„%@“ konnte nicht gespeichert werden: %@</source>
        <translation>« %@ » n’a pas pu être enregistré : %@</translation>
    </message>
    <message>
        <source>„%@“ löschen?</source>
        <translation>Supprimer « %@ » ?</translation>
    </message>
    <message>
        <source>„game.id“ fehlt oder ist kein Text.</source>
        <translation>« game.id » manque ou n’est pas un texte.</translation>
    </message>
    <message>
        <source>„game.perf“ enthält einen Wert der falschen Art.</source>
        <translation>« game.perf » contient une valeur du mauvais type.</translation>
    </message>
    <message>
        <source>„game.perf“ ist kein Objekt.</source>
        <translation>« game.perf » n’est pas un objet.</translation>
    </message>
    <message>
        <source>„game.pgn“ fehlt oder ist kein Text.</source>
        <translation>« game.pgn » manque ou n’est pas un texte.</translation>
    </message>
    <message>
        <source>„game.players“ enthält einen ungültigen Eintrag.</source>
        <translation>« game.players » contient une entrée invalide.</translation>
    </message>
    <message>
        <source>„game.players“ ist keine Liste.</source>
        <translation>« game.players » n’est pas une liste.</translation>
    </message>
    <message>
        <source>„game“ enthält einen Wert der falschen Art.</source>
        <translation>« game » contient une valeur du mauvais type.</translation>
    </message>
    <message>
        <source>„game“ fehlt.</source>
        <translation>« game » manque.</translation>
    </message>
    <message>
        <source>„game“ ist kein Objekt.</source>
        <translation>« game » n’est pas un objet.</translation>
    </message>
    <message>
        <source>„puzzle.id“ fehlt oder ist kein Text.</source>
        <translation>« puzzle.id » manque ou n’est pas un texte.</translation>
    </message>
    <message>
        <source>„puzzle.rating“ fehlt oder ist keine Zahl.</source>
        <translation>« puzzle.rating » manque ou n’est pas un nombre.</translation>
    </message>
    <message>
        <source>„puzzle.solution“ fehlt oder ist keine Textliste.</source>
        <translation>« puzzle.solution » manque ou n’est pas une liste de textes.</translation>
    </message>
    <message>
        <source>„puzzle.themes“ fehlt oder ist keine Textliste.</source>
        <translation>« puzzle.themes » manque ou n’est pas une liste de textes.</translation>
    </message>
    <message>
        <source>„puzzle“ enthält einen Wert der falschen Art.</source>
        <translation>« puzzle » contient une valeur du mauvais type.</translation>
    </message>
    <message>
        <source>„puzzle“ fehlt.</source>
        <translation>« puzzle » manque.</translation>
    </message>
    <message>
        <source>„puzzle“ ist kein Objekt.</source>
        <translation>« puzzle » n’est pas un objet.</translation>
    </message>
</context>
</TS>
