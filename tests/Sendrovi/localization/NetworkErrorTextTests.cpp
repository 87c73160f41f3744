/*
 * Checks the German sentences that networkErrorReason gives for common Qt network errors; each
 * sentence names the server passed in.
 */
#include "localization/NetworkErrorText.h"

#include <gtest/gtest.h>

using sendrovi::app::networkErrorReason;

TEST(NetworkErrorText, CommonFailuresGetOwnSentencesNamingTheServer) {
    using E = QNetworkReply::NetworkError;
    struct Case {
        E error;
        const char* expected;
    };
    // The last row has no sentence of its own and falls back to the error's numeric value, which
    // is 302 for ProtocolInvalidOperationError.
    const Case cases[] = {
        {E::HostNotFoundError,
         "Der Server lichess.org wurde nicht gefunden. Besteht eine Internetverbindung?"},
        {E::ConnectionRefusedError, "Der Server lichess.org hat die Verbindung abgelehnt."},
        {E::TimeoutError, "Der Server lichess.org hat nicht rechtzeitig geantwortet."},
        {E::SslHandshakeFailedError,
         "Mit lichess.org konnte keine sichere Verbindung (TLS) aufgebaut werden."},
        {E::TemporaryNetworkFailureError, "Keine Netzwerkverbindung."},
        {E::ProtocolInvalidOperationError, "Netzwerkfehler 302."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(networkErrorReason(c.error, QStringLiteral("lichess.org")),
                  QString::fromUtf8(c.expected));
}
