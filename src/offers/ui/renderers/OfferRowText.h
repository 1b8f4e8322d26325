#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

class Money;

// How the offer rows read a listed record's values and build their shared texts.
class OfferRowText {
public:
    // "(" + label + campaign + ") - " + text.
    static QString heading(const QString& campaignLabel, const QVariant& campaign,
                           const QString& text);
    // The first "{name}" replaced by value; a value holding a placeholder is not filled again.
    static QString fillOnce(const QString& text, const QString& name, const QString& value);
    // A date-time, an ISO text or milliseconds since the epoch; invalid when absent or empty.
    static QDateTime dateTime(const QVariant& value);
    // An amount, a decimal text or a number; invalid when absent or unreadable.
    static Money money(const QVariant& value);
    // A whole number, or fallback when absent or not a number.
    static qint64 whole(const QVariant& value, qint64 fallback);
};
