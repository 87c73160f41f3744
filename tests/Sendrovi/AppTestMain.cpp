// The application's tests run headless with a Qt event loop for timers and the network.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("SendroviTests"));
    QCoreApplication::setApplicationName(QStringLiteral("SendroviTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
