/*
 * Checks the Lichess puzzle path from raw answer to playable puzzle. LichessPuzzleResponse::decode
 * turns the answer body into a response, and LichessPuzzleValidator turns that into an
 * OnlinePuzzle or a LichessPuzzleError. OnlinePuzzle derives mate goals and summaries and has its
 * own JSON form. The validator builds the start position from the FEN, or by replaying the game's
 * PGN up to initialPly, and then plays the solution moves to check them. Tests start from the
 * fixture answers, change single fields of the decoded response and compare the results; theme
 * names and difficulty levels are checked alongside.
 */
#include "LichessFixtures.h"
#include "models/JsonCoding.h"
#include "models/LichessPuzzle.h"
#include "models/LichessTheme.h"

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::app;

namespace {

// If decoding fails, the EXPECT records it and std::get then throws, which ends the test.
LichessPuzzleResponse decoded(const QByteArray& body) {
    auto result = LichessPuzzleResponse::decode(body);
    EXPECT_TRUE(std::holds_alternative<LichessPuzzleResponse>(result));
    return std::get<LichessPuzzleResponse>(result);
}

LichessPuzzleValidator validator() {
    LichessPuzzleValidator v;
    // A fixed clock keeps anything the validator dates equal from run to run.
    v.now = [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone::utc()); };
    return v;
}

// Counterpart of decoded for the error branch of validate.
LichessPuzzleError errorOf(const LichessPuzzleResponse& response) {
    auto result = validator().validate(response);
    EXPECT_TRUE(std::holds_alternative<LichessPuzzleError>(result));
    return std::get<LichessPuzzleError>(result);
}

} // namespace

TEST(LichessPuzzleValidator, RebuildsThePositionFromTheGame) {
    const auto result = validator().validate(decoded(fixtures::kGameAnswer));
    ASSERT_TRUE(std::holds_alternative<OnlinePuzzle>(result));
    const auto& puzzle = std::get<OnlinePuzzle>(result);
    // This is the position after replaying the game's PGN to initialPly, with white to move, so
    // the player is white and the last game move is g8f6.
    EXPECT_EQ(puzzle.initialFEN, "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4");
    EXPECT_EQ(puzzle.playerSide, Color::white);
    EXPECT_EQ(puzzle.lastMoveUCI, "g8f6");
    EXPECT_EQ(puzzle.solutionMoves.size(), 1u);
    EXPECT_EQ(puzzle.sourceURL.toString(), "https://lichess.org/training/K69di");
    EXPECT_EQ(puzzle.provider, "Lichess");
    EXPECT_EQ(puzzle.clock, "3+2");
    EXPECT_EQ(puzzle.gameId, "x2bKp9Qm");
    EXPECT_TRUE(puzzle.isMatePuzzle());
    EXPECT_EQ(puzzle.targetMateMoves(), 1);
    // Localized theme names are joined with a bullet between them.
    EXPECT_EQ(puzzle.themeSummary(), "Matt in 1 • Kurze Aufgabe • Eröffnung");
}

TEST(LichessPuzzleValidator, FenTakesPrecedenceOverTheGame) {
    const auto result = validator().validate(decoded(fixtures::kFenAnswer));
    ASSERT_TRUE(std::holds_alternative<OnlinePuzzle>(result));
    const auto& puzzle = std::get<OnlinePuzzle>(result);
    // The puzzle's FEN is used as given even though the game's PGN is present; the PGN is still
    // kept in gamePGN.
    EXPECT_EQ(puzzle.initialFEN, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    EXPECT_EQ(puzzle.lastMoveUCI, "g8h8");
    EXPECT_EQ(puzzle.gamePGN, "d4 d5");
}

TEST(LichessPuzzleValidator, Failures) {
    auto response = decoded(fixtures::kGameAnswer);
    // An empty solution is reported even though initialPly is also missing, so the solution is
    // checked before the position.
    response.puzzle.solution.clear();
    response.puzzle.initialPly.reset();
    EXPECT_EQ(errorOf(response), LichessPuzzleError::emptySolution());

    response = decoded(fixtures::kGameAnswer);
    // A FEN of only blanks counts as missing, and without initialPly the game's PGN cannot stand
    // in for it.
    response.puzzle.fen = QStringLiteral(" \t ");
    response.puzzle.initialPly.reset();
    EXPECT_EQ(errorOf(response), LichessPuzzleError::missingFENAndPGN());

    // The game holds 7 plies. initialPly 0 already plays one of them, so 7 would need an eighth,
    // and -1 lies below the range. Both errors report the ply asked for and the count.
    for (qint64 ply : {7, -1}) {
        response = decoded(fixtures::kGameAnswer);
        response.puzzle.initialPly = ply;
        EXPECT_EQ(errorOf(response), LichessPuzzleError::invalidInitialPly(ply, 7));
    }

    response = decoded(fixtures::kGameAnswer);
    response.puzzle.initialPly = 0;
    // After 1. e4 (initialPly 0) the solution plays e7e5 and g1f3, and e5e4 then runs into the
    // pawn on e4. The step is counted from 1, and the FEN is the position the illegal move was
    // tried in.
    response.puzzle.solution = {"e7e5", "g1f3", "e5e4"};
    const auto illegal = errorOf(response);
    EXPECT_EQ(illegal.kind, LichessPuzzleError::Kind::illegalSolutionMove);
    EXPECT_EQ(illegal.number, 3);
    EXPECT_EQ(illegal.fen, "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
    EXPECT_EQ(illegal.errorDescription(), "Ungültiger Lösungszug 'e5e4' in Schritt 3.");

    response = decoded(fixtures::kFenAnswer);
    // An empty board is refused as a FEN.
    response.puzzle.fen = QStringLiteral("8/8/8/8/8/8/8/8 w - - 0 1");
    EXPECT_EQ(errorOf(response).kind, LichessPuzzleError::Kind::invalidFEN);

    response = decoded(fixtures::kGameAnswer);
    // Ke3 is not legal after e4 e5, so replaying the PGN fails.
    response.game.pgn = QStringLiteral("e4 e5 Ke3");
    EXPECT_EQ(errorOf(response).kind, LichessPuzzleError::Kind::pgnParseFailed);
}

TEST(LichessPuzzleValidator, InitialPlyZeroPlaysOneMove) {
    auto response = decoded(fixtures::kGameAnswer);
    response.puzzle.initialPly = 0;
    // Blanks and upper case in a solution move are tolerated when checking, but solutionUCI keeps
    // the text exactly as received.
    response.puzzle.solution = {" E7E5 "};
    const auto result = validator().validate(response);
    ASSERT_TRUE(std::holds_alternative<OnlinePuzzle>(result));
    // One ply played leaves black to move, so the player is black.
    EXPECT_EQ(std::get<OnlinePuzzle>(result).playerSide, Color::black);
    EXPECT_EQ(std::get<OnlinePuzzle>(result).solutionUCI, std::vector<QString>{" E7E5 "});
}

TEST(LichessPuzzleResponse, DecodingRequiresTheAnswersForm) {
    Json json = Json::parse(fixtures::kGameAnswer.toStdString());
    // clock, players and plays may be missing. pgn may not, a rating given as text is refused, and
    // so is an empty body.
    json["game"].erase("clock");
    json["game"].erase("players");
    json["puzzle"].erase("plays");
    EXPECT_TRUE(std::holds_alternative<LichessPuzzleResponse>(
        LichessPuzzleResponse::decode(QByteArray::fromStdString(json.dump()))));

    Json noPgn = json;
    noPgn["game"].erase("pgn");
    Json ratingText = json;
    ratingText["puzzle"]["rating"] = "1500";
    for (const Json& bad : {noPgn, ratingText}) {
        EXPECT_FALSE(std::holds_alternative<LichessPuzzleResponse>(
            LichessPuzzleResponse::decode(QByteArray::fromStdString(bad.dump()))));
    }
    EXPECT_FALSE(std::holds_alternative<LichessPuzzleResponse>(LichessPuzzleResponse::decode("")));
}

TEST(LichessPuzzleError, Descriptions) {
    // Each error kind fills its German message with its stored numbers or text.
    EXPECT_EQ(LichessPuzzleError::invalidInitialPly(5, 3).errorDescription(),
              "Ungültiger Halbzug-Index 5 (Partie enthält nur 3 Züge).");
    EXPECT_EQ(LichessPuzzleError::rateLimited(120).errorDescription(),
              "Lichess-Anfragelimit erreicht (HTTP 429). Bitte warte noch 120 Sekunden.");
    EXPECT_EQ(LichessPuzzleError::notFound("daily").errorDescription(),
              "Aufgabe mit der ID 'daily' wurde auf Lichess nicht gefunden.");
    EXPECT_EQ(LichessPuzzleError::serverError(500).errorDescription(),
              "Lichess-Server antwortete mit Fehlercode 500.");
}

TEST(LichessTheme, CatalogueAndNames) {
    const auto& themes = LichessTheme::popularThemes();
    // There are fifty entries, the first being the all-motifs choice.
    ASSERT_EQ(themes.size(), 50u);
    EXPECT_EQ(themes.front().id, "all");
    struct Case {
        const char* id;
        const char* name;
    };
    // Expected rules: ids are looked up ignoring case, and mateIn5 stands for five and more while
    // higher numbers are named plainly. An empty id stays empty. Unknown ids are split before each
    // capital letter, the first included, and capitalised, which is why OddOne starts with a
    // blank.
    for (const Case& c : {Case{"FORK", "Gabel"}, Case{"ALL", "Alle Motive (Zufall)"},
                          Case{"mateIn5", "Matt in 5+"}, Case{"mateIn12", "Matt in 12"},
                          Case{"", ""}, Case{"sharpTwist", "Sharp Twist"},
                          Case{"crazy", "Crazy"}, Case{"OddOne", " Odd One"}}) {
        EXPECT_EQ(LichessTheme::localizedName(QString::fromUtf8(c.id)), QString::fromUtf8(c.name)) << c.id;
    }
    // Difficulty raw values must match in lower case, and the all level adds no query value.
    EXPECT_FALSE(lichessPuzzleDifficulty::fromRawValue("Normal"));
    EXPECT_EQ(lichessPuzzleDifficulty::fromRawValue("normal"), LichessPuzzleDifficulty::normal);
    EXPECT_FALSE(lichessPuzzleDifficulty::queryParameterValue(LichessPuzzleDifficulty::all));
}

TEST(LichessPuzzleDifficulty, JsonFormIsTheRawValueString) {
    for (const LichessPuzzleDifficulty difficulty : lichessPuzzleDifficulty::allCases) {
        const Json json = lichessPuzzleDifficulty::toJson(difficulty);
        ASSERT_TRUE(json.is_string());
        EXPECT_EQ(QString::fromStdString(json.get<std::string>()), rawValue(difficulty));
        EXPECT_EQ(lichessPuzzleDifficulty::fromJson(Json::parse(json.dump())), difficulty);
    }
    EXPECT_EQ(lichessPuzzleDifficulty::toJson(LichessPuzzleDifficulty::hardest).dump(),
              "\"hardest\"");
    // Wrong case, other words, empty text, numbers, null, arrays and objects are all refused.
    for (const Json& other : {Json("Normal"), Json("sehr schwer"), Json(""), Json(3), Json(nullptr),
                              Json::array({"normal"}), Json::object({{"normal", 1}})})
        EXPECT_FALSE(lichessPuzzleDifficulty::fromJson(other)) << other.dump();
}

TEST(OnlinePuzzle, JsonRoundTripAndDerivedValues) {
    auto puzzle = std::get<OnlinePuzzle>(validator().validate(decoded(fixtures::kFenAnswer)));
    // Clearing the optional game fields checks that toJson leaves them out and that fromJson
    // accepts their absence.
    puzzle.gamePGN.reset();
    puzzle.lastMoveUCI.reset();
    puzzle.clock.reset();
    puzzle.gameId.reset();
    // Both date codings must give back a puzzle equal to the one written.
    for (DateCoding coding : {DateCoding::secondsSince2001, DateCoding::iso8601}) {
        const Json json = puzzle.toJson(coding);
        EXPECT_FALSE(json.contains("gamePGN"));
        EXPECT_FALSE(json.contains("gameId"));
        EXPECT_EQ(OnlinePuzzle::fromJson(json, coding), puzzle);
        Json missing = json;
        // rating is a required key.
        missing.erase("rating");
        EXPECT_FALSE(OnlinePuzzle::fromJson(missing, coding));
        Json badSide = json;
        badSide["playerSide"] = 2;
        EXPECT_FALSE(OnlinePuzzle::fromJson(badSide, coding));
        Json badSquare = json;
        // Squares run from 0 to 63, so 64 is refused.
        badSquare["solutionMoves"][0]["to"] = 64;
        EXPECT_FALSE(OnlinePuzzle::fromJson(badSquare, coding));
        // fromJson checks each stored solution move against the position, not only whether its
        // squares are in range.
        Json illegal = json;
        illegal["solutionMoves"][0]["to"] = 1; // g1b1: no legal move of the king
        illegal["solutionMoves"][0]["from"] = 6;
        EXPECT_FALSE(OnlinePuzzle::fromJson(illegal, coding));
        Json badFen = json;
        badFen["initialFEN"] = "kein FEN";
        EXPECT_FALSE(OnlinePuzzle::fromJson(badFen, coding));
    }
    // targetMateMoves takes the first theme of the form mateIn followed by digits. mateInX does
    // not count, so 2 wins over 4.
    puzzle.themes = {"mateInX", "mateIn2", "mateIn4"};
    EXPECT_EQ(puzzle.targetMateMoves(), 2);
    // A number with blanks around it is not a theme id of the service.
    puzzle.themes = {"mateIn 3", "mateIn3 ", "mateIn-"};
    EXPECT_FALSE(puzzle.targetMateMoves());
    // Malformed ids are passed over, and the later mateIn5 gives 5.
    puzzle.themes = {"mateIn 3", "mateIn5"};
    EXPECT_EQ(puzzle.targetMateMoves(), 5);
    // isMatePuzzle ignores case, but targetMateMoves needs the exact spelling.
    puzzle.themes = {"MATEIN2"};
    EXPECT_TRUE(puzzle.isMatePuzzle());
    EXPECT_FALSE(puzzle.targetMateMoves());
    puzzle.themes = {};
    // With no themes the summary falls back to a general label.
    EXPECT_EQ(puzzle.themeSummary(), "Taktikaufgabe");
}
