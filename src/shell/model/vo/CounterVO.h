#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

// The five new-item counts as stored, the one row of "CounterVO_Tbl", so that the badges
// survive a restart.
struct CounterVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(int newMessages MEMBER newMessages)
    Q_PROPERTY(int newOffers MEMBER newOffers)
    Q_PROPERTY(int newOrders MEMBER newOrders)
    Q_PROPERTY(int newDeals MEMBER newDeals)
    Q_PROPERTY(int newRepOrders MEMBER newRepOrders)

public:
    int newMessages = 0;
    int newOffers = 0;
    int newOrders = 0;
    int newDeals = 0;
    int newRepOrders = 0;

    bool operator==(const CounterVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool COUNTER_MEMBERS = RecordMembers::declare<CounterVO>({
    {"id", &CounterVO::id},
    {"newMessages", &CounterVO::newMessages},
    {"newOffers", &CounterVO::newOffers},
    {"newOrders", &CounterVO::newOrders},
    {"newDeals", &CounterVO::newDeals},
    {"newRepOrders", &CounterVO::newRepOrders},
});
