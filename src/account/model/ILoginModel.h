#pragma once

#include "IStoredData.h"

#include <QString>

// The sign-in, as the PIN recovery checks a password through it.
class ILoginModel : public IStoredData {
public:
    // The answer comes as the login's password events, marked with callFrom.
    virtual void validatePassword(const QString& userId, const QString& password) = 0;
    // CALL_FROM: who asked for the last password check.
    virtual QString callFrom() const = 0;
    virtual void setCallFrom(const QString& caller) = 0;
};
