#pragma once

// Ed25519 keys and signatures (OpenSSL) and the base64 form used in key lines and signatures.

#include <optional>
#include <string>
#include <string_view>

namespace halvmark::bundle {

struct Ed25519KeyPair {
    std::string privateKeyPem; // PKCS#8 PEM
    std::string publicKey;     // the raw 32 bytes
};

Ed25519KeyPair generateEd25519KeyPair();

// The raw public key of a private key in PEM form; nothing when the PEM is no Ed25519 key.
std::optional<std::string> ed25519PublicKey(const std::string& privateKeyPem);

// The 64-byte signature of `message`; throws BundleError (io) when the key cannot be used.
std::string signEd25519(const std::string& privateKeyPem, std::string_view message);

bool verifyEd25519(const std::string& publicKey, std::string_view message,
                   std::string_view signature);

std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

// The key id written beside a public key: the first 16 hex digits of its SHA-256.
std::string keyIdForPublicKey(const std::string& publicKey);

} // namespace halvmark::bundle
