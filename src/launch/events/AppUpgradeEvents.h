#pragma once

#include "core/events/Event.h"

// The upgrade model's answers during an upgrade start: whether the market settings could be
// asked, and what became of the failure report.
class AppUpgradeEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("AppUpgradeEvents");

    static inline const EventKey APP_XML_N_APP_CONFIG_LOADED{
        CLASS, QStringLiteral("app_xml_n_app_config_loaded")};
    static inline const EventKey APP_XML_OR_APP_CONFIG_FAIL{
        CLASS, QStringLiteral("app_xml_or_app_config_fail")};
    static inline const EventKey DATA_SEND_SUCCESSFULL{CLASS,
                                                       QStringLiteral("data_send_successfull")};
    // Data: the translated error text, or none.
    static inline const EventKey DATA_SEND_FAIL{CLASS, QStringLiteral("data_send_fail")};

    explicit AppUpgradeEvents(const EventKey& key, const QVariant& data = {}, bool bubbles = true,
                              bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
