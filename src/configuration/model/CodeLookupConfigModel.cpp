/*
 * Loads the market's coded values, keeps them as one stored row and turns codes into labels. A
 * load is a chain of callbacks: the configuration file arrives in onDocument, its parts collect in
 * m_next and m_codeLookupDetails, loadLookup sends the request built from them, and parseLookups
 * joins the answer to m_next and makes the result m_record. The lookup functions take their
 * entries from m_record alone, so a load under way does not show in them. wire() has to run first,
 * as it fetches the models whose settings, user record, database and texts are used throughout.
 */
#include "CodeLookupConfigModel.h"

#include "AppConfigModel.h"
#include "configuration/events/CodeLookupConfigModelEvent.h"
#include "configuration/events/LaunchModelEvent.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "configuration/utils/CodeLookupAnswerReader.h"
#include "configuration/utils/GatewayConfigReader.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/records/JsConv.h"
#include "core/utils/Utils.h"
#include "ISyncState.h"
#include "LanguageModel.h"

#include <QDomDocument>
#include <QJsonValue>

namespace {
// These four name the parse steps for setLastAction and the error reports, so the log of a failure
// tells how far the load had come.
const QString INIT_CODE_LOOKUP_XML = QStringLiteral("initCodeLookupXML");
const QString LOAD_LOG_DETAILS = QStringLiteral("loadLogDetails");
const QString CREATE_REP_STATUS_CODE = QStringLiteral("createRepStatusCode");
const QString PARSE_REP_STATUS = QStringLiteral("parseRepStatus");
const QString NO_ERROR_NUMBER = QStringLiteral("0");
// addDistanceLoopup writes entries under the same keys that lookupLabel reads, so both must keep
// using these constants.
const QString LOCAL_CODE = QStringLiteral("localAttributeCode");
const QString SHORT_DESCRIPTION = QStringLiteral("shortDescription");
const QString GLOBAL_DESCRIPTION = QStringLiteral("globalDescription");
// The search radii when the market settings carry no full ordering block.
constexpr int DEFAULT_RADIUS_MAX = 50;
// With the maximum of 50 this gives five radii: 10, 20, 30, 40 and 50.
constexpr int DEFAULT_RADIUS_STEP = 10;

// Codes are compared as text because an entry may hold its code as a number; addDistanceLoopup,
// for one, stores doubles.
QString textOf(const QVariant& value)
{
    return JsConv::toText(QJsonValue::fromVariant(value));
}
} // namespace

void CodeLookupConfigModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_appConfig = context.get<AppConfigModel>();
    m_localModel = context.get<LocalDataModel>();
    m_language = context.get<LanguageModel>();
    m_syncState = context.get<ISyncState>();
}

// ---- Loading -------------------------------------------------------------------------------

void CodeLookupConfigModel::loadCodeConfigXML()
{
    // Without settings the call still goes out, with a null address, instead of the load ending
    // here unannounced.
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    loadDocument(GatewayCall(LOAD_CODE_LOOKUP_XML, {}, {})
                     .at(settings ? settings->codeLookupConfigURL : QString())
                     .withErrorCode(QStringLiteral("007")));
}

void CodeLookupConfigModel::onDocument(const GatewayCall& call, const QDomDocument& document)
{
    if (call.action == LOAD_CODE_LOOKUP_XML)
        initCodeLookupXML(document);
}

// A file that is no XML is an unusable answer like an unreadable lookup answer ("006"), though
// its transfer failures have the file's own code.
void CodeLookupConfigModel::onMalformedDocument(const GatewayCall& call, const QString& desc)
{
    if (call.action != LOAD_CODE_LOOKUP_XML) {
        GatewayModel::onMalformedDocument(call, desc);
        return;
    }
    reportUnusableAnswer(call.action, desc, 0);
}

void CodeLookupConfigModel::initCodeLookupXML(const QDomDocument& file)
{
    setLastAction(INIT_CODE_LOOKUP_XML);
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const QList<QDomElement> blocks = GatewayConfigReader::blocksOfVersion(
        file, settings ? settings->qvsConfigVersion : QString());
    // Two blocks of the same version are refused just like none, since nothing would tell which
    // one applies.
    if (blocks.size() != 1) {
        bus()->raise(AppErrorEvent::APP_NOT_SUPPORTED);
        return;
    }
    const QDomElement block = blocks.first();
    const QDomElement details = block.firstChildElement(QStringLiteral("codeLookupDetails"));
    // Checked before anything is replaced, so after this return m_next and m_codeLookupDetails are
    // still the matching pair of the last accepted file.
    if (details.isNull()) {
        reportResultError(INIT_CODE_LOOKUP_XML,
                          QStringLiteral("The gateway configuration has no codeLookupDetails"),
                          NO_ERROR_NUMBER);
        return;
    }
    // Starting from a new record keeps the status rule of an earlier file from surviving when this
    // file has none.
    m_next = CodeLookupConfigVO();
    const QDomElement crashReports = block.firstChildElement(QStringLiteral("crashReports"));
    // Report levels are optional: a file without them is no error and the load goes on.
    if (!crashReports.isNull())
        loadLogDetails(crashReports);
    // May pass a null element; createRepStatusCode reports that itself and the lookups are still
    // requested, only without a status rule from this file.
    createRepStatusCode(block.firstChildElement(QStringLiteral("accessLocalCodes")));
    // Kept as a member because Retry runs loadLookup by name, without arguments and without
    // fetching the file again.
    m_codeLookupDetails = details;
    loadLookup();
}

// The levels go into the market settings at once and stay whatever the rest of the load does.
void CodeLookupConfigModel::loadLogDetails(const QDomElement& crashReports)
{
    if (!m_appConfig || !m_appConfig->settings()) {
        reportResultError(LOAD_LOG_DETAILS, QStringLiteral("No market settings to write to"),
                          NO_ERROR_NUMBER);
        return;
    }
    const GatewayConfigReader::CrashLevels levels =
        GatewayConfigReader::crashLevels(crashReports, marketCode());
    // A level the file does not give leaves the current setting alone. Each setter announces
    // settingsChanged by itself and only for a different value, so two new levels raise it twice,
    // and the first time the second level is still the old one.
    if (levels.userType)
        m_appConfig->setSetting(&AppConfigVO::logUserType, *levels.userType);
    if (levels.reportLevel)
        m_appConfig->setSetting(&AppConfigVO::logReportLevel, *levels.reportLevel);
}

void CodeLookupConfigModel::createRepStatusCode(const QDomElement& accessLocalCodes)
{
    setLastAction(CREATE_REP_STATUS_CODE);
    if (accessLocalCodes.isNull()) {
        reportResultError(CREATE_REP_STATUS_CODE,
                          QStringLiteral("The gateway configuration has no accessLocalCodes"),
                          NO_ERROR_NUMBER);
        return;
    }
    const GatewayConfigReader::AccessRule rule =
        GatewayConfigReader::accessRule(accessLocalCodes, marketCode());
    // The converted name is the key validateRepStatus looks for in the profile map. An empty name
    // leaves the default of the new record.
    if (!rule.attributeName.isEmpty())
        m_next.repStatusAttr = Utils::convertStringToCamelCase(rule.attributeName);
    setLastAction(PARSE_REP_STATUS);
    m_next.repStatusMap = rule.allowed;
}

void CodeLookupConfigModel::loadLookup()
{
    // This text must equal the name of the invokable method, which is found by name at run time;
    // renaming only one of them compiles but breaks Retry.
    registerRetry(QStringLiteral("loadLookup"));
    // Built anew on each run, so a retry asks with the market code the user record holds at that
    // moment.
    const QVariantList requests =
        GatewayConfigReader::lookupRequestList(m_codeLookupDetails, marketCode());
    call(GatewayCall(GET_CODE_LOOKUP, AppConstants::GET_CODE_LOOKUP, QStringLiteral("codelookup"))
             .publicVersion()
             .withFields({{QStringLiteral("lookupReqList"), requests}})
             .withErrorCode(QStringLiteral("006"))
             .readAsText());
}

void CodeLookupConfigModel::onText(const GatewayCall& call, const ServiceResult& result)
{
    if (call.action == GET_CODE_LOOKUP)
        parseLookups(call, result);
}

// The new record takes over only once the answer is read and stored.
void CodeLookupConfigModel::parseLookups(const GatewayCall& call, const ServiceResult& result)
{
    const CodeLookupAnswerReader::Result answer = CodeLookupAnswerReader::read(result.body);
    if (!answer.ok()) {
        reportUnusableAnswer(call.action, answer.error, answer.errorId);
        return;
    }
    // A copy, so that m_next still carries the status rule if saving fails and Retry brings a
    // second answer.
    CodeLookupConfigVO next = m_next;
    next.id = 0;
    next.codeLookupObjects = answer.lookups;
    // Saving comes before the change in memory: if it fails, m_record stays on the last good load
    // and does not run ahead of what getData would read back.
    if (!m_localModel || !m_localModel->saveSingleRow(next)) {
        reportUnusableAnswer(call.action,
                             m_localModel ? m_localModel->lastError()
                                          : QStringLiteral("No database to store the lookups"),
                             0);
        return;
    }
    // The whole record is replaced, so radii from addDistanceLoopup and numbers from
    // renumberCodeLookup are gone after a load and have to be made again. The event follows the
    // assignment so that its listeners already read the new lookups.
    m_record = next;
    bus()->raise(CodeLookupConfigModelEvent::CODELOOKUP_URL_LOADED);
}

// Shared by a malformed file, an unreadable answer and a failed save. Only the unreadable answer
// brings an error number of its own; the other two pass 0, and desc tells them apart.
void CodeLookupConfigModel::reportUnusableAnswer(const QString& action, const QString& desc,
                                                 int errorId)
{
    AppConstants::API_ERROR_CODE = QStringLiteral("006");
    Utils::log(QStringLiteral("Last Action : ") + lastAction());
    Utils::log(QStringLiteral("RESPONSE\n") + lastEventData());
    const QVariantMap data{
        {QStringLiteral("functionName"), QStringLiteral("onResult")},
        {QStringLiteral("className"), QString::fromLatin1(metaObject()->className())},
        {QStringLiteral("desc"), desc},
        {QStringLiteral("errCode"), QString::number(errorId)},
        {QStringLiteral("isRetry"), true},
        {QStringLiteral("currentAction"), action}};
    bus()->dispatch(AppErrorEvent(AppErrorEvent::ON_RESULT_ERROR, data));
}

void CodeLookupConfigModel::onCallFailed(const GatewayCall& call, const ServiceFailure& failure)
{
    Q_UNUSED(failure);
    // Recorded before the branch, so the code is set whichever of the two events follows.
    recordErrorCode(call);
    // Outside a sync the single-brand app gets its own launch event in place of the
    // network-failure alert; during a sync it takes the common path below.
    if (m_appConfig && m_appConfig->isVelisseApp() && !isSyncing()) {
        bus()->raise(LaunchModelEvent::VELSISE_LAUNCH_API_FAILED);
        return;
    }
    raiseNetworkFailure(call);
}

// ---- Stored row ----------------------------------------------------------------------------

void CodeLookupConfigModel::getData()
{
    if (!m_localModel)
        return;
    const QList<CodeLookupConfigVO> rows = m_localModel->getAllItems<CodeLookupConfigVO>();
    if (!rows.isEmpty())
        m_record = rows.first();
}

void CodeLookupConfigModel::resetModel()
{
    if (m_localModel)
        m_localModel->deleteAllItems<CodeLookupConfigVO>();
    // Leaves an empty record, not none, so codeLookupConfigVO() is not null afterwards. m_next and
    // m_codeLookupDetails are untouched, and loadLookup can still run from the last file.
    m_record = CodeLookupConfigVO();
}

// ---- Look-ups ------------------------------------------------------------------------------

bool CodeLookupConfigModel::validateRepStatus(const QVariantMap& profile) const
{
    if (!m_record || !m_record->hasStatusList())
        return false;
    // A profile without the field is tested as the empty text and passes only if the list contains
    // that, whereas a field that is present but null is refused below.
    QString status = QStringLiteral("");
    const QString& attribute = m_record->repStatusAttr;
    if (!attribute.isEmpty() && profile.contains(attribute)) {
        const QVariant value = profile.value(attribute);
        if (value.isNull())
            return false;
        status = textOf(value);
    }
    return m_record->statusList().contains(status);
}

QVariantList CodeLookupConfigModel::getCodeLookupByKey(const QString& key) const
{
    if (!m_record)
        return {};
    return m_record->codeLookupObjects.value(key).toList();
}

QVariantList CodeLookupConfigModel::renumberCodeLookup(const QString& key)
{
    if (!m_record || !m_record->codeLookupObjects.contains(key))
        return {};
    // Sorting first makes the new number the position: sequences 10, 2 and 5 come out as 2, 5, 10
    // and become 1, 2, 3.
    QVariantList entries =
        CodeLookupAnswerReader::sortedBySequence(m_record->codeLookupObjects.value(key).toList());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // toMap() gives a copy, so the changed entry has to go back into the list, and the list
        // back into the record, or the new numbers would be lost.
        QVariantMap entry = entries.at(i).toMap();
        entry.insert(QStringLiteral("sequence"), int(i + 1));
        entries.replace(i, entry);
    }
    // Changes memory only; the stored row keeps its old numbers, so they return with the next
    // getData().
    m_record->codeLookupObjects.insert(key, entries);
    return entries;
}

QString CodeLookupConfigModel::lookupLabel(const QString& key, const QString& code,
                                           const QString& field, const QString& fallback) const
{
    for (const QVariant& entry : getCodeLookupByKey(key)) {
        const QVariantMap fields = entry.toMap();
        // The first entry with the code wins. If it lacks the wanted field, the text of an empty
        // value is returned, not the fallback, which is for unknown codes only.
        if (textOf(fields.value(LOCAL_CODE)) == code)
            return textOf(fields.value(field));
    }
    return fallback;
}

bool CodeLookupConfigModel::hidesOrderTypes() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    // Both conditions must hold, and a market without the ordering block hides nothing.
    return block && block->enableOrderListOnShipping == 0 && block->disabledOrderType != 0;
}

QString CodeLookupConfigModel::getOrdTypeLabel(const QString& code) const
{
    if (hidesOrderTypes())
        return QStringLiteral("");
    return lookupLabel(ORDER_TYPE, code, SHORT_DESCRIPTION, code);
}

QString CodeLookupConfigModel::getPymtTypeLabel(const QString& code) const
{
    if (hidesOrderTypes())
        return QStringLiteral("");
    return lookupLabel(PAYMENT_TYPE, code, SHORT_DESCRIPTION, code);
}

QString CodeLookupConfigModel::getStatusLbl(const QString& code) const
{
    return lookupLabel(SHIPPING_STATUS, code, SHORT_DESCRIPTION, code);
}

QString CodeLookupConfigModel::getAddrLocType(const QString& code) const
{
    return lookupLabel(ADDRESS_LOCATION_TYPE, code, SHORT_DESCRIPTION, code);
}

QString CodeLookupConfigModel::getRepClubLvlStatus(const QString& code) const
{
    return lookupLabel(CLUB_LEVEL, code, GLOBAL_DESCRIPTION, QStringLiteral(""));
}

QString CodeLookupConfigModel::getOrderLbl(const QString& campaignNr, const QString& campaignYear,
                                           const QString& orderType) const
{
    // Nothing is put between the language text and the number, so a gap there has to come from the
    // text itself.
    const QString label = text(QStringLiteral("brochure_label_campaign")) + campaignNr +
                          QStringLiteral(" - ") + campaignYear;
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    // The 1 tested here and the 0 in hidesOrderTypes exclude each other: in this case the type is
    // left out of the order label, while getOrdTypeLabel alone still returns it.
    if (block && block->enableOrderListOnShipping == 1 && marketCode() == QLatin1String("ES"))
        return label;
    return label + QLatin1Char(' ') + getOrdTypeLabel(orderType);
}

void CodeLookupConfigModel::addDistanceLoopup()
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    const qint64 maximum = block ? block->pupSearchRadiusMax : DEFAULT_RADIUS_MAX;
    const qint64 step = block ? block->pupSearchRadiusIncrement : DEFAULT_RADIUS_STEP;
    const QString pattern = text(QStringLiteral("chk_pup_search_radius_txt"));
    QVariantList radii;
    int sequence = 1;
    // A step of zero would never reach the maximum, so a step that is not positive gives an empty
    // list. The maximum appears only when it is a multiple of the step: step 15 and maximum 50
    // give 15, 30 and 45.
    for (qint64 radius = step; step > 0 && radius <= maximum; radius += step, ++sequence) {
        QString label = pattern;
        // Only the first placeholder is filled, and a text without one is used as it is. The
        // length is sizeof less one because sizeof also counts the closing zero: 13 - 1 = 12
        // characters.
        const qsizetype at = label.indexOf(QLatin1String("{srchRadius}"));
        if (at >= 0)
            label.replace(at, qsizetype(sizeof("{srchRadius}") - 1), QString::number(radius));
        radii.append(QVariantMap{{QStringLiteral("description"), label},
                                 {GLOBAL_DESCRIPTION, label},
                                 {SHORT_DESCRIPTION, label},
                                 {LOCAL_CODE, double(radius)},
                                 {QStringLiteral("globalAttributeCode"), double(radius)},
                                 {QStringLiteral("sequence"), sequence}});
    }
    // The radii can be added before any load; the record made for them holds no other lookups.
    if (!m_record)
        m_record = CodeLookupConfigVO();
    // Assigning replaces an earlier list, so repeated calls do not pile up entries.
    m_record->codeLookupObjects[DISTANCE] = radii;
}

void CodeLookupConfigModel::removeDistanceLoopup()
{
    if (m_record)
        m_record->codeLookupObjects.remove(DISTANCE);
}

// ---- Helpers -------------------------------------------------------------------------------

QString CodeLookupConfigModel::marketCode() const
{
    // Read from the user record on each call, not cached, so a new market choice takes effect at
    // once.
    return m_appConfig ? m_appConfig->userVO().marketCode : QString();
}

QString CodeLookupConfigModel::text(const QString& key) const
{
    const QString value = m_language ? m_language->languageResourceVO().text(key)
                                     : LanguageResourceVO::defaultText(key);
    return value.isNull() ? QStringLiteral("") : value;
}

bool CodeLookupConfigModel::isSyncing() const
{
    // Without a sync state the answer is false, which sends a failed call of the single-brand app
    // to its launch event.
    return m_syncState && m_syncState->isSyncing();
}
