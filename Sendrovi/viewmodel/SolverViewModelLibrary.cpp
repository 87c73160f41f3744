// The user's puzzle library.
#include "viewmodel/SolverViewModel.h"

namespace sendrovi::app {

std::optional<LibraryPuzzle>
SolverViewModel::saveCurrentPositionToLibrary(const QString&, const QString&, const QString&,
                                              const QString&, std::optional<int>, const QString&) {
    return std::nullopt;
}
void SolverViewModel::updateLibraryPuzzle(const LibraryPuzzle&) {}
void SolverViewModel::toggleFavorite(const LibraryPuzzle&) {}
void SolverViewModel::deleteLibraryPuzzle(const LibraryPuzzle&) {}
std::vector<QString> SolverViewModel::libraryMotifs() const {
    return {};
}
std::vector<LibraryPuzzle> SolverViewModel::filteredLibrary(const QString&, bool,
                                                            const std::optional<QString>&) const {
    return {};
}
void SolverViewModel::openLibraryPuzzleInSolver(const LibraryPuzzle&) {}

} // namespace sendrovi::app
