/*
 * Builds the puzzle-library sheet: a header with a form toggle, the save form, refusal and
 * write-error lines, a filter row, and a stack that shows either an empty-state text or a
 * scrolling list. Puzzles flow from SolverViewModel into LibraryListModel, each paired with its
 * training record. They then pass through LibraryFilterModel (search, favourites, motif) into row
 * widgets made by buildRow. refresh() re-reads the view model; it runs at construction, on
 * observer callbacks, and after filter edits, form toggles and saves. Row actions call the view
 * model directly, then showWriteResult() to show any write error.
 */
#include "panels/LibrarySheet.h"

#include "kit/SymbolIcons.h"
#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "panels/PanelKit.h"
#include "panels/TrainerPanelTexts.h"
#include "viewmodel/SolverViewModel.h"
#include "viewmodel/TrainerRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace sendrovi::panels {

using app::localized;
using app::localizedFormat;

namespace {

// Changes only the label's text colour, on a copy of its palette, leaving the other roles as they
// were.
void makeRed(QLabel* label) {
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, tintColor(BannerTint::red));
    label->setPalette(red);
}

// The save's refusal with its reason (the FEN field's or the editor's).
QString refusalText(const std::optional<QString>& reason) {
    QString text =
        localized("Die aktuelle Stellung ist ungültig und kann nicht gespeichert werden.");
    if (reason) text += QLatin1Char('\n') + *reason;
    return text;
}

// Auto-raise keeps the button frameless until it is hovered, so the star and trash show as bare
// icons.
QToolButton* iconButton(const QString& symbol, const QColor& color, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(kit::symbolIcons::icon(symbol, color));
    button->setAutoRaise(true);
    return button;
}

} // namespace

QVariant LibraryListModel::data(const QModelIndex& index, int role) const {
    // Returns an empty QVariant for an invalid index, for a row past the end, and for every role
    // except display.
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
    return at(index.row()).puzzle.title;
}

void LibraryFilterModel::setFilter(const QString& query, bool favoritesOnly,
                                   const std::optional<QString>& motif) {
    // Skips an unchanged filter, because refresh() calls this on every update. invalidateFilter()
    // would otherwise re-run filterAcceptsRow over every row for nothing.
    if (query == query_ && favoritesOnly == favoritesOnly_ && motif == motif_) return;
    query_ = query;
    favoritesOnly_ = favoritesOnly;
    motif_ = motif;
    invalidateFilter();
}

bool LibraryFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    // Relies on the source model being the LibraryListModel set in the constructor.
    const auto* rows = static_cast<const LibraryListModel*>(sourceModel());
    return app::trainerRules::libraryPuzzleMatches(rows->at(sourceRow).puzzle, query_,
                                                   favoritesOnly_, motif_);
}

LibrarySheet::LibrarySheet(app::SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("librarySheet"));
    setMinimumSize(680, 480);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    const SheetHeader header = sheetHeader(this, localized("Aufgabenbibliothek"));
    formButton_ = plainButton({}, {}, this);
    formButton_->setObjectName(QStringLiteral("formButton"));
    connect(formButton_, &QPushButton::clicked, this, [this] { toggleForm(); });
    // Places the form button just before the header's done button.
    header.line->insertWidget(header.line->indexOf(header.done), formButton_);
    column->addLayout(header.line);

    saveRefusal_ = plainTextLabel({}, this);
    saveRefusal_->setObjectName(QStringLiteral("saveRefusal"));
    saveRefusal_->setWordWrap(true);
    setFontScale(saveRefusal_, 0.85);
    makeSecondary(saveRefusal_);
    saveRefusal_->hide();
    column->addWidget(saveRefusal_);
    column->addWidget(buildForm());
    writeError_ = plainTextLabel({}, this);
    writeError_->setObjectName(QStringLiteral("writeError"));
    writeError_->setWordWrap(true);
    makeRed(writeError_);
    writeError_->hide();
    column->addWidget(writeError_);

    auto* filters = new QHBoxLayout;
    filters->setSpacing(10);
    search_ = new SheetField(this);
    search_->setObjectName(QStringLiteral("search"));
    search_->setPlaceholderText(localized("Suchen (Titel, Autor, Quelle, Motiv, Notiz)"));
    search_->setClearButtonEnabled(true);
    // Re-filters on every keystroke through refresh().
    connect(search_, &QLineEdit::textChanged, this, [this] { refresh(); });
    favoritesOnly_ = new QCheckBox(localized("Nur Favoriten"), this);
    favoritesOnly_->setObjectName(QStringLiteral("favoritesOnly"));
    connect(favoritesOnly_, &QCheckBox::toggled, this, [this] { refresh(); });
    auto* motifLabel = new QLabel(localized("Motiv"), this);
    motif_ = new QComboBox(this);
    motif_->setObjectName(QStringLiteral("motifFilter"));
    motif_->setMaximumWidth(200);
    // activated fires only on user choice, so the programmatic index changes in refresh() do not
    // land here.
    connect(motif_, &QComboBox::activated, this, [this](int index) {
        const QVariant chosen = motif_->itemData(index);
        // The "Alle Motive" item carries no data, so choosing it clears the motif filter. The
        // choice lives in motifFilter_ so it survives rebuilds of the menu.
        motifFilter_ = chosen.isValid() ? std::optional(chosen.toString()) : std::nullopt;
        refresh();
    });
    filters->addWidget(search_, 1);
    filters->addWidget(favoritesOnly_);
    filters->addWidget(motifLabel);
    filters->addWidget(motif_);
    column->addLayout(filters);

    content_ = new QStackedWidget(this);
    emptyText_ = new QLabel(content_);
    emptyText_->setObjectName(QStringLiteral("emptyText"));
    emptyText_->setAlignment(Qt::AlignCenter);
    emptyText_->setWordWrap(true);
    makeSecondary(emptyText_);
    content_->addWidget(emptyText_);
    rows_ = new LibraryListModel(this);
    filter_ = new LibraryFilterModel(this);
    filter_->setSourceModel(rows_);
    QScrollArea* scroll = scrollingRows(
        filter_,
        [this](const QModelIndex& index, QWidget* rowParent) {
            // The index belongs to the proxy and must be mapped back. For example, if the first
            // three source rows are filtered out, proxy row 0 is source row 3.
            const LibraryRow& row = rows_->at(filter_->mapToSource(index).row());
            return buildRow(row.puzzle, row.record, rowParent);
        },
        0, content_);
    scroll->setObjectName(QStringLiteral("list"));
    content_->addWidget(scroll);
    column->addWidget(content_, 1);

    // refresh() runs again whenever the observer calls back.
    new kit::ViewModelObserver(viewModel_, this, [this] { refresh(); });
    // Fills the motif menu, the list and the form button before the sheet is first shown.
    refresh();
}

QWidget* LibrarySheet::buildForm() {
    auto* form = new QFrame(this);
    form_ = form;
    form->setObjectName(QStringLiteral("saveForm"));
    form->setStyleSheet(
        QStringLiteral("QFrame#saveForm { background: palette(base); border-radius: 8px; }"));
    // The form starts hidden; toggleForm() shows it.
    form->hide();
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    auto* hint = new QLabel(
        localized("Gespeichert wird die Stellung aus dem Löser bzw. Brett-Editor."), form);
    setFontScale(hint, 0.85);
    makeSecondary(hint);
    column->addWidget(hint);

    // Placeholders arrive as QT_TR_NOOP literals and are only localized here, when each field is
    // made.
    const auto field = [form](const char* placeholder, const char* name) {
        auto* edit = new SheetField(form);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setPlaceholderText(localized(placeholder));
        return edit;
    };
    auto* first = new QHBoxLayout;
    title_ = field(QT_TR_NOOP("Titel"), "title");
    goal_ = new QComboBox(form);
    goal_->setObjectName(QStringLiteral("goal"));
    goal_->setMaximumWidth(220);
    // Index 0 carries no item data, and save() reads that as "no mate target".
    goal_->addItem(localized("Taktik (ohne Mattziel)"));
    // Entries 1 to 6 carry their move count as data; "Matt in 3" sits at index 3 with data 3.
    for (int moves = 1; moves <= 6; ++moves)
        goal_->addItem(localizedFormat("Matt in %lld", moves), moves);
    first->addWidget(title_, 1);
    first->addWidget(new QLabel(localized("Ziel"), form));
    first->addWidget(goal_);
    column->addLayout(first);
    auto* second = new QHBoxLayout;
    author_ = field(QT_TR_NOOP("Autor"), "author");
    source_ = field(QT_TR_NOOP("Quelle (Buch, Partie, Website …)"), "source");
    second->addWidget(author_);
    second->addWidget(source_);
    column->addLayout(second);
    motifsText_ =
        field(QT_TR_NOOP("Motive, durch Komma getrennt (z. B. Gabel, Fesselung)"), "motifs");
    column->addWidget(motifsText_);
    notes_ = field(QT_TR_NOOP("Notiz"), "notes");
    column->addWidget(notes_);
    auto* last = new QHBoxLayout;
    saveError_ = plainTextLabel({}, form);
    saveError_->setObjectName(QStringLiteral("saveError"));
    setFontScale(saveError_, 0.85);
    makeRed(saveError_);
    saveError_->hide();
    auto* save = plainButton(localized("Speichern"), {}, form);
    save->setObjectName(QStringLiteral("save"));
    // Written as a qualified call because the local button variable `save` hides the member name
    // inside this lambda.
    connect(save, &QPushButton::clicked, this, [this] { LibrarySheet::save(); });
    last->addWidget(saveError_);
    last->addStretch(1);
    last->addWidget(save);
    column->addLayout(last);
    return form;
}

void LibrarySheet::toggleForm() {
    // isVisibleTo(this) reads the form's own flag, so the toggle works even while the sheet itself
    // is hidden.
    form_->setVisible(!form_->isVisibleTo(this));
    saveError_->hide();
    // Updates the button text and the refusal line for the new form state.
    refresh();
}

void LibrarySheet::save() {
    const QVariant goal = goal_->currentData();
    // The tactic entry gives invalid data and so nullopt. Any other entry gives its mate count.
    const std::optional<int> mateIn = goal.isValid() ? std::optional(goal.toInt()) : std::nullopt;
    const auto saved =
        viewModel_.saveCurrentPositionToLibrary(title_->text(), author_->text(), source_->text(),
                                                motifsText_->text(), mateIn, notes_->text());
    // On refusal the form stays open with the typed fields intact, and the view model's current
    // reason is shown.
    if (!saved) {
        saveError_->setText(refusalText(viewModel_.librarySaveRefusal()));
        saveError_->show();
        return;
    }
    // On success the fields are emptied, the goal is reset to tactic, and the form closes for the
    // next save.
    for (SheetField* edit : {title_, author_, source_, motifsText_, notes_})
        edit->clear();
    goal_->setCurrentIndex(0);
    saveError_->hide();
    form_->hide();
    // Shows the write error from this save, if the view model reports one.
    showWriteResult();
    refresh();
}

void LibrarySheet::showWriteResult() {
    const auto& error = viewModel_.libraryWriteError();
    writeError_->setText(error.value_or(QString()));
    // The line is visible only while the view model holds an error; a successful write hides an
    // earlier one.
    writeError_->setVisible(error.has_value());
}

void LibrarySheet::askToDelete(const app::LibraryPuzzle& puzzle) {
    // Keeps the puzzle asked about so the finished handler acts on it. The handler clears it
    // whatever the answer.
    puzzleToDelete_ = puzzle;
    auto* box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("deleteConfirmation"));
    // The box deletes itself on close. Because confirmation_ is a QPointer, deleteConfirmation()
    // then returns null.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Window-modal and opened with open(), so the call does not block and the answer arrives
    // through finished.
    box->setWindowModality(Qt::WindowModal);
    box->setTextFormat(Qt::PlainText);
    box->setText(localizedFormat("„%@“ löschen?", {puzzle.title}));
    box->setInformativeText(localized(
        "Die Aufgabe wird aus der Bibliothek entfernt. Der Trainingsverlauf bleibt erhalten."));
    QPushButton* remove = box->addButton(localized("Löschen"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("confirmDelete"));
    QPushButton* cancel = box->addButton(QMessageBox::Cancel);
    cancel->setText(localized("Abbrechen"));
    // Cancel is the default, so pressing Enter does not delete.
    box->setDefaultButton(cancel);
    connect(box, &QMessageBox::finished, this, [this, box, remove] {
        // Deletes only when the destructive button was clicked; Escape or Cancel just clear
        // puzzleToDelete_.
        if (box->clickedButton() == remove && puzzleToDelete_) {
            viewModel_.deleteLibraryPuzzle(*puzzleToDelete_);
            showWriteResult();
        }
        puzzleToDelete_.reset();
    });
    confirmation_ = box;
    box->open();
}

QWidget* LibrarySheet::buildRow(const app::LibraryPuzzle& puzzle,
                                const std::optional<app::TrainingRecord>& record, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("libraryRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(6, 4, 6, 4);
    line->setSpacing(10);

    const QColor secondary = colours::secondary();
    // A favourite gets the filled star in yellow; any other entry gets the outline star in the
    // secondary colour.
    auto* star =
        iconButton(puzzle.isFavorite ? QStringLiteral("star.fill") : QStringLiteral("star"),
                   puzzle.isFavorite ? tintColor(BannerTint::yellow) : secondary, row);
    star->setObjectName(QStringLiteral("favorite"));
    const QString starText =
        (puzzle.isFavorite ? localized("Favorit entfernen") : localized("Als Favorit markieren"));
    star->setToolTip(starText);
    star->setAccessibleName(starText);
    // The puzzle is captured by value, so the click acts on the entry as it stood when this row
    // was built.
    connect(star, &QToolButton::clicked, this, [this, puzzle] {
        viewModel_.toggleFavorite(puzzle);
        showWriteResult();
    });
    line->addWidget(star, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto* title = plainTextLabel(puzzle.title, row);
    title->setObjectName(QStringLiteral("title"));
    setFontScale(title, 1.05, true);
    texts->addWidget(title);
    auto* summary = plainTextLabel(librarySummary(puzzle), row);
    summary->setObjectName(QStringLiteral("summary"));
    setFontScale(summary, 0.85);
    makeSecondary(summary);
    texts->addWidget(summary);
    // The author line is added only when libraryAuthorLine() returns text.
    if (const QString author = libraryAuthorLine(puzzle); !author.isEmpty()) {
        auto* authorLine = plainTextLabel(author, row);
        authorLine->setObjectName(QStringLiteral("author"));
        setFontScale(authorLine, 0.8);
        makeSecondary(authorLine);
        texts->addWidget(authorLine);
    }
    // Shown only for a trained entry. The solved count adds clean and helped solves with
    // saturation: 5 attempts, 2 clean and 1 helped reads "Trainiert: 5× · gelöst 3×".
    if (record) {
        auto* trained = plainTextLabel(
            localizedFormat(
                "Trainiert: %lld× · gelöst %lld×",
                {QString::number(record->attempts),
                 QString::number(saturatingAdd(record->cleanSolves, record->helpedSolves))}),
            row);
        trained->setObjectName(QStringLiteral("training"));
        setFontScale(trained, 0.8);
        makeSecondary(trained);
        texts->addWidget(trained);
    }
    line->addLayout(texts, 1);

    auto* solve = plainButton(localized("Lösen"), {}, row);
    solve->setObjectName(QStringLiteral("solve"));
    connect(solve, &QPushButton::clicked, this,
            [this, puzzle] { viewModel_.openLibraryPuzzleInSolver(puzzle); });
    auto* train = plainButton(localized("Trainieren"), {}, row);
    train->setObjectName(QStringLiteral("train"));
    connect(train, &QPushButton::clicked, this,
            [this, puzzle] { viewModel_.trainLibraryPuzzle(puzzle); });
    auto* trash = iconButton(QStringLiteral("trash"), secondary, row);
    trash->setObjectName(QStringLiteral("delete"));
    trash->setToolTip(localized("Aufgabe löschen"));
    trash->setAccessibleName(localized("Aufgabe löschen"));
    connect(trash, &QToolButton::clicked, this, [this, puzzle] { askToDelete(puzzle); });
    line->addWidget(solve, 0, Qt::AlignTop);
    line->addWidget(train, 0, Qt::AlignTop);
    line->addWidget(trash, 0, Qt::AlignTop);
    return row;
}

void LibrarySheet::refresh() {
    // Reads the form's own visibility, as toggleForm() does, so the button text matches what the
    // next click will do.
    const bool formOpen = form_->isVisibleTo(this);
    formButton_->setText(
        (formOpen ? localized("Formular schließen") : localized("Aktuelle Stellung speichern …")));
    // An open form always closes; a closed one opens only for a position the save takes.
    const auto refusal = viewModel_.librarySaveRefusal();
    formButton_->setEnabled(formOpen || !refusal);
    // The refusal line shows only while the form is closed; inside the form, saveError_ reports a
    // refusal instead.
    saveRefusal_->setVisible(!formOpen && refusal);
    if (refusal) saveRefusal_->setText(refusalText(refusal));

    const std::vector<QString> motifs = viewModel_.libraryMotifs();
    // Rebuilds the menu only on the first pass or when the motifs change. rendered_ is needed
    // because an empty library matches the initially empty shownMotifs_ and would otherwise never
    // get the "Alle Motive" item.
    if (!rendered_ || motifs != shownMotifs_) {
        // Blocks the combo's signals while it is cleared and refilled.
        const QSignalBlocker block(motif_);
        shownMotifs_ = motifs;
        motif_->clear();
        motif_->addItem(localized("Alle Motive"));
        for (const QString& motif : motifs)
            motif_->addItem(app::puzzleCategory::displayName(motif), motif);
    }
    {
        const QSignalBlocker block(motif_);
        // A kept motif that no entry carries any more shows no selection.
        motif_->setCurrentIndex(motifFilter_ ? motif_->findData(*motifFilter_) : 0);
    }

    // The rows are rebuilt from the view model on every refresh, each puzzle paired with its
    // training record looked up by id.
    std::vector<LibraryRow> rows;
    for (const app::LibraryPuzzle& puzzle : viewModel_.libraryPuzzles())
        rows.push_back({puzzle, viewModel_.libraryTrainingRecord(puzzle.id)});
    rows_->replace(rows);
    // Applied after the rows are replaced; setFilter() re-filters only when a filter value
    // changed.
    filter_->setFilter(search_->text(), favoritesOnly_->isChecked(), motifFilter_);
    rendered_ = true;
    // An empty library invites a first save, while a non-empty library with no matches blames the
    // search.
    emptyText_->setText(viewModel_.libraryPuzzles().empty()
                            ? localized("Noch keine eigenen Aufgaben. Baue eine Stellung im Löser "
                                        "oder Brett-Editor auf und speichere sie hier.")
                            : localized("Keine Aufgabe passt zur Suche."));
    // Page 0 is the empty text and page 1 the list, chosen by the filtered count.
    content_->setCurrentIndex(filter_->rowCount() == 0 ? 0 : 1);
}

} // namespace sendrovi::panels
