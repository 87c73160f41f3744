/*
 * Builds the update dialog as a two-page stack and keeps it in step with the controller. The
 * constructor lays out page 0 (an available update with its notes, a status line and the later,
 * install and manual buttons) and page 1 (the check's state with a headline, the feed address and
 * the search-again and close buttons). It wires each button to a controller call and connects the
 * controller's `changed` signal to `refresh`. `refresh` rereads all controller state each time and
 * picks the page by whether an update is available. The dialog closes only from `refresh`, once
 * the controller's `showSheet` reads false; `reject` and the buttons just ask the controller.
 */
#include "UpdateSheet.h"

#include "localization/LocalizedText.h"

#include "update/UpdateController.h"

#include <QDesktopServices>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace sendrovi::update {

namespace {

using app::localized;
using app::localizedFormat;

// Word-wrapped plain-text label with an object name, so each label can be looked up by name with
// `findChild`.
QLabel* plainLabel(QWidget* parent, const QString& objectName) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText); // feed and error texts are never rich text
    label->setWordWrap(true);
    return label;
}

QProgressBar* smallSpinner(QWidget* parent, const QString& objectName) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(objectName);
    // A range of 0 to 0 makes the bar a busy indicator that moves without showing any percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(48, 10);
    return bar;
}

// The size changes relative to the widget's current font (a 13-point font with delta -1 becomes
// 12). Bold is always set explicitly, so the default `false` also clears any inherited bold.
void setFontSize(QWidget* widget, qreal delta, bool bold = false) {
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() + delta);
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace

UpdateSheet::UpdateSheet(UpdateController& controller, QWidget* parent)
    : QDialog(parent), controller_(controller) {
    setWindowTitle(localized("Halvmark-Update"));
    // Window-modal blocks input only to the parent window and its ancestors, not to other
    // top-level windows.
    setWindowModality(Qt::WindowModal);
    setFixedSize(480, 320);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    pages_ = new QStackedWidget(this);
    outer->addWidget(pages_);

    // Form A: an update is available.
    auto* formA = new QWidget(pages_);
    auto* a = new QVBoxLayout(formA);
    a->setContentsMargins(0, 0, 0, 0);
    a->setSpacing(16);
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    availableIcon_ = new QLabel(formA);
    availableIcon_->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(36, 36));
    header->addWidget(availableIcon_);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* title = new QLabel(localized("Update verfügbar"), formA);
    setFontSize(title, 1, true);
    availableSubtitle_ = plainLabel(formA, QStringLiteral("availableSubtitle"));
    titles->addWidget(title);
    titles->addWidget(availableSubtitle_);
    header->addLayout(titles, 1);
    a->addLayout(header);
    installedVersion_ = plainLabel(formA, QStringLiteral("installedVersion"));
    setFontSize(installedVersion_, -1);
    a->addWidget(installedVersion_);
    notesBox_ = new QWidget(formA);
    auto* notesLayout = new QVBoxLayout(notesBox_);
    notesLayout->setContentsMargins(0, 0, 0, 0);
    notesLayout->setSpacing(4);
    auto* notesTitle = new QLabel(localized("Neuerungen:"), notesBox_);
    setFontSize(notesTitle, -1, true);
    notes_ = new QPlainTextEdit(notesBox_);
    notes_->setObjectName(QStringLiteral("releaseNotes"));
    notes_->setReadOnly(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // One point below the body text, as 12 points sit beside the 13-point system font.
    mono.setPointSizeF(font().pointSizeF() - 1);
    notes_->setFont(mono);
    // The notes are held between 80 and 160 pixels so that long notes scroll inside the fixed
    // 480×320 dialog instead of pushing the buttons out.
    notes_->setMinimumHeight(80);
    notes_->setMaximumHeight(160);
    notesLayout->addWidget(notesTitle);
    notesLayout->addWidget(notes_);
    a->addWidget(notesBox_);
    auto* statusRow = new QHBoxLayout;
    statusRow->setSpacing(8);
    preparingIndicator_ = smallSpinner(formA, QStringLiteral("preparingIndicator"));
    statusText_ = plainLabel(formA, QStringLiteral("installStatus"));
    // Selectable, so that an error message shown here can be copied.
    statusText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFontSize(statusText_, -1);
    statusRow->addWidget(preparingIndicator_);
    statusRow->addWidget(statusText_, 1);
    a->addLayout(statusRow);
    // The stretch keeps the buttons at the bottom whether or not the notes and status row are
    // shown.
    a->addStretch(1);
    auto* buttonsA = new QHBoxLayout;
    laterButton_ = new QPushButton(localized("Später"), formA);
    laterButton_->setObjectName(QStringLiteral("laterButton"));
    // With auto-default off, keyboard focus on this button does not make it the Enter target;
    // `refresh` chooses the default button explicitly.
    laterButton_->setAutoDefault(false);
    // Its text is set in `refresh`, because it changes after a failed attempt.
    installButton_ = new QPushButton(formA);
    installButton_->setObjectName(QStringLiteral("installButton"));
    manualButton_ = new QPushButton(localized("Manuell herunterladen"), formA);
    manualButton_->setObjectName(QStringLiteral("manualButton"));
    manualButton_->setAutoDefault(false);
    buttonsA->addWidget(laterButton_);
    buttonsA->addStretch(1);
    buttonsA->addWidget(installButton_);
    buttonsA->addWidget(manualButton_);
    a->addLayout(buttonsA);
    // Form A is added first and form B second; `refresh` relies on these indices 0 and 1.
    pages_->addWidget(formA);

    // Form B: the state of the check.
    auto* formB = new QWidget(pages_);
    auto* b = new QVBoxLayout(formB);
    b->setContentsMargins(0, 0, 0, 0);
    b->setSpacing(16);
    auto* headerB = new QHBoxLayout;
    headerB->setSpacing(12);
    checkingIndicator_ = smallSpinner(formB, QStringLiteral("checkingIndicator"));
    stateIcon_ = new QLabel(formB);
    stateIcon_->setObjectName(QStringLiteral("stateIcon"));
    headerB->addWidget(checkingIndicator_, 0, Qt::AlignTop);
    headerB->addWidget(stateIcon_, 0, Qt::AlignTop);
    auto* textsB = new QVBoxLayout;
    textsB->setSpacing(4);
    headline_ = plainLabel(formB, QStringLiteral("headline"));
    setFontSize(headline_, 1, true);
    feedAddress_ = plainLabel(formB, QStringLiteral("feedAddress"));
    setFontSize(feedAddress_, -2);
    textsB->addWidget(headline_);
    textsB->addWidget(feedAddress_);
    headerB->addLayout(textsB, 1);
    b->addLayout(headerB);
    b->addStretch(1);
    auto* buttonsB = new QHBoxLayout;
    searchAgainButton_ = new QPushButton(localized("Erneut suchen"), formB);
    searchAgainButton_->setObjectName(QStringLiteral("searchAgainButton"));
    searchAgainButton_->setAutoDefault(false);
    closeButton_ = new QPushButton(localized("Schließen"), formB);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    buttonsB->addWidget(searchAgainButton_);
    buttonsB->addStretch(1);
    buttonsB->addWidget(closeButton_);
    b->addLayout(buttonsB);
    pages_->addWidget(formB);

    connect(laterButton_, &QPushButton::clicked, this, [this] { controller_.postpone(); });
    connect(installButton_, &QPushButton::clicked, this,
            [this] { controller_.downloadInstallAndRelaunchUpdate(); });
    connect(manualButton_, &QPushButton::clicked, this, &UpdateSheet::openManualDownload);
    connect(searchAgainButton_, &QPushButton::clicked, this,
            [this] { controller_.checkForUpdates(false); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { controller_.setShowSheet(false); });
    // Every controller change rebuilds the whole sheet through `refresh`.
    connect(&controller_, &UpdateController::changed, this, &UpdateSheet::refresh);
    // Any way the dialog finishes is reported back to the controller. The guard skips the call
    // when the close itself came from `refresh` seeing `showSheet` false.
    connect(this, &QDialog::finished, this, [this] {
        if (controller_.showSheet()) controller_.setShowSheet(false);
    });
    // Fills the widgets from the current state before the first `changed` arrives.
    refresh();
}

void UpdateSheet::refresh() {
    const auto& update = controller_.availableUpdate();
    const bool preparing = controller_.isPreparingUpdate();
    // An available update always shows form A, even when a later check fails; form B appears only
    // without one.
    if (update) {
        pages_->setCurrentIndex(0);
        availableSubtitle_->setText(localizedFormat("Halvmark %@ kann installiert werden.",
                                                    {shownText(update->version, 40)}));
        installedVersion_->setText(
            localizedFormat("Installierte Version: %@", {controller_.service().currentVersion()}));
        const bool hasNotes = update->releaseNotes && !update->releaseNotes->isEmpty();
        notesBox_->setVisible(hasNotes);
        // `refresh` runs on every change. Setting unchanged notes again would reset the reader's
        // scroll position and selection, so the text is replaced only when it differs.
        if (hasNotes && notes_->toPlainText() != *update->releaseNotes)
            notes_->setPlainText(*update->releaseNotes);
        preparingIndicator_->setVisible(preparing);
        const auto& message = controller_.updateInstallMessage();
        if (preparing) {
            statusText_->setText(message.value_or(localized("Lade und prüfe das Update …")));
            // Clears any red or muted colour left from an earlier, non-preparing state.
            statusText_->setStyleSheet(QString());
        } else {
            statusText_->setText(message.value_or(QString()));
            // Red marks a failed installation; otherwise the message is drawn in the palette's
            // muted colour.
            statusText_->setStyleSheet(controller_.updateInstallFailed()
                                           ? QStringLiteral("color: #d00000;")
                                           : QStringLiteral("color: palette(mid);"));
        }
        // The status row stays hidden when there is neither a preparation running nor a message to
        // show.
        statusText_->setVisible(preparing || message.has_value());
        laterButton_->setEnabled(controller_.canPostpone());
        const bool automatic = update->supportsAutomaticInstallation();
        // Exactly one of the two buttons is shown: install for updates that support automatic
        // installation, manual download for the rest.
        installButton_->setVisible(automatic);
        manualButton_->setVisible(!automatic);
        installButton_->setText(controller_.updateInstallFailed()
                                    ? localized("Erneut versuchen")
                                    : localized("Laden, installieren und neu starten"));
        installButton_->setEnabled(controller_.canDownloadAndInstall());
        // Enter triggers install only when that button is visible; close is never the default on
        // form A.
        installButton_->setDefault(automatic);
        closeButton_->setDefault(false);
    } else {
        pages_->setCurrentIndex(1);
        const bool checking = controller_.isCheckingForUpdates();
        checkingIndicator_->setVisible(checking);
        stateIcon_->setVisible(!checking);
        // A failed check and a failed installation both show the warning icon; otherwise the apply
        // icon stands for being up to date.
        const bool failed = controller_.updateCheckFailed() || controller_.updateInstallFailed();
        stateIcon_->setPixmap(
            style()
                ->standardIcon(failed ? QStyle::SP_MessageBoxWarning : QStyle::SP_DialogApplyButton)
                .pixmap(28, 28));
        stateIcon_->setProperty("failed", failed);
        // The headline prefers the installation message, then the check message, and falls back to
        // the up-to-date text only when neither is set.
        headline_->setText(controller_.updateInstallMessage().value_or(
            controller_.updateCheckMessage().value_or(localized("Halvmark ist aktuell."))));
        feedAddress_->setText(
            localizedFormat("Update-Adresse: %@", {controller_.service().feedURLString()}));
        searchAgainButton_->setEnabled(controller_.canStartCheck());
        installButton_->setDefault(false);
        closeButton_->setDefault(true);
    }
    // This calls the base `QDialog::reject` directly. The override would ask the controller to
    // postpone again when an update is available.
    if (!controller_.showSheet() && isVisible()) QDialog::reject();
}

// The dialog does not close here. It closes in `refresh` once the controller reports `showSheet`
// as false, so a refused postpone leaves it open.
void UpdateSheet::reject() {
    if (controller_.availableUpdate()) {
        controller_.postpone(); // refused while the update is prepared
        return;
    }
    controller_.setShowSheet(false);
}

void UpdateSheet::openManualDownload() {
    const auto& update = controller_.availableUpdate();
    if (!update) return;
    const QUrl url = update->downloadURL();
    // Only a web address is handed to the desktop; anything else from the feed is ignored.
    if (url.scheme() == QLatin1String("https")) QDesktopServices::openUrl(url);
    // The sheet is hidden whether or not the address was opened.
    controller_.setShowSheet(false);
}

} // namespace sendrovi::update
