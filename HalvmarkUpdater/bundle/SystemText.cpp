/*
 * Turns errno values and libarchive messages into German sentences that keep the English original
 * in parentheses, and builds the io BundleError thrown for failed system calls. Known errno values
 * map through a fixed table, archive messages through keyword matching on their lower-cased text,
 * and anything unmatched gets a generic sentence, so no message is lost.
 */
#include "SystemText.h"

#include "BundleError.h"
#include "OutsideText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <locale.h>
#include <string_view>

namespace halvmark::bundle {

namespace {

const char* germanSystemError(int error) {
    // EACCES and EPERM share one sentence; any value not listed yields null, and systemErrorText
    // then writes "Systemfehler" with the number.
    switch (error) {
    case EACCES:
    case EPERM:
        return "Keine Berechtigung";
    case ENOENT:
        return "Nicht vorhanden";
    case EEXIST:
        return "Existiert bereits";
    case ENOSPC:
        return "Kein freier Speicherplatz mehr";
    case EDQUOT:
        return "Das Speicherkontingent ist erschöpft";
    case EROFS:
        return "Das Dateisystem ist schreibgeschützt";
    case EIO:
        return "Ein-/Ausgabefehler des Datenträgers";
    case ENOTEMPTY:
        return "Der Ordner ist nicht leer";
    case ENOTDIR:
        return "Ist kein Ordner";
    case EISDIR:
        return "Ist ein Ordner";
    case EBUSY:
        return "Wird gerade benutzt";
    case ETXTBSY:
        return "Die Datei wird gerade ausgeführt";
    case ENAMETOOLONG:
        return "Der Name ist zu lang";
    case ELOOP:
        return "Zu viele symbolische Verknüpfungen";
    case EXDEV:
        return "Liegt auf einem anderen Dateisystem";
    case EMFILE:
    case ENFILE:
        return "Zu viele offene Dateien";
    case ENOMEM:
        return "Nicht genug Arbeitsspeicher";
    case EFBIG:
        return "Die Datei ist zu groß";
    case ESTALE:
        return "Die Datei auf dem Netzlaufwerk ist nicht mehr gültig";
    case EOPNOTSUPP:
        return "Vom Dateisystem nicht unterstützt";
    case ENOEXEC:
        return "Kein ausführbares Programm";
    case EINVAL:
        return "Ungültige Angabe";
    default:
        return nullptr;
    }
}

std::string lowercased(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        // Only ASCII A-Z are lowered; other bytes, including those of UTF-8 sequences, stay as
        // they are.
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return lower;
}

const char* germanArchiveError(std::string_view original) {
    const std::string text = lowercased(original);
    auto has = [&](const char* part) { return text.find(part) != std::string::npos; };
    // The tests run in this order and the first match wins, so "truncated gzip data" reports an
    // incomplete archive, not damaged gzip data.
    if (has("truncated") || has("premature end") || has("unexpected end"))
        return "Das Archiv ist unvollständig";
    if (has("header too large")) return "Ein Kopfeintrag des Archivs ist zu groß";
    if (has("unrecognized archive format")) return "Das Archiv hat kein bekanntes Format";
    if (has("can't be converted") || has("cannot be converted"))
        return "Ein Name im Archiv ist nicht lesbar";
    if (has("xz") || has("lzma")) return "Die xz-Daten des Archivs sind beschädigt";
    if (has("gzip") || has("deflate") || has("zlib"))
        return "Die gzip-Daten des Archivs sind beschädigt";
    // The trailing blank in "bad " keeps words that merely begin with "bad", such as "badly", from
    // matching.
    if (has("damaged") || has("corrupt") || has("invalid") || has("malformed") || has("bad "))
        return "Das Archiv ist beschädigt";
    return "Das Archiv kann nicht gelesen werden";
}

} // namespace

std::string systemErrorText(int error) {
    // The English original, also when the user's locale would translate it.
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    // english is made once for the process; if newlocale failed, the detail falls back to "errno
    // N".
    const std::string original =
        english ? ::strerror_l(error, english) : std::string("errno ") + std::to_string(error);
    const char* german = germanSystemError(error);
    // For EACCES the result is "Keine Berechtigung (Permission denied)".
    return (german ? std::string(german) : "Systemfehler " + std::to_string(error)) + " (" +
           original + ")";
}

std::string archiveErrorText(const char* original) {
    // Null or empty input gets the generic sentence without a parenthesised detail.
    if (!original || !*original) return "Das Archiv kann nicht gelesen werden.";
    return std::string(germanArchiveError(original)) + " (" + shownText(original) + ").";
}

void throwSystemError(const std::string& what, const std::string& path, int error) {
    // With what set to "Datei lesen" the message reads "Datei lesen fehlgeschlagen (PATH): "
    // followed by systemErrorText.
    throw BundleError(BundleError::Kind::io,
                      what + " fehlgeschlagen (" + path + "): " + systemErrorText(error));
}

} // namespace halvmark::bundle
