/*
 * Gathers the models that wait for a token; the outcome goes to those still alive, from a list
 * emptied beforehand, so a model asking again meanwhile joins a new one.
 */
#include "RenewalWaitList.h"

#include "GatewayModel.h"

bool RenewalWaitList::add(GatewayModel* model)
{
    // Destroyed models read as null; left in, they would hide that the next one is the first.
    m_models.removeAll(nullptr);
    const bool first = m_models.isEmpty();
    if (model && !m_models.contains(model))
        m_models.append(model);
    return first && !m_models.isEmpty();
}

QList<QPointer<GatewayModel>> RenewalWaitList::takeAll()
{
    QList<QPointer<GatewayModel>> models;
    models.swap(m_models);
    return models;
}

void RenewalWaitList::renewed()
{
    for (const QPointer<GatewayModel>& model : takeAll()) {
        if (model)
            model->refreshToken();
    }
}

void RenewalWaitList::failed()
{
    for (const QPointer<GatewayModel>& model : takeAll()) {
        if (model)
            model->dropCallsAwaitingToken();
    }
}
