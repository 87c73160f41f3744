// The outside engine in the solver: analysis by the real halvmark-uci, and scripted engines
// for the failures, the unknown options and what the engine is asked.
#include "ViewModelHarness.h"

#include "FakeEngine.h"
#include "TestEngines.h"

#include "viewmodel/OutsideEngine.h"

#include <signal.h>

#include <cerrno>
#include <fstream>

namespace sendrovi::app::testing {
namespace {

using sendrovi::testing::FakeEngines;

// Shell text that a fake engine runs on "go". It prints two lines, multipv 1 with e2e4 e7e5 and
// multipv 2 with d2d4, then the best move. Tests using it therefore expect two analysis lines, the
// first shown as "1. e4 e5".
const std::string kGoAnswer =
    "echo 'info depth 7 multipv 1 score cp 31 pv e2e4 e7e5'; "
    "echo 'info depth 7 multipv 2 score cp 12 pv d2d4'; echo 'bestmove e2e4'";

// Each test starts from a fresh model with the start position loaded.
struct ExternalEngine : ::testing::Test {
    ViewModelHarness harness;
    FakeEngines fakes;
    SolverViewModel* model = nullptr;

    void SetUp() override {
        model = &harness.make();
        model->loadFEN(QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
    }

    // The background jobs must run before delivery, because delivering first would pass nothing to
    // the model.
    void finishJobs() {
        harness.runner->runAll();
        ViewModelHarness::deliver();
    }

    // Returns the last line sent to the fake that starts with prefix, or an empty string if there
    // is none. rfind(prefix, 0) == 0 is a starts-with test. Later matches overwrite earlier ones,
    // so after two analyses the second analysis's command is the one seen.
    std::string lastLine(const std::string& prefix) const {
        std::string found;
        for (const auto& line : fakes.received()) {
            if (line.rfind(prefix, 0) == 0) found = line;
        }
        return found;
    }
};

// Uses the real engine at depth 4 with two lines. The analysing flag must be set as soon as the
// analysis starts and cleared once the jobs finish. Showing a line must place its moves in the PV
// and its first move on the arrow.
TEST_F(ExternalEngine, HalvmarkUciAnalysesThePosition) {
    model->setUciEnginePath(kHalvmarkUCI);
    model->setMaxDepth(4);
    model->setMultiPV(2);
    model->analyzeWithExternalEngine();
    EXPECT_TRUE(model->isExternalAnalyzing());
    finishJobs();
    EXPECT_FALSE(model->externalError()) << model->externalError()->toStdString();
    EXPECT_FALSE(model->isExternalAnalyzing());
    ASSERT_EQ(model->externalAnalysis().size(), 2u);
    EXPECT_FALSE(model->externalAnalysis().front().moves.empty());
    ASSERT_TRUE(model->externalEngineName());
    EXPECT_TRUE(model->externalEngineName()->contains(QStringLiteral("Halvmark")));

    model->showExternalLine(model->externalAnalysis().front());
    EXPECT_EQ(model->currentPvMoves(), model->externalAnalysis().front().moves);
    EXPECT_EQ(model->arrowMove(), model->externalAnalysis().front().moves.front());
}

// Both the analysis and the engine test must report the missing program, and neither may leave
// analysis lines or an engine name behind.
TEST_F(ExternalEngine, AMissingProgramIsReported) {
    model->setUciEnginePath(QStringLiteral("/nonexistent/engine"));
    model->analyzeWithExternalEngine();
    finishJobs();
    EXPECT_EQ(model->externalError(),
              QStringLiteral("„/nonexistent/engine“ ist keine ausführbare Datei."));
    EXPECT_FALSE(model->isExternalAnalyzing());
    EXPECT_TRUE(model->externalAnalysis().empty());

    model->testExternalEngine();
    finishJobs();
    EXPECT_TRUE(model->externalError());
    EXPECT_FALSE(model->externalEngineName());
}

// The options text lists three "name = value" lines. Only two options come back from the engine,
// and the warning names the unknown ones in their input order.
TEST_F(ExternalEngine, TheTestNamesTheOptionsTheEngineDoesNotKnow) {
    model->setUciEnginePath(QString::fromStdString(fakes.uciEngine("fake", kGoAnswer)));
    model->setUciEngineOptions(QStringLiteral("Hash = 64\nThreads = 2\nContempt = 10"));
    model->testExternalEngine();
    finishJobs();
    EXPECT_FALSE(model->externalError());
    EXPECT_EQ(model->externalEngineName(), QStringLiteral("Fake Engine 2"));
    EXPECT_EQ(model->externalEngineOptions().size(), 2u);
    EXPECT_EQ(model->externalOptionWarning(),
              QStringLiteral("Die Engine kennt diese Optionen nicht: Hash, Contempt"));
}

// Depth mode must send "go depth 12", and MultiPV 3 is sent even though the fake answers with only
// two lines. In time mode, 2.0 seconds becomes "go movetime 2000", in milliseconds.
TEST_F(ExternalEngine, TheEngineIsAskedForDepthOrTimeAndTheLines) {
    model->setUciEnginePath(QString::fromStdString(fakes.uciEngine("fake", kGoAnswer)));
    model->setMultiPV(3);
    model->setMaxDepth(12);
    model->analyzeWithExternalEngine();
    finishJobs();
    EXPECT_EQ(lastLine("go"), "go depth 12");
    EXPECT_EQ(lastLine("setoption name MultiPV"), "setoption name MultiPV value 3");
    ASSERT_EQ(model->externalAnalysis().size(), 2u);
    EXPECT_EQ(model->externalAnalysis().front().text, "1. e4 e5");

    model->setSearchMode(SearchMode::time);
    model->setSearchTimeLimit(2.0);
    model->analyzeWithExternalEngine();
    finishJobs();
    EXPECT_EQ(lastLine("go"), "go movetime 2000");
}

// Both analyses are queued before either runs. Only the second engine's name and its two lines may
// remain, so the first engine's single d2d4 line is dropped.
TEST_F(ExternalEngine, OnlyTheLatestAnalysisAppears) {
    const QString first = QString::fromStdString(fakes.script(
        "first", "while IFS= read -r line; do case \"$line\" in\n"
                 "uci) echo 'id name Erste'; echo uciok ;;\n"
                 "isready) echo readyok ;;\n"
                 "go*) echo 'info depth 3 multipv 1 score cp 5 pv d2d4'; echo 'bestmove d2d4' ;;\n"
                 "quit) exit 0 ;; esac; done\n"));
    const QString second = QString::fromStdString(fakes.uciEngine("second", kGoAnswer));
    model->setUciEnginePath(first);
    model->analyzeWithExternalEngine();
    model->setUciEnginePath(second);
    model->analyzeWithExternalEngine();
    EXPECT_EQ(harness.runner->pendingCount(), 2u);
    finishJobs();
    EXPECT_EQ(model->externalEngineName(), QStringLiteral("Fake Engine 2"));
    ASSERT_EQ(model->externalAnalysis().size(), 2u);
    EXPECT_FALSE(model->isExternalAnalyzing());
}

// Three ways an analysis is abandoned: cancelled, overtaken by a position change, or replaced by
// an engine test. In each the analysing flag must end and no lines may appear.
TEST_F(ExternalEngine, AnAbandonedAnalysisShowsNothingAndEndsItsFlag) {
    model->setUciEnginePath(QString::fromStdString(fakes.uciEngine("fake", kGoAnswer)));

    // Cancelled: nothing at all.
    model->analyzeWithExternalEngine();
    model->cancelExternalAnalysis();
    finishJobs();
    EXPECT_TRUE(model->externalAnalysis().empty());
    EXPECT_FALSE(model->externalError());
    EXPECT_FALSE(model->isExternalAnalyzing());

    // The position changed under it: no lines, and the analysis is over.
    model->analyzeWithExternalEngine();
    Position moved = model->currentPosition();
    moved.makeMove(Move(*Square::fromName("e2"), *Square::fromName("e4")));
    model->setCurrentPosition(moved);
    finishJobs();
    EXPECT_TRUE(model->externalAnalysis().empty());
    EXPECT_FALSE(model->isExternalAnalyzing());

    // A test started during an analysis ends the analysis too.
    model->loadFEN(QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
    model->analyzeWithExternalEngine();
    model->testExternalEngine();
    // The flag must drop the moment the test starts, before any job runs.
    EXPECT_FALSE(model->isExternalAnalyzing());
    finishJobs();
    EXPECT_TRUE(model->externalAnalysis().empty());
    EXPECT_EQ(model->externalEngineName(), QStringLiteral("Fake Engine 2"));
}

// Two taps play e2–e4 on the board, and that move must end the analysis at once, before its job
// has run.
TEST_F(ExternalEngine, ABoardMoveCancelsTheAnalysis) {
    model->setUciEnginePath(QString::fromStdString(fakes.uciEngine("fake", kGoAnswer)));
    model->analyzeWithExternalEngine();
    model->onSquareTapped(*Square::fromName("e2"));
    model->onSquareTapped(*Square::fromName("e4"));
    EXPECT_FALSE(model->isExternalAnalyzing());
    finishJobs();
    EXPECT_TRUE(model->externalAnalysis().empty());
}

// The script appends its shell PID to a file when it starts, so each engine process the solver
// launches is recorded. One test and one analysis give two PIDs. kill(pid, 0) failing with ESRCH
// means the process no longer exists, which excludes an unreaped zombie.
TEST_F(ExternalEngine, EveryEngineStartedForTheSolverIsEndedAndReaped) {
    const std::string pids = (fakes.dir() / "pids").string();
    const std::string engine = fakes.script("counted", "echo $$ >> '" + pids + "'\n" + R"(
while IFS= read -r line; do
  case "$line" in
    uci) echo 'id name Counted'; echo uciok ;;
    isready) echo readyok ;;
    go*) echo 'info depth 1 score cp 5 pv e2e4'; echo 'bestmove e2e4' ;;
  esac
done
)");
    model->setUciEnginePath(QString::fromStdString(engine));
    model->testExternalEngine();
    finishJobs();
    EXPECT_EQ(model->externalEngineName(), QStringLiteral("Counted"));
    model->analyzeWithExternalEngine();
    finishJobs();
    EXPECT_EQ(model->externalAnalysis().size(), 1u);

    // Waits for engine retirement to go idle, so the PID check cannot run while an engine is still
    // being stopped.
    EngineRetirement::shared().waitIdle();
    std::ifstream in(pids);
    std::vector<pid_t> started;
    // Reads PIDs until extraction fails, which happens at the end of the file.
    for (pid_t pid = 0; in >> pid;)
        started.push_back(pid);
    ASSERT_EQ(started.size(), 2u);
    for (const pid_t pid : started)
        EXPECT_TRUE(::kill(pid, 0) == -1 && errno == ESRCH) << "process " << pid << " is reaped";
}

} // namespace
} // namespace sendrovi::app::testing
