/*
 * Runs the representative search, the look-up of a customer's own representative, geocoding in
 * both directions and the wait for the device position, and announces each outcome as a
 * FindRepModelEvent. Gateway answers arrive in onAnswer or onRefused and lead to readSearch or
 * readLookup; geocoding answers arrive as plain text in onText. A search fills the rows and
 * distance rings, whereas the look-up replaces the selected representative in the user record. A
 * search answer that points to an outage is held in m_keptAnswer until checkOutage is called.
 * Results are stored before they are announced, because listeners read them from the model's
 * properties.
 */
#include "FindRepModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/UserVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/controllers/DevicePositionWait.h"
#include "core/controllers/SystemController.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/service/IServiceDirectory.h"
#include "core/storage/AppStorage.h"
#include "core/storage/Assets.h"
#include "core/utils/GeoCodeRules.h"
#include "core/utils/Utils.h"
#include "findrep/events/FindRepModelEvent.h"
#include "forms/model/AddressCSVModel.h"
#include "launch/constants/SyncStepNames.h"
#include "launch/events/OutageModelEvent.h"
#include "launch/model/ISyncRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

namespace {
const QString ENVELOPE = QStringLiteral("findRepSocialProfile");
const QString ANSWER = QStringLiteral("findRepSocialProfileResp");
const QString SOCIAL_PROFILE = QStringLiteral("socialProfile");
const QString CODE_OK = QStringLiteral("00");
const QString PARSE_SEARCH = QStringLiteral("parseFindRepResult");
const QString PARSE_LOOKUP = QStringLiteral("parseFindRepResultByAcctNr");
const QString PARSE_GEO_CODE = QStringLiteral("parseGeolocationResult");
const QString PARSE_ZIP_CODE = QStringLiteral("parseGeoLocZipCodeResult");
const QString ON_RESULT = QStringLiteral("onResult");
const QString NO_ERROR_NUMBER = QStringLiteral("0");
const QString JSON_ENDING = QStringLiteral(".json");
const QStringList OUTAGE_CODES{QStringLiteral("510"), QStringLiteral("512")};
// Compared with the errCd of an answer's first error, whereas OUTAGE_CODES are compared with the
// answer's own code.
const QString OUTAGE_ERROR = QStringLiteral("11102");
// The same three codes with a leading "A", the form in which readSearch looks for them in the
// outageErrorCode setting.
const QStringList LISTED_OUTAGE_CODES{QStringLiteral("A510"), QStringLiteral("A512"),
                                      QStringLiteral("A11102")};

bool isSearchCall(const GatewayCall& call)
{
    return call.action == FindRepModel::SEARCH;
}

// An empty array passes this test. readSearchAnswer therefore checks for emptiness itself, and
// takeLookupRecord simply finds no match.
bool answeredWithProfiles(const GatewayAnswer& answer)
{
    return answer.success && answer.code == CODE_OK && answer.value(SOCIAL_PROFILE).isArray();
}

// A text or setting as a number; what reads as none gives 0 ("" does already).
double numberOf(const QVariant& value)
{
    const double number = JsConv::toNumber(QJsonValue::fromVariant(value));
    return std::isfinite(number) ? number : 0;
}

QVariantList numbers(const QList<double>& values)
{
    QVariantList list;
    for (double value : values)
        list.append(value);
    return list;
}
} // namespace

// The other methods test these pointers before use and fall back to empty values or defaults, so a
// new use needs the same test.
void FindRepModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_addresses = context.get<AddressCSVModel>();
    m_system = context.get<SystemController>();
}

// ---- Searches and the account-number look-up --------------------------------------------------

void FindRepModel::getRepresentativeList(const QString& latitude, const QString& longitude,
                                         const QVariant& searchFields, const QString& postalCode)
{
    // The search takes one of three forms: the caller's own fields, a postal code, or a position
    // with a radius. A map in searchFields wins over the other arguments, and a postal code that
    // is not empty wins over the coordinates.
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    QVariantMap fields;
    if (settings)
        fields.insert(
            QStringLiteral("resultLimit"),
            Utils::fieldOf(settings->findRepSettings, QStringLiteral("maxSearchResults")));
    // Only a QVariant that holds exactly a QVariantMap counts as search fields. An invalid variant
    // or another type leads to the postal code or the position.
    const bool byFields = searchFields.metaType().id() == QMetaType::QVariantMap;
    if (!byFields) {
        const bool restrict = settings && settings->filterZantRepFar == 1;
        fields.insert(QStringLiteral("restrictZANTREPSearch"),
                      restrict ? QStringLiteral("Y") : QStringLiteral("N"));
    }
    if (byFields) {
        // Inserting a map overwrites equal keys, so the caller may also replace the resultLimit
        // set above.
        fields.insert(searchFields.toMap());
    } else if (!postalCode.isEmpty()) {
        fields.insert(QStringLiteral("addrZipCd"), postalCode);
    } else {
        const double radius = settings ? numberOf(Utils::fieldOf(settings->findRepSettings,
                                                                 QStringLiteral("maxSearchRadius")))
                                       : 0;
        // Coordinates go out as numbers, and an empty or unreadable text becomes 0. The radius is
        // rounded to the nearest whole number, halves upwards: 12.4 gives 12 and 12.5 gives 13.
        fields.insert(QStringLiteral("geoLoc"),
                      QVariantMap{{QStringLiteral("latitude"), numberOf(latitude)},
                                  {QStringLiteral("longitude"), numberOf(longitude)},
                                  {QStringLiteral("distance"), std::floor(radius + 0.5)}});
    }
    m_kind = SEARCH;
    // Drops an answer still held from an earlier search, so that a checkOutage call arriving late
    // cannot show old rows while the new search runs.
    m_keptAnswer.reset();
    call(searchCall(fields));
}

// The common keys first, the caller's search fields last so that they win.
GatewayCall FindRepModel::searchCall(const QVariantMap& ownFields) const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    QVariantMap fields;
    fields.insert(QStringLiteral("devKey"), m_config ? m_config->userVO().devKey : QString());
    // The two recommendation limits are sent only while recommendations are switched on, and each
    // only when it is not 0; otherwise the key is left out of the request.
    if (settings && settings->showRecommendedReps != 0) {
        if (settings->maxRecommendedReps != 0)
            fields.insert(QStringLiteral("recommendedRepLimit"), settings->maxRecommendedReps);
        if (settings->recommendedRepCmpgnCnt != 0)
            fields.insert(QStringLiteral("recommendedRepCmpgnCnt"),
                          settings->recommendedRepCmpgnCnt);
    }
    fields.insert(ownFields);
    return GatewayCall(SEARCH, AppConstants::FIND_REP, ENVELOPE)
        .answeredAs(ANSWER)
        .publicVersion()
        .withZantRollout()
        .withFields(fields)
        .withErrorCode(SEARCH_ERROR_CODE);
}

// The answer is matched against the selectedRepProfile of the user record, not against acctNr. The
// caller must therefore pass the selected representative's number, or the look-up is likely to end
// without a match.
void FindRepModel::findSocialProfileByAccountNo(const QString& acctNr)
{
    m_kind = LOOKUP;
    // Any answer that lists no match is no result, so that the sync goes on.
    call(GatewayCall(LOOKUP, AppConstants::FIND_REP, ENVELOPE)
             .answeredAs(ANSWER)
             .refusingMissingAnswer()
             .withFields({{QStringLiteral("acctNr"), acctNr}})
             .withErrorCode(LOOKUP_ERROR_CODE));
}

void FindRepModel::onAnswer(const GatewayAnswer& answer)
{
    if (isSearchCall(answer.call))
        return readSearch(answer);
    // The geocoding requests are read as text and come back through onText, so what is not a
    // search here is the look-up.
    readLookup(answer);
}

// A refused search is read as a search answer: no result, or the outage check. A gateway fault
// is no search answer at all and is reported as the convention does.
void FindRepModel::onRefused(const GatewayAnswer& answer)
{
    // A refused look-up takes the same path as an answered one and ends in FINDREP_NO_RESULT,
    // faults included.
    if (!isSearchCall(answer.call))
        return readLookup(answer);
    if (answer.isFault)
        return GatewayModel::onRefused(answer);
    readSearch(answer);
}

void FindRepModel::readSearch(const GatewayAnswer& answer)
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // One listed code is enough to switch the outage check on for all the codes that
    // isOutageAnswer knows: with only "A510" in the setting, an answer with code 512 is held too.
    const bool listed =
        settings &&
        std::any_of(LISTED_OUTAGE_CODES.cbegin(), LISTED_OUTAGE_CODES.cend(),
                    [&](const QString& code) { return settings->outageErrorCode.contains(code); });
    if (listed && isOutageAnswer(answer)) {
        // Kept before the event is raised, because a listener may call checkOutage at once on the
        // model passed with it. Until that call the search announces neither rows nor a missing
        // result.
        m_keptAnswer = answer;
        bus()->raise(OutageModelEvent::CHECK_OUTAGE,
                     QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
        return;
    }
    readSearchAnswer(answer);
}

// Either sign is enough: an answer code of 510 or 512, or 11102 as the errCd of the first error.
// Later errors in the list are not looked at.
bool FindRepModel::isOutageAnswer(const GatewayAnswer& answer) const
{
    if (OUTAGE_CODES.contains(answer.code))
        return true;
    return !answer.errors.isEmpty() &&
           JsConv::toText(answer.errors.first().toObject().value(QLatin1String("errCd"))) ==
               OUTAGE_ERROR;
}

void FindRepModel::checkOutage()
{
    // Does nothing unless a search answer is held and no look-up or geocoding request has since
    // changed m_kind.
    if (m_kind != SEARCH || !m_keptAnswer)
        return;
    // Copied and released before it is read, so a second call finds nothing and a listener that
    // starts a new search while the answer is being read meets no leftover.
    const GatewayAnswer kept = *m_keptAnswer;
    m_keptAnswer.reset();
    try {
        readSearchAnswer(kept);
    } catch (const std::exception& error) {
        reportParseFailure(PARSE_SEARCH, QString::fromUtf8(error.what()), NO_ERROR_NUMBER);
    }
}

void FindRepModel::readSearchAnswer(const GatewayAnswer& answer)
{
    setLastAction(PARSE_SEARCH);
    m_kind.clear();
    // Reset first, so that a second search without result changes the flag from true to false and
    // back, and isNoResultChanged is emitted again.
    setIsNoResult(false);
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    m_rings.reset(settings ? settings->findRepSettings : QVariant());
    m_totalRepResultsCount = 0;
    Q_EMIT ringsChanged();

    // An answer without a profile list leaves the former rows in place; only an answer with a
    // list, even an empty one, clears them below.
    if (!answeredWithProfiles(answer)) {
        setIsNoResult(true);
        announce(FindRepModelEvent::FINDREP_NO_RESULT);
        return;
    }
    const QJsonArray entries = answer.value(SOCIAL_PROFILE).toArray();
    setRepProfileList({});
    // The bounds are computed from the whole answer before buildRows places the first row in the
    // rings.
    m_rings.computeBounds(entries);
    Q_EMIT ringsChanged();
    if (entries.isEmpty()) {
        setIsNoResult(true);
        announce(FindRepModelEvent::FINDREP_NO_RESULT);
        return;
    }
    // buildRows stores the finished rows, so it has to run before the announcement: the event
    // carries no data and its listeners read the list from the model.
    buildRows(entries);
    announce(FindRepModelEvent::FINDREP_DATA_LOADED);
}

void FindRepModel::buildRows(const QJsonArray& entries)
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // "km" matches in upper or lower case. Any other text, or missing settings, leaves kilometres
    // false.
    const bool kilometres =
        settings && settings->distanceUnits.compare(QLatin1String("km"), Qt::CaseInsensitive) == 0;
    const QString unit = m_language ? m_language->languageResourceVO().text(
                                          QStringLiteral("find_rep_results_other_headers"))
                                    : QString();
    // Created once outside the loop, so that all rows of the answer share one attribute look-up.
    const RepProfileRows::StateLabel label = stateLabel();
    QList<RepProfileVO> rows;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        RepProfileVO row = RepProfileRows::fromEntry(entry, RepProfileRows::Kind::SearchRow, label);
        QJsonObject address;
        // An entry without an address is not placed in the rings but still becomes a row.
        if (RepProfileRows::firstAddress(entry, &address))
            m_rings.place(&row, address, kilometres, unit);
        rows.append(row);
    }
    rows = RepDistanceRings::order(rows, settings && settings->showRecommendedReps == 1);
    // The count is set and signalled before the list, so a handler of repProfileListChanged
    // already reads the count that belongs to the new rows.
    m_totalRepResultsCount = RepDistanceRings::representativeCount(rows);
    Q_EMIT ringsChanged();
    setRepProfileList(rows);
}

// With the market's own address data, a state code shows as its label. The data is loaded and
// the attribute looked up once per answer, and only when a row has a state code.
RepProfileRows::StateLabel FindRepModel::stateLabel()
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    if (!settings || settings->useProvidedAddressData != QLatin1String("1") || !m_addresses)
        return {};
    m_addresses->getCSVContent();
    // Shared rather than captured by value: copies of the returned function use the same cached
    // name, and the lambda can fill it without being mutable.
    auto attribute = std::make_shared<std::optional<QString>>();
    // Captures this and a bare settings pointer, so the function must not outlive the reading of
    // the answer. buildRows keeps it in a local variable.
    return [this, attribute, settings](const QString& stateCode) {
        if (!*attribute) {
            QVariantList fields;
            for (const FieldItemVO& field : settings->socialProfileFieldList)
                fields.append(QVariant::fromValue(field));
            *attribute = m_config->getAttributeName(fields, QStringLiteral("addrStCd"));
        }
        return m_addresses->getFieldByCode(stateCode, **attribute);
    };
}

void FindRepModel::readLookup(const GatewayAnswer& answer)
{
    setLastAction(PARSE_LOOKUP);
    m_kind.clear();
    bool replaced = false;
    // Any exception turns into "not replaced". The announcement stands outside the try block, so a
    // look-up answer that fails to parse still leads to one of the two events the sync step waits
    // for.
    try {
        replaced = takeLookupRecord(answer);
    } catch (const std::exception&) {
        replaced = false;
    }
    announce(replaced ? FindRepModelEvent::FINDREP_DATA_LOADED
                      : FindRepModelEvent::FINDREP_NO_RESULT);
}

// An account number that is empty matches no record.
bool FindRepModel::takeLookupRecord(const GatewayAnswer& answer)
{
    if (!m_config || !answeredWithProfiles(answer))
        return false;
    // A reference, so the assignment below changes the user record held by the configuration model
    // and not a copy.
    UserVO& user = m_config->userVO();
    const QString stored =
        Utils::fieldOf(user.selectedRepProfile, QStringLiteral("acctNr")).toString();
    if (stored.isEmpty())
        return false;
    // The first record with the stored number wins: for a stored "123" and an answer listing "456"
    // and "123", the second is taken. Without a match the stored representative stays as it was.
    for (const QJsonValue& entry : answer.value(SOCIAL_PROFILE).toArray()) {
        const RepProfileVO record =
            RepProfileRows::fromEntry(entry.toObject(), RepProfileRows::Kind::Record);
        if (record.acctNr != stored)
            continue;
        user.selectedRepProfile = Records::toMap(record);
        return true;
    }
    return false;
}

// ---- Geocoding ------------------------------------------------------------------------------

void FindRepModel::getGeoCode(const QString& place, const QString& postalCode,
                              const QString& locality)
{
    const QString market = m_config ? m_config->userVO().marketCode : QString();
    const QString language = m_config ? m_config->userVO().langCode : QString();
    const QString devKey =
        directory() ? directory()->getAPIKey(AppConstants::GET_GEO_CODE) : QString();
    // Geocoding takes two requests. This first one asks the gateway, whose text answer is itself
    // an address; fetchGeoCode then requests that address, and readGeoCode reads the place from
    // the second answer.
    m_kind = GEO_CODE_STEP;
    call(GatewayCall(GEO_CODE_STEP, AppConstants::GET_GEO_CODE, AppConstants::GET_GEO_CODE)
             .withOwnFieldsOnly()
             .withFields(
                 GeoCodeRules::stepFields(devKey, market, language, place, postalCode, locality))
             .readAsText()
             .withErrorCode(GEO_CODE_STEP_ERROR_CODE));
}

void FindRepModel::getZipCodeFromGoogle(const QString& latitude, const QString& longitude)
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    m_kind = ZIP_CODE;
    // Needs a single request, unlike getGeoCode, because its address comes from the settings. The
    // position goes out as one text, latitude first, such as "55.1,12.5".
    call(
        GatewayCall(ZIP_CODE, QString(), QString())
            .at(geocodingAddress())
            .byGet()
            .withFields({{QStringLiteral("latlng"), latitude + u',' + longitude},
                         {QStringLiteral("sensor"), QStringLiteral("true")},
                         {QStringLiteral("apikey"), settings ? settings->googleApiKey : QString()}})
            .readAsText()
            .withErrorCode(ZIP_CODE_ERROR_CODE));
}

// Demonstration mode reads the packaged answer of the market's own place where it has one
// ("postalCode_AE.json" beside "postalCode.json"), for its language first: the device lies in
// the market the user chose.
QString FindRepModel::geocodingAddress() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    const QString shared = settings ? settings->googleUrl : QString();
    const QString market = m_config ? m_config->userVO().marketCode : QString();
    // The shared address is used unchanged in live mode, without a market, or when it is not a
    // packaged .json file.
    if (!settings || settings->serviceMode == AppConfigModel::SERVICE_MODE_LIVE ||
        market.isEmpty() || !Assets::isPackagedPath(shared) || !shared.endsWith(JSON_ENDING))
        return shared;
    // For "postalCode.json", market "AE" and language "ar", the order is "postalCode_AE_ar.json",
    // then "postalCode_AE.json", then the shared file, given that safeName leaves both codes as
    // they are.
    const QString own = shared.chopped(JSON_ENDING.size()) + u'_' + AppStorage::safeName(market);
    const QString language = m_config->userVO().langCode;
    const QString ownLanguage = own + u'_' + AppStorage::safeName(language) + JSON_ENDING;
    if (!language.isEmpty() && Assets::exists(ownLanguage))
        return ownLanguage;
    return Assets::exists(own + JSON_ENDING) ? own + JSON_ENDING : shared;
}

void FindRepModel::onText(const GatewayCall& call, const ServiceResult& result)
{
    // Chosen by the action of the answered call and not by m_kind, which may already belong to a
    // newer request.
    if (call.action == GEO_CODE_STEP)
        return fetchGeoCode(result);
    if (call.action == GEO_CODE_FETCH)
        return readGeoCode(result);
    if (call.action == ZIP_CODE)
        readZipCode(result);
}

// The gateway's answer is the address of the geocoding request. Only a secure address with a
// host is fetched (a packaged file in demonstration mode): the answer must not steer the app
// to other schemes or local files.
void FindRepModel::fetchGeoCode(const ServiceResult& result)
{
    const QString address = result.text().trimmed();
    if (!isFetchable(address)) {
        // The chain ends here, so m_kind is cleared as it is after a finished request; no second
        // request follows.
        m_kind.clear();
        reportParseFailure(ON_RESULT, QStringLiteral("The geocoding address is not https"),
                           NO_ERROR_NUMBER);
        return;
    }
    m_kind = GEO_CODE_FETCH;
    call(GatewayCall(GEO_CODE_FETCH, QString(), QString())
             .at(address)
             .byGet()
             .readAsText()
             .withErrorCode(GEO_CODE_FETCH_ERROR_CODE));
}

bool FindRepModel::isFetchable(const QString& address) const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // Without settings the second argument is false, just as in live mode.
    return GeoCodeRules::isFetchable(address, settings && settings->serviceMode !=
                                                              AppConfigModel::SERVICE_MODE_LIVE);
}

// On failure it has already reported the problem and leaves object untouched, so callers only need
// to return. Valid JSON that is not an object, such as "[]", is reported with number 0, because
// the parser itself found no error.
bool FindRepModel::parseJsonObject(const ServiceResult& result, QJsonObject* object)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        const bool syntax = error.error != QJsonParseError::NoError;
        reportParseFailure(ON_RESULT,
                           syntax ? error.errorString()
                                  : QStringLiteral("The answer is not a JSON object"),
                           QString::number(int(error.error)));
        return false;
    }
    *object = document.object();
    return true;
}

void FindRepModel::readGeoCode(const ServiceResult& result)
{
    m_kind.clear();
    QJsonObject answer;
    if (!parseJsonObject(result, &answer))
        return;
    setLastAction(PARSE_GEO_CODE);
    const std::optional<GeoCodeRules::Place> place = GeoCodeRules::firstPlace(answer);
    if (!place) {
        announce(FindRepModelEvent::GEO_LOCATION_FAILURE_UPDATED);
        announce(FindRepModelEvent::GEO_LOCATION_FAILURE);
        return;
    }
    // The position and the address are stored before the events go out, so listeners find the
    // properties in step with the event's data.
    setLatitude(place->latitude);
    setLongitude(place->longitude);
    setSearchAddress(place->formattedAddress);
    const QVariantMap position{{QStringLiteral("latitude"), place->latitude},
                               {QStringLiteral("longitude"), place->longitude}};
    announce(FindRepModelEvent::GEO_LOCATION_SUCCESS_UPDATED, position);
    announce(FindRepModelEvent::GEO_LOCATION_SUCCESS, position);
}

// Places without a component typed only as a postal code give no postal code: the last one
// found would send the search to another area.
void FindRepModel::readZipCode(const ServiceResult& result)
{
    m_kind.clear();
    QJsonObject answer;
    if (!parseJsonObject(result, &answer))
        return;
    setLastAction(PARSE_ZIP_CODE);
    const std::optional<QString> code = GeoCodeRules::postalCode(answer);
    if (!code)
        return announce(FindRepModelEvent::GEO_LOCATION_ZIP_CODE_FAILURE);
    // The signal is sent only for a changed code, but the success event follows each time: asking
    // twice in the same area gives one signal and two events. A failure keeps the previous code.
    if (m_postalCode != *code) {
        m_postalCode = *code;
        Q_EMIT postalCodeChanged();
    }
    announce(FindRepModelEvent::GEO_LOCATION_ZIP_CODE_SUCCESS,
             QVariantMap{{QStringLiteral("zipcode"), m_postalCode}});
}

// ---- Device position ------------------------------------------------------------------------

void FindRepModel::getDeviceLatAndLng()
{
    // Created and connected once, on first use. Connecting on each call would announce every
    // outcome several times. As a child of this model it is deleted with it.
    if (!m_position) {
        m_position = new DevicePositionWait(this);
        connect(m_position, &DevicePositionWait::found, this, &FindRepModel::onPosition);
        connect(m_position, &DevicePositionWait::muted, this,
                [this] { announce(FindRepModelEvent::GEO_LOCATION_MUTED); });
        connect(m_position, &DevicePositionWait::timedOut, this,
                [this] { announce(FindRepModelEvent::GEO_LOCATION_RESPONSE_ERROR); });
    }
    // The return value covers only what is known at once. Otherwise the outcome comes later
    // through the signals connected above, so a muted device can be announced from either place.
    const DevicePositionWait::Start start =
        m_position->start(m_system ? m_system->geoLocation() : nullptr);
    if (start == DevicePositionWait::Start::NotSupported)
        return announce(FindRepModelEvent::GEO_LOCATION_NOT_SUPPORTED);
    if (start == DevicePositionWait::Start::Muted)
        announce(FindRepModelEvent::GEO_LOCATION_MUTED);
}

// Leaves the search address alone and sends no GEO_LOCATION_SUCCESS, so features that listen only
// for geocoding outcomes are not told of a device position.
void FindRepModel::onPosition(const QString& latitude, const QString& longitude)
{
    setLatitude(latitude);
    setLongitude(longitude);
    announce(FindRepModelEvent::GEO_LOCATION_SUCCESS_UPDATED,
             QVariantMap{{QStringLiteral("latitude"), m_latitude},
                         {QStringLiteral("longitude"), m_longitude},
                         {QStringLiteral("isRepNearMe"), true}});
}

// ---- Shared state ---------------------------------------------------------------------------

void FindRepModel::setRepProfileList(const QList<RepProfileVO>& rows)
{
    // Signals on each call without comparing the rows, unlike the setters for the flag and the
    // texts below.
    m_rows = rows;
    Q_EMIT repProfileListChanged();
}

// Each row is copied into a QVariant, so changing an element of the returned list does not change
// the model; a changed list has to be set again.
QVariantList FindRepModel::repProfileListValue() const
{
    QVariantList rows;
    for (const RepProfileVO& row : m_rows)
        rows.append(QVariant::fromValue(row));
    return rows;
}

// Takes records as well as maps of their fields, also mixed in one list, and replaces the whole
// list.
void FindRepModel::setRepProfileListValue(const QVariantList& rows)
{
    QList<RepProfileVO> records;
    for (const QVariant& row : rows)
        records.append(row.canConvert<RepProfileVO>()
                           ? row.value<RepProfileVO>()
                           : Records::fromMap<RepProfileVO>(row.toMap()));
    setRepProfileList(records);
}

// This setter and the three text setters that follow return early on an equal value, so bound
// views are not updated for nothing.
void FindRepModel::setIsNoResult(bool noResult)
{
    if (m_isNoResult == noResult)
        return;
    m_isNoResult = noResult;
    Q_EMIT isNoResultChanged();
}

void FindRepModel::setSearchAddress(const QString& address)
{
    if (m_searchAddress == address)
        return;
    m_searchAddress = address;
    Q_EMIT searchAddressChanged();
}

void FindRepModel::setLatitude(const QString& latitude)
{
    if (m_latitude == latitude)
        return;
    m_latitude = latitude;
    Q_EMIT latitudeChanged();
}

void FindRepModel::setLongitude(const QString& longitude)
{
    if (m_longitude == longitude)
        return;
    m_longitude = longitude;
    Q_EMIT longitudeChanged();
}

// Signals even when the same representative is set again.
void FindRepModel::setSelectedRep(const QVariant& rep)
{
    m_selectedRep = rep;
    Q_EMIT selectedRepChanged();
}

QVariantList FindRepModel::rangeArray() const
{
    return numbers(m_rings.rangeArray);
}

QVariantList FindRepModel::repCountsArray() const
{
    QVariantList counts;
    for (int count : m_rings.repCountsArray)
        counts.append(count);
    return counts;
}

// Without a bus the outcome is dropped silently, though the model's properties already hold the
// new values.
void FindRepModel::announce(const EventKey& key, const QVariant& data)
{
    if (bus())
        bus()->dispatch(FindRepModelEvent(key, data));
}

// The functions in the step capture this, so the model must live as long as the steps are in use.
QList<SyncStep> FindRepModel::syncSteps()
{
    // After a validation that listed the customer's representatives; either answer ends the
    // data steps.
    return {
        {.name = SyncStepNames::FIND_REP,
         .kinds = SyncStep::Full,
         .users = SyncStep::CustomerWithRep,
         .when = [](const ISyncRun& run) { return run.hasMark(SyncStepNames::CUSTOMER_VALIDATED); },
         .start =
             [this](ISyncRun& run) {
                 // The number comes from the run's user record, while takeLookupRecord compares
                 // with the record of the configuration model. Both must name the same
                 // representative for the look-up to replace it.
                 const QVariant selected = run.userRecord().selectedRepProfile;
                 findSocialProfileByAccountNo(
                     Utils::fieldOf(selected, QStringLiteral("acctNr")).toString());
                 return true;
             },
         .doneOn = {FindRepModelEvent::FINDREP_DATA_LOADED, FindRepModelEvent::FINDREP_NO_RESULT}}};
}
