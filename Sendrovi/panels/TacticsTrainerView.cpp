/*
 * Builds and drives the tactics trainer side panel over a SolverViewModel. The constructor
 * assembles the header, online box, banners and actions in order and keeps pointers to every
 * widget it later updates. Clicks and menu actions call view-model methods directly. refresh runs
 * on view-model changes and updates each part in turn. It ends with syncSheets, which opens or
 * closes the load-by-id and saved-puzzles sheets to match the view model's flags. The header has
 * an online version and a local-preset version, and only one of them is visible at a time.
 */
#include "panels/TacticsTrainerView.h"

#include "kit/SymbolIcons.h"
#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "models/LichessTheme.h"
#include "panels/FlowLayout.h"
#include "panels/LoadPuzzleByIdSheet.h"
#include "panels/PanelKit.h"
#include "panels/SavedPuzzlesSheet.h"
#include "panels/TrainerPanelTexts.h"
#include "viewmodel/SolverViewModel.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace sendrovi::panels {

using app::localized;
using app::localizedFormat;
using app::SolverViewModel;
using app::TrainerState;

namespace {

// A click opens the menu at once. The menu is a child of the button, so callers fill it through
// button->menu().
QToolButton* menuButton(const QString& text, const QString& symbol, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setIcon(kit::symbolIcons::icon(symbol));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(new QMenu(button));
    return button;
}

// Menu texts from data: a "&" would otherwise become a keyboard mnemonic.
QString menuText(QString text) {
    // For example, "Fork & Pin" becomes "Fork && Pin", which the menu shows with a single
    // ampersand.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString presetLabel(const app::PuzzlePreset& preset) {
    // The label reads "category: title" and is escaped as a whole.
    return menuText(app::puzzleCategory::displayName(preset.category) + QStringLiteral(": ") +
                    preset.title);
}

void stretch(QPushButton* button) {
    // The button takes spare width in its row while keeping a fixed height.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

} // namespace

TacticsTrainerView::TacticsTrainerView(SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("tacticsTrainerView"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(14);
    // The parts stack in this order, with a sunken divider between the header and the online box.
    column->addWidget(buildHeader());
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);
    column->addWidget(buildOnlineBox());
    column->addWidget(buildBanners());
    column->addWidget(buildActions());
    // The observer is given refresh as its callback. The direct call after it fills every widget
    // before any change arrives.
    new kit::ViewModelObserver(viewModel_, this, [this] { refresh(); });
    refresh();
}

QWidget* TacticsTrainerView::buildHeader() {
    auto* header = new QWidget(this);
    auto* stack = new QVBoxLayout(header);
    stack->setContentsMargins(0, 0, 0, 0);

    // Online header: the puzzle id with a rating chip, the side to move, the save and page
    // buttons, and a row of theme chips.
    onlineHeader_ = new QWidget(header);
    auto* online = new QVBoxLayout(onlineHeader_);
    online->setContentsMargins(0, 0, 0, 0);
    online->setSpacing(8);
    // Rows of the side panel wrap in a narrow window instead of running out of it.
    auto* first = new FlowLayout(nullptr, 8, 6);
    auto* identityBox = new QWidget(onlineHeader_);
    auto* identity = new QVBoxLayout(identityBox);
    identity->setContentsMargins(0, 0, 0, 0);
    identity->setSpacing(3);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    puzzleTitle_ = plainTextLabel({}, onlineHeader_);
    puzzleTitle_->setObjectName(QStringLiteral("onlineTitle"));
    setFontScale(puzzleTitle_, 1.1, true);
    ratingChip_ = plainTextLabel({}, onlineHeader_);
    ratingChip_->setObjectName(QStringLiteral("ratingChip"));
    setFontScale(ratingChip_, 0.85, true);
    const QColor accent = tintColor(BannerTint::accent);
    // The chip's background is the accent colour at 15% alpha, with rounded corners.
    ratingChip_->setStyleSheet(QStringLiteral("QLabel#ratingChip { background: rgba(%1,%2,%3,0.15);"
                                              " border-radius: 8px; padding: 2px 7px; }")
                                   .arg(accent.red())
                                   .arg(accent.green())
                                   .arg(accent.blue()));
    titleRow->addWidget(puzzleTitle_);
    titleRow->addWidget(ratingChip_);
    titleRow->addStretch(1);
    identity->addLayout(titleRow);
    puzzleSide_ = plainTextLabel({}, onlineHeader_);
    puzzleSide_->setObjectName(QStringLiteral("onlineSide"));
    setFontScale(puzzleSide_, 0.85);
    makeSecondary(puzzleSide_);
    identity->addWidget(puzzleSide_);
    first->addWidget(identityBox);
    // Text and icon start empty; refreshHeader sets them from the saved state.
    saveToggle_ = plainButton({}, {}, onlineHeader_);
    saveToggle_->setObjectName(QStringLiteral("saveToggle"));
    saveToggle_->setToolTip(localized("Aufgabe dauerhaft für Offline-Nutzung speichern"));
    connect(saveToggle_, &QPushButton::clicked, this,
            [this] { viewModel_.toggleSaveCurrentPuzzle(); });
    first->addWidget(saveToggle_);
    pageLink_ = plainButton(QStringLiteral("Lichess ↗"), QStringLiteral("arrow.up.right.square"),
                            onlineHeader_);
    pageLink_->setObjectName(QStringLiteral("pageLink"));
    pageLink_->setToolTip(localized("Originalaufgabe auf Lichess im Browser öffnen"));
    connect(pageLink_, &QPushButton::clicked, this, [this] { openSourcePage(); });
    first->addWidget(pageLink_);
    online->addLayout(first);
    // The theme chips sit in a scroll area with both bars off and a height of one text line plus 8
    // pixels. A long row is cut off instead of making the header taller.
    auto* themeScroll = new QScrollArea(onlineHeader_);
    themeScroll->setFrameShape(QFrame::NoFrame);
    themeScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    themeScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    themeScroll->setWidgetResizable(true);
    themeRow_ = new QWidget(themeScroll);
    themeRow_->setObjectName(QStringLiteral("themeRow"));
    themeChips_ = new QHBoxLayout(themeRow_);
    themeChips_->setContentsMargins(0, 0, 0, 0);
    themeChips_->setSpacing(6);
    // The stretch is the row's last item. refreshHeader inserts chips ahead of it and never
    // removes it.
    themeChips_->addStretch(1);
    themeScroll->setWidget(themeRow_);
    themeScroll->setFixedHeight(fontMetrics().height() + 8);
    online->addWidget(themeScroll);
    stack->addWidget(onlineHeader_);

    // Local header: the preset's title and subtitle, with the menu of local presets beside them.
    localHeader_ = new QWidget(header);
    auto* local = new QHBoxLayout(localHeader_);
    local->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    presetTitle_ = plainTextLabel({}, localHeader_);
    presetTitle_->setObjectName(QStringLiteral("presetTitle"));
    setFontScale(presetTitle_, 1.1, true);
    presetSubtitle_ = plainTextLabel({}, localHeader_);
    presetSubtitle_->setObjectName(QStringLiteral("presetSubtitle"));
    presetSubtitle_->setWordWrap(true);
    setFontScale(presetSubtitle_, 0.85);
    makeSecondary(presetSubtitle_);
    texts->addWidget(presetTitle_);
    texts->addWidget(presetSubtitle_);
    local->addLayout(texts, 1);
    auto* presets = menuButton(localized("Lokale Aufgabe"), QStringLiteral("folder"), localHeader_);
    presets->setObjectName(QStringLiteral("presetMenu"));
    // This menu and localPuzzles_ are filled by the same routine, so both list the same presets.
    fillPresetMenu(presets->menu());
    local->addWidget(presets, 0, Qt::AlignTop);
    stack->addWidget(localHeader_);
    return header;
}

void TacticsTrainerView::fillPresetMenu(QMenu* menu) {
    // Each call adds one action per sample preset. The preset is copied into the lambda, so a
    // later trigger starts that preset.
    for (const app::PuzzlePreset& preset : SolverViewModel::samplePresets()) {
        QAction* action = menu->addAction(presetLabel(preset));
        connect(action, &QAction::triggered, this,
                [this, preset] { viewModel_.startTrainer(preset); });
    }
}

QWidget* TacticsTrainerView::buildOnlineBox() {
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("onlineBox"));
    // Window text colour at 7% gives a faint panel in light and dark palettes alike.
    tintFrame(box, palette().color(QPalette::WindowText), 0.07);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(10);

    auto* titleRow = new FlowLayout(nullptr, 8, 6);
    auto* titleBox = new QWidget(box);
    auto* titleLine = new QHBoxLayout(titleBox);
    titleLine->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(box);
    icon->setPixmap(kit::symbolIcons::icon(QStringLiteral("globe")).pixmap(14, 14));
    auto* title = new QLabel(localized("Online-Aufgaben (Lichess)"), box);
    setFontScale(title, 0.85, true);
    makeSecondary(title);
    titleLine->addWidget(icon);
    titleLine->addWidget(title);
    titleRow->addWidget(titleBox);
    // A second preset menu. refreshOnline shows it only while an online puzzle is active, which is
    // when the local header and its menu are hidden.
    localPuzzles_ = menuButton(localized("Lokale Aufgaben"), QStringLiteral("folder"), box);
    localPuzzles_->setObjectName(QStringLiteral("localPuzzlesMenu"));
    fillPresetMenu(localPuzzles_->menu());
    titleRow->addWidget(localPuzzles_);
    column->addLayout(titleRow);

    auto* fetchRow = new QHBoxLayout;
    fetchRow->setSpacing(8);
    daily_ =
        plainButton(localized("Aufgabe des Tages"), QStringLiteral("calendar.badge.clock"), box);
    daily_->setObjectName(QStringLiteral("dailyPuzzle"));
    connect(daily_, &QPushButton::clicked, this, [this] { viewModel_.loadDailyLichessPuzzle(); });
    nextOnline_ = plainButton(localized("Neue Aufgabe"), QStringLiteral("arrow.clockwise"), box);
    nextOnline_->setObjectName(QStringLiteral("newOnlinePuzzle"));
    connect(nextOnline_, &QPushButton::clicked, this,
            [this] { viewModel_.loadNextLichessPuzzle(); });
    stretch(daily_);
    stretch(nextOnline_);
    fetchRow->addWidget(daily_);
    fetchRow->addWidget(nextOnline_);
    column->addLayout(fetchRow);

    auto* filterRow = new FlowLayout(nullptr, 8, 6);
    // refreshOnline sets the text from the chosen theme.
    filter_ = menuButton({}, QStringLiteral("line.3.horizontal.decrease.circle"), box);
    filter_->setObjectName(QStringLiteral("filterMenu"));
    QMenu* menu = filter_->menu();
    menu->addSection(localized("Aufgabenmotiv / Thema"));
    themeGroup_ = new QActionGroup(menu);
    // ExclusiveOptional lets at most one theme be checked and also lets the checked one be
    // unchecked.
    themeGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const app::LichessTheme& theme : app::LichessTheme::popularThemes()) {
        QAction* action = menu->addAction(menuText(theme.germanName));
        action->setCheckable(true);
        // The theme id stored here is what refreshOnline compares with the selected theme.
        action->setData(theme.id);
        themeGroup_->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, id = theme.id] { viewModel_.setSelectedOnlineTheme(id); });
    }
    menu->addSection(localized("Schwierigkeit"));
    // The default exclusive policy applies, so clicking the checked difficulty does not uncheck
    // it.
    difficultyGroup_ = new QActionGroup(menu);
    for (const app::LichessPuzzleDifficulty difficulty : app::lichessPuzzleDifficulty::allCases) {
        QAction* action = menu->addAction(app::lichessPuzzleDifficulty::localizedName(difficulty));
        action->setCheckable(true);
        action->setData(static_cast<int>(difficulty));
        difficultyGroup_->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, difficulty] { viewModel_.setSelectedOnlineDifficulty(difficulty); });
    }
    menu->addSection(localized("Spielerfarbe"));
    sideGroup_ = new QActionGroup(menu);
    // "Any" has no colour and is stored as -1; the others store the colour's integer value.
    // refreshOnline uses the same encoding to find the checked entry.
    const std::array<std::pair<QString, std::optional<Color>>, 3> sides{
        {{localized("Beliebig (Zufall)"), std::nullopt},
         {localized("Weiß"), Color::white},
         {localized("Schwarz"), Color::black}}};
    for (const auto& [text, side] : sides) {
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setData(side ? static_cast<int>(*side) : -1);
        sideGroup_->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, side = side] { viewModel_.setSelectedOnlineColor(side); });
    }
    filterRow->addWidget(filter_);
    byId_ = plainButton(localized("ID…"), QStringLiteral("magnifyingglass"), box);
    byId_->setObjectName(QStringLiteral("loadById"));
    byId_->setToolTip(localized("Lichess-Aufgabe über Kennung laden"));
    // The click only raises the view-model flag; syncSheets opens the sheet on the refresh that
    // follows.
    connect(byId_, &QPushButton::clicked, this, [this] { viewModel_.setShowLoadByIdSheet(true); });
    saved_ = plainButton({}, QStringLiteral("bookmark"), box);
    saved_->setObjectName(QStringLiteral("savedPuzzles"));
    saved_->setToolTip(localized("Gespeicherte Offline-Aufgaben verwalten"));
    connect(saved_, &QPushButton::clicked, this, [this] {
        // The saved list is reloaded before the sheet is asked for, so the sheet opens on current
        // entries.
        viewModel_.refreshSavedPuzzles();
        viewModel_.setShowSavedPuzzlesSheet(true);
    });
    filterRow->addWidget(byId_);
    filterRow->addWidget(saved_);
    column->addLayout(filterRow);
    return box;
}

QWidget* TacticsTrainerView::buildBanners() {
    auto* banners = new QWidget(this);
    auto* column = new QVBoxLayout(banners);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    loadingBanner_ = new QFrame(banners);
    loadingBanner_->setObjectName(QStringLiteral("loadingBanner"));
    tintFrame(loadingBanner_, tintColor(BannerTint::accent), 0.08);
    auto* loading = new QHBoxLayout(loadingBanner_);
    loading->setContentsMargins(10, 10, 10, 10);
    loading->setSpacing(10);
    auto* spinner = new QProgressBar(loadingBanner_);
    // A range of 0 to 0 makes the bar an indeterminate busy indicator.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(48, 8);
    auto* loadingText = new QLabel(localized("Lade Lichess-Aufgabe..."), loadingBanner_);
    makeSecondary(loadingText);
    auto* cancel = plainButton(localized("Abbrechen"), {}, loadingBanner_);
    cancel->setObjectName(QStringLiteral("cancelFetch"));
    connect(cancel, &QPushButton::clicked, this, [this] { viewModel_.cancelOnlineFetch(); });
    loading->addWidget(spinner);
    loading->addWidget(loadingText);
    loading->addStretch(1);
    loading->addWidget(cancel);
    column->addWidget(loadingBanner_);

    errorBanner_ = new QFrame(banners);
    errorBanner_->setObjectName(QStringLiteral("errorBanner"));
    tintFrame(errorBanner_, tintColor(BannerTint::red), 0.08);
    auto* error = new QHBoxLayout(errorBanner_);
    error->setContentsMargins(10, 10, 10, 10);
    error->setSpacing(10);
    auto* errorIcon = new QLabel(errorBanner_);
    errorIcon->setPixmap(kit::symbolIcons::icon(QStringLiteral("exclamationmark.triangle.fill"),
                                                  tintColor(BannerTint::red))
                             .pixmap(18, 18));
    errorText_ = plainTextLabel({}, errorBanner_);
    errorText_->setObjectName(QStringLiteral("errorText"));
    errorText_->setWordWrap(true);
    setFontScale(errorText_, 0.85);
    auto* close = plainButton(localized("Schließen"), {}, errorBanner_);
    close->setObjectName(QStringLiteral("closeError"));
    connect(close, &QPushButton::clicked, this,
            [this] { viewModel_.setOnlineErrorMessage(std::nullopt); });
    error->addWidget(errorIcon);
    error->addWidget(errorText_, 1);
    error->addWidget(close);
    column->addWidget(errorBanner_);

    auto* feedback = new QWidget(banners);
    auto* feedbackColumn = new QVBoxLayout(feedback);
    feedbackColumn->setContentsMargins(0, 0, 0, 0);
    feedbackColumn->setSpacing(8);
    // refreshBanners sets the feedback banner's colour, icon and texts.
    feedbackBanner_ = new QFrame(feedback);
    feedbackBanner_->setObjectName(QStringLiteral("feedbackBanner"));
    auto* row = new QHBoxLayout(feedbackBanner_);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    feedbackIcon_ = new QLabel(feedbackBanner_);
    feedbackIcon_->setFixedSize(26, 26);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    feedbackTitle_ = plainTextLabel({}, feedbackBanner_);
    feedbackTitle_->setObjectName(QStringLiteral("feedbackTitle"));
    feedbackTitle_->setWordWrap(true);
    setFontScale(feedbackTitle_, 1.05, true);
    feedbackSubtitle_ = plainTextLabel({}, feedbackBanner_);
    feedbackSubtitle_->setObjectName(QStringLiteral("feedbackSubtitle"));
    feedbackSubtitle_->setWordWrap(true);
    setFontScale(feedbackSubtitle_, 0.85);
    makeSecondary(feedbackSubtitle_);
    texts->addWidget(feedbackTitle_);
    texts->addWidget(feedbackSubtitle_);
    row->addWidget(feedbackIcon_, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    feedbackColumn->addWidget(feedbackBanner_);
    // Visible only when the current feedback offers a take-back.
    takeBack_ = plainButton(localized("Zug zurücknehmen und erneut versuchen"), {}, feedback);
    takeBack_->setObjectName(QStringLiteral("takeBack"));
    connect(takeBack_, &QPushButton::clicked, this, [this] { viewModel_.undoTrainerWrongMove(); });
    feedbackColumn->addWidget(takeBack_, 0, Qt::AlignLeft);
    column->addWidget(feedback);
    return banners;
}

QWidget* TacticsTrainerView::buildActions() {
    auto* actions = new QWidget(this);
    auto* column = new QVBoxLayout(actions);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    // The rows wrap where a language's longer words need it; each line stays filled.
    auto* help = new FlowLayout(nullptr, 8, 8);
    help->setFillsLines(true);
    hint_ = plainButton(localized("Tipp"), QStringLiteral("lightbulb.fill"), actions);
    hint_->setObjectName(QStringLiteral("hint"));
    connect(hint_, &QPushButton::clicked, this, [this] { viewModel_.showTrainerHint(); });
    solution_ = plainButton(localized("Lösung"), QStringLiteral("eye.fill"), actions);
    solution_->setObjectName(QStringLiteral("solution"));
    connect(solution_, &QPushButton::clicked, this, [this] { viewModel_.showTrainerSolution(); });
    restart_ =
        plainButton(localized("Neu starten"), QStringLiteral("arrow.counterclockwise"), actions);
    restart_->setObjectName(QStringLiteral("restart"));
    connect(restart_, &QPushButton::clicked, this,
            [this] { viewModel_.resetCurrentTrainerPuzzle(); });
    for (QPushButton* button : {hint_, solution_, restart_}) {
        stretch(button);
        help->addWidget(button);
    }
    column->addLayout(help);

    // The icon is tinted with the highlighted-text colour to match the highlight background set
    // below; refreshActions supplies the text.
    next_ = new QPushButton(kit::symbolIcons::icon(QStringLiteral("forward.fill"),
                                                     palette().color(QPalette::HighlightedText)),
                            {}, actions);
    next_->setObjectName(QStringLiteral("nextPuzzle"));
    next_->setAutoDefault(false);
    next_->setMinimumHeight(next_->sizeHint().height() + 6);
    // When disabled, the button turns to the palette's mid colour.
    next_->setStyleSheet(QStringLiteral(
        "QPushButton#nextPuzzle { background: palette(highlight); color: palette(highlighted-text);"
        " border-radius: 6px; padding: 4px 10px; }"
        "QPushButton#nextPuzzle:disabled { background: palette(mid); }"));
    stretch(next_);
    connect(next_, &QPushButton::clicked, this, [this] { viewModel_.loadNextTrainerPuzzle(); });
    column->addWidget(next_);

    auto* repeat = new FlowLayout(nullptr, 8, 8);
    repeat->setFillsLines(true);
    difficult_ = plainButton(localized("Schwierige wiederholen"),
                             QStringLiteral("arrow.triangle.2.circlepath"), actions);
    difficult_->setObjectName(QStringLiteral("repeatDifficult"));
    difficult_->setToolTip(localized(
        "Lädt die Aufgabe, die zuletzt nicht fehlerfrei gelöst wurde und am längsten zurückliegt"));
    connect(difficult_, &QPushButton::clicked, this,
            [this] { viewModel_.trainNextDifficultPuzzle(); });
    stretch(difficult_);
    // refreshActions fills the menu from the trainable motifs.
    motifs_ = menuButton(localized("Motiv üben"), QStringLiteral("target"), actions);
    motifs_->setObjectName(QStringLiteral("motifMenu"));
    progress_ = plainButton(localized("Fortschritt"), QStringLiteral("chart.bar"), actions);
    progress_->setObjectName(QStringLiteral("progress"));
    connect(progress_, &QPushButton::clicked, this,
            [this] { viewModel_.setShowTrainingSheet(true); });
    stretch(progress_);
    repeat->addWidget(difficult_);
    repeat->addWidget(motifs_);
    repeat->addWidget(progress_);
    column->addLayout(repeat);
    return actions;
}

void TacticsTrainerView::refresh() {
    // Each part reads the view model on its own. syncSheets runs last because it may open or close
    // a dialog.
    refreshHeader();
    refreshOnline();
    refreshBanners();
    refreshActions();
    syncSheets();
}

void TacticsTrainerView::refreshHeader() {
    const auto& puzzle = viewModel_.activeOnlinePuzzle();
    // Exactly one header is visible: the online one while an online puzzle is active.
    onlineHeader_->setVisible(puzzle.has_value());
    localHeader_->setVisible(!puzzle.has_value());
    if (puzzle) {
        puzzleTitle_->setText(localizedFormat("Lichess #%@", {puzzle->id}));
        ratingChip_->setText(localizedFormat("Wertung: %lld", puzzle->rating));
        puzzleSide_->setText(localizedFormat("%@ zieht (am Zug)", {colorName(puzzle->playerSide)}));
        const bool saved = viewModel_.isCurrentPuzzleSaved();
        saveToggle_->setText((saved ? localized("Gemerkt") : localized("Merken")));
        saveToggle_->setIcon(kit::symbolIcons::icon(saved ? QStringLiteral("bookmark.fill")
                                                            : QStringLiteral("bookmark")));
        QStringList themes;
        for (const QString& name : puzzle->themeDisplayNames())
            themes << name;
        // Chips are rebuilt only when the theme names differ from those shown, so an unchanged
        // puzzle keeps its chips across refreshes.
        if (themes != shownThemes_) {
            shownThemes_ = themes;
            // Removes every chip but keeps the trailing stretch. Unlike clearRows, this deletes
            // the widgets at once.
            while (themeChips_->count() > 1) {
                QLayoutItem* item = themeChips_->takeAt(0);
                delete item->widget();
                delete item;
            }
            int at = 0;
            for (const QString& name : themes) {
                auto* chip = plainTextLabel(name, themeRow_);
                chip->setObjectName(QStringLiteral("themeChip"));
                setFontScale(chip, 0.8);
                chip->setStyleSheet(
                    QStringLiteral("QLabel#themeChip { background: rgba(128,128,128,0.12);"
                                   " border-radius: 4px; padding: 2px 6px; }"));
                // at counts up from 0, so the chips keep the list's order ahead of the stretch.
                themeChips_->insertWidget(at++, chip);
                chip->show();
            }
        }
    } else {
        // With no online puzzle, the header shows the current preset.
        presetTitle_->setText(viewModel_.currentPreset().title);
        presetSubtitle_->setText(viewModel_.currentPreset().subtitle);
    }
}

void TacticsTrainerView::refreshOnline() {
    localPuzzles_->setVisible(viewModel_.activeOnlinePuzzle().has_value());
    // Both fetch buttons follow the same condition.
    daily_->setEnabled(viewModel_.canFetchOnlinePuzzle());
    nextOnline_->setEnabled(viewModel_.canFetchOnlinePuzzle());
    filter_->setText(localizedFormat(
        "Filter: %@", {app::LichessTheme::localizedName(viewModel_.selectedOnlineTheme())}));
    {
        // The blockers hold only inside this block. They silence the groups and each action while
        // the check marks are copied from the view model.
        const QSignalBlocker blockThemes(themeGroup_);
        for (QAction* action : themeGroup_->actions()) {
            const QSignalBlocker block(action);
            action->setChecked(action->data().toString() == viewModel_.selectedOnlineTheme());
        }
        for (QAction* action : difficultyGroup_->actions()) {
            const QSignalBlocker block(action);
            // A difficulty is matched by its integer value, as stored in buildOnlineBox.
            action->setChecked(action->data().toInt() ==
                               static_cast<int>(viewModel_.selectedOnlineDifficulty()));
        }
        // No colour maps to -1, matching the data of the "any" entry.
        const int side = viewModel_.selectedOnlineColor()
                             ? static_cast<int>(*viewModel_.selectedOnlineColor())
                             : -1;
        for (QAction* action : sideGroup_->actions()) {
            const QSignalBlocker block(action);
            action->setChecked(action->data().toInt() == side);
        }
    }
    saved_->setText(
        localizedFormat("Gemerkte (%lld)", static_cast<qint64>(viewModel_.savedPuzzles().size())));
}

void TacticsTrainerView::refreshBanners() {
    loadingBanner_->setVisible(viewModel_.isOnlineLoading());
    const auto& error = viewModel_.onlineErrorMessage();
    errorBanner_->setVisible(error.has_value());
    // With no error the text is emptied; the banner is hidden then anyway.
    errorText_->setText(error.value_or(QString()));

    // The tint, icon, texts and take-back offer are all derived from the trainer state and
    // message, the side to move, and whether help was used.
    const FeedbackBanner banner =
        feedbackBanner(viewModel_.trainerState(), viewModel_.trainerFeedbackMessage(),
                       viewModel_.displayedPosition().sideToMove, viewModel_.trainerUsedHelp());
    const QColor color = tintColor(banner.tint);
    // The frame is recoloured on every refresh, at 12% of the tint.
    tintFrame(feedbackBanner_, color, 0.12);
    feedbackIcon_->setPixmap(kit::symbolIcons::icon(banner.icon, color).pixmap(26, 26));
    feedbackTitle_->setText(banner.title);
    feedbackSubtitle_->setText(banner.subtitle);
    takeBack_->setVisible(banner.offersTakeBack);
    // The take-back background uses the banner colour's name: red 200, green 0, blue 0 gives
    // "#c80000".
    if (banner.offersTakeBack)
        takeBack_->setStyleSheet(
            QStringLiteral(
                "QPushButton#takeBack { background: %1; color: white; border-radius: 5px;"
                " padding: 3px 10px; }")
                .arg(color.name()));
}

void TacticsTrainerView::refreshActions() {
    hint_->setEnabled(viewModel_.canShowHint());
    solution_->setEnabled(viewModel_.canShowSolution());
    // The label depends on whether an online puzzle is active.
    next_->setText((viewModel_.activeOnlinePuzzle() ? localized("Nächste Online-Aufgabe")
                                                    : localized("Nächstes Rätsel")));
    next_->setEnabled(viewModel_.canLoadNextTrainerPuzzle());
    difficult_->setEnabled(viewModel_.canRepeatDifficultPuzzle());

    QStringList motifs;
    for (const QString& motif : viewModel_.trainableMotifs())
        motifs << motif;
    // The motif menu is rebuilt only when the list changes. clear drops the old actions together
    // with their connections.
    if (motifs != shownMotifs_) {
        shownMotifs_ = motifs;
        QMenu* menu = motifs_->menu();
        menu->clear();
        for (const QString& motif : motifs) {
            // Each action keeps the motif key as data and shows its display name.
            QAction* action = menu->addAction(menuText(app::puzzleCategory::displayName(motif)));
            action->setData(motif);
            connect(action, &QAction::triggered, this,
                    [this, motif] { viewModel_.trainMotif(motif); });
        }
    }
    motifs_->setEnabled(viewModel_.canTrainMotifs());
}

void TacticsTrainerView::syncSheets() {
    SolverViewModel& viewModel = viewModel_;
    // A sheet opens only when its flag is set and none is open. Its onClosed clears the flag if it
    // is still set, so closing the dialog by hand brings the view model back in line.
    if (viewModel.showLoadByIdSheet() && !loadByIdSheet_) {
        loadByIdSheet_ = openSheet(this, QStringLiteral("showLoadByIdSheet"),
                                   new LoadPuzzleByIdSheet(viewModel), [&viewModel] {
                                       if (viewModel.showLoadByIdSheet())
                                           viewModel.setShowLoadByIdSheet(false);
                                   });
        loadByIdSheet_->setWindowTitle(localized("Aufgabe über ID laden"));
        loadByIdSheet_->setFixedSize(460, 280);
    } else if (!viewModel.showLoadByIdSheet() && loadByIdSheet_) {
        // The member is cleared before reject, so any refresh that the close sets off finds no
        // open sheet. The flag is already false by then, so onClosed does nothing.
        QPointer<QDialog> sheet = loadByIdSheet_;
        loadByIdSheet_ = nullptr;
        sheet->reject();
    }
    if (viewModel.showSavedPuzzlesSheet() && !savedPuzzlesSheet_) {
        auto* content = new SavedPuzzlesSheet(viewModel);
        savedPuzzlesSheet_ =
            openSheet(this, QStringLiteral("showSavedPuzzlesSheet"), content, [&viewModel] {
                if (viewModel.showSavedPuzzlesSheet()) viewModel.setShowSavedPuzzlesSheet(false);
            });
        savedPuzzlesSheet_->setMinimumSize(540, 400);
        content->refresh(); // the title goes on the dialog
    } else if (!viewModel.showSavedPuzzlesSheet() && savedPuzzlesSheet_) {
        QPointer<QDialog> sheet = savedPuzzlesSheet_;
        savedPuzzlesSheet_ = nullptr;
        sheet->reject();
    }
}

void TacticsTrainerView::openSourcePage() {
    const auto& puzzle = viewModel_.activeOnlinePuzzle();
    // The page opens only for an active online puzzle whose address passes isWebAddress.
    if (puzzle && isWebAddress(puzzle->sourceURL)) QDesktopServices::openUrl(puzzle->sourceURL);
}

} // namespace sendrovi::panels
