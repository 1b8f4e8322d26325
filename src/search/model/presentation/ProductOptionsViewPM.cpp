/*
 * Sends the choice for one line as a merge and turns the bus event that answers it into the next
 * step. mergeOrderForSubstitution shows the busy loader and hands over to the availability model;
 * each of the four subscribed handlers then hides the loader and raises a view event or shows an
 * alert. A merge that leaves nothing to decide is sent on as the not-found event, so both endings
 * share onNothingLeft.
 */
#include "ProductOptionsViewPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/IPricingDetailModel.h"
#include "search/events/ItemAvailabilityDetailsEvent.h"
#include "search/model/IItemAvailabilityDetailModel.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"
#include "SubstituteLineRule.h"

using M = ProductOptionsViewPM;
using E = ItemAvailabilityDetailsEvent;

void M::wire(Context& context)
{
    m_model = context.get<IItemAvailabilityDetailModel>();
    m_config = context.get<AppConfigModel>();
    m_orders = context.get<IPendingOrderMergeState>();
    m_pricing = context.get<IPricingDetailModel>();
    m_language = context.get<LanguageModel>();
    m_views = context.get<GlobalViewManager>();
}

void M::subscribe(EventBus& bus)
{
    bus.on(E::MERGE_ORDER_SUBSTITUTION_SUCCESS, this, &M::onMergeDone);
    bus.on(E::OUT_OF_STOCK_ITEM_NOT_FOUND, this, &M::onNothingLeft);
    bus.on(E::MERGE_ORDER_SUBSTITUTION_FAILED, this, &M::onMergeFailed);
    bus.on(E::ORDER_DELETED_ON_MERGE_ORDER_SUCCESS, this, &M::onOrderEmptied);
}

QString M::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

QVariantMap M::rowProperties() const
{
    QVariantMap properties = SubstituteLineRule::propertiesOf(m_config, m_language);
    // Inserted after the rule's own values, since insert replaces what propertiesOf may have set
    // under this key.
    properties.insert(QStringLiteral("showReplacementProducts"), 1);
    return properties;
}

void M::mergeOrderForSubstitution(const QVariantMap& choice)
{
    const std::optional<SubstituteItemVO> item =
        SubstituteLineRule::lineOf(choice.value(QStringLiteral("item")));
    // Tested before the loader is shown: in this class only the merge's answers hide it, so
    // returning later would leave the screen busy.
    if (!m_model || !item)
        return;
    LoadingManager::showBusyLoader();
    m_model->mergeOrderForSubstitution(
        *item, choice.value(QStringLiteral("selectionMethod")).toString(),
        choice.value(QStringLiteral("substituteItemQty")).toString());
}

void M::onMergeDone()
{
    LoadingManager::hideBusyLoader();
    // Asked again after each merge, because one merge decides one line. While lines remain, the
    // return keeps the not-found event below from being sent, which would end the step too early.
    if (m_model && m_model->hasLinesToDecide()) {
        bus()->raise(ViewEvent::ITEM_AVAILABILITY_DETAILS_LOADED);
        return;
    }
    // Handled here like by any other listener of the bus.
    bus()->dispatch(ItemAvailabilityDetailsEvent(E::OUT_OF_STOCK_ITEM_NOT_FOUND));
}

void M::onNothingLeft()
{
    LoadingManager::hideBusyLoader();
    // Marked before the event is raised, so a screen opened in answer to it already finds the
    // pricing dirty.
    if (m_pricing)
        m_pricing->setDirty(true);
    bus()->raise(ViewEvent::ALL_AVAILABLE_ITEMS_FOUND);
}

void M::onMergeFailed(const Event& event)
{
    LoadingManager::hideBusyLoader();
    AlertManager::showAlert(event.dataMap().value(QStringLiteral("errorMsg")).toString(),
                            text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
}

void M::onOrderEmptied(const Event& event)
{
    LoadingManager::hideBusyLoader();
    bus()->raise(ViewEvent::ORDER_DELETED_ON_MERGE_SUCCESS, event.data());
}

void M::showOrderEmptied(const QString& message)
{
    AlertManager::showAlert(message, text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")),
                            AlertListener(this, [this] { openSavedOrders(); }));
}

void M::openSavedOrders() const
{
    // Marked before the push for the same reason: the saved orders screen opens with the mark
    // already set.
    if (m_orders)
        m_orders->setDirty(true);
    push(QStringLiteral("MyOrdersView"),
         QVariantMap{{QStringLiteral("openFrom"), ViewConstants::CUSTOMER_PENDING_ORDER_VIEW}});
}

QString M::nextScreen() const
{
    // Without a model the step counts as not entered from the pricing, which leads to the review
    // screen.
    const bool fromPricing =
        m_model && m_model->openFrom() == IItemAvailabilityDetailModel::OPEN_FROM_PRICING;
    return fromPricing ? QStringLiteral("PricingDetailsView") : QStringLiteral("ReviewOrderView");
}

void M::moveOn() const
{
    push(nextScreen(), QVariantMap{{QStringLiteral("openFrom"), OPENED_FROM_OPTIONS}});
}

void M::push(const QString& screen, const QVariant& data) const
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->pushView(screen, data);
}

void M::back() const
{
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->popView();
}
