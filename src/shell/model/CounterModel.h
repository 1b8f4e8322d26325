#pragma once

#include "core/service/BaseService.h"
#include "shell/model/vo/CounterVO.h"

#include <QList>

class EventBus;
class LocalDataModel;

// The new-item badge counts (messages, offers, orders, the representative's own order-status
// changes, deals). The live counts are AppConstants' counters, which the features change; this
// model keeps a copy of them in one stored row so that they survive a restart, restores them
// at start-up (for a representative in a full ordering market) and wipes them on a data reset.
// Every save is announced with PushEvent::UPDATE_BADGE_COUNT, so the app-icon badge follows.
//
//     AppConstants::setORDER_COUNTER(pendingOrders + AppConstants::REP_ORDER_COUNTER());
//     counterModel.setCounter();
//     bus.raise(GlobalEvents::UPDATE_MENU_ICON);
//     bus.raise(GlobalEvents::UPDATE_MENU_DATA_PROVIDER);
//
// Built on the service base though it sends no request. Should the table ever hold several
// rows, the first is the one read and written.
class CounterModel : public BaseService {
    Q_OBJECT
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    // Copies the live counts into the stored row (created when there is none) and announces
    // the badge update. A failed save is not reported: the next change saves again.
    Q_INVOKABLE void setCounter();
    // The stored row becomes the live counts; without a row they stay as they are.
    Q_INVOKABLE void getData();
    // Deletes the stored row and sets the live counts to 0.
    Q_INVOKABLE void resetModel();

    // The rows read last.
    const QList<CounterVO>& counterList() const { return m_counterList; }

private:
    QList<CounterVO> readRows();

    LocalDataModel* m_localModel = nullptr;
    EventBus* m_bus = nullptr;
    QList<CounterVO> m_counterList;
};
