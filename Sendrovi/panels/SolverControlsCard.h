/*
 * Declares the solver controls card: a widget that builds its controls from a SolverViewModel
 * reference and keeps them matched to that view model. The accessors hand out the inner controls,
 * from the mode and goal button groups to the sliders, the solve button and the progress row.
 * Every pointer is set in the constructor and belongs to the card's widget tree. The card holds
 * only a reference, so the view model must outlive it.
 */
#pragma once

// The solver's second card: goal, limits, line count, the solve button and the live progress
// of a free search.

#include <QWidget>

#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

class BusyIndicator;

class SolverControlsCard final : public QWidget {
    Q_OBJECT
public:
    explicit SolverControlsCard(app::SolverViewModel& viewModel, QWidget* parent = nullptr);

    QButtonGroup* modeButtons() const { return modeGroup_; }
    QButtonGroup* goalButtons() const { return goalGroup_; }
    QSpinBox* stepper() const { return stepper_; }
    QLabel* stepperTitle() const { return stepperTitle_; }
    QSlider* timeSlider() const { return timeSlider_; }
    QSlider* depthSlider() const { return depthSlider_; }
    QLabel* limitLabel() const { return limitLabel_; }
    QComboBox* linesPicker() const { return lines_; }
    QPushButton* solveButton() const { return solve_; }
    QLabel* progressLabel() const { return progressText_; }
    QWidget* progressRow() const { return progressRow_; }

private:
    // Rewrites every control from the view model.
    void refresh();

    app::SolverViewModel& viewModel_;
    QButtonGroup* modeGroup_;
    QButtonGroup* goalGroup_;
    QWidget* stepperBox_;
    QLabel* stepperTitle_;
    QSpinBox* stepper_;
    QLabel* limitLabel_;
    QSlider* timeSlider_;
    QSlider* depthSlider_;
    QComboBox* lines_;
    QPushButton* solve_;
    BusyIndicator* solveSpinner_;
    QLabel* solveIcon_;
    QLabel* solveText_;
    QWidget* progressRow_;
    QLabel* progressText_;
};

} // namespace sendrovi::panels
