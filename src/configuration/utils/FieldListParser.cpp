#include "FieldListParser.h"

#include "core/records/JsConvRules.h"
#include "core/utils/JsonTree.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <cstring>

namespace {
// The script runtime's `value == true`: true, and anything that reads as the number 1.
template <class Value>
bool looselyTrue(const Value& value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble() || value.isString())
        return JsConvRules::numberOf(value) == 1;
    return false;
}

// Where each key of an entry lands; an entry is read in one pass over its own keys.
struct Slot {
    QString FieldItemVO::*text = nullptr;
    int FieldItemVO::*number = nullptr;
};

struct NamedSlot {
    QLatin1StringView key;
    Slot slot;
};

constexpr NamedSlot namedSlots[] = {
    {QLatin1StringView("name"), {&FieldItemVO::name}},
    {QLatin1StringView("type"), {&FieldItemVO::type}},
    {QLatin1StringView("visible"), {&FieldItemVO::visible}},
    {QLatin1StringView("required"), {&FieldItemVO::required}},
    {QLatin1StringView("editable"), {&FieldItemVO::editable}},
    {QLatin1StringView("regex"), {&FieldItemVO::regex}},
    {QLatin1StringView("input_type"), {&FieldItemVO::input_type}},
    {QLatin1StringView("hierarchy_level"), {&FieldItemVO::hierarchy_level}},
    {QLatin1StringView("request_attribute"), {&FieldItemVO::request_attribute}},
    {QLatin1StringView("attribute_name"), {&FieldItemVO::attribute_name}},
    {QLatin1StringView("full_attribute_name"), {&FieldItemVO::full_attribute_name}},
    {QLatin1StringView("native_display_order"), {&FieldItemVO::native_display_order}},
    {QLatin1StringView("translation_value"), {&FieldItemVO::label}},
    {QLatin1StringView("list_group"), {nullptr, &FieldItemVO::list_group}},
    {QLatin1StringView("step_num"), {&FieldItemVO::step_num}},
    {QLatin1StringView("min_year_diff"), {&FieldItemVO::min_year_diff}},
    {QLatin1StringView("max_year_diff"), {&FieldItemVO::max_year_diff}},
    {QLatin1StringView("field_group"), {nullptr, &FieldItemVO::field_group}},
    {QLatin1StringView("mbl_regex"), {&FieldItemVO::mbl_regex}},
    {QLatin1StringView("mbl_regex_error"), {&FieldItemVO::mbl_regex_error}},
    {QLatin1StringView("field_list_values"), {&FieldItemVO::field_list_values}},
};

const QHash<QString, Slot>& entrySlots()
{
    static const QHash<QString, Slot> table = [] {
        QHash<QString, Slot> byKey;
        for (const NamedSlot& named : namedSlots)
            byKey.insert(QString(named.key), named.slot);
        return byKey;
    }();
    return table;
}

// The slot of a key given as UTF-8 bytes; nullptr for a key that names no field.
const Slot* slotOf(QByteArrayView key)
{
    for (const NamedSlot& named : namedSlots) {
        if (named.key.size() == key.size() &&
            std::memcmp(named.key.data(), key.data(), size_t(key.size())) == 0)
            return &named.slot;
    }
    return nullptr;
}

// Whether an entry is kept: a label always, any other field only when visible and, when names
// are given, named by one of them. The raw values decide; nullopt stands for an absent key.
template <class Value>
bool isKept(const FieldItemVO& item, const std::optional<Value>& visible,
            const std::optional<Value>& name, const std::optional<QStringList>& allowedNames)
{
    if (item.input_type == QLatin1String("label"))
        return true;
    if (!visible || !looselyTrue(*visible))
        return false;
    if (!allowedNames)
        return true;
    // A text name is the item's name as read.
    return name && name->isString() && allowedNames->contains(item.name);
}

// Collects an entry's keys, one member at a time, into the item.
template <class Value>
class EntryReader {
public:
    EntryReader()
    {
        // These are always read: an absent one is a null text, not the declared default.
        m_item.name = m_item.type = m_item.visible = m_item.required = m_item.regex = QString();
        m_item.editable = QStringLiteral("true");
    }

    void take(const Slot* slot, const Value& value)
    {
        if (!slot)
            return;
        if (slot->text == &FieldItemVO::visible)
            m_visible.emplace(value);
        else if (slot->text == &FieldItemVO::name)
            m_name.emplace(value);
        if (slot->text)
            m_item.*(slot->text) = JsConvRules::textOf(value);
        else
            m_item.*(slot->number) = JsConvRules::int32Of(value);
    }

    // The entry's field, or nullopt when it is not kept.
    std::optional<FieldItemVO> result(const std::optional<QStringList>& allowedNames)
    {
        if (!isKept(m_item, m_visible, m_name, allowedNames))
            return std::nullopt;
        return std::move(m_item);
    }

private:
    FieldItemVO m_item;
    std::optional<Value> m_visible;
    std::optional<Value> m_name;
};

// The keys are read in one pass; the raw visible and name values are read in place while the
// entry is at hand.
std::optional<FieldItemVO> readEntry(const QJsonObject& entry,
                                     const std::optional<QStringList>& allowedNames)
{
    EntryReader<QJsonValueConstRef> reader;
    const QHash<QString, Slot>& table = entrySlots();
    for (auto it = entry.constBegin(); it != entry.constEnd(); ++it) {
        const auto slot = table.constFind(it.key());
        if (slot != table.constEnd())
            reader.take(&*slot, it.value());
    }
    return reader.result(allowedNames);
}

std::optional<FieldItemVO> readEntry(const JsonTreeValue& entry,
                                     const std::optional<QStringList>& allowedNames)
{
    EntryReader<JsonTreeValue> reader;
    for (const JsonTreeValue member : entry.members())
        reader.take(slotOf(member.keyBytes()), member);
    return reader.result(allowedNames);
}

QList<FieldItemVO> failed(FieldListParser::Failure reason, FieldListParser::Failure* failure)
{
    if (failure)
        *failure = reason;
    return {};
}

template <class Value>
QList<FieldItemVO> parseList(const Value& fields, const std::optional<QStringList>& allowedNames,
                             FieldListParser::Failure* failure)
{
    using Failure = FieldListParser::Failure;
    if (failure)
        *failure = Failure::None;
    if (fields.isNull() || fields.isUndefined())
        return {};
    if (!fields.isArray())
        return failed(Failure::NotAList, failure);
    const auto entries = fields.toArray();
    QList<FieldItemVO> result;
    result.reserve(entries.size());
    for (const auto& entry : entries) {
        if (entry.isNull())
            return failed(Failure::NullEntry, failure);
        // An entry that is no object has none of the keys, so it is never kept.
        if (std::optional<FieldItemVO> item = readEntry(entry.toObject(), allowedNames))
            result.append(std::move(*item));
    }
    return result;
}
} // namespace

QList<FieldItemVO> FieldListParser::parse(const QJsonValue& fields,
                                          const std::optional<QStringList>& allowedNames,
                                          Failure* failure)
{
    return parseList(fields, allowedNames, failure);
}

QList<FieldItemVO> FieldListParser::parse(const JsonTreeValue& fields,
                                          const std::optional<QStringList>& allowedNames,
                                          Failure* failure)
{
    return parseList(fields, allowedNames, failure);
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
