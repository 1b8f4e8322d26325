#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantMap>

// The texts of one row of the customers' pending order list, from its order (a
// CustPendingOrderVO) and the five texts the screen gives every row.
// QML: CustPendingOrderRowRule.rowOf(order, {newTxt, campaignText, channelText, dateformat})
class CustPendingOrderRowRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // {title, newText, dateText, campaignText, channelText, priceText, invalid}; empty for a
    // value that holds no order.
    Q_INVOKABLE static QVariantMap rowOf(const QVariant& order, const QVariantMap& texts);
};
