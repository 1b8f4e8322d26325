/*
 * Drives the editing of an order's delivery address: it gives the view its tabs, lists and form
 * fields, and turns the chosen row or form into one DeliveryAddressVO. Saved, temporary, beauty
 * centre and pick-up choices all end in updateShippingAddress; the answer returns on the bus,
 * where handlers lower the busy overlay and raise a view event or an alert. A pick-up search by
 * place or device first asks for a position, and m_waiting ties that request to a single answer
 * before loadShippingData runs. Views exchange records as QVariants or maps, which recordOf turns
 * back into records.
 */
#include "ShippingAddressPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/records/Records.h"
#include "core/utils/Utils.h"
#include "findrep/events/FindRepModelEvent.h"
#include "findrep/model/IFindRepModel.h"
#include "forms/events/ShippingAddressEvent.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/ISelectedOrderShipping.h"
#include "order/model/model/vo/RepPendingOrderVO.h"
#include "profile/model/IRepProfileModel.h"
#include "profile/model/vo/RepProfileVO.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shipping/model/IShippingAddressModel.h"
#include "shipping/model/vo/BeautyCenterAddressVO.h"
#include "shipping/model/vo/PickupAddressVO.h"
#include "shipping/model/vo/PupVO.h"
#include "shipping/utils/ShippingEditRules.h"

#include <QJsonObject>

#include <cmath>

namespace {
const QString TITLE_ERROR = QStringLiteral("global_title_error");
const QString BUTTON_OK = QStringLiteral("global_button_ok");
const QString NO_CONNECTION = QStringLiteral("orders_no_connection_subtext");

// Accepts both forms a view may hand back: the record itself or a map of its fields. The exact
// type test is needed because canConvert is also true for types Qt can merely convert from. A
// value that is no map yields an empty map, so the result is then whatever fromMap builds from no
// fields.
template <class T>
T recordOf(const QVariant& value)
{
    if (value.canConvert<T>() && value.metaType() == QMetaType::fromType<T>())
        return value.value<T>();
    return Records::fromMap<T>(value.toMap());
}

// Brings each item to map form, whether it was held as a record or a map, so the view sees one
// shape. Order and length are kept, which lets a row index point back into the source list; a null
// list gives an empty one.
template <class T>
QVariantList mapsOf(const QVariant& list)
{
    QVariantList maps;
    for (const QVariant& item : list.toList())
        maps.append(Records::toMap(recordOf<T>(item)));
    return maps;
}

// Compares by content, leaving out the two identifiers and the address type, since the applied
// copy may differ in these from the chosen one. Two addresses with ids 1 and 2 and equal other
// fields match; a different postal code makes them differ. The removals work on JSON copies, so
// the records stay untouched.
bool sameAddress(const DeliveryAddressVO& a, const DeliveryAddressVO& b)
{
    QJsonObject left = Records::toJson(a);
    QJsonObject right = Records::toJson(b);
    for (const char* name : {"id", "uid", "dlvryAddrTyp"}) {
        left.remove(QLatin1String(name));
        right.remove(QLatin1String(name));
    }
    return left == right;
}
} // namespace

// The pointers are looked up once and not owned here. Each use elsewhere tests for null, so a
// service absent from the context switches off its feature instead of crashing; new code should
// keep to that.
void ShippingAddressPresentationModel::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_codes = context.get<CodeLookupConfigModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_shipping = context.get<IShippingAddressModel>();
    m_findRep = context.get<IFindRepModel>();
    m_orders = context.get<IPendingOrderMergeState>();
    m_orderShipping = context.get<ISelectedOrderShipping>();
    m_profile = context.get<IRepProfileModel>();
    m_tracker = context.get<IPageLoadTracker>();
}

void ShippingAddressPresentationModel::subscribe(EventBus& bus)
{
    using SAE = ShippingAddressEvent;
    using FRE = FindRepModelEvent;
    using Self = ShippingAddressPresentationModel;
    // These six are the answers to requests made through the shipping model; each of their
    // handlers lowers the busy overlay first.
    bus.on(SAE::SHIPPING_DATA_ARRIVED, this, &Self::onShippingAddressLoaded);
    bus.on(SAE::SHIPPING_DATA_ERROR, this, &Self::onShippingAddressError);
    bus.on(SAE::SHIPPING_DATA_UPDATED, this, &Self::onShippingAddressUpdated);
    bus.on(SAE::SHIPPING_DATA_UPDATE_ERROR, this, &Self::onShippingAddressUpdateError);
    bus.on(SAE::PUP_ADDRESS_DATA_ARRIVED, this, &Self::onPupAddressLoaded);
    bus.on(SAE::PUP_ADDRESS_DATA_ERROR, this, &Self::onPupAddressFailed);
    // A position event does not say who asked for it, so each handler below goes through endWait
    // first and ignores an answer that this model is not waiting for.
    bus.on(FRE::GEO_LOCATION_SUCCESS_UPDATED, this, &Self::onGeoLocationSuccess);
    bus.on(FRE::GEO_LOCATION_FAILURE_UPDATED, this, &Self::onGeoLocationFailure);
    bus.on(FRE::GEO_LOCATION_MUTED, this, &Self::onGeoLocationMuted);
    bus.on(FRE::GEO_LOCATION_NOT_SUPPORTED, this, &Self::onGeoLocationNotSupported);
    // Without an answer the wait would never end; a late fix then changes nothing.
    bus.on(FRE::GEO_LOCATION_RESPONSE_ERROR, this, &Self::onGeoLocationMuted);
}

QVariant ShippingAddressPresentationModel::updatedDefaultPickupAddrsValue() const
{
    // No stored point is reported as an invalid QVariant, which the setter in turn reads as a
    // request to clear, so a value read here can be written back unchanged.
    return m_updatedDefaultPickupAddrs ? QVariant::fromValue(*m_updatedDefaultPickupAddrs)
                                       : QVariant();
}

void ShippingAddressPresentationModel::setUpdatedDefaultPickupAddrsValue(const QVariant& address)
{
    if (address.isNull() || !address.isValid())
        m_updatedDefaultPickupAddrs.reset();
    else
        m_updatedDefaultPickupAddrs = recordOf<DeliveryAddressVO>(address);
    // Emitted on every call, even when the value is the same as before.
    Q_EMIT stateChanged();
}

// ---- Operations -----------------------------------------------------------------------------

void ShippingAddressPresentationModel::updateShippingAddress(const QVariant& address,
                                                             const QString& orderTyp, int kind)
{
    // The network test stands first so that an offline user gets the alert; the overlay goes up
    // only once the request is sure to be sent. It then stays until onShippingAddressUpdated or
    // onShippingAddressUpdateError hides it.
    if (!checkNetwork() || !m_shipping)
        return;
    LoadingManager::showBusyLoader();
    m_shipping->selectShippingAddress(recordOf<DeliveryAddressVO>(address), orderTyp, kind);
}

void ShippingAddressPresentationModel::getPUPAddr(const QVariantMap& searchData)
{
    if (!checkNetwork() || !m_shipping)
        return;
    // Lowered again by onPupAddressLoaded or onPupAddressFailed, so this must not be raised on a
    // path that sends no request.
    LoadingManager::showBusyLoader();
    m_shipping->getPUPAddr(searchData);
}

void ShippingAddressPresentationModel::getDeviceLatLng()
{
    if (!checkNetwork() || !m_findRep)
        return;
    // Both flags are set before the model is called, so an answer raised during that very call is
    // not dropped by endWait. m_useDeviceLocation is read again when the position arrives, to
    // choose the search radius.
    m_waiting = true;
    m_useDeviceLocation = true;
    Q_EMIT stateChanged();
    m_findRep->getDeviceLatAndLng();
}

void ShippingAddressPresentationModel::getLatLong(const QString& address, const QString& postalCode,
                                                  double distance)
{
    // Kept aside because the geocoding request does not carry it; onGeoLocationSuccess needs it
    // later. It is stored even when the network test below stops the search.
    m_distanceRange = distance;
    Q_EMIT stateChanged();
    if (!checkNetwork() || !m_findRep)
        return;
    const QString place = Utils::trimSpaces(address);
    const QString code = Utils::trimSpaces(postalCode);
    LoadingManager::showBusyLoader();
    m_waiting = true;
    // Tells onGeoLocationSuccess that the position came from a typed place; a value left over from
    // an earlier device search would feed the wrong case to searchRadius.
    m_useDeviceLocation = false;
    Q_EMIT stateChanged();
    // The address opens a query text ("…&components=…"): its blanks go as "+" in every market.
    if (ShippingEditRules::postalCodeInAddress(marketCode()))
        m_findRep->getGeoCode(Utils::getAddressURLForGoogleAPI(place, {}, {}, code), {});
    else
        m_findRep->getGeoCode(Utils::getAddressURLForGoogleAPI(place), code);
}

// ---- Position answers -----------------------------------------------------------------------

bool ShippingAddressPresentationModel::endWait()
{
    // Lets exactly one answer through per request. If a muted event ends the wait and a position
    // arrives afterwards, m_waiting is already false and the late position is ignored, with no
    // second alert and no load.
    if (!m_waiting)
        return false;
    m_waiting = false;
    Q_EMIT stateChanged();
    return true;
}

void ShippingAddressPresentationModel::onGeoLocationSuccess(const Event& event)
{
    if (!endWait())
        return;
    // The connection may have dropped since the request went out. No load follows on this path, so
    // the overlay has to be lowered here.
    if (!m_network || !m_network->hasNetworkConnection()) {
        LoadingManager::hideBusyLoader();
        showError(text(NO_CONNECTION), false);
        return;
    }
    const QVariantMap position = event.data().toMap();
    // The rule receives the kind of search, the range from the form and the configured maximum;
    // the two members still hold what the request stored.
    const double distance =
        ShippingEditRules::searchRadius(m_useDeviceLocation, m_distanceRange, radiusMax());
    // The overlay is left up on purpose, as the search goes on: the loaded or error handler lowers
    // it. Distance is sent as text, so 12.5 goes as "12.5", while the coordinates pass through as
    // they came.
    if (m_shipping)
        m_shipping->loadShippingData(
            {}, {{QStringLiteral("latitude"), position.value(QStringLiteral("latitude"))},
                 {QStringLiteral("longitude"), position.value(QStringLiteral("longitude"))},
                 {QStringLiteral("distance"), QString::number(distance)}});
}

void ShippingAddressPresentationModel::onGeoLocationFailure()
{
    if (!endWait())
        return;
    LoadingManager::hideBusyLoader();
    showError(text(QStringLiteral("find_rep_error_wrong_fields")));
}

void ShippingAddressPresentationModel::onGeoLocationMuted()
{
    // Also bound to GEO_LOCATION_RESPONSE_ERROR, so a change to this text or flow affects both
    // cases.
    if (!endWait())
        return;
    LoadingManager::hideBusyLoader();
    showError(text(QStringLiteral("find_rep_gps_muted")), false);
}

void ShippingAddressPresentationModel::onGeoLocationNotSupported()
{
    if (!endWait())
        return;
    LoadingManager::hideBusyLoader();
    showError(text(QStringLiteral("find_rep_gps_not_supported")), false);
}

// ---- Delivery model results -----------------------------------------------------------------

void ShippingAddressPresentationModel::onShippingAddressLoaded()
{
    LoadingManager::hideBusyLoader();
    // The results are not sent along; they sit in the shipping model and are read through
    // pickUpPoints and searchResults.
    raise(ViewEvent::SHOW_SHIPPING_ADDRESS);
}

void ShippingAddressPresentationModel::onShippingAddressError(const Event& event)
{
    LoadingManager::hideBusyLoader();
    const QVariantMap error = event.data().toMap();
    const QString message = errorText(error);
    // An empty pick-up search is not treated as a failure alert: the text goes to the view inside
    // an event. The return keeps the alert below from appearing as well.
    if (error.value(QStringLiteral("code")).toString() == NO_PICKUP_CODE) {
        raise(ViewEvent::NO_PICKUP_ADDRESS_FOUND, QVariantMap{{QStringLiteral("msg"), message}});
        return;
    }
    showError(message);
}

void ShippingAddressPresentationModel::onShippingAddressUpdated(const Event& event)
{
    LoadingManager::hideBusyLoader();
    // The order is brought up to date before the event goes out, so a listener that reads it finds
    // the new default pick-up point.
    recordDefaultPickUp();
    raise(ViewEvent::UPDATE_SHIPPING_ADDRESS, event.data());
}

// The pending order keeps the pick-up point chosen from a row as its default one; any other
// applied address (a map choice included) clears it.
void ShippingAddressPresentationModel::recordDefaultPickUp()
{
    const std::optional<RepPendingOrderVO> order =
        m_orders ? m_orders->selectedRepPendingOrderVO() : std::nullopt;
    if (!order || !m_orderShipping)
        return;
    // This is a copy taken out of the order, so changes to it count only once
    // setSelectedShippingAddressVO writes it back at the end.
    ShippingAddressVO shipping = order->shippingAddressVO.value<ShippingAddressVO>();
    const ShippingAddressVO* current = m_shipping ? m_shipping->shipAddrVO() : nullptr;
    // The shipping model holds the address just applied; the order's own selected address serves
    // only when the model has no record.
    const DeliveryAddressVO applied = current ? current->selectedAddr : shipping.selectedAddr;
    // A remembered point may be left over from a choice that was never applied, for instance one
    // made offline. Comparing it with the applied address keeps such a leftover from becoming the
    // default.
    if (m_updatedDefaultPickupAddrs && sameAddress(*m_updatedDefaultPickupAddrs, applied))
        shipping.defaultPickUpAddrs = QVariant::fromValue(*m_updatedDefaultPickupAddrs);
    else
        shipping.defaultPickUpAddrs = QVariant();
    m_orderShipping->setSelectedShippingAddressVO(shipping);
}

void ShippingAddressPresentationModel::onShippingAddressUpdateError(const Event& event)
{
    LoadingManager::hideBusyLoader();
    // No alert is shown here; the error data travels with the event, so the listening screen
    // decides how to present it.
    raise(ViewEvent::UPDATE_SHIPPING_ADDRESS_ERROR, event.data());
}

void ShippingAddressPresentationModel::onPupAddressLoaded()
{
    LoadingManager::hideBusyLoader();
    raise(ViewEvent::PUP_ADDRESS_DATA_ARRIVED);
}

void ShippingAddressPresentationModel::onPupAddressFailed(const Event& event)
{
    LoadingManager::hideBusyLoader();
    showError(errorText(event.data().toMap()));
}

// ---- Tabs and the delivery tab --------------------------------------------------------------

QStringList ShippingAddressPresentationModel::tabList() const
{
    if (!m_config)
        return {};
    // The flags and the labels follow different orders: flags go beauty centre, delivery, pick-up,
    // while labels go delivery, pick-up, beauty centre. Keep each in its place when adding a tab.
    return ShippingEditRules::tabList(m_config->displayBeautyCenterTab,
                                      m_config->displayShippingTab, m_config->displayPickUpTab,
                                      {text(QStringLiteral("chk_edit_ship_shipping")),
                                       text(QStringLiteral("chk_edit_ship_pickup")),
                                       text(QStringLiteral("chk_edit_ship_beauty_center"))});
}

QString ShippingAddressPresentationModel::tabFor(const QString& tabText) const
{
    // A tab is recognised by its translated text, so these labels must be the same three, in the
    // same order, as in tabList.
    return ShippingEditRules::tabFor(tabText,
                                     {text(QStringLiteral("chk_edit_ship_shipping")),
                                      text(QStringLiteral("chk_edit_ship_pickup")),
                                      text(QStringLiteral("chk_edit_ship_beauty_center"))});
}

QString ShippingAddressPresentationModel::orderTyp() const
{
    const std::optional<RepPendingOrderVO> order =
        m_orders ? m_orders->selectedRepPendingOrderVO() : std::nullopt;
    return order ? order->orderTyp : QString();
}

QString ShippingAddressPresentationModel::marketCode() const
{
    // Upper case gives the market rules one spelling to compare with, so "es" and "ES" act alike;
    // without configuration the code is empty.
    return m_config ? m_config->userVO().marketCode.toUpper() : QString();
}

QVariant ShippingAddressPresentationModel::savedAddresses() const
{
    const ShippingAddressVO* record = m_shipping ? m_shipping->shipAddrVO() : nullptr;
    // An invalid value, as opposed to an empty list, tells the view that there is no address data
    // at all.
    if (!record || record->delivAddr.isNull())
        return {};
    return ShippingEditRules::savedAddresses(record->delivAddr, marketCode(),
                                             m_config ? m_config->spainOrderTyp : QString());
}

void ShippingAddressPresentationModel::markAddressShown(int sourceIndex)
{
    if (m_shipping)
        m_shipping->setDeliveryAddressType(sourceIndex, QStringLiteral("Std"));
}

QString ShippingAddressPresentationModel::addressText(const QVariant& address) const
{
    return Utils::parseAddrToString(QVariant::fromValue(recordOf<DeliveryAddressVO>(address)));
}

bool ShippingAddressPresentationModel::showTemporaryAddressButton() const
{
    return ShippingEditRules::offersTemporaryAddress(marketCode(), orderTyp());
}

void ShippingAddressPresentationModel::selectSavedAddress(const QVariant& address)
{
    // With no row chosen nothing is sent; otherwise recordOf would build an address from an empty
    // map and request that.
    if (address.isNull() || !address.isValid())
        return;
    updateShippingAddress(address, orderTyp(), AppConstants::SHIPPING_ADDR);
}

QVariantList ShippingAddressPresentationModel::temporaryAddressFields() const
{
    const FullRepOrderingVO* block = ordering();
    QVariantList fields;
    // Without the ordering configuration the form simply has no fields.
    if (!block)
        return fields;
    for (const FieldItemVO& field :
         ShippingEditRules::temporaryAddressFields(block->tempAddress, marketCode(), orderTyp()))
        fields.append(QVariant::fromValue(field));
    return fields;
}

QVariant ShippingAddressPresentationModel::temporaryAddressFilter() const
{
    const std::optional<AddressFilterVO> filter =
        ShippingEditRules::temporaryAddressFilter(marketCode(), orderTyp());
    // No filter for this market and order type becomes an invalid QVariant, which the view must
    // test before use.
    return filter ? QVariant::fromValue(*filter) : QVariant();
}

QVariant ShippingAddressPresentationModel::enteredAddress(const QVariantMap& formData) const
{
    // The form nests its values under "addr"; if that key is absent, the rule works on an empty
    // map.
    return QVariant::fromValue(
        ShippingEditRules::deliveryFromForm(formData.value(QStringLiteral("addr")).toMap()));
}

void ShippingAddressPresentationModel::selectTemporaryAddress(const QVariant& address)
{
    const DeliveryAddressVO entered = recordOf<DeliveryAddressVO>(address);
    // The typed address is put into the model before the update is tried, so it stays there even
    // if the network test then stops the request.
    if (m_shipping)
        m_shipping->setSelectedAddr(entered);
    updateShippingAddress(QVariant::fromValue(entered), orderTyp(), AppConstants::TEMP_ADDR);
}

// ---- Beauty centres -------------------------------------------------------------------------

QVariantList ShippingAddressPresentationModel::beautyCenters() const
{
    const ShippingAddressVO* record = m_shipping ? m_shipping->shipAddrVO() : nullptr;
    // The order matches the model's list, which selectBeautyCenter depends on when it takes a
    // row's index. A fresh list is built on each call.
    return record ? mapsOf<BeautyCenterAddressVO>(record->beautyCntrList) : QVariantList();
}

bool ShippingAddressPresentationModel::showBeautyInstruction() const
{
    const FullRepOrderingVO* block = ordering();
    return block && block->enableCmntsForBeautyCntr != 0;
}

QString ShippingAddressPresentationModel::beautyCenterText(const QVariant& centre) const
{
    return ShippingEditRules::beautyCenterAddressText(recordOf<BeautyCenterAddressVO>(centre));
}

QVariantMap ShippingAddressPresentationModel::beautySelection(int index, bool instructionShown,
                                                              const QString& instruction) const
{
    QVariantMap data{{QStringLiteral("selectedIndex"), index}};
    const std::optional<QString> tidied =
        ShippingEditRules::beautyInstruction(instructionShown, instruction);
    // The key is added only when the rule returns a text. Its absence means "no instruction" and
    // differs from an empty one, a distinction selectBeautyCenter reads back.
    if (tidied)
        data.insert(QStringLiteral("instructionText"), *tidied);
    return data;
}

void ShippingAddressPresentationModel::selectBeautyCenter(const QVariant& data)
{
    const QVariantMap selection = data.toMap();
    // Without this test a missing key would read as 0 through toInt, and the first centre would be
    // chosen by mistake.
    if (!selection.contains(QStringLiteral("selectedIndex")))
        return;
    const ShippingAddressVO* record = m_shipping ? m_shipping->shipAddrVO() : nullptr;
    const QVariantList centres = record ? record->beautyCntrList.toList() : QVariantList();
    const int index = selection.value(QStringLiteral("selectedIndex")).toInt();
    // The index is checked against the model's present list, which may have changed since the row
    // was drawn: with three centres only 0 to 2 pass, and -1 for no selection is refused.
    if (index < 0 || index >= centres.size())
        return;
    const QString instructionKey = QStringLiteral("instructionText");
    // Restores the two cases beautySelection made: no key gives nullopt, while a present but empty
    // text stays an empty string.
    const std::optional<QString> instruction =
        selection.contains(instructionKey)
            ? std::optional<QString>(selection.value(instructionKey).toString())
            : std::nullopt;
    const DeliveryAddressVO address = ShippingEditRules::deliveryFromBeautyCenter(
        recordOf<BeautyCenterAddressVO>(centres.at(index)), instruction);
    updateShippingAddress(QVariant::fromValue(address), orderTyp(),
                          AppConstants::BEAUTY_CENTER_ADDR);
}

// ---- Pick-up points -------------------------------------------------------------------------

QVariantMap ShippingAddressPresentationModel::pickUpSetup()
{
    // Done before the fields are collected, so the distance codes have been added by the time the
    // view builds its form from this result.
    if (m_codes)
        m_codes->addDistanceLoopup();
    const FullRepOrderingVO* block = ordering();
    QVariantList formFields;
    if (block) {
        for (const FieldItemVO& field : block->pickupAddress)
            formFields.append(QVariant::fromValue(field));
    }
    // Both indicators must be exactly "Y"; a missing profile counts as no.
    const bool codRep = m_profile &&
                        m_profile->repProfile().pickUpPointInd == QStringLiteral("Y") &&
                        m_profile->repProfile().cashOnDlvryInd == QStringLiteral("Y");
    // Without configuration, position and geocode search are on and the drop-down is off.
    // searchPickUp makes the same assumption for a missing block, so change both together.
    QVariantMap setup{
        {QStringLiteral("enablePupCntrLoc"), block ? block->enablePUPByCurrentLocation : 1},
        {QStringLiteral("enablePUPByGeoCode"), block ? block->enablePUPByGeoCode : 1},
        {QStringLiteral("enableDropDownForPUP"), block ? block->enableDropDownForPUP : 0},
        {QStringLiteral("isCodRep"), codRep ? 1 : 0},
        {QStringLiteral("formFields"), formFields},
        {QStringLiteral("mode"), QStringLiteral("search")},
        {QStringLiteral("showDefaultPickupAdrs"), false},
        {QStringLiteral("clearCount"), false}};
    const QVariantList points = pickUpPoints();
    // Only a single saved point alters the setup. With none, or with two or more, the plain search
    // form is returned.
    if (points.size() != 1)
        return setup;
    const PickupAddressVO point = Records::fromMap<PickupAddressVO>(points.first().toMap());
    const QString itemError = text(QStringLiteral("chk_pup_item_error"));
    setup.insert(QStringLiteral("showDefaultPickupAdrs"), point.isDefaultPickupAdrs);
    // A default point is shown straight away, so its list, error text and type names are supplied
    // together.
    if (point.isDefaultPickupAdrs) {
        setup.insert(QStringLiteral("list"), points);
        setup.insert(QStringLiteral("itemErrorTxt"), itemError);
        setup.insert(QStringLiteral("types"), pupTypes());
    }
    if (point.tempPUPLinkAvailable) {
        setup.insert(QStringLiteral("mode"), QStringLiteral("list"));
    } else {
        // Inserting under an existing key replaces the value, so this text with the line numbers
        // wins over the plain one set above for a default point.
        setup.insert(QStringLiteral("itemErrorTxt"),
                     ShippingEditRules::withLineNrs(itemError, point.errLineNr));
        setup.insert(QStringLiteral("mode"), QStringLiteral("noPickup"));
    }
    // For a lone point that is not the default and has no link, the result is mode "noPickup" with
    // clearCount true; a default point with the link gives mode "list" with clearCount false.
    setup.insert(QStringLiteral("clearCount"), !point.isDefaultPickupAdrs);
    return setup;
}

// Returns a list only in the drop-down case, where the entered data itself is the result. Both
// other routes return an invalid value and answer later through bus events, so the caller must not
// read that as "nothing found".
QVariant ShippingAddressPresentationModel::searchPickUp(const QVariantMap& formData)
{
    QVariantMap addr = formData.value(QStringLiteral("addr")).toMap();
    const QString line = QStringLiteral("addrLine");
    const QString line1 = QStringLiteral("addrLine1Txt");
    // The street line is copied under the second name for the routes that receive the whole map; a
    // value already there is left alone.
    if (addr.contains(line) && !addr.contains(line1))
        addr.insert(line1, addr.value(line));
    const FullRepOrderingVO* block = ordering();
    // Geocoding wins over the drop-down when both are enabled, and it is also the route when there
    // is no configuration.
    if (!block || block->enablePUPByGeoCode != 0) {
        // A missing or unreadable distance becomes 0. The text "nan" or "inf" does parse as a
        // number, so the finite test below turns these into 0 too.
        const double distance = addr.value(QStringLiteral("distance")).toDouble();
        getLatLong(addr.value(line).toString(), addr.value(QStringLiteral("addrZipCd")).toString(),
                   std::isfinite(distance) ? distance : 0);
        return {};
    }
    if (block->enableDropDownForPUP != 0)
        return QVariantList{Records::toMap(ShippingEditRules::pickUpFromForm(addr))};
    getPUPAddr(addr);
    return {};
}

QVariantList ShippingAddressPresentationModel::pickUpPoints() const
{
    const ShippingAddressVO* record = m_shipping ? m_shipping->shipAddrVO() : nullptr;
    return record ? mapsOf<PickupAddressVO>(record->pickUpAddr) : QVariantList();
}

QVariantList ShippingAddressPresentationModel::searchResults(bool withSavedPoints) const
{
    const ShippingAddressVO* record = m_shipping ? m_shipping->shipAddrVO() : nullptr;
    if (!record)
        return {};
    // Found points come first and saved ones follow; nothing is merged here, so a point present in
    // both lists appears twice.
    QVariantList points = mapsOf<PickupAddressVO>(record->pupAddrList);
    if (withSavedPoints)
        points.append(mapsOf<PickupAddressVO>(record->pickUpAddr));
    return points;
}

QVariantList ShippingAddressPresentationModel::pupTypes() const
{
    const ShippingAddressVO* record = m_shipping ? m_shipping->shipAddrVO() : nullptr;
    return record ? mapsOf<PupVO>(record->pupTypeList) : QVariantList();
}

QVariantList ShippingAddressPresentationModel::filterByType(const QVariantList& points,
                                                            const QString& pupCode) const
{
    return ShippingEditRules::filterByType(points, pupCode);
}

QString ShippingAddressPresentationModel::pickUpRowText(const QVariant& point) const
{
    return ShippingEditRules::pickUpRowText(recordOf<PickupAddressVO>(point));
}

QVariantMap ShippingAddressPresentationModel::pickUpRowState(const QVariant& point, int isCodRep,
                                                             int enablePUPByGeoCode,
                                                             const QString& codErrorText,
                                                             const QString& itemErrorTemplate) const
{
    const ShippingEditRules::RowState state =
        ShippingEditRules::pickUpRowState(recordOf<PickupAddressVO>(point), isCodRep,
                                          enablePUPByGeoCode, codErrorText, itemErrorTemplate);
    // The state is spread into a map so that QML can read it by name; these keys are what the row
    // delegate binds to.
    return {{QStringLiteral("previousLabel"), state.previousLabel},
            {QStringLiteral("selectEnabled"), state.selectEnabled},
            {QStringLiteral("message"), state.message},
            {QStringLiteral("mapLink"), state.mapLink}};
}

void ShippingAddressPresentationModel::selectPickUpPoint(const QVariant& point)
{
    const DeliveryAddressVO address =
        ShippingEditRules::deliveryFromPickUp(recordOf<PickupAddressVO>(point));
    // Remembered before the request, because recordDefaultPickUp compares it with the applied
    // address when the answer arrives. Set afterwards, it could miss an answer raised during the
    // call.
    m_updatedDefaultPickupAddrs = address;
    Q_EMIT stateChanged();
    updateShippingAddress(QVariant::fromValue(address), orderTyp(), AppConstants::PICKUP_ADDR);
}

void ShippingAddressPresentationModel::trackPickUpPage(const QString& lastPart) const
{
    if (!m_tracker)
        return;
    // The page name is joined with colons: a lastPart of "Map" gives "Orders:MyOrders:Shipping
    // Address:Map".
    const QString orders = QStringLiteral("Orders");
    m_tracker->track(
        orders, QStringLiteral("OrderHistoryDetailView"), QStringLiteral("pageLoad"),
        {{QStringLiteral("pageName"), orders},
         {QStringLiteral("viewPageName"), QStringList{orders, QStringLiteral("MyOrders"),
                                                      QStringLiteral("Shipping Address"), lastPart}
                                              .join(QLatin1Char(':'))}});
}

// ---- Results of a change --------------------------------------------------------------------

void ShippingAddressPresentationModel::announceApplied()
{
    const ShippingAddressVO* record = m_shipping ? m_shipping->shipAddrVO() : nullptr;
    // Sends a copy of the address the model now holds as selected, or an invalid value when there
    // is no record, so listeners must allow for both.
    raise(ShippingAddressEvent::UPDATE_TEMP_ADDRESS_SELECTED,
          record ? QVariant::fromValue(record->selectedAddr) : QVariant());
}

QString ShippingAddressPresentationModel::refusedFieldName(const QVariantMap& error) const
{
    const QString name = error.value(QStringLiteral("fieldName")).toString();
    return name.isEmpty() ? QString() : Utils::camelCaseString(name);
}

void ShippingAddressPresentationModel::alertRefusal(const QVariantMap& error) const
{
    // The message is shown as it came, without the lookup by code that errorText makes.
    showError(error.value(QStringLiteral("message")).toString());
}

void ShippingAddressPresentationModel::cancel()
{
    // Drops the pick-up points found by the search; the selected address is not touched from here.
    if (m_shipping && m_shipping->shipAddrVO())
        m_shipping->clearPupAddrArray();
}

// ---- Helpers --------------------------------------------------------------------------------

bool ShippingAddressPresentationModel::checkNetwork() const
{
    // A missing manager counts as offline. The test shows an alert when it fails, so call it once
    // at the start of a user action and not as a silent query.
    if (m_network && m_network->hasNetworkConnection())
        return true;
    showError(text(NO_CONNECTION), false);
    return false;
}

const FullRepOrderingVO* ShippingAddressPresentationModel::ordering() const
{
    // The result is null until configuration is there and points into the settings, so callers
    // test it, read from it at once and do not store it.
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

double ShippingAddressPresentationModel::radiusMax() const
{
    const FullRepOrderingVO* block = ordering();
    // A maximum of 0 or less counts as not configured: 0 gives DEFAULT_RADIUS_MAX, whereas 30 is
    // used as it is.
    return block && block->pupSearchRadiusMax > 0 ? block->pupSearchRadiusMax
                                                  : ShippingEditRules::DEFAULT_RADIUS_MAX;
}

QString ShippingAddressPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}

QString ShippingAddressPresentationModel::errorText(const QVariantMap& error) const
{
    // The original message is handed to the lookup along with the code, and is used directly when
    // there is no language model.
    const QString message = error.value(QStringLiteral("message")).toString();
    return m_language ? m_language->getErrorMsgByCode(
                            error.value(QStringLiteral("code")).toString(), message, 1)
                      : message;
}

void ShippingAddressPresentationModel::showError(const QString& message, bool withOkButton) const
{
    if (withOkButton)
        AlertManager::showAlert(message, text(TITLE_ERROR), text(BUTTON_OK));
    else
        AlertManager::showAlert(message, text(TITLE_ERROR));
}

void ShippingAddressPresentationModel::raise(const EventKey& key, const QVariant& data)
{
    // With no bus the event is dropped without notice, so callers need no test of their own.
    if (EventBus* events = bus())
        events->raise(key, data);
}
