/*
 * Makes a self-signed certificate with OpenSSL and hands it to Qt. An EC P-256 key signs an X.509
 * v3 certificate whose issuer is its own subject. The certificate carries CA, key-usage and
 * IP-address extensions and is valid from an hour ago to a day ahead. Certificate and key are
 * written as PEM into memory BIOs and read back as QSslCertificate and QSslKey, and the OpenSSL
 * objects are freed before the Qt objects are checked.
 */
#include "TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace {

// BIO_get_mem_data only points into the BIO; the QByteArray copies those bytes, so the result
// outlives the BIO.
QByteArray bioText(BIO* bio) {
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    return QByteArray(data, static_cast<qsizetype>(length));
}

void addExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Names the certificate as both issuer and subject, as a self-signed certificate needs for the
    // key identifier; no config database is used.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    // A value OpenSSL cannot parse gives null and throws.
    if (!extension) throw std::runtime_error("extension");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores its own copy, so the local extension is freed.
    X509_EXTENSION_free(extension);
}

} // namespace

QSslConfiguration TestCertificate::serverConfiguration() const {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // The server asks no certificate of its clients.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

TestCertificate makeTestCertificate() {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* certificate = X509_new();
    // The version field counts from 0, so 2 means X.509 v3, which the extensions need.
    X509_set_version(certificate, 2);
    // Adding 1 keeps the serial above zero when rand() returns 0.
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), static_cast<long>(std::rand()) + 1);
    // Backdated by an hour so a small clock difference cannot make the certificate not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Halvmark Test"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    addExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate, NID_key_usage, "critical,digitalSignature,keyCertSign");
    addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,IP:127.0.0.2");
    addExtension(certificate, NID_subject_key_identifier, "hash");
    X509_sign(certificate, key, EVP_sha256());

    BIO* certificateBio = BIO_new(BIO_s_mem());
    BIO* keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certificateBio, certificate);
    PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
    TestCertificate result{QSslCertificate(bioText(certificateBio), QSsl::Pem),
                           QSslKey(bioText(keyBio), QSsl::Ec, QSsl::Pem)};
    BIO_free(certificateBio);
    BIO_free(keyBio);
    X509_free(certificate);
    EVP_PKEY_free(key);
    // Checked after freeing, because the Qt objects were built from copied PEM text.
    if (result.certificate.isNull() || result.key.isNull())
        throw std::runtime_error("test certificate");
    return result;
}
