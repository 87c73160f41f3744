// The whole update path: this test plays the application (through the update service), the
// installer tool is the variant that knows test keys A and B, and v2 is served over HTTPS.
#include "BundleFixtures.h"
#include "FakeUpdateService.h"
#include "LoopbackHttpServer.h"
#include "TestCertificate.h"
#include "Waiting.h"

#include "bundle/BundleError.h"
#include "bundle/FileTree.h"
#include "bundle/InstallStatus.h"
#include "bundle/ProcessRunner.h"
#include "bundle/Sha256.h"
#include "release/ReleaseTool.h"
#include "update/UpdateController.h"
#include "update/UpdateService.h"

#include <QSettings>

#include <csignal>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace sendrovi::update;
using namespace halvmark::testing;

namespace {

std::vector<std::string> names(const std::string& folder) {
    std::vector<std::string> out;
    if (!exists(folder)) return out;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

class UpdateEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        target = dir / "Apps/Halvmark.app";
        launchLog = dir / "launch.log";
        ::setenv("HALVMARK_TEST_LAUNCH_LOG", launchLog.c_str(), 1);
        // The tool keeps its status and journal under $XDG_DATA_HOME; the service looks there.
        ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        statusFolder = dir / "data/local.ruvo.Sendrovi/Updates";
        makeRelease(target, "1.0", "1", "v1", keyA());
        v1Tree = treeListing(target);
        certificate = makeTestCertificate();
        server = std::make_unique<LoopbackHttpServer>(
            [this](const LoopbackRequest& request) -> LoopbackResponse {
                if (request.target.endsWith("appcast.json"))
                    return {200, {}, QByteArray::fromStdString(feed().dump())};
                return {200, {}, archive};
            },
            certificate.serverConfiguration());
        settings = std::make_unique<QSettings>(QString::fromStdString(dir / "settings.ini"),
                                               QSettings::IniFormat);
        makeService(true);
    }

    void TearDown() override {
        for (const char* name :
             {"HALVMARK_TEST_STOP_AT", "HALVMARK_TEST_NO_EXCHANGE", "HALVMARK_TEST_LAUNCH_RECORD"})
            ::unsetenv(name);
    }

    // `unlinked`: each file a removal of the service unlinks (Halvmark's own recovery at launch).
    // `beforeStep`: each named step of it.
    void makeService(bool exchangeSupported,
                     std::function<void(const std::string&)> unlinked = {},
                     std::function<void(const std::string&)> beforeStep = {}) {
        UpdateService::Configuration configuration;
        configuration.defaultFeedURL =
            server->baseURL().toString() + QStringLiteral("/updates/Halvmark/appcast.json");
        configuration.settings = settings.get();
        configuration.bundlePath = QString::fromStdString(target);
        configuration.cacheFolder = QString::fromStdString(dir / "cache/Updates");
        configuration.statusFolder = QString::fromStdString(statusFolder);
        configuration.keyring = testKeyring();
        configuration.extraCaCertificates = {certificate.certificate};
        configuration.recoveryHooks.exchangeSupported = exchangeSupported;
        configuration.recoveryHooks.unlinked = std::move(unlinked);
        configuration.recoveryHooks.beforeStep = std::move(beforeStep);
        configuration.taskRunner = runner;
        service = std::make_unique<UpdateService>(std::move(configuration));
    }

    // A launch's handling of the update status, then the removal of leftovers it started.
    std::optional<UpdateInstallResult> launch() {
        auto report = service->consumeInstallStatus();
        runner->waitForAll();
        return report;
    }

    // A bundle whose Sendrovi records its start and whose helper is the test tool.
    void makeRelease(const std::string& path, const std::string& version, const std::string& build,
                     const std::string& marker, const TestKey& key) {
        makeBundle(path, testMetadata(version, build), marker);
        makeFolders(path + "/Contents/Helpers");
        halvmark::bundle::copyTree(HALVMARK_TEST_UPDATER,
                                   path + "/Contents/Helpers/HalvmarkUpdater");
        ::chmod((path + "/Contents/Helpers/HalvmarkUpdater").c_str(), 0755);
        sign(path, key);
    }

    void serveV2(const TestKey& key) {
        TempDir build;
        makeRelease(build / "Halvmark.app", "2.0", "57", "v2", key);
        v2Tree = treeListing(build / "Halvmark.app");
        halvmark::release::writeArchive(build / "Halvmark.app", dir / "v2.tar.xz");
        archive = QByteArray::fromStdString(readFile(dir / "v2.tar.xz"));
    }

    nlohmann::json feed() const {
        return {{"version", "2.0"},
                {"build", "57"},
                {"download_url",
                 (server->baseURL().toString() + QStringLiteral("/Halvmark-2.0-57.tar.xz"))
                     .toStdString()},
                {"size", archive.size()},
                {"sha256", halvmark::bundle::sha256OfBytes(archive.toStdString())}};
    }

    PrepareOutcome checkAndPrepare() {
        std::optional<UpdateCheckResult> checked;
        service->check([&](UpdateCheckResult result) { checked = result; });
        EXPECT_TRUE(waitUntil([&] { return checked.has_value(); }, 10000));
        EXPECT_EQ(checked->kind, UpdateCheckResult::Kind::updateAvailable)
            << checked->failure.toStdString();
        std::optional<PrepareOutcome> outcome;
        service->prepareForInstallation(checked->info,
                                        [&](PrepareOutcome o) { outcome = std::move(o); });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }, 20000));
        return *outcome;
    }

    // Hands over with the id of a stand-in for the running v1, which then ends and is reaped.
    void handOver() {
        const pid_t v1 = halvmark::bundle::startDetached("/bin/sleep", {"0.2"});
        ASSERT_FALSE(service->launchScheduledInstaller(v1));
    }

    std::optional<UpdateInstallResult> awaitReport() {
        const std::string status = statusFolder + "/last-install.json";
        // The tool reports before it reopens Halvmark, whose start writes one whole line.
        waitUntil([&] { return exists(status) && readFile(launchLog).ends_with('\n'); }, 20000);
        return launch();
    }

    std::string releaseFolder() const { return dir / "cache/Updates/2.0-57"; }

    // Runs the scheduled tool with the id of a process that has ended.
    int runTool() {
        const pid_t ended = halvmark::bundle::startDetached("/bin/true", {});
        for (int i = 0; i < 500 && ::kill(ended, 0) == 0; ++i)
            ::usleep(2000);
        return halvmark::bundle::run(releaseFolder() + "/HalvmarkUpdater",
                                     {"--plan", releaseFolder() + "/install-plan.json",
                                      "--parent-pid", std::to_string(ended)})
            .status;
    }

    TempDir dir;
    std::string target, launchLog, statusFolder, v1Tree, v2Tree;
    QByteArray archive;
    TestCertificate certificate;
    std::unique_ptr<LoopbackHttpServer> server;
    std::unique_ptr<QSettings> settings;
    std::shared_ptr<sendrovi::app::TaskRunner> runner =
        std::make_shared<sendrovi::app::ThreadPoolTaskRunner>();
    std::unique_ptr<UpdateService> service;
};

TEST_F(UpdateEndToEnd, SignedV2ReplacesV1AndReportsSuccess) {
    serveV2(keyA());
    const auto outcome = checkAndPrepare();
    ASSERT_TRUE(std::holds_alternative<PreparedUpdate>(outcome))
        << std::get<NativeUpdateError>(outcome).errorDescription().toStdString();
    ASSERT_FALSE(service->scheduleInstallation(std::get<PreparedUpdate>(outcome)));
    handOver();
    const auto report = awaitReport();
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->succeeded);
    EXPECT_EQ(report->message,
              QStringLiteral("Halvmark wurde erfolgreich auf Version 2.0 aktualisiert."));
    EXPECT_FALSE(service->consumeInstallStatus()); // consumed
    EXPECT_EQ(treeListing(target), v2Tree);
    EXPECT_EQ(readFile(launchLog), target + "/Contents/bin/Sendrovi\n");
    EXPECT_NE(readFile(target + "/Contents/bin/Sendrovi").find("# v2"), std::string::npos);
    std::vector<std::string> besideTarget;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "Apps"))
        besideTarget.push_back(entry.path().filename().string());
    EXPECT_EQ(besideTarget, std::vector<std::string>{"Halvmark.app"}); // backup gone
    struct stat tool {};
    ASSERT_EQ(::stat((releaseFolder() + "/HalvmarkUpdater").c_str(), &tool), 0);
    EXPECT_EQ(tool.st_mode & 0777, 0755u);
    EXPECT_TRUE(exists(releaseFolder() + "/install-plan.json"));
    EXPECT_TRUE(exists(releaseFolder() + "/Halvmark-2.0-57.dmg"));
}

TEST_F(UpdateEndToEnd, V2OfAnotherTeamIsNeverHandedOver) {
    serveV2(keyB());
    int quits = 0;
    FakeScheduler now;
    now.immediate = true;
    UpdateController controller(UpdateController::Dependencies{
        service.get(), &now, [&] { ++quits; }, [] { return qint64(1); }, 0});
    controller.checkForUpdates(false);
    ASSERT_TRUE(waitUntil([&] { return !controller.isCheckingForUpdates(); }, 10000));
    ASSERT_TRUE(controller.availableUpdate());
    controller.downloadInstallAndRelaunchUpdate();
    ASSERT_TRUE(waitUntil([&] { return !controller.isPreparingUpdate(); }, 20000));
    EXPECT_TRUE(controller.updateInstallFailed());
    EXPECT_EQ(quits, 0); // the application keeps running
    // Nothing was scheduled: no copy of the tool, no plan.
    EXPECT_EQ(names(releaseFolder()), std::vector<std::string>{});
    EXPECT_EQ(treeListing(target), v1Tree);
}

// What a killed Halvmark (SIGTERM during verification, as at logout) or a killed tool leaves
// is named so that the next launch knows it and takes it away, off the launch's path: a killed
// preparation's unpack folder can hold 100,000 entries.
TEST_F(UpdateEndToEnd, TheNextLaunchRemovesWhatKilledRunsLeftAfterItsHandling) {
    auto worker = std::make_shared<sendrovi::app::ManualTaskRunner>();
    runner = worker;
    makeService(true);
    const std::string uuid = "0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9";
    makeFolders(releaseFolder() + "/.unpack-Ab12Cd/Halvmark.app/Contents/bin");
    writeFile(releaseFolder() + "/.unpack-Ab12Cd/Halvmark.app/Contents/bin/Sendrovi", "x");
    writeFile(releaseFolder() + "/download.tmp", "unverified");
    writeFile(releaseFolder() + "/Halvmark-2.0-57.dmg", "verified");
    writeFile(releaseFolder() + "/install-plan.json", "{}");
    makeFolders(dir / "Apps/.Halvmark-trash-" + uuid + ".app/Contents");
    makeFolders(statusFolder);
    writeFile(statusFolder + "/install-journal.json.tmp-a1b2c3d4e5f6", "{");
    writeFile(statusFolder + "/last-install.json.tmp-a1b2c3d4e5f6", "{");
    EXPECT_FALSE(service->consumeInstallStatus());
    // The launch's handling is over: single files are gone at once (a preparation of this
    // Halvmark may make "download.tmp" anew right after), the folders are not removed yet.
    EXPECT_EQ(names(releaseFolder()),
              (std::vector<std::string>{".unpack-Ab12Cd", "Halvmark-2.0-57.dmg",
                                        "install-plan.json"}));
    EXPECT_EQ(names(dir / "Apps"),
              (std::vector<std::string>{".Halvmark-trash-" + uuid + ".app", "Halvmark.app"}));
    ASSERT_EQ(worker->pendingCount(), 1u);
    // A preparation started meanwhile by another Halvmark leaves the files alone.
    EXPECT_FALSE(halvmark::bundle::InstallLock::tryTake(dir / "cache/Updates", nullptr,
                                                        "prepare.lock"));
    worker->runAll();
    EXPECT_EQ(names(releaseFolder()),
              (std::vector<std::string>{"Halvmark-2.0-57.dmg", "install-plan.json"}));
    EXPECT_EQ(names(dir / "Apps"), std::vector<std::string>{"Halvmark.app"});
    EXPECT_EQ(names(statusFolder), std::vector<std::string>{"install.lock"});
    EXPECT_TRUE(halvmark::bundle::InstallLock::tryTake(dir / "cache/Updates", nullptr,
                                                       "prepare.lock"));
}

TEST_F(UpdateEndToEnd, ImageChangedAfterHandOverBringsV1BackWithAFailure) {
    serveV2(keyA());
    const auto outcome = checkAndPrepare();
    ASSERT_TRUE(std::holds_alternative<PreparedUpdate>(outcome));
    const auto& prepared = std::get<PreparedUpdate>(outcome);
    ASSERT_FALSE(service->scheduleInstallation(prepared));
    std::string bytes = readFile(prepared.dmgPath.toStdString());
    bytes[bytes.size() / 3] = static_cast<char>(bytes[bytes.size() / 3] ^ 1);
    writeFile(prepared.dmgPath.toStdString(), bytes, 0600);
    handOver();
    const auto report = awaitReport();
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->succeeded);
    EXPECT_EQ(report->message,
              QStringLiteral("Das Update ist fehlgeschlagen: Das heruntergeladene Update-Archiv "
                             "entspricht nicht mehr seiner geprüften SHA-256-Prüfsumme."));
    EXPECT_EQ(treeListing(target), v1Tree);
    EXPECT_EQ(readFile(launchLog), target + "/Contents/bin/Sendrovi\n"); // v1 reopened
}

// The tool killed at each step (as by SIGKILL or a power cut), on a file system with and
// without RENAME_EXCHANGE: a complete v1 or v2 is at the target (or, between the two renames
// without the exchange, the journal names both), and the next launch of the application
// settles it, reports once and leaves nothing behind.
class UpdateEndToEndStopped : public UpdateEndToEnd, public ::testing::WithParamInterface<bool> {};

TEST_P(UpdateEndToEndStopped, AtEveryStepTheNextLaunchFindsAWholeBundleAndAReport) {
    const bool exchange = GetParam();
    makeService(exchange);
    serveV2(keyA());
    const auto outcome = checkAndPrepare();
    ASSERT_TRUE(std::holds_alternative<PreparedUpdate>(outcome));
    ASSERT_FALSE(service->scheduleInstallation(std::get<PreparedUpdate>(outcome)));
    const std::string tool = releaseFolder() + "/HalvmarkUpdater";
    const std::string plan = releaseFolder() + "/install-plan.json";
    const std::string pristine = dir / "v1/Halvmark.app";
    makeFolders(dir / "v1");
    halvmark::bundle::copyTree(target, pristine);

    std::vector<std::string> steps = {"begin", "wait", "checksum", "unpack", "stage"};
    for (const char* step : exchange ? std::vector<const char*>{"exchange", "backup"}
                                     : std::vector<const char*>{"asideOld", "placeNew"})
        steps.push_back(step);
    for (const char* step : {"check", "committed", "reported", "removeCopies", "reopen"})
        steps.push_back(step);
    const std::vector<std::string> kept = {"committed", "reported", "removeCopies", "reopen"};
    ::setenv("HALVMARK_TEST_NO_EXCHANGE", exchange ? "0" : "1", 1);
    // A reopening is noted before the tool ends, so the log is final once the tool is gone.
    ::setenv("HALVMARK_TEST_LAUNCH_RECORD", launchLog.c_str(), 1);
    for (const auto& step : steps) {
        halvmark::bundle::removeTree(dir / "Apps");
        makeFolders(dir / "Apps");
        halvmark::bundle::copyTree(pristine, target);
        ::setenv("HALVMARK_TEST_STOP_AT", step.c_str(), 1);
        const pid_t ended = halvmark::bundle::startDetached("/bin/true", {});
        for (int i = 0; i < 500 && ::kill(ended, 0) == 0; ++i)
            ::usleep(2000);
        EXPECT_EQ(
            halvmark::bundle::run(tool, {"--plan", plan, "--parent-pid", std::to_string(ended)})
                .status,
            128 + SIGKILL)
            << step;
        ::unsetenv("HALVMARK_TEST_STOP_AT");
        const std::string atTarget = treeListing(target);
        const bool between = !exchange && step == "placeNew";
        EXPECT_TRUE(atTarget == v1Tree || atTarget == v2Tree || (between && atTarget.empty()))
            << step;

        const auto report = launch(); // the next launch
        ASSERT_TRUE(report) << step;
        const bool installed = std::find(kept.begin(), kept.end(), step) != kept.end();
        EXPECT_EQ(report->succeeded, installed) << step;
        EXPECT_EQ(report->message,
                  installed ? QStringLiteral("Halvmark wurde erfolgreich auf Version 2.0 "
                                             "aktualisiert.")
                            : QStringLiteral("Das Update ist fehlgeschlagen: Die Installation "
                                             "wurde unterbrochen und rückgängig gemacht."))
            << step;
        EXPECT_EQ(report->version, QStringLiteral("2.0")) << step;
        EXPECT_EQ(treeListing(target), installed ? v2Tree : v1Tree) << step;
        EXPECT_EQ(names(dir / "Apps"), std::vector<std::string>{"Halvmark.app"}) << step;
        EXPECT_EQ(names(releaseFolder()),
                  (std::vector<std::string>{"Halvmark-2.0-57.dmg", "HalvmarkUpdater",
                                            "install-plan.json"}))
            << step;
        EXPECT_EQ(names(statusFolder), std::vector<std::string>{"install.lock"}) << step;
        EXPECT_FALSE(service->consumeInstallStatus()) << step; // told once
    }
    EXPECT_FALSE(exists(launchLog)); // stopped before reopening every time
}

// Halvmark started after the tool was killed with the update in place but not yet checked
// there runs from that update, which recovery sets aside: it must not remove the folder it runs
// from (on a FUSE mount every unlinking of its open program leaves a ".fuse_hidden…" in its
// place, so the removal would never end).
TEST_P(UpdateEndToEndStopped, RecoveryNeverRemovesTheBundleTheApplicationRunsFrom) {
    const bool exchange = GetParam();
    serveV2(keyA());
    const auto outcome = checkAndPrepare();
    ASSERT_TRUE(std::holds_alternative<PreparedUpdate>(outcome));
    ASSERT_FALSE(service->scheduleInstallation(std::get<PreparedUpdate>(outcome)));
    ::setenv("HALVMARK_TEST_NO_EXCHANGE", exchange ? "0" : "1", 1);
    ::setenv("HALVMARK_TEST_STOP_AT", "check", 1);
    ASSERT_EQ(runTool(), 128 + SIGKILL);
    ASSERT_EQ(treeListing(target), v2Tree);

    int unlinkedOpenFiles = 0;
    makeService(exchange, [&](const std::string& path) {
        // Only the program of a bundle beside the target runs, not the unpacked copy's.
        const std::string leaf = halvmark::bundle::lastComponent(path);
        if ((leaf != "Sendrovi" && !leaf.starts_with(".fuse_hidden")) ||
            !path.starts_with(dir / "Apps/") || unlinkedOpenFiles == 2000)
            return;
        writeFile(halvmark::bundle::parentPath(path) + "/.fuse_hidden" +
                      std::to_string(++unlinkedOpenFiles),
                  "");
    }); // launched from the update at the target
    const auto report = launch();
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->succeeded);
    EXPECT_EQ(report->message, QStringLiteral("Das Update ist fehlgeschlagen: Die Installation "
                                              "wurde unterbrochen und rückgängig gemacht."));
    EXPECT_EQ(treeListing(target), v1Tree);
    EXPECT_EQ(unlinkedOpenFiles, 0);
    int keptUpdates = 0;
    for (const auto& name : names(dir / "Apps"))
        keptUpdates += treeListing(dir / "Apps/" + name) == v2Tree;
    EXPECT_EQ(keptUpdates, 1);

    // So v1 starts in its place, once this Halvmark has ended, and shows the report.
    EXPECT_TRUE(report->restartRequired);
    const pid_t ended = halvmark::bundle::startDetached("/bin/true", {});
    while (::kill(ended, 0) == 0)
        ::usleep(2000);
    ASSERT_TRUE(service->relaunchInstalledApplication(*report, ended));
    const std::string started = target + "/Contents/bin/Sendrovi\n";
    EXPECT_TRUE(waitUntil([&] { return exists(launchLog) && readFile(launchLog) == started; }));

    makeService(exchange); // the next launch, from the restored v1
    const auto shown = launch();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->message, report->message);
    EXPECT_FALSE(shown->restartRequired);
    EXPECT_EQ(names(dir / "Apps"), std::vector<std::string>{"Halvmark.app"});
}

// The outcome is written before the journal goes: a run killed between the two leaves the
// journal, and the next launch reports.
TEST_P(UpdateEndToEndStopped, AReportIsNeverLostBetweenTheJournalAndTheStatusFile) {
    serveV2(keyA());
    const auto outcome = checkAndPrepare();
    ASSERT_TRUE(std::holds_alternative<PreparedUpdate>(outcome));
    ASSERT_FALSE(service->scheduleInstallation(std::get<PreparedUpdate>(outcome)));
    ::setenv("HALVMARK_TEST_NO_EXCHANGE", GetParam() ? "0" : "1", 1);
    ::setenv("HALVMARK_TEST_STOP_AT", "committed", 1);
    ASSERT_EQ(runTool(), 128 + SIGKILL);
    ::setenv("HALVMARK_TEST_STOP_AT", "replaceStatus", 1); // the rerun's report of the first
    ASSERT_EQ(runTool(), 128 + SIGKILL);
    const auto report = launch();
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->succeeded);
    EXPECT_EQ(treeListing(target), v2Tree);
}

// Recovery that cannot write its report shows it from memory; an older report left in the
// file by a tool killed before it cleared its journal is the same outcome and is not shown
// again at the next launch.
TEST_P(UpdateEndToEndStopped, AReportShownFromMemoryIsNotShownAgainFromAnOlderFile) {
    serveV2(keyA());
    const auto outcome = checkAndPrepare();
    ASSERT_TRUE(std::holds_alternative<PreparedUpdate>(outcome));
    ASSERT_FALSE(service->scheduleInstallation(std::get<PreparedUpdate>(outcome)));
    ::setenv("HALVMARK_TEST_NO_EXCHANGE", GetParam() ? "0" : "1", 1);
    ::setenv("HALVMARK_TEST_STOP_AT", "committed", 1);
    ASSERT_EQ(runTool(), 128 + SIGKILL);
    makeFolders(statusFolder);
    halvmark::bundle::writeInstallStatus(
        statusFolder + "/last-install.json",
        halvmark::bundle::InstallStatus::of(
            true, {"Halvmark wurde erfolgreich auf Version %@ aktualisiert.",
                   {halvmark::bundle::ReportText::data("2.0")}},
            "2.0"),
        {});
    makeService(GetParam(), {}, [](const std::string& step) {
        if (step == "replaceStatus")
            throw halvmark::bundle::BundleError(halvmark::bundle::BundleError::Kind::io,
                                                "Datenträger voll");
    });
    const auto shown = launch();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->succeeded);
    makeService(GetParam());
    EXPECT_FALSE(launch());
    EXPECT_EQ(treeListing(target), v2Tree);
}

// Halvmark's own recovery at launch killed before each of its operations (each named step,
// each write of the journal or the report, each file a removal unlinks), after the tool was
// killed before or after its commit: the launches that follow show the outcome exactly once.
TEST_P(UpdateEndToEndStopped, ARecoveryKilledAtAnyStepLosesNoReportAndTellsItOnce) {
    const bool exchange = GetParam();
    serveV2(keyA());
    const auto outcome = checkAndPrepare();
    ASSERT_TRUE(std::holds_alternative<PreparedUpdate>(outcome));
    ASSERT_FALSE(service->scheduleInstallation(std::get<PreparedUpdate>(outcome)));
    ::setenv("HALVMARK_TEST_NO_EXCHANGE", exchange ? "0" : "1", 1);
    const std::string pristine = dir / "v1/Halvmark.app";
    makeFolders(dir / "v1");
    halvmark::bundle::copyTree(target, pristine);
    const std::vector<std::string> state = {dir / "Apps", statusFolder, releaseFolder()};
    auto copyAll = [&](const std::string& from, const std::string& to) {
        for (size_t i = 0; i < state.size(); ++i) {
            const std::string source = from.empty() ? state[i] : from + std::to_string(i);
            const std::string copy = to.empty() ? state[i] : to + std::to_string(i);
            halvmark::bundle::removeTree(copy);
            halvmark::bundle::copyTree(source, copy);
        }
    };
    const std::string snapshot = dir / "snapshot-";
    const std::string shownLog = dir / "shown.log";
    const auto manual = std::make_shared<sendrovi::app::ManualTaskRunner>();
    runner = manual;
    const pid_t ended = halvmark::bundle::startDetached("/bin/true", {});
    while (::kill(ended, 0) == 0)
        ::usleep(2000);
    // What the application does at launch; the message it shows, if any, as a line.
    auto launchOnce = [&] {
        FakeScheduler later;
        UpdateController controller(UpdateController::Dependencies{
            service.get(), &later, [] {}, [ended] { return qint64(ended); }, 0});
        controller.handleLaunch();
        const auto message = controller.updateInstallMessage();
        return message ? message->toStdString() + '\n' : std::string();
    };

    for (const bool kept : {false, true}) {
        halvmark::bundle::removeTree(dir / "Apps");
        makeFolders(dir / "Apps");
        halvmark::bundle::copyTree(pristine, target);
        ::setenv("HALVMARK_TEST_STOP_AT", kept ? "committed" : "check", 1);
        ASSERT_EQ(runTool(), 128 + SIGKILL);
        ::unsetenv("HALVMARK_TEST_STOP_AT");
        copyAll("", snapshot);
        const QString expected =
            kept ? QStringLiteral("Halvmark wurde erfolgreich auf Version 2.0 aktualisiert.")
                 : QStringLiteral("Das Update ist fehlgeschlagen: Die Installation wurde "
                                  "unterbrochen und rückgängig gemacht.");
        int killed = 0; // launches killed midway
        for (int killAt = 1; killAt < 1000; ++killAt) {
            const std::string label = (kept ? "kept, step " : "reversed, step ") +
                                      std::to_string(killAt);
            copyAll(snapshot, "");
            ::unlink(shownLog.c_str());
            int operations = 0;
            auto operation = [&operations, killAt](const std::string&) {
                if (++operations == killAt) ::_exit(77); // as SIGKILL: nothing more is done
            };
            makeService(exchange, operation, operation);
            const pid_t launched = ::fork();
            ASSERT_GE(launched, 0);
            if (launched == 0) {
                // The first launch: a report it shows is noted before the removal runs.
                const std::string message = launchOnce();
                if (!message.empty()) std::ofstream(shownLog, std::ios::app) << message;
                manual->runAll();
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(launched, &status, 0), launched);
            ASSERT_TRUE(WIFEXITED(status)) << label;
            const bool finished = WEXITSTATUS(status) == 0;
            killed += !finished;
            manual->discardAll();

            // The launches that follow (one from a bundle that recovery set aside restarts the
            // restored one, which shows the report).
            std::string shown = exists(shownLog) ? readFile(shownLog) : std::string();
            for (int next = 0; next < 3; ++next) {
                makeService(exchange);
                shown += launchOnce();
                manual->runAll();
            }
            EXPECT_EQ(shown, expected.toStdString() + '\n') << label;
            EXPECT_EQ(treeListing(target), kept ? v2Tree : v1Tree) << label;
            EXPECT_EQ(names(dir / "Apps"), std::vector<std::string>{"Halvmark.app"}) << label;
            EXPECT_EQ(names(statusFolder), std::vector<std::string>{"install.lock"}) << label;
            if (finished || ::testing::Test::HasFailure()) break;
        }
        EXPECT_GT(killed, 0) << kept;
    }
}

INSTANTIATE_TEST_SUITE_P(FileSystem, UpdateEndToEndStopped, ::testing::Bool(), [](const auto& row) {
    return std::string(row.param ? "WithExchange" : "WithoutExchange");
});

} // namespace
