/*
 * Composes the confirmation screen's header and date text, and the data map for its page load.
 * Missing dates and numbers become empty text, so a header or map is still produced from an
 * incomplete order.
 */
#include "ConfirmationTexts.h"

#include "configuration/model/AppConfigModel.h"
#include "core/records/JsConv.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "order/model/model/vo/PricingDetailsVO.h"

#include <QStringList>

#include <cmath>

namespace {
const QString CAMPAIGN = QStringLiteral("{cmpgnNr}");
const QString ORDER_TYPE = QStringLiteral("{ordType}");
const QString SUBMISSION_DATE = QStringLiteral("{ordSubDate}");

QString numberText(double value)
{
    return std::isnan(value) ? QString() : JsConv::numberToText(value);
}
} // namespace

QString ConfirmationTexts::header(const QString& pattern, const QString& campaignLabel,
                                  double cmpgnNr, const QDateTime& submitted,
                                  const QString& orderTypeLabel, const QString& dateTime)
{
    // An invalid submission date leaves the year out but keeps the separator: label "C" with
    // campaign 5 gives "C5 - 2024" or, without a date, "C5 - ".
    const QString year =
        submitted.isValid() ? MarketDigits::count(submitted.date().year()) : QString();
    QString text = pattern;
    text.replace(CAMPAIGN, campaignLabel + MarketDigits::of(numberText(cmpgnNr)) +
                               QStringLiteral(" - ") + year);
    text.replace(ORDER_TYPE, orderTypeLabel);
    // Unlike the two placeholders above, which are replaced wherever they occur, only the first
    // submission date is filled in; a second one stays in the text as it is.
    const qsizetype first = text.indexOf(SUBMISSION_DATE);
    if (first >= 0)
        text.replace(first, SUBMISSION_DATE.size(), dateTime);
    return text;
}

QString ConfirmationTexts::dateTime(const QDateTime& submitted, const AppConfigModel* config)
{
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    if (!submitted.isValid() || !settings)
        return {};
    return Utils::shownDateTime(submitted, settings->dateFormat, settings->timePattern());
}

QVariantMap ConfirmationTexts::pageLoadData(const PricingDetailsVO& pricing,
                                            const QString& marketCode)
{
    const Money shipping = pricing.brchrPrc.isValid() ? pricing.brchrPrc : Money();
    QVariantMap data{{QStringLiteral("shippingAmt"), shipping.toFixed(2)},
                     {QStringLiteral("taxAmt"), QStringLiteral("0")}};
    QStringList products;
    QStringList ids;
    for (const OrderItemVO& line : pricing.items) {
        // Each line becomes ";lineNr;qty;total", starting with an empty field, and the lines are
        // joined by commas. Two lines read like ";A1;2;total,;B7;1;total".
        products.append(u';' + line.lineNr + u';' + QString::number(line.qty) + u';' +
                        line.repTotalPrc.toText());
        // One id is added per line, so lines of the same order repeat it, and a NaN id leaves an
        // empty entry between the commas.
        ids.append(numberText(line.ordId));
    }
    if (!products.isEmpty())
        data.insert(QStringLiteral("products"), products.join(u','));
    // Other markets stop here, without orderId and orderCount; the comparison ignores the code's
    // case.
    if (marketCode.toUpper() != u"US")
        return data;
    if (!ids.isEmpty())
        data.insert(QStringLiteral("orderId"), ids.join(u','));
    data.insert(QStringLiteral("orderCount"), numberText(pricing.totalProducts));
    return data;
}
