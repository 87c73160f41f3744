/*
 * Checks that replacing an installed bundle either commits the new bundle or leaves the old one,
 * with nothing else left over, wherever a failure or a stop happens. The fixture builds a source
 * bundle, an old target bundle under Apps, and empty status and release folders. It runs every
 * test once with and once without RENAME_EXCHANGE support, through hooks.exchangeSupported. Each
 * test starts an InstallJournal, calls replaceBundle, then settles or recovers from the journal in
 * the status folder, removes leftovers and compares the target by treeListing. Failures are
 * injected through the beforeStep hook, which receives each step name, and forked children stop at
 * a step with _exit to act like a kill. Separate tests cover journal path checks, the install
 * lock, stray-copy cleanup and removal that cannot empty a folder.
 */
#include "BundleFixtures.h"

#include "bundle/BundleError.h"
#include "bundle/BundleReplacement.h"
#include "bundle/FileTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <functional>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

using namespace halvmark;
using namespace halvmark::testing;

namespace {

// Entry names without "." and "..", sorted so that comparisons with expected vectors do not depend
// on readdir order. A folder that cannot be opened yields an empty list.
std::vector<std::string> names(const std::string& folder) {
    std::vector<std::string> out;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return out;
    while (const dirent* entry = ::readdir(dir))
        if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
            out.emplace_back(entry->d_name);
    ::closedir(dir);
    std::sort(out.begin(), out.end());
    return out;
}

// After settling, Apps must hold exactly the target bundle: no backup, staging or trash copy may
// remain.
const std::vector<std::string> onlyTheTarget{"Halvmark.app"};

// The steps of an installation over an existing bundle, with and without RENAME_EXCHANGE.
std::vector<std::string> forwardSteps(bool exchange) {
    // These are the step names the tests expect replaceBundle to pass to beforeStep. The failure
    // and stop tests run once per name.
    if (exchange) return {"stage", "exchange", "backup", "check"};
    return {"stage", "asideOld", "placeNew", "check"};
}

class BundleReplacement : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The source lives outside Apps. newTree and oldTree keep the listings that every later
        // check compares against.
        source = dir / "new/Halvmark.app";
        apps = dir / "Apps";
        target = apps + "/Halvmark.app";
        status = dir / "status";
        release = dir / "release";
        makeBundle(source, testMetadata("2.0", "57"), "neu");
        newTree = treeListing(source);
        makeFolders(status);
        makeFolders(release);
        makeFolders(apps);
        makeOld();
        // Selects whether the hooks report RENAME_EXCHANGE as available, so each test exercises
        // both ways of swapping.
        hooks.exchangeSupported = GetParam();
    }

    void makeOld() {
        // Clears whatever an earlier loop iteration left at the target before writing the 1.0
        // bundle, then refreshes oldTree.
        bundle::removeTree(target);
        makeBundle(target, testMetadata("1.0", "1"), "alt");
        oldTree = treeListing(target);
    }

    bundle::InstallJournal journal(bool hadTarget = true) const {
        // With hadTarget false, the journal records no previous version, as for a first
        // installation into an empty target.
        auto made = bundle::InstallJournal::start(
            target, release,
            hadTarget ? std::optional<bundle::BundleVersion>({"1.0", "1"}) : std::nullopt,
            {"2.0", "57"});
        // An unpack folder as the tool leaves it before the swap.
        makeFolders(made.unpack + "/Halvmark.app");
        return made;
    }

    // Settles as the installer tool and the application do: reverse or keep, then remove what
    // is left.
    void settle(const bundle::InstallJournal& record) const {
        // settleInstallation decides whether to reverse or keep, and returns the paths to delete.
        // removeLeftovers must report success, or copies would stay in Apps or release.
        const auto outcome = bundle::settleInstallation(record, status, hooks);
        EXPECT_TRUE(bundle::removeLeftovers(outcome.leftovers, hooks));
    }
    void recover() const {
        // An empty result means no journal was stored, so there is nothing to remove.
        if (const auto outcome = bundle::recoverInstallation(status, hooks)) {
            EXPECT_TRUE(bundle::removeLeftovers(outcome->leftovers, hooks));
        }
    }

    // The whole state after recovery: the target holds `tree`, and nothing else is left.
    void expectSettled(const std::string& tree, const std::string& label) const {
        EXPECT_EQ(treeListing(target), tree) << label;
        // An empty expected tree means there is no target, so Apps must then be empty as well.
        EXPECT_EQ(names(apps), tree.empty() ? std::vector<std::string>{} : onlyTheTarget) << label;
        EXPECT_EQ(names(release), std::vector<std::string>{}) << label;
        // The journal must be gone, or the next launch would start recovery again.
        EXPECT_FALSE(bundle::readJournal(status)) << label;
    }

    TempDir dir;
    std::string source, apps, target, status, release, oldTree, newTree;
    bundle::ReplacementHooks hooks;
};

TEST_P(BundleReplacement, SwapCommitsAndSettlingRemovesTheBackup) {
    auto record = journal();
    bundle::replaceBundle(
        source, record, status, [](const std::string&) {}, hooks);
    EXPECT_EQ(treeListing(target), newTree);
    // After the swap, the old bundle waits at record.backup until settling.
    EXPECT_EQ(treeListing(record.backup), oldTree);
    const auto stored = bundle::readJournal(status);
    ASSERT_TRUE(stored);
    // The journal is marked committed before replaceBundle returns, so an interruption from here
    // on keeps the update.
    EXPECT_TRUE(stored->committed);
    int reports = 0;
    const auto outcome = bundle::settleInstallation(
        record, status, hooks, [&](const bundle::RecoveryOutcome& settled) {
            ++reports;
            EXPECT_TRUE(settled.committed);
            // The callback runs while the journal still exists. The reports counter checks that it
            // fires exactly once.
            EXPECT_TRUE(bundle::readJournal(status)); // reported before the journal goes
        });
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(outcome.committed);
    // The old bundle waits under a trash name that nothing takes for a bundle.
    ASSERT_EQ(outcome.leftovers.size(), 2u);
    EXPECT_TRUE(bundle::lastComponent(outcome.leftovers[0]).starts_with(".Halvmark-trash-"));
    EXPECT_EQ(treeListing(outcome.leftovers[0]), oldTree);
    EXPECT_EQ(outcome.leftovers[1], record.unpack);
    EXPECT_TRUE(bundle::removeLeftovers(outcome.leftovers, hooks));
    expectSettled(newTree, "settled");
}

// The journal says committed, but the target no longer holds the update (it went or was
// replaced since): settling puts the old bundle back rather than calling the update kept and
// removing the only copy.
TEST_P(BundleReplacement, ACommittedJournalWhoseTargetLostTheUpdateIsReversed) {
    // With false, the target is deleted after the commit. With true, it is then replaced by a
    // build 58 bundle whose content differs, which is not the installed update either.
    for (const bool replaced : {false, true}) {
        makeOld();
        auto record = journal();
        bundle::replaceBundle(
            source, record, status, [](const std::string&) {}, hooks);
        bundle::removeTree(target);
        if (replaced) makeBundle(target, testMetadata("2.0", "58"), "fremd");
        const auto outcome = bundle::settleInstallation(record, status, hooks);
        // Not committed means settling restored the backup, which expectSettled checks as oldTree.
        EXPECT_FALSE(outcome.committed) << replaced;
        EXPECT_TRUE(bundle::removeLeftovers(outcome.leftovers, hooks)) << replaced;
        expectSettled(oldTree, replaced ? "replaced" : "gone");
    }
}

TEST_P(BundleReplacement, AFailureAtAnyStepLeavesTheOldBundleAndNothingElse) {
    // Each forward step fails once in turn. makeOld rebuilds the old bundle between iterations,
    // because a partial run may have moved it.
    for (const auto& failing : forwardSteps(GetParam())) {
        makeOld();
        // The copy keeps exchangeSupported as parameterised while beforeStep changes per
        // iteration.
        auto failingHooks = hooks;
        failingHooks.beforeStep = [failing](const std::string& step) {
            if (step == failing) throw std::runtime_error("EIO bei " + step);
        };
        auto record = journal();
        try {
            bundle::replaceBundle(
                source, record, status, [](const std::string&) {}, failingHooks);
            ADD_FAILURE() << "accepted at " << failing;
        } catch (const bundle::BundleError& error) {
            // A runtime_error thrown from a hook must surface as installationFailed, with its text
            // unchanged.
            EXPECT_EQ(error.kind(), bundle::BundleError::Kind::installationFailed);
            EXPECT_EQ(std::string(error.what()), "EIO bei " + failing);
        }
        settle(record);
        expectSettled(oldTree, failing);
    }
}

TEST_P(BundleReplacement, WhenPuttingBackFailsTooTheJournalStaysAndRecoveryFinishes) {
    // The names of the undo steps. Each pair fails one forward step and then one undo step, so
    // settling itself can fail part way.
    const std::vector<std::string> undoing = {"exchangeBack", "discardUpdate", "restoreInstalled",
                                              "removeCopies"};
    for (const auto& failing : forwardSteps(GetParam()))
        for (const auto& undo : undoing) {
            makeOld();
            auto failingHooks = hooks;
            failingHooks.beforeStep = [failing, undo](const std::string& step) {
                if (step == failing || step == undo) throw std::runtime_error("EIO");
            };
            auto record = journal();
            EXPECT_THROW(bundle::replaceBundle(
                             source, record, status, [](const std::string&) {}, failingHooks),
                         bundle::BundleError);
            const std::string label = failing + "/" + undo;
            // Settling may throw here. Only the state afterwards is checked, so the exception is
            // swallowed.
            try {
                const auto outcome = bundle::settleInstallation(record, status, failingHooks);
                // Leftovers are removed with the plain hooks, so the removal itself is not made to
                // fail.
                bundle::removeLeftovers(outcome.leftovers, hooks);
            } catch (const std::exception&) {
            }
            // Whatever was reached, a complete bundle is at the target or the journal says where.
            const bool complete = treeListing(target) == oldTree || treeListing(target) == newTree;
            // The invariant under double failure: either the target holds a whole bundle, or the
            // stored journal still records where each copy went.
            EXPECT_TRUE(complete || bundle::readJournal(status)) << label;
            // Recovery with non-failing hooks must then finish from the journal alone.
            recover();
            // A settling cut short leaves its copies under trash names; those go by name.
            EXPECT_TRUE(bundle::removeLeftovers(bundle::namedLeftovers(target, status), hooks));
            expectSettled(oldTree, label);
        }
}

// Stops a child process at `stopAt` of the installation (and, when given, at `stopRecoveryAt`
// of a first recovery), like a kill would; the parent then looks at what is left.
void stopInChild(const std::function<void()>& work) {
    // The child runs work and exits with 0 whatever it throws. A step hook can end it earlier with
    // _exit, which skips destructors and catch blocks, so the journal and the copies stay as a
    // kill would leave them. Because _exit also skips the inherited TempDir's destructor, the
    // parent's folder survives.
    const pid_t child = ::fork();
    // ASSERT returns from this void helper if fork fails.
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            work();
        } catch (...) {
        }
        ::_exit(0);
    }
    // The child's exit status is not inspected; the parent judges only by the files left on disk.
    int status = 0;
    ::waitpid(child, &status, 0);
}

TEST_P(BundleReplacement, StoppedAtAnyStepTheNextRecoveryFindsAWholeBundle) {
    auto steps = forwardSteps(GetParam());
    // "committed" is one more step, reached after the journal records the commit. A stop there
    // must keep the update.
    steps.push_back("committed");
    for (const auto& stopAt : steps)
        for (const std::string stopRecoveryAt :
             {"", "exchangeBack", "discardUpdate", "restoreInstalled", "removeCopies"}) {
            makeOld();
            // The release folder is recreated empty for each pair, because a stopped run leaves
            // its unpack folder there.
            bundle::removeTree(release);
            makeFolders(release);
            const std::string label = stopAt + "/" + stopRecoveryAt;
            stopInChild([&] {
                auto stopping = hooks;
                stopping.beforeStep = [stopAt](const std::string& step) {
                    // _exit ends the child immediately, with no unwinding or cleanup of any kind.
                    if (step == stopAt) ::_exit(9);
                };
                auto record = journal();
                bundle::replaceBundle(
                    source, record, status, [](const std::string&) {}, stopping);
            });
            const std::string atTarget = treeListing(target);
            // Any listing other than the old or the new tree means the target is missing.
            if (atTarget != oldTree && atTarget != newTree) {
                // Only between the two renames without an atomic swap.
                EXPECT_EQ(atTarget, "") << label;
                // A missing target is accepted only without exchange, between moving the old
                // bundle aside and placing the new one.
                EXPECT_FALSE(GetParam()) << label;
            }
            // A stop at any step leaves the journal behind, because only settling removes it.
            ASSERT_TRUE(bundle::readJournal(status)) << label;
            // An empty stopRecoveryAt means there is no interrupted first recovery.
            if (!stopRecoveryAt.empty())
                stopInChild([&] {
                    auto stopping = hooks;
                    stopping.beforeStep = [stopRecoveryAt](const std::string& step) {
                        if (step == stopRecoveryAt) ::_exit(9);
                    };
                    if (const auto outcome = bundle::recoverInstallation(status, stopping))
                        bundle::removeLeftovers(outcome->leftovers, stopping);
                });
            // The final recovery runs with hooks that never stop, as on a later launch.
            recover();
            // The next launch: what a settling cut short left goes by its name.
            EXPECT_TRUE(bundle::removeLeftovers(bundle::namedLeftovers(target, status), hooks));
            // Clears what remains in release, such as an unpack folder from a run stopped before
            // its journal listed it.
            EXPECT_TRUE(bundle::removeLeftovers(bundle::releaseFolderLeftovers(release), hooks));
            const bool committed = stopAt == "committed";
            // Only a stop at "committed" keeps the new bundle. Every earlier stop must roll back
            // to oldTree.
            expectSettled(committed ? newTree : oldTree, label);
        }
}

TEST_P(BundleReplacement, EmptyTargetGetsOnlyACheckedCopy) {
    bundle::removeTree(target);
    auto record = journal(false);
    // The count is shared through a shared_ptr, so the copied callback and the test see the same
    // number. The callback throws on its second call, failing that check.
    auto calls = std::make_shared<int>(0);
    EXPECT_THROW(bundle::replaceBundle(
                     source, record, status,
                     [calls](const std::string&) {
                         if (++*calls == 2) throw std::runtime_error("zweite Prüfung");
                     },
                     hooks),
                 bundle::BundleError);
    settle(record);
    // With no previous target, a failed check must leave no target at all.
    expectSettled("", "failed check");

    // A fresh journal in the same status folder, which is possible because settling removed the
    // first one.
    record = journal(false);
    bundle::replaceBundle(
        source, record, status, [](const std::string&) {}, hooks);
    settle(record);
    expectSettled(newTree, "installed");
}

// Names the instantiations WithExchange and WithoutExchange instead of numeric suffixes.
INSTANTIATE_TEST_SUITE_P(Exchange, BundleReplacement, ::testing::Bool(), [](const auto& row) {
    return std::string(row.param ? "WithExchange" : "WithoutExchange");
});

TEST(InstallJournal, AJournalNamingForeignPathsIsDroppedUntouched) {
    TempDir dir;
    makeFolders(dir / "status");
    makeFolders(dir / "home/Documents");
    writeFile(dir / "home/Documents/brief.txt", "bleibt");
    auto journal = bundle::InstallJournal::start(dir / "Apps/Halvmark.app", dir / "release",
                                                 std::nullopt, {"2.0", "57"});
    // Points the unpack path at a folder outside release, holding a file that must survive.
    journal.unpack = dir / "home/Documents";
    bundle::writeJournal(dir / "status", journal);
    // Recovery must refuse this journal and return nothing, without touching the named folder.
    EXPECT_FALSE(bundle::recoverInstallation(dir / "status"));
    EXPECT_EQ(readFile(dir / "home/Documents/brief.txt"), "bleibt");
    // The refused journal file itself is deleted.
    EXPECT_FALSE(exists(dir / "status/install-journal.json"));
}

TEST(InstallJournal, TheLockIsExclusiveAndFreedWithItsHolder) {
    TempDir dir;
    auto first = bundle::InstallLock::tryTake(dir.path());
    ASSERT_TRUE(first);
    bool busy = false;
    const pid_t child = ::fork();
    // fork copies memory, so the child's busy flag never reaches the parent and the exit code
    // carries the result. 1 means the lock was taken, 0 means it was refused as busy, and 2 means
    // it was refused without busy being set.
    if (child == 0) ::_exit(bundle::InstallLock::tryTake(dir.path(), &busy) ? 1 : busy ? 0 : 2);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0); // busy while held
    // Dropping the first holder frees the lock for the next tryTake.
    first.reset();
    EXPECT_TRUE(bundle::InstallLock::tryTake(dir.path()));
}

TEST(StrayCopies, OnlyCopiesNamedLikeOursGo) {
    TempDir dir;
    // A fixed identifier in the form used inside backup, staging and discard names.
    const std::string uuid = "0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9";
    for (const auto& name :
         {"Halvmark-backup-" + uuid + ".app", ".Halvmark-staging-" + uuid + ".app",
          ".Halvmark-discard-" + uuid + ".app", std::string("Halvmark-backup-alt.app"),
          std::string("Halvmark.app"), std::string("Notizen")})
        makeFolders(dir / "Apps/" + name);
    makeFolders(dir / "release/.unpack-x1Y2z3");
    writeFile(dir / "release/download.tmp", "ungeprüft");
    writeFile(dir / "release/install-plan.json.tmp-a1b2c3d4e5f6", "{");
    writeFile(dir / "release/Halvmark-2.0-57.dmg", "archiv");
    writeFile(dir / "release/install-plan.json", "{}");
    // Copies next to the target whose names follow the backup, staging or discard pattern with an
    // identifier are set aside. "Halvmark-backup-alt.app" lacks that form and stays.
    auto leftovers = bundle::setAsideStrayCopies(dir / "Apps/Halvmark.app");
    const auto inRelease = bundle::releaseFolderLeftovers(dir / "release");
    leftovers.insert(leftovers.end(), inRelease.begin(), inRelease.end());
    // Default hooks, so nothing is made to fail.
    EXPECT_TRUE(bundle::removeLeftovers(leftovers, {}));
    EXPECT_EQ(names(dir / "Apps"),
              (std::vector<std::string>{"Halvmark-backup-alt.app", "Halvmark.app", "Notizen"}));
    // Only the archive and the final install plan may remain; the unpack folder, the partial
    // download and the plan's temporary file go.
    EXPECT_EQ(names(dir / "release"),
              (std::vector<std::string>{"Halvmark-2.0-57.dmg", "install-plan.json"}));
}

// On a FUSE mount, unlinking a file that is still open leaves a ".fuse_hidden…" file in its
// place, so a folder holding a running program never empties: the removal gives up at once.
TEST(StrayCopies, ARemovalThatDoesNotShrinkAFolderGivesUp) {
    TempDir dir;
    makeBundle(dir / "Halvmark.app", testMetadata());
    int renames = 0;
    // The callback receives paths during removal. Removing the executable, or any .fuse_hidden
    // file, writes a new .fuse_hidden file beside it, as FUSE does for a file that is still open,
    // so the folder never shrinks.
    const bundle::TreeRemoval openProgram{
        {}, [&](const std::string& path) {
            const std::string leaf = bundle::lastComponent(path);
            if (leaf == "Sendrovi" || leaf.starts_with(".fuse_hidden"))
                writeFile(bundle::parentPath(path) + "/.fuse_hidden" + std::to_string(++renames),
                          "");
        }};
    EXPECT_FALSE(bundle::removeTree(dir / "Halvmark.app", openProgram));
    // A single rename shows the removal stopped after the folder failed to shrink once, instead of
    // chasing each new hidden file.
    EXPECT_EQ(renames, 1);
    EXPECT_TRUE(exists(dir / "Halvmark.app/Contents/bin/.fuse_hidden1"));
    // Without the callback nothing reappears, and the whole tree goes.
    EXPECT_TRUE(bundle::removeTree(dir / "Halvmark.app")); // once the program has ended
    EXPECT_FALSE(exists(dir / "Halvmark.app"));
}

} // namespace
