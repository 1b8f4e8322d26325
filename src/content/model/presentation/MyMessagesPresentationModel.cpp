/*
 * Joins the in-box screen to the shared MyMessagesModel. Requests go down as plain calls; outcomes
 * come back over the bus, where subscribe() raises the matching view event, except a refused
 * update, which becomes the updateRefused() signal. needsReload() decides from the held list, its
 * load time and the market's refresh delay whether a load is due. The unread count takes a path of
 * its own: into AppConstants, then out by menu events and the counter model.
 */
#include "MyMessagesPresentationModel.h"

#include "configuration/model/AppConfigModel.h"
#include "content/events/MyMessagesModelEvent.h"
#include "content/model/MyMessagesModel.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/time/Clock.h"
#include "core/utils/Utils.h"
#include "launch/events/OutageModelEvent.h"
#include "push/model/IPushController.h"
#include "shell/consts/OmnitureConstants.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/model/CounterModel.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// A payload this short holds nothing to route.
constexpr int SHORTEST_PAYLOAD = 5;
} // namespace

void MyMessagesPresentationModel::wire(Context& context)
{
    m_model = context.get<MyMessagesModel>();
    m_push = context.get<IPushController>();
    m_appConfig = context.get<AppConfigModel>();
    m_counter = context.get<CounterModel>();
    m_tracker = context.get<IPageLoadTracker>();
}

void MyMessagesPresentationModel::subscribe(EventBus& bus)
{
    const QList<QPair<EventKey, EventKey>> forwarded{
        {MyMessagesModelEvent::GET_MESSAGE_LIST_SUCCESS, ViewEvent::SHOW_MY_MESSAGE_LIST},
        {MyMessagesModelEvent::GET_MESSAGE_LIST_FAILURE, ViewEvent::NO_MESSAGE_FOUND},
        {MyMessagesModelEvent::UPDATE_MESSAGE_STATUS_SUCCESS, ViewEvent::UPDATE_MESSAGE_STATUS},
        {MyMessagesModelEvent::DELETE_MESSAGE_SUCCESS, ViewEvent::DELETE_MESSAGE_SUCCESS}};
    // The target key is copied into the handler because the list is gone when the event arrives;
    // the bus is held by reference and must outlive the subscription.
    for (const auto& [from, to] : forwarded)
        bus.on(from, this, [&bus, key = to] { bus.raise(key); });
    bus.on(MyMessagesModelEvent::UPDATE_MESSAGE_STATUS_FAILURE, this,
           &MyMessagesPresentationModel::onUpdateFailure);
}

void MyMessagesPresentationModel::getMessageList()
{
    if (m_model)
        m_model->getMessageList();
}

void MyMessagesPresentationModel::updateMessageStatus(const QVariantList& entries,
                                                      const QString& mode)
{
    if (!m_model)
        return;
    m_model->updateMessageStatus(entries, mode);
    // A refusal hides the overlay again in onUpdateFailure(); on success this class only forwards
    // the event and does not touch the overlay.
    if (mode == MyMessagesModel::MODE_DELETE)
        LoadingManager::showBusyLoader();
}

void MyMessagesPresentationModel::checkOutage(const QString& outageMsg, const QString& outageTitle)
{
    const QVariantMap notice{{QStringLiteral("outageMsg"), outageMsg},
                             {QStringLiteral("outageTitle"), outageTitle}};
    // The notice is nested: the outer outageMsg key holds a map that again has outageMsg, the
    // text, beside outageTitle.
    bus()->raise(OutageModelEvent::CHECK_OUTAGE,
                 QVariantMap{{QStringLiteral("outageMsg"), notice}});
}

void MyMessagesPresentationModel::handleNotificationByEmail(const QString& metaDataTxt)
{
    LoadingManager::hideBusyLoader();
    if (metaDataTxt.size() <= SHORTEST_PAYLOAD || !m_push)
        return;
    // The text [1,2,3] is long enough and parses, but it is an array, so it goes no further.
    const QJsonDocument payload = QJsonDocument::fromJson(metaDataTxt.toUtf8());
    if (!payload.isObject())
        return;
    m_push->handleNotificationByEmail(payload.object().toVariantMap());
}

void MyMessagesPresentationModel::onUpdateFailure(const Event&)
{
    LoadingManager::hideBusyLoader();
    Q_EMIT updateRefused();
}

bool MyMessagesPresentationModel::needsReload()
{
    if (!m_model || m_model->messageCollection().isEmpty())
        return true;
    // The time is stamped before the load is asked for, so the next check measures the delay from
    // here unless a newer time is set meanwhile.
    if (!m_model->lastUpdated().isValid()) {
        m_model->setLastUpdated(Clock::current().now());
        return true;
    }
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    // Without settings the delay is the default of a fresh AppConfigVO.
    const int delay = settings ? settings->refreshDelay : AppConfigVO().refreshDelay;
    return Utils::isRefreshReq(double(m_model->lastUpdated().toMSecsSinceEpoch()), delay);
}

int MyMessagesPresentationModel::use24HourTimeFormat() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings ? settings->use24HourTimeFormat : AppConfigVO().use24HourTimeFormat;
}

void MyMessagesPresentationModel::publishUnreadCount(int count)
{
    // The counter is stored before the events go out, so menu handlers that read it find the new
    // number; a count of -1 is stored as 0.
    AppConstants::setMESSAGE_COUNTER(count < 1 ? 0 : count);
    bus()->raise(GlobalEvents::UPDATE_MENU_ICON);
    bus()->raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
    if (m_counter)
        m_counter->setCounter();
}

void MyMessagesPresentationModel::trackDeleteClick()
{
    if (!m_tracker)
        return;
    using OC = OmnitureConstants;
    const QString link =
        QStringList{OC::VIEW_INBOX, OC::LINKNAME_MY_MESSAGES, OC::LINKNAME_DELETE_MESSAGES}.join(
            u':');
    m_tracker->track(OC::SECTION_LAUNCH, OC::VIEW_MY_MESSAGES, OC::TRACK_CLICK,
                     {{QStringLiteral("viewPageName"), QStringLiteral("Launch:Inbox:Landing")},
                      {QStringLiteral("linkName"), link}});
}
