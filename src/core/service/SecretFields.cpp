#include "SecretFields.h"

#include "ServiceRequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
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
        if (SecretFields::isSecretName(it.key()) || holdsSecret(it.value()))
            return true;
    }
    return false;
}

bool queryHoldsSecret(const QString& query)
{
    const auto items = QUrlQuery(query).queryItems(QUrl::FullyDecoded);
    return std::any_of(items.begin(), items.end(),
                       [](const auto& item) { return SecretFields::isSecretName(item.first); });
}
} // namespace

bool SecretFields::isSecretName(QStringView name)
{
    return name.contains(QLatin1StringView("password"), Qt::CaseInsensitive) || name == u"token" ||
           name == u"pin" || name.endsWith(u"Pin");
}

bool SecretFields::carriedBy(const ServiceRequest& request)
{
    if (queryHoldsSecret(request.query) || queryHoldsSecret(QUrl(request.url).query()))
        return true;
    if (request.body.isEmpty())
        return false;
    const QJsonDocument body = QJsonDocument::fromJson(request.body);
    return holdsSecret(body.isArray() ? QJsonValue(body.array()) : QJsonValue(body.object()));
}
