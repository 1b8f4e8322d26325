/*
 * Stands between the offers screens and the models that fetch offers, prices and pending orders. A
 * request checks the network, puts up the busy overlay and calls a model; the answer arrives on
 * the bus and leaves as a screen event. Some answers start the next request instead: loaded
 * promotions may ask for segmented offers, and a reloaded profile asks for instant offers.
 * Failures mostly travel the same way as successes, so that a waiting screen gets its event either
 * way.
 */
#include "OffersPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/AppDataEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/utils/ObjectTranslator.h"
#include "offers/events/OfferEvents.h"
#include "offers/model/OffersModel.h"
#include "order/model/events/PricingDetailsEvent.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/IPricingDetailModel.h"
#include "order/model/model/IProdTypeLimitModel.h"
#include "order/model/model/IRepPendingOrderModel.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/events/OffersModelEvent.h"
#include "shell/events/ViewEvent.h"
#include "shell/model/CounterModel.h"

void OffersPresentationModel::wire(Context& context)
{
    m_offers = context.get<OffersModel>();
    m_pendingOrders = context.get<IRepPendingOrderModel>();
    m_orderState = context.get<IPendingOrderMergeState>();
    m_pricing = context.get<IPricingDetailModel>();
    m_profile = context.get<IRepProfileModel>();
    // The interface is cast across to QObject because the property needs an object QML can read;
    // the result is null when the implementation is not a QObject.
    m_prodTypes = dynamic_cast<QObject*>(context.get<IProdTypeLimitModel>());
    m_appConfig = context.get<AppConfigModel>();
    m_counter = context.get<CounterModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    // The model properties are null until this point. Their notify signal makes bindings that were
    // evaluated earlier read them again.
    emit wired();
}

void OffersPresentationModel::subscribe(EventBus& bus)
{
    bus.on(OffersModelEvent::GET_PROMOTIONS_SUCCESS, this,
           &OffersPresentationModel::onPromotionsLoaded);
    bus.on(OffersModelEvent::GET_PROMOTIONS_FAILURE, this,
           &OffersPresentationModel::onPromotionsFailed);
    // Success and failure share a handler: the promotions are already loaded by then, so the
    // screen is shown with or without the segmented answer.
    bus.on(OffersModelEvent::GET_SEGMENTED_OFFERS_SUCCESS, this,
           &OffersPresentationModel::onSegmentedOffersAnswered);
    bus.on(OffersModelEvent::GET_SEGMENTED_OFFERS_FAILURE, this,
           &OffersPresentationModel::onSegmentedOffersAnswered);
    bus.on(OffersModelEvent::GET_INSTANT_OFFERS_SUCCESS, this,
           [this] { raise(OfferEvents::SHOW_INSTANT_OFFERS); });
    bus.on(OffersModelEvent::GET_INSTANT_OFFERS_FAILURE, this,
           [this] { raise(OfferEvents::INSTANT_OFFERS_FAILURE); });
    bus.on(OffersModelEvent::GET_CLEARANCE_OFFERS_SUCCESS, this,
           [this] { raise(OfferEvents::SHOW_CLEARANCE_OFFERS); });
    bus.on(OffersModelEvent::GET_CLEARANCE_OFFERS_FAILURE, this,
           [this] { raise(OfferEvents::CLEARANCE_OFFERS_FAILURE); });
    // The profile is reloaded first so that the instant offers are filtered against the
    // current segmented line numbers; a failed reload still asks for them.
    const auto requestInstantOffers = [this] {
        if (m_offers)
            m_offers->getInstantOffers();
    };
    bus.on(AppDataEvent::REP_PROFILE_LOADED, this, requestInstantOffers);
    bus.on(AppDataEvent::REP_PROFILE_LOAD_FAILURE, this, requestInstantOffers);
    bus.on(RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED, this,
           [this] { raise(OfferEvents::SHOW_OFFER_LIST); });
    // Finding no pending order is as valid an end of the reload as finding one, and screens
    // waiting for the list need the event in both cases.
    bus.on(RepPendingOrderModelEvent::REP_PENDING_ORDER_NOT_FOUND, this,
           [this] { raise(OfferEvents::SHOW_OFFER_LIST); });
    bus.on(PricingDetailsEvent::PRICING_DETAILS_LOADED, this,
           &OffersPresentationModel::onPricingAnswered);
    bus.on(PricingDetailsEvent::PRICING_DETAILS_NOT_FOUND, this,
           &OffersPresentationModel::onPricingAnswered);
}

QObject* OffersPresentationModel::offerModelObject() const
{
    return m_offers;
}

QObject* OffersPresentationModel::pendingOrderModelObject() const
{
    // Cast at each read, for the same reason as the product type model, as the interface pointer
    // itself is what loadRepPendingOrders calls.
    return dynamic_cast<QObject*>(m_pendingOrders);
}

QObject* OffersPresentationModel::appConfigModelObject() const
{
    return m_appConfig;
}

QObject* OffersPresentationModel::counterModelObject() const
{
    return m_counter;
}

QObject* OffersPresentationModel::prodTypeModelObject() const
{
    return m_prodTypes;
}

const FullRepOrderingVO& OffersPresentationModel::ordering() const
{
    static const FullRepOrderingVO none;
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    return block ? *block : none;
}

QString OffersPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

bool OffersPresentationModel::isOnline() const
{
    // A missing network manager counts as offline, so requests are refused rather than attempted.
    return m_network && m_network->hasNetworkConnection();
}

void OffersPresentationModel::showNoConnection()
{
    AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                            text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
}

bool OffersPresentationModel::refusedOffline()
{
    if (isOnline())
        return false;
    // The overlay is taken down before the alert, since no answer will follow that could hide it.
    LoadingManager::hideBusyLoader();
    showNoConnection();
    return true;
}

void OffersPresentationModel::raise(const EventKey& key)
{
    if (bus())
        bus()->dispatch(OfferEvents(key));
}

bool OffersPresentationModel::getOffers()
{
    // The network check comes first, so the offline alert appears even when there is no offers
    // model. Both cases return before the busy overlay is put up.
    if (refusedOffline() || !m_offers)
        return false;
    LoadingManager::showBusyLoader();
    m_offers->getPromotions();
    return true;
}

void OffersPresentationModel::getInstantOffers(bool reloadProfileFirst)
{
    if (refusedOffline() || !m_offers)
        return;
    LoadingManager::showBusyLoader();
    // The detour needs the caller's wish, segmented ordering switched on and tevarAvailable at 0.
    // With the setting at 1 and tevarAvailable at 1, for example, the offers are requested
    // directly.
    const bool profileFirst = reloadProfileFirst && m_profile &&
                              ordering().enableSegmentedOrd != 0 &&
                              m_profile->repProfile().tevarAvailable == 0;
    if (profileFirst)
        m_profile->loadRepProfile();
    else
        m_offers->getInstantOffers();
}

void OffersPresentationModel::getClearanceOffers()
{
    if (refusedOffline() || !m_offers)
        return;
    LoadingManager::showBusyLoader();
    m_offers->getClearanceOffers();
}

bool OffersPresentationModel::submitOffer(const QList<OfferWishlistItemVO>& items)
{
    // Unlike refusedOffline this leaves the busy overlay as it is and shows the alert alone.
    if (!isOnline()) {
        showNoConnection();
        return false;
    }
    // No items would leave the busy overlay waiting for an answer that never comes.
    if (!m_offers || !m_appConfig || items.isEmpty())
        return false;
    // The offers model drops the call while any merge of the app runs; read before calling.
    const bool sends = !m_appConfig->isMergeRepCalled;
    // Nothing here hides the overlay again; that is left to whoever handles the merge result, as
    // OfferVariationsFlow::finish does.
    LoadingManager::showBusyLoader();
    m_offers->submitRepOffers(items, SUBMIT_TAG);
    return sends;
}

bool OffersPresentationModel::submitOffer(const QVariantList& items)
{
    QList<OfferWishlistItemVO> converted;
    for (const QVariant& item : items) {
        // Values that already have the item type are taken as they are, and anything else is read
        // as a map of fields. A list may mix the two.
        if (item.metaType() == QMetaType::fromType<OfferWishlistItemVO>())
            converted.append(item.value<OfferWishlistItemVO>());
        else
            converted.append(ObjectTranslator::objectToInstance<OfferWishlistItemVO>(item.toMap()));
    }
    // The typed overload does the checks, so an empty list returns false here as well.
    return submitOffer(converted);
}

void OffersPresentationModel::loadRepPendingOrders()
{
    if (!isOnline()) {
        // Raised although nothing was loaded: a pop-over whose merge has succeeded waits for this
        // event to close.
        raise(OfferEvents::SHOW_OFFER_LIST);
        return;
    }
    if (m_pendingOrders)
        m_pendingOrders->loadRepPendingOrdList();
}

// Without a selected order nothing can be priced; the list is rebuilt from what is stored, so
// the busy overlay never waits for an answer that cannot come.
void OffersPresentationModel::getPartaillyQualifiedOffers()
{
    LoadingManager::showBusyLoader();
    const std::optional<RepPendingOrderVO> order =
        m_orderState ? m_orderState->selectedRepPendingOrderVO() : std::nullopt;
    // With no order selected or no pricing model, the answer's handler is called directly, which
    // hides the overlay and makes the screen rebuild its list.
    if (!order || !m_pricing) {
        onPricingAnswered();
        return;
    }
    m_pricing->loadPricingDetails(*order);
}

void OffersPresentationModel::storeOffersCounter()
{
    // The stored number is replaced before the counter model is told to set itself. Without an
    // offers model it becomes 0.
    AppConstants::setOFFERS_COUNTER(m_offers ? m_offers->newOffersCount() : 0);
    if (m_counter)
        m_counter->setCounter();
}

void OffersPresentationModel::onPromotionsLoaded()
{
    storeOffersCounter();
    if (ordering().supportOfferSegmentation == 1 && m_offers) {
        // The busy overlay stays up across both requests, and the screen event waits for
        // onSegmentedOffersAnswered. Any setting other than 1 shows the offers at once.
        m_offers->getSegmentedOffers();
        return;
    }
    bus()->raise(ViewEvent::SHOW_SPECIAL_OFFERS);
    LoadingManager::hideBusyLoader();
}

void OffersPresentationModel::onPromotionsFailed()
{
    // The counter is refreshed after a failure too, from whatever count the offers model holds
    // then.
    storeOffersCounter();
    LoadingManager::hideBusyLoader();
    raise(OfferEvents::PROMOTIONS_FAILURE);
}

void OffersPresentationModel::onSegmentedOffersAnswered()
{
    bus()->raise(ViewEvent::SHOW_SPECIAL_OFFERS);
    LoadingManager::hideBusyLoader();
}

void OffersPresentationModel::onPricingAnswered()
{
    // Reached by a loaded answer, by a not-found answer and by getPartaillyQualifiedOffers when it
    // has nothing to price, so the overlay raised there comes down on each path.
    LoadingManager::hideBusyLoader();
    raise(OfferEvents::SHOW_PARTAILLY_QUALIFIED_OFFERS);
}
