/*
 * Looks a statement up by its text, prepares it on a miss and hands out a pointer into the map,
 * where adding other entries does not move it.
 */
#include "StatementCache.h"

#include "SqlConnection.h"

SqlStatement* StatementCache::statement(SqlConnection* db, const QString& sql)
{
    if (!db || !db->isOpen())
        return nullptr;
    if (db->handle() != m_connection) {
        clear();
        m_connection = db->handle();
    }
    auto found = m_statements.find(sql);
    if (found == m_statements.end()) {
        // The 33rd distinct text destroys the 32 kept statements before it is prepared itself.
        if (m_statements.size() >= MAX_STATEMENTS)
            m_statements.clear();
        SqlStatement prepared = db->prepare(sql);
        if (!prepared.isValid())
            return nullptr;
        found = m_statements.emplace(sql, std::move(prepared)).first;
    }
    SqlStatement& statement = found->second;
    statement.reset();
    statement.clearBindings();
    return &statement;
}

void StatementCache::clear()
{
    m_statements.clear();
    m_connection = nullptr;
}
