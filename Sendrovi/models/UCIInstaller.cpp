/*
 * Installs the bundled UCI engine into the user's bin folder. It first checks that the source is
 * an executable regular file. It then copies the file to a hidden temporary name beside the
 * target, sets that copy's mode to 0755 and renames it over the target. Each failing step returns
 * through failure(), which wraps the system's message in a localized German sentence. A successful
 * run returns the target path inside the message.
 */
#include "models/UCIInstaller.h"

#include "models/AppLanguage.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace sendrovi::app {

namespace {

namespace fs = std::filesystem;

// stat follows symbolic links, so a link to an executable also passes. access checks execute
// permission for the process's real user.
bool isExecutableFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    return ::stat(native.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(native.constData(), X_OK) == 0;
}

UCIInstallResult failure(const std::string& reason) {
    return {false, localizedFormat("Die UCI-Engine konnte nicht installiert werden: %@",
                                   {QString::fromStdString(reason)})};
}

} // namespace

// cleanPath folds the "..": for example /App/MacOS plus /../Helpers/halvmark-uci becomes
// /App/Helpers/halvmark-uci.
QString UCIInstaller::defaultSourcePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../Helpers/halvmark-uci"));
}

UCIInstallResult UCIInstaller::install() {
    return install(defaultSourcePath(), QDir::homePath());
}

UCIInstallResult UCIInstaller::install(const QString& sourcePath, const QString& homePath) {
    if (!isExecutableFile(sourcePath))
        return {false, localized("Diese Fassung von Halvmark enthält keine UCI-Engine.")};

    const fs::path source(QFile::encodeName(sourcePath).toStdString());
    const fs::path folder = fs::path(QFile::encodeName(homePath).toStdString()) / "bin";
    const fs::path target = folder / "halvmark-uci";
    const fs::path temporary = folder / ".halvmark-uci.neu";

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return failure(error.message());

    // If this removal fails, the copy below fails as well, because copy_file with default options
    // reports an error when the destination already exists.
    fs::remove(temporary, error); // a leftover of an interrupted run; absence is fine

    error.clear();
    fs::copy_file(source, temporary, error);
    if (error) return failure(error.message());

    fs::permissions(temporary, fs::perms(0755), fs::perm_options::replace, error);
    if (error) return failure(error.message());

    // One rename replaces an existing engine atomically; over a folder it fails (EISDIR).
    if (std::rename(temporary.c_str(), target.c_str()) != 0) return failure(std::strerror(errno));

    // The path is turned back into a QString only for the message shown to the user.
    const QString targetPath = QFile::decodeName(QByteArray::fromStdString(target.string()));
    return {true, localizedFormat("Die UCI-Engine liegt jetzt unter %@. Wähle diese Datei in "
                                  "deinem Schachprogramm als UCI-Engine aus.",
                                  {targetPath})};
}

} // namespace sendrovi::app
