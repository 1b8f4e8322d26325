/*
 * Carries several variation rows of one pop-over from typed quantities to a single batch of order
 * lines. A quantity event on the bus renews the total, the add button's state and the published
 * total, in that order. A tap on add passes the row limit, then an overlay or the checkout's own
 * order type, and ends in send, which hands the lines to the presentation model. The merge result
 * comes back over the bus and leads to finish. Questions and overlays answer later, so their
 * handlers test addEnabled again before sending.
 */
#include "OfferVariationsFlow.h"

#include "addons/events/DemoItemsViewEvents.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/records/Records.h"
#include "core/time/Scheduler.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "OfferAddPrompts.h"
#include "offers/events/OfferEvents.h"
#include "offers/ui/renderers/OfferRowText.h"
#include "order/model/model/IPendingOrderTypes.h"
#include "order/model/model/IProdTypeLimitModel.h"
#include "shell/events/OffersModelEvent.h"
#include "shell/managers/IPageLoadTracker.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOfferVariations, "bexa.offers.variations")

namespace {
const QString BROCHURE_SECTION = QStringLiteral("0");
// The customer id of a line that belongs to no chosen customer. It has the same text as the
// brochure section id above, but the two are compared with and written to different fields.
const QString OWN_LINE = QStringLiteral("0");
const QString DEMO_TYPE = QStringLiteral("DEMO");
} // namespace

void OfferVariationsFlow::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_orderTypes = context.get<IPendingOrderTypes>();
    m_limits = context.get<IProdTypeLimitModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_language = context.get<LanguageModel>();
}

void OfferVariationsFlow::subscribe(EventBus& bus)
{
    // The total has to be renewed first, because the button's state is worked out from it and the
    // outgoing event carries it. That event has another key than the one handled here, so the
    // handler does not call itself.
    bus.on(DemoItemsViewEvents::QUANTITY_CHANGE, this, [this] {
        recount();
        setEnabledByTotal();
        raiseTotal();
    });
    bus.on(OffersModelEvent::MERGE_REP_OFFERS_SUCCESS, this, &OfferVariationsFlow::onMergeSuccess);
    bus.on(OffersModelEvent::MERGE_REP_OFFERS_FAILURE, this, [this] { finish(false); });
    // This event follows the reload of the pending orders that onMergeSuccess starts for the menu,
    // and is raised at once when that reload is refused offline.
    bus.on(OfferEvents::SHOW_OFFER_LIST, this, [this] { finish(true); });
}

const FullRepOrderingVO& OfferVariationsFlow::ordering() const
{
    // The callers get a reference, so the fallback must outlive the call; a static object does.
    static const FullRepOrderingVO none;
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    return block ? *block : none;
}

QString OfferVariationsFlow::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}

void OfferVariationsFlow::configure(const QVariantMap& data)
{
    m_fromMenu = data.value(QStringLiteral("navigationFromMainMenu")).toBool();
    m_ordType = data.value(QStringLiteral("ordType")).toString();
    m_prodType = data.value(QStringLiteral("prodType")).toString();
    const QVariant product = data.value(QStringLiteral("product"));
    // The offer can arrive as a record or as a plain map; the record reading is tried first and
    // the map is the fallback.
    QVariantMap offer = Records::toMap(product);
    if (offer.isEmpty())
        offer = product.toMap();
    m_sectionId = offer.value(QStringLiteral("offrSctnId")).toString();
    if (m_limits) {
        // The demo flag is read here, so isDemoItem must be set before configure is called.
        // Without a limit model the limit stays at 999 and unrestricted.
        const ProdTypeLimitVO limit = m_limits->getProdTypeLimitVO(m_demo ? DEMO_TYPE : m_prodType);
        m_limit = static_cast<int>(limit.prodLimit);
        m_restricted = limit.restrict != 0;
    }
    emit changed();
}

void OfferVariationsFlow::appendRow(const QString& id, bool removable, double scrollPos)
{
    const QVariantMap spec{{QStringLiteral("rowId"), id},
                           {QStringLiteral("removable"), removable},
                           {QStringLiteral("rowScroll"), scrollPos}};
    // The two lists run in parallel: index i in one is the same row as index i in the other, so
    // they must grow and shrink together. The rule stays null, and the row counts nothing, until
    // attachRow supplies it.
    m_rowSpecs.append(spec);
    m_rows.append({id, nullptr});
    emit rowsChanged();
    emit rowAdded(spec);
}

void OfferVariationsFlow::addFirstRow(double scrollPos)
{
    if (!m_rowSpecs.isEmpty())
        return;
    appendRow(QString(), false, scrollPos);
}

bool OfferVariationsFlow::addRow(double scrollPos)
{
    if (m_rowSpecs.isEmpty() || !moreRowsAllowed())
        return false;
    // Ids are not reused after a removal. The first added row is "0", the next "1"; with "0"
    // removed, the next one is "2", so a late call for an old id cannot hit a new row.
    appendRow(QString::number(m_nextId++), true, scrollPos);
    return true;
}

void OfferVariationsFlow::attachRow(const QString& id, VariationsGroupRule* rule)
{
    for (Row& row : m_rows) {
        if (row.id == id)
            row.rule = rule;
    }
    // Refreshes the total alone; the add button's state is renewed by the next quantity event or
    // removal.
    recount();
}

// The first row has no id and stays.
void OfferVariationsFlow::removeRow(const QString& id)
{
    if (id.isEmpty())
        return;
    // Starts at 1 because index 0 is the fixed first row.
    for (qsizetype i = 1; i < m_rows.size(); ++i) {
        if (m_rows.at(i).id != id)
            continue;
        m_rows.removeAt(i);
        m_rowSpecs.removeAt(i);
        emit rowsChanged();
        // The index is the position the row had before it went: in the rows "", "0", "1", removing
        // "1" reports 2.
        emit rowRemoved(int(i));
        recount();
        raiseTotal();
        setEnabledByTotal();
        return;
    }
}

void OfferVariationsFlow::recount()
{
    m_total = 0;
    for (const Row& row : std::as_const(m_rows)) {
        // The pointer turns null by itself when the group object is destroyed, so such a row adds
        // nothing. Quantities 2 and 3 beside an empty row give 5.
        if (row.rule)
            m_total += row.rule->quantity();
    }
    emit quantitiesChanged();
}

void OfferVariationsFlow::setEnabledByTotal()
{
    // Reaching the required quantity is enough: with 3 required, a total of 2 leaves add off and 3
    // turns it on.
    m_enabled = m_total >= m_required;
    emit quantitiesChanged();
}

void OfferVariationsFlow::raiseTotal()
{
    if (bus())
        bus()->dispatch(DemoItemsViewEvents(DemoItemsViewEvents::TOTAL_QUANTITY_CHANGE, m_total));
}

bool OfferVariationsFlow::addEnabled() const
{
    return m_enabled && !m_merged && !m_finished;
}

bool OfferVariationsFlow::showCustomerList() const
{
    // The list is hidden when both hold: the offer is in the brochure section and the setting is
    // 0. Either one alone leaves it shown.
    return !(m_sectionId == BROCHURE_SECTION && ordering().addPromotionItemsForCustomers == 0);
}

bool OfferVariationsFlow::anyOverLimit() const
{
    for (const Row& row : m_rows) {
        // The limit applies to a single row, not to the total. With a limit of 10, rows of 6 and 7
        // pass although they sum to 13, a row of exactly 10 passes too, and a row of 11 does not.
        if (row.rule && row.rule->quantity() > m_limit)
            return true;
    }
    return false;
}

void OfferVariationsFlow::addTapped()
{
    if (!addEnabled())
        return;
    if (!anyOverLimit()) {
        goAhead();
        return;
    }
    if (m_restricted) {
        // Turning the button off needs no further state: the next quantity event or removal runs
        // setEnabledByTotal, which can turn it on again.
        m_enabled = false;
        emit quantitiesChanged();
        return;
    }
    askQuantity();
}

// With the quantities accepted: the menu's overlay, the demo item's customer, or the order in
// checkout.
void OfferVariationsFlow::goAhead()
{
    if (m_fromMenu) {
        // From the menu nothing is sent at this point. The overlay's confirmation does that later,
        // and with the overlay switched off the pop-over just closes and reports nothing added.
        if (m_overlayVisible)
            emit overlayRequested();
        else
            finish(false);
        return;
    }
    if (m_demo && ordering().addDemoItemsForCustomers != 0) {
        emit customerOverlayRequested();
        return;
    }
    send(m_ordType, OWN_LINE);
}

void OfferVariationsFlow::askQuantity()
{
    OfferAddPrompts::askQuantity(this, m_language, m_total, [this] { onQuantityConfirmed(); });
}

// Inside the checkout the order in checkout is the target: nothing is looked up there, so the
// selected pending order never changes mid-checkout.
void OfferVariationsFlow::onQuantityConfirmed()
{
    // The question stayed open for a while, and a merge result may have closed the sequence in the
    // meantime.
    if (!addEnabled())
        return;
    if (!m_fromMenu) {
        goAhead();
        return;
    }
    if (!m_overlay || !m_overlay->orderType()) {
        qCInfo(lcOfferVariations) << "no order type to add to: nothing is added";
        return;
    }
    const OrderTypeVO& type = *m_overlay->orderType();
    // With no order type model to ask, the order is taken as existing and the sequence goes on.
    if (m_orderTypes &&
        !m_orderTypes->isOrderTypeExist(type.cmpgnNr, type.cmpgnYrNr, type.ordTyp)) {
        // The answered alert is closed before the next question is scheduled. The timer belongs to
        // this object, so tearDown can cancel it.
        AlertManager::closeAlert();
        Scheduler::current().after(NEW_ORDER_DELAY_MS, this, [this] { askNewOrder(); });
        return;
    }
    goAhead();
}

void OfferVariationsFlow::askNewOrder()
{
    OfferAddPrompts::askNewOrder(this, m_language, [this] {
        // A yes goes straight to sending with the overlay's order type, without the confirmation
        // overlay that goAhead would request.
        if (addEnabled())
            sendWithOverlay();
    });
}

void OfferVariationsFlow::overlayConfirmed()
{
    if (addEnabled())
        sendWithOverlay();
}

void OfferVariationsFlow::customerConfirmed()
{
    // Put away before the checks, so the overlay goes even when nothing can be sent any more.
    emit customerOverlayDismissed();
    if (addEnabled() && m_customerOverlay)
        send(m_ordType, m_customerOverlay->customerID());
}

// The menu's add: the overlay's order type, and its customer unless brochure offers go
// without one in this market.
QString OfferVariationsFlow::priceText(const QVariant& amount) const
{
    return Utils::getLocaleCurrency(OfferRowText::money(amount));
}

bool OfferVariationsFlow::sendWithOverlay()
{
    if (!m_overlay || !m_overlay->orderType()) {
        qCInfo(lcOfferVariations) << "no order type to add to: nothing is added";
        return false;
    }
    const QString customer = showCustomerList() ? m_overlay->customerID() : OWN_LINE;
    send(m_overlay->orderType()->ordTyp, customer);
    return true;
}

QList<OfferWishlistItemVO> OfferVariationsFlow::selection(const QString& orderType,
                                                          const QString& customer) const
{
    QList<OfferWishlistItemVO> items;
    for (const Row& row : m_rows) {
        // Rows without a group or with quantity 0 give no line: quantities 2, 0 and 1 become two
        // lines.
        if (!row.rule || row.rule->quantity() <= 0)
            continue;
        const QVariantMap item = row.rule->selectedItem();
        OfferWishlistItemVO line;
        line.campaignNumber = item.value(QStringLiteral("cmpgnNr")).toDouble();
        line.campaignYear = item.value(QStringLiteral("cmpgnYrNr")).toDouble();
        line.lineNr = item.value(QStringLiteral("lineNr")).toString();
        line.quantity = row.rule->quantity();
        line.orderType = orderType;
        line.customerId = customer;
        items.append(line);
    }
    return items;
}

void OfferVariationsFlow::send(const QString& orderType, const QString& customer)
{
    const QList<OfferWishlistItemVO> items = selection(orderType, customer);
    if (items.isEmpty() || !m_pm)
        return;
    // The call stands on the left of the "or" on purpose: with m_sent first, a second add would be
    // skipped by short-circuiting. An earlier success is kept when a later call sends nothing.
    m_sent = m_pm->submitOffer(items) || m_sent;
    trackClick(items);
}

void OfferVariationsFlow::trackClick(const QList<OfferWishlistItemVO>& items)
{
    OfferAddPrompts::trackAdd(
        m_tracker, m_demo ? QStringLiteral("DemoItemsView") : QStringLiteral("OffersView"),
        m_demo ? QStringLiteral("DemoItems") : QStringLiteral("Offers"), PAGE_NAME, items);
}

void OfferVariationsFlow::onMergeSuccess()
{
    if (m_finished)
        return;
    // The success event can belong to a merge started elsewhere. Add is locked only when this
    // pop-over sent something itself.
    if (m_sent) {
        m_merged = true;
        emit quantitiesChanged();
    }
    if (m_fromMenu && m_pm && !m_pm->isDestroyed()) {
        // The sequence is not over yet: the reload's answer returns as SHOW_OFFER_LIST and calls
        // finish.
        m_pm->loadRepPendingOrders();
        return;
    }
    finish(true);
}

// Once per pop-over: later answers of the same reload are ignored. A pop-over that sent nothing
// itself closes on the result of a merge already running, but says nothing was added.
void OfferVariationsFlow::finish(bool success)
{
    if (m_finished)
        return;
    // Set before the signals and the release below, so a call that comes back in through them
    // returns at the guard.
    m_finished = true;
    emit customerOverlayDismissed();
    LoadingManager::hideBusyLoader();
    releasePresentationModel();
    emit quantitiesChanged();
    emit finished(success && m_sent);
}

void OfferVariationsFlow::releasePresentationModel()
{
    if (m_pm && !m_pm->isDestroyed())
        m_pm->destroy();
}

void OfferVariationsFlow::tearDown()
{
    // Marks the sequence as over without emitting finished, so late bus answers and addEnabled
    // both stop here. The cancelled timers include a new-order question still waiting for its
    // delay.
    m_finished = true;
    Scheduler::current().cancelAll(this);
    releasePresentationModel();
    m_rows.clear();
    m_rowSpecs.clear();
    emit rowsChanged();
}
