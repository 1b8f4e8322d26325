#pragma once

#include "addons/model/vo/DealsVO.h"
#include "core/utils/Money.h"

#include <QList>
#include <QVariantList>
#include <QVariantMap>

// What a deal pop-over sends and shows, shared by the pop-over with variant rows and the one
// with a single quantity box: the product lines, their exact totals, the variants they name
// and, from the purchase's line results, the confirmation summary. Holds a copy of the deal,
// so the refusal statuses it writes reach only its own summary.
class DealPurchase {
public:
    // One variant row: the index of the chosen variant in the deal's list (-1: none, as in an
    // empty list) and its quantity.
    struct Row {
        int variantIndex = -1;
        int quantity = 0;
    };

    void setDeal(const DealsVO& deal) { m_deal = deal; }
    const DealsVO& deal() const { return m_deal; }

    // The quantity rows count toward the add button: rows without a variant count nothing.
    int countedQuantity(const QList<Row>& rows) const;
    // The lines of the rows with a variant and a quantity above 0, in row order; a variant
    // chosen in two rows gives two lines and is remembered once.
    void buildLines(const QList<Row>& rows);
    // The one line of a deal without real variants: the deal's ids, its only variant's.
    void buildSingleLine(int quantity);

    bool hasLines() const { return !m_products.isEmpty(); }
    // {batchId, dealId, variantId, lineNr, qty} per line, as the service takes them.
    const QVariantList& products() const { return m_products; }
    int totalQuantity() const { return m_totalQuantity; }
    Money totalPrice() const { return m_totalPrice; }
    const QList<DealsVariantsVO>& selectedVariants() const { return m_selectedVariants; }

    // {totalProducts, totalUnits, totalPrice, selectedVariants, retailPrice, dealPrice,
    // productName, dealId, batchId} from the submit summary {failArray, totalProducts,
    // totalUnits}: the refused lines' variants carry their status, in the order refused.
    QVariantMap confirmationSummary(const QVariantMap& submitSummary) const;

private:
    void clear();
    void addLine(int batchId, int dealId, const DealsVariantsVO& variant, int quantity);

    DealsVO m_deal;
    QVariantList m_products;
    int m_totalQuantity = 0;
    Money m_totalPrice;
    QList<DealsVariantsVO> m_selectedVariants;
};
