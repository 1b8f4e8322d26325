/*
 * Drives the brochure packs screen by joining the app's models, the event bus, the alerts and the
 * navigation to the counting rules kept in m_step. A visit is set up by configure() and filled by
 * activate(), either from packs already loaded or through a fetch whose result comes back as an
 * event. A send leaves in send() and its figures wait in m_sent until the merge event arrives, so
 * the order's record and the header count change after success and not at the tap. wire() and
 * configure() have to run before activate(), because the rows depend on the models and the
 * decisions on the settings.
 */
#include "BrochurePacksPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "core/records/Records.h"
#include "core/utils/MarketDigits.h"
#include "offers/model/IBrochurePacks.h"
#include "order/model/model/IBrochurePackBooking.h"
#include "order/model/model/vo/ProdTypeLimitVO.h"
#include "order/model/model/vo/RepPendingOrderDetailVO.h"
#include "shell/events/OffersModelEvent.h"

#include <QPointer>

void BrochurePacksPM::wire(Context& context)
{
    AddOnStepPM::wire(context);
    // Both pointers are tested before each use, so a null one leaves the list empty or skips the
    // booking.
    m_packs = context.get<IBrochurePacks>();
    m_booking = context.get<IBrochurePackBooking>();
}

void BrochurePacksPM::subscribe(EventBus& bus)
{
    bus.on(OffersModelEvent::GET_BROCHURE_PACKS_SUCCESS, this, &BrochurePacksPM::onPacksLoaded);
    bus.on(OffersModelEvent::GET_BROCHURE_PACKS_FAILURE, this, &BrochurePacksPM::onPacksFailed);
    // The merge handlers receive nothing that says whose merge ended; they look at m_sent for
    // that.
    bus.on(OffersModelEvent::MERGE_REP_OFFERS_SUCCESS, this, &BrochurePacksPM::onMergeSucceeded);
    bus.on(OffersModelEvent::MERGE_REP_OFFERS_FAILURE, this, &BrochurePacksPM::onMergeFailed);
}

void BrochurePacksPM::tearDown()
{
    // With m_sent dropped as well, a merge result handled after this point finds nothing to book.
    m_rows.clear();
    m_sent.reset();
}

void BrochurePacksPM::configure(const QVariantMap& navigation)
{
    AddOnStepPM::configure(navigation);
    const ProdTypeLimitVO limit = limitOf(QStringLiteral("BRCH"));
    m_settings.minPacksRequired = ordering().minPacksRequired;
    m_settings.prodLimit = int(limit.prodLimit);
    m_settings.restrict = limit.restrict != 0;
    m_settings.outsideFlow = m_outsideFlow;
    m_settings.marketCode = marketCode();
    m_settings.orderType = m_orderType;
    // A new step drops the quantities and figures of an earlier configure(), so the order's count
    // has to be set after this line and not before it.
    m_step = BrochurePacksStep(m_settings);
    m_step.setOrderPackCount(orderPackCount());
    // Read back from the step, which has cut the record's double to an int.
    m_headerCount = m_step.orderPackCount();
    emit configured();
    emit countsChanged();
}

QString BrochurePacksPM::pageName() const
{
    return m_outsideFlow ? QStringLiteral("Orders:Summary:OrderBrochurePacks")
                         : QStringLiteral("Orders:OrderBrochurePacks");
}

QString BrochurePacksPM::headerText() const
{
    // m_headerCount moves in configure() and after a successful merge, not while typing: with 2
    // packs in the order and 3 typed, the text still says 2.
    return text(QStringLiteral("chk_bp_page_header"))
        .replace(QStringLiteral("{bpAdded}"), MarketDigits::of(QString::number(m_headerCount)))
        .replace(QStringLiteral("{bpMustAdd}"),
                 MarketDigits::of(QString::number(m_settings.minPacksRequired)));
}

double BrochurePacksPM::orderPackCount() const
{
    // No detail record counts as an order without packs, which lets the rows start from their
    // defaults.
    const RepPendingOrderDetailVO* record = detail();
    return record ? record->brchPckCount : 0;
}

void BrochurePacksPM::activate()
{
    // With the packs loaded, each activation rebuilds the rows, which puts typed quantities back
    // to their starting values.
    if (m_appConfig && m_appConfig->isBrochurePacksLoaded) {
        showBrochurePacks();
        return;
    }
    getBrochurePacks();
}

void BrochurePacksPM::getBrochurePacks()
{
    if (!isOnline()) {
        showNoConnection();
        return;
    }
    if (!m_packs)
        return;
    // The loader goes up after the last early return because the success or failure handler takes
    // it down; raised earlier, it would stay up with no request running.
    LoadingManager::showBusyLoader();
    m_packs->getBrochurePacks();
}

bool BrochurePacksPM::submitOffer(const QList<OfferWishlistItemVO>& items)
{
    return submit(items, SUBMIT_TAG);
}

void BrochurePacksPM::onPacksLoaded()
{
    // The flag is kept twice: in memory, where activate() reads it, and in the persistent store.
    if (m_appConfig)
        m_appConfig->isBrochurePacksLoaded = true;
    PersistenceModel::setValue(IS_BROCHURE_PACKS_LOADED, true);
    showBrochurePacks();
    LoadingManager::hideBusyLoader();
}

void BrochurePacksPM::onPacksFailed()
{
    // The screen's rows and the step's rows are emptied together, so a tap cannot send packs that
    // are no longer listed.
    m_rows.clear();
    m_step.setRows({}, {});
    m_emptyShown = !m_packs || m_packs->brochurePacks().isEmpty();
    m_contentShown = true;
    LoadingManager::hideBusyLoader();
    emit rowsChanged();
    emit countsChanged();
}

void BrochurePacksPM::showBrochurePacks()
{
    const std::optional<RepPendingOrderVO> order = selectedOrder();
    QList<BrochurePackVO> listed;
    QList<int> quantities;
    m_rows.clear();
    // Called before the list is read, so that the rows are built from the state this call leaves
    // behind.
    if (m_packs)
        m_packs->getPacksData();
    const QList<BrochurePackVO> packs =
        m_packs ? m_packs->brochurePacks() : QList<BrochurePackVO>();
    for (BrochurePackVO pack : packs) {
        // Without a selected order no pack passes, and the list ends up empty.
        if (!order || !BrochurePacksStep::isOrdersCampaign(pack, order->cmpgnNr, order->cmpgnYrNr))
            continue;
        // When the booking model reports this line number, the default is cleared before the row
        // is built, so the row's map and its starting quantity both work from 0.
        if (pack.defaultValue > 0 && m_booking && m_booking->isBrochurePacksExis(pack.lineNr))
            pack.defaultValue = 0;
        const int start = BrochurePacksStep::startingQuantity(pack, orderPackCount());
        // The three lists grow together, so a row index means the same pack on the screen and in
        // m_step.
        listed.append(pack);
        quantities.append(start);
        QVariantMap row = Records::toMap(QVariant::fromValue(pack));
        row.insert(QStringLiteral("startQuantity"), QString::number(start));
        m_rows.append(row);
    }
    m_step.setRows(listed, quantities);
    m_emptyShown = packs.isEmpty() || listed.isEmpty();
    m_contentShown = true;
    emit rowsChanged();
    emit countsChanged();
}

void BrochurePacksPM::quantityChanged(int row, const QString& value)
{
    if (m_step.rowCount() == 0)
        return;
    m_step.setQuantity(row, BrochurePacksStep::quantityOf(value));
    emit countsChanged();
}

void BrochurePacksPM::buttonTapped()
{
    // The step is asked again at the tap, so a tap that arrives after the button was disabled does
    // nothing.
    if (!m_step.buttonEnabled())
        return;
    if (m_step.buttonAction() == BrochurePacksStep::Action::Continue)
        continueTapped();
    else
        addTapped();
}

void BrochurePacksPM::continueTapped()
{
    // Nothing is entered on this path, so the check compares the packs already in the order with
    // the minimum: with 2 required, 1 held prompts and 2 held goes on.
    if (m_step.continuePrompt() == BrochurePacksStep::Prompt::Minimum) {
        showMinimumAlert(false);
        return;
    }
    nextStep();
}

void BrochurePacksPM::addTapped()
{
    switch (m_step.addPrompt()) {
    case BrochurePacksStep::Prompt::Minimum:
        showMinimumAlert(true);
        return;
    case BrochurePacksStep::Prompt::Quantity:
        showQuantityAlert();
        return;
    case BrochurePacksStep::Prompt::None:
        send();
    }
}

// Ok stays; Cancel goes on without sending from Continue, and sends from the add.
void BrochurePacksPM::showMinimumAlert(bool sendOnCancel)
{
    // The alert may be answered after this screen is gone; the guarded pointer is then null and
    // the callback does nothing.
    QPointer<BrochurePacksPM> self(this);
    auto cancel = [self, sendOnCancel] {
        if (!self)
            return;
        if (sendOnCancel) {
            self->send();
            return;
        }
        self->mark(self->m_step.addedPacks());
        self->nextStep();
    };
    AlertManager::showAlert(
        text(QStringLiteral("mdqr_err_body"))
            .replace(QStringLiteral("{minPacksRequired}"),
                     MarketDigits::of(QString::number(m_settings.minPacksRequired))),
        text(QStringLiteral("mdqr_err_header")), text(QStringLiteral("mdqr_btn_err_confirm")), {},
        true, {}, true, text(QStringLiteral("mdqr_btn_err_cancel")), cancel);
}

// Confirm is the sending button here, the reverse of the minimum alert, so the callback is passed
// as the confirm action and cancel has none. The number shown is the sum of the typed rows,
// without the packs the order already held.
void BrochurePacksPM::showQuantityAlert()
{
    QPointer<BrochurePacksPM> self(this);
    AlertManager::showAlert(
        text(QStringLiteral("mdqr_body"))
            .replace(QStringLiteral("{qtyAdded}"),
                     MarketDigits::of(QString::number(m_step.currentlyAdded()))),
        text(QStringLiteral("mdqr_header")), text(QStringLiteral("mdqr_btn_confirm")),
        [self] {
            if (self)
                self->send();
        },
        true, {}, true, text(QStringLiteral("mdqr_btn_err_cancel")));
}

// The send's figures wait for its merge's success; the click is recorded whatever happens.
void BrochurePacksPM::send()
{
    const BrochurePacksStep::Send prepared = m_step.prepareSend();
    // The figures are stored when the submit returned true; a refused one adds nothing for the
    // merge handlers to book.
    if (submitOffer(prepared.lines))
        m_sent = prepared;
    track(QStringLiteral("BrochurePacksView"),
          {{QStringLiteral("viewPageName"), pageName()},
           {QStringLiteral("nameofTypeAdded"), QStringLiteral("BrochurePacks")},
           {QStringLiteral("linkName"),
            QStringLiteral("OrderSummary:ContinueCheckout:BrochurePacks:Added")},
           {QStringLiteral("products"), prepared.products}});
}

void BrochurePacksPM::nextStep()
{
    const FullRepOrderingVO& settings = ordering();
    const std::optional<RepPendingOrderVO> order = selectedOrder();
    // The selected order's own type wins, and m_orderType stands in when no order is selected.
    const QString orderType = order ? order->orderTyp : m_orderType;
    if (settings.showDemoItemsInOrdflow == 1) {
        const bool offersList =
            AppConstants::supportFullRepOrd && settings.supportDemoBrochure == 0;
        push(offersList ? QStringLiteral("DemoOffersListView")
                        : QStringLiteral("DemoBrochureListView"),
             {{QStringLiteral("showSteps"), true},
              {QStringLiteral("orderType"), orderType},
              {QStringLiteral("fromOutsideFlow"), false}});
        trackContinue(QStringLiteral("ADD DEMO ITEMS"));
        return;
    }
    push(QStringLiteral("OffersView"), {{QStringLiteral("showSteps"), true},
                                        {QStringLiteral("navigationFromMenu"), false},
                                        {QStringLiteral("orderType"), orderType},
                                        {QStringLiteral("fromOutsideFlow"), false}});
    trackContinue(QStringLiteral("SEE ELIGIBLE OFFERS"));
}

void BrochurePacksPM::mark(int figure) const
{
    // The flag is set here but not cleared, so a later call with a lower figure leaves an earlier
    // mark in place.
    if (m_step.marks(figure))
        markEntry([](RepPendingOrderVO& entry) { entry.isBrchPckCheck = true; });
}

void BrochurePacksPM::backTapped()
{
    // This figure is 0 until a send is booked and then includes the packs held before. With 2
    // required and 1 held, adding 1 gives 2 and marks the entry, while leaving without a send
    // gives 0 and does not.
    mark(m_step.addedToOrder());
    pop({{QStringLiteral("bckFrmChkOut"), true}});
}

void BrochurePacksPM::onMergeSucceeded()
{
    LoadingManager::hideBusyLoader();
    // A merge this screen did not send ends here, with the loader hidden and no figure touched.
    if (!m_sent)
        return;
    // The copy is taken and m_sent emptied before anything is booked, so a second success event
    // cannot book the same send again.
    const BrochurePacksStep::Send sent = *m_sent;
    m_sent.reset();
    mark(m_step.addedPacks());
    m_step.commitSend(sent);
    if (m_booking) {
        for (auto it = sent.packItems.cbegin(); it != sent.packItems.cend(); ++it)
            m_booking->setBrochurePackItem(it.key(), it.value().toInt());
    }
    m_headerCount = m_step.addedPacks();
    // commitSend() has just stored this figure as a new total, so it replaces the record's count
    // and is not added to it.
    if (RepPendingOrderDetailVO* record = detail())
        record->brchPckCount = m_step.addedToOrder();
    // The typed packs are now part of the order's count and would otherwise count twice: 2 held
    // and 3 typed become 5, and the total would read 8.
    m_step.clearQuantities();
    emit quantitiesReset();
    emit countsChanged();
    // The push releases this screen, so it comes last.
    if (m_outsideFlow) {
        emit bandRequested(text(QStringLiteral("chk_items_added"))
                               .replace(QStringLiteral("{itemsAdded}"),
                                        MarketDigits::of(QString::number(sent.itemsAdded))));
        return;
    }
    nextStep();
}

void BrochurePacksPM::onMergeFailed()
{
    LoadingManager::hideBusyLoader();
    // The typed quantities stay, so the same packs can be sent again, while the dropped figures
    // cannot be booked by a later merge.
    m_sent.reset();
}
