#pragma once

#include "search/model/vo/SearchRowProduct.h"

#include <optional>

class IBrochureSearch;

// Reads the products a search listed when their rows first ask for them: the product at the row
// the scan found, while that row still holds the same product, else the one with its brochure,
// spread and id (its brochure written again since).
class SearchProductStore : public SearchRowProduct::Source {
public:
    explicit SearchProductStore(const IBrochureSearch* brochures);

    std::optional<ProductVO> product(const SearchRowProduct::Key& key) const override;

private:
    const IBrochureSearch* m_brochures = nullptr;
};
