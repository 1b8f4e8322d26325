#pragma once

#include "core/events/Event.h"

// The system status check and the outage screen. CHECK_OUTAGE asks the application controller
// for a check: with {model} on behalf of a model that held back its failure handling, with
// {outageMsg: {outageMsg, outageTitle}} for a tapped in-box outage message, without data for
// the plain check. The check ends with OUTAGE_SUCCESSFULL (a notice in force),
// OUTAGE_MESSAGE_UPDATED (an in-box message to show) or OUTAGE_FAIL (nothing to show); the
// outage screen raises RETRY_AGAIN and CONTINUE_BROWSE. Bubbles, never cancelable; a copy
// keeps type and data.
class OutageModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("OutageModelEvent");

    static inline const EventKey CHECK_OUTAGE{CLASS, QStringLiteral("check_outage")};
    static inline const EventKey OUTAGE_SUCCESSFULL{CLASS, QStringLiteral("outage_successfull")};
    static inline const EventKey OUTAGE_FAIL{CLASS, QStringLiteral("outage_fail")};
    static inline const EventKey OUTAGE_MESSAGE_UPDATED{CLASS,
                                                        QStringLiteral("outage_message_updated")};
    static inline const EventKey RETRY_AGAIN{CLASS, QStringLiteral("retry_again")};
    static inline const EventKey CONTINUE_BROWSE{CLASS, QStringLiteral("continue_browse")};
    // Data values, not raised as types: OUTAGE_SUCCESSFULL with OUTAGE_FULL asks the controller
    // for the default full-outage notice.
    static inline const QString OUTAGE_FULL = QStringLiteral("outage_full");
    static inline const QString OUTAGE_PARTIAL = QStringLiteral("outage_partial");

    explicit OutageModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data, true, false)
    {}
};
