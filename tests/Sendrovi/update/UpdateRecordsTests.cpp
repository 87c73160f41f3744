/*
 * Unit tests pin down the update records and the static helpers of the update service, with no
 * network involved. They cover feed decoding and the conditions for automatic installation,
 * cleaning of release notes, rewriting of download addresses, error texts, the installer's JSON
 * result and plan, and the service's address normalising, version comparison, trust check and
 * release naming. Most tests are tables whose rows run in a loop and stream the row's name or
 * input into any failure message, so a failing row names itself. installable() is the baseline
 * record that single rows alter.
 */
#include "TableTranslator.h"

#include "update/UpdateRecords.h"
#include "update/UpdateService.h"

#include <gtest/gtest.h>

using namespace sendrovi::update;

namespace {

// Baseline record that meets every requirement for automatic installation: a build, a size above
// zero and a 64-character lowercase hex checksum. Each row below breaks at most one of these.
UpdateInfo installable() {
    UpdateInfo info;
    info.version = QStringLiteral("2.0");
    info.build = QStringLiteral("57");
    info.feedDownloadURL =
        QUrl(QStringLiteral("https://halvmark.app/updates/Halvmark/Halvmark-2.0-57.tar.xz"));
    info.size = 1000;
    info.sha256 = QString(64, QLatin1Char('a'));
    return info;
}

TEST(UpdateInfo, DecodesTheFeedStrictly) {
    // A feed needs a non-null string version and a non-empty download_url. Optional keys may be
    // absent or null, and unknown keys are ignored. A present key of the wrong type (a string or
    // fractional size, numeric release notes) or a top-level array rejects the whole feed.
    const auto minimal =
        UpdateInfo::decode(R"({"version":"1.2","download_url":"https://h/x.dmg","old":[1,2]})");
    ASSERT_TRUE(minimal);
    EXPECT_FALSE(minimal->build);
    EXPECT_FALSE(minimal->size);
    // Decoding succeeds without build and size, but such an entry can only be offered, not
    // installed automatically.
    EXPECT_FALSE(minimal->supportsAutomaticInstallation());
    const auto withNull =
        UpdateInfo::decode(R"({"version":"1.2","build":null,"download_url":"https://h/x"})");
    ASSERT_TRUE(withNull);
    EXPECT_FALSE(withNull->build);
    const char* refused[] = {
        R"({"version":"1.2","download_url":"https://h/x","size":"12"})",
        R"({"version":"1.2","download_url":"https://h/x","size":1.5})",
        R"({"version":"1.2","download_url":""})",
        R"({"version":null,"download_url":"https://h/x"})",
        R"({"download_url":"https://h/x"})",
        R"([{"version":"1.2","download_url":"https://h/x"}])",
        R"({"version":"1.2","download_url":"https://h/x","release_notes":5})",
    };
    for (const char* text : refused)
        EXPECT_FALSE(UpdateInfo::decode(text)) << text;
}

TEST(UpdateInfo, AutomaticInstallationNeedsBuildSizeAndAsciiHexChecksum) {
    EXPECT_TRUE(installable().supportsAutomaticInstallation());
    struct Row {
        const char* name;
        std::function<void(UpdateInfo&)> change;
        bool supported;
    };
    // Uppercase hex is accepted. The checksum needs exactly 64 characters with no surrounding
    // blank, using only ASCII 0-9 and a-f/A-F. The size must be above zero, and the build must be
    // present and non-empty.
    const Row rows[] = {
        {"upperCase", [](UpdateInfo& i) { i.sha256 = QString(64, QLatin1Char('F')); }, true},
        {"63", [](UpdateInfo& i) { i.sha256 = QString(63, QLatin1Char('a')); }, false},
        {"65", [](UpdateInfo& i) { i.sha256 = QString(65, QLatin1Char('a')); }, false},
        {"leadingBlank",
         [](UpdateInfo& i) { i.sha256 = QLatin1Char(' ') + QString(64, QLatin1Char('a')); }, false},
        {"letterG",
         [](UpdateInfo& i) { i.sha256 = QString(63, QLatin1Char('a')) + QLatin1Char('g'); }, false},
        // Full-width digits would pass a Unicode test and fail every checksum comparison.
        {"fullWidth", [](UpdateInfo& i) { i.sha256 = QString(64, QChar(0xFF21)); }, false},
        {"sizeZero", [](UpdateInfo& i) { i.size = 0; }, false},
        {"emptyBuild", [](UpdateInfo& i) { i.build = QString(); }, false},
        {"noBuild", [](UpdateInfo& i) { i.build.reset(); }, false},
    };
    for (const auto& row : rows) {
        // Each row starts from a fresh baseline, so changes never accumulate across rows.
        UpdateInfo info = installable();
        row.change(info);
        EXPECT_EQ(info.supportsAutomaticInstallation(), row.supported) << row.name;
    }
}

TEST(UpdateInfo, ReleaseNotesKeepTheirLinesAndShowOtherControlCharactersReplaced) {
    // The escapes give CR LF, a tab, an escape character, a bell and Unicode direction-formatting
    // characters. CR LF becomes LF, and tab and LF stay. Every other control or direction
    // character becomes U+FFFD, while the printable text after it, such as [31m, remains.
    const auto info =
        UpdateInfo::decode(R"({"version":"2.0","download_url":"https://h/x","release_notes":)"
                           R"("Neu:\r\n\t- Züge\u001b[31m rot\u0007\n\u202eLIVE\u2066x\u2069"})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->releaseNotes->toStdString(),
              "Neu:\n\t- Züge\uFFFD[31m rot\uFFFD\n\uFFFDLIVE\uFFFDx\uFFFD");
}

TEST(UpdateInfo, DownloadURLRewritesOnlyTheLegacyPathOnTheUpdateHost) {
    // Only an https address on the given host (matched case-insensitively) whose lowercase legacy
    // folder is followed by a file name is rewritten. Its folder is capitalised, its host
    // lowercased and its query kept. Another host, plain http, an already capitalised folder, or
    // the bare folder with nothing after it pass unchanged.
    const std::pair<const char*, const char*> rows[] = {
        {"https://halvmark.app/updates/sendrovi/Halvmark-1.2.dmg?x=1",
         "https://halvmark.app/updates/Sendrovi/Halvmark-1.2.dmg?x=1"},
        {"https://HALVMARK.APP/updates/sendrovi/a.dmg",
         "https://halvmark.app/updates/Sendrovi/a.dmg"},
        {"https://other.org/updates/sendrovi/a.dmg", "https://other.org/updates/sendrovi/a.dmg"},
        {"http://halvmark.app/updates/sendrovi/a.dmg",
         "http://halvmark.app/updates/sendrovi/a.dmg"},
        {"https://halvmark.app/updates/Sendrovi/a.dmg",
         "https://halvmark.app/updates/Sendrovi/a.dmg"},
        {"https://halvmark.app/updates/sendrovi", "https://halvmark.app/updates/sendrovi"},
    };
    for (const auto& [in, out] : rows) {
        UpdateInfo info;
        info.feedDownloadURL = QUrl(QString::fromLatin1(in));
        // The host is an argument, so the rewrite depends on what the caller passes, not on a
        // fixed host.
        EXPECT_EQ(info.downloadURL(QStringLiteral("halvmark.app")).toString(),
                  QString::fromLatin1(out))
            << in;
    }
}

TEST(NativeUpdateError, TextsFollowTheCase) {
    using Kind = NativeUpdateError::Kind;
    // With a download address, the size-mismatch text names both counts and the address. Without
    // one, it reads as the server having sent something other than the archive, with the counts in
    // the other order.
    EXPECT_EQ(
        NativeUpdateError::sizeMismatch(5000000, 64000, QUrl(QStringLiteral("https://h/a.dmg")))
            .errorDescription(),
        QStringLiteral(
            "Das heruntergeladene Update hat die falsche Größe (erwartet 5000000, erhalten 64000 "
            "Bytes) (https://h/a.dmg)."));
    EXPECT_EQ(NativeUpdateError::sizeMismatch(5000000, 63999, std::nullopt).errorDescription(),
              QStringLiteral("Der Download ist kein Update-Archiv: Der Server lieferte 63999 statt "
                             "5000000 Bytes. Bitte prüfen, ob das Archiv wirklich neben "
                             "appcast.json liegt."));
    // Text given to make is used verbatim for invalidFeed, %1 included. For invalidApplication it
    // follows a fixed prefix, and missingInstallerHelper takes no detail.
    EXPECT_EQ(
        NativeUpdateError::make(Kind::invalidFeed, QStringLiteral("%1 roh")).errorDescription(),
        QStringLiteral("%1 roh"));
    EXPECT_EQ(
        NativeUpdateError::make(Kind::invalidApplication, QStringLiteral("x")).errorDescription(),
        QStringLiteral("Das heruntergeladene Programm ist ungültig: x"));
    EXPECT_EQ(NativeUpdateError::make(Kind::missingInstallerHelper).errorDescription(),
              QStringLiteral("Der Update-Helfer fehlt im Programmpaket von Halvmark."));
}

// The installer tool writes its German sentence and, apart, its format and parts: the
// application shows the report in its own language, and reads older reports as they are.
TEST(UpdateInstallResult, ReportsAreShownInTheInterfaceLanguage) {
    // The report's text tree holds formats with %@ placeholders. Each part is either a string or a
    // nested format object, filled in order.
    const QByteArray coded =
        R"({"succeeded":false,"message":"Das Update ist fehlgeschlagen: Das Update-Programm ist )"
        R"(ungültig: Falsche Version (erwartet 2.0, gefunden 1.9).","version":"2.0","text":)"
        R"({"format":"Das Update ist fehlgeschlagen: %@","parts":[{"format":"Das Update-Programm )"
        R"(ist ungültig: %@","parts":[{"format":"Falsche Version (erwartet %@, gefunden %@).",)"
        R"("parts":["2.0","1.9"]}]}]}})";
    const QByteArray old =
        R"({"succeeded":true,"message":"Halvmark wurde erfolgreich auf Version 2.0 aktualisiert.",)"
        R"("version":"2.0"})";
    const QByteArray broken =
        R"({"succeeded":true,"message":"Halvmark wurde erfolgreich auf Version 2.0 aktualisiert.",)"
        R"("version":"2.0","text":{"format":7}})";
    // Before a translator exists, decoding yields the German sentence. Once the table is created,
    // the next decode returns English, so each format is looked up through the translator active
    // when decode runs.
    EXPECT_EQ(UpdateInstallResult::decode(coded)->message.toStdString(),
              "Das Update ist fehlgeschlagen: Das Update-Programm ist ungültig: Falsche Version "
              "(erwartet 2.0, gefunden 1.9).");
    // Keys are the German formats with %@ left in place, so nested parts are translated one level
    // at a time.
    const TableTranslator english(
        {{"Das Update ist fehlgeschlagen: %@", "The update failed: %@"},
         {"Das Update-Programm ist ungültig: %@", "The update’s application is invalid: %@"},
         {"Falsche Version (erwartet %@, gefunden %@).", "Wrong version (expected %@, found %@)."},
         {"Halvmark wurde erfolgreich auf Version %@ aktualisiert.",
          "Halvmark was updated to version %@."}});
    EXPECT_EQ(UpdateInstallResult::decode(coded)->message.toStdString(),
              "The update failed: The update’s application is invalid: Wrong version (expected "
              "2.0, found 1.9).");
    // A report without text, or with a text whose format is not a string, falls back to its stored
    // message and stays German even with the table active.
    for (const auto& german : {old, broken})
        EXPECT_EQ(UpdateInstallResult::decode(german)->message.toStdString(),
                  "Halvmark wurde erfolgreich auf Version 2.0 aktualisiert.");
}

TEST(UpdateInstallResult, NeedsAllThreeKeys) {
    // Extra keys are ignored. A missing version, or a succeeded that is not a boolean, rejects the
    // report.
    EXPECT_EQ(
        UpdateInstallResult::decode(R"({"succeeded":false,"message":"m","version":"2.0","x":1})"),
        (UpdateInstallResult{false, QStringLiteral("m"), QStringLiteral("2.0")}));
    EXPECT_FALSE(UpdateInstallResult::decode(R"({"succeeded":true,"message":"m"})"));
    EXPECT_FALSE(UpdateInstallResult::decode(R"({"succeeded":"yes","message":"m","version":"1"})"));
}

TEST(UpdateInstallPlan, EncodesCompactInFieldOrderWithEscapedSolidus) {
    // Fields in declaration order: image path, target app, bundle and team identifiers, version,
    // build, checksum and status path. The expected bytes show compact output in that key order,
    // with each slash written as \/.
    const UpdateInstallPlan plan{QStringLiteral("/c/a.dmg"), QStringLiteral("/A/H.app"),
                                 QStringLiteral("id"),       QStringLiteral("T"),
                                 QStringLiteral("2.0"),      QStringLiteral("57"),
                                 QStringLiteral("ab"),       QStringLiteral("/s.json")};
    EXPECT_EQ(
        plan.encode(),
        QByteArray(
            R"({"dmgPath":"\/c\/a.dmg","targetAppPath":"\/A\/H.app","expectedBundleIdentifier":"id",)"
            R"("expectedTeamIdentifier":"T","expectedVersion":"2.0","expectedBuild":"57",)"
            R"("expectedSHA256":"ab","statusPath":"\/s.json"})"));
}

TEST(UpdateServiceHelpers, NormalisesFeedAddresses) {
    const QString fallback = QStringLiteral("https://halvmark.app/updates/Halvmark/appcast.json");
    // A blank entry, or one on the fallback's host under an older folder name, maps to the
    // fallback, and the host is compared case-insensitively. Elsewhere a folder gets appcast.json
    // appended. Only a lowercase .json ending counts as a feed file, so .JSON is treated as a
    // folder. Surrounding blanks are trimmed and queries kept.
    const std::pair<const char*, const char*> rows[] = {
        {"   ", "https://halvmark.app/updates/Halvmark/appcast.json"},
        {"https://halvmark.app/updates/sendrovi/",
         "https://halvmark.app/updates/Halvmark/appcast.json"},
        {"https://HALVMARK.app/updates/Trevolin",
         "https://halvmark.app/updates/Halvmark/appcast.json"},
        {"https://other.org/updates/sendrovi/", "https://other.org/updates/sendrovi/appcast.json"},
        {"https://h.org/updates/beta/", "https://h.org/updates/beta/appcast.json"},
        {"https://h.org/feed.JSON", "https://h.org/feed.JSON/appcast.json"},
        {"https://h.org", "https://h.org/appcast.json"},
        {" https://h.org/x/feed.json?a=1 ", "https://h.org/x/feed.json?a=1"},
    };
    for (const auto& [in, out] : rows)
        EXPECT_EQ(UpdateService::normalizedFeedURL(QString::fromUtf8(in), fallback),
                  QString::fromUtf8(out))
            << in;
}

TEST(UpdateServiceHelpers, ComparesVersionsAndTrustsOnlyHttpsOnTheFeedHost) {
    // The result is -1, 0 or 1. A leading v or V and blanks are ignored, missing trailing parts
    // count as zero, letters after a number are dropped, an empty part is skipped, and an empty
    // string equals 0. A part too large for an integer compares below 1, so an overflowing number
    // never wins.
    const std::tuple<const char*, const char*, int> versions[] = {
        {"1.2", "1.2.0", 0}, {"v1.10", "1.9", 1},
        {"1.2b", "1.2", 0},  {"", "0", 0},
        {"1.1", "1.2", -1},  {"V 2 ", "2.0", 0},
        {"1..2", "1.2", 0},  {"99999999999999999999", "1", -1},
    };
    for (const auto& [a, b, order] : versions)
        EXPECT_EQ(UpdateService::compareVersions(QString::fromUtf8(a), QString::fromUtf8(b)), order)
            << a << " " << b;
    // A download on the feed's host over https is trusted regardless of port or host case. Plain
    // http, another host, or an http feed address makes it untrusted.
    const QString feed = QStringLiteral("https://Halvmark.app:8443/updates/Halvmark/appcast.json");
    EXPECT_TRUE(UpdateService::isTrustedDownloadURL(
        QUrl(QStringLiteral("https://halvmark.APP/x.dmg")), feed));
    EXPECT_FALSE(UpdateService::isTrustedDownloadURL(
        QUrl(QStringLiteral("http://halvmark.app/x.dmg")), feed));
    EXPECT_FALSE(
        UpdateService::isTrustedDownloadURL(QUrl(QStringLiteral("https://evil.org/x.dmg")), feed));
    EXPECT_FALSE(
        UpdateService::isTrustedDownloadURL(QUrl(QStringLiteral("https://halvmark.app/x.dmg")),
                                            QStringLiteral("http://halvmark.app/appcast.json")));
}

TEST(UpdateServiceHelpers, ReleaseIdentifierIsOneSafePathComponent) {
    // If the build equals the version, only the version is used; otherwise the form is
    // version-build. Each slash and a leading dot become underscores: ../../.. with x/y gives
    // _._.._..-x_y and .hidden gives _hidden, each a single path component.
    UpdateInfo info;
    info.version = QStringLiteral("2.0");
    info.build = QStringLiteral("2.0");
    EXPECT_EQ(UpdateService::releaseIdentifier(info), QStringLiteral("2.0"));
    info.build = QStringLiteral("57");
    EXPECT_EQ(UpdateService::releaseIdentifier(info), QStringLiteral("2.0-57"));
    info.version = QStringLiteral("../../..");
    info.build = QStringLiteral("x/y");
    EXPECT_EQ(UpdateService::releaseIdentifier(info), QStringLiteral("_._.._..-x_y"));
    info.version = QStringLiteral(".hidden");
    info.build.reset();
    EXPECT_EQ(UpdateService::releaseIdentifier(info), QStringLiteral("_hidden"));
}

} // namespace
