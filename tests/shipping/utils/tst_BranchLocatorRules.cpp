/*
 * Checks the texts and web addresses that the branch rules build from plain values, without a
 * screen or a network. Each function ending in _data fills the table for the test of the same
 * name, which runs once per row; the tests without a table hold their values themselves. No state
 * passes between them. For the links, an unusable base address has to give an empty result and not
 * a partly built link.
 */
#include "shipping/utils/BranchLocatorRules.h"

#include <QTest>
#include <QUrlQuery>

#include <cmath>

// What the branch screens word and where their links lead.
class tst_BranchLocatorRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void geoCodeQuery_data()
    {
        QTest::addColumn<QString>("market");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("postalCode");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("filter");

        // In this market the city and the code are joined into one address, with a comma between
        // them and plus signs for blanks, and the filter stays empty. The next row shows the other
        // form, where the code goes into the filter alone.
        QTest::newRow("MX: both in the address, no filter") << "MX"
                                                            << "Ciudad de Mexico"
                                                            << "06000"
                                                            << "Ciudad+de+Mexico,+06000"
                                                            << "";
        QTest::newRow("ZA: the city, the code as the filter") << "ZA"
                                                              << "Cape Town"
                                                              << "8001"
                                                              << "Cape+Town"
                                                              << "8001";
        // An empty city leaves the address empty, with no stray separator, while the code still
        // filters.
        QTest::newRow("a code without a city") << "UK"
                                               << ""
                                               << "SW1A"
                                               << ""
                                               << "SW1A";
        // A bare ampersand would end the parameter in a query, so it has to arrive as %26.
        QTest::newRow("typed separators are encoded") << "UK"
                                                      << "A&B"
                                                      << ""
                                                      << "A%26B"
                                                      << "";
    }

    void geoCodeQuery()
    {
        QFETCH(QString, market);
        QFETCH(QString, city);
        QFETCH(QString, postalCode);
        const BranchLocatorRules::GeoCodeQuery query =
            BranchLocatorRules::geoCodeQuery(market, city, postalCode);
        QTEST(query.address, "address");
        QTEST(query.postalCode, "filter");
    }

    void lines_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<QString>("distanceLine");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("cityLine");

        // A half is rounded up: 2.5 gives 3, where rounding halves to the even number would give
        // 2.
        QTest::newRow("2.5 shows 3, city and province") << 2.5 << "3 kms. Distance"
                                                        << "Pretoria"
                                                        << "Gauteng"
                                                        << "Pretoria, Gauteng";
        QTest::newRow("2.4 shows 2, the city alone") << 2.4 << "2 kms. Distance"
                                                     << "Durban"
                                                     << ""
                                                     << "Durban";
        // A distance that is not a number gives an empty line instead of a printed "nan", and a
        // province is not shown without its city.
        QTest::newRow("no distance, no city") << std::nan("") << ""
                                              << ""
                                              << "Gauteng"
                                              << "";
    }

    void lines()
    {
        QFETCH(double, distance);
        QFETCH(QString, city);
        QFETCH(QString, province);
        QTEST(BranchLocatorRules::distanceLine(distance, "kms. Distance"), "distanceLine");
        QTEST(BranchLocatorRules::cityLine(city, province), "cityLine");
    }

    void headers()
    {
        QCOMPARE(BranchLocatorRules::title("[Results]", 3), QString("[Results] (3)"));
        // The first number is the upper end of the range and the last one the count of branches,
        // so 50 and 3 give "1-50" and "(3)".
        QCOMPARE(BranchLocatorRules::listHeader(50, "[kms.]", 3), QString("1-50 [kms.] (3)"));
    }

    void mapPage_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("positions");
        QTest::addColumn<QString>("page");

        // The bar inside a position becomes %7C, while the comma that parts two positions stays as
        // it is.
        QTest::newRow("positions and language")
            << "https://maps.example.com/b.html" << QStringList{"1.5|2.5", "-3|4"}
            << "https://maps.example.com/b.html?latLong=1.5%7C2.5,-3%7C4&language=en";
        // With nothing to show there is no page at all, even though the base address is good.
        QTest::newRow("no positions") << "https://maps.example.com/b.html" << QStringList{} << "";
        QTest::newRow("not https") << "http://maps.example.com/b.html" << QStringList{"1|2"} << "";
    }

    void mapPage()
    {
        QFETCH(QString, base);
        QFETCH(QStringList, positions);
        // Compared in the fully encoded form, since the encoding of the bars is part of what is
        // expected.
        QTEST(BranchLocatorRules::mapPage(base, positions, "en").toString(QUrl::FullyEncoded),
              "page");
    }

    void directions_data()
    {
        QTest::addColumn<bool>("ios");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("address");

        QTest::newRow("iOS") << true << "https://maps.apple.com/"
                             << "https://maps.apple.com/?saddr=1.5,2.5&daddr=-3,4&dirflg=r";
        // The path of the base is not kept: "/maps" is gone from the expected address and only the
        // host remains before the query. The parameters after the two points also differ from
        // those for iOS.
        QTest::newRow("other") << false << "https://maps.google.com/maps"
                               << "https://maps.google.com/?saddr=1.5,2.5&daddr=-3,4&zoom=12"
                                  "&directionsmode=transit";
        // A base with another scheme is refused as a whole, so its text never reaches the result.
        QTest::newRow("not https") << false << "javascript:alert(1)"
                                   << "";
    }

    void directions()
    {
        QFETCH(bool, ios);
        QFETCH(QString, base);
        // The start is passed as text and the destination as numbers; -3 and 4 must appear without
        // decimals.
        QTEST(BranchLocatorRules::directions(base, ios, "1.5", "2.5", -3, 4).toString(), "address");
    }

    void addressBlockLeavesNoBlankLines()
    {
        // Holds both kinds of missing value, an empty text and a null variant. Neither may leave a
        // blank line.
        const QVariantMap branch{{"addrLine1Txt", "1 Main Rd"},
                                 {"addrLine2Txt", ""},
                                 {"addrCityNm", "Durban"},
                                 {"addrZipCd", QVariant()}};
        // Listed out of order on purpose of the sort: the sequence numbers, not the list
        // positions, decide. The unknown field would come first with 0 but adds nothing.
        const QVariantList sequence{QVariantMap{{"name", "addrCityNm"}, {"sequence", 3}},
                                    QVariantMap{{"name", "addrZipCd"}, {"sequence", 4}},
                                    QVariantMap{{"name", "addrLine2Txt"}, {"sequence", 2}},
                                    QVariantMap{{"name", "noSuchField"}, {"sequence", 0}},
                                    QVariantMap{{"name", "addrLine1Txt"}, {"sequence", 1}}};
        // Sequence 1 gives the street, 2 is empty, 3 gives the city and 4 is null. Each line that
        // remains ends with a line break, the last one too.
        QCOMPARE(BranchLocatorRules::addressBlock(branch, sequence),
                 QString("1 Main Rd\nDurban\n"));
    }
};

QTEST_GUILESS_MAIN(tst_BranchLocatorRules)
#include "tst_BranchLocatorRules.moc"
