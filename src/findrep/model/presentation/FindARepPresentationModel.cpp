/*
 * Drives the find-a-representative screen, its result list and the results map on top of the
 * shared search model. A tap turns form fields, address levels or the device position into a
 * geocoding call or a direct search. A position that comes back leads on to a postal code request
 * or a search, and the outcome is raised as a view event, after which the rows are read from the
 * model. Market settings choose between these paths, so one tap can take quite different routes.
 * wire() comes before use, and without a search model the getters give empty values.
 */
#include "FindARepPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/records/Records.h"
#include "core/utils/SoftKeyboard.h"
#include "core/utils/Utils.h"
#include "findrep/events/FindRepModelEvent.h"
#include "findrep/model/FindRepModel.h"
#include "findrep/utils/RepPhotoSource.h"
#include "FindRepPickLevels.h"
#include "forms/model/AddressCSVModel.h"
#include "shell/consts/OmnitureConstants.h"
#include "shell/events/AppEvent.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QUrlQuery>

namespace {
const QString ON = QStringLiteral("1");
const QString CITY = QStringLiteral("city");
const QString STATE = QStringLiteral("state");
const QString COUNTY = QStringLiteral("county");
const QString ZIP = QStringLiteral("zip");
const QString BACK_VIEW = QStringLiteral("backView");
const QString RESULT_VIEW = QStringLiteral("RepResultView");
const QString NO_RESULT_VIEW = QStringLiteral("FindRepNoResultView");
const QString PROFILE_VIEW = QStringLiteral("RepProfileView");
const QString MAP_SEARCH_VIEW = QStringLiteral("FindARepByMapView");
const QString FIND_MY_REP_VIEW = QStringLiteral("FindMyRepView");
const QString RESULTS_PAGE_NAME = QStringLiteral("FindARep:Search:Reps Found");
const QString MAP_PAGE_NAME = QStringLiteral("Find a Representative:Locations on Map");
const QString LIVE = QStringLiteral("LIVE");
const QString PACKAGED_PREFIX = QStringLiteral("assets/");

// Markets whose postal code travels inside the address text.
const QStringList& postalInTextMarkets()
{
    // The codes are compared in upper case, which is how marketCode() delivers them.
    static const QStringList markets{"BR", "EC", "VE", "PH", "SA", "GE",
                                     "KZ", "MX", "AR", "EG", "MY"};
    return markets;
}

bool isOne(const QString& value)
{
    // The settings are texts read as numbers, so "1", " 1 " and "1.0" all mean on, while an empty
    // or non-numeric text gives 0 and means off. Comparisons with ON are stricter and accept
    // exactly "1".
    return value.trimmed().toDouble() == 1;
}

QString joined(const QVariantList& values)
{
    QStringList parts;
    for (const QVariant& value : values)
        parts.append(value.toString());
    // The values 5, 10 and 25 become "5|10|25", and an empty list becomes an empty text.
    return parts.join(QLatin1Char('|'));
}

// The form's data by field name: fields of a group (its type other than "base") stand in a
// record of their own under the group's name.
QVariantMap byFieldName(const QVariantMap& data)
{
    QVariantMap fields;
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        // One level is unfolded: {"zip": "00185", "home": {"city": "Rome"}} becomes {"city":
        // "Rome", "zip": "00185"}. When a name occurs twice, the value met last wins, and the map
        // is walked in the order of its outer keys.
        if (it.value().metaType().id() != QMetaType::QVariantMap) {
            fields.insert(it.key(), it.value());
            continue;
        }
        const QVariantMap group = it.value().toMap();
        for (auto field = group.cbegin(); field != group.cend(); ++field)
            fields.insert(field.key(), field.value());
    }
    return fields;
}

QString positionText(const QString& latitude, const QString& longitude)
{
    // Half a position counts as none, so a latitude of "41.9" without a longitude gives an empty
    // text and not "41.9,".
    if (latitude.isEmpty() || longitude.isEmpty())
        return QString();
    return latitude + QLatin1Char(',') + longitude;
}
} // namespace

// The pick levels are made here and owned as a child object. They exist before wire(), which is
// why they are used below without a null check.
FindARepPresentationModel::FindARepPresentationModel(QObject* parent)
    : PresentationModel(parent)
    , m_levels(new FindRepPickLevels(this))
{}

FindARepPresentationModel::~FindARepPresentationModel() = default;

void FindARepPresentationModel::wire(Context& context)
{
    m_model = context.get<FindRepModel>();
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_addresses = context.get<AddressCSVModel>();
    m_sync = context.get<ISyncState>();
    m_views = context.get<GlobalViewManager>();
    m_tracker = context.get<IPageLoadTracker>();
    if (!m_model)
        return;
    // Four model signals are passed on as the one searchChanged signal, so a change to the rows
    // also makes bindings read the address and the rings again.
    connect(m_model, &FindRepModel::repProfileListChanged, this,
            &FindARepPresentationModel::searchChanged);
    connect(m_model, &FindRepModel::isNoResultChanged, this,
            &FindARepPresentationModel::searchChanged);
    connect(m_model, &FindRepModel::searchAddressChanged, this,
            &FindARepPresentationModel::searchChanged);
    connect(m_model, &FindRepModel::ringsChanged, this, &FindARepPresentationModel::searchChanged);
}

void FindARepPresentationModel::subscribe(EventBus& bus)
{
    using E = FindRepModelEvent;
    bus.on(E::GEO_LOCATION_SUCCESS_UPDATED, this, &FindARepPresentationModel::onPositionFound);
    bus.on(E::GEO_LOCATION_ZIP_CODE_SUCCESS, this, &FindARepPresentationModel::onZipCodeFound);
    bus.on(E::GEO_LOCATION_NOT_SUPPORTED, this,
           [this] { onPositionAlert(QStringLiteral("find_rep_gps_not_supported")); });
    bus.on(E::GEO_LOCATION_MUTED, this,
           [this] { onPositionAlert(QStringLiteral("find_rep_gps_muted")); });
    // A failed position request is reported with the same text as a muted one.
    bus.on(E::GEO_LOCATION_RESPONSE_ERROR, this,
           [this] { onPositionAlert(QStringLiteral("find_rep_gps_muted")); });
    // Found and not found share one handler, so the rule about a running synchronisation holds for
    // both.
    bus.on(E::FINDREP_DATA_LOADED, this, [this] { onSearchOutcome(ViewEvent::SHOW_REP_RESULTS); });
    bus.on(E::FINDREP_NO_RESULT, this, [this] { onSearchOutcome(ViewEvent::SHOW_NO_REP_RESULTS); });
}

// Bindings made before the model was wired read it again.
void FindARepPresentationModel::setUp()
{
    Q_EMIT searchChanged();
    Q_EMIT screenChanged();
}

void FindARepPresentationModel::tearDown()
{
    // Without this, a position request still waiting for its delay would start after the screen
    // has been taken down.
    Scheduler::current().cancel(m_positionDelay);
}

QString FindARepPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}

QString FindARepPresentationModel::marketCode() const
{
    // Upper case makes the later comparisons with "TR" and the market list independent of how the
    // code is stored.
    return m_config ? m_config->userVO().marketCode.toUpper() : QString();
}

bool FindARepPresentationModel::isOnline() const
{
    // Without a network manager the app counts as offline, so the operations below stop with an
    // alert instead of starting a call.
    return m_network && m_network->hasNetworkConnection();
}

bool FindARepPresentationModel::isSyncing() const
{
    return m_sync && m_sync->isSyncing();
}

bool FindARepPresentationModel::convertsToZip() const
{
    return m_config && m_config->settings() && isOne(m_config->settings()->convertGeoToZip);
}

void FindARepPresentationModel::offlineAlert(const QString& key)
{
    AlertManager::showAlert(text(key), text(QStringLiteral("global_title_error")));
}

// ---- The search operations ---------------------------------------------------------------

void FindARepPresentationModel::getDeviceGeolocationInfo()
{
    if (!isOnline()) {
        offlineAlert(QStringLiteral("orders_no_connection_subtext"));
        return;
    }
    // The loader goes up before the delay begins, so the customer sees a reaction to the tap at
    // once.
    LoadingManager::showBusyLoader();
    // A second tap during the delay replaces the waiting request, so the two taps lead to one
    // position request and not two.
    Scheduler::current().cancel(m_positionDelay);
    m_positionDelay = Scheduler::current().after(POSITION_DELAY_MS, this, [this] {
        if (m_model)
            m_model->getDeviceLatAndLng();
    });
}

// Builds a geocoding request from the address parts that the market uses. This method does not
// search: when a position arrives as an event, onPositionFound() carries on from there.
void FindARepPresentationModel::getGeolocationInfo(const QString& city, const QString& state,
                                                   const QString& county, const QString& zip,
                                                   const QString& level1, const QString& level2,
                                                   const QString& level3)
{
    if (!isOnline()) {
        offlineAlert(QStringLiteral("orders_no_connection_subtext"));
        return;
    }
    const QString c = Utils::trimSpaces(city);
    const QString s = Utils::trimSpaces(state);
    const QString n = Utils::trimSpaces(county);
    const QString z = Utils::trimSpaces(zip);
    const QString l1 = Utils::trimSpaces(level1);
    const QString l2 = Utils::trimSpaces(level2);
    const QString l3 = Utils::trimSpaces(level3);
    // Joining the trimmed texts tests seven fields at once, and a field with nothing but blanks
    // counts as empty. The check stands before the loader is shown, so the error leaves no loader
    // behind.
    if ((c + s + n + z + l1 + l2 + l3).isEmpty()) {
        bus()->raise(ViewEvent::FIELD_VALIDATION_ERROR);
        return;
    }
    if (!m_model)
        return;
    LoadingManager::showBusyLoader();
    const QString market = marketCode();
    // In these markets the postal code is the last part of the address text and the separate
    // postal argument stays empty. For "BR" the call carries city, state, county and postal code
    // in one text.
    if (postalInTextMarkets().contains(market)) {
        m_model->getGeoCode(Utils::getAddressURLForGoogleAPI(c, s, n, z), QString());
        return;
    }
    // Here the first level travels as the locality and the other two join the address text, while
    // the postal code has an argument of its own.
    if (market == QLatin1String("TR")) {
        m_model->getGeoCode(Utils::getAddressURLForGoogleAPI(c, s, n, l2, l3), z, l1);
        return;
    }
    m_model->getGeoCode(Utils::getAddressURLForGoogleAPI(c, s, n), z);
}

void FindARepPresentationModel::openPrivacyStatement()
{
    bus()->raise(AppEvent::OPEN_PRIVACY_STATEMENTS);
}

void FindARepPresentationModel::openGooglePrivacyStatement()
{
    if (!isOnline()) {
        offlineAlert(QStringLiteral("orders_no_connection_subtext"));
        return;
    }
    // The address comes from a language text, so its scheme is checked before the browser is asked
    // to open it. A text without a scheme, or an empty one, is logged and goes no further.
    const QUrl address(text(QStringLiteral("global_google_privacy_url")).trimmed());
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) {
        Utils::log(QStringLiteral("The map provider's privacy page is not a web address"));
        return;
    }
    InAppBrowserEvent event(InAppBrowserEvent::OPEN_BROWSER,
                            text(QStringLiteral("global_google_privacy_txt")), address.toString());
    event.setField(InAppBrowserEvent::VIEW_PAGE_NAME,
                   QStringLiteral("Help:Google Privacy Statement"));
    event.setField(InAppBrowserEvent::VIEW_PAGE_SECTION, QStringLiteral("Help"));
    bus()->dispatch(event);
}

// Builds the results map address from the settings, the model's position and its rings. An empty
// URL means that no acceptable page is configured, and launchMap() relies on that to stop.
QUrl FindARepPresentationModel::mapAddress(double scaleFactor, int rangeIndex) const
{
    if (!m_config || !m_config->settings() || !m_model)
        return QUrl();
    const AppConfigVO& settings = *m_config->settings();
    const QString page = settings.googleMapUrl.trimmed();
    QUrl url(page, QUrl::StrictMode);
    // A packaged page is accepted outside live mode, and a path with ".." is refused because it
    // could leave the assets folder.
    const bool packaged = settings.serviceMode != LIVE && page.startsWith(PACKAGED_PREFIX) &&
                          !page.contains(QLatin1String(".."));
    const bool secure =
        url.isValid() && url.scheme().toLower() == QLatin1String("https") && !url.host().isEmpty();
    if (!secure && !packaged)
        return QUrl();
    // The first parse was strict. This one is tolerant, so a relative packaged path with a
    // character such as a blank still gives a usable URL.
    if (packaged)
        url = QUrl(page);
    // Starting from the page's own query keeps parameters that are already in the configured
    // address.
    QUrlQuery query(url);
    const auto add = [&query](const QString& key, const QString& value) {
        // QUrlQuery expects encoded items and would leave a plus sign as it is, so each value is
        // encoded first. The ring list "5|10" goes in as "5%7C10".
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    add(QStringLiteral("latitude"), m_model->latitude());
    add(QStringLiteral("longitude"), m_model->longitude());
    add(QStringLiteral("googleMapKey"), settings.googleApiKey);
    add(QStringLiteral("circleRadius"), joined(m_model->rangeArray()));
    add(QStringLiteral("reps"), joined(m_model->repCountsArray()));
    add(QStringLiteral("dL"), text(QStringLiteral("find_rep_results_other_headers")));
    add(QStringLiteral("repLbl"), text(QStringLiteral("find_rep_map_subtext")));
    add(QStringLiteral("distanceUnit"), settings.distanceUnits);
    // "km" in upper or lower case gives 1. Other units, and an empty setting, give 0.
    add(QStringLiteral("unitType"),
        settings.distanceUnits.toLower() == QLatin1String("km") ? ON : QStringLiteral("0"));
    // The zoom grows with the screen scale: scale 1 gives "8" and scale 1.5 gives "12".
    add(QStringLiteral("zoomLevel"), QString::number(8 * scaleFactor));
    add(QStringLiteral("rangeIndex"), QString::number(rangeIndex));
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

void FindARepPresentationModel::launchMap(const QString& title, double scaleFactor, int rangeIndex)
{
    const QUrl address = mapAddress(scaleFactor, rangeIndex);
    if (address.isEmpty()) {
        Utils::log(QStringLiteral("The results map page is not an https address; not opened"));
        return;
    }
    // The fully encoded form is asked for because the default text form decodes some characters
    // for display, which would undo part of the encoding done in mapAddress().
    InAppBrowserEvent event(InAppBrowserEvent::OPEN_BROWSER, title,
                            address.toString(QUrl::FullyEncoded));
    event.setField(InAppBrowserEvent::VIEW_PAGE_NAME, MAP_PAGE_NAME);
    event.setField(InAppBrowserEvent::VIEW_PAGE_SECTION, SECTION);
    event.setField(InAppBrowserEvent::HAS_FOOTER, true);
    bus()->dispatch(event);
}

// ---- Outcomes of the search model ----------------------------------------------------------

void FindARepPresentationModel::onPositionFound(const Event& event)
{
    if (!m_model)
        return;
    const QVariantMap data = event.dataMap();
    const QString latitude = data.value(QStringLiteral("latitude")).toString();
    const QString longitude = data.value(QStringLiteral("longitude")).toString();
    // Markets that convert to a postal code take one more step: the position is turned into a
    // postal code, and onZipCodeFound() then starts the search. Elsewhere the search runs directly
    // around the position.
    if (convertsToZip())
        m_model->getZipCodeFromGoogle(latitude, longitude);
    else
        m_model->getRepresentativeList(latitude, longitude);
    // For an event marked isRepNearMe, a fixed text takes the place of a search address.
    if (data.value(QStringLiteral("isRepNearMe")).toBool())
        m_model->setSearchAddress(text(QStringLiteral("find_rep_subtext_recommend")));
}

void FindARepPresentationModel::onZipCodeFound(const Event& event)
{
    if (m_model)
        m_model->getRepresentativeList({}, {}, {},
                                       event.dataMap().value(QStringLiteral("zipcode")).toString());
}

void FindARepPresentationModel::onPositionAlert(const QString& key)
{
    // The loader was shown when the position was requested. No search follows an alert, so nothing
    // later in this path would take it down.
    LoadingManager::hideBusyLoader();
    AlertManager::showAlert(text(key), text(QStringLiteral("global_title_error")));
}

void FindARepPresentationModel::onSearchOutcome(const EventKey& next)
{
    // During a synchronisation the outcome is dropped and the loader is left alone. The search
    // model also supplies synchronisation steps, so its events need not answer a tap on this
    // screen.
    if (isSyncing())
        return;
    LoadingManager::hideBusyLoader();
    bus()->raise(next);
}

// ---- The find screen -----------------------------------------------------------------------

void FindARepPresentationModel::buildScreen()
{
    // The screen may ask for this more than once. Building a second time would read the no-result
    // flag after it was cleared.
    if (m_built)
        return;
    m_built = true;
    // The model's flag is used up here and remembered in m_noResultVariant, so this screen keeps
    // its variant while the next one starts normally.
    if (m_model && m_model->isNoResult()) {
        m_noResultVariant = true;
        m_model->setIsNoResult(false);
    }
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // Pick levels are needed where the market supplies address data and searches by fields. A
    // market with the map search turned on has no use for them.
    if (settings && settings->useProvidedAddressData == ON && settings->farSearchByGoogleMap == 0)
        m_levels->build(*settings, m_addresses, *bus());
    Q_EMIT screenChanged();
}

bool FindARepPresentationModel::fromMenu() const
{
    return m_config && m_config->isFindRepViewFromMenu;
}

bool FindARepPresentationModel::formShown() const
{
    // The map search takes precedence: in a map market the form stays hidden even when the field
    // list is allowed.
    return m_config && m_config->settings() &&
           m_config->settings()->allowFindMyRepByFieldList != 0 && !mapMarket();
}

QVariantList FindARepPresentationModel::formFields() const
{
    QVariantList fields;
    if (!m_config || !m_config->settings())
        return fields;
    for (const FieldItemVO& field : m_config->settings()->findARepFieldList)
        fields.append(QVariant::fromValue(field));
    return fields;
}

bool FindARepPresentationModel::mapMarket() const
{
    return m_config && m_config->settings() && m_config->settings()->farSearchByGoogleMap == 1;
}

bool FindARepPresentationModel::cityShown() const
{
    // In a map market the customer picks the place on the map, so the fixed field is hidden
    // whatever its own setting says. The state, county and postal getters below follow the same
    // rule.
    return !mapMarket() && m_config && m_config->settings() &&
           isOne(m_config->settings()->findRepCityAvailable);
}

bool FindARepPresentationModel::stateShown() const
{
    return !mapMarket() && m_config && m_config->settings() &&
           isOne(m_config->settings()->findRepStateAvailable);
}

bool FindARepPresentationModel::countyShown() const
{
    return !mapMarket() && m_config && m_config->settings() &&
           isOne(m_config->settings()->findRepCountyAvailable);
}

bool FindARepPresentationModel::postalShown() const
{
    return !mapMarket() && m_config && m_config->settings() &&
           isOne(m_config->settings()->findRepPostalAvailable);
}

bool FindARepPresentationModel::findButtonShown() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // Without settings, or with the map search setting at a value other than 0, the button is
    // shown and the field settings are not looked at.
    if (!settings || settings->farSearchByGoogleMap != 0)
        return true;
    const bool anyField =
        isOne(settings->findRepCityAvailable) || isOne(settings->findRepStateAvailable) ||
        isOne(settings->findRepCountyAvailable) || isOne(settings->findRepPostalAvailable);
    // With neither a fixed field nor a pick level there would be nothing to search for, so the
    // button is hidden. Levels count once buildScreen() has built them, which is why it ends with
    // screenChanged().
    const bool anyLevel = settings->useProvidedAddressData == ON && !m_levels->isEmpty();
    return anyField || anyLevel;
}

int FindARepPresentationModel::showRecommendedReps() const
{
    return m_config && m_config->settings() ? m_config->settings()->showRecommendedReps : 0;
}

QList<QObject*> FindARepPresentationModel::levels() const
{
    return m_levels->levelObjects();
}

void FindARepPresentationModel::track(const QString& linkName)
{
    if (m_tracker)
        m_tracker->track(
            SECTION, QStringLiteral("FindARepView"), OmnitureConstants::TRACK_CLICK,
            {{QStringLiteral("viewPageName"), PAGE_NAME}, {QStringLiteral("linkName"), linkName}});
}

void FindARepPresentationModel::push(const QString& viewClass, const QVariantMap& data)
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(viewClass, data);
}

void FindARepPresentationModel::setKeywords(const QStringList& keywords)
{
    // The keywords "Rome" and "00185" are kept as "Rome,00185". showResults() hands this text to
    // the result page.
    m_searchKeyword = keywords.join(QLatin1Char(','));
    Q_EMIT screenChanged();
}

void FindARepPresentationModel::setErrorText(const QString& key)
{
    // The argument is the key of a language text and not the text itself. An empty key clears the
    // message.
    m_errorText = key.isEmpty() ? QString() : text(key);
    Q_EMIT screenChanged();
}

void FindARepPresentationModel::currentLocationTapped()
{
    // The mode is stored before the search starts, since showResults() and showNoResults() pass it
    // on when the outcome arrives later.
    m_repSearchMode = MODE_NEAR_ME;
    Q_EMIT screenChanged();
    track(OmnitureConstants::LINKNAME_FIND_ONE_NEAR_ME);
    getDeviceGeolocationInfo();
}

void FindARepPresentationModel::findByFormTapped(bool valid, const QVariantMap& data)
{
    // The form may deliver fields inside groups, so they are flattened first and can then be
    // looked up by plain name.
    const QVariantMap record = byFieldName(data);
    m_repSearchMode = MODE_FIND_A_REP;
    track(OmnitureConstants::TARGET_FIND_REP);
    // An error from an earlier tap is cleared first, or it would remain on screen during a valid
    // new search.
    setErrorText({});
    if (!valid) {
        setErrorText(QStringLiteral("find_rep_error_no_fields"));
        return;
    }
    const QString zip = record.value(ZIP).toString();
    // Where positions are converted to postal codes, a form with a postal field is searched by
    // that field and its other fields are ignored. The market code takes the county's place in the
    // address text, so the geocoder knows which country the postal code belongs to.
    if (convertsToZip() && record.contains(ZIP)) {
        setKeywords({zip});
        getGeolocationInfo({}, {}, marketCode(), zip);
        return;
    }
    QStringList keywords;
    // The list fixes the order of the keywords, whatever the order in the record. A field that is
    // present but empty keeps its place: city "Rome" with an empty postal code gives "Rome,".
    for (const QString& key : {CITY, STATE, COUNTY, ZIP}) {
        if (record.contains(key))
            keywords.append(record.value(key).toString());
    }
    setKeywords(keywords);
    getGeolocationInfo(record.value(CITY).toString(), record.value(STATE).toString(),
                       record.value(COUNTY).toString(), zip);
}

void FindARepPresentationModel::findTapped(const QVariantMap& fields)
{
    m_repSearchMode = MODE_FIND_A_REP;
    track(OmnitureConstants::TARGET_FIND_REP);
    setErrorText({});
    // A map market starts no search here. It opens the map page, which has a search of its own,
    // and the fields and levels are not read.
    if (mapMarket()) {
        if (isOnline())
            push(MAP_SEARCH_VIEW);
        else
            offlineAlert(QStringLiteral("error_no_connection"));
        return;
    }
    // A missing result stops the search, whereas an empty list does not: the three levels are then
    // read as empty texts.
    const std::optional<QStringList> levels = m_levels->collect();
    if (!levels)
        return;
    searchFixedFields(fields.value(CITY).toString(), fields.value(STATE).toString(),
                      fields.value(COUNTY).toString(), fields.value(ZIP).toString(), *levels);
}

// Tries three ways in turn: a postal code alone in converting markets, the coordinates that belong
// to the chosen levels, and geocoding of the typed address. The first way that applies ends the
// method.
void FindARepPresentationModel::searchFixedFields(const QString& city, const QString& state,
                                                  const QString& county, const QString& zip,
                                                  const QStringList& levels)
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // value() gives an empty text beyond the end of the list, so fewer than three levels need no
    // special case.
    const QString level1 = levels.value(0);
    const QString level2 = levels.value(1);
    const QString level3 = levels.value(2);
    if (convertsToZip()) {
        // In a converting market a search needs the postal code and nothing else. Postal code
        // "00185" alone goes ahead, while "00185" together with the city "Rome" does not. Fields
        // with nothing but blanks count as empty.
        const bool postalAlone =
            Utils::trimSpaces(city).isEmpty() && Utils::trimSpaces(state).isEmpty() &&
            Utils::trimSpaces(county).isEmpty() && !Utils::trimSpaces(zip).isEmpty();
        if (!postalAlone)
            return;
        setKeywords({zip});
        if (m_model)
            m_model->setSearchAddress(zip);
        getGeolocationInfo({}, {}, marketCode(), zip);
        return;
    }
    const bool usesAddressData = settings && settings->useProvidedAddressData == ON;
    const QString lat = m_levels->currLat();
    const QString lng = m_levels->currLng();
    // The address data already holds a position for the chosen level, so geocoding can be skipped.
    // This needs both coordinates and a market that does not ask for the geocoding service. If one
    // of them is missing, the method goes on to the geocoding path.
    if (usesAddressData && settings->useGoogleAPI == 0 && !lat.isEmpty() && !lng.isEmpty()) {
        LoadingManager::showBusyLoader();
        setKeywords({lat, lng});
        if (!m_model)
            return;
        m_model->setSearchAddress(level1 + QStringLiteral(", ") + level2 + QStringLiteral(", ") +
                                  level3);
        // The position is stored in the model as well as passed to the search, because the results
        // map and the no-result page read it from the model.
        m_model->setLatitude(lat);
        m_model->setLongitude(lng);
        m_model->getRepresentativeList(lat, lng);
        return;
    }
    QStringList values{city, state, county, zip};
    // Levels count where the market supplies address data. The same condition below decides
    // whether they are sent to geocoding, so the keywords match what is searched.
    if (usesAddressData)
        values << level1 << level2 << level3;
    QStringList keywords;
    for (const QString& value : values) {
        // Empty fields are left out here, unlike in the form search: city "Rome" and postal code
        // "00185" with nothing between them give "Rome,00185".
        if (!value.isEmpty())
            keywords.append(value);
    }
    setKeywords(keywords);
    if (usesAddressData)
        getGeolocationInfo(city, state, county, zip, level1, level2, level3);
    else
        getGeolocationInfo(city, state, county, zip);
}

void FindARepPresentationModel::bannerTapped(const QString& backView)
{
    track(OmnitureConstants::LINKNAME_HAVE_A_REP);
    push(FIND_MY_REP_VIEW,
         {{QStringLiteral("openFrom"), QStringLiteral("find_a_rep_view")}, {BACK_VIEW, backView}});
}

void FindARepPresentationModel::showResults()
{
    // The rows are passed as a list value taken at this moment, so a later search does not change
    // what the result page was given.
    push(RESULT_VIEW, {{QStringLiteral("list"), repProfileList()},
                       {QStringLiteral("type"), OmnitureConstants::SECTION_FIND_A_REP},
                       {QStringLiteral("isFindARepResult"), true},
                       {QStringLiteral("repSearchMode"), m_repSearchMode},
                       {QStringLiteral("searchKeyword"), m_searchKeyword}});
}

void FindARepPresentationModel::showNoResults(const QString& postalText)
{
    // Cleared before the push, because buildScreen() would otherwise show the no-result variant on
    // the next find screen. The keyword sent below is the caller's text, not the stored
    // m_searchKeyword.
    setIsNoResult(false);
    const QString position =
        m_model ? positionText(m_model->latitude(), m_model->longitude()) : QString();
    push(NO_RESULT_VIEW, {{QStringLiteral("repSearchMode"), m_repSearchMode},
                          {QStringLiteral("searchKeyword"), postalText},
                          {QStringLiteral("userLocationDetail"), position}});
}

void FindARepPresentationModel::showFieldError()
{
    setErrorText(QStringLiteral("find_rep_error_no_fields"));
}

void FindARepPresentationModel::showWrongFields()
{
    // The loader shown by getGeolocationInfo() would stay over the error text. showFieldError()
    // has no need of this, as the empty-field check runs before the loader is shown.
    LoadingManager::hideBusyLoader();
    setErrorText(QStringLiteral("find_rep_error_wrong_fields"));
}

void FindARepPresentationModel::openPickList(int index)
{
    m_levels->open(index);
}

void FindARepPresentationModel::back()
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->popView();
}

// ---- The result list -----------------------------------------------------------------------

bool FindARepPresentationModel::setMapMode(const QString& type)
{
    // The flag lives in the view manager, so other instances of this class read the same value
    // through mapMode(). The returned value tells what the type asks for, even when there is no
    // manager to store it.
    const bool on = type == OmnitureConstants::SECTION_FIND_A_REP;
    if (m_views)
        m_views->showGoogleMapinRepResult = on;
    return on;
}

bool FindARepPresentationModel::mapMode() const
{
    return m_views && m_views->showGoogleMapinRepResult;
}

QVariantList FindARepPresentationModel::rowMaps(const QVariantList& rows) const
{
    const bool demonstration =
        m_config && m_config->settings() && m_config->settings()->serviceMode != LIVE;
    QVariantList maps;
    for (const QVariant& row : rows) {
        // Rows can arrive as record objects or as maps, and both leave as maps. Their number and
        // order stay the same, so an index into the result also fits the list passed in.
        QVariantMap map = row.canConvert<RepProfileVO>() ? Records::toMap(row.value<RepProfileVO>())
                                                         : row.toMap();
        // The picture source is added beside photoUrl, which keeps its value. Missing settings
        // count as live mode here.
        map.insert(
            QStringLiteral("photoSource"),
            RepPhotoSource::of(map.value(QStringLiteral("photoUrl")).toString(), demonstration));
        maps.append(map);
    }
    return maps;
}

qreal FindARepPresentationModel::heightWithKeyboard(qreal storedHeight, qreal keyboardHeight)
{
    return SoftKeyboard::heightWithKeyboard(storedHeight, keyboardHeight);
}

int FindARepPresentationModel::representativeCount(const QVariantList& rows)
{
    int count = 0;
    for (const QVariant& row : rows) {
        // Header rows separate the groups in the list and are not people: two headers and five
        // representatives give 5, not 7.
        if (Utils::fieldOf(row, QStringLiteral("isHeader")).toInt() != 1)
            ++count;
    }
    return count;
}

QVariantMap FindARepPresentationModel::resultPageLoadData(const QString& mode,
                                                          const QString& keyword, int count) const
{
    const QString pageName = QStringLiteral("viewPageName");
    // The two typed searches report their keyword and differ in the event type. A search near the
    // customer reports a position instead, and an unknown mode reports just the page name.
    if (mode == MODE_FIND_A_REP || mode == MODE_FIND_MY_REP)
        return {{QStringLiteral("success"), count},
                {QStringLiteral("searchKeyword"), keyword},
                {QStringLiteral("eventType"), mode == MODE_FIND_A_REP
                                                  ? OmnitureConstants::TARGET_FIND_A_REP
                                                  : OmnitureConstants::TARGET_HAVE_A_REP_BANNER},
                {pageName, RESULTS_PAGE_NAME}};
    if (mode != MODE_NEAR_ME)
        return {{pageName, RESULTS_PAGE_NAME}};
    QVariantMap data{
        {QStringLiteral("success"), count},
        {pageName, RESULTS_PAGE_NAME},
        {QStringLiteral("searchKeywordLocation"), QStringLiteral("FindResults:SuccessfulSearch")},
        {QStringLiteral("eventType"), OmnitureConstants::TARGET_FIND_REP_NEAR_ME}};
    const QString position =
        m_model ? positionText(m_model->latitude(), m_model->longitude()) : QString();
    // Without a full position the key is left out altogether, whereas showNoResults() sends it
    // with an empty text.
    if (!position.isEmpty())
        data.insert(QStringLiteral("userLocationDetail"), position);
    return data;
}

int FindARepPresentationModel::mapRangeIndex() const
{
    // The first row of the last search decides which ring the map starts with, whether or not that
    // row is a header. An empty list gives 0.
    if (!m_model || m_model->repProfileList().isEmpty())
        return 0;
    return m_model->repProfileList().first().rangeIndex;
}

// The menu flag is cleared before the push, which builds the profile at once.
void FindARepPresentationModel::openProfile(const QVariantList& rows, int index,
                                            const QString& type, bool isFindARepResult)
{
    // The index belongs to the list that the caller passes, so it is checked against that list and
    // not against the model's rows.
    if (index < 0 || index >= rows.size())
        return;
    if (m_config)
        m_config->isRepViewFromMenu = false;
    push(PROFILE_VIEW, {{QStringLiteral("type"), type},
                        {QStringLiteral("selectedRep"), rows.at(index)},
                        {QStringLiteral("isFindARepResult"), isFindARepResult}});
}

// ---- Bound to the search model -------------------------------------------------------------

QVariantList FindARepPresentationModel::repProfileList() const
{
    // Bindings may read this before wire() has run and then get an empty list. setUp() makes them
    // read it again.
    return m_model ? m_model->repProfileListValue() : QVariantList();
}

QVariantList FindARepPresentationModel::repCountsArray() const
{
    return m_model ? m_model->repCountsArray() : QVariantList();
}

bool FindARepPresentationModel::isNoResult() const
{
    return m_model && m_model->isNoResult();
}

void FindARepPresentationModel::setIsNoResult(bool noResult)
{
    // No signal is sent from here. If the value changes, the model's own signal comes back through
    // the connection made in wire(), and setSearchAddress() works the same way.
    if (m_model)
        m_model->setIsNoResult(noResult);
}

QString FindARepPresentationModel::searchAddress() const
{
    return m_model ? m_model->searchAddress() : QString();
}

void FindARepPresentationModel::setSearchAddress(const QString& address)
{
    if (m_model)
        m_model->setSearchAddress(address);
}

int FindARepPresentationModel::totalRepResultsCount() const
{
    return m_model ? m_model->totalRepResultsCount() : 0;
}
