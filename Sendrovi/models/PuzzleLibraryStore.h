#pragma once

// Keeps the puzzle library ("library.json") and the training records ("training.json") in
// one folder. The caller owns the lists and passes the whole list to every save.

#include "models/LibraryPuzzle.h"
#include "models/TrainingRecord.h"

#include <QString>

#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace sendrovi::app {

class PuzzleLibraryStore final {
public:
    // No folder: $XDG_DATA_HOME/Sendrovi. The folder is created at once when missing.
    explicit PuzzleLibraryStore(std::optional<QString> directory = std::nullopt);

    const QString& directory() const { return directory_; }

    // Never fail: a missing file gives an empty list; unreadable entries are skipped. A damaged
    // file is copied aside at once and rewritten with what could be read; `lastLoadProblem`
    // says what happened and names the copy. When no copy can be made, no save replaces it.
    std::vector<LibraryPuzzle> loadLibrary();
    std::vector<TrainingRecord> loadTraining();
    std::optional<QString> lastLoadProblem() const;

    // Return a German error text when the file could not be written (the old file stays).
    std::optional<QString> saveLibrary(const std::vector<LibraryPuzzle>& puzzles);
    std::optional<QString> saveTraining(const std::vector<TrainingRecord>& records);

    static constexpr const char* kLibraryFileName = "library.json";
    static constexpr const char* kTrainingFileName = "training.json";

private:
    QString path(const char* fileName) const;
    template <typename T>
    std::vector<T> load(const char* fileName);
    std::optional<QString> save(const char* fileName, const Json& array);

    QString directory_;
    mutable std::mutex mutex_;
    std::optional<QString> lastLoadProblem_;
    std::set<QString> damagedFiles_; // read with problems, not yet backed up
};

} // namespace sendrovi::app
