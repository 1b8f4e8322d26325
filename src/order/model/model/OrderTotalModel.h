#pragma once

#include "core/service/GatewayModel.h"
#include "IOrderTotalModel.h"
#include "order/model/model/vo/RepPendingOrderVO.h"

// The totals of one pending order ("calcOrder" in its plain single-order form). It keeps no
// totals: the answer goes out whole as REP_ORDER_TOTAL_LOADED, a refusal as
// REP_ORDER_TOTAL_NOT_FOUND, and the callers apply it through the pending order model.
class OrderTotalModel : public GatewayModel, public IOrderTotalModel {
    Q_OBJECT
public:
    static inline const QString CALC_ORDER = QStringLiteral("calc_order");

    using GatewayModel::GatewayModel;

    void loadOrderTotal(const RepPendingOrderVO& order) override;

    // The one order's members of a "calcOrder" request: with version 4 a one-entry ordIdList
    // (rowNr the text "1"), else orderId; the order's campaign at the top in both.
    static QVariantMap singleOrderFields(const RepPendingOrderVO& order, const QString& version);
    // The order id a request's fields name, in either form.
    static QVariant requestedOrderId(const QVariantMap& fields);

protected:
    void onAnswer(const GatewayAnswer& answer) override;
};
