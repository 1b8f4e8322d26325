/*
 * Builds the application's own bean context on temporary storage and a fake clock, then checks how
 * the login model is found in it and how the application controller loads and empties it. init()
 * creates storage, clock and bus before the context and opens both data stores; cleanup() takes
 * everything down in the opposite order. The tests take each model from the context and construct
 * none themselves.
 */
#include "account/model/ILoginModel.h"
#include "account/model/LoginModel.h"
#include "app/Beans.h"
#include "configuration/model/vo/UserVO.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/service/ITokenRenewal.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/controllers/LocalDataLoader.h"
#include "shell/controllers/LocalDataReset.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

// The login model as the app's bean list makes it: the token renewal and the login interface
// of every other bean, loaded at start-up and emptied by the full reset only.
class tst_LoginModelInApp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void servesBothSeams();
    void controllerLoadsAndResetsTheStoredAnswer();

private:
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    // Borrowed from the context, like the pointer below. Both dangle once cleanup() has reset the
    // context, until init() sets them again.
    LoginModel* m_login = nullptr;
    EncryptedLocalDataModel* m_encrypted = nullptr;
};

void tst_LoginModelInApp::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    m_time = std::make_unique<FakeTime>();
    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    Beans::populate(*m_context);
    m_context->start();
    m_encrypted = &m_context->require<EncryptedLocalDataModel>();
    // A QVERIFY that fails in init() makes QtTest skip the test function, so no test runs on a
    // closed store.
    QVERIFY(m_encrypted->connect());
    QVERIFY(m_context->require<LocalDataModel>().connect());
    m_login = m_context->get<LoginModel>();
    QVERIFY(m_login);
}

void tst_LoginModelInApp::cleanup()
{
    // The context was built on *m_bus and therefore goes first.
    m_context.reset();
    m_bus.reset();
    m_time.reset();
    m_storage.reset();
}

void tst_LoginModelInApp::servesBothSeams()
{
    QCOMPARE(m_context->byId("loginModel"), m_login);
    // The lookups return interface pointers; the cast back to LoginModel shows that both lead to
    // the same object and not to a second instance.
    QCOMPARE(dynamic_cast<LoginModel*>(m_context->get<ITokenRenewal>()), m_login);
    QCOMPARE(dynamic_cast<LoginModel*>(m_context->get<ILoginModel>()), m_login);
}

void tst_LoginModelInApp::controllerLoadsAndResetsTheStoredAnswer()
{
    LoginResponseVO stored;
    stored.frstLognAtmpt = "N";
    stored.code = "0";
    // Saved straight into the store after the context has started, so the model can get the answer
    // only through getLocalData() below.
    QVERIFY(m_encrypted->saveItem(stored));
    UserVO user;
    user.isSetupDone = 1;
    user.isBrochureListLoaded = 1;
    QVERIFY(m_encrypted->saveItem(user));
    auto& controller = m_context->require<ApplicationController>();

    controller.part<LocalDataLoader>().getLocalData();
    QCOMPARE(m_login->loginResponseVO(), stored);

    // Another representative's sign-in keeps the stored answer; the full reset empties it.
    controller.part<LocalDataReset>().deleteAllLocalData(true);
    QCOMPARE(m_encrypted->getAllItems<LoginResponseVO>().size(), 1);
    QCOMPARE(m_login->loginResponseVO(), stored);
    controller.part<LocalDataReset>().deleteAllLocalData(false);
    QVERIFY(m_encrypted->getAllItems<LoginResponseVO>().isEmpty());
    QCOMPARE(m_login->loginResponseVO(), LoginResponseVO());
}

QTEST_MAIN(tst_LoginModelInApp)
#include "tst_LoginModelInApp.moc"
