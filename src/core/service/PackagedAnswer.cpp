#include "PackagedAnswer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QJsonValue valueAt(const QJsonObject& request, const QString& path)
{
    QJsonValue value = request;
    for (const QString& key : path.split(u'.')) {
        if (!value.isObject())
            return QJsonValue::Null;
        value = value.toObject().value(key);
    }
    return value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
}

QJsonValue filled(const QJsonValue& value, const QJsonObject& request)
{
    if (value.isString() && value.toString().startsWith(PackagedAnswer::MARKER))
        return valueAt(request, value.toString().mid(PackagedAnswer::MARKER.size()));
    if (value.isArray()) {
        QJsonArray items;
        for (const QJsonValue& item : value.toArray())
            items.append(filled(item, request));
        return items;
    }
    if (value.isObject()) {
        QJsonObject members = value.toObject();
        for (auto it = members.begin(); it != members.end(); ++it)
            it.value() = filled(it.value(), request);
        return members;
    }
    return value;
}
} // namespace

QByteArray PackagedAnswer::fillFromRequest(const QByteArray& answer, const QByteArray& requestBody)
{
    if (!answer.contains(MARKER.toUtf8()))
        return answer;
    const QJsonDocument document = QJsonDocument::fromJson(answer);
    const QJsonDocument request = QJsonDocument::fromJson(requestBody);
    if (!document.isObject() || !request.isObject())
        return answer;
    const QJsonValue result = filled(document.object(), request.object());
    return QJsonDocument(result.toObject()).toJson(QJsonDocument::Compact);
}
