#pragma once

#include "core/context/Bean.h"
#include "core/service/ITokenRenewal.h"
#include "core/service/RenewalWaitList.h"

#include <QString>

class IUserSession;

// Stands in for the login model's token renewal: it records the sign-ins it would start and,
// when the test says so, stores a new token through the session and releases the waiting
// models, or fails them.
class FakeTokenRenewer : public Bean, public ITokenRenewal {
    Q_OBJECT
public:
    using Bean::Bean;

    void wire(Context& context) override;
    void getNewToken(GatewayModel* waiting) override;

    // Each asking model, in order, also while a sign-in is already running.
    int requests() const { return m_requests; }
    // The sign-ins it would have sent: one per renewal, however many models wait.
    int signIns() const { return m_signIns; }
    qsizetype waiting() const { return m_waiting.size(); }

    void supply(const QString& token);
    void fail();

private:
    IUserSession* m_session = nullptr;
    RenewalWaitList m_waiting;
    int m_requests = 0;
    int m_signIns = 0;
};
