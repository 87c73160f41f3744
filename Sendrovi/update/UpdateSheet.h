#pragma once

// The update sheet: shows a newer version with its notes and the progress of its installation
// (form A), or the state of the check (form B), and offers the actions that fit. It holds no
// update logic; it reads the controller and calls it.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace sendrovi::update {

class UpdateController;

class UpdateSheet final : public QDialog {
    Q_OBJECT

public:
    explicit UpdateSheet(UpdateController& controller, QWidget* parent = nullptr);

    // Escape: "Später" in form A (nothing while preparing), close in form B.
    void reject() override;

private:
    void refresh();
    void openManualDownload();

    UpdateController& controller_;
    QStackedWidget* pages_ = nullptr;
    // Form A
    QLabel* availableIcon_ = nullptr;
    QLabel* availableSubtitle_ = nullptr;
    QLabel* installedVersion_ = nullptr;
    QWidget* notesBox_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QProgressBar* preparingIndicator_ = nullptr;
    QLabel* statusText_ = nullptr;
    QPushButton* laterButton_ = nullptr;
    QPushButton* installButton_ = nullptr;
    QPushButton* manualButton_ = nullptr;
    // Form B
    QProgressBar* checkingIndicator_ = nullptr;
    QLabel* stateIcon_ = nullptr;
    QLabel* headline_ = nullptr;
    QLabel* feedAddress_ = nullptr;
    QPushButton* searchAgainButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace sendrovi::update
