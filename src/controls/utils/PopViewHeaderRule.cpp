/*
 * Looks the network manager up afresh at each call; a null context and a null manager both lead to
 * true.
 */
#include "PopViewHeaderRule.h"

#include "core/context/Context.h"
#include "core/managers/NetworkManager.h"

PopViewHeaderRule::PopViewHeaderRule(QObject* parent)
    : QObject(parent)
{}

bool PopViewHeaderRule::hasNetworkConnection() const
{
    const Context* context = Context::of(this);
    const NetworkManager* network = context ? context->get<NetworkManager>() : nullptr;
    return !network || network->hasNetworkConnection();
}
