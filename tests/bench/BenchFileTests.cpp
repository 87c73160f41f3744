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

TEST(BenchFiles, FoldersAndFifosAreRefusedWithAMessage) {
    ASSERT_TRUE(fs::exists(benchPath)) << benchPath;
    ScratchFolder scratch;
    const fs::path folder = scratch.path / "ordner.pgn";
    fs::create_directory(folder);
    const fs::path fifo = scratch.path / "pipe.pgn";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string command;
        fs::path path;
        int exitCode;
    };
    for (const Case& c : {Case{"pgn", folder, 1}, Case{"pgn", fifo, 1}, Case{"analyze", folder, 2},
                          Case{"analyze", fifo, 2}}) {
        SCOPED_TRACE(c.command + " " + c.path.string());
        const BenchRun run = runBench(c.command + " '" + c.path.string() + "'");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find("kann nicht gelesen werden: Keine reguläre Datei."),
                  std::string::npos)
            << run.output;
    }
}

TEST(BenchFiles, PgnReadsEveryGameOfACollection) {
    ScratchFolder scratch;
    const fs::path file = scratch.path / "zwei.pgn";
    std::ofstream(file) << "[Event \"A\"]\n\n1. e4 e5 2. Nf3 1-0\n\n[Event \"B\"]\n\n1. d4 *\n";
    const BenchRun run = runBench("pgn '" + file.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.rfind("games=2 plies=4 errors=0 ", 0), 0u) << run.output;
}

} // namespace
