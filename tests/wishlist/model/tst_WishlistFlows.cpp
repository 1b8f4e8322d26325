#include "configuration/model/vo/OrderTypeVO.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "findrep/events/FindRepModelEvent.h"
#include "shell/events/ViewEvent.h"
#include "wishlist/events/WishlistModelEvent.h"
#include "wishlist/WishlistViewFixture.h"

using Event_ = WishlistModelEvent;
using Response = FakeGateway::Response;

namespace {
const QString ORDER = "/SubmitCustomerOrder";
const QString MERGE = "/mergeRepOrder";
const QString REP_INFO = "/getRepInfo";
const QString CHECK = "/custProfileValidate";
// A marker, not an answer: serveInTurn compares the body with it and then leaves the request
// without a reply.
const QByteArray HANG = "hang";

// Builds the order service's answer. An empty order ID leaves the key out altogether, and
// itemError adds a second item whose error list is not empty while the order as a whole keeps its
// success value.
QByteArray customerOrder(bool success, const QString& orderId, const QString& custId = {},
                         bool itemError = false)
{
    QJsonObject response{{"success", success}, {"custId", custId}};
    if (!orderId.isEmpty())
        response.insert("orderId", orderId);
    QJsonArray items{QJsonObject{{"lineNr", "111"}, {"errors", QJsonArray()}}};
    if (itemError)
        items.append(QJsonObject{{"lineNr", "222"}, {"errors", QJsonArray{QJsonObject{}}}});
    response.insert("items", items);
    return jsonOf({{"custOrderResponse", response}});
}

// As above, an empty ID means that the key is missing, not that it is sent empty.
QByteArray merged(const QString& orderId)
{
    QJsonObject order{{"success", true}, {"code", "00"}};
    if (!orderId.isEmpty())
        order.insert("orderId", orderId);
    return jsonOf({{"order", order}});
}

const QByteArray REFUSED =
    R"({"order":{"success":false,"code":"10","errors":[{"errCd":"7001","errMsg":"No"}]}})";
const QByteArray FAULT = R"({"QVSFault":{"code":"500","msg":"Down"}})";
// Code 600 reports an expired token. The two order services wrap their answers in differently
// named blocks, so each needs its own form.
const QByteArray EXPIRED = R"({"order":{"success":false,"code":"600"}})";
const QByteArray ORDER_EXPIRED = R"({"custOrderResponse":{"success":false,"code":"600"}})";

// Builds the customer check's answer with one profile per account. Account B2 gets the first name
// FB2 and the last name L, which the screen joins to "FB2 L".
QByteArray repList(const QStringList& accounts)
{
    QJsonArray list;
    for (const QString& account : accounts)
        list.append(QJsonObject{{"repAcctNr", account},
                                {"repFrstNm", "F" + account},
                                {"repLastNm", "L"},
                                {"custTyp", "R"},
                                {"custId", "9"}});
    return jsonOf({{"custProfile", QJsonObject{{"success", true}, {"custProfileList", list}}}});
}

// The label doubles as the type code here, matching add(), which writes one text into both fields
// of a line.
OrderTypeVO orderType(const QString& label, double number)
{
    OrderTypeVO type;
    type.ordTypLbl = label;
    type.ordTyp = label;
    type.cmpgnYrNr = 2021;
    type.cmpgnNr = number;
    return type;
}
} // namespace

class tst_WishlistFlows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void offlineSubmissionOnlyAlerts();
    void customer_data();
    void customer();
    void changedRepLeadsToTheRepresentativeSearch();
    void changedRepQuestionEndsOnlyByItsButtons_data();
    void changedRepQuestionEndsOnlyByItsButtons();
    void secondSubmitWhileOneRunsIsIgnored();
    void perCustomer_data();
    void perCustomer();
    void failureDuringTheUploadKeepsEveryLine();
    void stepFailuresEndTheSubmission_data();
    void stepFailuresEndTheSubmission();
    void perCustomerTransportFailure_data();
    void perCustomerTransportFailure();
    void customerUpload_data();
    void customerUpload();
    void uploadedIdsMatchExactEmails();
    void fullOrdering_data();
    void fullOrdering();
    void pendingOrdersOfAnotherOriginLeaveTheBag();
    void demonstrationAnswersComplete_data();
    void demonstrationAnswersComplete();

private:
    // Needs at least one answer and repeats the last one when there are more requests.
    void serveInTurn(const QString& path, const QList<QByteArray>& answers);
    WishlistItemPtr add(const QString& product, const QString& customer, const QString& name,
                        const QString& label = "REG");
    void startRep(bool full);
    void threeCustomers();
    QStringList customersLeft() const;
    QStringList services() const;

    std::unique_ptr<WishlistViewFixture> f;
    // How many requests each path has had, so that several services can be answered in turn within
    // one test.
    QHash<QString, int> m_answered;
};

void tst_WishlistFlows::init()
{
    f = std::make_unique<WishlistViewFixture>();
    QVERIFY(f->start());
    f->h.allowStatuses({"A"});
    m_answered.clear();
    UserVO& user = f->h.appConfig->userVO();
    // The customer check looks for this account among the returned profiles; lists with and
    // without A77 steer the tests of a changed representative.
    user.acctNr = "A77";
    user.userId = "u1";
    user.token = "T1";
    user.customerEmail = "me@x.org";
    // Answers the representative's status with A, which the line above has put among the allowed
    // ones, so tests reach the order step unless they set something else up.
    f->h.gateway->serve(
        REP_INFO, Response::json(jsonOf(
                      {{"profile", QJsonObject{{"success", true},
                                               {"data", QJsonObject{{"repStusCd", "A"}}}}}})));
}

void tst_WishlistFlows::cleanup()
{
    // The fixture goes first, then the process-wide flag and overrides are put back for the next
    // test.
    f.reset();
    AppConstants::supportFullRepOrd = false;
    Settings::clearOverrides();
}

void tst_WishlistFlows::serveInTurn(const QString& path, const QList<QByteArray>& answers)
{
    f->h.gateway->handle(path, [this, path, answers](const FakeGateway::Request&) {
        // A path not seen before starts at 0 in the hash. The increment comes after the read, so
        // the first request gets answer 0.
        const QByteArray body = answers.value(m_answered[path]++, answers.last());
        Response response = Response::json(body);
        response.hang = body == HANG;
        return response;
    });
}

WishlistItemPtr tst_WishlistFlows::add(const QString& product, const QString& customer,
                                       const QString& name, const QString& label)
{
    WishlistItemPtr item = line(product, 1, customer, name);
    // The address is made from the name in small letters, so lines of the same name share it
    // unless a test overwrites it.
    item->customerDetailsVO.emailAddrTxt = name.toLower() + "@x.org";
    item->orderTypeId = label;
    item->orderType = label;
    f->h.model->addItem(item);
    return item;
}

// The argument chooses the path: false sends one order per customer to the order service, true
// merges the lines by order type. Both need the order types and the option block in place before
// submitting.
void tst_WishlistFlows::startRep(bool full)
{
    f->h.appConfig->userVO().isRep = 1;
    AppConstants::supportFullRepOrd = full;
    f->h.appConfig->setSetting(&AppConfigVO::orderTypeList,
                               {orderType("REG", 7), orderType("WEB", 8)});
    f->h.appConfig->setSetting(&AppConfigVO::fullRepOrdering,
                               QVariant::fromValue(FullRepOrderingVO()));
}

// Four lines for three customers: Ann has two, so one accepted order can take out more than one
// line.
void tst_WishlistFlows::threeCustomers()
{
    add("111", "C1", "Ann");
    add("112", "C1", "Ann");
    add("222", "C2", "Bob");
    add("333", "C3", "Cat");
}

// Lists each customer once and sorted, because the order of the bag is not what the tests compare.
QStringList tst_WishlistFlows::customersLeft() const
{
    QStringList ids;
    for (const WishlistItemPtr& item : f->h.model->items()) {
        if (!ids.contains(item->customerDetailsVO.customerId))
            ids << item->customerDetailsVO.customerId;
    }
    ids.sort();
    return ids;
}

QStringList tst_WishlistFlows::services() const
{
    QStringList paths;
    for (const FakeGateway::Request& request : f->h.gateway->requests()) {
        // Connection probes also reach the gateway, at moments the tests do not control, and are
        // left out so that the remaining calls can be compared exactly.
        if (request.path != "/probe")
            paths << request.path;
    }
    return paths;
}

void tst_WishlistFlows::offlineSubmissionOnlyAlerts()
{
    add("111", "", "");
    QVERIFY(f->setOnline(false));
    // Opened on purpose, so the test can see that the submission closes it again.
    LoadingManager::showBusyLoader();
    f->pm->submitWishlist();

    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(f->alertMessage(), f->text("orders_no_connection_subtext"));
    QCOMPARE(f->h.neighbours->tracks.last().view, QString("NoConnection"));
    QCOMPARE(f->h.neighbours->tracks.last().data.value("errorCode"), QVariant("10107"));
    // The connection is checked before any service is called, and the submission does not stay
    // marked as running.
    QVERIFY(services().isEmpty());
    QVERIFY(!f->pm->isSubmitting());
}

void tst_WishlistFlows::customer_data()
{
    // Written to isLocalAssociatedOnly. By the rows below, 1 stops after the status call to ask
    // for a profile, 2 goes straight on to the order, and 0 or -1 run the customer check first.
    QTest::addColumn<int>("associated");
    // Empty where no customer check is expected; no answer is then set up for it.
    QTest::addColumn<QByteArray>("check");
    QTest::addColumn<QByteArray>("order");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("orderID");
    QTest::addColumn<int>("linesLeft");

    const QByteArray accepted = customerOrder(true, "5001");
    QTest::newRow("profile needed first") << 1 << QByteArray() << accepted << QStringList{REP_INFO}
                                          << "add_customer_on_rep_info_success"
                                          << "" << 1;
    QTest::newRow("profile just made") << 2 << QByteArray() << accepted
                                       << QStringList{REP_INFO, ORDER} << "show_confirmation_screen"
                                       << "5001" << 0;
    // The user's account A77 is in the returned list, so the representative has not changed. This
    // row has it first and the next one third, which shows that the whole list is searched.
    QTest::newRow("chosen representative first")
        << -1 << repList({"A77", "B1"}) << accepted << QStringList{CHECK, REP_INFO, ORDER}
        << "show_confirmation_screen"
        << "5001" << 0;
    QTest::newRow("chosen representative third")
        << 0 << repList({"B1", "B2", "A77"}) << accepted << QStringList{CHECK, REP_INFO, ORDER}
        << "show_confirmation_screen"
        << "5001" << 0;
    // An unsuccessful check with error 10200 means an unknown customer, which does not stop the
    // order.
    QTest::newRow("new customer")
        << 0
        << jsonOf({{"custProfile",
                    QJsonObject{{"success", false},
                                {"errors", QJsonArray{QJsonObject{{"errCd", "10200"}}}}}}})
        << accepted << QStringList{CHECK, REP_INFO, ORDER} << "show_confirmation_screen"
        << "5001" << 0;
    // The order as a whole succeeded, so the confirmation screen opens and the line leaves the
    // bag, but the item error replaces ID 5001 with "Failed".
    QTest::newRow("an item error") << 2 << QByteArray() << customerOrder(true, "5001", {}, true)
                                   << QStringList{REP_INFO, ORDER} << "show_confirmation_screen"
                                   << "Failed" << 0;
    QTest::newRow("not accepted") << 2 << QByteArray() << customerOrder(false, {})
                                  << QStringList{REP_INFO, ORDER} << "show_fail_screen"
                                  << "Failed" << 1;
    // Only a true success value counts. The text "1" is treated as a refusal even though an order
    // ID came with it.
    QTest::newRow("success as a text other than true")
        << 2 << QByteArray()
        << jsonOf({{"custOrderResponse",
                    QJsonObject{{"success", "1"}, {"orderId", "5001"}, {"items", QJsonArray()}}}})
        << QStringList{REP_INFO, ORDER} << "show_fail_screen"
        << "Failed" << 1;
    // The empty order ID means that the event's ID is not compared in this row.
    QTest::newRow("gateway fault")
        << 2 << QByteArray() << FAULT << QStringList{REP_INFO, ORDER} << "submit_order_failed"
        << "" << 1;
}

void tst_WishlistFlows::customer()
{
    QFETCH(int, associated);
    QFETCH(QByteArray, check);
    QFETCH(QByteArray, order);
    QFETCH(QStringList, requests);
    QFETCH(QString, outcome);
    QFETCH(QString, orderID);
    QFETCH(int, linesLeft);

    f->h.appConfig->userVO().isLocalAssociatedOnly = associated;
    if (!check.isEmpty())
        f->h.gateway->serve(CHECK, Response::json(check));
    f->h.gateway->serve(ORDER, Response::json(order));
    add("111", "", "");
    f->pm->submitWishlist();
    QTRY_VERIFY(!f->pm->isSubmitting());

    // The full list is compared, so a missing, repeated or reordered call fails the row.
    QCOMPARE(services(), requests);
    const QStringList names = f->h.recorder->names();
    // The recorder keeps names as class, dot, event. A count of one also rules out a closing event
    // raised twice.
    QCOMPARE(names.filter("WishlistModelEvent." + outcome).size(), 1);
    if (!orderID.isEmpty())
        QCOMPARE(f->h.recorder->last({Event_::CLASS, outcome}).dataMap().value("orderID"),
                 QVariant(orderID));
    if (outcome == "submit_order_failed")
        QCOMPARE(f->alertMessage(), f->language->getErrorMsgByCode("500", "Down"));
    QCOMPARE(f->h.model->items().size(), linesLeft);
}

void tst_WishlistFlows::changedRepLeadsToTheRepresentativeSearch()
{
    // Account A77 is not among the profiles, so the submission stops and asks whether to look for
    // the representative.
    f->h.gateway->serve(CHECK, Response::json(repList({"B1", "B2"})));
    add("111", "", "");
    f->pm->submitWishlist();
    QTRY_VERIFY(AlertManager::isOpen());

    QCOMPARE(f->alertMessage(), f->text("wishlist_show_my_rep"));
    QCOMPARE(f->pm->repProfile.size(), 2);
    QCOMPARE(f->pm->repProfile.at(1).displayName, QString("FB2 L"));
    QCOMPARE(f->pm->repProfile.at(1).acctNr, QString("B2"));
    // Agreeing passes both profiles on to the search. No order has been sent at this point and the
    // line is still in the bag.
    AlertManager::alertPopup()->pressButton();
    QCOMPARE(f->flows->calls, QStringList{"filterRepList:2"});
    QCOMPARE(services(), QStringList{CHECK});
    QCOMPARE(f->h.model->items().size(), 1);

    // As the find-my-representative model lists them: one variant per profile.
    RepProfileVO found;
    found.acctNr = "B2";
    // The test raises the event itself, in place of the search model. The single profile found
    // replaces the two from the check, the result view opens and the submission ends.
    f->h.bus->raise(FindRepModelEvent::UPDATE_REPRESENTATIVE_LIST,
                    QVariantList{QVariant::fromValue(found)});
    QCOMPARE(f->pm->repProfile.size(), 1);
    QCOMPARE(f->pm->repProfile.first().acctNr, QString("B2"));
    QVERIFY(f->h.recorder->contains(ViewEvent::SHOW_REP_RESULTS_FROM_WISHLIST));
    QVERIFY(!f->pm->isSubmitting());
}

void tst_WishlistFlows::changedRepQuestionEndsOnlyByItsButtons_data()
{
    QTest::addColumn<QString>("answer");
    // When true, the question, the busy loader and the submission must all be gone; when false,
    // all three must still be there.
    QTest::addColumn<bool>("ends");

    QTest::newRow("tap outside") << "outside" << false;
    QTest::newRow("close icon") << "close" << true;
    QTest::newRow("cancel") << "cancel" << true;
}

void tst_WishlistFlows::changedRepQuestionEndsOnlyByItsButtons()
{
    QFETCH(QString, answer);
    QFETCH(bool, ends);

    f->h.gateway->serve(CHECK, Response::json(repList({"B1"})));
    add("111", "", "");
    LoadingManager::showBusyLoader();
    f->pm->submitWishlist();
    QTRY_VERIFY(AlertManager::isOpen());
    AlertPopup* question = AlertManager::alertPopup();
    // A tap beside the question gives no answer, so the submission goes on waiting for one.
    if (answer == "outside")
        AlertManager::tapOutside(question);
    else if (answer == "close")
        question->pressCloseButton();
    else
        question->pressAuxButton();

    QCOMPARE(AlertManager::isOpen(), !ends);
    QCOMPARE(LoadingManager::isOpen(), !ends);
    QCOMPARE(f->pm->isSubmitting(), !ends);
    // None of these ways out may start the search.
    QVERIFY(f->flows->calls.isEmpty());
}

void tst_WishlistFlows::secondSubmitWhileOneRunsIsIgnored()
{
    f->h.appConfig->userVO().isLocalAssociatedOnly = 2;
    // The order never gets an answer, so the first submission is certain to be running when the
    // second is tried.
    serveInTurn(ORDER, {HANG});
    add("111", "", "");
    f->pm->submitWishlist();
    QTRY_COMPARE(f->h.gateway->requestCount(ORDER), 1);
    f->pm->submitWishlist();
    // Real time passes here, to give a wrongly started second run the chance to send its request.
    QTest::qWait(100);
    // A second run would begin with the status call again, so its count shows the fault sooner
    // than the order count would.
    QCOMPARE(f->h.gateway->requestCount(REP_INFO), 1);
    QVERIFY(f->pm->isSubmitting());

    // Closing the screen ends a submission that is still waiting for its answer.
    f->pm->closeHandler();
    QVERIFY(!f->pm->isSubmitting());
}

void tst_WishlistFlows::perCustomer_data()
{
    QTest::addColumn<QList<QByteArray>>("answers");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("orderID");
    // The customers whose lines remain in the bag.
    QTest::addColumn<QStringList>("left");
    // Tells apart the failures that skip one customer, with 3 orders sent, from those that stop
    // the run after the second.
    QTest::addColumn<int>("requests");

    const QByteArray first = customerOrder(true, "1", "C1");
    QTest::newRow("every order accepted")
        << QList<QByteArray>{first, customerOrder(true, "2", "C2"), customerOrder(true, "3", "C3")}
        << "WishlistModelEvent.show_confirmation_screen"
        << "1\n2\n3\n"
        << QStringList() << 3;
    // A refused order does not stop the run: the third customer's order is still sent. The IDs are
    // collected one per line with "Failed" in the refused place, and only C2 stays in the bag.
    QTest::newRow("second without success")
        << QList<QByteArray>{first, customerOrder(false, {}, "C2"), customerOrder(true, "3", "C3")}
        << "WishlistModelEvent.show_partial_confirmation_screen"
        << "1\nFailed\n3\n"
        << QStringList{"C2"} << 3;
    QTest::newRow("second with success as a text other than true")
        << QList<QByteArray>{first,
                             jsonOf({{"custOrderResponse", QJsonObject{{"success", "1"},
                                                                       {"orderId", "2"},
                                                                       {"custId", "C2"}}}}),
                             customerOrder(true, "3", "C3")}
        << "WishlistModelEvent.show_partial_confirmation_screen"
        << "1\nFailed\n3\n"
        << QStringList{"C2"} << 3;
    // A fault ends the run at once, so C3 is never sent and stays with C2. C1 was accepted before
    // and is taken out all the same.
    QTest::newRow("second faulted")
        << QList<QByteArray>{first, FAULT} << "WishlistModelEvent.submit_order_failed"
        << "" << QStringList{"C2", "C3"} << 2;
    QTest::newRow("second unreadable") << QList<QByteArray>{first, QByteArray("<html>busy</html>")}
                                       << "AppErrorEvent.on_result_error"
                                       << "" << QStringList{"C2", "C3"} << 2;
    // Readable JSON without the expected block is treated like an unreadable answer.
    QTest::newRow("second without its answer block")
        << QList<QByteArray>{first, QByteArray(R"({"other":{}})")}
        << "AppErrorEvent.on_result_error"
        << "" << QStringList{"C2", "C3"} << 2;
    QTest::newRow("second token renewal refused")
        << QList<QByteArray>{first, ORDER_EXPIRED} << "AppDataEvent.login_failure"
        << "" << QStringList{"C2", "C3"} << 2;
}

void tst_WishlistFlows::perCustomer()
{
    QFETCH(QList<QByteArray>, answers);
    QFETCH(QString, outcome);
    QFETCH(QString, orderID);
    QFETCH(QStringList, left);
    QFETCH(int, requests);

    startRep(false);
    threeCustomers();
    serveInTurn(ORDER, answers);
    f->pm->submitWishlist();
    // Without a new token the second order would wait on, so the test has to end the renewal
    // itself.
    if (answers.contains(ORDER_EXPIRED)) {
        // As the login model ends a refused renewal: the waiting call dropped, then its event.
        QTRY_COMPARE(f->h.renewer->waiting(), 1);
        f->h.renewer->fail();
        // Raised after the waiting call has been dropped; it is this event that ends the
        // submission.
        f->h.bus->raise(AppDataEvent::LOGIN_FAILURE);
    }
    QTRY_VERIFY(!f->pm->isSubmitting());

    // New customers are uploaded before the first order is sent, and the key marks the upload as
    // the bag's own.
    QCOMPARE(f->flows->calls.first(), QString("addInSyncCustomers:sync_customer_wishlist_call"));
    QCOMPARE(f->h.gateway->requestCount(ORDER), requests);
    QCOMPARE(f->h.recorder->names().filter(outcome).size(), 1);
    if (!orderID.isEmpty())
        QCOMPARE(f->h.recorder->last({Event_::CLASS, outcome.section('.', 1)})
                     .dataMap()
                     .value("orderID"),
                 QVariant(orderID));
    QCOMPARE(customersLeft(), left);
    // Lines taken out of the bag must be gone from the database as well, or they would return at
    // the next start.
    QCOMPARE(f->h.stored().size(), f->h.model->items().size());
}

void tst_WishlistFlows::failureDuringTheUploadKeepsEveryLine()
{
    startRep(false);
    add("111", "C1", "Ann");
    add("222", "C2", "Bob");
    // Ann sorts first.
    serveInTurn(ORDER, {customerOrder(true, "1", "C1"), customerOrder(false, {}, "C2")});
    f->pm->submitWishlist();
    QTRY_VERIFY(!f->pm->isSubmitting());
    QCOMPARE(customersLeft(), QStringList{"C2"});

    // A new line for the customer accepted in the first run. The second run fails before any order
    // is sent, so the earlier success must not take this line out.
    add("112", "C1", "Ann");
    f->flows->uploadOutcome = SyncModelEvent::ADD_CUSTOMER_SYNC_ERROR;
    f->pm->submitWishlist();
    f->h.bus->raise(AppErrorEvent::NETWORK_FAILURE);

    QVERIFY(!f->pm->isSubmitting());
    QCOMPARE(customersLeft(), QStringList({"C1", "C2"}));
    // Ann's new line and Bob's old one are both still stored.
    QCOMPARE(f->h.stored().size(), 2);
}

void tst_WishlistFlows::stepFailuresEndTheSubmission_data()
{
    QTest::addColumn<bool>("rep");
    // Matched as the event's name within the AppErrorEvent class.
    QTest::addColumn<QString>("failure");

    QTest::newRow("customer check of a malformed address") << false << "invalidDataFormat";
    QTest::newRow("pending orders not reloaded after the merge") << true << "data_not_found";
}

void tst_WishlistFlows::stepFailuresEndTheSubmission()
{
    QFETCH(bool, rep);
    QFETCH(QString, failure);

    if (rep) {
        startRep(true);
        add("111", "C1", "Ann", "REG");
        serveInTurn(MERGE, {merged("1")});
        // The merge succeeds, but loading the pending orders afterwards ends in an error.
        f->flows->listOutcome = AppErrorEvent::DATA_NOT_FOUND;
    } else {
        f->h.gateway->serve(CHECK, Response::json(R"({"QVSFault":{"code":"400","msg":"Bad"}})"));
        add("111", "", "");
    }
    f->pm->submitWishlist();
    QTRY_VERIFY(f->h.recorder->contains({AppErrorEvent::CLASS, failure}));

    QVERIFY(!f->pm->isSubmitting());
    // A late answer for a submission that is already over must not open the order list.
    f->h.bus->raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED);
    QVERIFY(!f->h.recorder->contains(ViewEvent::SHOW_MY_ORDER_LIST));
    if (rep)
        return;
    // The customer path is tried once more: a second check request shows that the failed run does
    // not block a new one.
    f->pm->submitWishlist();
    QTRY_COMPARE(f->h.gateway->requestCount(CHECK), 2);
}

void tst_WishlistFlows::perCustomerTransportFailure_data()
{
    QTest::addColumn<bool>("online");
    // By the rows, the general network alert follows only when the connection is back at the time
    // of the second look; offline, the partial confirmation stands alone.
    QTest::addColumn<bool>("networkAlert");

    QTest::newRow("offline") << false << false;
    QTest::newRow("online") << true << true;
}

void tst_WishlistFlows::perCustomerTransportFailure()
{
    QFETCH(bool, online);
    QFETCH(bool, networkAlert);

    Settings::setOverride("httpIdleTimeoutMs", 300);
    startRep(false);
    threeCustomers();
    // Ann's order is accepted and Bob's is never answered, so the failure strikes with one order
    // already placed.
    serveInTurn(ORDER, {customerOrder(true, "1", "C1"), HANG});
    LoadingManager::showBusyLoader();
    f->pm->submitWishlist();
    QTRY_COMPARE(f->h.gateway->requestCount(ORDER), 2);
    f->h.time->advance(300);
    QTRY_VERIFY(f->h.recorder->contains(Event_::NETWORK_FAILED_ON_SUBMIT));
    // The connection is switched between the failure and the second look at it, which is the
    // moment that decides about the alert.
    QVERIFY(f->setOnline(online));
    // Stopping 1 ms short of the delay shows that the screen waits for the whole of it; the next
    // millisecond opens it.
    f->h.time->advance(WishlistViewPresentationModel::NETWORK_RECHECK_MS - 1);
    QVERIFY(!f->h.recorder->contains(Event_::SHOW_PARTIAL_CONFIRMATION_SCREEN));
    f->h.time->advance(1);

    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(
        f->h.recorder->last(Event_::SHOW_PARTIAL_CONFIRMATION_SCREEN).dataMap().value("orderID"),
        QVariant("1\n"));
    QCOMPARE(customersLeft(), QStringList({"C2", "C3"}));
    QCOMPARE(f->h.recorder->contains(AppErrorEvent::NETWORK_FAILURE), networkAlert);
    // The run stops at the lost order, so nothing was sent for Cat.
    QCOMPARE(f->h.gateway->requestCount(ORDER), 2);
    QVERIFY(!f->pm->isSubmitting());
}

void tst_WishlistFlows::customerUpload_data()
{
    QTest::addColumn<QString>("outcome");
    // Names who asked for the upload. Results with a key other than the bag's own must neither
    // raise an alert nor move the submission on.
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("alert");

    QTest::newRow("upload failed") << "all_customer_sync_error"
                                   << "sync_customer_wishlist_call" << true;
    QTest::newRow("failure of another caller") << "all_customer_sync_error"
                                               << "sync" << false;
    QTest::newRow("upload of another caller") << "all_customer_sync"
                                              << "sync" << false;
}

void tst_WishlistFlows::customerUpload()
{
    QFETCH(QString, outcome);
    QFETCH(QString, key);
    QFETCH(bool, alert);

    startRep(false);
    threeCustomers();
    f->flows->uploadOutcome = {SyncModelEvent::CLASS, outcome};
    f->flows->uploadKey = key;
    f->pm->submitWishlist();
    // No event is expected in two of the rows, so there is nothing to wait for and a short pause
    // stands in.
    QTest::qWait(100);

    // Without a finished upload of its own the bag sends no order, and all four lines stay.
    QVERIFY(services().isEmpty());
    QCOMPARE(f->alertMessage(), alert ? f->text("error_bexa_GEN10106") : QString());
    QCOMPARE(f->h.model->items().size(), 4);
}

void tst_WishlistFlows::uploadedIdsMatchExactEmails()
{
    startRep(false);
    // Added last, so first in the bag and in its group: its e-mail decides for the group.
    WishlistItemPtr ann2 = add("112", "", "Ann");
    // This address is in neither customer record, so the line could not get an ID by itself.
    ann2->customerDetailsVO.emailAddrTxt = "other@x.org";
    // This line's address matches the first record, and the ID found for it, N1, goes to both of
    // Ann's lines.
    WishlistItemPtr ann = add("111", "", "Ann");
    WishlistItemPtr bob = add("222", "B0", "Bob");
    // Differs from the second record only in capitals. Addresses are compared exactly, so Bob
    // keeps B0 and does not get N2.
    bob->customerDetailsVO.emailAddrTxt = "BOB@x.org";
    CustomerVO annRecord;
    annRecord.emailAddrTxt = "ann@x.org";
    annRecord.custId = "N1";
    CustomerVO bobRecord;
    bobRecord.emailAddrTxt = "bob@x.org";
    bobRecord.custId = "N2";
    f->flows->customerRecords = {annRecord, bobRecord};
    // The IDs are handed out before the order is sent. Leaving that order without a reply keeps
    // the lines in the bag for inspection.
    serveInTurn(ORDER, {HANG});
    f->pm->submitWishlist();
    QTRY_COMPARE(f->h.gateway->requestCount(ORDER), 1);

    QStringList ids;
    for (const WishlistItemPtr& item : {ann, ann2, bob})
        ids << item->customerDetailsVO.customerId;
    QCOMPARE(ids, QStringList({"N1", "N1", "B0"}));
    // Ends the submission while its order is still unanswered.
    f->pm->destroy();
}

void tst_WishlistFlows::fullOrdering_data()
{
    QTest::addColumn<QList<QByteArray>>("merges");
    // A value of 1 skips the loading of totals for the pending orders.
    QTest::addColumn<int>("disableTevar");
    QTest::addColumn<bool>("ordersFound");
    QTest::addColumn<QString>("outcome");
    // The calls expected after the first recorded one, which the test cuts off.
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("linesLeft");

    const QString list = "loadRepPendingOrdList";
    const QList<QByteArray> both{merged("1"), merged("2")};
    QTest::newRow("totals skipped")
        << both << 1 << true << "ViewEvent.show_my_order_list" << QStringList{list} << 0;
    // Totals are loaded one at a time: each of the two orders is updated by its index before the
    // next total is asked for, and the list opens at the end.
    QTest::newRow("totals of each order")
        << both << 0 << true << "ViewEvent.show_my_order_list"
        << QStringList{list, "loadOrderTotal", "updateRepPendingOrder:0", "loadOrderTotal",
                       "updateRepPendingOrder:1"}
        << 0;
    // With nothing pending there is no list to show, so the plain confirmation takes its place,
    // with the ID of the last merge.
    QTest::newRow("no pending order")
        << both << 0 << false << "WishlistModelEvent.show_confirmation_screen" << QStringList{list}
        << 0;
    QTest::newRow("no order id") << QList<QByteArray>{merged("1"), merged({})} << 0 << false
                                 << "WishlistModelEvent.show_confirmation_screen"
                                 << QStringList{list} << 0;
    // When the second group fails, the pending orders are not loaded at all, and the line of that
    // group stays in the bag.
    QTest::newRow("second group refused")
        << QList<QByteArray>{merged("1"), REFUSED} << 0 << true
        << "WishlistModelEvent.submit_order_failed" << QStringList() << 1;
    QTest::newRow("second group lost in transport")
        << QList<QByteArray>{merged("1"), HANG} << 0 << true << "AppErrorEvent.networkFailure"
        << QStringList() << 1;
    QTest::newRow("second group's token renewal refused")
        << QList<QByteArray>{merged("1"), EXPIRED} << 0 << true << "AppDataEvent.login_failure"
        << QStringList() << 1;
}

void tst_WishlistFlows::fullOrdering()
{
    QFETCH(QList<QByteArray>, merges);
    QFETCH(int, disableTevar);
    QFETCH(bool, ordersFound);
    QFETCH(QString, outcome);
    QFETCH(QStringList, calls);
    QFETCH(int, linesLeft);

    startRep(true);
    FullRepOrderingVO block;
    block.disableTevar = disableTevar;
    f->h.appConfig->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    // Two REG lines and one WEB line make two groups. REG sorts first, so the first merge covers
    // 111 and 333 and the second covers 222.
    add("111", "C1", "Ann", "REG");
    add("222", "C2", "Bob", "WEB");
    add("333", "C1", "Ann", "REG");
    // Two empty orders are enough, since only their number and position matter to the calls.
    f->flows->pendingOrders = {RepPendingOrderVO(), RepPendingOrderVO()};
    f->flows->listOutcome = ordersFound ? RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED
                                        : RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND;
    serveInTurn(MERGE, merges);
    Settings::setOverride("httpIdleTimeoutMs", 300);
    f->pm->submitWishlist();
    if (merges.contains(HANG)) {
        // The time limit may only run out once the second request is on its way; moving the clock
        // earlier would not test the lost answer.
        QTRY_COMPARE(f->h.gateway->requestCount(MERGE), 2);
        f->h.time->advance(300);
    }
    if (merges.contains(EXPIRED)) {
        // As the login model ends a refused renewal: the waiting call dropped, then its event.
        QTRY_COMPARE(f->h.renewer->waiting(), 1);
        // Both steps are needed: dropping the call and then raising the event that ends the
        // submission.
        f->h.renewer->fail();
        f->h.bus->raise(AppDataEvent::LOGIN_FAILURE);
    }
    QTRY_VERIFY(!f->pm->isSubmitting());

    QCOMPARE(f->h.gateway->requestCount(MERGE), 2);
    QCOMPARE(f->h.recorder->names().filter(outcome).size(), 1);
    QCOMPARE(f->flows->calls.mid(1), calls);
    QCOMPARE(f->h.model->items().size(), linesLeft);
    // The database has to agree with the bag in the failing rows too.
    QCOMPARE(f->h.stored().size(), linesLeft);
    // Holds in the failing rows as well, because the first group was accepted in each of them.
    QVERIFY(f->flows->dirty);
    if (outcome.endsWith("show_confirmation_screen"))
        QCOMPARE(f->h.recorder->last(Event_::SHOW_CONFIRMATION_SCREEN).dataMap().value("orderID"),
                 QVariant(merges.last() == merged({}) ? "" : "2"));
    // The one line left must be that of the second group.
    if (linesLeft == 1)
        QCOMPARE(f->h.model->items().first()->productID, QString("222"));
    // A flag left up would make the next merge wait for a run that is already over.
    QVERIFY(!f->h.appConfig->isMergeRepCalled);
}

void tst_WishlistFlows::pendingOrdersOfAnotherOriginLeaveTheBag()
{
    startRep(true);
    add("111", "C1", "Ann", "REG");
    // No submission is running, so these two events belong to someone else's request. The bag must
    // neither be emptied nor give way to the order list.
    f->h.bus->raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED);
    f->h.bus->raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND);
    QCOMPARE(f->h.model->items().size(), 1);
    QVERIFY(!f->h.recorder->contains(ViewEvent::SHOW_MY_ORDER_LIST));

    // While a sync is running, loaded orders are taken to be the sync's, even though the bag has
    // asked for the list too.
    f->flows->syncing = true;
    serveInTurn(MERGE, {merged("1")});
    f->pm->submitWishlist();
    QTRY_VERIFY(f->flows->calls.contains("loadRepPendingOrdList"));
    // None of the usual next steps may follow: no order list, no confirmation and no totals.
    f->h.bus->raise(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED);

    QVERIFY(!f->h.recorder->contains(ViewEvent::SHOW_MY_ORDER_LIST));
    QVERIFY(!f->h.recorder->contains(Event_::SHOW_CONFIRMATION_SCREEN));
    QVERIFY(!f->flows->calls.contains("loadOrderTotal"));
}

void tst_WishlistFlows::demonstrationAnswersComplete_data()
{
    QTest::addColumn<bool>("rep");
    // Comes from the packaged answers, not from this test; changing those answers means changing
    // these values.
    QTest::addColumn<QString>("orderID");

    QTest::newRow("customer order") << false << "900000001";
    QTest::newRow("representative merge") << true << "880001";
}

void tst_WishlistFlows::demonstrationAnswersComplete()
{
    QFETCH(bool, rep);
    QFETCH(QString, orderID);

    // Makes the application answer from its packaged data, so the test sets up no order or merge
    // answer at the gateway.
    f->h.neighbours->packaged = true;
    f->h.allowStatuses({"FULL"});
    f->h.appConfig->userVO().acctNr = "40512345";
    if (rep)
        startRep(true);
    // Matters to the representative row only: with no pending order, the merge ends on the
    // confirmation screen, where both rows look for the ID.
    f->flows->listOutcome = RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND;
    add("10101", "C1", "Ann");
    f->pm->submitWishlist();
    // Each turn moves the clock by 0 ms, letting steps without a delay run. The limit of ten turns
    // makes a stuck submission fail the check below instead of looping for ever.
    for (int turn = 0; turn < 10 && f->pm->isSubmitting(); ++turn)
        f->h.time->advance(0);

    QVERIFY(!f->pm->isSubmitting());
    QCOMPARE(f->h.recorder->last(Event_::SHOW_CONFIRMATION_SCREEN).dataMap().value("orderID"),
             QVariant(orderID));
    // Packaged answers empty the bag just as real ones do.
    QVERIFY(f->h.model->items().isEmpty());
}

QTEST_MAIN(tst_WishlistFlows)
#include "tst_WishlistFlows.moc"
