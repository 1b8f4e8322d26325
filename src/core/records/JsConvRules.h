#pragma once

#include "JsConv.h"

#include <QStringList>

#include <cmath>
#include <limits>

// The rules of JsConv for any value with the accessors of QJsonValue (a QJsonValue, an element
// read in place, or a value of another JSON tree), so every reader converts alike.
namespace JsConvRules {
// Whether a text value has no characters; a value that can tell without decoding says so.
template <class Value>
bool isEmptyText(const Value& value)
{
    if constexpr (requires { value.isEmptyString(); })
        return value.isEmptyString();
    else
        return value.toString().isEmpty();
}

template <class Value>
double numberOf(const Value& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String:
        return JsConv::toNumber(value.toString());
    case QJsonValue::Null:
        return 0;
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

template <class Value>
qint32 int32Of(const Value& value)
{
    return JsConv::toInt32(numberOf(value));
}

template <class Value>
QString textOf(const Value& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return JsConv::numberToText(value.toDouble());
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        QStringList parts;
        for (const auto& item : value.toArray())
            parts.append(textOf(item));
        return parts.join(QLatin1Char(','));
    }
    case QJsonValue::Object:
        return QStringLiteral("[object Object]");
    default:
        return {};
    }
}

template <class Value>
bool flagOf(const Value& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        return number != 0 && !std::isnan(number);
    }
    case QJsonValue::String:
        return !isEmptyText(value);
    case QJsonValue::Array:
    case QJsonValue::Object:
        return true;
    default:
        return false;
    }
}
} // namespace JsConvRules
