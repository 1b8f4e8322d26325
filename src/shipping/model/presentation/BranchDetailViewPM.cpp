/*
 * Takes the user from a branch's detail to a map with directions, in steps linked by events and
 * the shared branch model. Confirming the alert requests the device position; the success event
 * stores it in the model and raises SHOW_DIRECTION_ON_MAP. The directions address is then built
 * from that stored position and the branch's own, so the position must be in the model first.
 */
#include "BranchDetailViewPM.h"

#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/utils/AppUtils.h"
#include "platform/links/UrlOpener.h"
#include "shell/events/ViewEvent.h"
#include "shipping/events/BranchLocatorEvent.h"
#include "shipping/model/BranchLocatorModel.h"
#include "shipping/utils/BranchLocatorRules.h"

#include <cmath>

void BranchDetailViewPM::wire(Context& context)
{
    BranchPositionPM::wire(context);
    m_config = context.get<AppConfigModel>();
}

void BranchDetailViewPM::subscribe(EventBus& bus)
{
    BranchPositionPM::subscribe(bus);
    // The position is stored before the map event goes out, because directionsAddress() reads its
    // start point from the model and not from an event.
    bus.on(BranchLocatorEvent::GEO_LOCATION_SUCCESS, this, [this](const Event& event) {
        LoadingManager::hideBusyLoader();
        if (model()) {
            model()->setDeviceLatitude(
                event.dataMap().value(QStringLiteral("latitude")).toString());
            model()->setDeviceLongitude(
                event.dataMap().value(QStringLiteral("longitude")).toString());
        }
        // Inside this function the parameter hides the bus() method, hence the explicit this.
        this->bus()->raise(ViewEvent::SHOW_DIRECTION_ON_MAP);
    });
}

void BranchDetailViewPM::confirmDirections()
{
    // The position request sits in the listener, so showing the alert starts nothing by itself.
    AlertManager::showAlert(text(QStringLiteral("branch_details_msg_txt")),
                            text(QStringLiteral("branch_details_btn1_txt")),
                            text(QStringLiteral("wishlist_create_profile_continue")),
                            AlertListener(this, [this] { getDeviceGeolocationInfo(); }), true, {},
                            true, text(QStringLiteral("wishlist_create_profile_cancel")));
}

QString BranchDetailViewPM::addressBlock(const QVariantMap& branch) const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // Without a config model or its settings, the field sequence is passed as an empty list.
    return BranchLocatorRules::addressBlock(branch, settings ? settings->branchDetailsAdrrFieldsSeq
                                                             : QVariantList());
}

QUrl BranchDetailViewPM::directionsAddress(const QVariantMap& branch) const
{
    const double latitude = branch.value(QStringLiteral("latitude")).toDouble();
    const double longitude = branch.value(QStringLiteral("longitude")).toDouble();
    if (!model() || !std::isfinite(latitude) || !std::isfinite(longitude))
        return {};
    // One flag picks the base address and is passed on to directions(), which keeps the two in
    // step.
    const bool ios = AppUtils::getDeviceType() == AppUtils::DEVICE_IOS;
    const QString base =
        Settings::string(ios ? QStringLiteral("mapPageUrlIos") : QStringLiteral("mapPageUrlWeb"));
    return BranchLocatorRules::directions(base, ios, model()->deviceLatitude(),
                                          model()->deviceLongitude(), latitude, longitude);
}

bool BranchDetailViewPM::showDirections(const QVariantMap& branch) const
{
    const QUrl address = directionsAddress(branch);
    // An empty address ends the check first, so the opener is never called with one.
    return !address.isEmpty() && UrlOpener::current().openUrl(address);
}
