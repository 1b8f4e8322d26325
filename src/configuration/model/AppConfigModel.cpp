/*
 * Loads the configuration in steps and answers questions about the settings and the user record.
 * loadXMLConfig applies the configuration file and, on a device not yet set up, goes on to
 * loadServiceXML, which fills in the external URLs and feeds the service URL model; loadConfig
 * fetches the market settings, which are then published, stored and announced. Answers come back
 * through onDocument or onText, which choose the parser by the call's action. The parsers work on
 * a copy of the settings and hand it to replaceSettings when it is complete, so a failed step
 * leaves the settings in force untouched.
 */
#include "AppConfigModel.h"

#include "configuration/events/LaunchModelEvent.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "configuration/utils/AppConfigParser.h"
#include "configuration/utils/AppConfigRules.h"
#include "configuration/utils/AppConfigStore.h"
#include "configuration/utils/ConfigurationFileReader.h"
#include "configuration/utils/OrderTypeHelper.h"
#include "configuration/utils/ServiceListReader.h"
#include "configuration/utils/SyncDueRule.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/NetworkManager.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/IRepProfileSource.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/storage/AppStorage.h"
#include "core/storage/Assets.h"
#include "IItemCatalogueState.h"
#include "IPublicProfileSource.h"
#include "ISyncState.h"
#include "ServiceURLModel.h"

#include <QDomDocument>
#include <QRandomGenerator>

namespace {
const QString GROUP_BWS = QStringLiteral("BWS");
const QString PARSE_SERVICE_XML = QStringLiteral("parseServiceXML");
const QString INIT_XML_CONFIG = QStringLiteral("initXMLConfig");
const QString INIT_APP_CONFIG = QStringLiteral("initAppConfig");
const QString SERVICE_URL_DETAILS = QStringLiteral("serviceURLDetails");
// errCode of a failure that has no number of its own.
const QString NO_ERROR_NUMBER = QStringLiteral("0");

// A real number from 0 up to 1000, written with its fraction.
QString cacheBuster()
{
    // The number goes into the query of the service list's address, so a cache keyed by address
    // does not answer with an older list.
    return JsConv::numberToText(QRandomGenerator::global()->generateDouble() * 1000);
}
} // namespace

void AppConfigModel::wire(Context& context)
{
    GatewayModel::wire(context);
    // These pointers are tested for null wherever they are used, so a missing collaborator gives a
    // neutral answer: without a sync state, for example, isSyncing() is false.
    m_localModel = context.get<LocalDataModel>();
    m_encryptedModel = context.get<EncryptedLocalDataModel>();
    m_serviceURLModel = context.get<ServiceURLModel>();
    m_syncState = context.get<ISyncState>();
    m_network = context.get<NetworkManager>();
    m_itemCatalogue = context.get<IItemCatalogueState>();
    m_repProfile = context.get<IRepProfileSource>();
    m_publicProfile = context.get<IPublicProfileSource>();
}

// ---- Configuration chain -------------------------------------------------------------------

void AppConfigModel::loadXMLConfig()
{
    // The method is registered by its name as text, so renaming it means changing this string too;
    // the compiler does not notice a mismatch.
    registerRetry(QStringLiteral("loadXMLConfig"));
    loadDocument(GatewayCall(GET_XML, {}, {})
                     .at(AppConstants::CONFIG_XML_PATH)
                     .withErrorCode(QStringLiteral("002"))
                     .offeringRetry()
                     .parsedBy(INIT_XML_CONFIG));
}

void AppConfigModel::loadServiceXML()
{
    registerRetry(QStringLiteral("loadServiceXML"));
    // Demonstration mode reads the packaged list, so it works offline from the first start.
    const QString url = isLive() ? m_settings->serviceURL + QStringLiteral("?test=") + cacheBuster()
                                 : SERVICE_XML_PATH;
    loadDocument(GatewayCall(AppConstants::GET_SERVICE_XML, {}, {})
                     .at(url)
                     .withErrorCode(QStringLiteral("001"))
                     .offeringRetry()
                     .parsedBy(PARSE_SERVICE_XML)
                     .asList());
}

void AppConfigModel::loadConfig()
{
    registerRetry(QStringLiteral("loadConfig"));
    // Without settings the call is still made, with an empty device field.
    const QString device = m_settings ? m_settings->device : QString();
    call(GatewayCall(GET_APP_CONFIG, AppConstants::APP_CONFIG, QStringLiteral("getAppConfig"))
             .withFields({{QStringLiteral("device"), device}})
             .withErrorCode(QStringLiteral("003"))
             .offeringRetry()
             .readAsText());
}

void AppConfigModel::onDocument(const GatewayCall& call, const QDomDocument& document)
{
    if (call.action == GET_XML)
        initXMLConfig(document);
    else if (call.action == AppConstants::GET_SERVICE_XML)
        parseServiceXML(document);
}

void AppConfigModel::replaceSettings(const std::optional<AppConfigVO>& next)
{
    // An empty optional differs from one holding default settings, so going from no settings to
    // blank ones is announced as well.
    if (m_settings == next)
        return;
    m_settings = next;
    emit settingsChanged();
}

void AppConfigModel::onText(const GatewayCall& call, const ServiceResult& result)
{
    if (call.action == GET_APP_CONFIG)
        initAppConfig(result.body);
}

// Only the file's fields change; on a set-up device the restored values of all others stay.
void AppConfigModel::initXMLConfig(const QDomDocument& file)
{
    AppConfigVO next = m_settings.value_or(AppConfigVO());
    const ConfigurationFileReader::Keys keys = ConfigurationFileReader::apply(file, next);
    replaceSettings(next);
    // The keys are kept in AppConstants, not in the settings. They have to be set before either
    // way out below, because getAPIKey hands them out to the requests that follow.
    AppConstants::setDEVICE_KEY(keys.deviceKey);
    AppConstants::setDEVICE_KEY_DRUX(keys.deviceKeyDrux);
    AppConstants::setSECRET_KEY(keys.secretKey);
    // A device that is set up ends the chain here and does not read the service list again. On any
    // other device APP_XML_LOADED is raised by parseServiceXML, once the list has been taken over.
    if (m_user.isSetupDone == 1) {
        bus()->raise(AppDataEvent::APP_XML_LOADED);
        return;
    }
    loadServiceXML();
}

// The list is read into a copy of the settings, taken over only when the whole node was read.
void AppConfigModel::parseServiceXML(const QDomDocument& list)
{
    // An error page or any other document is a failed load, not a verdict on this version.
    if (list.documentElement().firstChildElement(SERVICE_URL_DETAILS).isNull()) {
        reportParseFailure(PARSE_SERVICE_XML,
                           QStringLiteral("The answer is not a service URL list"), NO_ERROR_NUMBER);
        return;
    }
    AppConfigVO next = m_settings.value_or(AppConfigVO());
    const QList<QDomElement> details =
        ServiceListReader::detailsOfVersion(list, next.serviceURLVersion);
    // Exactly one node must match the version held in the settings. Both no match and two matches
    // raise APP_NOT_SUPPORTED, which is a verdict on the app version and not a failed load.
    if (details.size() != 1) {
        bus()->raise(AppErrorEvent::APP_NOT_SUPPORTED);
        return;
    }
    if (!ServiceListReader::applyExternalURLs(details.first(), next)) {
        reportParseFailure(PARSE_SERVICE_XML,
                           QStringLiteral("The service URL list has no externalURLs"),
                           NO_ERROR_NUMBER);
        return;
    }
    replaceSettings(next);
    // The event comes last, so its listeners find the external URLs in the settings and the market
    // details already handed to the service URL model.
    if (m_serviceURLModel)
        m_serviceURLModel->setServiceURLDetails(details.first());
    bus()->raise(AppDataEvent::APP_XML_LOADED);
}

void AppConfigModel::initAppConfig(const QByteArray& body)
{
    setLastAction(INIT_APP_CONFIG);
    // The parser gets the current settings and the sync state and returns its outcome as a value.
    // No setting is assigned before ok() has been checked, so an unreadable answer leaves both the
    // current settings and the stored ones as they were.
    const AppConfigParser::Result result = AppConfigParser::parse(body, settings(), isSyncing());
    if (!result.ok()) {
        // A null entry is recorded under the same action that parseFieldsList sets; other failures
        // keep the action set at the start of this method.
        if (result.failure == AppConfigParser::Failure::NullEntry)
            setLastAction(PARSE_FIELDS_LIST);
        // One alert, the controller's, with the call's code and Retry; it also ends a sync.
        reportParseFailure(INIT_APP_CONFIG,
                           QStringLiteral("The market settings cannot be read (%1)")
                               .arg(result.key.isEmpty() ? QStringLiteral("answer") : result.key),
                           NO_ERROR_NUMBER);
        return;
    }
    // Formatting values first: screens redrawn at the announcement format with the new ones.
    AppConfigParser::publish(result);
    // This changes the user record in memory only. saveData() below stores just the settings, so
    // the new limit reaches the encrypted store with the next saveUserData().
    m_user.maxSearchResults = result.settings.maxSearchResults;
    replaceSettings(result.settings);
    // A failed save raises its own error event but does not stop the chain: the new settings are
    // in force for this run and APP_CONFIG_LOADED still follows.
    saveData();
    bus()->raise(AppDataEvent::APP_CONFIG_LOADED);
}

void AppConfigModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    Q_UNUSED(failure);
    // Recorded ahead of the branch, so the call's error code is noted whichever of the two events
    // goes out.
    recordErrorCode(call);
    // During a sync the single-brand app takes the ordinary network-failure route like the others.
    if (isVelisseApp() && !isSyncing()) {
        bus()->raise(LaunchModelEvent::VELSISE_LAUNCH_API_FAILED);
        return;
    }
    raiseNetworkFailure(call);
}

bool AppConfigModel::getData()
{
    if (!m_localModel)
        return false;
    bool ok = false;
    const std::optional<AppConfigVO> stored = AppConfigStore::read(*m_localModel, &ok);
    // With no record to restore, the result is the flag set by the read. True therefore does not
    // prove that settings were restored; a caller that needs them has to look at the settings
    // themselves.
    if (!stored)
        return ok;
    AppConfigVO restored = *stored;
    // Makes sure there is a block to dereference below: a record without one gets a
    // FullRepOrderingVO with default values.
    if (!restored.fullRepOrderingBlock())
        restored.fullRepOrdering = QVariant::fromValue(FullRepOrderingVO());
    // Formatting values and the aspect ratio are set before replaceSettings, because its signal
    // can make screens redraw and they should read the restored values by then.
    AppConfigParser::pushFormatting(restored);
    AppConstants::ASPECT_RATIO_SPREAD = restored.brochureAspectRatio;
    // This only raises the flag and never lowers it; resetSettings() does that. It also reads
    // m_user, so the user record has to be loaded before this method runs, or a representative is
    // not recognised.
    if (restored.fullRepOrderingBlock()->supportFullRepOrdering == 1 && m_user.isRep == 1)
        AppConstants::supportFullRepOrd = true;
    replaceSettings(restored);
    return true;
}

void AppConfigModel::saveData()
{
    // Having no settings is not an error, there is simply nothing to store. A missing local model,
    // however, counts as a failed save and is reported.
    if (!m_settings)
        return;
    if (!m_localModel || !AppConfigStore::save(*m_localModel, *m_settings))
        bus()->raise(AppErrorEvent::SQL_DATA_SET_ERROR);
}

void AppConfigModel::resetModel()
{
    // Removes the stored settings as well as those in memory, whereas resetSettings() leaves the
    // stored record alone. Afterwards m_settings holds default values and is not empty, so tests
    // for its presence still pass.
    if (m_localModel)
        m_localModel->deleteAllItems<AppConfigVO>();
    replaceSettings(AppConfigVO());
}

QList<FieldItemVO> AppConfigModel::parseFieldsList(const QJsonValue& fields,
                                                   const std::optional<QStringList>& allowedNames,
                                                   FieldListParser::Failure* failure)
{
    setLastAction(PARSE_FIELDS_LIST);
    return FieldListParser::parse(fields, allowedNames, failure);
}

AppConfigVO AppConfigModel::copyConfigProperties(const QVariantMap& object) const
{
    AppConfigVO copy = Records::fromMap<AppConfigVO>(object);
    // A nested block that arrives as a plain map is converted, so that the variant holds a
    // FullRepOrderingVO, the same type getData() puts there.
    if (copy.fullRepOrdering.metaType() == QMetaType::fromType<QVariantMap>())
        copy.fullRepOrdering =
            QVariant::fromValue(Records::fromMap<FullRepOrderingVO>(copy.fullRepOrdering.toMap()));
    return copy;
}

bool AppConfigModel::isLive() const
{
    // Without settings the answer is false, so until they exist loadServiceXML and getServiceURL
    // both use packaged files.
    return m_settings && m_settings->serviceMode == SERVICE_MODE_LIVE;
}

bool AppConfigModel::isSyncing() const
{
    return m_syncState && m_syncState->isSyncing();
}

// ---- User record ---------------------------------------------------------------------------

bool AppConfigModel::saveUserData()
{
    // A missing encrypted model is treated like a failed write. storeToken and setPinAttemptCount
    // ignore the returned value, so for them the event is the sole sign of a failure.
    if (m_encryptedModel && m_encryptedModel->saveSingleRow(m_user))
        return true;
    bus()->raise(AppErrorEvent::SQL_DATA_SET_ERROR);
    return false;
}

void AppConfigModel::getUserData()
{
    if (!m_encryptedModel)
        return;
    const QList<UserVO> rows = m_encryptedModel->getAllItems<UserVO>();
    // An empty store leaves m_user as it is; it is not reset to a blank record.
    if (!rows.isEmpty())
        m_user = rows.first();
}

void AppConfigModel::resetUserModel()
{
    if (m_encryptedModel)
        m_encryptedModel->deleteAllItems<UserVO>();
    m_user = UserVO();
}

void AppConfigModel::setPinAttemptCount(int count)
{
    // Set before the early return, so the shared constant follows the count even when the record
    // already holds it. The return only spares a write to the encrypted store.
    AppConstants::MAX_PIN_ATTEMPT_COUNT = count;
    if (m_user.pinAttemptCount == count)
        return;
    m_user.pinAttemptCount = count;
    saveUserData();
}

// ---- Service resolution --------------------------------------------------------------------

namespace {
// Demonstration mode: the market's own packaged answer where there is one, first for its
// language, then for the market, else the answer shared by all markets.
QString packagedAnswer(const QString& serviceId, const QString& market, const QString& language)
{
    // For service "x", market "SE" and language "sv", with names that safeName leaves unchanged,
    // the order is assets/json/markets/x_SE_sv.json, then assets/json/markets/x_SE.json, then
    // assets/json/x.json.
    const QString perMarket = QStringLiteral("assets/json/markets/") + serviceId +
                              QLatin1Char('_') + AppStorage::safeName(market);
    const QString perLanguage = perMarket + QLatin1Char('_') + AppStorage::safeName(language);
    // An empty market or language skips its candidate, as the name would otherwise end in a bare
    // underscore.
    if (!market.isEmpty() && !language.isEmpty() && Assets::exists(perLanguage + ".json"))
        return perLanguage + QStringLiteral(".json");
    if (!market.isEmpty() && Assets::exists(perMarket + ".json"))
        return perMarket + QStringLiteral(".json");
    // The shared path is returned without testing that it exists, so an id with no packaged answer
    // shows up only when the file is read.
    return QStringLiteral("assets/json/") + serviceId + QStringLiteral(".json");
}
} // namespace

QString AppConfigModel::getServiceURL(const QString& serviceId) const
{
    if (!isLive())
        return packagedAnswer(serviceId, m_user.marketCode, m_user.langCode);
    // In live mode an empty string means there is no service URL model, or that the model has no
    // address for the id.
    return m_serviceURLModel ? m_serviceURLModel->url(serviceId) : QString();
}

QString AppConfigModel::getAPIKey(const QString& serviceId) const
{
    const std::optional<ServiceInfoVO> info =
        m_serviceURLModel ? m_serviceURLModel->info(serviceId) : std::nullopt;
    // DEVICE_KEY goes only to a service that is found in the map with group BWS. Any other group,
    // an unknown id and a missing model all get DEVICE_KEY_DRUX.
    return info && info->serviceGroup == GROUP_BWS ? AppConstants::DEVICE_KEY()
                                                   : AppConstants::DEVICE_KEY_DRUX();
}

QString AppConfigModel::getAPIPrivateVersion(const QString& serviceId) const
{
    const std::optional<ServiceInfoVO> info =
        m_serviceURLModel ? m_serviceURLModel->info(serviceId) : std::nullopt;
    return info ? info->privateVersion : QString();
}

QString AppConfigModel::getAPIPublicVersion(const QString& serviceId) const
{
    const std::optional<ServiceInfoVO> info =
        m_serviceURLModel ? m_serviceURLModel->info(serviceId) : std::nullopt;
    return info ? info->publicVersion : QString();
}

bool AppConfigModel::checkAPI(const QString& serviceId) const
{
    // Looks only at the service map and not at the mode, so in demonstration mode getServiceURL
    // can give a path for an id that is refused here.
    return m_serviceURLModel && m_serviceURLModel->info(serviceId).has_value();
}

// ---- Session of the envelopes --------------------------------------------------------------

void AppConfigModel::storeToken(const QString& token)
{
    // The token is replaced in memory first, so it is used for the rest of the run even when the
    // save fails.
    m_user.token = token;
    saveUserData();
}

QString AppConfigModel::zantRolloutComplete() const
{
    // There are three answers: an empty string while the market is not enabled, or with no
    // settings, and Y or N once it is. An empty string must not be read as N.
    if (!m_settings || m_settings->enableZantMarket != 1)
        return {};
    return m_settings->isZantRolloutComplete == 1 ? QStringLiteral("Y") : QStringLiteral("N");
}

// ---- Retry target of the network-failure alert ---------------------------------------------

void AppConfigModel::setRetryTarget(QObject* model, const QString& methodName)
{
    // There is a single target, and a later call replaces it, so what runs is the latest one set.
    m_currentModel = model;
    m_methodName = methodName;
}

bool AppConfigModel::runRetryTarget()
{
    if (!m_currentModel || m_methodName.isEmpty())
        return false;
    // The method is looked up by name at run time, so it must be a slot or Q_INVOKABLE and
    // callable without arguments; otherwise the result is false. The direct connection runs it
    // before this call returns. The target is kept and can be run again.
    return QMetaObject::invokeMethod(m_currentModel, m_methodName.toLatin1().constData(),
                                     Qt::DirectConnection);
}

// ---- Cross-screen state and helpers --------------------------------------------------------

bool AppConfigModel::isVelisseApp() const
{
    return m_settings && m_settings->appType == AppConstants::APP_VELISSE;
}

// ---- Order types, sync due and other shared decisions --------------------------------------

std::optional<OrderTypeVO> AppConfigModel::getOrderType(const QVariant& pendingOrder) const
{
    return OrderTypeHelper::getOrderType(
        m_settings ? m_settings->orderTypeList : QList<OrderTypeVO>(), pendingOrder);
}

int AppConfigModel::getIndexForOrderType(const OrderTypeVO& orderType) const
{
    // The 0 given without settings is also the index of the first entry, so it cannot serve as a
    // sign that nothing was found.
    return m_settings ? OrderTypeHelper::getIndexForOrderType(m_settings->orderTypeList, orderType)
                      : 0;
}

QList<OrderTypeVO> AppConfigModel::sortOrderTypeWithKeyList(const QList<OrderTypeVO>& orderTypes,
                                                            const QVariantList& campaigns) const
{
    // Without settings the helper gets an empty sort list, while the order types and campaigns are
    // passed on unchanged.
    return OrderTypeHelper::sortOrderTypeWithKeyList(
        orderTypes, campaigns, m_settings ? m_settings->pupOrdertypeSort : QStringList());
}

QList<OrderTypeVO> AppConfigModel::filterOrderTypByCmpgNr(const QString& campaignKey,
                                                          const QStringList& excludedCodes) const
{
    if (!m_settings)
        return {};
    return OrderTypeHelper::filterOrderTypByCmpgNr(m_settings->orderTypeList, campaignKey,
                                                   excludedCodes);
}

QList<OrderTypeVO> AppConfigModel::filterOrderType(const QList<OrderTypeVO>& orderTypes) const
{
    return OrderTypeHelper::filterOrderType(orderTypes);
}

bool AppConfigModel::checkSync(bool force) const
{
    // This method only collects the facts; the decision is made in SyncDueRule, so a new condition
    // needs a field here and its handling there.
    SyncDueRule::Facts facts;
    facts.force = force;
    facts.repLoggedOut = AppConstants::isRepLogout;
    // A missing network manager counts as being offline.
    facts.networkUp = m_network && m_network->hasNetworkConnection();
    facts.syncing = isSyncing();
    facts.setupDone = m_user.isSetupDone == 1;
    // Either sign is enough: the persisted failure flag being 1, or the retry popup being open at
    // this moment.
    facts.itemCatalogueBlocked =
        PersistenceModel::getValue(QStringLiteral("isRepItemLoadAndParseFail")).toInt() == 1 ||
        (m_itemCatalogue && m_itemCatalogue->isRepItemRetryPopupOpened());
    facts.lastSync = m_user.lastSync;
    // Without a profile the campaign end is a null QDateTime, and without settings the interval
    // below is the default of AppConfigVO.
    facts.campaignEndDt = m_repProfile ? m_repProfile->campaignEndDt() : QDateTime();
    facts.campEndedSyncTimeInterval = m_settings.value_or(AppConfigVO()).campEndedSyncTimeInterval;
    return SyncDueRule::isDue(facts);
}

bool AppConfigModel::checkCampainRollover() const
{
    if (!m_repProfile)
        return false;
    // The rule is given the campaign number noted earlier and the current one, together with the
    // campaign's end date. Without a profile there is nothing to compare and the answer is false.
    return SyncDueRule::hasCampaignRolledOver(m_repProfile->campaignEndDt(),
                                              m_repProfile->notedCurrSlsCmpgnNr(),
                                              m_repProfile->currSlsCmpgnNr());
}

bool AppConfigModel::checkRefreshDelay()
{
    if (!m_settings)
        return false;
    AppConfigVO next = *m_settings;
    // The rule works on a copy, and only lastRefreshDelay is carried back; a change to another
    // field would be lost. Since asking can move that value, ask once per decision and keep the
    // answer.
    const bool due = AppConfigRules::checkRefreshDelay(next);
    setSetting(&AppConfigVO::lastRefreshDelay, next.lastRefreshDelay);
    return due;
}

QString AppConfigModel::getDlvryAddrsString(const QVariant& address)
{
    if (!m_settings)
        return QStringLiteral("");
    // The list keeps the order it is shown in, so a later reader finds it sorted.
    QVariantList fields = m_settings->dlvryAddressFieldList;
    const QString text = AppConfigRules::getDlvryAddrsString(fields, address);
    // Writes the list back after the helper has worked on the copy, which is why this getter is
    // not const.
    setSetting(&AppConfigVO::dlvryAddressFieldList, fields);
    return text;
}

QString AppConfigModel::getGlimraInfo() const
{
    return AppConfigRules::getGlimraInfo(m_user.marketCode, m_user.langCode, m_user.acctNr);
}

bool AppConfigModel::checkForOptIn() const
{
    // Missing settings or a missing profile are passed on as empty strings, so the rule still
    // decides with the user's isRep value.
    return AppConfigRules::checkForOptIn(
        m_user.isRep, m_settings ? m_settings->allowRepOptIn : QString(),
        m_publicProfile ? m_publicProfile->findRepOptIn() : QString());
}

QString AppConfigModel::getPAICode(const QString& code) const
{
    // The helper receives a null block when there are no settings. Otherwise the pointer refers to
    // the settings held here, so it must not be kept beyond the call.
    return AppConfigRules::getPAICode(code,
                                      m_settings ? m_settings->fullRepOrderingBlock() : nullptr);
}

QString AppConfigModel::getAttributeName(const QVariantList& fields, const QString& name) const
{
    return AppConfigRules::getAttributeName(fields, name);
}

void AppConfigModel::resetSettings()
{
    // Affects memory only: the stored record stays, and a later getData() brings it back. The flag
    // is lowered here because getData() can only raise it.
    replaceSettings(AppConfigVO());
    AppConstants::supportFullRepOrd = false;
}

// ---- Remote log settings -------------------------------------------------------------------

QString AppConfigModel::logReportLevel() const
{
    // Before any settings are loaded the level is empty, so a reader has to cope with an empty
    // string early in a run; the same holds for logUserType().
    return m_settings ? m_settings->logReportLevel : QString();
}

QString AppConfigModel::logUserType() const
{
    return m_settings ? m_settings->logUserType : QString();
}
