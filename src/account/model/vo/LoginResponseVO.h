#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>

// The answer of the last successful interactive sign-in, kept as the one row of
// "LoginResponseVO_Tbl" in the encrypted database. It holds no credential: the password and the
// token live in the user record only.
struct LoginResponseVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString _elapsedTime MEMBER _elapsedTime)
    Q_PROPERTY(QString timeStamp MEMBER timeStamp)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString success MEMBER success)
    Q_PROPERTY(QString msg MEMBER msg)
    Q_PROPERTY(QString frstLognAtmpt MEMBER frstLognAtmpt)
    Q_PROPERTY(QString tempPswrdExpired MEMBER tempPswrdExpired)

public:
    QString _elapsedTime;
    QString timeStamp;
    QString code;
    // "true" after a successful sign-in.
    QString success;
    // The text of the last sign-in refused without an error list; stored with the next success.
    QString msg;
    // "Y": the account signs in for the first time, with a temporary password.
    QString frstLognAtmpt;
    // "Y": that temporary password has expired.
    QString tempPswrdExpired;

    bool operator==(const LoginResponseVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool LOGIN_RESPONSE_MEMBERS = RecordMembers::declare<LoginResponseVO>({
    {"id", &LoginResponseVO::id},
    {"_elapsedTime", &LoginResponseVO::_elapsedTime},
    {"timeStamp", &LoginResponseVO::timeStamp},
    {"code", &LoginResponseVO::code},
    {"success", &LoginResponseVO::success},
    {"msg", &LoginResponseVO::msg},
    {"frstLognAtmpt", &LoginResponseVO::frstLognAtmpt},
    {"tempPswrdExpired", &LoginResponseVO::tempPswrdExpired},
});
