/*
 * Creates the controller's parts and takes them through the start-up phases. The constructor makes
 * them, wire fills the shared ControllerState and then hands the context to each part, and
 * subscribe connects each to the bus. Parts are kept in the order of the add calls, which is also
 * the order of wiring and subscribing. As all exist before the first is wired, a part may look up
 * another with part() in its own wire, but the one it finds may not be wired yet.
 */
#include "ApplicationController.h"

#include "AppResets.h"
#include "BexaMobileApp.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/managers/NetworkManager.h"
#include "ErrorAlerts.h"
#include "FirstScreen.h"
#include "GlimraHandOff.h"
#include "GlobalPopups.h"
#include "ItemDataFollowUp.h"
#include "LocalDatabases.h"
#include "LocalDataLoader.h"
#include "LocalDataReset.h"
#include "OptInPopOver.h"
#include "OutageCheck.h"
#include "PinRecovery.h"
#include "PushRegistration.h"
#include "RoutedFeatureEvents.h"
#include "ScreenLock.h"
#include "SetupCompletion.h"
#include "SetupSequence.h"
#include "StartValues.h"
#include "SyncTiming.h"
#include "UpgradeFlow.h"
#include "WorkingScreenHandOver.h"

ApplicationController::ApplicationController(QObject* parent)
    : Bean(parent)
{
    // Start-up and set-up sequence.
    add<LocalDatabases>();
    add<StartValues>();
    add<LocalDataLoader>();
    add<FirstScreen>();
    add<UpgradeFlow>();
    add<SetupSequence>();
    // Set-up completion and hand-over to the working screen.
    add<GlimraHandOff>();
    add<PushRegistration>();
    add<ItemDataFollowUp>();
    add<SetupCompletion>();
    add<WorkingScreenHandOver>();
    // Resets, wipes and sibling-app hand-off; error alerts and the application error log.
    add<LocalDataReset>();
    add<AppResets>();
    add<ErrorAlerts>();
    // Activation, screen lock, sync timing and outage.
    add<SyncTiming>();
    add<OutageCheck>();
    add<PinRecovery>();
    add<ScreenLock>();
    add<OptInPopOver>();
    // Global pop-ups and routed feature events.
    add<GlobalPopups>();
    add<RoutedFeatureEvents>();
}

void ApplicationController::wire(Context& context)
{
    m_state.app = context.get<BexaMobileApp>();
    m_state.bus = &context.bus();
    // The configuration is the one bean taken with require. Parts such as AppResets dereference
    // config without a test, while they test app before use.
    m_state.config = &context.require<AppConfigModel>();
    m_state.language = context.get<LanguageModel>();
    m_state.network = context.get<NetworkManager>();
    m_state.sync = context.get<ISyncState>();
    m_state.context = &context;
    // The state is complete before this loop, so a part's wire may already read it.
    for (ControllerPart* part : m_parts)
        part->wire(context);
}

void ApplicationController::subscribe(EventBus& bus)
{
    for (ControllerPart* part : m_parts)
        part->subscribe(bus);
}
