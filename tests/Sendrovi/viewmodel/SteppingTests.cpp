// Goals, stepping through lines, autoplay on fake time, the table verdict and the small
// text helpers of the solver.
#include "ViewModelHarness.h"

#include "evaluation/EndgameTablebase.h"

#include <QDeadlineTimer>
#include <QThread>

namespace sendrovi::app::testing {
namespace {

const QString kStart = QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");

Square sq(const char* name) {
    return *Square::fromName(name);
}
Move move(const char* from, const char* to) {
    return Move(sq(from), sq(to));
}

SearchLine line(int rank, std::vector<Move> moves) {
    SearchLine result;
    result.rank = rank;
    result.bestMove = moves.front();
    result.principalVariation = std::move(moves);
    return result;
}

struct Stepping : ::testing::Test {
    ViewModelHarness harness;
    SolverViewModel* model = nullptr;
    const std::vector<Move> mainLine{move("e2", "e4"), move("e7", "e5"), move("g1", "f3")};

    void SetUp() override {
        model = &harness.make();
        model->loadFEN(kStart);
        SearchResult result(mainLine.front(), mainLine, 30, false, std::nullopt, 5, 100, 0.1,
                            {"e4", "e5", "Nf3"}, "1. e4 e5 2. Nf3",
                            {line(1, mainLine), line(2, {move("d2", "d4"), move("d7", "d5")}),
                             line(3, {move("c2", "c4")})});
        result.lines[0].pvSAN = {"e4", "e5", "Nf3"};
        result.lines[1].pvSAN = {"d4", "d5"};
        harness.backend->searchAnswer = result;
        model->solve();
        harness.runner->runAll();
        ViewModelHarness::deliver();
        ASSERT_TRUE(model->searchResult());
    }
};

TEST_F(Stepping, StepsAreClampedAndMarkTheirMoves) {
    struct Case {
        int step;
        int shown;
        std::optional<Move> highlighted;
        std::optional<Move> arrow;
    };
    const std::vector<Case> cases = {
        {7, 3, move("g1", "f3"), std::nullopt},
        {-2, 0, std::nullopt, move("e2", "e4")},
        {1, 1, move("e2", "e4"), move("e7", "e5")},
        {2, 2, move("e7", "e5"), move("g1", "f3")},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.step);
        model->goToStep(testCase.step);
        EXPECT_EQ(model->activePvStep(), testCase.shown);
        EXPECT_EQ(model->highlightedMove(), testCase.highlighted);
        EXPECT_EQ(model->arrowMove(), testCase.arrow);
        Position expected = *Position::fromFEN(kStart.toStdString());
        for (int i = 0; i < testCase.shown; ++i)
            expected.makeMove(mainLine[static_cast<std::size_t>(i)]);
        EXPECT_EQ(model->displayedPosition().fen(), expected.fen());
        EXPECT_EQ(model->fenText().toStdString(), expected.fen());
    }
    model->goToEnd();
    model->stepForward();
    EXPECT_EQ(model->activePvStep(), 3);
    model->goToStart();
    model->stepBackward();
    EXPECT_EQ(model->activePvStep(), 0);
}

TEST_F(Stepping, SelectingALineShowsItsFirstMove) {
    model->goToStep(2);
    model->selectPvLine(1);
    EXPECT_EQ(model->activePvLineIndex(), 1);
    EXPECT_EQ(model->activePvStep(), 0);
    EXPECT_EQ(model->arrowMove(), move("d2", "d4"));
    EXPECT_EQ(model->currentPvSAN(), (std::vector<QString>{"d4", "d5"}));
    model->selectPvLine(3);
    EXPECT_EQ(model->activePvLineIndex(), 1);

    // An index beyond the lines falls back to the result's own line.
    model->setActivePvLineIndex(9);
    EXPECT_EQ(model->currentPvMoves(), mainLine);
    EXPECT_EQ(model->currentPvSAN(), (std::vector<QString>{"e4", "e5", "Nf3"}));
}

TEST_F(Stepping, AnIllegalLineIsDropped) {
    model->loadFEN(kStart); // clears the result; put a stale one back
    SearchResult stale(move("e7", "e5"), {move("e7", "e5")}, 0, false, std::nullopt, 1, 1, 0.1, {},
                       {}, {});
    model->setSearchResult(stale);
    model->goToStep(1);
    EXPECT_FALSE(model->searchResult());
    EXPECT_EQ(model->activePvStep(), 0);
    EXPECT_FALSE(model->arrowMove());
    EXPECT_EQ(QString::fromStdString(model->displayedPosition().fen()), kStart);
}

TEST_F(Stepping, AutoplayStepsEveryIntervalAndStopsAtTheEnd) {
    FakeScheduler& time = *harness.scheduler;
    model->startAutoplay();
    model->startAutoplay(); // twice: still one timer
    EXPECT_TRUE(model->isPlayingAutoplay());
    EXPECT_EQ(time.activeTimerCount(), 1u);
    time.advance(0.84);
    EXPECT_EQ(model->activePvStep(), 0);
    for (int expected : {1, 2, 3}) {
        time.advance(0.85 * expected - time.now());
        EXPECT_EQ(model->activePvStep(), expected);
        EXPECT_TRUE(model->isPlayingAutoplay());
    }
    time.advance(3.4 - time.now());
    EXPECT_FALSE(model->isPlayingAutoplay());
    EXPECT_EQ(time.activeTimerCount(), 0u);
    EXPECT_EQ(model->activePvStep(), 3);

    // Started at the end it begins again from the start.
    model->toggleAutoplay();
    EXPECT_EQ(model->activePvStep(), 0);
    model->toggleAutoplay();
    EXPECT_FALSE(model->isPlayingAutoplay());
    EXPECT_EQ(time.activeTimerCount(), 0u);
}

TEST_F(Stepping, AutoplayNeedsTheSolverAndALine) {
    model->loadFEN(kStart);
    model->startAutoplay();
    EXPECT_FALSE(model->isPlayingAutoplay());
    EXPECT_EQ(harness.scheduler->activeTimerCount(), 0u);
}

TEST(GoalEditing, KindAndMovesMapToTheSearchGoal) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    EXPECT_EQ(model.goalKind(), GoalKind::free);
    EXPECT_EQ(model.goalMoves(), 2);
    model.setGoalMoves(3);
    EXPECT_EQ(model.searchGoal(), SearchGoal::optimalPlay());
    model.setGoalKind(GoalKind::mate);
    EXPECT_EQ(model.searchGoal(), SearchGoal::mateIn(3));
    model.setGoalMoves(0);
    EXPECT_EQ(model.searchGoal(), SearchGoal::mateIn(1));
    model.setGoalMoves(9);
    EXPECT_EQ(model.searchGoal(), SearchGoal::mateIn(6));
    model.setGoalKind(GoalKind::selfmate);
    EXPECT_EQ(model.searchGoal(), SearchGoal::problem(ProblemType::selfmate, 6));
    EXPECT_EQ(model.goalKind(), GoalKind::selfmate);
    model.setGoalKind(GoalKind::free);
    EXPECT_EQ(model.goalMoves(), 6);
}

TEST(SolverTexts, GoalLabelsNotesAndDates) {
    EXPECT_FALSE(SolverViewModel::goalLabel(SearchGoal::optimalPlay()));
    EXPECT_EQ(SolverViewModel::goalLabel(SearchGoal::mateIn(1)), QStringLiteral("Matt in 1"));
    EXPECT_EQ(SolverViewModel::goalLabel(SearchGoal::problem(ProblemType::stalemate, 4)),
              QStringLiteral("Patt in 4"));
    EXPECT_EQ(SolverViewModel::goalLabel(SearchGoal::problem(ProblemType::helpmate, 2)),
              QStringLiteral("Hilfsmatt in 2"));

    EXPECT_FALSE(SolverViewModel::unknownOptionsNote({}));
    EXPECT_EQ(SolverViewModel::unknownOptionsNote({QStringLiteral("Hash")}),
              QStringLiteral("Die Engine kennt diese Optionen nicht: Hash"));
    EXPECT_EQ(SolverViewModel::unknownOptionsNote({QStringLiteral("B"), QStringLiteral("A")}),
              QStringLiteral("Die Engine kennt diese Optionen nicht: B, A"));

    const QDateTime late(QDate(2025, 3, 4), QTime(23, 59, 59), QTimeZone::systemTimeZone());
    EXPECT_EQ(SolverViewModel::shortDate(late), QStringLiteral("04.03.2025 23:59"));
}

TEST(TablebaseVerdict, BuiltInTablesAndSyzygy) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    auto& tables = EndgameTablebase::shared();
    tables.prepare();
    QDeadlineTimer deadline(120'000);
    while (!tables.isReady(TablebaseMaterial::kqk) && !deadline.hasExpired())
        QThread::msleep(20);

    model.loadFEN(QStringLiteral("8/8/8/4k3/8/8/8/KQ6 w - - 0 1"));
    const auto verdict = model.tablebaseVerdict();
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(verdict->startsWith(QStringLiteral("Endspieldatenbank: ")))
        << verdict->toStdString();
    EXPECT_TRUE(verdict->contains(QStringLiteral(" (bester Zug ")));

    // Five pieces without Syzygy tables: no verdict.
    model.loadFEN(QStringLiteral("8/8/8/4k3/8/8/8/KQRB4 w - - 0 1"));
    EXPECT_FALSE(model.tablebaseVerdict());

    // KBB against K is not built in; the Syzygy tables answer once loaded, not during the load.
    model.loadFEN(QStringLiteral("8/8/8/4k3/8/8/8/KBB5 w - - 0 1"));
    model.setSyzygyPath(QStringLiteral(HALVMARK_TEST_DATA_DIR "/syzygy"));
    EXPECT_TRUE(model.isLoadingSyzygy());
    EXPECT_FALSE(model.tablebaseVerdict());
    harness.runner->runAll();
    ViewModelHarness::deliver();
    EXPECT_FALSE(model.isLoadingSyzygy());
    EXPECT_GE(model.syzygyLargest(), 3);
    const auto syzygy = model.tablebaseVerdict();
    ASSERT_TRUE(syzygy);
    EXPECT_TRUE(syzygy->startsWith(QStringLiteral("Syzygy: für Weiß "))) << syzygy->toStdString();
    EXPECT_EQ(model.tablebaseVerdict(), syzygy);

    model.setSyzygyPath(std::nullopt);
    harness.runner->runAll();
    ViewModelHarness::deliver();
    EXPECT_EQ(model.syzygyLargest(), 0);
    EXPECT_FALSE(model.tablebaseVerdict());
}

} // namespace
} // namespace sendrovi::app::testing
