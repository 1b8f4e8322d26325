#pragma once

#include "core/context/PresentationModel.h"
#include "shipping/model/vo/DeliveryAddressVO.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class AppConfigModel;
class CodeLookupConfigModel;
class Event;
struct EventKey;
class IFindRepModel;
class IPageLoadTracker;
class IPendingOrderMergeState;
class IRepProfileModel;
class ISelectedOrderShipping;
class IShippingAddressModel;
class LanguageModel;
class NetworkManager;
struct FullRepOrderingVO;

// The delivery-choice pop-over's model: applies a change of delivery choice, runs the pick-up
// searches (direct, around the device, around a geocoded address) and turns the delivery
// model's results into view events and alerts. The rest is what the pop-over and its groups
// read: tabs, lists and the forms' fields, and the choices turned into delivery addresses.
//
// Geocoding and device answers are shared with other features: they are acted on only while a
// request of this model waits, and the first one ends the wait.
class ShippingAddressPresentationModel : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isPopUp MEMBER m_isPopUp NOTIFY stateChanged)
    Q_PROPERTY(bool isGMap MEMBER m_isGMap NOTIFY stateChanged)
    Q_PROPERTY(QVariant updatedDefaultPickupAddrs READ updatedDefaultPickupAddrsValue WRITE
                   setUpdatedDefaultPickupAddrsValue NOTIFY stateChanged)
    Q_PROPERTY(bool useDeviceLocation READ useDeviceLocation NOTIFY stateChanged)
    Q_PROPERTY(double distanceRange READ distanceRange NOTIFY stateChanged)
    Q_PROPERTY(bool isWaitingForPosition READ isWaitingForPosition NOTIFY stateChanged)
public:
    static inline const QString NO_PICKUP_CODE = QStringLiteral("10158");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    QVariant updatedDefaultPickupAddrsValue() const;
    void setUpdatedDefaultPickupAddrsValue(const QVariant& address);
    bool useDeviceLocation() const { return m_useDeviceLocation; }
    double distanceRange() const { return m_distanceRange; }
    bool isWaitingForPosition() const { return m_waiting; }

    // ---- Operations ------------------------------------------------------------------------
    // address: a DeliveryAddressVO or a map of its fields; kind one of AppConstants' kinds.
    Q_INVOKABLE void updateShippingAddress(const QVariant& address, const QString& orderTyp,
                                           int kind = 0);
    Q_INVOKABLE void getPUPAddr(const QVariantMap& searchData);
    Q_INVOKABLE void getDeviceLatLng();
    Q_INVOKABLE void getLatLong(const QString& address, const QString& postalCode, double distance);

    // ---- What the pop-over reads -----------------------------------------------------------
    Q_INVOKABLE QStringList tabList() const;
    // "delivery", "pickUp", "beauty" or "" for the tab text.
    Q_INVOKABLE QString tabFor(const QString& text) const;
    Q_INVOKABLE QString orderTyp() const;
    Q_INVOKABLE QString marketCode() const;

    // Delivery tab: the rows (maps with sourceIndex), whether the temporary button is offered.
    // A row's delivery address type is "Std" once it has been shown.
    Q_INVOKABLE QVariant savedAddresses() const;
    Q_INVOKABLE void markAddressShown(int sourceIndex);
    // A saved address's present parts, one per line.
    Q_INVOKABLE QString addressText(const QVariant& address) const;
    Q_INVOKABLE bool showTemporaryAddressButton() const;
    // An address without data is ignored.
    Q_INVOKABLE void selectSavedAddress(const QVariant& address);
    Q_INVOKABLE QVariantList temporaryAddressFields() const;
    Q_INVOKABLE QVariant temporaryAddressFilter() const;
    // The temporary form's value object as the entered address: its addr values by name.
    Q_INVOKABLE QVariant enteredAddress(const QVariantMap& formData) const;
    // The entered address becomes the selected one, then it is applied.
    Q_INVOKABLE void selectTemporaryAddress(const QVariant& address);

    // Beauty tab.
    Q_INVOKABLE QVariantList beautyCenters() const;
    Q_INVOKABLE bool showBeautyInstruction() const;
    Q_INVOKABLE QString beautyCenterText(const QVariant& centre) const;
    // The selection event's data: selectedIndex, and instructionText when there is one.
    Q_INVOKABLE QVariantMap beautySelection(int index, bool instructionShown,
                                            const QString& instruction) const;
    Q_INVOKABLE void selectBeautyCenter(const QVariant& data);

    // Pick-up tab: switches, texts, form fields and the first display (mode "search", "list"
    // or "noPickup", list, types, showDefaultPickupAdrs, itemErrorTxt, clearCount).
    Q_INVOKABLE QVariantMap pickUpSetup();
    // One of the three searches by the market settings; the drop-down mode's one-point list,
    // or null when a request went out (or none could).
    Q_INVOKABLE QVariant searchPickUp(const QVariantMap& formData);
    Q_INVOKABLE QVariantList pickUpPoints() const;
    // The last direct search's points, then the saved points when the default one is shown.
    Q_INVOKABLE QVariantList searchResults(bool withSavedPoints) const;
    Q_INVOKABLE QVariantList pupTypes() const;
    Q_INVOKABLE QVariantList filterByType(const QVariantList& points, const QString& pupCode) const;
    Q_INVOKABLE QString pickUpRowText(const QVariant& point) const;
    // {previousLabel, selectEnabled, message, mapLink}.
    Q_INVOKABLE QVariantMap pickUpRowState(const QVariant& point, int isCodRep,
                                           int enablePUPByGeoCode, const QString& codErrorText,
                                           const QString& itemErrorTemplate) const;
    Q_INVOKABLE void selectPickUpPoint(const QVariant& point);
    // "ListView" or "MapView".
    Q_INVOKABLE void trackPickUpPage(const QString& lastPart) const;

    // Results: the applied address announced, a refusal's field or alert, the cancel.
    Q_INVOKABLE void announceApplied();
    // The form item name a refusal names ("" for none).
    Q_INVOKABLE QString refusedFieldName(const QVariantMap& error) const;
    Q_INVOKABLE void alertRefusal(const QVariantMap& error) const;
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void stateChanged();

private:
    void onShippingAddressLoaded();
    void onShippingAddressError(const Event& event);
    void onShippingAddressUpdated(const Event& event);
    void onShippingAddressUpdateError(const Event& event);
    void onPupAddressLoaded();
    void onPupAddressFailed(const Event& event);
    void onGeoLocationSuccess(const Event& event);
    void onGeoLocationFailure();
    void onGeoLocationMuted();
    void onGeoLocationNotSupported();
    bool endWait();
    void recordDefaultPickUp();

    bool checkNetwork() const;
    const FullRepOrderingVO* ordering() const;
    double radiusMax() const;
    QString text(const QString& key) const;
    QString errorText(const QVariantMap& error) const;
    void showError(const QString& message, bool withOkButton = true) const;
    void raise(const EventKey& key, const QVariant& data = {});

    AppConfigModel* m_config = nullptr;
    CodeLookupConfigModel* m_codes = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    IShippingAddressModel* m_shipping = nullptr;
    IFindRepModel* m_findRep = nullptr;
    IPendingOrderMergeState* m_orders = nullptr;
    ISelectedOrderShipping* m_orderShipping = nullptr;
    IRepProfileModel* m_profile = nullptr;
    IPageLoadTracker* m_tracker = nullptr;

    bool m_isPopUp = false;
    bool m_isGMap = false;
    std::optional<DeliveryAddressVO> m_updatedDefaultPickupAddrs;
    bool m_useDeviceLocation = false;
    double m_distanceRange = -1;
    bool m_waiting = false;
};
