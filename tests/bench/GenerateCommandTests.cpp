// halvmark-bench generate: appends whole games and continues from the seed it kept.

#include "BenchRun.h"

#include "evaluation/NNUETrainingRecord.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

using halvmark::testing::BenchRun;
using halvmark::testing::runBench;
using halvmark::testing::ScratchFolder;
namespace fs = std::filesystem;

// Reads the whole file into one string. A file that cannot be opened gives an empty string, which
// the seed checks would report as a mismatch.
std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the last non-empty line. For "a\nb\n\n", end is 2 and start is 1, so substr(2, 1) gives
// "b". For "b\n", start is npos and end - start wraps to 1, so the whole line is kept.
std::string lastLine(const std::string& output) {
    const std::size_t end = output.find_last_not_of('\n');
    const std::size_t start = output.rfind('\n', end);
    return output.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

// Classic evaluation, one thread and a 300-node limit keep each game short.
const std::string smallRun = " --classic --threads 1 --nodes 300";

TEST(GenerateCommand, AppendsAndContinuesWithTheNextSeed) {
    ScratchFolder scratch;
    const fs::path data = scratch.path / "data.txt";
    const BenchRun first =
        runBench("generate --output '" + data.string() + "' --games 3" + smallRun);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(lastLine(first.output).find("games=3 "), std::string::npos) << first.output;
    // Three games leave next_seed=3. The same number is stored in a .seed file next to the output
    // for the next run.
    EXPECT_NE(lastLine(first.output).find(" next_seed=3"), std::string::npos) << first.output;
    EXPECT_EQ(readText(data.string() + ".seed"), "3\n");
    const std::string afterFirst = readText(data);
    ASSERT_FALSE(afterFirst.empty());

    // Without --first-seed, this run continues from the stored seed, plays two games and stores 5.
    const BenchRun second =
        runBench("generate --output '" + data.string() + "' --games 2" + smallRun);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(readText(data.string() + ".seed"), "5\n");
    const std::string afterSecond = readText(data);
    // The file must still start with the first run's text, so the second run appended and did not
    // truncate.
    ASSERT_EQ(afterSecond.rfind(afterFirst, 0), 0u) << "the first run's lines are kept in front";

    // The continuation played seeds 3 and 4, as a run told to start there does.
    const fs::path fresh = scratch.path / "fresh.txt";
    const BenchRun direct =
        runBench("generate --output '" + fresh.string() + "' --games 2 --first-seed 3" + smallRun);
    ASSERT_EQ(direct.exitCode, 0) << direct.output;
    // The appended part must equal a fresh run started at seed 3, so the output depends only on
    // seed and settings.
    EXPECT_EQ(afterSecond.substr(afterFirst.size()), readText(fresh));

    std::istringstream lines(afterSecond);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        // Every line of the combined file must parse as a training record.
        EXPECT_TRUE(sendrovi::NNUETrainingRecord::encode(line).has_value()) << line;
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST(GenerateCommand, RefusesBadArguments) {
    ScratchFolder scratch;
    const fs::path data = scratch.path / "data.txt";
    const fs::path notANetwork = scratch.path / "net.tbnn";
    std::ofstream(notANetwork) << "XXXX";
    const fs::path fifo = scratch.path / "pipe.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    };
    // Argument errors exit 2, while file and network errors exit 1. The data.txt cases fail before
    // a game is played.
    const Case cases[] = {
        {"--games 1", 2, "--output FILE is required"},
        {"--output '" + data.string() + "' --depth 0", 2, "--depth must be 1-64"},
        {"--output '" + data.string() + "' --nodes x", 2, "not a number after --nodes"},
        {"--output '" + data.string() + "' --hash-power 40", 2, "--hash-power must be 10-26"},
        {"--output '" + data.string() + "' --network '" + notANetwork.string() + "'", 1,
         "Keine Halvmark-Netzdatei"},
        {"--output '" + scratch.path.string() + "'", 1, "Keine reguläre Datei."},
        // A FIFO is refused without being opened (the open would wait for a reader), and a
        // device is no place for the data.
        {"--output '" + fifo.string() + "' --games 1" + smallRun, 1, "Keine reguläre Datei."},
        {"--output /dev/null --games 1" + smallRun, 1, "Keine reguläre Datei."},
        {"--output '" + (scratch.path / "missing" / "x.bin").string() + "' --games 1" + smallRun, 1,
         "x.bin: Ordner nicht gefunden."},
    };
    // Each case runs as its own process, and the trace names the arguments of any failing case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const BenchRun run = runBench("generate " + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    // None of the refused runs may create the output file, even though several of them name it.
    EXPECT_FALSE(fs::exists(data));
}

} // namespace
