/*
 * Builds the solver's comparison card for an outside engine and keeps it in step with the
 * SolverViewModel. The constructor lays out a title row (title, spinner, stop and analyse
 * buttons), a limits caption, an error line and a box of analysis rows, and wires the two buttons
 * straight to the view model's start and cancel calls. Two observers split the updates. refresh
 * rewrites the title, buttons, limits and error on any of the ten listed view-model changes.
 * rebuildLines discards and recreates every analysis row only when the external analysis itself
 * changes. Both run once at the end of construction so the card starts filled.
 */
#include "panels/ExternalEngineCard.h"

#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "panels/PanelKit.h"
#include "viewmodel/SolverViewModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sendrovi::panels {

using app::localized;
using app::localizedCount;
using app::localizedFormat;

ExternalEngineCard::ExternalEngineCard(app::SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("externalEngineCard"));
    // The card frame aligns its content; the card still takes the full width.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* titleRow = new QHBoxLayout;
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("externalTitle"));
    title_->setWordWrap(true);
    applyStyle(title_, TextStyle::headline, true);
    spinner_ = new BusyIndicator(14, this);
    stop_ = new QPushButton(localized("Stopp"), this);
    stop_->setObjectName(QStringLiteral("stopExternal"));
    analyse_ = new QPushButton(localized("Analysieren"), this);
    analyse_->setObjectName(QStringLiteral("analyseExternal"));
    titleRow->addWidget(title_, 1);
    titleRow->addWidget(spinner_);
    titleRow->addWidget(stop_);
    titleRow->addWidget(analyse_);
    column->addLayout(titleRow);

    limits_ = new QLabel(this);
    limits_->setObjectName(QStringLiteral("externalLimits"));
    applyStyle(limits_, TextStyle::caption);
    setTextColor(limits_, colours::secondary());
    column->addWidget(limits_);

    error_ = new IconText(this, TextStyle::caption);
    error_->setObjectName(QStringLiteral("externalError"));
    column->addWidget(error_);

    // Rows live in their own widget, so rebuildLines can empty and refill lines_ without touching
    // the header widgets above it.
    linesBox_ = new QWidget(this);
    lines_ = new QVBoxLayout(linesBox_);
    lines_->setContentsMargins(0, 0, 0, 0);
    lines_->setSpacing(10);
    column->addWidget(linesBox_);

    connect(analyse_, &QPushButton::clicked, this,
            [this] { viewModel_.analyzeWithExternalEngine(); });
    connect(stop_, &QPushButton::clicked, this, [this] { viewModel_.cancelExternalAnalysis(); });

    using VM = app::SolverViewModel;
    // refresh only updates existing widgets, so it can run on many ordinary setting changes; the
    // rows are recreated under a separate observer, so those changes never destroy the buttons
    // held in boardButtons_.
    new kit::ViewModelObserver(viewModel_, this,
                               {&VM::externalEngineNameChanged, &VM::isExternalAnalyzingChanged,
                                &VM::isFENValidChanged, &VM::searchModeChanged,
                                &VM::searchTimeLimitChanged, &VM::maxDepthChanged,
                                &VM::multiPVChanged, &VM::externalErrorChanged,
                                &VM::uciEnginePathChanged, &VM::activeModeChanged},
                               [this] { refresh(); });
    new kit::ViewModelObserver(viewModel_, this, {&VM::externalAnalysisChanged},
                               [this] { rebuildLines(); });
    // The observers react only to later changes; these two calls fill the card from the view
    // model's current state.
    refresh();
    rebuildLines();
}

void ExternalEngineCard::refresh() {
    title_->setText(localizedFormat(
        "Vergleich: %@", {viewModel_.externalEngineName().value_or(localized("externe Engine"))}));
    // While an analysis runs, the spinner and stop button replace the analyse button; otherwise
    // analyse shows and is enabled only when the view model allows a run.
    const bool running = viewModel_.isExternalAnalyzing();
    spinner_->setVisible(running);
    stop_->setVisible(running);
    analyse_->setVisible(!running);
    analyse_->setEnabled(viewModel_.canAnalyzeWithExternalEngine());

    // Time mode shows the limit with one decimal, e.g. 2.5 becomes "2.5 s"; any other mode shows
    // the depth, e.g. "Tiefe 20". In the caption, limit fills %@ and multiPV is the count for %n.
    const QString limit = viewModel_.searchMode() == app::SearchMode::time
                              ? QString::asprintf("%.1f s", viewModel_.searchTimeLimit())
                              : localizedFormat("Tiefe %lld", qint64(viewModel_.maxDepth()));
    limits_->setText(localizedCount("Gleiche Grenzen wie oben (%@, %n Linien).", nullptr,
                                    viewModel_.multiPV(), {limit}));

    // With no error the line is only hidden: set runs only when an error exists, so the previous
    // text stays in place while invisible.
    const auto& error = viewModel_.externalError();
    error_->setVisible(error.has_value());
    if (error)
        error_->set(QStringLiteral("exclamationmark.triangle.fill"), *error,
                    colours::cardTone("orange"));
}

void ExternalEngineCard::rebuildLines() {
    // Deleting each row widget also deletes its children, including its board button, so
    // boardButtons_ must be cleared right after or it would keep dangling pointers.
    while (QLayoutItem* item = lines_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    boardButtons_.clear();
    // One row per analysis line, in the view model's order, which is also the order of
    // boardButtons_.
    for (const ExternalAnalysisLine& line : viewModel_.externalAnalysis()) {
        auto* row = new QWidget(linesBox_);
        row->setObjectName(QStringLiteral("externalLine"));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        auto* evaluation = new QLabel(QString::fromStdString(line.evaluation), row);
        applyStyle(evaluation, TextStyle::body, true, true);
        // The fixed width starts the move text of every row at the same horizontal position.
        evaluation->setFixedWidth(110);
        evaluation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* moves = new QLabel(QString::fromStdString(line.text), row);
        moves->setObjectName(QStringLiteral("lineText"));
        moves->setWordWrap(true);
        applyStyle(moves, TextStyle::caption, false, true);
        auto* depth = new QLabel(localizedFormat("Tiefe %lld", qint64(line.depth)), row);
        applyStyle(depth, TextStyle::caption2);
        setTextColor(depth, colours::secondary());
        texts->addWidget(moves);
        texts->addWidget(depth);
        auto* toBoard = new QPushButton(localized("Aufs Brett"), row);
        toBoard->setObjectName(QStringLiteral("toBoard"));
        toBoard->setFont(styledFont(TextStyle::caption));
        // canShowExternalLine is static, so whether the button is enabled depends only on the line
        // itself.
        toBoard->setEnabled(app::SolverViewModel::canShowExternalLine(line));
        // The lambda holds its own copy of the line, so a click passes that copy rather than an
        // element of the view model's list; the button is deleted with its row on the next
        // rebuild.
        connect(toBoard, &QPushButton::clicked, this,
                [this, line] { viewModel_.showExternalLine(line); });
        rowLayout->addWidget(evaluation, 0, Qt::AlignTop);
        rowLayout->addLayout(texts, 1);
        rowLayout->addWidget(toBoard, 0, Qt::AlignTop);
        lines_->addWidget(row);
        boardButtons_.push_back(toBoard);
    }
}

} // namespace sendrovi::panels
