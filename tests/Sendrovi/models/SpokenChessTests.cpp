/*
 * Checks spokenChess, which turns SAN move text and board contents into German phrases for speech.
 * The move table also feeds malformed text such as "0-0", "R1a3", "e8=q" and an empty string, and
 * the expected outputs show the function follows the text's shape rather than rejecting it, so a
 * change to the parsing must keep these outputs too.
 */
#include "models/SpokenChess.h"

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::app;

TEST(SpokenChess, Moves) {
    struct Case {
        const char* san;
        const char* spoken;
    };
    for (const Case& c : {
             Case{"e4", "Bauer nach e4"},
             Case{"Nf3", "Springer nach f3"},
             Case{"exd5", "Bauer von e schlägt d5"},
             Case{"Nbd2", "Springer von b nach d2"},
             Case{"Qxf7#", "Dame schlägt f7, Schachmatt"},
             Case{"e8=Q+", "Bauer nach e8 und wird Dame, Schach"},
             Case{"O-O-O", "lange Rochade"},
             Case{"O-O+", "kurze Rochade, Schach"},
             Case{"0-0", "Bauer von 0 nach -0"},
             Case{"R1a3", "Turm von 1 nach a3"},
             Case{"Qh4xe1", "Dame von h4 schlägt e1"},
             Case{"exd8=N#", "Bauer von e schlägt d8 und wird Springer, Schachmatt"},
             Case{"e8=q", "Bauer nach e8 und wird q"},
             Case{"", "Bauer nach "},
         }) {
        EXPECT_EQ(spokenChess::move(QString::fromUtf8(c.san)), QString::fromUtf8(c.spoken)) << c.san;
    }
}

TEST(SpokenChess, SquaresAndPieces) {
    // The colour adjective follows the piece's German gender, as in schwarzer Turm, weiße Dame and
    // weißer König, and an empty square is described as leer.
    EXPECT_EQ(spokenChess::squareDescription(*Square::fromName("a8"), Piece{Color::black, PieceType::rook}),
              "a8, schwarzer Turm");
    EXPECT_EQ(spokenChess::squareDescription(*Square::fromName("e4"), std::nullopt), "e4, leer");
    EXPECT_EQ(spokenChess::pieceDescription(Piece{Color::white, PieceType::queen}), "weiße Dame");
    EXPECT_EQ(spokenChess::pieceDescription(Piece{Color::white, PieceType::king}), "weißer König");
}
