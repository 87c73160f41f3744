#pragma once

// The summary of the tactics training: four totals, the motifs weakest first and the puzzles
// to repeat, each with a button that starts training and closes the sheet when it did.

#include "models/TrainingRecord.h"
#include "panels/VectorListModel.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

// The motifs, weakest first; the display role is the motif's name.
class MotifStatisticListModel final : public VectorListModel<app::MotifStatistic> {
    Q_OBJECT
public:
    using VectorListModel::VectorListModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// The puzzles to repeat, most needed first; the display role is the title.
class TrainingRecordListModel final : public VectorListModel<app::TrainingRecord> {
    Q_OBJECT
public:
    using VectorListModel::VectorListModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

class TrainingProgressSheet final : public QWidget {
    Q_OBJECT
public:
    explicit TrainingProgressSheet(app::SolverViewModel& viewModel, QWidget* parent = nullptr);
    void refresh();

private:
    QWidget* buildMotifRow(const app::MotifStatistic& statistic, QWidget* parent);
    QWidget* buildRepeatRow(const app::TrainingRecord& record, QWidget* parent);

    app::SolverViewModel& viewModel_;
    QStackedWidget* content_ = nullptr;
    QLabel* tileValues_[4] = {};
    MotifStatisticListModel* motifs_ = nullptr;
    TrainingRecordListModel* repeats_ = nullptr;
    QPushButton* repeatNext_ = nullptr;
    bool rendered_ = false;
    std::vector<app::TrainingRecord> shown_;
};

} // namespace sendrovi::panels
