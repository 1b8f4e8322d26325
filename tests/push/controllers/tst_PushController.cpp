/*
 * Drives the push controller from the outside and checks what comes out: the screen opened, the
 * sync started, the click tracked, the request sent or the event raised. Each test, and each row
 * of a table, gets a new rig from init() and loses it in cleanup(), so held messages and static
 * flags do not pass from one to the next. Messages enter as an Android invoke, through the fake
 * push kit for iOS, or by a direct call for the in-box; product hand-offs use the same invoke with
 * another text. Answers that travel over the loopback gateway are waited for, the rest is checked
 * straight away.
 */
#include "core/config/Settings.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "push/constants/PushConstants.h"
#include "push/events/RepProfileEvent.h"
#include "push/model/IPushAppState.h"
#include "push/PushStage.h"
#include "push/ui/comp/NotificationStatus.h"
#include "push/utils/PushPayloadReader.h"
#include "PushRig.h"
#include "shell/events/AppEvent.h"
#include "shell/events/ApplicationEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PushEvent.h"

#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using Payload = QVariantMap;

// The push controller: registration, the opened-message paths, routing by message type, the
// held message, the settings guard and the app-icon badge.
class tst_PushController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void badgeFollowsEverySave_data();
    void badgeFollowsEverySave();
    void routesByMessageType_data();
    void routesByMessageType();
    void androidInvokeIsReadOrIgnored_data();
    void androidInvokeIsReadOrIgnored();
    void tokenReachesServiceWithoutSpacesOrBrackets();
    void heldUntilStartedAndRoutedOnce();
    void iosOpenedMessage_data();
    void iosOpenedMessage();
    void inboxPayloadRoutesWithoutClearingTheStamp();
    void reassignmentFetchesOnOk_data();
    void reassignmentFetchesOnOk();
    void settingsChangeNeedsAToken();
    void busRegistrationReachesTheGateway();
    void handOff_data();
    void handOff();
    void handOffDropsInvalidProducts();
    void handOffAndMessageBothHeld();

private:
    // Owned here and not by the single test, so that a test can throw the rig away and build
    // another, as iosOpenedMessage() does.
    std::unique_ptr<PushRig> m_rig;
};

void tst_PushController::init()
{
    // Qt Test calls init() before every row, not just once per slot. If the check below fails, the
    // row's test function is not run, so the tests may take a running gateway for granted.
    m_rig = std::make_unique<PushRig>();
    QVERIFY(m_rig->h.started);
}

void tst_PushController::cleanup()
{
    // Destroying the rig here also sets back the static flags and the OS text, even when the test
    // stopped early at a failed check.
    m_rig.reset();
}

// The icon's number is the sum without the deals: 2 messages, 0 offers and 1 order give 3, and the
// 5 deals are left out. For Android the expected number is -1 and the icon text empty, so the icon
// is not touched there.
void tst_PushController::badgeFollowsEverySave_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("badge");
    QTest::addColumn<QString>("iconBadge");

    // Messages, offers, orders, deals; deals never reach the icon.
    QTest::newRow("iOS") << "iPhone OS 17.2" << QList<int>{2, 0, 1, 5} << 3 << "3";
    // Everything seen: the icon is cleared rather than left on its last number.
    QTest::newRow("iOS, all seen") << "iPhone OS 17.2" << QList<int>{0, 0, 0, 5} << 0 << "0";
    QTest::newRow("Android") << "Linux 6.1.0" << QList<int>{2, 0, 1, 0} << -1 << "";
}

void tst_PushController::badgeFollowsEverySave()
{
    QFETCH(QString, os);
    QFETCH(QList<int>, counts);
    QFETCH(int, badge);
    QFETCH(QString, iconBadge);
    auto* counters = m_rig->h.context->get<CounterModel>();
    // Set after the rig has started, so it changes the platform seen by the badge code but not the
    // opened-message path, which was picked during the start. The rig's destructor removes it.
    Settings::setOverride(QStringLiteral("osText"), os);
    // The first save puts a number above zero in place. Without it the "all seen" row could pass
    // on a badge that was never set, instead of showing that a save brings it back to "0".
    AppConstants::setMESSAGE_COUNTER(4);
    AppConstants::setOFFERS_COUNTER(4);
    counters->setCounter();

    AppConstants::setMESSAGE_COUNTER(counts.at(0));
    AppConstants::setOFFERS_COUNTER(counts.at(1));
    AppConstants::setORDER_COUNTER(counts.at(2));
    AppConstants::setDEALS_COUNTER(counts.at(3));
    // The badge is not asked for directly: saving the counters has to be enough to update it.
    counters->setCounter();
    QCOMPARE(m_rig->push->badgeNumber(), badge);
    QCOMPARE(m_rig->extension.badge, iconBadge);
}

// The rows follow a few rules. Offers, deals and order screens need full ordering; without it
// pending-order and campaign-ending messages fall back to the in-box, while offers and order
// status open nothing. The US market opens its own order screens, the other markets those of the
// customers' orders. A required field that is missing opens no screen and sends a log record
// instead, but the click is tracked all the same.
void tst_PushController::routesByMessageType_data()
{
    QTest::addColumn<Payload>("payload");
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<QString>("market");
    QTest::addColumn<int>("allowInbox");
    // A screen's name, "sync", "" for nothing.
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<Payload>("data");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("link");

    // Compared letter by letter with the text the controller sends, spelling and outer spaces
    // included. For an accepted order without its id the whole text is "custOrderAccepted
    // notification missgins required field msgId".
    const QString missing = " notification missgins required field ";
    // newRow() returns a reference, which a lambda with a deduced return type would turn into a
    // copy. Handing back the address avoids that, and the rows stream into *row(...).
    auto row = [](const char* name) { return &QTest::newRow(name); };
    // Adds the type to the other fields of a message; without a second argument the payload holds
    // msgType alone.
    auto type = [](const QString& t, const Payload& more = {}) {
        Payload p = more;
        p.insert("msgType", t);
        return p;
    };
    *row("customer campaign over soon: light sync")
        << type("custCampOverSoonNoOrd") << false << "UK" << 1 << "sync" << Payload() << ""
        << "Notification:CustomerCampaignOverSoonNoOrd";
    *row("customer new campaign: light sync")
        << type("custNewCampStart") << true << "UK" << 1 << "sync" << Payload() << ""
        << "Notification:NewCustomerPendingOrderReceived";
    *row("rep campaign over soon: light sync")
        << type("repCampOverSoonNoOrd") << true << "US" << 0 << "sync" << Payload() << ""
        << "Notification:CampaignEndingSoon-NoOrders";
    *row("rep new campaign: light sync")
        << type("repNewCampStart") << false << "UK" << 0 << "sync" << Payload() << ""
        << "Notification:repNewCampStart";
    *row("order accepted: in-box row")
        << type("custOrderAccepted", {{"msgId", "42"}}) << false << "UK" << 1 << "MyMessagesView"
        << Payload{{"msgId", "42"}} << ""
        << "Notification:New Campaign Available - Order Accepted";
    *row("order accepted, no in-box in the market")
        << type("custOrderAccepted", {{"msgId", "42"}}) << true << "UK" << 0 << "" << Payload()
        << ""
        << "Notification:New Campaign Available - Order Accepted";
    *row("order accepted without msgId") << type("custOrderAccepted") << true << "UK" << 1 << ""
                                         << Payload() << "custOrderAccepted" + missing + "msgId"
                                         << "Notification:New Campaign Available - Order Accepted";
    *row("reassigned without acctNr") << type("custOrderReassigned") << true << "UK" << 1 << ""
                                      << Payload() << "custOrderReassigned" + missing + "acctNr"
                                      << "Notification:CustomerOrderReassigned";
    *row("pending order, other market")
        << type("repNewCustPendOrder", {{"custOrdId", "123"}}) << true << "UK" << 0
        << "CustomersPendingOrderDetailView" << Payload{{"ordId", "123"}} << ""
        << "Notification:RepNewCustomerPendingOrder";
    *row("pending order, US") << type("repNewCustPendOrder", {{"ordId", "9"}, {"custOrdId", "1"}})
                              << true << "US" << 0 << "MyOrderDetailView" << Payload{{"ordId", "9"}}
                              << ""
                              << "Notification:RepNewCustomerPendingOrder";
    // The US route opens the order by ordId: a message with only custOrdId opens nothing.
    *row("pending order, US, ordId empty")
        << type("repNewCustPendOrder", {{"custOrdId", "123"}}) << true << "US" << 0 << ""
        << Payload() << "repNewCustPendOrder" + missing + "ordId"
        << "Notification:RepNewCustomerPendingOrder";
    *row("pending order, other market, custOrdId empty")
        << type("repNewCustPendOrder", {{"ordId", "9"}}) << true << "UK" << 0 << "" << Payload()
        << "repNewCustPendOrder" + missing + "custOrdId"
        << "Notification:RepNewCustomerPendingOrder";
    *row("pending order without full ordering: in-box")
        << type("repNewCustPendOrder", {{"msgId", "7"}, {"custOrdId", "123"}}) << false << "UK" << 1
        << "MyMessagesView" << Payload{{"msgId", "7"}} << ""
        << "Notification:RepNewCustomerPendingOrder";
    *row("order status") << type("repOrderStatusChanged", {{"ordId", "5"}}) << true << "UK" << 0
                         << "OrderHistoryDetailView" << Payload{{"ordNr", "5"}} << ""
                         << "Notification:Order Status Update";
    *row("order status without ordId") << type("repOrderStatusChanged") << true << "US" << 0 << ""
                                       << Payload() << "repOrderStatusChanged" + missing + "ordId"
                                       << "Notification:Order Status Update";
    *row("order status without full ordering") << type("repOrderStatusChanged", {{"ordId", "5"}})
                                               << false << "UK" << 1 << "" << Payload() << ""
                                               << "Notification:Order Status Update";
    *row("campaign ending, orders pending, US")
        << type("repCampOverSoonPendOrd") << true << "US" << 0 << "MyOrdersView" << Payload() << ""
        << "Notification:Campaign Ending Soon - Orders Pending";
    *row("campaign ending, orders pending, other market")
        << type("repCampOverSoonPendOrd") << true << "UK" << 0 << "CustomersPendingOrderView"
        << Payload() << ""
        << "Notification:Campaign Ending Soon - Orders Pending";
    *row("campaign ending, orders pending, no full ordering")
        << type("repCampOverSoonPendOrd", {{"msgId", "3"}}) << false << "UK" << 1
        << "MyMessagesView" << Payload{{"msgId", "3"}} << ""
        << "Notification:Campaign Ending Soon - Orders Pending";
    *row("timed offer") << type("repNewTimedOffer", {{"offrId", "77"}}) << true << "UK" << 0
                        << "OffersView" << Payload{{"offerId", "77"}, {"navigationFromMenu", true}}
                        << ""
                        << "Notification:repNewTimedOffer";
    *row("timed offer without offrId") << type("repNewTimedOffer") << true << "UK" << 0 << ""
                                       << Payload() << "repNewTimedOffer" + missing + "offrId"
                                       << "Notification:repNewTimedOffer";
    *row("quantity offer") << type("repNewQtyOffer", {{"offrId", "8"}}) << true << "US" << 0
                           << "OffersView"
                           << Payload{{"offerId", "8"}, {"navigationFromMenu", true}} << ""
                           << "Notification:repNewQtyOffer";
    *row("quantity offer without full ordering")
        << type("repNewQtyOffer", {{"offrId", "8"}}) << false << "US" << 1 << "" << Payload() << ""
        << "Notification:repNewQtyOffer";
    *row("deal of the day") << type("repDealOfDayOffer", {{"offrId", "4"}}) << true << "UK" << 0
                            << "DealsView"
                            << Payload{{"offerId", "4"}, {"navigationFromMenu", true}} << ""
                            << "Notification:DealsOfTheDay";
    *row("deal of the day without offrId") << type("repDealOfDayOffer") << true << "UK" << 0 << ""
                                           << Payload() << "repDealOfDayOffer" + missing + "offrId"
                                           << "Notification:DealsOfTheDay";
    *row("unknown type") << type("somethingNew", {{"msgId", "1"}}) << true << "UK" << 1 << ""
                         << Payload() << ""
                         << "Notification:";
}

void tst_PushController::routesByMessageType()
{
    QFETCH(Payload, payload);
    QFETCH(bool, fullOrdering);
    QFETCH(QString, market);
    QFETCH(int, allowInbox);
    QFETCH(QString, outcome);
    QFETCH(Payload, data);
    QFETCH(QString, logged);
    QFETCH(QString, link);
    // These three replace what the rig's constructor chose, and have to be set before the message
    // is opened, because it is routed during that call.
    AppConstants::supportFullRepOrd = fullOrdering;
    m_rig->h.config->userVO().marketCode = market;
    m_rig->setOrdering(allowInbox);
    // The app is running and takes the message at once, so opening it must not also count as a new
    // order.
    const int countersBefore = AppConstants::ORDER_COUNTER().toInt();

    m_rig->openOnAndroid(payload);

    // One click per message, whether or not a screen opens. A type the controller does not know
    // still leaves the bare "Notification:".
    QCOMPARE(m_rig->tracker->links, QStringList{link});
    // The in-box stamp is cleared once for any message opened this way, including those that lead
    // nowhere.
    QCOMPARE(m_rig->inbox->cleared, 1);
    QCOMPARE(AppConstants::ORDER_COUNTER().toInt(), countersBefore);
    QCOMPARE(m_rig->sync->started, outcome == "sync" ? 1 : 0);
    if (outcome == "sync") {
        // The sync has to know that a notification asked for it, and runs with syncing set to 1.
        QVERIFY(m_rig->sync->fromNotification);
        QCOMPARE(m_rig->sync->syncing, 1);
    }
    const bool screen = !outcome.isEmpty() && outcome != "sync";
    // With no screen expected the navigator must have no active view, which reads as an empty
    // name; this covers the sync rows as well.
    QCOMPARE(m_rig->pushedView(), screen ? outcome : QString());
    if (screen) {
        // The controller adds this entry to the data of each screen it opens, so it is added to
        // the expectation here and not repeated in the rows.
        data.insert("isNotification", true);
        QCOMPARE(m_rig->pushedData(), data);
    }
    if (logged.isEmpty())
        return;
    // The record goes out over the gateway and arrives later, hence the waiting comparison.
    // Comparing whole lists also demands that it is the one record sent.
    QTRY_COMPARE(m_rig->logged(), QStringList{logged + "|PushContoller|PUSH01"});
}

void tst_PushController::androidInvokeIsReadOrIgnored_data()
{
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<bool>("routed");

    const QString valid = R"(notification={"extra":{"msgType":"repNewCampStart"}})";
    // The message type used in these rows starts a sync and needs no further field, so a sync is
    // the sign that the text was read.
    QTest::newRow("valid") << QVariantList{valid} << true;
    // The same JSON as in the valid row, but nothing marks its beginning, so the invoke is taken
    // for something other than a message.
    QTest::newRow("no marker") << QVariantList{R"({"extra":{"msgType":"repNewCampStart"}})"}
                               << false;
    // The marker is there but the JSON breaks off; the invoke is dropped without a click or a
    // sync.
    QTest::newRow("bad JSON") << QVariantList{R"(notification={"extra":{"msgType":)"} << false;
    // The text ends at a second marker.
    QTest::newRow("second marker")
        << QVariantList{R"(a={"extra":{"msgType":"repNewCampStart"}}={"extra":{"msgType":"x"}})"}
        << true;
    QTest::newRow("no arguments") << QVariantList{} << false;
}

void tst_PushController::androidInvokeIsReadOrIgnored()
{
    QFETCH(QVariantList, arguments);
    QFETCH(bool, routed);
    m_rig->invoke(arguments);
    // Both signs are checked: an ignored invoke must not leave a tracked click behind either.
    QCOMPARE(m_rig->sync->started, routed ? 1 : 0);
    QCOMPARE(m_rig->tracker->links.size(), routed ? 1 : 0);
}

void tst_PushController::tokenReachesServiceWithoutSpacesOrBrackets()
{
    // The controller's start has already reached the push kit, first "init" and then "subscribe",
    // before a token can arrive.
    QCOMPARE(m_rig->extension.calls.mid(0, 2), (QStringList{"init", "subscribe"}));
    // The token comes as a platform may print it: the leading space, the angle brackets and the
    // space inside all go, so " <ab cd>" is stored as "abcd".
    m_rig->extension.registerDevice(" <ab cd>");
    QCOMPARE(m_rig->service->pushPreferences()->deviceToken, QStringLiteral("abcd"));
}

// A message before the start is routed once at APP_STARTED with the system link name; a
// logged-out representative holds it too.
void tst_PushController::heldUntilStartedAndRoutedOnce()
{
    // The rig sets the app as started, so the flag is taken back to get into the time before the
    // start.
    AppConstants::isAppStarted = false;
    m_rig->openOnAndroid({{"msgType", "repNewCampStart"}});
    QVERIFY(m_rig->push->isNotificationPaused);
    QCOMPARE(m_rig->sync->started, 0);

    // Now the other reason to hold: the app is started, but the representative is logged out.
    AppConstants::isAppStarted = true;
    AppConstants::isRepLogout = true;
    m_rig->openOnAndroid({{"msgType", "repNewTimedOffer"}, {"offrId", "1"}});
    QCOMPARE(m_rig->pushedView(), QString());
    AppConstants::isRepLogout = false;

    // There is room for one held message. The offer has replaced the campaign message, so resuming
    // opens the offers screen and the sync count stays at 0.
    m_rig->push->resumePushFlow();
    QVERIFY(!m_rig->push->isNotificationPaused);
    QCOMPARE(m_rig->sync->started, 0);
    QCOMPARE(m_rig->pushedView(), QStringLiteral("OffersView"));
    // The click is tracked when the message is routed, not when it is held; that is why the
    // replaced message has left no link.
    QCOMPARE(m_rig->tracker->links, QStringList{"Notification:repNewTimedOffer"});
}

// The four rows differ in the app's state when the message is opened and in what happens to the
// banner. A banner that is tapped or closed tracks a "PeekBanner" link of its own; one that runs
// out tracks nothing.
void tst_PushController::iosOpenedMessage_data()
{
    QTest::addColumn<QString>("appState");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("routed");
    QTest::addColumn<QString>("link");

    QTest::newRow("in the background: routed at once")
        << IPushAppState::APP_STATE_BACKGROUND << "" << true << "Notification:repNewTimedOffer";
    QTest::newRow("in front, banner tapped")
        << IPushAppState::APP_STATE_ACTIVE << "tap" << true << "PeekBanner:repNewTimedOffer:View";
    QTest::newRow("in front, banner closed") << IPushAppState::APP_STATE_ACTIVE << "close" << false
                                             << "PeekBanner:repNewTimedOffer:Dismiss";
    QTest::newRow("in front, banner left alone")
        << IPushAppState::APP_STATE_ACTIVE << "wait" << false << "";
}

// iOS hands the opened message to the kit's signal: in the background the app routes it as it
// comes to the front; in front a banner shows for the market's display time (3 s here), and only
// its tap routes.
void tst_PushController::iosOpenedMessage()
{
    QFETCH(QString, appState);
    QFETCH(QString, action);
    QFETCH(bool, routed);
    QFETCH(QString, link);
    // The old rig has to go before the new one is built. With a plain assignment its destructor
    // would run after the new constructor, taking away the iOS text and setting the app back to
    // not started.
    m_rig.reset();
    m_rig = std::make_unique<PushRig>(QStringLiteral("iPhone OS 17.2"));
    QVERIFY(m_rig->h.started);
    // Shown without content of its own; the test needs its overlay host as the place for the
    // banner and its clock to run the banner's timers.
    PushStage stage;
    QVERIFY(stage.show(""));
    // Set by hand just before the message, since the state at that moment decides between routing
    // and the banner.
    m_rig->push->appState = appState;

    m_rig->extension.openMessage(
        R"({"msgType": "repNewTimedOffer", "offrId": "7", "aps": {"alert": "New offer"}})");
    // From either state the app counts as active afterwards.
    QCOMPARE(m_rig->push->appState, IPushAppState::APP_STATE_ACTIVE);
    // The offer is counted in all four rows, also where no screen opens.
    QCOMPARE(AppConstants::OFFERS_COUNTER().toInt(), 1);
    // The pointer turns null by itself when the banner is deleted, so the checks after the tap or
    // close do not touch a dead object.
    QPointer<NotificationStatus> banner = m_rig->push->findChild<NotificationStatus*>();
    QCOMPARE(bool(banner), appState == IPushAppState::APP_STATE_ACTIVE);
    if (banner) {
        QVERIFY(banner->isShown());
        QCOMPARE(banner->messageText, QStringLiteral("New offer"));
        QCOMPARE(m_rig->pushedView(), QString());
        if (action == "tap")
            banner->tap();
        if (action == "close")
            banner->close();
        // One millisecond short of the 3000 set by the rig: an untouched banner must still be up,
        // one that was tapped or closed must not.
        stage.time.advance(2999);
        QCOMPARE(banner && banner->isShown(), action == "wait");
        // The last millisecond ends the display time, and the delay after it covers the removal.
        // The object may be deleted a little later, so the check waits for that.
        stage.time.advance(1 + NotificationStatus::REMOVAL_DELAY_MS);
        QTRY_VERIFY(!banner);
    }
    QCOMPARE(m_rig->pushedView(), routed ? QStringLiteral("OffersView") : QString());
    if (routed)
        QCOMPARE(m_rig->pushedData().value("offerId").toString(), QStringLiteral("7"));
    // Narrowed to the links of messages and banners, so that other clicks tracked on the way do
    // not matter.
    const QStringList notificationLinks =
        m_rig->tracker->links.filter(QRegularExpression("^(Notification|PeekBanner):"));
    QCOMPARE(notificationLinks, link.isEmpty() ? QStringList() : QStringList{link});
}

void tst_PushController::inboxPayloadRoutesWithoutClearingTheStamp()
{
    // Enters with the payload itself, without the invoke text and its marker, and is routed by the
    // same rules: an order status opens the order's history.
    m_rig->push->handleNotificationByEmail({{"msgType", "repOrderStatusChanged"}, {"ordId", "5"}});
    QCOMPARE(m_rig->pushedView(), QStringLiteral("OrderHistoryDetailView"));
    // The difference from an opened push message, which sets this count to 1.
    QCOMPARE(m_rig->inbox->cleared, 0);
    QCOMPARE(AppConstants::REP_ORDER_COUNTER(), 0.0);
    QVERIFY(!m_rig->push->isNotificationPaused);
}

// The question comes first: only OK fetches the profile, and only a successful answer opens it.
// The refused row has a proper answer from the gateway whose content says no.
void tst_PushController::reassignmentFetchesOnOk_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("opened");

    const QByteArray found =
        R"({"profile":{"success":true,"data":{"acctNr":"A99","firstNm":"Ada"}}})";
    QTest::newRow("OK") << true << found << true;
    QTest::newRow("Cancel") << false << found << false;
    QTest::newRow("refused") << true << QByteArray(R"({"profile":{"success":false,"code":"404"}})")
                             << false;
}

void tst_PushController::reassignmentFetchesOnOk()
{
    QFETCH(bool, ok);
    QFETCH(QByteArray, answer);
    QFETCH(bool, opened);
    // Served before the message is opened, so the answer is ready once OK sends the request.
    m_rig->h.gateway->serve("/getRepInfo", FakeGateway::Response::json(answer));
    m_rig->openOnAndroid({{"msgType", "custOrderReassigned"}, {"acctNr", "A99"}});
    QVERIFY(AlertManager::isOpen());
    // Cancel ends the matter without a request, so there is nothing to wait for and the test can
    // stop here.
    if (!ok) {
        AlertManager::alertPopup()->pressAuxButton();
        QCOMPARE(m_rig->h.gateway->requestCount("/getRepInfo"), 0);
        QCOMPARE(m_rig->pushedView(), QString());
        return;
    }
    AlertManager::alertPopup()->pressButton();
    // The busy loader is up from the press until the answer, and has to be gone after a refusal as
    // well.
    QVERIFY(LoadingManager::isOpen());
    QVERIFY(m_rig->h.settle(1));
    // Taking the value by position gives an empty request if none was sent, so the comparison
    // below fails cleanly instead of reading past the end.
    const QJsonObject sent = m_rig->h.gateway->requestsTo("/getRepInfo").value(0).json().object();
    QCOMPARE(sent.value("profile").toObject().value("acctNr").toString(), QStringLiteral("A99"));
    // Waits for either event, because which one comes depends on the row; the loader and the
    // screen are checked once the answer has been handled.
    QTRY_VERIFY(m_rig->h.recorder->contains(RepProfileEvent::GET_REP_PROFILE_LOADED) ||
                m_rig->h.recorder->contains(RepProfileEvent::GET_REP_PROFILE_ERROR));
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(m_rig->pushedView(), opened ? QStringLiteral("RepProfileView") : QString());
    if (!opened)
        return;
    QVERIFY(m_rig->pushedData().value("isNotification").toBool());
    // The screen receives the whole fetched profile and not just the account number, so it need
    // not fetch again.
    QCOMPARE(m_rig->pushedData().value("selectedRep").value<RepProfileVO>().acctNr,
             QStringLiteral("A99"));
}

void tst_PushController::settingsChangeNeedsAToken()
{
    const QVariantMap toggles{{"subscribeCampaignOfferNotification", "Y"},
                              {"subscribeCampaignOrderNotifications", "N"}};
    // No token has been registered yet, so the change fails: an event for the screen that asked,
    // and an alert for the user.
    m_rig->h.bus.raise(PushEvent::PUSH_SETTINGS_UPDATE, toggles);
    QVERIFY(m_rig->h.recorder->contains(PushEvent::PUSH_SETTINGS_UPDATE_FAILED));
    QVERIFY(AlertManager::isOpen());
    QVERIFY(AlertManager::alertPopup()->message().contains("rstg_pn_disabled_header"));
    QCOMPARE(AlertManager::alertPopup()->title(), QStringLiteral("cstg_pn_header"));
    // Closed so that the alert of the first attempt is out of the way for the second.
    AlertManager::closeAlert();

    m_rig->h.gateway->serve(
        "/mergeMobileUserPrfrncs",
        FakeGateway::Response::json(R"({"mergeUserPrfrncResp":{"success":true}})"));
    // The token makes the difference: the same toggles now go out.
    m_rig->extension.registerDevice("t1");
    m_rig->h.bus.raise(PushEvent::PUSH_SETTINGS_UPDATE, toggles);
    QVERIFY(LoadingManager::isOpen());
    QVERIFY(m_rig->h.settle(1));
    // The count runs over the whole test, so 1 also shows that the refused attempt sent nothing.
    QCOMPARE(m_rig->h.gateway->requestCount("/mergeMobileUserPrfrncs"), 1);
}

// The reset's unregistration comes as a map on the bus; without a current record the service
// rebuilds one from the stored token, with the preferences "N".
void tst_PushController::busRegistrationReachesTheGateway()
{
    m_rig->h.gateway->serve(
        "/mergeMobileUserPrfrncs",
        FakeGateway::Response::json(R"({"mergeUserPrfrncResp":{"success":true}})"));
    // Stored without going through the push kit, so the service holds no current record and can
    // know "T5" from storage alone.
    PersistenceModel::setValue(PushConstants::ANDY_TOKEN, "T5");
    m_rig->h.bus.dispatch(PushEvent(PushEvent::UN_REGISTER,
                                    QVariantMap{{"subscribeCampaignOfferNotification", "N"},
                                                {"subscribeCampaignOrderNotifications", "N"}}));
    QVERIFY(m_rig->h.settle(1));
    const QJsonObject request =
        m_rig->h.gateway->lastRequest().json().object().value("mergeUserPrfrncReq").toObject();
    // The token in the request proves that the record was rebuilt before it was sent.
    QCOMPARE(request.value("deviceInfo").toObject().value("devcToknTxt").toString(), "T5");
    QVERIFY(m_rig->h.recorder->contains(PushEvent::UN_REGISTER_SUCESSFUL));
}

namespace {
// Puts compact JSON behind the scheme, percent-encoded so that quotes and brackets can travel in a
// URL: {" becomes %7B%22.
QString handOffUrl(const QJsonObject& object)
{
    return PushPayloadReader::GLIMRA_SCHEME +
           QString::fromLatin1(
               QJsonDocument(object).toJson(QJsonDocument::Compact).toPercentEncoding());
}

// Takes raw JSON values so that a test can also pass the wrong kind, such as a number for the line
// or text for the quantity.
QJsonObject product(const QJsonValue& cmpNum, const QJsonValue& line, const QJsonValue& qty)
{
    return {{"cmpNum", cmpNum}, {"prodLineNum", line}, {"productQty", qty}};
}
} // namespace

// The rig's user is in the UK with language "en", so the first record matches and the next two
// differ in one code each. Differing in either is enough to count as another market.
void tst_PushController::handOff_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("isRep");
    QTest::addColumn<QString>("screen");
    // "cust"/"rep": added at once; "diff": the different-market event; "held"; "" ignored.
    QTest::addColumn<QString>("outcome");

    const QJsonArray two{product(3, "11111", 1), product(3, "22222", 2)};
    const QJsonObject uk{{"mrktCd", "UK"}, {"mrktLanCd", "en"}, {"products", two}};
    QJsonObject french = uk;
    french.insert("mrktLanCd", "fr");
    QJsonObject other = uk;
    other.insert("mrktCd", "RU");
    QTest::newRow("started, same market, customer") << handOffUrl(uk) << true << 0 << ""
                                                    << "cust";
    QTest::newRow("started, same market, representative") << handOffUrl(uk) << true << 1 << ""
                                                          << "rep";
    QTest::newRow("another language") << handOffUrl(french) << true << 0 << ""
                                      << "diff";
    QTest::newRow("another market") << handOffUrl(other) << true << 0 << ""
                                    << "diff";
    // Both held rows have the app not yet started; the screen name tells them apart, and only the
    // launch screen is restarted.
    QTest::newRow("on the launch screen") << handOffUrl(uk) << false << 0 << "launch"
                                          << "held";
    QTest::newRow("during start-up") << handOffUrl(uk) << false << 0 << ""
                                     << "held";
    // Decodes to {"mrktCd and breaks off there, so it is not valid JSON.
    QTest::newRow("undecodable") << PushPayloadReader::GLIMRA_SCHEME + "%7B%22mrktCd" << true << 0
                                 << ""
                                 << "";
    // The digit is what rules it out. The missing product list is not the reason, as
    // handOffAndMessageBothHeld() has a hand-off without products accepted.
    QTest::newRow("market code not letters")
        << handOffUrl({{"mrktCd", "U1"}, {"mrktLanCd", "en"}}) << true << 0 << ""
        << "";
    // Decodes to [1], which is valid JSON but has no market to read.
    QTest::newRow("a list, not an object")
        << PushPayloadReader::GLIMRA_SCHEME + "%5B1%5D" << true << 0 << ""
        << "";
}

void tst_PushController::handOff()
{
    QFETCH(QString, url);
    QFETCH(bool, started);
    QFETCH(int, isRep);
    QFETCH(QString, screen);
    QFETCH(QString, outcome);
    AppConstants::isAppStarted = started;
    AppConstants::setCURRENT_SCREEN_NAME(screen);
    m_rig->h.config->userVO().isRep = isRep;
    // The fresh launch screen reads the flag while it opens, inside the restart event.
    QObject launchScreen;
    bool heldWhenRestarted = false;
    // Looking at the flag inside the event shows that it was set before the restart was announced.
    // A check after the invoke could not tell the order.
    m_rig->h.bus.on(AppEvent::BEXA_GLIMRA_RESET_MARKET, &launchScreen,
                    [&] { heldWhenRestarted = m_rig->push->bexaGlimraPaused(); });

    m_rig->invoke({url});

    QCOMPARE(heldWhenRestarted, outcome == "held" && screen == "launch");
    QCOMPARE(m_rig->h.recorder->contains(AppEvent::BEXA_GLIMRA_APP_DIFF_MARKET), outcome == "diff");
    QCOMPARE(m_rig->push->isBexaGlimraPaused, outcome == "held");
    QCOMPARE(m_rig->h.recorder->contains(AppEvent::BEXA_GLIMRA_RESET_MARKET),
             outcome == "held" && screen == "launch");
    // A hand-off is not a message: it must not start a sync or track a click, whatever its
    // outcome.
    QCOMPARE(m_rig->sync->started, 0);
    QCOMPARE(m_rig->tracker->links, QStringList());
    if (outcome.isEmpty()) {
        // An ignored hand-off leaves no trace, not even its market code.
        QCOMPARE(m_rig->push->glimraAppMrkt(), QString());
        return;
    }
    // The two letters are not changed by percent-encoding, so the URL itself tells which market
    // the row sent. The market is kept for a different-market hand-off as well.
    QCOMPARE(m_rig->push->glimraAppMrkt(), url.contains("RU") ? "RU" : "UK");
    if (outcome == "held") {
        QVERIFY(m_rig->items->calls.isEmpty());
        // The products wait until the start is over and the flow is resumed. Both held rows are
        // for a customer, so from here they are checked like a "cust" row.
        AppConstants::isAppStarted = true;
        m_rig->push->resumeBexaGlimraFlow();
        QVERIFY(!m_rig->push->isBexaGlimraPaused);
        outcome = "cust";
    }
    // For another market the event is all that happens at this point; nothing is added to the bag.
    if (outcome == "diff") {
        QVERIFY(m_rig->items->calls.isEmpty());
        return;
    }
    QCOMPARE(m_rig->items->calls.size(), 1);
    QCOMPARE(m_rig->items->calls.at(0).first, outcome);
    QCOMPARE(m_rig->items->calls.at(0).second.size(), 2);
}

// Only whole campaign numbers, line numbers of text and quantities from 1 to 999 reach the bag,
// at most 100 of them; a number too large for a whole number is none.
void tst_PushController::handOffDropsInvalidProducts()
{
    // Of these eleven entries two are good, the first and "77777" with the highest quantity
    // allowed. The others fail on a fractional or huge campaign, an empty or numeric line, a
    // quantity of 0, 1000, text or far below zero, or on not being an object at all.
    QJsonArray products{product(3, "11111", 1), product(3.5, "2", 1),   product(3, "", 1),
                        product(3, 12345, 1),   product(3, "3", 0),     product(3, "4", 1000),
                        product(3, "5", "2"),   QJsonValue("6"),        product(3, "77777", 999),
                        product(1e300, "8", 1), product(3, "9", -1e300)};
    // A hundred good entries take the list to 111. The limit counts entries read, bad ones
    // included: after the first eleven there is room for 89 more, so 2 + 89 = 91 arrive.
    for (int i = 0; i < 100; ++i)
        products.append(product(4, QString::number(i), 1));
    m_rig->invoke({handOffUrl({{"mrktCd", "UK"}, {"mrktLanCd", "en"}, {"products", products}})});
    QCOMPARE(m_rig->items->calls.size(), 1);
    const QJsonArray added = m_rig->items->calls.at(0).second;
    QCOMPARE(added.size(), 2 + 89);
    // The survivors keep the order in which they were sent.
    QCOMPARE(added.at(0).toObject().value("prodLineNum").toString(), QStringLiteral("11111"));
    QCOMPARE(added.at(1).toObject().value("prodLineNum").toString(), QStringLiteral("77777"));
}

// The application controller resumes the message first; the hand-off stays held.
void tst_PushController::handOffAndMessageBothHeld()
{
    AppConstants::isAppStarted = false;
    m_rig->openOnAndroid({{"msgType", "repNewCampStart"}});
    // Sent without products; the hand-off is held all the same, since its market and language are
    // valid.
    m_rig->invoke({handOffUrl({{"mrktCd", "UK"}, {"mrktLanCd", "en"}})});
    QVERIFY(m_rig->push->notificationPaused());
    QVERIFY(m_rig->push->bexaGlimraPaused());
    // A later message replaces nothing of the hand-off.
    QCOMPARE(m_rig->push->glimraAppLang(), QStringLiteral("en"));
    // The message is still there after the hand-off came in: the two are kept apart, each with its
    // own paused flag.
    QCOMPARE(m_rig->push->message().messageType, QStringLiteral("repNewCampStart"));
}

// Needs a GUI application, unlike the plain rule tests, because iosOpenedMessage() opens a window.
QTEST_MAIN(tst_PushController)
#include "tst_PushController.moc"
