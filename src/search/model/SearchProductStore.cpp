#include "SearchProductStore.h"

#include "IBrochureSearch.h"
#include "NativeLocalDataModel.h"
#include "SqlStatement.h"

namespace {
const QString BY_ROW = QStringLiteral("SELECT * FROM ProductVO_Tbl WHERE rowid = @rowId;");
const QString BY_KEY = QStringLiteral(
    "SELECT * FROM ProductVO_Tbl WHERE campaignNumber = @campaign AND productID = @productId "
    "AND brochureID = @brochureId AND spreadID = @spreadId ORDER BY rowid LIMIT 1;");

bool isListed(const ProductVO& product, const SearchRowProduct::Key& key)
{
    return product.productID == key.productID && product.brochureID == key.brochureID &&
           product.spreadID == key.spreadID;
}
} // namespace

SearchProductStore::SearchProductStore(NativeLocalDataModel* native,
                                       const IBrochureSearch* brochures)
    : m_native(native)
    , m_brochures(brochures)
{}

std::optional<ProductVO> SearchProductStore::product(const SearchRowProduct::Key& key) const
{
    std::optional<ProductVO> found = first(BY_ROW, {{QStringLiteral("@rowId"), key.rowId}});
    if (found && isListed(*found, key))
        return found;
    return first(BY_KEY, {{QStringLiteral("@campaign"), key.campaignNumber},
                          {QStringLiteral("@productId"), key.productID},
                          {QStringLiteral("@brochureId"), key.brochureID},
                          {QStringLiteral("@spreadId"), key.spreadID}});
}

std::optional<ProductVO> SearchProductStore::first(const QString& sql,
                                                   const QVariantMap& values) const
{
    SqlConnection* db = m_native ? m_native->sqlc() : nullptr;
    SqlStatement* statement = m_brochures ? m_statements.statement(db, sql) : nullptr;
    if (!statement || !statement->bindAll(values))
        return std::nullopt;
    std::optional<ProductVO> found;
    if (statement->step() == SqlStatement::Step::Row)
        found = m_brochures->productReader(*statement)(*statement);
    statement->reset();
    return found;
}
