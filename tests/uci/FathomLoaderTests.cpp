// halvmark-uci's own Fathom entry points, built here with a library name no machine has: the
// engine must then run on without Syzygy tables instead of failing to start.

#include "evaluation/SyzygyTablebase.h"
#include "rules/Position.h"

#include <gtest/gtest.h>

#include <tbprobe.h>

namespace sendrovi {
namespace {

TEST(FathomLoader, WithoutTheLibraryEveryFolderHasNoTables) {
    SyzygyTablebase& syzygy = SyzygyTablebase::shared();
    EXPECT_EQ(syzygy.load(std::string(HALVMARK_TEST_DATA_DIR) + "/syzygy"), 0);
    EXPECT_EQ(syzygy.path(), std::nullopt);
    const auto krk = Position::fromFEN("8/8/8/4k3/8/8/8/R3K3 w - - 0 1");
    ASSERT_TRUE(krk);
    EXPECT_FALSE(syzygy.covers(*krk));
    EXPECT_EQ(syzygy.probeWDL(*krk), std::nullopt);
    EXPECT_EQ(syzygy.load(""), 0); // closing needs no library either

    EXPECT_FALSE(tb_init("/nowhere"));
    EXPECT_EQ(TB_LARGEST, 0u);
    unsigned results[TB_MAX_MOVES];
    EXPECT_EQ(tb_probe_root_impl(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, results), TB_RESULT_FAILED);
}

} // namespace
} // namespace sendrovi
