#pragma once

#include "brochure/catalogue/model/vo/BrochureVO.h"

#include <QList>
#include <QSharedPointer>

// The demo brochures of the selected pending order's campaign, as the checkout's demo step
// lists them; the model's own records, in brochure list order.
class IDemoBrochures {
public:
    virtual ~IDemoBrochures() = default;
    virtual QList<QSharedPointer<BrochureVO>> getDemoBrochureCollection() const = 0;
};
