#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>

// One campaign the representative orders in, as the profile answer lists it. Kept only inside
// the profile row's campaigns column.
struct CampaignsVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString cmpgnNr MEMBER cmpgnNr)
    Q_PROPERTY(QString cmpgnYrNr MEMBER cmpgnYrNr)

public:
    QString cmpgnNr = QStringLiteral("");
    QString cmpgnYrNr = QStringLiteral("");

    bool operator==(const CampaignsVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool CAMPAIGNS_MEMBERS = RecordMembers::declare<CampaignsVO>({
    {"id", &CampaignsVO::id},
    {"cmpgnNr", &CampaignsVO::cmpgnNr},
    {"cmpgnYrNr", &CampaignsVO::cmpgnYrNr},
});
