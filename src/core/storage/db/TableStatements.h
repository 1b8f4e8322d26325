#pragma once

#include "core/records/RecordType.h"

#include <QString>

// The statements RecordMapper stores a record class's rows with, written once per class from
// its RecordType. Each record fills the stored columns other than id (RecordType::columns), in
// that order, bound by position (SqlRecordBinding(type, first)); the bookkeeping stamps follow:
// - insert: the columns at 1 to n, then created at, updated at and marked for deletion;
// - update: the columns at 1 to n, then updated at, then the row's id;
// - grouped insert: rowsPerGroup() rows in one statement, sharing the stamps at 1 to 3, row r's
//   columns from groupRowFirst(r) on.
class TableStatements {
public:
    // The description of the type's table, made at the first call; never freed.
    static const TableStatements& of(const RecordType& type);

    explicit TableStatements(const RecordType& type);

    // How many parameters a record fills (n).
    int columnCount() const { return m_columnCount; }

    const QString& insert() const { return m_insert; }
    int insertCreatedAt() const { return m_columnCount + 1; }
    int insertUpdatedAt() const { return m_columnCount + 2; }
    int insertMarkedForDeletion() const { return m_columnCount + 3; }

    const QString& update() const { return m_update; }
    int updateUpdatedAt() const { return m_columnCount + 1; }
    int updateId() const { return m_columnCount + 2; }

    const QString& groupInsert() const { return m_groupInsert; }
    // Below 2 when the rows are better inserted one by one.
    int rowsPerGroup() const { return m_rowsPerGroup; }
    int groupRowFirst(int row) const { return 4 + row * m_columnCount; }

private:
    // SQLite takes up to 999 parameters in one statement; a group of more rows than this gains
    // little and costs a long statement to parse.
    static constexpr int MAX_PARAMETERS = 999;
    static constexpr int MAX_ROWS_PER_GROUP = 64;

    int m_columnCount = 0;
    int m_rowsPerGroup = 1;
    QString m_insert;
    QString m_update;
    QString m_groupInsert;
};
