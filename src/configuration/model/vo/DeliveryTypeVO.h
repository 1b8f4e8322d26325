#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

// One delivery type of the representative ("REG" is the regular delivery). Kept inside the
// market settings row (deliveryTypeList).
struct DeliveryTypeVO : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "DelivTypeVO_Tbl")
    Q_PROPERTY(QString deliveryType MEMBER deliveryType)
    Q_PROPERTY(QString deliveryTypeLabel MEMBER deliveryTypeLabel)
    Q_PROPERTY(QString deliveryDays MEMBER deliveryDays)
    Q_PROPERTY(QString deliveryFromDt MEMBER deliveryFromDt)
    Q_PROPERTY(QString deliveryToDt MEMBER deliveryToDt)
    Q_PROPERTY(QString dropdownLabel MEMBER dropdownLabel)

public:
    QString deliveryType = QStringLiteral("");
    QString deliveryTypeLabel = QStringLiteral("");
    QString deliveryDays = QStringLiteral("");
    QString deliveryFromDt = QStringLiteral("");
    QString deliveryToDt = QStringLiteral("");
    QString dropdownLabel = QStringLiteral("");

    bool operator==(const DeliveryTypeVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool DELIVERY_TYPE_MEMBERS = RecordMembers::declare<DeliveryTypeVO>({
    {"id", &DeliveryTypeVO::id},
    {"deliveryType", &DeliveryTypeVO::deliveryType},
    {"deliveryTypeLabel", &DeliveryTypeVO::deliveryTypeLabel},
    {"deliveryDays", &DeliveryTypeVO::deliveryDays},
    {"deliveryFromDt", &DeliveryTypeVO::deliveryFromDt},
    {"deliveryToDt", &DeliveryTypeVO::deliveryToDt},
    {"dropdownLabel", &DeliveryTypeVO::dropdownLabel},
});
