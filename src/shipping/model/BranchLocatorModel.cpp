/*
 * Turns a typed place or the device's location into a position, and a position into the list of
 * branches around it. The geocoding and branch searches are sent as GatewayCall objects; the base
 * class brings their answers back through onText or onAnswer, where a reader fills the members and
 * then announces an event. m_currentService names the step being waited for and is emptied once an
 * answer ends the chain. Finding a position does not start a branch search: the position is only
 * announced, and getBranchList takes its coordinates from the caller.
 */
#include "BranchLocatorModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/UserVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/controllers/DevicePositionWait.h"
#include "core/controllers/SystemController.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/service/IServiceDirectory.h"
#include "core/utils/GeoCodeRules.h"
#include "shipping/events/BranchLocatorEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace {
// ANSWER and ENVELOPE name the two wrappers of the branch search, while the PARSE_ texts become
// the last action when an answer is read.
const QString ANSWER = QStringLiteral("branchLocatorRes");
const QString ENVELOPE = QStringLiteral("branchLocatorReq");
const QString PARSE_GEO_CODE = QStringLiteral("parseGeolocationResult");
const QString PARSE_BRANCHES = QStringLiteral("parseBranchLocatorResult");
const QString ON_RESULT = QStringLiteral("onResult");
// Reported as the error number when a failure has none of its own, such as a geocoding address
// that is turned down.
const QString NO_ERROR_NUMBER = QStringLiteral("0");
const QString GEO_LOC = QStringLiteral("geoLoc");
// The entry members copied into a branch record; anything else in the entry is left out.
const QStringList ENTRY_FIELDS{"branchNm",      "addrLine1Txt",  "addrLine2Txt", "addrLine3Txt",
                               "addrLine4Txt",  "addrLine5Txt",  "addrLine6Txt", "addrLine7Txt",
                               "addrLine8Txt",  "addrZipCd",     "addrCityNm",   "addrPrvncNm",
                               "brnchPhoneNr1", "brnchPhoneNr2", "emailAddrTxt", "addrStDesc"};
// These members sit one level down, inside the entry's geoLoc object; readBranches lifts them to
// the same level as the address fields.
const QStringList GEO_LOC_FIELDS{"distance", "latitude", "longitude"};

// Copies the listed members that are present. The contains test matters on a second pass:
// inserting an undefined value into a QJsonObject removes the key, so a name missing from the new
// source would take away what the object already held. Taking into by value lets readBranches
// chain two calls, first the address fields, then distance, latitude and longitude.
QJsonObject picked(const QJsonObject& from, const QStringList& names, QJsonObject into = {})
{
    for (const QString& name : names) {
        if (from.contains(name))
            into.insert(name, from.value(name));
    }
    return into;
}
} // namespace

void BranchLocatorModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_config = context.get<AppConfigModel>();
    m_system = context.get<SystemController>();
}

// Without a configuration or settings the result is false, so fetchGeoCode then judges the address
// as it does for the live service.
bool BranchLocatorModel::isDemonstration() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    return settings && settings->serviceMode != AppConfigModel::SERVICE_MODE_LIVE;
}

// ---- Geocoding ------------------------------------------------------------------------------

void BranchLocatorModel::getGeoCode(const QString& address, const QString& postalCode,
                                    const QString& locality)
{
    const QString market = m_config ? m_config->userVO().marketCode : QString();
    const QString language = m_config ? m_config->userVO().langCode : QString();
    const QString devKey =
        directory() ? directory()->getAPIKey(AppConstants::GET_GEO_CODE) : QString();
    // Set before the call goes out, so the step is already named by the time an answer can come.
    m_currentService = GEO_CODE_STEP;
    call(GatewayCall(GEO_CODE_STEP, AppConstants::GET_GEO_CODE, AppConstants::GET_GEO_CODE)
             .withOwnFieldsOnly()
             .withFields(
                 GeoCodeRules::stepFields(devKey, market, language, address, postalCode, locality))
             .readAsText());
}

// Both geocoding steps are read as text and arrive here; the action tells the address of the
// second request from the place data itself.
void BranchLocatorModel::onText(const GatewayCall& call, const ServiceResult& result)
{
    if (call.action == GEO_CODE_STEP)
        return fetchGeoCode(result);
    readGeoCode(result);
}

void BranchLocatorModel::onUnreadableAnswer(const GatewayCall&)
{
    m_currentService.clear();
}

// The gateway answers the address of the geocoding request as plain text.
void BranchLocatorModel::fetchGeoCode(const ServiceResult& result)
{
    // The whole body is used as an address, so blanks or a line break around it have to go first.
    const QString address = result.text().trimmed();
    // The chain stops here when the address may not be fetched: nothing is requested, and the
    // position of an earlier search stays.
    if (!GeoCodeRules::isFetchable(address, isDemonstration())) {
        m_currentService.clear();
        reportParseFailure(ON_RESULT, QStringLiteral("The geocoding address is not https"),
                           NO_ERROR_NUMBER);
        return;
    }
    m_currentService = GEO_CODE_FETCH;
    // The address is complete as received, so this call has no service id and no envelope name,
    // only its action, by which onText recognises the answer.
    call(GatewayCall(GEO_CODE_FETCH, QString(), QString()).at(address).byGet().readAsText());
}

void BranchLocatorModel::readGeoCode(const ServiceResult& result)
{
    // Cleared before the parse, so that every way out of this method leaves the model waiting for
    // nothing.
    m_currentService.clear();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.body, &error);
    // Two different failures meet here. Broken JSON reports the parser's own text and number; a
    // body such as [] parses without error but is no object, so it gets the fixed text and the
    // number 0, the value of NoError.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        reportParseFailure(ON_RESULT,
                           error.error != QJsonParseError::NoError
                               ? error.errorString()
                               : QStringLiteral("The answer is not a JSON object"),
                           QString::number(int(error.error)));
        return;
    }
    setLastAction(PARSE_GEO_CODE);
    // An answer without a usable place changes neither the position nor the search address; only
    // the failure event goes out.
    const std::optional<GeoCodeRules::Place> place = GeoCodeRules::firstPlace(document.object());
    if (!place)
        return announce(BranchLocatorEvent::GEO_LOCATION_FAILURE);
    // Position and address are stored before the event, so a listener that reads the model finds
    // the new values.
    setPosition(place->latitude, place->longitude);
    setSearchAddress(place->formattedAddress);
    announce(BranchLocatorEvent::GEO_LOCATION_SUCCESS,
             QVariantMap{{QStringLiteral("latitude"), m_latitude},
                         {QStringLiteral("longitude"), m_longitude}});
}

// ---- Device position ------------------------------------------------------------------------

void BranchLocatorModel::getDeviceLatAndLng()
{
    // Created on first use and owned by this model. The connections are made inside this test
    // because the same object serves later requests: connecting again each time would announce one
    // position several times.
    if (!m_position) {
        m_position = new DevicePositionWait(this);
        connect(m_position, &DevicePositionWait::found, this,
                [this](const QString& latitude, const QString& longitude) {
                    setPosition(latitude, longitude);
                    announce(BranchLocatorEvent::GEO_LOCATION_SUCCESS,
                             QVariantMap{{QStringLiteral("latitude"), m_latitude},
                                         {QStringLiteral("longitude"), m_longitude}});
                });
        connect(m_position, &DevicePositionWait::muted, this,
                [this] { announce(BranchLocatorEvent::GEO_LOCATION_MUTED); });
        connect(m_position, &DevicePositionWait::timedOut, this,
                [this] { announce(BranchLocatorEvent::GEO_LOCATION_RESPONSE_ERROR); });
    }
    // Start tells only what is known at once. Not supported and muted are announced from here,
    // while a position, a timeout or a later muting comes through the signals connected above.
    const DevicePositionWait::Start start =
        m_position->start(m_system ? m_system->geoLocation() : nullptr);
    if (start == DevicePositionWait::Start::NotSupported)
        return announce(BranchLocatorEvent::GEO_LOCATION_NOT_SUPPORTED);
    if (start == DevicePositionWait::Start::Muted)
        announce(BranchLocatorEvent::GEO_LOCATION_MUTED);
}

// ---- Branch search --------------------------------------------------------------------------

void BranchLocatorModel::getBranchList(const QString& latitude, const QString& longitude)
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    const UserVO user = m_config ? m_config->userVO() : UserVO();
    const double radius = settings ? settings->maxBranchSearchRadius : 50;
    // The coordinates go out as numbers, and the radius is rounded to a whole one with halves
    // upwards: 12.5 gives floor(13.0) = 13, 12.4 gives floor(12.9) = 12. Without settings the
    // radius is 50.
    const QVariantMap geoLoc{{QStringLiteral("latitude"), JsConv::toNumber(latitude)},
                             {QStringLiteral("longitude"), JsConv::toNumber(longitude)},
                             {QStringLiteral("distance"), std::floor(radius + 0.5)}};
    m_currentService = FIND_BRANCH;
    call(GatewayCall(FIND_BRANCH, AppConstants::GET_BRANCH_LOCATOR, ENVELOPE)
             .answeredAs(ANSWER)
             .withOwnFieldsOnly()
             .withoutTokenRenewal()
             .readingEveryAnswer()
             .parsedBy(PARSE_BRANCHES)
             .withFields(
                 {{QStringLiteral("devKey"), user.devKey},
                  {QStringLiteral("version"),
                   directory() ? directory()->getAPIPublicVersion(AppConstants::GET_BRANCH_LOCATOR)
                               : QString()},
                  {QStringLiteral("mrktCd"), user.marketCode},
                  {QStringLiteral("langCd"), user.langCode},
                  {QStringLiteral("resultLimit"), settings ? settings->branchSearchLimit : 200},
                  {GEO_LOC, geoLoc}}));
}

// A refused or list-less answer keeps the previous list; an empty list replaces it.
void BranchLocatorModel::onAnswer(const GatewayAnswer& answer)
{
    m_currentService.clear();
    setLastAction(PARSE_BRANCHES);
    const QJsonValue list = answer.value(QStringLiteral("branchList"));
    if (!answer.success || !list.isArray())
        return announce(BranchLocatorEvent::BRENCH_SEARCH_NO_RESULT);
    readBranches(list.toArray());
    // An empty list has already replaced the old branches at this point, yet it is announced like
    // a refusal, as no result.
    announce(m_branchList.isEmpty() ? BranchLocatorEvent::BRENCH_SEARCH_NO_RESULT
                                    : BranchLocatorEvent::BRANCH_LIST_LOADED);
}

void BranchLocatorModel::readBranches(const QJsonArray& entries)
{
    m_branchList.clear();
    m_latLongList.clear();
    // Counts the entries of this answer, including those without a geoLoc.
    m_totalRepResultsCount = int(entries.size());
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        QJsonObject fields = picked(entry, ENTRY_FIELDS);
        // Only located entries add a "latitude|longitude" text. With three entries of which the
        // second has no geoLoc, there are three branches and two texts, so a place in
        // m_latLongList is not a place in m_branchList.
        const bool located = entry.value(GEO_LOC).isObject();
        if (located)
            fields = picked(entry.value(GEO_LOC).toObject(), GEO_LOC_FIELDS, fields);
        const BranchDetailVO branch = Records::fromJson<BranchDetailVO>(fields);
        if (located)
            m_latLongList.append(JsConv::numberToText(branch.latitude) + u'|' +
                                 JsConv::numberToText(branch.longitude));
        m_branchList.append(branch);
    }
    // Sent once, after the list, the count and the texts all belong to the new answer, because the
    // three properties share this signal.
    Q_EMIT branchListChanged();
}

// ---- State ----------------------------------------------------------------------------------

QVariantList BranchLocatorModel::branchRows() const
{
    // The rows are built anew on each read, so a caller that loops over them does better to keep
    // the result.
    QVariantList rows;
    for (const BranchDetailVO& branch : m_branchList)
        rows.append(Records::toMap(branch));
    return rows;
}

void BranchLocatorModel::setPosition(const QString& latitude, const QString& longitude)
{
    m_latitude = latitude;
    m_longitude = longitude;
    // Sent even when the values are unchanged, unlike searchAddressChanged, so searching the same
    // place again still notifies.
    Q_EMIT positionChanged();
}

void BranchLocatorModel::setSearchAddress(const QString& address)
{
    if (m_searchAddress == address)
        return;
    m_searchAddress = address;
    Q_EMIT searchAddressChanged();
}

void BranchLocatorModel::setDeviceLatitude(const QString& latitude)
{
    m_deviceLatitude = latitude;
    // Latitude and longitude share this signal; setting both sends it twice, and after the first
    // the other half is still the old one.
    Q_EMIT devicePositionChanged();
}

void BranchLocatorModel::setDeviceLongitude(const QString& longitude)
{
    m_deviceLongitude = longitude;
    Q_EMIT devicePositionChanged();
}

void BranchLocatorModel::announce(const EventKey& key, const QVariant& data)
{
    // Without a bus the event is dropped, while the members and property signals still change.
    if (bus())
        bus()->dispatch(BranchLocatorEvent(key, data));
}
