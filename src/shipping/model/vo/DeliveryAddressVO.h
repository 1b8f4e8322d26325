#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/Records.h"
#include "core/records/StoredRecord.h"

#include <QString>

#include <limits>

// One delivery address, and the common form into which pick-up points and beauty centres are
// turned before they are sent or held as the chosen address. Declared under its own table
// name; only ever stored inside a ShippingAddressVO or a pending order's row.
struct DeliveryAddressVO : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "DelivAddressVO_Tbl")
    Q_PROPERTY(QString addrLine1Txt MEMBER addrLine1Txt)
    Q_PROPERTY(QString addrLine2Txt MEMBER addrLine2Txt)
    Q_PROPERTY(QString addrLine3Txt MEMBER addrLine3Txt)
    Q_PROPERTY(QString addrLine4Txt MEMBER addrLine4Txt)
    Q_PROPERTY(QString addrLine5Txt MEMBER addrLine5Txt)
    Q_PROPERTY(QString addrLine6Txt MEMBER addrLine6Txt)
    Q_PROPERTY(QString addrLine7Txt MEMBER addrLine7Txt)
    Q_PROPERTY(QString addrLine8Txt MEMBER addrLine8Txt)
    Q_PROPERTY(double dlvryId MEMBER dlvryId)
    Q_PROPERTY(QString addrCntryCd MEMBER addrCntryCd)
    Q_PROPERTY(QString addrCityNm MEMBER addrCityNm)
    Q_PROPERTY(QString cntyNm MEMBER cntyNm)
    Q_PROPERTY(QString cntryNm MEMBER cntryNm)
    Q_PROPERTY(QString addrPrvncNm MEMBER addrPrvncNm)
    Q_PROPERTY(QString pupPhoneNr MEMBER pupPhoneNr)
    Q_PROPERTY(QString opengHrsTxt MEMBER opengHrsTxt)
    Q_PROPERTY(QString addrStCd MEMBER addrStCd)
    Q_PROPERTY(QString addrZipCd MEMBER addrZipCd)
    Q_PROPERTY(QString postcode1 MEMBER postcode1)
    Q_PROPERTY(QString region MEMBER region)
    Q_PROPERTY(QString addrSafeLocTxt MEMBER addrSafeLocTxt)
    Q_PROPERTY(QString addrLocTyp MEMBER addrLocTyp)
    Q_PROPERTY(QString addrLocTypLbl MEMBER addrLocTypLbl)
    Q_PROPERTY(QString addrCareOfNm MEMBER addrCareOfNm)
    Q_PROPERTY(QString ordCmntTxt MEMBER ordCmntTxt)
    Q_PROPERTY(bool stdDelivAddrSelectionInd MEMBER stdDelivAddrSelectionInd)
    Q_PROPERTY(bool tempDelivAddrLinkAvailable MEMBER tempDelivAddrLinkAvailable)
    Q_PROPERTY(QString timeSlotCd MEMBER timeSlotCd)
    Q_PROPERTY(QString personalNr MEMBER personalNr)
    Q_PROPERTY(QString dlvryAddrTyp MEMBER dlvryAddrTyp)
    Q_PROPERTY(QString addrPrvncCd MEMBER addrPrvncCd)
    Q_PROPERTY(QString addrLine6Cd MEMBER addrLine6Cd)
    Q_PROPERTY(QString cashOnDlvryInd MEMBER cashOnDlvryInd)
    Q_PROPERTY(QString ordTyp MEMBER ordTyp)

public:
    QString addrLine1Txt = QStringLiteral("");
    QString addrLine2Txt = QStringLiteral("");
    QString addrLine3Txt = QStringLiteral("");
    QString addrLine4Txt = QStringLiteral("");
    QString addrLine5Txt = QStringLiteral("");
    QString addrLine6Txt = QStringLiteral("");
    QString addrLine7Txt = QStringLiteral("");
    QString addrLine8Txt = QStringLiteral("");
    // The gateway's id of the address or point; a beauty centre's code as a number.
    double dlvryId = std::numeric_limits<double>::quiet_NaN();
    QString addrCntryCd = QStringLiteral("");
    QString addrCityNm = QStringLiteral("");
    QString cntyNm = QStringLiteral("");
    QString cntryNm = QStringLiteral("");
    QString addrPrvncNm = QStringLiteral("");
    QString pupPhoneNr = QStringLiteral("");
    QString opengHrsTxt = QStringLiteral("");
    QString addrStCd = QStringLiteral("");
    QString addrZipCd = QStringLiteral("");
    QString postcode1 = QStringLiteral("");
    QString region = QStringLiteral("");
    QString addrSafeLocTxt = QStringLiteral("");
    QString addrLocTyp = QStringLiteral("");
    // The label of addrLocTyp from the code lookup (the code itself without one).
    QString addrLocTypLbl = QStringLiteral("");
    // For a pick-up point: its name.
    QString addrCareOfNm = QStringLiteral("");
    QString ordCmntTxt = QStringLiteral("");
    // The gateway's markers; never sent back.
    bool stdDelivAddrSelectionInd = false;
    bool tempDelivAddrLinkAvailable = false;
    QString timeSlotCd = QStringLiteral("");
    QString personalNr = QStringLiteral("");
    QString dlvryAddrTyp = QStringLiteral("");
    QString addrPrvncCd = QStringLiteral("");
    QString addrLine6Cd = QStringLiteral("");
    // "Y" when cash on delivery is possible.
    QString cashOnDlvryInd = QStringLiteral("N");
    // The order type of the answer entry the address came from.
    QString ordTyp = QStringLiteral("");

    // Every field, two unset reals counting as the same.
    bool operator==(const DeliveryAddressVO& other) const
    {
        return Records::sameFields(*this, other);
    }
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool DELIVERY_ADDRESS_MEMBERS = RecordMembers::declare<DeliveryAddressVO>({
    {"id", &DeliveryAddressVO::id},
    {"addrLine1Txt", &DeliveryAddressVO::addrLine1Txt},
    {"addrLine2Txt", &DeliveryAddressVO::addrLine2Txt},
    {"addrLine3Txt", &DeliveryAddressVO::addrLine3Txt},
    {"addrLine4Txt", &DeliveryAddressVO::addrLine4Txt},
    {"addrLine5Txt", &DeliveryAddressVO::addrLine5Txt},
    {"addrLine6Txt", &DeliveryAddressVO::addrLine6Txt},
    {"addrLine7Txt", &DeliveryAddressVO::addrLine7Txt},
    {"addrLine8Txt", &DeliveryAddressVO::addrLine8Txt},
    {"dlvryId", &DeliveryAddressVO::dlvryId},
    {"addrCntryCd", &DeliveryAddressVO::addrCntryCd},
    {"addrCityNm", &DeliveryAddressVO::addrCityNm},
    {"cntyNm", &DeliveryAddressVO::cntyNm},
    {"cntryNm", &DeliveryAddressVO::cntryNm},
    {"addrPrvncNm", &DeliveryAddressVO::addrPrvncNm},
    {"pupPhoneNr", &DeliveryAddressVO::pupPhoneNr},
    {"opengHrsTxt", &DeliveryAddressVO::opengHrsTxt},
    {"addrStCd", &DeliveryAddressVO::addrStCd},
    {"addrZipCd", &DeliveryAddressVO::addrZipCd},
    {"postcode1", &DeliveryAddressVO::postcode1},
    {"region", &DeliveryAddressVO::region},
    {"addrSafeLocTxt", &DeliveryAddressVO::addrSafeLocTxt},
    {"addrLocTyp", &DeliveryAddressVO::addrLocTyp},
    {"addrLocTypLbl", &DeliveryAddressVO::addrLocTypLbl},
    {"addrCareOfNm", &DeliveryAddressVO::addrCareOfNm},
    {"ordCmntTxt", &DeliveryAddressVO::ordCmntTxt},
    {"stdDelivAddrSelectionInd", &DeliveryAddressVO::stdDelivAddrSelectionInd},
    {"tempDelivAddrLinkAvailable", &DeliveryAddressVO::tempDelivAddrLinkAvailable},
    {"timeSlotCd", &DeliveryAddressVO::timeSlotCd},
    {"personalNr", &DeliveryAddressVO::personalNr},
    {"dlvryAddrTyp", &DeliveryAddressVO::dlvryAddrTyp},
    {"addrPrvncCd", &DeliveryAddressVO::addrPrvncCd},
    {"addrLine6Cd", &DeliveryAddressVO::addrLine6Cd},
    {"cashOnDlvryInd", &DeliveryAddressVO::cashOnDlvryInd},
    {"ordTyp", &DeliveryAddressVO::ordTyp},
});
