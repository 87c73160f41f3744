#pragma once

// The installer's report "last-install.json": {"succeeded", "message", "version"}, compact, as
// the installer tool writes it and as the application writes it back for a restarted Halvmark.

#include "ReplacementHooks.h"

#include <string>

namespace halvmark::bundle {

std::string installStatusJSON(bool succeeded, const std::string& message,
                              const std::string& version);

// Writes the report atomically (step "replaceStatus" before the rename), creating its folder.
// Throws BundleError.
void writeInstallStatus(const std::string& path, bool succeeded, const std::string& message,
                        const std::string& version, const ReplacementHooks& hooks = {});

} // namespace halvmark::bundle
