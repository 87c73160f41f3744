/*
 * Builds a scrolling help page whose one column holds the heading and then a title and wrapped
 * text for each kit::helpTopics() entry, capped at kColumnWidth with kPadding margins.
 */
#include "panels/HelpWindow.h"

#include "kit/HelpTopics.h"
#include "panels/PanelKit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace sendrovi::panels {

HelpWindow::HelpWindow(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("helpWindow"));
    setMinimumSize(520, 480);
    setWidgetResizable(true);
    // The vertical bar is always on, so its width is constant and can be counted once in the
    // starting size below.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* page = new QWidget(this);
    auto* pageRow = new QHBoxLayout(page);
    pageRow->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(page);
    content->setObjectName(QStringLiteral("helpColumn"));
    // Caps the column's width. Any extra window width goes to the zero-factor stretch added after
    // it.
    content->setMaximumWidth(kColumnWidth);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(16);

    auto* heading = new QLabel(kit::helpHeading(), content);
    heading->setObjectName(QStringLiteral("helpHeading"));
    applyStyle(heading, TextStyle::title, true);
    heading->setWordWrap(true);
    column->addWidget(heading);
    for (const kit::HelpTopic& topic : kit::helpTopics()) {
        auto* group = new QVBoxLayout;
        group->setSpacing(4);
        auto* title = new QLabel(topic.title, content);
        title->setObjectName(QStringLiteral("helpTitle"));
        applyStyle(title, TextStyle::headline, true);
        auto* text = new QLabel(topic.text, content);
        text->setObjectName(QStringLiteral("helpText"));
        // Plain text, so topic text is never read as rich text; it stays selectable with the
        // mouse.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        group->addWidget(title);
        group->addWidget(text);
        column->addLayout(group);
    }
    column->addStretch(1);
    // No alignment flag here: it would cut the height-for-width of the wrapped paragraphs.
    pageRow->addWidget(content, 1);
    // The content has stretch factor 1 and this spacer factor 0. The column grows until it reaches
    // its maximum width, and the spacer takes the rest.
    pageRow->addStretch(0);
    setWidget(page);
    // Starts just wide enough for a full column plus the bar. For example, with a 15-point bar the
    // window is 655 by 640.
    resize(kColumnWidth + verticalScrollBar()->sizeHint().width(), 640);
}

} // namespace sendrovi::panels
