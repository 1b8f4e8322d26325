#pragma once

#include "ServiceRequest.h"

// A complete answer, whatever its HTTP status (gateway faults come as JSON bodies of error
// statuses), or the content of a packaged file (status 0).
struct ServiceResult {
    ServiceRequest request;
    int status = 0;
    QByteArray body;

    QString text() const { return QString::fromUtf8(body); }
};
