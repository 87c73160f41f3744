#pragma once

// A tiny HTTP/1.1 server on 127.0.0.1 for tests of network clients: each request is handed
// to a handler that decides the answer, or leaves the connection hanging.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

struct LoopbackRequest {
    QByteArray method;
    QByteArray target; // path and query as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray header(const QByteArray& name) const;
};

struct LoopbackResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0;             // answer later; -1: never answer
    qint64 announcedLength = -1; // Content-Length to send instead of the body's size
    bool holdOpen = false;       // after the body, keep the connection open without a word
};

class LoopbackHttpServer final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<LoopbackResponse(const LoopbackRequest&)>;

    explicit LoopbackHttpServer(Handler handler);
    // HTTPS with the given certificate and key, listening on every loopback address.
    LoopbackHttpServer(Handler handler, const QSslConfiguration& tls);
    QUrl baseURL() const; // https://127.0.0.1:port with TLS
    quint16 port() const { return server_->serverPort(); }
    const QList<LoopbackRequest>& requests() const { return requests_; }
    // Connections the client closed before it had its answer (a fetch it gave up).
    int hangUps() const { return hangUps_; }
    void setHandler(Handler handler) { handler_ = std::move(handler); }

private:
    void onNewConnection();

    std::unique_ptr<QTcpServer> server_;
    bool tls_ = false;
    Handler handler_;
    QList<LoopbackRequest> requests_;
    int hangUps_ = 0;
};
