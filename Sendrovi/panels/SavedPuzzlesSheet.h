#pragma once

// The online puzzles saved for offline play: open one in the trainer or delete it.

#include <QWidget>

#include <vector>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace sendrovi::app {
class SolverViewModel;
struct OnlinePuzzle;
} // namespace sendrovi::app

namespace sendrovi::panels {

class SavedPuzzlesSheet final : public QWidget {
    Q_OBJECT
public:
    explicit SavedPuzzlesSheet(app::SolverViewModel& viewModel, QWidget* parent = nullptr);
    void refresh();

private:
    QWidget* buildRow(const app::OnlinePuzzle& puzzle, QWidget* parent);

    app::SolverViewModel& viewModel_;
    QLabel* heading_ = nullptr;
    QStackedWidget* content_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    std::vector<app::OnlinePuzzle> shown_;
    bool rendered_ = false;
};

} // namespace sendrovi::panels
