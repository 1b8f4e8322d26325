/*
 * Loads a map page into the app's map search screen on a real web view and checks that the
 * position the page reports is the one sent in the search request. The page passes its report by
 * navigating to a custom-scheme address, the presentation model keeps position and address, and a
 * search turns them into a request that the harness's fake gateway records. Beans are registered
 * before the harness starts, and settings and assets are in place before the screen is built. A
 * web view that is missing or loads nothing skips the test, while a loaded page that stays silent
 * fails it.
 */
#include "controls/utils/ScriptBridge.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "findrep/FindRepHarness.h"
#include "findrep/model/presentation/FindARepByMapPresentationModel.h"
#include "launch/model/ILaunchModel.h"
#include "platform/web/WebEngineSetup.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

namespace {
// The stored market list: the user's market, whose name has a blank.
class FakeLaunch : public Bean, public ILaunchModel {
public:
    // Filled by the test when the bean is registered; marketList() hands out a reference to this
    // very list, so it has to live as long as the bean.
    QList<MarketVO> markets;
    void getData() override {}
    void resetModel() override {}
    void loadCountryList() override {}
    const QList<MarketVO>& marketList() const override { return markets; }
    void setDeviceCountry(const QString&) override {}
};

// The blank in the display name matters: the last address check of the packaged page test expects
// it back unchanged.
MarketVO ukMarket()
{
    MarketVO record;
    record.marketCd = "UK";
    record.marketDisplayName = "United Kingdom";
    LanguageVO language;
    language.langCd = "en";
    record.languages.append(language);
    return record;
}

// A map page that reports one position and its address through the bridge once loaded.
const QByteArray PAGE = R"(<!DOCTYPE html>
<html><body>map
<script>
window.addEventListener("load", function () {
  var call = { method: "locationAddress", arguments: [{ k: 53.8, B: -1.55 }, "Leeds, UK"] };
  window.setTimeout(function () {
    window.location.href = "tuoba:[SWVData]" + btoa(JSON.stringify(call));
  }, 0);
});
</script></body></html>)";

// Compiles a tiny component that imports the web engine module and returns the QML error text, or
// an empty string when the import resolves. No page is loaded here, so an engine that is installed
// but cannot run passes this probe and is caught later by the page load wait.
QString webEngineUnavailable(QQmlEngine& engine)
{
    QQmlComponent probe(&engine);
    probe.setData("import QtQuick\nimport QtWebEngine\nItem {}\n", QUrl());
    return probe.isError() ? probe.errorString().trimmed() : QString();
}
} // namespace

// The map search on the real desktop web view with a local page whose script calls the app:
// the reported position is what the search sends. Skipped, saying why, where Qt WebEngine
// cannot run.
class tst_FindARepByMapWebEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageReportSearchedAround();
    void packagedPageReportsItsCentreAndATap_data();
    void packagedPageReportsItsCentreAndATap();
};

void tst_FindARepByMapWebEngine::pageReportSearchedAround()
{
    FindRepHarness h;
    NetworkManager* network = nullptr;
    FakeNetworkChangeNotifier* notifier = nullptr;
    ViewNavigator navigator;
    // Loopback address, so the network probe never leaves the machine.
    Settings::setOverride("networkProbeUrl", QString("http://127.0.0.1:9/probe"));
    // Has to be assigned before start(), because the view manager registered here is fetched from
    // the context right after it.
    h.moreBeans = [&](Context& c) {
        auto changes = std::make_unique<FakeNetworkChangeNotifier>();
        notifier = changes.get();
        network = c.add<NetworkManager>("networkManager",
                                        std::make_unique<NetworkManager>(std::move(changes)));
        c.add<GlobalViewManager>("globalViewManager");
    };
    QVERIFY(h.start());
    h.context->get<GlobalViewManager>()->setViewNavigator(&navigator);
    navigator.setFirstView("FindARepView");
    h.writeAsset("web/testMap.html", PAGE);
    h.setSetting(&AppConfigVO::serviceMode, "DEMO");
    // Points at the page written just above; the file name in both lines must stay the same.
    h.setSetting(&AppConfigVO::farGoogleMapUrl, "assets/web/testMap.html");
    // A successful answer with an empty list is enough, since the test examines the request and
    // not the results.
    h.gateway->serve("/findRepSocialProfile",
                     FakeGateway::Response::json(searchAnswer(
                         {{"success", true}, {"code", "00"}, {"socialProfile", QJsonArray{}}})));

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    h.context->attach(view.engine());
    view.resize(360, 640);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QString unavailable = webEngineUnavailable(*view.engine());
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Qt WebEngine cannot run here: ") + unavailable));

    QQmlComponent component(view.engine(),
                            ScreenRegistry::instance().resolve("FindARepByMapView").url);
    // Creation is split in two so that the parent and size are set before completeCreate()
    // finishes the bindings and runs the completion handlers.
    QPointer<MobileView> screen =
        qobject_cast<MobileView*>(component.beginCreate(view.engine()->rootContext()));
    QVERIFY2(screen, qPrintable(component.errorString()));
    screen->setParentItem(view.contentItem());
    screen->setSize(QSizeF(360, 640));
    component.completeCreate();
    // value() yields null when the property is missing or holds another type, hence the check
    // before use.
    auto* pm = screen->property("presentationModel").value<FindARepByMapPresentationModel*>();
    QVERIFY(pm);
    if (!QTest::qWaitFor([pm] { return pm->pageLoaded(); }, 30000))
        QSKIP("Qt WebEngine started but did not load the local page within 30 s here");
    // The page sends its report from a timer started in its load handler, so the position can
    // arrive after pageLoaded() turns true. From here on a timeout is a failure, not a skip.
    QVERIFY(QTest::qWaitFor([pm] { return pm->hasPosition(); }, 10000));
    QCOMPARE(pm->reportedAddress(), QString("Leeds, UK"));
    pm->search();
    QTRY_COMPARE(h.gateway->requestCount("/findRepSocialProfile"), 1);
    // The page's k of 53.8 must come out as latitude and its B of -1.55 as longitude, after the
    // trip through JSON, base64 and the bridge.
    const QJsonObject geo = h.sent("findRepSocialProfile").value("geoLoc").toObject();
    QCOMPARE(geo.value("latitude").toDouble(), 53.8);
    QCOMPARE(geo.value("longitude").toDouble(), -1.55);
    screen->tearDownView();
    // setParentItem() sets a visual parent, not an owner, so the screen is deleted by hand while
    // the view and its engine still exist.
    delete screen;
    LoadingManager::hideBusyLoader();
    Settings::setOverride("networkProbeUrl", QVariant());
}

// Qt Test calls this first and runs the test once per row. The rows differ in layout direction
// alone: the UK market is used in both, so the expected address is the same.
void tst_FindARepByMapWebEngine::packagedPageReportsItsCentreAndATap_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

// The packaged page of demonstration mode draws its map around the demonstration position and
// reports that centre once loaded, so the search button searches there before any tap; a tap
// then reports the tapped point.
void tst_FindARepByMapWebEngine::packagedPageReportsItsCentreAndATap()
{
    QFETCH(bool, rtl);
    FindRepHarness h;
    ViewNavigator navigator;
    Settings::setOverride("networkProbeUrl", QString("http://127.0.0.1:9/probe"));
    h.moreBeans = [](Context& c) {
        c.add<NetworkManager>("networkManager", std::make_unique<NetworkManager>(
                                                    std::make_unique<FakeNetworkChangeNotifier>()));
        c.add<GlobalViewManager>("globalViewManager");
        c.add<FakeLaunch>("launchModel")->markets = {ukMarket()};
    };
    QVERIFY(h.start());
    h.context->get<GlobalViewManager>()->setViewNavigator(&navigator);
    navigator.setFirstView("FindARepView");
    h.gateway->serve("/findRepSocialProfile",
                     FakeGateway::Response::json(searchAnswer(
                         {{"success", true}, {"code", "00"}, {"socialProfile", QJsonArray{}}})));
    // Makes the asset path below resolve to the page in the source tree instead of one written by
    // the test.
    qputenv("BEXA_ASSETS_DIR", BEXA_SOURCE_DIR "/assets");
    h.setSetting(&AppConfigVO::serviceMode, "DEMO");
    h.setSetting(&AppConfigVO::farGoogleMapUrl, "assets/web/repAddressMap.html");
    AppConstants::setAppSize(360, 640);
    // Set before the screen is created, so that it is built in the direction under test.
    AppConstants::setIS_RTL(rtl);

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    h.context->attach(view.engine());
    view.resize(360, 640);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QString unavailable = webEngineUnavailable(*view.engine());
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Qt WebEngine cannot run here: ") + unavailable));
    QQmlComponent component(view.engine(),
                            ScreenRegistry::instance().resolve("FindARepByMapView").url);
    QPointer<MobileView> screen =
        qobject_cast<MobileView*>(component.beginCreate(view.engine()->rootContext()));
    QVERIFY2(screen, qPrintable(component.errorString()));
    screen->setParentItem(view.contentItem());
    screen->setSize(QSizeF(360, 640));
    component.completeCreate();
    auto* pm = screen->property("presentationModel").value<FindARepByMapPresentationModel*>();
    QVERIFY(pm);
    if (!QTest::qWaitFor([pm] { return pm->pageLoaded(); }, 30000))
        QSKIP("Qt WebEngine started but did not load the packaged page within 30 s here");
    QVERIFY(QTest::qWaitFor([pm] { return pm->hasPosition(); }, 10000));
    // No tap has happened yet, so the prefix proves that the page reported its centre by itself.
    QVERIFY2(pm->reportedAddress().startsWith("Map centre, "), qPrintable(pm->reportedAddress()));
    const QQuickItem* button = findItemNamed(screen, "searchButton");
    QVERIFY(button && button->isVisible() && button->isEnabled());
    // Clicks through the window rather than calling search(), so the button must also be reachable
    // in both layout directions.
    QTest::mouseClick(&view, Qt::LeftButton, {}, sceneCentre(button));
    QTRY_COMPARE(h.gateway->requestCount("/findRepSocialProfile"), 1);
    const QJsonObject geo = h.sent("findRepSocialProfile").value("geoLoc").toObject();
    QCOMPARE(geo.value("latitude").toDouble(), 51.501);
    QCOMPARE(geo.value("longitude").toDouble(), -0.125);
    // The tap below needs the web view on screen again after the search.
    QTRY_VERIFY(pm->webViewShown());

    const QQuickItem* web = findItemNamed(screen, "mapWebView");
    QVERIFY(web);
    // The page's own layout and script run after the load completes.
    QVERIFY(QTest::qWaitFor(
        [&] {
            // An early click can be lost, so each attempt clicks again and waits 700 ms, for up to
            // 15 s. The offset of 20 to the right and 20 up keeps the tap away from the centre
            // already reported.
            QTest::mouseClick(&view, Qt::LeftButton, {}, sceneCentre(web) + QPoint(20, -20));
            return QTest::qWaitFor([pm] { return pm->reportedAddress().startsWith("Map point, "); },
                                   700);
        },
        15000));
    // The market's name reads with its blank, though the page is given it without.
    QCOMPARE(pm->reportedAddress(), QString("Map point, United Kingdom"));
    // The direction is part of the file name, so the second row does not overwrite the first
    // picture.
    QVERIFY(view.grabWindow().save(screenshotPath(
        QString("findmyrep_FindARepByMapView_packaged_%1.png").arg(rtl ? "AE" : "UK"))));
    screen->tearDownView();
    delete screen;
    LoadingManager::hideBusyLoader();
    // The direction is static state shared by the whole process and would otherwise carry over
    // into later tests.
    AppConstants::setIS_RTL(false);
    Settings::setOverride("networkProbeUrl", QVariant());
}

int main(int argc, char* argv[])
{
    // Must run before the application object exists, as Qt WebEngine needs its process-wide setup
    // done by then.
    WebEngineSetup::prepareProcess();
    QGuiApplication app(argc, argv);
    tst_FindARepByMapWebEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FindARepByMapWebEngine.moc"
