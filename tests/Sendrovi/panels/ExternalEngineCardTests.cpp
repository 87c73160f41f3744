// The comparison card with the built halvmark-uci.
#include "PanelFixture.h"
#include "TestEngines.h"

#include "panels/ExternalEngineCard.h"
#include "panels/PanelKit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace sendrovi::panels::testing {
namespace {


using ExternalCard = PanelFixture;

// The limit label follows search mode, limit and line count, in singular and plural: time mode
// with 2.0 s and one line reads one way, depth 8 with three lines another. An error shows the
// error line, and a set engine name replaces the title's default.
TEST_F(ExternalCard, TitleAndLimitsFollowTheViewModel) {
    auto& card = make<ExternalEngineCard>();
    EXPECT_EQ(card.titleLabel()->text(), QStringLiteral("Vergleich: externe Engine"));
    viewModel->setSearchMode(app::SearchMode::time);
    QCoreApplication::processEvents();
    viewModel->setSearchTimeLimit(2.0);
    QCoreApplication::processEvents();
    viewModel->setMultiPV(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(card.limitLabel()->text(),
              QStringLiteral("Gleiche Grenzen wie oben (2.0 s, 1 Linie)."));
    viewModel->setSearchMode(app::SearchMode::depth);
    QCoreApplication::processEvents();
    viewModel->setMaxDepth(8);
    QCoreApplication::processEvents();
    viewModel->setMultiPV(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(card.limitLabel()->text(),
              QStringLiteral("Gleiche Grenzen wie oben (Tiefe 8, 3 Linien)."));
    viewModel->setExternalError(QStringLiteral("kaputt"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(card.errorLine()->isHidden());
    EXPECT_EQ(card.errorLine()->textLabel()->text(), QStringLiteral("kaputt"));
    viewModel->setExternalEngineName(QStringLiteral("Fish 1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(card.titleLabel()->text(), QStringLiteral("Vergleich: Fish 1"));

    // An unparsable FEN disables Analyse. While an analysis runs, Stop is shown and enabled in its
    // place.
    viewModel->loadFEN(QStringLiteral("nonsense"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(card.analyseButton()->isEnabled());
    viewModel->setIsExternalAnalyzing(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(card.stopButton()->isHidden());
    EXPECT_TRUE(card.stopButton()->isEnabled());
    EXPECT_TRUE(card.analyseButton()->isHidden());
}

// Runs the built UCI engine to depth 4 with two lines on the start position. The test waits at
// most kEngineWaitMilliseconds for the run to finish. Each line gets its own wrapping label and
// board button. The second button puts that line's moves on the board as the current PV.
TEST_F(ExternalCard, AnalysesWithTwoLinesAndPutsOneOnTheBoard) {
    auto& card = make<ExternalEngineCard>();
    viewModel->loadFEN(QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
    QCoreApplication::processEvents();
    viewModel->setUciEnginePath(kHalvmarkUCI);
    QCoreApplication::processEvents();
    viewModel->setSearchMode(app::SearchMode::depth);
    QCoreApplication::processEvents();
    viewModel->setMaxDepth(4);
    QCoreApplication::processEvents();
    viewModel->setMultiPV(2);
    QCoreApplication::processEvents();
    QTest::mouseClick(card.analyseButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(
        waitUntil([&] { return !viewModel->isExternalAnalyzing(); }, kEngineWaitMilliseconds));
    QCoreApplication::processEvents();
    // externalError is dereferenced only when the assertion fails, that is when it holds a
    // message.
    ASSERT_FALSE(viewModel->externalError()) << viewModel->externalError()->toStdString();
    ASSERT_EQ(card.boardButtons().size(), 2u);
    EXPECT_TRUE(card.titleLabel()->text().contains(QStringLiteral("Halvmark")));
    const auto lines = card.findChildren<QLabel*>(QStringLiteral("lineText"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0]->wordWrap());
    EXPECT_EQ(lines[1]->text(), QString::fromStdString(viewModel->externalAnalysis()[1].text));

    QTest::mouseClick(card.boardButtons()[1], Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->currentPvMoves(), viewModel->externalAnalysis()[1].moves);
}

// A line that has only an evaluation and no moves still gets a board button, but the button is
// disabled.
TEST_F(ExternalCard, ALineWithoutMovesCannotGoOnTheBoard) {
    auto& card = make<ExternalEngineCard>();
    ExternalAnalysisLine empty;
    empty.evaluation = "?";
    viewModel->setExternalAnalysis({empty});
    QCoreApplication::processEvents();
    ASSERT_EQ(card.boardButtons().size(), 1u);
    EXPECT_FALSE(card.boardButtons()[0]->isEnabled());
}

} // namespace
} // namespace sendrovi::panels::testing
