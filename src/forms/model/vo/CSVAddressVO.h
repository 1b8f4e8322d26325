#pragma once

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
