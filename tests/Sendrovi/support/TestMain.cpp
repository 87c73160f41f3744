// The application's test programs run headless with a Qt event loop for timers, the network and
// widgets. Each program gets the least application it needs (built once per kind: core, gui,
// widgets); painting and widgets run on the offscreen platform.
#if HALVMARK_TEST_APPLICATION_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#elif HALVMARK_TEST_APPLICATION_GUI
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <gtest/gtest.h>

#include <csignal>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // An outside engine or a peer that quits while being written to must not end the run.
    std::signal(SIGPIPE, SIG_IGN);
    TestApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("SendroviTests"));
    QCoreApplication::setApplicationName(QStringLiteral("SendroviTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
