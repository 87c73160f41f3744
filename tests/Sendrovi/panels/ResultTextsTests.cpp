// Published values and the texts the result card makes of them.
#include "panels/ResultTexts.h"

#include <gtest/gtest.h>

namespace sendrovi::panels {
namespace {

using namespace sendrovi::literals;

SearchLine mateLine(std::optional<int> count) {
    SearchLine line;
    line.isMate = true;
    line.mateInMoves = count;
    line.score = 29990;
    return line;
}

// Only the score is set, so every other field keeps its default and the line counts as a plain
// evaluation.
SearchLine scoreLine(int centipawns) {
    SearchLine line;
    line.score = centipawns;
    return line;
}

TEST(ResultTexts, LineScores) {
    const struct {
        SearchLine line;
        const char* text;
    } cases[] = {
        {mateLine(3), "M3"},      {mateLine(-2), "M-2"},      {mateLine(std::nullopt), "M0"},
        {scoreLine(35), "+0.35"}, {scoreLine(-120), "-1.20"}, {scoreLine(0), "+0.00"},
    };
    // Each case runs against a fresh line; nothing carries over from one case to the next.
    for (const auto& c : cases)
        EXPECT_EQ(lineScoreText(c.line), QString::fromUtf8(c.text));
}

// A zero duration gives a speed of 0.0 instead of a division by zero. 1234567 nodes in 0.5 s is
// 2469134 N/s, which shows as 2469.1 kN/s. The node count exceeds 32 bits and still prints in
// full. Depth 1 uses the singular "Ply". Durations round to three decimals, so 1.23456 becomes
// 1.235.
TEST(ResultTexts, Statistics) {
    EXPECT_EQ(durationText(0), QStringLiteral("0.000 s"));
    EXPECT_EQ(speedText(5000, 0), QStringLiteral("0.0 kN/s"));
    EXPECT_EQ(speedText(1234567, 0.5), QStringLiteral("2469.1 kN/s"));
    EXPECT_EQ(nodesText(12345678901ull), QStringLiteral("12345678901"));
    EXPECT_EQ(depthText(1), QStringLiteral("1 Ply"));
    EXPECT_EQ(durationText(1.23456), QStringLiteral("1.235 s"));
}

// With no lines the result is nullptr. An index inside the range picks that line. Any index
// outside it, including a negative one, falls back to the address of the first line, not to a
// copy.
TEST(ResultTexts, ChosenLineFallsBackToTheFirstAndCopesWithNone) {
    SearchResult result;
    EXPECT_EQ(chosenLine(result, 0), nullptr);
    result.lines = {scoreLine(10), scoreLine(5)};
    EXPECT_EQ(chosenLine(result, 1), &result.lines[1]);
    EXPECT_EQ(chosenLine(result, 2), &result.lines[0]);
    EXPECT_EQ(chosenLine(result, -1), &result.lines[0]);
}

// The uniqueness flag comes from whether the dual list is empty, so the flag and the list always
// agree. The key move is a1a8 in every case.
MateVerificationStatus proven(int count, std::vector<Move> duals = {}) {
    return {MateProven{count, Move("a1"_sq, "a8"_sq), duals.empty(), std::move(duals)}};
}

// A verification status decides the banner whenever one is given, whatever the line says; only
// without a status does the line decide.
TEST(ResultTexts, VerdictBanners) {
    const SearchLine line = scoreLine(-250);
    const SearchLine blackMates = mateLine(-2);
    const SearchLine flaggedWithoutCount = mateLine(std::nullopt);
    const struct {
        std::optional<MateVerificationStatus> status;
        const SearchLine* line;
        const char* title;
        const char* subtitle;
        const char* icon;
    } cases[] = {
        {proven(1), &line, "Matt in 1 Zug bewiesen!", "Eindeutige Lösung (keine Nebenlösungen)",
         "crown.fill"},
        {proven(3), &line, "Matt in 3 Zügen bewiesen!", "Eindeutige Lösung (keine Nebenlösungen)",
         "crown.fill"},
        {proven(2, {Move("a1"_sq, "a8"_sq), Move("h1"_sq, "h8"_sq)}), &line,
         "Matt in 2 Zügen bewiesen!",
         "Achtung: Nebenlösung vorhanden! Zusätzliche Schlüsselzüge: a1a8, h1h8", "crown.fill"},
        {MateVerificationStatus{MateRefuted{"Kein Matt"}}, nullptr, "Aufgabe widerlegt",
         "Kein Matt", "xmark.octagon.fill"},
        {MateVerificationStatus{MateUndecided{"Zeit"}}, &line, "Nicht entschieden", "Zeit",
         "questionmark.circle.fill"},
        {std::nullopt, &blackMates, "Forciertes Schachmatt in 2 Zügen!", "Schwarz gewinnt forciert",
         "crown.fill"},
        {std::nullopt, &line, "Bewertung: -2.50", "Material- & Positionsvorteil",
         "chart.line.uptrend.xyaxis"},
        {std::nullopt, &flaggedWithoutCount, "Bewertung: +299.90", "Material- & Positionsvorteil",
         "chart.line.uptrend.xyaxis"},
    };
    // Every case passes no problem solution and White to move. The ASSERT stops a case with no
    // banner and names it by its title.
    for (const auto& c : cases) {
        const auto banner = verdictBanner(std::nullopt, c.status, c.line, Color::white);
        ASSERT_TRUE(banner) << c.title;
        EXPECT_EQ(banner->title, QString::fromUtf8(c.title));
        EXPECT_EQ(banner->subtitle, QString::fromUtf8(c.subtitle));
        EXPECT_EQ(banner->icon, QString::fromUtf8(c.icon));
    }
    // A mate flag without a count keeps the mate background.
    EXPECT_DOUBLE_EQ(
        verdictBanner(std::nullopt, std::nullopt, &flaggedWithoutCount, Color::white)->opacity,
        0.18);
    // White mating with White to move wins for White.
    const SearchLine whiteMates = mateLine(1);
    // A positive mate count with White to move gives the singular "Zug" title.
    EXPECT_EQ(verdictBanner(std::nullopt, std::nullopt, &whiteMates, Color::white)->title,
              QStringLiteral("Forciertes Schachmatt in 1 Zug!"));
    // The same positive count with Black to move is credited to Black: the count's sign is read
    // relative to the side to move.
    EXPECT_EQ(verdictBanner(std::nullopt, std::nullopt, &whiteMates, Color::black)->subtitle,
              QStringLiteral("Schwarz gewinnt forciert"));
    // No line and no verification: nothing to say; a problem silences the verdict.
    EXPECT_FALSE(verdictBanner(std::nullopt, std::nullopt, nullptr, Color::white));
    // Any problem solution suppresses the verdict banner, even a default one and even with a
    // proven mate.
    EXPECT_FALSE(verdictBanner(ProblemSolution{}, proven(2), &line, Color::white));
}

// The subtitle gives the node count and the duration with two decimals. The hint to pick solutions
// as lines appears only for a helpmate with more than one line; a selfmate with the same two lines
// does not get it.
TEST(ResultTexts, ProblemBanners) {
    ProblemSolution solution;
    solution.type = ProblemType::helpmate;
    solution.status = ProblemSolution::Status::solved;
    solution.nodes = 1234567;
    solution.duration = 0.5;
    solution.lines = {{Move("a1"_sq, "a8"_sq)}};
    EXPECT_EQ(problemBanner(solution).subtitle, QStringLiteral("1234567 Knoten in 0.50 s"));
    solution.lines.push_back({Move("h1"_sq, "h8"_sq)});
    EXPECT_EQ(problemBanner(solution).subtitle,
              QStringLiteral("1234567 Knoten in 0.50 s · Lösungen oben als Linien wählbar"));
    solution.type = ProblemType::selfmate;
    EXPECT_EQ(problemBanner(solution).subtitle, QStringLiteral("1234567 Knoten in 0.50 s"));
    const struct {
        ProblemSolution::Status status;
        const char* icon;
    } icons[] = {{ProblemSolution::Status::solved, "crown.fill"},
                 {ProblemSolution::Status::noSolution, "xmark.octagon.fill"},
                 {ProblemSolution::Status::undecided, "hourglass"}};
    // For each status the icon changes, while the title always matches the solution's own summary.
    for (const auto& c : icons) {
        solution.status = c.status;
        EXPECT_EQ(problemBanner(solution).icon, QString::fromUtf8(c.icon));
        EXPECT_EQ(problemBanner(solution).title, QString::fromStdString(solution.summary()));
    }
}

} // namespace
} // namespace sendrovi::panels
