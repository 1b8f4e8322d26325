/*
 * Checks which pop-over OfferDetailRoute::popOverFor chooses for an offer, given its section id
 * and the types of its items.
 */
#include "offers/utils/OfferDetailRoute.h"

#include <QTest>

namespace {
// Each item gets the same line number, so the rows of the table differ in section and item types
// alone.
QVariantMap offer(const QString& section, const QStringList& itemTypes)
{
    QVariantList items;
    for (const QString& type : itemTypes)
        items.append(QVariantMap{{"offrDetlTyp", type}, {"lineNr", "L"}});
    return {{"offrSctnId", section}, {"offerItems", items}};
}
} // namespace

class tst_OfferDetailRoute : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void popOverFor_data();
    void popOverFor();
};

void tst_OfferDetailRoute::popOverFor_data()
{
    QTest::addColumn<QVariantMap>("offer");
    QTest::addColumn<QString>("popOver");
    QTest::newRow("buy and get") << offer("0", {"BUY", "GET"}) << OfferDetailRoute::BUY_SET;
    // BUY together with GET outweighs the section, in either order and beside FREE; a lone GET in
    // section 5 gives the product list.
    QTest::newRow("buy and get in another section")
        << offer("5", {"GET", "BUY", "FREE"}) << OfferDetailRoute::BUY_SET;
    QTest::newRow("one-item offer of section 5")
        << offer("5", {"GET"}) << OfferDetailRoute::PRODUCT_LIST;
    QTest::newRow("section 3, several buys")
        << offer("3", {"BUY", "BUY"}) << OfferDetailRoute::PRODUCT_LIST;
    // Same items as the row above: changing section 3 to 10 is what turns the product list into
    // variations.
    QTest::newRow("section 10, several buys")
        << offer("10", {"BUY", "BUY"}) << OfferDetailRoute::VARIATIONS;
    QTest::newRow("no items") << offer("0", {}) << QString();
}

void tst_OfferDetailRoute::popOverFor()
{
    QFETCH(QVariantMap, offer);
    QFETCH(QString, popOver);
    QCOMPARE(OfferDetailRoute::popOverFor(offer), popOver);
}

QTEST_MAIN(tst_OfferDetailRoute)
#include "tst_OfferDetailRoute.moc"
