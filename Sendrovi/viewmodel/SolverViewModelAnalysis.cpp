// Analysis of a played or imported game.
#include "viewmodel/SolverViewModel.h"

namespace sendrovi::app {

std::optional<AnalyzableGame> SolverViewModel::analyzableGame() const {
    return std::nullopt;
}
bool SolverViewModel::canAnalyzeGame() const {
    return false;
}
bool SolverViewModel::analysisUsesExternalEngine() const {
    return false;
}
void SolverViewModel::openGameAnalysis() {}
void SolverViewModel::analyzeGame() {}
void SolverViewModel::cancelGameAnalysis() {}
void SolverViewModel::showAnalyzedMove(const MoveAssessment&) {}
std::optional<QString> SolverViewModel::annotatedAnalysisPGN() const {
    return std::nullopt;
}
void SolverViewModel::copyAnnotatedAnalysisPGN() {}

} // namespace sendrovi::app
