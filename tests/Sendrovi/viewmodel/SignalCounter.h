#pragma once

// Counts every change signal of a view model, by name.

#include "viewmodel/SolverViewModel.h"

#include <QObject>

#include <map>
#include <string>

namespace sendrovi::app::testing {

class SignalCounter final : public QObject {
    Q_OBJECT
public:
    explicit SignalCounter(SolverViewModel& model);

    std::map<std::string, int> counts;

    int total() const;
    // "name=count " for each signal seen, for failure messages.
    std::string describe() const;

public slots:
    void count();
};

} // namespace sendrovi::app::testing
