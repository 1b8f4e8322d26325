#include "CustomerListBuilder.h"

#include "JsConv.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <QCollator>
#include <QJsonObject>
#include <QLocale>
#include <QStringBuilder>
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
    return record.frstNm % u' ' % record.lastNm;
}

void CustomerListBuilder::derive(const CustomerVO& record, QString displayName,
                                 CustomerDetailsVO* entry)
{
    entry->repAcctNr = record.repAcctNr;
    entry->inSync = record.inSync;
    entry->firstName = record.frstNm;
    entry->lastName = record.lastNm;
    entry->customerId = record.custId;
    entry->dayPhoneNumber = record.dytmPhonNr;
    entry->eveningPhoneNumber = record.evngPhonNr;
    entry->mobileNo = record.mobilePhonNr;
    entry->emailAddrTxt = record.emailAddrTxt;
    entry->mobileStdPhonCd = record.mobileStdPhonCd;
    entry->dytmStdPhonCd = record.dytmStdPhonCd;
    entry->addressVO = record.addr;
    entry->displayName = std::move(displayName);
    entry->recordId = record.id;
}

CustomerDetailsVO CustomerListBuilder::entryOf(const CustomerVO& record)
{
    CustomerDetailsVO entry;
    derive(record, displayNameOf(record), &entry);
    return entry;
}

QList<CustomerListBuilder::Entry>
CustomerListBuilder::detailList(const QList<CustomerVO>& customers) const
{
    QList<Entry> entries;
    entries.reserve(customers.size());
    try {
        // Sorted before the entries exist, so each large entry is built once, in its place. The
        // entries live in one block that every handle keeps alive: one allocation, not one each.
        std::vector<QString> names;
        const std::vector<qsizetype> order = sortedByDisplayName(customers, &names);
        auto block = std::make_shared<std::vector<CustomerDetailsVO>>(order.size());
        for (size_t place = 0; place < order.size(); ++place) {
            const CustomerVO& record = customers.at(order[place]);
            CustomerDetailsVO* entry = &(*block)[place];
            derive(record, std::move(names[size_t(order[place])]), entry);
            entry->custTyp = record.custTyp;
            entries.append(Entry(block, entry));
        }
    } catch (const std::exception& error) {
        fail(QStringLiteral("parseCustomerDetails"), error);
    }
    return entries;
}

// Case counts only after the letters themselves, so "Adam" < "anna" < "Bob"; punctuation is
// not ignored, which puts the marker before digits and letters. Sort keys order exactly as the
// collator compares, at one key per name instead of a comparison per step.
std::vector<qsizetype> CustomerListBuilder::sortedByDisplayName(const QList<CustomerVO>& customers,
                                                                std::vector<QString>* names) const
{
    std::vector<qsizetype> order(customers.size());
    std::iota(order.begin(), order.end(), 0);
    names->clear();
    names->reserve(customers.size());
    for (const CustomerVO& record : customers)
        names->push_back(displayNameOf(record));
    try {
        QCollator collator{QLocale(m_locale)};
        collator.setCaseSensitivity(Qt::CaseSensitive);
        collator.setNumericMode(false);
        collator.setIgnorePunctuation(false);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(customers.size());
        for (const QString& name : *names)
            keys.push_back(collator.sortKey(name));
        std::stable_sort(order.begin(), order.end(), [&](qsizetype left, qsizetype right) {
            return keys[size_t(left)].compare(keys[size_t(right)]) < 0;
        });
    } catch (const std::exception& error) {
        fail(QStringLiteral("includeContactHeader"), error);
    }
    return order;
}

CustomerListBuilder::Entry CustomerListBuilder::headingOf(const QString& initial)
{
    auto heading = std::make_shared<CustomerDetailsVO>();
    heading->isHeading = 1;
    heading->displayName = initial;
    return heading;
}

// One pass: a heading before each new upper-case initial, except the marker's, and the
// customers without id renamed as they go in. The initial is worked out again only when the
// first letter changes, which in a sorted list is seldom.
QList<CustomerListBuilder::Entry> CustomerListBuilder::groupList(const QList<Entry>& sorted) const
{
    QList<Entry> rows;
    rows.reserve(sorted.size() + 27);
    try {
        QString previous = QStringLiteral("");
        std::optional<QString> previousLetter;
        for (const Entry& entry : sorted) {
            const QStringView letter = QStringView(entry->firstName).left(1);
            if (!previousLetter || letter != *previousLetter) {
                previousLetter = letter.toString();
                const QString initial = previousLetter->toUpper();
                if (initial != previous && initial != MARKER)
                    rows.append(headingOf(initial));
                previous = initial;
            }
            try {
                rows.append(withoutMarkerShown(entry));
            } catch (const std::exception& error) {
                fail(QStringLiteral("addCustItem"), error);
            }
        }
    } catch (const std::exception& error) {
        fail(QStringLiteral("createCustGroupList"), error);
    }
    return rows;
}

CustomerListBuilder::Entry CustomerListBuilder::withoutMarkerShown(const Entry& entry) const
{
    if (!entry->customerId.isEmpty() || !entry->firstName.startsWith(MARKER) ||
        entry->firstName.size() <= 1)
        return entry;
    try {
        auto renamed = std::make_shared<CustomerDetailsVO>(*entry);
        renamed->firstName = withoutMarker(entry->firstName);
        renamed->displayName = withoutMarker(entry->displayName);
        return renamed;
    } catch (const std::exception& error) {
        fail(QStringLiteral("includeContactHeader"), error);
    }
    return entry;
}

QList<CustomerDetailsVO> CustomerListBuilder::valuesOf(const QList<Entry>& entries)
{
    QList<CustomerDetailsVO> values;
    values.reserve(entries.size());
    for (const Entry& entry : entries)
        values.append(*entry);
    return values;
}

void CustomerListBuilder::fail(const QString& functionName, const std::exception& error) const
{
    if (m_failure)
        m_failure(functionName, QString::fromUtf8(error.what()));
}
