/*
 * Holds the customer and order type picked in an overlay and turns its taps into flags and
 * signals. The models from wire feed start, which sets the defaults; later picks arrive through
 * onCustomerPicked from the bus and orderTypeChosen from the menu. Opening the picker hides the
 * modal layer, and pickerClosed brings it back. Most steps end in changed, so bindings read the
 * new state as a whole.
 */
#include "OfferOverlayState.h"

#include "configuration/model/AppConfigModel.h"
#include "core/events/EventBus.h"
#include "customers/constants/StringConstants.h"
#include "customers/model/ICustomerDetailsModel.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/ControllerOverlays.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/ui/view/PopOverView.h"

namespace {
const QString PICKER = QStringLiteral("CustomerListPopOverView");
} // namespace

void OfferOverlayState::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_customers = context.get<ICustomerDetailsModel>();
    m_app = context.get<BexaMobileApp>();
}

void OfferOverlayState::subscribe(EventBus& bus)
{
    bus.on(CustomerViewEvent::SELECTED_ITEM_FOR_MY_ORDER, this,
           &OfferOverlayState::onCustomerPicked);
}

QList<OrderTypeVO> OfferOverlayState::orderTypeList() const
{
    // Read anew on each call and empty without settings, so an index is checked against the list
    // of that moment.
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings ? settings->orderTypeList : QList<OrderTypeVO>();
}

QVariantList OfferOverlayState::orderTypeEntries() const
{
    QVariantList entries;
    for (const OrderTypeVO& type : orderTypeList())
        entries.append(QVariant::fromValue(type));
    return entries;
}

QVariant OfferOverlayState::orderTypeValue() const
{
    // An invalid QVariant reaches QML as undefined when no order type is chosen.
    return m_orderType ? QVariant::fromValue(*m_orderType) : QVariant();
}

void OfferOverlayState::start()
{
    if (m_appConfig) {
        const UserVO& user = m_appConfig->userVO();
        m_customerName = user.defaultCustomerName;
        m_customerId = user.defaultCustomerId;
        const QList<OrderTypeVO> types = orderTypeList();
        // The stored index is a double, checked before the cast. With three types, 2 picks the
        // last one, while 3, -1 or NaN give index -1 and no order type. The customer overlay,
        // without withOrderType, takes that branch too.
        const double index = user.defaultOrdTypeIndex;
        const bool inList = withOrderType && index >= 0 && index < types.size();
        m_orderTypeIndex = inList ? int(index) : -1;
        m_orderType =
            inList ? std::optional<OrderTypeVO>(types.at(m_orderTypeIndex)) : std::nullopt;
    }
    emit changed();
}

// Sets both flags together, while hideModal clears only the modal one and leaves the overlay
// itself visible.
void OfferOverlayState::setVisibilty(bool shown)
{
    m_visibilty = shown;
    m_modalShown = shown;
    emit changed();
}

void OfferOverlayState::hideModal()
{
    m_modalShown = false;
    emit changed();
}

// The picker comes last: if it cannot be made, pickerClosed runs at once and must find the panel
// already hidden to bring it back. In the confirmation overlay panelTapped raises closeModal a
// second time, so a listener gets it twice for one tap.
void OfferOverlayState::customerFieldTapped()
{
    hideModal();
    emit closeModal();
    panelTapped();
    openPicker();
}

void OfferOverlayState::orderTypeMenuOpened()
{
    panelTapped();
}

// One picker at a time: the one opened last is discarded before a new one is made.
void OfferOverlayState::openPicker()
{
    dropPicker();
    m_picker = ControllerOverlays::create(
        m_app, PICKER, this,
        {{QStringLiteral("targetView"), StringConstants::ORDER_DETAIL_VIEW_LABEL}});
    // Without a picker no closing event would ever come, so the panel is restored here.
    if (!m_picker) {
        pickerClosed();
        return;
    }
    connect(m_picker, &PopOverView::popOverViewEvent, this, [this](const QString& type) {
        if (type == PopOverViewEvent::POP_OVERVIEW_DEACTIVATED.type)
            pickerClosed();
    });
    m_picker->open(m_picker->directionUp(), QString(), PICKER_SLIDE_S, PICKER_DELAY_MS);
}

// Disconnects before discarding, so that a late event from the old picker cannot run pickerClosed
// and show the panel while a new picker opens or the overlay is torn down.
void OfferOverlayState::dropPicker()
{
    if (m_picker)
        disconnect(m_picker, nullptr, this, nullptr);
    ControllerOverlays::drop(m_picker);
}

// Also runs when no picker was made, hence the null check. It does not touch the customer, so
// closing without a pick keeps the earlier choice.
void OfferOverlayState::pickerClosed()
{
    if (m_picker)
        disconnect(m_picker, nullptr, this, nullptr);
    ControllerOverlays::forget(m_picker);
    m_modalShown = true;
    emit changed();
    emit showModal();
}

void OfferOverlayState::onCustomerPicked()
{
    const QVariant picked = m_customers ? m_customers->selectedCustomer() : QVariant();
    // No selection leaves the current customer as it is.
    if (!picked.isValid())
        return;
    // canConvert alone would also accept types that merely convert, so the exact type is compared
    // as well. Anything else is read as a map, where a missing key gives an empty text.
    if (picked.canConvert<CustomerDetailsVO>() &&
        picked.metaType() == QMetaType::fromType<CustomerDetailsVO>()) {
        const CustomerDetailsVO customer = picked.value<CustomerDetailsVO>();
        m_customerName = customer.displayName;
        m_customerId = customer.customerId;
    } else {
        const QVariantMap customer = picked.toMap();
        m_customerName = customer.value(QStringLiteral("displayName")).toString();
        m_customerId = customer.value(QStringLiteral("customerId")).toString();
    }
    emit changed();
}

void OfferOverlayState::orderTypeChosen(int index)
{
    const QList<OrderTypeVO> types = orderTypeList();
    // An index outside the list keeps the earlier choice and emits nothing.
    if (index < 0 || index >= types.size())
        return;
    m_orderTypeIndex = index;
    m_orderType = types.at(index);
    m_modalShown = true;
    emit changed();
    emit showModal();
}

void OfferOverlayState::panelTapped()
{
    if (!withOrderType)
        return;
    hideModal();
    emit closeModal();
}

void OfferOverlayState::confirmTapped()
{
    // Raised before the panel is hidden, so a directly connected listener acts while the overlay
    // still stands as it was confirmed. Without an order type only the flag changes and closeModal
    // is not raised.
    emit addToOrder();
    if (withOrderType)
        panelTapped();
    else
        hideModal();
}

// Both calls raise closeModal in the confirmation overlay; in the customer overlay panelTapped
// returns early and it is raised once.
void OfferOverlayState::cancelTapped()
{
    modalTapped();
    panelTapped();
}

void OfferOverlayState::modalTapped()
{
    hideModal();
    emit closeModal();
}

void OfferOverlayState::tearDown()
{
    dropPicker();
}
