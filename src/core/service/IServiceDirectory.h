#pragma once

#include <QString>

// Resolves a service id ("login", "getAppConfig", …) to what a call to it needs. Implemented
// by the configuration holder, which owns the service map of the user's market.
class IServiceDirectory {
public:
    virtual ~IServiceDirectory() = default;

    // The address to send to: a gateway URL, a packaged answer's "assets/json/<id>.json" in
    // demonstration mode, or "" when the map gives the id none (the call then fails in transport).
    virtual QString getServiceURL(const QString& serviceId) const = 0;
    // The devKey of the id's service group.
    virtual QString getAPIKey(const QString& serviceId) const = 0;
    virtual QString getAPIPrivateVersion(const QString& serviceId) const = 0;
    virtual QString getAPIPublicVersion(const QString& serviceId) const = 0;
    // Whether the service map knows the id.
    virtual bool checkAPI(const QString& serviceId) const = 0;
};
