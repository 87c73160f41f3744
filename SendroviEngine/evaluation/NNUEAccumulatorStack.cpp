/*
 * Computes the network's evaluation for a position while reusing hidden-layer accumulators stored
 * per ply of the position's move history. `evaluate` is the only entry point. It reuses the
 * current ply's entry, or replays moves forward from a matching ancestor entry with `applyMove`,
 * or rebuilds the entry from the pieces, and then passes the two halves of the entry to the
 * network's output stage. Entries are linked to positions only through the stored Zobrist keys and
 * valid flags, so moves that are made or unmade elsewhere never have to be reported here. Each
 * entry holds perspective 0's chunks followed by perspective 1's.
 */
#include "evaluation/NNUEAccumulatorStack.h"

#include "rules/Position.h"

#include <algorithm>
#include <cassert>

namespace sendrovi {

NNUEAccumulatorStack::NNUEAccumulatorStack(std::shared_ptr<const NNUENetwork> network)
    : network_(std::move(network)), entrySize_(network_ ? 2 * network_->chunks() : 0) {
    assert(network_ && "an accumulator stack needs a network");
    // Every entry is allocated now so that evaluation never allocates. Contents stay
    // uninitialised; `valid_` says which entries may be read.
    storage_.reset(new nnue::Lanes[static_cast<std::size_t>(capacity) * entrySize_]);
}

// Counts every entry with two perspectives of chunks vectors each. With 256 hidden neurons that is
// 1024 × 2 × 16 × 32 = 1,048,576 bytes of lanes, plus the object itself.
std::size_t NNUEAccumulatorStack::memoryBytes(const NNUENetwork& network) {
    return sizeof(NNUEAccumulatorStack) +
           static_cast<std::size_t>(capacity) * 2 * network.chunks() * sizeof(nnue::Lanes);
}

void NNUEAccumulatorStack::touchMemory() {
    // Only the lane storage is zeroed; keys and valid flags are left as they are, so entries are
    // still judged by those flags afterwards.
    std::fill_n(storage_.get(), static_cast<std::size_t>(capacity) * entrySize_, nnue::Lanes{});
}

// Derives `to` from `from` for the move stored at `historyIndex` by collecting the features that
// appear and disappear, then updating each perspective in one pass. At most two features are added
// and two removed: a capturing promotion removes two and adds one, and castling moves both king
// and rook.
template <int Chunks>
void NNUEAccumulatorStack::applyMove(const Position& position, int historyIndex, int mover,
                                     nnue::Lanes* from, nnue::Lanes* to) const {
    const Position::UndoState& undo = position.history[static_cast<std::size_t>(historyIndex)];
    if (!undo.movedType) { // a null move changes no piece
        nnue::copy<2 * Chunks>(to, from);
        return;
    }

    struct Change {
        int color, type, square;
    };
    Change added[2];
    Change removed[2];
    int addedCount = 0;
    int removedCount = 0;
    const Move& move = undo.move;
    const int movedType = rawValue(*undo.movedType);

    // On a promotion the promoted piece, not the pawn, appears on the target square.
    added[addedCount++] = {mover, move.promotion ? rawValue(*move.promotion) : movedType,
                           move.to.index()};
    removed[removedCount++] = {mover, movedType, move.from.index()};
    if (undo.capturedPiece) {
        // An en passant pawn sits on the mover's starting rank and the target file. For example,
        // from e5 (index 36, rank 4) to d6 gives 4 × 8 + 3 = 35, which is d5.
        const int square =
            move.isEnPassant ? move.from.rank() * 8 + move.to.file() : move.to.index();
        removed[removedCount++] = {1 - mover, rawValue(undo.capturedPiece->type), square};
    }
    if (move.isCastling) {
        int rookFrom = -1, rookTo = -1;
        switch (move.to.index()) {
        case 6:
            rookFrom = 7, rookTo = 5;
            break; // g1: h1 -> f1
        case 2:
            rookFrom = 0, rookTo = 3;
            break; // c1: a1 -> d1
        case 62:
            rookFrom = 63, rookTo = 61;
            break; // g8: h8 -> f8
        case 58:
            rookFrom = 56, rookTo = 59;
            break; // c8: a8 -> d8
        default:
            break;
        }
        if (rookFrom >= 0) {
            // Castling captures nothing, so there is room for the rook in both lists.
            removed[removedCount++] = {mover, 3, rookFrom};
            added[addedCount++] = {mover, 3, rookTo};
        }
    }

    const NNUENetwork& net = *network_;
    // Each half of the entry is updated with rows indexed from its own perspective, because
    // featureIndex mirrors squares and swaps the colour halves for perspective 1.
    for (int perspective = 0; perspective < 2; ++perspective) {
        const nnue::Lanes* addedRows[2];
        const nnue::Lanes* removedRows[2];
        for (int i = 0; i < addedCount; ++i)
            addedRows[i] = net.featureRow(NNUENetwork::featureIndex(
                perspective, added[i].color, added[i].type, added[i].square));
        for (int i = 0; i < removedCount; ++i)
            removedRows[i] = net.featureRow(NNUENetwork::featureIndex(
                perspective, removed[i].color, removed[i].type, removed[i].square));
        nnue::update<Chunks>(to + perspective * Chunks, from + perspective * Chunks, addedRows,
                             addedCount, removedRows, removedCount);
    }
}

int NNUEAccumulatorStack::evaluate(const Position& position) {
    const int plies = static_cast<int>(position.history.size());
    // A history at or past capacity has no slot, so the network computes from scratch and no entry
    // is written.
    if (plies >= capacity) {
        lastPath_ = Path::fullEvaluation;
        return network_->evaluate(position);
    }
    const int sideToMove = rawValue(position.sideToMove);
    const int chunks = network_->chunks();

    // Both the flag and the key must match. An entry left at this ply by a different line is
    // rejected by its key.
    if (valid_[plies] && keys_[plies] == position.zobristKey) {
        lastPath_ = Path::reused;
    } else {
        int ancestor = -1;
        // Looks back at most maxReplayPlies plies. An entry counts as an ancestor only if its key
        // equals the key the history records for that ply, which means the same position on the
        // current line.
        for (int k = plies - 1; k >= 0 && k >= plies - maxReplayPlies; --k) {
            if (valid_[k] && keys_[k] == position.history[k].zobristKey) {
                ancestor = k;
                break;
            }
        }
        if (ancestor >= 0) {
            nnue::withChunks(chunks, [&]<int Chunks>() {
                // Each step writes entry(ply) from entry(ply - 1) and marks it valid, so later
                // calls can reuse the intermediate plies. For example, ancestor 10 and plies 13
                // apply history moves 10, 11 and 12.
                for (int ply = ancestor + 1; ply <= plies; ++ply) {
                    // The move into `ply` was made by the side to move when an even number of
                    // plies separate it from now, else by the opponent.
                    const int mover = (plies - (ply - 1)) % 2 == 1 ? 1 - sideToMove : sideToMove;
                    applyMove<Chunks>(position, ply - 1, mover, entry(ply - 1), entry(ply));
                    keys_[ply] =
                        ply < plies ? position.history[ply].zobristKey : position.zobristKey;
                    valid_[ply] = true;
                }
            });
            lastPath_ = Path::replayed;
            lastReplayedMoves_ = plies - ancestor;
        } else {
            // With no usable ancestor, both halves are built from the pieces: perspective 0 at the
            // entry start and perspective 1 at offset chunks.
            network_->refreshAccumulator(position.pieceBoards, 0, entry(plies));
            network_->refreshAccumulator(position.pieceBoards, 1, entry(plies) + chunks);
            lastPath_ = Path::refreshed;
        }
    }
    // This is set on every path, so a refreshed or replayed entry can serve as the ancestor for
    // later calls.
    keys_[plies] = position.zobristKey;
    valid_[plies] = true;

    const nnue::Lanes* accumulators = entry(plies);
    // The side to move's half is passed as `us` and the other half as `them`.
    return network_->output(accumulators + sideToMove * chunks,
                            accumulators + (1 - sideToMove) * chunks);
}

} // namespace sendrovi
