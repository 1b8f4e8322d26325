#pragma once

#include "BaseService.h"
#include "EventKey.h"
#include "IOrderReopening.h"
#include "IRepPendingOrderModel.h"
#include "ISyncStepProvider.h"
#include "RepPendingOrderModelEvent.h"

#include <QStringList>
#include <QVariantMap>

class EventBus;

// The representative's pending orders. Stands in until the pending order model is built: it
// records the loads and reopenings asked of it and answers each one after a turn with
// `answer` (`reopenAnswer` and `reopenAnswerData` for a reopening), as the service's answer
// comes. Takes the pending orders step of the sync.
class RepPendingOrderModel : public BaseService,
                             public ISyncStepProvider,
                             public IRepPendingOrderModel,
                             public IOrderReopening {
    Q_OBJECT
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    Q_INVOKABLE void loadRepPendingOrdList();
    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;

    QList<SyncStep> syncSteps() override;

    void setSelectedRepPendingOrderVO(const RepPendingOrderVO& order) override
    {
        m_selected = order;
    }
    RepPendingOrderVO selectedRepPendingOrderVO() const override { return m_selected; }
    void updateCloseOrdStsToNew() override;

    // REP_PENDING_ORDER_LOADED, or REP_PENDING_ORDER_NOT_FOUND when the representative has none.
    EventKey answer = RepPendingOrderModelEvent::REP_PENDING_ORDER_LOADED;
    EventKey reopenAnswer = RepPendingOrderModelEvent::ORDER_STATUS_UPDATED;
    QVariantMap reopenAnswerData;
    QStringList calls;

private:
    EventBus* m_bus = nullptr;
    RepPendingOrderVO m_selected;
};
