/*
 * Turns a board position into a PNG for files and the clipboard, and a puzzle sheet into pages for
 * a PDF or a printer. diagramImage paints a DiagramBoard onto a transparent square image, pngData
 * encodes that image in memory, and copyToClipboard hands the bytes over under the single type
 * "image/png". puzzleSheetPDF prepares a margin-free A4 writer and delegates the drawing to
 * paintPuzzleSheet, which printing can also call with its own device. saveToFile writes through
 * writeFile and, when that fails, turns the reason into a localized message with
 * saveFailureMessage.
 */
#include "models/DiagramExport.h"

#include "models/AppLanguage.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace sendrovi::app {

QString DiagramExport::diagramFileName() {
    return localized("Diagramm") + QStringLiteral(".png");
}

QImage DiagramExport::diagramImage(const Position& position, bool flipBoard, BoardTheme theme,
                                   qreal size) {
    // Rounding up means a fractional size such as 480.5 gives 481 pixels, so the board is not cut
    // off; a size of zero or less yields a null image.
    const int pixels = static_cast<int>(std::ceil(size));
    if (pixels <= 0) return {};
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A null image here, for example when allocation fails for a huge size, is passed on as a null
    // result.
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    // 72 dpi: one pixel per point, also for readers of the PNG's resolution.
    const int dotsPerMeter = qRound(72 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    DiagramBoard{position, flipBoard, theme, size}.paint(painter, QPointF(0, 0));
    return image;
}

std::optional<QByteArray> DiagramExport::pngData(const Position& position, bool flipBoard,
                                                 BoardTheme theme, qreal size) {
    const QImage image = diagramImage(position, flipBoard, theme, size);
    // Covers both a non-positive size and a failed allocation in diagramImage.
    if (image.isNull()) return std::nullopt;
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // A failed encode and an empty result are both reported as nothing, so callers get either
    // usable bytes or none.
    if (!image.save(&buffer, "PNG") || data.isEmpty()) return std::nullopt;
    return data;
}

QMimeData* DiagramExport::clipboardData(const QByteArray& png) {
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("image/png"), png);
    return mime;
}

void DiagramExport::copyToClipboard(const QByteArray& png) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setMimeData(clipboardData(png)); // the clipboard takes ownership
}

bool DiagramExport::paintPuzzleSheet(QPagedPaintDevice& device, const PuzzleSheetContent& content,
                                     BoardTheme theme) {
    const PuzzleSheetLayout layout(content, theme);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The smaller ratio keeps the page's aspect ratio: on a device twice as wide as pageWidth but
    // only 1.5 times as high, scale is 1.5 and the unused width is split evenly into the offset
    // below.
    const qreal scale = std::min(device.width() / PuzzleSheetLayout::pageWidth,
                                 device.height() / PuzzleSheetLayout::pageHeight);
    const QPointF offset((device.width() - PuzzleSheetLayout::pageWidth * scale) / 2,
                         (device.height() - PuzzleSheetLayout::pageHeight * scale) / 2);
    for (int index = 0; index < static_cast<int>(layout.pages().size()); ++index) {
        // The first page exists once the painter has begun, so newPage is requested only before
        // each later page.
        if (index > 0 && !device.newPage()) return false;
        // Saving and restoring keeps the translation and scale from piling up from one page to the
        // next.
        painter.save();
        painter.translate(offset);
        painter.scale(scale, scale);
        layout.paintPage(painter, index);
        painter.restore();
    }
    // The result of end tells the caller whether the device could be finished.
    return painter.end();
}

std::optional<QByteArray> DiagramExport::puzzleSheetPDF(const PuzzleSheetContent& content,
                                                        BoardTheme theme) {
    QByteArray data;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    {
        QPdfWriter writer(&buffer);
        // At 72 dpi with a layout in points, one device unit is one point, so the device's width
        // and height are the A4 size in points (about 595 by 842).
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        if (!paintPuzzleSheet(writer, content, theme)) return std::nullopt;
    }
    if (data.isEmpty()) return std::nullopt;
    return data;
}

QString DiagramExport::puzzleSheetFileName(const QString& title) {
    QString name = title;
    // Only "/" is replaced: "A/B" gives "A-B.pdf", and every other character is kept.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name + QStringLiteral(".pdf");
}

std::optional<QString> DiagramExport::writeFile(const QByteArray& data, const QString& path) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so any failure
    // below leaves an existing file untouched.
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(data) != data.size()) {
        // The reason is read before cancelWriting so the message describes the failed write.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    // Here an empty optional means success, and a value is the failure reason.
    return std::nullopt;
}

QString DiagramExport::saveFailureMessage(const QString& fileName, const QString& reason) {
    const QString sentence =
        localizedFormat("Die Datei „%@“ konnte nicht gespeichert werden.", {fileName});
    // With an empty reason the sentence stands alone, with no trailing space.
    return reason.isEmpty() ? sentence : sentence + QLatin1Char(' ') + reason;
}

std::optional<QString> DiagramExport::saveToFile(const QByteArray& data, const QString& path) {
    const auto reason = writeFile(data, path);
    if (!reason) return std::nullopt;
    // The message names only the file, not its whole path.
    return saveFailureMessage(QFileInfo(path).fileName(), *reason);
}

} // namespace sendrovi::app
