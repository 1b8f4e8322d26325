#pragma once

#include "core/records/RecordMembers.h"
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

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool SERVICE_INFO_MEMBERS = RecordMembers::declare<ServiceInfoVO>({
    {"id", &ServiceInfoVO::id},
    {"name", &ServiceInfoVO::name},
    {"serviceGroup", &ServiceInfoVO::serviceGroup},
    {"privateVersion", &ServiceInfoVO::privateVersion},
    {"publicVersion", &ServiceInfoVO::publicVersion},
});
