#include "MyMessagesPresentationModel.h"

#include "EventBus.h"
#include "IPushController.h"
#include "LoadingManager.h"
#include "MyMessagesModel.h"
#include "MyMessagesModelEvent.h"
#include "OutageModelEvent.h"
#include "ViewEvent.h"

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
}

void MyMessagesPresentationModel::subscribe(EventBus& bus)
{
    const QList<QPair<EventKey, EventKey>> forwarded{
        {MyMessagesModelEvent::GET_MESSAGE_LIST_SUCCESS, ViewEvent::SHOW_MY_MESSAGE_LIST},
        {MyMessagesModelEvent::GET_MESSAGE_LIST_FAILURE, ViewEvent::NO_MESSAGE_FOUND},
        {MyMessagesModelEvent::UPDATE_MESSAGE_STATUS_SUCCESS, ViewEvent::UPDATE_MESSAGE_STATUS},
        {MyMessagesModelEvent::DELETE_MESSAGE_SUCCESS, ViewEvent::DELETE_MESSAGE_SUCCESS}};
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
    if (mode == MyMessagesModel::MODE_DELETE)
        LoadingManager::showBusyLoader();
}

void MyMessagesPresentationModel::checkOutage(const QString& outageMsg, const QString& outageTitle)
{
    const QVariantMap notice{{QStringLiteral("outageMsg"), outageMsg},
                             {QStringLiteral("outageTitle"), outageTitle}};
    bus()->raise(OutageModelEvent::CHECK_OUTAGE,
                 QVariantMap{{QStringLiteral("outageMsg"), notice}});
}

void MyMessagesPresentationModel::handleNotificationByEmail(const QString& metaDataTxt)
{
    LoadingManager::hideBusyLoader();
    if (metaDataTxt.size() <= SHORTEST_PAYLOAD || !m_push)
        return;
    const QJsonDocument payload = QJsonDocument::fromJson(metaDataTxt.toUtf8());
    if (!payload.isObject())
        return;
    m_push->handleNotificationByEmail(payload.object().toVariantMap());
}

void MyMessagesPresentationModel::onUpdateFailure(const Event&)
{
    LoadingManager::hideBusyLoader();
}
