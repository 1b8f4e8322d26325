#include "MyMessagesModel.h"

#include "AppConstants.h"
#include "Context.h"
#include "CounterModel.h"
#include "EventBus.h"
#include "FullRepOrderingVO.h"
#include "ISyncRun.h"
#include "Scheduler.h"
#include "SyncStepNames.h"
#include "Utils.h"

#include <algorithm>

void MyMessagesModel::wire(Context& context)
{
    m_bus = &context.bus();
    m_counter = context.get<CounterModel>();
}

void MyMessagesModel::getMessageList()
{
    calls.append(QStringLiteral("getMessageList"));
    Scheduler::current().after(0, this, [this, key = answer] { m_bus->raise(key); });
}

void MyMessagesModel::updateUnreadMessages()
{
    const auto unread = std::count_if(messages.cbegin(), messages.cend(), [](const QVariant& m) {
        return Utils::fieldOf(m, QStringLiteral("msgVwdInd")).toInt() == 0;
    });
    AppConstants::setMESSAGE_COUNTER(int(unread));
}

void MyMessagesModel::getData()
{
    calls.append(QStringLiteral("getData"));
}

void MyMessagesModel::resetModel()
{
    messages.clear();
}

QList<SyncStep> MyMessagesModel::syncSteps()
{
    // Counted also where the market has no in-box; a failed load empties the counter.
    return {{.name = SyncStepNames::MESSAGES,
             .kinds = SyncStep::Full,
             .users = SyncStep::Representative,
             .when = [](const ISyncRun& run) { return run.fullOrdering(); },
             .start =
                 [this](ISyncRun& run) {
                     const FullRepOrderingVO* block = run.fullRepOrdering();
                     if (!block || block->allowInbox != 1)
                         return false;
                     getMessageList();
                     return true;
                 },
             .doneOn = {MyMessagesModelEvent::GET_MESSAGE_LIST_SUCCESS,
                        MyMessagesModelEvent::GET_MESSAGE_LIST_FAILURE},
             .onDone =
                 [this](ISyncRun&, const Event* result) {
                     if (!result)
                         return;
                     if (result->is(MyMessagesModelEvent::GET_MESSAGE_LIST_FAILURE)) {
                         AppConstants::setMESSAGE_COUNTER(0);
                         return;
                     }
                     updateUnreadMessages();
                     if (m_counter)
                         m_counter->setCounter();
                 }}};
}
