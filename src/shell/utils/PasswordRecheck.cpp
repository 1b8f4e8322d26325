/*
 * Builds the password pop-up's texts and the request for the forgotten-password page. Both take
 * the text lookup as a function, so this code holds keys and no wording, and keeps no state.
 */
#include "PasswordRecheck.h"

#include "core/events/EventBus.h"
#include "shell/events/InAppBrowserEvent.h"

PasswordReentryPopup::Texts PasswordRecheck::texts(const TextOf& text)
{
    // The texts are matched to their places by position, so a changed order would put a text in
    // the wrong place.
    return {
        text(QStringLiteral("mdua_header")),
        text(QStringLiteral("mdua_body")),
        text(QStringLiteral("mdua_passwd_label")),
        text(QStringLiteral("rep_login_password")),
        text(QStringLiteral("mdua_btn_go")),
        text(QStringLiteral("rep_login_forgot")),
        text(QStringLiteral("rep_login_blank_password")),
        text(QStringLiteral("error_wrong_password")),
    };
}

void PasswordRecheck::openForgotPassword(EventBus& bus, const TextOf& text)
{
    InAppBrowserEvent request(InAppBrowserEvent::OPEN_BROWSER,
                              text(QStringLiteral("rep_login_forgot")),
                              text(QStringLiteral("rep_login_forgot_link")));
    // The page name and section must be set before dispatch, so that listeners find them on the
    // event.
    request.setField(InAppBrowserEvent::VIEW_PAGE_NAME,
                     QStringLiteral("Launch:Rep:Login:Forgot Password"));
    request.setField(InAppBrowserEvent::VIEW_PAGE_SECTION, QStringLiteral("Launch"));
    bus.dispatch(request);
}
