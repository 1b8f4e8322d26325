/*
 * Turns an order record and the display settings into the texts of one list row. rowOf puts the
 * map together and leaves the date and the amount, which have rules of their own, to dateTextOf
 * and amountTextOf. No state is kept here between calls.
 */
#include "OrderHistoryRowRule.h"

#include "core/records/JsConv.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"

#include <QDate>

#include <cmath>

namespace {
QString numberText(double number)
{
    // A missing number adds nothing to the campaign line, though the " - " between the two numbers
    // is still written.
    return std::isnan(number) ? QString() : JsConv::numberToText(number);
}
} // namespace

QString OrderHistoryRowRule::dateTextOf(const OrderHistoryVO& order, const Settings& settings)
{
    if (order.ordMgmtIpDt.isEmpty())
        return {};
    QDateTime date;
    // Eight characters are read as yyyyMMdd only while showOrderHistory is 0: "20240305" is then 5
    // March 2024 at midnight. Otherwise the ISO reader gets the text, and a date that can't be
    // read ends as an empty text.
    if (settings.showOrderHistory == 0 && order.ordMgmtIpDt.size() == 8)
        date = QDateTime(QDate::fromString(order.ordMgmtIpDt, QStringLiteral("yyyyMMdd")),
                         QTime(0, 0));
    else
        date = Utils::convertISODateStringToDate(order.ordMgmtIpDt);
    return date.isValid() ? Utils::getFormattedDate(date, settings.dateformat) : QString();
}

QString OrderHistoryRowRule::amountTextOf(const OrderHistoryVO& order, const Settings& settings)
{
    if (settings.showPriceOrderHistory == 0)
        return {};
    // With this setting on, ordValue is never used as a fallback: an unreadable tevarOrdValue
    // leaves the amount empty.
    if (settings.showTevarPrice != 0) {
        const Money tevar = order.tevarOrdValue.isNull()
                                ? Money::fromDecimalText(u"")
                                : Money::fromDecimalText(order.tevarOrdValue);
        return tevar.isValid() ? Utils::getLocaleCurrency(tevar) : QString();
    }
    // An amount of -1 counts as no amount, just like an invalid one; 0 is still shown.
    if (!order.ordValue.isValid() || order.ordValue == Money::fromNumber(-1))
        return {};
    return Utils::getLocaleCurrency(order.ordValue);
}

QVariantMap OrderHistoryRowRule::rowOf(const OrderHistoryVO& order, const Settings& settings)
{
    const bool thailand =
        settings.marketCode.compare(QLatin1String("TH"), Qt::CaseInsensitive) == 0;
    // The TH market shows ordTrkgNr. If the chosen number is empty, the order line is left empty
    // and the other number doesn't step in.
    const QString number = thailand ? order.ordTrkgNr : order.ordNr;
    const QString campaign = MarketDigits::of(
        settings.brochureLabelCampaign + numberText(order.ordCmpgnNr) + QStringLiteral(" - ") +
        numberText(order.ordCmpgnYr) + QLatin1Char(' ') + order.ordTypeLabel);
    // paymentText is filled for every row, so this flag alone tells whether payment is offered.
    const bool payable = settings.showPaymentLabel == 1 && order.makePayment;
    return {{QStringLiteral("dateText"), dateTextOf(order, settings)},
            {QStringLiteral("statusText"), order.shpngStusCdTxt},
            {QStringLiteral("orderLine"),
             number.isEmpty()
                 ? QString()
                 : settings.orderTxt + QStringLiteral(" #") + MarketDigits::of(number)},
            {QStringLiteral("campaignLine"), campaign},
            {QStringLiteral("amountText"), amountTextOf(order, settings)},
            {QStringLiteral("paymentText"), settings.paymentTxt},
            {QStringLiteral("showPayment"), payable}};
}
