/*
 * Tests UCIInstaller::install, which copies an engine executable from a source path into bin below
 * a given home folder, and defaultSourcePath. A table of cases prepares a source file with a
 * chosen permission mode and an optional earlier state of the bin folder, runs install once or
 * twice, and checks the success flag, the exact user message, the target's mode and bytes, and
 * that no temporary copy is left behind. A last test installs the engine from TestEngines.h and
 * speaks UCI to the installed copy in an empty environment to show it runs on its own.
 */
#include "models/UCIInstaller.h"

#include "TestEngines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace sendrovi::app;

namespace {

// Only this script's bytes and permission modes are compared; the table test never runs it.
const QString kEngineText = QStringLiteral("#!/bin/sh\necho 'id name halvmark'\n");

void writeFile(const QString& path, const QByteArray& data, int mode) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    file.close();
    // The mode is set after writing, so each case starts with exactly its chosen permissions
    // whatever the process umask is.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)), 0);
}

int modeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    // Masking with 07777 drops the file-type bits and keeps the permissions plus setuid, setgid
    // and sticky; a failed stat returns -1, which never equals a mode.
    return static_cast<int>(info.st_mode & 07777);
}

QString successMessage(const QString& target) {
    return QStringLiteral("Die UCI-Engine liegt jetzt unter %1. Wähle diese Datei in deinem "
                          "Schachprogramm als UCI-Engine aus.")
        .arg(target);
}

// One table row: the source's mode, a setup of the home's bin folder, how many times install runs,
// and whether the last run should succeed.
struct InstallCase {
    const char* name;
    int sourceMode;                                 // 0: no source file at all
    std::function<void(const QString& bin)> before; // prepares the home folder
    int runs;
    bool success;
};

} // namespace

TEST(UCIInstaller, InstallsIntoBinOfTheHomeFolder) {
    // Rows cover a read-only temporary leftover and an older engine at the target, both to be
    // replaced; a 0700 source that must still give a 0755 copy; a folder in the target's place;
    // and a missing or non-executable source.
    const InstallCase cases[] = {
        {"no bin folder yet", 0755, [](const QString&) {}, 1, true},
        {"second run replaces the first copy", 0755, [](const QString&) {}, 2, true},
        {"leftover temporary file", 0755,
         [](const QString& bin) {
             QDir().mkpath(bin);
             writeFile(bin + "/.halvmark-uci.neu", "half a copy", 0444);
         },
         1, true},
        {"existing engine of another version", 0755,
         [](const QString& bin) {
             QDir().mkpath(bin);
             writeFile(bin + "/halvmark-uci", "old", 0700);
         },
         1, true},
        {"source only the owner may run", 0700, [](const QString&) {}, 1, true},
        {"target is a folder", 0755,
         [](const QString& bin) { QDir().mkpath(bin + "/halvmark-uci/inside"); }, 1, false},
        {"no engine in this build", 0, [](const QString&) {}, 1, false},
        {"engine not executable", 0644, [](const QString&) {}, 1, false},
    };
    for (const InstallCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        QTemporaryDir bundle;
        ASSERT_TRUE(home.isValid() && bundle.isValid());
        const QString source = bundle.filePath("halvmark-uci");
        if (c.sourceMode != 0) writeFile(source, kEngineText.toUtf8(), c.sourceMode);
        const QString bin = home.filePath("bin");
        const QString target = bin + "/halvmark-uci";
        c.before(bin);

        UCIInstallResult result;
        // Only the last run's result is kept, so the two-run row checks that a later install
        // replaces the first copy.
        for (int run = 0; run < c.runs; ++run)
            result = UCIInstaller::install(source, home.path());

        EXPECT_EQ(result.success, c.success) << result.message.toStdString();
        if (c.success) {
            EXPECT_EQ(result.message, successMessage(target));
            EXPECT_EQ(modeOf(target), 0755);
            QFile installed(target);
            ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
            EXPECT_EQ(installed.readAll(), kEngineText.toUtf8());
            EXPECT_FALSE(QFileInfo::exists(bin + "/.halvmark-uci.neu"));
            EXPECT_EQ(modeOf(source), c.sourceMode); // the bundle's copy is left alone
        } else if (c.sourceMode == 0 || c.sourceMode == 0644) {
            EXPECT_EQ(result.message,
                      QStringLiteral("Diese Fassung von Halvmark enthält keine UCI-Engine."));
            EXPECT_FALSE(QFileInfo::exists(bin)); // nothing created
        } else {
            const QString prefix =
                QStringLiteral("Die UCI-Engine konnte nicht installiert werden: ");
            EXPECT_TRUE(result.message.startsWith(prefix)) << result.message.toStdString();
            EXPECT_GT(result.message.size(), prefix.size()); // the system's reason follows
            EXPECT_TRUE(QFileInfo(target).isDir());          // the target is untouched
        }
    }
}

TEST(UCIInstaller, DefaultSourceIsTheHelpersFolderBesideTheProgram) {
    // The path must end in Helpers beside the program and contain no /../, so it is given in
    // resolved form.
    EXPECT_TRUE(UCIInstaller::defaultSourcePath().endsWith("/Helpers/halvmark-uci"));
    EXPECT_FALSE(UCIInstaller::defaultSourcePath().contains("/../"));
}

// The menu installs the engine the bundle carries: the copy in ~/bin must start on its own,
// away from the build tree, with nothing set in its environment.
TEST(UCIInstaller, InstalledEngineRunsOnItsOwn) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const UCIInstallResult result = UCIInstaller::install(kHalvmarkUCI, home.path());
    ASSERT_TRUE(result.success) << result.message.toStdString();

    QProcess engine;
    // An empty QProcessEnvironment starts the engine with no variables at all, not even PATH or
    // HOME.
    engine.setProcessEnvironment(QProcessEnvironment());
    engine.setWorkingDirectory(home.path());
    engine.start(home.filePath("bin/halvmark-uci"), {});
    ASSERT_TRUE(engine.waitForStarted()) << engine.errorString().toStdString();
    // As a GUI does: quit only after readyok, since quit abandons a table still being made.
    engine.write("uci\nisready\n");
    QByteArray output;
    // Output may arrive in pieces, so reading goes on until it ends with readyok or a 60 s wait
    // brings nothing.
    while (!output.endsWith("readyok\n") && engine.waitForReadyRead(60000))
        output += engine.readAllStandardOutput();
    engine.write("quit\n");
    ASSERT_TRUE(engine.waitForFinished(60000));
    EXPECT_EQ(engine.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(engine.exitCode(), 0);
    // The final read collects anything written after readyok; since the output must still end with
    // readyok, nothing may follow it on quit.
    output += engine.readAllStandardOutput();
    EXPECT_TRUE(output.contains("\nuciok\n")) << output.toStdString();
    EXPECT_TRUE(output.endsWith("readyok\n")) << output.toStdString();
}
