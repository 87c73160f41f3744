#include "BundleFixtures.h"

#include "bundle/CodeSignature.h"
#include "bundle/DiskImage.h"
#include "bundle/Sha256.h"
#include "release/ReleaseTool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <sys/stat.h>

using namespace halvmark;
using namespace halvmark::testing;

namespace {

TEST(ReleaseTool, KeygenWritesAPrivateKeyOnlyOnceAndPrintsTheKeyringLine) {
    TempDir dir;
    std::ostringstream out, err;
    ASSERT_EQ(
        release::releaseMain({"keygen", "--team", "TEAMX", "--out", dir / "key.pem"}, out, err), 0);
    struct stat info {};
    ASSERT_EQ(::stat((dir / "key.pem").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const auto keyring = bundle::Keyring::parse(out.str());
    ASSERT_TRUE(keyring);
    ASSERT_EQ(keyring->entries().size(), 1u);
    EXPECT_EQ(keyring->entries()[0].team, "TEAMX");
    const std::string pem = readFile(dir / "key.pem");
    EXPECT_NE(
        release::releaseMain({"keygen", "--team", "TEAMX", "--out", dir / "key.pem"}, out, err), 0);
    EXPECT_EQ(readFile(dir / "key.pem"), pem);
}

TEST(ReleaseTool, BundleWritesASignedArchiveAndItsAppcast) {
    TempDir dir;
    makeBundle(dir / "build/Halvmark.app", testMetadata("2.1", "60"));
    ::chmod((dir / "build/Halvmark.app/Contents").c_str(), 0775); // a build tree's umask
    writeFile(dir / "key.pem", keyA().privateKeyPem, 0600);
    writeFile(dir / "notes.txt", "Neu: <b>fett</b>");
    std::ostringstream out, err;
    ASSERT_EQ(
        release::releaseMain({"bundle", "--app", dir / "build/Halvmark.app", "--key",
                              dir / "key.pem", "--team", "TEAMA", "--out", dir / "out",
                              "--url-base", "https://example.org/u", "--notes", dir / "notes.txt"},
                             out, err),
        0)
        << err.str();
    const auto appcast = nlohmann::json::parse(readFile(dir / "out/appcast.json"));
    const std::string archive = dir / "out/Halvmark-2.1-60.tar.xz";
    EXPECT_EQ(appcast["version"], "2.1");
    EXPECT_EQ(appcast["build"], "60");
    EXPECT_EQ(appcast["download_url"], "https://example.org/u/Halvmark-2.1-60.tar.xz");
    EXPECT_EQ(appcast["release_notes"], "Neu: <b>fett</b>");
    EXPECT_EQ(appcast["sha256"], bundle::sha256OfFile(archive));
    EXPECT_EQ(appcast["size"], readFile(archive).size());
    const auto image = bundle::attachDiskImage(archive, dir.path());
    const auto info = bundle::signatureInfo(image.mountPath + "/Halvmark.app", testKeyring());
    EXPECT_EQ(info.teamIdentifier, std::string("TEAMA"));
    bundle::detachDiskImage(image);
    EXPECT_FALSE(
        exists(dir / "build/Halvmark.app/Contents/_CodeSignature")); // the build stays unsigned
}

// The tests run in the C locale, where libarchive on its own cannot convert such names.
TEST(ReleaseTool, PrintableUtf8NamesTravelThroughBundleAndUnpack) {
    TempDir dir;
    const std::string app = dir / "build/Halvmark.app";
    makeBundle(app, testMetadata("2.1", "60"));
    const std::vector<std::string> names = {"Übersicht.txt", "日本語.txt", "naïve – Zug.txt"};
    for (const auto& name : names)
        writeFile(app + "/Contents/Resources/" + name, name);
    writeFile(dir / "key.pem", keyA().privateKeyPem, 0600);
    std::ostringstream out, err;
    ASSERT_EQ(release::releaseMain({"bundle", "--app", app, "--key", dir / "key.pem", "--team",
                                    "TEAMA", "--out", dir / "out"},
                                   out, err),
              0)
        << err.str();
    const auto image = bundle::attachDiskImage(dir / "out/Halvmark-2.1-60.tar.xz", dir.path());
    for (const auto& name : names)
        EXPECT_EQ(readFile(image.mountPath + "/Halvmark.app/Contents/Resources/" + name), name);
    EXPECT_EQ(
        bundle::signatureInfo(image.mountPath + "/Halvmark.app", testKeyring()).teamIdentifier,
        std::string("TEAMA"));
    bundle::detachDiskImage(image);
}

} // namespace
