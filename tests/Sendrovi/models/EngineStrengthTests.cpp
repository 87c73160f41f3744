/*
 * Checks the engine strength levels: their raw names and JSON form, the search settings and book
 * depth each level yields, and how chooseMove picks among ranked search lines. chooseMove gets its
 * random source from CountingRandom, so each test fixes the drawn value and also counts how often
 * it was drawn. moveNumber and line build distinct moves and lines with chosen scores.
 */
#include "models/EngineStrength.h"
#include "models/JsonCoding.h"

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::app;

namespace {

// Gives a distinct move for each n, from square n to the square eight higher, so tests can compare
// chosen moves by number.
Move moveNumber(int n) { return Move(Square(n), Square(n + 8)); }

SearchLine line(int rank, std::optional<Move> move, int score) {
    SearchLine result;
    result.rank = rank;
    result.bestMove = move;
    result.score = score;
    return result;
}

// The closure captures this, so the struct must outlive every function it hands out. calls counts
// each draw across all of those functions.
struct CountingRandom {
    double value;
    int calls = 0;
    std::function<double()> function() {
        return [this] {
            ++calls;
            return value;
        };
    }
};

} // namespace

TEST(EngineStrength, RawValuesSettingsAndBookPlies) {
    // Raw values are matched exactly, so both the lower-case spelling and an unknown level give no
    // strength.
    EXPECT_EQ(engineStrength::fromRawValue("Ruvo"), EngineStrength::ruvo);
    EXPECT_FALSE(engineStrength::fromRawValue("ruvo"));
    EXPECT_FALSE(engineStrength::fromRawValue("Meister"));
    EXPECT_EQ(rawValue(EngineStrength::beginner), "Anfänger");
    // The second argument reappears unchanged in ruvo's settings (3.0). For beginner it does not:
    // 9.0 is passed and the settings hold 0.2.
    EXPECT_EQ(engineStrength::settings(EngineStrength::ruvo, 3.0),
              (engineStrength::SearchSettings{64, 3.0, 1, 0}));
    EXPECT_EQ(engineStrength::settings(EngineStrength::beginner, 9.0),
              (engineStrength::SearchSettings{2, 0.2, 5, 250}));
    EXPECT_EQ(engineStrength::bookPlies(EngineStrength::club), 14);
}

TEST(EngineStrength, JsonFormIsTheRawValueString) {
    // Each level must survive a round trip through dumped and reparsed JSON, and its JSON must be
    // the same string as rawValue.
    for (const EngineStrength strength : engineStrength::allCases) {
        const Json json = engineStrength::toJson(strength);
        ASSERT_TRUE(json.is_string());
        EXPECT_EQ(QString::fromStdString(json.get<std::string>()), rawValue(strength));
        EXPECT_EQ(engineStrength::fromJson(Json::parse(json.dump())), strength);
    }
    EXPECT_EQ(engineStrength::toJson(EngineStrength::beginner), Json("Anfänger"));
    // Wrong case, a spelling without the umlaut, a number, null and an array holding a valid name
    // are all refused.
    for (const Json& other : {Json("ruvo"), Json("Meister"), Json("Anfaenger"), Json(2),
                              Json(nullptr), Json::array({"Ruvo"})})
        EXPECT_FALSE(engineStrength::fromJson(other)) << other.dump();
}

TEST(EngineStrength, ChooseMoveWithoutChoiceNeverDrawsARandomNumber) {
    CountingRandom random{0.5};
    // With no lines there is nothing to choose, and with one line its move comes back directly; in
    // neither case is the random source called.
    EXPECT_FALSE(engineStrength::chooseMove({}, 40, random.function()));
    EXPECT_EQ(engineStrength::chooseMove({line(1, moveNumber(1), 10)}, 40, random.function()),
              moveNumber(1));
    EXPECT_EQ(random.calls, 0);
}

TEST(EngineStrength, ChooseMoveWeightsCandidatesWithinTheMargin) {
    struct Case {
        double random;
        int expected;
    };
    // The best score is 100 and the margin is 250, and the expected weights fit margin minus gap
    // plus one: 250 - 0 + 1 = 251 and 250 - 100 + 1 = 151, 402 in all. A draw of 0.5 scales to
    // 201, inside the first 251; 0.7 scales to about 281, past it; 1.0 reaches the top end and 0.0
    // the bottom.
    const std::vector<SearchLine> lines{line(1, moveNumber(1), 100), line(2, moveNumber(2), 0),
                                        line(3, moveNumber(3), -200)};
    // Weights 251 and 151; the third line is 300 below the best.
    for (const Case& c : {Case{0.5, 1}, Case{0.7, 2}, Case{1.0, 2}, Case{0.0, 1}}) {
        CountingRandom random{c.random};
        EXPECT_EQ(engineStrength::chooseMove(lines, 250, random.function()), moveNumber(c.expected))
            << c.random;
        // Exactly one draw is made per choice, however many candidates qualify.
        EXPECT_EQ(random.calls, 1);
    }
}

TEST(EngineStrength, LineExactlyAtTheMarginQualifiesAndMovelessLinesAreSkipped) {
    // Weights 41 and 1: only the very top of the range picks the second line.
    const std::vector<SearchLine> lines{line(1, moveNumber(1), 50), line(2, std::nullopt, 50),
                                        line(3, moveNumber(3), 10)};
    // The same rule with margin 40: the rank 3 line is exactly 40 below the best and gets 40 - 40
    // + 1 = 1, and the moveless rank 2 line adds no weight, so the total is 42. A draw of 40.5/42
    // scales to 40.5, below 41, giving the first move; 41.5 lands past 41, giving the third.
    CountingRandom low{40.5 / 42.0};
    EXPECT_EQ(engineStrength::chooseMove(lines, 40, low.function()), moveNumber(1));
    CountingRandom high{41.5 / 42.0};
    EXPECT_EQ(engineStrength::chooseMove(lines, 40, high.function()), moveNumber(3));
}
