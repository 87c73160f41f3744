// Online puzzles: fetching, saving and removing them.
#include "viewmodel/SolverViewModel.h"

namespace sendrovi::app {

void SolverViewModel::loadDailyLichessPuzzle() {}
void SolverViewModel::loadNextLichessPuzzle() {}
void SolverViewModel::loadLichessPuzzleById(const QString&) {}
void SolverViewModel::cancelOnlineFetch() {}
bool SolverViewModel::isCurrentPuzzleSaved() const {
    return false;
}
void SolverViewModel::toggleSaveCurrentPuzzle() {}
void SolverViewModel::deleteSavedPuzzle(const OnlinePuzzle&) {}
void SolverViewModel::refreshSavedPuzzles() {}

} // namespace sendrovi::app
