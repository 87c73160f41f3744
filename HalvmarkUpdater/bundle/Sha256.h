#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace halvmark::bundle {

// SHA-256 of a file as 64 lower-case hexadecimal digits, read in pieces of 1 MiB. Throws
// BundleError (io) when the file cannot be opened or read.
std::string sha256OfFile(const std::string& path);

// SHA-256 of bytes as 64 lower-case hexadecimal digits.
std::string sha256OfBytes(std::string_view bytes);

} // namespace halvmark::bundle
