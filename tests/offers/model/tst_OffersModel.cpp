/*
 * Runs the offers model against served answers and checks what it sends, stores, holds in memory
 * and announces. A test seeds the offer table and held list, serves one or more JSON answers,
 * calls a model method through run(), then compares the sent envelope, the recorded events, the
 * held offers and the table rows. The fixture f carries this state and is rebuilt for every data
 * row, so counts start afresh. Settings overrides and the API error code live outside the fixture:
 * cleanup() clears the overrides, and the test that reads the error code sets it first. Answers
 * must be served before the call that requests them.
 */
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/records/Records.h"
#include "offers/constants/OfferConstants.h"
#include "offers/OffersFixture.h"

#include <cmath>
#include <ctime>

using Response = FakeGateway::Response;
Q_DECLARE_METATYPE(FakeGateway::Response)

namespace {
// Builds one entry of the profile's campaign list. The year is text and may have two digits ("17")
// or four ("2018"), while the number stays an integer, so the model has to normalise both before
// it can build a range.
QVariantMap campaign(const char* year, int number)
{
    return {{"campaignYear", year}, {"campaignNum", number}};
}

// "id:isAvailable:avlblQty" of every loaded offer, in order.
QStringList availability(const OffersModel& model)
{
    // A list that was never loaded and a loaded but empty list both give an empty result here;
    // startUpAndReset() tells the two apart with has_value().
    QStringList states;
    for (const OfferVO& offer : model.offersCollection().value_or(QList<OfferVO>())) {
        // A negative quantity means that none is known and prints as "-", which keeps it distinct
        // from a real 0: "I2:1:0" is available with nothing left, "I2:1:-" is available with no
        // quantity given.
        const QString quantity = offer.avlblQty < 0 ? "-" : QString::number(offer.avlblQty);
        states.append(
            QStringLiteral("%1:%2:%3").arg(offer.offrId).arg(offer.isAvailable).arg(quantity));
    }
    return states;
}

// Keeps the order and any repeats of the rows, since offerQuery() checks both: an offer may
// rightly be listed twice.
QStringList idsOf(const QVariantList& rows)
{
    QStringList ids;
    for (const QVariant& row : rows)
        ids.append(row.toMap().value("offrId").toString());
    return ids;
}
} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row,
// with init() and cleanup() around every run. A column fetched in a test must therefore match the
// name and type added in its _data slot.
class tst_OffersModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void campaignRange_data();
    void campaignRange();
    void envelopesHoldExactlyTheirMembers_data();
    void envelopesHoldExactlyTheirMembers();
    void promotionsChain_data();
    void promotionsChain();
    void newOffersCount_data();
    void newOffersCount();
    void unreadableOffersStopTheLoad_data();
    void unreadableOffersStopTheLoad();
    void offerFieldsAreConverted();
    void availabilityAnswers_data();
    void availabilityAnswers();
    void clearanceWithoutAnOrderSendsNothing();
    void offerQuery_data();
    void offerQuery();
    void storedLinesReadBackByAPlainQuery();
    void transportFailure_data();
    void transportFailure();
    void expiredTokenIsRenewedPerAction_data();
    void expiredTokenIsRenewedPerAction();
    void failedSaveKeepsThePreviousOffers();
    void startUpAndReset();

private:
    // Sends one request through call and waits for its answer.
    bool run(const std::function<void()>& call, int requests = 1);

    // Owned here and replaced in init(). The lambdas in the tests reach it through this, so they
    // must not run after cleanup() has reset it.
    std::unique_ptr<OffersFixture> f;
};

// POSIX-style zone names carry the inverted sign, so GMT-2 lies ahead of UTC. tzset() makes the C
// library take up the changed variable, and this happens before the first fixture exists so that
// no date is converted in another zone.
void tst_OffersModel::initTestCase()
{
    // Two hours east of UTC all year: dates of the answers are local times.
    qputenv("TZ", "Etc/GMT-2");
    tzset();
}

void tst_OffersModel::init()
{
    f = std::make_unique<OffersFixture>();
}

// The fixture goes first, so that nothing in it still runs when the overrides vanish. Without the
// second step the short idle time-out of transportFailure() would carry over to later tests.
void tst_OffersModel::cleanup()
{
    f.reset();
    Settings::clearOverrides();
}

// The request count is taken before the call, because the call may send at once and settle() needs
// the earlier figure to recognise new requests. Pass 2 where one answer triggers a second request,
// as promotions followed by TEVAR does; a false result makes the caller's QVERIFY fail.
bool tst_OffersModel::run(const std::function<void()>& call, int requests)
{
    const int before = f->gateway.requestCount();
    call();
    return f->settle(before, requests);
}

void tst_OffersModel::campaignRange_data()
{
    QTest::addColumn<QVariantList>("campaigns");
    QTest::addColumn<QStringList>("range");
    // The campaigns are given newest first, yet the range must run from the earliest to the
    // latest: 16/3 and 17/1 become 2016/03 to 2017/01, with the years widened to four digits and
    // the numbers padded to two.
    QTest::newRow("two years") << QVariantList{campaign("17", 1), campaign("16", 3)}
                               << QStringList{"2016", "03", "2017", "01"};
    // Guards the numeric comparison: as unpadded text "12" sorts before "3", which would turn the
    // range round. A single campaign, as in the next row, is both start and end.
    QTest::newRow("two digits of a number") << QVariantList{campaign("16", 12), campaign("16", 3)}
                                            << QStringList{"2016", "03", "2016", "12"};
    QTest::newRow("one campaign") << QVariantList{campaign("2018", 7)}
                                  << QStringList{"2018", "07", "2018", "07"};
    // With no campaigns the four members are still sent, as empty strings, rather than left out.
    QTest::newRow("none") << QVariantList() << QStringList{"", "", "", ""};
}

// The range goes into every offer request that asks for one; here the promotions and the
// instant request.
void tst_OffersModel::campaignRange()
{
    QFETCH(QVariantList, campaigns);
    QFETCH(QStringList, range);
    f->profile->campaigns = campaigns;
    f->serve("getPromotions", offersAnswer({}));
    f->serve("getInstantOffers", R"({"instantOffers":{"success":true}})");
    // Two requests are awaited because the TEVAR request follows the promotions answer even when
    // that answer lists no offers.
    QVERIFY(run([&] { f->model->getPromotions(); }, 2));
    QVERIFY(run([&] { f->model->getInstantOffers(); }));

    // Pairs the service with the root member of its request envelope. The two names differ for the
    // instant request, whose envelope sits under "offers".
    for (const auto& [service, root] :
         {std::pair{"getPromotions", "getPromotions"}, std::pair{"getInstantOffers", "offers"}}) {
        const QJsonObject sent = f->lastEnvelope(service, root);
        QCOMPARE(QStringList({sent["cmpgnYrNr"].toString(), sent["cmpgnNr"].toString(),
                              sent["endCmpgnYrNr"].toString(), sent["endCmpgnNr"].toString()}),
                 range);
    }
}

void tst_OffersModel::envelopesHoldExactlyTheirMembers_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QString>("version");
    // The member groups shared by several envelopes. The promotions row spells out its own list
    // because it lacks three of the session members and adds "device".
    const QStringList range{"cmpgnYrNr", "cmpgnNr", "endCmpgnYrNr", "endCmpgnNr"};
    const QStringList session{"acctNr", "userId", "devKey", "version", "mrktCd", "langCd", "token"};
    QTest::newRow("promotions: no account, user or token")
        << "getPromotions"
        << "getPromotions" << QStringList{"devKey", "version", "langCd", "device", "mrktCd"} + range
        << "2.1";
    QTest::newRow("TEVAR") << "getTevarOffers"
                           << "tevarOffersReq" << session + range << "2.1";
    QTest::newRow("segmented: no campaigns") << "getSgmntOffers"
                                             << "segmentedOffers" << session << "2.1";
    QTest::newRow("instant: its own version") << "getInstantOffers"
                                              << "offers" << session + range << "3";
    QTest::newRow("clearance: the order's campaign")
        << "getClearanceOffers"
        << "clearanceOffers" << session + QStringList{"cmpgnYrNr", "cmpgnNr"} << "2.1";
}

void tst_OffersModel::envelopesHoldExactlyTheirMembers()
{
    QFETCH(QString, service);
    QFETCH(QString, root);
    QFETCH(QStringList, members);
    QFETCH(QString, version);
    // The clearance request takes its campaign from the selected order and is not sent without
    // one, so an order is set for every row although the other services do not show its values.
    RepPendingOrderVO order;
    order.cmpgnNr = 4;
    order.cmpgnYrNr = "2017";
    f->orders->setSelectedRepPendingOrderVO(order);
    // A well-formed answer with none of the expected roots is enough here, since this test looks
    // only at what was sent.
    f->gateway.setFallback(Response::json(R"({"x":{}})"));
    const QHash<QString, std::function<void()>> calls{
        {"getPromotions", [this] { f->model->getPromotions(); }},
        {"getTevarOffers", [this] { f->model->getTevarOffers(); }},
        {"getSgmntOffers", [this] { f->model->getSegmentedOffers(); }},
        {"getInstantOffers", [this] { f->model->getInstantOffers(); }},
        {"getClearanceOffers", [this] { f->model->getClearanceOffers(); }}};
    QVERIFY(run(calls.value(service)));

    const QJsonObject sent = f->lastEnvelope(service, root);
    // Comparing the complete sorted key lists makes an extra member fail as well as a missing one,
    // whatever the order in which the members were written.
    QStringList keys = sent.keys();
    keys.sort();
    members.sort();
    QCOMPARE(keys, members);
    QCOMPARE(sent["version"].toString(), version);
    QCOMPARE(sent["devKey"].toString(), "key-" + service);
    // The promotions envelope has no token, and the key comparison above has already settled which
    // envelopes must have one.
    if (sent.contains("token"))
        QCOMPARE(sent["token"].toString(), QString("T0"));
    if (service == "getClearanceOffers") {
        QCOMPARE(sent["cmpgnYrNr"].toString(), QString("2017"));
        QCOMPARE(sent["cmpgnNr"].toDouble(), 4.0);
    }
    if (service == "getPromotions")
        QCOMPARE(sent["device"].toString(), QString("n"));
}

void tst_OffersModel::promotionsChain_data()
{
    // "stored" is the table before the load and "afterwards" the table after it. An empty "tevar"
    // stands for no TEVAR request at all, which is different from `none`, an answer that lists no
    // offers.
    QTest::addColumn<int>("disableTevar");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QByteArray>("promotions");
    QTest::addColumn<QByteArray>("tevar");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("afterwards");

    const QByteArray none = offersAnswer({});
    // T1 is kept although its account type is CUST, the value that gets P1 dropped in the first
    // row: the account type filters the promotions but not the TEVAR offers. T2 is dropped for its
    // active indicator of 1.
    const QByteArray tevar =
        offersAnswer({offerJson("T1", "0", "", {{"offrActvInd", 0}, {"tsActTyp", "CUST"}}),
                      offerJson("T2", "0", "", {{"offrActvInd", 1}})});
    const QString success = OffersModelEvent::GET_PROMOTIONS_SUCCESS.type;
    const QString failure = OffersModelEvent::GET_PROMOTIONS_FAILURE.type;

    QTest::newRow("no TEVAR, none of the account type: the table stays")
        << 1 << QStringList{"OLD"}
        << offersAnswer({offerJson("P1", "0", "", {{"tsActTyp", "CUST"}})}) << QByteArray()
        << QStringList{failure} << QStringList{"OLD"};
    // A successful load replaces the table instead of adding to it: OLD is gone and only P1 and P2
    // remain.
    QTest::newRow("no TEVAR: the promotions answer ends the load")
        << 1 << QStringList{"OLD"}
        << offersAnswer({offerJson("P1", "0"), offerJson("P2", "5", "WEXCL")}) << QByteArray()
        << QStringList{success} << QStringList{"P1", "P2"};
    QTest::newRow("TEVAR ends the chain; an active TEVAR offer is not held")
        << 0 << QStringList{"OLD"} << offersAnswer({offerJson("P1", "0")}) << tevar
        << QStringList{success} << QStringList{"P1", "T1"};
    // An empty promotions answer does not end the chain while TEVAR is enabled. T1 alone makes the
    // load a success and replaces OLD.
    QTest::newRow("promotions without offers: only the TEVAR offers")
        << 0 << QStringList{"OLD"} << none << tevar << QStringList{success} << QStringList{"T1"};
    QTest::newRow("promotions without offers and no TEVAR: failure, not the old offers")
        << 1 << QStringList{"OLD"} << none << QByteArray() << QStringList{failure}
        << QStringList{"OLD"};
    // Code 600 makes the other four requests ask for a new token, see
    // expiredTokenIsRenewedPerAction(). The promotions request carries no token, so the same code
    // must count as an ordinary failure.
    QTest::newRow("a refused promotions answer is read, never renewed")
        << 1 << QStringList{"OLD"}
        << QByteArray(R"({"getOffersResp":{"success":false,"code":"600"}})") << QByteArray()
        << QStringList{failure} << QStringList{"OLD"};
    QTest::newRow("nothing in either answer")
        << 0 << QStringList() << none << none << QStringList{failure} << QStringList();
}

void tst_OffersModel::promotionsChain()
{
    QFETCH(int, disableTevar);
    QFETCH(QStringList, stored);
    QFETCH(QByteArray, promotions);
    QFETCH(QByteArray, tevar);
    QFETCH(QStringList, events);
    QFETCH(QStringList, afterwards);
    FullRepOrderingVO block;
    block.disableTevar = disableTevar;
    f->setBlock(block);
    QList<OfferVO> old;
    // Seeded before the load, so that a failure can be seen to leave these rows alone and a
    // success to remove them.
    for (const QString& id : stored)
        old.append(offerRecord(id, "0"));
    f->seed(old);
    f->serve("getPromotions", promotions);
    f->serve("getTevarOffers", tevar);

    // The number of awaited requests follows from the row: one when the promotions answer ends the
    // load, two when TEVAR comes after it.
    QVERIFY(run([&] { f->model->getPromotions(); }, tevar.isEmpty() ? 1 : 2));

    QCOMPARE(f->offerEvents(), events);
    // Shows that a disabled TEVAR step is skipped altogether, not requested and then ignored.
    QCOMPARE(f->gateway.requestCount("/getTevarOffers"), tevar.isEmpty() ? 0 : 1);
    QCOMPARE(f->renewer->requests(), 0);
    QCOMPARE(f->storedIds(), afterwards);
    // After a success the held list must match the table in content and order. After a failure
    // only the table is checked, because no new list was taken over. Every row names exactly one
    // event, so first() has something to return.
    if (events.first() == OffersModelEvent::GET_PROMOTIONS_SUCCESS.type) {
        QStringList held;
        for (const OfferVO& offer : *f->model->offersCollection())
            held.append(offer.offrId);
        QCOMPARE(held, afterwards);
    }
}

void tst_OffersModel::newOffersCount_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("count");
    // With nothing stored there is no earlier load to compare with, so the count is 0 even though
    // N1 would otherwise qualify.
    QTest::newRow("first load into an empty table") << QStringList() << 0;
    // N1 is new in section 1; N2 is new but of section 2; S1 was stored before.
    QTest::newRow("a later load") << QStringList{"S1"} << 1;
}

void tst_OffersModel::newOffersCount()
{
    QFETCH(QStringList, stored);
    QFETCH(int, count);
    FullRepOrderingVO block;
    // With TEVAR off the promotions answer ends the load, so one request is enough and only the
    // three served offers take part.
    block.disableTevar = 1;
    f->setBlock(block);
    QList<OfferVO> old;
    for (const QString& id : stored)
        old.append(offerRecord(id, "1"));
    f->seed(old);
    f->serve("getPromotions",
             offersAnswer({offerJson("S1", "1"), offerJson("N1", "1"), offerJson("N2", "2")}));

    QVERIFY(run([&] { f->model->getPromotions(); }));

    // The ids remembered from before the load are the base of the count. With S1 stored, the
    // answer S1, N1, N2 leaves N1 and N2 as new, and the section rule reduces them to 1.
    QCOMPARE(f->model->oldOffersArray(), stored);
    QCOMPARE(f->model->newOffersCount(), count);
    QCOMPARE(f->offerEvents(), QStringList{OffersModelEvent::GET_PROMOTIONS_SUCCESS.type});
}

void tst_OffersModel::unreadableOffersStopTheLoad_data()
{
    QTest::addColumn<QByteArray>("promotions");
    QTest::addColumn<QByteArray>("tevar");
    QTest::addColumn<QString>("step");
    // JSON null in place of a member that the offer would otherwise have, so each of these rows
    // differs from a readable offer in a single point.
    const QJsonValue gone = QJsonValue::Null;
    // P1 is readable and still must not be stored: one unreadable offer stops the whole load, it
    // is not merely skipped.
    QTest::newRow("a promotion without its start date")
        << offersAnswer({offerJson("P1", "0"), offerJson("P2", "0", "", {{"offrFromDt", gone}})})
        << QByteArray() << "parsePromotionsResult";
    QTest::newRow("a promotion without its lines")
        << offersAnswer({offerJson("P1", "0", "", {{"offerItem", gone}})}) << QByteArray()
        << "parsePromotionsResult";
    QTest::newRow("a promotion without its language list")
        << offersAnswer({offerJson("P1", "0", "", {{"offerLanguage", gone}})}) << QByteArray()
        << "parsePromotionsResult";
    QTest::newRow("an unreadable end date")
        << offersAnswer({offerJson("P1", "0", "", {{"offrToDt", "soon"}})}) << QByteArray()
        << "parsePromotionsResult";
    QTest::newRow("a promotions answer without its root")
        << QByteArray(R"({"other":{"success":true}})") << QByteArray() << "parsePromotionsResult";
    // Here the promotions have been read without trouble before the second answer fails. OLD must
    // survive all the same, which shows that nothing is written until both answers are read.
    QTest::newRow("a TEVAR offer without its end date")
        << offersAnswer({offerJson("P1", "0")})
        << offersAnswer({offerJson("T1", "0", "", {{"offrToDt", gone}})}) << "parseTevarOffers";
}

// An answer that cannot be read is neither a success nor a failure of the offers. It raises one
// general result error that names the parsing step, and no offer event follows, so a listener
// waiting for one of those two would hear nothing.
void tst_OffersModel::unreadableOffersStopTheLoad()
{
    QFETCH(QByteArray, promotions);
    QFETCH(QByteArray, tevar);
    QFETCH(QString, step);
    FullRepOrderingVO block;
    // The TEVAR step is switched on just for the row that supplies a TEVAR answer, so that the
    // error can be traced to the intended parser.
    block.disableTevar = tevar.isEmpty() ? 1 : 0;
    f->setBlock(block);
    f->seed({offerRecord("OLD", "0")});
    f->serve("getPromotions", promotions);
    f->serve("getTevarOffers", tevar);

    QVERIFY(run([&] { f->model->getPromotions(); }, tevar.isEmpty() ? 1 : 2));

    QCOMPARE(f->offerEvents(), QStringList());
    QCOMPARE(f->recorder.count(AppErrorEvent::ON_RESULT_ERROR), 1);
    const QVariantMap error = f->recorder.last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
    QCOMPARE(error.value("functionName").toString(), step);
    QCOMPARE(error.value("className").toString(), QString("OffersModel"));
    QCOMPARE(f->storedIds(), QStringList{"OLD"});
}

// Every field comes through its conversion and reads back from the table as it was held.
void tst_OffersModel::offerFieldsAreConverted()
{
    FullRepOrderingVO block;
    block.disableTevar = 1;
    f->setBlock(block);
    // The values come in types other than those of the fields, to exercise the conversions: 2.7
    // becomes 2 (cut, not rounded to 3), "x" becomes 0, "2" becomes 2.0, the number 7 becomes the
    // text "7" and the amount "4.10" reads back as 4.1.
    const QJsonObject full = offerJson(
        "P1", "5", "WEXCL",
        {{"offrTyp", "DEMO"},
         {"frcOffrInd", "1"},
         {"offrPrcAmt", 19.99},
         {"offrPriortyNr", 2.7},
         {"offrInetPriortyNr", "x"},
         {"offrItemGetQty", "2"},
         {"dsplaySoldOutInd", 1},
         {"offerLanguage",
          QJsonArray{QJsonObject{
              {"offrTitlTxt", "Title"}, {"offrDescTxt", "Desc"}, {"offrSdescTxt", "Short"}}}},
         {"offerItem", QJsonArray{QJsonObject{
                           {"offrId", "P1"},
                           {"offrDetlId", 7},
                           {"offrDetlTyp", "BUY"},
                           {"lineNr", "12345"},
                           {"cmpgnYrNr", "2017"},
                           {"cmpgnNr", 1},
                           {"itemFscNr", 998},
                           {"offrItemPrcAmt", "4.10"},
                           {"itemImgUrl", "https://img/1.png"},
                           {"offerItemLanguage", QJsonArray{QJsonObject{{"lineDescTxt", "Line"}}}},
                           {"shpngFcltyCd", "3"}}}}});
    // The lower limit of a readable offer. An empty language list is accepted and gives empty
    // texts, whereas a null one stops the load, and a line without any members is still kept as a
    // line.
    const QJsonObject bare = offerJson("P2", "1", "",
                                       {{"tsActTyp", "REP"},
                                        {"offerLanguage", QJsonArray()},
                                        {"offerItem", QJsonArray{QJsonObject{}}}});
    f->serve("getPromotions", offersAnswer({full, bare}));
    QVERIFY(run([&] { f->model->getPromotions(); }));

    // Read from the table rather than from the held list, so the values have been through
    // conversion, writing and reading back.
    const QList<OfferVO> stored = f->local->getAllItems<OfferVO>();
    QCOMPARE(stored.size(), 2);
    const OfferVO& a = stored.at(0);
    // P1, in section 5 with class WEXCL, starts out available, while P2 in section 1 is not
    // evaluated until an instant answer decides about it.
    QCOMPARE(a.isAvailable, OfferVO::AVAILABLE);
    QCOMPARE(a.offrTyp, QString("DEMO"));
    QCOMPARE(a.frcOffrInd, 1);
    // Amounts are compared as text, which checks the exact decimal value without floating-point
    // rounding.
    QCOMPARE(a.offrPrcAmt.toText(), QString("19.99"));
    QCOMPARE(a.offrPriortyNr, 2);
    QCOMPARE(a.offrInetPriortyNr, 0);
    QCOMPARE(a.offrItemGetQty, 2.0);
    // Not a number in memory; the table keeps no value for it.
    const OfferVO& held = f->model->offersCollection()->first();
    QVERIFY(std::isnan(held.offrItemBuyAmt));
    QVERIFY(std::isnan(held.tsActTyp));
    QVERIFY(std::isnan(f->model->offersCollection()->at(1).offerItems.first().itemFscNr));
    // No quantity in the answer is held as -1, so that it cannot be mistaken for a quantity of 0,
    // which means nothing is left.
    QCOMPARE(a.avlblQty, -1.0);
    // A missing expiry date is allowed and leaves an invalid date; a missing start or end date
    // would have stopped the load.
    QVERIFY(!a.offrExpDt.isValid());
    QCOMPARE(a.offrFromDt, QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::LocalTime));
    QCOMPARE(a.offrTitlTxt, QString("Title"));
    QCOMPARE(a.offrDescTxt, QString("Desc"));
    QCOMPARE(a.offrSdescTxt, QString("Short"));
    QCOMPARE(a.buyPartlQlfdOffrMsgTxt, QString(""));
    QCOMPARE(a.offerItems.size(), 1);
    const OfferItemVO& line = a.offerItems.first();
    QCOMPARE(line.offrDetlId, QString("7"));
    QCOMPARE(line.cmpgnYrNr, 2017.0);
    QCOMPARE(line.offrItemPrcAmt.toText(), QString("4.1"));
    QCOMPARE(line.lineDescTxt, QString("Line"));
    QCOMPARE(line.shpngFcltyCd, 3);

    const OfferVO& b = stored.at(1);
    QCOMPARE(b.isAvailable, OfferVO::NOT_EVALUATED);
    QCOMPARE(b.frcOffrInd, 0);
    QCOMPARE(b.offrTitlTxt, QString(""));
    QCOMPARE(b.offerItems.size(), 1);
    QCOMPARE(b.offerItems.first().lineNr, QString(""));
}

void tst_OffersModel::availabilityAnswers_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("segmentedOrdering");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QStringList>("states");

    // Held before each answer: I1 and I2 instant (I2 kept when gone), C1 clearance, B1 a
    // brochure offer and S1 of the store, both not yet available, and P1 a club offer.
    const QString past = "2026-03-06T09:00:00";   // 07:00 UTC, an hour ago
    const QString future = "2026-03-06T11:00:00"; // 09:00 UTC
    // Builds an instant answer with its two separate lists, one for offers limited by time and one
    // for offers limited by quantity. An empty list means that no offer of that kind was reported.
    const auto instant = [](const QJsonArray& timed, const QJsonArray& quantity,
                            bool success = true) {
        return json({{"instantOffers", QJsonObject{{"success", success},
                                                   {"instantTimeCtrlOffers", timed},
                                                   {"instantQtyCtrlOffers", quantity}}}});
    };
    const QString instantOk = OffersModelEvent::GET_INSTANT_OFFERS_SUCCESS.type;
    const QByteArray otherSegment =
        instant({}, {QJsonObject{{"offrId", "I1"},
                                 {"avlblQty", 5},
                                 {"items", QJsonArray{QJsonObject{{"lineNr", "99001"}}}}}});
    // An instant answer must not touch offers outside the instant sections, so these four keep the
    // states they were seeded with.
    const QStringList restUntouched{"C1:-1:-", "B1:0:-", "S1:0:-", "P1:-1:-"};

    // I2 is missing from the answer and becomes unavailable although it is marked to be kept when
    // gone: that mark helps only an offer the answer lists, as the next row shows.
    QTest::newRow("expired, nothing left, not kept")
        << "getInstantOffers" << instant({QJsonObject{{"offrId", "I1"}, {"offrExpDt", past}}}, {})
        << 0 << instantOk << QStringList{"I1:0:-", "I2:0:-"} + restUntouched;
    QTest::newRow("expired but kept when gone")
        << "getInstantOffers" << instant({QJsonObject{{"offrId", "I2"}, {"offrExpDt", past}}}, {})
        << 0 << instantOk << QStringList{"I1:0:-", "I2:1:-"} + restUntouched;
    QTest::newRow("expiry ahead") << "getInstantOffers"
                                  << instant({QJsonObject{{"offrId", "I1"}, {"offrExpDt", future}}},
                                             {})
                                  << 0 << instantOk
                                  << QStringList{"I1:1:-", "I2:0:-"} + restUntouched;
    // I1 takes over its quantity of 3. I2 has 0 left but is kept when gone, so it stays available
    // and shows the 0.
    QTest::newRow("quantities left and none")
        << "getInstantOffers"
        << instant({}, {QJsonObject{{"offrId", "I1"}, {"avlblQty", 3}},
                        QJsonObject{{"offrId", "I2"}, {"avlblQty", 0}}})
        << 0 << instantOk << QStringList{"I1:1:3", "I2:1:0"} + restUntouched;
    // The offer is turned down as a whole: it becomes unavailable and its quantity of 5 is not
    // taken over either. With segmented ordering off, the next row gives I1:1:5 for the same
    // answer.
    QTest::newRow("a line of another segment")
        << "getInstantOffers" << otherSegment << 1 << instantOk
        << QStringList{"I1:0:-", "I2:0:-"} + restUntouched;
    QTest::newRow("the same line without segmented ordering")
        << "getInstantOffers" << otherSegment << 0 << instantOk
        << QStringList{"I1:1:5", "I2:0:-"} + restUntouched;
    // The success flag outweighs the list: I1 has an expiry still ahead and is made unavailable
    // all the same.
    QTest::newRow("success false makes every instant offer unavailable")
        << "getInstantOffers"
        << instant({QJsonObject{{"offrId", "I1"}, {"offrExpDt", future}}}, {}, false) << 0
        << OffersModelEvent::GET_INSTANT_OFFERS_FAILURE.type
        << QStringList{"I1:0:-", "I2:0:-"} + restUntouched;
    // The answer also lists I1, an instant offer. It keeps -1, because a clearance answer applies
    // to the clearance section alone.
    QTest::newRow("clearance with a quantity")
        << "getClearanceOffers"
        << json({{"clearanceOffersResp",
                  QJsonObject{{"clearanceOffersList",
                               QJsonArray{QJsonObject{{"offrId", "C1"}, {"avlblQty", 4}},
                                          QJsonObject{{"offrId", "I1"}}}}}}})
        << 0 << OffersModelEvent::GET_CLEARANCE_OFFERS_SUCCESS.type
        << QStringList{"I1:-1:-", "I2:-1:-", "C1:1:4", "B1:0:-", "S1:0:-", "P1:-1:-"};
    // Without a list no clearance offer is confirmed, so C1 moves from not evaluated to
    // unavailable and the failure event is sent.
    QTest::newRow("clearance answer without a list")
        << "getClearanceOffers" << QByteArray(R"({"clearanceOffersResp":{"success":true}})") << 0
        << OffersModelEvent::GET_CLEARANCE_OFFERS_FAILURE.type
        << QStringList{"I1:-1:-", "I2:-1:-", "C1:0:-", "B1:0:-", "S1:0:-", "P1:-1:-"};
    // The success flag is false and yet the listed offers are taken over and the success event is
    // sent; for this service the list decides. P1 and I1 are listed too and stay as they were, P1
    // because its class is not the store's.
    QTest::newRow("segmented marks only brochure and store offers")
        << "getSgmntOffers"
        << json({{"segmentedOffersResp",
                  QJsonObject{
                      {"success", false},
                      {"repOffers",
                       QJsonObject{{"offers", QJsonArray{QJsonObject{{"offrId", "B1"}},
                                                         QJsonObject{{"offrId", "S1"}},
                                                         QJsonObject{{"offrId", "P1"}},
                                                         QJsonObject{{"offrId", "I1"}}}}}}}}})
        << 0 << OffersModelEvent::GET_SEGMENTED_OFFERS_SUCCESS.type
        << QStringList{"I1:-1:-", "I2:-1:-", "C1:-1:-", "B1:1:-", "S1:1:-", "P1:-1:-"};
    // B1 and S1 were already unavailable and remain so. It is the empty list that leads to the
    // failure event, despite the success flag being true.
    QTest::newRow("segmented answer listing none")
        << "getSgmntOffers"
        << QByteArray(R"({"segmentedOffersResp":{"success":true,"repOffers":{"offers":[]}}})") << 0
        << OffersModelEvent::GET_SEGMENTED_OFFERS_FAILURE.type
        << QStringList{"I1:-1:-", "I2:-1:-", "C1:-1:-", "B1:0:-", "S1:0:-", "P1:-1:-"};
}

void tst_OffersModel::availabilityAnswers()
{
    QFETCH(QString, service);
    QFETCH(QByteArray, answer);
    QFETCH(int, segmentedOrdering);
    QFETCH(QString, event);
    QFETCH(QStringList, states);
    FullRepOrderingVO block;
    block.enableSegmentedOrd = segmentedOrdering;
    f->setBlock(block);
    f->profile->segmentLines = {"99001"};
    // getClearanceOffers() fails at once without a selected order; an order with default values is
    // enough to get the request sent.
    f->orders->setSelectedRepPendingOrderVO(RepPendingOrderVO());
    OfferVO kept = offerRecord("I2", "2");
    kept.dsplaySoldOutInd = 1;
    OfferVO brochure = offerRecord("B1", "0");
    brochure.isAvailable = 0;
    OfferVO store = offerRecord("S1", "5", "WEXCL");
    store.isAvailable = 0;
    // The order matters: the expected state lists name the offers as I1, I2, C1, B1, S1, P1, and
    // both the held list and the table must keep it.
    f->seed({offerRecord("I1", "1"), kept, offerRecord("C1", "3"), brochure, store,
             offerRecord("P1", "5", "TS_PCLUB")});
    f->serve(service, answer);

    QVERIFY(run([&] {
        if (service == "getInstantOffers")
            f->model->getInstantOffers();
        else if (service == "getClearanceOffers")
            f->model->getClearanceOffers();
        else
            f->model->getSegmentedOffers();
    }));

    QCOMPARE(f->offerEvents(), QStringList{event});
    QCOMPARE(availability(*f->model), states);
    // The table follows the held offers.
    const OffersModel* model = f->model;
    QList<OfferVO> stored = f->local->getAllItems<OfferVO>();
    QCOMPARE(stored.size(), model->offersCollection()->size());
    // Compared by position, so this also fails if the rows come back from the table in another
    // order than the held list.
    for (qsizetype i = 0; i < stored.size(); ++i) {
        QCOMPARE(stored.at(i).isAvailable, model->offersCollection()->at(i).isAvailable);
        QCOMPARE(stored.at(i).avlblQty, model->offersCollection()->at(i).avlblQty);
    }
}

void tst_OffersModel::clearanceWithoutAnOrderSendsNothing()
{
    OfferVO clearance = offerRecord("C1", "3");
    clearance.isAvailable = 1;
    f->seed({clearance, offerRecord("I1", "1")});

    // Called directly instead of through run(), since there is no request to wait for. The failure
    // is announced before the call returns, which is why the checks can follow immediately.
    f->model->getClearanceOffers();

    QCOMPARE(f->offerEvents(), QStringList{OffersModelEvent::GET_CLEARANCE_OFFERS_FAILURE.type});
    // C1 was available and loses that, because without an order no clearance offer can be
    // confirmed. The instant offer is not affected.
    QCOMPARE(availability(*f->model), QStringList({"C1:0:-", "I1:-1:-"}));
    QCOMPARE(f->local->getAllItems<OfferVO>().first().isAvailable, 0);
    // The early exit must not leave the shared connecting flag set, as no answer will arrive to
    // clear it.
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(f->gateway.requestCount(), 0);
}

void tst_OffersModel::offerQuery_data()
{
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<bool>("onlyAvailable");
    QTest::addColumn<QVariantMap>("campaign");
    QTest::addColumn<bool>("instant");
    QTest::addColumn<QStringList>("ids");

    // B3 belongs to 2018/1 and leads. B1 and B2 share 2017/2, so the priority decides, lower
    // number first: B2 has 1 and B1 has 5.
    QTest::newRow("one section, newest campaign first, then priority")
        << QStringList{"0"} << QStringList() << false << QVariantMap() << false
        << QStringList{"B3", "B2", "B1"};
    QTest::newRow("available only") << QStringList{"0"} << QStringList() << true << QVariantMap()
                                    << false << QStringList{"B3", "B1"};
    // The year arrives as text and the number as an integer, while the offers hold both as
    // floating-point values. Compared as text, "2017" and 2017.0 might not match.
    QTest::newRow("a campaign, compared as numbers")
        << QStringList{"0"} << QStringList() << false
        << QVariantMap{{"selectedCmpgnYrNr", "2017"}, {"selectedCmpgnNr", 2}} << false
        << QStringList{"B2", "B1"};
    // S3 is in the same section but of class WEXCL and is left out. S2 of campaign 3 comes before
    // S1 of campaign 1, the newest first as in the other rows.
    QTest::newRow("classes of one section")
        << QStringList{"5"} << QStringList{"TS_PCLUB", "TS_MUSTBUY"} << false << QVariantMap()
        << false << QStringList{"S2", "S1"};
    // Two lists in a row. By expiry: I3 on 8 March, I1 on 9 March. By quantity: I4 with 2, I3 with
    // 5. I3 has both an expiry and a quantity and so appears in each; I2 would expire first but is
    // not available.
    QTest::newRow("instant: timed by expiry, then by quantity; both twice")
        << QStringList{"1", "2"} << QStringList() << true << QVariantMap() << true
        << QStringList{"I3", "I1", "I4", "I3"};
    // The whole text must be taken as a section name, which no offer has. Were the quotes to end
    // the literal, the condition would hold for every row and offers would be returned.
    QTest::newRow("a value that would break out of the statement")
        << QStringList{"0') OR ('1'='1"} << QStringList() << false << QVariantMap() << false
        << QStringList();
}

void tst_OffersModel::offerQuery()
{
    QFETCH(QStringList, sections);
    QFETCH(QStringList, classes);
    QFETCH(bool, onlyAvailable);
    QFETCH(QVariantMap, campaign);
    QFETCH(bool, instant);
    QFETCH(QStringList, ids);
    const auto offer = [](const char* id, const char* section, const char* cls, double year,
                          double number, int priority, int available) {
        OfferVO o = offerRecord(id, section, cls);
        o.strtCmpgnYrNr = year;
        o.strtCmpgnNr = number;
        o.offrInetPriortyNr = priority;
        o.isAvailable = available;
        return o;
    };
    OfferVO i1 = offer("I1", "1", "", 2017, 2, 1, 1);
    i1.offrExpDt = QDateTime(QDate(2026, 3, 9), QTime(0, 0), Qt::UTC);
    OfferVO i2 = offer("I2", "2", "", 2017, 2, 2, 0);
    i2.offrExpDt = QDateTime(QDate(2026, 3, 7), QTime(0, 0), Qt::UTC);
    OfferVO i3 = offer("I3", "2", "", 2017, 2, 3, 1);
    i3.offrExpDt = QDateTime(QDate(2026, 3, 8), QTime(0, 0), Qt::UTC);
    i3.avlblQty = 5;
    OfferVO i4 = offer("I4", "1", "", 2017, 2, 4, 1);
    i4.avlblQty = 2;
    // B1, B2 and B3 are stored in the reverse of the expected order, so a correct result can only
    // come from the sorting and not from the order of insertion.
    QList<OfferVO> offers{offer("B1", "0", "", 2017, 2, 5, 1),
                          offer("B2", "0", "", 2017, 2, 1, 0),
                          offer("B3", "0", "", 2018, 1, 9, 1),
                          offer("S1", "5", "TS_PCLUB", 2017, 1, 1, -1),
                          offer("S2", "5", "TS_MUSTBUY", 2017, 3, 1, -1),
                          offer("S3", "5", "WEXCL", 2017, 3, 1, 1),
                          i1,
                          i2,
                          i3,
                          i4};
    // Written to the table only; the held list stays unset. The query therefore has to be answered
    // from the table.
    QVERIFY(f->local->saveAllItems(offers));

    QCOMPARE(idsOf(f->model->getOfferData(sections, classes, onlyAvailable, campaign, instant)),
             ids);
}

// A three-line offer read back with a plain query of the table: every line, in order, with
// every line field.
void tst_OffersModel::storedLinesReadBackByAPlainQuery()
{
    OfferVO offer = offerRecord("P1", "0");
    // Every line gets values of its own, such as prices of 1.25, 2.5 and 3.75, so that swapped,
    // repeated or lost lines show up in the comparison.
    for (int i = 1; i <= 3; ++i) {
        OfferItemVO line;
        line.offrId = "P1";
        line.offrDetlId = QString::number(i);
        line.offrDetlTyp = i == 3 ? "GET" : "BUY";
        line.lineNr = QString::number(1000 + i);
        line.cmpgnYrNr = 2017;
        line.cmpgnNr = 1;
        line.itemFscNr = 70 + i;
        line.offrItemPrcAmt = Money::fromJson(QJsonValue(1.25 * i));
        line.itemImgUrl = QString("https://img/%1.png").arg(i);
        line.lineDescTxt = QString("Line %1").arg(i);
        line.shpngFcltyCd = i;
        offer.offerItems.append(line);
    }
    f->seed({offer});
    // Writes the held offers back to the table through the model, so that the text read below is
    // what the model itself stores.
    f->model->saveOffersData();

    // The lines of an offer are kept as text in a single column of its row, not in a table of
    // their own. One offer with three lines therefore gives one row.
    const SqlResult plain = f->local->getItemsByQuery("SELECT offerItems FROM OfferVO_Tbl;");
    QVERIFY(plain.ok);
    QCOMPARE(plain.data.size(), 1);
    // The stored text holds no type that the plain query could apply, so the list type has to be
    // named to turn it back into line records.
    const QVariant lines =
        Records::fromStoredText(plain.data.first().toMap().value("offerItems").toString(),
                                QMetaType::fromType<QList<OfferItemVO>>());
    QCOMPARE(lines.value<QList<OfferItemVO>>(), offer.offerItems);

    // The same lines by the route the views use: getOfferData() hands them out as plain maps, not
    // as line records.
    const QVariantList rows = f->model->getOfferData({"0"}, {});
    QCOMPARE(rows.size(), 1);
    const QVariantList plainLines = rows.first().toMap().value("offerItems").toList();
    QCOMPARE(plainLines.size(), 3);
    // The complete set of keys in a line's map. A field added to or removed from the line record
    // has to be changed here as well, because the comparison is exact.
    const QStringList fields{
        "id",      "offrId",    "offrDetlId",     "offrDetlTyp", "lineNr",      "cmpgnYrNr",
        "cmpgnNr", "itemFscNr", "offrItemPrcAmt", "itemImgUrl",  "lineDescTxt", "shpngFcltyCd"};
    for (int i = 0; i < 3; ++i) {
        QVariantMap line = plainLines.at(i).toMap();
        QStringList keys = line.keys();
        QStringList expected = fields;
        keys.sort();
        expected.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(line.value("offrDetlId").toString(), QString::number(i + 1));
        QCOMPARE(line.value("lineDescTxt").toString(), QString("Line %1").arg(i + 1));
    }
}

void tst_OffersModel::transportFailure_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("code");
    // True leaves the request unanswered until the idle time-out; false has the connection
    // refused. Both must end in the same error code, as the two instant rows with 056 show.
    QTest::addColumn<bool>("hang");
    QTest::newRow("promotions") << "getPromotions"
                                << "055" << false;
    QTest::newRow("TEVAR") << "getTevarOffers"
                           << "043" << false;
    QTest::newRow("segmented") << "getSgmntOffers"
                               << "054" << false;
    QTest::newRow("instant") << "getInstantOffers"
                             << "056" << false;
    QTest::newRow("clearance") << "getClearanceOffers"
                               << "057" << false;
    QTest::newRow("a hang ends at the idle time-out") << "getInstantOffers"
                                                      << "056" << true;
}

void tst_OffersModel::transportFailure()
{
    QFETCH(QString, service);
    QFETCH(QString, code);
    QFETCH(bool, hang);
    // The code is static and outlives a test, so a value that no row expects is set first.
    // Otherwise the code left by an earlier row could pass for the result of this one.
    AppConstants::API_ERROR_CODE = "001";
    // Must agree with the 300 by which the clock is moved on below; a longer time-out would not
    // have run out by then.
    Settings::setOverride("httpIdleTimeoutMs", 300);
    f->orders->setSelectedRepPendingOrderVO(RepPendingOrderVO());
    Response never;
    never.hang = true;
    f->gateway.serve("/" + service, never);
    if (!hang) {
        // Nothing listens there: the connection is refused.
        f->gateway.stop();
    }
    const QHash<QString, std::function<void()>> calls{
        {"getPromotions", [this] { f->model->getPromotions(); }},
        {"getTevarOffers", [this] { f->model->getTevarOffers(); }},
        {"getSgmntOffers", [this] { f->model->getSegmentedOffers(); }},
        {"getInstantOffers", [this] { f->model->getInstantOffers(); }},
        {"getClearanceOffers", [this] { f->model->getClearanceOffers(); }}};
    // run() is not used, since these requests get no answer that it could settle on. The wait is
    // for the network failure event instead.
    calls.value(service)();
    // The request has to reach the gateway before the clock moves, otherwise the idle time would
    // be advanced before there is a request for it to run out on.
    if (hang) {
        QVERIFY(f->gateway.waitForRequests(1));
        f->time.advance(300);
    }

    QTRY_COMPARE(f->recorder.count(AppErrorEvent::NETWORK_FAILURE), 1);
    QCOMPARE(AppConstants::API_ERROR_CODE, code);
    // A transport failure is announced by the network event alone. The offers' own failure events
    // are reserved for answers that did arrive.
    QCOMPARE(f->offerEvents(), QStringList());
}

// Promotions have no row, because that envelope carries no token to renew. The request root and
// the answer root differ for every service here, hence the two columns.
void tst_OffersModel::expiredTokenIsRenewedPerAction_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("answerRoot");
    QTest::newRow("TEVAR") << "getTevarOffers"
                           << "tevarOffersReq"
                           << "getOffersResp";
    QTest::newRow("segmented") << "getSgmntOffers"
                               << "segmentedOffers"
                               << "segmentedOffersResp";
    QTest::newRow("instant") << "getInstantOffers"
                             << "offers"
                             << "instantOffers";
    QTest::newRow("clearance") << "getClearanceOffers"
                               << "clearanceOffers"
                               << "clearanceOffersResp";
}

void tst_OffersModel::expiredTokenIsRenewedPerAction()
{
    QFETCH(QString, service);
    QFETCH(QString, root);
    QFETCH(QString, answerRoot);
    f->orders->setSelectedRepPendingOrderVO(RepPendingOrderVO());
    // A refusal with code 600 is what the model takes as an expired token: it asks for a new one
    // and holds back its failure event, as the action is not over yet.
    f->serve(service, json({{answerRoot, QJsonObject{{"success", false}, {"code", "600"}}}}));
    const QHash<QString, std::function<void()>> calls{
        {"getTevarOffers", [this] { f->model->getTevarOffers(); }},
        {"getSgmntOffers", [this] { f->model->getSegmentedOffers(); }},
        {"getInstantOffers", [this] { f->model->getInstantOffers(); }},
        {"getClearanceOffers", [this] { f->model->getClearanceOffers(); }}};
    QVERIFY(run(calls.value(service)));
    QCOMPARE(f->renewer->requests(), 1);
    QCOMPARE(f->offerEvents(), QStringList());

    const QJsonObject first = f->lastEnvelope(service, root);
    // Supplying the token is what sends the request again, so run() wraps the supply and waits for
    // the repeated request without a second call to the model.
    QVERIFY(run([this] { f->renewer->supply("T-NEW"); }));
    QJsonObject second = f->lastEnvelope(service, root);
    QCOMPARE(second["token"].toString(), QString("T-NEW"));
    // The token is the one permitted difference. Putting the old one back lets a single comparison
    // prove that all other members were repeated unchanged.
    second["token"] = first["token"];
    QCOMPARE(second, first);
}

// The load's offers replace the stored ones in one transaction: a row that cannot be written
// leaves the previous offers, not a part of the new ones.
void tst_OffersModel::failedSaveKeepsThePreviousOffers()
{
    FullRepOrderingVO block;
    block.disableTevar = 1;
    f->setBlock(block);
    f->seed({offerRecord("OLD1", "0"), offerRecord("OLD2", "1")});
    // The trigger makes SQLite refuse P2 while P1, which is written before it, goes through.
    // Without one transaction around the removal and the inserts, the table would be left with P1
    // alone.
    QVERIFY(f->local
                ->executeQuery("CREATE TRIGGER refuse BEFORE INSERT ON OfferVO_Tbl "
                               "WHEN NEW.offrId = 'P2' BEGIN SELECT RAISE(ABORT, 'no'); END;")
                .ok);
    f->serve("getPromotions", offersAnswer({offerJson("P1", "0"), offerJson("P2", "0")}));

    QVERIFY(run([&] { f->model->getPromotions(); }));

    QCOMPARE(f->storedIds(), QStringList({"OLD1", "OLD2"}));
}

void tst_OffersModel::startUpAndReset()
{
    OfferVO offer = offerRecord("P1", "0");
    // An empty line is enough to show later that getData() restores the lines together with their
    // offer.
    offer.offerItems.append(OfferItemVO());
    QList<OfferVO> stored{offer, offerRecord("P2", "1")};
    QVERIFY(f->local->saveAllItems(stored));
    // The catalogue table is created in the native database and the packs table in the local one,
    // because the reset has to clear up in both.
    QVERIFY(f->native->getItemsByQuery("CREATE TABLE RepItemVO_Tbl (lineNr text);").ok);
    QVERIFY(f->local->executeQuery("CREATE TABLE BrochurePackVO_Tbl (x text);").ok);
    QVERIFY(f->local->executeQuery("INSERT INTO BrochurePackVO_Tbl VALUES ('a');").ok);
    // Before the first load the held list has no value at all, which is a different state from a
    // loaded list without offers. Saving to the table does not change it.
    QVERIFY(!f->model->offersCollection().has_value());

    f->model->getData();
    QCOMPARE(availability(*f->model), QStringList({"P1:-1:-", "P2:-1:-"}));
    QCOMPARE(f->model->offersCollection()->first().offerItems.size(), 1);

    // The reset leaves an empty held list rather than an unset one, and clears the stored offers
    // too; otherwise the next getData() would bring them back.
    f->model->resetModel();
    QVERIFY(f->model->offersCollection().has_value());
    QVERIFY(f->model->offersCollection()->isEmpty());
    QCOMPARE(f->storedIds(), QStringList());
    // The catalogue table itself must be gone, not just its rows, whereas for the packs the check
    // is that no row can be read any more.
    QVERIFY(!f->native->isTableExist("RepItemVO_Tbl"));
    QCOMPARE(f->local->getItemsByQuery("SELECT * FROM BrochurePackVO_Tbl;").data.size(), 0);

    // An empty table leaves the held list as it is.
    f->model->getData();
    QVERIFY(f->model->offersCollection()->isEmpty());
}

// Runs the tests with a core application, so an event loop is available for the requests without
// any display. The include below is needed because a class with Q_OBJECT is defined in this source
// file instead of a header.
QTEST_GUILESS_MAIN(tst_OffersModel)
#include "tst_OffersModel.moc"
