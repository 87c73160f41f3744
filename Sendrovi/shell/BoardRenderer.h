#pragma once

// The painting of the interactive board, one function over any QPainter: the screen, a QImage
// in the tests and the screenshots use the same routine. The board widget fills the state
// from the view model; nothing here knows the view model.

#include "rules/Move.h"
#include "rules/Position.h"

#include <QColor>
#include <QPointF>

#include <optional>
#include <vector>

class QPainter;

namespace sendrovi::shell {

struct BoardColors {
    QColor light;
    QColor dark;
};

struct BoardRenderState {
    Position position;
    bool flipped = false;
    BoardColors colors;
    std::optional<Square> selectedSquare;
    std::vector<Move> legalMovesForSelectedSquare;
    std::optional<Move> highlightedMove;
    std::optional<Square> trainerHintSquare;
    bool showLegalMoves = true;
    bool showCoordinates = true;
    Square boardCursor;
    bool boardFocused = false;
    std::optional<Square> dragSource;
    std::optional<QPointF> dragLocation; // grid coordinates
    bool showArrow = false;
    std::optional<Move> arrowMove;
    bool promotionPending = false;
    std::optional<Square> checkedKingSquare; // glows red
};

// The fixed colours of the board's layers.
struct BoardPalette {
    static QColor highlight(); // last move
    static QColor select();
    static QColor hint();
    static QColor check(); // centre of the glow
    static QColor captureRing();
    static QColor targetDot();
    static QColor accent(); // keyboard cursor
};

// True when a legal target on `square` is a capture: an occupied square, or the en-passant
// square when the moving piece (the selected one, else the one on the square) is a pawn.
bool isCaptureTarget(const BoardRenderState& state, Square square);

// Paints the board content of side `side` with its top-left corner at the painter's origin.
void paintBoard(QPainter& painter, const BoardRenderState& state, double side);

} // namespace sendrovi::shell
