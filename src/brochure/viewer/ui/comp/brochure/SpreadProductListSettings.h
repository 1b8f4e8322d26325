#pragma once

#include "configuration/model/vo/OrderTypeVO.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

// What every product row reads from its list each time it is given a product: the texts, the
// price switch, the row kind and the order types offered with the default position among them.
class SpreadProductListSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showCustList MEMBER showCustList NOTIFY changed)
    Q_PROPERTY(QString txtAdd MEMBER txtAdd NOTIFY changed)
    Q_PROPERTY(QString txtQuantity MEMBER txtQuantity NOTIFY changed)
    Q_PROPERTY(bool showPrice MEMBER showPrice NOTIFY changed)
    Q_PROPERTY(QString customerText MEMBER customerText NOTIFY changed)
    Q_PROPERTY(int defaultOrdTypeIndex MEMBER defaultOrdTypeIndex NOTIFY changed)
    // The labels of the order types, in list order.
    Q_PROPERTY(QStringList orderTypeLabels READ orderTypeLabels NOTIFY changed)
public:
    using QObject::QObject;

    void setOrderTypes(const QList<OrderTypeVO>& types)
    {
        arrOrderTypeList = types;
        Q_EMIT changed();
    }
    QStringList orderTypeLabels() const
    {
        QStringList labels;
        for (const OrderTypeVO& type : arrOrderTypeList)
            labels.append(type.ordTypLbl);
        return labels;
    }

    bool showCustList = false;
    QString txtAdd;
    QString txtQuantity;
    bool showPrice = false;
    QString customerText;
    QList<OrderTypeVO> arrOrderTypeList;
    int defaultOrdTypeIndex = 0;

Q_SIGNALS:
    void changed();
};
