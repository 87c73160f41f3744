/*
 * Paints the whole board for one render state in a single pass. It draws a soft shadow and rounded
 * background first, then 64 squares clipped to the rounded shape. Each square is layered with
 * highlights, legal-move markers, coordinates, focus ring and piece. Last come the dragged piece,
 * the arrow and a dimming layer while a promotion is pending. BoardPalette supplies the fixed
 * overlay colours, isCaptureTarget chooses between ring and dot, and the row and column order from
 * BoardGeometry lets one loop serve both orientations.
 */
#include "shell/BoardRenderer.h"

#include "kit/ChessGlyphPainter.h"
#include "shell/BoardGeometry.h"
#include "shell/MoveArrow.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace sendrovi::shell {

namespace {

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

constexpr double kCornerRadius = 8;

void paintCoordinates(QPainter& painter, const QRectF& cell, int file, int rank, bool light,
                      const BoardRenderState& state) {
    const double s = cell.width();
    // Labels go on the visible left column and bottom row, which are file 7 and rank 7 when the
    // board is flipped.
    const bool leftColumn = file == (state.flipped ? 7 : 0);
    const bool bottomRow = rank == (state.flipped ? 7 : 0);
    if (!leftColumn && !bottomRow) return;
    QFont font;
    // The font is a fifth of the square, but at least 8 px: s = 60 gives 12 px and s = 30 gives 8
    // px.
    font.setPixelSize(std::max(1, static_cast<int>(std::max(0.2 * s, 8.0))));
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    // Labels take the opposite square colour so they stay readable.
    painter.setPen(light ? state.colors.dark : state.colors.light);
    const QRectF inner = cell.adjusted(2, 2, -2, -2);
    // The digit in the top-left corner, the letter in the bottom-right one, on the corner
    // square too: centred at the top the digit would lie over the piece.
    if (leftColumn)
        painter.drawText(inner, Qt::AlignTop | Qt::AlignLeft, QString::number(rank + 1));
    if (bottomRow)
        painter.drawText(inner, Qt::AlignBottom | Qt::AlignRight, QString(QChar('a' + file)));
}

void paintSquare(QPainter& painter, const QRectF& cell, Square sq, const BoardRenderState& state,
                 std::optional<Square> glow) {
    const double s = cell.width();
    const int file = sq.file();
    const int rank = sq.rank();
    // a1 at file 0, rank 0 sums to 0 and is dark; squares with an odd file + rank are light.
    const bool light = (file + rank) % 2 == 1;
    painter.fillRect(cell, light ? state.colors.light : state.colors.dark);

    // Overlays stack in this order: last move, selection, trainer hint, then the check glow, each
    // painted over the previous ones.
    if (state.highlightedMove &&
        (state.highlightedMove->from == sq || state.highlightedMove->to == sq))
        painter.fillRect(cell, BoardPalette::highlight());
    if (state.selectedSquare == sq) painter.fillRect(cell, BoardPalette::select());
    if (state.trainerHintSquare == sq) painter.fillRect(cell, BoardPalette::hint());
    // The glow fades from the check red at the centre to transparent at 0.7 of the square width,
    // just short of the half-diagonal, so the corners stay clear.
    if (glow == sq) {
        QRadialGradient gradient(cell.center(), 0.7 * s);
        gradient.setColorAt(0, BoardPalette::check());
        gradient.setColorAt(1, withAlpha(BoardPalette::check(), 0));
        painter.fillRect(cell, gradient);
    }

    // A square is a target when any legal move of the selected piece ends there; the marker is
    // drawn only while showLegalMoves is on.
    const bool target = std::any_of(state.legalMovesForSelectedSquare.begin(),
                                    state.legalMovesForSelectedSquare.end(),
                                    [sq](const Move& m) { return m.to == sq; });
    if (target && state.showLegalMoves) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // A ring for captures, en passant included, and a small dot otherwise; the ring's pen is
        // at least 2.5 px wide.
        if (isCaptureTarget(state, sq)) {
            QPen pen(BoardPalette::captureRing(), std::max(0.08 * s, 2.5));
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(cell.center(), 0.4 * s, 0.4 * s);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(BoardPalette::targetDot());
            painter.drawEllipse(cell.center(), 0.13 * s, 0.13 * s);
        }
        painter.restore();
    }

    if (state.showCoordinates) paintCoordinates(painter, cell, file, rank, light, state);

    if (state.boardFocused && state.boardCursor == sq) {
        const double width = std::max(0.06 * s, 2.0);
        QPen pen(BoardPalette::accent(), width);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.save();
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Inset by half the pen width so the whole frame stays inside the cell.
        painter.drawRect(cell.adjusted(width / 2, width / 2, -width / 2, -width / 2));
        painter.restore();
    }

    const auto piece = state.position.piece(sq);
    // The dragged piece is skipped here and drawn later under the pointer.
    const bool dragged = state.dragLocation && state.dragSource == sq;
    if (piece && !dragged)
        kit::paintGlyph(painter, cell, *piece, 0.78 * s, kit::boardGlyphStyle(piece->color));
}

} // namespace

QColor BoardPalette::highlight() {
    return QColor::fromRgbF(0.98f, 0.88f, 0.35f, 0.65f);
}
QColor BoardPalette::select() {
    return withAlpha(QColor(255, 204, 0), 0.5);
}
QColor BoardPalette::hint() {
    return withAlpha(QColor(255, 149, 0), 0.65);
}
QColor BoardPalette::check() {
    return QColor::fromRgbF(0.90f, 0.22f, 0.21f, 0.7f);
}
QColor BoardPalette::captureRing() {
    return withAlpha(QColor(255, 59, 48), 0.65);
}
QColor BoardPalette::targetDot() {
    return withAlpha(QColor(0, 0, 0), 0.25);
}
QColor BoardPalette::accent() {
    return QColor(0, 122, 255);
}

bool isCaptureTarget(const BoardRenderState& state, Square square) {
    // Any occupied square counts; beyond that, only the en-passant square counts, and only when
    // the selected piece is a pawn.
    if (state.position.occupied & square.bitboard()) return true;
    if (state.position.enPassantSquare != square) return false;
    // Reached only for an empty square, so with no selection the lookup finds nothing and the
    // result is false.
    const auto mover = state.position.piece(state.selectedSquare.value_or(square));
    return mover && mover->type == PieceType::pawn;
}

void paintBoard(QPainter& painter, const BoardRenderState& state, double side) {
    // One square is an eighth of the side.
    const double s = side * 0.125;
    const QRectF board(0, 0, side, side);
    QPainterPath rounded;
    rounded.addRoundedRect(board, kCornerRadius, kCornerRadius);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Shadow below the board, then the board's background.
    for (int i = 3; i >= 1; --i) {
        QPainterPath shadow;
        shadow.addRoundedRect(board.translated(0, 4).adjusted(-i, -i, i, i), kCornerRadius + i,
                              kCornerRadius + i);
        painter.fillPath(shadow, QColor(0, 0, 0, 20));
    }
    // The dark square colour is also the background under the clipped squares.
    painter.fillPath(rounded, state.colors.dark);

    painter.setClipPath(rounded);
    // Antialiasing is off for the square fills so neighbouring cells meet without seams, and it is
    // switched back on after the loop.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const std::optional<Square> glow = state.checkedKingSquare;
    const auto ranks = rankIndices(state.flipped);
    const auto files = fileIndices(state.flipped);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            // Example: unflipped, row 0 and column 0 give file 0 and rank 7, square 56, at the
            // top-left.
            const Square sq(files[column] + 8 * ranks[row]);
            paintSquare(painter, QRectF(column * s, row * s, s, s), sq, state, glow);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);

    // Needs both a drag point and a source; the glyph keeps its board size inside a frame of 1.1
    // squares centred on the pointer.
    if (state.dragLocation && state.dragSource) {
        if (const auto piece = state.position.piece(*state.dragSource)) {
            const double frame = 1.1 * s;
            const QRectF floating(state.dragLocation->x() - frame / 2,
                                  state.dragLocation->y() - frame / 2, frame, frame);
            kit::paintGlyph(painter, floating, *piece, 0.78 * s, kit::boardGlyphStyle(piece->color));
        }
    }
    if (state.showArrow && state.arrowMove)
        paintArrow(painter, state.arrowMove->from, state.arrowMove->to, side, state.flipped);
    // A dimming layer at alpha 102 of 255, about 40%, covers everything and is drawn while the
    // rounded clip is still set.
    if (state.promotionPending) painter.fillPath(rounded, QColor(0, 0, 0, 102));
    // Restoring also removes the clip, so later painting with this painter is unclipped.
    painter.restore();
}

} // namespace sendrovi::shell
