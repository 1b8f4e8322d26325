#pragma once

#include "configuration/model/vo/OrderTypeVO.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "customers/model/vo/CustPendingOrderDetailVO.h"
#include "customers/model/vo/CustPendingOrderVO.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// The rules of the customer pending order detail: which lines block the acceptance, which
// validation entry belongs to an order type, how its results change the lines, the order of
// the rejection reasons, and the records the screen builds from an order and its detail.
class CustPendingOrderDetailRule {
public:
    // What an application of validation results needs from the app.
    struct Translations {
        // The representative's text for a service error code and message.
        std::function<QString(const QString& code, const QString& message)> errorText;
        // The market's availability code of the service's one.
        std::function<QString(const QString& code)> paiCode;
    };

    // A line with validItem 0, or "GRY" while grey lines must go, or "RED" while red ones must.
    static bool isOneItemInvalid(const CustPendingOrderDetailVO& detail, bool mustRemoveGrey,
                                 bool mustRemoveRed);

    // Equality by value: a number equals a text that reads as that number; two texts match
    // exactly; two numbers as numbers.
    static bool sameValue(const QVariant& left, const QVariant& right);

    // The first entry for the order type's type, campaign year and campaign.
    static std::optional<QVariantMap> entryFor(const QVariantList& validationList,
                                               const OrderTypeVO& orderType);

    // Applies the successful items of entry to the detail's lines, in answer order; each
    // changed line's position is appended to changed. Items that failed change nothing.
    static void applyEntry(const QVariantMap& entry, CustPendingOrderDetailVO* detail,
                           const Translations& translations, QList<int>* changed);

    // The reasons sorted by globalAttributeCode ascending as numbers (a copy).
    static QVariantList sortedReasons(QVariantList reasons);

    // The order record of a detail opened from a push message.
    static CustPendingOrderVO orderFromDetail(const CustPendingOrderDetailVO& detail);

    // The first customer of the book whose customerId equals custId as numbers.
    static std::optional<CustomerDetailsVO> customerInBook(const QList<CustomerDetailsVO>& book,
                                                           double custId);

    // The customer record of an order whose customer is not in the book.
    static CustomerDetailsVO customerOf(const CustPendingOrderVO& order,
                                        const CustPendingOrderDetailVO& detail);

    // An id as plain decimal text ("123456789", never an exponent form).
    static QString idText(double id);
};
