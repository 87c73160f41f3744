#pragma once

// The application's icon, loaded once for the whole process: the bundle's
// "Contents/Resources/AppIcon.png", else the copy compiled into the program, else a
// transparent 64 x 64 picture.

#include <QImage>
#include <QString>

namespace sendrovi::shell::appBranding {

inline constexpr const char* kCompiledIcon = ":/Sendrovi/AppIcon.png";

// The lookup itself: a bundle file that exists but cannot be read does not fall back to the
// compiled copy.
QImage loadIcon(const QString& bundleIconPath, const QString& compiledIconPath);

// The process-wide icon; the first call runs the lookup (thread-safe).
const QImage& icon();

} // namespace sendrovi::shell::appBranding
