/*
 * Builds small application bundles on disk, loads Ed25519 test keys prepared at build time, signs
 * bundles with them and renders directory trees as text that tests can compare. TempDir creates a
 * unique folder under /tmp and removes the whole tree when it is destroyed, so everything a test
 * builds inside it goes with it. makeBundle writes a plist, an executable shell script and a
 * resource file. sign hands a bundle path and a key's private PEM to bundle::signBundle. The keys
 * and the keyring are built once, on first use, in function-local statics. treeListing walks a
 * tree recursively and returns one path-sorted line per entry, so two trees are compared as two
 * strings.
 */
#include "BundleFixtures.h"

#include "bundle/CodeSignature.h"
#include "bundle/Ed25519.h"
#include "bundle/FileTree.h"

#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace halvmark::testing {

TempDir::TempDir() {
    std::string pattern = "/tmp/halvmark-test-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so the pattern must be a mutable buffer, passed
    // through data(). path_ takes the rewritten name.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    path_ = pattern;
}

TempDir::~TempDir() {
    // Removes the temporary folder and every bundle, journal or archive a test left inside it.
    bundle::removeTree(path_);
}

void writeFile(const std::string& path, const std::string& bytes, mode_t mode) {
    // trunc makes a rewrite of an existing file shrink to the new bytes instead of keeping old
    // trailing bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing first flushes the bytes to disk. The chmod that follows then sets the exact mode,
    // whatever umask applied when the file was created.
    out.close();
    ::chmod(path.c_str(), mode);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool exists(const std::string& path) {
    struct stat info {};
    // lstat rather than stat, so a symlink counts as existing even when its target does not.
    return ::lstat(path.c_str(), &info) == 0;
}

void makeFolders(const std::string& path) {
    std::string current;
    std::istringstream parts(path);
    std::string part;
    // Each non-empty component is appended with a leading '/', so the path is always built from
    // the root. For example, "/tmp/x/a" creates /tmp, then /tmp/x, then /tmp/x/a. mkdir failures
    // on folders that already exist are ignored.
    while (std::getline(parts, part, '/')) {
        if (part.empty()) continue;
        current += "/" + part;
        ::mkdir(current.c_str(), 0755);
    }
}

bundle::ApplicationMetadata testMetadata(const std::string& version, const std::string& build) {
    return {"local.ruvo.Sendrovi", version, build, "Sendrovi"};
}

void makeBundle(const std::string& path, const bundle::ApplicationMetadata& metadata,
                const std::string& marker) {
    makeFolders(path + "/Contents/bin");
    makeFolders(path + "/Contents/Resources");
    writeFile(path + "/Contents/Info.plist", bundle::makeInfoPlist(metadata));
    // The script appends $0 to the launch log only when HALVMARK_TEST_LAUNCH_LOG is set. The
    // marker in its comment line makes the executables of two bundles differ in content.
    writeFile(path + "/Contents/bin/Sendrovi",
              "#!/bin/sh\n# " + marker +
                  "\n[ -n \"$HALVMARK_TEST_LAUNCH_LOG\" ] && echo \"$0\" >> "
                  "\"$HALVMARK_TEST_LAUNCH_LOG\"\nexit 0\n",
              0755);
    writeFile(path + "/Contents/Resources/notes.txt", "Notizen " + marker + "\n");
}

namespace {

// The keys made at build time, so that the tool variant built for the tests knows A and B.
TestKey loadKey(const std::string& file, const std::string& team) {
    // HALVMARK_TEST_KEY_DIR is a compile-time macro. The file holds the private key PEM, and the
    // public half is derived from it. An empty optional means the key could not be read, which
    // fails loudly here instead of inside a test.
    const std::string pem = readFile(std::string(HALVMARK_TEST_KEY_DIR) + "/" + file);
    const auto publicKey = bundle::ed25519PublicKey(pem);
    if (!publicKey) throw std::runtime_error("test key missing: " + file);
    return {bundle::keyIdForPublicKey(*publicKey), team, pem, *publicKey};
}

} // namespace

const TestKey& keyA() {
    // The key is loaded on the first call and shared by every later test in the process. A missing
    // key file throws from that first call.
    static const TestKey key = loadKey("a.pem", "TEAMA");
    return key;
}
const TestKey& keyB() {
    static const TestKey key = loadKey("b.pem", "TEAMB");
    return key;
}
const TestKey& keyC() {
    static const TestKey key = loadKey("c.pem", "TEAMC");
    return key;
}

const bundle::Keyring& testKeyring() {
    // Only A and B are added, so a bundle signed with C has a well-formed signature from a key the
    // verifier does not know.
    static const bundle::Keyring keyring = [] {
        bundle::Keyring ring;
        ring.add({keyA().keyId, keyA().team, keyA().publicKey});
        ring.add({keyB().keyId, keyB().team, keyB().publicKey});
        return ring;
    }();
    return keyring;
}

void sign(const std::string& bundlePath, const TestKey& key, const std::string& team,
          const std::string& identifier) {
    // An empty team argument falls back to the key's own team. Passing a different team lets a
    // test claim a team the key does not belong to.
    bundle::signBundle(bundlePath, identifier, team.empty() ? key.team : team, key.keyId,
                       key.privateKeyPem);
}

namespace {

// Records each path as "octal mode", followed by the file's bytes for regular files, and recurses
// into folders. A path that cannot be lstat'ed is skipped.
void list(const std::string& root, const std::string& relative,
          std::map<std::string, std::string>& out) {
    const std::string path = relative.empty() ? root : root + "/" + relative;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return;
    std::ostringstream line;
    // The mask 0177777 keeps the type and permission bits. For example, a regular 0644 file yields
    // "100644" followed by a space and its content.
    line << std::oct << (info.st_mode & 0177777);
    if (S_ISREG(info.st_mode)) line << " " << readFile(path);
    out[relative.empty() ? "." : relative] = line.str();
    // Because of lstat, a symlink is listed by its own mode and is never followed into.
    if (!S_ISDIR(info.st_mode)) return;
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return;
    // Names are collected and the handle closed before recursing, so only one directory handle is
    // open at a time.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
            names.emplace_back(entry->d_name);
    ::closedir(dir);
    for (const auto& name : names)
        list(root, relative.empty() ? name : relative + "/" + name, out);
}

} // namespace

std::string treeListing(const std::string& root) {
    std::map<std::string, std::string> entries;
    // A missing root inserts nothing, so its listing is the empty string. The tests use "" to mean
    // "no target at all".
    list(root, "", entries);
    std::string text;
    // std::map iterates in key order, so the text does not depend on readdir order.
    for (const auto& [path, line] : entries)
        text += path + ": " + line + "\n";
    return text;
}

} // namespace halvmark::testing
