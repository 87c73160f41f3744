/*
 * Drives the play-mode controls panel through a real view model and main window, and checks that
 * its clocks, buttons, banners, setup groups, move strip and keyboard focus follow the view
 * model's state. The PlayPanel fixture builds the window, switches to play mode and finds the
 * panel. Its tap helper sends two square taps, so moves take the same path as clicks on the board.
 * Each test changes the view model directly and then pumps or processes events, so the panel's
 * refresh reaches the widgets before they are read. Clock tests move the fixture's clock by hand
 * while the panel's timer stays real, so their assertions wait for the next tick; engine games
 * wait with waitUntil because the engine answers later.
 */
#include "KeyboardFocus.h"
#include "PlayPanelsFixture.h"
#include "TestEngines.h"

#include "panels/MoveStrip.h"
#include "panels/PanelKit.h"
#include "panels/PlayEngineControlsView.h"
#include "viewmodel/SavedGameSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using namespace sendrovi;
using namespace sendrovi::literals;
using namespace sendrovi::panels;
using namespace sendrovi::panels::testing;

namespace {

// Fixture for the play panel: it adds opening the window in play mode and entering a move by taps.
class PlayPanel : public PlayPanelsFixture {
protected:
    // The window must exist before the mode switch. Processing events after the switch lets the
    // mode change reach the widgets before the panel is looked up.
    PlayEngineControlsView& open() {
        makeWindow();
        viewModel->setActiveMode(app::AppMode::play);
        QCoreApplication::processEvents();
        auto* panel = find<PlayEngineControlsView>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Enters a move as the board would: a tap on the origin square, then a tap on the target.
    // Square::fromName is dereferenced directly, so only valid square names such as "e2" may be
    // passed.
    void tap(const char* from, const char* to) {
        viewModel->onSquareTapped(*Square::fromName(from));
        viewModel->onSquareTapped(*Square::fromName(to));
        QCoreApplication::processEvents();
    }
};

} // namespace

// With a 3 + 2 control and the player as white, white's clock runs first and black's waits; the
// faces name each side and who plays it.
TEST_F(PlayPanel, ClockGameOnTheFakeClockFallsToTimeForfeit) {
    PlayEngineControlsView& panel = open();
    viewModel->setTimeControl(app::TimeControl{3, 2});
    viewModel->setPlayerSide(Color::white);
    viewModel->startNewGameAgainstEngine(true);
    pump();
    ASSERT_TRUE(panel.clocks()->isVisible());
    EXPECT_TRUE(panel.clockTimer()->isActive());
    EXPECT_EQ(panel.face(Color::white).time->text(), QStringLiteral("3:00"));
    EXPECT_EQ(panel.face(Color::white).side->text(), QStringLiteral("Weiß · Du"));
    EXPECT_EQ(panel.face(Color::black).side->text(), QStringLiteral("Schwarz · Halvmark"));
    EXPECT_TRUE(panel.face(Color::white).running);
    EXPECT_FALSE(panel.face(Color::black).running);

    // 180 s − 170.06 s leaves white 9.94 s. Below ten seconds the face shows tenths ("0:09.9") and
    // sets its low flag. Black's clock has not run, so only white is low.
    advance(170.06); // white: 9.94 s left
    // The face reads the clock on the next tick of its timer.
    EXPECT_TRUE(waitUntil(
        [&] { return panel.face(Color::white).time->text() == QStringLiteral("0:09.9"); }));
    EXPECT_EQ(panel.face(Color::white).time->text(), QStringLiteral("0:09.9"));
    EXPECT_TRUE(panel.face(Color::white).low);
    EXPECT_FALSE(panel.face(Color::black).low);

    // Ten more seconds puts white 0.06 s past zero. White has made no move, so no increment was
    // added, and the game ends by time forfeit. The face then stops at "0:00.0" instead of going
    // negative.
    advance(10);
    ASSERT_TRUE(waitUntil([&] { return viewModel->gameResult().isGameOver(); }));
    pump();
    EXPECT_EQ(panel.bannerTitle()->text(), QStringLiteral("Zeit abgelaufen"));
    EXPECT_EQ(panel.bannerSubtitle()->text(),
              QStringLiteral("Deine Zeit ist abgelaufen. Halvmark gewinnt."));
    EXPECT_EQ(panel.face(Color::white).time->text(), QStringLiteral("0:00.0"));
    EXPECT_FALSE(panel.face(Color::white).running);
}

// Without a time control the clock faces stay hidden and their timer never starts.
TEST_F(PlayPanel, NoClockShowsNoFaces) {
    PlayEngineControlsView& panel = open();
    viewModel->setTimeControl(std::nullopt);
    viewModel->startNewGameAgainstEngine(true);
    pump();
    EXPECT_FALSE(panel.clocks()->isVisible());
    EXPECT_FALSE(panel.clockTimer()->isActive());
}

// White's rook on a1 reaches a8 against a king shut in by its own pawns on f7, g7 and h7: a
// back-rank mate in one, started from the editor.
TEST_F(PlayPanel, MateInOneFromTheEditorPlayedByClicks) {
    makeWindow();
    viewModel->setPlayerSide(Color::white);
    viewModel->setActiveMode(app::AppMode::editor);
    viewModel->loadFEN(QStringLiteral("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"));
    viewModel->playEditorPositionAgainstEngine();
    pump();
    ASSERT_EQ(viewModel->activeMode(), app::AppMode::play);
    auto* panel = find<PlayEngineControlsView>();
    ASSERT_NE(panel, nullptr);
    // Before any move, take-back and resign are off, while pause and draw are on.
    EXPECT_EQ(panel->movesCount()->text(), QStringLiteral("Gespielte Züge (0):"));
    EXPECT_TRUE(panel->emptyMoves()->isVisible());
    EXPECT_FALSE(panel->takeBackButton()->isEnabled());
    EXPECT_FALSE(panel->resignButton()->isEnabled());
    EXPECT_TRUE(panel->pauseButton()->isEnabled());
    EXPECT_TRUE(panel->drawButton()->isEnabled());

    // The mating move ends the game: pause, draw and resign turn off, take-back stays on for the
    // one move, and the analysis button appears.
    tap("a1", "a8");
    ASSERT_TRUE(waitUntil([&] { return viewModel->gameResult().isGameOver(); }));
    pump();
    EXPECT_EQ(panel->shownBanner().title, QStringLiteral("Schachmatt! Weiß gewinnt!"));
    EXPECT_EQ(panel->shownBanner().tone, BannerTone::green);
    EXPECT_EQ(panel->bannerSubtitle()->text(), QStringLiteral("Glückwunsch zum Sieg! 🎉"));
    EXPECT_FALSE(panel->pauseButton()->isEnabled());
    EXPECT_EQ(panel->pauseButton()->isEnabled(), viewModel->canTogglePause());
    EXPECT_FALSE(panel->drawButton()->isEnabled());
    EXPECT_FALSE(panel->resignButton()->isEnabled());
    EXPECT_TRUE(panel->takeBackButton()->isEnabled());
    EXPECT_TRUE(panel->analyseButton()->isVisible());
    ASSERT_EQ(panel->chips().size(), 1u);
    EXPECT_EQ(panel->movesCount()->text(), QStringLiteral("Gespielte Züge (1):"));
}

// Pausing after the first exchange turns the pause button into "Fortsetzen". Take-back and draw
// turn off, resign stays on, and the banner reports the pause.
TEST_F(PlayPanel, PausedGameButtons) {
    PlayEngineControlsView& panel = open();
    viewModel->setPlayerSide(Color::white);
    viewModel->setEngineStrength(app::EngineStrength::beginner);
    viewModel->startNewGameAgainstEngine(true);
    tap("e2", "e4");
    // Two plies means the tapped e4 and the engine's reply. The beginner strength and the 20 s
    // limit leave the engine time to answer.
    ASSERT_TRUE(waitUntil([&] { return viewModel->playedGameMoves().size() == 2; }, 20000));
    pump();
    QTest::mouseClick(panel.pauseButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewModel->isGamePaused());
    EXPECT_EQ(panel.pauseButton()->text(), QStringLiteral("Fortsetzen"));
    EXPECT_TRUE(panel.pauseButton()->isEnabled());
    EXPECT_EQ(panel.pauseButton()->isEnabled(), viewModel->canTogglePause());
    EXPECT_FALSE(panel.takeBackButton()->isEnabled());
    EXPECT_FALSE(panel.drawButton()->isEnabled());
    EXPECT_TRUE(panel.resignButton()->isEnabled());
    EXPECT_EQ(panel.bannerTitle()->text(), QStringLiteral("Partie pausiert"));
    // Chips numbered by index: "1." before white's move, none before black's.
    ASSERT_EQ(panel.chips().size(), 2u);
    // Chip 0 holds white's first move and carries the number label; chip 1 holds black's reply and
    // has none.
    EXPECT_NE(panel.chips()[0]->findChild<QLabel*>(QStringLiteral("chipNumber")), nullptr);
    EXPECT_EQ(panel.chips()[1]->findChild<QLabel*>(QStringLiteral("chipNumber")), nullptr);
}

// The setup's warning and groups and the analysis button are shown exactly by the view
// model's rules.
TEST_F(PlayPanel, SetupAndAnalysisFollowTheViewModelsRules) {
    // The same check runs for each setup and later for a running game and a resigned one. The
    // state string labels any failure.
    PlayEngineControlsView& panel = open();
    const auto expectRules = [&](const std::string& state) {
        QCoreApplication::processEvents();
        EXPECT_EQ(panel.noEngineWarning()->isVisible(), viewModel->externalOpponentLacksEngine())
            << state;
        EXPECT_EQ(panel.thinkingGroup()->isVisible(), viewModel->usesEngineThinkingTime()) << state;
        EXPECT_EQ(panel.strengthGroup()->isVisible(), !viewModel->usesExternalOpponent()) << state;
        EXPECT_EQ(panel.analyseButton()->isVisible(), viewModel->offersFinishedGameAnalysis())
            << state;
    };
    struct Case {
        app::GameOpponent opponent;
        bool engine;
        app::EngineStrength strength;
    };
    // Five setups cover both opponents, with and without an engine path, at two strengths. The
    // last case is the only external opponent that has an engine.
    for (const Case& c : {Case{app::GameOpponent::halvmark, false, app::EngineStrength::club},
                          Case{app::GameOpponent::halvmark, false, app::EngineStrength::ruvo},
                          Case{app::GameOpponent::external, false, app::EngineStrength::club},
                          Case{app::GameOpponent::external, false, app::EngineStrength::ruvo},
                          Case{app::GameOpponent::external, true, app::EngineStrength::club}}) {
        // kHalvmarkUCI is set as the external engine path only for the case that asks for an
        // engine; every other case clears it.
        viewModel->setUciEnginePath(c.engine ? std::optional(kHalvmarkUCI) : std::nullopt);
        viewModel->setGameOpponent(c.opponent);
        viewModel->setEngineStrength(c.strength);
        expectRules(app::rawValue(c.opponent).toStdString() + (c.engine ? ", engine, " : ", ") +
                    app::rawValue(c.strength).toStdString());
    }

    // The setup goes back to the built-in opponent without an engine path, so the rules are also
    // checked while a game runs and after it ends.
    viewModel->setUciEnginePath(std::nullopt);
    viewModel->setGameOpponent(app::GameOpponent::halvmark);
    viewModel->setEngineStrength(app::EngineStrength::beginner);
    viewModel->setPlayerSide(Color::white);
    viewModel->startNewGameAgainstEngine(true);
    tap("e2", "e4");
    ASSERT_TRUE(waitUntil([&] { return viewModel->playedGameMoves().size() == 2; }, 20000));
    expectRules("a running game");
    viewModel->resignGame();
    expectRules("resigned");
    EXPECT_TRUE(panel.analyseButton()->isVisible());
}

// Choosing the colour already being played must not restart the game. Choosing the other colour
// starts a fresh game at once, without the new-game confirmation.
TEST_F(PlayPanel, ColourSwitchRestartsOnlyForAnotherSideAndRefreshNeverWrites) {
    PlayEngineControlsView& panel = open();
    viewModel->setPlayerSide(Color::white);
    viewModel->startNewGameAgainstEngine(true);
    tap("e2", "e4");
    pump();
    // A refresh of the running game must not start anything.
    panel.refresh();
    // At least the tapped move was recorded. Its count is what the clicks below must keep.
    EXPECT_EQ(viewModel->playedGameMoves().size() >= 1, true);
    const std::size_t played = viewModel->playedGameMoves().size();
    // Button 0 is white, the side set above, so this click must leave the game's moves untouched.
    panel.colourControl()->button(0)->click(); // the side already playing
    EXPECT_EQ(viewModel->playedGameMoves().size(), played);
    viewModel->cancelSolve();
    // Button 1 switches to black, and a new game begins. The engine now plays white and may
    // already have moved, so at most one ply is expected.
    panel.colourControl()->button(1)->click();
    pump();
    EXPECT_EQ(viewModel->gamePlayerSide(), Color::black);
    EXPECT_EQ(viewModel->showNewGameConfirmation(), false);
    EXPECT_TRUE(viewModel->playedGameMoves().size() <= 1); // a fresh game, engine may have moved
}

// A new game requested mid-game opens a question first; confirming it through the "restartGame"
// button clears the moves.
TEST_F(PlayPanel, NewGameMidGameAsksFirst) {
    PlayEngineControlsView& panel = open();
    viewModel->setPlayerSide(Color::white);
    viewModel->setEngineStrength(app::EngineStrength::beginner);
    viewModel->startNewGameAgainstEngine(true);
    tap("e2", "e4");
    ASSERT_TRUE(waitUntil([&] { return viewModel->playedGameMoves().size() == 2; }, 20000));
    QTest::mouseClick(panel.newGameButton(), Qt::LeftButton);
    pump();
    QMessageBox* alert = panel.newGameAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), QStringLiteral("Laufende Partie neu starten?"));
    // A title bar as narrow as the box would cut the question: it names the program only.
    EXPECT_EQ(alert->windowTitle(), QStringLiteral("Halvmark"));
    alert->findChild<QPushButton*>(QStringLiteral("restartGame"))->click();
    pump();
    EXPECT_FALSE(viewModel->showNewGameConfirmation());
    EXPECT_TRUE(viewModel->playedGameMoves().empty());
}

// With an engine path set, the external opponent shows the Elo toggle and the thinking group
// instead of the strength group.
TEST_F(PlayPanel, EloToggleAndStepperBounds) {
    PlayEngineControlsView& panel = open();
    viewModel->setUciEnginePath(QStringLiteral("/bin/false"));
    viewModel->setGameOpponent(app::GameOpponent::external);
    viewModel->setExternalEloLimit(std::nullopt);
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel.eloToggle()->isVisible());
    EXPECT_FALSE(panel.strengthGroup()->isVisible());
    EXPECT_TRUE(panel.thinkingGroup()->isVisible());
    panel.eloToggle()->click();
    QCoreApplication::processEvents();
    // Turning the limit on starts at 1500. One step up gives 1550, and the subtitle names the
    // limit.
    EXPECT_EQ(viewModel->externalEloLimit(), 1500);
    EXPECT_EQ(panel.eloStepper()->text(), QStringLiteral("Elo 1500"));
    panel.eloStepper()->stepUp();
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->externalEloLimit(), 1550);
    EXPECT_EQ(panel.subtitle()->text(), QStringLiteral("Externe UCI-Engine mit Elo 1550."));
    // Values outside the range are clamped: 5000 becomes 3190 and 100 becomes 1320. No event
    // processing is needed here, so the stepper writes the limit straight through.
    panel.eloStepper()->setValue(5000);
    EXPECT_EQ(viewModel->externalEloLimit(), 3190);
    panel.eloStepper()->setValue(100);
    EXPECT_EQ(viewModel->externalEloLimit(), 1320);
    // Turning the toggle off clears the limit, and the subtitle switches to full strength.
    panel.eloToggle()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->externalEloLimit(), std::nullopt);
    EXPECT_EQ(panel.subtitle()->text(), QStringLiteral("Externe UCI-Engine mit voller Stärke."));
}

// With no engine path, the external opponent falls back to Halvmark. The title says so, the
// warning shows, and the strength group takes the place of the thinking group.
TEST_F(PlayPanel, ExternalOpponentWithoutEngineFallsBackVisibly) {
    PlayEngineControlsView& panel = open();
    viewModel->setUciEnginePath(std::nullopt);
    viewModel->setGameOpponent(app::GameOpponent::external);
    viewModel->setEngineStrength(app::EngineStrength::club);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.title()->text(), QStringLiteral("Partie gegen Halvmark"));
    EXPECT_TRUE(panel.noEngineWarning()->isVisible());
    EXPECT_TRUE(panel.strengthGroup()->isVisible());
    EXPECT_FALSE(panel.thinkingGroup()->isVisible());
    EXPECT_EQ(panel.strengthSummary()->text(),
              QStringLiteral("Solider Vereinsspieler, spielt nicht immer den besten Zug."));
    // At the ruvo strength the thinking group comes back even in this fallback, with its
    // time-control choices.
    viewModel->setEngineStrength(app::EngineStrength::ruvo);
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.thinkingGroup()->isVisible());
    EXPECT_EQ(panel.timeControlPicker()->itemText(1), QStringLiteral("3 + 2 Min."));
}

// The engine message is shown as plain text, so markup in it appears literally and is never
// rendered.
TEST_F(PlayPanel, EngineMessageIsPlainText) {
    PlayEngineControlsView& panel = open();
    viewModel->setGameEngineMessage(QStringLiteral("<b>Engine</b> <img src=x>"));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.engineMessage()->textFormat(), Qt::PlainText);
    EXPECT_EQ(panel.engineMessage()->text(), QStringLiteral("<b>Engine</b> <img src=x>"));
    // The warning sign stands before it and goes with it.
    EXPECT_TRUE(panel.engineMessageIcon()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.engineMessageIcon()->pixmap().isNull());
    viewModel->setGameEngineMessage(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel.engineMessageIcon()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.engineMessage()->isVisibleTo(&panel));
}

// In an engine match Halvmark plays the configured UCI engine, here Halvmark's own. The title,
// colour label and subtitle switch to a spectator's wording.
TEST_F(PlayPanel, EngineMatchAgainstOurOwnUciEngine) {
    PlayEngineControlsView& panel = open();
    viewModel->setEngineStrength(app::EngineStrength::beginner);
    // With no opening book and 0.2 s per move, the first moves come quickly enough for the wait
    // below.
    viewModel->setUseOpeningBook(false);
    viewModel->setEngineThinkingSeconds(0.2);
    viewModel->setUciEnginePath(kHalvmarkUCI);
    viewModel->setGameOpponent(app::GameOpponent::engineMatch);
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.title()->text().startsWith(QStringLiteral("Halvmark gegen ")));
    EXPECT_EQ(panel.colourLabel()->text(), QStringLiteral("Farbe von Halvmark:"));
    EXPECT_EQ(panel.subtitle()->text(),
              QStringLiteral("Beide Seiten ziehen selbst; du schaust zu."));

    // A new game starts the match; its moves reach the strip.
    viewModel->startNewGameAgainstEngine(true);
    ASSERT_TRUE(waitUntil([&] { return !viewModel->playedGameMoves().empty(); },
                          kEngineWaitMilliseconds));
    // Pausing keeps the move list from growing while the chips are counted against it. In a match,
    // take-back and resign stay off.
    viewModel->pauseGame();
    pump();
    EXPECT_EQ(panel.chips().size(), viewModel->gameMoveSANs().size());
    EXPECT_EQ(viewModel->gameEngineMessage(), std::nullopt);
    EXPECT_FALSE(panel.takeBackButton()->isEnabled());
    EXPECT_FALSE(panel.resignButton()->isEnabled());
    viewModel->cancelSolve();
}

// The strip showed the first ten or so plies of a longer game and nothing scrolled it.
TEST_F(PlayPanel, TheMoveStripFollowsTheNewestMoveAndScrollsByWheel) {
    // An 18-ply saved session is written to settings before the panel opens, so the view model
    // restores the game on start.
    app::SavedGameSession session;
    session.initialFEN =
        QString::fromLatin1(Position::startFEN.data(), Position::startFEN.size());
    session.playedMovesUCI = {"e2e4", "e7e5", "g1f3", "d7d6", "d2d4", "c8g4", "d4e5", "g4f3",
                              "d1f3", "d6e5", "f1c4", "g8f6", "f3b3", "d8e7", "b1c3", "c7c6",
                              "c1g5", "b7b5"};
    settings->setValue(QLatin1String(app::SavedGameSession::kSettingsKey), session.toBytes());
    PlayEngineControlsView& panel = open();
    ASSERT_EQ(viewModel->gameMoveSANs().size(), 18u);
    pump();
    MoveStrip* strip = panel.chipStrip();
    QScrollBar* bar = strip->horizontalScrollBar();
    // The strip must overflow; otherwise the scrolling checks below would pass trivially.
    ASSERT_GT(bar->maximum(), 0) << "eighteen chips are wider than the panel";
    // A chip's geometry is in content coordinates. Shifting it by the scroll value gives its place
    // in the viewport, and a chip counts as shown only if it lies fully inside.
    const auto shown = [&](const QWidget* chip) {
        const QRect area = chip->geometry().translated(-bar->value(), 0);
        return area.left() >= 0 && area.right() < strip->viewport()->width();
    };
    EXPECT_TRUE(shown(panel.chips().back())) << "the newest move is in view";
    EXPECT_FALSE(shown(panel.chips().front()));

    // Each notch is 120 units of angle delta. A positive delta scrolls back toward the first move,
    // and twenty notches reach either end.
    const auto turnWheel = [&](int notches) {
        QWheelEvent wheel(QPointF(10, 10), strip->viewport()->mapToGlobal(QPointF(10, 10)),
                          QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent delivers the wheel at once, so the scroll value can be read right after.
        QCoreApplication::sendEvent(strip->viewport(), &wheel);
    };
    turnWheel(20);
    EXPECT_EQ(bar->value(), 0) << "the wheel turns the strip back to the first move";
    EXPECT_TRUE(shown(panel.chips().front()));
    turnWheel(-20);
    EXPECT_EQ(bar->value(), bar->maximum()) << "and forth to the newest";
}

// Every choice of the setup is made from the keyboard: Tab lands on the chosen segment, not on
// the first, and the arrows choose the others ("Verein", "Schwarz", "Externe Engine").
TEST_F(PlayPanel, EverySetupChoiceIsMadeFromTheKeyboard) {
    // The window is made active so that keyboard focus and Tab moves take effect.
    PlayEngineControlsView& panel = open();
    QApplication::setActiveWindow(window.get());
    // Ruvo is the third segment, so Tab must land on button 2 rather than the first. The Left
    // arrow then chooses club and moves focus with it.
    viewModel->setEngineStrength(app::EngineStrength::ruvo);
    QCoreApplication::processEvents();
    QWidget* modeSwitch = window->modeButton(static_cast<int>(app::AppMode::play));

    EXPECT_EQ(tabInto(modeSwitch, panel.strengthControl()), panel.strengthControl()->button(2));
    pressOnFocus(Qt::Key_Left);
    EXPECT_EQ(viewModel->engineStrength(), app::EngineStrength::club);
    EXPECT_EQ(QApplication::focusWidget(), panel.strengthControl()->button(1));

    // Tab lands on the current colour, white, and Right chooses black.
    EXPECT_EQ(tabInto(modeSwitch, panel.colourControl()), panel.colourControl()->button(0));
    pressOnFocus(Qt::Key_Right);
    EXPECT_EQ(viewModel->playerSide(), Color::black);
    EXPECT_EQ(QApplication::focusWidget(), panel.colourControl()->button(1));

    // Tab lands on the current opponent, Halvmark, and Right chooses the external engine.
    EXPECT_EQ(tabInto(modeSwitch, panel.opponentControl()), panel.opponentControl()->button(0));
    pressOnFocus(Qt::Key_Right);
    EXPECT_EQ(viewModel->gameOpponent(), app::GameOpponent::external);
    EXPECT_EQ(QApplication::focusWidget(), panel.opponentControl()->button(1));
    viewModel->cancelSolve();
}
