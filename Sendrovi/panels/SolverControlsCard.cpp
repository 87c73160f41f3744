/*
 * Builds the solver's controls card and keeps it in step with a SolverViewModel in both
 * directions. User input goes out through connected lambdas, each of which calls one view-model
 * setter. Changes come back through refresh, which a ViewModelObserver calls whenever one of the
 * listed view-model signals fires. refresh rewrites every control from the view model's state. It
 * blocks the inputs' signals while writing, so mirroring the state never calls the setters back.
 * Button ids in the two segmented groups are indexes into the searchMode and goalKind allCases
 * lists, and that is how a click maps back to a value.
 */
#include "panels/SolverControlsCard.h"

#include "kit/ChoiceKeys.h"
#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "panels/FlowLayout.h"
#include "panels/PanelKit.h"
#include "viewmodel/SolverViewModel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace sendrovi::panels {

using app::GoalKind;
using app::localized;
using app::localizedCount;
using app::localizedFormat;
using app::SearchMode;

namespace {

// A row of checkable buttons that reads as a segmented control.
QButtonGroup* segmented(const std::vector<QString>& titles, QHBoxLayout* row, QWidget* parent) {
    // Exclusive, so checking one segment unchecks the others.
    auto* group = new QButtonGroup(parent);
    group->setExclusive(true);
    // Zero spacing sets the segments edge to edge.
    row->setSpacing(0);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // Tool buttons: push buttons would keep a wide minimum and push the card wider.
        auto* button = new QToolButton(parent);
        button->setText(titles[i]);
        button->setCheckable(true);
        button->setFont(styledFont(TextStyle::caption));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The id is the title's index, so a clicked id maps straight back to the entry the title
        // came from.
        group->addButton(button, int(i));
        row->addWidget(button);
    }
    kit::chooseWithArrowKeys(group);
    return group;
}

} // namespace

SolverControlsCard::SolverControlsCard(app::SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("solverControlsCard"));
    // The card frame aligns its content; the card still takes the full width.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    // Limit kind.
    auto* modeRow = new FlowLayout(nullptr, 12, 6);
    auto* heading = new QLabel(localized("Suchparameter"), this);
    applyStyle(heading, TextStyle::headline, true);
    modeRow->addWidget(heading);
    auto* modeBox = new QWidget(this);
    // The width cap keeps the mode segments compact however wide the card grows.
    modeBox->setMaximumWidth(220);
    auto* modeButtons = new QHBoxLayout(modeBox);
    modeButtons->setContentsMargins(0, 0, 0, 0);
    std::vector<QString> modeTitles;
    for (SearchMode mode : app::searchMode::allCases)
        modeTitles.push_back(app::localizedName(mode));
    modeGroup_ = segmented(modeTitles, modeButtons, modeBox);
    modeRow->addWidget(modeBox);
    column->addLayout(modeRow);

    // Goal and move count.
    auto* goalRow = new FlowLayout(nullptr, 12, 6);
    auto* goalTitle = new QLabel(localized("Aufgabenziel:"), this);
    applyStyle(goalTitle, TextStyle::caption);
    setTextColor(goalTitle, colours::secondary());
    goalRow->addWidget(goalTitle);
    auto* goalBox = new QWidget(this);
    goalBox->setToolTip(localized(
        "Hilfsmatt: Die Partei am Zug beginnt, beide Seiten helfen, der Gegner setzt matt. "
        "Selbstmatt: Die Partei am Zug zwingt den Gegner, sie mattzusetzen. Patt: Die Partei am "
        "Zug erzwingt ein Patt."));
    auto* goalButtons = new QHBoxLayout(goalBox);
    goalButtons->setContentsMargins(0, 0, 0, 0);
    std::vector<QString> goalTitles;
    for (GoalKind kind : app::goalKind::allCases)
        goalTitles.push_back(app::localizedName(kind));
    goalGroup_ = segmented(goalTitles, goalButtons, goalBox);
    // Each goal button repeats the box's tooltip, so hovering any one segment explains all the
    // goals.
    for (QAbstractButton* button : goalGroup_->buttons())
        button->setToolTip(goalBox->toolTip());
    goalRow->addWidget(goalBox);
    stepperBox_ = new QWidget(this);
    auto* stepperRow = new QHBoxLayout(stepperBox_);
    stepperRow->setContentsMargins(0, 0, 0, 0);
    stepperRow->setSpacing(6);
    stepperTitle_ = new QLabel(stepperBox_);
    stepper_ = new QSpinBox(stepperBox_);
    stepper_->setObjectName(QStringLiteral("goalMoves"));
    // The spin box accepts goal lengths of 1 to 6 moves.
    stepper_->setRange(1, 6);
    stepper_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    stepperRow->addWidget(stepperTitle_);
    stepperRow->addWidget(stepper_);
    goalRow->addWidget(stepperBox_);
    column->addLayout(goalRow);

    // Limits, lines and the solve button.
    auto* limitsRow = new QHBoxLayout;
    limitsRow->setSpacing(16);
    auto* limitGroup = new QVBoxLayout;
    limitGroup->setSpacing(4);
    limitLabel_ = new QLabel(this);
    limitLabel_->setObjectName(QStringLiteral("limitLabel"));
    applyStyle(limitLabel_, TextStyle::subheadline);
    // "Zoekdiepte: 8 halve zetten (ply)" and its kin would hold the row wider than the column.
    limitLabel_->setWordWrap(true);
    timeSlider_ = new QSlider(Qt::Horizontal, this);
    timeSlider_->setObjectName(QStringLiteral("timeSlider"));
    // In steps of half a second.
    const auto timeBounds = app::settingBounds::searchTimeLimit;
    const double timeStep = app::settingBounds::searchTimeLimitStep;
    // Slider positions count steps, not seconds. For instance, with a 0.5 s step, bounds of 1 s
    // and 30 s become positions 2 and 60. lround absorbs bounds that are not exact multiples of
    // the step.
    timeSlider_->setRange(int(std::lround(timeBounds.lower / timeStep)),
                          int(std::lround(timeBounds.upper / timeStep)));
    depthSlider_ = new QSlider(Qt::Horizontal, this);
    depthSlider_->setObjectName(QStringLiteral("depthSlider"));
    // The depth slider works in plies directly, one position per ply.
    depthSlider_->setRange(app::settingBounds::maxDepth.lower, app::settingBounds::maxDepth.upper);
    limitGroup->addWidget(limitLabel_);
    limitGroup->addWidget(timeSlider_);
    limitGroup->addWidget(depthSlider_);
    limitsRow->addLayout(limitGroup, 1);

    auto* linesGroup = new QVBoxLayout;
    linesGroup->setSpacing(4);
    auto* linesTitle = new QLabel(localized("Multi-PV:"), this);
    applyStyle(linesTitle, TextStyle::caption);
    setTextColor(linesTitle, colours::secondary());
    lines_ = new QComboBox(this);
    lines_->setObjectName(QStringLiteral("multiPV"));
    // Each item's data is a line count. The activated handler and refresh read it back by value
    // rather than by position.
    addLineCountChoices(lines_);
    lines_->setMinimumWidth(95);
    linesGroup->addWidget(linesTitle);
    linesGroup->addWidget(lines_);
    limitsRow->addLayout(linesGroup);

    solve_ = new QPushButton(this);
    solve_->setObjectName(QStringLiteral("solve"));
    solve_->setMinimumWidth(100);
    // The face is a layout of its own holding spinner, icon and text, centred by a stretch on each
    // side. The icon and text let mouse events through to the button.
    auto* face = new QHBoxLayout(solve_);
    face->setContentsMargins(12, 6, 12, 6);
    face->setSpacing(6);
    solveSpinner_ = new BusyIndicator(14, solve_);
    solveIcon_ = new QLabel(solve_);
    solveText_ = new QLabel(solve_);
    solveText_->setObjectName(QStringLiteral("solveText"));
    solveText_->setAttribute(Qt::WA_TransparentForMouseEvents);
    solveIcon_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont solveFont = solveText_->font();
    solveFont.setBold(true);
    solveText_->setFont(solveFont);
    face->addStretch(1);
    face->addWidget(solveSpinner_);
    face->addWidget(solveIcon_);
    face->addWidget(solveText_);
    face->addStretch(1);
    // Height is the text's height plus the face's 6-pixel top and bottom margins, with a few
    // pixels to spare.
    solve_->setMinimumHeight(solveText_->sizeHint().height() + 16);
    // The face is a layout of its own, which a push button's size hint ignores: make room for
    // the longer of its two texts in the interface language (French "Résoudre").
    const QFontMetrics solveMetrics(solveFont);
    const int longestText = std::max(solveMetrics.horizontalAdvance(localized("Lösen")),
                                     solveMetrics.horizontalAdvance(localized("Stopp")));
    // Width is the longer text, the 16-pixel icon, 6 pixels of spacing, the 12+12 side margins and
    // 8 spare. A 60-pixel text needs 114 pixels, while a shorter text still gets at least 100.
    solve_->setMinimumWidth(std::max(100, longestText + 16 + 6 + 24 + 8));
    limitsRow->addWidget(solve_, 0, Qt::AlignBottom);
    column->addLayout(limitsRow);

    // Progress of a running free search.
    progressRow_ = new QWidget(this);
    auto* progress = new QHBoxLayout(progressRow_);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->setSpacing(8);
    progressText_ = new QLabel(progressRow_);
    progressText_->setObjectName(QStringLiteral("progressText"));
    applyStyle(progressText_, TextStyle::caption);
    setTextColor(progressText_, colours::secondary());
    // This spinner is always present in the row; refresh shows or hides the whole row.
    progress->addWidget(new BusyIndicator(10, progressRow_));
    progress->addWidget(progressText_, 1);
    column->addWidget(progressRow_);

    // idClicked comes from clicks, not from refresh's setChecked. The id indexes allCases.
    connect(modeGroup_, &QButtonGroup::idClicked, this, [this](int id) {
        viewModel_.setSearchMode(app::searchMode::allCases[std::size_t(id)]);
    });
    connect(goalGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { viewModel_.setGoalKind(app::goalKind::allCases[std::size_t(id)]); });
    connect(stepper_, &QSpinBox::valueChanged, this,
            [this](int value) { viewModel_.setGoalMoves(value); });
    // Positions convert back to seconds: position 5 at a 0.5 s step sets 2.5 s.
    connect(timeSlider_, &QSlider::valueChanged, this, [this](int steps) {
        viewModel_.setSearchTimeLimit(steps * app::settingBounds::searchTimeLimitStep);
    });
    connect(depthSlider_, &QSlider::valueChanged, this,
            [this](int plies) { viewModel_.setMaxDepth(plies); });
    // activated fires only on a user's choice, unlike currentIndexChanged, so refresh's
    // setCurrentIndex never reaches this setter.
    connect(lines_, &QComboBox::activated, this,
            [this](int index) { viewModel_.setMultiPV(lines_->itemData(index).toInt()); });
    // One slot serves both starting and stopping; toggleSolve acts on the view model's state.
    connect(solve_, &QPushButton::clicked, this, [this] { viewModel_.toggleSolve(); });

    using VM = app::SolverViewModel;
    // Any of these ten signals triggers a full refresh. The direct call below fills the controls
    // before the first signal arrives.
    new kit::ViewModelObserver(viewModel_, this,
                               {&VM::searchModeChanged, &VM::searchGoalChanged,
                                &VM::targetMateMovesChanged, &VM::maxDepthChanged,
                                &VM::searchTimeLimitChanged, &VM::multiPVChanged,
                                &VM::isSolvingChanged, &VM::isFENValidChanged,
                                &VM::liveProgressChanged, &VM::activeModeChanged},
                               [this] { refresh(); });
    refresh();
}

void SolverControlsCard::refresh() {
    // The blockers last until refresh returns. Without them, setValue on the spin box and sliders
    // would emit valueChanged and call the setters with the very values just read.
    const QSignalBlocker modeBlocker(modeGroup_);
    const QSignalBlocker goalBlocker(goalGroup_);
    const QSignalBlocker stepperBlocker(stepper_);
    const QSignalBlocker timeBlocker(timeSlider_);
    const QSignalBlocker depthBlocker(depthSlider_);
    const QSignalBlocker linesBlocker(lines_);

    const bool timeMode = viewModel_.searchMode() == SearchMode::time;
    // Button 1 stands for the time mode and button 0 for any other mode.
    modeGroup_->button(timeMode ? 1 : 0)->setChecked(true);
    const GoalKind kind = viewModel_.goalKind();
    // The goal button is found by looking up the view model's kind in allCases; the exclusive
    // group then unchecks the rest.
    for (std::size_t i = 0; i < app::goalKind::allCases.size(); ++i)
        if (app::goalKind::allCases[i] == kind) goalGroup_->button(int(i))->setChecked(true);

    const int count = viewModel_.goalMoves();
    // The move count is hidden when the goal is free.
    stepperBox_->setVisible(kind != GoalKind::free);
    stepper_->setValue(count);
    // A count of 1 takes the singular text. Any other count is formatted, so 3 gives "in 3 Zügen"
    // before translation.
    stepperTitle_->setText(count == 1 ? localized("in 1 Zug")
                                      : localizedFormat("in %lld Zügen", qint64(count)));

    timeSlider_->setVisible(timeMode);
    depthSlider_->setVisible(!timeMode);
    // Seconds go back to positions: 2.5 s at a 0.5 s step is position 5.
    timeSlider_->setValue(
        int(std::lround(viewModel_.searchTimeLimit() / app::settingBounds::searchTimeLimitStep)));
    depthSlider_->setValue(viewModel_.maxDepth());
    // The "%.1f" in the translated text is replaced by hand with the limit at one decimal, so 2.5
    // shows as "2.5".
    if (timeMode)
        limitLabel_->setText(localized("Bedenkzeit: %.1f Sekunden")
                                 .replace(QLatin1String("%.1f"),
                                          QString::asprintf("%.1f", viewModel_.searchTimeLimit())));
    else
        limitLabel_->setText(
            localizedCount("Suchtiefe: %n Halbzüge (Plies)", nullptr, viewModel_.maxDepth()));

    // findData returns -1 when no item carries the view model's count, and index -1 leaves the box
    // with no selection.
    const int linesIndex = lines_->findData(viewModel_.multiPV());
    lines_->setCurrentIndex(linesIndex);

    const bool solving = viewModel_.isSolving();
    solveSpinner_->setVisible(solving);
    solveIcon_->setVisible(!solving);
    // While solving, the face is white on red with the spinner. Otherwise it uses the palette's
    // highlighted-text colour on the accent, with the brain icon.
    QColor textColor = solving ? QColor(Qt::white) : palette().color(QPalette::HighlightedText);
    if (!solving) setIcon(solveIcon_, QStringLiteral("brain.head.profile"), textColor, 16);
    solveText_->setText(solving ? localized("Stopp") : localized("Lösen"));
    setTextColor(solveText_, textColor);
    setTextColor(solveSpinner_, textColor);
    QPalette buttonPalette = solve_->palette();
    buttonPalette.setColor(QPalette::Button,
                           solving ? colours::cardTone("red") : colours::accent());
    solve_->setPalette(buttonPalette);
    solve_->setAutoFillBackground(true);
    // The same button stops a running search.
    solve_->setEnabled(viewModel_.canToggleSolve());

    const auto& progress = viewModel_.liveProgress();
    // The row shows only while solving and a progress report exists. The text is updated whenever
    // a report exists, even while the row is hidden.
    progressRow_->setVisible(solving && progress.has_value());
    if (progress)
        progressText_->setText(
            localizedFormat("Berechne Tiefe %lld • %lld Knoten analysiert...",
                            {QString::number(progress->depth), QString::number(progress->nodes)}));
}

} // namespace sendrovi::panels
