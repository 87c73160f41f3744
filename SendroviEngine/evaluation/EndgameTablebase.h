#pragma once

// Built-in endgame tables: perfect play for KQK, KRK, KPK, KBNK and KRKB, computed in memory.
//
// How to use it:
//   EndgameTablebase::shared().prepare();             // once at start; returns at once
//   auto& tb = EndgameTablebase::shared();
//   if (auto r = tb.probe(position)) { r->outcome; r->pliesToMate; r->bestMove; }
//   if (auto s = tb.score(position, ply)) ...         // mate score inside a search tree
//   if (auto v = tb.value(position)) ...               // raw table value (TablebaseMaterial.h)
//   tb.readyNames();                                   // {"KQK", "KRK", ...} built so far
//
// prepare() builds the tables on one background thread, in the order KQK, KRK, KPK, KBNK,
// KRKB; each becomes usable as soon as it is stored. Until then, and for any other material
// or any position with a castling right, every query answers nothing (std::nullopt) and
// callers fall back to search and evaluation.
//
// Thread safety: every query may run on many threads at once. Finished tables are immutable
// and never freed while the process runs; a query reads one published pointer (acquire) and
// one array entry, without a lock and without copying a table. The lock guards the
// dictionaries, the started flag and the build thread. stop() (and process exit) ends a
// running build promptly; tables stored by then stay usable.

#include "evaluation/FourManRetrograde.h"
#include "evaluation/FourManTables.h"
#include "evaluation/TablebaseMaterial.h"
#include "rules/Position.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sendrovi {

class EndgameTablebase final {
public:
    static EndgameTablebase& shared();

    EndgameTablebase(const EndgameTablebase&) = delete;
    EndgameTablebase& operator=(const EndgameTablebase&) = delete;
    ~EndgameTablebase();

    // Starts the build once; later calls do nothing.
    void prepare();
    // Ends a running build and waits for its thread. The tables built so far stay.
    void stop();

    // Verdict and best move; nil when no built table covers the position.
    std::optional<TablebaseResult> probe(const Position& position) const;
    // The raw table value for the side to move; nil when not covered.
    std::optional<std::int16_t> value(const Position& position) const;
    // The value as a search score at distance ply from the root (mate at ply p = 30000 - p).
    std::optional<int> score(const Position& position, int ply) const;

    std::vector<std::string> readyNames() const;
    std::vector<TablebaseMaterial> readyMaterials() const;
    bool isReady(TablebaseMaterial material) const;
    bool isReady(FourPieceMaterial material) const;

private:
    EndgameTablebase();

    void build(std::stop_token stop);
    std::shared_ptr<const ThreePieceTable> buildIfNeeded(TablebaseMaterial material,
                                                         std::stop_token stop);
    std::shared_ptr<const FourPieceTable> buildIfNeeded(FourPieceMaterial material,
                                                        std::stop_token stop);
    std::shared_ptr<const ThreePieceTable> table(TablebaseMaterial material) const;
    std::shared_ptr<const FourPieceTable> table(FourPieceMaterial material) const;

    mutable std::mutex lock;
    std::map<TablebaseMaterial, std::shared_ptr<const ThreePieceTable>> tables;
    std::map<FourPieceMaterial, std::shared_ptr<const FourPieceTable>> fourPieceTables;
    bool preparing = false;
    std::jthread builder;

    // Lock-free read side: set once, under the lock, when a table is stored; the tables they
    // point to are owned by the dictionaries above and never change.
    std::array<std::atomic<const ThreePieceTable*>, 3> threePieceView{};
    std::array<std::atomic<const FourPieceTable*>, 2> fourPieceView{};
};

} // namespace sendrovi
