#pragma once

// Signatures of application bundles. Contents/_CodeSignature/CodeResources is a JSON manifest
// {identifier, teamIdentifier, files: [{path, size, sha256, executable}], folders: [path]} of
// every file and folder outside _CodeSignature (manifests without "folders" stay valid: their
// folders must each hold a listed file); Contents/_CodeSignature/CodeSignature is {keyId,
// signature}: the Ed25519 signature (base64) of the manifest's exact bytes.

#include "Keyring.h"

#include <optional>
#include <string>

namespace halvmark::bundle {

struct SignatureInfo {
    std::optional<std::string> identifier;     // the signing identifier (the manifest's)
    std::optional<std::string> teamIdentifier; // the keyring's team of the signing key
};

inline constexpr size_t maxManifestBytes = 4 * 1024 * 1024;
inline constexpr size_t maxSignatureBytes = 64 * 1024;

// Verifies the signature against the keyring before reading the manifest, then the whole tree.
// A bundle without _CodeSignature has neither identifier nor team. Throws BundleError
// (invalidApplication) with "Die Codesignatur konnte nicht gelesen werden.", "Die Prüfung der
// Codesignatur ist fehlgeschlagen: …" or "Die Signaturidentität konnte nicht geprüft werden.".
SignatureInfo signatureInfo(const std::string& bundlePath, const Keyring& keyring);

// The manifest of the bundle as it is now (compact JSON, files sorted by path). Throws
// BundleError (io) for entries that a signed bundle must not contain.
std::string makeManifest(const std::string& bundlePath, const std::string& identifier,
                         const std::string& team);

// Writes _CodeSignature for the bundle, replacing an earlier one.
void signBundle(const std::string& bundlePath, const std::string& identifier,
                const std::string& team, const std::string& keyId,
                const std::string& privateKeyPem);

} // namespace halvmark::bundle
