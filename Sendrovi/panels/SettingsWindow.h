#pragma once

// The settings window: five tabs (board, solver, play, engine, general) whose controls write
// through the view model's setters; the general tab keeps the interface language and the
// update check at launch, which are not the view model's.

#include "models/AppLanguage.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QMessageBox;
class QPlainTextEdit;
class QPushButton;
class QSettings;
class QTabWidget;
class QToolButton;
class QVBoxLayout;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

class IconText;
class Stepper;

// What the window takes from outside; empty members get the real thing.
struct SettingsServices {
    // A file or folder chosen by the user, none when cancelled (default: non-native dialogs).
    std::function<std::optional<QString>(QWidget* parent)> chooseEngineFile;
    std::function<std::optional<QString>(QWidget* parent)> chooseSyzygyFolder;
    // Executable engine programs found at the usual places.
    std::function<std::vector<QString>()> engineSuggestions;
    // The installed version, shown read-only.
    std::function<QString()> currentVersion;
    // The update settings belong to the update service, which alone reads and writes them:
    // the check at launch (shown without both functions only) and the feed address, shown
    // read-only.
    std::function<bool()> checksAtLaunch;
    std::function<void(bool)> setChecksAtLaunch;
    std::function<QString()> feedAddress;
    // Why this build never checks for updates; the check at launch is then off and disabled.
    std::function<std::optional<QString>()> updatesUnavailable;
};

class SettingsWindow final : public QWidget {
    Q_OBJECT
public:
    SettingsWindow(app::SolverViewModel& viewModel, SettingsServices services = {},
                   QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    // A control or label by object name, for tests.
    template <typename T> T* control(const char* name) const {
        return findChild<T*>(QLatin1String(name));
    }
    // Whether the row holding the named field is shown.
    bool rowShown(const char* fieldName) const;
    // The open reset question, if any.
    QMessageBox* resetQuestion() const { return resetQuestion_; }

    void chooseEngine();
    void chooseSyzygyFolder();
    void confirmReset();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildBoardTab();
    QWidget* buildSolverTab();
    QWidget* buildPlayTab();
    QWidget* buildEngineTab();
    QWidget* buildGeneralTab();
    void fitToCurrentTab();
    void refresh();
    void refreshSuggestions();
    void refreshEngineOptions();
    void adoptStoredLanguage();
    void setRowShown(QWidget* field, bool shown);

    app::SolverViewModel& viewModel_;
    SettingsServices services_;
    QTabWidget* tabs_;
    QMessageBox* resetQuestion_ = nullptr;

    // Board
    QComboBox* theme_;
    QCheckBox* coordinates_;
    QCheckBox* legalMoves_;
    QCheckBox* arrow_;
    QWidget* preview_;
    // Solver
    QComboBox* searchMode_;
    Stepper* depth_;
    Stepper* time_;
    Stepper* threads_;
    QComboBox* multiPV_;
    // Play
    QComboBox* strength_;
    QLabel* strengthSummary_;
    QComboBox* thinking_;
    QComboBox* timeControl_;
    QCheckBox* book_;
    QComboBox* opponent_;
    QWidget* externalBlock_;
    QLabel* noEngineForOpponent_;
    QCheckBox* eloLimit_;
    Stepper* elo_;
    QComboBox* analysisEngine_;
    QLabel* noEngineForAnalysis_;
    QComboBox* analysisDuration_;
    // Engine
    QLabel* enginePath_;
    QPushButton* removeEngine_;
    QPushButton* testEngine_;
    QVBoxLayout* suggestions_;
    QWidget* suggestionsBox_;
    IconText* connected_;
    IconText* engineError_;
    QPlainTextEdit* options_;
    IconText* optionWarning_;
    QWidget* announcedBox_;
    QToolButton* announcedToggle_;
    QLabel* announced_;
    QLabel* syzygyValue_;
    IconText* syzygyWarning_;
    QPushButton* removeSyzygy_;
    QLabel* syzygyPath_;
    QLabel* endgameTables_;
    // General
    QComboBox* language_;
    QLabel* languageNote_;
    QCheckBox* checkAtLaunch_;
    app::AppLanguage shownLanguage_;
    bool languageChanged_ = false;
    std::vector<QString> shownSuggestions_;
};

} // namespace sendrovi::panels
