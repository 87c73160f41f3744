#include "evaluation/ThreeManRetrograde.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <stop_token>
#include <thread>

namespace sendrovi {
namespace {

struct Extremes {
    int longestWin = 0;
    bool evenWin = false;
    bool evenLoss = false;
};

Extremes extremesOf(const ThreePieceTable& table) {
    Extremes e;
    for (std::int16_t v : table) {
        if (v > 0) {
            e.longestWin = std::max<int>(e.longestWin, v);
            if (v % 2 == 0) e.evenWin = true;
        } else if (v < 0) {
            if (v % 2 == 0) e.evenLoss = true;
        }
    }
    return e;
}

// The tables KPK promotes into, built once for the whole suite.
const ThreePieceTable& builtTable(TablebaseMaterial material) {
    static const ThreePieceTable kqk =
        buildThreePieceTable(TablebaseMaterial::kqk, nullptr, nullptr);
    static const ThreePieceTable krk =
        buildThreePieceTable(TablebaseMaterial::krk, nullptr, nullptr);
    return material == TablebaseMaterial::kqk ? kqk : krk;
}

TEST(ThreeManRetrograde, KnownLongestMatesOfKQKAndKRK) {
    const ThreePieceTable& kqk = builtTable(TablebaseMaterial::kqk);
    const ThreePieceTable& krk = builtTable(TablebaseMaterial::krk);
    ASSERT_EQ(kqk.size(), std::size_t{threePieceTableSize});
    ASSERT_EQ(krk.size(), std::size_t{threePieceTableSize});

    const Extremes queen = extremesOf(kqk);
    EXPECT_EQ(queen.longestWin, 19);
    const Extremes rook = extremesOf(krk);
    EXPECT_EQ(rook.longestWin, 31);
    // Wins are odd ply counts, losses odd negative values.
    EXPECT_FALSE(queen.evenWin || queen.evenLoss || rook.evenWin || rook.evenLoss);

    // An index with two pieces on one square, or with adjacent kings, reads 0.
    EXPECT_EQ(kqk[threePieceIndex(4, 4, 20, false)], 0);
    EXPECT_EQ(kqk[threePieceIndex(4, 12, 40, true)], 0);
    // The weak side (a8) checkmated by the queen on b7, guarded by the king on b6.
    EXPECT_EQ(kqk[threePieceIndex(41, 56, 49, true)], -1);
    // The same with the strong side to move: the weak king stands in check, illegal.
    EXPECT_EQ(kqk[threePieceIndex(41, 56, 49, false)], 0);
}

TEST(ThreeManRetrograde, PawnEndingNeedsBothPromotionTables) {
    const ThreePieceTable* kqk = &builtTable(TablebaseMaterial::kqk);
    const ThreePieceTable* krk = &builtTable(TablebaseMaterial::krk);
    EXPECT_TRUE(buildThreePieceTable(TablebaseMaterial::kpk, nullptr, nullptr).empty());
    EXPECT_TRUE(buildThreePieceTable(TablebaseMaterial::kpk, kqk, nullptr).empty());
    EXPECT_TRUE(buildThreePieceTable(TablebaseMaterial::kpk, nullptr, krk).empty());

    const ThreePieceTable kpk = buildThreePieceTable(TablebaseMaterial::kpk, kqk, krk);
    ASSERT_EQ(kpk.size(), std::size_t{threePieceTableSize});
    // Kh6, b7 against Kh8: b8=Q is mate, a value read from KQK.
    EXPECT_EQ(kpk[threePieceIndex(47, 63, 49, false)], 1);
}

TEST(ThreeManRetrograde, StopRequestAbandonsTheBuild) {
    // The stop arrives while the build runs (a build takes far longer than the hand-over), so
    // the checks inside the build have to see it, not the one before it starts.
    std::stop_source source;
    std::latch started(1);
    ThreePieceTable built{1};
    std::jthread builder([&] {
        started.count_down();
        built = buildThreePieceTable(TablebaseMaterial::kqk, nullptr, nullptr, source.get_token());
    });
    started.wait();
    source.request_stop();
    builder.join();
    EXPECT_TRUE(built.empty());
}

} // namespace
} // namespace sendrovi
