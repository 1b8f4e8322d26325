/*
 * Formats a date with ICU while taking the time zone offset from Qt. Text crosses between the two
 * libraries as UTF-16, and each call builds its own formatter.
 */
#include "LocaleDateFormatter.h"

#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

namespace {
icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::Locale localeNamed(const QString& name)
{
    if (name.isEmpty())
        return icu::Locale::getDefault();
    // ICU locale names separate their parts with underscores: "fr-FR" becomes "fr_FR".
    return icu::Locale(QString(name).replace(u'-', u'_').toUtf8().constData());
}
} // namespace

QString LocaleDateFormatter::format(const QDateTime& date, const QString& pattern,
                                    const QString& locale)
{
    if (!date.isValid())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat formatter(toIcu(pattern), localeNamed(locale), status);
    // A formatter whose construction failed must not be used, so this precedes the calls on it.
    if (U_FAILURE(status))
        return {};
    // The zone of the device at that instant, as Qt knows it, so both engines show one local time.
    const int32_t offsetMs = date.toLocalTime().offsetFromUtc() * 1000;
    // The formatter takes ownership of the zone and deletes it. Its offset is fixed for this one
    // date: two hours ahead of UTC is 7200 s, passed as 7200000 ms.
    formatter.adoptTimeZone(new icu::SimpleTimeZone(offsetMs, icu::UnicodeString(u"device")));
    icu::UnicodeString result;
    icu::FieldPosition position;
    formatter.format(static_cast<UDate>(date.toMSecsSinceEpoch()), result, position);
    return fromIcu(result);
}
