/*
 * Checks a typed date by splitting text and format into three parts each and matching them by
 * position. The first letter of each format part says which number the text part is, and QDate
 * then judges the whole.
 */
#include "FormDateValidator.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

namespace {
bool readPart(const QString& part, int maxDigits, int& value)
{
    if (part.isEmpty() || part.size() > maxDigits)
        return false;
    for (const QChar c : part) {
        if (!c.isDigit())
            return false;
    }
    value = part.toInt();
    return true;
}
} // namespace

bool FormDateValidator::isValid(const QString& text, const QString& dateFormat)
{
    static const QRegularExpression separators(QStringLiteral("[/\\-. ]"));
    const QStringList parts = text.trimmed().split(separators);
    const QStringList order = dateFormat.toUpper().split(QLatin1Char('/'));
    if (parts.size() != 3 || order.size() != 3)
        return false;
    int day = 0;
    int month = 0;
    int year = 0;
    bool dayRead = false;
    bool monthRead = false;
    bool yearRead = false;
    for (int i = 0; i < 3; ++i) {
        // "5.3.24" is 5 March 2024 under "DD/MM/YYYY" and 3 May 2024 under "MM/DD/YY". The number
        // of letters in a format part plays no role.
        const QChar letter = order.at(i).isEmpty() ? QChar() : order.at(i).at(0);
        if (letter == u'D')
            dayRead = readPart(parts.at(i), 2, day);
        else if (letter == u'M')
            monthRead = readPart(parts.at(i), 2, month);
        else if (letter == u'Y')
            yearRead = readPart(parts.at(i), 4, year) && parts.at(i).size() != 3 &&
                       parts.at(i).size() != 1;
    }
    // A format that repeats one letter or uses an unknown one leaves a flag false, so the text is
    // refused.
    if (!dayRead || !monthRead || !yearRead)
        return false;
    if (year < 100)
        year += 2000;
    return QDate::isValid(year, month, day);
}
