/*
 * Writes numbers for display in the digits and marks of the market, asking Utils for the marks on
 * each call, so changed settings count from the next call. size() hands its number to decimals(),
 * which places the decimal mark and then lets of() change the digits. The unit words sit in one
 * static shared by setSizeUnits() and size(), and are empty until set.
 */
#include "MarketDigits.h"

#include "core/constants/AppConstants.h"
#include "Utils.h"

#include <QLocale>

namespace {
constexpr char16_t ARABIC_DECIMAL_MARK = 0x066B;
constexpr char16_t ARABIC_GROUPING_MARK = 0x066C;
constexpr char16_t ARABIC_INDIC_ZERO = 0x0660;
constexpr char16_t ARABIC_COMMA = 0x060C;
constexpr char16_t ARABIC_PERCENT_SIGN = 0x066A;

struct SizeUnits {
    QString kilobytes;
    QString megabytes;
    QString gigabytes;
};

SizeUnits& sizeUnits()
{
    static SizeUnits units;
    return units;
}

// The market's language is Arabic, whatever digits the market writes.
bool arabicLanguage()
{
    return QLocale(AppConstants::selectedLanguageCode()).language() == QLocale::Arabic;
}

bool isLatinDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
} // namespace

MarketDigits::MarketDigits(QObject* parent)
    : QObject(parent)
{}

bool MarketDigits::arabicIndic()
{
    // Either mark alone is enough, so a market that sets just one of them still gets Arabic-Indic
    // digits.
    return Utils::decPoint == QStringView(&ARABIC_DECIMAL_MARK, 1) ||
           Utils::thousandSeparator == QStringView(&ARABIC_GROUPING_MARK, 1);
}

QString MarketDigits::of(const QString& text)
{
    if (!arabicIndic())
        return text;
    QString shown = text;
    for (QChar& c : shown) {
        // The distance from zero is the same in both sets: "7" is 7 past u'0' and becomes 0x0667.
        if (isLatinDigit(c))
            c = QChar(char16_t(ARABIC_INDIC_ZERO + (c.unicode() - u'0')));
    }
    return shown;
}

QString MarketDigits::decimals(const QString& text)
{
    if (Utils::decPoint.isEmpty() || Utils::decPoint == u".")
        return of(text);
    QString marked;
    marked.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The index checks must come first, as they keep at() inside the text. In "1.2." the first
        // point is replaced and the last one stays.
        const bool point = text.at(i) == u'.' && i > 0 && i + 1 < text.size() &&
                           isLatinDigit(text.at(i - 1)) && isLatinDigit(text.at(i + 1));
        if (point)
            marked += Utils::decPoint;
        else
            marked += text.at(i);
    }
    return of(marked);
}

QString MarketDigits::size(const QString& text)
{
    const qsizetype blank = text.lastIndexOf(u' ');
    const QStringView unit = QStringView(text).mid(blank + 1);
    const SizeUnits& units = sizeUnits();
    const QString word = unit == u"KB"   ? units.kilobytes
                         : unit == u"MB" ? units.megabytes
                         : unit == u"GB" ? units.gigabytes
                                         : QString();
    // Without a blank the index is -1 and the whole text is taken as the unit, so a bare "KB"
    // would match; this check keeps it as it is.
    if (blank < 0 || word.isEmpty())
        return decimals(text);
    return decimals(text.left(blank + 1)) + word;
}

void MarketDigits::setSizeUnits(const QString& kilobytes, const QString& megabytes,
                                const QString& gigabytes)
{
    sizeUnits() = {kilobytes, megabytes, gigabytes};
}

QString MarketDigits::count(qint64 number)
{
    return of(QString::number(number));
}

QString MarketDigits::percentSign()
{
    return arabicIndic() ? QString(QChar(ARABIC_PERCENT_SIGN)) : QStringLiteral("%");
}

QString MarketDigits::comma()
{
    return arabicIndic() || arabicLanguage() ? QString(QChar(ARABIC_COMMA)) + u' '
                                             : QStringLiteral(", ");
}
