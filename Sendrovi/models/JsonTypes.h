#pragma once

// The JSON value type and the date codings, for headers that declare a record's coding. The
// readers and writers (and nlohmann/json itself) are in JsonCoding.h, which only the coding
// sources include: the whole library costs every file that sees it seconds to compile.

#include <nlohmann/json_fwd.hpp>

namespace sendrovi::app {

using Json = nlohmann::json;

// How a record's dates are written: `saved_puzzles.json` and the saved play session count
// seconds since 2001-01-01 UTC; the library and training files use ISO 8601 text.
enum class DateCoding { secondsSince2001, iso8601 };

} // namespace sendrovi::app
