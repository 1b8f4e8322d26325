/*
 * Stores records of a RecordType in an SQLite table and reads them back. The public reads and
 * writes pass ready(), which creates or widens the table once per mapper, then mostly borrow a
 * kept prepared statement, bind it, run it and reset it for the next use. Writes of several steps
 * share one transaction, and a failure undoes it. Records receive new ids only after the commit,
 * so a failed write leaves them with the ids they had. An empty Status means success.
 */
#include "RecordMapper.h"

#include "core/records/Records.h"
#include "core/time/Clock.h"
#include "core/utils/Money.h"
#include "SqlConnection.h"
#include "SqlRecordBinding.h"
#include "TableStatements.h"

#include <QDateTime>
#include <QHash>
#include <QJsonValue>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {
using Status = RecordMapper::Status;
using Failure = RecordMapper::Failure;

QString q(const QString& identifier)
{
    return SqlConnection::quote(identifier);
}

// Brings a cell into the form the JSON typing rule reads. Bytes are taken as UTF-8 text, and
// whatever is not listed, NULL included, becomes a JSON null.
QJsonValue scalarJson(const QVariant& stored)
{
    switch (stored.metaType().id()) {
    case QMetaType::LongLong:
        return QJsonValue(stored.toLongLong());
    case QMetaType::Double:
        return stored.toDouble();
    case QMetaType::QString:
        return stored.toString();
    case QMetaType::QByteArray:
        return QString::fromUtf8(stored.toByteArray());
    default:
        return QJsonValue::Null;
    }
}

// The amount's exact decimal text, as the gateway's number reads ("19.99"); null when invalid.
// fieldValue reads it back through the JSON typing rule, which also takes a number from a
// column that was declared real.
QVariant moneyColumnValue(const QVariant& value)
{
    return value.value<Money>().toText();
}

// A text value that is the same text as kept (null apart from "") takes the kept one's
// characters; any other text is kept instead.
void shareText(QVariant& value, QString& kept)
{
    const QString* text = RecordField::valueIn<QString>(value);
    if (!text)
        return;
    // Only the latest text is kept, so sharing works between neighbours: for A, A, B, A the second
    // row shares with the first, while the fourth holds its own A.
    if (RecordField::sameText(*text, kept))
        value = kept;
    else
        kept = *text;
}

// Each stored field with the position of its column in the statement's rows (names compared
// as SQLite compares them, without case); fields without a column are left out.
QList<QPair<const RecordField*, int>> fieldColumns(const RecordType& type,
                                                   const SqlStatement& statement)
{
    QHash<QString, int> positions;
    for (int column = 0; column < statement.columnCount(); ++column)
        positions.insert(statement.columnName(column).toLower(), column);
    QList<QPair<const RecordField*, int>> result;
    for (const RecordField& field : type.fields()) {
        // The position -1 marks a field the rows have no column for; its member in the record is
        // then left untouched by readRows().
        const int column = positions.value(field.column.toLower(), -1);
        if (field.stored && column >= 0)
            result.append({&field, column});
    }
    return result;
}
} // namespace

RecordMapper::RecordMapper(SqlConnection& connection)
    : m_connection(connection)
{}

// columnValue() and fieldValue() both branch on this, so that what one writes as text the other
// reads back as text. A kind added here changes both directions at once.
bool RecordMapper::isStoredAsText(FieldKind kind)
{
    return kind == FieldKind::Record || kind == FieldKind::List || kind == FieldKind::Map ||
           kind == FieldKind::Value;
}

QString RecordMapper::columnType(const RecordField& field)
{
    // The names "date" and "boolean" matter beyond SQLite's own typing: RecordColumns looks at
    // them to turn stored integers back into moments and flags. Text, money and the structured
    // kinds fall to the default.
    switch (field.kind) {
    case FieldKind::Integer:
        return QStringLiteral("integer");
    case FieldKind::Real:
        return QStringLiteral("real");
    case FieldKind::Date:
        return QStringLiteral("date");
    case FieldKind::Flag:
        return QStringLiteral("boolean");
    default:
        return QStringLiteral("text");
    }
}

// A table that exists already is left as it is by this statement; prepareTable() then adds the
// columns it lacks. The id column is "autoincrement", so SQLite does not give the id of a deleted
// row to a later one.
QString RecordMapper::createTableSql(const RecordType& type)
{
    QStringList definitions{q(QStringLiteral("id")) +
                            QStringLiteral(" integer primary key autoincrement")};
    for (const RecordField& field : type.columns())
        definitions.append(q(field.column) + QLatin1Char(' ') + columnType(field));
    definitions.append(q(CREATED_AT) + QStringLiteral(" date"));
    definitions.append(q(UPDATED_AT) + QStringLiteral(" date"));
    definitions.append(q(MARKED_FOR_DELETION) + QStringLiteral(" boolean"));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2);")
        .arg(q(type.tableName()), definitions.join(QLatin1Char(',')));
}

QVariant RecordMapper::columnValue(const RecordField& field, const void* record)
{
    const QVariant value = field.read(record);
    if (field.kind == FieldKind::Money)
        return moneyColumnValue(value);
    // Structured values are written as one text by Records::toStoredText(); the other kinds go on
    // as the field gives them.
    return isStoredAsText(field.kind) ? QVariant(Records::toStoredText(value)) : value;
}

// The way back from columnValue(). Money needs no branch of its own: its decimal text goes through
// the same JSON rule as a number or a flag. For a structured kind a NULL cell is read as an empty
// text.
QVariant RecordMapper::fieldValue(const RecordField& field, const QVariant& stored)
{
    if (isStoredAsText(field.kind))
        return Records::fromStoredText(stored.isValid() ? stored.toString() : QString(),
                                       field.type);
    return Records::fromJson(scalarJson(stored), field.type);
}

Status RecordMapper::databaseFailure()
{
    // The error is copied before the rollback, which is a statement of its own and may replace the
    // connection's last error. The transaction is checked because begin() itself can be what
    // failed.
    const Status status{Failure::Database, m_connection.lastError()};
    if (m_connection.inTransaction())
        m_connection.rollback();
    return status;
}

// The gate before the table is used: an open connection, then a type that can be stored at all,
// then the table itself. A type with a storage error is refused before it reaches any SQL.
Status RecordMapper::ready(const RecordType& type)
{
    if (!m_connection.isOpen())
        return {Failure::NotOpen, QStringLiteral("the database is closed")};
    const QString error = type.storageError();
    if (!error.isEmpty())
        return {Failure::BadRecord, error};
    return prepareTable(type);
}

Status RecordMapper::prepareTable(const RecordType& type)
{
    if (!m_connection.isOpen())
        return {Failure::NotOpen, QStringLiteral("the database is closed")};
    // The table is checked once per mapper and name; later calls end here without touching the
    // database.
    if (m_readyTables.contains(type.tableName()))
        return {};
    // Creating and widening share one transaction, so a failure at the third added column takes
    // back the first two and a new table as well.
    if (!m_connection.begin() || !m_connection.execute(createTableSql(type)))
        return databaseFailure();
    QSet<QString> existing;
    // Names are compared in lower case because SQLite ignores case in them: adding "Name" beside
    // "name" would fail as a duplicate column.
    for (const SqlColumn& column : m_connection.columns(type.tableName()))
        existing.insert(column.name.toLower());
    QList<QPair<QString, QString>> wanted;
    for (const RecordField& field : type.columns())
        wanted.append({field.column, columnType(field)});
    wanted.append({CREATED_AT, QStringLiteral("date")});
    wanted.append({UPDATED_AT, QStringLiteral("date")});
    wanted.append({MARKED_FOR_DELETION, QStringLiteral("boolean")});
    // Columns are only ever added here. One that the type no longer has stays in the table with
    // its data, and one whose declared type differs keeps the old declaration.
    for (const auto& [column, columnType] : wanted) {
        if (existing.contains(column.toLower()))
            continue;
        const QString alter = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3;")
                                  .arg(q(type.tableName()), q(column), columnType);
        if (!m_connection.execute(alter))
            return databaseFailure();
        // Noted at once, so a name wanted twice is not added twice.
        existing.insert(column.toLower());
    }
    if (!m_connection.commit())
        return databaseFailure();
    // Marked ready only after the commit, so a failed preparation is tried again by the next call.
    m_readyTables.insert(type.tableName());
    return {};
}

// Adds one row and leaves the record's id alone; save() sets it after its commit. It opens no
// transaction of its own.
Status RecordMapper::insert(void* record, const RecordType& type, qint64 now)
{
    const TableStatements& table = TableStatements::of(type);
    SqlStatement* const statement = m_inserts.statement(&m_connection, table.insert());
    if (!statement)
        return {Failure::Database, m_connection.lastError()};
    const bool ran = bindInsertStamps(*statement, table, now) &&
                     SqlRecordBinding(type, 1).bind(*statement, static_cast<const void*>(record)) &&
                     statement->exec();
    // The reset runs whether or not the insert succeeded, since the same prepared statement serves
    // the next record.
    statement->reset();
    if (!ran)
        return {Failure::Database, statement->lastError()};
    return {};
}

// Succeeds even when no row has the record's id. That shows only in *updated, taken from the count
// of changed rows, and save() uses it to fall back to an insert. On failure *updated is not
// written.
Status RecordMapper::update(void* record, const RecordType& type, qint64 now, bool* updated)
{
    const TableStatements& table = TableStatements::of(type);
    SqlStatement* const statement = m_updates.statement(&m_connection, table.update());
    if (!statement)
        return {Failure::Database, m_connection.lastError()};
    const bool ran = statement->bindInteger(table.updateUpdatedAt(), now) &&
                     statement->bindInteger(table.updateId(), type.id(record)) &&
                     SqlRecordBinding(type, 1).bind(*statement, static_cast<const void*>(record)) &&
                     statement->exec();
    statement->reset();
    if (!ran)
        return {Failure::Database, statement->lastError()};
    *updated = m_connection.changes() > 0;
    return {};
}

bool RecordMapper::bindInsertStamps(SqlStatement& insert, const TableStatements& table, qint64 now)
{
    // The mark must be 0 and not left NULL: findAll() and firstId() ask for rows where it equals
    // 0, and a NULL equals nothing in SQL.
    return insert.bindInteger(table.insertCreatedAt(), now) &&
           insert.bindInteger(table.insertUpdatedAt(), now) &&
           insert.bindInteger(table.insertMarkedForDeletion(), 0);
}

Status RecordMapper::save(void* record, const RecordType& type)
{
    if (Status status = ready(type); !status)
        return status;
    if (!m_connection.begin())
        return databaseFailure();
    const qint64 now = Clock::current().nowMs();
    bool updated = false;
    // An id of 0 or less means a record not stored yet and skips the update. A record with id 7
    // keeps it if its row is there; if that row is gone, the update changes nothing, the insert
    // makes a new row, say 12, and the record becomes 12.
    Status status = type.id(record) > 0 ? update(record, type, now, &updated) : Status{};
    // A row deleted since the record was read: keep the record as a new row rather than lose it.
    if (status && !updated)
        status = insert(record, type, now);
    if (!status) {
        m_connection.rollback();
        return status;
    }
    // Means something only after an insert; following a plain update it can be the id of an
    // earlier row, which is why it is used only when updated is false.
    const qint64 newId = m_connection.lastInsertRowId();
    if (!m_connection.commit())
        return databaseFailure();
    if (!updated)
        type.setId(record, int(newId));
    return {};
}

Status RecordMapper::saveAll(const QList<void*>& records, const RecordType& type)
{
    return saveBatch(records, type, false);
}

Status RecordMapper::saveAllAlone(const QList<void*>& records, const RecordType& type)
{
    return saveBatch(records, type, true);
}

// Saves the records in one transaction, each by update or, failing a row to update, by insert.
// With alone set, the rows of the table that belong to none of the records are deleted before the
// commit.
Status RecordMapper::saveBatch(const QList<void*>& records, const RecordType& type, bool alone)
{
    if (Status status = ready(type); !status)
        return status;
    const TableStatements& table = TableStatements::of(type);
    // Both statements are fetched before begin(), so a failure here has no transaction to undo.
    SqlStatement* const updating = m_updates.statement(&m_connection, table.update());
    SqlStatement* const inserting = m_inserts.statement(&m_connection, table.insert());
    if (!updating || !inserting)
        return {Failure::Database, m_connection.lastError()};
    SqlStatement& update = *updating;
    SqlStatement& insert = *inserting;
    if (!m_connection.begin())
        return databaseFailure();
    // The stamps stay bound from row to row: a reset keeps what was bound.
    const qint64 now = Clock::current().nowMs();
    if (!update.bindInteger(table.updateUpdatedAt(), now))
        return batchFailure(update);
    if (!bindInsertStamps(insert, table, now))
        return batchFailure(insert);
    const SqlRecordBinding binding(type, 1);
    // New ids are given to the records only once the whole batch is in.
    QList<QPair<void*, qint64>> inserted;
    // The ids of the rows that hold the batch, for removeOthers(). Records with ids 3, 0 and 9,
    // where row 9 is gone and the inserts give 20 and 21, leave 3, 20 and 21 here.
    QList<qint64> kept;
    kept.reserve(records.size());
    for (void* record : records) {
        const int id = type.id(record);
        bool updated = false;
        if (id > 0) {
            const bool ran = binding.bind(update, static_cast<const void*>(record)) &&
                             update.bindInteger(table.updateId(), id) && update.exec();
            // Reset before the result is looked at, so the statement can be bound again for the
            // next record; SQLite refuses new values for a statement still in a run.
            update.reset();
            if (!ran)
                return batchFailure(update);
            updated = m_connection.changes() > 0;
        }
        if (updated) {
            kept.append(id);
            continue;
        }
        const bool ran = binding.bind(insert, static_cast<const void*>(record)) && insert.exec();
        insert.reset();
        if (!ran)
            return batchFailure(insert);
        inserted.append({record, m_connection.lastInsertRowId()});
        kept.append(inserted.last().second);
    }
    // Still inside the transaction: if the deletion fails, the saved rows are undone with it and
    // the table is as before.
    if (alone && !removeOthers(type, kept))
        return databaseFailure();
    if (!m_connection.commit())
        return databaseFailure();
    for (const auto& [record, id] : inserted)
        type.setId(record, int(id));
    return {};
}

// The ids are the table's own integers, written into the statement as numbers.
bool RecordMapper::removeOthers(const RecordType& type, const QList<qint64>& kept)
{
    // With no ids the condition becomes "NOT IN ()", which SQLite accepts and which holds for each
    // row, so saving an empty batch alone empties the table.
    QStringList ids;
    ids.reserve(kept.size());
    for (qint64 id : kept)
        ids.append(QString::number(id));
    return m_connection.execute(
        QStringLiteral("DELETE FROM %1 WHERE %2 NOT IN (%3);")
            .arg(q(type.tableName()), q(QStringLiteral("id")), ids.join(QLatin1Char(','))));
}

// For use within an open transaction only, as it rolls back without asking. The text comes from
// the statement that failed and is copied before the rollback.
Status RecordMapper::batchFailure(const SqlStatement& statement)
{
    const Status status{Failure::Database, statement.lastError()};
    m_connection.rollback();
    return status;
}

// Runs a SELECT and fills one record per row. The text of where goes into the SQL as it stands, so
// changing values belong in values, as ?1 and so on; that also keeps the SQL text the same and
// lets one prepared statement serve repeated lookups.
Status RecordMapper::readRows(const RecordType& type, const QString& where,
                              const QVariantList& values, const std::function<void*()>& next)
{
    if (Status status = ready(type); !status)
        return status;
    const QString sql = QStringLiteral("SELECT * FROM %1 %2;").arg(q(type.tableName()), where);
    // Kept prepared: a bag looks a line up by id on every change of a quantity.
    SqlStatement* const prepared = m_reads.statement(&m_connection, sql);
    if (!prepared)
        return {Failure::Database, m_connection.lastError()};
    SqlStatement& statement = *prepared;
    if (!statement.bindAll(values))
        return {Failure::Database, statement.lastError()};
    // Named once the first row is in: a kept statement is made anew by its first step after the
    // table changed, and its columns may have changed with it.
    QList<QPair<const RecordField*, int>> columns;
    SqlStatement::Step step = statement.step();
    if (step == SqlStatement::Step::Row)
        columns = fieldColumns(type, statement);
    // Per column, the text of the row before: rows that repeat it share it, as copies of one
    // text do, instead of each holding its own.
    QList<QString> before(columns.size());
    for (; step == SqlStatement::Step::Row; step = statement.step()) {
        // Asked for once per row, and the fields are written before it is asked again, so the
        // pointer need hold only until then.
        void* record = next();
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const auto& [field, column] = columns.at(i);
            QVariant value = fieldValue(*field, statement.value(column));
            if (field->kind == FieldKind::Text)
                shareText(value, before[i]);
            field->write(record, value);
        }
    }
    // The loop ends at the last row or at an error. After an error the records already handed out
    // stay filled, so the caller must go by the Status and not by what arrived.
    const Status status = step == SqlStatement::Step::Error
                              ? Status{Failure::Database, statement.lastError()}
                              : Status{};
    statement.reset();
    return status;
}

Status RecordMapper::find(const RecordType& type, int id, void* record, bool* found)
{
    *found = false;
    // Success with *found false means there is no such row, and the record is untouched. Only the
    // id is compared, so unlike findAll() this also finds a row marked for deletion.
    return readRows(type, QStringLiteral("WHERE %1 = ?1").arg(q(QStringLiteral("id"))), {id},
                    [&]() {
                        *found = true;
                        return record;
                    });
}

Status RecordMapper::findAll(const RecordType& type, const std::function<void*()>& next)
{
    // Ordering by id gives the rows in the order they were inserted, since new ids grow.
    const QString where = QStringLiteral("WHERE %1 = 0 ORDER BY %2")
                              .arg(q(MARKED_FOR_DELETION), q(QStringLiteral("id")));
    return readRows(type, where, {}, next);
}

Status RecordMapper::firstId(const RecordType& type, int* id)
{
    *id = 0;
    if (Status status = ready(type); !status)
        return status;
    // The lowest id among the rows not marked for deletion; *id stays 0 when there is none.
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 0 ORDER BY %1 LIMIT 1;")
            .arg(q(QStringLiteral("id")), q(type.tableName()), q(MARKED_FOR_DELETION));
    const SqlResult result = m_connection.query(sql);
    if (!result)
        return {Failure::Database, result.error};
    if (result.hasData())
        *id = result.data.first().toMap().value(QStringLiteral("id")).toInt();
    return {};
}

Status RecordMapper::remove(const void* record, const RecordType& type)
{
    if (Status status = ready(type); !status)
        return status;
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?1;")
                            .arg(q(type.tableName()), q(QStringLiteral("id")));
    SqlStatement* const statement = m_removes.statement(&m_connection, sql);
    if (!statement)
        return databaseFailure();
    // A record whose id has no row deletes nothing and still succeeds. The record itself keeps its
    // id.
    const bool ran = statement->bindInteger(1, type.id(record)) && statement->exec();
    statement->reset();
    if (!ran) {
        const Status status{Failure::Database, statement->lastError()};
        // No transaction is opened here, but the caller may have one, and a failure rolls that
        // back whole.
        if (m_connection.inTransaction())
            m_connection.rollback();
        return status;
    }
    return {};
}

// A list replaced whole goes in by groups of rows, one statement run per group, then the rest
// one run per row; one prepared statement serves each, and each row binds its values by
// position, straight from the record's members.
Status RecordMapper::replaceAll(const RecordType& type, const QList<void*>& records)
{
    if (Status status = ready(type); !status)
        return status;
    // The old rows go in the same transaction that brings the new ones, so a failure at any insert
    // brings the old list back.
    if (!m_connection.begin() ||
        !m_connection.execute(QStringLiteral("DELETE FROM %1;").arg(q(type.tableName()))))
        return databaseFailure();
    const qint64 now = Clock::current().nowMs();
    // One id per record in the same order, filled by insertGroups() and continued by insertEach().
    // With 50 rows per group and 120 records, two runs add 100 ids and the last 20 records go in
    // singly.
    QList<int> newIds;
    newIds.reserve(records.size());
    if (Status status = insertGroups(type, records, now, newIds); !status)
        return status;
    if (Status status = insertEach(type, records, now, newIds); !status)
        return status;
    if (!m_connection.commit())
        return databaseFailure();
    for (qsizetype i = 0; i < records.size(); ++i)
        type.setId(records.at(i), newIds.at(i));
    return {};
}

// A table whose ids are never reused keeps its last id aside, which every run of an insert
// reads and writes: one run per row of a list of thousands spent a fifth of its store on that.
// The rows of one run take consecutive ids, in order.
Status RecordMapper::insertGroups(const RecordType& type, const QList<void*>& records, qint64 now,
                                  QList<int>& newIds)
{
    const TableStatements& table = TableStatements::of(type);
    const int rows = table.rowsPerGroup();
    // A group of one row saves nothing, and a list shorter than a group is left whole to
    // insertEach().
    if (rows < 2 || records.size() < rows)
        return {};
    SqlStatement* const prepared = m_groupInserts.statement(&m_connection, table.groupInsert());
    if (!prepared)
        return databaseFailure();
    SqlStatement& insert = *prepared;
    // The two stamps and the deletion mark are bound once and stay bound for each run; only the
    // record values change between groups.
    if (!insert.bindInteger(1, now) || !insert.bindInteger(2, now) || !insert.bindInteger(3, 0))
        return batchFailure(insert);
    std::vector<SqlRecordBinding> bindings;
    bindings.reserve(rows);
    // One binding per row of the group, each starting at that row's first parameter.
    for (int row = 0; row < rows; ++row)
        bindings.emplace_back(type, table.groupRowFirst(row));
    // Stops before a group that would be incomplete; the remainder is what insertEach() picks up.
    for (qsizetype first = 0; first + rows <= records.size(); first += rows) {
        for (int row = 0; row < rows; ++row) {
            if (!bindings[row].bind(insert, static_cast<const void*>(records.at(first + row))))
                return batchFailure(insert);
        }
        if (!insert.exec())
            return batchFailure(insert);
        insert.reset();
        const qint64 last = m_connection.lastInsertRowId();
        // SQLite reports only the id of the last row, so the others are counted back: with last
        // 250 and 4 rows, the ids are 247, 248, 249 and 250.
        for (int row = 0; row < rows; ++row)
            newIds.append(int(last - rows + 1 + row));
    }
    return {};
}

// The records from newIds.size() on, one statement run each.
Status RecordMapper::insertEach(const RecordType& type, const QList<void*>& records, qint64 now,
                                QList<int>& newIds)
{
    if (newIds.size() == records.size())
        return {};
    const TableStatements& table = TableStatements::of(type);
    SqlStatement* const prepared = m_inserts.statement(&m_connection, table.insert());
    if (!prepared)
        return databaseFailure();
    SqlStatement& insert = *prepared;
    const SqlRecordBinding binding(type, 1);
    if (!bindInsertStamps(insert, table, now))
        return batchFailure(insert);
    // Starts where the groups ended, which is right only because newIds holds exactly one id for
    // each record already in.
    for (qsizetype i = newIds.size(); i < records.size(); ++i) {
        if (!binding.bind(insert, static_cast<const void*>(records.at(i))) || !insert.exec())
            return batchFailure(insert);
        insert.reset();
        newIds.append(int(m_connection.lastInsertRowId()));
    }
    return {};
}

// Empties the table but keeps it and its columns. Ids go on from the last one used, as SQLite
// keeps the counter of an autoincrement table when its rows are deleted.
Status RecordMapper::removeAll(const RecordType& type)
{
    if (Status status = ready(type); !status)
        return status;
    if (!m_connection.execute(QStringLiteral("DELETE FROM %1;").arg(q(type.tableName()))))
        return databaseFailure();
    return {};
}
