#pragma once

// Small bundles, keys and archives written by the tests themselves.

#include "bundle/InfoPlist.h"
#include "bundle/Keyring.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace halvmark::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void writeFile(const std::string& path, const std::string& bytes, mode_t mode = 0644);
std::string readFile(const std::string& path);
bool exists(const std::string& path);
void makeFolders(const std::string& path);

bundle::ApplicationMetadata testMetadata(const std::string& version = "2.0",
                                         const std::string& build = "57");

// Contents/Info.plist, Contents/bin/Sendrovi (0755, a script that appends its path to
// $HALVMARK_TEST_LAUNCH_LOG), Contents/Resources/notes.txt (0644).
void makeBundle(const std::string& path, const bundle::ApplicationMetadata& metadata,
                const std::string& marker = "v");

struct TestKey {
    std::string keyId;
    std::string team;
    std::string privateKeyPem;
    std::string publicKey;
};

// Keys A (team TEAMA) and B (TEAMB) are in testKeyring(); C (TEAMC) is in no keyring.
const TestKey& keyA();
const TestKey& keyB();
const TestKey& keyC();
const bundle::Keyring& testKeyring();

void sign(const std::string& bundlePath, const TestKey& key, const std::string& team = {},
          const std::string& identifier = "local.ruvo.Sendrovi");

// Every path below `root` with its type, mode and content: equal listings mean equal trees.
std::string treeListing(const std::string& root);

} // namespace halvmark::testing
