#include "RecordColumns.h"

#include "JsConv.h"
#include "Records.h"
#include "SqlStatement.h"

#include <QDateTime>

RecordColumns::RecordColumns(const SqlStatement& statement, const RecordType& type,
                             const QStringList& leftOut)
    : m_type(&type)
{
    for (int c = 0; c < statement.columnCount(); ++c) {
        Column column{c, statement.columnName(c), statement.declaredType(c).toLower()};
        const int field = type.fieldIndex(column.name);
        if (field >= 0 && !leftOut.contains(column.name) &&
            type.fields().at(field).property.isWritable())
            column.field = field;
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
    if (cell.metaType().id() != QMetaType::LongLong)
        return cell;
    const QString& declared = m_columns.at(position).declared;
    if (declared == QLatin1String("date"))
        return QDateTime::fromMSecsSinceEpoch(cell.toLongLong(), Qt::UTC);
    if (declared == QLatin1String("boolean"))
        return cell.toLongLong() != 0;
    return cell;
}

namespace {
// The stored value as the field takes it when the rule leaves it as it is: a text (not a null
// one) into a text field, a number into a number field (an integer cut to 32 bits as the rule cuts
// it). Invalid for every other pair, which goes the long way.
QVariant direct(const QVariant& cell, FieldKind kind)
{
    const int stored = cell.metaType().id();
    const bool number = stored == QMetaType::LongLong || stored == QMetaType::Double;
    if (kind == FieldKind::Text && stored == QMetaType::QString &&
        !static_cast<const QString*>(cell.constData())->isNull())
        return cell;
    if (kind == FieldKind::Real && number)
        return cell.toDouble();
    if (kind == FieldKind::Integer && number)
        return JsConv::toInt32(cell.toDouble());
    return {};
}
} // namespace

void RecordColumns::read(const SqlStatement& statement, void* record) const
{
    const QList<RecordField>& fields = m_type->fields();
    for (const Column& column : m_columns) {
        if (column.field < 0)
            continue;
        const RecordField& field = fields.at(column.field);
        const QVariant cell = value(statement, column.position);
        const bool plain =
            column.declared != QLatin1String("date") && column.declared != QLatin1String("boolean");
        const QVariant fast = plain ? direct(cell, field.kind) : QVariant();
        // A value read straight is never a null text, the one case write() takes care of.
        if (fast.isValid())
            field.property.writeOnGadget(record, fast);
        else
            field.write(record, Records::fromJson(Records::toJson(cell), field.type));
    }
}
