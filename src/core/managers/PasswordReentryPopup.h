#pragma once

#include "WeakHandler.h"

#include <QString>

// The pop-up that asks a representative for the password again (after too many wrong PINs, or
// before a guarded step): a built alert with a masked field of at most 100 characters, a Go
// button and a forgotten-password link. Go with an empty field shows the blank-password text in
// the error line; otherwise it shows the busy overlay and hands the password to the caller's
// check, which answers with checkFailed or checkPassed. Whatever was typed is emptied when the
// alert closes. The texts are the caller's, from the text table.
class PasswordReentryPopup {
public:
    struct Texts {
        QString header;        // mdua_header
        QString body;          // mdua_body
        QString passwordLabel; // mdua_passwd_label
        QString prompt;        // rep_login_password
        QString goButton;      // mdua_btn_go
        QString forgotLink;    // rep_login_forgot
        QString blankPassword; // rep_login_blank_password
        QString wrongPassword; // error_wrong_password
    };

    static constexpr double POPUP_WIDTH = 275;
    static constexpr double POPUP_HEIGHT = 300;
    static constexpr int MAX_PASSWORD_CHARS = 100;

    // Modal without a close icon after too many wrong PINs; otherwise with one, which closes it.
    static void show(const Texts& texts, WeakHandler<const QString&> check,
                     WeakHandler<> forgotPassword, bool isModal = false, bool withCloseIcon = true);
    // The check's answers; they do nothing once the pop-up has closed.
    static void checkFailed();
    static void checkPassed();
    static bool isShown();
};
