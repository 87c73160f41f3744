// The whole update path: this test plays the application (through the update service), the
// installer tool is the variant that knows test keys A and B, and v2 is served over HTTPS.
#include "../LoopbackHttpServer.h"
#include "BundleFixtures.h"
#include "TestCertificate.h"

#include "bundle/FileTree.h"
#include "bundle/ProcessRunner.h"
#include "bundle/Sha256.h"
#include "release/ReleaseTool.h"
#include "update/UpdateService.h"

#include <QSettings>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sys/stat.h>

using namespace sendrovi::update;
using namespace halvmark::testing;

namespace {

class UpdateEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        target = dir / "Apps/Halvmark.app";
        launchLog = dir / "launch.log";
        ::setenv("HALVMARK_TEST_LAUNCH_LOG", launchLog.c_str(), 1);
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
        UpdateService::Configuration configuration;
        configuration.defaultFeedURL =
            server->baseURL().toString() + QStringLiteral("/updates/Halvmark/appcast.json");
        configuration.settings = settings.get();
        configuration.bundlePath = QString::fromStdString(target);
        configuration.cacheFolder = QString::fromStdString(dir / "cache/Updates");
        configuration.statusFolder = QString::fromStdString(dir / "data/Updates");
        configuration.keyring = testKeyring();
        configuration.extraCaCertificates = {certificate.certificate};
        service = std::make_unique<UpdateService>(std::move(configuration));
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
        const std::string status = dir / "data/Updates/last-install.json";
        waitUntil([&] { return exists(status) && exists(launchLog); }, 20000);
        ::usleep(50000);
        return service->consumeInstallStatus();
    }

    std::string releaseFolder() const { return dir / "cache/Updates/2.0-57"; }

    TempDir dir;
    std::string target, launchLog, v1Tree, v2Tree;
    QByteArray archive;
    TestCertificate certificate;
    std::unique_ptr<LoopbackHttpServer> server;
    std::unique_ptr<QSettings> settings;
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
    const auto outcome = checkAndPrepare();
    ASSERT_TRUE(std::holds_alternative<NativeUpdateError>(outcome));
    EXPECT_EQ(std::get<NativeUpdateError>(outcome).kind(),
              NativeUpdateError::Kind::invalidApplication);
    EXPECT_FALSE(service->launchScheduledInstaller(1)); // nothing scheduled, nothing started
    EXPECT_FALSE(exists(releaseFolder() + "/install-plan.json"));
    EXPECT_EQ(treeListing(target), v1Tree);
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
    EXPECT_EQ(
        report->message,
        QStringLiteral("Das Update ist fehlgeschlagen: Das heruntergeladene DMG entspricht nicht "
                       "mehr seiner geprüften SHA-256-Prüfsumme."));
    EXPECT_EQ(treeListing(target), v1Tree);
    EXPECT_EQ(readFile(launchLog), target + "/Contents/bin/Sendrovi\n"); // v1 reopened
}

} // namespace
