/*
 * Builds and stores the installer report. of copies the German sentence into message and keeps the
 * structured text. installStatusJSON writes the keys in fixed order, with "text" only when
 * present. writeInstallStatus creates the folder first, then writes atomically with mode 0600.
 */
#include "InstallStatus.h"

#include "FileTree.h"

#include <nlohmann/json.hpp>

namespace halvmark::bundle {

InstallStatus InstallStatus::of(bool succeeded, const ReportText& text, std::string version) {
    return {succeeded, text.german(), std::move(version), text};
}

std::string installStatusJSON(const InstallStatus& status) {
    nlohmann::ordered_json json;
    json["succeeded"] = status.succeeded;
    json["message"] = status.message;
    json["version"] = status.version;
    if (status.text) json["text"] = status.text->toJSON();
    return json.dump();
}

void writeInstallStatus(const std::string& path, const InstallStatus& status,
                        const ReplacementHooks& hooks) {
    makePrivateDirectories(parentPath(path));
    writeFileAtomically(path, installStatusJSON(status), 0600, [&] {
        if (hooks.beforeStep) hooks.beforeStep("replaceStatus");
    });
}

} // namespace halvmark::bundle
