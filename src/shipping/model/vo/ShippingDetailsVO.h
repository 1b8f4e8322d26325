#pragma once

#include "core/records/RecordMembers.h"
#include "core/utils/Money.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <limits>

// The delivery details the review screen shows; held in memory only, never stored.
struct ShippingDetailsVO {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(int dlvryDlayStrtCnt MEMBER dlvryDlayStrtCnt)
    Q_PROPERTY(int dlvryDlayEndCnt MEMBER dlvryDlayEndCnt)
    Q_PROPERTY(QString dsplyDlvryMsgInd MEMBER dsplyDlvryMsgInd)
    Q_PROPERTY(QString dlvryDt MEMBER dlvryDt)
    Q_PROPERTY(Money chargeAmount MEMBER chargeAmount)

public:
    int id = 0;
    // The delivery delay range in days; an end of 0 hides the range.
    int dlvryDlayStrtCnt = 0;
    int dlvryDlayEndCnt = 0;
    QString dsplyDlvryMsgInd = QStringLiteral("");
    // Already written in the market's date format.
    QString dlvryDt = QStringLiteral("");
    // The service charge; unset until an answer gives one.
    Money chargeAmount = Money::fromNumber(std::numeric_limits<double>::quiet_NaN());

    bool operator==(const ShippingDetailsVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool SHIPPING_DETAILS_MEMBERS = RecordMembers::declare<ShippingDetailsVO>({
    {"id", &ShippingDetailsVO::id},
    {"dlvryDlayStrtCnt", &ShippingDetailsVO::dlvryDlayStrtCnt},
    {"dlvryDlayEndCnt", &ShippingDetailsVO::dlvryDlayEndCnt},
    {"dsplyDlvryMsgInd", &ShippingDetailsVO::dsplyDlvryMsgInd},
    {"dlvryDt", &ShippingDetailsVO::dlvryDt},
    {"chargeAmount", &ShippingDetailsVO::chargeAmount},
});
