#pragma once

#include "wishlist/model/vo/WishlistItemVO.h"

#include <QSortFilterProxyModel>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class RecordListModel;

// The representative screen's sorted view of the bag: a proxy over the bag's one list, so the
// bag keeps its own order while the screen shows and numbers the lines in the chosen order.
// Newest first by dateAdded; the other fields ascending, letter case ignored. Customer names
// equal but for letter case compare equal; their ties are broken as the bag's grouping breaks
// them (exact name, then bag position), so one customer's lines stay together. Other ties keep
// the bag's order.
class RepWishlistSortProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    static inline const QString DATE_ADDED = QStringLiteral("dateAdded");
    static inline const QString CAMPAIGN = QStringLiteral("campaignID");
    static inline const QString PRODUCT = QStringLiteral("productName");
    static inline const QString CUSTOMER = QStringLiteral("customerName");

    explicit RepWishlistSortProxy(RecordListModel* bag, QObject* parent = nullptr);

    void sortBy(const QString& field);
    // The line shown at that position; none outside the view.
    WishlistItemPtr lineAt(int row) const;
    // For the rows: the shown fields and the held line at a position of the view.
    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE QVariant line(int row) const;
    int rowOf(const WishlistItemPtr& line) const;

    // 1 when a is earlier than b, -1 when later, 0 when equal.
    static int dateSortFunction(const WishlistItemVO& a, const WishlistItemVO& b);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    RecordListModel* m_bag = nullptr;
    QString m_field;
};
