#pragma once

// The user's saved online puzzles in "saved_puzzles.json", newest first, identified by
// (provider, id). Every operation goes to the file; nothing is cached, and a change reads the
// file afresh under its lock, so it keeps what another process wrote.

#include "models/OnlinePuzzle.h"

#include <QString>

#include <mutex>
#include <optional>
#include <vector>

namespace sendrovi::app {

class PuzzleStore final {
public:
    // No file: "saved_puzzles.json" in $XDG_DATA_HOME/Sendrovi, whose folder is created now.
    explicit PuzzleStore(std::optional<QString> filePath = std::nullopt);

    const QString& filePath() const { return filePath_; }

    // Never fails: a missing or unreadable file gives an empty list, and readable entries of a
    // partly damaged file are kept. A damaged file is moved aside at once and rewritten with
    // what could be read; `lastLoadProblem` says so and names the copy.
    std::vector<OnlinePuzzle> loadSavedPuzzles();
    std::optional<QString> lastLoadProblem() const;
    // Reads only: a damaged file is left to the next load.
    bool isSaved(const QString& id, const QString& provider);

    // Return a German error text on failure; the file then stays as it was. A damaged file
    // is backed up before it is replaced.
    std::optional<QString> savePuzzle(const OnlinePuzzle& puzzle);
    std::optional<QString> deletePuzzle(const QString& id, const QString& provider);

    static constexpr const char* kFileName = "saved_puzzles.json";

private:
    std::optional<QString> write(const std::vector<OnlinePuzzle>& puzzles);

    QString filePath_;
    mutable std::mutex mutex_;
    std::optional<QString> lastLoadProblem_;
};

} // namespace sendrovi::app
