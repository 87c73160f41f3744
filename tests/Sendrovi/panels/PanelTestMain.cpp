// Widget tests of the solver cards and windows: offscreen, with a German default locale so a
// decimal comma would show wherever a point is required.
#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <csignal>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::signal(SIGPIPE, SIG_IGN);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("SendroviTests"));
    QCoreApplication::setApplicationName(QStringLiteral("SendroviPanelTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
