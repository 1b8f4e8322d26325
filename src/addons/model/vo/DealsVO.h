#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"
#include "DealsVariantsVO.h"

#include <QList>
#include <QString>

// One deal of the day, a row of DealsVO_Tbl in the plain database; its in-stock variants are
// stored inside the row. Held by value: the screens and pop-overs read copies of the model's
// list, and a pop-over writes refusal statuses only into its own copies.
struct DealsVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(int batchId MEMBER batchId)
    Q_PROPERTY(int dealId MEMBER dealId)
    Q_PROPERTY(QString productName MEMBER productName)
    Q_PROPERTY(QString profileNumber MEMBER profileNumber)
    Q_PROPERTY(QString endDate MEMBER endDate)
    Q_PROPERTY(Money retailPrice MEMBER retailPrice)
    Q_PROPERTY(Money dealPrice MEMBER dealPrice)
    Q_PROPERTY(Money customerPrice MEMBER customerPrice)
    Q_PROPERTY(double savings MEMBER savings)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString largeImage MEMBER largeImage)
    Q_PROPERTY(QString previewImage MEMBER previewImage)
    Q_PROPERTY(int isSoldOut MEMBER isSoldOut)
    Q_PROPERTY(QList<DealsVariantsVO> variants MEMBER variants)

public:
    // The batch of the deal of the day; every other batch is one of the more deals.
    static constexpr int DEAL_OF_THE_DAY = 1;

    int batchId = 0;
    int dealId = 0;
    QString productName = QStringLiteral("");
    QString profileNumber = QStringLiteral("");
    // As received.
    QString endDate = QStringLiteral("");
    Money retailPrice;
    Money dealPrice;
    Money customerPrice;
    // A percentage.
    double savings = 0;
    QString description = QStringLiteral("");
    QString largeImage = QStringLiteral("");
    QString previewImage = QStringLiteral("");
    int isSoldOut = 0;
    QList<DealsVariantsVO> variants;

    bool isDealOfTheDay() const { return batchId == DEAL_OF_THE_DAY; }

    bool operator==(const DealsVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool DEALS_MEMBERS = RecordMembers::declare<DealsVO>({
    {"id", &DealsVO::id},
    {"batchId", &DealsVO::batchId},
    {"dealId", &DealsVO::dealId},
    {"productName", &DealsVO::productName},
    {"profileNumber", &DealsVO::profileNumber},
    {"endDate", &DealsVO::endDate},
    {"retailPrice", &DealsVO::retailPrice},
    {"dealPrice", &DealsVO::dealPrice},
    {"customerPrice", &DealsVO::customerPrice},
    {"savings", &DealsVO::savings},
    {"description", &DealsVO::description},
    {"largeImage", &DealsVO::largeImage},
    {"previewImage", &DealsVO::previewImage},
    {"isSoldOut", &DealsVO::isSoldOut},
    {"variants", &DealsVO::variants},
});
