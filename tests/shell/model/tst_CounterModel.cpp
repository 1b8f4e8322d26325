/*
 * Checks how the counter model carries badge counts between the static AppConstants counters and a
 * database row. setCounter() stores the counters and raises UPDATE_BADGE_COUNT, getData() loads
 * the first row without raising it, and resetModel() empties both sides. Storage, bus and context
 * are new for each test, but the counters are static and neither init() nor cleanup() sets them
 * back.
 */
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "shell/events/PushEvent.h"
#include "shell/model/CounterModel.h"
#include "shell/model/vo/CounterVO.h"
#include "support/BusRecorder.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

// The badge counts kept in their one stored row: saved, restored and wiped.
class tst_CounterModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void freshInstallHasNoRowAndNoBadges();
    void everySaveReplacesTheRowAndAnnouncesTheBadge();
    void restoreTakesTheStoredCounts();
    void severalRowsUseTheFirstBothWays();
    void resetEmptiesTableAndCounts();

private:
    // Reads the table directly, so the checks don't depend on the list the model keeps.
    QList<CounterVO> storedRows() { return m_database->getAllItems<CounterVO>(); }

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    LocalDataModel* m_database = nullptr;
    CounterModel* m_counters = nullptr;
};

void tst_CounterModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    m_context = std::make_unique<Context>(*m_bus);
    m_database = m_context->add<LocalDataModel>(QStringLiteral("localModel"));
    m_counters = m_context->add<CounterModel>(QStringLiteral("counterModel"));
    m_context->start();
    // The database bean must be added and started before it connects, and every test needs the
    // connection.
    QVERIFY(m_database->connect());
}

void tst_CounterModel::cleanup()
{
    // The context goes before the bus it refers to, and the storage goes last, after the database
    // bean.
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_storage.reset();
}

void tst_CounterModel::freshInstallHasNoRowAndNoBadges()
{
    m_counters->getData();
    QCOMPARE(AppConstants::MESSAGE_COUNTER().toInt(), 0);
    QCOMPARE(AppConstants::ORDER_COUNTER().toInt(), 0);
    // Loading from an empty table must not create a row.
    QVERIFY(storedRows().isEmpty());
}

// The order history's rule: the representative's own changes leave the order count.
void tst_CounterModel::everySaveReplacesTheRowAndAnnouncesTheBadge()
{
    AppConstants::setMESSAGE_COUNTER(2);
    AppConstants::setORDER_COUNTER(5);
    AppConstants::setREP_ORDER_COUNTER(2);
    AppConstants::setDEALS_COUNTER(7);
    m_counters->setCounter();
    QCOMPARE(m_recorder->count(PushEvent::UPDATE_BADGE_COUNT), 1);

    // Takes the representative's 2 orders out of the 5, so the second save stores 3.
    AppConstants::setORDER_COUNTER(AppConstants::ORDER_COUNTER().toInt() -
                                   AppConstants::REP_ORDER_COUNTER());
    AppConstants::setREP_ORDER_COUNTER(0);
    m_counters->setCounter();

    const QList<CounterVO> rows = storedRows();
    // Two saves leave one row holding the later values: the second updates and doesn't append.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().newMessages, 2);
    QCOMPARE(rows.first().newOrders, 3);
    QCOMPARE(rows.first().newRepOrders, 0);
    QCOMPARE(rows.first().newDeals, 7);
    QCOMPARE(rows.first().newOffers, 0);
    QCOMPARE(m_recorder->count(PushEvent::UPDATE_BADGE_COUNT), 2);
}

// After a restart the stored counts win over what the message model counted meanwhile.
void tst_CounterModel::restoreTakesTheStoredCounts()
{
    CounterVO row;
    // Five different values, so counts that got swapped between fields would show.
    row.newMessages = 1;
    row.newOffers = 2;
    row.newOrders = 3;
    row.newDeals = 4;
    row.newRepOrders = 5;
    QVERIFY(m_database->saveItem(row));
    AppConstants::setMESSAGE_COUNTER(9);
    m_counters->getData();
    QCOMPARE(AppConstants::MESSAGE_COUNTER().toInt(), 1);
    QCOMPARE(AppConstants::OFFERS_COUNTER().toInt(), 2);
    QCOMPARE(AppConstants::ORDER_COUNTER().toInt(), 3);
    QCOMPARE(AppConstants::DEALS_COUNTER(), 4.0);
    QCOMPARE(AppConstants::REP_ORDER_COUNTER(), 5.0);
    // Restoring is silent; only saving announces the badge.
    QCOMPARE(m_recorder->count(PushEvent::UPDATE_BADGE_COUNT), 0);
}

void tst_CounterModel::severalRowsUseTheFirstBothWays()
{
    CounterVO first;
    first.newMessages = 1;
    CounterVO second;
    second.newMessages = 8;
    QVERIFY(m_database->saveItem(first));
    QVERIFY(m_database->saveItem(second));

    // The first of the two rows supplies the count, so 1 is read and not 8.
    m_counters->getData();
    QCOMPARE(AppConstants::MESSAGE_COUNTER().toInt(), 1);

    AppConstants::setMESSAGE_COUNTER(4);
    m_counters->setCounter();
    const QList<CounterVO> rows = storedRows();
    // The save goes to that same first row: 1 becomes 4, and the second row keeps its 8.
    QCOMPARE(rows.at(0).newMessages, 4);
    QCOMPARE(rows.at(1).newMessages, 8);
    m_counters->getData();
    QCOMPARE(AppConstants::MESSAGE_COUNTER().toInt(), 4);
}

void tst_CounterModel::resetEmptiesTableAndCounts()
{
    AppConstants::setOFFERS_COUNTER(3);
    AppConstants::setDEALS_COUNTER(2);
    m_counters->setCounter();
    m_counters->resetModel();
    QVERIFY(storedRows().isEmpty());
    QVERIFY(m_counters->counterList().isEmpty());
    QCOMPARE(AppConstants::OFFERS_COUNTER().toInt(), 0);
    QCOMPARE(AppConstants::DEALS_COUNTER(), 0.0);

    // A save after the reset must insert a fresh row, not update the one that was deleted.
    AppConstants::setORDER_COUNTER(1);
    m_counters->setCounter();
    QCOMPARE(storedRows().size(), 1);
}

// No window is needed here, so the tests run on a plain QCoreApplication.
QTEST_GUILESS_MAIN(tst_CounterModel)
#include "tst_CounterModel.moc"
