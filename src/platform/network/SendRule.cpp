#include "SendRule.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <algorithm>

namespace {
bool holdsSecret(const QJsonValue& value)
{
    if (value.isArray()) {
        const QJsonArray list = value.toArray();
        return std::any_of(list.begin(), list.end(),
                           [](const QJsonValue& item) { return holdsSecret(item); });
    }
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (SendRule::isSecretName(it.key()) || holdsSecret(it.value()))
            return true;
    }
    return false;
}

bool isNetworkScheme(const QString& scheme)
{
    return scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 ||
           scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ||
           scheme.compare(QLatin1String("ws"), Qt::CaseInsensitive) == 0 ||
           scheme.compare(QLatin1String("wss"), Qt::CaseInsensitive) == 0 ||
           scheme.compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0;
}

bool isEncrypted(const QString& scheme)
{
    return scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ||
           scheme.compare(QLatin1String("wss"), Qt::CaseInsensitive) == 0;
}

bool isLoopback(const QString& host)
{
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           QHostAddress(host).isLoopback();
}
} // namespace

bool SendRule::isSecretName(QStringView name)
{
    return name.contains(QLatin1StringView("password"), Qt::CaseInsensitive) || name == u"token" ||
           name == u"pin" || name.endsWith(u"Pin");
}

bool SendRule::queryCarriesSecret(const QString& query)
{
    const auto items = QUrlQuery(query).queryItems(QUrl::FullyDecoded);
    return std::any_of(items.begin(), items.end(),
                       [](const auto& item) { return isSecretName(item.first); });
}

bool SendRule::carriesSecret(const QUrl& url, const QByteArray& body)
{
    if (queryCarriesSecret(url.query()))
        return true;
    if (body.isEmpty())
        return false;
    const QJsonDocument json = QJsonDocument::fromJson(body);
    return holdsSecret(json.isArray() ? QJsonValue(json.array()) : QJsonValue(json.object()));
}

bool SendRule::staysPrivate(const QUrl& url)
{
    const QString scheme = url.scheme();
    return !isNetworkScheme(scheme) || isEncrypted(scheme) || isLoopback(url.host());
}

bool SendRule::allows(const QUrl& url, const QByteArray& body)
{
    return staysPrivate(url) || !carriesSecret(url, body);
}
