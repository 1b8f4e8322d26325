#pragma once

#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "brochure/catalogue/model/vo/DownloadProgressVO.h"
#include "brochure/catalogue/model/vo/MediaVO.h"

#include <QSharedPointer>

// The brochure the viewer shows, as its presentation model reads it. The brochure is the
// model's own record (shared handle).
class IViewedBrochure {
public:
    using Brochure = QSharedPointer<BrochureVO>;

    virtual ~IViewedBrochure() = default;

    // selectedBrochure: null while none is chosen.
    virtual Brochure viewedBrochure() const = 0;
    virtual int viewedBrochureIndex() const = 0;
    // Whether the model's own handler of this single-spread result wrote it into its brochure
    // (online, the brochure held, the page inside its spreads), which it does before any
    // screen hears the result.
    virtual bool recordsSpreadResult(const DownloadProgressVO& result) const = 0;
    // Copies the media record's favourite flag into the catalogue's own record and saves.
    virtual void updateSpreadByObject(const MediaVO& media) = 0;
};
