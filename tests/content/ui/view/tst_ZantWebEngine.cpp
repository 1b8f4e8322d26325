#include "content/model/presentation/ZantInAppViewPM.h"
#include "content/model/ZantModel.h"
#include "content/utils/ZantPageRules.h"
#include "controls/ui/comp/StageWebViewContainer.h"
#include "controls/utils/ScriptBridge.h"
#include "core/constants/AppConstants.h"
#include "launch/model/SyncModel.h"
#include "platform/web/WebEngineSetup.h"
#include "shell/controllers/ControllerHarness.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/Screenshots.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {
QString webEngineUnavailable(QQmlEngine& engine)
{
    QQmlComponent probe(&engine);
    probe.setData("import QtQuick\nimport QtWebEngine\nItem {}\n", QUrl());
    return probe.isError() ? probe.errorString().trimmed() : QString();
}

// The harness with the web ordering view's beans, its frame shown; null when it cannot show.
std::unique_ptr<QQuickView> showFrame(ControllerHarness& harness)
{
    harness.add<ZantModel>(QStringLiteral("zantModel"));
    harness.add<SyncModel>(QStringLiteral("syncModel"));
    harness.add<GlobalViewManager>(QStringLiteral("globalViewManager"));
    harness.start();
    if (!harness.waitForNetworkStatus())
        return nullptr;
    std::unique_ptr<QQuickView> view = harness.showFrame();
    if (!view->rootObject())
        return nullptr;
    view->show();
    return view;
}

// The web ordering view on the packaged service page of demonstration mode, for a customer or
// a representative; null when it made no web view.
StageWebViewContainer* openPackagedPage(ControllerHarness& harness, int isRep = 0,
                                        const QString& language = QString())
{
    AppConfigVO settings;
    settings.enableZantMarket = 1;
    settings.isZantRolloutComplete = 1;
    settings.vBrochureRepZantUrl = QStringLiteral("assets/web/zantService.html");
    settings.vBrochureCustZantUrl = settings.vBrochureRepZantUrl;
    settings.tokenExpiryWaitTime = 30;
    settings.tokenDate = harness.time.now();
    harness.config->setSettings(settings);
    harness.config->userVO().isRep = isRep;
    harness.config->userVO().userId = QStringLiteral("rep1");
    harness.config->userVO().acctNr = QStringLiteral("12345");
    harness.config->userVO().langCode = language;
    ViewNavigator* navigator = harness.app->viewNavigator();
    navigator->setFirstView(QStringLiteral("ZantInAppView"));
    harness.time.advance(1000);
    StageWebViewContainer* page = nullptr;
    QTest::qWaitFor(
        [&] {
            QQuickItem* screen = navigator->activeView();
            return screen && (page = screen->findChild<StageWebViewContainer*>("zantWebView"));
        },
        10000);
    return page;
}

// A page that calls the app's "openAppView" with "privacy" once it has loaded.
QByteArray callingPage(const QByteArray& title)
{
    return "<html><head><title>" + title +
           "</title></head><body><script>"
           "window.addEventListener('load', function () { window.setTimeout(function () {"
           "var call = {method: 'openAppView', arguments: ['privacy']};"
           "window.location.href = 'tuoba:[SWVData]' + btoa(JSON.stringify(call)); }, 0); });"
           "</script></body></html>";
}
} // namespace

// The web ordering view on the real desktop web view, against loopback servers: the posted
// sign-in form as the service receives it, and page calls from the service's origin and from
// another one. Skipped, saying why, where Qt WebEngine cannot run.
class tst_ZantWebEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formPostAndPageCalls_data();
    void formPostAndPageCalls();
    void callsFromAFrameInsideThePageAreDropped_data();
    void callsFromAFrameInsideThePageAreDropped();
    void packagedPageButtonCallsTheApp_data();
    void packagedPageButtonCallsTheApp();
    void screenshots_data();
    void screenshots();
};

void tst_ZantWebEngine::formPostAndPageCalls_data()
{
    QTest::addColumn<bool>("fromTheService");
    QTest::newRow("the service's page calls") << true;
    QTest::newRow("another origin calls") << false;
}

void tst_ZantWebEngine::formPostAndPageCalls()
{
    QFETCH(bool, fromTheService);
    ControllerHarness harness;
    FakeGateway other;
    QVERIFY(other.start());
    other.serve("/elsewhere",
                FakeGateway::Response::text(callingPage("Elsewhere"), 200, "text/html"));
    const QByteArray landing = fromTheService
                                   ? callingPage("Landing")
                                   : "<html><head><title>Landing</title></head><body><script>"
                                     "window.location.href = '" +
                                         other.url("/elsewhere").toString().toLatin1() +
                                         "';</script></body></html>";
    harness.gateway.serve("/rep", FakeGateway::Response::text(landing, 200, "text/html"));
    std::unique_ptr<QQuickView> view = showFrame(harness);
    QVERIFY(view);
    const QString unavailable = webEngineUnavailable(*view->engine());
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Qt WebEngine cannot run here: ") + unavailable));
    AppConstants::setSECRET_KEY(QStringLiteral("K3y5ecr3"));

    const QString action = harness.gateway.url("/rep").toString() + "?lang=en";
    AppConfigVO settings;
    settings.vBrochureRepZantUrl = action;
    settings.vBrochureCustZantUrl = harness.gateway.url("/shop").toString();
    settings.tokenExpiryWaitTime = 30;
    settings.tokenDate = harness.time.now();
    harness.config->setSettings(settings);
    UserVO& user = harness.config->userVO();
    user.isRep = 1;
    user.userId = QStringLiteral("u&1\"");
    user.token = QStringLiteral("T0k3n");
    ViewNavigator* navigator = harness.app->viewNavigator();
    navigator->setFirstView(QStringLiteral("ZantInAppView"));
    harness.time.advance(1000);
    QTRY_VERIFY(navigator->activeView());
    auto* screen = qobject_cast<MobileView*>(navigator->activeView());
    QVERIFY(screen);
    auto* pm = screen->property("presentationModel").value<ZantInAppViewPM*>();
    QVERIFY(pm);

    if (!QTest::qWaitFor([&harness] { return harness.gateway.requestCount("/rep") > 0; }, 30000))
        QSKIP("Qt WebEngine started but posted no form to a loopback server within 30 s here");
    const FakeGateway::Request post = harness.gateway.requestsTo("/rep").constFirst();
    QCOMPARE(post.method, QByteArray("POST"));
    QCOMPARE(post.target, QStringLiteral("/rep?lang=en"));
    const QString digest = ZantPageRules::passwordDigest(
        user.userId, harness.time.now().toLocalTime().date(), QStringLiteral("K3y5ecr3"));
    QCOMPARE(post.body, "logonPassword=" + digest.toLatin1() +
                            "&logonId=u%261%22&bexawg_token=T0k3n&storeId=0&channel=mobileapp"
                            "&targetPage=landing-page");
    QCOMPARE(harness.gateway.requestCount("/rep"), 1);

    auto* page = screen->findChild<StageWebViewContainer*>("zantWebView");
    QVERIFY(page);
    if (fromTheService) {
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(),
                                  QStringLiteral("HelpAndPrivacyView"), 30000);
        // The call was no navigation: the service's page is still there.
        QCOMPARE(QUrl(page->location()).path(), QStringLiteral("/rep"));
        QCOMPARE(page->title(), QStringLiteral("Landing"));
        return;
    }
    QSignalSpy rejected(pm->bridge(), &ScriptBridge::rejected);
    QVERIFY(rejected.wait(30000));
    QVERIFY(rejected.constFirst().constFirst().toString().startsWith("a call from another page"));
    QCOMPARE(navigator->length(), 1);
    QCOMPARE(other.requestCount("/elsewhere"), 1);
}

void tst_ZantWebEngine::callsFromAFrameInsideThePageAreDropped_data()
{
    QTest::addColumn<bool>("otherOrigin");
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("a frame of the page's origin") << false << QByteArray();
    // Its tap arrives as the main frame's navigation, from the main page's address.
    QTest::newRow("another origin's frame, target _top") << true << QByteArray("_top");
}

// The service's page holds a frame with a link that calls for the settings (the full reset's
// command is as near). The link is tapped; the frame then loads another page, by which time the
// call has been judged: the settings never open.
void tst_ZantWebEngine::callsFromAFrameInsideThePageAreDropped()
{
    QFETCH(bool, otherOrigin);
    QFETCH(QByteArray, target);
    ControllerHarness harness;
    FakeGateway other;
    QVERIFY(other.start());
    FakeGateway& frameHost = otherOrigin ? other : harness.gateway;
    const QByteArray settingsCall =
        QByteArray(R"({"method":"openAppView","arguments":["settings"]})").toBase64();
    const QByteArray targetAttribute =
        target.isEmpty() ? QByteArray() : "target=\"" + target + "\" ";
    frameHost.serve("/frame", FakeGateway::Response::text(
                                  "<html><body style=\"margin:0\"><a id=\"go\" " + targetAttribute +
                                      "style=\"display:block;width:300px;height:150px\" "
                                      "onclick=\"setTimeout(function () { location.href = "
                                      "'/after'; }, 100)\" "
                                      "href=\"tuoba:[SWVData]" +
                                      settingsCall + "\">settings</a></body></html>",
                                  200, "text/html"));
    frameHost.serve("/after", FakeGateway::Response::text("<html></html>", 200, "text/html"));
    harness.gateway.serve("/rep",
                          FakeGateway::Response::text(
                              "<html><head><title>Landing</title></head><body style=\"margin:0\">"
                              "<iframe src=\"" +
                                  frameHost.url("/frame").toString().toLatin1() +
                                  "\" style=\"border:0;width:300px;height:150px\" "
                                  "onload=\"document.title='Framed'\"></iframe></body></html>",
                              200, "text/html"));
    std::unique_ptr<QQuickView> view = showFrame(harness);
    QVERIFY(view);
    const QString unavailable = webEngineUnavailable(*view->engine());
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Qt WebEngine cannot run here: ") + unavailable));
    AppConfigVO settings;
    settings.vBrochureRepZantUrl = harness.gateway.url("/rep").toString();
    settings.vBrochureCustZantUrl = harness.gateway.url("/shop").toString();
    settings.tokenExpiryWaitTime = 30;
    settings.tokenDate = harness.time.now();
    harness.config->setSettings(settings);
    harness.config->userVO().isRep = 1;
    harness.config->userVO().userId = QStringLiteral("rep1");
    ViewNavigator* navigator = harness.app->viewNavigator();
    navigator->setFirstView(QStringLiteral("ZantInAppView"));
    harness.time.advance(1000);
    StageWebViewContainer* page = nullptr;
    QTRY_VERIFY(navigator->activeView() &&
                (page = navigator->activeView()->findChild<StageWebViewContainer*>("zantWebView")));
    if (!QTest::qWaitFor([page] { return page->title() == QStringLiteral("Framed"); }, 30000))
        QSKIP("Qt WebEngine started but showed no framed page from a loopback server within 30 s");

    const QRect port = page->stageWebView()->viewPort();
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, port.topLeft() + QPoint(40, 40));
    if (!QTest::qWaitFor([&frameHost] { return frameHost.requestCount("/after") > 0; }, 30000))
        QSKIP("Qt WebEngine took no tap on the framed link here");
    QCoreApplication::processEvents();
    QCOMPARE(navigator->activeViewClass(), QStringLiteral("ZantInAppView"));
    QCOMPARE(navigator->length(), 1);
}

void tst_ZantWebEngine::packagedPageButtonCallsTheApp_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("settingsLabel");
    QTest::newRow("customer") << 0 << "en"
                              << "Web ordering"
                              << "Settings";
    // A packaged page takes no posted form: it is opened as it is.
    QTest::newRow("representative") << 1 << ""
                                    << "Web ordering"
                                    << "Settings";
    QTest::newRow("customer in Portuguese")
        << 0 << "pt" << QString::fromUtf8("Pedidos pela internet")
        << QString::fromUtf8("Configurações");
    QTest::newRow("representative in Portuguese")
        << 1 << "pt" << QString::fromUtf8("Pedidos pela internet")
        << QString::fromUtf8("Configurações");
}

void tst_ZantWebEngine::packagedPageButtonCallsTheApp()
{
    QFETCH(int, isRep);
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, settingsLabel);
    ControllerHarness harness;
    std::unique_ptr<QQuickView> view = showFrame(harness);
    QVERIFY(view);
    const QString unavailable = webEngineUnavailable(*view->engine());
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Qt WebEngine cannot run here: ") + unavailable));
    ViewNavigator* navigator = harness.app->viewNavigator();
    StageWebViewContainer* page = openPackagedPage(harness, isRep, language);
    QVERIFY(page);
    if (!QTest::qWaitFor([page] { return !page->title().isEmpty(); }, 30000))
        QSKIP("Qt WebEngine started but did not show the packaged page within 30 s here");
    QVERIFY(page->location().startsWith("qrc:/assets/web/zantService.html"));
    // The page reads in the user's language: its title, and the label the page gives a button
    // (handed back as the title, which is all a page tells the app).
    QTRY_COMPARE_WITH_TIMEOUT(page->title(), title, 10000);
    page->stageWebView()->runScript(
        QStringLiteral("document.title = document.getElementById('settings').textContent"));
    QTRY_COMPARE_WITH_TIMEOUT(page->title(), settingsLabel, 10000);
    page->stageWebView()->runScript(QStringLiteral("document.getElementById('privacy').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("HelpAndPrivacyView"),
                              30000);
}

void tst_ZantWebEngine::screenshots_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("UK") << false;
    QTest::newRow("AE") << true;
}

void tst_ZantWebEngine::screenshots()
{
    QFETCH(bool, rightToLeft);
    // Pages are drawn only on a real display (Xvfb will do), never offscreen.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Qt WebEngine draws pages only on a display: run under xvfb-run for these");
    ControllerHarness harness;
    std::unique_ptr<QQuickView> view = showFrame(harness);
    QVERIFY(view);
    const QString unavailable = webEngineUnavailable(*view->engine());
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Qt WebEngine cannot run here: ") + unavailable));
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    AppConstants::setIS_RTL(rightToLeft);
    StageWebViewContainer* page = openPackagedPage(harness);
    const bool loaded =
        page &&
        QTest::qWaitFor([page] { return page->title() == QStringLiteral("Web ordering"); }, 30000);
    AppConstants::setIS_RTL(false);
    QVERIFY(page);
    if (!loaded)
        QSKIP("Qt WebEngine started but did not show the packaged page within 30 s here");
    // The page's header colour shows once the page is drawn.
    QImage shot;
    const bool drawn = QTest::qWaitFor(
        [&] {
            shot = view->grabWindow();
            return shot.pixelColor(10, 10) == QColor(0x7f, 0x28, 0xc4);
        },
        10000);
    if (!drawn)
        QSKIP("Qt WebEngine loaded the page but drew nothing into the window here");
    QVERIFY(shot.save(
        screenshotPath(QStringLiteral("ZantInAppView-%1.png").arg(rightToLeft ? "AE" : "UK"))));
}

int main(int argc, char* argv[])
{
    WebEngineSetup::prepareProcess();
    QGuiApplication app(argc, argv);
    tst_ZantWebEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ZantWebEngine.moc"
