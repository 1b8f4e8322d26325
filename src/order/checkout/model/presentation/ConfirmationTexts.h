#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

class AppConfigModel;
struct PricingDetailsVO;

// The texts of the order confirmation that follow rules of their own: the header sentence,
// the submission date-time and the page-load data of the purchase.
class ConfirmationTexts {
public:
    // Every "{cmpgnNr}" becomes campaignLabel, the number, " - " and the submission date's
    // year; every "{ordType}" the order type label; the first "{ordSubDate}" the date-time.
    static QString header(const QString& pattern, const QString& campaignLabel, double cmpgnNr,
                          const QDateTime& submitted, const QString& orderTypeLabel,
                          const QString& dateTime);
    // The submission date in the market's date pattern, ", " and its time; "" without a date.
    static QString dateTime(const QDateTime& submitted, const AppConfigModel* config);
    // {shippingAmt, taxAmt, [products], [orderId], [orderCount]} of the pricing; orderId and
    // orderCount in market "US" only.
    static QVariantMap pageLoadData(const PricingDetailsVO& pricing, const QString& marketCode);
};
