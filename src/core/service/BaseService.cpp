/*
 * Turns service calls into requests that all pass through send, which picks a route by the scheme
 * of the address: the network, a packaged file or a failure. The outcome comes back through
 * finishWithResult or finishWithFailure, which close the call in the counters and then run the
 * hooks onResult and onError. Since send raises both counters before it picks a route, every route
 * has to end in exactly one finish. Along the way the latest request and answer are left in
 * LogModel for logging.
 */
#include "BaseService.h"

#include "core/config/Settings.h"
#include "core/events/LogEvent.h"
#include "core/model/LogModel.h"
#include "core/storage/Assets.h"
#include "core/time/Clock.h"
#include "core/time/Scheduler.h"
#include "core/utils/LogMasker.h"
#include "core/utils/Utils.h"
#include "HttpTransport.h"
#include "PackagedFill.h"
#include "platform/network/SendRule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <exception>

namespace {
// Open calls of all services together; each service keeps its own share in m_inFlight, and the two
// must change in step.
int callsInFlight = 0;
quint64 lastRequestId = 0;

const QByteArray JSON_TYPE = "application/json";

// The compact JSON of a map or list. An invalid or null value gives an empty body without a
// warning, while a bare number or text is refused with one.
QByteArray jsonText(const QVariant& values)
{
    if (!values.isValid() || values.isNull())
        return {};
    const QJsonValue json = QJsonValue::fromVariant(values);
    if (json.isObject())
        return QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact);
    if (json.isArray())
        return QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact);
    qWarning("BaseService: a request body must be an object or a list; sending none");
    return {};
}

// A nested map or list travels as its JSON text inside the one parameter; a null leaves the value
// empty, so the pair reads "name=".
QString queryValue(const QVariant& value)
{
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (json.isObject() || json.isArray())
        return QString::fromUtf8(jsonText(value));
    return value.isNull() ? QString() : value.toString();
}

// name=value pairs, each part percent-encoded ("+" too), joined by "&".
QString queryText(const QVariant& values)
{
    // Anything but a map converts to an empty object and so gives an empty query. The map is
    // sorted by key, so {b: 2, a: "x y"} becomes "a=x%20y&b=2".
    const QVariantMap map = QJsonValue::fromVariant(values).toObject().toVariantMap();
    QStringList pairs;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        pairs << QString::fromLatin1(QUrl::toPercentEncoding(it.key()) + '=' +
                                     QUrl::toPercentEncoding(queryValue(it.value())));
    }
    return pairs.join(QLatin1Char('&'));
}

QString withoutQuery(const QString& url)
{
    // Without a "?" indexOf gives -1, and left(-1) returns the whole text, so such a url passes
    // unchanged.
    return url.left(url.indexOf(QLatin1Char('?')));
}

// "Thu Mar 5 09:07:02 GMT+0100 2015", in local time.
QString logDate()
{
    const QDateTime local = Clock::current().now().toLocalTime();
    // The sign is written apart and the parts use the absolute value: -210 minutes gives 3 and 30,
    // hence "GMT-0330".
    const int minutes = local.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("GMT%1%2%3")
                             .arg(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(qAbs(minutes) / 60, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(minutes) % 60, 2, 10, QLatin1Char('0'));
    // The C locale keeps day and month names English whatever the user's language.
    const QLocale c = QLocale::c();
    return c.toString(local, QStringLiteral("ddd MMM d HH:mm:ss ")) + zone +
           c.toString(local, QStringLiteral(" yyyy"));
}

QList<QByteArray> headerNames(const ServiceRequest& request)
{
    QList<QByteArray> names;
    for (const auto& header : request.headers)
        names << header.first;
    return names;
}

ServiceFailure failure(const ServiceRequest& request, QNetworkReply::NetworkError error,
                       const QString& text)
{
    return ServiceFailure{request, int(error), text};
}
} // namespace

BaseService::BaseService(QObject* parent)
    : Bean(parent)
{}

BaseService::~BaseService()
{
    // Takes back the calls this service still has open, or isServiceConnecting would go on
    // counting them: with 3 open in all and 2 of them here, 1 remains.
    callsInFlight -= m_inFlight;
}

bool BaseService::isServiceConnecting()
{
    return callsInFlight > 0;
}

ServiceRequest BaseService::newRequest(ServiceRequest::Kind kind, const QString& url,
                                       const QString& method)
{
    ServiceRequest request;
    request.kind = kind;
    request.url = url;
    // Upper case lets read compare the method with GET even when the caller passes "get".
    request.method = method.toUpper();
    return request;
}

quint64 BaseService::read(const QString& url, const QVariant& values, const QString& method,
                          int idleTimeoutMs, ServiceRequest::Limit limit)
{
    ServiceRequest request = newRequest(ServiceRequest::Kind::Read, url, method);
    request.limit = limit;
    request.contentType = QString::fromLatin1(JSON_TYPE);
    request.headers = {{"Content-Type", JSON_TYPE}};
    request.idleTimeoutMs = idleTimeoutMs;
    // A GET carries its values in the query, any other method in the body. Only logData is masked;
    // the query and body keep the real values, since they are what gets sent.
    if (request.method == GET) {
        request.query = queryText(values);
        request.logData = LogMasker::maskQuery(request.query);
    } else {
        request.body = jsonText(values);
        request.logData = LogMasker::maskJsonText(QString::fromUtf8(request.body));
    }
    m_lastAction.clear();
    logRequest(request);
    // A request that itself carries a log record is not announced, as that would raise a further
    // log event for it.
    if (!request.isLogRecord())
        announceRequest(request);
    return send(std::move(request));
}

quint64 BaseService::write(const QString& url, const QVariant& body)
{
    // Always a PUT. Unlike read, it neither writes the request to the log nor announces it, but
    // the masked logData still travels with the request.
    ServiceRequest request = newRequest(ServiceRequest::Kind::Write, url, PUT);
    request.headers = {{"Content-Type", JSON_TYPE}};
    request.body = jsonText(body);
    request.logData = LogMasker::maskJsonText(QString::fromUtf8(request.body));
    return send(std::move(request));
}

quint64 BaseService::loadXML(const QString& url, ServiceRequest::Limit limit)
{
    ServiceRequest request = newRequest(ServiceRequest::Kind::LoadXml, url, GET);
    request.limit = limit;
    return send(std::move(request));
}

void BaseService::logRequest(const ServiceRequest& request)
{
    Utils::log(QStringLiteral("SERVICE NAME: ") + withoutQuery(request.url) +
               QStringLiteral(" - ") + logDate());
    Utils::log(QStringLiteral("REQUEST\n") + request.logData);
}

void BaseService::announceRequest(const ServiceRequest& request)
{
    // Stored even when there is no dispatcher, so the latest request can be read from LogModel
    // either way.
    LogModel::LOG_REQUEST_OBJECT = request.toLogObject();
    if (LogModel::dispatcher)
        LogModel::dispatcher->dispatch(
            LogEvent(LogEvent::SAVE_REQUEST_LOG, LogModel::LOG_REQUEST_OBJECT));
}

void BaseService::notSent(const ServiceRequest& request, const QString& why)
{
    Utils::log(QStringLiteral("NOT SENT: ") + LogMasker::maskUrl(request.url) +
               QStringLiteral(" - ") + why);
    // The refusal reaches onError as any other failure does, after send has returned the id.
    deliverLater(failure(request, QNetworkReply::ContentAccessDenied, why));
}

// Numbers the request, stamps it with the current action and opens the call. The copy in m_current
// is replaced by the next send, so the handlers rely on the request captured with each call
// instead.
quint64 BaseService::send(ServiceRequest request)
{
    request.id = ++lastRequestId;
    request.action = m_currentAction;
    m_current = request;
    ++m_inFlight;
    ++callsInFlight;

    const QUrl address(request.url);
    const QString scheme = address.scheme().toLower();
    // The order of the tests matters: an empty address has no scheme either and would otherwise be
    // reported as a path that is not packaged. Plain http goes out only if SendRule allows the
    // final url, header names and body, and an address without a scheme must be a packaged path.
    if (request.url.trimmed().isEmpty())
        deliverLater(failure(request, QNetworkReply::ProtocolUnknownError,
                             QStringLiteral("No address to send to")));
    else if (scheme == QLatin1String("https"))
        sendHttp(request);
    else if (scheme == QLatin1String("http") &&
             !SendRule::allows(QUrl(request.sentUrl()), headerNames(request), request.body))
        notSent(request, SendRule::REFUSAL);
    else if (scheme == QLatin1String("http"))
        sendHttp(request);
    else if (!scheme.isEmpty())
        deliverLater(failure(request, QNetworkReply::ProtocolUnknownError,
                             QStringLiteral("Protocol \"%1\" is not sent to").arg(scheme)));
    else if (!Assets::isPackagedPath(request.url))
        deliverLater(failure(request, QNetworkReply::ContentAccessDenied,
                             QStringLiteral("Only packaged files under assets/ are read")));
    else
        deliverPackaged(request);
    return request.id;
}

void BaseService::sendHttp(const ServiceRequest& request)
{
    QNetworkRequest http{QUrl(request.sentUrl())};
    for (const auto& [name, value] : request.headers)
        http.setRawHeader(name, value);
    // A timeout of zero or less means the caller set none, and the setting applies.
    const int idle = request.idleTimeoutMs > 0
                         ? request.idleTimeoutMs
                         : Settings::integer(QStringLiteral("httpIdleTimeoutMs"));
    HttpTransport::send(
        http, request.method.toLatin1(), request.body, idle, this,
        [this, request](const HttpCall::Outcome& outcome) {
            // Only the answered flag chooses the hook; the HTTP status is not examined here but
            // handed on with the result.
            if (outcome.answered)
                finishWithResult(ServiceResult{request, outcome.status, outcome.body});
            else
                finishWithFailure(failure(request, QNetworkReply::NetworkError(outcome.errorID),
                                          outcome.errorText));
        },
        request.limit == ServiceRequest::Limit::List ? HttpCall::Kind::List
                                                     : HttpCall::Kind::Answer);
}

// Packaged answers arrive like gateway answers: later, on the event loop.
void BaseService::deliverPackaged(const ServiceRequest& request)
{
    Scheduler::current().after(0, this, [this, request] {
        QByteArray contents;
        // The file is read when the turn comes, not when send is called. Its result carries status
        // 0, as no HTTP exchange took place, and a failed read ends in onError.
        if (Assets::read(request.url, &contents))
            finishWithResult(ServiceResult{request, 0, PackagedFill::fill(contents, request.body)});
        else
            finishWithFailure(failure(request, QNetworkReply::ContentNotFoundError,
                                      QStringLiteral("No packaged file %1").arg(request.url)));
    });
}

void BaseService::deliverLater(const ServiceFailure& failure)
{
    // Waiting for the event loop lets the caller receive the id from send before the failure that
    // belongs to it.
    Scheduler::current().after(0, this, [this, failure] { finishWithFailure(failure); });
}

void BaseService::callEnded()
{
    --m_inFlight;
    --callsInFlight;
}

void BaseService::finishWithResult(const ServiceResult& result)
{
    // The call is closed before the hook runs, so the hook no longer sees it as open and an
    // exception cannot leave it counted.
    callEnded();
    // Exceptions stop here, since Qt does not support throwing them through its event loop.
    try {
        onResult(result);
    } catch (const std::exception& error) {
        onHookException(result.request, QString::fromUtf8(error.what()));
    } catch (...) {
        onHookException(result.request, QStringLiteral("unknown exception"));
    }
}

void BaseService::finishWithFailure(const ServiceFailure& failure)
{
    callEnded();
    // A throwing onError is reported the same way and does not lead to a second failure.
    try {
        onError(failure);
    } catch (const std::exception& error) {
        onHookException(failure.request, QString::fromUtf8(error.what()));
    } catch (...) {
        onHookException(failure.request, QStringLiteral("unknown exception"));
    }
}

void BaseService::onResult(const ServiceResult& result)
{
    // Kept for log records too; the return below only spares them the shared log object and the
    // event.
    m_lastEventData = LoggingText(result.body);
    if (result.request.isLogRecord())
        return;
    LogModel::LOG_RESPONSE_OBJECT.setAnswer(m_lastEventData);
    if (!LogModel::dispatcher)
        return;
    // The body goes unmasked: it is masked where the log is written, if that log is on.
    const QVariantMap response{
        {QStringLiteral("target"),
         QVariantMap{{QStringLiteral("data"), QVariant::fromValue(m_lastEventData)}}}};
    const QVariantMap data{{QStringLiteral("response"), response},
                           {QStringLiteral("request"), result.request.toLogObject()}};
    LogModel::dispatcher->dispatch(LogEvent(LogEvent::SAVE_RESPONSE_LOG, data));
}

void BaseService::onError(const ServiceFailure& failure)
{
    // Replaces the whole response object, where onResult only sets its answer, and dispatches no
    // event.
    if (!failure.request.isLogRecord())
        LogModel::LOG_RESPONSE_OBJECT = failure.toLogObject();
}

void BaseService::onHookException(const ServiceRequest& request, const QString& message)
{
    // The class name comes from the meta object, so it names the derived service. The query is cut
    // off because its values are not masked here.
    qWarning().noquote() << metaObject()->className() << "failed handling the answer to"
                         << withoutQuery(request.url) << "(" << request.action << "):" << message;
}
