#pragma once

#include "BrochureVO.h"
#include "core/records/RecordMembers.h"
#include "SpreadVO.h"

// The payload of BrochureModelEvents: the brochure an event is about, its position in the
// model's list and, for progress events, the spread just downloaded. Never stored.
struct BrochureModelEventVO {
    Q_GADGET
    Q_PROPERTY(BrochureVO currentBrochure MEMBER currentBrochure)
    Q_PROPERTY(int currentBrochureIndex MEMBER currentBrochureIndex)
    Q_PROPERTY(SpreadVO currentSpread MEMBER currentSpread)

public:
    BrochureVO currentBrochure;
    int currentBrochureIndex = 0;
    SpreadVO currentSpread;

    bool operator==(const BrochureModelEventVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool BROCHURE_MODEL_EVENT_MEMBERS = RecordMembers::declare<BrochureModelEventVO>({
    {"currentBrochure", &BrochureModelEventVO::currentBrochure},
    {"currentBrochureIndex", &BrochureModelEventVO::currentBrochureIndex},
    {"currentSpread", &BrochureModelEventVO::currentSpread},
});
