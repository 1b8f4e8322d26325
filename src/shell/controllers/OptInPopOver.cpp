#include "OptInPopOver.h"

#include "BexaMobileApp.h"
#include "configuration/model/AppConfigModel.h"
#include "ControllerOverlays.h"
#include "ControllerState.h"
#include "core/events/EventBus.h"
#include "core/records/JsConv.h"
#include "core/time/Scheduler.h"
#include "profile/model/ISocialProfileRepModel.h"
#include "shell/events/AppEvent.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"

namespace {
const QString OPT_IN_VIEW = QStringLiteral("RepOptInView");
} // namespace

void OptInPopOver::subscribe(EventBus& bus)
{
    bus.on(AppEvent::OPTIN_APP, this, &OptInPopOver::onOptInApp);
    bus.on(AppEvent::CLOSE_OPTIN_APP, this, &OptInPopOver::onCloseOptInApp);
    bus.on(AppEvent::SHOW_OUTAGE, this, &OptInPopOver::onShowOutage);
}

// Each event has its own check: a second one within the delay replaces the pop-over that the
// first opened.
void OptInPopOver::onOptInApp()
{
    Scheduler::current().after(OPT_IN_DELAY_MS, this, [this] { openIfOffered(); });
}

// A representative in a market that offers the opt-in, whose public profile has not opted in.
bool OptInPopOver::isOffered()
{
    const AppConfigModel& config = *state().config;
    const AppConfigVO* settings = config.settings();
    if (config.userVO().isRep != 1 || !settings || settings->allowRepOptIn != QLatin1String("1"))
        return false;
    const ISocialProfileRepModel* profile = state().feature<ISocialProfileRepModel>();
    const QVariant optedIn =
        profile ? profile->socialProfileRep().value(QStringLiteral("findRepOptIn")) : QVariant();
    // Taken as a number: a profile that never set it ("" or null) is not listed either.
    return optedIn.isValid() && JsConv::toNumber(optedIn.toString()) == 0;
}

void OptInPopOver::openIfOffered()
{
    if (!isOffered())
        return;
    ControllerOverlays::drop(m_overlay);
    m_overlay = ControllerOverlays::create(state().app, OPT_IN_VIEW, this);
    if (m_overlay)
        m_overlay->open();
}

void OptInPopOver::onCloseOptInApp()
{
    ControllerOverlays::drop(m_overlay);
}

void OptInPopOver::onShowOutage()
{
    if (state().app)
        state().app->viewNavigator()->pushView(QStringLiteral("ZantInAppView"));
}
