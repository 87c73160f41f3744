#include "uci/UCITokens.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace sendrovi {

namespace {

// Length of the whitespace character starting at text[i], or 0 when there is none.
std::size_t whitespaceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) -> unsigned char {
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0;
    };
    const unsigned char c = byte(i);
    if (c == ' ' || (c >= '\t' && c <= '\r'))
        return 1;
    if (c == 0xC2 && (byte(i + 1) == 0x85 || byte(i + 1) == 0xA0)) // NEL, no-break space
        return 2;
    if (c == 0xE1 && byte(i + 1) == 0x9A && byte(i + 2) == 0x80) // ogham space mark
        return 3;
    if (c == 0xE2) {
        const unsigned char c1 = byte(i + 1), c2 = byte(i + 2);
        if (c1 == 0x80 && ((c2 >= 0x80 && c2 <= 0x8A) || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF))
            return 3; // en quad … hair space, line and paragraph separators, narrow no-break
        if (c1 == 0x81 && c2 == 0x9F) // medium mathematical space
            return 3;
    }
    if (c == 0xE3 && byte(i + 1) == 0x80 && byte(i + 2) == 0x80) // ideographic space
        return 3;
    return 0;
}

} // namespace

std::vector<std::string> splitUCITokens(std::string_view line) {
    std::vector<std::string> tokens;
    std::string current;
    std::size_t i = 0;
    while (i < line.size()) {
        if (const std::size_t n = whitespaceLength(line, i); n > 0) {
            if (!current.empty())
                tokens.push_back(std::move(current));
            current.clear();
            i += n;
        } else {
            current.push_back(line[i]);
            ++i;
        }
    }
    if (!current.empty())
        tokens.push_back(std::move(current));
    return tokens;
}

std::string joinUCITokens(const std::vector<std::string>& tokens, std::size_t first, std::size_t last) {
    std::string joined;
    for (std::size_t i = first; i < last && i < tokens.size(); ++i) {
        if (i > first)
            joined.push_back(' ');
        joined += tokens[i];
    }
    return joined;
}

std::optional<std::int64_t> parseUCIInteger(std::string_view text) {
    // from_chars takes a minus but no plus; a plus is allowed once, and never before a minus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '+' || text.front() == '-')
            return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> parseUCINumber(std::string_view text) {
    std::string_view body = text;
    if (!body.empty() && body.front() == '+') {
        body.remove_prefix(1);
        if (body.empty() || body.front() == '+' || body.front() == '-')
            return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (end != body.data() + body.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // strtod gives ±HUGE_VAL or a tiny value here, as a double reader should.
        const std::string copy(text);
        return std::strtod(copy.c_str(), nullptr);
    }
    if (error != std::errc())
        return std::nullopt;
    return value;
}

} // namespace sendrovi
