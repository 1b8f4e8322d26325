/*
 * Runs SqlNativeDbLoader against a fake HTTP gateway and a temporary database file, then checks
 * both the notice it emits and the rows left in the table. Before each test the table holds a
 * single row 'old', so reading it back tells a replaced table from an untouched one. Loading is
 * asynchronous: a test sets up its signal spy, starts the job, and looks at the database only once
 * the notice has come. Gateway, storage and setting overrides last for one test and are taken down
 * after it.
 */
#include "core/config/Settings.h"
#include "core/records/StoredRecord.h"
#include "core/storage/db/SqlConnection.h"
#include "core/storage/db/SqlNativeDbLoader.h"
#include "support/FakeGateway.h"
#include "support/TempAppStorage.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

// The gateway's rows spell the campaign "cmpgnNr", a key that no property here has; the custom
// mapper test bridges the two names. No row carries isSupportFullRepOrd either, yet its column is
// expected to read false.
struct SampleCatalogueLineVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(double campaignNumber MEMBER campaignNumber)
    Q_PROPERTY(int maxQty MEMBER maxQty)
    Q_PROPERTY(bool isSupportFullRepOrd MEMBER isSupportFullRepOrd)
    Q_PROPERTY(QString lineNrNm MEMBER lineNrNm)
public:
    QString lineNr;
    double campaignNumber = 0;
    int maxQty = 0;
    bool isSupportFullRepOrd = false;
    QString lineNrNm;
    bool operator==(const SampleCatalogueLineVO&) const = default;
};

namespace {
// The same name is spelled out in the SQL of init() and rows() and in the third line number, so a
// change here has to be made there too.
const QString TABLE = QStringLiteral("RepItemVO_Tbl");
// The third line number carries SQL, which must land in the table as text.
const QByteArray THREE_ROWS =
    "{\"lclLineNrResp\": {\"success\": true, \"code\": \"200\", \"lclLineNr\": ["
    "{\"lineNr\": \"10001\", \"cmpgnNr\": 3, \"maxQty\": \"5\", \"lineNrNm\": \"Lipstick\"},"
    "{\"lineNr\": \"10002\", \"cmpgnNr\": 3, \"maxQty\": 2.9},"
    "{\"lineNr\": \"x'); DROP TABLE RepItemVO_Tbl;--\", \"cmpgnNr\": 4}]}}";
} // namespace

class tst_SqlNativeDbLoader : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writesTheTableAndReportsSuccess();
    void failuresKeepTheOldTable_data();
    void failuresKeepTheOldTable();
    void unreachableServiceFails();
    void customRowMapperFillsTheColumns();
    void jobsRunOneAtATimeInOrder();
    void packagedAnswerIsReadFromTheAssets_data();
    void packagedAnswerIsReadFromTheAssets();

private:
    // Valid only between init() and cleanup(), because it reads through m_storage.
    QString dbPath() const { return m_storage->filePath(QStringLiteral("native.db")); }
    QVariantList rows();

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
};

void tst_SqlNativeDbLoader::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    SqlConnection db;
    QVERIFY(db.open(dbPath()));
    // This table has only id and lineNr. The success tests read maxQty, campaignNumber and other
    // columns, so they pass only if the loader gives the table the record's columns.
    QVERIFY(db.execute(
        QStringLiteral("CREATE TABLE RepItemVO_Tbl (id integer primary key, lineNr text);")));
    QVERIFY(db.execute(QStringLiteral("INSERT INTO RepItemVO_Tbl (lineNr) VALUES ('old');")));
}

void tst_SqlNativeDbLoader::cleanup()
{
    // The overrides are undone here and not at the end of the test that sets them: a failed
    // QVERIFY or QCOMPARE returns from the test at once, while cleanup() still runs.
    Settings::setOverride(QStringLiteral("maxDownloadBytes"), QVariant());
    Settings::setOverride(QStringLiteral("downloadDeadlineMs"), QVariant());
    m_gateway.reset();
    m_storage.reset();
}

// Opens its own connection on each call, so it sees what is in the file and nothing the loader may
// hold in memory. If the file can't be opened the list is empty, which a size check reports as 0
// rows.
QVariantList tst_SqlNativeDbLoader::rows()
{
    SqlConnection db;
    if (!db.open(dbPath()))
        return {};
    return db.query(QStringLiteral("SELECT * FROM RepItemVO_Tbl ORDER BY id;")).data;
}

void tst_SqlNativeDbLoader::writesTheTableAndReportsSuccess()
{
    m_gateway->serve(QStringLiteral("/items"), FakeGateway::Response::json(THREE_ROWS));
    SqlNativeDbLoader loader(RecordType::of<SampleCatalogueLineVO>());
    // The spies have to exist before the job starts, since a spy records only what is emitted
    // after it was connected.
    QSignalSpy notices(&loader, &NativeDbLoader::notified);
    QSignalSpy progress(&loader, &NativeDbLoader::progress);

    const QString request = QStringLiteral(R"({"lclLineNrReq":{"token":"t"}})");
    loader.loadAndParseRepData(dbPath(), TABLE, m_gateway->url(QStringLiteral("/items")).toString(),
                               request);
    // Runs the event loop until the first notice or for 10 seconds, whichever comes first; a
    // timeout returns false and fails the test.
    QVERIFY(notices.wait(10000));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().at(0).toString(), NativeDbLoader::ACTION_SUCCESS);
    QVERIFY(!progress.isEmpty());

    const FakeGateway::Request sent = m_gateway->lastRequest();
    QCOMPARE(sent.method, QByteArray("POST"));
    // The request has to arrive byte for byte as it was passed in, not parsed and written out
    // again in another form.
    QCOMPARE(sent.body, request.toUtf8());
    QVERIFY(sent.header("content-type").startsWith("application/json"));

    const QVariantList written = rows();
    QCOMPARE(written.size(), 3);
    const QVariantMap first = written.at(0).toMap();
    // The id starts again at 1, the number the 'old' row had, so the new rows took the old one's
    // place and were not added after it. Integers come back from SQLite as 64-bit values, hence
    // 1LL.
    QCOMPARE(first.value(QStringLiteral("id")), QVariant(1LL));
    QCOMPARE(first.value(QStringLiteral("lineNr")), QVariant(QStringLiteral("10001")));
    // The answer gives this quantity as the text "5" and the next row's as the number 2.9. They
    // are stored as the integers 5 and 2: text is converted, and a fraction is cut off, not
    // rounded.
    QCOMPARE(first.value(QStringLiteral("maxQty")), QVariant(5LL));
    QCOMPARE(first.value(QStringLiteral("isSupportFullRepOrd")), QVariant(false));
    QCOMPARE(written.at(1).toMap().value(QStringLiteral("maxQty")), QVariant(2LL));
    QCOMPARE(written.at(2).toMap().value(QStringLiteral("lineNr")),
             QVariant(QStringLiteral("x'); DROP TABLE RepItemVO_Tbl;--")));
}

// "result" is the notice's second argument: the code found in the answer's body, or an empty text
// where no usable answer arrived. A maxBytes or trickleMs of 0 leaves the matching setting alone.
void tst_SqlNativeDbLoader::failuresKeepTheOldTable_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("result");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<int>("trickleMs");
    // The HTTP status is 200 and the refusal stands only in the body, so the loader has to judge
    // by the body.
    QTest::newRow("token expired")
        << QByteArray(R"({"lclLineNrResp": {"success": false, "code": "600"}})") << 200
        << QStringLiteral("600") << qint64(0) << 0;
    QTest::newRow("gateway fault")
        << QByteArray(R"({"QVSFault": {"code": "600", "msg": "expired"}})") << 200
        << QStringLiteral("600") << qint64(0) << 0;
    // The service reports success here, but an empty list still counts as a failure, so the old
    // rows are not swapped for nothing. The code is a number in this row and a text in the others;
    // the notice carries text for both.
    QTest::newRow("no rows")
        << QByteArray(R"({"lclLineNrResp": {"success": true, "code": 200, "lclLineNr": []}})")
        << 200 << QStringLiteral("200") << qint64(0) << 0;
    QTest::newRow("not JSON") << QByteArray("<html>oops</html>") << 500 << QStringLiteral("")
                              << qint64(0) << 0;
    // The limit is the answer's size less one, the smallest overrun there is. The body itself is
    // valid, so only the limit can make this row fail.
    QTest::newRow("one byte past the download limit")
        << THREE_ROWS << 200 << QStringLiteral("") << qint64(THREE_ROWS.size() - 1) << 0;
    // A byte every few milliseconds: never idle, never done by the download deadline.
    QTest::newRow("an answer that never ends")
        << THREE_ROWS + QByteArray(100000, ' ') << 200 << QStringLiteral("") << qint64(0) << 5;
}

void tst_SqlNativeDbLoader::failuresKeepTheOldTable()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(QString, result);
    QFETCH(qint64, maxBytes);
    QFETCH(int, trickleMs);
    if (maxBytes > 0)
        Settings::setOverride(QStringLiteral("maxDownloadBytes"), maxBytes);
    FakeGateway::Response response = FakeGateway::Response::json(answer, status);
    response.trickleMs = trickleMs;
    // At 5 ms a byte the 100000 padding bytes alone would take about 500 seconds. With the
    // deadline at 300 ms the notice comes well within the 10 seconds waited for below.
    if (trickleMs > 0)
        Settings::setOverride(QStringLiteral("downloadDeadlineMs"), 300);
    m_gateway->serve(QStringLiteral("/items"), response);
    SqlNativeDbLoader loader(RecordType::of<SampleCatalogueLineVO>());
    QSignalSpy notices(&loader, &NativeDbLoader::notified);
    loader.loadAndParseRepData(dbPath(), TABLE, m_gateway->url(QStringLiteral("/items")).toString(),
                               QStringLiteral("{}"));
    QVERIFY(notices.wait(10000));
    QCOMPARE(notices.first().at(0).toString(), NativeDbLoader::ACTION_FAILED);
    QCOMPARE(notices.first().at(1).toString(), result);
    const QVariantList kept = rows();
    // Exactly the seeded row is left, so the failed job neither emptied the table nor wrote part
    // of the answer into it.
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().toMap().value(QStringLiteral("lineNr")), QVariant(QStringLiteral("old")));
}

void tst_SqlNativeDbLoader::unreachableServiceFails()
{
    // Taken while the gateway is still up, so the loader gets a well-formed address at which
    // nothing answers any more.
    const QString url = m_gateway->url(QStringLiteral("/items")).toString();
    m_gateway->stop();
    SqlNativeDbLoader loader(RecordType::of<SampleCatalogueLineVO>());
    QSignalSpy notices(&loader, &NativeDbLoader::notified);
    loader.loadAndParseRepData(dbPath(), TABLE, url, QStringLiteral("{}"));
    QVERIFY(notices.wait(10000));
    QCOMPARE(notices.first().at(0).toString(), NativeDbLoader::ACTION_FAILED);
    QCOMPARE(rows().size(), 1);
}

void tst_SqlNativeDbLoader::customRowMapperFillsTheColumns()
{
    m_gateway->serve(QStringLiteral("/items"), FakeGateway::Response::json(THREE_ROWS));
    // Leaves out lineNrNm although the first JSON row has "Lipstick" for it, and sets a flag that
    // the JSON lacks. Both show in the table only if the mapper's columns are used in place of the
    // default mapping.
    const auto mapper = [](const QJsonObject& row) {
        return QVariantMap{
            {QStringLiteral("lineNr"), row.value(QStringLiteral("lineNr")).toString()},
            {QStringLiteral("campaignNumber"), row.value(QStringLiteral("cmpgnNr")).toDouble()},
            {QStringLiteral("isSupportFullRepOrd"), true}};
    };
    SqlNativeDbLoader loader(RecordType::of<SampleCatalogueLineVO>(), mapper);
    QSignalSpy notices(&loader, &NativeDbLoader::notified);
    loader.loadAndParseRepData(dbPath(), TABLE, m_gateway->url(QStringLiteral("/items")).toString(),
                               QStringLiteral("{}"));
    QVERIFY(notices.wait(10000));
    QCOMPARE(notices.first().at(0).toString(), NativeDbLoader::ACTION_SUCCESS);
    const QVariantMap first = rows().first().toMap();
    QCOMPARE(first.value(QStringLiteral("campaignNumber")), QVariant(3.0));
    QCOMPARE(first.value(QStringLiteral("isSupportFullRepOrd")), QVariant(true));
    // An invalid variant is how SQL NULL reads back: the column exists, but the mapper gave it no
    // value.
    QVERIFY(!first.value(QStringLiteral("lineNrNm")).isValid());
}

// The first job fails with a code of its own, 500, so the two notices can be told apart, and the
// second job has to run in spite of that failure.
void tst_SqlNativeDbLoader::jobsRunOneAtATimeInOrder()
{
    m_gateway->serve(
        QStringLiteral("/first"),
        FakeGateway::Response::json(R"({"lclLineNrResp": {"success": false, "code": "500"}})"));
    m_gateway->serve(QStringLiteral("/second"), FakeGateway::Response::json(THREE_ROWS));
    SqlNativeDbLoader loader(RecordType::of<SampleCatalogueLineVO>());
    QSignalSpy notices(&loader, &NativeDbLoader::notified);
    loader.loadAndParseRepData(dbPath(), TABLE, m_gateway->url(QStringLiteral("/first")).toString(),
                               QStringLiteral("{}"));
    loader.loadAndParseRepData(dbPath(), TABLE,
                               m_gateway->url(QStringLiteral("/second")).toString(),
                               QStringLiteral("{}"));
    // Neither call blocks: the gateway has seen no request until the event loop runs below, so
    // both jobs are already handed over by then.
    QCOMPARE(m_gateway->requestCount(), 0);
    // Two notices are needed, and a single wait() would return after the first, so the count is
    // polled.
    QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 2, 10000);
    QCOMPARE(notices.at(0).at(1).toString(), QStringLiteral("500"));
    QCOMPARE(notices.at(1).at(0).toString(), NativeDbLoader::ACTION_SUCCESS);
    QCOMPARE(m_gateway->requests().at(0).path, QStringLiteral("/first"));
    QCOMPARE(rows().size(), 3);
}

QTEST_GUILESS_MAIN(tst_SqlNativeDbLoader)
#include "tst_SqlNativeDbLoader.moc"

void tst_SqlNativeDbLoader::packagedAnswerIsReadFromTheAssets_data()
{
    // A success leaves the three packaged rows, a failure the one seeded row.
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("rowCount");
    QTest::newRow("packaged file")
        << QStringLiteral("assets/json/items.json") << NativeDbLoader::ACTION_SUCCESS << 3;
    QTest::newRow("missing file") << QStringLiteral("assets/json/none.json")
                                  << NativeDbLoader::ACTION_FAILED << 1;
    // The test does put a readable file at that place, beside the assets folder. The failure
    // expected here therefore comes from the path leaving the folder, not from a missing file.
    QTest::newRow("leaving the assets")
        << QStringLiteral("assets/../items.json") << NativeDbLoader::ACTION_FAILED << 1;
}

void tst_SqlNativeDbLoader::packagedAnswerIsReadFromTheAssets()
{
    QFETCH(QString, url);
    QFETCH(QString, status);
    QFETCH(int, rowCount);
    const QString assets = m_storage->filePath(QStringLiteral("assets"));
    QVERIFY(QDir().mkpath(assets + QStringLiteral("/json")));
    QFile file(assets + QStringLiteral("/json/items.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(THREE_ROWS);
    file.close();
    QFile outside(m_storage->filePath(QStringLiteral("items.json")));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.write(THREE_ROWS);
    outside.close();
    qputenv("BEXA_ASSETS_DIR", assets.toUtf8());

    SqlNativeDbLoader loader(RecordType::of<SampleCatalogueLineVO>());
    QSignalSpy notices(&loader, &NativeDbLoader::notified);
    loader.loadAndParseRepData(dbPath(), TABLE, url, QStringLiteral("{}"));
    // The outcome is kept and checked only after the variable is removed. Checked at once, a
    // timeout would return early and leave the variable set for later tests.
    const bool notified = notices.wait(10000);
    qunsetenv("BEXA_ASSETS_DIR");
    QVERIFY(notified);
    QCOMPARE(notices.first().at(0).toString(), status);
    QCOMPARE(rows().size(), rowCount);
    // An assets path has to be answered from disk alone, also when the file is missing or refused.
    QVERIFY(m_gateway->requests().isEmpty());
}
