/*
 * Exercises SqlConnection and SqlStatement against a real SQLite file: binding, reading back,
 * rejected statements, schema queries and lock waiting. Values travel either through execute() and
 * query() with a map of named parameters, or through a prepared statement that is bound, run and
 * reset by hand. The tests that reuse one statement check that a position holds the latest
 * accepted value, and most of them read the table back through storedValues(). init() gives each
 * run its own database and cleanup() takes it down.
 */
#include "core/storage/db/SqlConnection.h"
#include "support/TempAppStorage.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QPointF>
#include <QTest>

// Qt Test pairs a test with its table by name, the table slot ending in _data, so both must be
// renamed together. init() and cleanup() run around each data row, so no row sees values stored by
// another.
class tst_SqlConnection : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void boundValuesAreStoredLiterally_data();
    void boundValuesAreStoredLiterally();
    void bindsEveryValueKind();
    void aPositionHoldsWhatWasBoundLast_data();
    void aPositionHoldsWhatWasBoundLast();
    void typedBindsStoreWhatWasBoundLast_data();
    void typedBindsStoreWhatWasBoundLast();
    void aRefusedBindIsBoundAgainOnRetry_data();
    void aRefusedBindIsBoundAgainOnRetry();
    void aRefusedIntegerIsBoundAgainOnRetry();
    void namedParametersInEveryForm();
    void refusesASecondStatement();
    void failedQueryDiffersFromEmptyResult();
    void quotesIdentifiers();
    void readsTheSchema();
    void waitsForALockUpToTheBusyTimeout();

private:
    // Valid once init() has set m_storage. The lock test opens further connections on this same
    // path.
    QString path() const { return m_storage->filePath(QStringLiteral("test.db")); }
    // Each row's value as "<type> <value>", in insertion order.
    QStringList storedValues() const;

    // Declared before m_db, so that the connection is destroyed first even without cleanup().
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<SqlConnection> m_db;
};

// typeof() names the storage class, which tells integer 7 from text "7". Joining with NULL would
// make the whole result NULL, so ifnull() puts an empty text there; a null value therefore reads
// "null " with a trailing space.
QStringList tst_SqlConnection::storedValues() const
{
    const SqlResult read =
        m_db->query(QStringLiteral("SELECT typeof(v) || ' ' || ifnull(v, '') AS r FROM t "
                                   "ORDER BY id;"));
    QStringList rows;
    for (const QVariant& row : read.data)
        rows.append(row.toMap().value(QStringLiteral("r")).toString());
    return rows;
}

// A failed check here makes Qt Test skip the test function, so the tests can rely on an open
// connection and both tables.
void tst_SqlConnection::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_db = std::make_unique<SqlConnection>();
    QVERIFY2(m_db->open(path()), qPrintable(m_db->lastError()));
    // Column v has no declared type, so SQLite applies no affinity and keeps the storage class
    // that was bound. A typed column could turn text "7" into a number and hide a wrong bind.
    QVERIFY(
        m_db->execute(QStringLiteral("CREATE TABLE t (id integer primary key, name text, v);")));
    // This table is what the DROP TABLE texts in the tests aim at; its survival shows that they
    // did not run.
    QVERIFY(m_db->execute(QStringLiteral("CREATE TABLE UserVO_Tbl (id integer);")));
}

void tst_SqlConnection::cleanup()
{
    // The connection goes first, while the storage holding its file still exists.
    m_db.reset();
    m_storage.reset();
}

// Texts that would change the statement, or be taken for parameters, if they were pasted into the
// SQL instead of bound.
void tst_SqlConnection::boundValuesAreStoredLiterally_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("closing quote and drop") << QStringLiteral("x'); DROP TABLE UserVO_Tbl;--");
    QTest::newRow("double quote") << QStringLiteral("\"; DELETE FROM t; --");
    QTest::newRow("parameter marker") << QStringLiteral("@name :v $v ?1");
    QTest::newRow("non-latin") << QStringLiteral("Ünïcödé ✓ שלום");
}

void tst_SqlConnection::boundValuesAreStoredLiterally()
{
    QFETCH(QString, value);
    // The key is given without its marker here and as "@name" in the query below; both forms must
    // reach the parameter.
    QVERIFY(m_db->execute(QStringLiteral("INSERT INTO t (name) VALUES (@name);"),
                          {{QStringLiteral("name"), value}}));
    const SqlResult read = m_db->query(QStringLiteral("SELECT name FROM t WHERE name = @name;"),
                                       {{QStringLiteral("@name"), value}});
    QVERIFY(read);
    QCOMPARE(read.data.size(), 1);
    QCOMPARE(read.data.first().toMap().value(QStringLiteral("name")).toString(), value);
    // The first data row carries a DROP for this table, which must have stayed plain text.
    QVERIFY(m_db->hasTable(QStringLiteral("UserVO_Tbl")));
}

void tst_SqlConnection::bindsEveryValueKind()
{
    // The length is given because the second byte is zero; without it the array would end after
    // "a".
    const QByteArray blob("a\0b'c", 5);
    const QDateTime when(QDate(2026, 1, 15), QTime(12, 0, 0, 5), Qt::UTC);
    // Each pair is the value bound and the value expected back. A null QString and an invalid
    // QDateTime become NULL, while an empty but non-null QString stays text. The unsigned
    // 4294967295 must come back as that positive 64-bit number, not as -1, and a date as
    // milliseconds since the epoch.
    const QList<QPair<QVariant, QVariant>> cases{
        {QString(), QVariant()},
        {QStringLiteral(""), QStringLiteral("")},
        {true, 1LL},
        {42, 42LL},
        {4294967295u, 4294967295LL},
        {2.5, 2.5},
        {blob, blob},
        {when, when.toMSecsSinceEpoch()},
        {QDateTime(), QVariant()},
    };
    for (const auto& [bound, stored] : cases) {
        // Emptying the table makes the first row read below the one stored by this case.
        QVERIFY(m_db->execute(QStringLiteral("DELETE FROM t;")));
        QVERIFY2(m_db->execute(QStringLiteral("INSERT INTO t (v) VALUES (@v);"),
                               {{QStringLiteral("v"), bound}}),
                 qPrintable(m_db->lastError()));
        // Reads through the statement itself: step() has to deliver a row before value() is
        // called. Columns count from 0, whereas bind positions count from 1.
        SqlStatement select = m_db->prepare(QStringLiteral("SELECT v FROM t;"));
        QCOMPARE(select.step(), SqlStatement::Step::Row);
        const QVariant read = select.value(0);
        QCOMPARE(read, stored);
        // NULL must come back as an invalid QVariant, not as a valid one holding an empty value.
        QCOMPARE(read.isValid(), stored.isValid());
        // QString comparison cannot tell null from empty, so the empty text needs this extra check
        // that it did not come back as null.
        if (stored.metaType().id() == QMetaType::QString)
            QVERIFY(!read.toString().isNull());
    }
    // A type without a binding must make the call fail instead of storing something else in its
    // place.
    QVERIFY(!m_db->execute(QStringLiteral("INSERT INTO t (v) VALUES (@v);"),
                           {{QStringLiteral("v"), QVariant::fromValue(QPointF(1, 2))}}));
}

// One statement run once per value bound to its one position, as a batch runs it: a text that
// comes back after another value (or after the bindings were cleared) is stored again.
void tst_SqlConnection::aPositionHoldsWhatWasBoundLast_data()
{
    const QVariant text = QStringLiteral("Ruby");
    const QVariant clear; // the bindings cleared instead of a value bound
    QTest::addColumn<QVariantList>("bound");
    QTest::addColumn<QStringList>("stored");
    // The second text is built separately rather than copied from the first, so the repeat is
    // equal by content.
    QTest::newRow("same text twice") << QVariantList{text, QVariant(QStringLiteral("Ruby"))}
                                     << QStringList{"text Ruby", "text Ruby"};
    QTest::newRow("integer between")
        << QVariantList{text, 7, text} << QStringList{"text Ruby", "integer 7", "text Ruby"};
    QTest::newRow("real between") << QVariantList{text, 2.5, text}
                                  << QStringList{"text Ruby", "real 2.5", "text Ruby"};
    // A QVariant holding a null QString is still valid, so this row goes through bind(). The
    // "cleared between" row reaches the same NULL through clearBindings().
    QTest::newRow("null text between") << QVariantList{text, QVariant(QString()), text}
                                       << QStringList{"text Ruby", "null ", "text Ruby"};
    QTest::newRow("empty text between") << QVariantList{text, QVariant(QString("")), text}
                                        << QStringList{"text Ruby", "text ", "text Ruby"};
    QTest::newRow("cleared between")
        << QVariantList{text, clear, text} << QStringList{"text Ruby", "null ", "text Ruby"};
    // "Ruby" and "Rubx" match in length and in their first three letters, so neither is enough to
    // decide that a text is already bound.
    QTest::newRow("as long, the last letter apart")
        << QVariantList{text, QStringLiteral("Rubx"), QStringLiteral("Rubx"), text}
        << QStringList{"text Ruby", "text Rubx", "text Rubx", "text Ruby"};
    QTest::newRow("as long, the first letter apart")
        << QVariantList{text, QStringLiteral("Tuby")} << QStringList{"text Ruby", "text Tuby"};
    QTest::newRow("shorter, then as long again")
        << QVariantList{text, QStringLiteral("Rub"), text}
        << QStringList{"text Ruby", "text Rub", "text Ruby"};
    // The third letter differs here ("b" and "c"); in the next row it is the eighth ("7" and "8").
    QTest::newRow("longer, apart in one of the first four letters")
        << QVariantList{QStringLiteral("Rubies 7"), QStringLiteral("Rucies 7")}
        << QStringList{"text Rubies 7", "text Rucies 7"};
    QTest::newRow("longer, apart after the first four letters")
        << QVariantList{QStringLiteral("Rubies 7"), QStringLiteral("Rubies 8"),
                        QStringLiteral("Rubies 8")}
        << QStringList{"text Rubies 7", "text Rubies 8", "text Rubies 8"};
    // Both words have six letters, but "é" takes two bytes in UTF-8, so the byte lengths are six
    // and seven.
    QTest::newRow("an accent after four letters")
        << QVariantList{QStringLiteral("Rubies"), QStringLiteral("Rubiés"),
                        QStringLiteral("Rubies")}
        << QStringList{"text Rubies", "text Rubiés", "text Rubies"};
    QTest::newRow("other characters")
        << QVariantList{QStringLiteral("Crème"), QStringLiteral("Crème"), QStringLiteral("Creme")}
        << QStringList{"text Crème", "text Crème", "text Creme"};
}

void tst_SqlConnection::aPositionHoldsWhatWasBoundLast()
{
    QFETCH(QVariantList, bound);
    QFETCH(QStringList, stored);
    // One statement serves the whole list, so what an earlier value left at position 1 is still
    // there when the next one arrives.
    SqlStatement insert = m_db->prepare(QStringLiteral("INSERT INTO t (v) VALUES (?1);"));
    QVERIFY(insert.isValid());
    for (const QVariant& value : bound) {
        // An invalid QVariant in the list is the sign to clear the bindings instead of binding.
        if (value.isValid())
            QVERIFY2(insert.bind(1, value), qPrintable(insert.lastError()));
        else
            insert.clearBindings();
        QVERIFY(insert.exec());
        // SQLite refuses a bind on a statement that has run and was not reset. A reset keeps the
        // bound values, so the next round starts with the previous one in place.
        insert.reset();
    }
    QCOMPARE(storedValues(), stored);
}

// The same through the typed binds a batch uses: a text (QString), bytes bound as they came
// (QByteArray), an integer (qlonglong) or a real (double).
void tst_SqlConnection::typedBindsStoreWhatWasBoundLast_data()
{
    const QString accented = QStringLiteral("Crème");
    QTest::addColumn<QVariantList>("bound");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("same integer twice")
        << QVariantList{7LL, 7LL} << QStringList{"integer 7", "integer 7"};
    // The digits look alike, but the storage class must follow the bind used: integer, text, then
    // integer again.
    QTest::newRow("integer, its digits as text, integer")
        << QVariantList{7LL, QStringLiteral("7"), 7LL}
        << QStringList{"integer 7", "text 7", "integer 7"};
    QTest::newRow("integer, a real, integer")
        << QVariantList{7LL, 7.5, 7LL} << QStringList{"integer 7", "real 7.5", "integer 7"};
    // Bytes given to bindUtf8() are stored as text. The general bind() in bindsEveryValueKind()
    // has to give a QByteArray back as a QByteArray.
    QTest::newRow("integer, its digits as bytes, integer")
        << QVariantList{7LL, QByteArray("7"), 7LL}
        << QStringList{"integer 7", "text 7", "integer 7"};
    QTest::newRow("integer, no text, integer")
        << QVariantList{7LL, QString(), 7LL} << QStringList{"integer 7", "null ", "integer 7"};
    QTest::newRow("another integer")
        << QVariantList{7LL, 8LL, 7LL} << QStringList{"integer 7", "integer 8", "integer 7"};
    // The text and its UTF-8 bytes are the same stored value, whichever bind brings it.
    QTest::newRow("a text, its bytes, the text")
        << QVariantList{accented, accented.toUtf8(), accented}
        << QStringList{"text Crème", "text Crème", "text Crème"};
    QTest::newRow("bytes, then a text of other bytes")
        << QVariantList{QByteArray("Ruby"), QStringLiteral("Rubx"), QByteArray("Ruby")}
        << QStringList{"text Ruby", "text Rubx", "text Ruby"};
    QTest::newRow("plain letters, then one accented")
        << QVariantList{QStringLiteral("Creme"), accented, QStringLiteral("Creme")}
        << QStringList{"text Creme", "text Crème", "text Creme"};
    // The two bytes of "é" read as Latin-1 are the letters "Ã©".
    QTest::newRow("a letter, then the letters its bytes spell")
        << QVariantList{QStringLiteral("é"), QStringLiteral("Ã©"), QStringLiteral("é")}
        << QStringList{"text é", "text Ã©", "text é"};
}

void tst_SqlConnection::typedBindsStoreWhatWasBoundLast()
{
    QFETCH(QVariantList, bound);
    QFETCH(QStringList, stored);
    SqlStatement insert = m_db->prepare(QStringLiteral("INSERT INTO t (v) VALUES (?1);"));
    QVERIFY(insert.isValid());
    for (const QVariant& value : bound) {
        // The type held by the QVariant picks the bind. Integers in the table must be written as
        // 7LL: a plain int 7 would fall to the default branch and be stored as a real.
        switch (value.metaType().id()) {
        case QMetaType::QString:
            QVERIFY2(insert.bindText(1, value.toString()), qPrintable(insert.lastError()));
            break;
        case QMetaType::QByteArray:
            QVERIFY2(insert.bindUtf8(1, value.toByteArray()), qPrintable(insert.lastError()));
            break;
        case QMetaType::LongLong:
            QVERIFY2(insert.bindInteger(1, value.toLongLong()), qPrintable(insert.lastError()));
            break;
        default:
            QVERIFY2(insert.bindReal(1, value.toDouble()), qPrintable(insert.lastError()));
            break;
        }
        QVERIFY(insert.exec());
        insert.reset();
    }
    QCOMPARE(storedValues(), stored);
}

void tst_SqlConnection::aRefusedBindIsBoundAgainOnRetry_data()
{
    // The retried text differs from the first in each row, so a position left at the old text
    // shows up in the second stored row. The flag chooses bindUtf8() over bindText().
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("retried");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("ascii, longer") << "Ruby"
                                   << "Ruby red and rubies" << false;
    QTest::newRow("ascii, as long") << "Ruby"
                                    << "Rubx" << false;
    QTest::newRow("accented, longer") << "Crème"
                                      << "Crème brûlée, twice as long" << false;
    // Both words have five letters and six UTF-8 bytes; they differ in the third letter alone.
    QTest::newRow("accented, as long") << "Crème"
                                       << "Crême" << false;
    QTest::newRow("utf-8, longer") << "Ruby"
                                   << "Ruby red and rubies" << true;
    QTest::newRow("utf-8, accented") << "Crème"
                                     << "Crème brûlée, twice as long" << true;
}

// A bind the library refuses (the statement has run and is not reset) leaves the position as it
// was: after the reset, the same text bound again is the one the row holds.
void tst_SqlConnection::aRefusedBindIsBoundAgainOnRetry()
{
    QFETCH(QString, first);
    QFETCH(QString, retried);
    QFETCH(bool, utf8);
    // Sends the same QString through either typed bind, so that one test body covers both.
    const auto bindText = [&](SqlStatement& statement, const QString& text) {
        return utf8 ? statement.bindUtf8(1, text.toUtf8()) : statement.bindText(1, text);
    };
    SqlStatement insert = m_db->prepare(QStringLiteral("INSERT INTO t (v) VALUES (?1);"));
    QVERIFY(bindText(insert, first));
    QVERIFY(insert.exec());
    // The insert has run without a reset, so SQLite must refuse this bind.
    QVERIFY(!bindText(insert, retried));
    insert.reset();
    // If the refused text were remembered as bound, this call could skip the real bind and the
    // second row would hold the first text again.
    QVERIFY2(bindText(insert, retried), qPrintable(insert.lastError()));
    QVERIFY(insert.exec());
    const SqlResult rows = m_db->query(QStringLiteral("SELECT v FROM t ORDER BY id;"));
    QCOMPARE(rows.data.size(), 2);
    QCOMPARE(rows.data.at(0).toMap().value("v").toString(), first);
    QCOMPARE(rows.data.at(1).toMap().value("v").toString(), retried);
}

// The integer counterpart: 7 is stored, 8 is refused before the reset and accepted after it.
// Taking the refused 8 as already bound would store 7 twice.
void tst_SqlConnection::aRefusedIntegerIsBoundAgainOnRetry()
{
    SqlStatement insert = m_db->prepare(QStringLiteral("INSERT INTO t (v) VALUES (?1);"));
    QVERIFY(insert.bindInteger(1, 7));
    QVERIFY(insert.exec());
    QVERIFY(!insert.bindInteger(1, 8));
    insert.reset();
    QVERIFY2(insert.bindInteger(1, 8), qPrintable(insert.lastError()));
    QVERIFY(insert.exec());
    QCOMPARE(storedValues(), (QStringList{"integer 7", "integer 8"}));
}

void tst_SqlConnection::namedParametersInEveryForm()
{
    for (const QString& marker :
         {QStringLiteral("@p"), QStringLiteral(":p"), QStringLiteral("$p")}) {
        // The marker is pasted into the text, so each round prepares a statement with another
        // parameter style.
        SqlStatement statement = m_db->prepare(QStringLiteral("SELECT %1 AS x;").arg(marker));
        QVERIFY(statement.bind(QStringLiteral("p"), 7));
        // The bare name and the name with its marker mean the same parameter, so this later bind
        // replaces the 7 and the row reads 8.
        QVERIFY(statement.bind(marker, 8));
        QCOMPARE(statement.step(), SqlStatement::Step::Row);
        QCOMPARE(statement.row().value(QStringLiteral("x")), QVariant(8LL));
    }
    SqlStatement statement = m_db->prepare(QStringLiteral("SELECT @p;"));
    // An unknown name is refused and named in the error text, so a mistyped parameter is not
    // silently left NULL.
    QVERIFY(!statement.bind(QStringLiteral("q"), 1));
    QVERIFY(statement.lastError().contains(QStringLiteral("q")));
    // The same holds for a map given to query(): a key that matches no parameter fails the call.
    QVERIFY(!m_db->query(QStringLiteral("SELECT @p;"), {{QStringLiteral("other"), 1}}));
}

void tst_SqlConnection::refusesASecondStatement()
{
    // A second statement after the first makes the call fail, and the table it names must still be
    // there.
    QVERIFY(!m_db->execute(QStringLiteral("SELECT 1; DROP TABLE UserVO_Tbl;")));
    QVERIFY(m_db->hasTable(QStringLiteral("UserVO_Tbl")));
    // Empty statements and white space after the first semicolon do not count as a second
    // statement.
    QVERIFY(m_db->execute(QStringLiteral("SELECT 1; ;  \n")));
}

void tst_SqlConnection::failedQueryDiffersFromEmptyResult()
{
    const SqlResult empty = m_db->query(QStringLiteral("SELECT * FROM t;"));
    // No rows is still a success: ok is set while hasData() is false. Callers need ok to tell this
    // from a failure.
    QVERIFY(empty.ok);
    QVERIFY(!empty.hasData());

    const SqlResult failed = m_db->query(QStringLiteral("SELECT * FROM missing_table;"));
    QVERIFY(!failed.ok);
    QVERIFY(failed.error.contains(QStringLiteral("missing_table")));
    // A statement that fails to prepare must leave the connection open.
    QVERIFY(m_db->isOpen());

    // A query on a closed connection has to report an error of its own. cleanup() later destroys
    // this connection in its closed state.
    m_db->close();
    const SqlResult closed = m_db->query(QStringLiteral("SELECT 1;"));
    QVERIFY(!closed.ok);
    QVERIFY(!closed.error.isEmpty());
}

void tst_SqlConnection::quotesIdentifiers()
{
    // The name is wrapped in double quotes and each inner quote is doubled, so three characters
    // become six.
    QCOMPARE(SqlConnection::quote(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    // SQL parameters cannot stand for table names, so a name must be pasted into the text. Quoting
    // has to keep this one a single identifier, with its DROP part as mere letters.
    const QString table = QStringLiteral("odd \"name\"; DROP TABLE t");
    QVERIFY(m_db->execute(QStringLiteral("CREATE TABLE %1 (x);").arg(SqlConnection::quote(table))));
    // hasTable() takes the plain name, without the quoting used in the statement.
    QVERIFY(m_db->hasTable(table));
    QVERIFY(m_db->hasTable(QStringLiteral("t")));
}

void tst_SqlConnection::readsTheSchema()
{
    // Table t was created first, so the list is not in creation order; in byte order the capital
    // "U" comes before "t".
    QCOMPARE(m_db->tableNames(), (QStringList{QStringLiteral("UserVO_Tbl"), QStringLiteral("t")}));
    const QList<SqlColumn> columns = m_db->columns(QStringLiteral("t"));
    // The third column is v, which counts although it was declared without a type.
    QCOMPARE(columns.size(), 3);
    QCOMPARE(columns.at(0).name, QStringLiteral("id"));
    QVERIFY(columns.at(0).primaryKey);
    QCOMPARE(columns.at(1).type, QStringLiteral("text"));
    QVERIFY(!m_db->hasTable(QStringLiteral("missing")));
}

void tst_SqlConnection::waitsForALockUpToTheBusyTimeout()
{
    SqlConnection holder;
    QVERIFY(holder.open(path()));
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. The
    // connection in m_db is open on the same file but idle, so it does not interfere.
    QVERIFY(holder.execute(QStringLiteral("BEGIN IMMEDIATE;")));

    SqlConnection waiting;
    SqlOpenOptions options;
    options.busyTimeoutMs = 300;
    // Opening has to succeed while the other connection holds the write lock.
    QVERIFY(waiting.open(path(), options));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!waiting.execute(QStringLiteral("INSERT INTO t (name) VALUES ('x');")));
    // The limit is 300 ms and the check asks for 250, which leaves 50 ms of slack for timing. No
    // upper bound is tested.
    QVERIFY2(timer.elapsed() >= 250, "gave up before the busy time-out");
    QVERIFY(waiting.lastError().contains(QStringLiteral("locked")));

    // Once the lock is released, the same insert on the same connection must work, so a time-out
    // may not leave the connection unusable.
    QVERIFY(holder.rollback());
    QVERIFY(waiting.execute(QStringLiteral("INSERT INTO t (name) VALUES ('x');")));
}

QTEST_GUILESS_MAIN(tst_SqlConnection)
#include "tst_SqlConnection.moc"
