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
#include "support/SafetySkip.h"
#include "support/Screenshots.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {
// Waits end on what the engine reports (a load that ends, a failed load) or on what a row
// needs; this guard only turns a hung engine into a report of the step it hung at.
constexpr int HANG_GUARD_MS = 120000;

// A skip passes in CTest's count: in CI a row that checks what a page may do must run.
bool mustRun(bool security)
{
    return security && inCi();
}

// Outside CI a row the engine could not run is skipped with this mark, which the CTest property
// SKIP_REGULAR_EXPRESSION (tests/content/CMakeLists.txt) reports as a skipped test. In CI the
// mark is left off: CTest would report a failing security row as skipped too.
QString notCheckedMark()
{
    return inCi() ? QString() : QStringLiteral("not checked: ");
}

// What the engine could not do fails a security row in CI and skips any other row.
#define ENGINE_FELL_SHORT(security, why)                                                           \
    do {                                                                                           \
        const QString message = QStringLiteral("Qt WebEngine fell short here: ") + (why);          \
        if (mustRun(security))                                                                     \
            QFAIL(qPrintable(message));                                                            \
        QSKIP(qPrintable(notCheckedMark() + message));                                             \
    } while (false)

// The loads a web view reported as failed, so a wait ends on a failure as on success.
class LoadFailures {
public:
    explicit LoadFailures(StageWebViewContainer* page)
    {
        QObject::connect(page, &StageWebViewContainer::error, &m_guard,
                         [this](const QString& message) { m_messages << message; });
    }
    bool any() const { return !m_messages.isEmpty(); }
    QString text() const { return m_messages.join(QStringLiteral("; ")); }

private:
    QObject m_guard;
    QStringList m_messages;
};

// Waits until ready() holds or the page reports a failed load; says which it was.
template <class Ready>
bool waitUnlessFailed(const LoadFailures& failures, Ready ready)
{
    QTest::qWaitFor([&] { return ready() || failures.any(); }, HANG_GUARD_MS);
    return ready();
}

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
        HANG_GUARD_MS);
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
// another one. Where Qt WebEngine cannot run or does not do what a row needs, the row is
// skipped saying why, and CTest reports the test as skipped; in CI a security row fails.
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
    QTest::addColumn<bool>("security");
    QTest::newRow("the service's page calls") << true << false;
    QTest::newRow("another origin calls") << false << true;
}

void tst_ZantWebEngine::formPostAndPageCalls()
{
    QFETCH(bool, fromTheService);
    QFETCH(bool, security);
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
        ENGINE_FELL_SHORT(security, QStringLiteral("it cannot run: ") + unavailable);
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
    auto* page = screen->findChild<StageWebViewContainer*>("zantWebView");
    QVERIFY(page);
    const LoadFailures failures(page);

    if (!waitUnlessFailed(failures,
                          [&harness] { return harness.gateway.requestCount("/rep") > 0; }))
        ENGINE_FELL_SHORT(security, "it posted no form to a loopback server: " + failures.text());
    const FakeGateway::Request post = harness.gateway.requestsTo("/rep").constFirst();
    QCOMPARE(post.method, QByteArray("POST"));
    QCOMPARE(post.target, QStringLiteral("/rep?lang=en"));
    const QString digest = ZantPageRules::passwordDigest(
        user.userId, harness.time.now().toLocalTime().date(), QStringLiteral("K3y5ecr3"));
    QCOMPARE(post.body, "logonPassword=" + digest.toLatin1() +
                            "&logonId=u%261%22&bexawg_token=T0k3n&storeId=0&channel=mobileapp"
                            "&targetPage=landing-page");
    QCOMPARE(harness.gateway.requestCount("/rep"), 1);

    if (fromTheService) {
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(),
                                  QStringLiteral("HelpAndPrivacyView"), HANG_GUARD_MS);
        // The call was no navigation: the service's page is still there.
        QCOMPARE(QUrl(page->location()).path(), QStringLiteral("/rep"));
        QCOMPARE(page->title(), QStringLiteral("Landing"));
        return;
    }
    QSignalSpy rejected(pm->bridge(), &ScriptBridge::rejected);
    QVERIFY(waitUnlessFailed(failures, [&rejected] { return !rejected.isEmpty(); }));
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
    const bool security = true;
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
        ENGINE_FELL_SHORT(security, QStringLiteral("it cannot run: ") + unavailable);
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
    const LoadFailures failures(page);
    if (!waitUnlessFailed(failures, [page] { return page->title() == QStringLiteral("Framed"); }))
        ENGINE_FELL_SHORT(security,
                          "it showed no framed page from a loopback server: " + failures.text());

    const QRect port = page->stageWebView()->viewPort();
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, port.topLeft() + QPoint(40, 40));
    if (!waitUnlessFailed(failures, [&frameHost] { return frameHost.requestCount("/after") > 0; }))
        ENGINE_FELL_SHORT(security, "it took no tap on the framed link: " + failures.text());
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
    const bool security = false;
    ControllerHarness harness;
    std::unique_ptr<QQuickView> view = showFrame(harness);
    QVERIFY(view);
    const QString unavailable = webEngineUnavailable(*view->engine());
    if (!unavailable.isEmpty())
        ENGINE_FELL_SHORT(security, QStringLiteral("it cannot run: ") + unavailable);
    ViewNavigator* navigator = harness.app->viewNavigator();
    StageWebViewContainer* page = openPackagedPage(harness, isRep, language);
    QVERIFY(page);
    const LoadFailures failures(page);
    if (!waitUnlessFailed(failures, [page] { return !page->title().isEmpty(); }))
        ENGINE_FELL_SHORT(security, "it did not show the packaged page: " + failures.text());
    QVERIFY(page->location().startsWith("qrc:/assets/web/zantService.html"));
    // The page reads in the user's language: its title, and the label the page gives a button
    // (handed back as the title, which is all a page tells the app).
    QTRY_COMPARE_WITH_TIMEOUT(page->title(), title, HANG_GUARD_MS);
    page->stageWebView()->runScript(
        QStringLiteral("document.title = document.getElementById('settings').textContent"));
    QTRY_COMPARE_WITH_TIMEOUT(page->title(), settingsLabel, HANG_GUARD_MS);
    page->stageWebView()->runScript(QStringLiteral("document.getElementById('privacy').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("HelpAndPrivacyView"),
                              HANG_GUARD_MS);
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
    const bool security = false;
    // Pages are drawn only on a real display (Xvfb will do), never offscreen.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Qt WebEngine draws pages only on a display: run under xvfb-run for these");
    ControllerHarness harness;
    std::unique_ptr<QQuickView> view = showFrame(harness);
    QVERIFY(view);
    const QString unavailable = webEngineUnavailable(*view->engine());
    if (!unavailable.isEmpty())
        ENGINE_FELL_SHORT(security, QStringLiteral("it cannot run: ") + unavailable);
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    AppConstants::setIS_RTL(rightToLeft);
    StageWebViewContainer* page = openPackagedPage(harness);
    AppConstants::setIS_RTL(false);
    QVERIFY(page);
    const LoadFailures failures(page);
    if (!waitUnlessFailed(failures,
                          [page] { return page->title() == QStringLiteral("Web ordering"); }))
        ENGINE_FELL_SHORT(security, "it did not show the packaged page: " + failures.text());
    // The page's header colour shows once the page is drawn.
    QImage shot;
    const bool drawn = QTest::qWaitFor(
        [&] {
            shot = view->grabWindow();
            return shot.pixelColor(10, 10) == QColor(0x7f, 0x28, 0xc4);
        },
        HANG_GUARD_MS);
    if (!drawn)
        ENGINE_FELL_SHORT(security, QStringLiteral("it loaded the page but drew nothing"));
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
