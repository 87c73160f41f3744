// The results card over real solves and over published results.
#include "PanelFixture.h"

#include "panels/PanelKit.h"
#include "panels/ResultsCard.h"
#include "panels/SolutionTreeView.h"
#include "rules/Notation.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace sendrovi::panels::testing {
namespace {

using namespace sendrovi::literals;
using app::GoalKind;

using Results = PanelFixture;

// A chip without the "highlighted" property reads as not highlighted, because an invalid QVariant
// converts to false.
bool highlighted(const QPushButton* chip) {
    return chip->property("highlighted").toBool();
}

// Before any result the prompt is the only visible part; both banners stay hidden.
TEST_F(Results, PromptBeforeTheFirstResult) {
    auto& card = make<ResultsCard>();
    EXPECT_FALSE(card.prompt()->isHidden());
    EXPECT_TRUE(card.verdictBanner()->isHidden());
    EXPECT_TRUE(card.problemBanner()->isHidden());
}

// A loaded game read "Bewertung: +0.00"; an analysed move "Keine Züge …" beside "Tiefe 49 Plies".
TEST_F(Results, AGameShowsItsMovesWithoutEvaluationOrStatistics) {
    auto& card = make<ResultsCard>();
    ASSERT_TRUE(viewModel->loadPGN(QStringLiteral("1. e4 e5 2. Nf3 Nc6 3. Bb5 *")));
    // Pending events are processed so that updates delivered through the event loop reach the card
    // before it is inspected. The same pattern follows every change below.
    QCoreApplication::processEvents();
    // Five plies give five chips, one per move; the final "*" adds none.
    EXPECT_EQ(card.moveChips().size(), 5u);
    EXPECT_TRUE(card.verdictBanner()->isHidden());
    EXPECT_TRUE(card.noMovesLabel()->isHidden());
    const auto* statistics = card.findChild<QWidget*>(QStringLiteral("statistics"));
    ASSERT_NE(statistics, nullptr);
    EXPECT_TRUE(statistics->isHidden());
    EXPECT_EQ(card.lineText()->text(), QStringLiteral("1. e4 e5 2. Nf3 Nc6 3. Bb5"));
    EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("sequenceTitle"))->text(),
              QStringLiteral("Züge der Partie (Klicke auf einen Zug zum Springen):"));
}

// Gathers the chip labels in display order so a numbering can be compared in one check.
QStringList chipTexts(const ResultsCard& card) {
    QStringList texts;
    for (const QPushButton* chip : card.moveChips())
        texts << chip->text();
    return texts;
}

// The chips read "1. e4 2. e5 3. Nf3" under the line "1. e4 e5 2. Nf3": they counted plies.
TEST_F(Results, MoveChipsNumberMovesLikeTheLineBelowThem) {
    auto& card = make<ResultsCard>();
    ASSERT_TRUE(viewModel->loadPGN(QStringLiteral("1. e4 e5 2. Nf3 Nc6 *")));
    QCoreApplication::processEvents();
    // Only White's moves carry a move number. Black's replies stand bare, as in the line text.
    EXPECT_EQ(chipTexts(card), (QStringList{"1. e4", "e5", "2. Nf3", "Nc6"}));

    // A line that starts with Black, deep in a game.
    ASSERT_TRUE(viewModel->loadPGN(QStringLiteral(
        "[SetUp \"1\"]\n[FEN \"rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 12\"]"
        "\n\n12... Nc6 13. Bc4 Nf6 *")));
    QCoreApplication::processEvents();
    // A line starting with Black gets the ellipsis character "…" on its first chip, while the line
    // text uses three dots.
    EXPECT_EQ(chipTexts(card), (QStringList{QString::fromUtf8("12… Nc6"), "13. Bc4", "Nf6"}));
}

// The chips were numbered from the current position, the line below them from the position it
// was written from: a line published for another position read "1. Nc6" over "12... Nc6".
TEST_F(Results, MoveChipsNumberFromThePositionTheLineStartsIn) {
    auto& card = make<ResultsCard>();
    const auto from =
        Position::fromFEN("rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 12");
    ASSERT_TRUE(from);
    // The numbering is only telling if the current position differs from the line's start, so that
    // difference is asserted before anything else.
    ASSERT_NE(viewModel->currentPosition().fullmoveNumber, 12);
    const std::vector<Move> moves{Move("b8"_sq, "c6"_sq), Move("f1"_sq, "c4"_sq)};
    // SAN and the formatted string are both made from the start position, so they carry move
    // numbers 12 and 13.
    const auto formatted = Notation().formatPV(moves, *from);
    SearchLine shown;
    shown.bestMove = moves.front();
    shown.principalVariation = moves;
    shown.pvSAN = formatted.sanMoves;
    shown.formattedPV = formatted.formattedString;
    SearchResult result;
    result.lines = {shown};
    viewModel->setSearchResult(result, *from);
    QCoreApplication::processEvents();
    EXPECT_EQ(card.lineText()->text(), QStringLiteral("12... Nc6 13. Bc4"));
    EXPECT_EQ(chipTexts(card), (QStringList{QString::fromUtf8("12… Nc6"), "13. Bc4"}));
}

TEST_F(Results, AMateInTwoShowsItsProofTreeCollapsed) {
    auto& card = make<ResultsCard>();
    // The preset is picked by its index in the sample list. Goal kind and move count are set one
    // at a time, each followed by processing events.
    viewModel->loadPreset(app::SolverViewModel::samplePresets()[3]);
    QCoreApplication::processEvents();
    viewModel->setGoalKind(GoalKind::mate);
    QCoreApplication::processEvents();
    viewModel->setGoalMoves(2);
    QCoreApplication::processEvents();
    solveAndWait();
    QCoreApplication::processEvents();
    // A proven mate is a precondition; without it the banner and tree checks below would have
    // nothing to show.
    ASSERT_TRUE(viewModel->mateVerification() && viewModel->mateVerification()->isProven());
    QCoreApplication::processEvents();
    EXPECT_TRUE(card.prompt()->isHidden());
    EXPECT_EQ(card.verdictBanner()->title(), QStringLiteral("Matt in 2 Zügen bewiesen!"));
    // With a single line there is no choice between lines, so no line chips are made.
    EXPECT_TRUE(card.lineChips().empty());

    SolutionTreeView* tree = card.treeView();
    EXPECT_FALSE(tree->isHidden());
    ASSERT_FALSE(tree->groups().empty());
    // Each group owns exactly one "replies" child, and all of them start hidden. Clicking the
    // first group shows only that group's replies.
    const auto replies = tree->findChildren<QWidget*>(QStringLiteral("replies"));
    ASSERT_EQ(replies.size(), qsizetype(tree->groups().size()));
    for (QWidget* group : replies)
        EXPECT_TRUE(group->isHidden());
    tree->groups().front()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(replies.front()->isHidden());
    EXPECT_EQ(replies.front()->findChild<QLabel*>(QStringLiteral("mateMark"))->text(),
              QStringLiteral("Schachmatt #"));

    // Move chips follow the active step from any source; the copy puts the line text there.
    ASSERT_GE(card.moveChips().size(), 3u);
    // Clicking chip 1 selects step 2, so the step is one more than the chip index. Stepping
    // forward through the view model, not the card, moves the highlight to chip 2.
    QTest::mouseClick(card.moveChips()[1], Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->activePvStep(), 2);
    EXPECT_TRUE(highlighted(card.moveChips()[1]));
    viewModel->stepForward();
    QCoreApplication::processEvents();
    EXPECT_FALSE(highlighted(card.moveChips()[1]));
    EXPECT_TRUE(highlighted(card.moveChips()[2]));
    EXPECT_TRUE(card.moveChips()[0]->text().startsWith(QStringLiteral("1. ")));

    // The clipboard is seeded first, so the check proves the copy button replaced its content with
    // the first line's formatted text.
    QApplication::clipboard()->setText(QStringLiteral("old"));
    QTest::mouseClick(card.copyButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString::fromStdString(viewModel->searchResult()->lines.front().formattedPV));
    // Statistic 1 is the depth, here plural because the proof searched more than one ply.
    EXPECT_TRUE(card.statistic(1).endsWith(QStringLiteral(" Plies")));
}

TEST_F(Results, AHelpmateWithSeveralSolutionsOffersThemAsLines) {
    auto& card = make<ResultsCard>();
    // Black helps: Kg8, b6 or b5, and Ra8 mates after each.
    viewModel->loadFEN(QStringLiteral("7k/1p6/6K1/8/8/8/8/R7 b - - 0 1"));
    // The position has Black to move, which the helpmate goal needs for Black to play first.
    QCoreApplication::processEvents();
    viewModel->setGoalKind(GoalKind::helpmate);
    QCoreApplication::processEvents();
    viewModel->setGoalMoves(1);
    QCoreApplication::processEvents();
    solveAndWait();
    QCoreApplication::processEvents();
    ASSERT_TRUE(viewModel->problemSolution());
    QCoreApplication::processEvents();
    // At least two solutions must come back as separate lines; otherwise the chip and selection
    // checks below would be meaningless.
    ASSERT_GE(viewModel->searchResult()->lines.size(), 2u);
    EXPECT_FALSE(card.problemBanner()->isHidden());
    EXPECT_TRUE(card.problemBanner()->subtitle().endsWith(
        QStringLiteral(" · Lösungen oben als Linien wählbar")));
    EXPECT_TRUE(card.verdictBanner()->isHidden());
    // There is one chip per line, and the first is highlighted by default. Selecting the second
    // updates the view model's index, moves the highlight and swaps the line text.
    ASSERT_EQ(card.lineChips().size(), viewModel->searchResult()->lines.size());
    EXPECT_TRUE(card.lineChips()[0]->text().startsWith(QStringLiteral("Linie 1:")));
    EXPECT_TRUE(highlighted(card.lineChips()[0]));
    QTest::mouseClick(card.lineChips()[1], Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->activePvLineIndex(), 1);
    EXPECT_TRUE(highlighted(card.lineChips()[1]));
    EXPECT_FALSE(highlighted(card.lineChips()[0]));
    EXPECT_EQ(card.lineText()->text(),
              QString::fromStdString(viewModel->searchResult()->lines[1].formattedPV));
}

// The best move is the first move of the list, or none when the list is empty. The formatted text
// is fixed at "1. Ra8#" whatever moves are passed, so only score, SAN and chips follow the
// arguments.
SearchLine line(int score, std::vector<Move> moves, std::vector<std::string> san) {
    SearchLine result;
    result.score = score;
    result.principalVariation = std::move(moves);
    result.bestMove = result.principalVariation.empty()
                          ? std::nullopt
                          : std::optional<Move>(result.principalVariation.front());
    result.pvSAN = std::move(san);
    result.formattedPV = "1. Ra8#";
    return result;
}

TEST_F(Results, PublishedResultsAtTheEdges) {
    auto& card = make<ResultsCard>();
    SearchResult result;
    result.nodesSearched = 1234567;
    result.duration = 0.5;
    result.depthReached = 1;
    result.lines = {line(35, {Move("a1"_sq, "a8"_sq)}, {"Ra8#"}),
                    line(-120, {Move("a1"_sq, "a7"_sq)}, {"Ra7"}),
                    line(0, {Move("a1"_sq, "a6"_sq)}, {"Ra6"})};
    // The index is set before the result arrives. An index past the end still shows the first
    // line's score, +0.35, but matches no chip, so none is highlighted.
    viewModel->setActivePvLineIndex(7); // past the end: first line, no chip highlighted
    viewModel->setSearchResult(result);
    QCoreApplication::processEvents();
    ASSERT_EQ(card.lineChips().size(), 3u);
    EXPECT_EQ(card.lineChips()[2]->text(), QStringLiteral("Linie 3: +0.00"));
    EXPECT_EQ(card.lineChips()[1]->text(), QStringLiteral("Linie 2: -1.20"));
    for (QPushButton* chip : card.lineChips())
        EXPECT_FALSE(highlighted(chip));
    EXPECT_EQ(card.verdictBanner()->title(), QStringLiteral("Bewertung: +0.35"));
    // Statistics are ordered nodes, depth, duration and speed. 1234567 nodes in 0.5 s gives 2469.1
    // kN/s.
    EXPECT_EQ(card.statistic(0), QStringLiteral("1234567"));
    EXPECT_EQ(card.statistic(1), QStringLiteral("1 Ply"));
    EXPECT_EQ(card.statistic(2), QStringLiteral("0.500 s"));
    EXPECT_EQ(card.statistic(3), QStringLiteral("2469.1 kN/s"));

    // One line: no line chips; a line without moves: the no-moves text.
    result.lines = {line(0, {}, {})};
    viewModel->setSearchResult(result);
    QCoreApplication::processEvents();
    EXPECT_TRUE(card.lineChips().empty());
    EXPECT_FALSE(card.noMovesLabel()->isHidden());
    EXPECT_TRUE(card.moveChips().empty());
    // The copy button passes if it is hidden itself or hidden through a parent widget.
    EXPECT_TRUE(card.copyButton()->isHidden() || !card.copyButton()->isVisibleTo(&card));
}

TEST_F(Results, AResultWithoutLinesShowsTheStatisticsAndTheVerification) {
    auto& card = make<ResultsCard>();
    SearchResult result;
    result.nodesSearched = 42;
    result.duration = 0;
    // The verification is published before the result; the card still shows it once the line-less
    // result arrives.
    viewModel->setMateVerification(MateVerificationStatus{MateRefuted{"Kein Matt in 2"}});
    QCoreApplication::processEvents();
    viewModel->setSearchResult(result);
    QCoreApplication::processEvents();
    EXPECT_TRUE(card.lineChips().empty());
    EXPECT_TRUE(card.moveChips().empty());
    // An empty line list falls back to the no-moves text while the statistics stay filled: 42
    // nodes in zero seconds show 0.000 s and 0.0 kN/s.
    EXPECT_FALSE(card.noMovesLabel()->isHidden());
    EXPECT_EQ(card.noMovesLabel()->text(),
              QStringLiteral("Keine Züge oder Partie bereits beendet."));
    EXPECT_EQ(card.verdictBanner()->title(), QStringLiteral("Aufgabe widerlegt"));
    EXPECT_EQ(card.statistic(0), QStringLiteral("42"));
    EXPECT_EQ(card.statistic(2), QStringLiteral("0.000 s"));
    EXPECT_EQ(card.statistic(3), QStringLiteral("0.0 kN/s"));

    // Without a verification there is nothing to say about a missing line.
    viewModel->setMateVerification(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_TRUE(card.verdictBanner()->isHidden());
}

} // namespace
} // namespace sendrovi::panels::testing
