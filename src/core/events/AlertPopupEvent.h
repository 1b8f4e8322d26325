#pragma once

#include "Event.h"

// Button presses of a standard alert, raised on the alert itself for the caller's listeners.
class AlertPopupEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("AlertPopupEvent");

    static inline const EventKey ALERT_BTN_CLICK{CLASS,
                                                 QStringLiteral("alert_popup_event_button_click")};
    static inline const EventKey ALERT_AUX_BTN_CLICK{
        CLASS, QStringLiteral("alert_popup_event_aux_button_click")};
    static inline const EventKey ALERT_CLOSE_BTN_CLICK{
        CLASS, QStringLiteral("alert_popup_event_close_click")};

    explicit AlertPopupEvent(const EventKey& key, bool bubbles = true, bool cancelable = false)
        : Event(key, {}, bubbles, cancelable)
    {}
};
