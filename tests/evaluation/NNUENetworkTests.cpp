/*
 * Tests NNUENetwork loading and scoring, plus the encoding of training records. Byte images come
 * from the synthetic-network helpers, either random or shaped by a NetworkSpec with chosen biases
 * and weight functions; fromData, fromFile and fromBase64 turn them into a network or a LoadError
 * whose kind, sizes and German description are checked. Networks built with known weights are
 * scored against hand-derived values, a scalar reference, colour mirroring and the 16-bit lane
 * wrap-around. Evaluation and SearchEngine are checked to use the network and to keep its scores
 * below the mate range, and NNUETrainingRecord::encode is checked byte by byte and against
 * malformed lines.
 */
#include "SyntheticNetwork.h"
#include "TestPositions.h"
#include "evaluation/Evaluation.h"
#include "evaluation/NNUENetwork.h"
#include "evaluation/NNUETrainingRecord.h"
#include "rules/Position.h"
#include "search/SearchEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace sendrovi;
using sendrovi::evaltest::colourMirror;
using sendrovi::testing::positionFromFEN;
using sendrovi::evaltest::makeNetwork;
using sendrovi::evaltest::networkBytes;
using sendrovi::evaltest::NetworkSpec;

namespace {

using LoadError = NNUENetwork::LoadError;

// Shared by several tests below: the start position, two busy middlegames, a rook endgame and bare
// kings.
const char* const samplePositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 b - - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "4k3/8/8/8/8/8/8/4K3 b - - 0 1",
};

TEST(NNUENetwork, ExpectedFileSizes) {
    // These sizes recur in the wrong-size errors below as the expected byte counts.
    EXPECT_EQ(NNUENetwork::expectedFileSize(256), 394768u);
    EXPECT_EQ(NNUENetwork::expectedFileSize(512), 789520u);
}

// Each broken image must give badHeader with the same text, not wrongSize, so the header is judged
// before the length: an image cut to 11 bytes, a changed first byte, two images built with
// different header arguments, and an empty buffer.
TEST(NNUENetwork, RejectsBadHeaders) {
    const std::vector<std::uint8_t> good = networkBytes({});
    std::vector<std::vector<std::uint8_t>> bad;
    bad.emplace_back(good.begin(), good.begin() + 11);
    bad.push_back(good);
    bad.back()[0] = 'X';
    bad.push_back(networkBytes({}, 0, 2));
    bad.push_back(networkBytes({}, 384));
    bad.emplace_back();
    for (const auto& bytes : bad) {
        const auto result = NNUENetwork::fromData(bytes);
        EXPECT_EQ(result.network, nullptr);
        ASSERT_TRUE(result.error.has_value());
        EXPECT_EQ(result.error->kind, LoadError::Kind::badHeader);
        EXPECT_EQ(result.error->germanDescription(),
                  "Keine Halvmark-Netzdatei (TBNN, Version 1, 256 oder 512 Neuronen).");
    }
}

TEST(NNUENetwork, RejectsWrongSizes) {
    std::vector<std::uint8_t> shortFile = networkBytes({});
    shortFile.pop_back();
    auto result = NNUENetwork::fromData(shortFile);
    ASSERT_TRUE(result.error.has_value());
    // LoadError compares by kind, expected size and actual size; a file one byte short reports
    // 394768 expected against 394767 found.
    EXPECT_EQ(*result.error, (LoadError{LoadError::Kind::wrongSize, 394768, 394767, {}}));
    EXPECT_EQ(result.error->germanDescription(), "Netzdatei hat 394767 statt 394768 Bytes.");

    NetworkSpec big;
    big.hidden = 512;
    std::vector<std::uint8_t> bytes = networkBytes(big);
    EXPECT_NE(NNUENetwork::fromData(bytes).network, nullptr);
    // Bytes 8 and 9 hold the hidden size little-endian, so 0 and 1 read as 256, and the 512-sized
    // file is now measured against the 256 size.
    bytes[8] = 0;
    bytes[9] = 1; // the header now claims 256
    result = NNUENetwork::fromData(bytes);
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(*result.error, (LoadError{LoadError::Kind::wrongSize, 394768, 789520, {}}));
}

// Names a file in the temp directory after the process id and a running counter, so test processes
// and instances do not collide; the file is removed when the object is destroyed.
class TemporaryFile {
public:
    TemporaryFile()
        : path_(std::filesystem::temp_directory_path() /
                ("halvmark-net-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
    }
    ~TemporaryFile() { std::filesystem::remove(path_); }
    const std::filesystem::path& path() const { return path_; }
    void write(const std::vector<std::uint8_t>& bytes) const {
        // ofstream truncates on open, so each write replaces the file's whole content.
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

TEST(NNUENetwork, LoadsFromFileAndChecksTheSizeFirst) {
    NetworkSpec spec;
    // An output bias of 16320 alone scores 400 for the side to move, which is what the loaded
    // network must give.
    spec.outputBias = 16320;
    TemporaryFile file;
    file.write(networkBytes(spec));
    const auto loaded = NNUENetwork::fromFile(file.path());
    ASSERT_NE(loaded.network, nullptr);
    EXPECT_EQ(loaded.network->evaluate(Position()), 400);

    // A huge (sparse) file with a valid header is refused without being read.
    const std::vector<std::uint8_t> bytes = networkBytes(spec);
    const std::vector<std::uint8_t> header(bytes.begin(), bytes.begin() + 12);
    file.write(header);
    // resize_file makes a 16 GiB file that is mostly holes; the error must report that full size,
    // which shows the size was taken from the file system and not by reading.
    std::filesystem::resize_file(file.path(), std::uintmax_t{1} << 34);
    const auto huge = NNUENetwork::fromFile(file.path());
    ASSERT_TRUE(huge.error.has_value());
    EXPECT_EQ(*huge.error,
              (LoadError{LoadError::Kind::wrongSize, 394768, std::size_t{1} << 34, {}}));

    // This shrinks the file to two bytes, too short for a header.
    file.write({'T', 'B'});
    EXPECT_EQ(NNUENetwork::fromFile(file.path()).error->kind, LoadError::Kind::badHeader);

    const auto missing = NNUENetwork::fromFile(file.path().string() + "-missing");
    ASSERT_TRUE(missing.error.has_value());
    EXPECT_EQ(missing.error->kind, LoadError::Kind::readFailed);
    EXPECT_EQ(
        missing.error->germanDescription().rfind("Netzdatei konnte nicht gelesen werden: ", 0), 0u);
    // What is not a regular file is refused before it is read: a FIFO would block for ever.
    const auto folder = NNUENetwork::fromFile(std::filesystem::temp_directory_path());
    ASSERT_TRUE(folder.error.has_value());
    EXPECT_EQ(folder.error->germanDescription(),
              "Netzdatei konnte nicht gelesen werden: Keine reguläre Datei.");
}

TEST(NNUENetwork, BuiltInNetworkDecodesOnceAndScoresSanely) {
    const auto& network = NNUENetwork::embedded();
    ASSERT_NE(network, nullptr);
    // A second call must return the same object, showing the decoded network is kept and shared.
    EXPECT_EQ(NNUENetwork::embedded().get(), network.get()); // decoded once, then shared
    EXPECT_EQ(network->hidden(), NNUENetwork::defaultHidden);
    EXPECT_FALSE(NNUENetwork::embeddedDescription.empty());

    // The start position is about level, and a queen up is clearly better, far below the
    // mate range either way.
    const int start = network->evaluate(Position());
    // These bounds only demand plausible scores from the built-in weights, not exact values.
    EXPECT_LT(std::abs(start), 100);
    const int queenUp =
        network->evaluate(positionFromFEN("rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
    EXPECT_GT(queenUp, 500);
    EXPECT_LT(queenUp, Evaluation::mateThreshold);
    const int queenDown =
        network->evaluate(positionFromFEN("rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1"));
    EXPECT_LT(queenDown, -500);
}

TEST(NNUENetwork, Base64TextDecodes) {

    NetworkSpec spec;
    spec.outputBias = 16320;
    const std::vector<std::uint8_t> bytes = networkBytes(spec);
    static constexpr char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Standard base64: three bytes form a 24-bit group split into four 6-bit indices, and a
    // missing second or third byte becomes '=' padding.
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t group = bytes[i] << 16 |
                                    (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                                    (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        text += alphabet[group >> 18 & 63];
        text += alphabet[group >> 12 & 63];
        text += i + 1 < bytes.size() ? alphabet[group >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? alphabet[group & 63] : '=';
        // Lines are 76 characters plus a newline; since 76 is a multiple of 4, the size reaches 76
        // modulo 77 exactly at the end of each line.
        if (text.size() % 77 == 76) text += '\n'; // line breaks are ignored
    }
    const auto network = NNUENetwork::fromBase64(text);
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->evaluate(Position()), 400);
    EXPECT_EQ(NNUENetwork::fromBase64("VEJOTg=="), nullptr); // "TBNN" alone
}

TEST(NNUENetwork, SyntheticNetworksGiveTheirKnownValues) {
    const Position start;
    NetworkSpec zero;
    EXPECT_EQ(makeNetwork(zero)->evaluate(start), 0);
    for (const char* fen : samplePositions)
        EXPECT_EQ(makeNetwork(zero)->evaluate(positionFromFEN(fen)), 0);

    NetworkSpec bias;
    bias.outputBias = 16320;
    for (const char* fen : samplePositions)
        EXPECT_EQ(makeNetwork(bias)->evaluate(positionFromFEN(fen)), 400);

    for (int hidden : {256, 512}) {
        NetworkSpec ones;
        ones.hidden = hidden;
        // With every weight 1 the scores depend on the hidden size, 401 for 256 and 803 for 512.
        ones.featureWeight = [](int, int) { return 1; };
        ones.outputWeight = [](int) { return 1; };
        EXPECT_EQ(makeNetwork(ones)->evaluate(start), hidden == 256 ? 401 : 803);
    }

    NetworkSpec ownPieces;
    // Only features of the side to move's own pieces (inputs below 384) count, and only lanes
    // below 256 reach the output, so the score follows the mover's piece count: 16 pieces on 256
    // lanes give 16 × 256 × 400 / 16320, rounded down to 100, and a lone king gives 256 × 400 /
    // 16320 = 6.
    ownPieces.featureWeight = [](int input, int) { return input < 384 ? 1 : 0; };
    ownPieces.outputWeight = [](int lane) { return lane < 256 ? 1 : 0; };
    const auto network = makeNetwork(ownPieces);
    EXPECT_EQ(network->evaluate(start), 100);
    EXPECT_EQ(network->evaluate(positionFromFEN("rnbqkbnr/pppppppp/8/8/8/8/8/4K3 w kq - 0 1")), 6);
    // Black to move with all Black's pieces and White's lone king gives 100, like the start
    // position.
    EXPECT_EQ(network->evaluate(positionFromFEN("4k3/8/8/8/8/8/PPPPPPPP/RNBQKBNR b KQ - 0 1")), 6);
}

TEST(NNUENetwork, MatchesTheScalarFormulaWithWrapAround) {
    for (int hidden : {256, 512}) {
        const std::vector<std::uint8_t> bytes = evaltest::randomNetworkBytes(hidden, 11 + hidden);
        const auto network = NNUENetwork::fromData(bytes).network;
        ASSERT_NE(network, nullptr);
        for (const char* fen : samplePositions) {
            const Position position = positionFromFEN(fen);
            // referenceEvaluate recomputes the score straight from the raw bytes, piece bitboards
            // and side index, with the same wrap-around.
            EXPECT_EQ(network->evaluate(position),
                      evaltest::referenceEvaluate(bytes, position.pieceBoards,
                                                  static_cast<int>(position.sideToMove)))
                << fen;
        }
    }
}

TEST(NNUENetwork, ColourMirrorLeavesTheResultUnchanged) {
    const auto network = NNUENetwork::fromData(evaltest::randomNetworkBytes(256, 5)).network;
    for (const char* fen : samplePositions) {
        // Swapping colours and side to move must give the same score for the side to move.
        const std::string mirrored = colourMirror(fen);
        EXPECT_EQ(network->evaluate(positionFromFEN(fen)), network->evaluate(positionFromFEN(mirrored))) << fen;
    }
}

TEST(NNUENetwork, AccumulatorLanesWrapAroundBeforeClamping) {
    // Each white pawn adds 20000 to lane 0 of White's view: eight pawns wrap to 160000 - 2 x 65536
    // = 28928, clamped to 255. Without wrap-around lane 0 would saturate the same way, so also
    // check a sum that wraps into the negative range: 3 pawns = 60000 -> -5536 -> 0.
    NetworkSpec spec;
    spec.featureWeight = [](int input, int lane) { return input < 64 && lane == 0 ? 20000 : 0; };
    spec.outputWeight = [](int lane) { return lane == 0 ? 64 : 0; };
    const auto network = makeNetwork(spec);
    EXPECT_EQ(network->evaluate(positionFromFEN("4k3/8/8/8/8/8/PPPPPPPP/4K3 w - - 0 1")),
              255 * 64 * 400 / 16320);
    EXPECT_EQ(network->evaluate(positionFromFEN("4k3/8/8/8/8/8/PPP5/4K3 w - - 0 1")), 0);
    EXPECT_EQ(network->evaluate(positionFromFEN("4k3/8/8/8/8/8/P7/4K3 w - - 0 1")), 255 * 64 * 400 / 16320);
}

TEST(NNUENetwork, EvaluationUsesTheNetworkAndScalesEndgames) {
    NetworkSpec bias;
    bias.outputBias = 16320; // 400 for the side to move, whatever the position
    const Evaluation evaluation(EvalWeights::standard(), makeNetwork(bias));
    // With this bias every position scores 400 for the side to move before Evaluation scales it.
    EXPECT_EQ(evaluation.evaluate(Position()), 400);
    // King and bishop against king, either side to move: the strong side is the side to move
    // (White's view +400 or -400 before scaling), so 400 / 8 for a pawnless minor lead.
    EXPECT_EQ(evaluation.evaluate(positionFromFEN("8/8/4k3/8/8/2B5/4K3/8 w - - 0 1")), 50);
    // Black to move: White's view -400, so Black counts as the strong side; without pawns and
    // with less material than White it is scaled as well.
    EXPECT_EQ(evaluation.evaluate(positionFromFEN("8/8/4k3/8/8/2B5/4K3/8 b - - 0 1")), 50);
    // A rook lead is not scaled.
    EXPECT_EQ(evaluation.evaluate(positionFromFEN("8/8/4k3/8/8/2R5/4K3/8 w - - 0 1")), 400);
}

TEST(NNUENetwork, EvaluationStaysBelowTheMateThreshold) {
    // A file that passes every header check may still say anything: 30000 or 1,000,000
    // centipawns for the side to move.
    for (const std::int32_t bias : {16320 * 30000, -16320 * 30000, 2'000'000'000}) {
        NetworkSpec spec;
        spec.outputBias = bias;
        const Evaluation evaluation(EvalWeights::standard(), makeNetwork(spec));
        for (const Position& position :
             {Position(), positionFromFEN("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1")}) {
            const int score = evaluation.evaluate(position);
            // Each score is clamped to plus or minus maxStaticScore by sign and must not count as
            // a checkmate score.
            EXPECT_EQ(score, bias > 0 ? Evaluation::maxStaticScore : -Evaluation::maxStaticScore);
            EXPECT_FALSE(Evaluation::isCheckmateScore(score));
        }
        // A depth-3 search with the same network must not report a mate either.
        SearchEngine engine(false, 1, EvalWeights::standard(), makeNetwork(spec), nullptr, {});
        const SearchResult result =
            engine.solve(Position(), 3, std::nullopt, std::nullopt, std::nullopt, 1);
        EXPECT_FALSE(result.isMate) << result.score;
        EXPECT_FALSE(result.mateInMoves);
    }
}

TEST(NNUETrainingRecord, EncodesTheStartPosition) {
    const auto record = NNUETrainingRecord::encode(
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 | 35 | 1");
    ASSERT_TRUE(record.has_value());
    // Each of the first 32 slots is a 16-bit little-endian feature: piece type times 64 plus
    // square for the side to move's pieces, and 384 more for the opponent's.
    const auto slot = [&](int i) { return (*record)[2 * i] | (*record)[2 * i + 1] << 8; };
    EXPECT_EQ(slot(0), 8);                  // white pawn a2, own piece
    EXPECT_EQ(slot(8), 64 + 1);             // white knight b1
    EXPECT_EQ(slot(16), 384 + 48);          // black pawn a7, opponent's piece
    EXPECT_EQ(slot(31), 384 + 5 * 64 + 60); // black king e8
    // Bytes 64 and 65 hold the score little-endian (35), byte 66 the result for the side to move
    // (2 for a win), and byte 67 the number of pieces.
    EXPECT_EQ((*record)[64], 0x23);
    EXPECT_EQ((*record)[65], 0x00);
    EXPECT_EQ((*record)[66], 2);
    EXPECT_EQ((*record)[67], 32);

    const auto black = NNUETrainingRecord::encode(
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1 | 35 | 1");
    ASSERT_TRUE(black.has_value());
    // With Black to move the score and result flip: -35 is 0xFFDD, and White's win is 0 for Black.
    EXPECT_EQ((*black)[64], 0xDD); // -35
    EXPECT_EQ((*black)[65], 0xFF);
    EXPECT_EQ((*black)[66], 0);
    EXPECT_EQ((*black)[0] | (*black)[1] << 8, 384 + 48); // white pawn a2 seen from Black: a7
}

TEST(NNUETrainingRecord, FewPiecesClampedScoresAndDraws) {
    const auto record = NNUETrainingRecord::encode("4k3/8/8/8/8/8/8/4K3 w - - 0 1 | -99999 | 0.5");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)[67], 2);
    // Slots with no piece are filled with 0xFF bytes, up to byte 63.
    EXPECT_EQ((*record)[4], 0xFF); // slot 2 unused
    EXPECT_EQ((*record)[63], 0xFF);
    // -99999 is clamped to -32000; the draw result 0.5 encodes as 1 and a loss for White to move
    // as 0.
    EXPECT_EQ(static_cast<std::int16_t>((*record)[64] | (*record)[65] << 8), -32000);
    EXPECT_EQ((*record)[66], 1);
    EXPECT_EQ((*NNUETrainingRecord::encode("4k3/8/8/8/8/8/8/4K3 w - - 0 1 | +5 | 0"))[66], 0);
}

TEST(NNUETrainingRecord, RejectsMalformedLines) {
    const char* lines[] = {
        "4k3/8/8/8/8/8/8/4K3 w - - 0 1 | 35",        "4k3/8/8/8/8/8/8/4K3 w - - 0 1 | 35 | 1 | 1",
        "4k3/8/8/8/8/8/8/4K3 w - - 0 1|35|1",        "4k3/8/8/8/8/8/8/4K3 w - - 0 1 |  35 | 1",
        "4k3/8/8/8/8/8/8/4K3 w - - 0 1 | 3.5 | 1",   "4k3/8/8/8/8/8/8/4K3 w - - 0 1 | +-35 | 1",
        "4k3/8/8/8/8/8/8/4K3 w - - 0 1 | 35 | 1 ",   "4k3/8/8/8/8/8/8/4K3 w - - 0 1 |  | 1",
        "4k3/8/8/8/8/8/8/4K3 w - - 0 1 | 35 | draw", "4k3/8/8/8/8/8/8/4K4 w - - 0 1 | 35 | 1",
    };
    // The line must have exactly three fields joined by " | ", a whole score with at most one
    // sign, a result from the accepted set, no trailing space, and a FEN with valid ranks; the
    // last line fails on a rank of nine squares.
    for (const char* line : lines)
        EXPECT_FALSE(NNUETrainingRecord::encode(line).has_value()) << line;
}

} // namespace
