/*
 * Checks a representative's settings screen from outside, by comparing what is shown with the
 * settings model, the stored row, the recorded bus events and the recorded clicks. Each test puts
 * its market, user and preference state into the fixture, opens the screen with openSettings(),
 * acts on named parts and then waits on conditions. The order matters: state the screen is meant
 * to show goes in before it opens, and watches on settings start after that set-up. The fixture is
 * the state shared between the helpers and the tests, and init() and cleanup() renew it around
 * every data row.
 */
#include "account/SettingsScreenFixture.h"
#include "appointments/model/SelfAppointmentModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/model/LocalDataModel.h"
#include "profile/model/RepProfileModel.h"
#include "profile/model/SocialProfileRepModel.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PushEvent.h"
#include "shell/events/RepScreenLockEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/PopOverView.h"
#include "support/Screenshots.h"
#include "support/SettingsEdit.h"
#include "support/SettingsWatch.h"
#include "support/TempHome.h"

#include <QImage>
#include <QPointingDevice>
#include <QTemporaryDir>

#include <optional>

// The representative's settings screen in the app's real frame on virtual time, driven by
// clicks and touches: the PIN section and its lock switch through the validation pop-over and
// the set-up screen, the push switches against the preference service's answers, the reset,
// the developer reveals, the profile row and the web ordering navigation.
class tst_RepSettingsViewQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void pinSection_data();
    void pinSection();
    void switchOffAsksForThePin_data();
    void switchOffAsksForThePin();
    void cancelTurnsTheSwitchBackOn();
    void switchOnOrCreateLeadsToANewPin_data();
    void switchOnOrCreateLeadsToANewPin();
    void changeLinkAsksForTheCurrentPin();
    void pushSwitches_data();
    void pushSwitches();
    void pushAnswers_data();
    void pushAnswers();
    void newCampaignsSwitchDoesNothing_data();
    void newCampaignsSwitchDoesNothing();
    void reset_data();
    void reset();
    void tenTaps_data();
    void tenTaps();
    void tapCountersAreIndependent();
    void copyGoesToTheUserFolder();
    void profileRow_data();
    void profileRow();
    void webOrderingLeavesByBack_data();
    void webOrderingLeavesByBack();
    void screenshots_data();
    void screenshots();

private:
    // The default PIN of 1234 is what the tests type when they mean the right one; -1 stands for a
    // user who has no PIN yet.
    void representative(int isSkipPin, int enableDisablePin, int pin = 1234);
    void pushMarket(int enabled, int generic = 0);
    MobileView* openSettings();
    PopOverView* validationPopOver() const;
    void touchKeys(QQuickItem* root, const QString& keys);
    int storedLockSetting() const;
    bool toggleOn(const char* toggle) const;
    QString pictureFile(const QString& photo, const QTemporaryDir& outside);

    // Owns the running app, so raw pointers taken from it, such as views, pop-overs and models,
    // end with it. The offline row of reset() replaces it in the middle of a test.
    std::unique_ptr<SettingsScreenFixture> m_f;
    // Outlives the fixture: one device serves all rows, because Qt Test runs them on a single
    // object of this class.
    QPointingDevice* m_touch = nullptr;
};

// Qt Test calls this before every data row, not once per test function, so no row inherits
// settings from the one before. Tests that need another lock state call representative() again and
// overwrite this default of PIN 1234 with the lock on.
void tst_RepSettingsViewQml::init()
{
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_f = std::make_unique<SettingsScreenFixture>();
    QVERIFY(m_f->started);
    representative(0, 1);
}

void tst_RepSettingsViewQml::cleanup()
{
    // The app goes first, so the direction flag below changes when no screen is left to react to
    // it.
    m_f.reset();
    // The flag is static and would survive the fixture; without this the right-to-left screenshot
    // rows would mirror whatever runs next.
    AppConstants::setIS_RTL(false);
}

// A signed-in representative past set-up.
void tst_RepSettingsViewQml::representative(int isSkipPin, int enableDisablePin, int pin)
{
    // Both lock fields are changed in one edit and applied together. The pairs used are -1/-1 for
    // never asked, 1/0 for skipped, 0/1 for lock on and 0/0 for lock off, written as
    // isSkipPin/enableDisablePin.
    SettingsEdit settings(*m_f->config);
    settings->isSkipPin = isSkipPin;
    settings->enableDisablePin = enableDisablePin;
    settings.apply();
    // A reference into the config model, so the assignments below change the app's user directly
    // and need no setter afterwards.
    UserVO& user = m_f->config->userVO();
    user.isRep = 1;
    user.userId = "rep42";
    user.pin = pin;
    user.isSetupDone = 1;
    // Static as well, so it is set on every call rather than trusted to hold its value from an
    // earlier row.
    AppConstants::supportFullRepOrd = false;
}

// Changes only the two push flags. The current block is copied first so that its other fields keep
// their values; with no block yet, the flags go into a default one.
void tst_RepSettingsViewQml::pushMarket(int enabled, int generic)
{
    FullRepOrderingVO block;
    if (const FullRepOrderingVO* current = m_f->config->settings()->fullRepOrderingBlock())
        block = *current;
    block.enablePushNotification = enabled;
    block.enableGenericPushNotification = generic;
    m_f->config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
}

// Callers check the result, because a null view would make the later lookups by part name
// meaningless.
MobileView* tst_RepSettingsViewQml::openSettings()
{
    return m_f->open("RepSettingsView", "repSettingsView");
}

// Null both when the pop-over was not created and when it exists but is closed. That lets the same
// call serve as the wait condition for opening and, negated, for closing.
PopOverView* tst_RepSettingsViewQml::validationPopOver() const
{
    auto* hub = m_f->app->context->get<GlobalViewManager>();
    auto* popOver = hub->findChild<PopOverView*>("validatePinPopOverView");
    return popOver && popOver->isOpen() ? popOver : nullptr;
}

// Types on the lock keypad by touch. The keys are found by name under the given root, so the same
// helper works for the pop-over and for the full set-up screen.
void tst_RepSettingsViewQml::touchKeys(QQuickItem* root, const QString& keys)
{
    QVERIFY(root);
    for (const QChar key : keys) {
        const QQuickItem* item = findItemNamed(root, "lockKey_" + QString(key));
        QVERIFY2(item, qPrintable(QString(key)));
        // The position is read anew for each key, but it is only right if the screen has stopped
        // moving, which is why callers wait with waitUntilSettled() first.
        const QPoint at = sceneCentre(item);
        // The sequence object sends its event when it is destroyed at the end of the statement.
        // Two statements therefore give a separate press and release, which together make one tap.
        QTest::touchEvent(m_f->app->window, m_touch).press(0, at, m_f->app->window);
        QTest::touchEvent(m_f->app->window, m_touch).release(0, at, m_f->app->window);
    }
}

// The lock setting of the stored settings row; -2 without a row.
int tst_RepSettingsViewQml::storedLockSetting() const
{
    // Reads the local data rather than the config model, so a test can tell a setting that was
    // really stored from one changed only in memory.
    const QList<AppConfigVO> rows =
        m_f->app->context->get<LocalDataModel>()->getAllItems<AppConfigVO>();
    // -2 differs from the values -1, 0 and 1 that the rows use for this setting, so a missing row
    // can't pass for a stored one.
    return rows.isEmpty() ? -2 : rows.constFirst().enableDisablePin;
}

// The group exposes its toggles as properties holding items, so they are reached through the group
// and not by object name. A missing group or toggle reads as off.
bool tst_RepSettingsViewQml::toggleOn(const char* toggle) const
{
    auto* group = m_f->part("pushNotificationGroup");
    auto* item = group ? group->property(toggle).value<QQuickItem*>() : nullptr;
    return item && item->property("selected").toBool();
}

// Only isSkipPin 0 leads to the change group; -1 and 1 both lead to the create group. Within the
// change group enableDisablePin decides the switch and whether the change part is there at all.
void tst_RepSettingsViewQml::pinSection_data()
{
    QTest::addColumn<int>("isSkipPin");
    QTest::addColumn<int>("enableDisablePin");
    QTest::addColumn<bool>("changeGroup");
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<bool>("changePart");
    QTest::newRow("never asked") << -1 << -1 << false << false << false;
    QTest::newRow("skipped") << 1 << 0 << false << false << false;
    QTest::newRow("lock on") << 0 << 1 << true << true << true;
    QTest::newRow("lock off") << 0 << 0 << true << false << false;
}

void tst_RepSettingsViewQml::pinSection()
{
    QFETCH(int, isSkipPin);
    QFETCH(int, enableDisablePin);
    QFETCH(bool, changeGroup);
    QFETCH(bool, switchOn);
    QFETCH(bool, changePart);
    representative(isSkipPin, enableDisablePin);
    QVERIFY(openSettings());
    QCOMPARE(m_f->shown("pinChangeGroup"), changeGroup);
    QCOMPARE(m_f->shown("pinCreateGroup"), !changeGroup);
    // The remaining checks concern the switch and the change part, which matter only when a PIN
    // exists.
    if (!changeGroup) {
        QCOMPARE(m_f->textOf("createPinHeader"), QStringLiteral("[Create PIN]"));
        return;
    }
    QCOMPARE(m_f->part("pinSwitch")->property("selected").toBool(), switchOn);
    QCOMPARE(m_f->shown("resetPinPart"), changePart);
    QCOMPARE(m_f->shown("changePinBox"), changePart);
    if (!changePart)
        return;
    // The box says what a tap on it does.
    const QQuickItem* label = findItemNamed(m_f->part("changePinBox"), QStringLiteral("boxLabel"));
    QVERIFY(label && label->isVisible());
    QCOMPARE(label->property("text").toString(), QStringLiteral("[Change PIN]"));
}

// The PIN is kept as a number, so leading zeros are lost: typing "0000" has to match a stored 0.
// The wrong PIN row has the same length as a right one, so it fails on its value and not on being
// incomplete.
void tst_RepSettingsViewQml::switchOffAsksForThePin_data()
{
    QTest::addColumn<int>("storedPin");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("right PIN") << 1234 << "1234" << true;
    QTest::newRow("four zeros against 0") << 0 << "0000" << true;
    QTest::newRow("wrong PIN") << 1234 << "9999" << false;
}

// Off through the validation pop-over: a right PIN stores the lock off and hides the change
// part, the PIN itself stays; a wrong one shows the pop-over's error and stores nothing.
void tst_RepSettingsViewQml::switchOffAsksForThePin()
{
    QFETCH(int, storedPin);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    representative(0, 1, storedPin);
    QVERIFY(openSettings());
    // Taken before the tap, because the wrong PIN must leave the row exactly as it was, including
    // the case that there is none.
    const int storedBefore = storedLockSetting();
    // Created after representative() and openSettings(), so the changes made by the set-up are not
    // counted as changes made by the tap.
    const SettingsWatch watch(*m_f->config);
    m_f->tap("pinSwitch");
    QTRY_COMPARE(m_f->recorder->count(GlobalEvents::OPEN_VALIDATE_PIN_SCREEN), 1);
    // The request names its sender; the set-up screen gets the same "openFrom" value when it is
    // reached from here.
    QCOMPARE(
        m_f->recorder->last(GlobalEvents::OPEN_VALIDATE_PIN_SCREEN).dataMap().value("openFrom"),
        QVariant("SettingsView"));
    // Becomes null by itself if the pop-over is deleted while the test still holds it.
    QPointer<PopOverView> popOver;
    QVERIFY(m_f->runUntil([&] { return (popOver = validationPopOver()) != nullptr; }));
    // The keys are touched at their scene positions, so a pop-over still sliding in would take the
    // touches in the wrong place.
    QVERIFY(waitUntilSettled(m_f->app->window));
    touchKeys(popOver, typed);
    // The fourth digit alone raises the check; no confirming key is touched. The count of one also
    // shows that the earlier digits did not raise it.
    QVERIFY(
        m_f->runUntil([&] { return m_f->recorder->count(RepScreenLockEvent::VALIDATE_PIN) == 1; }));

    if (!right) {
        QCOMPARE(m_f->recorder->count(ViewEvent::SHOW_PINCODE_ERROR), 1);
        QTRY_COMPARE(
            findItemNamed(popOver, "errorLine")->property("text").toString(),
            m_f->app->context->get<LanguageModel>()->languageResourceVO().text("pin_error_valid"));
        // The pop-over stays open after a wrong PIN, so the user can try again.
        QVERIFY(validationPopOver());
        QCOMPARE(m_f->config->settings()->enableDisablePin, 1);
        QCOMPARE(watch.changesOf({"enableDisablePin"}), QList<QStringList>());
        QCOMPARE(storedLockSetting(), storedBefore);
        // The switch already shows off while the setting is still 1, since the tap moved it before
        // the PIN was checked. cancelTurnsTheSwitchBackOn() covers the way back.
        QVERIFY(!m_f->part("pinSwitch")->property("selected").toBool());
        return;
    }
    QCOMPARE(m_f->recorder->count(GlobalEvents::CLOSE_VALIDATE_PIN_SCREEN), 1);
    QVERIFY(m_f->runUntil([&] { return !validationPopOver(); }));
    QCOMPARE(m_f->config->settings()->enableDisablePin, 0);
    // One change that names this field, so the setting is not written twice on the way.
    QCOMPARE(watch.changesOf({"enableDisablePin"}), QList<QStringList>{{"enableDisablePin"}});
    QCOMPARE(storedLockSetting(), 0);
    QCOMPARE(m_f->config->userVO().pin, storedPin);
    QVERIFY(!m_f->shown("resetPinPart"));
    QVERIFY(!m_f->part("pinSwitch")->property("selected").toBool());
}

// Giving up the PIN check has to undo the switch on the screen only, as the setting was never
// changed: it reads 1 before and after, and the stored row is the same.
void tst_RepSettingsViewQml::cancelTurnsTheSwitchBackOn()
{
    QVERIFY(openSettings());
    const int storedBefore = storedLockSetting();
    m_f->tap("pinSwitch");
    QPointer<PopOverView> popOver;
    QVERIFY(m_f->runUntil([&] { return (popOver = validationPopOver()) != nullptr; }));
    QVERIFY(waitUntilSettled(m_f->app->window));
    // Called by name through the meta-object system, so the pop-over's method need not be a public
    // C++ function.
    QMetaObject::invokeMethod(popOver, "cancel");
    QVERIFY(m_f->runUntil([&] { return !validationPopOver(); }));
    // Waits, because the switch may follow the closing of the pop-over with a delay.
    QTRY_VERIFY(m_f->part("pinSwitch")->property("selected").toBool());
    QVERIFY(m_f->shown("resetPinPart"));
    QCOMPARE(m_f->config->settings()->enableDisablePin, 1);
    QCOMPARE(storedLockSetting(), storedBefore);
    // A PIN typed later into another pop-over is not this screen's check.
    m_f->app->context->bus().raise(RepScreenLockEvent::VALIDATE_PIN,
                                   QVariantMap{{"_password", "1234"}});
    // 1234 is the right PIN here, so a screen still waiting for its check would have answered with
    // this close event, as it does in switchOffAsksForThePin(). A count of zero shows that
    // cancelling ended the wait.
    QCOMPARE(m_f->recorder->count(GlobalEvents::CLOSE_VALIDATE_PIN_SCREEN), 0);
}

// Three starting states with one outcome: whether the lock was off, never asked for or skipped,
// the way to a lock goes through entering a new PIN.
void tst_RepSettingsViewQml::switchOnOrCreateLeadsToANewPin_data()
{
    QTest::addColumn<int>("isSkipPin");
    QTest::addColumn<int>("enableDisablePin");
    QTest::addColumn<QString>("control");
    QTest::newRow("switch on") << 0 << 0 << "pinSwitch";
    QTest::newRow("create box, never asked") << -1 << -1 << "createPinBox";
    QTest::newRow("create box, skipped") << 1 << 0 << "createPinBox";
}

// The set-up screen opened from the settings, without the skip link; the new PIN leads to a
// new settings screen with the lock on.
void tst_RepSettingsViewQml::switchOnOrCreateLeadsToANewPin()
{
    QFETCH(int, isSkipPin);
    QFETCH(int, enableDisablePin);
    QFETCH(QString, control);
    // The user starts with PIN -1, so the 2468 found at the end can only come from the keys typed
    // below.
    representative(isSkipPin, enableDisablePin, -1);
    // Kept to prove later that a second settings screen was opened. If the first is deleted
    // meanwhile the pointer turns null, which still differs from the new screen.
    const QPointer<MobileView> first = openSettings();
    QVERIFY(first);
    m_f->tap(control);
    QVERIFY(m_f->reached("RepLockView"));
    QCOMPARE(m_f->screen()->navData().toMap().value("openFrom"), QVariant("SettingsView"));
    QVERIFY(waitUntilSettled(m_f->app->window));
    QVERIFY(!m_f->shown("skipPinLink"));
    // Reaching the set-up screen must not turn the lock on yet; leaving it half way would
    // otherwise store a lock without a PIN.
    QCOMPARE(m_f->config->settings()->enableDisablePin, enableDisablePin);
    touchKeys(m_f->screen(), "2468");
    // The first entry has been taken once the boxes are empty again. Typing the repeat earlier
    // could mix its digits with the first four.
    QVERIFY(m_f->runUntil([&] {
        return findItemNamed(m_f->screen(), "pinBox0")->property("text").toString().isEmpty();
    }));
    touchKeys(m_f->screen(), "2468");
    QVERIFY(m_f->reached("RepSettingsView"));
    QVERIFY(m_f->screen() != first);
    QCOMPARE(m_f->config->userVO().pin, 2468);
    // Both fields end at the lock-on pair whatever the row started with: for never asked, -1/-1
    // becomes 0/1.
    QCOMPARE(m_f->config->settings()->isSkipPin, 0);
    QCOMPARE(m_f->config->settings()->enableDisablePin, 1);
    QVERIFY(waitUntilSettled(m_f->app->window));
    QVERIFY(m_f->shown("pinChangeGroup"));
    QVERIFY(m_f->part("pinSwitch")->property("selected").toBool());
}

// Changing a PIN uses the same RepLockView as creating one, but in a mode that asks for the
// current PIN first.
void tst_RepSettingsViewQml::changeLinkAsksForTheCurrentPin()
{
    QVERIFY(openSettings());
    m_f->tap("changePinBox");
    QVERIFY(m_f->reached("RepLockView"));
    QCOMPARE(m_f->clicks(), QStringList{"Settings:RepLanding:EditPinLink"});
    // The mode travels in this config field and not in the navigation data, which is empty here,
    // unlike the "openFrom" that the switch and the create box pass.
    QCOMPARE(m_f->config->editPinCliked, 1);
    QVERIFY(m_f->screen()->navData().toMap().isEmpty());
    QVERIFY(waitUntilSettled(m_f->app->window));
    QCOMPARE(m_f->textOf("header"), QStringLiteral("[Enter current PIN]"));
}

// Only "Y" in either case counts as on; "N", an empty text and even "yes" count as off. In the
// last row the generic preference is "Y", yet its toggle is off because the market has no generic
// push.
void tst_RepSettingsViewQml::pushSwitches_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("offer");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("generic");
    QTest::addColumn<int>("genericMarket");
    QTest::addColumn<bool>("offersOn");
    QTest::addColumn<bool>("ordersOn");
    QTest::addColumn<bool>("genericOn");
    QTest::newRow("Y and y") << true << "Y"
                             << "y"
                             << "Y" << 1 << true << true << true;
    QTest::newRow("N, empty and other") << true << "N"
                                        << ""
                                        << "yes" << 1 << false << false << false;
    QTest::newRow("nothing stored") << false << ""
                                    << ""
                                    << "" << 1 << false << false << false;
    QTest::newRow("no generic in the market") << true << "N"
                                              << "Y"
                                              << "Y" << 0 << false << true << false;
}

// Checks how stored preferences are turned into switches when the screen opens; no tap and no
// update are involved.
void tst_RepSettingsViewQml::pushSwitches()
{
    QFETCH(bool, stored);
    QFETCH(QString, offer);
    QFETCH(QString, order);
    QFETCH(QString, generic);
    QFETCH(int, genericMarket);
    QFETCH(bool, offersOn);
    QFETCH(bool, ordersOn);
    QFETCH(bool, genericOn);
    pushMarket(1, genericMarket);
    m_f->storePush(stored, offer, order, generic);
    QVERIFY(openSettings());
    QVERIFY(m_f->shown("pushNotificationGroup"));
    QCOMPARE(m_f->textOf("pushNotificationHeading"), QStringLiteral("[Push Notifications]"));
    QCOMPARE(m_f->shown("genericPushGroup"), genericMarket != 0);
    QCOMPARE(toggleOn("campaignOffersToggle"), offersOn);
    QCOMPARE(toggleOn("campaignOrdersToggle"), ordersOn);
    QCOMPARE(toggleOn("genericPushToggle"), genericOn);
}

// The service column picks how the update ends, and alertPart is a piece of the expected alert,
// empty when there must be none. A refusal by the service is silent, while a transport failure and
// a missing device token are both told to the user.
void tst_RepSettingsViewQml::pushAnswers_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("alertPart");
    QTest::newRow("packaged success") << "packaged" << true << "";
    QTest::newRow("refusal") << "refusal" << false << "";
    QTest::newRow("transport failure") << "unreachable" << false << "{A051}";
    QTest::newRow("no device token") << "no token" << false << "[Now that";
}

// A tap asks for the update under the busy overlay; the answer sets the switches from the
// stored preferences and the overlay goes in every case.
void tst_RepSettingsViewQml::pushAnswers()
{
    QFETCH(QString, service);
    QFETCH(bool, accepted);
    QFETCH(QString, alertPart);
    pushMarket(1);
    // Offers start on and orders off, so the tap on orders is a change from N to Y. The "no token"
    // row differs only in its empty device token.
    m_f->storePush(true, "Y", "N", "", service == "no token" ? "" : "tok1");
    // The service is reached and answers, but reports success as false; this tests the content of
    // the answer and not the connection.
    if (service == "refusal")
        m_f->pushServiceAnswers(FakeGateway::Response::json(
            R"({"mergeUserPrfrncResp":{"success":false,"errors":[{"errCd":"7"}]}})"));
    // No response at all, which the app has to treat as a failed transport.
    if (service == "unreachable")
        m_f->pushServiceAnswers(std::nullopt);
    QVERIFY(openSettings());
    m_f->tap(
        m_f->part("pushNotificationGroup")->property("campaignOrdersToggle").value<QQuickItem*>());
    // Waits for either outcome, so a wrong one shows up in the comparison below rather than as a
    // timeout.
    QVERIFY(m_f->runUntil([&] {
        return m_f->recorder->contains(PushEvent::PUSH_SETTINGS_UPDATE_SUCESSFUL) ||
               m_f->recorder->contains(PushEvent::PUSH_SETTINGS_UPDATE_FAILED);
    }));
    // The update carries both preferences and not just the tapped one: offers go along as the
    // unchanged Y, orders as the new Y.
    const QVariantMap sent = m_f->recorder->last(PushEvent::PUSH_SETTINGS_UPDATE).dataMap();
    QCOMPARE(sent.value("subscribeCampaignOfferNotification"), QVariant("Y"));
    QCOMPARE(sent.value("subscribeCampaignOrderNotifications"), QVariant("Y"));
    QCOMPARE(m_f->recorder->contains(PushEvent::PUSH_SETTINGS_UPDATE_SUCESSFUL), accepted);
    QVERIFY(m_f->runUntil([] { return !LoadingManager::isOpen(); }));
    // After a failure the switch must fall back to off, because the stored preference is still N.
    // The offers switch stays on in either case.
    QTRY_COMPARE(toggleOn("campaignOrdersToggle"), accepted);
    QVERIFY(toggleOn("campaignOffersToggle"));
    QCOMPARE(m_f->storedPush().value("subscribeCampaignOrderNotifications").toString(),
             accepted ? QStringLiteral("Y") : QStringLiteral("N"));
    if (alertPart.isEmpty()) {
        QVERIFY(!m_f->alert());
        return;
    }
    // The alert may come after the answer event, so it is waited for before its text is read.
    QVERIFY(m_f->runUntil([&] { return m_f->alert() != nullptr; }));
    QVERIFY2(m_f->alert()->message().contains(alertPart), qPrintable(m_f->alert()->message()));
    QVERIFY(!LoadingManager::isOpen());
}

void tst_RepSettingsViewQml::newCampaignsSwitchDoesNothing_data()
{
    QTest::addColumn<int>("setting");
    QTest::newRow("market without it") << 0;
    QTest::newRow("market with it") << 1;
}

// The switch moves on the screen but has no effect behind it: no update is asked for and the
// stored offer preference stays Y.
void tst_RepSettingsViewQml::newCampaignsSwitchDoesNothing()
{
    QFETCH(int, setting);
    FullRepOrderingVO block;
    block.enableDownloadNewCampgnNotification = setting;
    m_f->config->setSetting(&AppConfigVO::fullRepOrdering, QVariant::fromValue(block));
    m_f->storePush(true, "Y", "Y");
    QVERIFY(openSettings());
    QCOMPARE(m_f->shown("newCampaignsGroup"), setting == 1);
    // Without the market setting the group is hidden, so there is nothing to tap.
    if (setting != 1)
        return;
    m_f->tap("newCampaignsSwitch");
    QTRY_VERIFY(m_f->part("newCampaignsSwitch")->property("selected").toBool());
    // Gives an update that is merely delayed a second of virtual time to appear before its absence
    // is checked.
    m_f->time->advance(1000);
    QVERIFY(!m_f->recorder->contains(PushEvent::PUSH_SETTINGS_UPDATE));
    QCOMPARE(m_f->storedPush().value("subscribeCampaignOfferNotification"), QVariant("Y"));
}

// The clicks column holds the full expected tracking list. The close icon is recorded as the
// cancel button, just like the second button, while a tap outside adds nothing after the first
// entry.
void tst_RepSettingsViewQml::reset_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("offline") << false << "" << QStringList{"Settings:RepLanding:RepLogoutButton"};
    QTest::newRow("second button")
        << true << "aux"
        << QStringList{"Settings:RepLanding:RepLogoutButton", "RepResetAppModal:CancelButton"};
    QTest::newRow("close icon") << true << "close"
                                << QStringList{"Settings:RepLanding:RepLogoutButton",
                                               "RepResetAppModal:CancelButton"};
    QTest::newRow("tap outside") << true << "outside"
                                 << QStringList{"Settings:RepLanding:RepLogoutButton"};
    QTest::newRow("main button") << true << "main"
                                 << QStringList{"Settings:RepLanding:RepLogoutButton",
                                                "RepResetAppModal:OKButton"};
}

// The become-a-representative data goes at the tap whatever follows; offline only the alert;
// online the confirmation, whose main button resets the app 500 ms later.
void tst_RepSettingsViewQml::reset()
{
    QFETCH(bool, online);
    QFETCH(QString, answer);
    QFETCH(QStringList, clicks);
    if (!online) {
        // Being offline is chosen when the fixture is built, so a new one is needed. The old one
        // is destroyed first, since make_unique would otherwise start a second app beside it, and
        // the representative has to be set up again because init() had prepared the old one.
        m_f.reset();
        m_f = std::make_unique<SettingsScreenFixture>(false);
        QVERIFY(m_f->started);
        representative(0, 1);
    }
    auto* selfAppointment = m_f->app->context->get<SelfAppointmentModel>();
    // Any step other than 0 would do; it makes the clearing visible.
    selfAppointment->setCurrentStep(3);
    QVERIFY(openSettings());
    m_f->tap("resetSectionButton");
    // Checked before the alert is answered, because the data goes even if the user then cancels.
    QCOMPARE(selfAppointment->currentStep(), 0);
    QVERIFY(m_f->alert());
    if (!online) {
        QVERIFY(m_f->alert()->message().contains(QStringLiteral("[You cannot submit your order")));
        QCOMPARE(m_f->alert()->title(), QStringLiteral("Error"));
        // The confirmation is tracked as a page of its own, so offline no load of it may be
        // recorded.
        QVERIFY(m_f->pageLoads("RepResetAppModal").isEmpty());
        QCOMPARE(m_f->clicks(), clicks);
        return;
    }
    AlertPopup* confirmation = m_f->alert();
    QCOMPARE(confirmation->title(), QStringLiteral("[Are You Sure?]"));
    QVERIFY(confirmation->message().contains(QStringLiteral("[Resetting your app will delete")));
    QCOMPARE(confirmation->alertButtonText(), QStringLiteral("[Reset]"));
    QCOMPARE(confirmation->alertAuxButtonText(), QStringLiteral("[Cancel]"));
    QVERIFY(confirmation->showCloseButton());
    QCOMPARE(m_f->pageLoads("RepResetAppModal"), QStringList{"Settings:RepResetAppModal"});
    if (answer == "aux")
        confirmation->pressAuxButton();
    else if (answer == "close")
        confirmation->pressCloseButton();
    else if (answer == "outside")
        confirmation->tapOutside();
    else
        confirmation->pressButton();
    // All four ways to answer close the alert at once; what follows depends on the answer.
    QVERIFY(!AlertManager::isOpen());
    QCOMPARE(m_f->clicks(), clicks);
    if (answer != "main") {
        // Twice the delay of a real reset, so a reset started by mistake would have shown up by
        // now.
        m_f->time->advance(1000);
        QVERIFY(!m_f->recorder->contains(AppEvent::RESET_APP_DATA));
        QVERIFY(!LoadingManager::isOpen());
        return;
    }
    // The busy overlay covers the gap between the button and the reset itself.
    QVERIFY(LoadingManager::isOpen());
    // Virtual time lets the test stand right at the edge: nothing at 499 ms, the reset at 499 + 1
    // = 500.
    m_f->time->advance(499);
    QVERIFY(!m_f->recorder->contains(AppEvent::RESET_APP_DATA));
    m_f->time->advance(1);
    QCOMPARE(m_f->recorder->count(AppEvent::RESET_APP_DATA), 1);
    QVERIFY(m_f->reached("LaunchView", 30000));
}

// Each row pairs a tapped place with the button it reveals and the settings that allow it. Force
// sync needs nothing more, the copy button needs developer mode, and the report button depends on
// the log mode: HIDDEN waits for ten taps, VISIBLE is there from the start. The rows that reveal
// nothing show that tapping alone is not enough.
void tst_RepSettingsViewQml::tenTaps_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("developerMode");
    QTest::addColumn<QString>("logButtonMode");
    QTest::addColumn<QString>("logUserType");
    QTest::addColumn<bool>("revealed");
    QTest::addColumn<bool>("atStart");
    QTest::newRow("version bar, force sync") << "versionBar"
                                             << "forceSyncButton" << false << ""
                                             << "" << true << false;
    QTest::newRow("title, copy with developer mode") << "titleTapArea"
                                                     << "copyDbButton" << true << ""
                                                     << "" << true << false;
    QTest::newRow("title, no copy without it") << "titleTapArea"
                                               << "copyDbButton" << false << ""
                                               << "" << false << false;
    QTest::newRow("reset label, HIDDEN for REP counts") << "resetSectionLabel"
                                                        << "sendReportButton" << false << "HIDDEN"
                                                        << "REP" << true << false;
    QTest::newRow("reset label, HIDDEN for ALL counts") << "resetSectionLabel"
                                                        << "sendReportButton" << false << "HIDDEN"
                                                        << "ALL" << true << false;
    QTest::newRow("reset label, as loaded nothing") << "resetSectionLabel"
                                                    << "sendReportButton" << false << ""
                                                    << "" << false << false;
    QTest::newRow("reset label, VISIBLE shows at once") << "resetSectionLabel"
                                                        << "sendReportButton" << false << "VISIBLE"
                                                        << "REP" << true << true;
}

// Nine taps reveal nothing, the tenth does, and the count starts again.
void tst_RepSettingsViewQml::tenTaps()
{
    QFETCH(QString, place);
    QFETCH(QString, control);
    QFETCH(bool, developerMode);
    QFETCH(QString, logButtonMode);
    QFETCH(QString, logUserType);
    QFETCH(bool, revealed);
    QFETCH(bool, atStart);
    Settings::setOverride("developerMode", developerMode);
    // The copy button writes below the user's home folder, so a temporary one keeps the copy away
    // from the real home.
    const TempHome home;
    SettingsEdit settings(*m_f->config);
    // An empty mode in the row stands for settings in which logging is off altogether.
    settings->enableLogging = logButtonMode.isEmpty() ? 0 : 1;
    settings->logButtonMode = logButtonMode;
    settings->logUserType = logUserType;
    settings.apply();
    QVERIFY(openSettings());
    QCOMPARE(m_f->shown(control), atStart);
    if (atStart)
        return;
    m_f->tapTimes(place, 9);
    QVERIFY(!m_f->shown(control));
    m_f->tap(place);
    QCOMPARE(m_f->shown(control), revealed);
    // The copy and report buttons are tapped once to see them go again. After that the same nine
    // plus one taps are needed, which shows that the count went back to zero at the first reveal.
    if (revealed && control != "forceSyncButton") {
        // The button hides itself; the next reveal needs ten taps again.
        m_f->tap(control);
        QTRY_VERIFY(!m_f->shown(control));
        m_f->tapTimes(place, 9);
        QVERIFY(!m_f->shown(control));
        m_f->tap(place);
        QVERIFY(m_f->shown(control));
    }
}

// All three buttons are made available by the settings, so only the counts can keep them hidden.
// Before the last tap the places have 9, 4 and 3 taps, 16 together, so a shared counter would have
// revealed something long before.
void tst_RepSettingsViewQml::tapCountersAreIndependent()
{
    Settings::setOverride("developerMode", true);
    SettingsEdit settings(*m_f->config);
    settings->enableLogging = 1;
    settings->logButtonMode = "HIDDEN";
    settings->logUserType = "ALL";
    settings.apply();
    QVERIFY(openSettings());
    m_f->tapTimes("versionBar", 5);
    m_f->tapTimes("titleTapArea", 4);
    m_f->tapTimes("resetSectionLabel", 3);
    m_f->tapTimes("versionBar", 4);
    QVERIFY(!m_f->shown("forceSyncButton"));
    QVERIFY(!m_f->shown("copyDbButton"));
    QVERIFY(!m_f->shown("sendReportButton"));
    // The tenth tap on the version bar, after taps elsewhere in between; these neither reset its
    // count nor add to it.
    m_f->tap("versionBar");
    QVERIFY(m_f->shown("forceSyncButton"));
    QVERIFY(!m_f->shown("copyDbButton"));
    QVERIFY(!m_f->shown("sendReportButton"));
}

void tst_RepSettingsViewQml::copyGoesToTheUserFolder()
{
    Settings::setOverride("developerMode", true);
    TempHome home;
    QVERIFY(openSettings());
    m_f->tapTimes("titleTapArea", 10);
    m_f->tap("copyDbButton");
    home.restore();
    QVERIFY(!m_f->shown("copyDbButton"));
    const QDir copy(home.filePath("bexa/localDb"));
    QVERIFY(copy.exists());
    // Compares the file names in the copy with those in the app's own storage, not their contents.
    QCOMPARE(copy.entryList(QDir::Files),
             QDir(m_f->storage.filePath("localDb")).entryList(QDir::Files));
    // Two empty folders would pass the comparison above, so there must be at least one file.
    QVERIFY(!copy.entryList(QDir::Files).isEmpty());
}

// In the US the row shows pwpNm as it is, even when empty, and does not fall back to the first and
// last name; the other market shows "Ann Smith" whatever pwpNm holds. The default photo stands in
// for a picture that is missing, fails to load or lies outside app storage.
void tst_RepSettingsViewQml::profileRow_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("pwpNm");
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("defaultPhoto");
    QTest::newRow("US shows the public name") << "US"
                                              << "Ann <b>P</b>"
                                              << ""
                                              << "Ann <b>P</b>" << true;
    QTest::newRow("US with an empty public name") << "US"
                                                  << ""
                                                  << ""
                                                  << "" << true;
    QTest::newRow("other markets, first and last, picture that fails")
        << "FR"
        << "Ann P"
        << "http://127.0.0.1:1/photo.png"
        << "Ann Smith" << true;
    QTest::newRow("packaged picture") << "FR"
                                      << ""
                                      << "assets/images/menu/rep_photo.svg"
                                      << "Ann Smith" << false;
    // The public profile's own copy of its picture, as it stores it.
    QTest::newRow("picture copied into app storage") << "FR"
                                                     << ""
                                                     << "storage:socialProfilePhoto/photo.png"
                                                     << "Ann Smith" << false;
    QTest::newRow("picture elsewhere on the device") << "FR"
                                                     << ""
                                                     << "elsewhere:photo.png"
                                                     << "Ann Smith" << true;
}

// A marker of the rows above made a real picture file: "storage:" in app storage, "elsewhere:"
// outside it.
QString tst_RepSettingsViewQml::pictureFile(const QString& photo, const QTemporaryDir& outside)
{
    const QString storage = QStringLiteral("storage:");
    const QString elsewhere = QStringLiteral("elsewhere:");
    QString path;
    // The marker is cut off and the rest is a path below the chosen folder:
    // "storage:socialProfilePhoto/photo.png" becomes socialProfilePhoto/photo.png in app storage.
    // Texts without a marker are handed back unchanged.
    if (photo.startsWith(storage))
        path = m_f->storage.filePath(photo.mid(storage.size()));
    else if (photo.startsWith(elsewhere))
        path = outside.filePath(photo.mid(elsewhere.size()));
    else
        return photo;
    // Saving an image does not create folders, so socialProfilePhoto has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A real picture that can be loaded, so when the "elsewhere" row shows the default photo, the
    // reason is the place of the file and not its content.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(path);
    return QUrl::fromLocalFile(path).toString();
}

void tst_RepSettingsViewQml::profileRow()
{
    QFETCH(QString, market);
    QFETCH(QString, pwpNm);
    QFETCH(QString, photo);
    QFETCH(QString, name);
    QFETCH(bool, defaultPhoto);
    // Deletes its folder when it goes out of scope, so it lives here and not in pictureFile(); the
    // file must still be there while the screen loads it.
    QTemporaryDir outside;
    m_f->config->userVO().marketCode = market;
    SocialProfileRepVO profile;
    profile.pwpNm = pwpNm;
    profile.frstNm = "Ann";
    profile.lastNm = "Smith";
    profile.photoUrl = pictureFile(photo, outside);
    m_f->app->context->get<SocialProfileRepModel>()->setSocialProfileRepVO(profile);
    QVERIFY(openSettings());
    QCOMPARE(m_f->textOf("profileName"), name);
    // As plain text the tags in "Ann <b>P</b>" appear as typed; a rich text label would swallow
    // them and show a bold P.
    QCOMPARE(m_f->part("profileName")->property("textFormat").toInt(), int(Qt::PlainText));
    // Loading a picture, or failing to, takes time, so this waits; once it is decided, exactly one
    // of the two photos is shown.
    QTRY_COMPARE(m_f->shown("defaultPhoto"), defaultPhoto);
    QCOMPARE(m_f->shown("profilePhoto"), !defaultPhoto);
    m_f->tap("profileHitArea");
    QVERIFY(m_f->reached("SocialProfileRepView"));
    QCOMPARE(m_f->clicks(), QStringList{"Settings:RepLanding:ViewProfileLink"});
    // Tells the profile screen that it was opened from here and not from the menu.
    QCOMPARE(m_f->config->isRepViewFromMenu, false);
}

// Either the market or the representative's own "Y" is enough for web ordering, and then the
// screen has a back button in place of the menu button.
void tst_RepSettingsViewQml::webOrderingLeavesByBack_data()
{
    QTest::addColumn<int>("webMarket");
    QTest::addColumn<QString>("isZantREP");
    QTest::addColumn<bool>("back");
    QTest::newRow("ordering in the app") << 0 << "N" << false;
    QTest::newRow("web ordering market") << 1 << "N" << true;
    QTest::newRow("web ordering representative") << 0 << "Y" << true;
}

void tst_RepSettingsViewQml::webOrderingLeavesByBack()
{
    QFETCH(int, webMarket);
    QFETCH(QString, isZantREP);
    QFETCH(bool, back);
    // The market counts as a web ordering market here with both settings on, so they are switched
    // together.
    m_f->config->setSetting(&AppConfigVO::enableZantMarket, webMarket);
    m_f->config->setSetting(&AppConfigVO::isZantRolloutComplete, webMarket);
    auto* profiles = m_f->app->context->get<RepProfileModel>();
    // Edited as a copy and handed back to the model, so the other profile fields stay as they
    // were.
    RepProfileVO profile = profiles->repProfile();
    profile.isZantREP = isZantREP;
    profiles->setRepProfile(profile);
    // Measured before the settings screen is opened, which adds one. Going back returns to this
    // length, while an ignored back key leaves length + 1.
    const int length = m_f->app->navigator()->length();
    QVERIFY(openSettings());
    QCOMPARE(m_f->shown("backButton"), back);
    QCOMPARE(m_f->shown("menuButton"), !back);
    QCOMPARE(m_f->screen()->isBackActive(), back);
    QCOMPARE(m_f->screen()->isMenuShow(), !back);
    m_f->app->context->get<GlobalViewManager>()->handleBackKey();
    QVERIFY(m_f->runUntil([] { return true; }));
    QCOMPARE(m_f->app->navigator()->length(), back ? length : length + 1);
    if (!back)
        return;
    // The back key has already left the screen, so it is opened again to try the visible button,
    // which must lead to the same place.
    QVERIFY(openSettings());
    m_f->tap("backButton");
    QVERIFY(m_f->runUntil([&] { return m_f->app->navigator()->length() == length; }));
}

// isSkipPin 0 pictures the change group and -1 the create group, each in both reading directions.
void tst_RepSettingsViewQml::screenshots_data()
{
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<int>("isSkipPin");
    QTest::addColumn<QString>("name");
    QTest::newRow("lock on, left to right") << false << 0 << "RepSettingsView_pin_ltr.png";
    QTest::newRow("lock on, right to left") << true << 0 << "RepSettingsView_pin_rtl.png";
    QTest::newRow("create, left to right") << false << -1 << "RepSettingsView_create_ltr.png";
    QTest::newRow("create, right to left") << true << -1 << "RepSettingsView_create_rtl.png";
}

void tst_RepSettingsViewQml::screenshots()
{
    QFETCH(bool, rtl);
    QFETCH(int, isSkipPin);
    QFETCH(QString, name);
    // Set before the screen is opened, so that it is laid out in this direction from the start;
    // cleanup() puts it back.
    AppConstants::setIS_RTL(rtl);
    representative(isSkipPin, 1);
    pushMarket(1, 1);
    m_f->storePush(true, "Y", "N", "Y");
    QVERIFY(openSettings());
    QVERIFY(m_f->shown("pushNotificationGroup"));
    // Only the saving is checked; the picture is not compared with a reference.
    QVERIFY(m_f->app->window->grabWindow().save(screenshotPath(name)));
}

// The test class is declared in a source file and not in a header, so the code moc generates for
// its Q_OBJECT has to be included here, after the class.
QTEST_MAIN(tst_RepSettingsViewQml)
#include "tst_RepSettingsViewQml.moc"
