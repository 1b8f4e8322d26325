#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantMap>

// The rules of one line row of a customer's pending order: its texts, its availability status
// by code, whether the remove control shows and whether the row is drawn enabled; the removal
// confirmation and the opening of the large product image.
// QML: CustPendingOrderDetailItemRule.rowOf(line, {itemTxt, campaignTxt, pgTxt, qtyText,
// outOfStockTxt, availableTxt, restockingSoonTxt, limitedStockTxt, mustRemovePAIGrey,
// mustRemovePAIRed})
class CustPendingOrderDetailItemRule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // {lineText, campaignText, description, pageText, brochurePrice, quantityText, priceText,
    // statusText, statusColor, indicator, removeShown, drawnEnabled, invalidShown, message,
    // imageSource}; empty for a value that holds no line. statusColor and indicator are ""
    // for an availability without a status.
    Q_INVOKABLE static QVariantMap rowOf(const QVariant& line, const QVariantMap& settings);

    // The file URL of the large twin of a stored product image: the stored address with its
    // first "/small/" made "/large/", when that names an existing file inside app storage;
    // "" for anything else.
    Q_INVOKABLE static QString largeImageUrl(const QString& imagePath);

    // The removal confirmation: its confirm button raises REMOVE_PENDING_ORDER_ITEM
    // {itemVO: line} on row, which bubbles up to the lines list; cancel, the close control or
    // a tap beside the card raise nothing. texts: {alertHeader, alertBody, btnRemoveTxt,
    // btnCancelTxt}.
    Q_INVOKABLE static void confirmRemoval(QObject* row, const QVariant& line,
                                           const QVariantMap& texts);

    // The large image of a stored product image in the in-app browser, raised on row; an
    // image outside app storage opens nothing. Returns whether the browser was asked.
    Q_INVOKABLE static bool openLargeImage(QObject* row, const QVariant& line);
};
