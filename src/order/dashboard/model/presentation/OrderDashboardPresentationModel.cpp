/*
 * Feeds the dashboard panel with texts, account figures and tile values, and runs the loads behind
 * them. The screen calls applyStartRule(), which either starts one load or tells it to redraw at
 * once. Answers arrive over the event bus: the customers' answer may lead on to the
 * representative's own orders, and UPDATE_DASHBOARD_DATA is raised when no further load follows.
 * Texts and summary are computed once in wire(), whereas figures() works its values out afresh at
 * each call. Models looked up in wire() may be absent, and the methods then fall back to defaults.
 */
#include "OrderDashboardPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/time/Clock.h"
#include "customers/events/CustPendingOrderModelEvent.h"
#include "customers/model/ICustPendingOrderModel.h"
#include "DashboardStartRule.h"
#include "offers/model/IOffersModel.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/ISavedOrders.h"
#include "OverdueRoute.h"
#include "profile/model/IOrderingBlock.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/events/AppEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"

using Action = DashboardStartRule::Action;

void OrderDashboardPresentationModel::wire(Context& context)
{
    m_repOrders = context.get<ISavedOrders>();
    m_custOrders = context.get<ICustPendingOrderModel>();
    m_profile = context.get<IRepProfileModel>();
    m_orderingBlock = context.get<IOrderingBlock>();
    m_local = context.get<LocalDataModel>();
    m_appConfig = context.get<AppConfigModel>();
    m_offers = context.get<IOffersModel>();
    m_network = context.get<NetworkManager>();
    m_sync = context.get<ISyncState>();
    m_language = context.get<LanguageModel>();
    m_views = context.get<GlobalViewManager>();
    // The panel is built once: a later text table or profile changes neither its texts nor
    // its summary, only what a redraw shows.
    m_texts = shownTexts();
    // Uses the profile, settings() and text(), so it has to follow the lookups above. It also has
    // to precede wired, on which QML reads the stored map.
    m_summary = shownSummary();
    emit wired();
}

void OrderDashboardPresentationModel::subscribe(EventBus& bus)
{
    // Loaded and not found go to the same handler for both kinds of order, because an answer
    // without orders must still hide the loader and carry the sequence on.
    bus.on(CustPendingOrderModelEvent::CUST_PENDING_ORDER_LOADED, this,
           &OrderDashboardPresentationModel::onCustomerOrdersAnswered);
    bus.on(CustPendingOrderModelEvent::CUST_PENDING_ORDER_NOT_FOUND, this,
           &OrderDashboardPresentationModel::onCustomerOrdersAnswered);
    bus.on(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED, this,
           &OrderDashboardPresentationModel::onRepOrdersAnswered);
    bus.on(RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND, this,
           &OrderDashboardPresentationModel::onRepOrdersAnswered);
}

QString OrderDashboardPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

// Maps each resource key to its text, so the panel looks texts up by the same names. Without a
// language model each key maps to itself.
QVariantMap OrderDashboardPresentationModel::shownTexts() const
{
    static const QStringList keys = {
        QStringLiteral("odb_rso_header"),   QStringLiteral("odb_acct_summary_header"),
        QStringLiteral("odb_credit_limit"), QStringLiteral("odb_current_bal"),
        QStringLiteral("odb_penalty"),      QStringLiteral("odb_cust_pending_orders"),
        QStringLiteral("odb_num_of_cpo"),   QStringLiteral("odb_new_customers"),
        QStringLiteral("odb_most_recent"),  QStringLiteral("odb_rep_pending_orders"),
        QStringLiteral("odb_num_of_rpo"),   QStringLiteral("odb_total_order_amount")};
    QVariantMap shown;
    for (const QString& key : keys)
        shown.insert(key, text(key));
    return shown;
}

// A missing sync model counts as not syncing, and in online() below a missing network manager
// counts as offline.
bool OrderDashboardPresentationModel::syncing() const
{
    return m_sync && m_sync->isSyncing();
}

bool OrderDashboardPresentationModel::online() const
{
    return m_network && m_network->hasNetworkConnection();
}

// On unless an ordering block turns it off, so with missing configuration the customers' orders
// stay available.
bool OrderDashboardPresentationModel::customerOrdersOn() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* ordering = settings ? settings->fullRepOrderingBlock() : nullptr;
    return !ordering || ordering->disableCustomerPendingOrders == 0;
}

// Filled in stages, each needing the one before: the market code needs only the configuration
// model, the date and time patterns need loaded settings, and the balance and hours flags need the
// ordering block. Whatever is not reached keeps the default of DashboardFigures::Settings.
DashboardFigures::Settings OrderDashboardPresentationModel::settings() const
{
    DashboardFigures::Settings shown;
    if (!m_appConfig)
        return shown;
    shown.marketCode = m_appConfig->userVO().marketCode;
    const AppConfigVO* settings = m_appConfig->settings();
    if (!settings)
        return shown;
    shown.datePattern = settings->dateFormatString;
    shown.timePattern = settings->timePattern();
    if (const FullRepOrderingVO* ordering = settings->fullRepOrderingBlock()) {
        shown.showNegativeBalance = ordering->showNegativeCurrBalAmt != 0;
        shown.flagHours = ordering->flagCampaignForHours;
    }
    return shown;
}

void OrderDashboardPresentationModel::loadCustomerPendingOrders()
{
    // Tested before the loader goes up: without the model no request is made, and no answer would
    // come to take the loader down. loadRepOrders() keeps the same order.
    if (!m_custOrders)
        return;
    LoadingManager::showBusyLoader();
    m_custOrders->loadCustPendingOrdList();
}

void OrderDashboardPresentationModel::loadRepOrders()
{
    if (!m_repOrders)
        return;
    LoadingManager::showBusyLoader();
    m_repOrders->loadRepPendingOrdList();
}

void OrderDashboardPresentationModel::checkRepItemDataLoaded()
{
    // Only a stored value of 1 leads to a retry; a value that was never stored reads as 0 and ends
    // here. An open retry alert also stops it, so no second request starts behind the alert.
    if (PersistenceModel::getValue(STORED_ITEM_FAIL).toInt() != 1 || !m_offers ||
        m_offers->isRepItemRetryPopupOpened())
        return;
    LoadingManager::showBusyLoader();
    m_offers->getItemData();
}

// Gathers the facts and leaves the choice to DashboardStartRule. A missing model reports no reload
// due, so its absence does not ask for a load.
bool OrderDashboardPresentationModel::applyStartRule()
{
    DashboardStartRule::State state;
    state.storedItemFlag = PersistenceModel::getValue(STORED_ITEM_FAIL).toInt();
    state.retryAlertOpen = m_offers && m_offers->isRepItemRetryPopupOpened();
    state.online = online();
    state.syncing = syncing();
    state.customerOrdersOn = customerOrdersOn();
    state.customerReloadDue = m_custOrders && m_custOrders->isAPICallReq();
    state.repReloadDue = m_repOrders && m_repOrders->isAPICallReq();
    // Both load cases return false because the redraw comes later, through UPDATE_DASHBOARD_DATA,
    // once the answer is in. Only Redraw falls out of the switch to the true below.
    switch (DashboardStartRule::decide(state)) {
    case Action::LoadCustomerOrders:
        loadCustomerPendingOrders();
        return false;
    case Action::LoadRepOrders:
        loadRepOrders();
        return false;
    case Action::Redraw:
        break;
    }
    return true;
}

// Second step of the sequence, run for any customer answer on the bus and not only for loads
// started by this model.
void OrderDashboardPresentationModel::onCustomerOrdersAnswered()
{
    LoadingManager::hideBusyLoader();
    // Asked now rather than remembered from applyStartRule(), so a representative list that was
    // loaded in the meantime is judged by its present state.
    const bool repDue = m_repOrders && m_repOrders->isAPICallReq();
    if (DashboardStartRule::afterCustomerOrders(syncing(), repDue) == Action::LoadRepOrders) {
        // This puts the loader up again and skips the event below. When both lists are loaded in a
        // row, the panel is redrawn once, after the second answer, and not in between with half
        // the figures new.
        loadRepOrders();
        return;
    }
    bus()->raise(ViewEvent::UPDATE_DASHBOARD_DATA);
}

// End of the sequence: nothing is loaded after the representative's orders, so the redraw follows
// directly.
void OrderDashboardPresentationModel::onRepOrdersAnswered()
{
    LoadingManager::hideBusyLoader();
    bus()->raise(ViewEvent::UPDATE_DASHBOARD_DATA);
}

QVariantMap OrderDashboardPresentationModel::shownSummary() const
{
    // Without a profile model a default profile is used, so the map has the same keys and the
    // panel needs no special case.
    const RepProfileVO profile = m_profile ? m_profile->repProfile() : RepProfileVO();
    const DashboardFigures::Summary shown = DashboardFigures::summary(
        profile, settings(), [this](const QString& key) { return text(key); });
    return {{QStringLiteral("overdueText"), shown.overdueText},
            {QStringLiteral("campaignLine"), shown.campaignLine},
            {QStringLiteral("creditShown"), shown.creditShown},
            {QStringLiteral("creditText"), shown.creditText},
            {QStringLiteral("balanceText"), shown.balanceText},
            {QStringLiteral("penaltyShown"), shown.penaltyShown},
            {QStringLiteral("penaltyText"), shown.penaltyText},
            {QStringLiteral("penaltyNote"), shown.penaltyNote}};
}

// Joins two sources: counts and totals come from the order models, while the row data of both
// tiles is read through the local data model. Since it is a plain call without a notify signal,
// the screen has to ask again on a redraw.
QVariantMap OrderDashboardPresentationModel::figures() const
{
    const RepProfileVO profile = m_profile ? m_profile->repProfile() : RepProfileVO();
    const DashboardFigures::Settings shown = settings();
    const DashboardFigures::CustomerTile customers =
        DashboardFigures::customerTile(m_custOrders ? m_custOrders->custPendingOrderCount() : 0,
                                       DashboardFigures::customerRows(m_local), shown);
    // One amount is added per list entry, a null entry giving a default Money. A list of three
    // with one null thus yields three totals, and the length still matches the list.
    QList<Money> totals;
    if (m_repOrders) {
        for (const ISavedOrders::Order& order : m_repOrders->repPendingOrderList())
            totals.append(order ? order->orderTotal : Money());
    }
    // The current time is read at each call, so the campaign end values are worked out against the
    // moment of the redraw and not the moment of loading.
    const DashboardFigures::RepTile own = DashboardFigures::repTile(
        totals, DashboardFigures::repRows(m_local), shown,
        [this](const QString& key) { return text(key); }, Clock::current().now());
    return {{QStringLiteral("overdueShown"), DashboardFigures::overdueShown(profile)},
            {QStringLiteral("customerTotal"), customers.totalOrders},
            {QStringLiteral("newCustomers"), customers.newCustomers},
            {QStringLiteral("mostRecent"), customers.mostRecent},
            {QStringLiteral("mostRecentShown"), customers.mostRecentShown},
            {QStringLiteral("repTotal"), own.totalOrders},
            {QStringLiteral("totalAmount"), own.totalAmount},
            {QStringLiteral("campaignEndShown"), own.campaignEndShown},
            {QStringLiteral("campaignEndDate"), own.campaignEndDate},
            {QStringLiteral("campaignEndTime"), own.campaignEndTime},
            {QStringLiteral("campaignCaption"), own.caption},
            {QStringLiteral("warning"), own.warning}};
}

QString OrderDashboardPresentationModel::newOrderTarget()
{
    // A blocked representative gets the notice in place of a screen; the empty name tells the
    // caller to push nothing. A missing ordering block model counts as not blocked.
    if (m_orderingBlock && m_orderingBlock->isOrderingBlocked()) {
        bus()->raise(AppEvent::SHOW_NOORD_NOTICE);
        return {};
    }
    return QStringLiteral("StartAOrderView");
}

QString OrderDashboardPresentationModel::overdueTarget()
{
    OverdueRoute::State state;
    state.fullOrdering = AppConstants::supportFullRepOrd;
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* ordering = settings ? settings->fullRepOrderingBlock() : nullptr;
    // Quick pay needs both an ordering block and a value other than 0, so missing configuration
    // leaves it off.
    state.allowQuickPay = ordering && ordering->allowQuickPay != 0;
    // Without a profile model the three profile fields keep the defaults of OverdueRoute::State,
    // and the route is still decided.
    if (m_profile) {
        state.enrolled = m_profile->repQPEnrlmntStatus();
        state.payByChkStusCd = m_profile->payByChkStusCd();
        state.paymentPinAvailable = m_profile->pymtPinStusCdAvlblty();
    }
    // The route is decided first and then turned into a screen name. A route without a screen
    // gives an empty name, and the account notice is raised here so that the tap still gets an
    // answer.
    const QString screen = OverdueRoute::screenOf(OverdueRoute::decide(state));
    if (screen.isEmpty())
        bus()->raise(AppEvent::SHOW_ACCOUNT_NOTICE);
    return screen;
}

void OrderDashboardPresentationModel::pushScreen(const QString& name, const QVariant& data,
                                                 bool slideBack) const
{
    // Does nothing when there is no view manager or it has no navigator; popScreen() below behaves
    // the same way.
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->pushView(name, data, slideBack ? ViewNavigator::SlideBack : ViewNavigator::Default);
}

void OrderDashboardPresentationModel::popScreen() const
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->popView();
}
