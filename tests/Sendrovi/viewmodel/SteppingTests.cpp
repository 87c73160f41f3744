// Goals, stepping through lines, autoplay on fake time, the table verdict and the small
// text helpers of the solver.
#include "ViewModelHarness.h"

#include "evaluation/EndgameTablebase.h"
#include "models/PuzzleSheetLayout.h"
#include "uci/UCILine.h"
#include "TableWaiting.h"
#include "TestMoves.h"

#include <QTimeZone>

namespace sendrovi::app::testing {
namespace {

// Makes a ranked line whose best move is its first move, so moves must not be empty; its SAN list
// stays empty until set.
SearchLine line(int rank, std::vector<Move> moves) {
    SearchLine result;
    result.rank = rank;
    result.bestMove = moves.front();
    result.principalVariation = std::move(moves);
    return result;
}

// Each test starts from the start position already solved. The backend answers with three lines:
// the main line e4 e5 Nf3 first, then d4 d5, then c4. Only the first two get SAN text.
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
        // The fake backend hands this result to the next solve.
        harness.backend->searchAnswer = result;
        model->solve();
        // The search finishes only once the runner runs its queued work and the harness delivers
        // the answer; the assert stops the test if no result arrived.
        harness.runner->runAll();
        ViewModelHarness::deliver();
        ASSERT_TRUE(model->searchResult());
    }
};

// Steps are clamped to the range 0 to 3, the number of moves in the line, so 7 shows 3 and -2
// shows 0. The highlight is the move that led to the shown step and the arrow is the move after
// it, so step 0 has no highlight and step 3 no arrow.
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
        // The expected position is built by replaying the line's first moves from the start; the
        // board and the FEN text must both match it.
        Position expected = *Position::fromFEN(kStart.toStdString());
        for (int i = 0; i < testCase.shown; ++i)
            expected.makeMove(mainLine[static_cast<std::size_t>(i)]);
        EXPECT_EQ(model->displayedPosition().fen(), expected.fen());
        EXPECT_EQ(model->fenText().toStdString(), expected.fen());
    }
    // Stepping past either end leaves the step where it is.
    model->goToEnd();
    model->stepForward();
    EXPECT_EQ(model->activePvStep(), 3);
    model->goToStart();
    model->stepBackward();
    EXPECT_EQ(model->activePvStep(), 0);
}

// Choosing the second line resets the step to 0, points the arrow at d2d4 and switches the SAN
// text. Index 3 is past the three lines and is ignored.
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
    // The line starts with Black's e7e5 while White is to move, so it cannot be played; stepping
    // into it drops the whole result and leaves the start position shown.
    SearchResult stale(move("e7", "e5"), {move("e7", "e5")}, 0, false, std::nullopt, 1, 1, 0.1, {},
                       {}, {});
    model->setSearchResult(stale);
    model->goToStep(1);
    EXPECT_FALSE(model->searchResult());
    EXPECT_EQ(model->activePvStep(), 0);
    EXPECT_FALSE(model->arrowMove());
    EXPECT_EQ(QString::fromStdString(model->displayedPosition().fen()), kStart);
}

// Autoplay ticks every 0.85 s of fake time. Nothing happens at 0.84; steps 1, 2 and 3 come at
// 0.85, 1.7 and 2.55. At 3.4 the tick finds the end of the line, stops autoplay and removes the
// timer.
TEST_F(Stepping, AutoplayStepsEveryIntervalAndStopsAtTheEnd) {
    FakeScheduler& time = *harness.scheduler;
    model->startAutoplay();
    model->startAutoplay(); // twice: still one timer
    EXPECT_TRUE(model->isPlayingAutoplay());
    EXPECT_EQ(time.activeTimerCount(), 1u);
    time.advance(0.84);
    EXPECT_EQ(model->activePvStep(), 0);
    for (int expected : {1, 2, 3}) {
        // Advancing by the difference reaches the absolute time of 0.85 times the expected step.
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
    // The second toggle stops the run that the first one restarted.
    model->toggleAutoplay();
    EXPECT_FALSE(model->isPlayingAutoplay());
    EXPECT_EQ(time.activeTimerCount(), 0u);
}

// loadFEN clears the result, so there is no line to play and no timer is made.
TEST_F(Stepping, AutoplayNeedsTheSolverAndALine) {
    model->loadFEN(kStart);
    model->startAutoplay();
    EXPECT_FALSE(model->isPlayingAutoplay());
    EXPECT_EQ(harness.scheduler->activeTimerCount(), 0u);
}

// The rules the step buttons are enabled by, and that the operations obey.
TEST_F(Stepping, StepRulesByStateAndTheOperationsObeyThem) {
    // The cases share one model in this order, so "no line" clears the result while the editor
    // mode from the case before is still active.
    struct Case {
        const char* state;
        std::function<void()> reach;
        bool step, backward, forward;
    };
    const std::vector<Case> cases = {
        {"start of the line", [&] { model->goToStep(0); }, true, false, true},
        {"inside the line", [&] { model->goToStep(1); }, true, true, true},
        {"end of the line", [&] { model->goToStep(3); }, true, true, false},
        {"another mode", [&] { model->setActiveMode(AppMode::editor); }, false, false, false},
        {"no line", [&] { model->setSearchResult(std::nullopt); }, false, false, false},
    };
    for (const Case& c : cases) {
        c.reach();
        EXPECT_EQ(model->canStep(), c.step) << c.state;
        EXPECT_EQ(model->canStepBackward(), c.backward) << c.state;
        EXPECT_EQ(model->canStepForward(), c.forward) << c.state;
        const int shown = model->activePvStep();
        // Steps forward, then back. When the forward step moved, one extra step back first returns
        // to the shown step, so inside the line at 1 the checks see 2 and then 0.
        model->stepForward();
        EXPECT_EQ(model->activePvStep(), c.forward ? shown + 1 : shown) << c.state;
        if (c.forward) model->stepBackward();
        model->stepBackward();
        EXPECT_EQ(model->activePvStep(), c.backward ? shown - 1 : shown) << c.state;
        // Where stepping is not allowed, neither a jump to step 2 nor autoplay may change the
        // shown step.
        if (!c.step) {
            model->goToStep(2);
            model->startAutoplay();
            EXPECT_EQ(model->activePvStep(), shown) << c.state;
            EXPECT_FALSE(model->isPlayingAutoplay()) << c.state;
        }
    }
}

// The defaults are free and 2 moves, and a free goal ignores the count. The count is clamped to 1
// through 6 (0 gives 1, 9 gives 6), and changing the kind keeps the count.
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

// A free goal has no label, and the note keeps the option names in the order given, unsorted. The
// short date is day.month.year hours:minutes with the seconds cut off, so 23:59:59 shows as 23:59.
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
    // The built-in KQK table is waited for before the first position is loaded.
    sendrovi::testing::waitForTable(TablebaseMaterial::kqk);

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
    // Setting a path starts the load at once; it completes only when the runner runs and the
    // harness delivers.
    model.setSyzygyPath(QStringLiteral(HALVMARK_TEST_DATA_DIR "/syzygy"));
    EXPECT_TRUE(model.isLoadingSyzygy());
    EXPECT_FALSE(model.tablebaseVerdict());
    harness.runner->runAll();
    ViewModelHarness::deliver();
    EXPECT_FALSE(model.isLoadingSyzygy());
    // At least the three-piece tables have to be found in the test data.
    EXPECT_GE(model.syzygyLargest(), 3);
    const auto syzygy = model.tablebaseVerdict();
    ASSERT_TRUE(syzygy);
    EXPECT_TRUE(syzygy->startsWith(QStringLiteral("Syzygy: für Weiß "))) << syzygy->toStdString();
    // Asking a second time gives the same text.
    EXPECT_EQ(model.tablebaseVerdict(), syzygy);

    // Clearing the path unloads the tables once the queued work runs, leaving largest size 0 and
    // no verdict for KBB.
    model.setSyzygyPath(std::nullopt);
    harness.runner->runAll();
    ViewModelHarness::deliver();
    EXPECT_EQ(model.syzygyLargest(), 0);
    EXPECT_FALSE(model.tablebaseVerdict());
}

// "Lösen" after stepping solved the line's start while the board and the FEN field showed a
// step; the time mode stopped at the depth slider although the time allowed more.
TEST_F(Stepping, SolveTakesTheShownStepAndTheTimeModeIsNotBoundByTheSlider) {
    model->goToStep(2);
    const std::string shown = model->displayedPosition().fen();
    EXPECT_EQ(model->fenText().toStdString(), shown);
    model->setSearchMode(SearchMode::time);
    model->setSearchTimeLimit(2.0);
    model->solve();
    harness.runner->runAll();
    ViewModelHarness::deliver();
    const auto calls = harness.backend->calls();
    // The fixture's solve is the first backend call and this one the second.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls.back().fen, shown);
    // Solving from a step makes the shown position the solver's current one.
    EXPECT_EQ(model->currentPosition().fen(), shown);
    EXPECT_EQ(calls.back().timeLimit, 2.0);
    // In time mode the depth handed over is above 60, beyond the slider's upper bound of 16, while
    // the first call, made in depth mode, carried the slider's value.
    EXPECT_GT(calls.back().maxDepth, 60);
    EXPECT_EQ(calls.front().maxDepth, model->maxDepth()) << "the depth mode keeps the slider";
}

// An invalid text typed after a result left the old evaluation beside the error.
TEST_F(Stepping, AnInvalidFenClearsTheResultButKeepsTheBoard) {
    // This is the board's position before the bad text, and it has to survive it.
    const std::string board = model->currentPosition().fen();
    model->loadFEN(QStringLiteral("kein FEN"));
    EXPECT_FALSE(model->isFENValid());
    EXPECT_FALSE(model->searchResult());
    EXPECT_FALSE(model->arrowMove());
    EXPECT_EQ(model->currentPosition().fen(), board);
}

// The trainer and a game put their own positions on the board; leaving the solver for them
// lost its position and result.
TEST_F(Stepping, ReturningToTheSolverBringsBackItsPositionAndResult) {
    // The second line at step 1 is the state that has to come back after each other mode.
    model->selectPvLine(1);
    model->goToStep(1);
    const std::string shown = model->displayedPosition().fen();
    const std::string current = model->currentPosition().fen();
    for (AppMode other : {AppMode::trainer, AppMode::play}) {
        SCOPED_TRACE(rawValue(other).toStdString());
        model->setActiveMode(other);
        // Lets any work the other mode started finish and deliver before its board is checked.
        harness.runner->runAll();
        ViewModelHarness::deliver();
        // The other mode must show a different board, or the restore checks below would prove
        // nothing.
        ASSERT_NE(model->displayedPosition().fen(), shown);
        model->setActiveMode(AppMode::solver);
        EXPECT_EQ(model->displayedPosition().fen(), shown);
        EXPECT_EQ(model->currentPosition().fen(), current);
        EXPECT_EQ(model->fenText().toStdString(), shown);
        ASSERT_TRUE(model->searchResult());
        EXPECT_EQ(model->searchResult()->lines.size(), 3u);
        EXPECT_EQ(model->activePvLineIndex(), 1);
        EXPECT_EQ(model->activePvStep(), 1);
        EXPECT_FALSE(model->isSolving());
    }

    // A text still being corrected comes back as typed, with its error.
    model->setFenText(QStringLiteral("kein FEN"));
    // onFENChanged checks the typed text and leaves the error message kept here for comparison.
    model->onFENChanged();
    const auto error = model->fenErrorMessage();
    ASSERT_TRUE(error);
    model->setActiveMode(AppMode::trainer);
    model->setActiveMode(AppMode::solver);
    EXPECT_EQ(model->fenText(), QStringLiteral("kein FEN"));
    EXPECT_FALSE(model->isFENValid());
    EXPECT_EQ(model->fenErrorMessage(), error);
    // The solver's position stays the last valid one, not the typed text.
    EXPECT_EQ(model->currentPosition().fen(), current);
}

// Through the editor the solver came back with a game's or the trainer's position under its
// own old result, or lost its problem altogether.
TEST_F(Stepping, AnySequenceOfModesBringsTheSolverBackAsItWas) {
    // Each sequence starts from the main line at step 2, because every pass of the loop ends back
    // in the solver.
    model->selectPvLine(0);
    model->goToStep(2);
    const std::string shown = model->displayedPosition().fen();
    const std::string current = model->currentPosition().fen();
    const std::vector<std::vector<AppMode>> sequences = {
        {AppMode::trainer, AppMode::play, AppMode::editor},
        {AppMode::play, AppMode::editor},
        {AppMode::trainer, AppMode::editor},
        {AppMode::editor},
        {AppMode::editor, AppMode::play, AppMode::trainer},
    };
    for (const auto& sequence : sequences) {
        std::string trace;
        for (AppMode mode : sequence)
            trace += rawValue(mode).toStdString() + " ";
        SCOPED_TRACE(trace);
        for (AppMode mode : sequence) {
            model->setActiveMode(mode);
            harness.runner->runAll();
            ViewModelHarness::deliver();
            // Another mode's board shows none of the solver's line, step or last move.
            EXPECT_EQ(model->activePvStep(), 0) << rawValue(mode).toStdString();
            EXPECT_TRUE(model->currentPvMoves().empty()) << rawValue(mode).toStdString();
            // In play mode the highlight is the game's last move, or nothing before the first
            // move.
            if (mode == AppMode::play) {
                const auto& game = model->playedGameMoves();
                EXPECT_EQ(model->highlightedMove(),
                          game.empty() ? std::nullopt : std::optional<Move>(game.back()));
            }
        }
        model->setActiveMode(AppMode::solver);
        EXPECT_EQ(model->displayedPosition().fen(), shown);
        EXPECT_EQ(model->currentPosition().fen(), current);
        ASSERT_TRUE(model->searchResult());
        EXPECT_EQ(model->searchResult()->lines.size(), 3u);
        EXPECT_EQ(model->activePvStep(), 2);
        EXPECT_EQ(model->activePvLineIndex(), 0);
    }

    // A position changed in the editor is the solver's new problem, without the old result.
    model->setActiveMode(AppMode::play);
    model->setActiveMode(AppMode::editor);
    // No editor piece is selected before the tap, and whatever the editor board then shows is
    // taken as the edited position.
    model->setEditorSelectedPiece(std::nullopt);
    model->onSquareTapped(sq("a1"));
    const std::string edited = model->displayedPosition().fen();
    // Passing through the trainer on the way back still brings the edited position, not the old
    // problem.
    model->setActiveMode(AppMode::trainer);
    model->setActiveMode(AppMode::solver);
    EXPECT_EQ(model->currentPosition().fen(), edited);
    EXPECT_EQ(model->displayedPosition().fen(), edited);
    EXPECT_FALSE(model->searchResult());
    EXPECT_EQ(model->activePvStep(), 0);
}

// A loaded game is moves, not a search: no "Bewertung: +0.00", no goal taken as its task.
TEST(GameLine, ALoadedGameShowsItsMovesWithoutAnEvaluation) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    model.setSearchGoal(SearchGoal::mateIn(4));
    ASSERT_TRUE(model.loadPGN(QStringLiteral("1. e4 e5 2. Nf3 Nc6 *")));
    ASSERT_TRUE(model.searchResult());
    EXPECT_TRUE(model.searchResultIsGame());
    ASSERT_EQ(model.searchResult()->lines.size(), 1u);
    EXPECT_EQ(model.searchResult()->lines.front().pvSAN.size(), 4u);
    EXPECT_FALSE(model.currentPGNExport().contains("Bewertung"));
    const PuzzleSheetContent sheet = model.puzzleSheetContent();
    EXPECT_FALSE(sheet.task.contains("Matt in 4")) << sheet.task.toStdString();
    for (const QString& text : sheet.solutionLines)
        EXPECT_FALSE(text.contains("Tiefe")) << text.toStdString();

    // A search result afterwards is a search again.
    model.setSearchResult(SearchResult());
    // A plain SearchResult clears the game flag.
    EXPECT_FALSE(model.searchResultIsGame());
}

// The outside engine's mate line put on the board read "Bewertung: +0.00".
TEST(GameLine, AnOutsideEnginesLineKeepsItsScore) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    // Both info lines are shown on this position one after the other, and each time the result's
    // first line must carry that info's score.
    model.loadFEN(QStringLiteral("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1"));
    // A mate in 1 is expected as score 30000 and a centipawn score as its own value, -57.
    const struct {
        const char* info;
        bool isMate;
        std::optional<int> mateIn;
        int score;
    } cases[] = {
        {"info depth 12 multipv 1 score mate 1 pv d1d8", true, 1, 30000},
        {"info depth 12 multipv 1 score cp -57 pv g1f1", false, std::nullopt, -57},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.info);
        // UCILine::parse reads the info text, and ExternalAnalysisLine::make ties it to the
        // current position before it is shown.
        const auto parsed = UCILine::parse(c.info);
        ASSERT_TRUE(parsed);
        model.showExternalLine(ExternalAnalysisLine::make(*parsed, model.currentPosition()));
        ASSERT_TRUE(model.searchResult());
        EXPECT_FALSE(model.searchResultIsGame());
        const SearchLine& line = model.searchResult()->lines.front();
        EXPECT_EQ(line.isMate, c.isMate);
        EXPECT_EQ(line.mateInMoves, c.mateIn);
        EXPECT_EQ(line.score, c.score);
    }
}

} // namespace
} // namespace sendrovi::app::testing
