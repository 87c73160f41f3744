// Board input in every mode, and loading positions into the workspace.
#include "viewmodel/SolverViewModel.h"

#include "rules/FEN.h"

#include <algorithm>

namespace sendrovi::app {

namespace {

// A pawn (of either colour) reaching the last rank of the side to move.
bool reachesLastRank(const Position& position, Square from, Square to) {
    // Needs a pawn on the from square; an empty square or any other piece is never a promotion.
    const auto piece = position.piece(from);
    if (!piece || piece->type != PieceType::pawn) return false;
    // The rank is rawValue / 8, so square 60 is on rank 7, the last rank for white; black promotes
    // on rank 0.
    const int rank = to.rawValue / 8;
    return position.sideToMove == Color::white ? rank == 7 : rank == 0;
}

} // namespace

bool SolverViewModel::isPromotionMove(Square from, Square to, const Position& position) {
    // Indices outside 0…63 are rejected before the board is read.
    if (from.rawValue < 0 || from.rawValue > 63 || to.rawValue < 0 || to.rawValue > 63)
        return false;
    return reachesLastRank(position, from, to);
}

// ---- Taps and the three move doors

void SolverViewModel::onSquareTapped(Square square) {
    // Each mode has its own tap handler; the solver, trainer and play handlers share the
    // select-then-play logic in selectOrPlay().
    switch (activeMode_) {
    case AppMode::solver:
        handleSolverTap(square);
        break;
    case AppMode::trainer:
        handleTrainerTap(square);
        break;
    case AppMode::play:
        handlePlayTap(square);
        break;
    case AppMode::editor:
        handleEditorTap(square);
        break;
    }
}

// Two-tap input: the first tap on one of the own pieces selects it and caches its legal moves. A
// second tap on one of their targets plays that move through door. A promotion instead waits for a
// piece choice, and a tap on any other square re-selects or clears.
void SolverViewModel::selectOrPlay(Square square, bool onlyPlayerSide,
                                   const std::function<void(const Move&)>& door) {
    if (selectedSquare_) {
        // Only the cached moves count, so a target square is legal only if it was legal when the
        // piece was selected.
        const auto target =
            std::find_if(legalMovesForSelectedSquare_.begin(), legalMovesForSelectedSquare_.end(),
                         [square](const Move& move) { return move.to == square; });
        if (target != legalMovesForSelectedSquare_.end()) {
            const Move move = *target;
            const bool promotion =
                onlyPlayerSide ? isPromotionMove(*selectedSquare_, square, displayedPosition_)
                               : reachesLastRank(displayedPosition_, *selectedSquare_, square);
            if (promotion) {
                // The selection stays in place while the piece choice is pending;
                // completePendingPromotion() clears it.
                setPendingPromotion(PendingPromotion{*selectedSquare_, square});
                return;
            }
            door(move);
            setSelectedSquare(std::nullopt);
            setLegalMovesForSelectedSquare({});
            return;
        }
    }
    // A tap that is not a legal target becomes a new selection, so tapping another own piece
    // switches to it.
    const auto piece = displayedPosition_.piece(square);
    // In play mode only the player's own side can be selected; elsewhere it is whichever side is
    // to move.
    const Color own = onlyPlayerSide ? playerSide_ : displayedPosition_.sideToMove;
    if (piece && piece->color == own) {
        std::vector<Move> moves;
        for (const Move& move : moveGen_.generateLegalMoves(displayedPosition_)) {
            if (move.from == square) moves.push_back(move);
        }
        setSelectedSquare(square);
        setLegalMovesForSelectedSquare(std::move(moves));
    } else {
        setSelectedSquare(std::nullopt);
        setLegalMovesForSelectedSquare({});
    }
}

void SolverViewModel::handleSolverTap(Square square) {
    selectOrPlay(square, false, [this](const Move& move) { executeBoardMove(move); });
}

void SolverViewModel::handleTrainerTap(Square square) {
    // The trainer takes moves only while it is ready or showing a hint, and never during a search.
    if (isSolving_ ||
        (trainerState_ != TrainerState::ready && trainerState_ != TrainerState::hintActive))
        return;
    selectOrPlay(square, false, [this](const Move& move) { executeTrainerUserMove(move); });
}

void SolverViewModel::handlePlayTap(Square square) {
    // Play mode ignores taps while a search runs, while the game is paused or over, and on the
    // engine's turn.
    if (isSolving_ || isGamePaused_ || gameResult_ != GameResult::inProgress() || isEngineTurn())
        return;
    selectOrPlay(square, true, [this](const Move& move) { executePlayerGameMove(move); });
}

void SolverViewModel::executeBoardMove(const Move& move) {
    // A running search and external analysis belong to the old position, so they are stopped and
    // their results cleared.
    cancelSolve();
    cancelExternalAnalysis();
    setExternalAnalysis({});
    Position position = displayedPosition_;
    position.makeMove(move);
    setDisplayedPosition(position);
    // The move sets both the current and the displayed position, so the move becomes the new base
    // position.
    setCurrentPosition(position);
    setFenText(fenOf(position));
    setHighlightedMove(move);
    setArrowMove(std::nullopt);
    setActivePvStep(0);
    setSearchResult(std::nullopt);
    setMateVerification(std::nullopt);
    setProblemSolution(std::nullopt);
    setSolutionTree(nullptr);
}

// ---- Drags, promotion, cursor

bool SolverViewModel::dragStarted(Square square) {
    if (activeMode_ == AppMode::editor) {
        // In the editor, any occupied square can start a drag, no matter whose turn it is.
        setDragSource(displayedPosition_.piece(square) ? std::optional<Square>(square)
                                                       : std::nullopt);
        return dragSource_.has_value();
    }
    // Other modes select through the tap logic, so a drag starts only where a tap would have
    // selected a piece.
    if (selectedSquare_ != square) onSquareTapped(square);
    setDragSource(selectedSquare_ == square ? std::optional<Square>(square) : std::nullopt);
    return dragSource_.has_value();
}

void SolverViewModel::dragEnded(std::optional<Square> square) {
    if (!dragSource_) return;
    const Square source = *dragSource_;
    setDragSource(std::nullopt);
    if (activeMode_ == AppMode::editor) {
        // A drop on the source square changes nothing; a drop off the board (no square) removes
        // the piece.
        if (square == source) return;
        performEditorEdit([source, square](Position& position) {
            const auto piece = position.piece(source);
            position.setPiece(std::nullopt, source);
            if (square) position.setPiece(piece, *square);
        });
        return;
    }
    // Dropping on another square acts as the second tap, so legality and promotion follow
    // selectOrPlay().
    if (square && *square != source) onSquareTapped(*square);
}

void SolverViewModel::completePendingPromotion(PieceType type) {
    if (!pendingPromotion_) return;
    const PendingPromotion pending = *pendingPromotion_;
    std::optional<Move> chosen;
    // Searches the freshly generated legal moves for one with these squares and the chosen piece.
    for (const Move& move : moveGen_.generateLegalMoves(displayedPosition_)) {
        if (move.from == pending.from && move.to == pending.to && move.promotion == type) {
            chosen = move;
            break;
        }
    }
    // The pending choice is cleared even if no legal move matches; the selection then stays in
    // place.
    setPendingPromotion(std::nullopt);
    if (!chosen) return;
    setSelectedSquare(std::nullopt);
    setLegalMovesForSelectedSquare({});
    switch (activeMode_) {
    case AppMode::solver:
        executeBoardMove(*chosen);
        break;
    case AppMode::trainer:
        executeTrainerUserMove(*chosen);
        break;
    case AppMode::play:
        executePlayerGameMove(*chosen);
        break;
    case AppMode::editor:
        break;
    }
}

void SolverViewModel::moveBoardCursor(CursorDirection direction) {
    // On a flipped board every direction is reversed. Unflipped, up from square 3 gives rank 1, so
    // square 11.
    const int step = flipBoard_ ? -1 : 1;
    int file = boardCursor_.rawValue % 8;
    int rank = boardCursor_.rawValue / 8;
    switch (direction) {
    case CursorDirection::up:
        rank += step;
        break;
    case CursorDirection::down:
        rank -= step;
        break;
    case CursorDirection::left:
        file -= step;
        break;
    case CursorDirection::right:
        file += step;
        break;
    }
    // Clamping keeps the cursor on the board: up from rank 7 stays on rank 7.
    setBoardCursor(Square(std::clamp(rank, 0, 7) * 8 + std::clamp(file, 0, 7)));
}

void SolverViewModel::activateBoardCursor() {
    onSquareTapped(boardCursor_);
}

void SolverViewModel::clearBoardSelection() {
    setSelectedSquare(std::nullopt);
    setLegalMovesForSelectedSquare({});
    setDragSource(std::nullopt);
}

// ---- Loading positions

void SolverViewModel::validateCurrentPosition(const Position& position) {
    const auto verdict = FENValidator::validateReachable(position);
    if (verdict) {
        setIsFENValid(true);
        setFenErrorMessage(std::nullopt);
    } else {
        setIsFENValid(false);
        setFenErrorMessage(localized(verdict.error().userText()));
    }
}

void SolverViewModel::loadFEN(const QString& text) {
    // Stops all work and clears all results that belong to the position being replaced.
    cancelSolve();
    cancelExternalAnalysis();
    setExternalAnalysis({});
    stopAutoplay();
    setPendingPromotion(std::nullopt);
    setMateVerification(std::nullopt);
    setProblemSolution(std::nullopt);
    setSolutionTree(nullptr);

    // What the user types or loads must be a position some game reaches.
    const auto result = FENValidator::validateReachable(text.toStdString());
    if (!result) {
        setIsFENValid(false);
        setFenErrorMessage(localized(result.error().userText()));
        // The board keeps its position, but an earlier result would read as the verdict on
        // the text beside it.
        setSearchResult(std::nullopt);
        setLiveProgress(std::nullopt);
        setArrowMove(std::nullopt);
        setActivePvStep(0);
        return;
    }
    const Position& position = result.value();
    // The text is written back as fenOf() of the parsed position, so it matches what
    // onFENChanged() compares against.
    setFenText(fenOf(position));
    setCurrentPosition(position);
    setDisplayedPosition(position);
    setIsFENValid(true);
    setFenErrorMessage(std::nullopt);
    setSearchResult(std::nullopt);
    setLiveProgress(std::nullopt);
    setHighlightedMove(std::nullopt);
    setArrowMove(std::nullopt);
    setActivePvStep(0);
    setSelectedSquare(std::nullopt);
    setLegalMovesForSelectedSquare({});
    stopAutoplay();
}

void SolverViewModel::onFENChanged() {
    // Text that differs from the board's FEN is loaded; text that matches only revalidates the
    // displayed position.
    if (fenText_ != fenOf(displayedPosition_))
        loadFEN(fenText_);
    else
        validateCurrentPosition(displayedPosition_);
}

void SolverViewModel::loadPreset(const PuzzlePreset& preset) {
    setCurrentPreset(preset);
    setFenText(preset.fen);
    loadFEN(preset.fen);
}

bool SolverViewModel::isSideToMoveInCheck() const {
    return checkedKingSquare().has_value();
}

std::optional<Square> SolverViewModel::checkedKingSquare() const {
    const Position& position = displayedPosition_;
    const Color side = position.sideToMove;
    // Editor positions may lack a king; kingSquare() then answers a fallback square.
    if (!position.bitboard(side, PieceType::king)) return std::nullopt;
    // Check is tested for the side to move only.
    if (!moveGen_.isInCheck(side, position)) return std::nullopt;
    return position.kingSquare(side);
}

void SolverViewModel::openPreset(const PuzzlePreset& preset) {
    // In trainer mode a preset starts a training run; in any other mode it switches to the solver
    // and loads the preset.
    if (activeMode_ == AppMode::trainer) {
        startTrainer(preset);
        return;
    }
    setActiveMode(AppMode::solver);
    loadPreset(preset);
}

} // namespace sendrovi::app
