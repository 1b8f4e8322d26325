#pragma once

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
