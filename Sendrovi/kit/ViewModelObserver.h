#pragma once

// Widgets refresh from the view model's state once per event-loop turn: computed states such
// as canAnalyzeGame depend on many properties, and one action emits many change signals (a
// move by two taps about seventy), so the refresh waits for the turn's last change.

#include <QObject>

#include <functional>

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::kit {

class ViewModelObserver final : public QObject {
    Q_OBJECT
public:
    // Owned by `owner`; `onChange` runs once in the event-loop turn after change signals of
    // the view model.
    ViewModelObserver(app::SolverViewModel& viewModel, QObject* owner,
                      std::function<void()> onChange);

public slots:
    void relay();

private:
    void flush();

    std::function<void()> onChange_;
    bool pending_ = false;
};

} // namespace sendrovi::kit
