// The trainer's verdicts where a proof is long or missing: mates of the built-in endgame
// tables, moves the mate prover cannot settle in time, and puzzles without a mate count.
#include "PlayFixture.h"
#include "TableWaiting.h"

#include "evaluation/EndgameTablebase.h"
#include "evaluation/FourManTables.h"
#include "rules/MoveGenerator.h"
#include "viewmodel/TrainerRules.h"
#include "viewmodel/TrainerSearches.h"

#include <QDeadlineTimer>
#include <QThread>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::app;
using namespace sendrovi::app::testing;

namespace {

bool isAccepted(TrainerState state) {
    return state == TrainerState::correctMove || state == TrainerState::alternativeCorrectMove ||
           state == TrainerState::solved;
}

bool isMate(const Position& position) {
    const MoveGenerator generator;
    return !generator.hasLegalMove(position) && generator.isInCheck(position.sideToMove, position);
}

// Puts a position into the library with a goal and trains it: "Matt in n", or "Taktik" without.
void trainFromLibrary(PlayFixture& f, const char* fen, std::optional<qint64> mateIn) {
    auto& vm = f.vm();
    vm.setActiveMode(AppMode::solver);
    vm.loadFEN(QString::fromUtf8(fen));
    const auto entry = vm.saveCurrentPositionToLibrary(QStringLiteral("Aufgabe"), {}, {}, {},
                                                       mateIn, {});
    ASSERT_TRUE(entry);
    vm.trainLibraryPuzzle(*entry);
    f.settle();
    ASSERT_FALSE(vm.isSolving());
}

// A view model whose mate proofs get no time at all: what the search says decides.
SolverViewModel& makeWithoutProofTime(PlayFixture& f) {
    auto services = f.services();
    services.trainerProofBudget = TrainerProofBudget{0, 0, 0};
    f.model = std::make_unique<SolverViewModel>(services);
    return f.vm();
}

// Plays the shown solution with "Lösung" and lets each reply come, at most `moves` times.
void playSolution(PlayFixture& f, int moves) {
    for (int i = 0; i < moves && f.vm().trainerState() != TrainerState::solved; ++i) {
        f.vm().showTrainerSolution();
        f.settle();
        f.advance(0.4);
        f.settle();
    }
}

// A machine many times slower than this one: one core shared by the work and `spinners` busy
// threads, so that the work gets a fraction of it (and less the busier the machine already is).
class SlowMachine {
public:
    explicit SlowMachine(int spinners) : core_(sched_getcpu()) {
        for (int i = 0; i < spinners; ++i)
            spinners_.emplace_back([this] {
                pinToCore();
                while (!done_.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~SlowMachine() { done_.store(true); }
    // Runs `work` on a thread on that core.
    template <typename Work> void run(Work work) {
        std::thread([&] {
            pinToCore();
            work();
        }).join();
    }

private:
    void pinToCore() const {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(core_, &set);
        pthread_setaffinity_np(pthread_self(), sizeof(set), &set);
    }

    int core_;
    std::atomic<bool> done_{false};
    std::vector<std::jthread> spinners_;
};

} // namespace

// A library mate of KQK or KRK: 7 of 8 right moves were refused after 11 s each, once the
// prover's 10 s ran out and a search found no mate; "Lösung" then ended on a board that was not
// mate. The tables know every distance: each first move is judged as they say, without an
// engine, and the line they give ends in mate.
TEST(TrainerVerdicts, TableMatesAreJudgedByTheTablesDistance) {
    auto& tables = EndgameTablebase::shared();
    tables.prepare();
    QDeadlineTimer deadline(180'000);
    while (!(tables.isReady(TablebaseMaterial::kqk) && tables.isReady(TablebaseMaterial::krk)) &&
           !deadline.hasExpired())
        QThread::msleep(20);
    ASSERT_TRUE(tables.isReady(TablebaseMaterial::kqk) && tables.isReady(TablebaseMaterial::krk));

    struct Case {
        const char* fen;
        int mateIn;
    };
    const Case cases[] = {
        {"8/8/8/4k3/8/8/8/KQ6 w - - 0 1", 10},
        {"8/8/8/3k4/8/8/8/R3K3 w - - 0 1", 17},
        {"8/8/8/3k4/8/8/8/R3K3 w - - 0 1", 20},
    };
    PlayFixture f;
    f.make();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " Matt in " + std::to_string(c.mateIn));
        const Position start = *Position::fromFEN(c.fen);
        const std::size_t enginesBefore = f.harness.backend->otherEngines().searchEngineThreads.size();
        trainFromLibrary(f, c.fen, c.mateIn);
        auto& vm = f.vm();
        const auto truth = tables.probe(start);
        ASSERT_TRUE(truth && truth->pliesToMate);
        EXPECT_EQ(vm.trainerSolutionPv().size(), static_cast<std::size_t>(*truth->pliesToMate));

        int right = 0;
        for (const Move& move : MoveGenerator().generateLegalMoves(start)) {
            SCOPED_TRACE(move.uci());
            Position after = start;
            after.makeMove(move);
            const auto answer = tables.probe(after);
            ASSERT_TRUE(answer);
            const bool keepsMate = answer->outcome == TablebaseResult::Outcome::loss &&
                                   1 + (answer->pliesToMate.value_or(0) + 1) / 2 <= c.mateIn;
            f.tap(move.uci().c_str());
            f.settle();
            if (keepsMate) {
                ++right;
                EXPECT_TRUE(isAccepted(vm.trainerState()))
                    << vm.trainerFeedbackMessage().value_or(QString()).toStdString();
                vm.resetCurrentTrainerPuzzle();
                f.settle();
            } else {
                EXPECT_EQ(vm.trainerState(), TrainerState::wrongMove);
                vm.undoTrainerWrongMove();
            }
        }
        EXPECT_GE(right, 8);
        EXPECT_EQ(f.harness.backend->otherEngines().searchEngineThreads.size(), enginesBefore)
            << "the tables answer without a search";

        // "Lösung" all the way: the last move mates.
        vm.resetCurrentTrainerPuzzle();
        f.settle();
        playSolution(f, c.mateIn);
        EXPECT_EQ(vm.trainerState(), TrainerState::solved);
        EXPECT_EQ(vm.trainerFeedbackMessage(), trainerRules::messages::mate);
        EXPECT_TRUE(isMate(vm.displayedPosition())) << f.fen();
    }
}

// Where neither the tables nor the prover decide in time, the search does, and it never calls a
// move wrong for want of a proof: a forced mate it sees, or a decisive win, is accepted as the
// engine's judgement; a move that gives the advantage away is still refused.
TEST(TrainerVerdicts, UnprovenMovesAreJudgedByTheSearch) {
    PlayFixture f;
    auto& vm = makeWithoutProofTime(f);
    struct Case {
        const char* fen;
        int mateIn;
        const char* move;
        bool accepted;
        QString message;
    };
    // KR+P v K and KR v K+P are no built-in tables.
    const char* krp = "k7/8/2K5/8/8/8/6P1/7R w - - 0 1"; // mate in 2: Kb6 or Kc7
    const char* scholar = "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4";
    const Case cases[] = {
        {krp, 2, "c6c7", true, trainerRules::messages::engineSeesMate},
        {krp, 2, "c6b6", true, trainerRules::messages::engineSeesMate},
        {krp, 2, "h1h2", true, trainerRules::messages::engineSeesWin},
        {scholar, 2, "h5h4", false, trainerRules::messages::noMate},
        // The long mate of the report, without its table: right, on the search's word.
        {"8/7p/8/3k4/8/8/8/R3K3 w - - 0 1", 20, "e1d2", true, trainerRules::messages::engineSeesWin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.move);
        trainFromLibrary(f, c.fen, c.mateIn);
        if (!vm.trainerSolutionPv().empty() && vm.trainerSolutionPv().front().uci() == c.move)
            continue; // the line's own move needs no verdict
        f.tap(c.move);
        f.settle();
        EXPECT_EQ(isAccepted(vm.trainerState()), c.accepted);
        EXPECT_EQ(vm.trainerFeedbackMessage(), c.message);
    }
}

// A line that runs out before the mate does not solve a mate puzzle: the board is not mate, so
// the user goes on from there with a new line, and only a mate ends the puzzle.
TEST(TrainerVerdicts, AMatePuzzleIsSolvedOnlyOnABoardThatIsMate) {
    PlayFixture f;
    auto& vm = makeWithoutProofTime(f);
    // K+R against K+P, no built-in table: the short search's line ends long before the mate.
    trainFromLibrary(f, "8/7p/8/3k4/8/8/8/R3K3 w - - 0 1", 20);
    const std::size_t plies = vm.trainerSolutionPv().size();
    ASSERT_GE(plies, 2u);
    ASSERT_FALSE(isMate([&] {
        Position end = vm.displayedPosition();
        for (const Move& move : vm.trainerSolutionPv()) end.makeMove(move);
        return end;
    }()));
    playSolution(f, static_cast<int>((plies + 1) / 2));
    EXPECT_NE(vm.trainerState(), TrainerState::solved);
    EXPECT_EQ(vm.trainerState(), TrainerState::ready);
    EXPECT_FALSE(isMate(vm.displayedPosition()));
    // A new line goes on from the board, and help with it.
    ASSERT_LT(static_cast<std::size_t>(vm.trainerCurrentStep()), vm.trainerSolutionPv().size());
    const std::string before = f.fen();
    vm.showTrainerSolution();
    f.settle();
    EXPECT_NE(f.fen(), before);
}

// The smothered mate saved as "Taktik" got the search's h4 as its line and refused Nf7+. The
// prover looks for a mate first, so the puzzle gets the mate and counts as a mate in 4.
TEST(TrainerVerdicts, ATacticsPuzzleWithAMateGetsTheMate) {
    PlayFixture f;
    auto& vm = f.make();
    trainFromLibrary(f, "r6k/6pp/8/6N1/2Q5/8/5PPP/6K1 w - - 0 1", std::nullopt);
    ASSERT_FALSE(vm.trainerSolutionPv().empty());
    EXPECT_EQ(vm.trainerSolutionPv().front().uci(), "g5f7");
    EXPECT_EQ(vm.trainerMateMovesLeft(), 4);
    f.tap("g5f7");
    EXPECT_EQ(vm.trainerState(), TrainerState::correctMove);
    f.advance(0.4);
    EXPECT_EQ(vm.trainerMateMovesLeft(), 3);
}

// Without a mate, a move about as good as the line's is an alternative: after Rxd5 Kf7 every
// move of K+R+N against K keeps the win, and 1.e4 is as good a start as the line's 1.d4. A move
// that gives much away is still a mistake.
TEST(TrainerVerdicts, AMoveAsGoodAsTheLinesIsAnAlternative) {
    // Every table the searches may probe is there: the line and its verdicts are the same on
    // every run.
    for (const auto material :
         {TablebaseMaterial::kqk, TablebaseMaterial::krk, TablebaseMaterial::kpk})
        sendrovi::testing::waitForTable(material);
    for (const auto material : allFourPieceMaterials)
        sendrovi::testing::waitForTable(material);
    PlayFixture f;
    auto& vm = f.make();
    trainFromLibrary(f, "4k3/8/8/3q4/8/2N5/3R4/3K4 w - - 0 1", std::nullopt);
    EXPECT_EQ(vm.trainerMateMovesLeft(), std::nullopt);
    ASSERT_GE(vm.trainerSolutionPv().size(), 3u);
    f.tap("d2d5");
    f.advance(0.4);
    const Position afterReply = vm.displayedPosition();
    const Move lineMove = vm.trainerSolutionPv()[2];
    const auto legal = MoveGenerator().generateLegalMoves(afterReply);
    int alternatives = 0;
    for (const Move& move : legal) {
        if (move == lineMove) continue;
        SCOPED_TRACE(move.uci());
        f.tap(move.uci().c_str());
        f.settle();
        EXPECT_EQ(vm.trainerState(), TrainerState::alternativeCorrectMove);
        EXPECT_EQ(vm.trainerFeedbackMessage(), trainerRules::messages::alternativeMove);
        f.advance(0.4);
        EXPECT_EQ(vm.trainerState(), TrainerState::ready) << "the line goes on from the move";
        ++alternatives;
        vm.resetCurrentTrainerPuzzle();
        f.settle();
        f.tap("d2d5");
        f.advance(0.4);
        ASSERT_EQ(f.fen(), afterReply.fen());
    }
    // Every move other than the line's is an alternative.
    EXPECT_EQ(alternatives, static_cast<int>(legal.size()) - 1);
    EXPECT_GE(alternatives, 10);

    // The start position: 1.e4 as well as 1.d4, but not 1.g4.
    const auto& presets = SolverViewModel::samplePresets();
    const auto start = std::find_if(presets.begin(), presets.end(), [](const PuzzlePreset& p) {
        return p.fen.startsWith("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w");
    });
    ASSERT_NE(start, presets.end());
    vm.startTrainer(*start);
    f.settle();
    for (const char* move : {"e2e4", "d2d4"}) {
        SCOPED_TRACE(move);
        f.tap(move);
        f.settle();
        EXPECT_TRUE(isAccepted(vm.trainerState()));
        vm.resetCurrentTrainerPuzzle();
        f.settle();
    }
    f.tap("g2g4");
    f.settle();
    EXPECT_EQ(vm.trainerState(), TrainerState::wrongMove);
    EXPECT_EQ(vm.trainerFeedbackMessage(), trainerRules::messages::notReference);
    ASSERT_TRUE(vm.trainerAttempt());
    EXPECT_EQ(vm.trainerAttempt()->mistakes, 1);
}

// Alternatives are weighed against the line by searches of the same depth and node budget, deep
// enough for these openings (verdicts checked against Stockfish at depth 22, each move searched
// on its own): a sacrifice that mates is right however long the mate, a move that loses
// material is wrong however a shallow search saw it, a move better than the line's is right,
// and the line takes the bishop a shallow search let go.
TEST(TrainerVerdicts, AlternativesAreWeighedAsDeepAsTheLine) {
    struct Case {
        const char* fen;
        const char* move;
        bool accepted;
    };
    const char* attack = "rn3rk1/pbppq1pp/1p2pb2/4N2Q/3PN3/3B4/PPP2PPP/R3K2R w KQ - 6 11";
    const char* twoKnights = "r1bqkb1r/ppp2ppp/2n5/3np1N1/2B5/8/PPPP1PPP/RNBQK2R w KQkq - 0 6";
    const char* noahsArk = "r1bqkbnr/2p2ppp/p2p4/1p6/3QP3/1B6/PPP2PPP/RNB1K2R b KQkq - 0 8";
    const Case cases[] = {
        {attack, "h5h7", true},  // Qxh7+ mates in 7
        {attack, "e4c5", false}, // −1.14 against Nxf6+ +0.65
        {twoKnights, "d2d4", true}, // +0.80, better than Nxf7 +0.68
        {twoKnights, "g5f7", true},
        {twoKnights, "b1c3", false}, // −0.55
        {twoKnights, "d1h5", false}, // −1.07
        {noahsArk, "c7c5", true},   // +2.58: wins the bishop
        {noahsArk, "g8f6", false},  // about 0.00
    };
    PlayFixture f;
    auto& vm = f.make();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.move);
        trainFromLibrary(f, c.fen, std::nullopt);
        ASSERT_FALSE(vm.trainerSolutionPv().empty());
        f.tap(c.move);
        f.settle();
        EXPECT_EQ(isAccepted(vm.trainerState()), c.accepted)
            << vm.trainerFeedbackMessage().value_or(QString()).toStdString() << " line "
            << vm.trainerSolutionPv().front().uci();
        if (!c.accepted) {
            EXPECT_EQ(vm.trainerState(), TrainerState::wrongMove);
        }
    }
    // The line of the last opening wins the bishop itself.
    trainFromLibrary(f, noahsArk, std::nullopt);
    EXPECT_EQ(vm.trainerSolutionPv().front().uci(), "c7c5");
}

// The smothered mate got h4 as its line on a busy machine: the prover had one second, and a
// slow second proved nothing. The prover and the searches now count nodes, not seconds: the
// line and the verdict on a machine many times slower are those of an idle one.
TEST(TrainerVerdicts, LinesAndVerdictsAreTheSameOnABusyMachine) {
    const Position start = *Position::fromFEN("r6k/6pp/8/6N1/2Q5/8/5PPP/6K1 w - - 0 1");
    const Move knight = *Move::fromUCI("g5f7", start);
    RecordingSolverBackend backend;
    struct Seen {
        TrainerLine line;
        MateMoveVerdict::Kind verdict{};
    };
    const auto work = [&] {
        Seen seen;
        seen.line = findTrainerLine(backend, start, std::nullopt, TrainerProofBudget{}, {});
        seen.verdict = checkMateMove(backend, start, knight, 4, TrainerProofBudget{}, {})
                           .verdict.kind;
        return seen;
    };
    const Seen idle = work();
    ASSERT_FALSE(idle.line.moves.empty());
    EXPECT_EQ(idle.line.moves.front(), knight);
    EXPECT_EQ(idle.line.provenMate, 4);
    EXPECT_EQ(idle.verdict, MateMoveVerdict::Kind::holds);

    // The same work with a 64th of a core.
    Seen slow;
    {
        SlowMachine machine(63);
        machine.run([&] { slow = work(); });
    }
    EXPECT_EQ(slow.line.moves, idle.line.moves);
    EXPECT_EQ(slow.line.provenMate, idle.line.provenMate);
    EXPECT_EQ(slow.verdict, idle.verdict);
}

// The board waits for the engine only so long: past that the job is given up and says so, the
// move stays unjudged (no mistake counted, off the board), and the user may play again.
TEST(TrainerVerdicts, AnAnswerPastTheBoardsPatienceDecidesNothing) {
    PlayFixture f;
    auto& vm = f.make();
    trainFromLibrary(f, "8/4kpp1/8/8/8/8/4KPP1/8 w - - 0 1", std::nullopt);
    ASSERT_FALSE(vm.trainerSolutionPv().empty());
    const std::string before = f.fen();
    const char* offLine = vm.trainerSolutionPv().front().uci() == "e2d3" ? "e2d2" : "e2d3";
    f.tap(offLine);
    ASSERT_TRUE(vm.isSolving());
    f.advance(TrainerProofBudget{}.patience); // the job has not run yet
    EXPECT_FALSE(vm.isSolving());
    EXPECT_EQ(vm.trainerFeedbackMessage(), trainerRules::messages::moveNotJudged);
    f.settle();
    EXPECT_EQ(vm.trainerFeedbackMessage(), trainerRules::messages::moveNotJudged);
    EXPECT_EQ(f.fen(), before);
    EXPECT_EQ(vm.trainerState(), TrainerState::ready);
    ASSERT_TRUE(vm.trainerAttempt());
    EXPECT_EQ(vm.trainerAttempt()->mistakes, 0);

    // A line cut short leaves the puzzle without one, and says so.
    vm.resetCurrentTrainerPuzzle();
    ASSERT_TRUE(vm.isSolving());
    f.advance(TrainerProofBudget{}.patience);
    f.settle();
    EXPECT_FALSE(vm.isSolving());
    EXPECT_TRUE(vm.trainerSolutionPv().empty());
    EXPECT_EQ(vm.trainerFeedbackMessage(), trainerRules::messages::lineNotFound);
    // Without a line a move is not weighed, and not wrong either.
    f.tap(offLine);
    f.settle();
    EXPECT_EQ(f.fen(), before);
    EXPECT_EQ(vm.trainerState(), TrainerState::ready);
    EXPECT_EQ(vm.trainerFeedbackMessage(), trainerRules::messages::lineNotFound);
    EXPECT_EQ(vm.trainerAttempt()->mistakes, 0);

    // An answer in time ends the wait: its verdict stays, whatever time passes after it.
    vm.resetCurrentTrainerPuzzle();
    f.settle();
    f.tap(offLine);
    f.settle();
    EXPECT_FALSE(vm.isSolving());
    const TrainerState judged = vm.trainerState();
    const auto message = vm.trainerFeedbackMessage();
    EXPECT_NE(message, trainerRules::messages::moveNotJudged);
    f.advance(TrainerProofBudget{}.patience);
    EXPECT_EQ(vm.trainerFeedbackMessage(), message);
    EXPECT_EQ(f.harness.scheduler->activeTimerCount(), 0u);
    EXPECT_TRUE(judged == TrainerState::wrongMove || isAccepted(judged) ||
                judged == TrainerState::alternativeCorrectMove);
}

// Qxh7+ of the attack above mates in 7 by checks alone; the prover's full width needs millions
// of nodes for it, its search of checks a few thousand. Its line gives check with every move
// of the mating side and ends in mate, and a first move that does not mate finds none.
TEST(TrainerVerdicts, AMateByChecksIsFoundWhateverItsLength) {
    const Position attack =
        *Position::fromFEN("rn3rk1/pbppq1pp/1p2pb2/4N2Q/3PN3/3B4/PPP2PPP/R3K2R w KQ - 6 11");
    const MoveGenerator generator;
    RecordingSolverBackend backend;
    const auto engine = backend.makeSearchEngine(1);
    const auto mate = findCheckingMate(*engine, attack, 10, 200'000);
    ASSERT_TRUE(mate);
    EXPECT_EQ(mate->moves.front().uci(), "h5h7");
    EXPECT_EQ(static_cast<int>(mate->moves.size()), 2 * mate->mateMoves - 1);
    Position walk = attack;
    for (std::size_t i = 0; i < mate->moves.size(); ++i) {
        walk.makeMove(mate->moves[i]);
        if (i % 2 == 0) EXPECT_TRUE(generator.isInCheck(walk.sideToMove, walk)) << i;
    }
    EXPECT_TRUE(isMate(walk)) << walk.fen();

    EXPECT_FALSE(findCheckingMate(*engine, attack, 10, 200'000, *Move::fromUCI("e4c5", attack)));
    // Too few nodes find nothing rather than something else.
    EXPECT_FALSE(findCheckingMate(*engine, attack, 10, 100));

    // In the trainer the puzzle becomes that mate, and "Lösung" plays it down to mate.
    PlayFixture f;
    auto& vm = f.make();
    trainFromLibrary(f, attack.fen().c_str(), std::nullopt);
    EXPECT_EQ(vm.trainerMateMovesLeft(), mate->mateMoves);
    playSolution(f, mate->mateMoves);
    EXPECT_EQ(vm.trainerState(), TrainerState::solved);
    EXPECT_TRUE(isMate(vm.displayedPosition())) << f.fen();
}
