// The rule of the solver's jobs: results come back only while the view model exists, the job
// was not cancelled and the position is still the one it worked on.
#include "ViewModelHarness.h"

#include "rules/PGN.h"
#include "TestMoves.h"

namespace sendrovi::app::testing {
namespace {

const QString kOther = QStringLiteral("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");

SearchResult resultWithLine(std::vector<Move> line) {
    SearchLine first;
    first.bestMove = line.front();
    first.principalVariation = line;
    return SearchResult(line.front(), line, 25, false, std::nullopt, 6, 1000, 0.5, {}, {}, {first});
}

struct Solving : ::testing::Test {
    ViewModelHarness harness;
    SolverViewModel* model = nullptr;

    void SetUp() override {
        model = &harness.make();
        model->loadFEN(kStart);
        harness.backend->searchAnswer = resultWithLine({move("e2", "e4"), move("e7", "e5")});
    }

    void finishJobs() {
        harness.runner->runAll();
        ViewModelHarness::deliver();
    }
};

TEST_F(Solving, AFinishedJobPublishesItsResult) {
    model->solve();
    EXPECT_TRUE(model->isSolving());
    finishJobs();
    ASSERT_TRUE(model->searchResult());
    EXPECT_FALSE(model->isSolving());
    EXPECT_EQ(model->highlightedMove(), move("e2", "e4"));
    EXPECT_EQ(model->arrowMove(), move("e2", "e4"));
    EXPECT_EQ(QString::fromStdString(model->displayedPosition().fen()), kStart);
}

TEST_F(Solving, AResultReleasedAfterTheWorkspaceMovedOnPublishesNothing) {
    const std::vector<std::pair<const char*, std::function<void(SolverViewModel&)>>> cases = {
        {"new position", [](SolverViewModel& m) { m.loadFEN(kOther); }},
        {"board move",
         [](SolverViewModel& m) {
             m.onSquareTapped(*Square::fromName("g1"));
             m.onSquareTapped(*Square::fromName("f3"));
         }},
        {"cancelled", [](SolverViewModel& m) { m.cancelSolve(); }},
        {"mode change", [](SolverViewModel& m) { m.setActiveMode(AppMode::editor); }},
    };
    for (const auto& [name, moveOn] : cases) {
        SCOPED_TRACE(name);
        model->loadFEN(kStart);
        model->solve();
        moveOn(*model);
        EXPECT_FALSE(model->isSolving());
        finishJobs();
        EXPECT_FALSE(model->searchResult());
        EXPECT_FALSE(model->isSolving());
    }
    // Each abandoned job had its engine cancelled, and still ran on its own share of it.
    EXPECT_EQ(harness.backend->cancelCount(), 4);
    EXPECT_EQ(harness.backend->calls().size(), 4u);
}

TEST_F(Solving, AJobOutlivesItsViewModelHarmlessly) {
    model->solve();
    harness.model_.reset();
    finishJobs();
    EXPECT_EQ(harness.backend->cancelCount(), 1);
    EXPECT_EQ(harness.backend->calls().size(), 1u);
}

TEST_F(Solving, ProgressIsPublishedForTheCurrentPositionOnly) {
    SearchProgress report;
    report.depth = 3;
    report.pv = {move("d2", "d4")};
    harness.backend->progressReports = {report};

    model->solve();
    finishJobs();
    ASSERT_TRUE(model->liveProgress());
    EXPECT_EQ(model->liveProgress()->depth, 3);

    model->solve();
    harness.runner->runAll(); // the report and the result are posted ...
    model->loadFEN(kOther);   // ... and the position changes before they arrive
    ViewModelHarness::deliver();
    EXPECT_FALSE(model->liveProgress());
    EXPECT_FALSE(model->searchResult());
}

TEST_F(Solving, TheJobGetsTheLimitsOfTheGoalAndMode) {
    struct Case {
        const char* name;
        GoalKind goal;
        SearchMode mode;
        RecordingSolverBackend::Call::Kind kind;
        std::optional<double> timeLimit;
    };
    const std::vector<Case> cases = {
        {"free, depth", GoalKind::free, SearchMode::depth,
         RecordingSolverBackend::Call::Kind::search, std::nullopt},
        {"free, time", GoalKind::free, SearchMode::time, RecordingSolverBackend::Call::Kind::search,
         0.5},
        {"mate, depth", GoalKind::mate, SearchMode::depth, RecordingSolverBackend::Call::Kind::mate,
         std::nullopt},
        {"mate, time", GoalKind::mate, SearchMode::time, RecordingSolverBackend::Call::Kind::mate,
         0.5},
        {"helpmate, depth", GoalKind::helpmate, SearchMode::depth,
         RecordingSolverBackend::Call::Kind::problem, 60.0},
        {"selfmate, time", GoalKind::selfmate, SearchMode::time,
         RecordingSolverBackend::Call::Kind::problem, 0.5},
    };
    model->setMaxDepth(12);
    model->setMultiPV(3);
    model->setSearchTimeLimit(0.5);
    model->setSearchThreads(2);
    model->setGoalMoves(3);
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        model->setGoalKind(testCase.goal);
        model->setSearchMode(testCase.mode);
        model->solve();
        finishJobs();
        const auto call = harness.backend->calls().back();
        EXPECT_EQ(call.kind, testCase.kind);
        EXPECT_EQ(call.timeLimit, testCase.timeLimit);
        EXPECT_EQ(call.threads, 2);
        EXPECT_EQ(QString::fromStdString(call.fen), kStart);
        if (call.kind == RecordingSolverBackend::Call::Kind::search) {
            // With a time limit the search goes as deep as the time allows.
            if (testCase.mode == SearchMode::depth)
                EXPECT_EQ(call.maxDepth, 12);
            else
                EXPECT_GT(call.maxDepth, 12);
            EXPECT_EQ(call.multiPV, 3);
        } else {
            EXPECT_EQ(call.moves, 3);
        }
    }
}

TEST_F(Solving, AProblemSolutionShowsAtMostTwentyLines) {
    ProblemSolution solution;
    solution.type = ProblemType::helpmate;
    solution.status = ProblemSolution::Status::solved;
    solution.nodes = 4711;
    solution.duration = 0.25;
    for (int i = 0; i < 25; ++i)
        solution.lines.push_back({move("e2", "e4"), move("e7", "e5")});
    harness.backend->problemAnswer = solution;
    model->setGoalKind(GoalKind::helpmate);
    model->solve();
    finishJobs();
    ASSERT_TRUE(model->searchResult());
    ASSERT_EQ(model->searchResult()->lines.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(model->searchResult()->lines[static_cast<std::size_t>(i)].rank, i + 1);
    EXPECT_EQ(model->searchResult()->lines.front().pvSAN, (std::vector<std::string>{"e4", "e5"}));
    EXPECT_EQ(model->highlightedMove(), move("e2", "e4"));
    ASSERT_TRUE(model->problemSolution());

    ProblemSolution empty;
    empty.nodes = 99;
    empty.duration = 1.5;
    harness.backend->problemAnswer = empty;
    model->solve();
    finishJobs();
    ASSERT_TRUE(model->searchResult());
    EXPECT_FALSE(model->searchResult()->bestMove);
    EXPECT_TRUE(model->searchResult()->lines.empty());
    EXPECT_EQ(model->searchResult()->depthReached, 0);
    EXPECT_EQ(model->searchResult()->nodesSearched, 99u);
    EXPECT_FALSE(model->highlightedMove());
}

TEST_F(Solving, SolveOutsideTheSolverOrOnAnIllegalPositionDoesNothing) {
    model->setActiveMode(AppMode::trainer);
    finishJobs(); // the trainer's own line search
    model->solve();
    EXPECT_FALSE(model->isSolving());
    EXPECT_EQ(harness.runner->pendingCount(), 0u);
    model->setActiveMode(AppMode::solver);
    Position kingless;
    kingless.setPiece(std::nullopt, *Square::fromName("e8"));
    model->setCurrentPosition(kingless);
    model->solve();
    EXPECT_FALSE(model->isSolving());
    EXPECT_FALSE(model->isFENValid());
    EXPECT_EQ(harness.runner->pendingCount(), 0u);
}

// Every built-in engine comes from the services, so a test can stand in for any of them.
TEST(EngineSeam, PlayTrainerAndAnalysisTakeTheirEnginesFromTheBackend) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    model.setUseOpeningBook(false);
    model.setPlayerSide(Color::black);
    model.setActiveMode(AppMode::play); // a new game: the engine opens
    // Clearing a fresh engine's tables takes milliseconds: each job builds its engine on the
    // worker, so the action that starts it never waits for them.
    EXPECT_TRUE(harness.backend->otherEngines().searchEngineThreads.empty());
    model.setActiveMode(AppMode::trainer); // the puzzle's solution line
    // Cancelled first, neither job searches.
    model.cancelSolve();
    harness.runner->runAll();
    EXPECT_EQ(harness.backend->otherEngines().searchEngineThreads,
              (std::vector<int>{model.searchThreads(), 1}));
    harness.runner->discardAll();

    model.setImportedGame(PGN::parse("1. f3 e5 2. g4 Qh4# 0-1\n"));
    model.setAnalysisEngine(AnalysisEngineChoice::halvmark);
    model.analyzeGame();
    model.cancelGameAnalysis(); // the job still runs, but stops at once
    harness.runner->runAll();
    EXPECT_EQ(harness.backend->otherEngines().gameAnalyses, 1);
}

// "Lösen"/"Stopp" and Space: a stop while the solver searches, a solve of a valid position in
// the solver, nothing elsewhere (a search there is an engine's move, not the user's).
TEST_F(Solving, TheSolveToggleRuleByStateAndTheOperationObeysIt) {
    struct Case {
        const char* state;
        std::function<void()> reach;
        bool toggles;
    };
    const std::vector<Case> cases = {
        {"solver, valid position", [&] { model->loadFEN(kStart); }, true},
        {"solver, searching", [&] { model->solve(); }, true},
        {"solver, invalid text",
         [&] {
             model->setFenText(QStringLiteral("nonsense"));
             model->onFENChanged();
         },
         false},
        {"play, the engine thinks",
         [&] {
             model->setActiveMode(AppMode::play);
             model->startNewGameAgainstEngine(true, *Position::fromFEN(kOther.toStdString()));
             model->setPlayerSide(Color::black);
             model->onPlayerSideChanged();
         },
         false},
    };
    for (const Case& c : cases) {
        c.reach();
        EXPECT_EQ(model->canToggleSolve(), c.toggles) << c.state;
        const bool solving = model->isSolving();
        model->toggleSolve();
        EXPECT_EQ(model->isSolving(), c.toggles ? !solving : solving) << c.state;
        if (c.toggles) model->toggleSolve(); // back as it was
    }
}

} // namespace
} // namespace sendrovi::app::testing
