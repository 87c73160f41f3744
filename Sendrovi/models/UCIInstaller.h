#pragma once

// Copies the bundled halvmark-uci to ~/bin so that other chess programs find it at a stable
// path. Runs synchronously; the target is only ever created or replaced by one rename(2), so a
// failed run never leaves a half-written engine behind.

#include <QString>

namespace sendrovi::app {

struct UCIInstallResult {
    bool success = false;
    QString message; // German sentence for the alert, for success and failure alike
};

struct UCIInstaller {
    // <program dir>/../Helpers/halvmark-uci: the same layout in the build tree and the bundle.
    static QString defaultSourcePath();

    static UCIInstallResult install();
    // `homePath` stands in for the user's home folder; the target is <home>/bin/halvmark-uci.
    static UCIInstallResult install(const QString& sourcePath, const QString& homePath);
};

} // namespace sendrovi::app
