/*
 * Shows the training summary as a two-page stack: a placeholder text while there are no records,
 * otherwise four total tiles and two scrolling lists fed by list models. The constructor builds
 * both pages once and subscribes to the view model. Every notification calls refresh, which
 * compares the current records with the copy it last rendered and recomputes tiles and lists only
 * when they differ. The list models diff their contents, so refresh signals changes only for rows
 * that differ. Each row's button asks the view model to start training and closes the sheet only
 * when that call returns true.
 */
#include "panels/TrainingProgressSheet.h"

#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "panels/PanelKit.h"
#include "panels/TrainerPanelTexts.h"
#include "viewmodel/SolverViewModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace sendrovi::panels {

using app::localized;
using app::localizedFormat;

QVariant MotifStatisticListModel::data(const QModelIndex& index, int role) const {
    // Invalid indexes, rows past the end and every role but display give an empty QVariant.
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
    return app::puzzleCategory::displayName(at(index.row()).motif);
}

QVariant TrainingRecordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
    // Uses the same static title as the repeat rows built further down.
    return app::SolverViewModel::recordTitle(at(index.row()));
}

TrainingProgressSheet::TrainingProgressSheet(app::SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("trainingProgressSheet"));
    setMinimumSize(720, 480);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);

    // Only the header's line layout is used here.
    column->addLayout(sheetHeader(this, localized("Trainingsfortschritt")).line);

    // Page 0 is the empty text and page 1 the figures; refresh picks a page by index, so the order
    // of the two addWidget calls must stay.
    content_ = new QStackedWidget(this);
    auto* empty = new QLabel(localized("Noch keine Aufgaben trainiert. Löse Aufgaben im "
                                       "Taktik-Trainer, dann erscheint hier dein Fortschritt."),
                             content_);
    empty->setObjectName(QStringLiteral("emptyText"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    makeSecondary(empty);
    content_->addWidget(empty);

    auto* figures = new QWidget(content_);
    auto* figuresColumn = new QVBoxLayout(figures);
    figuresColumn->setContentsMargins(0, 0, 0, 0);
    figuresColumn->setSpacing(14);
    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(24);
    // QT_TR_NOOP only marks the titles for extraction; localized translates each one when its
    // caption is made. Both arrays run parallel to tileValues_: 0 tasks, 1 attempts, 2 solved, 3
    // clean, and refresh writes by these indices.
    const char* tileTitles[4] = {QT_TR_NOOP("Aufgaben"), QT_TR_NOOP("Versuche"),
                                 QT_TR_NOOP("Gelöst"), QT_TR_NOOP("Fehlerfrei")};
    const char* tileNames[4] = {"tasks", "attempts", "solved", "clean"};
    for (int i = 0; i < 4; ++i) {
        auto* tile = new QVBoxLayout;
        tile->setSpacing(2);
        // Starts empty; refresh sets the text.
        tileValues_[i] = plainTextLabel({}, figures);
        tileValues_[i]->setObjectName(QString::fromLatin1(tileNames[i]));
        setFontScale(tileValues_[i], 1.6, true);
        auto* caption = new QLabel(localized(tileTitles[i]), figures);
        setFontScale(caption, 0.85);
        makeSecondary(caption);
        tile->addWidget(tileValues_[i]);
        tile->addWidget(caption);
        tiles->addLayout(tile);
    }
    tiles->addStretch(1);
    figuresColumn->addLayout(tiles);

    auto* lists = new QHBoxLayout;
    lists->setSpacing(20);
    auto* motifColumn = new QVBoxLayout;
    motifColumn->setSpacing(6);
    auto* motifHeading = new QLabel(localized("Nach Motiv (schwächste zuerst)"), figures);
    setFontScale(motifHeading, 1.05, true);
    motifColumn->addWidget(motifHeading);
    // Parented to the sheet itself rather than to the figures page.
    motifs_ = new MotifStatisticListModel(this);
    // Each row widget is built from the model item at the row's index, as that item stands when
    // the row is built.
    motifColumn->addWidget(scrollingRows(
                               motifs_,
                               [this](const QModelIndex& index, QWidget* rowParent) {
                                   return buildMotifRow(motifs_->at(index.row()), rowParent);
                               },
                               2, figures),
                           1);
    auto* repeatColumn = new QVBoxLayout;
    repeatColumn->setSpacing(6);
    auto* repeatHeader = new QHBoxLayout;
    auto* repeatHeading = new QLabel(localized("Zum Wiederholen"), figures);
    setFontScale(repeatHeading, 1.05, true);
    repeatNext_ = plainButton(localized("Nächste wiederholen"), {}, figures);
    repeatNext_->setObjectName(QStringLiteral("repeatNext"));
    // The sheet closes only when the view model reports that it started a puzzle; on false it
    // stays open.
    connect(repeatNext_, &QPushButton::clicked, this, [this] {
        if (viewModel_.trainNextDifficultPuzzle()) closeSheet(this);
    });
    repeatHeader->addWidget(repeatHeading);
    repeatHeader->addStretch(1);
    repeatHeader->addWidget(repeatNext_);
    repeatColumn->addLayout(repeatHeader);
    repeats_ = new TrainingRecordListModel(this);
    repeatColumn->addWidget(scrollingRows(
                                repeats_,
                                [this](const QModelIndex& index, QWidget* rowParent) {
                                    return buildRepeatRow(repeats_->at(index.row()), rowParent);
                                },
                                2, figures),
                            1);
    lists->addLayout(motifColumn, 1);
    lists->addLayout(repeatColumn, 1);
    figuresColumn->addLayout(lists, 1);
    content_->addWidget(figures);
    column->addWidget(content_, 1);

    // The observer gets the sheet as its second argument and is not kept in a member; it calls
    // refresh on every notification.
    new kit::ViewModelObserver(viewModel_, this, [this] { refresh(); });
    // Fills the page now instead of waiting for the first notification.
    refresh();
}

void TrainingProgressSheet::refresh() {
    const auto& records = viewModel_.trainingRecords();
    // rendered_ lets the first call through even though the records may equal the initially empty
    // shown_; later calls stop here when nothing changed.
    if (rendered_ && records == shown_) return;
    rendered_ = true;
    // The copy is what the next call compares against, and the motif statistics below are computed
    // from it.
    shown_ = records;
    content_->setCurrentIndex(records.empty() ? 0 : 1);
    const TrainingTotals totals = trainingTotals(records);
    tileValues_[0]->setText(QString::number(totals.records));
    tileValues_[1]->setText(QString::number(totals.attempts));
    // Solved and clean are shares of attempts, not of tasks; percentText receives both counts, so
    // it decides how zero attempts look.
    tileValues_[2]->setText(percentText(totals.solved, totals.attempts));
    tileValues_[3]->setText(percentText(totals.clean, totals.attempts));
    motifs_->replace(app::trainingStatistics::motifStatistics(shown_));
    // The button state comes from its own view-model query, not from whether the repeat list is
    // empty.
    repeatNext_->setEnabled(viewModel_.canRepeatDifficultPuzzle());
    // The repeat list comes from the view model rather than from shown_, and replace diffs it
    // against the rows already shown.
    repeats_->replace(viewModel_.difficultTrainingRecords());
}

// One motif row: the name taking the spare width, a count such as "3/5 gelöst" for 3 solves out of
// 5 attempts, and a practise button.
QWidget* TrainingProgressSheet::buildMotifRow(const app::MotifStatistic& statistic,
                                              QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("motifRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(4, 2, 4, 2);
    auto* name = plainTextLabel(app::puzzleCategory::displayName(statistic.motif), row);
    name->setObjectName(QStringLiteral("motif"));
    auto* counts =
        plainTextLabel(localizedFormat("%lld/%lld gelöst", {QString::number(statistic.solves),
                                                            QString::number(statistic.attempts)}),
                       row);
    makeSecondary(counts);
    auto* practise = plainButton(localized("Üben"), {}, row);
    practise->setObjectName(QStringLiteral("practise"));
    // The motif is captured by value, so the button does not refer back to the model's entry,
    // which replace may overwrite or erase.
    connect(practise, &QPushButton::clicked, this, [this, motif = statistic.motif] {
        if (viewModel_.trainMotif(motif)) closeSheet(this);
    });
    line->addWidget(name, 1);
    line->addWidget(counts);
    line->addWidget(practise);
    return row;
}

// A two-line text block on the left, with a wrapping title over a smaller secondary outcome, and a
// practise button on the right.
QWidget* TrainingProgressSheet::buildRepeatRow(const app::TrainingRecord& record, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("repeatRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(4, 2, 4, 2);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = plainTextLabel(app::SolverViewModel::recordTitle(record), row);
    title->setObjectName(QStringLiteral("title"));
    title->setWordWrap(true);
    auto* outcome = plainTextLabel(outcomeText(record), row);
    outcome->setObjectName(QStringLiteral("outcome"));
    outcome->setWordWrap(true);
    setFontScale(outcome, 0.8);
    makeSecondary(outcome);
    texts->addWidget(title);
    texts->addWidget(outcome);
    auto* practise = plainButton(localized("Üben"), {}, row);
    practise->setObjectName(QStringLiteral("practise"));
    // The whole record is copied into the lambda, so the button does not depend on the model's
    // vector, which replace rewrites.
    connect(practise, &QPushButton::clicked, this, [this, record] {
        if (viewModel_.train(record)) closeSheet(this);
    });
    line->addLayout(texts, 1);
    line->addWidget(practise);
    return row;
}

} // namespace sendrovi::panels
