/*
 * Tests diagram export: the PNG board is rendered and checked by sampling pixel colours, then come
 * the flipped orientation, the coordinate labels and the clipboard contents. It also lays out the
 * puzzle sheet on A4 pages of 595 by 842 points with 56-point margins and writes it as a PDF,
 * including to a US Letter writer at 300 dpi. Last come suggested file names and write failures.
 * Rendered samples are saved under the build folder so they can be viewed by hand.
 */
#include "models/DiagramExport.h"

#include "PositionFromFEN.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::app;

namespace {

const BoardTheme kGreen = BoardTheme::green;
// These are the light and dark squares expected for the green theme. Comparisons use a small
// tolerance because rendering rounds channel values.
const QColor kLight = QColor::fromRgbF(0.94f, 0.93f, 0.85f);
const QColor kDark = QColor::fromRgbF(0.46f, 0.58f, 0.36f);

using sendrovi::testing::positionFromFEN;

// A default Position holds the starting position, so the pieces are cleared to get bare squares.
Position emptyBoard() {
    Position position;
    position.clearBoard();
    return position;
}

// EXPECT_TRUE records a failed export but carries on. The empty data then decodes to a null image,
// so the caller's size check fails instead of crashing.
QImage decodedPNG(const Position& position, bool flip) {
    const auto png = DiagramExport::pngData(position, flip, kGreen, DiagramExport::diagramSize);
    EXPECT_TRUE(png);
    return QImage::fromData(png.value_or(QByteArray()), "PNG");
}

// Only the red, green and blue channels are compared, each within the tolerance; alpha is ignored.
bool near(QColor a, QColor b, int tolerance = 2) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The parity of file plus rank picks the colour: odd sums are light and even sums dark.
QColor squareColour(Square square) {
    return (square.file() + square.rank()) % 2 == 1 ? kLight : kDark;
}

// Pixels of one cell (row and column from the top left) in a colour.
int pixelsInCell(const QImage& image, int row, int column, QColor colour, int tolerance = 3) {
    // Only the inner 54 by 54 pixels of each 60-pixel cell are scanned. Skipping 3 pixels on every
    // side keeps the frame and the blended cell borders out of the count, so a bare cell gives
    // exactly 2916.
    int count = 0;
    for (int y = row * 60 + 3; y < row * 60 + 57; ++y)
        for (int x = column * 60 + 3; x < column * 60 + 57; ++x)
            if (near(image.pixelColor(x, y), colour, tolerance)) ++count;
    return count;
}

QString samplesFolder() {
    // HALVMARK_BINARY_DIR comes from the build. A failed mkpath shows up later as a failed save.
    const QString folder = QStringLiteral(HALVMARK_BINARY_DIR) + "/tests/Sendrovi/export-samples";
    QDir().mkpath(folder);
    return folder;
}

int pdfPageCount(const QByteArray& pdf) {
    // This counts page objects. The \b stops "/Pages" from matching, because the "s" after "Page"
    // is a word character.
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

PuzzleSheetContent sheet(QStringList lines) {
    // The title holds a slash, which the file-name test also relies on. The position is not
    // flipped.
    return {QStringLiteral("Matt in 2 / Studie"),
            positionFromFEN("r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4"), false,
            QStringLiteral("Weiß am Zug · Matt in 1"), std::move(lines)};
}

QStringList numberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1. Dxf7# (Variante %1)").arg(i);
    return lines;
}

} // namespace

TEST(DiagramExport, PngIsTheBoardAtOnePixelPerPoint) {
    const Position start;
    const QImage image = decodedPNG(start, false);
    ASSERT_EQ(image.size(), QSize(480, 480));
    const DiagramBoard board{start, false, kGreen, 480};
    // 480 pixels over 8 cells gives 60, and the glyph font is 48, four fifths of a cell.
    EXPECT_EQ(board.cellSize(), 60);
    EXPECT_EQ(board.glyphFont().pixelSize(), 48);
    EXPECT_EQ(board.glyphFont().family(), QStringLiteral("DejaVu Sans"));

    // Empty middle squares show their colour at the centre; a1 is dark, h1 light.
    for (int row = 2; row <= 5; ++row)
        for (int column = 0; column < 8; ++column) {
            const Square square = DiagramBoard::squareAt(row, column, false);
            EXPECT_TRUE(
                near(image.pixelColor(column * 60 + 30, row * 60 + 30), squareColour(square)))
                << square.name();
        }
    // x=4 lies just inside the frame. y=446 falls in the bottom row, which spans 420 to 479, so
    // this samples a1.
    EXPECT_TRUE(near(image.pixelColor(4, 476 - 60 + 30), kDark)); // a1 corner
    // White glyphs are filled pure white, black ones in the 0.1 grey.
    EXPECT_GT(pixelsInCell(image, 7, 4, Qt::white, 1), 30);       // e1
    EXPECT_GT(pixelsInCell(image, 0, 4, QColor(26, 26, 26)), 30); // e8
    // The white king has no pixels of the black fill, so the two sides differ by their fill.
    EXPECT_EQ(pixelsInCell(image, 7, 4, QColor(26, 26, 26)), 0);
    // The frame is black along the edge, inside the image.
    EXPECT_TRUE(near(image.pixelColor(0, 250), Qt::black, 40));
    EXPECT_TRUE(near(image.pixelColor(479, 250), Qt::black, 40));

    ASSERT_TRUE(image.save(samplesFolder() + "/Diagramm.png"));
}

TEST(DiagramExport, EmptyBoardShowsBareSquares) {
    const QImage image = decodedPNG(emptyBoard(), false);
    ASSERT_EQ(image.size(), QSize(480, 480));
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            const QColor colour = squareColour(DiagramBoard::squareAt(row, column, false));
            // Every inner pixel matching the square colour shows that nothing else is drawn on a
            // bare board.
            EXPECT_EQ(pixelsInCell(image, row, column, colour, 2), 54 * 54);
        }
}

TEST(DiagramExport, FlippedBoardHasH1TopLeft) {
    // White king h1, black king a8.
    const Position position = positionFromFEN("k7/8/8/8/8/8/8/7K w - - 0 1");
    EXPECT_EQ(DiagramBoard::squareAt(0, 0, true).name(), "h1");
    EXPECT_EQ(DiagramBoard::squareAt(7, 7, true).name(), "a8");
    EXPECT_EQ(DiagramBoard::squareAt(0, 0, false).name(), "a8");
    EXPECT_EQ(DiagramBoard::squareAt(7, 0, false).name(), "a1");

    const QImage normal = decodedPNG(position, false);
    const QImage flipped = decodedPNG(position, true);
    const QColor blackFill(26, 26, 26);
    EXPECT_GT(pixelsInCell(normal, 0, 0, blackFill), 30); // a8 top left
    EXPECT_GT(pixelsInCell(normal, 7, 7, Qt::white, 1), 30);
    EXPECT_GT(pixelsInCell(flipped, 0, 0, Qt::white, 1), 30); // h1 top left
    EXPECT_GT(pixelsInCell(flipped, 7, 7, blackFill), 30);
    EXPECT_EQ(pixelsInCell(flipped, 0, 0, blackFill), 0);
    // h1 is light in both orientations' corners; a bare square keeps its colour.
    EXPECT_TRUE(near(flipped.pixelColor(4 * 60 + 30, 3 * 60 + 30),
                     squareColour(DiagramBoard::squareAt(3, 4, true))));
}

TEST(DiagramExport, FlippedCoordinatesCountFromRankOneAndFileH) {
    const Position position = emptyBoard();
    // A 400-point board gives 50-point cells, the size the copies below step by.
    const CoordinatedDiagram normal{position, false, kGreen, 400};
    const CoordinatedDiagram flipped{position, true, kGreen, 400};
    EXPECT_EQ(normal.labelFont().pixelSize(), 14); // 0.28 of a 50-point cell
    // One extra pixel each way keeps the fractional outer edge of the drawing inside the image.
    const QSize size = normal.totalSize().toSize() + QSize(1, 1);
    auto render = [&](const CoordinatedDiagram& diagram) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        diagram.paint(painter, QPointF(0, 0));
        return image;
    };
    const QImage a = render(normal);
    const QImage b = render(flipped);
    const int column = static_cast<int>(normal.numberColumnWidth());
    // The letter row starts just below the 400-point board, two points down.
    const int top = 400 + 2;
    const int letters = static_cast<int>(normal.letterRowHeight());
    const int board = static_cast<int>(normal.boardOffset().x());
    // The number box of row 0 flipped ("1") is the box of row 7 normally, and so on.
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(a.copy(0, row * 50, column, 50), b.copy(0, (7 - row) * 50, column, 50)) << row;
    for (int file = 0; file < 8; ++file)
        EXPECT_EQ(a.copy(board + file * 50, top, 50, letters),
                  b.copy(board + (7 - file) * 50, top, 50, letters))
            << file;
    // Without this, the comparisons above would also pass if every label box were blank.
    EXPECT_NE(a.copy(0, 0, column, 50), a.copy(0, 350, column, 50)); // "8" is not "1"
}

TEST(DiagramExport, ClipboardHoldsThePngOnly) {
    const QByteArray png = DiagramExport::pngData(Position(), false, kGreen, 480).value();
    // clipboardData hands over a new QMimeData, which the unique_ptr deletes.
    std::unique_ptr<QMimeData> mime(DiagramExport::clipboardData(png));
    EXPECT_EQ(mime->formats(), QStringList{QStringLiteral("image/png")});

    DiagramExport::copyToClipboard(png);
    const QMimeData* onClipboard = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(onClipboard, nullptr);
    EXPECT_EQ(onClipboard->formats(), QStringList{QStringLiteral("image/png")});
    EXPECT_EQ(onClipboard->data(QStringLiteral("image/png")), png);
}

TEST(DiagramExport, SheetPagesFollowTheSolutionLines) {
    struct Case {
        int lines;
        int pages;
        const char* footer;
    };
    // No solution lines fits on one page and drops the hint in the footer. 3 lines add a solution
    // page, and 40 lines run onto a third page.
    const Case cases[] = {
        {0, 1, "Halvmark · Aufgabenblatt"},
        {3, 2, "Halvmark · Aufgabenblatt · Lösung auf der nächsten Seite"},
        {40, 3, "Halvmark · Aufgabenblatt · Lösung auf der nächsten Seite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const PuzzleSheetContent content = sheet(numberedLines(c.lines));
        const PuzzleSheetLayout layout(content, kGreen);
        ASSERT_EQ(static_cast<int>(layout.pages().size()), c.pages);
        const auto& footer = layout.pages()[0].blocks.back();
        EXPECT_EQ(footer.style, PuzzleSheetLayout::Style::footer);
        EXPECT_EQ(footer.lines.at(0).text, QString::fromUtf8(c.footer));
        // 842 minus the 56-point margin puts the footer's bottom at 786.
        EXPECT_DOUBLE_EQ(footer.rect.bottom(), 842 - 56);

        // Every line lies inside the margins, and all solution lines appear once, in order.
        QStringList shown;
        for (const auto& page : layout.pages())
            for (const auto& block : page.blocks) {
                EXPECT_GE(block.rect.top(), 56);
                // The 0.01 allows for floating-point rounding at the bottom margin.
                EXPECT_LE(block.rect.bottom(), 842 - 56 + 0.01);
                if (block.style == PuzzleSheetLayout::Style::solutionLine)
                    for (const auto& line : block.lines)
                        shown << line.text;
            }
        EXPECT_EQ(shown, content.solutionLines);

        const auto pdf = DiagramExport::puzzleSheetPDF(content, kGreen);
        ASSERT_TRUE(pdf);
        EXPECT_TRUE(pdf->startsWith("%PDF"));
        EXPECT_EQ(pdfPageCount(*pdf), c.pages);
        // The MediaBox is A4 in points, matching the 595 by 842 layout.
        EXPECT_TRUE(pdf->contains("/MediaBox [0 0 595.000000 842.000000]"));
        QFile out(samplesFolder() + QStringLiteral("/Aufgabenblatt-%1-Seiten.pdf").arg(c.pages));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(*pdf);
    }
}

TEST(DiagramExport, TaskPageStacksItsItemsWithTheDiagramCentred) {
    const PuzzleSheetLayout layout(sheet({}), kGreen);
    const auto& page = layout.pages().at(0);
    // The diagram is not one of the blocks; it is a separate rectangle between the task and the
    // FEN. Items are stacked with 18-point gaps, and the diagram is centred on 297.5.
    ASSERT_EQ(page.blocks.size(), 4u); // title, task, FEN, footer
    EXPECT_EQ(page.blocks[0].rect.top(), 56);
    EXPECT_DOUBLE_EQ(page.blocks[1].rect.top(), page.blocks[0].rect.bottom() + 18);
    ASSERT_TRUE(page.diagram);
    EXPECT_DOUBLE_EQ(page.diagram->top(), page.blocks[1].rect.bottom() + 18);
    EXPECT_NEAR(page.diagram->center().x(), 595.0 / 2, 0.01);
    EXPECT_DOUBLE_EQ(page.blocks[2].rect.top(), page.diagram->bottom() + 18);
    EXPECT_TRUE(page.blocks[2].lines.at(0).text.startsWith("FEN: r1bqkb1r/"));
    EXPECT_EQ(PuzzleSheetLayout::font(PuzzleSheetLayout::Style::title).pixelSize(), 24);
    EXPECT_TRUE(PuzzleSheetLayout::font(PuzzleSheetLayout::Style::title).bold());
    EXPECT_EQ(PuzzleSheetLayout::font(PuzzleSheetLayout::Style::fen).family(),
              QStringLiteral("DejaVu Sans Mono"));
}

TEST(DiagramExport, LongSolutionLinesWrapInsteadOfBeingCut) {
    QString longLine;
    // Each of the 40 moves adds "n. Sf3-g5 Sb8-c6 ", far wider than the content width, so the line
    // has to wrap.
    for (int move = 1; move <= 40; ++move)
        longLine += QStringLiteral("%1. Sf3-g5 Sb8-c6 ").arg(move);
    QString hugeLine; // taller than a whole page: split between pages, nothing lost
    for (int i = 0; i < 700; ++i)
        hugeLine += QStringLiteral("Zug%1 ").arg(i);
    const PuzzleSheetContent content = sheet({QStringLiteral("1. Dxf7#"), longLine, hugeLine});
    const PuzzleSheetLayout layout(content, kGreen);

    const QFont font = PuzzleSheetLayout::font(PuzzleSheetLayout::Style::solutionLine);
    const QFontMetricsF metrics(font);
    const auto& page2 = layout.pages().at(1);
    // On the second page, after two leading blocks, the test expects the one-line "1. Dxf7#" and
    // then the wrapped long line.
    const auto& single = page2.blocks.at(2);
    const auto& wrapped = page2.blocks.at(3);
    ASSERT_EQ(single.lines.size(), 1u);
    ASSERT_GT(wrapped.lines.size(), 2u);
    // A wrapped line takes the height of its lines, one line height each.
    EXPECT_NEAR(wrapped.rect.height(), single.rect.height() * wrapped.lines.size(), 0.01);
    // Solution lines are separated by a 10-point gap.
    EXPECT_NEAR(page2.blocks.at(4).rect.top(), wrapped.rect.bottom() + 10, 0.01);
    QString joined;
    QString huge;
    for (const auto& page : layout.pages())
        for (const auto& block : page.blocks) {
            EXPECT_LE(block.rect.bottom(), 842 - 56 + 0.01);
            for (const auto& line : block.lines) {
                if (block.style != PuzzleSheetLayout::Style::solutionLine) continue;
                // Trailing spaces are trimmed before measuring because the wrapped pieces keep
                // them. The 0.5 allows for rounding.
                EXPECT_LE(metrics.horizontalAdvance(line.text.trimmed()),
                          PuzzleSheetLayout::contentWidth() + 0.5)
                    << line.text.toStdString();
                if (&block == &wrapped) joined += line.text;
                if (line.text.startsWith("Zug") && &page != &layout.pages()[0]) huge += line.text;
            }
        }
    // Joining the pieces exactly restores the long line, trailing space included, so wrapping
    // drops no characters.
    EXPECT_EQ(joined, longLine);
    // The pieces of the huge line, collected across pages after the first, must add up to the
    // whole line, so splitting it at page breaks loses nothing.
    EXPECT_EQ(huge, hugeLine);
    EXPECT_GE(layout.pages().size(), 3u);

    const auto pdf = DiagramExport::puzzleSheetPDF(content, kGreen);
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdfPageCount(*pdf), static_cast<int>(layout.pages().size()));
}

TEST(DiagramExport, PrinterPagesAreTheSheetScaledToThePaper) {
    // A printer stand-in: US Letter at 300 dpi instead of A4 at 72.
    QByteArray data;
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    {
        QPdfWriter printer(&buffer);
        printer.setResolution(300);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        ASSERT_TRUE(DiagramExport::paintPuzzleSheet(printer, sheet(numberedLines(40)), kGreen));
    }
    // The 40 lines give the same 3 pages as on A4, because the sheet is scaled to the paper, not
    // reflowed.
    EXPECT_EQ(pdfPageCount(data), 3);
    QFile out(samplesFolder() + QStringLiteral("/Aufgabenblatt-Letter.pdf"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(data);
}

TEST(DiagramExport, SuggestedNamesNeverNameAFolder) {
    EXPECT_EQ(DiagramExport::diagramFileName(), QStringLiteral("Diagramm.png"));
    // Each slash becomes a hyphen, " / " turning into " - ". Other characters such as "#" are
    // kept, and ".pdf" is appended.
    const std::pair<const char*, const char*> cases[] = {
        {"Stellung", "Stellung.pdf"},
        {"Matt in 2 / Studie", "Matt in 2 - Studie.pdf"},
        {"a/b/c", "a-b-c.pdf"},
        {"Lichess-Aufgabe #K8vQ2", "Lichess-Aufgabe #K8vQ2.pdf"},
    };
    for (const auto& [title, name] : cases)
        EXPECT_EQ(DiagramExport::puzzleSheetFileName(QString::fromUtf8(title)),
                  QString::fromUtf8(name));
}

TEST(DiagramExport, WriteFileReplacesOrReportsWhy) {
    QTemporaryDir folder;
    const QString path = folder.filePath("Diagramm.png");
    // writeFile returns no reason on success, and writing the same path again replaces the old
    // content.
    EXPECT_FALSE(DiagramExport::writeFile("first", path));
    EXPECT_FALSE(DiagramExport::writeFile("second", path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "second");

    // The folder "fehlt" is never created, so the write fails with a non-empty reason. saveToFile
    // puts that reason after the German message naming the file.
    const auto reason = DiagramExport::writeFile("x", folder.filePath("fehlt/Diagramm.png"));
    ASSERT_TRUE(reason);
    EXPECT_FALSE(reason->isEmpty());
    const auto message = DiagramExport::saveToFile("x", folder.filePath("fehlt/Diagramm.png"));
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, QStringLiteral("Die Datei „Diagramm.png“ konnte nicht gespeichert "
                                       "werden. ") +
                            *reason);
    EXPECT_FALSE(DiagramExport::saveToFile("y", path));
    EXPECT_EQ(DiagramExport::saveFailureMessage("Diagramm.png", "Kein Platz"),
              QStringLiteral("Die Datei „Diagramm.png“ konnte nicht gespeichert werden. "
                             "Kein Platz"));
}
