#pragma once

#include "core/events/Event.h"

// Every outcome of the offers model: offer lists, brochure packs, the representative item
// catalogue and the merge into a pending order. Defined with the shell rather than with the
// offers because the application controller and the sync follow the catalogue's outcome.
// The two merge outcomes carry {evt: the parsed answer}; the others carry no data.
class OffersModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("OffersModelEvent");

    static inline const EventKey GET_PROMOTIONS_SUCCESS{CLASS,
                                                        QStringLiteral("get_promotions_success")};
    static inline const EventKey GET_PROMOTIONS_FAILURE{CLASS,
                                                        QStringLiteral("get_promotions_failure")};
    static inline const EventKey GET_SEGMENTED_OFFERS_SUCCESS{
        CLASS, QStringLiteral("get_segmented_offers_success")};
    static inline const EventKey GET_SEGMENTED_OFFERS_FAILURE{
        CLASS, QStringLiteral("get_segmented_offers_failure")};
    static inline const EventKey GET_BROCHURE_PACKS_SUCCESS{
        CLASS, QStringLiteral("get_brochure_packs_success")};
    static inline const EventKey GET_BROCHURE_PACKS_FAILURE{
        CLASS, QStringLiteral("get_brochure_packs_failure")};
    static inline const EventKey GET_ITEM_DATA_SUCCESS{CLASS,
                                                       QStringLiteral("get_item_data_success")};
    static inline const EventKey GET_ITEM_DATA_FAILURE{CLASS,
                                                       QStringLiteral("get_item_data_failure")};
    static inline const EventKey GET_ITEM_DATA_BACKGROUND_CALL{
        CLASS, QStringLiteral("get_item_data_background_call")};
    static inline const EventKey GET_INSTANT_OFFERS_SUCCESS{
        CLASS, QStringLiteral("get_instant_offers_success")};
    static inline const EventKey GET_INSTANT_OFFERS_FAILURE{
        CLASS, QStringLiteral("get_instant_offers_failure")};
    static inline const EventKey GET_CLEARANCE_OFFERS_SUCCESS{
        CLASS, QStringLiteral("get_clearance_offers_success")};
    static inline const EventKey GET_CLEARANCE_OFFERS_FAILURE{
        CLASS, QStringLiteral("get_clearance_offers_failure")};
    static inline const EventKey MERGE_REP_OFFERS_SUCCESS{
        CLASS, QStringLiteral("merge_rep_offers_success")};
    static inline const EventKey MERGE_REP_OFFERS_FAILURE{
        CLASS, QStringLiteral("merge_rep_offers_failure")};

    explicit OffersModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
