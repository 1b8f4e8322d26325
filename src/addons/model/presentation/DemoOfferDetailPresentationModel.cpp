/*
 * Drives the pop-over for a demo offer with one item, from typed quantity to submitted order line.
 * Each edit updates the quantity and the add button; a tap then either submits at once or waits
 * for a confirmation. The merge result comes back later over the event bus, where a flag set at
 * submission tells this pop-over's own merge from one sent elsewhere.
 */
#include "DemoOfferDetailPresentationModel.h"

#include "addons/events/DemoItemsViewEvents.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/records/Records.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "DemoItemsStep.h"
#include "order/model/model/vo/ProdTypeLimitVO.h"
#include "shell/events/OffersModelEvent.h"

#include <QPointer>
#include <QVariantList>

void DemoOfferDetailPresentationModel::wire(Context& context)
{
    AddOnStepPM::wire(context);
    // The limit and its restrict flag are read once here and kept for the life of the pop-over.
    const ProdTypeLimitVO limit = limitOf(QStringLiteral("DEMO"));
    m_limit = int(limit.prodLimit);
    m_restrict = limit.restrict != 0;
}

void DemoOfferDetailPresentationModel::subscribe(EventBus& bus)
{
    bus.on(OffersModelEvent::MERGE_REP_OFFERS_SUCCESS, this,
           &DemoOfferDetailPresentationModel::onMergeSucceeded);
    bus.on(OffersModelEvent::MERGE_REP_OFFERS_FAILURE, this,
           &DemoOfferDetailPresentationModel::onMergeFailed);
}

void DemoOfferDetailPresentationModel::setDemoDetail(const QVariantMap& detail)
{
    m_detail = detail;
    emit detailChanged();
}

QVariantMap DemoOfferDetailPresentationModel::firstItem() const
{
    // An offer without items gives an empty map, so the price and campaign texts are then built
    // from empty values.
    const QVariantList items = m_detail.value(QStringLiteral("offerItems")).toList();
    if (items.isEmpty())
        return {};
    const QVariantMap record = Records::toMap(items.first());
    return record.isEmpty() ? items.first().toMap() : record;
}

QString DemoOfferDetailPresentationModel::priceText() const
{
    return AddOnStepPM::priceText(firstItem().value(QStringLiteral("offrItemPrcAmt")));
}

QString DemoOfferDetailPresentationModel::campaignText() const
{
    const QVariantMap item = firstItem();
    return text(QStringLiteral("brochure_label_campaign")) +
           item.value(QStringLiteral("cmpgnNr")).toString() + QStringLiteral(" - ") +
           item.value(QStringLiteral("cmpgnYrNr")).toString();
}

void DemoOfferDetailPresentationModel::quantityEdited(const QString& value)
{
    bool ok = false;
    const int quantity = value.trimmed().toInt(&ok);
    // Unreadable or negative input leaves the last accepted quantity and the button state as they
    // were.
    if (ok && quantity >= 0) {
        m_value = std::min(quantity, 999);
        m_addEnabled = DemoItemsStep::addEnabled(m_value, m_required, m_limit, m_restrict);
        emit quantityChanged();
    }
    // The raw text is sent, not the stored number: "1200" stores 999 here but listeners receive
    // "1200". Unreadable text is sent too.
    if (bus())
        bus()->dispatch(DemoItemsViewEvents(DemoItemsViewEvents::QUANTITY_CHANGE, value));
}

void DemoOfferDetailPresentationModel::addTapped()
{
    if (!m_addEnabled)
        return;
    if (!DemoItemsStep::asksConfirmation(m_value, m_limit, m_restrict)) {
        adding();
        return;
    }
    // The confirmation runs later, when the pop-over may already be destroyed; the guarded pointer
    // turns the callback into a no-op then.
    QPointer<DemoOfferDetailPresentationModel> self(this);
    AlertManager::showAlert(
        text(QStringLiteral("mdqr_body"))
            .replace(QStringLiteral("{qtyAdded}"), MarketDigits::of(QString::number(m_value))),
        text(QStringLiteral("mdqr_header")), text(QStringLiteral("mdqr_btn_confirm")),
        [self] {
            if (self)
                self->adding();
        },
        true, {}, true, text(QStringLiteral("mdqr_btn_err_cancel")));
}

// The click is recorded whatever goes out.
void DemoOfferDetailPresentationModel::adding()
{
    QString products;
    // Quantity 0 can reach this point when the required quantity is 0. Nothing is submitted then,
    // and the click is tracked with an empty product list.
    if (m_value > 0) {
        const OfferWishlistItemVO line = DemoItemsStep::lineFor(m_detail, m_value, m_orderType);
        // The result of the submission decides whether a later success counts as this pop-over's
        // own.
        m_awaiting = submitDemoItems({line});
        products = QLatin1Char(';') + line.lineNr;
    }
    track(QStringLiteral("DemoItemsView"),
          {{QStringLiteral("viewPageName"), QStringLiteral("Orders:DemoOfferDetail")},
           {QStringLiteral("products"), products},
           {QStringLiteral("nameofTypeAdded"), QStringLiteral("DemoItems")},
           {QStringLiteral("linkName"),
            QStringLiteral("OrderSummary:ContinueCheckout:DemoItems:Added")}});
}

bool DemoOfferDetailPresentationModel::submitDemoItems(const QList<OfferWishlistItemVO>& items)
{
    return submit(items, SUBMIT_TAG);
}

void DemoOfferDetailPresentationModel::onMergeSucceeded()
{
    LoadingManager::hideBusyLoader();
    // The flag is copied and cleared before any signal goes out, so a handler of added() already
    // finds the pop-over no longer waiting. A success of another sender's merge closes the
    // pop-over without added().
    const bool own = m_awaiting;
    m_awaiting = false;
    if (own)
        emit added();
    emit closeRequested();
}

void DemoOfferDetailPresentationModel::onMergeFailed()
{
    LoadingManager::hideBusyLoader();
    m_awaiting = false;
    emit closeRequested();
}
