#pragma once

#include "core/events/Event.h"

// A yes/no control changed by the user: which control (itemName) and its new state (selected).
// It travels up from the control to whoever contains it; no bus handler exists for it.
class MobileFormCheckItemEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("MobileFormCheckItemEvent");

    static inline const EventKey CHECK_ITEM_CLICK{CLASS, QStringLiteral("check_item_click")};

    MobileFormCheckItemEvent(const EventKey& key, const QString& itemName, bool selected,
                             bool bubbles = true, bool cancelable = false)
        : Event(key, {}, bubbles, cancelable)
    {
        setItemName(itemName);
        setSelected(selected);
    }

    QString itemName() const { return field(QStringLiteral("itemName")).toString(); }
    void setItemName(const QString& name) { setField(QStringLiteral("itemName"), name); }
    bool selected() const { return field(QStringLiteral("selected")).toBool(); }
    void setSelected(bool on) { setField(QStringLiteral("selected"), on); }
};
