/*
 * Decides which offer tabs a user gets and fills the list for the selected one. configure must
 * come first, as it stores the navigation data and builds the tabs; activate then downloads the
 * offers or selects a tab. Selecting is a round trip: selectTab goes out, the strip answers
 * through tabAnnounced, and a short timer runs showTab. Instant and clearance tabs also send a
 * request, whose answer replaces the rows. The same object handles pull-to-refresh, pop-over data
 * and the way on to the next checkout step.
 */
#include "OffersViewPM.h"

#include "addons/events/DemoItemsViewEvents.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "controls/utils/TabBarSliderLogic.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "core/records/Records.h"
#include "core/utils/MarketDigits.h"
#include "offers/constants/OfferConstants.h"
#include "offers/events/OfferEvents.h"
#include "offers/model/IOfferLists.h"
#include "offers/utils/OfferDetailRoute.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/ISavedOrders.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/model/CounterModel.h"
#include "shell/ui/view/ViewNavigator.h"

#include <cmath>

namespace {
using Tabs = TabBarSliderLogic;
namespace OC = OfferConstants;

const QString IS_OFFERS_LOADED = QStringLiteral("isOffersLoaded");
const QString PAGE_NAME = QStringLiteral("Orders:SeeEligibleOffers");
const QString REVISIT_PAGE_NAME = QStringLiteral("Orders:Summary:SeeEligibleOffers");

QVariantMap asMap(const QVariant& value)
{
    // A value that is no record gives an empty map, and only then is it read as a plain map.
    const QVariantMap record = Records::toMap(value);
    return record.isEmpty() ? value.toMap() : record;
}

// Ids are compared as whole numbers, so "0012" is offer 12; an id that is no number matches
// nothing.
bool sameOfferId(const QVariant& left, const QVariant& right)
{
    bool leftOk = false;
    bool rightOk = false;
    const qlonglong a = left.toString().trimmed().toLongLong(&leftOk);
    const qlonglong b = right.toString().trimmed().toLongLong(&rightOk);
    // Both sides must parse: "0012" and 12 match, while "A1" does not even match "A1".
    return leftOk && rightOk && a == b;
}

// A number other than 0, or a text that is not empty.
bool reportsQuantity(const QVariant& data)
{
    // The type decides: the text "0" is a report because it is not empty, while the number 0 is
    // not.
    if (data.metaType().id() == QMetaType::QString)
        return !data.toString().isEmpty();
    return data.isValid() && data.toDouble() != 0;
}
} // namespace

void OffersViewPM::wire(Context& context)
{
    m_lists = context.get<IOfferLists>();
    m_orderState = context.get<IPendingOrderMergeState>();
    m_orders = context.get<ISavedOrders>();
    m_profile = context.get<IRepProfileModel>();
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_views = context.get<GlobalViewManager>();
    m_tracker = context.get<IPageLoadTracker>();
    m_counter = context.get<CounterModel>();
}

void OffersViewPM::subscribe(EventBus& bus)
{
    bus.on(ViewEvent::SHOW_SPECIAL_OFFERS, this, &OffersViewPM::onOffersDownloaded);
    bus.on(OfferEvents::PROMOTIONS_FAILURE, this, &OffersViewPM::onDownloadFailed);
    bus.on(OfferEvents::SHOW_INSTANT_OFFERS, this, &OffersViewPM::onInstantAnswered);
    bus.on(OfferEvents::INSTANT_OFFERS_FAILURE, this, &OffersViewPM::onInstantAnswered);
    bus.on(OfferEvents::SHOW_CLEARANCE_OFFERS, this, &OffersViewPM::onClearanceAnswered);
    bus.on(OfferEvents::CLEARANCE_OFFERS_FAILURE, this, &OffersViewPM::onClearanceAnswered);
    // Selecting the current tab again makes the strip announce it, and showTab then rebuilds the
    // rows from the newly priced order.
    bus.on(OfferEvents::SHOW_PARTAILLY_QUALIFIED_OFFERS, this,
           [this] { emit selectTab(m_selected); });
    bus.on(DemoItemsViewEvents::QUANTITY_CHANGE, this, &OffersViewPM::onQuantityReported);
    bus.on(DemoItemsViewEvents::TOTAL_QUANTITY_CHANGE, this, &OffersViewPM::onQuantityReported);
}

void OffersViewPM::tearDown()
{
    // The tab's rows end with the overlay they opened; dropped here, it would stay up for good.
    if (Scheduler::current().isPending(m_tabTimer))
        LoadingManager::hideBusyLoader();
    Scheduler::current().cancel(m_tabTimer);
    m_rows.clear();
    m_tabs.clear();
}

QString OffersViewPM::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

const FullRepOrderingVO& OffersViewPM::ordering() const
{
    static const FullRepOrderingVO none;
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    return block ? *block : none;
}

QString OffersViewPM::marketCode() const
{
    return m_appConfig ? m_appConfig->userVO().marketCode : QString();
}

bool OffersViewPM::isPresidentsClubMember() const
{
    if (!m_profile)
        return false;
    for (const QVariant& entry : m_profile->repProfile().repClubTypes) {
        // Both marks have to be on the same club entry; a member code on one entry and the
        // indicator on another do not add up to membership.
        const QVariantMap type = asMap(entry);
        if (type.value(QStringLiteral("repClubTypCd")).toString() == QLatin1String("RCLB") &&
            type.value(QStringLiteral("prsdntClubInd")).toString() == QLatin1String("Y"))
            return true;
    }
    return false;
}

void OffersViewPM::configure(const QVariantMap& navigation)
{
    m_fromMenu = navigation.value(QStringLiteral("navigationFromMenu")).toBool();
    m_showSteps = navigation.value(QStringLiteral("showSteps")).toBool();
    m_outsideFlow = navigation.value(QStringLiteral("fromOutsideFlow")).toBool();
    m_orderType = navigation.value(QStringLiteral("orderType")).toString();
    // A later configure without this key keeps the earlier value, unlike the other flags, which
    // fall back to false.
    if (navigation.contains(QStringLiteral("isNotification")))
        m_notification = navigation.value(QStringLiteral("isNotification")).toBool();
    // Cleared first, so that without a selected order no campaign of an earlier one keeps
    // filtering the lists.
    m_campaign.clear();
    const std::optional<RepPendingOrderVO> order =
        m_orderState ? m_orderState->selectedRepPendingOrderVO() : std::nullopt;
    if (order) {
        m_campaign = {{QStringLiteral("selectedCmpgnYrNr"), order->cmpgnYrNr},
                      {QStringLiteral("selectedCmpgnNr"), order->cmpgnNr}};
    }
    // The tab set depends on m_fromMenu, so this has to follow the reading of the navigation data.
    buildTabs();
    emit changed();
}

void OffersViewPM::addTab(const QString& key, const QString& textKey)
{
    m_tabs.append(
        QVariantMap{{QStringLiteral("label"), text(textKey)}, {QStringLiteral("key"), key}});
}

void OffersViewPM::buildTabs()
{
    // Positions matter, because selection works by index. From the menu, brochure is always 0 and
    // instant, when enabled, is 1, which onOffersDownloaded uses. In the order flow the partially
    // qualified tab is 0 when present, which continueTapped uses. New tabs belong after these.
    m_tabs.clear();
    const FullRepOrderingVO& settings = ordering();
    if (m_fromMenu) {
        addTab(Tabs::BROCHURE_OFFERS, QStringLiteral("chk_offr_brochure"));
        if (settings.globalOffersShowInstantOffers == 1)
            addTab(Tabs::INSTANT_OFFERS, QStringLiteral("chk_offr_instant"));
        if (settings.globalOffersShowOfferStore == 1)
            addTab(Tabs::OFFER_STORE, QStringLiteral("chk_offr_offer_store"));
        if (settings.globalOffersShowPresidentClub == 1 && isPresidentsClubMember())
            addTab(Tabs::PRESIDENT_CLUB_OFFERS, QStringLiteral("chk_offr_pres_club"));
        // The menu and the order flow have separate tab sets and separate settings; this return
        // keeps them from mixing.
        return;
    }
    if (marketCode() != QLatin1String("US") && settings.disableTevar == 0)
        addTab(Tabs::PARTIALLY_QUALIFIED_OFFERS, QStringLiteral("chk_offr_part_qual"));
    if (settings.ordFlowOffersShowClearance == 1)
        addTab(Tabs::CLEARANCE_OFFERS, QStringLiteral("chk_offr_clearance"));
    if (settings.ordFlowOffersShowWebExcl == 1)
        addTab(Tabs::WEB_EXCLUSIVE_OFFERS, QStringLiteral("chk_offr_wexcl"));
    if (settings.ordFlowOffersShowPresidentClub == 1 && isPresidentsClubMember())
        addTab(Tabs::PRESIDENT_CLUB_OFFERS, QStringLiteral("chk_offr_pres_club"));
    if (settings.ordFlowOffersShowMustBuy == 1)
        addTab(Tabs::MUST_BUY_OFFERS, QStringLiteral("chk_offr_must_buy"));
}

QString OffersViewPM::stepCounter() const
{
    const FullRepOrderingVO& settings = ordering();
    // Demo items put one more step before this one, and missing brochure packs take one away. With
    // demo items and no packs the step is 3 - 1 = 2; with neither it is 2 - 1 = 1.
    int step = settings.showDemoItemsInOrdflow == 1 ? 3 : 2;
    if (settings.ordFlowOffersShowBrochurePacks == 0)
        --step;
    return text(QStringLiteral("chk_step_counter"))
        .replace(QStringLiteral("{chkOutStepNum}"), MarketDigits::of(QString::number(step)))
        .replace(QStringLiteral("{chkOutTotalSteps}"),
                 MarketDigits::of(QString::number(AppConstants::TOTAL_STEPS)));
}

QString OffersViewPM::pageName() const
{
    return !m_fromMenu && m_outsideFlow ? REVISIT_PAGE_NAME : PAGE_NAME;
}

QString OffersViewPM::selectedKey() const
{
    // An index outside the tabs gives an empty key, which matches no tab and makes showTab clear
    // the rows.
    if (m_selected < 0 || m_selected >= m_tabs.size())
        return {};
    return m_tabs.at(m_selected).toMap().value(QStringLiteral("key")).toString();
}

void OffersViewPM::activate()
{
    if (m_fromMenu)
        raiseMenuIndex();
    // With no tabs the strip has nothing to announce, so the empty state is shown directly.
    if (m_tabs.isEmpty()) {
        showTab();
        return;
    }
    // Opened from a notification, the offers are downloaded again even when they are already
    // loaded, so that the announced ones are included.
    const bool pushedForInstant = m_notification && ordering().globalOffersShowInstantOffers == 1;
    if (pushedForInstant || !m_appConfig || !m_appConfig->isOffersLoaded) {
        if (m_pm)
            m_pm->getOffers();
        return;
    }
    emit selectTab(0);
}

void OffersViewPM::onOffersDownloaded()
{
    // Tested before the flag is set below, so a tab is selected only by a download that found the
    // offers not yet loaded. With the flag already set, the answer renews the menu and the list
    // state alone. refresh clears the flag to get the selection again.
    if (m_appConfig && !m_appConfig->isOffersLoaded)
        emit selectTab(m_selected <= 0 ? 0 : m_selected);
    if (m_appConfig)
        m_appConfig->isOffersLoaded = true;
    PersistenceModel::setValue(IS_OFFERS_LOADED, true);
    m_loading = false;
    raiseMenuUpdates();
    if (m_notification && ordering().globalOffersShowInstantOffers == 1) {
        // Instant offers sit at index 1 in the menu's tabs whenever this setting is 1.
        emit selectTab(1);
        clearOffersCounter();
        // Counts unavailable offers too, just to learn whether there is something to ask for; the
        // rows to show come with the answer in onInstantAnswered.
        m_rows = query({OC::SECTION_INSTANT, OC::SECTION_INSTANT_MORE}, {}, false);
        if (!m_rows.isEmpty() && m_pm)
            m_pm->getInstantOffers(false);
    }
    if (m_fromMenu)
        raiseMenuIndex();
    emit listChanged();
}

void OffersViewPM::onDownloadFailed()
{
    raiseMenuUpdates();
    if (m_fromMenu)
        raiseMenuIndex();
    LoadingManager::hideBusyLoader();
    m_loading = false;
    // Shows the empty state without touching the rows; the next tab shown or answer received works
    // it out afresh.
    m_emptyShown = true;
    m_pullProgress = 0;
    emit pullChanged();
    emit listChanged();
}

// The strip may still announce its tab after the screen has been left: nothing is shown then.
void OffersViewPM::tabAnnounced(int index)
{
    if (isDestroyed())
        return;
    m_selected = index;
    LoadingManager::showBusyLoader();
    // Only the last of several quick announcements is built: moving from tab 1 to tab 3 within the
    // delay drops the timer for 1.
    Scheduler::current().cancel(m_tabTimer);
    m_tabTimer = Scheduler::current().after(TAB_DELAY_MS, this, [this] { showTab(); });
}

QVariantMap OffersViewPM::campaign() const
{
    // The menu lists offers of all campaigns, while the order flow narrows them to the selected
    // order's campaign.
    return m_fromMenu ? QVariantMap() : m_campaign;
}

QVariantList OffersViewPM::query(const QStringList& sections, const QStringList& classes,
                                 bool onlyAvailable, bool instant) const
{
    if (!m_lists)
        return {};
    return m_lists->getOfferData(sections, classes, onlyAvailable, campaign(), instant);
}

void OffersViewPM::showTab()
{
    const QString key = selectedKey();
    m_layout = key == Tabs::INSTANT_OFFERS               ? INSTANT
               : key == Tabs::PARTIALLY_QUALIFIED_OFFERS ? PARTIAL
                                                         : PLAIN;
    m_listShown = true;
    // True when a request was sent whose answer will hide the busy overlay. It stays false for
    // tabs filled from the stored lists, and the overlay is then hidden further down.
    bool waiting = false;
    if (key == Tabs::INSTANT_OFFERS) {
        clearOffersCounter();
        // The availability filter is off for this first look, so stored offers not yet known to be
        // available still cause the request. The answer's handler reads the list again with the
        // filter on.
        m_rows = query({OC::SECTION_INSTANT, OC::SECTION_INSTANT_MORE}, {}, false);
        waiting = !m_rows.isEmpty() && m_pm;
        if (waiting)
            m_pm->getInstantOffers(true);
    } else if (key == Tabs::CLEARANCE_OFFERS) {
        // Works like the instant tab: an unfiltered look decides about the request, and
        // onClearanceAnswered puts in the filtered rows. An empty list sends nothing.
        m_rows = query({OC::SECTION_CLEARANCE}, {}, false);
        waiting = !m_rows.isEmpty() && m_pm;
        if (waiting)
            m_pm->getClearanceOffers();
    } else if (key == Tabs::PARTIALLY_QUALIFIED_OFFERS) {
        m_rows = partiallyQualifiedRows();
    } else if (key == Tabs::BROCHURE_OFFERS) {
        m_rows = query({OC::SECTION_BROCHURE}, {}, true);
    } else if (key == Tabs::OFFER_STORE) {
        // Several tabs read the store section and differ just by the offer class passed as the
        // second list.
        m_rows = query({OC::SECTION_STORE}, {OC::CLASS_STORE}, true);
    } else if (key == Tabs::PRESIDENT_CLUB_OFFERS) {
        m_rows = query({OC::SECTION_STORE}, {OC::CLASS_PRESIDENTS_CLUB}, false);
    } else if (key == Tabs::WEB_EXCLUSIVE_OFFERS) {
        // The web exclusive tab keeps its key in every market, but its offers carry a different
        // class in the US.
        const bool us = marketCode() == QLatin1String("US");
        m_rows =
            query({OC::SECTION_STORE}, {us ? OC::CLASS_UPSELL : OC::CLASS_WEB_EXCLUSIVE}, false);
    } else if (key == Tabs::MUST_BUY_OFFERS) {
        m_rows = query({OC::SECTION_STORE}, {OC::CLASS_MUST_BUY}, false);
    } else {
        m_rows.clear();
    }
    if (!waiting)
        LoadingManager::hideBusyLoader();
    applyEmpty();
}

// The order's partially qualified offers, in the order of the available brochure offers; a
// forced offer is a free item still to add only when the order's entry says "1".
QVariantList OffersViewPM::partiallyQualifiedRows()
{
    // Reset before the early return, so an order without such offers cannot leave an old count
    // that blocks continueTapped.
    m_forced = 0;
    const std::optional<RepPendingOrderVO> order =
        m_orderState ? m_orderState->selectedRepPendingOrderVO() : std::nullopt;
    if (!order || order->partiallyQualifiedOffers.isEmpty() || !m_lists)
        return {};
    QVariantList rows;
    // Asked without the campaign filter that query would add; the match with the order's own
    // entries narrows the list instead.
    const QVariantList brochure = m_lists->getOfferData({OC::SECTION_BROCHURE}, {}, true, {});
    for (const QVariant& value : brochure) {
        QVariantMap offer = value.toMap();
        for (const QVariant& entryValue : order->partiallyQualifiedOffers) {
            const QVariantMap entry = asMap(entryValue);
            if (!sameOfferId(entry.value(QStringLiteral("offerId")),
                             offer.value(QStringLiteral("offrId"))))
                continue;
            if (offer.value(QStringLiteral("frcOffrInd")).toInt() != 0) {
                // A forced offer whose entry says "1" keeps the mark and is counted. With any
                // other value the mark becomes 0 and the count stays. The change is made to a
                // copy, so the stored offer keeps its own mark.
                const bool free = entry.value(QStringLiteral("buyOrGet")).toString() == "1";
                offer.insert(QStringLiteral("frcOffrInd"), free ? 1 : 0);
                m_forced += free ? 1 : 0;
            }
            rows.append(offer);
            // One row per offer: if the order lists the same offer twice, the first matching entry
            // decides.
            break;
        }
    }
    return rows;
}

void OffersViewPM::applyEmpty()
{
    // Without tabs the page counts as empty whatever the rows hold.
    m_emptyShown = m_tabs.isEmpty() || m_rows.isEmpty();
    emit listChanged();
}

void OffersViewPM::onInstantAnswered()
{
    m_loading = false;
    // Reads the same two sections as showTab, now limited to available offers and with the instant
    // flag set.
    m_rows = query({OC::SECTION_INSTANT, OC::SECTION_INSTANT_MORE}, {}, true, true);
    LoadingManager::hideBusyLoader();
    applyEmpty();
}

void OffersViewPM::onClearanceAnswered()
{
    m_loading = false;
    m_rows = query({OC::SECTION_CLEARANCE}, {}, true);
    LoadingManager::hideBusyLoader();
    applyEmpty();
}

void OffersViewPM::clearOffersCounter()
{
    // The count lives in the app constants and in the offers list, and both are set to 0 before
    // the counter and the menu are told to refresh. Leaving one out would let the old number
    // return.
    AppConstants::setOFFERS_COUNTER(0);
    if (m_lists)
        m_lists->setNewOffersCount(0);
    if (m_counter)
        m_counter->setCounter();
    raiseMenuUpdates();
    if (m_fromMenu)
        raiseMenuIndex();
}

void OffersViewPM::raiseMenuUpdates()
{
    bus()->raise(GlobalEvents::UPDATE_MENU_ICON);
    bus()->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
}

void OffersViewPM::raiseMenuIndex()
{
    bus()->raise(GlobalEvents::UPDATE_MENU_INDEX, MENU_INDEX);
}

void OffersViewPM::onQuantityReported(const Event& event)
{
    // A reported number 0 is ignored and the band keeps its last count; the text "0" passes and
    // sets it to 0.
    if (!reportsQuantity(event.data()))
        return;
    m_added = event.data().toInt();
    emit addedChanged();
}

QVariantMap OffersViewPM::detailsFor(const QVariant& offerValue)
{
    const QVariantMap offer = asMap(offerValue);
    const QString view = OfferDetailRoute::popOverFor(offer);
    // An empty map tells the caller that this offer has no pop-over to open.
    if (view.isEmpty())
        return {};
    m_prodType = offer.value(QStringLiteral("offrTyp")).toString();
    QVariantMap data{{QStringLiteral("navigationFromMainMenu"), m_fromMenu},
                     {QStringLiteral("ordType"), m_orderType},
                     {QStringLiteral("prodType"), m_prodType}};
    // The product list gets the offer's items as its data provider, with section and title as
    // separate values. The other pop-overs get the whole offer.
    if (view == OfferDetailRoute::PRODUCT_LIST) {
        data.insert(QStringLiteral("sectionId"), offer.value(QStringLiteral("offrSctnId")));
        data.insert(QStringLiteral("offerTitle"), offer.value(QStringLiteral("offrTitlTxt")));
        return {{QStringLiteral("view"), view},
                {QStringLiteral("data"), data},
                {QStringLiteral("dataProvider"), offer.value(QStringLiteral("offerItems"))}};
    }
    // OfferVariationsFlow::configure reads the offer under this key, together with the order type,
    // product type and menu flag above; a renamed key would read as empty there.
    data.insert(QStringLiteral("product"), offer);
    return {{QStringLiteral("view"), view}, {QStringLiteral("data"), data}};
}

QString OffersViewPM::bandText() const
{
    return text(QStringLiteral("chk_items_added"))
        .replace(QStringLiteral("{itemsAdded}"), MarketDigits::of(QString::number(m_added)));
}

void OffersViewPM::itemsAdded()
{
    const QString key = selectedKey();
    // The profile is not reloaded this time, unlike on opening the tab. The partially qualified
    // tab prices the order again instead, and on other tabs the rows stay as they are.
    if (key == Tabs::INSTANT_OFFERS && !m_rows.isEmpty() && m_pm)
        m_pm->getInstantOffers(false);
    else if (key == Tabs::PARTIALLY_QUALIFIED_OFFERS && m_pm)
        m_pm->getPartaillyQualifiedOffers();
}

void OffersViewPM::continueTapped()
{
    // Free items still to add hold the user here. The count comes from the last build of the
    // partially qualified rows, so adding them and repricing is what brings it down to 0.
    if (m_forced > 0) {
        // The alert can be answered after this object is gone; the guarded pointer is then null
        // and the callback does nothing.
        QPointer<OffersViewPM> self(this);
        AlertManager::showAlert(text(QStringLiteral("mdfo_add_forced_offer_err")),
                                text(QStringLiteral("global_title_error")),
                                text(QStringLiteral("global_button_ok")), [self] {
                                    if (self && self->m_selected != 0)
                                        emit self->selectTab(0);
                                });
        return;
    }
    // Comes after the forced-offer check, so an order stopped there is not marked as having passed
    // the offers step.
    markOffersPassed();
    ViewNavigator* navigator = m_views ? m_views->viewNavigator() : nullptr;
    if (!navigator)
        return;
    // The setting inserts the sales tools page before shipping; any value other than 1 goes to
    // shipping directly.
    if (ordering().enableSalesToolsDisplay == 1) {
        navigator->pushView(QStringLiteral("RepOnlyMaterialsView"),
                            QVariantMap{{QStringLiteral("showSteps"), true},
                                        {QStringLiteral("orderType"), m_orderType}});
        if (m_tracker) {
            m_tracker->track(QStringLiteral("Orders"), QStringLiteral("OrderSummaryView"),
                             QStringLiteral("trackClick"),
                             {{QStringLiteral("linkName"),
                               QStringLiteral("OrderSummary:Continue with:ORDER SALES TOOLS")},
                              {QStringLiteral("pageName"), QStringLiteral("OrderSummaryView")}});
        }
        return;
    }
    navigator->pushView(QStringLiteral("ShippingView"),
                        QVariantMap{{QStringLiteral("showSteps"), true}});
}

void OffersViewPM::previousTapped()
{
    // Going back marks the order as well, even when the menu case below then pops no view.
    markOffersPassed();
    if (m_fromMenu || !m_views || !m_views->viewNavigator())
        return;
    m_views->viewNavigator()->popView(ViewNavigator::Default,
                                      QVariantMap{{QStringLiteral("bckFrmChkOut"), true}});
}

void OffersViewPM::markOffersPassed()
{
    const std::optional<RepPendingOrderVO> order =
        m_orderState ? m_orderState->selectedRepPendingOrderVO() : std::nullopt;
    if (!order || !m_orders)
        return;
    for (const ISavedOrders::Order& entry : m_orders->repPendingOrderList()) {
        // The entries are pointers, so the flag is set on the stored order itself and not on the
        // copy selected above.
        if (entry && entry->ordId == order->ordId)
            entry->isOffersCheck = true;
    }
}

void OffersViewPM::refresh()
{
    m_pullArmed = false;
    m_loading = true;
    // Cleared before the request, because onOffersDownloaded selects a tab again only when it
    // finds this flag off.
    if (m_appConfig)
        m_appConfig->isOffersLoaded = false;
    emit pullChanged();
    // Refused offline, no answer would end the loading, and the empty screen's pull stays dead.
    if (!m_pm || !m_pm->getOffers()) {
        m_loading = false;
        emit listChanged();
    }
}

void OffersViewPM::pullMoved(double v)
{
    // Progress is a percentage of the pull range: a pull of half the range gives 50, and a longer
    // one than the range gives more than 100. The offset is negative while pulling.
    m_pullProgress = v >= 0 ? 0 : std::abs(v) * 100 / PULL_RANGE;
    // At or above the top the disc is erased and an armed pull stays armed.
    if (v < PULL_TRIGGER)
        m_pullArmed = true;
    else if (v < 0)
        m_pullArmed = false;
    emit pullChanged();
}

void OffersViewPM::pullReleased()
{
    // Reset before the branch; refresh emits pullChanged itself, so the early return still tells
    // the view.
    m_pullProgress = 0;
    if (m_pullArmed) {
        refresh();
        return;
    }
    emit pullChanged();
}

void OffersViewPM::outerScrolled(double y)
{
    // Scroll positions arrive many times during one pull. The loading flag, set by refresh, keeps
    // the later ones from starting another download until an answer clears it.
    if (y < OUTER_PULL_TRIGGER && !m_loading)
        refresh();
}
