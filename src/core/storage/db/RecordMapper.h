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
    Status run(const QString& sql, const QVariantList& values);
    // A record's column values in bound form, in column order.
    static QVariantList columnValues(const void* record, const RecordType& type);
    static QString insertSql(const RecordType& type);
    // The batch statements: each field as "@<field>" (bound by SqlRecordBinding), then the
    // numbered stamps from firstStamp on (created, updated, marked for deletion; an update's
    // updated stamp and then the id).
    static int firstStamp(const RecordType& type);
    static QString boundInsertSql(const RecordType& type);
    static QString boundUpdateSql(const RecordType& type);
    // A batch statement's text, built once per record class.
    static const QString& batchSql(QHash<const RecordType*, QString>& texts, const RecordType& type,
                                   QString (*make)(const RecordType& type));
    static QVariantList insertValues(const void* record, const RecordType& type, qint64 now);
    static QString updateSql(const RecordType& type);
    static QVariantList updateValues(const void* record, const RecordType& type, qint64 now);
    // SQLite 3.15 takes up to 999 parameters in one statement; a group of more rows than this
    // gains little and costs a long statement to parse.
    static constexpr int MAX_PARAMETERS = 999;
    static constexpr int MAX_ROWS_PER_INSERT = 64;
    // A list's insert by groups of rows: "INSERT … VALUES (…),(…)…" of rowsPerInsert rows, the
    // stamps ?1 to ?3 shared by all, row r's fields from 4 + r × fields on, in column order.
    static int rowsPerInsert(const RecordType& type);
    static QString insertRowsSql(const RecordType& type);
    Status insertGroups(const RecordType& type, const QList<void*>& records, qint64 now,
                        QList<int>& newIds);
    Status insertEach(const RecordType& type, const QList<void*>& records, qint64 now,
                      QList<int>& newIds);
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
    // A bag saves all its lines on every change: its statements are parsed once, one cache
    // for each kind, as both are used together.
    StatementCache m_batchUpdates;
    StatementCache m_batchInserts;
    QHash<const RecordType*, QString> m_updateTexts;
    QHash<const RecordType*, QString> m_insertTexts;
    StatementCache m_groupInserts;
    QHash<const RecordType*, QString> m_groupInsertTexts;
};
