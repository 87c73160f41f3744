/*
 * Checks the UCI server's text protocol by giving it command lines through handle and comparing
 * what it prints into a LineCollector. Commands that only change state go through run(), which
 * returns the lines printed by the time handle returns. Searches run on another thread, so their
 * tests use send(), wait for "bestmove", then call waitForSearch before taking the output. The
 * tests cover option parsing and clamping, clean echoing of bad input, file options, position
 * parsing, search reports, the book, held pondering and infinite searches, stop/quit races, node
 * limits, searchmoves, MultiPV ordering and the tablebase answers. In these tests handle returns
 * false only for "quit".
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "CycleCount.h"
#include "LineCollector.h"
#include "TableWaiting.h"
#include "UCILineFormat.h"
#include "evaluation/EndgameTablebase.h"
#include "evaluation/Evaluation.h"
#include "rules/FEN.h"
#include "rules/MoveGenerator.h"
#include "uci/UCIServer.h"
#include "uci/UCITokens.h"

namespace sendrovi {
namespace {

using testing::LineCollector;
namespace fs = std::filesystem;

// The initial position exactly as the "d" command prints it; "startpos", an empty "moves" list and
// "ucinewgame" must all give back this text.
constexpr const char* startFEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

using testing::cycleCount;

// Each test gets a fresh collector and a server whose table is 1 MB, the second constructor
// argument, so that making the table at construction stays cheap.
class UCIServerTest : public ::testing::Test {
protected:
    // A small table: every server allocates its table when it is made.
    UCIServerTest() : server(collector.output(), 1) {}

    // Runs the commands and returns what they printed.
    std::vector<std::string> run(std::initializer_list<std::string> commands) {
        // Drops whatever earlier commands or searches left, so the result holds only these
        // commands' output.
        collector.take();
        // Every command must return true, so "quit" cannot go through run.
        for (const auto& command : commands)
            EXPECT_TRUE(server.handle(command)) << command;
        // Only lines written before handle returned are caught here, and a search started by these
        // commands may print later. This is why the search tests use send and waitFor instead.
        return collector.take();
    }

    // Runs the commands and leaves their output, which a search may still add to, in the collector.
    void send(std::initializer_list<std::string> commands) {
        // Clears old output as run does, but leaves the new output in the collector for the caller
        // to wait on.
        collector.take();
        for (const auto& command : commands)
            EXPECT_TRUE(server.handle(command)) << command;
    }

    // "d" answers with exactly one "info string <FEN>" line. The prefix is cut off so the result
    // can be compared with startFEN.
    std::string currentFEN() {
        const auto lines = run({"d"});
        EXPECT_EQ(lines.size(), 1u);
        // With no output this gives an empty string rather than calling front() on an empty
        // vector, so the comparison fails instead of crashing.
        return lines.empty() ? "" : lines.front().substr(std::string("info string ").size());
    }

    // The directory is made on first use only. Its name joins the process id and the test name, so
    // concurrent test processes and different tests never share files.
    fs::path tempDir() {
        if (dir_.empty()) {
            // Asked for twice in one test, this gives the same path, because dir_ is only set
            // while it is empty.
            dir_ = fs::temp_directory_path() / ("halvmark-uci-test-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
            fs::create_directories(dir_);
        }
        return dir_;
    }

    // Removes the directory and everything in it, including FIFOs and sparse files. The error_code
    // overload keeps a failed removal from throwing out of a destructor.
    ~UCIServerTest() override {
        if (!dir_.empty()) {
            std::error_code ignored;
            fs::remove_all(dir_, ignored);
        }
    }

    // Must stay declared before server: members are built in declaration order, and the server's
    // constructor takes collector.output().
    LineCollector collector;
    UCIServer server;

private:
    // Empty until tempDir() first runs; the destructor uses this to tell whether anything needs
    // removing.
    fs::path dir_;
};

// The exact reply to "uci": two id lines, one line per option with its default and bounds, then
// "uciok". The option order is part of what is checked.
const std::vector<std::string> announcement = {
    "id name Halvmark 1.1.6",
    "id author Ruvo",
    "option name OwnBook type check default false",
    "option name Threads type spin default 1 min 1 max 64",
    "option name Move Overhead type spin default 30 min 0 max 5000",
    "option name EvalFile type string default <empty>",
    "option name SoftTime type check default true",
    "option name Hash type spin default 256 min 1 max 16384",
    "option name MultiPV type spin default 1 min 1 max 5",
    "option name SyzygyPath type string default <empty>",
    "option name UseNNUE type check default true",
    "option name NNUEFile type string default <empty>",
    "uciok",
};

// Lines of only blanks, tabs or CR are ignored without even an "unknown command" reply.
TEST_F(UCIServerTest, BlankLinesPrintNothing) {
    EXPECT_TRUE(run({"", "   ", " \t \r"}).empty());
}

// The second run changes Hash and Threads first, yet "uci" still prints the announced defaults,
// not the current values.
TEST_F(UCIServerTest, AnnouncementShowsDefaultsAlways) {
    EXPECT_EQ(run({"uci"}), announcement);
    EXPECT_EQ(run({"setoption name Hash value 8", "setoption name Threads value 4", "uci"}), announcement);
}

// A control character echoed from the input could start a line of its own for a program that
// also splits on CR ("bestmove a1a1" below would be read as the engine's move).
TEST_F(UCIServerTest, EchoedInputCarriesNoControlCharacters) {
    // line is the raw input; reply is the expected start of the one line printed in answer.
    struct Case {
        std::string line;
        std::string reply;
    };
    const std::vector<Case> cases = {
        {"position fen x\rbestmove a1a1", "info string invalid position: position fen x?bestmove a1a1"},
        {"position startpos moves e2e4\x0b e7e6\x1b[2J", "info string invalid position: position startpos moves e2e4? e7e6?[2J"},
        {"foo\x1b]0;x\x07", "info string unknown command: foo?]0;x?"},
        {std::string("bad\0cmd\x7f", 8), "info string unknown command: bad?cmd?"},
        {"setoption name Foo\x01" "Bar value 1", "info string unknown option Foo?Bar"},
        {"setoption name EvalFile value /nonexistent/a\x08" "b", "info string EvalFile /nonexistent/a?b: "},
        {"setoption name NNUEFile value /nonexistent/a\x1f" "b", "info string NNUEFile /nonexistent/a?b: "},
        {"setoption name SyzygyPath value /nonexistent/a\x1c" "b", "info string Syzygy: keine Tabellen in /nonexistent/a?b"},
        // Readers that follow Unicode also end lines at NEL, U+2028 and U+2029.
        {"position fen x\xC2\x85" "bestmove a1a1", "info string invalid position: position fen x?bestmove a1a1"},
        {"position fen x\xE2\x80\xA8" "bestmove a1a1", "info string invalid position: position fen x?bestmove a1a1"},
        {"position fen x\xE2\x80\xA9" "bestmove a1a1", "info string invalid position: position fen x?bestmove a1a1"},
        {"foo\xC2\x9B" "2J", "info string unknown command: foo?2J"},
        // Bytes that are not UTF-8 are not echoed raw; good UTF-8 stays as it is.
        {"f\xFFo\xC3o\x80\xE2\x80", "info string unknown command: f?o?o???"},
        {"\xC0\xAF\xED\xA0\x80x", "info string unknown command: ?????x"},
        {"zur\xC3\xBC" "ck\xE2\x82\xAC\xF0\x9F\x98\x80", "info string unknown command: zur\xC3\xBC" "ck\xE2\x82\xAC\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        // Each case is a single input line, so any second output line would mean a line break got
        // through.
        const auto lines = run({c.line});
        ASSERT_EQ(lines.size(), 1u) << c.reply;
        // Only the prefix is compared, because the file-option replies go on after ": " with a
        // reason the case does not pin down.
        EXPECT_EQ(lines[0].substr(0, c.reply.size()), c.reply);
        // The cast is needed: on platforms where char is signed, UTF-8 bytes above 0x7F would
        // compare below 0x20 and wrongly fail the last case.
        EXPECT_TRUE(std::none_of(lines[0].begin(), lines[0].end(),
                                 [](char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f; }))
            << lines[0];
        // NEL and U+2028 are made of bytes at or above 0x20, so the check above cannot see them;
        // they are searched for as byte sequences here.
        EXPECT_EQ(lines[0].find("\xC2\x85"), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].find("\xE2\x80\xA8"), std::string::npos) << lines[0];
    }
}

// Command names are case-sensitive ("UCI" is not "uci"), and only the first token of an unknown
// line is quoted back.
TEST_F(UCIServerTest, UnknownCommands) {
    EXPECT_EQ(run({"UCI"}), std::vector<std::string>{"info string unknown command: UCI"});
    EXPECT_EQ(run({"foo bar"}), std::vector<std::string>{"info string unknown command: foo"});
    // After unknown commands the server still answers. "readyok" may come from another thread, so
    // it is waited for rather than read at once.
    send({"isready"});
    ASSERT_TRUE(collector.waitFor("readyok"));
    EXPECT_EQ(collector.take(), std::vector<std::string>{"readyok"});
}

// The cases run one after another on the same server, so each check sees the state the earlier
// lines left behind.
TEST_F(UCIServerTest, OptionValuesBoundsAndDefaults) {
    using Check = std::function<void(const UCIServer::Settings&)>;
    struct Case {
        std::string line;
        Check check;
    };
    // Values that cannot be parsed go back to the option's default rather than keeping the last
    // value. Threads goes from 7 back to 1, Hash from the fixture's 1 to 256, and timedivisor from
    // 5 to 16. "12.5" is not a whole number, so Move Overhead falls back to its 30 ms default.
    // Move Overhead is stored in seconds (100 gives 0.1). Option names ignore case and repeated
    // blanks. OwnBook accepts only "true" in any case, so "yes" counts as false.
    const std::vector<Case> cases = {
        {"setoption name Threads value 0", [](auto& s) { EXPECT_EQ(s.threads, 1); }},
        {"setoption name Threads value 200", [](auto& s) { EXPECT_EQ(s.threads, 64); }},
        {"setoption name threads value 7", [](auto& s) { EXPECT_EQ(s.threads, 7); }},
        {"setoption name Threads value abc", [](auto& s) { EXPECT_EQ(s.threads, 1); }},
        // Hash sizes stay small: each new size allocates its table at once.
        {"setoption name Hash value abc", [](auto& s) { EXPECT_EQ(s.hashMegabytes, 256); }},
        {"setoption name HASH value 0", [](auto& s) { EXPECT_EQ(s.hashMegabytes, 1); }},
        {"setoption name Hash value 3", [](auto& s) { EXPECT_EQ(s.hashMegabytes, 3); }},
        // Clamped to the announced 0...5000 ms.
        {"setoption name Move Overhead value -20", [](auto& s) { EXPECT_DOUBLE_EQ(s.moveOverhead, 0.0); }},
        {"setoption name Move Overhead value -9000000000000", [](auto& s) { EXPECT_DOUBLE_EQ(s.moveOverhead, 0.0); }},
        {"setoption name Move Overhead value 99999", [](auto& s) { EXPECT_DOUBLE_EQ(s.moveOverhead, 5.0); }},
        {"setoption name move   overhead value 12.5", [](auto& s) { EXPECT_DOUBLE_EQ(s.moveOverhead, 0.03); }},
        {"setoption name Move Overhead value 100", [](auto& s) { EXPECT_DOUBLE_EQ(s.moveOverhead, 0.1); }},
        {"setoption name timedivisor value 100", [](auto& s) { EXPECT_EQ(s.timeTuning.divisor, 60.0); }},
        {"setoption name timedivisor value 2", [](auto& s) { EXPECT_EQ(s.timeTuning.divisor, 5.0); }},
        {"setoption name timedivisor value x", [](auto& s) { EXPECT_EQ(s.timeTuning.divisor, 16.0); }},
        {"setoption name timedivisor value nan", [](auto& s) { EXPECT_EQ(s.timeTuning.divisor, 60.0); }},
        {"setoption name timestability value 0.5", [](auto& s) { EXPECT_EQ(s.timeTuning.stability, 0.5); }},
        {"setoption name timestability value 9", [](auto& s) { EXPECT_EQ(s.timeTuning.stability, 1.5); }},
        {"setoption name timenextiteration value 0", [](auto& s) { EXPECT_EQ(s.timeTuning.nextIteration, 0.2); }},
        {"setoption name timenextiteration", [](auto& s) { EXPECT_EQ(s.timeTuning.nextIteration, 0.75); }},
        {"setoption name MultiPV value 9", [](auto& s) { EXPECT_EQ(s.multiPV, 5); }},
        {"setoption name MultiPV value -3", [](auto& s) { EXPECT_EQ(s.multiPV, 1); }},
        {"setoption name OwnBook value TRUE", [](auto& s) { EXPECT_TRUE(s.ownBook); }},
        {"setoption name OwnBook value yes", [](auto& s) { EXPECT_FALSE(s.ownBook); }},
        {"setoption name SoftTime value false", [](auto& s) { EXPECT_FALSE(s.softTime); }},
        {"setoption name SoftTime value True", [](auto& s) { EXPECT_TRUE(s.softTime); }},
        {"setoption name UseNNUE value 0", [](auto& s) { EXPECT_FALSE(s.useNetwork); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // No setoption here prints anything, not even for values that are out of range or cannot
        // be parsed.
        EXPECT_TRUE(run({c.line}).empty());
        c.check(server.settings());
    }
}

// The tokens of a name are joined again with single blanks. An empty name is reported as unknown,
// with a trailing blank. A line with no "name" at all is dropped without a word.
TEST_F(UCIServerTest, MalformedSetoptionLines) {
    EXPECT_EQ(run({"setoption name Foo  Bar value 3"}),
              std::vector<std::string>{"info string unknown option Foo Bar"});
    EXPECT_EQ(run({"setoption name"}), std::vector<std::string>{"info string unknown option "});
    EXPECT_TRUE(run({"setoption value 3"}).empty());
    EXPECT_TRUE(run({"setoption"}).empty());
    // "value" before "name" changes nothing.
    EXPECT_EQ(run({"setoption value 9 name Threads"}),
              std::vector<std::string>{"info string unknown option Threads"});
    // The misordered line above looked up "Threads" as the name but read no value after it, so the
    // count stays at 1.
    EXPECT_EQ(server.settings().threads, 1);
}

// Built with the output only, so the default Hash applies. The table exists as soon as the
// constructor returns, and making it prints nothing.
TEST(UCIServerTable, IsMadeWithTheServerAtTheDefaultSize) {
    LineCollector collector;
    const UCIServer server(collector.output());
    EXPECT_TRUE(server.hasTable()) << "the first go would pay for the table";
    EXPECT_EQ(server.settings().hashMegabytes, UCIServer::defaultHashMegabytes);
    EXPECT_TRUE(collector.lines().empty());
}

// The table survives a search, a second setting of the same size, and a change to a new size. None
// of these prints anything.
TEST_F(UCIServerTest, HashChangeReplacesTableOnlyForANewSize) {
    EXPECT_TRUE(server.hasTable());
    send({"setoption name Hash value 1", "go depth 1"});
    ASSERT_TRUE(collector.waitFor("bestmove"));
    EXPECT_TRUE(server.hasTable());
    run({"setoption name Hash value 1"});
    EXPECT_TRUE(server.hasTable());
    EXPECT_EQ(server.settings().hashMegabytes, 1);
    EXPECT_TRUE(run({"setoption name Hash value 2"}).empty());
    EXPECT_EQ(server.settings().hashMegabytes, 2);
}

TEST_F(UCIServerTest, EvalFileLoadsWeightsAndKeepsThemOnFailure) {
    // One parameter is moved away from the standard weights, so equality with the server's weights
    // shows the file really was loaded.
    EvalWeights changed = EvalWeights::standard();
    changed[EvalWeights::Parameter::bishopPairMg] += 7;
    // The path holds two blanks in a row: option values are rebuilt with single blanks.
    const fs::path folder = tempDir() / "my weights";
    fs::create_directories(folder);
    std::ofstream(folder / "w.txt") << changed.description();
    // The folder on disk has one blank, but the option line names it with three. The file is only
    // found because option values are put back together with single blanks.
    const std::string spaced = (tempDir() / "my   weights" / "w.txt").string();

    EXPECT_TRUE(run({"setoption name EvalFile value " + spaced}).empty());
    EXPECT_EQ(server.settings().weights, changed);

    // A text saved with a UTF-8 byte-order mark reads like one without.
    changed[EvalWeights::Parameter::bishopPairMg] += 1;
    const fs::path marked = tempDir() / "bom.txt";
    // The mark is written before the text; loading must skip its three bytes, or the weights would
    // not parse.
    std::ofstream(marked) << "\xEF\xBB\xBF" << changed.description();
    EXPECT_TRUE(run({"setoption name EvalFile value " + marked.string()}).empty());
    EXPECT_EQ(server.settings().weights, changed);

    // The missing file and the garbage file each get their own reason. Both leave the weights
    // loaded from the marked file unchanged.
    const std::string missing = (tempDir() / "missing.txt").string();
    EXPECT_EQ(run({"setoption name EvalFile value " + missing}),
              std::vector<std::string>{"info string EvalFile " + missing + ": Datei nicht gefunden."});
    const std::string garbage = (tempDir() / "garbage.txt").string();
    std::ofstream(garbage) << "das sind keine Gewichte";
    EXPECT_EQ(run({"setoption name EvalFile value " + garbage}),
              std::vector<std::string>{"info string EvalFile " + garbage + ": Keine Halvmark-Gewichtsdatei."});
    EXPECT_EQ(server.settings().weights, changed);

    // "<empty>", the announced default, and a line with no value at all both bring back the
    // standard weights.
    EXPECT_TRUE(run({"setoption name EvalFile value <empty>"}).empty());
    EXPECT_EQ(server.settings().weights, EvalWeights::standard());
    run({"setoption name EvalFile value " + spaced});
    EXPECT_TRUE(run({"setoption name EvalFile"}).empty());
    EXPECT_EQ(server.settings().weights, EvalWeights::standard());
}

TEST_F(UCIServerTest, FileOptionsRefuseWhatIsNotARegularFile) {
    // A FIFO without a writer would block a plain read forever; a huge file would fill memory.
    const fs::path fifo = tempDir() / "pipe";
    // 0600 lets only this user open it. With no writer, a blocking read of it would never return.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = tempDir() / "huge.bin";
    std::ofstream(huge).close();
    // 200 MB is over both caps: 1 MB for EvalFile and 64 MB for NNUEFile.
    fs::resize_file(huge, std::uintmax_t{200} << 20); // sparse: takes no disk space

    struct Case {
        std::string option;
        fs::path path;
        std::string reply;
    };
    // A directory and the character device /dev/zero are refused as "not a regular file" before
    // any read. The FIFO is refused in the same way.
    const std::vector<Case> cases = {
        {"EvalFile", fifo, ": Keine reguläre Datei."},
        {"EvalFile", "/dev/zero", ": Keine reguläre Datei."},
        {"EvalFile", huge, ": Datei ist größer als 1 MB."},
        {"EvalFile", tempDir(), ": Keine reguläre Datei."},
        {"NNUEFile", fifo, ": Keine reguläre Datei."},
        {"NNUEFile", "/dev/zero", ": Keine reguläre Datei."},
        {"NNUEFile", tempDir(), ": Keine reguläre Datei."},
        {"NNUEFile", huge, ": Datei ist größer als 64 MB."},
        {"NNUEFile", tempDir() / "missing.nnue", ": Datei nicht gefunden."},
    };
    // Taken before the cases so that the end of the test can show no refused file replaced the
    // network.
    const auto network = server.settings().network;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option + " " + c.path.string());
        EXPECT_EQ(run({"setoption name " + c.option + " value " + c.path.string()}),
                  std::vector<std::string>{"info string " + c.option + " " + c.path.string() + c.reply});
    }
    EXPECT_EQ(server.settings().network, network);
    EXPECT_EQ(server.settings().weights, EvalWeights::standard());
}

// A file without the expected header is refused, and the message lists the formats that are
// accepted. The server then keeps the embedded network.
TEST_F(UCIServerTest, NNUEFileReportsRejectedFilesAndRestoresTheBuiltInNetwork) {
    const fs::path bad = tempDir() / "bad.nnue";
    std::ofstream(bad) << "XXXX not a network";
    const auto lines = run({"setoption name NNUEFile value " + bad.string()});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "info string NNUEFile " + bad.string() +
                            ": Keine Halvmark-Netzdatei (TBNN, Version 1, 256 oder 512 Neuronen).");
    EXPECT_EQ(server.settings().network, NNUENetwork::embedded());
    // "<empty>" also sets the network back to the embedded one, and prints nothing.
    EXPECT_TRUE(run({"setoption name NNUEFile value <empty>"}).empty());
    EXPECT_EQ(server.settings().network, NNUENetwork::embedded());
}

TEST_F(UCIServerTest, PositionCommand) {
    EXPECT_EQ(currentFEN(), startFEN);
    // The moves are played on the start position. The FEN below shows both pawns advanced, White
    // to move, and move number 2.
    EXPECT_TRUE(run({"position startpos moves e2e4 e7e5"}).empty());
    // The en-passant field depends on the FEN writer's rule; the rest is fixed.
    const std::string afterE4E5 = currentFEN();
    EXPECT_EQ(afterE4E5.rfind("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq ", 0), 0u) << afterE4E5;
    // The halfmove clock is 0 after pawn moves; the fullmove number goes up after Black's move.
    EXPECT_EQ(afterE4E5.substr(afterE4E5.size() - 4), " 0 2");

    // Unacceptable lines keep the old position and quote the line exactly.
    for (const std::string line : {"position startpos moves e2e5", "position startpos moves e2e4 e2e4",
                                   "position fen", "position fen 8/8/8/8/8/8/8/8 w - - 0 1",
                                   "position  fen  nonsense", "position", "position kiwipete",
                                   "position startpos moves e7e8q"}) {
        // Each bad line is checked against the position it came after, so a change made by any
        // line would show up here.
        const std::string before = currentFEN();
        EXPECT_EQ(run({line}), std::vector<std::string>{"info string invalid position: " + line});
        EXPECT_EQ(currentFEN(), before) << line;
    }

    // Without the word "moves", later tokens are ignored and the line is still accepted as the
    // start position.
    EXPECT_TRUE(run({"position startpos e2e4"}).empty());
    EXPECT_EQ(currentFEN(), startFEN);
    EXPECT_TRUE(run({"position startpos moves"}).empty());
    EXPECT_EQ(currentFEN(), startFEN);

    const std::string kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    // Castling e1g1 moves both king and rook, and a6e2 is a capture by Black. The expected FEN
    // shows White without castling rights ("kq") and move number 2.
    EXPECT_TRUE(run({"position fen " + kiwipete + " moves e1g1 a6e2"}).empty());
    EXPECT_EQ(currentFEN(), "r3k2r/p1ppqpb1/1n2pnp1/3PN3/1p2P3/2N2Q1p/PPPBbPPP/R4RK1 w kq - 0 2");

    // "ucinewgame" brings back the start position, even though the last "position" line played
    // e2e4.
    EXPECT_TRUE(run({"position startpos moves e2e4", "ucinewgame"}).empty());
    EXPECT_EQ(currentFEN(), startFEN);
}

using testing::isWellFormedSearchLine;

TEST(UCILineFormat, TellsWholeLinesFromTornOnes) {
    // The cases show what counts as whole. "pv " with nothing after it is whole, as in a line
    // whose side is mated. A pv ending in a trailing blank, a line cut off after "nodes", and two
    // lines run together ("e2e4bestmove", "readyokinfo") are torn.
    for (const auto& [line, whole] : std::vector<std::pair<std::string, bool>>{
             {"info depth 3 score cp -10 nodes 5 nps 5 time 1 pv e2e4 e7e8q", true},
             {"info depth 3 multipv 2 score mate -1 nodes 5 nps 5 time 1 pv ", true},
             {"bestmove 0000", true},
             {"readyok", true},
             {"info depth 3 score cp 10 nodes 5 nps 5 time 1 pv e2e4bestmove e7e5", false},
             {"info depth 3 score cp 10 nodes 5", false},
             {"info depth 3 score cp 10 nodes 5 nps 5 time 1 pv e2e4 ", false},
             {"bestmove e2e4readyok", false},
             {"readyokinfo depth 1", false}})
        EXPECT_EQ(isWellFormedSearchLine(line), whole) << line;
}

TEST_F(UCIServerTest, GoDepthReportsEachIterationThenBestmove) {
    send({"setoption name Hash value 1", "go depth 4"});
    ASSERT_TRUE(collector.waitFor("bestmove"));
    server.waitForSearch();
    const auto lines = collector.take();
    // Four iterations, one "info depth" line each, then "bestmove": five lines, with no "info
    // string" in between.
    ASSERT_EQ(lines.size(), 5u);
    for (int d = 1; d <= 4; ++d)
        EXPECT_EQ(lines[d - 1].rfind("info depth " + std::to_string(d) + " score cp ", 0), 0u) << lines[d - 1];
    for (const auto& line : lines)
        EXPECT_TRUE(isWellFormedSearchLine(line)) << line;
    Position start;
    // A default-built Position is taken to be the start, so the move after "bestmove " (nine
    // characters) must be legal there.
    EXPECT_TRUE(Move::fromUCI(lines.back().substr(9), start));
}

TEST_F(UCIServerTest, ScoreTextsForMates) {
    struct Case {
        std::string fen;
        std::string score;
        std::string bestmove;
    };
    // Black mates with Rb1; with White to move every move allows that mate.
    const std::vector<Case> cases = {
        {"1r6/8/8/8/8/p7/P1k4P/K7 b - - 0 1", "score mate 1 ", "bestmove b8b1"},
        {"1r6/8/8/8/8/p7/P1k4P/K7 w - - 0 1", "score mate -1 ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        send({"setoption name Hash value 1", "position fen " + c.fen, "go depth 4"});
        ASSERT_TRUE(collector.waitFor("bestmove"));
        server.waitForSearch();
        const auto lines = collector.take();
        ASSERT_GE(lines.size(), 2u);
        // The line before "bestmove" is the last iteration's report. With White to move, "mate -1"
        // means White is mated in one, and no particular move is required.
        EXPECT_NE(lines[lines.size() - 2].find(c.score), std::string::npos) << lines[lines.size() - 2];
        if (!c.bestmove.empty()) {
            EXPECT_EQ(lines.back(), c.bestmove);
        }
    }
}

// White's only move is Kg1, after which Black has no capture and is not in check: the depth-1
// score is the negated static value of that position, which tells the evaluations apart.
TEST_F(UCIServerTest, SearchUsesTheBuiltInNetworkUnlessUseNNUEIsOff) {
    ASSERT_NE(NNUENetwork::embedded(), nullptr);
    const std::string fen = "k7/8/8/8/8/6p1/6P1/7K w - - 0 1";
    // This is the position after White's only move, with Black to move and the halfmove clock at
    // 1.
    const Position afterKg1 = *FENValidator::validate("k7/8/8/8/8/6p1/6P1/6K1 b - - 1 1");
    // Both values are negated because Black is to move there, while the depth-1 report scores the
    // root from White's side.
    const int network =
        -Evaluation(EvalWeights::standard(), NNUENetwork::embedded()).evaluate(afterKg1);
    const int classic = -Evaluation().evaluate(afterKg1);
    // If the two evaluations agreed, the test could not tell which one the search used.
    ASSERT_NE(network, classic);

    auto depthOneScore = [&] {
        send({"position fen " + fen, "go depth 1"});
        EXPECT_TRUE(collector.waitFor("bestmove"));
        server.waitForSearch();
        const auto lines = collector.take();
        EXPECT_GE(lines.size(), 2u);
        // The last info line before "bestmove" is the depth-1 report; an empty string makes the
        // finds below fail if it is missing.
        return lines.size() < 2 ? std::string() : lines[lines.size() - 2];
    };
    const std::string withNetwork = depthOneScore();
    EXPECT_NE(withNetwork.find("score cp " + std::to_string(network) + " "), std::string::npos)
        << withNetwork << " (network " << network << ", classic " << classic << ")";
    // Turning the option off prints nothing and switches the next search to the classic
    // evaluation.
    EXPECT_TRUE(run({"setoption name UseNNUE value false"}).empty());
    const std::string withoutNetwork = depthOneScore();
    EXPECT_NE(withoutNetwork.find("score cp " + std::to_string(classic) + " "), std::string::npos)
        << withoutNetwork << " (network " << network << ", classic " << classic << ")";
}

TEST_F(UCIServerTest, OwnBookAnswersKnownPositionsWithoutSearching) {
    // The start position is in the book, so the answer is one "info string book move" line and
    // "bestmove", with no "info depth" reports.
    send({"setoption name Hash value 1", "setoption name OwnBook value true", "go depth 3"});
    ASSERT_TRUE(collector.waitFor("bestmove"));
    server.waitForSearch();
    const auto lines = collector.take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "info string book move");
    Position start;
    EXPECT_TRUE(Move::fromUCI(lines[1].substr(9), start)) << lines[1];

    // "go infinite" and "go ponder" hold a book move like a searched one until released.
    struct Hold {
        std::string go;
        std::string release;
    };
    for (const Hold& hold : {Hold{"go infinite", "stop"}, Hold{"go ponder wtime 60000 btime 60000", "ponderhit"},
                             Hold{"go ponder wtime 60000 btime 60000", "stop"}, Hold{"go infinite", "quit"}}) {
        SCOPED_TRACE(hold.go + " / " + hold.release);
        send({"position startpos moves e2e4", hold.go});
        ASSERT_TRUE(collector.waitFor("info string book move"));
        // The book move is settled by now, yet no "bestmove" may be printed before the release.
        server.waitUntilSearched();
        EXPECT_EQ(collector.count("bestmove"), 0u);
        // "quit" releases the held move too, but makes handle return false.
        EXPECT_EQ(server.handle(hold.release), hold.release != "quit");
        ASSERT_TRUE(collector.waitFor("bestmove"));
        server.waitForSearch();
        const auto held = collector.take();
        ASSERT_EQ(held.size(), 2u);
        // parsePosition builds the position after e2e4 from the same tokens a client would send,
        // so the held move can be checked for legality.
        Position afterE4 = *UCIServer::parsePosition(splitUCITokens("position startpos moves e2e4"));
        EXPECT_TRUE(Move::fromUCI(held[1].substr(9), afterE4)) << held[1];
    }
    // "ponderhit" of an infinite ponder is no release.
    send({"position startpos moves e2e4", "go ponder infinite"});
    ASSERT_TRUE(collector.waitFor("info string book move"));
    // "ponderhit" is not a release here because the ponder search is also infinite; only "stop"
    // gives the move.
    EXPECT_TRUE(server.handle("ponderhit"));
    server.waitUntilSearched();
    EXPECT_EQ(collector.count("bestmove"), 0u);
    EXPECT_TRUE(server.handle("stop"));
    EXPECT_TRUE(collector.waitFor("bestmove"));
    server.waitForSearch();

    // Outside the book the engine searches as usual.
    send({"position fen 1r6/8/8/8/8/p7/P1k4P/K7 b - - 0 1", "go depth 2"});
    ASSERT_TRUE(collector.waitFor("bestmove"));
    server.waitForSearch();
    // Outside the book the first line is a search report, not the book line.
    EXPECT_EQ(collector.take().front().rfind("info depth 1 ", 0), 0u);
}

TEST_F(UCIServerTest, PositionWithoutMovesAnswersNullMove) {
    // Black has no legal move, so the only line is the null move "bestmove 0000", with no info
    // reports.
    send({"setoption name Hash value 1", "position fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "go depth 3"});
    ASSERT_TRUE(collector.waitFor("bestmove"));
    server.waitForSearch();
    EXPECT_EQ(collector.lines(), std::vector<std::string>{"bestmove 0000"});
}

TEST_F(UCIServerTest, MultiPVReportsRankedLines) {
    send({"setoption name Hash value 1", "setoption name MultiPV value 3", "go depth 2"});
    ASSERT_TRUE(collector.waitFor("bestmove"));
    server.waitForSearch();
    const auto lines = collector.take();
    // Three ranked lines for each of two depths, then "bestmove": seven lines in all.
    ASSERT_EQ(lines.size(), 7u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[i].rfind("info depth " + std::to_string(i / 3 + 1) + " multipv " + std::to_string(i % 3 + 1) + " ", 0), 0u)
            << lines[i];
}

TEST_F(UCIServerTest, IsReadyAnswersDuringASearchAndStopEndsIt) {
    send({"setoption name Hash value 1", "go infinite"});
    EXPECT_TRUE(collector.waitFor("info depth 2"));
    // "isready" is answered while the infinite search goes on, and no "bestmove" is printed until
    // "stop".
    EXPECT_TRUE(server.handle("isready"));
    EXPECT_TRUE(collector.waitFor("readyok"));
    EXPECT_EQ(collector.count("bestmove"), 0u);
    EXPECT_TRUE(server.handle("stop"));
    EXPECT_TRUE(collector.waitFor("bestmove"));
    // Further stops after the end print nothing.
    server.waitForSearch();
    const auto before = collector.lines().size();
    // "stop" with no search running is ignored, so the number of lines stays the same.
    EXPECT_TRUE(server.handle("stop"));
    EXPECT_TRUE(server.handle("stop"));
    EXPECT_EQ(collector.lines().size(), before);
}

TEST_F(UCIServerTest, OnlyTheClockOfTheSideToMoveLimitsTheSearch) {
    // White's clock is nearly gone, but Black is to move: no budget, the search runs to its
    // depth (White's 10 ms, less the overhead, would end it within the first iterations).
    send({"setoption name Hash value 1", "position startpos moves e2e4", "go wtime 10 winc 0 depth 10"});
    ASSERT_TRUE(collector.waitFor("bestmove"));
    server.waitForSearch();
    // Depth 10 is reported exactly once, so no clock cut the search short.
    EXPECT_EQ(collector.count("info depth 10 "), 1u);
    collector.take();

    // Black's own clock ends the search by itself.
    send({"go wtime 600000 btime 10"});
    EXPECT_TRUE(collector.waitFor("bestmove", 1, std::chrono::seconds(10)));
    send({"go movetime 30"});
    EXPECT_TRUE(collector.waitFor("bestmove", 1, std::chrono::seconds(10)));
}

TEST_F(UCIServerTest, QuitDuringASearchPrintsBestmoveFirst) {
    send({"setoption name Hash value 1", "go infinite"});
    // Since the count is read right after handle returns, without waiting, "quit" must print the
    // move before it returns false.
    EXPECT_FALSE(server.handle("quit"));
    EXPECT_EQ(collector.count("bestmove"), 1u);
}

TEST_F(UCIServerTest, StopRightAfterGoIsNeverLost) {
    // Each "stop" may land before the search thread has begun; every "go" must still end, and
    // with a searched move: depth 1 always finishes, so the mate in one is never missed.
    run({"setoption name Hash value 1", "position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"});
    // cycleCount chooses how many go/stop rounds to race.
    const int cycles = cycleCount();
    for (int i = 0; i < cycles; ++i) {
        ASSERT_TRUE(server.handle(i % 2 == 0 ? "go infinite" : "go movetime 1"));
        ASSERT_TRUE(server.handle("stop"));
        // The count is cumulative, so round i waits for its own "bestmove", number i+1.
        ASSERT_TRUE(collector.waitFor("bestmove", static_cast<std::size_t>(i + 1))) << "cycle " << i;
    }
    server.waitForSearch();
    EXPECT_EQ(collector.count("bestmove"), static_cast<std::size_t>(cycles));
    // Set by each "info depth 1" line and cleared by each "bestmove", so every move must follow a
    // finished first iteration. Ra8 is the mate in one that depth 1 finds.
    bool searched = false;
    for (const auto& line : collector.lines()) {
        ASSERT_TRUE(isWellFormedSearchLine(line)) << line;
        if (line.rfind("bestmove", 0) == 0) {
            EXPECT_TRUE(searched) << "a bestmove without a finished iteration";
            EXPECT_EQ(line, "bestmove a1a8");
            searched = false;
        } else if (line.rfind("info depth 1 ", 0) == 0) {
            searched = true;
        }
    }
}

// "go infinite" and "go ponder" answer only when told to, even when the search has nothing
// left to do (a mate is proven at once here, or the depth is reached).
TEST_F(UCIServerTest, InfiniteAndPonderingSearchesKeepBestmoveUntilReleased) {
    struct Case {
        std::string position;
        std::string go;
        std::string release;
        std::string reached = "info depth 1"; // written before the release
        bool endsAlone = true;                // else still searching when released
    };
    const std::string mateInOne = "position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";
    // The mate-in-one cases end their search at once; the start-position cases either reach depth
    // 10 or are still searching when released.
    const std::vector<Case> cases = {
        {mateInOne, "go infinite", "stop"},
        {mateInOne, "go depth 2 infinite", "stop"},
        {mateInOne, "go ponder wtime 1000 btime 1000", "stop"},
        {mateInOne, "go ponder movetime 20", "ponderhit"},
        // The clock starts with "ponderhit": 1 ms to move does not cut the depth short before.
        {"position startpos", "go ponder movetime 1 depth 10", "ponderhit", "info depth 10 "},
        {"position startpos", "go ponder movetime 20", "ponderhit", "info depth 1", false},
        {"position startpos", "go ponder wtime 2000 btime 2000", "ponderhit", "info depth 1", false},
    };
    // One 1 MB table for all cases, set once with run.
    run({"setoption name Hash value 1"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position + " / " + c.go);
        send({c.position, c.go});
        ASSERT_TRUE(collector.waitFor(c.reached));
        // Only searches that end on their own are waited out, so the check below shows the move
        // being held, not a search still running.
        if (c.endsAlone) server.waitUntilSearched();
        EXPECT_EQ(collector.count("bestmove"), 0u);
        EXPECT_TRUE(server.handle(c.release));
        // The long timeout covers the "ponderhit" cases, whose clock only starts at the release.
        EXPECT_TRUE(collector.waitFor("bestmove", 1, std::chrono::seconds(20)));
        server.waitForSearch();
        EXPECT_EQ(collector.count("bestmove"), 1u);
    }
    // "ponderhit" of an infinite ponder search is not a release; "quit" is.
    send({mateInOne, "go ponder infinite"});
    ASSERT_TRUE(collector.waitFor("info depth 1"));
    EXPECT_TRUE(server.handle("ponderhit"));
    server.waitUntilSearched();
    EXPECT_EQ(collector.count("bestmove"), 0u);
    // "quit" releases the infinite ponder: the last line printed is the mating move.
    EXPECT_FALSE(server.handle("quit"));
    EXPECT_EQ(collector.lines().back(), "bestmove a1a8");
}

// A negative overhead may not turn a move time into no limit at all.
TEST_F(UCIServerTest, NegativeMoveOverheadKeepsTheTimeLimit) {
    // The overhead clamps to 0, so the 50 ms limit still holds and "bestmove" arrives well within
    // the 20 s wait.
    send({"setoption name Hash value 1", "setoption name Move Overhead value -9000000000000", "go movetime 50"});
    EXPECT_TRUE(collector.waitFor("bestmove", 1, std::chrono::seconds(20)));
}

// Every search starts with an empty table: the same search twice visits the same nodes.
TEST_F(UCIServerTest, NothingCarriesFromOneGoToTheNext) {
    const auto search = [&] {
        send({"position startpos moves e2e4 e7e5 g1f3", "go depth 7"});
        EXPECT_TRUE(collector.waitFor("bestmove"));
        server.waitForSearch();
        std::vector<std::string> reports;
        for (const auto& line : collector.take()) {
            // Drop what depends on the clock.
            const auto tokens = splitUCITokens(line);
            std::string kept;
            for (std::size_t i = 0; i < tokens.size(); ++i) {
                // The value that follows "nps" or "time" is skipped together with its key.
                if ((tokens[i] == "nps" || tokens[i] == "time") && i + 1 < tokens.size()) {
                    ++i;
                    continue;
                }
                // Each kept token is followed by a blank, so the rebuilt lines compare token by
                // token.
                kept += tokens[i] + " ";
            }
            reports.push_back(kept);
        }
        return reports;
    };
    const auto first = search();
    // At least seven iteration reports plus "bestmove".
    ASSERT_GE(first.size(), 8u);
    // Two more runs must match the first exactly; a table entry left over from an earlier search
    // would change the node counts.
    EXPECT_EQ(search(), first);
    EXPECT_EQ(search(), first);
}

TEST_F(UCIServerTest, GoGoCyclesGiveOneBestmovePerGo) {
    run({"setoption name Hash value 1", "setoption name Threads value 2"});
    const int cycles = cycleCount();
    for (int i = 0; i < cycles; ++i) {
        // Each new "go infinite" stops the one before it, which must print its "bestmove" first.
        ASSERT_TRUE(server.handle("go infinite"));
        // The next "go" stops this one; its "bestmove" is written before the new search starts.
        if (i % 7 == 0) {
            // Every seventh round also sends "isready", so it races with a search starting.
            ASSERT_TRUE(server.handle("isready"));
        }
    }
    ASSERT_TRUE(server.handle("stop"));
    // One "bestmove" per "go", including the last one, which "stop" ended.
    ASSERT_TRUE(collector.waitFor("bestmove", static_cast<std::size_t>(cycles)));
    server.waitForSearch();
    const auto lines = collector.lines();
    EXPECT_EQ(collector.count("bestmove"), static_cast<std::size_t>(cycles));
    // Two threads and overlapping searches must never tear a line.
    for (const auto& line : lines) {
        ASSERT_TRUE(isWellFormedSearchLine(line)) << line;
    }
}

TEST_F(UCIServerTest, SettingsChangesDuringASearchWaitForTheNextGo) {
    send({"setoption name Hash value 1", "go infinite"});
    EXPECT_TRUE(collector.waitFor("info depth 1"));
    // Both changes made during the search print nothing, not even an "info string".
    for (const auto& line : run({"setoption name MultiPV value 3", "setoption name Hash value 2"}))
        EXPECT_EQ(line.rfind("info string", 0), std::string::npos) << line;
    EXPECT_TRUE(server.handle("stop"));
    ASSERT_TRUE(collector.waitFor("bestmove"));
    server.waitForSearch();
    // The running search keeps MultiPV 1, so none of its lines has a "multipv" field.
    for (const auto& line : collector.lines())
        EXPECT_EQ(line.find("multipv"), std::string::npos) << line;
}

// The nodes of "info" lines, in order.
std::vector<std::uint64_t> reportedNodes(const std::vector<std::string>& lines) {
    // Lines that do not start with "info", such as "bestmove", are skipped, as are info lines
    // without a nodes count.
    std::vector<std::uint64_t> nodes;
    for (const std::string& line : lines) {
        const auto tokens = splitUCITokens(line);
        const auto at = std::find(tokens.begin(), tokens.end(), "nodes");
        if (tokens.front() == "info" && at != tokens.end() && at + 1 != tokens.end())
            nodes.push_back(std::stoull(*(at + 1)));
    }
    return nodes;
}

// "go nodes" answers once about so many nodes of all threads are searched; with a clock, at
// whichever comes first.
TEST_F(UCIServerTest, GoNodesAnswersOnceTheNodesAreSearched) {
    struct Case {
        int threads;
        std::string go;
        std::uint64_t nodes;
    };
    // The last case's node limit is out of reach, so the 50 ms move time ends the search first.
    const std::vector<Case> cases = {
        {1, "go nodes 1", 1},          {1, "go nodes 1000", 1000},
        {1, "go nodes 5000", 5000},    {2, "go nodes 50000", 50000},
        {1, "go nodes 5000 movetime 600000", 5000},
        {1, "go nodes 5000 wtime 600000 btime 600000", 5000},
        // The clock comes first.
        {1, "go nodes 100000000000 movetime 50", 100000000000},
    };
    run({"setoption name Hash value 1"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.go + ", threads " + std::to_string(c.threads));
        send({"setoption name Threads value " + std::to_string(c.threads), "position startpos", c.go});
        ASSERT_TRUE(collector.waitFor("bestmove", 1, std::chrono::seconds(60)));
        server.waitForSearch();
        const auto lines = collector.take();
        const auto nodes = reportedNodes(lines);
        ASSERT_FALSE(nodes.empty());
        // Reports come after whole iterations, which the limit cuts: they stay about below it
        // (the threads pass their counts on every so many nodes; depth 1 is always finished).
        for (std::size_t i = 1; i < nodes.size(); ++i)
            EXPECT_LT(nodes[i], c.nodes + c.nodes / 16 + 64) << lines[i];
    }
}

TEST_F(UCIServerTest, SearchMovesRestrictTheRoot) {
    struct Case {
        std::string position;
        std::string go;
        std::vector<std::string> allowed; // every line starts with one of them
        std::vector<std::string> replies; // the "info string" lines
    };
    // Scholar's mate: Qxf7 mates.
    const std::string scholar = "position startpos moves e2e4 e7e5 f1c4 b8c6 d1h5 g8f6";
    // Moves that are illegal or cannot be read each get an "info string" and are dropped. When
    // none is left, one more line says so and every move is searched.
    const std::vector<Case> cases = {
        {"position startpos", "go depth 8 searchmoves a2a3 h2h3", {"a2a3", "h2h3"}, {}},
        {scholar, "go depth 5 searchmoves a2a3", {"a2a3"}, {}},
        {scholar, "go depth 3 searchmoves e2e5 a2a3 xyz",
         {"a2a3"},
         {"info string searchmoves: e2e5 ist in dieser Stellung kein legaler Zug",
          "info string searchmoves: xyz ist in dieser Stellung kein legaler Zug"}},
        // None legal: every move is searched, and the mate is found.
        {scholar, "go depth 3 searchmoves e2e5",
         {"h5f7"},
         {"info string searchmoves: e2e5 ist in dieser Stellung kein legaler Zug",
          "info string searchmoves: kein legaler Zug genannt, alle Züge werden durchsucht"}},
    };
    // With three threads the helpers must keep to the restricted root moves as well.
    for (const int threads : {1, 3}) {
        run({"setoption name Hash value 1", "setoption name Threads value " + std::to_string(threads)});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.go + ", threads " + std::to_string(threads));
            send({c.position, c.go});
            ASSERT_TRUE(collector.waitFor("bestmove"));
            server.waitForSearch();
            std::vector<std::string> replies;
            for (const std::string& line : collector.take()) {
                const auto tokens = splitUCITokens(line);
                if (line.rfind("info string", 0) == 0) {
                    replies.push_back(line);
                    continue;
                }
                const auto pv = std::find(tokens.begin(), tokens.end(), "pv");
                // For "bestmove" the move is the second token; for an info line it is the first
                // move after "pv".
                const std::string first = tokens.front() == "bestmove" ? tokens[1] : *(pv + 1);
                EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), first), c.allowed.end()) << line;
            }
            EXPECT_EQ(replies, c.replies);
        }
    }
}

// Lines come out best first after every iteration, and "bestmove" is the first line's move:
// here the mate in two that a later line finds.
TEST_F(UCIServerTest, MultiPVLinesComeBestFirstAndBestmoveIsTheFirst) {
    send({"setoption name MultiPV value 3",
          "position fen 2rr3k/pp3pp1/1nnqbN1p/3pN3/2pP4/2P3Q1/PPB4P/R4RK1 w - - 0 1", "go depth 7"});
    ASSERT_TRUE(collector.waitFor("bestmove"));
    server.waitForSearch();
    const auto lines = collector.take();
    // Seven depths with three ranked lines each, then "bestmove": 22 lines.
    ASSERT_EQ(lines.size(), 22u);
    for (std::size_t depth = 1; depth <= 7; ++depth) {
        std::vector<int> scores;
        for (std::size_t rank = 1; rank <= 3; ++rank) {
            // Tokens read "info depth D multipv R score KIND V …", so the rank is token 4, the
            // kind is token 6 and the value is token 7.
            const auto tokens = splitUCITokens(lines[(depth - 1) * 3 + rank - 1]);
            ASSERT_EQ(tokens[4], std::to_string(rank));
            const int value = std::stoi(tokens[7]);
            // Mates are mapped onto one scale: mate 2 becomes 29998 and mate -1 becomes -29999. A
            // shorter win ranks higher, and any win ranks above any centipawn score.
            scores.push_back(tokens[6] == "mate" ? (value > 0 ? 30000 - value : -30000 - value) : value);
        }
        // Sorted from the back means the scores never rise from rank 1 to rank 3.
        EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend())) << "depth " << depth;
    }
    EXPECT_EQ(lines[18].find("info depth 7 multipv 1 score mate 2 "), 0u) << lines[18];
    EXPECT_EQ(lines.back(), "bestmove g3g6");
}

// Positions the built-in tables answer get one "info" line with the line played out.
TEST_F(UCIServerTest, TableAnswersGetAnInfoLine) {
    // Blocks until the king-and-queen table is ready, so the answer comes from it and not from the
    // search.
    testing::waitForTable(TablebaseMaterial::kqk);

    send({"position fen 8/8/8/4k3/8/8/8/KQ6 w - - 0 1", "go depth 5"});
    ASSERT_TRUE(collector.waitFor("bestmove"));
    server.waitForSearch();
    const auto lines = collector.take();
    // A table answer gives one info line and "bestmove", with no iteration reports.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(isWellFormedSearchLine(lines[0])) << lines[0];
    const auto tokens = splitUCITokens(lines[0]);
    ASSERT_GE(tokens.size(), 12u);
    EXPECT_EQ(tokens[4], "mate");
    const auto pv = std::find(tokens.begin(), tokens.end(), "pv");
    // The plies are counted from just after "pv" to the end of the line.
    const auto plies = static_cast<int>(tokens.end() - pv - 1);
    EXPECT_EQ(tokens[2], std::to_string(plies));
    // The reported depth is the pv length in plies, and the mate count is half of that rounded up:
    // 13 plies give mate 7.
    EXPECT_EQ(std::stoi(tokens[5]), (plies + 1) / 2);
    EXPECT_EQ(lines[1], "bestmove " + *(pv + 1));
}

} // namespace
} // namespace sendrovi
