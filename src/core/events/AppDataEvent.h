/*
 * Names the outcomes of data loading and sign-in as event keys, and wraps one of them with an
 * optional payload into an event. A key is the class text paired with a type text, and success and
 * failure are separate keys, so the outcome is read from the key and the payload is free to carry
 * details. The constructor adds no state of its own and hands its arguments on to Event.
 */
#pragma once

#include "Event.h"

// Data has arrived (or failed to arrive) for the configuration chain, sign-in, the
// representative profile and the customer list.
class AppDataEvent : public Event {
public:
    // Must stay above the keys. Static inline members are initialised in the order of their
    // declaration and the keys take this string as an argument, so a key placed higher would be
    // built from a string that does not exist yet.
    static inline const QString CLASS = QStringLiteral("AppDataEvent");

    // This key and APP_CONFIG_LOADED have no failure counterpart in this class, unlike the
    // sign-in, password, profile and customer keys below.
    static inline const EventKey APP_XML_LOADED{CLASS, QStringLiteral("app_xml_loaded")};
    static inline const EventKey APP_CONFIG_LOADED{CLASS, QStringLiteral("app_config_loaded")};
    static inline const EventKey LOGIN_SUCCESS{CLASS, QStringLiteral("login_success")};
    // A second success outcome of sign-in with a text of its own, distinct from LOGIN_SUCCESS.
    static inline const EventKey LOGIN_SUCCESS_CHANGE_PWD{
        CLASS, QStringLiteral("login_success_change_pwd")};
    static inline const EventKey LOGIN_FAILURE{CLASS, QStringLiteral("login_failure")};
    static inline const EventKey PASSWORD_VALIDATION_SUCCESS{
        CLASS, QStringLiteral("password_validation_success")};
    static inline const EventKey PASSWORD_VALIDATION_FAILURE{
        CLASS, QStringLiteral("password_validation_failure")};
    static inline const EventKey CHANGE_PASSWORD_SUCCESS{CLASS,
                                                         QStringLiteral("change_password_success")};
    static inline const EventKey CHANGE_PASSWORD_FAILURE{CLASS,
                                                         QStringLiteral("change_password_failure")};
    static inline const EventKey REP_PROFILE_LOADED{CLASS, QStringLiteral("rep_profile_loaded")};
    static inline const EventKey REP_PROFILE_LOAD_FAILURE{
        CLASS, QStringLiteral("rep_profile_load_failure")};
    static inline const EventKey CUSTOMER_LIST_LOADED{CLASS,
                                                      QStringLiteral("customer_list_loaded")};
    static inline const EventKey CUSTOMER_LIST_LOAD_FAILURE{
        CLASS, QStringLiteral("customer_list_load_failure")};
    static inline const EventKey CUSTOMER_LOGIN_SUCCESS{CLASS,
                                                        QStringLiteral("customer_login_success")};
    static inline const EventKey CUSTOMER_LOGIN_FAILURE{CLASS,
                                                        QStringLiteral("customer_login_failure")};
    // Defined by the class; nothing raises or handles them.
    static inline const EventKey CLUSTER_DATA_LOADED{CLASS, QStringLiteral("cluster_data_loaded")};
    static inline const EventKey LAUNCH_DATA_LOADED{CLASS, QStringLiteral("launch_data_loaded")};
    static inline const EventKey BROCHURE_DATA_LOADED{CLASS,
                                                      QStringLiteral("brochure_data_loaded")};
    static inline const EventKey SETTINGS_DATA_LOADED{CLASS,
                                                      QStringLiteral("settings_data_loaded")};
    static inline const EventKey ADD_CUSTOMER_LOADED{CLASS, QStringLiteral("add_customer_loaded")};
    static inline const EventKey DEFAULT_LOADED{CLASS, QStringLiteral("default_loaded")};
    static inline const EventKey ADD_REPRESENTATIVE_LOGIN{
        CLASS, QStringLiteral("add_representative_login")};
    static inline const EventKey INITIATE_BROCHURE_DATA_LOAD{
        CLASS, QStringLiteral("initiate_brochure_data_load")};
    // The text is "language_load", without the ending of the constant's name, so code that
    // compares texts has to use the constant.
    static inline const EventKey LANGUAGE_LOADED{CLASS, QStringLiteral("language_load")};
    static inline const EventKey SOCIAL_PROFILE_REP{CLASS, QStringLiteral("social_profile_rep")};
    static inline const EventKey TOKEN_UPDATED{CLASS, QStringLiteral("token_updated")};
    static inline const EventKey APP_CONFIG_LOADED_FOR_ZANT{
        CLASS, QStringLiteral("app_config_loaded_for_zant")};

    // Given a key alone, the event has an empty payload, bubbles and cannot be cancelled. The
    // third argument here is bubbles, whereas in AppErrorEvent that position holds showAlert.
    explicit AppDataEvent(const EventKey& key, const QVariant& data = {}, bool bubbles = true,
                          bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
