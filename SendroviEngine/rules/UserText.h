#pragma once

// User texts of the engine library. They are German; the application shows them in its
// interface language by looking the German format up in its translation table, so each
// literal that reaches a user is marked with USER_TEXT for the extractor, and a text with
// inserted parts keeps those parts apart from its format.

#include <cstdint>
#include <string>
#include <vector>

// Marks a German user text for the translation tables; the text stays what it is.
#define USER_TEXT(text) text

namespace sendrovi {

struct UserText {
    // German, from a USER_TEXT literal: "%@" stands for a part, "%lld" for a number part.
    // For a data part, the data itself.
    std::string text;
    std::vector<UserText> parts;
    // Data (a square, a count, a move, a FEN field) is shown as it is, never translated.
    bool isData = false;

    UserText() = default;
    UserText(const char* format) : text(format) {}
    UserText(std::string format, std::vector<UserText> inserted = {})
        : text(std::move(format)), parts(std::move(inserted)) {}

    static UserText data(std::string value) {
        UserText result(std::move(value));
        result.isData = true;
        return result;
    }
    static UserText number(std::int64_t value) { return data(std::to_string(value)); }

    // The German text with its parts filled in.
    std::string german() const;

    bool operator==(const UserText&) const = default;
};

// Fills "%@" and "%lld" of `format` with `parts` in order.
std::string fillUserTextFormat(const std::string& format, const std::vector<std::string>& parts);

} // namespace sendrovi
