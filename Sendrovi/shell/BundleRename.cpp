/*
 * Renames an application bundle that still carries a legacy name to the target name in the same
 * folder, then restarts the program from the new location. The bundle path is found from the
 * running executable and checked by name and mount location. It is moved atomically without
 * replacing anything, and the program is started detached with the original arguments. Every
 * failure is logged to both syslog and stderr except a taken target name, which is silent.
 */
#include "shell/BundleRename.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <syslog.h>

namespace sendrovi::shell::bundleRename {

namespace {

void logLine(const QString& line) {
    const QByteArray bytes = line.toUtf8();
    // Passing the text as a "%s" argument keeps any percent signs in it from being read as a
    // format.
    syslog(LOG_ERR, "%s", bytes.constData());
    std::fprintf(stderr, "%s\n", bytes.constData());
}

} // namespace

bool isLegacyName(const QString& fileName) {
    return fileName == QLatin1String("Sendrovi.app") || fileName == QLatin1String("Trevolin.app");
}

std::optional<QString> renameLegacyBundle(const QString& bundlePath) {
    // Cleaning removes a trailing slash and resolves "..", so fileName() below really is the
    // bundle's own name.
    const QString path = QDir::cleanPath(bundlePath);
    const QFileInfo info(path);
    if (!isLegacyName(info.fileName())) return std::nullopt;
    // A bundle on removable media is started from there on purpose; it keeps its name.
    if (path.startsWith(QLatin1String("/media/")) || path.startsWith(QLatin1String("/run/media/")))
        return std::nullopt;

    const QString target = info.dir().filePath(QLatin1String(kTargetName));
    const QByteArray source = QFile::encodeName(path);
    const QByteArray destination = QFile::encodeName(target);
    // RENAME_NOREPLACE checks and moves in one step: plain rename(2) would replace an empty
    // directory, and a separate existence check could race with another start.
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, destination.constData(),
                  RENAME_NOREPLACE) == 0)
        return target;
    // errno is saved at once because the calls that build the log message may overwrite it.
    const int error = errno;
    // An existing target is not an error to log: the program simply keeps running under its old
    // name.
    if (error == EEXIST) return std::nullopt;
    logLine(QStringLiteral("Halvmark: could not rename %1: %2")
                .arg(path, QString::fromLocal8Bit(std::strerror(error))));
    return std::nullopt;
}

bool migrateAndRelaunchIfNeeded() {
    const QString bundle =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/../.."));
    const auto moved = renameLegacyBundle(bundle);
    if (!moved) return false;

    const QString program = *moved + QLatin1String("/Contents/bin/Sendrovi");
    QStringList arguments = QCoreApplication::arguments();
    // The first argument is the program path, and QProcess takes the program separately.
    if (!arguments.isEmpty()) arguments.removeFirst();
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    QString error;
    // startDetached does not make the new process a child, so this process can exit without ending
    // it.
    if (process.startDetached()) return true;
    error = process.errorString();
    // The rename is not undone; returning false lets this process carry on from the renamed
    // bundle.
    logLine(QStringLiteral("Halvmark: relaunch from %1 failed: %2").arg(*moved, error));
    return false;
}

} // namespace sendrovi::shell::bundleRename
