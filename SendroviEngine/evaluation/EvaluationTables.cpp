/*
 * Builds, once per process, the lookup tables of the classic evaluation: piece-square values with
 * material folded in, for each phase in nested and flat layouts, plus file, adjacent-file and
 * passed-pawn masks. Everything is computed in the private constructor and afterwards only read
 * through shared().
 */
#include "evaluation/EvaluationTables.h"

namespace sendrovi {

const EvaluationTables& EvaluationTables::shared() {
    // A function-local static is initialised exactly once even when several threads make the first
    // call together, so every caller sees the same finished tables.
    static const EvaluationTables tables;
    return tables;
}

EvaluationTables::EvaluationTables() {
    const std::array<const pesto::SquareTable*, 6> mgTables = {&mgPawn, &mgKnight, &mgBishop,
                                                               &mgRook, &mgQueen,  &mgKing};
    const std::array<const pesto::SquareTable*, 6> egTables = {&egPawn, &egKnight, &egBishop,
                                                               &egRook, &egQueen,  &egKing};

    for (int type = 0; type < 6; ++type) {
        for (int square = 0; square < 64; ++square) {
            // The published tables start at a8; our squares start at a1.
            mg[type][square] = mgMaterial[type] + (*mgTables[type])[square ^ 56];
            eg[type][square] = egMaterial[type] + (*egTables[type])[square ^ 56];
            // The flat copies hold the same numbers, e.g. a knight (type 1) on c3 (square 18) sits
            // at mgFlat[82].
            mgFlat[type * 64 + square] = mg[type][square];
            egFlat[type * 64 + square] = eg[type][square];
        }
    }

    for (int file = 0; file < 8; ++file)
        fileMask[file] = 0x0101010101010101ULL << file;
    // Bit f of each byte marks file f; a neighbour mask leaves out the file itself, so the a-file
    // and h-file entries have only one neighbour.
    adjacentFilesMask = {0x0202020202020202ULL, 0x0505050505050505ULL, 0x0A0A0A0A0A0A0A0AULL,
                         0x1414141414141414ULL, 0x2828282828282828ULL, 0x5050505050505050ULL,
                         0xA0A0A0A0A0A0A0A0ULL, 0x4040404040404040ULL};

    for (int square = 0; square < 64; ++square) {
        const int file = square % 8;
        const int rank = square / 8;
        Bitboard ahead = 0;
        Bitboard behind = 0;
        // The file range is clipped at the board edge; for e4 (file 4, rank 3) 'ahead' covers
        // files d to f on ranks 5 to 8, 'behind' the same files on ranks 1 to 3, and rank 4 is in
        // neither.
        for (int f = (file > 0 ? file - 1 : 0); f <= (file < 7 ? file + 1 : 7); ++f) {
            for (int r = 0; r < 8; ++r) {
                const Bitboard bit = 1ULL << (r * 8 + f);
                if (r > rank) ahead |= bit;
                if (r < rank) behind |= bit;
            }
        }
        passedPawnMask[0][square] = ahead;
        passedPawnMask[1][square] = behind;
        passedPawnMaskFlat[square] = ahead;
        passedPawnMaskFlat[64 + square] = behind;
    }
}

} // namespace sendrovi
