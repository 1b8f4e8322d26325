#pragma once

#include <QString>
#include <QVariantMap>

// The brochure data of one product as the customers' order lines show it. Implemented by the
// brochure model's look-up bean.
class IBrochureProductInfo {
public:
    virtual ~IBrochureProductInfo() = default;

    // {imagePath, lineNrDesc, pageNumber, brochureID, spreadID} of the stored brochure product
    // with that product id in that campaign, its brochure and spread; empty when any is missing.
    virtual QVariantMap getProductInfo(const QString& lineNr, double campaignNumber) const = 0;
};
