// The board editor: one undoable transaction per change, and the hand-over to the solver.
#include "viewmodel/SolverViewModel.h"

namespace sendrovi::app {

void SolverViewModel::handleEditorTap(Square) {}
void SolverViewModel::performEditorEdit(const std::function<void(Position&)>&) {}
void SolverViewModel::editorPositionChanged() {}
void SolverViewModel::undoEditorChange() {}
void SolverViewModel::redoEditorChange() {}
void SolverViewModel::setEditorSideToMove(Color) {}
void SolverViewModel::toggleEditorCastling(CastlingRights) {}
void SolverViewModel::setEditorEnPassantSquare(std::optional<Square>) {}
void SolverViewModel::setEditorMoveCounters(int, int) {}
void SolverViewModel::clearEditorBoard() {}
void SolverViewModel::resetEditorToInitial() {}
EditorValidation SolverViewModel::validateEditorPosition() const {
    return {};
}
void SolverViewModel::applyEditorAndSolve() {}
std::vector<Square> SolverViewModel::editorEnPassantCandidates() const {
    return {};
}
CastlingRights SolverViewModel::editorPossibleCastlingRights() const {
    return {};
}

} // namespace sendrovi::app
