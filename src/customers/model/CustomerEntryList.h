#pragma once

#include "customers/model/vo/CustomerDetailsVO.h"
#include "customers/model/vo/CustomerVO.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// The rows of a customer list over the records it was built from. It keeps those records as a
// shared copy, so changes made to them afterwards leave the list as it was built. A row names
// its record by position and holds only the names it shows. The full entries, some fifteen
// texts and a shared address each, are made on the first read and kept for the reads after it:
// a rebuild follows every change, and a list rebuilt again before anyone reads it costs no
// entries.
class CustomerEntryList {
public:
    CustomerEntryList() = default;
    explicit CustomerEntryList(QList<CustomerVO> records);

    // An empty list over the same records.
    CustomerEntryList sameRecords() const { return CustomerEntryList(m_records); }

    qsizetype size() const { return qsizetype(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    // The position of a customer row's record; -1 for a heading.
    qsizetype recordOf(qsizetype row) const { return m_rows[size_t(row)].record; }
    // The record of a customer row; null for a heading.
    const CustomerVO* recordAt(qsizetype row) const;
    const QString& firstNameAt(qsizetype row) const { return m_rows[size_t(row)].firstName; }
    const QString& displayNameAt(qsizetype row) const { return m_rows[size_t(row)].displayName; }

    void reserve(qsizetype rows) { m_rows.reserve(size_t(rows)); }
    void appendCustomer(qsizetype record, QString firstName, QString displayName);
    void appendHeading(QString initial);
    // Row `row` of another list over the same records.
    void appendRowOf(const CustomerEntryList& other, qsizetype row);

    CustomerDetailsVO value(qsizetype row) const;
    const QList<CustomerDetailsVO>& values() const;

    // The entry of one record under the given names: its phones, e-mail and address; no type.
    static CustomerDetailsVO entryOf(const CustomerVO& record, QString firstName,
                                     QString displayName);

private:
    void fill(qsizetype row, CustomerDetailsVO* entry) const;
    std::vector<qsizetype> rowsByRecord() const;
    static void fillEntry(const CustomerVO& record, QString firstName, QString displayName,
                          CustomerDetailsVO* entry);

    struct Row {
        // The record's position; -1 for a heading, whose initial is its display name.
        qsizetype record = -1;
        QString firstName;
        QString displayName;
    };

    QList<CustomerVO> m_records;
    std::vector<Row> m_rows;
    mutable std::optional<QList<CustomerDetailsVO>> m_values;
};
