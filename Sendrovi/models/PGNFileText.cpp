#include "models/PGNFileText.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sendrovi::app {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::optional<QString> PGNFileText::read(const QString& path) {
    // O_NONBLOCK: opening a FIFO without a writer must not wait; fstat then refuses it.
    const FileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return std::nullopt;

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
        if (count < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (count == 0) break;
        bytes.append(chunk, count);
    }
    return decode(bytes);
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
