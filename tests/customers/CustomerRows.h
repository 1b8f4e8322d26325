#pragma once

#include "core/model/RecordListModel.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "customers/ui/comp/CustomerListRule.h"

#include <QList>
#include <QStringList>

#include <memory>

// Rows of the customer lists for the tests: "[A]" a heading, "Name|type|id" a customer.
inline CustomerDetailsVO customerRow(const QString& shape)
{
    CustomerDetailsVO row;
    if (shape.startsWith(u'[')) {
        row.isHeading = 1;
        row.displayName = shape.mid(1, shape.size() - 2);
        return row;
    }
    const QStringList parts = shape.split(u'|');
    row.displayName = parts.value(0);
    row.firstName = row.displayName.section(u' ', 0, 0);
    row.lastName = row.displayName.section(u' ', 1);
    row.custTyp = parts.value(1);
    row.customerId = parts.value(2);
    return row;
}

inline QList<CustomerDetailsVO> customerRows(const QStringList& shapes)
{
    QList<CustomerDetailsVO> rows;
    for (const QString& shape : shapes)
        rows << customerRow(shape);
    return rows;
}

// A collection of its own for a list component, owned by parent.
inline RecordListModel* rowModel(const QStringList& shapes, QObject* parent)
{
    QList<std::shared_ptr<CustomerDetailsVO>> records;
    for (const CustomerDetailsVO& row : customerRows(shapes))
        records << std::make_shared<CustomerDetailsVO>(row);
    auto* model = RecordListModel::of<CustomerDetailsVO>(parent);
    model->setRecords(records);
    return model;
}

// The rows as text, headings in brackets.
inline QString shownNames(const QList<CustomerDetailsVO>& rows)
{
    QStringList names;
    for (const CustomerDetailsVO& row : rows)
        names << (row.isHeading == 1 ? u'[' + row.displayName + u']' : row.displayName);
    return names.join(QStringLiteral(" | "));
}

// The rows a list component shows, headings in brackets.
inline QStringList shownRowNames(const CustomerListRule& rule)
{
    QStringList names;
    for (int i = 0; i < rule.shownRows()->rowCount(); ++i) {
        const auto row = rule.recordAt(i).value<CustomerDetailsVO>();
        names << (row.isHeading == 1 ? u'[' + row.displayName + u']' : row.displayName);
    }
    return names;
}
