#include "ReferenceFile.h"

#include "core/config/Settings.h"
#include "core/service/HttpTransport.h"
#include "core/storage/Assets.h"
#include "core/time/Scheduler.h"
#include "GzipText.h"

#include <QNetworkRequest>
#include <QUrl>

namespace {
// Packaged files have no HTTP status.
constexpr int PACKAGED = 0;
constexpr int DEFAULT_MAX_BYTES = 64 * 1024 * 1024;

QString encoded(const QString& code)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(code));
}
} // namespace

QString ReferenceFile::address(const QString& base, const QString& prefix,
                               const QString& marketCode, const QString& langCode)
{
    return base + prefix + encoded(marketCode) + QLatin1Char('_') + encoded(langCode) +
           QStringLiteral(".gz");
}

void ReferenceFile::download(const QString& url, QObject* owner, Done done)
{
    const quint64 serial = ++m_serial;
    done = [this, serial, done](const QString* text) {
        if (serial == m_serial)
            done(text);
    };
    const QString scheme = QUrl(url).scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        // The app's idle time-out, so that a server that stops sending cannot hold a chain
        // waiting for the file for good.
        const int idle = Settings::integer(QStringLiteral("httpIdleTimeoutMs"));
        HttpTransport::send(
            QNetworkRequest(QUrl(url)), "GET", {}, idle, owner,
            [done](const HttpCall::Outcome& outcome) {
                QString text;
                const bool complete =
                    outcome.answered && textOf(outcome.status, outcome.body, &text);
                done(complete ? &text : nullptr);
            },
            HttpCall::Kind::Download);
        return;
    }
    // Any other scheme, and a path outside the packaged files, is never read.
    Scheduler::current().after(0, owner, [url, scheme, done] {
        QByteArray contents;
        QString text;
        const bool complete =
            scheme.isEmpty() && Assets::read(url, &contents) && textOf(PACKAGED, contents, &text);
        done(complete ? &text : nullptr);
    });
}

bool ReferenceFile::textOf(int status, const QByteArray& body, QString* text)
{
    const bool complete = status == PACKAGED || (status >= 200 && status < 300);
    if (!complete)
        return false;
    QByteArray plain;
    const qint64 maxBytes =
        Settings::integer(QStringLiteral("referenceFileMaxBytes"), DEFAULT_MAX_BYTES);
    if (!GzipText::maybeInflate(body, &plain, maxBytes))
        return false;
    *text = QString::fromUtf8(plain);
    return true;
}
