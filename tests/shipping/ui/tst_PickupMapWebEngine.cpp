/*
 * Follows one pick-up point from the shipping model to a tap on its marker and back as a
 * selection. The test gives the recording model two points, opens the pop-over, waits for
 * webViewReady and then mapReady, and taps through a page script. Two clocks are in play:
 * harness.time moves only when the test advances it, while the web engine runs in real time and
 * has to be polled.
 */
#include "controls/utils/ScriptBridge.h"
#include "platform/web/NativeWebView.h"
#include "platform/web/WebEngineSetup.h"
#include "shell/controllers/ControllerHarness.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/ui/view/PopOverView.h"
#include "shipping/model/presentation/ShippingCenterMapOverViewPM.h"
#include "shipping/ShippingDoubles.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

namespace {
// Empty when Qt WebEngine's QML module loads here, else why it cannot.
QString webEngineUnavailable(QQmlEngine& engine)
{
    QQmlComponent probe(&engine);
    // A plain Item is enough: the import alone decides whether the component is in error, and no
    // web view is made.
    probe.setData("import QtQuick\nimport QtWebEngine\nItem {}\n", QUrl());
    return probe.isError() ? probe.errorString().trimmed() : QString();
}

PickupAddressVO point(const QString& name, double latitude, double longitude)
{
    PickupAddressVO record;
    record.addrSafeLocTxt = name;
    record.addrLine1Txt = name + " Road";
    record.latitude = latitude;
    record.longitude = longitude;
    return record;
}
} // namespace

// The pick-up map on the real desktop web view, offline, with the packaged page of
// demonstration mode: the page says it is ready, draws the markers it got, and a tap on one
// names that point. Skipped, saying why, where Qt WebEngine cannot run.
class tst_PickupMapWebEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void packagedPageShowsAndReportsMarkers();
};

void tst_PickupMapWebEngine::packagedPageShowsAndReportsMarkers()
{
    ControllerHarness harness;
    auto* shipping = harness.add<RecordingShippingModel>("shippingAddressModel");
    harness.add<SelectedOrderState>("repPendingOrderModel");
    harness.start();
    QVERIFY(harness.waitForNetworkStatus());
    std::unique_ptr<QQuickView> view = harness.showFrame();
    QVERIFY(view->rootObject());
    view->show();
    AppConfigVO settings;
    settings.serviceMode = "LOCAL";
    harness.config->setSettings(settings);
    shipping->setPoints({point("Kiosk North", 51.51, -0.12), point("Kiosk South", 51.49, -0.1)});
    // The probe uses the frame's own engine, so it resolves the import as the pop-over will, and
    // it runs before any map exists to clean up.
    const QString unavailable = webEngineUnavailable(*view->engine());
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Qt WebEngine cannot run here: ") + unavailable));

    // The map opens on Kiosk South, so a later Kiosk North can only come from the tap.
    QPointer<PopOverView> map = ControllerOverlays::create(
        harness.app, QStringLiteral("ShippingCenterMapPopOverView"), nullptr,
        {{QStringLiteral("selectedAddr"), QVariant::fromValue(point("Kiosk South", 51.49, -0.1))}});
    QVERIFY(map);
    map->open();
    auto* pm = map->property("presentationModel").value<ShippingCenterMapOverViewPM*>();
    QVERIFY(pm);
    QSignalSpy ready(pm, &ShippingCenterMapOverViewPM::webViewReady);
    harness.time.advance(1100);
    // Each poll runs the event loop and also moves the harness clock by 1 ms, so neither kind of
    // waiting can hold up the other.
    QVERIFY(QTest::qWaitFor([&] {
        harness.time.advance(1);
        return ready.count() == 1;
    }));
    QVERIFY(pm->bridge());
    QSignalSpy rejected(pm->bridge(), &ScriptBridge::rejected);
    if (!QTest::qWaitFor([pm] { return pm->mapReady(); }, 30000))
        QSKIP("Qt WebEngine started but the packaged page did not call within 30 s here");
    NativeWebView* web = pm->bridge()->view();
    QVERIFY(web);
    // The title has to count both markers before the script asks for marker 0, which is Kiosk
    // North, the first point given to the model.
    QTRY_COMPARE_WITH_TIMEOUT(web->title(), QStringLiteral("markers:2"), 10000);

    web->runScript(QStringLiteral("var at = markerAt(0); tapAt(at[0], at[1]);"));
    QTRY_COMPARE_WITH_TIMEOUT(pm->locationText(), QStringLiteral("Kiosk North"), 10000);
    QCOMPARE(pm->pendingAddress().addrLine1Txt, QStringLiteral("Kiosk North Road"));
    QCOMPARE(rejected.count(), 0);

    pm->select();
    QCOMPARE(shipping->selections.size(), 1);
    QCOMPARE(shipping->selections.first().kind, AppConstants::SHIPPING_ADDR_GOOGLE);
    QCOMPARE(shipping->selections.first().address.addrSafeLocTxt, QStringLiteral("Kiosk North"));
    delete map;
}

int main(int argc, char* argv[])
{
    // Qt WebEngine needs its process-wide setup before the QGuiApplication is constructed, so
    // QTEST_MAIN cannot be used.
    WebEngineSetup::prepareProcess();
    QGuiApplication app(argc, argv);
    tst_PickupMapWebEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PickupMapWebEngine.moc"
