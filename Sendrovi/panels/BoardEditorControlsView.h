#pragma once

// The side panel of the editor mode: the piece palette (the tool a board click applies), the
// attributes the board cannot show, the FEN, undo and redo, and the ways out of the editor.
// Every control reads the view model and writes only through its operations.

#include <QWidget>

#include <array>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

class SegmentedControl;

class BoardEditorControlsView final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "BoardEditorControlsView";

    BoardEditorControlsView(app::SolverViewModel& viewModel, QWidget* parent = nullptr);

    void refresh();

    // For tests and screenshots.
    QPushButton* pieceButton(int index) const { return pieceButtons_[index]; } // white 0..5
    QPushButton* eraser() const { return eraser_; }
    SegmentedControl* sideControl() const { return side_; }
    QCheckBox* castlingBox(int index) const { return castling_[index]; }
    QComboBox* enPassant() const { return enPassant_; }
    QSpinBox* halfmoves() const { return halfmoves_; }
    QSpinBox* moveNumber() const { return moveNumber_; }
    QLabel* fenLabel() const { return fen_; }
    QPushButton* copyFen() const { return copyFen_; }
    QPushButton* undoButton() const { return undo_; }
    QPushButton* redoButton() const { return redo_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* startButton() const { return start_; }
    QPushButton* libraryButton() const { return library_; }
    QLabel* validityLabel() const { return validity_; }
    QPushButton* solveButton() const { return solve_; }
    QPushButton* playButton() const { return play_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    app::SolverViewModel& viewModel_;
    std::array<QPushButton*, 12> pieceButtons_{};
    QPushButton* eraser_ = nullptr;
    SegmentedControl* side_ = nullptr;
    std::array<QCheckBox*, 4> castling_{};
    QComboBox* enPassant_ = nullptr;
    QSpinBox* halfmoves_ = nullptr;
    QSpinBox* moveNumber_ = nullptr;
    QLabel* fen_ = nullptr;
    QPushButton* copyFen_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* library_ = nullptr;
    QLabel* validityIcon_ = nullptr;
    QLabel* validity_ = nullptr;
    QPushButton* solve_ = nullptr;
    QPushButton* play_ = nullptr;
};

} // namespace sendrovi::panels
