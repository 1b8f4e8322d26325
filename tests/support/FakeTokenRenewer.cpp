/*
 * Collects models waiting for a token until supply() or fail() ends the wait.
 */
#include "FakeTokenRenewer.h"

#include "core/context/Context.h"
#include "core/service/IUserSession.h"

void FakeTokenRenewer::wire(Context& context)
{
    m_session = context.get<IUserSession>();
}

void FakeTokenRenewer::getNewToken(GatewayModel* waiting)
{
    ++m_requests;
    if (m_waiting.add(waiting))
        ++m_signIns;
}

void FakeTokenRenewer::supply(const QString& token)
{
    // Stored before the release, so that models resumed by renewed() can find the new token.
    if (m_session)
        m_session->storeToken(token);
    m_waiting.renewed();
}

void FakeTokenRenewer::fail()
{
    m_waiting.failed();
}
