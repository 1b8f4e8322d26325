#pragma once

#include "offers/model/vo/OfferItemVO.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

// One item of an offer detail pop-over with the quantity typed for it. A single object is
// shared by every list that shows the item (buy set or get set, and all entries), so a
// quantity typed in one list is the one summed and sent. Rows keep nothing of their own.
class OfferDetailEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the add sequence.")
    Q_PROPERTY(QString quantity READ quantity NOTIFY quantityChanged)
    Q_PROPERTY(QVariantMap product READ product CONSTANT)
    Q_PROPERTY(QString priceText READ priceText CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
public:
    OfferDetailEntry(const OfferItemVO& item, QObject* parent);

    const OfferItemVO& item() const { return m_item; }
    QString quantity() const { return m_quantity; }
    void setQuantity(const QString& text);
    // The quantity text read as a number; anything unreadable counts as 0.
    int amount() const;
    QVariantMap product() const;
    QString priceText() const;
    // The item's image address when it is http or https or a packaged picture; empty otherwise.
    QString imageUrl() const;

Q_SIGNALS:
    void quantityChanged();

private:
    OfferItemVO m_item;
    QString m_quantity = QStringLiteral("0");
};
