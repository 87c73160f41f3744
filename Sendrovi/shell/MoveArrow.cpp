#include "shell/MoveArrow.h"

#include "shell/BoardGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace sendrovi::shell {

std::optional<ArrowOutline> arrowOutline(Square from, Square to, double boardSize, bool flipped) {
    const double squareSize = boardSize * 0.125;
    const QPointF a = squareCentre(from, squareSize, flipped);
    const QPointF b = squareCentre(to, squareSize, flipped);
    const double d = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (d <= 4) return std::nullopt;

    const double theta = std::atan2(b.y() - a.y(), b.x() - a.x());
    const QPointF u(std::cos(theta), std::sin(theta));
    const QPointF n(-std::sin(theta), std::cos(theta));
    const double halfShaft = squareSize * 0.14 * 0.5;
    const double halfHead = squareSize * 0.38 * 0.5;
    const double headLength = std::min(d * 0.45, squareSize * 0.42);
    const QPointF h = a + (d - headLength) * u;

    ArrowOutline outline;
    outline.points = {a + halfShaft * n, h + halfShaft * n, h + halfHead * n, b,
                      h - halfHead * n,  h - halfShaft * n, a - halfShaft * n};
    outline.headLength = headLength;
    outline.headBase = h;
    return outline;
}

QColor defaultArrowColor() {
    QColor orange(255, 149, 0);
    orange.setAlphaF(0.75f);
    return orange;
}

void paintArrow(QPainter& painter, Square from, Square to, double boardSize, bool flipped,
                const QColor& color) {
    const auto outline = arrowOutline(from, to, boardSize, flipped);
    if (!outline) return;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(outline->points[0]);
    for (std::size_t i = 1; i < outline->points.size(); ++i)
        path.lineTo(outline->points[i]);
    path.closeSubpath();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(path, color);
    QColor edge(0, 0, 0);
    edge.setAlphaF(0.2f);
    painter.strokePath(path, QPen(edge, 1.5));
    painter.restore();
}

} // namespace sendrovi::shell
