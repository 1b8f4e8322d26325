#pragma once

#include "core/utils/Money.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// How the offer answers' values land in the offer records, one rule per kind of field.
class OfferValues {
public:
    // The value unchanged, as text; "" when absent or null.
    static QString asSent(const QJsonObject& object, const QString& key);
    // A 64-bit real; an absent value or a text that is no number gives NaN.
    static double number(const QJsonObject& object, const QString& key);
    // A 32-bit integer, a fraction cut; absent or not a number gives 0.
    static int integer(const QJsonObject& object, const QString& key);
    // An exact amount; absent or not a number gives an invalid amount.
    static Money money(const QJsonObject& object, const QString& key);
    // An ISO date-time read as local time. Absent or unreadable throws std::runtime_error:
    // an offer without its dates cannot be listed.
    static QDateTime date(const QJsonObject& object, const QString& key);
};
