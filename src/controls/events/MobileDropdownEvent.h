#pragma once

#include "core/events/Event.h"

#include <QtGlobal>

// The choice of a drop-down field or a pop-up menu. Raised on the control itself: a row of a
// menu was tapped (ITEM_CLICK), or the user made the field's choice (ITEM_SELECTED).
class MobileDropdownEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("MobileDropdownEvent");

    static inline const EventKey ITEM_CLICK{CLASS, QStringLiteral("dropdownItemClick")};
    static inline const EventKey ITEM_SELECTED{CLASS, QStringLiteral("item_selected")};

    static inline const QString SELECTED_INDEX = QStringLiteral("selectedIndex");
    static inline const QString SELECTED_ITEM = QStringLiteral("selectedItem");

    explicit MobileDropdownEvent(const EventKey& key, qint64 index = -1, const QVariant& item = {},
                                 bool bubbles = true, bool cancelable = false)
        : Event(key, {}, bubbles, cancelable)
    {
        // Kept unsigned, as listeners read it; every raiser passes a real row.
        setField(SELECTED_INDEX, QVariant::fromValue(quint32(index)));
        setField(SELECTED_ITEM, item);
    }

    quint32 selectedIndex() const { return field(SELECTED_INDEX).value<quint32>(); }
    QVariant selectedItem() const { return field(SELECTED_ITEM); }
};
