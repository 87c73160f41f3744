// The workspace's small types: raw values, codings, presets and thread bounds.
#include "ViewModelHarness.h"
#include "models/JsonCoding.h"

#include <set>

namespace sendrovi::app::testing {
namespace {

// Raw values parse only on an exact match. The precomposed and the decomposed (NFD) spelling of
// the umlaut must both map to `solver`, so `fromRawValue` has to treat canonically equivalent
// strings as equal.
TEST(WorkspaceTypes, RawValuesParseExactly) {
    EXPECT_EQ(appMode::fromRawValue(QStringLiteral("Lösen")), AppMode::solver);
    EXPECT_EQ(
        appMode::fromRawValue(QStringLiteral("Lösen").normalized(QString::NormalizationForm_D)),
        AppMode::solver);
    // Each entry differs from a valid raw value only by case, language or a trailing space, or is
    // empty, and each must be rejected.
    for (const char* text : {"lösen", "Solver", "Lösen ", ""})
        EXPECT_FALSE(appMode::fromRawValue(QString::fromUtf8(text))) << text;
    // A lower-case fragment of the opponent's raw value is not accepted; only the full text
    // parses.
    EXPECT_FALSE(gameOpponent::fromRawValue(QStringLiteral("halvmark")));
    EXPECT_EQ(gameOpponent::fromRawValue(QStringLiteral("Halvmark gegen Engine")),
              GameOpponent::engineMatch);
    EXPECT_EQ(goalKind::fromRawValue(QStringLiteral("Hilfsmatt")), GoalKind::helpmate);
    EXPECT_EQ(searchMode::fromRawValue(QStringLiteral("Feste Tiefe")), SearchMode::depth);
    EXPECT_EQ(analysisEngineChoice::fromRawValue(QStringLiteral("Externe Engine")),
              AnalysisEngineChoice::external);
    EXPECT_EQ(appMode::icon(AppMode::play), QStringLiteral("gamecontroller.fill"));
    // Round trip over every case: each raw value must parse back to its own case, which also
    // requires all raw values to be distinct.
    for (const AppMode mode : appMode::allCases)
        EXPECT_EQ(appMode::fromRawValue(rawValue(mode)), mode);
}

// In JSON the opponent and the theme are coded as their raw-value strings. A wrong string or a
// non-string value decodes to an empty optional rather than a default.
TEST(WorkspaceTypes, OpponentAndThemeCodeAsTheirRawValue) {
    EXPECT_EQ(gameOpponent::toJson(GameOpponent::external), Json("Externe Engine"));
    EXPECT_EQ(gameOpponent::fromJson(Json("Externe Engine")), GameOpponent::external);
    EXPECT_FALSE(gameOpponent::fromJson(Json("Extern")));
    EXPECT_FALSE(gameOpponent::fromJson(Json(1)));

    EXPECT_EQ(boardTheme::toJson(BoardTheme::wood), Json("Holz"));
    EXPECT_EQ(boardTheme::fromJson(Json("Holz")), BoardTheme::wood);
    for (const char* text : {"grün", "Grun", "Green", ""})
        EXPECT_FALSE(boardTheme::fromRawValue(QString::fromUtf8(text))) << text;
    // This counts UTF-8 bytes, not characters, so it checks exactly how the green raw value is
    // encoded.
    EXPECT_EQ(rawValue(BoardTheme::green).toUtf8().size(), 5);
    // The expected colours are built from the same float components, so the theme must produce
    // exactly these values.
    EXPECT_EQ(boardTheme::darkSquare(BoardTheme::gray), QColor::fromRgbF(0.55f, 0.55f, 0.57f));
    EXPECT_EQ(boardTheme::lightSquare(BoardTheme::gray), QColor::fromRgbF(0.88f, 0.88f, 0.88f));
}

// With clock, opponent and strength left unset, the JSON holds exactly the five members that are
// set, and decoding it gives back an equal session.
TEST(WorkspaceTypes, SavedSessionsLeaveOutAbsentMembers) {
    SavedGameSession session;
    session.initialFEN = QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    session.playedMovesUCI = {QStringLiteral("e2e4")};
    session.playerSideRaw = 1;
    session.engineThinkingSeconds = 1.5;
    session.gameResult = GameResult::checkmate(Color::black);
    const Json json = session.toJson();
    std::set<std::string> keys;
    for (const auto& item : json.items())
        keys.insert(item.key());
    EXPECT_EQ(keys, (std::set<std::string>{"initialFEN", "playedMovesUCI", "playerSideRaw",
                                           "engineThinkingSeconds", "gameResult"}));
    EXPECT_EQ(SavedGameSession::fromJson(json), session);

    // Once the optional members are set as well, the round trip must still reproduce the session.
    session.clock = GameClock(TimeControl{5, 3});
    session.opponentRaw = QStringLiteral("Externe Engine");
    session.strengthRaw = QStringLiteral("Verein");
    EXPECT_EQ(SavedGameSession::fromJson(session.toJson()), session);

    // A missing required key, or `playerSideRaw` given as a string instead of a number, makes the
    // whole decode fail rather than fall back to a default.
    Json missing = json;
    missing.erase("gameResult");
    EXPECT_FALSE(SavedGameSession::fromJson(missing));
    Json wrong = json;
    wrong["playerSideRaw"] = "schwarz";
    EXPECT_FALSE(SavedGameSession::fromJson(wrong));
}

// `a` and `b` have identical fields yet compare unequal, so preset equality goes by each preset's
// own id, not by its contents.
TEST(WorkspaceTypes, PresetsAreTheirOwnIdentity) {
    const PuzzlePreset a(QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("C"),
                         QStringLiteral("F"));
    const PuzzlePreset b(QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("C"),
                         QStringLiteral("F"));
    EXPECT_NE(a, b);
    EXPECT_EQ(a, a);

    const auto& presets = SolverViewModel::samplePresets();
    ASSERT_EQ(presets.size(), 9u);
    EXPECT_EQ(presets[0].title, QStringLiteral("Schäfermatt"));
    EXPECT_EQ(presets[3].subtitle, QStringLiteral("Matt in 2 • Schönes Damenopfer"));
    EXPECT_EQ(presets[8].fen,
              QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
    // A second call yields the same id, so `samplePresets` returns one stable list rather than
    // building new presets each time.
    EXPECT_EQ(presets[0].id, SolverViewModel::samplePresets()[0].id);
    // Every sample FEN must parse. Outside the category "Allgemein", each subtitle starts with its
    // category and " • ", as preset 3's "Matt in 2 • …" shows.
    for (const auto& preset : presets) {
        EXPECT_TRUE(Position::fromFEN(preset.fen.toStdString())) << preset.fen.toStdString();
        if (preset.category != QStringLiteral("Allgemein")) {
            EXPECT_TRUE(preset.subtitle.startsWith(preset.category + QStringLiteral(" • ")));
        }
    }
    ASSERT_EQ(SolverViewModel::analysisDurations().size(), 3u);
    EXPECT_EQ(SolverViewModel::analysisDurations()[2].label,
              QStringLiteral("Gründlich (1,5 s pro Stellung)"));
}

// Each row is processors, maximum, default. The maximum is the processor count with a floor of 1
// (0 → 1). The default is half of it, at least 1 and at most 8: 3 → 1, 10 → 5, 24 → 8.
TEST(WorkspaceTypes, ThreadBoundsFollowTheProcessorCount) {
    const std::vector<std::array<int, 3>> cases = {{1, 1, 1},   {3, 3, 1},   {8, 8, 4}, {10, 10, 5},
                                                   {16, 16, 8}, {24, 24, 8}, {0, 1, 1}};
    for (const auto& [processors, limit, standard] : cases) {
        SCOPED_TRACE(processors);
        EXPECT_EQ(SolverViewModel::maxSearchThreadsFor(processors), limit);
        EXPECT_EQ(SolverViewModel::defaultSearchThreadsFor(processors), standard);
    }
    // Whatever the real machine reports, at least one thread must be allowed.
    EXPECT_GE(SolverViewModel::maxSearchThreads(), 1);
}

// A repeating timer every 1.0 and a single shot at 1.5: advancing 2.0 fires them at 1.0, 1.5 and
// 2.0, giving 1, 2, 1 in deadline order. After the cancel nothing fires and no timers remain, so
// the single shot is dropped once it has fired.
TEST(WorkspaceTypes, TheSchedulerFiresInTimeOrder) {
    FakeScheduler time;
    std::vector<int> fired;
    const auto repeating = time.startRepeating(1.0, [&] { fired.push_back(1); });
    time.startSingleShot(1.5, [&] { fired.push_back(2); });
    time.advance(2.0);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 1}));
    time.cancel(repeating);
    time.advance(5.0);
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_EQ(time.activeTimerCount(), 0u);
}

// A single shot bound to a context is dropped if that object is destroyed before its time. A null
// context leaves the timer unbound, so 3 still fires.
TEST(WorkspaceTypes, ABoundSingleShotFiresOnlyWhileItsContextLives) {
    FakeScheduler time;
    std::vector<int> fired;
    auto kept = std::make_unique<QObject>();
    auto gone = std::make_unique<QObject>();
    time.startSingleShotFor(kept.get(), 1.0, [&] { fired.push_back(1); });
    time.startSingleShotFor(gone.get(), 1.0, [&] { fired.push_back(2); });
    time.startSingleShotFor(nullptr, 1.0, [&] { fired.push_back(3); });
    gone.reset();
    time.advance(1.0);
    EXPECT_EQ(fired, (std::vector<int>{1, 3}));
}

} // namespace
} // namespace sendrovi::app::testing
