/*
 * Exercises item validation in its two forms: verifyItems asks about the whole bag in one request,
 * while verifyItemsByOrderType goes through the order types one request at a time and announces a
 * single result at the end. Cases compare the requests that reached the fake gateway, by index,
 * with the events recorded afterwards. A run of several groups holds state between answers, so
 * refusals, token renewal and a second run after a failed one are tested separately. The full
 * ordering and logging switches are static and are put back in cleanup.
 */
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "configuration/model/vo/OrderTypeVO.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/utils/Utils.h"
#include "wishlist/events/WishlistModelEvent.h"
#include "wishlist/WishlistHarness.h"

#include <QFile>
#include <QJsonArray>

using Event_ = WishlistModelEvent;

namespace {
// The path, the request envelope and the answer block use three different spellings:
// validateItems, validateitem and itemvalidation. If they are mixed up, the request or the answer
// isn't found.
const QString SERVICE = "validateItems";
const QString ENVELOPE = "validateitem";

QByteArray validation(const QJsonObject& block)
{
    return jsonOf({{"itemvalidation", block}});
}

// Each line number becomes one accepted item, so answerEachGroup can answer a request with exactly
// the lines it asked about.
QJsonObject accepted(const QStringList& lines)
{
    QJsonArray items;
    for (const QString& lineNr : lines)
        items.append(QJsonObject{{"lineNr", lineNr}, {"success", true}, {"avlbltyCd", "GRN"}});
    return {{"success", true}, {"code", "00"}, {"items", items}};
}

// The label is what a line holds in orderTypeId; the code is what goes out as orderTyp. A line
// with label B thus sends WEB.
OrderTypeVO orderType(const QString& label, const QString& code)
{
    OrderTypeVO type;
    type.ordTypLbl = label;
    type.ordTyp = code;
    return type;
}

QStringList lineNumbers(const QJsonObject& sent)
{
    QStringList numbers;
    for (const QJsonValue& item : sent.value("items").toArray())
        numbers.append(item.toObject().value("lineNr").toString());
    return numbers;
}
} // namespace

class tst_WishlistValidation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void wholeBagRequest_data();
    void wholeBagRequest();
    void campaignYearsAreWidened();
    void wholeBagAnswers_data();
    void wholeBagAnswers();
    void runAsksOneOrderTypeAfterAnother();
    void groupWithoutKnownOrderType();
    void runStopsOnAnAnswerWithoutItems();
    void runRenewsTheTokenInItsSecondGroup();
    void runAfterAFailedRunHoldsItsOwnGroups();
    void runReportsAGatewayFault();
    void transportFailures_data();
    void transportFailures();
    void unreadableAnswers_data();
    void unreadableAnswers();
    void analyticsStrings();

private:
    void serve(const QByteArray& answer);
    void answerEachGroup(const QString& code);
    void startRep();
    QList<Event> outcome() const;

    std::unique_ptr<WishlistHarness> h;
};

void tst_WishlistValidation::init()
{
    h = std::make_unique<WishlistHarness>();
    QVERIFY(h->start());
    h->setDefaultCampaign("26", "04");
    // A default answer for cases that don't care about it; a later call to serve or
    // answerEachGroup takes its place.
    serve(validation(accepted({"123"})));
}

void tst_WishlistValidation::cleanup()
{
    h.reset();
    AppConstants::supportFullRepOrd = false;
    Utils::enableLog = false;
}

void tst_WishlistValidation::serve(const QByteArray& answer)
{
    h->gateway->serve("/" + SERVICE, FakeGateway::Response::json(answer));
}

// Each request: its lines accepted, except that the second one is refused with code
// (none when empty).
void tst_WishlistValidation::answerEachGroup(const QString& code)
{
    // The count is shared with the handler because requests arrive after this function has
    // returned, when a local int would be gone.
    auto answered = std::make_shared<int>(0);
    h->gateway->handle("/" + SERVICE, [answered, code](const FakeGateway::Request& request) {
        const QJsonObject sent = request.json().object().value(ENVELOPE).toObject();
        // The count is raised first in the condition, so it grows with every request, also when
        // code is empty. Only the second request is refused; the third, which may be a repeat of
        // it, is accepted again.
        if (++*answered == 2 && !code.isEmpty())
            return FakeGateway::Response::json(validation({{"success", false}, {"code", code}}));
        return FakeGateway::Response::json(validation(accepted(lineNumbers(sent))));
    });
}

void tst_WishlistValidation::startRep()
{
    UserVO& user = h->appConfig->userVO();
    user.isRep = 1;
    user.userId = "rep7";
    user.acctNr = "A77";
    user.token = "T1";
    AppConstants::supportFullRepOrd = true;
    // Lines refer to these types by label. A type no line uses gets no request, as C shows in the
    // run over A and B.
    h->appConfig->setSetting(
        &AppConfigVO::orderTypeList,
        QList<OrderTypeVO>{orderType("A", "REG"), orderType("B", "WEB"), orderType("C", "SPC")});
}

// Leaves out the count refreshes that addItem sends, so the size of the result is the number of
// outcomes.
QList<Event> tst_WishlistValidation::outcome() const
{
    QList<Event> events;
    for (const Event& event : h->recorder->events()) {
        if (event.eventClass() == Event_::CLASS || event.eventClass() == AppErrorEvent::CLASS)
            events.append(event);
    }
    return events;
}

void tst_WishlistValidation::wholeBagRequest_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<int>("hasRep");
    QTest::addColumn<bool>("profile");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("campaign");
    QTest::addColumn<QString>("version");

    // A profile is loaded here, but without a representative its campaign is passed over and the
    // default 26/04 goes out, with the year widened to 2026.
    QTest::newRow("customer without a representative, a profile loaded")
        << 0 << 0 << true << false << "2026"
        << "04"
        << "1.0";
    QTest::newRow("customer with a representative") << 0 << 1 << true << false << "2027"
                                                    << "09"
                                                    << "1.0";
    QTest::newRow("representative") << 1 << 0 << true << true << "2027"
                                    << "09"
                                    << "2.0";
    // With no campaign in the profile, even a representative falls back to the default one.
    // Version 2.0 goes with the representative in both rows.
    QTest::newRow("representative, no profile loaded") << 1 << 0 << false << true << "2026"
                                                       << "04"
                                                       << "2.0";
}

void tst_WishlistValidation::wholeBagRequest()
{
    QFETCH(int, isRep);
    QFETCH(int, hasRep);
    QFETCH(bool, profile);
    QFETCH(bool, signedIn);
    QFETCH(QString, year);
    QFETCH(QString, campaign);
    QFETCH(QString, version);

    UserVO& user = h->appConfig->userVO();
    user.isRep = isRep;
    user.hasRep = hasRep;
    if (signedIn) {
        user.userId = "rep7";
        user.acctNr = "A77";
        user.token = "T1";
    }
    if (profile) {
        h->neighbours->profile.currSlsYrNr = "2027";
        h->neighbours->profile.currSlsCmpgnNr = "09";
    }
    h->model->addItem(line("123", 2));
    h->model->verifyItems();
    QTRY_VERIFY(h->recorder->contains(Event_::VALIDATE_ITEM_SUCCESS));

    const QJsonObject sent = h->sent(SERVICE, ENVELOPE);
    QCOMPARE(sent.value("orderCampaignYear").toString(), year);
    QCOMPARE(sent.value("orderCampaignNr").toString(), campaign);
    QCOMPARE(sent.value("version").toString(), version);
    QCOMPARE(sent.value("devKey").toString(), QString("key-validateItems"));
    QCOMPARE(sent.value("mrktCd").toString(), QString("UK"));
    QCOMPARE(sent.value("langCd").toString(), QString("en"));
    QCOMPARE(sent.value("items").toArray().first().toObject().value("qty").toInt(), 2);
    // For a user who isn't signed in, the keys themselves must be missing, not merely empty.
    for (const char* optional : {"userId", "acctNr", "token"})
        QCOMPARE(sent.contains(optional), signedIn);
    if (signedIn)
        QCOMPARE(sent.value("token").toString(), QString("T1"));
}

void tst_WishlistValidation::campaignYearsAreWidened()
{
    // Each product number is built from its year, which keeps the three lines from merging.
    for (const QString& year :
         {QStringLiteral("5"), QStringLiteral("2015"), QStringLiteral("15")}) {
        WishlistItemPtr item = line("1" + year);
        item->campaignYear = year;
        h->model->addItem(item);
    }
    h->model->verifyItems();
    QVERIFY(h->settle(1));
    QStringList years;
    for (const QJsonValue& item : h->sent(SERVICE, ENVELOPE).value("items").toArray())
        years.append(item.toObject().value("itemCampaignYear").toString());
    // The newest line comes first, so the order is 15, 2015, 5. A year of four digits is kept; the
    // others get 20 in front, which turns 15 into 2015 and 5 into 205.
    QCOMPARE(years, QStringList({"2015", "2015", "205"}));
}

void tst_WishlistValidation::wholeBagAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QVariantMap>("data");

    QTest::newRow("success") << validation(accepted({"123"})) << Event_::VALIDATE_ITEM_SUCCESS.type
                             << QVariantMap();
    QTest::newRow("refused") << validation({{"success", false}, {"code", "401"}, {"msg", "No"}})
                             << Event_::VALIDATE_ITEM_FAILED.type
                             << QVariantMap{{"code", "401"}, {"message", "No"}};
    QTest::newRow("gateway fault")
        << jsonOf({{"QVSFault", QJsonObject{{"code", "500"}, {"msg", "Down"}}}})
        << Event_::VALIDATE_ITEM_FAILED.type << QVariantMap{{"code", "500"}, {"message", "Down"}};
}

void tst_WishlistValidation::wholeBagAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, event);
    QFETCH(QVariantMap, data);

    serve(answer);
    h->model->addItem(line("123"));
    h->model->verifyItems();
    QVERIFY(h->settle(1));

    const QList<Event> events = outcome();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().type(), event);
    // An empty map in the table stands for the whole parsed answer, which a success passes on;
    // failures carry only code and message.
    const QVariantMap expected =
        data.isEmpty() ? QJsonDocument::fromJson(answer).object().toVariantMap() : data;
    QCOMPARE(events.first().dataMap(), expected);
}

void tst_WishlistValidation::runAsksOneOrderTypeAfterAnother()
{
    startRep();
    h->appConfig->setSetting(&AppConfigVO::fullRepOrdering,
                             QVariant::fromValue(FullRepOrderingVO()));
    h->appConfig->setFullRepOrderingSetting(&FullRepOrderingVO::disabledOrderType, 1);
    h->neighbours->profile.shpngFcltyCd = "F9";
    for (const auto& [number, label] : {std::pair{"1", "B"}, {"2", "A"}, {"3", "B"}}) {
        WishlistItemPtr item = line(number, 1, "C1");
        item->orderTypeId = label;
        item->orderCampaignYear = "2026";
        item->orderCampaignNumber = label == QString("A") ? "05" : "06";
        h->model->addItem(item);
    }
    answerEachGroup({});
    h->model->verifyItemsByOrderType();
    QTRY_VERIFY(h->recorder->contains(Event_::VALIDATE_ITEM_SUCCESS));

    QCOMPARE(h->gateway->requestCount("/" + SERVICE), 2);
    const QJsonObject first = h->sent(SERVICE, ENVELOPE, 0);
    const QJsonObject second = h->sent(SERVICE, ENVELOPE, 1);
    QCOMPARE(first.value("orderTyp").toString(), QString("REG"));
    QCOMPARE(first.value("orderCampaignNr").toString(), QString("05"));
    QCOMPARE(lineNumbers(first), QStringList{"2"});
    QCOMPARE(first.value("items").toArray().first().toObject().value("shpngFcltyCd").toString(),
             QString("F9"));
    QCOMPARE(first.value("version").toString(), QString("2.0"));
    QCOMPARE(second.value("orderTyp").toString(), QString("WEB"));
    QCOMPARE(lineNumbers(second), QStringList({"3", "1"}));
    QCOMPARE(h->model->totalOrderType(), 2);

    // One event closes the run. Its payload is a list with one entry per request, in the order
    // they were sent, each holding the order type and the answered items.
    QCOMPARE(h->recorder->count(Event_::VALIDATE_ITEM_SUCCESS), 1);
    const QVariantList results = h->recorder->last(Event_::VALIDATE_ITEM_SUCCESS).data().toList();
    QCOMPARE(results.size(), 2);
    QCOMPARE(results.at(0).toMap().value("orderType").value<OrderTypeVO>().ordTypLbl, QString("A"));
    QCOMPARE(results.at(0).toMap().value("items").toList().size(), 1);
    QCOMPARE(results.at(1).toMap().value("orderType").value<OrderTypeVO>().ordTypLbl, QString("B"));
    QCOMPARE(results.at(1).toMap().value("items").toList().size(), 2);
}

void tst_WishlistValidation::groupWithoutKnownOrderType()
{
    startRep();
    WishlistItemPtr item = line("1", 1, "C1");
    // Label Z is in none of the configured types. The request then takes orderTyp from the line's
    // own orderType, ZZZ, and carries no items, and the result entry has no valid order type.
    item->orderTypeId = "Z";
    item->orderType = "ZZZ";
    h->model->addItem(item);
    h->model->verifyItemsByOrderType();
    QTRY_VERIFY(h->recorder->contains(Event_::VALIDATE_ITEM_SUCCESS));

    const QJsonObject sent = h->sent(SERVICE, ENVELOPE);
    QCOMPARE(sent.value("orderTyp").toString(), QString("ZZZ"));
    QVERIFY(sent.value("items").toArray().isEmpty());
    const QVariantMap entry =
        h->recorder->last(Event_::VALIDATE_ITEM_SUCCESS).data().toList().first().toMap();
    QVERIFY(!entry.value("orderType").isValid());
}

void tst_WishlistValidation::runStopsOnAnAnswerWithoutItems()
{
    startRep();
    for (const QString& label : {QStringLiteral("A"), QStringLiteral("B")}) {
        WishlistItemPtr item = line(label, 1, "C1");
        item->orderTypeId = label;
        h->model->addItem(item);
    }
    // Marked as success, but with code 10500 and no items. The run has to end there as failed,
    // with that code and message, and group B must not be asked.
    serve(validation(
        {{"success", true}, {"code", "10500"}, {"msg", "Nothing"}, {"items", QJsonArray()}}));
    h->model->verifyItemsByOrderType();
    QVERIFY(h->settle(1));

    const QList<Event> events = outcome();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().key(), Event_::VALIDATE_ITEM_FAILED);
    QCOMPARE(events.first().dataMap(), QVariantMap({{"code", "10500"}, {"message", "Nothing"}}));
    QCOMPARE(h->gateway->requestCount(), 1);
}

void tst_WishlistValidation::runRenewsTheTokenInItsSecondGroup()
{
    startRep();
    for (const QString& label : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
        WishlistItemPtr item = line(label, 1, "C1");
        item->orderTypeId = label;
        h->model->addItem(item);
    }
    answerEachGroup("600");
    h->model->verifyItemsByOrderType();
    QVERIFY(h->settle(2));
    QTRY_COMPARE(h->renewer->signIns(), 1);
    // While the sign-in is pending nothing may be announced: the run is only paused, not failed.
    QVERIFY(outcome().isEmpty());
    h->renewer->supply("T2");
    QTRY_VERIFY(h->recorder->contains(Event_::VALIDATE_ITEM_SUCCESS));

    // The requests are A, B refused with 600, B again with the new token, and C: four in total.
    QCOMPARE(h->gateway->requestCount("/" + SERVICE), 4);
    QCOMPARE(lineNumbers(h->sent(SERVICE, ENVELOPE, 2)), QStringList{"B"});
    QCOMPARE(h->sent(SERVICE, ENVELOPE, 2).value("token").toString(), QString("T2"));
    QCOMPARE(lineNumbers(h->sent(SERVICE, ENVELOPE, 3)), QStringList{"C"});
    // Three entries show that A's result from before the pause was kept and that B's refusal added
    // none.
    QCOMPARE(h->recorder->last(Event_::VALIDATE_ITEM_SUCCESS).data().toList().size(), 3);
    QCOMPARE(outcome().size(), 1);
}

void tst_WishlistValidation::runAfterAFailedRunHoldsItsOwnGroups()
{
    startRep();
    for (const QString& label : {QStringLiteral("A"), QStringLiteral("B")}) {
        WishlistItemPtr item = line(label, 1, "C1");
        item->orderTypeId = label;
        h->model->addItem(item);
    }
    // The first run has A accepted and B refused with 401, which ends it. Requests 3 and 4 belong
    // to the second run and are both accepted.
    answerEachGroup("401");
    h->model->verifyItemsByOrderType();
    QTRY_VERIFY(h->recorder->contains(Event_::VALIDATE_ITEM_FAILED));
    h->model->verifyItemsByOrderType();
    QTRY_VERIFY(h->recorder->contains(Event_::VALIDATE_ITEM_SUCCESS));

    const QVariantList results = h->recorder->last(Event_::VALIDATE_ITEM_SUCCESS).data().toList();
    // Had the first run's entry for A been carried over, the list would read A, A, B; size 2 shows
    // that a new run starts empty.
    QCOMPARE(results.size(), 2);
    QCOMPARE(results.at(0).toMap().value("orderType").value<OrderTypeVO>().ordTypLbl, QString("A"));
}

void tst_WishlistValidation::runReportsAGatewayFault()
{
    startRep();
    WishlistItemPtr item = line("1", 1, "C1");
    item->orderTypeId = "A";
    h->model->addItem(item);
    // A fault without an itemvalidation block is reported the same way as a refusal, with its code
    // 503 and message, also in a run by order type.
    serve(jsonOf({{"QVSFault", QJsonObject{{"code", "503"}, {"msg", "Busy"}}}}));
    h->model->verifyItemsByOrderType();
    QVERIFY(h->settle(1));

    const QList<Event> events = outcome();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().key(), Event_::VALIDATE_ITEM_FAILED);
    QCOMPARE(events.first().dataMap(), QVariantMap({{"code", "503"}, {"message", "Busy"}}));
}

void tst_WishlistValidation::transportFailures_data()
{
    QTest::addColumn<bool>("perOrderType");
    QTest::addColumn<bool>("hang");

    QTest::newRow("whole bag, no answer in time") << false << true;
    QTest::newRow("whole bag, refused connection") << false << false;
    QTest::newRow("per order type, no answer in time") << true << true;
    QTest::newRow("per order type, refused connection") << true << false;
}

void tst_WishlistValidation::transportFailures()
{
    QFETCH(bool, perOrderType);
    QFETCH(bool, hang);

    AppConstants::API_ERROR_CODE = "001";
    // Shortened before the request is sent, so that advancing the clock by the same 300 ms below
    // is enough to run into the limit.
    Settings::setOverride("httpIdleTimeoutMs", 300);
    if (perOrderType)
        startRep();
    WishlistItemPtr item = line("1", 1, "C1");
    item->orderTypeId = "A";
    h->model->addItem(item);
    // The gateway takes this request but doesn't answer it, which leaves the idle limit to end the
    // call.
    FakeGateway::Response never;
    never.hang = true;
    h->gateway->serve("/" + SERVICE, never);
    if (!hang)
        h->gateway->stop();
    perOrderType ? h->model->verifyItemsByOrderType() : h->model->verifyItems();
    if (hang) {
        // The request must have reached the gateway before the clock moves; otherwise the 300 ms
        // could pass before the wait has begun.
        QVERIFY(h->gateway->waitForRequests(1));
        h->time->advance(300);
    }
    QTRY_VERIFY(h->recorder->contains(AppErrorEvent::NETWORK_FAILURE));

    // Timeout and refused connection end alike for both forms of validation: code 022, one event,
    // no payload.
    QCOMPARE(AppConstants::API_ERROR_CODE, QString("022"));
    const QList<Event> events = outcome();
    QCOMPARE(events.size(), 1);
    QVERIFY(!events.first().data().isValid());
}

void tst_WishlistValidation::unreadableAnswers_data()
{
    QTest::addColumn<bool>("perOrderType");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("handler");

    const QByteArray html = "<html>Internal error</html>";
    // Cut off in the middle of a value, so parsing fails; the next one parses but lacks the
    // expected block.
    const QByteArray broken = R"({"itemvalidation": {"success": tr)";
    const QByteArray other = R"({"somethingElse": {}})";
    // An error page with status 500 counts as an unreadable answer, not as a network failure. The
    // reported handler name depends on the form used, validateItemsResult or onResult.
    QTest::newRow("whole bag, error page") << false << 500 << html << "validateItemsResult";
    QTest::newRow("whole bag, broken JSON") << false << 200 << broken << "validateItemsResult";
    QTest::newRow("whole bag, no block") << false << 200 << other << "validateItemsResult";
    QTest::newRow("per order type, error page") << true << 500 << html << "onResult";
    QTest::newRow("per order type, no block") << true << 200 << other << "onResult";
}

void tst_WishlistValidation::unreadableAnswers()
{
    QFETCH(bool, perOrderType);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, handler);

    // Has to be on before the request, because the log file is read at the end of the test.
    Utils::enableLog = true;
    if (perOrderType)
        startRep();
    WishlistItemPtr item = line("1", 1, "C1");
    item->orderTypeId = "A";
    h->model->addItem(item);
    h->gateway->serve("/" + SERVICE, FakeGateway::Response::text(body, status, "text/html"));
    perOrderType ? h->model->verifyItemsByOrderType() : h->model->verifyItems();
    QVERIFY(h->settle(1));

    const QList<Event> events = outcome();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().key(), AppErrorEvent::ON_RESULT_ERROR);
    QCOMPARE(events.first().dataMap().value("functionName").toString(), handler);
    QCOMPARE(events.first().dataMap().value("className").toString(), QString("WishlistModel"));
    QFile log(h->storage->filePath("log.txt"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The raw body has to stand in the log unchanged, right after the RESPONSE line, so that an
    // answer that couldn't be read can still be looked up.
    QVERIFY(QString::fromUtf8(log.readAll()).contains("RESPONSE\n" + QString::fromUtf8(body)));
}

void tst_WishlistValidation::analyticsStrings()
{
    // Added first, so it ends up below the other line; the expected texts therefore begin with
    // 123.
    WishlistItemPtr second = line("456", 1);
    second->price = Money::fromDecimalText(u"5");
    WishlistItemPtr first = line("123", 2);
    first->price = Money::fromDecimalText(u"9.99");
    h->model->addItem(second);
    h->model->addItem(first);

    // Each entry is product, quantity and line total: 2 x 9.99 = 19.98, and 1 x 5 = 5, with no
    // decimals on the whole amount.
    QCOMPARE(h->model->getProductItems(), QString(";123;2;19.98,;456;1;5"));
    QCOMPARE(h->model->productString(), QString(";123;2;19.98,;456;1;5"));
    QCOMPARE(h->model->getProductIds(), QString(";123,;456"));
    // Quantity and total are left empty between the semicolons, so that the campaign still lands
    // in its own place.
    QCOMPARE(h->model->getProductIdsForWishlist(), QString(";123;;;;eVar12=07,;456;;;;eVar12=07"));
}

// Runs on a QCoreApplication, enough for the event loop that network replies and timers need, so
// no display is required.
QTEST_GUILESS_MAIN(tst_WishlistValidation)
#include "tst_WishlistValidation.moc"
