/*
 * Tests TimeControl, a minutes-plus-increment setting with presets, labels and JSON coding, and
 * GameClock, which keeps each side's remaining seconds, which side is running and since when.
 * Instants come from the helper at(), so every call is given an explicit time instead of reading
 * the system clock. start, completeMove and stop change the clock, while remaining, flaggedSide
 * and engineBudget are queries that take the current instant.
 */
#include "models/JsonCoding.h"
#include "models/TimeControl.h"

#include "FixedTime.h"

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::app;

using sendrovi::testing::at;

TEST(TimeControl, PresetsAndLabels) {
    QStringList labels;
    for (const auto& control : TimeControl::presets()) labels << control.label();
    // Each label reads minutes + increment, so the commas here only separate the six presets.
    EXPECT_EQ(labels.join(','), "3 + 2,5 + 0,5 + 3,10 + 5,15 + 10,30 + 0");
    const Json json = TimeControl{15, 10}.toJson();
    // The encoding holds exactly two keys and decodes back to an equal control.
    EXPECT_EQ(json.size(), 2u);
    EXPECT_EQ(TimeControl::fromJson(json), (TimeControl{15, 10}));
}

TEST(TimeControl, RejectsMissingKeysWrongTypesAndOutOfRangeValues) {
    // Refused in turn: a missing increment, a number given as text, negative minutes, an oversized
    // increment, oversized minutes, a control with zero minutes and zero increment, and a value
    // that is not an object.
    for (const char* text : {R"({"minutes":5})", R"({"minutes":"5","incrementSeconds":0})",
                             R"({"minutes":-1,"incrementSeconds":0})",
                             R"({"minutes":5,"incrementSeconds":100000})",
                             R"({"minutes":99999999999999,"incrementSeconds":0})",
                             R"({"minutes":0,"incrementSeconds":0})", "[]"}) {
        EXPECT_FALSE(TimeControl::fromJson(Json::parse(text))) << text;
    }
}

TEST(GameClock, ChargesIncrementsAndRunsTheOpponent) {
    GameClock clock(TimeControl{5, 3});
    EXPECT_EQ(clock.whiteRemaining, 300.0);
    EXPECT_FALSE(clock.runningSide);
    EXPECT_FALSE(clock.flaggedSide(at(0)));

    clock.start(Color::white, at(0));
    // White used 12.5 s and earns the 3 s increment: 300 − 12.5 + 3 = 290.5. Black then runs from
    // 12.5, so at 20.5 it has 300 − 8 = 292.
    clock.completeMove(Color::white, at(12.5));
    EXPECT_DOUBLE_EQ(clock.whiteRemaining, 290.5);
    EXPECT_EQ(clock.runningSide, Color::black);
    EXPECT_DOUBLE_EQ(clock.remaining(Color::black, at(20.5)), 292.0);
    // A moment before the period began charges nothing.
    EXPECT_DOUBLE_EQ(clock.remaining(Color::black, at(10)), 300.0);
}

TEST(GameClock, CompletingTheWaitingSidesMoveRestartsTheRunningClock) {
    GameClock clock(TimeControl{5, 3});
    clock.start(Color::white, at(0));
    // Black completes a move while white's clock runs: white is charged 10 s down to 290, black
    // gains the increment up to 303, and white's clock restarts at 10 with white still running.
    clock.completeMove(Color::black, at(10));
    EXPECT_DOUBLE_EQ(clock.blackRemaining, 303.0);
    EXPECT_DOUBLE_EQ(clock.whiteRemaining, 290.0);
    EXPECT_EQ(clock.runningSide, Color::white);
    EXPECT_EQ(clock.runningSince, at(10));
}

TEST(GameClock, FlagFallRunningAndStopped) {
    GameClock clock(TimeControl{1, 0});
    clock.whiteRemaining = 0.4;
    clock.start(Color::white, at(0));
    // Starting from 0.4 s, one second later remaining reports 0 while stop stores the unclamped
    // −0.6; flaggedSide still names white once the clock is stopped.
    EXPECT_EQ(clock.remaining(Color::white, at(1)), 0.0);
    EXPECT_EQ(clock.flaggedSide(at(1)), Color::white);
    clock.stop(at(1));
    EXPECT_NEAR(clock.whiteRemaining, -0.6, 1e-9);
    EXPECT_EQ(clock.flaggedSide(at(1)), Color::white);

    GameClock both(TimeControl{1, 0});
    both.whiteRemaining = 0;
    both.blackRemaining = -1;
    // Here both sides are at or below zero, and white is the one reported.
    EXPECT_EQ(both.flaggedSide(at(0)), Color::white);
}

TEST(GameClock, EngineBudget) {
    struct Case {
        double remaining;
        qint64 increment;
        double budget;
    };
    // With nothing left the budget is still 0.05 s, the same as with exactly 0.05 s left.
    for (const Case& c : {Case{60, 2, 3.6}, Case{0.05, 0, 0.05}, Case{600, 10, 28}, Case{0, 0, 0.05}}) {
        GameClock clock(TimeControl{1, c.increment});
        clock.whiteRemaining = c.remaining;
        EXPECT_NEAR(clock.engineBudget(Color::white, at(0)), c.budget, 1e-9) << c.remaining;
    }
}

TEST(GameClock, JsonRoundTripAndStoppedClockWithoutRunningKeys) {
    GameClock clock(TimeControl{3, 2});
    clock.start(Color::black, at(5.25));
    const Json json = clock.toJson();
    // The running side is encoded as a number, 1 for black here.
    EXPECT_EQ(json["runningSide"], 1);
    EXPECT_EQ(GameClock::fromJson(json), clock);

    // A stopped clock may omit the running keys and decodes with no running side, but each
    // remaining time is required.
    Json stopped = Json::parse(R"({"control":{"minutes":3,"incrementSeconds":2},
                                   "whiteRemaining":100.5,"blackRemaining":90})");
    const auto decoded = GameClock::fromJson(stopped);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->runningSide);
    stopped.erase("whiteRemaining");
    EXPECT_FALSE(GameClock::fromJson(stopped));
}
