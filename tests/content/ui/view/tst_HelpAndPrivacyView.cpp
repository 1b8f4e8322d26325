/*
 * Drives the help screen inside a harness application and checks what it shows, tracks and
 * dispatches. Each test function and data row gets a fresh harness, window and set of fakes from
 * init, and reaches the screen through openHelp. That helper empties the tracker and the event
 * recorder once the screen has settled, so later assertions see what the test's own taps caused.
 * Controls are looked up by object name below the current screen, and results are read from the
 * recorder, the tracker, the fake URL opener or the popups.
 */
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "shell/controllers/ControllerHarness.h"
#include "shell/controllers/GlobalPopups.h"
#include "shell/events/AppEvent.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeUrlOpener.h"
#include "support/FakeWebViewFactory.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

namespace {
// Stores each tracking call as a list of four in parameter order, so index 2 is the action and
// index 3 the data map that the tests unpack.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // Wrapping the list in a QVariant makes append add it as one record; a bare QVariantList
        // would have its four elements appended separately.
        records.append(QVariant(QVariantList{section, view, action, data}));
    }
    QVariantList clicks() const
    {
        QVariantList found;
        for (const QVariant& record : records)
            if (record.toList().value(2) == QStringLiteral("trackClick"))
                found.append(record);
        return found;
    }
    QVariantList records;
};
} // namespace

// The help and privacy screen on the app's view stack: the group and page name per user type,
// its navigation in web ordering mode and what each of its controls does.
class tst_HelpAndPrivacyView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void groupAndPageNamePerUser_data();
    void groupAndPageNamePerUser();
    void privacyNeedsTheNetwork();
    void termsOpenOffline();
    void mailAndLinkLeaveTheApp();
    void navigation_data();
    void navigation();
    void screenshots_data();
    void screenshots();

private:
    MobileView* openHelp(int isRep, const AppConfigVO& settings = {});
    QQuickItem* part(const char* name) const;
    void tap(const char* name);
    void goOffline();

    std::unique_ptr<ControllerHarness> m_harness;
    std::unique_ptr<FakeWebViewFactory> m_views;
    std::unique_ptr<FakeUrlOpener> m_opener;
    std::unique_ptr<QQuickView> m_view;
    // Set again by each init and never deleted here; use it only while the harness of the same
    // test exists.
    RecordingTracker* m_tracker = nullptr;
    // Turns null by itself when the screen is destroyed, which part checks before searching.
    QPointer<MobileView> m_screen;
};

// Builds the fakes first, then the harness, then the window. A check that fails here makes Qt Test
// skip the test function.
void tst_HelpAndPrivacyView::init()
{
    m_views = std::make_unique<FakeWebViewFactory>();
    m_opener = std::make_unique<FakeUrlOpener>();
    m_harness = std::make_unique<ControllerHarness>();
    // Both objects are added before start, so they are already in place when the harness starts.
    m_tracker = m_harness->add<RecordingTracker>(QStringLiteral("omnitureTracker"));
    m_harness->add<GlobalViewManager>(QStringLiteral("globalViewManager"));
    m_harness->start();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(m_harness->context->get<EncryptedLocalDataModel>()->connect());
    AppConstants::setAppSize(360, 640);
    m_view = m_harness->showFrame();
    QVERIFY(m_view->rootObject());
    // Shown, so the scene is laid out and drawn.
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

// Tears down in the reverse order of init: the window goes before the harness behind it, and the
// fakes outlive both.
void tst_HelpAndPrivacyView::cleanup()
{
    m_view.reset();
    m_harness.reset();
    m_opener.reset();
    m_views.reset();
}

// Returns null when the screen does not appear or settle, so callers wrap the call in QVERIFY.
// Settings and user type are applied before the push, so the screen is created with them in force.
MobileView* tst_HelpAndPrivacyView::openHelp(int isRep, const AppConfigVO& settings)
{
    m_harness->config->setSettings(settings);
    m_harness->config->userVO().isRep = isRep;
    m_harness->app->viewNavigator()->pushView(QStringLiteral("HelpAndPrivacyView"));
    m_harness->time.advance(1000);
    ViewNavigator* navigator = m_harness->app->viewNavigator();
    // The active view may be null or still another screen during the change, so both the pointer
    // and the object name are tested on each poll.
    if (!QTest::qWaitFor([navigator] {
            QQuickItem* active = navigator->activeView();
            return active && active->objectName() == QStringLiteral("helpAndPrivacyView");
        }))
        return nullptr;
    m_screen = qobject_cast<MobileView*>(navigator->activeView());
    if (!m_screen || !waitUntilSettledBelow(m_screen))
        return nullptr;
    // Opening the screen may itself track and dispatch; dropping those records lets tests count
    // from zero.
    m_tracker->records.clear();
    m_harness->recorder->clear();
    return m_screen;
}

// Gives null when the screen is gone or holds no item of that name.
QQuickItem* tst_HelpAndPrivacyView::part(const char* name) const
{
    return m_screen ? const_cast<QQuickItem*>(findItemNamed(m_screen, QString::fromLatin1(name)))
                    : nullptr;
}

// Invokes clicked directly instead of sending a mouse event, so the control's position and
// visibility play no part. A failed check returns from this helper only; the calling test carries
// on, already marked as failed.
void tst_HelpAndPrivacyView::tap(const char* name)
{
    QQuickItem* control = part(name);
    QVERIFY2(control, name);
    QVERIFY(QMetaObject::invokeMethod(control, "clicked"));
}

// Stops the gateway before notifying, so the status that follows is taken with no server
// answering. It also empties the recorder, so events from before the loss cannot satisfy or break
// later checks.
void tst_HelpAndPrivacyView::goOffline()
{
    m_harness->gateway.stop();
    m_harness->recorder->clear();
    m_harness->notifier->notify();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(!m_harness->network->hasNetworkConnection());
}

void tst_HelpAndPrivacyView::groupAndPageNamePerUser_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("pageName");
    QTest::newRow("customer") << 0 << "customerGroup"
                              << "repGroup"
                              << "Help:Customer:Home";
    QTest::newRow("representative") << 1 << "repGroup"
                                    << "customerGroup"
                                    << "Help:Rep:Home";
}

// Both groups exist for either user type and differ in visibility alone, so the hidden one is
// looked up too.
void tst_HelpAndPrivacyView::groupAndPageNamePerUser()
{
    QFETCH(int, isRep);
    QFETCH(QString, group);
    QFETCH(QString, hidden);
    QFETCH(QString, pageName);
    QVERIFY(openHelp(isRep));
    QVERIFY(part(qPrintable(group))->isVisible());
    QVERIFY(!part(qPrintable(hidden))->isVisible());
    QCOMPARE(m_screen->viewPageName(), pageName);
    QCOMPARE(m_screen->screenName(), QStringLiteral("about_app"));
    // The link's label is the address it opens.
    const QString link = m_harness->controller->state().text("about_app_link");
    QCOMPARE(part("linkButton")->property("label").toString(), link);
}

// Taps the same button with and without a connection.
void tst_HelpAndPrivacyView::privacyNeedsTheNetwork()
{
    QVERIFY(openHelp(1));
    tap("privacyButton");
    const Event request = m_harness->recorder->last(InAppBrowserEvent::OPEN_BROWSER);
    QCOMPARE(request.field(InAppBrowserEvent::VIEW_PAGE_NAME).toString(),
             QStringLiteral("Help:Rep:Privacy Statement"));
    QCOMPARE(request.field(InAppBrowserEvent::VIEW_PAGE_SECTION).toString(),
             QStringLiteral("Help"));
    QCOMPARE(request.field(InAppBrowserEvent::URL).toString(),
             m_harness->controller->state().text("global_privacy_link"));
    QCOMPARE(m_tracker->clicks().size(), 1);
    // Record 0, element 3: the data map of the single click.
    const QVariantMap click = m_tracker->clicks().value(0).toList().value(3).toMap();
    QCOMPARE(click.value("linkName").toString(),
             QStringLiteral("AboutBexaLanding:PrivacyStatement"));
    QCOMPARE(click.value("linkType").toString(), QStringLiteral("o"));
    QCOMPARE(click.value("viewPageName").toString(), QStringLiteral("Help:Rep:Home"));
    QCOMPARE(m_screen->viewData().toMap(), click);

    // Offline the click is still tracked, but an error alert takes the place of the browser
    // request. The first tap's request would still be in the recorder had goOffline not cleared
    // it.
    goOffline();
    m_tracker->records.clear();
    tap("privacyButton");
    QCOMPARE(m_tracker->clicks().size(), 1);
    QVERIFY(!m_harness->recorder->contains(InAppBrowserEvent::OPEN_BROWSER));
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->property("title").toString(), QStringLiteral("Error"));
}

// Unlike the privacy statement, the terms open with no connection, and the popup must already hold
// its text when the tap returns.
void tst_HelpAndPrivacyView::termsOpenOffline()
{
    QVERIFY(openHelp(0));
    goOffline();
    tap("termsButton");
    QVERIFY(m_harness->recorder->contains(AppEvent::OPEN_TERMS_CONDITIONS));
    QCOMPARE(m_tracker->clicks().value(0).toList().value(3).toMap().value("linkName").toString(),
             QStringLiteral("AboutBexaLanding:TermAndCondition"));
    PopOverView* terms = m_harness->controller->part<GlobalPopups>().inAppBrowser();
    QVERIFY(terms);
    QCOMPARE(terms->viewPageName(), QStringLiteral("Help:Customer:Privacy Info"));
    QVERIFY(!terms->property("txt").toString().isEmpty());
}

void tst_HelpAndPrivacyView::mailAndLinkLeaveTheApp()
{
    QVERIFY(openHelp(1));
    tap("emailButton");
    const QString address = m_harness->controller->state().text("about_contact_email");
    QCOMPARE(m_opener->last(), QUrl("mailto:" + address));
    const QVariantMap click = m_tracker->clicks().value(0).toList().value(3).toMap();
    QCOMPARE(click.value("linkName").toString(), QStringLiteral("AboutBexaLanding:Email"));
    QCOMPARE(click.value("linkType").toString(), QStringLiteral("d"));

    // The e-mail click has to be dropped first, because the link is expected to track nothing.
    m_tracker->records.clear();
    tap("linkButton");
    QCOMPARE(m_opener->last(), QUrl(m_harness->controller->state().text("about_app_link")));
    QVERIFY(m_tracker->clicks().isEmpty());
    QVERIFY(!m_harness->recorder->contains(InAppBrowserEvent::OPEN_BROWSER));
}

// The middle row shows that the market flag alone is not enough: 1 and 0 still give the ordinary
// menu button.
void tst_HelpAndPrivacyView::navigation_data()
{
    QTest::addColumn<int>("enableZantMarket");
    QTest::addColumn<int>("isZantRolloutComplete");
    QTest::addColumn<bool>("webOrdering");
    QTest::newRow("web ordering market") << 1 << 1 << true;
    QTest::newRow("roll-out not complete") << 1 << 0 << false;
    QTest::newRow("ordinary market") << 0 << 0 << false;
}

void tst_HelpAndPrivacyView::navigation()
{
    QFETCH(int, enableZantMarket);
    QFETCH(int, isZantRolloutComplete);
    QFETCH(bool, webOrdering);
    AppConfigVO settings;
    settings.enableZantMarket = enableZantMarket;
    settings.isZantRolloutComplete = isZantRolloutComplete;
    // Puts another view beneath the help screen, so the back button has somewhere to return to.
    m_harness->app->viewNavigator()->pushView(QStringLiteral("ResetView"));
    m_harness->time.advance(1000);
    QVERIFY(openHelp(1, settings));
    QCOMPARE(part("backButton")->isVisible(), webOrdering);
    QCOMPARE(part("menuButton")->isVisible(), !webOrdering);
    QCOMPARE(m_screen->isBackActive(), webOrdering);
    QCOMPARE(m_screen->isMenuShow(), !webOrdering);
    // The remaining steps use the back button, which is hidden in these rows.
    if (!webOrdering)
        return;
    tap("backButton");
    m_harness->time.advance(1000);
    QTRY_VERIFY(m_harness->app->viewNavigator()->activeViewClass() !=
                QStringLiteral("HelpAndPrivacyView"));
}

void tst_HelpAndPrivacyView::screenshots_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("UK customer") << 0 << false;
    QTest::newRow("UK representative") << 1 << false;
    QTest::newRow("AE customer") << 0 << true;
    QTest::newRow("AE representative") << 1 << true;
}

// Saves one picture per row, for example help-AE-customer.png for user type 0 with right to left
// on.
void tst_HelpAndPrivacyView::screenshots()
{
    QFETCH(int, isRep);
    QFETCH(bool, rightToLeft);
    AppConstants::setIS_RTL(rightToLeft);
    QVERIFY(openHelp(isRep));
    QVERIFY(waitUntilSettledBelow(m_screen));
    const QImage shot = m_view->grabWindow();
    // The direction flag is static and init does not set it, so it is put back before the checks
    // below, which leave the function when they fail.
    AppConstants::setIS_RTL(false);
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(screenshotPath(
        QStringLiteral("help-%1-%2.png")
            .arg(rightToLeft ? "AE" : "UK", isRep ? "representative" : "customer"))));
}

QTEST_MAIN(tst_HelpAndPrivacyView)
#include "tst_HelpAndPrivacyView.moc"
