/*
 * Submits offer lines as a merge into the representative's order and checks the envelope sent, the
 * events raised and the state left in the orders and pricing models. submit() sends and waits for
 * the exchange to settle, and sent() then reads back the last order envelope. Settings, order
 * types and the selected order have to be set before submitting, because the envelope is built
 * from them. The isMergeRepCalled flag, shared through the configuration, runs through the later
 * tests: it is up while a merge is in flight and blocks a second one.
 */
#include "configuration/model/vo/OrderTypeVO.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "offers/OffersFixture.h"

using Response = FakeGateway::Response;
// Lets a gateway response be used as a test data column. The macro has to stand at global scope,
// outside the unnamed namespace below.
Q_DECLARE_METATYPE(FakeGateway::Response)

namespace {
// Customer "0" is the representative's own line. Each line gets campaign 2 of year 17 and prsnlInd
// "Y", so a test can tell whether the indicator was sent or held back.
OfferWishlistItemVO item(const QString& lineNr, const QString& customer, double quantity = 1)
{
    OfferWishlistItemVO line;
    line.lineNr = lineNr;
    line.campaignYear = 17;
    line.campaignNumber = 2;
    line.quantity = quantity;
    line.customerId = customer;
    line.orderType = "XPRCP";
    line.prsnlInd = "Y";
    return line;
}

const QByteArray MERGED = R"({"order":{"success":true,"orderId":"1234","items":[{"qty":2}]}})";
} // namespace

class tst_OfferMerge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void envelope();
    void itemRules_data();
    void itemRules();
    void orderCampaignAndDeliveryDate_data();
    void orderCampaignAndDeliveryDate();
    void outcomes_data();
    void outcomes();
    void oneMergeAtATime_data();
    void oneMergeAtATime();
    void resendAfterRenewalDiffersOnlyInTokenAndName();

private:
    bool submit(const QList<OfferWishlistItemVO>& items, const QString& tag = "tagged");
    // Reads the last envelope, so after a resend it returns the second one. Keep a copy of the
    // first before triggering another request.
    QJsonObject sent() const { return f->lastEnvelope("mergeRepOrder", "order"); }

    std::unique_ptr<OffersFixture> f;
};

void tst_OfferMerge::init()
{
    // A successful merge is the default answer. Tests that need another one serve it again under
    // the same path.
    f = std::make_unique<OffersFixture>();
    f->serve("mergeRepOrder", MERGED);
}

void tst_OfferMerge::cleanup()
{
    f.reset();
    // Overrides are held outside the fixture, so the short idle time-out set in outcomes() would
    // otherwise reach the tests after it.
    Settings::clearOverrides();
}

// Counts the requests before submitting, so settle() waits for one more than there were.
bool tst_OfferMerge::submit(const QList<OfferWishlistItemVO>& items, const QString& tag)
{
    const int before = f->gateway.requestCount();
    f->model->submitRepOffers(items, tag);
    return f->settle(before, 1);
}

void tst_OfferMerge::envelope()
{
    // The tag becomes the front part of funcName, with "_submitRepOffers" added by the model.
    QVERIFY(submit({item("11111", "0"), item("22222", "C5")}, "brochureView_submitOffer"));

    const QJsonObject order = sent();
    QStringList keys = order.keys();
    keys.sort();
    // Comparing the full key list also catches extra keys: with default settings there must be no
    // delivery date, for example.
    QCOMPARE(keys, QStringList({"acctNr", "devKey", "funcName", "items", "langCd", "mrktCd",
                                "ordPlcmtCd", "ordTyp", "orderCampaignNr", "orderCampaignYear",
                                "token", "userId", "version"}));
    QCOMPARE(order["funcName"].toString(), QString("brochureView_submitOffer_submitRepOffers"));
    QCOMPARE(order["devKey"].toString(), QString("user-dev-key"));
    QCOMPARE(order["version"].toString(), QString("2.1"));
    QCOMPARE(order["ordPlcmtCd"].toString(), QString("MOBILE"));
    // Order type and campaign at order level are those of the submitted lines.
    QCOMPARE(order["ordTyp"].toString(), QString("XPRCP"));
    QCOMPARE(order["orderCampaignYear"].toDouble(), 17.0);
    QCOMPARE(order["orderCampaignNr"].toDouble(), 2.0);
    const QJsonArray items = order["items"].toArray();
    QCOMPARE(items.size(), 2);
    // The whole object is compared, so this line must carry neither custId nor prsnlInd.
    QCOMPARE(
        items[0].toObject(),
        QJsonObject(
            {{"lineNr", "11111"}, {"itemCampaignYear", 17}, {"itemCampaignNr", 2}, {"qty", 1}}));
    QCOMPARE(items[1].toObject()["custId"].toString(), QString("C5"));

    // Empty credentials are left out, not sent empty.
    f->config->userVO().userId.clear();
    f->config->userVO().acctNr.clear();
    f->config->userVO().token.clear();
    QVERIFY(submit({item("11111", "0")}));
    QVERIFY(!sent().contains("userId"));
    QVERIFY(!sent().contains("acctNr"));
    QVERIFY(!sent().contains("token"));
}

// The extra column holds what is expected on top of the four fields that every line carries.
void tst_OfferMerge::itemRules_data()
{
    QTest::addColumn<QString>("customer");
    QTest::addColumn<int>("agreementOnSubmit");
    QTest::addColumn<int>("disabledOrderType");
    QTest::addColumn<QString>("facility");
    QTest::addColumn<QVariantMap>("extra");

    QTest::newRow("the representative's own line") << "0" << 0 << 0 << "" << QVariantMap();
    // An empty customer is still sent, as "". The value "0" is the one that leaves custId out.
    QTest::newRow("a line left at the default customer")
        << "" << 0 << 0 << "" << QVariantMap{{"custId", ""}};
    // The agreement setting is on in this row alone, and the personal use indicator goes out with
    // it. In the other rows the line holds "Y" as well, but it is not sent.
    QTest::newRow("a customer's line with personal use")
        << "C5" << 1 << 0 << "" << QVariantMap{{"custId", "C5"}, {"prsnlInd", "Y"}};
    // Two conditions have to meet: order types disabled and a facility on the profile. The two
    // rows below each lack one of them.
    QTest::newRow("the shipping facility with order types off")
        << "0" << 0 << 1 << "F7" << QVariantMap{{"shpngFcltyCd", "F7"}};
    QTest::newRow("no facility to send") << "0" << 0 << 1 << "" << QVariantMap();
    QTest::newRow("a facility with order types on") << "0" << 0 << 0 << "F7" << QVariantMap();
}

void tst_OfferMerge::itemRules()
{
    QFETCH(QString, customer);
    QFETCH(int, agreementOnSubmit);
    QFETCH(int, disabledOrderType);
    QFETCH(QString, facility);
    QFETCH(QVariantMap, extra);
    FullRepOrderingVO block;
    block.enableAgrmntIndOnSubmit = agreementOnSubmit;
    block.disabledOrderType = disabledOrderType;
    f->setBlock(block);
    f->profile->facility = facility;

    QVERIFY(submit({item("11111", customer)}));

    QVariantMap expected{
        {"lineNr", "11111"}, {"itemCampaignYear", 17}, {"itemCampaignNr", 2}, {"qty", 1}};
    // Merged over the base fields. The comparison that follows is exact, so a field missing from
    // the row fails it.
    expected.insert(extra);
    QCOMPARE(sent()["items"].toArray().first().toObject(), QJsonObject::fromVariantMap(expected));
}

// The campaign column is year, then number. A null due date means that the key must be absent from
// the envelope.
void tst_OfferMerge::orderCampaignAndDeliveryDate_data()
{
    QTest::addColumn<bool>("severalOrders");
    QTest::addColumn<bool>("selectedOrder");
    QTest::addColumn<int>("deliveryDateOnStart");
    QTest::addColumn<double>("calenderIndex");
    QTest::addColumn<QList<double>>("campaign");
    QTest::addColumn<QString>("dueDate");

    // The order goes to 2018/4, the highest campaign, although the line itself is for 17/2.
    QTest::newRow("several orders: the highest campaign")
        << true << false << 0 << 1.0 << QList<double>{2018, 4} << QString();
    // The index counts from 0, so 1 picks the second of the two dates held for campaign 17/2,
    // which is 12 March.
    QTest::newRow("the date chosen for the items' order")
        << false << false << 1 << 1.0 << QList<double>{17, 2} << "2026-03-12T00:00:00";
    // The selected order is for 2018/3, so its order type supplies the date, 19 March at index 0.
    // The campaign sent stays that of the lines, 17/2.
    QTest::newRow("the date chosen for the selected order")
        << false << true << 1 << 0.0 << QList<double>{17, 2} << "2026-03-19T00:00:00";
    // An index of -1 means that nothing was picked, so no date is sent although the setting is on.
    QTest::newRow("no date chosen")
        << false << false << 1 << -1.0 << QList<double>{17, 2} << QString();
    QTest::newRow("dates off") << false << false << 0 << 1.0 << QList<double>{17, 2} << QString();
}

void tst_OfferMerge::orderCampaignAndDeliveryDate()
{
    QFETCH(bool, severalOrders);
    QFETCH(bool, selectedOrder);
    QFETCH(int, deliveryDateOnStart);
    QFETCH(double, calenderIndex);
    QFETCH(QList<double>, campaign);
    QFETCH(QString, dueDate);
    FullRepOrderingVO block;
    block.enableDeliveryDateStartOrder = deliveryDateOnStart;
    f->setBlock(block);
    // Two order types: the items' campaign 17/2 and the selected order's 2018/3.
    const auto orderType = [](double year, double number, QVariantList dates, double index) {
        OrderTypeVO type;
        type.ordTyp = "XPRCP";
        type.cmpgnYrNr = year;
        type.cmpgnNr = number;
        type.calendarDates = dates;
        type.calenderIndex = index;
        return type;
    };
    // Copied after setBlock(), so the delivery date setting is kept when the settings are stored
    // again.
    AppConfigVO settings = *f->config->settings();
    settings.orderTypeList = {
        orderType(17, 2,
                  {QVariantMap{{"selectedCalendarDate", "2026-03-10T00:00:00"}},
                   QVariantMap{{"selectedCalendarDate", "2026-03-12T00:00:00"}}},
                  calenderIndex),
        orderType(2018, 3, {QVariantMap{{"selectedCalendarDate", "2026-03-19T00:00:00"}}},
                  calenderIndex)};
    f->config->setSettings(settings);
    f->orders->setMultipleOrderSelected(severalOrders);
    // Set in every row, but it may reach the envelope only when several orders are selected. The
    // other rows would show 2018/4 if it leaked.
    f->orders->setHighestCampaign(2018, 4);
    if (selectedOrder) {
        RepPendingOrderVO order;
        order.cmpgnYrNr = "2018";
        order.cmpgnNr = 3;
        order.orderTyp = "XPRCP";
        f->orders->setSelectedRepPendingOrderVO(order);
    }

    QVERIFY(submit({item("11111", "0")}));

    QCOMPARE(sent()["orderCampaignYear"].toDouble(), campaign.at(0));
    QCOMPARE(sent()["orderCampaignNr"].toDouble(), campaign.at(1));
    // The line keeps its own campaign year even where the order is moved to the highest campaign.
    QCOMPARE(sent()["items"].toArray().first().toObject()["itemCampaignYear"].toDouble(), 17.0);
    // Depends on the null QString from the data row: an empty but non-null string would count as
    // an expected date.
    QCOMPARE(sent().contains("dlvryDueDt"), !dueDate.isNull());
    QCOMPARE(sent()["dlvryDueDt"].toString(), dueDate);
}

// The events column is the exact sequence of offers and error events, and -1 as the order id means
// that none was taken from the answer.
void tst_OfferMerge::outcomes_data()
{
    QTest::addColumn<Response>("answer");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("errorCodes");
    QTest::addColumn<int>("repOrderId");

    const QString success = OffersModelEvent::MERGE_REP_OFFERS_SUCCESS.type;
    const QString failure = OffersModelEvent::MERGE_REP_OFFERS_FAILURE.type;
    const QString notFound = AppErrorEvent::DATA_NOT_FOUND.type;
    Response cut;
    // The gateway takes the request but does not answer, so the idle time-out is what ends it.
    cut.hang = true;
    QTest::newRow("merged") << Response::json(MERGED) << QStringList{success} << QStringList()
                            << 1234;
    QTest::newRow("merged without an order id")
        << Response::json(R"({"order":{"success":true,"token":"T9"}})") << QStringList{success}
        << QStringList() << -1;
    // Four errors are sent but two are announced: E1 from the order and L1 from the first failing
    // line. E2, which has no message, and L2, on a later line, raise nothing. The failure event
    // comes last.
    QTest::newRow("refused with order and line errors")
        << Response::json(R"({"order":{"success":false,"errors":[{"errCd":"E1","errMsg":"order"},)"
                          R"({"errCd":"E2"}],"items":[{"qty":1},)"
                          R"({"qty":1,"errors":[{"errCd":"L1","errMsg":"line"}]},)"
                          R"({"qty":1,"errors":[{"errCd":"L2","errMsg":"other line"}]}]}})")
        << QStringList{notFound, notFound, failure} << QStringList{"E1", "L1"} << -1;
    QTest::newRow("refused without errors")
        << Response::json(R"({"order":{"success":false,"code":"10001"}})") << QStringList{failure}
        << QStringList() << -1;
    QTest::newRow("no answer before the idle time-out")
        << cut << QStringList{AppErrorEvent::NETWORK_FAILURE.type} << QStringList() << -1;
    QTest::newRow("unreadable") << Response::text("<html>Bad gateway</html>", 502, "text/html")
                                << QStringList{AppErrorEvent::ON_RESULT_ERROR.type} << QStringList()
                                << -1;
    // Nothing is raised here, neither success nor failure, because the outcome is still open until
    // a new token arrives.
    QTest::newRow("expired token, renewal pending")
        << Response::json(R"({"order":{"success":false,"code":"600"}})") << QStringList()
        << QStringList() << -1;
}

void tst_OfferMerge::outcomes()
{
    QFETCH(Response, answer);
    QFETCH(QStringList, events);
    QFETCH(QStringList, errorCodes);
    QFETCH(int, repOrderId);
    AppConstants::API_ERROR_CODE = "001";
    // Has to be set before the submit, and it matches the 300 ms that the virtual clock is moved
    // on below.
    Settings::setOverride("httpIdleTimeoutMs", 300);
    f->gateway.serve("/mergeRepOrder", answer);
    // The pricing starts stale; held pricing shows whether the merge marks it stale again.
    f->pricing->setDirty(false);
    // The flag starts as loaded and the pricing as not stale, so a successful merge has to flip
    // both, while any other outcome must leave both alone.
    f->pricing->setPartQflOffersLoaded(true);

    f->model->submitRepOffers({item("11111", "0")}, "tagged");
    // The flag is up as soon as submit returns, before the gateway has seen the request. That is
    // what closes the gap for a second submit.
    QVERIFY(f->config->isMergeRepCalled);
    QVERIFY(f->gateway.waitForRequests(1));
    // Time moves only after the request has arrived, so the time-out ends a request that is really
    // waiting.
    if (answer.hang)
        f->time.advance(300);
    QTRY_VERIFY(!BaseService::isServiceConnecting());

    QStringList seen;
    QStringList codes;
    // Other event classes are skipped, so unrelated events do not break the exact sequence. Codes
    // are collected for the data-not-found events only.
    for (const Event& event : f->recorder.events()) {
        if (event.key().eventClass != OffersModelEvent::CLASS &&
            event.key().eventClass != AppErrorEvent::CLASS)
            continue;
        seen.append(event.key().type);
        if (event.key() == AppErrorEvent::DATA_NOT_FOUND)
            codes.append(event.dataMap().value("code").toString());
    }
    QVERIFY2(seen == events, qPrintable(seen.join(' ')));
    QCOMPARE(codes, errorCodes);
    // The flag comes down on every outcome, failures and a pending renewal included, since a flag
    // left up would block later merges.
    QVERIFY(!f->config->isMergeRepCalled);
    // True only when success is the single expected event. The four state checks below all follow
    // from it or from the order id.
    const bool merged = events == QStringList{OffersModelEvent::MERGE_REP_OFFERS_SUCCESS.type};
    QCOMPARE(f->orders->repOrderId(), repOrderId);
    QCOMPARE(f->orders->isDirty(), merged);
    QCOMPARE(f->pricing->isDirty(), merged);
    QCOMPARE(f->pricing->isPartQflOffersLoaded(), !merged);
    // Success and failure both hand the parsed answer on under "evt", and this event must be the
    // last one recorded.
    if (!events.isEmpty() && events.last().startsWith("merge_rep_offers")) {
        const QVariantMap data = f->recorder.events().last().dataMap();
        QVERIFY(data.value("evt").toMap().contains("order"));
    }
    if (seen.contains(AppErrorEvent::NETWORK_FAILURE.type))
        QCOMPARE(AppConstants::API_ERROR_CODE, QString("034"));
    if (seen.contains(AppErrorEvent::ON_RESULT_ERROR.type))
        QCOMPARE(f->recorder.last(AppErrorEvent::ON_RESULT_ERROR).dataMap().value("className"),
                 QVariant("OffersModel"));
    // Unlike the token in a brochure packs answer, the one in a merge answer is taken over by the
    // user record.
    if (QTest::currentDataTag() == QLatin1String("merged without an order id"))
        QCOMPARE(f->config->userVO().token, QString("T9"));
}

void tst_OfferMerge::oneMergeAtATime_data()
{
    QTest::addColumn<bool>("bagMerging");
    QTest::newRow("an offers merge in flight") << false;
    QTest::newRow("the bag's merge in flight") << true;
}

void tst_OfferMerge::oneMergeAtATime()
{
    QFETCH(bool, bagMerging);
    Response slow = Response::json(MERGED);
    // Holds the first answer back, so the two extra submits below fall while it is still in
    // flight.
    slow.delayMs = 200;
    f->gateway.serve("/mergeRepOrder", slow);
    // Raising the shared flag by hand is all it takes to look like a merge started elsewhere. No
    // request of that merge exists in this test.
    if (bagMerging)
        f->config->isMergeRepCalled = true;
    else
        f->model->submitRepOffers({item("11111", "0")});

    // Both calls are dropped and not queued: the counts at the end stay at 1, or at 0 when the
    // flag was raised by hand.
    f->model->submitRepOffers({item("22222", "0")});
    f->model->submitRepOffers({item("33333", "0")});

    QVERIFY(f->config->isMergeRepCalled);
    if (!bagMerging) {
        QVERIFY(f->gateway.waitForRequests(1));
        QTRY_VERIFY(!BaseService::isServiceConnecting());
    }
    QCOMPARE(f->gateway.requestCount("/mergeRepOrder"), bagMerging ? 0 : 1);
    QCOMPARE(f->recorder.count(OffersModelEvent::MERGE_REP_OFFERS_SUCCESS), bagMerging ? 0 : 1);
    // A flag that this model did not raise has to stay up, because clearing it would open the way
    // for a merge beside the other one.
    QCOMPARE(f->config->isMergeRepCalled, bagMerging);
}

void tst_OfferMerge::resendAfterRenewalDiffersOnlyInTokenAndName()
{
    f->gateway.serve("/mergeRepOrder",
                     Response::json(R"({"order":{"success":false,"code":"600"}})"));
    QVERIFY(submit({item("11111", "C5"), item("22222", "0", 3)}));
    // The flag is already down while the renewal is pending, so waiting for a token does not block
    // other merges.
    QVERIFY(!f->config->isMergeRepCalled);
    QCOMPARE(f->renewer->requests(), 1);
    // Kept before the resend, because sent() will return the second envelope from then on.
    const QJsonObject first = sent();

    f->serve("mergeRepOrder", MERGED);
    const int before = f->gateway.requestCount();
    // The new token alone triggers the resend. The lines are not submitted again, so the model
    // must have kept them.
    f->renewer->supply("T-NEW");
    QVERIFY(f->settle(before, 1));

    QJsonObject second = sent();
    QCOMPARE(second["token"].toString(), QString("T-NEW"));
    QCOMPARE(second["funcName"].toString(), QString("offersModel_refreshToken"));
    // The two fields that may differ are set to the first envelope's values, and the rest is then
    // compared as a whole, including both lines and the quantity of 3.
    second["token"] = first["token"];
    second["funcName"] = first["funcName"];
    QCOMPARE(second, first);
    // One submit that needed two requests still ends in a single success event.
    QCOMPARE(f->recorder.count(OffersModelEvent::MERGE_REP_OFFERS_SUCCESS), 1);
    QVERIFY(!f->config->isMergeRepCalled);
}

QTEST_GUILESS_MAIN(tst_OfferMerge)
#include "tst_OfferMerge.moc"
