/*
 * Opens the representative sign-in view in a running app and checks it from three sides: its QML
 * items, the shared models and the events recorded on the bus. init() builds a fresh app with a
 * BusRecorder attached, and tracked() picks the analytics events out of the recording. Tests put
 * settings and static flags in place before openScreen(), because the view takes its look and back
 * rules from them and from the data map it is pushed with. cleanup() closes the alert and restores
 * the static flags, which outlive the app.
 */
#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/model/PersistenceModel.h"
#include "customers/model/ICustPendingOrderModel.h"
#include "launch/events/LoaderProgressEvent.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "profile/model/ISocialProfileRepModel.h"
#include "shell/events/OmnitureEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtNumeric>

#include <memory>

// The representative login screen in the app's real frame: its looks (plain, signed out, after
// a refused renewal), the password limit, the Enter key, the back button's rules, the screens
// it opens for the bus and its analytics.
class tst_RepLoginViewQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void loggedOutLook();
    void refusedRenewalShowsTheMessageAtOnce();
    void passwordLimit_data();
    void passwordLimit();
    void enterSignsInWithoutTheClick();
    void blankFieldsShowTheErrorWithItsAnalytics();
    void backButton_data();
    void backButton();
    void brochureListRaisedElsewhereIsPushed();
    void privacyLinkOfflineShowsTheAlert();
    void screenshots_data();
    void screenshots();

private:
    void openScreen(const QVariantMap& data = {});
    QQuickItem* part(const QString& name) const;
    MobileView* activeScreen() const;
    QList<Event> tracked(const QString& action) const;

    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<RunningApp> m_app;
    std::unique_ptr<BusRecorder> m_recorder;
    AppConfigModel* m_config = nullptr;
};

void tst_RepLoginViewQml::init()
{
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    // Set before the app is constructed, so that the app already finds the local address while
    // starting.
    Settings::setOverride("networkProbeUrl", m_gateway->url("/probe").toString());
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
    // Offline where the test says so: the demonstration reads online unless switched offline.
    if (QTest::currentTestFunction() == QByteArrayLiteral("privacyLinkOfflineShowsTheAlert"))
        m_app->context->get<NetworkManager>()->setWorkOffline(true);
    // Attached before the waits below, so the recording can also contain events from the app's
    // start. Tests therefore filter it and, where earlier hits are possible, look at the last one.
    m_recorder = std::make_unique<BusRecorder>(m_app->bus);
    ViewNavigator* navigator = m_app->navigator();
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->app->landingSplashScreen() && navigator->activeView(), 20000);
    // The splash may be deleted while the condition below is being polled; QPointer then reads as
    // null and the wait ends.
    const QPointer<QQuickItem> splash = m_app->window->findChild<QQuickItem*>("launchSplash");
    QTRY_VERIFY_WITH_TIMEOUT(!splash || !splash->isVisible(), 20000);

    m_config = m_app->context->get<AppConfigModel>();
    // Puts default settings in place when there are none. passwordLimit() and backButton()
    // dereference settings() without a check and rely on this.
    m_config->setSettings(m_config->settings() ? *m_config->settings() : AppConfigVO());
    m_config->userVO().userId = "rep42";
    AppConstants::supportFullRepOrd = false;
    AppConstants::isRepLogout = false;
}

void tst_RepLoginViewQml::cleanup()
{
    // The alert is reached through static calls, so it is closed while the app still exists. The
    // recorder goes next because it was built on the app's bus, which must not disappear before
    // it.
    AlertManager::closeAlert();
    m_recorder.reset();
    m_app.reset();
    m_gateway.reset();
    m_storage.reset();
    AppConstants::setIS_RTL(false);
    AppConstants::supportFullRepOrd = false;
    AppConstants::isRepLogout = false;
}

void tst_RepLoginViewQml::openScreen(const QVariantMap& data)
{
    ViewNavigator* navigator = m_app->navigator();
    navigator->pushView("RepLoginView", data);
    // Waits for the view and then for its movement to end, since the clicks that follow are aimed
    // at scene coordinates.
    QTRY_VERIFY_WITH_TIMEOUT(
        navigator->activeView() && navigator->activeView()->objectName() == "repLoginView", 10000);
    QVERIFY(waitUntilSettled(m_app->window));
}

QQuickItem* tst_RepLoginViewQml::part(const QString& name) const
{
    // The lookup yields a const item, but tests here also set properties on what they find, so the
    // const is cast away in this one place.
    return const_cast<QQuickItem*>(findItemNamed(m_app->navigator()->activeView(), name));
}

MobileView* tst_RepLoginViewQml::activeScreen() const
{
    return qobject_cast<MobileView*>(m_app->navigator()->activeView());
}

QList<Event> tst_RepLoginViewQml::tracked(const QString& action) const
{
    QList<Event> hits;
    for (const Event& event : m_recorder->events()) {
        // Matches on the event class as well as the type, so an event of another class with the
        // same type name is not counted. The order of recording is kept, which makes last() the
        // most recent hit.
        if (event.key().eventClass == OmnitureEvent::CLASS && event.key().type == action)
            hits << event;
    }
    return hits;
}

void tst_RepLoginViewQml::loggedOutLook()
{
    auto* social = m_app->context->get<ISocialProfileRepModel>();
    auto* repOrders = m_app->context->get<IPendingOrderMergeState>();
    auto* custOrders = m_app->context->get<ICustPendingOrderModel>();
    // The three models start with the opposite of what is asserted below: a load time and clean
    // flags. Only a reset caused by opening the screen in the signed-out state can satisfy the
    // checks.
    social->setLastUpdated(5000);
    repOrders->setDirty(false);
    custOrders->setDirty(false);
    AppConstants::isRepLogout = true;
    openScreen();

    QVERIFY(!part("backButton")->isVisible());
    QVERIFY(!activeScreen()->isBackActive());
    QCOMPARE(part("accountField")->property("text").toString(), QStringLiteral("rep42"));
    // After a sign-out the account is filled in and locked, so only the password can be typed.
    QVERIFY(!part("accountField")->isEnabled());
    QVERIFY(part("passwordField")->isEnabled());
    // resetDelayTimer: the public profile and both order lists load again.
    QVERIFY(qIsNaN(social->lastUpdated()));
    QVERIFY(repOrders->isDirty());
    QVERIFY(custOrders->isDirty());
}

void tst_RepLoginViewQml::refusedRenewalShowsTheMessageAtOnce()
{
    openScreen({{"loginPasswordFail", true}, {"msg", "<b>Session ended</b>"}});

    QQuickItem* error = part("errorLine");
    // Checked without a retry: the message comes with the view data and has to be there as soon as
    // the screen has settled.
    QVERIFY(error->isVisible());
    // Server text stays plain text.
    QCOMPARE(error->property("text").toString(), QStringLiteral("<b>Session ended</b>"));
    // The text property would hold the same tags even if they were rendered as markup, so the
    // format is checked separately.
    QCOMPARE(error->property("textFormat").toInt(), int(Qt::PlainText));
    const auto* model = activeScreen()->property("presentationModel").value<QObject*>();
    QVERIFY(model && model->property("loginPasswordFail").toBool());
    // A message handed over on opening is not reported as an error, unlike the one
    // blankFieldsShowTheErrorWithItsAnalytics() provokes with a click.
    QVERIFY(tracked("trackError").isEmpty());
    QVERIFY(part("backButton")->isVisible());
    QVERIFY(activeScreen()->isBackActive());
}

void tst_RepLoginViewQml::passwordLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("typed");

    // Ten digits are typed in both rows. A limit of 5 keeps the first five, 12345, and 0 keeps all
    // ten.
    QTest::newRow("maxPasswordLength 5") << 5 << "12345";
    QTest::newRow("maxPasswordLength 0: no limit") << 0 << "1234567890";
}

void tst_RepLoginViewQml::passwordLimit()
{
    QFETCH(int, limit);
    QFETCH(QString, typed);

    AppConfigVO settings = *m_config->settings();
    settings.maxPasswordLength = limit;
    m_config->setSettings(settings);
    openScreen();
    QQuickItem* field = part("passwordField");
    // Key events go to the item with focus, so the field is clicked and its focus awaited before
    // typing; earlier digits would be lost.
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(field));
    QTRY_VERIFY(field->hasActiveFocus());
    for (const char key : QByteArrayLiteral("1234567890"))
        QTest::keyClick(m_app->window, key);
    QCOMPARE(field->property("text").toString(), typed);
}

void tst_RepLoginViewQml::enterSignsInWithoutTheClick()
{
    openScreen();
    QQuickItem* account = part("accountField");
    account->setProperty("text", "rep42");
    part("passwordField")->setProperty("text", "secret");
    // Focus is put on the account field, so this covers Enter pressed there and not only in the
    // password field.
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(account));
    QTRY_VERIFY(account->hasActiveFocus());
    QTest::keyClick(m_app->window, Qt::Key_Return);
    // A second Enter under the busy overlay starts no second sign-in.
    QTest::keyClick(m_app->window, Qt::Key_Return);

    QCOMPARE(AppConstants::REP_USER_ID_ENTERED, QStringLiteral("rep42"));
    QVERIFY(!account->hasActiveFocus());
    // A sign-in announces itself with a progress event whose "downloaded" value is "1". Counting
    // those gives 1 when the second Enter is swallowed and 2 when it gets through.
    int signIns = 0;
    for (const Event& event : m_recorder->events())
        signIns += event.key() == LoaderProgressEvent::PROGRESS &&
                   event.dataMap().value("downloaded") == QStringLiteral("1");
    QCOMPARE(signIns, 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->contains(AppDataEvent::LOGIN_SUCCESS), 10000);
    // Enter signs in directly, so the analytics click that belongs to the login button must not
    // appear among the recorded ones.
    for (const Event& click : tracked("trackClick"))
        QVERIFY(click.data().toMap().value("linkName") != "RepLogin:LoginLink");
}

void tst_RepLoginViewQml::blankFieldsShowTheErrorWithItsAnalytics()
{
    openScreen();
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(part("loginButton")));

    QTRY_VERIFY(part("errorLine")->isVisible());
    // init() stores the user id rep42, but outside the signed-out state it is not filled into the
    // field. The account is therefore blank, and its error is the one shown.
    QCOMPARE(part("errorLine")->property("text").toString(),
             QStringLiteral("[Please enter account id.]"));
    const QList<Event> clicks = tracked("trackClick");
    QVERIFY(!clicks.isEmpty());
    QCOMPARE(clicks.last().field("section").toString(), QStringLiteral("Launch"));
    QCOMPARE(clicks.last().field("view").toString(), QStringLiteral("RepLogin"));
    // The whole map is compared, so an additional key fails the test just as a wrong value does.
    QCOMPARE(clicks.last().data().toMap(), (QVariantMap{{"viewPageName", "Launch:RepLogin"},
                                                        {"linkName", "RepLogin:LoginLink"}}));
    const QList<Event> errors = tracked("trackError");
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().field("view").toString(), QStringLiteral("RepLoginErrorPage"));
    // The "errorURL" entry carries the message shown on the screen, not an address.
    QCOMPARE(errors.first().data().toMap(),
             (QVariantMap{{"viewPageName", "Launch:RepLoginErrorPage"},
                          {"errorCode", "ZE4"},
                          {"errorURL", "[Please enter account id.]"}}));
}

void tst_RepLoginViewQml::backButton_data()
{
    QTest::addColumn<QString>("appMode");
    QTest::addColumn<QString>("firstScreen");
    QTest::addColumn<int>("setupDone");
    QTest::addColumn<int>("selfAppointmentLanding");
    QTest::addColumn<QVariantMap>("data");
    // Expected navigator entries from bottom to top after the click. Where RepLoginView is still
    // listed, the next screen was pushed over it; where it is missing, it was removed.
    QTest::addColumn<QStringList>("stack");

    // Only LaunchView remains, without a second copy, because it already lies under the sign-in
    // screen. In the next row it does not, so it takes the place of the sign-in screen above
    // UserTypeView.
    QTest::newRow("representative-only, launch screen first")
        << "REP"
        << "LaunchView" << 0 << 0 << QVariantMap() << QStringList{"LaunchView"};
    QTest::newRow("representative-only, another screen first")
        << "REP"
        << "UserTypeView" << 1 << 0 << QVariantMap{{"isFromSelfAppointment", true}}
        << QStringList{"UserTypeView", "LaunchView"};
    // The value passed is false, and the brochure list is still expected on top of the sign-in
    // screen.
    QTest::newRow("set-up done, from an appointment result")
        << "ALL"
        << "UserTypeView" << 1 << 0 << QVariantMap{{"isFromSelfAppointment", false}}
        << QStringList{"UserTypeView", "RepLoginView", "BrochureListView"};
    QTest::newRow("self-appointment landing, from its user-type screen")
        << "ALL"
        << "UserTypeView" << 0 << 1 << QVariantMap{{"isFromUserTypeSelfAppView", true}}
        << QStringList{"UserTypeView"};
    // Same settings as the row before but without the flag in the data: the self-appointment
    // screen is pushed and the sign-in screen stays beneath it.
    QTest::newRow("self-appointment landing, from elsewhere")
        << "ALL"
        << "UserTypeView" << 0 << 1 << QVariantMap()
        << QStringList{"UserTypeView", "RepLoginView", "UserTypeSelfApptView"};
    // The landing is enabled here too, but set-up is done, so the button simply goes back one
    // screen.
    QTest::newRow("otherwise") << "ALL"
                               << "UserTypeView" << 1 << 1 << QVariantMap()
                               << QStringList{"UserTypeView"};
}

void tst_RepLoginViewQml::backButton()
{
    QFETCH(QString, appMode);
    QFETCH(QString, firstScreen);
    QFETCH(int, setupDone);
    QFETCH(int, selfAppointmentLanding);
    QFETCH(QVariantMap, data);
    QFETCH(QStringList, stack);

    AppConfigVO settings = *m_config->settings();
    settings.appMode = appMode;
    settings.enableSelfAppointmentLanding = selfAppointmentLanding;
    m_config->setSettings(settings);
    m_config->userVO().isSetupDone = setupDone;
    // Starts as false so that the final check proves the back button set it, whichever way the
    // screen was left.
    m_config->isRepViewFromMenu = false;
    ViewNavigator* navigator = m_app->navigator();
    // Replaces the screen the app started with, so the bottom of the stack is known. It must be
    // active before the sign-in screen is pushed over it.
    navigator->setFirstView(firstScreen);
    QTRY_COMPARE(navigator->activeViewClass(), firstScreen);
    openScreen(data);
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(part("backButton")));

    QStringList screens;
    // The lambda runs again on every retry, so the list is cleared each time; otherwise names from
    // earlier tries would pile up. Comparing the whole stack also covers the screens hidden under
    // the active one.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            screens.clear();
            for (const ViewNavigator::Entry& entry : navigator->entries())
                screens << entry.viewClass;
            return screens == stack;
        }(),
        10000);
    QVERIFY(m_config->isRepViewFromMenu);
}

void tst_RepLoginViewQml::brochureListRaisedElsewhereIsPushed()
{
    openScreen();
    // The event is raised on the bus by the test itself, with no touch on the screen, to show that
    // the open sign-in view leads to the list whoever asks for it.
    m_app->bus.raise(ViewEvent::SHOW_BROCHURE_LIST);
    QTRY_COMPARE_WITH_TIMEOUT(m_app->navigator()->activeViewClass(),
                              QStringLiteral("BrochureListView"), 10000);
}

// init() compares the running function's name with this one to switch the network off before the
// screen opens. Renaming the test means changing that string too, or it would run online.
void tst_RepLoginViewQml::privacyLinkOfflineShowsTheAlert()
{
    openScreen();
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(part("privacyLink")));

    QTRY_VERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->title(), QStringLiteral("Error"));
    // Only the beginning of the message is matched, so its remaining text may change freely.
    QVERIFY(AlertManager::alertPopup()->message().contains(
        "[You cannot submit your order without an internet connection."));
    QVERIFY(tracked("trackClick").isEmpty());
}

void tst_RepLoginViewQml::screenshots_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<bool>("rtl");
    // Three looks in two directions give six rows, named like "plain_ltr" or "error_rtl". The same
    // ending goes into the file name, so no row overwrites another's picture.
    for (const bool rtl : {false, true}) {
        for (const QString look : {"plain", "loggedOut", "error"})
            QTest::newRow(qPrintable(look + (rtl ? "_rtl" : "_ltr"))) << look << rtl;
    }
}

void tst_RepLoginViewQml::screenshots()
{
    QFETCH(QString, look);
    QFETCH(bool, rtl);

    // Both flags are static and are set before opening; the look without data and without the
    // sign-out flag is the plain one.
    AppConstants::setIS_RTL(rtl);
    AppConstants::isRepLogout = look == "loggedOut";
    openScreen(look == "error" ? QVariantMap{{"loginPasswordFail", true},
                                             {"msg", "Your session has ended. Please sign in."}}
                               : QVariantMap());
    QVERIFY(waitUntilSettled(m_app->window));
    QVERIFY(m_app->window->grabWindow().save(
        screenshotPath("RepLoginView_" + look + (rtl ? "_rtl" : "_ltr") + ".png")));
}

QTEST_MAIN(tst_RepLoginViewQml)
#include "tst_RepLoginViewQml.moc"
