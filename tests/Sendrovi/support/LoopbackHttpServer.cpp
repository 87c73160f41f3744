/*
 * Serves the loopback test server's connections. Each accepted socket collects bytes until the
 * blank line that ends an HTTP head, then splits the request line and headers into a
 * LoopbackRequest. It records the request and asks the handler for a LoopbackResponse. delayMs
 * chooses between answering at once, answering after a timer bound to the socket, or never
 * answering, and holdOpen keeps the socket open after the body. Each socket's buffer and answered
 * flag are shared by its lambdas, so a disconnect before any answer is counted in hangUps_.
 */
#include "LoopbackHttpServer.h"

#include <QPointer>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

// Linear search ignoring case: the first header with a matching name wins, and an absent header
// gives an empty array.
QByteArray LoopbackRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

// Port 0 lets the system choose a free port on the IPv4 loopback address; baseURL and port read it
// back through serverPort().
LoopbackHttpServer::LoopbackHttpServer(Handler handler)
    : server_(std::make_unique<QTcpServer>()), handler_(std::move(handler)) {
    server_->listen(QHostAddress::LocalHost, 0);
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this,
            &LoopbackHttpServer::onNewConnection);
}

// The TLS configuration is set on the QSslServer before it listens, so every connection it accepts
// uses this certificate and key.
LoopbackHttpServer::LoopbackHttpServer(Handler handler, const QSslConfiguration& tls)
    : tls_(true), handler_(std::move(handler)) {
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(tls);
    server_ = std::move(server);
    server_->listen(QHostAddress::AnyIPv4, 0);
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this,
            &LoopbackHttpServer::onNewConnection);
}

QUrl LoopbackHttpServer::baseURL() const {
    return QUrl(QStringLiteral("%1://127.0.0.1:%2")
                    .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(server_->serverPort()));
}

void LoopbackHttpServer::onNewConnection() {
    // Takes every queued connection, since one signal may stand for several sockets.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        // Shared by the two lambdas below, so the partial head and the answered flag outlive each
        // read and reach the disconnect handler.
        auto buffer = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        // Only a socket that never got its answer counts, for example one whose handler returned
        // -1 or whose client left during the delay.
        connect(socket, &QTcpSocket::disconnected, this, [this, answered] {
            if (!*answered) ++hangUps_;
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, answered] {
            buffer->append(socket->readAll());
            // Without the terminator the head is incomplete; the bytes stay in buffer until a
            // later read completes it.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0) return;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            // Removes the head and its four-byte terminator; the lines were split on '\n', so each
            // keeps a '\r' that trimmed() removes below.
            buffer->remove(0, end + 4);
            LoopbackRequest request;
            // "GET /a?b HTTP/1.1" gives method GET and target /a?b; a line with fewer than two
            // words leaves both empty.
            const QList<QByteArray> first = lines.front().trimmed().split(' ');
            if (first.size() >= 2) {
                request.method = first[0];
                request.target = first[1];
            }
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines[i].trimmed();
                const qsizetype colon = line.indexOf(':');
                // A colon at position 0 or no colon at all skips the line.
                if (colon > 0)
                    request.headers.append(
                        {line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
            }
            requests_.append(request);
            const LoopbackResponse response = handler_(request);
            // -1 leaves the connection hanging, so the client waits until it gives up.
            if (response.delayMs < 0) return;
            // A delayed send may fire after the socket was deleted on disconnect; the guard turns
            // that into a no-op.
            QPointer<QTcpSocket> guarded(socket);
            auto send = [guarded, response, answered] {
                if (!guarded) return;
                *answered = true;
                QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\n";
                for (const auto& [key, value] : response.headers)
                    out += key + ": " + value + "\r\n";
                // Announcing more bytes than the body holds, say 100 for 10, leaves the client
                // waiting for the rest.
                const qint64 length =
                    response.announcedLength >= 0 ? response.announcedLength : response.body.size();
                out += "Content-Length: " + QByteArray::number(length) + "\r\n";
                out += "Connection: close\r\n\r\n" + response.body;
                guarded->write(out);
                if (!response.holdOpen) guarded->disconnectFromHost();
            };
            // The timer takes the socket as context, so it is dropped if the socket goes first.
            if (response.delayMs == 0)
                send();
            else
                QTimer::singleShot(response.delayMs, socket, send);
        });
    }
}
