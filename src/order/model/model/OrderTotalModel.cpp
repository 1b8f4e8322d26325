/*
 * Asks the gateway for the totals of one order and passes the result on as an event, storing
 * nothing. loadOrderTotal builds the request in the form the configured service version expects,
 * and onAnswer turns the answer into REP_ORDER_TOTAL_LOADED or REP_ORDER_TOTAL_NOT_FOUND.
 * singleOrderFields and requestedOrderId are a pair: one writes the order id in either form and
 * the other reads it back, so a change to one needs the same change in the other. The pricing
 * model builds its single-order requests with singleOrderFields too.
 */
#include "OrderTotalModel.h"

#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/service/IServiceDirectory.h"
#include "order/model/events/RepPendingOrderModelEvent.h"

#include <stdexcept>

QVariantMap OrderTotalModel::singleOrderFields(const RepPendingOrderVO& order,
                                               const QString& version)
{
    QVariantMap fields{{QStringLiteral("orderCampaignYear"), order.cmpgnYrNr},
                       {QStringLiteral("orderCampaignNr"), order.cmpgnNr}};
    // The version is compared as a number. For order 77, version 4 sends ordIdList [{ordId: 77,
    // rowNr: "1", ...}] and no top-level orderId; other versions send orderId 77 and no list.
    if (JsConv::toNumber(version) == 4)
        fields.insert(
            QStringLiteral("ordIdList"),
            QVariantList{QVariantMap{{QStringLiteral("orderCampaignYear"), order.cmpgnYrNr},
                                     {QStringLiteral("orderCampaignNr"), order.cmpgnNr},
                                     {QStringLiteral("ordId"), order.ordId},
                                     {QStringLiteral("rowNr"), QStringLiteral("1")}}});
    else
        fields.insert(QStringLiteral("orderId"), order.ordId);
    return fields;
}

void OrderTotalModel::loadOrderTotal(const RepPendingOrderVO& order)
{
    const QString version =
        directory() ? directory()->getAPIPrivateVersion(AppConstants::CALC_ORDER) : QString();
    QVariantMap fields = singleOrderFields(order, version);
    fields.insert(QStringLiteral("orderChannel"), QStringLiteral("MOBILE"));
    call(GatewayCall(CALC_ORDER, AppConstants::CALC_ORDER, QStringLiteral("order"))
             .answeredAs(QStringLiteral("order"))
             .asSignedIn()
             .readingEveryAnswer()
             .withFields(fields)
             .withErrorCode(QStringLiteral("032")));
}

// Tries the list form first, then orderId; fields with neither give an invalid QVariant.
QVariant OrderTotalModel::requestedOrderId(const QVariantMap& fields)
{
    const QVariantList list = fields.value(QStringLiteral("ordIdList")).toList();
    if (!list.isEmpty())
        return list.first().toMap().value(QStringLiteral("ordId"));
    return fields.value(QStringLiteral("orderId"));
}

// The convention has already taken the answer's token, of a refusal too. A refusal names the
// order it was asked for, so that a run of totals can tell its own from another caller's.
void OrderTotalModel::onAnswer(const GatewayAnswer& answer)
{
    setLastAction(QStringLiteral("parseOrderTotal"));
    if (answer.success) {
        bus()->raise(RepPendingOrderModelEvent::REP_ORDER_TOTAL_LOADED, answer.body.toVariantMap());
        return;
    }
    bus()->raise(RepPendingOrderModelEvent::REP_ORDER_TOTAL_NOT_FOUND,
                 QVariantMap{{QStringLiteral("code"), answer.code},
                             {QStringLiteral("message"), answer.msg},
                             {QStringLiteral("orderId"), requestedOrderId(answer.call.fields)}});
}
