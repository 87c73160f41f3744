// The board editor: one undoable transaction per change, and the hand-over to the solver.
#include "viewmodel/SolverViewModel.h"

#include "models/AppLanguage.h"
#include "rules/FEN.h"

#include <algorithm>

namespace sendrovi::app {

namespace {

// Enough to take back a long editing session; each entry is one whole position.
constexpr std::size_t kMaxEditorUndo = 200;

} // namespace

// Applies the edit to a copy of the displayed position and shows the result. Only if the FEN
// differs does it record the prior position for undo, drop the redo branch and reset everything
// derived from the old board. Every editor command below goes through here, so each one is a
// single undo step.
void SolverViewModel::performEditorEdit(const std::function<void(Position&)>& edit) {
    // Taken before the edit runs, because the lambda may change any part of the position and the
    // undo entry must hold the untouched original.
    const Position prior = displayedPosition_;
    Position edited = displayedPosition_;
    edit(edited);
    setDisplayedPosition(std::move(edited));
    // Only what the FEN shows counts as a change; anything else leaves the history alone.
    if (displayedPosition_.fen() == prior.fen()) return;

    std::vector<Position> undo = editorUndoStack_;
    undo.push_back(prior);
    // Trims from the front, so the oldest positions go first: with 200 stored and a new push, size
    // 201 erases one entry at the start.
    if (undo.size() > kMaxEditorUndo)
        undo.erase(undo.begin(),
                   undo.begin() + static_cast<std::ptrdiff_t>(undo.size() - kMaxEditorUndo));
    setEditorUndoStack(std::move(undo));
    // A new change makes the redone future meaningless, so redo always empties here.
    setEditorRedoStack({});
    editorPositionChanged();
}

// Results, arrows, PV steps and external lines all describe the old board. They are cleared here,
// and the workspace position and FEN field are synced to the editor board, so nothing stale
// outlives an edit, undo or redo.
void SolverViewModel::editorPositionChanged() {
    stopAutoplay();
    setExternalAnalysis({});
    setCurrentPosition(displayedPosition_);
    setFenText(QString::fromStdString(displayedPosition_.fen()));
    setSearchResult(std::nullopt);
    setLiveProgress(std::nullopt);
    setMateVerification(std::nullopt);
    setProblemSolution(std::nullopt);
    setSolutionTree(nullptr);
    setHighlightedMove(std::nullopt);
    setArrowMove(std::nullopt);
    setActivePvStep(0);
    setActivePvLineIndex(0);
}

// With no piece selected, or with the same piece already on the square, the tap clears the square;
// otherwise it places the selected piece. Example: a white king on g1 with a white king selected
// and e1 tapped clears g1 and sets e1.
void SolverViewModel::handleEditorTap(Square square) {
    // Copied by value so the lambda works on the selection at tap time, whatever the member later
    // becomes.
    const std::optional<Piece> selected = editorSelectedPiece_;
    performEditorEdit([selected, square](Position& position) {
        if (!selected || position.piece(square) == selected) {
            position.setPiece(std::nullopt, square);
            return;
        }
        // One king per colour: placing it elsewhere moves it, in one history step.
        if (selected->type == PieceType::king) {
            for (int index = 0; index < 64; ++index) {
                const Square other(index);
                if (other != square && position.piece(other) == selected)
                    position.setPiece(std::nullopt, other);
            }
        }
        position.setPiece(selected, square);
    });
}

// Moves the newest undo entry onto the board and pushes the current board onto redo. The stacks
// are set before the board so editorPositionChanged sees the final history.
void SolverViewModel::undoEditorChange() {
    if (!canUndoEditorChange()) return;
    std::vector<Position> undo = editorUndoStack_;
    Position restored = std::move(undo.back());
    undo.pop_back();
    std::vector<Position> redo = editorRedoStack_;
    redo.push_back(displayedPosition_);
    setEditorUndoStack(std::move(undo));
    setEditorRedoStack(std::move(redo));
    setDisplayedPosition(std::move(restored));
    editorPositionChanged();
}

// Mirror of undo: the newest redo entry goes back on the board and the current board goes onto
// undo.
void SolverViewModel::redoEditorChange() {
    if (!canRedoEditorChange()) return;
    std::vector<Position> redo = editorRedoStack_;
    Position restored = std::move(redo.back());
    redo.pop_back();
    std::vector<Position> undo = editorUndoStack_;
    undo.push_back(displayedPosition_);
    setEditorRedoStack(std::move(redo));
    setEditorUndoStack(std::move(undo));
    setDisplayedPosition(std::move(restored));
    editorPositionChanged();
}

void SolverViewModel::setEditorSideToMove(Color color) {
    performEditorEdit([color](Position& position) { position.setSideToMove(color); });
}

// Flips the given rights in the current set: with KQ held, toggling K leaves Q; with Q held,
// toggling K gives KQ.
void SolverViewModel::toggleEditorCastling(CastlingRights rights) {
    if (!canToggleEditorCastling(rights)) return;
    performEditorEdit([rights](Position& position) {
        const CastlingRights current = position.castlingRights;
        // Rights the placement does not allow are dropped by the position itself.
        position.setCastlingRights(current.contains(rights) ? current - rights : current | rights);
    });
}

// A nullopt clears the square unconditionally; a square not among the plausible candidates is
// ignored without touching history.
void SolverViewModel::setEditorEnPassantSquare(std::optional<Square> square) {
    if (square) {
        const auto candidates = editorEnPassantCandidates();
        if (std::find(candidates.begin(), candidates.end(), *square) == candidates.end()) return;
    }
    performEditorEdit([square](Position& position) { position.setEnPassantSquare(square); });
}

void SolverViewModel::setEditorMoveCounters(int halfmoveClock, int fullmoveNumber) {
    performEditorEdit([halfmoveClock, fullmoveNumber](Position& position) {
        position.setMoveCounters(halfmoveClock, fullmoveNumber);
    });
}

void SolverViewModel::clearEditorBoard() {
    performEditorEdit([](Position& position) { position.clearBoard(); });
}

void SolverViewModel::resetEditorToInitial() {
    // In the editor the reset is an undoable edit to a default-constructed position; other modes
    // load the start FEN instead, outside editor history.
    if (activeMode_ == AppMode::editor) {
        performEditorEdit([](Position& position) { position = Position(); });
        return;
    }
    loadFEN(QString::fromLatin1(Position::startFEN.data(),
                                static_cast<qsizetype>(Position::startFEN.size())));
}

EditorValidation SolverViewModel::validateEditorPosition() const {
    const auto verdict = FENValidator::validateReachable(displayedPosition_);
    if (verdict) return {true, localized("Gültige Stellung")};
    return {false, localized(verdict.error().userText())};
}

// Sets the workspace position and FEN before the mode change, so the solver mode takes over the
// edited board, then starts solving at once.
void SolverViewModel::applyEditorAndSolve() {
    if (!canLeaveEditorWithPosition()) return;
    setCurrentPosition(displayedPosition_);
    setFenText(QString::fromStdString(displayedPosition_.fen()));
    editorOpeningFen_.reset();      // solved as shown, changed or not
    setActiveMode(AppMode::solver); // the mode change takes the edited position over
    solve();
}

std::vector<Square> SolverViewModel::editorEnPassantCandidates() const {
    return displayedPosition_.plausibleEnPassantSquares();
}

CastlingRights SolverViewModel::editorPossibleCastlingRights() const {
    return displayedPosition_.possibleCastlingRights();
}

} // namespace sendrovi::app
