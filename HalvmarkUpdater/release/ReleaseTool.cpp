/*
 * Implements the release command-line tool: keygen writes a new Ed25519 private key and prints its
 * keyring line, bundle turns a built application into a signed .tar.xz archive plus appcast.json,
 * and verify prints the signature's identifier and team. makeRelease refuses a build above the ISA
 * baseline, then copies the application into a temporary folder inside the output folder,
 * normalises modes, signs the copy, archives it and writes the appcast, removing the temporary
 * folder whether or not this succeeds. Archive entries are written in sorted order with fixed
 * modes.
 */
#include "ReleaseTool.h"
#include "ProgramIsa.h"

#include "bundle/BundleError.h"
#include "bundle/CodeSignature.h"
#include "bundle/Ed25519.h"
#include "bundle/FileTree.h"
#include "bundle/InfoPlist.h"
#include "bundle/Keyring.h"
#include "bundle/Sha256.h"
#include "bundle/UpdateFolders.h"
#include "bundle/Utf8Locale.h"

#include <archive.h>
#include <archive_entry.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

#ifndef HALVMARK_UPDATE_HOST
#define HALVMARK_UPDATE_HOST "halvmark.app"
#endif
#ifndef HALVMARK_BASELINE_ISA_LEVEL
// Level 2 is what isaLevelName calls x86-64-v2.
#define HALVMARK_BASELINE_ISA_LEVEL 2
#endif

namespace halvmark::release {

using bundle::BundleError;

namespace {

struct WriteDeleter {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct EntryDeleter {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

[[noreturn]] void fail(const std::string& text) {
    throw BundleError(BundleError::Kind::io, text);
}

// Files 0755 or 0644, folders 0755, so the signed tree is what every install will hold.
void normaliseModes(const std::string& path) {
    struct stat info {};
    // lstat, so a symbolic link is seen as a link and refused by the last branch rather than
    // followed.
    if (::lstat(path.c_str(), &info) != 0) bundle::throwSystemError("Lesen", path, errno);
    // Folders get 0755 and their entries are handled recursively; a regular file gets 0755 when
    // its owner may execute it, else 0644 (0700 gives 0755, 0600 gives 0644); any other kind fails
    // the release.
    if (S_ISDIR(info.st_mode)) {
        ::chmod(path.c_str(), 0755);
        DIR* dir = ::opendir(path.c_str());
        if (!dir) bundle::throwSystemError("Ordner lesen", path, errno);
        // Names are gathered and the directory closed before descending, so only one directory
        // handle is open at a time.
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.emplace_back(entry->d_name);
        ::closedir(dir);
        for (const auto& name : names)
            normaliseModes(path + "/" + name);
    } else if (S_ISREG(info.st_mode)) {
        ::chmod(path.c_str(), (info.st_mode & S_IXUSR) ? 0755 : 0644);
    } else {
        fail("Nur Ordner und reguläre Dateien sind erlaubt: " + path);
    }
}

void addToArchive(archive* writer, const std::string& path, const std::string& name) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) bundle::throwSystemError("Lesen", path, errno);
    std::unique_ptr<archive_entry, EntryDeleter> entry(archive_entry_new());
    archive_entry_set_pathname(entry.get(), name.c_str());
    // Entries keep the file's modification time in seconds; the nanoseconds are set to 0.
    archive_entry_set_mtime(entry.get(), info.st_mtime, 0);
    if (S_ISDIR(info.st_mode)) {
        archive_entry_set_filetype(entry.get(), AE_IFDIR);
        archive_entry_set_perm(entry.get(), 0755);
        if (archive_write_header(writer, entry.get()) != ARCHIVE_OK)
            fail(archive_error_string(writer));
        DIR* dir = ::opendir(path.c_str());
        if (!dir) bundle::throwSystemError("Ordner lesen", path, errno);
        std::vector<std::string> names;
        while (const dirent* item = ::readdir(dir))
            if (std::string(item->d_name) != "." && std::string(item->d_name) != "..")
                names.emplace_back(item->d_name);
        ::closedir(dir);
        // Sorted so the archive's entry order does not depend on readdir's order.
        std::sort(names.begin(), names.end());
        // Entry names are built from rootName, never from the path on disk, so the archive's root
        // is rootName whatever the source folder is called.
        for (const auto& child : names)
            addToArchive(writer, path + "/" + child, name + "/" + child);
        return;
    }
    if (!S_ISREG(info.st_mode)) fail("Nur Ordner und reguläre Dateien sind erlaubt: " + path);
    // The whole file is read into memory, with 1ull << 31 passed to readSmallFile as the limit;
    // the size is set before the header because the header carries it.
    const std::string bytes = bundle::readSmallFile(path, 1ull << 31);
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), (info.st_mode & S_IXUSR) ? 0755 : 0644);
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(bytes.size()));
    if (archive_write_header(writer, entry.get()) != ARCHIVE_OK ||
        archive_write_data(writer, bytes.data(), bytes.size()) < 0)
        fail(archive_error_string(writer));
}

std::string utcDate() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    // ISO 8601 in UTC with a trailing "Z", to the second.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::optional<std::string> option(const std::vector<std::string>& arguments,
                                  const std::string& name) {
    // The first occurrence of name wins, and a name in the last position has no value, so it
    // counts as absent: ["bundle", "--out"] gives nullopt.
    for (size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == name) return arguments[i + 1];
    return std::nullopt;
}

const char* usage =
    "Aufruf:\n"
    "  halvmark-release keygen --team TEAM --out PRIVATER-SCHLUESSEL.pem\n"
    "  halvmark-release bundle --app build/Halvmark.app --key PRIVATER-SCHLUESSEL.pem --team TEAM\n"
    "                          --out ORDNER [--url-base https://HOST/updates/Halvmark/] [--notes "
    "DATEI]\n"
    "  halvmark-release verify --app Halvmark.app [--keyring SCHLUESSELBUND.txt]\n";

} // namespace

void writeArchive(const std::string& bundlePath, const std::string& archivePath,
                  const std::string& rootName) {
    const bundle::ScopedUtf8Locale utf8; // names go into the archive as UTF-8
    std::unique_ptr<archive, WriteDeleter> writer(archive_write_new());
    archive_write_add_filter_xz(writer.get());
    // Restricted pax, compressed with xz; the archive file itself is created by libarchive at
    // archivePath.
    archive_write_set_format_pax_restricted(writer.get());
    if (archive_write_open_filename(writer.get(), archivePath.c_str()) != ARCHIVE_OK)
        fail("Das Archiv kann nicht angelegt werden: " + archivePath);
    addToArchive(writer.get(), bundlePath, rootName);
    if (archive_write_close(writer.get()) != ARCHIVE_OK) fail(archive_error_string(writer.get()));
}

ReleaseOutput makeRelease(const BundleOptions& options) {
    const auto metadata = bundle::applicationMetadata(options.appPath);
    const auto publicKey = bundle::ed25519PublicKey(options.privateKeyPem);
    if (!publicKey) fail("Der private Schlüssel ist kein Ed25519-Schlüssel.");
    if (!bundle::isPlainName(options.team)) fail("Ungültiger Teamname: " + options.team);
    // A bundle goes to every user's machine; one tuned to the building machine's processor
    // would not start on older ones.
    const auto tooNew = programsAboveBaseline(options.appPath, HALVMARK_BASELINE_ISA_LEVEL);
    if (!tooNew.empty()) {
        std::string reasons;
        for (const auto& reason : tooNew) reasons += (reasons.empty() ? "" : "; ") + reason;
        fail("Dieser Build taugt nicht als Release: " + reasons + ". Ein Release wird für " +
             isaLevelName(HALVMARK_BASELINE_ISA_LEVEL) +
             " gebaut (cmake --workflow --preset release).");
    }

    bundle::makePrivateDirectories(options.outFolder);
    // mkdtemp replaces the six X with a unique suffix in place, which is why work.data() is
    // passed.
    std::string work = options.outFolder + "/.release-XXXXXX";
    if (!::mkdtemp(work.data())) bundle::throwSystemError("Ordner anlegen", work, errno);
    ReleaseOutput output;
    try {
        const std::string copy = work + "/Halvmark.app";
        bundle::copyTree(options.appPath, copy);
        // Modes are normalised before signing, so the signed copy has the same modes addToArchive
        // writes.
        normaliseModes(copy);
        bundle::signBundle(copy, metadata.identifier, options.team,
                           bundle::keyIdForPublicKey(*publicKey), options.privateKeyPem);
        // Version 1.4 with build 87 gives release "1.4-87" and the file Halvmark-1.4-87.tar.xz; an
        // empty build, or one equal to the version, gives Halvmark-1.4.tar.xz.
        const std::string release = metadata.build.empty() || metadata.build == metadata.version
                                        ? metadata.version
                                        : metadata.version + "-" + metadata.build;
        const std::string name = "Halvmark-" + bundle::safePathComponent(release) + ".tar.xz";
        output.archivePath = options.outFolder + "/" + name;
        // Once written, the archive is set to 0644 regardless of the mode libarchive created it
        // with.
        writeArchive(copy, output.archivePath);
        ::chmod(output.archivePath.c_str(), 0644);
        struct stat info {};
        ::stat(output.archivePath.c_str(), &info);
        output.size = info.st_size;
        // Size and digest are taken from the file as written, so the appcast describes the archive
        // on disk.
        output.sha256 = bundle::sha256OfFile(output.archivePath);

        // ordered_json keeps the keys in the order they are set below.
        nlohmann::ordered_json appcast;
        appcast["version"] = metadata.version;
        appcast["build"] = metadata.build;
        // urlBase ends with "/" (releaseMain appends one), so the archive name is joined directly.
        appcast["download_url"] = options.urlBase + name;
        if (options.releaseNotes) appcast["release_notes"] = *options.releaseNotes;
        appcast["published_at"] = utcDate();
        appcast["size"] = output.size;
        appcast["sha256"] = output.sha256;
        output.appcastPath = options.outFolder + "/appcast.json";
        bundle::writeFileAtomically(output.appcastPath, appcast.dump(2) + "\n", 0644);
    } catch (...) {
        // Any failure removes the temporary folder and rethrows; the success path below removes it
        // too, so of the work files only the archive and appcast.json stay.
        bundle::removeTree(work);
        throw;
    }
    bundle::removeTree(work);
    return output;
}

int releaseMain(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // Exit codes: 0 for success, 1 for a thrown error or an unsigned bundle, 2 for missing options
    // or an unknown command.
    const std::string command = arguments.empty() ? "" : arguments[0];
    try {
        if (command == "keygen") {
            const auto team = option(arguments, "--team");
            const auto path = option(arguments, "--out");
            // The team must pass isPlainName here as in makeRelease.
            if (!team || !path || !bundle::isPlainName(*team)) {
                err << usage;
                return 2;
            }
            const auto pair = bundle::generateEd25519KeyPair();
            // Never overwrite a key: losing it means no further update can be signed.
            const int fd =
                ::open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (fd < 0) bundle::throwSystemError("Schlüsseldatei anlegen", *path, errno);
            // The mode is set again with fchmod because open's 0600 can be narrowed by the umask;
            // a short write counts as failure, and so does a failed fsync.
            const bool written =
                ::fchmod(fd, 0600) == 0 &&
                ::write(fd, pair.privateKeyPem.data(), pair.privateKeyPem.size()) ==
                    static_cast<ssize_t>(pair.privateKeyPem.size()) &&
                ::fsync(fd) == 0;
            ::close(fd);
            if (!written) bundle::throwSystemError("Schlüsseldatei schreiben", *path, errno);
            // The public key's keyring line goes to standard output; the private key goes only to
            // the file.
            out << bundle::Keyring::line(bundle::keyIdForPublicKey(pair.publicKey), *team,
                                         pair.publicKey)
                << '\n';
            return 0;
        }
        if (command == "bundle") {
            BundleOptions options;
            const auto app = option(arguments, "--app");
            const auto key = option(arguments, "--key");
            const auto team = option(arguments, "--team");
            const auto folder = option(arguments, "--out");
            if (!app || !key || !team || !folder) {
                err << usage;
                return 2;
            }
            options.appPath = *app;
            // The key file is read with a limit of 64 KiB, release notes with 1 MiB.
            options.privateKeyPem = bundle::readSmallFile(*key, 64 * 1024);
            options.team = *team;
            options.outFolder = *folder;
            options.urlBase = option(arguments, "--url-base")
                                  .value_or(std::string("https://") + HALVMARK_UPDATE_HOST +
                                            "/updates/Halvmark/");
            // A base without a trailing slash gets one, so the archive name is never glued to the
            // last path segment.
            if (!options.urlBase.ends_with("/")) options.urlBase += "/";
            if (const auto notes = option(arguments, "--notes"))
                options.releaseNotes = bundle::readSmallFile(*notes, 1024 * 1024);
            const auto output = makeRelease(options);
            out << "archive=" << output.archivePath << "\nappcast=" << output.appcastPath
                << "\nsize=" << output.size << "\nsha256=" << output.sha256 << '\n';
            return 0;
        }
        if (command == "verify") {
            const auto app = option(arguments, "--app");
            if (!app) {
                err << usage;
                return 2;
            }
            // The built-in keyring is used unless --keyring names a file to parse instead; a parse
            // failure throws with the parser's message.
            bundle::Keyring keyring = bundle::builtInKeyring();
            if (const auto file = option(arguments, "--keyring")) {
                std::string error;
                auto parsed =
                    bundle::Keyring::parse(bundle::readSmallFile(*file, 1024 * 1024), &error);
                if (!parsed) fail(error);
                keyring = *parsed;
            }
            const auto info = bundle::signatureInfo(*app, keyring);
            // A signature without a team identifier is reported as unsigned, with exit code 1.
            if (!info.teamIdentifier) {
                err << "Das Programmpaket ist nicht signiert.\n";
                return 1;
            }
            out << "identifier=" << *info.identifier << "\nteam=" << *info.teamIdentifier << '\n';
            return 0;
        }
    } catch (const std::exception& error) {
        err << error.what() << '\n';
        return 1;
    }
    // Reached for an empty or unknown command.
    err << usage;
    return 2;
}

} // namespace halvmark::release
