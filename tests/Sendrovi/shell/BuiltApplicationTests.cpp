#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The built bundle opens its main window on a virtual display and keeps running; a second
// launch hands over to it and ends at once; SIGTERM ends it the way Beenden does.
TEST(BuiltApplication, StaysUpFiveSecondsUnderXvfb) {
    const QString program =
        QStringLiteral(HALVMARK_BINARY_DIR "/Halvmark.app/Contents/bin/Sendrovi");
    ASSERT_TRUE(QFileInfo(program).isExecutable());
    if (QStandardPaths::findExecutable("xvfb-run").isEmpty()) GTEST_SKIP() << "xvfb-run missing";

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    environment.insert("XDG_DATA_HOME", home.filePath(".local/share"));
    environment.insert("XDG_CACHE_HOME", home.filePath(".cache"));
    QProcess run;
    run.setProcessEnvironment(environment);
    // The program path travels as $0; the script only starts, waits and ends it.
    run.start("xvfb-run", {"-a", "sh", "-c",
                           "\"$0\" & pid=$!; sleep 3; timeout 20 \"$0\"; echo second=$?; sleep 2; "
                           "if kill -0 $pid; then kill $pid; wait $pid; echo alive=$?; fi",
                           program});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0);
    const QByteArray output = run.readAllStandardOutput();
    EXPECT_TRUE(output.contains("second=0")) << output.toStdString();
    EXPECT_TRUE(output.contains("alive=0")) << output.toStdString();
}
