#include "shell/SingleInstance.h"
#include "shell/TerminationSignals.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>

#include <csignal>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>

using sendrovi::shell::SingleInstance;
using sendrovi::shell::TerminationSignals;

namespace {

// The id of a process that has ended.
pid_t deadProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A socket file nobody listens on, as a crashed launch leaves it.
void leaveSocketFile(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

// A later launch on the same folders hands over, and `first` hears of it.
void expectHandOver(SingleInstance& first, const QString& storage, const QString& sockets) {
    ASSERT_EQ(first.role(), SingleInstance::Role::primary);
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    const SingleInstance second(storage, sockets);
    EXPECT_EQ(second.role(), SingleInstance::Role::handedOver);
    EXPECT_TRUE(activations.count() == 1 || activations.wait(5000));
}

} // namespace

// Two launches kept the same library in memory and wrote over each other's entries.
TEST(SingleInstance, ASecondLaunchAsksTheFirstToComeForward) {
    QTemporaryDir storage;
    QTemporaryDir sockets;
    SingleInstance first(storage.path(), sockets.path());
    expectHandOver(first, storage.path(), sockets.path());

    // Stores in another folder belong to another launch.
    QTemporaryDir otherStorage;
    const SingleInstance other(otherStorage.path(), sockets.path());
    EXPECT_EQ(other.role(), SingleInstance::Role::primary);
}

TEST(SingleInstance, TheLockOfACrashedLaunchIsTakenOver) {
    QTemporaryDir storage;
    QTemporaryDir sockets;
    {
        QFile lock(storage.filePath("Sendrovi.lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(deadProcess()) + "\nSendrovi\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n");
    }
    SingleInstance first(storage.path(), sockets.path());
    expectHandOver(first, storage.path(), sockets.path());
}

TEST(SingleInstance, AStaleSocketFileDoesNotStopTheFirstLaunchListening) {
    QTemporaryDir storage;
    QTemporaryDir sockets;
    QString path;
    {
        const SingleInstance shape(storage.path(), sockets.path());
        path = shape.socketPath();
    } // its lock and socket are gone again
    ASSERT_FALSE(QFileInfo::exists(path));
    leaveSocketFile(path);
    ASSERT_TRUE(QFileInfo::exists(path));

    SingleInstance first(storage.path(), sockets.path());
    expectHandOver(first, storage.path(), sockets.path());
}

// A session that logs out sends SIGTERM: it must end the application the way Beenden does,
// which saves the running game, instead of killing it on the spot.
TEST(TerminationSignals, ATermSignalArrivesAsAQtSignal) {
    TerminationSignals termination;
    QSignalSpy received(&termination, &TerminationSignals::received);
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(received.count() == 1 || received.wait(5000));
    EXPECT_EQ(received.front().front().toInt(), SIGTERM);
}
