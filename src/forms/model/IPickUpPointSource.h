#pragma once

#include <QVariantList>
#include <QVariantMap>

// The pick-up points of the current order's delivery address (market PL), as the shipping
// model holds them. Implemented by the shipping model, which sits above the forms; without one
// the pick-up levels of a form stay empty.
class IPickUpPointSource {
public:
    virtual ~IPickUpPointSource() = default;

    // Whether a delivery address record of the current order is loaded.
    virtual bool hasShipAddress() const = 0;
    // The pick-up groups ({dlvryPointGrpTxt, dlvryPointSbGrpTxt: [texts]}); empty at first.
    virtual QVariantList pupAddrArray() const = 0;
    // The pick-up addresses of the last level-3 request ({dlvryId, addrCareOfNm, addrLine2Txt}).
    virtual QVariantList pupAddrList() const = 0;
    // Set before a form's own request, so its answer comes as the form's events.
    virtual void setIsMobileForm(bool on) = 0;
    // Sends the pick-up request ("getPUPAddr") with these values; "loadlevel_1_2" asks for the
    // groups, whose answer is ShippingAddressEvent PUP_ADDRESS_DATA_ARRIVED_MOBILEFORM, else
    // PUP_ADDRESS_DATA_ARRIVED_MOBILEFORM_LEVEL3.
    virtual void getPUPAddr(const QVariantMap& values) = 0;
};
