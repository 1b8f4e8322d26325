/*
 * Steps the address map overlay through its stages by hand and checks what each stage may do. A
 * test opens the overlay, moves simulated time past the slide-in until the fake store waits, lets
 * the store report ready, which brings the fake web view, and then emits that view's complete or
 * error signal. The fakes log what they are asked, and the harness recorder logs the events the
 * app dispatches. init builds a fresh harness, frame and pair of fakes for each data row, and
 * cleanup takes them down in reverse order.
 */
#include "controls/utils/ScriptBridge.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "profile/model/presentation/RepAddressOnMapPresentationModel.h"
#include "shell/controllers/ControllerHarness.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/events/AppEvent.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/ui/view/PopOverView.h"
#include "support/FakeWebLocalStoreFactory.h"
#include "support/FakeWebViewFactory.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString MAP_PAGE = QStringLiteral("https://maps.example.com/rep.html");

// Builds the address a page would navigate to in order to call the app: the scheme, the marker,
// then the method name and arguments as base64 of a JSON object. The encoding keeps quotes, braces
// and the line breaks of the indented JSON out of the address.
QString pageCall(const QString& method, const QJsonArray& arguments)
{
    const QByteArray json =
        QJsonDocument(QJsonObject{{"method", method}, {"arguments", arguments}}).toJson();
    return ScriptBridge::DESKTOP_SCHEME + ScriptBridge::MARKER + json.toBase64();
}
} // namespace

// The address map over the app's frame, on the recording web view and store: what it loads,
// when the web view and the panel come, how it goes at any moment, and its two links.
class tst_RepAddressOnMapPopOverView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void mapAddress_data();
    void mapAddress();
    void layoutRules();
    void webViewAfterTheStoreThenPanelAfterTheLoad();
    void pageFunctionsChangeNothing();
    void closeAtAnyMoment_data();
    void closeAtAnyMoment();
    void failedPageShowsNoPanel();
    void links_data();
    void links();
    void screenshots_data();
    void screenshots();

private:
    PopOverView* openMap(const QString& repLocation);
    RepAddressOnMapPresentationModel* pm() const;
    QQuickItem* part(const char* name) const;
    void slideIn();
    void goOffline();

    std::unique_ptr<FakeWebViewFactory> m_views;
    std::unique_ptr<FakeWebLocalStoreFactory> m_stores;
    std::unique_ptr<ControllerHarness> m_harness;
    std::unique_ptr<QQuickView> m_view;
    QPointer<PopOverView> m_map;
};

void tst_RepAddressOnMapPopOverView::init()
{
    m_views = std::make_unique<FakeWebViewFactory>();
    m_stores = std::make_unique<FakeWebLocalStoreFactory>();
    m_harness = std::make_unique<ControllerHarness>();
    m_harness->start();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(m_harness->context->get<EncryptedLocalDataModel>()->connect());
    AppConfigVO settings;
    settings.farGoogleMapUrl = MAP_PAGE;
    m_harness->config->setSettings(settings);
    m_harness->config->userVO().isRep = 1;
    // The geometry checks rely on this size: 360 by 640 goes with a scale of 1 in their expected
    // values.
    AppConstants::setAppSize(360, 640);
    m_view = m_harness->showFrame();
    QVERIFY(m_view->rootObject());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

// The text direction is static and outlives the harness, so it is put back for the next test. The
// overlay goes before the frame and the harness it was created on; m_map is a QPointer, so
// deleting it does nothing when the overlay has already freed itself.
void tst_RepAddressOnMapPopOverView::cleanup()
{
    AppConstants::setIS_RTL(false);
    delete m_map;
    m_view.reset();
    m_harness.reset();
    m_stores.reset();
    m_views.reset();
}

// Gives null when the overlay could not be created, so callers wrap the call in QVERIFY. It
// returns while the slide-in is still to come; slideIn has to follow before a store can be
// expected.
PopOverView* tst_RepAddressOnMapPopOverView::openMap(const QString& repLocation)
{
    m_map = ControllerOverlays::create(m_harness->app, QStringLiteral("RepAddressOnMapPopOverView"),
                                       nullptr, {{QStringLiteral("repLocation"), repLocation}});
    if (m_map)
        m_map->open();
    return m_map;
}

// Moves past the slide-in and returns once a store exists and is waiting. Tests call reportReady
// on that store themselves, which lets them act in the gap between the two stages.
void tst_RepAddressOnMapPopOverView::slideIn()
{
    m_harness->time.advance(1100);
    QTRY_VERIFY(m_stores->last() && m_stores->last()->waiting);
}

RepAddressOnMapPresentationModel* tst_RepAddressOnMapPopOverView::pm() const
{
    return m_map ? m_map->property("presentationModel").value<RepAddressOnMapPresentationModel*>()
                 : nullptr;
}

// Looks the item up afresh on each call and gives null once the overlay is gone. The cast is there
// because the lookup returns a const item, while callers invoke methods on it.
QQuickItem* tst_RepAddressOnMapPopOverView::part(const char* name) const
{
    return m_map ? const_cast<QQuickItem*>(findItemNamed(m_map, QString::fromLatin1(name)))
                 : nullptr;
}

void tst_RepAddressOnMapPopOverView::goOffline()
{
    // The gateway stops first, so that the check set off by the notification finds no connection.
    m_harness->gateway.stop();
    m_harness->recorder->clear();
    m_harness->notifier->notify();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(!m_harness->network->hasNetworkConnection());
}

// An empty loaded column means the location is refused: no page is loaded and a warning is logged.
// The accepted rows are two plain decimal numbers joined by a comma, each with an optional minus
// sign, and they reach the address character for character.
void tst_RepAddressOnMapPopOverView::mapAddress_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("repLocation");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("north east") << MAP_PAGE << "51.501,0.1416"
                                << MAP_PAGE + "?country=51.501,0.1416";
    QTest::newRow("minus signs and comma unchanged")
        << MAP_PAGE << "-33.92,-18.4241" << MAP_PAGE + "?country=-33.92,-18.4241";
    QTest::newRow("whole degrees") << MAP_PAGE << "10,-7" << MAP_PAGE + "?country=10,-7";
    // A relative page path is taken from the app's resources: qrc:/ is put in front, and the query
    // is added as for a web address.
    QTest::newRow("packaged page") << "assets/web/repAddressMap.html"
                                   << "1.5,2.5"
                                   << "qrc:/assets/web/repAddressMap.html?country=1.5,2.5";
    QTest::newRow("empty") << MAP_PAGE << ""
                           << "";
    QTest::newRow("one number") << MAP_PAGE << "51.5"
                                << "";
    // Both numbers are valid here; the space after the comma alone is enough for a refusal.
    QTest::newRow("space") << MAP_PAGE << "51.5, -0.1"
                           << "";
    QTest::newRow("two points") << MAP_PAGE << "51.5.1,0"
                                << "";
    QTest::newRow("exponent") << MAP_PAGE << "1e5,2"
                              << "";
    // Extra query text is refused outright rather than escaped or cut off, so 1,2 is not loaded
    // either.
    QTest::newRow("more query") << MAP_PAGE << "1,2&x=<script>"
                                << "";
    QTest::newRow("text") << MAP_PAGE << "London,UK"
                          << "";
}

void tst_RepAddressOnMapPopOverView::mapAddress()
{
    QFETCH(QString, page);
    QFETCH(QString, repLocation);
    QFETCH(QString, loaded);
    AppConfigVO settings;
    settings.farGoogleMapUrl = page;
    m_harness->config->setSettings(settings);
    // An expected message that never arrives fails the test, so this also proves that a refused
    // location is logged.
    if (loaded.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^RepAddressOnMap: no map"));
    QVERIFY(openMap(repLocation));
    slideIn();
    QVERIFY(m_stores->last()->reportReady());
    // The web view is made for refused locations too; only the loadURL call is left out.
    QTRY_VERIFY(m_views->last());
    const QStringList loads = m_views->last()->calls().filter("loadURL");
    QCOMPARE(loads, loaded.isEmpty() ? QStringList() : QStringList{"loadURL " + loaded});
}

void tst_RepAddressOnMapPopOverView::layoutRules()
{
    // The height is the body, twice the padding, and 80 times the scale: 40 + 2 * 25 + 80 = 170.
    // The second case shows that the padding is not scaled again, as 2 * 50 gives 100 at scale 2,
    // while 80 becomes 160.
    QCOMPARE(RepAddressOnMapPresentationModel::panelHeight(40, 25, 1), 40 + 50 + 80.0);
    QCOMPARE(RepAddressOnMapPresentationModel::panelHeight(60, 50, 2), 60 + 100 + 160.0);
    // The web view starts 48 down and ends where the panel's height begins: 640 - 170 - 48 = 422
    // high, so its lower edge is at 470. At scale 2 the offset is 96 and the height 1280 - 340 -
    // 96 = 844.
    QCOMPARE(RepAddressOnMapPresentationModel::webViewRect(360, 640, 170, 1),
             QRectF(0, 48, 360, 640 - 170 - 48));
    QCOMPARE(RepAddressOnMapPresentationModel::webViewRect(720, 1280, 340, 2),
             QRectF(0, 96, 720, 1280 - 340 - 96));
    // This gives 457, which is 13 above the web view's lower edge at 470, so the panel overlaps
    // the map a little.
    QCOMPARE(RepAddressOnMapPresentationModel::panelY(640, 170, 1), 640 - 170 - 48 + 35.0);
}

void tst_RepAddressOnMapPopOverView::webViewAfterTheStoreThenPanelAfterTheLoad()
{
    QVERIFY(openMap("51.501,-0.1416"));
    // The overlay sets no names of its own.
    QCOMPARE(m_map->screenName(), QString());
    QCOMPARE(m_map->viewPageName(), QString());
    QCOMPARE(m_map->viewSection(), QString());
    // No store is asked for while the overlay slides in, and below, no web view is made while the
    // store is still waiting.
    QVERIFY(m_stores->made().isEmpty());
    slideIn();
    QVERIFY(m_views->made().isEmpty());
    QVERIFY(m_stores->last()->reportReady());
    QTRY_COMPARE(m_views->made().size(), 1);
    QQuickItem* web = part("mapWebView");
    QVERIFY(web);
    // The body's height depends on how its text is laid out, so the expected geometry is worked
    // out from the real item instead of a fixed number.
    const qreal panel = pm()->panelHeight(part("mapBody")->height(), 25, 1);
    QCOMPARE(QRectF(web->x(), web->y(), web->width(), web->height()),
             QRectF(0, 48, 360, 640 - panel - 48));
    QCOMPARE(part("mapPanel")->y(), 640 - panel - 48 + 35);
    // The panel already has its place but stays hidden until the web view reports complete.
    QVERIFY(!part("mapPanel")->isVisible());
    Q_EMIT m_views->last()->complete();
    QTRY_VERIFY(part("mapPanel")->isVisible());
}

void tst_RepAddressOnMapPopOverView::pageFunctionsChangeNothing()
{
    QVERIFY(openMap("51.501,-0.1416"));
    slideIn();
    QVERIFY(m_stores->last()->reportReady());
    QTRY_VERIFY(m_views->last());
    FakeNativeWebView* web = m_views->last();
    web->setLocation(MAP_PAGE + "?country=51.501,-0.1416");
    Q_EMIT web->complete();
    QSignalSpy called(pm()->bridge(), &ScriptBridge::called);
    QSignalSpy rejected(pm()->bridge(), &ScriptBridge::rejected);
    m_harness->recorder->clear();
    // Taken after the load has completed, so that a difference later on could only come from the
    // three page calls.
    const QStringList before = web->calls();
    web->callApp(pageCall("locationAddress", {QJsonObject{{"lat", 51.5}}, "London"}));
    web->callApp(pageCall("locationAddressNotFound", {QJsonObject{}}));
    web->callApp(pageCall("addressFound", {"London"}));
    // The bridge accepts and announces all three calls, which shows that the missing reaction
    // below is not due to a rejected call.
    QCOMPARE(called.count(), 3);
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(web->calls(), before);
    QCOMPARE(m_harness->recorder->events().size(), 0);
    QVERIFY(m_map->isOpen());
    QVERIFY(!AlertManager::isOpen());
}

// Each moment names the stage at which the header's cancel is invoked. In the row "sliding out"
// the store reports only after the cancel, while the overlay still exists.
void tst_RepAddressOnMapPopOverView::closeAtAnyMoment_data()
{
    QTest::addColumn<QString>("moment");
    QTest::newRow("while sliding in") << "sliding";
    QTest::newRow("before the store is ready") << "store";
    QTest::newRow("store ready while sliding out") << "sliding out";
    QTest::newRow("with the page shown") << "page";
}

void tst_RepAddressOnMapPopOverView::closeAtAnyMoment()
{
    QFETCH(QString, moment);
    QVERIFY(openMap("1,2"));
    if (moment != "sliding")
        slideIn();
    if (moment == "page") {
        QVERIFY(m_stores->last()->reportReady());
        QTRY_VERIFY(m_views->last());
    }
    QVERIFY(QMetaObject::invokeMethod(part("header"), "cancelButtonHandler"));
    // The web view is disposed of at once on cancel, before the slide-out has run.
    if (moment == "page")
        QVERIFY(m_views->last()->disposed());
    // The store still accepts the report at this point, and a web view is made for an overlay that
    // is already leaving. The loop below checks that it is disposed of as well.
    if (moment == "sliding out")
        QVERIFY(m_stores->last()->reportReady());
    m_harness->time.advance(1100);
    QTRY_VERIFY(!m_map);
    // A null pointer means that the web view has been freed, which is as good as disposed.
    for (const QPointer<FakeNativeWebView>& web : m_views->made())
        QVERIFY(!web || web->disposed());
    if (FakeWebLocalStore* store = m_stores->last())
        QVERIFY(!store->waiting);
    // A store that reports late makes no web view.
    if (moment == "store" && m_stores->last())
        QVERIFY(!m_stores->last()->reportReady());
    // A web view exists only where the store reported ready: once for "page", before the cancel,
    // and once for "sliding out", after it. For "sliding" and "store" the count is 0.
    QCOMPARE(m_views->made().size(), moment == "sliding out" || moment == "page" ? 1 : 0);
}

void tst_RepAddressOnMapPopOverView::failedPageShowsNoPanel()
{
    QVERIFY(openMap("1,2"));
    slideIn();
    QVERIFY(m_stores->last()->reportReady());
    QTRY_VERIFY(m_views->last());
    // A failed load is quiet: the panel stays hidden and no alert opens, but the header's cancel
    // still closes the overlay.
    Q_EMIT m_views->last()->error("net::ERR_NAME_NOT_RESOLVED");
    QVERIFY(!part("mapPanel")->isVisible());
    QVERIFY(!AlertManager::isOpen());
    QVERIFY(QMetaObject::invokeMethod(part("header"), "cancelButtonHandler"));
    m_harness->time.advance(1100);
    QTRY_VERIFY(!m_map);
}

void tst_RepAddressOnMapPopOverView::links_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("link");
    QTest::newRow("privacy online") << true << "privacyLink";
    QTest::newRow("privacy offline") << false << "privacyLink";
    QTest::newRow("map provider online") << true << "googlePrivacyLink";
    QTest::newRow("map provider offline") << false << "googlePrivacyLink";
}

void tst_RepAddressOnMapPopOverView::links()
{
    QFETCH(bool, online);
    QFETCH(QString, link);
    if (!online)
        goOffline();
    QVERIFY(openMap("1,2"));
    slideIn();
    // Clears what opening the overlay recorded, so the counts below belong to the click alone.
    m_harness->recorder->clear();
    QVERIFY(QMetaObject::invokeMethod(part(qPrintable(link)), "clicked"));
    const bool privacy = link == "privacyLink";
    // The company's statement goes through the controller, which answers offline itself.
    QCOMPARE(m_harness->recorder->count(AppEvent::OPEN_PRIVACY_STATEMENTS), privacy ? 1 : 0);
    // The map provider's link asks for the browser without the privacy event; both links end in
    // one browser request when online and none when offline.
    const QList<Event> browsers = m_harness->recorder->events(InAppBrowserEvent::OPEN_BROWSER);
    QCOMPARE(browsers.size(), online ? 1 : 0);
    QCOMPARE(AlertManager::isOpen(), !online);
    if (!online) {
        // Only the end of the message is compared, so text placed before the resource text does
        // not matter.
        QVERIFY(AlertManager::alertPopup()->property("message").toString().endsWith(
            m_harness->language->languageResourceVO().text("orders_no_connection_subtext")));
        // Offline there is no browser request, and first() below must not be called on an empty
        // list.
        return;
    }
    const Event& request = browsers.first();
    const QString titleKey = privacy ? "global_privacy" : "global_google_privacy_txt";
    const QString urlKey = privacy ? "global_privacy_link" : "global_google_privacy_url";
    QCOMPARE(request.field(InAppBrowserEvent::TITLE).toString(),
             m_harness->language->languageResourceVO().text(titleKey));
    QCOMPARE(request.field(InAppBrowserEvent::URL).toString(),
             m_harness->language->languageResourceVO().text(urlKey));
    QCOMPARE(request.field(InAppBrowserEvent::VIEW_PAGE_NAME).toString(),
             privacy ? "Help:Rep:Privacy Statement" : "Help:Google Privacy Statement");
    QCOMPARE(request.field(InAppBrowserEvent::VIEW_PAGE_SECTION).toString(), "Help");
}

void tst_RepAddressOnMapPopOverView::screenshots_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_RepAddressOnMapPopOverView::screenshots()
{
    QFETCH(bool, rightToLeft);
    // Set before the overlay is created, so that it is laid out in this direction from the start.
    AppConstants::setIS_RTL(rightToLeft);
    QVERIFY(openMap("51.501,-0.1416"));
    slideIn();
    QVERIFY(m_stores->last()->reportReady());
    QTRY_VERIFY(m_views->last());
    Q_EMIT m_views->last()->complete();
    // The complete signal brings the panel in, so the picture waits until the items have come to
    // rest.
    QVERIFY(waitUntilSettledBelow(m_map));
    const QImage shot = m_view->grabWindow();
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(
        screenshotPath(QStringLiteral("address-map-%1.png").arg(rightToLeft ? "AE" : "UK"))));
}

QTEST_MAIN(tst_RepAddressOnMapPopOverView)
#include "tst_RepAddressOnMapPopOverView.moc"
