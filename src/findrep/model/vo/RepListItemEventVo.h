#pragma once

#include "core/records/RecordMembers.h"

#include <QMetaType>
#include <QString>

// What a row of the representative result list reports: a position and a ring for a map of
// one row, and the row's place in the list (header rows counted).
struct RepListItemEventVo {
    Q_GADGET
    Q_PROPERTY(QString latitude MEMBER latitude)
    Q_PROPERTY(QString longitude MEMBER longitude)
    Q_PROPERTY(qint32 itemIndex MEMBER itemIndex)
    Q_PROPERTY(qint32 rangeIndex MEMBER rangeIndex)
public:
    QString latitude = QStringLiteral("");
    QString longitude = QStringLiteral("");
    qint32 itemIndex = 0;
    qint32 rangeIndex = 0;

    bool operator==(const RepListItemEventVo&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool REP_LIST_ITEM_EVENT_MEMBERS = RecordMembers::declare<RepListItemEventVo>({
    {"latitude", &RepListItemEventVo::latitude},
    {"longitude", &RepListItemEventVo::longitude},
    {"itemIndex", &RepListItemEventVo::itemIndex},
    {"rangeIndex", &RepListItemEventVo::rangeIndex},
});

Q_DECLARE_METATYPE(RepListItemEventVo)
