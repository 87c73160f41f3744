/*
 * Checks and writes the bundle signatures described in the header. signatureInfo checks the
 * Ed25519 signature over the manifest's raw bytes before it parses them, then walks the bundle
 * tree and compares every entry with the manifest: files by size, executable bit and SHA-256,
 * folders by listing. makeManifest builds a manifest from the same walk, and signBundle signs it.
 * Both functions therefore reject the same special entries. Every failure is thrown as a
 * BundleError, so a caller gets either a fully checked result or an exception.
 */
#include "CodeSignature.h"

#include "BundleError.h"
#include "Ed25519.h"
#include "FileTree.h"
#include "OutsideText.h"
#include "Sha256.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <dirent.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <vector>

namespace halvmark::bundle {

namespace {

constexpr const char* signatureFolder = "Contents/_CodeSignature";
// Caps the walk: the check runs before each entry is added, so at most this many entries are
// collected.
constexpr size_t maxTreeEntries = 100'000;

struct ManifestFile {
    long long size = 0;
    std::string sha256;
    bool executable = false;
};

// The three helpers map each failure stage to its own message: files unreadable or malformed, a
// signature or content mismatch, and a signed manifest whose fields are unusable.
[[noreturn]] void unreadable() {
    throw BundleError(BundleError::Kind::invalidApplication,
                      "Die Codesignatur konnte nicht gelesen werden.");
}
[[noreturn]] void verificationFailed(const std::string& detail) {
    throw BundleError(BundleError::Kind::invalidApplication,
                      "Die Prüfung der Codesignatur ist fehlgeschlagen: " + detail);
}
[[noreturn]] void identityUnchecked() {
    throw BundleError(BundleError::Kind::invalidApplication,
                      "Die Signaturidentität konnte nicht geprüft werden.");
}

// Accepts exactly 64 lower-case hex digits, the text form of a SHA-256 digest, so digests compare
// as plain strings.
bool isLowerHex(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// A path of the bundle in a message: the tree is not trusted until it has been checked.
std::string shown(const std::string& path) {
    return shownText(path, shownNameCharacters);
}

// One entry of the walk, relative to the bundle.
struct TreeEntry {
    std::string path;
    struct stat info;
};

// Every entry below the bundle (lstat, depth first).
// `onProblem` receives entries that a signed bundle must not hold.
template <typename Problem>
std::vector<TreeEntry> walk(const std::string& root, Problem onProblem) {
    // Walks the tree with an explicit stack of relative paths instead of recursion. Each folder's
    // names are read fully and the handle is closed before any entry is examined. Both callers
    // pass an onProblem that throws, so the walk ends at the first problem.
    std::vector<TreeEntry> entries;
    std::vector<std::string> pending{""};
    while (!pending.empty()) {
        const std::string relative = pending.back();
        pending.pop_back();
        const std::string folder = relative.empty() ? root : root + "/" + relative;
        DIR* dir = ::opendir(folder.c_str());
        if (!dir)
            onProblem("Ordner nicht lesbar: " +
                      (relative.empty() ? std::string(".") : shown(relative)));
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(dir);
        for (const auto& name : names) {
            const std::string path = relative.empty() ? name : relative + "/" + name;
            // The stat buffer is value-initialised; lstat then fills it and does not follow links,
            // so a symbolic link is reported and never entered.
            TreeEntry entry{path, {}};
            if (::lstat((root + "/" + path).c_str(), &entry.info) != 0)
                onProblem("Eintrag nicht lesbar: " + shown(path));
            const mode_t mode = entry.info.st_mode;
            if (S_ISLNK(mode)) onProblem("Symbolischer Link: " + shown(path));
            if (!S_ISREG(mode) && !S_ISDIR(mode)) onProblem("Sondereintrag: " + shown(path));
            if (mode & (S_ISUID | S_ISGID)) onProblem("setuid- oder setgid-Recht: " + shown(path));
            // Group- or other-writable entries are refused because another user could change them
            // after the check.
            if (mode & (S_IWGRP | S_IWOTH)) onProblem("Für andere beschreibbar: " + shown(path));
            if (entries.size() >= maxTreeEntries) onProblem("Zu viele Einträge");
            entries.push_back(entry);
            if (S_ISDIR(mode)) pending.push_back(path);
        }
    }
    return entries;
}

} // namespace

SignatureInfo signatureInfo(const std::string& bundlePath, const Keyring& keyring) {
    struct stat rootInfo {};
    // The root must be a real folder and not a link. Its own permission bits are checked later,
    // because the walk covers only what lies below it.
    if (::lstat(bundlePath.c_str(), &rootInfo) != 0 || !S_ISDIR(rootInfo.st_mode)) unreadable();
    const std::string folder = bundlePath + "/" + signatureFolder;
    struct stat folderInfo {};
    if (::lstat(folder.c_str(), &folderInfo) != 0) {
        // A missing signature folder means the bundle is unsigned, and both fields come back
        // empty. Any other lstat error counts as unreadable.
        if (errno == ENOENT) return {};
        unreadable();
    }
    if (!S_ISDIR(folderInfo.st_mode)) unreadable();

    std::string manifest, signatureText;
    try {
        signatureText = readSmallFile(folder + "/CodeSignature", maxSignatureBytes);
        manifest = readSmallFile(folder + "/CodeResources", maxManifestBytes);
    } catch (const BundleError&) {
        unreadable();
    }
    // Parsing without exceptions yields a discarded value for bad JSON. That value is not an
    // object, so the next test reports unreadable.
    const auto signatureJSON = nlohmann::json::parse(signatureText, nullptr, false);
    if (!signatureJSON.is_object() || !signatureJSON.contains("keyId") ||
        !signatureJSON["keyId"].is_string() || !signatureJSON.contains("signature") ||
        !signatureJSON["signature"].is_string())
        unreadable();
    const std::string keyId = signatureJSON["keyId"].get<std::string>();
    const auto signature = base64Decode(signatureJSON["signature"].get<std::string>());
    if (!signature) unreadable();

    // The manifest is trusted only after its exact bytes verified against a built-in key.
    const KeyringEntry* key = keyring.find(keyId);
    // Only the key id from the unsigned file is used before verification, and only to look up a
    // built-in key. The manifest is not parsed until its signature holds.
    if (!key) verificationFailed("Unbekannter Signaturschlüssel " + shownText(keyId) + ".");
    if (!verifyEd25519(key->publicKey, manifest, *signature))
        verificationFailed("Die Signatur passt nicht zum Manifest.");

    const auto json = nlohmann::json::parse(manifest, nullptr, false);
    if (!json.is_object() || !json.contains("identifier") || !json["identifier"].is_string() ||
        !json.contains("teamIdentifier") || !json["teamIdentifier"].is_string() ||
        !json.contains("files") || !json["files"].is_array())
        identityUnchecked();
    std::map<std::string, ManifestFile> files;
    for (const auto& file : json["files"]) {
        if (!file.is_object() || !file.contains("path") || !file["path"].is_string() ||
            !file.contains("size") || !file["size"].is_number_integer() ||
            !file.contains("sha256") || !file["sha256"].is_string() ||
            !file.contains("executable") || !file["executable"].is_boolean())
            identityUnchecked();
        const std::string path = file["path"].get<std::string>();
        ManifestFile entry{file["size"].get<long long>(), file["sha256"].get<std::string>(),
                           file["executable"].get<bool>()};
        // Each listed path must be relative and clean, lie outside _CodeSignature and appear only
        // once. A duplicate path fails through emplace returning false.
        if (!isCleanRelativePath(path) || path.starts_with(std::string(signatureFolder) + "/") ||
            entry.size < 0 || !isLowerHex(entry.sha256) || !files.emplace(path, entry).second)
            identityUnchecked();
    }
    // Folders: listed in newer manifests; older ones list files only, and then a folder must
    // hold a listed file somewhere below it.
    std::set<std::string> folders;
    const bool listsFolders = json.contains("folders");
    if (listsFolders) {
        if (!json["folders"].is_array()) identityUnchecked();
        for (const auto& listed : json["folders"]) {
            if (!listed.is_string()) identityUnchecked();
            const std::string path = listed.get<std::string>();
            // The signature folder itself may not be listed, because makeManifest leaves it out
            // and the walk accepts it on its own.
            if (!isCleanRelativePath(path) || path == signatureFolder ||
                path.starts_with(std::string(signatureFolder) + "/") ||
                !folders.insert(path).second)
                identityUnchecked();
        }
    } else {
        // Derives every ancestor folder of each listed file. For example, "Contents/MacOS/app"
        // adds "Contents" and "Contents/MacOS".
        for (const auto& [path, file] : files)
            for (size_t slash = path.find('/'); slash != std::string::npos;
                 slash = path.find('/', slash + 1))
                folders.insert(path.substr(0, slash));
    }
    const std::string team = json["teamIdentifier"].get<std::string>();
    // The manifest's team must match the key's team, so one team's key cannot sign for another
    // team.
    if (team != key->team) verificationFailed("Das Team im Manifest gehört nicht zum Schlüssel.");

    if (rootInfo.st_mode & (S_IWGRP | S_IWOTH | S_ISUID | S_ISGID))
        verificationFailed("Für andere beschreibbar: .");
    const auto entries =
        walk(bundlePath, [](const std::string& detail) { verificationFailed(detail); });
    std::set<std::string> seen, seenFolders;
    for (const auto& entry : entries) {
        // Inside _CodeSignature only the two regular files CodeResources and CodeSignature may
        // exist. Their content was already checked through the signature.
        if (entry.path.starts_with(std::string(signatureFolder) + "/")) {
            const bool expected = entry.path == std::string(signatureFolder) + "/CodeResources" ||
                                  entry.path == std::string(signatureFolder) + "/CodeSignature";
            if (!expected || !S_ISREG(entry.info.st_mode))
                verificationFailed("Zusätzliche Datei: " + shown(entry.path));
            continue;
        }
        if (S_ISDIR(entry.info.st_mode)) {
            const bool known = folders.count(entry.path) != 0 || entry.path == signatureFolder ||
                               (!listsFolders && entry.path == "Contents");
            if (!known) verificationFailed("Zusätzlicher Ordner: " + shown(entry.path));
            seenFolders.insert(entry.path);
            continue;
        }
        const auto found = files.find(entry.path);
        if (found == files.end()) verificationFailed("Zusätzliche Datei: " + shown(entry.path));
        seen.insert(entry.path);
        const bool executable = (entry.info.st_mode & S_IXUSR) != 0;
        if (executable != found->second.executable)
            verificationFailed("Falsches Ausführungsrecht: " + shown(entry.path));
        // The size is compared before hashing, so a file of the wrong length fails without being
        // read.
        if (entry.info.st_size != found->second.size)
            verificationFailed("Veränderte Datei: " + shown(entry.path));
        std::string digest;
        try {
            digest = sha256OfFile(bundlePath + "/" + entry.path);
        } catch (const BundleError&) {
            verificationFailed("Datei nicht lesbar: " + shown(entry.path));
        }
        if (digest != found->second.sha256)
            verificationFailed("Veränderte Datei: " + shown(entry.path));
    }
    // Catches listed files that are absent from disk; the walk alone finds only extra files.
    for (const auto& [path, file] : files)
        if (!seen.count(path)) verificationFailed("Fehlende Datei: " + shown(path));
    // Missing folders are reported only for manifests that list folders. With derived folders,
    // each one is already implied by a listed file that was seen.
    if (listsFolders)
        for (const auto& path : folders)
            if (!seenFolders.count(path)) verificationFailed("Fehlender Ordner: " + shown(path));

    // The team returned is the keyring's, which the check above found equal to the manifest's.
    return {json["identifier"].get<std::string>(), key->team};
}

std::string makeManifest(const std::string& bundlePath, const std::string& identifier,
                         const std::string& team) {
    const auto entries = walk(bundlePath, [](const std::string& detail) -> void {
        throw BundleError(BundleError::Kind::io, "Nicht signierbar: " + detail);
    });
    // The maps and sets order files and folders by path, so the same tree always gives the same
    // manifest bytes.
    std::map<std::string, nlohmann::json> files;
    std::set<std::string> folders;
    for (const auto& entry : entries) {
        if (S_ISDIR(entry.info.st_mode) && entry.path != signatureFolder &&
            !entry.path.starts_with(std::string(signatureFolder) + "/"))
            folders.insert(entry.path);
        // Only regular files outside _CodeSignature are listed. Any earlier signature therefore
        // does not enter the manifest.
        if (!S_ISREG(entry.info.st_mode) ||
            entry.path.starts_with(std::string(signatureFolder) + "/"))
            continue;
        files[entry.path] = nlohmann::json{{"path", entry.path},
                                           {"size", static_cast<long long>(entry.info.st_size)},
                                           {"sha256", sha256OfFile(bundlePath + "/" + entry.path)},
                                           {"executable", (entry.info.st_mode & S_IXUSR) != 0}};
    }
    nlohmann::json list = nlohmann::json::array();
    for (auto& [path, file] : files)
        list.push_back(std::move(file));
    nlohmann::json manifest;
    manifest["identifier"] = identifier;
    manifest["teamIdentifier"] = team;
    manifest["files"] = std::move(list);
    // Written as a sorted JSON array, so signatureInfo treats the result as a newer manifest with
    // listed folders.
    manifest["folders"] = folders;
    return manifest.dump();
}

void signBundle(const std::string& bundlePath, const std::string& identifier,
                const std::string& team, const std::string& keyId,
                const std::string& privateKeyPem) {
    const std::string folder = bundlePath + "/" + signatureFolder;
    // Removes the old signature before the walk in makeManifest, so its entries are never checked
    // or signed.
    removeTree(folder);
    const std::string manifest = makeManifest(bundlePath, identifier, team);
    const std::string signature = signEd25519(privateKeyPem, manifest);
    if (::mkdir(folder.c_str(), 0755) != 0) throwSystemError("Ordner anlegen", folder, errno);
    ::chmod(folder.c_str(), 0755);
    // The manifest bytes written are exactly the bytes that were signed. Any re-serialisation
    // would break verification.
    writeFileAtomically(folder + "/CodeResources", manifest, 0644);
    const nlohmann::json signatureJSON{{"keyId", keyId}, {"signature", base64Encode(signature)}};
    writeFileAtomically(folder + "/CodeSignature", signatureJSON.dump(), 0644);
}

} // namespace halvmark::bundle
