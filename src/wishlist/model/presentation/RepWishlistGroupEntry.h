#pragma once

#include "core/utils/Money.h"
#include "wishlist/model/vo/WishlistItemVO.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

class RecordListModel;

// One entry of a list of groups of bag lines: its title and its lines. The lines are held, not
// copied (the very records of the bag), in a list model that the group row's inner list shows,
// so a line taken out here is no longer shown in the group. Amounts are summed exactly.
class RepWishlistGroupEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString category MEMBER category CONSTANT)
    Q_PROPERTY(RecordListModel* dataprovider READ dataprovider CONSTANT)
public:
    explicit RepWishlistGroupEntry(QObject* parent = nullptr);
    RepWishlistGroupEntry(const QString& title, const QList<WishlistItemPtr>& lines,
                          QObject* parent = nullptr);

    RecordListModel* dataprovider() const { return m_lines; }

    // Price times quantity summed over the lines whose validation succeeded.
    Q_INVOKABLE Money validatedTotal() const;
    // The subtotal after a line changed: subtotal + price x quantity of the line - oldPrice.
    Q_INVOKABLE static Money adjusted(const Money& subtotal, const QVariant& line,
                                      const QVariant& oldPrice);
    Q_INVOKABLE QVariant lineAt(int row) const;
    Q_INVOKABLE void removeLineAt(int row);
    // The group's line at the row takes the quantity of the changed line.
    Q_INVOKABLE void takeQuantity(int row, const QVariant& line);

    QString category;

private:
    RecordListModel* m_lines = nullptr;
};
