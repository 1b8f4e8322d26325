/*
 * Connects a shared search model and the search events to a screen. Reads and writes of rows and
 * address go straight to the model, whose change signals are passed on as one. The two outcome
 * events meet in onSearchOutcome, which updates the result flag, lets the subclass react and then
 * raises the view event the subclass names. Collaborators are set in wire, and the accessors cope
 * with their absence.
 */
#include "RepSearchPresentationModel.h"

#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "findrep/events/FindRepModelEvent.h"
#include "findrep/model/FindRepModel.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"

void RepSearchPresentationModel::wire(Context& context)
{
    m_model = context.get<FindRepModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_sync = context.get<ISyncState>();
    m_views = context.get<GlobalViewManager>();
    // Without a search model there is nothing to connect; the list and address getters then return
    // empty values.
    if (!m_model)
        return;
    connect(m_model, &FindRepModel::repProfileListChanged, this,
            &RepSearchPresentationModel::searchChanged);
    connect(m_model, &FindRepModel::searchAddressChanged, this,
            &RepSearchPresentationModel::searchChanged);
}

void RepSearchPresentationModel::subscribe(EventBus& bus)
{
    bus.on(FindRepModelEvent::FINDREP_DATA_LOADED, this, [this] { onSearchOutcome(true); });
    bus.on(FindRepModelEvent::FINDREP_NO_RESULT, this, [this] { onSearchOutcome(false); });
}

// Bindings made before the model was wired read it again.
void RepSearchPresentationModel::setUp()
{
    Q_EMIT searchChanged();
}

void RepSearchPresentationModel::onSearchOutcome(bool found)
{
    // An outcome during a sync is dropped whole: the overlay, the flag and the view stay as they
    // are.
    if (m_sync && m_sync->isSyncing())
        return;
    LoadingManager::hideBusyLoader();
    // The flag goes up at the first hit and a later search without results does not lower it here,
    // so its signal is emitted at most once.
    if (found && !m_isFindARepResult) {
        m_isFindARepResult = true;
        Q_EMIT isFindARepResultChanged();
    }
    // The subclass hook runs before the event, so state it prepares is ready when the next view
    // opens.
    onOutcome(found);
    bus()->raise(found ? foundEvent() : notFoundEvent());
}

QString RepSearchPresentationModel::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : QString();
}

bool RepSearchPresentationModel::isOnline() const
{
    // A missing network manager counts as offline, so checkOnline then shows the alert.
    return m_network && m_network->hasNetworkConnection();
}

bool RepSearchPresentationModel::checkOnline()
{
    if (isOnline())
        return true;
    AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                            text(QStringLiteral("global_title_error")));
    return false;
}

void RepSearchPresentationModel::push(const QString& viewClass, const QVariantMap& data)
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->pushView(viewClass, data);
}

void RepSearchPresentationModel::back()
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->popView();
}

QVariantList RepSearchPresentationModel::repProfileList() const
{
    return m_model ? m_model->repProfileListValue() : QVariantList();
}

QString RepSearchPresentationModel::searchAddress() const
{
    return m_model ? m_model->searchAddress() : QString();
}

void RepSearchPresentationModel::setSearchAddress(const QString& address)
{
    // No signal is emitted here; the model's own change signal comes back through the connection
    // made in wire.
    if (m_model)
        m_model->setSearchAddress(address);
}
