// A customer's address shares its texts between copies: a change made through one copy must
// never show in another, every field must reach its own text, and equality must stay by value.
#include "customers/model/vo/AddressVO.h"

#include <QMetaProperty>
#include <QtTest>

class tst_AddressVO : public QObject {
    Q_OBJECT

private slots:
    void eachFieldWritesOnlyItsOwnText_data();
    void eachFieldWritesOnlyItsOwnText();
    void copiesSplitOnChangeAndCompareByValue();
    void movedFromAddressStaysUsable();
};

namespace {
// Starting at propertyOffset leaves out inherited properties. The order is that of the
// declarations, so an index means the same field in the data function and in the test.
QList<QMetaProperty> textFields()
{
    QList<QMetaProperty> fields;
    const QMetaObject& meta = AddressVO::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        fields.append(meta.property(i));
    return fields;
}
} // namespace

void tst_AddressVO::eachFieldWritesOnlyItsOwnText_data()
{
    QTest::addColumn<int>("field");
    const QList<QMetaProperty> fields = textFields();
    // Stops a lost property from silently shrinking the test; adding one to AddressVO means
    // raising this count.
    QCOMPARE(fields.size(), 29);
    for (int i = 0; i < fields.size(); ++i)
        QTest::newRow(fields.at(i).name()) << i;
}

void tst_AddressVO::eachFieldWritesOnlyItsOwnText()
{
    QFETCH(int, field);
    const QList<QMetaProperty> fields = textFields();
    const AddressVO blank;
    // Copied from blank on purpose: both share their texts at this point, so a write that failed
    // to split them would show up in blank below.
    AddressVO address = blank;
    QVERIFY(fields.at(field).writeOnGadget(&address, QStringLiteral("written")));

    for (int i = 0; i < fields.size(); ++i) {
        const QString expected = i == field ? QStringLiteral("written") : QStringLiteral("");
        QCOMPARE(fields.at(i).readOnGadget(&address).toString(), expected);
        QCOMPARE(fields.at(i).readOnGadget(&blank).toString(), QStringLiteral(""));
    }
    QVERIFY(!(address == blank));
    // An address built after the write must still be empty, which would fail if the write had
    // reached a shared default.
    QVERIFY(AddressVO() == blank);
}

void tst_AddressVO::copiesSplitOnChangeAndCompareByValue()
{
    AddressVO home;
    home.setCityNm(QStringLiteral("Leeds"));
    home.setPstlCd(QStringLiteral("LS1 1AB"));
    AddressVO copy = home;
    QVERIFY(copy == home);

    copy.setCityNm(QStringLiteral("York"));
    QCOMPARE(home.cityNm(), QStringLiteral("Leeds"));
    QCOMPARE(copy.cityNm(), QStringLiteral("York"));
    // Splitting off the city must carry the untouched postcode along.
    QCOMPARE(copy.pstlCd(), QStringLiteral("LS1 1AB"));
    QVERIFY(!(copy == home));

    // Equal texts in separate copies still compare equal; a different id does not.
    copy.setCityNm(QStringLiteral("Leeds"));
    QVERIFY(copy == home);
    copy.id = 7;
    QVERIFY(!(copy == home));
}

void tst_AddressVO::movedFromAddressStaysUsable()
{
    AddressVO home;
    home.setCityNm(QStringLiteral("Leeds"));
    AddressVO taken = std::move(home);
    AddressVO assigned;
    assigned = std::move(taken);
    QCOMPARE(assigned.cityNm(), QStringLiteral("Leeds"));

    // Both home and taken have been moved from by now. Writing to them must give them texts of
    // their own, without reaching the ones that assigned took over.
    home.setPstlCd(QStringLiteral("LS1 1AB"));
    taken.setCityNm(QStringLiteral("York"));
    QCOMPARE(home.pstlCd(), QStringLiteral("LS1 1AB"));
    QCOMPARE(taken.cityNm(), QStringLiteral("York"));
    QCOMPARE(assigned.cityNm(), QStringLiteral("Leeds"));
    QCOMPARE(assigned.pstlCd(), QStringLiteral(""));
}

// Creates no application object, as these tests need no event loop.
QTEST_APPLESS_MAIN(tst_AddressVO)
#include "tst_AddressVO.moc"
