#pragma once

// The tactics trainer's rules that need no view model: training keys, the count of mate moves
// left, how a move is judged, how a finished attempt changes the training records, which
// puzzle of a motif comes next, and the library filter.

#include "models/LibraryPuzzle.h"
#include "models/OnlinePuzzle.h"
#include "models/TrainingRecord.h"
#include "rules/Move.h"
#include "rules/Position.h"
#include "viewmodel/TrainerAttempt.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace sendrovi::app {

namespace trainerRules {

// The user-visible verdicts of a judged move.
namespace messages {
inline const QString mate = QStringLiteral(QT_TR_NOOP("Schachmatt! Rätsel gelöst! 🏆"));
inline const QString stalemateByUser =
    QStringLiteral(QT_TR_NOOP("Patt! Die Aufgabe verlangt Schachmatt."));
inline const QString stalemateByReply = QStringLiteral(QT_TR_NOOP("Patt!"));
inline const QString lineCompleted =
    QStringLiteral(QT_TR_NOOP("Taktische Lösung erfolgreich abgeschlossen! 🏆"));
// The wrong-move banner's title already says "Nicht der beste Zug"; the verdict says why.
inline const QString notReference =
    QStringLiteral(QT_TR_NOOP("Dieser Zug weicht von der Referenzlösung ab."));
inline const QString alternativeMate =
    QStringLiteral(QT_TR_NOOP("Alternative richtige Mattführung! Starker Zug!"));
inline const QString noMate =
    QStringLiteral(QT_TR_NOOP("Dieser Zug führt nicht zur geforderten Mattführung."));
inline const QString mateTooSlow = QStringLiteral(
    QT_TR_NOOP("Matt ist noch möglich, aber nicht innerhalb der geforderten Zügezahl."));
QString opponentMates(qint64 moves); // "Vorsicht: … ein Matt in m."
} // namespace messages

QString presetKey(const QString& fen);
QString libraryKey(const QUuid& id); // upper-case UUID text without braces
QString onlineKey(const QString& id);

// n of a category "Matt in n" (a non-empty decimal integer after the prefix), else none.
std::optional<qint64> mateCountOfCategory(const QString& category);

// Mate moves the user still has to find: from the online puzzle when one is on the board, else
// from the preset's category; never below 1; none for puzzles that are not mate puzzles.
std::optional<qint64> mateMovesLeft(const OnlinePuzzle* onlinePuzzle, const QString& presetCategory,
                                    qint64 playerMovesMade);

// How the user's legal move in `before` is judged, before any search.
enum class MoveKind {
    stalemates,   // wrong: the opponent has no move and is not in check
    mates,        // solved, whatever the line says
    lineMove,     // correct, a reply follows
    lastLineMove, // correct, and the line is finished
    offLine,      // wrong: not a mate puzzle
    verify,       // a mate puzzle: the mate prover decides
};
MoveKind classifyMove(const Position& before, const Move& move, const std::vector<Move>& line,
                      int step, std::optional<qint64> mateMovesLeft);

// The verdict of a short search on a move off the line with `n` mate moves left: it names what
// is wrong with a move the mate prover refused, and decides when the prover ran out of time.
// `mateInMoves` is seen from the opponent, who moves next (negative: the opponent is mated).
struct Verification {
    bool accepted = false;
    QString message;
};
Verification judgeVerification(bool isMate, std::optional<int> mateInMoves, qint64 n);

// Folds a closed attempt into the records: the record moves to the front, once. Without an
// outcome it is clean when the attempt had no mistakes and no hints, else with help.
std::vector<TrainingRecord> recordAttempt(std::vector<TrainingRecord> records,
                                          const TrainerAttempt& attempt,
                                          std::optional<TrainingOutcome> outcome,
                                          const QDateTime& now);

// Index of the candidate key that most needs practice: never trained, then not solved cleanly
// last time, then clean; each group longest unplayed first; ties keep the given order.
std::optional<std::size_t> pickMotifCandidate(const std::vector<QString>& keys,
                                              const std::vector<TrainingRecord>& records);

// Whether the entry passes the favourites switch, carries the motif (when one is chosen) and
// matches the search.
bool libraryPuzzleMatches(const LibraryPuzzle& puzzle, const QString& query, bool favoritesOnly,
                          const std::optional<QString>& motif);
std::vector<LibraryPuzzle> filteredLibrary(const std::vector<LibraryPuzzle>& puzzles,
                                           const QString& query, bool favoritesOnly,
                                           const std::optional<QString>& motif);
// Every motif of the library once, in plain text order (goal labels not included).
std::vector<QString> libraryMotifs(const std::vector<LibraryPuzzle>& puzzles);

} // namespace trainerRules
} // namespace sendrovi::app
