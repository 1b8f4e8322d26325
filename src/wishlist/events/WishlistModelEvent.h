#pragma once

#include "core/events/Event.h"

// The outcomes of the bag's services and of the bag's presentation model, back to the bag
// screens; data as each type says. Delivery goes by class: a handler of one of these types
// never receives another class's event of the same type string.
class WishlistModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("WishlistModelEvent");

    // No data.
    static inline const EventKey ENABLE_SUBMIT{CLASS, QStringLiteral("enable_submit")};
    // Per order type: the list of {orderType, items}; otherwise the whole parsed answer.
    static inline const EventKey VALIDATE_ITEM_SUCCESS{CLASS,
                                                       QStringLiteral("validate_item_success")};
    // {code, message}.
    static inline const EventKey VALIDATE_ITEM_FAILED{CLASS,
                                                      QStringLiteral("validate_item_failed")};
    // {repList} or {isNewCustomer: true}.
    static inline const EventKey VALIDATE_CUSTOMER_SUCCESS{
        CLASS, QStringLiteral("validate_customer_success")};
    // No data.
    static inline const EventKey VALIDATE_CUSTOMER_FAILED{
        CLASS, QStringLiteral("validate_customer_failed")};
    // {addCustomer: true}, or no data.
    static inline const EventKey GET_REP_INFO_SUCCESS{CLASS,
                                                      QStringLiteral("get_rep_info_success")};
    // No data.
    static inline const EventKey GET_REP_INFO_FAILED{CLASS, QStringLiteral("get_rep_info_failed")};
    // {VO, index}, after a representative's image download also groupIndex.
    static inline const EventKey UPDATE_VIEW{CLASS, QStringLiteral("update_view")};
    // {orderID}.
    static inline const EventKey SHOW_CONFIRMATION_SCREEN{
        CLASS, QStringLiteral("show_confirmation_screen")};
    // {orderID: "Failed"}.
    static inline const EventKey SHOW_FAIL_SCREEN{CLASS, QStringLiteral("show_fail_screen")};
    // {orderID}.
    static inline const EventKey SHOW_PARTIAL_CONFIRMATION_SCREEN{
        CLASS, QStringLiteral("show_partial_confirmation_screen")};
    // The whole parsed customer order answer.
    static inline const EventKey SUBMIT_ORDER_SUCCESS{CLASS,
                                                      QStringLiteral("submit_order_success")};
    // {code, message}.
    static inline const EventKey SUBMIT_ORDER_FAILED{CLASS, QStringLiteral("submit_order_failed")};
    // {evt: the answer text of the finished request}.
    static inline const EventKey SUBMIT_ORDER_SUCCESS_BY_REP{
        CLASS, QStringLiteral("submit_order_success_by_rep")};
    // No data.
    static inline const EventKey NETWORK_FAILED_ON_SUBMIT{
        CLASS, QStringLiteral("network_failed_on_submit")};
    // No data.
    static inline const EventKey ADD_CUSTOMER_ON_REP_INFO_SUCCESS{
        CLASS, QStringLiteral("add_customer_on_rep_info_success")};
    // No data.
    static inline const EventKey UPDATE_CUSTOMER_EMAIL{CLASS,
                                                       QStringLiteral("update_customer_email")};
    // {evt: the parsed answer of the last merge request}.
    static inline const EventKey MERGE_REP_ORDER_SUCCESS{CLASS,
                                                         QStringLiteral("merge_rep_order_success")};

    explicit WishlistModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
