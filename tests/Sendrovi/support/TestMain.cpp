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

#include <QTranslator>

#include <gtest/gtest.h>

#include <csignal>

#if defined(__SANITIZE_THREAD__)
// Qt is not built with ThreadSanitizer: what Qt's own code does through the calls the sanitizer
// intercepts (allocating, freeing, copying, the event loop's wake-ups through GLib) is ordered
// by Qt's locks, which it cannot see. Those calls are left unchecked; everything our code does,
// also on threads Qt started, is still checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Gui.so.6\n"
           "called_from_lib:libQt6Network.so.6\n"
           "called_from_lib:libglib-2.0.so.0\n";
}
#endif

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // An outside engine or a peer that quits while being written to must not end the run.
    std::signal(SIGPIPE, SIG_IGN);
    TestApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("SendroviTests"));
    QCoreApplication::setApplicationName(QStringLiteral("SendroviTests"));
    QTranslator german;
    if (german.load(QStringLiteral(HALVMARK_GERMAN_TABLE)))
        QCoreApplication::installTranslator(&german);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
