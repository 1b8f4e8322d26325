#pragma once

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
