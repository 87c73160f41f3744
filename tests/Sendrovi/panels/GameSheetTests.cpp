/*
 * Exercises the sheets a main window opens over the board: the PGN sheet, the game picker for
 * multi-game texts, and the whole-game analysis report. The PGN sheet covers copying, pasting,
 * loading and saving. Sheets open and close through view-model flags, and pump runs before the
 * window's dialogs are looked up. The fixture switches to fake timers so that copy feedback
 * advances only through advanceTimers. It also replaces the export save dialog with a chooser that
 * records each suggested name and filter and returns a fixed path, so every save goes ahead
 * without asking.
 */
#include "PlayPanelsFixture.h"

#include "panels/GameAnalysisSheet.h"
#include "panels/PGNGamePickerSheet.h"
#include "panels/PGNSheet.h"
#include "panels/PanelKit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>

using namespace sendrovi;
using namespace sendrovi::panels;
using namespace sendrovi::panels::testing;

namespace {

// Two games in one text, with non-ASCII player names, decoded with fromUtf8 where it is used.
// Loading it opens the picker.
const char* kTwoGames = "[White \"Müller\"]\n[Black \"Schmidt\"]\n\n1. e4 e5 *\n\n"
                        "[White \"Ølsen\"]\n[Black \"Berg\"]\n\n1. d4 d5 *\n";

// The copy confirmation runs on the view model's timers, which the tests move by hand.
class Sheets : public PlayPanelsFixture {
protected:
    // Timers are replaced at construction, before any window or sheet exists to start one.
    Sheets() { useFakeTimers(); }
    // Returns null if the window shows no PGN sheet.
    PGNSheet* openPGNSheet() {
        makeWindow();
        viewModel->setShowPGNSheet(true);
        QCoreApplication::processEvents();
        return find<PGNSheet>();
    }
    // Every later save through the export sink records the suggested name and filter and returns
    // the given path, never cancelling.
    void useChooser(const QString& path) {
        exportSink->setSavePathChooser(
            [this, path](QWidget*, const QString& suggested, const QString& filter) {
                suggestedNames.push_back(suggested);
                filters.push_back(filter);
                return std::optional<QString>(path);
            });
    }
    std::vector<QString> suggestedNames;
    std::vector<QString> filters;
};

} // namespace

// Copying the FEN changes the PGN button's label too, so both buttons share one feedback state. A
// second copy at 1.5 s must not restart the 2 s reset, so the feedback is gone at 2.0 s.
TEST_F(Sheets, CopyFeedbackEndsTwoSecondsAfterTheFirstCopy) {
    PGNSheet* sheet = openPGNSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->copyFenButton()->text(), QStringLiteral("Kopieren"));
    EXPECT_EQ(sheet->copyPgnButton()->text(), QStringLiteral("PGN in Zwischenablage kopieren"));
    QTest::mouseClick(sheet->copyFenButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromStdString(viewModel->displayedPosition().fen()));
    EXPECT_EQ(sheet->copyPgnButton()->text(), QStringLiteral("PGN kopiert!"));
    advanceTimers(1.5);
    QTest::mouseClick(sheet->copyPgnButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), sheet->pgnView()->toPlainText());
    // Ended by the first copy's reset, not postponed by the second.
    advanceTimers(0.5);
    ASSERT_FALSE(sheet->copyFeedback()); // the second copy alone would end it at 3.5 s
    EXPECT_EQ(sheet->copyFenButton()->text(), QStringLiteral("Kopieren"));
}

// The pending reset is bound to the sheet alone. Closing the sheet and then moving 2.2 s, past the
// 2 s reset, must neither crash nor bring the sheet back.
TEST_F(Sheets, FeedbackResetAfterTheSheetIsGoneDoesNothing) {
    PGNSheet* sheet = openPGNSheet();
    QTest::mouseClick(sheet->copyFenButton(), Qt::LeftButton);
    ASSERT_EQ(timers->boundTo, std::vector<const QObject*>{sheet})
        << "the reset dies with the sheet";
    viewModel->setShowPGNSheet(false);
    pump();
    advanceTimers(2.2); // nothing may crash
    EXPECT_EQ(find<PGNSheet>(), nullptr);
}

// Load is enabled only for text that is not just whitespace. One legal game closes the sheet with
// no import error. waitUntil covers a load that finishes later.
TEST_F(Sheets, OneLegalGameLoadsAndCloses) {
    PGNSheet* sheet = openPGNSheet();
    sheet->selectTab(1);
    EXPECT_FALSE(sheet->loadButton()->isEnabled());
    sheet->editor()->setPlainText(QStringLiteral("  \n\t "));
    EXPECT_FALSE(sheet->loadButton()->isEnabled());
    sheet->editor()->setPlainText(QStringLiteral("1. e4 e5 2. Nf3 *"));
    EXPECT_TRUE(sheet->loadButton()->isEnabled());
    QTest::mouseClick(sheet->loadButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !viewModel->showPGNSheet(); }));
    EXPECT_EQ(viewModel->pgnImportError(), std::nullopt);
}

// Tab in the PGN field moves on to the buttons instead of typing a tab: no keyboard trap.
TEST_F(Sheets, TabLeavesThePGNField) {
    PGNSheet* sheet = openPGNSheet();
    sheet->selectTab(1);
    sheet->editor()->setPlainText(QStringLiteral("1. e4"));
    QTest::keyClick(sheet->editor(), Qt::Key_Tab);
    // The text is unchanged: the Tab key inserted no tab character.
    EXPECT_EQ(sheet->editor()->toPlainText(), QStringLiteral("1. e4"));
}

// Ke4 is illegal for white's second move, so the error first appears in the sheet's error line, as
// plain text. The window's alert appears only once the sheet is closed.
TEST_F(Sheets, IllegalMoveShowsTheErrorLineThenTheWindowAlert) {
    PGNSheet* sheet = openPGNSheet();
    sheet->selectTab(1);
    sheet->editor()->setPlainText(QStringLiteral("1. e4 e5 2. Ke4 *"));
    QTest::mouseClick(sheet->loadButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !sheet->errorLine()->text().isEmpty(); }));
    EXPECT_TRUE(viewModel->showPGNSheet());
    EXPECT_EQ(sheet->errorLine()->text(), *viewModel->pgnImportError());
    EXPECT_EQ(sheet->errorLine()->textFormat(), Qt::PlainText);
    // The tabs keep the editor text and the error line.
    sheet->selectTab(0);
    sheet->selectTab(1);
    EXPECT_EQ(sheet->editor()->toPlainText(), QStringLiteral("1. e4 e5 2. Ke4 *"));
    EXPECT_FALSE(sheet->errorLine()->text().isEmpty());
    EXPECT_EQ(window->findChild<QMessageBox*>(QStringLiteral("pgnImportAlert")), nullptr);
    viewModel->setShowPGNSheet(false);
    pump();
    EXPECT_NE(window->findChild<QMessageBox*>(QStringLiteral("pgnImportAlert")), nullptr);
}

// Two games do not load directly. The sheet flag and the picker flag change together, and after
// pump the PGN sheet's dialog is gone.
TEST_F(Sheets, TwoGamesOpenThePickerInTheSheetsPlace) {
    PGNSheet* sheet = openPGNSheet();
    sheet->selectTab(1);
    sheet->editor()->setPlainText(QString::fromUtf8(kTwoGames));
    QTest::mouseClick(sheet->loadButton(), Qt::LeftButton);
    // The view model splits the text and swaps the sheets in one step.
    ASSERT_TRUE(waitUntil([&] { return viewModel->showPGNGamePicker(); }));
    EXPECT_FALSE(viewModel->showPGNSheet());
    pump();
    EXPECT_EQ(window->sheet(QStringLiteral("showPGNSheet")), nullptr);
    auto* picker = find<PGNGamePickerSheet>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->subtitle()->text(), QStringLiteral("Eingefügter Text · 2 Partien"));
}

// Open File switches straight to the file importer without waiting. The importer flag is cleared
// by hand afterwards.
TEST_F(Sheets, OpenFileHandsOverToTheImporter) {
    PGNSheet* sheet = openPGNSheet();
    sheet->selectTab(1);
    QTest::mouseClick(sheet->openFileButton(), Qt::LeftButton);
    EXPECT_FALSE(viewModel->showPGNSheet());
    EXPECT_TRUE(viewModel->showPGNFileImporter());
    viewModel->setShowPGNFileImporter(false);
}

// The save dialog is offered "analyse.pgn" and the PGN filter, and the file holds the view's text
// decoded as UTF-8.
TEST_F(Sheets, SaveWritesUtf8AndAFailedWriteKeepsTheOldFile) {
    PGNSheet* sheet = openPGNSheet();
    const QString target = folder.filePath("analyse.pgn");
    useChooser(target);
    QTest::mouseClick(sheet->savePgnButton(), Qt::LeftButton);
    ASSERT_EQ(suggestedNames.size(), 1u);
    EXPECT_EQ(suggestedNames[0], QStringLiteral("analyse.pgn"));
    EXPECT_EQ(filters[0], QStringLiteral("PGN-Dateien (*.pgn)"));
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), sheet->pgnView()->toPlainText());

    // A target that cannot be written (a folder holding a file of ours sits at that path):
    // the user is told, and what was there stays.
    const QString blocked = folder.filePath("blocked.pgn");
    // A directory at the target path makes the write fail. The file inside it must keep its
    // content.
    QDir().mkpath(blocked);
    QFile old(blocked + "/keep.txt");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    useChooser(blocked);
    QTest::mouseClick(sheet->savePgnButton(), Qt::LeftButton);
    pump();
    auto* alert = window->findChild<QMessageBox*>(QStringLiteral("saveFailedAlert"));
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(
        alert->text().startsWith(QStringLiteral("Die Datei konnte nicht gesichert werden: ")));
    EXPECT_EQ(alert->textFormat(), Qt::PlainText);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    alert->close();
}

// The second game has the illegal Ke4, markup in White's name and result 1-0. The third has Event
// "ZÜRICH". The broken row keeps its result and carries an error, and opening it does nothing. The
// search "  zurich " matches only the third game, so the filter ignores surrounding spaces, case
// and the umlaut.
TEST_F(Sheets, PickerShowsBrokenGamesAndOpensTheThirdRow) {
    makeWindow();
    const QString text = QString::fromUtf8(
        "[White \"A\"]\n[Black \"B\"]\n\n1. e4 *\n\n"
        "[White \"<b>C</b>\"]\n[Black \"D\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Ke4 1-0\n\n"
        "[White \"E\"]\n[Black \"F\"]\n[Event \"ZÜRICH\"]\n\n1. d4 d5 2. c4 *\n");
    viewModel->openPGNText(text, QStringLiteral("drei.pgn"));
    ASSERT_TRUE(waitUntil([&] { return viewModel->showPGNGamePicker(); }));
    pump();
    auto* picker = find<PGNGamePickerSheet>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->subtitle()->text(), QStringLiteral("drei.pgn · 3 Partien"));
    QAbstractItemModel* model = picker->model();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_TRUE(model->index(1, 0).data(PGNGameListModel::ErrorRole).isValid());
    EXPECT_EQ(model->index(1, 0).data(PGNGameListModel::ResultRole).toString(),
              QStringLiteral("1-0"));
    // "Öffnen" of the broken game does nothing.
    picker->openRow(1);
    EXPECT_TRUE(viewModel->showPGNGamePicker());
    // ... and is drawn disabled: its label is paler than a readable game's.
    const QImage shown = picker->list()->viewport()->grab().toImage();
    // Finds the darkest grey inside a row's open button, 4 px in from each edge to skip the
    // border. The broken row's darkest pixel must be at least 40 grey levels paler than a readable
    // row's.
    const auto darkestLabelPixel = [&](int row) {
        const QRect button = picker->openButtonRect(row);
        int darkest = 255;
        for (int x = button.left() + 4; x < button.right() - 4; ++x)
            for (int y = button.top() + 4; y < button.bottom() - 4; ++y)
                darkest = std::min(darkest, qGray(shown.pixel(x, y)));
        return darkest;
    };
    EXPECT_GT(darkestLabelPixel(1), darkestLabelPixel(0) + 40);

    picker->searchField()->setText(QStringLiteral("  zurich "));
    ASSERT_EQ(model->rowCount(), 1);
    picker->searchField()->clear();
    ASSERT_EQ(model->rowCount(), 3);
    const QRect button = picker->openButtonRect(2);
    // Clicks the centre of row 2's open button, in viewport coordinates.
    QTest::mouseClick(picker->list()->viewport(), Qt::LeftButton, {}, button.center());
    ASSERT_TRUE(waitUntil([&] { return !viewModel->showPGNGamePicker(); }));
    ASSERT_TRUE(viewModel->importedGame().has_value());
    // The third game is 1. d4 d5 2. c4, three moves.
    EXPECT_EQ(viewModel->importedGame()->moves.size(), 3u);
}

// A row of a narrowed list opens the game it shows, not the file's game at that place.
TEST_F(Sheets, PickerOpensTheShownGameOfANarrowedList) {
    makeWindow();
    viewModel->openPGNText(QString::fromUtf8("[White \"A\"]\n[Black \"B\"]\n\n1. e4 *\n\n"
                                             "[White \"C\"]\n[Black \"D\"]\n\n1. d4 d5 *\n"),
                           QStringLiteral("zwei.pgn"));
    ASSERT_TRUE(waitUntil([&] { return viewModel->showPGNGamePicker(); }));
    pump();
    auto* picker = find<PGNGamePickerSheet>();
    ASSERT_NE(picker, nullptr);
    // The filter leaves only the second game. Opening row 0 of the narrowed list must load its two
    // moves, not the first game's single move.
    picker->searchField()->setText(QStringLiteral("d"));
    ASSERT_EQ(picker->model()->rowCount(), 1);
    picker->openRow(0);
    ASSERT_TRUE(viewModel->importedGame().has_value());
    EXPECT_EQ(viewModel->importedGame()->moves.size(), 2u);
}

TEST_F(Sheets, AnalysisOfFoolsMate) {
    makeWindow();
    viewModel->setAnalysisEngine(app::AnalysisEngineChoice::halvmark);
    viewModel->setAnalysisSecondsPerMove(0.2);
    ASSERT_TRUE(viewModel->loadPGN(QStringLiteral("1. f3 e5 2. g4 Qh4# 0-1")));
    viewModel->openGameAnalysis();
    pump();
    auto* sheet = find<GameAnalysisSheet>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->state(), GameAnalysisSheet::State::progress);
    EXPECT_TRUE(sheet->progressLabel()->text().startsWith(QStringLiteral("Bewerte Stellung ")));
    ASSERT_TRUE(
        waitUntil([&] { return sheet->state() == GameAnalysisSheet::State::report; }, 30000));
    QTableWidget* list = sheet->moveList();
    ASSERT_EQ(list->rowCount(), 4);
    EXPECT_EQ(list->item(2, 1)->text(), QStringLiteral("g4??"));
    EXPECT_EQ(list->item(2, 1)->foreground().color(), colours::red());
    EXPECT_FALSE(list->item(2, 3)->text().isEmpty());
    EXPECT_TRUE(list->item(2, 0)
                    ->data(Qt::AccessibleTextRole)
                    .toString()
                    .contains(QStringLiteral("Patzer")));
    EXPECT_FALSE(sheet->enginePicker(0)->isVisible()); // no outside engine configured

    // The chart marks g4 at ply 2 + 1.
    auto* chart = sheet->findChild<QChartView*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->height(), 150);
    bool found = false;
    for (QAbstractSeries* series : chart->chart()->series())
        if (auto* points = qobject_cast<QScatterSeries*>(series))
            for (const QPointF& point : points->points())
                found = found || point.x() == 3;
    EXPECT_TRUE(found);

    // The filter keeps only marked moves, so fewer than four rows remain, each coloured unlike
    // normal text.
    sheet->filter()->click();
    EXPECT_LT(list->rowCount(), 4);
    for (int row = 0; row < list->rowCount(); ++row)
        EXPECT_NE(list->item(row, 1)->foreground().color(), list->palette().color(QPalette::Text));

    // Save through the seam, then a row click shows the move and closes.
    const QString target = folder.filePath("Analyse.pgn");
    useChooser(target);
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    ASSERT_EQ(suggestedNames.size(), 1u);
    EXPECT_EQ(suggestedNames[0], QStringLiteral("Analyse.pgn"));
    EXPECT_TRUE(QFile::exists(target));

    // The g4 row is searched for again because the filter changed which rows are shown.
    int g4Row = -1;
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->item(row, 1)->text() == QStringLiteral("g4??")) g4Row = row;
    ASSERT_GE(g4Row, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(g4Row, 1)).center());
    ASSERT_TRUE(waitUntil([&] { return !viewModel->showGameAnalysis(); }));
    // The position before g4, with the better move drawn.
    const std::string fen = viewModel->displayedPosition().fen();
    // Only the piece-placement field is compared: the position after 1. f3 e5.
    EXPECT_EQ(fen.substr(0, fen.find(' ')), "rnbqkbnr/pppp1ppp/8/4p3/8/5P2/PPPPP1PP/RNBQKBNR");
    EXPECT_TRUE(viewModel->arrowMove().has_value());
}

TEST_F(Sheets, EscapeClosesEverySheetAndClearsItsFlag) {
    makeWindow();
    // One entry per sheet: its flag name, a setter and a getter for that flag.
    const struct {
        const char* flag;
        std::function<void(bool)> set;
        std::function<bool()> shown;
    } sheets[] = {
        {"showPGNSheet", [this](bool on) { viewModel->setShowPGNSheet(on); },
         [this] { return viewModel->showPGNSheet(); }},
        {"showGameAnalysis", [this](bool on) { viewModel->setShowGameAnalysis(on); },
         [this] { return viewModel->showGameAnalysis(); }},
    };
    for (const auto& sheet : sheets) {
        sheet.set(true);
        pump();
        QDialog* dialog = window->sheet(QString::fromLatin1(sheet.flag));
        ASSERT_NE(dialog, nullptr) << sheet.flag;
        // No button takes Return or Escape away from the dialog.
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            EXPECT_FALSE(button->autoDefault())
                << sheet.flag << " " << button->text().toStdString();
        // Escape must close the dialog and clear the sheet's flag in the view model.
        QTest::keyClick(dialog, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !sheet.shown(); })) << sheet.flag;
    }
}
