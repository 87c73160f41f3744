/*
 * Lists the puzzles saved in the view model as rows that open a puzzle in the trainer or delete
 * it, with an empty-state page when there are none. A stacked widget holds the empty page at index
 * 0 and the scrolling list at index 1. The scrolling list draws each row of a SavedPuzzleListModel
 * through buildRow. A view-model observer calls refresh on every change. refresh sets the heading
 * count and window title, picks the stacked page, and replaces the model's rows, so the shown list
 * always follows savedPuzzles().
 */
#include "panels/SavedPuzzlesSheet.h"

#include "kit/SymbolIcons.h"
#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "panels/PanelKit.h"
#include "panels/TrainerPanelTexts.h"
#include "viewmodel/SolverViewModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace sendrovi::panels {

using app::localized;
using app::localizedFormat;

QVariant SavedPuzzleListModel::data(const QModelIndex& index, int role) const {
    // Only the display role of a valid, in-range row has a value; every other role, and any stale
    // index past the current row count, yields an empty QVariant.
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
    return QStringLiteral("#") + at(index.row()).id;
}

SavedPuzzlesSheet::SavedPuzzlesSheet(app::SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("savedPuzzlesSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 4, 10, 10);
    column->setSpacing(10);
    // The header starts with no title text; refresh fills in the heading with the puzzle count.
    const SheetHeader header = sheetHeader(this, {}, {.titleScale = 1.2, .doneIsDefault = false});
    heading_ = header.title;
    heading_->setObjectName(QStringLiteral("heading"));
    column->addLayout(header.line);

    content_ = new QStackedWidget(this);
    auto* empty = new QWidget(content_);
    empty->setObjectName(QStringLiteral("emptyState"));
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setContentsMargins(32, 32, 32, 32);
    emptyColumn->setSpacing(16);
    emptyColumn->addStretch(1);
    auto* symbol = new QLabel(empty);
    symbol->setPixmap(
        kit::symbolIcons::icon(QStringLiteral("bookmark.slash"), colours::secondary())
            .pixmap(48, 48));
    symbol->setAlignment(Qt::AlignCenter);
    auto* emptyTitle = new QLabel(localized("Keine gespeicherten Aufgaben"), empty);
    emptyTitle->setAlignment(Qt::AlignCenter);
    setFontScale(emptyTitle, 1.1, true);
    auto* emptyText = new QLabel(
        localized("Du kannst jede geladene Lichess-Aufgabe mit dem Lesezeichen-Symbol dauerhaft "
                  "speichern. Gespeicherte Aufgaben sind auch offline vollständig spielbar."),
        empty);
    emptyText->setWordWrap(true);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyText->setMaximumWidth(420);
    makeSecondary(emptyText);
    emptyColumn->addWidget(symbol);
    emptyColumn->addWidget(emptyTitle);
    // Centred by stretches, not by alignment: an aligned item gets the label's narrow size hint
    // and a height that does not fit its wrapped lines.
    emptyText->setObjectName(QStringLiteral("emptyText"));
    auto* textRow = new QHBoxLayout;
    textRow->addStretch(1);
    // The stretch factor of 100 against the two side stretches of 1 gives the label nearly all the
    // row width, up to its 420-pixel maximum, so it stays centred while wrapping.
    textRow->addWidget(emptyText, 100);
    textRow->addStretch(1);
    emptyColumn->addLayout(textRow);
    emptyColumn->addStretch(1);
    content_->addWidget(empty);

    // The model is owned by this sheet and starts empty; the first refresh at the end of the
    // constructor fills it.
    rows_ = new SavedPuzzleListModel(this);
    QScrollArea* scroll = scrollingRows(
        rows_,
        [this](const QModelIndex& index, QWidget* rowParent) {
            // Each row widget is built from the model's puzzle at that index, so the order on
            // screen is the view model's order.
            return buildRow(rows_->at(index.row()), rowParent);
        },
        0, content_);
    scroll->setObjectName(QStringLiteral("list"));
    content_->addWidget(scroll);
    column->addWidget(content_, 1);

    // The observer is parented to the sheet, so it lives and dies with it and needs no stored
    // pointer.
    new kit::ViewModelObserver(viewModel_, this, [this] { refresh(); });
    refresh();
}

QWidget* SavedPuzzlesSheet::buildRow(const app::OnlinePuzzle& puzzle, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("savedRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(8, 8, 8, 8);
    line->setSpacing(14);
    auto* info = new QVBoxLayout;
    info->setSpacing(4);
    auto* first = new QHBoxLayout;
    first->setSpacing(8);
    auto* id = plainTextLabel(QStringLiteral("#") + puzzle.id, row);
    id->setObjectName(QStringLiteral("puzzleId"));
    setFontScale(id, 1.05, true);
    auto* rating = plainTextLabel(localizedFormat("Wertung: %lld", puzzle.rating), row);
    rating->setObjectName(QStringLiteral("rating"));
    setFontScale(rating, 0.85, true);
    const QColor accent = tintColor(BannerTint::accent);
    // The rating chip uses the accent tint's RGB with 0.15 alpha as a pale background; the
    // selector limits the style to this label.
    rating->setStyleSheet(QStringLiteral("QLabel#rating { background: rgba(%1,%2,%3,0.15);"
                                         " border-radius: 8px; padding: 2px 6px; }")
                              .arg(accent.red())
                              .arg(accent.green())
                              .arg(accent.blue()));
    auto* side = new QLabel((puzzle.playerSide == Color::black ? localized("Schwarz am Zug")
                                                               : localized("Weiß am Zug")),
                            row);
    side->setObjectName(QStringLiteral("side"));
    setFontScale(side, 0.8);
    makeSecondary(side);
    first->addWidget(id);
    first->addWidget(rating);
    first->addWidget(side);
    first->addStretch(1);
    info->addLayout(first);
    auto* themes = plainTextLabel(puzzle.themeSummary(), row);
    themes->setObjectName(QStringLiteral("themes"));
    makeSecondary(themes);
    info->addWidget(themes);
    auto* dateLine = new QHBoxLayout;
    dateLine->setSpacing(6);
    auto* clock = new QLabel(row);
    clock->setPixmap(
        kit::symbolIcons::icon(QStringLiteral("clock"), colours::secondary()).pixmap(12, 12));
    // fetchedAt is converted to local time before formatting, so date and time both show in the
    // user's zone using the default locale's short formats.
    const QDateTime fetched = puzzle.fetchedAt.toLocalTime();
    const QLocale locale;
    auto* date =
        plainTextLabel(locale.toString(fetched.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                           locale.toString(fetched.time(), QLocale::ShortFormat),
                       row);
    date->setObjectName(QStringLiteral("fetchedAt"));
    setFontScale(date, 0.8);
    makeSecondary(date);
    dateLine->addWidget(clock);
    dateLine->addWidget(date);
    dateLine->addStretch(1);
    info->addLayout(dateLine);
    line->addLayout(info, 1);

    auto* solve = plainButton(localized("Lösen"), {}, row);
    solve->setObjectName(QStringLiteral("solve"));
    // The puzzle is captured by value, so the button keeps its own copy even after refresh
    // replaces the model's rows.
    connect(solve, &QPushButton::clicked, this, [this, puzzle] {
        viewModel_.startTrainer(puzzle);
        // The sheet closes only after the trainer has been started with the puzzle.
        closeSheet(this);
    });
    auto* remove = plainButton({}, QStringLiteral("trash"), row);
    remove->setObjectName(QStringLiteral("delete"));
    remove->setToolTip(localized("Aus gespeicherten Aufgaben entfernen"));
    connect(remove, &QPushButton::clicked, this,
            [this, puzzle] { viewModel_.deleteSavedPuzzle(puzzle); });
    line->addWidget(solve);
    line->addWidget(remove);
    return row;
}

void SavedPuzzlesSheet::refresh() {
    const auto& puzzles = viewModel_.savedPuzzles();
    heading_->setText(
        localizedFormat("Gespeicherte Aufgaben (%lld)", static_cast<qint64>(puzzles.size())));
    // window() returns the sheet itself when it has no top-level parent; only a separate enclosing
    // window gets the heading as its title.
    if (auto* dialog = window(); dialog != this) dialog->setWindowTitle(heading_->text());
    // Page 0 is the empty state and page 1 is the list, matching the order in which the
    // constructor added them.
    content_->setCurrentIndex(puzzles.empty() ? 0 : 1);
    rows_->replace(puzzles);
}

} // namespace sendrovi::panels
