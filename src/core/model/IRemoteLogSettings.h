#pragma once

#include <QString>

// What the remote log needs of the configuration: the report level and user filter of the
// market settings, and whether the device user is a representative. Implemented by the
// configuration holder.
class IRemoteLogSettings {
public:
    virtual ~IRemoteLogSettings() = default;

    // False until settings are loaded; level and filter tests then let nothing through.
    virtual bool hasLogSettings() const = 0;
    // "EROR", "WARN" or "INFO"; any other text acts as "EROR".
    virtual QString logReportLevel() const = 0;
    // "REP" holds back a customer's records sent at once; any other text lets all through.
    virtual QString logUserType() const = 0;
    // The user record's isRep: 1 representative, 0 customer (also before a choice).
    virtual int logUserKind() const = 0;
};
