#pragma once

#include "SqlResult.h"
#include "SqlStatement.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

struct sqlite3;

// How a database file is opened.
struct SqlOpenOptions {
    // Empty: a plain SQLite file. Otherwise the key bytes handed to sqlite3_key as they are;
    // SQLCipher derives the cipher key from them (PBKDF2), whatever their form. Never a
    // "x'…'" text: SQLCipher takes only exactly 64 or 96 hex digits there as a raw key.
    QByteArray key;
    // Cipher settings, applied right after the key on every open (SQLCipher keeps none of them
    // in the file); 0 leaves the library's default. Only used with a key.
    int cipherPageSize = 0;
    int kdfIterations = 0;
    // Also pins the forms the file's pages were written in by SQLCipher 3: an HMAC on every page,
    // HMAC-SHA1 for it and PBKDF2-HMAC-SHA1 for the key, with two rounds for the HMAC key. A
    // later SQLCipher, whose defaults differ, then still reads the file; SQLCipher 3 has no
    // choice of algorithm and passes over those two settings.
    bool pinSqlCipher3Forms = false;
    // How long a statement waits for a lock held elsewhere; below 0: the setting
    // "dbBusyTimeoutMs".
    int busyTimeoutMs = -1;
    // Commits go to a write-ahead log beside the file, synced once per commit (synchronous
    // FULL keeps every commit on power loss) instead of the rollback journal's several syncs
    // and its file created and deleted each time. The log is folded back into the file at
    // checkpoints and when the last connection closes.
    bool writeAheadLog = false;
};

// A column of a table, as PRAGMA table_info gives it.
struct SqlColumn {
    QString name;
    QString type;
    bool primaryKey = false;
};

// One open SQLite/SQLCipher database (RAII over sqlite3): statements, transactions and schema
// reads. Not thread-safe; each thread opens its own connection.
class SqlConnection {
public:
    SqlConnection() = default;
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // Opens (creating when missing) the file. With a key, the key is proven by a first read:
    // a wrong key or a damaged file fails here, not at the first query.
    bool open(const QString& path, const SqlOpenOptions& options = {});
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }
    QString lastError() const { return m_error; }
    sqlite3* handle() const { return m_db; }
    // Whether commits go to a write-ahead log (asked for, and the file system allows it).
    bool hasWriteAheadLog() const { return m_writeAheadLog; }
    // With a write-ahead log only: false lets commits end without waiting for the disk (an
    // app crash still keeps them; a power loss may lose those since the last synced one), true
    // syncs every commit again. False when the level stays as it is.
    bool setSyncedCommits(bool synced);

    // One statement; text after it other than blanks and ";" is refused.
    SqlStatement prepare(const QString& sql);
    // Runs one statement with its named values; rows are ignored.
    bool execute(const QString& sql, const QVariantMap& values = {});
    // Runs one statement with its named values and returns its rows.
    SqlResult query(const QString& sql, const QVariantMap& values = {});
    // Runs a prepared statement to the end, collecting its rows.
    SqlResult run(SqlStatement& statement);

    // Encrypts the open file under a new key in place (sqlite3_rekey, as PRAGMA rekey); the
    // cipher settings stay. False, with lastError(), when the file keeps its old key.
    bool rekey(const QByteArray& key);

    bool begin();
    bool commit();
    bool rollback();
    bool inTransaction() const;
    qint64 lastInsertRowId() const;
    int changes() const;

    QStringList tableNames();
    bool hasTable(const QString& table);
    QList<SqlColumn> columns(const QString& table);

    // An identifier in double quotes, inner quotes doubled.
    static QString quote(const QString& identifier);

private:
    bool fail(const QString& what);
    bool applyKey(const SqlOpenOptions& options);
    bool pinSqlCipher3Forms();
    bool useWriteAheadLog();

    sqlite3* m_db = nullptr;
    QString m_path;
    QString m_error;
    bool m_writeAheadLog = false;
};
