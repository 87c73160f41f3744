/*
 * Computes SHA-256 digests through OpenSSL's EVP interface, for a file read in chunks or for bytes
 * in memory, and spells them as lower-case hexadecimal. Both paths share one setup that throws
 * when the digest cannot be made and one finish that formats the result.
 */
#include "Sha256.h"

#include "BundleError.h"
#include "Interruption.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace halvmark::bundle {

namespace {

struct DigestDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

std::string hex(const unsigned char* digest, unsigned length) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned i = 0; i < length; ++i) {
        // High nibble first: the byte 0xa7 becomes "a7", so 32 digest bytes give 64 characters.
        text.push_back(digits[digest[i] >> 4]);
        text.push_back(digits[digest[i] & 15]);
    }
    return text;
}

std::unique_ptr<EVP_MD_CTX, DigestDeleter> newDigest() {
    std::unique_ptr<EVP_MD_CTX, DigestDeleter> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        throw BundleError(BundleError::Kind::io, "SHA-256 ist nicht verfügbar.");
    return context;
}

std::string finish(EVP_MD_CTX* context) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_DigestFinal_ex(context, digest, &length);
    return hex(digest, length);
}

} // namespace

std::string sha256OfFile(const std::string& path) {
    // O_NOFOLLOW makes the open fail when the path itself is a symbolic link, so that case throws
    // like any unreadable file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) throwSystemError("Datei lesen", path, errno);
    auto context = newDigest();
    std::vector<unsigned char> buffer(1 << 20);
    for (;;) {
        // Checked before each chunk so a large file can be abandoned; the descriptor is closed
        // first because throwIfInterrupted may leave by exception.
        if (interruptionRequested()) {
            ::close(fd);
            throwIfInterrupted();
        }
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            // A read cut short by a signal is retried rather than reported.
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            throwSystemError("Datei lesen", path, error);
        }
        if (got == 0) break;
        EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(got));
    }
    ::close(fd);
    return finish(context.get());
}

std::string sha256OfBytes(std::string_view bytes) {
    auto context = newDigest();
    EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
    return finish(context.get());
}

} // namespace halvmark::bundle
