/*
 * Paints whole boards into a 400 by 408 image through paintBoard and checks chosen pixels against
 * theme colours and palette overlays. This pins square colours, orientation, coordinate labels,
 * the order of tints, the check glow, move markers, the keyboard cursor, dragging, the arrow and
 * promotion dimming. Positions come from FEN text, with a placement reader of its own for boards
 * the FEN parser refuses. pixel() maps a square to the cell where it appears on screen, and over()
 * predicts what painting a translucent colour on a square gives.
 */
#include "shell/BoardRenderer.h"

#include "rules/MoveGenerator.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace sendrovi;
using namespace sendrovi::literals;
using namespace sendrovi::shell;

namespace {

// The board side is eight squares of kS pixels; pixel() relies on the two keeping that ratio.
constexpr double kSide = 400; // squares of 50 pixels
constexpr double kS = 50;

// Editor-style positions too (a missing king, the side not to move in check), which the FEN
// reader refuses: pieces are set one by one.
Position positionFrom(std::string_view fen) {
    // The placement field is read by hand only when the parser refuses the text. Ranks run from 7
    // down to 0 and files from 0 up, which matches FEN's order of top-left first.
    if (auto parsed = Position::fromFEN(fen)) return *parsed;
    Position position;
    position.clearBoard();
    int rank = 7, file = 0;
    std::size_t i = 0;
    for (; i < fen.size() && fen[i] != ' '; ++i) {
        const char c = fen[i];
        if (c == '/') {
            --rank;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
        } else {
            // Setting bit 0x20 lowers an ASCII letter, so c equals lower only for black pieces;
            // the letter's offset in "pnbrqk" is cast straight to PieceType.
            const char lower = static_cast<char>(c | 0x20);
            const auto type = std::string_view("pnbrqk").find(lower);
            position.setPiece(
                Piece(c == lower ? Color::black : Color::white, static_cast<PieceType>(type)),
                Square(file + 8 * rank));
            ++file;
        }
    }
    // i stops at the first space, so the character after it is the side-to-move field; anything
    // but 'b' gives white.
    position.setSideToMove(fen.substr(i + 1, 1) == "b" ? Color::black : Color::white);
    return position;
}

BoardRenderState stateFor(const char* fen) {
    BoardRenderState state;
    state.position = positionFrom(fen);
    // These are the first theme's light and dark colours. Coordinates are off so that labels do
    // not alter the square centres being sampled.
    state.colors = {QColor::fromRgbF(0.94f, 0.93f, 0.85f), QColor::fromRgbF(0.46f, 0.58f, 0.36f)};
    state.showCoordinates = false;
    return state;
}

QImage render(const BoardRenderState& state) {
    // The eight extra rows below the board stay white from the fill.
    QImage image(static_cast<int>(kSide), static_cast<int>(kSide) + 8, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintBoard(painter, state, kSide);
    // Ending the painter before returning completes all drawing on the image.
    painter.end();
    return image;
}

// A pixel at (dx, dy) inside the square as seen.
QColor pixel(const QImage& image, Square sq, bool flipped, int dx, int dy) {
    // This follows the view's orientation: unflipped, file a is the left column and rank 8 the top
    // row, and flipped reverses both. For e4 unflipped, column 4 and row 7-3=4 give the cell that
    // starts at (200, 200).
    const int column = flipped ? 7 - sq.file() : sq.file();
    const int row = flipped ? sq.rank() : 7 - sq.rank();
    return image.pixelColor(static_cast<int>(column * kS) + dx, static_cast<int>(row * kS) + dy);
}

QColor centre(const QImage& image, Square sq, bool flipped = false) {
    return pixel(image, sq, flipped, 25, 25);
}

QColor over(const QColor& base, const QColor& top) {
    const double a = top.alphaF();
    return QColor::fromRgbF(static_cast<float>(top.redF() * a + base.redF() * (1 - a)),
                            static_cast<float>(top.greenF() * a + base.greenF() * (1 - a)),
                            static_cast<float>(top.blueF() * a + base.blueF() * (1 - a)));
}

// Only red, green and blue are compared, each within a tolerance on the 0 to 255 scale, so that
// small rounding differences from blending do not fail the check.
void expectNear(const QColor& actual, const QColor& expected, int tolerance = 2) {
    EXPECT_NEAR(actual.red(), expected.red(), tolerance);
    EXPECT_NEAR(actual.green(), expected.green(), tolerance);
    EXPECT_NEAR(actual.blue(), expected.blue(), tolerance);
}

// Only two kings, on d5 and f5, so the squares the tests sample (b1, d4, e2 to e4, d6, e6 and a8)
// are bare.
const char* const kEmptyish = "8/8/8/3k1K2/8/8/8/8 w - - 0 1";

} // namespace

TEST(BoardRenderer, SquareColoursAndOrientation) {
    struct Case {
        QColor light, dark;
    };
    // The four board themes.
    const Case themes[] = {
        {QColor::fromRgbF(0.94f, 0.93f, 0.85f), QColor::fromRgbF(0.46f, 0.58f, 0.36f)},
        {QColor::fromRgbF(0.94f, 0.85f, 0.71f), QColor::fromRgbF(0.71f, 0.53f, 0.39f)},
        {QColor::fromRgbF(0.87f, 0.90f, 0.94f), QColor::fromRgbF(0.45f, 0.56f, 0.69f)},
        {QColor::fromRgbF(0.88f, 0.88f, 0.88f), QColor::fromRgbF(0.55f, 0.55f, 0.57f)}};
    for (const Case& theme : themes) {
        for (bool flipped : {false, true}) {
            BoardRenderState state = stateFor(kEmptyish);
            state.colors = {theme.light, theme.dark};
            state.flipped = flipped;
            const QImage image = render(state);
            // b1 is light and d4 is dark in both orientations. centre() applies the same flip, so
            // each square is found where the view draws it.
            expectNear(centre(image, "b1"_sq, flipped), theme.light);
            expectNear(centre(image, "d4"_sq, flipped), theme.dark);
            // Top-left as seen: a8 unflipped, h1 flipped; both are light squares.
            expectNear(image.pixelColor(25, 25), theme.light);
        }
    }
}

TEST(BoardRenderer, TheCornerDigitKeepsClearOfThePiece) {
    // a1 carries both labels; the digit must stay in the corner, not above the piece's centre.
    BoardRenderState state = stateFor("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    state.showCoordinates = true;
    const QImage image = render(state);
    // Counts the pixels in rows 2 to 14 of a1, within the given columns, whose green differs from
    // the dark square's green by more than 30; these count as label or piece ink.
    const auto inkIn = [&](int left, int right) {
        int ink = 0;
        for (int x = left; x <= right; ++x)
            for (int y = 2; y <= 14; ++y)
                if (std::abs(pixel(image, "a1"_sq, false, x, y).green() -
                             state.colors.dark.green()) > 30)
                    ++ink;
        return ink;
    };
    EXPECT_GT(inkIn(2, 12), 0) << "the digit sits top-left";
    // Columns 18 to 32 of those top rows must stay bare, so the digit is not drawn over the
    // square's middle.
    EXPECT_EQ(inkIn(18, 32), 0) << "nothing over the middle of the square";
}

TEST(BoardRenderer, TintsStackInOrder) {
    BoardRenderState state = stateFor(kEmptyish);
    state.highlightedMove = Move("e2"_sq, "e4"_sq);
    state.selectedSquare = "e4"_sq;
    state.trainerHintSquare = "e4"_sq;
    const QImage image = render(state);
    const QColor light = state.colors.light;
    const QColor dark = state.colors.dark;
    // e4 is light: highlight, then selection, then hint.
    expectNear(centre(image, "e4"_sq),
               over(over(over(light, BoardPalette::highlight()), BoardPalette::select()),
                    BoardPalette::hint()));
    expectNear(centre(image, "e2"_sq), over(light, BoardPalette::highlight()));
    // e3, between the two ends of the highlighted move, gets no tint.
    expectNear(centre(image, "e3"_sq), dark);
}

TEST(BoardRenderer, TheCheckedKingGlows) {
    // The view model names the square; the renderer reddens it beside the glyph.
    BoardRenderState glowing = stateFor("k7/8/8/8/8/8/8/R3K2r w - - 0 1");
    // (8, 8) is a corner of e1 away from the king glyph. It is sampled first without the glow as a
    // baseline; with the glow its green must drop by more than 20, while an unchanged a8 shows the
    // glow stays local.
    const QColor plainCorner = pixel(render(glowing), "e1"_sq, false, 8, 8);
    glowing.checkedKingSquare = "e1"_sq;
    const QImage image = render(glowing);
    EXPECT_LT(pixel(image, "e1"_sq, false, 8, 8).green(), plainCorner.green() - 20);
    expectNear(pixel(image, "a8"_sq, false, 8, 8), glowing.colors.light);
}

namespace {

// The pawn on e5 may take en passant on the empty d6 or step to e6.
BoardRenderState enPassantState() {
    BoardRenderState state = stateFor("k7/8/8/3pP3/8/8/8/K7 w - d6 0 1");
    state.selectedSquare = "e5"_sq;
    // The move to d6 carries the extra true flag, and isCaptureTarget then answers true for d6
    // even though the square is empty.
    state.legalMovesForSelectedSquare = {Move("e5"_sq, "e6"_sq),
                                         Move("e5"_sq, "d6"_sq, std::nullopt, true)};
    return state;
}

} // namespace

TEST(BoardRenderer, RingForCapturesIncludingEnPassantDotOtherwise) {
    BoardRenderState state = enPassantState();
    EXPECT_TRUE(isCaptureTarget(state, "d6"_sq));
    EXPECT_FALSE(isCaptureTarget(state, "e6"_sq));
    const QImage image = render(state);
    // d6 (dark): ring at 0.4 of a square from the centre, centre untouched.
    const QColor onRing = pixel(image, "d6"_sq, false, 25 + 20, 25);
    EXPECT_GT(onRing.red(), onRing.green() + 60);
    expectNear(centre(image, "d6"_sq), state.colors.dark);
    // e6 (light): a dot darkens the centre.
    expectNear(centre(image, "e6"_sq), over(state.colors.light, BoardPalette::targetDot()));

    // With the markers off, both the ring spot and the dot centre show the plain square colours.
    state.showLegalMoves = false;
    const QImage hidden = render(state);
    expectNear(pixel(hidden, "d6"_sq, false, 45, 25), state.colors.dark);
    expectNear(centre(hidden, "e6"_sq), state.colors.light);
}

TEST(BoardRenderer, CursorFrameOnlyWithFocus) {
    BoardRenderState state = stateFor(kEmptyish);
    state.boardCursor = "e4"_sq;
    // (1, 25) lies on the square's left edge, where the frame is drawn; without focus the cursor
    // leaves that edge plain.
    expectNear(pixel(render(state), "e4"_sq, false, 1, 25), state.colors.light);
    state.boardFocused = true;
    expectNear(pixel(render(state), "e4"_sq, false, 1, 25), BoardPalette::accent());
}

TEST(BoardRenderer, DraggedPieceLeavesItsSquareAndFloats) {
    BoardRenderState state = stateFor("k7/4p3/8/8/8/8/8/K7 w - - 0 1");
    const QColor withPiece = centre(render(state), "e7"_sq);
    // A lightness below 80 tells the black pawn's glyph apart from either square colour.
    EXPECT_LT(withPiece.lightness(), 80); // the black pawn's filled glyph
    state.dragSource = "e7"_sq;
    // 7.5 and 4.5 squares place the floating piece at the centre of the cell in column 7 and row
    // 4, which is h4 unflipped.
    state.dragLocation = QPointF(7.5 * kS, 4.5 * kS); // over h4
    const QImage dragging = render(state);
    expectNear(centre(dragging, "e7"_sq), state.colors.dark);
    EXPECT_LT(centre(dragging, "h4"_sq).lightness(), 80);
    // Without a running drag the source square keeps its piece.
    state.dragLocation.reset();
    EXPECT_LT(centre(render(state), "e7"_sq).lightness(), 80);
}

TEST(BoardRenderer, ArrowAndPromotionDimming) {
    BoardRenderState state = stateFor(kEmptyish);
    state.arrowMove = Move("e2"_sq, "e4"_sq);
    // arrowMove is set, but the arrow is not drawn until showArrow is true, so e3 first stays
    // plain dark.
    expectNear(centre(render(state), "e3"_sq), state.colors.dark);
    state.showArrow = true;
    const QColor onArrow = centre(render(state), "e3"_sq);
    EXPECT_GT(onArrow.red(), 200);
    EXPECT_LT(onArrow.blue(), 120);

    BoardRenderState dimmed = stateFor(kEmptyish);
    dimmed.promotionPending = true;
    // A pending promotion lays black at alpha 102, which is 40 percent, over the board.
    expectNear(centre(render(dimmed), "d4"_sq), over(dimmed.colors.dark, QColor(0, 0, 0, 102)));
}
