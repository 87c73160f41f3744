#pragma once

// The content of the PGN and FEN sheet: export (FEN, the current PGN, copy with a shared
// 2 s confirmation, save, diagram and puzzle-sheet actions) and import (editor, paste, file,
// load). Work that outlives the sheet (the 0.35 s hand-overs) is bound to the view model.

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedLayout;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

class SegmentedControl;

class PGNSheet final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "PGNSheet";

    PGNSheet(app::SolverViewModel& viewModel, QWidget* parent = nullptr);

    void refresh();

    // For tests and screenshots.
    SegmentedControl* tabs() const { return tabs_; }
    void selectTab(int index);
    QLabel* fenField() const { return fen_; }
    QPlainTextEdit* pgnView() const { return pgn_; }
    QPushButton* copyFenButton() const { return copyFen_; }
    QPushButton* copyPgnButton() const { return copyPgn_; }
    QPushButton* savePgnButton() const { return savePgn_; }
    QPlainTextEdit* editor() const { return editor_; }
    QLabel* errorLine() const { return error_; }
    QPushButton* pasteButton() const { return paste_; }
    QPushButton* openFileButton() const { return openFile_; }
    QPushButton* loadButton() const { return load_; }
    bool copyFeedback() const { return copyFeedback_; }

private:
    void triggerCopyFeedback();
    void showFeedback();
    void loadText();
    void close();

    app::SolverViewModel& viewModel_;
    SegmentedControl* tabs_ = nullptr;
    QStackedLayout* pages_ = nullptr;
    QLabel* fen_ = nullptr;
    QPlainTextEdit* pgn_ = nullptr;
    QString shownPGN_;
    QPushButton* copyFen_ = nullptr;
    QPushButton* copyPgn_ = nullptr;
    QPushButton* savePgn_ = nullptr;
    QPlainTextEdit* editor_ = nullptr;
    QWidget* errorRow_ = nullptr;
    QLabel* error_ = nullptr;
    QPushButton* paste_ = nullptr;
    QPushButton* openFile_ = nullptr;
    QPushButton* load_ = nullptr;
    bool copyFeedback_ = false;
};

} // namespace sendrovi::panels
