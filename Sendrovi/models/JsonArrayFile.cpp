#include "models/JsonArrayFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace sendrovi::app {

namespace {

QString fileName(const QString& path) { return path.section(QLatin1Char('/'), -1); }

} // namespace

QString defaultStorageDirectory() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Sendrovi");
}

RawJsonArray readJsonArray(const QString& path) {
    RawJsonArray result;
    QFile file(path);
    if (!file.exists()) return result;
    if (!file.open(QIODevice::ReadOnly)) {
        result.isDamaged = true;
        result.problem = QStringLiteral("„%1“ konnte nicht gelesen werden.").arg(fileName(path));
        return result;
    }
    const auto json = parseJson(file.readAll());
    if (!json || !json->is_array()) {
        result.isDamaged = true;
        result.problem =
            QStringLiteral("„%1“ ist beschädigt und wurde nicht geladen.").arg(fileName(path));
        return result;
    }
    result.elements.assign(json->begin(), json->end());
    return result;
}

BackupResult backUpDamagedFile(const QString& path) {
    if (!QFileInfo::exists(path)) return {};
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString backup = path + QStringLiteral(".defekt-") + stamp;
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = path + QStringLiteral(".defekt-") + stamp + QLatin1Char('-') + QString::number(n);
    if (!QFile::copy(path, backup))
        return {std::nullopt, QStringLiteral("Von der beschädigten Datei „%1“ konnte keine Sicherung "
                                             "angelegt werden; sie wurde nicht überschrieben.")
                                  .arg(fileName(path))};
    return {backup, std::nullopt};
}

std::optional<QString> writeJsonArray(const QString& path, const Json& array) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("Der Ordner „%1“ konnte nicht angelegt werden.").arg(folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("„%1“ konnte nicht gespeichert werden: %2")
            .arg(fileName(path), file.errorString());
    const QByteArray bytes = prettyJson(array);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("„%1“ konnte nicht gespeichert werden: %2")
            .arg(fileName(path), file.errorString());
    return std::nullopt;
}

} // namespace sendrovi::app
