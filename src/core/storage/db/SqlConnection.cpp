/*
 * Owns one SQLite handle and runs SQL on it, with optional SQLCipher encryption and write-ahead
 * logging. Opening sets the busy timeout, then the key, then the journal, and a failure at any of
 * these steps closes the handle again. Text statements go from prepare() through binding to run(),
 * which collects the rows; execute() is the same path with the rows dropped. Failures are reported
 * by return value, with the reason left in m_error.
 */
#include "SqlConnection.h"

#include "core/config/Settings.h"

#include <QFile>

#include <sqlite3.h>

namespace {
constexpr int DEFAULT_BUSY_TIMEOUT_MS = 5000;

// Tells whether the text after the first statement holds nothing more to run. For "SELECT 1; ;"
// the rest is " ;" and passes; for "SELECT 1; DELETE FROM t" it stops at the D. A trailing SQL
// comment also counts as more text.
bool onlyBlanks(const char* tail)
{
    for (; tail && *tail; ++tail) {
        if (*tail != ';' && !QChar::isSpace(uchar(*tail)))
            return false;
    }
    return true;
}
} // namespace

SqlConnection::~SqlConnection()
{
    close();
}

bool SqlConnection::fail(const QString& what)
{
    // sqlite3_errmsg describes the latest call on the handle, so this must run right after the
    // failing call and before close().
    m_error = m_db ? what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(m_db)) : what;
    return false;
}

bool SqlConnection::open(const QString& path, const SqlOpenOptions& options)
{
    close();
    m_error.clear();
    sqlite3* db = nullptr;
    // A connection serves one thread, so the library's per-connection lock, taken on every
    // call (each column of each row read), only costs.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    // SQLite usually hands back a handle even when opening fails. Storing it before the check lets
    // fail() read its message and close() release it.
    m_db = db;
    m_path = path;
    if (rc != SQLITE_OK) {
        fail(QStringLiteral("open %1").arg(path));
        close();
        return false;
    }
    // A negative option means "use the setting"; 0 is a real value and makes a locked database
    // fail at once instead of waiting.
    const int busy =
        options.busyTimeoutMs >= 0
            ? options.busyTimeoutMs
            : Settings::integer(QStringLiteral("dbBusyTimeoutMs"), DEFAULT_BUSY_TIMEOUT_MS);
    sqlite3_busy_timeout(m_db, busy);
    // Compaction runs only when asked for (vacuumDb); this holds for files created from now on.
    if ((!options.key.isEmpty() && !applyKey(options)) ||
        !execute(QStringLiteral("PRAGMA auto_vacuum = NONE;")) ||
        (options.writeAheadLog && !useWriteAheadLog())) {
        const QString error = m_error;
        close();
        m_error = error;
        return false;
    }
    return true;
}

// A file system without shared memory keeps the rollback journal; the file still opens.
bool SqlConnection::useWriteAheadLog()
{
    const SqlResult mode = query(QStringLiteral("PRAGMA journal_mode = WAL;"));
    if (!mode.ok)
        return false;
    m_writeAheadLog = mode.hasData() &&
                      mode.data.first().toMap().value(QStringLiteral("journal_mode")).toString() ==
                          QLatin1String("wal");
    return execute(QStringLiteral("PRAGMA synchronous = FULL;"));
}

bool SqlConnection::setSyncedCommits(bool synced)
{
    // With the rollback journal the setting stays FULL. Under WAL, NORMAL skips the sync at each
    // commit: a power cut may lose the latest commits but does not corrupt the file.
    if (!m_writeAheadLog)
        return false;
    return execute(synced ? QStringLiteral("PRAGMA synchronous = FULL;")
                          : QStringLiteral("PRAGMA synchronous = NORMAL;"));
}

bool SqlConnection::applyKey(const SqlOpenOptions& options)
{
    if (sqlite3_key(m_db, options.key.constData(), int(options.key.size())) != SQLITE_OK)
        return fail(QStringLiteral("key"));
    // The cipher settings must follow the key and precede the first read, when SQLCipher derives
    // its key from them. Values of 0 or below keep the library's defaults.
    if (options.cipherPageSize > 0 &&
        !execute(QStringLiteral("PRAGMA cipher_page_size = %1;").arg(options.cipherPageSize)))
        return false;
    if (options.kdfIterations > 0 &&
        !execute(QStringLiteral("PRAGMA kdf_iter = %1;").arg(options.kdfIterations)))
        return false;
    if (options.pinSqlCipher3Forms && !pinSqlCipher3Forms())
        return false;
    // SQLCipher accepts any key and fails only at the first read, so read now.
    if (!execute(QStringLiteral("SELECT count(*) FROM sqlite_master;"))) {
        m_error = QStringLiteral("the database cannot be read with this key: ") + m_error;
        return false;
    }
    return true;
}

bool SqlConnection::pinSqlCipher3Forms()
{
    // Selects the SHA-1 based HMAC and key derivation, where SQLCipher 4 defaults to SHA-512. A
    // file written with one set cannot be read with the other.
    for (const char* pragma : {"PRAGMA cipher_use_hmac = ON;", "PRAGMA fast_kdf_iter = 2;",
                               "PRAGMA cipher_hmac_algorithm = HMAC_SHA1;",
                               "PRAGMA cipher_kdf_algorithm = PBKDF2_HMAC_SHA1;"}) {
        if (!execute(QString::fromLatin1(pragma)))
            return false;
    }
    return true;
}

bool SqlConnection::rekey(const QByteArray& key)
{
    if (!m_db || key.isEmpty()) {
        m_error = QStringLiteral("rekey: no open database or no key");
        return false;
    }
    if (sqlite3_rekey(m_db, key.constData(), int(key.size())) != SQLITE_OK)
        return fail(QStringLiteral("rekey"));
    return true;
}

void SqlConnection::close()
{
    // sqlite3_close_v2 puts off the real closing while statements are still unfinalized, so a
    // statement may outlive this call. Repeated calls are harmless, as the handle is null after
    // the first.
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_writeAheadLog = false;
}

SqlStatement SqlConnection::prepare(const QString& sql)
{
    if (!m_db) {
        m_error = QStringLiteral("the database is closed");
        return {};
    }
    // The tail pointer set by the library points into this buffer, so the buffer must live until
    // onlyBlanks() has run.
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &statement, &tail) !=
        SQLITE_OK) {
        fail(QStringLiteral("prepare"));
        return {};
    }
    SqlStatement prepared(m_db, statement);
    // Blank text or a lone comment prepares without an error but yields no statement.
    if (!statement) {
        m_error = QStringLiteral("no statement in the text");
        return {};
    }
    if (!onlyBlanks(tail)) {
        m_error = QStringLiteral("only one statement may be run at a time");
        return {};
    }
    return prepared;
}

bool SqlConnection::execute(const QString& sql, const QVariantMap& values)
{
    return query(sql, values).ok;
}

SqlResult SqlConnection::query(const QString& sql, const QVariantMap& values)
{
    SqlStatement statement = prepare(sql);
    if (!statement.isValid())
        return SqlResult::failure(m_error);
    if (!statement.bindAll(values)) {
        m_error = statement.lastError();
        return SqlResult::failure(m_error);
    }
    return run(statement);
}

SqlResult SqlConnection::run(SqlStatement& statement)
{
    SqlResult result;
    // The first step executes the statement; those that return no rows are done here and skip the
    // loop. All rows are held in memory, and an error partway discards the ones already read.
    SqlStatement::Step step = statement.step();
    for (; step == SqlStatement::Step::Row; step = statement.step())
        result.data.append(statement.row());
    if (step == SqlStatement::Step::Error) {
        m_error = statement.lastError();
        return SqlResult::failure(m_error);
    }
    result.ok = true;
    // SQLite keeps both numbers from the last statement that set them. After a SELECT they still
    // describe an earlier write, so they mean something only after an INSERT, UPDATE or DELETE.
    result.lastInsertRowId = lastInsertRowId();
    result.rowsAffected = changes();
    return result;
}

bool SqlConnection::begin()
{
    return execute(QStringLiteral("BEGIN;"));
}

bool SqlConnection::commit()
{
    return execute(QStringLiteral("COMMIT;"));
}

bool SqlConnection::rollback()
{
    return execute(QStringLiteral("ROLLBACK;"));
}

bool SqlConnection::inTransaction() const
{
    // SQLite turns autocommit off at BEGIN and on again at COMMIT or ROLLBACK, and also when an
    // error makes it roll back by itself. Asking the library therefore stays right where a flag of
    // our own would not.
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

qint64 SqlConnection::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int SqlConnection::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

QStringList SqlConnection::tableNames()
{
    QStringList names;
    const SqlResult result =
        query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;"));
    for (const QVariant& row : result.data)
        names.append(row.toMap().value(QStringLiteral("name")).toString());
    return names;
}

bool SqlConnection::hasTable(const QString& table)
{
    const SqlResult result =
        query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = @name;"),
              {{QStringLiteral("name"), table}});
    return result.hasData();
}

QList<SqlColumn> SqlConnection::columns(const QString& table)
{
    QList<SqlColumn> result;
    const SqlResult info = query(QStringLiteral("PRAGMA table_info(%1);").arg(quote(table)));
    for (const QVariant& row : info.data) {
        const QVariantMap column = row.toMap();
        // pk is 0 outside the primary key and otherwise the column's position in it from 1, so
        // each column of a compound key is marked.
        result.append({column.value(QStringLiteral("name")).toString(),
                       column.value(QStringLiteral("type")).toString(),
                       column.value(QStringLiteral("pk")).toInt() > 0});
    }
    return result;
}

QString SqlConnection::quote(const QString& identifier)
{
    QString quoted = identifier;
    // Doubling inner quotes keeps the name a single identifier: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
