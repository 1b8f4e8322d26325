/*
 * Reads the rows of a statement into records by column position. The constructor matches names to
 * fields once; read() then goes through the columns for each row and writes the prepared null, the
 * plain value from direct() or, where direct() gives none, the value taken the long way through
 * value() and JSON. The statement passed to read() must have the columns the constructor saw.
 */
#include "RecordColumns.h"

#include "core/records/JsConv.h"
#include "core/records/Records.h"
#include "SqlStatement.h"

#include <QDateTime>

// Only the address of type is kept, so type must outlive this object.
RecordColumns::RecordColumns(const SqlStatement& statement, const RecordType& type,
                             const QStringList& leftOut)
    : m_type(&type)
{
    for (int c = 0; c < statement.columnCount(); ++c) {
        const QString declared = statement.declaredType(c).toLower();
        Column column;
        column.position = c;
        column.name = statement.columnName(c);
        column.date = declared == QLatin1String("date");
        column.converted = column.date || declared == QLatin1String("boolean");
        const int field = type.fieldIndex(column.name);
        if (field >= 0 && !leftOut.contains(column.name) &&
            type.fields().at(field).property.isWritable()) {
            column.field = field;
            column.null = Records::fromJson(QJsonValue::Null, type.fields().at(field).type);
        }
        // Columns without a field are kept too, so that an index into m_columns is also the
        // column's position, as value() needs.
        m_columns.append(column);
    }
}

int RecordColumns::position(const QString& name) const
{
    for (const Column& column : m_columns) {
        if (column.name == name)
            return column.position;
    }
    return -1;
}

QVariant RecordColumns::value(const SqlStatement& statement, int position) const
{
    if (position < 0 || position >= m_columns.size())
        return {};
    QVariant cell = statement.value(position);
    const Column& column = m_columns.at(position);
    // Only whole numbers are converted; a text or NULL in a date column comes back as it is.
    if (!column.converted || cell.metaType().id() != QMetaType::LongLong)
        return cell;
    if (column.date)
        return QDateTime::fromMSecsSinceEpoch(cell.toLongLong(), Qt::UTC);
    return cell.toLongLong() != 0;
}

// A text (not a null one) into a text field, a number into a number field (an integer cut to
// 32 bits as the rule cuts it).
QVariant RecordColumns::direct(const SqlStatement& statement, int position, FieldKind kind)
{
    const SqlStatement::Stored stored = statement.storedAs(position);
    const bool number =
        stored == SqlStatement::Stored::Integer || stored == SqlStatement::Stored::Real;
    const auto numberAt = [&] {
        return stored == SqlStatement::Stored::Integer ? double(statement.integerAt(position))
                                                       : statement.realAt(position);
    };
    if (kind == FieldKind::Text && stored == SqlStatement::Stored::Text) {
        QString text = statement.textAt(position);
        return text.isNull() ? QVariant() : QVariant(std::move(text));
    }
    if (kind == FieldKind::Real && number)
        return numberAt();
    if (kind == FieldKind::Integer && number)
        return JsConv::toInt32(numberAt());
    // An invalid result sends read() the long way, which covers mismatches such as a number stored
    // for a text field.
    return {};
}

void RecordColumns::read(const SqlStatement& statement, void* record) const
{
    const QList<RecordField>& fields = m_type->fields();
    for (const Column& column : m_columns) {
        if (column.field < 0)
            continue;
        const RecordField& field = fields.at(column.field);
        if (statement.storedAs(column.position) == SqlStatement::Stored::Null) {
            field.write(record, column.null);
            continue;
        }
        // A date or boolean column must not take the short way: direct() would hand over the bare
        // milliseconds, or 0 and 1, instead of the converted value.
        const QVariant fast =
            column.converted ? QVariant() : direct(statement, column.position, field.kind);
        if (fast.isValid())
            field.write(record, fast);
        else
            field.write(
                record,
                Records::fromJson(Records::toJson(value(statement, column.position)), field.type));
    }
}
