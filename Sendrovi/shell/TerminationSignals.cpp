/*
 * Turns SIGTERM, SIGHUP and SIGINT into the received signal on the object's thread through a
 * socket pair. The handler writes the signal number as one byte to one end, and a socket notifier
 * on the other end wakes the event loop, which reads the bytes and emits them. The write end sits
 * in a file-scope variable because a handler gets no object pointer.
 */
#include "shell/TerminationSignals.h"

#include <cassert>
#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace sendrovi::shell {

namespace {

constexpr int kSignals[3] = {SIGTERM, SIGHUP, SIGINT};

// The write end for the handler: a handler may do little more than write(2).
int writeEnd = -1;

void onSignal(int signal) {
    // errno is put back because the handler may interrupt code between a failing call and its
    // errno check.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    assert(writeEnd == -1);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds_) != 0) return;
    writeEnd = fds_[0];
    notifier_ = new QSocketNotifier(fds_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::onReadable);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i)
        ::sigaction(kSignals[i], &action, &previous_[i]);
}

TerminationSignals::~TerminationSignals() {
    if (writeEnd == -1 || writeEnd != fds_[0]) return;
    for (int i = 0; i < 3; ++i)
        ::sigaction(kSignals[i], &previous_[i], nullptr);
    writeEnd = -1;
    ::close(fds_[0]);
    ::close(fds_[1]);
}

void TerminationSignals::onReadable() {
    unsigned char byte = 0;
    while (::read(fds_[1], &byte, 1) == 1)
        emit received(byte);
}

} // namespace sendrovi::shell
