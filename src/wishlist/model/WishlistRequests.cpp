/*
 * Turns bag lines into the texts and maps that service requests and analytics carry. The product
 * and campaign builders share one joining helper and differ only in the text they make for each
 * line, while dates, years and item entries are formatted separately. Nothing here keeps state, so
 * the functions can be called in any order.
 */
#include "WishlistRequests.h"

#include <QStringList>

#include <functional>

namespace {
constexpr int FULL_YEAR_LENGTH = 4;
constexpr int SINGLE_DIGIT_LIMIT = 10;

// An empty list gives an empty text, and a single entry has no comma. Every pointer is
// dereferenced, so the list must hold no null line.
QString joined(const QList<WishlistItemPtr>& lines,
               const std::function<QString(const WishlistItemVO&)>& entry)
{
    QStringList entries;
    for (const WishlistItemPtr& line : lines)
        entries.append(entry(*line));
    return entries.join(QLatin1Char(','));
}

QString lineTotal(const WishlistItemVO& line)
{
    return (line.price * line.productQuantity).toText();
}
} // namespace

QString WishlistRequests::widenYear(const QString& year)
{
    return year.size() < FULL_YEAR_LENGTH ? YEAR_PREFIX + year : year;
}

QVariantMap WishlistRequests::itemEntry(const WishlistItemVO& line)
{
    return {{QStringLiteral("lineNr"), line.productID},
            {QStringLiteral("itemCampaignYear"), widenYear(line.campaignYear)},
            {QStringLiteral("itemCampaignNr"), line.campaignID},
            {QStringLiteral("qty"), line.productQuantity}};
}

QString WishlistRequests::doubleDigitFormat(int number)
{
    return number < SINGLE_DIGIT_LIMIT ? QLatin1Char('0') + QString::number(number)
                                       : QString::number(number);
}

// 5 March 2015, 9:07:03 becomes "2015/2/5 9:07:03": the month counts from 0 and only minutes and
// seconds are padded. addedAt in RepWishlistSortProxy.cpp reads a text of this same form and adds
// the 1 back.
QString WishlistRequests::dateStamp(const QDateTime& localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(date.year())
        .arg(date.month() - 1)
        .arg(date.day())
        .arg(time.hour())
        .arg(doubleDigitFormat(time.minute()), doubleDigitFormat(time.second()));
}

QString WishlistRequests::productItems(const QList<WishlistItemPtr>& lines)
{
    return joined(lines, [](const WishlistItemVO& line) {
        return QStringLiteral(";%1;%2;%3")
            .arg(line.productID)
            .arg(line.productQuantity)
            .arg(lineTotal(line));
    });
}

QString WishlistRequests::productIds(const QList<WishlistItemPtr>& lines)
{
    return joined(lines, [](const WishlistItemVO& line) { return u';' + line.productID; });
}

QString WishlistRequests::productIdsForWishlist(const QList<WishlistItemPtr>& lines)
{
    return joined(lines, [](const WishlistItemVO& line) {
        return QStringLiteral(";%1;;;;%2=%3").arg(line.productID, EVAR_12, line.campaignID);
    });
}

QString WishlistRequests::submittedProducts(const QList<WishlistItemPtr>& lines)
{
    return joined(lines, [](const WishlistItemVO& line) {
        return QStringLiteral(";%1;%2;%3;;%4=%5C%6")
            .arg(line.productID)
            .arg(line.productQuantity)
            .arg((line.price * line.productQuantity).toFixed(2), EVAR_12,
                 widenYear(line.campaignYear), line.campaignID);
    });
}

QString WishlistRequests::campaigns(const QList<WishlistItemPtr>& lines)
{
    return joined(lines, [](const WishlistItemVO& line) { return line.campaignID; });
}
