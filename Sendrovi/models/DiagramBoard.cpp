/*
 * Paints chess diagrams with QPainter. DiagramBoard fills the 64 squares in theme colours, draws
 * each piece as a glyph outline with a soft rim and frames the board. CoordinatedDiagram lays out
 * a rank-number column on the left and a file-letter row below. It paints a DiagramBoard at
 * boardOffset and then the labels. Every size derives from the edge length, so numberColumnWidth,
 * letterRowHeight and totalSize agree with what paint draws, and each paint saves and restores the
 * painter state.
 */
#include "models/DiagramBoard.h"

#include "models/AppLanguage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace sendrovi::app {

namespace {

QFont dejaVuSans(qreal pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Pixel sizes are logical units of the painter, so a scaled printer page scales the text
    // with the board; point sizes would be converted through each device's resolution.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The glyph's own outline, so PDF pages carry vector pieces and the shadow can follow it.
void paintGlyph(QPainter& painter, const QRectF& cell, Piece piece, const QFont& font) {
    const QString symbol = QString::fromStdString(piece.symbol());
    const QFontMetricsF metrics(font);
    const qreal x = cell.center().x() - metrics.horizontalAdvance(symbol) / 2;
    // Puts the midpoint between ascent and descent on the cell centre: with ascent 30 and descent
    // 8 the baseline lies 11 below the centre.
    const qreal baseline = cell.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    QPainterPath glyph;
    glyph.addText(QPointF(x, baseline), font, symbol);

    const bool white = piece.color == Color::white;
    // A contrasting rim: dark at 0.6 opacity around white pieces, light at 0.3 around black ones.
    QColor shadow = white ? QColor(Qt::black) : QColor(Qt::white);
    shadow.setAlphaF(white ? 0.6f : 0.3f);
    const QColor fill = white ? QColor(Qt::white) : QColor::fromRgbF(0.1f, 0.1f, 0.1f);

    // A shadow of radius 0.8 without offset: a soft rim of that width around the glyph.
    painter.strokePath(glyph, QPen(shadow, 2 * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The fill comes after the stroke and covers its inner half, so only the outer 0.8 shows as
    // the rim.
    painter.fillPath(glyph, fill);
}

} // namespace

Square DiagramBoard::squareAt(int row, int column, bool flipBoard) {
    // For row 0, column 0 this gives Square(56) normally and Square(7) flipped; for row 7, column
    // 7 it gives 7 normally and 56 flipped.
    return flipBoard ? Square(row * 8 + (7 - column)) : Square((7 - row) * 8 + column);
}

QFont DiagramBoard::glyphFont() const {
    // On a 480-point board the cell is 60, so the font is 48.
    return dejaVuSans(cellSize() * 0.8);
}

void DiagramBoard::paint(QPainter& painter, QPointF topLeft) const {
    painter.save();
    const qreal cell = cellSize();
    const QFont font = glyphFont();
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const Square square = squareAt(row, column, flipBoard);
            const QRectF rect(topLeft.x() + column * cell, topLeft.y() + row * cell, cell, cell);
            // Unsmoothed fills keep neighbouring squares seamless on every device.
            painter.setRenderHint(QPainter::Antialiasing, false);
            // Colour follows the square's file and rank, not the screen row and column, so
            // flipping keeps each square its colour.
            const bool light = (square.file() + square.rank()) % 2 == 1;
            painter.fillRect(rect, light ? boardTheme::lightSquare(theme)
                                         : boardTheme::darkSquare(theme));
            if (const auto piece = position.piece(square)) {
                // Antialiasing is switched on only for the glyph; the next square's fill switches
                // it off again.
                painter.setRenderHint(QPainter::Antialiasing, true);
                paintGlyph(painter, rect, *piece, font);
            }
        }
    }
    // The frame lies inside the board's edge, as the image is exactly the board.
    painter.setRenderHint(QPainter::Antialiasing, true);
    const qreal frame = 1.5;
    painter.setPen(QPen(Qt::black, frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // The rectangle shrinks by 0.75 on each side, so a 1.5 pen centred on it ends exactly at the
    // board edge.
    painter.drawRect(
        QRectF(topLeft, QSizeF(size, size)).adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2));
    painter.restore();
}

QFont CoordinatedDiagram::labelFont() const {
    // On a 400-point board the cell is 50, so the labels are 14.
    return dejaVuSans(size * 0.125 * 0.28);
}

qreal CoordinatedDiagram::numberColumnWidth() const {
    const QFontMetricsF metrics(labelFont());
    qreal width = 0;
    for (int rank = 1; rank <= 8; ++rank)
        width = std::max(width, metrics.horizontalAdvance(localizedFormat("%lld", rank)));
    return width;
}

qreal CoordinatedDiagram::letterRowHeight() const {
    return QFontMetricsF(labelFont()).height();
}

QSizeF CoordinatedDiagram::totalSize() const {
    // Example: with a 400-point board and a 10-point number column the group is 414 wide.
    return {numberColumnWidth() + 4 + size, size + 2 + letterRowHeight()};
}

void CoordinatedDiagram::paint(QPainter& painter, QPointF topLeft) const {
    const qreal cell = size * 0.125;
    const qreal columnWidth = numberColumnWidth();
    const QPointF boardTopLeft = topLeft + boardOffset();
    DiagramBoard{position, flipBoard, theme, size}.paint(painter, boardTopLeft);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(labelFont());
    painter.setPen(Qt::black);
    for (int row = 0; row < 8; ++row) {
        // The top row shows 8 normally and 1 flipped, as squareAt places the squares.
        const int rank = flipBoard ? row + 1 : 8 - row;
        painter.drawText(QRectF(topLeft.x(), topLeft.y() + row * cell, columnWidth, cell),
                         Qt::AlignCenter, localizedFormat("%lld", rank));
    }
    // The 2-point gap below the board matches the one in totalSize.
    const qreal letterTop = boardTopLeft.y() + size + 2;
    for (int column = 0; column < 8; ++column) {
        const int file = flipBoard ? 7 - column : column;
        painter.drawText(
            QRectF(boardTopLeft.x() + column * cell, letterTop, cell, letterRowHeight()),
            Qt::AlignCenter, QString(QChar(u'a' + file)));
    }
    painter.restore();
}

} // namespace sendrovi::app
