/*
 * Keeps result codes as QString values, so a code is matched by its exact characters and not as a
 * number.
 */
#pragma once

#include <QString>

// Service result codes that models compare against.
class ErrorConstants {
public:
    static inline const QString CODE_600 = QStringLiteral("600");
    static inline const QString CODE_401 = QStringLiteral("401");
    static inline const QString CODE_400 = QStringLiteral("400");
    static inline const QString CODE_500 = QStringLiteral("500");
    static inline const QString UNEXPECTED_ERROR_CODE = QStringLiteral("11102");
    static inline const QString ORDER_FAIL_ERROR_CODE = QStringLiteral("10107");
    static inline const QString CODE_10122 = QStringLiteral("10122");
    static inline const QString CODE_10125 = QStringLiteral("10125");
    // The leading zeros count: a result that reads "137" does not equal this code.
    static inline const QString CODE_000137 = QStringLiteral("000137");
};
