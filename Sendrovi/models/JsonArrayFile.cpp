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

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The element texts of a top-level JSON array, cut apart at its commas without reading them;
// none when the text is no array or does not close. The reader falls back on it when the
// whole text does not parse, so that one element it cannot read costs only that element.
std::optional<std::vector<QByteArray>> arrayElementTexts(const QByteArray& bytes) {
    const auto skipSpace = [&bytes](qsizetype i) {
        while (i < bytes.size() && isJsonSpace(bytes[i]))
            ++i;
        return i;
    };
    const qsizetype open = skipSpace(0);
    if (open == bytes.size() || bytes[open] != '[') return std::nullopt;
    std::vector<QByteArray> elements;
    qsizetype start = open + 1;
    int depth = 0;
    bool closed = false;
    bool stray = false;
    const qsizetype close = scanOutsideStrings(bytes, start, [&](qsizetype at, char c) {
        if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if (c == '}') {
            stray = true;
        } else if (depth == 0 && (c == ',' || c == ']')) {
            const QByteArray element = bytes.mid(start, at - start).trimmed();
            closed = c == ']';
            if (!(closed && element.isEmpty() && elements.empty())) elements.push_back(element);
            start = at + 1;
        }
        return !closed && !stray;
    });
    if (!closed || skipSpace(close + 1) != bytes.size()) return std::nullopt;
    return elements;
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
    if (!json) {
        if (const auto texts = arrayElementTexts(bytes)) {
            for (const QByteArray& text : *texts) {
                if (auto element = parseJson(text))
                    result.elements.push_back(std::move(*element));
                else
                    ++result.unreadable;
            }
            result.isDamaged = result.unreadable > 0;
            return result;
        }
    }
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

std::optional<QString> createFolderOf(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return localizedFormat("Der Ordner „%@“ konnte nicht angelegt werden.", {folder});
    return std::nullopt;
}

std::optional<QString> writeJsonArray(const QString& path, const Json& array) {
    if (auto error = createFolderOf(path)) return error;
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

StoreFileLock::StoreFileLock(const QString& path) : lock_(path + QStringLiteral(".lock")) {
    // A save rewrites a file of at most a few megabytes: a lock held longer than this belongs to
    // a process that hangs.
    constexpr int kWaitMilliseconds = 5000;
    if (lock_.tryLock(kWaitMilliseconds)) return;
    error_ =
        lock_.error() == QLockFile::LockFailedError
            ? localizedFormat("„%@“ ist von einem anderen Programm gesperrt.", {fileName(path)})
            : localizedFormat("Die Sperrdatei für „%@“ konnte nicht angelegt werden.",
                              {fileName(path)});
}

} // namespace sendrovi::app
