// The solver with Halvmark's own engines: a mate proof, a helpmate and a free search.
#include "ViewModelHarness.h"
#include "TestMoves.h"

#include <QDeadlineTimer>

namespace sendrovi::app::testing {
namespace {

struct RealSolving : ::testing::Test {
    ViewModelHarness harness;
    SolverViewModel* model = nullptr;

    void SetUp() override {
        harness.realEngines = true;
        model = &harness.make();
    }

    void finishJobs() {
        harness.runner->runAll();
        ViewModelHarness::deliver();
    }
};

TEST_F(RealSolving, TheStartPresetIsProvenMateInTwo) {
    model->setGoalKind(GoalKind::mate);
    model->setGoalMoves(2);
    model->solve();
    finishJobs();
    ASSERT_TRUE(model->mateVerification());
    ASSERT_TRUE(model->mateVerification()->isProven()) << model->mateVerification()->summary();
    const auto& proven = std::get<MateProven>(model->mateVerification()->value);
    EXPECT_EQ(proven.mateInMoves, 2);
    EXPECT_TRUE(model->solutionTree());
    ASSERT_TRUE(model->searchResult());
    EXPECT_EQ(model->highlightedMove(), proven.keyMove);
    EXPECT_EQ(model->arrowMove(), proven.keyMove);
    EXPECT_FALSE(model->isSolving());
}

TEST_F(RealSolving, ASmallHelpmateIsFound) {
    // Black helps: Kg8, then Ra8 mates.
    model->loadFEN(QStringLiteral("7k/8/6K1/8/8/8/8/R7 b - - 0 1"));
    model->setGoalKind(GoalKind::helpmate);
    model->setGoalMoves(1);
    model->solve();
    finishJobs();
    ASSERT_TRUE(model->problemSolution());
    EXPECT_EQ(model->problemSolution()->status, ProblemSolution::Status::solved);
    ASSERT_TRUE(model->searchResult());
    ASSERT_EQ(model->searchResult()->lines.size(), 1u);
    EXPECT_EQ(model->searchResult()->principalVariation,
              (std::vector<Move>{move("h8", "g8"), move("a1", "a8")}));
    EXPECT_EQ(model->searchResult()->lines.front().pvSAN,
              (std::vector<std::string>{"Kg8", "Ra8#"}));
    EXPECT_EQ(model->arrowMove(), move("h8", "g8"));
}

TEST_F(RealSolving, AFreeSearchReportsProgressAndItsLines) {
    model->loadFEN(QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
    model->setMaxDepth(5);
    model->setMultiPV(2);
    model->setSearchThreads(1);
    int progressSignals = 0;
    QObject::connect(model, &SolverViewModel::liveProgressChanged, model,
                     [&] { ++progressSignals; });
    model->solve();
    finishJobs();
    ASSERT_TRUE(model->searchResult());
    EXPECT_EQ(model->searchResult()->depthReached, 5);
    EXPECT_EQ(model->searchResult()->lines.size(), 2u);
    ASSERT_TRUE(model->liveProgress());
    EXPECT_GE(progressSignals, 2);
    EXPECT_EQ(model->highlightedMove(), model->searchResult()->bestMove);
}

// On two threads the result counts the nodes of both, as the progress reports do: at least
// as many as the last report (made after the last iteration) counted.
TEST_F(RealSolving, ASearchOnTwoThreadsCountsTheNodesOfBoth) {
    model->loadFEN(QStringLiteral("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4"));
    model->setMaxDepth(9);
    model->setSearchThreads(2);
    model->solve();
    finishJobs();
    ASSERT_TRUE(model->searchResult());
    ASSERT_TRUE(model->liveProgress());
    EXPECT_EQ(model->liveProgress()->depth, 9);
    EXPECT_GE(model->searchResult()->nodesSearched, model->liveProgress()->nodes);
}

// Several lines come best first, in every progress report and in the result: here the mate in
// two that the engine finds as a later line.
TEST_F(RealSolving, SeveralLinesComeBestFirst) {
    model->loadFEN(QStringLiteral("2rr3k/pp3pp1/1nnqbN1p/3pN3/2pP4/2P3Q1/PPB4P/R4RK1 w - - 0 1"));
    model->setGoalKind(GoalKind::free);
    model->setMaxDepth(5);
    model->setMultiPV(3);
    model->setSearchThreads(1);
    const auto bestFirst = [](const std::vector<SearchLine>& lines) {
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (lines[i - 1].score < lines[i].score || lines[i].rank != static_cast<int>(i) + 1)
                return false;
        }
        return true;
    };
    int unordered = 0;
    QObject::connect(model, &SolverViewModel::liveProgressChanged, model, [&] {
        if (model->liveProgress() && !bestFirst(model->liveProgress()->lines)) ++unordered;
    });
    model->solve();
    finishJobs();
    ASSERT_TRUE(model->searchResult());
    const auto& lines = model->searchResult()->lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(bestFirst(lines));
    EXPECT_EQ(unordered, 0);
    EXPECT_EQ(lines.front().mateInMoves, 2);
    EXPECT_EQ(model->searchResult()->bestMove, move("g3", "g6"));
    EXPECT_EQ(model->highlightedMove(), move("g3", "g6"));
}

} // namespace
} // namespace sendrovi::app::testing

namespace sendrovi::app::testing {
namespace {

// With the real thread pool: the result arrives on the GUI thread, and a view model deleted
// while its search runs cancels it and waits for the worker.
TEST(RealSolvingOnWorkers, ResultsArriveAndDeletionWaitsForTheWorker) {
    ViewModelHarness harness;
    harness.realEngines = true;
    SolverViewModel::Services services = harness.services();
    services.taskRunner = std::make_shared<ThreadPoolTaskRunner>();
    services.scheduler = std::make_shared<QtScheduler>();
    auto model = std::make_unique<SolverViewModel>(services);
    model->loadFEN(QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
    model->setMaxDepth(4);
    model->setSearchThreads(2);
    model->solve();
    QDeadlineTimer deadline(60'000);
    while (model->isSolving() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(model->searchResult());
    EXPECT_EQ(model->searchResult()->depthReached, 4);

    // No depth limit worth the name: only the cancellation ends this search.
    model->setMaxDepth(64);
    model->setSearchMode(SearchMode::depth);
    model->solve();
    model.reset();
    ViewModelHarness::deliver();
}

} // namespace
} // namespace sendrovi::app::testing
