#pragma once

#include "Bean.h"
#include "IQuickAddModel.h"

// Stand-in for the representative's quick add state until its screen is built: only the
// position the product search reads. Bean "quickAddModel".
class QuickAddModel : public Bean, public IQuickAddModel {
    Q_OBJECT
public:
    using Bean::Bean;

    int quickAddBrochureIndex() const override { return brochureIndex; }

    int brochureIndex = 0;
};
