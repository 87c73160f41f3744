/*
 * Drives the real board widget of a shell window with synthetic mouse and key events and checks
 * the result in the view model. It covers dragging and clicking pieces, refused drags, keyboard
 * moves under focus, the promotion picker, and the per-square elements that screen readers read.
 * Events go straight to the BoardArea through QCoreApplication::sendEvent. Square centres come
 * from the area itself, so the same calls work in either orientation, and every test starts from
 * the initial position loaded in SetUp.
 */
#include "ShellFixture.h"

#include "models/SpokenChess.h"
#include "shell/ChessboardView.h"
#include "shell/PromotionPickerView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

using namespace sendrovi;
using namespace sendrovi::literals;
using namespace sendrovi::shell;
using namespace sendrovi::shell::testing;

namespace {

void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    // Presses and releases name the left button as the cause, while moves name no cause and carry
    // only the held buttons, as Qt mouse events are built.
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Press at `from`, move in small steps to `to`, release there.
void drag(QWidget* widget, QPoint from, QPoint to, int steps = 6) {
    send(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i)
        send(widget, QEvent::MouseMove, from + (to - from) * i / steps, Qt::LeftButton);
    send(widget, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void key(QWidget* widget, Qt::Key k) {
    QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

const QString kStart = QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");

} // namespace

class ChessboardInputTest : public ShellFixture {
protected:
    // The area is reached through the window's board, and at() asks the area for a square's
    // centre, so it follows flipping.
    BoardArea* area() { return window->board()->boardArea(); }
    QPoint at(Square square) { return area()->centreOf(square); }
    std::optional<Piece> pieceOn(Square square) {
        // Reads the position the view model shows, which is what a move made by input changes.
        return viewModel->displayedPosition().piece(square);
    }
    void SetUp() override {
        ShellFixture::SetUp();
        // The window is built before the FEN is loaded, so the board shows the start position.
        makeWindow();
        viewModel->loadFEN(kStart);
    }
};

TEST_F(ChessboardInputTest, DragMovesAPieceInBothOrientations) {
    drag(area(), at("e2"_sq), at("e4"_sq));
    EXPECT_EQ(pieceOn("e4"_sq), Piece(Color::white, PieceType::pawn));
    EXPECT_FALSE(pieceOn("e2"_sq));
    EXPECT_FALSE(area()->dragLocation());

    // After flipping, at() returns the new centres, so the same drag call plays black's reply.
    viewModel->setFlipBoard(true);
    drag(area(), at("e7"_sq), at("e5"_sq));
    EXPECT_EQ(pieceOn("e5"_sq), Piece(Color::black, PieceType::pawn));
}

TEST_F(ChessboardInputTest, ShortMovementIsAClickOnThePressSquare) {
    const QPoint e2 = at("e2"_sq);
    send(area(), QEvent::MouseButtonPress, e2, Qt::LeftButton);
    // A movement of three pixels stays a click: the press square is selected, the cursor moves
    // there and the board takes focus.
    send(area(), QEvent::MouseMove, e2 + QPoint(3, 0), Qt::LeftButton);
    send(area(), QEvent::MouseButtonRelease, e2 + QPoint(3, 0), Qt::NoButton);
    EXPECT_EQ(viewModel->selectedSquare(), "e2"_sq);
    EXPECT_EQ(viewModel->boardCursor(), "e2"_sq);
    EXPECT_FALSE(area()->dragLocation());
    EXPECT_EQ(QApplication::focusWidget(), area());
}

TEST_F(ChessboardInputTest, RefusedStartAndReleaseOutsideChangeNothing) {
    const Position before = viewModel->displayedPosition();
    // An empty start square is refused on every movement; no drag floats, nothing is played.
    send(area(), QEvent::MouseButtonPress, at("e4"_sq), Qt::LeftButton);
    // Five upward moves of 10 pixels each, up to 50 pixels, would start a drag if the start square
    // held a piece.
    for (int i = 1; i <= 5; ++i) {
        send(area(), QEvent::MouseMove, at("e4"_sq) + QPoint(0, -10 * i), Qt::LeftButton);
        EXPECT_FALSE(area()->dragLocation());
    }
    send(area(), QEvent::MouseButtonRelease, at("e5"_sq), Qt::NoButton);
    EXPECT_EQ(viewModel->displayedPosition(), before);

    // A started drag released beside the board ends with no square.
    send(area(), QEvent::MouseButtonPress, at("g1"_sq), Qt::LeftButton);
    send(area(), QEvent::MouseMove, at("g1"_sq) + QPoint(0, -20), Qt::LeftButton);
    EXPECT_TRUE(area()->dragLocation());
    EXPECT_EQ(viewModel->dragSource(), "g1"_sq);
    // The release point lies 40 pixels below the area, off the board.
    send(area(), QEvent::MouseMove, QPoint(area()->width() - 1, area()->height() + 40),
         Qt::LeftButton);
    send(area(), QEvent::MouseButtonRelease, QPoint(area()->width() - 1, area()->height() + 40),
         Qt::NoButton);
    EXPECT_FALSE(area()->dragLocation());
    EXPECT_FALSE(viewModel->dragSource());
    EXPECT_EQ(viewModel->displayedPosition(), before);
}

TEST_F(ChessboardInputTest, KeysActOnlyWhileTheBoardHasFocus) {
    viewModel->setBoardCursor("e2"_sq);
    area()->clearFocus();
    key(area(), Qt::Key_Up);
    // Without focus the key goes on to the window, which steps the (empty) line.
    EXPECT_EQ(viewModel->boardCursor(), "e2"_sq);

    area()->setFocus();
    ASSERT_TRUE(area()->hasFocus());
    // Up moves the cursor one rank, from e2 to e3. Down and Space then select e2, two more Ups
    // bring the cursor to e4, and Return plays e2-e4.
    key(area(), Qt::Key_Up);
    EXPECT_EQ(viewModel->boardCursor(), "e3"_sq);
    key(area(), Qt::Key_Down);
    key(area(), Qt::Key_Space);
    EXPECT_EQ(viewModel->selectedSquare(), "e2"_sq);
    key(area(), Qt::Key_Up);
    key(area(), Qt::Key_Up);
    key(area(), Qt::Key_Return);
    EXPECT_EQ(pieceOn("e4"_sq), Piece(Color::white, PieceType::pawn));

    viewModel->setBoardCursor("g8"_sq);
    // After e2-e4 black is to move, so Enter on g8 selects the black knight.
    key(area(), Qt::Key_Enter);
    EXPECT_EQ(viewModel->selectedSquare(), "g8"_sq);
    key(area(), Qt::Key_Escape);
    EXPECT_FALSE(viewModel->selectedSquare());
    // Cancelling a choice keeps the board's focus, so the next key goes on choosing.
    EXPECT_TRUE(area()->hasFocus());
    // Left moves the cursor one file, from g8 to f8.
    key(area(), Qt::Key_Left);
    EXPECT_EQ(viewModel->boardCursor(), "f8"_sq);
    // Escape with nothing selected takes the focus away.
    key(area(), Qt::Key_Escape);
    EXPECT_FALSE(area()->hasFocus());
}

TEST_F(ChessboardInputTest, PromotionChoiceAndCancel) {
    const QString fen = QStringLiteral("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    for (bool choose : {true, false}) {
        // The FEN is reloaded on each pass, so the second pass starts again from the pawn on b7.
        viewModel->loadFEN(fen);
        const Position before = viewModel->displayedPosition();
        viewModel->onSquareTapped("b7"_sq);
        viewModel->onSquareTapped("b8"_sq);
        // Tapping b7 and then b8 leaves a promotion pending instead of playing a move.
        ASSERT_TRUE(viewModel->pendingPromotion());
        // Pending events are processed so that the picker exists before it is looked up.
        QCoreApplication::processEvents();
        PromotionPickerView* picker = area()->promotionPicker();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->color(), Color::white);
        // The overlay takes the board's clicks while the choice is open.
        QWidget* overlay = picker->parentWidget();
        ASSERT_EQ(overlay->objectName(), "promotionOverlay");
        // childAt at a1, far from the picker, returning the overlay shows that the overlay reaches
        // across the board.
        EXPECT_EQ(area()->childAt(at("a1"_sq)), overlay);
        if (choose) {
            // The piece button at index 1 must promote to a rook.
            picker->findChildren<PromotionPieceButton*>()[1]->click();
            EXPECT_EQ(pieceOn("b8"_sq), Piece(Color::white, PieceType::rook));
        } else {
            picker->findChild<QPushButton*>("promotionCancel")->click();
            EXPECT_EQ(viewModel->displayedPosition(), before);
        }
        EXPECT_FALSE(viewModel->pendingPromotion());
        // The picker goes away through the event loop, so the test waits for it instead of
        // checking at once.
        ASSERT_TRUE(waitUntil([&] { return area()->promotionPicker() == nullptr; }));
    }
}

// A screen reader reads the squares: their names follow every position the board shows, and
// each element lies over its square when the board is turned.
TEST_F(ChessboardInputTest, SquareNamesFollowTheShownPositionAndTheTurn) {
    // Finds the element whose squareIndex matches the square, or null if there is none.
    const auto elementOn = [&](Square square) {
        for (BoardSquareElement* element : area()->findChildren<BoardSquareElement*>())
            if (element->squareIndex() == square.index()) return element;
        return static_cast<BoardSquareElement*>(nullptr);
    };
    ASSERT_TRUE(viewModel->loadPGN(QStringLiteral("1. e4 e5 2. Nf3 *")));
    // The steps are visited out of order, including stepping back from 3 to 2, so the names must
    // follow the shown position and not only forward play.
    for (const int step : {0, 1, 3, 2}) {
        SCOPED_TRACE(step);
        viewModel->goToStep(step);
        QCoreApplication::processEvents();
        for (const char* name : {"e2", "e4", "e5", "g1", "f3"}) {
            const Square square = *Square::fromName(name);
            EXPECT_EQ(elementOn(square)->accessibleName(),
                      app::spokenChess::squareDescription(square, pieceOn(square)))
                << name;
        }
    }
    viewModel->setFlipBoard(true);
    QCoreApplication::processEvents();
    // Flipped, h1 is drawn at the top left; each element's geometry must contain its square's new
    // centre.
    EXPECT_TRUE(elementOn("h1"_sq)->geometry().contains(at("h1"_sq)));
    EXPECT_TRUE(elementOn("a8"_sq)->geometry().contains(at("a8"_sq)));
}

TEST_F(ChessboardInputTest, SquaresAreAccessibleChildrenOfTheBoard) {
    EXPECT_EQ(area()->accessibleName(), "Schachbrett");
    viewModel->setShowLegalMoves(false); // the hint does not depend on the markers
    // Tapping g1 selects the knight, whose targets in the start position are f3 and h3.
    viewModel->onSquareTapped("g1"_sq);
    QCoreApplication::processEvents();
    const auto elements = area()->findChildren<BoardSquareElement*>();
    ASSERT_EQ(elements.size(), 64);
    for (BoardSquareElement* element : elements) {
        const Square square(element->squareIndex());
        EXPECT_EQ(element->accessibleName(),
                  app::spokenChess::squareDescription(square, pieceOn(square)));
        const bool target = square == "f3"_sq || square == "h3"_sq;
        EXPECT_EQ(element->accessibleDescription(),
                  target ? QString::fromUtf8("Mögliches Zielfeld") : QString())
            << square.name();
        // Only the selected square reports itself as checked.
        EXPECT_EQ(element->isChecked(), square == "g1"_sq);
    }
    // The default action taps without taking focus.
    area()->clearFocus();
    // With a1 as 0 and indices counted as file plus eight times rank, f3 is 5 + 16 = 21. The list
    // order must match that indexing for this element to be f3.
    elements[21]->click(); // f3
    EXPECT_EQ(pieceOn("f3"_sq), Piece(Color::white, PieceType::knight));
    EXPECT_FALSE(area()->hasFocus());
}
