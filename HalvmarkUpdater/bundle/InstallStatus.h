#pragma once

// The installer's report "last-install.json": {"succeeded", "message", "version", "text"},
// compact, as the installer tool writes it and as the application writes it back for a
// restarted Halvmark. "message" is the finished German sentence (what older versions read);
// "text" is the same sentence with its parts apart, for the application to translate.

#include "ReplacementHooks.h"
#include "ReportText.h"

#include <optional>
#include <string>

namespace halvmark::bundle {

struct InstallStatus {
    bool succeeded = false;
    std::string message;
    std::string version;
    std::optional<ReportText> text;

    // The German message from the text.
    static InstallStatus of(bool succeeded, const ReportText& text, std::string version);
};

std::string installStatusJSON(const InstallStatus& status);

// Writes the report atomically (step "replaceStatus" before the rename), creating its folder.
// Throws BundleError.
void writeInstallStatus(const std::string& path, const InstallStatus& status,
                        const ReplacementHooks& hooks = {});

} // namespace halvmark::bundle
