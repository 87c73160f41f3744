#pragma once

// Keeps the puzzle library ("library.json") and the training records ("training.json") in
// one folder. The caller owns the lists and passes the whole list to every save; a save keeps
// what another process wrote to the file since this store last read or wrote it.

#include "models/LibraryPuzzle.h"
#include "models/TrainingRecord.h"

#include <QString>

#include <mutex>
#include <optional>
#include <vector>

namespace sendrovi::app {

class PuzzleLibraryStore final {
public:
    template <typename T> struct Saved {
        // What the file holds now: the caller's list merged with what another writer added or
        // changed since; the caller's list unchanged when the save failed.
        std::vector<T> items;
        // German; the old file then stays whole.
        std::optional<QString> error;
    };

    // No folder: $XDG_DATA_HOME/Sendrovi. The folder is created at once when missing.
    explicit PuzzleLibraryStore(std::optional<QString> directory = std::nullopt);

    const QString& directory() const { return directory_; }

    // Never fail: a missing file gives an empty list; unreadable entries are skipped. A damaged
    // file is copied aside at once and rewritten with what could be read; `lastLoadProblem`
    // says what happened and names the copy. When no copy can be made, no save replaces it.
    std::vector<LibraryPuzzle> loadLibrary();
    std::vector<TrainingRecord> loadTraining();
    std::optional<QString> lastLoadProblem() const;

    Saved<LibraryPuzzle> saveLibrary(const std::vector<LibraryPuzzle>& puzzles);
    Saved<TrainingRecord> saveTraining(const std::vector<TrainingRecord>& records);

    static constexpr const char* kLibraryFileName = "library.json";
    static constexpr const char* kTrainingFileName = "training.json";

private:
    QString path(const char* fileName) const;
    template <typename T>
    std::vector<T> load(const char* fileName, std::optional<std::vector<T>>& base);
    template <typename T>
    Saved<T> save(const char* fileName, const std::vector<T>& items,
                  std::optional<std::vector<T>>& base);

    QString directory_;
    mutable std::mutex mutex_;
    std::optional<QString> lastLoadProblem_;
    // Each file's list as this store last read or wrote it; the other writer's changes are
    // what the file holds beyond it.
    std::optional<std::vector<LibraryPuzzle>> libraryBase_;
    std::optional<std::vector<TrainingRecord>> trainingBase_;
};

} // namespace sendrovi::app
