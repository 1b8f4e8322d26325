/*
 * Opens the find-my-representative, customer e-mail and map screens in a real QQuickView, and
 * FindARepView for its keyboard height, then checks what they draw, send and navigate to. For each
 * data row init() builds the harness, the fake web view and store, the gateway and the window;
 * open() puts one screen into that window and cleanup() takes everything down again. Map tests
 * start from openMap(), which walks the screen through its store and web view stages. They then
 * hand the fake web view encoded page calls made by pageCall() and report(). Results are read from
 * the screen's parts, the search model, the gateway's request log and the shared navigator.
 */
#include "controls/utils/ScriptBridge.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/service/BaseService.h"
#include "findrep/FindRepHarness.h"
#include "findrep/model/presentation/FindARepByMapPresentationModel.h"
#include "launch/model/ILaunchModel.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/FakeWebLocalStoreFactory.h"
#include "support/FakeWebViewFactory.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/SettingsEdit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

namespace {
// init() stores this address as farGoogleMapUrl, so it is also the origin that page calls are
// expected to come from; the "wrong origin" row moves the web view to another host.
const QString MAP_PAGE = QStringLiteral("https://maps.example.com/findRep.html");

// Encodes a call the way the page sends it: an object with "method" and "arguments" becomes JSON,
// then Base64, behind the scheme and the marker. Both parameters are QJsonValue, so a plain string
// and an array go through the same path.
QString pageCall(const QJsonValue& method, const QJsonValue& arguments)
{
    const QByteArray json =
        QJsonDocument(QJsonObject{{"method", method}, {"arguments", arguments}}).toJson();
    // Base64 keeps quotes, blanks and non-ASCII letters of the JSON out of the address. The rows
    // with a damaged payload join the same two prefixes by hand, so all of them depend on this
    // order of the parts.
    return ScriptBridge::DESKTOP_SCHEME + ScriptBridge::MARKER + json.toBase64();
}

// The first argument is an object with both numbers and the second is the address text.
// searchAroundTheLastReport() shows where they end up: report(51.5, -0.125, "London, UK") is sent
// on as latitude 51.5 and longitude -0.125.
QString report(double k, double b, const QString& address)
{
    return pageCall("locationAddress", QJsonArray{QJsonObject{{"k", k}, {"B", b}}, address});
}

// Builds a market with one LanguageVO for each given code, in the given order. The tests that look
// for a country need both the market code and a language code to match, so these two are what the
// rows vary.
MarketVO market(const QString& code, const QString& name, const QStringList& languages)
{
    MarketVO record;
    record.marketCd = code;
    record.marketDisplayName = name;
    // Inside the loop, code is the language's code and hides the parameter of the same name. The
    // market's own code has already been stored in marketCd at this point.
    for (const QString& code : languages) {
        LanguageVO language;
        language.langCd = code;
        record.languages.append(language);
    }
    return record;
}

// The stored market list, as the screens read it.
class FakeLaunch : public Bean, public ILaunchModel {
public:
    // Public so that a test can swap the whole list after the beans are built. marketList()
    // returns a reference to this member, so the next read sees the new markets without any
    // signal.
    QList<MarketVO> markets;
    // The loading and resetting calls do nothing here, so the list a test has set stays as it is
    // while the screens run.
    void getData() override {}
    void resetModel() override {}
    void loadCountryList() override {}
    const QList<MarketVO>& marketList() const override { return markets; }
    void setDeviceCountry(const QString&) override {}
};
} // namespace

// The find-my-representative screen, the search by the customer's e-mail and the map search,
// offscreen over the real search model, a loopback gateway, the recording web view and a
// headless view stack.
class tst_FindMyRepScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row, not just once per test function, so
    // no row sees the beans, settings or window of the one before.
    void init();
    void cleanup();

    void leftButtonByOpener_data();
    void leftButtonByOpener();
    void fixedFieldsAndSeparators();
    void emptyTapShowsTheErrorLabel();
    void emailScreenHasOnlyItsBackIcon();
    void keyboardTakesItsHeight_data();
    void keyboardTakesItsHeight();
    void countryValue_data();
    void countryValue();
    void pageAddress_data();
    void pageAddress();
    void mapBuildsInOrder();
    void tapBeforeAReportDoesNothing();
    void searchAroundTheLastReport();
    void noResultOpensTheNoResultScreen();
    void failedSearchShowsTheMapAgain_data();
    void failedSearchShowsTheMapAgain();
    void pageCallsChecked_data();
    void pageCallsChecked();
    void screenshots_data();
    void screenshots();

private:
    MobileView* open(const QString& viewClass, const QVariantMap& data = {});
    MobileView* openMap();
    void close();
    QQuickItem* part(const QString& name) const;
    bool tap(const QString& name);
    bool shown(const QString& name) const;
    FindARepByMapPresentationModel* mapModel() const;

    // Declared before the harness and the view, so that implicit destruction runs in the same
    // order as cleanup(): view, harness, stores, web views. Keep the order of these members if you
    // add one.
    std::unique_ptr<FakeWebViewFactory> m_webViews;
    std::unique_ptr<FakeWebLocalStoreFactory> m_stores;
    std::unique_ptr<FindRepHarness> h;
    std::unique_ptr<QQuickView> m_view;
    // A QPointer turns null as soon as the screen is deleted, from whatever side. close(), part()
    // and mapModel() rely on that to tell whether a screen is open.
    QPointer<MobileView> m_screen;
    // Lives as long as the test object rather than one row, which is why init() gives it its first
    // view again each time.
    ViewNavigator navigator;
    // These three pointers do not own anything. The moreBeans callback fills them for each new
    // harness, so they must not be used after cleanup() has reset h.
    NetworkManager* network = nullptr;
    FakeNetworkChangeNotifier* notifier = nullptr;
    FakeLaunch* launch = nullptr;
};

// The order matters: the bean callback is set before start(), the network is reported as up before
// requests are counted, and settings and markets are in place before a test opens its first
// screen.
void tst_FindMyRepScreens::init()
{
    m_webViews = std::make_unique<FakeWebViewFactory>();
    m_stores = std::make_unique<FakeWebLocalStoreFactory>();
    h = std::make_unique<FindRepHarness>();
    // The gateway's own probe address is set further down, after start(). Until then the probe
    // goes to another loopback address, so starting the beans does not reach out to a real
    // network.
    Settings::setOverride("networkProbeUrl", QString("http://127.0.0.1:9/probe"));
    h->moreBeans = [this](Context& c) {
        auto changes = std::make_unique<FakeNetworkChangeNotifier>();
        // The raw pointer has to be taken before the unique_ptr is moved into the NetworkManager;
        // afterwards changes is empty and the test could no longer trigger a network change.
        notifier = changes.get();
        network = c.add<NetworkManager>("networkManager",
                                        std::make_unique<NetworkManager>(std::move(changes)));
        c.add<GlobalViewManager>("globalViewManager");
        launch = c.add<FakeLaunch>("launchModel");
    };
    QVERIFY(h->start());
    qputenv("BEXA_ASSETS_DIR", BEXA_SOURCE_DIR "/assets");
    h->context->get<GlobalViewManager>()->setViewNavigator(&navigator);
    // failedSearchShowsTheMapAgain() compares the active view with this name to prove that a
    // failed search has pushed nothing.
    navigator.setFirstView("FindARepView");
    h->gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    Settings::setOverride("networkProbeUrl", h->gateway->url("/probe").toString());
    // The probe address changed after the manager was built, so a network change is announced to
    // have the connection looked at again. The wait that follows lasts up to ten seconds, because
    // the probe is a real HTTP request.
    notifier->notify();
    QTRY_VERIFY_WITH_TIMEOUT(network->hasNetworkConnection(), 10000);
    // Drops the probe's own request from the log. Without this the tests that expect a request
    // count of 0 would count it.
    h->gateway->clearRequests();
    SettingsEdit settings(*h->config);
    // Goes through pointers to the members, so that all four field groups are switched on.
    // fixedFieldsAndSeparators() starts from this state and turns two of them off.
    for (QString* setting : {&settings->fmrRepEmailAvailable, &settings->fmrRepPhoneAvailable,
                             &settings->fmrNicknameAvailable, &settings->fmrNameAddrAvailable})
        *setting = "1";
    settings->farGoogleMapUrl = MAP_PAGE;
    settings.apply();
    // The UK entry gives the "UnitedKingdom" that the map tests expect in the page address. The AE
    // entry serves the right-to-left screenshots, which change the user's market code.
    launch->markets = {market("UK", "United Kingdom", {"en"}), market("AE", "Emirates", {"ar"})};
    AppConstants::setAppSize(360, 640);
    AppConstants::setIS_RTL(false);
    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The context is attached to the engine before any screen is created, so the QML that open()
    // loads finds it in place.
    h->context->attach(m_view->engine());
    m_view->resize(360, 640);
    m_view->show();
    // Clicks and grabs need a window that is really exposed, so a row fails here rather than later
    // with a confusing result.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

// Takes things down from the outside in: the screen first, then the window with its engine, then
// the harness whose beans they used, and last the two factories.
void tst_FindMyRepScreens::cleanup()
{
    close();
    m_view.reset();
    // Objects released with deleteLater() wait for the event loop, which may not run again before
    // the next row. Flushing them here destroys them while the harness still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The loader, the alert, the text direction and the probe override are static state that
    // outlives the harness. Each is put back so that it cannot change the outcome of the next row.
    LoadingManager::hideBusyLoader();
    AlertManager::closeAlert();
    AppConstants::setIS_RTL(false);
    h.reset();
    m_stores.reset();
    m_webViews.reset();
    Settings::setOverride("networkProbeUrl", QVariant());
}

// Creates the screen in two steps so that its data, parent and size are set before completion
// handlers run. Returns null for a name that resolves to a placeholder, for a root object that is
// not a MobileView, and when the window does not settle in time.
MobileView* tst_FindMyRepScreens::open(const QString& viewClass, const QVariantMap& data)
{
    close();
    const ScreenRegistry::Screen screen = ScreenRegistry::instance().resolve(viewClass);
    if (screen.placeholder)
        return nullptr;
    QQmlComponent component(m_view->engine(), screen.url);
    // beginCreate() builds the object and leaves completion pending. The setters that follow
    // therefore act before Component.onCompleted, which completeCreate() triggers.
    QObject* made = component.beginCreate(m_view->engine()->rootContext());
    m_screen = qobject_cast<MobileView*>(made);
    // The cast gives null both when the component failed to load and when its root is another
    // type. The component's error text is logged, since the caller only sees a null pointer.
    if (!m_screen) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    m_screen->setViewData(data);
    m_screen->setNavData(data);
    // The parent item places the screen in the window's scene but does not own it as a QObject.
    // The test remains the owner and close() deletes the screen.
    m_screen->setParentItem(m_view->contentItem());
    m_screen->setSize(QSizeF(360, 640));
    component.completeCreate();
    return waitUntilSettled(m_view.get()) ? m_screen.data() : nullptr;
}

// The map screen with its page loaded from the map address.
MobileView* tst_FindMyRepScreens::openMap()
{
    // Each stage waits for the one before: the screen must exist, its store must be waiting, and
    // only after the store reports ready is a web view expected. The || chain stops at the first
    // stage that fails, and null goes back to the caller's QVERIFY.
    if (!open("FindARepByMapView"))
        return nullptr;
    if (!QTest::qWaitFor([this] { return m_stores->last() && m_stores->last()->waiting; }) ||
        !m_stores->last()->reportReady() ||
        !QTest::qWaitFor([this] { return m_webViews->last() != nullptr; }))
        return nullptr;
    FakeNativeWebView* web = m_webViews->last();
    // The fake does not fetch a page, so the test itself sets the location that page calls are
    // checked against and then signals that loading is complete.
    web->setLocation(MAP_PAGE + "?country=UnitedKingdom");
    Q_EMIT web->complete();
    return m_screen;
}

// tearDownView() runs while the screen is still whole, then the delete clears the QPointer. A
// second call finds null and returns, so open() and cleanup() can both call this without asking.
void tst_FindMyRepScreens::close()
{
    if (!m_screen)
        return;
    m_screen->tearDownView();
    delete m_screen;
}

// findItemNamed() hands out a const item, while the tests also need to click items and set
// properties, hence the cast. Null means that no screen is open or no item has that name.
QQuickItem* tst_FindMyRepScreens::part(const QString& name) const
{
    return m_screen ? const_cast<QQuickItem*>(findItemNamed(m_screen, name)) : nullptr;
}

// Clicks the centre of the item in the scene. isVisible() is also false when a parent is hidden. A
// true result says that the click was sent, not that the item was enabled or reacted to it.
bool tst_FindMyRepScreens::tap(const QString& name)
{
    QQuickItem* item = part(name);
    if (!item || !item->isVisible())
        return false;
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, sceneCentre(item));
    return true;
}

// False for a hidden item and also for an absent one, so !shown() covers fields that a screen
// leaves out altogether. It holds for a mistyped name too, so check names with care.
bool tst_FindMyRepScreens::shown(const QString& name) const
{
    const QQuickItem* item = part(name);
    return item && item->isVisible();
}

// Reads the model from the screen's QML property. The result is null without a screen, and also on
// a screen that has no such property of this type.
FindARepByMapPresentationModel* tst_FindMyRepScreens::mapModel() const
{
    return m_screen
               ? m_screen->property("presentationModel").value<FindARepByMapPresentationModel*>()
               : nullptr;
}

void tst_FindMyRepScreens::leftButtonByOpener_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("from the menu") << true;
    QTest::newRow("from the user type screen") << false;
}

// The flag is set before open(), because the screen is expected to have its left button right from
// creation. The menu form and the back form exclude each other, so each check has its opposite.
void tst_FindMyRepScreens::leftButtonByOpener()
{
    QFETCH(bool, fromMenu);
    h->config->isFindRepViewFromMenu = fromMenu;
    MobileView* screen = open("FindMyRepView");
    QVERIFY(screen);
    QCOMPARE(screen->isBackActive(), !fromMenu);
    QCOMPARE(screen->isMenuShow(), fromMenu);
    QCOMPARE(shown("menuButton"), fromMenu);
    QCOMPARE(shown("backButton"), !fromMenu);
    QCOMPARE(screen->screenName(), QString("find_rep"));
    QCOMPARE(screen->viewPageName(), QString("Find a Representative:Find My Representative"));
}

// Starts with all four groups on and switches off two, one with "0" and one with an empty setting;
// both must hide the group. E-mail and phone remain, so exactly one separator is left between
// them.
void tst_FindMyRepScreens::fixedFieldsAndSeparators()
{
    h->setSetting(&AppConfigVO::fmrNameAddrAvailable, "0");
    h->setSetting(&AppConfigVO::fmrNicknameAvailable, "");
    QVERIFY(open("FindMyRepView"));
    QVERIFY(shown("emailField"));
    QVERIFY(shown("emailSeparator"));
    QVERIFY(shown("phoneField"));
    // The last shown group before the button has no "or" after it.
    QVERIFY(!shown("phoneSeparator"));
    QVERIFY(!shown("nicknameField") && !shown("nicknameSeparator"));
    QVERIFY(!shown("firstNameField") && !shown("lastNameField") && !shown("cityField"));
    QVERIFY(!shown("findMyRepForm"));
}

// Two of the three name fields are filled and everything else is left blank, which is not enough
// for a search. The tap must bring up the label and must not start a service call.
void tst_FindMyRepScreens::emptyTapShowsTheErrorLabel()
{
    QVERIFY(open("FindMyRepView"));
    // The field is a wrapper whose inner text object is its txt property. The text has to be set
    // on that inner object, as typing would do.
    part("firstNameField")->property("txt").value<QObject*>()->setProperty("text", "Ann");
    part("lastNameField")->property("txt").value<QObject*>()->setProperty("text", "Lee");
    QVERIFY(!shown("errorText"));
    QVERIFY(tap("findButton"));
    QTRY_VERIFY(shown("errorText"));
    QCOMPARE(part("errorText")->property("text").toString(),
             QString("[Enter first name, last name and city together or one or more of the "
                     "remaining fields.]"));
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(h->gateway->requestCount(), 0);
    QCOMPARE(h->directory->hits.size(), 1);
}

// The expected height is the 640 set by open() less the keyboard: 640 - 260 = 380 and 640 - 300 =
// 340. A keyboard height of 0 leaves the full 640.
void tst_FindMyRepScreens::keyboardTakesItsHeight_data()
{
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<qreal>("keyboard");
    QTest::addColumn<qreal>("height");
    QTest::newRow("find my representative, keyboard up") << "FindMyRepView" << 260.0 << 380.0;
    QTest::newRow("find my representative, keyboard closed") << "FindMyRepView" << 0.0 << 640.0;
    QTest::newRow("find a representative, keyboard up") << "FindARepView" << 300.0 << 340.0;
    QTest::newRow("find a representative, keyboard closed") << "FindARepView" << 0.0 << 640.0;
}

// While the soft keyboard is up the screen, and so its scroller, ends above it; when it
// closes the full height comes back. The keyboard's height is set on the screen as the input
// method would report it.
void tst_FindMyRepScreens::keyboardTakesItsHeight()
{
    QFETCH(QString, viewClass);
    QFETCH(qreal, keyboard);
    QFETCH(qreal, height);
    MobileView* screen = open(viewClass);
    QVERIFY(screen);
    // The screen remembers its full height, so it can come back to 640 after the keyboard has gone
    // instead of working from the reduced value.
    QCOMPARE(screen->property("storedHeight").toReal(), 640.0);
    screen->setProperty("keyboardHeight", keyboard);
    QCOMPARE(screen->height(), height);
    QQuickItem* scroller = part("scroller");
    QVERIFY(scroller);
    // Maps the scroller's bottom edge into the screen's coordinates. With a keyboard of 260 that
    // edge must lie at 380, whatever header stands above the scroller.
    QCOMPARE(scroller->mapToItem(screen, QPointF(0, scroller->height())).y(), height);
    screen->setProperty("keyboardHeight", 0.0);
    QCOMPARE(screen->height(), 640.0);
}

// The screen reports no active back action and still shows a back button of its own. Both are
// checked, since one does not follow from the other here.
void tst_FindMyRepScreens::emailScreenHasOnlyItsBackIcon()
{
    MobileView* screen = open("FindMyRepByCustEmailView", {{"firstName", "Ann"}});
    QVERIFY(screen);
    QVERIFY(!screen->isBackActive());
    QVERIFY(shown("backButton"));
    // The back icon on the left of the action bar, the bag on its right.
    QCOMPARE(part("backButton")->parentItem()->objectName(), QString("navBar"));
    QCOMPARE(part("bagIconHolder")->parentItem()->objectName(), QString("actionBar"));
    QCOMPARE(screen->screenName(), QString("find_my_rep_cust_email"));
    // Two blanks must be treated like no input: the error text appears and no request leaves for
    // the gateway.
    part("custEmailField")->property("txt").value<QObject*>()->setProperty("text", "  ");
    QVERIFY(tap("continueButton"));
    QTRY_VERIFY(shown("errorText"));
    QCOMPARE(h->gateway->requestCount(), 0);
}

void tst_FindMyRepScreens::countryValue_data()
{
    QTest::addColumn<QList<MarketVO>>("markets");
    QTest::addColumn<QString>("value");
    QTest::newRow("one blank") << QList<MarketVO>{market("UK", "United Kingdom", {"en"})}
                               << "UnitedKingdom";
    // Only the first blank is taken out, so "Great Britain Isles" becomes "GreatBritain Isles".
    // Replacing all blanks would break this row.
    QTest::newRow("two blanks keep the second")
        << QList<MarketVO>{market("UK", "Great Britain Isles", {"en"})} << "GreatBritain Isles";
    QTest::newRow("market missing") << QList<MarketVO>{market("FR", "France", {"en"})} << "";
    QTest::newRow("language missing")
        << QList<MarketVO>{market("UK", "United Kingdom", {"cy"})} << "";
    // Two entries match both UK and en. The later one decides, so the result is "SecondOne" and
    // not "FirstOne".
    QTest::newRow("the last match")
        << QList<MarketVO>{market("UK", "First One", {"en"}), market("UK", "Second One", {"en"})}
        << "SecondOne";
}

// Calls the static function directly with the fixed pair UK and en, without any screen. In the
// rows that expect an empty value, one half of that pair is absent from the list.
void tst_FindMyRepScreens::countryValue()
{
    QFETCH(QList<MarketVO>, markets);
    QTEST(FindARepByMapPresentationModel::countryValue(markets, "UK", "en"), "value");
}

void tst_FindMyRepScreens::pageAddress_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("address");
    QTest::newRow("https") << MAP_PAGE << "LIVE"
                           << "United Kingdom" << MAP_PAGE + "?country=UnitedKingdom";
    // The first blank goes, then the rest is percent-encoded as UTF-8: ô becomes %C3%B4, the
    // apostrophe %27, & becomes %26 and = becomes %3D. The & in the name therefore cannot start a
    // second query parameter.
    QTest::newRow("encoded") << MAP_PAGE << "LIVE"
                             << "Côte d'Ivoire&x=1"
                             << MAP_PAGE + "?country=C%C3%B4ted%27Ivoire%26x%3D1";
    // An empty display name makes the test offer a list with only France in it. The page address
    // is still built, with nothing after "country=".
    QTest::newRow("no market") << MAP_PAGE << "LIVE"
                               << "" << MAP_PAGE + "?country=";
    QTest::newRow("http refused") << "http://maps.example.com/findRep.html"
                                  << "LIVE"
                                  << "UK"
                                  << "";
    // The same packaged path gives an empty address under LIVE and a usable one under DEMO, as the
    // next row shows; the service mode alone makes the difference.
    QTest::newRow("packaged page only in demonstration") << "assets/web/repAddressMap.html"
                                                         << "LIVE"
                                                         << "UK"
                                                         << "";
    QTest::newRow("packaged page") << "assets/web/repAddressMap.html"
                                   << "DEMO"
                                   << "United Kingdom"
                                   << "qrc:/assets/web/repAddressMap.html?country=UnitedKingdom";
}

void tst_FindMyRepScreens::pageAddress()
{
    QFETCH(QString, setting);
    QFETCH(QString, mode);
    QFETCH(QString, displayName);
    h->setSetting(&AppConfigVO::farGoogleMapUrl, setting);
    h->setSetting(&AppConfigVO::serviceMode, mode);
    launch->markets = {displayName.isEmpty() ? market("FR", "France", {"en"})
                                             : market("UK", displayName, {"en"})};
    auto* pm = h->context->create<FindARepByMapPresentationModel>(this);
    const QString address = pm->pageAddress();
    // A packaged page may be found in the assets folder on disk, and that path differs between
    // machines. In this case only the part after the first question mark is compared.
    if (address.startsWith("file:"))
        QCOMPARE(address.section('?', 1), QString("country=UnitedKingdom"));
    else
        QTEST(address, "address");
}

// Walks through the same stages as openMap() but checks the state between them, so a web view made
// too early or a search button enabled too early fails here.
void tst_FindMyRepScreens::mapBuildsInOrder()
{
    QVERIFY(open("FindARepByMapView"));
    QTRY_VERIFY(m_stores->last() && m_stores->last()->waiting);
    // The store is still waiting at this moment, so no web view may exist yet. The check has to
    // come before reportReady().
    QVERIFY(m_webViews->made().isEmpty());
    QVERIFY(m_stores->last()->reportReady());
    QTRY_COMPARE(m_webViews->made().size(), 1);
    FakeNativeWebView* web = m_webViews->last();
    QVERIFY(web->calls().contains("loadURL " + MAP_PAGE + "?country=UnitedKingdom"));
    QQuickItem* container = part("mapWebView");
    QVERIFY(container);
    const qreal bottom = part("bottomGroup")->height();
    const qreal top = part("mapSearchHeader")->height();
    QVERIFY(top > 0);
    // The web view fills the full width between header and bottom group. With a header 50 high and
    // a bottom group 60 high it would start at y 50 and be 530 high.
    QCOMPARE(QRectF(container->x(), container->y(), container->width(), container->height()),
             QRectF(0, top, 360, 640 - top - bottom));
    QCOMPARE(part("bottomGroup")->y(), 640 - bottom);
    QVERIFY(shown("bottomGroup"));
    QVERIFY(!part("bottomGroup")->isEnabled());
    // All three names must be registered before the page has finished loading, so that a call made
    // during loading finds its handler.
    for (const char* name : {"locationAddress", "locationAddressNotFound", "addressFound"})
        QVERIFY(mapModel()->bridge()->isRegistered(name));
    Q_EMIT web->complete();
    QTRY_VERIFY(part("bottomGroup")->isEnabled());
}

// The page is complete and the button enabled, but no position has been reported. The tap must
// leave the loader closed, the map visible and the gateway without a request.
void tst_FindMyRepScreens::tapBeforeAReportDoesNothing()
{
    QVERIFY(openMap());
    QTRY_VERIFY(part("bottomGroup")->isEnabled());
    QVERIFY(tap("searchButton"));
    QVERIFY(!LoadingManager::isOpen());
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(h->gateway->requestCount(), 0);
    QVERIFY(part("mapWebView")->isVisible());
}

// Sends two reports and then searches, to prove that the later one replaces the earlier. The map
// is hidden while the loader is open and comes back once the results screen has been pushed.
void tst_FindMyRepScreens::searchAroundTheLastReport()
{
    h->gateway->serve(
        "/findRepSocialProfile",
        FakeGateway::Response::json(searchAnswer(
            {{"success", true},
             {"code", "00"},
             {"socialProfile", QJsonArray{QJsonObject{{"acctNr", "7"}, {"frstNm", "Ann"}}}}})));
    QVERIFY(openMap());
    FakeNativeWebView* web = m_webViews->last();
    web->callApp(report(50.1, -1.25, "Leeds"));
    web->callApp(report(51.5, -0.125, "London, UK"));
    QTRY_VERIFY(part("bottomGroup")->isEnabled());
    QVERIFY(tap("searchButton"));
    QVERIFY(LoadingManager::isOpen());
    QVERIFY(!part("mapWebView")->isVisible());
    QCOMPARE(h->model->searchAddress(), QString("London, UK"));
    QTRY_COMPARE(h->gateway->requestCount("/findRepSocialProfile"), 1);
    const QJsonObject geo = h->sent("findRepSocialProfile").value("geoLoc").toObject();
    QCOMPARE(geo.value("latitude").toDouble(), 51.5);
    QCOMPARE(geo.value("longitude").toDouble(), -0.125);
    QTRY_COMPARE(navigator.activeViewClass(), QString("RepResultView"));
    QVERIFY(!LoadingManager::isOpen());
    const QVariantMap data = navigator.activeViewData().toMap();
    QCOMPARE(data.value("type").toString(), QString("FindARep"));
    QCOMPARE(data.value("repSearchMode").toString(), QString("findARepByMap"));
    QCOMPARE(data.value("searchKeyword"), QVariant(QString()));
    QCOMPARE(data.value("isFindARepResult").toBool(), true);
    // The model keeps the coordinates as text, while the request carries them as numbers; both
    // forms are checked against the second report.
    QCOMPARE(h->model->latitude(), QString("51.5"));
    QCOMPARE(h->model->longitude(), QString("-0.125"));
    QVERIFY(part("mapWebView")->isVisible());
}

// The answer counts as successful but its list is empty. It is the empty list that leads to
// FindRepNoResultView, and the map must be visible again behind it.
void tst_FindMyRepScreens::noResultOpensTheNoResultScreen()
{
    h->gateway->serve("/findRepSocialProfile",
                      FakeGateway::Response::json(searchAnswer(
                          {{"success", true}, {"code", "00"}, {"socialProfile", QJsonArray{}}})));
    QVERIFY(openMap());
    m_webViews->last()->callApp(report(51.5, -0.125, "London"));
    QTRY_VERIFY(part("bottomGroup")->isEnabled());
    QVERIFY(tap("searchButton"));
    QTRY_COMPARE(navigator.activeViewClass(), QString("FindRepNoResultView"));
    const QVariantMap data = navigator.activeViewData().toMap();
    QCOMPARE(data.value("repSearchMode").toString(), QString("findARepByMap"));
    QCOMPARE(data.value("searchKeyword"), QVariant(QString()));
    QVERIFY(part("mapWebView")->isVisible());
}

void tst_FindMyRepScreens::failedSearchShowsTheMapAgain_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("transport failure") << 500 << QByteArray("oops");
    QTest::newRow("unreadable answer") << 200 << QByteArray("{not json");
}

void tst_FindMyRepScreens::failedSearchShowsTheMapAgain()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    h->gateway->serve("/findRepSocialProfile", FakeGateway::Response::json(body, status));
    QVERIFY(openMap());
    m_webViews->last()->callApp(report(51.5, -0.125, "London"));
    QTRY_VERIFY(part("bottomGroup")->isEnabled());
    QVERIFY(tap("searchButton"));
    QVERIFY(!part("mapWebView")->isVisible());
    // The two rows fail at different stages, one on the HTTP status and one while reading the
    // body, so either error event is accepted.
    QTRY_VERIFY(h->recorder->contains(AppErrorEvent::NETWORK_FAILURE) ||
                h->recorder->contains(AppErrorEvent::ON_RESULT_ERROR));
    QTRY_VERIFY(part("mapWebView")->isVisible());
    QCOMPARE(navigator.activeViewClass(), QString("FindARepView"));
}

void tst_FindMyRepScreens::pageCallsChecked_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("stored");
    const QString page = MAP_PAGE + "?country=UnitedKingdom";
    QTest::newRow("a good call") << page << report(51.5, -0.125, "London") << true;
    QTest::newRow("wrong origin") << "https://evil.example.com/x.html"
                                  << report(51.5, -0.125, "London") << false;
    QTest::newRow("unknown name") << page
                                  << pageCall("runThis",
                                              QJsonArray{QJsonObject{{"k", 1}, {"B", 2}}, "x"})
                                  << false;
    // The percent and exclamation marks are not in the Base64 alphabet, so decoding already fails.
    // The next row decodes properly and fails one step later, because its content is not JSON.
    QTest::newRow("bad Base64") << page
                                << ScriptBridge::DESKTOP_SCHEME + ScriptBridge::MARKER + "%%%!!"
                                << false;
    QTest::newRow("not JSON") << page
                              << ScriptBridge::DESKTOP_SCHEME + ScriptBridge::MARKER +
                                     QByteArray("not json").toBase64()
                              << false;
    // The number comes as the string "51". It must not be converted silently, so the whole call is
    // ignored.
    QTest::newRow("k not a number")
        << page
        << pageCall("locationAddress", QJsonArray{QJsonObject{{"k", "51"}, {"B", 2}}, "London"})
        << false;
    // Latitude ends at 90 and longitude at -180, so 91 and -180.5 both lie just outside. The whole
    // report is dropped instead of being clamped.
    QTest::newRow("latitude out of range") << page << report(91, 0, "North") << false;
    QTest::newRow("longitude out of range") << page << report(0, -180.5, "West") << false;
    // The limit for the address is 1000 characters: 1001 is refused and the next row's 1000 is
    // stored.
    QTest::newRow("oversized address") << page << report(51.5, 0, QString(1001, 'a')) << false;
    QTest::newRow("longest address") << page << report(51.5, 0, QString(1000, 'a')) << true;
    QTest::newRow("oversized payload") << page << report(51.5, 0, QString(70000, 'a')) << false;
}

// Sets the row's location after openMap(), since that helper leaves the web view on the good page.
// A call is either stored or signalled as ignored exactly once, never both.
void tst_FindMyRepScreens::pageCallsChecked()
{
    QFETCH(QString, location);
    QFETCH(QString, call);
    QFETCH(bool, stored);
    QVERIFY(openMap());
    FakeNativeWebView* web = m_webViews->last();
    web->setLocation(location);
    QSignalSpy ignored(mapModel(), &FindARepByMapPresentationModel::ignored);
    const QStringList before = web->calls();
    web->callApp(call);
    QCOMPARE(mapModel()->hasPosition(), stored);
    QCOMPARE(ignored.count(), stored ? 0 : 1);
    // Nothing goes back to the page.
    QCOMPARE(web->calls(), before);
}

void tst_FindMyRepScreens::screenshots_data()
{
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<QString>("variant");
    // The market code stands at the end of the tag because screenshots() reads it back from there
    // to choose the text direction and the market.
    for (const char* market : {"UK", "AE"}) {
        QTest::addRow("FindMyRepView fixed %s", market) << "FindMyRepView"
                                                        << "fixed";
        QTest::addRow("FindMyRepView form %s", market) << "FindMyRepView"
                                                       << "form";
        QTest::addRow("FindMyRepByCustEmailView %s", market) << "FindMyRepByCustEmailView"
                                                             << "";
        QTest::addRow("FindARepByMapView %s", market) << "FindARepByMapView"
                                                      << "";
    }
}

void tst_FindMyRepScreens::screenshots()
{
    QFETCH(QString, viewClass);
    QFETCH(QString, variant);
    const bool rtl = QString(QTest::currentDataTag()).endsWith("AE");
    // Direction, market and field settings all come before the screen is opened, so that it is
    // laid out with them from the start.
    AppConstants::setIS_RTL(rtl);
    h->config->userVO().marketCode = rtl ? "AE" : "UK";
    if (variant == "form") {
        FieldItemVO name;
        name.name = "lastName";
        name.label = "[Last Name]";
        name.type = "text";
        // Copying the first field carries its type over, so only the name and the label need to be
        // set for the second.
        FieldItemVO phone = name;
        phone.name = "phoneNumber";
        phone.label = "[Phone]";
        h->setSetting(&AppConfigVO::allowFindMyRepByFieldList, 1);
        h->setSetting(&AppConfigVO::findMyRepFieldList, {name, phone});
    }
    if (viewClass == "FindARepByMapView")
        QVERIFY(openMap());
    else
        QVERIFY(open(viewClass));
    // The second row gives "findmyrep_FindMyRepView_form_UK.png". An empty variant is written as
    // "default", so that no two rows share a file.
    const QString name =
        QString("findmyrep_%1_%2_%3.png")
            .arg(viewClass, variant.isEmpty() ? "default" : variant, rtl ? "AE" : "UK");
    QVERIFY(grabSettled(m_view.get()).save(screenshotPath(name)));
}

// The test class is declared in this source file, so its moc output has to be included below the
// class for the Q_OBJECT code to be built.
QTEST_MAIN(tst_FindMyRepScreens)
#include "tst_FindMyRepScreens.moc"
