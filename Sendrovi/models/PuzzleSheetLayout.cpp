/*
 * Lays out a printable puzzle sheet in fixed page units, then paints it one page at a time. The
 * constructor does all layout once. Page one stacks title, task, a centred board diagram and the
 * FEN, with a footer on the bottom margin. When solution lines exist, it flows a heading, the task
 * and each line onto further pages, splitting blocks that overflow. Wrapping uses the same fonts
 * paintPage later sets, so the stored baselines match what is drawn.
 */
#include "models/PuzzleSheetLayout.h"

#include "models/AppLanguage.h"

#include <QPainter>
#include <QTextLayout>

namespace sendrovi::app {

namespace {

using Style = PuzzleSheetLayout::Style;

// The ascent is kept to place the baseline, and the height to advance to the next line.
struct WrappedLine {
    QString text;
    qreal ascent = 0;
    qreal height = 0;
};

// The text broken into lines of at most `width`; long words break anywhere, so no line is
// ever wider than the page.
std::vector<WrappedLine> wrap(Style style, QString text, qreal width) {
    // Line separators break lines within a single paragraph. They are stripped from the stored
    // text below so that drawText does not draw them.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, PuzzleSheetLayout::font(style));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<WrappedLine> lines;
    qreal y = 0;
    layout.beginLayout();
    // Lines are created until the text runs out. The y positions only keep the lines in order; the
    // layout later uses the stored heights.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        QString part = text.mid(line.textStart(), line.textLength());
        part.remove(QChar::LineSeparator);
        lines.push_back({part, line.ascent(), line.height()});
        y += line.height();
    }
    layout.endLayout();
    return lines;
}

qreal totalHeight(const std::vector<WrappedLine>& lines) {
    qreal height = 0;
    for (const WrappedLine& line : lines)
        height += line.height;
    return height;
}

} // namespace

QFont PuzzleSheetLayout::font(Style style) {
    QFont font(style == Style::fen ? QStringLiteral("DejaVu Sans Mono")
                                   : QStringLiteral("DejaVu Sans"));
    int size = 13;
    switch (style) {
    case Style::title:
        size = 24;
        break;
    case Style::task:
        size = 15;
        break;
    case Style::fen:
        size = 9;
        break;
    case Style::footer:
        size = 9;
        break;
    case Style::solutionHeading:
        size = 20;
        break;
    case Style::solutionTask:
        size = 12;
        break;
    case Style::solutionLine:
        size = 13;
        break;
    }
    // Pixel sizes in points and no hinting: the same metrics on screen, in the PDF and on paper.
    font.setPixelSize(size);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Only the title and the solution heading are bold.
    font.setBold(style == Style::title || style == Style::solutionHeading);
    return font;
}

QColor PuzzleSheetLayout::colour(Style style) {
    // Footer and the repeated task on the solution pages are grey; all other text is black.
    const bool grey = style == Style::footer || style == Style::solutionTask;
    return grey ? QColor(142, 142, 147) : QColor(Qt::black);
}

PuzzleSheetLayout::PuzzleSheetLayout(const PuzzleSheetContent& content, BoardTheme theme)
    : diagram_{content.position, content.flipBoard, theme, diagramSize} {
    const qreal width = contentWidth();
    const qreal bottom = pageHeight - margin;

    // A block of the given lines with its top at `top`.
    auto block = [&](Style style, const std::vector<WrappedLine>& lines, qreal top) {
        // A block starts with zero height. Each line's baseline is the current bottom plus its
        // ascent, and then the block grows by the line's height. With two lines of ascent 10 and
        // height 13 at top 40, the baselines are 50 and 63 and the height is 26.
        Block result{style, QRectF(margin, top, width, 0), {}};
        for (const WrappedLine& line : lines) {
            result.lines.push_back(
                {line.text, QPointF(margin, result.rect.bottom() + line.ascent)});
            result.rect.setHeight(result.rect.height() + line.height);
        }
        return result;
    };

    // Page 1: a column with 18 points between its items, the footer on the bottom margin.
    Page task;
    qreal y = margin;
    auto add = [&](Style style, const QString& text) {
        task.blocks.push_back(block(style, wrap(style, text, width), y));
        y = task.blocks.back().rect.bottom() + 18;
    };
    add(Style::title, content.title);
    add(Style::task, content.task);
    const QSizeF diagramBox = diagram_.totalSize();
    // For horizontal centring, x is margin + (width − diagram width) / 2, and the top is the
    // running y.
    task.diagram = QRectF(QPointF(margin + (width - diagramBox.width()) / 2, y), diagramBox);
    y = task.diagram->bottom() + 18;
    add(Style::fen, localizedFormat("FEN: %@", {QString::fromStdString(content.position.fen())}));
    const QString footer =
        content.solutionLines.isEmpty()
            ? localized("Halvmark · Aufgabenblatt")
            : localized("Halvmark · Aufgabenblatt · Lösung auf der nächsten Seite");
    const auto footerLines = wrap(Style::footer, footer, width);
    // The footer's top is bottom minus its height, so its last line ends on the bottom margin. It
    // is placed without regard to y.
    task.blocks.push_back(block(Style::footer, footerLines, bottom - totalHeight(footerLines)));
    pages_.push_back(std::move(task));
    // Without solution lines, the sheet has a single page.
    if (content.solutionLines.isEmpty()) return;

    // Page 2 and on: 10 points between items. An item that does not fit on the rest of a page
    // starts the next one; one taller than a whole page is split between its lines.
    pages_.emplace_back();
    y = margin;
    auto flow = [&](Style style, const QString& text) {
        const auto lines = wrap(style, text, width);
        const qreal height = totalHeight(lines);
        // A new page is started only for a block that fits on a whole page and only when the
        // current page already holds something. A taller block starts where it is and is split.
        if (y + height > bottom && y > margin && height <= bottom - margin) {
            pages_.emplace_back();
            y = margin;
        }
        std::vector<WrappedLine> part;
        for (const WrappedLine& line : lines) {
            // Requiring a non-empty part puts at least one line on each page, even a line taller
            // than the space left, so page creation cannot loop forever.
            if (y + totalHeight(part) + line.height > bottom && !part.empty()) {
                pages_.back().blocks.push_back(block(style, part, y));
                pages_.emplace_back();
                y = margin;
                part.clear();
            }
            part.push_back(line);
        }
        pages_.back().blocks.push_back(block(style, part, y));
        // After a split, y continues below the last part on the newest page.
        y = pages_.back().blocks.back().rect.bottom() + 10;
    };
    flow(Style::solutionHeading, localizedFormat("Lösung – %@", {content.title}));
    flow(Style::solutionTask, content.task);
    for (const QString& line : content.solutionLines)
        flow(Style::solutionLine, line);
}

void PuzzleSheetLayout::paintPage(QPainter& painter, int index) const {
    // at() throws std::out_of_range for an index past the end. A negative index, cast to a huge
    // size_t, throws as well.
    const Page& page = pages_.at(static_cast<std::size_t>(index));
    // Saving and restoring keeps the font, pen and render hint set here from leaking into the
    // caller's painter.
    painter.save();
    painter.fillRect(QRectF(0, 0, pageWidth, pageHeight), Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Block& block : page.blocks) {
        painter.setFont(font(block.style));
        painter.setPen(colour(block.style));
        for (const TextLine& line : block.lines)
            painter.drawText(line.baseline, line.text);
    }
    // Only a page with a diagram rectangle, which the constructor sets on page one alone, gets the
    // board painted over its text.
    if (page.diagram) diagram_.paint(painter, page.diagram->topLeft());
    painter.restore();
}

} // namespace sendrovi::app
