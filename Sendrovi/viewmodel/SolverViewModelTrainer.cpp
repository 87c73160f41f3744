// The tactics trainer: starting puzzles, checking moves, help, attempts and records, and the
// choice of what to train next.
#include "viewmodel/SolverViewModel.h"

namespace sendrovi::app {

void SolverViewModel::startTrainer(const PuzzlePreset&) {}
void SolverViewModel::startTrainer(const OnlinePuzzle&) {}
void SolverViewModel::trainLibraryPuzzle(const LibraryPuzzle&) {}
void SolverViewModel::cancelTrainerTasks() {}
std::optional<int> SolverViewModel::trainerMateMovesLeft() const {
    return std::nullopt;
}
void SolverViewModel::showTrainerHint() {}
void SolverViewModel::showTrainerSolution() {}
void SolverViewModel::undoTrainerWrongMove() {}
void SolverViewModel::resetCurrentTrainerPuzzle() {}
void SolverViewModel::loadNextTrainerPuzzle() {}
std::vector<TrainingRecord> SolverViewModel::difficultTrainingRecords() const {
    return {};
}
std::vector<MotifStatistic> SolverViewModel::motifStatistics() const {
    return {};
}
bool SolverViewModel::train(const TrainingRecord&) {
    return false;
}
bool SolverViewModel::trainNextDifficultPuzzle() {
    return false;
}
std::vector<QString> SolverViewModel::trainableMotifs() const {
    return {};
}
bool SolverViewModel::trainMotif(const QString&) {
    return false;
}

void SolverViewModel::executeTrainerUserMove(const Move&) {}
void SolverViewModel::announceReply(const QString&) {}
void SolverViewModel::finishTrainerAttempt(std::optional<TrainingOutcome>) {}
void SolverViewModel::abandonTrainerAttempt() {}

} // namespace sendrovi::app
