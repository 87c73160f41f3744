/*
 * Tests bundleRename::renameLegacyBundle, which either moves a bundle named exactly Sendrovi.app
 * or Trevolin.app to a sibling Halvmark.app and returns the new path, or returns nothing and
 * leaves everything in place. The cases cover which names move, each kind of existing target that
 * must block the move, paths under removable media, and a missing bundle. The last test copies the
 * built bundle under a legacy name and runs it. It then checks through /proc that the bundle moved
 * and that exactly one process runs from the new place, and stops that process.
 */
#include "shell/BundleRename.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

using namespace sendrovi::shell;

namespace {

// A bundle skeleton with a marker file; where the marker ends up shows whether the contents moved.
void makeBundle(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(path + "/Contents/bin"));
    QFile marker(path + "/Contents/marker");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("legacy");
}

} // namespace

TEST(BundleRename, OnlyExactLegacyNamesMove) {
    struct Case {
        const char* name;
        bool moves;
    };
    // Only the two exact legacy names move. A different case, a suffix, extra words, another name
    // or the new name itself all stay put.
    for (const Case& c :
         {Case{"Sendrovi.app", true}, Case{"Trevolin.app", true}, Case{"Halvmark.app", false},
          Case{"sendrovi.app", false}, Case{"Sendrovi 2.app", false}, Case{"Other.app", false},
          Case{"Sendrovi.app.bak", false}}) {
        QTemporaryDir temp;
        const QString bundle = temp.filePath(c.name);
        makeBundle(bundle);
        const auto moved = bundleRename::renameLegacyBundle(bundle);
        if (c.moves) {
            ASSERT_TRUE(moved) << c.name;
            // The returned path is the sibling Halvmark.app in the same directory.
            EXPECT_EQ(*moved, temp.filePath("Halvmark.app"));
            EXPECT_TRUE(QFileInfo::exists(temp.filePath("Halvmark.app/Contents/marker")));
            EXPECT_FALSE(QFileInfo::exists(bundle));
        } else {
            EXPECT_FALSE(moved) << c.name;
            EXPECT_TRUE(QFileInfo::exists(bundle + "/Contents/marker")) << c.name;
        }
    }
}

TEST(BundleRename, ExistingTargetIsNeverReplaced) {
    // An empty directory is what plain rename(2) would silently replace; a dangling link is a
    // name that an existence check following links would miss.
    enum class Target { emptyDirectory, fullBundle, danglingLink, file };
    for (Target kind :
         {Target::emptyDirectory, Target::fullBundle, Target::danglingLink, Target::file}) {
        QTemporaryDir temp;
        const QString legacy = temp.filePath("Sendrovi.app");
        const QString target = temp.filePath("Halvmark.app");
        makeBundle(legacy);
        switch (kind) {
        case Target::emptyDirectory:
            ASSERT_TRUE(QDir().mkpath(target));
            break;
        case Target::fullBundle:
            makeBundle(target);
            break;
        case Target::danglingLink:
            // The link points at a path that never exists.
            ASSERT_TRUE(QFile::link(temp.filePath("nowhere"), target));
            break;
        case Target::file: {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            break;
        }
        }
        EXPECT_FALSE(bundleRename::renameLegacyBundle(legacy)) << static_cast<int>(kind);
        EXPECT_TRUE(QFileInfo::exists(legacy + "/Contents/marker"));
        const QFileInfo after(target);
        // isSymLink is checked as well because exists() follows links and is false for the
        // dangling one.
        EXPECT_TRUE(after.isSymLink() || after.exists());
        if (kind == Target::emptyDirectory) {
            // The empty target must stay empty, which proves the legacy contents did not slip into
            // it.
            EXPECT_TRUE(QDir(target).isEmpty());
        }
        if (kind == Target::danglingLink) {
            EXPECT_TRUE(after.isSymLink());
        }
    }
}

TEST(BundleRename, RemovableMediaAndMissingBundlesStay) {
    // Legacy names under /media and /run/media are refused.
    EXPECT_FALSE(bundleRename::renameLegacyBundle("/media/usb/Sendrovi.app"));
    EXPECT_FALSE(bundleRename::renameLegacyBundle("/run/media/user/stick/Trevolin.app"));
    QTemporaryDir temp;
    // Nothing to move: the failure is logged and swallowed.
    EXPECT_FALSE(bundleRename::renameLegacyBundle(temp.filePath("Sendrovi.app")));
    EXPECT_FALSE(QFileInfo::exists(temp.filePath("Halvmark.app")));
}

namespace {

// Processes whose executable is `path`.
QList<pid_t> processesRunning(const QString& path) {
    QList<pid_t> found;
    // Each numeric entry under /proc is a process, and its exe link names the executable it runs;
    // this is compared with the path the caller passes.
    QDirIterator it("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        bool ok = false;
        const pid_t pid = it.fileName().toInt(&ok);
        if (!ok) continue;
        if (QFileInfo(it.filePath() + "/exe").symLinkTarget() == path) found << pid;
    }
    return found;
}

} // namespace

TEST(BundleRename, LegacyCopyMovesItselfAndStartsAgain) {
    const QString built = QStringLiteral(HALVMARK_BINARY_DIR "/Halvmark.app");
    ASSERT_TRUE(QFileInfo::exists(built + "/Contents/bin/Sendrovi"));
    QTemporaryDir temp;
    const QString legacy = temp.filePath("Sendrovi.app");
    QProcess copy;
    // cp -a keeps file modes and links, so the copied program stays runnable.
    copy.start("cp", {"-a", built, legacy});
    ASSERT_TRUE(copy.waitForFinished(30000));
    ASSERT_EQ(copy.exitCode(), 0);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", temp.filePath("home"));
    environment.insert("XDG_CONFIG_HOME", temp.filePath("home/.config"));
    environment.insert("XDG_DATA_HOME", temp.filePath("home/.local/share"));
    environment.insert("XDG_CACHE_HOME", temp.filePath("home/.cache"));
    QProcess first;
    first.setProcessEnvironment(environment);
    // The legacy copy must rename its own bundle and exit with code 0.
    first.start(legacy + "/Contents/bin/Sendrovi", {});
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(legacy));

    const QString moved = temp.filePath("Halvmark.app/Contents/bin/Sendrovi");
    QList<pid_t> running;
    QElapsedTimer clock;
    clock.start();
    // Polls every 50 ms, for up to ten seconds, for the restarted process; exactly one must run
    // from the moved path.
    while (running.isEmpty() && clock.elapsed() < 10000) {
        // canonicalFilePath resolves links, so the path takes the resolved form that the exe link
        // reports.
        running = processesRunning(QFileInfo(moved).canonicalFilePath());
        if (running.isEmpty()) QThread::msleep(50);
    }
    ASSERT_EQ(running.size(), 1);
    ::kill(running.front(), SIGTERM);
    clock.restart();
    // Waits up to five seconds for SIGTERM to end the process, so it does not outlive the
    // temporary directory.
    while (!processesRunning(QFileInfo(moved).canonicalFilePath()).isEmpty() &&
           clock.elapsed() < 5000)
        QThread::msleep(50);
}
