#pragma once

#include "core/constants/AppConstants.h"
#include "core/model/IStoredData.h"
#include "shipping/model/vo/DeliveryAddressVO.h"
#include "shipping/model/vo/ShippingAddressVO.h"
#include "shipping/model/vo/ShippingDetailsVO.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

// The delivery data of the selected pending order, as the checkout's screens reach it. Every
// result comes as a ShippingAddressEvent on the application bus.
class IShippingAddressModel : public IStoredData {
public:
    // The current delivery record; nullptr until a delivery-address answer or a restore.
    virtual const ShippingAddressVO* shipAddrVO() const = 0;
    // The details of the last shipping-details or payment-option answer; nullptr before one.
    virtual const ShippingDetailsVO* shipDetlVO() const = 0;

    // position: {latitude, longitude, distance} as texts or numbers; empty takes the
    // representative's profile. The order types do not enter the request.
    virtual void loadShippingData(const QStringList& orderTypes,
                                  const QVariantMap& position = {}) = 0;
    // kind: one of AppConstants' address kinds (SHIPPING_ADDR ... BEAUTY_CENTER_ADDR).
    virtual void selectShippingAddress(const DeliveryAddressVO& address, const QString& orderTyp,
                                       int kind = AppConstants::SHIPPING_ADDR) = 0;
    virtual void updateTimeSlot(const QString& timeSlotCd) = 0;
    // The search values travel under their own names; "loadlevel_1_2" asks for the groups.
    virtual void getPUPAddr(const QVariantMap& values) = 0;
    virtual void loadShippingDetailsData() = 0;
    virtual void mergeRepForPayment() = 0;

    virtual void saveData() = 0;
    // Appends the address to the current record's delivery addresses and saves the record.
    virtual void updateAddress(const DeliveryAddressVO& address) = 0;

    // The edits the delivery-choice pop-over makes on the current record in memory; nothing
    // happens without one. The address entered last, before it is sent:
    virtual void setSelectedAddr(const DeliveryAddressVO& address) = 0;
    // The pick-up point groups are fetched again by the next form.
    virtual void clearPupAddrArray() = 0;
    // The delivery address type of the saved address at that place of delivAddr.
    virtual void setDeliveryAddressType(int index, const QString& type) = 0;
};
