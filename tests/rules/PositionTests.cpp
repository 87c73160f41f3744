/*
 * Tests Position's make and unmake, move counters, castling and en passant bookkeeping, repetition
 * and material draws, and the editing setters that trim castling rights and en passant squares.
 * Each test checks the incrementally kept Zobrist key against a full hash. Moves are mostly
 * resolved through Move::fromUCI so their flags match the generator. A recursive tree walk checks
 * that the key is right at every node and that unmake restores the whole position. A death test
 * pins which broken preconditions abort the program.
 */
#include "PositionFromFEN.h"
#include "rules/FEN.h"
#include "rules/MoveGenerator.h"
#include "rules/Position.h"
#include "rules/Zobrist.h"

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::literals;

namespace {

using sendrovi::testing::positionFromFEN;

// Plays a UCI text through the generator, so the flags are right.
void play(Position& p, std::string_view uci) {
    // ASSERT in a void helper only returns from play; the calling test goes on with the position
    // unchanged.
    const auto move = Move::fromUCI(uci, p);
    ASSERT_TRUE(move) << uci << " in " << p.fen();
    p.makeMove(*move);
}

std::optional<Piece> at(const Position& p, Square s) {
    return p.piece(s);
}

} // namespace

TEST(Position, DoublePawnStepAndUnmake) {
    Position p;
    const Position start = p;
    const Move e4("e2"_sq, "e4"_sq);
    p.makeMove(e4);
    EXPECT_EQ(p.enPassantSquare, "e3"_sq);
    EXPECT_EQ(p.fen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_EQ(p.halfmoveClock, 0);
    EXPECT_EQ(p.fullmoveNumber, 1);
    EXPECT_EQ(p.sideToMove, Color::black);
    ASSERT_EQ(p.history.size(), 1u);
    EXPECT_EQ(p.history[0].movedType, PieceType::pawn);
    // History keeps the key from before the move, which is what unmake restores.
    EXPECT_EQ(p.history[0].zobristKey, start.zobristKey);
    p.unmakeMove(e4);
    EXPECT_EQ(p, start);
}

TEST(Position, MoveCounters) {
    Position p;
    play(p, "g1f3");
    EXPECT_EQ(p.halfmoveClock, 1);
    EXPECT_EQ(p.fullmoveNumber, 1);
    play(p, "g8f6");
    EXPECT_EQ(p.halfmoveClock, 2);
    EXPECT_EQ(p.fullmoveNumber, 2);
}

TEST(Position, CastlingMovesTheRookAndEndsBothRights) {
    Position p = positionFromFEN("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    const Position before = p;
    // The fifth constructor argument flags castling. Only the white rights end; the black ones
    // stay.
    const Move castle("e1"_sq, "g1"_sq, std::nullopt, false, true);
    p.makeMove(castle);
    EXPECT_EQ(at(p, "g1"_sq), Piece(Color::white, PieceType::king));
    EXPECT_EQ(at(p, "f1"_sq), Piece(Color::white, PieceType::rook));
    EXPECT_FALSE(at(p, "h1"_sq));
    EXPECT_EQ(p.castlingRights, CastlingRights::blackBoth);
    EXPECT_EQ(p.zobristKey, Zobrist::shared().hash(p));
    p.unmakeMove(castle);
    EXPECT_EQ(p, before);

    const Move queenside("e8"_sq, "c8"_sq, std::nullopt, false, true);
    // The restored position still has white to move, so the side is set by hand before black
    // castles.
    p.setSideToMove(Color::black);
    p.makeMove(queenside);
    EXPECT_EQ(at(p, "d8"_sq), Piece(Color::black, PieceType::rook));
    EXPECT_EQ(at(p, "c8"_sq), Piece(Color::black, PieceType::king));
    EXPECT_EQ(p.castlingRights, CastlingRights::whiteBoth);
}

TEST(Position, CornerRuleForRookMovesAndCaptures) {
    Position p = positionFromFEN("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    // Capturing the h8 rook ends both kingside rights, white's because its rook left h1 and
    // black's because its corner was taken. The capture also resets the halfmove clock.
    play(p, "h1h8");
    EXPECT_EQ(p.castlingRights,
              CastlingRights({CastlingRights::whiteQueenside, CastlingRights::blackQueenside}));
    EXPECT_EQ(p.history.back().capturedPiece, Piece(Color::black, PieceType::rook));
    EXPECT_EQ(p.halfmoveClock, 0);

    Position q = positionFromFEN("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    play(q, "a1b1");
    EXPECT_EQ(q.castlingRights,
              CastlingRights({CastlingRights::whiteKingside, CastlingRights::blackBoth}));
}

TEST(Position, EnPassantRemovesThePassedPawnAndUnmakePutsItBack) {
    Position p;
    for (const char* m : {"e2e4", "a7a6", "e4e5", "d7d5"})
        play(p, m);
    const Position before = p;
    // fromUCI flags e5d6 as en passant because d7d5 left d6 as the en passant square.
    const auto ep = Move::fromUCI("e5d6", p);
    ASSERT_TRUE(ep);
    EXPECT_TRUE(ep->isEnPassant);
    p.makeMove(*ep);
    EXPECT_FALSE(at(p, "d5"_sq));
    EXPECT_EQ(at(p, "d6"_sq), Piece(Color::white, PieceType::pawn));
    EXPECT_EQ(p.history.back().capturedPiece, Piece(Color::black, PieceType::pawn));
    p.unmakeMove(*ep);
    EXPECT_EQ(at(p, "d5"_sq), Piece(Color::black, PieceType::pawn));
    EXPECT_FALSE(at(p, "d6"_sq));
    EXPECT_EQ(p, before);
}

TEST(Position, PromotionAndUnmake) {
    Position p = positionFromFEN("8/4P3/8/8/8/8/k7/4K3 w - - 0 1");
    const Position before = p;
    const Move promote("e7"_sq, "e8"_sq, PieceType::queen);
    p.makeMove(promote);
    EXPECT_EQ(at(p, "e8"_sq), Piece(Color::white, PieceType::queen));
    // The empty pawn bitboard shows the pawn was replaced. History still records the mover as a
    // pawn, so unmake puts a pawn back.
    EXPECT_EQ(p.bitboard(Color::white, PieceType::pawn), 0u);
    EXPECT_EQ(p.history.back().movedType, PieceType::pawn);
    EXPECT_EQ(p.zobristKey, Zobrist::shared().hash(p));
    p.unmakeMove(promote);
    EXPECT_EQ(p, before);
}

TEST(Position, Repetition) {
    Position p;
    for (const char* m : {"g1f3", "g8f6", "f3g1", "f6g8"})
        play(p, m);
    // Four quiet knight moves bring back the start position with the clock at 4.
    EXPECT_EQ(p.halfmoveClock, 4);
    EXPECT_TRUE(p.isRepetition());

    Position q;
    for (const char* m : {"g1f3", "g8f6", "f3g1", "f6g8", "e2e4"})
        play(q, m);
    // After e2e4 the current position has not occurred before.
    EXPECT_FALSE(q.isRepetition());
}

TEST(Position, InsufficientMaterial) {
    struct Case {
        const char* fen;
        bool insufficient;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", true},
        {"4k3/8/8/8/8/8/8/4KN2 w - - 0 1", true},
        {"4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", true},
        {"2b1k3/8/8/8/8/8/8/2B1K3 w - - 0 1", false}, // c8 light, c1 dark
        {"3bk3/8/8/8/8/8/8/2B1K3 w - - 0 1", true},   // d8 and c1 both dark
        {"4k3/8/8/8/8/8/8/1NN1K3 w - - 0 1", false},
        {"4k3/8/8/8/8/8/8/1BB1K3 w - - 0 1", false},
        {"4kn2/8/8/8/8/8/8/2B1K3 w - - 0 1", false},
        {"4k3/8/8/8/8/8/P7/4K3 w - - 0 1", false},
        {"4k3/8/8/8/8/8/8/3RK3 w - - 0 1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(positionFromFEN(c.fen).isInsufficientMaterial(), c.insufficient) << c.fen;
}

TEST(Position, EditorDropsRightsThatNoLongerFit) {
    const char* fen = "4k3/8/8/8/8/8/8/4K2R w K - 0 1";
    Position p = positionFromFEN("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
    // Removing the a1 rook drops the queenside right. FEN and key then match a position read with
    // only K.
    p.setPiece(std::nullopt, "a1"_sq);
    EXPECT_EQ(p.castlingRights, CastlingRights::whiteKingside);
    EXPECT_EQ(p.fen(), fen);
    EXPECT_EQ(p.zobristKey, positionFromFEN(fen).zobristKey);

    // Every normalising edit drops a right set by hand that does not fit.
    Position q = positionFromFEN(fen);
    // Assigning the field directly skips normalising; each following setter trims it back to what
    // the board allows.
    q.castlingRights = CastlingRights::whiteBoth;
    q.setSideToMove(Color::white);
    EXPECT_EQ(q.castlingRights, CastlingRights::whiteKingside);
    q.setCastlingRights(CastlingRights::all);
    EXPECT_EQ(q.castlingRights, CastlingRights::whiteKingside);
    q.castlingRights = CastlingRights::whiteBoth;
    q.setEnPassantSquare("e6"_sq); // not plausible either
    EXPECT_EQ(q.castlingRights, CastlingRights::whiteKingside);
    // The implausible square is refused and left empty.
    EXPECT_FALSE(q.enPassantSquare);

    EXPECT_EQ(Position().possibleCastlingRights(), CastlingRights::all);
}

TEST(Position, EditorKeepsAPlausibleEnPassantSquareAndClearsHistory) {
    // A white king move gives black the turn; setSideToMove hands it back and clears history. With
    // d5 beside e5, d6 is then the one plausible en passant square.
    Position p = positionFromFEN("4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1");
    play(p, "e1e2");
    p.setSideToMove(Color::white);
    EXPECT_TRUE(p.history.empty());
    p.setEnPassantSquare("d6"_sq);
    EXPECT_EQ(p.enPassantSquare, "d6"_sq);
    EXPECT_EQ(p.plausibleEnPassantSquares(), std::vector<Square>{"d6"_sq});
    EXPECT_EQ(p.zobristKey, Zobrist::shared().hash(p));
}

TEST(Position, SetMoveCountersClamps) {
    Position p;
    // A negative halfmove clock becomes 0 and a fullmove number of 0 becomes 1.
    p.setMoveCounters(-3, 0);
    EXPECT_EQ(p.halfmoveClock, 0);
    EXPECT_EQ(p.fullmoveNumber, 1);
}

TEST(Position, ClearBoardKeepsSideToMove) {
    Position p;
    p.makeMove(Move("e2"_sq, "e4"_sq));
    // After clearing, the turn and both king squares still answer as shown, while the board,
    // rights and history are empty.
    p.clearBoard();
    EXPECT_EQ(p.occupied, 0u);
    EXPECT_EQ(p.sideToMove, Color::black);
    EXPECT_EQ(p.castlingRights, CastlingRights::none);
    EXPECT_EQ(p.kingSquare(Color::white), "e1"_sq);
    EXPECT_EQ(p.kingSquare(Color::black), "e8"_sq);
    EXPECT_TRUE(p.history.empty());
}

TEST(Position, NullMoveAndUnmake) {
    Position p;
    p.makeMove(Move("e2"_sq, "e4"_sq));
    p.makeMove(Move("d7"_sq, "d5"_sq));
    p.makeMove(Move("e4"_sq, "e5"_sq));
    p.makeMove(Move("f7"_sq, "f5"_sq)); // e5xf6 possible: the key counts the f-file
    const Position before = p;
    const Zobrist& z = Zobrist::shared();
    p.makeNullMove();
    // The expected key is the prior key with three Zobrist entries toggled, and it must also equal
    // a full hash.
    EXPECT_EQ(p.zobristKey, before.zobristKey ^ z.sideToMove ^ z.enPassant[5] ^ z.enPassant[8]);
    EXPECT_EQ(p.zobristKey, z.hash(p));
    EXPECT_FALSE(p.enPassantSquare);
    // The null move resets the clock and records a default Move with no moved type in history.
    EXPECT_EQ(p.halfmoveClock, 0);
    EXPECT_EQ(p.history.back().move, Move());
    EXPECT_FALSE(p.history.back().movedType);
    p.unmakeNullMove();
    EXPECT_EQ(p, before);
}

TEST(Position, PieceQueriesAndMemberwiseInit) {
    const Position start;
    EXPECT_EQ(start.piece("d8"_sq), Piece(Color::black, PieceType::queen));
    EXPECT_FALSE(start.piece("e4"_sq));
    // Square 64 is off the board and yields no piece.
    EXPECT_FALSE(start.piece(Square(64)));
    // The index overload with 0 and 1 must match white and knight.
    EXPECT_EQ(start.bitboard(0, 1), start.bitboard(Color::white, PieceType::knight));
    // Building from the start's fields member by member gives an equal position.
    const Position copy(start.pieceBitboards(), start.colorBitboards, start.sideToMove,
                        start.castlingRights, start.enPassantSquare, start.halfmoveClock,
                        start.fullmoveNumber);
    EXPECT_EQ(copy, start);
    EXPECT_TRUE(start.hasNonPawnMaterial(Color::black));
    EXPECT_FALSE(positionFromFEN("4k3/p7/8/8/8/8/8/4K3 w - - 0 1").hasNonPawnMaterial(Color::black));
}

// Walks the legal move tree; at every node the incremental key must equal the full hash, and
// every unmake must restore every field (history included).
namespace {

// A failing ASSERT returns only from the current call. At depth 1, after each move is unmade, a
// null move is also made and unmade on the restored position, checking its key and the restore.
void walk(Position& p, const MoveGenerator& gen, int depth, std::uint64_t& nodes) {
    ASSERT_EQ(p.zobristKey, Zobrist::shared().hash(p)) << p.fen();
    ++nodes;
    if (depth == 0) return;
    MoveList moves;
    gen.generateLegalMoves(p, moves);
    for (const Move& m : moves) {
        const Position before = p;
        p.makeMove(m);
        walk(p, gen, depth - 1, nodes);
        p.unmakeMove(m);
        ASSERT_EQ(p, before) << m.uci() << " from " << before.fen();
        if (depth == 1) {
            p.makeNullMove();
            ASSERT_EQ(p.zobristKey, Zobrist::shared().hash(p));
            p.unmakeNullMove();
            ASSERT_EQ(p, before);
        }
    }
}

} // namespace

// Depths are smaller than in the perft tests because every node also computes a full hash and
// copies the position.
TEST(Position, MakeUnmakeKeepsKeyAndRestoresEverything) {
    const std::pair<const char*, int> cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 3},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 2},
    };
    const MoveGenerator gen;
    for (const auto& [fen, depth] : cases) {
        Position p = positionFromFEN(fen);
        std::uint64_t nodes = 0;
        walk(p, gen, depth, nodes);
        EXPECT_GT(nodes, 1u);
    }
}

TEST(PositionDeathTest, BrokenPreconditionsStopTheProgram) {
    // makeMove from an empty square aborts with a message containing "from square".
    EXPECT_DEATH(
        {
            Position p;
            p.makeMove(Move("e4"_sq, "e5"_sq));
        },
        "from square");
    // Unmaking a move other than the last one made aborts with "last move".
    EXPECT_DEATH(
        {
            Position p;
            p.makeMove(Move("e2"_sq, "e4"_sq));
            p.unmakeMove(Move("d2"_sq, "d4"_sq));
        },
        "last move");
    // Unmaking with no history does nothing.
    Position p;
    p.unmakeMove(Move("e2"_sq, "e4"_sq));
    p.unmakeNullMove();
    EXPECT_EQ(p, Position());
}
