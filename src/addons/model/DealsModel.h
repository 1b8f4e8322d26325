#pragma once

#include "BaseService.h"
#include "DealsModelEvent.h"
#include "EventKey.h"
#include "IDealsModel.h"
#include "ISyncStepProvider.h"

#include <QStringList>

class CounterModel;
class EventBus;

// The deals of the day. Stands in until the deals feature is built: it records the loads
// asked of it and answers each one after a turn with `answer`, as the service's answer comes.
// Takes the deals step of a representative's sync, which puts the new deals on the menu badge.
class DealsModel : public BaseService, public ISyncStepProvider, public IDealsModel {
    Q_OBJECT
    Q_PROPERTY(int newDealsCount MEMBER newDealsCount)
public:
    // The menu row of the deals.
    static constexpr int DEALS_MENU_ROW = 6;

    using BaseService::BaseService;

    void wire(Context& context) override;

    Q_INVOKABLE void getDeals();
    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;

    QList<SyncStep> syncSteps() override;

    // The deals of the last load that were not stored before.
    int newDealsCount = 0;
    EventKey answer = DealsModelEvent::GET_DEALS_SUCCESS;
    QStringList calls;

private:
    void showNewDeals();

    EventBus* m_bus = nullptr;
    CounterModel* m_counter = nullptr;
};
