/*
 * Turns the customer profiles of a gateway answer into records, and those records into the rows of
 * a list grouped under initials. parseCustomers() reads the records, detailList() sorts them by
 * display name, and groupList() needs that sorted result, because it finds a new group by
 * comparing a row's first letter with the one before. A marker put before the first name of a
 * customer without id runs through the steps: it affects the sort, suppresses the heading and is
 * taken off by appendShown(). The steps share no state beyond the locale and the failure callback.
 */
#include "CustomerListBuilder.h"

#include "core/records/JsConv.h"
#include "customers/utils/CollationKeys.h"

#include <QJsonObject>
#include <QLocale>
#include <QStringBuilder>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {
// The key's value as text; none when the key is absent, so the field keeps its default.
std::optional<QString> textAt(const QJsonObject& from, const char* key)
{
    const QString name = QString::fromLatin1(key);
    if (!from.contains(name))
        return std::nullopt;
    return JsConv::toText(from.value(name));
}

void takeText(const QJsonObject& from, const char* key, QString* into)
{
    if (std::optional<QString> text = textAt(from, key))
        *into = std::move(*text);
}

// The address is written through setters, so the setter is passed in. It is not called for an
// absent key, which leaves the address's own default in place.
void takeAddressText(const QJsonObject& from, const char* key, AddressVO* into,
                     void (AddressVO::*set)(const QString&))
{
    if (const std::optional<QString> text = textAt(from, key))
        (into->*set)(*text);
}

CustomerVO readCustomer(const QJsonObject& profile)
{
    CustomerVO record;
    // A record read from the gateway counts as accepted there. CustomerModel sends up the records
    // with 0 here.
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
    // A missing "addr", or one that is not an array, becomes an empty array and leaves the address
    // at its defaults. Of several addresses the first is read.
    const QJsonArray addresses = profile.value(u"addr").toArray();
    if (!addresses.isEmpty()) {
        const QJsonObject address = addresses.first().toObject();
        takeAddressText(address, "custAddrTxt", &record.addr, &AddressVO::setCustAddrTxt);
        takeAddressText(address, "custAddr2Txt", &record.addr, &AddressVO::setCustAddr2Txt);
        takeAddressText(address, "custAddr3Txt", &record.addr, &AddressVO::setCustAddr3Txt);
        takeAddressText(address, "cityNm", &record.addr, &AddressVO::setCityNm);
        takeAddressText(address, "pstlCd", &record.addr, &AddressVO::setPstlCd);
        takeAddressText(address, "cntyNm", &record.addr, &AddressVO::setCntyNm);
    }
    // Needs both the id and the first name, so it comes after they are read. "Anna" without id
    // becomes "*Anna"; an empty first name becomes the marker alone.
    if (record.custId.isEmpty())
        record.frstNm.prepend(CustomerListBuilder::MARKER);
    return record;
}

// The text after a leading marker, up to the next marker.
QString withoutMarker(const QString& text)
{
    // The first character is dropped unchecked, so the caller must know it is the marker. "*Anna"
    // gives "Anna"; in "*Anna*B" the next marker is at 5, so the 4 characters from 1 are kept,
    // again "Anna".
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
            // toObject() would turn another type into an empty object, which would then be read as
            // a nameless customer without id. The throw ends the loop, and the records read before
            // it are still returned.
            if (!element.isObject())
                throw std::runtime_error("A customer of the list is not an object");
            records.append(readCustomer(element.toObject()));
        }
    } catch (const std::exception& error) {
        fail(QStringLiteral("parseData"), error);
    }
    return records;
}

// A marker in frstNm comes along, so the display name starts with it too.
QString CustomerListBuilder::displayNameOf(const CustomerVO& record)
{
    return record.frstNm % u' ' % record.lastNm;
}

CustomerDetailsVO CustomerListBuilder::entryOf(const CustomerVO& record)
{
    return CustomerEntryList::entryOf(record, record.frstNm, displayNameOf(record));
}

CustomerEntryList CustomerListBuilder::detailList(const QList<CustomerVO>& customers) const
{
    CustomerEntryList entries(customers);
    entries.reserve(customers.size());
    try {
        std::vector<QString> names;
        const std::vector<qsizetype> order = sortedByDisplayName(customers, &names);
        // Taken in the records' order, so the rows in name order need not reach each record.
        std::vector<QString> firstNames;
        firstNames.reserve(customers.size());
        for (const CustomerVO& record : customers)
            firstNames.push_back(record.frstNm);
        // The order holds a position once, so a name moved out here is not read again.
        for (const qsizetype record : order)
            entries.appendCustomer(record, std::move(firstNames[size_t(record)]),
                                   std::move(names[size_t(record)]));
    } catch (const std::exception& error) {
        fail(QStringLiteral("parseCustomerDetails"), error);
    }
    return entries;
}

// Case counts only after the letters themselves, so "Adam" < "anna" < "Bob"; punctuation is
// not ignored, which puts the marker before digits and letters. Sort keys order exactly as the
// collator compares, at one key per name instead of a comparison per step; most comparisons
// are settled by the keys' leading bytes, held beside the positions.
std::vector<qsizetype> CustomerListBuilder::sortedByDisplayName(const QList<CustomerVO>& customers,
                                                                std::vector<QString>* names) const
{
    names->clear();
    names->reserve(customers.size());
    size_t characters = 0;
    for (const CustomerVO& record : customers) {
        names->push_back(displayNameOf(record));
        characters += size_t(names->back().size());
    }
    struct Sorted {
        uint64_t prefix;
        qsizetype record;
    };
    std::vector<Sorted> sorted;
    sorted.reserve(customers.size());
    try {
        CollationKeys keys(m_locale);
        keys.reserve(names->size(), characters);
        // One key is appended per name, so a key's number is also the position of its record. The
        // comparison below relies on this.
        for (const QString& name : *names) {
            const size_t key = keys.size();
            keys.append(name);
            sorted.push_back({keys.prefix(key), qsizetype(key)});
        }
        // Ties keep the records' order.
        std::sort(sorted.begin(), sorted.end(), [&](const Sorted& left, const Sorted& right) {
            if (left.prefix != right.prefix)
                return left.prefix < right.prefix;
            // Equal prefixes do not mean equal names, so the whole keys decide.
            const int order = keys.compare(size_t(left.record), size_t(right.record));
            // std::sort does not keep equal elements in order, so the position settles a tie: two
            // customers "Anna Berg" at 3 and 7 come out as 3, 7.
            return order != 0 ? order < 0 : left.record < right.record;
        });
    } catch (const std::exception& error) {
        fail(QStringLiteral("includeContactHeader"), error);
    }
    std::vector<qsizetype> order(customers.size());
    // A failure while the keys are made leaves fewer sorted entries than customers. The records'
    // own order 0, 1, 2 and so on is then used, and no customer is lost.
    if (sorted.size() != order.size()) {
        std::iota(order.begin(), order.end(), 0);
        return order;
    }
    for (size_t i = 0; i < sorted.size(); ++i)
        order[i] = sorted[i].record;
    return order;
}

// One pass: a heading before each new upper-case initial, except the marker's, and the
// customers without id renamed as they go in. The initial is worked out again only when the
// first letter changes, which in a sorted list is seldom.
CustomerEntryList CustomerListBuilder::groupList(const CustomerEntryList& sorted) const
{
    // Row positions taken from the sorted list stay valid because both lists hold the same
    // records.
    CustomerEntryList rows = sorted.sameRecords();
    rows.reserve(sorted.size() + 27);
    try {
        QString previous = QStringLiteral("");
        std::optional<QString> previousLetter;
        for (qsizetype row = 0; row < sorted.size(); ++row) {
            const QStringView letter = QStringView(sorted.firstNameAt(row)).left(1);
            if (!previousLetter || letter != *previousLetter) {
                previousLetter = letter.toString();
                // For the first names "*Eva", "adam", "Anna", "Bob", the marker gives no heading,
                // "a" gives the heading "A", "A" has the same upper-case initial and gives none,
                // and "B" gives the next heading.
                const QString initial = previousLetter->toUpper();
                if (initial != previous && initial != MARKER)
                    rows.appendHeading(initial);
                previous = initial;
            }
            // A row that fails is reported and left out, while the rows after it still go in.
            try {
                appendShown(sorted, row, &rows);
            } catch (const std::exception& error) {
                fail(QStringLiteral("addCustItem"), error);
            }
        }
    } catch (const std::exception& error) {
        fail(QStringLiteral("createCustGroupList"), error);
    }
    return rows;
}

void CustomerListBuilder::appendShown(const CustomerEntryList& sorted, qsizetype row,
                                      CustomerEntryList* rows) const
{
    // The marker is removed when the first name has text after it and the record has no id. A
    // customer with an id whose real name starts with "*" therefore keeps it.
    const CustomerVO* record = sorted.recordAt(row);
    const QString& firstName = sorted.firstNameAt(row);
    // The names first: they are at hand, the record is not.
    if (!firstName.startsWith(MARKER) || firstName.size() <= 1 || !record ||
        !record->custId.isEmpty()) {
        rows->appendRowOf(sorted, row);
        return;
    }
    // Both names are made before either is used, so a failure puts the row in unchanged and not
    // with one name stripped.
    QString shownFirstName;
    QString shownName;
    try {
        shownFirstName = withoutMarker(firstName);
        shownName = withoutMarker(sorted.displayNameAt(row));
    } catch (const std::exception& error) {
        fail(QStringLiteral("includeContactHeader"), error);
        rows->appendRowOf(sorted, row);
        return;
    }
    rows->appendCustomer(sorted.recordOf(row), std::move(shownFirstName), std::move(shownName));
}

// Without a callback a failure shows only in the shorter or unsorted result.
void CustomerListBuilder::fail(const QString& functionName, const std::exception& error) const
{
    if (m_failure)
        m_failure(functionName, QString::fromUtf8(error.what()));
}
