#pragma once

#include "RecordField.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <type_traits>

// The meta-description of a record class, read once from its Q_GADGET declaration: class and
// table name, and every property as a field in declared order (a base's properties first).
// The mapper, the SQL builders, JSON conversion and the upgrade migration all read this one
// description, so a record is declared once and nowhere else.
//
// Declaration rules (see StoredRecord.h for an example):
// - fields are Q_PROPERTY(T name MEMBER name) with defaults in member initialisers;
// - the table is Q_CLASSINFO("Table", "...") when given, else the class name + "_Tbl";
// - a column named unlike its field is Q_CLASSINFO("Column:<field>", "<column>");
// - a property declared STORED false is never stored or serialized;
// - a class declares the member behind each MEMBER property (RecordMembers.h), which every
//   path then reads and writes in place of moc's accessor; a property of the class's own READ
//   and WRITE may be declared as its getter and setter;
// - a record that is saved has the 32-bit `id` (derive StoredRecord);
// - every record declares `bool operator==(const X&) const = default;` (the code moc writes
//   for a MEMBER property compares the old and the new value, so a record nested in another
//   needs it, and tests compare records with it). A record that compares by an inherited
//   operator (StoredRecord's compares the id alone) does not build: Qt would take an edited
//   copy for the unchanged record, and a view would keep showing the old one.

// A record type whose own operator== compares it with a record of its own type (a defaulted
// one may be noexcept; a base's, taking the base, does not convert).
template <class T>
concept DeclaresOwnEquality =
    std::is_convertible_v<decltype(&T::operator==), bool (T::*)(const T&) const>;

class RecordType {
public:
    static constexpr const char* TABLE_INFO = "Table";
    static constexpr const char* COLUMN_INFO_PREFIX = "Column:";

    // The description of T, registered on first use (with the record types nested in it).
    template <class T>
    static const RecordType& of()
    {
        static_assert(DeclaresOwnEquality<T>, "a record declares its own operator==");
        return *of(QMetaType::fromType<T>());
    }
    // The description of a record type; nullptr when the type is not a Q_GADGET.
    static const RecordType* of(QMetaType type);

    explicit RecordType(QMetaType type);

    QString className() const { return m_className; }
    QString tableName() const { return m_tableName; }
    QMetaType metaType() const { return m_metaType; }
    const QMetaObject* metaObject() const { return m_metaType.metaObject(); }

    // Every property, in declared order.
    const QList<RecordField>& fields() const { return m_fields; }
    const RecordField* field(const QString& name) const;
    // The index in fields() of the field of that name, -1 when there is none; hashed once.
    int fieldIndex(const QString& name) const { return m_fieldIndex.value(name, -1); }
    // The stored fields other than id, in declared order: one column each.
    const QList<RecordField>& columns() const { return m_columns; }
    // The comparison of the texts the class declares as members (RecordMembers), whether each
    // is null in both records or in neither; nullptr when it declares none.
    const RecordMembers::Texts* declaredTexts() const { return m_declaredTexts.get(); }
    // A stored field that may hold a text declaredTexts() leaves out: a text with no declared
    // member, a nested record, a list, a map or a value. A field never stored nor serialized
    // (uid) holds no text that came from a column or JSON, so none is left to tell apart.
    struct TextHolder {
        const RecordField* field = nullptr;
        // The nested record's class, for a Record field; linked by the registry.
        const RecordType* record = nullptr;
    };
    const QList<TextHolder>& textHolders() const { return m_textHolders; }
    // The 32-bit `id`, or nullptr when the class has none.
    const RecordField* idField() const;

    // Why records of this class cannot be kept in a table; empty when they can.
    QString storageError() const;

    // A fresh record with its declared defaults.
    QVariant create() const { return QVariant(m_metaType); }
    int id(const void* record) const;
    void setId(void* record, int id) const;

    // The kind of a field of this type, and for lists their element type.
    static FieldKind kindOf(QMetaType type);
    static QMetaType elementTypeOf(QMetaType listType);

private:
    friend class RecordRegistry;
    // Once the registry holds the class of a nested record: compared records reach it with no
    // look-up.
    void linkNested(QMetaType type, const RecordType* nested);
    QString declaredColumn(const QString& field) const;

    QMetaType m_metaType;
    QString m_className;
    QString m_tableName;
    QList<RecordField> m_fields;
    QList<RecordField> m_columns;
    QHash<QString, int> m_fieldIndex;
    int m_idIndex = -1;
    std::shared_ptr<const RecordMembers::Texts> m_declaredTexts;
    QList<TextHolder> m_textHolders;
};
