#pragma once

// Where update files live: per release under $XDG_CACHE_HOME/local.ruvo.Sendrovi/Updates/<id>/
// and the installer's status under $XDG_DATA_HOME/local.ruvo.Sendrovi/Updates/. The folder name
// is fixed; it does not follow the running bundle's identifier.

#include <string>

namespace halvmark::bundle {

// $XDG_CACHE_HOME/local.ruvo.Sendrovi/Updates (or ~/.cache/…); not created.
std::string updatesCacheFolder();

// $XDG_DATA_HOME/local.ruvo.Sendrovi/Updates (or ~/.local/share/…); not created.
std::string updatesStatusFolder();

// A release identifier made safe as one path component: characters outside A-Z a-z 0-9 . _ -
// and a leading "." become "_"; an empty text becomes "_".
std::string safePathComponent(const std::string& text);

} // namespace halvmark::bundle
