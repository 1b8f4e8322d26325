#pragma once

#include "AddressVO.h"
#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>

// One entry of the customer lists (a customer, or a heading row before a new initial) and the
// customer a feature works for: a representative's bag line, the user record's default
// customer and the representative's own entry. Built in memory from a CustomerVO; stored only
// inside the record that holds it. The address is a copy.
struct CustomerDetailsVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString custTyp MEMBER custTyp)
    Q_PROPERTY(QString firstName MEMBER firstName)
    Q_PROPERTY(QString lastName MEMBER lastName)
    Q_PROPERTY(QString customerId MEMBER customerId)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(int isHeading MEMBER isHeading)
    Q_PROPERTY(QString mobileNo MEMBER mobileNo)
    Q_PROPERTY(QString dayPhoneNumber MEMBER dayPhoneNumber)
    Q_PROPERTY(QString eveningPhoneNumber MEMBER eveningPhoneNumber)
    Q_PROPERTY(QString dytmStdPhonCd MEMBER dytmStdPhonCd)
    Q_PROPERTY(QString mobileStdPhonCd MEMBER mobileStdPhonCd)
    Q_PROPERTY(QString evngStdPhonCd MEMBER evngStdPhonCd)
    Q_PROPERTY(QString emailAddrTxt MEMBER emailAddrTxt)
    Q_PROPERTY(int inSync MEMBER inSync)
    Q_PROPERTY(QString repAcctNr MEMBER repAcctNr)
    Q_PROPERTY(AddressVO addressVO MEMBER addressVO)
    Q_PROPERTY(int recordId MEMBER recordId STORED false)

public:
    QString custTyp = QStringLiteral("");
    QString firstName = QStringLiteral("");
    QString lastName = QStringLiteral("");
    // "" for a heading row or a customer not yet sent; "0" for the representative's own entry.
    QString customerId = QStringLiteral("");
    QString displayName = QStringLiteral("");
    int isHeading = 0;
    QString mobileNo = QStringLiteral("");
    QString dayPhoneNumber = QStringLiteral("");
    QString eveningPhoneNumber = QStringLiteral("");
    QString dytmStdPhonCd = QStringLiteral("");
    QString mobileStdPhonCd = QStringLiteral("");
    QString evngStdPhonCd = QStringLiteral("");
    QString emailAddrTxt = QStringLiteral("");
    int inSync = 0;
    QString repAcctNr = QStringLiteral("");
    AddressVO addressVO;
    // The stored row of the customer record the entry was made from: customers not yet sent
    // share the empty customer id, and this tells them apart.
    int recordId = 0;

    bool operator==(const CustomerDetailsVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool CUSTOMER_DETAILS_MEMBERS = RecordMembers::declare<CustomerDetailsVO>({
    {"id", &CustomerDetailsVO::id},
    {"custTyp", &CustomerDetailsVO::custTyp},
    {"firstName", &CustomerDetailsVO::firstName},
    {"lastName", &CustomerDetailsVO::lastName},
    {"customerId", &CustomerDetailsVO::customerId},
    {"displayName", &CustomerDetailsVO::displayName},
    {"isHeading", &CustomerDetailsVO::isHeading},
    {"mobileNo", &CustomerDetailsVO::mobileNo},
    {"dayPhoneNumber", &CustomerDetailsVO::dayPhoneNumber},
    {"eveningPhoneNumber", &CustomerDetailsVO::eveningPhoneNumber},
    {"dytmStdPhonCd", &CustomerDetailsVO::dytmStdPhonCd},
    {"mobileStdPhonCd", &CustomerDetailsVO::mobileStdPhonCd},
    {"evngStdPhonCd", &CustomerDetailsVO::evngStdPhonCd},
    {"emailAddrTxt", &CustomerDetailsVO::emailAddrTxt},
    {"inSync", &CustomerDetailsVO::inSync},
    {"repAcctNr", &CustomerDetailsVO::repAcctNr},
    {"addressVO", &CustomerDetailsVO::addressVO},
    {"recordId", &CustomerDetailsVO::recordId},
});
