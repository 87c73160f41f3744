#pragma once

// The proof tree of a mate search as an outline: the key move, one collapsible group per
// defence, and in it the attacker's answers, mates marked. Deeper levels are not drawn.

#include "search/SolutionTreeNode.h"

#include <QWidget>

#include <vector>

class QToolButton;

namespace sendrovi::panels {

class SolutionTreeView final : public QWidget {
    Q_OBJECT
public:
    explicit SolutionTreeView(QWidget* parent = nullptr);

    // Draws the tree afresh unless it is the one shown; groups start collapsed.
    void setRoot(SolutionTreeNode::Ptr root);
    const SolutionTreeNode::Ptr& root() const { return root_; }

    // The disclosure buttons of the defences, in order.
    const std::vector<QToolButton*>& groups() const { return groups_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SolutionTreeNode::Ptr root_;
    QWidget* content_ = nullptr;
    std::vector<QToolButton*> groups_;
};

} // namespace sendrovi::panels
