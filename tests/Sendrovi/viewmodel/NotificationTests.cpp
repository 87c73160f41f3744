// Change signals: a property signals when its value changes and never for an equal value, so
// one action signals each property at most once.
#include "SignalCounter.h"
#include "ViewModelHarness.h"

#include "TestMoves.h"

namespace sendrovi::app::testing {
namespace {

TEST(Notifications, AnEqualValueSignalsNothingAndADifferentOneOnce) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    model.loadFEN(kStart);
    SignalCounter counter(model);
    struct Case {
        const char* name;
        std::function<void()> assign;
        int emitted;
    };
    const std::vector<Case> cases = {
        {"the same FEN text", [&] { model.setFenText(model.fenText()); }, 0},
        {"the same flip", [&] { model.setFlipBoard(model.flipBoard()); }, 0},
        {"no result again", [&] { model.setSearchResult(std::nullopt); }, 0},
        {"the same position", [&] { model.setCurrentPosition(model.currentPosition()); }, 0},
        {"the same mode", [&] { model.setActiveMode(model.activeMode()); }, 0},
        {"the same depth setting", [&] { model.setMaxDepth(model.maxDepth()); }, 0},
        {"another flip", [&] { model.setFlipBoard(!model.flipBoard()); }, 1},
        {"another depth", [&] { model.setMaxDepth(model.maxDepth() + 1); }, 1},
    };
    for (const Case& c : cases) {
        counter.counts.clear();
        c.assign();
        EXPECT_EQ(counter.total(), c.emitted) << c.name << ": " << counter.describe();
    }
    // An equal setting is still written: the store always holds what was last assigned.
    harness.store().remove(QStringLiteral("Halvmark_MaxDepth"));
    model.setMaxDepth(model.maxDepth());
    QSettings reader(harness.store().fileName(), QSettings::IniFormat);
    EXPECT_EQ(reader.value(QStringLiteral("Halvmark_MaxDepth")).toInt(), model.maxDepth());
}

// What one user action costs the observers: each property signals at most once.
TEST(Notifications, OneActionSignalsEachPropertyAtMostOnce) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    model.loadFEN(kStart);
    SignalCounter counter(model);
    const auto expectEachOnce = [&](const char* action) {
        for (const auto& [name, count] : counter.counts)
            EXPECT_LE(count, 1) << action << ": " << name;
        counter.counts.clear();
    };
    model.onSquareTapped(*Square::fromName("e2"));
    expectEachOnce("picking up a piece");
    model.onSquareTapped(*Square::fromName("e4"));
    expectEachOnce("a move");
    EXPECT_EQ(model.fenText(),
              QStringLiteral("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"));
    model.solve();
    expectEachOnce("starting a solve");
    harness.runner->runAll();
    ViewModelHarness::deliver();
    expectEachOnce("a solve's result");
    model.resetSettings();
    expectEachOnce("reset settings");
}

} // namespace
} // namespace sendrovi::app::testing
