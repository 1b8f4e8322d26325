#pragma once

#include "SearchRowProduct.h"
#include "StatementCache.h"

#include <optional>
#include <QVariantMap>

class IBrochureSearch;
class NativeLocalDataModel;

// Reads the products a search listed from the native product table when their rows first ask
// for them: by the row the scan found, while that row still holds the same product, else by the
// product's campaign, brochure, spread and id (its brochure written again since).
class SearchProductStore : public SearchRowProduct::Source {
public:
    SearchProductStore(NativeLocalDataModel* native, const IBrochureSearch* brochures);

    std::optional<ProductVO> product(const SearchRowProduct::Key& key) const override;

private:
    std::optional<ProductVO> first(const QString& sql, const QVariantMap& values) const;

    NativeLocalDataModel* m_native = nullptr;
    const IBrochureSearch* m_brochures = nullptr;
    mutable StatementCache m_statements;
};
