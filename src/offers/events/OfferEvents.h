#pragma once

#include "core/events/Event.h"

// The offers screens' events: the presentation model's list events, the offer rows' taps and
// the item rows' quantity changes. Bubbles unless the raiser says otherwise. QUANTITY_CHANGE
// shares its type string with DemoItemsViewEvents::QUANTITY_CHANGE but is another event: a
// handler of the one never receives the other.
class OfferEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("OfferEvents");

    static inline const EventKey SHOW_INSTANT_OFFERS{CLASS, QStringLiteral("show_instant_offers")};
    static inline const EventKey SHOW_CLEARANCE_OFFERS{CLASS,
                                                       QStringLiteral("show_clearance_offers")};
    // The quantity text of a row's box; from a buy-set row {id: offrDetlId, qty: the text}.
    static inline const EventKey QUANTITY_CHANGE{CLASS, QStringLiteral("quantity_change")};
    // The tapped offer record.
    static inline const EventKey SEE_DETAILS{CLASS, QStringLiteral("see_details")};
    // The tapped demo offer record.
    static inline const EventKey SHOW_DEMO_ITEM_DETAIL{CLASS,
                                                       QStringLiteral("show_demo_item_detail")};
    static inline const EventKey CLEARANCE_OFFERS_FAILURE{
        CLASS, QStringLiteral("clearance_offers_failure")};
    static inline const EventKey INSTANT_OFFERS_FAILURE{CLASS,
                                                        QStringLiteral("instant_offers_failure")};
    static inline const EventKey PROMOTIONS_FAILURE{CLASS, QStringLiteral("promotion_failure")};
    static inline const EventKey SHOW_OFFER_LIST{CLASS, QStringLiteral("show_offer_list")};
    static inline const EventKey SHOW_PARTAILLY_QUALIFIED_OFFERS{
        CLASS, QStringLiteral("show_partailly_qualified_offers")};

    explicit OfferEvents(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
