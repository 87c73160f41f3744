#include "shell/AboutWindow.h"

#include "models/AppLanguage.h"
#include "shell/AppBranding.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace sendrovi::shell {

QString AboutWindow::copyrightMarkdown() {
    // Returned as Markdown, so the label at the bottom renders the bracketed part as a link.
    return QStringLiteral("© 2026 [Ruvo](mailto:halvmark@ruvo.local)");
}

// A small fixed window: a title bar with a close button only, nothing to minimise or zoom.
AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("about"));
    setWindowTitle(app::localized("Über Halvmark"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(48, 28, 48, 28);
    column->setSpacing(10);
    // With SetFixedSize the window takes the layout's size hint and cannot be resized.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setFixedSize(128, 128);
    icon->setPixmap(QPixmap::fromImage(
        appBranding::icon().scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    icon->setAlignment(Qt::AlignCenter);
    icon->setAccessibleName(QString()); // decorative
    column->addWidget(icon, 0, Qt::AlignHCenter);

    auto* name = new QLabel(QStringLiteral("Halvmark"), this);
    QFont nameFont = name->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    name->setFont(nameFont);
    column->addWidget(name, 0, Qt::AlignHCenter);

    auto* version = new QLabel(
        app::localizedFormat("Version %@", {QCoreApplication::applicationVersion()}), this);
    version->setObjectName(QStringLiteral("aboutVersion"));
    version->setTextFormat(Qt::PlainText);
    version->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The PlaceholderText role gives the version the palette's dimmed colour.
    version->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(version, 0, Qt::AlignHCenter);

    auto* copyright = new QLabel(copyrightMarkdown(), this);
    copyright->setObjectName(QStringLiteral("aboutCopyright"));
    copyright->setTextFormat(Qt::MarkdownText);
    // The link opens with the system handler; the flags below allow link activation by mouse and
    // keyboard but no text selection.
    copyright->setOpenExternalLinks(true);
    copyright->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    column->addSpacing(6);
    column->addWidget(copyright, 0, Qt::AlignHCenter);
}

} // namespace sendrovi::shell
