#include "models/PuzzleLibraryStore.h"

#include "models/JsonArrayFile.h"

#include <QDir>

namespace sendrovi::app {

PuzzleLibraryStore::PuzzleLibraryStore(std::optional<QString> directory)
    : directory_(directory ? *directory : defaultStorageDirectory()) {
    QDir().mkpath(directory_);
}

QString PuzzleLibraryStore::path(const char* fileName) const {
    return directory_ + QLatin1Char('/') + QLatin1String(fileName);
}

template <typename T>
std::vector<T> PuzzleLibraryStore::load(const char* fileName) {
    std::lock_guard lock(mutex_);
    const QString file = path(fileName);
    auto loaded = loadJsonArray<T>(file, [](const Json& element) {
        return T::fromJson(element, DateCoding::iso8601);
    });
    lastLoadProblem_ = loaded.problem;
    damagedFiles_.erase(file);
    if (!loaded.isDamaged) return std::move(loaded.items);

    // The damaged file is kept aside at once and replaced by what could be read, so the user
    // hears of it once and learns where the copy lies. When no copy can be made, the file stays
    // and no save may replace it.
    const auto tell = [this](const QString& text) {
        lastLoadProblem_ = lastLoadProblem_ ? *lastLoadProblem_ + ' ' + text : text;
    };
    const BackupResult backup = backUpDamagedFile(file, BackupKind::move);
    if (!backup.backupPath) {
        damagedFiles_.insert(file);
        if (backup.error) tell(*backup.error);
        return std::move(loaded.items);
    }
    tell(localizedFormat("Die Datei wurde unverändert als „%@“ aufbewahrt.", {*backup.backupPath}));
    Json array = Json::array();
    for (const T& item : loaded.items)
        array.push_back(item.toJson(DateCoding::iso8601));
    if (const auto error = writeJsonArray(file, array)) tell(*error);
    return std::move(loaded.items);
}

std::vector<LibraryPuzzle> PuzzleLibraryStore::loadLibrary() {
    return load<LibraryPuzzle>(kLibraryFileName);
}

std::vector<TrainingRecord> PuzzleLibraryStore::loadTraining() {
    return load<TrainingRecord>(kTrainingFileName);
}

std::optional<QString> PuzzleLibraryStore::lastLoadProblem() const {
    std::lock_guard lock(mutex_);
    return lastLoadProblem_;
}

std::optional<QString> PuzzleLibraryStore::save(const char* fileName, const Json& array) {
    std::lock_guard lock(mutex_);
    const QString file = path(fileName);
    if (damagedFiles_.contains(file)) {
        // What could not be read must not vanish with this save.
        if (const auto backup = backUpDamagedFile(file); backup.error) return backup.error;
        damagedFiles_.erase(file);
    }
    return writeJsonArray(file, array);
}

std::optional<QString> PuzzleLibraryStore::saveLibrary(const std::vector<LibraryPuzzle>& puzzles) {
    Json array = Json::array();
    for (const auto& puzzle : puzzles) array.push_back(puzzle.toJson(DateCoding::iso8601));
    return save(kLibraryFileName, array);
}

std::optional<QString> PuzzleLibraryStore::saveTraining(const std::vector<TrainingRecord>& records) {
    Json array = Json::array();
    for (const auto& record : records) array.push_back(record.toJson(DateCoding::iso8601));
    return save(kTrainingFileName, array);
}

} // namespace sendrovi::app
