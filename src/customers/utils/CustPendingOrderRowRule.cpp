/*
 * Turns one pending order and the screen's label texts into the ready-made strings a list row
 * binds to, leaving currency, date and digit formatting to the shared utilities.
 */
#include "CustPendingOrderRowRule.h"

#include "core/records/JsConv.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "customers/model/vo/CustPendingOrderVO.h"

// A label missing from texts reads as an empty string, so the row is still built. Only the
// campaign numbers pass through MarketDigits, not the label before them.
QVariantMap CustPendingOrderRowRule::rowOf(const QVariant& value, const QVariantMap& texts)
{
    if (!value.canConvert<CustPendingOrderVO>())
        return {};
    const auto order = value.value<CustPendingOrderVO>();
    // The status is compared without regard to case, so "NEW" and "New" both bring the label.
    const QString newText = order.custStatus.toLower() == QLatin1String("new")
                                ? texts.value(QStringLiteral("newTxt")).toString()
                                : QString();
    // An en dash between campaign and year.
    const QString campaign =
        texts.value(QStringLiteral("campaignText")).toString() +
        MarketDigits::of(JsConv::numberToText(order.cmpgnNr) + QStringLiteral(" \u2013 ") +
                         JsConv::numberToText(order.cmpgnYrNr));
    // An order without a price shows a formatted zero instead of an empty field.
    const QString price = order.ordPrice.isValid() ? Utils::getLocaleCurrency(order.ordPrice)
                                                   : Utils::getLocaleCurrency(0.0);
    return {{QStringLiteral("title"), order.frstNm + u' ' + order.lastNm},
            {QStringLiteral("newText"), newText},
            {QStringLiteral("dateText"),
             Utils::getFormattedDate(order.ordDate,
                                     texts.value(QStringLiteral("dateformat")).toString())},
            {QStringLiteral("campaignText"), campaign},
            {QStringLiteral("channelText"),
             texts.value(QStringLiteral("channelText")).toString() + u' ' + order.custOrdDsplyTyp},
            {QStringLiteral("priceText"), price},
            {QStringLiteral("invalid"), order.valid == 0}};
}
