/*
 * Makes remote log records and delivers them in two ways. The send methods and saveLog() pass
 * their record through sendNow(), which applies the market's settings and posts it at once.
 * setLogContent() instead appends a record to a queue in PersistenceModel, and a reachable network
 * starts a drain that posts the queue one record at a time, each answer triggering the next. The
 * drain's state is m_logCounter, m_totalLogs, m_drainRequest and m_isLogContentSyning; delivered
 * records leave the stored queue only when the drain ends.
 */
#include "LogModel.h"

#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/NetworkEvent.h"
#include "core/managers/NetworkManager.h"
#include "core/records/JsConv.h"
#include "core/service/IServiceDirectory.h"
#include "core/service/IUserSession.h"
#include "core/utils/LoggingText.h"
#include "core/utils/LogMasker.h"
#include "core/utils/Utils.h"
#include "IRemoteLogSettings.h"
#include "IRepProfileSource.h"
#include "ISavedCustomer.h"
#include "PersistenceModel.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>

namespace {
const QString NOT_AVAILABLE = QStringLiteral("NA");
const QString NO_ERROR_CODE = QStringLiteral("000");
const QString NETWORK_FAILURE = QStringLiteral("Network failure");
const QString CNTXT = QStringLiteral("cntxt");
const QString LOG_DESC = QStringLiteral("logDesc");

QString textOf(const QVariant& value)
{
    return JsConv::toText(QJsonValue::fromVariant(value));
}

// The part of an address after the last "/" of its path, the credentials of its query masked
// like those of the body: the record's name is logged and queued too.
QString lastSegment(const QVariant& url)
{
    // The search for the slash starts at the "?", so slashes inside the query do not count:
    // "/rest/save?next=/home" gives "save?next=/home". An address without a slash is returned
    // whole, since -1 + 1 is 0.
    const QString address = LogMasker::maskUrl(textOf(url));
    const qsizetype query = address.indexOf(QLatin1Char('?'));
    return address.mid(address.lastIndexOf(QLatin1Char('/'), query < 0 ? -1 : query) + 1);
}

// The members that differ from record to record; makeRecord() adds the rest. A value that is
// invalid here is dropped there by put().
QVariantMap kind(const QString& logTyp, const QString& errLoc, const QVariant& errCd,
                 const QVariant& logDesc, const QVariant& objNm, const QString& fnctnNm,
                 const QVariant& cntxt)
{
    return {{QStringLiteral("logTyp"), logTyp},
            {QStringLiteral("errLoc"), errLoc},
            {QStringLiteral("errCd"), errCd},
            {QStringLiteral("logDesc"), logDesc},
            {QStringLiteral("objNm"), objNm},
            {QStringLiteral("fnctnNm"), fnctnNm},
            {CNTXT, cntxt}};
}

// A transport failure has no "target", so the result is then an invalid value and the record goes
// without its context.
QVariant answerBody(const LogModel::FailureContext& at)
{
    return at.response.value(QStringLiteral("target")).toMap().value(QStringLiteral("data"));
}

// Without an address there was no request to report on, and the transport error paths make no
// record.
bool hasRequest(const LogModel::FailureContext& at)
{
    return !textOf(at.request.value(QStringLiteral("url"))).isEmpty();
}

QVariantMap faultKind(const QString& logTyp, const QString& errLoc, const QVariantMap& fault,
                      const QVariant& cntxt)
{
    return kind(logTyp, errLoc, fault.value(QStringLiteral("errCode")),
                fault.value(QStringLiteral("desc")), fault.value(QStringLiteral("className")),
                textOf(fault.value(QStringLiteral("functionName"))), cntxt);
}

// A queued transport error carries fixed texts and the code "000", where sendAPIErrorLog() takes
// code and text from the outcome itself.
QVariantMap queuedTransportError(const LogModel::FailureContext& at)
{
    return kind(AppConstants::LOG_TYPE_ERROR, LogModel::ERROR_LOC_API, NO_ERROR_CODE,
                NETWORK_FAILURE, lastSegment(at.request.value(QStringLiteral("url"))),
                QStringLiteral("onError"), NETWORK_FAILURE);
}

// A member whose source has no value is left out; every value goes as text.
void put(QVariantMap& record, const QString& name, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return;
    const QString text = textOf(value);
    if (!text.isNull())
        record.insert(name, text);
}
} // namespace

void LogModel::wire(Context& context)
{
    // Each of these may be null, and every use below tests for it; a new use has to do the same.
    m_session = context.get<IUserSession>();
    m_directory = context.get<IServiceDirectory>();
    m_settings = context.get<IRemoteLogSettings>();
    m_repProfile = context.get<IRepProfileSource>();
    m_customer = context.get<ISavedCustomer>();
    m_network = context.get<NetworkManager>();
}

void LogModel::subscribe(EventBus& bus)
{
    // Every status arrives here, loss of the network included; doLogContentSync() asks the network
    // manager itself before it sends.
    bus.on(NetworkEvent::NETWORK_CONNECTION_STATUS, this, &LogModel::onNetworkStatusChange);
}

// Levels include the more severe ones: under "WARN", errors and warnings pass and "INFO" does not.
// Errors pass even before settings are loaded. sendNow() does not apply this test, so a caller
// that wants the level respected asks here first.
bool LogModel::reportsLogType(const QString& logType) const
{
    if (logType == AppConstants::LOG_TYPE_ERROR)
        return true;
    if (!m_settings || !m_settings->hasLogSettings())
        return false;
    const QString level = m_settings->logReportLevel();
    if (logType == AppConstants::LOG_TYPE_WARN)
        return level == AppConstants::LOG_TYPE_WARN || level == AppConstants::LOG_TYPE_INFO;
    return logType == AppConstants::LOG_TYPE_INFO && level == AppConstants::LOG_TYPE_INFO;
}

// ---- Records sent at once ------------------------------------------------------------------

void LogModel::saveLog(const QVariantMap& entry)
{
    // The entry is rebuilt from its known members, so others it carries are dropped and cannot
    // replace the members makeRecord() fills in, such as userId.
    sendNow(kind(textOf(entry.value(QStringLiteral("logTyp"))),
                 textOf(entry.value(QStringLiteral("errLoc"))),
                 entry.value(QStringLiteral("errCd")), entry.value(QStringLiteral("logDesc")),
                 entry.value(QStringLiteral("objNm")),
                 textOf(entry.value(QStringLiteral("fnctnNm"))), entry.value(CNTXT)));
}

void LogModel::sendAPIErrorLog(const FailureContext& at)
{
    if (!hasRequest(at))
        return;
    const QVariant text = at.response.value(QStringLiteral("text"));
    sendNow(kind(AppConstants::LOG_TYPE_ERROR, ERROR_LOC_API,
                 at.response.value(QStringLiteral("errorID")), text,
                 lastSegment(at.request.value(QStringLiteral("url"))), QStringLiteral("onError"),
                 text));
}

void LogModel::sendDataLog(const QVariantMap& fault, const FailureContext& at)
{
    // With no outcome noted there is no answer the fault could be about, and nothing is sent.
    if (at.response.isEmpty())
        return;
    sendNow(faultKind(AppConstants::LOG_TYPE_ERROR, ERROR_LOC_DATA, fault, answerBody(at)));
}

void LogModel::sendAppLog(const QVariantMap& fault)
{
    // An application fault has no answer to show, so its description serves as the context too.
    sendNow(faultKind(AppConstants::LOG_TYPE_WARN, ERROR_LOC_APP, fault,
                      fault.value(QStringLiteral("desc"))));
}

void LogModel::sendInfoLog(const QVariantMap& data, bool isRequest)
{
    // For a request, data is the request itself with "url" and "data" at the top; for an answer it
    // holds "request" and "response" side by side.
    if (isRequest) {
        sendNow(kind(AppConstants::LOG_TYPE_INFO, ERROR_LOC_API, NO_ERROR_CODE, NOT_AVAILABLE,
                     lastSegment(data.value(QStringLiteral("url"))), QStringLiteral("read"),
                     data.value(QStringLiteral("data"))));
        return;
    }
    const QVariantMap request = data.value(QStringLiteral("request")).toMap();
    const QVariant body = LoggingText::written(data.value(QStringLiteral("response"))
                                                   .toMap()
                                                   .value(QStringLiteral("target"))
                                                   .toMap()
                                                   .value(QStringLiteral("data")));
    sendNow(kind(AppConstants::LOG_TYPE_INFO, ERROR_LOC_API, NO_ERROR_CODE, NOT_AVAILABLE,
                 lastSegment(request.value(QStringLiteral("url"))), QStringLiteral("onResult"),
                 body));
}

// A customer's records are held back under the filter "REP"; without market settings nothing
// goes out at once.
void LogModel::sendNow(const QVariantMap& recordKind)
{
    if (!m_settings || !m_settings->hasLogSettings())
        return;
    // User kind 0 also stands for a user who has not chosen yet, so the filter holds back those
    // records as well.
    if (m_settings->logUserType() == AppConstants::LOG_USER_TYPE_REP &&
        m_settings->logUserKind() == 0)
        return;
    const QString url = saveUrl();
    if (url.isEmpty())
        return;
    // The request's id is not kept, so onResult() and onError() pass over its outcome: a record
    // sent this way is neither retried nor queued when it fails.
    read(url, QVariantMap{{QStringLiteral("logMsg"),
                           makeRecord(recordKind, AppConstants::NETWORK_CONN_TYPE)}});
}

QString LogModel::saveUrl() const
{
    return m_directory ? m_directory->getServiceURL(AppConstants::SAVE_LOG) : QString();
}

// ---- Making a record -----------------------------------------------------------------------

QVariantMap LogModel::makeRecord(const QVariantMap& recordKind, const QString& connTyp) const
{
    QVariantMap record;
    if (m_session) {
        // Language and market are the only members that need the session here; without one the
        // record is made all the same.
        put(record, QStringLiteral("langCd"), m_session->langCode());
        put(record, QStringLiteral("mrktCd"), m_session->marketCode());
    }
    put(record, QStringLiteral("version"), QStringLiteral("1"));
    put(record, QStringLiteral("devKey"), AppConstants::DEVICE_KEY());
    put(record, QStringLiteral("appNm"), Utils::getAppName());
    put(record, QStringLiteral("appVer"), Utils::getAppVersion());
    put(record, QStringLiteral("pltfrm"), Utils::getDeviceType());
    put(record, QStringLiteral("pltfrmVer"), Utils::getDeviceOSVersion());
    addIdentity(record);
    put(record, QStringLiteral("deviceId"), AppConstants::DEVICE_ID);
    put(record, QStringLiteral("deviceModel"), AppConstants::DEVICE_MODEL);
    put(record, QStringLiteral("deviceLocale"),
        QLocale::languageToCode(QLocale::system().language()));
    put(record, QStringLiteral("connTyp"), connTyp);
    // The time is that of making the record, so a queued one reports when the failure happened and
    // not when it was delivered.
    put(record, QStringLiteral("errTs"), Utils::getGMTDateTime());
    // Merged last, so a member of the kind would replace one of the same name set above.
    for (auto it = recordKind.cbegin(); it != recordKind.cend(); ++it)
        put(record, it.key(), it.value());
    // A failure's description may quote its answer, so it is masked like the context.
    for (const QString& name : {CNTXT, LOG_DESC}) {
        // put() may have left the member out, and writing to it regardless would add an empty one.
        if (record.contains(name))
            record[name] = LogMasker::maskJsonText(record.value(name).toString());
    }
    return record;
}

void LogModel::addIdentity(QVariantMap& record) const
{
    // Without settings the user counts as a customer. That matters for queued records, since
    // sendNow() has already returned in that case.
    const int userKind = m_settings ? m_settings->logUserKind() : 0;
    if (userKind == 1) {
        const QString acctNr = m_session ? m_session->acctNr() : QString();
        // A representative whose account number is not known yet is still marked as one, by the
        // fixed id; the account type has a fallback in the same way.
        put(record, QStringLiteral("userId"),
            acctNr.isEmpty() ? AppConstants::REP_USER_ID_ENTERED : acctNr);
        const QString acctTyp = m_repProfile ? m_repProfile->acctTyp() : QString();
        put(record, QStringLiteral("acctTyp"),
            acctTyp.isEmpty() ? AppConstants::ACCT_TYPE_REP : acctTyp);
        return;
    }
    // A kind other than 0 and 1 is not guessed at: both members say "NA".
    if (userKind != 0) {
        put(record, QStringLiteral("userId"), NOT_AVAILABLE);
        put(record, QStringLiteral("acctTyp"), NOT_AVAILABLE);
        return;
    }
    // A customer is named by the e-mail address of the saved record, or "NA" without one. The id
    // is added only once the gateway has given it, so a record made while the first save is under
    // way has the address alone.
    const bool saved = m_customer && m_customer->hasSavedCustomer();
    const QString email = saved ? m_customer->emailAddrTxt() : QString();
    put(record, QStringLiteral("userId"), email.isEmpty() ? NOT_AVAILABLE : email);
    if (saved && !m_customer->custId().isEmpty())
        put(record, QStringLiteral("custId"), m_customer->custId());
    put(record, QStringLiteral("acctTyp"), AppConstants::ACCT_TYPE_CUST);
}

// ---- Offline queue -------------------------------------------------------------------------

void LogModel::setLogContent(const QVariantMap& fault, bool isData, const FailureContext& at)
{
    QVariantMap recordKind;
    // An empty fault means a transport failure, and isData is then not looked at. Otherwise isData
    // separates a fault in an answer's data, an error with the answer as context, from a fault of
    // the application, a warning.
    if (fault.isEmpty()) {
        if (!hasRequest(at))
            return;
        recordKind = queuedTransportError(at);
    } else if (isData) {
        if (at.response.isEmpty())
            return;
        recordKind = faultKind(AppConstants::LOG_TYPE_ERROR, ERROR_LOC_DATA, fault, answerBody(at));
    } else {
        recordKind = faultKind(AppConstants::LOG_TYPE_WARN, ERROR_LOC_APP, fault,
                               fault.value(QStringLiteral("desc")));
    }
    // The stored list is read, extended and written back whole; the market's settings are not
    // asked, so records are queued before they are loaded too.
    QVariantList queue = getLogContent();
    queue.append(makeRecord(recordKind, AppConstants::NETWORK_CONN_TYPE_OFFLINE));
    // A drain sends by position: the queue is trimmed only between drains.
    if (!m_isLogContentSyning)
        keepWithinLimits(queue);
    // A record added during a drain of 5 lands at position 5, beyond m_totalLogs, and is not sent
    // by that drain. endDrain() finds it left over and starts another.
    storeQueue(queue);
    // A running drain is left running: started again at its position it would send a record
    // twice.
    isAllLogContentSave = false;
}

// A long time offline must not grow the key/value store without end: the oldest records go
// first, and the debug log says how many.
void LogModel::keepWithinLimits(QVariantList& queue)
{
    // At least one entry is allowed, whatever the setting says.
    const qsizetype maxEntries =
        qMax(1, Settings::integer(QStringLiteral("remoteLogQueueMaxEntries"), 200));
    const qint64 maxBytes =
        Settings::value(QStringLiteral("remoteLogQueueMaxBytes"), 1024 * 1024).toLongLong();
    qint64 bytes = 0;
    QList<qint64> sizes;
    sizes.reserve(queue.size());
    for (const QVariant& record : queue) {
        // Size is counted as compact JSON, a measure of its own that need not equal the space the
        // store takes.
        sizes.append(QJsonDocument::fromVariant(record).toJson(QJsonDocument::Compact).size());
        bytes += sizes.last();
    }
    qsizetype dropped = 0;
    // Drops from the front until both limits hold, but never the newest record, even if it alone
    // is over the byte limit. With a limit of 200 entries, 203 records lose 3. With a limit of
    // 1048576 bytes, records of 600000, 500000 and 100000 bytes lose the first, leaving 600000.
    while (queue.size() - dropped > 1 &&
           (queue.size() - dropped > maxEntries || bytes > maxBytes)) {
        bytes -= sizes.at(dropped);
        ++dropped;
    }
    if (dropped == 0)
        return;
    // Removed in one step after counting, so positions in the queue and in sizes agree throughout
    // the loop.
    queue.remove(0, dropped);
    Utils::log(
        QStringLiteral("Remote log queue full: the %1 oldest records were dropped").arg(dropped));
}

QVariantList LogModel::getLogContent()
{
    // Anything stored that is not a list reads as no records, which covers the text storeQueue()
    // writes for an empty queue.
    return PersistenceModel::getValue(LOG_CONTENT).toList();
}

void LogModel::storeQueue(const QVariantList& queue)
{
    PersistenceModel::setValue(LOG_CONTENT,
                               queue.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(queue));
}

void LogModel::dropDelivered(int count)
{
    // The queue is read afresh, so records appended during the drain are kept. This holds only
    // while nothing is removed from the front during a drain: the first count records must still
    // be the delivered ones. A count of 0 writes the queue back unchanged.
    storeQueue(getLogContent().mid(count));
}

// ---- Draining ------------------------------------------------------------------------------

void LogModel::onNetworkStatusChange(const Event& event)
{
    Q_UNUSED(event);
    doLogContentSync();
}

void LogModel::doLogContentSync()
{
    if (!m_network || !m_network->hasNetworkConnection())
        return;
    // The first flag says the queue was emptied and nothing was added since; setLogContent()
    // clears it. The second keeps a repeated network status from starting a second drain over the
    // same positions.
    if (isAllLogContentSave || m_isLogContentSyning)
        return;
    const int queued = int(getLogContent().size());
    if (queued == 0)
        return;
    // The total is fixed at the start, so records that arrive later do not lengthen this drain.
    m_totalLogs = queued;
    m_logCounter = 0;
    saveLogContent();
}

// Records are sent as stored, with their own time and "OFFLINE". Without an address for "save"
// the drain ends and the queue waits for the next reachable status.
void LogModel::saveLogContent()
{
    // Read again for each record; appending leaves earlier positions alone, so m_logCounter still
    // points at the next unsent one.
    const QVariantList queue = getLogContent();
    const QString url = saveUrl();
    if (url.isEmpty() || m_logCounter >= queue.size()) {
        endDrain();
        return;
    }
    setCurrentAction(SAVE_LOG_CONTENT);
    m_isLogContentSyning = true;
    // The id is known only after read() returns, and onResult() matches on it, so the drain relies
    // on the answer arriving after this assignment.
    m_drainRequest = read(url, QVariantMap{{QStringLiteral("logMsg"), queue.at(m_logCounter)}});
}

// The records delivered so far leave the queue; those queued meanwhile stay.
void LogModel::endDrain()
{
    // Has to come before the counter is reset, which is the number of records to drop. If the app
    // stops before this point, the delivered records are still stored and will be sent again.
    dropDelivered(m_logCounter);
    // Taken before the reset as well. With 3 records sent out of 3 and one added meanwhile, the
    // drain is complete, one record is left and a new drain starts with a total of 1.
    const bool complete = m_totalLogs > 0 && m_logCounter == m_totalLogs;
    setCurrentAction(QString());
    m_logCounter = 0;
    m_totalLogs = 0;
    m_drainRequest = 0;
    // Cleared before the call to doLogContentSync() below, which would otherwise return at once.
    m_isLogContentSyning = false;
    // A drain cut short does not restart itself, or a failing network would have it trying without
    // pause.
    if (!complete)
        return;
    if (getLogContent().isEmpty()) {
        isAllLogContentSave = true;
        return;
    }
    doLogContentSync();
}

void LogModel::onResult(const ServiceResult& result)
{
    // Answers to records sent at once arrive here too and must not advance the drain. The test for
    // 0 covers the time when no drain request is open.
    if (result.request.id != m_drainRequest || m_drainRequest == 0)
        return;
    // Any answer counts as delivery; its content is not looked at.
    ++m_logCounter;
    if (m_logCounter < m_totalLogs)
        saveLogContent();
    else
        endDrain();
}

// A transport failure keeps the record that failed and the ones after it queued.
void LogModel::onError(const ServiceFailure& failure)
{
    if (failure.request.id != m_drainRequest || m_drainRequest == 0)
        return;
    // A total of 0 makes endDrain() treat the drain as incomplete. If the third of 5 records
    // fails, the counter is 2: two records are dropped, three stay, and the next network status
    // starts with the one that failed.
    m_totalLogs = 0;
    endDrain();
}
