#pragma once

#include "BaseService.h"
#include "EventKey.h"
#include "IProdTypeLimitModel.h"
#include "ISyncStepProvider.h"
#include "ProdTypeLimitModelEvent.h"

#include <QStringList>

class AppConfigModel;
class EventBus;
class LocalDataModel;

// The limits per product type of a pending order. Stands in until the pending order model is
// built: it records the loads asked of it and answers each one after a turn with `answer`, as
// the service's answer comes. Takes the product-type limits step of the sync.
class ProdTypeLimitModel : public BaseService,
                           public ISyncStepProvider,
                           public IProdTypeLimitModel {
    Q_OBJECT
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    Q_INVOKABLE void loadProdTypeLimit() override;

    QList<SyncStep> syncSteps() override;

    // A signed-in representative of a full-ordering market: the first stored limit whose type
    // holds the one asked for (case ignored), else the first holding "DEFAULT".
    ProdTypeLimitVO getProdTypeLimitVO(const QString& prodType) override;

    EventKey answer = ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_SUCCESS;
    QStringList calls;

private:
    EventBus* m_bus = nullptr;
    AppConfigModel* m_appConfig = nullptr;
    LocalDataModel* m_localModel = nullptr;
};
