/*
 * Answers the help screen's questions from the signed-in user's settings and carries out its taps.
 * wire() looks up the collaborators once, and each is checked for null before use, so a missing
 * one gives a default answer or no action. privacy(), terms() and email() first record the click
 * through trackClick(), then act, and return that same record. Pages inside the app are requested
 * over the event bus, while mail and web links go to UrlOpener.
 */
#include "HelpAndPrivacyPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/NetworkManager.h"
#include "core/time/Scheduler.h"
#include "platform/links/UrlOpener.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/events/AppEvent.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QPointer>
#include <QUrl>

void HelpAndPrivacyPresentationModel::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_tracker = context.get<IPageLoadTracker>();
    m_profile = context.get<IRepProfileModel>();
    m_views = context.get<GlobalViewManager>();
}

bool HelpAndPrivacyPresentationModel::isRep() const
{
    // Only the value 1 counts here; without a configuration the answer is false.
    return m_config && m_config->userVO().isRep == 1;
}

QString HelpAndPrivacyPresentationModel::pageName() const
{
    // The rep name is the fallback: it serves any isRep value but 0, and also a missing
    // configuration.
    const bool customer = m_config && m_config->userVO().isRep == 0;
    return customer ? QStringLiteral("Help:Customer:Home") : QStringLiteral("Help:Rep:Home");
}

bool HelpAndPrivacyPresentationModel::webOrderingMode() const
{
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // The market setting decides first, for reps and customers alike; the rep profile is asked
    // only when the market is not a web ordering one.
    if (settings && settings->isWebOrderingMarket())
        return true;
    return m_profile && m_profile->repProfile().isZantREP == AppConstants::ZANT_REP;
}

QString HelpAndPrivacyPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}

QVariantMap HelpAndPrivacyPresentationModel::privacy()
{
    const QVariantMap click = trackClick(QStringLiteral("o"), QStringLiteral("PrivacyStatement"));
    // The click is already recorded, so a tap made offline still counts and its record still goes
    // back to the screen; a missing network manager is treated as offline.
    if (!m_network || !m_network->hasNetworkConnection()) {
        AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                                text(QStringLiteral("global_title_error")));
        return click;
    }
    const bool rep = m_config && m_config->userVO().isRep != 0;
    InAppBrowserEvent request(InAppBrowserEvent::OPEN_BROWSER,
                              text(QStringLiteral("global_privacy")),
                              text(QStringLiteral("global_privacy_link")));
    request.setField(InAppBrowserEvent::VIEW_PAGE_NAME,
                     rep ? QStringLiteral("Help:Rep:Privacy Statement")
                         : QStringLiteral("Help:Customer:Privacy Statement"));
    request.setField(InAppBrowserEvent::VIEW_PAGE_SECTION, SECTION);
    if (EventBus* events = bus())
        events->dispatch(request);
    return click;
}

QVariantMap HelpAndPrivacyPresentationModel::terms()
{
    const QVariantMap click = trackClick(QStringLiteral("o"), QStringLiteral("TermAndCondition"));
    if (EventBus* events = bus())
        events->raise(AppEvent::OPEN_TERMS_CONDITIONS);
    return click;
}

QVariantMap HelpAndPrivacyPresentationModel::email()
{
    const QVariantMap click = trackClick(QStringLiteral("d"), QStringLiteral("Email"));
    UrlOpener::current().openUrl(
        QUrl(QStringLiteral("mailto:") + text(QStringLiteral("about_contact_email"))));
    return click;
}

void HelpAndPrivacyPresentationModel::link()
{
    UrlOpener::current().openUrl(QUrl(text(QStringLiteral("about_app_link"))));
}

void HelpAndPrivacyPresentationModel::back()
{
    // At the next frame, so the button's own handling ends on a live screen.
    QPointer<GlobalViewManager> views = m_views;
    // The lambda holds a guarded pointer and looks the navigator up when it runs, so a view
    // manager destroyed in between makes this a no-op.
    Scheduler::current().after(0, this, [views] {
        if (views && views->viewNavigator())
            views->viewNavigator()->popView();
    });
}

// The link name is CLICK_VIEW, a colon and the suffix, so email() ends it in :Email. The record is
// built and returned even without a tracker, as callers pass it on.
QVariantMap HelpAndPrivacyPresentationModel::trackClick(const QString& linkType,
                                                        const QString& suffix) const
{
    const QVariantMap data{{QStringLiteral("viewPageName"), pageName()},
                           {QStringLiteral("linkType"), linkType},
                           {QStringLiteral("linkName"), CLICK_VIEW + QLatin1Char(':') + suffix}};
    if (m_tracker)
        m_tracker->track(SECTION, CLICK_VIEW, QStringLiteral("trackClick"), data);
    return data;
}
