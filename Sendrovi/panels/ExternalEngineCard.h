#pragma once

// The solver's comparison card for the chosen outside UCI engine: start and stop, the limits
// it shares with the solver, its error, and its lines with a button that shows one on the
// board.

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

class BusyIndicator;
class IconText;

class ExternalEngineCard final : public QWidget {
    Q_OBJECT
public:
    explicit ExternalEngineCard(app::SolverViewModel& viewModel, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return title_; }
    QLabel* limitLabel() const { return limits_; }
    QPushButton* analyseButton() const { return analyse_; }
    QPushButton* stopButton() const { return stop_; }
    IconText* errorLine() const { return error_; }
    // One "Aufs Brett" button per line, in order.
    const std::vector<QPushButton*>& boardButtons() const { return boardButtons_; }

private:
    void refresh();
    void rebuildLines();

    app::SolverViewModel& viewModel_;
    QLabel* title_;
    BusyIndicator* spinner_;
    QPushButton* analyse_;
    QPushButton* stop_;
    QLabel* limits_;
    IconText* error_;
    QWidget* linesBox_;
    QVBoxLayout* lines_;
    std::vector<QPushButton*> boardButtons_;
};

} // namespace sendrovi::panels
