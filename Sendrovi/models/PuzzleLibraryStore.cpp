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
    if (loaded.isDamaged)
        damagedFiles_.insert(file);
    else
        damagedFiles_.erase(file);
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
