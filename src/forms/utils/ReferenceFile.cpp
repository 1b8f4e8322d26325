#include "ReferenceFile.h"

#include "GzipText.h"
#include "Settings.h"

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

bool ReferenceFile::textOf(const ServiceResult& result, QString* text)
{
    const bool complete =
        result.status == PACKAGED || (result.status >= 200 && result.status < 300);
    if (!complete)
        return false;
    QByteArray plain;
    const qint64 maxBytes =
        Settings::integer(QStringLiteral("referenceFileMaxBytes"), DEFAULT_MAX_BYTES);
    if (!GzipText::maybeInflate(result.body, &plain, maxBytes))
        return false;
    *text = QString::fromUtf8(plain);
    return true;
}
