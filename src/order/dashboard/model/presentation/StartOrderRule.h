#pragma once

#include "configuration/model/vo/OrderTypeVO.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <utility>

// The rules of starting an order over the market's order-type list: one campaign entry per
// campaign key (its first order type), ordered as text by year then number ("10" before "9"),
// the order types of a campaign, and the texts and values the continue step hands on.
class StartOrderRule {
public:
    static QList<OrderTypeVO> campaignEntries(const QList<OrderTypeVO>& orderTypes);
    // The entry of the current sales campaign, compared as numbers; else 0; -1 for no entries.
    static int currentCampaignIndex(const QList<OrderTypeVO>& entries, const QString& currNr,
                                    const QString& currYear);
    static QList<OrderTypeVO> typesOf(const QList<OrderTypeVO>& orderTypes,
                                      const QString& ordTypId);
    // The first "REG" type, else 0; -1 for none.
    static int regularIndex(const QList<OrderTypeVO>& types);

    // The text with its first "{name}" replaced by value; a value holding braces is not
    // filled again.
    static QString fill(const QString& text, const QString& name, const QString& value);
    static QString fill(const QString& text, const QList<std::pair<QString, QString>>& values);
    // The deadline text of a calendar date record; "" when its ordsubdate is unreadable.
    static QString deadlineText(const QVariant& calendarDate, const QString& pattern,
                                const QString& dateFormat, const QString& timeFormat);
    // The delivery text of market "RO": by delivery days, else by the earliest delivery date,
    // else "".
    static QString deliveryText(const OrderTypeVO& type, const QString& daysPattern,
                                const QString& datePattern, const QString& dateFormat);
    // The year as the brochure list takes it: its third and fourth digits when longer than
    // two digits (2015 gives 15), else unchanged.
    static int brochureYear(double year);
    // "20" before a year of exactly two digits.
    static QString fullYear(double year);
};
