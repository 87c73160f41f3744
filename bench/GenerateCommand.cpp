// halvmark-bench generate: self-play training data for the evaluation network.
//
//   halvmark-bench generate --output data.txt [--games N] [--threads T] [--nodes N]
//       [--opening-nodes N] [--hash-power P] [--depth D] [--minutes M] [--first-seed S]
//       [--network FILE | --classic]
//
// --opening-nodes (1000) is the budget of the first, never recorded moves of a game (they only
// lead the game on); --hash-power P (16) gives each worker a table of 2^P entries, which it
// keeps for all its games.
//
// Appends "FEN | score | result" lines to the output, which must be a regular file or a new
// one (a FIFO or a device is refused). The next seed is kept beside it in
// "<output>.seed", so a run that was stopped continues where it left off when started again
// with the same output. A progress line goes to stderr every few seconds; the last line on
// stdout is
//   games=G positions=P seconds=S positions_per_second=R next_seed=N

#include "BenchArguments.h"
#include "BenchCommand.h"

#include "evaluation/EndgameTablebase.h"
#include "evaluation/NNUENetwork.h"
#include "rules/BoundedFileReader.h"
#include "uci/TrainingDataGenerator.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace halvmark::bench {
namespace {

using namespace sendrovi;

std::optional<std::uint64_t> readSeedFile(const std::string& path) {
    const auto file = readBoundedRegularFile(path, 4096);
    if (!file.bytes) return std::nullopt;
    std::istringstream in(*file.bytes);
    std::uint64_t seed = 0;
    if (in >> seed) return seed;
    return std::nullopt;
}

bool writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Why a file cannot be made or opened for writing, in German like every other message here.
std::string outputFailure(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return "Ordner nicht gefunden.";
    case EACCES:
    case EPERM:
    case EROFS:
        return "Keine Berechtigung zum Schreiben.";
    case ENOSPC:
    case EDQUOT:
        return "Kein Platz auf dem Datenträger.";
    default:
        return "Datei kann nicht zum Schreiben geöffnet werden.";
    }
}

// Opens a file to write only when it is a regular file or does not exist yet: the open of a
// FIFO waits for a reader, possibly for ever, and a device is no place for the data. The path
// is looked at before it is opened, so a FIFO is never opened; O_NONBLOCK and a look at the
// opened file cover a swap in between. Gives -1 with a German reason.
int openRegularOutput(const std::string& path, int flags, std::string& error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error = "Keine reguläre Datei.";
        return -1;
    }
    const int fd = ::open(path.c_str(),
                          flags | O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) {
        error = outputFailure(errno);
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "Keine reguläre Datei.";
        return -1;
    }
    return fd;
}

// Replaces the seed file whole, so a stop in the middle never leaves half a number.
bool writeSeedFile(const std::string& path, std::uint64_t seed) {
    const std::string temporary = path + ".tmp";
    std::string error;
    const int fd = openRegularOutput(temporary, O_TRUNC, error);
    if (fd < 0) return false;
    const bool written = writeAll(fd, std::to_string(seed) + "\n");
    if (::close(fd) != 0 || !written) return false;
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

int runGenerate(const std::vector<std::string>& args) {
    std::string output;
    std::string networkPath;
    bool classic = false;
    std::int64_t games = 100000; // about 7 million positions, a bit over an hour on 8 cores
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::optional<double> minutes;
    std::optional<std::uint64_t> firstSeed;
    TrainingDataGenerator::Configuration config;
    // A search of a few thousand nodes fills a small part of the table: one that stays in the
    // core's cache made the generator about 15 % faster than the engine's 2^20 entries, and the
    // unrecorded opening moves at 1000 nodes another 20 %.
    config.tableSizePower = 16;
    config.openingNodesPerMove = 1000;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& key = args[i];
        const bool hasValue = i + 1 < args.size();
        try {
            if (key == "--output" && hasValue) {
                output = args[++i];
            } else if (key == "--games" && hasValue) {
                games = std::stoll(args[++i]);
            } else if (key == "--threads" && hasValue) {
                threads = std::stoi(args[++i]);
            } else if (key == "--nodes" && hasValue) {
                config.nodesPerMove = std::stoull(args[++i]);
            } else if (key == "--opening-nodes" && hasValue) {
                config.openingNodesPerMove = std::stoull(args[++i]);
            } else if (key == "--hash-power" && hasValue) {
                config.tableSizePower = std::stoi(args[++i]);
            } else if (key == "--depth" && hasValue) {
                config.maxDepth = std::stoi(args[++i]);
            } else if (key == "--minutes" && hasValue) {
                minutes = std::stod(args[++i]);
            } else if (key == "--first-seed" && hasValue) {
                firstSeed = std::stoull(args[++i]);
            } else if (key == "--network" && hasValue) {
                networkPath = args[++i];
            } else if (key == "--classic") {
                classic = true;
            } else {
                std::fprintf(stderr, "generate: unknown or incomplete argument %s\n", key.c_str());
                return 2;
            }
        } catch (const std::exception&) {
            std::fprintf(stderr, "generate: not a number after %s\n", key.c_str());
            return 2;
        }
    }
    if (output.empty()) {
        std::fprintf(stderr, "generate: --output FILE is required\n");
        return 2;
    }
    if (config.maxDepth < 1 || config.maxDepth > 64 || config.nodesPerMove == 0) {
        std::fprintf(stderr, "generate: --depth must be 1-64 and --nodes above 0\n");
        return 2;
    }
    if (config.tableSizePower < 10 || config.tableSizePower > 26) {
        std::fprintf(stderr, "generate: --hash-power must be 10-26\n");
        return 2;
    }

    TrainingDataGenerator generator(config);
    if (classic) {
        generator.setNetwork(nullptr);
    } else if (!networkPath.empty()) {
        auto loaded = NNUENetwork::fromFile(networkPath);
        if (!loaded.network) {
            std::fprintf(stderr, "generate: %s\n", loaded.error->germanDescription().c_str());
            return 1;
        }
        generator.setNetwork(loaded.network);
    }

    const std::string seedPath = output + ".seed";
    const std::uint64_t seed = firstSeed ? *firstSeed : readSeedFile(seedPath).value_or(0);
    std::string openError;
    const int fd = openRegularOutput(output, O_APPEND, openError);
    if (fd < 0) {
        std::fprintf(stderr, "generate: %s: %s\n", output.c_str(), openError.c_str());
        return 1;
    }

    EndgameTablebase::shared().prepare(); // games into the small endings end by the tables

    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    bool writeFailed = false;
    std::int64_t gamesWritten = 0;
    std::int64_t positions = 0;
    std::uint64_t nextSeed = seed;
    const auto started = std::chrono::steady_clock::now();

    auto progress = [&] {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::fprintf(stderr, "\rgames %lld/%lld  positions %lld  %.0f/s  %.0f s   ",
                     static_cast<long long>(gamesWritten), static_cast<long long>(games),
                     static_cast<long long>(positions), positions / std::max(seconds, 1e-9),
                     seconds);
    };

    std::thread reporter([&] {
        std::unique_lock guard(lock);
        while (!finished.wait_for(guard, std::chrono::seconds(5), [&] { return done; }))
            progress();
    });

    std::optional<TrainingDataGenerator::Clock::time_point> deadline;
    if (minutes)
        deadline = TrainingDataGenerator::Clock::now() +
                   std::chrono::duration_cast<TrainingDataGenerator::Clock::duration>(
                       std::chrono::duration<double>(*minutes * 60));

    // Seeds are handed out in order, so after a run every seed below seed + games written has
    // been played. A run killed mid-game may replay up to threads - 1 games when resumed.
    const auto why = generator.run(games, threads, deadline, seed, [&](const auto& game) {
        std::string text;
        for (const std::string& line : game.lines)
            text += line + "\n";
        std::lock_guard guard(lock);
        if (!writeAll(fd, text)) writeFailed = true;
        ++gamesWritten;
        positions += static_cast<std::int64_t>(game.lines.size());
        nextSeed = seed + static_cast<std::uint64_t>(gamesWritten);
        writeSeedFile(seedPath, nextSeed);
    });
    {
        std::lock_guard guard(lock);
        done = true;
    }
    finished.notify_all();
    reporter.join();
    progress();
    std::fprintf(stderr, "\n");
    ::close(fd);

    if (why) {
        std::fprintf(stderr, "generate: %s\n", why->c_str());
        return 1;
    }
    if (writeFailed) {
        std::fprintf(stderr, "generate: writing %s failed\n", output.c_str());
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("games=%lld positions=%lld seconds=%.1f positions_per_second=%.0f "
                "next_seed=%llu\n",
                static_cast<long long>(gamesWritten), static_cast<long long>(positions), seconds,
                positions / std::max(seconds, 1e-9), static_cast<unsigned long long>(nextSeed));
    return 0;
}

const BenchRegistration generateRegistration{{
    "generate",
    "--output FILE [--games N] [--threads T] [--nodes N] [--opening-nodes N] [--hash-power P] "
    "[--depth D] [--minutes M] [--first-seed S] [--network FILE | --classic]",
    runGenerate,
}};

} // namespace
} // namespace halvmark::bench
