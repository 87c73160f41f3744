// The installer tool as a program: a variant that knows keys A and B and waits 10 ms between
// its questions runs with hand-written plans.
#include "BundleFixtures.h"

#include "bundle/FileTree.h"
#include "bundle/InstallJournal.h"
#include "bundle/ProcessRunner.h"
#include "bundle/Sha256.h"
#include "release/ReleaseTool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace halvmark;
using namespace halvmark::testing;

namespace {

// Fixture for running the updater binary as a child process. SetUp builds a temporary tree with an
// installed 1.0 build 1 bundle signed with key A and a release folder holding a signed 2.0 build
// 57 archive with a matching plan. Each test changes the plan or the files, runs the tool, and
// then checks the target tree, the status file and the launch log.
class InstallerTool : public ::testing::Test {
protected:
    // The order matters. XDG_DATA_HOME is set before anything runs, so the tool's status folder
    // becomes data/local.ruvo.Sendrovi/Updates below the test folder. makeImage comes last because
    // it writes into the release folder and fills `plan`.
    void SetUp() override {
        apps = dir / "Apps";
        target = apps + "/Halvmark.app";
        release = dir / "cache/Updates/2.0-57";
        // The tool keeps its status and journal under $XDG_DATA_HOME only.
        ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        // The tests look for install-journal.json and install.lock in this folder, besides the
        // status file.
        statusFolder = dir / "data/local.ruvo.Sendrovi/Updates";
        status = statusFolder + "/last-install.json";
        launchLog = dir / "launch.log";
        makeFolders(apps);
        makeFolders(release);
        makeBundle(target, testMetadata("1.0", "1"), "alt");
        sign(target, keyA());
        // oldTree is taken after signing, so a later match proves the old bundle, signature
        // included, was left exactly as it was.
        oldTree = treeListing(target);
        // Every test starts with a plan for version 2.0 build 57, signed with key A for team
        // TEAMA.
        makeImage(keyA());
        ::setenv("HALVMARK_TEST_LAUNCH_LOG", launchLog.c_str(), 1);
    }

    // setenv changes this whole test process. Without these unsets, a stop step or locale set by
    // one test would reach the tool runs of the next test. XDG_DATA_HOME and the launch log
    // variable are set again by every SetUp.
    void TearDown() override {
        for (const char* name :
             {"HALVMARK_TEST_STOP_AT", "HALVMARK_TEST_STOP_SIGNAL", "HALVMARK_TEST_NO_EXCHANGE",
              "HALVMARK_TEST_OPEN_FILE", "HALVMARK_TEST_LAUNCH_RECORD", "LC_ALL"})
            ::unsetenv(name);
    }

    // `change` alters the bundle before it is signed.
    void makeImage(const TestKey& key, const std::string& identifier = "local.ruvo.Sendrovi",
                   const std::string& version = "2.0", const std::string& build = "57",
                   const std::function<void(const std::string& app)>& change = {}) {
        // The unpacked bundle lives only until the archive is written. newTree is recorded from it
        // first, so tests can compare the installed result against it.
        TempDir buildFolder;
        const std::string app = buildFolder / "Halvmark.app";
        auto metadata = testMetadata(version, build);
        metadata.identifier = identifier;
        makeBundle(app, metadata, "neu");
        if (change) change(app);
        // Signing uses the identifier and key passed in, so tests can build images that the tool
        // must refuse.
        sign(app, key, {}, identifier);
        newTree = treeListing(app);
        // The archive path does not depend on version or build, so each call overwrites the same
        // file.
        image = release + "/Halvmark-2.0-57.dmg";
        release::writeArchive(app, image);
        // The plan is rebuilt so expectedSHA256 matches the archive just written. Version and
        // build follow the arguments, but the team stays TEAMA, so a test that signs with another
        // key must set the team itself.
        plan = defaultPlan();
        plan["expectedVersion"] = version;
        plan["expectedBuild"] = build;
    }

    // The hash is taken from the file at `image` when this is called. Tests that corrupt the
    // archive therefore write the plan first, so the plan keeps the hash of the intact file.
    nlohmann::json defaultPlan() const {
        return {{"dmgPath", image},
                {"targetAppPath", target},
                {"expectedBundleIdentifier", "local.ruvo.Sendrovi"},
                {"expectedTeamIdentifier", "TEAMA"},
                {"expectedVersion", "2.0"},
                {"expectedBuild", "57"},
                {"expectedSHA256", bundle::sha256OfFile(image)},
                {"statusPath", status}};
    }

    // The plan file sits in the release folder, and tests expect it and the archive to be the only
    // entries left there.
    std::string writePlan() const {
        const std::string path = release + "/install-plan.json";
        writeFile(path, plan.dump());
        return path;
    }

    // Starts /bin/true detached and polls kill(pid, 0) up to 500 times at 2 ms, about one second,
    // until the process is gone. This gives a parent PID the tool need not wait for. If the
    // process still exists after the loop, its PID is returned anyway.
    static std::string endedPID() {
        const pid_t pid = bundle::startDetached("/bin/true", {});
        for (int i = 0; i < 500 && ::kill(pid, 0) == 0; ++i)
            ::usleep(2000);
        return std::to_string(pid);
    }

    // Returns the tool's exit status. With asNobody, the call becomes, for example, setpriv
    // --reuid=65534 --regid=65534 --clear-groups <tool> --plan p. So the tool runs as user and
    // group 65534 with no supplementary groups.
    int runTool(const std::vector<std::string>& arguments, bool asNobody = false) const {
        std::vector<std::string> all = arguments;
        std::string program = tool;
        if (asNobody) {
            all.insert(all.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", program});
            program = "/usr/bin/setpriv";
        }
        return bundle::run(program, all).status;
    }

    // The plan is written anew on every call, so changes made to `plan` since the last run take
    // effect.
    int install() const { return runTool({"--plan", writePlan(), "--parent-pid", endedPID()}); }

    // nlohmann::json::parse throws on a missing or malformed file, so a test that expects a status
    // file fails loudly when none was written.
    nlohmann::json statusFile() const { return nlohmann::json::parse(readFile(status)); }
    std::string launched() const { return exists(launchLog) ? readFile(launchLog) : std::string(); }
    // Demands exactly one line naming the target's program. A second launch, or a launch of any
    // other path, does not match.
    bool launchedOnce() const { return launched() == target + "/Contents/bin/Sendrovi\n"; }
    // Polls up to 300 times at 10 ms, about three seconds. Tests without
    // HALVMARK_TEST_LAUNCH_RECORD call this before reading the log, instead of reading it right
    // after the tool returns.
    void waitForLaunch() const {
        for (int i = 0; i < 300 && launched().empty(); ++i)
            ::usleep(10000);
    }

    TempDir dir;
    // A subclass may replace this with a copy of the binary inside `dir`.
    std::string tool = HALVMARK_TEST_UPDATER;
    std::string apps, target, release, statusFolder, status, launchLog, image, oldTree, newTree;
    nlohmann::json plan;
};

// Upper-case hex in expectedSHA256 and an unknown plan key are both expected to be accepted.
TEST_F(InstallerTool, InstallsVerifiedBundleAndReopensIt) {
    plan["expectedSHA256"] = [&] {
        std::string upper = plan["expectedSHA256"].get<std::string>();
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper;
    }();
    plan["somethingNew"] = "wird ignoriert";
    // Arguments in the other order are fine.
    ASSERT_EQ(runTool({"--parent-pid", endedPID(), "--plan", writePlan()}), 0);
    EXPECT_EQ(treeListing(target), newTree);
    // The German message for older readers, and the same sentence with its parts apart for the
    // application to translate.
    EXPECT_EQ(
        readFile(status),
        R"({"succeeded":true,"message":"Halvmark wurde erfolgreich auf Version 2.0 aktualisiert.","version":"2.0",)"
        R"("text":{"format":"Halvmark wurde erfolgreich auf Version %@ aktualisiert.","parts":["2.0"]}})");
    waitForLaunch();
    EXPECT_TRUE(launchedOnce()) << launched();
    // ls -A also lists hidden entries, so this single name shows that no backup or trash folder is
    // left beside the target.
    EXPECT_EQ(bundle::run("/bin/ls", {"-A", apps}).stdoutBytes, "Halvmark.app\n"); // backup deleted
    EXPECT_EQ(bundle::run("/bin/ls", {"-A", release}).stdoutBytes,
              "Halvmark-2.0-57.dmg\ninstall-plan.json\n");
}

// Under LC_ALL=C the tool must still install a file whose name and content are non-ASCII UTF-8. On
// failure, the status message is printed.
TEST_F(InstallerTool, InstallsPrintableUtf8NamesWhateverTheLocale) {
    makeImage(keyA(), "local.ruvo.Sendrovi", "2.0", "57", [](const std::string& app) {
        writeFile(app + "/Contents/Resources/Übersicht.txt", "Züge");
    });
    ::setenv("LC_ALL", "C", 1);
    ASSERT_EQ(install(), 0) << statusFile()["message"];
    EXPECT_EQ(treeListing(target), newTree);
    EXPECT_EQ(readFile(target + "/Contents/Resources/Übersicht.txt"), "Züge");
}

// Each row must end with exit 1, no status file and no launch. The rows cover zero, negative,
// sign-only, trailing-letter, empty and space-led PIDs, a missing value for each option, a wrongly
// cased option, and 2147483648, which is one past the largest signed 32-bit value.
TEST_F(InstallerTool, InvalidArgumentsEndWithoutStatusOrLaunch) {
    // A reopening is recorded before the tool ends, so an empty record after it is final.
    ::setenv("HALVMARK_TEST_LAUNCH_RECORD", launchLog.c_str(), 1);
    const std::string planPath = writePlan();
    const std::vector<std::vector<std::string>> rows = {
        {"--plan", planPath, "--parent-pid", "0"},
        {"--plan", planPath, "--parent-pid", "-5"},
        {"--plan", planPath, "--parent-pid", "+"},
        {"--plan", planPath, "--parent-pid", "12a"},
        {"--plan", planPath, "--parent-pid", ""},
        {"--plan", planPath, "--parent-pid", " 12"},
        {"--plan", planPath, "--parent-pid"},
        {"--parent-pid", "12", "--plan"},
        {"--plan", planPath, "--parent-pid", "2147483648"},
        {"--PLAN", planPath, "--parent-pid", "12"},
    };
    // The status file is checked after each row, so a single row that writes a report is caught
    // and named.
    for (const auto& row : rows) {
        EXPECT_EQ(runTool(row), 1) << ::testing::PrintToString(row);
        EXPECT_FALSE(exists(status)) << ::testing::PrintToString(row);
    }
    EXPECT_EQ(launched(), "");
    EXPECT_EQ(treeListing(target), oldTree);
}

// A missing required key, a number where the build string belongs, and a plan padded to 71680
// bytes are each refused with exit 1. None of them may leave a status file or a launch.
TEST_F(InstallerTool, PlanWithoutAKeyOrWithAWrongTypeIsRefused) {
    ::setenv("HALVMARK_TEST_LAUNCH_RECORD", launchLog.c_str(), 1);
    for (const char* key : {"statusPath", "dmgPath", "expectedBuild"}) {
        plan = defaultPlan();
        plan.erase(key);
        EXPECT_EQ(install(), 1) << key;
    }
    plan = defaultPlan();
    plan["expectedBuild"] = 57;
    EXPECT_EQ(install(), 1);
    plan = defaultPlan();
    plan["padding"] = std::string(70 * 1024, 'x'); // plans are small; a huge one is refused unread
    EXPECT_EQ(install(), 1);
    EXPECT_FALSE(exists(status));
    EXPECT_EQ(launched(), "");
}

// Flipping the low bit of the middle byte after the plan was written leaves the plan's hash stale.
// The expected result is a checksum failure report, an unchanged target, and the old application
// started once.
TEST_F(InstallerTool, ChangedImageFailsBeforeAnythingIsUnpacked) {
    const std::string planPath = writePlan();
    std::string bytes = readFile(image);
    bytes[bytes.size() / 2] ^= 1;
    writeFile(image, bytes);
    EXPECT_EQ(runTool({"--plan", planPath, "--parent-pid", endedPID()}), 1);
    EXPECT_EQ(statusFile()["message"],
              "Das Update ist fehlgeschlagen: Das heruntergeladene Update-Archiv entspricht "
              "nicht mehr seiner geprüften SHA-256-Prüfsumme.");
    EXPECT_EQ(statusFile()["succeeded"], false);
    EXPECT_EQ(treeListing(target), oldTree);
    waitForLaunch();
    EXPECT_TRUE(launchedOnce()); // the old application comes back
}

// The plan still expects TEAMA while key B signed the image. Besides the refusal, the release
// folder must hold no unpacked leftovers.
TEST_F(InstallerTool, ImageOfAnotherTeamIsRefusedAndTheTargetStays) {
    makeImage(keyB());
    EXPECT_EQ(install(), 1);
    EXPECT_EQ(statusFile()["message"],
              "Das Update ist fehlgeschlagen: Das Update-Programm ist ungültig: Die Signatur "
              "passt nicht zu Halvmark oder stammt von einem anderen Team.");
    EXPECT_EQ(treeListing(target), oldTree);
    EXPECT_EQ(bundle::run("/bin/ls", {"-A", release}).stdoutBytes,
              "Halvmark-2.0-57.dmg\ninstall-plan.json\n");
}

// Unlike makeImage, the metadata keeps what testMetadata gives, and only the signature names
// another identifier. The archive goes to the SetUp image path, and defaultPlan then hashes the
// new file. So the checksum passes and the refusal must come from the signature check.
TEST_F(InstallerTool, ImageSignedForAnotherIdentifierIsRefused) {
    TempDir buildFolder;
    const std::string app = buildFolder / "Halvmark.app";
    makeBundle(app, testMetadata("2.0", "57"), "neu");
    sign(app, keyA(), {}, "org.example.other"); // the right team, another program
    release::writeArchive(app, image);
    plan = defaultPlan();
    EXPECT_EQ(install(), 1);
    EXPECT_EQ(statusFile()["message"],
              "Das Update ist fehlgeschlagen: Das Update-Programm ist ungültig: Die Signatur "
              "passt nicht zu Halvmark oder stammt von einem anderen Team.");
    EXPECT_EQ(treeListing(target), oldTree);
}

// Only a substring of the message is checked, since the rest may carry details of the key.
TEST_F(InstallerTool, ImageSignedWithAnUnknownKeyIsRefused) {
    makeImage(keyC());
    EXPECT_EQ(install(), 1);
    EXPECT_NE(statusFile()["message"].get<std::string>().find("Unbekannter Signaturschlüssel"),
              std::string::npos);
    EXPECT_EQ(treeListing(target), oldTree);
}

// Every row must be refused with a message that repeats the path exactly as given, unresolved. The
// rows are the root folder, a home folder, links to the bundle, relative paths and paths with
// "..", "." or a trailing slash, another program's bundle, a plain file, and a path whose parent
// folder does not exist. The last differs from EmptyTargetIsInstalled, where the parent exists.
TEST_F(InstallerTool, TargetThatIsNoHalvmarkBundleIsNeitherTouchedNorStarted) {
    ::setenv("HALVMARK_TEST_LAUNCH_RECORD", launchLog.c_str(), 1);
    makeFolders(dir / "home/user");
    writeFile(dir / "home/user/keep.txt", "bleibt");
    ::symlink(target.c_str(), (dir / "link.app").c_str());
    ::symlink(apps.c_str(), (dir / "linkedApps").c_str());
    makeFolders(dir / "Other.app/Contents");
    writeFile(dir / "Other.app/Contents/Info.plist",
              bundle::makeInfoPlist({"org.example.other", "1", "1", "Sendrovi"}));
    writeFile(dir / "plain.app", "keine Ordner");
    const std::string rows[] = {
        "/",
        dir / "home/user",
        dir / "link.app",
        dir / "linkedApps/Halvmark.app", // the real bundle, reached through a linked folder
        "Apps/Halvmark.app",
        apps + "/../Apps/Halvmark.app",
        apps + "/./Halvmark.app",
        target + "/",
        dir / "Other.app",
        dir / "plain.app",
        dir / "missing/Halvmark.app",
    };
    for (const auto& row : rows) {
        plan = defaultPlan();
        plan["targetAppPath"] = row;
        EXPECT_EQ(install(), 1) << row;
        EXPECT_EQ(statusFile()["message"],
                  "Das Update ist fehlgeschlagen: Das Programm konnte nicht ersetzt werden: "
                  "Das Ziel ist kein Halvmark-Programmpaket: " +
                      row);
    }
    // The checks after the loop show that no row touched the real bundle, the home folder or the
    // other bundle, and that nothing was started.
    EXPECT_EQ(treeListing(target), oldTree);
    EXPECT_EQ(readFile(dir / "home/user/keep.txt"), "bleibt");
    EXPECT_TRUE(exists(dir / "Other.app/Contents/Info.plist"));
    EXPECT_EQ(launched(), "");
}

// A target missing from an existing folder counts as a fresh install, not a refusal.
TEST_F(InstallerTool, EmptyTargetIsInstalled) {
    bundle::run("/bin/rm", {"-rf", target});
    EXPECT_EQ(install(), 0);
    EXPECT_EQ(treeListing(target), newTree);
    EXPECT_EQ(bundle::run("/bin/ls", {"-A", apps}).stdoutBytes, "Halvmark.app\n");
}

// The folder mode is set explicitly, so the later stat check proves the tool did not change its
// permissions. The refusal itself is expected in the status file at the regular location.
TEST_F(InstallerTool, StatusPathOutsideTheUpdateFolderIsNeitherWrittenNorChanged) {
    ::setenv("HALVMARK_TEST_LAUNCH_RECORD", launchLog.c_str(), 1);
    makeFolders(dir / "elsewhere");
    ::chmod((dir / "elsewhere").c_str(), 0755);
    writeFile(dir / "elsewhere/last-install.json", "fremd");
    plan["statusPath"] = dir / "elsewhere/last-install.json";
    EXPECT_EQ(install(), 1);
    EXPECT_EQ(readFile(dir / "elsewhere/last-install.json"), "fremd");
    struct stat folder {};
    ::stat((dir / "elsewhere").c_str(), &folder);
    // The 07777 mask keeps the permission bits together with the setuid, setgid and sticky bits,
    // so any change to them is caught.
    EXPECT_EQ(folder.st_mode & 07777, 0755u);
    EXPECT_EQ(treeListing(target), oldTree);
    EXPECT_EQ(statusFile()["message"],
              "Das Update ist fehlgeschlagen: Der Installationsplan nennt eine Statusdatei "
              "außerhalb des Update-Ordners: " +
                  dir / "elsewhere/last-install.json");
    EXPECT_EQ(launched(), "");
}

// Each row rebuilds the old bundle, because an installing row replaces it. Rows 0.9 build 5 and
// 1.0.0 build 0 are refused, although "1.0.0" differs from "1.0" as text. Row 1.0 build 2 is
// installed, so a higher build of the same version counts as newer.
TEST_F(InstallerTool, OnlyANewerBundleIsInstalled) {
    struct Row {
        const char* version;
        const char* build;
        bool installed;
    };
    const Row rows[] = {{"0.9", "5", false}, {"1.0.0", "0", false}, {"1.0", "2", true}};
    for (const auto& row : rows) {
        bundle::removeTree(target);
        makeBundle(target, testMetadata("1.0", "1"), "alt");
        sign(target, keyA());
        makeImage(keyA(), "local.ruvo.Sendrovi", row.version, row.build);
        EXPECT_EQ(install(), row.installed ? 0 : 1) << row.version;
        if (row.installed) {
            EXPECT_EQ(treeListing(target), newTree);
            continue;
        }
        EXPECT_EQ(treeListing(target), oldTree) << row.version;
        EXPECT_EQ(statusFile()["message"],
                  std::string("Das Update ist fehlgeschlagen: Das Update-Programm ist ungültig: "
                              "Das Update ist nicht neuer als die installierte Version "
                              "(installiert 1.0 (Build 1), Update ") +
                      row.version + " (Build " + row.build + ")).");
    }
}

// What the plan names is installed already (a first run was killed after its commit): nothing
// is touched, and the success is reported.
TEST_F(InstallerTool, APlanThatIsInstalledAlreadyReportsTheSuccess) {
    // The image equals the installed 1.0 build 1 with the same key. The run reports success and
    // leaves the tree untouched.
    makeImage(keyA(), "local.ruvo.Sendrovi", "1.0", "1");
    EXPECT_EQ(install(), 0);
    EXPECT_EQ(treeListing(target), oldTree);
    EXPECT_EQ(statusFile()["message"], "Halvmark wurde erfolgreich auf Version 1.0 aktualisiert.");
    // The same version signed by another team is no installed plan.
    makeImage(keyB(), "local.ruvo.Sendrovi", "1.0", "1");
    // Key B's image with the plan set to TEAMB must fail, because the installed bundle is signed
    // by team A.
    plan["expectedTeamIdentifier"] = "TEAMB";
    EXPECT_EQ(install(), 1);
    EXPECT_EQ(treeListing(target), oldTree);
    EXPECT_EQ(statusFile()["succeeded"], false);
}

TEST_F(InstallerTool, RelativeImagePathIsRefusedInGerman) {
    // Only a file name is given, even though that file exists in the release folder.
    plan["dmgPath"] = "Halvmark-2.0-57.dmg";
    EXPECT_EQ(install(), 1);
    EXPECT_EQ(statusFile()["message"],
              "Das Update ist fehlgeschlagen: Das Update-Archiv ist ungültig: Der Pfad des "
              "Archivs ist nicht absolut: Halvmark-2.0-57.dmg");
    EXPECT_EQ(treeListing(target), oldTree);
}

TEST_F(InstallerTool, ArchiveBeyondTheSizeCapIsNotEvenHashed) {
    const std::string planPath = writePlan();
    // 600 << 20 is 629145600 bytes, made sparse by truncate after the plan was written. The
    // expected message is the size refusal, not the checksum mismatch.
    ASSERT_EQ(::truncate(image.c_str(), 600ll << 20), 0); // sparse
    EXPECT_EQ(runTool({"--plan", planPath, "--parent-pid", endedPID()}), 1);
    EXPECT_EQ(
        statusFile()["message"],
        "Das Update ist fehlgeschlagen: Das Update-Archiv ist ungültig: Das Archiv ist zu groß.");
}

TEST_F(InstallerTool, AfterAFailureABundleWhoseSignatureBrokeIsNotStarted) {
    ::setenv("HALVMARK_TEST_LAUNCH_RECORD", launchLog.c_str(), 1);
    // Adding an executable after SetUp signed the target leaves the installed bundle's content no
    // longer matching its signature. The corrupted archive then makes the run fail, and no launch
    // may follow.
    writeFile(target + "/Contents/bin/extra", "#!/bin/sh\n", 0755);
    const std::string planPath = writePlan();
    std::string bytes = readFile(image);
    bytes[bytes.size() / 2] ^= 1;
    writeFile(image, bytes);
    EXPECT_EQ(runTool({"--plan", planPath, "--parent-pid", endedPID()}), 1);
    EXPECT_EQ(statusFile()["succeeded"], false);
    EXPECT_EQ(launched(), "");
}

// SIGTERM (as at logout) at a step: the tool puts the old bundle back, reports and ends.
TEST_F(InstallerTool, StopSignalAtAnyStepBeforeTheCommitPutsTheOldBundleBack) {
    ::setenv("HALVMARK_TEST_LAUNCH_RECORD", launchLog.c_str(), 1);
    // The mode's two steps are each inserted before the last element. With the exchange this gives
    // wait, checksum, unpack, stage, exchange, backup, check. Without it, asideOld and placeNew
    // take their place. That makes seven steps per mode and fourteen runs.
    const std::vector<std::string> common = {"wait", "checksum", "unpack", "stage", "check"};
    for (const bool exchange : {true, false}) {
        auto steps = common;
        for (const char* step : exchange ? std::vector<const char*>{"exchange", "backup"}
                                         : std::vector<const char*>{"asideOld", "placeNew"})
            steps.insert(steps.end() - 1, step);
        for (const auto& step : steps) {
            // Each run starts from a freshly built and signed old bundle, so a failed rollback in
            // one run cannot hide in the next.
            bundle::removeTree(target);
            makeBundle(target, testMetadata("1.0", "1"), "alt");
            sign(target, keyA());
            ::setenv("HALVMARK_TEST_STOP_AT", step.c_str(), 1);
            ::setenv("HALVMARK_TEST_STOP_SIGNAL", "15", 1);
            ::setenv("HALVMARK_TEST_NO_EXCHANGE", exchange ? "0" : "1", 1);
            const std::string label = step + (exchange ? "" : " ohne Tausch");
            EXPECT_EQ(install(), 1) << label;
            EXPECT_EQ(statusFile()["message"],
                      "Das Update ist fehlgeschlagen: Die Installation wurde unterbrochen und "
                      "rückgängig gemacht.")
                << label;
            EXPECT_EQ(treeListing(target), oldTree) << label;
            EXPECT_EQ(bundle::run("/bin/ls", {"-A", apps}).stdoutBytes, "Halvmark.app\n") << label;
            EXPECT_EQ(bundle::run("/bin/ls", {"-A", release}).stdoutBytes,
                      "Halvmark-2.0-57.dmg\ninstall-plan.json\n")
                << label;
            // A finished rollback must also remove its journal; otherwise a later run would act on
            // it.
            EXPECT_FALSE(exists(statusFolder + "/install-journal.json")) << label;
        }
    }
    EXPECT_EQ(launched(), ""); // nobody asked for the application while stopping
}

// HALVMARK_TEST_STOP_SIGNAL is unset here. The test expects the run to die by SIGKILL, which gives
// 128 + 9 = 137, between the two renames of the non-exchange mode.
TEST_F(InstallerTool, TheNextRunFinishesWhatAKilledRunLeft) {
    ::setenv("HALVMARK_TEST_STOP_AT", "placeNew", 1);
    ::setenv("HALVMARK_TEST_NO_EXCHANGE", "1", 1);
    EXPECT_EQ(install(), 128 + SIGKILL);
    EXPECT_FALSE(exists(target)); // between the two renames: only the journal knows
    EXPECT_TRUE(exists(statusFolder + "/install-journal.json"));
    ::unsetenv("HALVMARK_TEST_STOP_AT");
    // The second run keeps HALVMARK_TEST_NO_EXCHANGE=1 and must complete the interrupted install
    // from the journal.
    EXPECT_EQ(install(), 0);
    EXPECT_EQ(treeListing(target), newTree);
    EXPECT_EQ(bundle::run("/bin/ls", {"-A", apps}).stdoutBytes, "Halvmark.app\n");
    EXPECT_EQ(bundle::run("/bin/ls", {"-A", release}).stdoutBytes,
              "Halvmark-2.0-57.dmg\ninstall-plan.json\n");
    EXPECT_FALSE(exists(statusFolder + "/install-journal.json"));
    EXPECT_EQ(statusFile()["succeeded"], true);
}

// Lists one folder without recursing, hidden entries included, and returns the names sorted so
// vectors can be compared directly.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The ".fuse_hiddenN" files the test variant made below `folder`: the largest N, so how often
// one open file was unlinked again.
int hiddenRenames(const std::string& folder) {
    // Skips the 12-character prefix ".fuse_hidden" and parses what follows, so ".fuse_hidden3"
    // gives 3. std::stoi throws if no digits follow. It returns 0 when there are no such files.
    int most = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".fuse_hidden")) most = std::max(most, std::stoi(name.substr(12)));
    }
    return most;
}

// Killed (as by SIGKILL or a power cut) at a step, the tool leaves its work to the next run of
// the same plan, which ends with the update in place, the success reported and nothing else.
TEST_F(InstallerTool, ARerunAfterAKillFinishesReportsTheSuccessAndLeavesNothing) {
    // Both modes times seven steps make fourteen kill-and-rerun pairs. The status folder is
    // removed each time, so no journal or status from an earlier pair carries over.
    for (const bool exchange : {true, false})
        for (const char* step : {"replaceJournal", "committed", "replaceStatus", "reported",
                                 "removeCopies", "unlinked", "reopen"}) {
            const std::string label = std::string(step) + (exchange ? "" : " ohne Tausch");
            bundle::removeTree(target);
            bundle::removeTree(statusFolder);
            makeBundle(target, testMetadata("1.0", "1"), "alt");
            sign(target, keyA());
            ::setenv("HALVMARK_TEST_NO_EXCHANGE", exchange ? "0" : "1", 1);
            ::setenv("HALVMARK_TEST_STOP_AT", step, 1);
            EXPECT_EQ(install(), 128 + SIGKILL) << label;
            ::unsetenv("HALVMARK_TEST_STOP_AT");
            EXPECT_EQ(install(), 0) << label;
            EXPECT_EQ(statusFile()["message"],
                      "Halvmark wurde erfolgreich auf Version 2.0 aktualisiert.")
                << label;
            EXPECT_EQ(treeListing(target), newTree) << label;
            EXPECT_EQ(namesIn(apps), std::vector<std::string>{"Halvmark.app"}) << label;
            EXPECT_EQ(namesIn(release),
                      (std::vector<std::string>{"Halvmark-2.0-57.dmg", "install-plan.json"}))
                << label;
            // After the rerun only the lock file and the status remain, so the lock's file
            // persists while the journal does not.
            EXPECT_EQ(namesIn(statusFolder),
                      (std::vector<std::string>{"install.lock", "last-install.json"}))
                << label;
        }
}

// Another Halvmark still runs from the old bundle on a FUSE mount: each unlinking of its open
// program leaves a new ".fuse_hidden…" file, so the backup's folder never empties.
TEST_F(InstallerTool, CleanupThatCannotFinishIsLeftForTheNextRun) {
    ::setenv("HALVMARK_TEST_NO_EXCHANGE", "1", 1);
    ::setenv("HALVMARK_TEST_OPEN_FILE", "Sendrovi", 1);
    ::setenv("HALVMARK_TEST_LAUNCH_RECORD", launchLog.c_str(), 1);
    // With the old program kept open, the run still succeeds. At most two hidden renames show that
    // the tool gives up removing the backup instead of looping.
    EXPECT_EQ(install(), 0);
    EXPECT_LE(hiddenRenames(apps), 2);
    EXPECT_EQ(statusFile()["succeeded"], true);
    EXPECT_TRUE(launchedOnce()) << launched();
    EXPECT_EQ(treeListing(target), newTree);
    // Nothing visible is left beside the target, and nothing holds the lock.
    for (const auto& name : namesIn(apps))
        EXPECT_TRUE(name == "Halvmark.app" || name.starts_with(".")) << name;
    // Taking the lock here shows that no run still holds it once the tool has exited.
    EXPECT_TRUE(bundle::InstallLock::tryTake(statusFolder));

    // Once the other Halvmark has ended, the next run takes the rest away.
    ::unsetenv("HALVMARK_TEST_OPEN_FILE");
    // With the open file gone, the second run is expected to remove the leftover hidden entries.
    EXPECT_EQ(install(), 0);
    EXPECT_EQ(namesIn(apps), std::vector<std::string>{"Halvmark.app"});
    EXPECT_EQ(statusFile()["succeeded"], true);
}

// SIGTERM (as at logout) from the commit on: the update stays and is reported, the rest of the
// cleanup waits for the next run, and Halvmark is not reopened.
TEST_F(InstallerTool, AStopSignalFromTheCommitOnKeepsTheUpdateAndReopensNothing) {
    ::setenv("HALVMARK_TEST_LAUNCH_RECORD", launchLog.c_str(), 1);
    ::setenv("HALVMARK_TEST_STOP_SIGNAL", "15", 1);
    // After the commit, a SIGTERM is expected to end the run with exit 0: success reported, new
    // bundle in place, no journal, and no launch.
    for (const char* step : {"committed", "reported", "removeCopies", "unlinked"}) {
        bundle::removeTree(target);
        makeBundle(target, testMetadata("1.0", "1"), "alt");
        sign(target, keyA());
        ::setenv("HALVMARK_TEST_STOP_AT", step, 1);
        EXPECT_EQ(install(), 0) << step;
        EXPECT_EQ(statusFile()["succeeded"], true) << step;
        EXPECT_EQ(treeListing(target), newTree) << step;
        EXPECT_EQ(launched(), "") << step;
        EXPECT_FALSE(exists(statusFolder + "/install-journal.json")) << step;
        // A stop during the removal ends it there: the old copy waits under its trash name.
        if (std::string(step) == "unlinked") {
            const auto left = namesIn(apps);
            // The two entries are Halvmark.app and the old copy under its trash name.
            EXPECT_EQ(left.size(), 2u);
            EXPECT_TRUE(std::any_of(left.begin(), left.end(), [](const std::string& name) {
                return name.starts_with(".Halvmark-trash-");
            }));
        }
    }
}

// A run that finds another one holding the lock leaves the report to that one, also when it is
// stopped while it waits.
TEST_F(InstallerTool, ARunThatCannotTakeTheLockWritesNoReport) {
    ::setenv("HALVMARK_TEST_LAUNCH_RECORD", launchLog.c_str(), 1);
    makeFolders(statusFolder);
    // The lock stays held in `held` for the whole test, so both runs find it taken.
    const auto held = bundle::InstallLock::tryTake(statusFolder);
    ASSERT_TRUE(held);
    const std::string earlier =
        R"({"succeeded":true,"message":"Halvmark wurde erfolgreich auf Version 2.0 aktualisiert.","version":"2.0"})";
    for (const bool stopped : {false, true}) {
        // The earlier report is rewritten each pass, and must survive byte for byte whether the
        // run gives up or is stopped while waiting.
        writeFile(status, earlier, 0600);
        if (stopped) {
            ::setenv("HALVMARK_TEST_STOP_AT", "waitForLock", 1);
            ::setenv("HALVMARK_TEST_STOP_SIGNAL", "15", 1);
        }
        EXPECT_EQ(install(), 1) << stopped;
        EXPECT_EQ(readFile(status), earlier) << stopped;
        EXPECT_EQ(launched(), "") << stopped;
        EXPECT_EQ(treeListing(target), oldTree) << stopped;
    }
}

// Cases that need an unprivileged user: as root they run under setpriv as nobody.
class InstallerToolUnprivileged : public InstallerTool {
protected:
    // Root bypasses permission checks and may signal any process, so these cases run the tool as
    // user 65534 when the test runs as root. They are skipped if setpriv is missing.
    void SetUp() override {
        InstallerTool::SetUp();
        // As a non-root user the tests run the tool directly under that user.
        asNobody = ::geteuid() == 0;
        if (asNobody) {
            if (::access("/usr/bin/setpriv", X_OK) != 0)
                GTEST_SKIP() << "setpriv fehlt, Tests laufen als root";
            // A copy of the tool inside the test folder, so a private build folder cannot hide it.
            tool = dir / "HalvmarkUpdater";
            // The test folder is made 0755 and handed to 65534 recursively, so user nobody can
            // reach the copy and write the bundle, status and release files.
            bundle::run("/bin/cp", {HALVMARK_TEST_UPDATER, tool});
            ::chmod(dir.path().c_str(), 0755);
            bundle::run("/bin/chown", {"-R", "65534:65534", dir.path()});
        }
    }
    bool asNobody = false;
};

// As a non-root user, kill(1, 0) fails with EPERM. The tool cannot tell whether PID 1 still runs,
// and is expected to treat it as running and fail with the timeout message.
TEST_F(InstallerToolUnprivileged, ParentThatCannotBeAskedCountsAsRunning) {
    EXPECT_EQ(runTool({"--plan", writePlan(), "--parent-pid", "1"}, asNobody), 1);
    EXPECT_EQ(statusFile()["message"],
              "Das Update ist fehlgeschlagen: Halvmark wurde nicht rechtzeitig beendet.");
    EXPECT_EQ(treeListing(target), oldTree);
}

TEST_F(InstallerToolUnprivileged, AfterAFailureAnotherUsersBundleIsNotStarted) {
    // Only root can hand the target to another owner.
    if (!asNobody) GTEST_SKIP() << "braucht root, um den Besitzer zu wechseln";
    ::setenv("HALVMARK_TEST_LAUNCH_RECORD", launchLog.c_str(), 1);
    const std::string planPath = writePlan();
    std::string bytes = readFile(image);
    bytes[bytes.size() / 2] ^= 1;
    writeFile(image, bytes);
    ::chown(target.c_str(), 0, 0);
    // The target now belongs to root while the tool runs as nobody. After the checksum failure,
    // the expected outcome is that nothing is started.
    EXPECT_EQ(runTool({"--plan", planPath, "--parent-pid", endedPID()}, asNobody), 1);
    EXPECT_EQ(statusFile()["succeeded"], false);
    EXPECT_EQ(launched(), "");
}

TEST_F(InstallerToolUnprivileged, UnwritableTargetFolderKeepsTheOldBundle) {
    const std::string planPath = writePlan();
    // Mode 0555 removes write permission, so no entry in the folder can be created, renamed or
    // removed. As nobody, the folder also belongs to root, so the tool's user is not its owner.
    if (asNobody) ::chown(apps.c_str(), 0, 0);
    ::chmod(apps.c_str(), 0555);
    EXPECT_EQ(runTool({"--plan", planPath, "--parent-pid", endedPID()}, asNobody), 1);
    ::chmod(apps.c_str(), 0755);
    EXPECT_NE(statusFile()["message"].get<std::string>().find(
                  "Das Update ist fehlgeschlagen: Das Programm konnte nicht ersetzt werden: "),
              std::string::npos);
    // The failure must leave the old bundle unchanged and no extra entries in the folder.
    EXPECT_EQ(treeListing(target), oldTree);
    EXPECT_EQ(bundle::run("/bin/ls", {"-A", apps}).stdoutBytes, "Halvmark.app\n");
}

} // namespace
