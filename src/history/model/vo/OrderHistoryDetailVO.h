/*
 * Holds one past order as a copyable value that Qt's meta-object system and the record storage can
 * both read. Each column appears three times: as a property, as a member with its default, and as
 * an entry in the member table at the end, which is registered during static initialisation. A new
 * or renamed column has to be changed in all three places with the same name. The id in that table
 * is not declared here but comes from StoredRecord.
 */
#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"
#include "OrderHistoryProductItemVO.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <limits>

// The detail of one past order. Its lines are stored whole in its custProdDetl column.
struct OrderHistoryDetailVO : StoredRecord {
    // A gadget offers properties without being a QObject, so the record can be copied and has no
    // change signals. The macro leaves the access private, which is why public is stated again
    // before the members.
    Q_GADGET
    Q_PROPERTY(double cmpgnNr MEMBER cmpgnNr)
    Q_PROPERTY(QDateTime dateRecieved MEMBER dateRecieved)
    Q_PROPERTY(QDateTime ordDate MEMBER ordDate)
    Q_PROPERTY(QString ordNr MEMBER ordNr)
    Q_PROPERTY(QString ordPlacementChnl MEMBER ordPlacementChnl)
    Q_PROPERTY(QString ordTyp MEMBER ordTyp)
    Q_PROPERTY(QString ordTypLbl MEMBER ordTypLbl)
    Q_PROPERTY(QString ordStus MEMBER ordStus)
    Q_PROPERTY(QString ordStusLbl MEMBER ordStusLbl)
    Q_PROPERTY(Money ordAmount MEMBER ordAmount)
    Q_PROPERTY(int totalProducts MEMBER totalProducts)
    Q_PROPERTY(QString addressStr MEMBER addressStr)
    Q_PROPERTY(QString invcLnk MEMBER invcLnk)
    Q_PROPERTY(bool estPricingAvlbl MEMBER estPricingAvlbl)
    Q_PROPERTY(Money discntAmnt MEMBER discntAmnt)
    Q_PROPERTY(bool isReturnError MEMBER isReturnError)
    Q_PROPERTY(QString returnErrorMsg MEMBER returnErrorMsg)
    Q_PROPERTY(QString ordTrkgNr MEMBER ordTrkgNr)
    Q_PROPERTY(QDateTime dlvryFromDt MEMBER dlvryFromDt)
    Q_PROPERTY(QDateTime wrhsLastColctnDt MEMBER wrhsLastColctnDt)
    Q_PROPERTY(QString opengHrsTxt MEMBER opengHrsTxt)
    Q_PROPERTY(QList<OrderHistoryProductItemVO> custProdDetl MEMBER custProdDetl)

public:
    // Starts as NaN, so an unset number differs from a real 0. Test it with std::isnan, since NaN
    // is unequal even to itself.
    double cmpgnNr = std::numeric_limits<double>::quiet_NaN();
    // The dates start invalid, so check isValid before formatting one.
    QDateTime dateRecieved;
    QDateTime ordDate;
    // The only string declared here without an initialiser, so it starts null, while the others
    // start empty but not null; isEmpty is true for both, isNull only for this one.
    QString ordNr;
    QString ordPlacementChnl = QStringLiteral("");
    QString ordTyp = QStringLiteral("");
    QString ordTypLbl = QStringLiteral("");
    QString ordStus = QStringLiteral("");
    QString ordStusLbl = QStringLiteral("");
    Money ordAmount;
    // A column of its own: nothing here keeps it in step with the length of custProdDetl.
    int totalProducts = 0;
    QString addressStr = QStringLiteral("");
    QString invcLnk = QStringLiteral("");
    bool estPricingAvlbl = false;
    Money discntAmnt;
    bool isReturnError = false;
    QString returnErrorMsg = QStringLiteral("");
    QString ordTrkgNr = QStringLiteral("");
    QDateTime dlvryFromDt;
    QDateTime wrhsLastColctnDt;
    QString opengHrsTxt = QStringLiteral("");
    // Held by value, so copying the record copies its lines too; Qt shares the list's data until
    // one copy is changed.
    QList<OrderHistoryProductItemVO> custProdDetl;

    // Compares the base record and every member, including the lines in their order, so the line
    // type needs an equality operator as well. A new member is included automatically.
    bool operator==(const OrderHistoryDetailVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool ORDER_HISTORY_DETAIL_MEMBERS = RecordMembers::declare<OrderHistoryDetailVO>({
    {"id", &OrderHistoryDetailVO::id},
    {"cmpgnNr", &OrderHistoryDetailVO::cmpgnNr},
    {"dateRecieved", &OrderHistoryDetailVO::dateRecieved},
    {"ordDate", &OrderHistoryDetailVO::ordDate},
    {"ordNr", &OrderHistoryDetailVO::ordNr},
    {"ordPlacementChnl", &OrderHistoryDetailVO::ordPlacementChnl},
    {"ordTyp", &OrderHistoryDetailVO::ordTyp},
    {"ordTypLbl", &OrderHistoryDetailVO::ordTypLbl},
    {"ordStus", &OrderHistoryDetailVO::ordStus},
    {"ordStusLbl", &OrderHistoryDetailVO::ordStusLbl},
    {"ordAmount", &OrderHistoryDetailVO::ordAmount},
    {"totalProducts", &OrderHistoryDetailVO::totalProducts},
    {"addressStr", &OrderHistoryDetailVO::addressStr},
    {"invcLnk", &OrderHistoryDetailVO::invcLnk},
    {"estPricingAvlbl", &OrderHistoryDetailVO::estPricingAvlbl},
    {"discntAmnt", &OrderHistoryDetailVO::discntAmnt},
    {"isReturnError", &OrderHistoryDetailVO::isReturnError},
    {"returnErrorMsg", &OrderHistoryDetailVO::returnErrorMsg},
    {"ordTrkgNr", &OrderHistoryDetailVO::ordTrkgNr},
    {"dlvryFromDt", &OrderHistoryDetailVO::dlvryFromDt},
    {"wrhsLastColctnDt", &OrderHistoryDetailVO::wrhsLastColctnDt},
    {"opengHrsTxt", &OrderHistoryDetailVO::opengHrsTxt},
    {"custProdDetl", &OrderHistoryDetailVO::custProdDetl},
});
