#pragma once

// The user's own puzzle library: search, favourites and motif filter, one row per entry
// with favourite, solve, train and delete, and the form that saves the current position.

#include "models/LibraryPuzzle.h"
#include "models/TrainingRecord.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
#include <QMessageBox>
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

class SheetField;

class LibrarySheet final : public QWidget {
    Q_OBJECT
public:
    explicit LibrarySheet(app::SolverViewModel& viewModel, QWidget* parent = nullptr);
    void refresh();

    // The delete confirmation while it is open.
    QMessageBox* deleteConfirmation() const { return confirmation_; }

private:
    QWidget* buildForm();
    QWidget* buildRow(const app::LibraryPuzzle& puzzle, QWidget* parent);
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
    QLabel* writeError_ = nullptr;
    // List
    QStackedWidget* content_ = nullptr;
    QLabel* emptyText_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    std::optional<app::LibraryPuzzle> puzzleToDelete_;
    QPointer<QMessageBox> confirmation_;
    // What the list was last built from.
    bool rendered_ = false;
    std::vector<app::LibraryPuzzle> shownList_;
    std::vector<app::TrainingRecord> shownRecords_;
    std::vector<QString> shownMotifs_;
};

} // namespace sendrovi::panels
