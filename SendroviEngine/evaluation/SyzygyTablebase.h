#pragma once

// Syzygy tablebases read through Fathom (Debian's libfathom).
//
// How to use it:
//   auto& syzygy = SyzygyTablebase::shared();
//   int pieces = syzygy.load("/path/to/syzygy");   // 0: nothing loaded; "" unloads
//   if (syzygy.covers(position)) ...
//   syzygy.probeWDL(position);       // in the tree: needs halfmove clock 0
//   syzygy.score(position, ply);     // the same as a search score (win = 20000 - ply)
//   syzygy.probeRoot(position);      // best root move with its distance to zeroing
//   syzygy.rootOutcomes(position);   // every root move with its outcome
//
// Every failure is silent: a probe that cannot be answered gives std::nullopt, a failed load
// gives 0 and leaves nothing loaded. Positions with castling rights or more pieces than the
// loaded tables cover never reach Fathom.
//
// Fathom trusts its files and ends the program on a damaged one, so every table file of a
// folder is checked first (SyzygyFileCheck.h: magic number, header, size). Files that fail are
// left out and named by refusedFiles(); the rest of the folder is loaded, through a private
// folder of links to the files that passed, so Fathom never opens a refused one.
//
// Thread safety: every function may be called from any thread. Debian's Fathom is built
// without its own locking (two threads probing at once can crash it while it maps a table),
// so every call into it is serialised by one mutex, which also keeps a load (or unload) from
// freeing tables under a running probe. A WDL probe holds it for a fraction of a microsecond;
// its answer is then kept in a small lock-free cache by position key, so the many threads of a
// search that meet the same endings again and again stop queueing for the mutex.
// Fathom's messages never reach standard output, which carries the UCI protocol.

#include "evaluation/SyzygyFileCheck.h"
#include "rules/Move.h"
#include "rules/Position.h"
#include "rules/UserText.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sendrovi {

class SyzygyTablebase final {
public:
    // Ordered as listed; the case at position k stands for Fathom's WDL value 4 - k.
    enum class Outcome : std::uint8_t { win, cursedWin, draw, blessedLoss, loss };

    struct RootResult {
        Outcome outcome = Outcome::draw;
        Move move;
        int distanceToZero = 0; // plies to the next capture or pawn move, as Syzygy counts them
        friend bool operator==(const RootResult&, const RootResult&) = default;
    };

    struct RootOutcome {
        Move move;
        Outcome outcome;
        friend bool operator==(const RootOutcome&, const RootOutcome&) = default;
    };

    // A table file of the loaded folder that failed the check and is not used.
    struct RefusedFile {
        std::string name; // "KQvK.rtbw"
        SyzygyFileFault fault;
        friend bool operator==(const RefusedFile&, const RefusedFile&) = default;
    };

    // The search score of a tablebase win before the ply correction (below the mate scores).
    static constexpr int winScore = 20000;

    static SyzygyTablebase& shared();

    SyzygyTablebase(const SyzygyTablebase&) = delete;
    SyzygyTablebase& operator=(const SyzygyTablebase&) = delete;

    // Loads a folder and returns the largest piece count its tables cover (0 when none).
    // The folder already loaded is not loaded again; an empty path unloads.
    int load(const std::string& path);
    std::optional<std::string> path() const;
    // The files the last load left out, in name order (empty after an unload).
    std::vector<RefusedFile> refusedFiles() const;
    // Removes the private folder of links, as a normal exit does; for a program that ends
    // with _Exit. Probes find nothing afterwards.
    static void removeLinksAtExit();
    int largest() const { return largest_.load(std::memory_order_acquire); }

    bool covers(const Position& position) const;
    std::optional<Outcome> probeWDL(const Position& position) const;
    std::optional<int> score(const Position& position, int ply) const;
    std::optional<std::vector<RootOutcome>> rootOutcomes(const Position& position) const;
    std::optional<RootResult> probeRoot(const Position& position) const;

private:
    SyzygyTablebase() = default;

    std::optional<unsigned> wdl(const Position& position) const;

    mutable std::mutex lock;        // loading, root probes and the path
    mutable std::mutex fathomCalls; // every call into Fathom (taken after lock)
    std::optional<std::string> loadedPath;
    std::vector<RefusedFile> refused;
    std::string linkFolder; // the private folder Fathom reads when files were left out
    std::atomic<int> largest_{0};

    // WDL answers by position key: each word holds the key's bits above the lowest three and,
    // in those, the WDL value plus one (0 = empty). Written only under fathomCalls, and
    // emptied by every load, so no answer outlives the tables it came from.
    static constexpr std::size_t answerCacheSize = std::size_t{1} << 16;
    static constexpr std::uint64_t answerBits = 7;
    std::unique_ptr<std::atomic<std::uint64_t>[]> answers =
        std::make_unique<std::atomic<std::uint64_t>[]>(answerCacheSize);
    void forgetAnswers();
};

// "Syzygy-Datei KQvK.rtbw nicht verwendet: Dateikopf beschädigt"
UserText refusalText(const SyzygyTablebase::RefusedFile& file);

bool isDecisive(SyzygyTablebase::Outcome outcome);
std::string_view germanName(SyzygyTablebase::Outcome outcome);
// The Outcome for one of Fathom's WDL values 0-4; nil for anything else.
std::optional<SyzygyTablebase::Outcome> syzygyOutcomeFromWDL(unsigned wdl);

} // namespace sendrovi
