/*
 * Checks the carousel's text, colour and tracking rules by calling static functions with plain
 * values, so no window or model is needed. The campaign bar is table-driven, with one row per
 * state feeding three functions, while position text and tracking fields are checked directly.
 */
#include "brochure/shelf/utils/CarouselRules.h"

#include <QTest>

class tst_CarouselRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bar_data();
    void bar();
    void positionAndTracking();
};

void tst_CarouselRules::bar_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("label");
    QTest::newRow("current") << 0 << "#ed008c"
                             << "currentCampaignIconImage"
                             << "[Campaign] 7";
    QTest::newRow("past") << -1 << "#666666"
                          << "previousCampaignIconImage"
                          << "[Campaign] 7 [Past]";
    QTest::newRow("future") << 1 << "#999999"
                            << "futureCampaignIconImage"
                            << "[Campaign] 7 [Future]";
    // State 4 is none of -1, 0 and 1, yet it must get the same colour, arrow and label as state 1.
    QTest::newRow("other") << 4 << "#999999"
                           << "futureCampaignIconImage"
                           << "[Campaign] 7 [Future]";
}

void tst_CarouselRules::bar()
{
    QFETCH(int, state);
    QFETCH(QString, colour);
    QFETCH(QString, arrow);
    QFETCH(QString, label);
    QCOMPARE(CarouselRules::barColor(state), colour);
    QCOMPARE(CarouselRules::arrowStyle(state), arrow);
    // Bracketed words stand in for translations, so the comparison covers only the order and
    // spacing of the parts.
    QCOMPARE(CarouselRules::campaignLabel(state, 7, "[Campaign]", "[Past]", "[Future]"), label);
}

void tst_CarouselRules::positionAndTracking()
{
    // The index counts from zero and the text from one, so index 1 of 5 reads "2 of 5".
    QCOMPARE(CarouselRules::positionText(1, "of", 5), QStringLiteral("2 of 5"));
    // Campaign numbers are written without leading zeros.
    QCOMPARE(CarouselRules::campaignLabel(0, 3, "[Campaign]", "", ""),
             QStringLiteral("[Campaign] 3"));
    // The fields are renamed and reshaped on the way: year 16 becomes "2016", campaignNumber
    // becomes campaignNum, and title becomes brochureName.
    const QVariantMap fields = CarouselRules::trackingFields({{"campaignYear", 16},
                                                              {"campaignNumber", 7},
                                                              {"title", "Spring"},
                                                              {"isDownloadedMini", 1}});
    QCOMPARE(fields.value("campaignYear").toString(), QStringLiteral("2016"));
    QCOMPARE(fields.value("campaignNum").toString(), QStringLiteral("7"));
    QCOMPARE(fields.value("brochureName").toString(), QStringLiteral("Spring"));
    QCOMPARE(fields.value("brochureType").toString(), QStringLiteral("Mini"));
    // A full version still downloading outranks a mini already stored.
    QCOMPARE(CarouselRules::brochureType({{"isDownloadingFull", 1}, {"isDownloadedMini", 1}}),
             QStringLiteral("Full"));
    // With no download flags at all, the type falls back to Full.
    QCOMPARE(CarouselRules::brochureType({}), QStringLiteral("Full"));
}

QTEST_MAIN(tst_CarouselRules)
#include "tst_CarouselRules.moc"
