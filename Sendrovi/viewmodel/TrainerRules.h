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
// Moves accepted on the search's word where neither the endgame tables nor the mate prover
// could decide in time.
inline const QString engineSeesMate = QStringLiteral(
    QT_TR_NOOP("Starker Zug! Laut Engine bleibt das Matt erzwungen (Einschätzung der Engine, "
               "nicht bewiesen)."));
inline const QString engineSeesWin = QStringLiteral(
    QT_TR_NOOP("Starker Zug! Laut Engine bleibt der Gewinn entscheidend (Einschätzung der "
               "Engine, nicht bewiesen)."));
inline const QString alternativeMove = QStringLiteral(
    QT_TR_NOOP("Auch gut! Laut Engine ist dieser Zug fast so stark wie der Zug der "
               "Lösungsreferenz."));
// The board's patience ran out before the engine answered: nothing is decided.
inline const QString moveNotJudged = QStringLiteral(
    QT_TR_NOOP("Die Engine brauchte zu lange; dieser Zug bleibt unbewertet. Bitte noch einmal "
               "versuchen."));
inline const QString lineNotFound = QStringLiteral(
    QT_TR_NOOP("Die Engine brauchte zu lange; die Aufgabe hat noch keine Lösungsreferenz."));
} // namespace messages

// A move off the line of a puzzle without a mate is an alternative, not a mistake, while its
// winning chances (the scale of the game analysis) stay within this margin of the line move's:
// less than the analysis would call an inaccuracy.
inline constexpr double kAlternativeMargin = 0.1;
// From here on (centipawns for the user) the search sees a decisive win: the usual threshold
// of a decisive advantage (+−), three pawns.
inline constexpr int kDecisiveAdvantage = 300;

QString presetKey(const QString& fen);
QString libraryKey(const QUuid& id); // upper-case UUID text without braces
QString onlineKey(const QString& id);

// n of a category "Matt in n" (a non-empty decimal integer after the prefix), else none.
std::optional<qint64> mateCountOfCategory(const QString& category);

// Mate moves the user still has to find: from the online puzzle when one is on the board, else
// from the preset's category, else from the mate its line was proven to be (a puzzle without a
// mate count whose line is a forced mate); never below 1; none for puzzles without a mate.
std::optional<qint64> mateMovesLeft(const OnlinePuzzle* onlinePuzzle, const QString& presetCategory,
                                    qint64 playerMovesMade,
                                    std::optional<qint64> provenLineMate = std::nullopt);

// How the user's legal move in `before` is judged, before any search.
enum class MoveKind {
    stalemates,   // wrong: the opponent has no move and is not in check
    mates,        // solved, whatever the line says
    lineMove,     // correct, a reply follows
    lastLineMove, // correct, and the line is finished (not in a mate puzzle: that ends in mate)
    offLine,      // wrong: not a mate puzzle, and the line is the only answer (online puzzles)
    verify,       // a mate puzzle: tables, the mate prover or the search decide
    weigh,        // another puzzle: weighed against the line's move by the search
};
MoveKind classifyMove(const Position& before, const Move& move, const std::vector<Move>& line,
                      int step, std::optional<qint64> mateMovesLeft,
                      bool weighsAlternatives = false);

// The verdict on a move off the line with `n` mate moves left, from a mate as a search reports
// it: it names what is wrong with a move the tables or the prover refused. `mateInMoves` is
// seen from the opponent, who moves next (negative: the opponent is mated).
struct Verification {
    bool accepted = false;
    QString message;
};
Verification judgeVerification(bool isMate, std::optional<int> mateInMoves, qint64 n);
// The verdict when neither the tables nor the prover decided in time: never wrong for want of
// a proof. Accepted, as the engine's judgement, while the search still sees a forced mate of
// the user (of any length) or a decisive win; `score` is seen from the opponent.
Verification judgeUnprovenMove(bool isMate, std::optional<int> mateInMoves, int score, qint64 n);
// Whether a move off the line is as good as the line's move, both scores seen from the user:
// a mate of the line must be answered by a mate; otherwise the winning chances may fall short
// by kAlternativeMargin.
bool isAlternative(int moveScore, int lineMoveScore);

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
