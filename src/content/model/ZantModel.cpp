/*
 * Keeps the web-view flag and passes renewal requests on, remembering that one was made:
 * refreshToken() raises TOKEN_UPDATED only once getNewToken() has run, and then on each later
 * call, so earlier renewals stay silent here.
 */
#include "ZantModel.h"

#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/service/ITokenRenewal.h"
#include "shell/events/AppEvent.h"

void ZantModel::wire(Context& context)
{
    GatewayModel::wire(context);
    m_tokenRenewal = context.get<ITokenRenewal>();
}

void ZantModel::setWebViewCreated(bool created)
{
    if (m_webViewCreated == created)
        return;
    m_webViewCreated = created;
    Q_EMIT isWebViewCreatedChanged();
}

void ZantModel::getNewToken()
{
    m_renewalAsked = true;
    if (m_tokenRenewal)
        m_tokenRenewal->getNewToken(this);
}

void ZantModel::refreshToken()
{
    if (!m_renewalAsked)
        return;
    if (EventBus* events = bus())
        events->raise(AppEvent::TOKEN_UPDATED);
}
