/*
 * Loads the current representative profile through the gateway, reads the answer into one
 * in-memory record and keeps that record as a single encrypted row. A load method builds a call,
 * and the outcome comes back through onAnswer, onAwaitingToken or onRefused. A good answer passes
 * through parseRepProfile, which fills the record and adjusts the market settings, then saveData,
 * then the loaded event. A refusal is sorted by its shape and may be held in the model until
 * checkOutage releases it. The remaining methods answer questions from the record and market
 * settings, or describe the loads as sync steps.
 */
#include "RepProfileModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "configuration/model/vo/LanguageResourceVO.h"
#include "configuration/model/vo/UserVO.h"
#include "core/constants/AppConstants.h"
#include "core/constants/ErrorConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/records/RecordRegistry.h"
#include "core/time/Clock.h"
#include "core/utils/Utils.h"
#include "launch/constants/SyncStepNames.h"
#include "launch/events/OutageModelEvent.h"
#include "launch/model/ISyncRun.h"
#include "profile/utils/DeliveryTypeListBuilder.h"
#include "profile/utils/OrderTypeListBuilder.h"
#include "profile/utils/ProfileJson.h"
#include "profile/utils/RepProfileReader.h"
#include "shell/managers/IPageLoadTracker.h"

#include <QJsonArray>

#include <stdexcept>

namespace {
const QString ON_RESULT = QStringLiteral("onResult");
// Key of the object in the answer's body that carries the code and message when a public request
// comes back expired.
const QString FAULT = QStringLiteral("QVSFault");
// errCode of a parse failure, which has no number of its own.
const QString NO_ERROR_NUMBER = QStringLiteral("0");
const QString NOORD = QStringLiteral("NOORD");

QString codeOf(const QJsonObject& object)
{
    return JsConv::toText(object.value(u"code"));
}

QString messageOf(const QJsonObject& object)
{
    return JsConv::toText(object.value(u"msg"));
}

// The outage check applies to a refusal naming one of the outage errors, in a market that
// lists either of them as an outage code.
bool namesOutage(const QJsonObject& profile, const QStringList& outageCodes)
{
    // Only the first error of the list is looked at. The two codes count as one group: a first
    // "errCd" of "10102" passes even in a market that lists just "A101805", because either listed
    // code is enough.
    const QJsonArray errors = profile.value(u"errors").toArray();
    if (errors.isEmpty())
        return false;
    const QString first = JsConv::toText(errors.first().toObject().value(u"errCd"));
    if (first != QLatin1String("10102") && first != QLatin1String("101805"))
        return false;
    return outageCodes.contains(QStringLiteral("A10102")) ||
           outageCodes.contains(QStringLiteral("A101805"));
}
} // namespace

void RepProfileModel::wire(Context& context)
{
    GatewayModel::wire(context);
    // Each of these collaborators may be absent, so the methods below test the pointer before use
    // and fall back to a default, an early return or an error event.
    m_appConfig = context.get<AppConfigModel>();
    m_codeLookup = context.get<CodeLookupConfigModel>();
    m_language = context.get<LanguageModel>();
    m_encryptedModel = context.get<EncryptedLocalDataModel>();
    m_syncState = context.get<ISyncState>();
    m_tracker = context.get<IPageLoadTracker>();
    // The user record holds a found representative untyped; registered, it reads back typed.
    RecordRegistry::add<RepProfileVO>();
}

// ---- Requests ------------------------------------------------------------------------------

GatewayCall RepProfileModel::profileCall(const QString& action) const
{
    return GatewayCall(action, AppConstants::GET_REP_INFO, QStringLiteral("profile"))
        .answeredAs(QStringLiteral("profile"))
        .withZantRollout()
        .withErrorCode(TRANSPORT_ERROR_CODE)
        .offeringRetry();
}

void RepProfileModel::loadRepProfile()
{
    // Taken before the request goes out, because parsing the answer replaces the whole record.
    // Comparing this value with the record's own number afterwards shows whether the campaign has
    // moved on.
    m_notedCurrSlsCmpgnNr = m_record.currSlsCmpgnNr;
    registerRetry(QStringLiteral("loadRepProfile"));
    call(profileCall(LOAD_PRIVATE).asSignedIn());
}

// Unsigned, so an expired token is the gateway's refusal here: nothing to renew.
void RepProfileModel::loadRepPublicProfile(const QString& acctNr)
{
    // Kept because the retry registered on the next line is a method without arguments and has to
    // find the account number in the model.
    m_publicAcctNr = acctNr;
    registerRetry(QStringLiteral("repeatRepPublicProfile"));
    call(profileCall(LOAD_PUBLIC)
             .publicVersion()
             .withoutTokenRenewal()
             .withFields({{QStringLiteral("acctNr"), acctNr}}));
}

void RepProfileModel::repeatRepPublicProfile()
{
    // The argument is the member itself, passed by reference, so loadRepPublicProfile assigns the
    // string to itself, which leaves it unchanged.
    loadRepPublicProfile(m_publicAcctNr);
}

// ---- Answers -------------------------------------------------------------------------------

void RepProfileModel::onAnswer(const GatewayAnswer& answer)
{
    // The convention keeps tokens of signed-in calls only; this one's counts as well.
    if (answer.call.action == LOAD_PUBLIC && !answer.token.isEmpty() && session())
        session()->storeToken(answer.token);
    const QJsonValue data = answer.value(QStringLiteral("data"));
    if (!data.isObject())
        throw ProfileJson::wrongForm(QStringLiteral("data"));
    // A value of the wrong form is caught and reported inside this call, so the save and the
    // loaded event below still follow. Only "data" that is not an object stops the answer before
    // this point.
    parseRepProfile(data.toObject());
    // Saved before the event is raised, so a listener that reads the table already meets the new
    // row.
    saveData();
    bus()->raise(AppDataEvent::REP_PROFILE_LOADED);
}

void RepProfileModel::onAwaitingToken(const GatewayAnswer& answer)
{
    Q_UNUSED(answer);
    // Nothing but page tracking happens here: no failure event is raised, since the load is still
    // under way while the token is renewed.
    if (!m_tracker)
        return;
    m_tracker->track(QStringLiteral("Launch"), QStringLiteral("AddCustomerPopOverView"),
                     QStringLiteral("trackError"),
                     {{QStringLiteral("errorCode"), ErrorConstants::CODE_600},
                      {QStringLiteral("errorURL"), QStringLiteral("ErrorConstants.CODE_600")}});
}

void RepProfileModel::onRefused(const GatewayAnswer& answer)
{
    // The shape of the answer picks the path. Without a "profile" object the refusal is a gateway
    // fault, and its code and message are read from the envelope instead of from the profile.
    const QJsonValue profile = answer.body.value(u"profile");
    if (!profile.isObject()) {
        refuseFault(answer);
        return;
    }
    const QJsonObject refusal = profile.toObject();
    // Tested before the outage check and only for the public action; a private refusal with the
    // same code runs on to refuse.
    if (codeOf(refusal) == ErrorConstants::CODE_600 && answer.call.action == LOAD_PUBLIC) {
        refuseExpiredPublic(answer);
        return;
    }
    // When this returns true the refusal is stored and nothing is reported yet; checkOutage passes
    // it to refuse later.
    if (awaitsOutageCheck(refusal))
        return;
    refuse(refusal);
}

// Also what a private request that expired again after its renewal comes to.
void RepProfileModel::refuse(const QJsonObject& profile)
{
    // Raised before the test for code and message, so that whoever waits for the load is released
    // even when there is no text to show.
    bus()->raise(AppDataEvent::REP_PROFILE_LOAD_FAILURE);
    if (!profile.contains(u"code") || !profile.contains(u"msg"))
        return;
    logFailedAnswer();
    const QString code = codeOf(profile);
    reportResultError(ON_RESULT, errorText(code, messageOf(profile)), code);
}

void RepProfileModel::refuseExpiredPublic(const GatewayAnswer& answer)
{
    // The details sit beside the profile object in the body, not inside it. If they are missing,
    // the answer is reported as a parse failure under code 600.
    const QJsonValue fault = answer.body.value(FAULT);
    if (!fault.isObject()) {
        reportParseFailure(ON_RESULT,
                           QStringLiteral("An expired public profile answer without fault"),
                           ErrorConstants::CODE_600);
        return;
    }
    const QJsonObject details = fault.toObject();
    bus()->dispatch(AppErrorEvent(AppErrorEvent::INVALID_DATA_FORMAT,
                                  errorText(codeOf(details), messageOf(details))));
}

// A gateway fault "400" only ends the busy overlay; any other is a refusal of the load, so the
// sign-in, the sync and the screens waiting for the load go on.
void RepProfileModel::refuseFault(const GatewayAnswer& answer)
{
    logFailedAnswer();
    const QString code = codeOf(answer.envelope);
    const QString message = errorText(code, messageOf(answer.envelope));
    if (code == ErrorConstants::CODE_400) {
        bus()->dispatch(AppErrorEvent(AppErrorEvent::INVALID_DATA_FORMAT, message));
        return;
    }
    bus()->raise(AppDataEvent::REP_PROFILE_LOAD_FAILURE);
    reportResultError(ON_RESULT, message, code);
}

bool RepProfileModel::awaitsOutageCheck(const QJsonObject& profile)
{
    // The check is started only outside a sync and with market settings at hand, because the list
    // of outage codes comes from them. In the other cases false sends the refusal straight to
    // refuse.
    const AppConfigVO* current = settings();
    const bool syncing = m_syncState && m_syncState->isSyncing();
    if (syncing || !current || !namesOutage(profile, current->outageErrorCode))
        return false;
    // The refusal and its flag are set before the event is raised, so a listener that calls
    // checkOutage at once already finds them.
    m_refusalAwaitingOutage = profile;
    m_awaitsOutage = true;
    bus()->raise(OutageModelEvent::CHECK_OUTAGE,
                 QVariantMap{{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
    return true;
}

void RepProfileModel::checkOutage()
{
    if (!m_awaitsOutage)
        return;
    // Cleared before reporting, so a second call reports nothing and one held refusal leads to one
    // report.
    m_awaitsOutage = false;
    refuse(m_refusalAwaitingOutage);
}

// ---- Reading a profile ---------------------------------------------------------------------

void RepProfileModel::parseRepProfile(const QVariantMap& data)
{
    parseRepProfile(QJsonObject::fromVariantMap(data));
}

void RepProfileModel::parseRepProfile(const QJsonObject& data)
{
    setLastAction(PARSE_STEP);
    // Starting from an empty record keeps values of the previous representative from surviving
    // where the new answer lacks a key.
    m_record = RepProfileVO();
    try {
        readProfile(data);
    } catch (const std::exception& error) {
        logFailedAnswer();
        reportResultError(PARSE_STEP, QString::fromUtf8(error.what()), NO_ERROR_NUMBER);
    }
    // Sent after a failed reading too, because the old record is already gone and the new one may
    // be partly filled.
    emit repProfileVOChanged();
}

void RepProfileModel::readProfile(const QJsonObject& data)
{
    // The account comes first because applyAccountSettings decides by the account type and status
    // just read. The order matters for failures as well: a throw in one step skips all later ones,
    // so a faulty delivery type list also leaves order types, amounts and account services unread.
    RepProfileReader::readAccount(data, &m_record);
    applyAccountSettings(m_record);
    RepProfileReader::readAddresses(data, &m_record, [this](const QString& code) {
        return m_codeLookup ? m_codeLookup->getAddrLocType(code) : code;
    });
    RepProfileReader::readCampaigns(data, &m_record);
    RepProfileReader::readPlainTexts(data, &m_record);
    readDeliveryTypes(data);
    readOrderTypes(data);
    RepProfileReader::readAmounts(data, &m_record);
    RepProfileReader::readAccountServices(data, &m_record, Clock::current().now());
}

// In memory only: the market settings are stored with the order types.
void RepProfileModel::applyAccountSettings(const RepProfileVO& record)
{
    if (!m_appConfig)
        return;
    static const QStringList withoutAppointments{QStringLiteral("REP"), QStringLiteral("DIV"),
                                                 QStringLiteral("RM")};
    // The two tests are independent: account type "REP" with status "R" switches off both field
    // appointments and quick pay.
    if (withoutAppointments.contains(record.acctTyp))
        m_appConfig->setSetting(&AppConfigVO::enableFieldApptmt, 0);
    if (record.acctStusCd == QLatin1String("R"))
        m_appConfig->setFullRepOrderingSetting(&FullRepOrderingVO::allowQuickPay, 0);
}

void RepProfileModel::readDeliveryTypes(const QJsonObject& data)
{
    const AppConfigVO* current = settings();
    // An answer without the list leaves the market's present delivery types as they are.
    if (!data.contains(u"deliveryTypeList") || !current)
        return;
    const FullRepOrderingVO* block = current->fullRepOrderingBlock();
    DeliveryTypeListBuilder::Options options;
    // A market without a full ordering block is treated as having its delivery dates disabled.
    options.datesDisabled = block ? block->disableDeliveryDates != 0 : true;
    options.daysText = text(QStringLiteral("io_ltdt_time_days"));
    options.locale = appLocale();
    m_appConfig->setSetting(
        &AppConfigVO::deliveryTypeList,
        DeliveryTypeListBuilder::build(
            ProfileJson::listOf(data, QStringLiteral("deliveryTypeList")), options));
}

// The list is replaced only once it is built whole, so a faulty entry keeps the old one.
void RepProfileModel::readOrderTypes(const QJsonObject& data)
{
    if (!data.contains(u"opportunity"))
        return;
    // Settings may be missing here, unlike in readDeliveryTypes: the campaign lists of the record
    // are still wanted, so building goes on with default options.
    const AppConfigVO* current = settings();
    const FullRepOrderingVO* block = current ? current->fullRepOrderingBlock() : nullptr;
    OrderTypeListBuilder::Options options;
    options.campaignPrefix = text(QStringLiteral("brochure_label_campaign"));
    options.orderTypesDisabled = block && block->disabledOrderType == 1;
    options.deliveryDateFormat =
        block ? block->deliveryDateFormat : FullRepOrderingVO().deliveryDateFormat;
    options.locale = appLocale();
    options.orderTypeLabel = [this](const QString& code) {
        return m_codeLookup ? m_codeLookup->getOrdTypeLabel(code) : code;
    };
    const OrderTypeListBuilder::Result built = OrderTypeListBuilder::build(
        ProfileJson::listOf(data, QStringLiteral("opportunity")), options);
    // These belong to the profile record, so they are filled before the return for missing
    // settings; only the order types below need a market to go to.
    m_record.itemCampaignArr = built.itemCampaignArr;
    m_record.oppurCampaignArr = built.oppurCampaignArr;
    if (!current)
        return;
    // The built order is kept unless the market has its own sort keys, in which case the list is
    // sorted by them first.
    m_appConfig->setSetting(
        &AppConfigVO::orderTypeList,
        current->pupOrdertypeSort.isEmpty()
            ? built.orderTypes
            : m_appConfig->sortOrderTypeWithKeyList(built.orderTypes, built.itemCampaignArr));
    // This is the only save of the market settings during a reading. An answer without
    // "opportunity" returns earlier and never gets here, so the delivery types and account
    // settings it changed are not saved by this class.
    m_appConfig->saveData();
}

QString RepProfileModel::text(const QString& key) const
{
    const QString value = m_language ? m_language->languageResourceVO().text(key)
                                     : LanguageResourceVO::defaultText(key);
    // Turns a null string into an empty, non-null one, so the list builders get a real text for a
    // missing key.
    return value.isNull() ? QStringLiteral("") : value;
}

QString RepProfileModel::appLocale() const
{
    const UserVO user = m_appConfig ? m_appConfig->userVO() : UserVO();
    return Utils::getAppLocale(user.langCode, user.marketCode);
}

const AppConfigVO* RepProfileModel::settings() const
{
    // Null when there is no configuration model or it has no settings; callers must test the
    // result before reading from it.
    return m_appConfig ? m_appConfig->settings() : nullptr;
}

// ---- The record ----------------------------------------------------------------------------

void RepProfileModel::replaceRecord(const RepProfileVO& record)
{
    m_record = record;
    emit repProfileVOChanged();
}

void RepProfileModel::setRepProfile(const RepProfileVO& profile)
{
    replaceRecord(profile);
}

void RepProfileModel::assignRepProfile(const QVariant& profile)
{
    // The type must match exactly; nothing is converted, so a map with the same keys is ignored
    // too.
    if (profile.metaType() != QMetaType::fromType<RepProfileVO>())
        return;
    replaceRecord(profile.value<RepProfileVO>());
}

// Over the stored row whatever id the record came with, so the table keeps one row.
void RepProfileModel::saveData()
{
    m_record.id = 0;
    // A missing encrypted store counts as a failed save and raises the same event.
    if (!m_encryptedModel || !m_encryptedModel->saveSingleRow(m_record))
        bus()->raise(AppErrorEvent::SQL_DATA_SET_ERROR);
}

void RepProfileModel::getData()
{
    if (!m_encryptedModel) {
        replaceRecord(RepProfileVO());
        return;
    }
    bool ok = false;
    const QList<RepProfileVO> rows = m_encryptedModel->getAllItems<RepProfileVO>(&ok);
    // The record is replaced before a read error is raised, so listeners of that event see the
    // outcome of this read and not the earlier record.
    replaceRecord(rows.isEmpty() ? RepProfileVO() : rows.first());
    if (!ok)
        bus()->raise(AppErrorEvent::SQL_DATA_GET_ERROR);
}

void RepProfileModel::resetModel()
{
    if (m_encryptedModel)
        m_encryptedModel->deleteAllItems<RepProfileVO>();
    m_notedCurrSlsCmpgnNr = QString();
    // Drops a refusal still held for the outage check; a checkOutage that arrives after the reset
    // then does nothing.
    m_awaitsOutage = false;
    replaceRecord(RepProfileVO());
}

bool RepProfileModel::isOrderingBlocked() const
{
    const AppConfigVO* current = settings();
    const FullRepOrderingVO* block = current ? current->fullRepOrderingBlock() : nullptr;
    // All three must hold: the status, a full ordering block in the market settings, and blocking
    // switched on in it. Without settings nobody is blocked.
    return m_record.repStusCd == NOORD && block && block->blockOrdering != 0;
}

bool RepProfileModel::isZantRep() const
{
    return m_record.isZantREP == AppConstants::ZANT_REP;
}

// ---- Order types ---------------------------------------------------------------------------

QList<OrderTypeVO> RepProfileModel::filterOrderTypByCmpgNr(const QString& campaignKey) const
{
    const AppConfigVO* current = settings();
    if (!current)
        return {};
    QList<OrderTypeVO> found;
    // The matches are copied in the order of the market's list, so their positions differ from
    // those in the full list; getSelectedOrdrTypIndex finds the default one among them.
    for (const OrderTypeVO& orderType : current->orderTypeList) {
        if (orderType.itemCampaignList.contains(campaignKey))
            found.append(orderType);
    }
    return found;
}

int RepProfileModel::getSelectedOrdrTypIndex(const QList<OrderTypeVO>& list) const
{
    const AppConfigVO* current = settings();
    if (!current)
        return 0;
    const double index = m_appConfig->userVO().defaultOrdTypeIndex;
    // Written as a negated range test so that NaN, which fails every comparison, also ends in 0
    // and never reaches the conversion to int.
    if (!(index >= 0 && index < current->orderTypeList.size()))
        return 0;
    // The index counts in the market's full list, while the result counts in the given one. With
    // index 2 and a list holding only the market's entries 1 and 2, the loop matches at position 1
    // and returns 1, provided entry 1 differs in campaign, year or code.
    const OrderTypeVO& preferred = current->orderTypeList.at(int(index));
    for (int i = 0; i < list.size(); ++i) {
        const OrderTypeVO& entry = list.at(i);
        if (entry.cmpgnNr == preferred.cmpgnNr && entry.cmpgnYrNr == preferred.cmpgnYrNr &&
            entry.ordTyp == preferred.ordTyp)
            return i;
    }
    // The same value as a match at the first position, and also the result for an empty list, so a
    // caller must check the size before using it as an index.
    return 0;
}

// ---- Sync ----------------------------------------------------------------------------------

QList<SyncStep> RepProfileModel::syncSteps()
{
    namespace Name = SyncStepNames;
    const SyncStep::Kinds profileKinds = SyncStep::Full | SyncStep::WebOrdering | SyncStep::Light;
    // Shared by both public steps. The account number is read from the run when the step starts,
    // not when this list is built, so a number found by an earlier step is used.
    const auto loadPublicProfile = [this](ISyncRun& run) {
        loadRepPublicProfile(run.userRecord().acctNr);
        return true;
    };
    const QList<EventKey> loaded{AppDataEvent::REP_PROFILE_LOADED};
    // A failure answer without code and message is reported by this event alone.
    const QList<EventKey> failed{AppDataEvent::REP_PROFILE_LOAD_FAILURE};
    return {
        {.name = Name::REP_PROFILE,
         .kinds = profileKinds,
         .users = SyncStep::Representative,
         .start =
             [this](ISyncRun&) {
                 loadRepProfile();
                 return true;
             },
         .doneOn = loaded,
         .failOn = failed},
        // Where the web ordering service is rolled out, a customer goes to the translations.
        {.name = Name::PUBLIC_PROFILE,
         .kinds = profileKinds,
         .users = SyncStep::CustomerWithRep,
         .when =
             [](const ISyncRun& run) {
                 // Holds for a light run whatever the market says. A full or web ordering run
                 // needs missing settings or a rollout flag of 0; with the flag at 1 it is false.
                 return run.kind() == SyncStep::Light || !run.settings() ||
                        run.settings()->isZantRolloutComplete == 0;
             },
         .start = loadPublicProfile,
         .doneOn = loaded,
         .failOn = failed},
        // After a validation that found nothing: its answer ends the data steps.
        {.name = Name::PROFILE_RELOAD,
         .kinds = SyncStep::Full,
         .users = SyncStep::CustomerWithRep,
         .when = [](const ISyncRun& run) { return run.hasMark(Name::REP_PROFILE_RELOAD); },
         .start = loadPublicProfile,
         .doneOn = loaded,
         .failOn = failed,
         .onDone = [](ISyncRun& run, const Event*) { run.clearMark(Name::REP_PROFILE_RELOAD); }},
    };
}

QStringList RepProfileModel::sgmntdLineNrArray() const
{
    // The record keeps the line numbers as untyped values; each is turned into text, so a number
    // 12 becomes "12", and the order and any duplicates stay.
    QStringList lines;
    for (const QVariant& line : m_record.sgmntdLineNrArray)
        lines.append(line.toString());
    return lines;
}
