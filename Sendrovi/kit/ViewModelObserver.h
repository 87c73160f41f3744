#pragma once

// Widgets refresh on every change the view model publishes: computed states such as
// canAnalyzeGame depend on many properties, and a refresh is cheap.

#include <QObject>

#include <functional>

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::shell {

class ViewModelObserver final : public QObject {
    Q_OBJECT
public:
    // Owned by `owner`; `onChange` runs after every change signal of the view model.
    ViewModelObserver(app::SolverViewModel& viewModel, QObject* owner,
                      std::function<void()> onChange);

public slots:
    void relay();

private:
    std::function<void()> onChange_;
};

} // namespace sendrovi::shell
