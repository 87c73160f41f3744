#include "models/PGNFileText.h"

#include "uci/BoundedFileReader.h"

#include <QFile>
#include <QStringDecoder>

#include <limits>
#include <vector>

#include <iconv.h>

namespace sendrovi::app {

std::optional<QString> PGNFileText::read(const QString& path) {
    // Regular files only: a FIFO or a device would block or never end. No size bound beyond
    // what the file says: PGN collections can be large.
    auto contents = readBoundedRegularFile(QFile::encodeName(path).toStdString(),
                                           std::numeric_limits<std::size_t>::max());
    if (!contents.bytes) return std::nullopt;
    return decode(QByteArray::fromStdString(*contents.bytes));
}

QString PGNFileText::decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    if (auto windows = decodeWindows1252(bytes)) return *windows;
    return QString::fromLatin1(bytes);
}

std::optional<QString> PGNFileText::decodeWindows1252(const QByteArray& bytes) {
    const iconv_t converter = ::iconv_open("UTF-8", "WINDOWS-1252");
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // Each Windows-1252 byte becomes at most three UTF-8 bytes.
    std::vector<char> output(static_cast<std::size_t>(bytes.size()) * 3 + 1);
    char* in = const_cast<char*>(bytes.constData());
    std::size_t inLeft = static_cast<std::size_t>(bytes.size());
    char* out = output.data();
    std::size_t outLeft = output.size();
    // The five bytes Windows-1252 leaves undefined make iconv fail: then it is not this code.
    const std::size_t result = ::iconv(converter, &in, &inLeft, &out, &outLeft);
    ::iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
    return QString::fromUtf8(output.data(), static_cast<qsizetype>(output.size() - outLeft));
}

} // namespace sendrovi::app
