#pragma once

#include "BaseService.h"
#include "CustPendingOrderModelEvent.h"
#include "EventKey.h"
#include "ICustPendingOrderModel.h"
#include "ISyncStepProvider.h"

#include <QStringList>

class CounterModel;
class EventBus;

// The pending orders of the representative's customers. Stands in until the customers' order
// model is built: it records the loads asked of it and answers each one after a turn with
// `answer`, as the service's answer comes. Takes the customers' orders step of the sync, which
// ends with the order counter update.
class CustPendingOrderModel : public BaseService,
                              public ISyncStepProvider,
                              public ICustPendingOrderModel {
    Q_OBJECT
    Q_PROPERTY(int newPendingOrders MEMBER newPendingOrders)
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    Q_INVOKABLE void loadCustPendingOrdList() override;
    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;

    QList<SyncStep> syncSteps() override;

    int newPendingOrderCount() const override { return newPendingOrders; }
    bool isDirty() const override { return m_isDirty; }
    void setDirty(bool dirty) override { m_isDirty = dirty; }

    // The customers' orders the representative has not viewed yet.
    int newPendingOrders = 0;
    EventKey answer = CustPendingOrderModelEvent::CUST_PENDING_ORDER_LOADED;
    QStringList calls;

private:
    void updateOrderCounter();

    EventBus* m_bus = nullptr;
    bool m_isDirty = false;
    CounterModel* m_counter = nullptr;
};
