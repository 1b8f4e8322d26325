#pragma once

#include "controls/managers/WebLocalStore.h"
#include "controls/utils/ScriptBridge.h"
#include "core/context/PresentationModel.h"
#include "core/time/Scheduler.h"
#include "platform/web/NativeWebView.h"
#include "shipping/model/vo/DeliveryAddressVO.h"
#include "shipping/model/vo/PickupAddressVO.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <optional>

class AppConfigModel;
class IPendingOrderMergeState;
class IShippingAddressModel;
class LanguageModel;
class NetworkManager;

// The pick-up centre map: the chosen pick-up point (or none) in the header, the map page in a
// web view below it, and the choice of a point by a tap on its marker.
//
// The page may call only "onMapReady" (no arguments) and "showLocation" ({k, B}: latitude and
// longitude, finite numbers), and only while it is the map page: pupMapUrl over https, or the
// packaged page in demonstration mode. Any other call is ignored and logged; a main-frame
// navigation away from the map page is taken back to it. The points go to the page only after
// it said it is ready.
//
// The point list is the shipping model's pick-up list as the pick-up group shows it: points of
// another type than pupTypFilter (when set) are hidden there and so never match a marker. The
// list is read, never changed. The pending address is a copy.
class ShippingCenterMapOverViewPM : public PresentationModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant selectedAddr READ selectedAddrValue WRITE setSelectedAddrValue NOTIFY
                   selectedAddrChanged)
    Q_PROPERTY(QString pupTypFilter MEMBER m_pupTypFilter NOTIFY pupTypFilterChanged)
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY selectedAddrChanged)
    Q_PROPERTY(QString locationText READ locationText NOTIFY pendingChanged)
    Q_PROPERTY(QString addressText READ addressText NOTIFY pendingChanged)
    Q_PROPERTY(QVariantMap pendingAddress READ pendingAddressValue NOTIFY pendingChanged)
    Q_PROPERTY(bool mapReady READ mapReady NOTIFY mapReadyChanged)
public:
    static constexpr int PREPARE_DELAY_MS = 400;
    static inline const QString PACKAGED_PAGE = QStringLiteral("assets/web/pupmap/map.html");

    using PresentationModel::PresentationModel;

    void wire(Context& context) override;

    // latitude / longitude rounded to six decimals as the marker reports are matched.
    static double roundToSixDecimals(double value);
    static QString addressTextOf(const PickupAddressVO& record);
    static DeliveryAddressVO pendingFrom(const PickupAddressVO& record);
    // A record as the page reads it: every field by name, null for none.
    static QJsonObject recordForPage(const PickupAddressVO& record);

    QVariant selectedAddrValue() const;
    void setSelectedAddrValue(const QVariant& record);
    void setSelectedAddr(const std::optional<PickupAddressVO>& record);
    bool hasRecord() const { return m_selected.has_value(); }
    QString locationText() const { return m_locationText; }
    QString addressText() const { return m_addressText; }
    DeliveryAddressVO pendingAddress() const { return m_pending; }
    QVariantMap pendingAddressValue() const;
    bool mapReady() const { return m_mapReady; }

    // The page's address: pupMapUrl when it is https, the packaged page in demonstration mode;
    // "" (logged) otherwise.
    Q_INVOKABLE QString mapPageAddress() const;
    // Starts the 400 ms wait, then the web view's preparation; webViewReady() follows unless
    // release() comes first.
    Q_INVOKABLE void prepareMap();
    // The web view made on webViewReady: the two page functions, then the map page.
    Q_INVOKABLE void attachPage(NativeWebView* view);
    // A marker report: the last point of the list at the rounded position becomes the pending
    // address; none changes nothing.
    Q_INVOKABLE void showLocation(double latitude, double longitude);
    // Without network: the alert, nothing sent. Else the busy overlay and the update.
    Q_INVOKABLE void updateShippingAddress(const QVariantMap& address, const QString& orderTyp,
                                           int kind = 0);
    // Select: the pending address as a map-chosen pick-up centre of the selected order's type.
    Q_INVOKABLE void select();
    Q_INVOKABLE void cancel();
    // Stops waiting for the web view and leaves the page and the list.
    Q_INVOKABLE void release();
    ScriptBridge* bridge() const { return m_bridge; }
    QList<PickupAddressVO> points() const;

Q_SIGNALS:
    void selectedAddrChanged();
    void pupTypFilterChanged();
    void pendingChanged();
    void mapReadyChanged();
    void webViewReady();
    // A page call that was refused, as logged.
    void ignored(const QString& reason);

protected:
    void tearDown() override;

private:
    void prepareWebView();
    void onMapReady();
    void onShowLocation(const QJsonObject& position);
    void onLocationChange(const QString& location);
    void showRecord(const PickupAddressVO& record);
    void ignore(const QString& reason);
    bool isDemonstration() const;
    QString text(const QString& key) const;

    AppConfigModel* m_config = nullptr;
    LanguageModel* m_language = nullptr;
    NetworkManager* m_network = nullptr;
    IShippingAddressModel* m_shipping = nullptr;
    IPendingOrderMergeState* m_orders = nullptr;

    std::optional<PickupAddressVO> m_selected;
    QString m_pupTypFilter;
    QString m_locationText;
    QString m_addressText;
    DeliveryAddressVO m_pending;
    QList<PickupAddressVO> m_points;
    bool m_pointsTaken = false;
    bool m_mapReady = false;
    bool m_released = false;
    QString m_page;
    Scheduler::Handle m_wait = 0;
    QPointer<WebLocalStore> m_store;
    QPointer<ScriptBridge> m_bridge;
};
