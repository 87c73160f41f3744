// A damaged Syzygy table made the engine program die in the middle of a search (Fathom's
// assertion or a stray read), silently, with standard error closed. Such a file is now named
// in an info string and left out; searches go on with the rest of the folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "EngineProcess.h"

namespace sendrovi::syzygy_transcript {

using testing::EngineProcess;
namespace fs = std::filesystem;

TEST(UCISyzygy, DamagedTableFilesAreNamedAndLeftOut) {
    const std::string enginePath = std::string(HALVMARK_BINARY_DIR) + "/halvmark-uci/halvmark-uci";
    const fs::path tables = fs::path(HALVMARK_TEST_DATA_DIR) / "syzygy";
    ASSERT_TRUE(fs::exists(enginePath)) << enginePath;
    const fs::path folder = fs::temp_directory_path() / ("halvmark-damaged-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(tables)) {
        const std::string name = entry.path().filename().string();
        if (name == "KQvKR.rtbw" || name == "KRvKN.rtbz") continue;
        fs::create_symlink(entry.path(), folder / name);
    }
    {
        // A symbol count Fathom asserts on, and a file cut by 64 bytes (which Fathom's own
        // length test lets through).
        std::ifstream in(tables / "KQvKR.rtbw", std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Its first compressed table starts at byte 10; the symbol count follows the code
        // lengths (bytes 18 and 19) and their offsets.
        const std::size_t symbols = 10 + 10 + 2 * (bytes[18] - bytes[19] + 1);
        bytes[symbols] = '\xff';
        bytes[symbols + 1] = '\xff';
        std::ofstream(folder / "KQvKR.rtbw", std::ios::binary) << bytes;
        std::ifstream cut(tables / "KRvKN.rtbz", std::ios::binary);
        std::string rest{std::istreambuf_iterator<char>(cut), std::istreambuf_iterator<char>()};
        rest.resize(rest.size() - 64);
        std::ofstream(folder / "KRvKN.rtbz", std::ios::binary) << rest;
    }

    // The engine's private folder of links goes to a temporary folder of its own, which must
    // be empty again when it has quit.
    const fs::path temporary = folder.string() + "-tmp";
    fs::create_directories(temporary);
    const char* savedTemporary = std::getenv("TMPDIR");
    const std::string saved = savedTemporary ? savedTemporary : "";
    ::setenv("TMPDIR", temporary.c_str(), 1);
    EngineProcess engine(enginePath);
    if (saved.empty())
        ::unsetenv("TMPDIR");
    else
        ::setenv("TMPDIR", saved.c_str(), 1);
    engine.send("setoption name SyzygyPath value " + folder.string());
    engine.send("isready");
    EXPECT_EQ(engine.readUntil("readyok"),
              std::optional<std::vector<std::string>>({
                  "info string Syzygy-Datei KQvKR.rtbw nicht verwendet: Dateikopf beschädigt",
                  "info string Syzygy-Datei KRvKN.rtbz nicht verwendet: unvollständig (kürzer als "
                  "ihr Dateikopf angibt)",
                  "info string Syzygy: bis 4 Steine", "readyok"}));
    for (const std::string position : {"position fen 8/8/8/4k3/8/8/1r6/1Q2K3 w - - 0 1",
                                       "position fen 8/8/8/4k3/8/6n1/8/R3K3 w - - 0 1"}) {
        engine.send(position);
        engine.send("go depth 6");
        EXPECT_TRUE(engine.readUntil("bestmove")) << position;
    }
    engine.send("quit");
    EXPECT_EQ(engine.waitForExit(), 0);
    EXPECT_EQ(engine.errorOutput(), "");
    EXPECT_TRUE(fs::is_empty(temporary));
    fs::remove_all(folder);
    fs::remove_all(temporary);
}

} // namespace sendrovi::syzygy_transcript
