#include "AppConstants.h"
#include "Context.h"
#include "CounterModel.h"
#include "EventBus.h"
#include "LocalDataModel.h"
#include "PushController.h"
#include "Settings.h"
#include "TempAppStorage.h"

#include <memory>
#include <QTest>

// The app-icon badge: on iOS messages plus offers plus orders after every counter save.
class tst_PushController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void badgeFollowsEverySave_data();
    void badgeFollowsEverySave();

private:
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    CounterModel* m_counters = nullptr;
    PushController* m_push = nullptr;
};

void tst_PushController::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    LocalDataModel* database = m_context->add<LocalDataModel>(QStringLiteral("localModel"));
    m_counters = m_context->add<CounterModel>(QStringLiteral("counterModel"));
    m_push = m_context->add<PushController>(QStringLiteral("pushController"));
    m_context->start();
    QVERIFY(database->connect());
}

void tst_PushController::cleanup()
{
    m_context.reset();
    m_bus.reset();
    m_storage.reset();
}

void tst_PushController::badgeFollowsEverySave_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("badge");

    // Messages, offers, orders, deals; deals never reach the icon.
    QTest::newRow("iOS") << "iPhone OS 17.2" << QList<int>{2, 0, 1, 5} << 3;
    // Everything seen: the icon is cleared rather than left on its last number.
    QTest::newRow("iOS, all seen") << "iPhone OS 17.2" << QList<int>{0, 0, 0, 5} << 0;
    QTest::newRow("Android") << "Linux 6.1.0" << QList<int>{2, 0, 1, 0} << -1;
}

void tst_PushController::badgeFollowsEverySave()
{
    QFETCH(QString, os);
    QFETCH(QList<int>, counts);
    QFETCH(int, badge);
    Settings::setOverride(QStringLiteral("osText"), os);
    AppConstants::setMESSAGE_COUNTER(4);
    AppConstants::setOFFERS_COUNTER(4);
    m_counters->setCounter();

    AppConstants::setMESSAGE_COUNTER(counts.at(0));
    AppConstants::setOFFERS_COUNTER(counts.at(1));
    AppConstants::setORDER_COUNTER(counts.at(2));
    AppConstants::setDEALS_COUNTER(counts.at(3));
    m_counters->setCounter();
    QCOMPARE(m_push->badgeNumber(), badge);
}

QTEST_GUILESS_MAIN(tst_PushController)
#include "tst_PushController.moc"
