#pragma once

// The puzzle sheet: its content and the A4 pages it is laid out on. Page 1 holds title, task,
// the coordinated diagram, the FEN and a footer; the solution lines follow on page 2 and, when
// they do not fit there, on as many further pages as they need (nothing is cut off).
// Coordinates are points on a 595 × 842 page.

#include "models/DiagramBoard.h"
#include "rules/Position.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPainter;

namespace sendrovi::app {

struct PuzzleSheetContent {
    QString title;
    Position position;
    bool flipBoard = false;
    QString task;
    QStringList solutionLines;

    bool operator==(const PuzzleSheetContent&) const = default;
};

class PuzzleSheetLayout {
public:
    static constexpr qreal pageWidth = 595;
    static constexpr qreal pageHeight = 842;
    static constexpr qreal margin = 56;
    static constexpr qreal diagramSize = 400;

    enum class Style { title, task, fen, footer, solutionHeading, solutionTask, solutionLine };

    struct TextLine {
        QString text;
        QPointF baseline; // start of the line's baseline on the page
    };
    // One text item, or the part of one that fits on a page.
    struct Block {
        Style style = Style::title;
        QRectF rect;
        std::vector<TextLine> lines;
    };
    struct Page {
        std::vector<Block> blocks;
        std::optional<QRectF> diagram; // the coordinated diagram's box (page 1)
    };

    PuzzleSheetLayout(const PuzzleSheetContent& content, BoardTheme theme);

    const std::vector<Page>& pages() const { return pages_; }
    static QFont font(Style style);
    static QColor colour(Style style);
    // Width available to text: the page less both margins.
    static constexpr qreal contentWidth() { return pageWidth - 2 * margin; }

    // Paints page `index` with its top left at the painter's origin, one unit per point.
    void paintPage(QPainter& painter, int index) const;

private:
    CoordinatedDiagram diagram_;
    std::vector<Page> pages_;
};

} // namespace sendrovi::app
