/*
 * Declares the play-mode side panel as a widget bound to one view model, which it holds by
 * reference. Every child control is kept as a raw pointer that starts out null. The private build
 * functions each return one section of the panel as a widget, and the refresh and sync functions
 * bring those sections back in line with the view model. The public getters hand out the same
 * pointers, so tests and screenshots reach the real controls rather than copies. The two clock
 * faces are stored as a pair indexed by colour, next to the timer pointer and the move and action
 * controls.
 */
#pragma once

// The side panel of the play mode: header with "Neues Spiel", the game status banner, the
// game setup (opponent, strength or Elo limit, colour, time control, thinking time), the two
// clocks and the moves with the game actions. It shows view-model state and calls its
// operations; what a change does to a running game is the view model's business.

#include "panels/PanelFormatting.h"

#include <QWidget>

#include <array>
#include <vector>

// Forward declarations are enough because the class only stores pointers to these Qt types, which
// keeps their headers out of every includer.
class QCheckBox;
class QComboBox;
class QLabel;
class QMessageBox;
class QPushButton;
class QSpinBox;
class QTimer;

namespace sendrovi::app {
// Only used as a reference here, so the full view-model header is not needed.
class SolverViewModel;
}

namespace sendrovi::panels {

class MoveStrip;
class RoundedBox;
class SegmentedControl;

// The banner's four values read from the view model.
BannerInput bannerInput(const app::SolverViewModel& viewModel);

class PlayEngineControlsView final : public QWidget {
    Q_OBJECT
public:
    // A fixed object name that can be read without an instance.
    static constexpr const char* kObjectName = "PlayEngineControlsView";

    // The panel keeps a reference to `viewModel`, so the view model must outlive the panel.
    PlayEngineControlsView(app::SolverViewModel& viewModel, QWidget* parent = nullptr);

    void refresh();
    // Redraws the two clock faces at the view model's `now`.
    void refreshClocks();

    // One clock face: its rounded box, the side and time labels, and two state flags; all pointers
    // default to null and both flags to false.
    struct ClockFace {
        RoundedBox* box = nullptr;
        QLabel* side = nullptr;
        QLabel* time = nullptr;
        bool running = false;
        bool low = false;
    };

    // For tests and screenshots.
    QLabel* title() const { return title_; }
    QLabel* subtitle() const { return subtitle_; }
    QPushButton* newGameButton() const { return newGame_; }
    QWidget* banner() const { return banner_; }
    QLabel* bannerTitle() const { return bannerTitle_; }
    QLabel* bannerSubtitle() const { return bannerSubtitle_; }
    const BannerContent& shownBanner() const { return shownBanner_; }
    SegmentedControl* opponentControl() const { return opponent_; }
    QLabel* noEngineWarning() const { return noEngine_; }
    QLabel* engineMessage() const { return engineMessage_; }
    QLabel* engineMessageIcon() const { return engineMessageIcon_; }
    QCheckBox* eloToggle() const { return eloToggle_; }
    QSpinBox* eloStepper() const { return elo_; }
    QWidget* strengthGroup() const { return strengthGroup_; }
    SegmentedControl* strengthControl() const { return strength_; }
    QLabel* strengthSummary() const { return strengthSummary_; }
    QLabel* colourLabel() const { return colourLabel_; }
    SegmentedControl* colourControl() const { return colour_; }
    QComboBox* timeControlPicker() const { return timeControl_; }
    QWidget* thinkingGroup() const { return thinkingGroup_; }
    QComboBox* thinkingPicker() const { return thinking_; }
    QWidget* clocks() const { return clocks_; }
    // White maps to slot 0 and every other colour to slot 1, matching the two entries of `faces_`.
    const ClockFace& face(Color color) const { return faces_[color == Color::white ? 0 : 1]; }
    QTimer* clockTimer() const { return clockTimer_; }
    QLabel* movesCount() const { return movesCount_; }
    QPushButton* takeBackButton() const { return takeBack_; }
    QPushButton* pauseButton() const { return pause_; }
    QPushButton* drawButton() const { return draw_; }
    QPushButton* resignButton() const { return resign_; }
    QPushButton* analyseButton() const { return analyse_; }
    QLabel* drawAnswer() const { return drawAnswer_; }
    QLabel* emptyMoves() const { return emptyMoves_; }
    // Unlike the inline getters, this returns a reference to a vector of chip widgets, so callers
    // see whatever the vector holds at the time of the call.
    const std::vector<QWidget*>& chips() const;
    MoveStrip* chipStrip() const { return chipStrip_; }
    QMessageBox* newGameAlert() const { return alert_; }

protected:
    // These overrides replace QWidget's painting and its show and hide handling for this panel.
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildBanner();
    QWidget* buildSetup();
    QWidget* buildClocks();
    QWidget* buildMoves();
    void refreshSetup();
    void refreshMoves();
    void syncClockTimer();
    void syncAlert();

    // A reference member binds the panel to a single view model for its whole lifetime.
    app::SolverViewModel& viewModel_;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QPushButton* newGame_ = nullptr;
    QWidget* banner_ = nullptr;
    QLabel* bannerIcon_ = nullptr;
    QLabel* bannerTitle_ = nullptr;
    QLabel* bannerSubtitle_ = nullptr;
    // Stored by value, so `shownBanner()` reports the content the panel itself holds, not a fresh
    // read from the view model.
    BannerContent shownBanner_;
    SegmentedControl* opponent_ = nullptr;
    QLabel* noEngine_ = nullptr;
    QWidget* engineMessageRow_ = nullptr;
    QLabel* engineMessageIcon_ = nullptr;
    QLabel* engineMessage_ = nullptr;
    QWidget* eloRow_ = nullptr;
    QCheckBox* eloToggle_ = nullptr;
    QSpinBox* elo_ = nullptr;
    QWidget* strengthGroup_ = nullptr;
    SegmentedControl* strength_ = nullptr;
    QLabel* strengthSummary_ = nullptr;
    QLabel* colourLabel_ = nullptr;
    SegmentedControl* colour_ = nullptr;
    QComboBox* timeControl_ = nullptr;
    QWidget* thinkingGroup_ = nullptr;
    QComboBox* thinking_ = nullptr;
    QWidget* clocks_ = nullptr;
    // Exactly two faces, white first and black second, as `face()` indexes them; value
    // initialisation leaves every pointer in them null.
    std::array<ClockFace, 2> faces_{};
    QTimer* clockTimer_ = nullptr;
    QLabel* movesCount_ = nullptr;
    QPushButton* takeBack_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* draw_ = nullptr;
    QPushButton* resign_ = nullptr;
    QPushButton* analyse_ = nullptr;
    QLabel* drawAnswer_ = nullptr;
    QLabel* emptyMoves_ = nullptr;
    MoveStrip* chipStrip_ = nullptr;
    // The message box returned by `newGameAlert()`; it stays null until something assigns it.
    QMessageBox* alert_ = nullptr;
};

} // namespace sendrovi::panels
