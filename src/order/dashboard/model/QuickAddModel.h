#pragma once

#include "core/context/Bean.h"
#include "order/dashboard/model/vo/QuickAddVO.h"
#include "search/model/IQuickAddModel.h"

// The representative's quick add state that outlives its screen: the position chosen in the
// screen's first drop-down, which the search pop-over opened from quick add reads. A service
// model that sends no requests. Bean "quickAddModel".
class QuickAddModel : public Bean, public IQuickAddModel {
    Q_OBJECT
public:
    using Bean::Bean;

    int quickAddBrochureIndex() const override { return m_quickAddBrochureIndex; }
    // Written by the screen on each entry and on each accepted choice.
    void setQuickAddBrochureIndex(int index) { m_quickAddBrochureIndex = index; }

    QuickAddVO quickAddVO;

private:
    int m_quickAddBrochureIndex = 0;
};
