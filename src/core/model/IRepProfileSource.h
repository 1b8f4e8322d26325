#pragma once

#include <QDateTime>
#include <QString>

// The signed-in representative's profile (or a customer's representative's public profile) as
// the features below the profile read it. Implemented by the representative profile model;
// without one, every value is empty.
class IRepProfileSource {
public:
    virtual ~IRepProfileSource() = default;

    // The profile's account type; "" by default.
    virtual QString acctTyp() const = 0;
    // The end of the representative's campaign; invalid when the profile gave none.
    virtual QDateTime campaignEndDt() const = 0;
    // The loaded profile's current sales campaign number.
    virtual QString currSlsCmpgnNr() const = 0;
    // The profile's campaign number as noted when the last profile load began; null before the
    // first load and after a reset.
    virtual QString notedCurrSlsCmpgnNr() const = 0;
};
