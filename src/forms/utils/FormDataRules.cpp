/*
 * Moves field values between the form's items and the nested maps that hold them. Reading and
 * writing both choose the place by field.type, but only reading falls back to the top level. Text
 * made by valueText and emptiness judged by isBlank follow script rules, and the phone helpers
 * change the map they are given.
 */
#include "FormDataRules.h"

#include "core/records/JsConv.h"

#include <cmath>

QString FormDataRules::fillValue(const QVariantMap& data, const FieldItemVO& field)
{
    QVariantMap source = data;
    // Without a member named after the type, the lookup stays at the top level; with one, a name
    // missing inside it gives "" and the top level is not tried.
    if (field.type != BASE && data.contains(field.type))
        source = data.value(field.type).toMap();
    const QVariant value = source.value(field.name);
    return isBlank(value) ? QString() : valueText(value);
}

QString FormDataRules::valueText(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (JsConv::isNumberType(value.metaType()))
        return JsConv::numberToText(value.toDouble());
    return value.toString();
}

bool FormDataRules::isBlank(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        return number == 0 || std::isnan(number);
    }
    // Only the empty string is blank here: the texts "0" and "false" count as values.
    case QMetaType::QString:
        return value.toString().isEmpty();
    default:
        return false;
    }
}

void FormDataRules::putValue(QVariantMap& data, const FieldItemVO& field, const QString& value)
{
    if (field.type == BASE) {
        data.insert(field.name, value);
        return;
    }
    // value() returns a copy, so the changed group has to be inserted again; its other members are
    // kept.
    QVariantMap group = data.value(field.type).toMap();
    group.insert(field.name, value);
    data.insert(field.type, group);
}

void FormDataRules::splitPhone(QVariantMap& data)
{
    const QString phone = data.value(PHONE_NR).toString();
    if (phone.size() < 4) {
        data.insert(PHONE_NR, QString());
        data.insert(STD_PHONE_CD, QString());
        return;
    }
    // "5551234" becomes "555" and "1234". The code is stored first, but both parts come from the
    // local copy.
    data.insert(STD_PHONE_CD, phone.left(3));
    data.insert(PHONE_NR, phone.mid(3));
}

void FormDataRules::joinPhone(QVariantMap& data, const QVariantMap& previous)
{
    const bool hasNumber = data.contains(PHONE_NR);
    const bool hasCode = data.contains(STD_PHONE_CD);
    if (!hasNumber && !hasCode)
        return;
    const QString code = (hasCode ? data : previous).value(STD_PHONE_CD).toString();
    const QString number = (hasNumber ? data : previous).value(PHONE_NR).toString();
    data.insert(PHONE_NR, code + number);
}

QString FormDataRules::formatTelephone(const QString& value, const QString& pattern)
{
    QString result;
    qsizetype next = 0;
    for (const QChar c : pattern) {
        if (c != u'#') {
            result += c;
            continue;
        }
        // With pattern "###-####", "5551234" gives "555-1234", "555" gives "555-" and "555123456"
        // gives "555-123456".
        if (next >= value.size())
            break;
        result += value.at(next++);
    }
    return result + value.mid(next);
}
