#pragma once

#include "configuration/model/AppConfigModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"

#include <QString>

// The packaged answer the demonstration reads for a service in a market and language, found by
// the app's own settings model.
inline QString packagedServiceUrl(const QString& serviceId, const QString& market,
                                  const QString& language)
{
    EventBus bus;
    Context context(bus);
    auto* config = context.add<AppConfigModel>(QStringLiteral("appConfigModel"));
    context.start();
    config->setSettings(AppConfigVO());
    config->userVO().marketCode = market;
    config->userVO().langCode = language;
    return config->getServiceURL(serviceId);
}
