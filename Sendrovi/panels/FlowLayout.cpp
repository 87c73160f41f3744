/*
 * Implements a QLayout that places its items left to right at their size hints and wraps to a new
 * line when the next item would cross the right edge. One arrange routine serves both measuring
 * (heightForWidth) and placing (setGeometry), so the height reported for a width matches the
 * placement at that width. The layout holds its own QLayoutItem list and skips empty items
 * everywhere. It reports a one-line size hint but a minimum only as wide as its widest item.
 */
#include "panels/FlowLayout.h"

#include <QWidget>

#include <algorithm>

namespace sendrovi::panels {

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), horizontalSpacing_(horizontalSpacing), verticalSpacing_(verticalSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

// Deletes every layout item still held.
FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

int FlowLayout::count() const {
    return static_cast<int>(items_.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const {
    // The layout itself claims no expanding direction, even when fillsLines_ lets items grow
    // within a line.
    return {};
}

bool FlowLayout::hasHeightForWidth() const {
    return true;
}

// Measures only: a zero-height rect at the given width is arranged with apply false, which returns
// the height needed.
int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    // As narrow as the widest single item: everything else wraps.
    QSize size;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
    // All on one line.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        // Spacing is added before each shown item except the first, e.g. hints of 40 and 60 with
        // spacing 8 give 108.
        width += hint.width() + (shown++ > 0 ? horizontalSpacing_ : 0);
        height = std::max(height, hint.height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QMargins margins = contentsMargins();
    const QRect area = rect.marginsRemoved(margins);
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    // Items of one line share its height and are centred in it.
    QList<std::pair<QLayoutItem*, QRect>> line;
    const auto placeLine = [&] {
        if (apply) {
            // The rest of a filled line, shared by the items that expand sideways.
            int rest = 0;
            qsizetype sharing = 0;
            if (fillsLines_ && !line.isEmpty()) {
                // Free space after the last item of the line; QRect right edges are inclusive,
                // hence the +1 on both sides.
                rest = area.right() + 1 - (line.back().second.right() + 1);
                for (const auto& entry : line)
                    if (entry.first->expandingDirections() & Qt::Horizontal) ++sharing;
            }
            int shift = 0;
            qsizetype shared = 0;
            for (auto& [item, box] : line) {
                QRect placed = box.translated(shift, 0);
                if (sharing > 0 && (item->expandingDirections() & Qt::Horizontal)) {
                    // Splits rest as differences of cumulative shares, so no pixel is lost: 10
                    // pixels over 3 sharing items gives 3, 3 and 4. shift moves later items right
                    // by what earlier ones grew.
                    const int extra = static_cast<int>(rest * (shared + 1) / sharing -
                                                       rest * shared / sharing);
                    ++shared;
                    placed.setWidth(placed.width() + extra);
                    shift += extra;
                }
                // Each item is centred vertically in its line, e.g. a 16-pixel item in a 24-pixel
                // line sits 4 pixels lower.
                item->setGeometry(QRect(
                    QPoint(placed.x(), placed.y() + (lineHeight - placed.height()) / 2),
                    placed.size()));
            }
        }
        line.clear();
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        // The width hint is capped at the area width but never goes below the item's minimum,
        // which can still exceed the area.
        QSize size = item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX));
        size = size.expandedTo(item->minimumSize());
        // Wraps only if the line already holds an item, so an item wider than the area gets a line
        // of its own instead of leaving an empty line before it.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            placeLine();
            x = area.x();
            y += lineHeight + verticalSpacing_;
            lineHeight = 0;
        }
        line.append({item, QRect(QPoint(x, y), size)});
        x += size.width() + horizontalSpacing_;
        lineHeight = std::max(lineHeight, size.height());
    }
    // Places the last, unfinished line.
    placeLine();
    // Height measured from rect's top, so it includes the top margin (area starts below it) plus
    // the bottom margin; with no items it is just the two margins.
    return y + lineHeight - rect.y() + margins.bottom();
}

} // namespace sendrovi::panels
