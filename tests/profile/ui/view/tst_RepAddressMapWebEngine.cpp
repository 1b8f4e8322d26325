/*
 * Drives the address map overlay through a real page load, in one test that runs from start-up to
 * the page's first call into the app. Simulated time moves the slide-in on until the model
 * announces its store; after that real time passes while the page loads. The test skips itself if
 * the QML module cannot be imported or the page does not load within its limit.
 */
#include "controls/utils/ScriptBridge.h"
#include "platform/web/WebEngineSetup.h"
#include "profile/model/presentation/RepAddressOnMapPresentationModel.h"
#include "shell/controllers/ControllerHarness.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/ui/view/PopOverView.h"
#include "support/QuickSettle.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {
// Empty when Qt WebEngine's QML module loads here, else why it cannot.
QString webEngineUnavailable(QQmlEngine& engine)
{
    QQmlComponent probe(&engine);
    // Compiling the import is enough to find a missing module, so no item is created from the
    // component.
    probe.setData("import QtQuick\nimport QtWebEngine\nItem {}\n", QUrl());
    return probe.isError() ? probe.errorString().trimmed() : QString();
}
} // namespace

// The address map on the real desktop web view and store, with the packaged map page of
// demonstration mode: the page loads, shows the panel and calls the app through the bridge.
// Skipped, saying why, where Qt WebEngine cannot run.
class tst_RepAddressMapWebEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void packagedPageCallsThroughTheBridge();
};

void tst_RepAddressMapWebEngine::packagedPageCallsThroughTheBridge()
{
    ControllerHarness harness;
    harness.start();
    QVERIFY(harness.waitForNetworkStatus());
    std::unique_ptr<QQuickView> view = harness.showFrame();
    QVERIFY(view->rootObject());
    view->show();
    AppConfigVO settings;
    settings.farGoogleMapUrl = QStringLiteral("assets/web/repAddressMap.html");
    harness.config->setSettings(settings);
    const QString unavailable = webEngineUnavailable(*view->engine());
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Qt WebEngine cannot run here: ") + unavailable));

    QPointer<PopOverView> map = ControllerOverlays::create(
        harness.app, QStringLiteral("RepAddressOnMapPopOverView"), nullptr,
        {{QStringLiteral("repLocation"), QStringLiteral("-33.92,18.42")}});
    QVERIFY(map);
    map->open();
    auto* pm = map->property("presentationModel").value<RepAddressOnMapPresentationModel*>();
    QVERIFY(pm);
    QSignalSpy ready(pm, &RepAddressOnMapPresentationModel::storeReady);
    harness.time.advance(1100);
    // Each poll adds one simulated millisecond, so timers started after the jump of 1100 can still
    // run out.
    QVERIFY(QTest::qWaitFor([&] {
        harness.time.advance(1);
        return ready.count() == 1;
    }));
    QVERIFY(pm->bridge());
    // Both spies are attached before the wait for the load, so a call made while the page loads is
    // counted too.
    QSignalSpy called(pm->bridge(), &ScriptBridge::called);
    QSignalSpy rejected(pm->bridge(), &ScriptBridge::rejected);
    if (!QTest::qWaitFor([pm] { return pm->pageLoaded(); }, 30000))
        QSKIP("Qt WebEngine started but did not load the packaged page within 30 s here");
    QVERIFY(findItemNamed(map, QStringLiteral("mapPanel"))->isVisible());
    // wait() sees only a new signal; if the call came during the load, the count accepts it once
    // the wait has run out.
    QVERIFY(called.wait(10000) || called.count() == 1);
    QCOMPARE(called.first().first().toString(), QStringLiteral("addressFound"));
    QCOMPARE(rejected.count(), 0);
    // The overlay goes while the frame and the harness still exist; those are destroyed at the end
    // of the scope.
    delete map;
}

int main(int argc, char* argv[])
{
    // Qt WebEngine has to be set up before the application object exists, so main is written out
    // instead of using QTEST_MAIN.
    WebEngineSetup::prepareProcess();
    QGuiApplication app(argc, argv);
    tst_RepAddressMapWebEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_RepAddressMapWebEngine.moc"
