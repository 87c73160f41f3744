/*
 * Widget tests that drive the tactics trainer view against a real view model whose puzzle client
 * talks to a loopback server, and check that buttons, banners, chips and menus follow the view
 * model's state. The fixture below builds the view on demand from the view model the base fixture
 * makes. Each test picks the server's reply by setting `answer`, which must be set before the
 * request it should shape is sent. Most checks click a widget found by object name, then wait on
 * the view model or process events before reading widgets back, because the view updates at the
 * end of an event-loop turn.
 */
#include "TrainerPanelsFixture.h"

#include "models/AppLanguage.h"
#include "panels/TacticsTrainerView.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QUuid>

using namespace sendrovi;
using namespace sendrovi::app;
using namespace sendrovi::panels;
using namespace sendrovi::panels::testing;

namespace {

// Adds a lazily built view on top of the panels fixture. The view is made from `*viewModel`, so it
// has to be destroyed before the base fixture tears the view model down.
class TrainerView : public TrainerPanelsFixture {
protected:
    std::unique_ptr<TacticsTrainerView> view;
    // Makes the view model only if no earlier `make()` did, so a test can fill the store and call
    // `make()` itself first. The view is shown so that `isVisibleTo` and the enabled states come
    // from a live widget.
    TacticsTrainerView& makeView() {
        if (!viewModel) make();
        view = std::make_unique<TacticsTrainerView>(*viewModel);
        view->show();
        return *view;
    }
    void TearDown() override {
        // The view goes first, because it was built from `*viewModel` and must not outlive it.
        view.reset();
        TrainerPanelsFixture::TearDown();
    }
    // Looks a child up by object name through `child()`, which processes pending events first and
    // records a failure when nothing matches. Callers dereference the result directly.
    template <typename T = QPushButton> T* find(const char* name) {
        return child<T>(view.get(), name);
    }
    // Uses visibility relative to the view, so the answer depends only on this widget and its
    // ancestors below the view.
    bool shown(const char* name) { return find<QWidget>(name)->isVisibleTo(view.get()); }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    // With the fixture's default answer, the server replies with the FEN fixture. A fatal failure
    // in the `ASSERT` returns only from this helper, not from the calling test.
    void loadFenPuzzle() {
        viewModel->loadLichessPuzzleById(QStringLiteral("Ab12C"));
        ASSERT_TRUE(waitUntil([&] { return viewModel->activeOnlinePuzzle().has_value(); }));
    }
};

// Records the addresses the desktop would open.
class UrlRecorder final : public QObject {
    Q_OBJECT
public:
    // Every URL handed to `open`, in the order the desktop services passed them.
    QList<QUrl> opened;
public slots:
    // Registered by its name as a string in `setUrlHandler`, so it has to stay a slot with this
    // signature.
    void open(const QUrl& url) { opened << url; }
};

} // namespace

TEST_F(TrainerView, ADelayedDailyPuzzleShowsTheLoadingBannerAndCanBeCancelled) {
    // The first answer is held back: only the client can end that exchange.
    answer = [](const LoopbackRequest&) { return jsonAnswer(fixtures::kGameAnswer, 200, -1); };
    makeView();
    // Before any fetch, the built-in puzzle's preset menu is shown and the online box's
    // local-puzzles menu is hidden.
    EXPECT_FALSE(shown("loadingBanner"));
    EXPECT_TRUE(shown("presetMenu"));
    EXPECT_FALSE(shown("localPuzzlesMenu"));
    // The click starts the fetch. The three fetch buttons turn off, while the filter, load-by-id
    // and saved-puzzles controls stay usable.
    find("dailyPuzzle")->click();
    EXPECT_TRUE(shown("loadingBanner"));
    EXPECT_FALSE(find("dailyPuzzle")->isEnabled());
    EXPECT_FALSE(find("newOnlinePuzzle")->isEnabled());
    EXPECT_FALSE(find("nextPuzzle")->isEnabled());
    EXPECT_TRUE(find<QToolButton>("filterMenu")->isEnabled());
    EXPECT_TRUE(find("loadById")->isEnabled());
    EXPECT_TRUE(find("savedPuzzles")->isEnabled());
    // Loading leaves the help to its own rule.
    EXPECT_EQ(find("hint")->isEnabled(), viewModel->canShowHint());
    EXPECT_TRUE(shown("feedbackBanner"));

    // Waits until the request reaches the server before cancelling, so the cancel ends a live
    // exchange rather than one that was never sent.
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }));
    find("cancelFetch")->click();
    EXPECT_FALSE(shown("loadingBanner"));
    EXPECT_TRUE(find("dailyPuzzle")->isEnabled());
    // The request is given up, so no answer can come any more.
    ASSERT_TRUE(waitUntil([&] { return server.hangUps() == 1; }));
    // After the cancel, no puzzle becomes active and no error banner appears.
    EXPECT_FALSE(viewModel->activeOnlinePuzzle());
    EXPECT_FALSE(shown("errorBanner"));

    // The second attempt is answered at once, so the puzzle arrives and the title, rating and side
    // labels are filled from the game fixture.
    answer = [](const LoopbackRequest&) { return jsonAnswer(fixtures::kGameAnswer); };
    find("dailyPuzzle")->click();
    ASSERT_TRUE(waitUntil([&] { return viewModel->activeOnlinePuzzle().has_value(); }));
    EXPECT_FALSE(shown("loadingBanner"));
    EXPECT_EQ(text("onlineTitle"), QStringLiteral("Lichess #K69di"));
    EXPECT_EQ(text("ratingChip"), QStringLiteral("Wertung: 1043"));
    EXPECT_EQ(text("onlineSide"), QStringLiteral("Weiß zieht (am Zug)"));
    EXPECT_FALSE(shown("presetMenu"));
    EXPECT_TRUE(shown("localPuzzlesMenu"));
    EXPECT_EQ(find("nextPuzzle")->text(), QStringLiteral("Nächste Online-Aufgabe"));
    // The theme chips must match `themeDisplayNames` in the same order, and this fixture yields
    // three of them.
    QStringList chips;
    for (QLabel* chip : view->findChildren<QLabel*>(QStringLiteral("themeChip")))
        chips << chip->text();
    QStringList expected;
    for (const QString& name : viewModel->activeOnlinePuzzle()->themeDisplayNames())
        expected << name;
    EXPECT_EQ(chips, expected);
    EXPECT_EQ(chips.size(), 3);

    // Back to a built-in puzzle through the online box's menu.
    find<QToolButton>("localPuzzlesMenu")->menu()->actions().first()->trigger();
    EXPECT_FALSE(viewModel->activeOnlinePuzzle());
    EXPECT_TRUE(shown("presetMenu"));
    // The menu's first action picks the first sample preset, so its title must show.
    EXPECT_EQ(text("presetTitle"), SolverViewModel::samplePresets().front().title);
    EXPECT_EQ(find("nextPuzzle")->text(), QStringLiteral("Nächstes Rätsel"));
}

TEST_F(TrainerView, ServiceErrorsShowTheirBannerAndCloseAlone) {
    // The view is built on the first pass and reused on the second. The 429 pass therefore also
    // checks that closing the 404 banner left the view ready for another error.
    for (const int status : {404, 429}) {
        SCOPED_TRACE(status);
        // `status` is captured by value because the lambda is stored in `answer` and outlives this
        // loop iteration.
        answer = [status](const LoopbackRequest&) { return jsonAnswer("{}", status); };
        if (!view) makeView();
        find("dailyPuzzle")->click();
        // Waits for loading to end rather than for the error itself, then asserts that a message
        // exists.
        ASSERT_TRUE(waitUntil([&] { return !viewModel->isOnlineLoading(); }));
        ASSERT_TRUE(viewModel->onlineErrorMessage());
        EXPECT_TRUE(shown("errorBanner"));
        EXPECT_EQ(text("errorText"), *viewModel->onlineErrorMessage());
        // Plain text format keeps the service's message from being read as rich text.
        EXPECT_EQ(find<QLabel>("errorText")->textFormat(), Qt::PlainText);
        EXPECT_TRUE(shown("feedbackBanner"));
        find("closeError")->click();
        EXPECT_FALSE(shown("errorBanner"));
        // Closing the banner also clears the view model's message, while the feedback banner
        // stays.
        EXPECT_TRUE(shown("feedbackBanner"));
        EXPECT_EQ(viewModel->onlineErrorMessage(), std::nullopt);
    }
}

TEST_F(TrainerView, SaveToggleFlipsTwiceAndStaysWhenTheStoreCannotBeWritten) {
    makeView();
    loadFenPuzzle();
    EXPECT_EQ(find("saveToggle")->text(), QStringLiteral("Merken"));
    // Each click flips the saved state, and the saved-puzzles button counts the saved puzzles,
    // here one.
    find("saveToggle")->click();
    EXPECT_EQ(find("saveToggle")->text(), QStringLiteral("Gemerkt"));
    EXPECT_EQ(find("savedPuzzles")->text(), QStringLiteral("Gemerkte (1)"));
    find("saveToggle")->click();
    EXPECT_EQ(find("saveToggle")->text(), QStringLiteral("Merken"));

    // A file where the store's folder belongs: nothing can be written below it, not even by
    // root.
    ASSERT_TRUE(QDir(storageFolder()).removeRecursively());
    QFile blocker(storageFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // With writing impossible, the toggle must not claim a save it could not make. The failure is
    // reported through the online error message instead.
    find("saveToggle")->click();
    EXPECT_EQ(find("saveToggle")->text(), QStringLiteral("Merken"));
    EXPECT_EQ(find("savedPuzzles")->text(), QStringLiteral("Gemerkte (0)"));
    EXPECT_TRUE(viewModel->onlineErrorMessage()) << "the failed save is told";
    ASSERT_TRUE(blocker.remove());
}

TEST_F(TrainerView, FilterChoicesReachTheNextRequestAndTheLabel) {
    makeView();
    auto* filter = find<QToolButton>("filterMenu");
    // The label starts on the default theme, `mateIn1`, shown by its localized name.
    EXPECT_EQ(filter->text(),
              QStringLiteral("Filter: ") + LichessTheme::localizedName(QStringLiteral("mateIn1")));
    // Triggers the first non-separator action with exactly this text and records a failure if none
    // matches. `return action->trigger()` returns void, so it only ends the search.
    const auto choose = [&](const QString& label) {
        for (QAction* action : filter->menu()->actions())
            if (action->text() == label && !action->isSeparator()) return action->trigger();
        ADD_FAILURE() << label.toStdString();
    };
    QString forkName;
    // Takes the fork theme's German name from `popularThemes` instead of writing it into the test.
    for (const LichessTheme& theme : LichessTheme::popularThemes())
        if (theme.id == QLatin1String("fork")) forkName = theme.germanName;
    ASSERT_FALSE(forkName.isEmpty());
    choose(forkName);
    choose(QStringLiteral("Sehr schwer (+600)"));
    choose(QStringLiteral("Schwarz"));
    // Lets the view take in the three choices before they are read back.
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->selectedOnlineTheme(), QStringLiteral("fork"));
    EXPECT_EQ(viewModel->selectedOnlineDifficulty(), LichessPuzzleDifficulty::hardest);
    EXPECT_EQ(viewModel->selectedOnlineColor(), Color::black);
    EXPECT_EQ(filter->text(), QStringLiteral("Filter: ") + forkName);
    // Counts checked actions over the whole menu. One theme, one difficulty and one colour should
    // be checked, giving 3.
    int checked = 0;
    for (QAction* action : filter->menu()->actions())
        checked += action->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 3) << "one choice per section";

    // The next fetch must carry all three choices as query parts of the request target.
    find("newOnlinePuzzle")->click();
    ASSERT_TRUE(waitUntil([&] { return !viewModel->isOnlineLoading(); }));
    ASSERT_FALSE(server.requests().isEmpty());
    const QByteArray target = server.requests().last().target;
    EXPECT_TRUE(target.contains("angle=fork")) << target.constData();
    EXPECT_TRUE(target.contains("difficulty=hardest")) << target.constData();
    EXPECT_TRUE(target.contains("color=black")) << target.constData();

    // The "any" colour entry clears the colour choice back to nullopt.
    choose(QStringLiteral("Beliebig (Zufall)"));
    EXPECT_EQ(viewModel->selectedOnlineColor(), std::nullopt);
    // A theme set from outside the menu that matches no entry must leave every action carrying
    // string data unchecked; those actions are taken here as the theme entries.
    viewModel->setSelectedOnlineTheme(QStringLiteral("someUnknownTheme"));
    QCoreApplication::processEvents();
    for (QAction* action : filter->menu()->actions())
        if (action->data().typeId() == QMetaType::QString) {
            EXPECT_FALSE(action->isChecked());
        }
}

TEST_F(TrainerView, TheSolutionOfAMateInOneSolvesAndDisablesHintAndSolution) {
    makeView();
    loadFenPuzzle();
    EXPECT_TRUE(find("solution")->isEnabled());
    // Solved is awaited rather than checked at once, because the state may change after the click
    // returns.
    find("solution")->click();
    ASSERT_TRUE(waitUntil([&] { return viewModel->trainerState() == TrainerState::solved; }));
    EXPECT_FALSE(find("hint")->isEnabled());
    EXPECT_FALSE(find("solution")->isEnabled());
    EXPECT_TRUE(find("restart")->isEnabled());
    EXPECT_TRUE(find("progress")->isEnabled());
    EXPECT_FALSE(shown("takeBack"));
    // The feedback title is the view model's message when one is set, and otherwise the default
    // solved title.
    EXPECT_EQ(text("feedbackTitle"),
              viewModel->trainerFeedbackMessage().value_or(QStringLiteral("Aufgabe gelöst! 🏆")));
}

TEST_F(TrainerView, TheMotifMenuPassesTheRawMotif) {
    makeView();
    auto* menu = find<QToolButton>("motifMenu");
    EXPECT_TRUE(menu->isEnabled());
    const auto motifs = viewModel->trainableMotifs();
    const auto actions = menu->menu()->actions();
    // There must be one action per trainable motif, in the same order. The text is the display
    // name and the data is the raw motif string.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(motifs.size()));
    for (std::size_t i = 0; i < motifs.size(); ++i) {
        EXPECT_EQ(actions[static_cast<qsizetype>(i)]->text(),
                  puzzleCategory::displayName(motifs[i]));
        EXPECT_EQ(actions[static_cast<qsizetype>(i)]->data().toString(), motifs[i]);
    }
    // The action is picked by its raw data, and the preset category must equal that raw value.
    // This shows the menu passes the raw motif, not the display name.
    for (QAction* action : actions)
        if (action->data().toString() == QLatin1String("Matt in 2")) action->trigger();
    EXPECT_EQ(viewModel->currentPreset().category, QStringLiteral("Matt in 2"));
}

TEST_F(TrainerView, RepeatingARecordOfADeletedPuzzleChangesNothing) {
    TrainingRecord record;
    // The record points to a library puzzle under a fresh random id. Its two failures make it
    // eligible for repeating, as the enabled button below shows.
    record.key =
        QStringLiteral("library:") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    record.title = QStringLiteral("Gelöschte Aufgabe");
    record.reference = TrainingReference::library(QUuid::createUuid());
    record.attempts = 2;
    record.failures = 2;
    record.lastOutcome = TrainingOutcome::failed;
    record.lastPlayed = now.addDays(-3);
    // The record is saved before `make()`, so the view model reads it when it is built. `makeView`
    // then reuses that view model.
    store().saveTraining({record});
    make();
    makeView();
    const PuzzlePreset before = viewModel->currentPreset();
    EXPECT_TRUE(find("repeatDifficult")->isEnabled());
    EXPECT_EQ(find("repeatDifficult")->isEnabled(), viewModel->canRepeatDifficultPuzzle());
    EXPECT_EQ(find<QToolButton>("motifMenu")->isEnabled(), viewModel->canTrainMotifs());
    EXPECT_FALSE(find("repeatDifficult")->toolTip().isEmpty());
    find("repeatDifficult")->click();
    // Repeating a puzzle that no longer exists leaves the current preset unchanged.
    EXPECT_EQ(viewModel->currentPreset(), before);
}

TEST_F(TrainerView, RepeatingIsDisabledWithoutRecordsToRepeat) {
    makeView();
    // Without stored records, both the button and the view model's flag are off.
    EXPECT_FALSE(find("repeatDifficult")->isEnabled());
    EXPECT_FALSE(viewModel->canRepeatDifficultPuzzle());
}

TEST_F(TrainerView, ThePageLinkOpensOnlyWebAddresses) {
    UrlRecorder recorder;
    // Routes each scheme, including `file` and a custom one, to the recorder. This way no real
    // program starts and every open attempt is seen.
    for (const char* scheme : {"https", "http", "file", "x-run"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    makeView();
    loadFenPuzzle();
    OnlinePuzzle puzzle = *viewModel->activeOnlinePuzzle();
    for (const char* address :
         {"file:///usr/bin/xterm", "x-run://start", "https://lichess.org/training/Ab12C"}) {
        puzzle.sourceURL = QUrl(QString::fromLatin1(address));
        // Restarts the trainer with the same puzzle under a new source address before each click,
        // so the link uses that address.
        viewModel->startTrainer(puzzle);
        find("pageLink")->click();
    }
    // The handlers are removed before the assertions, since a failed `ASSERT` would return and
    // leave them installed.
    for (const char* scheme : {"https", "http", "file", "x-run"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    // Only the https address reaches the recorder; the file and custom-scheme addresses are
    // refused.
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.front(), QUrl(QStringLiteral("https://lichess.org/training/Ab12C")));
}

TEST_F(TrainerView, WrongMovesOfferTheTintedTakeBack) {
    makeView();
    loadFenPuzzle();
    // The message contains markup so the test can show it is displayed literally.
    viewModel->setTrainerFeedbackMessage(QStringLiteral("<b>kein</b> Matt"));
    QCoreApplication::processEvents();
    // `processEvents` after each setter lets the view catch up before it is read.
    viewModel->setTrainerState(TrainerState::wrongMove);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown("takeBack"));
    // A wrong move keeps its fixed title and puts the message in the subtitle.
    EXPECT_EQ(text("feedbackTitle"), QStringLiteral("Nicht der beste Zug"));
    EXPECT_EQ(text("feedbackSubtitle"), QStringLiteral("<b>kein</b> Matt"));
    EXPECT_EQ(find<QLabel>("feedbackSubtitle")->textFormat(), Qt::PlainText);
    EXPECT_FALSE(find("hint")->isEnabled()) << "no help until the wrong move is taken back";
    // Switching to `hintActive` hides the take-back and turns help on again.
    viewModel->setTrainerState(TrainerState::hintActive);
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown("takeBack"));
    EXPECT_TRUE(find("hint")->isEnabled());
}

// "Tipp" and "Lösung" are enabled exactly when the view model would act on them: not after
// a move while the reply or the verdict is pending, nor on a wrong move.
TEST_F(TrainerView, HintAndSolutionFollowTheViewModelsRules) {
    makeView();
    loadFenPuzzle();
    // Help is allowed only in `ready` and `hintActive`. In every listed state the buttons must
    // mirror `canShowHint` and `canShowSolution`.
    for (TrainerState state :
         {TrainerState::ready, TrainerState::correctMove, TrainerState::alternativeCorrectMove,
          TrainerState::wrongMove, TrainerState::stalemate, TrainerState::hintActive,
          TrainerState::solved}) {
        viewModel->setTrainerState(state);
        const bool helps = state == TrainerState::ready || state == TrainerState::hintActive;
        EXPECT_EQ(viewModel->canShowHint(), helps) << int(state);
        EXPECT_EQ(find("hint")->isEnabled(), viewModel->canShowHint()) << int(state);
        EXPECT_EQ(find("solution")->isEnabled(), viewModel->canShowSolution()) << int(state);
    }
}

// Every way to fetch a puzzle follows one rule of the view model: while a puzzle loads, the
// trainer's fetch buttons, its next-puzzle button, the load-by-id sheet's "Laden" and the
// Puzzles menu's two fetch entries are off; once it has arrived they are on again.
TEST_F(TrainerView, FetchButtonsSheetAndMenuFollowTheOneFetchRule) {
    // The answer is delayed by 400 ms so the loading state lasts long enough to be checked.
    answer = [](const LoopbackRequest&) { return jsonAnswer(fixtures::kGameAnswer, 200, 400); };
    make();
    // Uses the full main window with the trainer panels installed, so the menu actions and the
    // load-by-id sheet exist.
    shell::MainWindow& main = showWindow();
    viewModel->setActiveMode(AppMode::trainer);
    viewModel->setShowLoadByIdSheet(true);
    QCoreApplication::processEvents();
    auto* trainer = main.findChild<TacticsTrainerView*>();
    ASSERT_NE(trainer, nullptr);
    QDialog* sheet = trainer->loadByIdSheet();
    ASSERT_NE(sheet, nullptr);
    // The sheet gets an id, so its load button is judged with a filled field.
    child<QLineEdit>(sheet, "puzzleId")->setText(QStringLiteral("Ab12C"));

    // Processes events, then compares `canFetchOnlinePuzzle` and every fetch control with the same
    // expected value. The state's name appears in each failure message.
    const auto expectRule = [&](const char* state, bool fetching) {
        QCoreApplication::processEvents();
        EXPECT_EQ(viewModel->canFetchOnlinePuzzle(), fetching) << state;
        for (const char* button : {"dailyPuzzle", "newOnlinePuzzle", "nextPuzzle"})
            EXPECT_EQ(child<QPushButton>(trainer, button)->isEnabled(), fetching)
                << state << ": " << button;
        EXPECT_EQ(child<QPushButton>(sheet, "load")->isEnabled(), fetching) << state;
        for (const char* entry : {"dailyPuzzle", "nextOnlinePuzzle"}) {
            ASSERT_NE(main.action(QString::fromLatin1(entry)), nullptr) << entry;
            EXPECT_EQ(main.action(QString::fromLatin1(entry))->isEnabled(), fetching)
                << state << ": menu " << entry;
        }
    };
    expectRule("nothing loads", true);
    // The menu entry starts the delayed fetch. Loading is asserted at once, before the delayed
    // answer can arrive.
    main.action(QStringLiteral("dailyPuzzle"))->trigger();
    ASSERT_TRUE(viewModel->isOnlineLoading());
    expectRule("the daily puzzle loads", false);
    ASSERT_TRUE(waitUntil([&] { return viewModel->activeOnlinePuzzle().has_value(); }));
    expectRule("it has arrived", true);
    // A single request shows that no other control started a second fetch.
    EXPECT_EQ(server.requests().size(), 1);
}

#include "TacticsTrainerViewTests.moc"
