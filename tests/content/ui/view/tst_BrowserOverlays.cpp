/*
 * Opens browser overlays by sending events to a running application controller, then inspects the
 * resulting items, the calls logged by the fake web view, the tracked page loads and the events
 * sent on closing. Opening and closing take two steps: the harness clock is advanced by hand, then
 * the real event loop runs until the overlay reports itself open or its QPointer turns null. A
 * fresh harness and window are built before each test row. The reading direction is global and has
 * to be put back afterwards.
 */
#include "content/model/presentation/InAppBrowserPresentationModel.h"
#include "core/constants/AppConstants.h"
#include "core/storage/AppStorage.h"
#include "shell/controllers/ControllerHarness.h"
#include "shell/controllers/GlobalPopups.h"
#include "shell/events/AppEvent.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/events/ShareEvent.h"
#include "shell/events/ZantEvents.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeWebViewFactory.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QUrl>

#include <algorithm>

namespace {
// Being a Bean lets it be registered in the harness context by name, and the interface lets it
// receive the page loads. The tests read a record by position: section, view, action, data.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // The explicit QVariant keeps the four values together as one entry. Appending the bare
        // list would pick the overload that adds its elements one by one.
        records.append(QVariant(QVariantList{section, view, action, data}));
    }
    QVariantList records;
};

// Without records the result is an empty list, on which value() yields invalid variants instead of
// reading out of range.
QVariantList lastRecord(const RecordingTracker& tracker)
{
    return tracker.records.isEmpty() ? QVariantList() : tracker.records.last().toList();
}
} // namespace

// The in-app and social share browsers as the application controller opens them, on the
// recording web view: layout, what they load, how they close and what closing leaves behind.
class tst_BrowserOverlays : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void htmlTextRunsNoScript();
    void addressRule_data();
    void addressRule();
    void closeWithDashboard_data();
    void closeWithDashboard();
    void webViewDisposedOnRemoval();
    void closeBrowserClosesOnlyTheNewer();
    void rightToLeftKeepsTheHeaderLeftToRight();
    void shareOverlay();
    void shareOverlayClosedForTheLockShowsNoPage();
    void screenshots_data();
    void screenshots();

private:
    // Gives the newest in-app overlay when two are open, and null when there is none, so callers
    // check it first.
    PopOverView* browser() const { return popups().inAppBrowser(); }
    GlobalPopups& popups() const { return m_harness->controller->part<GlobalPopups>(); }
    ViewNavigator* navigator() const { return m_harness->app->viewNavigator(); }
    PopOverView* openBrowser(InAppBrowserEvent request);
    static QQuickItem* part(QObject* overlay, const char* name);

    std::unique_ptr<ControllerHarness> m_harness;
    std::unique_ptr<FakeWebViewFactory> m_views;
    std::unique_ptr<QQuickView> m_view;
    // Set again by init() for each test; cleanup() does not delete it.
    RecordingTracker* m_tracker = nullptr;
};

void tst_BrowserOverlays::init()
{
    // Created before the harness and released after it, so it is there for the whole life of the
    // overlays that use its web views.
    m_views = std::make_unique<FakeWebViewFactory>();
    m_harness = std::make_unique<ControllerHarness>();
    // Registered before start(), so the context already holds it when the application comes up.
    m_tracker = m_harness->add<RecordingTracker>(QStringLiteral("omnitureTracker"));
    m_harness->start();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(m_harness->context->get<EncryptedLocalDataModel>()->connect());
    m_harness->config->setSettings(AppConfigVO());
    // The layout tests calculate from this height of 640.
    AppConstants::setAppSize(360, 640);
    m_view = m_harness->showFrame();
    QVERIFY(m_view->rootObject());
    // Shown, so the scene is laid out and drawn.
    m_view->show();
    // Waits for a real exposed window, as both the item positions and the grabbed images depend on
    // a laid out scene.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QVERIFY(navigator()->activeView());
}

void tst_BrowserOverlays::cleanup()
{
    // Later tests would otherwise open mirrored. The window is then dropped before the harness
    // whose items it shows.
    AppConstants::setIS_RTL(false);
    m_view.reset();
    m_harness.reset();
    m_views.reset();
}

// Returns the overlay once it is open and its items have stopped moving, or null if any of these
// stages fails, so a caller needs a single check before measuring positions.
PopOverView* tst_BrowserOverlays::openBrowser(InAppBrowserEvent request)
{
    m_harness->bus->dispatch(request);
    // Runs the opening on the simulated clock; the wait below then lets the real event loop catch
    // up.
    m_harness->time.advance(1000);
    PopOverView* opened = browser();
    if (!opened || !QTest::qWaitFor([opened] { return opened->isOpen(); }))
        return nullptr;
    return waitUntilSettledBelow(opened) ? opened : nullptr;
}

// Finds an item by name anywhere in the overlay, and gives null for a missing overlay as well as
// for a missing item. The cast only removes the const that the search helper adds to its result.
QQuickItem* tst_BrowserOverlays::part(QObject* overlay, const char* name)
{
    auto* root = qobject_cast<QQuickItem*>(overlay);
    return root ? const_cast<QQuickItem*>(findItemNamed(root, QString::fromLatin1(name))) : nullptr;
}

// The header takes 48 and the footer 65. The web view gets the rest of 640: 592 without a footer,
// and 640 - 113 = 527 with one.
void tst_BrowserOverlays::layout_data()
{
    QTest::addColumn<bool>("hasFooter");
    QTest::addColumn<QString>("footerText");
    QTest::addColumn<QString>("footerKey");
    QTest::addColumn<int>("webHeight");

    QTest::newRow("title and address only") << false << ""
                                            << "" << 640 - 48;
    // The request's footer text is never displayed. It only selects the message: empty means the
    // first key, anything else the second.
    QTest::newRow("footer, empty text: find-a-rep footer")
        << true << ""
        << "find_rep_map_footer_text" << 640 - 113;
    QTest::newRow("footer, any text: branch footer")
        << true << "anything"
        << "branch_locator_map_footer_txt" << 640 - 113;
    // The flag decides alone; a text without it produces no footer.
    QTest::newRow("text without footer") << false << "anything"
                                         << "" << 640 - 48;
}

void tst_BrowserOverlays::layout()
{
    QFETCH(bool, hasFooter);
    QFETCH(QString, footerText);
    QFETCH(QString, footerKey);
    QFETCH(int, webHeight);
    InAppBrowserEvent request(InAppBrowserEvent::OPEN_BROWSER, "Map", "https://maps.example/x");
    request.setField(InAppBrowserEvent::HAS_FOOTER, hasFooter);
    request.setField(InAppBrowserEvent::FOOTER_TEXT, footerText);
    PopOverView* opened = openBrowser(request);
    QVERIFY(opened);

    QQuickItem* web = part(opened, "webView");
    QVERIFY(web);
    QCOMPARE(web->y(), 48.0);
    QCOMPARE(web->height(), double(webHeight));
    // value(0) turns "nothing loaded" into an empty string, so the comparison fails cleanly
    // instead of indexing an empty list.
    QCOMPARE(m_views->last()->calls().filter("loadURL").value(0),
             QStringLiteral("loadURL https://maps.example/x"));
    QQuickItem* label = part(opened, "footerLabel");
    // Without a footer the label must not exist at all, not merely be hidden.
    QCOMPARE(label != nullptr, hasFooter);
    if (label) {
        QCOMPARE(label->property("text").toString(),
                 m_harness->controller->state().text(footerKey));
        QCOMPARE(part(opened, "googleMapFooter")->height(), 65.0);
    }
    QCOMPARE(part(opened, "popViewHeader")->property("headerText").toString(),
             QStringLiteral("Map"));
    // The page load carries the request's page name and section, empty ones too.
    const QVariantList record = lastRecord(*m_tracker);
    // An absent record would also compare equal to an empty section. The view name checked next is
    // what proves that a page load was tracked.
    QCOMPARE(record.value(0).toString(), QString());
    QCOMPARE(record.value(1).toString(), QStringLiteral("InAppBrowser"));
    QCOMPARE(record.value(2).toString(), QStringLiteral("pageLoad"));
    QVERIFY(record.value(3).toMap().contains("viewPageName"));
    QCOMPARE(record.value(3).toMap().value("viewPageName").toString(), QString());
}

// Text shown from a string must have scripts switched off before it is loaded; switching them off
// afterwards would be too late for scripts that run during loading. The test therefore compares
// positions in the call log.
void tst_BrowserOverlays::htmlTextRunsNoScript()
{
    m_harness->bus->dispatch(AppEvent(AppEvent::OPEN_TERMS_CONDITIONS));
    m_harness->time.advance(1000);
    QVERIFY(browser());
    QTRY_VERIFY(browser()->isOpen());
    const QStringList calls = m_views->last()->calls();
    const qsizetype scriptsOff = calls.indexOf("javaScript off");
    const auto text = std::find_if(calls.cbegin(), calls.cend(), [](const QString& call) {
        return call.startsWith("loadString ");
    });
    // A missing load becomes -1, which can never be greater than a valid position, so the check
    // below fails for it too.
    const qsizetype loaded = text == calls.cend() ? -1 : text - calls.cbegin();
    QVERIFY2(scriptsOff >= 0 && loaded > scriptsOff, qPrintable(calls.join(", ")));
    QVERIFY(calls.filter("loadURL").isEmpty());
}

// An empty "loaded" means the address is refused. Scripts stay on in those rows, because they are
// turned off only for the pictures, and nothing is loaded here.
void tst_BrowserOverlays::addressRule_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("scripts");

    // "{storage}" stands for the test's app storage, made after the rows.
    const QString storedUrl = "file://{storage}/images/p1.png";
    QTest::newRow("https page") << "https://shop.example/a?b=1"
                                << "https://shop.example/a?b=1" << true;
    QTest::newRow("http page") << "http://shop.example/"
                               << "http://shop.example/" << true;
    QTest::newRow("stored picture by file address") << storedUrl << storedUrl << false;
    // Both spellings of the stored picture must lead to the same file address.
    QTest::newRow("stored picture by app-storage address")
        << "app-storage:/images/p1.png" << storedUrl << false;
    QTest::newRow("packaged page, its query kept")
        << "qrc:/assets/web/payment/pay.html?transAmt=1"
        << "qrc:/assets/web/payment/pay.html?transAmt=1" << true;
    // The prefix is an allowed one, but the ".." step resolves to qrc:/assets/json/login.json.
    // Comparing prefixes alone would let it through.
    QTest::newRow("packaged page leading out of the web pages")
        << "qrc:/assets/web/../json/login.json"
        << "" << true;
    QTest::newRow("packaged picture, without scripts")
        << "qrc:/assets/images/products/10101_700.png"
        << "qrc:/assets/images/products/10101_700.png" << false;
    QTest::newRow("packaged picture address leading out of the pictures")
        << "qrc:/assets/images/../json/login.json"
        << "" << true;
    QTest::newRow("other packaged file") << "qrc:/assets/json/login.json"
                                         << "" << true;
    QTest::newRow("script") << "javascript:alert(1)"
                            << "" << true;
    QTest::newRow("data") << "data:text/html,<script>alert(1)</script>"
                          << "" << true;
    QTest::newRow("file outside app storage") << "file:///etc/passwd"
                                              << "" << true;
    // Same idea for the storage scheme: the path climbs above the storage root and is refused.
    QTest::newRow("app-storage address leading out") << "app-storage:/../../etc/passwd"
                                                     << "" << true;
    QTest::newRow("unknown scheme") << "ftp://files.example/x"
                                    << "" << true;
    QTest::newRow("empty") << ""
                           << "" << true;
}

void tst_BrowserOverlays::addressRule()
{
    QFETCH(QString, url);
    QFETCH(QString, loaded);
    QFETCH(bool, scripts);
    url.replace("{storage}", AppStorage::root());
    loaded.replace("{storage}", AppStorage::root());
    // The file has to exist: canonicalFilePath() returns an empty string for a missing one, and
    // two empty strings would compare equal whatever the answer was.
    QVERIFY(QDir().mkpath(AppStorage::root() + "/images"));
    QFile picture(AppStorage::root() + "/images/p1.png");
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.close();

    // The rule is asked directly first; the same address then goes through a real overlay, which
    // shows that the overlay obeys the rule.
    InAppBrowserPresentationModel rule;
    const QString answer = rule.loadableAddress(url);
    // The canonical path may spell the temporary folder differently.
    QCOMPARE(QUrl(answer).toLocalFile().isEmpty()
                 ? answer
                 : QFileInfo(QUrl(answer).toLocalFile()).canonicalFilePath(),
             QUrl(loaded).toLocalFile().isEmpty()
                 ? loaded
                 : QFileInfo(QUrl(loaded).toLocalFile()).canonicalFilePath());

    // A refused address still opens the overlay. It just stays without a page.
    PopOverView* opened = openBrowser(InAppBrowserEvent(InAppBrowserEvent::OPEN_BROWSER, "P", url));
    QVERIFY(opened);
    const QStringList calls = m_views->last()->calls();
    QCOMPARE(calls.filter("loadURL").size(), loaded.isEmpty() ? 0 : 1);
    QCOMPARE(m_views->last()->isJavaScriptEnabled(), scripts);
    // The state is already known to be off; this adds that it was so before the load began.
    if (!scripts)
        QVERIFY2(calls.indexOf("javaScript off") < calls.indexOf(calls.filter("loadURL").first()),
                 qPrintable(calls.join(", ")));
}

void tst_BrowserOverlays::closeWithDashboard_data()
{
    QTest::addColumn<bool>("showDashboard");
    QTest::newRow("payment page from the menu") << true;
    QTest::newRow("any other page") << false;
}

void tst_BrowserOverlays::closeWithDashboard()
{
    QFETCH(bool, showDashboard);
    // Remembered now, because closing an ordinary page must lead back to this view.
    const QString beneath = navigator()->activeViewClass();
    InAppBrowserEvent request(InAppBrowserEvent::OPEN_BROWSER, "Pay", "https://pay.example/");
    request.setField(InAppBrowserEvent::SHOW_DASHBOARD, showDashboard);
    QPointer<PopOverView> opened = openBrowser(request);
    QVERIFY(opened);
    // Drops the events of the opening, so the counts below belong to the closing.
    m_harness->recorder->clear();

    // Pressed twice without advancing the clock, so the second press meets an overlay that is
    // still closing. The dashboard must be requested once, not twice.
    QVERIFY(QMetaObject::invokeMethod(part(opened, "popViewHeader"), "cancelButtonHandler"));
    QVERIFY(QMetaObject::invokeMethod(part(opened, "popViewHeader"), "cancelButtonHandler"));
    QCOMPARE(m_harness->recorder->count(InAppBrowserEvent::SHOW_ORDER_DASHBOARD),
             showDashboard ? 1 : 0);
    m_harness->time.advance(1000);
    // The QPointer becomes null when the overlay is deleted, not already when it starts closing.
    QTRY_VERIFY(!opened);
    QTRY_COMPARE(navigator()->activeViewClass(),
                 showDashboard ? QStringLiteral("OrderDashboardView") : beneath);
}

void tst_BrowserOverlays::webViewDisposedOnRemoval()
{
    QPointer<PopOverView> opened =
        openBrowser(InAppBrowserEvent(InAppBrowserEvent::OPEN_BROWSER, "T", "https://a.example/"));
    QVERIFY(opened);
    QPointer<FakeNativeWebView> web = m_views->last();
    QVERIFY(web && !web->disposed());
    opened->close();
    // The page must stay alive while the overlay is on its way out; it is disposed only with the
    // removal.
    QVERIFY(!web->disposed());
    m_harness->time.advance(1000);
    // Either outcome will do: the fake may already be deleted, in which case its flag can no
    // longer be read.
    QTRY_VERIFY(!web || web->disposed());
    QTRY_VERIFY(!opened);
}

void tst_BrowserOverlays::closeBrowserClosesOnlyTheNewer()
{
    QPointer<PopOverView> first =
        openBrowser(InAppBrowserEvent(InAppBrowserEvent::OPEN_BROWSER, "1", "https://a.example/"));
    QPointer<PopOverView> second =
        openBrowser(InAppBrowserEvent(InAppBrowserEvent::OPEN_BROWSER, "2", "https://b.example/"));
    QVERIFY(first && second && first != second);
    QVERIFY(second->z() >= first->z());
    // The event names no overlay, so it applies to the newest one and the older must stay open.
    m_harness->bus->dispatch(InAppBrowserEvent(InAppBrowserEvent::CLOSE_BROWSER));
    m_harness->time.advance(1000);
    QTRY_VERIFY(!second);
    QVERIFY(first && first->isOpen());
}

void tst_BrowserOverlays::rightToLeftKeepsTheHeaderLeftToRight()
{
    PopOverView* opened =
        openBrowser(InAppBrowserEvent(InAppBrowserEvent::OPEN_BROWSER, "T", "https://a.example/"));
    QVERIFY(opened);
    // Scene coordinates, so that a shift of any parent item would show up as well.
    const QPointF leftToRight = part(opened, "cancelButton")->mapToScene(QPointF());
    opened->close();
    m_harness->time.advance(1000);

    // Has to be set before the second overlay is opened, as that is the one expected to keep the
    // button in the same place.
    AppConstants::setIS_RTL(true);
    PopOverView* mirrored =
        openBrowser(InAppBrowserEvent(InAppBrowserEvent::OPEN_BROWSER, "T", "https://a.example/"));
    QVERIFY(mirrored && mirrored != opened);
    QCOMPARE(mirrored->property("layoutDirection").toString(), QStringLiteral("ltr"));
    QCOMPARE(part(mirrored, "cancelButton")->mapToScene(QPointF()), leftToRight);
}

void tst_BrowserOverlays::shareOverlay()
{
    // This overlay is asked for with a plain map instead of a browser event, and it gets no title,
    // no footer and a fixed section and page name.
    m_harness->bus->raise(ShareEvent::OPEN_SOCIAL_SHARE_BROWSER,
                          QVariantMap{{"shareURL", "https://vk.com/share.php?url=x"}});
    m_harness->time.advance(1000);
    QPointer<PopOverView> share = popups().socialShareBrowser();
    QVERIFY(share);
    QTRY_VERIFY(share->isOpen());
    QCOMPARE(m_views->last()->calls().filter("loadURL").value(0),
             QStringLiteral("loadURL https://vk.com/share.php?url=x"));
    QCOMPARE(part(share, "popViewHeader")->property("headerText").toString(), QString());
    QCOMPARE(part(share, "webView")->y(), 48.0);
    QCOMPARE(part(share, "webView")->height(), 640.0 - 48);
    const QVariantList record = lastRecord(*m_tracker);
    QCOMPARE(record.value(0).toString(), QStringLiteral("Launch"));
    QCOMPARE(record.value(1).toString(), QStringLiteral("SocialShareBrowser"));
    QCOMPARE(record.value(3).toMap().value("viewPageName").toString(),
             QStringLiteral("Launch:SocialShare"));

    m_harness->recorder->clear();
    QVERIFY(QMetaObject::invokeMethod(part(share, "popViewHeader"), "cancelButtonHandler"));
    // The web ordering page may return only after the overlay is gone: no event right after the
    // press, exactly one once the removal is complete.
    QCOMPARE(m_harness->recorder->count(ZantEvents::SHOW_STAGE_WEB_VIEW), 0);
    m_harness->time.advance(1000);
    QTRY_VERIFY(!share);
    QCOMPARE(m_harness->recorder->count(ZantEvents::SHOW_STAGE_WEB_VIEW), 1);
    QVERIFY(m_views->last() == nullptr || m_views->last()->disposed());
}

// The screen lock closes the overlay after it hid the web ordering page; the unlock shows it.
void tst_BrowserOverlays::shareOverlayClosedForTheLockShowsNoPage()
{
    m_harness->bus->raise(ShareEvent::OPEN_SOCIAL_SHARE_BROWSER,
                          QVariantMap{{"shareURL", "https://vk.com/share.php?url=x"}});
    m_harness->time.advance(1000);
    QPointer<PopOverView> share = popups().socialShareBrowser();
    QVERIFY(share);
    QTRY_VERIFY(share->isOpen());
    m_harness->recorder->clear();
    // The same event that closes the in-app browser closes this one too, but unlike the cancel
    // button it must not bring the ordering page back.
    m_harness->bus->dispatch(InAppBrowserEvent(InAppBrowserEvent::CLOSE_BROWSER));
    m_harness->time.advance(1000);
    QTRY_VERIFY(!share);
    QCOMPARE(m_harness->recorder->count(ZantEvents::SHOW_STAGE_WEB_VIEW), 0);
}

// Two directions times four kinds give eight rows, named like "AE footer"; the name is also
// readable in the saved file.
void tst_BrowserOverlays::screenshots_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("kind");
    for (const bool rtl : {false, true}) {
        const QString market = rtl ? "AE" : "UK";
        for (const QString kind : {"page", "footer", "text", "share"})
            QTest::newRow(qPrintable(market + " " + kind)) << rtl << kind;
    }
}

void tst_BrowserOverlays::screenshots()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QString, kind);
    AppConstants::setIS_RTL(rightToLeft);
    // Each kind needs its own way in: the share event, the terms event for text, or a browser
    // request with or without a footer.
    if (kind == "share") {
        m_harness->bus->raise(ShareEvent::OPEN_SOCIAL_SHARE_BROWSER,
                              QVariantMap{{"shareURL", "https://vk.com/share.php?url=x"}});
        m_harness->time.advance(1000);
        QVERIFY(popups().socialShareBrowser());
        QTRY_VERIFY(popups().socialShareBrowser()->isOpen());
    } else if (kind == "text") {
        m_harness->bus->dispatch(AppEvent(AppEvent::OPEN_TERMS_CONDITIONS));
        m_harness->time.advance(1000);
        QVERIFY(browser());
        QTRY_VERIFY(browser()->isOpen());
    } else {
        InAppBrowserEvent request(InAppBrowserEvent::OPEN_BROWSER, "Representatives near you",
                                  "https://maps.example/x");
        request.setField(InAppBrowserEvent::HAS_FOOTER, kind == "footer");
        QVERIFY(openBrowser(request));
    }
    PopOverView* shown = kind == "share" ? popups().socialShareBrowser() : browser();
    // The share and text branches waited only for the overlay to be open, so movement must end
    // here before the picture is taken.
    QVERIFY(waitUntilSettledBelow(shown));
    const QImage shot = m_view->grabWindow();
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(
        screenshotPath(QStringLiteral("browser-%1-%2.png").arg(rightToLeft ? "AE" : "UK", kind))));
}

// The tests show a QQuickView, so a GUI application is required rather than the guiless variant.
QTEST_MAIN(tst_BrowserOverlays)
#include "tst_BrowserOverlays.moc"
