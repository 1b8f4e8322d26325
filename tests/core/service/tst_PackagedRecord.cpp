/*
 * Checks which answer path PackagedRecord::answerFor picks for a resolved path, a service id and a
 * request. The setup creates empty files in a temporary assets folder and points BEXA_ASSETS_DIR
 * at it, since the choice depends on which files exist, not on what they hold. Each data row then
 * names one request and the path expected for it.
 */
#include "core/service/PackagedRecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A request naming one record reads that record's packaged answer beside the answer the
// service resolved to (the market's or the shared one), else the resolved answer.
class tst_PackagedRecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void answerFor_data();
    void answerFor();

private:
    QTemporaryDir m_assets;
};

void tst_PackagedRecord::initTestCase()
{
    QVERIFY(m_assets.isValid());
    // This makes "json" as well as "json/markets"; opening a file for writing does not create its
    // folder.
    QVERIFY(QDir(m_assets.path()).mkpath("json/markets"));
    // The rows rely on what is absent too: there is no calcOrder_13, no calcOrder_AE_11 and no
    // findRepSocialProfile_bea. Adding one of these would change the expected paths.
    for (const QString& name :
         {"json/calcOrder.json", "json/calcOrder_11.json", "json/markets/calcOrder_AE.json",
          "json/markets/calcOrder_AE_12.json", "json/getDeals.json", "json/getDeals_11.json",
          "json/updateMsg.json", "json/updateMsg_42.json", "json/findRepSocialProfile.json",
          "json/findRepSocialProfile_byFields.json", "json/findRepSocialProfile_ada.json"}) {
        QFile file(m_assets.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The variable holds for the whole process, so cleanupTestCase removes it again.
    qputenv("BEXA_ASSETS_DIR", m_assets.path().toUtf8());
}

void tst_PackagedRecord::cleanupTestCase()
{
    qunsetenv("BEXA_ASSETS_DIR");
}

void tst_PackagedRecord::answerFor_data()
{
    QTest::addColumn<QString>("resolved");
    QTest::addColumn<QString>("serviceId");
    QTest::addColumn<QVariantMap>("request");
    QTest::addColumn<QString>("answer");

    const QString shared = "assets/json/calcOrder.json";
    const QString market = "assets/json/markets/calcOrder_AE.json";
    const QVariantList twoOrders{QVariantMap{{"ordId", 11}}, QVariantMap{{"ordId", 12}}};
    // Numbers from JSON may arrive as doubles; 11.0 has to become "11" in the file name, not
    // "11.0".
    QTest::newRow("the record's own") << shared << "calcOrder" << QVariantMap{{"orderId", 11.0}}
                                      << "assets/json/calcOrder_11.json";
    QTest::newRow("named inside a list")
        << shared << "calcOrder"
        << QVariantMap{{"ordIdList", QVariantList{QVariantMap{{"ordId", "11"}}}}}
        << "assets/json/calcOrder_11.json";
    // The same record under two keys still counts as one record, so its own answer is used.
    QTest::newRow("named twice") << shared << "calcOrder"
                                 << QVariantMap{{"orderId", 11},
                                                {"ordIdList",
                                                 QVariantList{QVariantMap{{"ordId", 11}}}}}
                                 << "assets/json/calcOrder_11.json";
    QTest::newRow("a record without its own")
        << shared << "calcOrder" << QVariantMap{{"orderId", 13}} << shared;
    // Orders 11 and 12 are different records, so neither is chosen, although calcOrder_11 exists.
    QTest::newRow("several records")
        << shared << "calcOrder" << QVariantMap{{"ordIdList", twoOrders}} << shared;
    QTest::newRow("a field that names no record of the service")
        << shared << "calcOrder" << QVariantMap{{"dealId", 11}} << shared;
    // acctNr is 11 but does not name the message; msgId 42.0 does, which gives updateMsg_42.
    QTest::newRow("the message a status update names")
        << "assets/json/updateMsg.json"
        << "updateMsg"
        << QVariantMap{{"acctNr", "11"},
                       {"msgList", QVariantList{QVariantMap{{"msgId", 42.0}, {"msgVwdInd", "Y"}}}}}
        << "assets/json/updateMsg_42.json";
    // getDeals_11.json exists on purpose: the row shows that the file's presence alone is not
    // enough for this service.
    QTest::newRow("a service whose answers name no record")
        << "assets/json/getDeals.json"
        << "getDeals" << QVariantMap{{"dealId", 11}} << "assets/json/getDeals.json";
    QTest::newRow("the market's for the record")
        << market << "calcOrder" << QVariantMap{{"orderId", 12}}
        << "assets/json/markets/calcOrder_AE_12.json";
    // The market folder has no file for order 11, and the shared calcOrder_11 does not replace the
    // market's general answer.
    QTest::newRow("the market's own before the shared record's")
        << market << "calcOrder" << QVariantMap{{"orderId", 11}} << market;
    // An id with path parts in it is not turned into a file name; the resolved answer stays.
    QTest::newRow("a record that leaves the folder")
        << shared << "calcOrder" << QVariantMap{{"orderId", "../json/calcOrder_11"}} << shared;
    const QString search = "assets/json/findRepSocialProfile.json";
    const QString byFields = "assets/json/findRepSocialProfile_byFields.json";
    const QVariantMap position{{"latitude", 51.5}, {"longitude", -0.1}, {"distance", 50}};
    QTest::newRow("a search around a position")
        << search << "findRepSocialProfile"
        << QVariantMap{{"findRepSocialProfile", QVariantMap{{"geoLoc", position}}}} << search;
    QTest::newRow("a search around a postal code")
        << search << "findRepSocialProfile" << QVariantMap{{"addrZipCd", "SW1A 1AA"}} << search;
    // An empty postal code and an empty geoLoc count as no place, and the empty e-mail address
    // names no record, so the phone number alone leads to the byFields answer.
    QTest::newRow("a search by phone, around no place")
        << search << "findRepSocialProfile"
        << QVariantMap{{"findRepSocialProfile", QVariantMap{{"phoneNr", "02079460003"},
                                                            {"emailAddrTxt", ""},
                                                            {"addrZipCd", ""},
                                                            {"geoLoc", QVariantMap{}}}}}
        << byFields;
    QTest::newRow("a search by an address with its own answer")
        << search << "findRepSocialProfile" << QVariantMap{{"emailAddrTxt", "ada"}}
        << "assets/json/findRepSocialProfile_ada.json";
    // With no file for "bea" the fallback is byFields, not the resolved answer as it is for
    // calcOrder.
    QTest::newRow("a search by an address without its own answer")
        << search << "findRepSocialProfile" << QVariantMap{{"emailAddrTxt", "bea"}} << byFields;
    // A resolved web address is returned unchanged, even though order 11 has a packaged file.
    QTest::newRow("a gateway address")
        << "https://gateway.example.com/calcOrder"
        << "calcOrder" << QVariantMap{{"orderId", 11}} << "https://gateway.example.com/calcOrder";
}

void tst_PackagedRecord::answerFor()
{
    QFETCH(QString, resolved);
    QFETCH(QString, serviceId);
    QFETCH(QVariantMap, request);
    QFETCH(QString, answer);
    QCOMPARE(PackagedRecord::answerFor(resolved, serviceId, request), answer);
}

QTEST_GUILESS_MAIN(tst_PackagedRecord)
#include "tst_PackagedRecord.moc"
