// The measuring tool reads files named on its command line: whatever stands there, it ends
// with a clear message instead of aborting or waiting forever.

#include "BenchRun.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using halvmark::testing::BenchRun;
using halvmark::testing::ScratchFolder;
using halvmark::testing::benchPath;
using halvmark::testing::runBench;
namespace fs = std::filesystem;

// Each case names a path that exists but is not a regular file. pgn exits 1 and analyze exits 2
// with the same message, and every command that reads a network exits 1 with the network message.
// Standard input comes from /dev/null, and runBench's timeout turns a read that blocks into a
// wrong exit code instead of a hung test.
TEST(BenchFiles, FoldersAndFifosAreRefusedWithAMessage) {
    ASSERT_TRUE(fs::exists(benchPath)) << benchPath;
    ScratchFolder scratch;
    const fs::path folder = scratch.path / "ordner.pgn";
    fs::create_directory(folder);
    const fs::path fifo = scratch.path / "pipe.pgn";
    // Nothing ever writes to this FIFO, so opening it for reading would block until the timeout.
    // Getting the message with the expected exit code shows the file type is checked before any
    // open.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string command;
        fs::path path;
        int exitCode;
        std::string message;
    };
    const std::string pgnMessage = "kann nicht gelesen werden: Keine reguläre Datei.";
    const std::string networkMessage = "Netzdatei konnte nicht gelesen werden: Keine reguläre Datei.";
    const std::string output = (scratch.path / "daten.txt").string();
    // The folder is tried only for pgn, analyze and nnue-eval. The generate and match cases get
    // the FIFO as their network, and generate also gets an ordinary output path inside the scratch
    // folder.
    for (const Case& c : {Case{"pgn", folder, 1, pgnMessage}, Case{"pgn", fifo, 1, pgnMessage},
                          Case{"analyze", folder, 2, pgnMessage}, Case{"analyze", fifo, 2, pgnMessage},
                          Case{"nnue-eval --network", fifo, 1, networkMessage},
                          Case{"nnue-eval --network", folder, 1, networkMessage},
                          Case{"generate --output '" + output + "' --games 1 --network", fifo, 1, networkMessage},
                          Case{"match --games 1 --opponent classic --network", fifo, 1, networkMessage},
                          Case{"match --games 1 --opponent", fifo, 1, networkMessage}}) {
        // The same two expectations run for all nine cases, so the trace puts the command and path
        // into any failure message.
        SCOPED_TRACE(c.command + " " + c.path.string());
        // Paths are single-quoted for the shell that popen starts, so spaces in the scratch path
        // stay one argument.
        const BenchRun run = runBench(c.command + " '" + c.path.string() + "' </dev/null");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

// pgn and analyze share one limit, checked against the size before anything is read: a large
// sparse file costs no time and no memory.
TEST(BenchFiles, PgnFilesOverTheLimitAreRefusedBeforeTheyAreRead) {
    ScratchFolder scratch;
    const fs::path file = scratch.path / "gross.pgn";
    std::ofstream(file).close();
    // 256 << 20 is 268435456, so the file is 268435457 bytes, one past the limit. resize_file
    // grows the empty file without writing any data.
    fs::resize_file(file, (std::uintmax_t{256} << 20) + 1);
    // The exit codes are the same as in the folder test: pgn exits 1 and analyze exits 2.
    for (const auto& [command, exitCode] : {std::pair{"pgn", 1}, std::pair{"analyze", 2}}) {
        SCOPED_TRACE(command);
        const BenchRun run = runBench(std::string(command) + " '" + file.string() + "'");
        EXPECT_EQ(run.exitCode, exitCode) << run.output;
        EXPECT_NE(run.output.find("kann nicht gelesen werden: Datei ist größer als 256 MB."),
                  std::string::npos)
            << run.output;
    }
}

TEST(BenchFiles, PgnReadsEveryGameOfACollection) {
    ScratchFolder scratch;
    const fs::path file = scratch.path / "zwei.pgn";
    // The file holds two games: the first has three plies (e4, e5, Nf3) and the second has one
    // (d4), so plies=4.
    std::ofstream(file) << "[Event \"A\"]\n\n1. e4 e5 2. Nf3 1-0\n\n[Event \"B\"]\n\n1. d4 *\n";
    const BenchRun run = runBench("pgn '" + file.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // rfind with position 0 returns 0 only when the output starts with the text, so this pins the
    // start of the summary, not just its presence.
    EXPECT_EQ(run.output.rfind("games=2 plies=4 errors=0 ", 0), 0u) << run.output;
}

TEST(BenchSolving, LengthsBelowOneAreRefusedAndUndecidedSolvesSayWhy) {
    // The FEN carries its own single quotes because it contains spaces.
    const std::string fen = "'6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1'";
    // Zero and negative lengths are usage errors for both problem and mate. They exit 2 and print
    // no status line.
    for (const std::string& command : {"problem help -5 " + fen, "problem self 0 " + fen, "mate 0 " + fen,
                                       "mate -3 " + fen}) {
        SCOPED_TRACE(command);
        const BenchRun run = runBench(command);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find("Die Zuganzahl muss mindestens 1 sein."), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("status="), std::string::npos) << run.output;
    }
    // A length above the maximum named in the reason is not an error. The command exits 0 and
    // reports undecided with that reason.
    const BenchRun tooLong = runBench("problem help 1000 " + fen);
    EXPECT_EQ(tooLong.exitCode, 0) << tooLong.output;
    EXPECT_NE(tooLong.output.find("status=undecided"), std::string::npos) << tooLong.output;
    EXPECT_NE(tooLong.output.find(" reason=\"Hilfsmatt in 1000: zu lang, gelöst werden höchstens 100 Züge\""),
              std::string::npos)
        << tooLong.output;
}

TEST(BenchSolving, UsageTextsNameTheTool) {
    // Each command lacks required arguments, and its usage text must begin with the tool name and
    // subcommand.
    for (const std::string command : {"mate", "mate 2", "problem help", "analyze"}) {
        SCOPED_TRACE(command);
        const BenchRun run = runBench(command);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        // For "mate" find returns npos, and substr(0, npos) keeps the whole string. For "problem
        // help" it gives "problem".
        const std::string name = command.substr(0, command.find(' '));
        EXPECT_EQ(run.output.rfind("usage: halvmark-bench " + name + " ", 0), 0u) << run.output;
    }
}

// A mate in 8 from the start position cannot be decided in 0.2 s: the line says why.
TEST(BenchSolving, AnUndecidedMateProofSaysWhy) {
    const BenchRun run =
        runBench("mate 8 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1' --time 0.2");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The space right after keys= shows the key list is empty when the result is undecided.
    EXPECT_EQ(run.output.rfind("status=undecided keys= ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find(" reason=\"Nicht entschieden: "), std::string::npos) << run.output;
}

// The application's mate puzzles, which its trainer judges with the prover: each is proven
// with its one key.
TEST(BenchSolving, EveryBuiltInMatePresetIsProven) {
    const BenchRun run = runBench("mate presets");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const std::string expected :
         {"preset=\"Schäfermatt\" n=1 status=proven keys=f3f7 ",
          "preset=\"Morphys Opernpartie\" n=2 status=proven keys=b3b8 ",
          "preset=\"Anastasia-Matt\" n=3 status=proven keys=d5e7 ",
          "preset=\"Légal-Matt\" n=2 status=proven keys=d5f6 ",
          "preset=\"Grundreihenmatt\" n=1 status=proven keys=d1d8 ",
          "preset=\"Abzugsschach Matt\" n=3 status=proven keys=f6a6 ",
          "preset=\"Doppelschach Matt\" n=3 status=proven keys=d3d8 ",
          "preset=\"Ersticktes Matt\" n=4 status=proven keys=g5f7 "})
        EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
    // After the presets the output must also carry a total time.
    EXPECT_NE(run.output.find("total_seconds="), std::string::npos) << run.output;
}

// With a referee every ply is judged twice: the plies listed as differing and the agreeing ones
// add up to the game, and a referee that cannot start ends the command with a message.
TEST(BenchSolving, AnalyzeWithARefereeCountsTheAgreement) {
    // HALVMARK_TEST_DATA_DIR and HALVMARK_BINARY_DIR are macros that the build must define.
    const std::string game = std::string(HALVMARK_TEST_DATA_DIR) + "/pgn/drei-partien.pgn";
    const std::string referee = std::string(HALVMARK_BINARY_DIR) + "/halvmark-uci/halvmark-uci";
    ASSERT_TRUE(fs::exists(referee)) << referee;
    const BenchRun run = runBench("analyze '" + game + "' --seconds 0.01 --depth 3 --referee '" +
                                  referee + "' --referee-depth 3");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int agree = -1;
    int apart = -1;
    // Searching for referee_plies=7 also pins the judged ply count at seven.
    const auto summary = run.output.find("referee_plies=7 ");
    ASSERT_NE(summary, std::string::npos) << run.output;
    // sscanf must fill both fields. agree and apart start at -1, so a missing field would also
    // fail the later checks.
    ASSERT_EQ(std::sscanf(run.output.c_str() + summary, "referee_plies=7 agree=%d apart=%d", &agree,
                          &apart),
              2)
        << run.output;
    // Each referee_move= field marks one ply where the engine and the referee differ, so counting
    // occurrences counts those plies.
    int differing = 0;
    for (auto at = run.output.find("referee_move="); at != std::string::npos;
         at = run.output.find("referee_move=", at + 1))
        ++differing;
    // Every ply is either agreeing or listed as differing, so the two add up to seven. apart may
    // not exceed the listed plies.
    EXPECT_EQ(agree + differing, 7) << run.output;
    EXPECT_LE(apart, differing);

    // A referee path that does not exist ends the command with exit 1 instead of running without a
    // referee.
    const BenchRun missing =
        runBench("analyze '" + game + "' --seconds 0.01 --depth 3 --referee /nicht/da/stockfish");
    EXPECT_EQ(missing.exitCode, 1) << missing.output;
    EXPECT_NE(missing.output.find("kann nicht gestartet werden"), std::string::npos)
        << missing.output;
}

} // namespace
