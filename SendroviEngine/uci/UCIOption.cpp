/*
 * Reads an engine's announced "option" lines into name, type, default and bounds, and builds a
 * one-line summary of such an option. It also turns the user's "Name = value" text into
 * assignments, each of which yields a "setoption" command. Option lines are read as
 * whitespace-split words. The assignment text is first cut into lines by a local splitter that
 * knows the Unicode line ends.
 */
#include "uci/UCIOption.h"

#include "uci/UCIText.h"

#include <algorithm>

namespace sendrovi {

std::optional<UCIOption> UCIOption::parse(std::string_view text) {
    const auto words = ucitext::splitWords(text);
    if (words.empty() || words.front() != "option") return std::nullopt;
    // Both searches take the first occurrence, so a name containing the word "type" ends there;
    // any words before "name" are ignored.
    const auto nameAt = std::find(words.begin(), words.end(), std::string_view("name"));
    const auto typeAt = std::find(words.begin(), words.end(), std::string_view("type"));
    if (nameAt == words.end() || typeAt == words.end()) return std::nullopt;
    // Rejects a name with no words, a "type" before "name" (negative distance) and a line with no
    // word after "type".
    if (typeAt - nameAt < 2 || typeAt + 1 == words.end()) return std::nullopt;

    UCIOption option;
    // E.g. "option name Move Overhead type spin default 30 min 0 max 5000" gives name "Move
    // Overhead", type "spin", default "30", min 0 and max 5000.
    option.name = ucitext::join({nameAt + 1, typeAt}, " ");
    option.type = std::string(*(typeAt + 1));

    auto isKey = [](std::string_view w) {
        return w == "default" || w == "min" || w == "max" || w == "var";
    };
    // The rest is read as groups, each a key followed by its value words.
    auto it = typeAt + 2;
    while (it != words.end()) {
        const std::string_view key = *it;
        // A value runs up to the next key word, so it may span several words. "var" groups end a
        // value but are not kept, and a first group whose word is no key is skipped.
        auto valueEnd = std::find_if(it + 1, words.end(), isKey);
        const std::string value = ucitext::join({it + 1, valueEnd}, " ");
        if (key == "default") {
            // A later "default" overwrites an earlier one; "default" with nothing after it still
            // yields a present but empty value.
            option.defaultValue = value == "<empty>" ? std::string() : value;
        } else if (key == "min") {
            option.min = ucitext::parseInteger(value);
        } else if (key == "max") {
            option.max = ucitext::parseInteger(value);
        }
        it = valueEnd;
    }
    return option;
}

UserText UCIOption::summaryText() const {
    std::vector<UserText> parts{UserText::data(name), UserText::data(type)};
    // A range needs both bounds, and an empty default counts as none, so an option with default
    // "<empty>" shows as just "EvalFile (string)".
    const bool hasRange = min && max;
    const bool hasDefault = defaultValue && !defaultValue->empty();
    if (hasRange)
        parts.push_back(UserText::data(std::to_string(*min) + "\u2013" + std::to_string(*max)));
    if (hasDefault) parts.push_back(UserText::data(*defaultValue));
    // The parts are pushed in the order name, type, range, default, matching the placeholders of
    // each pattern.
    if (hasRange && hasDefault) return {USER_TEXT("%@ (%@, %@, Standard %@)"), std::move(parts)};
    if (hasDefault) return {USER_TEXT("%@ (%@, Standard %@)"), std::move(parts)};
    if (hasRange) return {USER_TEXT("%@ (%@, %@)"), std::move(parts)};
    return {USER_TEXT("%@ (%@)"), std::move(parts)};
}

namespace {

// Lines cut at every line-end character: LF, VT, FF, CR (CR LF counts once), NEL, LS and PS.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    // cut drops empty pieces, so blank lines yield nothing: "a\r\n\nb" gives "a" and "b", the CR
    // LF being skipped as one.
    auto cut = [&](std::size_t endOfLine, std::size_t next) {
        if (endOfLine > start) lines.push_back(text.substr(start, endOfLine - start));
        start = next;
        i = next;
    };
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || c == '\v' || c == '\f') {
            cut(i, i + 1);
        } else if (c == '\r') {
            cut(i, i + 1 < text.size() && text[i + 1] == '\n' ? i + 2 : i + 1);
        } else if (c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) == 0x85) {
            cut(i, i + 2);
        } else if (c == 0xE2 && i + 2 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
                    static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            cut(i, i + 3);
        } else {
            ++i;
        }
    }
    // The last line needs no line end of its own.
    if (text.size() > start) lines.push_back(text.substr(start));
    return lines;
}

} // namespace

std::vector<UCIOptionAssignment> UCIOptionAssignment::parseList(std::string_view text) {
    std::vector<UCIOptionAssignment> result;
    for (std::string_view raw : splitLines(text)) {
        const std::string_view line = ucitext::trimSpacesAndTabs(raw);
        if (line.empty() || line.front() == '#') continue;
        // Only the first "=" splits, so a value may itself hold "=". E.g. " Move Overhead = 100 "
        // gives "Move Overhead" and "100", "Clear Hash =" gives an empty value, and "= 5" is
        // dropped for its empty name.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view name = ucitext::trimSpacesAndTabs(line.substr(0, eq));
        const std::string_view value = ucitext::trimSpacesAndTabs(line.substr(eq + 1));
        if (name.empty()) continue;
        result.emplace_back(std::string(name), std::string(value));
    }
    return result;
}

std::string UCIOptionAssignment::command() const {
    std::string out = "setoption name " + name;
    // E.g. {"Hash","64"} gives "setoption name Hash value 64", while {"Clear Hash",""} gives
    // "setoption name Clear Hash".
    if (!value.empty()) out += " value " + value;
    return out;
}

} // namespace sendrovi
