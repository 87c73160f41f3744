#pragma once

// A chess glyph drawn in DejaVu Sans (text presentation, never an emoji font) with a soft
// shadow: the board, the dragged piece and the promotion picker share this routine.

#include "rules/ChessTypes.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace sendrovi::kit {

QString glyphText(Piece piece);
QFont glyphFont(double pixelSize);

struct GlyphStyle {
    QColor color;
    QColor shadowColor;
    double shadowRadius = 1;
    QPointF shadowOffset;
    // White pieces: the hollow glyph alone, white on a light square, can hardly be seen, so the
    // body is filled with `color` and the hollow glyph's lines drawn over it in this colour.
    std::optional<QColor> outlineColor;
};

// The board's colours: white pieces white with a dark shadow, black pieces near-black with a
// light one.
GlyphStyle boardGlyphStyle(Color color);

void paintGlyph(QPainter& painter, const QRectF& frame, Piece piece, double pixelSize,
                const GlyphStyle& style);

} // namespace sendrovi::kit
