// Board input: taps, drags, the promotion choice, the keyboard cursor and position loading.
#include "ViewModelHarness.h"
#include "TestMoves.h"

namespace sendrovi::app::testing {
namespace {

// White to move with a pawn on e7 that can promote; Black's king on a8.
const QString kPromotion = QStringLiteral("k7/4P3/8/8/8/8/8/4K3 w - - 0 1");

// Each test gets its own harness and view model, so no selection, position or mode carries over
// from another test.
struct BoardInput : ::testing::Test {
    ViewModelHarness harness;
    // Points into the harness, which builds and holds the view model, so it is only used while
    // harness is alive, which is the test's lifetime.
    SolverViewModel* model = nullptr;
    void SetUp() override {
        model = &harness.make();
        // make() starts on a preset of its own, as the construction tests show, so loading kStart
        // here gives every test the same board to tap on.
        model->loadFEN(kStart);
    }
    // Reads the displayed position rather than currentPosition, so the checks see what the board
    // shows, such as a promotion that is still waiting for its piece.
    QString fen() const { return QString::fromStdString(model->displayedPosition().fen()); }
};

// The steps run in order on one model, and each result depends on the selection the step before it
// left behind.
TEST_F(BoardInput, TapsSelectRetargetAndClear) {
    struct Step {
        const char* tap;
        std::optional<const char*> selected;
        std::size_t targets;
    };
    // The target counts come from the start position: the g1 knight reaches f3 and h3, and the e2
    // pawn reaches e3 and e4, so both counts are 2.
    const std::vector<Step> steps = {
        {"g1", "g1", 2},         // a knight with two moves
        {"g1", "g1", 2},         // the same piece again stays selected
        {"e2", "e2", 2},         // another own piece takes the selection
        {"e7", std::nullopt, 0}, // an opposing piece that is no target clears it
        {"e4", std::nullopt, 0}, // an empty square without selection
    };
    for (const Step& step : steps) {
        // Labels any failure with the tapped square, because the loop runs every step through the
        // same EXPECTs.
        SCOPED_TRACE(step.tap);
        model->onSquareTapped(sq(step.tap));
        EXPECT_EQ(model->selectedSquare(),
                  step.selected ? std::optional<Square>(sq(*step.selected)) : std::nullopt);
        EXPECT_EQ(model->legalMovesForSelectedSquare().size(), step.targets);
    }
    // No tap played a move, because e4 came when nothing was selected.
    EXPECT_EQ(fen(), kStart);
}

TEST_F(BoardInput, ASolverMovePlaysAndBecomesTheWorkspacePosition) {
    // A tap on an own piece and then a tap on one of its legal targets plays the move.
    model->onSquareTapped(sq("e2"));
    model->onSquareTapped(sq("e4"));
    // Builds the expected FEN independently through Position, so the view model's result is
    // compared against the engine's own move application.
    Position expected = *Position::fromFEN(kStart.toStdString());
    expected.makeMove(Move(sq("e2"), sq("e4")));
    const QString after = QString::fromStdString(expected.fen());
    // Pins the reference to the expected board with Black to move, so the equality checks below
    // cannot pass on a wrong reference.
    EXPECT_TRUE(
        after.startsWith(QStringLiteral("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b")));
    // The displayed board, the workspace position and the FEN field must all agree, which is what
    // makes a played move the new workspace.
    EXPECT_EQ(fen(), after);
    EXPECT_EQ(QString::fromStdString(model->currentPosition().fen()), after);
    EXPECT_EQ(model->fenText(), after);
    // The played move is highlighted, and the selection and its targets are cleared for the next
    // move.
    EXPECT_EQ(model->highlightedMove(), Move(sq("e2"), sq("e4")));
    EXPECT_FALSE(model->selectedSquare());
    EXPECT_TRUE(model->legalMovesForSelectedSquare().empty());
}

TEST_F(BoardInput, APromotionWaitsForThePieceChoice) {
    model->loadFEN(kPromotion);
    model->onSquareTapped(sq("e7"));
    // Tapping a promotion square does not play the move; it only records a pending promotion,
    // leaving the board and the selection unchanged.
    model->onSquareTapped(sq("e8"));
    ASSERT_TRUE(model->pendingPromotion());
    EXPECT_EQ(model->pendingPromotion()->to, sq("e8"));
    EXPECT_EQ(model->selectedSquare(), sq("e7")); // the selection stays under the picker
    EXPECT_EQ(fen(), kPromotion);

    model->completePendingPromotion(PieceType::king); // no such move: only the choice ends
    EXPECT_FALSE(model->pendingPromotion());
    EXPECT_EQ(model->selectedSquare(), sq("e7"));
    EXPECT_EQ(fen(), kPromotion);

    // Because e7 is still selected, tapping e8 again reopens the choice without tapping the pawn
    // first.
    model->onSquareTapped(sq("e8"));
    model->completePendingPromotion(PieceType::rook);
    // The rook choice lands as a rook on e8 with Black to move, so the chosen piece really reaches
    // the board.
    EXPECT_EQ(fen(), QStringLiteral("k3R3/8/8/8/8/8/8/4K3 b - - 0 1"));
    EXPECT_FALSE(model->selectedSquare());
}

TEST_F(BoardInput, DragsPlayLikeTwoTaps) {
    // dragStarted returns whether the drag was accepted, and it refuses an empty square or a piece
    // of the side not to move, without selecting anything.
    EXPECT_FALSE(model->dragStarted(sq("e4"))); // empty
    EXPECT_FALSE(model->dragStarted(sq("e7"))); // not the side to move
    EXPECT_FALSE(model->selectedSquare());

    ASSERT_TRUE(model->dragStarted(sq("d2")));
    // Dropping on the source square keeps the selection, and dragSource is cleared once the drag
    // ends.
    model->dragEnded(sq("d2")); // dropped back: still selected
    EXPECT_EQ(model->selectedSquare(), sq("d2"));
    EXPECT_FALSE(model->dragSource());

    ASSERT_TRUE(model->dragStarted(sq("d2")));
    model->dragEnded(std::nullopt); // outside the board: nothing
    EXPECT_EQ(fen(), kStart);

    ASSERT_TRUE(model->dragStarted(sq("d2")));
    // A drop on a legal target plays the move exactly as a tap on d2 and then on d4 would.
    model->dragEnded(sq("d4"));
    EXPECT_EQ(model->highlightedMove(), Move(sq("d2"), sq("d4")));
}

TEST_F(BoardInput, TrainerAndPlayRefuseTapsWhenNotTheirTurn) {
    // The trainer starts its preset (a white bishop on c4) and searches its line first.
    model->setActiveMode(AppMode::trainer);
    // Runs the trainer's queued search and then delivers its results, so the preset and its line
    // are in place before the taps are tested.
    harness.runner->runAll();
    ViewModelHarness::deliver();
    // In these three states the trainer refuses taps, so c4 is never selected.
    for (const TrainerState state :
         {TrainerState::wrongMove, TrainerState::solved, TrainerState::correctMove}) {
        model->setTrainerState(state);
        model->onSquareTapped(sq("c4"));
        EXPECT_FALSE(model->selectedSquare());
    }
    // While a hint is shown, the player may still touch pieces.
    model->setTrainerState(TrainerState::hintActive);
    model->onSquareTapped(sq("c4"));
    EXPECT_EQ(model->selectedSquare(), sq("c4"));

    model->setActiveMode(AppMode::play);
    // Puts the start position on the board so e2 holds a white pawn of the side to move; a refused
    // tap is then due only to the pause or the result.
    model->setDisplayedPosition(*Position::fromFEN(kStart.toStdString()));
    model->setIsGamePaused(true);
    model->onSquareTapped(sq("e2"));
    EXPECT_FALSE(model->selectedSquare());
    model->setIsGamePaused(false);
    // A finished game refuses taps just as a paused one does.
    model->setGameResult(GameResult::resigned(Color::black));
    model->onSquareTapped(sq("e2"));
    EXPECT_FALSE(model->selectedSquare());
}

TEST_F(BoardInput, TheCursorStopsAtTheEdges) {
    struct Case {
        const char* from;
        bool flipped;
        CursorDirection direction;
        const char* to;
    };
    // With the board flipped the directions are mirrored: up takes e2 to e1 and left takes e2 to
    // f2. A move past an edge, such as e8 up or a1 left, leaves the cursor where it is.
    const std::vector<Case> cases = {
        {"e2", false, CursorDirection::up, "e3"},   {"e8", false, CursorDirection::up, "e8"},
        {"a1", false, CursorDirection::left, "a1"}, {"h4", false, CursorDirection::right, "h4"},
        {"e2", true, CursorDirection::up, "e1"},    {"e2", true, CursorDirection::left, "f2"},
        {"a1", true, CursorDirection::down, "a2"},  {"d5", false, CursorDirection::down, "d4"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.from);
        // Every case sets both the flip and the cursor itself, so the outcome does not depend on
        // the order of the cases.
        model->setFlipBoard(testCase.flipped);
        model->setBoardCursor(sq(testCase.from));
        model->moveBoardCursor(testCase.direction);
        EXPECT_EQ(model->boardCursor(), sq(testCase.to));
    }
    model->setFlipBoard(false);
    model->setBoardCursor(sq("g1"));
    // Activating the cursor acts like a tap on its square, which selects the g1 knight.
    model->activateBoardCursor();
    EXPECT_EQ(model->selectedSquare(), sq("g1"));
    model->clearBoardSelection();
    EXPECT_FALSE(model->selectedSquare());
}

TEST_F(BoardInput, LoadingAFen) {
    // Leading and trailing spaces are trimmed before the text is stored and parsed.
    model->loadFEN(QStringLiteral("  k7/8/8/8/8/8/8/K7 w - - 0 1  "));
    EXPECT_EQ(model->fenText(), QStringLiteral("k7/8/8/8/8/8/8/K7 w - - 0 1"));
    EXPECT_TRUE(model->isFENValid());

    model->setFenText(QStringLiteral("kein FEN"));
    // setFenText only changes the field; onFENChanged parses it. A failed parse keeps the typed
    // text and an error message, while the board stays on the last valid position.
    model->onFENChanged();
    EXPECT_FALSE(model->isFENValid());
    EXPECT_TRUE(model->fenErrorMessage());
    EXPECT_EQ(model->fenText(), QStringLiteral("kein FEN"));
    EXPECT_EQ(fen(), QStringLiteral("k7/8/8/8/8/8/8/K7 w - - 0 1"));

    const PuzzlePreset& preset = SolverViewModel::samplePresets()[0];
    // A preset sets the current preset and the board, and it restores the valid flag left false by
    // the bad text above.
    model->loadPreset(preset);
    EXPECT_EQ(model->currentPreset(), preset);
    EXPECT_EQ(fen(), preset.fen);
    EXPECT_TRUE(model->isFENValid());
}

TEST_F(BoardInput, ModeSwitches) {
    model->onSquareTapped(sq("e2"));
    // Setting the mode that is already active keeps the selection, so nothing is reset.
    model->setActiveMode(AppMode::solver); // the same mode: nothing happens
    EXPECT_EQ(model->selectedSquare(), sq("e2"));

    // Entering the editor drops the solver's selection.
    model->setActiveMode(AppMode::editor);
    EXPECT_FALSE(model->selectedSquare());
    Position edited = model->displayedPosition();
    edited.setPiece(std::nullopt, sq("d8"));
    model->setDisplayedPosition(edited);
    // Leaving the editor makes the edited board, here without the d8 queen, both the workspace
    // position and the FEN text.
    model->setActiveMode(AppMode::solver);
    EXPECT_EQ(QString::fromStdString(model->currentPosition().fen()),
              QString::fromStdString(edited.fen()));
    EXPECT_EQ(model->fenText(), QString::fromStdString(edited.fen()));
    EXPECT_TRUE(model->isFENValid());

    model->setActiveMode(AppMode::editor);
    Position kingless = model->displayedPosition();
    kingless.setPiece(std::nullopt, sq("e8"));
    model->setDisplayedPosition(kingless);
    // A board with no black king is still handed over on leaving the editor, but it is flagged
    // invalid with a message.
    model->setActiveMode(AppMode::solver);
    EXPECT_FALSE(model->isFENValid());
    EXPECT_TRUE(model->fenErrorMessage());
}

TEST_F(BoardInput, CheckIsOnTheRealKingOfTheSideToMove) {
    // The h1 rook checks the white king on e1; the a1 rook checks the black king on a8; the b1
    // rook gives no check, so there is no checked king square.
    const std::pair<const char*, std::optional<Square>> cases[] = {
        {"k7/8/8/8/8/8/8/4K2r w - - 0 1", sq("e1")},
        {"k7/8/8/8/8/8/8/R3K3 b - - 0 1", sq("a8")},
        {"k7/8/8/8/8/8/8/1R2K3 w - - 0 1", std::nullopt},
    };
    // Inside the loop, fen names the case's string and hides the fixture's fen() method.
    for (const auto& [fen, king] : cases) {
        model->loadFEN(QString::fromLatin1(fen));
        EXPECT_EQ(model->checkedKingSquare(), king) << fen;
        EXPECT_EQ(model->isSideToMoveInCheck(), king.has_value()) << fen;
    }
    // The editor allows a side without a king: its empty, attacked e1 is no check.
    model->setActiveMode(AppMode::editor);
    Position kingless = *Position::fromFEN("k7/8/8/8/8/8/8/r3K3 w - - 0 1");
    // Removing the white king from e1 leaves the a1 rook attacking an empty square, so
    // checkedKingSquare must look for a real king there.
    kingless.setPiece(std::nullopt, sq("e1"));
    model->setDisplayedPosition(kingless);
    EXPECT_FALSE(model->isSideToMoveInCheck());
    EXPECT_EQ(model->checkedKingSquare(), std::nullopt);
}

TEST_F(BoardInput, PuzzleMenuCommandsSwitchToTheirMode) {
    const PuzzlePreset& preset = SolverViewModel::samplePresets().front();
    model->setActiveMode(AppMode::play);
    // Opening a preset from play mode switches to the solver and loads the preset as the
    // workspace.
    model->openPreset(preset);
    EXPECT_EQ(model->activeMode(), AppMode::solver);
    EXPECT_EQ(model->fenText(), preset.fen);
    EXPECT_EQ(model->currentPreset().fen, preset.fen);
    EXPECT_EQ(QString::fromStdString(model->currentPosition().fen()),
              QString::fromStdString(Position::fromFEN(preset.fen.toStdString())->fen()));

    // In the trainer the puzzle is trained, not loaded into the solver.
    model->setActiveMode(AppMode::trainer);
    const PuzzlePreset& other = SolverViewModel::samplePresets().back();
    model->openPreset(other);
    EXPECT_EQ(model->activeMode(), AppMode::trainer);
    EXPECT_EQ(model->currentPreset().fen, other.fen);
    // In the trainer the puzzle starts fresh, in the ready state.
    EXPECT_EQ(model->trainerState(), TrainerState::ready);

    model->setActiveMode(AppMode::editor);
    // Each of these commands switches to the trainer and opens its sheet from any other mode.
    model->openSavedPuzzlesInTrainer();
    EXPECT_EQ(model->activeMode(), AppMode::trainer);
    EXPECT_TRUE(model->showSavedPuzzlesSheet());
    // Closes the first sheet before the next command, so the second check depends only on
    // openLoadByIdSheetInTrainer.
    model->setShowSavedPuzzlesSheet(false);
    model->setActiveMode(AppMode::solver);
    model->openLoadByIdSheetInTrainer();
    EXPECT_EQ(model->activeMode(), AppMode::trainer);
    EXPECT_TRUE(model->showLoadByIdSheet());
}

TEST(PromotionMoves, OnlyPawnsReachingTheLastRankOfTheSideToMove) {
    const Position whiteToMove = *Position::fromFEN("k7/6P1/8/8/8/8/8/K6R w - - 0 1");
    const Position blackToMove = *Position::fromFEN("k7/6P1/8/8/8/8/8/K6R b - - 0 1");
    // A move counts as a promotion only when a pawn of the side to move reaches that side's last
    // rank. With Black to move the g7 pawn is not Black's, the h1 rook is no pawn, and c3 is
    // empty, so those three are false.
    EXPECT_TRUE(SolverViewModel::isPromotionMove(sq("g7"), sq("g8"), whiteToMove));
    EXPECT_FALSE(SolverViewModel::isPromotionMove(sq("g7"), sq("g8"), blackToMove));
    EXPECT_FALSE(SolverViewModel::isPromotionMove(sq("h1"), sq("h8"), whiteToMove));
    EXPECT_FALSE(SolverViewModel::isPromotionMove(sq("c3"), sq("c8"), whiteToMove));
}

} // namespace
} // namespace sendrovi::app::testing
