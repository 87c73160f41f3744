/*
 * Checks LibraryPuzzle, a saved puzzle record: its goal label, its text search, motif parsing and
 * its JSON form. samplePuzzle supplies one fixed puzzle without a mate goal. The tests change
 * single fields of it, or of its JSON, and check what fromJson accepts. The JSON checks pin down
 * the spelling of the id and the date, which keys are optional, and the ranges allowed for mateIn
 * and the FEN.
 */
#include "models/JsonCoding.h"
#include "models/LibraryPuzzle.h"

#include <gtest/gtest.h>

using namespace sendrovi::app;

namespace {

// The fixed UTC date and the upper-case id are what the JSON test expects back. mateIn is left
// empty, so the goal is the tactic label.
LibraryPuzzle samplePuzzle() {
    return LibraryPuzzle{QUuid::fromString(QStringLiteral("6F1C2B8E-3D4A-4B5C-9D8E-7F6A5B4C3D2E")),
                         QStringLiteral("Läuferopfer"),
                         QStringLiteral("8/8/8/8/8/8/8/K6k w - - 0 1"),
                         QStringLiteral("Schachklub Nord"),
                         QString(),
                         {QStringLiteral("Gabel"), QStringLiteral("Spieß")},
                         std::nullopt,
                         QStringLiteral("Notiz"),
                         true,
                         QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53), QTimeZone::utc())};
}

} // namespace

TEST(LibraryPuzzle, GoalLabel) {
    LibraryPuzzle puzzle = samplePuzzle();
    // Without mateIn the label is Taktik; with any value, zero included, it reads Matt in followed
    // by that value.
    EXPECT_EQ(puzzle.goalLabel(), "Taktik");
    puzzle.mateIn = 3;
    EXPECT_EQ(puzzle.goalLabel(), "Matt in 3");
    puzzle.mateIn = 0;
    EXPECT_EQ(puzzle.goalLabel(), "Matt in 0");
}

TEST(LibraryPuzzle, SearchIgnoresCaseAndDiacriticsAndSpansPieces) {
    const LibraryPuzzle puzzle = samplePuzzle();
    struct Case {
        const char* query;
        bool matches;
    };
    // Expected rules: a query of only blanks matches everything, and case and umlauts are ignored.
    // Surrounding spaces and tabs are dropped, but a trailing newline makes the query fail. Each
    // word may match a different field, here the title and the source. The goal label is searched,
    // the FEN is not.
    for (const Case& c : {Case{"   ", true}, Case{"laufer", true}, Case{"LÄUFER", true},
                          Case{" GABEL\t", true}, Case{"opfer schachklub", true},
                          Case{"taktik", true}, Case{"8/8", false}, Case{"gabel\n", false},
                          Case{"matt in", false}}) {
        EXPECT_EQ(puzzle.matches(QString::fromUtf8(c.query)), c.matches) << c.query;
    }
}

TEST(LibraryPuzzle, ParseMotifs) {
    using List = std::vector<QString>;
    // Commas and semicolons both split. Pieces are trimmed and empty pieces dropped, while
    // duplicates and case differences are kept in order.
    EXPECT_EQ(LibraryPuzzle::parseMotifs(QStringLiteral("Gabel, Spieß;;  Fesselung ,")),
              (List{"Gabel", "Spieß", "Fesselung"}));
    EXPECT_EQ(LibraryPuzzle::parseMotifs(QString()), List{});
    EXPECT_EQ(LibraryPuzzle::parseMotifs(QStringLiteral(" ,; ,")), List{});
    EXPECT_EQ(LibraryPuzzle::parseMotifs(QStringLiteral("Gabel,gabel,Gabel")),
              (List{"Gabel", "gabel", "Gabel"}));
}

TEST(LibraryPuzzle, JsonRoundTripLeavesOutMissingGoal) {
    LibraryPuzzle puzzle = samplePuzzle();
    Json json = puzzle.toJson();
    // An absent goal leaves the key out rather than writing null, yet a null mateIn is still read
    // back further down.
    EXPECT_FALSE(json.contains("mateIn"));
    EXPECT_EQ(json["id"], "6F1C2B8E-3D4A-4B5C-9D8E-7F6A5B4C3D2E");
    EXPECT_EQ(json["createdAt"], "2025-03-14T09:26:53Z");
    EXPECT_EQ(LibraryPuzzle::fromJson(json), puzzle);

    puzzle.mateIn = 2;
    EXPECT_EQ(LibraryPuzzle::fromJson(puzzle.toJson()), puzzle);

    // The id is accepted in lower case too, although it is written in upper case.
    json["id"] = "6f1c2b8e-3d4a-4b5c-9d8e-7f6a5b4c3d2e";
    EXPECT_TRUE(LibraryPuzzle::fromJson(json));
    json["mateIn"] = nullptr;
    EXPECT_TRUE(LibraryPuzzle::fromJson(json));
    // notes is a required key: without it the whole puzzle is refused.
    json.erase("notes");
    EXPECT_FALSE(LibraryPuzzle::fromJson(json));
}

TEST(LibraryPuzzle, DatesWithFractionsOrOtherFormsAreNotRead) {
    Json json = samplePuzzle().toJson();
    // Only whole seconds with a T and a Z are read. A fraction, a space separator or free text
    // makes the puzzle unreadable.
    for (const char* date : {"2025-03-14T09:26:53.5Z", "2025-03-14 09:26:53", "gestern"}) {
        json["createdAt"] = date;
        EXPECT_FALSE(LibraryPuzzle::fromJson(json)) << date;
    }
}

TEST(LibraryPuzzle, ValuesOutsideTheirRangeAreNotRead) {
    const Json good = samplePuzzle().toJson();
    struct Case {
        const char* key;
        Json value;
        bool reads;
    };
    // Numbers beyond the signed 64-bit range, negative values, fractions and anything above
    // maxMateIn are refused; zero and maxMateIn itself are the bounds that still read. The FEN
    // needs eight ranks and both kings, but the move counters may be left off.
    const Case cases[] = {
        {"mateIn", Json(18446744073709551615ull), false}, // once read as -1
        {"mateIn", Json(9223372036854775808ull), false},
        {"mateIn", Json(-1), false},
        {"mateIn", Json(LibraryPuzzle::maxMateIn + 1), false},
        {"mateIn", Json(LibraryPuzzle::maxMateIn), true},
        {"mateIn", Json(0), true},
        {"mateIn", Json(2.5), false},
        {"fen", Json("8/8/8/8/8/8/8/8/K6k w - - 0 1"), false}, // nine ranks
        {"fen", Json("8/8/8/8/8/8/8/K7 w - - 0 1"), false},     // no black king
        {"fen", Json("8/8/8/8/8/8/8/K6k b - -"), true},
    };
    for (const Case& c : cases) {
        // Each case changes one key of a known good JSON, so a refusal can only come from that
        // value.
        Json json = good;
        json[c.key] = c.value;
        const auto read = LibraryPuzzle::fromJson(json);
        EXPECT_EQ(read.has_value(), c.reads) << c.key << " " << c.value.dump();
        // For each accepted goal, the value read must equal the number in the JSON.
        if (read && std::string(c.key) == "mateIn") {
            EXPECT_EQ(read->mateIn, c.value.get<qint64>());
        }
    }
}
