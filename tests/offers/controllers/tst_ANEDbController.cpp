/*
 * Drives the controller that loads rep items through a native database job, with a fake loader in
 * place of the job. A test dispatches the load event, checks what the loader was asked to do, then
 * reports an outcome by hand and looks at the events, the renewal count and the connection. The
 * rule throughout is that the app's own connection is closed while a job runs and open again once
 * a result is announced. Every test, and every data row, gets fresh storage, bus and context.
 */
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/service/ITokenRenewal.h"
#include "offers/controllers/ANEDbController.h"
#include "offers/controllers/BexaANEDBSingleton.h"
#include "offers/events/ANEDatabaseEvent.h"
#include "offers/model/vo/RepItemVO.h"
#include "shell/events/OffersModelEvent.h"
#include "support/BusRecorder.h"
#include "support/FakeNativeDbLoader.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

namespace {
// Only counts the requests and fetches no token. The test plays the renewal's part by triggering
// the load again.
class RecordingRenewal : public Bean, public ITokenRenewal {
    Q_OBJECT
public:
    using Bean::Bean;
    void getNewToken(GatewayModel*) override { ++calls; }
    int calls = 0;
};

// Used only to check that the address is passed on unchanged, as the fake loader takes the call.
const QString URL = QStringLiteral("http://127.0.0.1:1/getItemdata");
} // namespace

class tst_ANEDbController : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void closedConnectionStartsTheJobWithTheSameArguments_data();
    void closedConnectionStartsTheJobWithTheSameArguments();
    void outcomes_data();
    void outcomes();
    void expiredTokenRenewsOnceThenFails();
    void triggerDuringAJobStartsNothing();

private:
    void trigger(const QString& request = QStringLiteral("{\"lclLineNrReq\":{\"token\":\"a\"}}"));
    void seedTable();

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<FakeNativeDbLoader> m_loader;
    NativeLocalDataModel* m_native = nullptr;
    RecordingRenewal* m_renewal = nullptr;
};

// The order matters: storage exists before the database is opened, the fake loader is installed
// before the controller is created, and the recorder listens before any bean starts. The table is
// seeded last because it needs the open connection.
void tst_ANEDbController::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_loader = std::make_unique<FakeNativeDbLoader>();
    BexaANEDBSingleton::install(m_loader.get());
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_native = m_context->add<NativeLocalDataModel>(QStringLiteral("nativeLocalDataModel"));
    m_renewal = m_context->add<RecordingRenewal>(QStringLiteral("loginModel"));
    m_context->add<ANEDbController>(QStringLiteral("aneDbController"));
    m_context->start();
    QVERIFY(m_native->connect());
    seedTable();
}

// Tears down from the users to what they use: the context goes before the bus, the singleton lets
// go of the loader before the loader is destroyed, and the storage goes last, after the database
// in it is no longer in use.
void tst_ANEDbController::cleanup()
{
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    BexaANEDBSingleton::install(nullptr);
    m_loader.reset();
    m_storage.reset();
}

void tst_ANEDbController::seedTable()
{
    // The table has no primary key or unique column, so SQLite creates no index for it. outcomes()
    // relies on this when it counts indexes.
    m_native->getItemsByQuery(
        QStringLiteral("CREATE TABLE IF NOT EXISTS RepItemVO_Tbl (id integer, lineNr text, "
                       "campaignNumber real);"));
    m_native->getItemsByQuery(QStringLiteral("INSERT INTO RepItemVO_Tbl VALUES (1, '1007', 1);"));
}

// The tests look at the loader straight after this call without running an event loop, so they
// depend on the bus delivering the event and the controller reacting before dispatch() returns.
void tst_ANEDbController::trigger(const QString& request)
{
    m_bus->dispatch(ANEDatabaseEvent(
        ANEDatabaseEvent::LOAD_AND_PARSE_REP_ITEMS_USING_ANE,
        QVariantMap{{QStringLiteral("url"), URL}, {QStringLiteral("request"), request}}));
}

void tst_ANEDbController::closedConnectionStartsTheJobWithTheSameArguments_data()
{
    QTest::addColumn<bool>("closedBefore");
    QTest::newRow("open") << false;
    QTest::newRow("closed") << true;
}

void tst_ANEDbController::closedConnectionStartsTheJobWithTheSameArguments()
{
    QFETCH(bool, closedBefore);
    // Read before the connection may be torn down, to compare with the path the job receives in
    // both rows.
    const QString path = m_native->dbNativePath();
    if (closedBefore)
        m_native->tearDown();
    trigger(QStringLiteral("{\"x\":1}"));

    // The connection must be closed whether or not it was open before, as the job works on the
    // same database file.
    QVERIFY(!m_native->isOpen());
    QCOMPARE(m_loader->calls.size(), 1);
    const FakeNativeDbLoader::Call call = m_loader->calls.first();
    QCOMPARE(call.dbPath, path);
    QCOMPARE(call.tableName, QStringLiteral("RepItemVO_Tbl"));
    QCOMPARE(call.url, URL);
    QCOMPARE(call.request, QStringLiteral("{\"x\":1}"));
}

void tst_ANEDbController::outcomes_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("success");
    QTest::newRow("success") << NativeDbLoader::ACTION_SUCCESS << QString() << true;
    QTest::newRow("other failure")
        << NativeDbLoader::ACTION_FAILED << QStringLiteral("500") << false;
    // Result 600 leads to a renewal only together with ACTION_FAILED. With an unknown status it
    // must end as a plain failure, which the zero renewal count below confirms.
    QTest::newRow("unknown status")
        << QStringLiteral("ACTION_MAYBE") << QStringLiteral("600") << false;
}

void tst_ANEDbController::outcomes()
{
    QFETCH(QString, status);
    QFETCH(QString, result);
    QFETCH(bool, success);
    // Stays at -1 if the handler never runs, which tells that case apart from an empty table,
    // which would give 0.
    int rowsSeenAtResult = -1;
    const EventKey expected =
        success ? OffersModelEvent::GET_ITEM_DATA_SUCCESS : OffersModelEvent::GET_ITEM_DATA_FAILURE;
    // The query runs inside the handler, so it shows the state at the very moment the result is
    // announced. Reopening the connection only after the event would fail here.
    m_bus->on(expected, this, [&] {
        rowsSeenAtResult = int(
            m_native->getItemsByQuery(QStringLiteral("SELECT * FROM RepItemVO_Tbl;")).data.size());
    });
    trigger();
    m_loader->notify(status, result);

    QCOMPARE(m_recorder->count(expected), 1);
    QCOMPARE(m_recorder->count(success ? OffersModelEvent::GET_ITEM_DATA_FAILURE
                                       : OffersModelEvent::GET_ITEM_DATA_SUCCESS),
             0);
    QCOMPARE(m_renewal->calls, 0);
    // Open again before the result, with the old table kept (the extension replaces it).
    QCOMPARE(rowsSeenAtResult, 1);
    // The seeded table had no index, so the one found here was added in the course of the load. It
    // is expected after failures as well as after success.
    const QVariantList indexes =
        m_native
            ->getItemsByQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' "
                                             "AND tbl_name='RepItemVO_Tbl';"))
            .data;
    QCOMPARE(indexes.size(), 1);
}

void tst_ANEDbController::expiredTokenRenewsOnceThenFails()
{
    trigger(QStringLiteral("old"));
    m_loader->notify(NativeDbLoader::ACTION_FAILED, QStringLiteral("600"));
    QCOMPARE(m_renewal->calls, 1);
    // While the renewal is pending the load is not finished: neither result is announced and the
    // connection stays closed.
    QCOMPARE(m_recorder->count(OffersModelEvent::GET_ITEM_DATA_FAILURE), 0);
    QCOMPARE(m_recorder->count(OffersModelEvent::GET_ITEM_DATA_SUCCESS), 0);
    QVERIFY(!m_native->isOpen());

    // The renewal re-raises the trigger with the new token.
    trigger(QStringLiteral("new"));
    QCOMPARE(m_loader->calls.size(), 2);
    QCOMPARE(m_loader->calls.last().request, QStringLiteral("new"));
    m_loader->notify(NativeDbLoader::ACTION_FAILED, QStringLiteral("600"));
    // The second 600 belongs to the same load, so the count stays at 1. The load now fails and the
    // connection is opened again, which prevents an endless round of renewals.
    QCOMPARE(m_renewal->calls, 1);
    QCOMPARE(m_recorder->count(OffersModelEvent::GET_ITEM_DATA_FAILURE), 1);
    QVERIFY(m_native->isOpen());

    // A later load may renew again.
    trigger();
    m_loader->notify(NativeDbLoader::ACTION_FAILED, QStringLiteral("600"));
    // The failure above ended the load and with it the limit of one renewal, so the count goes
    // from 1 to 2.
    QCOMPARE(m_renewal->calls, 2);
}

void tst_ANEDbController::triggerDuringAJobStartsNothing()
{
    trigger();
    trigger();
    // The second trigger is dropped, not queued: one outcome produces one success event, and the
    // loader is called again only by the trigger that follows it.
    QCOMPARE(m_loader->calls.size(), 1);
    m_loader->notify(NativeDbLoader::ACTION_SUCCESS);
    QCOMPARE(m_recorder->count(OffersModelEvent::GET_ITEM_DATA_SUCCESS), 1);
    trigger();
    QCOMPARE(m_loader->calls.size(), 2);
}

// Runs without a GUI application. The moc include after it is needed because the Q_OBJECT classes
// are declared in this source file instead of a header.
QTEST_GUILESS_MAIN(tst_ANEDbController)
#include "tst_ANEDbController.moc"
