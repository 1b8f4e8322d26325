/*
 * Drives the web ordering screen on a real view stack, with fakes for the web view, its local
 * store, the token renewal and the clock. The set-up builds a new harness for each test row, and
 * openZant then fills in settings and user and makes the screen the first view. From there a test
 * acts as the page, by setting a location and calling the app, or as the app, by raising events on
 * the bus. Outcomes are read from the web view's recorded calls, the event recorder, the navigator
 * and the visibility of the web view's container. Token ages and delays run on the harness clock,
 * which the tests advance by hand.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "content/model/presentation/ZantInAppViewPM.h"
#include "content/model/ZantModel.h"
#include "content/utils/ZantPageRules.h"
#include "controls/utils/ScriptBridge.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "launch/model/SyncModel.h"
#include "shell/controllers/ControllerHarness.h"
#include "shell/events/AppEvent.h"
#include "shell/events/ShareEvent.h"
#include "shell/events/ZantEvents.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IBusyOverlay.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeTokenRenewer.h"
#include "support/FakeWebLocalStoreFactory.h"
#include "support/FakeWebViewFactory.h"
#include "support/QuickSettle.h"
#include "support/SettingsEdit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

namespace {
const QString REP_PAGE = QStringLiteral("https://order.example/rep/?lang=en");
const QString CUSTOMER_PAGE = QStringLiteral("https://shop.example/c");
const QString APP_DOWNLOAD = QStringLiteral("https://apps.example/bexa");
// Set as the app's key in init and used again for the digest that firstPage_data expects, so both
// must come from this one constant.
const QString SECRET = QStringLiteral("K3y5ecr3");

// Keeps clicks and drops other tracked actions, so a test can compare the whole list without page
// views getting in the way.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // The outer QVariant keeps the three values together as one entry; appending a bare
        // QVariantList would add its items to clicks one by one.
        if (action == QLatin1String("trackClick"))
            clicks.append(QVariant(QVariantList{section, view, data}));
    }
    QVariantList clicks;
};

// Holds the latest state and no count, so one hide ends any number of shows.
class RecordingBusyOverlay : public Bean, public IBusyOverlay {
public:
    void showBusyLoader() override { shown = true; }
    void hideBusyLoader() override { shown = false; }
    bool shown = false;
};

// Builds the address a page opens to call the app: the prefix, then the Base64 of compact JSON
// holding the method and a one-item argument array. The argument is a QJsonValue so that a test
// can also send a number, and the method can be replaced to try a function the app does not know.
QString pageCall(const QJsonValue& argument, const QString& method = ZantPageRules::PAGE_FUNCTION)
{
    const QJsonObject call{{"method", method}, {"arguments", QJsonArray{argument}}};
    return QStringLiteral("tuoba:[SWVData]") +
           QString::fromLatin1(QJsonDocument(call).toJson(QJsonDocument::Compact).toBase64());
}
} // namespace

// The web ordering view on the app's view stack, with a recording web view: its first page per
// user type, the page commands, the token renewal, the hide and show events, and coming back
// to the same page after another screen covered it.
class tst_ZantInAppView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void firstPage_data();
    void firstPage();
    void commands_data();
    void commands();
    void callsThatAreIgnored_data();
    void callsThatAreIgnored();
    void resetCommandsWaitHalfASecond_data();
    void resetCommandsWaitHalfASecond();
    void shareHidesTheWebViewFirst();
    void tokenAge_data();
    void tokenAge();
    void renewedTokenPostsTheFormAgain();
    void failedRenewalShowsThePageAgain_data();
    void failedRenewalShowsThePageAgain();
    void coveredScreenKeepsItsPage();
    void poppingBelowOrReplacingLetsItGo();
    void hideAndShowChangeOnlyVisibility();
    void noWebViewDuringAWebOrderingSync();
    void eventsWithoutTheScreen();

private:
    MobileView* openZant(int isRep, bool storeReady = true);
    // Asks the factory each time, because opening the screen again makes another web view and a
    // stored pointer would still mean the earlier one.
    FakeNativeWebView* web() const { return m_views->last(); }
    QQuickItem* container() const;
    void locationChange(const QString& location);

    std::unique_ptr<FakeWebViewFactory> m_views;
    std::unique_ptr<FakeWebLocalStoreFactory> m_stores;
    std::unique_ptr<ControllerHarness> m_harness;
    std::unique_ptr<QQuickView> m_view;
    // These five are made by the harness in init and never deleted here; they are valid only until
    // cleanup drops the harness.
    RecordingTracker* m_tracker = nullptr;
    RecordingBusyOverlay* m_busy = nullptr;
    FakeTokenRenewer* m_renewer = nullptr;
    ZantModel* m_zant = nullptr;
    SyncModel* m_sync = nullptr;
    // Turns null when the screen is deleted, which is how the tests see that the view stack let it
    // go or kept it.
    QPointer<MobileView> m_screen;
};

// Qt Test runs this before each data row, not once per test function, so rows share no beans,
// events or clock time. The beans are added before the harness starts.
void tst_ZantInAppView::init()
{
    m_views = std::make_unique<FakeWebViewFactory>();
    m_stores = std::make_unique<FakeWebLocalStoreFactory>();
    m_harness = std::make_unique<ControllerHarness>();
    m_tracker = m_harness->add<RecordingTracker>(QStringLiteral("omnitureTracker"));
    m_busy = m_harness->add<RecordingBusyOverlay>(QStringLiteral("busyOverlay"));
    // Registered under the login model's name, so that a renewal asked of that bean lands in the
    // fake, which counts it and answers when the test says so.
    m_renewer = m_harness->add<FakeTokenRenewer>(QStringLiteral("loginModel"));
    m_zant = m_harness->add<ZantModel>(QStringLiteral("zantModel"));
    m_sync = m_harness->add<SyncModel>(QStringLiteral("syncModel"));
    m_harness->add<GlobalViewManager>(QStringLiteral("globalViewManager"));
    m_harness->start();
    QVERIFY(m_harness->waitForNetworkStatus());
    QVERIFY(m_harness->context->get<EncryptedLocalDataModel>()->connect());
    AppConstants::setSECRET_KEY(SECRET);
    // firstPage expects the web view's container to have exactly this size.
    AppConstants::setAppSize(360, 640);
    m_view = m_harness->showFrame();
    QVERIFY(m_view->rootObject());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_ZantInAppView::cleanup()
{
    // The reverse of the order in init: the window goes before the harness whose objects it shows,
    // and the fake factories outlive both.
    m_view.reset();
    m_harness.reset();
    m_stores.reset();
    m_views.reset();
}

// Opens the screen for a representative (isRep 1) or a customer (0) and returns it, or null if it
// does not come up. With storeReady the local store must also exist, report ready and leave a web
// view behind; the checks stand in that order because reportReady has to run before web() is read.
// Pass false when no store is expected. The recorder is cleared last, so a test sees only events
// raised after opening.
MobileView* tst_ZantInAppView::openZant(int isRep, bool storeReady)
{
    AppConfigVO settings;
    settings.vBrochureRepZantUrl = REP_PAGE;
    settings.vBrochureCustZantUrl = CUSTOMER_PAGE;
    settings.zantStoreId = 0;
    // In minutes: the token counts as old from 600'000 ms after tokenDate, which is set to the
    // present so that opening starts with a fresh token.
    settings.tokenExpiryWaitTime = 10;
    settings.tokenDate = m_harness->time.now();
    FullRepOrderingVO fullRepOrdering;
    fullRepOrdering.urlAppDownload = APP_DOWNLOAD;
    settings.fullRepOrdering = QVariant::fromValue(fullRepOrdering);
    m_harness->config->setSettings(settings);
    UserVO& user = m_harness->config->userVO();
    user.isRep = isRep;
    user.userId = QStringLiteral("rep1");
    user.token = QStringLiteral("T0k3n");
    user.acctNr = QStringLiteral("12345");
    user.selectedRepProfile = QVariantMap{{"acctNr", "12345"}};
    m_harness->app->viewNavigator()->setFirstView(QStringLiteral("ZantInAppView"));
    m_harness->time.advance(1000);
    ViewNavigator* navigator = m_harness->app->viewNavigator();
    // The active view can be missing or still be an earlier screen, as when
    // poppingBelowOrReplacingLetsItGo opens this view a second time, so the object name is checked
    // too.
    if (!QTest::qWaitFor([navigator] {
            QQuickItem* active = navigator->activeView();
            return active && active->objectName() == QStringLiteral("zantInAppView");
        }))
        return nullptr;
    m_screen = qobject_cast<MobileView*>(navigator->activeView());
    if (storeReady && (!m_stores->last() || !m_stores->last()->reportReady() || !web()))
        return nullptr;
    m_harness->recorder->clear();
    return m_screen;
}

// Null when the screen is gone or has no web view yet; noWebViewDuringAWebOrderingSync relies on
// the second case.
QQuickItem* tst_ZantInAppView::container() const
{
    return m_screen ? const_cast<QQuickItem*>(findItemNamed(m_screen, "zantWebView")) : nullptr;
}

// Plays a page change, which is what sets off the token age check. The location is set before the
// signal, so a handler that asks the web view gets the same address as the signal carries. Tests
// that only need a page to call from use setLocation alone.
void tst_ZantInAppView::locationChange(const QString& location)
{
    web()->setLocation(location);
    Q_EMIT web()->locationChange(location);
}

void tst_ZantInAppView::firstPage_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<QString>("call");
    // The expected document comes from ZantPageRules itself, so this row checks the values handed
    // over (page, user, token, the day's digest, store 0) and not the wording of the form. They
    // must match what openZant sets.
    QTest::newRow("representative: the posted form")
        << 1
        << "loadString " +
               ZantPageRules::signInDocument(
                   {REP_PAGE, "rep1", "T0k3n",
                    // 15 Jan 2026, the fake clock's day.
                    ZantPageRules::passwordDigest("rep1", QDate(2026, 1, 15), SECRET), 0});
    // The configured customer address has no query of its own, so the parameters begin with a
    // question mark. Unlike the form, it carries no user id, token or digest.
    QTest::newRow("customer: the representative's page")
        << 0 << "loadURL " + CUSTOMER_PAGE + "?customerUser=true&client=mobile&acctNr=12345";
}

void tst_ZantInAppView::firstPage()
{
    QFETCH(int, isRep);
    QFETCH(QString, call);
    QVERIFY(openZant(isRep));
    QCOMPARE(web()->calls(), QStringList{call});
    QVERIFY(m_zant->isWebViewCreated());
    QCOMPARE(m_screen->screenName(), QStringLiteral("Zant"));
    QCOMPARE(m_screen->viewPageName(), QStringLiteral("Zant:Zant"));
    QCOMPARE(m_screen->viewSection(), QStringLiteral("Zant"));
    // No menu, back button or action bar: the page gets the full 360 by 640 from the top left
    // corner.
    QVERIFY(!m_screen->isMenuShow());
    QVERIFY(!m_screen->isBackActive());
    QVERIFY(!m_screen->actionBarVisible());
    QVERIFY(container());
    QCOMPARE(container()->position(), QPointF(0, 0));
    QCOMPARE(container()->size(), QSizeF(360, 640));
    QVERIFY(!m_harness->config->isRepViewFromZant);
}

// An empty QVariant in data means that the pushed view receives none. Only the customer's shopwith
// passes data, the representative chosen in openZant, and only that row expects the fromZant flag
// to be set.
void tst_ZantInAppView::commands_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("pushed");
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<bool>("fromZant");

    QTest::newRow("settings, customer") << 0 << "settings"
                                        << "CustomerSettingsView" << QVariant() << false;
    QTest::newRow("settings, rep") << 1 << "settings"
                                   << "RepSettingsView" << QVariant() << false;
    QTest::newRow("shopwith, customer")
        << 0 << "shopwith"
        << "RepProfileView"
        << QVariant(QVariantMap{{"type", "CustomerView"},
                                {"selectedRep", QVariantMap{{"acctNr", "12345"}}}})
        << true;
    QTest::newRow("shopwith, rep") << 1 << "shopwith"
                                   << "SocialProfileRepView" << QVariant() << false;
    QTest::newRow("privacy") << 1 << "privacy"
                             << "HelpAndPrivacyView" << QVariant() << false;
    QTest::newRow("backtocustlanding") << 0 << "backtocustlanding"
                                       << "UserTypeView" << QVariant() << false;
}

void tst_ZantInAppView::commands()
{
    QFETCH(int, isRep);
    QFETCH(QString, command);
    QFETCH(QString, pushed);
    QFETCH(QVariant, data);
    QFETCH(bool, fromZant);
    QVERIFY(openZant(isRep));
    // The call is accepted only from a page of the ordering sites, so the location comes first.
    // The plus binds tighter than the conditional, so the query is added to the customer's page
    // alone.
    web()->setLocation(isRep ? REP_PAGE : CUSTOMER_PAGE + "?acctNr=12345");
    web()->callApp(pageCall(command));
    ViewNavigator* navigator = m_harness->app->viewNavigator();
    QCOMPARE(navigator->activeViewClass(), pushed);
    // Two views mean that the new screen was pushed over the web ordering view and did not take
    // its place.
    QCOMPARE(navigator->length(), 2);
    QCOMPARE(navigator->activeViewData(), data);
    QCOMPARE(m_harness->config->isRepViewFromZant, fromZant);
}

// Each row breaks one side only: a bad call from the right page, or the valid privacy call from a
// wrong origin. A row that fails therefore points to one rule.
void tst_ZantInAppView::callsThatAreIgnored_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("address");

    const QString fine = pageCall("privacy");
    QTest::newRow("unknown command") << REP_PAGE << pageCall("checkout");
    QTest::newRow("unknown function") << REP_PAGE << pageCall("privacy", "openOther");
    QTest::newRow("not a text") << REP_PAGE << pageCall(42);
    QTest::newRow("bad Base64") << REP_PAGE << "tuoba:[SWVData]@@not*base64@@";
    // The Base64 is valid here and decodes to JSON that is cut off after the first key, so
    // decoding succeeds and parsing is what fails.
    QTest::newRow("bad JSON") << REP_PAGE
                              << "tuoba:[SWVData]" +
                                     QString::fromLatin1(QByteArray("{\"method\":").toBase64());
    // Host and scheme match, but https without a port means 443, so 8443 makes this another
    // origin.
    QTest::newRow("another origin") << "https://order.example:8443/rep/" << fine;
    QTest::newRow("another host") << "https://evil.example/rep/" << fine;
    QTest::newRow("plain http") << "http://order.example/rep/" << fine;
    // The padding alone has MAX_CALL_SIZE characters, so the call is over the limit even before
    // JSON and Base64 add to its length.
    QTest::newRow("oversize") << REP_PAGE
                              << pageCall(QStringLiteral("privacy") +
                                          QString(ScriptBridge::MAX_CALL_SIZE, ' '));
}

void tst_ZantInAppView::callsThatAreIgnored()
{
    QFETCH(QString, location);
    QFETCH(QString, address);
    QVERIFY(openZant(1));
    web()->setLocation(location);
    web()->callApp(address);
    // Still one view: none of these calls pushed a screen. The recorder checks below cover the
    // commands that raise events and push nothing.
    QCOMPARE(m_harness->app->viewNavigator()->length(), 1);
    QVERIFY(!m_harness->recorder->contains(ZantEvents::HIDE_STAGE_WEB_VIEW));
    QVERIFY(!m_harness->recorder->contains(ShareEvent::SHARE_BROCHURE));
    QVERIFY(!m_harness->recorder->contains(AppEvent::RESET_APP_DATA));
    // The same page may still call: percent-escapes are undone first.
    web()->setLocation(CUSTOMER_PAGE + "/any?x=1");
    // The colon is left out of the escaping so the scheme stays readable, while the brackets
    // become %5B and %5D. The location shows that a representative's screen also takes calls from
    // the customer site, whatever the path and query.
    web()->callApp(QString::fromLatin1(QUrl::toPercentEncoding(pageCall("privacy"), ":")));
    QCOMPARE(m_harness->app->viewNavigator()->activeViewClass(),
             QStringLiteral("HelpAndPrivacyView"));
}

void tst_ZantInAppView::resetCommandsWaitHalfASecond_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("logout") << "logout";
    QTest::newRow("close") << "close";
}

void tst_ZantInAppView::resetCommandsWaitHalfASecond()
{
    QFETCH(QString, command);
    QVERIFY(openZant(1));
    web()->setLocation(REP_PAGE);
    // Clicks recorded while the screen was opening must not count, since the whole list is
    // compared below.
    m_tracker->clicks.clear();
    web()->callApp(pageCall(command));
    const QVariantList click{"Settings", "RepResetAppModal",
                             QVariantMap{{"linkName", "RepResetAppModal:OKButton"}}};
    QCOMPARE(m_tracker->clicks, QVariantList{QVariant(click)});
    QVERIFY(m_busy->shown);
    // The click and the busy loader come at once, the reset only on the clock: nothing at 499 ms,
    // exactly one event at 500 ms.
    m_harness->time.advance(499);
    QVERIFY(!m_harness->recorder->contains(AppEvent::RESET_APP_DATA));
    m_harness->time.advance(1);
    QCOMPARE(m_harness->recorder->count(AppEvent::RESET_APP_DATA), 1);
}

void tst_ZantInAppView::shareHidesTheWebViewFirst()
{
    QVERIFY(openZant(0));
    web()->setLocation(CUSTOMER_PAGE);
    web()->callApp(pageCall("shareapp"));
    const int hide = m_harness->recorder->indexOf(ZantEvents::HIDE_STAGE_WEB_VIEW);
    const int share = m_harness->recorder->indexOf(ShareEvent::SHARE_BROCHURE);
    QVERIFY(hide >= 0);
    // Positions in the recorder give the order of events. As hide is at least 0, this check also
    // fails if the share was never raised.
    QVERIFY(share > hide);
    QCOMPARE(m_harness->recorder->last(ShareEvent::SHARE_BROCHURE).dataMap(),
             QVariantMap({{"url", APP_DOWNLOAD}}));
    QVERIFY(!container()->isVisible());
    // The share overlay's removal brings it back.
    m_harness->bus->raise(ZantEvents::SHOW_STAGE_WEB_VIEW);
    QVERIFY(container()->isVisible());
}

void tst_ZantInAppView::tokenAge_data()
{
    QTest::addColumn<int>("isRep");
    QTest::addColumn<double>("waitMinutes");
    QTest::addColumn<bool>("stamped");
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<bool>("renews");

    // The wait is in minutes and the limit itself counts as old: 10 minutes are 600'000 ms, so
    // 599'000 stays quiet and 600'000 renews. The rows with 86'400'000 use a full day, to show
    // that a wait of 0 and a customer are exempt at any such age. A token without a date renews
    // even at age 0.
    QTest::newRow("younger than the wait") << 1 << 10.0 << true << qint64(599'000) << false;
    QTest::newRow("at the wait") << 1 << 10.0 << true << qint64(600'000) << true;
    QTest::newRow("wait 0 never renews") << 1 << 0.0 << true << qint64(86'400'000) << false;
    QTest::newRow("never stamped renews once") << 1 << 10.0 << false << qint64(0) << true;
    QTest::newRow("customers never renew") << 0 << 10.0 << true << qint64(86'400'000) << false;
}

void tst_ZantInAppView::tokenAge()
{
    QFETCH(int, isRep);
    QFETCH(double, waitMinutes);
    QFETCH(bool, stamped);
    QFETCH(qint64, ageMs);
    QFETCH(bool, renews);
    QVERIFY(openZant(isRep));
    SettingsEdit settings(*m_harness->config);
    settings->tokenExpiryWaitTime = waitMinutes;
    // The date is stamped anew because openZant has already moved the clock by 1000 ms. With its
    // stamp the 599'000 row would be 600'000 ms old and would renew.
    settings->tokenDate = stamped ? m_harness->time.now() : QDateTime();
    settings.apply();
    m_harness->time.advance(ageMs);
    locationChange(REP_PAGE);
    QCOMPARE(m_renewer->requests(), renews ? 1 : 0);
    // While a renewal is out the page is hidden and the busy loader stands in for it; otherwise
    // neither changes.
    QCOMPARE(container()->isVisible(), !renews);
    QCOMPARE(m_busy->shown, renews);
    // A second page change while the renewal is out asks nothing more.
    locationChange(REP_PAGE);
    QCOMPARE(m_renewer->requests(), renews ? 1 : 0);
}

void tst_ZantInAppView::renewedTokenPostsTheFormAgain()
{
    QVERIFY(openZant(1));
    // Drops the form posted on opening, so that the single call counted below can only be the one
    // with the new token.
    web()->clearCalls();
    m_harness->time.advance(600'000);
    locationChange(REP_PAGE);
    QCOMPARE(m_renewer->requests(), 1);
    // The new date has to be in place before the token arrives. With the date from openZant the
    // token would be 601'000 ms old at the last page change, and a second renewal would be asked
    // for.
    m_harness->config->setSetting(&AppConfigVO::tokenDate, m_harness->time.now());
    m_renewer->supply(QStringLiteral("N3wT0k3n"));
    QCOMPARE(m_harness->recorder->count(AppEvent::TOKEN_UPDATED), 1);
    QVERIFY(!m_busy->shown);
    QVERIFY(container()->isVisible());
    QCOMPARE(web()->calls().size(), 1);
    QVERIFY(web()->calls().constFirst().startsWith("loadString "));
    QVERIFY(web()->calls().constFirst().contains("value=\"N3wT0k3n\""));
    // The form's own page change finds a fresh token.
    locationChange(REP_PAGE);
    QCOMPARE(m_renewer->requests(), 1);
}

void tst_ZantInAppView::failedRenewalShowsThePageAgain_data()
{
    // The first and last rows raise the same event and differ only in its data, so the outcome
    // hangs on the error code and not on the event alone.
    QTest::addColumn<EventKey>("failure");
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<bool>("shown");
    QTest::newRow("refused, not 401") << AppDataEvent::LOGIN_FAILURE << QVariant() << true;
    QTest::newRow("transport failure") << AppErrorEvent::NETWORK_FAILURE << QVariant() << true;
    QTest::newRow("unreadable answer")
        << AppErrorEvent::ON_RESULT_ERROR
        << QVariant(QVariantMap{{"functionName", "onResult"}, {"className", "LoginModel"}}) << true;
    // The login screen comes over the view; its page stays hidden beneath.
    QTest::newRow("refused with 401")
        << AppDataEvent::LOGIN_FAILURE
        << QVariant(QVariantMap{{"msg", "Signed out"}, {"errorCode", "401"}}) << false;
}

void tst_ZantInAppView::failedRenewalShowsThePageAgain()
{
    QFETCH(EventKey, failure);
    QFETCH(QVariant, data);
    QFETCH(bool, shown);
    QVERIFY(openZant(1));
    // Failures while no renewal is out change nothing.
    m_harness->bus->raise(ZantEvents::HIDE_STAGE_WEB_VIEW);
    // The page is hidden beforehand so that a failure wrongly taken for the end of a renewal would
    // show up by making it visible.
    m_harness->bus->raise(failure, data);
    QVERIFY(!container()->isVisible());
    m_harness->bus->raise(ZantEvents::SHOW_STAGE_WEB_VIEW);

    web()->clearCalls();
    m_harness->time.advance(600'000);
    locationChange(REP_PAGE);
    QVERIFY(!container()->isVisible());
    // Ends the request in the fake; the event that tells the screen about it is raised by hand, as
    // the row decides which kind of failure it is.
    m_renewer->fail();
    m_harness->bus->raise(failure, data);
    // What the web view is told: a covered screen hides the toolkit's item, not a native view.
    const auto* pm = m_screen->property("presentationModel").value<ZantInAppViewPM*>();
    QVERIFY(pm);
    QCOMPARE(pm->webViewShown(), shown);
    if (shown)
        QVERIFY(container()->isVisible());
    // The page that was loaded before is simply shown again; a failed renewal must not post the
    // form with the old token.
    QVERIFY(web()->calls().isEmpty());
    // The renewal is over either way: the next aged page change asks again.
    m_harness->bus->raise(ZantEvents::SHOW_STAGE_WEB_VIEW);
    // The token date was never renewed, so the token is still past the wait and this page change
    // makes the second request. A renewal still marked as running would hold it back, as tokenAge
    // shows.
    locationChange(REP_PAGE);
    QCOMPARE(m_renewer->requests(), 2);
}

void tst_ZantInAppView::coveredScreenKeepsItsPage()
{
    QVERIFY(openZant(1));
    // Kept to prove after each return that it is the same item and not a new one with the same
    // name.
    QQuickItem* page = container();
    ViewNavigator* navigator = m_harness->app->viewNavigator();
    // Two rounds, so that a screen which has been covered and uncovered once is shown to survive
    // it again.
    for (const QString command : {"privacy", "settings"}) {
        web()->setLocation(REP_PAGE);
        web()->callApp(pageCall(command));
        // The active view can be null during the change, so both conditions are needed before the
        // old screen is examined.
        QTRY_VERIFY(navigator->activeView() && navigator->activeView() != m_screen);
        QVERIFY(m_screen);
        QVERIFY(m_screen->isCovered());
        QVERIFY(!m_screen->isTornDown());
        QVERIFY(!page->isVisible());
        navigator->popView();
        QTRY_COMPARE(navigator->activeView(), static_cast<QQuickItem*>(m_screen.data()));
        QVERIFY(!m_screen->isCovered());
        QCOMPARE(container(), page);
        QVERIFY(page->isVisible());
    }
    // One web view and one call, the form posted on opening, after both rounds: coming back loads
    // nothing.
    QCOMPARE(m_views->made().size(), 1);
    QCOMPARE(web()->calls().size(), 1);
}

void tst_ZantInAppView::poppingBelowOrReplacingLetsItGo()
{
    QVERIFY(openZant(0));
    ViewNavigator* navigator = m_harness->app->viewNavigator();
    web()->setLocation(CUSTOMER_PAGE);
    web()->callApp(pageCall("privacy"));
    QTRY_VERIFY(navigator->activeView() && navigator->activeView() != m_screen);
    // Resets the whole stack while the ordering screen lies covered beneath another, so the kept
    // screen has to be released as well.
    navigator->setFirstView(QStringLiteral("HelpAndPrivacyView"));
    // Deletion may wait for the event loop, hence the retry until the guarded pointer is null.
    QTRY_VERIFY(!m_screen);
    QVERIFY(web() == nullptr || web()->disposed());
    QCOMPARE(navigator->hasKeptView(), false);

    // A new screen always starts without a page.
    QVERIFY(openZant(0));
    QCOMPARE(m_views->made().size(), 2);
    // The other way out: the screen is active and not covered when another takes its place.
    navigator->replaceView(QStringLiteral("HelpAndPrivacyView"));
    QTRY_VERIFY(!m_screen);
}

void tst_ZantInAppView::hideAndShowChangeOnlyVisibility()
{
    QVERIFY(openZant(1));
    web()->clearCalls();
    m_harness->bus->raise(ZantEvents::HIDE_STAGE_WEB_VIEW);
    QVERIFY(!container()->isVisible());
    // Hidden twice and shown once: visibility is a plain state, so a single show is enough however
    // many hides came before.
    m_harness->bus->raise(ZantEvents::HIDE_STAGE_WEB_VIEW);
    m_harness->bus->raise(ZantEvents::SHOW_STAGE_WEB_VIEW);
    QVERIFY(container()->isVisible());
    QVERIFY(web()->calls().isEmpty());
    QCOMPARE(m_views->made().size(), 1);
}

void tst_ZantInAppView::noWebViewDuringAWebOrderingSync()
{
    // Both flags are set before the screen opens, and openZant is told not to expect a store,
    // since it would return null without one.
    m_sync->setIsSyncing(1);
    m_sync->isZantSync = 1;
    QVERIFY(openZant(1, false));
    QVERIFY(m_stores->made().isEmpty());
    QVERIFY(!container());
    // Syncing is switched off before the finish event, which makes the screen ask for its store.
    // isZantSync stays at 1, so it does not hold the web view back by itself.
    m_sync->setIsSyncing(0);
    m_harness->bus->raise(ZantEvents::DAILY_SYNC_FINISHED);
    // The store must report ready before the container and the first page can be checked.
    QVERIFY(m_stores->last() && m_stores->last()->reportReady());
    QVERIFY(container());
    QVERIFY(web()->calls().constFirst().startsWith("loadString "));
    // Finished again, with the web view there: shown, nothing reloaded.
    m_harness->bus->raise(ZantEvents::HIDE_STAGE_WEB_VIEW);
    m_harness->bus->raise(ZantEvents::DAILY_SYNC_FINISHED);
    QVERIFY(container()->isVisible());
    QCOMPARE(web()->calls().size(), 1);
    QCOMPARE(m_stores->made().size(), 1);
}

// openZant is not called, so the events find no screen; they must not create a web view or a store
// on their own. The rest checks that a copied event keeps its key and data.
void tst_ZantInAppView::eventsWithoutTheScreen()
{
    m_harness->bus->raise(ZantEvents::SHOW_STAGE_WEB_VIEW);
    m_harness->bus->raise(ZantEvents::DAILY_SYNC_FINISHED);
    QVERIFY(m_views->made().isEmpty());
    QVERIFY(m_stores->made().isEmpty());
    const ZantEvents original(ZantEvents::HIDE_STAGE_WEB_VIEW, QVariantMap{{"x", 1}});
    const ZantEvents copy = original;
    QCOMPARE(copy.key(), ZantEvents::HIDE_STAGE_WEB_VIEW);
    QCOMPARE(copy.data(), original.data());
}

QTEST_MAIN(tst_ZantInAppView)
#include "tst_ZantInAppView.moc"
