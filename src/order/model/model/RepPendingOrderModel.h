#pragma once

#include "BaseService.h"
#include "EventKey.h"
#include "IRepPendingOrderModel.h"
#include "ISyncStepProvider.h"
#include "RepPendingOrderModelEvent.h"

#include <QStringList>

class EventBus;

// The representative's pending orders. Stands in until the pending order model is built: it
// records the loads asked of it and answers each one after a turn with `answer`, as the
// service's answer comes. Takes the pending orders step of the sync.
class RepPendingOrderModel : public BaseService,
                             public ISyncStepProvider,
                             public IRepPendingOrderModel {
    Q_OBJECT
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    Q_INVOKABLE void loadRepPendingOrdList();
    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;

    QList<SyncStep> syncSteps() override;

    std::optional<RepPendingOrderVO> selectedRepPendingOrderVO() const override
    {
        return selectedOrder;
    }

    // REP_PENDING_ORDER_LOADED, or REP_PENDING_ORDER_NOT_FOUND when the representative has none.
    EventKey answer = RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED;
    QStringList calls;
    std::optional<RepPendingOrderVO> selectedOrder;

private:
    EventBus* m_bus = nullptr;
};
