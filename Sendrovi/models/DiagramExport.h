#pragma once

// Diagram and puzzle-sheet export: a PNG of the bare board, the same PNG for the clipboard,
// the puzzle sheet as an A4 PDF, and the page painter that printing shares with the PDF.
// Choosing the file and the printer is the shell's part; this writes and paints.

#include "models/DiagramBoard.h"
#include "models/PuzzleSheetLayout.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

class QMimeData;
class QPagedPaintDevice;

namespace sendrovi::app {

struct DiagramExport {
    static constexpr qreal diagramSize = 480;

    // The bare board at one pixel per point (480 gives 480 × 480 pixels).
    static QImage diagramImage(const Position& position, bool flipBoard, BoardTheme theme,
                               qreal size);
    static std::optional<QByteArray> pngData(const Position& position, bool flipBoard,
                                             BoardTheme theme, qreal size);

    // Clipboard contents holding only the PNG, under "image/png"; the caller owns them.
    static QMimeData* clipboardData(const QByteArray& png);
    // Clears the system clipboard and puts the PNG on it.
    static void copyToClipboard(const QByteArray& png);

    // Paints every page of the sheet on a PDF writer or a printer, scaled to fit its page and
    // centred on it. False when no painter could be started on the device.
    static bool paintPuzzleSheet(QPagedPaintDevice& device, const PuzzleSheetContent& content,
                                 BoardTheme theme);
    // The sheet as a PDF of A4 pages at 72 dpi.
    static std::optional<QByteArray> puzzleSheetPDF(const PuzzleSheetContent& content,
                                                    BoardTheme theme);

    // "Diagramm.png", the name in the interface language.
    static QString diagramFileName();
    // The title followed by ".pdf"; a "/" would make the name a folder path, so it becomes "-".
    static QString puzzleSheetFileName(const QString& title);

    // Writes the data atomically, replacing an existing file; the reason when that fails.
    static std::optional<QString> writeFile(const QByteArray& data, const QString& path);
    // "Die Datei „name“ konnte nicht gespeichert werden." followed by the reason.
    static QString saveFailureMessage(const QString& fileName, const QString& reason);
    // What a save dialog's sink does with the chosen path: writes the data and, when that
    // fails, returns the message to show (a failed save is never silent).
    static std::optional<QString> saveToFile(const QByteArray& data, const QString& path);
};

} // namespace sendrovi::app
