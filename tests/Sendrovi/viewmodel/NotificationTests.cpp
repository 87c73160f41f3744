// Change signals: a property signals when its value changes and never for an equal value, so
// one action signals each property at most once.
#include "ViewModelHarness.h"

#include "TestMoves.h"

#include <QMetaMethod>

#include <map>
#include <string>

namespace sendrovi::app::testing {
namespace {

// Counts every change signal of a view model, by name.
class SignalCounter final : public QObject {
    Q_OBJECT
public:
    explicit SignalCounter(SolverViewModel& model) {
        const QMetaObject& meta = SolverViewModel::staticMetaObject;
        const QMetaMethod count = metaObject()->method(metaObject()->indexOfSlot("count()"));
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 0)
                connect(&model, method, this, count);
        }
    }
    std::map<std::string, int> counts;

public slots:
    void count() {
        const QMetaMethod signal = sender()->metaObject()->method(senderSignalIndex());
        ++counts[signal.name().toStdString()];
    }
};

std::string describe(const std::map<std::string, int>& counts) {
    std::string text;
    for (const auto& [name, count] : counts)
        text += name + "=" + std::to_string(count) + " ";
    return text;
}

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
        int total = 0;
        for (const auto& [name, count] : counter.counts)
            total += count;
        EXPECT_EQ(total, c.emitted) << c.name << ": " << describe(counter.counts);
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

#include "NotificationTests.moc"
