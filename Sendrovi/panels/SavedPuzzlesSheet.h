#pragma once

// The online puzzles saved for offline play: open one in the trainer or delete it.

#include "models/OnlinePuzzle.h"
#include "panels/VectorListModel.h"

#include <QWidget>

class QLabel;
class QStackedWidget;

namespace sendrovi::app {
class SolverViewModel;
} // namespace sendrovi::app

namespace sendrovi::panels {

// The saved puzzles in the view model's order; the display role is "#id".
class SavedPuzzleListModel final : public VectorListModel<app::OnlinePuzzle> {
    Q_OBJECT
public:
    using VectorListModel::VectorListModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

class SavedPuzzlesSheet final : public QWidget {
    Q_OBJECT
public:
    explicit SavedPuzzlesSheet(app::SolverViewModel& viewModel, QWidget* parent = nullptr);
    void refresh();
    const SavedPuzzleListModel* shownRows() const { return rows_; }

private:
    QWidget* buildRow(const app::OnlinePuzzle& puzzle, QWidget* parent);

    app::SolverViewModel& viewModel_;
    QLabel* heading_ = nullptr;
    QStackedWidget* content_ = nullptr;
    SavedPuzzleListModel* rows_ = nullptr;
};

} // namespace sendrovi::panels
