/*
 * Builds the main window from a header bar, a mode bar, a board column and a scrolling panel
 * column, and fills the panel and sheet slots from the factories passed in. The view model drives
 * it: each notification relayed by the observer runs refresh(), which brings the mode buttons,
 * menu entries and header buttons in line with the view model. refresh() then rebuilds the mode's
 * panel only when the mode or engine card changed, and opens or closes the sheets, file chooser
 * and alerts to match the view model's flags. Closing one of those windows writes its flag back to
 * the view model, so window and flag never disagree for long. An application-wide event filter
 * lets the window step through the line with the arrow keys before a focused control takes them,
 * and resizes the board column whenever its parent changes height.
 */
#include "shell/MainWindow.h"

#include "kit/ChoiceKeys.h"
#include "kit/SymbolIcons.h"
#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "shell/AboutWindow.h"
#include "shell/AppBranding.h"
#include "shell/BoardToolbar.h"
#include "shell/ChessboardView.h"
#include "shell/HeaderControls.h"
#include "shell/Mnemonics.h"
#include "shell/WindowKeys.h"
#include "viewmodel/SolverViewModel.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

namespace sendrovi::shell {

using app::AppMode;
using app::localized;
using app::SolverViewModel;

// Binds one view model flag to one modal dialog: flag is both the dialog's object name and the key
// sheet() looks up, isShown and setShown read and write the flag, factory fills the dialog, and
// dialog is a QPointer so it turns null once the delete-on-close dialog is gone.
struct MainWindow::SheetBinding {
    QString flag;
    std::function<bool()> isShown;
    std::function<void(bool)> setShown;
    kit::PanelFactory factory;
    QPointer<QDialog> dialog;
};

namespace {

// A rounded card on the control background, as the solver panel draws its sections.
class Card final : public QWidget {
    Q_OBJECT
public:
    // Sixteen pixels of margin on every side; only the spacing between a card's rows differs per
    // section.
    Card(int spacing, QWidget* parent) : QWidget(parent) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(spacing);
        // No alignment of its own: an aligned layout takes its one-line size hint and would
        // not give wrapped rows their height.
    }

protected:
    // Fills a rectangle with corners of radius 10 in the palette's Base colour, antialiased so the
    // corners are smooth; the card's children paint on top of it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(shape, palette().color(QPalette::Base));
    }
};

// The panel a slot's factory builds; an empty factory (a widget test plugging in only the
// panels it tests) leaves the slot empty.
QWidget* build(const kit::PanelFactory& factory, SolverViewModel& viewModel, QWidget* parent) {
    // Callers get nullptr for an empty factory and must cope with it, as addPanel does.
    return factory ? factory(viewModel, parent) : nullptr;
}

void addPanel(QBoxLayout* layout, QWidget* panel, int stretch = 0) {
    // A null panel adds nothing to the layout, so an empty slot leaves no widget behind.
    if (panel) layout->addWidget(panel, stretch);
}

// Qt's Fusion style draws QMenu::addSection as a bare line; the titles must show.
void addSectionTitle(QMenu* menu, const QString& title) {
    // The title is a label inside a disabled widget action, so choosing it does nothing; the
    // action also carries the title as its own text, not only on the label.
    auto* label = new QLabel(title, menu);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setContentsMargins(10, 4, 10, 2);
    label->setForegroundRole(QPalette::PlaceholderText);
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(label);
    action->setText(title);
    action->setEnabled(false);
    menu->addAction(action);
}

// The settings, help and about windows have no button that closes them: Escape and the
// desktop's close key (Strg+W) do, so keyboard users are not left with the window manager's keys.
void closeWithKeys(QWidget* window) {
    // Escape plus every binding the platform has for Close; with WindowShortcut the keys work only
    // while this window is active, and the action must be added to the window for its shortcuts to
    // be live.
    auto* close = new QAction(window);
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape)};
    keys += QKeySequence::keyBindings(QKeySequence::Close);
    close->setShortcuts(keys);
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    window->addAction(close);
}

} // namespace

// The widgets are built before the sheets are bound and before the first refresh(), because
// refresh() reaches modeGroup_, analyseButton_ and panelArea_ without null checks.
MainWindow::MainWindow(SolverViewModel& viewModel, kit::PanelSlots panels, kit::UpdateHooks updates,
                       kit::EngineInstaller installer, QWidget* parent)
    : QMainWindow(parent), viewModel_(viewModel), panels_(std::move(panels)),
      updates_(std::move(updates)), installer_(std::move(installer)) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Halvmark"));
    setMinimumSize(920, 640);
    // The starting size of 1040×720 lies above the 920×640 minimum, so the window opens with room
    // to shrink.
    resize(1040, 720);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    column->addWidget(buildModeBar());
    auto* divider = new QFrame(central);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);
    // Stretch 1 gives the main area all the height that the header, mode bar and divider do not
    // take.
    column->addWidget(buildMainArea(), 1);
    setCentralWidget(central);
    buildMenus();

    // Each sheet starts with no dialog; syncSheets() creates one when its getter reports true.
    sheets_.push_back({QStringLiteral("showPGNSheet"), [this] { return viewModel_.showPGNSheet(); },
                       [this](bool on) { viewModel_.setShowPGNSheet(on); }, panels_.pgnSheet,
                       nullptr});
    sheets_.push_back(
        {QStringLiteral("showPGNGamePicker"), [this] { return viewModel_.showPGNGamePicker(); },
         [this](bool on) { viewModel_.setShowPGNGamePicker(on); }, panels_.pgnGamePicker, nullptr});
    sheets_.push_back({QStringLiteral("showGameAnalysis"),
                       [this] { return viewModel_.showGameAnalysis(); },
                       [this](bool on) { viewModel_.setShowGameAnalysis(on); },
                       panels_.gameAnalysisSheet, nullptr});
    sheets_.push_back(
        {QStringLiteral("showLibrarySheet"), [this] { return viewModel_.showLibrarySheet(); },
         [this](bool on) { viewModel_.setShowLibrarySheet(on); }, panels_.librarySheet, nullptr});
    sheets_.push_back(
        {QStringLiteral("showTrainingSheet"), [this] { return viewModel_.showTrainingSheet(); },
         [this](bool on) { viewModel_.setShowTrainingSheet(on); }, panels_.trainingSheet, nullptr});

    // refresh() runs on each change the observer relays, and once directly so the first view
    // already matches the view model.
    new kit::ViewModelObserver(viewModel_, this, [this] { refresh(); });
    refresh();
    // Sees each key before the focused control does (see eventFilter).
    qApp->installEventFilter(this);
}

// Defined here rather than in the header because SheetBinding is complete only in this file, and
// destroying sheets_ needs the complete type.
MainWindow::~MainWindow() = default;

// Logo and names sit at the left; the stretch pushes the PGN, Analyse, Updates, Puzzles, language
// and settings controls to the right end. analyseButton_ and puzzlesButton_ are kept for refresh()
// and the accessors.
QWidget* MainWindow::buildHeader() {
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("headerBar"));
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Base);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(20, 10, 20, 10);
    row->setSpacing(14);

    auto* logo = new QLabel(header);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setFixedSize(48, 48);
    // Scaled with its aspect ratio kept, so the icon fits the fixed 48×48 label without being
    // distorted.
    logo->setPixmap(QPixmap::fromImage(
        appBranding::icon().scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    logo->setAccessibleName(localized("Halvmark: Ruvo mit Krone und Schachspringer"));
    row->addWidget(logo);

    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* name = new QLabel(QStringLiteral("Halvmark"), header);
    QFont nameFont = name->font();
    nameFont.setBold(true);
    // The name is shown at one and a half times the default point size; the version line below
    // uses 0.85 times.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    name->setFont(nameFont);
    auto* version = new QLabel(
        app::localizedFormat("Version %@", {QCoreApplication::applicationVersion()}), header);
    QFont small = version->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    version->setFont(small);
    version->setForegroundRole(QPalette::PlaceholderText);
    names->addWidget(name);
    names->addWidget(version);
    row->addLayout(names);
    row->addStretch(1);

    auto* pgn = new QPushButton(kit::symbolIcons::icon(QStringLiteral("arrow.left.arrow.right")),
                                localized("PGN / FEN"), header);
    pgn->setObjectName(QStringLiteral("pgnButton"));
    pgn->setToolTip(localized("Partien oder FEN exportieren / importieren"));
    // The button only sets the flag; the dialog itself opens when refresh() runs syncSheets().
    connect(pgn, &QPushButton::clicked, this, [this] { viewModel_.setShowPGNSheet(true); });
    row->addWidget(pgn);

    analyseButton_ = new QPushButton(kit::symbolIcons::icon(QStringLiteral("chart.xyaxis.line")),
                                     localized("Analyse"), header);
    analyseButton_->setObjectName(QStringLiteral("analyseButton"));
    analyseButton_->setToolTip(localized(
        "Partie Zug für Zug bewerten: Ungenauigkeiten, Fehler und Patzer (Strg+Umschalt+A)"));
    // Whether this button is enabled is decided in refresh() from canOpenGameAnalysis().
    connect(analyseButton_, &QPushButton::clicked, this, [this] { viewModel_.openGameAnalysis(); });
    row->addWidget(analyseButton_);

    auto* updatesButton =
        new QPushButton(kit::symbolIcons::icon(QStringLiteral("arrow.triangle.2.circlepath")),
                        localized("Updates"), header);
    updatesButton->setObjectName(QStringLiteral("updatesButton"));
    QString updateTip = localized("Nach Updates suchen");
    // The address is appended in parentheses only when it is set, so an empty address leaves just
    // the plain tip.
    if (!updates_.updatePageAddress.isEmpty())
        updateTip += QStringLiteral(" (") + updates_.updatePageAddress + QLatin1Char(')');
    updatesButton->setToolTip(updateTip);
    connect(updatesButton, &QPushButton::clicked, this, [this] {
        // When no check hook is set, the button does nothing.
        if (updates_.checkForUpdates) updates_.checkForUpdates();
    });
    row->addWidget(updatesButton);

    puzzlesButton_ = new QToolButton(header);
    puzzlesButton_->setObjectName(QStringLiteral("puzzlesButton"));
    puzzlesButton_->setText(localized("Puzzles"));
    puzzlesButton_->setIcon(kit::symbolIcons::icon(QStringLiteral("sparkles")));
    puzzlesButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // InstantPopup opens the menu on any click of the button rather than offering a separate
    // arrow.
    puzzlesButton_->setPopupMode(QToolButton::InstantPopup);
    auto* puzzles = new QMenu(puzzlesButton_);
    buildPuzzlesMenu(puzzles);
    // Mnemonics are assigned only after the menu is filled, so every entry is taken into account.
    assignMnemonics(puzzles);
    puzzlesButton_->setMenu(puzzles);
    row->addWidget(puzzlesButton_);

    // The language menu reads and writes the same settings object the view model holds.
    languageMenu_ = new HeaderLanguageMenu(viewModel_.settings(), header);
    row->addWidget(languageMenu_);
    auto* settingsButton = new HeaderSettingsButton(header);
    connect(settingsButton, &QToolButton::clicked, this, [this] { openSettings(); });
    row->addWidget(settingsButton);
    return header;
}

void MainWindow::buildPuzzlesMenu(QMenu* menu) {
    addSectionTitle(menu, localized("Lichess Online-Aufgaben"));
    // Named like the menu commands, so refresh() finds them for their rule.
    const auto named = [this](QAction* entry, const char* name) {
        entry->setObjectName(QLatin1String(name));
        actions_[QLatin1String(name)] = entry;
    };
    named(menu->addAction(kit::symbolIcons::icon(QStringLiteral("calendar.badge.clock")),
                          localized("Aufgabe des Tages"), this,
                          [this] { viewModel_.openDailyPuzzleInTrainer(); }),
          "dailyPuzzle");
    named(menu->addAction(kit::symbolIcons::icon(QStringLiteral("globe")),
                          localized("Neue Online-Aufgabe"), this,
                          [this] { viewModel_.openNextOnlinePuzzleInTrainer(); }),
          "nextOnlinePuzzle");
    menu->addAction(kit::symbolIcons::icon(QStringLiteral("magnifyingglass")),
                    localized("Aufgabe über ID laden…"), this,
                    [this] { viewModel_.openLoadByIdSheetInTrainer(); });
    menu->addAction(kit::symbolIcons::icon(QStringLiteral("bookmark")),
                    localized("Gespeicherte Aufgaben…"), this,
                    [this] { viewModel_.openSavedPuzzlesInTrainer(); });
    menu->addSeparator();
    addSectionTitle(menu, localized("Eigene Aufgaben und Training"));
    menu->addAction(kit::symbolIcons::icon(QStringLiteral("books.vertical")),
                    localized("Aufgabenbibliothek …"), this,
                    [this] { viewModel_.setShowLibrarySheet(true); });
    menu->addAction(kit::symbolIcons::icon(QStringLiteral("chart.bar")),
                    localized("Trainingsfortschritt …"), this,
                    [this] { viewModel_.setShowTrainingSheet(true); });
    menu->addSeparator();
    addSectionTitle(menu, localized("Lokale Sammlungen"));

    // Categories in the order of their stored texts, not of the names shown.
    std::vector<QString> categories;
    // Collects each category once in the order first met, then sorts the raw strings: categories
    // B, A, B give [B, A], then [A, B].
    for (const auto& preset : SolverViewModel::samplePresets())
        if (std::find(categories.begin(), categories.end(), preset.category) == categories.end())
            categories.push_back(preset.category);
    std::sort(categories.begin(), categories.end());
    for (const QString& category : categories) {
        QMenu* submenu = menu->addMenu(app::puzzleCategory::displayName(category));
        submenu->setObjectName(QStringLiteral("category_") + category);
        // A full pass over the presets for each category keeps the presets in their listed order
        // inside each submenu.
        for (const auto& preset : SolverViewModel::samplePresets()) {
            if (preset.category != category) continue;
            const QString text =
                preset.title + QStringLiteral(" (") + preset.subtitle + QLatin1Char(')');
            // The preset is captured by value, so each entry keeps its own copy after the loop
            // ends.
            submenu->addAction(text, this, [this, preset] { viewModel_.openPreset(preset); });
        }
    }
}

QWidget* MainWindow::buildModeBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("modeBar"));
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    QColor background = palette.color(QPalette::Base);
    // Averages Base and Window channel by channel; a white Base and a Window of 0.9 grey give 0.95
    // grey. The result is set as the Window role because the auto-filled background paints that
    // role.
    background =
        QColor::fromRgbF((background.redF() + palette.color(QPalette::Window).redF()) / 2,
                         (background.greenF() + palette.color(QPalette::Window).greenF()) / 2,
                         (background.blueF() + palette.color(QPalette::Window).blueF()) / 2);
    palette.setColor(QPalette::Window, background);
    bar->setPalette(palette);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 8, 20, 8);
    row->setSpacing(0);
    modeGroup_ = new QButtonGroup(bar);
    modeGroup_->setExclusive(true);
    // Each button's id is its AppMode cast to int; idClicked, modeButton(), refresh() and
    // rebuildPanel() all rely on that mapping.
    for (AppMode mode : app::appMode::allCases) {
        auto* button = new QPushButton(kit::symbolIcons::icon(app::appMode::icon(mode)),
                                       app::localizedName(mode), bar);
        button->setObjectName(QStringLiteral("mode_") + app::rawValue(mode));
        button->setCheckable(true);
        // TabFocus means a mouse click does not pull focus away from the board or a panel.
        button->setFocusPolicy(Qt::TabFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        modeGroup_->addButton(button, static_cast<int>(mode));
        row->addWidget(button);
    }
    // One stop in the Tab chain, as a group of radio buttons has; the arrows move on.
    kit::chooseWithArrowKeys(modeGroup_);
    bar->setAccessibleName(localized("Modus"));
    // idClicked fires for clicks but not for setChecked() in refresh(), so syncing the buttons
    // never writes back to the view model.
    connect(modeGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { viewModel_.setActiveMode(static_cast<AppMode>(id)); });
    return bar;
}

QPushButton* MainWindow::modeButton(int index) const {
    // QButtonGroup returns nullptr for an id that has no button, and so does this accessor.
    return qobject_cast<QPushButton*>(modeGroup_->button(index));
}

QWidget* MainWindow::buildMainArea() {
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);
    row->setAlignment(Qt::AlignTop);

    auto* boardColumn = new QWidget(area);
    boardColumn->setObjectName(QStringLiteral("boardColumn"));
    // Only a starting width; fitBoardColumn() recomputes it from the area's height.
    boardColumn->setMaximumWidth(540);
    auto* column = new QVBoxLayout(boardColumn);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    boardColumn_ = boardColumn;
    auto* banner = new QWidget(boardColumn);
    bannerBox_ = banner;
    bannerSlot_ = new QVBoxLayout(banner);
    bannerSlot_->setContentsMargins(6, 0, 6, 0);
    // The banner box stays in the column even when the turn banner slot is empty.
    addPanel(bannerSlot_, build(panels_.turnBanner, viewModel_, banner));
    column->addWidget(banner);
    board_ = new ChessboardView(viewModel_, boardColumn);
    // Matches the 320 to 520 range that fitBoardColumn() clamps the board side to.
    board_->boardArea()->setMinimumSize(320, 320);
    board_->boardArea()->setMaximumSize(520, 520);
    column->addWidget(board_);
    column->addStretch(1);
    row->addWidget(boardColumn, 0, Qt::AlignTop);

    panelArea_ = new QScrollArea(area);
    panelArea_->setObjectName(QStringLiteral("panelArea"));
    panelArea_->setMinimumWidth(380);
    panelArea_->setWidgetResizable(true);
    panelArea_->setFrameShape(QFrame::NoFrame);
    // An always-visible vertical bar keeps the viewport width fixed, so panel rows do not wrap
    // again when the content grows past the visible height.
    panelArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The panels wrap their rows to the column's width; they only ever scroll vertically.
    panelArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window keys (arrows, Space) must not be taken for scrolling.
    panelArea_->setFocusPolicy(Qt::NoFocus);
    row->addWidget(panelArea_, 1);
    return area;
}

// Skips the rebuild when the mode has not changed and, in solver mode, the engine card's presence
// has not changed either. shownMode_ starts at -1, so the first call always builds. For example,
// setting an engine path while in solver mode adds the external engine card, while the same change
// in trainer mode rebuilds nothing.
void MainWindow::rebuildPanel() {
    const int mode = static_cast<int>(viewModel_.activeMode());
    const bool engineCard = viewModel_.uciEnginePath().has_value();
    if (mode == shownMode_ &&
        (viewModel_.activeMode() != AppMode::solver || engineCard == shownEngineCard_))
        return;
    shownMode_ = mode;
    shownEngineCard_ = engineCard;
    // Checked before setWidget(), which deletes the old content and with it the focused control.
    const QWidget* focused = QApplication::focusWidget();
    const bool focusInPanel =
        focused && panelArea_->widget() && panelArea_->widget()->isAncestorOf(focused);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("panelContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(18);
    // Each section gets its own named card even when its factory is empty, so the card still
    // appears, only without a panel inside.
    const auto card = [&](int spacing, const kit::PanelFactory& factory, const char* slotName) {
        auto* frame = new Card(spacing, content);
        frame->setObjectName(QLatin1String(slotName));
        if (QWidget* panel = build(factory, viewModel_, frame)) frame->layout()->addWidget(panel);
        column->addWidget(frame);
    };
    switch (viewModel_.activeMode()) {
    case AppMode::solver:
        card(8, panels_.fenInputSection, "fenInputSection");
        card(12, panels_.solverControlsSection, "solverControlsSection");
        card(14, panels_.resultsSection, "resultsSection");
        if (engineCard) card(10, panels_.externalEngineSection, "externalEngineSection");
        break;
    case AppMode::trainer:
        addPanel(column, build(panels_.trainerPanel, viewModel_, content));
        break;
    case AppMode::play:
        addPanel(column, build(panels_.playPanel, viewModel_, content));
        break;
    case AppMode::editor:
        addPanel(column, build(panels_.editorPanel, viewModel_, content));
        break;
    }
    column->addStretch(1);
    panelArea_->setWidget(content); // deletes the previous panel
    // A focus inside the panel just replaced would be lost; the chosen mode takes it, from where
    // Tab and the arrows go on.
    if (focusInPanel) modeGroup_->button(mode)->setFocus(Qt::OtherFocusReason);
}

// The cheap state syncs come first; rebuildPanel() and the window syncs follow, since they create
// or destroy widgets.
void MainWindow::refresh() {
    const int activeMode = static_cast<int>(viewModel_.activeMode());
    // The focus ring follows a mode chosen from the menu or with Strg+1 to Strg+4.
    if (QAbstractButton* active = modeGroup_->button(activeMode); !active->isChecked())
        active->setChecked(true);
    // Menu mode entries follow the same "mode_" plus raw value naming as the mode buttons.
    if (QAction* modeChoice = action(QStringLiteral("mode_") + app::rawValue(viewModel_.activeMode())))
        if (!modeChoice->isChecked()) modeChoice->setChecked(true);
    if (QAction* undo = action(QStringLiteral("undo"))) undo->setEnabled(viewModel_.canMenuUndo());
    if (QAction* redo = action(QStringLiteral("redo"))) redo->setEnabled(viewModel_.canMenuRedo());
    const bool analysable = viewModel_.canOpenGameAnalysis();
    analyseButton_->setEnabled(analysable);
    if (QAction* analyse = action(QStringLiteral("analyzeGame"))) analyse->setEnabled(analysable);
    // Both online puzzle entries share one rule: enabled exactly when canFetchOnlinePuzzle()
    // holds.
    for (const char* fetch : {"dailyPuzzle", "nextOnlinePuzzle"})
        if (QAction* entry = action(QLatin1String(fetch)))
            entry->setEnabled(viewModel_.canFetchOnlinePuzzle());
    rebuildPanel();
    syncSheets();
    syncFileDialog();
    syncImportAlert();
    syncStoreProblemAlert();
}

// Flag on with no dialog creates one; flag off with a dialog rejects it. When the user closes a
// dialog, its finished handler clears the pointer and turns the flag off.
void MainWindow::syncSheets() {
    for (SheetBinding& binding : sheets_) {
        const bool shown = binding.isShown();
        if (shown && !binding.dialog) {
            // A fresh dialog each time, so the sheet's own state starts anew.
            auto* dialog = new QDialog(this);
            dialog->setObjectName(binding.flag);
            dialog->setWindowTitle(QStringLiteral("Halvmark"));
            // WindowModal blocks only the main window, and delete-on-close lets the QPointer in
            // the binding become null.
            dialog->setWindowModality(Qt::WindowModal);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            auto* column = new QVBoxLayout(dialog);
            addPanel(column, build(binding.factory, viewModel_, dialog), 1);
            binding.dialog = dialog;
            const QString flag = binding.flag;
            // The handler finds its binding by flag rather than holding a reference into sheets_.
            connect(dialog, &QDialog::finished, this, [this, flag] {
                for (SheetBinding& b : sheets_)
                    if (b.flag == flag) {
                        b.dialog = nullptr;
                        // The flag is written only if still on, so a reject started by
                        // syncSheets(), which has already seen the flag off, writes nothing back.
                        if (b.isShown()) b.setShown(false);
                    }
            });
            dialog->open();
        } else if (!shown && binding.dialog) {
            // The binding is cleared before reject(), so the finished handler finds no dialog left
            // to clear.
            QPointer<QDialog> dialog = binding.dialog;
            binding.dialog = nullptr;
            dialog->reject();
        }
    }
}

// Works like syncSheets() for the single PGN file chooser, keyed on showPGNFileImporter().
void MainWindow::syncFileDialog() {
    if (viewModel_.showPGNFileImporter() && !fileDialog_) {
        auto* dialog = new QFileDialog(this);
        dialog->setObjectName(QStringLiteral("pgnFileDialog"));
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setNameFilters(
            {localized("PGN-Dateien (*.pgn)"), localized("Textdateien (*.txt)")});
        // Under the offscreen platform the chooser is Qt's own widget dialog instead of the
        // platform's native one.
        if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen"))
            dialog->setOption(QFileDialog::DontUseNativeDialog);
        connect(dialog, &QFileDialog::fileSelected, this,
                [this](const QString& path) { viewModel_.openPGNFile(path); });
        // A chosen file reaches openPGNFile() through fileSelected before this handler turns the
        // flag off.
        connect(dialog, &QFileDialog::finished, this, [this] {
            fileDialog_ = nullptr;
            if (viewModel_.showPGNFileImporter()) viewModel_.setShowPGNFileImporter(false);
        });
        fileDialog_ = dialog;
        dialog->open();
    } else if (!viewModel_.showPGNFileImporter() && fileDialog_) {
        QPointer<QFileDialog> dialog = fileDialog_;
        fileDialog_ = nullptr;
        dialog->reject();
    }
}

// An open alert takes the new text when the error message changes, rather than opening a second
// alert.
void MainWindow::syncImportAlert() {
    // Waits while the PGN sheet is open: the sheet shows the error itself.
    const bool wanted = viewModel_.pgnImportError().has_value() && !viewModel_.showPGNSheet();
    if (wanted && !importAlert_) {
        auto* alert = new QMessageBox(QMessageBox::Warning, localized("PGN-Import"),
                                      *viewModel_.pgnImportError(), QMessageBox::NoButton, this);
        alert->setObjectName(QStringLiteral("pgnImportAlert"));
        // Plain text, so markup in an error message is shown literally.
        alert->setTextFormat(Qt::PlainText);
        // With the single OK button in RejectRole, Escape closes the alert as well.
        alert->addButton(localized("OK"), QMessageBox::RejectRole);
        alert->setWindowModality(Qt::WindowModal);
        alert->setAttribute(Qt::WA_DeleteOnClose);
        connect(alert, &QMessageBox::finished, this, [this] {
            importAlert_ = nullptr;
            // The error is cleared only if still set, so it is not written again needlessly.
            if (viewModel_.pgnImportError()) viewModel_.setPgnImportError(std::nullopt);
        });
        importAlert_ = alert;
        alert->open();
    } else if (importAlert_ && viewModel_.pgnImportError() &&
               importAlert_->text() != *viewModel_.pgnImportError()) {
        importAlert_->setText(*viewModel_.pgnImportError());
    }
}

// Called from refresh() and from showEvent(), so a problem reported before the window first
// appears is shown once it is visible. Clearing the message in the finished handler keeps the
// alert from opening again.
void MainWindow::syncStoreProblemAlert() {
    // Once, over the shown window: a damaged library or training file was kept aside.
    if (!isVisible() || storeProblemAlert_ || !viewModel_.storeProblemMessage()) return;
    auto* alert = new QMessageBox(QMessageBox::Warning, localized("Gespeicherte Daten"),
                                  viewModel_.storeProblemHeadline(), QMessageBox::Ok, this);
    alert->setObjectName(QStringLiteral("storeProblemAlert"));
    alert->setTextFormat(Qt::PlainText);
    alert->setInformativeText(*viewModel_.storeProblemMessage());
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    connect(alert, &QMessageBox::finished, this, [this] {
        storeProblemAlert_ = nullptr;
        viewModel_.setStoreProblemMessage(std::nullopt);
    });
    storeProblemAlert_ = alert;
    alert->open();
}

// A child window is placed by the window manager, which may put it half off screen (openbox
// puts it in a corner): it opens centred over the main window instead, as a dialog does.
void MainWindow::placeOverThis(QWidget* window) const {
    window->adjustSize();
    // After adjustSize() the window's centre is put on the main frame's centre: a frame centred at
    // (620, 460) and a 400×300 window whose rect centre is (199, 149) give a position of (421,
    // 311).
    window->move(frameGeometry().center() - window->rect().center());
}

// The factory builds the window without a parent, and it is then reparented as a separate
// top-level window owned by this one. With no factory, a blank 560×420 window stands in.
// Delete-on-close turns the slot null, so the next call builds afresh, while an open window is
// only shown, raised and activated.
QWidget* MainWindow::raiseOrCreate(QPointer<QWidget>& slot, const kit::PanelFactory& factory,
                                   const char* objectName, const QString& title) {
    if (!slot) {
        QWidget* window = factory ? factory(viewModel_, nullptr) : nullptr;
        if (!window) {
            window = new QWidget;
            window->resize(560, 420);
        }
        window->setParent(this, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        closeWithKeys(window);
        window->setObjectName(QLatin1String(objectName));
        window->setWindowTitle(title);
        placeOverThis(window);
        slot = window;
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

QWidget* MainWindow::openAbout() {
    // Same steps as raiseOrCreate(), but with the about window's own class, and without an object
    // name or title set here.
    if (!about_) {
        auto* about = new AboutWindow(this);
        about->setAttribute(Qt::WA_DeleteOnClose);
        closeWithKeys(about);
        placeOverThis(about);
        about_ = about;
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
    return about_;
}

QWidget* MainWindow::openHelp() {
    return raiseOrCreate(help_, panels_.helpWindow, "help", localized("Halvmark-Hilfe"));
}

QWidget* MainWindow::openSettings() {
    return raiseOrCreate(settings_, panels_.settingsWindow, "settings", localized("Einstellungen"));
}

// nullptr both for an unknown flag and for a known sheet that is not open.
QDialog* MainWindow::sheet(const QString& flag) const {
    for (const SheetBinding& binding : sheets_)
        if (binding.flag == flag) return binding.dialog;
    return nullptr;
}

bool MainWindow::stepThroughLine(int key) {
    switch (key) {
    case Qt::Key_Left:
        viewModel_.stepBackward();
        return true;
    case Qt::Key_Right:
        viewModel_.stepForward();
        return true;
    case Qt::Key_Up:
        viewModel_.goToStep(0);
        return true;
    case Qt::Key_Down:
        // The end of the line is the step equal to the number of moves: with 5 moves, Down goes to
        // step 5.
        viewModel_.goToStep(static_cast<int>(viewModel_.currentPvMoves().size()));
        return true;
    default:
        return false;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A focused button or picker would move focus or change its value, and the panel's scroll
    // area would scroll: the window takes the arrows first unless the control works with them.
    // Only at the first receiver, the focused control of this window; a key it passes on to
    // its parents is not taken twice.
    if (event->type() == QEvent::Resize && boardColumn_ && watched == boardColumn_->parentWidget())
        fitBoardColumn();
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* press = static_cast<QKeyEvent*>(event);
        auto* control = static_cast<QWidget*>(watched);
        // KeypadModifier is ignored so keypad arrows count as plain keys; Shift+Left, for example,
        // is not taken.
        const bool plain = (press->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // An open menu has the keys to itself: it hands ← and → on to the menu bar, which
        // has the focus.
        if (plain && !QApplication::activePopupWidget() &&
            control == QApplication::focusWidget() && control != this &&
            control->window() == this) {
            // Returning true consumes the key, so the focused control never sees it.
            if (!controlUsesArrowKey(control, press->key()) && stepThroughLine(press->key()))
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Arrows reach this point when the main window itself has focus; Space toggles solving only when
// canToggleSolve() allows it, and otherwise goes on to the base class like any other key.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Keys reach this only when no focused control used them first (the board takes the
    // arrows, Space and Return while it has focus); a key an open menu passed on is not ours.
    if (QApplication::activePopupWidget()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (stepThroughLine(event->key())) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        if (!viewModel_.canToggleSolve()) {
            QMainWindow::keyPressEvent(event);
            return;
        }
        viewModel_.toggleSolve();
        break;
    default:
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
}

// The board side is the area's height minus the overhead, clamped to 320 to 520: a height of 600
// with 100 overhead gives 500, a height of 900 gives 520, and a height of 350 gives 320. The width
// is at least the toolbar's minimum, plus the left and right margins (500 + 32 = 532).
void MainWindow::fitBoardColumn() {
    QWidget* area = boardColumn_->parentWidget();
    const auto* column = static_cast<QVBoxLayout*>(boardColumn_->layout());
    const QMargins margins = column->contentsMargins();
    BoardToolbar* toolbar = board_->toolbar();
    // Everything above and below the board: margins, banner, toolbar and their spacings.
    const int overhead = margins.top() + margins.bottom() + bannerBox_->sizeHint().height() +
                         column->spacing() + board_->layout()->spacing() +
                         toolbar->sizeHint().height();
    const int side = std::clamp(area->height() - overhead, 320, 520);
    const int width = std::max(side, toolbar->minimumSizeHint().width());
    boardColumn_->setMaximumWidth(width + margins.left() + margins.right());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Fitted once on show, because the area already has its height by then and no resize may
    // follow.
    fitBoardColumn();
    // Every showing of the content counts; the window system's own show events (coming back
    // from being minimised) do not.
    if (event->spontaneous()) return;
    syncStoreProblemAlert();
    // The launch hook receives this window, so it can show its own windows over it.
    if (updates_.handleLaunch) updates_.handleLaunch(this);
}

} // namespace sendrovi::shell

#include "MainWindow.moc"
