#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <utility>

// The brochure data of one product as the customers' order lines show it. Implemented by the
// brochure model's look-up bean.
class IBrochureProductInfo {
public:
    virtual ~IBrochureProductInfo() = default;

    // For each (line number, campaign number), in order: {imagePath, lineNrDesc, pageNumber,
    // brochureID, spreadID} of the stored brochure product with that product id in that
    // campaign, its brochure and spread; empty when any is missing.
    virtual QList<QVariantMap>
    getProductInfoList(const QList<std::pair<QString, double>>& lines) const = 0;
};
