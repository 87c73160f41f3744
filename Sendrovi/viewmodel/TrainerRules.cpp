/*
 * Pure trainer rules that the view model calls with plain values: record keys, the mate count
 * still owed, a first classification of the user's move from the board and reference line,
 * verdicts built from search results, the fold of a finished attempt into the records, the choice
 * of the next motif puzzle and the library filter. The functions share no mutable state, so they
 * can be called in any order. recordAttempt takes the records by value and returns the new list
 * for the caller to store.
 */
#include "viewmodel/TrainerRules.h"

#include "models/AppLanguage.h"
#include "models/JsonCoding.h"
#include "rules/MoveGenerator.h"
#include "search/GameEvaluation.h"

#include <algorithm>
#include <set>

namespace sendrovi::app::trainerRules {

QString messages::opponentMates(qint64 moves) {
    return localizedFormat("Vorsicht: Dieser Zug erlaubt dem Gegner ein Matt in %lld.", moves);
}

// The prefix keeps presets, library entries and online puzzles apart in one record list, even when
// a FEN and an id happen to share text.
QString presetKey(const QString& fen) {
    return QStringLiteral("preset:") + fen;
}
QString libraryKey(const QUuid& id) {
    return QStringLiteral("library:") + uuidText(id);
}
QString onlineKey(const QString& id) {
    return QStringLiteral("lichess:") + id;
}

std::optional<qint64> mateCountOfCategory(const QString& category) {
    static const QString prefix = QStringLiteral("Matt in ");
    if (!category.startsWith(prefix)) return std::nullopt;
    const QString rest = category.mid(prefix.size());
    if (rest.isEmpty()) return std::nullopt;
    // The digit check rejects signs, spaces and "Matt in -3", which toLongLong alone would accept.
    for (const QChar c : rest)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const qint64 n = rest.toLongLong(&ok);
    // This still fails on overflow, for example a twenty-five-digit count.
    if (!ok) return std::nullopt;
    return n;
}

std::optional<qint64> mateMovesLeft(const OnlinePuzzle* onlinePuzzle, const QString& presetCategory,
                                    qint64 playerMovesMade, std::optional<qint64> provenLineMate) {
    std::optional<qint64> n;
    if (onlinePuzzle) {
        if (!onlinePuzzle->isMatePuzzle()) return std::nullopt;
        n = onlinePuzzle->targetMateMoves();
        // Without a target, the solution holds both sides' moves: with 5 moves (user, reply, user,
        // reply, user), (5 + 1) / 2 gives 3 user moves.
        if (!n) n = (static_cast<qint64>(onlinePuzzle->solutionMoves.size()) + 1) / 2;
    } else {
        n = mateCountOfCategory(presetCategory);
        if (!n) n = provenLineMate;
        if (!n) return std::nullopt;
    }
    // With n = 3 and 2 moves made, 1 is left; with 4 made, the result is still clamped to 1.
    return std::max<qint64>(*n - playerMovesMade, 1);
}

MoveKind classifyMove(const Position& before, const Move& move, const std::vector<Move>& line,
                      int step, std::optional<qint64> mateMovesLeft, bool weighsAlternatives) {
    const MoveGenerator generator;
    Position after = before;
    after.makeMove(move);
    // Mate and stalemate are tested before the line, so a mate counts even when it is off the
    // line.
    if (!generator.hasLegalMove(after))
        return generator.isInCheck(after.sideToMove, after) ? MoveKind::mates
                                                            : MoveKind::stalemates;
    if (step >= 0 && static_cast<std::size_t>(step) < line.size() && line[step] == move) {
        if (static_cast<std::size_t>(step) + 1 < line.size()) return MoveKind::lineMove;
        // A mate puzzle is solved on a board that is mate, not where a line that did not
        // reach the mate runs out.
        return mateMovesLeft ? MoveKind::verify : MoveKind::lastLineMove;
    }
    // Any off-line move in a mate puzzle goes to proof or search, never straight to wrong.
    if (mateMovesLeft) return MoveKind::verify;
    const bool hasLineMove = step >= 0 && static_cast<std::size_t>(step) < line.size();
    // Weighing needs both the caller's consent and a line move at this step to compare against;
    // otherwise the move is offLine.
    return weighsAlternatives && hasLineMove ? MoveKind::weigh : MoveKind::offLine;
}

Verification judgeVerification(bool isMate, std::optional<int> mateInMoves, qint64 n) {
    if (!isMate) return {false, messages::noMate};
    if (!mateInMoves) return {false, messages::mateTooSlow};
    const int m = *mateInMoves;
    // A negative m means the opponent is mated in -m moves, so the user needs 1 - m in all: with n
    // = 3, m = -2 gives 3 and is accepted, while m = -3 gives 4 and falls through to mateTooSlow.
    if (m < 0 && 1 - m <= n) return {true, messages::alternativeMate};
    // Reached by a mate that is too long, or by m = 0.
    if (m < 1) return {false, messages::mateTooSlow};
    return {false, messages::opponentMates(m)};
}

Verification judgeUnprovenMove(bool isMate, std::optional<int> mateInMoves, int score, qint64 n) {
    const Verification searched = judgeVerification(isMate, mateInMoves, n);
    // The search's mate may be longer than the shortest one; only a proof could say it is
    // too slow.
    if (searched.accepted || (isMate && mateInMoves && *mateInMoves < 0))
        return {true, messages::engineSeesMate};
    // The score is the opponent's, so a score of -350 is +350 for the user and clears the 300
    // threshold.
    if (!isMate && -score >= kDecisiveAdvantage) return {true, messages::engineSeesWin};
    return searched;
}

bool isAlternative(int moveScore, int lineMoveScore) {
    const GameEvaluation move{moveScore};
    const GameEvaluation lineMove{lineMoveScore};
    // A mating line move can only be matched by another mate, of any length.
    if (lineMove.isMate() && lineMoveScore > 0) return move.isMate() && moveScore > 0;
    // With line chances of 0.8, a move with 0.72 passes because it is at least 0.7.
    return move.winningChances() >= lineMove.winningChances() - kAlternativeMargin;
}

std::vector<TrainingRecord> recordAttempt(std::vector<TrainingRecord> records,
                                          const TrainerAttempt& attempt,
                                          std::optional<TrainingOutcome> outcome,
                                          const QDateTime& now) {
    // An explicit outcome, such as failed, wins over the count of mistakes and hints.
    const TrainingOutcome result =
        outcome.value_or(attempt.mistakes == 0 && attempt.hints == 0 ? TrainingOutcome::clean
                                                                     : TrainingOutcome::withHelp);
    // For example, 90500 ms gives 90.5 seconds.
    const double seconds = static_cast<double>(attempt.startedAt.msecsTo(now)) / 1000.0;

    TrainingRecord record;
    const auto existing =
        std::find_if(records.begin(), records.end(),
                     [&](const TrainingRecord& r) { return r.key == attempt.key; });
    if (existing != records.end()) {
        // The existing record is copied so that its counters keep accumulating.
        record = *existing;
    } else {
        record.key = attempt.key;
        record.lastPlayed = now;
    }
    record.title = attempt.title;
    record.motifs = attempt.motifs;
    record.reference = attempt.reference;
    record.attempts += 1;
    record.mistakes += attempt.mistakes;
    record.hints += attempt.hints;
    switch (result) {
    case TrainingOutcome::clean:
        record.cleanSolves += 1;
        break;
    case TrainingOutcome::withHelp:
        record.helpedSolves += 1;
        break;
    case TrainingOutcome::failed:
        record.failures += 1;
        break;
    }
    // A failed attempt leaves both time fields unchanged.
    if (result != TrainingOutcome::failed) {
        record.lastSeconds = seconds;
        record.bestSeconds = record.bestSeconds ? std::min(*record.bestSeconds, seconds) : seconds;
    }
    record.lastPlayed = now;
    record.lastOutcome = result;

    // Every entry with this key is removed, duplicates included, so after the insert the key
    // appears exactly once, at the front.
    std::erase_if(records, [&](const TrainingRecord& r) { return r.key == attempt.key; });
    records.insert(records.begin(), std::move(record));
    return records;
}

std::optional<std::size_t> pickMotifCandidate(const std::vector<QString>& keys,
                                              const std::vector<TrainingRecord>& records) {
    struct Rank {
        int priority;
        std::optional<QDateTime> lastPlayed; // none: the most distant past
        std::size_t index;
    };
    std::vector<Rank> ranks;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto record = std::find_if(records.begin(), records.end(),
                                         [&](const TrainingRecord& r) { return r.key == keys[i]; });
        if (record == records.end()) {
            ranks.push_back({0, std::nullopt, i});
        } else {
            // Any last outcome other than clean, including help and failure, ranks in the middle
            // group.
            const int priority = record->lastOutcome == TrainingOutcome::clean ? 2 : 1;
            ranks.push_back({priority, record->lastPlayed, i});
        }
    }
    std::stable_sort(ranks.begin(), ranks.end(), [](const Rank& a, const Rank& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        // A missing date sorts before every real date; two missing dates compare equal, and
        // stable_sort then keeps the keys' order.
        if (!a.lastPlayed || !b.lastPlayed) return !a.lastPlayed && b.lastPlayed;
        return *a.lastPlayed < *b.lastPlayed;
    });
    // No keys means no candidate.
    if (ranks.empty()) return std::nullopt;
    return ranks.front().index;
}

bool libraryPuzzleMatches(const LibraryPuzzle& puzzle, const QString& query, bool favoritesOnly,
                          const std::optional<QString>& motif) {
    if (favoritesOnly && !puzzle.isFavorite) return false;
    if (motif &&
        std::find(puzzle.motifs.begin(), puzzle.motifs.end(), *motif) == puzzle.motifs.end())
        return false;
    return puzzle.matches(query);
}

std::vector<LibraryPuzzle> filteredLibrary(const std::vector<LibraryPuzzle>& puzzles,
                                           const QString& query, bool favoritesOnly,
                                           const std::optional<QString>& motif) {
    std::vector<LibraryPuzzle> result;
    for (const LibraryPuzzle& puzzle : puzzles)
        if (libraryPuzzleMatches(puzzle, query, favoritesOnly, motif)) result.push_back(puzzle);
    return result;
}

std::vector<QString> libraryMotifs(const std::vector<LibraryPuzzle>& puzzles) {
    // The set also drops duplicates shared by several puzzles.
    std::set<QString> motifs; // QString's operator< compares UTF-16 code units, not the locale
    for (const LibraryPuzzle& puzzle : puzzles)
        motifs.insert(puzzle.motifs.begin(), puzzle.motifs.end());
    return {motifs.begin(), motifs.end()};
}

} // namespace sendrovi::app::trainerRules
