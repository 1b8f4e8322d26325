/*
 * Takes pick-up points from the shipping model to a web map, and turns a tapped marker into the
 * address that is sent back to that model. Control runs from prepareMap through a delay to
 * prepareWebView, then webViewReady and attachPage, after which the page drives things by its
 * calls to onMapReady and onShowLocation. A record set from outside and a tapped marker both pass
 * through showRecord, so the header texts and the pending address change together. select, cancel
 * and tearDown all end in release, which sets m_released; nothing here resets that flag, so a
 * released object does not prepare or attach a map again.
 */
#include "ShippingCenterMapOverViewPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "controls/managers/WebLocalStore.h"
#include "controls/utils/ScriptBridge.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/records/Records.h"
#include "core/storage/Assets.h"
#include "core/utils/Utils.h"
#include "forms/events/ShippingAddressEvent.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "platform/web/NativeWebView.h"
#include "shipping/model/IShippingAddressModel.h"

#include <QDebug>
#include <QJsonArray>
#include <QUrl>

#include <cmath>

namespace {
// The first two names are functions the page calls here, the third is one called in the page. They
// must match the page's script letter for letter.
const QString ON_MAP_READY = QStringLiteral("onMapReady");
const QString SHOW_LOCATION = QStringLiteral("showLocation");
const QString ADD_MARKERS = QStringLiteral("addMarkers");
// As a filter value this means the same as an empty filter: no point is left out.
const QString ALL_TYPES = QStringLiteral("all");

QString withBlank(const QString& text)
{
    return QStringLiteral(" ") + text;
}

// Same scheme, host and port.
bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}
} // namespace

void ShippingCenterMapOverViewPM::wire(Context& context)
{
    // Each of these pointers is checked for null where it is used, so a missing model turns its
    // feature off instead of crashing.
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_shipping = context.get<IShippingAddressModel>();
    m_orders = context.get<IPendingOrderMergeState>();
}

// ---- Rules ----------------------------------------------------------------------------------

double ShippingCenterMapOverViewPM::roundToSixDecimals(double value)
{
    // Adding 0.5 before floor rounds to the nearest millionth, with ties going up also for
    // negatives. 52.1234567 gives 52123456.7, then 52123457.2, floored to 52123457, so 52.123457.
    return std::floor(value * 1000000 + 0.5) / 1000000;
}

QString ShippingCenterMapOverViewPM::addressTextOf(const PickupAddressVO& record)
{
    QString text = record.addrLine1Txt;
    for (const QString& line :
         {record.addrLine2Txt, record.addrLine3Txt, record.addrLine4Txt, record.addrLine5Txt,
          record.addrLine6Txt, record.addrLine7Txt, record.addrLine8Txt}) {
        if (!line.isEmpty())
            text += withBlank(line);
    }
    return text + withBlank(record.addrCityNm) + withBlank(record.cntyNm) +
           withBlank(record.countryNm);
}

// Copies field by field between two unrelated types, so a field added to both must be added here
// too. Whatever is not listed keeps the default of DeliveryAddressVO.
DeliveryAddressVO ShippingCenterMapOverViewPM::pendingFrom(const PickupAddressVO& record)
{
    DeliveryAddressVO address;
    address.addrCityNm = record.addrCityNm;
    address.addrLine1Txt = record.addrLine1Txt;
    address.addrLine2Txt = record.addrLine2Txt;
    address.addrLine3Txt = record.addrLine3Txt;
    address.addrLine4Txt = record.addrLine4Txt;
    address.addrLine5Txt = record.addrLine5Txt;
    address.addrLine6Txt = record.addrLine6Txt;
    address.addrLine7Txt = record.addrLine7Txt;
    address.addrLine8Txt = record.addrLine8Txt;
    address.dlvryId = record.dlvryId;
    address.addrPrvncNm = record.addrPrvncNm;
    address.addrSafeLocTxt = record.addrSafeLocTxt;
    address.addrStCd = record.addrStCd;
    address.addrZipCd = record.addrZipCd;
    address.cntyNm = record.cntyNm;
    return address;
}

QJsonObject ShippingCenterMapOverViewPM::recordForPage(const PickupAddressVO& record)
{
    QJsonObject fields = QJsonObject::fromVariantMap(Records::toMap(record));
    // JSON has no NaN or infinity, so such numbers go out as null. Replacing a value keeps the
    // iterator valid; removing keys would not, which is why the two removals wait until after the
    // loop.
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        const QJsonValue value = field.value();
        if (value.isDouble() && !std::isfinite(value.toDouble()))
            field.value() = QJsonValue::Null;
    }
    fields.remove(QStringLiteral("id"));
    fields.remove(QStringLiteral("uid"));
    return fields;
}

// ---- The chosen record ----------------------------------------------------------------------

QVariant ShippingCenterMapOverViewPM::selectedAddrValue() const
{
    return m_selected ? QVariant::fromValue(*m_selected) : QVariant();
}

// Accepts a typed record or a map of its fields. Anything else, null included, clears the choice.
void ShippingCenterMapOverViewPM::setSelectedAddrValue(const QVariant& record)
{
    if (record.canConvert<PickupAddressVO>())
        return setSelectedAddr(record.value<PickupAddressVO>());
    if (record.metaType().id() == QMetaType::QVariantMap)
        return setSelectedAddr(Records::fromMap<PickupAddressVO>(record.toMap()));
    setSelectedAddr(std::nullopt);
}

// pendingChanged goes out before selectedAddrChanged, so a listener to the latter already reads
// texts and a pending address that fit the new record.
void ShippingCenterMapOverViewPM::setSelectedAddr(const std::optional<PickupAddressVO>& record)
{
    m_selected = record;
    if (m_selected) {
        showRecord(*m_selected);
    } else {
        m_locationText.clear();
        m_addressText.clear();
        m_pending = {};
        Q_EMIT pendingChanged();
    }
    Q_EMIT selectedAddrChanged();
}

// Leaves m_selected alone: after a marker tap the texts and the pending address follow the tapped
// point, while selectedAddr and hasRecord still describe the record set from outside. All three
// values are stored before the signal, since listeners read them at once.
void ShippingCenterMapOverViewPM::showRecord(const PickupAddressVO& record)
{
    m_locationText = record.addrSafeLocTxt;
    m_addressText = addressTextOf(record);
    m_pending = pendingFrom(record);
    Q_EMIT pendingChanged();
}

QVariantMap ShippingCenterMapOverViewPM::pendingAddressValue() const
{
    return Records::toMap(m_pending);
}

QList<PickupAddressVO> ShippingCenterMapOverViewPM::points() const
{
    return m_points;
}

// ---- The map page ---------------------------------------------------------------------------

bool ShippingCenterMapOverViewPM::isDemonstration() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings && settings->serviceMode != AppConfigModel::SERVICE_MODE_LIVE;
}

QString ShippingCenterMapOverViewPM::mapPageAddress() const
{
    if (isDemonstration()) {
        const QString packaged = Assets::location(PACKAGED_PAGE);
        // A resource path starts with a colon, so ":/web/map.html" becomes "qrc:/web/map.html". A
        // path on disk becomes a file URL.
        return packaged.startsWith(u':') ? QStringLiteral("qrc") + packaged
                                         : QUrl::fromLocalFile(packaged).toString();
    }
    // Missing settings do not count as demonstration mode, so they arrive here with an empty
    // address, fail the https test and end in the log line.
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    const QUrl page(settings ? settings->pupMapUrl : QString(), QUrl::StrictMode);
    if (page.isValid() && page.scheme() == QLatin1String("https") && !page.host().isEmpty())
        return page.toString();
    const QString line = QStringLiteral("ShippingCenterMap: no https map page in pupMapUrl");
    qWarning().noquote() << line;
    Utils::log(line);
    return {};
}

void ShippingCenterMapOverViewPM::prepareMap()
{
    // A non-zero m_wait means a wait is running, so repeated calls do not start a second one. The
    // callback sets it back to 0 before preparing.
    if (m_released || m_wait)
        return;
    m_wait = Scheduler::current().after(PREPARE_DELAY_MS, this, [this] {
        m_wait = 0;
        prepareWebView();
    });
}

void ShippingCenterMapOverViewPM::prepareWebView()
{
    if (m_released)
        return;
    // The list is copied once, and the flag is set even if no list was there, so later calls do
    // not read it again. Entries that are not pick-up records are skipped.
    if (!m_pointsTaken) {
        m_pointsTaken = true;
        const ShippingAddressVO* record = m_shipping ? m_shipping->shipAddrVO() : nullptr;
        for (const QVariant& point : record ? record->pickUpAddr.toList() : QVariantList()) {
            if (point.canConvert<PickupAddressVO>())
                m_points.append(point.value<PickupAddressVO>());
        }
    }
    // The store is made once and connected before prepare is called, so a ready signal sent during
    // that call is not missed. The handler checks m_released again because the signal may come
    // after the map was closed.
    if (!m_store) {
        m_store = WebLocalStore::create();
        m_store->setParent(this);
        connect(m_store, &WebLocalStore::ready, this, [this] {
            if (!m_released)
                Q_EMIT webViewReady();
        });
    }
    m_store->prepare();
}

void ShippingCenterMapOverViewPM::attachPage(NativeWebView* view)
{
    if (!view || m_released)
        return;
    if (!m_bridge)
        m_bridge = new ScriptBridge(this);
    m_bridge->attach(view);
    // Both functions are registered before the page is loaded, because the page may call
    // onMapReady as soon as its script runs.
    m_bridge->registerFunction(SHOW_LOCATION, {QJsonValue::Object}, [this](const QJsonArray& a) {
        onShowLocation(a.first().toObject());
        return std::optional<QJsonValue>();
    });
    m_bridge->registerFunction(ON_MAP_READY, {}, [this](const QJsonArray&) {
        onMapReady();
        return std::optional<QJsonValue>();
    });
    connect(m_bridge, &ScriptBridge::rejected, this, &ShippingCenterMapOverViewPM::ignored);
    connect(view, &NativeWebView::locationChange, this,
            &ShippingCenterMapOverViewPM::onLocationChange);
    m_page = mapPageAddress();
    if (!m_page.isEmpty())
        m_bridge->load(m_page);
}

// The main frame stays on the map page.
void ShippingCenterMapOverViewPM::onLocationChange(const QString& location)
{
    if (m_page.isEmpty() || !m_bridge || !m_bridge->view())
        return;
    // Loading the map page reports a location too; it has the same origin and stops here, so
    // taking the page back does not start a loop.
    if (sameOrigin(QUrl(location), QUrl(m_page)))
        return;
    ignore(QStringLiteral("a navigation away from the map page: ") + location.left(200));
    m_bridge->load(m_page);
}

// May run more than once, for instance when the page was loaded again, and then sends the markers
// anew; mapReadyChanged is emitted only the first time. Points of every type are sent, as the type
// filter is applied to taps in showLocation. Without a chosen record the second argument is null.
void ShippingCenterMapOverViewPM::onMapReady()
{
    QJsonArray records;
    for (const PickupAddressVO& point : m_points)
        records.append(recordForPage(point));
    const QJsonValue chosen = m_selected ? QJsonValue(recordForPage(*m_selected)) : QJsonValue();
    m_bridge->callPage(ADD_MARKERS,
                       QJsonArray{QJsonObject{{QStringLiteral("addrArr"), records}}, chosen});
    if (!m_mapReady) {
        m_mapReady = true;
        Q_EMIT mapReadyChanged();
    }
}

void ShippingCenterMapOverViewPM::onShowLocation(const QJsonObject& position)
{
    const QJsonValue k = position.value(QStringLiteral("k"));
    const QJsonValue b = position.value(QStringLiteral("B"));
    // A missing key reads as undefined and a text such as "52.1" is not a number, so both are
    // refused before any matching.
    if (!k.isDouble() || !b.isDouble() || !std::isfinite(k.toDouble()) ||
        !std::isfinite(b.toDouble()))
        return ignore(QStringLiteral("a marker report without a finite k and B"));
    showLocation(k.toDouble(), b.toDouble());
}

void ShippingCenterMapOverViewPM::showLocation(double latitude, double longitude)
{
    const double lat = roundToSixDecimals(latitude);
    const double lng = roundToSixDecimals(longitude);
    const bool filtered = !m_pupTypFilter.isEmpty() && m_pupTypFilter != ALL_TYPES;
    const PickupAddressVO* match = nullptr;
    for (const PickupAddressVO& point : m_points) {
        if (filtered && point.pupTyp != m_pupTypFilter)
            continue;
        // Only the reported position is rounded; the point's own coordinates are compared exactly
        // as stored. The loop goes on after a hit, so of several points at one position the last
        // in the list wins.
        if (point.latitude == lat && point.longitude == lng)
            match = &point;
    }
    if (match)
        showRecord(*match);
}

// Used for refusals decided in this class. Those of the bridge are connected straight to the
// ignored signal and do not pass through here.
void ShippingCenterMapOverViewPM::ignore(const QString& reason)
{
    const QString line = QStringLiteral("ShippingCenterMap: ignored ") + reason;
    qWarning().noquote() << line;
    Utils::log(line);
    Q_EMIT ignored(reason);
}

// ---- Select and cancel ----------------------------------------------------------------------

void ShippingCenterMapOverViewPM::updateShippingAddress(const QVariantMap& address,
                                                        const QString& orderTyp, int kind)
{
    // Both early returns come before the busy overlay is shown, so it is not left up when no
    // request goes out. A missing network manager counts as no connection.
    if (!m_network || !m_network->hasNetworkConnection()) {
        AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                                text(QStringLiteral("global_title_error")));
        return;
    }
    if (!m_shipping)
        return;
    LoadingManager::showBusyLoader();
    m_shipping->selectShippingAddress(Records::fromMap<DeliveryAddressVO>(address), orderTyp, kind);
}

void ShippingCenterMapOverViewPM::select()
{
    const std::optional<RepPendingOrderVO> order =
        m_orders ? m_orders->selectedRepPendingOrderVO() : std::nullopt;
    // The pending address is copied into a map before release runs. With no selected order the
    // order type is an empty string.
    updateShippingAddress(pendingAddressValue(), order ? order->orderTyp : QString(),
                          AppConstants::SHIPPING_ADDR_GOOGLE);
    release();
}

void ShippingCenterMapOverViewPM::cancel()
{
    // Tells the listeners that the map closed and sends nothing to the shipping model. Without a
    // bus the release still happens.
    if (EventBus* events = bus())
        events->dispatch(ShippingAddressEvent(ShippingAddressEvent::GMAP_POP_UP_CLOSED));
    release();
}

void ShippingCenterMapOverViewPM::release()
{
    // Set first, so that a callback set off by the steps below already finds the object released.
    m_released = true;
    if (m_wait)
        Scheduler::current().cancel(m_wait);
    m_wait = 0;
    if (m_store)
        m_store->cancel();
    if (m_bridge) {
        // The view must be disconnected before attach(nullptr), because afterwards the bridge no
        // longer gives access to it and its location changes would still arrive here.
        if (m_bridge->view())
            disconnect(m_bridge->view(), nullptr, this, nullptr);
        m_bridge->attach(nullptr);
    }
    m_points.clear();
}

void ShippingCenterMapOverViewPM::tearDown()
{
    // Covers a map that goes away without select or cancel, so that no wait or page outlives it.
    release();
}

QString ShippingCenterMapOverViewPM::text(const QString& key) const
{
    // Without a language model the alert texts are empty, but the alert is still shown.
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}
