#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The time stamp of the balance figures as the payment screens write it: "Mar 5" (the month's
// short name in the language of the texts around it) and a 12-hour clock that counts from 00,
// so five past noon reads 00:05 followed directly by the PM text.
class BalanceStampText {
public:
    static QString dateText(const QDateTime& time, const QLocale& language = QLocale::c());
    static QString timeText(const QDateTime& time, const QString& am, const QString& pm);
    // note with its first "{qpCurBalDt}" and "{qpCurBalTime}" filled in the chosen language,
    // their digits in the market's numbering system.
    static QString fill(const QString& note, const QDateTime& time, const QString& am,
                        const QString& pm);
    // text with its first placeholder replaced by value.
    static QString replacedFirst(QString text, const QString& placeholder, const QString& value);
};
