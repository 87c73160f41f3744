#pragma once

// The trainer panel beside the board: the puzzle's identity, the online puzzle controls, the
// loading, error and feedback banners and the trainer actions. It shows the view model's
// state and calls its operations; it also presents the load-by-id and saved-puzzles sheets.

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <QDialog>
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QHBoxLayout;
class QActionGroup;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

class TacticsTrainerView final : public QWidget {
    Q_OBJECT
public:
    explicit TacticsTrainerView(app::SolverViewModel& viewModel, QWidget* parent = nullptr);

    // The sheets this panel has open, or null.
    QDialog* loadByIdSheet() const { return loadByIdSheet_; }
    QDialog* savedPuzzlesSheet() const { return savedPuzzlesSheet_; }

    void refresh();

private:
    QWidget* buildHeader();
    QWidget* buildOnlineBox();
    QWidget* buildBanners();
    QWidget* buildActions();
    void fillPresetMenu(QMenu* menu);
    void refreshHeader();
    void refreshOnline();
    void refreshBanners();
    void refreshActions();
    void syncSheets();
    void openSourcePage();

    app::SolverViewModel& viewModel_;

    // Header
    QWidget* onlineHeader_ = nullptr;
    QLabel* puzzleTitle_ = nullptr;
    QLabel* ratingChip_ = nullptr;
    QLabel* puzzleSide_ = nullptr;
    QPushButton* saveToggle_ = nullptr;
    QPushButton* pageLink_ = nullptr;
    QWidget* themeRow_ = nullptr;
    QHBoxLayout* themeChips_ = nullptr;
    QStringList shownThemes_;
    QWidget* localHeader_ = nullptr;
    QLabel* presetTitle_ = nullptr;
    QLabel* presetSubtitle_ = nullptr;
    // Online box
    QToolButton* localPuzzles_ = nullptr;
    QPushButton* daily_ = nullptr;
    QPushButton* nextOnline_ = nullptr;
    QToolButton* filter_ = nullptr;
    QActionGroup* themeGroup_ = nullptr;
    QActionGroup* difficultyGroup_ = nullptr;
    QActionGroup* sideGroup_ = nullptr;
    QPushButton* byId_ = nullptr;
    QPushButton* saved_ = nullptr;
    // Banners
    QFrame* loadingBanner_ = nullptr;
    QFrame* errorBanner_ = nullptr;
    QLabel* errorText_ = nullptr;
    QFrame* feedbackBanner_ = nullptr;
    QLabel* feedbackIcon_ = nullptr;
    QLabel* feedbackTitle_ = nullptr;
    QLabel* feedbackSubtitle_ = nullptr;
    QPushButton* takeBack_ = nullptr;
    // Actions
    QPushButton* hint_ = nullptr;
    QPushButton* solution_ = nullptr;
    QPushButton* restart_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* difficult_ = nullptr;
    QToolButton* motifs_ = nullptr;
    QStringList shownMotifs_;
    QPushButton* progress_ = nullptr;

    QPointer<QDialog> loadByIdSheet_;
    QPointer<QDialog> savedPuzzlesSheet_;
};

} // namespace sendrovi::panels
