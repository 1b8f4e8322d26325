#pragma once

#include <QVariantList>

// The brochure list, as the shelf shows it and asks for it.
class IBrochureShelf {
public:
    virtual ~IBrochureShelf() = default;

    // Continues the stored list's cover chain, or asks for the list when none is stored.
    virtual void loadBrochureList() = 0;
    virtual bool initialLoadComplete() const = 0;
    // The held brochures as records, in list order.
    virtual QVariantList brochureList() const = 0;
};
