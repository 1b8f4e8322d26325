#pragma once

#include "RecordMembers.h"

#include <QMetaProperty>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>

class RecordType;

// What a field holds, as far as storage and JSON conversion care.
enum class FieldKind {
    Integer,         // int (32-bit signed)
    UnsignedInteger, // uint
    Real,            // double
    Flag,            // bool
    Text,            // QString
    Date,            // QDateTime
    Record,          // a nested record (another Q_GADGET)
    List,            // QVariantList, QStringList or QList<T>
    Map,             // QVariantMap or QVariantHash
    Value,           // QVariant: any JSON value as it arrives
    Money,           // Money: an exact amount, stored as its decimal text
    Unsupported,     // anything else; a record with such a stored field cannot be stored
};

// One Q_PROPERTY of a record: its name, the column it is stored in, and its type.
struct RecordField {
    QString name;
    // The declared column name (Q_CLASSINFO "Column:<name>"), trimmed, else the field's name.
    QString column;
    QMetaType type;
    // For List fields: the element type (QVariant for QVariantList, QString for QStringList).
    QMetaType elementType;
    FieldKind kind = FieldKind::Unsupported;
    // False for properties declared STORED false (uid): never a column, never serialized.
    bool stored = true;
    QMetaProperty property;
    // The value a fresh record holds, for scalar and text fields; invalid for other kinds.
    QVariant defaultValue;

    // The member behind the property when the class declares it (RecordMembers) with the
    // property's type, else null: the field is then read and written through the property,
    // which is the class's own READ and WRITE: a record class declares a member for every
    // MEMBER property (CTest's record_members_declared holds the sources to it).
    std::shared_ptr<const RecordMembers::Access> member;

    // The value through the declared member, else through the property's public accessor, as
    // the class gives it. A QVariant field gives the value it holds, as its property does.
    QVariant read(const void* record) const
    {
        if (!member)
            return property.readOnGadget(record);
        const void* held = member->read(record);
        return kind == FieldKind::Value ? *static_cast<const QVariant*>(held)
                                        : QVariant(type, held);
    }
    // The declared member's value when it is a T; nullptr when there is no member or it holds
    // another type.
    template <class T>
    const T* memberValue(const void* record) const
    {
        if (!member || member->type() != QMetaType::fromType<T>())
            return nullptr;
        return static_cast<const T*>(member->read(record));
    }
    // The value of a property of type T; T() when the property is of another type.
    template <class T>
    T readAs(const void* record) const
    {
        const QVariant value = read(record);
        const T* held = valueIn<T>(value);
        return held ? *held : T();
    }
    // The T a value read from this field holds, or nullptr when it holds another type.
    template <class T>
    static const T* valueIn(const QVariant& value)
    {
        return value.metaType() == QMetaType::fromType<T>()
                   ? static_cast<const T*>(value.constData())
                   : nullptr;
    }
    // Through the declared member, else through the property's WRITE, converted to the
    // property's type as QMetaProperty converts it; the member or the setter is written once.
    // A class's own setter is not run for an empty text or a nested record the record holds
    // already (sameValue).
    bool write(void* record, const QVariant& value) const;
    // Whether the value is the field's default (sameValue).
    bool holdsDefault(const QVariant& value) const;
    // The same for a Text field's value read as it is.
    bool holdsDefaultText(const QString& text) const;

    // The one rule for texts in records: no text (a null QString) and the empty text "" are
    // different values. A JSON null or missing value and a column's NULL give no text, JSON ""
    // and a column's '' the empty text, and every writer gives each back as it came (null or
    // "", NULL or ''). QString's own equality takes the two for one; these do not.
    static bool sameText(const QString& a, const QString& b)
    {
        return a.isNull() == b.isNull() && a == b;
    }
    // Equal values whose texts, nested records, lists and maps included, are sameText.
    static bool sameValue(const QVariant& a, const QVariant& b);
    // The same for two records of one class, compared in place.
    static bool sameRecord(const RecordType& type, const void* a, const void* b);

private:
    bool writeMember(void* record, const QVariant& value) const;
    bool holds(const void* record, const QVariant& value) const;
};
