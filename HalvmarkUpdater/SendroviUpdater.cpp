/*
 * Drives one update run from the command line to the reopened application. `main` parses the
 * arguments, then reads and checks the JSON install plan, takes the install lock and settles any
 * journal that a stopped earlier run left behind. It then checks the target bundle, confirms the
 * update is newer, waits for the parent process to end and installs through the bundle layer's
 * journaled replacement. Bundle-layer failures become `InstallerError` with a German report
 * sentence. On failure, the catch in `main` settles the journal, writes last-install.json, removes
 * leftovers and may reopen the verified old bundle. On success it reports, collects stray copies
 * and release-folder leftovers, releases the lock, removes leftovers and starts the application.
 */
#include "SendroviUpdater.h"

#include "bundle/BundleError.h"
#include "bundle/BundleReplacement.h"
#include "bundle/CodeSignature.h"
#include "bundle/DiskImage.h"
#include "bundle/FileTree.h"
#include "bundle/InfoPlist.h"
#include "bundle/InstallStatus.h"
#include "bundle/Interruption.h"
#include "bundle/OutsideText.h"
#include "bundle/ProcessRunner.h"
#include "bundle/ReportText.h"
#include "bundle/Sha256.h"
#include "bundle/UpdateFolders.h"
#include "bundle/VersionOrder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sys/stat.h>
#include <syslog.h>
#include <thread>

namespace halvmark::updater {

using bundle::BundleError;

namespace {

using bundle::ReportText;

// Puts a detail into the sentence for its kind. The kinds invalidArguments, parentStillRunning and
// checksumMismatch have no %@ slot and drop the detail. The platform kind returns the detail
// itself as the whole sentence.
ReportText errorText(InstallerError::Kind kind, ReportText detail) {
    using Kind = InstallerError::Kind;
    switch (kind) {
    case Kind::invalidDiskImage:
        return {REPORT_TEXT("Das Update-Archiv ist ungültig: %@"), {std::move(detail)}};
    case Kind::invalidApplication:
        return {REPORT_TEXT("Das Update-Programm ist ungültig: %@"), {std::move(detail)}};
    case Kind::installationFailed:
        return {REPORT_TEXT("Das Programm konnte nicht ersetzt werden: %@"), {std::move(detail)}};
    case Kind::invalidArguments:
        return ReportText::data("Der Update-Helfer hat ungültige Argumente erhalten.");
    case Kind::parentStillRunning:
        return REPORT_TEXT("Halvmark wurde nicht rechtzeitig beendet.");
    case Kind::checksumMismatch:
        return REPORT_TEXT("Das heruntergeladene Update-Archiv entspricht nicht mehr seiner "
                           "geprüften SHA-256-Prüfsumme.");
    case Kind::platform:
        break;
    }
    // Reached only for platform, whose text is the system's own detail.
    return detail;
}

// A detail from the bundle layer or the system: German already, shown as it is.
ReportText detailOf(const std::exception& error) {
    return ReportText::data(error.what());
}

// What a failure says in the report.
ReportText reasonOf(const std::exception& error) {
    // An `InstallerError` already carries its finished sentence with its parts. Any other
    // exception contributes only its what() text, as data.
    if (const auto* installer = dynamic_cast<const InstallerError*>(&error))
        return installer->text();
    return detailOf(error);
}

// Maps each bundle kind to the installer kind of the same name, which `errorText` then wraps. The
// io kind falls through to platform, so the system's text is shown bare.
InstallerError fromBundleError(const BundleError& error) {
    switch (error.kind()) {
    case BundleError::Kind::invalidDiskImage:
        return {InstallerError::Kind::invalidDiskImage, detailOf(error)};
    case BundleError::Kind::invalidApplication:
        return {InstallerError::Kind::invalidApplication, detailOf(error)};
    case BundleError::Kind::installationFailed:
        return {InstallerError::Kind::installationFailed, detailOf(error)};
    case BundleError::Kind::io:
        break;
    }
    return {InstallerError::Kind::platform, detailOf(error)};
}

// Each line goes to standard error and to syslog at error level. The line is passed as a %s
// argument, so a percent sign in it is never read as a format directive.
void log(const std::string& line) {
    std::cerr << line << '\n';
    ::syslog(LOG_ERR, "%s", line.c_str());
}

// Lowercases ASCII only; every byte outside A–Z passes unchanged, so "AB3f" becomes "ab3f". The
// plan's checksum is lowercased before it is compared with sha256OfFile's digest.
std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return text;
}

// The process has ended when it no longer exists or is a zombie waiting for its parent.
bool processEnded(pid_t pid) {
    // Signal 0 sends nothing and only probes the pid. A failure with ESRCH means the process is
    // gone. Any other error, such as EPERM for another user's process, counts as still running.
    if (::kill(pid, 0) != 0) return errno == ESRCH;
    // A pid that still answers may be a zombie that has exited but was not reaped yet. Its /proc
    // stat line holds the state letter.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    // The command name sits in parentheses and may itself contain ')' or spaces, so the last ')'
    // is searched. The state is two characters after it: "7 (a) b) Z 1" gives 'Z'. Without a
    // readable stat line, the process counts as running.
    const size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

// The bundle's identifier, version and build must equal the plan's exactly. Its signature,
// verified with the keyring, must then carry the plan's identifier and a non-empty team identifier
// equal to the plan's. Every mismatch is invalidApplication, and bundle failures are mapped
// through `fromBundleError`.
void checkApplication(const std::string& appPath, const InstallPlan& plan,
                      const bundle::Keyring& keyring) {
    using Kind = InstallerError::Kind;
    bundle::ApplicationMetadata metadata;
    try {
        metadata = bundle::applicationMetadata(appPath);
    } catch (const BundleError& error) {
        throw fromBundleError(error);
    }
    // Both the expected and the found value pass through `shownText` and enter the sentence as
    // data parts.
    auto compare = [](const char* format, const std::string& expected, const std::string& found) {
        if (expected != found)
            throw InstallerError(Kind::invalidApplication,
                                 {format,
                                  {ReportText::data(bundle::shownText(expected)),
                                   ReportText::data(bundle::shownText(found))}});
    };
    compare(REPORT_TEXT("Falsche Programmkennung (erwartet %@, gefunden %@)."),
            plan.expectedBundleIdentifier, metadata.identifier);
    compare(REPORT_TEXT("Falsche Version (erwartet %@, gefunden %@)."), plan.expectedVersion,
            metadata.version);
    compare(REPORT_TEXT("Falscher Build (erwartet %@, gefunden %@)."), plan.expectedBuild,
            metadata.build);
    bundle::SignatureInfo signature;
    try {
        signature = bundle::signatureInfo(appPath, keyring);
    } catch (const BundleError& error) {
        throw fromBundleError(error);
    }
    // A missing or empty team identifier is refused even when the plan's expected team is empty,
    // so an unsigned bundle never passes this check.
    if (signature.identifier != plan.expectedBundleIdentifier || !signature.teamIdentifier ||
        signature.teamIdentifier->empty() ||
        *signature.teamIdentifier != plan.expectedTeamIdentifier)
        throw InstallerError(
            Kind::invalidApplication,
            REPORT_TEXT(
                "Die Signatur passt nicht zu Halvmark oder stammt von einem anderen Team."));
}

// The target holds the plan's bundle, checked as a new copy would be.
bool isInstalled(const InstallPlan& plan, const bundle::Keyring& keyring) {
    // Any `InstallerError`, including an unreadable bundle, counts as not installed. Exceptions of
    // other types still propagate.
    try {
        checkApplication(plan.targetAppPath, plan, keyring);
        return true;
    } catch (const InstallerError&) {
        return false;
    }
}

// Wraps a reason in the general failure sentence that is written to the status file.
ReportText failure(ReportText reason) {
    return {REPORT_TEXT("Das Update ist fehlgeschlagen: %@"), {std::move(reason)}};
}

// Used both when the recovery of an earlier stopped run reverses it and when this run is stopped
// by a signal.
const ReportText reversedAfterStop =
    REPORT_TEXT("Die Installation wurde unterbrochen und rückgängig gemacht.");

ReportText success(const std::string& version) {
    return {REPORT_TEXT("Halvmark wurde erfolgreich auf Version %@ aktualisiert."),
            {ReportText::data(version)}};
}

// The status file lives in the update status folder only, whatever a plan names.
std::string statusPath() {
    // A fixed path. `checkPlanPaths` refuses any plan whose statusPath differs from it, so every
    // status write lands here.
    return bundle::updatesStatusFolder() + "/last-install.json";
}

// Writing the status is best effort: a `BundleError` while writing is swallowed, so a failed
// report neither fails a finished install nor replaces the original error.
void writeStatus(bool succeeded, const ReportText& text, const std::string& version,
                 const bundle::ReplacementHooks& hooks) {
    try {
        bundle::writeInstallStatus(statusPath(),
                                   bundle::InstallStatus::of(succeeded, text, version), hooks);
    } catch (const BundleError&) {
    }
}

// Only records the request. The install steps call `throwIfInterrupted`, and settling the journal
// undoes whatever was started.
void onStopSignal(int) {
    bundle::requestInterruption();
}

void installStopHandlers() {
    // Zero-initialised, so `sa_flags` holds no options. The emptied mask blocks no other signal
    // while the handler runs.
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

// Waits while another run of the tool holds the lock; runs without one where the file
// system cannot lock.
std::optional<bundle::InstallLock> takeLock(const std::string& folder,
                                            const UpdaterSettings& settings) {
    // Tries the lock up to waitQuestions + 1 times with waitPauseMs between tries; with the
    // defaults of 120 and 250 ms that is about 30 seconds before a platform error. When `tryTake`
    // yields no lock and leaves busy false, the run goes on unlocked.
    for (int questions = 0;; ++questions) {
        bool busy = false;
        if (auto lock = bundle::InstallLock::tryTake(folder, &busy)) return lock;
        if (!busy) return std::nullopt;
        if (questions >= settings.waitQuestions)
            throw InstallerError(
                InstallerError::Kind::platform,
                ReportText::data("Eine andere Installation von Halvmark läuft noch."));
        // The hook lets tests act between tries. A pending stop request ends the wait with an
        // exception instead of another pause.
        if (settings.hooks.beforeStep) settings.hooks.beforeStep("waitForLock");
        bundle::throwIfInterrupted();
        std::this_thread::sleep_for(std::chrono::milliseconds(settings.waitPauseMs));
    }
}

// Splits after the leading slash, so "/Apps/H.app" gives "Apps" and "H.app". A doubled or trailing
// slash yields an empty component, which `checkTargetAppPath` refuses.
std::vector<std::string> pathComponents(const std::string& path) {
    std::vector<std::string> components;
    size_t start = 1;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

} // namespace

// The int tag selects the private constructor, which takes a sentence that is already finished.
InstallerError::InstallerError(Kind kind, bundle::ReportText detail)
    : InstallerError(kind, errorText(kind, std::move(detail)), 0) {}

// what() holds the German rendering, while text_ keeps the structured sentence for the report.
InstallerError::InstallerError(Kind kind, bundle::ReportText text, int)
    : std::runtime_error(text.german()), kind_(kind), text_(std::move(text)) {}

// Takes an optional sign and decimal digits only; an empty text, a lone sign or any other
// character gives nothing.
std::optional<long long> SendroviUpdater::parseProcessID(const std::string& text) {
    size_t start = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        start = 1;
    }
    if (start >= text.size()) return std::nullopt;
    long long value = 0;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // The magnitude may reach 2147483648, so "-2147483648" passes. The early exit keeps long
        // digit strings from overflowing long long.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    // A positive 2147483648 fails here, keeping the result inside the signed 32-bit range.
    if (value > 2147483647LL) return std::nullopt;
    return value;
}

SendroviUpdater::Arguments
SendroviUpdater::parseArguments(const std::vector<std::string>& arguments) {
    // Uses the first occurrence of an option. An option given as the last argument has no value.
    auto valueAfter = [&](const std::string& option) -> std::optional<std::string> {
        const auto found = std::find(arguments.begin(), arguments.end(), option);
        if (found == arguments.end() || found + 1 == arguments.end()) return std::nullopt;
        return *(found + 1);
    };
    const auto plan = valueAfter("--plan");
    const auto pidText = valueAfter("--parent-pid");
    // An unparseable id leaves pid empty, which the check below refuses along with a missing plan.
    const auto pid = pidText ? parseProcessID(*pidText) : std::nullopt;
    // Zero and negative ids would make the null signal probe process groups.
    if (!plan || !pid || *pid <= 0) throw InstallerError(InstallerError::Kind::invalidArguments);
    return {*plan, static_cast<pid_t>(*pid)};
}

// Reads at most 64 KiB and parses without exceptions, so malformed JSON gives a discarded value
// that fails the object check below.
InstallPlan SendroviUpdater::readPlan(const std::string& path) {
    std::string bytes;
    try {
        bytes = bundle::readSmallFile(path, 64 * 1024);
    } catch (const BundleError& error) {
        throw InstallerError(InstallerError::Kind::platform, detailOf(error));
    }
    // With `allow_exceptions` false, `nlohmann` returns a discarded value, for which `is_object`
    // is false.
    const auto json = nlohmann::json::parse(bytes, nullptr, false);
    InstallPlan plan;
    const std::pair<const char*, std::string*> fields[] = {
        {"dmgPath", &plan.dmgPath},
        {"targetAppPath", &plan.targetAppPath},
        {"expectedBundleIdentifier", &plan.expectedBundleIdentifier},
        {"expectedTeamIdentifier", &plan.expectedTeamIdentifier},
        {"expectedVersion", &plan.expectedVersion},
        {"expectedBuild", &plan.expectedBuild},
        {"expectedSHA256", &plan.expectedSHA256},
        {"statusPath", &plan.statusPath}};
    if (!json.is_object())
        throw InstallerError(InstallerError::Kind::platform,
                             ReportText::data("Der Installationsplan ist kein JSON-Objekt."));
    // All eight keys must be present as strings. The first missing key is named in the error, and
    // extra keys are ignored.
    for (const auto& [key, field] : fields) {
        if (!json.contains(key) || !json[key].is_string())
            throw InstallerError(
                InstallerError::Kind::platform,
                ReportText::data(std::string("Im Installationsplan fehlt \"") + key + "\"."));
        *field = json[key].get<std::string>();
    }
    return plan;
}

void SendroviUpdater::checkPlanPaths(const InstallPlan& plan) {
    // Compares the plan's statusPath byte for byte with the fixed path and shows at most 256
    // characters of the plan's value.
    if (plan.statusPath != statusPath())
        throw InstallerError(InstallerError::Kind::platform,
                             {REPORT_TEXT("Der Installationsplan nennt eine Statusdatei "
                                          "außerhalb des Update-Ordners: %@"),
                              {ReportText::data(bundle::shownText(plan.statusPath, 256))}});
}

// Checks the target path's syntax, then checks every prefix with lstat, then reads the existing
// bundle's metadata. Each refusal is installationFailed and shows at most 256 characters of the
// path.
std::optional<bundle::ApplicationMetadata>
SendroviUpdater::checkTargetAppPath(const InstallPlan& plan) {
    const std::string& path = plan.targetAppPath;
    auto refuse = [&] {
        throw InstallerError(InstallerError::Kind::installationFailed,
                             {REPORT_TEXT("Das Ziel ist kein Halvmark-Programmpaket: %@"),
                              {ReportText::data(bundle::shownText(path, 256))}});
    };
    // A path of "/" alone or a relative path is refused.
    if (path.size() < 2 || path.front() != '/') refuse();
    const auto components = pathComponents(path);
    for (const auto& component : components)
        if (component.empty() || component == "." || component == "..") refuse();
    const std::string& name = components.back();
    // "H.app" passes, but ".app" alone has no name before the suffix and is refused.
    if (name.size() <= 4 || !name.ends_with(".app")) refuse();
    // No component may be a symbolic link: the path is the resolved one the app wrote.
    std::string prefix;
    for (const auto& component : components) {
        prefix += "/" + component;
        struct stat info {};
        // lstat does not follow links, so a link at any level is seen as a link.
        if (::lstat(prefix.c_str(), &info) != 0) {
            // Only the last component may be missing, which means a first install. A missing
            // parent folder or any other error refuses.
            if (errno == ENOENT && prefix == path) return std::nullopt; // an empty target
            refuse();
        }
        if (S_ISLNK(info.st_mode)) refuse();
        // The bundle itself must be a directory, not a file.
        if (prefix == path && !S_ISDIR(info.st_mode)) refuse();
    }
    bundle::ApplicationMetadata metadata;
    try {
        metadata = bundle::applicationMetadata(path);
    } catch (const BundleError&) {
        refuse();
    }
    // An existing bundle must have readable metadata, and its identifier must equal the plan's.
    if (metadata.identifier != plan.expectedBundleIdentifier) refuse();
    return metadata;
}

void SendroviUpdater::checkIsNewer(const InstallPlan& plan,
                                   const bundle::ApplicationMetadata& installed) {
    // Passes when the update's version is higher, or when the versions are equal and its build is
    // higher. Installed 2.1 build 40 against update 2.1 build 41 passes, while the same version
    // and build are refused.
    const int order = bundle::compareVersions(plan.expectedVersion, installed.version);
    if (order > 0 ||
        (order == 0 && bundle::compareVersions(plan.expectedBuild, installed.build) > 0))
        return;
    // Each version and build is shown cut to `shownVersionCharacters`.
    auto shown = [](const std::string& text) {
        return ReportText::data(bundle::shownText(text, bundle::shownVersionCharacters));
    };
    throw InstallerError(InstallerError::Kind::invalidApplication,
                         {REPORT_TEXT("Das Update ist nicht neuer als die installierte Version "
                                      "(installiert %@ (Build %@), Update %@ (Build %@))."),
                          {shown(installed.version), shown(installed.build),
                           shown(plan.expectedVersion), shown(plan.expectedBuild)}});
}

std::string SendroviUpdater::findApplication(const std::string& mountPath,
                                             const std::string& bundleIdentifier) {
    // Returns the bundle layer's match inside the unpacked image. If none is found, the error is
    // invalidApplication and names the identifier.
    if (auto found = bundle::findApplication(mountPath, bundleIdentifier)) return *found;
    throw InstallerError(
        InstallerError::Kind::invalidApplication,
        {REPORT_TEXT("Im Update-Archiv wurde kein Programm mit der Kennung %@ gefunden."),
         {ReportText::data(bundle::shownText(bundleIdentifier))}});
}

void SendroviUpdater::install(const InstallPlan& plan, const bundle::Keyring& keyring,
                              bundle::InstallJournal& journal, const std::string& journalFolder,
                              const bundle::ReplacementHooks& hooks) {
    using Kind = InstallerError::Kind;
    // A relative or empty archive path is refused as invalidDiskImage before the journal records
    // any step.
    if (plan.dmgPath.empty() || plan.dmgPath.front() != '/')
        throw InstallerError(Kind::invalidDiskImage,
                             {REPORT_TEXT("Der Pfad des Archivs ist nicht absolut: %@"),
                              {ReportText::data(bundle::shownText(plan.dmgPath, 256))}});
    // Each `recordStep` writes the journal before its step, so a stopped run shows how far it got.
    bundle::recordStep(journal, journalFolder, "checksum", hooks);
    std::string digest;
    try {
        struct stat info {};
        // The size is checked before hashing, so an oversized archive is refused without being
        // read. If stat fails, `sha256OfFile` reports the error. The `InstallerError` thrown here
        // is not a `BundleError`, so the catch below lets it through.
        if (::stat(plan.dmgPath.c_str(), &info) == 0 &&
            static_cast<uint64_t>(info.st_size) > bundle::maxUpdateArchiveBytes)
            throw InstallerError(Kind::invalidDiskImage, REPORT_TEXT("Das Archiv ist zu groß."));
        digest = bundle::sha256OfFile(plan.dmgPath);
    } catch (const BundleError& error) {
        throw InstallerError(Kind::platform, detailOf(error));
    }
    // A differing digest throws checksumMismatch with its fixed sentence and no detail.
    if (digest != lowercased(plan.expectedSHA256)) throw InstallerError(Kind::checksumMismatch);

    bundle::recordStep(journal, journalFolder, "unpack", hooks);
    std::optional<bundle::AttachedImage> image;
    try {
        // The archive is unpacked into the journal's unpack folder, which `settleInstallation`
        // later lists as a leftover.
        image.emplace(bundle::attachDiskImageAt(plan.dmgPath, journal.unpack));
    } catch (const BundleError& error) {
        throw fromBundleError(error);
    }
    // From here the unpack folder goes with `image` on every path.
    const std::string app = findApplication(image->path(), plan.expectedBundleIdentifier);
    // The unpacked copy is checked before anything beside the target is touched. `replaceBundle`
    // checks the staged copy and then the installed copy again with the same function.
    checkApplication(app, plan, keyring);
    try {
        bundle::replaceBundle(
            app, journal, journalFolder,
            [&](const std::string& path) { checkApplication(path, plan, keyring); }, hooks);
    } catch (const BundleError& error) {
        // A failed check inside `replaceBundle` reaches this point as a `BundleError`. All of
        // these become installationFailed, and the journal names what `settleInstallation`
        // reverses.
        throw InstallerError(Kind::installationFailed, detailOf(error));
    }
}

void SendroviUpdater::launchApplication(const std::string& appPath,
                                        const UpdaterSettings& settings) {
    const std::string program = bundle::bundleProgram(appPath);
    // A `startProgram` hook in the settings replaces the detached start.
    if (settings.startProgram)
        settings.startProgram(program);
    else
        bundle::startDetached(program, {});
}

void SendroviUpdater::launchVerifiedApplication(const std::string& appPath,
                                                const UpdaterSettings& settings) {
    struct stat info {};
    // Used after a failure: the target must be a real directory, not a link, owned by the
    // effective user.
    if (::lstat(appPath.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid())
        throw InstallerError(
            InstallerError::Kind::invalidApplication,
            ReportText::data("Das Programm gehört nicht dem angemeldeten Benutzer."));
    bundle::SignatureInfo signature;
    try {
        signature = bundle::signatureInfo(appPath, *settings.keyring);
    } catch (const BundleError& error) {
        throw fromBundleError(error);
    }
    // The identifier, version and build are not compared here. The signature only has to verify
    // with the keyring and carry a team identifier.
    if (!signature.teamIdentifier)
        throw InstallerError(InstallerError::Kind::invalidApplication,
                             ReportText::data("Das Programm ist nicht signiert."));
    launchApplication(appPath, settings);
}

int SendroviUpdater::main(const std::vector<std::string>& arguments,
                          const UpdaterSettings& settings) {
    // The handlers are installed first, so a stop during any later step is recorded.
    installStopHandlers();
    const bundle::ReplacementHooks& hooks = settings.hooks;
    // The journal, the lock file and the status file share this one folder.
    const std::string journalFolder = bundle::updatesStatusFolder();
    std::optional<InstallPlan> plan;
    std::optional<bundle::InstallLock> lock;
    std::optional<bundle::InstallJournal> journal;
    std::vector<std::string> leftovers;
    // Gathers paths from every phase. They are removed only after the report is written and the
    // lock is released.
    auto collect = [&](std::vector<std::string> more) {
        leftovers.insert(leftovers.end(), more.begin(), more.end());
    };
    bool relaunch = true; // a failure reopens the installed Halvmark
    bool report = true;   // a failure is written to the status file
    try {
        const Arguments parsed = parseArguments(arguments);
        plan = readPlan(parsed.planPath);
        try {
            checkPlanPaths(*plan);
        } catch (const InstallerError&) {
            relaunch = false; // not a plan the application wrote
            throw;
        }
        try {
            // Created before the lock is taken, because the lock lives in this folder.
            bundle::makePrivateDirectories(journalFolder);
        } catch (const BundleError& error) {
            throw InstallerError(InstallerError::Kind::platform, detailOf(error));
        }
        try {
            // The lock stays empty where the file system cannot lock.
            lock = takeLock(journalFolder, settings);
        } catch (const std::exception&) {
            relaunch = false; // the other run reports and reopens the application
            report = false;
            throw;
        }
        // An earlier run that was stopped midway is finished or reversed first, and reported.
        try {
            if (auto earlier = bundle::recoverInstallation(
                    journalFolder, hooks, [&](const bundle::RecoveryOutcome& outcome) {
                        // Reports the earlier run's own version, which may differ from this
                        // plan's.
                        writeStatus(outcome.committed,
                                    outcome.committed ? success(outcome.update.version)
                                                      : failure(reversedAfterStop),
                                    outcome.update.version, hooks);
                    }))
                collect(std::move(earlier->leftovers));
        } catch (const BundleError& error) {
            throw InstallerError(InstallerError::Kind::installationFailed, detailOf(error));
        }
        std::optional<bundle::ApplicationMetadata> installed;
        try {
            installed = checkTargetAppPath(*plan);
        } catch (const InstallerError&) {
            relaunch = false; // whatever the path names is not ours to start
            throw;
        }
        // Trash copies and temporary status files from earlier runs are collected while the lock
        // is held. They are removed only at the end.
        collect(bundle::namedLeftovers(plan->targetAppPath, journalFolder));
        // A rerun of a plan that is installed already (its first run was killed after the
        // commit) reports the success again.
        const bool alreadyInstalled = installed && isInstalled(*plan, *settings.keyring);
        // The newer check is skipped for a plan that is already installed, because equal versions
        // would be refused.
        if (installed && !alreadyInstalled) checkIsNewer(*plan, *installed);
        if (!alreadyInstalled) {
            // The journal is started only after all the checks, so a refused plan leaves no
            // journal. It records the target, the archive's folder, the installed version if any,
            // and the update's version.
            journal = bundle::InstallJournal::start(
                plan->targetAppPath, bundle::parentPath(plan->dmgPath),
                installed
                    ? std::optional<bundle::BundleVersion>({installed->version, installed->build})
                    : std::nullopt,
                {plan->expectedVersion, plan->expectedBuild});
            // The journal is on disk before the wait, so a stop during the wait is reversed by
            // settling.
            bundle::recordStep(*journal, journalFolder, "begin", hooks);
            bundle::recordStep(*journal, journalFolder, "wait", hooks);
        }
        // Waits like `takeLock` does: after waitQuestions pauses it throws parentStillRunning.
        // Without a journal, no install follows.
        int questions = 0;
        while (!processEnded(parsed.parentPID)) {
            if (questions++ >= settings.waitQuestions)
                throw InstallerError(InstallerError::Kind::parentStillRunning);
            bundle::throwIfInterrupted();
            std::this_thread::sleep_for(std::chrono::milliseconds(settings.waitPauseMs));
        }
        // Runs only when this run started a journal, meaning the plan was not yet installed.
        if (journal) install(*plan, *settings.keyring, *journal, journalFolder, hooks);
    } catch (const std::exception& error) {
        // A stop request replaces the failure reason with `reversedAfterStop`.
        const bool interrupted = bundle::interruptionRequested();
        ReportText reason = interrupted ? reversedAfterStop : reasonOf(error);
        bool reported = false;
        if (journal) {
            try {
                // Keeps a committed update even when a later step threw, otherwise restores the
                // old bundle. It then reports through the callback.
                auto outcome = bundle::settleInstallation(
                    *journal, journalFolder, hooks, [&](const bundle::RecoveryOutcome& settled) {
                        writeStatus(settled.committed,
                                    settled.committed ? success(plan->expectedVersion)
                                                      : failure(reason),
                                    plan->expectedVersion, hooks);
                    });
                collect(std::move(outcome.leftovers));
                // Marks the outcome as reported, so the status is not written a second time below.
                reported = true;
            } catch (const std::exception& restoring) {
                // If restoring fails, the reason combines the original cause with the restore
                // error. It is logged and written as the status below.
                reason = {REPORT_TEXT("%@ Die bisherige Version konnte nicht zurückgebracht "
                                      "werden: %@"),
                          {interrupted ? ReportText(REPORT_TEXT("Die Installation wurde "
                                                                "unterbrochen."))
                                       : reasonOf(error),
                           detailOf(restoring)}};
                // The journal stays for the next launch, which must not report this again.
                journal->failureReported = true;
                try {
                    bundle::writeJournal(journalFolder, *journal, hooks);
                } catch (const BundleError&) {
                }
            }
        }
        // Every failure is logged, whether or not a status is written.
        log(std::string("HalvmarkUpdater error: ") + reason.german());
        // Skipped when settling already reported, and when another run holds the lock and will
        // report itself.
        if (plan && report && !reported)
            writeStatus(false, failure(reason), plan->expectedVersion, hooks);
        // The lock is released before the leftovers are removed, which needs no lock.
        lock.reset();
        bundle::removeLeftovers(leftovers, hooks, {}, true);
        // Reopens the old bundle only for a plan that passed the path checks and only when no stop
        // was requested.
        if (plan && report && relaunch && !interrupted) {
            try {
                launchVerifiedApplication(plan->targetAppPath, settings);
            } catch (const std::exception& reopening) {
                log(std::string("HalvmarkUpdater: launchApplication failed: ") + reopening.what());
            }
        }
        // Exit status 1 for every failure, even when settling kept a committed update.
        return 1;
    }

    // Committed (or installed by an earlier run): the update stays, whatever happens from here.
    std::optional<bundle::InstallLock> preparing; // no Halvmark prepares an update meanwhile
    try {
        // A journal exists only when this run installed the update.
        if (journal) {
            collect(bundle::settleInstallation(*journal, journalFolder, hooks,
                                               [&](const bundle::RecoveryOutcome&) {
                                                   writeStatus(true, success(plan->expectedVersion),
                                                               plan->expectedVersion, hooks);
                                               })
                        .leftovers);
        } else {
            // A plan that was already installed reports its success again without any journal.
            writeStatus(true, success(plan->expectedVersion), plan->expectedVersion, hooks);
        }
        // Backup, staging and discard copies named by earlier runs are renamed to trash names.
        collect(bundle::setAsideStrayCopies(plan->targetAppPath));
        const std::string releaseFolder = bundle::parentPath(plan->dmgPath);
        // The release folder's leftovers are collected only if `prepare.lock` in its parent can be
        // taken now. That lock stays held until the function returns, through the removal below.
        preparing = bundle::InstallLock::tryTake(bundle::parentPath(releaseFolder), nullptr,
                                                 "prepare.lock");
        if (preparing) collect(bundle::releaseFolderLeftovers(releaseFolder));
    } catch (const std::exception& error) {
        // Errors here are only logged. The exit status stays 0 because the update is committed.
        log(std::string("HalvmarkUpdater error: ") + error.what());
    }
    // The report is written: removing what is left is cleanup, which needs no lock, ends on a
    // stop request and leaves what it cannot remove to a later run.
    lock.reset();
    bundle::removeLeftovers(leftovers, hooks, {}, true);
    if (hooks.beforeStep) hooks.beforeStep("reopen");
    if (bundle::interruptionRequested()) return 0; // logging out: nobody asked for Halvmark
    try {
        // Starts without the signature check, because the installed copy passed `checkApplication`
        // during replacement.
        launchApplication(plan->targetAppPath, settings);
    } catch (const std::exception& error) {
        log(std::string("HalvmarkUpdater: launchApplication failed: ") + error.what());
    }
    return 0;
}

} // namespace halvmark::updater
