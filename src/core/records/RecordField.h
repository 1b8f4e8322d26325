#pragma once

#include <QMetaProperty>
#include <QMetaType>
#include <QString>
#include <QVariant>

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

    // The class's generated accessor and the property's index in it; null when the class has
    // none. Set with the property, read by readMember for every row a batch stores.
    decltype(QMetaObject::Data::static_metacall) accessor = nullptr;
    int accessorIndex = -1;
    // Where a Text, Record, Integer or UnsignedInteger field's member lies in the record, when
    // it is a plain member the accessor reads as it is; -1 otherwise (a getter over shared
    // texts, a computed value).
    qsizetype memberOffset = -1;

    QVariant read(const void* record) const { return property.readOnGadget(record); }
    // Whether readMember can read the member: the class has a generated accessor.
    bool readsMember() const { return accessor != nullptr; }
    // The member behind a property of type T, read through the class's generated accessor as
    // QMetaProperty::readOnGadget reads it, minus the QVariant around the value.
    template <class T>
    T readMember(const void* record) const
    {
        T value{};
        readMemberInto(record, &value);
        return value;
    }
    // The member itself, read in place with no copy (two atomic reference counts per text when
    // a batch stores hundreds of rows); nullptr when it cannot be (see memberOffset).
    const void* member(const void* record) const
    {
        return memberOffset < 0 ? nullptr : static_cast<const char*>(record) + memberOffset;
    }
    const QString* textMember(const void* record) const
    {
        return kind == FieldKind::Text ? static_cast<const QString*>(member(record)) : nullptr;
    }
    // An Integer or UnsignedInteger field's value, in place when it can be.
    template <class T>
    T integerMember(const void* record) const
    {
        const void* in = member(record);
        return in ? *static_cast<const T*>(in) : readMember<T>(record);
    }
    // The same into `out`, a value of the field's type.
    void readMemberInto(const void* record, void* out) const
    {
        int status = -1;
        void* argv[] = {out, nullptr, &status};
        accessor(static_cast<QObject*>(const_cast<void*>(record)), QMetaObject::ReadProperty,
                 accessorIndex, argv);
    }
    // Also writes a value that differs from the current one only as a null text differs
    // from "" (at any depth), which moc's MEMBER setter would take for equal and skip.
    bool write(void* record, const QVariant& value) const;
    // A text written as write writes it, through the class's generated accessor (readsMember).
    bool writeText(void* record, const QString& text) const;
    // A value of the field's own type T written through the class's generated accessor
    // (readsMember), as QMetaProperty::writeOnGadget writes it, minus the QVariant around it.
    template <class T>
    void writeMember(void* record, const T& value) const
    {
        int status = -1;
        int flags = 0;
        void* argv[] = {const_cast<T*>(&value), nullptr, &status, &flags};
        accessor(static_cast<QObject*>(record), QMetaObject::WriteProperty, accessorIndex, argv);
    }
    // Whether the value is the field's default, a null text counting apart from "".
    bool holdsDefault(const QVariant& value) const;
    // The same for a Text field's value read as it is.
    bool holdsDefaultText(const QString& text) const;
};
