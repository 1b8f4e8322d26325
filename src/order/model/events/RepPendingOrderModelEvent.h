/*
 * Gathers the keys by which pending order work reports back: list and detail loads, totals,
 * merges, validation, submission, status changes and deletions. Requests return nothing
 * themselves, so a caller listens for the success and failure keys of what it started. Some flows
 * chain: a totals result is handed to updateRepInfo, which then ends in
 * REP_PENDING_ORDER_DETAILS_READY. An event only carries its key and data; it holds no state of
 * its own.
 */
#pragma once

#include "core/events/Event.h"

// Results of the pending order model and of the order totals. Three type strings are also those
// of other classes' events; the bus delivers by class and type, so they stay apart.
class RepPendingOrderModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("RepPendingOrderModelEvent");

    static inline const EventKey REP_PENDING_ORDER_LOADED{
        CLASS, QStringLiteral("rep_pending_order_loaded")};
    static inline const EventKey REP_PENDING_ORDER_NOT_FOUND{
        CLASS, QStringLiteral("rep_pending_order_not_found")};
    static inline const EventKey REP_PENDING_ORDER_DETAILS_LOADED{
        CLASS, QStringLiteral("rep_pending_order_details_loaded")};
    static inline const EventKey REP_PENDING_ORDER_DETAILS_NOT_FOUND{
        CLASS, QStringLiteral("rep_pending_order_details_not_found")};
    // Follows updateRepInfo, for a totals answer as well as for a totals refusal, so it does not
    // by itself mean that totals arrived.
    static inline const EventKey REP_PENDING_ORDER_DETAILS_READY{
        CLASS, QStringLiteral("rep_pending_order_details_ready")};
    // Data: the whole answer body as a map, unchanged; OrderTotalModel keeps no copy of it.
    static inline const EventKey REP_ORDER_TOTAL_LOADED{CLASS,
                                                        QStringLiteral("rep_order_total_loaded")};
    // Data: {code, message, orderId}; the id is the one the request named, in the form it was
    // sent.
    static inline const EventKey REP_ORDER_TOTAL_NOT_FOUND{
        CLASS, QStringLiteral("rep_order_total_not_found")};
    static inline const EventKey MERGE_REP_ORDER_SUCCESS{CLASS,
                                                         QStringLiteral("merge_rep_order_success")};
    static inline const EventKey MERGE_REP_ORDER_FAILED{CLASS,
                                                        QStringLiteral("merge_rep_order_failed")};
    static inline const EventKey SUBMIT_ORDER_FAILED{CLASS, QStringLiteral("submit_order_failed")};
    static inline const EventKey DELETE_ITEM_SUCCESS{CLASS, QStringLiteral("delete_item_success")};
    static inline const EventKey REFRESH_MY_ORDER_COUNT{CLASS,
                                                        QStringLiteral("refresh_my_order_count")};
    static inline const EventKey REP_PENDING_ORDER_VALIDATE_SUCCESS{
        CLASS, QStringLiteral("rep_pending_order_validate_success")};
    static inline const EventKey REP_PENDING_ORDER_VALIDATE_FAILED{
        CLASS, QStringLiteral("rep_pending_order_validate_failed")};
    static inline const EventKey SUBMIT_REP_ORDER_SUCCESS{
        CLASS, QStringLiteral("submit_rep_order_success")};
    static inline const EventKey SUBMIT_REP_ORDER_FAILED{CLASS,
                                                         QStringLiteral("submit_rep_order_failed")};
    // A third way for doPlaceOrder to end, beside SUBMIT_REP_ORDER_SUCCESS and
    // SUBMIT_REP_ORDER_FAILED; a screen waiting for a submission must listen for all three.
    static inline const EventKey SHOW_ORDER_FAILED_ERROR{CLASS,
                                                         QStringLiteral("show_order_failed_error")};
    static inline const EventKey ORDER_STATUS_UPDATED{CLASS,
                                                      QStringLiteral("order_status_updated")};
    // Data: {code, message}, for a gateway fault as well as for a refusal.
    static inline const EventKey ORDER_STATUS_UPDATED_FAIL{
        CLASS, QStringLiteral("order_status_updated_fail")};
    // Answers deleteRepOrder, whose request names the order by {orderId, rowNr}.
    static inline const EventKey ORDER_DELETED{CLASS, QStringLiteral("order_deleted")};
    static inline const EventKey ORDER_DELETED_FAIL{CLASS, QStringLiteral("order_deleted_fail")};

    explicit RepPendingOrderModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
