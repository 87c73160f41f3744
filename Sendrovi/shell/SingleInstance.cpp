#include "shell/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <unistd.h>

namespace sendrovi::shell {

namespace {

constexpr QByteArrayView kActivate = "activate\n";

} // namespace

SingleInstance::SingleInstance(const QString& storageFolder, const QString& socketFolder,
                               QObject* parent)
    : QObject(parent), lock_(QDir(storageFolder).filePath(QStringLiteral("Sendrovi.lock"))) {
    const QString folder = QDir(storageFolder).absolutePath();
    const QByteArray hash =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    socketPath_ = QDir(socketFolder)
                      .filePath(QStringLiteral("Sendrovi-%1-%2.socket")
                                    .arg(::getuid())
                                    .arg(QString::fromLatin1(hash)));

    QDir().mkpath(folder);
    // A lock whose process has died is stale and taken over at once.
    if (!lock_.tryLock(0)) {
        if (lock_.error() == QLockFile::LockFailedError) {
            role_ = handOver() ? Role::handedOver : Role::unreachable;
            return;
        }
        // No lock file can be made here (a read-only folder): run without the guard; the
        // stores' own file locks still keep each save whole.
        return;
    }
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed launch would make listen fail.
    QLocalServer::removeServer(socketPath_);
    server_.listen(socketPath_);
}

QString SingleInstance::defaultSocketFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()) return runtime;
    return QDir::tempPath();
}

bool SingleInstance::handOver() const {
    // The running launch may still be starting: it takes the lock just before it listens.
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        // Only a socket of this user's is trusted; anyone may make files in /tmp.
        const QFileInfo info(socketPath_);
        if (info.exists() && info.ownerId() == ::getuid()) {
            QLocalSocket socket;
            socket.connectToServer(socketPath_);
            if (socket.waitForConnected(500)) {
                socket.write(kActivate.data(), kActivate.size());
                const bool sent = socket.waitForBytesWritten(1000);
                socket.disconnectFromServer();
                if (sent) return true;
            }
        }
        QThread::msleep(100);
    }
    return false;
}

void SingleInstance::onNewConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A short line; anything else on the socket is ignored.
            if (socket->bytesAvailable() > 64) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine()) return;
            if (socket->readLine() == kActivate.toByteArray()) emit activationRequested();
            socket->disconnectFromServer();
        });
    }
}

void bringForward(QWidget& window) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace sendrovi::shell
