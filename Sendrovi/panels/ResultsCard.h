#pragma once

// The solver's results card: endgame-table verdict, problem banner, line chips, verdict
// banner, proof tree, the forced sequence with its copyable text, and the statistics; a
// prompt before the first result.

#include "panels/PanelKit.h"

#include <QWidget>

#include <vector>

class QLabel;
class QToolButton;
class QHBoxLayout;
class QLayout;
class QPushButton;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

class Banner;
class IconText;
class RoundedBox;
class SolutionTreeView;

class ResultsCard final : public QWidget {
    Q_OBJECT
public:
    explicit ResultsCard(app::SolverViewModel& viewModel, QWidget* parent = nullptr);

    // Line chips and move chips, in order.
    const std::vector<QPushButton*>& lineChips() const { return lineChips_; }
    const std::vector<QPushButton*>& moveChips() const { return moveChips_; }
    Banner* problemBanner() const { return problemBanner_; }
    Banner* verdictBanner() const { return verdictBanner_; }
    SolutionTreeView* treeView() const { return tree_; }
    QLabel* lineText() const { return pvText_; }
    QToolButton* copyButton() const { return copy_; }
    QLabel* noMovesLabel() const { return noMoves_; }
    QWidget* prompt() const { return prompt_; }
    QWidget* tablebaseLine() const { return tablebase_; }
    // "Knoten", "Tiefe", "Zeit", "Speed".
    QString statistic(int index) const;

private:
    void refresh();
    void refreshHighlights();

    app::SolverViewModel& viewModel_;
    IconText* tablebase_;
    Banner* problemBanner_;
    QWidget* lineRow_;
    QHBoxLayout* lineChipsLayout_;
    Banner* verdictBanner_;
    SolutionTreeView* tree_;
    QWidget* sequence_;
    QLayout* moveChipsLayout_;
    QWidget* movesScroll_;
    QLabel* pvText_;
    QLabel* sequenceTitle_;
    QToolButton* copy_;
    QLabel* noMoves_;
    QWidget* divider_;
    QWidget* statistics_;
    std::vector<QLabel*> statValues_;
    QWidget* prompt_;
    std::vector<QPushButton*> lineChips_;
    std::vector<QPushButton*> moveChips_;
    bool rebuildPending_ = false;
};

} // namespace sendrovi::panels
