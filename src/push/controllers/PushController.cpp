/*
 * Turns a push payload into one stored message and then into a screen, a sync, an in-box view or
 * an alert. Payloads come in through the kit's signal, the app's invoke event or an e-mail link,
 * and populateData replaces the stored message for each of them. routeOrHold either routes at once
 * or sets a paused flag, and resumePushFlow later routes what is stored. The route table decides
 * what a type does, and it also supplies the name used for tracking. The hand-off from the sibling
 * app runs beside this with its own data and its own paused flag.
 */
#include "PushController.h"

#include "brochure/catalogue/model/IGlimraItems.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "content/model/IMyMessagesModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/LogModel.h"
#include "core/records/Records.h"
#include "core/utils/Utils.h"
#include "launch/model/ISyncManager.h"
#include "launch/model/ISyncModel.h"
#include "profile/model/vo/RepProfileVO.h"
#include "push/constants/PushConstants.h"
#include "push/events/RepProfileEvent.h"
#include "push/model/GetRepProfileModel.h"
#include "push/model/PushServiceModel.h"
#include "push/model/vo/PushPreferencesVO.h"
#include "push/ui/comp/NotificationStatus.h"
#include "push/utils/PushPayloadReader.h"
#include "shell/events/AppEvent.h"
#include "shell/events/ApplicationEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/PushEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/model/CounterModel.h"
#include "shell/ui/comp/OverlayHost.h"
#include "shell/ui/view/ViewNavigator.h"
#include "UAPushNotificationSingleton.h"

#include <QDebug>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QQuickWindow>

using PC = PushConstants;

namespace {
// Compared with the user's market code in showScreen to pick between the two views and the two
// payload fields of a route.
const QString US = QStringLiteral("US");
// Set to true in the data of the screens opened from here, so a view can tell that a notification
// led to it.
const QString IS_NOTIFICATION = QStringLiteral("isNotification");
} // namespace

// One row per message type. A screen row opens the US or the other markets' screen in markets
// with full ordering, with the payload field it needs under dataKey; without full ordering it
// falls back to its other action.
struct PushController::Route {
    QString messageType;
    QString name;
    Action action;
    // The members from here on have defaults, so a row that opens no screen can end after its
    // action.
    QString usView = {};
    QString otherView = {};
    QString usField = {};
    QString otherField = {};
    // The name under which the view receives the value, which may differ from the payload key: the
    // order status row reads ordId and passes it on as ordNr.
    QString dataKey = {};
    bool fromMenu = false;
    // Consulted only for screen rows in markets without full ordering, where showScreen acts on
    // Inbox alone; with the default such a message opens nothing.
    Action withoutFullOrdering = Action::Nothing;
};

namespace {
const QString OFFERS_VIEW = QStringLiteral("OffersView");
} // namespace

// Finds the row by exact comparison and returns null for an unknown type. The pointer leads into a
// static list, so callers may keep it without owning it.
const PushController::Route* PushController::routeOf(const QString& messageType)
{
    // The rows are filled by position in the order of Route's members, so a member inserted in the
    // middle of Route shifts the values of these rows. Types must stay unique, because the search
    // stops at the first match.
    static const QList<Route> routes{
        {PC::PUSH_CUST_CAMPAIGN_OVER_SOON, QStringLiteral("CustomerCampaignOverSoonNoOrd"),
         Action::LightSync},
        {PC::PUSH_CUST_NEW_CAMPAIGN_ARRIVED, QStringLiteral("NewCustomerPendingOrderReceived"),
         Action::LightSync},
        {PC::PUSH_CUST_ORDER_ACCEPTED_BY_REP,
         QStringLiteral("New Campaign Available - Order Accepted"), Action::Inbox},
        {PC::PUSH_CUST_ORDER_REASSIGNMENT, QStringLiteral("CustomerOrderReassigned"),
         Action::Reassignment},
        // Each market requires the id its screen opens, so no order is asked for by an empty id.
        {PC::PUSH_REP_NEW_CUSTOMER_PENDING_ORDER, QStringLiteral("RepNewCustomerPendingOrder"),
         Action::Screen, QStringLiteral("MyOrderDetailView"),
         QStringLiteral("CustomersPendingOrderDetailView"), PC::PUSH_KEY_ORDER_ID,
         PC::PUSH_KEY_CUSTOMER_ORDER_ID, QStringLiteral("ordId"), false, Action::Inbox},
        {PC::PUSH_REP_ORDER_STATUS_CHANGED, QStringLiteral("Order Status Update"), Action::Screen,
         QStringLiteral("OrderHistoryDetailView"), QStringLiteral("OrderHistoryDetailView"),
         PC::PUSH_KEY_ORDER_ID, PC::PUSH_KEY_ORDER_ID, QStringLiteral("ordNr")},
        {PC::PUSH_REP_CAMPAIGN_OVER_SOON_NO_ORDER_PLACED,
         QStringLiteral("CampaignEndingSoon-NoOrders"), Action::LightSync},
        {PC::PUSH_REP_CAMPAIGN_OVER_SOON_PENDING_CUSTOMER_ORDER_WAITING,
         QStringLiteral("Campaign Ending Soon - Orders Pending"),
         Action::Screen,
         QStringLiteral("MyOrdersView"),
         QStringLiteral("CustomersPendingOrderView"),
         {},
         {},
         {},
         false,
         Action::Inbox},
        {PC::PUSH_REP_NEW_CAMPAIGN, QStringLiteral("repNewCampStart"), Action::LightSync},
        {PC::PUSH_REP_NEW_OFFERS_LIMITED_TIME, QStringLiteral("repNewTimedOffer"), Action::Screen,
         OFFERS_VIEW, OFFERS_VIEW, PC::PUSH_KEY_OFFER_ID, PC::PUSH_KEY_OFFER_ID,
         QStringLiteral("offerId"), true},
        {PC::PUSH_REP_NEW_OFFERS_QTY, QStringLiteral("repNewQtyOffer"), Action::Screen, OFFERS_VIEW,
         OFFERS_VIEW, PC::PUSH_KEY_OFFER_ID, PC::PUSH_KEY_OFFER_ID, QStringLiteral("offerId"),
         true},
        {PC::PUSH_REP_DEALS_OF_THE_DAY, QStringLiteral("DealsOfTheDay"), Action::Screen,
         QStringLiteral("DealsView"), QStringLiteral("DealsView"), PC::PUSH_KEY_OFFER_ID,
         PC::PUSH_KEY_OFFER_ID, QStringLiteral("offerId"), true},
    };
    // Iterating by reference is required: the address of a copy would dangle after the return.
    for (const Route& route : routes) {
        if (route.messageType == messageType)
            return &route;
    }
    return nullptr;
}

QString PushController::notificationName(const QString& messageType)
{
    const Route* route = routeOf(messageType);
    return route ? route->name : QStringLiteral("");
}

// Lets a route name its required value by payload key instead of by member. A route that needs a
// further key must have it added here as well as in populateData.
QString PushController::Message::field(const QString& payloadKey) const
{
    if (payloadKey == PC::PUSH_KEY_MESSAGE_ID)
        return messageId;
    if (payloadKey == PC::PUSH_KEY_ORDER_ID)
        return orderId;
    if (payloadKey == PC::PUSH_KEY_CUSTOMER_ORDER_ID)
        return customerOrderId;
    if (payloadKey == PC::PUSH_KEY_OFFER_ID)
        return offerId;
    if (payloadKey == PC::PUSH_KEY_REP_ACCOUNT_NUMBER)
        return acctNr;
    // An unlisted key reads as empty, which showScreen treats as a missing field: it logs the key
    // and opens nothing.
    return {};
}

// The methods below test these pointers before they use them, so an absent collaborator skips its
// own step and leaves the rest of the handling running.
void PushController::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_counters = context.get<CounterModel>();
    m_log = context.get<LogModel>();
    m_service = context.get<PushServiceModel>();
    m_repProfile = context.get<GetRepProfileModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_messages = context.get<IMyMessagesModel>();
    m_syncManager = context.get<ISyncManager>();
    m_syncModel = context.get<ISyncModel>();
    m_glimraItems = context.get<IGlimraItems>();
    m_views = context.get<GlobalViewManager>();
}

void PushController::subscribe(EventBus& bus)
{
    // Kept for the events raised later and for init(), which adds the invoke listener through it.
    // subscribe() therefore has to come before the first init(), since later calls of init()
    // return before that step.
    m_bus = &bus;
    bus.on(PushEvent::UPDATE_BADGE_COUNT, this, &PushController::updateNotificationBadge);
    bus.on(PushEvent::REGISTER, this, &PushController::registerForPush);
    bus.on(PushEvent::UN_REGISTER, this, &PushController::registerForPush);
    bus.on(PushEvent::PUSH_SETTINGS_UPDATE, this, &PushController::updatePushPreferences);
    bus.on(RepProfileEvent::GET_REP_PROFILE_LOADED, this, &PushController::onRepProfileLoaded);
    bus.on(RepProfileEvent::GET_REP_PROFILE_ERROR, this, &PushController::onRepProfileError);
}

// ---- Registration ----------------------------------------------------------------------------

void PushController::init()
{
    UAPushNotificationSingleton* push = UAPushNotificationSingleton::getInstance();
    // A repeated call only starts the kit and subscribes again. Connecting a second time would run
    // the handlers twice for one signal.
    if (m_listening) {
        push->init();
        push->subscribe();
        return;
    }
    m_listening = true;
    // Connected before the kit starts, so a token reported during init() or subscribe() still
    // reaches the handler.
    connect(push, &UAPushNotificationSingleton::deviceRegistered, this,
            &PushController::onDeviceRegistered);
    push->init();
    push->subscribe();
    // On other platforms opened messages arrive only through the invoke event registered below.
    if (Utils::getDeviceType() == Utils::DEVICE_IOS)
        connect(push, &UAPushNotificationSingleton::messageOpened, this,
                &PushController::onMessageOpened);
    if (m_bus)
        m_bus->on(ApplicationEvent::INVOKE, this, &PushController::onInvoke);
}

void PushController::checkAppRegistration()
{
    if (Utils::getDeviceType() != Utils::DEVICE_IOS || !m_service)
        return;
    // Once preferences are stored this check does nothing; it starts the registration only while
    // the service has none.
    if (!m_service->pushPreferences())
        init();
}

// iOS reports the token as spaced hexadecimal in angle brackets.
void PushController::onDeviceRegistered(const QString& apid)
{
    // For example "<ab12 cd34>" becomes "ab12cd34"; a token without these characters passes
    // through unchanged.
    QString token = apid;
    token.remove(QLatin1Char(' ')).remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    if (m_service)
        m_service->setDeviceToken(token);
}

// The service, not the event type, decides between registering and unregistering.
void PushController::registerForPush(const Event& event)
{
    if (m_service)
        m_service->registerOrUnregisterForPushNotifications(
            Records::fromMap<PushPreferencesVO>(event.dataMap()));
}

void PushController::updatePushPreferences(const Event& event)
{
    if (!m_service)
        return;
    // A settings change needs stored preferences with a device token. Without them nothing is
    // sent: the failure event tells the listeners that the change did not take, and the alert
    // tells the user.
    const std::optional<PushPreferencesVO> current = m_service->pushPreferences();
    if (!current || current->deviceToken.isEmpty()) {
        m_bus->raise(PushEvent::PUSH_SETTINGS_UPDATE_FAILED);
        AlertManager::showAlert(text(QStringLiteral("rstg_pn_disabled_header")),
                                text(QStringLiteral("cstg_pn_header")));
        return;
    }
    LoadingManager::showBusyLoader();
    m_service->updatePushPreferences(Records::fromMap<PushPreferencesVO>(event.dataMap()));
}

// ---- Opened messages -------------------------------------------------------------------------

void PushController::onMessageOpened(const QString& notificationValue)
{
    if (notificationValue.isEmpty())
        return;
    // The text is limited before parsing. If the cut falls inside the object, the rest is no
    // longer valid JSON and the message is dropped by the test below, with the previous message
    // left in place.
    const QJsonDocument document =
        QJsonDocument::fromJson(notificationValue.left(PushPayloadReader::MAX_TEXT).toUtf8());
    if (!document.isObject())
        return;
    populateData(document.object().toVariantMap());
    // Only a message opened from the background is routed straight away. In any other state, the
    // initial empty one included, the banner is shown and the routing waits for a tap.
    if (appState == APP_STATE_BACKGROUND) {
        // Set to active at once, so the next message takes the banner path unless the state is set
        // to background again.
        appState = APP_STATE_ACTIVE;
        // Counted before routing, so a message that is held has been counted already;
        // resumePushFlow does not count it again.
        updateBadgeCountByMessageType();
        isInAppNotification = false;
        routeOrHold();
        return;
    }
    showBanner();
    updateBadgeCountByMessageType();
}

void PushController::onInvoke(const Event& event)
{
    // Only the first argument is read. Data that is not a list converts to an empty one and is
    // ignored.
    const QVariantList arguments = event.data().toList();
    if (arguments.isEmpty())
        return;
    handleInvokeEvent(arguments.constFirst());
}

void PushController::handleInvokeEvent(const QVariant& argument)
{
    // The type is tested first because a map has no text form to examine; a map therefore always
    // goes to the push path.
    if (argument.typeId() != QMetaType::QVariantMap &&
        PushPayloadReader::isHandOff(argument.toString())) {
        handleGlimraInvoke(argument.toString());
        return;
    }
    handlePushInvoke(argument);
}

// iOS hands the payload object itself; Android the text of the message's intent.
void PushController::handlePushInvoke(const QVariant& argument)
{
    if (argument.typeId() == QMetaType::QVariantMap) {
        QVariantMap payload = argument.toMap();
        // Without aps, populateData finds no alert, so the message text stays empty and the
        // payload kept for the log is shorter. No banner is shown on this path, so the text is not
        // needed.
        payload.remove(QStringLiteral("aps"));
        populateData(payload);
    } else {
        const std::optional<QVariantMap> payload =
            PushPayloadReader::readAndroidInvoke(argument.toString());
        // An unreadable intent leaves the stored message and the paused flag as they were.
        if (!payload)
            return;
        populateData(*payload);
    }
    // Cleared before routing, so the click is recorded as a notification and not as a banner view
    // left over from an earlier tap.
    isInAppNotification = false;
    routeOrHold();
}

void PushController::populateData(const QVariantMap& payload)
{
    // Starts from an empty message, so an id from the previous payload cannot end up in this one's
    // route.
    m_message = Message();
    m_message.pushData = payload;
    auto read = [&payload](const QString& key) {
        return PushPayloadReader::valueText(payload.value(key));
    };
    m_message.messageType = read(PC::PUSH_KEY_MESSAGE_TYPE);
    m_message.messageId = read(PC::PUSH_KEY_MESSAGE_ID);
    m_message.orderId = read(PC::PUSH_KEY_ORDER_ID);
    m_message.customerOrderId = read(PC::PUSH_KEY_CUSTOMER_ORDER_ID);
    m_message.offerId = read(PC::PUSH_KEY_OFFER_ID);
    m_message.acctNr = read(PC::PUSH_KEY_REP_ACCOUNT_NUMBER);
    m_message.campaignNumber = read(PC::PUSH_KEY_CAMPAIGN_NUMBER);
    m_message.campaignYearNumber = read(PC::PUSH_KEY_CAMPAIGN_YEAR);
    // A payload without aps gives an empty map here, and so no alert text.
    const QVariantMap aps = payload.value(QStringLiteral("aps")).toMap();
    m_message.messageText = PushPayloadReader::valueText(aps.value(QStringLiteral("alert")));
}

// Both conditions must hold: a started app with a logged-out representative still holds messages
// and hand-offs.
bool PushController::canRouteNow() const
{
    return AppConstants::isAppStarted && !AppConstants::isRepLogout;
}

void PushController::routeOrHold()
{
    if (!canRouteNow()) {
        // The message itself stays in m_message; the flag only records that it still has to be
        // routed.
        isNotificationPaused = true;
        return;
    }
    handlePushNotificationByType(m_message.messageType);
}

// Routes without asking canRouteNow again, so the caller must wait until the app is ready. The
// flag is cleared first, which marks the message as taken even when its type has no route.
void PushController::resumePushFlow()
{
    isNotificationPaused = false;
    isInAppNotification = false;
    handlePushNotificationByType(m_message.messageType);
}

void PushController::handleNotificationByEmail(const QVariantMap& payload)
{
    // Routed at once, with no test whether the app can route. The false below leaves the in-box's
    // last-updated state alone.
    populateData(payload);
    isInAppNotification = false;
    handlePushNotificationByType(m_message.messageType, false);
}

// ---- Counters, badge and banner --------------------------------------------------------------

void PushController::updateBadgeCountByMessageType()
{
    const QString type = m_message.messageType;
    bool changed = true;
    // A pending order raises the order counter alone, while a status change raises the
    // representative's order counter and the order counter. With 2 and 5 stored, a status change
    // gives 3 and 6.
    if (type == PC::PUSH_REP_NEW_CUSTOMER_PENDING_ORDER) {
        AppConstants::setORDER_COUNTER(AppConstants::ORDER_COUNTER().toInt() + 1);
    } else if (type == PC::PUSH_REP_ORDER_STATUS_CHANGED) {
        AppConstants::setREP_ORDER_COUNTER(AppConstants::REP_ORDER_COUNTER() + 1);
        AppConstants::setORDER_COUNTER(AppConstants::ORDER_COUNTER().toInt() + 1);
    } else if (type == PC::PUSH_REP_NEW_OFFERS_LIMITED_TIME ||
               type == PC::PUSH_REP_NEW_OFFERS_QTY || type == PC::PUSH_REP_DEALS_OF_THE_DAY) {
        AppConstants::setOFFERS_COUNTER(AppConstants::OFFERS_COUNTER().toInt() + 1);
    } else {
        changed = false;
    }
    // The counter model is updated before the menu events are raised, so listeners that read it
    // see the new numbers. Types that count nothing skip both.
    if (changed) {
        if (m_counters)
            m_counters->setCounter();
        m_bus->raise(GlobalEvents::UPDATE_MENU_ICON);
        m_bus->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    }
    const QString badging = QStringLiteral("Badging");
    // Recorded for uncounted types too; an unknown type has an empty name and gives "Badging:".
    trackClick(badging + ':' + notificationName(type), badging + ':' + notificationName(type));
    trackClick(badging + QStringLiteral(":MenuIcon"), badging + QStringLiteral(":MenuIcon"));
}

// Adds up the three counters: 2 messages, 3 offers and 1 order give 6. On other platforms it
// returns early and the stored number stays at -1.
void PushController::updateNotificationBadge()
{
    if (Utils::getDeviceType() != Utils::DEVICE_IOS)
        return;
    // Sent at 0 too, so the icon never keeps a count of items already seen.
    m_badgeNumber = AppConstants::MESSAGE_COUNTER().toInt() +
                    AppConstants::OFFERS_COUNTER().toInt() + AppConstants::ORDER_COUNTER().toInt();
    UAPushNotificationSingleton::getInstance()->setBadgeNumber(QString::number(m_badgeNumber));
}

void PushController::trackClick(const QString& linkName, const QString& name)
{
    if (!m_tracker)
        return;
    m_tracker->track(NOTIFICATIONS, NOTIFICATIONS, TRACK_CLICK,
                     {{QStringLiteral("linkName"), linkName},
                      {QStringLiteral("pageName"), NOTIFICATIONS},
                      {QStringLiteral("appNotificationType"), name},
                      {QStringLiteral("section"), NOTIFICATIONS}});
}

namespace {
// Returns the first overlay host found in the top-level windows, searching their whole object
// tree. Windows that are not Quick windows are skipped, and the result is null when there is no
// host.
OverlayHost* appTopLevel()
{
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        auto* quickWindow = qobject_cast<QQuickWindow*>(window);
        if (auto* found = quickWindow ? quickWindow->findChild<OverlayHost*>() : nullptr)
            return found;
    }
    return nullptr;
}
} // namespace

void PushController::showBanner()
{
    auto* banner = new NotificationStatus(this);
    banner->messageText = m_message.messageText;
    // Without an ordering block the banner keeps its own display delay.
    if (const FullRepOrderingVO* block = ordering())
        banner->displayDelay = block->pn_inapp_notfn_display_time;
    // Copied into the dismissal handler, so that closing the banner reports this message's name
    // even if another message has been stored by then.
    const QString name = notificationName(m_message.messageType);
    // The flag is set before routing because the link name is built from it. If the tap is held
    // instead, resumePushFlow clears the flag and the click counts as a notification.
    connect(banner, &NotificationStatus::clickNotification, this, [this] {
        isInAppNotification = true;
        routeOrHold();
    });
    connect(banner, &NotificationStatus::closeNotification, this, [this, name] {
        const QString linkName = QStringLiteral("PeekBanner:") + name + QStringLiteral(":Dismiss");
        trackClick(linkName, name);
    });
    banner->showNotification(appTopLevel());
}

// ---- Routing ---------------------------------------------------------------------------------

void PushController::handlePushNotificationByType(const QString& messageType, bool clearInbox)
{
    // A deals message gives "PeekBanner:DealsOfTheDay:View" after a tap on the banner and
    // "Notification:DealsOfTheDay" otherwise.
    const QString name = notificationName(messageType);
    const QString linkName = isInAppNotification
                                 ? QStringLiteral("PeekBanner:") + name + QStringLiteral(":View")
                                 : QStringLiteral("Notification:") + name;
    trackClick(linkName, name);
    if (clearInbox && m_messages)
        m_messages->clearLastUpdated();
    // An unknown type has been tracked by now but opens nothing.
    if (const Route* route = routeOf(messageType))
        runRoute(*route);
}

void PushController::runRoute(const Route& route)
{
    // There is no default case, so compilers can warn when a new Action is not handled here.
    switch (route.action) {
    case Action::LightSync:
        refreshBrochure();
        return;
    case Action::Inbox:
        refreshInbox();
        return;
    case Action::Reassignment:
        showReassignment();
        return;
    case Action::Screen:
        showScreen(route);
        return;
    case Action::Nothing:
        return;
    }
}

void PushController::showScreen(const Route& route)
{
    // A pending customer order then falls back to the in-box, which has conditions of its own,
    // while an order status message ends here.
    if (!AppConstants::supportFullRepOrd) {
        if (route.withoutFullOrdering == Action::Inbox)
            refreshInbox();
        return;
    }
    // Without a configuration the other markets' view and field are used.
    const bool us = m_appConfig && m_appConfig->userVO().marketCode == US;
    const QString field = us ? route.usField : route.otherField;
    QVariantMap data{{IS_NOTIFICATION, true}};
    // A route without a field, such as the list of pending orders, opens with the notification
    // flag alone.
    if (!field.isEmpty()) {
        const QString value = m_message.field(field);
        // The screen could not load its item without the id, so the missing key is logged and no
        // view is pushed.
        if (value.isEmpty()) {
            logMissingInfo({field});
            return;
        }
        // Traced for a timed offer with offrId "42": the data becomes isNotification true, offerId
        // "42" and, from the next step, navigationFromMenu true.
        data.insert(route.dataKey, value);
    }
    if (route.fromMenu)
        data.insert(QStringLiteral("navigationFromMenu"), true);
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(us ? route.usView : route.otherView, data);
}

void PushController::refreshBrochure()
{
    if (!m_syncManager)
        return;
    // Both marks are set before startSync, so they are already in place for whatever the sync
    // triggers as it starts.
    m_syncManager->setIsNotification(true);
    if (m_syncModel)
        m_syncModel->setIsSyncing(1);
    m_syncManager->startSync();
}

void PushController::refreshInbox()
{
    const FullRepOrderingVO* block = ordering();
    // No settings, no ordering block or a disabled in-box end here silently; a missing message id
    // is logged only where the in-box is allowed.
    if (!block || block->allowInbox == 0)
        return;
    if (m_message.messageId.isEmpty()) {
        logMissingInfo({PC::PUSH_KEY_MESSAGE_ID});
        return;
    }
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(
            QStringLiteral("MyMessagesView"),
            QVariantMap{{QStringLiteral("msgId"), m_message.messageId}, {IS_NOTIFICATION, true}});
}

void PushController::showReassignment()
{
    // Tested before the alert, so the user is not asked to confirm a fetch that has no account to
    // ask for.
    if (m_message.acctNr.isEmpty()) {
        logMissingInfo({PC::PUSH_KEY_REP_ACCOUNT_NUMBER});
        return;
    }
    // The alert is about this message's representative, whatever message arrives meanwhile.
    const QString acctNr = m_message.acctNr;
    const AlertListener fetch(this, [this, acctNr] {
        if (!m_repProfile)
            return;
        LoadingManager::showBusyLoader();
        // Set before the request, so a result raised while getRepProfile is still running is
        // accepted too.
        m_awaitingProfile = true;
        m_repProfile->getRepProfile(acctNr);
    });
    AlertManager::showAlert(text(QStringLiteral("mdor_body")), text(QStringLiteral("mdor_header")),
                            text(QStringLiteral("mdor_cta_ok")), fetch, true, {}, true,
                            text(QStringLiteral("mdor_cta_cancel")));
}

// Only the fetch this controller asked for opens the profile.
void PushController::onRepProfileLoaded(const Event& event)
{
    if (!m_awaitingProfile)
        return;
    // Cleared first, so a second loaded event cannot open the profile twice. The loader is hidden
    // before the profile is checked and so goes away even when no view can be opened.
    m_awaitingProfile = false;
    LoadingManager::hideBusyLoader();
    const QVariant profile = event.dataMap().value(QStringLiteral("repProfile"));
    if (!profile.canConvert<RepProfileVO>() || !m_views || !m_views->viewNavigator())
        return;
    m_views->viewNavigator()->pushView(
        QStringLiteral("RepProfileView"),
        QVariantMap{{QStringLiteral("selectedRep"), profile}, {IS_NOTIFICATION, true}});
}

// Ends the wait just as a loaded profile does, so a later result requested elsewhere is not taken
// for this one. Errors of requests made elsewhere leave the loader alone.
void PushController::onRepProfileError()
{
    if (!m_awaitingProfile)
        return;
    m_awaitingProfile = false;
    LoadingManager::hideBusyLoader();
}

void PushController::logMissingInfo(const QStringList& fields)
{
    if (!m_log)
        return;
    // The whole payload is logged as compact JSON and shortened below to the text limit, so a long
    // entry may end in the middle of a value.
    const QString context =
        QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(m_message.pushData))
                              .toJson(QJsonDocument::Compact));
    m_log->saveLog(
        {{QStringLiteral("logTyp"), QStringLiteral("EROR")},
         {QStringLiteral("errLoc"), QStringLiteral("DATA")},
         {QStringLiteral("errCd"), QStringLiteral("PUSH01")},
         {QStringLiteral("logDesc"), m_message.messageType +
                                         QStringLiteral(" notification missgins required field ") +
                                         fields.join(QLatin1Char(','))},
         {QStringLiteral("objNm"), QStringLiteral("PushContoller")},
         {QStringLiteral("fnctnNm"), QStringLiteral("handlePushNotificationByType")},
         {QStringLiteral("cntxt"), context.left(PushPayloadReader::MAX_TEXT)}});
}

// ---- Sibling-app hand-off --------------------------------------------------------------------

void PushController::handleGlimraInvoke(const QString& text)
{
    const std::optional<PushPayloadReader::HandOff> handOff = PushPayloadReader::readHandOff(text);
    // A rejected hand-off leaves the data of an earlier one untouched, including one still
    // waiting.
    if (!handOff) {
        qWarning() << "Sibling-app hand-off ignored: not a market, language and products object";
        return;
    }
    // Dropped parts do not reject the hand-off: they are logged, and the remaining data is used.
    for (const QString& dropped : handOff->dropped)
        qWarning().noquote() << "Sibling-app hand-off:" << dropped << "dropped";
    // Market and language are also stored apart from the data, for the getters and for the
    // comparison in resumeBexaGlimraFlow.
    m_glimraAppData = handOff->data;
    m_glimraAppMrkt = m_glimraAppData.value(QStringLiteral("mrktCd")).toString();
    m_glimraAppLang = m_glimraAppData.value(QStringLiteral("mrktLanCd")).toString();
    if (canRouteNow()) {
        resumeBexaGlimraFlow();
        return;
    }
    // Held before the launch screen restarts: the fresh screen reads it as it opens.
    isBexaGlimraPaused = true;
    if (AppConstants::CURRENT_SCREEN_NAME() == LAUNCH_SCREEN)
        m_bus->raise(AppEvent::BEXA_GLIMRA_RESET_MARKET);
}

void PushController::resumeBexaGlimraFlow()
{
    // Cleared before the checks, so the hand-off no longer counts as waiting, whichever of the
    // exits below is taken.
    isBexaGlimraPaused = false;
    if (m_glimraAppData.isEmpty() || !m_appConfig)
        return;
    const UserVO& user = m_appConfig->userVO();
    // A difference in either market or language is enough: an event is raised and the products are
    // not added. The stored values stay available through the getters, so a listener can read
    // which market was asked for.
    if (m_glimraAppMrkt != user.marketCode || m_glimraAppLang != user.langCode) {
        m_bus->raise(AppEvent::BEXA_GLIMRA_APP_DIFF_MARKET);
        return;
    }
    if (!m_glimraItems) {
        qWarning() << "Sibling-app hand-off: no catalogue to add the products from";
        return;
    }
    const QJsonArray products = m_glimraAppData.value(QStringLiteral("products")).toArray();
    // Customers and representatives have separate wish list calls; any value other than 0 counts
    // as a representative.
    if (user.isRep == 0)
        m_glimraItems->addGlimraItemstoWishlistForCust(products);
    else
        m_glimraItems->addGlimraItemstoWishlistForRep(products);
}

// ---- Helpers ---------------------------------------------------------------------------------

const FullRepOrderingVO* PushController::ordering() const
{
    // Null when the configuration, its settings or the block is absent, so callers must test the
    // result. showBanner then keeps the default delay and refreshInbox does nothing.
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings ? settings->fullRepOrderingBlock() : nullptr;
}

// The text table's own keys come with their defaults; the market's other keys only as sent.
QString PushController::text(const QString& key) const
{
    // Falls back to the key itself, so an alert still has some text when there is no language
    // model.
    if (!m_language)
        return key;
    const QString named = m_language->languageResourceVO().text(key);
    return named.isEmpty() ? m_language->getTrnsltnByKey(key) : named;
}
