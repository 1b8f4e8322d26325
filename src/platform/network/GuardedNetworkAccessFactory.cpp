/*
 * Builds a new manager per call, owned by the given parent.
 */
#include "GuardedNetworkAccessFactory.h"

#include "GuardedNetworkAccess.h"

QNetworkAccessManager* GuardedNetworkAccessFactory::create(QObject* parent)
{
    return new GuardedNetworkAccess(parent);
}
