#include "CustomerListBuilder.h"

#include "JsConv.h"

#include <algorithm>
#include <numeric>
#include <QCollator>
#include <QJsonObject>
#include <QLocale>
#include <stdexcept>
#include <vector>

namespace {
void takeText(const QJsonObject& from, const char* key, QString* into)
{
    const QString name = QString::fromLatin1(key);
    if (from.contains(name))
        *into = JsConv::toText(from.value(name));
}

CustomerVO readCustomer(const QJsonObject& profile)
{
    CustomerVO record;
    record.inSync = 1;
    takeText(profile, "frstNm", &record.frstNm);
    takeText(profile, "lastNm", &record.lastNm);
    takeText(profile, "custId", &record.custId);
    takeText(profile, "dytmPhonNr", &record.dytmPhonNr);
    takeText(profile, "mobilePhonNr", &record.mobilePhonNr);
    takeText(profile, "emailAddrTxt", &record.emailAddrTxt);
    takeText(profile, "mobileStdPhonCd", &record.mobileStdPhonCd);
    takeText(profile, "dytmStdPhonCd", &record.dytmStdPhonCd);
    takeText(profile, "repAcctNr", &record.repAcctNr);
    takeText(profile, "custTyp", &record.custTyp);
    const QJsonArray addresses = profile.value(u"addr").toArray();
    if (!addresses.isEmpty()) {
        const QJsonObject address = addresses.first().toObject();
        takeText(address, "custAddrTxt", &record.addr.custAddrTxt);
        takeText(address, "custAddr2Txt", &record.addr.custAddr2Txt);
        takeText(address, "custAddr3Txt", &record.addr.custAddr3Txt);
        takeText(address, "cityNm", &record.addr.cityNm);
        takeText(address, "pstlCd", &record.addr.pstlCd);
        takeText(address, "cntyNm", &record.addr.cntyNm);
    }
    if (record.custId.isEmpty())
        record.frstNm.prepend(CustomerListBuilder::MARKER);
    return record;
}

// The text after a leading marker, up to the next marker.
QString withoutMarker(const QString& text)
{
    const qsizetype next = text.indexOf(CustomerListBuilder::MARKER, 1);
    return next < 0 ? text.mid(1) : text.mid(1, next - 1);
}
} // namespace

CustomerListBuilder::CustomerListBuilder(QString locale, Failure failure)
    : m_locale(std::move(locale))
    , m_failure(std::move(failure))
{}

QList<CustomerVO> CustomerListBuilder::parseCustomers(const QJsonArray& custProfileList) const
{
    QList<CustomerVO> records;
    try {
        for (const QJsonValue& element : custProfileList) {
            if (!element.isObject())
                throw std::runtime_error("A customer of the list is not an object");
            records.append(readCustomer(element.toObject()));
        }
    } catch (const std::exception& error) {
        fail(QStringLiteral("parseData"), error);
    }
    return records;
}

QString CustomerListBuilder::displayNameOf(const CustomerVO& record)
{
    return record.frstNm + u' ' + record.lastNm;
}

CustomerDetailsVO CustomerListBuilder::entryOf(const CustomerVO& record)
{
    CustomerDetailsVO entry;
    entry.repAcctNr = record.repAcctNr;
    entry.inSync = record.inSync;
    entry.firstName = record.frstNm;
    entry.lastName = record.lastNm;
    entry.customerId = record.custId;
    entry.dayPhoneNumber = record.dytmPhonNr;
    entry.eveningPhoneNumber = record.evngPhonNr;
    entry.mobileNo = record.mobilePhonNr;
    entry.emailAddrTxt = record.emailAddrTxt;
    entry.mobileStdPhonCd = record.mobileStdPhonCd;
    entry.dytmStdPhonCd = record.dytmStdPhonCd;
    entry.addressVO = record.addr;
    entry.displayName = displayNameOf(record);
    entry.recordId = record.id;
    return entry;
}

QList<CustomerDetailsVO> CustomerListBuilder::detailList(const QList<CustomerVO>& customers) const
{
    QList<CustomerDetailsVO> entries;
    entries.reserve(customers.size());
    try {
        // Sorted before the entries exist, so each large entry is built once, in its place.
        for (const qsizetype index : sortedByDisplayName(customers)) {
            const CustomerVO& record = customers.at(index);
            CustomerDetailsVO entry = entryOf(record);
            entry.custTyp = record.custTyp;
            entries.append(std::move(entry));
        }
    } catch (const std::exception& error) {
        fail(QStringLiteral("parseCustomerDetails"), error);
    }
    return entries;
}

// Case counts only after the letters themselves, so "Adam" < "anna" < "Bob"; punctuation is
// not ignored, which puts the marker before digits and letters. Sort keys order exactly as the
// collator compares, at one key per name instead of a comparison per step.
std::vector<qsizetype>
CustomerListBuilder::sortedByDisplayName(const QList<CustomerVO>& customers) const
{
    std::vector<qsizetype> order(customers.size());
    std::iota(order.begin(), order.end(), 0);
    try {
        QCollator collator{QLocale(m_locale)};
        collator.setCaseSensitivity(Qt::CaseSensitive);
        collator.setNumericMode(false);
        collator.setIgnorePunctuation(false);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(customers.size());
        for (const CustomerVO& record : customers)
            keys.push_back(collator.sortKey(displayNameOf(record)));
        std::stable_sort(order.begin(), order.end(), [&](qsizetype left, qsizetype right) {
            return keys[size_t(left)].compare(keys[size_t(right)]) < 0;
        });
    } catch (const std::exception& error) {
        fail(QStringLiteral("includeContactHeader"), error);
    }
    return order;
}

QList<CustomerDetailsVO>
CustomerListBuilder::groupList(const QList<CustomerDetailsVO>& sorted) const
{
    QList<CustomerDetailsVO> rows;
    rows.reserve(sorted.size() + 27);
    try {
        QString previous = QStringLiteral("");
        for (const CustomerDetailsVO& entry : sorted) {
            const QString initial = entry.firstName.left(1).toUpper();
            if (initial != previous) {
                CustomerDetailsVO heading;
                heading.isHeading = 1;
                heading.displayName = initial;
                rows.append(heading);
                previous = initial;
            }
            try {
                rows.append(entry);
            } catch (const std::exception& error) {
                fail(QStringLiteral("addCustItem"), error);
            }
        }
    } catch (const std::exception& error) {
        fail(QStringLiteral("createCustGroupList"), error);
    }
    stripMarkers(&rows);
    return rows;
}

// Every customer without id shows its name without the marker; the marker's own heading goes.
void CustomerListBuilder::stripMarkers(QList<CustomerDetailsVO>* rows) const
{
    try {
        for (CustomerDetailsVO& row : *rows) {
            if (!row.customerId.isEmpty() || !row.firstName.startsWith(MARKER) ||
                row.firstName.size() <= 1)
                continue;
            row.firstName = withoutMarker(row.firstName);
            row.displayName = withoutMarker(row.displayName);
        }
        rows->removeIf([](const CustomerDetailsVO& row) {
            return row.isHeading == 1 && row.displayName == MARKER;
        });
    } catch (const std::exception& error) {
        fail(QStringLiteral("includeContactHeader"), error);
    }
}

void CustomerListBuilder::fail(const QString& functionName, const std::exception& error) const
{
    if (m_failure)
        m_failure(functionName, QString::fromUtf8(error.what()));
}
