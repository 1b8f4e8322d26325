/*
 * Holds one titled group of bag lines in a list model and computes its money amounts. Edits
 * through the row methods act on that model, while amounts are calculated on demand and not
 * stored.
 */
#include "RepWishlistGroupEntry.h"

#include "core/model/RecordListModel.h"

RepWishlistGroupEntry::RepWishlistGroupEntry(QObject* parent)
    : QObject(parent)
    , m_lines(RecordListModel::of<WishlistItemVO>(this))
{}

RepWishlistGroupEntry::RepWishlistGroupEntry(const QString& title,
                                             const QList<WishlistItemPtr>& lines, QObject* parent)
    : RepWishlistGroupEntry(parent)
{
    category = title;
    m_lines->setRecords(lines);
}

Money RepWishlistGroupEntry::validatedTotal() const
{
    Money total;
    for (const WishlistItemPtr& line : m_lines->records<WishlistItemVO>()) {
        if (line->validateSuccess == 1)
            total = total + line->price * line->productQuantity;
    }
    return total;
}

// oldPrice is the line's former amount, not a unit price: with a subtotal of 50, a line now at 3 ×
// 4 and an old amount of 8, the result is 54. It may come as Money or as a number, and a variant
// without a line leaves the subtotal unchanged.
Money RepWishlistGroupEntry::adjusted(const Money& subtotal, const QVariant& line,
                                      const QVariant& oldPrice)
{
    const WishlistItemPtr held = line.value<WishlistItemPtr>();
    const Money before = oldPrice.metaType() == QMetaType::fromType<Money>()
                             ? oldPrice.value<Money>()
                             : Money::fromNumber(oldPrice.toDouble());
    if (!held)
        return subtotal;
    return subtotal + held->price * held->productQuantity - before;
}

QVariant RepWishlistGroupEntry::lineAt(int row) const
{
    const WishlistItemPtr held = m_lines->recordAt<WishlistItemVO>(row);
    return held ? QVariant::fromValue(held) : QVariant();
}

void RepWishlistGroupEntry::removeLineAt(int row)
{
    if (row >= 0 && row < m_lines->count())
        m_lines->removeAt(row);
}

void RepWishlistGroupEntry::takeQuantity(int row, const QVariant& line)
{
    // A variant without a line, or a row out of range, changes nothing.
    const WishlistItemPtr held = line.value<WishlistItemPtr>();
    if (held && row >= 0 && row < m_lines->count())
        m_lines->setField(row, QStringLiteral("productQuantity"), held->productQuantity);
}
