/*
 * Fetches the deals, sorts them into two tabs and keeps the rows that the screen shows. A fetch
 * result arrives as a model event, is passed on as a DealsEvents event and comes back through
 * fetched(), which asks the tab strip to select its tab. The strip's answer, tabAnnounced(),
 * starts a short timer, and buildList() then fills m_shown and m_rows. These two lists must match
 * position by position, since dealAt() and detailViewFor() look up a tapped row in m_shown.
 */
#include "DealsPM.h"

#include "addons/events/DealsEvents.h"
#include "addons/events/DealsModelEvent.h"
#include "addons/model/IDealsModel.h"
#include "addons/utils/DealsImageSource.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "shell/events/GlobalEvents.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/model/CounterModel.h"
#include "shell/ui/view/ViewNavigator.h"

#include <cmath>

namespace {
const QString DEAL_OF_THE_DAY_TAB = QStringLiteral("de_tab_deal_of_day");
const QString MORE_DEALS_TAB = QStringLiteral("de_tab_more_deals");

// A sold-out deal of the day is shown dimmed and opens nothing.
bool isInert(const DealsVO& deal)
{
    // Both conditions count: a sold-out deal on the other tab stays active and can be opened.
    return deal.isSoldOut == 1 && deal.isDealOfTheDay();
}
} // namespace

void DealsPM::wire(Context& context)
{
    m_model = context.get<IDealsModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_counter = context.get<CounterModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_appConfig = context.get<AppConfigModel>();
    m_views = context.get<GlobalViewManager>();
}

void DealsPM::subscribe(EventBus& bus)
{
    // The tab texts are there now.
    emit changed();
    bus.on(DealsModelEvent::GET_DEALS_SUCCESS, this, &DealsPM::onDealsLoaded);
    bus.on(DealsModelEvent::GET_DEALS_FAILURE, this, &DealsPM::onDealsFailed);
    // onDealsLoaded() and onDealsFailed() raise these two events themselves, so a fetch by this
    // screen and one announced from elsewhere take the same way into fetched().
    bus.on(DealsEvents::SHOW_DEALS_LIST, this, [this] { fetched(true); });
    bus.on(DealsEvents::GET_DEALS_FAILURE, this, [this] { fetched(false); });
}

void DealsPM::tearDown()
{
    // The list ends with the overlay it opened; dropped here, it would stay up for good.
    if (Scheduler::current().isPending(m_listTimer))
        LoadingManager::hideBusyLoader();
    // A build still pending would fill the rows again after they are cleared below. The timer has
    // to be asked about before it is cancelled, or the overlay would not be closed.
    Scheduler::current().cancel(m_listTimer);
    m_rows.clear();
    m_shown.clear();
}

QString DealsPM::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

QStringList DealsPM::tabs() const
{
    return {text(DEAL_OF_THE_DAY_TAB), text(MORE_DEALS_TAB)};
}

void DealsPM::setLastSelectedTab(int index)
{
    if (m_lastSelectedTab == index)
        return;
    m_lastSelectedTab = index;
    emit changed();
}

void DealsPM::activate()
{
    bus()->raise(GlobalEvents::UPDATE_MENU_INDEX, MENU_INDEX);
    // Cleared before the fetch starts, so the count of new deals that the fetch brings is not
    // wiped afterwards.
    showBadge(0);
    getDeals();
}

void DealsPM::showBadge(int count)
{
    // None of the calls below carries the count, so it has to be stored before the counter and the
    // menu are told to update.
    AppConstants::setDEALS_COUNTER(count);
    if (m_counter)
        m_counter->setCounter();
    bus()->raise(GlobalEvents::UPDATE_MENU_ICON);
    bus()->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    // Sent last, so the menu's selection is set again after its icon and data have been renewed.
    bus()->raise(GlobalEvents::UPDATE_MENU_INDEX, MENU_INDEX);
}

void DealsPM::getDeals()
{
    if (!m_network || !m_network->hasNetworkConnection()) {
        // No result event will follow, so an overlay that is still up is closed here. The rows
        // already shown are left alone.
        LoadingManager::hideBusyLoader();
        AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                                text(QStringLiteral("global_title_error")),
                                text(QStringLiteral("global_button_ok")));
        return;
    }
    // Closed again by onDealsLoaded() or onDealsFailed(), whichever answer comes.
    LoadingManager::showBusyLoader();
    if (m_model)
        m_model->getDeals();
}

// Deals new since the previous fetch show on the badge even while this screen is open.
void DealsPM::onDealsLoaded()
{
    LoadingManager::hideBusyLoader();
    const int fresh = m_model ? m_model->newDealsCount() : 0;
    // A fetch without new deals leaves the badge as it is, while a failed one writes the count
    // even when it is 0.
    if (fresh > 0)
        showBadge(fresh);
    bus()->raise(DealsEvents::SHOW_DEALS_LIST);
}

void DealsPM::onDealsFailed()
{
    LoadingManager::hideBusyLoader();
    showBadge(m_model ? m_model->newDealsCount() : 0);
    bus()->raise(DealsEvents::GET_DEALS_FAILURE);
}

void DealsPM::fetched(bool found)
{
    m_noDeals = !found;
    // -1 means that no tab has been chosen yet; the first fetch then settles on the first tab, and
    // later ones keep the user's choice.
    if (m_lastSelectedTab == -1)
        m_lastSelectedTab = 0;
    emit changed();
    // Emitted even when the index is unchanged, because the strip's announcement is what gets the
    // list rebuilt from the new deals.
    emit selectTab(m_lastSelectedTab);
}

// The strip may still announce its tab after the screen has been left: nothing is built then.
void DealsPM::tabAnnounced(int index)
{
    if (isDestroyed())
        return;
    LoadingManager::showBusyLoader();
    setLastSelectedTab(index);
    // Switching tabs quickly drops the earlier timer, so just one build runs, for the tab
    // announced last.
    Scheduler::current().cancel(m_listTimer);
    m_listTimer = Scheduler::current().after(LIST_DELAY_MS, this, [this] { buildList(); });
}

// The tab is told by its position, not its label, which stays right in a market that gives both
// tabs the same text.
QList<DealsVO> DealsPM::shownDeals() const
{
    QList<DealsVO> deals;
    if (!m_model || !m_model->dealsCollection())
        return deals;
    // Index 0 takes the deals of the day; with any other index the remaining deals are taken, so
    // each deal belongs to exactly one tab.
    const bool dealOfTheDay = m_lastSelectedTab == 0;
    for (const DealsVO& deal : *m_model->dealsCollection()) {
        if (deal.isDealOfTheDay() == dealOfTheDay)
            deals.append(deal);
    }
    return deals;
}

void DealsPM::buildList()
{
    LoadingManager::hideBusyLoader();
    // False when there is no model, no collection or an empty one. The screen then shows the
    // no-deals row and returns without setting a page name or tracking a page load.
    const bool held =
        m_model && m_model->dealsCollection() && !m_model->dealsCollection()->isEmpty();
    if (m_noDeals || !held) {
        showNoDeals();
        return;
    }
    m_shown = shownDeals();
    // Set before the empty check, so a tab without deals is still tracked under its own name. Both
    // branches below emit changed(), which announces the name too.
    m_pageName = SECTION + (m_lastSelectedTab == 0 ? QStringLiteral(":Deal of the day")
                                                   : QStringLiteral(":More Deals"));
    if (m_shown.isEmpty()) {
        showNoDeals();
    } else {
        // One row per deal in the order of m_shown; leaving a deal out here would make a tap open
        // the wrong one.
        m_rows.clear();
        for (const DealsVO& deal : std::as_const(m_shown))
            m_rows.append(rowOf(deal));
        emit changed();
    }
    if (m_tracker)
        m_tracker->track(SECTION, m_pageName, QStringLiteral("pageLoad"), {});
}

void DealsPM::showNoDeals()
{
    // The label takes up row 0, but with m_shown empty dealAt(0) gives an empty value and
    // detailViewFor(0) an empty name, so a tap on it opens nothing.
    m_shown.clear();
    m_rows = {QVariantMap{{QStringLiteral("noData"), true},
                          {QStringLiteral("label"), text(QStringLiteral("dec_no_deals"))}}};
    emit changed();
}

QVariantMap DealsPM::rowOf(const DealsVO& deal) const
{
    const bool inert = isInert(deal);
    return {{QStringLiteral("noData"), false},
            {QStringLiteral("productName"), deal.productName},
            {QStringLiteral("message"), inert ? text(QStringLiteral("dec_deal_soldout"))
                                              : text(QStringLiteral("dec_deal_detail"))},
            {QStringLiteral("imageUrl"), DealsImageSource::webAddress(deal.previewImage)},
            {QStringLiteral("packagedImage"),
             DealsImageSource::packaged(deal.previewImage, m_appConfig)},
            {QStringLiteral("inert"), inert}};
}

QVariant DealsPM::dealAt(int row) const
{
    return row >= 0 && row < m_shown.size() ? QVariant::fromValue(m_shown.at(row)) : QVariant();
}

// One variant without a name: the quantity pop-over; several, a named one or none: the
// variant rows.
QString DealsPM::detailViewFor(int row) const
{
    if (row < 0 || row >= m_shown.size() || isInert(m_shown.at(row)))
        return {};
    const DealsVO& deal = m_shown.at(row);
    // A single variant with an empty name gives the quantity pop-over; a single variant "Red", or
    // no variant at all, gives the variant rows.
    const bool unnamed =
        deal.variants.size() == 1 && deal.variants.first().attributeValue.isEmpty();
    return unnamed ? NO_VARIANT_VIEW : VARIANT_VIEW;
}

void DealsPM::pullMoved(double v)
{
    // A pull of -75 gives 50 and one of -150 gives 100; a longer pull goes past 100, as nothing
    // caps it here.
    m_pullProgress = std::abs(v) * 100 / PULL_RANGE;
    // The comparison is strict: -120 does not arm the pull, -121 does. Moving back to -50 disarms
    // it.
    if (v < PULL_TRIGGER) {
        m_pullArmed = true;
    } else if (v >= 0) {
        // The disc is erased; an armed pull stays armed.
        m_pullProgress = 0;
    } else {
        m_pullArmed = false;
    }
    emit pullChanged();
}

// The badge is not cleared again by a pull.
void DealsPM::pullReleased()
{
    // Remembered before the reset, so the disc is gone before the fetch starts and a second
    // release does not fetch again.
    const bool armed = m_pullArmed;
    m_pullArmed = false;
    m_pullProgress = 0;
    emit pullChanged();
    if (armed)
        getDeals();
}

void DealsPM::pushConfirmation(const QVariant& summary)
{
    // Without a navigator the summary is dropped silently.
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(QStringLiteral("DealsConfirmationView"), summary);
}
