#pragma once

#include "ServiceResult.h"

#include <QString>

// What the address and phone reference files have in common: their address and how a
// download becomes text.
class ReferenceFile {
public:
    // base + prefix + market + "_" + language + ".gz", the codes percent-encoded so that no
    // code from outside can change the address's path.
    static QString address(const QString& base, const QString& prefix, const QString& marketCode,
                           const QString& langCode);
    // The text of a complete answer: a packaged file, or an HTTP answer of status 2xx whose body
    // is plain or gzip-compressed UTF-8. False for any other status or a corrupt body, so that
    // an error page is never taken for data.
    static bool textOf(const ServiceResult& result, QString* text);
};
