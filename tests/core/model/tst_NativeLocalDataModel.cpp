/*
 * Runs the local database model against a real SQLite file inside temporary storage. Before each
 * test function init makes a new storage root and opens a model in it, and cleanup drops the model
 * before the storage. The tests send SQL through the model or through the connection it lends out,
 * with statement texts built from the fields of a sample record. The bulk test also looks at the
 * same file through a second connection and, where it is installed, through the sqlite3 shell.
 */
#include "core/model/NativeLocalDataModel.h"
#include "core/records/StoredRecord.h"
#include "core/storage/db/SQLUtils.h"
#include "support/TempAppStorage.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTest>

// The SQL builders take this type as their template argument, so the property names are also the
// column names and the bind names used below. Renaming a field means changing the maps in the bulk
// test too.
struct SampleHotspotVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString productID MEMBER productID)
    Q_PROPERTY(double campaignNumber MEMBER campaignNumber)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool isAvailable MEMBER isAvailable)
    Q_PROPERTY(QDateTime addedAt MEMBER addedAt)
public:
    QString productID;
    double campaignNumber = 0;
    QString name;
    bool isAvailable = false;
    QDateTime addedAt;
    bool operator==(const SampleHotspotVO&) const = default;
};

class tst_NativeLocalDataModel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void connectWhileOpenDoesNothing();
    void tableExistsByExactNameAndOnlyWhileOpen();
    void failedStatementReturnsNothingAndKeepsTheConnection();
    void bulkLoadInOneTransaction();

private:
    // Declared before the model, so that implicit destruction, which runs in reverse order, also
    // ends the model first.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<NativeLocalDataModel> m_model;
};

void tst_NativeLocalDataModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_model = std::make_unique<NativeLocalDataModel>();
    // A failure here makes Qt Test skip the test function, so no test runs on a model that did not
    // open.
    QVERIFY2(m_model->connect(), qPrintable(m_model->lastError()));
}

void tst_NativeLocalDataModel::cleanup()
{
    // The model goes first because its database file lies inside the storage.
    m_model.reset();
    m_storage.reset();
}

void tst_NativeLocalDataModel::connectWhileOpenDoesNothing()
{
    const QString path = m_storage->filePath(QStringLiteral("localDb/nativeBexaLocal.db"));
    QCOMPARE(m_model->dbNativePath(), path);
    QVERIFY(QFile::exists(path));
    SqlConnection* connection = m_model->sqlc();
    QVERIFY(connection);
    // The open transaction serves as a marker: a reopened connection would have lost it, even if
    // the new object happened to get the same address.
    QVERIFY(m_model->sqlc()->begin());
    QVERIFY(m_model->connect());
    QCOMPARE(m_model->sqlc(), connection);
    QVERIFY(m_model->sqlc()->inTransaction());
    QVERIFY(m_model->sqlc()->rollback());

    m_model->tearDown();
    // After tearDown there is no connection object at all, so callers must fetch sqlc() again and
    // not keep the old pointer.
    QVERIFY(!m_model->sqlc());
    QVERIFY(m_model->connect());
    QVERIFY(m_model->sqlc());
    QCOMPARE(m_model->dbNativePath(), path);
}

void tst_NativeLocalDataModel::tableExistsByExactNameAndOnlyWhileOpen()
{
    const QString table = QStringLiteral("SampleHotspotVO_Tbl");
    QVERIFY(!m_model->isTableExist(table));
    QVERIFY(m_model->getItemsByQuery(SQLUtils::getCreateTableQuery<SampleHotspotVO>()));
    QVERIFY(m_model->isTableExist(table));
    // SQLite matches table names without regard to case in statements, but this lookup has to tell
    // them apart.
    QVERIFY(!m_model->isTableExist(QStringLiteral("samplehotspotvo_tbl")));
    QVERIFY(!m_model->isTableExist(QStringLiteral("SampleHotspotVO")));
    m_model->tearDown();
    // The table is still in the file; the answer is false because the model is closed.
    QVERIFY(!m_model->isTableExist(table));
}

void tst_NativeLocalDataModel::failedStatementReturnsNothingAndKeepsTheConnection()
{
    // The database is new and holds no such table, so the statement fails.
    const SqlResult failed =
        m_model->getItemsByQuery(QStringLiteral("SELECT * FROM RepItemVO_Tbl;"));
    QVERIFY(!failed.ok);
    QVERIFY(!failed.hasData());
    QVERIFY(m_model->isOpen());
    // "if exists" lets the drop succeed without the table, which shows that the connection still
    // takes statements after the failure.
    QVERIFY(m_model->getItemsByQuery(QStringLiteral("drop table if exists RepItemVO_Tbl;")));
    m_model->vacuumDb();
    m_model->tearDown();
    // Even a valid statement gives a failed result once the model is closed.
    QVERIFY(!m_model->getItemsByQuery(QStringLiteral("SELECT 1;")));
}

void tst_NativeLocalDataModel::bulkLoadInOneTransaction()
{
    QVERIFY(m_model->getItemsByQuery(SQLUtils::getCreateTableQuery<SampleHotspotVO>()));
    SqlConnection* db = m_model->sqlc();
    // Prepared once and run for every row, so the SQL text is not parsed 10000 times.
    SqlStatement insert = db->prepare(SQLUtils::getParameteriesInsertQuery<SampleHotspotVO>());
    QVERIFY2(insert.isValid(), qPrintable(db->lastError()));
    const QDateTime added(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
    QVERIFY(db->begin());
    for (int row = 0; row < 10000; ++row) {
        // Row 4, for example, gets productID "10004", campaignNumber 4 % 3 + 1 = 2, name "Lipstick
        // 4" and isAvailable true. The names carry the "@" here and go without it in the update
        // below; both forms must bind.
        const bool bound = insert.bindAll(
            QVariantMap{{QStringLiteral("@productID"), QString::number(10000 + row)},
                        {QStringLiteral("@campaignNumber"), double(row % 3 + 1)},
                        {QStringLiteral("@name"), QStringLiteral("Lipstick %1").arg(row)},
                        {QStringLiteral("@isAvailable"), row % 2 == 0},
                        {QStringLiteral("@addedAt"), added}});
        QVERIFY(bound && insert.exec());
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // reset comes before the next round.
        insert.reset();
        insert.clearBindings();
    }
    // Nothing is visible to another connection until the one commit.
    SqlConnection other;
    QVERIFY(other.open(m_model->dbNativePath()));
    QVERIFY(!other.query(QStringLiteral("SELECT * FROM SampleHotspotVO_Tbl LIMIT 1;")).hasData());
    QVERIFY(db->commit());
    const SqlResult count =
        other.query(QStringLiteral("SELECT count(*) AS n FROM SampleHotspotVO_Tbl;"));
    QCOMPARE(count.data.first().toMap().value(QStringLiteral("n")).toInt(), 10000);

    SqlStatement update = db->prepare(SQLUtils::getParameteriesUpdateQuery<SampleHotspotVO>());
    // Row 4 had isAvailable true, so both the name and the flag change, while the campaign number
    // stays 2.
    QVERIFY(update.bindAll(QVariantMap{{QStringLiteral("productID"), QStringLiteral("10004")},
                                       {QStringLiteral("campaignNumber"), 2.0},
                                       {QStringLiteral("name"), QStringLiteral("renamed")},
                                       {QStringLiteral("isAvailable"), false},
                                       {QStringLiteral("addedAt"), added}}));
    QVERIFY(update.exec());
    const SqlResult row = m_model->getItemsByQuery(
        QStringLiteral("SELECT * FROM SampleHotspotVO_Tbl WHERE productID = @p;"),
        {{QStringLiteral("p"), QStringLiteral("10004")}});
    const QVariantMap values = row.data.first().toMap();
    QCOMPARE(values.value(QStringLiteral("name")), QVariant(QStringLiteral("renamed")));
    QCOMPARE(values.value(QStringLiteral("isAvailable")), QVariant(false));
    QCOMPARE(values.value(QStringLiteral("addedAt")), QVariant(added));
    // Row 4 was the fifth insert into a new table, so its id is 5. The update must change the row
    // in place and not give it a new id.
    QCOMPARE(values.value(QStringLiteral("id")), QVariant(5LL));

    const QString shell = QStringLiteral("/usr/bin/sqlite3");
    // The checks above have already run by now; only the look from outside is skipped.
    if (!QFile::exists(shell))
        QSKIP("no sqlite3 shell");
    // Closes the model's connection, so that the count comes from what is stored in the file.
    m_model->tearDown();
    QProcess process;
    process.start(shell, {m_storage->filePath(QStringLiteral("localDb/nativeBexaLocal.db")),
                          QStringLiteral("SELECT count(*) FROM SampleHotspotVO_Tbl;")});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.readAllStandardOutput().trimmed(), QByteArray("10000"));
}

// Provides a main without a GUI application. The moc include that follows is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_NativeLocalDataModel)
#include "tst_NativeLocalDataModel.moc"
