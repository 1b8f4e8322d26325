#pragma once

#include <QDateTime>
#include <QString>

// Writes a date by a pattern of the Unicode locale data markup (UTS #35: "MMM", "d MMMM yyyy")
// in a locale ("fr-FR", "ar_EG"; empty for the device's own), in the device's time zone. An
// invalid date or pattern gives an empty text.
class LocaleDateFormatter {
public:
    static QString format(const QDateTime& date, const QString& pattern, const QString& locale);
};
