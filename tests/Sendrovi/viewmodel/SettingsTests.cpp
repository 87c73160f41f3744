// Settings: what a stored value becomes at start, what the store holds afterwards, resetting
// and the effects of a change.
#include "ViewModelHarness.h"
#include "models/JsonCoding.h"

#include <cmath>
#include <functional>

namespace sendrovi::app::testing {
namespace {

// One loading case: the value put in the store under key before the model exists, a check on the
// freshly built model, and the value the store must hold afterwards. That value is compared as
// bytes when storedAfter is a QByteArray and as text otherwise.
struct StoredCase {
    const char* name;
    const char* key;
    QVariant stored;
    // Gets the model only after construction has finished loading, and returns true when it read
    // the stored value as expected.
    std::function<bool(const SolverViewModel&)> property;
    QVariant storedAfter; // invalid: the key is gone
};

// Returns the text in Unicode normalization form D, so a precomposed ä becomes a plain a followed
// by a combining diaeresis. The case that uses it expects the model to match this form, and the
// store to end up with the composed spelling.
QString decomposed(const char* text) {
    return QString::fromUtf8(text).normalized(QString::NormalizationForm_D);
}

// Builds the clock JSON by hand, e.g. clockJson(5, 3) gives {"incrementSeconds":3,"minutes":5}.
// The stored bytes are compared exactly after loading, so key order and the absence of spaces are
// part of what is checked.
QByteArray clockJson(int minutes, int increment) {
    return QByteArray("{\"incrementSeconds\":") + QByteArray::number(increment) +
           ",\"minutes\":" + QByteArray::number(minutes) + "}";
}

// Each case runs on its own harness and store. Bounded numbers that are out of range or unreadable
// are clamped, and the clamped number replaces the stored one. A choice name the model cannot
// match, a time not in its list, or a clock of the wrong type or with no time makes the model fall
// back, while the store keeps exactly what was there. Names match here despite lower case or a
// missing umlaut, but a trailing blank makes a name unknown.
TEST(ViewModelSettings, StoredValuesAreCheckedClampedAndWrittenBack) {
    using M = const SolverViewModel&;
    const std::vector<StoredCase> cases = {
        {"depth below", "Halvmark_MaxDepth", 1, [](M m) { return m.maxDepth() == 2; }, 2},
        {"depth above", "Halvmark_MaxDepth", 40, [](M m) { return m.maxDepth() == 16; }, 16},
        {"depth not a number", "Halvmark_MaxDepth", "tief", [](M m) { return m.maxDepth() == 2; },
         2},
        {"time below", "Halvmark_SearchTimeLimit", 0.1,
         [](M m) { return m.searchTimeLimit() == 0.5; }, 0.5},
        {"time above", "Halvmark_SearchTimeLimit", 30,
         [](M m) { return m.searchTimeLimit() == 10.0; }, 10.0},
        {"lines zero", "Halvmark_MultiPV", 0, [](M m) { return m.multiPV() == 1; }, 1},
        {"lines above", "Halvmark_MultiPV", 5, [](M m) { return m.multiPV() == 3; }, 3},
        {"threads zero", "Halvmark_SearchThreads", 0, [](M m) { return m.searchThreads() == 1; },
         1},
        {"threads above the processors", "Halvmark_SearchThreads", 64,
         [](M m) { return m.searchThreads() == 8; }, 8},
        {"thinking time not listed", "Halvmark_EngineThinkingSeconds", 2.0,
         [](M m) { return m.engineThinkingSeconds() == 1.5; }, 2.0},
        {"thinking time listed", "Halvmark_EngineThinkingSeconds", 3.0,
         [](M m) { return m.engineThinkingSeconds() == 3.0; }, 3.0},
        {"analysis time not listed", "Halvmark_AnalysisSecondsPerMove", 0.25,
         [](M m) { return m.analysisSecondsPerMove() == 0.5; }, 0.25},
        {"analysis time listed", "Halvmark_AnalysisSecondsPerMove", 1.5,
         [](M m) { return m.analysisSecondsPerMove() == 1.5; }, 1.5},
        {"negative Elo", "Halvmark_ExternalEloLimit", -5, [](M m) { return !m.externalEloLimit(); },
         0},
        {"Elo", "Halvmark_ExternalEloLimit", 1800, [](M m) { return m.externalEloLimit() == 1800; },
         1800},
        {"opponent in lower case", "Halvmark_GameOpponent", "halvmark",
         [](M m) { return m.gameOpponent() == GameOpponent::halvmark; }, "halvmark"},
        {"opponent", "Halvmark_GameOpponent", "Externe Engine",
         [](M m) { return m.gameOpponent() == GameOpponent::external; }, "Externe Engine"},
        {"theme without umlaut", "Halvmark_BoardTheme", "Grun",
         [](M m) { return m.boardTheme() == BoardTheme::green; }, "Grun"},
        {"theme", "Halvmark_BoardTheme", "Holz",
         [](M m) { return m.boardTheme() == BoardTheme::wood; }, "Holz"},
        {"mode", "Halvmark_SearchMode", "Zeitlimit",
         [](M m) { return m.searchMode() == SearchMode::time; }, "Zeitlimit"},
        {"mode with a blank", "Halvmark_SearchMode", "Zeitlimit ",
         [](M m) { return m.searchMode() == SearchMode::depth; }, "Zeitlimit "},
        {"strength in lower case", "Halvmark_EngineStrength", "ruvo",
         [](M m) { return m.engineStrength() == EngineStrength::ruvo; }, "ruvo"},
        {"strength", "Halvmark_EngineStrength", "Verein",
         [](M m) { return m.engineStrength() == EngineStrength::club; }, "Verein"},
        {"decomposed umlaut", "Halvmark_EngineStrength", decomposed("Anfänger"),
         [](M m) { return m.engineStrength() == EngineStrength::beginner; },
         QString::fromUtf8("Anfänger")},
        {"clock as data", "Halvmark_TimeControl", clockJson(5, 3),
         [](M m) {
             // Minutes come first in TimeControl, so JSON with minutes 5 and incrementSeconds 3
             // gives {5, 3}. The same JSON held as a QString, and a clock of 0 minutes with a
             // negative increment, give no clock at all.
             return m.timeControl() == TimeControl{5, 3};
         },
         clockJson(5, 3)},
        {"clock as text", "Halvmark_TimeControl", QString::fromLatin1(clockJson(5, 3)),
         [](M m) { return !m.timeControl(); }, QString::fromLatin1(clockJson(5, 3))},
        {"clock of no time", "Halvmark_TimeControl", clockJson(0, -5),
         [](M m) { return !m.timeControl(); }, clockJson(0, -5)},
        {"arrow off", "Halvmark_ShowArrow", "false", [](M m) { return !m.showArrow(); }, "false"},
        {"engine path", "Halvmark_UCIEnginePath", "/opt/engine",
         [](M m) { return m.uciEnginePath() == QStringLiteral("/opt/engine"); }, "/opt/engine"},
    };
    for (const StoredCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ViewModelHarness harness;
        // The value keeps its variant type as far as the store format does, and the clock cases
        // rely on bytes and text being told apart.
        harness.store().setValue(QString::fromLatin1(testCase.key), testCase.stored);
        // Flushed before make(), so the model reads this value while it loads.
        harness.store().sync();
        const SolverViewModel& model = harness.make();
        EXPECT_TRUE(testCase.property(model));
        // Flushed again so the read below sees what the model wrote back during loading.
        harness.store().sync();
        const QVariant after = harness.store().value(QString::fromLatin1(testCase.key));
        // Every case expects the key to survive loading, whether it was rewritten or left as it
        // was.
        ASSERT_TRUE(after.isValid());
        // A clock must stay bytes, so both its type and its content are checked. Everything else
        // is compared as text, so a number written back matches the expected number whatever its
        // variant type.
        if (testCase.storedAfter.typeId() == QMetaType::QByteArray) {
            EXPECT_EQ(after.typeId(), QMetaType::QByteArray);
            EXPECT_EQ(after.toByteArray(), testCase.storedAfter.toByteArray());
        } else {
            EXPECT_EQ(after.toString(), testCase.storedAfter.toString());
        }
    }
}

// A second QSettings opened on the same file reads what is on disk, and the harness store is never
// synced here. So each setter has to flush its own write, and clearing the clock has to remove its
// key.
TEST(ViewModelSettings, EveryAssignmentIsWrittenAtOnce) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    model.setTimeControl(TimeControl{3, 2});
    {
        // The block lets the later reader reuse the name and open the file afresh after the next
        // writes.
        QSettings reader(harness.store().fileName(), QSettings::IniFormat);
        // The clock is stored as JSON bytes; parseJson fails on anything else, which the assert
        // catches.
        const auto json =
            parseJson(reader.value(QStringLiteral("Halvmark_TimeControl")).toByteArray());
        ASSERT_TRUE(json);
        EXPECT_EQ(TimeControl::fromJson(*json), (TimeControl{3, 2}));
    }
    // With no clock the key is removed, as checked below.
    model.setTimeControl(std::nullopt);
    model.setMaxDepth(40); // clamped on write as on loading
    QSettings reader(harness.store().fileName(), QSettings::IniFormat);
    EXPECT_FALSE(reader.contains(QStringLiteral("Halvmark_TimeControl")));
    EXPECT_EQ(reader.value(QStringLiteral("Halvmark_MaxDepth")).toInt(), 16);
}

// The setters keep every bounded setting inside the bounds the controls offer; an Elo limit
// outside what an outside engine accepts is clamped too.
TEST(ViewModelSettings, SettersClampToTheDeclaredBounds) {
    // All cases share one model and run in order, so each starts from the value the previous one
    // left. "time not a number" comes after 10.0 and still expects 0.5, so NaN goes to the lower
    // bound rather than keeping the old value.
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    struct Case {
        const char* name;
        std::function<void()> assign;
        std::function<double()> read;
        double expected;
    };
    // Every read returns double, so integer and optional getters compare through it, and
    // value_or(-1) turns "no Elo limit" into -1. The Elo bounds here are 1320 to 3190.
    const std::vector<Case> cases = {
        {"depth low", [&] { model.setMaxDepth(1); }, [&] { return model.maxDepth(); }, 2},
        {"depth high", [&] { model.setMaxDepth(99); }, [&] { return model.maxDepth(); }, 16},
        {"time low", [&] { model.setSearchTimeLimit(0.1); },
         [&] { return model.searchTimeLimit(); }, 0.5},
        {"time high", [&] { model.setSearchTimeLimit(60); },
         [&] { return model.searchTimeLimit(); }, 10.0},
        {"time not a number", [&] { model.setSearchTimeLimit(std::nan("")); },
         [&] { return model.searchTimeLimit(); }, 0.5},
        {"lines", [&] { model.setMultiPV(7); }, [&] { return model.multiPV(); }, 3},
        {"elo low", [&] { model.setExternalEloLimit(800); },
         [&] { return model.externalEloLimit().value_or(-1); }, 1320},
        {"elo high", [&] { model.setExternalEloLimit(4000); },
         [&] { return model.externalEloLimit().value_or(-1); }, 3190},
        {"elo inside", [&] { model.setExternalEloLimit(2000); },
         [&] { return model.externalEloLimit().value_or(-1); }, 2000},
        {"no elo limit", [&] { model.setExternalEloLimit(std::nullopt); },
         [&] { return model.externalEloLimit().value_or(-1); }, -1},
    };
    for (const Case& c : cases) {
        c.assign();
        EXPECT_EQ(c.read(), c.expected) << c.name;
    }
    // This is below the Elo range, and what reaches the file is the clamped 1320, not 100.
    model.setExternalEloLimit(100);
    QSettings reader(harness.store().fileName(), QSettings::IniFormat);
    EXPECT_EQ(reader.value(QStringLiteral("Halvmark_ExternalEloLimit")).toInt(), 1320);
}

// Reset keeps the engine path, engine options and Syzygy path in both the store and the model.
// Everything else returns to the values checked below: depth 8, theme "Grün", threads 4, strength
// "Ruvo", opponent "Halvmark", no clock key and no Elo limit.
TEST(ViewModelSettings, ResetKeepsTheInstallationSettings) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    model.setUciEnginePath(QStringLiteral("/opt/engine"));
    model.setUciEngineOptions(QStringLiteral("Hash = 64"));
    model.setSyzygyPath(QStringLiteral("/nowhere"));
    model.setMaxDepth(12);
    model.setBoardTheme(BoardTheme::gray);
    model.setTimeControl(TimeControl{5, 0});
    model.setExternalEloLimit(2000);
    // Threads set to 1 differ from the 4 that reset writes, so the thread check can fail only if
    // reset leaves them alone.
    model.setSearchThreads(1);
    model.setEngineStrength(EngineStrength::beginner);

    model.resetSettings();

    QSettings& store = harness.store();
    // Synced so the harness store picks up what reset wrote to the file.
    store.sync();
    EXPECT_EQ(store.value(QStringLiteral("Halvmark_MaxDepth")).toInt(), 8);
    EXPECT_EQ(store.value(QStringLiteral("Halvmark_BoardTheme")).toString(),
              QStringLiteral("Grün"));
    // No limit is stored as 0; the model reports no limit at the end of the test.
    EXPECT_EQ(store.value(QStringLiteral("Halvmark_ExternalEloLimit")).toInt(), 0);
    EXPECT_EQ(store.value(QStringLiteral("Halvmark_SearchThreads")).toInt(), 4);
    EXPECT_EQ(store.value(QStringLiteral("Halvmark_EngineStrength")).toString(),
              QStringLiteral("Ruvo"));
    EXPECT_EQ(store.value(QStringLiteral("Halvmark_GameOpponent")).toString(),
              QStringLiteral("Halvmark"));
    EXPECT_FALSE(store.contains(QStringLiteral("Halvmark_TimeControl")));
    EXPECT_EQ(store.value(QStringLiteral("Halvmark_UCIEnginePath")).toString(),
              QStringLiteral("/opt/engine"));
    EXPECT_EQ(store.value(QStringLiteral("Halvmark_UCIEngineOptions")).toString(),
              QStringLiteral("Hash = 64"));
    EXPECT_EQ(store.value(QStringLiteral("Halvmark_SyzygyPath")).toString(),
              QStringLiteral("/nowhere"));
    EXPECT_EQ(model.uciEnginePath(), QStringLiteral("/opt/engine"));
    EXPECT_FALSE(model.timeControl());
    EXPECT_FALSE(model.externalEloLimit());
}

// After every setting is moved off its default, reset emits each affected setting's change signal
// exactly once, in the order held by expected. The engine path, engine options and Syzygy path are
// connected too and must stay silent. The vector records the order in which signals are emitted,
// not the order of connection.
TEST(ViewModelSettings, ResetAssignsEachSettingOnceInItsOrder) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    using Signal = void (SolverViewModel::*)();
    // Every entry is a signal without arguments, so each pointer fits Signal; this list's order
    // only decides the order of connection.
    const std::vector<std::pair<const char*, Signal>> changeSignals = {
        {"showArrow", &SolverViewModel::showArrowChanged},
        {"boardTheme", &SolverViewModel::boardThemeChanged},
        {"showCoordinates", &SolverViewModel::showCoordinatesChanged},
        {"showLegalMoves", &SolverViewModel::showLegalMovesChanged},
        {"searchMode", &SolverViewModel::searchModeChanged},
        {"maxDepth", &SolverViewModel::maxDepthChanged},
        {"searchTimeLimit", &SolverViewModel::searchTimeLimitChanged},
        {"multiPV", &SolverViewModel::multiPVChanged},
        {"uciEnginePath", &SolverViewModel::uciEnginePathChanged},
        {"uciEngineOptions", &SolverViewModel::uciEngineOptionsChanged},
        {"gameOpponent", &SolverViewModel::gameOpponentChanged},
        {"externalEloLimit", &SolverViewModel::externalEloLimitChanged},
        {"useOpeningBook", &SolverViewModel::useOpeningBookChanged},
        {"syzygyPath", &SolverViewModel::syzygyPathChanged},
        {"searchThreads", &SolverViewModel::searchThreadsChanged},
        {"analysisEngine", &SolverViewModel::analysisEngineChanged},
        {"analysisSecondsPerMove", &SolverViewModel::analysisSecondsPerMoveChanged},
        {"engineThinkingSeconds", &SolverViewModel::engineThinkingSecondsChanged},
        {"engineStrength", &SolverViewModel::engineStrengthChanged},
        {"timeControl", &SolverViewModel::timeControlChanged},
    };
    // Away from every default first: a setting that already holds its default signals nothing.
    model.setShowArrow(false);
    model.setBoardTheme(BoardTheme::gray);
    model.setShowCoordinates(false);
    model.setShowLegalMoves(false);
    model.setSearchMode(SearchMode::time);
    model.setMaxDepth(12);
    model.setSearchTimeLimit(4.0);
    model.setMultiPV(2);
    model.setEngineThinkingSeconds(3.0);
    model.setEngineStrength(EngineStrength::beginner);
    model.setTimeControl(TimeControl{5, 0});
    model.setGameOpponent(GameOpponent::external);
    model.setExternalEloLimit(2000);
    model.setUseOpeningBook(false);
    model.setAnalysisSecondsPerMove(1.5);
    model.setAnalysisEngine(AnalysisEngineChoice::halvmark);
    // One above the default, so threads differ from it whatever default this machine gives.
    model.setSearchThreads(model.searchThreadDefault() + 1);
    std::vector<std::string> assigned;
    // The init-capture copies the name's pointer into each lambda; the literals it points to live
    // for the whole program.
    for (const auto& [name, signal] : changeSignals)
        QObject::connect(&model, signal, &model,
                         [&assigned, name = name] { assigned.push_back(name); });

    model.resetSettings();

    const std::vector<std::string> expected = {
        "showArrow",        "boardTheme",     "showCoordinates",
        "showLegalMoves",   "searchMode",     "maxDepth",
        "searchTimeLimit",  "multiPV",        "engineThinkingSeconds",
        "engineStrength",   "timeControl",    "gameOpponent",
        "externalEloLimit", "useOpeningBook", "analysisSecondsPerMove",
        "analysisEngine",   "searchThreads"};
    EXPECT_EQ(assigned, expected);

    // Again: every key is written once more, nothing is signalled.
    harness.store().remove(QStringLiteral("Halvmark_MaxDepth"));
    assigned.clear();
    model.resetSettings();
    EXPECT_TRUE(assigned.empty());
    // A fresh reader on the file shows that reset rewrote the depth key removed above, although
    // the model's depth was already 8.
    QSettings reader(harness.store().fileName(), QSettings::IniFormat);
    EXPECT_EQ(reader.value(QStringLiteral("Halvmark_MaxDepth")).toInt(), 8);
}

// gameEngineStopRequests counts requests to stop the game's engine. A new path makes 1 and empties
// the engine's option list, while the same path again makes none and keeps the list. Two equal
// option texts add 1 (total 2), and 1500, 1500 again and then no limit add 2 (total 4).
TEST(ViewModelSettings, ChangesStopThePlayEngineOnlyWhenTheValueChanges) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    const int before = model.gameEngineStopRequests();
    // An option list is put in first, so its clearing by a path change can be seen.
    model.setExternalEngineOptions({UCIOption{"Hash", "spin", "16", 1, 64}});

    model.setUciEnginePath(QStringLiteral("/opt/engine"));
    EXPECT_EQ(model.gameEngineStopRequests(), before + 1);
    EXPECT_TRUE(model.externalEngineOptions().empty());
    model.setExternalEngineOptions({UCIOption{"Hash", "spin", "16", 1, 64}});
    model.setUciEnginePath(QStringLiteral("/opt/engine")); // the same path: only written
    EXPECT_EQ(model.gameEngineStopRequests(), before + 1);
    EXPECT_EQ(model.externalEngineOptions().size(), 1u);

    model.setUciEngineOptions(QStringLiteral("Hash = 64"));
    model.setUciEngineOptions(QStringLiteral("Hash = 64"));
    EXPECT_EQ(model.gameEngineStopRequests(), before + 2);

    model.setExternalEloLimit(1500);
    model.setExternalEloLimit(1500);
    model.setExternalEloLimit(std::nullopt);
    EXPECT_EQ(model.gameEngineStopRequests(), before + 4);
}

// Engine work is cancelled, seen as a new positionGeneration, only for a game in play mode that is
// neither paused nor finished and has a move or a clock. In every case the opponent is written to
// the store.
TEST(ViewModelSettings, AnOpponentChangeCancelsEngineWorkOnlyInARunningGame) {
    struct Case {
        const char* name;
        AppMode mode;
        bool paused;
        bool moved;
        bool withClock;
        GameResult result;
        bool cancels;
    };
    const std::vector<Case> cases = {
        {"running game with a move", AppMode::play, false, true, false, GameResult::inProgress(),
         true},
        {"clock before the first move", AppMode::play, false, false, true, GameResult::inProgress(),
         true},
        {"no clock before the first move", AppMode::play, false, false, false,
         GameResult::inProgress(), false},
        {"paused", AppMode::play, true, true, true, GameResult::inProgress(), false},
        {"finished", AppMode::play, false, true, false, GameResult::drawAgreed(), false},
        {"outside play mode", AppMode::solver, false, true, true, GameResult::inProgress(), false},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ViewModelHarness harness;
        SolverViewModel& model = harness.make();
        model.setActiveMode(testCase.mode);
        model.setIsGamePaused(testCase.paused);
        model.setGameResult(testCase.result);
        // One played move is enough for the game to count as started.
        if (testCase.moved) model.setPlayedGameMoves({Move(Square(12), Square(28))});
        // A clock alone also counts, even before any move.
        if (testCase.withClock) model.setClock(GameClock(TimeControl{5, 0}));
        const QUuid generation = model.positionGeneration();
        model.setGameOpponent(GameOpponent::external);
        EXPECT_EQ(model.positionGeneration() != generation, testCase.cancels);
        EXPECT_EQ(harness.store().value(QStringLiteral("Halvmark_GameOpponent")).toString(),
                  QStringLiteral("Externe Engine"));
        // The same opponent again is only written.
        const QUuid again = model.positionGeneration();
        model.setGameOpponent(GameOpponent::external);
        EXPECT_EQ(model.positionGeneration(), again);
    }
}

} // namespace
} // namespace sendrovi::app::testing
