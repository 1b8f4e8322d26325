#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>

// The device as the device report names it; "DeviceInfoVO_Tbl" of the plain database.
struct DeviceInfoVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString deviceId MEMBER deviceId)
    Q_PROPERTY(QString deviceModel MEMBER deviceModel)
    Q_PROPERTY(QString deviceLocale MEMBER deviceLocale)

public:
    QString deviceId = QStringLiteral("");
    QString deviceModel = QStringLiteral("");
    QString deviceLocale = QStringLiteral("");

    bool operator==(const DeviceInfoVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool DEVICE_INFO_MEMBERS = RecordMembers::declare<DeviceInfoVO>({
    {"id", &DeviceInfoVO::id},
    {"deviceId", &DeviceInfoVO::deviceId},
    {"deviceModel", &DeviceInfoVO::deviceModel},
    {"deviceLocale", &DeviceInfoVO::deviceLocale},
});
