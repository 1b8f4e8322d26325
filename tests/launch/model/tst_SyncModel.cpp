/*
 * Exercises SyncModel together with a LocalDataModel on temporary storage: stamps set by name,
 * saved as one row, read back and cleared, then the sync flags with their change signals, and last
 * the fields that sync and loader events carry. init() builds a new context before every test
 * function and data row and cleanup() takes it down, so no stamp or flag passes from one run to
 * the next.
 */
#include "configuration/model/ISyncState.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "launch/events/LoaderProgressEvent.h"
#include "launch/events/SyncModelEvent.h"
#include "launch/model/SyncModel.h"
#include "support/TempAppStorage.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class tst_SyncModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void updateLastTime_data();
    void updateLastTime();
    void storedStamps();
    void flagsAreTheSyncStateOfTheConfiguration();
    void eventsCarryTheirFields();

private:
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    // Both pointers come from m_context->add() and are never deleted here; init() sets them anew,
    // so they must not be used once cleanup() has reset the context.
    LocalDataModel* m_local = nullptr;
    SyncModel* m_sync = nullptr;
};

void tst_SyncModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    m_local = m_context->add<LocalDataModel>("localModel");
    m_sync = m_context->add<SyncModel>("syncModel");
    m_context->start();
    // A failure here makes Qt Test skip the test function, so no test runs against an unconnected
    // store.
    QVERIFY(m_local->connect());
}

void tst_SyncModel::cleanup()
{
    // Taken down in the reverse of the order in init(): the context was built on the bus, so it
    // goes first.
    m_context.reset();
    m_bus.reset();
    m_storage.reset();
}

void tst_SyncModel::updateLastTime_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<LastUpdateVO>("expected");

    LastUpdateVO profile;
    profile.getRepInfo = "2026-01-02T03:04:05";
    QTest::newRow("a service's stamp") << "getRepInfo" << profile;
    LastUpdateVO customers;
    customers.GetCustomerDetails = "2026-01-02T03:04:05";
    QTest::newRow("capitalised name") << "GetCustomerDetails" << customers;
    // A name without a stamp must leave the object as it was, hence the default value as the
    // expected result.
    QTest::newRow("no such stamp") << "getBrochureData" << LastUpdateVO();
    QTest::newRow("the row's id is no stamp") << "id" << LastUpdateVO();
}

void tst_SyncModel::updateLastTime()
{
    QFETCH(QString, key);
    QFETCH(LastUpdateVO, expected);
    m_sync->updateLastTime(key, "2026-01-02T03:04:05");
    QCOMPARE(m_sync->lastUpdateVo(), expected);
}

void tst_SyncModel::storedStamps()
{
    m_sync->updateLastTime("getAppConfig", "first");
    // Nothing has been saved yet, so loading must keep the stamp held in memory.
    m_sync->getData();
    QCOMPARE(m_sync->lastUpdateVo().getAppConfig, QString("first"));

    QVERIFY(m_sync->saveData());
    m_sync->updateLastTime("getAppConfig", "second");
    QVERIFY(m_sync->saveData());
    // The second save must replace the first row, not add another.
    QCOMPARE(m_local->getAllItems<LastUpdateVO>().size(), 1);
    m_sync->updateLastTime("getAppConfig", "unsaved");
    // Now a row exists, so loading overwrites "unsaved" with the saved "second".
    m_sync->getData();
    QCOMPARE(m_sync->lastUpdateVo().getAppConfig, QString("second"));

    m_sync->resetModel();
    QCOMPARE(m_local->getAllItems<LastUpdateVO>().size(), 0);
    QCOMPARE(m_sync->lastUpdateVo(), LastUpdateVO());
    // QString compares null and empty as equal, so only isNull() shows that the stamp is back to
    // unset.
    QVERIFY(m_sync->lastUpdateVo().getAppConfig.isNull());
}

void tst_SyncModel::flagsAreTheSyncStateOfTheConfiguration()
{
    const ISyncState* state = m_context->get<ISyncState>();
    QCOMPARE(state, static_cast<const ISyncState*>(m_sync));
    QVERIFY(!state->isSyncing());
    QVERIFY(m_sync->isStartSync());
    QCOMPARE(m_sync->syncDuration, 1440);

    QSignalSpy changed(m_sync, &SyncModel::isSyncingChanged);
    m_sync->setIsSyncing(1);
    QVERIFY(state->isSyncing());
    // Setting the same value again must not signal: two calls with 1 give one signal.
    m_sync->setIsSyncing(1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_sync->property("isSyncing").toInt(), 1);
    m_sync->setIsSyncing(0);
    QVERIFY(!state->isSyncing());

    QSignalSpy pending(m_sync, &SyncModel::isStartSyncChanged);
    m_sync->setIsStartSync(false);
    QCOMPARE(pending.size(), 1);
}

void tst_SyncModel::eventsCarryTheirFields()
{
    const SyncModelEvent done(SyncModelEvent::ALL_CUSTOMER_SYNC, "sync_customer_wishlist_call");
    const Event copy = done.clone();
    QCOMPARE(copy.key(), SyncModelEvent::ALL_CUSTOMER_SYNC);
    QCOMPARE(SyncModelEvent::key(copy), QString("sync_customer_wishlist_call"));
    QCOMPARE(SyncModelEvent::updatedAt(copy), QString(""));
    QVERIFY(copy.bubbles());
    QVERIFY(!copy.cancelable());

    const Event stamp =
        SyncModelEvent(SyncModelEvent::UPDATE_LAST_TIME, "getRepInfo", "t1").clone();
    QCOMPARE(SyncModelEvent::updatedAt(stamp), QString("t1"));

    // Shown as it comes, also past the total.
    const Event step = LoaderProgressEvent::step(5, 4);
    QCOMPARE(step.key(), LoaderProgressEvent::PROGRESS);
    const QVariantMap data = step.dataMap();
    // The count travels as text, so toString() alone would not reveal a change to a number.
    QCOMPARE(data.value("downloaded").typeId(), QMetaType::QString);
    QCOMPARE(data.value("downloaded").toString(), QString("5"));
    QCOMPARE(data.value("total").toString(), QString("4"));
}

QTEST_GUILESS_MAIN(tst_SyncModel)
#include "tst_SyncModel.moc"
