#pragma once

#include <QString>
#include <QStringView>

struct ServiceRequest;

// Tells the requests that carry a user's secret: the password (any member whose name holds
// "password"), a PIN (a name ending in "Pin", or "pin") or the session token ("token"), at any
// depth of the JSON body, in the query values or in the address's own query. Such a request
// crosses a network only over https.
class SecretFields {
public:
    static bool isSecretName(QStringView name);
    static bool carriedBy(const ServiceRequest& request);
};
