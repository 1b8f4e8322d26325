#pragma once

#include "core/service/BaseService.h"
#include "search/model/ICustQuickAddModel.h"

// What the customer's quick add keeps beyond its screen: the position, in the brochure list,
// of the brochure chosen there, which the product search opened from quick add searches. It
// sends no request. Bean "custQuickAddModel".
class CustQuickAddModel : public BaseService, public ICustQuickAddModel {
    Q_OBJECT
    Q_PROPERTY(int quickAddBrochureIndex READ quickAddBrochureIndex WRITE setQuickAddBrochureIndex
                   NOTIFY quickAddBrochureIndexChanged)
public:
    using BaseService::BaseService;

    int quickAddBrochureIndex() const override { return m_quickAddBrochureIndex; }
    void setQuickAddBrochureIndex(int index);

Q_SIGNALS:
    void quickAddBrochureIndexChanged();

private:
    int m_quickAddBrochureIndex = 0;
};
