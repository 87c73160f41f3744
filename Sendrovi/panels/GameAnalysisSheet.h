/*
 * Declares a sheet that shows one of three states, taking its data from a SolverViewModel that it
 * holds by reference. refresh() is the only public update call, and rebuildReport() and
 * fillMoves() are the private steps for the report page. Every child-widget pointer starts as
 * null, and the accessors hand those pointers out as they stand. The sheet keeps its own copy of
 * the report it last showed in shownReport_.
 */
#pragma once

// The content of the game analysis sheet: header, then the progress of a running analysis,
// the report (chart, side summaries, filtered move list, copy/save/engine/re-analyse), or the
// message of an analysis that ended without a report. Closing clears `showGameAnalysis`.

#include "search/GameAnalysisReport.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedLayout;
class QTableWidget;
class QVBoxLayout;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

class GameAnalysisSheet final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "GameAnalysisSheet";

    GameAnalysisSheet(app::SolverViewModel& viewModel, QWidget* parent = nullptr);

    void refresh();

    // The three values match the three pages named in the file comment: a running analysis, a
    // finished report, and a message. A new sheet reports message until something assigns state_.
    enum class State { progress, report, message };
    State state() const { return state_; }

    // For tests and screenshots.
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* closeButton() const { return close_; }
    QLabel* engineLine() const { return engineLine_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* progressLabel() const { return progressLabel_; }
    QWidget* chart() const { return chart_; }
    // Indexes a two-element array without any check, so side must be 0 or 1.
    QLabel* summary(int side) const { return summaries_[side]; }
    QCheckBox* filter() const { return filter_; }
    QTableWidget* moveList() const { return moves_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* saveButton() const { return save_; }
    // As with summary(), page must be 0 or 1. The same index also selects the matching
    // engineLabels_ and reanalyse_ entries.
    QComboBox* enginePicker(int page) const { return engines_[page]; }
    QPushButton* reanalyse(int page) const { return reanalyse_[page]; }
    QLabel* messageLabel() const { return message_; }

private:
    void rebuildReport();
    void fillMoves();

    // Held as a reference, so the view model must outlive the sheet.
    app::SolverViewModel& viewModel_;
    State state_ = State::message;
    QLabel* subtitle_ = nullptr;
    QLabel* engineLine_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* close_ = nullptr;
    QStackedLayout* pages_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* progressLabel_ = nullptr;
    QVBoxLayout* reportColumn_ = nullptr;
    QWidget* chart_ = nullptr;
    QLabel* summaries_[2] = {nullptr, nullptr};
    QCheckBox* filter_ = nullptr;
    QTableWidget* moves_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* save_ = nullptr;
    QComboBox* engines_[2] = {nullptr, nullptr};
    QLabel* engineLabels_[2] = {nullptr, nullptr};
    QPushButton* reanalyse_[2] = {nullptr, nullptr};
    QLabel* messageIcon_ = nullptr;
    QLabel* message_ = nullptr;
    // An optional, so "no report shown" stays distinct from any report value.
    std::optional<GameAnalysisReport> shownReport_;
};

} // namespace sendrovi::panels
