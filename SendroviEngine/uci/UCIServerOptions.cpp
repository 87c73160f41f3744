// The "setoption" command: reading the line, the option table and the file options.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <span>

#include "evaluation/SyzygyTablebase.h"
#include "search/SearchEngine.h"
#include "search/SearchHelperPool.h"
#include "rules/BoundedFileReader.h"
#include "uci/UCIServer.h"
#include "uci/UCITokens.h"

namespace sendrovi {

namespace {

// A weights text is a few kilobytes; a network of the largest kind well under 2 MB.
constexpr std::size_t maxWeightsFileBytes = 1u << 20;
constexpr std::size_t maxNetworkFileBytes = 64u << 20;

std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isTrue(const std::string& value) { return lowercased(value) == "true"; }

// A missing or malformed integer takes the option's default; the rest is clamped.
std::int64_t clampedInteger(const std::string& value, std::int64_t fallback, std::int64_t low,
                            std::int64_t high) {
    return std::clamp(parseUCIInteger(value).value_or(fallback), low, high);
}

// Not-a-number gives the upper bound.
double clampedNumber(const std::string& value, double fallback, double low, double high) {
    const double number = parseUCINumber(value).value_or(fallback);
    if (std::isnan(number))
        return high;
    return std::clamp(number, low, high);
}

bool isEmptyPath(const std::string& value) { return value.empty() || value == "<empty>"; }

} // namespace

void UCIServer::setOption(const std::vector<std::string>& tokens) {
    const auto nameIt = std::find(tokens.begin(), tokens.end(), "name");
    if (nameIt == tokens.end())
        return;
    const auto valueIt = std::find(tokens.begin(), tokens.end(), "value");
    const auto nameIndex = static_cast<std::size_t>(nameIt - tokens.begin());
    const auto valueIndex = static_cast<std::size_t>(valueIt - tokens.begin());
    if (valueIndex < nameIndex) {
        // "value" before "name": no option is meant; quote what follows "name".
        write("info string unknown option " + joinUCITokens(tokens, nameIndex + 1, tokens.size()));
        return;
    }
    const std::string displayName = joinUCITokens(tokens, nameIndex + 1, valueIndex);
    const std::string value = joinUCITokens(tokens, valueIndex + 1, tokens.size());
    const std::string name = lowercased(displayName);

    // These read files, allocate memory or start threads, which must not happen under the
    // server lock.
    if (name == "hash") {
        setHash(parseUCIInteger(value).value_or(defaultHashMegabytes));
        return;
    }
    if (name == "threads") {
        setThreads(static_cast<int>(clampedInteger(value, 1, 1, maxThreads)));
        return;
    }
    if (name == "nnuefile") {
        setNetworkFile(value);
        return;
    }
    if (name == "evalfile") {
        setWeightsFile(value);
        return;
    }
    const std::lock_guard guard(lock_);
    applyOptionLocked(name, displayName, value);
}

void UCIServer::applyOptionLocked(const std::string& name, const std::string& displayName,
                                  const std::string& value) {
    if (name == "ownbook") {
        ownBook_ = isTrue(value);
    } else if (name == "move overhead") {
        // Clamped to the announced range: a large negative overhead would add time instead.
        moveOverhead_ = static_cast<double>(clampedInteger(value, 30, 0, 5000)) / 1000.0;
    } else if (name == "softtime") {
        softTime_ = isTrue(value);
    } else if (name == "timedivisor") {
        timeTuning_.divisor = clampedNumber(value, 16.0, 5.0, 60.0);
    } else if (name == "timestability") {
        timeTuning_.stability = clampedNumber(value, 1.0, 0.2, 1.5);
    } else if (name == "timenextiteration") {
        timeTuning_.nextIteration = clampedNumber(value, 0.75, 0.2, 1.0);
    } else if (name == "multipv") {
        multiPV_ = static_cast<int>(clampedInteger(value, 1, 1, 5));
    } else if (name == "syzygypath") {
        const std::string path = isEmptyPath(value) ? std::string() : value;
        const int pieces = SyzygyTablebase::shared().load(path);
        if (path.empty())
            return;
        // Damaged table files are left out, each named; the rest of the folder is used.
        for (const auto& file : SyzygyTablebase::shared().refusedFiles())
            write("info string " + refusalText(file).german());
        if (pieces >= 1)
            write("info string Syzygy: bis " + std::to_string(pieces) + " Steine");
        else
            write("info string Syzygy: keine Tabellen in " + path);
    } else if (name == "usennue") {
        useNetwork_ = isTrue(value);
    } else {
        write("info string unknown option " + displayName);
    }
}

void UCIServer::setThreads(int requested) {
    const int wanted = std::clamp(requested, 1, maxThreads);
    int current = 1;
    EvalWeights weights = EvalWeights::standard();
    std::shared_ptr<const NNUENetwork> network;
    {
        const std::lock_guard guard(lock_);
        current = threads_;
        weights = weights_;
        if (useNetwork_) network = network_;
    }
    if (wanted == current) return;
    const auto helpers = static_cast<std::size_t>(wanted - 1);
    if (wanted < current) {
        helpers_->trim(helpers);
    } else {
        // Threads take memory as a table does (buffers, caches, stack): judged the same way,
        // beside a table still being made that will be kept, before any is started.
        const std::uint64_t bytes = static_cast<std::uint64_t>(wanted - current) *
                                    SearchEngine::threadMemoryBytes(network.get());
        const auto available = environment_.availableMemory();
        const std::uint64_t pending = tableBytesBeingMade(available);
        const auto room = available ? std::optional(*available - std::min(*available, pending)) : available;
        if (!memoryFits(bytes, room)) {
            write("info string Threads: " + std::to_string(wanted) +
                  " können nicht gestartet werden (zu wenig Speicher), es bleiben " +
                  std::to_string(current));
            return;
        }
        const std::size_t started = helpers_->reserve(helpers, Evaluation(weights, network));
        if (started < helpers) {
            write("info string Threads: nur " + std::to_string(started + 1) +
                  " Threads konnten gestartet werden");
        }
        const std::lock_guard guard(lock_);
        threads_ = static_cast<int>(std::min(started, helpers)) + 1;
        return;
    }
    const std::lock_guard guard(lock_);
    threads_ = wanted;
}

void UCIServer::setNetworkFile(const std::string& value) {
    if (isEmptyPath(value)) {
        auto embedded = NNUENetwork::embedded();
        const std::lock_guard guard(lock_);
        network_ = std::move(embedded);
        return;
    }
    const BoundedFileContents file = readBoundedRegularFile(value, maxNetworkFileBytes);
    std::string failure = file.error;
    std::shared_ptr<const NNUENetwork> network;
    if (file.bytes) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(file.bytes->data());
        auto loaded = NNUENetwork::fromData(std::span<const std::uint8_t>(data, file.bytes->size()));
        if (loaded.network)
            network = std::move(loaded.network);
        else if (loaded.error)
            failure = loaded.error->germanDescription();
    }
    const std::lock_guard guard(lock_);
    if (!network) {
        write("info string NNUEFile " + value + ": " + failure);
        return;
    }
    network_ = std::move(network);
}

void UCIServer::setWeightsFile(const std::string& value) {
    if (isEmptyPath(value)) {
        const std::lock_guard guard(lock_);
        weights_ = EvalWeights::standard();
        return;
    }
    const BoundedFileContents file = readBoundedRegularFile(value, maxWeightsFileBytes);
    std::string failure = file.error;
    std::optional<EvalWeights> weights;
    if (file.bytes) {
        // Editors on some systems start a UTF-8 text with a byte-order mark; it is no part of
        // the text.
        std::string_view text = *file.bytes;
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        weights = EvalWeights::fromText(text);
        if (!weights) failure = "Keine Halvmark-Gewichtsdatei.";
    }
    const std::lock_guard guard(lock_);
    if (!weights) {
        // Said as for NNUEFile: the path, then the reason.
        write("info string EvalFile " + value + ": " + failure);
        return;
    }
    weights_ = *weights;
}

} // namespace sendrovi
