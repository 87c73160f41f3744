#pragma once

namespace sendrovi {

// Shown by the engine program in its announcement and by the application's about window.
inline constexpr const char* kEngineName = "Halvmark";
inline constexpr const char* kEngineAuthor = "Halvmark";
const char* engineVersion();

} // namespace sendrovi
