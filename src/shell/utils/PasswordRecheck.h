#pragma once

#include "core/managers/PasswordReentryPopup.h"

#include <QString>

#include <functional>

class EventBus;

// What every password re-check of the PIN paths shares: the pop-up's texts from the text table
// and the forgotten-password page its link opens in the in-app browser.
class PasswordRecheck {
public:
    using TextOf = std::function<QString(const QString& key)>;

    static PasswordReentryPopup::Texts texts(const TextOf& text);
    static void openForgotPassword(EventBus& bus, const TextOf& text);
};
