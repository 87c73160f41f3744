#pragma once

// A row of controls that wraps onto further lines when the panel is too narrow for it, so a
// side panel never needs a horizontal scroll bar. Items keep their size hints; a line that
// is not full is aligned to the left, unless the layout fills its lines: then the items that
// expand horizontally share the rest of their line, as in a box layout.

#include <QLayout>
#include <QList>

namespace sendrovi::panels {

class FlowLayout final : public QLayout {
    Q_OBJECT
public:
    explicit FlowLayout(QWidget* parent = nullptr, int horizontalSpacing = 8,
                        int verticalSpacing = 6);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;
    void setFillsLines(bool fills) { fillsLines_ = fills; }

private:
    // Lays the items out in `rect` (or only measures when `apply` is false); the height used.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int horizontalSpacing_;
    int verticalSpacing_;
    bool fillsLines_ = false;
};

} // namespace sendrovi::panels
