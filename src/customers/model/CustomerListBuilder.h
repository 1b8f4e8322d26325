#pragma once

#include "CustomerEntryList.h"
#include "customers/model/vo/CustomerDetailsVO.h"
#include "customers/model/vo/CustomerVO.h"

#include <QJsonArray>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

// The customer list's pure steps: reading the customers of a list answer, deriving one entry
// per record, the collation sort, the grouping under initials and the marker pass. A step that
// fails reports its name and message to the failure callback and hands on what it had built,
// so the steps after it go on. Both lists are rows over one shared copy of the records.
class CustomerListBuilder {
public:
    using Failure = std::function<void(const QString& functionName, const QString& message)>;
    // Put before the first name of a customer the gateway sent without id.
    static inline const QString MARKER = QStringLiteral("*");

    explicit CustomerListBuilder(QString locale, Failure failure = {});

    // "parseData": every element of custProfileList, in order, as a sent record.
    QList<CustomerVO> parseCustomers(const QJsonArray& custProfileList) const;
    // The three steps after every change: entries sorted by display name, then grouped.
    CustomerEntryList detailList(const QList<CustomerVO>& customers) const;
    CustomerEntryList groupList(const CustomerEntryList& sorted) const;

    // The entry of one record: its names, phones, e-mail and address; no customer type.
    static CustomerDetailsVO entryOf(const CustomerVO& record);

private:
    static QString displayNameOf(const CustomerVO& record);
    // The records' positions in display-name order; ties keep the records' order. Each
    // record's display name is left in names, by the record's position.
    std::vector<qsizetype> sortedByDisplayName(const QList<CustomerVO>& customers,
                                               std::vector<QString>* names) const;
    // A customer without id shows its name without the marker; others are kept as they are.
    void appendShown(const CustomerEntryList& sorted, qsizetype row, CustomerEntryList* rows) const;
    void fail(const QString& functionName, const std::exception& error) const;

    QString m_locale;
    Failure m_failure;
};
