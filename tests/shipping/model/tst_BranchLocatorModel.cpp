/*
 * Judges BranchLocatorModel mainly by the events it raises, which outcome() reduces to an ordered
 * list of names. A typed place takes two steps: /getGeoCode answers with a text naming where the
 * places are, and the model then reads the places from there. The position found that way, or one
 * delivered by the device, is what getBranchList takes to fill the branch list. Gateway answers
 * come back through the event loop and need the QTRY macros, while device events are compared at
 * once under FakeTime. Each case gets its own harness from init.
 */
#include "core/events/AppErrorEvent.h"
#include "findrep/FindRepHarness.h"
#include "shipping/events/BranchLocatorEvent.h"
#include "shipping/model/BranchLocatorModel.h"
#include "support/FakeTime.h"

#include <QJsonArray>
#include <QTest>

#include <cmath>

using E = BranchLocatorEvent;

namespace {
// With the default for geoLoc the member is left out altogether. countryNm and unknownMember go
// into each entry so that branchRecordsTakeOnlyTheirFields can show that a sent countryNm does not
// reach the record.
QJsonObject branch(const QString& name, const QString& city, const QString& province,
                   const QJsonValue& geoLoc = QJsonValue::Undefined)
{
    QJsonObject entry{{"branchNm", name},
                      {"addrCityNm", city},
                      {"addrPrvncNm", province},
                      {"countryNm", "Not copied"},
                      {"unknownMember", 1}};
    if (!geoLoc.isUndefined())
        entry["geoLoc"] = geoLoc;
    return entry;
}

QJsonObject at(double latitude, double longitude, double distance)
{
    return {{"latitude", latitude}, {"longitude", longitude}, {"distance", distance}};
}

QByteArray branchAnswer(const QJsonObject& answer)
{
    return jsonOf({{"branchLocatorRes", answer}});
}

// One branch with a position and one without, the second also lacking a province: two records in
// the list, but one point for the map.
QByteArray twoBranches()
{
    return branchAnswer(
        {{"success", true},
         {"branchList", QJsonArray{branch("North", "Pretoria", "Gauteng", at(-25.74, 28.19, 2.5)),
                                   branch("Unplaced", "Durban", "")}}});
}

QByteArray places(const QJsonArray& results)
{
    return jsonOf({{"results", results}});
}

// The two parts the model reads of a place: the numbers under geometry.location, and
// formatted_address, which becomes the search address.
QJsonObject place(double lat, double lng, const QString& address)
{
    return {{"geometry", QJsonObject{{"location", QJsonObject{{"lat", lat}, {"lng", lng}}}}},
            {"formatted_address", address}};
}
} // namespace

// The branch locator's model against the fake gateway: the two geocoding steps, the branch
// search, and the device position on the fake clock.
class tst_BranchLocatorModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void geoCodeRequestCarriesExactlyItsMembers();
    void geoCodeAnswers_data();
    void geoCodeAnswers();
    void gatewayAddressIsFetchedOnlyWhenSafe_data();
    void gatewayAddressIsFetchedOnlyWhenSafe();
    void branchRequestCarriesExactlyItsMembers();
    void branchAnswers_data();
    void branchAnswers();
    void branchRecordsTakeOnlyTheirFields();
    void transportFailureKeepsTheState();
    void noPositionFacility();
    void mutedStartStillTakesALaterFix();
    void noFixWithinTheWaitThenALateOne();
    void oneSubscriptionAtATime();
    void packagedAnswersWalkBothSearches();

private:
    QStringList outcome() const;
    void loadTwoBranches();

    std::unique_ptr<FindRepHarness> h;
    // Handed out by h's context and not deleted here. It must not be used once h is reset or
    // replaced.
    BranchLocatorModel* m = nullptr;
};

void tst_BranchLocatorModel::init()
{
    h = std::make_unique<FindRepHarness>();
    // Added before the harness starts the container, so it is wired with the rest.
    m = h->context->add<BranchLocatorModel>("branchLocatorModel");
    QVERIFY(h->start());
    h->config->userVO().marketCode = "ZA";
}

void tst_BranchLocatorModel::cleanup()
{
    m = nullptr;
    h.reset();
}

QStringList tst_BranchLocatorModel::outcome() const
{
    QStringList names;
    for (const Event& event : h->recorder->events()) {
        // Other events on the bus are left out, so a case can compare the whole list without
        // knowing what else the harness raises.
        if (event.eventClass() == E::CLASS || event.eventClass() == "AppErrorEvent")
            names << event.type();
    }
    return names;
}

// Leaves the model holding two branches and the recorder empty, the starting point for cases about
// what a later answer changes. A failed check in here ends the helper alone; the calling case
// still runs on.
void tst_BranchLocatorModel::loadTwoBranches()
{
    h->gateway->serve("/getBranchLocator", FakeGateway::Response::json(twoBranches()));
    m->getBranchList("-25.7", "28.2");
    QTRY_COMPARE(outcome(), QStringList{"branch_list_loaded"});
    h->recorder->clear();
}

void tst_BranchLocatorModel::geoCodeRequestCarriesExactlyItsMembers()
{
    // The market is JT, yet the address asks for country ZA, while channel keeps JT. The two must
    // not be derived from the same value.
    h->config->userVO().marketCode = "JT";
    h->gateway->serve("/getGeoCode", FakeGateway::Response::text("http://not.fetched/"));
    // With an empty place the address starts straight at "&components", and the postal code
    // travels inside it.
    m->getGeoCode("", "0002");
    // Any outcome will do as the end of the wait; what is examined is the request already sent.
    QTRY_VERIFY(!outcome().isEmpty());
    const QJsonObject sent = h->sent("getGeoCode");
    // QJsonObject keeps its keys sorted, so the expected names stand in alphabetical order.
    // Comparing the full list also catches a member added by mistake.
    QCOMPARE(sent.keys(), QStringList({"address", "channel", "devKey", "version"}));
    QCOMPARE(sent.value("address").toString(),
             QString("&components=country:ZA|postal_code:0002&language=en"));
    QCOMPARE(sent.value("devKey").toString(), QString("key-getGeoCode"));
    QCOMPARE(sent.value("version").toString(), QString("2"));
    QCOMPARE(sent.value("channel").toString(), QString("JT-nativeapp-findarep"));
}

void tst_BranchLocatorModel::geoCodeAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("searchAddress");
    // Names the model function that reports the error; empty where no error is expected.
    QTest::addColumn<QString>("functionName");

    QTest::newRow("first place") << places({place(-33.92, 18.42, "Cape Town, South Africa"),
                                            place(1, 1, "Other")})
                                 << QStringList{"geo_location_success"} << "Cape Town, South Africa"
                                 << "";
    // A readable answer with no places is a failed search, not an error, and the address set
    // before the call stays.
    QTest::newRow("empty results keep the search address")
        << places({}) << QStringList{"geo_location_failure"} << "Kept"
        << "";
    QTest::newRow("not JSON") << QByteArray("<html>") << QStringList{"on_result_error"} << "Kept"
                              << "onResult";
    // Being valid JSON, it passes onResult and fails one step later, which the reported function
    // name shows.
    QTest::newRow("first place without geometry")
        << places({QJsonObject{{"formatted_address", "X"}}}) << QStringList{"on_result_error"}
        << "Kept"
        << "parseGeolocationResult";
}

void tst_BranchLocatorModel::geoCodeAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    QFETCH(QString, functionName);

    // LOCAL mode lets the model take the packaged path served below; the table for
    // gatewayAddressIsFetchedOnlyWhenSafe has the same path refused in LIVE mode.
    h->setSetting(&AppConfigVO::serviceMode, "LOCAL");
    m->setSearchAddress("Kept");
    h->writeAsset("json/geocode/answer.json", body);
    h->gateway->serve("/getGeoCode",
                      FakeGateway::Response::text("assets/json/geocode/answer.json"));
    m->getGeoCode("Cape+Town");
    QTRY_COMPARE(outcome(), events);
    // QTEST fetches the expected value from the column of that name, which is why searchAddress
    // has no QFETCH above.
    QTEST(m->searchAddress(), "searchAddress");
    // The running service is cleared after an error as well as after a success.
    QVERIFY(m->currentService().isEmpty());
    if (events.first() == "geo_location_success") {
        // The position leaves as text although the answer held numbers: -33.92 becomes "-33.92".
        QCOMPARE(h->recorder->last(E::GEO_LOCATION_SUCCESS).dataMap(),
                 (QVariantMap{{"latitude", "-33.92"}, {"longitude", "18.42"}}));
        QCOMPARE(m->latitude(), QString("-33.92"));
    }
    if (!functionName.isEmpty()) {
        const QVariantMap error = h->recorder->last(AppErrorEvent::ON_RESULT_ERROR).dataMap();
        QCOMPARE(error.value("functionName").toString(), functionName);
        QCOMPARE(error.value("className").toString(), QString("BranchLocatorModel"));
    }
}

// The gateway steers the second request; only what is safe to fetch is fetched.
void tst_BranchLocatorModel::gatewayAddressIsFetchedOnlyWhenSafe_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("serviceMode");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("http") << QByteArray("http://geo.example/json") << "LIVE"
                          << "on_result_error";
    QTest::newRow("local file") << QByteArray("file:///etc/passwd") << "LOCAL"
                                << "on_result_error";
    QTest::newRow("packaged path, live") << QByteArray("assets/json/geocode/answer.json") << "LIVE"
                                         << "on_result_error";
    // The leading space and the trailing newline must be trimmed before the path is judged. It is
    // the one row that ends in a success.
    QTest::newRow("packaged path, demonstration")
        << QByteArray(" assets/json/geocode/answer.json\n") << "LOCAL"
        << "geo_location_success";
}

void tst_BranchLocatorModel::gatewayAddressIsFetchedOnlyWhenSafe()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, serviceMode);

    h->setSetting(&AppConfigVO::serviceMode, serviceMode);
    // The file is there for each row, so a refused row fails on the address it was given and not
    // on a file that could not be found.
    h->writeAsset("json/geocode/answer.json", places({place(1.5, 2.5, "Somewhere")}));
    h->gateway->serve("/getGeoCode", FakeGateway::Response::text(answer));
    m->getGeoCode("Somewhere");
    QTRY_VERIFY(!outcome().isEmpty());
    QTEST(outcome().first(), "outcome");
    // The one request is /getGeoCode itself; whatever the second step did, it did not come back to
    // the gateway.
    QCOMPARE(h->gateway->requestCount(), 1);
}

void tst_BranchLocatorModel::branchRequestCarriesExactlyItsMembers()
{
    // These two settings come back in the request as resultLimit 30 and as the distance 50 inside
    // geoLoc.
    h->setSetting(&AppConfigVO::branchSearchLimit, 30);
    h->setSetting(&AppConfigVO::maxBranchSearchRadius, 50);
    h->gateway->serve("/getBranchLocator", FakeGateway::Response::json(twoBranches()));
    m->getBranchList("-25.74", "28.19");
    QTRY_VERIFY(!outcome().isEmpty());
    const QJsonObject body = h->gateway->requestsTo("/getBranchLocator")
                                 .last()
                                 .json()
                                 .object()
                                 .value("branchLocatorReq")
                                 .toObject();
    QCOMPARE(body.keys(),
             QStringList({"devKey", "geoLoc", "langCd", "mrktCd", "resultLimit", "version"}));
    QCOMPARE(body.value("devKey").toString(), QString("user-dev-key"));
    QCOMPARE(body.value("version").toString(), QString("1.0"));
    QCOMPARE(body.value("mrktCd").toString(), QString("ZA"));
    QCOMPARE(body.value("langCd").toString(), QString("en"));
    QCOMPARE(body.value("resultLimit").toInt(), 30);
    // Latitude and longitude were passed as text and must go out as numbers, "-25.74" as -25.74.
    QCOMPARE(body.value("geoLoc").toObject(),
             (QJsonObject{{"latitude", -25.74}, {"longitude", 28.19}, {"distance", 50}}));
}

void tst_BranchLocatorModel::branchAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("count");
    // count is the model's total and rows the length of its list. Each row starts from the two
    // branches of loadTwoBranches, so 2 means that they are still there or were replaced by two.
    QTest::addColumn<int>("rows");

    QTest::newRow("branches replace the list") << twoBranches() << "branch_list_loaded" << 2 << 2;
    QTest::newRow("an empty list empties it")
        << branchAnswer({{"success", true}, {"branchList", QJsonArray{}}})
        << "branch_search_no_result" << 0 << 0;
    // One branch is sent along with the refusal. A list of 1 would show that it had been taken in
    // spite of success being false.
    QTest::newRow("success false keeps it")
        << branchAnswer({{"success", false}, {"branchList", QJsonArray{branch("X", "", "")}}})
        << "branch_search_no_result" << 2 << 2;
    QTest::newRow("no list keeps it")
        << branchAnswer({{"success", true}}) << "branch_search_no_result" << 2 << 2;
    QTest::newRow("no answer object") << jsonOf({{"other", 1}}) << "on_result_error" << 2 << 2;
}

void tst_BranchLocatorModel::branchAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(int, count);
    QFETCH(int, rows);

    loadTwoBranches();
    h->gateway->serve("/getBranchLocator", FakeGateway::Response::json(body));
    m->getBranchList("1", "2");
    QTRY_VERIFY(!outcome().isEmpty());
    QTEST(outcome().first(), "event");
    QCOMPARE(m->totalRepResultsCount(), count);
    QCOMPARE(m->branchList().size(), rows);
    QVERIFY(m->currentService().isEmpty());
}

// The answer's own names only, the position from geoLoc; a branch without it is not on the map.
void tst_BranchLocatorModel::branchRecordsTakeOnlyTheirFields()
{
    loadTwoBranches();
    const QList<BranchDetailVO> list = m->branchList();
    QCOMPARE(list.at(0).branchNm, QString("North"));
    QCOMPARE(list.at(0).addrPrvncNm, QString("Gauteng"));
    QCOMPARE(list.at(0).distance, 2.5);
    // The answer held "Not copied" under this name, so an empty value shows that the record reads
    // it from elsewhere or not at all.
    QCOMPARE(list.at(0).countryNm, QString(""));
    // A missing position is NaN rather than 0, because 0 is itself a valid coordinate.
    QVERIFY(std::isnan(list.at(1).latitude));
    QVERIFY(std::isnan(list.at(1).distance));
    // Two branches give one entry here, so an index into latLongList is not an index into
    // branchList.
    QCOMPARE(m->latLongList(), QStringList{"-25.74|28.19"});
}

void tst_BranchLocatorModel::transportFailureKeepsTheState()
{
    loadTwoBranches();
    h->gateway->stop();
    m->getBranchList("1", "2");
    QTRY_COMPARE(outcome(), QStringList{"networkFailure"});
    // A transport failure carries no data, unlike on_result_error, so a listener must not expect a
    // function or class name in it.
    QVERIFY(h->recorder->last(AppErrorEvent::NETWORK_FAILURE).data().isNull());
    QCOMPARE(m->branchList().size(), 2);
}

void tst_BranchLocatorModel::noPositionFacility()
{
    // The new harness is built before the one from init is destroyed. From then on m dangles until
    // the next line replaces it.
    h = std::make_unique<FindRepHarness>();
    m = h->context->add<BranchLocatorModel>("branchLocatorModel");
    QVERIFY(h->start(false));
    m->getDeviceLatAndLng();
    // Compared without a wait, as the event is raised inside getDeviceLatAndLng.
    QCOMPARE(outcome(), QStringList{"geo_location_not_supported"});
}

void tst_BranchLocatorModel::mutedStartStillTakesALaterFix()
{
    FakeTime time;
    h->position->currentError = QGeoPositionInfoSource::ClosedError;
    m->getDeviceLatAndLng();
    QCOMPARE(outcome(), QStringList{"geo_location_muted"});
    // No wait for a fix may be running after the refusal, or a geo_location_response_error would
    // follow the muted event.
    QCOMPARE(time.pendingCount(), 0);
    h->position->currentError = QGeoPositionInfoSource::NoError;
    // The model still listens after the error, so a fix that comes later is taken without another
    // call.
    h->position->deliver(-26.2, 28.04);
    QCOMPARE(outcome(), QStringList({"geo_location_muted", "geo_location_success"}));
    QCOMPARE(h->recorder->last(E::GEO_LOCATION_SUCCESS).dataMap(),
             (QVariantMap{{"latitude", "-26.2"}, {"longitude", "28.04"}}));
}

void tst_BranchLocatorModel::noFixWithinTheWaitThenALateOne()
{
    FakeTime time;
    m->getDeviceLatAndLng();
    // One millisecond short of the limit nothing is raised. The next millisecond makes 60,000 and
    // brings the error, and two more minutes bring no second one.
    time.advance(59'999);
    QVERIFY(outcome().isEmpty());
    time.advance(1);
    time.advance(120'000);
    QCOMPARE(outcome(), QStringList{"geo_location_response_error"});
    h->position->deliver(-26.2, 28.04);
    // The first late fix ended the subscription, so the position 1, 1 is ignored and the longitude
    // stays 28.04.
    h->position->deliver(1, 1);
    QCOMPARE(outcome(), QStringList({"geo_location_response_error", "geo_location_success"}));
    QCOMPARE(m->longitude(), QString("28.04"));
}

void tst_BranchLocatorModel::oneSubscriptionAtATime()
{
    FakeTime time;
    m->getDeviceLatAndLng();
    m->getDeviceLatAndLng();
    h->position->deliver(-26.2, 28.04);
    // Goes past the waits of both calls. A wait left over from the first would add
    // geo_location_response_error to the list.
    time.advance(120'000);
    QCOMPARE(outcome(), QStringList{"geo_location_success"});
}

// Demonstration mode: a typed city and the packaged position both end in the packaged branches,
// every one of them with its position and distance.
void tst_BranchLocatorModel::packagedAnswersWalkBothSearches()
{
    // The variable goes and the directory is marked as packaged before the first search, so that
    // the answers come from the packaged assets.
    qunsetenv("BEXA_ASSETS_DIR");
    h->directory->packaged = true;
    h->setSetting(&AppConfigVO::serviceMode, "LOCAL");
    m->getGeoCode("Johannesburg");
    QTRY_COMPARE(outcome(), QStringList{"geo_location_success"});
    QVERIFY(!m->searchAddress().isEmpty());
    // The second search is fed with what the first one found, as text, just as the model holds it.
    m->getBranchList(m->latitude(), m->longitude());
    QTRY_COMPARE(outcome(), QStringList({"geo_location_success", "branch_list_loaded"}));
    QVERIFY(m->branchList().size() >= 3);
    // latLongList leaves out branches without a position, so equal sizes prove that each packaged
    // branch has one.
    QCOMPARE(m->latLongList().size(), m->branchList().size());
    for (const BranchDetailVO& entry : m->branchList())
        QVERIFY2(std::isfinite(entry.distance), qPrintable(entry.branchNm));
    // At least one packaged branch must lack its province, which keeps that case present in the
    // demonstration data.
    bool withoutProvince = false;
    for (const BranchDetailVO& entry : m->branchList())
        withoutProvince = withoutProvince || entry.addrPrvncNm.isEmpty();
    QVERIFY(withoutProvince);
}

QTEST_MAIN(tst_BranchLocatorModel)
#include "tst_BranchLocatorModel.moc"
