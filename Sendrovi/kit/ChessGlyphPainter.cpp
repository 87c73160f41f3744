#include "kit/ChessGlyphPainter.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace sendrovi::kit {

QString glyphText(Piece piece) {
    return QString::fromStdString(piece.symbol());
}

QFont glyphFont(double pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    // Without this Qt may take the pawn from an emoji font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

GlyphStyle boardGlyphStyle(Color color) {
    GlyphStyle style;
    if (color == Color::white) {
        style.color = Qt::white;
        style.shadowColor = QColor(0, 0, 0);
        style.shadowColor.setAlphaF(0.35f);
        style.outlineColor = QColor::fromRgbF(0.12f, 0.12f, 0.12f);
    } else {
        style.color = QColor::fromRgbF(0.12f, 0.12f, 0.12f);
        style.shadowColor = QColor(255, 255, 255);
        style.shadowColor.setAlphaF(0.25f);
    }
    style.shadowRadius = 1.5;
    style.shadowOffset = QPointF(0, 1);
    return style;
}

void paintGlyph(QPainter& painter, const QRectF& frame, Piece piece, double pixelSize,
                const GlyphStyle& style) {
    const QString text = glyphText(piece);
    painter.save();
    painter.setFont(glyphFont(pixelSize));
    // A blur is approximated by the glyph drawn around the offset point in the shadow colour.
    QColor shadow = style.shadowColor;
    shadow.setAlphaF(shadow.alphaF() / 3);
    painter.setPen(shadow);
    const double r = style.shadowRadius;
    const std::array<QPointF, 5> offsets{QPointF(0, 0), QPointF(r, 0), QPointF(-r, 0),
                                         QPointF(0, r), QPointF(0, -r)};
    for (const QPointF& offset : offsets)
        painter.drawText(frame.translated(style.shadowOffset + offset), Qt::AlignCenter, text);
    if (style.outlineColor) {
        // The filled glyph of the same piece is the body of the hollow one.
        painter.setPen(style.color);
        painter.drawText(frame, Qt::AlignCenter, glyphText(Piece(Color::black, piece.type)));
        painter.setPen(*style.outlineColor);
    } else {
        painter.setPen(style.color);
    }
    painter.drawText(frame, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace sendrovi::kit
