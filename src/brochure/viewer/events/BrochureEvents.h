/*
 * Names the messages the brochure components raise and listen for, and builds the event object
 * that carries one. A message is an EventKey made of the shared CLASS text and its own type text,
 * so a listener registers with the same constant that the raiser hands to the constructor. The
 * payload travels as the event's data. The isMini flag travels beside it as a named field of the
 * base Event, so it can be read back without knowing the derived type.
 */
#pragma once

#include "core/events/Event.h"

// What the brochure viewer's and shelf's components tell each other: taps, download and view
// requests, images that arrived, scroll locks. Always bubbles (listeners on the raiser and its
// containers, then the bus; see ComponentEvents) and is never cancelable; a copy keeps data and
// isMini.
class BrochureEvents : public Event {
public:
    // Has to stay above the keys: static members are initialised in the order they are declared,
    // and each key copies this text while it is being built.
    static inline const QString CLASS = QStringLiteral("BrochureEvents");

    // The class half is the same for all keys here, so only the type text tells them apart; a new
    // key needs a text not yet used in this list.
    static inline const EventKey DOWNLOAD_BROCHURE_FULL{CLASS,
                                                        QStringLiteral("download_brochure_full")};
    static inline const EventKey DOWNLOAD_FULL_FROM_MINI{CLASS,
                                                         QStringLiteral("download_full_from_mini")};
    static inline const EventKey DOWNLOAD_BROCHURE_MINI{CLASS,
                                                        QStringLiteral("download_brochure_mini")};
    static inline const EventKey PUSH_BROCHURE{CLASS, QStringLiteral("push_brochure")};
    static inline const EventKey VIEW_BROCHURE{CLASS, QStringLiteral("view_brochure")};
    static inline const EventKey PAGE_THUMBNAIL_SELECTED{CLASS,
                                                         QStringLiteral("page_thumbnail_selected")};
    static inline const EventKey PAGE_LOADED{CLASS, QStringLiteral("page_loaded")};
    static inline const EventKey SHOW_DOWNLOAD_OPTIONS{CLASS,
                                                       QStringLiteral("show_download_options")};
    static inline const EventKey START_FULL_DOWNLOAD{CLASS, QStringLiteral("start_full_download")};
    static inline const EventKey START_MINI_DOWNLOAD{CLASS, QStringLiteral("start_mini_download")};
    static inline const EventKey CANCEL_DOWNLOAD{CLASS, QStringLiteral("cancel_download")};
    static inline const EventKey SPREAD_ITEM_TAPPED{CLASS, QStringLiteral("spread_item_tapped")};
    static inline const EventKey SHOW_PRODUCT_LIST{CLASS, QStringLiteral("show_product_list")};
    static inline const EventKey PAGE_SELECTED{CLASS, QStringLiteral("page_selected")};
    // A separate key from PAGE_SELECTED, so a listener that wants both kinds of selection has to
    // register for both.
    static inline const EventKey PAGE_SELECTED_PAGINATION{
        CLASS, QStringLiteral("page_selected_pagination")};
    static inline const EventKey PRODUCT_SELECTED{CLASS, QStringLiteral("product_selected")};
    static inline const EventKey PRODUCT_ITEM_TAPPED{CLASS, QStringLiteral("product_item_tapped")};
    static inline const EventKey PAGINATION_TEXT_CHANGE{CLASS,
                                                        QStringLiteral("pagination_text_change")};
    static inline const EventKey PAGINATION_TEXT_UNCHANGED{
        CLASS, QStringLiteral("pagination_text_unchanged")};
    static inline const EventKey SHOW_GRID_POP_UP{CLASS, QStringLiteral("show_grid_pop_up")};
    static inline const EventKey GRID_VIEW_ITEM_TAP{CLASS, QStringLiteral("grid_view_item_tap")};
    static inline const EventKey SHOW_CUSTOMER_LIST{CLASS, QStringLiteral("show_customer_list")};
    static inline const EventKey PRODUCT_LIST_CLOSED{CLASS, QStringLiteral("product_list_closed")};
    static inline const EventKey SHOW_LEGAL_NOTICE{CLASS, QStringLiteral("show_legal_notice")};
    static inline const EventKey KEYBOARD_OPEN{CLASS, QStringLiteral("keyboard_open")};
    static inline const EventKey SPREADS_SWIPE{CLASS, QStringLiteral("spreads_swipe")};
    static inline const EventKey INVALID_CUSTOMER{CLASS, QStringLiteral("invalid_customer")};
    static inline const EventKey INVALID_QUANTITY{CLASS, QStringLiteral("invalid_quantity")};
    static inline const EventKey DOWNLOAD_COVER_IMAGE{CLASS,
                                                      QStringLiteral("download_cover_image")};
    static inline const EventKey SHOW_COVER_IMAGE{CLASS, QStringLiteral("show_cover_image")};
    static inline const EventKey DELETE_BROCHURE_IMAGE{CLASS,
                                                       QStringLiteral("delete_brochure_image")};
    static inline const EventKey DOWNLOAD_SPREAD_IMAGE{CLASS,
                                                       QStringLiteral("download_spread_image")};
    // BrochureViewRule reads this event's data as a map: "item" is a shared SpreadVO, and
    // "spreadVO" a record by value that is used when the item is missing or not in its list.
    static inline const EventKey SHOW_SPREAD_IMAGE{CLASS, QStringLiteral("show_spread_image")};
    static inline const EventKey DISABLE_SCROLL{CLASS, QStringLiteral("disable_scroll")};
    static inline const EventKey ENABLE_SCROLL{CLASS, QStringLiteral("enable_scroll")};
    static inline const EventKey PRODUCT_TAB_CHANGED{CLASS, QStringLiteral("product_tab_changed")};
    static inline const EventKey LOAD_BROCHURE_DATA{CLASS, QStringLiteral("load_brochure_data")};

    // Read only by the handlers of VIEW_BROCHURE: true opens the mini brochure.
    static inline const QString IS_MINI = QStringLiteral("isMini");

    // The key alone is enough: the data is then empty and isMini false. Being explicit, it keeps a
    // bare EventKey from silently turning into an event.
    explicit BrochureEvents(const EventKey& key, const QVariant& data = {}, bool isMini = false)
        : Event(key, data, true, false)
    {
        // Written for false too, so an event built here has the field whatever the message.
        setIsMini(isMini);
    }

    // Static and typed on the base class because handlers are given a const Event&. An event
    // without the field reads as false.
    static bool isMini(const Event& event) { return event.field(IS_MINI, false).toBool(); }
    // Stores the flag under the name isMini() looks up; a plain C++ member would be out of reach
    // through an Event reference.
    void setIsMini(bool isMini) { setField(IS_MINI, isMini); }
};
