#pragma once

// Reading and writing one JSON array file of records, as the stores keep them. Unreadable
// elements are skipped instead of emptying the list, a damaged file is copied aside before a
// save replaces it, and writes are atomic and report their failure in German.

#include "localization/LocalizedText.h"
#include "models/JsonCoding.h"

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
    std::size_t skipped = 0;
    for (const Json& element : raw.elements) {
        if (auto item = decode(element))
            load.items.push_back(std::move(*item));
        else
            ++skipped;
    }
    if (skipped > 0) {
        load.isDamaged = true;
        load.problem =
            localizedFormat("%lld unlesbare Einträge in „%@“ wurden übersprungen.",
                            {QString::number(skipped), path.section(QLatin1Char('/'), -1)});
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

// Writes the array pretty-printed and atomically, creating the folder when it is missing.
// Returns a German error text on failure; the old file then stays whole.
std::optional<QString> writeJsonArray(const QString& path, const Json& array);

} // namespace sendrovi::app
