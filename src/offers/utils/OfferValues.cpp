/*
 * Reads single fields of an offer's JSON object into text, numbers, amounts and dates. An absent
 * key arrives as an undefined QJsonValue, so most readers settle on a fallback value, while a date
 * that cannot be read stops the caller with an exception.
 */
#include "OfferValues.h"

#include "core/records/JsConv.h"
#include "core/utils/Utils.h"

#include <stdexcept>

QString OfferValues::asSent(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return QStringLiteral("");
    return JsConv::toText(value);
}

double OfferValues::number(const QJsonObject& object, const QString& key)
{
    return JsConv::toNumber(object.value(key));
}

int OfferValues::integer(const QJsonObject& object, const QString& key)
{
    return JsConv::toInt32(object.value(key));
}

Money OfferValues::money(const QJsonObject& object, const QString& key)
{
    return Money::fromJson(object.value(key));
}

QDateTime OfferValues::date(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    // A null or a number never reaches the parser: it becomes an invalid QDateTime and ends in the
    // same throw as unreadable text.
    const QDateTime date =
        value.isString() ? Utils::convertISODateStringToDate(value.toString()) : QDateTime();
    if (!date.isValid())
        throw std::runtime_error(
            QStringLiteral("An offer has no readable %1").arg(key).toStdString());
    return date;
}
