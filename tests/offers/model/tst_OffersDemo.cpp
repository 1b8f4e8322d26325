#include "core/config/Settings.h"
#include "core/events/AppErrorEvent.h"
#include "offers/OffersFixture.h"

#include <ctime>

// Demonstration mode: the demo representative's offers come from the packaged answers, from the
// promotions chain through every tab's list to a merge.
class tst_OffersDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void packagedAnswersWalkTheOffers();
    void packagedPacksAndCatalogue();

private:
    static QStringList ids(const QVariantList& rows);
};

void tst_OffersDemo::initTestCase()
{
    qputenv("TZ", "UTC");
    tzset();
}

QStringList tst_OffersDemo::ids(const QVariantList& rows)
{
    QStringList list;
    for (const QVariant& row : rows)
        list.append(row.toMap().value("offrId").toString());
    return list;
}

void tst_OffersDemo::packagedAnswersWalkTheOffers()
{
    OffersFixture f(true);
    RepPendingOrderVO order;
    order.cmpgnYrNr = "2026";
    order.cmpgnNr = 3;
    order.orderTyp = "XPRCP";
    f.orders->setSelectedRepPendingOrderVO(order);

    f.model->getPromotions();
    QTRY_VERIFY(f.answered(OffersModelEvent::GET_PROMOTIONS_SUCCESS));
    QCOMPARE(f.recorder.count(OffersModelEvent::GET_PROMOTIONS_FAILURE), 0);
    // The customers' offer and the retired TEVAR offer are not the representative's.
    QCOMPARE(f.storedIds().size(), 15);
    QVERIFY(!f.storedIds().contains("9001"));
    QVERIFY(!f.storedIds().contains("7003"));

    QCOMPARE(ids(f.model->getOfferData({"0"}, {}, true)),
             QStringList({"1001", "1002", "1003", "7001"}));
    QCOMPARE(ids(f.model->getOfferData({"5"}, {"WEXCL"}, true)), QStringList({"5001", "7002"}));
    for (const char* cls : {"TS_PCLUB", "TS_WEXCL", "TS_UPSELL", "TS_MUSTBUY"})
        QCOMPARE(f.model->getOfferData({"5"}, {cls}).size(), 1);
    QCOMPARE(ids(f.model->getOfferData({"10"}, {"TS_DEMO"})), QStringList{"10001"});
    const QVariantList buyGet =
        f.model->getOfferData({"0"}, {}).at(1).toMap()["offerItems"].toList();
    QCOMPARE(buyGet.size(), 2);
    QCOMPARE(buyGet.at(1).toMap()["offrDetlTyp"].toString(), QString("GET"));
    QCOMPARE(f.model->getOfferData({"0"}, {}).at(2).toMap()["offerItems"].toList().size(), 3);

    f.model->getSegmentedOffers();
    QTRY_VERIFY(f.answered(OffersModelEvent::GET_SEGMENTED_OFFERS_SUCCESS));
    f.model->getInstantOffers();
    QTRY_VERIFY(f.answered(OffersModelEvent::GET_INSTANT_OFFERS_SUCCESS));
    QCOMPARE(ids(f.model->getOfferData({"1", "2"}, {}, true, {}, true)),
             QStringList({"2003", "2001", "2002"}));
    f.model->getClearanceOffers();
    QTRY_VERIFY(f.answered(OffersModelEvent::GET_CLEARANCE_OFFERS_SUCCESS));
    QCOMPARE(ids(f.model->getOfferData({"3"}, {}, true)), QStringList{"3001"});

    OfferWishlistItemVO line;
    line.lineNr = "10101";
    line.campaignYear = 2026;
    line.campaignNumber = 3;
    line.quantity = 1;
    line.customerId = "0";
    line.orderType = "XPRCP";
    f.model->submitRepOffers({line}, "offerPresentationModel_submitOffer");
    QTRY_VERIFY(f.answered(OffersModelEvent::MERGE_REP_OFFERS_SUCCESS));
    QCOMPARE(f.orders->repOrderId(), 880001);
    QCOMPARE(f.recorder.count(AppErrorEvent::ON_RESULT_ERROR), 0);
}

// The packs and the catalogue of the demo representative's item campaigns, read in the app
// (a desktop OS text: on Linux the load goes to the native extension).
void tst_OffersDemo::packagedPacksAndCatalogue()
{
    OffersFixture f(true);
    Settings::setOverride("osText", QString("Windows 10 Pro"));
    f.profile->itemCampaigns = {QVariantMap{{"campaignYear", "27"}, {"campaignNum", 1}},
                                QVariantMap{{"campaignYear", "27"}, {"campaignNum", 2}}};

    f.model->getBrochurePacks();
    QTRY_VERIFY(f.answered(OffersModelEvent::GET_BROCHURE_PACKS_SUCCESS));
    QCOMPARE(f.model->brochurePacksCollection.size(), 3);

    f.model->getItemData();
    QTRY_VERIFY(f.answered(OffersModelEvent::GET_ITEM_DATA_SUCCESS));
    // The demo brochure's first line, in both campaigns.
    const std::optional<RepItemVO> item =
        f.model->getBrochurePackOrDemoItemByLineAndCampaignNo("1007", 1, 2027);
    QVERIFY(item.has_value());
    QCOMPARE(item->lineNrNm, QString("Velvet Lip Colour, Ruby"));
    QVERIFY(f.model->getRepItemConvertedLineNo("01007", 2, 2027).has_value());
    // Every line of the packaged catalogue is stored: 154 of each campaign, 4 of them stationery.
    QCOMPARE(f.native->getItemsByQuery("SELECT id FROM RepItemVO_Tbl;").data.size(), 308);
}

QTEST_GUILESS_MAIN(tst_OffersDemo)
#include "tst_OffersDemo.moc"
