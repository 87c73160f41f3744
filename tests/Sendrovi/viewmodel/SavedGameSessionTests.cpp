/*
 * Checks the JSON form of a saved game session. It covers a full round trip with the exact shape
 * of nested members, optional members that are absent or null, records rejected for a missing or
 * wrongly typed member, and a clock that carries its running side and start.
 */
#include "models/JsonCoding.h"
#include "viewmodel/SavedGameSession.h"

#include "rules/Position.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace sendrovi;
using namespace sendrovi::app;

TEST(SavedGameSession, WritesTheRecordAndReadsItBack) {
    SavedGameSession session;
    session.initialFEN = QString::fromLatin1(Position::startFEN.data());
    session.playedMovesUCI = {QStringLiteral("e2e4"), QStringLiteral("e7e5")};
    session.playerSideRaw = 1;
    session.engineThinkingSeconds = 3.0;
    // A result is written as an object keyed by its kind; the expected JSON below shows a Black
    // winner written as 1.
    session.gameResult = GameResult::timeForfeit(Color::black);
    session.strengthRaw = QStringLiteral("Verein");
    session.opponentRaw = QStringLiteral("Halvmark gegen Engine");
    // A 3-minute control gives 180 seconds a side. Only White's time is changed, so Black's is
    // still written as 180.0.
    GameClock clock(TimeControl{3, 2});
    clock.whiteRemaining = 170.5;
    session.clock = clock;

    const QByteArray bytes = session.toBytes();
    const auto json = Json::parse(bytes.toStdString());
    EXPECT_EQ(json["playerSideRaw"], 1);
    EXPECT_EQ(json["gameResult"], Json::parse(R"({"timeForfeit":{"winner":1}})"));
    EXPECT_EQ(json["clock"], Json::parse(R"({"control":{"minutes":3,"incrementSeconds":2},
                                             "whiteRemaining":170.5,"blackRemaining":180.0})"));
    EXPECT_EQ(json["strengthRaw"], "Verein");
    EXPECT_FALSE(bytes.contains('\n')) << "one compact line";
    // Reading the bytes back gives a session equal to the one written, member for member.
    EXPECT_EQ(SavedGameSession::fromBytes(bytes), session);
}

TEST(SavedGameSession, OptionalMembersMayBeMissingOrNull) {
    const auto session = SavedGameSession::fromBytes(R"({"initialFEN":"8/8/8/8/8/8/8/K6k w - - 0 1",
        "playedMovesUCI":[],"playerSideRaw":2,"engineThinkingSeconds":1.5,
        "gameResult":{"inProgress":{}},"clock":null,"opponentRaw":null,"unknown":7})");
    // The extra "unknown" key does not make the record unreadable.
    ASSERT_TRUE(session);
    EXPECT_EQ(session->strengthRaw, std::nullopt);
    EXPECT_EQ(session->clock, std::nullopt);
    EXPECT_EQ(session->opponentRaw, std::nullopt);
    EXPECT_EQ(session->playerSide(), Color::white) << "any value but 1 is White";

    // Without optionals nothing of them is written either.
    const QByteArray written = session->toBytes();
    EXPECT_FALSE(written.contains("clock"));
    EXPECT_FALSE(written.contains("strengthRaw"));
    EXPECT_FALSE(written.contains("opponentRaw"));
}

TEST(SavedGameSession, BrokenRecordsAreUnreadable) {
    // An initialFEN of "x" is accepted, so the decoder checks only the type of this member, not
    // whether it is a legal position.
    const char* valid = R"({"initialFEN":"x","playedMovesUCI":["e2e4"],"playerSideRaw":0,
        "engineThinkingSeconds":1.5,"gameResult":{"checkmate":{"winner":0}}})";
    ASSERT_TRUE(SavedGameSession::fromBytes(valid));
    // Returns the valid record with one member removed, when value is the discarded marker, or
    // replaced by value.
    auto with = [&](const char* key, const Json& value) {
        Json json = Json::parse(valid);
        if (value.is_discarded())
            json.erase(key);
        else
            json[key] = value;
        return QByteArray::fromStdString(json.dump());
    };
    const Json missing = Json(Json::value_t::discarded);
    // Each row breaks a single member. The rows cover a required member missing or of the wrong
    // type, a result with no winner or of an unknown kind, an optional member of the wrong type,
    // and an incomplete clock.
    const std::pair<const char*, Json> broken[] = {
        {"initialFEN", missing},
        {"playedMovesUCI", missing},
        {"playerSideRaw", missing},
        {"engineThinkingSeconds", missing},
        {"gameResult", missing},
        {"initialFEN", 5},
        {"playedMovesUCI", Json::array({1})},
        {"playerSideRaw", "1"},
        {"engineThinkingSeconds", "1.5"},
        {"gameResult", Json::parse(R"({"checkmate":{}})")},
        {"gameResult", Json::parse(R"({"won":{}})")},
        {"strengthRaw", 3},
        {"opponentRaw", Json::array()},
        {"clock", Json::parse(R"({"whiteRemaining":1})")},
    };
    for (const auto& [key, value] : broken)
        EXPECT_FALSE(SavedGameSession::fromBytes(with(key, value))) << key << " " << value;
    // Text that is not JSON, and JSON that is not an object, are both rejected.
    EXPECT_FALSE(SavedGameSession::fromBytes("not json"));
    EXPECT_FALSE(SavedGameSession::fromBytes("[]"));
}

TEST(SavedGameSession, AcceptsARunningClock) {
    const auto session = SavedGameSession::fromBytes(R"({"initialFEN":"x","playedMovesUCI":[],
        "playerSideRaw":0,"engineThinkingSeconds":1.5,"gameResult":{"inProgress":{}},
        "clock":{"control":{"minutes":5,"incrementSeconds":0},"whiteRemaining":290,
                 "blackRemaining":300,"runningSide":0,"runningSince":700000000}})");
    ASSERT_TRUE(session);
    ASSERT_TRUE(session->clock);
    // runningSide 0 reads back as White.
    EXPECT_EQ(session->clock->runningSide, Color::white);
}
