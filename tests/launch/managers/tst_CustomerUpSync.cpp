/*
 * Runs the customer up-sync from the stored customer to the gateway's answer and back. A test adds
 * customers, raises a network status event and then reads the outcome from the gateway's request
 * count, the recorded bus events and the stored rows. The init function builds storage, gateway,
 * bus and context anew for each test, and cleanup takes them down in reverse order. The gateway's
 * handler refuses the address in m_refusedEmail, which leads to the correction pop-over; the tests
 * drive its presentation model directly to correct or drop the customer.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "configuration/model/vo/FieldItemVO.h"
#include "configuration/model/vo/ServiceVO.h"
#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/events/AlertPopupEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/events/NetworkEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/records/RecordType.h"
#include "customers/model/CustomerDetailsModel.h"
#include "customers/model/CustomerModel.h"
#include "customers/model/presentation/AddCustomerPresentationModel.h"
#include "forms/model/AddressCSVModel.h"
#include "forms/model/PhoneCSVModel.h"
#include "launch/events/SyncModelEvent.h"
#include "launch/managers/SyncManager.h"
#include "launch/model/SyncModel.h"
#include "shell/ui/view/PopOverView.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
// The gateway handles this path, init stores it as the address of the profile service, and the
// tests count requests by it.
const QString SAVE_PATH = QStringLiteral("/custProfile");

// The app window's overlay layer, where the sync manager opens its pop-over.
const QByteArray window = R"(
import QtQuick
import QtQuick.Window
import Bexa.Shell

Window {
    width: 360
    height: 640
    visible: true

    OverlayHost {
        anchors.fill: parent
    }
}
)";

// Searches depth first through the visual children and returns the first match, or null if there
// is none; root itself is not compared. QObject::findChild follows object parents instead, and
// these can differ from the visual parents for items that QML creates.
QQuickItem* itemNamed(QQuickItem* root, const QString& name)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

// The customer form of the market: the e-mail address, and the city of the address.
QList<FieldItemVO> customerFields()
{
    FieldItemVO email;
    email.name = QStringLiteral("emailAddrTxt");
    email.type = QStringLiteral("base");
    email.required = QStringLiteral("true");
    email.input_type = QStringLiteral("text");
    // A copy of the e-mail field, so the city is a required text field too; only what differs is
    // set below.
    FieldItemVO city = email;
    city.name = QStringLiteral("cityNm");
    city.type = QStringLiteral("addr");
    city.native_display_order = QStringLiteral("1");
    return {email, city};
}

// If the body lacks the object, the result is empty and each value read from it is empty too, so
// the comparisons in the tests fail rather than crash.
QJsonObject sentProfile(const FakeGateway::Request& request)
{
    return request.json().object().value(QStringLiteral("custProfile")).toObject();
}

// The gateway accepts each profile with an id of its own, or refuses the one with the e-mail
// address given, and any other address starting with "taken", with a field error on that
// address.
FakeGateway::Response answer(const FakeGateway::Request& request, const QString& refusedEmail)
{
    const QString email = sentProfile(request).value(QStringLiteral("emailAddrTxt")).toString();
    const bool refused = email == refusedEmail || email.startsWith(QLatin1String("taken"));
    QJsonObject profile{{QStringLiteral("success"), !refused}};
    const QString message = email == refusedEmail ? QStringLiteral("That address is taken")
                                                  : email + QStringLiteral(" is taken");
    if (refused)
        profile.insert(
            QStringLiteral("errors"),
            QJsonArray{QJsonObject{{QStringLiteral("errCd"), QStringLiteral("77777")},
                                   {QStringLiteral("errMsg"), message},
                                   {QStringLiteral("fieldName"), QStringLiteral("EmailAddrTxt")}}});
    else
        profile.insert(QStringLiteral("custId"), QStringLiteral("C-") + email);
    FakeGateway::Response response = FakeGateway::Response::json(
        QJsonDocument(QJsonObject{{QStringLiteral("custProfile"), profile}}).toJson());
    // Leaves a span of real time in which requests are open and the sync is under way.
    response.delayMs = 50;
    return response;
}
} // namespace

// The customers a representative added offline reach the gateway when the network is back;
// one the gateway refuses is put before the representative in the add-customer pop-over.
class tst_CustomerUpSync : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void sendsTheUnsentCustomerOnceOnline();
    void nothingIsSent_data();
    void nothingIsSent();
    void repeatedNetworkEventsSendEachCustomerOnce();
    void fieldErrorOpensTheCorrectionPopOver();
    void correctedCustomerIsSentAgainUnderItsRow();
    void refusalsAreCorrectedOneAtATime();
    void droppingAnEditedCustomerAsksFirst();
    void demonstrationModeSendsOnThePackagedAnswer();

private:
    // Two unsent customers, the first refused: the correction pop-over's presentation model.
    AddCustomerPresentationModel* openCorrection(QQmlApplicationEngine& engine);
    // Also moves virtual time forward, so it is meant to be polled, not asked once.
    bool activated(AddCustomerPresentationModel* pm) const;
    CustomerVO addCustomer(const QString& email, int inSync);
    // The gateway's answer for the customer it took has been handled: that one is marked sent.
    bool acceptedCustomerIsSent() const;
    // Only announces the status. Whether the app counts as connected depends on the probe, not on
    // this event.
    void networkStatus() { m_bus->raise(NetworkEvent::NETWORK_CONNECTION_STATUS); }

    // Members are destroyed from last to first, so this order keeps the bus alive longer than the
    // context and the recorder that were built on it.
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<Context> m_context;
    std::unique_ptr<BusRecorder> m_recorder;
    // Handed over to the NetworkManager in init, which owns it; this pointer and the two models
    // below must not be used once cleanup has reset the context.
    FakeNetworkChangeNotifier* m_notifier = nullptr;
    CustomerDetailsModel* m_customers = nullptr;
    SyncModel* m_sync = nullptr;
    // Read by the gateway's handler at each request, so a test sets it before it raises the
    // network event.
    QString m_refusedEmail;
};

void tst_CustomerUpSync::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_time = std::make_unique<FakeTime>();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_gateway->serve(QStringLiteral("/probe"),
                     FakeGateway::Response::text("<html/>", 200, "text/html"));
    // The handler captures this and not the address, so it sees the value m_refusedEmail has when
    // a request arrives.
    m_gateway->handle(SAVE_PATH, [this](const FakeGateway::Request& request) {
        return answer(request, m_refusedEmail);
    });
    // The connection probe asks the gateway too, which is why stopping the gateway is enough to
    // take the app offline in nothingIsSent.
    Settings::setOverride(QStringLiteral("networkProbeUrl"),
                          m_gateway->url(QStringLiteral("/probe")).toString());

    m_bus = std::make_unique<EventBus>();
    m_context = std::make_unique<Context>(*m_bus);
    Context& c = *m_context;
    auto notifier = std::make_unique<FakeNetworkChangeNotifier>();
    // The plain pointer has to be taken before the notifier is moved into the NetworkManager
    // below.
    m_notifier = notifier.get();
    c.add<LocalDataModel>(QStringLiteral("localModel"));
    c.add<EncryptedLocalDataModel>(QStringLiteral("encryptLocalModel"));
    c.add<NetworkManager>(QStringLiteral("networkManager"),
                          std::make_unique<NetworkManager>(std::move(notifier)));
    c.add<AppConfigModel>(QStringLiteral("appConfigModel"));
    c.add<CodeLookupConfigModel>(QStringLiteral("codeLookupConfigModel"));
    c.add<LanguageModel>(QStringLiteral("languageModel"));
    c.add<ServiceURLModel>(QStringLiteral("serviceURLModel"));
    c.add<AddressCSVModel>(QStringLiteral("addressCSVModel"));
    c.add<PhoneCSVModel>(QStringLiteral("phoneCSVModel"));
    c.add<SyncManager>(QStringLiteral("syncManager"));
    c.add<SyncModel>(QStringLiteral("syncModel"));
    c.add<CustomerDetailsModel>(QStringLiteral("customerDetailsModel"));
    c.add<CustomerModel>(QStringLiteral("customerModel"));
    c.start();
    QVERIFY(c.get<LocalDataModel>()->connect());
    QVERIFY(c.get<EncryptedLocalDataModel>()->connect());
    // The probe is answered through the event loop, so its result is waited for. A test that
    // raised its event earlier would find the app offline and send nothing.
    QTRY_VERIFY(c.get<NetworkManager>()->hasNetworkConnection());

    // A signed-in representative in a live market whose profile service is the gateway.
    AppConfigModel* config = c.get<AppConfigModel>();
    AppConfigVO settings;
    settings.serviceMode = AppConfigModel::SERVICE_MODE_LIVE;
    settings.customerProfileFieldList = customerFields();
    config->setSettings(settings);
    // A reference, so the assignments below change the user held by the model.
    UserVO& user = config->userVO();
    user.isRep = 1;
    // One of the conditions for sending: nothingIsSent sets it to 0 and expects no request.
    user.isSetupDone = 1;
    user.acctNr = QStringLiteral("12345");
    user.userId = QStringLiteral("rep1");
    user.token = QStringLiteral("t-1");
    ServiceVO map;
    // Writes the service's address into the record by its field name. The row must be saved before
    // getData() is called on the ServiceURLModel below.
    RecordType::of<ServiceVO>()
        .field(QStringLiteral("CustProfile"))
        ->write(&map, m_gateway->url(SAVE_PATH).toString());
    QVERIFY(c.get<LocalDataModel>()->saveSingleRow(map));
    c.get<ServiceURLModel>()->getData();

    m_customers = c.get<CustomerDetailsModel>();
    m_sync = c.get<SyncModel>();
    // Qt Test runs all tests on one object, so the address of an earlier test would otherwise
    // still be refused.
    m_refusedEmail.clear();
    // Created last, so events raised during the set-up are not among those a test looks for or
    // counts.
    m_recorder = std::make_unique<BusRecorder>(*m_bus);
}

void tst_CustomerUpSync::cleanup()
{
    // The alert and the busy loader are reached through static functions and do not go away with
    // the context, so they are closed here for the next test.
    AlertManager::closeAlert();
    LoadingManager::setIsSyncingRunning(false);
    LoadingManager::hideBusyLoader();
    m_recorder.reset();
    m_context.reset();
    m_bus.reset();
    m_gateway.reset();
    m_time.reset();
    m_storage.reset();
}

// Stores a customer with a fixed name and city; inSync is 0 for an unsent one and 1 for one the
// gateway has already taken.
CustomerVO tst_CustomerUpSync::addCustomer(const QString& email, int inSync)
{
    CustomerVO customer;
    customer.emailAddrTxt = email;
    customer.frstNm = QStringLiteral("Ann");
    customer.lastNm = QStringLiteral("Lee");
    customer.inSync = inSync;
    customer.addr.setCityNm(QStringLiteral("Leeds"));
    m_customers->saveCustomer(customer);
    // While this flag is true no customer is sent, even an unsent one, as the "every customer
    // sent" row shows. Adding a customer therefore has to clear it.
    m_sync->isAllCustomerSync = false;
    return customer;
}

bool tst_CustomerUpSync::acceptedCustomerIsSent() const
{
    const QList<CustomerVO> customers = m_customers->customerList();
    // The refused address is left out, so only the acceptance of another customer ends a wait on
    // this.
    return std::any_of(customers.cbegin(), customers.cend(), [this](const CustomerVO& customer) {
        return customer.emailAddrTxt != m_refusedEmail && customer.inSync == 1;
    });
}

void tst_CustomerUpSync::sendsTheUnsentCustomerOnceOnline()
{
    // Already sent, so it must not go out again: the single request counted below belongs to the
    // other customer.
    addCustomer(QStringLiteral("sent@example.com"), 1);
    const CustomerVO unsent = addCustomer(QStringLiteral("new@example.com"), 0);

    networkStatus();
    // Checked before the event loop runs again: raising the event has already opened the loader
    // and marked the sync.
    QVERIFY(LoadingManager::isOpen());
    QVERIFY(m_sync->isCustomerSyncing);
    QTRY_VERIFY(m_recorder->contains(SyncModelEvent::ALL_CUSTOMER_SYNC));

    QCOMPARE(m_gateway->requestCount(SAVE_PATH), 1);
    const QJsonObject sent = sentProfile(m_gateway->lastRequest());
    QCOMPARE(sent.value(QStringLiteral("emailAddrTxt")).toString(), unsent.emailAddrTxt);
    // addCustomer sets none of these three values. The reference name is joined from "Ann" and
    // "Lee", and the customer type and address type are filled in on the way to the gateway.
    QCOMPARE(sent.value(QStringLiteral("custRefNm")).toString(), QStringLiteral("Ann Lee"));
    QCOMPARE(sent.value(QStringLiteral("custTyp")).toString(), QStringLiteral("AN"));
    QCOMPARE(sent.value(QStringLiteral("addr")).toObject().value(QStringLiteral("addrLocTyp")),
             QStringLiteral("HOME"));
    QCOMPARE(SyncModelEvent::key(m_recorder->last(SyncModelEvent::ALL_CUSTOMER_SYNC)),
             SyncManager::SYNC_CUSTOMER_APPLICATION);
    QVERIFY(m_sync->isAllCustomerSync);
    QVERIFY(!m_sync->isCustomerSyncing);
    QVERIFY(!LoadingManager::isOpen());
    // Accepted is stored as accepted: a restart does not send the customer again.
    const QList<CustomerVO> stored =
        m_context->get<EncryptedLocalDataModel>()->getAllItems<CustomerVO>();
    // Both customers are still there, and the last is the one just sent, now holding the id from
    // the gateway's answer.
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.last().inSync, 1);
    QCOMPARE(stored.last().custId, QStringLiteral("C-new@example.com"));
}

void tst_CustomerUpSync::nothingIsSent_data()
{
    QTest::addColumn<QString>("why");
    QTest::newRow("offline") << "offline";
    QTest::newRow("set-up not done") << "setup";
    QTest::newRow("every customer sent") << "allSent";
}

void tst_CustomerUpSync::nothingIsSent()
{
    QFETCH(QString, why);
    addCustomer(QStringLiteral("new@example.com"), 0);
    if (why == QLatin1String("offline")) {
        // The notifier makes the app probe again, and the stopped gateway lets that probe fail.
        // The wait makes sure the app knows it is offline before the status event is raised.
        m_gateway->stop();
        m_notifier->notify();
        QTRY_VERIFY(!m_context->get<NetworkManager>()->hasNetworkConnection());
    }
    if (why == QLatin1String("setup"))
        m_context->get<AppConfigModel>()->userVO().isSetupDone = 0;
    // Must follow addCustomer, which clears the flag. The customer itself is still unsent, so the
    // flag alone has to hold back the sending.
    if (why == QLatin1String("allSent"))
        m_sync->isAllCustomerSync = true;

    networkStatus();
    // There is no event to wait for when nothing happens, so a fixed time is given in which a
    // wrongly sent request would arrive.
    QTest::qWait(100);
    QCOMPARE(m_gateway->requestCount(SAVE_PATH), 0);
    QVERIFY(!m_sync->isCustomerSyncing);
    QVERIFY(!LoadingManager::isOpen());
}

// A network that comes and goes while the first sends are out sends nobody twice.
void tst_CustomerUpSync::repeatedNetworkEventsSendEachCustomerOnce()
{
    addCustomer(QStringLiteral("one@example.com"), 0);
    addCustomer(QStringLiteral("two@example.com"), 0);

    networkStatus();
    // Raised before the event loop can deliver any answer, so both customers still count as unsent
    // at this point.
    networkStatus();
    QTRY_VERIFY(m_recorder->contains(SyncModelEvent::ALL_CUSTOMER_SYNC));
    // The end of the sync has been seen; this extra time would bring out a late third request or a
    // second end event.
    QTest::qWait(100);

    QCOMPARE(m_gateway->requestCount(SAVE_PATH), 2);
    QCOMPARE(m_recorder->count(SyncModelEvent::ALL_CUSTOMER_SYNC), 1);
    for (const CustomerVO& customer : m_customers->customerList())
        QCOMPARE(customer.inSync, 1);
    QVERIFY(!LoadingManager::isOpen());
}

// The refused customer comes back in the add-customer pop-over with the error under its
// field; dropping it there lets the up-sync end.
void tst_CustomerUpSync::fieldErrorOpensTheCorrectionPopOver()
{
    // Local to the test, so the engine and its window are gone before cleanup resets the context
    // attached to it.
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_context->attach(&engine);
    engine.loadData(window);
    // If the QML fails to load, there is no root object, value(0) is null and the test stops here.
    QVERIFY(qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)));
    m_refusedEmail = QStringLiteral("taken@example.com");
    addCustomer(m_refusedEmail, 0);
    addCustomer(QStringLiteral("free@example.com"), 0);

    networkStatus();
    // The refusal, the arrival of both requests and the handling of the accepted answer are
    // separate moments. A request is counted before its answer has been handled, so the count
    // alone would not be enough.
    QTRY_VERIFY(m_recorder->contains(SyncModelEvent::ADD_CUSTOMER_SYNC_ERROR));
    QTRY_COMPARE(m_gateway->requestCount(SAVE_PATH), 2);
    QTRY_VERIFY(acceptedCustomerIsSent());

    SyncManager* manager = m_context->get<SyncManager>();
    PopOverView* popOver = manager->customerPopOver();
    QVERIFY(popOver);
    QCOMPARE(popOver->viewOpenFrom(), QStringLiteral("sync_manager"));
    // The pop-over gets the customer as a flat map: the city stands beside the e-mail address, and
    // there is no nested "addr" entry.
    const QVariantMap data = popOver->popData().toMap();
    QCOMPARE(data.value(QStringLiteral("emailAddrTxt")).toString(), m_refusedEmail);
    QCOMPARE(data.value(QStringLiteral("cityNm")).toString(), QStringLiteral("Leeds"));
    QVERIFY(!data.contains(QStringLiteral("addr")));
    auto* pm = popOver->findChild<AddCustomerPresentationModel*>();
    QVERIFY(pm);
    QTRY_VERIFY(activated(pm));
    QCOMPARE(pm->fieldError(QStringLiteral("emailAddrTxt")),
             QStringLiteral("That address is taken"));
    // On screen: the field holds the refused address, its error above it.
    QQuickItem* item = nullptr;
    // The form's items may appear only some time after the pop-over, so the search is repeated
    // until it finds one; the assignment inside the condition keeps the item for the lines below.
    QTRY_VERIFY((item = itemNamed(popOver, QStringLiteral("formItem_emailAddrTxt"))));
    // Searched within this form item, because the name "txt" alone does not say which field it
    // belongs to.
    QQuickItem* field = itemNamed(item, QStringLiteral("txt"));
    QVERIFY(field);
    QCOMPARE(field->property("text").toString(), m_refusedEmail);
    QQuickItem* error = itemNamed(item, QStringLiteral("lblError"));
    QVERIFY(error);
    QCOMPARE(error->property("text").toString(), QStringLiteral("That address is taken"));
    // An open correction holds the up-sync: it stays marked as running and its end is not
    // announced.
    QVERIFY(m_sync->isCustomerSyncing);
    QVERIFY(!m_recorder->contains(SyncModelEvent::ALL_CUSTOMER_SYNC));

    // Dropping the customer removes it from the list and from the database. The sync then ends
    // with the "already" event and sends nothing more, so the request count stays at 2.
    pm->leave();
    QCOMPARE(m_customers->customerList().size(), 1);
    QCOMPARE(m_context->get<EncryptedLocalDataModel>()->getAllItems<CustomerVO>().size(), 1);
    QVERIFY(m_recorder->contains(SyncModelEvent::ALL_CUSTOMER_ALREADY_SYNC));
    QVERIFY(m_sync->isAllCustomerSync);
    QVERIFY(!m_sync->isCustomerSyncing);
    QCOMPARE(m_gateway->requestCount(SAVE_PATH), 2);
}

// Returns null when a step fails, since QVERIFY cannot be used in a function that returns a value;
// callers check the result. The engine comes from the caller so that the window outlives this
// call.
AddCustomerPresentationModel* tst_CustomerUpSync::openCorrection(QQmlApplicationEngine& engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_context->attach(&engine);
    engine.loadData(window);
    m_refusedEmail = QStringLiteral("taken@example.com");
    addCustomer(m_refusedEmail, 0);
    addCustomer(QStringLiteral("free@example.com"), 0);
    networkStatus();
    // Waits until both requests have arrived and the accepted one is stored, so a later third
    // request can only be the corrected customer.
    if (!QTest::qWaitFor(
            [this] { return m_gateway->requestCount(SAVE_PATH) == 2 && acceptedCustomerIsSent(); }))
        return nullptr;
    PopOverView* popOver = m_context->get<SyncManager>()->customerPopOver();
    auto* pm = popOver ? popOver->findChild<AddCustomerPresentationModel*>() : nullptr;
    return pm && QTest::qWaitFor([&] { return activated(pm); }) ? pm : nullptr;
}

// The pop-over has slid in, taken its mode and record and shown the refusal's errors.
bool tst_CustomerUpSync::activated(AddCustomerPresentationModel* pm) const
{
    // The pop-over moves on virtual time, which stands still unless advanced. Each poll adds 100
    // ms, so repeated calls bring it to its open state.
    m_time->advance(100);
    return pm->isSyncReentry() && !pm->data().isEmpty() && !pm->fieldErrors().isEmpty();
}

// The corrected customer goes out again as a new profile and, once accepted, is stored under
// the row it had; the up-sync stays marked until its next round ends.
void tst_CustomerUpSync::correctedCustomerIsSentAgainUnderItsRow()
{
    QQmlApplicationEngine engine;
    AddCustomerPresentationModel* pm = openCorrection(engine);
    QVERIFY(pm);
    // Taken before the correction goes out, to find the same row again afterwards; an id above 0
    // shows that the customer is already stored.
    const int row = m_context->get<CustomerModel>()->saveCustomerVO.id;
    QVERIFY(row > 0);

    // The form hands the city back nested under "addr", unlike the flat map with which the
    // pop-over was opened.
    pm->addDataPresentationModel(
        {{QStringLiteral("emailAddrTxt"), QStringLiteral("fixed@example.com")},
         {QStringLiteral("addr"),
          QVariantMap{{QStringLiteral("cityNm"), QStringLiteral("York")}}}});
    // Two requests came from the first round, so the third is the correction.
    QTRY_COMPARE(m_gateway->requestCount(SAVE_PATH), 3);
    const QJsonObject sent = sentProfile(m_gateway->lastRequest());
    QCOMPARE(sent.value(QStringLiteral("emailAddrTxt")).toString(),
             QStringLiteral("fixed@example.com"));
    // The refused customer never got an id from the gateway, so the correction goes out without
    // one.
    QCOMPARE(sent.value(QStringLiteral("custId")).toString(), QString());
    QCOMPARE(sent.value(QStringLiteral("addr")).toObject().value(QStringLiteral("cityNm")),
             QStringLiteral("York"));

    QTRY_VERIFY(std::all_of(m_customers->customerList().cbegin(),
                            m_customers->customerList().cend(),
                            [](const CustomerVO& customer) { return customer.inSync == 1; }));
    const QList<CustomerVO> stored =
        m_context->get<EncryptedLocalDataModel>()->getAllItems<CustomerVO>();
    // Still two rows: the correction has replaced the refused customer instead of being added
    // beside it.
    QCOMPARE(stored.size(), 2);
    const auto corrected = std::find_if(stored.cbegin(), stored.cend(),
                                        [row](const CustomerVO& c) { return c.id == row; });
    QVERIFY(corrected != stored.cend());
    QCOMPARE(corrected->emailAddrTxt, QStringLiteral("fixed@example.com"));
    QCOMPARE(corrected->custId, QStringLiteral("C-fixed@example.com"));
    QVERIFY(m_sync->isCustomerSyncing);
}

// Two refusals in one up-sync: one pop-over at a time, each on its own customer and errors.
void tst_CustomerUpSync::refusalsAreCorrectedOneAtATime()
{
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_context->attach(&engine);
    engine.loadData(window);
    auto* shown = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    QVERIFY(shown);
    m_refusedEmail = QStringLiteral("taken@example.com");
    addCustomer(m_refusedEmail, 0);
    addCustomer(QStringLiteral("free@example.com"), 0);
    // Refused because it starts with "taken", with a message of its own.
    addCustomer(QStringLiteral("taken2@example.com"), 0);

    networkStatus();
    // Both refusals are in before the first one is dealt with, so the second has to wait its turn.
    QTRY_COMPARE(m_recorder->count(SyncModelEvent::ADD_CUSTOMER_SYNC_ERROR), 2);
    SyncManager* manager = m_context->get<SyncManager>();
    QVERIFY(manager->customerPopOver());
    // Two errors, but only one form: a second pop-over opened at once would make this 2.
    QCOMPARE(manager->findChildren<AddCustomerPresentationModel*>().size(), 1);
    auto* first = manager->customerPopOver()->findChild<AddCustomerPresentationModel*>();
    QCOMPARE(manager->customerPopOver()->popData().toMap().value("emailAddrTxt").toString(),
             m_refusedEmail);
    QTRY_VERIFY(activated(first));
    QCOMPARE(first->fieldError(QStringLiteral("emailAddrTxt")),
             QStringLiteral("That address is taken"));

    first->leave();
    // Advances virtual time at each poll so that the next pop-over can open. Gives an empty string
    // while none is open, which lets the comparison below keep trying.
    const auto secondShown = [&] {
        m_time->advance(100);
        PopOverView* next = manager->customerPopOver();
        return next ? next->popData().toMap().value("emailAddrTxt").toString() : QString();
    };
    QTRY_COMPARE(secondShown(), QStringLiteral("taken2@example.com"));
    auto* second = manager->customerPopOver()->findChild<AddCustomerPresentationModel*>();
    QVERIFY(second);
    QTRY_VERIFY(activated(second));
    // The message carries the second address, so errors left over from the first customer would
    // show here.
    QCOMPARE(second->fieldError(QStringLiteral("emailAddrTxt")),
             QStringLiteral("taken2@example.com is taken"));

    second->leave();
    QTRY_VERIFY(m_recorder->contains(SyncModelEvent::ALL_CUSTOMER_ALREADY_SYNC));
    QCOMPARE(m_customers->customerList().size(), 1);
    QCOMPARE(m_customers->customerList().first().emailAddrTxt, QStringLiteral("free@example.com"));
    // No refusal is left in the queue once both customers have been dropped.
    QVERIFY(!m_context->get<CustomerModel>()->hasRejectedCustomer());
}

// Leaving an edited correction asks first; only the confirmation drops the customer.
void tst_CustomerUpSync::droppingAnEditedCustomerAsksFirst()
{
    QQmlApplicationEngine engine;
    AddCustomerPresentationModel* pm = openCorrection(engine);
    QVERIFY(pm);

    // Opens the question and drops nothing yet: both customers are still listed.
    pm->cancel(true);
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(m_customers->customerList().size(), 2);
    // The auxiliary button declines, so the customer stays and the correction can be cancelled
    // again below.
    AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_AUX_BTN_CLICK);
    QCOMPARE(m_customers->customerList().size(), 2);

    pm->cancel(true);
    // The main button confirms. The customer goes, and as the other one was already accepted, the
    // up-sync ends.
    AlertManager::press(AlertManager::alertPopup(), AlertPopupEvent::ALERT_BTN_CLICK);
    QCOMPARE(m_customers->customerList().size(), 1);
    QVERIFY(m_recorder->contains(SyncModelEvent::ALL_CUSTOMER_ALREADY_SYNC));
}

// Without the gateway the packaged answer accepts the customer.
void tst_CustomerUpSync::demonstrationModeSendsOnThePackagedAnswer()
{
    AppConfigModel* config = m_context->get<AppConfigModel>();
    // Default settings replace the live ones from init, and the profile service then resolves to a
    // packaged file instead of the gateway.
    config->setSettings(AppConfigVO());
    QVERIFY(config->getServiceURL(QStringLiteral("CustProfile"))
                .startsWith(QStringLiteral("assets/json/")));
    addCustomer(QStringLiteral("new@example.com"), 0);

    networkStatus();
    // The packaged answer needs no network, so running the work due on virtual time is enough and
    // the checks below do not wait.
    m_time->advance(0);

    QVERIFY(m_recorder->contains(SyncModelEvent::ALL_CUSTOMER_SYNC));
    QVERIFY(!m_recorder->contains(AppErrorEvent::NETWORK_FAILURE));
    QCOMPARE(m_gateway->requestCount(SAVE_PATH), 0);
    // On an empty list value(0) gives a default customer, where first() would not be allowed.
    const CustomerVO sent = m_customers->customerList().value(0);
    QCOMPARE(sent.inSync, 1);
    // The id comes from the packaged answer, so only its presence is checked.
    QVERIFY(!sent.custId.isEmpty());
    QVERIFY(m_sync->isAllCustomerSync);
    QVERIFY(!LoadingManager::isOpen());
}

// Needs a full GUI application, as several tests load a QML window.
QTEST_MAIN(tst_CustomerUpSync)
#include "tst_CustomerUpSync.moc"
