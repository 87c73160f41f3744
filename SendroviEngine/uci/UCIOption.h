#pragma once

#include "rules/UserText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sendrovi {

// One option that an outside engine announced in its handshake.
struct UCIOption {
    std::string name; // words joined by single spaces
    std::string type; // as the engine wrote it
    std::optional<std::string> defaultValue; // empty for "<empty>" or nothing after "default"
    // 64-bit: engines announce bounds such as "max 4294967295" for node counts or hash sizes.
    std::optional<std::int64_t> min;
    std::optional<std::int64_t> max;

    // Nothing unless the text is an "option" line with a name and a type.
    static std::optional<UCIOption> parse(std::string_view text);

    // One line for the settings window, e.g. "Hash (spin, 1–1024, Standard 16)", and its
    // German form.
    UserText summaryText() const;
    std::string summary() const { return summaryText().german(); }

    bool operator==(const UCIOption&) const = default;
};

// One of the user's "Name = Wert" option lines.
struct UCIOptionAssignment {
    std::string name;
    std::string value; // may be empty (button options)

    UCIOptionAssignment() = default;
    UCIOptionAssignment(std::string name_, std::string value_)
        : name(std::move(name_)), value(std::move(value_)) {}

    // One assignment per non-empty, non-comment line that holds a name and an "=".
    static std::vector<UCIOptionAssignment> parseList(std::string_view text);

    // The "setoption" line, name and value written as they are.
    std::string command() const;

    bool operator==(const UCIOptionAssignment&) const = default;
};

} // namespace sendrovi
