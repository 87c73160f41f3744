#include "models/JsonArrayFile.h"

#include "localization/LocalizedText.h"
#include "uci/BoundedFileReader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace sendrovi::app {

namespace {

QString fileName(const QString& path) {
    return path.section(QLatin1Char('/'), -1);
}

} // namespace

QString defaultStorageDirectory() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Sendrovi");
}

RawJsonArray readJsonArray(const QString& path) {
    RawJsonArray result;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return result;
    // Regular files of bounded size only: a FIFO would block the start, a link to a device
    // would never end.
    const BoundedFileContents contents =
        readBoundedRegularFile(QFile::encodeName(path).toStdString(), kMaxStoreFileBytes);
    if (!contents.bytes) {
        result.isDamaged = true;
        result.problem = localizedFormat("„%@“ konnte nicht gelesen werden: %@",
                                         {fileName(path), QString::fromStdString(contents.error)});
        return result;
    }
    const QByteArray bytes = QByteArray::fromStdString(*contents.bytes);
    if (exceedsJsonNesting(bytes, kMaxJsonNesting)) {
        result.isDamaged = true;
        result.problem = localizedFormat(
            "„%@“ ist tiefer als %lld Ebenen verschachtelt und wurde nicht geladen.",
            {fileName(path), QString::number(kMaxJsonNesting)});
        return result;
    }
    auto json = parseJson(bytes);
    if (!json || !json->is_array()) {
        result.isDamaged = true;
        result.problem =
            localizedFormat("„%@“ ist beschädigt und wurde nicht geladen.", {fileName(path)});
        return result;
    }
    result.elements = std::move(json->get_ref<Json::array_t&>());
    return result;
}

BackupResult backUpDamagedFile(const QString& path, BackupKind kind) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return {};
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString backup = path + QStringLiteral(".defekt-") + stamp;
    for (int n = 2; QFileInfo::exists(backup) || QFileInfo(backup).isSymLink(); ++n)
        backup = path + QStringLiteral(".defekt-") + stamp + QLatin1Char('-') + QString::number(n);
    const QString failure =
        localizedFormat("Von der beschädigten Datei „%@“ konnte keine Sicherung angelegt werden; "
                        "sie wurde nicht überschrieben.",
                        {fileName(path)});
    if (kind == BackupKind::move || info.isSymLink() || !info.isFile()) {
        // A link, FIFO or folder is moved aside whole: copying it would follow the link into a
        // device or wait for a writer. ::rename, unlike QFile::rename, never falls back to a copy.
        if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(backup).constData()) !=
            0)
            return {std::nullopt, failure};
        return {backup, std::nullopt};
    }
    if (!QFile::copy(path, backup)) return {std::nullopt, failure};
    return {backup, std::nullopt};
}

std::optional<QString> writeJsonArray(const QString& path, const Json& array) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return localizedFormat("Der Ordner „%@“ konnte nicht angelegt werden.", {folder});
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return localizedFormat("„%@“ konnte nicht gespeichert werden: %@",
                               {fileName(path), file.errorString()});
    const QByteArray bytes = prettyJson(array);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return localizedFormat("„%@“ konnte nicht gespeichert werden: %@",
                               {fileName(path), file.errorString()});
    return std::nullopt;
}

} // namespace sendrovi::app
