#pragma once

#include "core/records/RecordType.h"
#include "StatementCache.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>

class SqlConnection;
class SqlStatement;
class TableStatements;

// Stores records in the tables of one connection, by their RecordType. One table per record
// class: "id" integer primary key autoincrement, one column per stored field (column type by
// field kind), and the bookkeeping columns created_at and updated_at (dates, as milliseconds
// since the epoch) and marked_for_deletion (0 at insert). Nested records, lists and maps are
// stored whole in one text column (Records::toStoredText) and read back typed.
//
// A table is made ready at the first use of its class in an opening: created when missing,
// else every mapped column it lacks is added with ALTER TABLE, so a table written by an older
// record layout gains the new fields; columns the class no longer has are left alone.
class RecordMapper {
public:
    static inline const QString CREATED_AT = QStringLiteral("created_at");
    static inline const QString UPDATED_AT = QStringLiteral("updated_at");
    static inline const QString MARKED_FOR_DELETION = QStringLiteral("marked_for_deletion");

    enum class Failure {
        None,
        Database,  // the database refused a statement; the operation was rolled back
        NotOpen,   // no connection
        BadRecord, // the record class cannot be stored (RecordType::storageError)
    };
    struct Status {
        Failure failure = Failure::None;
        QString message;

        explicit operator bool() const { return failure == Failure::None; }
    };

    explicit RecordMapper(SqlConnection& connection);

    Status prepareTable(const RecordType& type);
    // Inserts a record whose id is 0 or below and writes the new id back; updates the row of a
    // positive id, or inserts the record under a new id when that row is gone. One transaction.
    Status save(void* record, const RecordType& type);
    // Saves every record as save() does, in list order, in one transaction: a failure rolls
    // the whole batch back (the table keeps its previous rows and new records keep id 0).
    Status saveAll(const QList<void*>& records, const RecordType& type);
    // saveAll, and every row of the table that is not one of the records deleted in the same
    // transaction: the table then holds exactly the records, with the ids they had.
    Status saveAllAlone(const QList<void*>& records, const RecordType& type);
    // Fills record from the row of that id; found tells whether there was one.
    Status find(const RecordType& type, int id, void* record, bool* found);
    // Every row not marked for deletion, in ascending id order; next() gives the record to fill.
    Status findAll(const RecordType& type, const std::function<void*()>& next);
    // The id of the first row findAll would give, or 0 when there is none.
    Status firstId(const RecordType& type, int* id);
    // Empties the table and inserts every record, in list order, in one transaction; each
    // record takes its new id. A failure rolls the whole batch back: the previous rows stay and
    // the records keep their ids.
    Status replaceAll(const RecordType& type, const QList<void*>& records);
    Status remove(const void* record, const RecordType& type);
    Status removeAll(const RecordType& type);

    // The column type of a field in mapper tables.
    static QString columnType(const RecordField& field);
    static QString createTableSql(const RecordType& type);
    // Whether a field of that kind is kept as one text column (nested records, lists, maps).
    static bool isStoredAsText(FieldKind kind);
    // A field's value in the form it is bound to its column, and back.
    static QVariant columnValue(const RecordField& field, const void* record);
    static QVariant fieldValue(const RecordField& field, const QVariant& stored);

private:
    Status ready(const RecordType& type);
    Status databaseFailure();
    Status insertGroups(const RecordType& type, const QList<void*>& records, qint64 now,
                        QList<int>& newIds);
    Status insertEach(const RecordType& type, const QList<void*>& records, qint64 now,
                      QList<int>& newIds);
    static bool bindInsertStamps(SqlStatement& insert, const TableStatements& table, qint64 now);
    Status batchFailure(const SqlStatement& statement);
    Status saveBatch(const QList<void*>& records, const RecordType& type, bool alone);
    // Inside an open transaction: deletes every row whose id is not kept.
    bool removeOthers(const RecordType& type, const QList<qint64>& kept);
    Status insert(void* record, const RecordType& type, qint64 now);
    Status update(void* record, const RecordType& type, qint64 now, bool* updated);
    Status readRows(const RecordType& type, const QString& where, const QVariantList& values,
                    const std::function<void*()>& next);

    SqlConnection& m_connection;
    QSet<QString> m_readyTables;
    // The statements of TableStatements, parsed once per connection: a bag saves all its lines
    // on every change, and its update and insert are used together.
    StatementCache m_updates;
    StatementCache m_inserts;
    StatementCache m_groupInserts;
    // The reads by id and in order, and the removal of one row.
    StatementCache m_reads;
    StatementCache m_removes;
};
