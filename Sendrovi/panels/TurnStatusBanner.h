#pragma once

// The strip above the board: whose turn it is in the shown position, a copy button for its
// FEN with a short "Kopiert!" confirmation, and the check badge.

#include <QWidget>

class QLabel;
class QToolButton;

namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::panels {

class RoundedBox;

class TurnStatusBanner final : public QWidget {
    Q_OBJECT
public:
    explicit TurnStatusBanner(app::SolverViewModel& viewModel, QWidget* parent = nullptr);

    // How long the confirmation stays.
    static constexpr int kCopiedMilliseconds = 1500;

    QString turnText() const;
    bool showsCheck() const;
    bool showsCopied() const { return copied_; }
    QToolButton* copyButton() const { return copyButton_; }

    void copyFEN();

private:
    void refresh();
    void refreshCopyButton();

    app::SolverViewModel& viewModel_;
    QWidget* sideDot_;
    QLabel* turn_;
    QToolButton* copyButton_;
    RoundedBox* checkBadge_;
    bool copied_ = false;
};

} // namespace sendrovi::panels
