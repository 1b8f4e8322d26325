#pragma once

#include <QString>

class EventBus;

// The analytics, as the application controller hands it the bus and the market at start.
class IOmnitureController {
public:
    virtual ~IOmnitureController() = default;

    virtual void attachDispatcher(EventBus* bus) = 0;
    // The omnitureModel's country, language and currencyCode.
    virtual void setMarket(const QString& country, const QString& language,
                           const QString& currencyCode) = 0;
};
