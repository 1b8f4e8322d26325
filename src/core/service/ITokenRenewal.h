#pragma once

class GatewayModel;

// Renews the session token for a model whose call answered "600". Implemented by the login
// model, which signs in again with the stored credentials. It keeps every waiting model in a
// RenewalWaitList: on success each one's refreshToken() re-sends its calls, in the order they
// asked; on failure each one drops them.
class ITokenRenewal {
public:
    virtual ~ITokenRenewal() = default;

    virtual void getNewToken(GatewayModel* waiting) = 0;
};
