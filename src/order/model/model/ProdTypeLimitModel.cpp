#include "ProdTypeLimitModel.h"

#include "AppConfigModel.h"
#include "AppConstants.h"
#include "Context.h"
#include "EventBus.h"
#include "ISyncRun.h"
#include "LocalDataModel.h"
#include "Scheduler.h"
#include "SyncStepNames.h"

void ProdTypeLimitModel::wire(Context& context)
{
    m_bus = &context.bus();
    m_appConfig = context.get<AppConfigModel>();
    m_localModel = context.get<LocalDataModel>();
}

void ProdTypeLimitModel::loadProdTypeLimit()
{
    calls.append(QStringLiteral("loadProdTypeLimit"));
    Scheduler::current().after(0, this, [this, key = answer] { m_bus->raise(key); });
}

QList<SyncStep> ProdTypeLimitModel::syncSteps()
{
    // A failed load still goes on.
    return {{.name = SyncStepNames::PROD_TYPE_LIMITS,
             .kinds = SyncStep::Full,
             .users = SyncStep::Representative,
             .when = [](const ISyncRun& run) { return run.fullOrdering(); },
             .start =
                 [this](ISyncRun&) {
                     loadProdTypeLimit();
                     return true;
                 },
             .doneOn = {ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_SUCCESS,
                        ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_FAILURE}}};
}

ProdTypeLimitVO ProdTypeLimitModel::getProdTypeLimitVO(const QString& prodType)
{
    ProdTypeLimitVO none;
    none.prodType = prodType;
    const bool signedInRep =
        m_appConfig && m_appConfig->userVO().isRep == 1 && !m_appConfig->userVO().token.isEmpty();
    if (!signedInRep || !AppConstants::supportFullRepOrd || !m_localModel ||
        !m_localModel->isOpen())
        return none;
    bool ok = false;
    const QList<ProdTypeLimitVO> limits = m_localModel->getAllItems<ProdTypeLimitVO>(&ok);
    if (!ok)
        return none;
    for (const QString& wanted : {prodType, QStringLiteral("DEFAULT")}) {
        for (const ProdTypeLimitVO& limit : limits) {
            if (limit.prodType.contains(wanted, Qt::CaseInsensitive))
                return limit;
        }
    }
    return none;
}
