/*
 * Derives the checkout's display values from the app configuration, the pricing answer, the
 * pending order and the delivery step's answers. The methods keep no state: each takes its sources
 * as arguments, tolerates null pointers among them and falls back to an empty text, an empty map
 * or a default amount. The market's ordering block, reached through the settings, decides between
 * variants such as where the service fee comes from and how an address is laid out.
 */
#include "CheckoutFigures.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/utils/Utils.h"
#include "order/model/model/vo/PricingDetailsVO.h"
#include "order/model/model/vo/RepPendingOrderDetailVO.h"
#include "order/model/model/vo/RepPendingOrderVO.h"
#include "shipping/model/IShippingAddressLines.h"
#include "shipping/model/IShippingAddressModel.h"
#include "shipping/model/vo/ShippingAddressVO.h"

#include <QJsonValue>

#include <cmath>

namespace {
// A non-null result implies that config and its settings exist as well, which feeFromDeliveryStep
// relies on when it goes on to read config.
const FullRepOrderingVO* orderingOf(const AppConfigModel* config)
{
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

// Presence decides, not content: if name is in the map with an empty value, that empty text is
// returned and other is not consulted.
QString either(const QVariantMap& data, const QString& name, const QString& other)
{
    return (data.contains(name) ? data.value(name) : data.value(other)).toString();
}

} // namespace

QString CheckoutFigures::deadline(const QString& label, const RepPendingOrderDetailVO* detail,
                                  const AppConfigModel* config)
{
    const QString head = label + QStringLiteral(": ");
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    // The label survives a missing deadline or missing settings, so the caller gets a line like
    // "Due: " instead of nothing.
    if (!detail || !detail->endDate.isValid() || !settings)
        return head;
    return head +
           Utils::shownDateTime(detail->endDate, settings->dateFormat, settings->timePattern());
}

bool CheckoutFigures::feeFromDeliveryStep(const AppConfigModel* config)
{
    const FullRepOrderingVO* block = orderingOf(config);
    return block && block->enableOrderListOnShipping == 1 &&
           config->userVO().marketCode.toUpper() == u"PL";
}

Money CheckoutFigures::serviceFee(const PricingDetailsVO* pricing, const AppConfigModel* config,
                                  const IShippingAddressModel* shipping)
{
    // Once the delivery step is the source, the pricing's charge is not used as a fallback: a
    // missing or invalid delivery charge gives the default amount even if the pricing holds one.
    if (feeFromDeliveryStep(config)) {
        const ShippingDetailsVO* details = shipping ? shipping->shipDetlVO() : nullptr;
        return details && details->chargeAmount.isValid() ? details->chargeAmount : Money();
    }
    const QVariantMap charges = pricing ? pricing->charges.toMap() : QVariantMap();
    if (!charges.contains(QStringLiteral("chargeAmount")))
        return {};
    // An unreadable charge comes back as an invalid amount and is replaced, so callers can show or
    // add the fee without checking it.
    const Money fee = Money::fromJson(QJsonValue::fromVariant(charges.value("chargeAmount")));
    return fee.isValid() ? fee : Money();
}

QString CheckoutFigures::deliveryRange(const AppConfigModel* config, const QString& orderTyp,
                                       double cmpgnNr, const QString& cmpgnYrNr)
{
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    if (!settings)
        return {};
    const UserVO& user = config->userVO();
    const QString locale = Utils::getAppLocale(user.langCode, user.marketCode);
    const QVariantMap& answers = config->shippingUserOptions;
    // The delivery step's answers count only where the market lists delivery types; otherwise the
    // order types decide, even if answers are present.
    if (!settings->deliveryTypeList.isEmpty()) {
        const QString from = answers.value(QStringLiteral("frmDt")).toString();
        const QString to = answers.value(QStringLiteral("toDt")).toString();
        // Both ends are needed. With only frmDt filled, the code moves on to deliveryDays.
        if (!from.isEmpty() && !to.isEmpty())
            return Utils::getDateRangeString(Utils::convertISODateStringToDate(from),
                                             Utils::convertISODateStringToDate(to), locale);
        // The key's presence is enough: an empty deliveryDays is returned as "" and keeps the
        // order types from being searched.
        if (answers.contains(QStringLiteral("deliveryDays")))
            return answers.value(QStringLiteral("deliveryDays")).toString();
    }
    // The campaign year arrives as text but is compared as a number: "2024" matches a type whose
    // year is 2024. Text that is no number becomes 0.
    const double year = cmpgnYrNr.toDouble();
    for (const OrderTypeVO& type : settings->orderTypeList) {
        // Type, campaign and year must all match, and the first such entry wins. A NaN campaign
        // number equals nothing, so it finds no range.
        if (type.ordTyp == orderTyp && type.cmpgnNr == cmpgnNr && type.cmpgnYrNr == year)
            return Utils::getDateRangeString(type.dlvryFromDt, type.dlvryToDt, locale);
    }
    return {};
}

QString CheckoutFigures::representativeName(const AppConfigModel* config)
{
    if (!config)
        return {};
    return Utils::fieldOf(config->userVO().repDummyCustomer, QStringLiteral("displayName"))
        .toString();
}

QString CheckoutFigures::shipToAddress(const RepPendingOrderVO& order, const AppConfigModel* config,
                                       const IShippingAddressLines* lines)
{
    // The address is held in a QVariant, and only one holding exactly a ShippingAddressVO is read.
    // An unset variant or another type gives "" instead of lines built from a default record.
    if (!lines || order.shippingAddressVO.metaType() != QMetaType::fromType<ShippingAddressVO>())
        return {};
    const FullRepOrderingVO* block = orderingOf(config);
    return lines->shownLines(order.shippingAddressVO.value<ShippingAddressVO>().selectedAddr,
                             block && block->enableViewSortPUPAddr == 1);
}

QVariantMap CheckoutFigures::discountMeter(const FullRepOrderingVO& block, const QVariant& discount,
                                           const Money& orderTotal,
                                           const std::function<QString(const QString&)>& text)
{
    // Model 1 hands discount on untouched, while model 2 rebuilds it below. Any other setting
    // means no meter.
    const int model = block.discountMeterModel;
    if (model != 1 && model != 2)
        return {};
    QVariant data = discount;
    if (model == 2) {
        const QVariantMap source = discount.toMap();
        QVariantMap copied;
        // Only these keys are carried over, and one missing from the source stays missing instead
        // of turning into an empty value. The source's own lvlCur is left behind, because the
        // formatted order total takes its place.
        for (const char* name : {"lvl1ToAchieve", "lvl1Perc", "lvlCurPerc"}) {
            if (source.contains(QLatin1String(name)))
                copied.insert(QLatin1String(name), source.value(QLatin1String(name)));
        }
        copied.insert(QStringLiteral("lvlCur"), Utils::getLocaleCurrency(orderTotal));
        data = copied;
    }
    return {{QStringLiteral("model"), model},
            {QStringLiteral("data"), data},
            {QStringLiteral("nextSalesTargetMessage"),
             text(QStringLiteral("dmc_next_award_sales_txt"))},
            {QStringLiteral("qualifyingTotalMessage"),
             text(QStringLiteral("dmc_qualifying_disc_total"))},
            {QStringLiteral("marketConfigMessage"), text(QStringLiteral("dmc_description"))},
            {QStringLiteral("lowerLimit"), block.discountMeterLowerLimit},
            {QStringLiteral("upperLimit"), block.discountMeterUpperLimit}};
}

QVariantMap CheckoutFigures::errorRecord(const QVariantMap& data)
{
    return {
        {QStringLiteral("code"), either(data, QStringLiteral("code"), QStringLiteral("errCode"))},
        {QStringLiteral("message"),
         either(data, QStringLiteral("message"), QStringLiteral("desc"))}};
}
