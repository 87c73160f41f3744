/*
 * Checks the pure formatting functions behind the panels against tables of inputs and expected
 * text. It covers clock readouts, the plotted evaluation, the analysis chart, the game banner,
 * move-number chips, analysis rows, and the PGN picker's filter and row lines. Each test walks its
 * table and streams the failing input into the message, so one bad row does not hide the others.
 * The expected strings are the German interface texts, with a point wherever a decimal is shown.
 */
#include "panels/PGNGamePickerSheet.h"
#include "panels/PanelFormatting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace sendrovi;
using namespace sendrovi::panels;

TEST(ClockText, FormatsAndGuardsEveryValue) {
    const double inf = std::numeric_limits<double>::infinity();
    // At ten seconds and above the clock shows whole seconds, cut off rather than rounded (75.9
    // reads 1:15, 3600 reads 60:00). Below ten it shows tenths and counts as low, and 9.99 rounds
    // up to 0:10.0 while it stays low. Zero and negative times read 0:00.0 and are low.
    const struct {
        double seconds;
        const char* text;
        bool low;
    } cases[] = {
        {10.0, "0:10", false},
        {9.99, "0:10.0", true},
        {9.94, "0:09.9", true},
        {0, "0:00.0", true},
        {-1, "0:00.0", true},
        {61.5, "1:01", false},
        {180, "3:00", false},
        {3600, "60:00", false},
        {75.9, "1:15", false},
        // Infinite time must not reach the integer conversion.
        {inf, "0:00.0", false},
        {-inf, "0:00.0", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clockText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
        EXPECT_EQ(clockIsLow(c.seconds), c.low) << c.seconds;
    }
    // NaN reads like zero and counts as low, while +infinity reads 0:00.0 but is not low.
    EXPECT_EQ(clockText(std::nan("")), QStringLiteral("0:00.0"));
    EXPECT_TRUE(clockIsLow(std::nan("")));
}

TEST(PlottedValue, ClampsCentipawnsAndPutsMatesAtTheEdge) {
    // A score in centipawns is divided by 100 and clamped to ±10 pawns, so 250 plots at 2.5 and
    // -1200 at -10. Mate-range scores such as 28000 or -29990 land on the same edges.
    const struct {
        int score;
        double pawns;
    } cases[] = {{250, 2.5},    {-1200, -10},  {1000, 10}, {28000, 10},
                 {-28000, -10}, {-29990, -10}, {0, 0},     {27999, 10}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(plottedValue(c.score), c.pawns) << c.score;
}

TEST(ChartData, CurvePerPositionAndPointsAtPlyPlusOne) {
    // The curve gets one point per evaluation at x = its index; the last one, -29998, is clamped
    // to (3, -10).
    GameAnalysisReport report;
    report.evaluations = {{20}, {30}, {-400}, {-29998}};
    MoveAssessment quiet;
    quiet.ply = 0;
    quiet.after = {30};
    // Only judged moves become points, placed at x = ply + 1 with y = the plotted "after" score.
    // The unjudged quiet move gives none, and the blunder at ply 1 after -400 lands at (2, -4).
    MoveAssessment blunder;
    blunder.ply = 1;
    blunder.after = {-400};
    blunder.judgement = MoveJudgement::blunder;
    report.assessments = {quiet, blunder};
    const ChartData data = chartData(report);
    ASSERT_EQ(data.curve.size(), 4u);
    EXPECT_EQ(data.curve[3], QPointF(3, -10));
    ASSERT_EQ(data.points.size(), 1u);
    EXPECT_EQ(data.points[0].at, QPointF(2, -4));
    EXPECT_EQ(data.points[0].judgement, MoveJudgement::blunder);
}

namespace {

// An in-progress game on the player's own turn, with "Du" written on the player's side and
// Halvmark on the other.
BannerInput running(Color player = Color::white) {
    BannerInput input;
    input.result = GameResult::inProgress();
    input.playerSide = player;
    input.sideToMove = player;
    input.whiteName = player == Color::white ? QStringLiteral("Du") : QStringLiteral("Halvmark");
    input.blackName = player == Color::white ? QStringLiteral("Halvmark") : QStringLiteral("Du");
    input.opponentName = QStringLiteral("Halvmark");
    return input;
}

// An engine match, Halvmark against Stockfish 16, with the engine to move, so the user is on
// neither side.
BannerInput match() {
    BannerInput input = running();
    input.isEngineMatch = true;
    input.isEngineTurn = true;
    input.whiteName = QStringLiteral("Halvmark");
    input.blackName = QStringLiteral("Stockfish 16");
    input.opponentName = QStringLiteral("Stockfish 16");
    return input;
}

// Takes the input by value and returns a copy with only the result replaced.
BannerInput with(BannerInput input, GameResult result) {
    input.result = result;
    return input;
}

} // namespace

TEST(GameBanner, EveryRowOfTheTableInItsOrder) {
    const auto accent = BannerTone::accent;
    const auto green = BannerTone::green;
    const auto red = BannerTone::red;
    const auto orange = BannerTone::orange;
    // The paused input also sets a check and a running search, so the pause must outrank the
    // thinking row as well as the check.
    BannerInput paused = running();
    paused.isGamePaused = true;
    paused.inCheck = true; // the pause wins over the check
    paused.isSolving = true;
    BannerInput thinking = running();
    thinking.isSolving = true; // the user's draw offer is being judged on the user's turn
    BannerInput engineTurn = running();
    engineTurn.isEngineTurn = true;
    engineTurn.sideToMove = Color::black;
    BannerInput check = running();
    check.inCheck = true;

    // Every result constructor takes the winning colour: checkmate(Color::white) with the user as
    // Black is a loss, and timeForfeit(Color::white) with the user as White means the opponent ran
    // out. The tone is green when the user wins and red when the user loses. In a match, mate and
    // time show accent, but a resignation shows red.
    const struct {
        const char* name;
        BannerInput input;
        BannerContent expected;
    } cases[] = {
        {"mate won",
         with(running(), GameResult::checkmate(Color::white)),
         {"crown.fill", "Schachmatt! Weiß gewinnt!", "Glückwunsch zum Sieg! 🎉", green}},
        {"mate lost",
         with(running(Color::black), GameResult::checkmate(Color::white)),
         {"crown.fill", "Schachmatt! Weiß gewinnt!", "Halvmark hat die Partie gewonnen.", red}},
        {"mate in a match",
         with(match(), GameResult::checkmate(Color::black)),
         {"crown.fill", "Schachmatt! Schwarz gewinnt!", "Stockfish 16 hat die Partie gewonnen.",
          accent}},
        {"resigned, user wins",
         with(running(), GameResult::resigned(Color::white)),
         {"flag.fill", "Partie durch Aufgabe beendet", "Schwarz hat aufgegeben. Weiß gewinnt.",
          green}},
        {"resigned in a match is not accent",
         with(match(), GameResult::resigned(Color::black)),
         {"flag.fill", "Partie durch Aufgabe beendet", "Weiß hat aufgegeben. Schwarz gewinnt.",
          red}},
        {"time, user wins",
         with(running(), GameResult::timeForfeit(Color::white)),
         {"timer", "Zeit abgelaufen", "Halvmark hat die Zeit überschritten. Du gewinnst! 🎉",
          green}},
        {"time, user loses",
         with(running(), GameResult::timeForfeit(Color::black)),
         {"timer", "Zeit abgelaufen", "Deine Zeit ist abgelaufen. Halvmark gewinnt.", red}},
        {"time in a match",
         with(match(), GameResult::timeForfeit(Color::white)),
         {"timer", "Zeit abgelaufen", "Stockfish 16 hat die Zeit überschritten. Halvmark gewinnt.",
          accent}},
        {"stalemate",
         with(running(), GameResult::stalemate()),
         {"equal.circle.fill", "Remis durch Patt",
          "Der am Zug befindliche Spieler hat keine legalen Züge und steht nicht im Schach.",
          orange}},
        {"fifty",
         with(running(), GameResult::fiftyMoveRule()),
         {"equal.circle.fill", "Remis durch 50-Züge-Regel",
          "100 Halbzüge ohne Bauernzug oder Schlagfall erreicht.", orange}},
        {"threefold",
         with(running(), GameResult::threefoldRepetition()),
         {"equal.circle.fill", "Remis durch 3-fache Wiederholung",
          "Dieselbe Stellung ist zum dritten Mal entstanden.", orange}},
        {"material",
         with(running(), GameResult::insufficientMaterial()),
         {"equal.circle.fill", "Remis: Unzureichendes Material",
          "Keine der beiden Seiten kann mehr ein Matt erzwingen.", orange}},
        {"draw agreed",
         with(running(), GameResult::drawAgreed()),
         {"hands.clap.fill", "Remis vereinbart", "Halvmark hat dein Remisangebot angenommen.",
          orange}},
        {"paused in check",
         paused,
         {"pause.circle.fill", "Partie pausiert", "Die Uhr steht. Mit „Fortsetzen“ geht es weiter.",
          BannerTone::secondary}},
        {"thinking on the user's turn",
         thinking,
         {"brain.head.profile", "Du rechnet …", "Berechne stärksten Gegenzug...", accent}},
        {"engine turn",
         engineTurn,
         {"hourglass", "Halvmark ist am Zug", "Zieht in Kürze...", accent}},
        {"check",
         check,
         {"exclamationmark.triangle.fill", "Schach! Du bist am Zug", "Wähle deine Figur aus.",
          red}},
        {"user's turn",
         running(Color::black),
         {"hand.point.up.left.fill", "Du bist am Zug (Schwarz)", "Wähle deine Figur aus.", accent}},
    };
    // Each field is compared on its own, so a failure names the part of the banner that differs
    // and carries the row's name.
    for (const auto& c : cases) {
        const BannerContent shown = gameBanner(c.input);
        EXPECT_EQ(shown.icon, c.expected.icon) << c.name;
        EXPECT_EQ(shown.title, c.expected.title) << c.name;
        EXPECT_EQ(shown.subtitle, c.expected.subtitle) << c.name;
        EXPECT_EQ(shown.tone, c.expected.tone) << c.name;
    }
}

// Chips were numbered by index: Black's first move read "1." and a game from move 30 began at 1.
TEST(ChipNumber, NumbersMovesFromTheLinesFirstMove) {
    struct Case {
        int index;
        int firstMoveNumber;
        Color firstMover;
        std::optional<QString> expected;
    };
    // Index counts plies from the line's first move. White's plies get "N.", Black's opening ply
    // gets "N…", and later Black plies get no number. Tracing from move 30 with Black first: index
    // 0 is 30…, 1 is 31., 2 has none, 3 is 32. With White first from move 1, index 12 is 1 + 12/2
    // = 7.
    const Case cases[] = {
        {0, 1, Color::white, QStringLiteral("1.")},   {1, 1, Color::white, std::nullopt},
        {2, 1, Color::white, QStringLiteral("2.")},   {12, 1, Color::white, QStringLiteral("7.")},
        {0, 1, Color::black, QStringLiteral("1…")},   {1, 1, Color::black, QStringLiteral("2.")},
        {2, 1, Color::black, std::nullopt},           {0, 30, Color::white, QStringLiteral("30.")},
        {0, 30, Color::black, QStringLiteral("30…")}, {3, 30, Color::black, QStringLiteral("32.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chipNumber(c.index, c.firstMoveNumber, c.firstMover), c.expected)
            << c.index << " from " << c.firstMoveNumber;
}

TEST(AnalysisRow, MarkNoteAndAccessibleName) {
    MoveAssessment move;
    move.moveNumberText = "2.";
    move.san = "g4";
    move.after = {-350};
    move.bestSAN = "Nc3";
    const struct {
        const char* name;
        std::optional<MoveJudgement> judgement;
        bool best;
        const char* text;
        std::optional<QString> note;
        const char* accessible;
    } cases[] = {
        {"judged with best", MoveJudgement::blunder, true, "g4??",
         QStringLiteral("Patzer – besser Nc3"), "2. g4, Bewertung −3.50, Patzer, besser Nc3"},
        {"judged without best", MoveJudgement::inaccuracy, false, "g4?!", std::nullopt,
         "2. g4, Bewertung −3.50, Ungenauigkeit"},
        {"unjudged with best", std::nullopt, true, "g4", std::nullopt, "2. g4, Bewertung −3.50"},
    };
    for (const auto& c : cases) {
        MoveAssessment row = move;
        row.judgement = c.judgement;
        // Rows without a best move drop it, which removes both the note and the "besser" part.
        if (!c.best) row.bestSAN.reset();
        EXPECT_EQ(analysisMoveText(row), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(analysisNote(row), c.note) << c.name;
        EXPECT_EQ(analysisAccessibleText(row), QString::fromUtf8(c.accessible)) << c.name;
    }
}

namespace {
// The move count is always 40, which the detail line shows as "40 Halbzüge".
PGNGameSummary game(int index, const char* white, const char* black, const char* event,
                    const char* date) {
    PGNGameSummary summary;
    summary.index = index;
    summary.white = white;
    summary.black = black;
    summary.event = event;
    summary.date = date;
    summary.moveCount = 40;
    return summary;
}
} // namespace

TEST(PickerFilter, TrimsFoldsAndMatchesAcrossFields) {
    const std::vector<PGNGameSummary> games{
        game(0, "Carlsen, Magnus", "Nepomniachtchi, Ian", "ZÜRICH Open", "2023.05.14"),
        game(1, "?", "Anand, Viswanathan", "ZURICH Rapid", "2023.06.01"),
        game(2, "Caruana, Fabiano", "?", "Dortmund", "2023.05.02"),
        game(3, "Niemann, Hans", "So, Wesley", "", ""),
    };
    // The picker's own models: the list of games and the filter over it.
    PGNGameListModel list;
    list.setSummaries(games);
    PGNGameFilterModel filter;
    filter.setSourceModel(&list);
    // Maps each filtered row back to its source row, so the expectations are indices into games.
    const auto filterGames = [&](const QString& query) {
        filter.setQuery(query);
        std::vector<int> rows;
        for (int row = 0; row < filter.rowCount(); ++row)
            rows.push_back(filter.mapToSource(filter.index(row, 0)).row());
        return rows;
    };
    // The query is trimmed, and case and accents are folded, so "zurich" matches ZÜRICH. It is
    // matched against white, black, event and date joined by spaces, so "Hans So" spans two
    // fields. An all-blank query keeps every game, and "?" matches the literal placeholder names.
    const struct {
        const char* query;
        std::vector<int> rows;
    } cases[] = {
        {"   \t ", {0, 1, 2, 3}},
        {"zurich", {0, 1}},
        {"  2023.05\t", {0, 2}},
        {"?", {1, 2}},
        {"Hans So", {3}},     // end of white, a space, start of black
        {"magnus nepo", {0}}, // across the comma-free join too
        {"nowhere", {}},
        // Any Unicode blank is trimmed, as the library's search trims it.
        {"\u00a0carlsen", {0}},
        {"2023.05.14\u3000", {0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filterGames(QString::fromUtf8(c.query)), c.rows) << c.query;
    // Line breaks are not trimmed.
    EXPECT_EQ(filterGames(QStringLiteral("\nzurich")), std::vector<int>{});
}

TEST(PickerRows, SubtitleAndDetailLine) {
    // With no source name the subtitle falls back to "PGN-Datei". The detail line leaves out an
    // empty event and date, joins what remains with " · ", and is empty for a summary that has an
    // error.
    EXPECT_EQ(pickerSubtitle(std::nullopt, 3), QStringLiteral("PGN-Datei · 3 Partien"));
    EXPECT_EQ(pickerSubtitle(QStringLiteral("Eingefügter Text"), 2),
              QStringLiteral("Eingefügter Text · 2 Partien"));
    PGNGameSummary plain = game(0, "A", "B", "", "");
    EXPECT_EQ(pickerDetailLine(plain), QStringLiteral("40 Halbzüge"));
    PGNGameSummary broken = plain;
    broken.error = "Illegaler Zug";
    EXPECT_EQ(pickerDetailLine(broken), QString());
    EXPECT_EQ(pickerDetailLine(game(0, "A", "B", "Open", "2023.01.01")),
              QStringLiteral("Open · 2023.01.01 · 40 Halbzüge"));
    EXPECT_EQ(pickerTitleLine(plain), QStringLiteral("A – B"));
}
