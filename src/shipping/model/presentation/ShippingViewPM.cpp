/*
 * Sits between the delivery model and the screen. A load shows the busy overlay and asks the
 * delivery model; the answer comes back over the event bus, where one handler raises the screen's
 * arrival notice and the other shows an alert. Both handlers take the overlay down first. The
 * remaining methods forward to a model or read from it, and do nothing or return an empty result
 * if that model is missing.
 */
#include "ShippingViewPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/events/Event.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/records/Records.h"
#include "forms/events/ShippingAddressEvent.h"
#include "order/model/model/IPendingOrderMergeState.h"
#include "order/model/model/IPricingDetailModel.h"
#include "order/model/model/vo/RepPendingOrderVO.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/events/ViewEvent.h"
#include "shipping/model/IShippingAddressModel.h"

namespace {
const QString TITLE_ERROR = QStringLiteral("global_title_error");
const QString NO_CONNECTION = QStringLiteral("orders_no_connection_subtext");
} // namespace

void ShippingViewPM::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_codes = context.get<CodeLookupConfigModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_shipping = context.get<IShippingAddressModel>();
    m_profile = context.get<IRepProfileModel>();
    m_orders = context.get<IPendingOrderMergeState>();
    m_pricing = context.get<IPricingDetailModel>();
}

void ShippingViewPM::subscribe(EventBus& bus)
{
    bus.on(ShippingAddressEvent::SHIPPING_DATA_ARRIVED, this,
           &ShippingViewPM::onShippingAddressLoaded);
    bus.on(ShippingAddressEvent::SHIPPING_DATA_ERROR, this, &ShippingViewPM::onShippingDataError);
}

void ShippingViewPM::loadShippingData()
{
    // A missing network manager counts as offline. No event follows the alert, so a screen waiting
    // for the arrival notice stays unfilled.
    if (!m_network || !m_network->hasNetworkConnection()) {
        AlertManager::showAlert(text(NO_CONNECTION), text(TITLE_ERROR));
        return;
    }
    // Tested before the overlay goes up; returning after it would leave the overlay with no answer
    // to remove it.
    if (!m_shipping)
        return;
    const std::optional<RepPendingOrderVO> order =
        m_orders ? m_orders->selectedRepPendingOrderVO() : std::nullopt;
    // Shown before the request, so that even an immediate answer finds an overlay to hide. Without
    // a selected order the load still runs, with an empty order type.
    LoadingManager::showBusyLoader();
    m_shipping->loadShippingData({order ? order->orderTyp : QString()});
}

void ShippingViewPM::updateTimeSlot(const QString& timeSlotCd)
{
    if (m_shipping)
        m_shipping->updateTimeSlot(timeSlotCd);
}

QVariantList ShippingViewPM::getTimeSlotData() const
{
    return m_codes ? m_codes->getCodeLookupByKey(TIME_SLOT_KEY) : QVariantList();
}

void ShippingViewPM::loadShippingDetailsData()
{
    if (m_shipping)
        m_shipping->loadShippingDetailsData();
}

void ShippingViewPM::mergeRepForPayment()
{
    if (m_shipping)
        m_shipping->mergeRepForPayment();
}

QVariantMap ShippingViewPM::shippingDetails() const
{
    const ShippingDetailsVO* details = m_shipping ? m_shipping->shipDetlVO() : nullptr;
    // The map is a copy, so QML can't change the model's details through it.
    return details ? Records::toMap(*details) : QVariantMap();
}

void ShippingViewPM::onShippingAddressLoaded()
{
    LoadingManager::hideBusyLoader();
    if (EventBus* events = bus())
        events->raise(ViewEvent::SHIPPING_ADDRESS_ARRIVED);
}

void ShippingViewPM::onShippingDataError(const Event& event)
{
    // Comes before the early return below, which would otherwise leave the screen blocked.
    LoadingManager::hideBusyLoader();
    const QVariantMap error = event.data().toMap();
    // Read as text, so a code sent as the number 10158 matches NO_PICKUP_CODE just as the string
    // does.
    const QString code = error.value(QStringLiteral("code")).toString();
    // Ends quietly: neither an alert nor an arrival notice.
    if (code == NO_PICKUP_CODE)
        return;
    const QString message = m_language
                                ? m_language->getErrorMsgByCode(
                                      code, error.value(QStringLiteral("message")).toString(), 1)
                                : error.value(QStringLiteral("message")).toString();
    AlertManager::showAlert(message, text(TITLE_ERROR));
}

QString ShippingViewPM::text(const QString& key) const
{
    // Without a language model the key itself is shown, for example global_title_error as the
    // alert's title.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}
