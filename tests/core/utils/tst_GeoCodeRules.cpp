/*
 * Checks two rules that work on plain values, so no request is sent and no GUI application is
 * needed. The first table builds the request fields from market, place, postal code and locality,
 * and looks mainly at how the address text is put together. The second asks whether an address may
 * be fetched, which depends on the address and on whether the demonstration is running.
 */
#include "core/utils/GeoCodeRules.h"

#include <QTest>

// The geocoding request both searches send, and which of the gateway's answers may be fetched.
class tst_GeoCodeRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stepAddress_data()
    {
        QTest::addColumn<QString>("market");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("postalCode");
        QTest::addColumn<QString>("locality");
        QTest::addColumn<QString>("address");

        QTest::newRow("JT geocodes in ZA")
            << "JT"
            << "Durban"
            << "4001"
            << ""
            << "Durban&components=country:ZA|postal_code:4001&language=en";
        // The market is matched in any case, and an empty postal code or locality leaves out its
        // component altogether.
        QTest::newRow("jt in any case") << "jt"
                                        << ""
                                        << ""
                                        << ""
                                        << "&components=country:ZA&language=en";
        // A postal code is passed in, yet no postal_code component may appear for MX. The place
        // goes into the address as it is, with its comma and plus sign.
        QTest::newRow("MX sends no postal component")
            << "MX"
            << "Centro,+06000"
            << "06000"
            << ""
            << "Centro,+06000&components=country:MX&language=en";
        QTest::newRow("empty address starts with the components")
            << "ZA"
            << ""
            << "2001"
            << ""
            << "&components=country:ZA|postal_code:2001&language=en";
        // A typed & would start a new parameter and a typed | a new component. Encoded as %26 and
        // %7C they stay part of the postal code: 20&01|x becomes 20%2601%7Cx.
        QTest::newRow("typed separators cannot add members")
            << "ZA"
            << ""
            << "20&01|x"
            << "Cape Town"
            << "&components=country:ZA|postal_code:20%2601%7Cx|locality:Cape%20Town&language=en";
    }

    void stepAddress()
    {
        QFETCH(QString, market);
        QFETCH(QString, place);
        QFETCH(QString, postalCode);
        QFETCH(QString, locality);

        const QVariantMap fields =
            GeoCodeRules::stepFields("key", market, "en", place, postalCode, locality);
        // A QVariantMap returns its keys sorted, hence the alphabetical list. Comparing the whole
        // list also fails on a field too many.
        QCOMPARE(fields.keys(), QStringList({"address", "channel", "devKey", "version"}));
        QTEST(fields.value("address").toString(), "address");
        // The channel keeps the market as given, even where the address uses another country: JT
        // geocodes in ZA but sends JT-nativeapp-findarep.
        QCOMPARE(fields.value("channel").toString(), market + "-nativeapp-findarep");
        QCOMPARE(fields.value("version").toString(), QString("2"));
        QCOMPARE(fields.value("devKey").toString(), QString("key"));
    }

    void fetchableAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("demonstration");
        QTest::addColumn<bool>("fetchable");

        QTest::newRow("https with a host") << "https://geo.example/json?a=1" << false << true;
        QTest::newRow("http") << "http://geo.example/json" << false << false;
        // The third slash already begins the path, so the host is empty.
        QTest::newRow("https without a host") << "https:///json" << false << false;
        // The demonstration is on in this row and the next, so the refusal must come from the
        // scheme and not from the mode.
        QTest::newRow("local file") << "file:///etc/passwd" << true << false;
        QTest::newRow("script") << "javascript:alert(1)" << true << false;
        QTest::newRow("packaged path, live") << "assets/json/geocode/places.json" << false << false;
        QTest::newRow("packaged path, demonstration")
            << "assets/json/geocode/places.json" << true << true;
        // The text begins like a packaged path but climbs out of assets, so a check of the
        // beginning alone would accept it.
        QTest::newRow("leaving the package") << "assets/../settings.json" << true << false;
    }

    void fetchableAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, demonstration);
        QTEST(GeoCodeRules::isFetchable(address, demonstration), "fetchable");
    }
};

QTEST_GUILESS_MAIN(tst_GeoCodeRules)
#include "tst_GeoCodeRules.moc"
