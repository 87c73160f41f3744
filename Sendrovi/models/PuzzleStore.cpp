/*
 * Keeps online puzzles as one JSON array in a file, read and rewritten whole on each call. The
 * loading, query and change methods take the in-process mutex. Saving and deleting also hold a
 * StoreFileLock, read the file afresh, back up a damaged one and pass the edited list to write.
 * Dates are coded as seconds since 2001 in both directions.
 */
#include "models/PuzzleStore.h"

#include "models/JsonArrayFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace sendrovi::app {

namespace {

std::optional<OnlinePuzzle> decodePuzzle(const Json& element) {
    return OnlinePuzzle::fromJson(element, DateCoding::secondsSince2001);
}

Json encodePuzzle(const OnlinePuzzle& puzzle) {
    return puzzle.toJson(DateCoding::secondsSince2001);
}

JsonArrayLoad<OnlinePuzzle> readPuzzles(const QString& path) {
    return loadJsonArray<OnlinePuzzle>(path, decodePuzzle);
}

// Identity is the pair: the same id under two providers makes two separate entries.
bool sameIdentity(const OnlinePuzzle& puzzle, const QString& id, const QString& provider) {
    return puzzle.provider == provider && puzzle.id == id;
}

} // namespace

PuzzleStore::PuzzleStore(std::optional<QString> filePath) {
    if (filePath) {
        filePath_ = *filePath;
    } else {
        const QString folder = defaultStorageDirectory();
        QDir().mkpath(folder);
        filePath_ = folder + QLatin1Char('/') + QLatin1String(kFileName);
    }
}

// The new problem text replaces the previous one, so a clean load clears what lastLoadProblem
// reports.
std::vector<OnlinePuzzle> PuzzleStore::loadSavedPuzzles() {
    std::lock_guard lock(mutex_);
    auto loaded = loadStoreFile<OnlinePuzzle>(filePath_, decodePuzzle, encodePuzzle);
    lastLoadProblem_ = loaded.problem;
    return std::move(loaded.items);
}

std::optional<QString> PuzzleStore::lastLoadProblem() const {
    std::lock_guard lock(mutex_);
    return lastLoadProblem_;
}

// Reads the file on every call, without the file lock.
bool PuzzleStore::isSaved(const QString& id, const QString& provider) {
    std::lock_guard lock(mutex_);
    const auto puzzles = readPuzzles(filePath_).items;
    return std::any_of(puzzles.begin(), puzzles.end(),
                       [&](const OnlinePuzzle& p) { return sameIdentity(p, id, provider); });
}

std::optional<QString> PuzzleStore::write(const std::vector<OnlinePuzzle>& puzzles) {
    Json array = Json::array();
    for (const auto& puzzle : puzzles)
        array.push_back(encodePuzzle(puzzle));
    return writeJsonArray(filePath_, array);
}

// The file is read only after the lock is held, so puzzles another process saved meanwhile stay in
// the list written back.
std::optional<QString> PuzzleStore::savePuzzle(const OnlinePuzzle& puzzle) {
    std::lock_guard lock(mutex_);
    if (auto error = createFolderOf(filePath_)) return error;
    const StoreFileLock fileLock(filePath_);
    if (fileLock.error()) return fileLock.error();
    auto loaded = readPuzzles(filePath_);
    // If backing up a damaged file fails, nothing is written.
    if (loaded.isDamaged) {
        if (const auto backup = backUpDamagedFile(filePath_); backup.error) return backup.error;
    }
    auto& puzzles = loaded.items;
    const auto it = std::find_if(puzzles.begin(), puzzles.end(), [&](const OnlinePuzzle& p) {
        return sameIdentity(p, puzzle.id, puzzle.provider);
    });
    // An existing entry is replaced where it stands and a new one goes to the front to keep newest
    // first, e.g. saving C into [B, A] gives [C, B, A].
    if (it != puzzles.end())
        *it = puzzle;
    else
        puzzles.insert(puzzles.begin(), puzzle);
    return write(puzzles);
}

std::optional<QString> PuzzleStore::deletePuzzle(const QString& id, const QString& provider) {
    std::lock_guard lock(mutex_);
    if (!QFileInfo::exists(filePath_)) return std::nullopt;
    const StoreFileLock fileLock(filePath_);
    if (fileLock.error()) return fileLock.error();
    auto loaded = readPuzzles(filePath_);
    // A file that could not be read at all is left alone.
    if (loaded.isDamaged && loaded.items.empty()) return std::nullopt;
    if (loaded.isDamaged) {
        if (const auto backup = backUpDamagedFile(filePath_); backup.error) return backup.error;
    }
    auto& puzzles = loaded.items;
    // Every entry with the identity is removed; deleting an unknown puzzle still rewrites the file
    // with the same entries.
    std::erase_if(puzzles, [&](const OnlinePuzzle& p) { return sameIdentity(p, id, provider); });
    return write(puzzles);
}

} // namespace sendrovi::app
