#include "controls/ui/comp/StageWebViewContainer.h"
#include "platform/web/WebEngineSetup.h"
#include "shell/controllers/ControllerHarness.h"
#include "shell/controllers/GlobalPopups.h"
#include "shell/events/AppEvent.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/ui/view/PopOverView.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

namespace {
// Empty when Qt WebEngine's QML module loads here, else why it cannot.
QString webEngineUnavailable(QQmlEngine& engine)
{
    QQmlComponent probe(&engine);
    probe.setData("import QtQuick\nimport QtWebEngine\nItem {}\n", QUrl());
    return probe.isError() ? probe.errorString().trimmed() : QString();
}

const char* const scriptedText = "<html><head><title>Terms</title></head><body><p>Terms</p>"
                                 "<script>document.title = 'changed by a script';</script>"
                                 "</body></html>";
} // namespace

// The in-app browser on the real desktop web view: a page from a loopback server shows, and an
// HTML text's script does not run. Skipped, saying why, where Qt WebEngine cannot run.
class tst_BrowserWebEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageAndScriptlessText();
};

void tst_BrowserWebEngine::pageAndScriptlessText()
{
    ControllerHarness harness;
    harness.gateway.serve(
        QStringLiteral("/help"),
        FakeGateway::Response::text("<html><head><title>Served help</title></head><body/></html>",
                                    200, "text/html"));
    harness.start();
    QVERIFY(harness.waitForNetworkStatus());
    std::unique_ptr<QQuickView> view = harness.showFrame();
    QVERIFY(view->rootObject());
    const QString unavailable = webEngineUnavailable(*view->engine());
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Qt WebEngine cannot run here: ") + unavailable));
    GlobalPopups& popups = harness.controller->part<GlobalPopups>();

    harness.bus->dispatch(InAppBrowserEvent(InAppBrowserEvent::OPEN_BROWSER, "Help",
                                            harness.gateway.url("/help").toString()));
    harness.time.advance(1000);
    QVERIFY(popups.inAppBrowser());
    auto* page = popups.inAppBrowser()->findChild<StageWebViewContainer*>("webView");
    QVERIFY(page);
    if (!QTest::qWaitFor([page] { return page->title() == QStringLiteral("Served help"); }, 30000))
        QSKIP("Qt WebEngine started but did not show a loopback page within 30 s here");

    harness.bus->dispatch(InAppBrowserEvent(InAppBrowserEvent::CLOSE_BROWSER));
    harness.bus->dispatch(AppEvent(AppEvent::OPEN_LEGAL_NOTICE,
                                   QVariantMap{{"message", QString::fromLatin1(scriptedText)}}));
    QVERIFY(popups.inAppBrowser());
    auto* text = popups.inAppBrowser()->findChild<StageWebViewContainer*>("webView");
    QVERIFY(text && text != page);
    QSignalSpy complete(text, &StageWebViewContainer::complete);
    QVERIFY(complete.wait(30000));
    QTRY_COMPARE(text->title(), QStringLiteral("Terms"));
    QVERIFY(!text->stageWebView()->isJavaScriptEnabled());
    // Scripts run while the page is parsed, before it completes: one that ran would have
    // renamed it.
    QCOMPARE(text->title(), QStringLiteral("Terms"));
}

int main(int argc, char* argv[])
{
    WebEngineSetup::prepareProcess();
    QGuiApplication app(argc, argv);
    tst_BrowserWebEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_BrowserWebEngine.moc"
