#include "evaluation/ThreeManRetrograde.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(ThreeManRetrograde, KnownLongestMatesOfKQKAndKRK) {
    const auto kqk = buildThreePieceTable(TablebaseMaterial::kqk, nullptr, nullptr);
    const auto krk = buildThreePieceTable(TablebaseMaterial::krk, nullptr, nullptr);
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
    EXPECT_TRUE(buildThreePieceTable(TablebaseMaterial::kpk, nullptr, nullptr).empty());
}

TEST(ThreeManRetrograde, StopRequestAbandonsTheBuild) {
    std::stop_source source;
    source.request_stop();
    EXPECT_TRUE(
        buildThreePieceTable(TablebaseMaterial::kqk, nullptr, nullptr, source.get_token()).empty());
}

} // namespace
} // namespace sendrovi
