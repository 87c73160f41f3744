/*
 * Maps a QNetworkReply error code, plus the host it concerns, to a translated one-sentence reason.
 * Several codes share a sentence, and any unlisted code falls back to a sentence carrying its
 * numeric value.
 */
#include "localization/NetworkErrorText.h"

#include "localization/LocalizedText.h"

#include <QUrl>

namespace sendrovi::app {

QString networkErrorReason(QNetworkReply::NetworkError error, const QString& host) {
    using E = QNetworkReply::NetworkError;
    // Cases with no host in their text, such as network or proxy failures, use plain localized()
    // instead of a format.
    switch (error) {
    case E::HostNotFoundError:
        return localizedFormat(
            "Der Server %@ wurde nicht gefunden. Besteht eine Internetverbindung?", {host});
    case E::ConnectionRefusedError:
        return localizedFormat("Der Server %@ hat die Verbindung abgelehnt.", {host});
    case E::RemoteHostClosedError:
        return localizedFormat("Der Server %@ hat die Verbindung unerwartet geschlossen.", {host});
    case E::TimeoutError:
    // A cancelled request is reported with the same sentence as a timeout.
    case E::OperationCanceledError:
        return localizedFormat("Der Server %@ hat nicht rechtzeitig geantwortet.", {host});
    case E::SslHandshakeFailedError:
    // An insecure redirect is reported as a failed secure connection to the original host.
    case E::InsecureRedirectError:
        return localizedFormat("Mit %@ konnte keine sichere Verbindung (TLS) aufgebaut werden.",
                               {host});
    case E::NetworkSessionFailedError:
    case E::TemporaryNetworkFailureError:
    case E::BackgroundRequestNotAllowedError:
        return localized("Keine Netzwerkverbindung.");
    case E::ProxyConnectionRefusedError:
    case E::ProxyConnectionClosedError:
    case E::ProxyNotFoundError:
    case E::ProxyTimeoutError:
    case E::ProxyAuthenticationRequiredError:
    case E::UnknownProxyError:
        return localized("Der Proxy-Server ist nicht erreichbar.");
    case E::TooManyRedirectsError:
        return localizedFormat("Der Server %@ leitet zu oft weiter.", {host});
    case E::ContentNotFoundError:
        return localizedFormat("Die Adresse wurde auf dem Server %@ nicht gefunden.", {host});
    // The default sentence holds the enum's integer value. For example,
    // QNetworkReply::ProtocolUnknownError (301) becomes "Netzwerkfehler 301." before translation.
    default:
        return localizedFormat("Netzwerkfehler %lld.", qint64(error));
    }
}

// The host comes from the reply's URL and is empty when that URL has none.
QString networkErrorReason(const QNetworkReply& reply) {
    return networkErrorReason(reply.error(), reply.url().host());
}

} // namespace sendrovi::app
