#pragma once

#include "AddressVO.h"
#include "StoredRecord.h"

#include <QString>

// One entry of the customer lists and the customer a feature works for: a representative's
// bag line, the user record's default customer and the representative's own entry. Built in
// memory from a CustomerVO; stored only inside the record that holds it.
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

public:
    // "AN" added by the representative, "AE" registered by the customer.
    QString custTyp = QStringLiteral("");
    QString firstName = QStringLiteral("");
    QString lastName = QStringLiteral("");
    // The gateway's id; "" for a heading row or a customer not yet sent, "0" for the
    // representative's own entry.
    QString customerId = QStringLiteral("");
    // First name, a blank, last name; the initial on a heading row.
    QString displayName = QStringLiteral("");
    int isHeading = 0;
    QString mobileNo = QStringLiteral("");
    QString dayPhoneNumber = QStringLiteral("");
    QString eveningPhoneNumber = QStringLiteral("");
    QString dytmStdPhonCd = QStringLiteral("");
    QString mobileStdPhonCd = QStringLiteral("");
    QString evngStdPhonCd = QStringLiteral("");
    QString emailAddrTxt = QStringLiteral("");
    // 1 once the gateway holds the customer, 0 while waiting to be sent.
    int inSync = 0;
    QString repAcctNr = QStringLiteral("");
    AddressVO addressVO;

    bool operator==(const CustomerDetailsVO&) const = default;
};
