/*
 * Builds a table's three SQL texts from its record type's columns, and keeps one set per type for
 * the life of the process. The parameter numbers written here must match the positions the
 * header's accessors return, since callers bind by them. Names are quoted into the text; values
 * appear only as parameters.
 */
#include "TableStatements.h"

#include "RecordMapper.h"
#include "SqlConnection.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace {
QString q(const QString& identifier)
{
    return SqlConnection::quote(identifier);
}

// "?first,...": count numbered parameters from first on.
QString placeholders(int first, int count)
{
    QStringList marks;
    for (int i = first; i < first + count; ++i)
        marks.append(QLatin1Char('?') + QString::number(i));
    return marks.join(QLatin1Char(','));
}
} // namespace

const TableStatements& TableStatements::of(const RecordType& type)
{
    static QMutex lock;
    static std::unordered_map<const RecordType*, std::unique_ptr<const TableStatements>> known;
    // Held through construction too, so two threads asking first for the same type cannot both
    // build it. The map owns each object through a pointer, so the returned reference survives
    // later insertions.
    const QMutexLocker locked(&lock);
    std::unique_ptr<const TableStatements>& statements = known[&type];
    if (!statements)
        statements = std::make_unique<const TableStatements>(type);
    return *statements;
}

TableStatements::TableStatements(const RecordType& type)
    : m_columnCount(int(type.columns().size()))
{
    QStringList names;
    QStringList assignments;
    for (const RecordField& field : type.columns()) {
        names.append(q(field.column));
        // The size is read before the append, so the first column gets ?1 and the second ?2.
        assignments.append(q(field.column) + QStringLiteral(" = ?") +
                           QString::number(assignments.size() + 1));
    }
    const QString table = q(type.tableName());
    names << q(RecordMapper::CREATED_AT) << q(RecordMapper::UPDATED_AT)
          << q(RecordMapper::MARKED_FOR_DELETION);
    const QString columns = names.join(QLatin1Char(','));

    m_insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                   .arg(table, columns, placeholders(1, m_columnCount + 3));

    assignments.append(q(RecordMapper::UPDATED_AT) + QStringLiteral(" = ?") +
                       QString::number(updateUpdatedAt()));
    m_update = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?%4;")
                   .arg(table, assignments.join(QLatin1Char(',')), q(QStringLiteral("id")))
                   .arg(updateId());

    // The shared stamps take three parameters, leaving 996: 20 columns give min(64, 49) = 49 rows,
    // the last parameter being 983.
    m_rowsPerGroup =
        m_columnCount > 0 ? std::min(MAX_ROWS_PER_GROUP, (MAX_PARAMETERS - 3) / m_columnCount) : 1;
    QStringList rows;
    // With two columns, row 0 is (?4,?5,?1,?2,?3) and row 1 is (?6,?7,?1,?2,?3).
    for (int row = 0; row < m_rowsPerGroup; ++row)
        rows.append(QLatin1Char('(') + placeholders(groupRowFirst(row), m_columnCount) +
                    QStringLiteral(",?1,?2,?3)"));
    m_groupInsert = QStringLiteral("INSERT INTO %1 (%2) VALUES %3;")
                        .arg(table, columns, rows.join(QLatin1Char(',')));
}
