/*
 * Tests of the trainer's rule functions: how training keys are formed, how many mate moves remain,
 * how a played move is sorted into an outcome, how verification and search results become
 * verdicts, when a move counts as an alternative, how attempts fold into training records, which
 * motif puzzle comes next and how the library is filtered. Every test calls the functions directly
 * with hand-built positions, records and puzzles, and checks the returned values, so no view model
 * or stored file takes part.
 */
#include "viewmodel/TrainerRules.h"
#include "FixedTime.h"
#include "TestMoves.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace sendrovi;
using namespace sendrovi::app;
using namespace sendrovi::app::trainerRules;
using sendrovi::app::testing::uci;

namespace {

using sendrovi::testing::at;

// Only the key, mistakes, hints and start vary; title, motif "Gabel" and the preset reference stay
// fixed. The finish time given to recordAttempt minus startedAt is the attempt's duration: started
// at 100 and recorded at 130 gives lastSeconds 30.
TrainerAttempt attempt(const QString& key, int mistakes, int hints, double startedAt) {
    return {key,
            QStringLiteral("Titel"),
            {QStringLiteral("Gabel")},
            TrainingReference::preset(QStringLiteral("Titel")),
            at(startedAt),
            mistakes,
            hints};
}

} // namespace

// The preset key keeps the FEN as given, the library key writes the UUID in upper case without
// braces, and the online key keeps the id's case after "lichess:".
TEST(TrainerRules, TrainingKeys) {
    EXPECT_EQ(presetKey(QStringLiteral("8/8/8/8/8/8/8/K6k w - - 0 1")),
              "preset:8/8/8/8/8/8/8/K6k w - - 0 1");
    EXPECT_EQ(libraryKey(QUuid(QStringLiteral("{1b4e28ba-2fa1-11d2-883f-0016d3cca427}"))),
              "library:1B4E28BA-2FA1-11D2-883F-0016D3CCA427");
    EXPECT_EQ(onlineKey(QStringLiteral("a1B2c")), "lichess:a1B2c");
}

TEST(TrainerRules, MateMovesLeft) {
    // Only the exact German form with a positive whole number is read. A missing number, trailing
    // letters, a minus sign or a lower-case "matt" all give no count.
    EXPECT_EQ(mateCountOfCategory(QStringLiteral("Matt in 3")), 3);
    for (const char* text : {"Matt in ", "Matt in 2a", "Matt in -2", "matt in 2", "Taktik"})
        EXPECT_EQ(mateCountOfCategory(QString::fromUtf8(text)), std::nullopt) << text;

    // The count minus the moves already played, but never below 1: 3 less 1 is 2, while 3 less 7
    // is held at 1.
    EXPECT_EQ(mateMovesLeft(nullptr, QStringLiteral("Matt in 3"), 0), 3);
    EXPECT_EQ(mateMovesLeft(nullptr, QStringLiteral("Matt in 3"), 1), 2);
    EXPECT_EQ(mateMovesLeft(nullptr, QStringLiteral("Matt in 3"), 7), 1) << "never below 1";
    EXPECT_EQ(mateMovesLeft(nullptr, QStringLiteral("Taktik"), 0), std::nullopt);

    // For an online puzzle, its themes and solution decide and the category text is ignored. Five
    // solution moves with a plain "mate" theme are expected to give 3, and "mateIn2" with one move
    // played gives 1.
    OnlinePuzzle online;
    online.solutionMoves.resize(5);
    online.themes = {QStringLiteral("mate"), QStringLiteral("short")};
    EXPECT_EQ(mateMovesLeft(&online, QStringLiteral("Lichess"), 0), 3);
    online.themes = {QStringLiteral("mateIn2"), QStringLiteral("mate")};
    EXPECT_EQ(mateMovesLeft(&online, QStringLiteral("Lichess"), 1), 1);
    online.themes = {QStringLiteral("fork")};
    EXPECT_EQ(mateMovesLeft(&online, QStringLiteral("Matt in 2"), 0), std::nullopt)
        << "the online puzzle decides, not the category";
    // The fourth argument is a proven mate length. It does not turn the fork puzzle into a mate.
    // For a puzzle without a count it gives 4 less 1 = 3, while a category count of 5 less 1 = 4
    // wins over it.
    EXPECT_EQ(mateMovesLeft(&online, QStringLiteral("Lichess"), 0, 3), std::nullopt);

    // A puzzle without a mate count whose line was proven a mate counts as one.
    EXPECT_EQ(mateMovesLeft(nullptr, QStringLiteral("Taktik"), 1, 4), 3);
    EXPECT_EQ(mateMovesLeft(nullptr, QStringLiteral("Matt in 5"), 1, 4), 4) << "the count wins";
}

TEST(TrainerRules, MoveOutcomes) {
    // White: Qb7/Kc6 set-up with mates, stalemates and quiet moves.
    const Position position = *Position::fromFEN("k7/8/2K5/8/8/8/8/1Q6 w - - 0 1");
    const Move mate = uci("b1b7", position);
    const Move stalemate = uci("b1b6", position);
    const Move quiet = uci("b1b2", position);
    const Move other = uci("b1e4", position);
    const std::vector<Move> line{quiet, uci("a8a7", [&] {
                                     Position p = position;
                                     p.makeMove(quiet);
                                     return p;
                                 }())};
    struct Case {
        Move move;
        std::vector<Move> line;
        int step;
        std::optional<qint64> mateLeft;
        MoveKind expected;
        bool weighs = false; // the line is the trainer's own
    };
    // Read the cases together. A move off the line goes to verification when a mate count is known
    // and is off the line when none is. With the weighing flag and no count it is weighed instead.
    // Past the line's end (step 2) nothing remains to compare it with.
    const Case cases[] = {
        {mate, line, 0, 2, MoveKind::mates}, // any mate solves
        {mate, {}, 0, std::nullopt, MoveKind::mates},
        {stalemate, line, 0, 2, MoveKind::stalemates},
        {quiet, line, 0, 2, MoveKind::lineMove},
        {quiet, {quiet}, 0, std::nullopt, MoveKind::lastLineMove},
        {other, line, 0, 2, MoveKind::verify},
        {other, line, 0, std::nullopt, MoveKind::offLine},
        {quiet, line, 2, std::nullopt, MoveKind::offLine}, // the line is used up
        {quiet, {}, 0, 1, MoveKind::verify},
        // A mate puzzle is not solved where a line that stops short of the mate runs out.
        {quiet, {quiet}, 0, 2, MoveKind::verify},
        {other, line, 0, std::nullopt, MoveKind::weigh, true},
        {other, line, 0, 2, MoveKind::verify, true},
        {quiet, {quiet}, 0, std::nullopt, MoveKind::lastLineMove, true},
        {quiet, line, 2, std::nullopt, MoveKind::offLine, true}, // nothing to weigh it against
    };
    for (const Case& c : cases)
        EXPECT_EQ(classifyMove(position, c.move, c.line, c.step, c.mateLeft, c.weighs), c.expected)
            << c.move.uci();
}

TEST(TrainerRules, VerificationVerdicts) {
    struct Case {
        bool isMate;
        std::optional<int> m;
        qint64 n;
        bool accepted;
        QString message;
    };
    // m is the mate found after the move, n the moves allowed. Negative m means the opponent is
    // mated and is accepted while -m is below n: -1 against 2 and -2 against 3 pass, but -2
    // against 2 is too slow. Positive m means the opponent mates, and the message names that
    // count.
    const Case cases[] = {
        {true, -1, 2, true, messages::alternativeMate}, // mated after one more move
        {true, -2, 3, true, messages::alternativeMate},
        {true, -2, 2, false, messages::mateTooSlow},
        {true, 0, 2, false, messages::mateTooSlow},
        {true, std::nullopt, 2, false, messages::mateTooSlow},
        {false, std::nullopt, 2, false, messages::noMate},
        {true, 3, 2, false,
         QStringLiteral("Vorsicht: Dieser Zug erlaubt dem Gegner ein Matt in 3.")},
    };
    for (const Case& c : cases) {
        const Verification verdict = judgeVerification(c.isMate, c.m, c.n);
        EXPECT_EQ(verdict.accepted, c.accepted) << c.m.value_or(99) << " " << c.n;
        EXPECT_EQ(verdict.message, c.message) << c.m.value_or(99) << " " << c.n;
    }
}

// Without a proof the search decides, and never against a move for want of one.
TEST(TrainerRules, UnprovenVerdicts) {
    struct Case {
        bool isMate;
        std::optional<int> m;
        int score; // the opponent's view
        qint64 n;
        bool accepted;
        QString message;
    };
    // The score is taken from the opponent's side, so lower is better for the solver. -300 is
    // accepted as a win, -299 is not. An unproven mate in 6 is accepted even though 2 was asked.
    const Case cases[] = {
        {true, -1, -29997, 2, true, messages::engineSeesMate},
        {true, -6, -29989, 2, true, messages::engineSeesMate}, // longer than asked, unproven
        {false, std::nullopt, -300, 3, true, messages::engineSeesWin},
        {false, std::nullopt, -299, 3, false, messages::noMate},
        {false, std::nullopt, 400, 3, false, messages::noMate},
        {true, 2, 29997, 3, false,
         QStringLiteral("Vorsicht: Dieser Zug erlaubt dem Gegner ein Matt in 2.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        const Verification verdict = judgeUnprovenMove(c.isMate, c.m, c.score, c.n);
        EXPECT_EQ(verdict.accepted, c.accepted);
        EXPECT_EQ(verdict.message, c.message);
    }
}

TEST(TrainerRules, AlternativesWithinTheMargin) {
    struct Case {
        int move;
        int lineMove;
        bool alternative;
    };
    // The allowed gap grows with the line's score: 750 against 1000 passes, 650 does not. Once the
    // line's score is a mate, 900 fails while 29990 passes.
    const Case cases[] = {
        {43, 42, true},       {42, 43, true},     {-20, 40, false}, // 0.11 below near equality
        {750, 1000, true},    {650, 1000, false}, // a margin that grows as the position is won
        {29990, 29995, true}, {900, 29995, false}, // the line mates: only a mate will do
        {-400, -29990, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isAlternative(c.move, c.lineMove), c.alternative) << c.move << " " << c.lineMove;
}

TEST(TrainerRules, AttemptsFoldIntoRecords) {
    const QString key = QStringLiteral("preset:k");
    // recordAttempt returns a new list. A first clean attempt started at 0 and recorded at 12 sets
    // both best and last time to 12 seconds.
    auto records = recordAttempt({}, attempt(key, 0, 0, 0), std::nullopt, at(12));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].attempts, 1);
    EXPECT_EQ(records[0].cleanSolves, 1);
    EXPECT_EQ(records[0].lastOutcome, TrainingOutcome::clean);
    EXPECT_EQ(records[0].bestSeconds, 12.0);
    EXPECT_EQ(records[0].lastSeconds, 12.0);

    // Slower with a hint: with help, the best time stays.
    records = recordAttempt(records, attempt(key, 0, 2, 100), std::nullopt, at(130));
    EXPECT_EQ(records[0].helpedSolves, 1);
    EXPECT_EQ(records[0].hints, 2);
    EXPECT_EQ(records[0].bestSeconds, 12.0);
    EXPECT_EQ(records[0].lastSeconds, 30.0);
    EXPECT_EQ(records[0].lastOutcome, TrainingOutcome::withHelp);

    // A failure counts but keeps both times; another key goes to the front.
    records = recordAttempt(records, attempt(QStringLiteral("lichess:x"), 1, 0, 200),
                            TrainingOutcome::failed, at(205));
    records = recordAttempt(records, attempt(key, 3, 0, 300), TrainingOutcome::failed, at(400));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].key, key);
    EXPECT_EQ(records[0].attempts, 3);
    EXPECT_EQ(records[0].failures, 1);
    EXPECT_EQ(records[0].mistakes, 3);
    EXPECT_EQ(records[0].lastSeconds, 30.0);
    EXPECT_EQ(records[0].lastPlayed, at(400));
    EXPECT_EQ(records[1].key, "lichess:x");

    // A key found twice ends up once, at the front.
    records.push_back(records[0]);
    records = recordAttempt(records, attempt(key, 0, 0, 500), std::nullopt, at(510));
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [&](const TrainingRecord& r) { return r.key == key; }),
              1);
    EXPECT_EQ(records[0].key, key);
}

TEST(TrainerRules, MotifCandidatePriority) {
    auto record = [](const char* key, TrainingOutcome outcome, double played) {
        TrainingRecord r;
        r.key = QString::fromUtf8(key);
        r.lastOutcome = outcome;
        r.lastPlayed = at(played);
        return r;
    };
    const std::vector<TrainingRecord> records{
        record("a", TrainingOutcome::clean, 10), record("b", TrainingOutcome::failed, 50),
        record("c", TrainingOutcome::withHelp, 20), record("d", TrainingOutcome::clean, 5)};
    using Keys = std::vector<QString>;
    // The returned value is an index into the keys. A key with no record comes first. Otherwise
    // the not-clean record with the oldest lastPlayed wins, c at 20 before b at 50. Only if all
    // are clean does the oldest clean one win, d at 5 before a at 10. Unknown keys tie and keep
    // the first, and an empty list gives nothing.
    EXPECT_EQ(pickMotifCandidate(Keys{"a", "b", "new", "c"}, records), 2u) << "never trained";
    EXPECT_EQ(pickMotifCandidate(Keys{"a", "b", "c"}, records), 2u) << "oldest not clean";
    EXPECT_EQ(pickMotifCandidate(Keys{"a", "d"}, records), 1u) << "oldest clean";
    EXPECT_EQ(pickMotifCandidate(Keys{"x", "y"}, records), 0u) << "ties keep their order";
    EXPECT_EQ(pickMotifCandidate(Keys{}, records), std::nullopt);
}

TEST(TrainerRules, LibraryFilter) {
    auto puzzle = [](const char* title, std::vector<QString> motifs, bool favorite) {
        LibraryPuzzle p;
        p.id = QUuid::createUuid();
        p.title = QString::fromUtf8(title);
        p.motifs = std::move(motifs);
        p.isFavorite = favorite;
        return p;
    };
    const std::vector<LibraryPuzzle> library{
        puzzle("Réti", {QStringLiteral("Studie"), QStringLiteral("Gabel")}, true),
        puzzle("Zwei", {QStringLiteral("Gabel")}, false),
        puzzle("Drei", {QStringLiteral("Fesselung")}, true)};
    auto titles = [](const std::vector<LibraryPuzzle>& puzzles) {
        QStringList result;
        for (const auto& p : puzzles)
            result << p.title;
        return result.join(',');
    };
    // The arguments are the search text, favourites only, and a motif. Blank search text matches
    // everything, and "reti" finds "Réti", so the search ignores case and that accent. The motif
    // must match exactly, and libraryMotifs lists each motif once, sorted.
    EXPECT_EQ(titles(filteredLibrary(library, QStringLiteral("  "), false, {})), "Réti,Zwei,Drei");
    EXPECT_EQ(titles(filteredLibrary(library, {}, true, {})), "Réti,Drei");
    EXPECT_EQ(titles(filteredLibrary(library, {}, false, QStringLiteral("Gabel"))), "Réti,Zwei");
    EXPECT_EQ(titles(filteredLibrary(library, {}, false, QStringLiteral("gabel"))), "")
        << "the motif is compared exactly";
    EXPECT_EQ(
        titles(filteredLibrary(library, QStringLiteral("reti"), true, QStringLiteral("Gabel"))),
        "Réti");
    EXPECT_EQ(libraryMotifs(library), (std::vector<QString>{"Fesselung", "Gabel", "Studie"}));
}
