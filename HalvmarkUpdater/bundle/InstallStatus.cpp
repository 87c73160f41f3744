#include "InstallStatus.h"

#include "FileTree.h"

#include <nlohmann/json.hpp>

namespace halvmark::bundle {

std::string installStatusJSON(bool succeeded, const std::string& message,
                              const std::string& version) {
    nlohmann::ordered_json status;
    status["succeeded"] = succeeded;
    status["message"] = message;
    status["version"] = version;
    return status.dump();
}

void writeInstallStatus(const std::string& path, bool succeeded, const std::string& message,
                        const std::string& version, const ReplacementHooks& hooks) {
    makePrivateDirectories(parentPath(path));
    writeFileAtomically(path, installStatusJSON(succeeded, message, version), 0600, [&] {
        if (hooks.beforeStep) hooks.beforeStep("replaceStatus");
    });
}

} // namespace halvmark::bundle
