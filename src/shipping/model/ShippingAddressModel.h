#pragma once

#include "core/service/GatewayModel.h"
#include "forms/events/ShippingAddressEvent.h"
#include "forms/model/IPickUpPointSource.h"
#include "IShippingAddressModel.h"
#include "order/model/model/vo/RepPendingOrderVO.h"
#include "shipping/model/vo/PickupAddressVO.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <optional>

class AppConfigModel;
class CodeLookupConfigModel;
class IPendingOrderMergeState;
class IRepProfileModel;
class ISelectedOrderShipping;
class LanguageModel;
class LocalDataModel;

// The checkout's one way to the gateway about delivery: the delivery addresses of the selected
// pending order ("getDlvryAddr"), its delivery and time-slot updates ("updateDeliveryInfo"),
// the pick-up point search ("getPUPAddr"), the review screen's delivery details
// ("getShippingDetails") and payment-option merge ("mergeRepOrderPymtOptn"). It keeps the
// current delivery record, stored as the one row of "ShippingAddressVO_Tbl", and raises every
// result as a ShippingAddressEvent; it shows nothing itself.
//
// Records are values: the current record and the pick-up list are the model's own; readers get
// copies or const access. Every answer is read under the call it was sent for.
class ShippingAddressModel : public GatewayModel,
                             public IShippingAddressModel,
                             public IPickUpPointSource {
    Q_OBJECT
public:
    static inline const QString LOAD_SHIPPING_DATA = QStringLiteral("LOAD_SHIPPING_DATA");
    static inline const QString UPDATE_SHIPPING_DATA = QStringLiteral("UPDATE_SHIPPING_DATA");
    static inline const QString UPDATE_TIME_SLOT = QStringLiteral("UPDATE_TIME_SLOT");
    static inline const QString LOAD_PUP_ADDRESS = QStringLiteral("LOAD_PUP_ADDRESS");
    static inline const QString LOAD_PUP_ADDRESS_LEVEL1_2 =
        QStringLiteral("LOAD_PUP_ADDRESS_LEVEL1_2");
    static inline const QString GET_SHIPPING_DETAILS_DATA =
        QStringLiteral("GET_SHIPPING_DETAILS_DATA");
    static inline const QString GET_MERGEREP_PYMT_DATA = QStringLiteral("GET_MERGEREP_PYMT_DATA");
    static inline const QString CLASS_NAME = QStringLiteral("ShippingAddressModel");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    const ShippingAddressVO* shipAddrVO() const override;
    const ShippingDetailsVO* shipDetlVO() const override;
    // The points of the last pick-up answer.
    const QList<PickupAddressVO>& acPupAddrList() const { return m_acPupAddrList; }
    bool isMobileForm() const { return m_isMobileForm; }

    void loadShippingData(const QStringList& orderTypes, const QVariantMap& position = {}) override;
    void selectShippingAddress(const DeliveryAddressVO& address, const QString& orderTyp,
                               int kind = AppConstants::SHIPPING_ADDR) override;
    void updateTimeSlot(const QString& timeSlotCd) override;
    void getPUPAddr(const QVariantMap& values) override;
    void loadShippingDetailsData() override;
    void mergeRepForPayment() override;

    Q_INVOKABLE void saveData() override;
    void updateAddress(const DeliveryAddressVO& address) override;
    void setSelectedAddr(const DeliveryAddressVO& address) override;
    void clearPupAddrArray() override;
    void setDeliveryAddressType(int index, const QString& type) override;
    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;

    // After the outage check found no outage: the update answer that waited is read again.
    void checkOutage() override;

    bool hasShipAddress() const override { return m_shipAddr.has_value(); }
    QVariantList pupAddrArray() const override;
    QVariantList pupAddrList() const override;
    void setIsMobileForm(bool on) override { m_isMobileForm = on; }

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void beforeAnswer(const GatewayCall& call) override;
    void onCallFailed(const GatewayCall& call, const ServiceFailure& failure) override;

private:
    GatewayCall callFor(const QString& action, const QString& serviceId,
                        const QString& envelopeName, const QVariantMap& fields) const;
    std::optional<RepPendingOrderVO> selectedOrder() const;
    QVariant selectedOrderId() const;
    QVariantMap geoLocation(const QVariantMap& position) const;
    void addMarketOrderType(QVariantMap* fields) const;
    QVariantMap addressFields(const DeliveryAddressVO& address) const;
    bool inMarket(const QString& market) const;

    void readShippingData(const GatewayAnswer& answer);
    void parseShippingData(const QJsonObject& root);
    bool parseEntry(const QJsonObject& entry, QVariantList* delivery, QVariantList* pickUps);
    DeliveryAddressVO deliveryAddress(const QJsonObject& element, const QString& ordTyp);
    PickupAddressVO pickUpPoint(const QJsonObject& element);
    void refuseShippingData(const GatewayAnswer& answer);
    bool awaitsOutageCheck(const GatewayAnswer& answer);
    void readUpdate(const GatewayAnswer& answer);
    void readTimeSlot(const GatewayAnswer& answer);
    void readPickUpGroups(const GatewayAnswer& answer);
    void readPickUpPoints(const GatewayAnswer& answer);
    void readShippingDetails(const GatewayAnswer& answer);
    void readPaymentOption(const GatewayAnswer& answer);

    // {message, code} of the first error entry; a refusal without one gets the unexpected
    // error's text and code "", so a screen always has something to show.
    QVariantMap firstError(const QJsonArray& errors) const;
    QString unexpectedError() const;
    void raise(const EventKey& key, const QVariant& data = {});

    AppConfigModel* m_config = nullptr;
    CodeLookupConfigModel* m_codes = nullptr;
    LanguageModel* m_language = nullptr;
    LocalDataModel* m_local = nullptr;
    IRepProfileModel* m_profile = nullptr;
    IPendingOrderMergeState* m_orders = nullptr;
    ISelectedOrderShipping* m_orderShipping = nullptr;

    std::optional<ShippingAddressVO> m_shipAddr;
    std::optional<ShippingDetailsVO> m_shipDetl;
    QList<PickupAddressVO> m_acPupAddrList;
    bool m_isMobileForm = false;
    // The address of the delivery update in flight.
    DeliveryAddressVO m_updatedShippingAddr;
    // An update refusal that waits for the outage check.
    std::optional<GatewayAnswer> m_awaitingOutage;
};
