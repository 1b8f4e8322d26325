#pragma once

#include "core/records/RecordMembers.h"
#include "SpreadVO.h"

#include <QString>
#include <QVariant>

// One single-spread download job. spreadIndex, groupIndex and itemData are the caller's own
// values, handed back with the result so that the caller finds the row it belongs to.
struct SpreadDMVO {
    Q_GADGET
    Q_PROPERTY(QString brochureID MEMBER brochureID)
    Q_PROPERTY(QString imageSize MEMBER imageSize)
    Q_PROPERTY(QString smallImageSize MEMBER smallImageSize)
    Q_PROPERTY(int spreadIndex MEMBER spreadIndex)
    Q_PROPERTY(int groupIndex MEMBER groupIndex)
    Q_PROPERTY(QVariant itemData MEMBER itemData)
    Q_PROPERTY(SpreadVO spread MEMBER spread)

public:
    QString brochureID;
    QString imageSize;
    QString smallImageSize;
    int spreadIndex = 0;
    int groupIndex = 0;
    QVariant itemData;
    SpreadVO spread;

    bool operator==(const SpreadDMVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool SPREAD_DM_MEMBERS = RecordMembers::declare<SpreadDMVO>({
    {"brochureID", &SpreadDMVO::brochureID},
    {"imageSize", &SpreadDMVO::imageSize},
    {"smallImageSize", &SpreadDMVO::smallImageSize},
    {"spreadIndex", &SpreadDMVO::spreadIndex},
    {"groupIndex", &SpreadDMVO::groupIndex},
    {"itemData", &SpreadDMVO::itemData},
    {"spread", &SpreadDMVO::spread},
});
