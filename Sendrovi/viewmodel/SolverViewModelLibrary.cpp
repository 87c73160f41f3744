// The user's puzzle library.
#include "viewmodel/SolverViewModel.h"

#include "models/AppLanguage.h"
#include "models/PuzzleLibraryStore.h"
#include "rules/FEN.h"
#include "viewmodel/TrainerRules.h"

#include <algorithm>

namespace sendrovi::app {

// Nullopt means saving is allowed. The editor validates its own board, an invalid solver FEN field
// refuses with its message, and otherwise the workspace position must pass the reachability check.
std::optional<QString> SolverViewModel::librarySaveRefusal() const {
    if (activeMode_ == AppMode::editor) {
        const EditorValidation validation = validateEditorPosition();
        if (!validation.isValid) return validation.message;
        return std::nullopt;
    }
    // The solver's board keeps the last valid position while the field holds an invalid text;
    // saving would store a position the user no longer sees in the field.
    if (activeMode_ == AppMode::solver && !isFENValid_)
        return fenErrorMessage_.value_or(localized("Ungültige FEN"));
    const auto verdict = FENValidator::validateReachable(currentPosition_);
    if (!verdict) return localized(verdict.error().userText());
    return std::nullopt;
}

std::optional<LibraryPuzzle>
SolverViewModel::saveCurrentPositionToLibrary(const QString& title, const QString& author,
                                              const QString& source, const QString& motifsText,
                                              std::optional<int> mateIn, const QString& notes) {
    // Returns nullopt on refusal, so callers can tell a saved puzzle from a refused one.
    if (librarySaveRefusal()) return std::nullopt;
    const Position& position =
        activeMode_ == AppMode::editor ? displayedPosition_ : currentPosition_;

    const QDateTime now = services_.now();
    LibraryPuzzle puzzle;
    puzzle.id = QUuid::createUuid();
    puzzle.title = trimBlanks(title);
    // A title that is blank after trimming becomes a dated default.
    if (puzzle.title.isEmpty()) puzzle.title = localizedFormat("Stellung vom %@", {shortDate(now)});
    puzzle.fen = QString::fromStdString(position.fen());
    puzzle.author = trimBlanks(author);
    puzzle.source = trimBlanks(source);
    puzzle.motifs = LibraryPuzzle::parseMotifs(motifsText);
    if (mateIn) puzzle.mateIn = *mateIn;
    puzzle.notes = notes;
    puzzle.isFavorite = false;
    puzzle.createdAt = now;

    auto puzzles = libraryPuzzles_;
    // New puzzles go to the front of the list.
    puzzles.insert(puzzles.begin(), puzzle);
    writeLibrary(std::move(puzzles));
    return puzzle;
}

// Matches by ID; an ID not in the list changes nothing and writes nothing.
void SolverViewModel::updateLibraryPuzzle(const LibraryPuzzle& puzzle) {
    auto puzzles = libraryPuzzles_;
    const auto entry = std::find_if(puzzles.begin(), puzzles.end(),
                                    [&](const LibraryPuzzle& p) { return p.id == puzzle.id; });
    if (entry == puzzles.end()) return;
    *entry = puzzle;
    writeLibrary(std::move(puzzles));
}

void SolverViewModel::toggleFavorite(const LibraryPuzzle& puzzle) {
    LibraryPuzzle flipped = puzzle;
    flipped.isFavorite = !puzzle.isFavorite;
    updateLibraryPuzzle(flipped);
}

void SolverViewModel::deleteLibraryPuzzle(const LibraryPuzzle& puzzle) {
    auto puzzles = libraryPuzzles_;
    // Writes even when no entry matched the ID.
    std::erase_if(puzzles, [&](const LibraryPuzzle& p) { return p.id == puzzle.id; });
    writeLibrary(std::move(puzzles));
}

// The store's returned items replace the list, and any write error is kept for display.
void SolverViewModel::writeLibrary(std::vector<LibraryPuzzle> puzzles) {
    // The list shown is what the file holds, with what another process saved meanwhile; a
    // failed write keeps the list in memory.
    auto saved = libraryStore_->saveLibrary(puzzles);
    libraryWriteError_ = std::move(saved.error);
    setLibraryPuzzles(std::move(saved.items));
}

std::vector<QString> SolverViewModel::libraryMotifs() const {
    return trainerRules::libraryMotifs(libraryPuzzles_);
}

std::vector<LibraryPuzzle>
SolverViewModel::filteredLibrary(const QString& query, bool favoritesOnly,
                                 const std::optional<QString>& motif) const {
    return trainerRules::filteredLibrary(libraryPuzzles_, query, favoritesOnly, motif);
}

std::optional<TrainingRecord> SolverViewModel::libraryTrainingRecord(const QUuid& id) const {
    // Returns the first record whose key matches the library key built from the ID.
    const QString key = trainerRules::libraryKey(id);
    for (const TrainingRecord& record : trainingRecords_)
        if (record.key == key) return record;
    return std::nullopt;
}

void SolverViewModel::openLibraryPuzzleInSolver(const LibraryPuzzle& puzzle) {
    setShowLibrarySheet(false);
    // The mode is set before loading, so the FEN lands in the solver workspace.
    setActiveMode(AppMode::solver);
    loadFEN(puzzle.fen);
    // The goal is clamped to mate in 6: a puzzle marked mate in 8 searches for mate in 6; without
    // a mate count the goal is optimal play.
    if (puzzle.mateIn)
        setSearchGoal(SearchGoal::mateIn(static_cast<int>(std::min<qint64>(*puzzle.mateIn, 6))));
    else
        setSearchGoal(SearchGoal::optimalPlay());
}

} // namespace sendrovi::app
