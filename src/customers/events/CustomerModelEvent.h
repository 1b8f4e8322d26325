#pragma once

#include "core/events/Event.h"

// Outcomes of the customer models: the profile saves and deletes, the customer list and the
// customer validation; data as each type says. A copy keeps type and data.
class CustomerModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("CustomerModelEvent");

    static inline const EventKey CUSTOMER_DELETED{CLASS, QStringLiteral("CUSTOMER_DELETED")};
    // {message}.
    static inline const EventKey CUSTOMER_DELETION_FAIL{CLASS,
                                                        QStringLiteral("CUSTOMER_DELETION_FAIL")};
    static inline const EventKey CUSTOMER_ATTRIBUTE_LOADED{
        CLASS, QStringLiteral("customer_attribute_loaded")};
    // {message}: the form error message, or a general text.
    static inline const EventKey CUSTOMER_DATA_FAIL{CLASS, QStringLiteral("customer_data_fail")};
    // {message}: a save answered with a gateway fault "400".
    static inline const EventKey ADD_CUSTOMER_FAILED_QVSFAULT{
        CLASS, QStringLiteral("add_customer_failed_qvsfault")};
    static inline const EventKey CUSTOMER_DATA_SAVE{CLASS, QStringLiteral("customer_data_save")};
    static inline const EventKey CUSTOMER_DATA_SAVE_FOR_REP{
        CLASS, QStringLiteral("customer_data_save_for_rep")};
    static inline const EventKey CUSTOMER_DATA_SAVE_FOR_REP_ERROR{
        CLASS, QStringLiteral("customer_data_save_for_rep_error")};
    static inline const EventKey CUSTOMER_DETAILS_LOADED{CLASS,
                                                         QStringLiteral("customer_details_loaded")};
    // {isOutageError: true}. Declared for its listeners; nothing raises it.
    static inline const EventKey CUSTOMER_DETAILS_ERROR{CLASS,
                                                        QStringLiteral("customer_details_error")};
    static inline const EventKey CUSTOMER_UPDATE_SUCCESS{CLASS,
                                                         QStringLiteral("customer_update_success")};
    static inline const EventKey CUSTOMER_UPDATE_FAIL{CLASS,
                                                      QStringLiteral("customer_update_fail")};
    // {custId}.
    static inline const EventKey OFFLINE_CUSTOMER_ADDED{CLASS,
                                                        QStringLiteral("offline_customer_added")};
    static inline const EventKey OFFLINE_CUSTOMER_INVALID{
        CLASS, QStringLiteral("offline_customer_invalid")};
    // {repProfileList, repAccountNo, callFrom}, or {callFrom} alone.
    static inline const EventKey VALIDATE_CUSTOMER_SUCCESS{
        CLASS, QStringLiteral("validate_customer_success")};
    static inline const EventKey VALIDATE_CUSTOMER_FAIL{CLASS,
                                                        QStringLiteral("validate_customer_fail")};
    // {callFrom}.
    static inline const EventKey VALIDATE_CUSTOMER_NOT_FOUND{
        CLASS, QStringLiteral("validate_customer_not_found")};

    explicit CustomerModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
