#pragma once

// Reading and writing one JSON array file of records, as the stores keep them. Unreadable
// elements are skipped instead of emptying the list, a damaged file is copied aside before a
// save replaces it, and writes are atomic and report their failure in German.

#include "localization/LocalizedText.h"
#include "models/JsonCoding.h"

#include <QLockFile>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace sendrovi::app {

// Application data folder: $XDG_DATA_HOME/Sendrovi (~/.local/share/Sendrovi).
QString defaultStorageDirectory();

template <typename T>
struct JsonArrayLoad {
    std::vector<T> items;
    // Set when the file exists but was not read whole (unreadable, not a JSON array, or
    // elements skipped): the file must be backed up before it is overwritten.
    bool isDamaged = false;
    std::optional<QString> problem; // German text for the user
};

struct RawJsonArray {
    std::vector<Json> elements;
    // Elements that are not JSON of their own (a number beyond the range of a double): the
    // others are still read.
    std::size_t unreadable = 0;
    bool isDamaged = false;
    std::optional<QString> problem;
};

// A store file larger than this is not read: it cannot be a list the application wrote.
inline constexpr std::size_t kMaxStoreFileBytes = 64u * 1024u * 1024u;

// Reads a regular file of at most kMaxStoreFileBytes nested at most kMaxJsonNesting deep.
RawJsonArray readJsonArray(const QString& path);

template <typename T>
JsonArrayLoad<T> loadJsonArray(const QString& path,
                               const std::function<std::optional<T>(const Json&)>& decode) {
    RawJsonArray raw = readJsonArray(path);
    JsonArrayLoad<T> load{{}, raw.isDamaged, raw.problem};
    std::size_t skipped = raw.unreadable;
    for (const Json& element : raw.elements) {
        if (auto item = decode(element))
            load.items.push_back(std::move(*item));
        else
            ++skipped;
    }
    if (skipped > 0) {
        load.isDamaged = true;
        load.problem =
            localizedCount("%n unlesbare Einträge in „%@“ wurden übersprungen.", nullptr,
                           static_cast<qint64>(skipped), {path.section(QLatin1Char('/'), -1)});
    }
    return load;
}

// Copies the file to "<file>.defekt-<UTC time>" beside it (a link, FIFO or folder in its place
// is moved there instead; with `move`, a regular file too); returns the copy's path or a German
// error text.
struct BackupResult {
    std::optional<QString> backupPath;
    std::optional<QString> error;
};
enum class BackupKind { copy, move };
BackupResult backUpDamagedFile(const QString& path, BackupKind kind = BackupKind::copy);

// Creates the folder that holds `path` when it is missing; a German error text on failure.
std::optional<QString> createFolderOf(const QString& path);

// Writes the array pretty-printed and atomically, creating the folder when it is missing.
// Returns a German error text on failure; the old file then stays whole.
std::optional<QString> writeJsonArray(const QString& path, const Json& array);

// Serialises the reads and writes of one store file between processes: a lock file beside it
// ("<file>.lock") held while the object lives. A lock left behind by a crashed process is
// taken over; one that another process holds for seconds is an error.
class StoreFileLock {
public:
    explicit StoreFileLock(const QString& path);
    StoreFileLock(const StoreFileLock&) = delete;
    StoreFileLock& operator=(const StoreFileLock&) = delete;

    // German, naming the file; none while the lock is held.
    const std::optional<QString>& error() const { return error_; }

private:
    QLockFile lock_;
    std::optional<QString> error_;
};

// Loads a store file under its lock. A damaged one is moved aside at once and rewritten with
// what could be read, and `problem` says so, naming the copy; when no copy can be made (or the
// lock cannot be had) the file stays as it is, and the next save copies it first or does not
// write.
template <typename T>
JsonArrayLoad<T> loadStoreFile(const QString& path,
                               const std::function<std::optional<T>(const Json&)>& decode,
                               const std::function<Json(const T&)>& encode) {
    const StoreFileLock lock(path);
    JsonArrayLoad<T> loaded = loadJsonArray<T>(path, decode);
    if (!loaded.isDamaged) return loaded;
    const auto tell = [&loaded](const QString& text) {
        loaded.problem = loaded.problem ? *loaded.problem + QLatin1Char(' ') + text : text;
    };
    if (lock.error()) {
        tell(*lock.error());
        return loaded;
    }
    const BackupResult backup = backUpDamagedFile(path, BackupKind::move);
    if (!backup.backupPath) {
        if (backup.error) tell(*backup.error);
        return loaded;
    }
    tell(localizedFormat("Die Datei wurde unverändert als „%@“ aufbewahrt.", {*backup.backupPath}));
    Json array = Json::array();
    for (const T& item : loaded.items)
        array.push_back(encode(item));
    if (const auto error = writeJsonArray(path, array)) tell(*error);
    return loaded;
}

} // namespace sendrovi::app
