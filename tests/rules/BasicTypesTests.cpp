/*
 * Tests the basic value types: bitboard helpers and masks, square parsing and off-board indexes,
 * colour and piece properties, castling-right sets, UCI text and JSON coding of moves, the engine
 * version string, and German user texts with placeholders.
 */
#include "rules/Bitboard.h"
#include "rules/ChessTypes.h"
#include "rules/EngineVersion.h"
#include "rules/Move.h"
#include "rules/Square.h"
#include "rules/UserText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace sendrovi;
using namespace sendrovi::literals;

TEST(Bitboard, LowestBitOfEmptyBoardIsAbsentAndLeavesItEmpty) {
    Bitboard b = 0;
    // Both return optional squares. On an empty board both are empty, and popLsb leaves b at 0.
    EXPECT_FALSE(lsb(b));
    EXPECT_FALSE(popLsb(b));
    EXPECT_EQ(b, 0u);

    // Bits 0 and 63 are a1 and h8. popLsb removes only the lowest bit, which leaves h8 as the new
    // lowest.
    b = 0x8000000000000001ULL;
    EXPECT_EQ(popLsb(b), "a1"_sq);
    EXPECT_EQ(b, 0x8000000000000000ULL);
    EXPECT_EQ(lsb(b), "h8"_sq);
}

TEST(Bitboard, SquaresAreAscending) {
    // rank2 covers indexes 8 to 15, so squares must list a2 up to h2 in ascending order.
    const std::vector<Square> rank2 = squares(bitboard::rank2);
    ASSERT_EQ(rank2.size(), 8u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(rank2[static_cast<std::size_t>(i)], Square(8 + i));
    EXPECT_TRUE(squares(0).empty());
}

TEST(Bitboard, NamedMasks) {
    // Each byte is one rank, so 0x80 in every byte is the h-file square of each rank.
    EXPECT_EQ(bitboard::fileH, 0x8080808080808080ULL);
    EXPECT_EQ(bitboard::rank8, 0xFF00000000000000ULL);
    EXPECT_EQ(bitboard::notFileA, ~bitboard::fileA);
    EXPECT_EQ(bitboard::notFileGH, ~(bitboard::fileG | bitboard::fileH));
}

TEST(Bitboard, AsciiBoardOfA1) {
    // Only a1 is set, shown as '1' in the bottom row. Rank 8 is printed first, and the file
    // letters come last.
    const std::string text = asciiBoard(1);
    EXPECT_EQ(text.front(), '\n');
    EXPECT_NE(text.find("\n8 . . . . . . . . \n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n1 1 . . . . . . . \n  a b c d e f g h\n")) << text;
}

TEST(Bitboard, SquaresOffTheBoardTouchNoBit) {
    // Index 64 is one past h8: its bitboard is 0, and the bit helpers ignore it just as they
    // ignore negative indexes.
    const Square off(64);
    EXPECT_EQ(off.bitboard(), 0u);
    EXPECT_FALSE(hasBit(bitboard::allSquares, off));
    EXPECT_FALSE(hasBit(bitboard::allSquares, Square(-1)));
    Bitboard b = 0x1234;
    setBit(b, off);
    clearBit(b, Square(-3));
    EXPECT_EQ(b, 0x1234u);
    // c1 is bit 2, value 4. Clearing b1, value 2, from 7 leaves 5.
    EXPECT_EQ(setting(0, "c1"_sq), 4u);
    EXPECT_EQ(clearing(7, "b1"_sq), 5u);
}

TEST(Square, ParsesNames) {
    struct Case {
        const char* text;
        std::optional<int> raw;
    };
    // Surrounding whitespace is trimmed and either case is accepted. The rejected cases cover a
    // missing, extra or out-of-range rank, a file beyond h, empty text and reversed order.
    const Case cases[] = {
        {"h8", 63},           {" A1 \n", 0},         {"E4", 28},           {"\te4\r\n", 28},
        {"a0", std::nullopt}, {"a10", std::nullopt}, {"i1", std::nullopt}, {"", std::nullopt},
        {"e", std::nullopt},  {"e44", std::nullopt}, {"e9", std::nullopt}, {"4e", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto square = Square::fromName(c.text);
        ASSERT_EQ(square.has_value(), c.raw.has_value()) << c.text;
        if (square) {
            EXPECT_EQ(square->rawValue, *c.raw) << c.text;
        }
    }
    // File and rank are zero-based, so file 8 is off the board and (4, 3) is e4.
    EXPECT_FALSE(Square::fromFileRank(8, 0));
    EXPECT_FALSE(Square::fromIndex(64));
    EXPECT_EQ(Square::fromFileRank(4, 3), "e4"_sq);
    EXPECT_EQ("e4"_sq.name(), "e4");
    EXPECT_EQ("e4"_sq.file(), 4);
    EXPECT_EQ("e4"_sq.rank(), 3);
}

TEST(ChessTypes, ColorAndPieceTypeProperties) {
    EXPECT_EQ(opposite(Color::white), Color::black);
    EXPECT_EQ(germanName(Color::white), "Weiß");
    EXPECT_EQ(germanName(Color::black), "Schwarz");
    // Black pawns move down the board, eight indexes per rank.
    EXPECT_EQ(pawnDirection(Color::black), -8);
    // Ranks are zero-based: 7 is rank 8, and 6 is Black's pawn start rank 7.
    EXPECT_EQ(promotionRank(Color::white), 7);
    EXPECT_EQ(pawnStartRank(Color::black), 6);
    // Raw values outside the enums give an empty optional.
    EXPECT_FALSE(colorFromRaw(2));
    EXPECT_FALSE(pieceTypeFromRaw(6));
    EXPECT_FALSE(pieceTypeFromRaw(-1));
    EXPECT_EQ(germanName(PieceType::bishop), "Läufer");
    EXPECT_EQ(germanName(PieceType::king), "König");
    EXPECT_EQ(sanLetter(PieceType::pawn), "");
    EXPECT_EQ(sanLetter(PieceType::knight), "N");
    EXPECT_EQ(baseValue(PieceType::bishop), 330);
    EXPECT_EQ(baseValue(PieceType::king), 20000);
}

TEST(ChessTypes, PieceCharactersAndSymbols) {
    EXPECT_EQ(Piece(Color::black, PieceType::knight).fenChar(), 'n');
    EXPECT_EQ(Piece(Color::black, PieceType::knight).symbol(), "\u265E");
    EXPECT_EQ(Piece(Color::white, PieceType::queen).fenChar(), 'Q');
    EXPECT_EQ(Piece(Color::white, PieceType::queen).symbol(), "\u2655");
    EXPECT_EQ(Piece(Color::white, PieceType::king).symbol(), "\u2654");
    EXPECT_EQ(Piece(Color::black, PieceType::pawn).symbol(), "\u265F");
    // The black king's index 11 is the last of twelve piece indexes.
    EXPECT_EQ(Piece(Color::black, PieceType::king).index(), 11);
}

TEST(ChessTypes, CastlingRightsSetOperationsAndFEN) {
    EXPECT_EQ(CastlingRights().fenString(), "-");
    // Raw value 9 sets bits 0 and 3, which read as K and q.
    EXPECT_EQ(CastlingRights(std::uint8_t{9}).fenString(), "Kq");
    EXPECT_EQ(CastlingRights::all.fenString(), "KQkq");
    // Listed flags are joined, so whiteKingside plus blackQueenside gives 9.
    CastlingRights r{CastlingRights::blackQueenside, CastlingRights::whiteKingside};
    EXPECT_EQ(r.rawValue, 9);
    EXPECT_TRUE(r.contains(CastlingRights::whiteKingside));
    // contains needs every flag of its argument, so whiteBoth fails when only K of White is set.
    EXPECT_FALSE(r.contains(CastlingRights::whiteBoth));
    EXPECT_TRUE(r.isSubset(CastlingRights::all));
    r.remove(CastlingRights::whiteBoth);
    EXPECT_EQ(r, CastlingRights::blackQueenside);
    EXPECT_EQ((CastlingRights::all - CastlingRights::blackBoth), CastlingRights::whiteBoth);
}

TEST(Move, UCIText) {
    // A promotion appends its lowercase letter. The castling and en passant flags add nothing to
    // the UCI text.
    EXPECT_EQ(Move("e7"_sq, "e8"_sq, PieceType::queen).uci(), "e7e8q");
    EXPECT_EQ(Move("a2"_sq, "a1"_sq, PieceType::knight).uci(), "a2a1n");
    EXPECT_EQ(Move("e1"_sq, "g1"_sq, std::nullopt, false, true).uci(), "e1g1");
    EXPECT_EQ(Move("e5"_sq, "d6"_sq, std::nullopt, true, false).uci(), "e5d6");
    // Equality covers the flags.
    EXPECT_NE(Move("e1"_sq, "g1"_sq), Move("e1"_sq, "g1"_sq, std::nullopt, false, true));
}

TEST(Move, JSONRoundTripAndForm) {
    const Move plain("e2"_sq, "e4"_sq);
    const nlohmann::json j = plain;
    // Keys come out sorted and squares as indexes, and an absent promotion leaves out its key.
    EXPECT_EQ(j.dump(), R"({"from":12,"isCastling":false,"isEnPassant":false,"to":28})");
    EXPECT_FALSE(j.contains("promotion"));
    EXPECT_EQ(j.get<Move>(), plain);

    const Move promotion("b7"_sq, "a8"_sq, PieceType::knight);
    // The promotion is written as the raw piece-type number, 1 for a knight.
    EXPECT_EQ(nlohmann::json(promotion)["promotion"], 1);
    EXPECT_EQ(nlohmann::json(promotion).get<Move>(), promotion);

    // A null promotion reads like a missing key, and an unknown key such as x is ignored.
    const auto withNull = nlohmann::json::parse(
        R"({"from":12,"to":28,"promotion":null,"isEnPassant":false,"isCastling":false,"x":1})");
    EXPECT_EQ(withNull.get<Move>(), plain);
}

TEST(Move, JSONDecodingRejectsBadInput) {
    // Each text lacks a required key, holds an out-of-range number or a wrong JSON type, or is not
    // an object, and each must throw a JSON exception.
    const char* bad[] = {
        R"({"from":12,"to":28,"isEnPassant":false})",            // no isCastling
        R"({"from":12,"isEnPassant":false,"isCastling":false})", // no to
        R"({"from":12,"to":28,"promotion":6,"isEnPassant":false,"isCastling":false})",
        R"({"from":12,"to":28,"promotion":-1,"isEnPassant":false,"isCastling":false})",
        R"({"from":64,"to":28,"isEnPassant":false,"isCastling":false})",
        R"({"from":12,"to":-1,"isEnPassant":false,"isCastling":false})",
        R"({"from":"e2","to":28,"isEnPassant":false,"isCastling":false})",
        R"({"from":12,"to":28,"isEnPassant":0,"isCastling":false})",
        R"([12,28])",
    };
    for (const char* text : bad)
        EXPECT_THROW(nlohmann::json::parse(text).get<Move>(), nlohmann::json::exception) << text;
}

TEST(EngineVersion, Current) {
    EXPECT_EQ(EngineVersion::current, "1.1.6");
}

TEST(UserText, GermanFillsPartsInTurnAndNestedTextsFirst) {
    using sendrovi::UserText;
    // %@ and %lld take the parts in order. The nested text is filled first, so its own %lld
    // becomes 8.
    const UserText text("%@ in %lld: %@", {UserText("Hilfsmatt"), UserText::number(3),
                                           UserText("zu lang, gelöst werden höchstens %lld Züge",
                                                    {UserText::number(8)})});
    EXPECT_EQ(text.german(), "Hilfsmatt in 3: zu lang, gelöst werden höchstens 8 Züge");
    // Data is shown as it is, even when it looks like a placeholder.
    EXPECT_EQ(UserText("Zeichen '%@'", {UserText::data("%@")}).german(), "Zeichen '%@'");
    // A % that starts no placeholder stays as written.
    EXPECT_EQ(UserText("100 % fertig").german(), "100 % fertig");
}
