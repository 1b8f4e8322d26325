#pragma once

#include "core/records/RecordMembers.h"

#include <QObject>
#include <QString>

// One row of the add-on step list of the order summary and the review: what it says, which
// step it opens and whether it carries a tick. Built afresh on every display.
struct CheckoutStepRowVO {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString secondSubtitle MEMBER secondSubtitle)
    Q_PROPERTY(QString view MEMBER view)
    Q_PROPERTY(QString indicatorStyle MEMBER indicatorStyle)
    Q_PROPERTY(int showBrochPackWarning MEMBER showBrochPackWarning)

public:
    QString title;
    // "" for none.
    QString subtitle;
    QString secondSubtitle;
    // "brochurePackView", "demoView", "offersView" or "repOnlyMaterialView".
    QString view;
    // "selectedIndicatorIcon" (ticked) or "lightGreyIndicatorIcon".
    QString indicatorStyle;
    // 1 shows the subtitle in the warning colour (brochure packs row only).
    int showBrochPackWarning = 0;

    bool operator==(const CheckoutStepRowVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool CHECKOUT_STEP_ROW_MEMBERS = RecordMembers::declare<CheckoutStepRowVO>({
    {"title", &CheckoutStepRowVO::title},
    {"subtitle", &CheckoutStepRowVO::subtitle},
    {"secondSubtitle", &CheckoutStepRowVO::secondSubtitle},
    {"view", &CheckoutStepRowVO::view},
    {"indicatorStyle", &CheckoutStepRowVO::indicatorStyle},
    {"showBrochPackWarning", &CheckoutStepRowVO::showBrochPackWarning},
});
