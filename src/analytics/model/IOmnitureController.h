#pragma once

#include <QString>

class EventBus;

// The analytics, as the shell starts it: the run values filled each time the main frame is
// built, the bus handed over with the first screen (hits before that are lost), and the market
// read at start.
class IOmnitureController {
public:
    virtual ~IOmnitureController() = default;

    virtual void initVariables() = 0;
    virtual void attachDispatcher(EventBus* bus) = 0;
    // The omnitureModel's country, language and currencyCode.
    virtual void setMarket(const QString& country, const QString& language,
                           const QString& currencyCode) = 0;
};
