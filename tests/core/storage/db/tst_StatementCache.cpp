/*
 * Checks that StatementCache prepares a text once for an open connection and then hands out the
 * same statement again, reset and with nothing bound. Each test starts with a table t holding 1, 2
 * and 3, and most of the work goes through SELECT, whose parameter is the lowest value wanted. The
 * cache keeps ownership of its statements, so the tests ask for them anew after the connection or
 * the schema has changed.
 */
#include "core/storage/db/SqlConnection.h"
#include "core/storage/db/StatementCache.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

class tst_StatementCache : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aTextIsPreparedOnceAndHandedOutReset();
    void anotherConnectionDropsTheKeptStatements();
    void keptStatementsFollowSchemaChanges();
    void refusedTexts_data();
    void refusedTexts();
    void builtTextsDoNotPileUp();

private:
    QString path(const char* name) const { return m_storage->filePath(QLatin1String(name)); }
    static QList<int> valuesOf(SqlStatement& statement);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<SqlConnection> m_db;
    // Declared after the connection and so destroyed before it, the same order that cleanup()
    // follows.
    StatementCache m_cache;
};

const QString SELECT = QStringLiteral("SELECT v FROM t WHERE v >= ?1 ORDER BY v;");

void tst_StatementCache::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_db = std::make_unique<SqlConnection>();
    QVERIFY2(m_db->open(path("a.db")), qPrintable(m_db->lastError()));
    QVERIFY(m_db->execute(QStringLiteral("CREATE TABLE t (v integer);")));
    QVERIFY(m_db->execute(QStringLiteral("INSERT INTO t (v) VALUES (1), (2), (3);")));
}

void tst_StatementCache::cleanup()
{
    // The kept statements belong to the connection, so they go first; then the connection closes
    // its file, and only then is the folder removed.
    m_cache.clear();
    m_db.reset();
    m_storage.reset();
}

// Stops at the first step that gives no row, which may be the end or an error. It leaves the
// statement as it is, so the caller has to reset it before binding again.
QList<int> tst_StatementCache::valuesOf(SqlStatement& statement)
{
    QList<int> values;
    while (statement.step() == SqlStatement::Step::Row)
        values.append(statement.value(0).toInt());
    return values;
}

// A statement left half-stepped and bound comes back from the start, with nothing bound.
void tst_StatementCache::aTextIsPreparedOnceAndHandedOutReset()
{
    SqlStatement* first = m_cache.statement(m_db.get(), SELECT);
    QVERIFY(first);
    // Parameter 1 gets the value 2, so the rows would be 2 and 3. A single step stops at 2 and
    // leaves the statement in the middle of its result.
    QVERIFY(first->bindInteger(1, 2));
    QCOMPARE(first->step(), SqlStatement::Step::Row);
    QCOMPARE(first->value(0).toInt(), 2);

    SqlStatement* again = m_cache.statement(m_db.get(), SELECT);
    QCOMPARE(again, first);
    QCOMPARE(m_cache.size(), size_t(1));
    QCOMPARE(valuesOf(*again), QList<int>()); // NULL bound: no row is >= NULL
    again->reset();
    QVERIFY(again->bindInteger(1, 3));
    QCOMPARE(valuesOf(*again), QList<int>({3}));
}

void tst_StatementCache::anotherConnectionDropsTheKeptStatements()
{
    QVERIFY(m_cache.statement(m_db.get(), SELECT));
    m_db->close();
    // The text is still known to the cache, but its statement must not be handed out for a closed
    // connection.
    QVERIFY(!m_cache.statement(m_db.get(), SELECT));

    // The same SqlConnection object now has another file open, so its address alone doesn't show
    // the change. The value 7 is only in b.db, which proves where the statement reads.
    QVERIFY(m_db->open(path("b.db")));
    QVERIFY(m_db->execute(QStringLiteral("CREATE TABLE t (v integer);")));
    QVERIFY(m_db->execute(QStringLiteral("INSERT INTO t (v) VALUES (7);")));
    SqlStatement* statement = m_cache.statement(m_db.get(), SELECT);
    QVERIFY(statement);
    QCOMPARE(m_cache.size(), size_t(1));
    QVERIFY(statement->bindInteger(1, 0));
    QCOMPARE(valuesOf(*statement), QList<int>({7}));
}

// The table a kept statement reads may be dropped and made again (a catalogue reload).
void tst_StatementCache::keptStatementsFollowSchemaChanges()
{
    SqlStatement* statement = m_cache.statement(m_db.get(), SELECT);
    QVERIFY(statement);
    QVERIFY(statement->bindInteger(1, 0));
    QCOMPARE(valuesOf(*statement), QList<int>({1, 2, 3}));
    // SQLite refuses to drop a table that a statement is still reading; the reset makes sure that
    // no read is open.
    statement->reset();

    QVERIFY2(m_db->execute(QStringLiteral("DROP TABLE t;")), qPrintable(m_db->lastError()));
    // Column v moves from first to second place, so a statement that went by the old position
    // would return the text in w.
    QVERIFY(m_db->execute(QStringLiteral("CREATE TABLE t (w text, v integer);")));
    QVERIFY(m_db->execute(QStringLiteral("INSERT INTO t (w, v) VALUES ('x', 9);")));
    statement = m_cache.statement(m_db.get(), SELECT);
    QVERIFY(statement);
    QVERIFY(statement->bindInteger(1, 0));
    QCOMPARE(valuesOf(*statement), QList<int>({9}));
}

void tst_StatementCache::refusedTexts_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("open");
    QTest::newRow("no such table") << QStringLiteral("SELECT * FROM missing;") << true;
    // Each half is valid by itself, but one prepared statement holds only one, so the whole text
    // is refused and the second half isn't silently dropped.
    QTest::newRow("two statements") << QStringLiteral("SELECT 1; SELECT 2;") << true;
    QTest::newRow("closed connection") << SELECT << false;
}

void tst_StatementCache::refusedTexts()
{
    QFETCH(QString, sql);
    QFETCH(bool, open);
    if (!open)
        m_db->close();
    QVERIFY(!m_cache.statement(m_db.get(), sql));
    // A refused text takes up no place in the cache.
    QCOMPARE(m_cache.size(), size_t(0));
    QVERIFY(!m_cache.statement(nullptr, SELECT));
}

void tst_StatementCache::builtTextsDoNotPileUp()
{
    // Goes to three times the limit, so the cache has to let old statements go again and again.
    // Every text selects its own number, which shows that the statement returned belongs to the
    // text asked for.
    for (size_t i = 0; i < 3 * StatementCache::MAX_STATEMENTS; ++i) {
        SqlStatement* statement =
            m_cache.statement(m_db.get(), QStringLiteral("SELECT %1;").arg(i));
        QVERIFY(statement);
        QCOMPARE(statement->step(), SqlStatement::Step::Row);
        QCOMPARE(statement->value(0).toULongLong(), qulonglong(i));
        QVERIFY(m_cache.size() <= StatementCache::MAX_STATEMENTS);
    }
}

QTEST_MAIN(tst_StatementCache)
#include "tst_StatementCache.moc"
