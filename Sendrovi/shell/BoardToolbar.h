#pragma once

// The row under the board: flip, arrow, and stepping through the shown line with autoplay
// and a step counter. Holds no state; everything follows the view model.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::shell {

// What the row shows for a line position; taken from the view model on every change. The
// enabled states are the view model's stepping rules, which its operations obey.
struct ToolbarState {
    bool startEnabled = false;
    bool backEnabled = false;
    bool autoplayEnabled = false;
    bool forwardEnabled = false;
    bool endEnabled = false;
    QString stepLabel;
    QString autoplaySymbol;
    QString autoplayToolTip;
    QString arrowSymbol;

    static ToolbarState of(const app::SolverViewModel& viewModel);
    // The texts and symbols alone (every button disabled).
    static ToolbarState texts(int activeStep, int moveCount, bool autoplaying, bool showArrow);
};

class BoardToolbar final : public QWidget {
    Q_OBJECT
public:
    explicit BoardToolbar(app::SolverViewModel& viewModel, QWidget* parent = nullptr);

    // Called instead of a plain flip so the board can animate the turn.
    std::function<void()> onFlip;

    QPushButton* flipButton() const { return flip_; }
    QPushButton* arrowButton() const { return arrow_; }
    QPushButton* startButton() const { return start_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* autoplayButton() const { return autoplay_; }
    QPushButton* forwardButton() const { return forward_; }
    QPushButton* endButton() const { return end_; }
    QLabel* stepLabel() const { return step_; }

    void refresh();

private:
    app::SolverViewModel& viewModel_;
    QPushButton* flip_;
    QPushButton* arrow_;
    QPushButton* start_;
    QPushButton* back_;
    QPushButton* autoplay_;
    QPushButton* forward_;
    QPushButton* end_;
    QLabel* step_;
};

} // namespace sendrovi::shell
