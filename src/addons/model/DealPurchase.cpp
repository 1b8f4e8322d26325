/*
 * Turns the rows of a deal pop-over into product lines with running totals, and afterwards turns
 * the submit counts into the summary to show. Both builders empty the previous result first and
 * then add through one helper, so lines, totals and remembered variants stay in step. The summary
 * looks refused lines up among the variants of the latest build, so neither the deal nor the lines
 * may be replaced between sending a purchase and reading its result.
 */
#include "DealPurchase.h"

#include "core/records/Records.h"

#include <algorithm>

namespace {
// The pointer leads into the deal's own list, so it holds only until the deal is replaced. An
// index of -1 or one past the end gives null.
const DealsVariantsVO* variantAt(const DealsVO& deal, int index)
{
    return index >= 0 && index < deal.variants.size() ? &deal.variants.at(index) : nullptr;
}
} // namespace

// Applies the same test as buildLines, so the count shown before a build equals totalQuantity
// after it. Rows of (variant 0, quantity 2), (-1, 3) and (1, 0) count 2.
int DealPurchase::countedQuantity(const QList<Row>& rows) const
{
    int total = 0;
    for (const Row& row : rows) {
        if (variantAt(m_deal, row.variantIndex) && row.quantity > 0)
            total += row.quantity;
    }
    return total;
}

void DealPurchase::clear()
{
    m_products.clear();
    m_totalQuantity = 0;
    m_totalPrice = Money();
    m_selectedVariants.clear();
}

void DealPurchase::buildLines(const QList<Row>& rows)
{
    clear();
    for (const Row& row : rows) {
        const DealsVariantsVO* variant = variantAt(m_deal, row.variantIndex);
        if (variant && row.quantity > 0)
            addLine(variant->batchId, variant->dealId, *variant, row.quantity);
    }
}

// Takes batch and deal id from the deal itself, where buildLines takes them from the chosen
// variant. Without a variant or a quantity above 0 no line is left, and hasLines is false.
void DealPurchase::buildSingleLine(int quantity)
{
    clear();
    if (!m_deal.variants.isEmpty() && quantity > 0)
        addLine(m_deal.batchId, m_deal.dealId, m_deal.variants.first(), quantity);
}

void DealPurchase::addLine(int batchId, int dealId, const DealsVariantsVO& variant, int quantity)
{
    m_products.append(QVariantMap{{QStringLiteral("batchId"), batchId},
                                  {QStringLiteral("dealId"), dealId},
                                  {QStringLiteral("variantId"), variant.variantId},
                                  {QStringLiteral("lineNr"), variant.lineNr},
                                  {QStringLiteral("qty"), quantity}});
    m_totalQuantity += quantity;
    // A line is priced at the deal's price whatever its variant: at 5.00, lines of 2 and 1 add up
    // to 15.00.
    m_totalPrice += m_deal.dealPrice * quantity;
    const bool known = std::any_of(
        m_selectedVariants.cbegin(), m_selectedVariants.cend(),
        [&variant](const DealsVariantsVO& kept) { return kept.variantId == variant.variantId; });
    if (!known)
        m_selectedVariants.append(variant);
}

QVariantMap DealPurchase::confirmationSummary(const QVariantMap& submitSummary) const
{
    const int totalUnits = submitSummary.value(QStringLiteral("totalUnits")).toInt();
    QVariantList refused;
    for (const QVariant& entry : submitSummary.value(QStringLiteral("failArray")).toList()) {
        const QVariantMap line = entry.toMap();
        const int variantId = line.value(QStringLiteral("variantId")).toInt();
        const auto found = std::find_if(
            m_selectedVariants.cbegin(), m_selectedVariants.cend(),
            [variantId](const DealsVariantsVO& kept) { return kept.variantId == variantId; });
        // A refused line whose variant was not in the latest build is left out of the summary.
        if (found == m_selectedVariants.cend())
            continue;
        DealsVariantsVO variant = *found;
        variant.orderStatus = line.value(QStringLiteral("orderStatus")).toString();
        refused.append(Records::toMap(variant));
    }
    // Covers the accepted units only, so it can be below totalPrice(): with 3 units built and 2
    // accepted at 5.00 it is 10.00.
    const Money totalPrice = totalUnits > 0 ? m_deal.dealPrice * totalUnits : Money();
    return {{QStringLiteral("totalProducts"),
             submitSummary.value(QStringLiteral("totalProducts")).toUInt()},
            {QStringLiteral("totalUnits"), totalUnits},
            {QStringLiteral("totalPrice"), QVariant::fromValue(totalPrice)},
            {QStringLiteral("selectedVariants"), refused},
            {QStringLiteral("retailPrice"), QVariant::fromValue(m_deal.retailPrice)},
            {QStringLiteral("dealPrice"), QVariant::fromValue(m_deal.dealPrice)},
            {QStringLiteral("productName"), m_deal.productName},
            {QStringLiteral("dealId"), m_deal.dealId},
            {QStringLiteral("batchId"), m_deal.batchId}};
}
