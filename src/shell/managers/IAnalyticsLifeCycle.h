#pragma once

class EventBus;

// What the shell asks of the analytics controller: the run values of every hit, filled each
// time the main frame is built, and the bus the tracker raises its hits on, handed over when
// the first screen is chosen (hits before that are lost).
class IAnalyticsLifeCycle {
public:
    virtual ~IAnalyticsLifeCycle() = default;
    virtual void initVariables() = 0;
    virtual void attachDispatcher(EventBus* bus) = 0;
};
