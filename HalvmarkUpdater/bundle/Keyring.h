#pragma once

// The release keys an update may be signed with: one line per key, "keyId team base64-key",
// '#' starts a comment. The application and the installer tool carry the keyring compiled in;
// it is never read from a bundle, a plan or the environment.

#include <optional>
#include <string>
#include <vector>

namespace halvmark::bundle {

struct KeyringEntry {
    std::string keyId;
    std::string team;
    std::string publicKey; // raw 32 bytes
};

class Keyring {
public:
    // Nothing when a line is malformed (error names the line).
    static std::optional<Keyring> parse(const std::string& text, std::string* error = nullptr);

    const KeyringEntry* find(const std::string& keyId) const;
    const std::vector<KeyringEntry>& entries() const { return entries_; }
    void add(KeyringEntry entry) { entries_.push_back(std::move(entry)); }

    // The keyring line for a public key.
    static std::string line(const std::string& keyId, const std::string& team,
                            const std::string& publicKey);

private:
    std::vector<KeyringEntry> entries_;
};

// Letters, digits, '.', '_' and '-' only (key ids and team names).
bool isPlainName(const std::string& text);

// The keyring the program was built with (defined by the build, per program).
const Keyring& builtInKeyring();

} // namespace halvmark::bundle
