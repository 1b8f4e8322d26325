#pragma once

#include "Bean.h"
#include "ICustQuickAddModel.h"

// Stand-in for the customer's quick add state until its screen is built: only the position the
// product search reads. Bean "custQuickAddModel".
class CustQuickAddModel : public Bean, public ICustQuickAddModel {
    Q_OBJECT
public:
    using Bean::Bean;

    int quickAddBrochureIndex() const override { return brochureIndex; }

    int brochureIndex = 0;
};
