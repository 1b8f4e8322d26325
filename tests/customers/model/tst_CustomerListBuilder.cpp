/*
 * Builds the sorted and the grouped customer list from small record sets and compares what their
 * rows give back. detailList() turns records into the sorted list and groupList() takes that list,
 * not the records, so the two calls run in this order; values() then reads the rows out. The
 * expected order is worked out separately, with a QCollator for the builder's locale.
 */
#include "customers/model/CustomerListBuilder.h"

#include <QCollator>
#include <QLocale>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {
using Change = std::function<void(QList<CustomerVO>*)>;

CustomerVO customer(const QString& first, const QString& custId, int row)
{
    CustomerVO record;
    record.id = row;
    record.frstNm = custId.isEmpty() ? CustomerListBuilder::MARKER + first : first;
    record.lastNm = QStringLiteral("Lund");
    record.custId = custId;
    record.custTyp = QStringLiteral("AN");
    record.inSync = custId.isEmpty() ? 0 : 1;
    record.repAcctNr = QStringLiteral("A77");
    record.dytmPhonNr = QStringLiteral("0113");
    record.evngPhonNr = QStringLiteral("0114");
    record.mobilePhonNr = QStringLiteral("0770");
    record.dytmStdPhonCd = QStringLiteral("44");
    record.mobileStdPhonCd = QStringLiteral("45");
    record.emailAddrTxt = first.toLower() + QStringLiteral("@example.com");
    record.titlCd = QStringLiteral("MS");
    record.addr.setCustAddrTxt(QStringLiteral("1 High Street"));
    record.addr.setCityNm(QStringLiteral("Leeds"));
    return record;
}

// Row ids differ from list positions, so a position taken for an id shows up: Adam is at index 2
// with id 1. The records are also out of order, with bob first.
const QList<CustomerVO> BOOK{customer("bob", "C2", 2), customer("Ann", "", 3),
                             customer("Adam", "C1", 1)};
} // namespace

// The rows of the lists are read from the records when asked for: every row must show what
// its record held when the lists were built.
class tst_CustomerListBuilder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rowsCarryTheirRecords_data();
    void rowsCarryTheirRecords();
    void listsKeepTheRecordsAsBuilt_data();
    void listsKeepTheRecordsAsBuilt();
    void aRowAddedAfterAReadIsRead();
    void sortsAsTheCollator_data();
    void sortsAsTheCollator();

private:
    const CustomerListBuilder m_builder{QStringLiteral("en-GB")};
};

void tst_CustomerListBuilder::rowsCarryTheirRecords_data()
{
    // record is an index into BOOK, groupRow a row of the grouped list: Ann, at index 1 of BOOK,
    // is expected at row 0.
    QTest::addColumn<qsizetype>("record");
    QTest::addColumn<qsizetype>("groupRow");
    QTest::addColumn<QString>("firstName");
    QTest::newRow("a sent customer") << qsizetype(2) << qsizetype(2) << "Adam";
    QTest::newRow("a customer without id, shown without the marker")
        << qsizetype(1) << qsizetype(0) << "Ann";
}

void tst_CustomerListBuilder::rowsCarryTheirRecords()
{
    QFETCH(qsizetype, record);
    QFETCH(qsizetype, groupRow);
    QFETCH(QString, firstName);
    const CustomerVO& from = BOOK.at(record);
    CustomerDetailsVO expected;
    expected.custTyp = from.custTyp;
    // Taken from the data row, not from the record: Ann's frstNm begins with the marker, which the
    // grouped list has to leave out.
    expected.firstName = firstName;
    expected.lastName = from.lastNm;
    expected.customerId = from.custId;
    expected.displayName = firstName + QStringLiteral(" Lund");
    expected.mobileNo = from.mobilePhonNr;
    expected.dayPhoneNumber = from.dytmPhonNr;
    expected.eveningPhoneNumber = from.evngPhonNr;
    expected.dytmStdPhonCd = from.dytmStdPhonCd;
    expected.mobileStdPhonCd = from.mobileStdPhonCd;
    expected.emailAddrTxt = from.emailAddrTxt;
    expected.inSync = from.inSync;
    expected.repAcctNr = from.repAcctNr;
    expected.addressVO = from.addr;
    expected.recordId = from.id;

    const CustomerEntryList sorted = m_builder.detailList(BOOK);
    const CustomerEntryList grouped = m_builder.groupList(sorted);

    QCOMPARE(grouped.values().value(groupRow), expected);
    const QList<CustomerDetailsVO> entries = sorted.values();
    // Found by record id, since the place in the sorted list is not checked here. That list keeps
    // the marker: its first name equals the record's frstNm, while the grouped row shows plain
    // "Ann".
    const auto same = std::find_if(entries.cbegin(), entries.cend(),
                                   [&](const auto& entry) { return entry.recordId == from.id; });
    QVERIFY(same != entries.cend());
    QCOMPARE(same->firstName, from.frstNm);
    QCOMPARE(same->addressVO, from.addr);
}

void tst_CustomerListBuilder::listsKeepTheRecordsAsBuilt_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("a record edited") << Change([](QList<CustomerVO>* records) {
        (*records)[0].frstNm = QStringLiteral("Zed");
        (*records)[0].addr.setCityNm(QStringLiteral("York"));
    });
    QTest::newRow("a record removed")
        << Change([](QList<CustomerVO>* records) { records->removeFirst(); });
    QTest::newRow("a record added")
        << Change([](QList<CustomerVO>* records) { records->append(customer("Al", "C9", 9)); });
    QTest::newRow("the records gone") << Change([](QList<CustomerVO>* records) { *records = {}; });
}

void tst_CustomerListBuilder::listsKeepTheRecordsAsBuilt()
{
    QFETCH(Change, change);
    // A QList copy shares its data until one side is written to, so the change below works on this
    // copy and leaves BOOK as it was for the next data row.
    QList<CustomerVO> records = BOOK;
    const CustomerEntryList sorted = m_builder.detailList(records);
    const CustomerEntryList grouped = m_builder.groupList(sorted);
    const QList<CustomerDetailsVO> sortedBefore = sorted.values();
    const QList<CustomerDetailsVO> groupedBefore = grouped.values();

    change(&records);

    QCOMPARE(sorted.values(), sortedBefore);
    QCOMPARE(grouped.values(), groupedBefore);
    // Three records give five grouped rows, so two rows are there besides the customers. The count
    // also rules out that two empty lists were compared.
    QCOMPARE(groupedBefore.size(), 5);
}

void tst_CustomerListBuilder::aRowAddedAfterAReadIsRead()
{
    // The read before appendHeading() matters: a result kept from it would still have 3 rows,
    // where 4 are expected.
    CustomerEntryList rows = m_builder.detailList(BOOK);
    QCOMPARE(rows.values().size(), 3);

    rows.appendHeading(QStringLiteral("Z"));

    QCOMPARE(rows.values().size(), 4);
    QCOMPARE(rows.values().last().displayName, QStringLiteral("Z"));
}

void tst_CustomerListBuilder::sortsAsTheCollator_data()
{
    QTest::addColumn<QStringList>("firstNames");
    QTest::newRow("case, accents, marker and digits")
        << QStringList{"bob", "*Ann", "Émile", "émile", "emile", "7even", "Zoë", "anna", "Anna"};
    // Equal names, and a name written precomposed and decomposed, keep the records' order.
    QTest::newRow("ties") << QStringList{"Eve", "Adam", "Eve", "É", "E\u0301", "Adam", "É"};
    QTest::newRow("names alike up to their last letter")
        << QStringList{"Alexandra", "Alexander", "Alexandre", "Alexanderr", "Alexande"};
    QTest::newRow("empty first names") << QStringList{"", "b", "", "A"};
}

void tst_CustomerListBuilder::sortsAsTheCollator()
{
    QFETCH(QStringList, firstNames);
    QList<CustomerVO> records;
    // The ids C0, C1 and so on are not empty, so customer() adds no marker and the names reach the
    // builder as written in the data row. The row id is the index, so the order can be compared as
    // a list of numbers.
    for (qsizetype i = 0; i < firstNames.size(); ++i)
        records.append(customer(firstNames.at(i), QStringLiteral("C%1").arg(i), int(i)));
    // The locale has to be the one given to m_builder. Case counts, so "anna" and "Anna" are not
    // ties.
    QCollator collator{QLocale(QStringLiteral("en-GB"))};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    collator.setIgnorePunctuation(false);
    QList<int> expected;
    for (qsizetype i = 0; i < records.size(); ++i)
        expected.append(int(i));
    // Sorts indices, and stably: in the row of ties the two Adams, 1 and 5, compare equal and stay
    // as 1, 5. The last name is part of the key, so an empty first name is compared as " Lund".
    std::stable_sort(expected.begin(), expected.end(), [&](int left, int right) {
        return collator.compare(records.at(left).frstNm + QStringLiteral(" Lund"),
                                records.at(right).frstNm + QStringLiteral(" Lund")) < 0;
    });

    const CustomerEntryList sorted = m_builder.detailList(records);
    QList<int> order;
    for (const CustomerDetailsVO& entry : sorted.values())
        order.append(entry.recordId);

    QCOMPARE(order, expected);
}

QTEST_GUILESS_MAIN(tst_CustomerListBuilder)
#include "tst_CustomerListBuilder.moc"
