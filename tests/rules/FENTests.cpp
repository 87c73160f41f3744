#include "rules/FEN.h"
#include "rules/Position.h"

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::literals;

namespace {

using E = FENValidationError;

struct BadFEN {
    const char* fen;
    E error;
    const char* message;
};

const char* const startBoard = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

} // namespace

TEST(FENReader, RejectsBadInputWithTheFirstProblemAndGermanText) {
    const BadFEN cases[] = {
        {"   \t\n", E::invalidFieldCount(0),
         "Ungültiges FEN-Format: 6 Felder erwartet (mind. 4), aber 0 gefunden."},
        {"8/8/8 w -", E::invalidFieldCount(3),
         "Ungültiges FEN-Format: 6 Felder erwartet (mind. 4), aber 3 gefunden."},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 x", E::invalidFieldCount(7),
         "Ungültiges FEN-Format: 6 Felder erwartet (mind. 4), aber 7 gefunden."},
        {"8/8/8/8/8/8/8 w - -", E::invalidRanksCount(7),
         "Ungültiges FEN-Format: 8 Reihen erwartet, aber 7 gefunden."},
        {"4k3/8//8/8/8/8/4K3 w - -", E::invalidRankSquareCount(6, 0),
         "Reihe 6 enthält 0 Felder statt der erforderlichen 8."},
        {"4k3/pppppppp1/8/8/8/8/8/4K3 w - -", E::invalidRankSquareCount(7, 9),
         "Reihe 7 enthält 9 Felder statt der erforderlichen 8."},
        {"4k3/8p/8/8/8/8/8/4K3 w - -", E::invalidRankSquareCount(7, 9),
         "Reihe 7 enthält 9 Felder statt der erforderlichen 8."},
        {"4k3/9/8/8/8/8/8/4K3 w - -", E::invalidCharacter("9", 7),
         "Ungültiges Zeichen '9' in Reihe 7."},
        {"4k3/8/8/3x4/8/8/8/4K3 w - -", E::invalidCharacter("x", 5),
         "Ungültiges Zeichen 'x' in Reihe 5."},
        {"4k3/8/8/3ä4/8/8/8/4K3 w - -", E::invalidCharacter("ä", 5),
         "Ungültiges Zeichen 'ä' in Reihe 5."},
        {"P3k3/8/8/8/8/8/8/4K3/x w - -", E::invalidRanksCount(9),
         "Ungültiges FEN-Format: 8 Reihen erwartet, aber 9 gefunden."},
        {"P3k3/8/8/8/8/8/8/4Kxx3 w - -", E::pawnOnEndRank(Color::white, 8),
         "Weißer Bauer darf nicht auf Reihe 8 stehen."},
        {"4k3/8/8/8/8/8/8/4K2p w - -", E::pawnOnEndRank(Color::black, 1),
         "Schwarzer Bauer darf nicht auf Reihe 1 stehen."},
        {"4k3/8/8/8/8/8/8/4K3 white - -", E::invalidActiveColor("white"),
         "Ungültige Zugfarbe 'white' (erwartet: 'w' oder 'b')."},
        {"8/8/8/8/8/8/8/8 w - -", E::missingKing(Color::white), "Weißer König fehlt."},
        {"8/8/8/8/8/8/8/4K3 w - -", E::missingKing(Color::black), "Schwarzer König fehlt."},
        {"4k3/8/8/8/8/8/8/K3K3 w - -", E::tooManyKings(Color::white, 2),
         "Zu viele weiße Könige vorhanden (2, maximal 1 erlaubt)."},
        {"kkk5/8/8/8/8/8/8/4K3 w - -", E::tooManyKings(Color::black, 3),
         "Zu viele schwarze Könige vorhanden (3, maximal 1 erlaubt)."},
        {"8/8/8/8/8/8/3k4/4K3 w - -", E::kingsAdjacent(),
         "Die Könige stehen direkt nebeneinander."},
        {"4k3/8/8/8/8/8/8/4K3 w KX -", E::invalidCastlingRights("KX"),
         "Ungültige Angabe für Rochaderechte 'KX'."},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN1 w KQkq -",
         E::castlingRightImpossible("K", "Weißer König nicht auf e1 oder Turm nicht auf h1"),
         "Rochaderecht 'K' unmöglich: Weißer König nicht auf e1 oder Turm nicht auf h1."},
        {"4k2r/8/8/8/8/8/8/4K3 w q -",
         E::castlingRightImpossible("q", "Schwarzer König nicht auf e8 oder Turm nicht auf a8"),
         "Rochaderecht 'q' unmöglich: Schwarzer König nicht auf e8 oder Turm nicht auf a8."},
        {"4k3/8/8/8/8/8/8/4K3 w - e9", E::invalidEnPassantSquare("e9"),
         "Ungültiges En-passant-Zielfeld 'e9'."},
        {"4k3/8/4n3/4p3/8/8/8/4K3 w - e6",
         E::enPassantSquareInvalidTarget("e6", "Zielfeld ist besetzt"),
         "En-passant-Feld 'e6' ungültig: Zielfeld ist besetzt."},
        {"4k3/8/8/8/4p3/8/8/4K3 w - e3",
         E::enPassantSquareInvalidTarget(
             "e3", "Wenn Weiß am Zug ist, muss En passant auf Reihe 6 liegen"),
         "En-passant-Feld 'e3' ungültig: Wenn Weiß am Zug ist, muss En passant auf Reihe 6 "
         "liegen."},
        {"4k3/8/8/8/4P3/8/8/4K3 b - e6",
         E::enPassantSquareInvalidTarget(
             "e6", "Wenn Schwarz am Zug ist, muss En passant auf Reihe 3 liegen"),
         "En-passant-Feld 'e6' ungültig: Wenn Schwarz am Zug ist, muss En passant auf Reihe 3 "
         "liegen."},
        {"4k3/8/8/8/8/8/8/4K3 w - E6",
         E::enPassantSquareInvalidTarget(
             "E6", UserText("Kein schwarzer Bauer auf Feld %@", {UserText::data("e5")})),
         "En-passant-Feld 'E6' ungültig: Kein schwarzer Bauer auf Feld e5."},
        {"4k3/8/8/8/8/8/8/4K3 b - c3",
         E::enPassantSquareInvalidTarget(
             "c3", UserText("Kein weißer Bauer auf Feld %@", {UserText::data("c4")})),
         "En-passant-Feld 'c3' ungültig: Kein weißer Bauer auf Feld c4."},
        {"4k3/4b3/8/4p3/8/8/8/4K3 w - e6",
         E::enPassantSquareInvalidTarget(
             "e6", UserText("Das Ausgangsfeld %@ des Doppelschritts ist besetzt",
                            {UserText::data("e7")})),
         "En-passant-Feld 'e6' ungültig: Das Ausgangsfeld e7 des Doppelschritts ist besetzt."},
        {"4k3/8/8/8/8/8/8/4K3 w - - -1 1", E::invalidHalfmoveClock("-1"),
         "Halbzugzähler '-1' ist keine gültige nicht-negative Zahl."},
        {"4k3/8/8/8/8/8/8/4K3 w - - x 1", E::invalidHalfmoveClock("x"),
         "Halbzugzähler 'x' ist keine gültige nicht-negative Zahl."},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 0", E::invalidFullmoveNumber("0"),
         "Vollzugnummer '0' ist keine gültige Zahl >= 1."},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 99999999999999999999",
         E::fullmoveNumberTooLarge("99999999999999999999"),
         "Vollzugnummer '99999999999999999999' ist zu groß (höchstens 1000000000)."},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1000000001", E::fullmoveNumberTooLarge("1000000001"),
         "Vollzugnummer '1000000001' ist zu groß (höchstens 1000000000)."},
        {"4k3/8/8/8/8/8/8/4K3 w - - 1000000001 1", E::halfmoveClockTooLarge("1000000001"),
         "Halbzugzähler '1000000001' ist zu groß (höchstens 1000000000)."},
        {"4k3/8/8/8/8/8/8/4K3 w - - -99999999999999999999 1",
         E::invalidHalfmoveClock("-99999999999999999999"),
         "Halbzugzähler '-99999999999999999999' ist keine gültige nicht-negative Zahl."},
        {"4k3/8/8/8/8/8/8/4R1K1 w - -", E::inactiveKingInCheck(Color::black),
         "Schwarzer König steht im Schach, ist aber nicht am Zug."},
        {"4k3/8/8/8/8/8/3p4/4K3 b - -", E::inactiveKingInCheck(Color::white),
         "Weißer König steht im Schach, ist aber nicht am Zug."},
    };
    for (const auto& c : cases) {
        const auto result = FENValidator::validate(c.fen);
        ASSERT_FALSE(result) << c.fen;
        EXPECT_EQ(result.error(), c.error) << c.fen << ": " << result.error().errorDescription();
        EXPECT_EQ(result.error().errorDescription(), c.message) << c.fen;
        EXPECT_FALSE(Position::fromFEN(c.fen)) << c.fen;
    }
}

TEST(FENReader, AcceptsLenientForms) {
    struct Case {
        const char* fen;
        const char* written;
    };
    const Case cases[] = {
        // Missing clock fields are filled in; a double step's square is kept.
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3",
         "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
        {"  4k3/8/8/8/8/8/8/4K3   W  -\t- 5  \n", "4k3/8/8/8/8/8/8/4K3 w - - 5 1"},
        {"4k3/8/8/8/8/8/8/4K3 w - - +7 3", "4k3/8/8/8/8/8/8/4K3 w - - 7 3"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w qkQKk - 0 1", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - D6 0 9", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 9"},
        // The side to move may be in check.
        {"4k3/8/8/8/8/8/8/r3K3 w - - 0 1", "4k3/8/8/8/8/8/8/r3K3 w - - 0 1"},
        // Digits of other scripts count like ASCII digits.
        {"4k\u0663/8/8/8/8/8/8/4K3 w - -", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
    };
    for (const auto& c : cases) {
        const auto result = FENValidator::validate(c.fen);
        ASSERT_TRUE(result) << c.fen << ": " << result.error().errorDescription();
        EXPECT_EQ(result->fen(), c.written);
        EXPECT_TRUE(result->history.empty());
    }
}

TEST(FENReader, StartPosition) {
    EXPECT_EQ(Position().fen(), Position::startFEN);
    const auto p = Position::fromFEN(Position::startFEN);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, Position());
    EXPECT_EQ(p->castlingRights, CastlingRights::all);
    EXPECT_TRUE(Position::validateFEN(std::string(startBoard) + " w KQkq - 0 1"));
}

TEST(FENWriter, WritesUncapturableEnPassantSquares) {
    Position p;
    p.makeMove(Move("a2"_sq, "a4"_sq));
    EXPECT_EQ(p.fen(), "rnbqkbnr/pppppppp/8/8/P7/8/1PPPPPPP/RNBQKBNR b KQkq a3 0 1");
}

TEST(FENPositionCheck, EditorPositions) {
    Position p;
    p.clearBoard();
    EXPECT_EQ(Position::validatePosition(p).error(), E::missingKing(Color::white));
    p.setPiece(Piece(Color::white, PieceType::king), "e1"_sq);
    p.setPiece(Piece(Color::black, PieceType::king), "e8"_sq);
    EXPECT_TRUE(Position::validatePosition(p));
    p.setPiece(Piece(Color::black, PieceType::king), "h8"_sq);
    EXPECT_EQ(Position::validatePosition(p).error(), E::tooManyKings(Color::black, 2));
    p.setPiece(std::nullopt, "h8"_sq);

    // Pawns: the first file that has one decides, white before black on rank 1.
    p.setPiece(Piece(Color::black, PieceType::pawn), "h8"_sq);
    p.setPiece(Piece(Color::white, PieceType::pawn), "a1"_sq);
    const auto pawns = Position::validatePosition(p);
    EXPECT_EQ(pawns.error(), E::pawnOnEndRank(Color::white, 1));
    EXPECT_EQ(pawns.error().errorDescription(), "Weißer Bauer darf nicht auf Reihe 1 stehen.");
    p.setPiece(std::nullopt, "a1"_sq);
    p.setPiece(std::nullopt, "h8"_sq);

    // Fields set directly (not through the editor) are checked too.
    Position rights = p;
    rights.castlingRights =
        CastlingRights({CastlingRights::whiteKingside, CastlingRights::blackQueenside});
    EXPECT_EQ(
        Position::validatePosition(rights).error(),
        E::castlingRightImpossible("Kq", "König oder Turm steht nicht mehr auf dem Ausgangsfeld"));

    Position ep = p;
    ep.enPassantSquare = "d6"_sq;
    EXPECT_EQ(Position::validatePosition(ep).error(),
              E::enPassantSquareInvalidTarget(
                  "d6", "Kein passender Bauer hat gerade einen Doppelschritt gemacht"));

    p.setPiece(Piece(Color::white, PieceType::rook), "e4"_sq);
    EXPECT_EQ(Position::validatePosition(p).error(), E::inactiveKingInCheck(Color::black));
    p.setSideToMove(Color::black);
    EXPECT_TRUE(Position::validatePosition(p));

    p.setPiece(Piece(Color::black, PieceType::king), "d2"_sq);
    p.setPiece(std::nullopt, "e8"_sq);
    EXPECT_EQ(Position::validatePosition(p).error(), E::kingsAdjacent());
}

// Boards whose letters are fine but that no game reaches: the strict reader and the strict
// editor check refuse them alike, with the first problem found; the plain ones, which engines
// and tables use, take them.
TEST(FENReachability, RefusesMaterialAndChecksNoGameReaches) {
    const BadFEN cases[] = {
        {"4k3/8/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1", E::tooManyPawns(Color::white, 9),
         "Zu viele weiße Bauern (9, höchstens 8)."},
        {"4k3/8/8/8/8/N7/PPPPPPPP/RNBQKBNR w - - 0 1", E::tooManyMen(Color::white, 17),
         "Zu viele weiße Figuren und Bauern (17, höchstens 16)."},
        {"qqqqkqqq/qqqqqqqq/8/8/8/8/8/4K3 w - - 0 1", E::tooManyPromotedPieces(Color::black, 14, 8),
         "Schwarz hat mehr umgewandelte Figuren (14) als fehlende Bauern (8)."},
        // A second queen beside eight pawns; two bishops on dark squares beside eight pawns.
        {"4k3/8/8/8/8/Q7/PPPPPPPP/R1BQKBNR w - - 0 1", E::tooManyPromotedPieces(Color::white, 1, 0),
         "Weiß hat mehr umgewandelte Figuren (1) als fehlende Bauern (0)."},
        {"4k3/8/8/8/8/B7/PPPPPPPP/R1BQKBNR w - - 0 1", E::tooManyPromotedPieces(Color::white, 1, 0),
         "Weiß hat mehr umgewandelte Figuren (1) als fehlende Bauern (0)."},
        // Rook, knight and bishop at once.
        {"4k3/8/3N4/1B6/8/8/8/4R1K1 b - - 0 1", E::tooManyCheckers(Color::black, 3),
         "Schwarzer König steht 3-fach im Schach; mehr als ein Doppelschach kann kein Zug "
         "geben."},
        // Two pawns; pawn and knight; two bishops: no move checks with both.
        {"8/8/8/4k3/3P1P2/8/8/6K1 b - - 0 1", E::unreachableCheck(Color::black),
         "Schwarzer König steht in einem Schach, das kein letzter Zug geben konnte."},
        {"8/8/2N5/4k3/3P4/8/8/6K1 b - - 0 1", E::unreachableCheck(Color::black), nullptr},
        {"7B/8/8/4k3/8/2B5/8/6K1 b - - 0 1", E::unreachableCheck(Color::black), nullptr},
        // Bishop and queen on the two diagonals of the king.
        {"6k1/7Q/4B3/8/8/8/8/6K1 b - - 0 1", E::unreachableCheck(Color::black), nullptr},
        // A pawn on its own second rank never moved; a bishop with every square it could have
        // come from taken.
        {"8/8/8/8/8/3k4/4P3/6K1 b - - 0 1", E::unreachableCheck(Color::black), nullptr},
        {"k1N5/1B6/N1N5/8/8/8/8/6K1 b - - 0 1", E::unreachableCheck(Color::black), nullptr},
        {"8/3p4/4K3/8/8/8/8/6k1 w - - 0 1", E::unreachableCheck(Color::white),
         "Weißer König steht in einem Schach, das kein letzter Zug geben konnte."},
        // Two knights: each could have moved last, but neither uncovers the other.
        {"4k3/8/8/8/8/3n1n2/8/4K3 w - - 0 1", E::unreachableCheck(Color::white), nullptr},
        // The en passant square names the last move, and that double step gives no check:
        // without the square the queen or rook could just have moved in.
        {"4k3/8/8/7Q/4P3/8/8/4K3 b - e3 0 1",
         E::enPassantSquareInvalidTarget(
             "e3", USER_TEXT("Der Doppelschritt kann das Schach nicht gegeben haben")),
         "En-passant-Feld 'e3' ungültig: Der Doppelschritt kann das Schach nicht gegeben "
         "haben."},
        {"4k3/8/8/3p4/8/8/8/r3K3 w - d6 0 1",
         E::enPassantSquareInvalidTarget(
             "d6", USER_TEXT("Der Doppelschritt kann das Schach nicht gegeben haben")),
         nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(FENValidator::validate(c.fen)) << c.fen;
        const auto result = FENValidator::validateReachable(c.fen);
        ASSERT_FALSE(result) << c.fen;
        EXPECT_EQ(result.error(), c.error) << c.fen << ": " << result.error().errorDescription();
        if (c.message) {
            EXPECT_EQ(result.error().errorDescription(), c.message) << c.fen;
        }

        // The editor's check of the same board says the same.
        Position board;
        board.clearBoard();
        const std::string fen(c.fen);
        const std::string placement = fen.substr(0, fen.find(' '));
        int rank = 7, file = 0;
        for (char ch : placement) {
            if (ch == '/') {
                --rank;
                file = 0;
            } else if (ch >= '1' && ch <= '8') {
                file += ch - '0';
            } else {
                const Color color = ch >= 'a' ? Color::black : Color::white;
                const std::string letters = "pnbrqk";
                const auto type = letters.find(static_cast<char>(ch | 0x20));
                ASSERT_NE(type, std::string::npos) << ch;
                board.setPiece(Piece(color, allPieceTypes[type]), Square(rank * 8 + file++));
            }
        }
        board.setSideToMove(fen.find(" b ") != std::string::npos ? Color::black : Color::white);
        board.setEnPassantSquare(FENValidator::validate(c.fen).value().enPassantSquare);
        EXPECT_TRUE(FENValidator::validate(board)) << c.fen;
        const auto check = FENValidator::validateReachable(board);
        ASSERT_FALSE(check) << c.fen;
        EXPECT_EQ(check.error(), c.error) << c.fen;
    }
}

// Tricky positions that games do reach: none may be refused.
TEST(FENReachability, AcceptsReachableTrickyPositions) {
    const char* const cases[] = {
        // Double check: the knight leaves the e-file and checks as well.
        "4k3/8/3N4/8/8/8/8/4R1K1 b - - 0 1",
        // exd6 en passant opens the e-file and the diagonal b3-e6 at once.
        "8/8/3Pk3/8/8/1B6/8/4R2K b - - 0 1",
        // dxe8=R: the promoted rook checks along the rank, the d1 rook up the opened file.
        "3kR3/8/8/8/8/8/8/3R2K1 b - - 0 1",
        // e8=N: the knight checks and uncovers the bishop on d8.
        "3BN3/8/5k2/8/8/8/8/6K1 b - - 0 1",
        // The same for Black: ...d1=N with the bishop on e1.
        "6k1/8/8/8/8/2K5/8/3nb3 w - - 0 1",
        // O-O is the only way the f1 rook can have come to check along the first rank.
        "8/8/8/8/8/8/5P2/1k3RK1 b - - 0 1",
        // A pawn checks.
        "8/8/8/3p4/4K3/8/8/7k w - - 0 1",
        // Nine queens, two rooks, two bishops and two knights: every promotion accounted for.
        "R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1",
        // Three knights with seven pawns; bishops on both colours.
        "4k3/8/8/8/8/N7/1PPPPPPP/RNBQKBNR w KQ - 0 1",
        // The side to move in an ordinary check.
        "4k3/8/8/8/8/8/8/r3K3 w - - 0 1",
        // Knights on d2 and f2 do not reach e1: no check at all.
        "4k3/8/8/8/8/8/3n1n2/4K3 w - - 0 1",
        // The double step the en passant square names gives the check, directly or by
        // uncovering a bishop or a rook.
        "8/8/8/3k4/4P3/8/8/4K3 b - e3 0 1",
        "8/8/8/7k/4P3/8/8/1K1B4 b - e3 0 1",
        "8/8/8/8/4P3/8/R6k/4K3 b - e3 0 1",
        "2b1k3/8/8/3p4/8/7K/8/8 w - d6 0 1",
    };
    for (const char* fen : cases) {
        const auto result = FENValidator::validateReachable(fen);
        EXPECT_TRUE(result) << fen << ": " << result.error().errorDescription();
        if (result) {
            EXPECT_TRUE(FENValidator::validateReachable(*result)) << fen;
        }
    }
}
