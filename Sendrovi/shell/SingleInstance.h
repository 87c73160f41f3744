#pragma once

// One application per user and stores folder. The first launch holds a lock file in the
// stores' folder and listens on a local socket; a later launch finds the lock taken, asks the
// running one to bring its window forward and ends, so two processes never keep the same
// library and training records in memory. A lock or socket left by a crashed launch is taken
// over.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class QWidget;

namespace sendrovi::shell {

class SingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class Role {
        primary,    // this process owns the stores
        handedOver, // another one does and was asked to come forward: end now
        unreachable // another one holds the lock but does not answer
    };

    // The lock is "Sendrovi.lock" in `storageFolder`; the socket lies in `socketFolder` under a
    // name made from the user and the stores' folder.
    SingleInstance(const QString& storageFolder, const QString& socketFolder,
                   QObject* parent = nullptr);

    Role role() const { return role_; }
    const QString& socketPath() const { return socketPath_; }

    // $XDG_RUNTIME_DIR (only the user can enter it), else the temporary folder.
    static QString defaultSocketFolder();

signals:
    // Another launch asked this one to come forward.
    void activationRequested();

private:
    bool handOver() const;
    void onNewConnection();

    QLockFile lock_;
    QLocalServer server_;
    QString socketPath_;
    Role role_ = Role::primary;
};

// Shows the window unminimised and asks the window system to raise and activate it.
void bringForward(QWidget& window);

} // namespace sendrovi::shell
