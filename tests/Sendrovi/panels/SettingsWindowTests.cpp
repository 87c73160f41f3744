// The settings window's controls, conditional rows, engine tab, general tab and reset, and
// the help window.
#include "PanelFixture.h"
#include "TestEngines.h"

#include "FakeEngine.h"
#include "panels/HelpWindow.h"
#include "panels/PanelKit.h"
#include "panels/SettingsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace sendrovi::panels::testing {
namespace {


class Settings : public PanelFixture {
protected:
    // Each call copies the fixture's lambdas into a new SettingsServices and builds a window from
    // them through make. The lambdas capture this, so they read the fields when the window calls
    // them, not when it is built. Tests that need suggestions or an unavailable-update reason set
    // them before calling window().
    SettingsWindow& window() {
        SettingsServices services;
        // An empty optional plays a cancelled file dialog. The engine-choice test resets nextFile
        // to check that a cancel leaves the chosen path alone.
        services.chooseEngineFile = [this](QWidget*) { return nextFile; };
        services.chooseSyzygyFolder = [this](QWidget*) { return nextFolder; };
        services.engineSuggestions = [this] { return suggestions; };
        services.currentVersion = [] { return QStringLiteral("2.3.4"); };
        // As the update service answers: no check at launch where checks are unavailable.
        services.checksAtLaunch = [this] { return checksAtLaunch && !updatesUnavailable; };
        services.setChecksAtLaunch = [this](bool on) { checksAtLaunch = on; };
        services.feedAddress = [] { return QStringLiteral("https://example.org/appcast.json"); };
        services.updatesUnavailable = [this] { return updatesUnavailable; };
        return make<SettingsWindow>(services);
    }
    // setCurrentIndex alone never emits QComboBox::activated, which Qt sends only for a user's
    // pick. Emitting it by hand makes the window's handlers for a real choice run.
    void choose(QComboBox* box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    std::optional<QString> nextFile;
    std::optional<QString> nextFolder;
    std::vector<QString> suggestions;
    // The update service's setting, which the window reads and writes through the service only.
    bool checksAtLaunch = true;
    // When set, this holds the text the updatesUnavailable row shows, and it also forces
    // checksAtLaunch to read false while the stored field keeps its own value.
    std::optional<QString> updatesUnavailable;
};

// Each case does one control action, then checks that the view model took the new value and that
// the settings store holds the key. The stored text is compared only when stored is valid, so the
// time-control case checks the key's presence alone.
TEST_F(Settings, ControlsWriteTheViewModelWhichStoresTheKey) {
    auto& w = window();
    const struct {
        std::function<void()> act;
        std::function<bool()> holds;
        const char* key;
        QVariant stored;
    } cases[] = {
        {[&] { choose(w.control<QComboBox>("theme"), 2); },
         [&] { return viewModel->boardTheme() == app::BoardTheme::blue; }, "Halvmark_BoardTheme",
         QStringLiteral("Blau")},
        {[&] { w.control<QCheckBox>("showCoordinates")->setChecked(false); },
         [&] { return !viewModel->showCoordinates(); }, "Halvmark_ShowCoordinates", false},
        {[&] { w.control<Stepper>("maxDepth")->stepUp(); },
         [&] { return viewModel->maxDepth() == 9; }, "Halvmark_MaxDepth", 9},
        {[&] { w.control<Stepper>("searchTimeLimit")->stepDown(); },
         [&] { return viewModel->searchTimeLimit() == 1.5; }, "Halvmark_SearchTimeLimit", 1.5},
        {[&] { choose(w.control<QComboBox>("settingsMultiPV"), 2); },
         [&] { return viewModel->multiPV() == 3; }, "Halvmark_MultiPV", 3},
        {[&] { choose(w.control<QComboBox>("timeControl"), 1); },
         [&] { return viewModel->timeControl() == app::TimeControl::presets()[0]; },
         "Halvmark_TimeControl", QVariant()},
        {[&] { w.control<QCheckBox>("useOpeningBook")->setChecked(false); },
         [&] { return !viewModel->useOpeningBook(); }, "Halvmark_UseOpeningBook", false},
    };
    // All cases run one after another on one window, so each starts from the state the earlier
    // ones left. For example, maxDepth steps once from 8 (the value a reset restores) to 9.
    for (const auto& c : cases) {
        c.act();
        EXPECT_TRUE(c.holds()) << c.key;
        EXPECT_TRUE(settings->contains(QLatin1String(c.key))) << c.key;
        if (c.stored.isValid()) {
            EXPECT_EQ(settings->value(QLatin1String(c.key)).toString(), c.stored.toString())
                << c.key;
        }
    }
    // Titles with a point whatever the locale.
    QCoreApplication::processEvents();
    // The title writes a point as decimal separator even where the locale would write 1,5.
    // processEvents first lets queued notifications update the stepper titles.
    EXPECT_EQ(w.control<Stepper>("searchTimeLimit")->title(), QStringLiteral("Bedenkzeit: 1.5 s"));
    EXPECT_EQ(w.control<Stepper>("maxDepth")->title(), QStringLiteral("Suchtiefe: 9 Halbzüge"));
    // A change elsewhere shows at once.
    viewModel->setShowArrow(false);
    // showArrow is changed on the view model, not through the window, to show that the window
    // follows changes it did not cause itself.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.control<QCheckBox>("showArrow")->isChecked());
}

// Row visibility is read through rowShown only after processEvents, because the window updates its
// rows when the view model notifies it.
TEST_F(Settings, ConditionalRowsFollowTheViewModel) {
    auto& w = window();
    viewModel->setGameOpponent(app::GameOpponent::halvmark);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.rowShown("externalOpponent"));
    viewModel->setGameOpponent(app::GameOpponent::external);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.rowShown("externalOpponent"));
    // An external opponent without an engine path shows the missing-engine label. Setting a path
    // further down hides it again.
    EXPECT_FALSE(w.control<QLabel>("noEngineForOpponent")->isHidden());

    viewModel->setAnalysisEngine(app::AnalysisEngineChoice::external);
    QCoreApplication::processEvents();
    // External analysis with no engine shows the note row, and giving the view model an engine
    // path removes it.
    EXPECT_TRUE(w.rowShown("noEngineForAnalysis"));
    viewModel->setUciEnginePath(kHalvmarkUCI);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.rowShown("noEngineForAnalysis"));
    EXPECT_TRUE(w.control<QLabel>("noEngineForOpponent")->isHidden());

    // Elo: on at 1500, steps of 50 inside 1320 to 3190, off stores no limit.
    auto* limit = w.control<QCheckBox>("eloLimit");
    // The Elo stepper starts hidden because the limit checkbox is off and no limit is stored.
    auto* elo = w.control<Stepper>("elo");
    EXPECT_TRUE(elo->isHidden());
    // Turning the limit on stores 1500 at once, and the stepper then moves in steps of 50.
    limit->setChecked(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->externalEloLimit(), 1500);
    EXPECT_FALSE(elo->isHidden());
    EXPECT_EQ(elo->title(), QStringLiteral("Elo: 1500"));
    elo->stepUp();
    EXPECT_EQ(viewModel->externalEloLimit(), 1550);
    // From 1550, four steps down reach 1350. The fifth would give 1300, below the lower bound, so
    // the value stops at 1320, and the five remaining steps leave it there.
    for (int i = 0; i < 10; ++i)
        elo->stepDown();
    EXPECT_EQ(viewModel->externalEloLimit(), 1320);
    limit->setChecked(false);
    QCoreApplication::processEvents();
    // Off stores no limit at all: the optional is empty rather than holding zero.
    EXPECT_FALSE(viewModel->externalEloLimit());
    EXPECT_TRUE(elo->isHidden());
}

// The engine tab's buttons and the notes about a missing engine follow the view model's
// rules, which the operations obey.
TEST_F(Settings, EngineButtonsAndNotesFollowTheViewModelsRules) {
    auto& w = window();
    const QString tablesFolder = folder.path(); // holds no tables; only its choice counts
    // The four nested loops try all 16 combinations of engine, tables, opponent and analysis
    // choice. Each round sets all four inputs before checking, so nothing carries over from the
    // round before.
    for (const bool engine : {false, true})
        for (const bool tables : {false, true})
            for (const auto opponent : {app::GameOpponent::halvmark, app::GameOpponent::external})
                for (const auto analysis :
                     {app::AnalysisEngineChoice::halvmark, app::AnalysisEngineChoice::external}) {
                    viewModel->setUciEnginePath(engine ? std::optional(kHalvmarkUCI)
                                                       : std::nullopt);
                    viewModel->setSyzygyPath(tables ? std::optional(tablesFolder) : std::nullopt);
                    viewModel->setGameOpponent(opponent);
                    viewModel->setAnalysisEngine(analysis);
                    QCoreApplication::processEvents();
                    // The trace names the combination in any failure message, so a broken case
                    // among the 16 can be told apart.
                    SCOPED_TRACE(std::string(engine ? "engine" : "no engine") +
                                 (tables ? ", tables, " : ", ") +
                                 app::rawValue(opponent).toStdString() + ", " +
                                 app::rawValue(analysis).toStdString());
                    // Testing the engine depends on the engine path alone, whichever tables,
                    // opponent or analysis choice is set.
                    EXPECT_EQ(viewModel->canTestExternalEngine(), engine);
                    // Buttons and notes are compared with the view model's own predicates rather
                    // than with fixed values. The window must therefore mirror those rules and not
                    // compute its own.
                    EXPECT_EQ(w.control<QPushButton>("removeEngine")->isEnabled(),
                              viewModel->canRemoveExternalEngine());
                    EXPECT_EQ(w.control<QPushButton>("testEngine")->isEnabled(),
                              viewModel->canTestExternalEngine());
                    EXPECT_EQ(w.control<QPushButton>("removeSyzygy")->isEnabled(),
                              viewModel->canRemoveSyzygyFolder());
                    EXPECT_EQ(w.rowShown("externalOpponent"), viewModel->choosesExternalOpponent());
                    EXPECT_EQ(!w.control<QLabel>("noEngineForOpponent")->isHidden(),
                              viewModel->externalOpponentLacksEngine());
                    EXPECT_EQ(w.rowShown("noEngineForAnalysis"),
                              viewModel->analysisLacksExternalEngine());
                }
    // Removing clears the chosen engine and folder.
    w.control<QPushButton>("removeEngine")->click();
    // The last round left both an engine and a tables folder set, so both remove buttons are
    // enabled. Clicking them empties both paths.
    w.control<QPushButton>("removeSyzygy")->click();
    EXPECT_FALSE(viewModel->uciEnginePath());
    EXPECT_FALSE(viewModel->syzygyPath());
}

// Cancel and confirm both run on the same window. The question exists only while it is open, so
// resetQuestion() is null again after either button.
TEST_F(Settings, ResetKeepsEngineOptionsAndFolderAndCancelChangesNothing) {
    auto& w = window();
    viewModel->setUciEnginePath(kHalvmarkUCI);
    viewModel->setUciEngineOptions(QStringLiteral("Hash = 16"));
    // 12 differs from the default depth 8, so whether the reset happened can be seen afterwards.
    viewModel->setMaxDepth(12);

    w.control<QPushButton>("resetSettings")->click();
    ASSERT_TRUE(w.resetQuestion());
    EXPECT_EQ(w.resetQuestion()->text(), QStringLiteral("Alle Einstellungen zurücksetzen?"));
    EXPECT_EQ(w.resetQuestion()->windowTitle(), QStringLiteral("Halvmark"));
    // The dialog's buttons are found by object name, and cancelling must keep the depth at 12.
    w.resetQuestion()->findChild<QPushButton*>(QStringLiteral("cancelReset"))->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.resetQuestion());
    EXPECT_EQ(viewModel->maxDepth(), 12);

    w.control<QPushButton>("resetSettings")->click();
    ASSERT_TRUE(w.resetQuestion());
    w.resetQuestion()->findChild<QPushButton*>(QStringLiteral("confirmReset"))->click();
    QCoreApplication::processEvents();
    // Confirming restores the default depth 8, while the engine path and its option text keep
    // their values.
    EXPECT_EQ(viewModel->maxDepth(), 8);
    EXPECT_EQ(viewModel->uciEnginePath(), kHalvmarkUCI);
    EXPECT_EQ(viewModel->uciEngineOptions(), QStringLiteral("Hash = 16"));
    // The stepper title follows the reset as well, not only the view model.
    EXPECT_EQ(w.control<Stepper>("maxDepth")->title(), QStringLiteral("Suchtiefe: 8 Halbzüge"));
}

// With no engine chosen, the path label says none is chosen, and both the remove and the test
// buttons are disabled.
TEST_F(Settings, EngineChoiceTestsTheConnectionAndNamesUnknownOptions) {
    auto& w = window();
    EXPECT_EQ(w.control<QLabel>("enginePath")->text(), QStringLiteral("keine gewählt"));
    EXPECT_FALSE(w.control<QPushButton>("removeEngine")->isEnabled());
    EXPECT_FALSE(w.control<QPushButton>("testEngine")->isEnabled());

    // Foo is an option the engine does not announce, so after the connection test the warning row
    // has to name it.
    viewModel->setUciEngineOptions(QStringLiteral("Foo = 1"));
    nextFile = kHalvmarkUCI;
    // Choosing a file sets the path and starts a connection test that finishes later. The wait
    // ends as soon as either an engine name or an error arrives.
    w.control<QPushButton>("chooseEngine")->click();
    ASSERT_TRUE(
        waitUntil([&] { return viewModel->externalEngineName() || viewModel->externalError(); },
                  kEngineWaitMilliseconds));
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.rowShown("connected"));
    EXPECT_TRUE(w.control<IconText>("connected")
                    ->textLabel()
                    ->text()
                    .startsWith(QStringLiteral("Verbunden: ")));
    EXPECT_TRUE(w.rowShown("optionWarning"));
    EXPECT_TRUE(
        w.control<IconText>("optionWarning")->textLabel()->text().contains(QStringLiteral("Foo")));
    EXPECT_TRUE(w.rowShown("announcedOptions"));
    // The toggle's count equals the number of options the connected engine announced, whatever
    // that number is.
    EXPECT_EQ(w.control<QToolButton>("announcedToggle")->text(),
              QStringLiteral("Optionen dieser Engine (%1)")
                  .arg(viewModel->externalEngineOptions().size()));
    EXPECT_EQ(w.control<QPlainTextEdit>("engineOptions")->accessibleName(),
              QStringLiteral("Optionen der externen Engine"));

    // A cancelled chooser changes nothing.
    nextFile.reset();
    // The chooser now returns nullopt, and the earlier engine path must stay in place.
    w.control<QPushButton>("chooseEngine")->click();
    EXPECT_EQ(viewModel->uciEnginePath(), kHalvmarkUCI);
}

// One option a line: Tab moves on to the next control instead of typing a tab.
TEST_F(Settings, TabLeavesTheEngineOptionsField) {
    // A QPlainTextEdit inserts a tab character by default. Here the text and the stored options
    // must both stay exactly as they were set.
    auto& w = window();
    auto* options = w.control<QPlainTextEdit>("engineOptions");
    options->setPlainText(QStringLiteral("Hash = 16"));
    QTest::keyClick(options, Qt::Key_Tab);
    EXPECT_EQ(options->toPlainText(), QStringLiteral("Hash = 16"));
    EXPECT_EQ(viewModel->uciEngineOptions(), QStringLiteral("Hash = 16"));
}

// Tab walks the engine tab from top to bottom, the suggested engines included (they are made
// after the rest of the window), and the multi-line options field shows when it has the focus.
TEST_F(Settings, TheEngineTabIsWalkedTopToBottomAndMarksTheFocusedField) {
    // Two suggestions are set before the window is built, so their buttons take part in the tab
    // order being checked.
    suggestions = {QStringLiteral("/usr/games/a"), QStringLiteral("/usr/games/b")};
    auto& w = window();
    // Tab key clicks move the focus only in the active window.
    QApplication::setActiveWindow(&w);
    // Index 3 is the engine tab, going by the tab titles checked in
    // WidthIsFixedAndHeightFollowsTheTab.
    w.tabs()->setCurrentIndex(3);
    QCoreApplication::processEvents();
    QWidget* page = w.tabs()->currentWidget();
    const auto name = [](const QWidget* control) {
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        return control->objectName() + (button ? QStringLiteral(" ") + button->text() : QString());
    };
    // The controls a Tab stops at, in the order they are shown: row by row, left to right.
    QList<QWidget*> shown;
    // Only controls that are visible on the page, enabled and accept Tab focus can be stops.
    for (QWidget* control : page->findChildren<QWidget*>())
        if (control->isVisibleTo(page) && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            shown << control;
    // Sorting by top and then by left gives the reading order on screen, so two controls on one
    // row are ordered by their x position.
    std::sort(shown.begin(), shown.end(), [&](const QWidget* a, const QWidget* b) {
        const QPoint at = a->mapTo(page, QPoint(0, 0)), bt = b->mapTo(page, QPoint(0, 0));
        return std::pair(at.y(), at.x()) < std::pair(bt.y(), bt.x());
    });
    ASSERT_GE(shown.size(), 5); // choose, two suggestions, options, choose folder
    QStringList expected, walked;
    // Starting from the first control, each round records the focus owner and then presses Tab.
    // walked equals expected only if every Tab lands on the next control in reading order.
    shown.front()->setFocus(Qt::TabFocusReason);
    for (QWidget* control : shown) {
        expected << name(control);
        walked << name(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(walked, expected);

    // The frame around the field changes with the focus (inside it the text cursor blinks).
    auto* options = w.control<QPlainTextEdit>("engineOptions");
    // The border of the grabbed field is collected: its two top rows, its bottom row, its two left
    // columns and its right column. Comparing only this ring keeps the blinking cursor inside the
    // field out of the comparison.
    const auto frame = [&] {
        const QImage image = options->grab().toImage();
        QList<QRgb> ring;
        for (int x = 0; x < image.width(); ++x)
            ring << image.pixel(x, 0) << image.pixel(x, 1) << image.pixel(x, image.height() - 1);
        for (int y = 0; y < image.height(); ++y)
            ring << image.pixel(0, y) << image.pixel(1, y) << image.pixel(image.width() - 1, y);
        return ring;
    };
    // The focus first moves to another control, so the unfocused ring is taken while the field
    // does not have the focus.
    shown.front()->setFocus(Qt::TabFocusReason);
    const QList<QRgb> unfocused = frame();
    options->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(options->hasFocus());
    EXPECT_NE(frame(), unfocused);
}

// Two failures are tried: a plain file that cannot be run, and a script that answers once and then
// exits.
TEST_F(Settings, EngineFailuresEndInTheErrorRow) {
    sendrovi::testing::FakeEngines fakes;
    auto& w = window();
    // The script reads one line, prints an id name and exits, so it never sends uciok.
    const std::string silent = fakes.script("mute", "read line; echo 'id name Mute'; exit 0\n");
    const QString plainFile = folder.filePath("not-an-engine.txt");
    // Opening the file for writing creates it empty. The temporary QFile closes it at the end of
    // the statement.
    QFile(plainFile).open(QIODevice::WriteOnly);

    nextFile = plainFile;
    w.control<QPushButton>("chooseEngine")->click();
    ASSERT_TRUE(waitUntil([&] { return viewModel->externalError().has_value(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.control<IconText>("engineError")->textLabel()->text(),
              QStringLiteral("„") + plainFile + QStringLiteral("“ ist keine ausführbare Datei."));

    nextFile = QString::fromStdString(silent);
    w.control<QPushButton>("chooseEngine")->click();
    QCoreApplication::processEvents();
    // A new choice clears the previous error at once, before the new test has finished.
    EXPECT_FALSE(w.rowShown("engineError")); // cleared when the test starts
    // The longer timeout covers the time the check needs before it gives up waiting for uciok.
    ASSERT_TRUE(waitUntil([&] { return viewModel->externalError().has_value(); }, 30000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.rowShown("engineError"));
    EXPECT_EQ(w.control<IconText>("engineError")->textLabel()->text(),
              QStringLiteral("Das Programm antwortet nicht als UCI-Engine (kein „uciok“)."));
    EXPECT_FALSE(w.rowShown("connected"));
}

// Clicking a suggestion makes it the engine path and removes its own button, which leaves only the
// other suggestion.
TEST_F(Settings, SuggestionsSkipTheChosenPath) {
    suggestions = {QStringLiteral("/usr/games/a"), QStringLiteral("/usr/games/b")};
    auto& w = window();
    EXPECT_EQ(w.findChildren<QPushButton*>(QStringLiteral("suggestion")).size(), 2);
    w.findChildren<QPushButton*>(QStringLiteral("suggestion")).front()->click();
    EXPECT_EQ(viewModel->uciEnginePath(), QStringLiteral("/usr/games/a"));
    QCoreApplication::processEvents();
    const auto left = w.findChildren<QPushButton*>(QStringLiteral("suggestion"));
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.front()->text(), QStringLiteral("Gefunden: /usr/games/b verwenden"));
}

// Three folders are chosen in turn: the test tables, an empty folder, and a folder with damaged
// files. Loading runs in the background, so every choice waits until isLoadingSyzygy is false.
TEST_F(Settings, SyzygyFolders) {
    auto& w = window();
    EXPECT_EQ(w.control<QLabel>("syzygyValue")->text(), QStringLiteral("keine gewählt"));
    EXPECT_FALSE(w.rowShown("syzygyPath"));
    nextFolder = QStringLiteral(HALVMARK_TEST_DATA_DIR "/syzygy");
    w.control<QPushButton>("chooseSyzygy")->click();
    ASSERT_TRUE(waitUntil([&] { return !viewModel->isLoadingSyzygy(); }));
    QCoreApplication::processEvents();
    // The test data tables reach four pieces, and the path row appears once a folder is chosen.
    EXPECT_EQ(w.control<QLabel>("syzygyValue")->text(), QStringLiteral("bis 4 Steine"));
    EXPECT_TRUE(w.rowShown("syzygyPath"));

    nextFolder = folder.path(); // no tables in it
    w.control<QPushButton>("chooseSyzygy")->click();
    ASSERT_TRUE(waitUntil([&] { return !viewModel->isLoadingSyzygy(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.control<QLabel>("syzygyValue")->text(), QStringLiteral("Ordner ohne Tabellen"));
    // An empty folder shows up in the value label and produces no warning row.
    EXPECT_FALSE(w.rowShown("syzygyWarning"));

    // Damaged table files are left out and named, the first five of them; the rest loads.
    const QString damaged = folder.filePath(QStringLiteral("damaged"));
    ASSERT_TRUE(QDir().mkpath(damaged));
    // KRvK is copied from the test data as the one valid table, so the part that loads reaches
    // three pieces.
    ASSERT_TRUE(QFile::copy(QStringLiteral(HALVMARK_TEST_DATA_DIR "/syzygy/KRvK.rtbw"),
                            damaged + QStringLiteral("/KRvK.rtbw")));
    // Seven files get a wrong header: five are named in the warning and the other two are only
    // counted in its last line.
    for (const char* name : {"KBvK", "KNvK", "KPvK", "KQvK", "KQvKQ", "KRvKR", "KBvKB"}) {
        QFile file(damaged + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".rtbw"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keine Tabelle");
    }
    nextFolder = damaged;
    w.control<QPushButton>("chooseSyzygy")->click();
    ASSERT_TRUE(waitUntil([&] { return !viewModel->isLoadingSyzygy(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.control<QLabel>("syzygyValue")->text(), QStringLiteral("bis 3 Steine"));
    EXPECT_TRUE(w.rowShown("syzygyWarning"));
    QStringList lines;
    // The expected names come in sorted order rather than in the order the files were written:
    // KBvKB follows KBvK.
    for (const char* name : {"KBvK", "KBvKB", "KNvK", "KPvK", "KQvK"})
        lines << QStringLiteral("Syzygy-Datei %1.rtbw nicht verwendet: keine gültige Syzygy-Tabelle "
                                "(falsche Kennung)")
                     .arg(QLatin1String(name));
    // 7 damaged files minus the 5 named ones leaves 2 for the last line.
    lines << QStringLiteral("… und 2 weitere");
    EXPECT_EQ(w.control<IconText>("syzygyWarning")->textLabel()->text(), lines.join(QLatin1Char('\n')));

    // Removing clears the value and the path row at once. The warning goes only after loading has
    // finished, so the test waits before checking it.
    w.control<QPushButton>("removeSyzygy")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.control<QLabel>("syzygyValue")->text(), QStringLiteral("keine gewählt"));
    EXPECT_FALSE(w.rowShown("syzygyPath"));
    ASSERT_TRUE(waitUntil([&] { return !viewModel->isLoadingSyzygy(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.rowShown("syzygyWarning"));
    EXPECT_FALSE(w.control<QPushButton>("removeSyzygy")->isEnabled());
}

TEST_F(Settings, LanguageAndUpdateKeys) {
    auto& w = window();
    auto* language = w.control<QComboBox>("language");
    // Index 0 is the system entry. The loop then checks that the item order matches the integer
    // values of AppLanguage.
    EXPECT_EQ(language->currentIndex(), 0);
    EXPECT_TRUE(language->currentText().endsWith(QStringLiteral("  Wie das System")));
    // The same entries as the header's language menu.
    for (const app::AppLanguage entry : app::appLanguage::allCases)
        EXPECT_EQ(language->itemText(int(entry)), app::appLanguage::entryText(entry));
    EXPECT_FALSE(w.rowShown("languageNote"));
    // Setting the index alone, without emitting activated, already stores the language in the
    // settings.
    language->setCurrentIndex(1);
    EXPECT_EQ(app::appLanguage::current(*settings), app::AppLanguage::german);
    // The note stays visible after any change, even when the choice returns to its starting value.
    EXPECT_TRUE(w.rowShown("languageNote"));
    language->setCurrentIndex(0);
    EXPECT_EQ(app::appLanguage::current(*settings), app::AppLanguage::system);
    EXPECT_TRUE(w.rowShown("languageNote"));

    // Changed through the header menu meanwhile: showing the tab adopts it.
    app::appLanguage::choose(app::AppLanguage::french, *settings);
    // Index 4 is the general tab. Showing it reads the stored language again, so a choice made
    // elsewhere replaces the combo's old index.
    w.tabs()->setCurrentIndex(4);
    EXPECT_EQ(language->currentIndex(), int(app::AppLanguage::french));

    auto* check = w.control<QCheckBox>("checkAtLaunch");
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(check->isEnabled());
    EXPECT_FALSE(w.rowShown("updatesUnavailable"));
    check->setChecked(false);
    EXPECT_FALSE(checksAtLaunch);
    check->setChecked(true);
    EXPECT_TRUE(checksAtLaunch);
    EXPECT_EQ(w.control<QLabel>("installedVersion")->text(), QStringLiteral("2.3.4"));
    EXPECT_EQ(w.control<QLabel>("feedAddress")->text(),
              QStringLiteral("https://example.org/appcast.json"));
    // The window keeps no update key of its own in the application's settings.
    EXPECT_TRUE(settings->allKeys().filter(QStringLiteral("update")).isEmpty());

    // The reset touches neither.
    check->setChecked(false);
    // resetSettings leaves both the service's launch-check choice and the stored language as they
    // were.
    viewModel->resetSettings();
    EXPECT_FALSE(checksAtLaunch);
    EXPECT_EQ(app::appLanguage::current(*settings), app::AppLanguage::french);
}

// A build that never checks for updates says why, and offers no check at launch; the stored
// choice stays as it was.
TEST_F(Settings, ABuildThatCannotUpdateShowsWhyItDoesNotCheck) {
    // The reason is set before the window is built. checksAtLaunch then reads false, and the box
    // shows unchecked and disabled while the fixture's own field stays true.
    updatesUnavailable = QStringLiteral("Dieser Build enthält keinen Release-Schlüssel.");
    auto& w = window();
    w.tabs()->setCurrentIndex(4);
    auto* check = w.control<QCheckBox>("checkAtLaunch");
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_TRUE(w.rowShown("updatesUnavailable"));
    EXPECT_EQ(w.control<QLabel>("updatesUnavailable")->text(), *updatesUnavailable);
    EXPECT_TRUE(checksAtLaunch);
}

// The width stays 480 on every tab, while the height follows the current tab's content.
TEST_F(Settings, WidthIsFixedAndHeightFollowsTheTab) {
    auto& w = window();
    EXPECT_EQ(w.width(), 480);
    QStringList titles;
    for (int i = 0; i < w.tabs()->count(); ++i)
        titles << w.tabs()->tabText(i);
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Brett"), QStringLiteral("Löser"),
                                   QStringLiteral("Spiel"), QStringLiteral("Engine"),
                                   QStringLiteral("Allgemein")}));
    const int boardHeight = w.height();
    w.tabs()->setCurrentIndex(3);
    QCoreApplication::processEvents();
    // The engine tab is taller than the board tab, and switching back restores exactly the board
    // tab's height.
    EXPECT_GT(w.height(), boardHeight);
    w.tabs()->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.height(), boardHeight);

    // Rows that appear on the shown page grow the window at once: the Elo stepper.
    viewModel->setGameOpponent(app::GameOpponent::external);
    // The play tab is shown first with an external opponent. Setting a limit then adds the Elo
    // stepper row, which must grow the window while the page is on screen.
    w.tabs()->setCurrentIndex(2);
    QCoreApplication::processEvents();
    const int playHeight = w.height();
    viewModel->setExternalEloLimit(1500);
    QCoreApplication::processEvents();
    EXPECT_GT(w.height(), playHeight);
    // analysisSecondsPerMove serves as the page's last row, and its bottom edge must lie inside
    // the window.
    auto* last = w.findChild<QWidget*>(QStringLiteral("analysisSecondsPerMove"));
    ASSERT_NE(last, nullptr);
    EXPECT_LE(last->mapTo(&w, QPoint(0, last->height())).y(), w.height());
}

using Help = PanelFixture;

// The window is shown at 1200 by 700. The topics must come in a fixed order, the column must be no
// wider than 640, and each text label must wrap within 592.
TEST_F(Help, TopicsInOrderWrappedInANarrowColumn) {
    HelpWindow help;
    help.resize(1200, 700);
    help.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(help.minimumSize(), QSize(520, 480));
    const auto titles = help.findChildren<QLabel*>(QStringLiteral("helpTitle"));
    QStringList names;
    for (QLabel* title : titles)
        names << title->text();
    EXPECT_EQ(names, (QStringList{"FEN", "PGN", "Suchgrenzen", "Aufgabenziele", "Taktik-Trainer",
                                  "Gegen die Engine", "Endspieldatenbanken", "Externe Engine",
                                  "Partieanalyse", "Eröffnungsbuch", "Tastatur"}));
    auto* column = help.findChild<QWidget*>(QStringLiteral("helpColumn"));
    EXPECT_LE(column->width(), 640);
    for (QLabel* text : help.findChildren<QLabel*>(QStringLiteral("helpText"))) {
        EXPECT_TRUE(text->wordWrap());
        EXPECT_LE(text->width(), 592);
        // heightForWidth gives the height a wrapped label needs at its current width. An actual
        // height below it would cut text off.
        EXPECT_GE(text->height(), text->heightForWidth(text->width()));
    }
}

} // namespace
} // namespace sendrovi::panels::testing
