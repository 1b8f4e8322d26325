/*
 * Shows the bag's lines in an order chosen by field name without moving them in the bag. Rows
 * given to the lookup methods are positions in the sorted view and are mapped to bag rows before a
 * record is read; rowOf maps the other way. Comparison reads the current field, and equal lines
 * fall back to bag order.
 */
#include "RepWishlistSortProxy.h"

#include "core/model/RecordListModel.h"
#include "wishlist/model/WishlistGroups.h"

#include <QDateTime>

namespace {
// "yyyy/M/d h:mm:ss" with the month counted from 0, as the bag writes it.
QDateTime addedAt(const QString& dateAdded)
{
    // "2015/2/5 9:07:03" is read as 5 March 2015. value() gives an empty text for a missing piece,
    // which counts as 0 instead of failing on the index.
    const QStringList parts = dateAdded.split(u' ');
    const QStringList date = parts.value(0).split(u'/');
    const QStringList time = parts.value(1).split(u':');
    return QDateTime(QDate(date.value(0).toInt(), date.value(1).toInt() + 1, date.value(2).toInt()),
                     QTime(time.value(0).toInt(), time.value(1).toInt(), time.value(2).toInt()));
}

int compareText(const QString& a, const QString& b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}
} // namespace

RepWishlistSortProxy::RepWishlistSortProxy(RecordListModel* bag, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_bag(bag)
{
    setSourceModel(bag);
    setDynamicSortFilter(true);
}

void RepWishlistSortProxy::sortBy(const QString& field)
{
    // The field is set first because lessThan reads it. invalidate is needed since sort(0) may do
    // nothing when column and order are unchanged.
    m_field = field;
    invalidate();
    sort(0);
}

WishlistItemPtr RepWishlistSortProxy::lineAt(int row) const
{
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? m_bag->recordAt<WishlistItemVO>(source.row()) : nullptr;
}

QVariantMap RepWishlistSortProxy::get(int row) const
{
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? m_bag->get(source.row()) : QVariantMap();
}

QVariant RepWishlistSortProxy::line(int row) const
{
    const WishlistItemPtr held = lineAt(row);
    return held ? QVariant::fromValue(held) : QVariant();
}

int RepWishlistSortProxy::rowOf(const WishlistItemPtr& line) const
{
    const int source = m_bag->indexOf(line.get());
    return source < 0 ? -1 : mapFromSource(m_bag->index(source, 0)).row();
}

int RepWishlistSortProxy::dateSortFunction(const WishlistItemVO& a, const WishlistItemVO& b)
{
    // An older first argument gives 1, so the newest line comes first.
    const QDateTime first = addedAt(a.dateAdded);
    const QDateTime second = addedAt(b.dateAdded);
    if (first < second)
        return 1;
    return first > second ? -1 : 0;
}

bool RepWishlistSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const WishlistItemPtr a = m_bag->recordAt<WishlistItemVO>(left.row());
    const WishlistItemPtr b = m_bag->recordAt<WishlistItemVO>(right.row());
    int order = 0;
    if (m_field == DATE_ADDED)
        order = dateSortFunction(*a, *b);
    else if (m_field == CAMPAIGN)
        order = compareText(a->campaignID, b->campaignID);
    else if (m_field == PRODUCT)
        order = compareText(a->productName, b->productName);
    else if (m_field == CUSTOMER)
        // Names that differ only in letter case are one name: those lines keep the bag's order.
        order = WishlistGroups::customerSortFunction(*a, *b);
    // An unknown field leaves order at 0, which gives plain bag order. Comparing rows on a tie
    // also makes the result independent of the sort algorithm.
    return order != 0 ? order < 0 : left.row() < right.row();
}
