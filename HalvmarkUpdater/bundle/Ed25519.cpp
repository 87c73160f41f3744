/*
 * Creates, reads and uses Ed25519 keys through OpenSSL's EVP interface and converts between raw
 * bytes and base64. Private keys travel as PEM strings and public keys as 32 raw bytes.
 * readPrivateKey and rawPublicKey are shared by key generation, public-key extraction and signing.
 * Signing throws BundleError (io) on a bad key, while verification and base64 decoding report
 * failure through false or nullopt.
 */
#include "Ed25519.h"

#include "BundleError.h"
#include "Sha256.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace halvmark::bundle {

namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
struct BioDeleter {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;

// Returns null when the PEM cannot be parsed or holds a key of another type, so callers never sign
// with a non-Ed25519 key.
Key readPrivateKey(const std::string& pem) {
    std::unique_ptr<BIO, BioDeleter> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!bio) return nullptr;
    Key key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (key && EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519) return nullptr;
    return key;
}

// Empty when OpenSSL fails or reports a length other than 32.
std::string rawPublicKey(EVP_PKEY* key) {
    std::string raw(32, '\0');
    size_t length = raw.size();
    if (EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(raw.data()), &length) !=
            1 ||
        length != 32)
        return {};
    return raw;
}

} // namespace

Ed25519KeyPair generateEd25519KeyPair() {
    // The generated key is written out as PEM; the public half is read raw, which is empty if
    // rawPublicKey fails.
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!key)
        throw BundleError(BundleError::Kind::io, "Der Schlüssel konnte nicht erzeugt werden.");
    std::unique_ptr<BIO, BioDeleter> bio(BIO_new(BIO_s_mem()));
    if (!bio ||
        PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw BundleError(BundleError::Kind::io, "Der Schlüssel konnte nicht geschrieben werden.");
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return {std::string(data, static_cast<size_t>(length)), rawPublicKey(key.get())};
}

// Nothing for an unreadable PEM, a non-Ed25519 key or a public key that cannot be read raw.
std::optional<std::string> ed25519PublicKey(const std::string& privateKeyPem) {
    Key key = readPrivateKey(privateKeyPem);
    if (!key) return std::nullopt;
    std::string raw = rawPublicKey(key.get());
    if (raw.empty()) return std::nullopt;
    return raw;
}

std::string signEd25519(const std::string& privateKeyPem, std::string_view message) {
    Key key = readPrivateKey(privateKeyPem);
    std::unique_ptr<EVP_MD_CTX, ContextDeleter> context(EVP_MD_CTX_new());
    std::string signature(64, '\0');
    size_t length = signature.size();
    // Ed25519 signs in one pass with no digest, hence the null digest in the init call and a
    // single EVP_DigestSign over the whole message.
    if (!key || !context ||
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1)
        throw BundleError(BundleError::Kind::io,
                          "Der private Schlüssel ist kein gültiger Ed25519-Schlüssel.");
    // Trimmed to the length OpenSSL reports writing.
    signature.resize(length);
    return signature;
}

bool verifyEd25519(const std::string& publicKey, std::string_view message,
                   std::string_view signature) {
    // Wrong sizes are refused before OpenSSL is involved; every failure below also yields false
    // rather than throwing.
    if (publicKey.size() != 32 || signature.size() != 64) return false;
    Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                        reinterpret_cast<const unsigned char*>(publicKey.data()),
                                        publicKey.size()));
    std::unique_ptr<EVP_MD_CTX, ContextDeleter> context(EVP_MD_CTX_new());
    if (!key || !context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()),
                            message.size()) == 1;
}

std::string base64Encode(std::string_view bytes) {
    // Four characters per started group of three bytes plus one for the terminating NUL that
    // EVP_EncodeBlock writes; 5 bytes give 4 × 2 + 1 = 9, of which 8 remain.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '+' || c == '/';
        // "=" is allowed only in the last two places, and once one is seen any later non-"="
        // fails; with the length check, "QQ==" passes while "Q=QQ" does not.
        if (c == '=' && i + 2 >= text.size())
            ++padding;
        else if (!plain || padding > 0)
            return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock counts padded positions as decoded bytes, so "QQ==" yields 3 and the two
    // padding characters trim it to 1.
    bytes.resize(static_cast<size_t>(length) - padding);
    return bytes;
}

std::string keyIdForPublicKey(const std::string& publicKey) {
    // The first 16 characters of sha256OfBytes over the raw key.
    return sha256OfBytes(publicKey).substr(0, 16);
}

} // namespace halvmark::bundle
