/*
 * Turns a JSON answer into a map of sorted code lists, all or nothing: a failure carries an error
 * text and no lookups. The nested list is located first, then each element that has codes is
 * sorted and stored. Map keys are normalised by lookupKey(), so a lookup has to use the same form.
 */
#include "CodeLookupAnswerReader.h"

#include "core/records/JsConv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>

namespace {
const QString ATTRIBUTE = QStringLiteral("attributePhysicalName");
const QString CODES = QStringLiteral("localAttributeCodes");

CodeLookupAnswerReader::Result failed(const QString& error, int errorId = 0)
{
    CodeLookupAnswerReader::Result result;
    // ok() judges by this text alone, so a failure must pass a non-empty one.
    result.error = error;
    result.errorId = errorId;
    return result;
}

double sequenceOf(const QVariant& entry)
{
    return JsConv::toNumber(
        QJsonValue::fromVariant(entry.toMap().value(QStringLiteral("sequence"))));
}
} // namespace

QString CodeLookupAnswerReader::lookupKey(const QString& attributePhysicalName)
{
    QString key = attributePhysicalName;
    return key.remove(QLatin1Char('_')).toLower();
}

QVariantList CodeLookupAnswerReader::sortedBySequence(const QVariantList& entries)
{
    QVariantList sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QVariant& a, const QVariant& b) {
        const double left = sequenceOf(a);
        const double right = sequenceOf(b);
        // NaN ranks above every number, which keeps the ordering consistent for the sort.
        // Sequences 2, NaN, 1 become 1, 2, NaN.
        if (std::isnan(right))
            return !std::isnan(left);
        return !std::isnan(left) && left < right;
    });
    return sorted;
}

CodeLookupAnswerReader::Result CodeLookupAnswerReader::read(const QByteArray& body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failed(parseError.errorString(), int(parseError.error));
    // toObject() gives an empty object for a missing or wrongly typed value, so a break anywhere
    // on the path ends in the one isArray() check below.
    const QJsonValue list = document.object()
                                .value(QStringLiteral("codelookup"))
                                .toObject()
                                .value(QStringLiteral("data"))
                                .toObject()
                                .value(QStringLiteral("lookUpRespList"));
    if (!list.isArray())
        return failed(QStringLiteral("The answer has no codelookup.data.lookUpRespList"));

    Result result;
    for (const QJsonValue& item : list.toArray()) {
        const QJsonObject element = item.toObject();
        // Tested before the name, so a nameless element fails the answer only when it carries a
        // code list.
        if (!element.value(CODES).isArray())
            continue;
        if (!element.value(ATTRIBUTE).isString())
            return failed(QStringLiteral("A lookup list has no attributePhysicalName"));
        // Names that normalise alike share one key: after "A_B" and "ab" the later list remains.
        result.lookups[lookupKey(element.value(ATTRIBUTE).toString())] =
            sortedBySequence(element.value(CODES).toArray().toVariantList());
    }
    return result;
}
