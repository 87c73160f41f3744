#include "models/Relaunch.h"

#include <QProcess>
#include <QStringList>

namespace sendrovi::app {

bool startAfterProcessEnds(const QString& program, qint64 processId) {
    // The id is our own number and the program goes in as $0, so nothing can be read as shell
    // text.
    const QString script =
        QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 0.2; done; exec \"$0\"")
            .arg(processId);
    return QProcess::startDetached(QStringLiteral("/bin/sh"),
                                   {QStringLiteral("-c"), script, program});
}

} // namespace sendrovi::app
