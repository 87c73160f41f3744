/*
 * Builds weights files in the byte layout that NNUENetwork::fromData reads. The layout is a 4-byte
 * tag, then version and hidden size as 32-bit little-endian, then 768×hidden feature weights,
 * hidden biases and 2×hidden output weights as 16-bit values, then a 32-bit output bias.
 * NetworkSpec supplies every value through a function so that a test can set single weights, while
 * randomNetworkBytes fills everything from a seeded generator. referenceEvaluate reads those same
 * bytes directly, without the loader, to give the score the vectorised code must match.
 */
#pragma once

// Builders of weights files for the network tests, and a plain scalar evaluation of the
// network formula to compare the vectorised code against.

#include "evaluation/NNUENetwork.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace sendrovi::evaltest {

// The defaults give a network of 256 lanes with every weight and bias zero.
struct NetworkSpec {
    int hidden = 256;
    std::function<std::int16_t(int input, int lane)> featureWeight = [](int, int) { return 0; };
    std::function<std::int16_t(int lane)> featureBias = [](int) { return 0; };
    // lane 0 ... 2H - 1: the side to move's half first.
    std::function<std::int16_t(int lane)> outputWeight = [](int) { return 0; };
    std::int32_t outputBias = 0;
};

// Writes the low byte first; any bits above `size` bytes are dropped.
inline void putLE(std::vector<std::uint8_t>& bytes, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline std::vector<std::uint8_t>
networkBytes(const NetworkSpec& spec, std::uint32_t headerHidden = 0, std::uint32_t version = 1) {
    std::vector<std::uint8_t> bytes = {'T', 'B', 'N', 'N'};
    putLE(bytes, version, 4);
    putLE(bytes, headerHidden ? headerHidden : static_cast<std::uint32_t>(spec.hidden), 4);
    for (int input = 0; input < 768; ++input)
        for (int lane = 0; lane < spec.hidden; ++lane)
            putLE(bytes, static_cast<std::uint16_t>(spec.featureWeight(input, lane)), 2);
    for (int lane = 0; lane < spec.hidden; ++lane)
        putLE(bytes, static_cast<std::uint16_t>(spec.featureBias(lane)), 2);
    for (int lane = 0; lane < 2 * spec.hidden; ++lane)
        putLE(bytes, static_cast<std::uint16_t>(spec.outputWeight(lane)), 2);
    putLE(bytes, static_cast<std::uint32_t>(spec.outputBias), 4);
    return bytes;
}

inline std::shared_ptr<const NNUENetwork> makeNetwork(const NetworkSpec& spec) {
    // Keeps only the network member of the load result.
    return NNUENetwork::fromData(networkBytes(spec)).network;
}

// Weights drawn over the full 16-bit range, so accumulators wrap around often.
inline std::vector<std::uint8_t> randomNetworkBytes(int hidden, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes = {'T', 'B', 'N', 'N'};
    putLE(bytes, 1, 4);
    putLE(bytes, static_cast<std::uint32_t>(hidden), 4);
    std::uniform_int_distribution<int> any(-32768, 32767);
    // For hidden = 256 this is 196608 + 256 + 512 = 197376 sixteen-bit values.
    const std::size_t values = 768 * hidden + hidden + 2 * hidden;
    for (std::size_t i = 0; i < values; ++i)
        putLE(bytes, static_cast<std::uint16_t>(any(random)), 2);
    // The output bias spans about ±32.8 million, which still fits in 32 bits.
    putLE(bytes, static_cast<std::uint32_t>(any(random) * 1000), 4);
    return bytes;
}

// The network formula lane by lane, straight from the file bytes: 16-bit wrap-around
// accumulators, clamp 0..255, 64-bit output sum.
inline int referenceEvaluate(const std::vector<std::uint8_t>& file,
                             const std::array<std::uint64_t, 12>& boards, int sideToMove) {
    const auto read16 = [&](std::size_t offset) {
        return static_cast<std::int16_t>(file[offset] | file[offset + 1] << 8);
    };
    // Reads the hidden size from header bytes 8 and 9, its low 16 bits.
    const int hidden = file[8] | file[9] << 8;
    // The 12 header bytes are tag, version and hidden size; each of the 768 inputs takes 2 bytes
    // per lane. For hidden = 256 the biases start at byte 393228.
    const std::size_t biasOffset = 12 + 1536 * static_cast<std::size_t>(hidden);
    const std::size_t outputOffset = biasOffset + 2 * hidden;
    // The output weights are 2·hidden lanes of 2 bytes each.
    const std::size_t outputBiasOffset = outputOffset + 4 * hidden;
    const std::int32_t outputBias =
        static_cast<std::int32_t>(file[outputBiasOffset] | file[outputBiasOffset + 1] << 8 |
                                  file[outputBiasOffset + 2] << 16 |
                                  static_cast<std::uint32_t>(file[outputBiasOffset + 3]) << 24);
    std::int64_t sum = 0;
    for (int half = 0; half < 2; ++half) {
        // Half 0 uses the side to move's perspective, which matches the lane order in NetworkSpec.
        const int perspective = half == 0 ? sideToMove : 1 - sideToMove;
        for (int lane = 0; lane < hidden; ++lane) {
            std::int32_t value = read16(biasOffset + 2 * lane);
            for (int color = 0; color < 2; ++color)
                for (int type = 0; type < 6; ++type)
                    for (int square = 0; square < 64; ++square)
                        if (boards[color * 6 + type] >> square & 1) {
                            const int input =
                                NNUENetwork::featureIndex(perspective, color, type, square);
                            value +=
                                read16(12 + 2 * (static_cast<std::size_t>(input) * hidden + lane));
                        }
            // Wraps to 16 bits like the accumulator does. For example, a sum of 40000 becomes
            // -25536 and is then clamped to 0.
            const std::int16_t wrapped =
                static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
            const std::int64_t clamped = wrapped < 0 ? 0 : wrapped > 255 ? 255 : wrapped;
            sum += clamped * read16(outputOffset + 2 * (half * hidden + lane));
        }
    }
    // Integer division truncates toward zero. For example, sum + bias = 40800 gives
    // 40800·400/16320 = 1000.
    return static_cast<int>((sum + outputBias) * 400 / 16320);
}

} // namespace sendrovi::evaltest
