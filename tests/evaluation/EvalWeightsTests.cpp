/*
 * Tests the evaluation weight set: its 34 standard values, the lookups between parameters, names
 * and raw numbers, and its text form. description writes one "name = value" line per parameter,
 * and fromText must read that back to an equal set. A parameterised table feeds fromText two input
 * forms, and records whether each input is accepted and what set results. The two forms are a
 * bracketed list of all 34 numbers in parameter order, and assignment lines applied over the
 * standard set.
 */
#include "evaluation/EvalWeights.h"

#include <gtest/gtest.h>

#include <string>

using sendrovi::EvalWeights;
using Parameter = EvalWeights::Parameter;

namespace {

// All 34 standard values in parameter order; the list cases below are built from it. Entry 20 is
// 30 and entry 21 is 50, matching bishopPairMg and bishopPairEg.
const std::string standardList =
    "[4,4,5,5,2,4,1,2,25,15,12,6,45,35,30,25,3,8,5,2,30,50,25,10,12,5,10,20,12,15,10,25,20,10]";

// A copy of the standard set with one parameter changed, for the assignment cases.
EvalWeights standardWith(Parameter parameter, int value) {
    EvalWeights weights = EvalWeights::standard();
    weights[parameter] = value;
    return weights;
}

TEST(EvalWeights, StandardValuesAndNames) {
    const EvalWeights& standard = EvalWeights::standard();
    EXPECT_EQ(standard[Parameter::knightMobilityMg], 4);
    EXPECT_EQ(standard[Parameter::bishopPairEg], 50);
    EXPECT_EQ(standard[Parameter::semiOpenFileNearKing], 10);
    EXPECT_EQ(EvalWeights::allParameters().size(), 34u);
    EXPECT_EQ(EvalWeights::name(Parameter::passedEnemyKingDistanceEg), "passedEnemyKingDistanceEg");
    // Raw values run 0 to 33 in parameter order; 34 and -1 fall outside and give nothing.
    EXPECT_EQ(EvalWeights::parameterFromRawValue(20), Parameter::bishopPairMg);
    EXPECT_EQ(EvalWeights::parameterFromRawValue(34), std::nullopt);
    EXPECT_EQ(EvalWeights::parameterFromRawValue(-1), std::nullopt);
    for (Parameter p : EvalWeights::allParameters())
        EXPECT_EQ(EvalWeights::parameterFromName(EvalWeights::name(p)), p);
}

TEST(EvalWeights, DescriptionIsTheAssignmentForm) {
    const std::string text = EvalWeights::standard().description();
    EXPECT_EQ(text.substr(0, text.find('\n')), "knightMobilityMg = 4");
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), "semiOpenFileNearKing = 10");
    EXPECT_NE(text.back(), '\n');
    // 34 lines joined by 33 line breaks, with none after the last.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 33);
}

// The changed set covers a negative value and both range limits, so the round trip is exercised at
// the edges.
TEST(EvalWeights, WrittenTextReadsBackEqual) {
    EvalWeights changed = EvalWeights::standard();
    changed[Parameter::knightMobilityMg] = -7;
    changed[Parameter::doubledPawnEg] = EvalWeights::maxValue;
    changed[Parameter::semiOpenFileNearKing] = EvalWeights::minValue;
    for (const EvalWeights& weights : {EvalWeights::standard(), changed}) {
        const auto read = EvalWeights::fromText(weights.description());
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, weights);
    }
}

// One input for fromText; expected is nullopt when the text must be rejected.
struct TextCase {
    const char* name;
    std::string text;
    std::optional<EvalWeights> expected;
};

// A case is shown by its name, not by its bytes.
void PrintTo(const TextCase& row, std::ostream* out) {
    *out << row.name;
}

class EvalWeightsText : public ::testing::TestWithParam<TextCase> {};

// Checks acceptance first, so a wrongly rejected or wrongly accepted text is reported with its
// text before any value comparison.
TEST_P(EvalWeightsText, Reads) {
    const TextCase& c = GetParam();
    const std::optional<EvalWeights> read = EvalWeights::fromText(c.text);
    ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.text;
    if (read) {
        EXPECT_EQ(*read, *c.expected) << c.text;
    }
}

// Puts a space and a tab after every comma of the standard list; the numbers stay the same.
std::string withBlanksAfterCommas() {
    std::string text = standardList;
    std::string spaced;
    for (char ch : text) {
        spaced += ch;
        if (ch == ',') spaced += " \t";
    }
    return spaced;
}

// Cuts the text from the last occurrence of the given character to the end; for ']' only the
// closing bracket goes.
std::string listWithout(char last) {
    std::string text = standardList;
    text.erase(text.rfind(last));
    return text;
}

const std::string list33 =
    "[4,4,5,5,2,4,1,2,25,15,12,6,45,35,30,25,3,8,5,2,30,50,25,10,12,5,10,20,12,15,10,25,20]";
// list33 without its closing bracket, plus two more numbers: 35 entries.
const std::string list35 = list33.substr(0, list33.size() - 1) + ",10,10]";

// List form: blanks after commas or around the list, empty slots and a stray word are all accepted
// and give the standard set. A list is rejected if it has 33 or 35 numbers, lacks its closing
// bracket, spans two lines, or holds 10001. Test names come from each case's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvalWeightsText,
    ::testing::Values(
        TextCase{"standardList", standardList, EvalWeights::standard()},
        TextCase{"blanksAfterCommas", withBlanksAfterCommas(), EvalWeights::standard()},
        TextCase{"surroundedByWhitespace", "\n  " + standardList + " \r\n",
                 EvalWeights::standard()},
        TextCase{"doubleAndTrailingCommas",
                 "[4,,4,5,5,2,4,1,2,25,15,12,6,45,35,30,25,3,8,5,2,30,50,25,10,12,5,10,20,12,15,10,"
                 "25,20,10,]",
                 EvalWeights::standard()},
        TextCase{"wordAmongNumbers",
                 "[4,4,5,x,5,2,4,1,2,25,15,12,6,45,35,30,25,3,8,5,2,30,50,25,10,12,5,10,20,12,15,"
                 "10,25,20,10]",
                 EvalWeights::standard()},
        TextCase{"list33", list33, std::nullopt}, TextCase{"list35", list35, std::nullopt},
        // A list must be closed; the last number is never cut short.
        TextCase{"missingClosingBracket", listWithout(']'), std::nullopt},
        TextCase{"listOverLines",
                 "[4,4,5,5,2,4,1,2,25,15,12,6,45,35,30,25,3,8,\n5,2,30,50,25,10,12,5,10,20,12,15,"
                 "10,25,20,10]",
                 std::nullopt},
        TextCase{"listValueOutOfRange",
                 "[4,4,5,5,2,4,1,2,25,15,12,6,45,35,30,25,3,8,5,2,30,50,25,10,12,5,10,20,12,15,10,"
                 "25,20,10001]",
                 std::nullopt},
        TextCase{"oneAssignment", "bishopPairMg = 40", standardWith(Parameter::bishopPairMg, 40)},
        TextCase{"negative", "bishopPairMg = -15", standardWith(Parameter::bishopPairMg, -15)},
        TextCase{"explicitPlus", "bishopPairMg = +15", standardWith(Parameter::bishopPairMg, 15)},
        TextCase{"doubledEqualsSign", "bishopPairMg == 40",
                 standardWith(Parameter::bishopPairMg, 40)},
        TextCase{"laterLineWins", "bishopPairMg = 40\r\nbishopPairMg = 41",
                 standardWith(Parameter::bishopPairMg, 41)},
        TextCase{"emptyLineBetween", "bishopPairMg = 40\n\nrookOpenFileEg = 3",
                 [] {
                     // Assignment form: a sign, a doubled equals sign and CR LF line ends are
                     // accepted, and a later line overrides an earlier one. An empty line is
                     // skipped, but a line of blanks only is rejected. Also rejected are a
                     // capitalised or unknown name, letters after the value, a missing value, a
                     // comment line, and a second equals on one line.
                     EvalWeights w = standardWith(Parameter::bishopPairMg, 40);
                     w[Parameter::rookOpenFileEg] = 3;
                     return w;
                 }()},
        // U+00A0 no-break space around the value, U+2028 line separator between lines.
        TextCase{"unicodeBlanksAndSeparators",
                 "bishopPairMg =\u00A040\u00A0\u2028rookOpenFileEg\t= 3",
                 [] {
                     // Same expected set as the previous case, so only how blanks and line breaks
                     // are recognised differs between the two.
                     EvalWeights w = standardWith(Parameter::bishopPairMg, 40);
                     w[Parameter::rookOpenFileEg] = 3;
                     return w;
                 }()},
        TextCase{"edgeOfRange", "bishopPairMg = -10000",
                 standardWith(Parameter::bishopPairMg, -10000)},
        TextCase{"beyondRange", "bishopPairMg = 10001", std::nullopt},
        TextCase{"beyond64Bits", "bishopPairMg = 99999999999999999999", std::nullopt},
        TextCase{"capitalisedName", "BishopPairMg = 40", std::nullopt},
        TextCase{"trailingLetters", "bishopPairMg = 4x", std::nullopt},
        TextCase{"missingValue", "bishopPairMg =", std::nullopt},
        TextCase{"commentLine", "# tuned\nbishopPairMg = 40", std::nullopt},
        TextCase{"blankOnlyLine", "bishopPairMg = 40\n   \nrookOpenFileEg = 3", std::nullopt},
        TextCase{"secondAssignmentOnLine", "bishopPairMg = 40 = 41", std::nullopt},
        TextCase{"unknownName", "queenPairMg = 40", std::nullopt},
        // No lines to apply leave the standard set.
        TextCase{"empty", "", EvalWeights::standard()},
        TextCase{"allBlank", " \n\t\u00A0\r\n ", EvalWeights::standard()}),
    [](const ::testing::TestParamInfo<TextCase>& param) { return std::string(param.param.name); });

} // namespace
