// The workspace view model's tests run headless: a GUI application on the offscreen platform.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <csignal>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::signal(SIGPIPE, SIG_IGN);
    QGuiApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("SendroviTests"));
    QCoreApplication::setApplicationName(QStringLiteral("SendroviTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
