#pragma once

#include "rules/Position.h"

#include <string_view>

namespace sendrovi::testing {

// The position of a FEN the test relies on. A FEN the reader refuses fails the test (naming the
// FEN and the reader's reason) and gives the start position, so the test goes on to its checks.
Position positionFromFEN(std::string_view fen);

} // namespace sendrovi::testing
