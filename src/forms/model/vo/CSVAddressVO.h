#pragma once

#include "core/records/RecordMembers.h"

#include <QMetaType>
#include <QString>

// One entry of an address level's list, built from one line of the address reference file.
// Lives in memory and in the key/value store only, never in a table.
struct CSVAddressVO {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString PRVNC_TXT MEMBER PRVNC_TXT)
    Q_PROPERTY(QString SB_PRVNC_TXT MEMBER SB_PRVNC_TXT)
    Q_PROPERTY(QString NGHBRHD_TXT MEMBER NGHBRHD_TXT)
    Q_PROPERTY(QString STATE_TXT MEMBER STATE_TXT)
    Q_PROPERTY(QString CITY_TXT MEMBER CITY_TXT)
    Q_PROPERTY(QString ADDR_LINE2_TXT MEMBER ADDR_LINE2_TXT)
    Q_PROPERTY(QString PRVNC_CD MEMBER PRVNC_CD)
    Q_PROPERTY(QString SB_PRVNC_CD MEMBER SB_PRVNC_CD)
    Q_PROPERTY(QString NGHBRHD_CD MEMBER NGHBRHD_CD)
    Q_PROPERTY(QString STATE_CD MEMBER STATE_CD)
    Q_PROPERTY(QString CITY_CD MEMBER CITY_CD)
    Q_PROPERTY(QString PSTL_CD MEMBER PSTL_CD)
    Q_PROPERTY(QString LAT_TXT MEMBER LAT_TXT)
    Q_PROPERTY(QString LNG_TXT MEMBER LNG_TXT)
    Q_PROPERTY(QString ORDER_TYPE MEMBER ORDER_TYPE)

public:
    // Never set.
    int id = 0;
    QString PRVNC_TXT = QStringLiteral("");
    QString SB_PRVNC_TXT = QStringLiteral("");
    QString NGHBRHD_TXT = QStringLiteral("");
    QString STATE_TXT = QStringLiteral("");
    QString CITY_TXT = QStringLiteral("");
    QString ADDR_LINE2_TXT = QStringLiteral("");
    QString PRVNC_CD = QStringLiteral("");
    QString SB_PRVNC_CD = QStringLiteral("");
    QString NGHBRHD_CD = QStringLiteral("");
    QString STATE_CD = QStringLiteral("");
    QString CITY_CD = QStringLiteral("");
    QString PSTL_CD = QStringLiteral("");
    // Latitude and longitude, carried once a file with coordinates was parsed.
    QString LAT_TXT = QStringLiteral("");
    QString LNG_TXT = QStringLiteral("");
    QString ORDER_TYPE = QStringLiteral("");

    bool operator==(const CSVAddressVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool CSV_ADDRESS_MEMBERS = RecordMembers::declare<CSVAddressVO>({
    {"id", &CSVAddressVO::id},
    {"PRVNC_TXT", &CSVAddressVO::PRVNC_TXT},
    {"SB_PRVNC_TXT", &CSVAddressVO::SB_PRVNC_TXT},
    {"NGHBRHD_TXT", &CSVAddressVO::NGHBRHD_TXT},
    {"STATE_TXT", &CSVAddressVO::STATE_TXT},
    {"CITY_TXT", &CSVAddressVO::CITY_TXT},
    {"ADDR_LINE2_TXT", &CSVAddressVO::ADDR_LINE2_TXT},
    {"PRVNC_CD", &CSVAddressVO::PRVNC_CD},
    {"SB_PRVNC_CD", &CSVAddressVO::SB_PRVNC_CD},
    {"NGHBRHD_CD", &CSVAddressVO::NGHBRHD_CD},
    {"STATE_CD", &CSVAddressVO::STATE_CD},
    {"CITY_CD", &CSVAddressVO::CITY_CD},
    {"PSTL_CD", &CSVAddressVO::PSTL_CD},
    {"LAT_TXT", &CSVAddressVO::LAT_TXT},
    {"LNG_TXT", &CSVAddressVO::LNG_TXT},
    {"ORDER_TYPE", &CSVAddressVO::ORDER_TYPE},
});
