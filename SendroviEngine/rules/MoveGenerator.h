#pragma once

// MoveGenerator: the moves of a position in a fixed order, check and attack tests, pins and
// static exchange. A small value holding a pointer to the shared attack tables: create one
// wherever needed (per search, per notation writer); copies are free and thread-safe.
//
// How to use it:
//   MoveGenerator gen;
//   MoveList moves;                                  // fixed capacity, no allocation
//   gen.generateLegalMoves(position, moves);         // ordered (captures, promotions first)
//   gen.generateLegalMoves(position, moves, pvMove); // pvMove first when legal
//   gen.generateLegalMovesUnordered(position, moves);// generation order
//   gen.generateCaptures(position, moves);           // legal captures + queen promotions, ordered
//   gen.generatePseudoLegalCaptures(position, moves);// quiescence input, not filtered
//   std::vector<Move> v = gen.generateLegalMoves(position);  // convenience, allocates
//   gen.isInCheck(position.sideToMove, position); gen.staticExchange(move, position);
//
// Generation order (part of the behaviour; callers keep the first of equally good moves):
// piece kinds pawn, knight, bishop, rook, queen, king, then castling; pieces by ascending
// square; targets by ascending square; pawns: push (promotions q, r, b, n), double push,
// captures, en passant. The ordered lists sort stably by score: preferred move 1,000,000,
// captures 10000 + 10 x victim - attacker, en passant 10900, promotions +9000 + piece value,
// castling +500, quiet moves 0.
//
// Legal lists equal the pseudo-legal list filtered by "own king not attacked after the move",
// computed from pins and check masks without making moves. Every list fills the caller's
// MoveList from empty. Positions must be valid (one king per side, no pawn on its first or
// last rank), as the FEN reader and the editor check ensure.

#include "rules/Bitboard.h"
#include "rules/ChessTypes.h"
#include "rules/Move.h"
#include "rules/MoveList.h"
#include "rules/Position.h"
#include "rules/PrecomputedAttacks.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace sendrovi {

class MoveGenerator {
public:
    MoveGenerator() : attacks_(&PrecomputedAttacks::shared()) {}

    // Hot-path forms: fill the caller's list (cleared first).
    void generatePseudoLegalMoves(const Position& position, MoveList& out) const;
    void generatePseudoLegalCaptures(const Position& position, MoveList& out) const;
    void generateLegalMovesUnordered(const Position& position, MoveList& out) const;
    void generateLegalMoves(const Position& position, MoveList& out,
                            std::optional<Move> pvMove = std::nullopt) const;
    void generateCaptures(const Position& position, MoveList& out) const;

    // Convenience forms for callers off the hot path.
    std::vector<Move> generatePseudoLegalMoves(const Position& position) const;
    std::vector<Move> generatePseudoLegalCaptures(const Position& position) const;
    std::vector<Move> generateLegalMovesUnordered(const Position& position) const;
    std::vector<Move> generateLegalMoves(const Position& position,
                                         std::optional<Move> pvMove = std::nullopt) const;
    std::vector<Move> generateCaptures(const Position& position) const;

    // Number of legal moves, without building the list (perft leaves, mate/stalemate tests).
    int countLegalMoves(const Position& position) const;
    bool hasLegalMove(const Position& position) const;

    // Whether the king of the colour is attacked by the other colour.
    bool isInCheck(Color color, const Position& position) const;
    bool isSquareAttacked(Square square, Color by, const Position& position) const;
    // The side to move's pieces pinned to their own king.
    Bitboard pinnedPieces(const Position& position) const;
    // Pieces of the colour `by` that attack the square, for the given occupancy.
    Bitboard attackersOf(Square square, Color by, const Position& position,
                         Bitboard occupied) const;

    // Material balance in centipawns of the exchange the move starts on its target square,
    // for the side to move (also defined for quiet moves).
    int staticExchange(const Move& move, const Position& position) const;

    const PrecomputedAttacks& attacks() const { return *attacks_; }

private:
    template <Color Us, bool CapturesOnly>
    void generatePseudo(const Position& position, MoveList& out) const;
    template <Color Us, bool CapturesOnly>
    void generateLegal(const Position& position, MoveList& out) const;
    template <Color Us> int countLegal(const Position& position) const;

    void orderMoves(MoveList& moves, const Position& position, std::optional<Move> pvMove) const;

    const PrecomputedAttacks* attacks_;
};

} // namespace sendrovi
