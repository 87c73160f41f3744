/*
 * Parses the line-based keyring text into entries kept in file order, with a linear lookup by key
 * id. Each line has any '#' comment cut off and is skipped when blank. Otherwise it needs exactly
 * three whitespace-separated fields, two plain names and a base64 key decoding to 32 bytes. The
 * first bad line fails the whole keyring and is reported by its 1-based number.
 */
#include "Keyring.h"

#include "Ed25519.h"

#include <sstream>

namespace halvmark::bundle {

bool isPlainName(const std::string& text) {
    if (text.empty() || text.size() > 128) return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '_' || c == '-'))
            return false;
    return true;
}

std::optional<Keyring> Keyring::parse(const std::string& text, std::string* error) {
    Keyring keyring;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream fields(line);
        std::string keyId, team, key, extra;
        if (!(fields >> keyId)) continue;
        // A fourth field makes the read of `extra` succeed, which rejects the line.
        auto publicKey =
            (fields >> team >> key) && !(fields >> extra) ? base64Decode(key) : std::nullopt;
        if (!publicKey || publicKey->size() != 32 || !isPlainName(keyId) || !isPlainName(team) ||
            keyring.find(keyId)) {
            if (error) *error = "Ungültige Schlüsselzeile " + std::to_string(number);
            return std::nullopt;
        }
        keyring.entries_.push_back({keyId, team, *publicKey});
    }
    return keyring;
}

const KeyringEntry* Keyring::find(const std::string& keyId) const {
    for (const auto& entry : entries_)
        if (entry.keyId == keyId) return &entry;
    return nullptr;
}

std::string Keyring::line(const std::string& keyId, const std::string& team,
                          const std::string& publicKey) {
    return keyId + " " + team + " " + base64Encode(publicKey);
}

} // namespace halvmark::bundle
