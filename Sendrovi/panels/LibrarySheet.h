#pragma once

// The user's own puzzle library: search, favourites and motif filter, one row per entry
// with favourite, solve, train and delete, and the form that saves the current position.

#include "models/LibraryPuzzle.h"
#include "models/TrainingRecord.h"
#include "panels/VectorListModel.h"

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
#include <QMessageBox>
class QPushButton;
class QStackedWidget;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

class SheetField;

// One entry of the library with its training record, if it was trained.
struct LibraryRow {
    app::LibraryPuzzle puzzle;
    std::optional<app::TrainingRecord> record;
    bool operator==(const LibraryRow&) const = default;
};

// Every entry of the library in the library's order; the display role is the title.
class LibraryListModel final : public VectorListModel<LibraryRow> {
    Q_OBJECT
public:
    using VectorListModel::VectorListModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// The entries the search, the favourites switch and the motif let through.
class LibraryFilterModel final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setFilter(const QString& query, bool favoritesOnly, const std::optional<QString>& motif);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString query_;
    bool favoritesOnly_ = false;
    std::optional<QString> motif_;
};

class LibrarySheet final : public QWidget {
    Q_OBJECT
public:
    explicit LibrarySheet(app::SolverViewModel& viewModel, QWidget* parent = nullptr);
    void refresh();

    // The delete confirmation while it is open.
    QMessageBox* deleteConfirmation() const { return confirmation_; }
    const LibraryFilterModel* shownRows() const { return filter_; }

private:
    QWidget* buildForm();
    QWidget* buildRow(const app::LibraryPuzzle& puzzle,
                      const std::optional<app::TrainingRecord>& record, QWidget* parent);
    void toggleForm();
    void save();
    void askToDelete(const app::LibraryPuzzle& puzzle);
    // Shows the error of the library write just made, or hides the line.
    void showWriteResult();

    app::SolverViewModel& viewModel_;
    // Filters
    SheetField* search_ = nullptr;
    QCheckBox* favoritesOnly_ = nullptr;
    QComboBox* motif_ = nullptr;
    std::optional<QString> motifFilter_;
    // Form
    QPushButton* formButton_ = nullptr;
    QWidget* form_ = nullptr;
    SheetField* title_ = nullptr;
    QComboBox* goal_ = nullptr;
    SheetField* author_ = nullptr;
    SheetField* source_ = nullptr;
    SheetField* motifsText_ = nullptr;
    SheetField* notes_ = nullptr;
    QLabel* saveError_ = nullptr;
    // Why the position on the board cannot be saved, while the form is closed and its button
    // therefore disabled.
    QLabel* saveRefusal_ = nullptr;
    QLabel* writeError_ = nullptr;
    // List
    LibraryListModel* rows_ = nullptr;
    LibraryFilterModel* filter_ = nullptr;
    QStackedWidget* content_ = nullptr;
    QLabel* emptyText_ = nullptr;
    std::optional<app::LibraryPuzzle> puzzleToDelete_;
    QPointer<QMessageBox> confirmation_;
    // The motifs the filter menu was last built from.
    bool rendered_ = false;
    std::vector<QString> shownMotifs_;
};

} // namespace sendrovi::panels
