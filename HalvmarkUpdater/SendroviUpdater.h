#pragma once

// The installer tool: waits for the application to end, installs the new bundle from the
// verified update archive with rollback, writes last-install.json and reopens the application.

#include "bundle/BundleReplacement.h"
#include "bundle/InfoPlist.h"
#include "bundle/InstallJournal.h"
#include "bundle/Keyring.h"
#include "bundle/ReportText.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <vector>

namespace halvmark::updater {

struct InstallPlan {
    std::string dmgPath;
    std::string targetAppPath;
    std::string expectedBundleIdentifier;
    std::string expectedTeamIdentifier;
    std::string expectedVersion;
    std::string expectedBuild;
    std::string expectedSHA256;
    std::string statusPath;
};

class InstallerError : public std::runtime_error {
public:
    enum class Kind {
        invalidDiskImage,
        invalidApplication,
        installationFailed,
        invalidArguments,
        parentStillRunning,
        checksumMismatch,
        platform, // a system error, shown with its own text
    };
    InstallerError(Kind kind, bundle::ReportText detail = {});
    Kind kind() const { return kind_; }
    // The whole sentence with its parts apart (what() is it in German).
    const bundle::ReportText& text() const { return text_; }

private:
    InstallerError(Kind kind, bundle::ReportText text, int);
    Kind kind_;
    bundle::ReportText text_;
};

struct UpdaterSettings {
    const bundle::Keyring* keyring = nullptr;
    int waitPauseMs = 250;
    int waitQuestions = 120;
    bundle::ReplacementHooks hooks; // tests stop or fail steps here
    // Starts the application's program without waiting (nothing: a detached child).
    std::function<void(const std::string& program)> startProgram;
};

class SendroviUpdater {
public:
    // The program's entry; returns the exit status (0 installed, 1 failed).
    static int main(const std::vector<std::string>& arguments, const UpdaterSettings& settings);

    struct Arguments {
        std::string planPath;
        pid_t parentPID = 0;
    };
    // Throws InstallerError (invalidArguments).
    static Arguments parseArguments(const std::vector<std::string>& arguments);
    // A decimal signed 32-bit process id with an optional sign; nothing otherwise.
    static std::optional<long long> parseProcessID(const std::string& text);
    // Throws InstallerError (platform) when the file is unreadable or not a valid plan.
    static InstallPlan readPlan(const std::string& path);
    // Refuses a plan whose status file lies outside the update status folder or whose image
    // path is relative.
    static void checkPlanPaths(const InstallPlan& plan);
    // Refuses a target that is not plainly a Halvmark bundle (nothing is touched then); returns
    // the installed bundle's metadata, nothing for an empty target.
    static std::optional<bundle::ApplicationMetadata> checkTargetAppPath(const InstallPlan& plan);
    // Refuses an update that is not newer than the installed bundle.
    static void checkIsNewer(const InstallPlan& plan, const bundle::ApplicationMetadata& installed);
    // Verifies the image, unpacks it into journal.unpack and replaces the target; on return the
    // journal is committed and the old bundle is at journal.backup. Throws InstallerError; the
    // journal then names what settleInstallation reverses.
    static void install(const InstallPlan& plan, const bundle::Keyring& keyring,
                        bundle::InstallJournal& journal, const std::string& journalFolder,
                        const bundle::ReplacementHooks& hooks = {});
    static std::string findApplication(const std::string& mountPath,
                                       const std::string& bundleIdentifier);
    static void launchApplication(const std::string& appPath, const UpdaterSettings& settings);
    // Starts the bundle only when the running user owns it and its signature verifies with the
    // keyring (the reopening after a failure); throws otherwise.
    static void launchVerifiedApplication(const std::string& appPath,
                                          const UpdaterSettings& settings);
};

} // namespace halvmark::updater
