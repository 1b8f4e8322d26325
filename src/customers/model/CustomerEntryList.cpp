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
    m_values.reset();
    m_rows.push_back({record, std::move(firstName), std::move(displayName)});
}

void CustomerEntryList::appendHeading(QString initial)
{
    m_values.reset();
    m_rows.push_back({-1, QString(), std::move(initial)});
}

void CustomerEntryList::appendRowOf(const CustomerEntryList& other, qsizetype row)
{
    m_values.reset();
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
    entry.custTyp = QString(record.custTyp);
    return entry;
}

const QList<CustomerDetailsVO>& CustomerEntryList::values() const
{
    if (m_values)
        return *m_values;
    QList<CustomerDetailsVO> entries;
    entries.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        entries.append(value(row));
    m_values = std::move(entries);
    return *m_values;
}

// Each text is copied and moved in: QString's copy assignment is a library call, its copy and
// move are inline.
CustomerDetailsVO CustomerEntryList::entryOf(const CustomerVO& record, QString firstName,
                                             QString displayName)
{
    CustomerDetailsVO entry;
    entry.repAcctNr = QString(record.repAcctNr);
    entry.inSync = record.inSync;
    entry.firstName = std::move(firstName);
    entry.lastName = QString(record.lastNm);
    entry.customerId = QString(record.custId);
    entry.dayPhoneNumber = QString(record.dytmPhonNr);
    entry.eveningPhoneNumber = QString(record.evngPhonNr);
    entry.mobileNo = QString(record.mobilePhonNr);
    entry.emailAddrTxt = QString(record.emailAddrTxt);
    entry.mobileStdPhonCd = QString(record.mobileStdPhonCd);
    entry.dytmStdPhonCd = QString(record.dytmStdPhonCd);
    entry.addressVO = AddressVO(record.addr);
    entry.displayName = std::move(displayName);
    entry.recordId = record.id;
    return entry;
}
