#pragma once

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
