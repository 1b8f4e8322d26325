#include "offers/model/presentation/OfferDetailEntry.h"

#include <QTest>

// An offer item's picture: a web address or a packaged picture is shown, any other address
// (a file, a script, a path that climbs out of the package) is not.
class tst_OfferDetailEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void imageUrl_data();
    void imageUrl();
};

void tst_OfferDetailEntry::imageUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    QTest::newRow("https") << "https://img.example/1.png"
                           << "https://img.example/1.png";
    QTest::newRow("http") << "http://img.example/1.png"
                          << "http://img.example/1.png";
    QTest::newRow("packaged") << "assets/images/products/400000_240.png"
                              << "assets/images/products/400000_240.png";
    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("a file") << "file:///etc/passwd"
                            << "";
    QTest::newRow("a script") << "javascript:alert(1)"
                              << "";
    QTest::newRow("out of the package") << "assets/../../etc/passwd"
                                        << "";
    QTest::newRow("a resource") << "qrc:/assets/images/products/400000_240.png"
                                << "";
}

void tst_OfferDetailEntry::imageUrl()
{
    QFETCH(QString, address);
    OfferItemVO item;
    item.itemImgUrl = address;
    const OfferDetailEntry entry(item, nullptr);
    QTEST(entry.imageUrl(), "shown");
}

QTEST_MAIN(tst_OfferDetailEntry)
#include "tst_OfferDetailEntry.moc"
