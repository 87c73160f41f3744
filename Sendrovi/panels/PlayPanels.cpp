/*
 * Fills the five panel slots with factory lambdas, each creating one panel or sheet widget for the
 * given view model and parent, so the slots build a fresh widget on every call.
 */
#include "panels/PlayPanels.h"

#include "panels/BoardEditorControlsView.h"
#include "panels/GameAnalysisSheet.h"
#include "panels/PGNGamePickerSheet.h"
#include "panels/PGNSheet.h"
#include "panels/PlayEngineControlsView.h"

namespace sendrovi::panels {

void installPlayPanels(kit::PanelSlots& panelSlots) {
    // Each lambda captures nothing and returns a new widget; with a non-null parent, Qt's parent
    // ownership deletes it together with that parent.
    panelSlots.editorPanel = [](app::SolverViewModel& viewModel, QWidget* parent) -> QWidget* {
        return new BoardEditorControlsView(viewModel, parent);
    };
    panelSlots.playPanel = [](app::SolverViewModel& viewModel, QWidget* parent) -> QWidget* {
        return new PlayEngineControlsView(viewModel, parent);
    };
    panelSlots.pgnSheet = [](app::SolverViewModel& viewModel, QWidget* parent) -> QWidget* {
        return new PGNSheet(viewModel, parent);
    };
    panelSlots.pgnGamePicker = [](app::SolverViewModel& viewModel, QWidget* parent) -> QWidget* {
        return new PGNGamePickerSheet(viewModel, parent);
    };
    panelSlots.gameAnalysisSheet = [](app::SolverViewModel& viewModel,
                                      QWidget* parent) -> QWidget* {
        return new GameAnalysisSheet(viewModel, parent);
    };
}

} // namespace sendrovi::panels
