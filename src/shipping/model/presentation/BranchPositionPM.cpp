/*
 * Starts a device-position search and turns the position failures heard on the bus into alerts.
 * getDeviceGeolocationInfo only schedules the model call, and the m_delay handle lets a newer
 * request or tearDown call it off. The busy overlay raised there is lowered here by the failure
 * handlers alone, not when a position is found.
 */
#include "BranchPositionPM.h"

#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"
#include "shipping/events/BranchLocatorEvent.h"
#include "shipping/model/BranchLocatorModel.h"

void BranchPositionPM::wire(Context& context)
{
    m_model = context.get<BranchLocatorModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_views = context.get<GlobalViewManager>();
}

void BranchPositionPM::subscribe(EventBus& bus)
{
    // Shared by two events, so a failed position response shows the same text as a muted position.
    const auto muted = [this] {
        LoadingManager::hideBusyLoader();
        showError(QStringLiteral("find_rep_gps_muted"));
    };
    bus.on(BranchLocatorEvent::GEO_LOCATION_MUTED, this, muted);
    bus.on(BranchLocatorEvent::GEO_LOCATION_RESPONSE_ERROR, this, muted);
    bus.on(BranchLocatorEvent::GEO_LOCATION_NOT_SUPPORTED, this, [this] {
        LoadingManager::hideBusyLoader();
        showError(QStringLiteral("find_rep_gps_not_supported"));
    });
}

bool BranchPositionPM::checkNetwork() const
{
    if (m_network && m_network->hasNetworkConnection())
        return true;
    showError(QStringLiteral("orders_no_connection_subtext"));
    return false;
}

void BranchPositionPM::getDeviceGeolocationInfo()
{
    if (!checkNetwork())
        return;
    LoadingManager::showBusyLoader();
    // A new request replaces the one still waiting: taps at 0 ms and 300 ms give a single model
    // call at 800 ms.
    if (m_delay)
        Scheduler::current().cancel(m_delay);
    m_delay = Scheduler::current().after(DEVICE_DELAY_MS, this, [this] {
        // The handle has fired, so it is cleared first; later calls then have nothing stale to
        // cancel.
        m_delay = 0;
        if (m_model)
            m_model->getDeviceLatAndLng();
    });
}

void BranchPositionPM::back()
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->popView();
}

QString BranchPositionPM::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}

void BranchPositionPM::showError(const QString& key) const
{
    AlertManager::showAlert(text(key), text(QStringLiteral("global_title_error")));
}

void BranchPositionPM::tearDown()
{
    if (m_delay)
        Scheduler::current().cancel(m_delay);
    m_delay = 0;
}
