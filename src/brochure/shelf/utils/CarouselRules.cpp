/*
 * Turns a brochure's campaign state and field map into colours, style names, label texts and
 * analytics fields. The colour, arrow and label functions branch on the same state values, so a
 * new state has to be added to all three. Nothing is stored between calls.
 */
#include "CarouselRules.h"

#include "core/utils/MarketDigits.h"

QString CarouselRules::barColor(int brochureState)
{
    if (brochureState == 0)
        return QStringLiteral("#ed008c");
    if (brochureState == -1)
        return QStringLiteral("#666666");
    return QStringLiteral("#999999");
}

QString CarouselRules::arrowStyle(int brochureState)
{
    if (brochureState == 0)
        return QStringLiteral("currentCampaignIconImage");
    if (brochureState == -1)
        return QStringLiteral("previousCampaignIconImage");
    return QStringLiteral("futureCampaignIconImage");
}

QString CarouselRules::campaignLabel(int brochureState, double campaignNumber,
                                     const QString& campaignText, const QString& pastText,
                                     const QString& futureText)
{
    // The cast drops any fraction before the digits are written: 7.9 is passed on as 7.
    const QString label =
        campaignText + QLatin1Char(' ') + MarketDigits::count(qint64(campaignNumber));
    if (brochureState == 0)
        return label;
    return label + QLatin1Char(' ') + (brochureState == -1 ? pastText : futureText);
}

QString CarouselRules::positionText(int selectedIndex, const QString& ofText, int total)
{
    // The index counts from 0 and the text from 1, so index 1 with a total of 5 reads as 2 of 5.
    return MarketDigits::count(selectedIndex + 1) + QLatin1Char(' ') + ofText + QLatin1Char(' ') +
           MarketDigits::count(total);
}

QString CarouselRules::brochureType(const QVariantMap& brochure)
{
    // Tested first, so a full download under way outranks a stored mini edition. Missing fields
    // read as 0 and end at "Full".
    if (brochure.value(QStringLiteral("isDownloadingFull")).toInt() != 0)
        return QStringLiteral("Full");
    if (brochure.value(QStringLiteral("isDownloadedMini")).toInt() != 0)
        return QStringLiteral("Mini");
    return QStringLiteral("Full");
}

QVariantMap CarouselRules::trackingFields(const QVariantMap& brochure)
{
    // The year is expected without its century and is padded to two digits: 9 becomes "2009" and
    // 14 becomes "2014".
    const int year = brochure.value(QStringLiteral("campaignYear")).toInt();
    return {{QStringLiteral("campaignYear"),
             QStringLiteral("20") + QString::number(year).rightJustified(2, QLatin1Char('0'))},
            {QStringLiteral("campaignNum"),
             QString::number(brochure.value(QStringLiteral("campaignNumber")).toDouble())},
            {QStringLiteral("brochureName"), brochure.value(QStringLiteral("title")).toString()},
            {QStringLiteral("brochureType"), brochureType(brochure)}};
}
