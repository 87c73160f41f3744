#pragma once

// The solver's first card: the position as editable FEN text, paste, start position, save to
// the library, and the validity line. Every change of the view model's text is loaded.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

class IconText;

class FenInputCard final : public QWidget {
    Q_OBJECT
public:
    explicit FenInputCard(app::SolverViewModel& viewModel, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    QToolButton* pasteButton() const { return paste_; }
    QToolButton* startButton() const { return start_; }
    QToolButton* saveButton() const { return save_; }
    QString validityText() const;

    void paste();
    void loadStartPosition();

private:
    void fenTextChanged();
    // Puts the view model's text into the field (normalised when it was loaded).
    void showViewModelText();
    void refreshValidity();

    app::SolverViewModel& viewModel_;
    QLineEdit* field_;
    QToolButton* paste_;
    QToolButton* start_;
    QToolButton* save_;
    IconText* validity_;
    // A load rewrites the text; that change is handled after the load returns, not inside it.
    bool handling_ = false;
    bool pending_ = false;
    // True while a keystroke of the user is handed to the view model.
    bool typing_ = false;
};

} // namespace sendrovi::panels
