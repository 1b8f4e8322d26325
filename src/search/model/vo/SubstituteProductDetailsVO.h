#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "SubstituteItemVO.h"

#include <QList>
#include <QString>

// The availability answer for one pending order: its out-of-stock lines still to show, in the
// answer's order. In memory only, like its lines.
struct SubstituteProductDetailsVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(double orderId MEMBER orderId)
    Q_PROPERTY(QString orderCampaignNr MEMBER orderCampaignNr)
    Q_PROPERTY(QString orderCampaignYear MEMBER orderCampaignYear)
    Q_PROPERTY(QList<SubstituteItemVO> items MEMBER items)

public:
    double orderId = 0;
    QString orderCampaignNr = QStringLiteral("");
    QString orderCampaignYear = QStringLiteral("");
    QList<SubstituteItemVO> items;

    bool operator==(const SubstituteProductDetailsVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool SUBSTITUTE_PRODUCT_DETAILS_MEMBERS =
    RecordMembers::declare<SubstituteProductDetailsVO>({
        {"id", &SubstituteProductDetailsVO::id},
        {"orderId", &SubstituteProductDetailsVO::orderId},
        {"orderCampaignNr", &SubstituteProductDetailsVO::orderCampaignNr},
        {"orderCampaignYear", &SubstituteProductDetailsVO::orderCampaignYear},
        {"items", &SubstituteProductDetailsVO::items},
    });
