#include "PushServiceModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/PersistenceModel.h"
#include "core/records/Records.h"
#include "core/service/IServiceDirectory.h"
#include "core/service/ServiceResult.h"
#include "core/utils/Utils.h"
#include "launch/events/OutageModelEvent.h"
#include "push/constants/PushConstants.h"
#include "shell/events/PushEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString REQUEST = QStringLiteral("mergeUserPrfrncReq");
const QString ANSWER = QStringLiteral("mergeUserPrfrncResp");
// An error page of the service counts as no answer.
constexpr int FIRST_SERVER_ERROR_STATUS = 500;
} // namespace

void PushServiceModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
}

bool PushServiceModel::genericEnabled() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    return block && block->enableGenericPushNotification != 0;
}

// The store writes "null" for a token it had none of.
bool PushServiceModel::hasToken(const QString& token)
{
    return !token.isEmpty() && token != QLatin1String("null");
}

QString PushServiceModel::storedAndroidToken() const
{
    const QString stored = PersistenceModel::getValue(PushConstants::ANDY_TOKEN).toString();
    return hasToken(stored) ? stored : QStringLiteral("");
}

std::optional<PushPreferencesVO> PushServiceModel::storedPreferences() const
{
    const QVariant stored = PersistenceModel::getValue(PushConstants::PUSH_SETTINGS);
    if (stored.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return Records::fromMap<PushPreferencesVO>(stored.toMap());
}

std::optional<PushPreferencesVO> PushServiceModel::pushPreferences()
{
    if (!m_current)
        m_current = storedPreferences();
    return m_current;
}

void PushServiceModel::setPushPreferences(const PushPreferencesVO& record)
{
    PersistenceModel::setValue(PushConstants::PUSH_SETTINGS, Records::toMap(record));
}

void PushServiceModel::setDeviceToken(const QString& token)
{
    if (Utils::isAndroid() && hasToken(token) && storedAndroidToken().isEmpty())
        PersistenceModel::setValue(PushConstants::ANDY_TOKEN, token);
    m_lastToken = token;
    const std::optional<PushPreferencesVO> stored = storedPreferences();
    if (!stored) {
        m_current = PushPreferencesVO();
        m_current->deviceToken = token;
        return;
    }
    m_current = stored;
    if (m_current->deviceToken == token)
        return;
    // The gateway learns the new token with the preferences it already has.
    m_current->deviceToken = token;
    registerOrUnregisterForPushNotifications(*m_current);
}

bool PushServiceModel::checkForRegisterOrUnregister(const PushPreferencesVO& record,
                                                    const QString& value) const
{
    if (record.subscribeCampaignOfferNotification != value ||
        record.subscribeCampaignOrderNotifications != value)
        return false;
    return !genericEnabled() || record.subscribeGenericNotifications == value;
}

void PushServiceModel::registerOrUnregisterForPushNotifications(
    const PushPreferencesVO& preferences)
{
    if (!m_current) {
        setDeviceToken(Utils::isAndroid() ? storedAndroidToken() : m_lastToken);
        m_current->subscribeCampaignOfferNotification = PushConstants::PUSH_NO;
        m_current->subscribeCampaignOrderNotifications = PushConstants::PUSH_NO;
        if (genericEnabled())
            m_current->subscribeGenericNotifications = PushConstants::PUSH_NO;
    }
    if (checkForRegisterOrUnregister(preferences, PushConstants::PUSH_NO))
        m_action = Action::UnRegister;
    else if (checkForRegisterOrUnregister(preferences, PushConstants::PUSH_YES))
        m_action = Action::Register;
    createInitialData(preferences);
}

void PushServiceModel::updatePushPreferences(const PushPreferencesVO& preferences)
{
    m_action = Action::SettingsUpdate;
    // A request needs a record to mark; without one the change fails as the controller's guard.
    if (!pushPreferences()) {
        bus()->raise(PushEvent::PUSH_SETTINGS_UPDATE_FAILED);
        return;
    }
    createInitialData(preferences);
}

// Sends the request and marks the current record as registered by this device and user; the
// record is stored only when the answer says so.
void PushServiceModel::createInitialData(const PushPreferencesVO& preferences)
{
    m_offer = preferences.subscribeCampaignOfferNotification;
    m_order = preferences.subscribeCampaignOrderNotifications;
    m_generic = preferences.subscribeGenericNotifications;
    const UserVO user = m_appConfig ? m_appConfig->userVO() : UserVO();
    const bool representative = user.isRep == 1;
    QVariantMap fields{
        {QStringLiteral("version"),
         directory() ? directory()->getAPIPublicVersion(SERVICE_ID) : QString()},
        {QStringLiteral("devKey"), directory() ? directory()->getAPIKey(SERVICE_ID) : QString()},
        {QStringLiteral("mrktCd"), user.marketCode},
        {QStringLiteral("userPreferences"), userPreferences(preferences)},
        {QStringLiteral("deviceInfo"), deviceInfo()}};
    if (representative)
        fields.insert(QStringLiteral("acctNr"), user.acctNr);
    else
        fields.insert(QStringLiteral("custId"), user.customerUserId);

    m_current->pushNotifications = PushConstants::PUSH_YES;
    m_current->devcId = AppConstants::DEVICE_ID;
    m_current->platformName = Utils::getDeviceType();
    if (representative)
        m_current->repAccountNumber = user.acctNr;
    else
        m_current->customerId = user.customerUserId;

    call(GatewayCall(SERVICE_ID, SERVICE_ID, REQUEST)
             .withOwnFieldsOnly()
             .withFields(fields)
             .readAsText());
}

QVariantMap PushServiceModel::userPreferences(const PushPreferencesVO& preferences) const
{
    QVariantMap values{
        {QStringLiteral("sbscrbdCmpgnNtfctn"), preferences.subscribeCampaignOfferNotification},
        {QStringLiteral("sbscrbdCmpgnOrdNtfctn"), preferences.subscribeCampaignOrderNotifications},
        {QStringLiteral("sbscrbdPushNtfctn"),
         checkForRegisterOrUnregister(preferences, PushConstants::PUSH_NO)
             ? PushConstants::PUSH_NO
             : PushConstants::PUSH_YES},
        {QStringLiteral("prfrncCmntTxt"), QStringLiteral("")}};
    if (genericEnabled())
        values.insert(QStringLiteral("sbscrbdGenNtfctn"),
                      preferences.subscribeGenericNotifications);
    return values;
}

QVariantMap PushServiceModel::deviceInfo() const
{
    const UserVO user = m_appConfig ? m_appConfig->userVO() : UserVO();
    return {{QStringLiteral("devcId"), AppConstants::DEVICE_ID},
            {QStringLiteral("devcToknTxt"), m_current->deviceToken},
            {QStringLiteral("aplctnVerTxt"), Utils::getAppVersion()},
            {QStringLiteral("aplctnNm"), Utils::getAppName()},
            {QStringLiteral("pltfrmNm"), Utils::getDeviceType()},
            {QStringLiteral("pltfrmVerTxt"), Utils::getDeviceOSVersion()},
            {QStringLiteral("devcMakeTxt"), AppConstants::DEVICE_MANUFACTURER},
            {QStringLiteral("devcMdlTxt"), AppConstants::DEVICE_MODEL},
            {QStringLiteral("devcLcleCd"), user.langCode}};
}

void PushServiceModel::onText(const GatewayCall& call, const ServiceResult& result)
{
    if (result.status >= FIRST_SERVER_ERROR_STATUS) {
        onCallFailed(call, ServiceFailure{});
        return;
    }
    isNetworkFailure = false;
    const QJsonObject answer =
        QJsonDocument::fromJson(result.body).object().value(ANSWER).toObject();
    if (answer.isEmpty()) {
        bus()->raise(PushEvent::PUSH_SETTINGS_UPDATE_FAILED);
        return;
    }
    readAnswer(answer);
}

void PushServiceModel::readAnswer(const QJsonObject& answer)
{
    if (answer.value(QStringLiteral("success")).toBool())
        applySuccess();
    else
        refuse(answer);
}

void PushServiceModel::applySuccess()
{
    if (!pushPreferences())
        m_current = PushPreferencesVO();
    PushPreferencesVO& record = *m_current;
    record.subscribeCampaignOfferNotification = m_offer;
    record.subscribeCampaignOrderNotifications = m_order;
    if (genericEnabled())
        record.subscribeGenericNotifications = m_generic;
    setPushPreferences(record);
    switch (m_action) {
    case Action::Register:
    case Action::SettingsUpdate:
        bus()->raise(PushEvent::PUSH_SETTINGS_UPDATE_SUCESSFUL);
        break;
    case Action::UnRegister:
        record.subscribeCampaignOfferNotification = QStringLiteral("");
        record.subscribeCampaignOrderNotifications = QStringLiteral("");
        record.pushNotifications = PushConstants::PUSH_NO;
        setPushPreferences(record);
        bus()->raise(PushEvent::UN_REGISTER_SUCESSFUL);
        break;
    case Action::None:
        break;
    }
}

void PushServiceModel::refuse(const QJsonObject& answer)
{
    const QJsonArray errors = answer.value(QStringLiteral("errors")).toArray();
    const QString code = errors.isEmpty()
                             ? QString()
                             : errors.first().toObject().value(QStringLiteral("errCd")).toString();
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const bool outage = code == OUTAGE_CODE && settings &&
                        settings->outageErrorCode.contains(QStringLiteral("A") + OUTAGE_CODE);
    if (!outage) {
        bus()->raise(PushEvent::PUSH_SETTINGS_UPDATE_FAILED);
        return;
    }
    bus()->raise(OutageModelEvent::CHECK_OUTAGE,
                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
}

void PushServiceModel::checkOutage()
{
    bus()->raise(PushEvent::PUSH_SETTINGS_UPDATE_FAILED);
}

// A failed settings change also raises the network-failure alert, which takes down the busy
// overlay that the settings screens leave up while isNetworkFailure is set. A failed
// registration does not: a reset goes on by itself after it.
void PushServiceModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    Q_UNUSED(failure);
    if (m_action != Action::None)
        AppConstants::API_ERROR_CODE = ERROR_CODE;
    isNetworkFailure = true;
    bus()->raise(PushEvent::PUSH_SETTINGS_UPDATE_FAILED);
    if (m_action == Action::SettingsUpdate)
        raiseNetworkFailure(call);
}
