#include "HangLimit.h"
#include "uci/UCIEngine.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace sendrovi {
namespace {

constexpr const char* startFEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A started engine, or nothing when the program is missing or does not answer as a UCI
// engine.
std::unique_ptr<UCIEngine> startedEngine(const std::string& path, std::string& name) {
    if (::access(path.c_str(), X_OK) != 0) return nullptr;
    auto engine = UCIEngine::launch(path);
    if (!engine) return nullptr;
    // The time-outs only end a hung engine: a sanitizer build of halvmark-uci on a busy machine
    // needs many seconds to make its hash table and answer "uciok".
    (*engine)->setTiming({testing::hangLimitSeconds(30.0), testing::hangLimitSeconds(60.0)});
    auto started = (*engine)->start();
    if (!started) return nullptr;
    name = *started;
    return std::move(engine.value());
}

class RealEngine : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        path_ = std::string(GetParam()).starts_with("/")
                    ? GetParam()
                    : std::string(HALVMARK_BINARY_DIR) + "/" + GetParam();
        engine_ = startedEngine(path_, name_);
        if (engine_) return;
        // An outside engine may not be installed; our own program is always built with the
        // tests, so missing or silent it is a fault.
        if (isOwnProgram()) FAIL() << path_ << " is missing or does not answer \"uciok\"";
        GTEST_SKIP() << path_ << " is not installed or does not answer \"uciok\"";
    }
    bool isOwnProgram() const { return !std::string(GetParam()).starts_with("/"); }
    std::string path_, name_;
    std::unique_ptr<UCIEngine> engine_;
};

TEST_P(RealEngine, HandshakeAndOptions) {
    EXPECT_FALSE(name_.empty());
    EXPECT_FALSE(engine_->options().empty());
    ASSERT_TRUE(engine_->option("hash")) << "every engine here announces Hash";
    auto unknown = engine_->apply({{"Hash", "16"}, {"Gibt Es Nicht", "1"}});
    ASSERT_TRUE(unknown) << unknown.error().errorDescription();
    EXPECT_EQ(*unknown, std::vector<std::string>{"Gibt Es Nicht"});
}

TEST_P(RealEngine, BestMoveAndEvaluation) {
    ASSERT_TRUE(engine_->newGame());
    auto answer = engine_->think(startFEN, {"e2e4", "e7e5"}, 0.1, std::nullopt);
    ASSERT_TRUE(answer) << answer.error().errorDescription();
    ASSERT_TRUE(answer->bestMove);
    EXPECT_GE(answer->bestMove->size(), 4u);
    EXPECT_TRUE(answer->score);
    EXPECT_GT(answer->depth, 0);

    // Mate in one for White: the evaluation reports the mate.
    auto mate = engine_->evaluate("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 0.1);
    ASSERT_TRUE(mate) << mate.error().errorDescription();
    EXPECT_EQ(mate->bestMove, "a1a8");
    ASSERT_TRUE(mate->line);
    EXPECT_EQ(mate->line->mateIn, 1);

    // Checkmated side to move: no move.
    auto none = engine_->bestMove("R5k1/5ppp/8/8/8/8/8/6K1 b - - 1 1", {}, 0.05, std::nullopt);
    ASSERT_TRUE(none) << none.error().errorDescription();
    EXPECT_EQ(*none, std::nullopt);

    auto clocked = engine_->think(startFEN, {}, 1.0, UCIClock(1.0, 1.0, 0.0));
    ASSERT_TRUE(clocked) << clocked.error().errorDescription();
    EXPECT_TRUE(clocked->bestMove);
}

TEST_P(RealEngine, MultiLineAnalysis) {
    auto analysis = engine_->analyze(startFEN, std::nullopt, 6, 3, name_);
    ASSERT_TRUE(analysis) << analysis.error().errorDescription();
    EXPECT_EQ(analysis->engineName, name_);
    ASSERT_TRUE(analysis->bestMove);
    ASSERT_EQ(analysis->lines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(analysis->lines[i].multipv, i + 1);
        EXPECT_FALSE(analysis->lines[i].pv.empty());
    }
    EXPECT_EQ(analysis->lines[0].pv.front(), *analysis->bestMove);
}

TEST_P(RealEngine, StrengthLimit) {
    if (!engine_->option("UCI_Elo")) {
        auto refused = engine_->limitStrength(1500);
        ASSERT_TRUE(refused);
        EXPECT_FALSE(*refused);
        return;
    }
    auto limited = engine_->limitStrength(100); // below the range: raised to its minimum
    ASSERT_TRUE(limited) << limited.error().errorDescription();
    EXPECT_TRUE(*limited);
    EXPECT_TRUE(engine_->bestMove(startFEN, {}, 0.05, std::nullopt));
    auto unlimited = engine_->limitStrength(std::nullopt);
    ASSERT_TRUE(unlimited);
    EXPECT_TRUE(*unlimited);
}

INSTANTIATE_TEST_SUITE_P(Engines, RealEngine,
                         ::testing::Values("/usr/games/stockfish", "halvmark-uci/halvmark-uci"),
                         [](const auto& param) {
                             return std::string(param.index == 0 ? "Stockfish" : "Halvmark");
                         });

} // namespace
} // namespace sendrovi
