#pragma once

// The board diagrams of the image, clipboard, PDF and print exports: `DiagramBoard` (bare
// squares and pieces) and `CoordinatedDiagram` (the same with rank numbers and file letters).
// Both paint with QPainter in points, so one routine serves a QImage (one pixel per point), a
// PDF page at 72 dpi and a scaled printer page alike.

#include "models/BoardTheme.h"
#include "rules/Position.h"
#include "rules/Square.h"

#include <QFont>
#include <QPointF>
#include <QSizeF>

class QPainter;

namespace sendrovi::app {

struct DiagramBoard {
    Position position;
    bool flipBoard = false;
    BoardTheme theme = BoardTheme::green;
    qreal size = 480; // edge length in points

    qreal cellSize() const { return size * 0.125; }
    // The square in row `row`, column `column`, both counted from the top left: a8 there
    // normally, h1 when flipped.
    static Square squareAt(int row, int column, bool flipBoard);
    // The glyph font: DejaVu Sans at 0.8 of a cell.
    QFont glyphFont() const;

    void paint(QPainter& painter, QPointF topLeft) const;
};

struct CoordinatedDiagram {
    Position position;
    bool flipBoard = false;
    BoardTheme theme = BoardTheme::green;
    qreal size = 400; // edge length of the board itself

    QFont labelFont() const; // 0.28 of a cell
    qreal numberColumnWidth() const;
    qreal letterRowHeight() const;
    // Number column, 4 pt gap and board across; board, 2 pt gap and letter row down.
    QSizeF totalSize() const;
    // Where the board stands inside the group.
    QPointF boardOffset() const { return {numberColumnWidth() + 4, 0}; }

    void paint(QPainter& painter, QPointF topLeft) const;
};

} // namespace sendrovi::app
