/*
 * Holds customer entries in a compact form: the records once, and rows that name a record by its
 * position and carry their own first name and display name. Full entries are made on request, one
 * at a time by value() or all together by values(), which keeps its result until another row is
 * appended. A row whose record is -1 is a heading.
 */
#include "CustomerEntryList.h"

#include <utility>

CustomerEntryList::CustomerEntryList(QList<CustomerVO> records)
    : m_records(std::move(records))
{}

// The pointer leads into this list's own records, so it must not outlive the list.
const CustomerVO* CustomerEntryList::recordAt(qsizetype row) const
{
    const qsizetype record = recordOf(row);
    return record < 0 ? nullptr : &m_records.at(record);
}

void CustomerEntryList::appendCustomer(qsizetype record, QString firstName, QString displayName)
{
    // The entries kept by values() lack the new row, so they are dropped.
    m_values.reset();
    m_rows.push_back({record, std::move(firstName), std::move(displayName)});
}

void CustomerEntryList::appendHeading(QString initial)
{
    m_values.reset();
    m_rows.push_back({-1, QString(), std::move(initial)});
}

// Copies the record's position, not the record: both lists must hold the same records in the same
// order.
void CustomerEntryList::appendRowOf(const CustomerEntryList& other, qsizetype row)
{
    m_values.reset();
    m_rows.push_back(other.m_rows[size_t(row)]);
}

CustomerDetailsVO CustomerEntryList::value(qsizetype row) const
{
    CustomerDetailsVO entry;
    fill(row, &entry);
    return entry;
}

// Sets only the fields its kind of row needs and clears nothing, so the entry passed in must be a
// fresh one.
void CustomerEntryList::fill(qsizetype row, CustomerDetailsVO* entry) const
{
    const Row& shown = m_rows[size_t(row)];
    if (shown.record < 0) {
        entry->isHeading = 1;
        entry->displayName = shown.displayName;
        return;
    }
    const CustomerVO& record = m_records.at(shown.record);
    fillEntry(record, shown.firstName, shown.displayName, entry);
    entry->custTyp = QString(record.custTyp);
}

const QList<CustomerDetailsVO>& CustomerEntryList::values() const
{
    if (m_values)
        return *m_values;
    QList<CustomerDetailsVO> entries(size());
    CustomerDetailsVO* filled = entries.data();
    // Filled in the records' order: each record and its texts are read once, one after the
    // other, where the rows' name order would reach them at random.
    for (const qsizetype row : rowsByRecord())
        fill(row, filled + row);
    m_values = std::move(entries);
    return *m_values;
}

// Every row once, by its record's position (the headings first), counted into place.
std::vector<qsizetype> CustomerEntryList::rowsByRecord() const
{
    // Slot 0 counts headings and slot n + 1 counts record n. With two records and rows for records
    // 1, -1, 0, the counts 1, 1, 1 become the starts 0, 1, 2, and the result is rows 1, 2, 0.
    std::vector<qsizetype> first(size_t(m_records.size()) + 1, 0);
    for (const Row& row : m_rows)
        ++first[size_t(row.record + 1)];
    qsizetype start = 0;
    // Turns each count into the start of its group and adds the old count to the running total.
    for (qsizetype& count : first)
        start += std::exchange(count, start);
    std::vector<qsizetype> rows(m_rows.size());
    for (size_t row = 0; row < m_rows.size(); ++row)
        rows[size_t(first[size_t(m_rows[row].record + 1)]++)] = qsizetype(row);
    return rows;
}

CustomerDetailsVO CustomerEntryList::entryOf(const CustomerVO& record, QString firstName,
                                             QString displayName)
{
    CustomerDetailsVO entry;
    fillEntry(record, std::move(firstName), std::move(displayName), &entry);
    return entry;
}

// Each text is copied and moved in: QString's copy assignment is a library call, its copy and
// move are inline.
void CustomerEntryList::fillEntry(const CustomerVO& record, QString firstName, QString displayName,
                                  CustomerDetailsVO* entry)
{
    // Leaves custTyp alone; fill() adds it afterwards.
    entry->repAcctNr = QString(record.repAcctNr);
    entry->inSync = record.inSync;
    entry->firstName = std::move(firstName);
    entry->lastName = QString(record.lastNm);
    entry->customerId = QString(record.custId);
    entry->dayPhoneNumber = QString(record.dytmPhonNr);
    entry->eveningPhoneNumber = QString(record.evngPhonNr);
    entry->mobileNo = QString(record.mobilePhonNr);
    entry->emailAddrTxt = QString(record.emailAddrTxt);
    entry->mobileStdPhonCd = QString(record.mobileStdPhonCd);
    entry->dytmStdPhonCd = QString(record.dytmStdPhonCd);
    entry->addressVO = AddressVO(record.addr);
    entry->displayName = std::move(displayName);
    // Lets an entry without a customer id be traced back to its record.
    entry->recordId = record.id;
}
