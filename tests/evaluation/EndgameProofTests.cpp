// Proves the built-in endgame tables right over every legal position of every table:
//  (1) the values agree with the rules move by move: a win in v plies has a move to a child
//      lost in v - 1 plies and none faster, a loss has only moves to won children, the
//      slowest giving its length; mate and stalemate are -1 and 0; the colour-mirrored
//      position has the same value;
//  (2) win, draw or loss equals what Syzygy says (cursed wins and blessed losses count as
//      wins and losses, since the built-in tables ignore the fifty-move rule).
// Four-piece tables are checked on their canonical positions, which stand for all positions
// of the material up to the board symmetries the tables fold.

#include "EndgameTestSupport.h"

#include "evaluation/BoardSymmetry.h"
#include "evaluation/SyzygyTablebase.h"
#include "evaluation/ThreeManRetrograde.h"
#include "rules/MoveGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace sendrovi {
namespace {

using testing::syzygyFolder;
using testing::waitForTable;

struct PieceOn {
    Piece piece;
    int square;
};

Position makePosition(const std::vector<PieceOn>& pieces, Color sideToMove) {
    Position::PieceBitboards boards{};
    std::array<Bitboard, 2> colours{};
    for (const PieceOn& p : pieces) {
        boards[rawValue(p.piece.color)][rawValue(p.piece.type)] |= Bitboard{1} << p.square;
        colours[rawValue(p.piece.color)] |= Bitboard{1} << p.square;
    }
    return Position(boards, colours, sideToMove, CastlingRights::none, std::nullopt, 0, 1);
}

std::vector<PieceOn> mirrored(const std::vector<PieceOn>& pieces) {
    std::vector<PieceOn> mirror;
    for (const PieceOn& p : pieces)
        mirror.push_back({Piece(opposite(p.piece.color), p.piece.type), p.square ^ 56});
    return mirror;
}

struct Findings {
    std::mutex lock;
    std::vector<std::string> failures;
    std::atomic<long> positions{0};
    std::atomic<int> longestWin{0};

    void fail(const Position& position, const std::string& what) {
        std::lock_guard guard(lock);
        if (failures.size() < 20) failures.push_back(position.fen() + ": " + what);
    }
};

// Checks one legal position move by move (1); returns false when it is not legal (the side
// not to move is in check).
bool checkMoves(const std::vector<PieceOn>& pieces, Color sideToMove, Findings& findings,
                const MoveGenerator& generator) {
    Position position = makePosition(pieces, sideToMove);
    if (generator.isInCheck(opposite(sideToMove), position)) return false;
    const auto& tablebase = EndgameTablebase::shared();
    const auto value = tablebase.value(position);
    if (!value) {
        findings.fail(position, "not covered");
        return true;
    }
    findings.positions.fetch_add(1, std::memory_order_relaxed);
    int longest = findings.longestWin.load(std::memory_order_relaxed);
    while (*value > longest &&
           !findings.longestWin.compare_exchange_weak(longest, *value, std::memory_order_relaxed)) {
    }

    const auto mirrorValue = tablebase.value(makePosition(mirrored(pieces), opposite(sideToMove)));
    if (mirrorValue != value) findings.fail(position, "colour mirror differs");

    MoveList moves;
    generator.generateLegalMoves(position, moves);
    int expected = 0;
    if (moves.empty()) {
        expected = generator.isInCheck(sideToMove, position) ? -1 : 0;
    } else {
        int fastestWin = 0;  // smallest v with a child lost after v - 1 plies
        int slowestLoss = 0; // largest win of a child
        bool allChildrenWin = true;
        for (const Move& move : moves) {
            position.makeMove(move);
            auto child = tablebase.value(position);
            if (!child) {
                if (!position.isInsufficientMaterial())
                    findings.fail(position, "child not covered");
                child = 0;
            }
            position.unmakeMove(move);
            if (*child < 0 && (fastestWin == 0 || -*child < fastestWin)) fastestWin = -*child;
            if (*child <= 0) allChildrenWin = false;
            slowestLoss = std::max<int>(slowestLoss, *child);
        }
        if (fastestWin > 0)
            expected = fastestWin;
        else if (allChildrenWin)
            expected = -(slowestLoss + 2);
    }
    if (*value != expected)
        findings.fail(position, "value " + std::to_string(*value) + ", moves say " +
                                    std::to_string(expected));

    // On a sample, the probe's best move keeps the verdict: a win steps to a child lost one
    // ply sooner, a loss to the child that resists longest.
    if (*value != 0 && !moves.empty() && (position.zobristKey & 15) == 0) {
        const auto result = tablebase.probe(position);
        if (!result || !result->bestMove) {
            findings.fail(position, "probe without best move");
        } else {
            position.makeMove(*result->bestMove);
            const int child = tablebase.value(position).value_or(0);
            position.unmakeMove(*result->bestMove);
            if (child != (*value > 0 ? -*value : -*value - 2))
                findings.fail(position, "best move " + result->bestMove->uci() + " leads to " +
                                            std::to_string(child));
        }
    }
    return true;
}

// Compares win, draw or loss of one legal position with Syzygy (2).
void checkSyzygy(const std::vector<PieceOn>& pieces, Color sideToMove, Findings& findings,
                 const MoveGenerator& generator) {
    const Position position = makePosition(pieces, sideToMove);
    if (generator.isInCheck(opposite(sideToMove), position)) return;
    const int value = EndgameTablebase::shared().value(position).value_or(0);
    const auto outcome = SyzygyTablebase::shared().probeWDL(position);
    if (!outcome) {
        findings.fail(position, "Syzygy has no answer");
        return;
    }
    using Outcome = SyzygyTablebase::Outcome;
    const int syzygySign = *outcome == Outcome::win || *outcome == Outcome::cursedWin ? 1
                           : *outcome == Outcome::draw                                ? 0
                                                                                      : -1;
    const int sign = value > 0 ? 1 : value < 0 ? -1 : 0;
    if (sign != syzygySign)
        findings.fail(position, "value " + std::to_string(value) + ", Syzygy " +
                                    std::string(germanName(*outcome)));
}

// Runs body(first, last) over [0, count) in slices on all cores. (Syzygy probes are
// serialised inside the wrapper, so they run on one thread, without contention.)
void inParallel(int count, const std::function<void(int, int)>& body) {
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::jthread> workers;
    const int slice = (count + threads - 1) / threads;
    for (int t = 0; t < threads; ++t) {
        const int first = t * slice;
        const int last = std::min(count, first + slice);
        if (first < last) workers.emplace_back([&body, first, last] { body(first, last); });
    }
}

void reportFindings(Findings& findings) {
    for (const auto& failure : findings.failures)
        ADD_FAILURE() << failure;
}

class EndgameProof : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SyzygyTablebase::shared().load(syzygyFolder()), 4); }
};

int provedThreePiece(TablebaseMaterial material, Findings& findings) {
    waitForTable(material);
    const PieceType type = material == TablebaseMaterial::kqk   ? PieceType::queen
                           : material == TablebaseMaterial::krk ? PieceType::rook
                                                                : PieceType::pawn;
    std::atomic<int> legal{0};
    const auto forEachPosition = [&](int first, int last, auto&& check) {
        const MoveGenerator generator;
        for (int strongKing = first; strongKing < last; ++strongKing) {
            for (int weakKing = 0; weakKing < 64; ++weakKing) {
                if (weakKing == strongKing ||
                    (PrecomputedAttacks::shared().kingAttacks[strongKing] >> weakKing & 1))
                    continue;
                for (int piece = 0; piece < 64; ++piece) {
                    if (piece == strongKing || piece == weakKing) continue;
                    if (type == PieceType::pawn && (piece < 8 || piece >= 56)) continue;
                    const std::vector<PieceOn> pieces{
                        {Piece(Color::white, PieceType::king), strongKing},
                        {Piece(Color::black, PieceType::king), weakKing},
                        {Piece(Color::white, type), piece}};
                    for (Color side : allColors)
                        check(pieces, side, generator);
                }
            }
        }
    };
    inParallel(64, [&](int first, int last) {
        forEachPosition(first, last, [&](const auto& pieces, Color side, const MoveGenerator& g) {
            if (checkMoves(pieces, side, findings, g)) legal.fetch_add(1);
        });
    });
    forEachPosition(0, 64, [&](const auto& pieces, Color side, const MoveGenerator& g) {
        checkSyzygy(pieces, side, findings, g);
    });
    reportFindings(findings);
    return legal.load();
}

TEST_F(EndgameProof, KQK) {
    Findings findings;
    EXPECT_GT(provedThreePiece(TablebaseMaterial::kqk, findings), 300000);
    EXPECT_EQ(findings.longestWin.load(), 19);
}

TEST_F(EndgameProof, KRK) {
    Findings findings;
    EXPECT_GT(provedThreePiece(TablebaseMaterial::krk, findings), 300000);
    EXPECT_EQ(findings.longestWin.load(), 31);
}

TEST_F(EndgameProof, KPK) {
    Findings findings;
    EXPECT_GT(provedThreePiece(TablebaseMaterial::kpk, findings), 250000);
}

int provedFourPiece(FourPieceMaterial material, Findings& findings) {
    waitForTable(material);
    const auto extra = pieces(material);
    const auto& symmetry = BoardSymmetry::tables;
    std::atomic<int> legal{0};
    const auto forEachPosition = [&](int first, int last, auto&& check) {
        const MoveGenerator generator;
        for (int half = first; half < last; ++half) {
            const int index = half * 2;
            const std::array<int, 4> squares{symmetry.triangleSquares[index >> 19],
                                             (index >> 13) & 63, (index >> 7) & 63,
                                             (index >> 1) & 63};
            bool distinct = true;
            for (int a = 0; a < 4; ++a)
                for (int b = a + 1; b < 4; ++b)
                    distinct &= squares[a] != squares[b];
            if (!distinct) continue;
            if (PrecomputedAttacks::shared().kingAttacks[squares[0]] >> squares[1] & 1) continue;
            const std::vector<PieceOn> pieces{{Piece(Color::white, PieceType::king), squares[0]},
                                              {Piece(Color::black, PieceType::king), squares[1]},
                                              {extra[0], squares[2]},
                                              {extra[1], squares[3]}};
            for (int weakToMove = 0; weakToMove < 2; ++weakToMove) {
                if (canonicalFourPieceIndex(squares, weakToMove) != index + weakToMove) continue;
                check(pieces, weakToMove ? Color::black : Color::white, generator);
            }
        }
    };
    inParallel(fourPieceTableSize / 2, [&](int first, int last) {
        forEachPosition(first, last, [&](const auto& pieces, Color side, const MoveGenerator& g) {
            if (checkMoves(pieces, side, findings, g)) legal.fetch_add(1);
        });
    });
    forEachPosition(0, fourPieceTableSize / 2,
                    [&](const auto& pieces, Color side, const MoveGenerator& g) {
                        checkSyzygy(pieces, side, findings, g);
                    });
    reportFindings(findings);
    return legal.load();
}

TEST_F(EndgameProof, KBNK) {
    Findings findings;
    EXPECT_GT(provedFourPiece(FourPieceMaterial::kbnk, findings), 2000000);
    EXPECT_EQ(findings.longestWin.load(), 65);
}

// Only canonical indexes of legal positions carry values; everything else in the table is 0.
TEST_F(EndgameProof, NonCanonicalAndIllegalIndexesReadZero) {
    const ThreePieceTable krk = buildThreePieceTable(TablebaseMaterial::krk, nullptr, nullptr);
    const ThreePieceTable kqk = buildThreePieceTable(TablebaseMaterial::kqk, nullptr, nullptr);
    const auto table =
        FourManRetrograde(FourPieceMaterial::krkb,
                         {{PieceType::rook, std::make_shared<const ThreePieceTable>(krk)},
                          {PieceType::queen, std::make_shared<const ThreePieceTable>(kqk)}})
            .build();
    ASSERT_EQ(table.size(), std::size_t{fourPieceTableSize});
    long nonCanonical = 0;
    for (int index = 0; index < fourPieceTableSize; ++index) {
        const std::array<int, 4> squares{BoardSymmetry::tables.triangleSquares[index >> 19],
                                         (index >> 13) & 63, (index >> 7) & 63, (index >> 1) & 63};
        const bool sameSquare = squares[0] == squares[1] || squares[0] == squares[2] ||
                                squares[0] == squares[3] || squares[1] == squares[2] ||
                                squares[1] == squares[3] || squares[2] == squares[3];
        const bool kingsAdjacent =
            PrecomputedAttacks::shared().kingAttacks[squares[0]] >> squares[1] & 1;
        if (!sameSquare && !kingsAdjacent && canonicalFourPieceIndex(squares, index & 1) == index)
            continue;
        ++nonCanonical;
        ASSERT_EQ(table[index], 0) << index;
    }
    EXPECT_GT(nonCanonical, 100000);
}

TEST_F(EndgameProof, KRKB) {
    Findings findings;
    EXPECT_GT(provedFourPiece(FourPieceMaterial::krkb, findings), 2000000);
}

} // namespace
} // namespace sendrovi
