#pragma once

// The main window: header bar, mode selector, the board column and the mode's panel, the
// menus, the sheets opened by the view model's flags, the PGN file chooser, the import alert
// and the window keys. It keeps no state of its own beyond the widgets it shows.

#include "kit/PanelSlots.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

#include <map>
#include <vector>

class QAction;
class QButtonGroup;
class QDialog;

class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::shell {

class ChessboardView;
class HeaderLanguageMenu;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(app::SolverViewModel& viewModel, kit::PanelSlots panels = {}, kit::UpdateHooks updates = {},
               kit::EngineInstaller installer = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Menu commands by object name ("openPGNFile", "undo", "help", "dailyPuzzle", ...).
    QAction* action(const QString& name) const;
    const std::vector<QAction*>& menuActions() const { return menuActions_; }

    ChessboardView* board() const { return board_; }
    QScrollArea* panelArea() const { return panelArea_; }
    QPushButton* analyseButton() const { return analyseButton_; }
    QToolButton* puzzlesButton() const { return puzzlesButton_; }
    HeaderLanguageMenu* languageMenu() const { return languageMenu_; }
    QPushButton* modeButton(int index) const;

    // Open or bring to the front (one instance each).
    QWidget* openAbout();
    QWidget* openHelp();
    QWidget* openSettings();
    // Open sheets by flag name ("showPGNSheet", ...), for tests and screenshots.
    QDialog* sheet(const QString& flag) const;
    QFileDialog* pgnFileDialog() const { return fileDialog_; }
    QMessageBox* importAlert() const { return importAlert_; }
    QMessageBox* storeProblemAlert() const { return storeProblemAlert_; }

    // The result of the engine installation as an alert: informational on success, warning on
    // failure, the installer's message verbatim.
    static QMessageBox* installResultAlert(bool success, const QString& message, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Arrow keys step through the line unless the focused control uses them itself.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct SheetBinding;

    QWidget* buildHeader();
    QWidget* buildModeBar();
    QWidget* buildMainArea();
    void buildMenus();
    void buildPuzzlesMenu(QMenu* menu);
    // ←/→ one move, ↑/↓ to the start and the end of the current line; false for other keys.
    bool stepThroughLine(int key);
    void rebuildPanel();
    // The board is square: in a low window its height limits it, and the board column gives
    // the width the board cannot use to the panel column.
    void fitBoardColumn();
    void refresh();
    void syncSheets();
    void syncFileDialog();
    void syncImportAlert();
    void syncStoreProblemAlert();
    void undo();
    void redo();
    void installEngine();
    void placeOverThis(QWidget* window) const;
    QWidget* raiseOrCreate(QPointer<QWidget>& slot, const kit::PanelFactory& factory,
                           const char* objectName, const QString& title);
    QAction* addCommand(QMenu* menu, const char* name, const char* text,
                        const QList<QKeySequence>& keys, std::function<void()> run);

    app::SolverViewModel& viewModel_;
    kit::PanelSlots panels_;
    kit::UpdateHooks updates_;
    kit::EngineInstaller installer_;

    ChessboardView* board_ = nullptr;
    QWidget* boardColumn_ = nullptr;
    QWidget* bannerBox_ = nullptr;
    QScrollArea* panelArea_ = nullptr;
    QVBoxLayout* bannerSlot_ = nullptr;
    QPushButton* analyseButton_ = nullptr;
    QToolButton* puzzlesButton_ = nullptr;
    HeaderLanguageMenu* languageMenu_ = nullptr;
    QButtonGroup* modeGroup_ = nullptr;
    int shownMode_ = -1;
    bool shownEngineCard_ = false;
    std::map<QString, QAction*> actions_;
    std::vector<QAction*> menuActions_;
    std::vector<SheetBinding> sheets_;
    QPointer<QFileDialog> fileDialog_;
    QPointer<QMessageBox> importAlert_;
    QPointer<QMessageBox> storeProblemAlert_;
    QPointer<QWidget> about_;
    QPointer<QWidget> help_;
    QPointer<QWidget> settings_;
};

} // namespace sendrovi::shell
