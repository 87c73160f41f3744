/*
 * Tests the UCI engine wrapper against shell scripts that play the engine, which FakeEngines
 * writes into a temporary directory, and whose received commands can be read back. The groups
 * cover launching, the uci/isready handshake, the requests (options, think, evaluate, analyze,
 * strength limit), the request queue with cancellation, and the process lifecycle. The expected
 * lines show the wire format: seconds are sent as whole milliseconds, and each group of setoption
 * lines is followed by one "isready". Several cases use short timings so that timeouts and
 * resynchronisation finish quickly.
 */
#include "FakeEngine.h"

#include "uci/UCIEngine.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/wait.h>

#include <algorithm>
#include <future>

namespace sendrovi {
namespace {

using namespace std::chrono_literals;
using testing::FakeEngines;

// Returns nullptr on failure and records a non-fatal failure with the error text. The caller's
// ASSERT_TRUE then ends the test with that reason visible.
std::unique_ptr<UCIEngine> launched(const std::string& path) {
    auto engine = UCIEngine::launch(path);
    if (!engine) ADD_FAILURE() << engine.error().errorDescription();
    return engine ? std::move(engine.value()) : nullptr;
}

// Sets both Timing values to the same number of seconds, so timeout cases finish in a fraction of
// a second instead of waiting the default time.
UCIEngine::Timing quick(double reply) { return {reply, reply}; }

// Searches from the end, so it returns the most recent matching command. An empty string means no
// match and can never equal an expected command.
std::string lastStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->starts_with(prefix)) return *it;
    return {};
}

TEST(UCIEngineLaunch, RejectsWhatCannotRun) {
    FakeEngines fakes;
    const auto plain = fakes.dir() / "plain";
    std::ofstream(plain) << "not a program\n";
    const std::string missing = (fakes.dir() / "missing").string();
    // The missing file, the directory, the non-executable plain file and the empty path are all
    // rejected with notExecutable carrying that exact path.
    for (const std::string& path : {missing, fakes.dir().string(), plain.string(), std::string()}) {
        auto engine = UCIEngine::launch(path);
        ASSERT_FALSE(engine) << path;
        EXPECT_EQ(engine.error(), UCIError::notExecutable(path));
    }
    // Executable, but no program the system can start (no "#!" line, no binary format).
    const auto garbage = fakes.dir() / "garbage";
    std::ofstream(garbage) << "\x01\x02garbage\n";
    ::chmod(garbage.c_str(), 0755);
    auto engine = UCIEngine::launch(garbage.string());
    ASSERT_FALSE(engine);
    // This failure comes after the executable check, when the process cannot be started. It is
    // therefore launchFailed, and its payload is expected to carry a reason text.
    EXPECT_EQ(engine.error().kind, UCIError::Kind::launchFailed);
    EXPECT_FALSE(engine.error().payload.empty());
}

TEST(UCIEngineStart, NameOptionsAndCommands) {
    FakeEngines fakes;
    // The uciEngine fake announces the name "Fake Engine 2" and two options, and answers any "go"
    // with the given shell line.
    auto engine = launched(fakes.uciEngine("fake", "echo 'bestmove e2e4'"));
    ASSERT_TRUE(engine);
    auto name = engine->start();
    ASSERT_TRUE(name) << name.error().errorDescription();
    EXPECT_EQ(*name, "Fake Engine 2");
    const auto options = engine->options();
    ASSERT_EQ(options.size(), 2u);
    // The expected value lists the name, type, default, min and max parsed from the option line.
    EXPECT_EQ(options[0], (UCIOption{"Threads", "spin", "1", 1, 8}));
    // Option lookup ignores case: "multipv" finds the announced "MultiPV". A name that was not
    // announced gives an empty result.
    EXPECT_EQ(engine->option("multipv")->name, "MultiPV");
    EXPECT_FALSE(engine->option("Hash"));
    // The handshake writes exactly "uci" and one "isready", with no options set.
    EXPECT_EQ(fakes.received(), (std::vector<std::string>{"uci", "isready"}));
}

TEST(UCIEngineStart, WithoutIdNameGivesTheFileName) {
    FakeEngines fakes;
    auto engine = launched(fakes.script("my-engine", "read l; echo uciok; read l; echo readyok; "
                                                     "read l\n"));
    ASSERT_TRUE(engine);
    // When no "id name" line arrives, start() falls back to the script's file name.
    EXPECT_EQ(*engine->start(), "my-engine");
}

TEST(UCIEngineStart, OddOutputIsCutIntoWholeLines) {
    FakeEngines fakes;
    // Lines split at odd places, CR LF ends, a byte that is not UTF-8, no final line feed.
    auto engine = launched(fakes.script(
        "odd", "read l\n"
               "printf 'id na'; sleep 0.05; printf 'me Odd \\303'; sleep 0.05\n"
               "printf '\\244\\377\\r\\nop'; sleep 0.05\n"
               "printf 'tion name Hash type spin default 16 min 1 max 64\\r\\n\\n  uci'\n"
               "sleep 0.05; printf 'ok \\r\\n'\n"
               "read l; printf 'readyok\\r\\npartial'\n"
               "read l\n"));
    ASSERT_TRUE(engine);
    auto name = engine->start();
    ASSERT_TRUE(name) << name.error().errorDescription();
    // The name is joined across the pieces and loses its CR LF. The multibyte sequence split
    // across two writes comes out as one character, and the stray byte after it becomes U+FFFD.
    EXPECT_EQ(*name, "Odd \u00E4\uFFFD");
    // The option line split over two writes is parsed once. The blank line, the padded "  uciok "
    // and the unterminated "partial" after "readyok" add nothing.
    ASSERT_EQ(engine->options().size(), 1u);
    EXPECT_EQ(engine->options()[0].max, 64);
}

TEST(UCIEngineStart, FailsWithoutHandshake) {
    struct Case {
        const char* name;
        std::string body;
        UCIError error;
    };
    // "silent" never sends uciok and "no-readyok" never answers isready, so both time out. "exits"
    // ends the process, which counts as no handshake. "flood" shows that a steady stream of lines
    // does not keep the wait open past the timing.
    const Case cases[] = {
        {"silent", "echo 'id name Quiet'; while read l; do :; done\n", UCIError::timeout()},
        {"exits", "echo 'Hallo, ich bin kein Schachprogramm'\n", UCIError::noHandshake()},
        {"no-readyok", "read l; echo uciok; while read l; do :; done\n", UCIError::timeout()},
        {"flood", "while :; do echo 'info string flood'; done\n", UCIError::timeout()},
    };
    FakeEngines fakes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto engine = launched(fakes.script(c.name, c.body));
        ASSERT_TRUE(engine);
        engine->setTiming(quick(0.3));
        const auto started = std::chrono::steady_clock::now();
        auto name = engine->start();
        ASSERT_FALSE(name);
        EXPECT_EQ(name.error(), c.error);
        // With 0.3 s timing, every case must end well within 5 s. This guards against a wait that
        // restarts on each received line.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
        // A failed handshake leaves no options behind, even when some lines were read.
        EXPECT_TRUE(engine->options().empty());
    }
}

TEST(UCIEngineStart, LinesWrittenBeforeExitAreStillRead) {
    FakeEngines fakes;
    auto engine = launched(
        fakes.script("dying", "printf 'id name Dying\\nuciok\\nreadyok\\nbestmove e2e4\\n'\n"));
    ASSERT_TRUE(engine);
    auto name = engine->start(); // "uci" goes to a process that may have exited: no SIGPIPE
    ASSERT_TRUE(name) << name.error().errorDescription();
    EXPECT_EQ(*name, "Dying");
    auto move = engine->bestMove("8/8/8/8/8/8/8/K1k5 w - - 0 1", {}, 0.01, std::nullopt);
    ASSERT_TRUE(move);
    EXPECT_EQ(*move, "e2e4");
    // Once the buffered lines are used up and the process is gone, the next request fails as
    // noHandshake rather than timing out.
    auto after = engine->newGame();
    ASSERT_FALSE(after);
    EXPECT_EQ(after.error(), UCIError::noHandshake());
}

TEST(UCIEngineRequests, ApplyReportsUnannouncedNames) {
    FakeEngines fakes;
    auto engine = launched(fakes.uciEngine("fake", "echo 'bestmove e2e4'"));
    ASSERT_TRUE(engine);
    // Before the handshake nothing is known, so nothing is reported.
    EXPECT_TRUE(engine->apply({{"Unbekannt", "1"}})->empty());
    ASSERT_TRUE(engine->start());
    const auto before = fakes.received().size();
    EXPECT_TRUE(engine->apply({})->empty());
    // An empty list writes nothing at all, so no "isready" round trip is made for nothing.
    EXPECT_EQ(fakes.received().size(), before); // not even "isready"
    // Every pair is written even when its name is unknown, and the spelling is kept as given. An
    // empty value leaves out " value". Only "Gibt Es Nicht" is reported, because "threads" matches
    // "Threads" regardless of case.
    auto unknown = engine->apply({{"threads", "4"}, {"Gibt Es Nicht", ""}, {"MultiPV", "2"}});
    ASSERT_TRUE(unknown);
    EXPECT_EQ(*unknown, std::vector<std::string>{"Gibt Es Nicht"});
    const auto log = fakes.received();
    EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()),
              (std::vector<std::string>{"setoption name threads value 4",
                                        "setoption name Gibt Es Nicht",
                                        "setoption name MultiPV value 2", "isready"}));
}

TEST(UCIEngineRequests, ThinkSendsTimeAndChoosesTheDeepestMainLine) {
    FakeEngines fakes;
    auto engine = launched(fakes.uciEngine(
        "fake", "echo 'info depth 10 score cp 5 pv e2e4'; echo 'info depth 12 score cp 7 pv d2d4'; "
                "echo 'info depth 12 score mate 2 pv c2c4'; echo 'info depth 11 score cp 9 pv g2g3'; "
                "echo 'info depth 14 multipv 2 score cp 99 pv g1f3'; "
                "echo 'info depth 15 pv b2b3'; echo 'bestmove c2c4 ponder d7d5'"));
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->start());
    const std::string fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

    // Of the info lines, depth 12 is the deepest main line with a score. Its later "mate 2" line
    // replaces the earlier cp 7 line, and the expected value gives mate 2 as 29997. The depth 11
    // line is shallower, the multipv 2 line is not the main line, and the depth 15 line has no
    // score, so none of them count.
    auto answer = engine->think(fen, {"e2e4", "e7e5"}, 1.9999, std::nullopt);
    ASSERT_TRUE(answer) << answer.error().errorDescription();
    EXPECT_EQ(*answer, (UCIMoveAnswer{"c2c4", 29997, 12}));
    auto log = fakes.received();
    EXPECT_EQ(lastStartingWith(log, "position"), "position fen " + fen + " moves e2e4 e7e5");
    // 1.9999 seconds becomes 1999 ms, so the milliseconds are cut off, not rounded.
    EXPECT_EQ(lastStartingWith(log, "go"), "go movetime 1999");

    ASSERT_TRUE(engine->think(fen, {}, 1.0, UCIClock(60, 90, 0.5)));
    log = fakes.received();
    EXPECT_EQ(lastStartingWith(log, "position"), "position fen " + fen);
    // With a clock, only the clock fields are sent, and the 1.0 s move time is left out.
    EXPECT_EQ(lastStartingWith(log, "go"), "go wtime 60000 btime 90000 winc 500 binc 500");

    auto evaluation = engine->evaluate(fen, 0.25);
    ASSERT_TRUE(evaluation);
    ASSERT_TRUE(evaluation->line);
    EXPECT_EQ(evaluation->line->pv, std::vector<std::string>{"c2c4"});
    EXPECT_EQ(evaluation->bestMove, "c2c4");
    EXPECT_EQ(lastStartingWith(fakes.received(), "go"), "go movetime 250");
    // Neither think nor evaluate sends "ucinewgame" on its own.
    EXPECT_EQ(std::count(log.begin(), log.end(), "ucinewgame"), 0);
}

TEST(UCIEngineRequests, BoundsOfFailedAspirationWindowsAreNoScore) {
    FakeEngines fakes;
    // Depth 9 fails high before its exact score; depth 10 is stopped while its window fails.
    auto engine = launched(fakes.uciEngine(
        "fake", "echo 'info depth 9 score cp 80 lowerbound pv d2d4'; "
                "echo 'info depth 9 score cp 45 pv e2e4 e7e5'; "
                "echo 'info depth 10 score cp 120 lowerbound pv d2d4'; "
                "echo 'info depth 10 score mate -3 upperbound pv d2d4'; "
                "echo 'bestmove e2e4'"));
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->start());
    const std::string fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const std::vector<std::string> exact{"e2e4", "e7e5"};

    // Lines marked lowerbound or upperbound are skipped. The answer is the exact depth 9 line,
    // even though depth 10 lines came later.
    auto answer = engine->think(fen, {}, 0.01, std::nullopt);
    ASSERT_TRUE(answer) << answer.error().errorDescription();
    EXPECT_EQ(*answer, (UCIMoveAnswer{"e2e4", 45, 9}));

    auto evaluation = engine->evaluate(fen, 0.01);
    ASSERT_TRUE(evaluation) << evaluation.error().errorDescription();
    ASSERT_TRUE(evaluation->line);
    EXPECT_EQ(evaluation->line->centipawns, 45);
    EXPECT_EQ(evaluation->line->pv, exact);

    // Analysis keeps the same rule: only the exact depth 9 line is kept, with its full main line.
    auto analysis = engine->analyze(fen, std::nullopt, 10, 1, "x");
    ASSERT_TRUE(analysis) << analysis.error().errorDescription();
    ASSERT_EQ(analysis->lines.size(), 1u);
    EXPECT_EQ(analysis->lines[0].depth, 9);
    EXPECT_EQ(analysis->lines[0].centipawns, 45);
    EXPECT_EQ(analysis->lines[0].pv, exact);
}

TEST(UCIEngineRequests, MoveAnswersWithoutScoreOrMove) {
    FakeEngines fakes;
    // "(none)" and the null move "0000" both mean that there is no move.
    for (const char* noMove : {"bestmove (none)", "bestmove 0000", "bestmove"}) {
        SCOPED_TRACE(noMove);
        auto engine = launched(fakes.uciEngine(
            "fake", std::string("echo 'info depth 3 pv e2e4'; echo 'info string x'; echo '") +
                        noMove + "'"));
        ASSERT_TRUE(engine);
        ASSERT_TRUE(engine->start());
        auto answer = engine->think("8/8/8/8/8/8/8/K1k5 w - - 0 1", {}, 0.01, std::nullopt);
        ASSERT_TRUE(answer);
        // The info line with a depth but no score does not fill the answer either, so both results
        // stay fully empty.
        EXPECT_EQ(*answer, UCIMoveAnswer{});
        auto evaluation = engine->evaluate("8/8/8/8/8/8/8/K1k5 w - - 0 1", 0.01);
        ASSERT_TRUE(evaluation);
        EXPECT_EQ(*evaluation, UCIEvaluation{});
    }
}

TEST(UCIEngineRequests, AnalyzeKeepsDeepestLinePerNumberInOrder) {
    FakeEngines fakes;
    auto engine = launched(fakes.uciEngine(
        "fake", "echo 'info depth 5 multipv 2 score cp -10 pv d2d4'; "
                "echo 'info depth 5 multipv 1 score cp 20 pv e2e4'; "
                "echo 'info depth 6 multipv 2 pv c2c4'; "
                "echo 'info depth 4 multipv 1 score cp 1 pv a2a3'; "
                "echo 'bestmove e2e4'"));
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->start());
    // Arguments are the position, optional seconds, optional depth, the number of lines and the
    // name put into the result. Here the depth is given without seconds, so the search is "go
    // depth 20".
    auto analysis = engine->analyze("fen-text", std::nullopt, 20, 0, "Mein Name");
    ASSERT_TRUE(analysis) << analysis.error().errorDescription();
    EXPECT_EQ(analysis->engineName, "Mein Name");
    EXPECT_EQ(analysis->bestMove, "e2e4");
    ASSERT_EQ(analysis->lines.size(), 2u);
    EXPECT_EQ(analysis->lines[0].pv, std::vector<std::string>{"e2e4"});
    EXPECT_EQ(analysis->lines[1].pv, std::vector<std::string>{"c2c4"});
    auto log = fakes.received();
    const std::vector<std::string> tail(log.end() - 5, log.end());
    // A line count of 0 is sent as MultiPV 1. Analysis also starts a new game and waits for
    // readyok before it sends the position.
    EXPECT_EQ(tail, (std::vector<std::string>{"setoption name MultiPV value 1", "ucinewgame",
                                              "isready", "position fen fen-text", "go depth 20"}));

    ASSERT_TRUE(engine->analyze("f", std::nullopt, std::nullopt, 3, "x"));
    // With neither seconds nor depth, analysis searches for 1000 ms.
    EXPECT_EQ(lastStartingWith(fakes.received(), "go"), "go movetime 1000");
    EXPECT_EQ(lastStartingWith(fakes.received(), "setoption"), "setoption name MultiPV value 3");
    ASSERT_TRUE(engine->analyze("f", 0.005, 20, 2, "x"));
    // When seconds are given, the depth is left out: 0.005 s becomes "go movetime 5".
    EXPECT_EQ(lastStartingWith(fakes.received(), "go"), "go movetime 5");

    // After moves, and of them only some.
    ASSERT_TRUE(engine->analyze({"f", {"e2e4", "e7e5"}, {"g1f3", "b1c3"}, std::nullopt, 7}, "x"));
    log = fakes.received();
    EXPECT_EQ(lastStartingWith(log, "position"), "position fen f moves e2e4 e7e5");
    EXPECT_EQ(lastStartingWith(log, "go"), "go depth 7 searchmoves g1f3 b1c3");
    EXPECT_EQ(lastStartingWith(log, "setoption"), "setoption name MultiPV value 1");
}

TEST(UCIEngineRequests, LimitStrength) {
    FakeEngines fakes;
    const std::string eloOptions =
        "echo 'option name UCI_LimitStrength type check default false'\n"
        "echo 'option name UCI_Elo type spin default 1500 min 1000 max 2800'\n";
    auto engine = launched(fakes.uciEngine("elo", "echo 'bestmove e2e4'", eloOptions));
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->start());
    struct Case {
        std::optional<int> elo;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {3500, {"setoption name UCI_LimitStrength value true", "setoption name UCI_Elo value 2800"}},
        {800, {"setoption name UCI_LimitStrength value true", "setoption name UCI_Elo value 1000"}},
        {std::nullopt, {"setoption name UCI_LimitStrength value false"}},
    };
    for (const auto& c : cases) {
        const auto before = fakes.received().size();
        auto limited = engine->limitStrength(c.elo);
        ASSERT_TRUE(limited);
        EXPECT_TRUE(*limited);
        auto log = fakes.received();
        // Each call writes its assignments followed by exactly one "isready".
        ASSERT_EQ(log.size() - before, c.written.size() + 1); // the assignments and "isready"
        EXPECT_EQ(std::vector<std::string>(log.begin() + before, log.end() - 1), c.written);
    }

    FakeEngines plainFakes;
    auto plain = launched(plainFakes.uciEngine("plain", "echo 'bestmove e2e4'"));
    ASSERT_TRUE(plain);
    ASSERT_TRUE(plain->start());
    // Without the two strength options, a requested Elo cannot be set and gives false. Asking for
    // no limit succeeds, and neither call writes anything.
    EXPECT_FALSE(*plain->limitStrength(1800));
    EXPECT_TRUE(*plain->limitStrength(std::nullopt));
    EXPECT_EQ(plainFakes.received().size(), 2u); // only the handshake
}

TEST(UCIEngineRequests, TimedOutMoveBringsEngineBackInStep) {
    FakeEngines fakes;
    // The first search only ends on "stop", and late: its "bestmove" must not answer the next
    // request for another position.
    auto engine = launched(fakes.script(
        "late", "log='" + fakes.logPath() + "'; n=0\n"
                "while IFS= read -r line; do\n"
                "  echo \"$line\" >> \"$log\"\n"
                "  case \"$line\" in\n"
                "    uci) echo uciok ;; isready) echo readyok ;;\n"
                "    go*) n=$((n+1)); [ $n -gt 1 ] && echo \"bestmove h2h$n\" ;;\n"
                "    stop) echo 'bestmove a2a3' ;;\n"
                "  esac\n"
                "done\n"));
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->start());
    engine->setTiming(quick(1.0)); // room for a slow shell to answer "isready"
    // The fake answers no "go" until a later one arrives, so a 0.0 s think waits out the timing.
    // The wrapper then has to write "stop", which draws the late "bestmove a2a3".
    auto first = engine->think("fen-1", {}, 0.0, std::nullopt);
    ASSERT_FALSE(first);
    EXPECT_EQ(first.error(), UCIError::timeout());
    auto second = engine->bestMove("fen-2", {}, 0.0, std::nullopt);
    ASSERT_TRUE(second) << second.error().errorDescription();
    // "h2h2" is the answer to the second "go". The stale a2a3 from the stopped search must be
    // dropped instead of being handed to this request.
    EXPECT_EQ(*second, "h2h2");
}

TEST(UCIEngineRequests, EngineThatCannotBeResynchronizedIsRetired) {
    FakeEngines fakes;
    auto engine = launched(fakes.script("stuck", "read l; echo uciok; read l; echo readyok\n"
                                                 "while read l; do :; done\n"));
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->start());
    engine->setTiming(quick(0.1));
    // This fake ignores "stop" and "isready" alike, so after the timeout the engine cannot be
    // brought back in step.
    auto first = engine->evaluate("fen", 0.0);
    ASSERT_FALSE(first);
    EXPECT_EQ(first.error(), UCIError::timeout());
    auto next = engine->newGame();
    ASSERT_FALSE(next);
    // Such an engine is retired: the next request fails at once as noHandshake.
    EXPECT_EQ(next.error(), UCIError::noHandshake());
}

TEST(UCIEngineQueue, CancelledCallerWritesStopOnceAndGetsTheAnswer) {
    FakeEngines fakes;
    auto engine = launched(fakes.script(
        "waits", "log='" + fakes.logPath() + "'\n"
                 "while IFS= read -r line; do\n"
                 "  echo \"$line\" >> \"$log\"\n"
                 "  case \"$line\" in\n"
                 "    uci) echo uciok ;; isready) echo readyok ;;\n"
                 "    go*) echo 'info depth 4 score cp 12 pv d2d4' ;;\n"
                 "    stop) echo 'bestmove d2d4' ;;\n"
                 "  esac\n"
                 "done\n"));
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->start());
    std::stop_source cancel;
    auto pending = std::async(std::launch::async, [&] {
        // The fake only answers "stop", so this search ends only through the cancellation token.
        return engine->think("fen", {}, 30, std::nullopt, cancel.get_token());
    });
    // Waits until the fake has logged the "go", so the cancel is known to arrive during the search
    // and not before it.
    ASSERT_TRUE(fakes.waitForReceived("go movetime 30000"));
    cancel.request_stop();
    auto answer = pending.get();
    ASSERT_TRUE(answer) << answer.error().errorDescription();
    // The answer combines the engine's final bestmove with the score and depth of the info line
    // sent before it.
    EXPECT_EQ(*answer, (UCIMoveAnswer{"d2d4", 12, 4}));
    const auto log = fakes.received();
    // Only one "stop" is written, so the cancelled caller does not repeat it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "stop"), 1);

    // A caller cancelled before its turn still writes "stop" once, then gets its answer.
    std::stop_source early;
    early.request_stop();
    // The token is already stopped before the request runs. Its "go" is still written, followed by
    // one "stop", and the move comes from the fake's reply to that stop.
    auto late = engine->think("fen", {}, 30, std::nullopt, early.get_token());
    ASSERT_TRUE(late);
    EXPECT_EQ(late->bestMove, "d2d4");
}

TEST(UCIEngineQueue, QueuedRequestsRunOneAfterAnother) {
    FakeEngines fakes;
    auto engine = launched(fakes.script(
        "waits", "log='" + fakes.logPath() + "'\n"
                 "while IFS= read -r line; do\n"
                 "  echo \"$line\" >> \"$log\"\n"
                 "  case \"$line\" in\n"
                 "    uci) echo uciok ;; isready) echo readyok ;;\n"
                 "    stop) echo 'bestmove d2d4' ;;\n"
                 "  esac\n"
                 "done\n"));
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->start());
    auto first = std::async(std::launch::async,
                            [&] { return engine->think("fen", {}, 30, std::nullopt); });
    ASSERT_TRUE(fakes.waitForReceived("go movetime 30000"));
    // newGame has to wait behind the running search, which holds the engine.
    auto second = std::async(std::launch::async, [&] { return engine->newGame(); });
    // Once the second request is held in the queue, it has written nothing yet.
    const auto until = std::chrono::steady_clock::now() + testing::hangLimit(10s);
    // Polls until the second request is counted as waiting, bounded by a deadline so a broken
    // queue cannot hang the test.
    while (engine->waitingRequests() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(engine->waitingRequests(), 1u);
    auto log = fakes.received();
    EXPECT_EQ(std::count(log.begin(), log.end(), "ucinewgame"), 0);
    // send() writes the raw command. Here it ends the first request's search and lets the queued
    // one run.
    engine->send("stop"); // ends the first request's search
    EXPECT_TRUE(first.get());
    EXPECT_TRUE(second.get());
    log = fakes.received();
    const auto stopAt = std::find(log.begin(), log.end(), "stop");
    const auto newGameAt = std::find(log.begin(), log.end(), "ucinewgame");
    // "ucinewgame" appears only after "stop", so the queued request wrote nothing while the first
    // one held the engine.
    EXPECT_LT(stopAt, newGameAt);
}

TEST(UCIEngineLifecycle, StoppedEngineFailsAtOnce) {
    FakeEngines fakes;
    auto engine = launched(fakes.uciEngine("fake", "echo 'bestmove e2e4'"));
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->start());
    engine->stop();
    // The long timing shows that the failures below come from the stopped state and not from
    // waiting out a timeout.
    engine->setTiming(quick(30));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(engine->newGame().error(), UCIError::noHandshake());
    EXPECT_EQ(engine->think("f", {}, 1, std::nullopt).error(), UCIError::noHandshake());
    EXPECT_EQ(engine->start().error(), UCIError::noHandshake());
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
}

std::size_t openDescriptors() {
    std::size_t count = 0;
    // Counts the entries of /proc/self/fd. This also counts "." and ".." and the descriptor
    // opendir itself holds, the same amount on every call, so two counts can be compared. Where
    // the directory cannot be opened, the result is 0.
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir) != nullptr) ++count;
        ::closedir(dir);
    }
    return count;
}

TEST(UCIEngineLifecycle, HundredStartStopCyclesLeaveNoZombiesOrDescriptors) {
    FakeEngines fakes;
    const std::string path = fakes.uciEngine("fake", "echo 'bestmove e2e4'");
    const std::string ignoresTerm =
        fakes.script("stubborn", "trap '' TERM; read l; echo uciok; read l; echo readyok\n"
                                 "while read l; do :; done; while :; do sleep 1; done\n");
    const std::size_t before = openDescriptors();
    for (int cycle = 0; cycle < 100; ++cycle) {
        // Cycles 0 and 50 use a script that ignores SIGTERM and never exits. Both are even, so
        // those engines are ended by stop(), and the test still expects no child to remain
        // afterwards.
        auto engine = launched(cycle % 50 == 0 ? ignoresTerm : path);
        ASSERT_TRUE(engine);
        ASSERT_TRUE(engine->start());
        if (cycle % 2 == 0) engine->stop(); // the other half ends by destruction alone
    }
    EXPECT_EQ(openDescriptors(), before);
    int status = 0;
    errno = 0;
    // waitpid(-1, ..., WNOHANG) fails with ECHILD only when the process has no children at all. A
    // running child would give 0 and a zombie its pid.
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1); // no child left, not even a zombie
    EXPECT_EQ(errno, ECHILD);
}

TEST(UCIEngineSuggestions, OnlyExecutableFilesInOrder) {
    FakeEngines fakes;
    const std::string a = fakes.script("a", "exit 0\n");
    const std::string b = fakes.script("b", "exit 0\n");
    const auto plain = fakes.dir() / "plain";
    std::ofstream(plain) << "x";
    auto found = UCIEngine::installedSuggestions(
        {b, plain.string(), fakes.dir().string(), (fakes.dir() / "none").string(), a});
    // Only the two executable scripts come back, in the order given. The plain file, the directory
    // and the missing path are dropped.
    EXPECT_EQ(found, (std::vector<std::string>{b, a}));
    // Without arguments, every suggestion must be one of knownLocations. An empty result also
    // passes.
    for (const auto& path : UCIEngine::installedSuggestions())
        EXPECT_NE(std::find(UCIEngine::knownLocations.begin(), UCIEngine::knownLocations.end(),
                            path),
                  UCIEngine::knownLocations.end());
}

} // namespace
} // namespace sendrovi
