#include "FieldListParser.h"

#include "JsConv.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

namespace {
// The script runtime's `value == true`: true, and anything that reads as the number 1.
bool looselyTrue(QJsonValueConstRef value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble() || value.isString())
        return JsConv::toNumber(value) == 1;
    return false;
}

// Where each key of an entry lands; an entry is read in one pass over its own keys.
struct Slot {
    QString FieldItemVO::*text = nullptr;
    int FieldItemVO::*number = nullptr;
};

const QHash<QString, Slot>& entrySlots()
{
    static const QHash<QString, Slot> table{
        {QStringLiteral("name"), {&FieldItemVO::name}},
        {QStringLiteral("type"), {&FieldItemVO::type}},
        {QStringLiteral("visible"), {&FieldItemVO::visible}},
        {QStringLiteral("required"), {&FieldItemVO::required}},
        {QStringLiteral("editable"), {&FieldItemVO::editable}},
        {QStringLiteral("regex"), {&FieldItemVO::regex}},
        {QStringLiteral("input_type"), {&FieldItemVO::input_type}},
        {QStringLiteral("hierarchy_level"), {&FieldItemVO::hierarchy_level}},
        {QStringLiteral("request_attribute"), {&FieldItemVO::request_attribute}},
        {QStringLiteral("attribute_name"), {&FieldItemVO::attribute_name}},
        {QStringLiteral("full_attribute_name"), {&FieldItemVO::full_attribute_name}},
        {QStringLiteral("native_display_order"), {&FieldItemVO::native_display_order}},
        {QStringLiteral("translation_value"), {&FieldItemVO::label}},
        {QStringLiteral("list_group"), {nullptr, &FieldItemVO::list_group}},
        {QStringLiteral("step_num"), {&FieldItemVO::step_num}},
        {QStringLiteral("min_year_diff"), {&FieldItemVO::min_year_diff}},
        {QStringLiteral("max_year_diff"), {&FieldItemVO::max_year_diff}},
        {QStringLiteral("field_group"), {nullptr, &FieldItemVO::field_group}},
        {QStringLiteral("mbl_regex"), {&FieldItemVO::mbl_regex}},
        {QStringLiteral("mbl_regex_error"), {&FieldItemVO::mbl_regex_error}},
        {QStringLiteral("field_list_values"), {&FieldItemVO::field_list_values}},
    };
    return table;
}

// Whether an entry is kept: a label always, any other field only when visible and, when names
// are given, named by one of them. The raw values decide; end() stands for an absent key.
bool isKept(const FieldItemVO& item, const QJsonObject& entry, QJsonObject::const_iterator visible,
            QJsonObject::const_iterator name, const std::optional<QStringList>& allowedNames)
{
    if (item.input_type == QLatin1String("label"))
        return true;
    if (visible == entry.constEnd() || !looselyTrue(visible.value()))
        return false;
    if (!allowedNames)
        return true;
    // A text name is the item's name as read.
    return name != entry.constEnd() && name.value().isString() && allowedNames->contains(item.name);
}

// The entry's field, or nullopt when it is not kept. The keys are read in one pass; the raw
// visible and name values are read in place while the entry is at hand.
std::optional<FieldItemVO> readEntry(const QJsonObject& entry,
                                     const std::optional<QStringList>& allowedNames)
{
    FieldItemVO item;
    // These are always read: an absent one is a null text, not the declared default.
    item.name = item.type = item.visible = item.required = item.regex = QString();
    item.editable = QStringLiteral("true");
    const QHash<QString, Slot>& table = entrySlots();
    auto visible = entry.constEnd();
    auto name = entry.constEnd();
    for (auto it = entry.constBegin(); it != entry.constEnd(); ++it) {
        const auto slot = table.constFind(it.key());
        if (slot == table.constEnd())
            continue;
        const QJsonValueConstRef value = it.value();
        if (slot->text == &FieldItemVO::visible)
            visible = it;
        else if (slot->text == &FieldItemVO::name)
            name = it;
        if (slot->text)
            item.*(slot->text) = JsConv::toText(value);
        else
            item.*(slot->number) = JsConv::toInt32(value);
    }
    if (!isKept(item, entry, visible, name, allowedNames))
        return std::nullopt;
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
    const QJsonArray entries = fields.toArray();
    QList<FieldItemVO> result;
    result.reserve(entries.size());
    for (const QJsonValue& entry : entries) {
        if (entry.isNull())
            return failed(Failure::NullEntry, failure);
        // An entry that is no object has none of the keys, so it is never kept.
        if (std::optional<FieldItemVO> item = readEntry(entry.toObject(), allowedNames))
            result.append(std::move(*item));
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
