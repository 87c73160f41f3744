#include "models/LichessTheme.h"

#include "models/AppLanguage.h"

namespace sendrovi::app {

namespace {

struct ThemeRow {
    const char* id;
    const char* germanName;
    const char* description;
};

constexpr ThemeRow kThemes[] = {
    {"all", "Alle Motive (Zufall)", "Keine Einschränkung auf ein bestimmtes Motiv"},
    {"mateIn1", "Matt in 1", "Setze den gegnerischen König in einem Zug schachmatt"},
    {"mateIn2", "Matt in 2", "Forciertes Schachmatt in zwei Zügen"},
    {"mateIn3", "Matt in 3", "Forciertes Schachmatt in drei Zügen"},
    {"mateIn4", "Matt in 4", "Forciertes Schachmatt in vier Zügen"},
    {"mateIn5", "Matt in 5+", "Lange Mattführung mit 5 oder mehr Zügen"},
    {"backRankMate", "Grundreihenmatt", "Matt auf der Grundreihe, wenn der König eingesperrt ist"},
    {"smotheredMate", "Ersticktes Matt", "Springermatt gegen einen von eigenen Figuren umstellten König"},
    {"anastasiaMate", "Anastasias Matt", "Matt durch Springer und Turm/Dame am Rand"},
    {"arabianMate", "Arabisches Matt", "Turm und Springer mattsetzen den König in der Ecke"},
    {"bodenMate", "Bodens Matt", "Matt durch zwei kreuzende Läufer"},
    {"doubleBishopMate", "Doppelläufermatt", "Zwei Läufer auf benachbarten Diagonalen setzen matt"},
    {"dovetailMate", "Schwalbenschwanzmatt", "Damenmatt, bei dem die eigenen Figuren den Fluchtweg sperren"},
    {"hookMate", "Hakenmatt", "Turm, Springer und Bauer bilden gemeinsam das Mattnetz"},
    {"fork", "Gabel", "Ein Zug greift zwei Figuren gleichzeitig an"},
    {"pin", "Fesselung", "Eine Figur kann nicht ziehen, ohne eine wertvollere preiszugeben"},
    {"skewer", "Spieß", "Eine wertvolle Figur wird angegriffen und gibt die dahinter frei"},
    {"discoveredAttack", "Abzugsangriff", "Eine ziehende Figur gibt den Angriff einer anderen frei"},
    {"doubleCheck", "Doppelschach", "Zwei Figuren bieten gleichzeitig Schach"},
    {"hangingPiece", "Ungedeckte Figur", "Eine Figur steht ungedeckt und kann geschlagen werden"},
    {"trappedPiece", "Eingesperrte Figur", "Eine Figur hat kein sicheres Feld mehr und geht verloren"},
    {"sacrifice", "Opfer", "Material wird für einen größeren Vorteil hergegeben"},
    {"attraction", "Hineinziehungsopfer", "Eine gegnerische Figur wird auf ein ungünstiges Feld gelockt"},
    {"deflection", "Ablenkung", "Eine verteidigende Figur wird von ihrer Aufgabe abgelenkt"},
    {"interference", "Verstellung", "Eine Figur unterbricht die Verbindung gegnerischer Figuren"},
    {"clearance", "Räumung", "Ein Feld oder eine Linie wird für eine andere Figur frei gemacht"},
    {"quietMove", "Stiller Zug", "Ein Zug ohne Schach und Schlagen, der die Drohung vorbereitet"},
    {"defensiveMove", "Verteidigungszug", "Der einzige Zug, der Material oder die Partie rettet"},
    {"zugzwang", "Zugzwang", "Jeder gegnerische Zug verschlechtert die Stellung"},
    {"xRayAttack", "Röntgenangriff", "Eine Figur wirkt durch eine andere hindurch"},
    {"intermezzo", "Zwischenzug", "Ein unerwarteter Zug vor dem erwarteten Rückschlag"},
    {"advancedPawn", "Vorgerückter Bauer", "Ein weit vorgerückter Bauer entscheidet die Aufgabe"},
    {"promotion", "Bauernumwandlung", "Ein Bauer wird umgewandelt oder droht es"},
    {"underPromotion", "Unterverwandlung", "Umwandlung in Springer, Läufer oder Turm statt Dame"},
    {"endgame", "Endspiel", "Aufgabe aus der Endspielphase"},
    {"middlegame", "Mittelspiel", "Aufgabe aus dem Mittelspiel"},
    {"opening", "Eröffnung", "Aufgabe aus der Eröffnungsphase"},
    {"pawnEndgame", "Bauernendspiel", "Endspiel nur mit Königen und Bauern"},
    {"knightEndgame", "Springerendspiel", "Endspiel mit Springern und Bauern"},
    {"bishopEndgame", "Läuferendspiel", "Endspiel mit Läufern und Bauern"},
    {"rookEndgame", "Turmendspiel", "Endspiel mit Türmen und Bauern"},
    {"queenEndgame", "Damenendspiel", "Endspiel mit Damen und Bauern"},
    {"short", "Kurze Aufgabe", "Lösung in 1 bis 2 Zügen"},
    {"long", "Lange Aufgabe", "Lösung in 3 Zügen"},
    {"veryLong", "Sehr lange Aufgabe", "Lösung in 4 oder mehr Zügen"},
    {"advantage", "Vorteil", "Einen deutlichen Vorteil erspielen"},
    {"crushing", "Gewinnstellung", "Eine entscheidende Gewinnstellung erreichen"},
    {"equality", "Ausgleich", "Verluststellung abwenden und Remis sichern"},
    {"master", "Meisterpartie", "Aufgabe aus einer Partie eines Titelträgers"},
    {"masterVsMaster", "Meisterduell", "Partie zweier Großmeister oder Titelträger"},
};

static_assert(std::size(kThemes) == 50);

} // namespace

const std::vector<LichessTheme>& LichessTheme::popularThemes() {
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
    const QString lower = themeId.toLower();
    for (const LichessTheme& theme : popularThemes())
        if (theme.id.toLower() == lower) return theme.germanName;

    static const QString matePrefix = QStringLiteral("mateIn");
    if (themeId.startsWith(matePrefix))
        return localizedFormat("Matt in %@", {themeId.mid(matePrefix.size())});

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
            result += wordStart ? c.toUpper() : c.toLower();
            wordStart = false;
        }
    }
    return result;
}

QString rawValue(LichessPuzzleDifficulty difficulty) {
    switch (difficulty) {
    case LichessPuzzleDifficulty::all: return QStringLiteral("all");
    case LichessPuzzleDifficulty::easiest: return QStringLiteral("easiest");
    case LichessPuzzleDifficulty::easier: return QStringLiteral("easier");
    case LichessPuzzleDifficulty::normal: return QStringLiteral("normal");
    case LichessPuzzleDifficulty::harder: return QStringLiteral("harder");
    case LichessPuzzleDifficulty::hardest: return QStringLiteral("hardest");
    }
    return {};
}

namespace lichessPuzzleDifficulty {

std::optional<LichessPuzzleDifficulty> fromRawValue(const QString& text) {
    for (auto difficulty : allCases)
        if (rawValue(difficulty) == text) return difficulty;
    return std::nullopt;
}

Json toJson(LichessPuzzleDifficulty difficulty) {
    return utf8(rawValue(difficulty));
}

std::optional<LichessPuzzleDifficulty> fromJson(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return fromRawValue(fromUtf8(value.get<std::string>()));
}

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
    if (difficulty == LichessPuzzleDifficulty::all) return std::nullopt;
    return rawValue(difficulty);
}

} // namespace lichessPuzzleDifficulty

} // namespace sendrovi::app
