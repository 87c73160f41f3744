// PGN into and out of the workspace.
#include "viewmodel/SolverViewModel.h"

namespace sendrovi::app {

void SolverViewModel::openPGNText(const QString&, const QString&) {
    emit pgnOpenFinished(false);
}
void SolverViewModel::openPGNFile(const QString&) {
    emit pgnOpenFinished(false);
}
bool SolverViewModel::importPGNGame(int) {
    return false;
}
bool SolverViewModel::loadPGN(const QString&) {
    return false;
}
QString SolverViewModel::currentPGNExport() const {
    return {};
}

} // namespace sendrovi::app
