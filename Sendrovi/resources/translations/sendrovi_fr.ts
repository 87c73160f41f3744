<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Sendrovi</name>
    <message>
        <source>Lösen</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Taktik-Trainer</source>
        <translation>Entraîneur tactique</translation>
    </message>
    <message>
        <source>Gegen Engine</source>
        <translation>Contre le moteur</translation>
    </message>
    <message>
        <source>Brett-Editor</source>
        <translation>Éditeur d’échiquier</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>PGN-Datei öffnen …</source>
        <translation>Ouvrir un fichier PGN …</translation>
    </message>
    <message>
        <source>PGN / FEN exportieren …</source>
        <translation>Exporter PGN / FEN …</translation>
    </message>
    <message>
        <source>Partie analysieren …</source>
        <translation>Analyser la partie …</translation>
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
        <source>Aufgabenblatt als PDF sichern …</source>
        <translation>Enregistrer la fiche en PDF …</translation>
    </message>
    <message>
        <source>Aufgabenblatt drucken …</source>
        <translation>Imprimer la fiche …</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Widerrufen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Einstellungen …</source>
        <translation>Réglages …</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Halvmark-Hilfe</source>
        <translation>Aide de Halvmark</translation>
    </message>
    <message>
        <source>Nach Updates suchen …</source>
        <translation>Rechercher des mises à jour …</translation>
    </message>
    <message>
        <source>UCI-Engine in ~/bin installieren …</source>
        <translation>Installer le moteur UCI dans ~/bin …</translation>
    </message>
    <message>
        <source>Über Halvmark</source>
        <translation>À propos de Halvmark</translation>
    </message>
    <message>
        <source>UCI-Engine installiert</source>
        <translation>Moteur UCI installé</translation>
    </message>
    <message>
        <source>Installation fehlgeschlagen</source>
        <translation>Échec de l’installation</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Brett drehen (Schwarz / Weiß Ansicht)</source>
        <translation>Tourner l’échiquier (vue Noirs / Blancs)</translation>
    </message>
    <message>
        <source>Zug-Pfeil ein-/ausblenden</source>
        <translation>Afficher/masquer la flèche</translation>
    </message>
    <message>
        <source>Zum Anfang springen</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>Ein Zug zurück</source>
        <translation>Un coup en arrière</translation>
    </message>
    <message>
        <source>Autoplay anhalten</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Lösung automatisch abspielen</source>
        <translation>Jouer la solution automatiquement</translation>
    </message>
    <message>
        <source>Ein Zug vorwärts</source>
        <translation>Un coup en avant</translation>
    </message>
    <message>
        <source>Zum Ende springen</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>Bauernumwandlung</source>
        <translation>Promotion du pion</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Dame</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Turm</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Läufer</source>
        <translation>Fou</translation>
    </message>
    <message>
        <source>Springer</source>
        <translation>Cavalier</translation>
    </message>
    <message>
        <source>Schachbrett</source>
        <translation>Échiquier</translation>
    </message>
    <message>
        <source>Mögliches Zielfeld</source>
        <translation>Case cible possible</translation>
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
        <source>Wie das System</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>Halvmark neu starten?</source>
        <translation>Redémarrer Halvmark ?</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart von Halvmark.</source>
        <translation>La nouvelle langue s’applique après le redémarrage de Halvmark.</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Später</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Einstellungen (Strg+,)</source>
        <translation>Réglages (Ctrl+,)</translation>
    </message>
    <message>
        <source>Partien oder FEN exportieren / importieren</source>
        <translation>Exporter / importer parties ou FEN</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>Halvmark – Kurzhilfe</source>
        <translation>Halvmark – Aide rapide</translation>
    </message>
    <message>
        <source>PGN-Import</source>
        <translation>Import PGN</translation>
    </message>
    <message>
        <source>PGN-Dateien (*.pgn)</source>
        <translation>Fichiers PGN (*.pgn)</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Aufgabe des Tages</source>
        <translation>Problème du jour</translation>
    </message>
    <message>
        <source>Neue Online-Aufgabe</source>
        <translation>Nouveau problème en ligne</translation>
    </message>
    <message>
        <source>Aufgabenbibliothek …</source>
        <translation>Bibliothèque de problèmes …</translation>
    </message>
    <message>
        <source>Trainingsfortschritt …</source>
        <translation>Progrès d’entraînement …</translation>
    </message>
    <message>
        <source>Lokale Sammlungen</source>
        <translation>Collections locales</translation>
    </message>
    <message>
        <source>Eigene Aufgaben und Training</source>
        <translation>Problèmes personnels et entraînement</translation>
    </message>
    <message>
        <source>Lichess Online-Aufgaben</source>
        <translation>Problèmes Lichess en ligne</translation>
    </message>
    <message>
        <source>Aufgabe über ID laden…</source>
        <translation>Charger un problème par ID…</translation>
    </message>
    <message>
        <source>Gespeicherte Aufgaben…</source>
        <translation>Problèmes enregistrés…</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Matt in %lld</source>
        <translation>Mat en %lld</translation>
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
        <translation>Limites de recherche</translation>
    </message>
    <message>
        <source>Aufgabenziele</source>
        <translation>Objectifs des problèmes</translation>
    </message>
    <message>
        <source>Gegen die Engine</source>
        <translation>Contre le moteur</translation>
    </message>
    <message>
        <source>Endspieldatenbanken</source>
        <translation>Tables de finales</translation>
    </message>
    <message>
        <source>Externe Engine</source>
        <translation>Moteur externe</translation>
    </message>
    <message>
        <source>Partieanalyse</source>
        <translation>Analyse de partie</translation>
    </message>
    <message>
        <source>Eröffnungsbuch</source>
        <translation>Livre d’ouvertures</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Clavier</translation>
    </message>
</context>
</TS>
