/*
 * Builds the description of one record class from its meta-object and answers questions about it.
 * The constructor walks the properties once, settling the column, kind, default and declared
 * member of each, and then derives the column list and the list of fields that may hold undeclared
 * texts. kindOf sorts a meta-type into a field kind, and the JSON conversion and the registry
 * depend on the same answer. Descriptions are obtained through RecordRegistry, which calls
 * linkNested after construction to connect nested classes.
 */
#include "RecordType.h"

#include "core/utils/Money.h"
#include "RecordMembers.h"
#include "RecordRegistry.h"

#include <QDateTime>
#include <QMetaClassInfo>
#include <QSequentialIterable>
#include <QStringList>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>

namespace {
// The kinds whose default a stored record may leave out: they compare exactly.
bool hasScalarDefault(FieldKind kind)
{
    return kind == FieldKind::Integer || kind == FieldKind::UnsignedInteger ||
           kind == FieldKind::Flag || kind == FieldKind::Text;
}

// Whether a stored field may hold a text that the class's declared texts leave out.
bool holdsTexts(const RecordField& field)
{
    if (!field.stored)
        return false;
    switch (field.kind) {
    case FieldKind::Text:
        // A text with a member is already compared through declaredTexts(), so only one without a
        // member is left over.
        return !field.member;
    case FieldKind::Record:
    case FieldKind::List:
    case FieldKind::Map:
    case FieldKind::Value:
        return true;
    default:
        return false;
    }
}

// The member the class declares for the field, when it is of the property's own type.
std::shared_ptr<const RecordMembers::Access>
memberFor(const QList<RecordMembers::Declared>& members, const RecordField& field)
{
    if (!field.property.isWritable())
        return nullptr;
    const QByteArray name(field.property.name());
    for (const RecordMembers::Declared& declared : members) {
        // Access works on untyped pointers, so the types must be identical: an int member used for
        // a double property would be read as the wrong type. A mismatch leaves the field without a
        // member.
        if (declared.name == name && declared.access->type() == field.type)
            return declared.access;
    }
    return nullptr;
}
} // namespace

const RecordType* RecordType::of(QMetaType type)
{
    return RecordRegistry::add(type);
}

RecordType::RecordType(QMetaType type)
    : m_metaType(type)
    , m_className(QString::fromLatin1(type.metaObject()->className()))
{
    const QMetaObject* meta = type.metaObject();
    const int tableInfo = meta->indexOfClassInfo(TABLE_INFO);
    m_tableName = tableInfo >= 0 ? QString::fromUtf8(meta->classInfo(tableInfo).value()).trimmed()
                                 : m_className + QStringLiteral("_Tbl");
    // One default-made record supplies the defaults below. If the type cannot be
    // default-constructed, this is invalid and the fields keep no default.
    const QVariant fresh(type);
    const QList<RecordMembers::Declared> members = RecordMembers::of(meta);
    m_declaredTexts = RecordMembers::textsOf(meta);
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        RecordField field;
        field.name = QString::fromLatin1(property.name());
        field.column = declaredColumn(field.name);
        field.type = property.metaType();
        field.kind = kindOf(field.type);
        field.elementType = field.kind == FieldKind::List ? elementTypeOf(field.type) : QMetaType();
        field.stored = property.isStored();
        field.property = property;
        field.member = memberFor(members, field);
        if (fresh.isValid() && hasScalarDefault(field.kind))
            field.defaultValue = property.readOnGadget(fresh.constData());
        // Only a 32-bit signed id counts; an unsigned one becomes an ordinary column and idField()
        // stays null. The size is read before the append, so it is the index this field is about
        // to get.
        if (field.name == QLatin1String("id") && field.kind == FieldKind::Integer)
            m_idIndex = int(m_fields.size());
        m_fieldIndex.insert(field.name, int(m_fields.size()));
        m_fields.append(field);
    }
    // A second loop, because the text holders keep pointers into m_fields: an append after taking
    // one could move the fields and leave it dangling.
    for (int i = 0; i < m_fields.size(); ++i) {
        if (i != m_idIndex && m_fields.at(i).stored)
            m_columns.append(m_fields.at(i));
        if (holdsTexts(m_fields.at(i)))
            m_textHolders.append({&m_fields.at(i)});
    }
}

void RecordType::linkNested(QMetaType type, const RecordType* nested)
{
    // Matched by type, so two fields of the same nested class are both linked by one call.
    for (TextHolder& holder : m_textHolders) {
        if (holder.field->kind == FieldKind::Record && holder.field->type == type)
            holder.record = nested;
    }
}

QString RecordType::declaredColumn(const QString& field) const
{
    // For the field addrTxt the key is "Column:addrTxt". With no such entry, or a blank one, the
    // column takes the field's name.
    const QByteArray key = QByteArray(COLUMN_INFO_PREFIX) + field.toLatin1();
    const int index = metaObject()->indexOfClassInfo(key.constData());
    if (index < 0)
        return field;
    const QString column = QString::fromUtf8(metaObject()->classInfo(index).value()).trimmed();
    return column.isEmpty() ? field : column;
}

const RecordField* RecordType::field(const QString& name) const
{
    const int index = fieldIndex(name);
    return index >= 0 ? &m_fields.at(index) : nullptr;
}

const RecordField* RecordType::idField() const
{
    return m_idIndex >= 0 ? &m_fields.at(m_idIndex) : nullptr;
}

QString RecordType::storageError() const
{
    if (!idField())
        return QStringLiteral("%1 has no 32-bit integer field id").arg(m_className);
    for (const RecordField& field : m_fields) {
        if (field.stored && field.kind == FieldKind::Unsupported)
            return QStringLiteral("%1.%2 has a type that cannot be stored (%3)")
                .arg(m_className, field.name, QString::fromLatin1(field.type.name()));
    }
    return {};
}

int RecordType::id(const void* record) const
{
    const RecordField* field = idField();
    if (!field)
        return 0;
    // The declared member is read in place; without one the property is read. A class with no id
    // gives 0, the same as a record whose id is 0.
    if (const int* id = field->memberValue<int>(record))
        return *id;
    return field->readAs<int>(record);
}

void RecordType::setId(void* record, int id) const
{
    if (const RecordField* field = idField())
        field->write(record, id);
}

FieldKind RecordType::kindOf(QMetaType type)
{
    // Built-in types are settled by id, and the tests after the switch run in order, so a gadget
    // that could also be viewed as a sequence counts as a record. A pointer to a gadget lacks the
    // IsGadget flag and is no record.
    switch (type.id()) {
    case QMetaType::Int:
        return FieldKind::Integer;
    case QMetaType::UInt:
        return FieldKind::UnsignedInteger;
    case QMetaType::Double:
        return FieldKind::Real;
    case QMetaType::Bool:
        return FieldKind::Flag;
    case QMetaType::QString:
        return FieldKind::Text;
    case QMetaType::QDateTime:
        return FieldKind::Date;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return FieldKind::Map;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return FieldKind::List;
    case QMetaType::QVariant:
        return FieldKind::Value;
    case QMetaType::QByteArray:
        return FieldKind::Unsupported;
    default:
        break;
    }
    // Money is a gadget for QML's sake, but a value of its own rather than a nested record.
    if (type == QMetaType::fromType<Money>())
        return FieldKind::Money;
    if (type.flags().testFlag(QMetaType::IsGadget) && type.metaObject())
        return FieldKind::Record;
    if (QMetaType::canView(type, QMetaType::fromType<QSequentialIterable>()))
        return FieldKind::List;
    return FieldKind::Unsupported;
}

QMetaType RecordType::elementTypeOf(QMetaType listType)
{
    // The view needs a container to look at, so an empty one is made for the purpose. A type that
    // cannot be viewed as a sequence gives an invalid meta-type.
    QVariant list(listType);
    QSequentialIterable iterable;
    if (!QMetaType::view(listType, list.data(), QMetaType::fromType<QSequentialIterable>(),
                         &iterable))
        return {};
    return iterable.metaContainer().valueMetaType();
}
