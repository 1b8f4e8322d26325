#pragma once

#include "core/events/Event.h"

// The pick list's events. A pick raises SELECT_ITEM (an address list) or SELECT_ITEM_AREA_CODE
// (an area-code list) on the bus with {lbl, code, classReferenceId, selectedIndex, vo}, then
// CLOSE_DROP_DOWN_OVERLAY_VIEW, which closes every open pick list. The data is any record and
// may be absent; the event bubbles and cannot be cancelled, and so does a copy.
class DropDownViewEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("DropDownViewEvents");

    static inline const EventKey SELECT_ITEM{CLASS, QStringLiteral("select_item")};
    static inline const EventKey SELECT_ITEM_AREA_CODE{CLASS,
                                                       QStringLiteral("select_item_area_code")};
    // A row turned selected; data {classRef: the row}.
    static inline const EventKey ITEM_CLICK{CLASS, QStringLiteral("item_click")};
    static inline const EventKey CLOSE_DROP_DOWN_OVERLAY_VIEW{
        CLASS, QStringLiteral("close_drop_down_overlay_view")};
    // Declared only.
    static inline const EventKey LOAD_LIST{CLASS, QStringLiteral("load_list")};
    static inline const EventKey UPDATE_DROP_DOWN_LABEL{CLASS,
                                                        QStringLiteral("update_drop_down_label")};

    static inline const QString LBL = QStringLiteral("lbl");
    static inline const QString CODE = QStringLiteral("code");
    static inline const QString CLASS_REFERENCE_ID = QStringLiteral("classReferenceId");
    static inline const QString SELECTED_INDEX = QStringLiteral("selectedIndex");
    static inline const QString VO = QStringLiteral("vo");

    explicit DropDownViewEvents(const EventKey& key, const QVariant& data = {})
        : Event(key, data, true, false)
    {
        setCopyFlags(CopyFlags::Reset);
    }
};
