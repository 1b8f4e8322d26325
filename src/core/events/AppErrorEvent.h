/*
 * Names the failures as event keys and attaches to an event a flag that says whether an alert is
 * wanted. The flag travels as a named field beside the payload, so data keeps whatever form the
 * sender gave it. The constructor writes the field and the static showAlert reads it back, which
 * works through a plain Event reference without a cast.
 */
#pragma once

#include "Event.h"

// Every failure the user may have to be told about.
class AppErrorEvent : public Event {
public:
    // Declared ahead of the keys because their initialisers read it.
    static inline const QString CLASS = QStringLiteral("AppErrorEvent");

    // The texts follow no single style (camel case, underscores, capitals), so a text cannot be
    // derived from a constant's name.
    static inline const EventKey NETWORK_FAILURE{CLASS, QStringLiteral("networkFailure")};
    static inline const EventKey NETWORK_FAILURE_RETRY{CLASS,
                                                       QStringLiteral("network_failure_retry")};
    static inline const EventKey ON_RESULT_ERROR{CLASS, QStringLiteral("on_result_error")};
    static inline const EventKey INVALID_DATA_FORMAT{CLASS, QStringLiteral("invalidDataFormat")};
    static inline const EventKey DATA_NOT_FOUND{CLASS, QStringLiteral("data_not_found")};
    static inline const EventKey SQL_DATA_GET_ERROR{CLASS, QStringLiteral("sql_data_get_error")};
    static inline const EventKey SQL_DATA_SET_ERROR{CLASS, QStringLiteral("sql_data_set_error")};
    static inline const EventKey APP_NOT_SUPPORTED{CLASS, QStringLiteral("app_not_supported")};
    static inline const EventKey APP_NOT_SUPPORTED_FOR_MARKET{
        CLASS, QStringLiteral("app_not_supported_for_market")};
    static inline const EventKey APP_WARN{CLASS, QStringLiteral("appWarn")};
    static inline const EventKey KVE_ERROR{CLASS, QStringLiteral("kve_error")};
    // Defined by the class; nothing raises them.
    static inline const EventKey CVS_DATA_LOAD_ERROR{CLASS, QStringLiteral("cvs_data_load_error")};
    static inline const EventKey ERROR_CONNECTING_SERVICE{CLASS,
                                                          QStringLiteral("errorConnectingService")};
    static inline const EventKey INVALID_VIDEO_URL{CLASS, QStringLiteral("invalidVideoUrl")};
    static inline const EventKey RETRY_CALLBACK{CLASS, QStringLiteral("retryCallBack")};
    static inline const EventKey SQLITE_ERROR{CLASS, QStringLiteral("sqliteError")};
    static inline const EventKey ERROR_CLOSED{CLASS, QStringLiteral("errorClosed")};
    static inline const EventKey CONNECTION_FALIURE{CLASS, QStringLiteral("connection_faliure")};
    static inline const EventKey DATA_ACCESS_ERROR{CLASS, QStringLiteral("DATA_ACCESS_ERROR")};
    static inline const EventKey PR_GE_NOT_SUPPORTED{CLASS, QStringLiteral("PR_GE_NOT_SUPPORTED")};

    // Member of an ON_RESULT_ERROR record: the error code of the call whose answer could not
    // be read, shown in the alert as "{A" + code + "}".
    static inline const QString API_ERROR_CODE = QStringLiteral("apiErrorCode");

    // An alert is wanted unless the sender says otherwise. AppErrorEvent(APP_WARN, data, false)
    // turns off the alert and still bubbles; to stop bubbling, the fourth argument has to be given
    // as well.
    explicit AppErrorEvent(const EventKey& key, const QVariant& data = {}, bool showAlert = true,
                           bool bubbles = true, bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {
        // The field name must match the one read in showAlert below; if they differed, a false set
        // here would be read as the default true.
        setField(QStringLiteral("showAlert"), showAlert);
    }

    // Takes the base type because bus listeners receive const Event&. An event without the field
    // counts as wanting an alert.
    static bool showAlert(const Event& event)
    {
        return event.field(QStringLiteral("showAlert"), true).toBool();
    }
};
