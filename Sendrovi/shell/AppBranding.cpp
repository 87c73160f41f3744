/*
 * Resolves the application icon from a file relative to the executable or from the compiled
 * resource, and gives a transparent 64 x 64 image when neither yields a picture.
 */
#include "shell/AppBranding.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace sendrovi::shell::appBranding {

namespace {

QImage emptyIcon() {
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage loadIcon(const QString& bundleIconPath, const QString& compiledIconPath) {
    QString location;
    if (QFileInfo(bundleIconPath).isFile())
        location = bundleIconPath;
    else if (QFileInfo(compiledIconPath).isFile())
        location = compiledIconPath;
    // When neither path is a file, the blank image is returned without any load attempt.
    if (location.isEmpty()) return emptyIcon();
    QImage image(location);
    return image.isNull() ? emptyIcon() : image;
}

const QImage& icon() {
    // The path is relative to the executable's directory and goes one level up into the bundle's
    // Resources folder.
    static const QImage shared = loadIcon(QCoreApplication::applicationDirPath() +
                                              QLatin1String("/../Resources/AppIcon.png"),
                                          QString::fromLatin1(kCompiledIcon));
    return shared;
}

} // namespace sendrovi::shell::appBranding
