/*
 * Saves settings records through AppConfigStore and reads them back, checking that values,
 * nullness, nested records and column names survive and that the table keeps a single row. Each
 * test gets its own storage and connection from init, and cleanup drops them, so no rows carry
 * over. The fullest record comes from fullyLoaded, which parses the packaged settings and adds
 * what the parser does not supply. Field comparisons walk the RecordType descriptions, so a newly
 * described field is checked without new test code.
 */
#include "configuration/utils/AppConfigParser.h"
#include "configuration/utils/AppConfigStore.h"
#include "core/model/LocalDataModel.h"
#include "core/records/RecordType.h"
#include "core/storage/Assets.h"
#include "support/TempAppStorage.h"

#include <QTest>

namespace {
// Stops the whole run with qFatal when the packaged file is missing or does not parse, because
// QVERIFY returns without a value and so cannot be used in a function that returns a record.
AppConfigVO fullyLoaded()
{
    QByteArray body;
    if (!Assets::read(QStringLiteral("assets/json/getAppConfig.json"), &body))
        qFatal("missing packaged getAppConfig.json");
    const AppConfigParser::Result result = AppConfigParser::parse(body, nullptr, false);
    if (!result.ok())
        qFatal("packaged getAppConfig.json does not parse");
    AppConfigVO settings = result.settings;

    // What the representative profile and the shipped settings file add later.
    OrderTypeVO order;
    order.ordTypId = QStringLiteral("2026_02");
    order.ordTyp = QStringLiteral("REG");
    order.ordTypLbl = QStringLiteral("Campaign 02 - 2026");
    order.cmpgnNr = 2;
    order.cmpgnYrNr = 2026;
    order.onlnOrdSbmsnDt = QDateTime(QDate(2026, 2, 20), QTime(23, 59, 0), Qt::LocalTime);
    order.dlvryFromDt = QDateTime(QDate(2026, 2, 24), QTime(0, 0), Qt::LocalTime);
    order.itemCampaignList = {QStringLiteral("2026_02"), QStringLiteral("2026_01")};
    order.calendarDates = {
        QVariantMap{{QStringLiteral("ordsubdate"), QStringLiteral("2026-02-20")}}};
    settings.orderTypeList = {order};
    DeliveryTypeVO delivery;
    delivery.deliveryType = QStringLiteral("REG");
    delivery.deliveryDays = QStringLiteral("3");
    settings.deliveryTypeList = {delivery};
    settings.appType = QStringLiteral("GLOBAL");
    // The 250 ms are there so that a store that cut times to whole seconds would fail the
    // comparison.
    settings.lastRefreshDelay = QDateTime(QDate(2026, 2, 2), QTime(10, 0, 0, 250), Qt::UTC);
    settings.outageErrorCode = {QStringLiteral("A10102")};
    return settings;
}
} // namespace

class tst_AppConfigStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void freshReadEqualsTheLoadedRecordFieldByField();
    void textsKeepTheirNullness();
    void theTableHoldsOneRow();
    void columnsAreTheDeclaredNames();
    void emptyTableReadsAsNone();

private:
    // One test object serves all the tests, so these are rebuilt in init for each of them and not
    // in a constructor.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<LocalDataModel> m_database;
};

void tst_AppConfigStore::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_database = std::make_unique<LocalDataModel>();
    // If the connection fails, Qt Test does not run the test body, so the tests can use m_database
    // without checking it again.
    QVERIFY2(m_database->connect(), qPrintable(m_database->lastError()));
}

void tst_AppConfigStore::cleanup()
{
    // The connection has to close before the storage beneath it goes away.
    m_database.reset();
    m_storage.reset();
}

void tst_AppConfigStore::freshReadEqualsTheLoadedRecordFieldByField()
{
    AppConfigVO saved = fullyLoaded();
    QVERIFY2(AppConfigStore::save(*m_database, saved), qPrintable(m_database->lastError()));
    // save writes the row's id back into the record it is given, which is why the tests pass a
    // record they can change.
    QVERIFY(saved.id > 0);

    // Reading through a second connection shows that the values come from the database and not
    // from something the first model kept in memory.
    LocalDataModel reopened;
    QVERIFY(reopened.connect());
    bool ok = false;
    const std::optional<AppConfigVO> read = AppConfigStore::read(reopened, &ok);
    QVERIFY(ok);
    QVERIFY(read);
    // Fields that are not stored are skipped, since they cannot come back. The loop names the
    // field that differs, which the comparison of whole records further down cannot do.
    for (const RecordField& field : RecordType::of<AppConfigVO>().fields()) {
        if (field.stored)
            QVERIFY2(field.read(&*read) == field.read(&saved), qPrintable(field.name));
    }
    const FullRepOrderingVO* block = read->fullRepOrderingBlock();
    QVERIFY(block);
    for (const RecordField& field : RecordType::of<FullRepOrderingVO>().fields())
        QVERIFY2(field.read(block) == field.read(saved.fullRepOrderingBlock()),
                 qPrintable(field.name));
    QVERIFY(*read == saved);
    // Nested records come back as their own types, not as maps.
    QCOMPARE(read->orderTypeList.first().itemCampaignList,
             saved.orderTypeList.first().itemCampaignList);
    QCOMPARE(block->pickupAddress.last().name, QStringLiteral("distance"));
}

// Covers three inputs: allowSearch is present but empty, debugMode is an explicit null, and the
// other keys are absent. Empty text must come back empty yet not null, while JSON null and a
// missing key both come back null. isEmpty alone would not do, as it is true for a null QString
// too.
void tst_AppConfigStore::textsKeepTheirNullness()
{
    const AppConfigParser::Result result = AppConfigParser::parse(
        R"({"getAppConfigResp": {"appConfig": {"updatedAt": "2026-01-02T03:04:05",
            "allowSearch": "", "debugMode": null}}})",
        nullptr, false);
    QVERIFY(result.ok());
    AppConfigVO saved = result.settings;
    QVERIFY(AppConfigStore::save(*m_database, saved));

    const std::optional<AppConfigVO> read = AppConfigStore::read(*m_database);
    QVERIFY(read);
    QVERIFY(!read->allowSearch.isNull());
    QVERIFY(read->allowSearch.isEmpty());
    QVERIFY(read->debugMode.isNull());
    QVERIFY(read->currencySymbol.isNull());
    QVERIFY(read->custPendingOrderLastUpdate.isNull());
    QVERIFY(!read->fullRepOrderingBlock());
    QVERIFY(!read->fullRepOrdering.isValid());
}

void tst_AppConfigStore::theTableHoldsOneRow()
{
    AppConfigVO first = fullyLoaded();
    QVERIFY(AppConfigStore::save(*m_database, first));
    // A new record that has never seen the first one's id; saving it still takes over that row and
    // id.
    AppConfigVO replacement;
    replacement.marketId = QStringLiteral("63");
    QVERIFY(AppConfigStore::save(*m_database, replacement));
    QCOMPARE(replacement.id, first.id);

    // Plain SQL counts the rows, since a read that returns one record would not reveal a second
    // row.
    const SqlResult rows =
        m_database->getItemsByQuery(QStringLiteral("SELECT id, marketId FROM AppConfigVO_Tbl;"));
    QCOMPARE(rows.data.size(), 1);
    QCOMPARE(rows.data.first().toMap().value(QStringLiteral("marketId")).toString(),
             QStringLiteral("63"));
    // The replacement has no block, so the one saved with the first record must be gone as well.
    QVERIFY(!AppConfigStore::read(*m_database)->fullRepOrderingBlock());
}

void tst_AppConfigStore::columnsAreTheDeclaredNames()
{
    AppConfigVO settings = fullyLoaded();
    QVERIFY(AppConfigStore::save(*m_database, settings));

    const SqlResult info =
        m_database->getItemsByQuery(QStringLiteral("PRAGMA table_info(\"AppConfigVO_Tbl\");"));
    QVERIFY2(info.ok, qPrintable(info.error));
    QStringList columns;
    for (const QVariant& row : info.data)
        columns.append(row.toMap().value(QStringLiteral("name")).toString());
    // The member is appType but its column is appype, so a query that uses the member's name finds
    // no such column.
    QVERIFY(columns.contains(QStringLiteral("appype")));
    QVERIFY(!columns.contains(QStringLiteral("appType")));
    QVERIFY(!columns.contains(QStringLiteral("uid")));

    QStringList expected{QStringLiteral("id")};
    for (const RecordField& field : RecordType::of<AppConfigVO>().columns())
        expected.append(field.column);
    expected << QStringLiteral("created_at") << QStringLiteral("updated_at")
             << QStringLiteral("marked_for_deletion");
    QCOMPARE(columns, expected);
    // 154 is id plus 153 declared columns, and 3 is the trailing created_at, updated_at and
    // marked_for_deletion. Adding or removing a stored field means changing these counts.
    QCOMPARE(columns.size(), 154 + 3);
    QCOMPARE(RecordType::of<FullRepOrderingVO>().columns().size() + 1, 145);
}

// An empty table is not an error: read returns no record but sets ok to true, which lets a caller
// tell it from a failed read.
void tst_AppConfigStore::emptyTableReadsAsNone()
{
    bool ok = false;
    QVERIFY(!AppConfigStore::read(*m_database, &ok));
    QVERIFY(ok);
}

QTEST_GUILESS_MAIN(tst_AppConfigStore)
#include "tst_AppConfigStore.moc"
