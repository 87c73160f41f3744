/*
 * Opens the INI settings at a path only after checking what stands there, because QSettings reads
 * the file as soon as it is made. A missing path or a regular file opens directly. Anything else
 * is first moved aside through backUpDamagedFile, then opened fresh at the same path with a German
 * notice. When the move fails, the settings live in a file inside a temporary folder for this run.
 * The caller receives the shared QSettings together with the optional problem text.
 */
#include "viewmodel/SettingsFile.h"

#include "localization/LocalizedText.h"
#include "models/JsonArrayFile.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace sendrovi::app {

QString standardSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Sendrovi/Sendrovi.conf");
}

OpenedSettings openSettingsFile(const QString& path) {
    // Fallbacks are switched off for every file opened here, so values are read from this one file
    // only.
    const auto open = [](const QString& file) {
        auto settings = std::make_shared<QSettings>(file, QSettings::IniFormat);
        settings->setFallbacksEnabled(false);
        return settings;
    };
    const QFileInfo info(path);
    // QFileInfo follows symbolic links, so a link to a regular file opens directly, and so does a
    // dangling link (exists() is false). A path that does not exist yet opens too; QSettings
    // creates the file when it first writes.
    if (!info.exists() || info.isFile()) return {open(path), std::nullopt};

    const BackupResult moved = backUpDamagedFile(path, BackupKind::move);
    if (moved.backupPath)
        return {open(path),
                localizedFormat("An der Stelle der Einstellungsdatei „%@“ stand keine reguläre "
                                "Datei. Sie wurde als „%@“ beiseitegelegt; die Einstellungen "
                                "beginnen mit ihren Standardwerten.",
                                {path, *moved.backupPath})};

    // The settings still work for this run; the temporary folder goes with the last owner.
    auto folder = std::make_shared<QTemporaryDir>();
    // The deleter captures the folder's shared_ptr. It first deletes the QSettings, letting it
    // write into the folder, and only then drops its copy of the folder, so the folder cannot be
    // removed while the settings still use it.
    auto* settings =
        new QSettings(folder->filePath(QStringLiteral("Sendrovi.conf")), QSettings::IniFormat);
    settings->setFallbacksEnabled(false);
    return {std::shared_ptr<QSettings>(settings, [folder](QSettings* owned) { delete owned; }),
            localizedFormat("An der Stelle der Einstellungsdatei „%@“ steht keine reguläre Datei, "
                            "und sie ließ sich nicht beiseitelegen. Die Einstellungen beginnen "
                            "mit ihren Standardwerten und werden nicht gespeichert.",
                            {path})};
}

} // namespace sendrovi::app
