/*
 * Runs the customer model against a fixture with a fake gateway and compares what a call leaves
 * behind in its in-memory list, the encrypted store and the recorded events. The helpers at the
 * top build gateway answers and stored records, and load() performs one complete list request for
 * tests that only need a filled book. A test first sets up answers, syncing state and held
 * records, then calls the model, then waits with settle() or QTRY_VERIFY before it checks, because
 * the answer arrives asynchronously. Slots ending in _data supply the table rows for the test of
 * the same name.
 */
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "customers/CustomerFixture.h"
#include "customers/events/CustomerModelEvent.h"
#include "shell/events/ViewEvent.h"

#include <QJsonArray>

namespace {
const QString LIST = QStringLiteral("/GetCustomerDetails");
// Code 600 is the refusal that makes the model ask for a new token and repeat the request; the 777
// used in listAnswers_data is a refusal without a renewal.
const QByteArray EXPIRED = R"({"custProfile":{"success":false,"code":"600"}})";
// Passed to outcome() so that the comparison covers success and failure events together: an
// unexpected extra event of these classes fails the test as well as a missing one.
const QStringList OUTCOME{CustomerModelEvent::CLASS, AppDataEvent::CLASS, AppErrorEvent::CLASS};

// One customer of a list answer; an empty id leaves custId out.
QJsonObject customer(const QString& first, const QString& last, const QString& custId,
                     const QString& email = {})
{
    // The address is an array with one object, the shape the gateway sends; listAnswers reads the
    // city back through addr.cityNm().
    QJsonObject entry{{"frstNm", first},
                      {"lastNm", last},
                      {"addr", QJsonArray{QJsonObject{{"cityNm", "Leeds"}, {"zipCd", "no"}}}}};
    // The key is absent rather than empty, which is the case the model marks: Cy without an id is
    // stored as "*Cy".
    if (!custId.isEmpty())
        entry.insert("custId", custId);
    if (!email.isEmpty())
        entry.insert("emailAddrTxt", email);
    return entry;
}

// The default token differs from the "T0" sent in the request, so a test can tell that the model
// took over the token of the answer.
QByteArray listAnswer(const QJsonArray& customers, const QString& token = "T9")
{
    return QJsonDocument(QJsonObject{{"custProfile", QJsonObject{{"success", true},
                                                                 {"token", token},
                                                                 {"custProfileList", customers}}}})
        .toJson();
}

// The grouped list as text: heading rows in brackets, rows joined by " | ".
QString shown(const QList<CustomerDetailsVO>& rows)
{
    QStringList names;
    // Puts order and headings into one comparable string: a heading A followed by two customers
    // gives "[A] | Adam Ray | anna Berg".
    for (const CustomerDetailsVO& row : rows)
        names << (row.isHeading == 1 ? "[" + row.displayName + "]" : row.displayName);
    return names.join(" | ");
}

// An inSync of 0 means still waiting to be sent and 1 means known to the gateway. The row id is
// not set here, since the record has not been saved yet.
CustomerVO stored(const QString& first, const QString& custId, const QString& email, int inSync)
{
    CustomerVO record;
    record.frstNm = first;
    record.lastNm = QStringLiteral("Lee");
    record.custId = custId;
    record.emailAddrTxt = email;
    record.inSync = inSync;
    return record;
}
} // namespace

// The customer book: loading it from the gateway, its grouped list, the changes of single
// customers, the default customer and the representative's own entry.
class tst_CustomerDetailsModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row, not just around each test function,
    // so no row sees the customers, tokens or events of the one before.
    void init();
    void cleanup() { m_f.reset(); }

    void listAnswers_data();
    void listAnswers();
    void answerAfterRenewal_data();
    void answerAfterRenewal();
    void loadKeepsUnsentCustomers();
    void transportFailureOffersTheRetry_data();
    void transportFailureOffersTheRetry();
    void grouping_data();
    void grouping();
    void repEmailLookUp_data();
    void repEmailLookUp();
    void unsentCustomersAreFoundByTheirRow();
    void entriesReachTheirRecordsAfterALoad();
    void firstSendOfAnUnsentEditKeepsItsRow();
    void deletingTheDefaultCustomer_data();
    void deletingTheDefaultCustomer();
    void ownEntryAndDefaultCustomerSurviveARestart();

private:
    // Declared outside the slots section, so Qt Test does not run it as a test.
    void load(const QJsonArray& customers);

    std::unique_ptr<CustomerFixture> m_f;
};

void tst_CustomerDetailsModel::init()
{
    m_f = std::make_unique<CustomerFixture>();
    // A failure here keeps Qt Test from running the test body, so the tests can use the fixture
    // without checking it again.
    QVERIFY(m_f->ready());
}

// Serves the given customers, loads and waits for the answer. A failed QVERIFY in here marks the
// test as failed but returns only from this helper, so the caller still continues.
void tst_CustomerDetailsModel::load(const QJsonArray& customers)
{
    m_f->gateway->serve(LIST, FakeGateway::Response::json(listAnswer(customers)));
    // Waiting for one more than the earlier count, rather than for the first request, keeps the
    // helper correct in a test that has already asked for the list.
    const int before = m_f->gateway->requestCount(LIST);
    m_f->customers->loadCustomerList();
    QVERIFY(m_f->settle(LIST, before + 1));
}

void tst_CustomerDetailsModel::listAnswers_data()
{
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    // The number of customers held afterwards: 3 is the new list, 0 an empty book, and 1 the
    // customer held before the request.
    QTest::addColumn<int>("customers");
    // The third customer has no id, so the successful rows also cover the marker put before such a
    // first name.
    const QByteArray three = listAnswer({customer("Ann", "Lee", "C1", "ann@example.com"),
                                         customer("Bob", "Ray", "C2"), customer("Cy", "Dee", "")});
    const QByteArray refused = R"({"custProfile":{"success":false,"code":"777"}})";
    QTest::newRow("load") << false << false << three << QStringList{"customer_list_loaded"} << 3;
    QTest::newRow("refresh") << true << false << three << QStringList{"customer_details_loaded"}
                             << 3;
    // Success without a list counts as an empty list, not as a failure: the customer held before
    // is dropped and the normal load event is still sent.
    QTest::newRow("load without a list")
        << false << false << QByteArray(R"({"custProfile":{"success":true}})")
        << QStringList{"customer_list_loaded"} << 0;
    // The same refusal is reported differently by situation: during a sync as a load failure of
    // the list, outside one as invalid data.
    QTest::newRow("refused while syncing")
        << false << true << refused << QStringList{"customer_list_load_failure"} << 1;
    QTest::newRow("refresh refused outside a sync")
        << true << false << refused << QStringList{"invalidDataFormat"} << 1;
    QTest::newRow("not JSON") << false << false << QByteArray("<html>")
                              << QStringList{"on_result_error"} << 1;
}

void tst_CustomerDetailsModel::listAnswers()
{
    QFETCH(bool, refresh);
    QFETCH(bool, syncing);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    QFETCH(int, customers);
    // One customer held from before; a failed answer keeps it.
    CustomerVO before = stored("Old", "C0", {}, 1);
    // The held customer is in sync, so a successful answer that lacks C0 removes it: the list ends
    // with 3 entries, not 4. An unsent one would be kept, as loadKeepsUnsentCustomers shows.
    QVERIFY(m_f->customers->saveCustomer(before));
    m_f->sources->syncing = syncing;
    m_f->gateway->serve(LIST, FakeGateway::Response::json(body));

    if (refresh)
        m_f->customers->refreshCustomerList();
    else
        m_f->customers->loadCustomerList();
    QVERIFY(m_f->settle(LIST, 1));

    QCOMPARE(m_f->outcome(OUTCOME), events);
    // Compares the whole object, so an additional field in the request fails as much as a missing
    // one. The token is still T0, the one held before the answer.
    QCOMPARE(CustomerFixture::member(m_f->gateway->lastRequest(), "custProfile"),
             QJsonDocument::fromJson(R"({"userId":"rep7","mrktCd":"UK","repAcctNr":"A77",)"
                                     R"("langCd":"en","devKey":"key-GetCustomerDetails",)"
                                     R"("token":"T0","version":"2.1"})")
                 .object());
    const QList<CustomerVO> rows = m_f->encrypted->getAllItems<CustomerVO>();
    QCOMPARE(m_f->customers->customerList().size(), customers);
    // Store and memory must hold equal records in the same order, after a failure too.
    QCOMPARE(rows, m_f->customers->customerList());
    // Only the rows that serve the three customers go on; the others have no new token or records
    // to look at.
    if (customers != 3)
        return;
    QCOMPARE(m_f->config->userVO().token, QStringLiteral("T9"));
    QVERIFY(m_f->sources->allCustomerSync);
    QCOMPARE(rows.at(0).addr.cityNm(), QStringLiteral("Leeds"));
    QCOMPARE(rows.at(0).emailAddrTxt, QStringLiteral("ann@example.com"));
    // The marker is part of the stored first name. It is taken off only for display, which
    // grouping() checks.
    QCOMPARE(rows.at(2).frstNm, QStringLiteral("*Cy"));
    for (const CustomerVO& row : rows)
        QCOMPARE(row.inSync, 1);
}

void tst_CustomerDetailsModel::answerAfterRenewal_data()
{
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<QByteArray>("again");
    QTest::addColumn<QString>("event");
    const QByteArray list = listAnswer({customer("Ann", "Lee", "C1")});
    QTest::newRow("load") << false << false << list << "customer_list_loaded";
    QTest::newRow("refresh") << true << false << list << "customer_details_loaded";
    // Expired again: no second renewal; outside a sync the user must hear of it.
    QTest::newRow("load expired again") << false << false << EXPIRED << "on_result_error";
    QTest::newRow("refresh expired again") << true << false << EXPIRED << "on_result_error";
    QTest::newRow("expired again while syncing")
        << false << true << EXPIRED << "customer_list_load_failure";
}

void tst_CustomerDetailsModel::answerAfterRenewal()
{
    QFETCH(bool, refresh);
    QFETCH(bool, syncing);
    QFETCH(QByteArray, again);
    QFETCH(QString, event);
    m_f->sources->syncing = syncing;
    int answers = 0;
    // The first request is answered as expired and later ones with the row's own answer. The
    // handler refers to local variables, so it must not be called after this function has ended.
    m_f->gateway->handle(LIST, [&](const FakeGateway::Request&) {
        return FakeGateway::Response::json(answers++ == 0 ? EXPIRED : again);
    });

    if (refresh)
        m_f->customers->refreshCustomerList();
    else
        m_f->customers->loadCustomerList();
    QVERIFY(m_f->settle(LIST, 1));
    // The first expiry stays silent: the renewal is still pending, and the outcome is known only
    // after the repeated request.
    QVERIFY(m_f->outcome(OUTCOME).isEmpty());
    QCOMPARE(m_f->sources->hits.value(0).value("errorCode").toString(), QStringLiteral("600"));
    // The new token releases the waiting request, which reaches the gateway as number 2.
    m_f->renewer->supply(QStringLiteral("T5"));
    QVERIFY(m_f->settle(LIST, 2));

    QCOMPARE(m_f->outcome(OUTCOME), QStringList{event});
    // Stays at 1 even where the second answer is expired too; otherwise a gateway that keeps
    // refusing would cause endless renewals.
    QCOMPARE(m_f->renewer->requests(), 1);
    if (event != AppErrorEvent::ON_RESULT_ERROR.type)
        return;
    // The alert names the list's step and offers its Retry.
    const QVariantMap error = m_f->recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    QCOMPARE(error.value(AppErrorEvent::API_ERROR_CODE).toString(), QStringLiteral("008"));
    QVERIFY(error.value("isRetry").toBool());
    QCOMPARE(error.value("errCode").toString(), QStringLiteral("600"));
}

// Customers still waiting to be sent are not in the gateway's answer: the load keeps them.
void tst_CustomerDetailsModel::loadKeepsUnsentCustomers()
{
    // Has the same id as a customer in the answer below, so the load must choose between the two
    // versions; the added one has no id to match at all.
    CustomerVO edited = stored("Edited", "C2", {}, 0);
    CustomerVO added = stored("New", {}, {}, 0);
    QVERIFY(m_f->customers->saveCustomer(edited));
    QVERIFY(m_f->customers->saveCustomer(added));

    load({customer("Ann", "Lee", "C1"), customer("Gateway", "Copy", "C2")});

    QStringList names;
    for (const CustomerVO& record : m_f->customers->customerList())
        names << record.frstNm + "/" + QString::number(record.inSync);
    // Ann comes from the gateway, the unsent edit of C2 wins over "Gateway", and the new customer
    // follows. Both unsent ones keep inSync 0, so they remain waiting.
    QCOMPARE(names, (QStringList{"Ann/1", "Edited/0", "New/0"}));
    QCOMPARE(m_f->encrypted->getAllItems<CustomerVO>(), m_f->customers->customerList());
    // Two customers are still unsent, so the book as a whole does not count as synced, unlike
    // after the load in listAnswers.
    QVERIFY(!m_f->sources->allCustomerSync);
}

void tst_CustomerDetailsModel::transportFailureOffersTheRetry_data()
{
    QTest::addColumn<bool>("refresh");
    QTest::newRow("load") << false;
    QTest::newRow("refresh") << true;
}

void tst_CustomerDetailsModel::transportFailureOffersTheRetry()
{
    QFETCH(bool, refresh);
    CustomerVO held = stored("Held", "C0", {}, 1);
    QVERIFY(m_f->customers->saveCustomer(held));
    // Nothing listens there.
    m_f->sources->baseUrl = QStringLiteral("http://127.0.0.1:1");

    if (refresh)
        m_f->customers->refreshCustomerList();
    else
        m_f->customers->loadCustomerList();
    // The request never reaches the fake gateway, so there is no count for settle() to wait on;
    // the test polls for the event instead.
    QTRY_VERIFY(m_f->recorder->contains(AppErrorEvent::NETWORK_FAILURE));

    QCOMPARE(AppConstants::API_ERROR_CODE, QStringLiteral("008"));
    QCOMPARE(m_f->recorder->last(AppErrorEvent::NETWORK_FAILURE).data().toMap().value("isRetry"),
             QVariant(true));
    // One event and no second report from the list step; the held customer stays, as after a
    // refused answer.
    QCOMPARE(m_f->outcome(OUTCOME), QStringList{"networkFailure"});
    QCOMPARE(m_f->customers->customerList().size(), 1);
}

void tst_CustomerDetailsModel::grouping_data()
{
    QTest::addColumn<QJsonArray>("customers");
    QTest::addColumn<QString>("expected");
    // Adam sorts before anna because "d" comes before "n" once case is ignored. A case-sensitive
    // sort would put anna after bob's group of capitals and split the A group.
    QTest::newRow("initials ignore case, headings are upper case")
        << QJsonArray{customer("anna", "Berg", "C1"), customer("Adam", "Ray", "C2"),
                      customer("bob", "Lund", "C3")}
        << "[A] | Adam Ray | anna Berg | [B] | bob Lund";
    // The display name joins first and last name with a space, so an empty first name leaves "
    // Zed" with the space in front.
    QTest::newRow("an empty first name sorting first has no heading")
        << QJsonArray{customer("Amy", "Lo", "C1"), customer("", "Zed", "C2")}
        << " Zed | [A] | Amy Lo";
    // Sorted as "*Ann", which puts her before Bob; the marker is removed afterwards and no heading
    // is made for it.
    QTest::newRow("a customer without id comes first, without marker or heading")
        << QJsonArray{customer("Bob", "Ray", "C1"), customer("Ann", "Lee", "")}
        << "Ann Lee | [B] | Bob Ray";
    QTest::newRow("every customer without id loses the marker")
        << QJsonArray{customer("Bob", "Ray", "C1"), customer("Cy", "Dee", ""),
                      customer("Ann", "Lee", "")}
        << "Ann Lee | Cy Dee | [B] | Bob Ray";
    // The asterisk has a lower character code than the digits, so "*Ann" precedes "7even". A digit
    // gets a heading of its own like a letter.
    QTest::newRow("the marker sorts before digits")
        << QJsonArray{customer("Zoe", "Ash", "C1"), customer("7even", "Shop", "C2"),
                      customer("Ann", "Lee", "")}
        << "Ann Lee | [7] | 7even Shop | [Z] | Zoe Ash";
}

void tst_CustomerDetailsModel::grouping()
{
    QFETCH(QJsonArray, customers);
    QFETCH(QString, expected);

    load(customers);

    const QList<CustomerDetailsVO> rows = m_f->customers->customerGroupList();
    QCOMPARE(shown(rows), expected);
    for (const CustomerDetailsVO& row : rows) {
        // A heading has only its text, so it cannot be mistaken for a customer when a row is
        // looked up by id or name.
        if (row.isHeading == 1)
            QVERIFY(row.customerId.isEmpty() && row.firstName.isEmpty());
    }
    // The detail list has one entry per customer and no headings, so its size matches the answer
    // while the grouped list is longer.
    QCOMPARE(m_f->customers->customerDetailList().size(), customers.size());
}

void tst_CustomerDetailsModel::repEmailLookUp_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("found");
    QTest::newRow("other letter case") << "ANN@Example.com"
                                       << "C1";
    // Bob has no address, so a plain comparison would match him; an empty search must find nobody.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("not in the list") << "nobody@example.com"
                                     << "";
}

void tst_CustomerDetailsModel::repEmailLookUp()
{
    QFETCH(QString, email);
    QFETCH(QString, found);
    // Bob stands first, so a look-up that simply returned the first entry would give C2 instead of
    // C1.
    load({customer("Bob", "Ray", "C2"), customer("Ann", "Lee", "C1", "ann@example.com")});

    const std::optional<CustomerDetailsVO> entry =
        m_f->customers->validateRepEmailInCustomerList(email);

    QCOMPARE(entry ? entry->customerId : QString(), found);
}

// Customers not yet sent all have the empty customer id; each entry still reaches its own.
void tst_CustomerDetailsModel::unsentCustomersAreFoundByTheirRow()
{
    CustomerVO first = stored("First", {}, {}, 0);
    CustomerVO second = stored("Second", {}, {}, 0);
    QVERIFY(m_f->customers->saveCustomer(first));
    QVERIFY(m_f->customers->saveCustomer(second));
    // The second entry is used on purpose: a search by the empty customer id would stop at the
    // first record and go unnoticed if that were the one wanted.
    const CustomerDetailsVO entry = m_f->customers->customerDetailList().value(1);
    QCOMPARE(entry.firstName, QStringLiteral("Second"));

    CustomerVO record = m_f->customers->getCustomerVO(entry);
    QCOMPARE(record.id, second.id);
    record.lastNm = QStringLiteral("Edited");
    // The record still has no customer id, so the model has to find the row to replace by the
    // record id.
    m_f->customers->updateCustomerEditList(record);

    // The first customer keeps its last name, which shows that the edit did not land on the other
    // record without an id.
    QCOMPARE(m_f->customers->customerList().at(0).lastNm, QStringLiteral("Lee"));
    QCOMPARE(m_f->customers->customerList().at(1).lastNm, QStringLiteral("Edited"));
    QCOMPARE(m_f->encrypted->getAllItems<CustomerVO>(), m_f->customers->customerList());
    QVERIFY(m_f->recorder->contains(CustomerModelEvent::CUSTOMER_DETAILS_LOADED));
}

// A load stores the book before its entries are made, so an entry of a customer still unsent
// reaches that customer's record, not an empty one.
void tst_CustomerDetailsModel::entriesReachTheirRecordsAfterALoad()
{
    CustomerVO added = stored("New", {}, {}, 0);
    QVERIFY(m_f->customers->saveCustomer(added));

    load({customer("Ann", "Lee", "C1"), customer("Bob", "Ray", "C2")});

    const QList<CustomerDetailsVO>& entries = m_f->customers->customerDetailList();
    // Two customers from the gateway plus the unsent one that the load kept.
    QCOMPARE(entries.size(), 3);
    for (const CustomerDetailsVO& entry : entries) {
        // A record id above 0 shows that the entry was made from a stored row; the next check
        // follows it back to the record by comparing first names.
        QVERIFY(entry.recordId > 0);
        QCOMPARE(m_f->customers->getCustomerVO(entry).frstNm, entry.firstName);
    }
}

// The edit of a customer not yet sent comes back from the gateway with its new id: it
// replaces its own row, and no other.
void tst_CustomerDetailsModel::firstSendOfAnUnsentEditKeepsItsRow()
{
    CustomerVO first = stored("First", {}, {}, 0);
    CustomerVO second = stored("Second", {}, {}, 0);
    QVERIFY(m_f->customers->saveCustomer(first));
    QVERIFY(m_f->customers->saveCustomer(second));
    // The copy keeps the row id of the saved record, which ties it to its row although the
    // customer id changes from empty to C9.
    CustomerVO sent = second;
    sent.custId = QStringLiteral("C9");
    sent.inSync = 1;
    sent.lastNm = QStringLiteral("Edited");

    m_f->customers->updateCustomerEditList(sent);

    QCOMPARE(m_f->customers->customerList().size(), 2);
    // The first customer still has no id: matching by the old, empty id could have overwritten
    // this row instead.
    QCOMPARE(m_f->customers->customerList().at(0).custId, QString());
    QCOMPARE(m_f->customers->customerList().at(1).custId, QStringLiteral("C9"));
    QCOMPARE(m_f->customers->customerList().at(1).lastNm, QStringLiteral("Edited"));
    QCOMPARE(m_f->encrypted->getAllItems<CustomerVO>(), m_f->customers->customerList());
}

void tst_CustomerDetailsModel::deletingTheDefaultCustomer_data()
{
    QTest::addColumn<QString>("defaultEmail");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("defaultId");
    // With the default customer gone, the default falls back to the customer with the
    // representative's own address, C1, and that is announced before the list update.
    QTest::newRow("the default customer")
        << "gone@example.com"
        << QStringList{"update_quick_add_default_cust", "update_customer_data_provider"} << "C1";
    // Bob stays the default, so deleting someone else sends only the list update.
    QTest::newRow("another customer")
        << "bob@example.com" << QStringList{"update_customer_data_provider"} << "C3";
}

void tst_CustomerDetailsModel::deletingTheDefaultCustomer()
{
    QFETCH(QString, defaultEmail);
    QFETCH(QStringList, events);
    QFETCH(QString, defaultId);
    RepProfileVO rep;
    // Written in another case than the customer's address in the list, so the fallback to C1 works
    // only if the comparison ignores case.
    rep.emailAddrTxt = QStringLiteral("Rep@Example.com");
    m_f->profile->setRepProfile(rep);
    load({customer("Rep", "Self", "C1", "rep@example.com"),
          customer("Gone", "Soon", "C2", "gone@example.com"),
          customer("Bob", "Ray", "C3", "bob@example.com")});
    // The default is chosen from a row of the grouped list, found by its address.
    for (const CustomerDetailsVO& row : m_f->customers->customerGroupList()) {
        if (row.emailAddrTxt == defaultEmail)
            m_f->customers->updateDefaultCustomerDetails(row);
    }
    // A copy, since the call below removes this element from the list. Index 1 is the second
    // customer of the answer, C2.
    const CustomerVO gone = m_f->customers->customerList().at(1);
    // Drops the events of the load and of choosing the default, so that only those of the deletion
    // are compared.
    m_f->recorder->clear();

    m_f->customers->deleteAndUdateCustomerList(gone);

    QCOMPARE(m_f->outcome({ViewEvent::CLASS}), events);
    QCOMPARE(m_f->config->userVO().defaultCustomerId, defaultId);
    QCOMPARE(m_f->customers->customerList().size(), 2);
    QCOMPARE(m_f->encrypted->getAllItems<CustomerVO>().size(), 2);
    const QList<CustomerVO>& left = m_f->customers->customerList();
    QVERIFY(std::none_of(left.cbegin(), left.cend(),
                         [](const CustomerVO& record) { return record.custId == "C2"; }));
}

void tst_CustomerDetailsModel::ownEntryAndDefaultCustomerSurviveARestart()
{
    RepProfileVO rep;
    rep.frstNm = QStringLiteral("Rita");
    rep.lastNm = QStringLiteral("Rep");
    rep.emailAddrTxt = QStringLiteral("rita@example.com");
    m_f->profile->setRepProfile(rep);

    m_f->customers->updateRepDummyCustomer();
    // Needs the own entry made by the line before, because it makes that entry the default
    // customer. Both must be in place before saveUserData() writes them.
    m_f->customers->updateDefaultCustByDummyRep();
    m_f->config->saveUserData();
    m_f->restart();
    QVERIFY(m_f->ready());
    // Reads the saved user data back into the restarted fixture; the checks below therefore see
    // what was stored, not what was left in memory.
    m_f->config->getUserData();

    const UserVO& user = m_f->config->userVO();
    // The field is a QVariant, and value() would return a default-constructed entry if the stored
    // type had been lost, so the type is checked first.
    QVERIFY(user.repDummyCustomer.canConvert<CustomerDetailsVO>());
    const CustomerDetailsVO own = user.repDummyCustomer.value<CustomerDetailsVO>();
    // The own entry is not a customer of the gateway and carries the fixed id "0", which also
    // becomes the default customer id.
    QCOMPARE(own.customerId, QStringLiteral("0"));
    QCOMPARE(own.displayName, QStringLiteral("Rita Rep"));
    QCOMPARE(own.emailAddrTxt, QStringLiteral("rita@example.com"));
    QCOMPARE(user.defaultCustomerDetailVo.value<CustomerDetailsVO>(), own);
    QCOMPARE(user.defaultCustomerId, QStringLiteral("0"));
    QCOMPARE(user.defaultCustomerName, QStringLiteral("Rita Rep"));
}

// Supplies main() and runs the slots. The class is declared in a source file, so its generated moc
// code has to be included at the end, after the declaration.
QTEST_MAIN(tst_CustomerDetailsModel)
#include "tst_CustomerDetailsModel.moc"
