#include "RecordField.h"

#include "RecordType.h"

#include <QSequentialIterable>
#include <QStringList>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>

namespace {
// The values a class's own setter is spared when the record holds them already: an empty text
// and a nested record, which reading an answer writes over the same fresh value most often.
bool mayEqualTheHeldOne(const QVariant& value, FieldKind kind)
{
    if (kind == FieldKind::Record)
        return true;
    const QString* text = RecordField::valueIn<QString>(value);
    return kind == FieldKind::Text && (!text || text->isEmpty());
}

bool textsAlike(const QVariant& a, const QVariant& b);

template <class Texts>
bool textListsAlike(const Texts& a, const Texts& b)
{
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
        if (!textsAlike(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

template <class Map>
bool mapsAlike(const Map& a, const Map& b)
{
    for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
        if (!textsAlike(it.value(), b.value(it.key())))
            return false;
    }
    return true;
}

// A nested record held in a declared member is compared in place: rows bound in bulk compare
// their nested records so.
bool textsAlikeIn(const RecordType& type, const void* a, const void* b)
{
    if (type.declaredTexts() && !type.declaredTexts()->nullsAlike(a, b))
        return false;
    for (const RecordType::TextHolder& holder : type.textHolders()) {
        const RecordField& field = *holder.field;
        const bool alike =
            field.member && holder.record
                ? textsAlikeIn(*holder.record, field.member->read(a), field.member->read(b))
                : textsAlike(field.read(a), field.read(b));
        if (!alike)
            return false;
    }
    return true;
}

bool sequencesAlike(const QVariant& a, const QVariant& b)
{
    const QSequentialIterable left = a.value<QSequentialIterable>();
    const QSequentialIterable right = b.value<QSequentialIterable>();
    auto l = left.constBegin();
    auto r = right.constBegin();
    for (; l != left.constEnd() && r != right.constEnd(); ++l, ++r) {
        if (!textsAlike(*l, *r))
            return false;
    }
    return true;
}

// Of two equal values, whether every text in them is null on both sides or on neither.
bool textsAlike(const QVariant& a, const QVariant& b)
{
    if (a.metaType() != b.metaType())
        return true;
    switch (a.metaType().id()) {
    case QMetaType::QString:
        return a.toString().isNull() == b.toString().isNull();
    case QMetaType::QStringList:
        return textListsAlike(a.toStringList(), b.toStringList());
    case QMetaType::QVariantList:
        return textListsAlike(a.toList(), b.toList());
    case QMetaType::QVariantMap:
        return mapsAlike(a.toMap(), b.toMap());
    case QMetaType::QVariantHash:
        return mapsAlike(a.toHash(), b.toHash());
    case QMetaType::UnknownType:
        return true;
    default:
        break;
    }
    const FieldKind kind = RecordType::kindOf(a.metaType());
    if (kind == FieldKind::Record)
        return textsAlikeIn(*RecordType::of(a.metaType()), a.constData(), b.constData());
    if (kind == FieldKind::List)
        return sequencesAlike(a, b);
    return true;
}
} // namespace

bool RecordField::sameValue(const QVariant& a, const QVariant& b)
{
    return a.metaType() == b.metaType() && a == b && textsAlike(a, b);
}

bool RecordField::sameRecord(const RecordType& type, const void* a, const void* b)
{
    return type.metaType().equals(a, b) && textsAlikeIn(type, a, b);
}

bool RecordField::write(void* record, const QVariant& value) const
{
    if (member)
        return writeMember(record, value);
    if (mayEqualTheHeldOne(value, kind) && holds(record, value))
        return true;
    return property.writeOnGadget(record, value);
}

// Whether the record holds the value already, a null text apart from "": a class's own setter
// is then not run.
bool RecordField::holds(const void* record, const QVariant& value) const
{
    QVariant typed = value.isValid() ? value : QVariant(type);
    if (typed.metaType() != type && !typed.convert(type))
        return false;
    return sameValue(read(record), typed);
}

// Converted as QMetaProperty::write converts: no value is the type's default. A QVariant field
// takes the value itself, as its property does.
bool RecordField::writeMember(void* record, const QVariant& value) const
{
    if (kind == FieldKind::Value || value.metaType() == type) {
        member->write(record, kind == FieldKind::Value ? &value : value.constData());
        return true;
    }
    QVariant converted = value.isValid() ? value : QVariant(type);
    if (!converted.convert(type))
        return false;
    member->write(record, converted.constData());
    return true;
}

bool RecordField::holdsDefault(const QVariant& value) const
{
    if (!defaultValue.isValid())
        return false;
    if (kind != FieldKind::Text)
        return value.metaType() == defaultValue.metaType() && value == defaultValue;
    const QString* text = valueIn<QString>(value);
    return text && holdsDefaultText(*text);
}

bool RecordField::holdsDefaultText(const QString& text) const
{
    const QString* fresh = valueIn<QString>(defaultValue);
    return fresh && sameText(text, *fresh);
}
