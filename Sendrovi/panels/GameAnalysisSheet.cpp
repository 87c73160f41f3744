/*
 * Shows a game analysis in a sheet whose content switches among three pages: progress while
 * analysing, the report once one exists, and a message otherwise. A single observer runs refresh
 * on view-model changes. refresh picks the page and updates progress, header and engine choice. It
 * rebuilds the chart, side summaries and move table only when the report differs from the copy
 * kept in shownReport_. The move table is refilled from that copy when the filter toggles, and a
 * click on a row shows the move with the matching ply and closes the sheet. The engine choice
 * appears on both the report and message pages; refresh keeps the two combos in step.
 */
#include "panels/GameAnalysisSheet.h"

#include "kit/SymbolIcons.h"
#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "panels/EvaluationChartView.h"
#include "panels/FlowLayout.h"
#include "panels/PanelFormatting.h"
#include "panels/PanelKit.h"
#include "viewmodel/SolverViewModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sendrovi::panels {

using app::localized;
using app::localizedFormat;

namespace {

// Colour for a move's judgement; moves without one use the palette's normal text colour, as does
// any value outside the three cases.
QColor judgementColour(const std::optional<MoveJudgement>& judgement, const QPalette& palette) {
    if (!judgement) return palette.color(QPalette::Text);
    switch (*judgement) {
    case MoveJudgement::inaccuracy:
        return colours::yellow();
    case MoveJudgement::mistake:
        return colours::orange();
    case MoveJudgement::blunder:
        return colours::red();
    }
    return palette.color(QPalette::Text);
}

QString summaryText(const GameAnalysisReport& report, Color side) {
    const GameAnalysisSideSummary summary = report.summary(side);
    return localizedFormat("Ungenauigkeiten (?!): %lld",
                           static_cast<qint64>(summary.inaccuracies)) +
           QLatin1Char('\n') +
           localizedFormat("Fehler (?): %lld", static_cast<qint64>(summary.mistakes)) +
           QLatin1Char('\n') +
           localizedFormat("Patzer (?"
                           "?): %lld",
                           static_cast<qint64>(summary.blunders));
}

} // namespace

GameAnalysisSheet::GameAnalysisSheet(app::SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QLatin1String(kObjectName));
    setMinimumSize(560, 560);
    // With a parent, the enclosing window is resized to give the sheet room beyond its 560 by 560
    // minimum.
    if (parent) parent->window()->resize(620, 680);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    // Header.
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* title = new QLabel(localized("Partieanalyse"), this);
    setFontScale(title, 1.4, true);
    subtitle_ = plainTextLabel(QString(), this);
    subtitle_->setObjectName(QStringLiteral("analysisTitle"));
    setTextColor(subtitle_, colours::secondary());
    engineLine_ = plainTextLabel(QString(), this);
    engineLine_->setObjectName(QStringLiteral("analysisEngineLine"));
    setFontScale(engineLine_, 0.85);
    setTextColor(engineLine_, colours::secondary());
    titles->addWidget(title);
    titles->addWidget(subtitle_);
    titles->addWidget(engineLine_);
    header->addLayout(titles, 1);
    // Cancel is shown only while an analysis runs; refresh sets its visibility.
    cancel_ = new QPushButton(localized("Abbrechen"), this);
    cancel_->setObjectName(QStringLiteral("cancelAnalysis"));
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, [this] { viewModel_.cancelGameAnalysis(); });
    close_ = new QPushButton(localized("Schließen"), this);
    close_->setObjectName(QStringLiteral("closeAnalysis"));
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, [this] { viewModel_.setShowGameAnalysis(false); });
    header->addWidget(cancel_, 0, Qt::AlignTop);
    header->addWidget(close_, 0, Qt::AlignTop);
    column->addLayout(header);

    // Pages are added as progress, report, message; refresh selects one by the integer value of
    // state_, so the State values must keep this order.
    pages_ = new QStackedLayout;
    column->addLayout(pages_, 1);

    // Progress page.
    auto* progressPage = new QWidget(this);
    auto* progressColumn = new QVBoxLayout(progressPage);
    progressColumn->setContentsMargins(0, 0, 0, 0);
    progress_ = new QProgressBar(progressPage);
    progress_->setTextVisible(false);
    progressLabel_ = plainTextLabel(QString(), progressPage);
    progressLabel_->setObjectName(QStringLiteral("analysisProgress"));
    setFontScale(progressLabel_, 0.85);
    progressColumn->addWidget(progress_);
    progressColumn->addWidget(progressLabel_);
    progressColumn->addStretch(1);
    pages_->addWidget(progressPage);

    // Builds one engine row for slot index, 0 on the report page and 1 on the message page. The
    // combo's entries follow allCases, so the activated index maps straight back to a choice.
    // activated fires only on user selection, so the index set in refresh does not call
    // setAnalysisEngine.
    const auto engineRow = [this](QWidget* page, int index) {
        auto* row = new QHBoxLayout;
        engines_[index] = new QComboBox(page);
        engines_[index]->setObjectName(QStringLiteral("analysisEngine"));
        for (app::AnalysisEngineChoice choice : app::analysisEngineChoice::allCases)
            engines_[index]->addItem(app::localizedName(choice));
        engines_[index]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        auto* with = new QLabel(localized("Mit"), page);
        with->setObjectName(QStringLiteral("analysisEngineLabel"));
        with->setBuddy(engines_[index]);
        engineLabels_[index] = with;
        connect(engines_[index], &QComboBox::activated, this, [this](int choice) {
            viewModel_.setAnalysisEngine(
                app::analysisEngineChoice::allCases[static_cast<std::size_t>(choice)]);
        });
        reanalyse_[index] = new QPushButton(localized("Neu analysieren"), page);
        reanalyse_[index]->setObjectName(QStringLiteral("reanalyse"));
        reanalyse_[index]->setAutoDefault(false);
        connect(reanalyse_[index], &QPushButton::clicked, this,
                [this] { viewModel_.analyzeGame(); });
        row->addWidget(with);
        row->addWidget(engines_[index]);
        row->addWidget(reanalyse_[index]);
        return row;
    };

    // Report page.
    auto* reportPage = new QWidget(this);
    reportColumn_ = new QVBoxLayout(reportPage);
    reportColumn_->setContentsMargins(0, 0, 0, 0);
    reportColumn_->setSpacing(12);
    // Fixed-height placeholder that rebuildReport replaces with the report's chart.
    auto* chartSlot = new QWidget(reportPage);
    chartSlot->setFixedHeight(150);
    chart_ = chartSlot;
    reportColumn_->addWidget(chartSlot);
    auto* summaries = new QHBoxLayout;
    summaries->setSpacing(16);
    // Side 0 is White and side 1 Black, matching summaries_ and rebuildReport. The loss label is
    // kept in no member; rebuildReport finds it inside the box by its object name.
    for (int side = 0; side < 2; ++side) {
        auto* box = new RoundedBox(reportPage, 6);
        box->setFill(colours::controlBackground());
        auto* boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins(8, 8, 8, 8);
        boxColumn->setSpacing(3);
        auto* name = new QLabel((side == 0 ? localized("Weiß") : localized("Schwarz")), box);
        setFontScale(name, 1.05, true);
        summaries_[side] = plainTextLabel(QString(), box);
        summaries_[side]->setObjectName(side == 0 ? QStringLiteral("summaryWhite")
                                                  : QStringLiteral("summaryBlack"));
        setFontScale(summaries_[side], 0.85);
        auto* loss = plainTextLabel(QString(), box);
        loss->setObjectName(QStringLiteral("averageLoss"));
        setFontScale(loss, 0.85);
        setTextColor(loss, colours::secondary());
        boxColumn->addWidget(name);
        boxColumn->addWidget(summaries_[side]);
        boxColumn->addWidget(loss);
        summaries->addWidget(box, 1);
    }
    reportColumn_->addLayout(summaries);
    filter_ = new QCheckBox(localized("Nur Ungenauigkeiten, Fehler und Patzer"), reportPage);
    filter_->setObjectName(QStringLiteral("onlyMistakes"));
    setFontScale(filter_, 0.85);
    connect(filter_, &QCheckBox::toggled, this, [this] { fillMoves(); });
    reportColumn_->addWidget(filter_);
    moves_ = new QTableWidget(reportPage);
    moves_->setObjectName(QStringLiteral("analysedMoves"));
    moves_->setColumnCount(4);
    moves_->horizontalHeader()->hide();
    moves_->verticalHeader()->hide();
    moves_->setShowGrid(false);
    moves_->setSelectionMode(QAbstractItemView::NoSelection);
    moves_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    moves_->setColumnWidth(0, 52);
    moves_->setColumnWidth(1, 98);
    moves_->setColumnWidth(2, 68);
    moves_->horizontalHeader()->setStretchLastSection(true);
    moves_->setCursor(Qt::PointingHandCursor);
    // Column 0 of each row carries the assessment's ply in UserRole. The click looks that ply up
    // in the current report and does nothing when the item or report is missing or no assessment
    // matches.
    connect(moves_, &QTableWidget::cellClicked, this, [this](int row, int) {
        const QTableWidgetItem* item = moves_->item(row, 0);
        const auto& report = viewModel_.gameAnalysis();
        if (!item || !report) return;
        const int ply = item->data(Qt::UserRole).toInt();
        for (const MoveAssessment& assessment : report->assessments)
            if (assessment.ply == ply) {
                // chosen is a local copy rather than a reference into the report's assessments;
                // after it is shown the sheet closes.
                const MoveAssessment chosen = assessment;
                viewModel_.showAnalyzedMove(chosen);
                viewModel_.setShowGameAnalysis(false);
                return;
            }
    });
    reportColumn_->addWidget(moves_, 1);
    // With an outside engine the engine choice joins the row; in a narrow sheet it wraps onto a
    // line of its own instead of pushing the buttons out of the window.
    auto* actions = new FlowLayout(nullptr, 8, 6);
    copy_ = new QPushButton(localized("Kommentierte PGN kopieren"), reportPage);
    copy_->setObjectName(QStringLiteral("copyAnnotated"));
    copy_->setAutoDefault(false);
    connect(copy_, &QPushButton::clicked, this, [this] {
        // Both exports do nothing without an annotated PGN or without an export sink.
        const auto text = viewModel_.annotatedAnalysisPGN();
        if (text && viewModel_.exportSink()) viewModel_.exportSink()->copyText(*text);
    });
    save_ = new QPushButton(localized("Als PGN sichern …"), reportPage);
    save_->setObjectName(QStringLiteral("saveAnnotated"));
    save_->setAutoDefault(false);
    connect(save_, &QPushButton::clicked, this, [this] {
        const auto text = viewModel_.annotatedAnalysisPGN();
        if (text && viewModel_.exportSink())
            viewModel_.exportSink()->savePGN(*text, QStringLiteral("Analyse.pgn"));
    });
    actions->addWidget(copy_);
    actions->addWidget(save_);
    // The engine row sits in its own widget, so the flow layout wraps it as one item.
    auto* engineBox = new QWidget(reportPage);
    auto* engineLayout = engineRow(engineBox, 0);
    engineLayout->setContentsMargins(0, 0, 0, 0);
    engineBox->setLayout(engineLayout);
    actions->addWidget(engineBox);
    reportColumn_->addLayout(actions);
    pages_->addWidget(reportPage);

    // Message page.
    auto* messagePage = new QWidget(this);
    auto* messageColumn = new QVBoxLayout(messagePage);
    messageColumn->setContentsMargins(0, 0, 0, 0);
    auto* messageRow = new QHBoxLayout;
    messageIcon_ = new QLabel(messagePage);
    message_ = plainTextLabel(QString(), messagePage);
    message_->setObjectName(QStringLiteral("analysisMessage"));
    message_->setWordWrap(true);
    messageRow->addWidget(messageIcon_);
    messageRow->addWidget(message_, 1);
    messageColumn->addLayout(messageRow);
    messageColumn->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addLayout(engineRow(messagePage, 1));
    messageColumn->addLayout(bottom);
    pages_->addWidget(messagePage);

    // This observer gets no list of signals; refresh compares reports before rebuilding, so
    // calling it repeatedly only updates texts and states.
    new kit::ViewModelObserver(viewModel_, this, [this] { refresh(); });
    refresh();
}

void GameAnalysisSheet::refresh() {
    subtitle_->setText(viewModel_.analysisTitle());
    const auto& report = viewModel_.gameAnalysis();
    engineLine_->setVisible(report.has_value());
    if (report)
        engineLine_->setText(
            localizedFormat("Bewertet von %@", {QString::fromStdString(report->engineName)}));
    cancel_->setVisible(viewModel_.isAnalyzingGame());

    // Analysing takes precedence, so a reanalysis shows progress even if a report is present; with
    // neither, the message page shows.
    if (viewModel_.isAnalyzingGame())
        state_ = State::progress;
    else if (report)
        state_ = State::report;
    else
        state_ = State::message;
    pages_->setCurrentIndex(static_cast<int>(state_));

    const app::AnalysisProgress progress = viewModel_.analysisProgress();
    // A zero total would give a 0-to-0 range, which QProgressBar shows as busy; the floor of 1
    // avoids that, and done is clamped to the maximum. Example: total 0 and done 0 give range 0 to
    // 1 at 0; total 40 and done 45 give value 40.
    progress_->setRange(0, std::max(progress.total, 1));
    progress_->setValue(std::min(progress.done, std::max(progress.total, 1)));
    progressLabel_->setText(
        localizedFormat("Bewerte Stellung %@ von %@ …",
                        {QString::number(progress.done), QString::number(progress.total)}));

    // Both engine combos and their labels show only when an outside UCI engine path is set; the
    // reanalyse buttons stay visible either way.
    const bool hasEngine = viewModel_.uciEnginePath().has_value();
    for (int page = 0; page < 2; ++page) {
        engines_[page]->setVisible(hasEngine);
        engineLabels_[page]->setVisible(hasEngine);
        const QSignalBlocker blocker(engines_[page]);
        // The combo index is the numeric value of analysisEngine, so the enum's values must match
        // the allCases order used to fill the combo.
        engines_[page]->setCurrentIndex(static_cast<int>(viewModel_.analysisEngine()));
        reanalyse_[page]->setEnabled(viewModel_.canAnalyzeGame());
    }

    // With an error, the message page shows it in orange with a warning icon; without one, it
    // shows the cancelled text and hides the icon.
    if (const auto& error = viewModel_.analysisError()) {
        message_->setText(*error);
        setTextColor(message_, colours::orange());
        messageIcon_->setPixmap(
            kit::symbolIcons::icon(QStringLiteral("exclamationmark.triangle.fill"),
                                     colours::orange())
                .pixmap(16, 16));
        messageIcon_->show();
    } else {
        message_->setText(localized("Die Analyse wurde abgebrochen."));
        setTextColor(message_, colours::secondary());
        messageIcon_->hide();
    }

    // report is non-empty here because the report state is chosen only when one exists. Rebuilding
    // only when it differs from shownReport_ keeps the chart, summaries and table from being
    // recreated on every unrelated change.
    if (state_ == State::report && (!shownReport_ || !(*shownReport_ == *report))) {
        shownReport_ = *report;
        rebuildReport();
    }
}

void GameAnalysisSheet::rebuildReport() {
    // shownReport_ is assigned before each call, so it is filled here.
    const GameAnalysisReport& report = *shownReport_;
    // The new chart takes the slot of the placeholder or the previous chart in the same layout;
    // the old widget is then deleted and chart_ points to the new one.
    auto* chart = new EvaluationChartView(report, chart_->parentWidget());
    reportColumn_->replaceWidget(chart_, chart);
    delete chart_;
    chart_ = chart;
    for (int side = 0; side < 2; ++side) {
        const Color color = side == 0 ? Color::white : Color::black;
        summaries_[side]->setText(summaryText(report, color));
        summaries_[side]->setAccessibleName((side == 0 ? localized("Weiß") : localized("Schwarz")) +
                                            QLatin1Char(' ') + summaries_[side]->text());
        // The loss label is the box's child named "averageLoss"; if it is not found, nothing is
        // written.
        if (auto* loss =
                summaries_[side]->parentWidget()->findChild<QLabel*>(QStringLiteral("averageLoss")))
            loss->setText(
                localizedFormat("Ø Verlust: %lld Hundertstel",
                                static_cast<qint64>(report.summary(color).averageCentipawnLoss)));
    }
    fillMoves();
}

void GameAnalysisSheet::fillMoves() {
    // A row count of zero removes every row and its items before refilling; without a shown report
    // the table stays empty.
    moves_->setRowCount(0);
    if (!shownReport_) return;
    const bool onlyMistakes = filter_->isChecked();
    // Move text is bold monospace; evaluation and note use 85% of their base size.
    QFont moveFont = moves_->font();
    moveFont.setFamily(QStringLiteral("monospace"));
    moveFont.setStyleHint(QFont::Monospace);
    moveFont.setBold(true);
    QFont evalFont = moveFont;
    evalFont.setBold(false);
    evalFont.setPointSizeF(moveFont.pointSizeF() * 0.85);
    QFont noteFont = moves_->font();
    noteFont.setPointSizeF(noteFont.pointSizeF() * 0.85);
    for (const MoveAssessment& assessment : shownReport_->assessments) {
        // With the filter on, only assessments with a judgement are listed.
        if (onlyMistakes && !assessment.judgement) continue;
        const int row = moves_->rowCount();
        moves_->insertRow(row);
        const QString accessible = analysisAccessibleText(assessment);
        auto* number = new QTableWidgetItem(QString::fromStdString(assessment.moveNumberText));
        // The ply stored here is what the cell-click handler matches against the report.
        number->setData(Qt::UserRole, assessment.ply);
        number->setForeground(colours::secondary());
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* move = new QTableWidgetItem(analysisMoveText(assessment));
        move->setFont(moveFont);
        move->setForeground(judgementColour(assessment.judgement, moves_->palette()));
        auto* evaluation =
            new QTableWidgetItem(localized(QString::fromStdString(assessment.after.text())));
        evaluation->setFont(evalFont);
        evaluation->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* note = new QTableWidgetItem(analysisNote(assessment).value_or(QString()));
        note->setFont(noteFont);
        note->setForeground(colours::secondary());
        // Every cell of a row carries the same accessible text, so each cell describes the whole
        // assessment.
        for (QTableWidgetItem* item : {number, move, evaluation, note})
            item->setData(Qt::AccessibleTextRole, accessible);
        moves_->setItem(row, 0, number);
        moves_->setItem(row, 1, move);
        moves_->setItem(row, 2, evaluation);
        moves_->setItem(row, 3, note);
    }
}

} // namespace sendrovi::panels
