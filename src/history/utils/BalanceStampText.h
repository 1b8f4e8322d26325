#pragma once

#include <QDateTime>
#include <QString>

// The time stamp of the balance figures as the payment screens write it: "Mar 5" (the same
// month names in every language) and a 12-hour clock that counts from 00, so five past noon
// reads 00:05 followed directly by the PM text.
class BalanceStampText {
public:
    static QString dateText(const QDateTime& time);
    static QString timeText(const QDateTime& time, const QString& am, const QString& pm);
    // note with its first "{qpCurBalDt}" and "{qpCurBalTime}" filled, their digits in the
    // market's numbering system.
    static QString fill(const QString& note, const QDateTime& time, const QString& am,
                        const QString& pm);
    // text with its first placeholder replaced by value.
    static QString replacedFirst(QString text, const QString& placeholder, const QString& value);
};
