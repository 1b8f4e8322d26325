/*
 * Keys and event type through which the outcomes of the customers' pending order calls travel over
 * the bus. CustPendingOrderModel raises a key once it has read an answer, and the constructor
 * hands key and data on to Event unchanged. What a listener finds in the data depends on the key,
 * so it must know the layout before unpacking. The two list keys, loaded and not found, also end
 * the sync step that loads the orders.
 */
#pragma once

#include "core/events/Event.h"

// Results of the customers' pending order model, and the notices of the order detail screen
// and its line rows. UPDATE_VIEW and UPDATE_ITEM share their strings with other classes'
// events; the bus keys on class and type, so they stay apart.
class CustPendingOrderModelEvent : public Event {
public:
    // Must stay above the keys: they take its value while they are initialised, and that runs in
    // order of declaration.
    static inline const QString CLASS = QStringLiteral("CustPendingOrderModelEvent");

    static inline const EventKey CUST_PENDING_ORDER_LOADED{
        CLASS, QStringLiteral("cust_pending_order_loaded")};
    static inline const EventKey CUST_PENDING_ORDER_NOT_FOUND{
        CLASS, QStringLiteral("cust_pending_order_not_found")};
    static inline const EventKey CUST_PENDING_PAI_NOT_FOUND{
        CLASS, QStringLiteral("cust_pending_pai_not_found")};
    // Data is the CustPendingOrderDetailVO itself, not a map.
    static inline const EventKey CUST_PENDING_ORDER_DETAIL_LOADED{
        CLASS, QStringLiteral("cust_pending_order_detail_loaded")};
    static inline const EventKey CUST_PENDING_ORDER_DETAIL_NOT_FOUND{
        CLASS, QStringLiteral("cust_pending_order_detail_not_found")};
    static inline const EventKey CUST_PENDING_ORDER_ACCEPT_SUCESS{
        CLASS, QStringLiteral("cust_pending_order_accept_sucess")};
    // {errObj}: one error map, while the reject failure carries a list of them under the same
    // name.
    static inline const EventKey CUST_PENDING_ORDER_ACCEPT_FAILED{
        CLASS, QStringLiteral("cust_pending_order_accept_failed")};
    static inline const EventKey CUST_PENDING_ORDER_REJECT_SUCCESS{
        CLASS, QStringLiteral("cust_pending_order_reject_success")};
    static inline const EventKey CUST_PENDING_ORDER_REJECT_FAILED{
        CLASS, QStringLiteral("cust_pending_order_reject_failed")};
    static inline const EventKey CUST_PENDING_ORDER_VALIDATE_SUCCESS{
        CLASS, QStringLiteral("cust_pending_order_validate_success")};
    static inline const EventKey CUST_PENDING_ORDER_VALIDATE_FAILED{
        CLASS, QStringLiteral("cust_pending_order_validate_failed")};
    static inline const EventKey CUST_PENDING_ORDER_DELETE_SUCCESS{
        CLASS, QStringLiteral("cust_pending_order_delete_success")};
    // {code, message}, taken from the first error.
    static inline const EventKey CUST_PENDING_ORDER_DELETE_FAILED{
        CLASS, QStringLiteral("cust_pending_order_delete_failed")};
    static inline const EventKey UPDATE_VIEW{CLASS, QStringLiteral("update_view")};
    static inline const EventKey UPDATE_ITEM{CLASS, QStringLiteral("update_item")};
    static inline const EventKey REMOVE_PENDING_ORDER_ITEM{
        CLASS, QStringLiteral("remove_pending_order_item")};
    static inline const EventKey REMOVE_ITEM_FROM_LIST{CLASS,
                                                       QStringLiteral("remove_item_from_list")};

    explicit CustPendingOrderModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
