#include "panels/TrainingProgressSheet.h"

#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "panels/SheetSupport.h"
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

namespace {

QScrollArea* listArea(QVBoxLayout*& rows, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget(scroll);
    rows = new QVBoxLayout(list);
    rows->setSpacing(2);
    rows->addStretch(1);
    scroll->setWidget(list);
    return scroll;
}

} // namespace

TrainingProgressSheet::TrainingProgressSheet(app::SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("trainingProgressSheet"));
    setMinimumSize(720, 480);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(localized("Trainingsfortschritt"), this);
    setFontScale(title, 1.4, true);
    auto* done = new QPushButton(localized("Fertig"), this);
    done->setObjectName(QStringLiteral("done"));
    done->setAutoDefault(false);
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, [this] { closeSheet(this); });
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(done);
    column->addLayout(header);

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
    const char* tileTitles[4] = {QT_TR_NOOP("Aufgaben"), QT_TR_NOOP("Versuche"),
                                 QT_TR_NOOP("Gelöst"), QT_TR_NOOP("Fehlerfrei")};
    const char* tileNames[4] = {"tasks", "attempts", "solved", "clean"};
    for (int i = 0; i < 4; ++i) {
        auto* tile = new QVBoxLayout;
        tile->setSpacing(2);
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
    motifColumn->addWidget(listArea(motifRows_, figures), 1);
    auto* repeatColumn = new QVBoxLayout;
    repeatColumn->setSpacing(6);
    auto* repeatHeader = new QHBoxLayout;
    auto* repeatHeading = new QLabel(localized("Zum Wiederholen"), figures);
    setFontScale(repeatHeading, 1.05, true);
    repeatNext_ = plainButton(localized("Nächste wiederholen"), {}, figures);
    repeatNext_->setObjectName(QStringLiteral("repeatNext"));
    connect(repeatNext_, &QPushButton::clicked, this, [this] {
        if (viewModel_.trainNextDifficultPuzzle()) closeSheet(this);
    });
    repeatHeader->addWidget(repeatHeading);
    repeatHeader->addStretch(1);
    repeatHeader->addWidget(repeatNext_);
    repeatColumn->addLayout(repeatHeader);
    repeatColumn->addWidget(listArea(repeatRows_, figures), 1);
    lists->addLayout(motifColumn, 1);
    lists->addLayout(repeatColumn, 1);
    figuresColumn->addLayout(lists, 1);
    content_->addWidget(figures);
    column->addWidget(content_, 1);

    new shell::ViewModelObserver(viewModel_, this, [this] { refresh(); });
    refresh();
}

void TrainingProgressSheet::refresh() {
    const auto& records = viewModel_.trainingRecords();
    if (rendered_ && records == shown_) return;
    rendered_ = true;
    shown_ = records;
    content_->setCurrentIndex(records.empty() ? 0 : 1);
    const TrainingTotals totals = trainingTotals(records);
    tileValues_[0]->setText(QString::number(totals.records));
    tileValues_[1]->setText(QString::number(totals.attempts));
    tileValues_[2]->setText(percentText(totals.solved, totals.attempts));
    tileValues_[3]->setText(percentText(totals.clean, totals.attempts));
    rebuildLists();
}

void TrainingProgressSheet::rebuildLists() {
    clearRows(motifRows_);
    clearRows(repeatRows_);
    int at = 0;
    for (const app::MotifStatistic& statistic : app::trainingStatistics::motifStatistics(shown_)) {
        auto* row = new QWidget(motifRows_->parentWidget());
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
        connect(practise, &QPushButton::clicked, this, [this, motif = statistic.motif] {
            if (viewModel_.trainMotif(motif)) closeSheet(this);
        });
        line->addWidget(name, 1);
        line->addWidget(counts);
        line->addWidget(practise);
        motifRows_->insertWidget(at++, row);
        row->show();
    }
    const auto difficult = app::trainingStatistics::difficult(shown_);
    repeatNext_->setEnabled(!difficult.empty());
    at = 0;
    for (const app::TrainingRecord& record : difficult) {
        auto* row = new QWidget(repeatRows_->parentWidget());
        row->setObjectName(QStringLiteral("repeatRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(4, 2, 4, 2);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* title = plainTextLabel(record.title, row);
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
        connect(practise, &QPushButton::clicked, this, [this, record] {
            if (viewModel_.train(record)) closeSheet(this);
        });
        line->addLayout(texts, 1);
        line->addWidget(practise);
        repeatRows_->insertWidget(at++, row);
        row->show();
    }
}

} // namespace sendrovi::panels
