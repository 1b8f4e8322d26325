#pragma once

#include "core/events/Event.h"

// The out-of-stock step of the checkout: the availability check of the pending order, the
// merges of the representative's decisions, and the tap on an out-of-stock row.
class ItemAvailabilityDetailsEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("ItemAvailabilityDetailsEvent");

    // Raised by an out-of-stock row on itself; data: the row's SubstituteItemVO.
    static inline const EventKey ITEM_CLICK{CLASS, QStringLiteral("item_click")};
    static inline const EventKey MERGE_PRODUCT_FOR_SUBSTITUTION{
        CLASS, QStringLiteral("merge_product_for_substitution")};
    // Data: the parsed answer.
    static inline const EventKey OUT_OF_STOCK_ITEMS_LOADED{
        CLASS, QStringLiteral("out_of_stcok_item_loaded")};
    static inline const EventKey OUT_OF_STOCK_ITEM_NOT_FOUND{
        CLASS, QStringLiteral("out_of_stcok_item_not_found")};
    // Data: {errorCode, errorMsg}.
    static inline const EventKey OUT_OF_STOCK_ITEM_ERROR{CLASS,
                                                         QStringLiteral("out_of_stcok_item_error")};
    static inline const EventKey MERGE_ORDER_SUBSTITUTION_SUCCESS{
        CLASS, QStringLiteral("merge_order_substitution_success")};
    // Data: {errorCode, errorMsg}.
    static inline const EventKey MERGE_ORDER_SUBSTITUTION_FAILED{
        CLASS, QStringLiteral("merge_order_substitution_failed")};
    // The merge emptied the order; data: {errorCode "10145", errorMsg}.
    static inline const EventKey ORDER_DELETED_ON_MERGE_ORDER_SUCCESS{
        CLASS, QStringLiteral("order_deleted_on_merge_order_success")};

    explicit ItemAvailabilityDetailsEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
