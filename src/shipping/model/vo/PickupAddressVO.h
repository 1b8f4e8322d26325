/*
 * Carries one pick-up point as a plain value that is copied freely and reached by field name. Each
 * field of its own appears three times: as a Qt property, as a member with its starting value, and
 * as an entry in the member table at the end, so a new field has to be added in all three under
 * one spelling. ShippingEditRules fills such records from form data, turns them into row texts and
 * selection states, and copies them into a DeliveryAddressVO.
 */
#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/Records.h"
#include "core/records/StoredRecord.h"

#include <QString>

#include <limits>

// One pick-up point, as a delivery-address answer or a pick-up search gives it.
struct PickupAddressVO : StoredRecord {
    // Q_GADGET ends in private access, so the public label after the properties is needed for the
    // fields to be reachable.
    Q_GADGET
    Q_PROPERTY(QString addrCareOfNm MEMBER addrCareOfNm)
    Q_PROPERTY(QString addrLine1Txt MEMBER addrLine1Txt)
    Q_PROPERTY(QString addrLine2Txt MEMBER addrLine2Txt)
    Q_PROPERTY(QString addrLine3Txt MEMBER addrLine3Txt)
    Q_PROPERTY(QString addrLine4Txt MEMBER addrLine4Txt)
    Q_PROPERTY(QString addrLine5Txt MEMBER addrLine5Txt)
    Q_PROPERTY(QString addrLine6Txt MEMBER addrLine6Txt)
    Q_PROPERTY(QString addrLine7Txt MEMBER addrLine7Txt)
    Q_PROPERTY(QString addrLine8Txt MEMBER addrLine8Txt)
    Q_PROPERTY(QString addrCityNm MEMBER addrCityNm)
    Q_PROPERTY(QString cntyNm MEMBER cntyNm)
    Q_PROPERTY(QString addrPrvncNm MEMBER addrPrvncNm)
    Q_PROPERTY(QString countryNm MEMBER countryNm)
    Q_PROPERTY(QString addrStCd MEMBER addrStCd)
    Q_PROPERTY(QString addrZipCd MEMBER addrZipCd)
    Q_PROPERTY(QString addrSafeLocTxt MEMBER addrSafeLocTxt)
    Q_PROPERTY(double dlvryId MEMBER dlvryId)
    Q_PROPERTY(double latitude MEMBER latitude)
    Q_PROPERTY(double longitude MEMBER longitude)
    Q_PROPERTY(double distance MEMBER distance)
    Q_PROPERTY(QString pupTyp MEMBER pupTyp)
    Q_PROPERTY(bool stdPUPAddrSelectionInd MEMBER stdPUPAddrSelectionInd)
    Q_PROPERTY(bool tempPUPLinkAvailable MEMBER tempPUPLinkAvailable)
    Q_PROPERTY(bool isDefaultPickupAdrs MEMBER isDefaultPickupAdrs)
    Q_PROPERTY(QString errLineNr MEMBER errLineNr)
    Q_PROPERTY(QString opengHrsTxt MEMBER opengHrsTxt)
    Q_PROPERTY(QString cashOnDlvryInd MEMBER cashOnDlvryInd)

public:
    // The name of the point.
    QString addrCareOfNm = QStringLiteral("");
    // Commas may come in here as '@'; pickUpFromForm turns them back, in this line only.
    QString addrLine1Txt = QStringLiteral("");
    QString addrLine2Txt = QStringLiteral("");
    QString addrLine3Txt = QStringLiteral("");
    QString addrLine4Txt = QStringLiteral("");
    QString addrLine5Txt = QStringLiteral("");
    QString addrLine6Txt = QStringLiteral("");
    QString addrLine7Txt = QStringLiteral("");
    QString addrLine8Txt = QStringLiteral("");
    QString addrCityNm = QStringLiteral("");
    QString cntyNm = QStringLiteral("");
    QString addrPrvncNm = QStringLiteral("");
    // Shown in the row text, but not among the fields deliveryFromPickUp copies.
    QString countryNm = QStringLiteral("");
    QString addrStCd = QStringLiteral("");
    QString addrZipCd = QStringLiteral("");
    QString addrSafeLocTxt = QStringLiteral("");
    // NaN marks an unset number, which leaves 0 free as a real value, such as a latitude on the
    // equator. Test with std::isnan, because a comparison with NaN by == is false even for NaN
    // itself.
    double dlvryId = std::numeric_limits<double>::quiet_NaN();
    double latitude = std::numeric_limits<double>::quiet_NaN();
    double longitude = std::numeric_limits<double>::quiet_NaN();
    // From the searched position, as the gateway gives it.
    double distance = std::numeric_limits<double>::quiet_NaN();
    // The type code the type filter matches; null until the gateway gives one.
    QString pupTyp;
    // For the previous pick-up point this decides whether it can be selected again, unless the
    // representative is handled by the cash-on-delivery rule in pickUpRowState.
    bool stdPUPAddrSelectionInd = false;
    bool tempPUPLinkAvailable = false;
    // The representative's previous pick-up point.
    bool isDefaultPickupAdrs = false;
    // Line numbers of the order's items that cannot go to pick-up points.
    QString errLineNr = QStringLiteral("");
    QString opengHrsTxt = QStringLiteral("");
    // Only an exact "Y" lets a cash-on-delivery representative select the previous point, so a
    // point without an answer counts as not allowed.
    QString cashOnDlvryInd = QStringLiteral("N");

    // Every field, two unset reals counting as the same.
    bool operator==(const PickupAddressVO& other) const
    {
        // A defaulted comparison would not do here: two fresh records both hold NaN in latitude,
        // and NaN == NaN is false, so they would count as different.
        return Records::sameFields(*this, other);
    }
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool PICKUP_ADDRESS_MEMBERS = RecordMembers::declare<PickupAddressVO>({
    {"id", &PickupAddressVO::id},
    {"addrCareOfNm", &PickupAddressVO::addrCareOfNm},
    {"addrLine1Txt", &PickupAddressVO::addrLine1Txt},
    {"addrLine2Txt", &PickupAddressVO::addrLine2Txt},
    {"addrLine3Txt", &PickupAddressVO::addrLine3Txt},
    {"addrLine4Txt", &PickupAddressVO::addrLine4Txt},
    {"addrLine5Txt", &PickupAddressVO::addrLine5Txt},
    {"addrLine6Txt", &PickupAddressVO::addrLine6Txt},
    {"addrLine7Txt", &PickupAddressVO::addrLine7Txt},
    {"addrLine8Txt", &PickupAddressVO::addrLine8Txt},
    {"addrCityNm", &PickupAddressVO::addrCityNm},
    {"cntyNm", &PickupAddressVO::cntyNm},
    {"addrPrvncNm", &PickupAddressVO::addrPrvncNm},
    {"countryNm", &PickupAddressVO::countryNm},
    {"addrStCd", &PickupAddressVO::addrStCd},
    {"addrZipCd", &PickupAddressVO::addrZipCd},
    {"addrSafeLocTxt", &PickupAddressVO::addrSafeLocTxt},
    {"dlvryId", &PickupAddressVO::dlvryId},
    {"latitude", &PickupAddressVO::latitude},
    {"longitude", &PickupAddressVO::longitude},
    {"distance", &PickupAddressVO::distance},
    {"pupTyp", &PickupAddressVO::pupTyp},
    {"stdPUPAddrSelectionInd", &PickupAddressVO::stdPUPAddrSelectionInd},
    {"tempPUPLinkAvailable", &PickupAddressVO::tempPUPLinkAvailable},
    {"isDefaultPickupAdrs", &PickupAddressVO::isDefaultPickupAdrs},
    {"errLineNr", &PickupAddressVO::errLineNr},
    {"opengHrsTxt", &PickupAddressVO::opengHrsTxt},
    {"cashOnDlvryInd", &PickupAddressVO::cashOnDlvryInd},
});
