/*
 * Handles the choices, back buttons and layout of the first-run user-type screens. Choices on the
 * user-type screen update the shared user record and the tracker first and raise their event last,
 * so handlers see the finished state; choices on the landing push the next screen directly through
 * m_flow. Back navigation depends on which view lies at the bottom of the stack. wire must run
 * first, since it supplies the models and connects m_flow.
 */
#include "UserTypePresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "launch/model/SyncModel.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/IPageLoadTracker.h"

namespace {
const QString LAUNCH_VIEW = QStringLiteral("LaunchView");
// Only compared with the bottom of the stack, never opened from here.
const QString RESET_VIEW = QStringLiteral("ResetView");
const QString REP_LOGIN_VIEW = QStringLiteral("RepLoginView");
const QString BROCHURE_LIST_VIEW = QStringLiteral("BrochureListView");
const QString SELF_APPT_CONTENT_VIEW = QStringLiteral("SelfApptContentView");
} // namespace

void UserTypePresentationModel::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_sync = context.get<SyncModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_flow.wire(context);
}

void UserTypePresentationModel::setUp()
{
    refreshLayout();
}

void UserTypePresentationModel::refreshLayout()
{
    // Works on a copy, with a default AppConfigVO standing in when no settings are loaded.
    const AppConfigVO settings =
        m_appConfig && m_appConfig->settings() ? *m_appConfig->settings() : AppConfigVO();
    m_repMode = settings.enableRepModeOnUserType != 0;
    // With enableRepModeOnUserType at 1, both the footer and the continue link are hidden,
    // whatever the other two settings say.
    m_footerShown = !m_repMode && settings.enableSelfAppointmentLanding == 0;
    m_continueLinkShown = !m_repMode && settings.needRepToBrowse != QLatin1String("1");
    m_backActive = !(m_appConfig && m_appConfig->isVelisseApp());
    Q_EMIT layoutChanged();
}

// ---- The choices of the user-type screen ---------------------------------------------------

void UserTypePresentationModel::doRepLogin()
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    // The flag is only ever switched on here; a market without support leaves its earlier value in
    // place.
    if (block && block->supportFullRepOrdering != 0)
        AppConstants::supportFullRepOrd = true;
    track(QStringLiteral("SelectedUserType:BexaRep"));
    setIsRep(1);
    if (EventBus* events = bus())
        events->raise(ViewEvent::SHOW_REP_LOGIN);
}

void UserTypePresentationModel::skipRepLogin()
{
    // Returning before any change means a press during a sync leaves no trace in the user record
    // or the analytics. Without a sync model the choice goes ahead.
    if (m_sync && m_sync->syncing() != 0)
        return;
    setIsRep(0);
    // Records that the choice was skipped, which isRep 0 alone cannot tell, since findMyRep and
    // findARep set that too.
    if (m_appConfig)
        m_appConfig->userVO().userModeSkip = 1;
    track(QStringLiteral("SelectedUserType:Skip"));
    if (EventBus* events = bus())
        events->raise(ViewEvent::SHOW_BROCHURE);
}

void UserTypePresentationModel::findMyRep()
{
    setIsRep(0);
    track(QStringLiteral("SelectedUserType:IHaveARep"));
    if (EventBus* events = bus())
        events->raise(ViewEvent::SHOW_MY_REP);
}

void UserTypePresentationModel::findARep()
{
    setIsRep(0);
    track(QStringLiteral("SelectedUserType:NeedARep"));
    if (EventBus* events = bus())
        events->raise(ViewEvent::FIND_A_REP);
}

// ---- The choices of the landing ------------------------------------------------------------

void UserTypePresentationModel::shopBrochure()
{
    track(QStringLiteral("SelectedUserType:Shop Brochure"));
    // The parameter marks that the user-type screen was opened on top of the landing; userTypeBack
    // takes a flag of the same name to step back just one screen.
    m_flow.push(USER_TYPE_VIEW, QVariantMap{{QStringLiteral("isComingFromSelfAppt"), true}});
}

void UserTypePresentationModel::landingRepLogin()
{
    track(QStringLiteral("SelectedUserType:BexaRep"));
    m_flow.push(REP_LOGIN_VIEW, QVariantMap{{QStringLiteral("isFromUserTypeSelfAppView"), true}});
}

void UserTypePresentationModel::becomeRep()
{
    track(QStringLiteral("Become a Rep:Homelink"));
    // Set before the push, so the content screen finds its way back to the landing as soon as it
    // opens.
    AppConstants::SELF_APP_BACK_VIEW = USER_TYPE_SELF_APPT_VIEW;
    m_flow.push(SELF_APPT_CONTENT_VIEW);
}

// ---- Back buttons --------------------------------------------------------------------------

void UserTypePresentationModel::userTypeBack(bool isComingFromSelfAppt)
{
    // Tested first, so it wins even when isComingFromSelfAppt is true. With the reset view at the
    // bottom, popToFirst would land on it, so the current screen is replaced by the landing or the
    // launch view, sliding as a back step.
    if (startedAfresh()) {
        m_flow.replace(selfApptLanding() ? USER_TYPE_SELF_APPT_VIEW : LAUNCH_VIEW, {},
                       ViewNavigator::SlideBack);
        return;
    }
    // Both conditions are needed: the landing is enabled and this screen was opened from it, so
    // one pop uncovers it. In other cases the stack unwinds to its first view.
    if (selfApptLanding() && isComingFromSelfAppt) {
        m_flow.pop();
        return;
    }
    m_flow.popToFirst();
}

void UserTypePresentationModel::landingBack()
{
    // Same reasoning as in userTypeBack, but the landing is itself the screen being left, so the
    // launch view is the only target.
    if (startedAfresh()) {
        m_flow.replace(LAUNCH_VIEW, {}, ViewNavigator::SlideBack);
        return;
    }
    m_flow.popToFirst();
}

// ---- The screens the navigation events ask for ---------------------------------------------

void UserTypePresentationModel::showRepLogin()
{
    m_flow.push(REP_LOGIN_VIEW);
}

void UserTypePresentationModel::showBrochure()
{
    m_flow.push(BROCHURE_LIST_VIEW);
}

void UserTypePresentationModel::showFindRep(const QString& viewClass)
{
    // Both values are cleared before the push, so the opened screen does not pick up what an
    // earlier visit from elsewhere left behind.
    if (m_appConfig) {
        m_appConfig->isFindRepViewFromMenu = false;
        m_appConfig->shopWithMeFrom = QStringLiteral("");
    }
    m_flow.push(viewClass);
}

// ---- Helpers -------------------------------------------------------------------------------

void UserTypePresentationModel::track(const QString& linkName) const
{
    // Choices made on the landing are reported under "UserTypeView" too; only linkName tells them
    // apart.
    if (m_tracker)
        m_tracker->track(QStringLiteral("Launch"), QStringLiteral("UserTypeView"),
                         QStringLiteral("trackClick"), {{QStringLiteral("linkName"), linkName}});
}

void UserTypePresentationModel::setIsRep(int isRep)
{
    if (m_appConfig)
        m_appConfig->userVO().isRep = isRep;
}

bool UserTypePresentationModel::selfApptLanding() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    // Only the exact value 1 counts as enabled, while the footer in refreshLayout asks for exactly
    // 0; a value of 2 would give neither the landing nor the footer.
    return settings && settings->enableSelfAppointmentLanding == 1;
}

// The stack was started afresh at launch or after a reset.
bool UserTypePresentationModel::startedAfresh() const
{
    return m_flow.firstViewClass() == RESET_VIEW;
}
