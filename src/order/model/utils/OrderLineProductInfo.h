#pragma once

#include <QString>

#include <optional>

class IBrochureProductLookup;

// The brochure product of an order line, looked up by line number and item campaign number:
// the small image of its spread (the local copy once downloaded), its page, brochure and
// spread.
struct OrderLineProductInfo {
    QString imagePath;
    int pageNumber = 0;
    QString brochureID;
    QString spreadID;

    // None without a look-up, or when no product, brochure or spread is stored.
    static std::optional<OrderLineProductInfo>
    find(const IBrochureProductLookup* lookup, const QString& lineNr, const QString& campaignNr);
};
