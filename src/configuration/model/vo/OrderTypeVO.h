#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantList>

#include <limits>

// One order type a representative may order in one campaign, with its deadline and delivery
// window. Kept only inside the market settings row (orderTypeList), never in a table of its own.
struct OrderTypeVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString ordTypId MEMBER ordTypId)
    Q_PROPERTY(QString ordTyp MEMBER ordTyp)
    Q_PROPERTY(QString ordTypDesc MEMBER ordTypDesc)
    Q_PROPERTY(QString ordTypLbl MEMBER ordTypLbl)
    Q_PROPERTY(double cmpgnNr MEMBER cmpgnNr)
    Q_PROPERTY(double cmpgnYrNr MEMBER cmpgnYrNr)
    Q_PROPERTY(QDateTime onlnOrdSbmsnDt MEMBER onlnOrdSbmsnDt)
    Q_PROPERTY(QDateTime dlvryFromDt MEMBER dlvryFromDt)
    Q_PROPERTY(QDateTime dlvryToDt MEMBER dlvryToDt)
    Q_PROPERTY(QStringList itemCampaignList MEMBER itemCampaignList)
    Q_PROPERTY(double calenderIndex MEMBER calenderIndex)
    Q_PROPERTY(QString dlvryDaysNr MEMBER dlvryDaysNr)
    Q_PROPERTY(int disablePup MEMBER disablePup)
    Q_PROPERTY(int disableBc MEMBER disableBc)
    Q_PROPERTY(int disableTempDlvryAddr MEMBER disableTempDlvryAddr)
    Q_PROPERTY(QVariantList calendarDates MEMBER calendarDates)

public:
    QString ordTypId = QStringLiteral("");
    QString ordTyp = QStringLiteral("");
    QString ordTypDesc = QStringLiteral("");
    QString ordTypLbl = QStringLiteral("");
    double cmpgnNr = std::numeric_limits<double>::quiet_NaN();
    double cmpgnYrNr = std::numeric_limits<double>::quiet_NaN();
    QDateTime onlnOrdSbmsnDt;
    QDateTime dlvryFromDt;
    QDateTime dlvryToDt;
    QStringList itemCampaignList;
    double calenderIndex = -1;
    QString dlvryDaysNr = QStringLiteral("");
    int disablePup = 0;
    int disableBc = 0;
    int disableTempDlvryAddr = 0;
    QVariantList calendarDates;

    bool operator==(const OrderTypeVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool ORDER_TYPE_MEMBERS = RecordMembers::declare<OrderTypeVO>({
    {"id", &OrderTypeVO::id},
    {"ordTypId", &OrderTypeVO::ordTypId},
    {"ordTyp", &OrderTypeVO::ordTyp},
    {"ordTypDesc", &OrderTypeVO::ordTypDesc},
    {"ordTypLbl", &OrderTypeVO::ordTypLbl},
    {"cmpgnNr", &OrderTypeVO::cmpgnNr},
    {"cmpgnYrNr", &OrderTypeVO::cmpgnYrNr},
    {"onlnOrdSbmsnDt", &OrderTypeVO::onlnOrdSbmsnDt},
    {"dlvryFromDt", &OrderTypeVO::dlvryFromDt},
    {"dlvryToDt", &OrderTypeVO::dlvryToDt},
    {"itemCampaignList", &OrderTypeVO::itemCampaignList},
    {"calenderIndex", &OrderTypeVO::calenderIndex},
    {"dlvryDaysNr", &OrderTypeVO::dlvryDaysNr},
    {"disablePup", &OrderTypeVO::disablePup},
    {"disableBc", &OrderTypeVO::disableBc},
    {"disableTempDlvryAddr", &OrderTypeVO::disableTempDlvryAddr},
    {"calendarDates", &OrderTypeVO::calendarDates},
});
