/*
 * Builds the settings window as five tabs (board, solver, play, engine, general) whose controls
 * write straight to the view model. refresh reads every value back into the widgets under signal
 * blockers, so pushing values in does not call the setters again. Rows are shown or hidden to
 * match the current state, and fitToCurrentTab then sizes the fixed-width window to the visible
 * page's height instead of the tallest page. Injectable services cover the file choosers, engine
 * suggestions, the version and update settings; the constructor fills in defaults for the
 * choosers, suggestions and version when they are not supplied.
 */
#include "panels/SettingsWindow.h"

#include "evaluation/EndgameTablebase.h"
#include "kit/SymbolIcons.h"
#include "kit/ViewModelObserver.h"
#include "models/BoardTheme.h"
#include "models/EngineStrength.h"
#include "models/TimeControl.h"
#include "panels/PanelKit.h"
#include "uci/UCIEngine.h"
#include "viewmodel/SolverViewModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace sendrovi::panels {

using app::localized;
using app::localizedCount;
using app::localizedFormat;
using app::localizedName;

namespace {

// Eight squares in the current theme's colours.
class ThemePreview final : public QWidget {
    Q_OBJECT
public:
    // The preview paints from the view model's current theme on each paint event, so refresh only
    // has to call update after a theme change.
    ThemePreview(app::SolverViewModel& viewModel, QWidget* parent)
        : QWidget(parent), viewModel_(viewModel) {
        // Eight 24-pixel squares in a row, 192 by 24 pixels.
        setFixedSize(8 * 24, 24);
        // An empty accessible name; the squares carry no text of their own.
        setAccessibleName(QString());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const app::BoardTheme theme = viewModel_.boardTheme();
        // Even positions take the light square colour and odd positions the dark one, so the strip
        // starts light: light, dark, light, and so on.
        for (int i = 0; i < 8; ++i)
            painter.fillRect(i * 24, 0, 24, 24,
                             i % 2 == 0 ? app::boardTheme::lightSquare(theme)
                                        : app::boardTheme::darkSquare(theme));
    }

private:
    app::SolverViewModel& viewModel_;
};

// Builds a word-wrapped caption label in the given colour (secondary text by default), used for
// hints and warnings under form rows.
QLabel* note(const QString& text, QWidget* parent, const QColor& color = colours::secondary()) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    applyStyle(label, TextStyle::caption);
    setTextColor(label, color);
    return label;
}

QFormLayout* form(QWidget* page) {
    auto* layout = new QFormLayout(page);
    // Fields grow to the form's width, rows never wrap their label above the field, and labels sit
    // right-aligned beside their fields.
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->setRowWrapPolicy(QFormLayout::DontWrapRows);
    layout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->setContentsMargins(12, 12, 12, 12);
    return layout;
}

// Selects the first item whose stored data equals value; if none matches, the current index stays
// as it was.
template <typename T> void selectData(QComboBox* box, const T& value) {
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i).value<T>() == value) {
            box->setCurrentIndex(i);
            return;
        }
}

// Opens Qt's own file dialog, not the platform one, either for an existing file or for a folder
// showing directories only. It returns the first selected path, or nullopt when the dialog is
// cancelled or nothing was selected.
std::optional<QString> runChooser(QWidget* parent, bool folder) {
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(folder ? QFileDialog::Directory : QFileDialog::ExistingFile);
    if (folder) dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setWindowTitle(folder ? localized("Ordner mit Syzygy-Tabellen (.rtbw/.rtbz) auswählen")
                                 : localized("Programmdatei einer UCI-Engine auswählen"));
    // The "look in" label repeats the window title, so the dialog states what it is choosing.
    dialog.setLabelText(QFileDialog::LookIn, dialog.windowTitle());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace

SettingsWindow::SettingsWindow(app::SolverViewModel& viewModel, SettingsServices services,
                               QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), services_(std::move(services)) {
    setObjectName(QStringLiteral("settings"));
    setWindowTitle(localized("Einstellungen"));
    // Each service left empty by the caller is given a default here, so later code calls the
    // choosers, suggestions and version without checking them first.
    if (!services_.chooseEngineFile)
        services_.chooseEngineFile = [](QWidget* p) { return runChooser(p, false); };
    if (!services_.chooseSyzygyFolder)
        services_.chooseSyzygyFolder = [](QWidget* p) { return runChooser(p, true); };
    if (!services_.engineSuggestions)
        services_.engineSuggestions = [] {
            std::vector<QString> paths;
            for (const std::string& path : UCIEngine::installedSuggestions())
                paths.push_back(QString::fromStdString(path));
            return paths;
        };
    if (!services_.currentVersion)
        services_.currentVersion = [] {
            const QString version = QCoreApplication::applicationVersion();
            // An empty application version falls back to the literal "1.0.1".
            return version.isEmpty() ? QStringLiteral("1.0.1") : version;
        };

    // The fixed width of 480 is also the base of the page-width calculation in fitToCurrentTab;
    // changing one means changing the other.
    setFixedWidth(480);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    // No size constraint and an Ignored vertical policy stop the tab widget from forcing the
    // window to the tallest page's height; fitToCurrentTab sets the height instead.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    tabs_ = new QTabWidget(this);
    tabs_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    tabs_->addTab(buildBoardTab(),
                  kit::symbolIcons::icon(QStringLiteral("checkerboard.rectangle")),
                  localized("Brett"));
    tabs_->addTab(buildSolverTab(), kit::symbolIcons::icon(QStringLiteral("magnifyingglass")),
                  localized("Löser"));
    tabs_->addTab(buildPlayTab(), kit::symbolIcons::icon(QStringLiteral("gamecontroller")),
                  localized("Spiel"));
    tabs_->addTab(buildEngineTab(), kit::symbolIcons::icon(QStringLiteral("cpu")),
                  localized("Engine"));
    tabs_->addTab(buildGeneralTab(), kit::symbolIcons::icon(QStringLiteral("gearshape")),
                  localized("Allgemein"));
    outer->addWidget(tabs_);
    // Indices follow the addTab order: 3 is the Engine tab, which is refreshed on entry, and 4 is
    // the General tab, which first picks up a language stored elsewhere. Every tab change then
    // refits the height.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 4) adoptStoredLanguage();
        if (index == 3) refresh();
        fitToCurrentTab();
    });

    // Resetting changes seventeen settings: the window refreshes once, after the last.
    using VM = app::SolverViewModel;
    // The observer gets no default callback; each listed change signal is relayed to it, and its
    // relay ends in a single refresh.
    auto* refresher = new kit::ViewModelObserver(viewModel_, this, {}, [this] { refresh(); });
    for (auto signal : {&VM::boardThemeChanged,
                        &VM::showCoordinatesChanged,
                        &VM::showLegalMovesChanged,
                        &VM::showArrowChanged,
                        &VM::searchModeChanged,
                        &VM::maxDepthChanged,
                        &VM::searchTimeLimitChanged,
                        &VM::searchThreadsChanged,
                        &VM::multiPVChanged,
                        &VM::engineStrengthChanged,
                        &VM::engineThinkingSecondsChanged,
                        &VM::timeControlChanged,
                        &VM::useOpeningBookChanged,
                        &VM::gameOpponentChanged,
                        &VM::externalEloLimitChanged,
                        &VM::analysisEngineChanged,
                        &VM::analysisSecondsPerMoveChanged,
                        &VM::uciEnginePathChanged,
                        &VM::uciEngineOptionsChanged,
                        &VM::externalEngineOptionsChanged,
                        &VM::externalOptionWarningChanged,
                        &VM::externalEngineNameChanged,
                        &VM::externalErrorChanged,
                        &VM::syzygyPathChanged,
                        &VM::syzygyLargestChanged,
                        &VM::syzygyWarningChanged,
                        &VM::isExternalAnalyzingChanged})
        connect(&viewModel_, signal, refresher, &kit::ViewModelObserver::relay);
    // The initial refresh loads every control from the view model before the window is first
    // sized.
    refresh();
    fitToCurrentTab();
}

// QTabWidget sizes to its largest page; the window takes the height of the shown page instead.
void SettingsWindow::fitToCurrentTab() {
    // Without a current page or a page layout there is nothing to measure, and the height is left
    // unchanged.
    QWidget* page = tabs_->currentWidget();
    if (!page || !page->layout()) return;
    const int frame = tabs_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs_);
    // The page width is the window's 480 minus the outer margins of 20 on each side and the tab
    // frame on both sides; with a frame of 1 that gives 438.
    const int pageWidth = 480 - 40 - 2 * frame;
    QLayout* rows = page->layout();
    // activate makes the layout recompute first, so rows just shown or hidden count in the
    // measurement.
    rows->activate();
    // Word-wrapped labels make the height depend on width, so the height-for-width value is used
    // when the layout offers one.
    const int pageHeight = rows->hasHeightForWidth() ? rows->totalHeightForWidth(pageWidth)
                                                     : rows->totalSizeHint().height();
    // The height adds the 40 of outer margins, the tab bar, both frame edges, the page and 4 spare
    // pixels. For example, a 30-pixel tab bar, a frame of 1 and a 300-pixel page give 40 + 30 + 2
    // + 300 + 4 = 376.
    setFixedHeight(40 + tabs_->tabBar()->sizeHint().height() + 2 * frame + pageHeight + 4);
}

void SettingsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Showing the window repeats what entering a tab does: it takes up the stored language when
    // the General tab is current, reloads every value and refits the height.
    if (tabs_->currentIndex() == 4) adoptStoredLanguage();
    refresh();
    fitToCurrentTab();
}

bool SettingsWindow::rowShown(const char* fieldName) const {
    // Looks the field up by object name. It reports false when no such child exists, the form's
    // row visibility when the field sits in a form layout, and the widget's own hidden flag
    // otherwise.
    QWidget* field = findChild<QWidget*>(QLatin1String(fieldName));
    if (!field) return false;
    auto* layout = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
    if (layout && layout->indexOf(field) >= 0) return layout->isRowVisible(field);
    return !field->isHidden();
}

void SettingsWindow::setRowShown(QWidget* field, bool shown) {
    auto* layout = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
    // A field in a form layout is hidden together with its label through the row. Any other widget
    // is shown or hidden on its own.
    if (layout && layout->indexOf(field) >= 0) {
        if (layout->isRowVisible(field) != shown) {
            layout->setRowVisible(field, shown);
            // The refit is queued, and only while the window is visible, so it runs after the
            // current call chain (such as a whole refresh) has finished changing rows. Nothing is
            // queued when visibility did not change.
            if (isVisible())
                QMetaObject::invokeMethod(
                    this, [this] { fitToCurrentTab(); }, Qt::QueuedConnection);
        }
    } else {
        field->setVisible(shown);
    }
}

QWidget* SettingsWindow::buildBoardTab() {
    auto* page = new QWidget;
    auto* rows = form(page);
    theme_ = new QComboBox(page);
    theme_->setObjectName(QStringLiteral("theme"));
    // Each item stores the enum value as int, which selectData and the activated handler convert
    // back.
    for (app::BoardTheme theme : app::boardTheme::allCases)
        theme_->addItem(localizedName(theme), int(theme));
    coordinates_ = new QCheckBox(localized("Koordinaten am Brettrand"), page);
    coordinates_->setObjectName(QStringLiteral("showCoordinates"));
    legalMoves_ = new QCheckBox(localized("Mögliche Zielfelder markieren"), page);
    legalMoves_->setObjectName(QStringLiteral("showLegalMoves"));
    arrow_ = new QCheckBox(localized("Zugpfeil für die Lösung anzeigen"), page);
    arrow_->setObjectName(QStringLiteral("showArrow"));
    preview_ = new ThemePreview(viewModel_, page);
    preview_->setObjectName(QStringLiteral("themePreview"));
    rows->addRow(localized("Farbschema"), theme_);
    rows->addRow(coordinates_);
    rows->addRow(legalMoves_);
    rows->addRow(arrow_);
    // The empty label string puts the preview in the field column, aligned with the controls above
    // it.
    rows->addRow(QString(), preview_);

    // activated fires only on user choices, not on setCurrentIndex from refresh, so loading values
    // never writes them back.
    connect(theme_, &QComboBox::activated, this, [this](int index) {
        viewModel_.setBoardTheme(app::BoardTheme(theme_->itemData(index).toInt()));
    });
    connect(coordinates_, &QCheckBox::toggled, this,
            [this](bool on) { viewModel_.setShowCoordinates(on); });
    connect(legalMoves_, &QCheckBox::toggled, this,
            [this](bool on) { viewModel_.setShowLegalMoves(on); });
    connect(arrow_, &QCheckBox::toggled, this, [this](bool on) { viewModel_.setShowArrow(on); });
    return page;
}

QWidget* SettingsWindow::buildSolverTab() {
    auto* page = new QWidget;
    auto* rows = form(page);
    searchMode_ = new QComboBox(page);
    searchMode_->setObjectName(QStringLiteral("searchMode"));
    for (app::SearchMode mode : app::searchMode::allCases)
        searchMode_->addItem(localizedName(mode), int(mode));
    using namespace app::settingBounds;
    depth_ = new Stepper(maxDepth.lower, maxDepth.upper, 1, page);
    depth_->setObjectName(QStringLiteral("maxDepth"));
    time_ = new Stepper(searchTimeLimit.lower, searchTimeLimit.upper, searchTimeLimitStep, page);
    time_->setObjectName(QStringLiteral("searchTimeLimit"));
    // The thread stepper's upper bound comes from the view model's thread limit at build time.
    threads_ = new Stepper(1, viewModel_.searchThreadLimit(), 1, page);
    threads_->setObjectName(QStringLiteral("searchThreads"));
    multiPV_ = new QComboBox(page);
    multiPV_->setObjectName(QStringLiteral("settingsMultiPV"));
    addLineCountChoices(multiPV_);
    rows->addRow(localized("Suchart"), searchMode_);
    rows->addRow(depth_);
    rows->addRow(time_);
    rows->addRow(threads_);
    rows->addRow(note(localized("Gilt für Löser, Partieanalyse und die Stufe Ruvo. Mehr Kerne "
                                "rechnen tiefer, der Rechner wird dabei lauter und wärmer."),
                      page));
    rows->addRow(localized("Varianten (Multi-PV)"), multiPV_);

    connect(searchMode_, &QComboBox::activated, this, [this](int index) {
        viewModel_.setSearchMode(app::SearchMode(searchMode_->itemData(index).toInt()));
    });
    connect(depth_, &Stepper::valueChanged, this,
            [this](double value) { viewModel_.setMaxDepth(int(value)); });
    connect(time_, &Stepper::valueChanged, this,
            [this](double value) { viewModel_.setSearchTimeLimit(value); });
    connect(threads_, &Stepper::valueChanged, this,
            [this](double value) { viewModel_.setSearchThreads(int(value)); });
    connect(multiPV_, &QComboBox::activated, this,
            [this](int index) { viewModel_.setMultiPV(multiPV_->itemData(index).toInt()); });
    return page;
}

QWidget* SettingsWindow::buildPlayTab() {
    auto* page = new QWidget;
    auto* rows = form(page);
    strength_ = new QComboBox(page);
    strength_->setObjectName(QStringLiteral("engineStrength"));
    for (app::EngineStrength strength : app::engineStrength::allCases)
        strength_->addItem(localizedName(strength), int(strength));
    strengthSummary_ = note(QString(), page);
    strengthSummary_->setObjectName(QStringLiteral("strengthSummary"));
    thinking_ = new QComboBox(page);
    thinking_->setObjectName(QStringLiteral("engineThinkingSeconds"));
    for (const auto& time : app::SolverViewModel::engineThinkingTimes())
        thinking_->addItem(time.label, time.seconds);
    timeControl_ = new QComboBox(page);
    timeControl_->setObjectName(QStringLiteral("timeControl"));
    // Item data -1 stands for playing without a clock; every other item stores its index into
    // TimeControl::presets().
    timeControl_->addItem(localized("Ohne Uhr"), -1);
    const auto& presets = app::TimeControl::presets();
    for (std::size_t i = 0; i < presets.size(); ++i)
        timeControl_->addItem(localizedFormat("%@ Min.", {presets[i].label()}), int(i));
    book_ = new QCheckBox(localized("Eröffnungsbuch verwenden"), page);
    book_->setObjectName(QStringLiteral("useOpeningBook"));
    opponent_ = new QComboBox(page);
    opponent_->setObjectName(QStringLiteral("gameOpponent"));
    for (app::GameOpponent opponent : app::gameOpponent::allCases)
        opponent_->addItem(localizedName(opponent), int(opponent));

    // The external-opponent block is a single form row holding its warning, limit checkbox, Elo
    // stepper and note. refresh shows the block only while an external opponent is chosen.
    externalBlock_ = new QWidget(page);
    externalBlock_->setObjectName(QStringLiteral("externalOpponent"));
    auto* block = new QVBoxLayout(externalBlock_);
    block->setContentsMargins(0, 0, 0, 0);
    noEngineForOpponent_ = note(localized("Wähle unter „Engine“ zuerst eine externe Engine aus; "
                                          "bis dahin spielt Halvmark."),
                                externalBlock_, colours::cardTone("orange"));
    noEngineForOpponent_->setObjectName(QStringLiteral("noEngineForOpponent"));
    eloLimit_ = new QCheckBox(localized("Spielstärke begrenzen"), externalBlock_);
    eloLimit_->setObjectName(QStringLiteral("eloLimit"));
    const auto eloBounds = app::settingBounds::externalEloLimit;
    elo_ = new Stepper(eloBounds.lower, eloBounds.upper, app::settingBounds::externalEloLimitStep,
                       externalBlock_);
    elo_->setObjectName(QStringLiteral("elo"));
    block->addWidget(noEngineForOpponent_);
    block->addWidget(eloLimit_);
    block->addWidget(elo_);
    block->addWidget(note(localized("Die externe Engine zieht mit der Bedenkzeit der Stufe Ruvo "
                                    "oder nach der Schachuhr. Die Begrenzung nutzt die "
                                    "UCI-Optionen UCI_LimitStrength und UCI_Elo (Stockfish: "
                                    "1320–3190)."),
                          externalBlock_));

    analysisEngine_ = new QComboBox(page);
    analysisEngine_->setObjectName(QStringLiteral("analysisEngine"));
    for (app::AnalysisEngineChoice choice : app::analysisEngineChoice::allCases)
        analysisEngine_->addItem(localizedName(choice), int(choice));
    noEngineForAnalysis_ = note(localized("Keine externe Engine gewählt – Halvmark analysiert."),
                                page, colours::cardTone("orange"));
    noEngineForAnalysis_->setObjectName(QStringLiteral("noEngineForAnalysis"));
    analysisDuration_ = new QComboBox(page);
    analysisDuration_->setObjectName(QStringLiteral("analysisSecondsPerMove"));
    for (const auto& duration : app::SolverViewModel::analysisDurations())
        analysisDuration_->addItem(duration.label, duration.seconds);

    rows->addRow(localized("Spielstärke"), strength_);
    rows->addRow(strengthSummary_);
    rows->addRow(localized("Bedenkzeit (Stufe Ruvo)"), thinking_);
    rows->addRow(localized("Zeitkontrolle"), timeControl_);
    rows->addRow(book_);
    rows->addRow(note(localized("Halvmark spielt die ersten Züge aus einem Buch mit gängigen "
                                "Eröffnungen, damit die Partien abwechslungsreicher werden. "
                                "Anfänger verlässt das Buch früh."),
                      page));
    rows->addRow(localized("Gegner"), opponent_);
    rows->addRow(externalBlock_);
    rows->addRow(localized("Analyse mit"), analysisEngine_);
    rows->addRow(noEngineForAnalysis_);
    rows->addRow(localized("Partieanalyse"), analysisDuration_);

    connect(strength_, &QComboBox::activated, this, [this](int index) {
        viewModel_.setEngineStrength(app::EngineStrength(strength_->itemData(index).toInt()));
    });
    connect(thinking_, &QComboBox::activated, this, [this](int index) {
        viewModel_.setEngineThinkingSeconds(thinking_->itemData(index).toDouble());
    });
    connect(timeControl_, &QComboBox::activated, this, [this](int index) {
        const int preset = timeControl_->itemData(index).toInt();
        // A negative preset index clears the time control; otherwise the preset at that index is
        // copied in.
        viewModel_.setTimeControl(preset < 0
                                      ? std::nullopt
                                      : std::optional<app::TimeControl>(
                                            app::TimeControl::presets()[std::size_t(preset)]));
    });
    connect(book_, &QCheckBox::toggled, this,
            [this](bool on) { viewModel_.setUseOpeningBook(on); });
    connect(opponent_, &QComboBox::activated, this, [this](int index) {
        viewModel_.setGameOpponent(app::GameOpponent(opponent_->itemData(index).toInt()));
    });
    connect(eloLimit_, &QCheckBox::toggled, this, [this](bool on) {
        // Turning the limit on starts at externalEloLimitOnStart, and turning it off clears it.
        // The stepper then changes the value directly, and refresh shows the stepper only while a
        // limit is set.
        viewModel_.setExternalEloLimit(
            on ? std::optional<int>(app::settingBounds::externalEloLimitOnStart) : std::nullopt);
    });
    connect(elo_, &Stepper::valueChanged, this,
            [this](double value) { viewModel_.setExternalEloLimit(int(value)); });
    connect(analysisEngine_, &QComboBox::activated, this, [this](int index) {
        viewModel_.setAnalysisEngine(
            app::AnalysisEngineChoice(analysisEngine_->itemData(index).toInt()));
    });
    connect(analysisDuration_, &QComboBox::activated, this, [this](int index) {
        viewModel_.setAnalysisSecondsPerMove(analysisDuration_->itemData(index).toDouble());
    });
    return page;
}

QWidget* SettingsWindow::buildEngineTab() {
    auto* page = new QWidget;
    auto* rows = form(page);
    enginePath_ = new QLabel(page);
    enginePath_->setObjectName(QStringLiteral("enginePath"));
    enginePath_->setWordWrap(true);
    // The path label is selectable so the user can copy the chosen engine path.
    enginePath_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* engineButtons = new QWidget(page);
    auto* engineRow = new QHBoxLayout(engineButtons);
    engineRow->setContentsMargins(0, 0, 0, 0);
    auto* chooseEngine = new QPushButton(localized("Auswählen …"), engineButtons);
    chooseEngine->setObjectName(QStringLiteral("chooseEngine"));
    removeEngine_ = new QPushButton(localized("Entfernen"), engineButtons);
    removeEngine_->setObjectName(QStringLiteral("removeEngine"));
    testEngine_ = new QPushButton(localized("Verbindung testen"), engineButtons);
    testEngine_->setObjectName(QStringLiteral("testEngine"));
    engineRow->addWidget(chooseEngine);
    engineRow->addWidget(removeEngine_);
    engineRow->addWidget(testEngine_);
    engineRow->addStretch(1);
    suggestionsBox_ = new QWidget(page);
    suggestionsBox_->setObjectName(QStringLiteral("suggestions"));
    // The suggestion buttons live in this layout; refreshSuggestions rebuilds them.
    suggestions_ = new QVBoxLayout(suggestionsBox_);
    suggestions_->setContentsMargins(0, 0, 0, 0);
    connected_ = new IconText(page, TextStyle::body);
    connected_->setObjectName(QStringLiteral("connected"));
    engineError_ = new IconText(page, TextStyle::body);
    engineError_->setObjectName(QStringLiteral("engineError"));

    auto* optionsBox = new QWidget(page);
    auto* optionsColumn = new QVBoxLayout(optionsBox);
    optionsColumn->setContentsMargins(0, 0, 0, 0);
    optionsColumn->setSpacing(4);
    auto* optionsTitle =
        new QLabel(localized("Optionen (eine pro Zeile, „Name = Wert“)"), optionsBox);
    options_ = new QPlainTextEdit(optionsBox);
    options_->setObjectName(QStringLiteral("engineOptions"));
    options_->setFixedHeight(70);
    // One option a line: Tab leads on to the next control instead of typing a tab.
    options_->setTabChangesFocus(true);
    options_->setFont(styledFont(TextStyle::body, false, true));
    options_->setAccessibleName(localized("Optionen der externen Engine"));
    markFocus(options_);
    optionsColumn->addWidget(optionsTitle);
    optionsColumn->addWidget(options_);
    optionsColumn->addWidget(
        note(localized("Zum Beispiel „Threads = 4“, „Hash = 256“, für lc0 oder Maia „WeightsFile "
                       "= /Pfad/maia-1500.pb.gz“, für Fairy-Stockfish „UCI_Variant = "
                       "crazyhouse“. Zeilen mit # werden übersprungen."),
             optionsBox));
    optionWarning_ = new IconText(page, TextStyle::body);
    optionWarning_->setObjectName(QStringLiteral("optionWarning"));

    announcedBox_ = new QWidget(page);
    announcedBox_->setObjectName(QStringLiteral("announcedOptions"));
    auto* announcedColumn = new QVBoxLayout(announcedBox_);
    announcedColumn->setContentsMargins(0, 0, 0, 0);
    announcedToggle_ = new QToolButton(announcedBox_);
    announcedToggle_->setObjectName(QStringLiteral("announcedToggle"));
    announcedToggle_->setAutoRaise(true);
    announcedToggle_->setCheckable(true);
    announcedToggle_->setArrowType(Qt::RightArrow);
    announcedToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    announced_ = new QLabel(announcedBox_);
    announced_->setObjectName(QStringLiteral("announcedList"));
    announced_->setFont(styledFont(TextStyle::caption, false, true));
    announced_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    announced_->setWordWrap(true);
    // The announced-options list starts collapsed; the toggle below opens and closes it.
    announced_->setVisible(false);
    announcedColumn->addWidget(announcedToggle_, 0, Qt::AlignLeft);
    announcedColumn->addWidget(announced_);
    connect(announcedToggle_, &QToolButton::toggled, this, [this](bool open) {
        announcedToggle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        announced_->setVisible(open);
        // Opening or closing the list changes the page height, so the window refits at once while
        // it is shown.
        if (isVisible()) fitToCurrentTab();
    });

    syzygyValue_ = new QLabel(page);
    syzygyValue_->setObjectName(QStringLiteral("syzygyValue"));
    auto* syzygyButtons = new QWidget(page);
    auto* syzygyRow = new QHBoxLayout(syzygyButtons);
    syzygyRow->setContentsMargins(0, 0, 0, 0);
    auto* chooseFolder = new QPushButton(localized("Ordner wählen …"), syzygyButtons);
    chooseFolder->setObjectName(QStringLiteral("chooseSyzygy"));
    removeSyzygy_ = new QPushButton(localized("Entfernen"), syzygyButtons);
    removeSyzygy_->setObjectName(QStringLiteral("removeSyzygy"));
    syzygyRow->addWidget(chooseFolder);
    syzygyRow->addWidget(removeSyzygy_);
    syzygyRow->addStretch(1);
    syzygyWarning_ = new IconText(page, TextStyle::body);
    syzygyWarning_->setObjectName(QStringLiteral("syzygyWarning"));
    syzygyPath_ = note(QString(), page);
    syzygyPath_->setObjectName(QStringLiteral("syzygyPath"));
    syzygyPath_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    endgameTables_ = new QLabel(page);
    endgameTables_->setObjectName(QStringLiteral("endgameTables"));
    endgameTables_->setWordWrap(true);

    rows->addRow(localized("Externe Engine"), enginePath_);
    rows->addRow(engineButtons);
    rows->addRow(suggestionsBox_);
    rows->addRow(connected_);
    rows->addRow(engineError_);
    rows->addRow(optionsBox);
    rows->addRow(optionWarning_);
    rows->addRow(announcedBox_);
    rows->addRow(localized("Syzygy-Tabellen"), syzygyValue_);
    rows->addRow(syzygyButtons);
    rows->addRow(syzygyPath_);
    rows->addRow(syzygyWarning_);
    rows->addRow(localized("Endspieldatenbanken"), endgameTables_);
    rows->addRow(note(localized("Eine UCI-Engine wie Stockfish dient im Löser als unabhängiger "
                                "Vergleich. Halvmark lädt keine Engine herunter; installiere sie "
                                "selbst (z. B. mit „apt install stockfish“) und wähle die "
                                "Programmdatei aus."),
                      page));

    // Choosing an engine file sets the path and immediately tests the connection.
    connect(chooseEngine, &QPushButton::clicked, this, &SettingsWindow::chooseEngine);
    connect(removeEngine_, &QPushButton::clicked, this,
            [this] { viewModel_.removeExternalEngine(); });
    connect(testEngine_, &QPushButton::clicked, this, [this] { viewModel_.testExternalEngine(); });
    connect(options_, &QPlainTextEdit::textChanged, this, [this] {
        // The text is written only when it differs from the view model, so the echo from refresh's
        // own setPlainText does not store the same text again.
        if (options_->toPlainText() != viewModel_.uciEngineOptions())
            viewModel_.setUciEngineOptions(options_->toPlainText());
    });
    connect(chooseFolder, &QPushButton::clicked, this, &SettingsWindow::chooseSyzygyFolder);
    connect(removeSyzygy_, &QPushButton::clicked, this,
            [this] { viewModel_.removeSyzygyFolder(); });
    return page;
}

QWidget* SettingsWindow::buildGeneralTab() {
    auto* page = new QWidget;
    auto* rows = form(page);
    language_ = new QComboBox(page);
    language_->setObjectName(QStringLiteral("language"));
    for (app::AppLanguage language : app::appLanguage::allCases)
        language_->addItem(app::appLanguage::entryText(language), int(language));
    // The combo shows the language stored in settings. Its enum value serves as the combo index,
    // which matches as long as allCases lists the languages in value order.
    shownLanguage_ = app::appLanguage::current(viewModel_.settings());
    language_->setCurrentIndex(int(shownLanguage_));
    languageNote_ =
        note(localized("Die neue Sprache gilt nach einem Neustart von Halvmark."), page);
    languageNote_->setObjectName(QStringLiteral("languageNote"));
    checkAtLaunch_ = new QCheckBox(localized("Beim Start nach Updates suchen"), page);
    checkAtLaunch_->setObjectName(QStringLiteral("checkAtLaunch"));
    // The launch-check setting is offered only when both the getter and the setter services exist;
    // otherwise the box stays unchecked and its row is hidden.
    const bool updateSettings = services_.checksAtLaunch && services_.setChecksAtLaunch;
    const std::optional<QString> noUpdates =
        services_.updatesUnavailable ? services_.updatesUnavailable() : std::nullopt;
    checkAtLaunch_->setChecked(updateSettings && services_.checksAtLaunch());
    // A reason returned by updatesUnavailable disables the box and is shown in the note below it;
    // with no reason the note row stays hidden.
    checkAtLaunch_->setEnabled(!noUpdates);
    auto* noUpdatesNote = note(noUpdates.value_or(QString()), page);
    noUpdatesNote->setObjectName(QStringLiteral("updatesUnavailable"));
    auto* version = new QLabel(services_.currentVersion(), page);
    version->setObjectName(QStringLiteral("installedVersion"));
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const QString feed = services_.feedAddress ? services_.feedAddress() : QString();
    // An empty feed address shows as a dash; with no feedAddress service the row is hidden
    // altogether.
    auto* address = new QLabel(feed.isEmpty() ? QStringLiteral("–") : feed, page);
    address->setObjectName(QStringLiteral("feedAddress"));
    address->setWordWrap(true);
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* reset = new QPushButton(localized("Alle Einstellungen zurücksetzen …"), page);
    reset->setObjectName(QStringLiteral("resetSettings"));

    rows->addRow(localized("Sprache"), language_);
    rows->addRow(languageNote_);
    rows->addRow(checkAtLaunch_);
    rows->addRow(noUpdatesNote);
    rows->addRow(localized("Installierte Version"), version);
    rows->addRow(localized("Update-Adresse"), address);
    rows->addRow(reset);
    // The restart note starts hidden and appears once a language has been chosen in this window.
    rows->setRowVisible(languageNote_, false);
    rows->setRowVisible(checkAtLaunch_, updateSettings);
    rows->setRowVisible(noUpdatesNote, noUpdates.has_value());
    rows->setRowVisible(address, services_.feedAddress != nullptr);

    // This reacts to currentIndexChanged, not activated, so the programmatic change in
    // adoptStoredLanguage also goes through here. It stores the choice, marks languageChanged_ and
    // reveals the restart note.
    connect(language_, &QComboBox::currentIndexChanged, this, [this](int index) {
        shownLanguage_ = app::AppLanguage(language_->itemData(index).toInt());
        app::appLanguage::choose(shownLanguage_, viewModel_.settings());
        languageChanged_ = true;
        setRowShown(languageNote_, true);
    });
    connect(checkAtLaunch_, &QCheckBox::toggled, this, [this](bool on) {
        if (services_.setChecksAtLaunch) services_.setChecksAtLaunch(on);
    });
    connect(reset, &QPushButton::clicked, this, &SettingsWindow::confirmReset);
    return page;
}

void SettingsWindow::adoptStoredLanguage() {
    // Picks up a language stored outside this window since it was last shown; when it already
    // matches the combo, nothing changes.
    const app::AppLanguage stored = app::appLanguage::current(viewModel_.settings());
    if (stored != shownLanguage_) language_->setCurrentIndex(int(stored)); // a change: stored again
}

void SettingsWindow::chooseEngine() {
    const std::optional<QString> path = services_.chooseEngineFile(this);
    // A cancelled chooser returns nullopt and leaves the engine settings as they were.
    if (!path) return;
    viewModel_.setUciEnginePath(*path);
    viewModel_.testExternalEngine();
}

void SettingsWindow::chooseSyzygyFolder() {
    const std::optional<QString> folder = services_.chooseSyzygyFolder(this);
    if (!folder) return;
    viewModel_.setSyzygyPath(*folder);
}

void SettingsWindow::confirmReset() {
    // While a reset question is open, further clicks do nothing; the pointer is cleared again when
    // the box finishes.
    if (resetQuestion_) return;
    auto* box =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("Halvmark"),
                        localized("Alle Einstellungen zurücksetzen?"), QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("resetQuestion"));
    box->setInformativeText(localized("Brett, Löser und Spiel erhalten wieder ihre Standardwerte. "
                                      "Bibliothek, Trainingsverlauf und die laufende Partie "
                                      "bleiben erhalten."));
    QPushButton* resetButton =
        box->addButton(localized("Zurücksetzen"), QMessageBox::DestructiveRole);
    resetButton->setObjectName(QStringLiteral("confirmReset"));
    QPushButton* cancel = box->addButton(localized("Abbrechen"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelReset"));
    box->setDefaultButton(cancel);
    // The box deletes itself on close, and open() keeps it non-blocking and window-modal, so the
    // outcome is handled only in the finished handler.
    box->setAttribute(Qt::WA_DeleteOnClose);
    resetQuestion_ = box;
    connect(box, &QMessageBox::finished, this, [this, box, resetButton] {
        // Only a click on the Reset button counts as confirmation; cancel or any other way of
        // closing leaves the settings unchanged.
        const bool confirmed = box->clickedButton() == resetButton;
        resetQuestion_ = nullptr;
        if (confirmed) viewModel_.resetSettings();
    });
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void SettingsWindow::refresh() {
    // Every control that writes to the view model on change is blocked for the whole refresh, so
    // setting their values here does not call any setter back.
    const QSignalBlocker b1(theme_), b2(coordinates_), b3(legalMoves_), b4(arrow_), b5(searchMode_),
        b6(depth_), b7(time_), b8(threads_), b9(multiPV_), b10(strength_), b11(thinking_),
        b12(timeControl_), b13(book_), b14(opponent_), b15(eloLimit_), b16(elo_),
        b17(analysisEngine_), b18(analysisDuration_), b19(options_);

    // Board
    selectData(theme_, int(viewModel_.boardTheme()));
    coordinates_->setChecked(viewModel_.showCoordinates());
    legalMoves_->setChecked(viewModel_.showLegalMoves());
    arrow_->setChecked(viewModel_.showArrow());
    preview_->update();

    // Solver
    selectData(searchMode_, int(viewModel_.searchMode()));
    depth_->setValue(viewModel_.maxDepth());
    // The titles are rebuilt on each refresh so they show the current numbers next to the
    // steppers.
    depth_->setTitle(localizedCount("Suchtiefe: %n Halbzüge", nullptr, viewModel_.maxDepth()));
    time_->setValue(viewModel_.searchTimeLimit());
    time_->setTitle(localized("Bedenkzeit: %.1f s")
                        .replace(QLatin1String("%.1f"),
                                 QString::asprintf("%.1f", viewModel_.searchTimeLimit())));
    threads_->setValue(viewModel_.searchThreads());
    threads_->setTitle(localizedFormat("Rechenkerne: %lld von %lld",
                                       {QString::number(viewModel_.searchThreads()),
                                        QString::number(viewModel_.searchThreadLimit())}));
    selectData(multiPV_, viewModel_.multiPV());

    // Play
    selectData(strength_, int(viewModel_.engineStrength()));
    strengthSummary_->setText(app::engineStrength::summary(viewModel_.engineStrength()));
    selectData(thinking_, viewModel_.engineThinkingSeconds());
    // presetIndex stays -1 both when there is no time control and when the current one is not
    // among the presets; either way it selects the "no clock" item, whose data is -1.
    int presetIndex = -1;
    if (const auto& control = viewModel_.timeControl()) {
        const auto& presets = app::TimeControl::presets();
        for (std::size_t i = 0; i < presets.size(); ++i)
            if (presets[i] == *control) presetIndex = int(i);
    }
    selectData(timeControl_, presetIndex);
    book_->setChecked(viewModel_.useOpeningBook());
    selectData(opponent_, int(viewModel_.gameOpponent()));
    // Row visibility follows the view model: the external block only for an external opponent, and
    // the warning inside it only when no engine has been chosen.
    setRowShown(externalBlock_, viewModel_.choosesExternalOpponent());
    noEngineForOpponent_->setVisible(viewModel_.externalOpponentLacksEngine());
    const auto& elo = viewModel_.externalEloLimit();
    eloLimit_->setChecked(elo.has_value());
    elo_->setVisible(elo.has_value());
    // The Elo value and title are updated only while a limit is set; otherwise the hidden stepper
    // keeps its last value.
    if (elo) {
        elo_->setValue(*elo);
        elo_->setTitle(localizedFormat("Elo: %lld", qint64(*elo)));
    }
    selectData(analysisEngine_, int(viewModel_.analysisEngine()));
    setRowShown(noEngineForAnalysis_, viewModel_.analysisLacksExternalEngine());
    selectData(analysisDuration_, viewModel_.analysisSecondsPerMove());

    // Engine
    enginePath_->setText(viewModel_.uciEnginePath().value_or(localized("keine gewählt")));
    removeEngine_->setEnabled(viewModel_.canRemoveExternalEngine());
    testEngine_->setEnabled(viewModel_.canTestExternalEngine());
    refreshSuggestions();
    const auto& name = viewModel_.externalEngineName();
    setRowShown(connected_, name.has_value());
    if (name)
        connected_->set(QStringLiteral("checkmark.circle.fill"),
                        localizedFormat("Verbunden: %@", {*name}), colours::cardTone("green"));
    const auto& error = viewModel_.externalError();
    setRowShown(engineError_, error.has_value());
    if (error)
        engineError_->set(QStringLiteral("exclamationmark.triangle.fill"), *error,
                          colours::cardTone("orange"));
    // setPlainText would reset the cursor, so the editor is replaced only when the stored text
    // really differs, which keeps the user's typing position.
    if (options_->toPlainText() != viewModel_.uciEngineOptions())
        options_->setPlainText(viewModel_.uciEngineOptions());
    const auto& warning = viewModel_.externalOptionWarning();
    setRowShown(optionWarning_, warning.has_value());
    if (warning)
        optionWarning_->set(QStringLiteral("exclamationmark.triangle.fill"), *warning,
                            colours::cardTone("orange"));
    refreshEngineOptions();
    const auto& folder = viewModel_.syzygyPath();
    // Three cases: no folder gives "none chosen", a folder whose largest table is below 1 piece
    // counts as holding no tables, and otherwise the count is shown, for example "bis 6 Steine"
    // for a largest value of 6.
    if (!folder)
        syzygyValue_->setText(localized("keine gewählt"));
    else if (viewModel_.syzygyLargest() < 1)
        syzygyValue_->setText(localized("Ordner ohne Tabellen"));
    else
        syzygyValue_->setText(
            localizedFormat("bis %lld Steine", qint64(viewModel_.syzygyLargest())));
    removeSyzygy_->setEnabled(viewModel_.canRemoveSyzygyFolder());
    setRowShown(syzygyPath_, folder.has_value());
    syzygyPath_->setText(folder.value_or(QString()));
    const auto& refused = viewModel_.syzygyWarning();
    setRowShown(syzygyWarning_, refused.has_value());
    if (refused)
        syzygyWarning_->set(QStringLiteral("exclamationmark.triangle.fill"), *refused,
                            colours::cardTone("orange"));
    const std::vector<std::string> ready = EndgameTablebase::shared().readyNames();
    // An empty list of ready endgame tables is shown as still being computed; otherwise the ready
    // names are joined with commas.
    if (ready.empty()) {
        endgameTables_->setText(localized("werden berechnet …"));
    } else {
        QStringList names;
        for (const std::string& tableName : ready)
            names << QString::fromStdString(tableName);
        endgameTables_->setText(localizedFormat("%@ bereit", {names.join(QStringLiteral(", "))}));
    }
    // Rows come and go with the values: the window takes the shown page's new height.
    fitToCurrentTab();
}

void SettingsWindow::refreshSuggestions() {
    // Suggested engine paths leave out the one already chosen, so a suggestion disappears once it
    // is used.
    std::vector<QString> offered;
    for (const QString& path : services_.engineSuggestions())
        if (path != viewModel_.uciEnginePath()) offered.push_back(path);
    // When the list and the button count match what is shown, the buttons are kept and only the
    // row's visibility is updated.
    if (offered == shownSuggestions_ && suggestions_->count() == int(offered.size())) {
        setRowShown(suggestionsBox_, !offered.empty());
        return;
    }
    shownSuggestions_ = offered;
    // takeAt(0) returns null once the layout is empty. Each item's widget is deleted with it, so
    // the old buttons and their connections go away.
    while (QLayoutItem* item = suggestions_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The new buttons join the focus chain right after the Test button, one after another.
    QWidget* previous = testEngine_;
    for (const QString& path : offered) {
        auto* button =
            new QPushButton(localizedFormat("Gefunden: %@ verwenden", {path}), suggestionsBox_);
        button->setObjectName(QStringLiteral("suggestion"));
        connect(button, &QPushButton::clicked, this,
                [this, path] { viewModel_.setUciEnginePath(path); });
        suggestions_->addWidget(button, 0, Qt::AlignLeft);
        // A new button joins the end of the window's Tab chain: it goes where it is shown.
        setTabOrder(previous, button);
        previous = button;
    }
    setRowShown(suggestionsBox_, !offered.empty());
}

void SettingsWindow::refreshEngineOptions() {
    const auto& options = viewModel_.externalEngineOptions();
    // The announced-options row shows only when the connected engine has reported options; the
    // toggle's label carries their count.
    setRowShown(announcedBox_, !options.empty());
    announcedToggle_->setText(
        localizedFormat("Optionen dieser Engine (%lld)", qint64(options.size())));
    QStringList lines;
    for (const UCIOption& option : options)
        lines << localized(option.summaryText());
    announced_->setText(lines.join(QLatin1Char('\n')));
}

} // namespace sendrovi::panels

#include "SettingsWindow.moc"
