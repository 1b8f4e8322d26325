#pragma once

#include <QString>

class QObject;

// The load that the Retry button of the network-failure alert runs again: the one most
// recently started by any model that offers Retry. Implemented by the configuration holder.
class IRetryRegistry {
public:
    virtual ~IRetryRegistry() = default;

    // methodName names an operation of model that takes no arguments and is reachable by name
    // (Q_INVOKABLE or a slot).
    virtual void setRetryTarget(QObject* model, const QString& methodName) = 0;
    // Runs the recorded operation again; false when there is none or it cannot be run.
    virtual bool runRetryTarget() = 0;
};
