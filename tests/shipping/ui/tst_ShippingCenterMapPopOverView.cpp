/*
 * Drives the map pop-over through fakes, so that each step between opening and closing can be
 * stopped at and checked. The usual path is openMap, then showPage, which passes the 400 ms wait,
 * reports the store ready and hands back the fake web view; callApp then plays a message from the
 * page. Results are read from the presentation model, the named QML items, the calls recorded by
 * the web view and the selections recorded by the shipping model. The fixture is rebuilt around
 * every data row, and time in the harness stands still unless a test advances it.
 */
#include "controls/utils/ScriptBridge.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "forms/events/ShippingAddressEvent.h"
#include "shell/controllers/ControllerHarness.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/ui/view/PopOverView.h"
#include "shipping/model/presentation/ShippingCenterMapOverViewPM.h"
#include "shipping/ShippingDoubles.h"
#include "support/FakeWebLocalStoreFactory.h"
#include "support/FakeWebViewFactory.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {
const QString MAP_PAGE = QStringLiteral("https://maps.example.com/pup/map.html");

// Builds the address by which a page calls the app: scheme, marker, then Base64 of a JSON object.
// With onMapReady and no arguments, that object holds the method name and an empty array.
QString pageCall(const QString& method, const QJsonArray& arguments)
{
    const QByteArray json =
        QJsonDocument(QJsonObject{{"method", method}, {"arguments", arguments}}).toJson();
    return ScriptBridge::DESKTOP_SCHEME + ScriptBridge::MARKER + json.toBase64();
}

PickupAddressVO point(const QString& name, double latitude, double longitude,
                      const QString& type = "K")
{
    PickupAddressVO record;
    record.addrSafeLocTxt = name;
    record.addrLine1Txt = name + " Street";
    record.addrCityNm = "Sydney";
    record.latitude = latitude;
    record.longitude = longitude;
    // The id is the code of the name's first letter, so Delta gets 68 and Charlie 67 although they
    // share a place. The name must not be empty.
    record.dlvryId = name.at(0).unicode();
    record.pupTyp = type;
    return record;
}

// The group's list: two points a rounding step apart, two at one place, one of another type.
QList<PickupAddressVO> points()
{
    // The order counts: tests read Alpha at index 0 and Foxtrot at index 5, and Delta must follow
    // Charlie. JSON has no NaN, so Foxtrot's coordinates are sent as null.
    return {point("Alpha", 10.123457, 20.5),       point("Bravo", 10.123456, 20.5),
            point("Charlie", -33.86882, 151.2093), point("Delta", -33.86882, 151.2093),
            point("Echo", 5.5, 6.5, "L"),          point("Foxtrot", std::nan(""), std::nan(""))};
}

// The arguments of the page script that was run, decoded.
QJsonArray scriptArguments(const QString& call, const QString& name)
{
    // A recorded call reads runScript addMarkers("..."), so the text after the prefix ends in a
    // quote and a bracket, which chopped(2) removes. Any other call gives an empty array.
    const QString prefix = "runScript " + name + "(\"";
    if (!call.startsWith(prefix))
        return {};
    const QByteArray base64 = call.mid(prefix.size()).chopped(2).toLatin1();
    return QJsonDocument::fromJson(QByteArray::fromBase64(base64)).array();
}
} // namespace

// The pick-up centre map over the app's frame, on the recording web view and store: the header
// area, the page calls and their checks, the markers sent, the rounding match, select and
// cancel at any moment.
class tst_ShippingCenterMapPopOverView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void headerAreaWithAndWithoutARecord();
    void webViewBelowTheHeaderAreaAfter400ms();
    void pageAddress_data();
    void pageAddress();
    void markersOnlyAfterTheMapIsReady();
    void pageCalls_data();
    void pageCalls();
    void navigationAwayIsTakenBack();
    void markerReports_data();
    void markerReports();
    void withoutARecordNothingShows();
    void selectSendsTheMapKindAndCloses_data();
    void selectSendsTheMapKindAndCloses();
    void cancelAtAnyMoment_data();
    void cancelAtAnyMoment();
    void screenshots_data();
    void screenshots();

private:
    PopOverView* openMap(bool withRecord);
    ShippingCenterMapOverViewPM* pm() const;
    QQuickItem* part(const char* name) const;
    FakeNativeWebView* showPage();
    void goOffline();

    std::unique_ptr<FakeWebViewFactory> m_views;
    std::unique_ptr<FakeWebLocalStoreFactory> m_stores;
    std::unique_ptr<ControllerHarness> m_harness;
    std::unique_ptr<QQuickView> m_view;
    // Set anew by init and usable only until cleanup resets the harness; nothing here deletes it.
    RecordingShippingModel* m_shipping = nullptr;
    // A QPointer, because the pop-over goes away by itself after closing and the tests wait for
    // this to become null.
    QPointer<PopOverView> m_map;
};

// Qt Test runs this before every data row. The fake factories are made before the harness and the
// frame, so they are in place before anything can ask for a web view or a store.
void tst_ShippingCenterMapPopOverView::init()
{
    m_views = std::make_unique<FakeWebViewFactory>();
    m_stores = std::make_unique<FakeWebLocalStoreFactory>();
    m_harness = std::make_unique<ControllerHarness>();
    m_shipping = m_harness->add<RecordingShippingModel>("shippingAddressModel");
    m_harness->add<SelectedOrderState>("repPendingOrderModel");
    m_harness->start();
    QVERIFY(m_harness->waitForNetworkStatus());
    AppConfigVO settings;
    settings.serviceMode = "LIVE";
    settings.pupMapUrl = MAP_PAGE;
    m_harness->config->setSettings(settings);
    m_harness->config->userVO().isRep = 1;
    m_shipping->setPoints(points());
    // The size is set before the frame is made; the geometry test counts on 360 by 640.
    AppConstants::setAppSize(360, 640);
    m_view = m_harness->showFrame();
    QVERIFY(m_view->rootObject());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

// Takes things down in the reverse order of init, so the fakes outlive the map, the frame and the
// harness. The map may already be gone, in which case the delete acts on null.
void tst_ShippingCenterMapPopOverView::cleanup()
{
    // The direction is static state, so without this a right-to-left row would leak into the tests
    // after it.
    AppConstants::setIS_RTL(false);
    delete m_map;
    m_view.reset();
    m_harness.reset();
    m_stores.reset();
    m_views.reset();
}

// As the shipping edit pop-over opens it: from a row's map link with that row's point, or from
// the all-points link with none.
PopOverView* tst_ShippingCenterMapPopOverView::openMap(bool withRecord)
{
    // The filter is set in both cases and hides Echo, the only point of type L.
    QVariantMap properties{{"pupTypFilter", "K"}};
    // Chosen is not among points(), so as long as the label says Chosen, no marker report has been
    // taken up.
    if (withRecord)
        properties.insert("selectedAddr", QVariant::fromValue(point("Chosen", 1, 2)));
    m_map = ControllerOverlays::create(m_harness->app, "ShippingCenterMapPopOverView", nullptr,
                                       properties);
    if (m_map)
        m_map->open();
    return m_map;
}

// Reads the property afresh at each call, so it follows a reopened map and gives null once the map
// is gone.
ShippingCenterMapOverViewPM* tst_ShippingCenterMapPopOverView::pm() const
{
    return m_map ? m_map->property("presentationModel").value<ShippingCenterMapOverViewPM*>()
                 : nullptr;
}

// Gives null when there is no map. Most callers use the result at once, so they need an open map
// and an existing item name.
QQuickItem* tst_ShippingCenterMapPopOverView::part(const char* name) const
{
    return m_map ? const_cast<QQuickItem*>(findItemNamed(m_map, QString::fromLatin1(name)))
                 : nullptr;
}

// Takes a freshly opened map to the point where the page can call the app. It gives null if no
// store is waiting after 400 ms or if no web view follows, so callers check the result first.
FakeNativeWebView* tst_ShippingCenterMapPopOverView::showPage()
{
    m_harness->time.advance(400);
    if (!m_stores->last() || !m_stores->last()->reportReady())
        return nullptr;
    if (!QTest::qWaitFor([this] { return m_views->last() != nullptr; }))
        return nullptr;
    FakeNativeWebView* web = m_views->last();
    // The fake is put at the page's address by hand, since calls are accepted or ignored according
    // to where the view is.
    web->setLocation(MAP_PAGE);
    return web;
}

void tst_ShippingCenterMapPopOverView::goOffline()
{
    m_harness->gateway.stop();
    // Cleared before the notifier fires, so that whatever the recorder holds afterwards belongs to
    // this change. The last check confirms that the network really counts as down.
    m_harness->recorder->clear();
    m_harness->notifier->notify();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(!m_harness->network->hasNetworkConnection());
}

void tst_ShippingCenterMapPopOverView::headerAreaWithAndWithoutARecord()
{
    QVERIFY(openMap(true));
    m_harness->time.advance(1100);
    QCOMPARE(m_map->screenName(), QString("orders_shipping_center"));
    QCOMPARE(m_map->viewSection(), QString("Orders"));
    QCOMPARE(m_map->viewPageName(), QString("Orders:Summary:shipping:PickupDetail:MapView"));
    QCOMPARE(part("header")->property("headerText").toString(),
             QString("[Pick Up Location: Map View]"));
    QVERIFY(part("locationLabel")->isVisible());
    QCOMPARE(part("locationLabel")->property("text").toString(), QString("Chosen"));
    // The point fills in only the first line and the city; the two trailing spaces are part of the
    // expected text.
    QCOMPARE(part("addressLabel")->property("text").toString(), QString("Chosen Street Sydney  "));
    QVERIFY(part("selectButton")->isVisible());
    QQuickItem* address = part("addressLabel");
    // With a record the header area ends 60 below the address label, so it moves with the label's
    // height.
    QCOMPARE(m_map->property("headerAreaBottom").toReal(), address->y() + address->height() + 60);
}

void tst_ShippingCenterMapPopOverView::webViewBelowTheHeaderAreaAfter400ms()
{
    QVERIFY(openMap(true));
    // Tests both sides of the limit: at 399 ms no store has been asked for, and 1 ms later one is
    // waiting. The web view itself must not exist until that store reports ready.
    m_harness->time.advance(399);
    QVERIFY(m_stores->made().isEmpty());
    m_harness->time.advance(1);
    QVERIFY(m_stores->last() && m_stores->last()->waiting);
    QVERIFY(m_views->made().isEmpty());
    QVERIFY(m_stores->last()->reportReady());
    QTRY_COMPARE(m_views->made().size(), 1);
    QQuickItem* web = part("mapWebView");
    const qreal top = m_map->property("headerAreaBottom").toReal();
    // The web view takes the full width and whatever height the header area leaves: a top of 200
    // would give 440.
    QCOMPARE(QRectF(web->x(), web->y(), web->width(), web->height()),
             QRectF(0, top, 360, 640 - top));
    QCOMPARE(m_views->last()->calls().filter("loadURL"), QStringList{"loadURL " + MAP_PAGE});
    QVERIFY(pm()->bridge()->isRegistered("onMapReady"));
    QVERIFY(pm()->bridge()->isRegistered("showLocation"));
}

void tst_ShippingCenterMapPopOverView::pageAddress_data()
{
    QTest::addColumn<QString>("serviceMode");
    QTest::addColumn<QString>("setting");
    // An empty value means that no loadURL may be recorded and that a warning is expected instead.
    QTest::addColumn<QString>("loaded");

    QTest::newRow("live https") << "LIVE" << MAP_PAGE << MAP_PAGE;
    QTest::newRow("live http is not loaded") << "LIVE"
                                             << "http://maps.example.com/map.html"
                                             << "";
    QTest::newRow("live packaged path is not loaded") << "LIVE"
                                                      << "assets/web/pupmap/map.html"
                                                      << "";
    // In LOCAL mode the setting is passed over, even though it is an https address that LIVE would
    // load.
    QTest::newRow("demonstration loads the packaged page")
        << "LOCAL" << MAP_PAGE << "qrc:/assets/web/pupmap/map.html";
}

void tst_ShippingCenterMapPopOverView::pageAddress()
{
    QFETCH(QString, serviceMode);
    QFETCH(QString, setting);
    QFETCH(QString, loaded);
    // Both settings replace those from init and must be in place before the map opens. Here
    // openMap gets no record, as the address does not depend on one.
    m_harness->config->setSetting(&AppConfigVO::serviceMode, serviceMode);
    m_harness->config->setSetting(&AppConfigVO::pupMapUrl, setting);
    // Must be announced before the message appears. Qt Test also fails the row if the warning
    // never comes, so this checks the refusal as well as silencing it.
    if (loaded.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^ShippingCenterMap: no https"));
    QVERIFY(openMap(false));
    QVERIFY(showPage());
    const QStringList loads = m_views->last()->calls().filter("loadURL");
    QCOMPARE(loads, loaded.isEmpty() ? QStringList() : QStringList{"loadURL " + loaded});
}

void tst_ShippingCenterMapPopOverView::markersOnlyAfterTheMapIsReady()
{
    QVERIFY(openMap(true));
    FakeNativeWebView* web = showPage();
    QVERIFY(web);
    // The page is up at this point but has not said it is ready, so no script may have run.
    QVERIFY(web->calls().filter("runScript").isEmpty());
    web->callApp(pageCall("onMapReady", {}));
    const QStringList scripts = web->calls().filter("runScript");
    QCOMPARE(scripts.size(), 1);
    const QJsonArray arguments = scriptArguments(scripts.first(), "addMarkers");
    QCOMPARE(arguments.size(), 2);
    const QJsonArray sent = arguments.at(0).toObject().value("addrArr").toArray();
    // All six points are sent, Echo included: the type filter does not thin out this list and only
    // shows its effect when a marker is reported.
    QCOMPARE(sent.size(), points().size());
    const QJsonObject first = sent.at(0).toObject();
    QCOMPARE(first.value("addrSafeLocTxt").toString(), QString("Alpha"));
    QCOMPARE(first.value("latitude").toDouble(), 10.123457);
    QCOMPARE(first.value("addrLine1Txt").toString(), QString("Alpha Street"));
    QVERIFY(first.contains("dlvryId"));
    // Index 5 is Foxtrot, the point without coordinates; it keeps its place in the list with
    // nulls.
    const QJsonObject unplaced = sent.at(5).toObject();
    QVERIFY(unplaced.value("latitude").isNull());
    QVERIFY(unplaced.value("longitude").isNull());
    QCOMPARE(arguments.at(1).toObject().value("addrSafeLocTxt").toString(), QString("Chosen"));

    // Opened from the all-points link: the chosen record goes as null.
    delete m_map;
    QVERIFY(openMap(false));
    web = showPage();
    QVERIFY(web);
    web->callApp(pageCall("onMapReady", {}));
    // A missing script cannot pass here: value(0) would be an empty string, the decoded array
    // empty, and at(1) undefined, which isNull does not accept.
    QVERIFY(
        scriptArguments(web->calls().filter("runScript").value(0), "addMarkers").at(1).isNull());
}

void tst_ShippingCenterMapPopOverView::pageCalls_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("acts");

    // The reference call names Alpha's exact place. The rows below, apart from the last, change
    // one thing about it, so that a refusal can be traced to that one thing.
    const QString good = pageCall("showLocation", {QJsonObject{{"k", 10.123457}, {"B", 20.5}}});
    QTest::newRow("a good call acts") << good << MAP_PAGE << true;
    QTest::newRow("unknown name") << pageCall("selectAddress",
                                              {QJsonObject{{"k", 10.123457}, {"B", 20.5}}})
                                  << MAP_PAGE << false;
    QTest::newRow("k as text") << pageCall("showLocation",
                                           {QJsonObject{{"k", "10.123457"}, {"B", 20.5}}})
                               << MAP_PAGE << false;
    QTest::newRow("B missing") << pageCall("showLocation", {QJsonObject{{"k", 10.123457}}})
                               << MAP_PAGE << false;
    QTest::newRow("B null") << pageCall("showLocation",
                                        {QJsonObject{{"k", 10.123457}, {"B", QJsonValue()}}})
                            << MAP_PAGE << false;
    // The coordinates are good and only the padding is large: 70 * 1024 is 71680 characters, which
    // Base64 stretches to more than 95000.
    QTest::newRow("over the size cap")
        << pageCall("showLocation",
                    {QJsonObject{{"k", 10.123457}, {"B", 20.5}, {"pad", QString(70 * 1024, u'x')}}})
        << MAP_PAGE << false;
    QTest::newRow("another origin") << good << "https://evil.example/page.html" << false;
    // The percent sign is not in the Base64 alphabet, so nothing usable can be decoded after the
    // marker.
    QTest::newRow("not Base64 JSON")
        << ScriptBridge::DESKTOP_SCHEME + ScriptBridge::MARKER + "%%%" << MAP_PAGE << false;
}

void tst_ShippingCenterMapPopOverView::pageCalls()
{
    QFETCH(QString, call);
    QFETCH(QString, from);
    QFETCH(bool, acts);
    QVERIFY(openMap(true));
    FakeNativeWebView* web = showPage();
    QVERIFY(web);
    // Replaces the address that showPage set, so the call is judged by the row's own origin.
    web->setLocation(from);
    QSignalSpy ignored(pm(), &ShippingCenterMapOverViewPM::ignored);
    if (!acts)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignored"));
    web->callApp(call);
    // A refused call is reported exactly once and leaves the chosen record standing; an accepted
    // one moves the text to Alpha without that signal.
    QCOMPARE(ignored.count(), acts ? 0 : 1);
    QCOMPARE(pm()->locationText(), QString(acts ? "Alpha" : "Chosen"));
    QCOMPARE(part("locationLabel")->property("text").toString(), pm()->locationText());
}

void tst_ShippingCenterMapPopOverView::navigationAwayIsTakenBack()
{
    QVERIFY(openMap(true));
    FakeNativeWebView* web = showPage();
    QVERIFY(web);
    // Drops the first load, so the single loadURL expected below can only be the one that brings
    // the page back.
    web->clearCalls();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("navigation away"));
    Q_EMIT web->locationChange("https://evil.example/");
    QCOMPARE(web->calls().filter("loadURL"), QStringList{"loadURL " + MAP_PAGE});
    // A changed fragment is still the same page, so the count stays at 1 and the map is not
    // reloaded.
    Q_EMIT web->locationChange(MAP_PAGE + "#zoom");
    QCOMPARE(web->calls().filter("loadURL").size(), 1);
}

void tst_ShippingCenterMapPopOverView::markerReports_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("shown");

    // The rows fit a comparison at six decimals: 10.1234567 becomes 10.123457 and 10.1234564
    // becomes 10.123456, so inputs this close still reach different points. Likewise -33.8688197
    // becomes -33.868820, where Charlie and Delta both lie.
    QTest::newRow("10.1234567 matches 10.123457") << 10.1234567 << 20.5 << "Alpha";
    QTest::newRow("10.1234564 matches 10.123456") << 10.1234564 << 20.5 << "Bravo";
    QTest::newRow("-33.8688197 matches -33.86882, the later of two")
        << -33.8688197 << 151.2093 << "Delta";
    // This is exactly Echo's place, but Echo is of type L while the map was opened for K.
    QTest::newRow("hidden by the type filter") << 5.5 << 6.5 << "Chosen";
    QTest::newRow("no point there") << 1.0 << 1.0 << "Chosen";
}

void tst_ShippingCenterMapPopOverView::markerReports()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, shown);
    QVERIFY(openMap(true));
    FakeNativeWebView* web = showPage();
    QVERIFY(web);
    // The page's message carries the latitude as k and the longitude as B.
    web->callApp(pageCall("showLocation", {QJsonObject{{"k", latitude}, {"B", longitude}}}));
    QCOMPARE(pm()->locationText(), shown);
    QCOMPARE(part("locationLabel")->property("text").toString(), shown);
    QCOMPARE(pm()->pendingAddress().addrSafeLocTxt, shown);
    // The id shows that the whole record was taken from Delta; the coordinates alone could not
    // tell it from Charlie.
    if (shown == "Delta")
        QCOMPARE(pm()->pendingAddress().dlvryId, double(u'D'));
}

void tst_ShippingCenterMapPopOverView::withoutARecordNothingShows()
{
    QVERIFY(openMap(false));
    QVERIFY(!part("locationLabel")->isVisible());
    QVERIFY(!part("addressLabel")->isVisible());
    QVERIFY(!part("selectButton")->isVisible());
    // Without a record the header area is just the header, with no room kept for the hidden
    // labels.
    QCOMPARE(m_map->property("headerAreaBottom").toReal(), part("header")->height());
    FakeNativeWebView* web = showPage();
    QVERIFY(web);
    // The same report picks Alpha when the map was opened with a record; here it must not bring
    // the label or the button into view.
    web->callApp(pageCall("showLocation", {QJsonObject{{"k", 10.123457}, {"B", 20.5}}}));
    QVERIFY(!part("locationLabel")->isVisible());
    QVERIFY(!part("selectButton")->isVisible());
}

void tst_ShippingCenterMapPopOverView::selectSendsTheMapKindAndCloses_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("online") << true;
    QTest::newRow("offline: only the alert") << false;
}

void tst_ShippingCenterMapPopOverView::selectSendsTheMapKindAndCloses()
{
    QFETCH(bool, online);
    // Goes offline before the map opens, so opening, page and marker report all have to work
    // without a network; only the selection is held back.
    if (!online)
        goOffline();
    QVERIFY(openMap(true));
    FakeNativeWebView* web = showPage();
    QVERIFY(web);
    // Rounds to 10.123456 and so makes Bravo the pending point, which the selection below must
    // carry instead of Chosen.
    web->callApp(pageCall("showLocation", {QJsonObject{{"k", 10.1234564}, {"B", 20.5}}}));
    // Emits the button's signal by name, so no mouse position or finished opening is needed.
    QVERIFY(QMetaObject::invokeMethod(part("selectButton"), "clicked"));
    QCOMPARE(m_shipping->selections.size(), online ? 1 : 0);
    QCOMPARE(AlertManager::isOpen(), !online);
    if (online) {
        QCOMPARE(m_shipping->selections.first().kind, AppConstants::SHIPPING_ADDR_GOOGLE);
        QCOMPARE(m_shipping->selections.first().orderTyp, QString("REG"));
        QCOMPARE(m_shipping->selections.first().address.addrSafeLocTxt, QString("Bravo"));
        QCOMPARE(m_shipping->selections.first().address.addrLine1Txt, QString("Bravo Street"));
    }
    // The web view must be given up at once, online or offline, before any closing time has
    // passed. The pop-over goes later, once the clock is advanced and the event loop has run.
    QVERIFY(web->disposed());
    m_harness->time.advance(1100);
    QTRY_VERIFY(!m_map);
}

void tst_ShippingCenterMapPopOverView::cancelAtAnyMoment_data()
{
    QTest::addColumn<QString>("moment");
    // The three rows stop before a store exists, between store and web view, and after the page
    // has reported a point.
    QTest::newRow("within the 400 ms") << "wait";
    QTest::newRow("while the web view is prepared") << "preparing";
    QTest::newRow("with the page shown") << "page";
}

void tst_ShippingCenterMapPopOverView::cancelAtAnyMoment()
{
    QFETCH(QString, moment);
    QVERIFY(openMap(true));
    if (moment == "preparing")
        m_harness->time.advance(400);
    if (moment == "page") {
        QVERIFY(showPage());
        m_views->last()->callApp(
            pageCall("showLocation", {QJsonObject{{"k", 10.123457}, {"B", 20.5}}}));
    }
    // Drops the events of opening, so the one close event counted below belongs to the cancel.
    m_harness->recorder->clear();
    QVERIFY(QMetaObject::invokeMethod(part("header"), "cancelButtonHandler"));
    QCOMPARE(m_harness->recorder->count(ShippingAddressEvent::GMAP_POP_UP_CLOSED), 1);
    // In the first row this also carries the clock past the 400 ms mark, so a timer left running
    // would show up below.
    m_harness->time.advance(1100);
    QTRY_VERIFY(!m_map);
    // Nobody may still be waiting for the store, or a web view would be made for a map that is
    // gone. With no store made, there is nothing to ask.
    if (FakeWebLocalStore* store = m_stores->last())
        QVERIFY(!store->reportReady());
    QCOMPARE(m_views->made().size(), moment == "page" ? 1 : 0);
    // A view counts as given up if it is already deleted, which makes the QPointer null, or if it
    // was disposed of.
    for (const QPointer<FakeNativeWebView>& web : m_views->made())
        QVERIFY(!web || web->disposed());
    // In the page row a marker was reported first, so this also shows that a pending point alone
    // selects nothing.
    QVERIFY(m_shipping->selections.isEmpty());
    // The group's list is as it was.
    QCOMPARE(m_shipping->record.pickUpAddr.toList().size(), points().size());
    QCOMPARE(m_shipping->record.pickUpAddr.toList().first().value<PickupAddressVO>().addrSafeLocTxt,
             QString("Alpha"));
}

void tst_ShippingCenterMapPopOverView::screenshots_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_ShippingCenterMapPopOverView::screenshots()
{
    QFETCH(bool, rightToLeft);
    // Set before the map opens, so the pop-over is built in that direction from the start; cleanup
    // sets it back.
    AppConstants::setIS_RTL(rightToLeft);
    QVERIFY(openMap(true));
    QVERIFY(showPage());
    m_harness->time.advance(1100);
    // The grab must wait until nothing below the map is still moving, or the picture would differ
    // from run to run.
    QVERIFY(waitUntilSettledBelow(m_map));
    const QImage shot = m_view->grabWindow();
    QVERIFY(!shot.isNull());
    // Each direction has its own file, pickup-map-UK.png or pickup-map-AE.png, so the second row
    // does not overwrite the first.
    QVERIFY(shot.save(
        screenshotPath(QStringLiteral("pickup-map-%1.png").arg(rightToLeft ? "AE" : "UK"))));
}

QTEST_MAIN(tst_ShippingCenterMapPopOverView)
#include "tst_ShippingCenterMapPopOverView.moc"
