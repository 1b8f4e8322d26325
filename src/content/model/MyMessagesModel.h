#pragma once

#include "BaseService.h"
#include "EventKey.h"
#include "IMyMessagesModel.h"
#include "ISyncStepProvider.h"
#include "MyMessagesModelEvent.h"

#include <QStringList>
#include <QVariantList>

class CounterModel;
class EventBus;

// The representative's in-box. Stands in until the messages feature is built: it holds the
// messages it is given, records the loads asked of it and answers each one after a turn with
// `answer`, as the service's answer comes. Takes the in-box step of a representative's sync,
// which puts the unread count on the menu badge.
class MyMessagesModel : public BaseService, public ISyncStepProvider, public IMyMessagesModel {
    Q_OBJECT
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    Q_INVOKABLE void getMessageList();
    // The message counter becomes the number of messages not viewed (msgVwdInd 0).
    Q_INVOKABLE void updateUnreadMessages();
    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;

    QList<SyncStep> syncSteps() override;

    // The messages, newest first, each with msgVwdInd.
    QVariantList messages;
    EventKey answer = MyMessagesModelEvent::GET_MESSAGE_LIST_SUCCESS;
    QStringList calls;

private:
    EventBus* m_bus = nullptr;
    CounterModel* m_counter = nullptr;
};
