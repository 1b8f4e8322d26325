/*
 * Takes the quantities typed for an offer's items to a merge into an order, and closes the
 * pop-over on the result. A typed quantity goes out as a bus event and is summed when that event
 * comes back. A tap on add sends directly in the checkout, or asks for the overlay in menu mode,
 * with alerts in between when a limit is passed. Each step that resumes after the user's answer
 * checks addEnabled again, since m_merged or m_finished may have been set meanwhile. wire must run
 * before configure, which reads the limit model.
 */
#include "OfferAddFlow.h"

#include "addons/events/DemoItemsViewEvents.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/records/Records.h"
#include "core/time/Scheduler.h"
#include "core/utils/ObjectTranslator.h"
#include "OfferAddPrompts.h"
#include "OfferDetailEntry.h"
#include "offers/events/OfferEvents.h"
#include "offers/ui/comp/OfferOverlayState.h"
#include "OffersPresentationModel.h"
#include "order/model/model/IPendingOrderTypes.h"
#include "order/model/model/IProdTypeLimitModel.h"
#include "shell/events/OffersModelEvent.h"
#include "shell/managers/IPageLoadTracker.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOfferAdd, "bexa.offers.add")

namespace {
const QString BUY = QStringLiteral("BUY");
const QString GET = QStringLiteral("GET");
const QString BROCHURE_SECTION = QStringLiteral("0");
// The customer id sent when no customer is chosen: in the checkout, and in menu mode when the
// customer list is hidden.
const QString OWN_LINE = QStringLiteral("0");

OfferItemVO toItem(const QVariant& value)
{
    // A value that is neither a record nor a map is read as an empty map.
    if (value.metaType() == QMetaType::fromType<OfferItemVO>())
        return value.value<OfferItemVO>();
    return ObjectTranslator::objectToInstance<OfferItemVO>(value.toMap());
}

// Only the pointers are wrapped; the entries still belong to the flow.
QVariantList asList(const QList<OfferDetailEntry*>& entries)
{
    QVariantList list;
    for (OfferDetailEntry* entry : entries)
        list.append(QVariant::fromValue(entry));
    return list;
}

// Both ids read as numbers; an id that is no number matches nothing.
bool sameId(const QString& detailId, const QVariant& id)
{
    bool detailOk = false;
    bool idOk = false;
    const double detail = detailId.trimmed().toDouble(&detailOk);
    const double wanted = id.toString().trimmed().toDouble(&idOk);
    // Both flags are needed: two failed conversions both yield 0 and would otherwise match. As
    // numbers, "007" and 7 are the same id.
    return detailOk && idOk && detail == wanted;
}
} // namespace

void OfferAddFlow::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_orderTypes = context.get<IPendingOrderTypes>();
    m_limits = context.get<IProdTypeLimitModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_language = context.get<LanguageModel>();
}

void OfferAddFlow::subscribe(EventBus& bus)
{
    bus.on(OfferEvents::QUANTITY_CHANGE, this, &OfferAddFlow::onQuantityChange);
    bus.on(OffersModelEvent::MERGE_REP_OFFERS_SUCCESS, this, &OfferAddFlow::onMergeSuccess);
    bus.on(OffersModelEvent::MERGE_REP_OFFERS_FAILURE, this, &OfferAddFlow::onMergeFailure);
    bus.on(OfferEvents::SHOW_OFFER_LIST, this, [this] { finish(true); });
}

void OfferAddFlow::setPresentationModel(OffersPresentationModel* pm)
{
    if (m_pm == pm)
        return;
    m_pm = pm;
    emit changed();
}

void OfferAddFlow::configure(const QVariantMap& data)
{
    m_fromMenu = data.value(QStringLiteral("navigationFromMainMenu")).toBool();
    m_ordType = data.value(QStringLiteral("ordType")).toString();
    m_prodType = data.value(QStringLiteral("prodType")).toString();
    const QVariant product = data.value(QStringLiteral("product"));
    // The product may be a record or a plain map; the second reading serves the map when the first
    // gives nothing.
    QVariantMap offer = Records::toMap(product);
    if (offer.isEmpty())
        offer = product.toMap();
    m_offerItems = offer.value(QStringLiteral("offerItems")).toList();
    // A sectionId that is present wins even when it is empty; offrSctnId is used only when the key
    // is absent.
    m_sectionId = data.contains(QStringLiteral("sectionId"))
                      ? data.value(QStringLiteral("sectionId")).toString()
                      : offer.value(QStringLiteral("offrSctnId")).toString();
    // Without the limit model the former values stay, at first 999 and not restricting.
    if (m_limits) {
        const ProdTypeLimitVO limit = m_limits->getProdTypeLimitVO(m_prodType);
        m_limit = static_cast<int>(limit.prodLimit);
        m_restricted = limit.restrict != 0;
    }
    emit changed();
    // addEnabled depends on the limit but is announced by quantitiesChanged, which recount emits.
    recount();
}

void OfferAddFlow::showBuySet()
{
    setItems(m_offerItems, true);
}

void OfferAddFlow::setItems(const QVariantList& items, bool buySet)
{
    // m_buy and m_get hold the same pointers as m_entries, so the entries are deleted once and all
    // three lists are emptied together.
    qDeleteAll(m_entries);
    m_entries.clear();
    m_buy.clear();
    m_get.clear();
    m_buySet = buySet;
    for (const QVariant& value : items) {
        const OfferItemVO item = toItem(value);
        const bool isBuy = item.offrDetlTyp == BUY;
        const bool isGet = item.offrDetlTyp == GET;
        // In a product list an item of another type is kept too, but appears only in m_entries.
        if (buySet && !isBuy && !isGet)
            continue;
        auto* entry = new OfferDetailEntry(item, this);
        m_entries.append(entry);
        if (isBuy)
            m_buy.append(entry);
        if (isGet)
            m_get.append(entry);
    }
    emit entriesChanged();
    recount();
}

void OfferAddFlow::rowQuantityChanged(OfferDetailEntry* entry, const QString& text)
{
    if (!entry || !bus())
        return;
    // The entry is set before the dispatch, because the total is recounted in onQuantityChange
    // when the event arrives. Without a bus the text is not taken over at all.
    entry->setQuantity(text);
    // A buy set names the item's id, so that each entry with that id takes the same text. A
    // product list sends the bare text: its entry is already set, and the handler only recounts.
    const QVariant data =
        m_buySet ? QVariant(QVariantMap{{QStringLiteral("id"), entry->item().offrDetlId},
                                        {QStringLiteral("qty"), text}})
                 : QVariant(text);
    bus()->dispatch(OfferEvents(OfferEvents::QUANTITY_CHANGE, data));
}

void OfferAddFlow::rowKeypadClosed(OfferDetailEntry* entry)
{
    // Text that is no integer has amount 0, so it is replaced as well. The "0" takes the normal
    // path and the total follows.
    if (entry && (entry->quantity().trimmed().isEmpty() || entry->amount() <= 0))
        rowQuantityChanged(entry, QStringLiteral("0"));
}

void OfferAddFlow::onQuantityChange(const Event& event)
{
    const QVariant data = event.data();
    if (data.metaType().id() == QMetaType::QVariantMap) {
        const QVariantMap change = data.toMap();
        const QVariant id = change.value(QStringLiteral("id"));
        for (OfferDetailEntry* entry : std::as_const(m_entries)) {
            // For the row that raised the event the text is unchanged, and setQuantity then emits
            // nothing.
            if (sameId(entry->item().offrDetlId, id))
                entry->setQuantity(change.value(QStringLiteral("qty")).toString());
        }
    }
    recount();
    if (bus()) {
        DemoItemsViewEvents total(DemoItemsViewEvents::QUANTITY_CHANGE, m_total);
        bus()->dispatch(total);
    }
}

void OfferAddFlow::recount()
{
    m_total = 0;
    for (const OfferDetailEntry* entry : std::as_const(m_entries))
        m_total += entry->amount();
    // Emitted even when the total is the same, because addEnabled looks at the single amounts:
    // with a restricting limit of 3, going from 3 and 2 to 4 and 1 keeps the total at 5 but
    // disables add.
    emit quantitiesChanged();
}

// The limit holds for each entry, not for the total, and is itself allowed: with a restricting
// limit of 3, amounts 3 and 2 may be added, 4 and 0 may not. At least one amount must be above 0.
bool OfferAddFlow::addEnabled() const
{
    if (m_merged || m_finished)
        return false;
    bool some = false;
    for (const OfferDetailEntry* entry : m_entries) {
        if (m_restricted && entry->amount() > m_limit)
            return false;
        some = some || entry->amount() > 0;
    }
    return some;
}

bool OfferAddFlow::softLimitExceeded() const
{
    // A restricting limit is already enforced by addEnabled, so there is nothing to ask. Otherwise
    // one entry above the limit is enough; 2 and 2 against a limit of 3 do not count as exceeded.
    if (m_restricted)
        return false;
    for (const OfferDetailEntry* entry : m_entries) {
        if (entry->amount() > m_limit)
            return true;
    }
    return false;
}

bool OfferAddFlow::showCustomerList() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    // Missing settings count as 1, so the list is hidden only when the section is "0" and the
    // setting is explicitly 0.
    const int forCustomers = block ? block->addPromotionItemsForCustomers : 1;
    return !(m_sectionId == BROCHURE_SECTION && forCustomers == 0);
}

QString OfferAddFlow::menuCustomer() const
{
    if (!showCustomerList() || !m_overlay)
        return OWN_LINE;
    return m_overlay->customerID();
}

QVariantList OfferAddFlow::entryList() const
{
    return asList(m_entries);
}

QVariantList OfferAddFlow::buyEntryList() const
{
    return asList(m_buy);
}

QVariantList OfferAddFlow::getEntryList() const
{
    return asList(m_get);
}

QString OfferAddFlow::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

void OfferAddFlow::addTapped()
{
    if (!addEnabled())
        return;
    // In menu mode nothing is sent yet: the order type and customer come from the overlay, and the
    // limit question waits for overlayConfirmed.
    if (m_fromMenu) {
        emit overlayRequested();
        return;
    }
    if (softLimitExceeded()) {
        askQuantity();
        return;
    }
    send(m_ordType, OWN_LINE);
}

void OfferAddFlow::overlayConfirmed()
{
    // Checked again because the quantities or the merge state may have changed while the overlay
    // was up.
    if (!addEnabled())
        return;
    if (!m_overlay || !m_overlay->orderType()) {
        qCDebug(lcOfferAdd) << "no order type in the overlay: nothing is added";
        return;
    }
    if (softLimitExceeded()) {
        askQuantity();
        return;
    }
    sendWithOverlay();
}

void OfferAddFlow::askQuantity()
{
    OfferAddPrompts::askQuantity(this, m_language, m_total, [this] { onQuantityConfirmed(); });
}

// In the checkout the order in checkout exists and its type is the one to send to: the overlay,
// never shown there, is not asked.
void OfferAddFlow::onQuantityConfirmed()
{
    if (!addEnabled())
        return;
    if (!m_fromMenu) {
        send(m_ordType, OWN_LINE);
        return;
    }
    if (!m_overlay || !m_overlay->orderType()) {
        qCDebug(lcOfferAdd) << "no order type in the overlay: nothing is added";
        return;
    }
    const OrderTypeVO& type = *m_overlay->orderType();
    // Without m_orderTypes the question is skipped and the lines are sent at once.
    if (m_orderTypes &&
        !m_orderTypes->isOrderTypeExist(type.cmpgnNr, type.cmpgnYrNr, type.ordTyp)) {
        // The quantity alert is closed first and the next question follows after the delay. The
        // timer belongs to this object, so cancelAll in tearDown drops a question still waiting.
        AlertManager::closeAlert();
        Scheduler::current().after(NEW_ORDER_DELAY_MS, this, [this] { askNewOrder(); });
        return;
    }
    sendWithOverlay();
}

void OfferAddFlow::askNewOrder()
{
    OfferAddPrompts::askNewOrder(this, m_language, [this] {
        if (addEnabled())
            sendWithOverlay();
    });
}

void OfferAddFlow::sendWithOverlay()
{
    // The overlay is held by a QPointer and may be gone by the time an alert is answered.
    if (!m_overlay || !m_overlay->orderType())
        return;
    send(m_overlay->orderType()->ordTyp, menuCustomer());
}

QList<OfferWishlistItemVO> OfferAddFlow::selection(const QString& orderType,
                                                   const QString& customer) const
{
    QList<OfferWishlistItemVO> items;
    for (const OfferDetailEntry* entry : m_entries) {
        // Entries with no quantity, an unreadable one or a negative one are left out, so the
        // result may be empty; send then does nothing.
        if (entry->amount() <= 0)
            continue;
        OfferWishlistItemVO line;
        line.campaignNumber = entry->item().cmpgnNr;
        line.campaignYear = entry->item().cmpgnYrNr;
        line.customerId = customer;
        line.lineNr = entry->item().lineNr;
        line.orderType = orderType;
        line.quantity = entry->amount();
        items.append(line);
    }
    return items;
}

void OfferAddFlow::send(const QString& orderType, const QString& customer)
{
    const QList<OfferWishlistItemVO> items = selection(orderType, customer);
    if (items.isEmpty() || !m_pm)
        return;
    // submitOffer must stand first: with m_sent in front, a second add would short-circuit and
    // never be submitted. Once true, m_sent stays true even if a later submit returns false.
    m_sent = m_pm->submitOffer(items) || m_sent;
    trackClick(items);
}

void OfferAddFlow::trackClick(const QList<OfferWishlistItemVO>& items)
{
    OfferAddPrompts::trackAdd(m_tracker, VIEW, QStringLiteral("Offers"), m_pageName, items);
}

void OfferAddFlow::onMergeSuccess()
{
    if (m_finished)
        return;
    // The event may belong to a merge this pop-over did not send; add is then not blocked by it.
    if (m_sent) {
        m_merged = true;
        emit quantitiesChanged();
    }
    // In menu mode the pop-over stays open while the pending orders load; finish is left to a
    // later event such as SHOW_OFFER_LIST.
    if (m_fromMenu && m_pm && !m_pm->isDestroyed()) {
        m_pm->loadRepPendingOrders();
        return;
    }
    finish(true);
}

void OfferAddFlow::onMergeFailure()
{
    finish(false);
}

// A pop-over that sent nothing itself closes on the result of a merge already running, but
// says nothing was added.
void OfferAddFlow::finish(bool success)
{
    if (m_finished)
        return;
    // Set before anything else, so an event raised by the steps below cannot enter finish a second
    // time.
    m_finished = true;
    LoadingManager::hideBusyLoader();
    releasePresentationModel();
    emit quantitiesChanged();
    emit finished(success && m_sent);
}

void OfferAddFlow::releasePresentationModel()
{
    // finish and tearDown both come here; the isDestroyed check keeps the second call from
    // destroying the model again.
    if (m_pm && !m_pm->isDestroyed())
        m_pm->destroy();
}

void OfferAddFlow::tearDown()
{
    // Makes addEnabled false and finish a no-op, so a late alert answer or bus event does nothing.
    // finished is not emitted on this path.
    m_finished = true;
    Scheduler::current().cancelAll(this);
    releasePresentationModel();
    m_offerItems.clear();
    // The shared pointers are dropped before their entries are deleted through m_entries.
    m_buy.clear();
    m_get.clear();
    qDeleteAll(m_entries);
    m_entries.clear();
    emit entriesChanged();
}
