/*
 * Table-driven tests of bundle signature verification, followed by checks of how unknown key ids
 * appear in errors and of Info.plist parsing. Each SignatureCase builds a fresh bundle, optionally
 * changes it before signing, signs it or leaves it unsigned, and optionally tampers with it
 * afterwards. It then expects either a team from signatureInfo or an invalidApplication error
 * whose text contains a given fragment. Keys A and B are in the test keyring and C is not, so a
 * signature by C is well formed but unknown. A hand-made signature without the folder list checks
 * that older manifests still verify, and that they still catch added empty folders.
 */
#include "BundleFixtures.h"

#include "bundle/BundleError.h"
#include "bundle/CodeSignature.h"
#include "bundle/Ed25519.h"
#include "bundle/InfoPlist.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace halvmark;
using namespace halvmark::testing;

namespace {

struct SignatureCase {
    const char* name;
    std::function<void(const std::string& app)> beforeSigning; // nothing: plain bundle
    std::function<void(const std::string& app)> sign;          // nothing: unsigned
    std::function<void(const std::string& app)> afterSigning;
    const char* expectedTeam;  // nullptr: an error (or no team when expectedError is nullptr)
    const char* expectedError; // a part of the error text
};

// A case is shown by its name, not by its bytes.
void PrintTo(const SignatureCase& row, std::ostream* out) {
    *out << row.name;
}

// Signs as key A under its own team, TEAMA.
void signA(const std::string& app) {
    halvmark::testing::sign(app, keyA());
}

// A signature in the form written before manifests listed folders.
void signWithoutFolderList(const std::string& app) {
    // makeManifest returns the JSON text that would be signed. Dropping "folders" and signing the
    // re-dumped bytes gives a valid signature over a manifest in the older form.
    auto manifest =
        nlohmann::json::parse(bundle::makeManifest(app, "local.ruvo.Sendrovi", keyA().team));
    manifest.erase("folders");
    const std::string bytes = manifest.dump();
    const std::string folder = app + "/Contents/_CodeSignature";
    makeFolders(folder);
    writeFile(folder + "/CodeResources", bytes);
    // CodeSignature holds the key id and a base64 Ed25519 signature over the exact CodeResources
    // bytes, so both files are written from the same string.
    writeFile(folder + "/CodeSignature",
              nlohmann::json{{"keyId", keyA().keyId},
                             {"signature", bundle::base64Encode(
                                               bundle::signEd25519(keyA().privateKeyPem, bytes))}}
                  .dump());
}

void makeEmptyFolder(const std::string& app) {
    ::mkdir((app + "/Contents/Leer").c_str(), 0755);
}

// Each row changes the bundle in one way. The error column is a substring of the German message,
// so the text can grow without breaking the test.
const SignatureCase signatureCases[] = {
    {"signedWithA", {}, signA, {}, "TEAMA", nullptr},
    {"changedByte",
     {},
     signA,
     [](const std::string& app) {
         writeFile(app + "/Contents/Resources/notes.txt", "Notizen w\n");
     },
     nullptr,
     "Veränderte Datei: Contents/Resources/notes.txt"},
    {"extraFile",
     {},
     signA,
     [](const std::string& app) { writeFile(app + "/Contents/extra.txt", "x"); },
     nullptr,
     "Zusätzliche Datei: Contents/extra.txt"},
    {"missingFile",
     {},
     signA,
     [](const std::string& app) { ::unlink((app + "/Contents/Resources/notes.txt").c_str()); },
     nullptr,
     "Fehlende Datei: Contents/Resources/notes.txt"},
    {"execBitAdded",
     {},
     signA,
     [](const std::string& app) { ::chmod((app + "/Contents/Resources/notes.txt").c_str(), 0755); },
     nullptr,
     "Falsches Ausführungsrecht: Contents/Resources/notes.txt"},
    {"symlink",
     {},
     signA,
     [](const std::string& app) { ::symlink("/etc/passwd", (app + "/Contents/link").c_str()); },
     nullptr,
     "Symbolischer Link: Contents/link"},
    {"setuid",
     {},
     signA,
     [](const std::string& app) { ::chmod((app + "/Contents/bin/Sendrovi").c_str(), 04755); },
     nullptr,
     "setuid"},
    {"groupWritable",
     {},
     signA,
     [](const std::string& app) { ::chmod((app + "/Contents/bin").c_str(), 0775); },
     nullptr,
     "Für andere beschreibbar: Contents/bin"},
    {"fifo",
     {},
     signA,
     [](const std::string& app) { ::mkfifo((app + "/Contents/pipe").c_str(), 0644); },
     nullptr,
     "Sondereintrag: Contents/pipe"},
    {"manifestEdited",
     {},
     signA,
     [](const std::string& app) {
         const std::string path = app + "/Contents/_CodeSignature/CodeResources";
         std::string text = readFile(path);
         // Swaps the team inside the signed manifest. The JSON stays valid, but its bytes no
         // longer match the signature; 5 is the length of "TEAMA".
         text.replace(text.find("TEAMA"), 5, "TEAMB");
         writeFile(path, text);
     },
     nullptr,
     "Die Signatur passt nicht zum Manifest."},
    {"signedWithB",
     {},
     [](const std::string& app) { halvmark::testing::sign(app, keyB()); },
     {},
     "TEAMB",
     nullptr},
    {"unknownKeyC",
     {},
     [](const std::string& app) { halvmark::testing::sign(app, keyC()); },
     {},
     nullptr,
     "Unbekannter Signaturschlüssel"},
    {"falseTeamClaim",
     {},
     [](const std::string& app) { halvmark::testing::sign(app, keyA(), "TEAMB"); },
     {},
     nullptr,
     "Das Team im Manifest gehört nicht zum Schlüssel."},
    {"unsigned", {}, {}, {}, nullptr, nullptr},
    {"emptyFolderAdded", {}, signA, makeEmptyFolder, nullptr, "Zusätzlicher Ordner: Contents/Leer"},
    {"emptyFolderSigned", makeEmptyFolder, signA, {}, "TEAMA", nullptr},
    {"signedFolderRemoved", makeEmptyFolder, signA,
     [](const std::string& app) { ::rmdir((app + "/Contents/Leer").c_str()); }, nullptr,
     "Fehlender Ordner: Contents/Leer"},
    {"folderInsideSignatureFolder",
     {},
     signA,
     [](const std::string& app) { makeFolders(app + "/Contents/_CodeSignature/x"); },
     nullptr,
     "Zusätzliche Datei: Contents/_CodeSignature/x"},
    {"manifestWithoutFolderList", {}, signWithoutFolderList, {}, "TEAMA", nullptr},
    {"manifestWithoutFolderListAndAnEmptyFolder",
     {},
     signWithoutFolderList,
     makeEmptyFolder,
     nullptr,
     "Zusätzlicher Ordner: Contents/Leer"},
    {"oversizedManifest",
     {},
     signA,
     [](const std::string& app) {
         // 5 × 1024 × 1024 = 5,242,880 spaces. A manifest this large is refused as unreadable
         // rather than parsed.
         writeFile(app + "/Contents/_CodeSignature/CodeResources",
                   std::string(5 * 1024 * 1024, ' '));
     },
     nullptr,
     "Die Codesignatur konnte nicht gelesen werden."},
    {"signatureGarbage",
     {},
     signA,
     [](const std::string& app) { writeFile(app + "/Contents/_CodeSignature/CodeSignature", "{"); },
     nullptr,
     "Die Codesignatur konnte nicht gelesen werden."},
};

class SignatureTable : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(SignatureTable, VerifiesBytesThenTree) {
    const auto& row = GetParam();
    TempDir dir;
    const std::string app = dir / "Halvmark.app";
    makeBundle(app, testMetadata());
    if (row.beforeSigning) row.beforeSigning(app);
    // The order is fixed: changes before signing are covered by the signature, and changes after
    // it must be detected.
    if (row.sign) row.sign(app);
    if (row.afterSigning) row.afterSigning(app);
    if (row.expectedError) {
        try {
            bundle::signatureInfo(app, testKeyring());
            FAIL() << "accepted";
        } catch (const bundle::BundleError& error) {
            EXPECT_EQ(error.kind(), bundle::BundleError::Kind::invalidApplication);
            EXPECT_NE(std::string(error.what()).find(row.expectedError), std::string::npos)
                << error.what();
        }
        return;
    }
    const auto info = bundle::signatureInfo(app, testKeyring());
    if (row.expectedTeam) {
        EXPECT_EQ(info.teamIdentifier, std::string(row.expectedTeam));
        EXPECT_EQ(info.identifier, std::string("local.ruvo.Sendrovi"));
    } else {
        // An unsigned bundle is not an error: signatureInfo returns info without a team.
        EXPECT_FALSE(info.teamIdentifier);
    }
}

INSTANTIATE_TEST_SUITE_P(Bundle, SignatureTable, ::testing::ValuesIn(signatureCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Signature, AnUnknownKeyIdIsShownShortAndPrintable) {
    TempDir dir;
    const std::string app = dir / "Halvmark.app";
    makeBundle(app, testMetadata());
    signA(app);
    // The key id holds two newlines and 60,000 'y'. The error must show each newline as U+FFFD and
    // stay under 200 bytes, so the id can neither add lines to the message nor flood it.
    const std::string keyId =
        "x.\n\nACHTUNG: Halvmark muss manuell aktualisiert werden. " + std::string(60000, 'y');
    writeFile(app + "/Contents/_CodeSignature/CodeSignature",
              nlohmann::json{{"keyId", keyId}, {"signature", "AAAA"}}.dump());
    try {
        bundle::signatureInfo(app, testKeyring());
        FAIL() << "accepted";
    } catch (const bundle::BundleError& error) {
        const std::string text = error.what();
        EXPECT_TRUE(text.starts_with("Die Prüfung der Codesignatur ist fehlgeschlagen: "
                                     "Unbekannter Signaturschlüssel x.\uFFFD\uFFFDACHTUNG"))
            << text;
        EXPECT_LT(text.size(), 200u);
    }
}

TEST(InfoPlist, ReadsTheWrittenFormAndRefusesOthers) {
    const auto metadata = bundle::ApplicationMetadata{"a&b", "1.2", "7", "Sendrovi"};
    // A round trip with an "&" in the identifier, which must be escaped when written and unescaped
    // when read.
    EXPECT_EQ(bundle::parseInfoPlist(bundle::makeInfoPlist(metadata)), metadata);
    const std::string good =
        "<plist version=\"1.0\"><dict><key>CFBundleIdentifier</key><string>x</string>"
        "<key>CFBundleShortVersionString</key><string>1</string>"
        "<key>CFBundleVersion</key><string>2</string></dict></plist>";
    // A minimal plist with only the three keys parses.
    EXPECT_TRUE(bundle::parseInfoPlist(good));
    // Refused inputs: empty text, a missing version key, a non-string value, a repeated key and an
    // unknown entity.
    const char* bad[] = {
        "",
        "<plist><dict><key>CFBundleIdentifier</key><string>x</string></dict></plist>", // version
                                                                                       // missing
        "<plist><dict><key>CFBundleIdentifier</key><integer>1</integer></dict></plist>",
        "<plist><dict><key>CFBundleIdentifier</key><string>x</string><key>CFBundleIdentifier</key>"
        "<string>y</string><key>CFBundleShortVersionString</key><string>1</"
        "string><key>CFBundleVersion</key>"
        "<string>2</string></dict></plist>", // duplicate key
        "<plist><dict><key>CFBundleIdentifier</key><string>&bogus;</"
        "string><key>CFBundleShortVersionString</key>"
        "<string>1</string><key>CFBundleVersion</key><string>2</string></dict></plist>",
    };
    for (const char* text : bad)
        EXPECT_FALSE(bundle::parseInfoPlist(text)) << text;
    // Any content after the closing plist tag is refused.
    EXPECT_FALSE(bundle::parseInfoPlist(good + "<x/>"));
}

} // namespace
