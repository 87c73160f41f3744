// The update service against a loopback HTTPS server whose certificate only the service's
// configuration trusts.
#include "BundleFixtures.h"
#include "LoopbackHttpServer.h"
#include "TestCertificate.h"
#include "Waiting.h"

#include "bundle/FileTree.h"
#include "bundle/ProcessRunner.h"
#include "bundle/Sha256.h"
#include "release/ReleaseTool.h"
#include "update/UpdateService.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <utility>
#include <sys/stat.h>

using namespace sendrovi::update;
using namespace halvmark::testing;

namespace {

// Lists a folder's entries one name per line in iteration order. Callers expect at most one entry,
// so the unspecified order does not matter.
std::string bundleListingOf(const std::string& folder) {
    std::string names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names += entry.path().filename().string() + "\n";
    return names;
}

// A single certificate, made on first use and shared by every server and service in this file.
const TestCertificate& certificate() {
    static const TestCertificate made = makeTestCertificate();
    return made;
}

// Each test gets a fresh temp folder holding an installed app at version 1.0 build 1 with a stub
// updater, a version 2.0 build 57 archive signed with the same key, a loopback HTTPS server and an
// INI settings file. feedResponse and downloadResponse, when set, replace the normal answer for
// the feed or the archive.
class UpdateServiceTest : public ::testing::Test {
protected:
    // The server must exist before makeService, because the default feed address is built from its
    // base URL; base() is empty until then.
    void SetUp() override {
        app = dir / "Apps/Halvmark.app";
        makeBundle(app, testMetadata("1.0", "1"), "alt");
        makeFolders(app + "/Contents/Helpers");
        // The stub only appends its arguments to started.log beside itself, which shows where it
        // ran and with what.
        writeFile(app + "/Contents/Helpers/HalvmarkUpdater",
                  "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/started.log\"\n", 0755);
        sign(app, keyA());
        makeArchive(keyA());
        server = std::make_unique<LoopbackHttpServer>(
            [this](const LoopbackRequest& request) { return handle(request); },
            certificate().serverConfiguration());
        settings = std::make_unique<QSettings>(QString::fromStdString(dir / "settings.ini"),
                                               QSettings::IniFormat);
        service = makeService({certificate().certificate});
    }

    // stallMs bounds silence in both the check and the download. totalMs bounds the whole download
    // and checkTotalMs the whole check. hooks let a test observe the service's steps.
    std::unique_ptr<UpdateService> makeService(QList<QSslCertificate> trusted, int stallMs = 5000,
                                               int totalMs = 60000, int checkTotalMs = 60000,
                                               halvmark::bundle::ReplacementHooks hooks = {}) {
        UpdateService::Configuration configuration;
        configuration.recoveryHooks = std::move(hooks);
        configuration.defaultFeedURL = base() + QStringLiteral("/updates/Halvmark/appcast.json");
        configuration.settings = settings.get();
        configuration.bundlePath = QString::fromStdString(app);
        configuration.cacheFolder = QString::fromStdString(dir / "cache/Updates");
        configuration.statusFolder = QString::fromStdString(dir / "data/Updates");
        configuration.keyring = testKeyring();
        configuration.extraCaCertificates = std::move(trusted);
        configuration.checkTimeoutMs = stallMs;
        configuration.checkTotalTimeoutMs = checkTotalMs;
        configuration.downloadTimeoutMs = stallMs;
        configuration.downloadTotalTimeoutMs = totalMs;
        // Every start is noted as it happens, then made for real.
        configuration.startInstaller = [this](const std::string& program,
                                              const std::vector<std::string>& arguments) {
            std::string line = program;
            for (const std::string& argument : arguments) line += " " + argument;
            installerStarts.push_back(line);
            halvmark::bundle::startDetached(program, arguments);
        };
        return std::make_unique<UpdateService>(std::move(configuration));
    }

    // Builds a 2.0 build 57 bundle in a throwaway folder, signs it with key, lets afterSigning
    // alter the signed bundle, and packs it. archive then holds the served bytes, so feed()
    // announces their real size and checksum.
    void makeArchive(const TestKey& key,
                     const std::function<void(const std::string& app)>& afterSigning = {}) {
        TempDir build;
        makeBundle(build / "Halvmark.app", testMetadata("2.0", "57"), "neu");
        sign(build / "Halvmark.app", key);
        if (afterSigning) afterSigning(build / "Halvmark.app");
        halvmark::release::writeArchive(build / "Halvmark.app", dir / "served.tar.xz");
        archive = QByteArray::fromStdString(readFile(dir / "served.tar.xz"));
    }

    QString base() const { return server ? server->baseURL().toString() : QString(); }

    // Rebuilt on each call, so replacing the archive also changes the announced size and checksum.
    nlohmann::json feed() const {
        return {
            {"version", "2.0"},
            {"build", "57"},
            {"download_url",
             (base() + QStringLiteral("/updates/Halvmark/Halvmark-2.0-57.tar.xz")).toStdString()},
            {"size", archive.size()},
            {"sha256", halvmark::bundle::sha256OfBytes(archive.toStdString())}};
    }

    LoopbackResponse handle(const LoopbackRequest& request) {
        // The other loopback address plays a foreign host that serves everything well.
        if (request.header("Host").startsWith("127.0.0.2")) return normalAnswer(request);
        // Overrides apply only to the feed and archive paths on the normal host.
        if (request.target.endsWith("appcast.json") && feedResponse) return *feedResponse;
        if (request.target.endsWith(".tar.xz") && downloadResponse) return *downloadResponse;
        return normalAnswer(request);
    }

    LoopbackResponse normalAnswer(const LoopbackRequest& request) {
        if (request.target.endsWith("appcast.json"))
            return {200,
                    {{"Content-Type", "application/json"}},
                    QByteArray::fromStdString(feed().dump())};
        if (request.target.endsWith(".tar.xz")) return {200, {}, archive};
        return {404, {}, {}};
    }

    // Waits up to ten seconds for the callback. On timeout the test has already failed, and a
    // failed result lets the caller continue.
    UpdateCheckResult check(UpdateService& s) {
        std::optional<UpdateCheckResult> result;
        s.check([&](UpdateCheckResult r) { result = std::move(r); });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }, 10000));
        return result.value_or(UpdateCheckResult::failed(QStringLiteral("timeout")));
    }

    // Prepares with the fixture's service or with using_, waiting up to twenty seconds because
    // this downloads and verifies. A platform error marks the timeout.
    PrepareOutcome prepare(const UpdateInfo& info, UpdateService* using_ = nullptr) {
        std::optional<PrepareOutcome> outcome;
        (using_ ? using_ : service.get())->prepareForInstallation(info, [&](PrepareOutcome o) {
            outcome = std::move(o);
        });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }, 20000));
        return outcome.value_or(
            NativeUpdateError::make(NativeUpdateError::Kind::platform, QStringLiteral("timeout")));
    }

    // The record the service reads from the normal feed.
    UpdateInfo announced() { return *UpdateInfo::decode(QByteArray::fromStdString(feed().dump())); }

    // Named by the release identifier for version 2.0 and build 57.
    std::string releaseFolder() const { return dir / "cache/Updates/2.0-57"; }

    TempDir dir;
    std::string app;
    QByteArray archive;
    std::optional<LoopbackResponse> feedResponse, downloadResponse;
    std::unique_ptr<LoopbackHttpServer> server;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<UpdateService> service;
    std::vector<std::string> installerStarts; // program and arguments of each start
};

// Every row sets or clears the feed override and runs one check on the same service. Then the kind
// is compared and, for failures, the whole text.
TEST_F(UpdateServiceTest, FeedAnswersAreJudged) {
    const QString feedURL = base() + QStringLiteral("/updates/Halvmark/appcast.json");
    struct Row {
        const char* name;
        std::optional<LoopbackResponse> response;
        UpdateCheckResult::Kind kind;
        QString text;
    };
    auto json = [](nlohmann::json value) { return QByteArray::fromStdString(value.dump()); };
    // Download address on the foreign loopback host, which the feed host's trust rule must refuse.
    nlohmann::json otherHost = feed();
    otherHost["download_url"] = "https://127.0.0.2:1/x.tar.xz";
    nlohmann::json sameVersion = feed();
    sameVersion["version"] = "1.0";
    sameVersion["build"] = "1";
    nlohmann::json noVersion = feed();
    noVersion["version"] = "";
    // Feed entry with the given version and build; with no build, the key is removed.
    auto versioned = [&](const char* version, std::optional<const char*> build) {
        nlohmann::json entry = feed();
        entry["version"] = version;
        if (build)
            entry["build"] = *build;
        else
            entry.erase("build");
        return json(entry);
    };
    const QByteArray redirect = QStringLiteral("https://127.0.0.2:%1/updates/Halvmark/appcast.json")
                                    .arg(server->port())
                                    .toUtf8();
    // The app runs 1.0 build 1. An update is offered for a higher version, or for an equal version
    // with a higher build. An HTML body sent as text/plain counts as a web page, and 2 MiB of
    // blanks fails like broken JSON. A redirect to another host or to http counts as an invalid
    // download address.
    const Row rows[] = {
        {"newer", std::nullopt, UpdateCheckResult::Kind::updateAvailable, {}},
        {"same",
         LoopbackResponse{200, {}, json(sameVersion)},
         UpdateCheckResult::Kind::upToDate,
         {}},
        // Running 1.0 build 1: an older version is never offered, whatever its build.
        {"olderWithHigherBuild",
         LoopbackResponse{200, {}, versioned("0.9", "99")},
         UpdateCheckResult::Kind::upToDate,
         {}},
        {"sameVersionLowerBuild",
         LoopbackResponse{200, {}, versioned("1.0", "0")},
         UpdateCheckResult::Kind::upToDate,
         {}},
        {"sameVersionWithoutBuild",
         LoopbackResponse{200, {}, versioned("1.0.0", std::nullopt)},
         UpdateCheckResult::Kind::upToDate,
         {}},
        {"sameVersionHigherBuild",
         LoopbackResponse{200, {}, versioned("1.0", "2")},
         UpdateCheckResult::Kind::updateAvailable,
         {}},
        {"notFound", LoopbackResponse{404, {}, "fehlt"}, UpdateCheckResult::Kind::failed,
         QStringLiteral("Der Halvmark-Updatefeed ist noch nicht veröffentlicht: ") + feedURL},
        {"serverError", LoopbackResponse{503, {}, ""}, UpdateCheckResult::Kind::failed,
         QStringLiteral(
             "Der Update-Server antwortet mit HTTP 503. Bitte später erneut versuchen.")},
        {"webPage",
         LoopbackResponse{200, {{"Content-Type", "text/plain"}}, "  \n<!DOCTYPE html><html>"},
         UpdateCheckResult::Kind::failed,
         QStringLiteral("Der Update-Server liefert eine Webseite statt des Halvmark-Updatefeeds. "
                        "appcast.json und das zugehörige Update-Archiv müssen unter ") +
             base() + QStringLiteral("/updates/Halvmark/ veröffentlicht werden.")},
        {"brokenJSON", LoopbackResponse{200, {}, "{\"version\":"}, UpdateCheckResult::Kind::failed,
         QStringLiteral("Der Updatefeed enthält kein gültiges Halvmark-JSON: ") + feedURL},
        {"tooLarge", LoopbackResponse{200, {}, QByteArray(2 * 1024 * 1024, ' ')},
         UpdateCheckResult::Kind::failed,
         QStringLiteral("Der Updatefeed enthält kein gültiges Halvmark-JSON: ") + feedURL},
        {"emptyVersion", LoopbackResponse{200, {}, json(noVersion)},
         UpdateCheckResult::Kind::failed,
         QStringLiteral("Im Updatefeed fehlt die Versionsnummer.")},
        {"downloadElsewhere", LoopbackResponse{200, {}, json(otherHost)},
         UpdateCheckResult::Kind::failed,
         NativeUpdateError::make(NativeUpdateError::Kind::invalidDownloadURL).errorDescription()},
        {"redirectElsewhere", LoopbackResponse{302, {{"Location", redirect}}, ""},
         UpdateCheckResult::Kind::failed,
         NativeUpdateError::make(NativeUpdateError::Kind::invalidDownloadURL).errorDescription()},
        {"redirectToHttp",
         LoopbackResponse{
             302,
             {{"Location",
               QStringLiteral("http://127.0.0.1:%1/appcast.json").arg(server->port()).toUtf8()}},
             ""},
         UpdateCheckResult::Kind::failed,
         NativeUpdateError::make(NativeUpdateError::Kind::invalidDownloadURL).errorDescription()},
    };
    for (const auto& row : rows) {
        feedResponse = row.response;
        const auto result = check(*service);
        EXPECT_EQ(result.kind, row.kind) << row.name << " " << result.failure.toStdString();
        // Failure texts are compared whole, so any wording change in the service must be mirrored
        // here.
        if (row.kind == UpdateCheckResult::Kind::failed) {
            EXPECT_EQ(result.failure.toStdString(), row.text.toStdString()) << row.name;
        }
        if (row.kind == UpdateCheckResult::Kind::upToDate) {
            EXPECT_EQ(result.current, QStringLiteral("1.0"));
        }
        if (row.kind == UpdateCheckResult::Kind::updateAvailable) {
            // The offered record must equal the decoded feed that was served, either the
            // override's body or the normal feed.
            EXPECT_EQ(result.info,
                      *UpdateInfo::decode(row.response ? row.response->body
                                                       : QByteArray::fromStdString(feed().dump())))
                << row.name;
        }
    }
}

TEST_F(UpdateServiceTest, AFeedThatStallsAfterItsHeadersIsAbandoned) {
    // The headers and a first byte, then silence with the connection open: the idle limit, or
    // with a patient one the total limit, ends the check, and either says so.
    feedResponse = LoopbackResponse{200, {}, "{"};
    // announcedLength promises more bytes than are sent and holdOpen keeps the socket open, so
    // only a timer can end the read.
    feedResponse->announcedLength = 4096;
    feedResponse->holdOpen = true;
    // The first pair trips the idle limit and the second the total check limit. Both give the same
    // text naming the host.
    for (const auto& [idleMs, totalMs] : {std::pair{300, 60000}, std::pair{60000, 300}}) {
        auto impatient = makeService({certificate().certificate}, idleMs, 60000, totalMs);
        const auto result = check(*impatient);
        EXPECT_EQ(result.kind, UpdateCheckResult::Kind::failed) << idleMs;
        EXPECT_EQ(result.failure.toStdString(),
                  "Der Server 127.0.0.1 hat nicht rechtzeitig geantwortet.")
            << idleMs;
    }
}

TEST_F(UpdateServiceTest, UntrustedCertificateAndPlainHttpFail) {
    // Without the extra CA the loopback certificate is not trusted, so the check fails with some
    // message.
    auto untrusting = makeService({});
    const auto result = check(*untrusting);
    EXPECT_EQ(result.kind, UpdateCheckResult::Kind::failed);
    EXPECT_FALSE(result.failure.isEmpty());
    // A feed address stored in settings replaces the default, and an http address is refused with
    // a text naming it.
    settings->setValue(QStringLiteral("sendrovi_update_feed_url"),
                       QStringLiteral("http://127.0.0.1:1/appcast.json"));
    EXPECT_EQ(check(*service).failure,
              QStringLiteral("Ungültige Update-Adresse: http://127.0.0.1:1/appcast.json"));
}

// One prepared update is scheduled and launched. A launch uses up the schedule, and cancelling one
// prevents its launch. Each start runs a copy of the updater in the release folder with the plan
// path and parent pid.
TEST_F(UpdateServiceTest, DownloadsVerifiesAndHandsOver) {
    const auto outcome = prepare(announced());
    ASSERT_TRUE(std::holds_alternative<PreparedUpdate>(outcome))
        << std::get<NativeUpdateError>(outcome).errorDescription().toStdString();
    const auto& prepared = std::get<PreparedUpdate>(outcome);
    // The archive is kept under a .dmg name built from the release identifier, byte for byte as
    // served, and download.tmp is gone.
    EXPECT_EQ(prepared.dmgPath.toStdString(), releaseFolder() + "/Halvmark-2.0-57.dmg");
    EXPECT_EQ(readFile(releaseFolder() + "/Halvmark-2.0-57.dmg"), archive.toStdString());
    EXPECT_FALSE(exists(releaseFolder() + "/download.tmp"));

    // scheduleInstallation yields an error only on failure, so false means success. It writes
    // install-plan.json and copies the helper into the release folder with mode 0755.
    EXPECT_FALSE(service->scheduleInstallation(prepared));
    const auto plan = nlohmann::json::parse(readFile(releaseFolder() + "/install-plan.json"));
    EXPECT_EQ(plan["targetAppPath"], app);
    EXPECT_EQ(plan["expectedTeamIdentifier"], "TEAMA");
    EXPECT_EQ(plan["expectedBuild"], "57");
    // The status path lies in the status folder, where consumeInstallStatus reads it later.
    EXPECT_EQ(plan["statusPath"], dir / "data/Updates/last-install.json");
    struct stat tool {};
    ASSERT_EQ(::stat((releaseFolder() + "/HalvmarkUpdater").c_str(), &tool), 0);
    EXPECT_EQ(tool.st_mode & 0777, 0755u);

    EXPECT_FALSE(service->launchScheduledInstaller(4242));
    EXPECT_FALSE(service->launchScheduledInstaller(4242)); // nothing scheduled any more
    const std::string copy = releaseFolder() + "/HalvmarkUpdater";
    const std::string first = "--plan " + releaseFolder() + "/install-plan.json --parent-pid 4242";
    // The start hook saw exactly one start: the copied updater with the plan and pid 4242.
    EXPECT_EQ(installerStarts, std::vector<std::string>{copy + " " + first});
    // The copy runs and gets its arguments.
    const std::string log = releaseFolder() + "/started.log";
    // Waits for the trailing newline, since the script may still be writing.
    ASSERT_TRUE(waitUntil([&] { return exists(log) && readFile(log).ends_with("\n"); }));
    EXPECT_EQ(readFile(log), first + "\n");

    // Cancelled, nothing starts; scheduled again, the next start is the only other one.
    EXPECT_FALSE(service->scheduleInstallation(prepared));
    service->cancelScheduledInstallation();
    EXPECT_FALSE(service->launchScheduledInstaller(1));
    EXPECT_FALSE(service->scheduleInstallation(prepared));
    EXPECT_FALSE(service->launchScheduledInstaller(4343));
    const std::string second = "--plan " + releaseFolder() + "/install-plan.json --parent-pid 4343";
    // The cancelled schedule and the launch with pid 1 added no start.
    EXPECT_EQ(installerStarts,
              (std::vector<std::string>{copy + " " + first, copy + " " + second}));
    ASSERT_TRUE(waitUntil([&] { return readFile(log).ends_with(second + "\n"); }));
    EXPECT_EQ(readFile(log), first + "\n" + second + "\n");
}

// A Halvmark killed while it verifies must not leave an unchecked archive under the name of a
// verified one.
TEST_F(UpdateServiceTest, TheArchiveGetsItsVerifiedNameOnlyOnceVerified) {
    std::string duringUnpacking;
    halvmark::bundle::ReplacementHooks hooks;
    // Records the release folder when the unpack step begins, before the verified name is given.
    hooks.beforeStep = [&](const std::string& step) {
        if (step == "unpackDownload") duringUnpacking = bundleListingOf(releaseFolder());
    };
    auto watched = makeService({certificate().certificate}, 5000, 60000, 60000, hooks);
    const auto outcome = prepare(announced(), watched.get());
    ASSERT_TRUE(std::holds_alternative<PreparedUpdate>(outcome));
    // During unpacking only download.tmp exists; after success only the .dmg remains.
    EXPECT_EQ(duringUnpacking, "download.tmp\n");
    EXPECT_EQ(bundleListingOf(releaseFolder()), "Halvmark-2.0-57.dmg\n");
}

// Each failing download must remove download.tmp and must not leave the final archive behind.
TEST_F(UpdateServiceTest, DownloadFailuresLeaveNoTemporaryFile) {
    using Kind = NativeUpdateError::Kind;
    QByteArray changed = archive;
    // Flipping the low bit of one middle byte keeps the size but changes the checksum.
    changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 1);
    struct Row {
        const char* name;
        LoopbackResponse response;
        Kind kind;
    };
    // A short HTML page and an overlong body both differ from the announced size. A 404, or a
    // redirect to another host or to http, is an unexpected response.
    const Row rows[] = {
        {"notFound", {404, {}, "fehlt"}, Kind::unexpectedResponse},
        {"htmlPage", {200, {}, "<html>Fehler</html>"}, Kind::sizeMismatch},
        {"tooManyBytes", {200, {}, archive + QByteArray(100000, 'x')}, Kind::sizeMismatch},
        {"changedByte", {200, {}, changed}, Kind::checksumMismatch},
        {"redirectElsewhere",
         {302,
          {{"Location",
            QStringLiteral("https://127.0.0.2:%1/x.tar.xz").arg(server->port()).toUtf8()}},
          ""},
         Kind::unexpectedResponse},
        {"redirectToHttp",
         {302,
          {{"Location",
            QStringLiteral("http://127.0.0.1:%1/x.tar.xz").arg(server->port()).toUtf8()}},
          ""},
         Kind::unexpectedResponse},
    };
    // Rows share one service and release folder, so a file left by one row would fail the next.
    for (const auto& row : rows) {
        downloadResponse = row.response;
        const auto outcome = prepare(announced());
        ASSERT_TRUE(std::holds_alternative<NativeUpdateError>(outcome)) << row.name;
        EXPECT_EQ(std::get<NativeUpdateError>(outcome).kind(), row.kind) << row.name;
        EXPECT_FALSE(exists(releaseFolder() + "/download.tmp")) << row.name;
        EXPECT_FALSE(exists(releaseFolder() + "/Halvmark-2.0-57.dmg")) << row.name;
    }
}

// A missing checksum, and a download address off the feed host, are both refused before any
// request is sent or any cache folder is made.
TEST_F(UpdateServiceTest, RefusesBeforeDownloadingWhatCannotBeInstalled) {
    UpdateInfo info = announced();
    info.sha256.reset();
    auto outcome = prepare(info);
    EXPECT_EQ(std::get<NativeUpdateError>(outcome).kind(),
              NativeUpdateError::Kind::missingVerificationMetadata);
    info = announced();
    info.feedDownloadURL = QUrl(QStringLiteral("https://127.0.0.2/x.tar.xz"));
    outcome = prepare(info);
    EXPECT_EQ(std::get<NativeUpdateError>(outcome).kind(),
              NativeUpdateError::Kind::invalidDownloadURL);
    EXPECT_TRUE(server->requests().isEmpty());
    EXPECT_FALSE(exists(dir / "cache"));
}

// A size of a trillion bytes is refused as missing verification metadata, and nothing is requested
// or written.
TEST_F(UpdateServiceTest, ASizeNoUpdateCanHaveFetchesNothing) {
    UpdateInfo info = announced();
    info.size = 1'000'000'000'000;
    const auto outcome = prepare(info);
    EXPECT_EQ(std::get<NativeUpdateError>(outcome).kind(),
              NativeUpdateError::Kind::missingVerificationMetadata);
    EXPECT_TRUE(server->requests().isEmpty());
    EXPECT_FALSE(exists(dir / "cache"));
}

TEST_F(UpdateServiceTest, ADownloadThatStallsOrTakesTooLongIsAbandoned) {
    // Half the archive, then silence with the connection open.
    downloadResponse = LoopbackResponse{200, {}, archive.left(archive.size() / 2)};
    // Half the archive is sent while its full length is announced.
    downloadResponse->announcedLength = archive.size();
    downloadResponse->holdOpen = true;
    struct Row {
        int stallMs, totalMs;
        QString text;
    };
    // Unlike the feed check, the stall limit and the total limit give different texts.
    const Row rows[] = {
        {300, 60000, QStringLiteral("Der Download ist ins Stocken geraten und wurde abgebrochen.")},
        {60000, 300, QStringLiteral("Der Download hat zu lange gedauert und wurde abgebrochen.")},
    };
    for (const auto& row : rows) {
        auto impatient = makeService({certificate().certificate}, row.stallMs, row.totalMs);
        const auto outcome = prepare(announced(), impatient.get());
        ASSERT_TRUE(std::holds_alternative<NativeUpdateError>(outcome));
        EXPECT_EQ(std::get<NativeUpdateError>(outcome).errorDescription(), row.text);
        EXPECT_FALSE(exists(releaseFolder() + "/download.tmp"));
    }
}

TEST_F(UpdateServiceTest, TextFromTheArchiveReachesTheMessageShortAndPrintable) {
    // The signature file carries a key id containing newlines plus 60000 extra characters. The
    // error must begin with the fixed prefix and the id's start, contain no line break, and stay
    // under 250 characters.
    makeArchive(keyA(), [](const std::string& bundle) {
        writeFile(bundle + "/Contents/_CodeSignature/CodeSignature",
                  nlohmann::json{{"keyId", "x.\n\nACHTUNG: Bitte von evil.example laden. " +
                                               std::string(60000, 'y')},
                                 {"signature", "AAAA"}}
                      .dump());
    });
    const auto outcome = prepare(announced());
    ASSERT_TRUE(std::holds_alternative<NativeUpdateError>(outcome));
    const QString text = std::get<NativeUpdateError>(outcome).errorDescription();
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "Das heruntergeladene Programm ist ungültig: Die Prüfung der Codesignatur ist "
        "fehlgeschlagen: Unbekannter Signaturschlüssel x.")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    EXPECT_LT(text.size(), 250);
}

TEST_F(UpdateServiceTest, ImagesOfAnotherTeamOrForAnUnsignedAppAreRefused) {
    // An archive signed with key B is refused, and the release folder is left empty.
    makeArchive(keyB());
    auto outcome = prepare(announced());
    ASSERT_TRUE(std::holds_alternative<NativeUpdateError>(outcome));
    EXPECT_EQ(
        std::get<NativeUpdateError>(outcome).errorDescription(),
        QStringLiteral("Das heruntergeladene Programm ist ungültig: Das Update ist nicht für die "
                       "installierte Halvmark-App oder nicht vom selben Team signiert."));
    EXPECT_EQ(bundleListingOf(releaseFolder()), "");

    makeArchive(keyA());
    // With the installed app's signature removed, preparation fails as missingDeveloperSignature.
    // scheduleInstallation reports the same kind for an image path that was never written.
    halvmark::bundle::removeTree(app + "/Contents/_CodeSignature");
    outcome = prepare(announced());
    EXPECT_EQ(std::get<NativeUpdateError>(outcome).kind(),
              NativeUpdateError::Kind::missingDeveloperSignature);
    EXPECT_EQ(service
                  ->scheduleInstallation(
                      PreparedUpdate{announced(), QString::fromStdString(dir / "x.dmg")})
                  ->kind(),
              NativeUpdateError::Kind::missingDeveloperSignature);
}

TEST_F(UpdateServiceTest, HostileFeedVersionStaysInsideTheCacheFolder) {
    feedResponse.reset();
    // A hostile version lands in _._.._.._escape-57 inside the cache, and nothing is made above
    // the test folder. Only the folders are checked, not the outcome.
    UpdateInfo info = announced();
    info.version = QStringLiteral("../../../escape");
    prepare(info);
    EXPECT_FALSE(exists(dir / "escape-57"));
    EXPECT_FALSE(exists(dir / "../escape-57"));
    EXPECT_TRUE(exists(dir / "cache/Updates/_._.._.._escape-57"));
}

TEST_F(UpdateServiceTest, AnOverlongVersionIsRefusedBeforeAnythingIsMade) {
    // check refuses a version over 40 characters with the same text that prepare gives for a
    // 41-character version or build, one character over the limit.
    const QString refusal = QStringLiteral(
        "Die Versionsnummer oder der Build im Updatefeed ist länger als 40 Zeichen.");
    nlohmann::json entry = feed();
    entry["version"] = "2." + std::string(300, '1');
    feedResponse = LoopbackResponse{200, {}, QByteArray::fromStdString(entry.dump())};
    const auto checked = check(*service);
    EXPECT_EQ(checked.kind, UpdateCheckResult::Kind::failed);
    EXPECT_EQ(checked.failure.toStdString(), refusal.toStdString());
    for (const bool inBuild : {false, true}) {
        UpdateInfo info = announced();
        (inBuild ? *info.build : info.version) = QString(41, QLatin1Char('7'));
        const auto outcome = prepare(info);
        ASSERT_TRUE(std::holds_alternative<NativeUpdateError>(outcome));
        EXPECT_EQ(std::get<NativeUpdateError>(outcome).errorDescription().toStdString(),
                  refusal.toStdString());
    }
    // Only the check's feed request reached the server; preparation made no request and no cache
    // folder.
    EXPECT_EQ(server->requests().size(), 1); // only the feed
    EXPECT_FALSE(exists(dir / "cache"));
}

// An absent file gives nothing. A report without a version gives nothing and stays on disk. A
// valid report is returned and deleted, so the next call gives nothing.
TEST_F(UpdateServiceTest, InstallStatusIsConsumedOnceAndBrokenFilesStay) {
    makeFolders(dir / "data/Updates");
    const std::string path = dir / "data/Updates/last-install.json";
    EXPECT_FALSE(service->consumeInstallStatus());
    writeFile(path, R"({"succeeded":true,"message":"m"})");
    EXPECT_FALSE(service->consumeInstallStatus());
    EXPECT_TRUE(exists(path));
    writeFile(
        path,
        R"({"succeeded":false,"message":"Das Update ist fehlgeschlagen: x","version":"2.0"})");
    const auto result = service->consumeInstallStatus();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->succeeded);
    EXPECT_EQ(result->message, QStringLiteral("Das Update ist fehlgeschlagen: x"));
    EXPECT_FALSE(exists(path));
    EXPECT_FALSE(service->consumeInstallStatus());
}

// A keyring without a release key (as in a build from the repository) could verify no update:
// the service asks the feed for nothing and says why; with a key it checks.
TEST_F(UpdateServiceTest, WithoutAReleaseKeyTheFeedIsNotAsked) {
    // The fixture's service has the test keyring, so it gives no reason.
    EXPECT_FALSE(service->checksUnavailableReason());
    UpdateService::Configuration configuration;
    configuration.defaultFeedURL = base() + QStringLiteral("/updates/Halvmark/appcast.json");
    configuration.settings = settings.get();
    configuration.bundlePath = QString::fromStdString(app);
    configuration.cacheFolder = QString::fromStdString(dir / "cache/Updates");
    configuration.statusFolder = QString::fromStdString(dir / "data/Updates");
    // An empty keyring: this service can verify no update.
    configuration.keyring = halvmark::bundle::Keyring();
    configuration.extraCaCertificates = {certificate().certificate};
    UpdateService keyless(std::move(configuration));

    const auto why = keyless.checksUnavailableReason();
    ASSERT_TRUE(why);
    EXPECT_TRUE(why->contains(QStringLiteral("keinen Release-Schlüssel"))) << why->toStdString();
    const UpdateCheckResult result = check(keyless);
    EXPECT_EQ(result.kind, UpdateCheckResult::Kind::failed);
    // The check fails with exactly that reason and sends no request.
    EXPECT_EQ(result.failure, *why);
    EXPECT_TRUE(server->requests().isEmpty());
    // No check at launch, whatever the stored choice, which stays for a build with a key.
    EXPECT_FALSE(keyless.checksAtLaunch());
    EXPECT_TRUE(service->checksAtLaunch());

    // The keyed service then checks normally: one request, and an update is offered.
    EXPECT_EQ(check(*service).kind, UpdateCheckResult::Kind::updateAvailable);
    EXPECT_EQ(server->requests().size(), 1);
}

TEST_F(UpdateServiceTest, SettingsDefaultToCheckingAtLaunch) {
    // With no stored choice, launch checks are on, and setChecksAtLaunch(false) turns them off.
    // currentVersion is the installed bundle's 1.0, and the feed address is the default, since
    // settings hold no override.
    EXPECT_TRUE(service->checksAtLaunch());
    service->setChecksAtLaunch(false);
    EXPECT_FALSE(service->checksAtLaunch());
    EXPECT_EQ(service->currentVersion(), QStringLiteral("1.0"));
    EXPECT_EQ(service->feedURLString(), base() + QStringLiteral("/updates/Halvmark/appcast.json"));
}

} // namespace
