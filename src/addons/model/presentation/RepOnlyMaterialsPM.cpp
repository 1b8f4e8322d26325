/*
 * Runs the sales tools step: a tab choice leads to a delayed database read, then to a delayed
 * display of the rows that fit the selected order. Quantities typed into those rows live in a
 * SalesToolsStep object, which decides what the button does and builds the lines to submit. That
 * object is rebuilt from the shared settings for each tab shown, so anything that must survive a
 * tab change has to be in the settings. A submission is finished by the merge events, which update
 * the order's count and then either show a message or move on to shipping.
 */
#include "RepOnlyMaterialsPM.h"

#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "order/model/model/vo/ProdTypeLimitVO.h"
#include "order/model/model/vo/RepPendingOrderDetailVO.h"
#include "shell/events/OffersModelEvent.h"

#include <QPointer>

namespace {
const QString SELECT_TAB_ROWS = QStringLiteral(
    "SELECT * FROM RepItemVO_Tbl WHERE prodTyp = @prodTyp AND forSaleInd = @forSaleInd;");
}

void RepOnlyMaterialsPM::wire(Context& context)
{
    AddOnStepPM::wire(context);
    m_native = context.get<NativeLocalDataModel>();
}

void RepOnlyMaterialsPM::subscribe(EventBus& bus)
{
    bus.on(OffersModelEvent::MERGE_REP_OFFERS_SUCCESS, this, &RepOnlyMaterialsPM::onMergeSucceeded);
    bus.on(OffersModelEvent::MERGE_REP_OFFERS_FAILURE, this, &RepOnlyMaterialsPM::onMergeFailed);
}

void RepOnlyMaterialsPM::tearDown()
{
    // The tab read ends with the overlay it opened; dropped here, it would leave it up for good.
    if (Scheduler::current().isPending(m_timer))
        LoadingManager::hideBusyLoader();
    Scheduler::current().cancel(m_timer);
    m_step.setRows({});
}

void RepOnlyMaterialsPM::configure(const QVariantMap& navigation)
{
    AddOnStepPM::configure(navigation);
    const FullRepOrderingVO& settings = ordering();
    m_tabs = SalesToolsStep::tabs(marketCode(), {settings.enableStationery, settings.enableSamples,
                                                 settings.enableSalesAids});
    m_settings.outsideFlow = m_outsideFlow;
    m_settings.orderType = m_orderType;
    const RepPendingOrderDetailVO* record = detail();
    // Without an order detail record the count starts at 0. The settings must be filled before the
    // step object is built from them on the next line.
    m_settings.repOnlyMatCount = record ? record->repOnlyMatCount : 0;
    m_step = SalesToolsStep(m_settings);
    emit configured();
    emit countsChanged();
}

QString RepOnlyMaterialsPM::stepCounterText() const
{
    const FullRepOrderingVO& settings = ordering();
    // With demo items and brochure packs both in the flow this is step 4; without one of them it
    // is 3, and without both 2.
    int step = settings.showDemoItemsInOrdflow == 1 ? 4 : 3;
    if (settings.ordFlowOffersShowBrochurePacks == 0)
        --step;
    return stepCounter(step);
}

QString RepOnlyMaterialsPM::pageName() const
{
    return m_outsideFlow ? QStringLiteral("Orders:Summary:OrderSalesTools")
                         : QStringLiteral("Orders:OrderSalesTools");
}

QVariantList RepOnlyMaterialsPM::tabs() const
{
    QVariantList list;
    for (const SalesToolsStep::Tab& tab : m_tabs)
        list.append(QVariantMap{{QStringLiteral("label"), text(tab.textKey)},
                                {QStringLiteral("key"), tab.key}});
    return list;
}

QString RepOnlyMaterialsPM::selectedKey() const
{
    // An index outside the tab list, such as the -1 used when there are no tabs, gives an empty
    // key, which readRows takes as nothing to query.
    return m_selected >= 0 && m_selected < int(m_tabs.size()) ? m_tabs.at(m_selected).key
                                                              : QString();
}

void RepOnlyMaterialsPM::activate()
{
    // With no tabs there is no strip to announce a choice, so the announcement is made here with
    // -1. It runs the normal path, ending in the empty text and a closed overlay.
    if (m_tabs.isEmpty()) {
        tabAnnounced(-1);
        return;
    }
    emit selectTab(0);
}

// The strip may still announce its tab after the screen has been left: nothing is read then.
void RepOnlyMaterialsPM::tabAnnounced(int index)
{
    if (isDestroyed())
        return;
    m_selected = index;
    LoadingManager::showBusyLoader();
    // A quick second tab choice drops the first one's pending read or display, so rows of the
    // earlier tab can't appear under the later one.
    Scheduler::current().cancel(m_timer);
    m_timer = Scheduler::current().after(LOAD_DELAY_MS, this, [this] { readRows(); });
}

// Every row of the tab's product type for sale, the values bound; a failed read is no row.
void RepOnlyMaterialsPM::readRows()
{
    QVariantList read;
    const QString key = selectedKey();
    if (m_native && !key.isEmpty()) {
        const SqlResult result =
            m_native->getItemsByQuery(SELECT_TAB_ROWS, {{QStringLiteral("@prodTyp"), key},
                                                        {QStringLiteral("@forSaleInd"), "Y"}});
        if (result.ok)
            read = result.data;
    }
    // The limit is read again for each tab and stored in the settings before showRows builds the
    // step object from them.
    const ProdTypeLimitVO limit = limitOf(QStringLiteral("OTSLS"));
    m_settings.prodLimit = int(limit.prodLimit);
    m_settings.restrict = limit.restrict != 0;
    // The display is a second timer step; the rows are captured by value because the local list is
    // gone by then.
    m_timer = Scheduler::current().after(LOAD_DELAY_MS, this, [this, read] { showRows(read); });
}

void RepOnlyMaterialsPM::showRows(const QVariantList& read)
{
    const std::optional<RepPendingOrderVO> order = selectedOrder();
    QVariantList listed;
    for (const QVariant& value : read) {
        QVariantMap row = value.toMap();
        // Without a selected order no row can be matched to a campaign, so the list stays empty
        // and the empty text shows.
        if (!order || !SalesToolsStep::isListed(row, order->cmpgnNr, order->cmpgnYrNr.toDouble()))
            continue;
        row.insert(QStringLiteral("priceText"),
                   priceText(row.value(QStringLiteral("brchrPrcAmt"))));
        listed.append(row);
    }
    // Replacing the step object also drops the quantities entered on the previous tab.
    m_step = SalesToolsStep(m_settings);
    m_step.setRows(listed);
    m_emptyShown = listed.isEmpty();
    m_emptyKey = SalesToolsStep::emptyTextKey(selectedKey(), marketCode());
    LoadingManager::hideBusyLoader();
    emit rowsChanged();
    emit countsChanged();
}

void RepOnlyMaterialsPM::quantityChanged(int row, const QString& value)
{
    bool ok = false;
    const int quantity = value.trimmed().toInt(&ok);
    // Text that is no number counts as 0, so clearing a field removes its earlier quantity.
    m_step.setQuantity(row, ok ? quantity : 0);
    emit countsChanged();
}

void RepOnlyMaterialsPM::markVisited() const
{
    markEntry([](RepPendingOrderVO& entry) { entry.isROMatCheck = true; });
}

void RepOnlyMaterialsPM::buttonTapped()
{
    if (!m_step.buttonEnabled())
        return;
    // The step is marked before the action is chosen, so even a blocked tap or a cancelled
    // confirmation leaves it visited.
    markVisited();
    switch (m_step.action()) {
    case SalesToolsStep::Action::NextStep:
        push(QStringLiteral("ShippingView"), {{QStringLiteral("showSteps"), true}});
        return;
    case SalesToolsStep::Action::Blocked:
        return;
    case SalesToolsStep::Action::Add:
        askCustomerOrAdd();
        return;
    case SalesToolsStep::Action::Confirm:
        // Only the confirm case leaves the switch and reaches the alert; the other cases return.
        break;
    }
    // The alert can outlive the screen, so its callback checks that the screen still exists.
    QPointer<RepOnlyMaterialsPM> self(this);
    AlertManager::showAlert(
        withFirst(text(QStringLiteral("mdqr_body")), QStringLiteral("{qtyAdded}"),
                  MarketDigits::of(QString::number(m_step.enteredTotal()))),
        text(QStringLiteral("mdqr_header")), text(QStringLiteral("mdqr_btn_confirm")),
        [self] {
            if (self)
                self->askCustomerOrAdd();
        },
        true, {}, true, text(QStringLiteral("mdqr_btn_err_cancel")));
}

void RepOnlyMaterialsPM::askCustomerOrAdd()
{
    if (ordering().addSalesToolsItemsForCustomers != 0) {
        // The flow pauses here until customerConfirmed is called with the choice; nothing has been
        // submitted yet.
        emit customerOverlayRequested();
        return;
    }
    add(QStringLiteral("0"));
}

void RepOnlyMaterialsPM::customerConfirmed(const QString& customerId)
{
    // An empty choice falls back to customer "0", the same value used when no customer is asked
    // for.
    add(customerId.isEmpty() ? QStringLiteral("0") : customerId);
}

// The click is recorded also when nothing goes out.
void RepOnlyMaterialsPM::add(const QString& customerId)
{
    const QList<OfferWishlistItemVO> lines = m_step.lines(customerId);
    if (lines.isEmpty())
        return;
    // The total is kept now because the quantities are cleared on success, before the message that
    // shows it is built.
    m_sentTotal = m_step.enteredTotal();
    m_awaiting = submitRepOnlyMaterials(lines);
    track(QStringLiteral("RepOnlyMaterialsView"),
          {{QStringLiteral("viewPageName"), pageName()},
           {QStringLiteral("linkName"),
            QStringLiteral("OrderSummary:ContinueCheckout:RepMaterials:Added")},
           {QStringLiteral("products"), m_step.products()}});
}

bool RepOnlyMaterialsPM::submitRepOnlyMaterials(const QList<OfferWishlistItemVO>& items)
{
    return submit(items, SUBMIT_TAG);
}

void RepOnlyMaterialsPM::onMergeSucceeded()
{
    LoadingManager::hideBusyLoader();
    // A merge sent elsewhere must not change this screen's count or quantities, so only the
    // overlay is handled for it.
    if (!m_awaiting)
        return;
    m_awaiting = false;
    // The new count is taken before the quantities are cleared, and it goes into the settings as
    // well as the order detail. Otherwise the next tab's step object would start from the old
    // count.
    m_settings.repOnlyMatCount = m_step.newSalesToolCount();
    m_step.commitAdd();
    if (RepPendingOrderDetailVO* record = detail())
        record->repOnlyMatCount = m_settings.repOnlyMatCount;
    m_step.clearQuantities();
    emit quantitiesReset();
    emit countsChanged();
    // The push releases this screen, so it comes last.
    if (m_outsideFlow) {
        emit bandRequested(withFirst(text(QStringLiteral("chk_items_added")),
                                     QStringLiteral("{itemsAdded}"),
                                     MarketDigits::of(QString::number(m_sentTotal))));
        return;
    }
    push(QStringLiteral("ShippingView"), {{QStringLiteral("showSteps"), true}});
}

void RepOnlyMaterialsPM::onMergeFailed()
{
    LoadingManager::hideBusyLoader();
    // Entered quantities are left in place after a failure, so the same add can be tried again.
    m_awaiting = false;
}

void RepOnlyMaterialsPM::backTapped()
{
    markVisited();
    pop({{QStringLiteral("bckFrmChkOut"), true}});
}
