/*
 * Feeds OwnCustomerRecord::build a made-up profile and a list of form fields, then compares the
 * customer record it returns. The helpers derive the address parts from the city, so an expected
 * value tells which address and which member it came from. Build also fills a list of coded
 * entries and calls a lookup for their codes; the last test records those calls to pin down their
 * order and content.
 */
#include "account/utils/OwnCustomerRecord.h"

#include <QTest>

namespace {
// The defaults describe a required plain text field. Without an attribute name a field is not
// among the coded ones, which is what the first test relies on for its empty list.
FieldItemVO field(const QString& name, const QString& required = "true",
                  const QString& inputType = "text", const QString& attribute = "")
{
    FieldItemVO item;
    item.name = name;
    item.required = required;
    item.input_type = inputType;
    item.request_attribute = "code";
    item.attribute_name = attribute;
    return item;
}

// Every part but the first line carries the city: "Oslo" gives postcode "Z-Oslo" and province
// "Province of Oslo", so a value taken from the wrong member or address cannot pass by chance.
RepProfileAddressVO address(const QString& type, const QString& line1, const QString& city)
{
    RepProfileAddressVO entry;
    entry.addrLocTyp = type;
    entry.addrLine1Txt = line1;
    entry.addrCityNm = city;
    entry.addrZipCd = "Z-" + city;
    entry.addrPrvncNm = "Province of " + city;
    entry.addrLine4Txt = "District of " + city;
    entry.addrLine6Txt = "Ward of " + city;
    return entry;
}

RepProfileVO profile(const QList<RepProfileAddressVO>& addresses)
{
    RepProfileVO record;
    record.acctNr = "A42";
    record.frstNm = "Rita";
    record.lastNm = "Lund";
    record.emailAddrTxt = "rita@example.com";
    record.addresses = addresses;
    return record;
}
} // namespace

// The representative's own customer record: the fixed members, the required fields copied from
// the profile or its source address, and the coded address fields looked up in order.
class tst_OwnCustomerRecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fields_data();
    void fields();
    void codedFieldsLookUpUnderTheValuesBeforeThem();
};

void tst_OwnCustomerRecord::fields_data()
{
    QTest::addColumn<QList<RepProfileAddressVO>>("addresses");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("postcode");

    // The work address is put first in the list and the home one is written in lower case, so the
    // row fails if the choice goes by position or by exact spelling.
    const auto work = address("WORK", "1 Mill Lane", "Oslo");
    const auto home = address("home", "2 Rose Street", "Bergen");
    QTest::newRow("home address in any letter case wins")
        << QList<RepProfileAddressVO>{work, home} << "Rita"
        << ""
        << "2 Rose Street"
        << "Bergen"
        << "Z-Bergen";
    QTest::newRow("without a home address, the first") << QList<RepProfileAddressVO>{work} << "Rita"
                                                       << ""
                                                       << "1 Mill Lane"
                                                       << "Oslo"
                                                       << "Z-Oslo";
    // The first name is still filled, as the profile itself has a frstNm. The address fields have
    // no such namesake and stay empty.
    QTest::newRow("without addresses, only members of the same name")
        << QList<RepProfileAddressVO>{} << "Rita"
        << ""
        << ""
        << ""
        << "";
}

void tst_OwnCustomerRecord::fields()
{
    QFETCH(QList<RepProfileAddressVO>, addresses);
    QFETCH(QString, firstName);
    QFETCH(QString, lastName);
    QFETCH(QString, line1);
    QFETCH(QString, city);
    QFETCH(QString, postcode);

    // lastNm is not required, so it stays empty; an unknown name fills nothing.
    const QList<FieldItemVO> fields{field("frstNm"), field("lastNm", "false"), field("custAddrTxt"),
                                    field("cityNm"), field("pstlCd"),          field("nickname")};
    QVariantList coded;
    // The lookup is left empty, as no field here is coded.
    const CustomerVO record = OwnCustomerRecord::build(profile(addresses), fields, coded, {});

    QCOMPARE(record.repAcctNr, QStringLiteral("A42"));
    QCOMPARE(record.custTyp, QStringLiteral("AN"));
    QCOMPARE(record.emailAddrTxt, QStringLiteral("rita@example.com"));
    // Expected in all three rows: the record is typed HOME even when its values come from the work
    // address or there is no address.
    QCOMPARE(record.addr.addrLocTyp(), QStringLiteral("HOME"));
    QCOMPARE(record.frstNm, firstName);
    QCOMPARE(record.lastNm, lastName);
    QCOMPARE(record.addr.custAddrTxt(), line1);
    QCOMPARE(record.addr.cityNm(), city);
    QCOMPARE(record.addr.pstlCd(), postcode);
    QVERIFY(coded.isEmpty());
}

void tst_OwnCustomerRecord::codedFieldsLookUpUnderTheValuesBeforeThem()
{
    // Province and district are lists with codes; the ward is typed text: its value stays,
    // but it is still collected for the levels below it.
    const QList<FieldItemVO> fields{field("prvncNm", "true", "list", "province"),
                                    field("custAddr6Txt", "true", "text", "ward"),
                                    field("custAddr4Txt", "true", "list", "district")};
    QList<QVariantList> asked;
    // Answers by depth: a path of one entry, the province, gets a code, and a longer one gets an
    // empty string, which stands for "no code found".
    const auto lookup = [&asked](const QVariantList& path) {
        asked.append(path);
        return path.size() == 1 ? QStringLiteral("P-07") : QString();
    };
    QVariantList coded;
    const CustomerVO record = OwnCustomerRecord::build(
        profile({address("HOME", "2 Rose Street", "Bergen")}), fields, coded, lookup);

    QCOMPARE(record.addr.prvncNm(), QStringLiteral("P-07"));
    QCOMPARE(record.addr.custAddr6Txt(), QStringLiteral("Ward of Bergen"));
    // No code found: the value itself.
    QCOMPARE(record.addr.custAddr4Txt(), QStringLiteral("District of Bergen"));
    const QVariantMap province{{"value", "Province of Bergen"}, {"field", "province"}};
    const QVariantMap ward{{"value", "Ward of Bergen"}, {"field", "ward"}};
    const QVariantMap district{{"value", "District of Bergen"}, {"field", "district"}};
    // Two calls for three fields. The ward, being text, is not looked up, but it sits in the
    // district's path between province and district. The extra parentheses keep the macro from
    // splitting the braces at their commas.
    QCOMPARE(asked, (QList<QVariantList>{{province}, {province, ward, district}}));
    // The caller's list ends with all three entries in field order, holding the plain values and
    // not the codes: the province stays "Province of Bergen" though the record has P-07.
    QCOMPARE(coded, (QVariantList{province, ward, district}));
}

QTEST_MAIN(tst_OwnCustomerRecord)
#include "tst_OwnCustomerRecord.moc"
