#pragma once

#include "profile/model/vo/RepProfileVO.h"

#include <QList>
#include <QString>
#include <QVariant>

// The representative search as other features use it: searches and the account-number
// look-up, geocoding, the device position and the shared search state. Results come as
// FindRepModelEvent events; callers wait for one before they start the next call.
class IFindRepModel {
public:
    virtual ~IFindRepModel() = default;

    // By search fields when searchFields holds a map (even an empty one), else by postal code
    // when postalCode is not empty, else around the position.
    virtual void getRepresentativeList(const QString& latitude = {}, const QString& longitude = {},
                                       const QVariant& searchFields = {},
                                       const QString& postalCode = {}) = 0;
    virtual void findSocialProfileByAccountNo(const QString& acctNr) = 0;
    // place in query form, as Utils::getAddressURLForGoogleAPI builds it.
    virtual void getGeoCode(const QString& place = {}, const QString& postalCode = {},
                            const QString& locality = {}) = 0;
    virtual void getZipCodeFromGoogle(const QString& latitude, const QString& longitude) = 0;
    virtual void getDeviceLatAndLng() = 0;

    // The rows of the last search, header rows included; the wishlist writes a list of its own.
    virtual QList<RepProfileVO> repProfileList() const = 0;
    virtual void setRepProfileList(const QList<RepProfileVO>& rows) = 0;
    virtual QString latitude() const = 0;
    virtual QString longitude() const = 0;
    virtual void setLatitude(const QString& latitude) = 0;
    virtual void setLongitude(const QString& longitude) = 0;
    virtual QString searchAddress() const = 0;
    virtual void setSearchAddress(const QString& address) = 0;
    virtual QString postalCode() const = 0;
};
