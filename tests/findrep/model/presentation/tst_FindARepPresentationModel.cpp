/*
 * Drives a presentation model by direct calls or by events raised on the harness bus, then checks
 * the outcome in the recorded events, the requests the loopback gateway received, the alert text
 * and the busy overlay. Every case runs between init(), which builds a new clock, harness and
 * online network, and cleanup(), which drops them. Alerts, the overlay and setting overrides are
 * reached through static calls and so outlast a harness, which is why both ends reset them.
 * Offline cases start by switching the network with setOnline().
 */
#include "core/config/Settings.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/service/BaseService.h"
#include "findrep/events/FindRepModelEvent.h"
#include "findrep/FindRepHarness.h"
#include "findrep/model/presentation/FindARepPresentationModel.h"
#include "shell/events/AppEvent.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/FakeTime.h"

#include <QTest>
#include <QUrlQuery>

using E = FindRepModelEvent;

// The find-a-representative presentation model over the real search model, a loopback
// gateway, virtual time and a headless view stack.
class tst_FindARepPresentationModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each test function and, for functions with a data
    // table, around each row, so rows share no harness state.
    void init();
    void cleanup();

    // Qt Test pairs a slot ending in _data with the test of the same name: it fills the table
    // first and is not run as a test itself.
    void geocodingByMarket_data();
    void geocodingByMarket();
    void allEmptyIsAValidationErrorWithoutOverlay();
    void offlineAlertsAndSendsNothing_data();
    void offlineAlertsAndSendsNothing();
    void devicePositionAfterTheDelay();
    void positionAlerts_data();
    void positionAlerts();
    void devicePositionSearchesThenSetsTheRecommendText();
    void postalCodeMarketsGoThroughThePostalCode();
    void searchOutcomes_data();
    void searchOutcomes();
    void mapPage_data();
    void mapPage();
    void mapPageOnlyOverHttps_data();
    void mapPageOnlyOverHttps();
    void googlePrivacyPage();
    void resultPageLoadData_data();
    void resultPageLoadData();

private:
    FindARepPresentationModel* makeModel();
    QString alertText() const;
    int requests(const QString& service) const;
    bool setOnline(bool online);

    // cleanup() destroys the harness while the virtual clock still exists; keep that order when
    // adding members that depend on either.
    std::unique_ptr<FindRepHarness> h;
    std::unique_ptr<FakeTime> time;
    // Both pointers are borrowed. The bean callback in init() fills them while the objects are
    // owned through the harness's context, so they dangle between cleanup() and the next init().
    NetworkManager* network = nullptr;
    FakeNetworkChangeNotifier* notifier = nullptr;
    // Held by value, so it outlives each harness; init() hands it to the new GlobalViewManager and
    // sets its first view again.
    ViewNavigator navigator;
};

void tst_FindARepPresentationModel::init()
{
    // The clock is in place before the harness is built, and its fixed start keeps runs
    // independent of the real date.
    time = std::make_unique<FakeTime>(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    h = std::make_unique<FindRepHarness>();
    // Until the gateway runs, the reachability probe fails at once.
    Settings::setOverride("networkProbeUrl", QString("http://127.0.0.1:9/probe"));
    // Must be assigned before start(), since the context's beans are set up there and the lines
    // below already need both managers.
    h->moreBeans = [this](Context& c) {
        // The raw pointer is taken before the move; afterwards the local unique_ptr is null.
        auto changes = std::make_unique<FakeNetworkChangeNotifier>();
        notifier = changes.get();
        network = c.add<NetworkManager>("networkManager",
                                        std::make_unique<NetworkManager>(std::move(changes)));
        c.add<GlobalViewManager>("globalViewManager");
    };
    // A failed check returns from init() at once, and Qt Test then skips the test function instead
    // of running it on a half-built harness.
    QVERIFY(h->start());
    h->context->get<GlobalViewManager>()->setViewNavigator(&navigator);
    navigator.setFirstView("FindARepView");
    // The page has to be served before setOnline(true), which waits for a probe of it to succeed.
    h->gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    QVERIFY(setOnline(true));
    // Cases assert on whether an alert or the overlay is open, so anything start-up opened is
    // closed first.
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
}

void tst_FindARepPresentationModel::cleanup()
{
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    h.reset();
    time.reset();
    // The override held an address on this harness's gateway, which is gone by now, so an invalid
    // QVariant replaces it.
    Settings::setOverride("networkProbeUrl", QVariant());
}

// The network as the manager's probe of one page finds it.
bool tst_FindARepPresentationModel::setOnline(bool online)
{
    // The address changes before the notification, because the notification is what makes the
    // manager look at the network again.
    Settings::setOverride("networkProbeUrl", online ? h->gateway->url("/probe").toString()
                                                    : QString("http://127.0.0.1:9/probe"));
    notifier->notify();
    // Runs the event loop until the manager reports the wanted state, for at most 10 seconds. A
    // timeout comes back as false, which callers turn into a failure with QVERIFY.
    const bool settled = QTest::qWaitFor(
        [this, online] { return network->hasNetworkConnection() == online; }, 10000);
    // Drops the probe's own request; otherwise the checks for a total of zero requests would count
    // it.
    h->gateway->clearRequests();
    return settled;
}

// Cases that only raise bus events ignore the returned pointer: the model has to exist to react,
// not to be called.
FindARepPresentationModel* tst_FindARepPresentationModel::makeModel()
{
    return h->context->create<FindARepPresentationModel>(this);
}

// Returns an empty string when no alert is open, so a comparison with an expected text fails
// plainly without touching the popup.
QString tst_FindARepPresentationModel::alertText() const
{
    return AlertManager::isOpen() ? AlertManager::alertPopup()->message().trimmed() : QString();
}

// Takes the service name without its slash, the same form h->sent() takes.
int tst_FindARepPresentationModel::requests(const QString& service) const
{
    return h->gateway->requestCount("/" + service);
}

void tst_FindARepPresentationModel::geocodingByMarket_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("address");

    // The inputs follow the argument order of getGeolocationInfo(): index 0 is the city, 3 the
    // postal code, 4 to 6 the levels. Here "Rio  de Janeiro " loses its double and trailing
    // spaces, becomes "Rio+de+Janeiro" and is joined to 20000 by ",+"; the level P1 does not
    // appear.
    QTest::newRow("BR: city and postal code in one text")
        << "BR" << QStringList{"Rio  de Janeiro ", "", "", "20000", "P1", "", ""}
        << "Rio+de+Janeiro,+20000&components=country:BR&language=en";
    // Istanbul, the first level, moves into the locality component, so the free text holds just
    // "Kadikoy,+Moda".
    QTest::newRow("TR: postal code and level 1 as components, levels 2-3 in the text")
        << "TR" << QStringList{"", "", "", "34000", "Istanbul", "Kadikoy", "Moda"}
        << "Kadikoy,+Moda&components=country:TR|postal_code:34000|locality:Istanbul"
           "&language=en";
    // All three levels are filled in to show that they leave no trace in the address.
    QTest::newRow("GB: postal code as a component, no levels")
        << "GB" << QStringList{"Leeds", "", "", "LS1", "P1", "S1", "N1"}
        << "Leeds&components=country:GB|postal_code:LS1&language=en";
}

void tst_FindARepPresentationModel::geocodingByMarket()
{
    QFETCH(QString, market);
    QFETCH(QStringList, inputs);
    // Set before the model is made, so the market is in place whether it is read at creation or at
    // the call.
    h->config->userVO().marketCode = market;
    h->gateway->serve("/getGeoCode", FakeGateway::Response::text("http://not.fetched/"));
    FindARepPresentationModel* pm = makeModel();

    pm->getGeolocationInfo(inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], inputs[5],
                           inputs[6]);

    // Checked before the event loop runs again: the overlay opens within the call, not when the
    // answer arrives.
    QVERIFY(LoadingManager::isOpen());
    // The request travels over a real loopback socket, so the check retries while the event loop
    // runs.
    QTRY_COMPARE(requests("getGeoCode"), 1);
    QTEST(h->sent("getGeoCode").value("address").toString(), "address");
}

void tst_FindARepPresentationModel::allEmptyIsAValidationErrorWithoutOverlay()
{
    FindARepPresentationModel* pm = makeModel();
    // Blanks and a tab count as empty, so all seven fields are missing although four of them hold
    // characters.
    pm->getGeolocationInfo(" ", "  ", "", "\t", "", " ", "");
    QVERIFY(h->recorder->contains(ViewEvent::FIELD_VALIDATION_ERROR));
    QVERIFY(!LoadingManager::isOpen());
    // No request was started: nothing is in flight to arrive later.
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(h->gateway->requestCount(), 0);
}

void tst_FindARepPresentationModel::offlineAlertsAndSendsNothing_data()
{
    QTest::addColumn<int>("operation");
    // The number picks the call in the test below: 0 and 1 are matched by value, and any other
    // number opens the privacy page.
    QTest::newRow("address search") << 0;
    QTest::newRow("current location") << 1;
    QTest::newRow("map provider's privacy page") << 2;
}

void tst_FindARepPresentationModel::offlineAlertsAndSendsNothing()
{
    QFETCH(int, operation);
    QVERIFY(setOnline(false));
    FindARepPresentationModel* pm = makeModel();
    if (operation == 0)
        pm->getGeolocationInfo("Leeds", "", "", "");
    else if (operation == 1)
        pm->getDeviceGeolocationInfo();
    else
        pm->openGooglePrivacyStatement();
    // One second is past the 500 ms wait before positioning starts, so a start wrongly scheduled
    // while offline would show up in the checks below.
    time->advance(1000);

    QCOMPARE(alertText(), h->context->get<LanguageModel>()->languageResourceVO().text(
                              "orders_no_connection_subtext"));
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!h->recorder->contains(InAppBrowserEvent::OPEN_BROWSER));
    // A position source that was never created counts as not started, hence the null test first.
    QVERIFY(!h->position || h->position->starts == 0);
    // No request was started: nothing is in flight to arrive later.
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(h->gateway->requestCount(), 0);
}

void tst_FindARepPresentationModel::devicePositionAfterTheDelay()
{
    FindARepPresentationModel* pm = makeModel();
    pm->getDeviceGeolocationInfo();
    QVERIFY(LoadingManager::isOpen());
    // 499 ms plus 1 ms pins the delay at exactly 500 ms: nothing may start one tick early, while
    // the overlay is already open.
    time->advance(499);
    QVERIFY(h->position->starts == 0);
    time->advance(1);
    QVERIFY(h->position->starts > 0);
}

void tst_FindARepPresentationModel::positionAlerts_data()
{
    QTest::addColumn<EventKey>("outcome");
    QTest::addColumn<QString>("key");
    // A muted position and a missing answer share one text; just the unsupported case has its own.
    QTest::newRow("muted") << E::GEO_LOCATION_MUTED << "find_rep_gps_muted";
    QTest::newRow("not supported") << E::GEO_LOCATION_NOT_SUPPORTED << "find_rep_gps_not_supported";
    QTest::newRow("no answer in time") << E::GEO_LOCATION_RESPONSE_ERROR << "find_rep_gps_muted";
}

void tst_FindARepPresentationModel::positionAlerts()
{
    QFETCH(EventKey, outcome);
    QFETCH(QString, key);
    makeModel();
    // Opened by hand, since no request runs here; the check after the event then proves that the
    // outcome closes it.
    LoadingManager::showBusyLoader();
    h->bus->raise(outcome);
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(alertText(), h->context->get<LanguageModel>()->languageResourceVO().text(key));
}

void tst_FindARepPresentationModel::devicePositionSearchesThenSetsTheRecommendText()
{
    makeModel();
    h->gateway->serve("/findRepSocialProfile", FakeGateway::Response::json(searchAnswer(
                                                   {{"success", true}, {"code", "00"}})));
    QString addressAtSearch = "unset";
    QObject::connect(h->gateway.get(), &FakeGateway::requestReceived, this,
                     [&] { addressAtSearch = h->model->searchAddress(); });
    // A known old value makes the later comparison show that the search address was really
    // replaced.
    h->model->setSearchAddress("before");
    h->bus->raise(E::GEO_LOCATION_SUCCESS_UPDATED,
                  QVariantMap{{"latitude", "53.8"}, {"longitude", "-1.5"}, {"isRepNearMe", true}});
    const QString recommend =
        h->context->get<LanguageModel>()->languageResourceVO().text("find_rep_subtext_recommend");
    // Read straight after raise(), before the event loop runs: the text is set and the search is
    // under way by the time the event has been handled.
    QCOMPARE(h->model->searchAddress(), recommend);
    QCOMPARE(h->model->callInProgress(), FindRepModel::SEARCH);
    QTRY_COMPARE(requests("findRepSocialProfile"), 1);
    const QJsonObject geo = h->sent("findRepSocialProfile").value("geoLoc").toObject();
    QCOMPARE(geo.value("latitude").toDouble(), 53.8);
}

// Geocoding, the postal code of the position, then the search by that postal code.
void tst_FindARepPresentationModel::postalCodeMarketsGoThroughThePostalCode()
{
    // Both settings are needed for this route: the flag switches the postal code step on, and the
    // address sends its lookup to the loopback gateway.
    h->setSetting(&AppConfigVO::convertGeoToZip, "1");
    h->setSetting(&AppConfigVO::googleUrl, h->gateway->url("/zip").toString());
    makeModel();
    h->bus->raise(E::GEO_LOCATION_SUCCESS_UPDATED,
                  QVariantMap{{"latitude", "53.8"}, {"longitude", "-1.5"}});
    QCOMPARE(h->model->callInProgress(), FindRepModel::ZIP_CODE);
    QTRY_COMPARE(requests("zip"), 1);
    // The search has to wait for the postal code. No answer is set up for the lookup, so the test
    // raises the success event itself.
    QCOMPARE(requests("findRepSocialProfile"), 0);

    h->bus->raise(E::GEO_LOCATION_ZIP_CODE_SUCCESS, QVariantMap{{"zipcode", "LS1 4AP"}});
    QTRY_COMPARE(requests("findRepSocialProfile"), 1);
    const QJsonObject sent = h->sent("findRepSocialProfile");
    QCOMPARE(sent.value("addrZipCd").toString(), QString("LS1 4AP"));
    // The postal code replaces the coordinates in the request instead of joining them.
    QVERIFY(!sent.contains("geoLoc"));
}

void tst_FindARepPresentationModel::searchOutcomes_data()
{
    QTest::addColumn<EventKey>("outcome");
    QTest::addColumn<bool>("syncing");
    QTest::addColumn<QString>("raised");
    QTest::newRow("results") << E::FINDREP_DATA_LOADED << false << "show_rep_results";
    QTest::newRow("no result") << E::FINDREP_NO_RESULT << false << "show_no_rep_results";
    // An empty name stands for no view event at all: during a sync neither outcome may change the
    // view.
    QTest::newRow("results during a sync") << E::FINDREP_DATA_LOADED << true << "";
    QTest::newRow("no result during a sync") << E::FINDREP_NO_RESULT << true << "";
}

void tst_FindARepPresentationModel::searchOutcomes()
{
    QFETCH(EventKey, outcome);
    QFETCH(bool, syncing);
    QFETCH(QString, raised);
    h->directory->syncing = syncing;
    makeModel();
    LoadingManager::showBusyLoader();
    h->bus->raise(outcome);
    QStringList views;
    // The recorder also holds events of other classes, such as the raised outcome, so just the
    // view events are collected. Comparing the whole list makes a duplicate fail too.
    for (const Event& event : h->recorder->events()) {
        if (event.eventClass() == "ViewEvent")
            views << event.type();
    }
    QCOMPARE(views, raised.isEmpty() ? QStringList() : QStringList{raised});
    // During a sync the overlay must stay open; otherwise the outcome closes it.
    QCOMPARE(LoadingManager::isOpen(), syncing);
}

void tst_FindARepPresentationModel::mapPage_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("unitType");
    QTest::addColumn<QString>("reps");
    // 3 and 12 km; a miles market rings 12 km as 7.5.
    QTest::newRow("km") << "km"
                        << "1"
                        << "1|0|1|0|0";
    QTest::newRow("KM in capitals") << "KM"
                                    << "1"
                                    << "1|0|1|0|0";
    // In miles, 3 km is about 1.9 and stays in the first ring, while 12 km becomes 7.5 and moves
    // to the second: 1|1|0|0|0.
    QTest::newRow("miles") << "mi"
                           << "0"
                           << "1|1|0|0|0";
}

void tst_FindARepPresentationModel::mapPage()
{
    QFETCH(QString, units);
    h->setSetting(&AppConfigVO::googleMapUrl, "https://maps.example.com/results.html");
    // The & and = would split the query if left unescaped: the page would read the key as "k" and
    // find an extra item "y".
    h->setSetting(&AppConfigVO::googleApiKey, "k&y=1");
    h->setSetting(&AppConfigVO::distanceUnits, units);
    h->gateway->serve(
        "/findRepSocialProfile",
        FakeGateway::Response::json(searchAnswer(
            {{"success", true},
             {"code", "00"},
             {"socialProfile",
              QJsonArray{
                  QJsonObject{
                      {"acctNr", "1"},
                      {"addr", QJsonArray{QJsonObject{{"geoLoc", QJsonObject{{"distance", 3}}}}}}},
                  QJsonObject{{"acctNr", "2"},
                              {"addr", QJsonArray{QJsonObject{
                                           {"geoLoc", QJsonObject{{"distance", 12}}}}}}}}}})));
    h->model->setLatitude("53.8");
    h->model->setLongitude("-1.5");
    // A real search fills the search model with the two representatives. The presentation model is
    // made after the answer, so it must take the counts from there and not from the event.
    h->model->getRepresentativeList("53.8", "-1.5");
    QTRY_VERIFY(h->recorder->contains(E::FINDREP_DATA_LOADED));
    FindARepPresentationModel* pm = makeModel();

    pm->launchMap("Results (2)", 1.5, 0);

    QVERIFY(h->recorder->contains(InAppBrowserEvent::OPEN_BROWSER));
    const Event opened = h->recorder->last(InAppBrowserEvent::OPEN_BROWSER);
    QCOMPARE(opened.field(InAppBrowserEvent::TITLE).toString(), QString("Results (2)"));
    QCOMPARE(opened.field(InAppBrowserEvent::HAS_FOOTER).toBool(), true);
    QCOMPARE(opened.field(InAppBrowserEvent::VIEW_PAGE_NAME).toString(),
             QString("Find a Representative:Locations on Map"));
    const QUrl url(opened.field(InAppBrowserEvent::URL).toString());
    QCOMPARE(url.host(), QString("maps.example.com"));
    const QUrlQuery query(url);
    // Full decoding turns escapes such as %26 back into characters, so values are compared as the
    // page would read them.
    const auto value = [&](const char* key) {
        return query.queryItemValue(key, QUrl::FullyDecoded);
    };
    QCOMPARE(query.queryItems().first().first, QString("latitude"));
    QCOMPARE(value("latitude"), QString("53.8"));
    QCOMPARE(value("googleMapKey"), QString("k&y=1"));
    QCOMPARE(value("circleRadius"), QString("5|10|20|30|40"));
    QTEST(value("reps"), "reps");
    QCOMPARE(value("dL"), h->context->get<LanguageModel>()->languageResourceVO().text(
                              "find_rep_results_other_headers"));
    QCOMPARE(value("zoomLevel"), QString("12"));
    QCOMPARE(value("rangeIndex"), QString("0"));
    // The unit is passed on as configured, so "KM" stays in capitals although it is treated like
    // "km" for the rings.
    QCOMPARE(value("distanceUnit"), units);
    QTEST(value("unitType"), "unitType");
    QVERIFY(!url.toString(QUrl::FullyEncoded).contains(' '));
}

void tst_FindARepPresentationModel::mapPageOnlyOverHttps_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("serviceMode");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://maps.example.com/r.html"
                           << "LIVE" << true;
    QTest::newRow("http") << "http://maps.example.com/r.html"
                          << "LIVE" << false;
    QTest::newRow("script") << "javascript:alert(1)"
                            << "LIVE" << false;
    QTest::newRow("empty") << ""
                           << "LIVE" << false;
    // The same packaged path appears in both modes: it opens in DEMO and is refused in LIVE.
    QTest::newRow("packaged page in demonstration mode") << "assets/web/results.html"
                                                         << "DEMO" << true;
    QTest::newRow("packaged path when live") << "assets/web/results.html"
                                             << "LIVE" << false;
    // Starting with "assets/" is not enough: a path that climbs out with ".." is refused even in
    // DEMO mode.
    QTest::newRow("way out of the assets") << "assets/../secret.html"
                                           << "DEMO" << false;
}

void tst_FindARepPresentationModel::mapPageOnlyOverHttps()
{
    QFETCH(QString, page);
    QFETCH(QString, serviceMode);
    QFETCH(bool, opened);
    h->setSetting(&AppConfigVO::googleMapUrl, page);
    h->setSetting(&AppConfigVO::serviceMode, serviceMode);
    // No search has run, so the page address and the mode alone decide whether the browser event
    // is raised.
    makeModel()->launchMap("t", 1, 0);
    QCOMPARE(h->recorder->contains(InAppBrowserEvent::OPEN_BROWSER), opened);
}

void tst_FindARepPresentationModel::googlePrivacyPage()
{
    makeModel()->openGooglePrivacyStatement();
    QVERIFY(h->recorder->contains(InAppBrowserEvent::OPEN_BROWSER));
    const Event opened = h->recorder->last(InAppBrowserEvent::OPEN_BROWSER);
    // Address and title are compared with the loaded language resources, so a change of wording
    // there does not break the test.
    const LanguageResourceVO& texts = h->context->get<LanguageModel>()->languageResourceVO();
    QCOMPARE(opened.field(InAppBrowserEvent::URL).toString(),
             texts.text("global_google_privacy_url"));
    QCOMPARE(opened.field(InAppBrowserEvent::TITLE).toString(),
             texts.text("global_google_privacy_txt"));
    QCOMPARE(opened.field(InAppBrowserEvent::VIEW_PAGE_SECTION).toString(), QString("Help"));
    QCOMPARE(opened.field(InAppBrowserEvent::HAS_FOOTER).toBool(), false);
}

void tst_FindARepPresentationModel::resultPageLoadData_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QVariantMap>("expected");
    const QString page = "FindARep:Search:Reps Found";
    QTest::newRow("address") << "findARep"
                             << QVariantMap{{"success", 4},
                                            {"searchKeyword", "Leeds,LS1"},
                                            {"eventType", "findARep"},
                                            {"viewPageName", page}};
    // The keyword given to the call is left out here; the position set on the search model is
    // reported instead, as "53.8,-1.5".
    QTest::newRow("near me") << "findRepNearMe"
                             << QVariantMap{
                                    {"success", 4},
                                    {"viewPageName", page},
                                    {"searchKeywordLocation", "FindResults:SuccessfulSearch"},
                                    {"eventType", "findRepNearMe"},
                                    {"userLocationDetail", "53.8,-1.5"}};
    // The reported event type differs from the mode passed in: findMyRep becomes HaveARepBanner.
    QTest::newRow("known representative") << "findMyRep"
                                          << QVariantMap{{"success", 4},
                                                         {"searchKeyword", "Leeds,LS1"},
                                                         {"eventType", "HaveARepBanner"},
                                                         {"viewPageName", page}};
    // For the map both the result count and the keyword are dropped.
    QTest::newRow("map") << "findARepByMap" << QVariantMap{{"viewPageName", page}};
}

void tst_FindARepPresentationModel::resultPageLoadData()
{
    QFETCH(QString, mode);
    h->model->setLatitude("53.8");
    h->model->setLongitude("-1.5");
    // Each row passes the same keyword and count, so differences come from the mode alone. The
    // whole map is compared, so an unexpected extra key fails as well.
    QTEST(makeModel()->resultPageLoadData(mode, "Leeds,LS1", 4), "expected");
}

// Supplies main() with a Qt application object. The .moc file is included after it because the
// Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(tst_FindARepPresentationModel)
#include "tst_FindARepPresentationModel.moc"
