// halvmark-bench syzygy PATH "FEN": loads a Syzygy folder and probes one position; damaged
// table files it leaves out are named on stderr.
//   largest=4 load_seconds=0.002
//   wdl=win probe_microseconds=1.3
//   root=a1a8 outcome=win dtz=3

#include "BenchCommand.h"

#include "evaluation/SyzygyTablebase.h"
#include "rules/Position.h"

#include <chrono>
#include <cstdio>

namespace halvmark::bench {
namespace {

using namespace sendrovi;
using Clock = std::chrono::steady_clock;

// Gives the word printed after wdl= and outcome=; "none" is reached only for a value outside the
// five listed cases.
const char* token(SyzygyTablebase::Outcome outcome) {
    switch (outcome) {
    case SyzygyTablebase::Outcome::win:
        return "win";
    case SyzygyTablebase::Outcome::cursedWin:
        return "cursed-win";
    case SyzygyTablebase::Outcome::draw:
        return "draw";
    case SyzygyTablebase::Outcome::blessedLoss:
        return "blessed-loss";
    case SyzygyTablebase::Outcome::loss:
        return "loss";
    }
    return "none";
}

// Needs exactly PATH then FEN; a wrong count or an unparsable FEN returns 2 before any table is
// loaded.
int runSyzygy(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: halvmark-bench syzygy PATH \"FEN\"\n");
        return 2;
    }
    const auto position = Position::fromFEN(args[1]);
    if (!position) {
        std::fprintf(stderr, "Ungültige FEN: %s\n", args[1].c_str());
        return 2;
    }
    auto& syzygy = SyzygyTablebase::shared();
    auto start = Clock::now();
    // The load time covers only this call; files the load refused are listed on stderr afterwards.
    const int largest = syzygy.load(args[0]);
    std::printf("largest=%d load_seconds=%.3f\n", largest,
                std::chrono::duration<double>(Clock::now() - start).count());
    for (const auto& file : syzygy.refusedFiles())
        std::fprintf(stderr, "%s\n", refusalText(file).german().c_str());

    // The WDL probe is repeated 10000 times and the total divided by that count, e.g. 13 ms in all
    // gives 1.30 microseconds per probe; only the last probe's result is printed, as "none" when
    // it returned nothing.
    constexpr int repetitions = 10000;
    std::optional<SyzygyTablebase::Outcome> wdl;
    start = Clock::now();
    for (int i = 0; i < repetitions; ++i)
        wdl = syzygy.probeWDL(*position);
    const double micro =
        std::chrono::duration<double, std::micro>(Clock::now() - start).count() / repetitions;
    std::printf("wdl=%s probe_microseconds=%.2f\n", wdl ? token(*wdl) : "none", micro);
    // The root probe runs once and is not timed; no result prints root=none, and the exit code is
    // 0 either way.
    if (const auto root = syzygy.probeRoot(*position)) {
        std::printf("root=%s outcome=%s dtz=%d\n", root->move.uci().c_str(), token(root->outcome),
                    root->distanceToZero);
    } else {
        std::printf("root=none\n");
    }
    return 0;
}

const BenchRegistration syzygyRegistration{
    {"syzygy", "PATH \"FEN\" (loads a Syzygy folder and probes the position)", runSyzygy}};

} // namespace
} // namespace halvmark::bench
