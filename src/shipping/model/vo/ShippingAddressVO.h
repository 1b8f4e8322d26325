#pragma once

#include "DeliveryAddressVO.h"
#include "StoredRecord.h"

#include <QVariant>

// The shipping choices of an order: the chosen address and, for a pick-up, the pick-up point.
struct ShippingAddressVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(DeliveryAddressVO selectedAddr MEMBER selectedAddr)
    // A DeliveryAddressVO, or null for none.
    Q_PROPERTY(QVariant defaultPickUpAddrs MEMBER defaultPickUpAddrs)

public:
    DeliveryAddressVO selectedAddr;
    QVariant defaultPickUpAddrs;
};
