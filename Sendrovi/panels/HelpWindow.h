#pragma once

// The help window: the heading and the eleven help topics in a scrolling column of at most
// 640 points, wrapped, never cut.

#include <QScrollArea>

namespace sendrovi::panels {

class HelpWindow final : public QScrollArea {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    static constexpr int kColumnWidth = 640;
    static constexpr int kPadding = 24;
};

} // namespace sendrovi::panels
