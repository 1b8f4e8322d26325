#pragma once

#include "core/context/PresentationModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

class AppConfigModel;
class CodeLookupConfigModel;
class Event;
class IPendingOrderMergeState;
class IPricingDetailModel;
class IRepProfileModel;
class IShippingAddressModel;
class LanguageModel;
class NetworkManager;

// The delivery step's presentation model: starts the load of the selected order's delivery
// choices, turns the delivery model's answers into the screen's arrival notice or an alert,
// lists the delivery time slots and forwards the chosen one. It holds no state of its own; the
// screens reach the models they read through its members. Each screen that declares one gets
// its own instance (the review screen uses it only for the delivery model).
class ShippingViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline const QString NO_PICKUP_CODE = QStringLiteral("10158");
    static inline const QString TIME_SLOT_KEY = QStringLiteral("tmsltdlvrycd");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Offline: an alert and nothing else. Otherwise the busy overlay and the load for the
    // selected order's type; the outcome arrives as an event.
    Q_INVOKABLE void loadShippingData();
    // Straight to the delivery model: no busy overlay, no connection test.
    Q_INVOKABLE void updateTimeSlot(const QString& timeSlotCd);
    // The code lookup rows of the time slots in sequence order; empty without the lookup.
    Q_INVOKABLE QVariantList getTimeSlotData() const;
    // The review screen's requests and the details they answer with ({} before one).
    Q_INVOKABLE void loadShippingDetailsData();
    Q_INVOKABLE void mergeRepForPayment();
    Q_INVOKABLE QVariantMap shippingDetails() const;

    // ---- The members the screens read ------------------------------------------------------
    IShippingAddressModel* shippingAddressModel() const { return m_shipping; }
    IRepProfileModel* repModel() const { return m_profile; }
    IPendingOrderMergeState* repPendingOrderModel() const { return m_orders; }
    IPricingDetailModel* pricingDetailModel() const { return m_pricing; }
    CodeLookupConfigModel* codeLookUpModel() const { return m_codes; }
    NetworkManager* networkManager() const { return m_network; }
    LanguageModel* languageModel() const { return m_language; }
    AppConfigModel* appConfigModel() const { return m_config; }

private:
    void onShippingAddressLoaded();
    void onShippingDataError(const Event& event);
    QString text(const QString& key) const;

    AppConfigModel* m_config = nullptr;
    CodeLookupConfigModel* m_codes = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    IShippingAddressModel* m_shipping = nullptr;
    IRepProfileModel* m_profile = nullptr;
    IPendingOrderMergeState* m_orders = nullptr;
    IPricingDetailModel* m_pricing = nullptr;
};
