// The turn banner, the FEN card and the solver controls over a real view model.
#include "KeyboardFocus.h"
#include "PanelFixture.h"

#include "panels/FenInputCard.h"
#include "panels/SolverControlsCard.h"
#include "panels/SolverPanels.h"
#include "panels/TurnStatusBanner.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace sendrovi::panels::testing {
namespace {

using app::GoalKind;

// This is the standard start position, which several tests load to have a valid, ordinary board.
const QString kStart = QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");

// The copy confirmation runs on the view model's timers, which the tests move by hand.
class TurnBanner : public PanelFixture {
protected:
    // Fake timers let advanceTimers move time forward by hand, so the 1.5 s confirmation is
    // checked without any real waiting.
    TurnBanner() { useFakeTimers(); }
};

TEST_F(TurnBanner, FollowsTheShownPositionAndItsCheck) {
    auto& banner = make<TurnStatusBanner>();
    // The black bishop on b4 attacks e1 along b4, c3, d2, so White to move is in check.
    viewModel->loadFEN(QStringLiteral("4k3/8/8/8/1b6/8/8/4K3 w - - 0 1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(banner.turnText(), QStringLiteral("Weiß am Zug"));
    EXPECT_TRUE(banner.showsCheck());
    // Stalemate: Black to move, not in check.
    viewModel->loadFEN(QStringLiteral("k7/2Q5/1K6/8/8/8/8/8 b - - 0 1"));
    // With the king on a8, the queen on c7 and the king on b6, Black has no legal move and is not
    // in check.
    QCoreApplication::processEvents();
    EXPECT_EQ(banner.turnText(), QStringLiteral("Schwarz am Zug"));
    EXPECT_FALSE(banner.showsCheck());
}

TEST_F(TurnBanner, NoCheckBadgeForASideWithoutKing) {
    auto& banner = make<TurnStatusBanner>();
    // White in check on h1 from the rook on a1; then the white king is taken off, so the
    // attacked e1 is where a missing king would be looked for.
    const Position base = *Position::fromFEN("4k3/8/8/8/8/8/8/r6K w - - 0 1");
    // The rook on a1 attacks along the first rank up to h1, so the banner must first show check.
    viewModel->setDisplayedPosition(base);
    QCoreApplication::processEvents();
    EXPECT_TRUE(banner.showsCheck());
    // The only white piece is the king, so both its piece bitboard and the whole white colour
    // bitboard are cleared.
    Position::PieceBitboards pieces = base.pieceBitboards();
    pieces[std::size_t(rawValue(Color::white))][std::size_t(rawValue(PieceType::king))] = 0;
    std::array<Bitboard, 2> colors = base.colorBitboards;
    colors[std::size_t(rawValue(Color::white))] = 0;
    // The position is built directly from the bitboards, with White to move, no castling, no en
    // passant square and counters 0 and 1.
    viewModel->setDisplayedPosition(
        Position(pieces, colors, Color::white, CastlingRights{}, std::nullopt, 0, 1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(banner.showsCheck());
}

TEST_F(TurnBanner, CopiesTheShownFenAndConfirmsForOneAndAHalfSeconds) {
    auto& banner = make<TurnStatusBanner>();
    viewModel->loadFEN(QStringLiteral("7k/8/6K1/8/8/8/8/R7 w - - 0 1"));
    // The field's text is set to nonsense to show that the copy comes from displayedPosition and
    // not from the field.
    viewModel->setFenText(QStringLiteral("rubbish")); // the field's text does not matter
    QTest::mouseClick(banner.copyButton(), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString::fromStdString(viewModel->displayedPosition().fen()));
    EXPECT_TRUE(banner.showsCopied());
    EXPECT_EQ(banner.copyButton()->text(), QStringLiteral("Kopiert!"));
    // After 1.2 s the confirmation still shows. 0.3 s more reaches 1.5 s, and the button text is
    // emptied.
    advanceTimers(1.2);
    EXPECT_TRUE(banner.showsCopied());
    advanceTimers(0.3);
    EXPECT_FALSE(banner.showsCopied());
    EXPECT_TRUE(banner.copyButton()->text().isEmpty());
}

// The banner is made with new and deleted by hand, not through make, so it can be destroyed while
// its reset is still pending.
TEST_F(TurnBanner, AClosedBannerGetsNoLateReset) {
    auto* banner = new TurnStatusBanner(*viewModel);
    banner->copyFEN();
    // The pending reset belongs to the banner, so it is dropped when the banner goes; a reset
    // bound to nothing would run on the deleted banner.
    ASSERT_EQ(timers->boundTo, std::vector<const QObject*>{banner});
    // boundTo lists the object each pending timer is tied to, and here it holds exactly the
    // banner.
    const QPointer<TurnStatusBanner> watched(banner);
    delete banner;
    ASSERT_TRUE(watched.isNull());
    // Advancing 1.7 s passes the 1.5 s reset. The test passes only if nothing then runs on the
    // deleted banner.
    advanceTimers(1.7);
}

using FenCard = PanelFixture;

TEST_F(FenCard, PasteLoadsTheTrimmedTextAndAnEmptyClipboardChangesNothing) {
    auto& card = make<FenInputCard>();
    const QString before = viewModel->fenText();
    // An empty QMimeData carries no text, and pasting it must leave the view model's text
    // unchanged.
    QApplication::clipboard()->setMimeData(new QMimeData); // no text at all
    card.paste();
    EXPECT_EQ(viewModel->fenText(), before);

    // The leading blanks and the trailing newline are trimmed before the text loads.
    QApplication::clipboard()->setText(QStringLiteral("  7k/8/6K1/8/8/8/8/R7 w - - 0 1\n"));
    QTest::mouseClick(card.pasteButton(), Qt::LeftButton);
    EXPECT_EQ(viewModel->fenText(), QStringLiteral("7k/8/6K1/8/8/8/8/R7 w - - 0 1"));
    EXPECT_EQ(QString::fromStdString(viewModel->currentPosition().fen()),
              QStringLiteral("7k/8/6K1/8/8/8/8/R7 w - - 0 1"));
    EXPECT_EQ(card.field()->text(), viewModel->fenText());
    EXPECT_EQ(card.validityText(), QStringLiteral("Gültige Stellung"));
}

// Typing xyz replaces the selected text. The invalid text keeps the board at the last valid
// position and disables saving.
TEST_F(FenCard, InvalidTextShowsTheMessageKeepsTheBoardAndDisablesSaving) {
    auto& card = make<FenInputCard>();
    viewModel->loadFEN(kStart);
    QCoreApplication::processEvents();
    const std::string board = viewModel->currentPosition().fen();
    card.field()->setFocus();
    card.field()->selectAll();
    QTest::keyClicks(card.field(), QStringLiteral("xyz"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(viewModel->isFENValid());
    ASSERT_TRUE(viewModel->fenErrorMessage());
    QCoreApplication::processEvents();
    EXPECT_EQ(card.validityText(), *viewModel->fenErrorMessage());
    EXPECT_FALSE(card.saveButton()->isEnabled());
    EXPECT_EQ(viewModel->currentPosition().fen(), board);
    EXPECT_EQ(card.field()->text(), QStringLiteral("xyz"));

    // Without a specific message, the card falls back to its general invalid-FEN text.
    viewModel->setFenErrorMessage(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_EQ(card.validityText(), QStringLiteral("Ungültige FEN"));

    // The start position loads from any text.
    QTest::mouseClick(card.startButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewModel->isFENValid());
    QCoreApplication::processEvents();
    // The start button loads the last of the sample presets and makes it the current preset,
    // whatever the field holds.
    EXPECT_EQ(viewModel->fenText(), app::SolverViewModel::samplePresets().back().fen);
    EXPECT_EQ(viewModel->currentPreset().fen, app::SolverViewModel::samplePresets().back().fen);
    EXPECT_TRUE(card.saveButton()->isEnabled());
    // Saving is allowed again now that the FEN is valid, and it sets the view model's
    // showLibrarySheet.
    QTest::mouseClick(card.saveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewModel->showLibrarySheet());
    QCoreApplication::processEvents();
}

// Each keystroke loads a valid text, and the load used to rewrite the field under the cursor:
// "… 0 1" became "… 0 11", "… 5 30" became "… 5 300 1".
TEST_F(FenCard, TypedTextStaysAsTypedAndIsNormalisedWhenTheEditEnds) {
    auto& card = make<FenInputCard>();
    // Three texts are tried: a plain one, one with other move counters, and one with a double
    // blank and no counters. Each must stay in the field as typed while the view model holds its
    // normalised FEN.
    for (const QString& typed : {QStringLiteral("7k/8/5K2/8/8/8/8/R7 w - - 0 1"),
                                 QStringLiteral("7k/8/5K2/8/8/8/8/R7 w - - 5 30"),
                                 QStringLiteral("7k/8/5K2/8/8/8/8/R7  w - -")}) {
        SCOPED_TRACE(typed.toStdString());
        card.activateWindow();
        card.field()->setFocus();
        // Selecting all first makes the typing replace the text left by the previous round.
        card.field()->selectAll();
        QTest::keyClicks(card.field(), typed);
        EXPECT_EQ(card.field()->text(), typed);
        EXPECT_TRUE(viewModel->isFENValid()) << viewModel->fenErrorMessage().value_or("").toStdString();
        const QString normalised = QString::fromStdString(viewModel->currentPosition().fen());
        EXPECT_TRUE(normalised.startsWith("7k/8/5K2/8/8/8/8/R7 w - - ")) << normalised.toStdString();
        EXPECT_EQ(viewModel->fenText(), normalised);
        // Return ends the edit, and only then does the field take the normalised text.
        QTest::keyClick(card.field(), Qt::Key_Return);
        EXPECT_EQ(card.field()->text(), normalised);
    }
    // A change from elsewhere shows at once, also while the field has the focus.
    card.field()->setFocus();
    // A load from the view model replaces the field's text even though the field has the focus.
    viewModel->loadFEN(kStart);
    EXPECT_EQ(card.field()->text(), viewModel->fenText());
}

TEST_F(FenCard, ARewrittenTextIsNotLoadedASecondTime) {
    auto& card = make<FenInputCard>();
    QSignalSpy positions(viewModel.get(), &app::SolverViewModel::currentPositionChanged);
    // Extra blanks: the loaded position's FEN differs from the typed text.
    viewModel->setFenText(QStringLiteral("7k/8/6K1/8/8/8/8/R7   w - - 0 1"));
    // setFenText normalises the text: the three blanks collapse into the loaded position's FEN.
    // The spy confirms the position changed once and was not loaded again for the rewritten text.
    EXPECT_EQ(viewModel->fenText(), QStringLiteral("7k/8/6K1/8/8/8/8/R7 w - - 0 1"));
    EXPECT_EQ(card.field()->text(), viewModel->fenText());
    EXPECT_EQ(positions.count(), 1);
}

// A timed solve of 10 s is running when the text changes, and the change alone stops it at once.
TEST_F(FenCard, AnEditCancelsARunningSolve) {
    make<FenInputCard>();
    viewModel->loadFEN(kStart);
    viewModel->setSearchMode(app::SearchMode::time);
    viewModel->setSearchTimeLimit(10.0);
    viewModel->solve();
    ASSERT_TRUE(viewModel->isSolving());
    viewModel->setFenText(QStringLiteral("7k/8/6K1/8/8/8/8/R7 w - - 0 1"));
    EXPECT_FALSE(viewModel->isSolving());
}

// In editor mode, setting the text neither loads a position nor emits a validity change.
TEST_F(FenCard, NoLoadOutsideSolverMode) {
    make<FenInputCard>();
    viewModel->setActiveMode(app::AppMode::editor);
    const std::string before = viewModel->currentPosition().fen();
    QSignalSpy validity(viewModel.get(), &app::SolverViewModel::isFENValidChanged);
    viewModel->setFenText(QStringLiteral("7k/8/6K1/8/8/8/8/R7 w - - 0 1"));
    EXPECT_EQ(viewModel->currentPosition().fen(), before);
    EXPECT_EQ(validity.count(), 0);
}

using Controls = PanelFixture;

// Goal button indices run free, mate, helpmate, selfmate, stalemate. Free hides the move stepper,
// and the other goals share one move count.
TEST_F(Controls, TheMoveCountIsKeptAcrossGoalsAndTheStepperStopsAtItsEnds) {
    auto& card = make<SolverControlsCard>();
    viewModel->setGoalKind(GoalKind::free);
    QCoreApplication::processEvents();
    EXPECT_FALSE(card.stepper()->isVisibleTo(&card));
    card.goalButtons()->button(1)->click(); // Matt
    QCoreApplication::processEvents();
    EXPECT_TRUE(card.stepper()->isVisibleTo(&card));
    EXPECT_EQ(card.stepper()->value(), viewModel->targetMateMoves());
    card.stepper()->setValue(4);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->goalMoves(), 4);
    EXPECT_EQ(card.stepperTitle()->text(), QStringLiteral("in 4 Zügen"));
    // The stepper stays at 4 across helpmate, selfmate and stalemate, so the count carries over
    // from goal to goal.
    for (int kind : {2, 3, 4}) {
        card.goalButtons()->button(kind)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(viewModel->goalKind(), app::goalKind::allCases[std::size_t(kind)]);
        EXPECT_EQ(card.stepper()->value(), 4);
    }
    card.stepper()->setValue(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(card.stepperTitle()->text(), QStringLiteral("in 1 Zug"));
    // At 1, stepDown is at the lower end and keeps 1. At 6, stepUp keeps 6, so the stepper covers
    // 1 to 6.
    card.stepper()->stepDown();
    EXPECT_EQ(viewModel->goalMoves(), 1);
    card.stepper()->setValue(6);
    QCoreApplication::processEvents();
    card.stepper()->stepUp();
    EXPECT_EQ(viewModel->goalMoves(), 6);
    EXPECT_TRUE(card.goalButtons()->button(2)->toolTip().startsWith(QStringLiteral("Hilfsmatt:")));
}

// Button 1 selects time mode, which shows the time slider and hides the depth slider.
TEST_F(Controls, SlidersWriteHalfSecondsAndWholePlies) {
    auto& card = make<SolverControlsCard>();
    card.modeButtons()->button(1)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->searchMode(), app::SearchMode::time);
    EXPECT_FALSE(card.timeSlider()->isHidden());
    EXPECT_TRUE(card.depthSlider()->isHidden());
    card.timeSlider()->setValue(card.timeSlider()->minimum());
    QCoreApplication::processEvents();
    // The slider's minimum maps to 0.5 s and its maximum to 10.0 s, so one slider step is half a
    // second.
    EXPECT_DOUBLE_EQ(viewModel->searchTimeLimit(), 0.5);
    EXPECT_EQ(card.limitLabel()->text(), QStringLiteral("Bedenkzeit: 0.5 Sekunden"));
    card.timeSlider()->setValue(card.timeSlider()->maximum());
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(viewModel->searchTimeLimit(), 10.0);
    EXPECT_EQ(card.limitLabel()->text(), QStringLiteral("Bedenkzeit: 10.0 Sekunden"));

    card.modeButtons()->button(0)->click();
    // Button 0 selects depth mode, whose slider covers 2 to 16 plies in whole steps.
    EXPECT_EQ(card.depthSlider()->minimum(), 2);
    EXPECT_EQ(card.depthSlider()->maximum(), 16);
    card.depthSlider()->setValue(13);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->maxDepth(), 13);
    EXPECT_EQ(card.limitLabel()->text(), QStringLiteral("Suchtiefe: 13 Halbzüge (Plies)"));

    // The lines picker reacts to activated, so the index is set and the signal is then emitted by
    // hand. Index 2 gives 3 lines.
    card.linesPicker()->setCurrentIndex(2);
    QCoreApplication::processEvents();
    emit card.linesPicker()->activated(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->multiPV(), 3);
}

// The solve button's face is the solveText label inside it. It switches between Lösen and Stopp
// and stays enabled exactly when canToggleSolve holds.
TEST_F(Controls, TheButtonFacesAndTheProgressRow) {
    auto& card = make<SolverControlsCard>();
    auto* face = card.solveButton()->findChild<QLabel*>(QStringLiteral("solveText"));
    ASSERT_NE(face, nullptr);
    viewModel->loadFEN(kStart);
    QCoreApplication::processEvents();
    EXPECT_EQ(face->text(), QStringLiteral("Lösen"));
    EXPECT_TRUE(card.solveButton()->isEnabled());
    EXPECT_EQ(card.solveButton()->isEnabled(), viewModel->canToggleSolve());

    viewModel->setSearchMode(app::SearchMode::time);
    QCoreApplication::processEvents();
    viewModel->setSearchTimeLimit(10.0);
    QCoreApplication::processEvents();
    viewModel->setMaxDepth(16); // the depth bounds a timed search too
    viewModel->setGoalKind(GoalKind::free);
    QCoreApplication::processEvents();
    QTest::mouseClick(card.solveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(viewModel->isSolving());
    QCoreApplication::processEvents();
    EXPECT_EQ(face->text(), QStringLiteral("Stopp"));
    EXPECT_TRUE(card.solveButton()->isEnabled()) << "it stops the search";
    EXPECT_EQ(card.solveButton()->isEnabled(), viewModel->canToggleSolve());
    // The card shows a report at the end of the turn it arrived in.
    const auto showsLatestReport = [&] {
        return viewModel->liveProgress().has_value() &&
               card.progressLabel()->text().contains(
                   QString::number(viewModel->liveProgress()->nodes) +
                   QStringLiteral(" Knoten analysiert..."));
    };
    // Reports arrive at the engine's pace. The wait ends once the label shows the node count of
    // the latest liveProgress report.
    ASSERT_TRUE(waitUntil(showsLatestReport, kEngineWaitMilliseconds));
    EXPECT_FALSE(card.progressRow()->isHidden());
    const QString progress = card.progressLabel()->text();
    EXPECT_TRUE(progress.startsWith(QStringLiteral("Berechne Tiefe ")));
    // Any point in the text must come after the node count, so the count is written without group
    // separators.
    EXPECT_FALSE(progress.contains(QLatin1Char('.')) &&
                 progress.indexOf(QLatin1Char('.')) < progress.indexOf(QStringLiteral(" Knoten")));
    QTest::mouseClick(card.solveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(viewModel->isSolving());
    EXPECT_EQ(face->text(), QStringLiteral("Lösen"));
    EXPECT_TRUE(card.progressRow()->isHidden());

    // The invalid text is both set and loaded. Afterwards no solve is possible, so the button is
    // disabled and keeps the Lösen face.
    viewModel->setFenText(QStringLiteral("nonsense"));
    QCoreApplication::processEvents();
    viewModel->loadFEN(QStringLiteral("nonsense"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(card.solveButton()->isEnabled());
    EXPECT_EQ(card.solveButton()->isEnabled(), viewModel->canToggleSolve());
    EXPECT_EQ(face->text(), QStringLiteral("Lösen"));
}

} // namespace
// Every goal and both kinds of limit are chosen from the keyboard in the main window, whose
// arrow keys would otherwise step through the line; the time limit then on its slider.
TEST_F(Controls, EveryGoalAndLimitIsChosenFromTheKeyboard) {
    // The solver panels are installed into the slots, and the main window is built from them, so
    // focus and arrow keys behave as in the full window.
    kit::PanelSlots panelSlots;
    installSolverPanels(panelSlots);
    shell::MainWindow& main = makeWindow(std::move(panelSlots));
    QApplication::setActiveWindow(&main);
    viewModel->setGoalKind(GoalKind::selfmate);
    QCoreApplication::processEvents();
    auto* card = main.findChild<SolverControlsCard*>();
    ASSERT_NE(card, nullptr);
    // The solver mode button is where Tab starts when moving into each button group.
    QWidget* modeSwitch = main.modeButton(static_cast<int>(app::AppMode::solver));

    QButtonGroup* goals = card->goalButtons();
    // Tabbing into the goal group lands on the checked button, selfmate at index 3, rather than on
    // the first button.
    EXPECT_EQ(tabInto(modeSwitch, goals->button(0)->parentWidget()), goals->button(3));
    struct Step {
        Qt::Key key;
        int goal; // in the order of the buttons: free, mate, helpmate, selfmate, stalemate
    };
    // Left walks from 3 down to 0 and then stays at 0. Right walks up to 4 and then stays at 4.
    // Each press both selects a goal and moves the focus to its button.
    for (const Step& step : {Step{Qt::Key_Left, 2}, Step{Qt::Key_Left, 1}, Step{Qt::Key_Left, 0},
                             Step{Qt::Key_Left, 0}, Step{Qt::Key_Right, 1},
                             Step{Qt::Key_Right, 2}, Step{Qt::Key_Right, 3},
                             Step{Qt::Key_Right, 4}, Step{Qt::Key_Right, 4}}) {
        pressOnFocus(step.key);
        EXPECT_EQ(viewModel->goalKind(), app::goalKind::allCases[std::size_t(step.goal)])
            << step.goal;
        EXPECT_EQ(QApplication::focusWidget(), goals->button(step.goal)) << step.goal;
    }

    QButtonGroup* limits = card->modeButtons();
    // The limit group is entered on its checked depth button, index 0, and Right then switches to
    // time mode.
    EXPECT_EQ(tabInto(modeSwitch, limits->button(0)->parentWidget()), limits->button(0));
    pressOnFocus(Qt::Key_Right);
    EXPECT_EQ(viewModel->searchMode(), app::SearchMode::time);
    EXPECT_EQ(QApplication::focusWidget(), limits->button(1));
    // The limit is set to 2.0 s before tabbing to the slider. One Right press then adds a half
    // second, giving 2.5.
    viewModel->setSearchTimeLimit(2.0);
    QCoreApplication::processEvents();
    EXPECT_EQ(tabInto(limits->button(1), card->timeSlider()), card->timeSlider());
    pressOnFocus(Qt::Key_Right);
    EXPECT_DOUBLE_EQ(viewModel->searchTimeLimit(), 2.5);
}

} // namespace sendrovi::panels::testing
