#pragma once

// The learned evaluation: 768 piece-square inputs seen from each side, one hidden layer of
// 256 or 512 neurons in 16-bit lanes, clipped to 0...255, one linear output scaled to
// centipawns. Immutable after loading and shared by reference between threads.
//
// Weights file "TBNN" (little-endian, no padding):
//   0   magic "TBNN"            4   version = 1           8   hidden size H (256 or 512)
//   12  768 x H int16 feature weights, row of input i contiguous
//       H int16 feature bias, 2 x H int16 output weights (side to move first), int32 bias
// Total 1542 x H + 16 bytes.
//
// Feature index seen from perspective p of a piece of colour c, type t on square s:
//   (c == p ? 0 : 384) + 64 * t + (p == White ? s : s ^ 56)

#include "evaluation/NNUEVector.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sendrovi {

struct Position;

class NNUENetwork {
public:
    static constexpr int inputs = 768;
    static constexpr std::array<int, 2> supportedHiddenSizes = {256, 512};
    static constexpr int defaultHidden = 256;
    // Describes the built-in network for display; replaced together with the network.
    static constexpr std::string_view embeddedDescription =
        "v4: v3 weitertrainiert auf 15,0 Mio. Stellungen aus Partien von v1 bis v3, +89,0 "
        "\u00B1 35,1 Elo gegen v3";

    static constexpr std::size_t expectedFileSize(int hidden) {
        return 1542 * static_cast<std::size_t>(hidden) + 16;
    }

    struct LoadError {
        enum class Kind {
            wrongSize, // header valid, byte count differs from 1542 x H + 16
            badHeader, // under 12 bytes, wrong magic, version not 1 or H not 256/512
            readFailed // the file could not be read (only when loading from a path)
        };
        Kind kind;
        std::size_t expected = 0;
        std::size_t actual = 0;
        std::string systemMessage; // readFailed: why, in German

        std::string germanDescription() const;
        friend bool operator==(const LoadError&, const LoadError&) = default;
    };

    struct LoadResult {
        std::shared_ptr<const NNUENetwork> network; // set on success
        std::optional<LoadError> error;             // set on failure
    };

    // Parses a weights file held in memory.
    static LoadResult fromData(std::span<const std::uint8_t> data);
    // Reads a weights file; its size is checked against the header before it is read whole.
    static LoadResult fromFile(const std::filesystem::path& path);

    // The built-in network, decoded once from the base64 text the library carries; null when
    // there is none or it cannot be decoded. Then the engine uses the classic evaluation.
    static const std::shared_ptr<const NNUENetwork>& embedded();
    // Decodes base64 text (characters outside the alphabet ignored) and loads it; null on any
    // failure. This is how `embedded()` is built.
    static std::shared_ptr<const NNUENetwork> fromBase64(std::string_view text);

    static constexpr int featureIndex(int perspective, int color, int type, int square) {
        return (color == perspective ? 0 : 384) + 64 * type +
               (perspective == 0 ? square : square ^ 56);
    }

    // Full evaluation in centipawns from the side to move's view. Allocates nothing.
    int evaluate(const Position& position) const;
    int evaluate(const std::array<std::uint64_t, 12>& pieceBoards, int sideToMove) const;

    int hidden() const { return hidden_; }
    int chunks() const { return chunks_; }
    const nnue::Lanes* featureRow(int index) const {
        return featureWeights_.get() + index * chunks_;
    }
    const nnue::Lanes* featureBias() const { return featureBias_.get(); }
    const nnue::Lanes* outputWeights() const { return outputWeights_.get(); }
    std::int32_t outputBias() const { return outputBias_; }

    // Fills `accumulator` (chunks vectors) with the hidden layer of the given perspective.
    void refreshAccumulator(const std::array<std::uint64_t, 12>& pieceBoards, int perspective,
                            nnue::Lanes* accumulator) const;
    // Centipawns from the two accumulators (side to move's, then the other side's).
    int output(const nnue::Lanes* us, const nnue::Lanes* them) const;

    NNUENetwork(const NNUENetwork&) = delete;
    NNUENetwork& operator=(const NNUENetwork&) = delete;

private:
    NNUENetwork() = default;

    int hidden_ = 0;
    int chunks_ = 0;
    std::unique_ptr<nnue::Lanes[]> featureWeights_;
    std::unique_ptr<nnue::Lanes[]> featureBias_;
    std::unique_ptr<nnue::Lanes[]> outputWeights_;
    std::int32_t outputBias_ = 0;
};

} // namespace sendrovi
