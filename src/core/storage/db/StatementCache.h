#pragma once

#include "SqlStatement.h"

#include <QString>

#include <map>

class SqlConnection;

// Prepared statements kept by their text for one connection, so a statement run once per row
// or per keystroke is parsed once. A statement is handed out reset and without bindings; it is
// only valid until the next call. Another connection (a database closed and opened again)
// drops every kept statement first. Not thread-safe, like the connection.
class StatementCache {
public:
    // More distinct texts than this means the texts are built, not fixed: the cache starts over.
    static constexpr size_t MAX_STATEMENTS = 32;

    // The statement of that text on db; nullptr when db is null or the text does not prepare
    // (db->lastError() says why).
    SqlStatement* statement(SqlConnection* db, const QString& sql);
    void clear();
    size_t size() const { return m_statements.size(); }

private:
    std::map<QString, SqlStatement> m_statements;
    const void* m_connection = nullptr;
};
