#pragma once

// The small sheet in which the user types the id of an online puzzle and loads it into the
// trainer. It cleans the typed text, hands it to the view model and mirrors its loading and
// error state; the view model closes it when the puzzle has arrived.

#include <QWidget>

class QLabel;
class QPushButton;
class QWidget;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

class SheetField;

class LoadPuzzleByIdSheet final : public QWidget {
    Q_OBJECT
public:
    explicit LoadPuzzleByIdSheet(app::SolverViewModel& viewModel, QWidget* parent = nullptr);
    void refresh();

private:
    void load();

    app::SolverViewModel& viewModel_;
    SheetField* field_ = nullptr;
    QPushButton* loadButton_ = nullptr;
    QWidget* loadingRow_ = nullptr;
    QLabel* loadingText_ = nullptr;
    QLabel* error_ = nullptr;
};

} // namespace sendrovi::panels
