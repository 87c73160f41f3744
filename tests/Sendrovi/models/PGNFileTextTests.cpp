/*
 * Checks PGNFileText, which turns the bytes of a PGN file into text. decode tries UTF-8, dropping
 * a byte-order mark, then Windows-1252, and falls back to Latin-1 when a byte has no Windows-1252
 * meaning. read applies the same decoding to a file on disk and gives nothing for anything but a
 * regular file. So a FIFO cannot block it, and folders or missing paths give no text.
 */
#include "models/PGNFileText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace sendrovi::app;

TEST(PGNFileText, DecodesUtf8ThenWindows1252ThenLatin1) {
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"UTF-8", QByteArray("[White \"M\xC3\xBCller\"]"), QStringLiteral("[White \"Müller\"]")},
        {"UTF-8 with byte-order mark",
         QByteArray("\xEF\xBB\xBF"
                    "1. e4"),
         QStringLiteral("1. e4")},
        {"Windows-1252 umlauts", QByteArray("[White \"M\xFCller, J\xF6rg\"]"),
         QStringLiteral("[White \"Müller, Jörg\"]")},
        {"Windows-1252 euro and quotes",
         QByteArray("\x80 \x84"
                    "a\x93"),
         QStringLiteral("€ „a“")},
        // 0x81 is undefined in Windows-1252: the text falls back to Latin-1.
        {"Latin-1 fallback", QByteArray("\x81\xFC"), QString(QChar(0x81)) + QChar(0xFC)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PGNFileText::decode(c.bytes), c.text) << c.name;
}

TEST(PGNFileText, ReadsOnlyRegularFiles) {
    QTemporaryDir folder;
    const QString path = folder.filePath("partie.pgn");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Event \"Br\xFC"
               "cke\"]\n\n1. e4 *\n");
    file.close();
    // The expected text is what decode gives for the bytes written.
    EXPECT_EQ(PGNFileText::read(path), QStringLiteral("[Event \"Brücke\"]\n\n1. e4 *\n"));

    const QString fifo = folder.filePath("fifo.pgn");
    // Opening a FIFO for reading blocks until a writer appears, so a prompt empty result shows
    // read refuses it by its type.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(PGNFileText::read(fifo)); // returns at once instead of waiting for a writer
    EXPECT_FALSE(PGNFileText::read(folder.path()));
    EXPECT_FALSE(PGNFileText::read(folder.filePath("fehlt.pgn")));
}
