#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

struct RepPendingOrderVO;

// What a saved order row shows for one record and its row configuration: the titles, the
// deadline line and its colour, the price, the customer and availability lines and whether the
// select mark takes taps. Worked out when the record is assigned.
class SavedOrderRowText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static QVariantMap rowOf(const RepPendingOrderVO& order, const QVariantMap& config,
                             bool swipeRow, const QDateTime& now);
    // order: a RepPendingOrderVO; an empty map for anything else.
    Q_INVOKABLE QVariantMap rowOf(const QVariant& order, const QVariantMap& config,
                                  bool swipeRow) const;
};
