/*
 * Decides when the pending orders are loaded, what the screen shows, how the orders are sorted and
 * what a tapped row opens. activate() either asks for a load or goes straight to showList(), which
 * copies the model's orders, sorts them if the sort control shows and passes them to fillOrders().
 * m_shown and m_orders hold the same orders in the same sequence, so a row index fits both and
 * they must be changed together. Both pull gestures meet in startPullLoad(), whose loading mark is
 * lowered by showList() or loadFailed(). After release() the list is no longer rebuilt.
 */
#include "CustomersPendingOrderViewRule.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "controls/utils/PullToRefresh.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/NetworkManager.h"
#include "core/model/RecordListModel.h"
#include "customers/model/CustPendingOrderModel.h"
#include "customers/model/presentation/CustPendingOrderViewPM.h"
#include "customers/model/vo/CustPendingOrderVO.h"
#include "profile/model/IOrderingBlock.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// Orders without a campaign number go last.
double campaignKey(const CustPendingOrderVO& order)
{
    // NaN compares false with everything, which would break the strict ordering std::stable_sort
    // requires. With infinity in its place, campaigns 12, NaN and 3 come out as 3, 12, NaN.
    return std::isnan(order.cmpgnNr) ? INFINITY : order.cmpgnNr;
}
} // namespace

CustomersPendingOrderViewRule::CustomersPendingOrderViewRule(QObject* parent)
    : QObject(parent)
    , m_orders(RecordListModel::of<CustPendingOrderVO>(this))
    , m_pull(new PullToRefresh(this))
{
    m_pull->setThreshold(LIST_PULL);
    m_pull->setRequiresRows(true);
    connect(m_pull, &PullToRefresh::reload, this, &CustomersPendingOrderViewRule::startPullLoad);
}

QVariantList CustomersPendingOrderViewRule::sortOptions() const
{
    Context* context = Context::of(this);
    auto* language = context ? context->get<LanguageModel>() : nullptr;
    QVariantList options;
    for (const char* key : {"orders_by_campaign", "orders_recently_added", "orders_by_customer"}) {
        // Without a language model the keys themselves serve as names, so there are three options
        // either way.
        const QString name = language
                                 ? language->languageResourceVO().text(QString::fromLatin1(key))
                                 : QString::fromLatin1(key);
        options.append(QVariantMap{{QStringLiteral("sortName"), name}});
    }
    return options;
}

// The sorts are stable, so equal orders keep their earlier sequence: sorting by campaign and then
// by customer leaves the orders of one first name in campaign order. An option that matches
// neither case sorts by campaign.
void CustomersPendingOrderViewRule::sortOrders(QList<CustPendingOrderVO>& orders, int option)
{
    switch (option) {
    case RecentlyAdded:
        std::stable_sort(orders.begin(), orders.end(),
                         [](const CustPendingOrderVO& a, const CustPendingOrderVO& b) {
                             // Reversed comparison, so the latest date comes first.
                             return a.ordDate > b.ordDate;
                         });
        return;
    case ByCustomer:
        std::stable_sort(orders.begin(), orders.end(),
                         [](const CustPendingOrderVO& a, const CustPendingOrderVO& b) {
                             return a.frstNm < b.frstNm;
                         });
        return;
    default:
        std::stable_sort(orders.begin(), orders.end(),
                         [](const CustPendingOrderVO& a, const CustPendingOrderVO& b) {
                             return campaignKey(a) < campaignKey(b);
                         });
    }
}

CustPendingOrderModel* CustomersPendingOrderViewRule::model() const
{
    Context* context = Context::of(this);
    return context ? context->get<CustPendingOrderModel>() : nullptr;
}

int CustomersPendingOrderViewRule::sortMinCount() const
{
    Context* context = Context::of(this);
    auto* config = context ? context->get<AppConfigModel>() : nullptr;
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    // Without the settings block the minimum is 0, and a list with a single order already gets the
    // sort control.
    return block ? block->sortOptionOnMinListCount : 0;
}

QString CustomersPendingOrderViewRule::dateFormat() const
{
    Context* context = Context::of(this);
    auto* config = context ? context->get<AppConfigModel>() : nullptr;
    const AppConfigVO* settings = config ? config->settings() : nullptr;
    return settings && !settings->dateFormat.isEmpty() ? settings->dateFormat
                                                       : QStringLiteral("MM/DD/YY");
}

bool CustomersPendingOrderViewRule::online() const
{
    Context* context = Context::of(this);
    auto* network = context ? context->get<NetworkManager>() : nullptr;
    // A missing network manager counts as offline.
    return network && network->hasNetworkConnection();
}

void CustomersPendingOrderViewRule::takeReturnObject(const QVariant& returnObject)
{
    const QVariantMap back = returnObject.toMap();
    if (back.isEmpty())
        return;
    // A map without these keys still counts as a return from the detail view and asks for no extra
    // load. A value that is no map, or an empty one, has already left both marks untouched.
    m_bkFromDetailView = back.value(QStringLiteral("bckFrmDetailView"), true).toBool();
    m_callRepPendingOrder = back.value(QStringLiteral("callRepPendingOrder"), false).toBool();
    emit changed();
}

void CustomersPendingOrderViewRule::activate(const QVariant& viewData)
{
    const bool fromPush = viewData.toMap().value(QStringLiteral("isNotification")).toBool();
    CustPendingOrderModel* orders = model();
    // The model's orders are shown without a load only when the screen was not opened by a
    // notification, the return came from the detail view and the model needs no new call.
    // takeReturnObject() therefore has to run before activate() for its mark to count.
    if (fromPush || !m_bkFromDetailView || (orders && orders->isAPICallReq())) {
        load();
        return;
    }
    showList();
}

void CustomersPendingOrderViewRule::load()
{
    if (m_pm)
        m_pm->loadPendingOrderList();
}

void CustomersPendingOrderViewRule::showList()
{
    // A load's answer can arrive after release(); without this check it would refill the cleared
    // orders.
    if (m_released)
        return;
    m_isLoading = false;
    if (Context* context = Context::of(this))
        context->bus().raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    CustPendingOrderModel* orders = model();
    QList<CustPendingOrderVO> copy;
    if (orders) {
        // The orders are copied out of their pointers, so sorting leaves the model's own sequence
        // alone.
        for (const CustPendingOrderModel::Order& order : orders->custPendingOrderList())
            copy.append(*order);
    }
    m_emptyVisible = copy.isEmpty();
    m_listVisible = !copy.isEmpty();
    // With a minimum of 3, two orders appear without the sort control and in the model's sequence;
    // three get the control and start sorted by campaign, whatever was chosen before. An empty
    // list has no control even if the minimum is 0.
    m_sortVisible = m_listVisible && copy.size() >= sortMinCount();
    if (m_sortVisible) {
        m_sortIndex = ByCampaign;
        sortOrders(copy, ByCampaign);
    }
    // fillOrders() emits changed(), so the visibility flags and the sort index have to be set
    // before it.
    fillOrders(copy);
    if (m_callRepPendingOrder) {
        // Cleared before the second load is asked for, so a showList() that follows from it does
        // not ask once more.
        m_callRepPendingOrder = false;
        emit changed();
        if (m_pm)
            m_pm->loadRepPendingOrderList();
    }
}

void CustomersPendingOrderViewRule::loadFailed()
{
    if (!m_isLoading)
        return;
    m_isLoading = false;
    emit changed();
}

void CustomersPendingOrderViewRule::fillOrders(QList<CustPendingOrderVO> orders)
{
    m_shown = orders;
    // Each record is a separate copy for the list model, while m_shown keeps the plain values that
    // orderAt() and sortBy() read.
    QList<std::shared_ptr<CustPendingOrderVO>> records;
    for (const CustPendingOrderVO& order : orders)
        records.append(std::make_shared<CustPendingOrderVO>(order));
    m_orders->setRecords(records);
    m_pull->setHasRows(!records.isEmpty());
    emit changed();
}

void CustomersPendingOrderViewRule::sortBy(int option)
{
    if (m_released)
        return;
    m_sortIndex = option;
    // Sorts what is on screen rather than the model's list, so a new sort choice needs no load and
    // does not bring in orders the model has received since.
    QList<CustPendingOrderVO> copy = m_shown;
    sortOrders(copy, option);
    fillOrders(copy);
}

void CustomersPendingOrderViewRule::pullBegan()
{
    m_pull->press();
}

void CustomersPendingOrderViewRule::pullMoved(double scrollY)
{
    m_pull->move(scrollY);
}

void CustomersPendingOrderViewRule::pullEnded()
{
    m_pull->release();
}

// Offline the presentation model only alerts and no list follows, so the empty state must stay
// pullable: the mark is set only for a load that is sent.
void CustomersPendingOrderViewRule::startPullLoad()
{
    // Set before load(), so a failure reported during that call finds the mark up and can lower
    // it.
    m_isLoading = online();
    emit changed();
    load();
}

void CustomersPendingOrderViewRule::emptyScrolled(double scrollY)
{
    // Scroll positions keep coming during one pull; once a load is marked, the later ones are
    // ignored and do not send another. The negated comparison also turns away NaN.
    if (m_released || !m_emptyVisible || m_isLoading || !(scrollY < -EMPTY_PULL))
        return;
    startPullLoad();
}

QVariant CustomersPendingOrderViewRule::orderAt(int index) const
{
    // With three orders, indexes 0 to 2 are valid; -1 or 3 gives an invalid variant, which
    // rowTapped() takes as nothing to open.
    if (index < 0 || index >= m_shown.size())
        return {};
    return QVariant::fromValue(m_shown.at(index));
}

void CustomersPendingOrderViewRule::rowTapped(int index)
{
    const QVariant order = orderAt(index);
    if (!order.isValid())
        return;
    Context* context = Context::of(this);
    if (!context)
        return;
    auto* block = context->get<IOrderingBlock>();
    // While ordering is blocked a tap raises the notice and the detail screen stays closed. A
    // missing block object counts as not blocked.
    if (block && block->isOrderingBlocked()) {
        context->bus().raise(AppEvent::SHOW_NOORD_NOTICE);
        return;
    }
    auto* views = context->get<GlobalViewManager>();
    // The order itself travels as the view data, so a later sort or reload of this list does not
    // change what the detail screen was given.
    if (views && views->viewNavigator())
        views->viewNavigator()->pushView(DETAIL_VIEW, order);
}

void CustomersPendingOrderViewRule::back()
{
    Context* context = Context::of(this);
    auto* views = context ? context->get<GlobalViewManager>() : nullptr;
    if (views && views->viewNavigator())
        views->viewNavigator()->popView();
}

void CustomersPendingOrderViewRule::release()
{
    // Set first, so that sortBy(), showList() and emptyScrolled() already return while the orders
    // are being cleared. The visibility flags keep their last values and this method emits no
    // changed() itself.
    m_released = true;
    m_pull->setHasRows(false);
    m_orders->clear();
    m_shown.clear();
}
