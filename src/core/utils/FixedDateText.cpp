/*
 * Converts between one fixed date layout and Qt's date types by character position alone. Reading
 * goes from cheap to costly: length and separators, then the tail, then the digits, and last the
 * calendar check by QDate and QTime. A mismatch at any stage gives nullopt. Writing fills a
 * caller's buffer at the same positions, with the fraction and the "Z" always put in.
 */
#include "FixedDateText.h"

namespace {
constexpr qsizetype SECONDS_END = 19;  // "2026-03-04T10:00:00"
constexpr qsizetype FRACTION_END = 23; // "2026-03-04T10:00:00.250"

// The number the ASCII digits at [from, from + count) spell, -1 when one is no such digit.
int digitsAt(QStringView text, qsizetype from, qsizetype count)
{
    int number = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c - u'0');
    }
    return number;
}

bool separatorsAt(QStringView text)
{
    return text[4] == u'-' && text[7] == u'-' && text[10] == u'T' && text[13] == u':' &&
           text[16] == u':';
}

// Where the fraction and the zone mark may follow the seconds; whether the rest is in the form.
bool tailInForm(QStringView text, bool* hasFraction, bool* utcMark)
{
    // A fraction counts only with room for three digits: "2026-03-04T10:00:00.25" has 22
    // characters, so at stays 19 and the final size test fails.
    qsizetype at = SECONDS_END;
    *hasFraction = text.size() >= FRACTION_END && text[at] == u'.';
    if (*hasFraction)
        at = FRACTION_END;
    *utcMark = at < text.size() && text[at] == u'Z';
    if (*utcMark)
        ++at;
    return at == text.size();
}
} // namespace

std::optional<FixedDateText::Reading> FixedDateText::read(QStringView text)
{
    // The length test must come first: the separator and digit reads index up to 18 without a
    // bounds check.
    if (text.size() < SECONDS_END || !separatorsAt(text))
        return std::nullopt;
    bool hasFraction = false;
    bool utcMark = false;
    if (!tailInForm(text, &hasFraction, &utcMark))
        return std::nullopt;
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    const int second = digitsAt(text, 17, 2);
    const int msec = hasFraction ? digitsAt(text, 20, 3) : 0;
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || msec < 0)
        return std::nullopt;
    Reading reading{QDate(year, month, day), QTime(hour, minute, second, msec), utcMark};
    // Digits may still spell no real date: 2026-02-30 or 24:00:00 passes digitsAt and is refused
    // here.
    if (!reading.date.isValid() || !reading.time.isValid())
        return std::nullopt;
    return reading;
}

// out needs room for UTC_TEXT_SIZE characters and gets no terminating zero. The time is written as
// it stands, so the caller converts it to UTC first.
bool FixedDateText::writeUtc(const QDateTime& utc, char* out)
{
    // One calendar conversion for all three parts: each of year(), month() and day() makes its own.
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    utc.date().getDate(&year, &month, &dayOfMonth);
    // An invalid date gives year 0 and is refused here too.
    if (year < 1 || year > 9999)
        return false;
    const QTime time = utc.time();
    const auto put = [out](int at, int value, int digits) {
        // Filled from the last digit back, which pads with zeros: 7 in two places gives '7', then
        // '0' before it.
        for (int i = at + digits - 1; i >= at; --i, value /= 10)
            out[i] = char('0' + value % 10);
    };
    put(0, year, 4);
    out[4] = '-';
    put(5, month, 2);
    out[7] = '-';
    put(8, dayOfMonth, 2);
    out[10] = 'T';
    put(11, time.hour(), 2);
    out[13] = ':';
    put(14, time.minute(), 2);
    out[16] = ':';
    put(17, time.second(), 2);
    out[19] = '.';
    put(20, time.msec(), 3);
    out[23] = 'Z';
    return true;
}
