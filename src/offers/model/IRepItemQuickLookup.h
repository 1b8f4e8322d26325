#pragma once

#include "offers/model/vo/RepItemVO.h"

#include <QString>

#include <optional>

// The two catalogue look-ups of a typed line number, as quick add runs them. Both see only
// for-sale items and find nothing while the native database is closed. Implemented by the
// offers model.
class IRepItemQuickLookup {
public:
    virtual ~IRepItemQuickLookup() = default;

    // Line number compared as text ("0123" is not "123").
    virtual std::optional<RepItemVO>
    getBrochurePackOrDemoItemByLineAndCampaignNo(const QString& lineNr, double campaignNr,
                                                 double campaignYear) const = 0;
    // Line numbers compared as integers ("123" finds "00123").
    virtual std::optional<RepItemVO> getRepItemConvertedLineNo(const QString& lineNr,
                                                               double campaignNr,
                                                               double campaignYear) const = 0;
};
