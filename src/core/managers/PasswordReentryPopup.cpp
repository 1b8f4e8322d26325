/*
 * Assembles the password alert from AlertManager's elements and keeps what its callbacks need in
 * one shared record, overwritten by each show. Go passes the typed text to the caller's check
 * under the busy overlay; checkFailed or checkPassed then hides the overlay, and the alert stays
 * open with an error or closes.
 */
#include "PasswordReentryPopup.h"

#include "AlertManager.h"
#include "LoadingManager.h"

#include <QPointer>

namespace {
// The alert and its elements belong to others, so QPointer is used: it turns null once they are
// deleted. The texts and the check stay until replaced.
struct Shown {
    QPointer<AlertPopupNew> popup;
    QPointer<AlertElement> input;
    QPointer<AlertElement> error;
    QString blankPassword;
    QString wrongPassword;
    WeakHandler<const QString&> check;
};

Shown& shown()
{
    static Shown current;
    return current;
}

void showError(const QString& text)
{
    if (!shown().error)
        return;
    shown().error->setText(text);
    shown().error->setVisible(true);
}

void go()
{
    const QString password = shown().input ? shown().input->text() : QString();
    // Nothing is trimmed, so a password of spaces goes to the check.
    if (password.isEmpty()) {
        showError(shown().blankPassword);
        return;
    }
    // Must come before the check, which may answer immediately; in the other order the overlay
    // would appear after the answer had tried to hide it, and stay.
    LoadingManager::showBusyLoader();
    // A copy, because checkPassed clears the stored check and may be called from inside this one.
    const WeakHandler<const QString&> check = shown().check;
    check(password);
}
} // namespace

void PasswordReentryPopup::show(const Texts& texts, WeakHandler<const QString&> check,
                                WeakHandler<> forgotPassword, bool isModal, bool withCloseIcon)
{
    // Comes first: the create calls below fill the alert opened here, in the order they are made.
    AlertManager::showAlertNew(POPUP_WIDTH, POPUP_HEIGHT, isModal);
    if (withCloseIcon)
        AlertManager::createCloseIcon(AlertManager::CLOSE_ICON_STYLE,
                                      [] { AlertManager::closeAlert(); });
    AlertManager::createTitle(texts.header);
    AlertManager::createTitleUnderLine();
    AlertManager::createMessage(texts.body);
    AlertElement* error = AlertManager::createErrorMessage();
    AlertManager::createLabel(texts.passwordLabel);
    AlertElement* input =
        AlertManager::createInputBox(nullptr, 0, true, MAX_PASSWORD_CHARS, {}, texts.prompt);
    AlertManager::createActionButton({{QStringLiteral("label"), texts.goButton}}, 0, [] { go(); });
    AlertManager::createLinkButton(texts.forgotLink, 0, true, AlertManager::LINK_ICON_NEXT,
                                   AlertManager::LINK_THEME_BLACK, std::move(forgotPassword));
    // Filled last, when the alert and both elements exist; this replaces everything kept from an
    // earlier show.
    shown() = {AlertManager::alertPopupNew(), input,           error, texts.blankPassword,
               texts.wrongPassword,           std::move(check)};
}

bool PasswordReentryPopup::isShown()
{
    // The first test is needed because two null pointers would compare equal. An alert that has
    // since been replaced by another fails the second.
    return shown().popup && shown().popup == AlertManager::alertPopupNew();
}

void PasswordReentryPopup::checkFailed()
{
    // An answer that comes too late leaves the busy overlay alone as well, since by then it may be
    // shown for something else.
    if (!isShown())
        return;
    LoadingManager::hideBusyLoader();
    showError(shown().wrongPassword);
}

void PasswordReentryPopup::checkPassed()
{
    if (!isShown())
        return;
    LoadingManager::hideBusyLoader();
    shown().check = {};
    AlertManager::closeAlert();
}
