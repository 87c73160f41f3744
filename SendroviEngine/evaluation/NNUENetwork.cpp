/*
 * Loads the network's weights from memory, a file or base64 text, and computes its evaluation.
 * Every loader ends in `fromData`, which checks the header and the exact size. It then copies the
 * feature weights, feature bias and output weights into lane arrays in file order and reads the
 * output bias last. Evaluation fills one accumulator per perspective with `refreshAccumulator` and
 * passes both to `output`; `withChunks` turns the chunk count into a template argument for each.
 * No method shown here changes a network after `fromData` returns.
 */
#include "evaluation/NNUENetwork.h"

#include "evaluation/EmbeddedNetwork.h"
#include "rules/BoundedFileReader.h"
#include "rules/Position.h"

#include <bit>
#include <vector>

namespace sendrovi {

// The weights file is little-endian and is copied into the lanes byte for byte.
static_assert(std::endian::native == std::endian::little, "weights are stored little-endian");

namespace {

constexpr std::size_t headerSize = 12;

std::uint32_t readUInt32(std::span<const std::uint8_t> data, std::size_t offset) {
    // Reads little-endian regardless of host order: the bytes 01 00 00 00 give 1.
    return static_cast<std::uint32_t>(data[offset]) |
           static_cast<std::uint32_t>(data[offset + 1]) << 8 |
           static_cast<std::uint32_t>(data[offset + 2]) << 16 |
           static_cast<std::uint32_t>(data[offset + 3]) << 24;
}

// The hidden size named by a valid header, or nullopt.
std::optional<int> hiddenSizeFromHeader(std::span<const std::uint8_t> data) {
    // The checks run in this order: length, magic, version 1, then hidden size. Only 256 or 512
    // gets through, so later size arithmetic sees just these two values.
    if (data.size() < headerSize) return std::nullopt;
    if (data[0] != 'T' || data[1] != 'B' || data[2] != 'N' || data[3] != 'N') return std::nullopt;
    if (readUInt32(data, 4) != 1) return std::nullopt;
    const std::uint32_t hidden = readUInt32(data, 8);
    if (hidden != 256 && hidden != 512) return std::nullopt;
    return static_cast<int>(hidden);
}

NNUENetwork::LoadResult failure(NNUENetwork::LoadError error) {
    return {nullptr, std::move(error)};
}

NNUENetwork::LoadError badHeader() {
    return {NNUENetwork::LoadError::Kind::badHeader, 0, 0, {}};
}

NNUENetwork::LoadError readFailed(std::string reason) {
    return {NNUENetwork::LoadError::Kind::readFailed, 0, 0, std::move(reason)};
}

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Every four sextets become three bytes. Characters outside the alphabet, including '=' padding
// and line breaks, are skipped. A single leftover sextet holds fewer than 8 bits and is rejected.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t buffer = 0;
    int sextets = 0;
    for (char c : text) {
        const int value = base64Value(c);
        if (value < 0) continue;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        if (++sextets == 4) {
            bytes.push_back(static_cast<std::uint8_t>(buffer >> 16));
            bytes.push_back(static_cast<std::uint8_t>(buffer >> 8));
            bytes.push_back(static_cast<std::uint8_t>(buffer));
            buffer = 0;
            sextets = 0;
        }
    }
    if (sextets == 1) return std::nullopt;
    // Two leftover sextets are 12 bits: the top 8 form one byte, and the shift by 4 drops the
    // padding bits. Three sextets are 18 bits, giving two bytes through shifts of 10 and 2.
    if (sextets == 2) bytes.push_back(static_cast<std::uint8_t>(buffer >> 4));
    if (sextets == 3) {
        bytes.push_back(static_cast<std::uint8_t>(buffer >> 10));
        bytes.push_back(static_cast<std::uint8_t>(buffer >> 2));
    }
    return bytes;
}

} // namespace

std::string NNUENetwork::LoadError::germanDescription() const {
    switch (kind) {
    case Kind::wrongSize:
        return "Netzdatei hat " + std::to_string(actual) + " statt " + std::to_string(expected) +
               " Bytes.";
    case Kind::badHeader:
        return "Keine Halvmark-Netzdatei (TBNN, Version 1, 256 oder 512 Neuronen).";
    case Kind::readFailed:
        return "Netzdatei konnte nicht gelesen werden: " + systemMessage;
    }
    return {};
}

NNUENetwork::LoadResult NNUENetwork::fromData(std::span<const std::uint8_t> data) {
    const std::optional<int> hidden = hiddenSizeFromHeader(data);
    if (!hidden) return failure(badHeader());
    // With H = 256 the expected size is 1542 × 256 + 16 = 394,768 bytes. Any difference is
    // reported with both counts.
    const std::size_t expected = expectedFileSize(*hidden);
    if (data.size() != expected)
        return failure({LoadError::Kind::wrongSize, expected, data.size(), {}});

    std::shared_ptr<NNUENetwork> network(new NNUENetwork());
    network->hidden_ = *hidden;
    // The chunk count is 16 for 256 neurons and 32 for 512. The arrays are sized in lanes, so each
    // feature row is chunks contiguous vectors.
    network->chunks_ = *hidden / nnue::laneCount;
    const std::size_t chunks = static_cast<std::size_t>(network->chunks_);
    network->featureWeights_.reset(new nnue::Lanes[inputs * chunks]);
    network->featureBias_.reset(new nnue::Lanes[chunks]);
    network->outputWeights_.reset(new nnue::Lanes[2 * chunks]);

    std::size_t offset = headerSize;
    // `fill` copies raw bytes and advances the offset, so the three calls must follow the file
    // layout. The exact-size check above keeps every read inside the data.
    const auto fill = [&](nnue::Lanes* buffer, std::size_t count) {
        std::memcpy(buffer, data.data() + offset, count * sizeof(nnue::Lanes));
        offset += count * sizeof(nnue::Lanes);
    };
    fill(network->featureWeights_.get(), inputs * chunks);
    fill(network->featureBias_.get(), chunks);
    fill(network->outputWeights_.get(), 2 * chunks);
    // The final four bytes are read as an unsigned value and then reinterpreted as the signed
    // output bias.
    network->outputBias_ = static_cast<std::int32_t>(readUInt32(data, offset));
    return {std::move(network), std::nullopt};
}

NNUENetwork::LoadResult NNUENetwork::fromFile(const std::filesystem::path& path) {
    RegularFile file = RegularFile::open(path.string());
    if (!file.isOpen()) return failure(readFailed(file.error()));
    const std::uint64_t size = file.size();

    // Judge the header and the size before reading the rest, so a huge file is never
    // read into memory only to be rejected.
    std::array<std::uint8_t, headerSize> header{};
    // A file shorter than the header is reported as a bad header, the same way `fromData` treats
    // short data.
    if (size < headerSize) return failure(badHeader());
    if (!file.readExactly(header.data(), header.size())) return failure(readFailed(file.error()));
    const std::optional<int> hidden = hiddenSizeFromHeader(header);
    if (!hidden) return failure(badHeader());
    const std::size_t expected = expectedFileSize(*hidden);
    if (size != expected)
        return failure({LoadError::Kind::wrongSize, expected, static_cast<std::size_t>(size), {}});

    std::vector<std::uint8_t> data(expected);
    // The header has already been read from the file, so it is copied to the front to give
    // `fromData` the whole image.
    std::memcpy(data.data(), header.data(), header.size());
    if (!file.readExactly(data.data() + headerSize, expected - headerSize))
        return failure(readFailed(file.error()));
    // `fromData` repeats the header and size checks on the assembled buffer.
    return fromData(data);
}

std::shared_ptr<const NNUENetwork> NNUENetwork::fromBase64(std::string_view text) {
    const std::optional<std::vector<std::uint8_t>> data = decodeBase64(text);
    // Any decoding or loading failure yields null, and the LoadError is dropped.
    if (!data) return nullptr;
    return fromData(*data).network;
}

const std::shared_ptr<const NNUENetwork>& NNUENetwork::embedded() {
    // As a function-local static, the text is decoded only on the first call. Every later call
    // returns the same pointer, even when it is null.
    static const std::shared_ptr<const NNUENetwork> network = fromBase64(detail::embeddedNetworkBase64());
    return network;
}

void NNUENetwork::refreshAccumulator(const std::array<std::uint64_t, 12>& pieceBoards,
                                     int perspective, nnue::Lanes* accumulator) const {
    nnue::withChunks(chunks_, [&]<int Chunks>() {
        // Starts from the bias and adds one feature row per piece. Each loop pass clears the
        // lowest set bit, and countr_zero gives that bit's square.
        nnue::copy<Chunks>(accumulator, featureBias_.get());
        for (int color = 0; color < 2; ++color) {
            for (int type = 0; type < 6; ++type) {
                for (std::uint64_t board = pieceBoards[color * 6 + type]; board;
                     board &= board - 1) {
                    const int square = std::countr_zero(board);
                    nnue::add<Chunks>(accumulator,
                                      featureRow(featureIndex(perspective, color, type, square)));
                }
            }
        }
    });
}

int NNUENetwork::output(const nnue::Lanes* us, const nnue::Lanes* them) const {
    // `withChunks` picks the compiled variant; any chunk count other than 32 runs the 16-chunk
    // code.
    const std::int64_t sum = nnue::withChunks(chunks_, [&]<int Chunks>() {
        return nnue::outputSum<Chunks>(us, them, outputWeights_.get());
    });
    return nnue::outputValue(sum, outputBias_);
}

int NNUENetwork::evaluate(const std::array<std::uint64_t, 12>& pieceBoards, int sideToMove) const {
    // Both accumulators live on this call's stack: evaluation allocates nothing.
    alignas(nnue::Lanes) nnue::Lanes us[32];
    alignas(nnue::Lanes) nnue::Lanes them[32];
    refreshAccumulator(pieceBoards, sideToMove, us);
    refreshAccumulator(pieceBoards, 1 - sideToMove, them);
    return output(us, them);
}

int NNUENetwork::evaluate(const Position& position) const {
    return evaluate(position.pieceBoards, static_cast<int>(position.sideToMove));
}

} // namespace sendrovi
