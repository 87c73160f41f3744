#include "rules/Bitboard.h"

#include <gtest/gtest.h>

using namespace sendrovi;

TEST(Bitboard, Placeholder) { EXPECT_EQ(bitCount(bitboard::rank2), 8); }
