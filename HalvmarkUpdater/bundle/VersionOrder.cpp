/*
 * Compares version strings by turning each into a list of numbers and comparing them position by
 * position, a missing position counting as 0.
 */
#include "VersionOrder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace halvmark::bundle {

namespace {

std::vector<uint64_t> parts(std::string_view text) {
    auto trimmable = [](char c) { return c == 'v' || c == 'V' || c == ' '; };
    while (!text.empty() && trimmable(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && trimmable(text.back()))
        text.remove_suffix(1);
    std::vector<uint64_t> numbers;
    size_t start = 0;
    // Empty pieces are skipped, so "1..2" reads as [1, 2]; an empty text gives no numbers and so
    // equals "0".
    while (start <= text.size()) {
        size_t end = text.find('.', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view piece = text.substr(start, end - start);
        if (!piece.empty()) {
            uint64_t value = 0;
            bool overflow = false;
            for (char c : piece) {
                // Digits stop at the first other character: "2rc3" reads as 2, "rc1" as 0.
                if (c < '0' || c > '9') break;
                // A piece close to or past UINT64_MAX counts as 0 instead of wrapping.
                if (value > (UINT64_MAX - 9) / 10) overflow = true;
                value = value * 10 + static_cast<uint64_t>(c - '0');
            }
            numbers.push_back(overflow ? 0 : value);
        }
        start = end + 1;
    }
    return numbers;
}

} // namespace

int compareVersions(std::string_view left, std::string_view right) {
    const auto a = parts(left), b = parts(right);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const uint64_t x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

} // namespace halvmark::bundle
