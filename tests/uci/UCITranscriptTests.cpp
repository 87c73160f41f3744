// Drives the real halvmark-uci program through pipes, as a chess program would.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "CycleCount.h"
#include "EngineProcess.h"
#include "UCILineFormat.h"
#include "rules/MoveGenerator.h"
#include "rules/Position.h"
#include "uci/UCITokens.h"

namespace sendrovi {
namespace {

using testing::EngineProcess;
namespace fs = std::filesystem;

const std::string enginePath = std::string(HALVMARK_BINARY_DIR) + "/halvmark-uci/halvmark-uci";
const std::string stockfishPath = "/usr/games/stockfish";

using testing::cycleCount;

using testing::isWellFormedSearchLine;

// The lines a command prints, delimited by an "isready" sent after it.
std::vector<std::string> reply(EngineProcess& engine, const std::string& command) {
    engine.send(command);
    engine.send("isready");
    auto lines = engine.readUntil("readyok");
    EXPECT_TRUE(lines) << command;
    if (!lines)
        return {};
    lines->pop_back();
    return *lines;
}

class TranscriptTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(enginePath)) << enginePath; }
};

TEST_F(TranscriptTest, AnnouncementThenEndOfInput) {
    // Sending "uci" and then closing input tests the announcement and also a clean exit on end of
    // input. The exit must give status 0 and leave nothing on standard error.
    EngineProcess engine(enginePath);
    engine.send("uci");
    engine.closeInput();
    const auto lines = engine.readToEnd();
    // The count is exact, 13 lines, and it fixes where each line sits. The "id name" line comes
    // first, the Hash spin option is at index 7, and "uciok" comes last.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines.front(), "id name Halvmark 1.1.6");
    EXPECT_EQ(lines[7], "option name Hash type spin default 256 min 1 max 16384");
    EXPECT_EQ(lines.back(), "uciok");
    EXPECT_EQ(engine.waitForExit(), 0);
    EXPECT_EQ(engine.errorOutput(), "");
}

TEST_F(TranscriptTest, RepliesToCommandsAndOptions) {
    EngineProcess engine(enginePath);
    // The process id goes into the folder name so that test runs at the same time do not share it.
    // The folder stays empty, which gives the "no tables" reply.
    const std::string emptyFolder = fs::temp_directory_path() / ("halvmark-empty-" + std::to_string(::getpid()));
    fs::create_directories(emptyFolder);
    struct Case {
        std::string command;
        std::vector<std::string> reply;
    };
    // All cases run in order against one engine, so state carries from one to the next. After
    // "e2e4" the bad "e7e4" is refused, and "d" still shows the position after e4 with black to
    // move. Then "ucinewgame" resets it, and the next "d" shows the start position. A "setoption"
    // with an empty name reports an unknown option with nothing after it. One with no "name" at
    // all prints nothing.
    const std::vector<Case> cases = {
        {"", {}},
        {"UCI", {"info string unknown command: UCI"}},
        {"foo bar", {"info string unknown command: foo"}},
        {"setoption name Threads value 0", {}},
        {"setoption name Hash value 1", {}},
        {"setoption name Foo Bar value 3", {"info string unknown option Foo Bar"}},
        {"setoption name", {"info string unknown option "}},
        {"setoption value 3", {}},
        {"setoption name EvalFile value /nonexistent/w.txt",
         {"info string EvalFile /nonexistent/w.txt: Datei nicht gefunden."}},
        {"setoption name EvalFile value /dev/zero", {"info string EvalFile /dev/zero: Keine reguläre Datei."}},
        {"setoption name NNUEFile value /dev/zero", {"info string NNUEFile /dev/zero: Keine reguläre Datei."}},
        {"setoption name SyzygyPath value " + emptyFolder, {"info string Syzygy: keine Tabellen in " + emptyFolder}},
        {"setoption name SyzygyPath value " + std::string(HALVMARK_TEST_DATA_DIR) + "/syzygy",
         {"info string Syzygy: bis 4 Steine"}},
        {"setoption name SyzygyPath value <empty>", {}},
        {"position startpos moves e2e4", {}},
        {"position startpos moves e2e4 e7e4",
         {"info string invalid position: position startpos moves e2e4 e7e4"}},
        {"d", {"info string rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"}},
        {"ucinewgame", {}},
        {"d", {"info string rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"}},
        {"stop", {}},
        // An echoed CR would let a program that splits on it read a forged "bestmove".
        {"position fen x\rbestmove a1a1", {"info string invalid position: position fen x?bestmove a1a1"}},
    };
    // Each reply is compared line for line, so an extra or missing line fails the case.
    for (const Case& c : cases)
        EXPECT_EQ(reply(engine, c.command), c.reply) << c.command;
    // The folder is removed before "quit", after the last command that reads it.
    fs::remove(emptyFolder);
    engine.send("quit");
    EXPECT_EQ(engine.waitForExit(), 0);
    EXPECT_EQ(engine.errorOutput(), "");
}

TEST_F(TranscriptTest, ScoreTexts) {
    struct Case {
        std::string position;
        std::string score;
    };
    // The first two cases are the same board with the side to move swapped. The mate score is
    // relative to the side to move, so it flips from 1 to -1.
    const std::vector<Case> cases = {
        {"position fen 1r6/8/8/8/8/p7/P1k4P/K7 b - - 0 1", " score mate 1 "},
        {"position fen 1r6/8/8/8/8/p7/P1k4P/K7 w - - 0 1", " score mate -1 "},
        {"position startpos", " score cp "},
    };
    EngineProcess engine(enginePath);
    engine.send("setoption name Hash value 1");
    for (const Case& c : cases) {
        engine.send(c.position);
        engine.send("go depth 4");
        // The line just before "bestmove" is the last info line, and it carries the final score.
        // The spaces around the expected text keep "mate 1" from matching "mate 10".
        const auto lines = engine.readUntil("bestmove");
        ASSERT_TRUE(lines && lines->size() >= 2) << c.position;
        EXPECT_NE((*lines)[lines->size() - 2].find(c.score), std::string::npos) << (*lines)[lines->size() - 2];
    }
}

TEST_F(TranscriptTest, GoStopAndGoGoCyclesAnswerEveryGoOnce) {
    EngineProcess engine(enginePath);
    engine.send("setoption name Hash value 1");
    // cycleCount() decides how many rounds each loop runs.
    const int cycles = cycleCount();
    std::vector<std::string> lines;
    for (int i = 0; i < cycles; ++i) {
        engine.send("go infinite");
        engine.send("stop");
        // Each go/stop pair must be answered with one "bestmove" before the next pair is sent.
        auto answer = engine.readUntil("bestmove");
        ASSERT_TRUE(answer) << "go/stop cycle " << i;
        lines.insert(lines.end(), answer->begin(), answer->end());
    }
    // Each "go" stops the one before; that one's "bestmove" comes before anything of the next.
    engine.send("go infinite");
    for (int i = 0; i < cycles; ++i) {
        engine.send(i % 2 == 0 ? "go infinite" : "go depth 30");
        auto answer = engine.readUntil("bestmove");
        ASSERT_TRUE(answer) << "go/go cycle " << i;
        lines.insert(lines.end(), answer->begin(), answer->end());
    }
    engine.send("stop");
    auto last = engine.readUntil("bestmove");
    ASSERT_TRUE(last);
    lines.insert(lines.end(), last->begin(), last->end());
    // The "readyok" shows that the engine still answers once every search is done.
    engine.send("isready");
    ASSERT_TRUE(engine.readUntil("readyok"));

    std::size_t bestmoves = 0;
    for (const auto& line : lines) {
        ASSERT_TRUE(isWellFormedSearchLine(line)) << line;
        // rfind with start 0 only matches at position 0, so this is a prefix test.
        bestmoves += line.rfind("bestmove", 0) == 0 ? 1 : 0;
    }
    // The first loop gives cycles answers and the second gives another cycles. The final "stop"
    // adds one more. With 3 cycles that makes 7.
    EXPECT_EQ(bestmoves, static_cast<std::size_t>(2 * cycles + 1));
    engine.closeInput();
    // Nothing may be printed after the last search, such as a stray second "bestmove".
    EXPECT_TRUE(engine.readToEnd().empty());
    EXPECT_EQ(engine.waitForExit(), 0);
    EXPECT_EQ(engine.errorOutput(), "");
}

TEST_F(TranscriptTest, QuitDuringASearchAnswersItFirst) {
    EngineProcess engine(enginePath);
    engine.send("setoption name Hash value 1");
    engine.send("go infinite");
    // Waiting for the first depth line makes sure "quit" arrives while the search is running.
    ASSERT_TRUE(engine.readUntil("info depth 1"));
    engine.send("quit");
    const auto rest = engine.readToEnd();
    ASSERT_FALSE(rest.empty());
    // After "quit" the engine must send exactly one "bestmove", and it must be the last line.
    EXPECT_EQ(rest.back().rfind("bestmove ", 0), 0u);
    EXPECT_EQ(std::count_if(rest.begin(), rest.end(), [](auto& l) { return l.rfind("bestmove", 0) == 0; }), 1);
    EXPECT_EQ(engine.waitForExit(), 0);
}

TEST_F(TranscriptTest, EndOfInputDuringASearchExitsWithoutBestmove) {
    EngineProcess engine(enginePath);
    engine.send("setoption name Hash value 1");
    engine.send("go infinite");
    ASSERT_TRUE(engine.readUntil("info depth 1"));
    engine.closeInput();
    for (const auto& line : engine.readToEnd())
        EXPECT_EQ(line.rfind("bestmove", 0), std::string::npos) << line;
    // Closing input during a search is unlike "quit": the engine exits within five seconds and
    // sends no answer.
    EXPECT_EQ(engine.waitForExit(std::chrono::seconds(5)), 0);
    EXPECT_EQ(engine.errorOutput(), "");
}

TEST_F(TranscriptTest, HashThatCannotBeAllocatedKeepsTheOldTable) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "sanitizer allocators abort instead of failing an allocation";
#endif
    // Address space is capped at 3 GiB (3 << 30 bytes). The default 256 MB table fits under that
    // cap, but 16384 MB cannot be reserved.
    EngineProcess engine(enginePath, {.addressSpaceLimit = rlim_t{3} << 30});
    EXPECT_EQ(reply(engine, "setoption name Hash value 16384"),
              std::vector<std::string>{"info string Hash: 16384 MB können nicht reserviert werden, es bleiben 256 MB"});
    // A smaller size still works after the failed request, and a search then runs on the result.
    EXPECT_TRUE(reply(engine, "setoption name Hash value 8").empty());
    engine.send("go depth 3");
    const auto lines = engine.readUntil("bestmove");
    ASSERT_TRUE(lines);
    EXPECT_TRUE(isWellFormedSearchLine(lines->back())) << lines->back();
    engine.send("quit");
    EXPECT_EQ(engine.waitForExit(), 0);
}

// The game against a real peer: every move is checked with our own rules.
TEST_F(TranscriptTest, PlaysAWholeGameAgainstStockfish) {
    // The test is skipped, not failed, when the peer program is not installed.
    if (!fs::exists(stockfishPath))
        GTEST_SKIP() << stockfishPath << " is not installed";
    EngineProcess halvmark(enginePath);
    EngineProcess stockfish(stockfishPath);
    for (EngineProcess* engine : {&halvmark, &stockfish}) {
        engine->send("uci");
        ASSERT_TRUE(engine->readUntil("uciok"));
        // A small table keeps the sanitizer builds light.
        engine->send("setoption name Hash value 1");
        engine->send("ucinewgame");
        engine->send("isready");
        ASSERT_TRUE(engine->readUntil("readyok"));
    }
    stockfish.send("setoption name Skill Level value 0");

    Position position;
    MoveGenerator generator;
    std::string moves;
    // Each position counts up, keyed by its FEN without the clocks, and the game is a draw when a
    // key reaches three.
    std::map<std::string, int> seen; // FEN without clocks, for threefold repetition
    int ply = 0;
    std::string ending;
    for (; ply < 200; ++ply) {
        const std::string fen = position.fen();
        // The inner rfind finds the space before the fullmove number, and the outer one finds the
        // space before the halfmove clock. So "... w KQkq - 0 1" becomes "... w KQkq -".
        const std::string key = fen.substr(0, fen.rfind(' ', fen.rfind(' ') - 1));
        // The game ends before either engine is asked for a move when the side to move has no
        // legal move.
        if (generator.generateLegalMoves(position).empty()) {
            ending = "mate or stalemate";
            break;
        }
        // The halfmove clock reaching 100 is the fifty-move rule. Because of short-circuit
        // evaluation, the count for this position only goes up when that check fails.
        if (position.halfmoveClock >= 100 || ++seen[key] >= 3 || position.isInsufficientMaterial()) {
            ending = "draw";
            break;
        }
        // Halvmark moves on even plies, so it plays white from the start position.
        EngineProcess& engine = ply % 2 == 0 ? halvmark : stockfish;
        // The whole game is sent again each time, as startpos plus every move so far. Each move in
        // the string already begins with a space.
        engine.send("position startpos" + (moves.empty() ? std::string() : " moves" + moves));
        engine.send(ply % 2 == 0 ? "go movetime 40" : "go movetime 20");
        // A 10 second limit turns a hung engine into a failure at this ply.
        const auto lines = engine.readUntil("bestmove", std::chrono::seconds(10));
        ASSERT_TRUE(lines) << "no bestmove at ply " << ply << " from " << (ply % 2 == 0 ? "Halvmark" : "Stockfish");
        // Line format is only checked for Halvmark's output.
        if (ply % 2 == 0) {
            for (const auto& line : *lines) {
                ASSERT_TRUE(isWellFormedSearchLine(line)) << line;
            }
        }
        // The second token of the "bestmove" line is the move. at() throws if the line has no
        // move.
        const std::string text = splitUCITokens(lines->back()).at(1);
        // Every move from either engine is parsed against our own position. A move that is refused
        // stops the test and reports the FEN.
        const auto move = Move::fromUCI(text, position);
        ASSERT_TRUE(move) << "illegal move " << text << " in " << fen;
        position.makeMove(*move);
        moves += " " + text;
    }
    if (ending.empty())
        ending = "200 plies";
    // The ending goes into the test report and is also printed, since every ending passes.
    RecordProperty("ending", ending + " after " + std::to_string(ply) + " plies: " + position.fen());
    std::printf("game ended: %s after %d plies (%s)\n", ending.c_str(), ply, position.fen().c_str());
    for (EngineProcess* engine : {&halvmark, &stockfish}) {
        engine->send("quit");
        EXPECT_EQ(engine->waitForExit(), 0);
    }
    // Only Halvmark's standard error is required to be empty.
    EXPECT_EQ(halvmark.errorOutput(), "");
}

} // namespace
} // namespace sendrovi
