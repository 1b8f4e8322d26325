#pragma once

#include "core/model/IStoredData.h"

#include <QString>

// The sign-in as other features reach it: the application controller loads and empties its
// stored answer and re-checks the password after the PIN attempt limit; the customers, the
// wishlist and quick pay re-check it in place of a PIN.
class ILoginModel : public IStoredData {
public:
    // The answer comes as AppDataEvent::PASSWORD_VALIDATION_SUCCESS or _FAILURE; each caller
    // sets callFrom first and acts only while the mark is its own.
    virtual void validatePassword(const QString& userId, const QString& password) = 0;
    // The interactive sign-in with what the representative typed; the answer comes as
    // AppDataEvent::LOGIN_SUCCESS, LOGIN_SUCCESS_CHANGE_PWD or LOGIN_FAILURE.
    virtual void validateRepUser(const QString& userId, const QString& password) = 0;
    // The first-login password change; the answer comes as CHANGE_PASSWORD_SUCCESS or _FAILURE.
    virtual void chngPwd(const QString& newPassword, const QString& reEnterNewPassword,
                         const QString& passwordHint) = 0;
    // CALL_FROM: who asked for the last password check.
    virtual QString callFrom() const = 0;
    virtual void setCallFrom(const QString& caller) = 0;
};
