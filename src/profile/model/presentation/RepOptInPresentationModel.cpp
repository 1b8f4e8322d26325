/*
 * Handles the answer to the opt-in question and then lets the app go on. Accepting hands over to
 * the profile editor, while declining and cancelling end here and run waitingViewCheck(). The
 * models, the network and the tracker are fetched in wire() and tested for null before each use.
 */
#include "RepOptInPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "shell/events/AppEvent.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/managers/IPageLoadTracker.h"

void RepOptInPresentationModel::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_tracker = context.get<IPageLoadTracker>();
}

void RepOptInPresentationModel::doOptIn(int choice)
{
    EventBus* events = bus();
    LoadingManager::showBusyLoader();
    // Any value but 1 declines. Accepting leaves isOutagePending as it is, because
    // SocialProfileRepEditPM makes its own check for the waiting view when the editor is left.
    if (choice == 1) {
        if (m_tracker)
            m_tracker->track(SECTION, VIEW, QStringLiteral("trackClick"),
                             {{QStringLiteral("linkName"), QStringLiteral("RepOptInButtonClicked")},
                              {QStringLiteral("optIn"), 1}});
        // The editor's creation takes the overlay away.
        if (events)
            events->raise(AppEvent::OPEN_EDIT_VIEW);
        return;
    }
    if (events)
        events->raise(AppEvent::CLOSE_OPTIN_APP);
    LoadingManager::hideBusyLoader();
    waitingViewCheck();
}

void RepOptInPresentationModel::cancelled()
{
    waitingViewCheck();
}

void RepOptInPresentationModel::waitingViewCheck()
{
    if (!m_config || !m_config->isOutagePending)
        return;
    // Cleared before the event goes out, so a handler that leads back here cannot raise
    // SHOW_OUTAGE a second time. The editor tests the same flag, so whichever of the two gets here
    // first shows the view.
    m_config->isOutagePending = false;
    if (EventBus* events = bus())
        events->raise(AppEvent::SHOW_OUTAGE);
}

void RepOptInPresentationModel::onPrivacyStatementHandler()
{
    if (!m_network || !m_network->hasNetworkConnection()) {
        AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                                text(QStringLiteral("global_title_error")));
        return;
    }
    InAppBrowserEvent request(InAppBrowserEvent::OPEN_BROWSER,
                              text(QStringLiteral("global_button_help")),
                              text(QStringLiteral("global_privacy_link")));
    if (EventBus* events = bus())
        events->dispatch(request);
}

QString RepOptInPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}
