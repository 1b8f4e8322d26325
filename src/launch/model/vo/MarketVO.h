#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "LanguageVO.h"

#include <QList>
#include <QString>

// One market of the market list with the languages kept for it; a row of "MarketVO_Tbl".
struct MarketVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(int marketId MEMBER marketId)
    Q_PROPERTY(QString marketDisplayName MEMBER marketDisplayName)
    Q_PROPERTY(int isSelected MEMBER isSelected)
    Q_PROPERTY(QString marketCd MEMBER marketCd)
    Q_PROPERTY(QList<LanguageVO> languages MEMBER languages)

public:
    // Position within its region of the answer, counting every market of the region (also
    // those left out of the list); not unique across regions.
    int marketId = 0;
    QString marketDisplayName = QStringLiteral("");
    // 1 preselected or chosen.
    int isSelected = 0;
    // The market code of the market's last kept language.
    QString marketCd = QStringLiteral("");
    // The kept languages, in answer order.
    QList<LanguageVO> languages;

    bool operator==(const MarketVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool MARKET_MEMBERS = RecordMembers::declare<MarketVO>({
    {"id", &MarketVO::id},
    {"marketId", &MarketVO::marketId},
    {"marketDisplayName", &MarketVO::marketDisplayName},
    {"isSelected", &MarketVO::isSelected},
    {"marketCd", &MarketVO::marketCd},
    {"languages", &MarketVO::languages},
});
