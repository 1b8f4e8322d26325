/*
 * Checks that ErrorModel keeps messages by code in memory, stores them through LocalDataModel only
 * on saveData(), and reports database failures as AppErrorEvents on the bus. Both models live in a
 * Context, which startContext() rebuilds over the same temporary directory to stand for a restart.
 * A BusRecorder listens on the bus, which outlives each Context.
 */
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/model/ErrorModel.h"
#include "core/model/LocalDataModel.h"
#include "support/BusRecorder.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

class tst_ErrorModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void messagesByCode();
    void savedEntriesSurviveARestart();
    void resetForgetsEverything();
    void closedDatabaseReportsFailures();

private:
    void startContext(bool connect = true);

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<BusRecorder> m_recorder;
    std::unique_ptr<Context> m_context;
    // Owned by m_context and replaced on each startContext(); a pointer copied earlier would
    // dangle after a restart.
    ErrorModel* m_model = nullptr;
};

void tst_ErrorModel::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_bus = std::make_unique<EventBus>();
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
    startContext();
}

void tst_ErrorModel::cleanup()
{
    // Context and recorder were both built on the bus, so they go before it.
    m_context.reset();
    m_recorder.reset();
    m_bus.reset();
    m_storage.reset();
}

void tst_ErrorModel::startContext(bool connect)
{
    // Destroys the old context first, so two never share the bus or the database file.
    m_context.reset();
    m_context = std::make_unique<Context>(*m_bus);
    auto* local = m_context->add<LocalDataModel>("localModel");
    m_model = m_context->add<ErrorModel>("errorModel");
    m_context->start();
    if (connect)
        QVERIFY(local->connect());
}

void tst_ErrorModel::messagesByCode()
{
    QVERIFY(!m_model->getErrorCodeMessage("10107"));
    m_model->setErrorCodeMessage("10107", "first");
    m_model->setErrorCodeMessage("10107", "second");
    QCOMPARE(m_model->getErrorCodeMessage("10107"), std::optional<QString>("second"));
    m_model->getData();
    QCOMPARE(m_model->getErrorCodeMessage("10107"), std::optional<QString>("second"));
    // Loading from a table with nothing saved is no error and leaves the messages in memory alone.
    QVERIFY(m_recorder->events().isEmpty());
}

void tst_ErrorModel::savedEntriesSurviveARestart()
{
    m_model->setErrorCodeMessage("A", "saved");
    m_model->saveData();
    m_model->setErrorCodeMessage("B", "not saved");
    m_model->saveData();
    // Set after the last save, so it exists in memory only.
    m_model->setErrorCodeMessage("C", "lost");

    startContext();
    m_model->getData();
    QCOMPARE(m_model->getErrorCodeMessage("A"), std::optional<QString>("saved"));
    QCOMPARE(m_model->getErrorCodeMessage("B"), std::optional<QString>("not saved"));
    QVERIFY(!m_model->getErrorCodeMessage("C"));
    m_model->saveData();
    // Two codes, three saves and a restart still make one row: the record holds all messages, and
    // a save updates it.
    QCOMPARE(m_context->get<LocalDataModel>()->getAllItems<ErrorCodeVO>().size(), 1);
}

void tst_ErrorModel::resetForgetsEverything()
{
    m_model->setErrorCodeMessage("A", "saved");
    m_model->saveData();
    m_model->resetModel();
    QVERIFY(!m_model->getErrorCodeMessage("A"));
    // The restart shows that the reset also cleared the stored row, not just the memory.
    startContext();
    m_model->getData();
    QVERIFY(!m_model->getErrorCodeMessage("A"));
}

void tst_ErrorModel::closedDatabaseReportsFailures()
{
    startContext(false);
    m_model->setErrorCodeMessage("A", "kept");
    m_model->getData();
    QCOMPARE(m_recorder->count(AppErrorEvent::SQL_DATA_GET_ERROR), 1);
    // A failed load must not empty the messages already in memory.
    QCOMPARE(m_model->getErrorCodeMessage("A"), std::optional<QString>("kept"));
    m_model->saveData();
    QCOMPARE(m_recorder->count(AppErrorEvent::SQL_DATA_SET_ERROR), 1);
}

QTEST_GUILESS_MAIN(tst_ErrorModel)
#include "tst_ErrorModel.moc"
