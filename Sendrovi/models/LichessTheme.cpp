/*
 * Holds a fixed table of theme ids with texts marked for translation, turns it into a localized
 * list once, and supplies display names and encodings for puzzle difficulties. localizedName first
 * looks the id up in that list. It then tries a "mateIn" form, and finally splits a camel-case id
 * into capitalized words. Each difficulty maps to one raw string. That string is its JSON form
 * and, except for `all`, its query value. fromRawValue and fromJson reverse the mapping by
 * scanning allCases.
 */
#include "models/LichessTheme.h"

#include "models/AppLanguage.h"
#include "models/JsonCoding.h"

namespace sendrovi::app {

namespace {

// Plain C strings let the table be constexpr. QT_TR_NOOP only marks the texts for extraction; they
// are translated by localized() when the list is built.
struct ThemeRow {
    const char* id;
    const char* germanName;
    const char* description;
};

constexpr ThemeRow kThemes[] = {
    {"all", QT_TR_NOOP("Alle Motive (Zufall)"),
     QT_TR_NOOP("Keine Einschränkung auf ein bestimmtes Motiv")},
    {"mateIn1", QT_TR_NOOP("Matt in 1"),
     QT_TR_NOOP("Setze den gegnerischen König in einem Zug schachmatt")},
    {"mateIn2", QT_TR_NOOP("Matt in 2"), QT_TR_NOOP("Forciertes Schachmatt in zwei Zügen")},
    {"mateIn3", QT_TR_NOOP("Matt in 3"), QT_TR_NOOP("Forciertes Schachmatt in drei Zügen")},
    {"mateIn4", QT_TR_NOOP("Matt in 4"), QT_TR_NOOP("Forciertes Schachmatt in vier Zügen")},
    {"mateIn5", QT_TR_NOOP("Matt in 5+"), QT_TR_NOOP("Lange Mattführung mit 5 oder mehr Zügen")},
    {"backRankMate", QT_TR_NOOP("Grundreihenmatt"),
     QT_TR_NOOP("Matt auf der Grundreihe, wenn der König eingesperrt ist")},
    {"smotheredMate", QT_TR_NOOP("Ersticktes Matt"),
     QT_TR_NOOP("Springermatt gegen einen von eigenen Figuren umstellten König")},
    {"anastasiaMate", QT_TR_NOOP("Anastasias Matt"),
     QT_TR_NOOP("Matt durch Springer und Turm/Dame am Rand")},
    {"arabianMate", QT_TR_NOOP("Arabisches Matt"),
     QT_TR_NOOP("Turm und Springer mattsetzen den König in der Ecke")},
    {"bodenMate", QT_TR_NOOP("Bodens Matt"), QT_TR_NOOP("Matt durch zwei kreuzende Läufer")},
    {"doubleBishopMate", QT_TR_NOOP("Doppelläufermatt"),
     QT_TR_NOOP("Zwei Läufer auf benachbarten Diagonalen setzen matt")},
    {"dovetailMate", QT_TR_NOOP("Schwalbenschwanzmatt"),
     QT_TR_NOOP("Damenmatt, bei dem die eigenen Figuren den Fluchtweg sperren")},
    {"hookMate", QT_TR_NOOP("Hakenmatt"),
     QT_TR_NOOP("Turm, Springer und Bauer bilden gemeinsam das Mattnetz")},
    {"fork", QT_TR_NOOP("Gabel"), QT_TR_NOOP("Ein Zug greift zwei Figuren gleichzeitig an")},
    {"pin", QT_TR_NOOP("Fesselung"),
     QT_TR_NOOP("Eine Figur kann nicht ziehen, ohne eine wertvollere preiszugeben")},
    {"skewer", QT_TR_NOOP("Spieß"),
     QT_TR_NOOP("Eine wertvolle Figur wird angegriffen und gibt die dahinter frei")},
    {"discoveredAttack", QT_TR_NOOP("Abzugsangriff"),
     QT_TR_NOOP("Eine ziehende Figur gibt den Angriff einer anderen frei")},
    {"doubleCheck", QT_TR_NOOP("Doppelschach"),
     QT_TR_NOOP("Zwei Figuren bieten gleichzeitig Schach")},
    {"hangingPiece", QT_TR_NOOP("Ungedeckte Figur"),
     QT_TR_NOOP("Eine Figur steht ungedeckt und kann geschlagen werden")},
    {"trappedPiece", QT_TR_NOOP("Eingesperrte Figur"),
     QT_TR_NOOP("Eine Figur hat kein sicheres Feld mehr und geht verloren")},
    {"sacrifice", QT_TR_NOOP("Opfer"),
     QT_TR_NOOP("Material wird für einen größeren Vorteil hergegeben")},
    {"attraction", QT_TR_NOOP("Hineinziehungsopfer"),
     QT_TR_NOOP("Eine gegnerische Figur wird auf ein ungünstiges Feld gelockt")},
    {"deflection", QT_TR_NOOP("Ablenkung"),
     QT_TR_NOOP("Eine verteidigende Figur wird von ihrer Aufgabe abgelenkt")},
    {"interference", QT_TR_NOOP("Verstellung"),
     QT_TR_NOOP("Eine Figur unterbricht die Verbindung gegnerischer Figuren")},
    {"clearance", QT_TR_NOOP("Räumung"),
     QT_TR_NOOP("Ein Feld oder eine Linie wird für eine andere Figur frei gemacht")},
    {"quietMove", QT_TR_NOOP("Stiller Zug"),
     QT_TR_NOOP("Ein Zug ohne Schach und Schlagen, der die Drohung vorbereitet")},
    {"defensiveMove", QT_TR_NOOP("Verteidigungszug"),
     QT_TR_NOOP("Der einzige Zug, der Material oder die Partie rettet")},
    {"zugzwang", QT_TR_NOOP("Zugzwang"),
     QT_TR_NOOP("Jeder gegnerische Zug verschlechtert die Stellung")},
    {"xRayAttack", QT_TR_NOOP("Röntgenangriff"),
     QT_TR_NOOP("Eine Figur wirkt durch eine andere hindurch")},
    {"intermezzo", QT_TR_NOOP("Zwischenzug"),
     QT_TR_NOOP("Ein unerwarteter Zug vor dem erwarteten Rückschlag")},
    {"advancedPawn", QT_TR_NOOP("Vorgerückter Bauer"),
     QT_TR_NOOP("Ein weit vorgerückter Bauer entscheidet die Aufgabe")},
    {"promotion", QT_TR_NOOP("Bauernumwandlung"),
     QT_TR_NOOP("Ein Bauer wird umgewandelt oder droht es")},
    {"underPromotion", QT_TR_NOOP("Unterverwandlung"),
     QT_TR_NOOP("Umwandlung in Springer, Läufer oder Turm statt Dame")},
    {"endgame", QT_TR_NOOP("Endspiel"), QT_TR_NOOP("Aufgabe aus der Endspielphase")},
    {"middlegame", QT_TR_NOOP("Mittelspiel"), QT_TR_NOOP("Aufgabe aus dem Mittelspiel")},
    {"opening", QT_TR_NOOP("Eröffnung"), QT_TR_NOOP("Aufgabe aus der Eröffnungsphase")},
    {"pawnEndgame", QT_TR_NOOP("Bauernendspiel"),
     QT_TR_NOOP("Endspiel nur mit Königen und Bauern")},
    {"knightEndgame", QT_TR_NOOP("Springerendspiel"),
     QT_TR_NOOP("Endspiel mit Springern und Bauern")},
    {"bishopEndgame", QT_TR_NOOP("Läuferendspiel"), QT_TR_NOOP("Endspiel mit Läufern und Bauern")},
    {"rookEndgame", QT_TR_NOOP("Turmendspiel"), QT_TR_NOOP("Endspiel mit Türmen und Bauern")},
    {"queenEndgame", QT_TR_NOOP("Damenendspiel"), QT_TR_NOOP("Endspiel mit Damen und Bauern")},
    {"short", QT_TR_NOOP("Kurze Aufgabe"), QT_TR_NOOP("Lösung in 1 bis 2 Zügen")},
    {"long", QT_TR_NOOP("Lange Aufgabe"), QT_TR_NOOP("Lösung in 3 Zügen")},
    {"veryLong", QT_TR_NOOP("Sehr lange Aufgabe"), QT_TR_NOOP("Lösung in 4 oder mehr Zügen")},
    {"advantage", QT_TR_NOOP("Vorteil"), QT_TR_NOOP("Einen deutlichen Vorteil erspielen")},
    {"crushing", QT_TR_NOOP("Gewinnstellung"),
     QT_TR_NOOP("Eine entscheidende Gewinnstellung erreichen")},
    {"equality", QT_TR_NOOP("Ausgleich"), QT_TR_NOOP("Verluststellung abwenden und Remis sichern")},
    {"master", QT_TR_NOOP("Meisterpartie"),
     QT_TR_NOOP("Aufgabe aus einer Partie eines Titelträgers")},
    {"masterVsMaster", QT_TR_NOOP("Meisterduell"),
     QT_TR_NOOP("Partie zweier Großmeister oder Titelträger")},
};

// The header promises exactly 50 themes, so adding or removing a row means changing this count as
// well.
static_assert(std::size(kThemes) == 50);

} // namespace

const std::vector<LichessTheme>& LichessTheme::popularThemes() {
    // The list is built once, on the first call, and cached. Its texts are localized in the
    // language active at that moment and are not rebuilt afterwards.
    static const std::vector<LichessTheme> themes = [] {
        std::vector<LichessTheme> list;
        list.reserve(std::size(kThemes));
        for (const ThemeRow& row : kThemes)
            list.push_back({QString::fromUtf8(row.id), localized(row.germanName),
                            localized(row.description)});
        return list;
    }();
    return themes;
}

QString LichessTheme::localizedName(const QString& themeId) {
    // The lookup ignores case, so "MATEIN1" finds the "mateIn1" row. The field called germanName
    // holds the already localized text.
    const QString lower = themeId.toLower();
    for (const LichessTheme& theme : popularThemes())
        if (theme.id.toLower() == lower) return theme.germanName;

    // This prefix test is case-sensitive, unlike the lookup above. "mateIn7" is not in the table
    // and passes "7" as the only format argument, while "matein7" fails here and falls through to
    // the word split.
    static const QString matePrefix = QStringLiteral("mateIn");
    if (themeId.startsWith(matePrefix))
        return localizedFormat("Matt in %@", {themeId.mid(matePrefix.size())});

    // A space goes before each ASCII upper-case letter, so each capital starts a word.
    // "sharpTwist" becomes "sharp Twist", and "someIDTheme" becomes "some I D Theme".
    QString spaced;
    for (QChar c : themeId) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) spaced += QLatin1Char(' ');
        spaced += c;
    }
    // Capitalize each word: first letter upper case, the rest lower case.
    QString result;
    bool wordStart = true;
    for (QChar c : spaced) {
        if (c.isSpace()) {
            result += c;
            wordStart = true;
        } else {
            // Continuing the example, "sharp Twist" becomes "Sharp Twist". Letters after the first
            // in each word are forced to lower case.
            result += wordStart ? c.toUpper() : c.toLower();
            wordStart = false;
        }
    }
    return result;
}

// The raw strings equal the enum case names. They are the stored JSON form and the value sent as
// the difficulty query parameter, so renaming one breaks both reading saved settings and the
// request.
QString rawValue(LichessPuzzleDifficulty difficulty) {
    switch (difficulty) {
    case LichessPuzzleDifficulty::all: return QStringLiteral("all");
    case LichessPuzzleDifficulty::easiest: return QStringLiteral("easiest");
    case LichessPuzzleDifficulty::easier: return QStringLiteral("easier");
    case LichessPuzzleDifficulty::normal: return QStringLiteral("normal");
    case LichessPuzzleDifficulty::harder: return QStringLiteral("harder");
    case LichessPuzzleDifficulty::hardest: return QStringLiteral("hardest");
    }
    // Reached only for a value outside the listed cases, which gives an empty string.
    return {};
}

namespace lichessPuzzleDifficulty {

// A linear scan over the six cases with an exact, case-sensitive comparison. "Easier" or " easier"
// gives nothing.
std::optional<LichessPuzzleDifficulty> fromRawValue(const QString& text) {
    for (auto difficulty : allCases)
        if (rawValue(difficulty) == text) return difficulty;
    return std::nullopt;
}

Json toJson(LichessPuzzleDifficulty difficulty) {
    return utf8(rawValue(difficulty));
}

std::optional<LichessPuzzleDifficulty> fromJson(const Json& value) {
    // Any JSON value that is not a string reads as nothing. A string that names no case also gives
    // nothing, through fromRawValue.
    if (!value.is_string()) return std::nullopt;
    return fromRawValue(fromUtf8(value.get<std::string>()));
}

// Every case except `all` shows its rating offset in parentheses in the label.
QString localizedName(LichessPuzzleDifficulty difficulty) {
    switch (difficulty) {
    case LichessPuzzleDifficulty::all: return localized("Beliebig");
    case LichessPuzzleDifficulty::easiest: return localized("Sehr leicht (-600)");
    case LichessPuzzleDifficulty::easier: return localized("Leicht (-300)");
    case LichessPuzzleDifficulty::normal: return localized("Normal (±0)");
    case LichessPuzzleDifficulty::harder: return localized("Schwer (+300)");
    case LichessPuzzleDifficulty::hardest: return localized("Sehr schwer (+600)");
    }
    return {};
}

std::optional<QString> queryParameterValue(LichessPuzzleDifficulty difficulty) {
    // Returning nothing for `all` lets the caller leave the parameter out of the request
    // altogether, rather than send "all".
    if (difficulty == LichessPuzzleDifficulty::all) return std::nullopt;
    return rawValue(difficulty);
}

} // namespace lichessPuzzleDifficulty

} // namespace sendrovi::app
