#pragma once

#include "StoredRecord.h"

#include <QString>

// A customer's address, stored with its customer.
struct AddressVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString custAddrTxt MEMBER custAddrTxt)
    Q_PROPERTY(QString custAddr2Txt MEMBER custAddr2Txt)
    Q_PROPERTY(QString custAddr3Txt MEMBER custAddr3Txt)
    Q_PROPERTY(QString custAddr4Txt MEMBER custAddr4Txt)
    Q_PROPERTY(QString custAddr5Txt MEMBER custAddr5Txt)
    Q_PROPERTY(QString custAddr6Txt MEMBER custAddr6Txt)
    Q_PROPERTY(QString custAddr7Txt MEMBER custAddr7Txt)
    Q_PROPERTY(QString custAddr8Txt MEMBER custAddr8Txt)
    Q_PROPERTY(QString cityNm MEMBER cityNm)
    Q_PROPERTY(QString cntyNm MEMBER cntyNm)
    Q_PROPERTY(QString prvncNm MEMBER prvncNm)
    Q_PROPERTY(QString countryNm MEMBER countryNm)
    Q_PROPERTY(QString cntyCd MEMBER cntyCd)
    Q_PROPERTY(QString stCd MEMBER stCd)
    Q_PROPERTY(QString zipCd MEMBER zipCd)
    Q_PROPERTY(QString pstlCd MEMBER pstlCd)
    Q_PROPERTY(QString addrPrvncNm MEMBER addrPrvncNm)
    Q_PROPERTY(QString addrLocTyp MEMBER addrLocTyp)
    Q_PROPERTY(QString latitude MEMBER latitude)
    Q_PROPERTY(QString longitude MEMBER longitude)
    Q_PROPERTY(QString distance MEMBER distance)
    Q_PROPERTY(QString createdAt MEMBER createdAt)
    Q_PROPERTY(QString updatedAt MEMBER updatedAt)
    Q_PROPERTY(QString altCustAddrTxt MEMBER altCustAddrTxt)
    Q_PROPERTY(QString altCustAddr2Txt MEMBER altCustAddr2Txt)
    Q_PROPERTY(QString altCityNm MEMBER altCityNm)
    Q_PROPERTY(QString altPstlCd MEMBER altPstlCd)
    Q_PROPERTY(QString altCntyCd MEMBER altCntyCd)
    Q_PROPERTY(QString altStCd MEMBER altStCd)

public:
    QString custAddrTxt = QStringLiteral("");
    QString custAddr2Txt = QStringLiteral("");
    QString custAddr3Txt = QStringLiteral("");
    QString custAddr4Txt = QStringLiteral("");
    QString custAddr5Txt = QStringLiteral("");
    QString custAddr6Txt = QStringLiteral("");
    QString custAddr7Txt = QStringLiteral("");
    QString custAddr8Txt = QStringLiteral("");
    QString cityNm = QStringLiteral("");
    QString cntyNm = QStringLiteral("");
    QString prvncNm = QStringLiteral("");
    QString countryNm = QStringLiteral("");
    QString cntyCd = QStringLiteral("");
    QString stCd = QStringLiteral("");
    QString zipCd = QStringLiteral("");
    QString pstlCd = QStringLiteral("");
    QString addrPrvncNm = QStringLiteral("");
    // "HOME" for every address this app sends.
    QString addrLocTyp = QStringLiteral("");
    QString latitude = QStringLiteral("");
    QString longitude = QStringLiteral("");
    QString distance = QStringLiteral("");
    QString createdAt = QStringLiteral("");
    QString updatedAt = QStringLiteral("");
    QString altCustAddrTxt = QStringLiteral("");
    QString altCustAddr2Txt = QStringLiteral("");
    QString altCityNm = QStringLiteral("");
    QString altPstlCd = QStringLiteral("");
    QString altCntyCd = QStringLiteral("");
    QString altStCd = QStringLiteral("");

    bool operator==(const AddressVO&) const = default;
};
