#pragma once

// The about window: icon, name, selectable version and the copyright line. Fixed size.

#include <QWidget>

namespace sendrovi::shell {

class AboutWindow final : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    // Markdown with a link on the holder's name.
    static QString copyrightMarkdown();
};

} // namespace sendrovi::shell
