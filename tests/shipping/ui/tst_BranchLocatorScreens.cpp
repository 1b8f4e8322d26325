/*
 * Checks the branch screens one by one in a test harness whose clock moves only when a test or
 * shows() advances it, so delays and time limits can be met to the millisecond. init() registers
 * the models, starts the harness, fills settings and user, and shows the frame last. A test then
 * pushes a screen, acts through part() or the view's presentation model, and reads the outcome
 * from labels, recorded events, the alert or the fake opener. Positions arrive when a test
 * delivers them to the fake source, which does not exist until the system controller asks for it.
 */
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/controllers/SystemController.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "findrep/FakePositionSource.h"
#include "shell/controllers/ControllerHarness.h"
#include "shell/events/AppEvent.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shipping/model/BranchLocatorModel.h"
#include "support/AssetsCopy.h"
#include "support/FakeUrlOpener.h"
#include "support/FakeWebViewFactory.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QUrlQuery>

#include <functional>

// The four branch screens in the app's frame, offscreen, on the packaged answers of
// demonstration mode, whose last branch here comes without a position, and a fake device
// position.
class tst_BranchLocatorScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void searchByCityShowsTheResults();
    void emptySearchSaysSoAndStartsNothing();
    void offlineSearchOnlyAlerts();
    void deviceSearchLeavesTheSearchLabelEmpty();
    void positionAlerts_data();
    void positionAlerts();
    void mapLinkOpensTheBranchMap();
    void privacyLinks_data();
    void privacyLinks();
    void rowOpensTheDetail();
    void noResultLinksLeaveTheApp();
    void directions_data();
    void directions();
    void screenshots_data();
    void screenshots();

private:
    ViewNavigator* navigator() const { return m_harness->app->viewNavigator(); }
    QQuickItem* part(const QString& name) const;
    QObject* pm() const;
    // The screen of that class is shown and active, past its push transition.
    bool shows(const QString& viewClass);
    bool openSearch();
    bool searchLondon();
    void goOffline();
    // Expected wording is taken from the loaded language resource, so these checks hold when a
    // text is reworded but fail when a screen uses another key.
    QString text(const QString& key) const
    {
        return m_harness->language->languageResourceVO().text(key);
    }

    // Prepared once in initTestCase() and kept for all tests, whereas the members below it are
    // built anew by init().
    std::unique_ptr<AssetsCopy> m_assets;
    std::unique_ptr<ControllerHarness> m_harness;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<FakeUrlOpener> m_opener;
    // The in-app browser's pages are recorded, not loaded.
    std::unique_ptr<FakeWebViewFactory> m_webViews;
    BranchLocatorModel* m_model = nullptr;
    // Set by the factory in init() at the moment the controller asks for a source, and null until
    // then. Tests check it before use, and cleanup() clears it so that it does not point into a
    // harness that is gone.
    FakePositionSource* m_position = nullptr;
};

// The packaged branch answer with the last branch's position and distance taken out.
void tst_BranchLocatorScreens::initTestCase()
{
    m_assets = std::make_unique<AssetsCopy>(QStringLiteral(BEXA_SOURCE_DIR));
    QVERIFY(m_assets->ready());
    QFile packaged(QStringLiteral(BEXA_SOURCE_DIR "/assets/json/getBranchLocator.json"));
    QVERIFY(packaged.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(packaged.readAll()).object();
    QJsonObject answer = root.value("branchLocatorRes").toObject();
    QJsonArray branches = answer.value("branchList").toArray();
    // The edit below addresses the last branch by index 2, and several tests count on three rows.
    QCOMPARE(branches.size(), 3);
    // toObject() and toArray() return copies, so removing the field changes nothing in root by
    // itself. The changed value is put back level by level: branch into list, list into answer,
    // answer into root.
    QJsonObject last = branches.at(2).toObject();
    last.remove("geoLoc");
    branches.replace(2, last);
    answer.insert("branchList", branches);
    root.insert("branchLocatorRes", answer);
    // Goes through the assets copy, so the source file that was read above stays as it is.
    QVERIFY(m_assets->write("json/getBranchLocator.json", QJsonDocument(root).toJson()));
}

void tst_BranchLocatorScreens::init()
{
    m_opener = std::make_unique<FakeUrlOpener>();
    m_webViews = std::make_unique<FakeWebViewFactory>();
    m_harness = std::make_unique<ControllerHarness>();
    // The controller gets a factory instead of a source. The assignment inside the return also
    // keeps the pointer, through which tests deliver a position or set an error.
    m_harness->context->add<SystemController>(
        "systemController", std::make_unique<SystemController>([this](QObject* parent) {
            return m_position = new FakePositionSource(parent);
        }));
    m_model = m_harness->add<BranchLocatorModel>("branchLocatorModel");
    m_harness->add<GlobalViewManager>("globalViewManager");
    m_harness->start();
    // The search behaves differently offline, so the network status must be known before a test
    // begins.
    QVERIFY(m_harness->waitForNetworkStatus());
    AppConfigVO settings;
    settings.serviceMode = "LOCAL";
    settings.brLocatorGoogleMapUrl = "https://maps.example.com/branchLocator.html";
    // Listed out of order on purpose of the check: the places come from sequence, not from the
    // position in the list. Sorted, they give addrLine1Txt, addrLine2Txt, addrZipCd, which is the
    // order of the lines that rowOpensTheDetail() expects.
    settings.branchDetailsAdrrFieldsSeq =
        QVariantList{QVariantMap{{"name", "addrZipCd"}, {"sequence", 3}},
                     QVariantMap{{"name", "addrLine1Txt"}, {"sequence", 1}},
                     QVariantMap{{"name", "addrLine2Txt"}, {"sequence", 2}}};
    FieldItemVO city;
    city.name = "addrCityNm";
    city.type = "addr";
    city.visible = "1";
    city.input_type = "text";
    city.native_display_order = "1";
    // The search form gets this one field.
    settings.findBranchFieldList = {city};
    m_harness->config->setSettings(settings);
    m_harness->config->userVO().marketCode = "UK";
    m_harness->config->userVO().langCode = "en";
    // Size, settings and user are in place before the frame is created, so its first layout
    // already uses them.
    AppConstants::setAppSize(360, 640);
    m_view = m_harness->showFrame();
    QVERIFY(m_view->rootObject());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

// The view goes before the harness, whose app it displays. Text direction and osText are static
// and are put back here, so a failure in the middle of screenshots() or directions() does not
// reach the next test.
void tst_BranchLocatorScreens::cleanup()
{
    AppConstants::setIS_RTL(false);
    Settings::setOverride("osText", QVariant());
    m_view.reset();
    m_harness.reset();
    m_opener.reset();
    m_webViews.reset();
    m_position = nullptr;
}

// Null if there is no active view or no item of that name. Most callers use the result directly,
// so they confirm the screen with shows() first.
QQuickItem* tst_BranchLocatorScreens::part(const QString& name) const
{
    QQuickItem* view = navigator()->activeView();
    return view ? const_cast<QQuickItem*>(findItemNamed(view, name)) : nullptr;
}

// Belongs to the active view, so it changes with the screen and should be fetched again after a
// push. Tests call it by method name through invokeMethod.
QObject* tst_BranchLocatorScreens::pm() const
{
    QQuickItem* view = navigator()->activeView();
    return view ? view->property("presentationModel").value<QObject*>() : nullptr;
}

// Takes the class name and compares object names, which differ in the first letter:
// "BranchLocatorView" becomes "branchLocatorView". The name must not be empty.
bool tst_BranchLocatorScreens::shows(const QString& viewClass)
{
    QString name = viewClass;
    name[0] = name[0].toLower();
    return QTest::qWaitFor([this, name] {
        // Moves the harness clock by 50 ms at each poll; without this a transition that runs on
        // that clock would not finish. Tests that count milliseconds must therefore not call
        // shows() inside the counted span.
        m_harness->time.advance(50);
        QQuickItem* view = navigator()->activeView();
        return view && view->objectName() == name;
    });
}

bool tst_BranchLocatorScreens::openSearch()
{
    navigator()->pushView("BranchLocatorView");
    return shows("BranchLocatorView");
}

// Pushes a new search screen even if one is already open, then searches. The spaces around the
// city are there to show that padded input still leads to a result.
bool tst_BranchLocatorScreens::searchLondon()
{
    if (!openSearch())
        return false;
    // The return value is not used: if the method could not be called, the result screen would not
    // appear and the wait below would fail.
    QMetaObject::invokeMethod(pm(), "getGeolocationInfo", Q_ARG(QString, "  London "),
                              Q_ARG(QString, ""));
    return shows("BranchSearchResultView");
}

// Stops the gateway and then announces a network change, which makes the app look again. The
// recorder is cleared in between, so what it holds afterwards stems from this change.
void tst_BranchLocatorScreens::goOffline()
{
    m_harness->gateway.stop();
    m_harness->recorder->clear();
    m_harness->notifier->notify();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(!m_harness->network->hasNetworkConnection());
}

void tst_BranchLocatorScreens::searchByCityShowsTheResults()
{
    QVERIFY(openSearch());
    QCOMPARE(part("lblViewTitle")->property("text").toString(),
             QString(text("branch_locator_title_txt")));
    QVERIFY(part("mobileForm"));
    QVERIFY(searchLondon());
    // The result screen alone does not prove that the search has ended: no service may be marked
    // as running and the loading display must be closed.
    QCOMPARE(m_model->currentService(), QString());
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(part("lblViewTitle")->property("text").toString(), QString("[Results] (3)"));
    QCOMPARE(part("listHeader")->property("text").toString(), QString("1-50 [kms.] (3)"));
    QCOMPARE(part("searchLabel")->property("text").toString(),
             QString("Westminster, London SW1A 1AA, UK"));
    QTRY_VERIFY(part("branchList")->property("count").toInt() == 3);
    QList<QQuickItem*> rows;
    // A std::function, because the lambda calls itself to walk down the item tree. It meets the
    // rows in tree order, so they are sorted by y before they are addressed by index.
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (item->objectName() == "branchRow")
            rows.append(item);
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(part("branchList"));
    std::sort(rows.begin(), rows.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    // Guards the three index accesses that follow.
    QCOMPARE(rows.size(), 3);
    const auto label = [](QQuickItem* row, const QString& name) {
        return const_cast<QQuickItem*>(findItemNamed(row, name));
    };
    QCOMPARE(label(rows[0], "distanceLabel")->property("text").toString(),
             QString("3 [kms.] [Distance]"));
    QCOMPARE(label(rows[0], "cityLabel")->property("text").toString(),
             QString("London, Greater London"));
    // A branch without a province shows the city alone, with no comma.
    QCOMPARE(label(rows[1], "cityLabel")->property("text").toString(), QString("Camden"));
    // The last branch lost its geoLoc in initTestCase(). It still gets a row, but its distance
    // label is hidden.
    QVERIFY(!label(rows[2], "distanceLabel")->isVisible());
}

// Input of nothing but spaces counts as empty. It raises one validation error and one alert, and
// no call leaves the model.
void tst_BranchLocatorScreens::emptySearchSaysSoAndStartsNothing()
{
    QVERIFY(openSearch());
    // Opening the screen may have raised events of its own; from here on the recorder holds the
    // search's.
    m_harness->recorder->clear();
    QMetaObject::invokeMethod(pm(), "getGeolocationInfo", Q_ARG(QString, "   "),
                              Q_ARG(QString, ""));
    QCOMPARE(m_harness->recorder->count(ViewEvent::FIELD_VALIDATION_ERROR), 1);
    QVERIFY(AlertManager::isOpen());
    // Only the end of the message is compared, which leaves room for something in front of the
    // text.
    QVERIFY(AlertManager::alertPopup()->property("message").toString().endsWith(
        text("find_rep_error_wrong_fields")));
    QVERIFY(!m_model->hasCallsOut());
    QVERIFY(!LoadingManager::isOpen());
}

// The network goes before the screen is opened, which shows that the search screen itself still
// opens offline. A filled-in city then gives the connection alert, and neither a call nor the
// loading display is started.
void tst_BranchLocatorScreens::offlineSearchOnlyAlerts()
{
    goOffline();
    QVERIFY(openSearch());
    QMetaObject::invokeMethod(pm(), "getGeolocationInfo", Q_ARG(QString, "London"),
                              Q_ARG(QString, ""));
    QVERIFY(AlertManager::isOpen());
    QVERIFY(AlertManager::alertPopup()->property("message").toString().endsWith(
        text("orders_no_connection_subtext")));
    QVERIFY(!m_model->hasCallsOut());
    QVERIFY(!LoadingManager::isOpen());
}

void tst_BranchLocatorScreens::deviceSearchLeavesTheSearchLabelEmpty()
{
    // An address left by an earlier search shows two things at the end: the label ignores it after
    // a search by position, and the model keeps it.
    m_model->setSearchAddress("An earlier search");
    QVERIFY(openSearch());
    QVERIFY(QMetaObject::invokeMethod(part("currentLocationButton"), "clicked"));
    QVERIFY(LoadingManager::isOpen());
    // The source starts 500 ms after the tap. At 499 it may not even exist, hence the two-part
    // condition; one more millisecond must start it, and exactly once.
    m_harness->time.advance(499);
    QVERIFY(!m_position || m_position->starts == 0);
    m_harness->time.advance(1);
    QVERIFY(m_position && m_position->starts == 1);
    // Nothing arrives by itself from the fake source; the result screen depends on this delivery.
    m_position->deliver(51.501, -0.125);
    QVERIFY(shows("BranchSearchResultView"));
    QCOMPARE(part("searchLabel")->property("text").toString(), QString());
    QCOMPARE(m_model->searchAddress(), QString("An earlier search"));
}

// Two ways to get no position, an error reported by the source and silence until the time limit,
// lead to the same text.
void tst_BranchLocatorScreens::positionAlerts_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("key");
    QTest::newRow("muted") << "muted"
                           << "find_rep_gps_muted";
    QTest::newRow("no fix within 60 s") << "timeout"
                                        << "find_rep_gps_muted";
}

void tst_BranchLocatorScreens::positionAlerts()
{
    QFETCH(QString, how);
    QFETCH(QString, key);
    QVERIFY(openSearch());
    QVERIFY(QMetaObject::invokeMethod(part("currentLocationButton"), "clicked"));
    // After 10 ms the source exists but has not started, so the error is in place in time. The
    // remaining 490 ms complete the 500 of the delay.
    if (how == "muted") {
        m_harness->time.advance(10);
        QVERIFY(m_position);
        m_position->currentError = QGeoPositionInfoSource::AccessError;
    }
    // For the time limit the clock jumps 60,500 ms: 500 until the start, then the 60 seconds in
    // which no position is delivered.
    m_harness->time.advance(how == "muted" ? 490 : 500 + 60'000);
    QVERIFY(AlertManager::isOpen());
    QVERIFY(AlertManager::alertPopup()->property("message").toString().endsWith(text(key)));
    QVERIFY(!LoadingManager::isOpen());
    // The alert does not replace the screen, so the customer can still search by city.
    QCOMPARE(navigator()->activeViewClass(), QString("BranchLocatorView"));
}

// Follows the link from the results to the request for the in-app browser. The request is read
// from the recorded event, whose title repeats that of the result screen.
void tst_BranchLocatorScreens::mapLinkOpensTheBranchMap()
{
    QVERIFY(searchLondon());
    m_harness->recorder->clear();
    QVERIFY(QMetaObject::invokeMethod(part("mapLink"), "clicked"));
    const QList<Event> browsers = m_harness->recorder->events(InAppBrowserEvent::OPEN_BROWSER);
    QCOMPARE(browsers.size(), 1);
    const Event& request = browsers.first();
    QCOMPARE(request.field(InAppBrowserEvent::TITLE).toString(), QString("[Results] (3)"));
    const QUrl page(request.field(InAppBrowserEvent::URL).toString());
    // The query is cut off here and checked value by value below, so the order of its parameters
    // does not matter.
    QCOMPARE(page.adjusted(QUrl::RemoveQuery).toString(),
             QString("https://maps.example.com/branchLocator.html"));
    const QUrlQuery query(page);
    // Fully decoded, as the separators may be percent-encoded in the address. There are two pairs
    // for three branches: the one without a position is left out, while the title still counts 3.
    QCOMPARE(query.queryItemValue("latLong", QUrl::FullyDecoded),
             QString("51.4975|-0.1357,51.5362|-0.1404"));
    QCOMPARE(query.queryItemValue("language"), QString("en"));
    QCOMPARE(request.field(InAppBrowserEvent::HAS_FOOTER).toBool(), true);
    QCOMPARE(request.field(InAppBrowserEvent::SHOW_DASHBOARD).toBool(), false);
    QCOMPARE(request.field(InAppBrowserEvent::FOOTER_TEXT).toString(),
             text("branch_locator_map_footer_txt"));
    QCOMPARE(request.field(InAppBrowserEvent::VIEW_PAGE_NAME).toString(), QString());
}

void tst_BranchLocatorScreens::privacyLinks_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("link");
    QTest::newRow("privacy online") << true << "privacyLink";
    QTest::newRow("privacy offline") << false << "privacyLink";
    QTest::newRow("map provider online") << true << "googlePrivacyLink";
    QTest::newRow("map provider offline") << false << "googlePrivacyLink";
}

void tst_BranchLocatorScreens::privacyLinks()
{
    QFETCH(bool, online);
    QFETCH(QString, link);
    QVERIFY(searchLondon());
    // After the search, because an offline search would end in an alert and not reach the screen
    // that has the links.
    if (!online)
        goOffline();
    m_harness->recorder->clear();
    QVERIFY(QMetaObject::invokeMethod(part(link), "clicked"));
    const bool privacy = link == "privacyLink";
    // The privacy event is raised offline too; what the missing connection holds back is the
    // browser. So online gives one browser request and no alert, offline an alert and no request.
    QCOMPARE(m_harness->recorder->count(AppEvent::OPEN_PRIVACY_STATEMENTS), privacy ? 1 : 0);
    const QList<Event> browsers = m_harness->recorder->events(InAppBrowserEvent::OPEN_BROWSER);
    QCOMPARE(browsers.size(), online ? 1 : 0);
    QCOMPARE(AlertManager::isOpen(), !online);
    // The address and page name checked below are those of the map provider's link, which needs a
    // connection to open a page.
    if (!online || privacy)
        return;
    QCOMPARE(browsers.first().field(InAppBrowserEvent::URL).toString(),
             text("global_google_privacy_url"));
    QCOMPARE(browsers.first().field(InAppBrowserEvent::VIEW_PAGE_NAME).toString(),
             QString("Help:Google Privacy Statement"));
}

void tst_BranchLocatorScreens::rowOpensTheDetail()
{
    QVERIFY(searchLondon());
    QTRY_VERIFY(part("branchList")->property("count").toInt() == 3);
    QQuickItem* row = part("branchRow");
    QVERIFY(row);
    // Passes the row's own branch, the value from which the detail screen is filled.
    QVERIFY(QMetaObject::invokeMethod(row, "itemClick", Q_ARG(QVariant, row->property("branch"))));
    QVERIFY(shows("BranchDetailView"));
    QCOMPARE(part("lblViewTitle")->property("text").toString(),
             QString(text("branch_details_title_txt")));
    QCOMPARE(part("branchName")->property("text").toString(), QString("Bexa Westminster Branch"));
    QCOMPARE(part("locationLine")->property("text").toString(), QString("London"));
    // Lines follow the sequence numbers set in init(): 1 the street, 2 the floor, 3 the code. Each
    // ends with a line break, the last one included.
    QCOMPARE(part("addressBlock")->property("text").toString(),
             QString("12 Victoria Street\nSecond Floor\nSW1H 0NB\n"));
    // Back rebuilds the result screen from its push data.
    QVERIFY(QMetaObject::invokeMethod(part("backButton"), "clicked"));
    QVERIFY(shows("BranchSearchResultView"));
    QTRY_COMPARE(part("branchList")->property("count").toInt(), 3);
}

void tst_BranchLocatorScreens::noResultLinksLeaveTheApp()
{
    navigator()->pushView("BranchSearchNoResultView");
    // Gives the push transition a full second of harness time before the screen is looked for.
    m_harness->time.advance(1000);
    QVERIFY(shows("BranchSearchNoResultView"));
    QCOMPARE(part("lblViewTitle")->property("text").toString(),
             QString(text("find_rep_no_results")));
    QVERIFY(QMetaObject::invokeMethod(part("phoneLink"), "clicked"));
    QCOMPARE(m_opener->last(), QUrl("tel:0800123456"));
    QVERIFY(QMetaObject::invokeMethod(part("webLink"), "clicked"));
    QCOMPARE(m_opener->last(), QUrl(text("about_app_link")));
    // Two taps, two addresses: neither link opens anything twice.
    QCOMPARE(m_opener->opened().size(), 2);
}

// The same two points go to a different map service depending on osText, each with its own
// parameter for public transport.
void tst_BranchLocatorScreens::directions_data()
{
    QTest::addColumn<QString>("osText");
    QTest::addColumn<QString>("address");
    QTest::newRow("iOS") << "iPhone OS 16.1"
                         << "https://maps.apple.com/?saddr=51.501,-0.125&daddr=51.4975,-0.1357"
                            "&dirflg=r";
    QTest::newRow("other") << "Linux 6.1"
                           << "https://maps.google.com/?saddr=51.501,-0.125&daddr=51.4975,-0.1357"
                              "&zoom=12&directionsmode=transit";
}

void tst_BranchLocatorScreens::directions()
{
    QFETCH(QString, osText);
    QFETCH(QString, address);
    // Set before any screen is opened, so whatever reads it during the test finds the same
    // platform.
    Settings::setOverride("osText", osText);
    QVERIFY(searchLondon());
    QTRY_VERIFY(part("branchRow"));
    QQuickItem* row = part("branchRow");
    QVERIFY(QMetaObject::invokeMethod(row, "itemClick", Q_ARG(QVariant, row->property("branch"))));
    QVERIFY(shows("BranchDetailView"));
    QVERIFY(QMetaObject::invokeMethod(part("directionsButton"), "clicked"));
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->property("title").toString(),
             text("branch_details_btn1_txt"));
    // Answers the alert, which starts the position request. Its 500 ms delay is the one seen in
    // the search by position, so the clock has to pass it before a position is delivered.
    QVERIFY(QMetaObject::invokeMethod(AlertManager::alertPopup(), "pressButton"));
    m_harness->time.advance(500);
    QVERIFY(m_position);
    m_position->deliver(51.501, -0.125);
    // The device's point comes first and the branch's second. Swapping them would still give a
    // valid address, but for the way back.
    QCOMPARE(m_opener->last(), QUrl(address));
    // The position is also kept in the model, as text. The app stays on the detail screen while
    // the device opens the map.
    QCOMPARE(m_model->deviceLatitude(), QString("51.501"));
    QCOMPARE(navigator()->activeViewClass(), QString("BranchDetailView"));
}

void tst_BranchLocatorScreens::screenshots_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_BranchLocatorScreens::screenshots()
{
    QFETCH(bool, rightToLeft);
    // Set before the first branch screen is pushed, so they are built in the right direction;
    // cleanup() turns it off again.
    AppConstants::setIS_RTL(rightToLeft);
    // Names the picture file only. The user's market stays the UK that init() set, so the AE
    // pictures show the same English content mirrored.
    const QString market = rightToLeft ? "AE" : "UK";
    // Lets a second of harness time pass and waits for the scene to rest, so no picture catches a
    // transition. For "results" in the AE row the file is branch-results-AE.png. A failed check
    // leaves this lambda, and the remaining pictures are still attempted.
    const auto shoot = [&](const QString& name) {
        m_harness->time.advance(1000);
        QVERIFY(waitUntilSettled(m_view.get()));
        const QImage shot = m_view->grabWindow();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(screenshotPath(QStringLiteral("branch-%1-%2.png").arg(name, market))));
    };
    QVERIFY(openSearch());
    shoot("search");
    QMetaObject::invokeMethod(pm(), "getGeolocationInfo", Q_ARG(QString, "London"),
                              Q_ARG(QString, ""));
    QVERIFY(shows("BranchSearchResultView"));
    shoot("results");
    QTRY_VERIFY(part("branchRow"));
    QQuickItem* row = part("branchRow");
    QVERIFY(QMetaObject::invokeMethod(row, "itemClick", Q_ARG(QVariant, row->property("branch"))));
    QVERIFY(shows("BranchDetailView"));
    shoot("detail");
    // Pushed directly, because the packaged answer has branches and a search would not lead to
    // this screen.
    navigator()->pushView("BranchSearchNoResultView");
    QVERIFY(shows("BranchSearchNoResultView"));
    shoot("no-result");
}

QTEST_MAIN(tst_BranchLocatorScreens)
#include "tst_BranchLocatorScreens.moc"
