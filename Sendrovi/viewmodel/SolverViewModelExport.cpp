// Diagram and puzzle-sheet exports of the workspace.
#include "viewmodel/SolverViewModel.h"

namespace sendrovi::app {

Position SolverViewModel::diagramPosition() const {
    return activeMode_ == AppMode::play || activeMode_ == AppMode::editor ? displayedPosition_
                                                                          : currentPosition_;
}
std::vector<QString> SolverViewModel::solutionLines(const Position&) const {
    return {};
}
void SolverViewModel::saveDiagramImage() {}
void SolverViewModel::copyDiagramToClipboard() {}
void SolverViewModel::savePuzzleSheetPDF() {}
void SolverViewModel::printPuzzleSheet() {}

} // namespace sendrovi::app
