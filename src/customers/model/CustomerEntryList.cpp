#include "CustomerEntryList.h"

CustomerEntryList::CustomerEntryList(QList<CustomerVO> records)
    : m_records(std::move(records))
{}

const CustomerVO* CustomerEntryList::recordAt(qsizetype row) const
{
    const qsizetype record = recordOf(row);
    return record < 0 ? nullptr : &m_records.at(record);
}

void CustomerEntryList::appendCustomer(qsizetype record, QString firstName, QString displayName)
{
    m_rows.push_back({record, std::move(firstName), std::move(displayName)});
}

void CustomerEntryList::appendHeading(QString initial)
{
    m_rows.push_back({-1, QString(), std::move(initial)});
}

void CustomerEntryList::appendRowOf(const CustomerEntryList& other, qsizetype row)
{
    m_rows.push_back(other.m_rows[size_t(row)]);
}

CustomerDetailsVO CustomerEntryList::value(qsizetype row) const
{
    const Row& shown = m_rows[size_t(row)];
    if (shown.record < 0) {
        CustomerDetailsVO heading;
        heading.isHeading = 1;
        heading.displayName = shown.displayName;
        return heading;
    }
    const CustomerVO& record = m_records.at(shown.record);
    CustomerDetailsVO entry = entryOf(record, shown.firstName, shown.displayName);
    entry.custTyp = record.custTyp;
    return entry;
}

QList<CustomerDetailsVO> CustomerEntryList::values() const
{
    QList<CustomerDetailsVO> entries;
    entries.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        entries.append(value(row));
    return entries;
}

CustomerDetailsVO CustomerEntryList::entryOf(const CustomerVO& record, QString firstName,
                                             QString displayName)
{
    CustomerDetailsVO entry;
    entry.repAcctNr = record.repAcctNr;
    entry.inSync = record.inSync;
    entry.firstName = std::move(firstName);
    entry.lastName = record.lastNm;
    entry.customerId = record.custId;
    entry.dayPhoneNumber = record.dytmPhonNr;
    entry.eveningPhoneNumber = record.evngPhonNr;
    entry.mobileNo = record.mobilePhonNr;
    entry.emailAddrTxt = record.emailAddrTxt;
    entry.mobileStdPhonCd = record.mobileStdPhonCd;
    entry.dytmStdPhonCd = record.dytmStdPhonCd;
    entry.addressVO = record.addr;
    entry.displayName = std::move(displayName);
    entry.recordId = record.id;
    return entry;
}
