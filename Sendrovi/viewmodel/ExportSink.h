#pragma once

// Where the workspace's exports go: the shell saves through a file dialog, prints through the
// print dialog and copies to the system clipboard; tests record what arrives.

#include "models/BoardTheme.h"

#include <QByteArray>
#include <QString>

namespace sendrovi::app {

struct PuzzleSheetContent; // the puzzle sheet's content, built with the diagram export

class ExportSink {
public:
    virtual ~ExportSink() = default;
    // `suggestedName` without folder; `fileExtension` without dot ("png", "pdf").
    virtual void save(const QByteArray& data, const QString& suggestedName,
                      const QString& fileExtension) = 0;
    virtual void print(const PuzzleSheetContent& content, BoardTheme theme) = 0;
    // PGN text, written as UTF-8 to a file the user picks (`suggestedName` with ".pgn").
    virtual void savePGN(const QString& text, const QString& suggestedName) = 0;
    // Replaces the clipboard's content with the plain text.
    virtual void copyText(const QString& text) = 0;
    // Replaces the clipboard's content with a PNG image.
    virtual void copyImage(const QByteArray& png) = 0;
};

} // namespace sendrovi::app
