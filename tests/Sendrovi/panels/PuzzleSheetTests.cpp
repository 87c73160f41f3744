/*
 * Tests the trainer's sheets (library, training progress, load by id and saved puzzles) and the
 * scrollingRows helper against a real view model and store. The PuzzleSheets fixture seeds three
 * library puzzles and one training record, then builds the window and opens the library by its
 * sheet flag. Rows are found by object name, and only rows visible within the sheet count. The
 * LoadById fixture builds a TacticsTrainerView directly and loads puzzles from a loopback server;
 * a test can swap that server's answer before a request. Several tests run steps in a fixed order
 * because each step starts from the state the previous one left.
 */
#include "TrainerPanelsFixture.h"

#include "panels/FenInputCard.h"
#include "panels/LibrarySheet.h"
#include "panels/LoadPuzzleByIdSheet.h"
#include "panels/PanelKit.h"
#include "panels/SavedPuzzlesSheet.h"
#include "panels/TacticsTrainerView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>

using namespace sendrovi;
using namespace sendrovi::app;
using namespace sendrovi::panels;
using namespace sendrovi::panels::testing;

namespace {

// Every entry is the same mate in one with a fresh id and a fixed creation time. Only the title,
// the motifs and the favourite flag set entries apart.
LibraryPuzzle entry(const char* title, std::vector<QString> motifs, bool favorite = false) {
    LibraryPuzzle puzzle;
    puzzle.id = QUuid::createUuid();
    puzzle.title = QString::fromUtf8(title);
    puzzle.fen = QStringLiteral("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    puzzle.motifs = std::move(motifs);
    puzzle.mateIn = 1;
    puzzle.isFavorite = favorite;
    puzzle.createdAt = QDateTime(QDate(2026, 1, 2), QTime(10, 0));
    return puzzle;
}

// Failures are derived rather than passed in: 8 attempts, 1 clean and 0 helped give 7 failures.
// The reference is a new random id, so it points to no library puzzle unless the caller matches
// it.
TrainingRecord recordFor(const QString& key, const QString& title, qint64 attempts, qint64 clean,
                         qint64 helped, TrainingOutcome last, std::vector<QString> motifs = {}) {
    TrainingRecord record;
    record.key = key;
    record.title = title;
    record.motifs = std::move(motifs);
    record.reference = TrainingReference::library(QUuid::createUuid());
    record.attempts = attempts;
    record.cleanSolves = clean;
    record.helpedSolves = helped;
    record.failures = attempts - clean - helped;
    record.lastOutcome = last;
    record.lastPlayed = QDateTime(QDate(2026, 3, 1), QTime(8, 0));
    return record;
}

// The three entries give motifs that differ only in case ("Gabel" and "gabel"), one entry with no
// motif, and exactly one favourite: the bishop.
class PuzzleSheets : public TrainerPanelsFixture {
protected:
    LibraryPuzzle king = entry("Königsjagd", {QStringLiteral("Gabel")});
    LibraryPuzzle bishop = entry("Läuferopfer", {QStringLiteral("gabel")}, true);
    LibraryPuzzle rook = entry("Turmendspiel", {});

    // The flag is the name of the view-model property that opens the sheet, for example
    // "showLibrarySheet". It is also used in the failure message.
    QDialog* sheet(const char* flag) {
        QCoreApplication::processEvents();
        QDialog* dialog = window->sheet(QString::fromLatin1(flag));
        EXPECT_NE(dialog, nullptr) << flag;
        return dialog;
    }
    // Rows hidden within the container are skipped. Each counted row must have a "title" label.
    QStringList rowTitles(QWidget* in, const char* rowName) {
        QCoreApplication::processEvents();
        QStringList titles;
        for (QWidget* row : in->findChildren<QWidget*>(QString::fromLatin1(rowName)))
            if (row->isVisibleTo(in))
                titles << row->findChild<QLabel*>(QStringLiteral("title"))->text();
        return titles;
    }
    // The author is set before saving so the king's row can show it. The training key is
    // "library:" plus the king's id in upper case without braces, which ties the record to that
    // puzzle. Both are stored before make, so the view model reads them on start.
    QDialog* openLibrary() {
        king.author = QStringLiteral("Müller");
        store().saveLibrary({king, bishop, rook});
        store().saveTraining({recordFor(QStringLiteral("library:") +
                                            king.id.toString(QUuid::WithoutBraces).toUpper(),
                                        king.title, 3, 2, 0, TrainingOutcome::clean)});
        make();
        showWindow();
        viewModel->setShowLibrarySheet(true);
        return sheet("showLibrarySheet");
    }
};

} // namespace

// The search "konig" finds "Königsjagd", so matching ignores case and the umlaut. A search of only
// spaces shows all three rows again.
TEST_F(PuzzleSheets, LibrarySearchMotifAndFavouriteFilters) {
    QDialog* dialog = openLibrary();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(rowTitles(dialog, "libraryRow").size(), 3);
    auto* search = child<QLineEdit>(dialog, "search");
    search->setText(QStringLiteral("konig"));
    EXPECT_EQ(rowTitles(dialog, "libraryRow"), QStringList{QStringLiteral("Königsjagd")});
    search->setText(QStringLiteral("   "));
    EXPECT_EQ(rowTitles(dialog, "libraryRow").size(), 3);

    // The motifs "Gabel" and "gabel" stay two separate entries, and findData matches exactly.
    // activated is emitted by hand because setCurrentIndex alone does not emit it.
    auto* motif = child<QComboBox>(dialog, "motifFilter");
    ASSERT_EQ(motif->count(), 3); // "Alle Motive", "Gabel", "gabel"
    EXPECT_EQ(motif->itemText(0), QStringLiteral("Alle Motive"));
    const int exact = motif->findData(QStringLiteral("Gabel"));
    motif->setCurrentIndex(exact);
    emit motif->activated(exact);
    EXPECT_EQ(rowTitles(dialog, "libraryRow"), QStringList{QStringLiteral("Königsjagd")});
    motif->setCurrentIndex(0);
    emit motif->activated(0);

    // Only the bishop is a favourite. Un-starring it while the filter is on empties the list and
    // shows the no-match text.
    child<QCheckBox>(dialog, "favoritesOnly")->setChecked(true);
    EXPECT_EQ(rowTitles(dialog, "libraryRow"), QStringList{QStringLiteral("Läuferopfer")});
    // Un-starring removes the row at once.
    for (QToolButton* star : dialog->findChildren<QToolButton*>(QStringLiteral("favorite")))
        if (star->isVisibleTo(dialog)) star->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(rowTitles(dialog, "libraryRow").isEmpty());
    EXPECT_EQ(child<QLabel>(dialog, "emptyText")->text(),
              QStringLiteral("Keine Aufgabe passt zur Suche."));
    EXPECT_FALSE(child<QLabel>(dialog, "writeError")->isVisibleTo(dialog));
}

// The king's row combines its mate depth and motif into one summary. Its training line comes from
// the seeded record: 3 attempts, 2 of them clean.
TEST_F(PuzzleSheets, LibraryRowsShowSummaryAuthorAndTraining) {
    QDialog* dialog = openLibrary();
    ASSERT_TRUE(dialog);
    QWidget* kingRow = nullptr;
    for (QWidget* row : dialog->findChildren<QWidget*>(QStringLiteral("libraryRow")))
        if (row->findChild<QLabel*>(QStringLiteral("title"))->text() == king.title) kingRow = row;
    ASSERT_TRUE(kingRow);
    EXPECT_EQ(child<QLabel>(kingRow, "summary")->text(), QStringLiteral("Matt in 1 • Gabel"));
    EXPECT_EQ(child<QLabel>(kingRow, "author")->text(), QStringLiteral("Müller"));
    EXPECT_EQ(child<QLabel>(kingRow, "training")->text(),
              QStringLiteral("Trainiert: 3× · gelöst 2×"));
    EXPECT_EQ(child<QLabel>(kingRow, "title")->textFormat(), Qt::PlainText);
}

TEST_F(PuzzleSheets, AFavouriteToggleRebuildsOnlyItsOwnRow) {
    QDialog* dialog = openLibrary();
    ASSERT_TRUE(dialog);
    // QPointer turns null when its row is deleted, so the map shows which rows were rebuilt.
    std::map<QString, QPointer<QWidget>> rows;
    for (QWidget* row : dialog->findChildren<QWidget*>(QStringLiteral("libraryRow")))
        rows[row->findChild<QLabel*>(QStringLiteral("title"))->text()] = row;
    ASSERT_EQ(rows.size(), 3u);
    rows[rook.title]->findChild<QToolButton*>(QStringLiteral("favorite"))->click();
    QCoreApplication::processEvents();
    // Deferred deletes are run now, so a replaced row is actually gone before the pointers are
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Index 2 is the rook, the third entry saved, which is the one just starred. Its row is
    // rebuilt, while the other two rows keep their widgets and the list still counts three rows.
    EXPECT_TRUE(viewModel->libraryPuzzles()[2].isFavorite);
    EXPECT_TRUE(rows[king.title] && rows[king.title]->isVisibleTo(dialog));
    EXPECT_TRUE(rows[bishop.title] && rows[bishop.title]->isVisibleTo(dialog));
    EXPECT_FALSE(rows[rook.title]);
    EXPECT_EQ(rowTitles(dialog, "libraryRow").size(), 3);
}

// The search narrows the list to the king puzzle, so the trash button and the confirmation concern
// it.
TEST_F(PuzzleSheets, DeletingAsksFirstAndKeepsTrainingRecords) {
    QDialog* dialog = openLibrary();
    ASSERT_TRUE(dialog);
    child<QLineEdit>(dialog, "search")->setText(QStringLiteral("Königs"));
    auto* trash = dialog->findChild<QToolButton*>(QStringLiteral("delete"));
    ASSERT_TRUE(trash);

    trash->click();
    QMessageBox* box = dialog->findChild<LibrarySheet*>()->deleteConfirmation();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("„Königsjagd“ löschen?"));
    // Cancel keeps all three puzzles. Confirming then deletes one from the view model and from the
    // store, yet the king's training record remains.
    box->button(QMessageBox::Cancel)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->libraryPuzzles().size(), 3u);

    trash->click();
    box = dialog->findChild<LibrarySheet*>()->deleteConfirmation();
    ASSERT_TRUE(box);
    box->findChild<QPushButton*>(QStringLiteral("confirmDelete"))->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->libraryPuzzles().size(), 2u);
    EXPECT_EQ(viewModel->trainingRecords().size(), 1u);
    EXPECT_EQ(store().loadLibrary().size(), 2u);
}

TEST_F(PuzzleSheets, SolveAndTrainCloseTheLibrary) {
    // Each pass opens a fresh library. Both "solve" and "train" must clear the sheet flag at once,
    // and the dialog must then be hidden or deleted.
    for (const char* button : {"solve", "train"}) {
        SCOPED_TRACE(button);
        QDialog* dialog = openLibrary();
        ASSERT_TRUE(dialog);
        QPointer<QDialog> watched = dialog;
        dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        EXPECT_FALSE(viewModel->showLibrarySheet());
        EXPECT_TRUE(waitUntil([&] { return watched.isNull() || !watched->isVisible(); }));
        // The window and view model are reset so that the next pass builds them anew.
        window.reset();
        viewModel.reset();
    }
}

TEST_F(PuzzleSheets, SaveFormDefaultsTheTitleAndKeepsValuesOnAnInvalidPosition) {
    QDialog* dialog = openLibrary();
    ASSERT_TRUE(dialog);
    auto* formButton = child<QPushButton>(dialog, "formButton");
    EXPECT_EQ(formButton->text(), QStringLiteral("Aktuelle Stellung speichern …"));
    // Opening the form turns its button into "Formular schließen".
    formButton->click();
    EXPECT_EQ(formButton->text(), QStringLiteral("Formular schließen"));
    auto* title = child<QLineEdit>(dialog, "title");
    auto* notes = child<QLineEdit>(dialog, "notes");

    // Return in a field neither saves nor closes the sheet.
    title->setFocus();
    QTest::keyClick(title, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(viewModel->showLibrarySheet());
    EXPECT_TRUE(child<QWidget>(dialog, "saveForm")->isVisibleTo(dialog));
    EXPECT_EQ(viewModel->libraryPuzzles().size(), 3u);

    // An invalid position: the board editor's empty board.
    viewModel->setActiveMode(AppMode::editor);
    viewModel->clearEditorBoard();
    notes->setText(QStringLiteral("  Notiz  "));
    child<QPushButton>(dialog, "save")->click();
    EXPECT_TRUE(child<QLabel>(dialog, "saveError")->isVisibleTo(dialog));
    EXPECT_EQ(child<QLabel>(dialog, "saveError")->text(),
              QStringLiteral("Die aktuelle Stellung ist ungültig und kann nicht gespeichert "
                             "werden.\n") +
                  viewModel->validateEditorPosition().message);
    EXPECT_EQ(notes->text(), QStringLiteral("  Notiz  "));
    // Closed, the form opens again only for a position the save takes.
    formButton->click();
    EXPECT_FALSE(formButton->isEnabled());
    viewModel->undoEditorChange();
    QCoreApplication::processEvents();
    formButton->click();
    EXPECT_TRUE(child<QWidget>(dialog, "saveForm")->isVisibleTo(dialog));
    EXPECT_FALSE(child<QLabel>(dialog, "saveError")->isVisibleTo(dialog));
    EXPECT_EQ(notes->text(), QStringLiteral("  Notiz  "));

    // An invalid text in the solver's field: the board still shows the last valid position,
    // which was saved without a word; the field's reason refuses it now.
    viewModel->setActiveMode(AppMode::solver);
    viewModel->loadFEN(QStringLiteral("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"));
    viewModel->setFenText(QStringLiteral("6k1/5ppp/8/8/8/8/8/R5K w - - 0 1"));
    viewModel->onFENChanged();
    ASSERT_FALSE(viewModel->isFENValid());
    ASSERT_TRUE(viewModel->fenErrorMessage());
    child<QPushButton>(dialog, "save")->click();
    EXPECT_EQ(viewModel->libraryPuzzles().size(), 3u);
    EXPECT_TRUE(child<QLabel>(dialog, "saveError")->text().endsWith(
        QLatin1Char('\n') + *viewModel->fenErrorMessage()));

    // With a valid position and goal data 6, the save adds a fourth puzzle at the front of the
    // list. Its title is the default, its notes are kept untrimmed and its mate depth is 6. The
    // form then closes and resets the notes and the goal.
    viewModel->loadFEN(QStringLiteral("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"));
    auto* goal = child<QComboBox>(dialog, "goal");
    goal->setCurrentIndex(goal->findData(6));
    child<QPushButton>(dialog, "save")->click();
    ASSERT_EQ(viewModel->libraryPuzzles().size(), 4u);
    const LibraryPuzzle& saved = viewModel->libraryPuzzles().front();
    EXPECT_EQ(saved.title, QStringLiteral("Stellung vom 14.03.2026 09:30"));
    EXPECT_EQ(saved.notes, QStringLiteral("  Notiz  "));
    EXPECT_EQ(saved.mateIn, 6);
    EXPECT_FALSE(child<QWidget>(dialog, "saveForm")->isVisibleTo(dialog));
    EXPECT_TRUE(notes->text().isEmpty());
    EXPECT_EQ(goal->currentIndex(), 0);
}

// The FEN card's "In Bibliothek speichern …" and the sheet's "Aktuelle Stellung speichern …"
// follow the view model's one refusal of a library save, with its reason in sight.
TEST_F(PuzzleSheets, TheSaveButtonsFollowTheLibrarysRefusal) {
    // The cases run in order on one view model, so each case starts from the state the previous
    // one left. The "editor" case sees the valid board even though the field's text was invalid.
    QDialog* dialog = openLibrary();
    ASSERT_TRUE(dialog);
    auto& card = WidgetFixture::make<FenInputCard>();
    auto* formButton = child<QPushButton>(dialog, "formButton");
    auto* refusal = child<QLabel>(dialog, "saveRefusal");
    const QString valid = QStringLiteral("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    struct Case {
        const char* state;
        std::function<void(SolverViewModel&)> reach;
        bool refused;
    };
    const Case cases[] = {
        {"solver, valid text", [&](SolverViewModel& m) { m.loadFEN(valid); }, false},
        {"solver, text without a white king",
         [](SolverViewModel& m) {
             m.setFenText(QStringLiteral("6k1/5ppp/8/8/8/8/8/R7 w - - 0 1"));
             m.onFENChanged();
         },
         true},
        {"editor, the board of the field",
         [](SolverViewModel& m) { m.setActiveMode(AppMode::editor); }, false},
        {"editor, empty board", [](SolverViewModel& m) { m.clearEditorBoard(); }, true},
        {"trainer", [](SolverViewModel& m) { m.setActiveMode(AppMode::trainer); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.reach(*viewModel);
        QCoreApplication::processEvents();
        const auto reason = viewModel->librarySaveRefusal();
        EXPECT_EQ(reason.has_value(), c.refused);
        EXPECT_EQ(formButton->isEnabled(), !reason);
        EXPECT_EQ(refusal->isVisibleTo(dialog), reason.has_value());
        if (reason) {
            EXPECT_TRUE(refusal->text().endsWith(QLatin1Char('\n') + *reason));
        }
        // The FEN card is checked only in solver mode.
        if (viewModel->activeMode() == AppMode::solver) {
            EXPECT_EQ(card.saveButton()->isEnabled(), !reason);
        }
    }
}

TEST_F(PuzzleSheets, AFailedLibraryWriteIsShownAndTheEntryStays) {
    QDialog* dialog = openLibrary();
    ASSERT_TRUE(dialog);
    // A file where the stores' folder should be: every save fails, also for root.
    ASSERT_TRUE(QDir(storageFolder()).removeRecursively());
    QFile blocker(storageFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    child<QPushButton>(dialog, "formButton")->click();
    child<QLineEdit>(dialog, "title")->setText(QStringLiteral("Neu"));
    child<QPushButton>(dialog, "save")->click();
    auto* error = child<QLabel>(dialog, "writeError");
    // The error label shows the view model's write error. The new entry still leads the in-memory
    // list.
    EXPECT_TRUE(error->isVisibleTo(dialog));
    ASSERT_TRUE(viewModel->libraryWriteError());
    EXPECT_EQ(error->text(), *viewModel->libraryWriteError());
    EXPECT_EQ(viewModel->libraryPuzzles().front().title, QStringLiteral("Neu"));
}

// Two seeded records total 8 attempts, only one of them clean. 1 of 8 is 12.5 %, shown rounded as
// "13 %" for both solved and clean. Both records appear among the puzzles to repeat, even the one
// with no attempts.
TEST_F(PuzzleSheets, ProgressTilesListsAndPractiseOnADeletedPuzzle) {
    store().saveTraining({
        recordFor(QStringLiteral("library:A"), QStringLiteral("Weg"), 8, 1, 0,
                  TrainingOutcome::failed, {QStringLiteral("Gabel")}),
        recordFor(QStringLiteral("library:B"), QStringLiteral("Auch weg"), 0, 0, 0,
                  TrainingOutcome::withHelp),
    });
    make();
    showWindow();
    viewModel->setShowTrainingSheet(true);
    QDialog* dialog = sheet("showTrainingSheet");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(child<QLabel>(dialog, "tasks")->text(), QStringLiteral("2"));
    EXPECT_EQ(child<QLabel>(dialog, "attempts")->text(), QStringLiteral("8"));
    EXPECT_EQ(child<QLabel>(dialog, "solved")->text(), QStringLiteral("13 %"));
    EXPECT_EQ(child<QLabel>(dialog, "clean")->text(), QStringLiteral("13 %"));
    EXPECT_EQ(rowTitles(dialog, "repeatRow"),
              (QStringList{QStringLiteral("Weg"), QStringLiteral("Auch weg")}));
    EXPECT_TRUE(child<QPushButton>(dialog, "repeatNext")->isEnabled());
    EXPECT_TRUE(viewModel->canRepeatDifficultPuzzle());

    QWidget* row = dialog->findChildren<QWidget*>(QStringLiteral("repeatRow")).front();
    EXPECT_EQ(child<QLabel>(row, "outcome")->text(),
              QStringLiteral("8 Versuche · zuletzt nicht gelöst"));
    // Both records point to library puzzles that do not exist. Practising one leaves the sheet
    // open.
    child<QPushButton>(row, "practise")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewModel->showTrainingSheet());
    EXPECT_TRUE(dialog->isVisible());
}

// With no records, only the empty text shows and the tiles stay hidden.
TEST_F(PuzzleSheets, ProgressWithoutRecordsShowsOnlyTheEmptyText) {
    make();
    showWindow();
    viewModel->setShowTrainingSheet(true);
    QDialog* dialog = sheet("showTrainingSheet");
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(child<QLabel>(dialog, "emptyText")->isVisibleTo(dialog));
    EXPECT_FALSE(child<QLabel>(dialog, "tasks")->isVisibleTo(dialog));
    // Return presses "Fertig".
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return !viewModel->showTrainingSheet(); }));
}

// Builds the view model and the trainer view only once, on first use. Later calls just raise the
// sheet flag and return the dialog.
class LoadById : public TrainerPanelsFixture {
protected:
    std::unique_ptr<TacticsTrainerView> view;
    QDialog* open() {
        if (!viewModel) make();
        if (!view) {
            view = std::make_unique<TacticsTrainerView>(*viewModel);
            view->show();
        }
        viewModel->setShowLoadByIdSheet(true);
        QCoreApplication::processEvents();
        return view->loadByIdSheet();
    }
    // The view was built on the view model, so it is destroyed ahead of the fixture's own
    // teardown.
    void TearDown() override {
        view.reset();
        TrainerPanelsFixture::TearDown();
    }
};

TEST_F(LoadById, TypedIdsAreCleanedBeforeTheyAreSent) {
    QDialog* dialog = open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->size(), QSize(460, 280));
    auto* field = child<QLineEdit>(dialog, "puzzleId");
    auto* load = child<QPushButton>(dialog, "load");
    // An empty field, spaces or a lone "#" keep the load button off, and pressing Return sends
    // nothing. No request reaches the server.
    for (const char* blank : {"", "   ", "#"}) {
        field->setText(QString::fromLatin1(blank));
        EXPECT_FALSE(load->isEnabled()) << blank;
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_FALSE(viewModel->isOnlineLoading()) << blank;
    }
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(child<QLabel>(dialog, "noteText")
                    ->text()
                    .contains(server.baseURL().host() + QStringLiteral("/training/0TUB0")));

    // "# #" enables the button, but the load ends with an error, which the sheet shows in its
    // error label.
    field->setText(QStringLiteral("# #"));
    EXPECT_TRUE(load->isEnabled());
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !viewModel->isOnlineLoading(); }));
    ASSERT_TRUE(viewModel->onlineErrorMessage());
    EXPECT_EQ(child<QLabel>(dialog, "error")->text(), *viewModel->onlineErrorMessage());
    EXPECT_TRUE(child<QLabel>(dialog, "error")->isVisibleTo(dialog));

    // The fixture's answer has its id replaced so that it matches the cleaned id "0TUB0".
    answer = [](const LoopbackRequest&) {
        QByteArray body = fixtures::kFenAnswer;
        return jsonAnswer(body.replace("\"Ab12C\"", "\"0TUB0\""), 200, 200);
    };
    // Surrounding spaces, the newline and every "#" are dropped from "  #0TU#B0\n", leaving
    // "0TUB0". While it loads, the sheet shows that id and disables the button. A single request
    // goes to a path ending in the id, the sheet then closes, and the trainer shows the puzzle.
    field->setText(QStringLiteral("  #0TU#B0\n"));
    const auto before = server.requests().size();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(viewModel->isOnlineLoading());
    EXPECT_EQ(child<QLabel>(dialog, "loadingText")->text(),
              QStringLiteral("Lade Aufgabe '0TUB0' von Lichess..."));
    EXPECT_FALSE(load->isEnabled());
    QPointer<QDialog> watched = dialog;
    ASSERT_TRUE(waitUntil([&] { return viewModel->activeOnlinePuzzle().has_value(); }));
    ASSERT_EQ(server.requests().size(), before + 1) << "Return sends once";
    EXPECT_TRUE(server.requests().last().target.endsWith("/0TUB0"));
    EXPECT_TRUE(waitUntil([&] { return watched.isNull() || !watched->isVisible(); }));
    EXPECT_EQ(child<QLabel>(view.get(), "onlineTitle")->text(), QStringLiteral("Lichess #0TUB0"));
}

// A 404 answer leaves the sheet open with the error shown as plain text, so the typed markup is
// never rendered.
TEST_F(LoadById, AnUnknownIdIsShownInRedAndCancelLetsTheLoadFinish) {
    answer = [](const LoopbackRequest&) { return jsonAnswer("{}", 404); };
    QDialog* dialog = open();
    ASSERT_TRUE(dialog);
    auto* field = child<QLineEdit>(dialog, "puzzleId");
    field->setText(QStringLiteral("<b>zz</b>"));
    child<QPushButton>(dialog, "load")->click();
    ASSERT_TRUE(waitUntil([&] { return !viewModel->isOnlineLoading(); }));
    ASSERT_TRUE(viewModel->onlineErrorMessage());
    auto* error = child<QLabel>(dialog, "error");
    EXPECT_EQ(error->text(), *viewModel->onlineErrorMessage());
    EXPECT_EQ(error->textFormat(), Qt::PlainText);
    EXPECT_TRUE(viewModel->showLoadByIdSheet());

    answer = [](const LoopbackRequest&) { return jsonAnswer(fixtures::kFenAnswer, 200, 300); };
    field->setText(QStringLiteral("Ab12C"));
    child<QPushButton>(dialog, "load")->click();
    // Cancel closes only the sheet. The load keeps running, and its puzzle still becomes the
    // active one.
    child<QPushButton>(dialog, "cancel")->click();
    EXPECT_FALSE(viewModel->showLoadByIdSheet());
    EXPECT_TRUE(viewModel->isOnlineLoading());
    ASSERT_TRUE(waitUntil([&] { return viewModel->activeOnlinePuzzle().has_value(); }));
    EXPECT_EQ(viewModel->activeOnlinePuzzle()->id, QStringLiteral("Ab12C"));
}

// The saved list shows the puzzle's id with "#", its rating, the side to move and its theme
// summary.
TEST_F(LoadById, SavedPuzzlesDeleteToEmptyAndSolveCloses) {
    make();
    viewModel->loadLichessPuzzleById(QStringLiteral("Ab12C"));
    ASSERT_TRUE(waitUntil([&] { return viewModel->activeOnlinePuzzle().has_value(); }));
    viewModel->toggleSaveCurrentPuzzle();
    ASSERT_EQ(viewModel->savedPuzzles().size(), 1u);
    view = std::make_unique<TacticsTrainerView>(*viewModel);
    view->show();
    child<QPushButton>(view.get(), "savedPuzzles")->click();
    QCoreApplication::processEvents();
    QDialog* dialog = view->savedPuzzlesSheet();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(child<QLabel>(dialog, "heading")->text(),
              QStringLiteral("Gespeicherte Aufgaben (1)"));
    QWidget* row = dialog->findChild<QWidget*>(QStringLiteral("savedRow"));
    ASSERT_TRUE(row);
    EXPECT_EQ(child<QLabel>(row, "puzzleId")->text(), QStringLiteral("#Ab12C"));
    EXPECT_EQ(child<QLabel>(row, "rating")->text(), QStringLiteral("Wertung: 1500"));
    EXPECT_EQ(child<QLabel>(row, "side")->text(), QStringLiteral("Weiß am Zug"));
    EXPECT_EQ(child<QLabel>(row, "themes")->text(),
              viewModel->savedPuzzles().front().themeSummary());

    // Deleting the only entry leaves the count at 0 and shows the empty state, while the trainer
    // keeps its current puzzle.
    child<QPushButton>(row, "delete")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewModel->savedPuzzles().empty());
    EXPECT_EQ(child<QLabel>(dialog, "heading")->text(),
              QStringLiteral("Gespeicherte Aufgaben (0)"));
    EXPECT_TRUE(child<QWidget>(dialog, "emptyState")->isVisibleTo(dialog));
    EXPECT_TRUE(viewModel->activeOnlinePuzzle().has_value()) << "the trainer keeps its puzzle";
    // The empty-state text gets its full width and the height of all its wrapped lines.
    auto* emptyText = child<QLabel>(dialog, "emptyText");
    // The empty text must be at least 400 wide and tall enough for all of its lines at that width.
    EXPECT_GE(emptyText->width(), 400);
    EXPECT_GE(emptyText->height(), emptyText->heightForWidth(emptyText->width()));

    // The puzzle is saved again and its visible row found. A preset is started first, so the click
    // on "solve" has another puzzle to replace; afterwards the sheet closes, Ab12C is active and
    // it stays saved.
    viewModel->toggleSaveCurrentPuzzle();
    QCoreApplication::processEvents();
    row = nullptr;
    for (QWidget* candidate : dialog->findChildren<QWidget*>(QStringLiteral("savedRow")))
        if (candidate->isVisibleTo(dialog)) row = candidate;
    ASSERT_TRUE(row);
    viewModel->startTrainer(SolverViewModel::samplePresets().front());
    QPointer<QDialog> watched = dialog;
    child<QPushButton>(row, "solve")->click();
    EXPECT_TRUE(waitUntil([&] { return watched.isNull() || !watched->isVisible(); }));
    EXPECT_FALSE(viewModel->showSavedPuzzlesSheet());
    ASSERT_TRUE(viewModel->activeOnlinePuzzle());
    EXPECT_EQ(viewModel->activeOnlinePuzzle()->id, QStringLiteral("Ab12C"));
    EXPECT_EQ(viewModel->savedPuzzles().size(), 1u);
}

// Deleting the only puzzle with motif "Gabel" removes that choice from the combo. The filter stays
// in force with no selection (index −1), so no row shows until "Alle Motive" is chosen and the two
// other puzzles return.
TEST_F(PuzzleSheets, AMotifThatLeavesTheLibraryStaysChosenWithoutSelection) {
    QDialog* dialog = openLibrary();
    ASSERT_TRUE(dialog);
    auto* motif = child<QComboBox>(dialog, "motifFilter");
    const int exact = motif->findData(QStringLiteral("Gabel"));
    motif->setCurrentIndex(exact);
    emit motif->activated(exact);
    viewModel->deleteLibraryPuzzle(king);
    QCoreApplication::processEvents();
    EXPECT_EQ(motif->findData(QStringLiteral("Gabel")), -1);
    EXPECT_EQ(motif->currentIndex(), -1);
    EXPECT_TRUE(rowTitles(dialog, "libraryRow").isEmpty());
    EXPECT_EQ(child<QLabel>(dialog, "emptyText")->text(),
              QStringLiteral("Keine Aufgabe passt zur Suche."));
    motif->setCurrentIndex(0);
    emit motif->activated(0);
    EXPECT_EQ(rowTitles(dialog, "libraryRow").size(), 2);
}

namespace {

// A string list model that answers only the display role, with each row's string.
class Words final : public VectorListModel<QString> {
public:
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? QVariant(at(index.row())) : QVariant();
    }
};

} // namespace

// Each case changes the model's list and counts how many row widgets scrollingRows builds for the
// change. Removals build none, an insertion or replacement builds one per new row, and the
// reversal rebuilds all three. For a→b to b→c, b is built again together with c.
TEST(ScrollingRows, FollowTheModelAndKeepTheWidgetsOfUnchangedRows) {
    const struct {
        QStringList before, after;
        int made; // row widgets built for the change
    } cases[] = {
        {{"a", "b", "c"}, {"a", "b", "c"}, 0},
        {{"a", "b", "c"}, {"a", "c"}, 0},
        {{"a", "b"}, {"a", "x", "b"}, 1},
        {{"a", "b", "c"}, {"a", "y", "c"}, 1},
        {{}, {"a", "b"}, 2},
        {{"a", "b"}, {}, 0},
        {{"a", "b", "c"}, {"c", "b", "a"}, 3},
        {{"a", "b"}, {"b", "c"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.join(',').toStdString() + " -> " + c.after.join(',').toStdString());
        QWidget parent;
        Words words;
        words.replace({c.before.begin(), c.before.end()});
        int made = 0;
        // The factory counts its calls and makes a label with the row's text, so the layout's
        // labels show the rows in their order.
        QScrollArea* scroll = scrollingRows(
            &words,
            [&](const QModelIndex& index, QWidget* rowParent) {
                ++made;
                return new QLabel(index.data().toString(), rowParent);
            },
            0, &parent);
        // Reads label texts in layout order and skips items that are not labels.
        const auto shown = [&] {
            QStringList texts;
            auto* rows = static_cast<QVBoxLayout*>(scroll->widget()->layout());
            for (int i = 0; i < rows->count(); ++i)
                if (auto* label = qobject_cast<QLabel*>(rows->itemAt(i)->widget()))
                    texts << label->text();
            return texts;
        };
        ASSERT_EQ(shown(), c.before);
        // The counter is reset, so only builds caused by the change are counted.
        made = 0;
        words.replace({c.after.begin(), c.after.end()});
        EXPECT_EQ(shown(), c.after);
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(words.rowCount(), c.after.size());
    }
}
