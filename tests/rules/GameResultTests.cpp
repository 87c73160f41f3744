/*
 * Checks GameResult, a value that says whether a game is still running or how it ended, against
 * its PGN token, German title and description, JSON form, printed name, winner, equality and hash.
 * One table of nine cases drives the text checks and a JSON round trip in both directions, so
 * encoding and decoding are held to the same literal. The later tests cover the names gtest prints
 * on failure, the winner payload, hashing into a set, and how the JSON decoder treats extra
 * members and malformed objects.
 */
#include "rules/GameResult.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unordered_set>

namespace sendrovi {
namespace {

using json = nlohmann::json;

// One row per result: the value together with the JSON, PGN result token, short title and German
// description it must produce.
struct ResultCase {
    GameResult result;
    // The JSON is an object with one member named after the case, and the winner is written as a
    // number: the rows show white as 0 and black as 1.
    const char* json;
    const char* pgn;
    const char* title;
    const char* description;
};

TEST(GameResultTest, TextsTokensAndJSONOfEveryCase) {
    const ResultCase cases[] = {
        {GameResult::inProgress(), R"({"inProgress":{}})", "*", "Partie läuft",
         "Die Partie ist noch nicht beendet."},
        {GameResult::checkmate(Color::white), R"({"checkmate":{"winner":0}})", "1-0",
         "Schachmatt (Weiß gewinnt)", "Schachmatt! Weiß hat die Partie gewonnen."},
        {GameResult::stalemate(), R"({"stalemate":{}})", "1/2-1/2", "Remis durch Patt",
         "Unentschieden durch Patt: Der am Zug befindliche Spieler hat keine legalen Züge und "
         "steht nicht im Schach."},
        {GameResult::fiftyMoveRule(), R"({"fiftyMoveRule":{}})", "1/2-1/2", "Remis (50-Züge-Regel)",
         "Unentschieden nach der 50-Züge-Regel (100 Halbzüge ohne Bauernzug oder Schlagfall)."},
        {GameResult::threefoldRepetition(), R"({"threefoldRepetition":{}})", "1/2-1/2",
         "Remis (Stellungswiederholung)",
         "Unentschieden: Dieselbe Stellung ist dreimal mit denselben Zug- und Rochaderechten "
         "entstanden."},
        {GameResult::insufficientMaterial(), R"({"insufficientMaterial":{}})", "1/2-1/2",
         "Remis (Unzureichendes Material)",
         "Unentschieden: Es ist kein Matt mehr möglich (unzureichendes Material auf beiden "
         "Seiten)."},
        {GameResult::resigned(Color::white), R"({"resigned":{"winner":0}})", "1-0",
         "Aufgabe (Weiß gewinnt)", "Schwarz hat die Partie aufgegeben. Weiß gewinnt."},
        {GameResult::timeForfeit(Color::black), R"({"timeForfeit":{"winner":1}})", "0-1",
         "Zeit abgelaufen (Schwarz gewinnt)", "Weiß hat die Zeit überschritten. Schwarz gewinnt."},
        {GameResult::drawAgreed(), R"({"drawAgreed":{}})", "1/2-1/2", "Remis vereinbart",
         "Die Partie endet remis nach angenommenem Remisangebot."},
    };
    for (const auto& c : cases) {
        // Tags every failure inside the loop with the row's JSON literal, which is enough to tell
        // the cases apart.
        SCOPED_TRACE(c.json);
        EXPECT_EQ(c.result.pgnResult(), c.pgn);
        EXPECT_EQ(c.result.shortTitle(), c.title);
        EXPECT_EQ(c.result.localizedDescription(), c.description);
        // Comparing parsed json values rather than strings makes member order and spacing in the
        // literal irrelevant.
        EXPECT_EQ(json(c.result), json::parse(c.json));
        EXPECT_EQ(json::parse(c.json).get<GameResult>(), c.result);
        // isGameOver and isDraw are derived here from kind and the PGN token, so the table needs
        // no columns for them; only the token "1/2-1/2" counts as a draw.
        EXPECT_EQ(c.result.isGameOver(), c.result.kind() != GameResult::Kind::inProgress);
        EXPECT_EQ(c.result.isDraw(), std::string(c.pgn) == "1/2-1/2");
    }
}

// Decisive cases print the winner in parentheses after the case name, while cases without a winner
// print the bare name.
TEST(GameResultTest, FailureMessagesNameTheCaseAndTheWinner) {
    EXPECT_EQ(::testing::PrintToString(GameResult::checkmate(Color::white)), "checkmate(white)");
    EXPECT_EQ(::testing::PrintToString(GameResult::timeForfeit(Color::black)),
              "timeForfeit(black)");
    EXPECT_EQ(::testing::PrintToString(GameResult::stalemate()), "stalemate");
}

// Only decisive cases carry a winner; stalemate has none but still counts as game over.
TEST(GameResultTest, WinnerIsThePayloadOfDecisiveCasesOnly) {
    EXPECT_EQ(GameResult::timeForfeit(Color::black).winner(), Color::black);
    EXPECT_EQ(GameResult::resigned(Color::white).winner(), Color::white);
    EXPECT_FALSE(GameResult::stalemate().winner().has_value());
    EXPECT_TRUE(GameResult::stalemate().isGameOver());
}

// Equality must look at both parts: the same winner with a different case differs, and so does the
// same case with a different winner.
TEST(GameResultTest, EqualityAndHashTakeCaseAndWinner) {
    const auto whiteMates = GameResult::checkmate(Color::white);
    EXPECT_EQ(whiteMates, GameResult::checkmate(Color::white));
    EXPECT_NE(whiteMates, GameResult::resigned(Color::white));
    EXPECT_NE(whiteMates, GameResult::checkmate(Color::black));
    EXPECT_EQ(std::hash<GameResult>{}(whiteMates),
              std::hash<GameResult>{}(GameResult::checkmate(Color::white)));
    const std::unordered_set<GameResult> set{whiteMates, GameResult::checkmate(Color::black),
                                             GameResult::resigned(Color::white),
                                             GameResult::stalemate(), GameResult::drawAgreed()};
    // Five distinct values must give five set elements; a hash or equality that ignored either the
    // case or the winner would merge some of them.
    EXPECT_EQ(set.size(), 5u);
}

TEST(GameResultTest, DecodingIgnoresForeignMembersAndRejectsBadInput) {
    // A member that is not a case name is ignored, so one known key plus a foreign one still
    // decodes.
    EXPECT_EQ(json::parse(R"({"stalemate":{},"note":"x"})").get<GameResult>(),
              GameResult::stalemate());
    // A winner inside the payload of a case that takes none is dropped rather than rejected.
    EXPECT_EQ(json::parse(R"({"drawAgreed":{"winner":1}})").get<GameResult>(),
              GameResult::drawAgreed());
    // Extra members inside a decisive payload are ignored once winner has been read.
    EXPECT_EQ(json::parse(R"({"checkmate":{"winner":1,"x":2}})").get<GameResult>(),
              GameResult::checkmate(Color::black));

    // Two case keys, no keys, or a wrongly capitalized key all count as "not exactly one
    // recognized key", so matching is case-sensitive. Any exception other than json::type_error
    // escapes the catch and fails the test.
    for (const char* text : {R"({"stalemate":{},"drawAgreed":{}})", "{}", R"({"Stalemate":{}})"}) {
        SCOPED_TRACE(text);
        try {
            (void)json::parse(text).get<GameResult>();
            ADD_FAILURE() << "decoded";
        } catch (const json::type_error& e) {
            EXPECT_NE(std::string(e.what()).find("Invalid number of keys found, expected one."),
                      std::string::npos);
        }
    }
    // A missing winner, a winner of 2, a winner given as a string, a payload that is not an object
    // and a top level that is an array must all throw; only the json::exception base type is
    // required.
    for (const char* text : {R"({"checkmate":{}})", R"({"checkmate":{"winner":2}})",
                             R"({"resigned":{"winner":"0"}})", R"({"stalemate":1})", "[]"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)json::parse(text).get<GameResult>(), json::exception);
    }
}

} // namespace
} // namespace sendrovi
