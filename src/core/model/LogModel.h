#pragma once

#include "BaseService.h"
#include "EventBus.h"

#include <QPointer>
#include <QVariantMap>

// The remote log service. The service client fills the statics below on every call, so the
// log's records can name the call that failed.
class LogModel : public BaseService {
    Q_OBJECT
public:
    using BaseService::BaseService;

    // The bus on which the service client announces requests and answers (LogEvent); set by
    // the application controller when it opens the first screen. Nothing is announced before.
    static inline QPointer<EventBus> dispatcher;

    // The last request sent with read whose body does not hold "logMsg":
    // {url, data: the body (for a GET the encoded query values) in logging form}.
    static inline QVariantMap LOG_REQUEST_OBJECT;
    // The last outcome that passed a base hook: an answer {target: {data: its body in logging
    // form}}, or a transport failure {errorID, text}.
    static inline QVariantMap LOG_RESPONSE_OBJECT;
};
