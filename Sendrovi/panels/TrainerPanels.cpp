/*
 * Fills three panel slots with factory lambdas; each call builds a new widget over the given view
 * model and hands it the given parent.
 */
#include "panels/TrainerPanels.h"

#include "panels/LibrarySheet.h"
#include "panels/TacticsTrainerView.h"
#include "panels/TrainingProgressSheet.h"

namespace sendrovi::panels {

// Installing again overwrites these three slots and leaves every other slot in panelSlots as it
// was.
void installTrainerPanels(kit::PanelSlots& panelSlots) {
    panelSlots.trainerPanel = [](app::SolverViewModel& viewModel, QWidget* parent) -> QWidget* {
        return new TacticsTrainerView(viewModel, parent);
    };
    panelSlots.librarySheet = [](app::SolverViewModel& viewModel, QWidget* parent) -> QWidget* {
        return new LibrarySheet(viewModel, parent);
    };
    panelSlots.trainingSheet = [](app::SolverViewModel& viewModel, QWidget* parent) -> QWidget* {
        return new TrainingProgressSheet(viewModel, parent);
    };
}

} // namespace sendrovi::panels
