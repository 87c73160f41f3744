// Play against the engine: game lifecycle, the engine opponents, clock, pause, draw offers,
// taking moves back, the saved session and the names of a game.
#include "viewmodel/SolverViewModel.h"

namespace sendrovi::app {

void SolverViewModel::restoreOrStartPlayGame() {}
void SolverViewModel::requestNewGameAgainstEngine() {}
void SolverViewModel::startNewGameAgainstEngine(bool, std::optional<Position>) {}
void SolverViewModel::playEditorPositionAgainstEngine() {}
void SolverViewModel::onPlayerSideChanged() {}
bool SolverViewModel::isEngineMatch() const {
    return false;
}
bool SolverViewModel::usesExternalOpponent() const {
    return false;
}
bool SolverViewModel::isEngineTurn() const {
    return false;
}
bool SolverViewModel::gameHasLegalMoves() const {
    return false;
}
void SolverViewModel::triggerEngineMove() {}
void SolverViewModel::updateGameResult() {}
void SolverViewModel::resignGame() {}
void SolverViewModel::stopGameEngine() {}
void SolverViewModel::checkClock() {}
void SolverViewModel::pauseGame() {}
void SolverViewModel::resumeGame() {}
void SolverViewModel::togglePause() {}
void SolverViewModel::offerDraw() {}
void SolverViewModel::undoGameMove() {}
bool SolverViewModel::hasSavedGameSession() const {
    return false;
}
bool SolverViewModel::resumeSavedGameSession() {
    return false;
}
QString SolverViewModel::opponentName() const {
    return {};
}
QString SolverViewModel::participantName(Color) const {
    return {};
}

void SolverViewModel::executePlayerGameMove(const Move&) {}
void SolverViewModel::triggerOwnEngineMove() {}
void SolverViewModel::applyEngineMove(const Move&, Color) {}
void SolverViewModel::triggerExternalEngineMove(const QString&) {}
void SolverViewModel::finishGame() {}
void SolverViewModel::startClockTimer() {}
void SolverViewModel::savePlaySession() {}
QString SolverViewModel::pgnName(Color) const {
    return {};
}
QString SolverViewModel::gameEventName() const {
    return {};
}
void SolverViewModel::startNewGameFromPGN(const PGNGame&) {}

} // namespace sendrovi::app
