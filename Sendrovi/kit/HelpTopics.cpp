/*
 * Holds the help window's topics as a fixed table of German title and paragraph pairs, and turns
 * them into HelpTopic values when asked. The QT_TRANSLATE_NOOP wrappers only mark the literals for
 * Qt's extraction tools and leave plain const char* strings in kTopics. The lookup itself happens
 * later, through app::localized, inside helpTopics and helpHeading each time they run. Nothing is
 * cached here, so each call carries whatever app::localized returns at that moment. The table's
 * order, eleven rows from FEN to Tastatur, is the order in which the topics are returned.
 */
#include "kit/HelpTopics.h"

#include "models/AppLanguage.h"

#include <QCoreApplication>

namespace sendrovi::kit {

namespace {

// Marked for the translation tools; looked up below.
const char* const kTopics[][2] = {
    {QT_TRANSLATE_NOOP("Sendrovi", "FEN"),
     QT_TRANSLATE_NOOP(
         "Sendrovi", "Eine FEN beschreibt eine Stellung in einer Zeile: Figuren von Reihe 8 bis 1 "
                     "(Großbuchstaben Weiß, Kleinbuchstaben Schwarz, Ziffern für leere Felder), "
                     "dann wer am Zug ist (w/b), Rochaderechte (KQkq), das En-passant-Feld, der "
                     "Halbzugzähler für die 50-Züge-Regel und die Zugnummer. Einfügen im Löser "
                     "oder über „PGN / FEN“; Halvmark prüft die Stellung auf Regelverstöße.")},
    {QT_TRANSLATE_NOOP("Sendrovi", "PGN"),
     QT_TRANSLATE_NOOP(
         "Sendrovi", "PGN ist das Standardformat für Partien: Kopfzeilen in eckigen Klammern, "
                     "danach die Züge in algebraischer Notation. Kommentare {…} und ; bis "
                     "Zeilenende, Bewertungszeichen und Varianten (…) bleiben erhalten und werden "
                     "beim Speichern zurückgeschrieben. Datei > PGN-Datei öffnen (Strg+O); aus "
                     "einer Datei mit mehreren Partien wählst du eine aus.")},
    {QT_TRANSLATE_NOOP("Sendrovi", "Suchgrenzen"),
     QT_TRANSLATE_NOOP("Sendrovi",
                       "Die freie Suche rechnet eine feste Zahl Halbzüge voraus oder so weit, wie "
                       "die Bedenkzeit reicht. Ein angezeigtes Matt ist sicher; ein „Nicht "
                       "gefunden“ bedeutet nur, dass innerhalb der Grenze keines gefunden wurde. "
                       "Für Aufgaben „Matt in n“ gibt es den exakten Beweis mit Lösungsbaum und "
                       "Prüfung auf Nebenlösungen – er ist langsamer, aber vollständig.")},
    {QT_TRANSLATE_NOOP("Sendrovi", "Aufgabenziele"),
     QT_TRANSLATE_NOOP(
         "Sendrovi", "Matt in n: Die Partei am Zug setzt spätestens im n-ten Zug matt, gegen jede "
                     "Verteidigung. Hilfsmatt in n: Die Partei am Zug beginnt (meist Schwarz), "
                     "beide Seiten arbeiten zusammen, und der Gegner setzt mit seinem n-ten Zug "
                     "matt; angezeigt werden alle Lösungen. Selbstmatt in n: Die Partei am Zug "
                     "zwingt den Gegner, der sich wehrt, sie spätestens mit seinem n-ten Zug "
                     "mattzusetzen. Patt in n: wie Matt in n, aber das Ziel ist ein Patt. "
                     "Märchenschach wird nicht unterstützt.")},
    {QT_TRANSLATE_NOOP("Sendrovi", "Taktik-Trainer"),
     QT_TRANSLATE_NOOP("Sendrovi",
                       "Finde den richtigen Zug; der Gegner antwortet automatisch. Fehlversuche, "
                       "Tipps und die Lösungszeit werden gespeichert. Unter „Fortschritt“ siehst "
                       "du deine schwächsten Motive und kannst schwierige Aufgaben gezielt "
                       "wiederholen.")},
    {QT_TRANSLATE_NOOP("Sendrovi", "Gegen die Engine"),
     QT_TRANSLATE_NOOP(
         "Sendrovi", "Spielstärken: Anfänger rechnet kaum voraus und übersieht gern etwas, Verein "
                     "spielt solide, Ruvo mit voller Stärke. Mit Zeitkontrolle läuft eine "
                     "Schachuhr; wer die Zeit überschreitet, verliert. Pause hält die Uhr an. Die "
                     "Engine nimmt ein Remis an, wenn sie schlechter steht.")},
    {QT_TRANSLATE_NOOP("Sendrovi", "Endspieldatenbanken"),
     QT_TRANSLATE_NOOP("Sendrovi",
                       "König und Dame, König und Turm sowie König und Bauer gegen den blanken "
                       "König kennt Halvmark exakt, ebenso König, Läufer und Springer gegen König "
                       "und König und Turm gegen König und Läufer. Mit Syzygy-Tabellen "
                       "(Einstellungen > Engine) kennt Halvmark zusätzlich alle Endspiele mit bis "
                       "zu fünf Steinen. Die Tabellen werden beim Start im Hintergrund berechnet "
                       "(wenige Sekunden). Der Löser zeigt dann Ergebnis, Zügezahl bis zum Matt "
                       "und den besten Zug; die Engine spielt diese Endspiele fehlerfrei.")},
    {QT_TRANSLATE_NOOP("Sendrovi", "Externe Engine"),
     QT_TRANSLATE_NOOP(
         "Sendrovi", "Unter Einstellungen > Engine lässt sich eine lokal installierte UCI-Engine "
                     "wie Stockfish auswählen. Im Löser analysiert sie dieselbe Stellung zum "
                     "Vergleich; ihre Varianten lassen sich aufs Brett übernehmen. Eigene "
                     "Optionen („Threads = 4“, bei lc0/Maia die Netzdatei) stehen eine pro Zeile "
                     "im Feld darunter. Unter Einstellungen > Spiel lässt sich die externe Engine "
                     "auch als Gegner wählen, auf Wunsch mit begrenzter Elo-Zahl. Mit „Halvmark "
                     "gegen Engine“ spielen beide Engines gegeneinander; Halvmark hat die "
                     "gewählte Farbe und die eingestellte Spielstärke, du schaust zu und kannst "
                     "jederzeit pausieren.")},
    {QT_TRANSLATE_NOOP("Sendrovi", "Partieanalyse"),
     QT_TRANSLATE_NOOP("Sendrovi",
                       "Nach einer Partie oder für eine geladene PGN-Partie: „Partie analysieren“ "
                       "(Strg+Umschalt+A) bewertet jede Stellung – mit der externen Engine, wenn "
                       "eine gewählt ist (genauer), sonst mit Halvmark – und markiert "
                       "Ungenauigkeiten (?!), Fehler (?) und Patzer (?"
                       "?) danach, wie stark die "
                       "Gewinnchancen gesunken sind. Die Kurve zeigt den Verlauf aus Sicht von "
                       "Weiß; ein Klick auf einen Zug zeigt die Stellung mit dem besseren Zug als "
                       "Pfeil. Die kommentierte Partie lässt sich als PGN kopieren oder sichern.")},
    {QT_TRANSLATE_NOOP("Sendrovi", "Eröffnungsbuch"),
     QT_TRANSLATE_NOOP("Sendrovi",
                       "Halvmark kennt die Hauptvarianten der gängigen Eröffnungen und spielt "
                       "daraus, gewichtet nach Häufigkeit, damit nicht jede Partie gleich beginnt. "
                       "Abschalten unter Einstellungen > Spiel.")},
    {QT_TRANSLATE_NOOP("Sendrovi", "Tastatur"),
     QT_TRANSLATE_NOOP("Sendrovi",
                       "Brett: Pfeiltasten bewegen die Feldmarkierung, Leertaste oder Eingabe "
                       "wählt eine Figur bzw. zieht. Im Löser blättern ←/→ durch die Lösung, ↑/↓ "
                       "springen an Anfang und Ende, die Leertaste startet oder stoppt die Suche, "
                       "wenn das Brett nicht ausgewählt ist.")},
};

} // namespace

// Builds one HelpTopic per row of kTopics, localizing the title and the paragraph separately. Each
// call makes a new vector, so a caller that kept an older list keeps the texts current when that
// list was built. The result has exactly as many entries as the table, eleven at present. A new
// row must give both strings: a row given only a title leaves its paragraph a null pointer by
// aggregate initialization.
std::vector<HelpTopic> helpTopics() {
    // Filled in table order, so the help window shows the topics in the sequence they are written
    // in kTopics.
    std::vector<HelpTopic> topics;
    for (const auto& topic : kTopics)
        topics.push_back({app::localized(topic[0]), app::localized(topic[1])});
    // Returned by value: the local vector is moved or elided, not copied element by element.
    return topics;
}

// Localizes the window heading on every call, the same way as the topics. No result is kept here,
// so a heading fetched after a language switch follows whatever app::localized then returns.
QString helpHeading() {
    // The dash between the name and the word is an en dash, not a hyphen, and it is part of the
    // lookup text.
    return app::localized("Halvmark – Kurzhilfe");
}

} // namespace sendrovi::kit
