/*
 * Exercises the customer picker and list logic on a full CustomerFixture. Customers are saved
 * through the real details model, one or more presentation models are created in the same context,
 * and the results are read from the rows, the selected customer, the user record, the alert popup
 * and the recorded bus events. init() gives each test a new fixture, turns full ordering on and
 * puts the representative's own entry into the user record. Service outcomes are mostly played by
 * dispatching CustomerModelEvent directly, while the reload test goes through the gateway.
 */
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "customers/constants/StringConstants.h"
#include "customers/CustomerFixture.h"
#include "customers/CustomerRows.h"
#include "customers/events/CustomerModelEvent.h"
#include "customers/model/presentation/CustomerListPresentationModel.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/ViewEvent.h"

#include <QTest>

#include <memory>

namespace {
// The path that the fixture's service directory yields for this service; it is used both to serve
// the reply and to count requests.
const QString LIST = QStringLiteral("/GetCustomerDetails");

// All customers share the last name, so "Amy" is shown as "Amy Lee" and the tests can tell rows
// apart by first name.
CustomerVO customer(const QString& first, const QString& custId, const QString& type = "AN")
{
    CustomerVO record;
    record.frstNm = first;
    record.lastNm = QStringLiteral("Lee");
    record.custId = custId;
    record.custTyp = type;
    // An empty id marks a customer not yet sent to the service, so the record is then not in sync.
    record.inSync = custId.isEmpty() ? 0 : 1;
    return record;
}

CustomerDetailsVO ownEntry()
{
    // The shape has an empty type and the id "0"; the tests recognise the own entry by that id.
    CustomerDetailsVO own = customerRow(QStringLiteral("Rep Own||0"));
    own.emailAddrTxt = QStringLiteral("rep@example.com");
    return own;
}

// Copies the records out of the list model, so the values stay usable when the model is cleared
// afterwards.
QList<CustomerDetailsVO> valuesOf(const RecordListModel& rows)
{
    QList<CustomerDetailsVO> values;
    for (const auto& row : rows.records<CustomerDetailsVO>())
        values << *row;
    return values;
}

// Keeps the order in which the events were raised and leaves duplicates in, so an event raised
// twice fails a comparison.
QStringList typesOf(const BusRecorder& recorder, const QString& eventClass)
{
    QStringList types;
    for (const Event& event : recorder.events()) {
        if (event.key().eventClass == eventClass)
            types << event.type();
    }
    return types;
}
} // namespace

// The picker's rules against the real customer models and their encrypted database: the rows
// and the representative's own entry, the selection events by target key, the reload relay,
// the outcome of a deletion, the start-order prompt and the offline reload.
class tst_CustomerListPresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void ownEntryPlacement_data();
    void ownEntryPlacement();
    void pickerRowsFromTheBook_data();
    void pickerRowsFromTheBook();
    void selectionRaisesOnlyTheKeysEvent_data();
    void selectionRaisesOnlyTheKeysEvent();
    void reloadRelay_data();
    void reloadRelay();
    void deletedCustomerLeavesTheListsAndTheDatabase();
    void refusedDeletionShowsTheServiceMessage();
    void startOrderPrompt_data();
    void startOrderPrompt();
    void reloadOfflineRequestsNothing_data();
    void reloadOfflineRequestsNothing();
    void appPinFollowsTheUserRecord();

private:
    // An empty key is that of the list screen. Several models may be alive at once, and all of
    // them hear the same bus.
    CustomerListPresentationModel* newModel(const QString& key = {});
    void store(const QList<CustomerVO>& records);
    std::optional<CustomerDetailsVO> rowNamed(const QString& name) const;

    std::unique_ptr<CustomerFixture> m_f;
    // Parent of the models a test creates; resetting it removes them together.
    std::unique_ptr<QObject> m_owner;
};

void tst_CustomerListPresentationModel::init()
{
    // A new fixture brings its own storage, so customers saved by one test are not seen by the
    // next.
    m_f = std::make_unique<CustomerFixture>();
    QVERIFY(m_f->ready());
    m_owner = std::make_unique<QObject>();
    // A static flag, so it is set for each test and put back in cleanup(); a test may turn it off
    // before it creates its model.
    AppConstants::supportFullRepOrd = true;
    m_f->config->userVO().repDummyCustomer = QVariant::fromValue(ownEntry());
}

void tst_CustomerListPresentationModel::cleanup()
{
    AlertManager::closeAlert();
    AppConstants::supportFullRepOrd = false;
    // The models go before the fixture, because they were created in its context and listen on its
    // bus.
    m_owner.reset();
    m_f.reset();
}

CustomerListPresentationModel* tst_CustomerListPresentationModel::newModel(const QString& key)
{
    auto* model = m_f->context->create<CustomerListPresentationModel>(m_owner.get());
    model->setTargetView(key);
    return model;
}

void tst_CustomerListPresentationModel::store(const QList<CustomerVO>& records)
{
    // Each record is copied into a variable of its own, so a change made by saveCustomer() does
    // not reach the caller's list. A failed QVERIFY leaves this method only: the test is marked as
    // failed, but the caller carries on.
    for (CustomerVO record : records)
        QVERIFY(m_f->customers->saveCustomer(record));
}

std::optional<CustomerDetailsVO>
tst_CustomerListPresentationModel::rowNamed(const QString& name) const
{
    // Headings are searched too, and the first match wins, so a test needs distinct display names.
    // Dereferencing the result is right only where the customer is known to be stored.
    for (const CustomerDetailsVO& row : m_f->customers->customerGroupList()) {
        if (row.displayName == name)
            return row;
    }
    return std::nullopt;
}

void tst_CustomerListPresentationModel::ownEntryPlacement_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("hasOwnEntry");
    QTest::addColumn<QString>("shown");

    // An empty book still offers the own entry, so the representative can be picked without any
    // customer.
    QTest::newRow("no customers") << QStringList{} << true << "Rep Own";
    QTest::newRow("heading first")
        << QStringList{"[A]", "Adam Ray|AN|C1"} << true << "Rep Own | [A] | Adam Ray";
    QTest::newRow("customer first")
        << QStringList{"Adam Ray|AN|C1"} << true << "Rep Own | Adam Ray";
    // The own entry is recognised in first place and not added a second time.
    QTest::newRow("own entry already first")
        << QStringList{"Rep Own||0", "Adam Ray|AN|C1"} << true << "Rep Own | Adam Ray";
    // Zoe has no id yet. With such a customer in first place the own entry is left out, so the
    // rows stay as they were.
    QTest::newRow("a customer not yet sent first")
        << QStringList{"Zoe Lee|AN|", "[A]"} << true << "Zoe Lee | [A]";
    QTest::newRow("no own entry") << QStringList{"[A]", "Adam Ray|AN|C1"} << false
                                  << "[A] | Adam Ray";
}

void tst_CustomerListPresentationModel::ownEntryPlacement()
{
    QFETCH(QStringList, rows);
    QFETCH(bool, hasOwnEntry);
    // An empty optional stands for a user record without an own entry; the rows are then returned
    // unchanged.
    const auto own = hasOwnEntry ? std::optional<CustomerDetailsVO>(ownEntry()) : std::nullopt;
    // A static function on plain values, so these cases need no stored customers and no model
    // instance.
    QTEST(shownNames(CustomerListPresentationModel::withOwnEntry(customerRows(rows), own)),
          "shown");
}

void tst_CustomerListPresentationModel::pickerRowsFromTheBook_data()
{
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<bool>("withCustomers");
    QTest::addColumn<QString>("shown");

    QTest::newRow("full ordering, no customers") << true << false << "Rep Own";
    // Bob is stored before Amy, yet Amy is shown first: the rows are sorted and grouped under
    // headings by first name, since both are called Lee.
    QTest::newRow("full ordering") << true << true << "Rep Own | [A] | Amy Lee | [B] | Bob Lee";
    QTest::newRow("no full ordering") << false << true << "[A] | Amy Lee | [B] | Bob Lee";
    QTest::newRow("no full ordering, no customers") << false << false << "";
}

void tst_CustomerListPresentationModel::pickerRowsFromTheBook()
{
    QFETCH(bool, fullOrdering);
    QFETCH(bool, withCustomers);
    // Set before the model is created, so that its first rows already follow the flag.
    AppConstants::supportFullRepOrd = fullOrdering;
    if (withCustomers)
        store({customer("Bob", "C2"), customer("Amy", "C1")});
    CustomerListPresentationModel* model = newModel(StringConstants::QUICK_ADD_LABEL);

    RecordListModel* rows = model->pickerRows();
    QTEST(shownNames(valuesOf(*rows)), "shown");
    // A copy: emptying it leaves the model's list.
    const qsizetype held = m_f->customers->customerGroupList().size();
    rows->clear();
    QCOMPARE(m_f->customers->customerGroupList().size(), held);

    // A reload keeps the own entry on top, also when the list starts with a heading.
    m_f->customers->updateCustomerList(customer("Cleo", "C3"));
    const auto reloaded = model->pickerRows()->recordAt<CustomerDetailsVO>(0);
    // Without full ordering there is no own entry to check, and the first row is a heading.
    if (!fullOrdering)
        return;
    QCOMPARE(reloaded->customerId, QStringLiteral("0"));
    // Selecting the own entry selects it.
    model->updateSelectedCustomer(QVariant::fromValue(*reloaded));
    // The own entry counts as a customer here: it becomes the selected one like any other row.
    QCOMPARE(m_f->customers->selectedCustomer().value<CustomerDetailsVO>().customerId,
             QStringLiteral("0"));
}

void tst_CustomerListPresentationModel::selectionRaisesOnlyTheKeysEvent_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("raised");

    QTest::newRow("search") << StringConstants::SEARCH_VIEW_LABEL << "selected_item_for_search";
    QTest::newRow("brochure") << StringConstants::BROCHURE_VIEW_LABEL
                              << "selected_item_for_brochure";
    QTest::newRow("wishlist") << StringConstants::WISHLIST_VIEW_LABEL
                              << "selected_item_for_wishlist";
    QTest::newRow("quick add") << StringConstants::QUICK_ADD_LABEL << "selected_item_for_quick_add";
    QTest::newRow("order detail") << StringConstants::ORDER_DETAIL_VIEW_LABEL
                                  << "selected_item_for_my_order";
    // The list screen selects customers too, but no other view waits for the result, so no event
    // is expected.
    QTest::newRow("the list screen's empty key") << QString() << QString();
    // The name of the constant as text, not its value: a key that matches no view raises nothing.
    QTest::newRow("an unknown key") << "SEARCH_VIEW_LABEL" << QString();
}

void tst_CustomerListPresentationModel::selectionRaisesOnlyTheKeysEvent()
{
    QFETCH(QString, key);
    QFETCH(QString, raised);
    store({customer("Amy", "C1")});
    CustomerListPresentationModel* model = newModel(key);
    // Another live instance with another key raises nothing for this selection.
    newModel(StringConstants::SEARCH_VIEW_LABEL == key ? StringConstants::QUICK_ADD_LABEL
                                                       : StringConstants::SEARCH_VIEW_LABEL);
    const CustomerDetailsVO amy = *rowNamed("Amy Lee");

    model->updateSelectedCustomer(QVariant::fromValue(amy));
    // The selection is stored in the shared details model for all keys, also for those that raise
    // no event.
    QCOMPARE(m_f->customers->selectedCustomer().value<CustomerDetailsVO>(), amy);
    const QStringList types = typesOf(*m_f->recorder, CustomerViewEvent::CLASS);
    QCOMPARE(types, raised.isEmpty() ? QStringList() : QStringList{raised});
    // The events carry no data, so a listener has to take the customer from the details model's
    // selection.
    for (const Event& event : m_f->recorder->events()) {
        if (event.key().eventClass == CustomerViewEvent::CLASS)
            QVERIFY(!event.data().isValid());
    }
}

void tst_CustomerListPresentationModel::reloadRelay_data()
{
    QTest::addColumn<EventKey>("event");
    QTest::addColumn<QVariant>("data");
    // How often the views are told to refresh: once after a load or an outage, not at all after
    // other errors.
    QTest::addColumn<int>("relays");

    QTest::newRow("loaded") << CustomerModelEvent::CUSTOMER_DETAILS_LOADED << QVariant() << 1;
    QTest::newRow("outage") << CustomerModelEvent::CUSTOMER_DETAILS_ERROR
                            << QVariant(QVariantMap{{"isOutageError", true}}) << 1;
    QTest::newRow("other error") << CustomerModelEvent::CUSTOMER_DETAILS_ERROR
                                 << QVariant(QVariantMap{{"isOutageError", false}}) << 0;
    // An error without data must be read as "no outage" and not as a reason to refresh.
    QTest::newRow("error without data")
        << CustomerModelEvent::CUSTOMER_DETAILS_ERROR << QVariant() << 0;
}

void tst_CustomerListPresentationModel::reloadRelay()
{
    QFETCH(EventKey, event);
    QFETCH(QVariant, data);
    newModel();
    // The event is dispatched by hand, so the relay is tested without a request to the gateway.
    m_f->bus->dispatch(CustomerModelEvent(event, data));
    QTEST(m_f->recorder->count(ViewEvent::UPDATE_CUSTOMER_DATA_PROVIDER), "relays");
}

// Customers not yet sent share the empty id; the deletion removes the selected one only, also
// with several instances alive (list, details and picker each hear it).
void tst_CustomerListPresentationModel::deletedCustomerLeavesTheListsAndTheDatabase()
{
    // Ann and Amy both have the empty id. A deletion that matched by id alone would remove both,
    // so Ann's survival is what this test is about.
    store({customer("Ann", ""), customer("Amy", ""), customer("Bob", "C2")});
    newModel();
    newModel();
    // The event below names no customer; the selection made here decides which one is removed.
    m_f->customers->setSelectedCustomer(QVariant::fromValue(*rowNamed("Amy Lee")));

    m_f->bus->dispatch(CustomerModelEvent(CustomerModelEvent::CUSTOMER_DELETED));

    QVERIFY(!rowNamed("Amy Lee"));
    QVERIFY(rowNamed("Ann Lee") && rowNamed("Bob Lee"));
    QStringList stored;
    // Tells a failed read from an empty table: both could give an empty list.
    bool ok = false;
    for (const CustomerVO& row : m_f->encrypted->getAllItems<CustomerVO>(&ok))
        stored << row.frstNm;
    QVERIFY(ok);
    // Sorted because the order in which the database returns its rows is not part of the check.
    stored.sort();
    QCOMPARE(stored, (QStringList{"Ann", "Bob"}));
    // Two instances hear the deletion, but the views are told to refresh once.
    QCOMPARE(m_f->recorder->count(ViewEvent::UPDATE_CUSTOMER_DATA_PROVIDER), 1);
}

void tst_CustomerListPresentationModel::refusedDeletionShowsTheServiceMessage()
{
    store({customer("Amy", "C1")});
    newModel();
    // The service's own text is passed in the event, and the alert has to show it unchanged.
    m_f->bus->dispatch(CustomerModelEvent(CustomerModelEvent::CUSTOMER_DELETION_FAIL,
                                          QVariantMap{{"message", "Customer has open orders"}}));
    QVERIFY(AlertManager::isOpen());
    AlertPopup* alert = AlertManager::alertPopup();
    QCOMPARE(alert->message().trimmed(), QStringLiteral("Customer has open orders"));
    QCOMPARE(alert->title(), QStringLiteral("Error"));
    QCOMPARE(alert->alertButtonText(), QStringLiteral("Ok"));
    QVERIFY(alert->showCloseButton());
    QVERIFY(!alert->showAuxButton());
    // The customer stays, and no refresh is announced, because nothing in the list has changed.
    QVERIFY(rowNamed("Amy Lee"));
    QVERIFY(!m_f->recorder->contains(ViewEvent::UPDATE_CUSTOMER_DATA_PROVIDER));
}

void tst_CustomerListPresentationModel::startOrderPrompt_data()
{
    // Which part of the prompt is used: the main button, the second button, the close button or
    // the area outside it.
    QTest::addColumn<QString>("press");
    QTest::addColumn<QStringList>("raised");

    QTest::newRow("browse") << "main" << QStringList{"show_brochure"};
    QTest::newRow("quick order") << "second" << QStringList{"show_quick_add"};
    QTest::newRow("closed") << "close" << QStringList{};
    QTest::newRow("tapped beside") << "outside" << QStringList{};
}

void tst_CustomerListPresentationModel::startOrderPrompt()
{
    QFETCH(QString, press);
    store({customer("Amy", "C1"), customer("Bob", "C2")});
    CustomerListPresentationModel* model = newModel();
    // Bob is the second customer stored, so a prompt that simply took the first one would be
    // noticed.
    m_f->customers->setSelectedCustomer(QVariant::fromValue(*rowNamed("Bob Lee")));

    model->openAlertPopupToSelect();
    AlertPopup* alert = AlertManager::alertPopup();
    QVERIFY(alert);
    QCOMPARE(alert->title(), QStringLiteral("[Start Order]"));
    QCOMPARE(alert->alertButtonText(), QStringLiteral("[Browse Brochures]"));
    QCOMPARE(alert->alertAuxButtonText(), QStringLiteral("[Quick Order]"));
    QVERIFY(alert->showCloseButton() && !alert->isModal());
    if (press == "main")
        alert->pressButton();
    else if (press == "second")
        alert->pressAuxButton();
    else if (press == "close")
        alert->pressCloseButton();
    else
        alert->tapOutside();

    QStringList types;
    // Other view events may be recorded as well, so just the two that this prompt can lead to are
    // compared.
    for (const QString& type : typesOf(*m_f->recorder, ViewEvent::CLASS)) {
        if (type == "show_brochure" || type == "show_quick_add")
            types << type;
    }
    QTEST(types, "raised");
    const UserVO& user = m_f->config->userVO();
    // Checked for all four ways to leave the prompt: the selected customer becomes the default
    // even when the prompt is closed without starting an order.
    QCOMPARE(user.defaultCustomerId, QStringLiteral("C2"));
    QCOMPARE(user.defaultCustomerName, QStringLiteral("Bob Lee"));
    QCOMPARE(user.defaultCustomerDetailVo.value<CustomerDetailsVO>(), *rowNamed("Bob Lee"));
}

void tst_CustomerListPresentationModel::reloadOfflineRequestsNothing_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("offline") << false;
    QTest::newRow("online") << true;
}

void tst_CustomerListPresentationModel::reloadOfflineRequestsNothing()
{
    QFETCH(bool, online);
    m_f = std::make_unique<CustomerFixture>(online);
    QVERIFY(m_f->ready());
    // A minimal successful reply without customers, enough for the online case to finish without
    // an alert.
    m_f->gateway->serve(LIST, FakeGateway::Response::json(R"({"custProfile": {"success": true}})"));
    CustomerListPresentationModel* model = newModel();

    model->loadCustomerList();
    // The online case is the counterpart: the same call sends its request and opens no alert, so
    // the offline result is not just a load that does nothing.
    if (online) {
        QVERIFY(m_f->settle(LIST, 1));
        QVERIFY(!AlertManager::isOpen());
        return;
    }
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
             QStringLiteral("[You cannot submit your order without an internet connection. "
                            "Please try again when you are connected.]"));
    QCOMPARE(AlertManager::alertPopup()->title(), QStringLiteral("Error"));
    // Checked together with the count: no service call is in progress and none has reached the
    // gateway, so the model stopped before sending.
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(m_f->gateway->requestCount(LIST), 0);
}

void tst_CustomerListPresentationModel::appPinFollowsTheUserRecord()
{
    CustomerListPresentationModel* model = newModel();
    // -1 stands for a user record without a pin.
    QCOMPARE(model->appPin(), -1);
    // Changed in place after the model was created and without an event, so the new value is seen
    // only if appPin() reads the user record on each call.
    m_f->config->userVO().pin = 2580;
    QCOMPARE(model->appPin(), 2580);
}

// Makes the main function for this test class; the moc include after it is needed because the
// class is declared in a source file.
QTEST_MAIN(tst_CustomerListPresentationModel)
#include "tst_CustomerListPresentationModel.moc"
