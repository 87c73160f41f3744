/*
 * Loads and saves the library and training files through templates shared by both element types.
 * Each load records the list it returned as that file's base. Each save takes the file lock and
 * reads what the file now holds. When that differs from the base, it merges base, the caller's
 * list and the file's content by store key before writing. The mutex serialises calls inside the
 * process; the file lock covers other processes.
 */
#include "models/PuzzleLibraryStore.h"

#include "models/JsonArrayFile.h"
#include "models/StoreMerge.h"

#include <QDir>

namespace sendrovi::app {

namespace {

// Puzzles are matched across versions by their id as UUID text, and training records by their key.
// A changed key reads as a removal plus an addition.
QString storeKey(const LibraryPuzzle& puzzle) {
    return uuidText(puzzle.id);
}

QString storeKey(const TrainingRecord& record) {
    return record.key;
}

// Two versions compare as the file holds them: a date read back has lost its milliseconds.
template <typename T> bool sameStored(const T& a, const T& b) {
    return a.toJson(DateCoding::iso8601) == b.toJson(DateCoding::iso8601);
}

template <typename T> bool sameStoredList(const std::vector<T>& a, const std::vector<T>& b) {
    // The four-iterator form also requires equal lengths, so a list with an extra entry is never
    // the same.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameStored<T>);
}

template <typename T> std::optional<T> decodeStored(const Json& element) {
    return T::fromJson(element, DateCoding::iso8601);
}

template <typename T> Json encodeStored(const T& item) {
    return item.toJson(DateCoding::iso8601);
}

} // namespace

PuzzleLibraryStore::PuzzleLibraryStore(std::optional<QString> directory)
    : directory_(directory ? *directory : defaultStorageDirectory()) {
    QDir().mkpath(directory_);
}

QString PuzzleLibraryStore::path(const char* fileName) const {
    return directory_ + QLatin1Char('/') + QLatin1String(fileName);
}

template <typename T>
std::vector<T> PuzzleLibraryStore::load(const char* fileName, std::optional<std::vector<T>>& base) {
    std::lock_guard lock(mutex_);
    auto loaded = loadStoreFile<T>(path(fileName), decodeStored<T>, encodeStored<T>);
    // Every load overwrites the problem, so it describes only the most recent load, of either
    // file.
    lastLoadProblem_ = loaded.problem;
    base = loaded.items;
    return std::move(loaded.items);
}

std::vector<LibraryPuzzle> PuzzleLibraryStore::loadLibrary() {
    return load(kLibraryFileName, libraryBase_);
}

std::vector<TrainingRecord> PuzzleLibraryStore::loadTraining() {
    return load(kTrainingFileName, trainingBase_);
}

std::optional<QString> PuzzleLibraryStore::lastLoadProblem() const {
    std::lock_guard lock(mutex_);
    return lastLoadProblem_;
}

template <typename T>
PuzzleLibraryStore::Saved<T> PuzzleLibraryStore::save(const char* fileName,
                                                      const std::vector<T>& items,
                                                      std::optional<std::vector<T>>& base) {
    std::lock_guard lock(mutex_);
    const QString file = path(fileName);
    Saved<T> saved{items, std::nullopt};
    // When the folder or the lock cannot be had, the caller's list comes back unchanged with the
    // error, and nothing is written.
    if ((saved.error = createFolderOf(file))) return saved;
    const StoreFileLock fileLock(file);
    if ((saved.error = fileLock.error())) return saved;

    // What the file holds now, which another process may have written.
    auto current = loadJsonArray<T>(file, decodeStored<T>);
    // The damaged file is copied aside before it is overwritten. If that copy fails, the save
    // stops and the file stays as it is.
    if (current.isDamaged) {
        // What could not be read must not vanish with this save.
        if ((saved.error = backUpDamagedFile(file).error)) return saved;
    }
    std::vector<T> merged = items;
    // The merge runs only when a base exists and the file no longer matches it, meaning another
    // writer changed it. Without a base, as when nothing was loaded yet, the caller's list is
    // written as it is.
    if (base && !sameStoredList(*base, current.items))
        merged = mergeStoreChanges(
            *base, items, current.items, [](const T& item) { return storeKey(item); },
            sameStored<T>);
    Json array = Json::array();
    for (const T& item : merged)
        array.push_back(encodeStored(item));
    if ((saved.error = writeJsonArray(file, array))) return saved;
    // The base advances only after a successful write. A failed save leaves the next one comparing
    // against the older base.
    base = merged;
    saved.items = std::move(merged);
    return saved;
}

PuzzleLibraryStore::Saved<LibraryPuzzle>
PuzzleLibraryStore::saveLibrary(const std::vector<LibraryPuzzle>& puzzles) {
    return save(kLibraryFileName, puzzles, libraryBase_);
}

PuzzleLibraryStore::Saved<TrainingRecord>
PuzzleLibraryStore::saveTraining(const std::vector<TrainingRecord>& records) {
    return save(kTrainingFileName, records, trainingBase_);
}

} // namespace sendrovi::app
