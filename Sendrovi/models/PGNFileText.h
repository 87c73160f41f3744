#pragma once

// Reading a PGN file the user picked: only a regular file is read (a FIFO or device would block
// the reader or never end), and its bytes become text as UTF-8, else Windows-1252, else
// Latin-1. Runs on a worker thread; touches no Qt GUI state.

#include <QByteArray>
#include <QString>

#include <optional>

namespace sendrovi::app {

struct PGNFileText {
    // The text of the file, or nothing when it is not a readable regular file.
    static std::optional<QString> read(const QString& path);
    // UTF-8 when the bytes are valid UTF-8 (a byte-order mark is dropped), else Windows-1252
    // through iconv (Qt has no converter for it), else Latin-1, which takes any byte.
    static QString decode(const QByteArray& bytes);
    static std::optional<QString> decodeWindows1252(const QByteArray& bytes);
};

} // namespace sendrovi::app
