#pragma once

#include "core/records/StoredRecord.h"

#include <QString>

// The group and the two API versions of one service of the service URL list; kept inside the
// service map's serviveInfoList column. A missing attribute gives "".
struct ServiceInfoVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString serviceGroup MEMBER serviceGroup)
    Q_PROPERTY(QString privateVersion MEMBER privateVersion)
    Q_PROPERTY(QString publicVersion MEMBER publicVersion)

public:
    QString name = QStringLiteral("");
    QString serviceGroup = QStringLiteral("");
    QString privateVersion = QStringLiteral("");
    QString publicVersion = QStringLiteral("");

    bool operator==(const ServiceInfoVO&) const = default;
};
