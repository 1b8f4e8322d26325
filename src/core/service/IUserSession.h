#pragma once

#include <QString>

// The device user's market, language and signed-in state, as every request envelope carries
// them. Implemented by the holder of the user record. Credentials other than the session token
// are not offered here: only the sign-in reads the password.
class IUserSession {
public:
    virtual ~IUserSession() = default;

    virtual QString marketCode() const = 0;
    virtual QString langCode() const = 0;
    virtual QString userId() const = 0;
    virtual QString acctNr() const = 0;
    virtual QString token() const = 0;
    // A renewed token from a signed-in answer: kept in the user record and stored.
    virtual void storeToken(const QString& token) = 0;
    // "Y" or "N" for the envelopes that carry isZantRolloutComplete; "" when the market has
    // no Zant roll-out, and the field is then left out.
    virtual QString zantRolloutComplete() const = 0;
};
