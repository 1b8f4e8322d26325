/*
 * Replaces two interfaces with objects that a test fills in and reads back, without any service
 * calls. The shipping double serves one record and notes the selections made on it; the order
 * double reports one selected order. A test sets the record and the order type first, lets its
 * code run, and then reads the selections. The remaining overrides do nothing or return fixed
 * values.
 */
#pragma once

#include "core/context/Bean.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/vo/RepPendingOrderVO.h"
#include "shipping/model/IShippingAddressModel.h"
#include "shipping/model/vo/DeliveryAddressVO.h"
#include "shipping/model/vo/PickupAddressVO.h"

#include <QList>
#include <QString>

// The shipping address model as the map pop-over reads it: the pick-up list of the current
// record, and the selections it was asked for.
class RecordingShippingModel : public Bean, public IShippingAddressModel {
public:
    // The arguments of one selectShippingAddress() call, as they were passed.
    struct Selection {
        DeliveryAddressVO address;
        QString orderTyp;
        int kind = -1;
    };

    ShippingAddressVO record;
    QList<Selection> selections;

    // Replaces the whole list. The record holds QVariants, so each point is wrapped first.
    void setPoints(const QList<PickupAddressVO>& points)
    {
        QVariantList list;
        for (const PickupAddressVO& point : points)
            list.append(QVariant::fromValue(point));
        record.pickUpAddr = list;
    }

    // Points into this object, so later changes to the record show through it, and it must not
    // outlive the double.
    const ShippingAddressVO* shipAddrVO() const override { return &record; }
    const ShippingDetailsVO* shipDetlVO() const override { return nullptr; }
    void loadShippingData(const QStringList&, const QVariantMap&) override {}
    void selectShippingAddress(const DeliveryAddressVO& address, const QString& orderTyp,
                               int kind) override
    {
        // The choice is noted and nothing more: the record's selectedAddr changes through
        // setSelectedAddr() alone.
        selections.append({address, orderTyp, kind});
    }
    void updateTimeSlot(const QString&) override {}
    void getPUPAddr(const QVariantMap&) override {}
    void loadShippingDetailsData() override {}
    void mergeRepForPayment() override {}
    void saveData() override {}
    void updateAddress(const DeliveryAddressVO&) override {}
    void setSelectedAddr(const DeliveryAddressVO& address) override
    {
        record.selectedAddr = address;
    }
    void clearPupAddrArray() override { record.pupAddrArray.clear(); }
    void setDeliveryAddressType(int, const QString&) override {}
    void getData() override {}
    void resetModel() override {}
};

// The pending orders with one selected order of the given type.
class SelectedOrderState : public Bean, public IPendingOrderMergeState {
public:
    QString orderTyp = QStringLiteral("REG");

    // Builds a new order on each call, so a changed orderTyp takes effect at the next one. The
    // result is never empty, and its other fields keep their defaults.
    std::optional<RepPendingOrderVO> selectedRepPendingOrderVO() const override
    {
        RepPendingOrderVO order;
        order.orderTyp = orderTyp;
        return order;
    }
    bool isMultipleOrderSelected() const override { return false; }
    double heighestCmgnYear() const override { return 0; }
    double heighestCmgnNo() const override { return 0; }
    int repOrderId() const override { return -1; }
    void setRepOrderId(int) override {}
    bool isDirty() const override { return false; }
    void setDirty(bool) override {}
};
