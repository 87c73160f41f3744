#include "BundleFixtures.h"

#include "bundle/BundleError.h"
#include "bundle/BundleReplacement.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <stdexcept>

using namespace halvmark;
using namespace halvmark::testing;

namespace {

std::vector<std::string> names(const std::string& folder) {
    std::vector<std::string> out;
    DIR* dir = ::opendir(folder.c_str());
    while (const dirent* entry = ::readdir(dir))
        if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
            out.emplace_back(entry->d_name);
    ::closedir(dir);
    std::sort(out.begin(), out.end());
    return out;
}

// Passes the staging check and fails the check after the swap.
bundle::BundleCheck failSecondCheck() {
    auto calls = std::make_shared<int>(0);
    return [calls](const std::string&) {
        if (++*calls == 2) throw std::runtime_error("zweite Prüfung fehlgeschlagen");
    };
}

TEST(BundleReplacement, FailedRecheckAfterSwapRestoresOldBundleByteForByte) {
    TempDir dir;
    makeBundle(dir / "new/Halvmark.app", testMetadata("2.0"), "neu");
    makeBundle(dir / "Apps/Halvmark.app", testMetadata("1.0"), "alt");
    const std::string before = treeListing(dir / "Apps/Halvmark.app");
    try {
        bundle::replaceBundle(dir / "new/Halvmark.app", dir / "Apps/Halvmark.app",
                              failSecondCheck());
        FAIL() << "accepted";
    } catch (const bundle::BundleError& error) {
        EXPECT_EQ(error.kind(), bundle::BundleError::Kind::installationFailed);
        EXPECT_STREQ(error.what(), "zweite Prüfung fehlgeschlagen");
    }
    EXPECT_EQ(treeListing(dir / "Apps/Halvmark.app"), before);
    EXPECT_EQ(names(dir / "Apps"),
              std::vector<std::string>{"Halvmark.app"}); // no staging, no backup
}

TEST(BundleReplacement, FailedStagingCheckTouchesNothing) {
    TempDir dir;
    makeBundle(dir / "new/Halvmark.app", testMetadata("2.0"), "neu");
    makeBundle(dir / "Apps/Halvmark.app", testMetadata("1.0"), "alt");
    const std::string before = treeListing(dir / "Apps/Halvmark.app");
    EXPECT_THROW(
        bundle::replaceBundle(dir / "new/Halvmark.app", dir / "Apps/Halvmark.app",
                              [](const std::string&) { throw std::runtime_error("nein"); }),
        bundle::BundleError);
    EXPECT_EQ(treeListing(dir / "Apps/Halvmark.app"), before);
    EXPECT_EQ(names(dir / "Apps"), std::vector<std::string>{"Halvmark.app"});
}

TEST(BundleReplacement, SwapKeepsTheOldBundleAsBackup) {
    TempDir dir;
    makeBundle(dir / "new/Halvmark.app", testMetadata("2.0"), "neu");
    makeBundle(dir / "Apps/Halvmark.app", testMetadata("1.0"), "alt");
    const std::string oldTree = treeListing(dir / "Apps/Halvmark.app");
    const std::string newTree = treeListing(dir / "new/Halvmark.app");
    const std::string backup = bundle::replaceBundle(
        dir / "new/Halvmark.app", dir / "Apps/Halvmark.app", [](const std::string&) {});
    EXPECT_EQ(treeListing(dir / "Apps/Halvmark.app"), newTree);
    EXPECT_EQ(treeListing(backup), oldTree);
    EXPECT_TRUE(backup.starts_with(dir / "Apps/Halvmark-backup-")) << backup;
    EXPECT_EQ(names(dir / "Apps").size(), 2u);
}

TEST(BundleReplacement, EmptyTargetGetsOnlyAVerifiedCopy) {
    TempDir dir;
    makeBundle(dir / "new/Halvmark.app", testMetadata("2.0"), "neu");
    makeFolders(dir / "Apps");
    EXPECT_THROW(bundle::replaceBundle(dir / "new/Halvmark.app", dir / "Apps/Halvmark.app",
                                       failSecondCheck()),
                 bundle::BundleError);
    EXPECT_TRUE(names(dir / "Apps").empty()); // nothing unverified stays to be started

    const std::string backup = bundle::replaceBundle(
        dir / "new/Halvmark.app", dir / "Apps/Halvmark.app", [](const std::string&) {});
    EXPECT_EQ(treeListing(dir / "Apps/Halvmark.app"), treeListing(dir / "new/Halvmark.app"));
    EXPECT_FALSE(exists(backup));
}

} // namespace
