#pragma once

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
