#pragma once

#include <string_view>

namespace sendrovi {

// The engine's version: announced by the UCI program and shown by the application.
struct EngineVersion {
    static constexpr std::string_view current = "1.1.6";
};

} // namespace sendrovi
