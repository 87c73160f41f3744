#include "shell/AppBranding.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace sendrovi::shell;

namespace {

QString writeImage(const QString& path, QColor color) {
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(color);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

bool isTransparent64(const QImage& image) {
    return image.size() == QSize(64, 64) && image.pixelColor(32, 32).alpha() == 0;
}

} // namespace

TEST(AppBranding, LookupOrder) {
    QTemporaryDir temp;
    const QString bundle = writeImage(temp.filePath("bundle.png"), Qt::red);
    const QString compiled = writeImage(temp.filePath("compiled.png"), Qt::blue);
    const QString broken = temp.filePath("broken.png");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    const QString missing = temp.filePath("missing.png");

    EXPECT_EQ(appBranding::loadIcon(bundle, compiled).pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(appBranding::loadIcon(missing, compiled).pixelColor(5, 5), QColor(Qt::blue));
    // A bundle file that cannot be read does not fall back to the compiled copy.
    EXPECT_TRUE(isTransparent64(appBranding::loadIcon(broken, compiled)));
    EXPECT_TRUE(isTransparent64(appBranding::loadIcon(missing, missing)));
}

TEST(AppBranding, CompiledIconIsBuiltIn) {
    // The test program has no bundle around it, so the shared icon is the compiled-in copy.
    const QImage& icon = appBranding::icon();
    EXPECT_EQ(icon.size(), QSize(512, 512));
    EXPECT_EQ(&icon, &appBranding::icon());
}
