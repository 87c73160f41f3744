#pragma once

// A self-signed TLS certificate made by the test (EC P-256, SAN IP 127.0.0.1 and 127.0.0.2).

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
    QSslConfiguration serverConfiguration() const;
};

TestCertificate makeTestCertificate();
