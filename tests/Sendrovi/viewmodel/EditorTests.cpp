// The board editor: the edit transaction, its history, the king rule, castling, en passant,
// counters, clearing, validation and the hand-over to the solver.
#include "ViewModelHarness.h"
#include "TestMoves.h"

#include <functional>

namespace sendrovi::app::testing {
namespace {

std::string fenOf(const SolverViewModel& model) {
    // Reads the displayed position, because that is the board the editor changes.
    return model.displayedPosition().fen();
}

// A view model in the editor on the given position.
SolverViewModel& editorOn(ViewModelHarness& harness, const char* fen) {
    SolverViewModel& model = harness.make();
    // The FEN is loaded before entering the editor, so the start board is also the workspace and
    // the edit history starts out empty.
    model.loadFEN(QString::fromLatin1(fen));
    model.setActiveMode(AppMode::editor);
    return model;
}

const char* const kKings = "4k3/8/8/8/8/8/8/4K3 w - - 0 1";
const char* const kCastling = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";

TEST(Editor, EditsChangeTheBoardAndRecordOnlyRealChanges) {
    const Piece whiteQueen(Color::white, PieceType::queen);
    const Piece whiteKing(Color::white, PieceType::king);
    const Piece blackKing(Color::black, PieceType::king);
    struct Case {
        const char* name;
        const char* start;
        std::function<void(SolverViewModel&)> edit;
        const char* fen; // after the edit
        // The number of history entries the edit recorded, which is 0 when the edit left the board
        // unchanged.
        std::size_t undo;
    };
    const Case cases[] = {
        {"eraser on an empty square", kKings,
         [](SolverViewModel& m) {
             m.setEditorSelectedPiece(std::nullopt);
             m.onSquareTapped(sq("d4"));
         },
         kKings, 0},
        {"queen placed", kKings,
         [&](SolverViewModel& m) {
             m.setEditorSelectedPiece(whiteQueen);
             m.onSquareTapped(sq("d4"));
         },
         "4k3/8/8/8/3Q4/8/8/4K3 w - - 0 1", 1},
        {"same piece again removes it", kKings,
         [&](SolverViewModel& m) {
             m.setEditorSelectedPiece(whiteQueen);
             m.onSquareTapped(sq("d4"));
             // The second tap with the same piece removes the queen; both taps are recorded, so
             // the undo count is 2 even though the final board equals the start.
             m.onSquareTapped(sq("d4"));
         },
         kKings, 2},
        {"a second white king moves the first", kKings,
         [&](SolverViewModel& m) {
             // Placing a second white king moves the existing one from e1 to g1 in a single
             // recorded change.
             m.setEditorSelectedPiece(whiteKing);
             m.onSquareTapped(sq("g1"));
         },
         "4k3/8/8/8/8/8/8/6K1 w - - 0 1", 1},
        {"a black king leaves the white one alone", kKings,
         [&](SolverViewModel& m) {
             m.setEditorSelectedPiece(blackKing);
             m.onSquareTapped(sq("a8"));
         },
         "k7/8/8/8/8/8/8/4K3 w - - 0 1", 1},
        {"rook dragged away drops its castling right for good", kCastling,
         [](SolverViewModel& m) {
             ASSERT_TRUE(m.dragStarted(sq("h1")));
             m.dragEnded(sq("h4"));
             ASSERT_TRUE(m.dragStarted(sq("h4")));
             // Moving the rook off h1 drops the K right, and moving it back does not restore it,
             // so only Qkq remain after two changes.
             m.dragEnded(sq("h1"));
         },
         "r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", 2},
        {"dragged off the board", kCastling,
         [](SolverViewModel& m) {
             ASSERT_TRUE(m.dragStarted(sq("a8")));
             // A piece dropped outside the board is removed; here the a8 rook goes and takes
             // Black's queenside right with it.
             m.dragEnded(std::nullopt);
         },
         "4k2r/8/8/8/8/8/8/R3K2R w KQk - 0 1", 1},
        {"dropped on its own square", kCastling,
         [](SolverViewModel& m) {
             ASSERT_TRUE(m.dragStarted(sq("a1")));
             m.dragEnded(sq("a1"));
         },
         kCastling, 0},
        {"no drag from an empty square", kKings,
         [](SolverViewModel& m) { EXPECT_FALSE(m.dragStarted(sq("d4"))); }, kKings, 0},
        {"castling right the placement forbids", kKings,
         [](SolverViewModel& m) { m.toggleEditorCastling(CastlingRights::blackQueenside); }, kKings,
         0},
        {"castling toggled off and on", kCastling,
         [](SolverViewModel& m) {
             // whiteBoth clears K and Q and blackKingside clears k; whiteKingside then sets K
             // again, leaving Kq after three recorded changes.
             m.toggleEditorCastling(CastlingRights::whiteBoth);
             m.toggleEditorCastling(CastlingRights::blackKingside);
             m.toggleEditorCastling(CastlingRights::whiteKingside);
         },
         "r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1", 3},
        {"side to move already to move", kKings,
         [](SolverViewModel& m) { m.setEditorSideToMove(Color::white); }, kKings, 0},
        {"side change drops the en-passant square", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
         [](SolverViewModel& m) { m.setEditorSideToMove(Color::black); },
         "4k3/8/8/3pP3/8/8/8/4K3 b - - 0 1", 1},
        {"en-passant square that is no candidate", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1",
         [](SolverViewModel& m) { m.setEditorEnPassantSquare(sq("a6")); },
         "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", 0},
        {"en-passant candidate", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1",
         [](SolverViewModel& m) {
             // d6 is the only candidate, because only the d5 pawn stands beside the white e5 pawn.
             EXPECT_EQ(m.editorEnPassantCandidates(), std::vector<Square>{sq("d6")});
             m.setEditorEnPassantSquare(sq("d6"));
         },
         "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", 1},
        {"counters clamped", "4k3/8/8/8/8/8/8/4K3 w - - 7 12",
         [](SolverViewModel& m) { m.setEditorMoveCounters(-3, 0); }, kKings, 1},
        {"cleared board keeps the side to move", "4k3/8/8/8/8/8/8/4K3 b - - 7 12",
         [](SolverViewModel& m) { m.clearEditorBoard(); }, "8/8/8/8/8/8/8/8 b - - 0 1", 1},
        {"start position", kKings, [](SolverViewModel& m) { m.resetEditorToInitial(); },
         "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh harness for every case keeps the cases' histories and positions apart.
        ViewModelHarness harness;
        SolverViewModel& model = editorOn(harness, c.start);
        c.edit(model);
        EXPECT_EQ(fenOf(model), c.fen);
        EXPECT_EQ(model.editorUndoStack().size(), c.undo);
        // Every recorded edit made the edited position the workspace's.
        EXPECT_EQ(model.currentPosition().fen(), c.undo > 0 ? c.fen : c.start);
        EXPECT_EQ(model.fenText().toStdString(), c.undo > 0 ? c.fen : c.start);
    }
}

// The menu's undo and redo: in the editor its changes with its buttons' rules; in any other mode
// the focused text field's typing, so they stay enabled there whatever the editor's history.
TEST(Editor, TheMenusUndoGoesToTheEditorOnlyInTheEditor) {
    ViewModelHarness harness;
    SolverViewModel& model = editorOn(harness, kKings);
    // In the editor, the menu's undo and redo follow the editor's own history.
    EXPECT_TRUE(model.menuUndoGoesToEditor());
    EXPECT_FALSE(model.canMenuUndo());
    EXPECT_FALSE(model.canMenuRedo());
    model.setEditorSelectedPiece(Piece(Color::white, PieceType::queen));
    model.onSquareTapped(sq("d4"));
    EXPECT_TRUE(model.canMenuUndo());
    EXPECT_FALSE(model.canMenuRedo());
    model.undoEditorChange();
    EXPECT_FALSE(model.canMenuUndo());
    EXPECT_TRUE(model.canMenuRedo());
    // Outside the editor the menu commands go to text typing, so both stay enabled although the
    // editor's history still holds a redo entry.
    for (AppMode mode : {AppMode::solver, AppMode::trainer, AppMode::play}) {
        model.setActiveMode(mode);
        EXPECT_FALSE(model.menuUndoGoesToEditor()) << rawValue(mode).toStdString();
        EXPECT_TRUE(model.canMenuUndo()) << rawValue(mode).toStdString();
        EXPECT_TRUE(model.canMenuRedo()) << rawValue(mode).toStdString();
    }
}

TEST(Editor, UndoAndRedoWalkTheHistory) {
    ViewModelHarness harness;
    SolverViewModel& model = editorOn(harness, kKings);
    // Undoing with an empty history leaves the board as it is.
    model.undoEditorChange(); // nothing to undo
    EXPECT_EQ(fenOf(model), kKings);

    model.setEditorSelectedPiece(Piece(Color::white, PieceType::king));
    model.onSquareTapped(sq("g1"));
    model.setEditorSelectedPiece(Piece(Color::white, PieceType::queen));
    model.onSquareTapped(sq("d4"));
    model.undoEditorChange();
    // Two undos take back the queen and then the king move, leaving two redo entries.
    model.undoEditorChange();
    EXPECT_EQ(fenOf(model), kKings); // the king is back on e1
    EXPECT_EQ(model.editorRedoStack().size(), 2u);
    // Redo re-applies the most recently undone change, which is the king move to g1; the queen
    // stays off the board.
    model.redoEditorChange();
    EXPECT_EQ(fenOf(model), "4k3/8/8/8/8/8/8/6K1 w - - 0 1");
    // Redo also updates the workspace position.
    EXPECT_EQ(model.currentPosition().fen(), fenOf(model));

    // An edit that changes nothing keeps the redo list; a real one empties it.
    model.setEditorSelectedPiece(std::nullopt);
    // The eraser on the empty a3 changes nothing, so the redo entry survives.
    model.onSquareTapped(sq("a3"));
    EXPECT_EQ(model.editorRedoStack().size(), 1u);
    // Erasing the black king is a real change: it empties the redo list, leaving the king move and
    // this erase as the two undo entries.
    model.onSquareTapped(sq("e8"));
    EXPECT_TRUE(model.editorRedoStack().empty());
    EXPECT_EQ(model.editorUndoStack().size(), 2u);
}

TEST(Editor, HistoryKeepsTheLatest200Positions) {
    ViewModelHarness harness;
    SolverViewModel& model = editorOn(harness, kKings);
    std::vector<std::string> before; // the position before each edit
    for (int i = 0; i < 250; ++i) {
        before.push_back(fenOf(model));
        // Every edit sets a different halfmove counter, so all 250 edits are real changes and each
        // is recorded.
        model.setEditorMoveCounters(i + 1, 1);
    }
    ASSERT_EQ(model.editorUndoStack().size(), 200u);
    // With a cap of 200, the oldest 50 entries are dropped: the front is the position before edit
    // 50 and the back is the one before edit 249.
    EXPECT_EQ(model.editorUndoStack().front().fen(), before[50]);
    EXPECT_EQ(model.editorUndoStack().back().fen(), before[249]);
    // Undoing all 200 entries walks back to before[50] and fills the redo list with 200 entries.
    for (int i = 0; i < 200; ++i)
        model.undoEditorChange();
    EXPECT_EQ(fenOf(model), before[50]); // the oldest 50 changes are gone
    EXPECT_EQ(model.editorRedoStack().size(), 200u);
}

TEST(Editor, EditClearsTheSolverResultsAndEnteringTheEditorTheHistory) {
    ViewModelHarness harness;
    SolverViewModel& model = editorOn(harness, kKings);
    model.setSearchResult(SearchResult());
    model.setActivePvStep(3);
    // An edit discards the search result and resets the PV step to 0.
    model.clearEditorBoard();
    EXPECT_FALSE(model.searchResult());
    EXPECT_EQ(model.activePvStep(), 0);
    EXPECT_TRUE(model.isFENValid()); // the editor does not re-validate on every edit

    model.setActiveMode(AppMode::solver);
    // Leaving the editor and entering it again starts the history empty.
    model.setActiveMode(AppMode::editor);
    EXPECT_TRUE(model.editorUndoStack().empty());
}

TEST(Editor, ValidationNamesTheProblem) {
    ViewModelHarness harness;
    SolverViewModel& model = editorOn(harness, kKings);
    EXPECT_TRUE(model.validateEditorPosition().isValid);
    EXPECT_EQ(model.validateEditorPosition().message, QStringLiteral("Gültige Stellung"));
    model.clearEditorBoard();
    // The check reports a verdict together with a message; on the cleared board the message names
    // the missing white king.
    const EditorValidation verdict = model.validateEditorPosition();
    EXPECT_FALSE(verdict.isValid);
    EXPECT_EQ(verdict.message, QStringLiteral("Weißer König fehlt."));
}

TEST(Editor, StartPositionOutsideTheEditorLoadsLikeATypedFEN) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    model.loadFEN(QString::fromLatin1(kKings));
    // Outside the editor the start position is loaded as the workspace, as a typed FEN would be,
    // with no mode switch and no history entry.
    model.resetEditorToInitial();
    EXPECT_EQ(model.activeMode(), AppMode::solver);
    EXPECT_EQ(model.currentPosition().fen(), std::string(Position::startFEN));
    EXPECT_TRUE(model.editorUndoStack().empty());
}

TEST(Editor, ApplyAndSolveNeedsAValidPosition) {
    ViewModelHarness harness;
    SolverViewModel& model = editorOn(harness, kKings);
    model.clearEditorBoard();
    // An invalid board keeps the editor open and starts no search.
    model.applyEditorAndSolve();
    EXPECT_EQ(model.activeMode(), AppMode::editor);
    EXPECT_FALSE(model.isSolving());

    // Undoing the clear brings both kings back, so the board with the added rook is valid.
    model.undoEditorChange();
    model.setEditorSelectedPiece(Piece(Color::white, PieceType::rook));
    model.onSquareTapped(sq("a1"));
    const std::string edited = fenOf(model);
    // A valid board moves to the solver, becomes the workspace and the FEN text, and starts a
    // search.
    model.applyEditorAndSolve();
    EXPECT_EQ(model.activeMode(), AppMode::solver);
    EXPECT_EQ(model.currentPosition().fen(), edited);
    EXPECT_EQ(model.fenText().toStdString(), edited);
    EXPECT_TRUE(model.isSolving());
    // Running the queued job must call the backend once, with the edited position.
    harness.runner->runAll();
    ASSERT_EQ(harness.backend->calls().size(), 1u);
    EXPECT_EQ(harness.backend->calls()[0].fen, edited);
}

// Nine white pawns, fifteen queens and a king checked by three pieces were called "Gültige
// Stellung" by the editor and taken by the FEN field.
TEST(Editor, PositionsNoGameReachesAreRefusedInTheEditorAndTheFenField) {
    struct Case {
        const char* name;
        const char* start;
        std::function<void(SolverViewModel&)> edit;
        const char* message;
    };
    // Before the edits each board is still valid: eight pawns; nine black queens, eight of them
    // promoted, against eight missing pawns; and two checks. Each edit goes one step too far, to
    // nine pawns, nine promoted queens or three checking pieces.
    const Case cases[] = {
        {"a ninth white pawn", "4k3/8/8/8/8/8/PPPPPPPP/4K3 w - - 0 1",
         [](SolverViewModel& m) {
             m.setEditorSelectedPiece(Piece(Color::white, PieceType::pawn));
             m.onSquareTapped(sq("d4"));
         },
         "Zu viele weiße Bauern (9, höchstens 8)."},
        {"a tenth black queen", "qqqqkqqq/qq6/8/8/8/8/8/4K3 w - - 0 1",
         [](SolverViewModel& m) {
             m.setEditorSelectedPiece(Piece(Color::black, PieceType::queen));
             m.onSquareTapped(sq("h7"));
         },
         "Schwarz hat mehr umgewandelte Figuren (9) als fehlende Bauern (8)."},
        {"a third checking piece", "4k3/8/3N4/8/8/8/8/4R1K1 b - - 0 1",
         [](SolverViewModel& m) {
             m.setEditorSelectedPiece(Piece(Color::white, PieceType::bishop));
             // The d6 knight and the e1 rook already check e8; the bishop on b5 reaches e8 over c6
             // and d7, which makes a third check.
             m.onSquareTapped(sq("b5"));
         },
         "Schwarzer König steht 3-fach im Schach; mehr als ein Doppelschach kann kein Zug "
         "geben."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewModelHarness harness;
        SolverViewModel& model = editorOn(harness, c.start);
        // Asserting validity first ensures that the edit alone causes the refusal.
        ASSERT_TRUE(model.validateEditorPosition().isValid);
        c.edit(model);
        const EditorValidation verdict = model.validateEditorPosition();
        EXPECT_FALSE(verdict.isValid);
        EXPECT_EQ(verdict.message, QString::fromUtf8(c.message));
        model.applyEditorAndSolve();
        // The refused board keeps the editor open.
        EXPECT_EQ(model.activeMode(), AppMode::editor);

        // The same board typed into the FEN field.
        const QString fen = QString::fromStdString(fenOf(model));
        model.setActiveMode(AppMode::solver);
        // A valid position is loaded first, so the refusal below comes only from the typed FEN and
        // gives the same message as the editor.
        model.loadFEN(QString::fromLatin1(kKings));
        model.setFenText(fen);
        model.onFENChanged();
        EXPECT_FALSE(model.isFENValid());
        EXPECT_EQ(model.fenErrorMessage(), QString::fromUtf8(c.message));
    }
}

} // namespace
} // namespace sendrovi::app::testing
