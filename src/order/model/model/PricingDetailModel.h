#pragma once

#include "Bean.h"
#include "IPricingDetailModel.h"

// The pricing of the selected pending order. Stands in until the pricing is built: it holds
// the two flags that changes to the order set.
class PricingDetailModel : public Bean, public IPricingDetailModel {
    Q_OBJECT
public:
    using Bean::Bean;

    bool isDirty() const override { return m_dirty; }
    void setDirty(bool dirty) override { m_dirty = dirty; }
    bool isPartQflOffersLoaded() const override { return m_partQflOffersLoaded; }
    void setPartQflOffersLoaded(bool loaded) override { m_partQflOffersLoaded = loaded; }

private:
    bool m_dirty = false;
    bool m_partQflOffersLoaded = false;
};
