/*
 * Asks the status service whether an outage is in force for the user's market and turns the answer
 * into one current notice and one outcome. getSystemOutage() first notes who waits and whether an
 * in-box message is being checked, then sends the call; onText() or onCallFailed() ends it. A
 * readable answer becomes a notice that is tested against the clock: in force, it is announced,
 * otherwise noOutage() picks who goes on. The waiting model, the in-box texts and the time of the
 * last outage found live in the model, not in the call, so an answer is handled by what these hold
 * when it arrives.
 */
#include "OutageModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "core/time/Clock.h"
#include "core/utils/Utils.h"
#include "launch/events/OutageModelEvent.h"
#include "shell/events/AppEvent.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {
const QString ON_RESULT = QStringLiteral("onResult");
const QString PARSE_SYSTEM_STATUS = QStringLiteral("parseSystemStatus");
// errCode of a failure that has no number of its own.
const QString NO_ERROR_NUMBER = QStringLiteral("0");
const QString FULL_USER_TYPE = QStringLiteral("FULL");

// A field that is missing and one sent as JSON null count the same: both are not held.
bool holds(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return !value.isUndefined() && !value.isNull();
}

QString textOf(const QJsonObject& object, const char* key)
{
    return holds(object, key) ? JsConv::toText(object.value(QLatin1String(key)))
                              : QStringLiteral("");
}

int numberOf(const QJsonObject& object, const char* key)
{
    return JsConv::toInt32(object.value(QLatin1String(key)));
}

// A missing or null date gives an invalid QDateTime, which isInForce() takes as no outage.
QDateTime dateOf(const QJsonObject& object, const char* key)
{
    return holds(object, key) ? Utils::convertISODateStringToDate(textOf(object, key))
                              : QDateTime();
}
} // namespace

void OutageModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_localModel = context.get<LocalDataModel>();
}

void OutageModel::getSystemOutage(BaseService* model, const QVariantMap& message)
{
    if (model)
        m_waitingModel = model;
    // These three are set anew on each check, so a plain check after an in-box one also drops the
    // old subject and text.
    m_isInboxCheck = !message.isEmpty();
    m_inboxMessage = m_isInboxCheck ? message.value(OUTAGE_MSG).toString() : QString();
    m_inboxTitle = m_isInboxCheck ? message.value(OUTAGE_TITLE).toString() : QString();

    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    // Counted before the call goes out, so the count already stands when the answer or failure
    // takes it down again.
    ++m_checksOut;
    call(GatewayCall(CHECK_SYSTEM_STATUS, GET_SYSTEM_STATUS, GET_SYSTEM_STATUS)
             .at(settings ? settings->sysStatusServiceUrl : QString())
             .withFields(requestFields())
             .readAsText());
}

// The market of this run's launch screen, else the user record's, else the launch screen's
// values as they are.
QVariantMap OutageModel::requestFields() const
{
    QString market = AppConstants::selectedCountCode();
    QString language = AppConstants::selectedLanguageCode();
    // Market and language are taken as a pair and not mixed. With a launch market but no launch
    // language, both come from the user record, provided that it has a market code; if it has
    // none, the launch values go out, the empty one included.
    const bool launchPair = !market.isEmpty() && !language.isEmpty();
    if (!launchPair && m_appConfig && !m_appConfig->userVO().marketCode.isEmpty()) {
        market = m_appConfig->userVO().marketCode;
        language = m_appConfig->userVO().langCode;
    }
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return {
        {QStringLiteral("mrktCd"), market},
        {QStringLiteral("langCd"), language},
        {QStringLiteral("version"), settings ? settings->sysStatusServiceUrlVersion : QString()},
        {QStringLiteral("devKey"), AppConstants::DEVICE_KEY_DRUX()},
        {QStringLiteral("appID"), APP_ID}};
}

bool OutageModel::isAPICallRequired() const
{
    if (!m_lastUpdatedDate.isValid())
        return true;
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    // Without settings the interval handed over is 0 minutes.
    return Utils::getTimeDiffInMinStatus(m_lastUpdatedDate,
                                         settings ? settings->statusChkFrequency : 0);
}

void OutageModel::saveData()
{
    if (m_localModel && m_outageVO)
        m_localModel->saveItem(*m_outageVO);
}

void OutageModel::resetModel()
{
    // Only the stored row goes; the notice in memory stays, and so does the time of the last
    // outage.
    if (m_localModel && m_outageVO)
        m_localModel->deleteItem(*m_outageVO);
}

void OutageModel::setOutageVO(const OutageVO& notice)
{
    m_outageVO = notice;
    emit outageVOChanged();
}

void OutageModel::replaceOutageVO(const QVariantMap& fields)
{
    setOutageVO(Records::fromMap<OutageVO>(fields));
}

QVariant OutageModel::outageVOValue() const
{
    return m_outageVO ? QVariant::fromValue(*m_outageVO) : QVariant();
}

void OutageModel::onText(const GatewayCall& call, const ServiceResult& result)
{
    Q_UNUSED(call);
    // Taken down before anything can return early, so an unreadable answer also ends the check.
    // onCallFailed() does the same for a call without an answer.
    --m_checksOut;
    setLastAction(PARSE_SYSTEM_STATUS);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.body, &error);
    if (error.error != QJsonParseError::NoError) {
        // An unreadable answer is not taken as "no outage": this method leaves the notice, the
        // time of the last outage and the waiting model as they were, and noOutage() does not run.
        reportParseFailure(ON_RESULT, error.errorString(), QString::number(int(error.error)));
        return;
    }
    // A document that is valid JSON but not an object, such as an array, gives an empty object
    // here and so ends in the report below.
    const QJsonValue response = document.object().value(GET_SYSTEM_STATUS_RESP);
    if (!response.isObject()) {
        reportParseFailure(ON_RESULT,
                           QStringLiteral("The answer has no \"%1\"").arg(GET_SYSTEM_STATUS_RESP),
                           NO_ERROR_NUMBER);
        return;
    }
    const QJsonObject answer = response.toObject();
    // An answer with errors, or with no status at all, says that no outage is in force.
    if (holds(answer, "errors") || !holds(answer, "systemStatus")) {
        // An invalid time makes isAPICallRequired() true again. The notice of an earlier check is
        // not cleared here.
        m_lastUpdatedDate = QDateTime();
        noOutage();
        return;
    }
    // Here systemStatus is present and not null, but it must also be an object with the button
    // labels beside it; a plain text in its place, for example, is reported.
    if (!answer.value(QLatin1String("systemStatus")).isObject() ||
        !answer.value(QLatin1String("Translations")).isObject()) {
        reportParseFailure(ON_RESULT,
                           QStringLiteral("\"systemStatus\" needs \"Translations\" beside it"),
                           NO_ERROR_NUMBER);
        return;
    }
    // The notice is replaced before its window is tested, so outageVOChanged also comes for one
    // that is not in force, and the new notice is in place when the events below are raised.
    setOutageVO(noticeOf(answer));
    if (isInForce(*m_outageVO)) {
        m_lastUpdatedDate = Clock::current().now();
        // The waiting model is not resumed and not forgotten here; it goes on when a later check
        // finds no outage.
        bus()->raise(OutageModelEvent::OUTAGE_SUCCESSFULL);
        return;
    }
    m_lastUpdatedDate = QDateTime();
    noOutage();
}

OutageVO OutageModel::noticeOf(const QJsonObject& answer) const
{
    const QJsonObject status = answer.value(QLatin1String("systemStatus")).toObject();
    const QJsonObject labels = answer.value(QLatin1String("Translations")).toObject();
    OutageVO notice;
    // Without a market in the answer the field keeps the value a new OutageVO starts with.
    if (holds(answer, "mrktCd"))
        notice.marketId = textOf(answer, "mrktCd");
    notice.outageType = textOf(status, "outageType");
    notice.isThereAnOutage = numberOf(status, "isThereAnOutage");
    notice.outageMessage = textOf(status, "outageMessage");
    notice.redirectText = textOf(status, "redirectText");
    notice.displayLocation = textOf(status, "displayLocation");
    notice.sendNotification = numberOf(status, "sendNotification");
    notice.outageTitle = textOf(status, "notificationTitle");
    // The key's presence alone decides, even with a null value; what the service sent in it is not
    // read.
    if (status.contains(QLatin1String("userType")))
        notice.userType = FULL_USER_TYPE;
    notice.refreshServiceUrl = numberOf(status, "refreshServiceUrl");
    notice.fullRefresh = numberOf(status, "fullRefresh");
    notice.retryLabel = textOf(labels, "retry");
    notice.closeLabel = textOf(labels, "close");
    notice.continueLabel = textOf(labels, "continue");
    notice.startDate = dateOf(status, "startDate");
    notice.endDate = dateOf(status, "endDate");
    return notice;
}

// Strictly inside its window; a window that cannot be read holds no outage.
bool OutageModel::isInForce(const OutageVO& notice) const
{
    // Only the number 1 says outage; 0, 2 or any other number does not.
    if (notice.isThereAnOutage != 1 || !notice.startDate.isValid() || !notice.endDate.isValid())
        return false;
    const QDateTime now = Clock::current().now();
    // Both ends are left out: a window from 10:00 to 12:00 is not in force at exactly 10:00, is in
    // force at 10:01 and is over at exactly 12:00.
    return now > notice.startDate && now < notice.endDate;
}

void OutageModel::noOutage()
{
    // The waiting model comes before the in-box message: with both present, the model goes on and
    // the message is not brought. The pointer turns null when the model is destroyed, and the
    // check then ends as if none had waited.
    if (m_waitingModel) {
        emit outageOver();
        // Forgotten before it goes on, so a new check it asks for keeps it.
        BaseService* model = m_waitingModel.data();
        m_waitingModel.clear();
        bus()->raise(AppEvent::HIDE_BUSY_LOADER);
        model->checkOutage();
        return;
    }
    // outageOver() is not emitted on this path, because there is still something to show.
    if (m_isInboxCheck) {
        bringInboxMessage();
        bus()->raise(OutageModelEvent::OUTAGE_MESSAGE_UPDATED);
        return;
    }
    emit outageOver();
    bus()->raise(OutageModelEvent::OUTAGE_FAIL);
}

// The message's subject and text in the notice of this run, else in a new partial notice.
void OutageModel::bringInboxMessage()
{
    OutageVO notice;
    if (m_outageVO) {
        // A copy keeps the labels, type and window of the current notice, so only its subject and
        // text change below.
        notice = *m_outageVO;
    } else {
        notice.outageType = PARTIAL;
        notice.closeLabel = text(QStringLiteral("global_button_close"));
        notice.continueLabel = text(QStringLiteral("chk_continue"));
    }
    notice.outageMessage = m_inboxMessage;
    notice.outageTitle = m_inboxTitle;
    setOutageVO(notice);
}

QString OutageModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}

void OutageModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    Q_UNUSED(failure);
    --m_checksOut;
    // A failed call says nothing about an outage, so noOutage() is not run and a waiting model
    // stays remembered. The cleared time makes isAPICallRequired() ask for a new check.
    m_lastUpdatedDate = QDateTime();
    recordErrorCode(call);
    raiseNetworkFailure(call);
}
