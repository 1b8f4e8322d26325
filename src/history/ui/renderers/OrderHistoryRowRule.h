#pragma once

#include "history/model/vo/OrderHistoryVO.h"

#include <QString>
#include <QVariantMap>

// What one order history row shows, from the row's record and the display settings the
// screen gives every row. The row's look stays in OrderHistoryItemRenderer.
class OrderHistoryRowRule {
public:
    struct Settings {
        QString orderTxt;
        QString dateformat;
        QString brochureLabelCampaign = QStringLiteral("");
        int showPriceOrderHistory = 0;
        int showTevarPrice = 0;
        int showOrderHistory = 1;
        int showPaymentLabel = 0;
        QString marketCode;
        QString paymentTxt;
    };

    // {dateText, statusText, orderLine, campaignLine, amountText, paymentText, showPayment}:
    // an empty text is a line the row leaves out.
    static QVariantMap rowOf(const OrderHistoryVO& order, const Settings& settings);
    static QString dateTextOf(const OrderHistoryVO& order, const Settings& settings);
    static QString amountTextOf(const OrderHistoryVO& order, const Settings& settings);
};
