#pragma once

#include "order/model/model/vo/OrderItemVO.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// The priced lines of the pricing details screen: the four sorts of its sort list and the
// texts and picture of each row. Sorts compare plain text and keep the answer's order among
// equal lines.
class PricingDetailLines {
public:
    static inline const QString BY_DATE = QStringLiteral("date");
    static inline const QString BY_CAMPAIGN = QStringLiteral("campaign");
    static inline const QString BY_NAME = QStringLiteral("name");
    static inline const QString BY_CUSTOMER = QStringLiteral("customer");
    static inline const QString PICTURE_WIDTH = QStringLiteral("240");

    // The sort's analytics link name; "" for no entry selected gives "Product".
    static QString linkName(const QString& sortId);
    // Sorts by the entry's fields; any other id, or none, by ordDetlId descending.
    static void sort(QList<OrderItemVO>& lines, const QString& sortId);

    // What every row shows alike, set by the screen from the settings and texts.
    struct RowSettings {
        QString brochurePriceTxt;
        QString representativePriceTxt;
        QString commissionPriceTxt;
        QString itemTxt;
        QString brochureLabelCampaign;
        QString qtyTxt;
        bool showBrochurePrice = false;
        bool showRepTotalPrice = false;
        bool showTotalEarning = false;
        int showProductImage = 0;
        QString productImageUrl;
        QString globalGreenText;
        QString globalYellowText;
        QString globalRedText;
        QString globalGreyText;
        bool showPaiIndicator = false;
        int showLineNr = 1;
    };
    // {lineNumber, lineNumberShown, campaign, name, quantity, availabilityShown,
    // availabilityText, availabilityColor, availabilityIcon, prices, picture, page}.
    static QVariantMap row(const OrderItemVO& line, const RowSettings& settings);
    // The shown prices in their order, each {label, value}.
    static QVariantList prices(const OrderItemVO& line, const RowSettings& settings);
    static QVariantList rows(const QList<OrderItemVO>& lines, const RowSettings& settings);
    // The row's picture: the product picture address filled in, else the brochure picture.
    static QString picture(const OrderItemVO& line, const RowSettings& settings);
};
