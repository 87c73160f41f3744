#pragma once

// Builds one four-piece table (KBNK or KRKB) by retrograde analysis with a queue of positions
// per distance. Values use the encoding of TablebaseMaterial.h in Int8; the table layout and
// the canonical index are those of FourManTables.h.
//
// A builder is created, build() is called once, and the builder is dropped. Captures read the
// three-piece tables handed in (rook -> KRK, queen -> KQK), which must be finished.

#include "evaluation/FourManTables.h"
#include "rules/Bitboard.h"
#include "rules/ChessTypes.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace sendrovi {

class PrecomputedAttacks;

using ThreePieceTable = std::vector<std::int16_t>;
using FourPieceTable = std::vector<std::int8_t>;

class FourManRetrograde final {
public:
    using ThreePieceTables = std::map<PieceType, std::shared_ptr<const ThreePieceTable>>;

    FourManRetrograde(FourPieceMaterial material, ThreePieceTables threePiece);
    FourManRetrograde(const FourManRetrograde&) = delete;
    FourManRetrograde& operator=(const FourManRetrograde&) = delete;

    // The finished table (fourPieceTableSize entries), or an empty one when stop was requested.
    FourPieceTable build(std::stop_token stop = {});

private:
    using Squares = std::array<int, 4>;

    Bitboard moves(int piece, int square, Bitboard occupied) const;
    bool isAttacked(int square, int color, const Squares& squares, int skipping) const;
    // Calls body with the canonical index of every legal position one non-capturing move
    // before the given one (captures are never undone, so predecessors keep the material).
    template <typename Body>
    void forEachPredecessor(const Squares& squares, int sideToMove, Body&& body) const;
    int exactEdgeCount(int index, const Squares& squares, int sideToMove) const;
    void positionPass(std::stop_token& stop);
    void levelPass(std::stop_token& stop);
    // Value of the three-piece table that a capture leads to, if that material has one.
    std::optional<int> captureValue(const Squares& after, int captured, int sideToMoveAfter) const;

    FourPieceMaterial material;
    std::array<int, 4> colors{};
    std::array<PieceType, 4> types{};
    const PrecomputedAttacks& attacks;
    std::array<Bitboard, 64> knight{};
    std::array<Bitboard, 64> king{};
    ThreePieceTables threePiece;
    std::unique_ptr<std::int8_t[]> values;
    std::unique_ptr<std::uint8_t[]> counters;
    std::vector<std::vector<std::int32_t>> frontier;
    std::vector<std::vector<std::int32_t>> winSeeds;
    std::vector<std::vector<std::int32_t>> lossSeeds;
};

} // namespace sendrovi
