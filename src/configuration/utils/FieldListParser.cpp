#include "FieldListParser.h"

#include "JsConv.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
// The script runtime's `value == true`: true, and anything that reads as the number 1.
bool looselyTrue(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble() || value.isString())
        return JsConv::toNumber(value) == 1;
    return false;
}

bool isKept(const QJsonObject& entry, const std::optional<QStringList>& allowedNames)
{
    if (JsConv::toText(entry.value(QLatin1String("input_type"))) == QLatin1String("label"))
        return true;
    if (!entry.contains(QLatin1String("visible")) ||
        !looselyTrue(entry.value(QLatin1String("visible"))))
        return false;
    if (!allowedNames)
        return true;
    const QJsonValue name = entry.value(QLatin1String("name"));
    return name.isString() && allowedNames->contains(name.toString());
}

void readIfPresent(const QJsonObject& entry, QLatin1String key, QString& field)
{
    const auto found = entry.constFind(key);
    if (found != entry.constEnd())
        field = JsConv::toText(found.value());
}

void readIfPresent(const QJsonObject& entry, QLatin1String key, int& field)
{
    const auto found = entry.constFind(key);
    if (found != entry.constEnd())
        field = JsConv::toInt32(found.value());
}

FieldItemVO toFieldItem(const QJsonObject& entry)
{
    FieldItemVO item;
    item.name = JsConv::toText(entry.value(QLatin1String("name")));
    item.type = JsConv::toText(entry.value(QLatin1String("type")));
    item.visible = JsConv::toText(entry.value(QLatin1String("visible")));
    item.required = JsConv::toText(entry.value(QLatin1String("required")));
    item.editable = QStringLiteral("true");
    readIfPresent(entry, QLatin1String("editable"), item.editable);
    item.regex = JsConv::toText(entry.value(QLatin1String("regex")));
    readIfPresent(entry, QLatin1String("input_type"), item.input_type);
    readIfPresent(entry, QLatin1String("hierarchy_level"), item.hierarchy_level);
    readIfPresent(entry, QLatin1String("request_attribute"), item.request_attribute);
    readIfPresent(entry, QLatin1String("attribute_name"), item.attribute_name);
    readIfPresent(entry, QLatin1String("full_attribute_name"), item.full_attribute_name);
    readIfPresent(entry, QLatin1String("native_display_order"), item.native_display_order);
    readIfPresent(entry, QLatin1String("translation_value"), item.label);
    readIfPresent(entry, QLatin1String("list_group"), item.list_group);
    readIfPresent(entry, QLatin1String("step_num"), item.step_num);
    readIfPresent(entry, QLatin1String("min_year_diff"), item.min_year_diff);
    readIfPresent(entry, QLatin1String("max_year_diff"), item.max_year_diff);
    readIfPresent(entry, QLatin1String("field_group"), item.field_group);
    readIfPresent(entry, QLatin1String("mbl_regex"), item.mbl_regex);
    readIfPresent(entry, QLatin1String("mbl_regex_error"), item.mbl_regex_error);
    readIfPresent(entry, QLatin1String("field_list_values"), item.field_list_values);
    return item;
}

QList<FieldItemVO> failed(FieldListParser::Failure reason, FieldListParser::Failure* failure)
{
    if (failure)
        *failure = reason;
    return {};
}
} // namespace

QList<FieldItemVO> FieldListParser::parse(const QJsonValue& fields,
                                          const std::optional<QStringList>& allowedNames,
                                          Failure* failure)
{
    if (failure)
        *failure = Failure::None;
    if (fields.isNull() || fields.isUndefined())
        return {};
    if (!fields.isArray())
        return failed(Failure::NotAList, failure);
    QList<FieldItemVO> result;
    for (const QJsonValue& entry : fields.toArray()) {
        if (entry.isNull())
            return failed(Failure::NullEntry, failure);
        // An entry that is no object has none of the keys, so it is never kept.
        const QJsonObject object = entry.toObject();
        if (isKept(object, allowedNames))
            result.append(toFieldItem(object));
    }
    return result;
}

FieldItemVO FieldListParser::distanceEntry()
{
    FieldItemVO item;
    item.name = QStringLiteral("distance");
    item.type = QStringLiteral("addr");
    item.visible = QStringLiteral("true");
    item.required = QStringLiteral("false");
    item.editable = QStringLiteral("true");
    item.input_type = QStringLiteral("text");
    item.native_display_order = QStringLiteral("3");
    item.request_attribute = QStringLiteral("code");
    return item;
}
