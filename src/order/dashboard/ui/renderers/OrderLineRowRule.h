#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantMap>

struct OrderItemVO;

// The rules of one line row of a saved order: its texts, its picture, its availability status
// by code, which controls it offers and whether it is drawn enabled. Every part is worked out
// from the line alone, so a row given another line keeps nothing of the previous one.
// QML: OrderLineRowRule.rowOf(line, {itemTxt, brochureNumText, qtyTxt, pgTxt, brochurePriceTxt,
// representativePriceTxt, commissionPriceTxt, showBrochurePrice, showRepTotalPrice,
// showTotalEarning, showPersonalUse, personalUseText, logoVisibility, mustRemovePAIGrey,
// mustRemovePAIRed, globalGreenText, globalYellowText, globalRedText, globalGreyText,
// showProductImage, productImageUrl})
class OrderLineRowRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static inline const QString RED_TEXT = QStringLiteral("#F30129");

    // {lineText, campaignText, description, customerText, quantityLabel, quantityText,
    // statusText, statusColor, indicator, personalUseShown, prices: [{label, amount}],
    // priceLabels and priceAmounts (the pairs' texts one per line),
    // validationText, invalidShown, editShown, removeShown, enabled, imageSource, pageText};
    // empty for a value that holds no line.
    Q_INVOKABLE static QVariantMap rowOf(const QVariant& line, const QVariantMap& properties);
    static QVariantMap rowOf(const OrderItemVO& line, const QVariantMap& properties);

    // The picture: the product image template with the FSC number and width 240 when the
    // market shows product images and the line has an FSC number, else the brochure picture;
    // only http/https addresses and files inside app storage, else "".
    static QString pictureOf(const OrderItemVO& line, int showProductImage,
                             const QString& productImageUrl);
    // An address the row may load: http/https, or the file URL of a path inside app storage.
    static QString safeImageSource(const QString& address);
};
