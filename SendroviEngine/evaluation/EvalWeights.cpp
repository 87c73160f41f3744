/*
 * Names, stores and converts the 34 evaluation weights, and reads and writes them as text.
 * fromText trims Unicode blanks and line breaks, then reads the list form when the first character
 * is '[' and the assignment form otherwise. Both readers share splitOmittingEmpty, blank trimming
 * and parseWeight, which enforces minValue..maxValue. decodeAt and previousStart step through
 * UTF-8 by code point, so trim and splitLines can recognise non-ASCII blanks and line breaks. A
 * malformed byte decodes as U+FFFD, one byte at a time.
 */
#include "evaluation/EvalWeights.h"

#include <charconv>
#include <vector>

namespace sendrovi {

namespace {

// Entry i is the name of Parameter i, so this order must follow the enum; name, parameterFromName
// and description all index it directly.
constexpr std::array<std::string_view, EvalWeights::parameterCount> parameterNames = {
    "knightMobilityMg",
    "knightMobilityEg",
    "bishopMobilityMg",
    "bishopMobilityEg",
    "rookMobilityMg",
    "rookMobilityEg",
    "queenMobilityMg",
    "queenMobilityEg",
    "knightOutpostMg",
    "knightOutpostEg",
    "bishopOutpostMg",
    "bishopOutpostEg",
    "threatByPawnMg",
    "threatByPawnEg",
    "threatByMinorMg",
    "threatByMinorEg",
    "passedFreeMg",
    "passedFreeEg",
    "passedEnemyKingDistanceEg",
    "passedOwnKingDistanceEg",
    "bishopPairMg",
    "bishopPairEg",
    "rookOpenFileMg",
    "rookOpenFileEg",
    "rookSemiOpenFileMg",
    "rookSemiOpenFileEg",
    "doubledPawnMg",
    "doubledPawnEg",
    "isolatedPawnMg",
    "isolatedPawnEg",
    "shieldPawnAdvanced",
    "shieldPawnMissing",
    "openFileNearKing",
    "semiOpenFileNearKing",
};

// Listed in Parameter order, one value per parameter.
constexpr EvalWeights::Values standardValues = {
    4, 4, 5, 5,  2,  4,  1,  2,  25, 15, 12, 6,  45, 35, 30, 25, 3,
    8, 5, 2, 30, 50, 25, 10, 12, 5,  10, 20, 12, 15, 10, 25, 20, 10,
};

// --- Unicode helpers: the text may come from any editor, so blanks and line breaks are the
// full Unicode sets, not just ASCII. ---

struct CodePoint {
    char32_t value;
    std::size_t length;
};

CodePoint decodeAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The lead byte gives the sequence length; a stray continuation byte or any other lead byte
    // yields 0 and is treated as malformed.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // A bad or truncated sequence reports length 1, so the caller moves past exactly one byte and
    // continues.
    if (length == 0 || i + length > text.size()) return {0xFFFD, 1};
    // The mask keeps the lead byte's payload bits: for C2 A0, C2 & 0x1F = 0x02, and (0x02 << 6) |
    // (0xA0 & 0x3F) = 0xA0.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0xFFFD, 1};
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    return {value, length};
}

// Start of the code point that ends just before `end`.
std::size_t previousStart(std::string_view text, std::size_t end) {
    // Walks back over up to three continuation bytes. Requires end > 0; trim only calls it with
    // end > begin.
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    // If the sequence decoded from there does not end exactly at `end`, the last byte stands
    // alone, matching decodeAt's one-byte replacement going forward.
    if (decodeAt(text, start).length != end - start) return end - 1;
    return start;
}

// Tab and the space separators.
bool isBlank(char32_t c) {
    return c == U'\t' || c == U' ' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

bool isNewline(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x0085 || c == 0x2028 || c == 0x2029;
}

bool isWhitespaceOrNewline(char32_t c) {
    return isBlank(c) || isNewline(c);
}

// Removes matching code points from both ends. U+FFFD is not blank, so a malformed byte stops the
// trimming.
template <typename Predicate> std::string_view trim(std::string_view text, Predicate drop) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end) {
        const CodePoint c = decodeAt(text, begin);
        if (!drop(c.value)) break;
        begin += c.length;
    }
    while (end > begin) {
        const std::size_t start = previousStart(text, end);
        if (!drop(decodeAt(text, start).value)) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

// Pieces between separators, empty pieces left out.
std::vector<std::string_view> splitOmittingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // The `<=` lets a final piece without a trailing separator be taken; start then moves past the
    // end. For example, "1,,2," gives "1" and "2".
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Every line-break code point ends a line, and empty lines are dropped, so CR LF leaves no empty
// line. A line of blanks alone is kept, and parseAssignments then rejects it.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const CodePoint c = decodeAt(text, i);
        if (isNewline(c.value)) {
            if (i > start) lines.push_back(text.substr(start, i - start));
            start = i + c.length;
        }
        i += c.length;
    }
    if (text.size() > start) lines.push_back(text.substr(start));
    return lines;
}

// An optional sign followed by decimal digits, nothing else, within the weight range.
std::optional<int> parseWeight(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars accepts a leading '-' for signed types, so a second sign must be refused here;
    // otherwise "--5" would read as 5.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // An overlong number fails as out of range, and trailing characters leave `end` short; both
    // reject the text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < EvalWeights::minValue || value > EvalWeights::maxValue) return std::nullopt;
    return static_cast<int>(value);
}

// Uses the same single-sign rule as parseWeight, so "+-5" counts as a word rather than a number.
bool isDigitsOnly(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<EvalWeights> parseList(std::string_view text) {
    // A list must be closed: without its "]" the last number would be cut short.
    if (text.size() < 2 || text.back() != ']') return std::nullopt;
    // Removes the leading '[' (fromText only sends text starting with it) and the closing ']'.
    const std::string_view inner = text.substr(1, text.size() - 2);
    EvalWeights::Values values{};
    std::size_t count = 0;
    for (std::string_view piece : splitOmittingEmpty(inner, ',')) {
        piece = trim(piece, isBlank);
        // Words among the numbers are skipped; a number out of range rejects the list.
        if (!isDigitsOnly(piece)) continue;
        const std::optional<int> value = parseWeight(piece);
        // A 35th number rejects the list, as does any number outside the range; for example, "[1,
        // x, 2, ...]" skips only x.
        if (!value || count == values.size()) return std::nullopt;
        values[count++] = *value;
    }
    if (count != values.size()) return std::nullopt;
    return EvalWeights(values);
}

std::optional<EvalWeights> parseAssignments(std::string_view text) {
    // Starting from the standard set is what keeps unnamed parameters at their standard values. A
    // name given twice takes its last value.
    EvalWeights weights = EvalWeights::standard();
    for (std::string_view line : splitLines(text)) {
        const std::vector<std::string_view> pieces = splitOmittingEmpty(line, '=');
        // "a = 5 = 6" gives three pieces and a line without '=' gives one; both reject the whole
        // text.
        if (pieces.size() != 2) return std::nullopt;
        const std::optional<int> value = parseWeight(trim(pieces[1], isBlank));
        if (!value) return std::nullopt;
        const std::optional<EvalWeights::Parameter> parameter =
            EvalWeights::parameterFromName(trim(pieces[0], isBlank));
        if (!parameter) return std::nullopt;
        weights[*parameter] = *value;
    }
    return weights;
}

} // namespace

const std::array<EvalWeights::Parameter, EvalWeights::parameterCount>&
EvalWeights::allParameters() {
    // Computed at compile time: raw values 0 to 33 in enum order.
    static constexpr auto all = [] {
        std::array<Parameter, parameterCount> result{};
        for (int i = 0; i < parameterCount; ++i)
            result[i] = static_cast<Parameter>(i);
        return result;
    }();
    return all;
}

std::optional<EvalWeights::Parameter> EvalWeights::parameterFromRawValue(int rawValue) {
    if (rawValue < 0 || rawValue >= parameterCount) return std::nullopt;
    return static_cast<Parameter>(rawValue);
}

// Linear search with an exact, case-sensitive match, so callers must pass the name already
// trimmed.
std::optional<EvalWeights::Parameter> EvalWeights::parameterFromName(std::string_view text) {
    for (int i = 0; i < parameterCount; ++i)
        if (parameterNames[i] == text) return static_cast<Parameter>(i);
    return std::nullopt;
}

std::string_view EvalWeights::name(Parameter parameter) {
    return parameterNames[static_cast<int>(parameter)];
}

EvalWeights::EvalWeights(const Values& values) : values_(values) {}

const EvalWeights& EvalWeights::standard() {
    // A function-local static, initialised once, including under concurrent first calls.
    static const EvalWeights weights(standardValues);
    return weights;
}

std::optional<EvalWeights> EvalWeights::fromText(std::string_view text) {
    // Trimming line breaks too keeps leading blank lines from hiding the '[' that selects the list
    // form.
    const std::string_view trimmed = trim(text, isWhitespaceOrNewline);
    // An empty text has no lines to apply: the standard set, as the assignment form gives.
    if (trimmed.empty()) return standard();
    if (trimmed.front() == '[') return parseList(trimmed);
    return parseAssignments(trimmed);
}

// Writes exactly the lines parseAssignments accepts, so fromText(description()) gives back equal
// weights.
std::string EvalWeights::description() const {
    std::string text;
    for (int i = 0; i < parameterCount; ++i) {
        if (i > 0) text += '\n';
        text += parameterNames[i];
        text += " = ";
        text += std::to_string(values_[i]);
    }
    return text;
}

} // namespace sendrovi
