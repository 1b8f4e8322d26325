#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "DeliveryAddressVO.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The delivery choices of the selected pending order, as the delivery-address answer gives
// them, and the address finally chosen. The lists that may be absent are QVariants holding a
// QVariantList of records (DeliveryAddressVO, PickupAddressVO, PupVO, BeautyCenterAddressVO),
// null while absent, so an absent list reads back absent and an empty one empty.
struct ShippingAddressVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString orderTyp MEMBER orderTyp)
    Q_PROPERTY(QString dfltAddrLocTyp MEMBER dfltAddrLocTyp)
    Q_PROPERTY(bool tempAddrAvailable MEMBER tempAddrAvailable)
    Q_PROPERTY(bool tempPUPAvailable MEMBER tempPUPAvailable)
    // A DeliveryAddressVO, or null for none.
    Q_PROPERTY(QVariant defaultPickUpAddrs MEMBER defaultPickUpAddrs)
    Q_PROPERTY(QVariant delivAddr MEMBER delivAddr)
    Q_PROPERTY(QVariant pickUpAddr MEMBER pickUpAddr)
    Q_PROPERTY(QVariant pupAddrList MEMBER pupAddrList)
    Q_PROPERTY(QVariant pupTypeList MEMBER pupTypeList)
    Q_PROPERTY(QVariant beautyCntrList MEMBER beautyCntrList)
    Q_PROPERTY(QString selectedOrdTyp MEMBER selectedOrdTyp)
    Q_PROPERTY(QString isOrdTypSelected MEMBER isOrdTypSelected)
    Q_PROPERTY(QString selectedPymtMthdCd MEMBER selectedPymtMthdCd)
    Q_PROPERTY(DeliveryAddressVO selectedAddr MEMBER selectedAddr)
    Q_PROPERTY(QStringList restrictedOrdTyp MEMBER restrictedOrdTyp)
    Q_PROPERTY(QVariantList pupAddrArray MEMBER pupAddrArray)

public:
    // Never filled; stays empty.
    QString orderTyp = QStringLiteral("");
    QString dfltAddrLocTyp = QStringLiteral("");
    bool tempAddrAvailable = false;
    bool tempPUPAvailable = false;
    QVariant defaultPickUpAddrs;
    QVariant delivAddr;
    QVariant pickUpAddr;
    // The points of the last pick-up search.
    QVariant pupAddrList;
    QVariant pupTypeList;
    QVariant beautyCntrList;
    QString selectedOrdTyp = QStringLiteral("");
    // "Y" when selectedOrdTyp is to be pre-selected.
    QString isOrdTypSelected = QStringLiteral("");
    QString selectedPymtMthdCd = QStringLiteral("");
    DeliveryAddressVO selectedAddr;
    QStringList restrictedOrdTyp;
    // The raw group entries of the last group search: {dlvryPointGrpTxt, dlvryPointSbGrpTxt}.
    QVariantList pupAddrArray;

    bool operator==(const ShippingAddressVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool SHIPPING_ADDRESS_MEMBERS = RecordMembers::declare<ShippingAddressVO>({
    {"id", &ShippingAddressVO::id},
    {"orderTyp", &ShippingAddressVO::orderTyp},
    {"dfltAddrLocTyp", &ShippingAddressVO::dfltAddrLocTyp},
    {"tempAddrAvailable", &ShippingAddressVO::tempAddrAvailable},
    {"tempPUPAvailable", &ShippingAddressVO::tempPUPAvailable},
    {"defaultPickUpAddrs", &ShippingAddressVO::defaultPickUpAddrs},
    {"delivAddr", &ShippingAddressVO::delivAddr},
    {"pickUpAddr", &ShippingAddressVO::pickUpAddr},
    {"pupAddrList", &ShippingAddressVO::pupAddrList},
    {"pupTypeList", &ShippingAddressVO::pupTypeList},
    {"beautyCntrList", &ShippingAddressVO::beautyCntrList},
    {"selectedOrdTyp", &ShippingAddressVO::selectedOrdTyp},
    {"isOrdTypSelected", &ShippingAddressVO::isOrdTypSelected},
    {"selectedPymtMthdCd", &ShippingAddressVO::selectedPymtMthdCd},
    {"selectedAddr", &ShippingAddressVO::selectedAddr},
    {"restrictedOrdTyp", &ShippingAddressVO::restrictedOrdTyp},
    {"pupAddrArray", &ShippingAddressVO::pupAddrArray},
});
