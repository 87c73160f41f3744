#include "PlayFixture.h"

#include "FakeEngine.h"
#include "TestEngines.h"
#include "Waiting.h"
#include "rules/Notation.h"
#include "rules/PGN.h"
#include "viewmodel/OutsideEngine.h"


#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>

using namespace sendrovi;
using namespace sendrovi::app;
using namespace sendrovi::app::testing;
using sendrovi::testing::FakeEngines;

namespace {

void importFoolsMate(SolverViewModel& vm) {
    vm.setImportedGame(PGN::parse("[White \"Anna\"]\n[Black \"Ben\"]\n\n"
                                  "1. f3 e5 2. g4 Qh4# 0-1\n"));
    ASSERT_TRUE(vm.importedGame());
}

std::string tag(const QString& pgn, const std::string& name) {
    const auto game = PGN::parse(pgn.toStdString());
    if (!game || !game->tags.count(name)) return "<none>";
    return game->tags.at(name);
}

} // namespace

TEST(Analysis, TheBuiltInEngineAnalysesAnImportedGame) {
    PlayFixture f;
    f.harness.exportSink = std::make_shared<RecordingExportSink>();
    auto& vm = f.make();
    vm.setAnalysisEngine(AnalysisEngineChoice::halvmark);
    vm.setAnalysisSecondsPerMove(0.2);
    importFoolsMate(vm);
    ASSERT_TRUE(vm.canAnalyzeGame());
    vm.openGameAnalysis();
    EXPECT_TRUE(vm.isAnalyzingGame());
    EXPECT_TRUE(vm.showGameAnalysis());
    EXPECT_EQ(vm.analysisTitle(), "Anna – Ben");
    EXPECT_EQ(vm.analysisProgress(), (AnalysisProgress{0, 5}));
    f.settle();
    EXPECT_FALSE(vm.isAnalyzingGame());
    ASSERT_TRUE(vm.gameAnalysis());
    EXPECT_EQ(vm.gameAnalysis()->moves.size(), 4u);
    EXPECT_EQ(vm.analysisProgress(), (AnalysisProgress{5, 5}));

    const auto pgn = vm.annotatedAnalysisPGN();
    ASSERT_TRUE(pgn);
    EXPECT_EQ(tag(*pgn, "Annotator"), "Halvmark");
    EXPECT_EQ(tag(*pgn, "White"), "Anna");
    vm.copyAnnotatedAnalysisPGN();
    ASSERT_EQ(f.harness.exportSink->copiedTexts.size(), 1u);
    EXPECT_EQ(f.harness.exportSink->copiedTexts[0], *pgn);

    // A second open shows the report it has.
    vm.setShowGameAnalysis(false);
    vm.openGameAnalysis();
    EXPECT_TRUE(vm.showGameAnalysis());
    EXPECT_FALSE(vm.isAnalyzingGame());

    // The move of a judged assessment is shown before it is played, with the better move.
    const auto& assessments = vm.gameAnalysis()->assessments;
    const auto judged = std::find_if(assessments.begin(), assessments.end(),
                                     [](const auto& a) { return a.judgement && a.bestMove; });
    ASSERT_NE(judged, assessments.end());
    vm.showAnalyzedMove(*judged);
    EXPECT_EQ(vm.activeMode(), AppMode::solver);
    EXPECT_EQ(vm.activePvStep(), judged->ply);
    EXPECT_EQ(vm.arrowMove(), judged->bestMove);
}

// The "Analyse" button follows canOpenGameAnalysis, which openGameAnalysis obeys: a report
// of a game no longer on hand opens nothing, so the button is off.
TEST(Analysis, OpeningNeedsAGameOrItsReport) {
    PlayFixture f;
    auto& vm = f.make();
    vm.setAnalysisEngine(AnalysisEngineChoice::halvmark);
    vm.setAnalysisSecondsPerMove(0.2);
    EXPECT_FALSE(vm.canOpenGameAnalysis()) << "no game";
    importFoolsMate(vm);
    EXPECT_TRUE(vm.canOpenGameAnalysis());
    vm.openGameAnalysis();
    f.settle();
    ASSERT_TRUE(vm.gameAnalysis());
    vm.setShowGameAnalysis(false);
    EXPECT_TRUE(vm.canOpenGameAnalysis()) << "the report of the game on hand";
    vm.setImportedGame(std::nullopt);
    EXPECT_FALSE(vm.canOpenGameAnalysis()) << "a report of no game on hand";
    vm.openGameAnalysis();
    EXPECT_FALSE(vm.showGameAnalysis());
}

TEST(Analysis, APlayedGameOnlyOnceItIsOver) {
    PlayFixture f;
    auto& vm = f.make();
    vm.setEngineStrength(EngineStrength::beginner);
    vm.setActiveMode(AppMode::play);
    f.tap("e2e4");
    f.settle();
    f.advance(1); // the engine's reply, so the user may resign below
    f.settle();
    EXPECT_FALSE(vm.canAnalyzeGame()) << "the game is running";
    importFoolsMate(vm);
    EXPECT_FALSE(vm.canAnalyzeGame()) << "in play mode the played game comes first";
    vm.setActiveMode(AppMode::solver);
    EXPECT_TRUE(vm.canAnalyzeGame()) << "elsewhere the imported game comes first";
    vm.setImportedGame(std::nullopt);
    vm.setActiveMode(AppMode::play);
    vm.resignGame();
    EXPECT_TRUE(vm.canAnalyzeGame());
    EXPECT_EQ(vm.analyzableGame()->title, "Du – Halvmark");
}

TEST(Analysis, AnOutsideEngineNamesItselfAsAnnotator) {
    PlayFixture f;
    auto& vm = f.make();
    vm.setUciEnginePath(kHalvmarkUCI);
    vm.setAnalysisSecondsPerMove(0.5); // long enough for a scored line on a busy machine
    importFoolsMate(vm);
    ASSERT_TRUE(vm.analysisUsesExternalEngine());
    vm.analyzeGame();
    f.settle();
    ASSERT_TRUE(vm.gameAnalysis()) << vm.analysisError().value_or("").toStdString();
    const auto pgn = vm.annotatedAnalysisPGN();
    ASSERT_TRUE(pgn);
    const std::string annotator = tag(*pgn, "Annotator");
    EXPECT_EQ(annotator, vm.gameAnalysis()->engineName + " (Halvmark)");
    EXPECT_EQ(annotator.rfind("Halvmark", 0), 0u) << annotator;
}

TEST(Analysis, AnEngineWithoutScoresEndsTheAnalysisWithAMessage) {
    FakeEngines fakes;
    const auto engine =
        fakes.uciEngine("scoreless", "echo 'info depth 3 pv e2e4'; echo 'bestmove e2e4'");
    PlayFixture f;
    auto& vm = f.make();
    vm.setUciEnginePath(QString::fromStdString(engine));
    importFoolsMate(vm);
    vm.analyzeGame();
    f.settle();
    EXPECT_FALSE(vm.isAnalyzingGame());
    EXPECT_FALSE(vm.gameAnalysis());
    EXPECT_EQ(vm.analysisError(), "Die Engine hat keine Bewertung geliefert. Mit „Halvmark“ als "
                                  "Analyse-Engine geht es ohne sie.");
}

TEST(Analysis, CancellingEndsTheEngineProcessAtOnce) {
    FakeEngines fakes;
    const auto engine = fakes.stuckEngine();
    PlayFixture f;
    auto services = f.services();
    services.taskRunner = std::make_shared<ThreadPoolTaskRunner>();
    f.model = std::make_unique<SolverViewModel>(services);
    auto& vm = *f.model;
    vm.setUciEnginePath(QString::fromStdString(engine));
    vm.setAnalysisSecondsPerMove(1.5);
    importFoolsMate(vm);
    vm.analyzeGame();
    ASSERT_TRUE(fakes.waitForReceived("go movetime 1500"));
    vm.cancelGameAnalysis();
    EXPECT_FALSE(vm.isAnalyzingGame());
    const pid_t pid = fakes.enginePid();
    ASSERT_NE(pid, 0);
    // Reaped off the GUI thread, so the test waits for it (not for the engine's 1.5 s).
    EXPECT_TRUE(waitUntil([pid] { return ::kill(pid, 0) == -1 && errno == ESRCH; }, 3000))
        << "the process is gone";
    ViewModelHarness::deliver();
    EXPECT_FALSE(vm.gameAnalysis());
    EXPECT_EQ(vm.analysisError(), std::nullopt) << "a cancelled analysis publishes nothing";
}

TEST(Analysis, ProgressOfASupersededAnalysisIsDropped) {
    PlayFixture f;
    auto& vm = f.make();
    vm.setAnalysisEngine(AnalysisEngineChoice::halvmark);
    vm.setAnalysisSecondsPerMove(0.2);
    importFoolsMate(vm);
    vm.analyzeGame();
    // The first analysis runs to its end, but its reports are not delivered yet.
    f.harness.runner->runNext();
    vm.analyzeGame();
    ViewModelHarness::deliver();
    EXPECT_EQ(vm.analysisProgress(), (AnalysisProgress{0, 5}));
    EXPECT_TRUE(vm.isAnalyzingGame());
    EXPECT_FALSE(vm.gameAnalysis());
    f.settle();
    EXPECT_EQ(vm.analysisProgress(), (AnalysisProgress{5, 5}));
    EXPECT_TRUE(vm.gameAnalysis());
}

namespace {

const char* kOperaGame =
    "[White \"Paul Morphy\"]\n[Black \"Herzog Karl / Graf Isouard\"]\n[Site \"Paris\"]\n"
    "[Date \"1858.??.??\"]\n\n"
    "1. e4 e5 2. Nf3 d6 3. d4 Bg4 4. dxe5 Bxf3 5. Qxf3 dxe5 6. Bc4 Nf6 7. Qb3 Qe7 8. Nc3 c6\n"
    "9. Bg5 b5 10. Nxb5 cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 13. Rxd7 Rxd7 14. Rd1 Qe6\n"
    "15. Bxd7+ Nxd7 16. Qb8+ Nxb8 17. Rd8# 1-0\n";

// Stand-in verdicts for the Opera game: the engine agrees with every move but 11…Nbd7, where
// its search got to depth 12 and preferred Kd8 at −1.50 for Black. The search after Nbd7, a
// simpler position, went on to `afterDepth`; from depth 12 on it finds ever more for White.
GameAnalyzer::Evaluator operaEvaluator(const PGNGame& game, int afterDepth) {
    return [game, afterDepth](const Position& position) {
        Position replay = game.initialPosition;
        std::size_t ply = 0;
        while (ply < game.moves.size() && replay.fen() != position.fen())
            replay.makeMove(game.moves[ply++]);
        GameAnalyzer::Verdict verdict;
        if (ply < game.moves.size()) verdict.bestMove = game.moves[ply];
        if (ply == 21) { // 11… to move
            verdict.bestMove = Move::fromUCI("e8d8", position);
            verdict.scoresByDepth.assign(12, -150);
        } else if (ply == 22) { // after 11… Nbd7, White to move
            for (int depth = 1; depth <= afterDepth; ++depth)
                verdict.scoresByDepth.push_back(depth < 12 ? 200 : 200 + 100 * (depth - 11));
        } else {
            verdict.scoresByDepth.assign(10, 0);
        }
        verdict.score = verdict.scoresByDepth.back();
        return verdict;
    };
}

} // namespace

// 11…Nbd7 was a blunder in one run and a mistake in the next, as far as the search after it
// happened to get. Weighed in the position before it, against Kd8 at the same depth, it is the
// same move every time; the sheet still shows each position's full evaluation.
TEST(Analysis, AMovesVerdictDoesNotDependOnHowFarTheNextSearchGot) {
    const auto game = PGN::parse(kOperaGame);
    ASSERT_TRUE(game);
    std::vector<std::optional<MoveJudgement>> verdicts;
    for (const int afterDepth : {20, 12}) {
        SCOPED_TRACE(afterDepth);
        PlayFixture f;
        f.harness.backend->analysisEvaluator = operaEvaluator(*game, afterDepth);
        std::vector<std::pair<std::string, int>> searchedMoves;
        // Nbd7 searched where it was played: 0.40 worse than Kd8 for Black at depth 12.
        f.harness.backend->analysisMoveScorer = [&](const Position& position, const Move& move,
                                                    int depth) {
            searchedMoves.emplace_back(Notation().moveToSAN(move, position), depth);
            return std::vector<int>(static_cast<std::size_t>(depth), -190);
        };
        auto& vm = f.make();
        vm.setAnalysisEngine(AnalysisEngineChoice::halvmark);
        vm.setImportedGame(*game);
        vm.openGameAnalysis();
        f.settle();
        ASSERT_TRUE(vm.gameAnalysis());
        const auto& assessments = vm.gameAnalysis()->assessments;
        ASSERT_EQ(assessments.size(), 33u);
        const MoveAssessment& nbd7 = assessments[21];
        EXPECT_EQ(nbd7.san, "Nbd7");
        EXPECT_EQ(nbd7.bestSAN, "Kd8");
        EXPECT_EQ(nbd7.before, GameEvaluation{150});
        EXPECT_EQ(nbd7.after, GameEvaluation{200 + 100 * (afterDepth - 11)});
        EXPECT_EQ(nbd7.centipawnLoss, 40);
        verdicts.push_back(nbd7.judgement);
        EXPECT_EQ(searchedMoves, (std::vector<std::pair<std::string, int>>{{"Nbd7", 12}}))
            << "only the move the engine did not choose, to the depth of its position's search";
        // The moves the engine itself chose are never judged, whatever the scores do.
        for (const MoveAssessment& a : assessments) {
            if (a.ply == 21) continue;
            EXPECT_EQ(a.judgement, std::nullopt) << a.san;
        }
    }
    EXPECT_EQ(verdicts[0], verdicts[1]);
    EXPECT_EQ(verdicts[0], std::nullopt);
}

// With the built-in engine every move's verdict, and every evaluation shown, is the same on
// every run: its searches count nodes on one thread, whatever the thread setting and the
// machine's load.
TEST(Analysis, TheBuiltInAnalysisIsTheSameOnEveryRun) {
    std::vector<GameAnalysisReport> reports;
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        PlayFixture f;
        auto& vm = f.make();
        vm.setAnalysisEngine(AnalysisEngineChoice::halvmark);
        vm.setAnalysisSecondsPerMove(0.2);
        vm.setSearchThreads(threads);
        ASSERT_EQ(vm.searchThreads(), threads);
        importFoolsMate(vm);
        vm.openGameAnalysis();
        f.settle();
        ASSERT_TRUE(vm.gameAnalysis());
        reports.push_back(*vm.gameAnalysis());
    }
    EXPECT_EQ(reports[0], reports[1]);
    EXPECT_EQ(reports[0].assessments[2].judgement, MoveJudgement::blunder) << "2. g4 allows mate";
}
