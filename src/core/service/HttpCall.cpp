#include "HttpCall.h"

#include "core/config/Settings.h"

#include <QNetworkReply>

namespace {
// Several times the largest real answer (the item catalogue) and file (a brochure's pages).
constexpr qint64 DEFAULT_MAX_ANSWER_BYTES = 32LL * 1024 * 1024;
// Some thirty times the service list, the larger of the two lists.
constexpr qint64 DEFAULT_MAX_LIST_BYTES = 1024 * 1024;
constexpr qint64 DEFAULT_MAX_DOWNLOAD_BYTES = 200LL * 1024 * 1024;
// Twice the idle time-out for an answer; a brochure's pages over a slow mobile line; a picture.
constexpr int DEFAULT_ANSWER_DEADLINE_MS = 120000;
constexpr int DEFAULT_DOWNLOAD_DEADLINE_MS = 1800000;
constexpr int DEFAULT_PICTURE_DEADLINE_MS = 60000;

// The errors Qt reports for a complete answer with an HTTP error status; every other error
// means the answer did not arrive whole.
bool isStatusError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return true;
    default:
        return false;
    }
}
// A success status with an error is a body that broke on the way, for example one that does not
// decompress: Qt then keeps the status and drops the body.
bool isBrokenSuccess(int status, QNetworkReply::NetworkError error)
{
    return status >= 200 && status < 300 && error != QNetworkReply::NoError;
}
} // namespace

qint64 HttpCall::maxBytes(Kind kind)
{
    switch (kind) {
    case Kind::Answer:
        return Settings::value(QStringLiteral("maxAnswerBytes"), DEFAULT_MAX_ANSWER_BYTES)
            .toLongLong();
    case Kind::List:
        return Settings::value(QStringLiteral("maxListBytes"), DEFAULT_MAX_LIST_BYTES).toLongLong();
    case Kind::Download:
    case Kind::Picture:
        break;
    }
    return Settings::value(QStringLiteral("maxDownloadBytes"), DEFAULT_MAX_DOWNLOAD_BYTES)
        .toLongLong();
}

int HttpCall::deadlineMs(Kind kind)
{
    switch (kind) {
    case Kind::Answer:
    case Kind::List:
        return Settings::integer(QStringLiteral("answerDeadlineMs"), DEFAULT_ANSWER_DEADLINE_MS);
    case Kind::Download:
        return Settings::integer(QStringLiteral("downloadDeadlineMs"),
                                 DEFAULT_DOWNLOAD_DEADLINE_MS);
    case Kind::Picture:
        break;
    }
    return Settings::integer(QStringLiteral("pictureDeadlineMs"), DEFAULT_PICTURE_DEADLINE_MS);
}

HttpCall::HttpCall(QNetworkReply* reply, int idleTimeoutMs, QObject* owner, Done done, Kind kind)
    : QObject(owner)
    , m_reply(reply)
    , m_idleTimeoutMs(idleTimeoutMs)
    , m_deadlineMs(deadlineMs(kind))
    , m_maxBytes(maxBytes(kind))
    , m_done(std::move(done))
{
    connect(reply, &QNetworkReply::finished, this, &HttpCall::onFinished);
    connect(reply, &QNetworkReply::downloadProgress, this, &HttpCall::restartIdleTimer);
    connect(reply, &QNetworkReply::uploadProgress, this, &HttpCall::restartIdleTimer);
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpCall::restartIdleTimer);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (!m_reply)
            return;
        const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid())
            checkSize(announced.toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64) { checkSize(received); });
    restartIdleTimer();
    if (m_deadlineMs > 0)
        m_deadline = Scheduler::current().after(m_deadlineMs, this, [this] { onDeadline(); });
}

void HttpCall::checkSize(qint64 bytes)
{
    if (m_tooLarge || bytes <= m_maxBytes || !m_reply)
        return;
    m_tooLarge = true;
    m_reply->abort();
}

HttpCall::~HttpCall()
{
    Scheduler::current().cancel(m_idleTimer);
    Scheduler::current().cancel(m_deadline);
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
}

void HttpCall::restartIdleTimer()
{
    if (m_idleTimeoutMs <= 0)
        return;
    Scheduler::current().cancel(m_idleTimer);
    m_idleTimer = Scheduler::current().after(m_idleTimeoutMs, this, [this] { onIdle(); });
}

void HttpCall::onIdle()
{
    m_timedOut = true;
    if (m_reply)
        m_reply->abort();
}

void HttpCall::onDeadline()
{
    m_pastDeadline = true;
    if (m_reply)
        m_reply->abort();
}

HttpCall::Outcome HttpCall::outcome() const
{
    Outcome result;
    if (m_tooLarge) {
        result.errorID = QNetworkReply::UnknownContentError;
        result.errorText = QStringLiteral("The answer is larger than %1 bytes").arg(m_maxBytes);
        return result;
    }
    if (m_pastDeadline) {
        result.errorID = QNetworkReply::TimeoutError;
        result.errorText = QStringLiteral("The answer did not end within %1 ms").arg(m_deadlineMs);
        return result;
    }
    if (m_timedOut) {
        result.errorID = QNetworkReply::TimeoutError;
        result.errorText = QStringLiteral("No data received for %1 ms").arg(m_idleTimeoutMs);
        return result;
    }
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    result.answered = status.isValid() && isStatusError(m_reply->error()) &&
                      !isBrokenSuccess(status.toInt(), m_reply->error());
    if (!result.answered) {
        result.errorID = m_reply->error() == QNetworkReply::NoError
                             ? int(QNetworkReply::UnknownNetworkError)
                             : int(m_reply->error());
        result.errorText = m_reply->errorString();
        return result;
    }
    result.body = m_reply->readAll();
    if (result.body.size() > m_maxBytes) {
        result.answered = false;
        result.body.clear();
        result.errorID = QNetworkReply::UnknownContentError;
        result.errorText = QStringLiteral("The answer is larger than %1 bytes").arg(m_maxBytes);
        return result;
    }
    // Qt keeps the error status it read with the headers when the connection then breaks, so
    // a body shorter than announced is told by its length (Qt drops the length it decompresses).
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && result.body.size() < announced.toLongLong()) {
        result.answered = false;
        result.errorID = QNetworkReply::RemoteHostClosedError;
        result.errorText = QStringLiteral("The answer broke off after %1 of %2 bytes")
                               .arg(result.body.size())
                               .arg(announced.toLongLong());
        result.body.clear();
        return result;
    }
    result.status = status.toInt();
    return result;
}

void HttpCall::onFinished()
{
    Scheduler::current().cancel(m_idleTimer);
    Scheduler::current().cancel(m_deadline);
    const Outcome result = outcome();
    // A reply can still report progress or headers while it is being deleted.
    m_reply->disconnect(this);
    m_reply->deleteLater();
    m_reply = nullptr;
    const Done done = std::move(m_done);
    deleteLater();
    done(result);
}
