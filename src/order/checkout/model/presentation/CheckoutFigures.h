#pragma once

#include "core/utils/Money.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class AppConfigModel;
class IShippingAddressLines;
class IShippingAddressModel;
struct FullRepOrderingVO;
struct PricingDetailsVO;
struct RepPendingOrderDetailVO;
struct RepPendingOrderVO;

// What the checkout's screens show alike of the order in checkout: the submission deadline,
// the service fee, the delivery range, the ship-to address and the error records.
class CheckoutFigures {
public:
    // label, ": ", then the deadline's date and time in the market's patterns; the label and
    // ": " alone without a deadline.
    static QString deadline(const QString& label, const RepPendingOrderDetailVO* detail,
                            const AppConfigModel* config);

    // In market "PL" with the order list on the delivery step, the delivery step's charge;
    // elsewhere the pricing's charges.chargeAmount. 0 when there is none.
    static Money serviceFee(const PricingDetailsVO* pricing, const AppConfigModel* config,
                            const IShippingAddressModel* shipping);
    static bool feeFromDeliveryStep(const AppConfigModel* config);

    // The delivery range: from the delivery step's dates, else its ready-made days text, else
    // the order type of the order's campaign; "" when none applies.
    static QString deliveryRange(const AppConfigModel* config, const QString& orderTyp,
                                 double cmpgnNr, const QString& cmpgnYrNr);

    // The name of the representative's own customer record, the ship-to name.
    static QString representativeName(const AppConfigModel* config);
    // The ship-to lines of the order's chosen address as the delivery step writes them, in the
    // pick-up field order where the market sorts pick-up addresses; "" without an address
    // record.
    static QString shipToAddress(const RepPendingOrderVO& order, const AppConfigModel* config,
                                 const IShippingAddressLines* lines);

    // The discount meter the market chooses: {model (1 or 2), data, nextSalesTargetMessage,
    // qualifyingTotalMessage, marketConfigMessage, lowerLimit, upperLimit}; empty for none.
    // Model 2 reads the order's brochure total (orderTotal) as its current level.
    static QVariantMap discountMeter(const FullRepOrderingVO& block, const QVariant& discount,
                                     const Money& orderTotal,
                                     const std::function<QString(const QString&)>& text);

    // An error record as {code, message}; some models send {errCode, desc}.
    static QVariantMap errorRecord(const QVariantMap& data);
};
