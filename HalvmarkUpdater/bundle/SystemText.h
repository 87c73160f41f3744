#pragma once

// The system's and libarchive's error texts are English; a message shows a German sentence for
// the common ones and keeps the original as a detail in parentheses, so nothing is lost for
// whoever has to look it up ("Keine Berechtigung (Permission denied)").

#include <string>

namespace halvmark::bundle {

// For an errno value; the original is the C locale's text whatever the process's locale.
std::string systemErrorText(int error);

// For libarchive's archive_error_string (which may be empty or null).
std::string archiveErrorText(const char* original);

} // namespace halvmark::bundle
