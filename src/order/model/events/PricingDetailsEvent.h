/*
 * Names the outcomes that PricingDetailModel raises on the bus once it has parsed an answer. A
 * pricing ends as loaded, not found or already processed, and an offers request ends as
 * PRICING_OFFERS_LOADED.
 */
#pragma once

#include "core/events/Event.h"

// Outcomes of the pricing and offers requests of the pricing model.
class PricingDetailsEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("PricingDetailsEvent");

    // Data: the whole answer.
    static inline const EventKey PRICING_DETAILS_LOADED{CLASS,
                                                        QStringLiteral("pricing_details_loaded")};
    // Raised without data, for a refusal, for an unpriced status and for an answer that could not
    // be read.
    static inline const EventKey PRICING_DETAILS_NOT_FOUND{
        CLASS, QStringLiteral("pricing_details_not_found")};
    // Data: {errorCode, errorMsg}.
    static inline const EventKey ORDER_ALREADY_PROCESSED{CLASS,
                                                         QStringLiteral("order_already_procesed")};
    // Carries no data and does not tell success; listeners read the offers from the selected
    // order.
    static inline const EventKey PRICING_OFFERS_LOADED{CLASS,
                                                       QStringLiteral("pricing_offers_loaded")};

    explicit PricingDetailsEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
