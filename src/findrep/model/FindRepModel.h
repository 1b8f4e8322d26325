#pragma once

#include "BaseService.h"
#include "EventKey.h"
#include "FindRepModelEvent.h"
#include "ISyncStepProvider.h"

#include <QStringList>

class EventBus;

// The representative search. Stands in until the find-a-representative feature is built: it
// records the look-ups asked of it and answers each one after a turn with `answer`, as the
// service's answer comes. Takes the step of a customer's sync that refreshes the public
// profile of the customer's representative.
class FindRepModel : public BaseService, public ISyncStepProvider {
    Q_OBJECT
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    Q_INVOKABLE void findSocialProfileByAccountNo(const QString& acctNr);

    QList<SyncStep> syncSteps() override;

    // FINDREP_DATA_LOADED or FINDREP_NO_RESULT.
    EventKey answer = FindRepModelEvent::FINDREP_DATA_LOADED;
    QStringList calls;

private:
    EventBus* m_bus = nullptr;
};
