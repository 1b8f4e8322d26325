#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"

#include <QString>

#include <limits>

// One past order of the representative, as the order history list shows it. A text without a
// value (no member in the answer) is a null QString; a number without one is NaN, an amount
// an invalid Money.
struct OrderHistoryVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString ordNr MEMBER ordNr)
    Q_PROPERTY(double ordCmpgnNr MEMBER ordCmpgnNr)
    Q_PROPERTY(double ordCmpgnYr MEMBER ordCmpgnYr)
    Q_PROPERTY(QString tevarOrdValue MEMBER tevarOrdValue)
    Q_PROPERTY(QString ordMgmtIpDt MEMBER ordMgmtIpDt)
    Q_PROPERTY(QString ordPlcmtCd MEMBER ordPlcmtCd)
    Q_PROPERTY(QString ordStusCd MEMBER ordStusCd)
    Q_PROPERTY(QString ordStusCdTxt MEMBER ordStusCdTxt)
    Q_PROPERTY(QString ordTyp MEMBER ordTyp)
    Q_PROPERTY(QString postCd MEMBER postCd)
    Q_PROPERTY(QString shpngStusCd MEMBER shpngStusCd)
    Q_PROPERTY(QString shpngStusCdTxt MEMBER shpngStusCdTxt)
    Q_PROPERTY(Money ordValue MEMBER ordValue)
    Q_PROPERTY(QString ordStusDt MEMBER ordStusDt)
    Q_PROPERTY(QString onlnOrdSbmsnDt MEMBER onlnOrdSbmsnDt)
    Q_PROPERTY(QString ordTypeLabel MEMBER ordTypeLabel)
    Q_PROPERTY(QString ordTrkgNr MEMBER ordTrkgNr)
    Q_PROPERTY(bool makePayment MEMBER makePayment)
    Q_PROPERTY(QString transAmt MEMBER transAmt)

public:
    QString ordNr;
    double ordCmpgnNr = std::numeric_limits<double>::quiet_NaN();
    double ordCmpgnYr = std::numeric_limits<double>::quiet_NaN();
    QString tevarOrdValue;
    QString ordMgmtIpDt;
    QString ordPlcmtCd = QStringLiteral("");
    QString ordStusCd = QStringLiteral("");
    QString ordStusCdTxt = QStringLiteral("");
    QString ordTyp = QStringLiteral("");
    QString postCd = QStringLiteral("");
    QString shpngStusCd = QStringLiteral("");
    QString shpngStusCdTxt = QStringLiteral("");
    Money ordValue = Money::fromDecimalText(u"");
    QString ordStusDt;
    QString onlnOrdSbmsnDt;
    QString ordTypeLabel;
    QString ordTrkgNr;
    bool makePayment = false;
    QString transAmt = QStringLiteral("");

    bool operator==(const OrderHistoryVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool ORDER_HISTORY_MEMBERS = RecordMembers::declare<OrderHistoryVO>({
    {"id", &OrderHistoryVO::id},
    {"ordNr", &OrderHistoryVO::ordNr},
    {"ordCmpgnNr", &OrderHistoryVO::ordCmpgnNr},
    {"ordCmpgnYr", &OrderHistoryVO::ordCmpgnYr},
    {"tevarOrdValue", &OrderHistoryVO::tevarOrdValue},
    {"ordMgmtIpDt", &OrderHistoryVO::ordMgmtIpDt},
    {"ordPlcmtCd", &OrderHistoryVO::ordPlcmtCd},
    {"ordStusCd", &OrderHistoryVO::ordStusCd},
    {"ordStusCdTxt", &OrderHistoryVO::ordStusCdTxt},
    {"ordTyp", &OrderHistoryVO::ordTyp},
    {"postCd", &OrderHistoryVO::postCd},
    {"shpngStusCd", &OrderHistoryVO::shpngStusCd},
    {"shpngStusCdTxt", &OrderHistoryVO::shpngStusCdTxt},
    {"ordValue", &OrderHistoryVO::ordValue},
    {"ordStusDt", &OrderHistoryVO::ordStusDt},
    {"onlnOrdSbmsnDt", &OrderHistoryVO::onlnOrdSbmsnDt},
    {"ordTypeLabel", &OrderHistoryVO::ordTypeLabel},
    {"ordTrkgNr", &OrderHistoryVO::ordTrkgNr},
    {"makePayment", &OrderHistoryVO::makePayment},
    {"transAmt", &OrderHistoryVO::transAmt},
});
