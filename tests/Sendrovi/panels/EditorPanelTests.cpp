/*
 * Drives the board editor's control panel through the shared play-panel fixture. Each test opens a
 * window in editor mode and changes the position, either through the view model or by clicking and
 * keying the panel's widgets. It then checks that the widgets and the view model agree.
 * QCoreApplication::processEvents follows each view-model change so that queued updates reach the
 * panel before it is read. The checks cover castling and en passant availability, the validity
 * label, the buttons that leave the editor, undo and redo depth, the palette's selection and
 * keyboard order, FEN copying and the focus ring on palette tools.
 */
#include "KeyboardFocus.h"
#include "PlayPanelsFixture.h"

#include "panels/BoardEditorControlsView.h"
#include "panels/PanelKit.h"
#include "shell/MainWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace sendrovi;
using namespace sendrovi::literals;
using namespace sendrovi::panels;
using namespace sendrovi::panels::testing;

namespace {

class EditorPanel : public PlayPanelsFixture {
protected:
    // Builds the window, switches the view model to editor mode and returns the panel found among
    // the window's children. Events are processed before the lookup so that whatever the mode
    // switch queued has taken effect.
    BoardEditorControlsView& open() {
        makeWindow();
        viewModel->setActiveMode(app::AppMode::editor);
        QCoreApplication::processEvents();
        auto* panel = find<BoardEditorControlsView>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
};

} // namespace

// From the start position, all four castling boxes are checked and enabled, en passant is disabled
// and shows "keins", and solving and playing are allowed. The Clear button then empties the
// castling rights, resets the clocks to 0 and 1 and keeps the side to move, and the position is no
// longer valid.
TEST_F(EditorPanel, StartPositionThenClearedBoard) {
    BoardEditorControlsView& panel = open();
    // A QPointer turns null if the panel is deleted. This shows that the reset updates the
    // existing panel rather than replacing it, which would leave the reference dangling.
    QPointer<BoardEditorControlsView> guard(&panel);
    viewModel->resetEditorToInitial();
    QCoreApplication::processEvents();
    ASSERT_FALSE(guard.isNull()) << "gone after reset";
    ASSERT_NE(panel.castlingBox(0), nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(panel.castlingBox(i)->isChecked()) << i;
        EXPECT_TRUE(panel.castlingBox(i)->isEnabled()) << i;
    }
    EXPECT_FALSE(panel.enPassant()->isEnabled());
    EXPECT_EQ(panel.enPassant()->currentText(), QStringLiteral("keins"));
    EXPECT_EQ(panel.validityLabel()->text(), QStringLiteral("Gültige Stellung"));
    EXPECT_TRUE(panel.solveButton()->isEnabled());
    EXPECT_TRUE(panel.playButton()->isEnabled());

    // The side to move is read before clearing so the test can show that clearing keeps it.
    const Color side = viewModel->displayedPosition().sideToMove;
    QTest::mouseClick(panel.clearButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(panel.castlingBox(i)->isChecked()) << i;
        EXPECT_FALSE(panel.castlingBox(i)->isEnabled()) << i;
    }
    EXPECT_EQ(panel.halfmoves()->value(), 0);
    EXPECT_EQ(panel.moveNumber()->value(), 1);
    EXPECT_EQ(viewModel->displayedPosition().sideToMove, side);
    EXPECT_NE(panel.validityLabel()->text(), QStringLiteral("Gültige Stellung"));
    EXPECT_FALSE(panel.solveButton()->isEnabled());
    EXPECT_FALSE(panel.playButton()->isEnabled());
    // Clearing counts as one recorded edit, so undo becomes available and there is nothing to
    // redo.
    EXPECT_TRUE(panel.undoButton()->isEnabled());
    EXPECT_FALSE(panel.redoButton()->isEnabled());
    EXPECT_EQ(panel.undoButton()->toolTip(), QStringLiteral("Bearbeiten > Widerrufen (Strg+Z)"));
    EXPECT_EQ(panel.redoButton()->toolTip(),
              QStringLiteral("Bearbeiten > Wiederholen (Strg+Umschalt+Z)"));
}

// In this FEN white has only a king on e1 and a rook on h1, so only white kingside (box 0) can be
// toggled. White queenside (box 1) has no rook on a1, so it is disabled and its tooltip explains
// why.
TEST_F(EditorPanel, CastlingOnlyWhereKingAndRookStand) {
    BoardEditorControlsView& panel = open();
    viewModel->loadFEN(QStringLiteral("4k3/8/8/8/8/8/8/4K2R w K - 0 1"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.castlingBox(0)->isEnabled());
    EXPECT_FALSE(panel.castlingBox(1)->isEnabled());
    EXPECT_EQ(panel.castlingBox(1)->toolTip(),
              QStringLiteral("Nur möglich, wenn König und Turm auf ihren Ausgangsfeldern stehen"));
    // The checks follow the click without processing events, so the right leaves the position and
    // the box unchecks during the click itself.
    QTest::mouseClick(panel.castlingBox(0), Qt::LeftButton);
    EXPECT_FALSE(
        viewModel->displayedPosition().castlingRights.contains(CastlingRights::whiteKingside));
    EXPECT_FALSE(panel.castlingBox(0)->isChecked());
}

// A black pawn on d5 stands beside a white pawn on e5 with white to move, so d6 is the only en
// passant target and the combo holds "keins" plus "d6". In the last FEN a knight stands on d7, so
// the d5 pawn cannot have just left d7, and only "keins" remains.
TEST_F(EditorPanel, EnPassantFollowsTheSideToMoveAndRecordsNoEmptyEdits) {
    BoardEditorControlsView& panel = open();
    viewModel->loadFEN(QStringLiteral("4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel.enPassant()->isEnabled());
    ASSERT_EQ(panel.enPassant()->count(), 2);
    EXPECT_EQ(panel.enPassant()->itemText(1), QStringLiteral("d6"));
    const std::size_t undoDepth = viewModel->editorUndoStack().size();
    // Choosing what is already shown records nothing.
    panel.enPassant()->activated(0);
    // Index 0 of the side control is the side already to move, white in this position.
    panel.sideControl()->onChosen(0);
    EXPECT_EQ(viewModel->editorUndoStack().size(), undoDepth);

    // The index is set before emitting activated so that the combo shows d6, as it would after a
    // user's choice.
    panel.enPassant()->setCurrentIndex(1);
    panel.enPassant()->activated(1);
    EXPECT_EQ(viewModel->displayedPosition().enPassantSquare, "d6"_sq);
    // With black to move, no white pawn can have just double-stepped, so choosing black drops the
    // d6 square and disables the combo.
    panel.sideControl()->button(1)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->displayedPosition().sideToMove, Color::black);
    EXPECT_EQ(viewModel->displayedPosition().enPassantSquare, std::nullopt);
    EXPECT_FALSE(panel.enPassant()->isEnabled());
    EXPECT_EQ(
        panel.enPassant()->toolTip(),
        QStringLiteral("Kein Bauer des Gegners kann gerade einen Doppelschritt gemacht haben"));

    viewModel->loadFEN(QStringLiteral("4k3/3n4/8/3pP3/8/8/8/4K3 w - - 0 1"));
    QCoreApplication::processEvents();
    // The remaining single entry is "keins".
    EXPECT_EQ(panel.enPassant()->count(), 1);
    EXPECT_FALSE(panel.enPassant()->isEnabled());
}

// The eraser and the twelve piece buttons behave as one exclusive group. The eraser selects no
// piece and unchecks every piece button. Index 2 is the white rook and index 1 the white queen.
// Clicking the already checked piece keeps it checked instead of toggling it off.
TEST_F(EditorPanel, PaletteHighlightsExactlyOneTool) {
    BoardEditorControlsView& panel = open();
    QTest::mouseClick(panel.eraser(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->editorSelectedPiece(), std::nullopt);
    EXPECT_TRUE(panel.eraser()->isChecked());
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(panel.pieceButton(i)->isChecked()) << i;
    QTest::mouseClick(panel.pieceButton(2), Qt::LeftButton); // white rook
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->editorSelectedPiece(), Piece(Color::white, PieceType::rook));
    EXPECT_FALSE(panel.eraser()->isChecked());
    EXPECT_TRUE(panel.pieceButton(2)->isChecked());
    QTest::mouseClick(panel.pieceButton(2), Qt::LeftButton); // stays selected
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.pieceButton(2)->isChecked());
    EXPECT_EQ(panel.pieceButton(1)->toolTip(), QStringLiteral("Weiß: Dame"));
}

// The halfmove clock cannot step below 0, and a step that changes nothing records no edit. Each
// real step is one undo entry, so two steps up give before + 2. 999 is the move number's top:
// stepping up from it keeps 999.
TEST_F(EditorPanel, SteppersStayInRangeAndEachStepIsOneEdit) {
    BoardEditorControlsView& panel = open();
    // The reset starts the halfmove clock at 0, taken from the start position's FEN clocks.
    viewModel->resetEditorToInitial();
    const std::size_t before = viewModel->editorUndoStack().size();
    panel.halfmoves()->stepDown();
    EXPECT_EQ(viewModel->displayedPosition().halfmoveClock, 0);
    EXPECT_EQ(viewModel->editorUndoStack().size(), before);
    panel.halfmoves()->stepUp();
    panel.halfmoves()->stepUp();
    EXPECT_EQ(viewModel->displayedPosition().halfmoveClock, 2);
    EXPECT_EQ(viewModel->editorUndoStack().size(), before + 2);
    panel.moveNumber()->setValue(999);
    panel.moveNumber()->stepUp();
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel->displayedPosition().fullmoveNumber, 999);
    EXPECT_FALSE(panel.redoButton()->isEnabled());
    // Undo makes redo available. Any new edit afterwards, here one halfmove step, empties the redo
    // side again.
    QTest::mouseClick(panel.undoButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.redoButton()->isEnabled());
    panel.halfmoves()->stepUp();
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel.redoButton()->isEnabled());
}

// The clipboard is primed with "old" so a copy that did nothing would show. The copied text is the
// whole FEN, including the en passant square and both clocks, and the panel's FEN label shows the
// same text.
TEST_F(EditorPanel, CopyPutsTheWholeFenOnTheClipboard) {
    BoardEditorControlsView& panel = open();
    viewModel->loadFEN(QStringLiteral("4k3/8/8/3pP3/8/8/8/4K3 w - d6 7 31"));
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    QTest::mouseClick(panel.copyFen(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("4k3/8/8/3pP3/8/8/8/4K3 w - d6 7 31"));
    EXPECT_EQ(panel.fenLabel()->text(), QGuiApplication::clipboard()->text());
}

// Each control is enabled exactly by the view model's rule its action obeys.
TEST_F(EditorPanel, ControlsFollowTheViewModelsRules) {
    BoardEditorControlsView& panel = open();
    // This order matches castlingBox indices 0 to 3.
    const CastlingRights rights[] = {CastlingRights::whiteKingside, CastlingRights::whiteQueenside,
                                     CastlingRights::blackKingside, CastlingRights::blackQueenside};
    // Four positions are checked: the start position, white kingside alone, one with an en passant
    // target, and black to move with only a queenside rook.
    for (const char* fen : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                            "4k3/8/8/8/8/8/8/4K2R w K - 0 1", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1",
                            "r3k3/8/8/8/8/8/8/4K3 b q - 0 1"}) {
        SCOPED_TRACE(fen);
        viewModel->loadFEN(QString::fromLatin1(fen));
        QCoreApplication::processEvents();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(panel.castlingBox(i)->isEnabled(),
                      viewModel->canToggleEditorCastling(rights[i]))
                << i;
        EXPECT_EQ(panel.enPassant()->isEnabled(), viewModel->canChooseEditorEnPassantSquare());
        EXPECT_EQ(panel.solveButton()->isEnabled(), viewModel->canLeaveEditorWithPosition());
        EXPECT_EQ(panel.playButton()->isEnabled(), viewModel->canLeaveEditorWithPosition());
    }
    // After clearing, leaving the editor is refused. The two leave operations are then called
    // directly, bypassing their disabled buttons, to show that they apply the same rule
    // themselves.
    viewModel->clearEditorBoard();
    QCoreApplication::processEvents();
    EXPECT_FALSE(viewModel->canLeaveEditorWithPosition());
    EXPECT_FALSE(panel.solveButton()->isEnabled());
    EXPECT_FALSE(panel.playButton()->isEnabled());
    // The operations refuse what the rules refuse.
    const std::string cleared = viewModel->displayedPosition().fen();
    viewModel->applyEditorAndSolve();
    viewModel->playEditorPositionAgainstEngine();
    EXPECT_EQ(viewModel->activeMode(), app::AppMode::editor);
    const std::size_t undoDepth = viewModel->editorUndoStack().size();
    // White kingside cannot be toggled on the cleared board, so the call adds no undo entry and
    // leaves the FEN unchanged.
    viewModel->toggleEditorCastling(CastlingRights::whiteKingside);
    EXPECT_EQ(viewModel->editorUndoStack().size(), undoDepth);
    EXPECT_EQ(viewModel->displayedPosition().fen(), cleared);
}

// All twelve pieces and the eraser are chosen from the keyboard: Tab lands on the chosen tool
// and the arrows move through the rows, choosing as they go.
TEST_F(EditorPanel, EveryToolOfThePaletteIsChosenFromTheKeyboard) {
    BoardEditorControlsView& panel = open();
    // Keyboard focus and key presses only take effect in the active window.
    QApplication::setActiveWindow(window.get());
    // The black queen is palette index 7 (black pieces start at 6), so tabbing into the palette
    // must land on its button.
    viewModel->setEditorSelectedPiece(Piece(Color::black, PieceType::queen));
    QCoreApplication::processEvents();
    QWidget* palette = panel.pieceButton(0)->parentWidget();
    EXPECT_EQ(tabInto(window->modeButton(static_cast<int>(app::AppMode::editor)), palette),
              panel.pieceButton(7));

    // Up moves from the black row to the white row in the same column, and the selection follows
    // the focus, so the black queen becomes the white queen.
    pressOnFocus(Qt::Key_Up);
    EXPECT_EQ(viewModel->editorSelectedPiece(), Piece(Color::white, PieceType::queen));
    // Left from the white queen reaches the white king at index 0.
    pressOnFocus(Qt::Key_Left);
    ASSERT_EQ(QApplication::focusWidget(), panel.pieceButton(0));
    // → runs through both rows in the order of the palette, then on to the eraser.
    for (int i = 1; i < 12; ++i) {
        pressOnFocus(Qt::Key_Right);
        // Each row runs king, queen, rook, bishop, knight, pawn, with white at 0 to 5 and black at
        // 6 to 11. For example, i = 9 gives 9 % 6 = 3, so the black bishop.
        const Piece piece(i < 6 ? Color::white : Color::black,
                          std::array{PieceType::king, PieceType::queen, PieceType::rook,
                                     PieceType::bishop, PieceType::knight, PieceType::pawn}[i % 6]);
        EXPECT_EQ(viewModel->editorSelectedPiece(), piece) << i;
        EXPECT_EQ(QApplication::focusWidget(), panel.pieceButton(i)) << i;
        EXPECT_TRUE(panel.pieceButton(i)->isChecked()) << i;
    }
    // Right from the black pawn at index 11 moves on to the eraser, which selects no piece.
    pressOnFocus(Qt::Key_Right);
    EXPECT_EQ(viewModel->editorSelectedPiece(), std::nullopt);
    EXPECT_EQ(QApplication::focusWidget(), panel.eraser());
    // ↑ from the eraser goes to the row of black pieces above it, ↓ back.
    pressOnFocus(Qt::Key_Up);
    ASSERT_TRUE(viewModel->editorSelectedPiece().has_value());
    // Only the colour is checked, not which black piece the Up key reached.
    EXPECT_EQ(viewModel->editorSelectedPiece()->color, Color::black);
    pressOnFocus(Qt::Key_Down);
    EXPECT_EQ(viewModel->editorSelectedPiece(), std::nullopt);
    EXPECT_EQ(QApplication::focusWidget(), panel.eraser());
}

// The palette's and the eraser's rings were written apart from the other controls' ring: a
// focused tool shows the panels' one ring colour, an unfocused one does not.
TEST_F(EditorPanel, AFocusedToolShowsThePanelsRing) {
    BoardEditorControlsView& panel = open();
    QApplication::setActiveWindow(window.get());
    // Scans every pixel of the widget's rendering for the exact focus-ring colour. One matching
    // pixel is enough to count as a ring.
    const auto showsRing = [](QWidget* widget) {
        const QImage image = widget->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).rgb() == colours::focusRing().rgb()) return true;
        return false;
    };
    // The tools tested are the white queen (1), the black rook (8) and the eraser.
    for (QPushButton* tool : {panel.pieceButton(1), panel.pieceButton(8), panel.eraser()}) {
        // Each tool is selected first, then focus moves to piece 0. A selected but unfocused tool
        // must show no ring. Tab is given as the reason, as keyboard focus would arrive.
        tool->click();
        QCoreApplication::processEvents();
        panel.pieceButton(0)->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(showsRing(tool)) << tool->toolTip().toStdString();
        tool->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(tool->hasFocus());
        EXPECT_TRUE(showsRing(tool)) << tool->toolTip().toStdString();
    }
}
