#pragma once

// The order of marketing versions and builds, the same rule in the application and the tool:
// trim "v", "V" and blanks, split at ".", read each piece's leading digits (none count as 0),
// compare position by position with missing pieces as 0. So 1.2 == 1.2.0 and v1.10 > 1.9.

#include <string_view>

namespace halvmark::bundle {

// -1 when left is lower, 0 when equal, 1 when higher.
int compareVersions(std::string_view left, std::string_view right);

} // namespace halvmark::bundle
