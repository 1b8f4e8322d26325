#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"
#include "OfferItemVO.h"

#include <QDateTime>
#include <QList>
#include <QString>

// An offer the representative can add to a pending order: its texts, the section and class
// that decide where it is listed, its availability and its lines. Stored in the plain
// database, its lines kept whole inside its own row. Held by value: the offers model keeps the
// loaded list and saves a changed offer back itself.
struct OfferVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString offrId MEMBER offrId)
    Q_PROPERTY(int isAvailable MEMBER isAvailable)
    Q_PROPERTY(QString offrTyp MEMBER offrTyp)
    Q_PROPERTY(int frcOffrInd MEMBER frcOffrInd)
    Q_PROPERTY(QString offrItemBuyTyp MEMBER offrItemBuyTyp)
    Q_PROPERTY(QDateTime offrFromDt MEMBER offrFromDt)
    Q_PROPERTY(QDateTime offrToDt MEMBER offrToDt)
    Q_PROPERTY(QDateTime offrExpDt MEMBER offrExpDt)
    Q_PROPERTY(double avlblQty MEMBER avlblQty)
    Q_PROPERTY(double strtCmpgnYrNr MEMBER strtCmpgnYrNr)
    Q_PROPERTY(double strtCmpgnNr MEMBER strtCmpgnNr)
    Q_PROPERTY(QString offrClsfctnTyp MEMBER offrClsfctnTyp)
    Q_PROPERTY(double offrItemGetQty MEMBER offrItemGetQty)
    Q_PROPERTY(double offrItemBuyAmt MEMBER offrItemBuyAmt)
    Q_PROPERTY(int offrPriortyNr MEMBER offrPriortyNr)
    Q_PROPERTY(int offrInetPriortyNr MEMBER offrInetPriortyNr)
    Q_PROPERTY(QString offrSmImgPathTxt MEMBER offrSmImgPathTxt)
    Q_PROPERTY(QString offrLgImgPathTxt MEMBER offrLgImgPathTxt)
    Q_PROPERTY(QString offrSctnId MEMBER offrSctnId)
    Q_PROPERTY(int dsplaySoldOutInd MEMBER dsplaySoldOutInd)
    Q_PROPERTY(Money offrPrcAmt MEMBER offrPrcAmt)
    Q_PROPERTY(int offrActvInd MEMBER offrActvInd)
    Q_PROPERTY(int pymtTyp MEMBER pymtTyp)
    Q_PROPERTY(double endCmpgnNr MEMBER endCmpgnNr)
    Q_PROPERTY(double endCmpgnYrNr MEMBER endCmpgnYrNr)
    Q_PROPERTY(double tsActTyp MEMBER tsActTyp)
    Q_PROPERTY(QString offrDescTxt MEMBER offrDescTxt)
    Q_PROPERTY(QString offrSdescTxt MEMBER offrSdescTxt)
    Q_PROPERTY(QString buyPartlQlfdOffrMsgTxt MEMBER buyPartlQlfdOffrMsgTxt)
    Q_PROPERTY(QString getPartlQlfdOffrMsgTxt MEMBER getPartlQlfdOffrMsgTxt)
    Q_PROPERTY(QString offrTitlTxt MEMBER offrTitlTxt)
    Q_PROPERTY(QString imgCachePth MEMBER imgCachePth)
    Q_PROPERTY(QList<OfferItemVO> offerItems MEMBER offerItems)

public:
    static constexpr int NOT_EVALUATED = -1;
    static constexpr int UNAVAILABLE = 0;
    static constexpr int AVAILABLE = 1;

    QString offrId = QStringLiteral("");
    int isAvailable = NOT_EVALUATED;
    // Also the product type of the product-type limit.
    QString offrTyp = QStringLiteral("");
    int frcOffrInd = 0;
    QString offrItemBuyTyp = QStringLiteral("");
    QDateTime offrFromDt;
    QDateTime offrToDt;
    // Instant offers only.
    QDateTime offrExpDt;
    // Remaining quantity of an instant or clearance offer; -1 when none was given.
    double avlblQty = -1;
    double strtCmpgnYrNr = 0;
    double strtCmpgnNr = 0;
    QString offrClsfctnTyp = QStringLiteral("");
    double offrItemGetQty = 0;
    double offrItemBuyAmt = 0;
    int offrPriortyNr = 0;
    // Order within a list, ascending.
    int offrInetPriortyNr = 0;
    QString offrSmImgPathTxt = QStringLiteral("");
    QString offrLgImgPathTxt = QStringLiteral("");
    QString offrSctnId = QStringLiteral("");
    // 1 keeps the offer listed when expired or sold out.
    int dsplaySoldOutInd = 0;
    Money offrPrcAmt;
    int offrActvInd = 0;
    int pymtTyp = 0;
    double endCmpgnNr = 0;
    double endCmpgnYrNr = 0;
    // The offer's account type as a number; a text type such as "REP" is not a number.
    double tsActTyp = 0;
    QString offrDescTxt = QStringLiteral("");
    QString offrSdescTxt = QStringLiteral("");
    QString buyPartlQlfdOffrMsgTxt = QStringLiteral("");
    QString getPartlQlfdOffrMsgTxt = QStringLiteral("");
    QString offrTitlTxt = QStringLiteral("");
    QString imgCachePth = QStringLiteral("");
    QList<OfferItemVO> offerItems;

    bool operator==(const OfferVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool OFFER_MEMBERS = RecordMembers::declare<OfferVO>({
    {"id", &OfferVO::id},
    {"offrId", &OfferVO::offrId},
    {"isAvailable", &OfferVO::isAvailable},
    {"offrTyp", &OfferVO::offrTyp},
    {"frcOffrInd", &OfferVO::frcOffrInd},
    {"offrItemBuyTyp", &OfferVO::offrItemBuyTyp},
    {"offrFromDt", &OfferVO::offrFromDt},
    {"offrToDt", &OfferVO::offrToDt},
    {"offrExpDt", &OfferVO::offrExpDt},
    {"avlblQty", &OfferVO::avlblQty},
    {"strtCmpgnYrNr", &OfferVO::strtCmpgnYrNr},
    {"strtCmpgnNr", &OfferVO::strtCmpgnNr},
    {"offrClsfctnTyp", &OfferVO::offrClsfctnTyp},
    {"offrItemGetQty", &OfferVO::offrItemGetQty},
    {"offrItemBuyAmt", &OfferVO::offrItemBuyAmt},
    {"offrPriortyNr", &OfferVO::offrPriortyNr},
    {"offrInetPriortyNr", &OfferVO::offrInetPriortyNr},
    {"offrSmImgPathTxt", &OfferVO::offrSmImgPathTxt},
    {"offrLgImgPathTxt", &OfferVO::offrLgImgPathTxt},
    {"offrSctnId", &OfferVO::offrSctnId},
    {"dsplaySoldOutInd", &OfferVO::dsplaySoldOutInd},
    {"offrPrcAmt", &OfferVO::offrPrcAmt},
    {"offrActvInd", &OfferVO::offrActvInd},
    {"pymtTyp", &OfferVO::pymtTyp},
    {"endCmpgnNr", &OfferVO::endCmpgnNr},
    {"endCmpgnYrNr", &OfferVO::endCmpgnYrNr},
    {"tsActTyp", &OfferVO::tsActTyp},
    {"offrDescTxt", &OfferVO::offrDescTxt},
    {"offrSdescTxt", &OfferVO::offrSdescTxt},
    {"buyPartlQlfdOffrMsgTxt", &OfferVO::buyPartlQlfdOffrMsgTxt},
    {"getPartlQlfdOffrMsgTxt", &OfferVO::getPartlQlfdOffrMsgTxt},
    {"offrTitlTxt", &OfferVO::offrTitlTxt},
    {"imgCachePth", &OfferVO::imgCachePth},
    {"offerItems", &OfferVO::offerItems},
});
