#pragma once

// The summary of the tactics training: four totals, the motifs weakest first and the puzzles
// to repeat, each with a button that starts training and closes the sheet when it did.

#include "models/TrainingRecord.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

class TrainingProgressSheet final : public QWidget {
    Q_OBJECT
public:
    explicit TrainingProgressSheet(app::SolverViewModel& viewModel, QWidget* parent = nullptr);
    void refresh();

private:
    void rebuildLists();

    app::SolverViewModel& viewModel_;
    QStackedWidget* content_ = nullptr;
    QLabel* tileValues_[4] = {};
    QVBoxLayout* motifRows_ = nullptr;
    QVBoxLayout* repeatRows_ = nullptr;
    QPushButton* repeatNext_ = nullptr;
    bool rendered_ = false;
    std::vector<app::TrainingRecord> shown_;
};

} // namespace sendrovi::panels
