#pragma once

// Widgets refresh from the view model's state once per event-loop turn: computed states such
// as canAnalyzeGame depend on many properties, and one action changes many of them (a move
// about twenty), so the refresh waits for the turn's last change. A widget that shows only a
// few properties names their signals and sleeps through everything else.

#include <QObject>

#include <functional>
#include <initializer_list>

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::kit {

class ViewModelObserver final : public QObject {
    Q_OBJECT
public:
    using ChangeSignal = void (app::SolverViewModel::*)();

    // Owned by `owner`; `onChange` runs once in the event-loop turn after change signals of
    // the view model.
    ViewModelObserver(app::SolverViewModel& viewModel, QObject* owner,
                      std::function<void()> onChange);
    // The same for the listed signals only.
    ViewModelObserver(app::SolverViewModel& viewModel, QObject* owner,
                      std::initializer_list<ChangeSignal> changes, std::function<void()> onChange);

    // How often `onChange` has run: what one user action costs a widget.
    int refreshCount() const { return refreshCount_; }

public slots:
    void relay();

private:
    void flush();

    std::function<void()> onChange_;
    bool pending_ = false;
    int refreshCount_ = 0;
};

} // namespace sendrovi::kit
