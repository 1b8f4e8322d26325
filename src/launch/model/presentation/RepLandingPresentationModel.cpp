/*
 * Shows a stored splash image and moves on to the next screen after a configured delay. activate
 * publishes the image and schedules moveOn, which reads the settings only when the delay has
 * passed, and tearDown cancels the pending call.
 */
#include "RepLandingPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/model/PersistenceModel.h"
#include "core/storage/AppStorage.h"
#include "core/time/Scheduler.h"
#include "launch/utils/SplashRules.h"
#include "shell/managers/IPageLoadTracker.h"

void RepLandingPresentationModel::wire(Context& context)
{
    m_appConfig = context.get<AppConfigModel>();
    m_tracker = context.get<IPageLoadTracker>();
    m_flow.wire(context);
}

int RepLandingPresentationModel::timeoutMs() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    const FullRepOrderingVO* block = settings ? settings->fullRepOrderingBlock() : nullptr;
    // A splashTimeout of 3 gives 3000 ms; without settings or a rep ordering block the delay is 0.
    return block ? int(block->splashTimeout * 1000) : 0;
}

void RepLandingPresentationModel::activate()
{
    const QString stored = PersistenceModel::getValue(SplashRules::STORE_KEY).toString();
    const QString path = AppStorage::pathOfAddress(SplashRules::fileAddressOf(stored));
    m_imageSource = path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
    Q_EMIT imageSourceChanged();
    Scheduler::current().after(timeoutMs(), this, [this] { moveOn(); });
}

void RepLandingPresentationModel::tearDown()
{
    // Drops the scheduled moveOn, which would otherwise push a screen after this one was left.
    Scheduler::current().cancelAll(this);
}

void RepLandingPresentationModel::moveOn()
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    // Missing settings count as a market that is not representative-only.
    if (!settings || settings->appMode != AppConstants::APP_MODE_REP) {
        m_flow.push(QStringLiteral("UserTypeView"));
        return;
    }
    if (m_tracker)
        m_tracker->track(
            QStringLiteral("Launch"), QStringLiteral("UserTypeView"), QStringLiteral("trackClick"),
            {{QStringLiteral("linkName"), QStringLiteral("SelectedUserType:BexaRep")}});
    // Non-null settings can only have come from m_appConfig, so it needs no further null test.
    // isRep is set before the push, so the login screen already finds it.
    m_appConfig->userVO().isRep = 1;
    m_flow.push(QStringLiteral("RepLoginView"));
}
