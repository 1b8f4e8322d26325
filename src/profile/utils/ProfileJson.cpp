/*
 * Shared checks and conversions for the profile parsers: objects and lists are checked and
 * rejected with one uniform error, while single values are converted to text.
 */
#include "ProfileJson.h"

#include "core/records/JsConv.h"
#include "core/utils/Utils.h"

std::runtime_error ProfileJson::wrongForm(const QString& key)
{
    return std::runtime_error(
        QStringLiteral("The profile's %1 has the wrong form").arg(key).toStdString());
}

QJsonObject ProfileJson::objectOf(const QJsonValue& value, const QString& key)
{
    if (!value.isObject())
        throw wrongForm(key);
    return value.toObject();
}

QJsonArray ProfileJson::listOf(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    // Only a missing key counts as an empty list; an explicit null is defined but no array, so it
    // throws.
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        throw wrongForm(key);
    return value.toArray();
}

QDateTime ProfileJson::dateOf(const QJsonObject& object, const QString& key)
{
    const QString text = JsConv::toText(object.value(key));
    return text.isEmpty() ? QDateTime() : Utils::convertISODateStringToDate(text);
}

void ProfileJson::textIfPresent(const QJsonObject& object, const QString& key, QString* field)
{
    // Tests for the key and not for its value, so a present null or empty text still overwrites
    // the field.
    if (object.contains(key))
        *field = JsConv::toText(object.value(key));
}
