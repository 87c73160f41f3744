/*
 * Fills the placeholders of a German format with its parts, recursively for nested texts.
 */
#include "rules/UserText.h"

#include <string_view>

namespace sendrovi {

std::string fillUserTextFormat(const std::string& format, const std::vector<std::string>& parts) {
    std::string result;
    result.reserve(format.size() + 16);
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = std::string_view(format).substr(i);
        std::size_t length = 0;
        if (rest.starts_with("%@"))
            length = 2;
        else if (rest.starts_with("%lld"))
            length = 4;
        if (length == 0) {
            result += format[i];
            continue;
        }
        // Parts are used in order; a placeholder without a part stays empty, and surplus parts are
        // dropped. Example: "Feld %@" with {"e4"} gives "Feld e4".
        if (next < parts.size()) result += parts[next];
        ++next;
        // Skips the rest of the placeholder; the loop's ++i moves past its first character.
        i += length - 1;
    }
    return result;
}

std::string UserText::german() const {
    if (isData) return text;
    std::vector<std::string> texts;
    texts.reserve(parts.size());
    for (const UserText& part : parts)
        texts.push_back(part.german());
    return fillUserTextFormat(text, texts);
}

} // namespace sendrovi
