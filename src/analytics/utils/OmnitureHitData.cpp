/*
 * Turns values of a hit's data map into text and answers whether a key counts as present or set.
 * The yes/no checks and the composed names go through the same lookup, so a missing key yields
 * empty text instead of failing. Nothing is stored between calls.
 */
#include "OmnitureHitData.h"

#include "shell/consts/OmnitureConstants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

using OC = OmnitureConstants;

QString OmnitureHitData::text(const QVariantMap& data, const QString& key)
{
    return text(data.value(key));
}

QString OmnitureHitData::text(const QVariant& value)
{
    // Without this test a null would go on to the type checks below; it reads as empty text, like
    // a missing key.
    if (!value.isValid() || value.isNull())
        return {};
    const int type = value.metaType().id();
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantList ||
        type == QMetaType::QStringList) {
        const QJsonValue json = QJsonValue::fromVariant(value);
        // An empty list gives "[]" and an empty record "{}", so neither reads as empty text.
        const QJsonDocument document =
            json.isArray() ? QJsonDocument(json.toArray()) : QJsonDocument(json.toObject());
        return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
    }
    return value.toString();
}

bool OmnitureHitData::isNonEmpty(const QVariantMap& data, const QString& key)
{
    const QVariant value = data.value(key);
    if (!value.isValid() || value.isNull())
        return false;
    const int type = value.metaType().id();
    // Text is judged by length alone, before the number test: the text "0" is non-empty here,
    // while the number 0 and false are not.
    if (type == QMetaType::QString)
        return !value.toString().isEmpty();
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return !(isNumber && number == 0);
}

bool OmnitureHitData::isSet(const QVariantMap& data, const QString& key)
{
    if (!isNonEmpty(data, key))
        return false;
    bool isNumber = false;
    // Catches zero written as text: "0" and "0.0" are not set, "yes" is.
    const double number = data.value(key).toString().toDouble(&isNumber);
    return !(isNumber && number == 0);
}

bool OmnitureHitData::hasValue(const QVariantMap& data, const QString& key)
{
    return !text(data, key).isEmpty();
}

QString OmnitureHitData::brochureName(const QVariantMap& data)
{
    // Missing parts keep their separators: year 2024, number 5 and no name or type give
    // "2024:5::".
    return QStringList{
        text(data, QStringLiteral("campaignYear")), text(data, QStringLiteral("campaignNum")),
        text(data, QStringLiteral("brochureName")), text(data, QStringLiteral("brochureType"))}
        .join(OC::COLON);
}

QString OmnitureHitData::campaignNumber(const QVariantMap& data)
{
    return text(data, QStringLiteral("campaignYear")) + text(data, QStringLiteral("campaignNum"));
}

QString OmnitureHitData::valued(const QString& event, const QVariantMap& data, const QString& key)
{
    return event + OC::EQUAL + text(data, key);
}
