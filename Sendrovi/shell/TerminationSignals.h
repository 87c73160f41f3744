#pragma once

// The signals a desktop session sends to end a program (SIGTERM at logout, SIGHUP when its
// terminal goes, SIGINT from Ctrl+C), turned into a Qt signal on the GUI thread, so the
// application can quit the way its own Beenden command does and save what is running.

#include <QObject>
#include <QSocketNotifier>

#include <csignal>

namespace sendrovi::shell {

class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one object at a time.
    explicit TerminationSignals(QObject* parent = nullptr);
    // Restores the handlers that were there before.
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void received(int signal);

private:
    void onReadable();

    int fds_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[3] = {};
};

} // namespace sendrovi::shell
