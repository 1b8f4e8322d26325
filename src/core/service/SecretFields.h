#pragma once

#include <QString>

struct ServiceRequest;

// Tells the requests that carry a user's secret: the password (any member whose name holds
// "password"), a PIN (a name ending in "Pin", or "pin") or the session token ("token"), at any
// depth of the JSON body, in the query values or in the address's own query. Such a request
// crosses a network only over https.
class SecretFields {
public:
    static bool isSecretName(const QString& name);
    static bool carriedBy(const ServiceRequest& request);
};
